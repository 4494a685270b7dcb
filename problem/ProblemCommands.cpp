// The problem's step commands: the trial pass, Simplify and its automatic phases, the solve-for choice and the reports.
//
// They are members of the problem model, which lives below the step engine;
// they are defined here, beside the pass they drive.
#include "expr/Data.h"

#include "app/MessageCodes.h"
#include "expr/BusyGuard.h"
#include "expr/LineHost.h"
#include "expr/TransformationCodes.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationInequality.h"
#include "simplify/IntervalNotation.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/StepPass.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace
{

constexpr int kAlwaysShownLevel = 5;
// The solver's code for an answer it could not check; such a line is no result.
constexpr int kUncheckedAnswer = 23;
constexpr int kSolutionNotPossible = 45;
constexpr int kSimplificationNotPossible = 46;
constexpr int kSystemIndependent = 16;
constexpr int kSystemDependent = 17;
constexpr int kSystemInconsistent = 223;

int InequalityCount(const Node_Object *root)
{
    return Node_Object::CountType(root, NodeType::LessThan) +
           Node_Object::CountType(root, NodeType::LessThanOrEqual) +
           Node_Object::CountType(root, NodeType::GreaterThan) +
           Node_Object::CountType(root, NodeType::GreaterThanOrEqual);
}

} // namespace

// --- The trial pass --------------------------------------------------------

bool Data::IsFinalLine(Tree_Object *line)
{
    if (!line || !line->root)
        return true;
    const bool solvingPage = host && host->SolveMode();
    // A wizard makes its own steps; whether they graph is the page's mode alone.
    const bool wizardPage = host && host->HasWizard();
    StepContext context(this, (host && !host->SolveMode()) || (graphMode && !wizardPage),
                        realArithmetic);
    Tree_Object scratch(0, 0, line->style, host, line->root->CloneSubtree());
    scratch.root->sign = line->root->sign;
    Tree_Object *trial = &scratch;
    std::unique_ptr<Tree_Object> handedBack; // a line a wizard made in place of the scratch one

    const int savedAnchor = explanationAnchor;
    const int savedCounter = checkCounter;
    const bool savedCheckMode = checkMode;
    const bool savedCheckDone = checkDone;
    const bool savedExpansion = expansionStarted;
    Node_Object *savedResult = resultTree;
    if (!intervalSolution)
        resultTree = nullptr;
    context.SuspendExplain();
    {
        BusyGuard busy(*this, true);
        if (!wizardPage || !host->WizardTrialStep(trial, &context))
            scratch.root = RunStepPass(context, scratch.root);
    }
    if (trial != &scratch)
        handedBack.reset(trial);
    Tree_Object &result = handedBack ? *handedBack : scratch;
    // A result the trial pass made is no result of the problem.
    if (resultTree != savedResult)
        Node_Object::DeleteSubtree(resultTree);
    resultTree = savedResult;
    explanationAnchor = savedAnchor;
    checkDone = savedCheckDone;
    expansionStarted = savedExpansion;
    checkCounter = savedCounter;
    if (result.root)
        result.PlaceCursorIn(result.root);

    if (!EqualTrees(result.root, line->root)) {
        checkMode = savedCheckMode;
        return false;
    }
    // A wizard's line is never the problem's answer to check.
    if (!solveFor.isEmpty() && solvingPage && !wizardPage && pendingMessage != kUncheckedAnswer) {
        SetResultTree(line->root->CloneSubtree(), true);
        // The solution is final; its check by substitution is the next pass.
        checkMode = true;
        return true;
    }
    checkMode = savedCheckMode;
    return true;
}

// --- Simplify --------------------------------------------------------------

