// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps
// that are no equalities.
#include "simplify/StepChecks.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/StepContext.h"

#include <QDebug>
#include <QString>

namespace {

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

RewriteObserver *Observer(const StepCheckRecord *record)
{
    return record ? record->observer : nullptr;
}

int PassBound(const StepCheckRecord *record)
{
    return record ? record->passBound : StepCheckRecord::kMaxPasses;
}

int NestingBound(const StepCheckRecord *record)
{
    return record ? record->nestingBound : StepCheckRecord::kMaxNesting;
}

void CountPass(StepCheckRecord *record)
{
    if (record)
        ++record->passesRun;
}

void CountStep(StepCheckRecord *record)
{
    if (record)
        ++record->stepsRecorded;
}

void ReportBoundHit(StepCheckRecord *record, const Node_Object *tree)
{
    if (record)
        ++record->boundHits;
    qWarning().noquote() << "step engine: a rewrite loop reached its bound on" << Sketch(tree);
}

void ReportTooDeep(StepCheckRecord *record, const Node_Object *tree)
{
    if (record)
        ++record->boundHits;
    qWarning().noquote() << "step engine: a private pass nested too deep was refused on"
                         << Sketch(tree);
}

void ReportCycle(StepCheckRecord *record, const Node_Object *tree)
{
    if (record)
        ++record->cycles;
    qWarning().noquote() << "step engine: a rewrite loop went round or grew without end at"
                         << Sketch(tree);
}

void ReportSilentChange(StepCheckRecord *record, const QString &before, const Node_Object *after)
{
    if (record)
        ++record->silentChanges;
    qWarning().noquote() << "step engine: a pass changed" << before << "into" << Sketch(after)
                         << "without recording a step";
}

SilentChangeCheck::SilentChangeCheck(const StepContext &context, const Node_Object *root)
    : context(context)
{
#ifdef QUELVAR_STEP_CHECKS
    // The steps of the pass are counted in the problem's record: without
    // one there is nothing to compare.
    if (context.explain && root && context.problem->checks) {
        // The pass tidies its nodes as it goes (brackets around single parts
        // go or come, minus signs move between a factor and its product), so
        // both trees are compared untidied; the record is untidied only
        // when it is compared, which few passes come to.
        before = TreeShape(root);
        watching = true;
        stepsBefore = context.problem->checks->stepsRecorded;
    }
#else
    Q_UNUSED(root);
#endif
}

SilentChangeCheck::~SilentChangeCheck() = default;

void SilentChangeCheck::Verify(Node_Object *root)
{
    StepCheckRecord *record = context.problem->checks;
    if (!watching || !root || !context.changed || record->stepsRecorded != stepsBefore)
        return;
    const TreeShape untidied = TreeShape::Untidied(before);
    if (!(TreeShape::Untidied(root) == untidied))
        ReportSilentChange(record, untidied.Sketch(), root);
}

const TreeShape *SilentChangeCheck::Record() const
{
    return watching ? &before : nullptr;
}

} // namespace StepChecks
