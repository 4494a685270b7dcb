// The problem's step commands: the trial pass, Simplify and its automatic phases, and the reports.
#include "problem/ProblemCommands.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/CycleGuard.h"
#include "simplify/IntervalNotation.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/RadicalRules.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/SolutionCheck.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kAlwaysShownLevel = 5;

// A message by which a pass refused a line that has no value: a zero
// denominator, 0^0, a root of index 0, a logarithm outside its domain. The
// line stops there with the message; it is no answer to check.
bool SaysLineHasNoValue(int code)
{
    switch (code) {
    case kDivisionByZero:
    case kZeroToNonPositivePower:
    case kZeroRootIndex:
    case kLogOfNonPositive:
    case kNegativeLogBase:
    case kLogBaseOne:
        return true;
    default:
        return false;
    }
}

// The problem itself standing for a trial pass: its step state is kept (the
// run's own choices with it: a pass writes no setting), the result tree for
// the trial a copy with withResult, else none; with start, the trial starts
// from the step state start holds (which has no result tree) in place of
// the problem's own. For the trial of a page without a wizard the problem
// stands as its scratch copy would stand (Data::ScratchCopy without the
// lines after the first lineCount): those lines are set aside (SetLinesAside).
// When the stand goes, or at Restore, all of it comes back and what the
// trial left goes. A pass reads the lines' trees and writes none of them,
// so the trial needs no copies of them.
class TrialStand
{
public:
    TrialStand(Data &problem, bool withResult, const StepState *start)
        : problem(problem), start(start),
          state(problem, withResult && !start ? StepStateKeeper::ResultForRun::Copy
                                              : StepStateKeeper::ResultForRun::None)
    {
        if (start)
            problem.RestoreStepState(*start);
    }
    ~TrialStand() { Restore(); }
    TrialStand(const TrialStand &) = delete;
    TrialStand &operator=(const TrialStand &) = delete;

    // Only the first lineCount lines (all of them with -1) stay for the
    // trial; a line the trial adds goes again.
    void SetLinesAside(int lineCount)
    {
        const auto count = static_cast<std::ptrdiff_t>(problem.lines.size());
        if (lineCount >= 0 && lineCount < count) {
            aside.assign(std::make_move_iterator(problem.lines.begin() + lineCount),
                         std::make_move_iterator(problem.lines.end()));
            problem.lines.erase(problem.lines.begin() + lineCount, problem.lines.end());
        }
        kept = problem.lines.size();
        linesAside = true;
    }
    // The step state the trial started from.
    const StepState &Start() const { return start ? *start : state.Kept(); }
    void Restore()
    {
        if (restored)
            return;
        restored = true;
        state.Restore();
        if (!linesAside)
            return;
        // No pass adds a line today; one that did must not leave it between
        // the problem's own lines.
        if (problem.lines.size() > kept)
            problem.lines.erase(problem.lines.begin() + static_cast<std::ptrdiff_t>(kept),
                                problem.lines.end());
        for (auto &line : aside)
            problem.lines.push_back(std::move(line));
        aside.clear();
    }

private:
    Data &problem;
    const StepState *const start;
    StepStateKeeper state;
    std::vector<std::unique_ptr<Tree_Object>> aside;
    std::size_t kept = 0;
    bool linesAside = false;
    bool restored = false;
};

// The inequality relations in the tree, counted in one walk up to limit:
// the caller only asks whether there are none, one or more.
int InequalityCount(const Node_Object *node, int limit)
{
    if (!node)
        return 0;
    int count = IsInequalityType(node->type) ? 1 : 0;
    for (const Node_Object *child = node->firstChild; child && count < limit; child = child->next)
        count += InequalityCount(child, limit - count);
    return count;
}

// to writes the index of each radical as from does; the two trees read
// alike (EqualTreesAsRead).
void CopyIndexVisibility(Node_Object *from, Node_Object *to)
{
    if (!from || !to)
        return;
    if (from->type == NodeType::Root && to->type == NodeType::Root)
        static_cast<Root_Object *>(to)->indexVisible = from->ShowLastChild();
    for (Node_Object *x = from->firstChild, *y = to->firstChild; x && y; x = x->next, y = y->next)
        CopyIndexVisibility(x, y);
}

} // namespace

ProblemCommands::ProblemCommands(Data &problem) : problem(problem) {}

// --- Visibility and the trial pass -------------------------------------------

void ProblemCommands::UpdateLineVisibility(Tree_Object *line, bool testFinal)
{
    // In check mode every line shows: no trial is needed.
    if (!line || !testFinal || problem.CheckMode()) {
        problem.UpdateLineVisibility(line);
        return;
    }
    // The trial may enter check mode; the line keeps its own step level.
    problem.ShowAtLevel(line, IsFinalLine(line) ? kAlwaysShownLevel : line->stepLevel);
}