void Data::Simplify()
{
    const int entryIndex = LastIndex();
    const int entryCount = static_cast<int>(lines.size());

    if (graphMode) {
        MakeGraphStep();
        return;
    }
    // A finished solution: its graph when the user wants it, else the reason.
    if (!solveFor.isEmpty() && checkMode) {
        if (pendingMessage > 0) {
            ReportNoFurtherStep();
            return;
        }
        if (UsesIntervalNotation() && AdjustResultNotation()) {
            if (host)
                host->UpdateProblem(LastLine());
            return;
        }
        if (graphAfterSolution)
            MakeGraphStep();
        else
            ReportNoFurtherStep();
        return;
    }

    pendingMessage = -1;
    if (lines.size() == 1)
        UpdateSimpleRelation();

    // Solving: passes until one makes a line that shows.
    bool shown = false;
    bool stop = false;
    StepContext::RepeatPasses(
        [&]() {
            if (factoringPending || lcmMode || gcfMode || lines.empty())
                return false;
            if (lines.size() == 1 && solveFor.isEmpty()) {
                Tree_Object *first = FirstLine();
                first->root = first->TidyParentheses(first->root, false);
                if (!first->Tidy(first->root)) {
                    if (host)
                        host->SetEditable(true);
                    stop = true;
                    return false;
                }
                if (host) {
                    bool cancelled = true;
                    host->SolveForEnabled(ChooseSolveFor(cancelled, first));
                    if (cancelled) {
                        stop = true;
                        return false;
                    }
                }
            }
            Tree_Object *added = nullptr;
            AppendSolverStep(added, LastIndex(), LastVisibleIndex());
            if (!added)
                return false;
            if (!added->visible)
                return true;
            if (host)
                host->UpdateProblem(added);
            shown = true;
            return false;
        },
        LastLine() ? LastLine()->root : nullptr);
    if (stop || shown || lines.empty())
        return;

    // The automatic phases run quietly: the rules' messages stay unseen and
    // a message they record does not outlive them.
    BusyGuard busy(*this, true);
    const int savedPending = pendingMessage;
    bool report = true;
    bool equalToEntry = false;
    if (lines.size() == 2)
        equalToEntry = EqualTrees(lines[entryIndex]->root, lines[1]->root);
    else
        FirstLine()->stepLevel = std::max(FirstLine()->stepLevel, kAlwaysShownLevel);

    // added: the last automatic call added a line; ran: some phase called.
    bool added = false;
    bool ran = false;
    const auto finishQuietly = [&]() {
        busy.Restore();
        pendingMessage = savedPending;
    };
    if (!lcmMode && !gcfMode) {
        // Factoring, when the solver made nothing of the entry line.
        int before = LastIndex();
        if (static_cast<int>(lines.size()) == entryCount && !expanded &&
            (factored || entryIndex == 0 || equalToEntry)) {
            if (FinishedBeyondFirst()) {
                finishQuietly();
                ReportNoFurtherStep();
                return;
            }
            ran = true;
            before = LastIndex();
            if (!AutomaticPhase(visibilityLevel != 0 ? kFactor : kFactorAll, added, report))
                return;
            if (added)
                factored = true;
        }
        // Expanding, when factoring made nothing either.
        if (!added && (ran || static_cast<int>(lines.size()) == entryCount) &&
            (expanded || before == 0)) {
            if (FinishedBeyondFirst()) {
                finishQuietly();
                ReportNoFurtherStep();
                return;
            }
            ran = true;
            if (!AutomaticPhase(kExpand, added, report))
                return;
            if (added)
                expanded = true;
        }
    }

    // A list of expressions: its least common multiple or greatest common factor.
    if (!added && (lcmMode || gcfMode || lines.size() == 1)) {
        if (lines.size() == 1 && !lcmMode && !gcfMode && IsExpressionList() && host) {
            const int choice = host->ChooseLcmOrGcf();
            if (choice == 0) {
                finishQuietly();
                return;
            }
            lcmMode = choice == 1;
            gcfMode = choice == 2;
        }
        busy.Raise();
        if (FinishedBeyondFirst()) {
            finishQuietly();
            ReportNoFurtherStep();
            return;
        }
        if (!AutomaticPhase(lcmMode ? kLcm : gcfMode ? kGcf : 0, added, report))
            return;
    }

    finishQuietly();
    if (added)
        return;
    // Nothing to simplify in a relation that can be graphed: it is graphed.
    if (lines.size() == 1 && IsGraphableResult()) {
        checkMode = false;
        graphMode = true;
        MakeGraphStep();
        finishQuietly();
        return;
    }
    if (report)
        ReportNoFurtherStep();
}

void Data::UpdateSimpleRelation()
{
    const Node_Object *root = FirstLine() ? FirstLine()->root : nullptr;
    const int inequalities = InequalityCount(root);
    simpleRelation =
        !((inequalities > 0 && root && root->type == NodeType::Forest) || inequalities >= 2);
}

bool Data::FinishedBeyondFirst() const
{
    const Tree_Object *last = LastLine();
    return last && last != FirstLine() && last->stepLevel == kAlwaysShownLevel;
}

