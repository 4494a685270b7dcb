// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps
// that are no equalities.
#pragma once

#include "expr/edit/TreeShape.h"
#include "simplify/StepCheckRecord.h"

class Explanation;
class Node_Object;
class StepContext;

// Watches every rewrite of the problems that point at its record
// (StepCheckRecord::observer); the tests install one that evaluates the tree
// before and after each step.
class RewriteObserver
{
public:
    virtual ~RewriteObserver();
    // top is the whole tree the rewrite works in, as it is before the rule
    // changes it; it may be gone by the time AfterRewrite is called.
    virtual void BeforeRewrite(const Node_Object *top) = 0;
    // step is null when nothing was recorded (explanations suspended) or
    // the rewrite ended without a change (then top is null).
    virtual void AfterRewrite(const Node_Object *top, const char *rule,
                              const Explanation *step) = 0;
};

// Each report goes to the record of the problem whose pass makes it; a null
// record (a problem that points at none) counts nothing and has no observer.
// Bound hits, cycles and silent changes are logged either way.
namespace StepChecks {

// The record's observer, or null.
RewriteObserver *Observer(const StepCheckRecord *record);

// The bound the record's loops keep: its own, or the built-in one.
int PassBound(const StepCheckRecord *record);

// The nesting bound of the record's private passes: its own, or the
// built-in one.
int NestingBound(const StepCheckRecord *record);

// A step pass ran (RunStepPass).
void CountPass(StepCheckRecord *record);

// A rewrite recorded an explanation step.
void CountStep(StepCheckRecord *record);

// A bounded loop ran into its bound; tree is the tree it worked on.
void ReportBoundHit(StepCheckRecord *record, const Node_Object *tree);

// A private pass was asked for deeper inside other passes than the
// record's nesting bound allows, and refused; tree is the tree it was
// handed. Counted as a bound hit.
void ReportTooDeep(StepCheckRecord *record, const Node_Object *tree);

// A loop of passes made a tree it had made before, or grew without end,
// and was stopped (CycleGuard); tree is the tree it stopped at.
void ReportCycle(StepCheckRecord *record, const Node_Object *tree);

// A pass reported a change and changed its tree without recording any step
// while explanations were on (checked in test builds only); before is the
// sketch of the tree as the pass found it.
void ReportSilentChange(StepCheckRecord *record, const QString &before, const Node_Object *after);

// Made by a pass before its rules run, Verify after them: in builds with
// step checks (QUELVAR_STEP_CHECKS) a pass that reports a change must have
// recorded a step for it, unless explanations are off or the tree differs
// only in what tidying changes (brackets around single parts, minus signs
// moved between a factor and its product) or not at all (a node waited for
// its children). Elsewhere it does nothing.
class SilentChangeCheck
{
public:
    SilentChangeCheck(const StepContext &context, const Node_Object *root);
    ~SilentChangeCheck();
    SilentChangeCheck(const SilentChangeCheck &) = delete;
    SilentChangeCheck &operator=(const SilentChangeCheck &) = delete;

    void Verify(Node_Object *root);
    // The record of the tree the pass started from (null when the check
    // does not watch this pass): a loop of the pass that starts from the
    // same tree reads it in place of a record of its own.
    const TreeShape *Record() const;

private:
    const StepContext &context;
    // The tree before the rules: a record, not a copy, since nearly every
    // pass records a step and never compares.
    TreeShape before;
    bool watching = false;
    int stepsBefore = 0;
};

} // namespace StepChecks