bool ProblemCommands::IsFinalLine(Tree_Object *line)
{
    const std::optional<LineVerdict> verdict = TrialVerdict(line, -1);
    if (verdict)
        TakeVerdict(line, *verdict);
    return verdict.has_value();
}

std::optional<ProblemCommands::LineVerdict>
ProblemCommands::TrialVerdict(Tree_Object *line, int lineCount, const StepState *start)
{
    if (!line || !line->root)
        return LineVerdict();
    // A problem without a page solves whenever it has a variable to solve
    // for: its answer and its check are those a solving page would give.
    const bool solvingPage = !problem.host || problem.host->SolveMode();
    // A wizard makes its own steps; whether they graph is the page's mode alone.
    const bool wizardPage = problem.host && problem.host->HasWizard();
    // The trial runs on a scratch copy of the problem, or on the problem
    // itself set up as that copy would stand (see TrialStand): what its pass
    // does to the step state (check mode, a result, the system solver's
    // choice of variable and order, a message) goes with it. Only a solution
    // through test intervals, or a check under way (its verdict is given
    // against the result), lets the trial see its result.
    // A wizard's trial step may read any line, and may work on the problem
    // itself besides: it gets a whole copy, and the problem stands with all
    // its lines. The step state the wizard's step leaves there goes, and the
    // result comes back. As on the scratch copy, only a solution through
    // test intervals lets that step see its result; one it makes is none of
    // the problem's (its solver takes it from the line before the one on
    // trial).
    const StepState &from = start ? *start : problem;
    const bool withResult = from.IntervalSolution() || from.CheckDone();
    std::unique_ptr<Data> scratchProblem;
    if (wizardPage) {
        scratchProblem = problem.ScratchCopy(withResult);
        if (lineCount >= 0)
            scratchProblem->RemoveLinesFrom(lineCount);
    }
    TrialStand stand(problem, wizardPage ? problem.IntervalSolution() : withResult, start);
    if (!wizardPage)
        stand.SetLinesAside(lineCount);
    Data *const trialProblem = wizardPage ? scratchProblem.get() : &problem;
    StepContext context(trialProblem,
                        (problem.host && !problem.host->SolveMode()) ||
                            (problem.GraphMode() && !wizardPage),
                        problem.RealArithmetic(), &RunStepPass);
    Tree_Object scratch(0, 0, line->style, problem.host, line->root->CloneSubtree());
    scratch.root->sign = line->root->sign;
    Tree_Object *trial = &scratch;
    std::unique_ptr<Tree_Object> handedBack; // a line a wizard made in place of the scratch one

    context.SuspendExplain();
    {
        BusyGuard busy(problem, true);
        if (!wizardPage || !problem.host->WizardTrialStep(trial, &context))
            scratch.root = RunStepPass(context, scratch.root);
    }
    if (trial != &scratch)
        handedBack.reset(trial);
    Tree_Object &result = handedBack ? *handedBack : scratch;
    if (result.root)
        result.PlaceCursorIn(result.root);

    if (!EqualTrees(result.root, line->root))
        return std::nullopt;
    LineVerdict verdict;
    verdict.tried = true;
    // A wizard's line is never the problem's answer to check, nor is a line
    // the trial could not check or that it left without a variable.
    verdict.message = trialProblem->PendingMessage();
    verdict.answer = !trialProblem->SolveFor().isEmpty() && solvingPage && !wizardPage &&
                     verdict.message != kCannotSolveEquationType &&
                     !SaysLineHasNoValue(verdict.message);
    // The solution is final; its check by substitution is the next pass.
    // An answer that may be extraneous (the variable under a radical or in a
    // denominator, one absolute value) leaves check mode off in the trial:
    // the solver's next pass checks it itself and drops a value that fails,
    // so the problem must not skip that pass. The trial runs without
    // explanations, where the solver never waits for its own check: the
    // problem asks the solver's own question, of the problem as the trial
    // left it.
    bool ownCheck = false;
    if (verdict.answer && trialProblem->CheckMode()) {
        const StepState &before = stand.Start();
        if (!before.CheckDone() && before.CheckCounter() == 0) {
            SolveScope scope(&context);
            ownCheck = AnswerAwaitsItsCheck(scope, line->root);
        }
    }
    verdict.awaitsCheck = !ownCheck;
    return verdict;
}