bool Data::AutomaticPhase(int code, bool &added, bool &report)
{
    StepContext::RepeatPasses(
        [&]() {
            const int before = LastIndex();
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
            Tree_Object *last = LastLine();
            if (!last)
                return false;
            // A line made by an earlier round of the phase still counts when
            // a later round, on that hidden line, makes none: the command
            // has its step and nothing to report.
            const bool addedNow = LastIndex() != before;
            added = added || addedNow;
            if (addedNow || code == kExpand || code == kLcm || code == kGcf)
                last->transformed = false;
            if (!addedNow) {
                // The problem as typed always shows: nothing more of this phase.
                if (last == FirstLine())
                    return false;
                if (!last->visible)
                    report = false;
                last->stepLevel = std::max(last->stepLevel, kAlwaysShownLevel);
            }
            UpdateLineVisibility(last, false);
            return !last->visible;
        },
        LastLine() ? LastLine()->root : nullptr);
    return true;
}

void Data::SimplifyAll()
{
    const int entryCount = static_cast<int>(lines.size());
    {
        BusyGuard busy(*this, true);
        int before = -2;
        StepContext::RepeatPasses(
            [&]() {
                before = LastIndex();
                Simplify();
                return LastIndex() != before;
            },
            LastLine() ? LastLine()->root : nullptr);
    }
    if (static_cast<int>(lines.size()) == entryCount || pendingMessage > -1)
        ReportNoFurtherStep();
}

void Data::AppendSolverStep(Tree_Object *&added, int source, int below)
{
    added = nullptr;
    BusyGuard busy(*this, false);
    StepContext context(this, graphMode, realArithmetic);
    std::unique_ptr<Tree_Object> line(NewLine(source, below));
    if (!line)
        return;
    line->root = RunStepPass(context, line->root);
    if (!line->root)
        return;
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    line->PlaceCursorIn(line->root);
    if (!CheckNodeTypesEnabled(line->root) || EqualTrees(line->root, lines[source]->root))
        return;
    UpdateLineVisibility(line.get(), true);
    added = line.release();
    AppendLine(added, true);
}

// --- Reports -----------------------------------------------------------------

bool Data::AdjustResultNotation()
{
    Tree_Object *last = LastLine();
    if (!last || !last->root)
        return false;
    StepContext context(this, false, realArithmetic);
    if (UsesIntervalNotation()) {
        if (!IsInequalityProblem(context, last->root))
            return false;
        std::unique_ptr<Tree_Object> line(NewLine(LastIndex(), LastIndex()));
        if (!line)
            return false;
        // The line gets one explanation of its own, not the rewrite's.
        context.explain = false;
        bool changed = false;
        bool noVariable = false;
        ToIntervalNotation(context, line->root, changed, &noVariable);
        if (!changed || !line->root)
            return false;
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        line->PlaceCursorIn(line->root);
        auto step = std::make_unique<Explanation>(line->root);
        step->rule = "IntervalNotation";
        ExplanationInequality::IntervalNotation(*step);
        line->explanations.clear();
        line->explanations.push_back(std::move(step));
        Tree_Object *added = line.release();
        AppendLine(added, true);
        SetResultTree(added->root->CloneSubtree(), true);
        checkMode = true;
        return true;
    }
    if (lines.size() < 2 || !IsIntervalNotation(last->root))
        return false;
    // Back to the inequalities the interval line was made from.
    RemoveLinesFrom(LastIndex());
    Tree_Object *previous = LastLine();
    SetCurrentLine(previous);
    SetResultTree(previous->root->CloneSubtree(), true);
    checkMode = true;
    return false;
}

void Data::ReportNoFurtherStep()
{
    if (!host)
        return;
    if (pendingMessage > -1) {
        PostMessage(pendingMessage);
    } else if (!solveFor.isEmpty() && checkMode) {
        const Tree_Object *last = LastLine();
        PostMessage(solveFor.contains(QLatin1Char(',')) && last
                        ? SystemResultMessage(last->root)
                        : kSolutionNotPossible);
    } else {
        PostMessage(kSimplificationNotPossible);
    }
}

int Data::SystemResultMessage(Node_Object *root)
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
        return kSystemIndependent;
    const Node_Object *set = membership->lastChild;
    if (Node_Object::IsBareLiteral(set) && LiteralShows(set, QString(QChar(kEmptySetCode))))
        return kSystemInconsistent;
    return kSystemDependent;
}

// --- Lists: least common multiple and greatest common factor -----------------

bool Data::IsExpressionList() const
{
    const Tree_Object *last = LastLine();
    if (!last || !last->root || last->root->type != NodeType::Forest || !last->root->firstChild)
        return false;
    return HasOnlySimpleItems(last->root);
}

void Data::AskLcmOrGcf()
{
    if (lcmMode || gcfMode || lines.size() != 1 || !IsExpressionList() || !host)
        return;
    const int choice = host->ChooseLcmOrGcf();
    lcmMode = choice == 1;
    gcfMode = choice == 2;
}
