// The context of one simplify-or-solve pass: its problem and the flags the rules read and set.
#pragma once

#include "expr/RuleOutcome.h"
#include "simplify/StepCheckRecord.h"

#include <QString>

#include <functional>

class Node_Object;
class Data;
class TreeShape;

// What a pass makes certain rules hold back; its caller chooses it for the
// pass it runs.
enum class StepPurpose : int {
    Simplify = 0,               // nothing held back
    KeepNegativeExponents = 1,  // negative exponents stay as they are
    NoSumFactoring = 2,         // sums stay unfactored (private passes of the
                                // common-factor and common-denominator rules)
    KeepPowers = 3,             // powers stay unexpanded, and fractions added
                                // over their common denominator keep their new parts
    KeepExponentsAndPowers = 4, // negative exponents stay, powers stay unexpanded
    AbsoluteLogSide = 5,        // nothing held back: the side left of an
                                // absolute-value or logarithm step
    NumbersApart = 6,           // numbers in products stay uncombined (free-factor tests)
    WizardComputation = 7,      // a wizard's computation: a trinomial keeps the
                                // quadratic method its problem was given
};

class StepContext;

// What the rules of a pass refused with and its walk has not yet reported:
// the walk's own record, kept by each context beside its flags. The record
// of a context nested in another, or copied from it, starts empty and
// reaches the record of that other one, which outlives it: what waits there
// is reported before what waits here, once, by whichever record reports
// first.
class StepRefusalRecord
{
public:
    explicit StepRefusalRecord(Data *problem) : problem(problem) {}
    StepRefusalRecord(const StepRefusalRecord &from) : problem(from.problem), outer(&from) {}
    // A context handed on (returned by the function that made it) keeps its
    // record as it is.
    StepRefusalRecord(StepRefusalRecord &&) = default;
    StepRefusalRecord &operator=(const StepRefusalRecord &) = delete;
    StepRefusalRecord &operator=(StepRefusalRecord &&) = delete;

    // The record of the context this one's is nested in.
    void Reach(const StepRefusalRecord *record) { outer = record; }
    // The record serves another problem from now on, and reaches no other
    // record; what waits here stays.
    void Serve(Data *other)
    {
        problem = other;
        outer = nullptr;
    }
    // What is reported here from now on, and in the records nested in this
    // one for the same problem, stays here in place of the problem's
    // pending message, which is the message of the line: a run whose
    // messages are its own starts from the message pending now.
    void KeepReports();
    // A later refusal replaces an earlier one.
    void Hold(int code) { waiting = code; }
    // The pending message as the reports so far left it: the problem's, or
    // that of the nearest record reached for the same problem that keeps
    // its reports.
    int Reported() const;
    // That pending message as it stands once what waits here, or in the
    // records reached for the same problem, is reported.
    int PendingAfter() const;
    // What waits in the records reached, then here, is reported, each onto
    // its own problem or the record that keeps that problem's reports; the
    // records are empty afterwards.
    void Report() const;
    // A step's message, reported as it is returned: it becomes the pending
    // message where what is reported here lands; what waits here stays.
    void ReportNow(int code) const;

private:
    // Where a report of this record's problem lands: the nearest record
    // reached, this one first, that keeps its reports (null: the problem).
    const StepRefusalRecord *Keeper() const;

    Data *problem;
    const StepRefusalRecord *outer = nullptr;
    // Taken by Report through the const records reached from a nested one.
    mutable int waiting = kNoMessage;
    bool keepsReports = false;
    // With keepsReports: the pending message of the run, set by Report.
    mutable int kept = kNoMessage;
};

// The step pass a context's private passes run. It belongs to the solver
// (RunStepPass), which dispatches to the simplifier, the solver and the
// graphing step, all above the rules: whoever builds a top context hands it
// in, and the contexts made from that one carry it on.
using StepPassFunction = Node_Object *(*)(StepContext &context, Node_Object *root);

// A small value record made on the stack by every caller of a pass; copied
// where a private pass is needed. The rules receive it and report through
// its changed flag; the private passes below run its step pass through
// RunPrivatePass.
class StepContext
{
public:
    // Every flag clear except explain; purpose Simplify; no reference tree.
    // stepPass may be null for a context whose rules run no private pass
    // (one that does fails loudly).
    StepContext(Data *problem, bool graph, bool numeric, StepPassFunction stepPass);