void ProblemCommands::TakeVerdict(Tree_Object *line, const LineVerdict &verdict)
{
    if (!verdict.tried)
        return;
    // The next pass would leave the line as it is and the message the trial
    // left (a verdict, a refusal): the problem reports it when asked again.
    problem.ReportMessage(verdict.message);
    if (verdict.answer) {
        problem.SetResultTree(line->root->CloneSubtree(), true);
        problem.SetCheckMode(verdict.awaitsCheck);
    }
}

// --- Simplify --------------------------------------------------------------

// What the automatic phases of one Simplify share. They run quietly: the
// page is busy, so the rules' messages stay unseen, and a message they record
// does not outlive them; Finish gives both back.
struct ProblemCommands::PhaseRun
{
    PhaseRun(Data &problem, int entryIndex, int entryCount)
        : busy(problem, true), pending(problem.PendingMessageField()), entryIndex(entryIndex),
          entryCount(entryCount)
    {
    }
    void Finish()
    {
        busy.Restore();
        pending.Restore();
    }

    BusyGuard busy;
    StepFieldKeeper<int> pending;
    const int entryIndex;      // the last line when the command started
    const int entryCount;      // the number of lines then
    bool equalToEntry = false; // the solver's one new line equals the entry line
    bool added = false;        // the last automatic call added a line
    bool ran = false;          // some phase was called
    bool report = true;        // no phase left a hidden line: the reason is shown
};

void ProblemCommands::Simplify()
{
    const int lastShown = problem.LastVisibleIndex();
    SimplifyRound();
    JoinLinesReadAlike(lastShown);
}

void ProblemCommands::SimplifyRound()
{
    const int entryIndex = problem.LastIndex();
    const int entryCount = static_cast<int>(problem.lines.size());

    // In Simplify all the line the last round ended at may wait for this
    // round's first pass; a round that starts otherwise asks its trial.
    if (problem.GraphMode() || (!problem.SolveFor().isEmpty() && problem.CheckMode()))
        SettleWaitingLine();
    if (problem.GraphMode()) {
        MakeGraphStep();
        return;
    }
    if (!problem.SolveFor().isEmpty() && problem.CheckMode()) {
        FinishedSolutionStep();
        return;
    }

    problem.ClearMessage();
    if (problem.lines.size() == 1)
        UpdateSimpleRelation();
    const PassOutcome outcome = RunSolverPasses();
    // The line the last round ended at was final: this round starts again
    // from where its verdict leaves the problem.
    if (outcome == PassOutcome::Judged)
        return SimplifyRound();
    if (problem.PendingMessage() == kUnableToSimplify)
        return ReportNoFurtherStep();
    if (outcome != PassOutcome::NoLine || problem.lines.empty())
        return;

    PhaseRun run(problem, entryIndex, entryCount);
    if (problem.lines.size() == 2)
        run.equalToEntry = EqualTrees(problem.lines[entryIndex]->root, problem.lines[1]->root);
    else
        problem.FirstLine()->stepLevel =
            std::max(problem.FirstLine()->stepLevel, kAlwaysShownLevel);
    if (!problem.LcmMode() && !problem.GcfMode() && !FactorOrExpand(run))
        return;
    if (!run.added && (problem.LcmMode() || problem.GcfMode() || problem.lines.size() == 1) &&
        !ListPhase(run))
        return;
    FinishPhases(run);
}

void ProblemCommands::FinishedSolutionStep()
{
    if (problem.MessagePending()) {
        ReportNoFurtherStep();
        return;
    }
    if (problem.UsesIntervalNotation() && AdjustResultNotation()) {
        if (problem.host)
            problem.host->UpdateProblem(problem.LastLine());
        return;
    }
    if (problem.GraphAfterSolution())
        MakeGraphStep();
    else
        ReportNoFurtherStep();
}

ProblemCommands::PassOutcome ProblemCommands::RunSolverPasses()
{
    PassOutcome outcome = PassOutcome::NoLine;
    // The loop of StepContext::RepeatPasses, with its guard at hand: the
    // guard has just recorded the last line when each pass starts, and the
    // pass on the copy of that line reads the record in place of one of
    // its own.
    CycleGuard guard(problem.checks);
    // The value of a set that the check is on is progress its lines do not
    // show: the checks of ⁶√11 and -⁶√11 come to the same hidden lines.
    const auto checkedValue = [this]() { return problem.CheckCounter(); };
    guard.Stop(problem.LastRoot(), checkedValue());
    bool leftTidy = false;
    const auto run = [&]() {
        if (problem.FactoringPending() || problem.LcmMode() || problem.GcfMode() ||
            problem.lines.empty())
            return false;
        const TreeShape *record = guard.LastFedForNewLine();
        if (problem.lines.size() == 1 && problem.SolveFor().isEmpty()) {
            if (!PrepareFirstLine()) {
                outcome = PassOutcome::Stopped;
                return false;
            }
            // The line as the guard recorded it may have been tidied since.
            record = nullptr;
        }
        Tree_Object *added = nullptr;
        AppendSolverStep(added, problem.LastIndex(), problem.LastVisibleIndex(), record, &leftTidy);
        if (JudgedFinal(outcome))
            return false;
        if (!added)
            return false;
        if (!added->visible)
            return true;
        if (problem.host)
            problem.host->UpdateProblem(added);
        outcome = PassOutcome::Shown;
        return false;
    };
    // A closure of one reference stays inside the loop's function object.
    guard.Repeat([&run]() { return run(); },
                 [this]() -> const Node_Object * { return problem.LastRoot(); }, checkedValue);
    // The loop ended before a pass could judge the hidden line that waits
    // (a shown one waits for the next Simplify).
    if (waiting && !waiting->visible && JudgeWaitingLine())
        JudgedFinal(outcome);
    return outcome;
}

