// The step pass: one check, graphing, solving or simplifying step on a line, and the clean-up after
// it.
#include "solve/StepPass.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TreeShape.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "simplify/IntervalNotation.h"
#include "simplify/LogTrigRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/GraphStepHook.h"
#include "solve/NodeTests.h"
#include "solve/SolutionCheck.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/StatementVerdict.h"

#include <optional>
#include <utility>

namespace {

// What a pass asks of the tree it starts from, node by node, gathered in one
// walk: whether the tree holds the element-of symbol (the line is already a
// solution statement), a logarithm, a number written with a point. The tidy
// at the start of the pass only takes containers away, adds brackets and
// moves signs: it makes no logarithm and keeps every number with its text,
// so a tree without these has none of them after the tidy either.
struct StartingMarks
{
    bool marker = false;
    bool log = false;
    bool point = false;
};

// QString::contains, without the call: every number of every pass is asked.
bool HasPoint(const QString &text)
{
    const QChar *data = text.constData();
    for (int i = 0, size = text.size(); i < size; ++i) {
        if (data[i] == QLatin1Char('.'))
            return true;
    }
    return false;
}

// The marks of node itself.
inline void MarkNode(StartingMarks &marks, const Node_Object *node)
{
    // Every pass asks this of every node: the type is read before the text.
    switch (node->type) {
    case NodeType::Literal:
        if (!marks.marker && IsElementOf(node))
            marks.marker = true;
        break;
    case NodeType::Value:
        if (!marks.point && HasPoint(static_cast<const Value_Object *>(node)->text))
            marks.point = true;
        break;
    case NodeType::Log:
        marks.log = true;
        break;
    default:
        break;
    }
}

// The cases of one name, some still relations, one without a solution
// (2^x = 2^2; x ∈ ∅ from a zero product): no solution statement yet, the
// set of the cases is still to be built.
bool CasesAwaitTheirSet(const StepContext &context, const Node_Object *root)
{
    if (!IsType(root, NodeType::Forest) || context.SolveFor().contains(QLatin1Char(',')))
        return false;
    bool relation = false;
    bool none = false;
    for (const Node_Object *line = root->firstChild; line; line = line->next) {
        relation = relation || line->Category() == NodeCategory::Relation;
        none = none || IsEmptySetAnswer(line);
    }
    return relation && none;
}

void MarkStart(StartingMarks &marks, const Node_Object *node)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        // Half the nodes are numbers and letters without parts: they are
        // marked here, without a call each.
        if (child->firstChild)
            MarkStart(marks, child);
        else
            MarkNode(marks, child);
    }
    MarkNode(marks, node);
}

// One walk of the simplifier over root. A walk that reports a change while
// the tree stays as it was (a node waited for a child whose machine moved on
// without a rewrite) is followed by the next at once: the pass must end with
// a tree that shows its change, or the progress kept in the nodes would go
// with the copy the pass worked on, and the next step would start over from
// the same place for good. started: a record of root as it stands, when
// the pass has one (null: the walk records the tree itself).
Node_Object *SimplifyUntilShown(StepContext &context, NodeSimplifier &simplifier, Node_Object *root,
                                const TreeShape *started)
{
    std::optional<TreeShape> own;
    if (!started)
        own.emplace(root);
    const TreeShape &before = started ? *started : *own;
    // A rule that refuses (a message, a division by zero that ends the
    // problem in check mode) reports a change without a rewrite: that is
    // the pass's end.
    const int pending = context.ReportedPending();
    const auto walk = [&]() {
        root = simplifier.SimplifyNodeReported(root, false);
        return context.changed && root && before.Equals(root) && !context.problem->CheckMode() &&
               context.ReportedPending() == pending;
    };
    // A repeat starts only from the tree as it was, so no cycle can show.
    // The loop is handed a closure of one reference, which its function
    // object keeps in place: the walk's own closure, handed over as it is,
    // cost an allocation on every pass.
    StepContext::RepeatPassesOnSameTree(
        *context.problem, [&walk]() { return walk(); },
        [&root]() -> const Node_Object * { return root; });
    return root;
}

