// Faults of the step engine that must not pass unnoticed: silent rewrites, endless loops, steps that are no equalities.
#pragma once

class Explanation;
class Node_Object;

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
    virtual void AfterRewrite(const Node_Object *top, const char *rule, const Explanation *step) = 0;
};

namespace StepChecks {

// The observer in use, or null; the caller keeps ownership.
void SetObserver(RewriteObserver *observer);
RewriteObserver *Observer();

// Passes run (StepContext::Run) since the program started.
int PassesRun();
void CountPass();

// Steps recorded by every rewrite since the program started.
int StepsRecorded();
void CountStep();

// A bounded loop ran into its bound; tree is the tree it worked on.
void ReportBoundHit(const Node_Object *tree);
int BoundHits();

// A pass reported a change and changed its tree without recording any step
// while explanations were on (checked in test builds only).
void ReportSilentChange(const Node_Object *before, const Node_Object *after);
int SilentChanges();

} // namespace StepChecks