bool ProblemCommands::JudgedFinal(PassOutcome &outcome)
{
    Tree_Object *const line = std::exchange(judgedFinal, nullptr);
    if (!line)
        return false;
    if (std::exchange(judgedWasShown, false)) {
        // The last round's line: this round starts again from its verdict.
        outcome = PassOutcome::Judged;
        return true;
    }
    // A hidden line shown now: this round ends at it.
    if (problem.host)
        problem.host->UpdateProblem(line);
    outcome = PassOutcome::Shown;
    return true;
}

bool ProblemCommands::PrepareFirstLine()
{
    Tree_Object *first = problem.FirstLine();
    first->root = first->TidyParentheses(first->root, false);
    if (!first->Tidy(first->root)) {
        if (problem.host)
            problem.host->SetEditable(true);
        return false;
    }
    if (problem.host) {
        bool cancelled = true;
        // Whether the user is asked this time: the problem's own mark of an
        // asked variable comes back when he is not.
        const bool askedBefore = problem.SolveForAsked();
        problem.SetSolveForAsked(false);
        const bool chosen = problem.ChooseSolveFor(cancelled, first);
        const bool asked = problem.SolveForAsked();
        if (!asked)
            problem.SetSolveForAsked(askedBefore);
        problem.host->SolveForEnabled(chosen);
        if (cancelled) {
            // A choice runs the command again from the page; a cancel ends it.
            questionCancelled = asked && !chosen;
            return false;
        }
    }
    return true;
}

bool ProblemCommands::RearrangesFirstLine(int index) const
{
    if (index <= 0 || index > problem.LastIndex() || !problem.FirstLine() ||
        !problem.SolveFor().isEmpty())
        return false;
    // The simplifier only put the terms of the problem as typed in their
    // order, (1 - y)^2 as (-y + 1)^2: the problem is still the one typed.
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> line(
        problem.lines[static_cast<size_t>(index)]->root->CloneSubtree(),
        &Node_Object::DeleteSubtree);
    bool equal = false;
    bool rewrite = false;
    MatchFactors(problem.FirstLine()->root, line.get(), 0, equal, rewrite);
    return equal && line->factorFlag;
}

bool ProblemCommands::FactorOrExpand(PhaseRun &run)
{
    // Factoring, when the solver made nothing of the entry line.
    int before = problem.LastIndex();
    if (static_cast<int>(problem.lines.size()) == run.entryCount && !problem.Expanded() &&
        (problem.Factored() || run.entryIndex == 0 || run.equalToEntry)) {
        // A final line that only reorders the problem as typed still has
        // its factoring and expanding to come.
        if (!RearrangesFirstLine(problem.LastIndex()) && ReportIfFinished(run))
            return false;
        run.ran = true;
        before = problem.LastIndex();
        if (!AutomaticPhase(problem.VisibilityLevel() != kVisibilityNone ? kFactor : kFactorAll,
                            run.added, run.report))
            return false;
        if (run.added)
            problem.MarkFactored();
    }
    // Expanding, when factoring made nothing either.
    if (!run.added && (run.ran || static_cast<int>(problem.lines.size()) == run.entryCount) &&
        (problem.Expanded() || before == 0 || RearrangesFirstLine(before))) {
        if (!RearrangesFirstLine(problem.LastIndex()) && ReportIfFinished(run))
            return false;
        run.ran = true;
        if (!AutomaticPhase(kExpand, run.added, run.report))
            return false;
        if (run.added)
            problem.MarkExpanded();
    }
    return true;
}