// The verdict on a relation of numbers; what the walk of its sides refused
// with is reported as the verdict is given.
bool JudgeStatement(StepContext &context, NodeSimplifier &simplifier, Node_Object *&root,
                    bool &changed)
{
    const bool judged = StatementVerdictStep(simplifier, root, changed);
    context.ReportRefusal();
    return judged;
}

// A step's outcome as the pass takes it, the one place where a step's
// message becomes the pending message (the problem's, or a detached run's
// own); returns whether the step rewrote the tree.
bool TakeStepOutcome(StepContext &context, const RuleOutcome &outcome)
{
    context.ReportStepOutcome(outcome);
    return outcome.changed;
}

// The pass of RunStepPass; leftTidy is set when its final tidy changed
// nothing (context.leftTidy is not: a rule's private pass with this context
// sets it, and the pass may end before its final tidy).
Node_Object *RunPass(StepContext &context, Node_Object *root, bool &leftTidy)
{
    // Taken before anything else, so that no later pass with this context
    // (a rule's private pass on a part of root, say) reads it.
    const TreeShape *handed = std::exchange(context.handedRecord, nullptr);
    // A copy that keeps the tree's shape is tidy where the tree was.
    const bool handedTidy =
        std::exchange(context.handedTidy, false) && handed && handed->CopiedWhole();
    if (!root)
        return nullptr;
    Data *problem = context.problem;
    bool &changed = context.changed;
    StepChecks::CountPass(problem->checks);
    context.markerSeen = problem->CheckDone();
    changed = false;
    NodeSimplifier simplifier(&context);
    StartingMarks marks;
    MarkStart(marks, root);
    if (marks.marker && !CasesAwaitTheirSet(context, root))
        context.markerSeen = true;

    // A tree still equal to the problem as typed keeps its brackets.
    const Tree_Object *first = problem->FirstLine();
    const bool keepBrackets = first && EqualTrees(root, first->root);
    bool tidied = false;
    // A tree handed as tidy is what a tidy that keeps no brackets left as
    // it was: the same tidy would leave it again.
    if (!handedTidy || keepBrackets) {
        root = TidyNode(root, keepBrackets, tidied);
        if (!root)
            return nullptr;
    }
    StepChecks::SilentChangeCheck check(context, root);
    // The walks above only read the tree: after a tidy that changed nothing,
    // the record the pass was handed is a record of root as it stands, as
    // the check's is (null: none).
    const TreeShape *recorded = handed && !tidied ? handed : check.Record();
    // Whether root still stands as recorded: each step below that may
    // rewrite or tidy the tree, even without a change, clears it.
    bool asRecorded = true;

    // Expand mode: a problem that is a logarithm (or a power of one) is
    // first expanded, step by step, until an expand pass finds nothing.
    // A tree that had no logarithm before the tidy has none now.
    if (!problem->ExpansionDone() &&
        (problem->ExpansionStarted() ||
         (marks.log && (IsLog(root) || IsPowerOfLog(root)) && context.IsOriginalProblem(root)))) {
        asRecorded = false;
        root = TidyNode(root, false);
        problem->StartExpansion();
        ExpansionPass(simplifier, root, changed);
        NormalizeTree(&context, root);
        root = TidyNode(root, false);
        if (problem->VisibilityLevel() != kVisibilityAll)
            context.FinishStep(root);
        check.Verify(root);
        if (changed)
            return root;
        const Tree_Object *last = problem->LastLine();
        if (!last || !EqualTrees(root, last->root))
            return root;
        ClearDoneFlags(root);
        problem->FinishExpansion();
    }

    if (problem->CheckMode() && !context.graph) {
        {
            SolveScope scope(&context);
            changed = TakeStepOutcome(context, CheckSolutionSet(scope, root));
        }
        if (changed) {
            problem->LeaveCheck();
            problem->MarkCheckDone();
        }
    } else {
        // A value the check put where the problem has no value is rejected
        // before anything else rewrites the line: the decimals' step, whose
        // pass ends with the silent clean-up, would take √(0 − 0.5)·0 for 0.
        if (context.markerSeen && problem->CheckDone() && !context.graph && IsRelation(root)) {
            SolveScope scope(&context);
            changed = RejectValueOutsideDomain(scope, root);
        }
        // Numbers: evaluated as decimals in Real arithmetic, decimals
        // written as fractions in Integer arithmetic. The flag is read
        // first: the tree walks are needed only in Real arithmetic.
        if (changed) {
            asRecorded = false;
        } else if (context.numeric && HasNoRelation(root) && !ContainsNonConstant(root)) {
            asRecorded = false;
            root = simplifier.SimplifyNodeReported(root, true);
        } else {
            // Only a decimal in Integer arithmetic is rewritten here, and
            // with a change; nothing else is touched. A tree that stands as
            // it did after the tidy has the numbers the start saw, with
            // their texts: without a point among them there is no decimal
            // to rewrite.
            if (!asRecorded || marks.point)
                root = DecimalsToFractions(&context, root, changed);
        }

        if (!changed && context.graph) {
            if (problem->CheckMode() && (IsIntervalNotation(root) || ContainsInequality(root)))
                return root;
            StepFieldKeeper chosen(problem->ChosenVariableField());
            // The graphing step runs out of check mode; a check mode it
            // reaches itself stays, and one the pass found comes back.
            const bool checking = problem->CheckMode();
            problem->LeaveCheck();
            // What the graphing step stopped with becomes the problem's
            // pending message here, as the check's and the solving step's
            // do: the steps return theirs.
            if (GraphStepHook *hook = problem->graphing)
                changed = TakeStepOutcome(context, hook->GraphingStep(context, root));
            if (checking)
                problem->EnterCheck();
        } else if (!changed && problem->SolveFor().isEmpty() &&
                   JudgeStatement(context, simplifier, root, changed)) {
            // A relation of numbers alone is judged, not solved.
        } else if (!changed) {
            if (root->Category() == NodeCategory::Relation ||
                root->Category() == NodeCategory::LineList ||
                (problem->ResultTree() && EqualTrees(root, problem->ResultTree()))) {
                SolveScope scope(&context);
                changed = TakeStepOutcome(context, SolveStep(scope, root));
            } else {
                // The verdict above simplifies the sides of a relation
                // alone: any other tree it leaves as it found it.
                const bool unchanged = asRecorded && !IsRelation(root);
                root =
                    SimplifyUntilShown(context, simplifier, root, unchanged ? recorded : nullptr);
                if (problem->ExpansionDone() && !changed && problem->LastIndex() != 0)
                    ExpansionPass(simplifier, root, changed);
            }
        }
    }
    check.Verify(root);

    // The silent clean-up and the brackets the layout needs.
    if (problem->VisibilityLevel() != kVisibilityAll && !context.noFinalTidy &&
        !problem->CheckMode() && !(problem->ResultTree() && !problem->CheckDone()))
        context.FinishStep(root);
    if (!context.IsOriginalProblem(root)) {
        // A statement that is the problem's result keeps being its result
        // with whatever brackets the layout gives its values, so that the
        // next pass knows it for the answer to check.
        const bool isResult = problem->ResultTree() && EqualTrees(root, problem->ResultTree());
        NormalizeTree(&context, root);
        if (isResult && !EqualTrees(root, problem->ResultTree()))
            problem->SetResultTree(root->CloneSubtree(), true);
    }
    bool finallyTidied = false;
    root = TidyNode(root, false, finallyTidied);
    // Without an owner the tidy did not run.
    leftTidy = root && root->owner && !finallyTidied;
    ShowSidesNotEqual(context, root);
    return root;
}

} // namespace

Node_Object *RunStepPass(StepContext &context, Node_Object *root)
{
    // What the rules of this context, or of the contexts it is nested in,
    // refused with so far comes before what this pass reports.
    context.ReportRefusal();
    bool leftTidy = false;
    root = RunPass(context, root, leftTidy);
    context.leftTidy = leftTidy;
    return root;
}