    // A context for a pass run inside this one, its flags as the
    // constructor sets them: it carries what the passes of one run share,
    // the step pass among them, and stands one level deeper.
    StepContext Nested(Data *problem, bool graph, bool numeric) const;
    // A copy of this context whose messages are its own: it neither sees
    // nor reports what waits here, which stays for this context to report,
    // and what its walks report, and those of the contexts nested in it,
    // stays in its record: the problem's pending message is left as it is.
    StepContext Detached() const;
    // A copy of this context, its flags as they stand, for a run on another
    // problem (a scratch copy of this one's): its refusals are that
    // problem's, and it neither sees nor reports what waits here.
    StepContext WorkingOn(Data *other) const;

    // The private passes of this run went deeper inside each other than the
    // nesting bound allows (StepChecks::NestingBound): each private pass
    // asked for since leaves its tree as it is, so that the run ends at
    // once, and the command stops as a cycle stops it.
    bool RunTooDeep() const;
    void StopRunTooDeep() const;

    // --- Private passes ------------------------------------------------------
    // One pass on a node that stays in its place inside a larger tree; the
    // steps recorded meanwhile find their place in the whole line.
    Node_Object *RunOnSubtree(Node_Object *node);
    // Passes of a private context (graph off, this numeric flag, explain
    // off when the node asks for none, the given purpose) until one changes
    // nothing; node follows the replacement; changed tells whether any did.
    void RunUntilStable(Node_Object *&node, bool &changed, StepPurpose purpose);
    void RunUntilStableQuiet(Node_Object *&node, StepPurpose purpose);
    // The silent clean-up after a pass: trivial parts removed, no steps.
    void FinishStep(Node_Object *&root);
    // The problem has no lines, or exactly one whose tree equals tree.
    bool IsOriginalProblem(Node_Object *tree) const;
    // The problem's solve-for text.
    QString SolveFor() const;
    // The first name of that text, the variable solved for first.
    QString FirstSolveFor() const;

    // Clears the explain flag and returns its previous value.
    bool SuspendExplain();
    // Sets the explain flag again when saved is set; never clears it.
    void ResumeExplain(bool saved);

    // The one bounded loop of the engine: calls pass until it reports no
    // change, at most as often as the bound of the problem's record allows
    // (StepChecks::PassBound); returns whether any call reported a change.
    // The witness names the tree the passes rewrite, as it stands
    // when asked (the passes replace and delete trees, so only the tree as
    // it stands then is alive): it is asked before the first pass and after
    // every pass, and trees that come round again the same way, or that
    // keep growing (CycleGuard), end the loop as a cycle; hitting the bound
    // ends it too. Both are reported to the problem's record with the tree
    // as it then stands (null or an empty witness: nothing watched, none
    // reported).
    using Witness = std::function<const Node_Object *()>;
    static bool RepeatPasses(const Data &problem, const std::function<bool()> &pass,
                             const Witness &witness);
    // RepeatPasses for passes that go on only while their tree stays as the
    // witness showed it before the first: such a loop can neither go round
    // nor grow, so no tree is recorded; the bound holds and is reported as
    // RepeatPasses reports it.
    static bool RepeatPassesOnSameTree(const Data &problem, const std::function<bool()> &pass,
                                       const Witness &witness);
    static constexpr int kMaxPasses = StepCheckRecord::kMaxPasses;