bool ProblemCommands::ListPhase(PhaseRun &run)
{
    if (problem.lines.size() == 1 && !problem.LcmMode() && !problem.GcfMode() &&
        IsExpressionList() && problem.host) {
        const int choice = problem.host->ChooseLcmOrGcf();
        if (choice == 0) {
            questionCancelled = true;
            run.Finish();
            return false;
        }
        problem.ChooseListMode(choice);
    }
    run.busy.Raise();
    if (ReportIfFinished(run))
        return false;
    const int code = problem.LcmMode() ? kLcm : problem.GcfMode() ? kGcf : 0;
    return AutomaticPhase(code, run.added, run.report);
}

bool ProblemCommands::ReportIfFinished(PhaseRun &run)
{
    if (!FinishedBeyondFirst())
        return false;
    run.Finish();
    ReportNoFurtherStep();
    return true;
}

void ProblemCommands::FinishPhases(PhaseRun &run)
{
    run.Finish();
    if (run.added)
        return;
    // Nothing to simplify in a relation that can be graphed: it is graphed.
    if (problem.lines.size() == 1 && IsGraphableResult()) {
        problem.LeaveCheck();
        problem.EnterGraphMode();
        MakeGraphStep();
        run.Finish();
        return;
    }
    if (run.report)
        ReportNoFurtherStep();
}

void ProblemCommands::UpdateSimpleRelation()
{
    const Node_Object *root = problem.FirstLine() ? problem.FirstLine()->root : nullptr;
    const int inequalities = InequalityCount(root, 2);
    problem.SetSimpleRelation(
        !((inequalities > 0 && root && root->type == NodeType::Forest) || inequalities >= 2));
}

bool ProblemCommands::FinishedBeyondFirst() const
{
    const Tree_Object *last = problem.LastLine();
    return last && last != problem.FirstLine() && last->stepLevel == kAlwaysShownLevel;
}

bool ProblemCommands::AutomaticPhase(int code, bool &added, bool &report)
{
    StepContext::RepeatPasses(
        problem,
        [&]() {
            const int before = problem.LastIndex();
            switch (code) {
            case kLcm:
            case kGcf:
                LcmGcfStep(code);
                break;
            case 0:
                break;
            default:
                Manipulate(code, true);
                break;
            }
            if (problem.LastIndex() != before)
                CycleGuard::DropsRepeatedLine(problem);
            Tree_Object *last = problem.LastLine();
            if (!last)
                return false;
            // A line made by an earlier round of the phase still counts when
            // a later round, on that hidden line, makes none: the command
            // has its step and nothing to report.
            const bool addedNow = problem.LastIndex() != before;
            added = added || addedNow;
            if (addedNow || code == kExpand || code == kLcm || code == kGcf)
                last->transformed = false;
            if (!addedNow) {
                // The problem as typed always shows: nothing more of this phase.
                if (last == problem.FirstLine())
                    return false;
                if (!last->visible)
                    report = false;
                last->stepLevel = std::max(last->stepLevel, kAlwaysShownLevel);
            }
            UpdateLineVisibility(last, false);
            return !last->visible;
        },
        [&]() -> const Node_Object * { return problem.LastRoot(); });
    return true;
}

void ProblemCommands::SimplifyAll()
{
    const int entryCount = static_cast<int>(problem.lines.size());
    const int lastShown = problem.LastVisibleIndex();
    finalityFromNextPass = true;
    {
        BusyGuard busy(problem, true);
        int before = -2;
        // The check of each value of an answer is judged afresh: x/(10/x) = 11
        // checks √110 and -√110 through the same lines, as the signs of a
        // quotient multiply, and that is no circle.
        bool nextValue = true;
        while (nextValue) {
            nextValue = false;
            const int checked = problem.CheckCounter();
            StepContext::RepeatPasses(
                problem,
                [&]() {
                    before = problem.LastIndex();
                    Simplify();
                    // Each round ends where one Simplify command would.
                    if (problem.LastIndex() == before)
                        return false;
                    problem.LastLine()->origin.endsStep = true;
                    nextValue = problem.CheckCounter() != checked;
                    return !nextValue;
                },
                [&]() -> const Node_Object * { return problem.LastRoot(); });
        }
    }
    SettleWaitingLine();
    JoinLinesReadAlike(lastShown);
    finalityFromNextPass = false;
    // A cancelled question leaves nothing to report.
    if (questionCancelled)
        return;
    if (static_cast<int>(problem.lines.size()) == entryCount || problem.MessagePending())
        ReportNoFurtherStep();
}

