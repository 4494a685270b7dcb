// The context of one simplify-or-solve pass: its problem and the flags the rules read and set.
#include "simplify/StepContext.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/CycleGuard.h"
#include "simplify/LeafRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/PrivatePass.h"
#include "simplify/StepChecks.h"

namespace {

// The solver stage that equates exponents keeps its line as it stands.
constexpr int kEquateExponentsStage = 24;

} // namespace

StepContext::StepContext(Data *problem, bool graph, bool numeric, StepPassFunction stepPass)
    : problem(problem), stepPass(stepPass), graph(graph), numeric(numeric), refusal(problem)
{
}

Node_Object *StepContext::RunOnSubtree(Node_Object *node)
{
    if (!node)
        return nullptr;
    Node_Object *parent = node->parent;
    Node_Object *previous = parent ? node->previous : nullptr;
    Tree_Object *line = node->owner;
    if (parent) {
        Node_Object::Unlink(node, false);
        node->parent = node->previous = node->next = nullptr;
    }
    // Steps recorded on the cut-out subtree measure their paths as if it
    // were still in its place; a pass nested in another one's puts the
    // outer place back.
    Node_Object *outerParent = line ? line->detachedParent : nullptr;
    Node_Object *outerPrevious = line ? line->detachedPrevious : nullptr;
    if (line && parent) {
        line->detachedParent = parent;
        line->detachedPrevious = previous;
    }
    Node_Object *result = RunPrivatePass(*this, node);
    if (line && parent) {
        line->detachedParent = outerParent;
        line->detachedPrevious = outerPrevious;
    }
    if (parent && result)
        Node_Object::InsertChildAfter(result, parent, previous);
    return result;
}

bool StepContext::RepeatPassesOnSameTree(const Data &problem, const std::function<bool()> &pass,
                                         const Witness &witness)
{
    const int bound = StepChecks::PassBound(problem.checks);
    for (int count = 0; count < bound; ++count) {
        if (!pass())
            return count > 0;
    }
    StepChecks::ReportBoundHit(problem.checks, witness ? witness() : nullptr);
    return bound > 0;
}

bool StepContext::RepeatPasses(const Data &problem, const std::function<bool()> &pass,
                               const Witness &witness)
{
    CycleGuard guard(problem.checks);
    if (witness)
        guard.Stop(witness());
    return guard.Repeat(pass, witness);
}

StepContext StepContext::Nested(Data *problem, bool graph, bool numeric) const
{
    StepContext inner(problem, graph, numeric, stepPass);
    inner.quietGroupings = quietGroupings;
    inner.finishingParts = finishingParts;
    inner.nesting = nesting + 1;
    inner.outermost = outermost ? outermost : this;
    inner.refusal.Reach(&refusal);
    return inner;
}

StepContext StepContext::WorkingOn(Data *other) const
{
    StepContext copy(*this);
    copy.problem = other;
    copy.refusal.Serve(other);
    return copy;
}

StepContext StepContext::Detached() const
{
    StepContext copy(*this);
    copy.refusal.Reach(nullptr);
    copy.refusal.KeepReports();
    return copy;
}

bool StepContext::RunTooDeep() const
{
    return (outermost ? outermost : this)->tooDeep;
}

void StepContext::StopRunTooDeep() const
{
    (outermost ? outermost : this)->tooDeep = true;
}