    // --- Refusals --------------------------------------------------------
    // A rule that stops with a message hands it to the walk that runs it,
    // not to the problem: it waits in the walk's record until whoever runs
    // the walk reports it as the walk ends, or until the step pass takes it as a pass
    // starts (the pass this context runs, or one of a context nested in
    // it), so that what comes first is reported first; a simplifier or a
    // factoring rule set used without a walk reports it as it goes
    // (ReportRefusal). A later refusal replaces an earlier one.
    void Refuse(int code) { refusal.Hold(code); }
    // A step's outcome handed to the walk: its message, if it stopped, is
    // refused with; an outcome that went on hands nothing.
    void Refuse(const RuleOutcome &outcome)
    {
        if (outcome.Stopped())
            refusal.Hold(outcome.message);
    }
    // Refuse, unless a message is pending, here or on the problem: the
    // first one stands.
    void RefuseUnlessPending(int code);
    // The outcome a rule returned, as the walk takes it: a stop is the
    // refusal handed here, and the pass goes on unchanged. Returns whether
    // the rule rewrote the tree.
    bool TakeOutcome(const RuleOutcome &outcome);
    // The problem's pending message as it stands once the refusal handed
    // here, or to a context this one is nested in or copied from for the
    // same problem, is reported.
    int PendingAfterRefusal() const;
    // The pending message as the reports of this context's walks so far
    // left it: the problem's, unless the context is detached (Detached) or
    // nested in one that is.
    int ReportedPending() const { return refusal.Reported(); }
    // The outcome of a step the pass ran: its message, if it stopped,
    // becomes the pending message, the problem's unless the context is
    // detached or nested in one that is; what waits here stays.
    void ReportStepOutcome(const RuleOutcome &outcome)
    {
        if (outcome.Stopped())
            refusal.ReportNow(outcome.message);
    }
    // The refusal handed here becomes the problem's pending message; without
    // one nothing changes. The refusals still waiting in the contexts this
    // one is nested in or copied from come first, each onto its own problem.
    void ReportRefusal();

    // --- Fields, in declaration order ------------------------------------
    Data *problem;                        // never null in a pass
    StepPassFunction stepPass;            // what the private passes run
    Node_Object *referenceTree = nullptr; // a relation a wizard step checks against
    bool graph;                           // the pass makes a graphing step
    bool changed = false;                 // a rule or solver step rewrote the tree
    bool markerSeen = false;              // the line is already a solution statement
    bool tidyPass = false;                // a silent clean-up runs
    bool numeric;                         // Real arithmetic
    bool noFinalTidy = false;             // no silent clean-up at the end of the pass
    bool explain = true;                  // rules record explanation steps
    // The even roots of the problem's first line bound an answer's values;
    // off where that line's variable means something else (a function's
    // range solved in the variable of its inverse).
    bool firstLineRoots = true;
    // Fractions lose the radicals and the imaginary unit of their
    // denominators. A function's domain keeps them where they stand: the
    // root in the denominator is what makes its radicand strictly positive.
    bool rationalize = true;
    StepPurpose purpose = StepPurpose::Simplify;
    // A record of the tree the next pass is handed, as it stands then, made
    // by the loop that runs the pass (null: none). The pass takes it as it
    // starts, so no pass run later with this context reads it: a loop sets
    // it anew before each pass, and the record must outlive the pass.
    const TreeShape *handedRecord = nullptr;
    // With handedRecord: the final tidy of the pass that made the tree
    // handed changed nothing in it, and nothing but a copy came since (the
    // pass trusts it only where the record shows that a copy keeps the
    // tree's shape). The pass takes it with the record.
    bool handedTidy = false;
    // Set by a pass: it ended with a tidy that changed nothing, so that its
    // loop may hand the tree on as tidy.
    bool leftTidy = false;
    // Quiet groupings under way in this pass and in the passes it runs
    // inside: the grouping rules' order searches on copies, and groups
    // factored with explanations suspended. Their quotients are simplified
    // quietly, and a fraction's parts are factored even where sums are
    // not: (x·(x − 2) − 3·(x − 2))/(x − 2) brings the four terms back, and
    // a search started there would try the same orders on a copy of the
    // copy without end.
    int quietGroupings = 0;
    // Sums over a common denominator whose parts are being finished in
    // this pass and in the passes it runs inside (at coarse views). Fractions
    // added meanwhile wait: the common factor taken out of such a numerator
    // leaves its quotients as fractions (10√a + 50a → 10·(√a + 50a/10)),
    // which the fraction rules reduce; added at once, they gave the
    // numerator back, factored again, without end.
    int finishingParts = 0;
    // How many private passes this context's pass runs inside: 0 for the
    // pass a command runs, one more in each context Nested makes.
    int nesting = 0;

private:
    // The message a rule of this pass stopped with and the walk has not yet
    // reported.
    StepRefusalRecord refusal;
    // The context the run started from, which keeps the run's too-deep
    // flag (null in that context itself); it outlives the contexts nested
    // in it.
    const StepContext *outermost = nullptr;
    // The run went too deep: set once, read by every context of the run.
    mutable bool tooDeep = false;
};