void ProblemCommands::AppendSolverStep(Tree_Object *&added, int source, int below,
                                       const TreeShape *record, bool *tidy)
{
    added = nullptr;
    const bool handedTidy = tidy && std::exchange(*tidy, false);
    // A line that waits for its verdict is judged by this pass when the
    // pass starts from it; else by its trial first, after which the record
    // is not read: the verdict may change the problem.
    if (waiting && (source != problem.IndexOfLine(waiting) || source != problem.LastIndex())) {
        SettleWaitingLine();
        record = nullptr;
    }
    const bool judging = waiting != nullptr;
    BusyGuard busy(problem, false);
    StepContext context(&problem, problem.GraphMode(), problem.RealArithmetic(), &RunStepPass);
    context.handedRecord = record;
    context.handedTidy = handedTidy;
    std::unique_ptr<Tree_Object> line(problem.NewLine(source, below));
    if (line)
        line->root = RunStepPass(context, line->root);
    if (tidy)
        *tidy = context.leftTidy;
    if (!line || !line->root) {
        // A pass that made nothing to compare gives no verdict: the trial's.
        if (judging)
            JudgeWaitingLine();
        return;
    }
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    line->PlaceCursorIn(line->root);
    // A switched-off type is the problem's reason, told here (a line of
    // no page has no problem to tell).
    const int switchedOff = SwitchedOffTypeMessage(line->root);
    if (switchedOff != kNoMessage && line->host && line->host->Problem())
        line->host->Problem()->ReportMessage(switchedOff);
    const bool typesEnabled = switchedOff == kNoMessage;
    const bool unchanged = EqualTrees(line->root, problem.lines[source]->root);
    if (judging) {
        // The pass changed the line that waited: it is not final, as its
        // trial would have found, and what the pass did stays. Else the
        // trial gives the verdict, on the state the line was made in.
        // A shown line of a problem that is not being solved needs no
        // trial either: its verdict would set no more than the message,
        // which this Simplify has set anew, and its pass is this one.
        if (!unchanged || (waiting->visible && stateAtWaiting->SolveFor().isEmpty() &&
                           problem.SolveFor().isEmpty())) {
            waiting = nullptr;
            stateAtWaiting.reset();
        } else if (JudgeWaitingLine()) {
            return;
        }
    }
    // A pass whose private passes ran too deep was cut short: the command
    // stops as a cycle stops it, and the line it made is dropped.
    if (context.RunTooDeep()) {
        problem.ReportMessage(kUnableToSimplify);
        return;
    }
    if (!typesEnabled || unchanged)
        return;
    // The answer that the automatic factoring or expanding finished may fold
    // back into a line it came from (2·3x/(x - 1) into 6x/(x - 1) at None,
    // where factoring writes the numbers in their primes): the problem ends
    // at that answer; it does not go round.
    if ((problem.Factored() || problem.Expanded()) && FinishedBeyondFirst() &&
        CycleGuard::RepeatsLine(problem, line->root))
        return;
    if (CycleGuard::StopsProblem(problem, line->root)) {
        problem.ReportMessage(kUnableToSimplify);
        return;
    }
    const bool waits = MayWaitForNextPass();
    if (waits)
        problem.ShowAtLevel(line.get(), line->stepLevel);
    else
        UpdateLineVisibility(line.get(), true);
    added = line.release();
    problem.AppendLine(added, true);
    if (!waits) {
        MarkPreliminary(added);
        return;
    }
    // The trial would have seen the problem as it stands now.
    waiting = added;
    stateAtWaiting.emplace(problem);
}

WizardSolveOptions WizardSolveOptions::InArithmeticOf(const Data &problem)
{
    WizardSolveOptions options;
    options.numeric = problem.RealArithmetic();
    return options;
}

WizardSolveOptions WizardSolveOptions::LikeContext(const StepContext &context)
{
    WizardSolveOptions options;
    options.numeric = context.numeric;
    options.explain = context.explain;
    options.purpose = context.purpose;
    options.referenceTree = context.referenceTree;
    return options;
}

bool ProblemCommands::SolveWizardLine(Tree_Object *line, const WizardSolveOptions &options)
{
    if (!line)
        return false;
    if (options.quadraticMethod)
        problem.UseQuadraticMethod(*options.quadraticMethod);
    if (options.solveNotCheck)
        problem.LeaveCheck();
    StepContext context(&problem, false, options.numeric, &RunStepPass);
    context.explain = options.explain;
    context.purpose = options.purpose;
    context.referenceTree = options.referenceTree;
    context.firstLineRoots = options.firstLineRoots;
    line->root = RunStepPass(context, line->root);
    if (options.resultEndsSolution && problem.ResultTree())
        problem.EnterCheck();
    return context.changed;
}

