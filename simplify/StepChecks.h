// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps
// that are no equalities.
#pragma once

#include "expr/edit/TreeShape.h"

class Explanation;
class Node_Object;
class StepContext;

// Watches every rewrite; the tests install one that evaluates the tree
// before and after each step. Only one observer at a time.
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

namespace StepChecks {

// The observer in use, or null; the caller keeps ownership.
void SetObserver(RewriteObserver *observer);
RewriteObserver *Observer();

// Passes run (RunStepPass) since the program started.
int PassesRun();
void CountPass();

// Steps recorded by every rewrite since the program started.
int StepsRecorded();
void CountStep();

// A bounded loop ran into its bound; tree is the tree it worked on.
void ReportBoundHit(const Node_Object *tree);
int BoundHits();

// A loop of passes made a tree it had made before, or grew without end,
// and was stopped (CycleGuard); tree is the tree it stopped at.
void ReportCycle(const Node_Object *tree);
int Cycles();

// A pass reported a change and changed its tree without recording any step
// while explanations were on (checked in test builds only); before is the
// sketch of the tree as the pass found it.
void ReportSilentChange(const QString &before, const Node_Object *after);
int SilentChanges();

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
