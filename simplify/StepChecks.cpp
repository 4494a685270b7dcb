// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps
// that are no equalities.
#include "simplify/StepChecks.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/StepContext.h"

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

void ReportSilentChange(const QString &before, const Node_Object *after)
{
    ++silentChanges;
    qWarning().noquote() << "step engine: a pass changed" << before << "into" << Sketch(after)
                         << "without recording a step";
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
        // The pass tidies its nodes as it goes (brackets around single parts
        // go or come, minus signs move between a factor and its product), so
        // both trees are compared untidied; the record is untidied only
        // when it is compared, which few passes come to.
        before = TreeShape(root);
        watching = true;
        stepsBefore = StepsRecorded();
    }
#else
    Q_UNUSED(root);
#endif
}

SilentChangeCheck::~SilentChangeCheck() = default;

void SilentChangeCheck::Verify(Node_Object *root)
{
    if (!watching || !root || !context.changed || StepsRecorded() != stepsBefore)
        return;
    const TreeShape untidied = TreeShape::Untidied(before);
    if (!(TreeShape::Untidied(root) == untidied))
        ReportSilentChange(untidied.Sketch(), root);
}

const TreeShape *SilentChangeCheck::Record() const
{
    return watching ? &before : nullptr;
}

} // namespace StepChecks