bool ProblemCommands::MayWaitForNextPass() const
{
    // The pass after the line must see the problem as the trial would: no
    // result yet, no solution waiting for its check, the solver's phase.
    if (!finalityFromNextPass || problem.CheckMode() || problem.ResultTree() ||
        problem.FactoringPending() || problem.LcmMode() || problem.GcfMode())
        return false;
    // The trial would graph or solve as the pass does, without a wizard.
    const bool trialGraphs = (problem.host && !problem.host->SolveMode()) || problem.GraphMode();
    if (trialGraphs != problem.GraphMode() || (problem.host && problem.host->HasWizard()))
        return false;
    // The trial sees the lines before the one on trial, the pass that follows
    // sees that line last as well: outside a logarithm's expansion (which
    // compares with the last line) that makes no difference. The second line
    // too: the problem as typed is never the line on trial (the pass that
    // made it changed it), and only a finished expansion asks whether a
    // pass is past the first line.
    if (problem.ExpansionStarted() && !problem.ExpansionDone())
        return false;
    return problem.lines.size() >= 2 || (!problem.ExpansionStarted() && !problem.ExpansionDone());
}

void ProblemCommands::SettleWaitingLine()
{
    if (!waiting)
        return;
    JudgeWaitingLine();
    judgedFinal = nullptr;
    judgedWasShown = false;
}

bool ProblemCommands::JudgeWaitingLine()
{
    Tree_Object *const line = std::exchange(waiting, nullptr);
    // The trial starts from the state the line was made in; what came since
    // stays unless the line is final.
    const std::optional<StepState> madeIn = std::exchange(stateAtWaiting, std::nullopt);
    const int index = problem.IndexOfLine(line);
    const bool shown = line && line->visible;
    if (index < 0)
        return false;
    const std::optional<LineVerdict> verdict = TrialVerdict(line, index, &*madeIn);
    if (!verdict)
        return false;
    // Final: the problem stands where the line was made, with what the
    // verdict sets.
    problem.SetResultTree(nullptr, true);
    problem.RestoreStepState(*madeIn);
    TakeVerdict(line, *verdict);
    problem.ShowAtLevel(line, kAlwaysShownLevel);
    problem.SetCurrentLine(line);
    MarkPreliminary(line);
    judgedFinal = line;
    judgedWasShown = shown;
    return true;
}

void ProblemCommands::JoinLinesReadAlike(int from)
{
    // Where every step shows, so does this one; a solution's lines are
    // compared with its result and its check as they are drawn, and a
    // graph's steps are the graph's.
    if (problem.VisibilityLevel() == kVisibilityAll || !problem.SolveFor().isEmpty() ||
        problem.GraphMode())
        return;
    for (int i = std::max(from, 1); i <= problem.LastIndex(); ++i) {
        Tree_Object *line = problem.lines[static_cast<size_t>(i)].get();
        const int before = problem.PreviousVisibleIndex(i);
        // The lines the user typed or transformed stay as he made them; a
        // line under judgement is the pass's.
        if (!line->visible || before < 0 || line->typed || line->transformed || line == waiting ||
            line == judgedFinal)
            continue;
        Tree_Object *shown = problem.lines[static_cast<size_t>(before)].get();
        if (!EqualTreesAsRead(shown->root, line->root))
            continue;
        if (problem.NextVisibleIndex(i) > i) {
            // The next shown line goes on from it: it is one of the hidden
            // steps before that line, and not the one that explains it. The
            // lines after it take its place on the page.
            line->stepLevel = 0;
            problem.ShowAtLevel(line, line->stepLevel);
            if (problem.host) {
                for (int k = i + 1; k <= problem.LastIndex(); ++k) {
                    const int above = problem.PreviousVisibleIndex(k);
                    if (above >= 0)
                        problem.host->PlaceBelow(problem.lines[static_cast<size_t>(above)].get(),
                                                 problem.lines[static_cast<size_t>(k)].get());
                }
            }
        } else if (before > 0 && before == i - 1 && i == problem.LastIndex() && !shown->typed &&
                   !shown->transformed) {
            // The line before, itself a step, also stops writing the index
            // and takes the line's explanations: it is the answer now.
            CopyIndexVisibility(line->root, shown->root);
            for (auto &step : line->explanations) {
                if (auto *explanation = dynamic_cast<Explanation *>(step.get())) {
                    explanation->madeOn = shown;
                    explanation->target = Explanation::FollowPath(explanation->path, shown);
                }
                shown->explanations.push_back(std::move(step));
            }
            line->explanations.clear();
            shown->stepLevel = std::max(shown->stepLevel, line->stepLevel);
            shown->origin.endsStep = shown->origin.endsStep || line->origin.endsStep;
            problem.RemoveLinesFrom(i);
            problem.SetCurrentLine(shown);
            problem.ShowAtLevel(shown, shown->stepLevel);
        }
    }
}

