// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps that are no equalities.
#include "simplify/StepChecks.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <QDebug>
#include <QString>

namespace {

RewriteObserver *observerInUse = nullptr;
int passesRun = 0;
int stepsRecorded = 0;
int boundHits = 0;
int cycles = 0;
int silentChanges = 0;

// A short structural picture of a tree for the log: types, signs, texts.
QString Sketch(const Node_Object *node, int depth = 0)
{
    if (!node)
        return QStringLiteral("null");
    if (depth > 12)
        return QStringLiteral("...");
    QString text = QChar::fromLatin1(node->sign) + NodeTypeName(node->type);
    if (node->Category() == NodeCategory::Leaf)
        text += QLatin1Char(' ') + const_cast<Node_Object *>(node)->String();
    if (node->firstChild) {
        QStringList parts;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            parts << Sketch(child, depth + 1);
        text += QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return text;
}

} // namespace

RewriteObserver::~RewriteObserver() = default;

namespace StepChecks {

void SetObserver(RewriteObserver *observer)
{
    observerInUse = observer;
}

RewriteObserver *Observer()
{
    return observerInUse;
}

int PassesRun()
{
    return passesRun;
}

void CountPass()
{
    ++passesRun;
}

int StepsRecorded()
{
    return stepsRecorded;
}

void CountStep()
{
    ++stepsRecorded;
}

void ReportBoundHit(const Node_Object *tree)
{
    ++boundHits;
    qWarning().noquote() << "step engine: a rewrite loop reached its bound on" << Sketch(tree);
}

int BoundHits()
{
    return boundHits;
}

void ReportCycle(const Node_Object *tree)
{
    ++cycles;
    qWarning().noquote() << "step engine: a rewrite loop went round or grew without end at"
                         << Sketch(tree);
}

int Cycles()
{
    return cycles;
}

void ReportSilentChange(const Node_Object *before, const Node_Object *after)
{
    ++silentChanges;
    qWarning().noquote() << "step engine: a pass changed" << Sketch(before) << "into"
                         << Sketch(after) << "without recording a step";
}

int SilentChanges()
{
    return silentChanges;
}

SilentChangeCheck::SilentChangeCheck(const StepContext &context, const Node_Object *root)
    : context(context)
{
#ifdef QUELVAR_STEP_CHECKS
    if (context.explain && root) {
        before = Canonical(root);
        stepsBefore = StepsRecorded();
    }
#else
    Q_UNUSED(root);
#endif
}

SilentChangeCheck::~SilentChangeCheck() = default;

// The pass tidies its nodes as it goes (brackets around single parts go or
// come, minus signs move between a factor and its product), so both trees
// are compared without brackets and with the signs of factors moved up.
std::unique_ptr<Tree_Object> SilentChangeCheck::Canonical(const Node_Object *root)
{
    Node_Object *copy = root->CloneSubtree();
    DetachClone(copy, false);
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, copy);
    Canonicalize(line->root);
    return line;
}

void SilentChangeCheck::Canonicalize(Node_Object *&node)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *place = child;
        Canonicalize(place);
        child = place->next;
    }
    while (node->childCount == 1 &&
           (node->type == NodeType::Parenthesis || node->type == NodeType::Plus ||
            node->type == NodeType::Undefined)) {
        // node may be the line's root, which the replacement renews: the
        // old node is held apart before it is deleted.
        Node_Object *old = node;
        Node_Object *child = old->firstChild;
        const char sign = old->sign == child->sign ? '+' : '-';
        Node_Object::Unlink(child, false);
        Node_Object::ReplaceBy(old, child, false);
        delete old;
        child->sign = sign;
        node = child;
    }
    if (node->type == NodeType::Multiply || node->type == NodeType::Dive ||
        node->type == NodeType::Divide) {
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (child->sign == '-') {
                child->sign = '+';
                node->sign = node->sign == '-' ? '+' : '-';
            }
        }
    }
}

void SilentChangeCheck::Verify(Node_Object *root)
{
    if (!before || !root || !context.changed || StepsRecorded() != stepsBefore)
        return;
    const std::unique_ptr<Tree_Object> after = Canonical(root);
    if (!EqualTrees(before->root, after->root))
        ReportSilentChange(before->root, root);
}

} // namespace StepChecks