void StepContext::RunUntilStable(Node_Object *&node, bool &changed, StepPurpose purpose)
{
    // What this pass's rules refused with so far comes before what the
    // private passes report: the step pass takes it as each starts.
    StepContext pass = Nested(problem, false, numeric);
    if (node && !node->explain)
        pass.explain = false;
    pass.purpose = purpose;
    // The loop of RepeatPasses, with its guard at hand: the guard has just
    // recorded node when each pass starts (before the first, and after each
    // pass that goes on), and the pass reads that record in place of one of
    // its own, and learns whether the pass before left node tidy.
    CycleGuard guard(problem->checks);
    guard.Stop(node);
    const auto run = [&]() {
        pass.handedRecord = guard.LastFed();
        pass.handedTidy = pass.leftTidy;
        node = RunPrivatePass(pass, node);
        // A pass that reaches a solution stops the repeats: the next
        // pass must be the check.
        return pass.changed && node && !problem->CheckMode();
    };
    // A closure of one reference stays inside the loop's function object;
    // the run's own would be allocated anew on every call.
    changed =
        guard.Repeat([&run]() { return run(); }, [&node]() -> const Node_Object * { return node; });
    // The last pass may have stopped the loop by reaching check mode after
    // a change: that change counts too.
    changed = changed || pass.changed;
}

void StepContext::RunUntilStableQuiet(Node_Object *&node, StepPurpose purpose)
{
    bool changed = false;
    RunUntilStable(node, changed, purpose);
}

void StepContext::FinishStep(Node_Object *&root)
{
    if (!root ||
        (root->Category() == NodeCategory::Relation && root->stage == kEquateExponentsStage))
        return;
    const bool saved = SuspendExplain();
    NodeSimplifier simplifier(this);
    tidyPass = true;
    RemoveTrivialities(simplifier, root);
    tidyPass = false;
    ResumeExplain(saved);
}

bool StepContext::IsOriginalProblem(Node_Object *tree) const
{
    if (problem->lines.empty())
        return true;
    return problem->lines.size() == 1 && EqualTrees(tree, problem->FirstLine()->root);
}

QString StepContext::SolveFor() const
{
    return problem->SolveFor();
}

// Rules ask this of nearly every power and product they meet: the text is
// cut at its first comma, where QString::section would split it first.
QString StepContext::FirstSolveFor() const
{
    const QString names = problem->SolveFor();
    return names.left(names.indexOf(QLatin1Char(',')));
}

bool StepContext::SuspendExplain()
{
    const bool saved = explain;
    explain = false;
    return saved;
}

void StepContext::ResumeExplain(bool saved)
{
    if (saved)
        explain = true;
}

bool StepContext::TakeOutcome(const RuleOutcome &outcome)
{
    Refuse(outcome);
    if (outcome.Stopped())
        changed = false;
    return outcome.changed;
}

int StepContext::PendingAfterRefusal() const
{
    return refusal.PendingAfter();
}

void StepContext::RefuseUnlessPending(int code)
{
    if (PendingAfterRefusal() == kNoMessage)
        refusal.Hold(code);
}

void StepContext::ReportRefusal()
{
    refusal.Report();
}

void StepRefusalRecord::KeepReports()
{
    keepsReports = true;
    kept = problem ? problem->PendingMessage() : kNoMessage;
}

const StepRefusalRecord *StepRefusalRecord::Keeper() const
{
    for (const StepRefusalRecord *record = this; record && record->problem == problem;
         record = record->outer) {
        if (record->keepsReports)
            return record;
    }
    return nullptr;
}

int StepRefusalRecord::Reported() const
{
    if (const StepRefusalRecord *keeper = Keeper())
        return keeper->kept;
    return problem ? problem->PendingMessage() : kNoMessage;
}

int StepRefusalRecord::PendingAfter() const
{
    if (waiting != kNoMessage || !problem)
        return waiting;
    if (!keepsReports && outer && outer->problem == problem)
        return outer->PendingAfter();
    return Reported();
}

void StepRefusalRecord::Report() const
{
    if (outer)
        outer->Report();
    if (waiting == kNoMessage || !problem)
        return;
    ReportNow(waiting);
    waiting = kNoMessage;
}

void StepRefusalRecord::ReportNow(int code) const
{
    if (!problem)
        return;
    if (const StepRefusalRecord *keeper = Keeper())
        keeper->kept = code;
    else
        problem->ReportOutcome(RuleOutcome::Stop(code));
}
