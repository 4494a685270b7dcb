// The explanation step of the line wizard and the example lines its topics share.
#include "wizard/geometry/WizardLineExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"

WizardLineExplanation::WizardLineExplanation(Node_Object *target) : Explanation(target) {}

WizardLineExplanation::~WizardLineExplanation() = default;

void WizardLineExplanation::ExampleLines(const QString &name1, Node_Object *value1,
                                         const QString &name2, Node_Object *value2)
{
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, name1, value1, name2, value2);
}

void WizardLineExplanation::TwoPointExample(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                            Node_Object *y2)
{
    ExampleLines(QStringLiteral("<b>x<sub>1</sub></b>"), x1, QStringLiteral("<b>y<sub>1</sub></b>"),
                 y1);
    ExplanationGeneral::IsEqualTo2(this, QStringLiteral("<b>x<sub>2</sub></b>"), x2,
                                   QStringLiteral("<b>y<sub>2</sub></b>"), y2);
}

Node_Object *WizardLineExplanation::CopiedPair(Node_Object *a, Node_Object *b)
{
    if (!a || !b)
        return nullptr;
    Node_Object *first = a->CloneSubtree();
    Node_Object *second = b->CloneSubtree();
    // The clones are cut loose from any parent and siblings before MakeOrderedPair joins them, so
    // no link leads back into the caller's trees.
    first->parent = first->previous = first->next = nullptr;
    second->parent = second->previous = second->next = nullptr;
    Node_Object *pair = MakeOrderedPair(first, second);
    // The pair stands on its scratch line, while the cloned nodes below it may still name another
    // owner. All are set to the scratch line.
    Node_Object::SetOwnerRecursive(pair->owner, pair);
    return pair;
}

QString WizardLineExplanation::PairImage(Node_Object *a, Node_Object *b)
{
    Node_Object *pair = CopiedPair(a, b);
    if (!pair)
        return QString();
    // The picture is taken while the pair still exists. Only its text outlives this call, since
    // the pair is released right after.
    const QString image = AddNodeImage(pair);
    ReleaseOrderedPair(pair);
    return image;
}

QString WizardLineExplanation::InfinityImage()
{
    // Without a target the literal is made with no line.
    Tree_Object *line = target ? target->owner : nullptr;
    auto *infinity = new Literal_Object(QStringLiteral("infinity"), line, false);
    const QString image = AddNodeImage(infinity);
    // The literal was never put into a tree, so nothing else would delete it.
    Node_Object::DeleteSubtree(infinity);
    return image;
}
