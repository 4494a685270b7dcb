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
        Node_Object *copy = root->CloneSubtree();
        DetachClone(copy, false);
        before = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, copy);
        before->root = TidyNode(before->root, false);
        stepsBefore = StepsRecorded();
    }
#else
    Q_UNUSED(root);
#endif
}

SilentChangeCheck::~SilentChangeCheck() = default;

void SilentChangeCheck::Verify(Node_Object *root)
{
    if (before && context.changed && StepsRecorded() == stepsBefore &&
        !EqualTrees(before->root, root))
        ReportSilentChange(before->root, root);
}

} // namespace StepChecks