void ProblemCommands::MarkPreliminary(Tree_Object *line)
{
    // A solution that must still be checked, before its check has begun,
    // is shown as preliminary.
    if (problem.ResultTree() && !problem.CheckDone() && !problem.CheckMode() &&
        problem.CheckCounter() == 0) {
        auto step = std::make_unique<Explanation>(line->root);
        step->rule = "PreliminarySolution";
        ExplainPreliminarySolution(*step, problem.FirstLine()->root);
        // Only a solution or a solution set has the text; the test
        // intervals of an inequality keep theirs. The reason why the check
        // has just rejected a value of the set stays before it.
        if (!step->html.isEmpty()) {
            auto &steps = line->explanations;
            steps.erase(std::remove_if(steps.begin(), steps.end(),
                                       [](const std::unique_ptr<LineStep> &kept) {
                                           return !IsRejectionReason(
                                               *static_cast<const Explanation *>(kept.get()));
                                       }),
                        steps.end());
            steps.push_back(std::move(step));
        }
    }
}

// --- Reports -----------------------------------------------------------------

bool ProblemCommands::AdjustResultNotation()
{
    Tree_Object *last = problem.LastLine();
    if (!last || !last->root)
        return false;
    StepContext context(&problem, false, problem.RealArithmetic(), &RunStepPass);
    if (problem.UsesIntervalNotation()) {
        if (!IsInequalityProblem(context, last->root))
            return false;
        std::unique_ptr<Tree_Object> line(
            problem.NewLine(problem.LastIndex(), problem.LastIndex()));
        if (!line)
            return false;
        // The line gets one explanation of its own, not the rewrite's.
        context.explain = false;
        bool noVariable = false;
        const RuleOutcome written = ToIntervalNotation(context, line->root, &noVariable);
        problem.ReportOutcome(written);
        if (!written.changed || !line->root)
            return false;
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        line->PlaceCursorIn(line->root);
        auto step = std::make_unique<Explanation>(line->root);
        step->rule = "IntervalNotation";
        ExplanationInequality::IntervalNotation(*step);
        line->explanations.clear();
        line->explanations.push_back(std::move(step));
        Tree_Object *added = line.release();
        problem.AppendLine(added, true);
        problem.SetResultTree(added->root->CloneSubtree(), true);
        problem.EnterCheck();
        return true;
    }
    if (problem.lines.size() < 2 || !IsIntervalNotation(last->root))
        return false;
    // Back to the inequalities the interval line was made from.
    problem.RemoveLinesFrom(problem.LastIndex());
    Tree_Object *previous = problem.LastLine();
    problem.SetCurrentLine(previous);
    problem.SetResultTree(previous->root->CloneSubtree(), true);
    problem.EnterCheck();
    return false;
}

void ProblemCommands::ReportNoFurtherStep()
{
    if (!problem.host)
        return;
    if (problem.MessagePending()) {
        problem.PostMessage(problem.PendingMessage());
    } else if (!problem.SolveFor().isEmpty() && problem.CheckMode()) {
        const Tree_Object *last = problem.LastLine();
        problem.PostMessage(problem.SolveFor().contains(QLatin1Char(',')) && last
                                ? SystemResultMessage(last->root)
                                : kNoFurtherSolution);
    } else {
        // A radical that is no real number is the reason, whichever pass
        // met it first.
        const Tree_Object *last = problem.LastLine();
        problem.PostMessage(last && HoldsNonRealRadical(last->root) ? kComplexNumbersOff
                                                                    : kNoFurtherSimplification);
    }
}

int ProblemCommands::SystemResultMessage(Node_Object *root)
{
    Node_Object *membership = nullptr;
    if (root && root->type == NodeType::Forest) {
        for (Node_Object *row = root->firstChild; row && !membership; row = row->next) {
            if (IsMembershipLine(row))
                membership = row;
        }
    } else if (root && IsMembershipLine(root)) {
        membership = root;
    }
    if (!membership)
        return kConsistentIndependentSystem;
    const Node_Object *set = membership->lastChild;
    if (Node_Object::IsBareLiteral(set) && LiteralShows(set, QString(QChar(kEmptySetCode))))
        return kInconsistentSystem;
    return kConsistentDependentSystem;
}

// --- Lists: least common multiple and greatest common factor -----------------

bool ProblemCommands::IsExpressionList() const
{
    const Tree_Object *last = problem.LastLine();
    if (!last || !last->root || last->root->type != NodeType::Forest || !last->root->firstChild)
        return false;
    return HasOnlySimpleItems(last->root);
}

void ProblemCommands::AskLcmOrGcf()
{
    if (problem.LcmMode() || problem.GcfMode() || problem.lines.size() != 1 ||
        !IsExpressionList() || !problem.host)
        return;
    const int choice = problem.host->ChooseLcmOrGcf();
    problem.ChooseListMode(choice);
}
