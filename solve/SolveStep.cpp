// One solving step on a relation, a system or the problem's result tree, and its dispatch to the
// solvers.
#include "solve/SolveStep.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionCheck.h"
#include "solve/SolutionOrder.h"
#include "solve/SolutionSet.h"
#include "solve/SolveEquation.h"
#include "solve/SolveScope.h"
#include "solve/SystemTests.h"

#include <algorithm>
#include <memory>

namespace {

// Above the last stage, so that every stage of the machine can run.
constexpr int kStageLimit = 100;
constexpr int kMaxEquations = 3;

// A root stands under another root somewhere in node: √(a + √b).
bool HoldsNestedRoot(const Node_Object *node, bool underRoot)
{
    const bool root = IsRadicalForm(node);
    if (root && underRoot)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsNestedRoot(child, underRoot || (root && child == node->firstChild)))
            return true;
    }
    return false;
}

// A whole power from the square up (or its reciprocal) of a sum that holds
// a nested root, or of such a sum over a number, as a value checked by
// substitution makes of (5x + √x)^4, of x^(-2) at (√(22(3104√22 + 256)) -
// 16√22)/352 or of (8√x - √2·x)^2 at a root with √(1024 - 128√2) in it:
// multiplied out, its terms multiply the nested roots together, which no
// rule denests, into hundreds of terms that come to no 0 = 0 all the same.
bool PowerOfSumWithNestedRoot(Node_Object *node)
{
    if (IsPower(node) && node->childCount == 2 && IsValue(node->lastChild) &&
        IsWholeNumber(ValueOf(node->lastChild))) {
        const Node_Object *base = ThroughAnyBracket(node->firstChild);
        if (IsDive(base) && IsValue(base->lastChild))
            base = ThroughAnyBracket(base->firstChild);
        if (ValueOf(node->lastChild) >= 2.0 && IsPlus(base) &&
            HoldsNestedRoot(node->firstChild, false))
            return true;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (PowerOfSumWithNestedRoot(child))
            return true;
    }
    return false;
}

// A case of one name that has no solution (x ∈ ∅ beside x = 1 from a
// zero product) stays among the relations until the set is built.
bool AllLinesAreRelations(const Node_Object *system, const QString &names)
{
    const bool oneName = !names.contains(QLatin1Char(','));
    for (const Node_Object *line = system->firstChild; line; line = line->next) {
        if (line->Category() != NodeCategory::Relation && !(oneName && IsEmptySetAnswer(line)))
            return false;
    }
    return true;
}

// The lines sorted into alphabetical order as one recorded step.
void SortAsStep(SolveScope &scope, Node_Object *system, const QString &names, bool clearSteps)
{
    if (clearSteps && system->owner)
        system->owner->explanations.clear();
    RewriteStep step(*scope.context, system, "AlphabeticalSolutions", 0);
    SortSolutionsByName(system, names);
    step.Record(system,
                [](Explanation &text) { ExplanationSystemEquations::AlphabeticalSolutions(text); });
}

// Several names: the system solvers. Returns the message it stops with.
RuleOutcome SolveInSeveralNames(SolveScope &scope, Node_Object *&root, const QString &names)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    bool plain = false;
    bool hasEquation = false;
    bool hasInequality = false;
    const RuleOutcome allowed = CanSolveFor(scope, root, names, plain, hasEquation, hasInequality);
    if (allowed.Stopped() || scope.result != SolveEnd::Solving || !plain || !hasEquation)
        return allowed;

    const bool numbersOnly = context->numeric;
    // The message of the system step; a message of this step's own comes
    // after it and takes its place.
    RuleOutcome system;
    // Whether this step rewrote the lines: it sorted them, or the run of the
    // system machine that stands changed them.
    bool changed = false;
    if (IsFinalAnswer(root, numbersOnly) && !SolutionsInOrder(root, names)) {
        SortAsStep(scope, root, names, false);
        changed = true;
    } else {
        bool threeEquations = false;
        system = SolveSystem(scope, threeEquations, names, root);
        if (!system.changed && !IsFinalAnswer(root, numbersOnly)) {
            // The machine starts again from its first state; the message
            // the first run stopped with stands unless the second run
            // stops with one of its own.
            const RuleOutcome firstRun = system;
            root->stage = 0;
            root->done = false;
            system = SolveSystem(scope, threeEquations, names, root);
            if (!system.Stopped())
                system = firstRun.Changed(system.changed);
        }
        changed = system.changed;
    }
    if (changed && !IsFinalAnswer(root, numbersOnly))
        return system.Changed(changed);

    if (problem->CheckDone()) {
        // The check has just substituted the solution.
        return RuleOutcome::Stop(BothEquationsZero(root) ? kOriginalSolutionValid
                                                         : kOriginalSolutionNotValid)
            .Changed(changed);
    }
    if (SolutionsInOrder(root, names)) {
        // A step that has just written the answer is not the last line yet.
        problem->SetResultTree(problem->LastLine() && !changed
                                   ? problem->LastLine()->root->CloneSubtree()
                                   : root->CloneSubtree(),
                               true);
        problem->EnterCheck();
    } else if (!changed) {
        SortAsStep(scope, root, names, true);
        changed = true;
    } else if (!AllLinesAreRelations(root, names)) {
        // z = 1; x = -y + 3; y ∈ R: a dependent answer is no system that a
        // later step could sort, so its lines are put in order with the step
        // that wrote it, and it is the answer.
        SortAsStep(scope, root, names, false);
        problem->SetResultTree(root->CloneSubtree(), true);
        problem->EnterCheck();
    }
    return system.Changed(changed);
}

// A power of 0 whose exponent is 0 or negative (0^0, 0^(-2)) stands
// somewhere in node: it has no value.
bool HoldsPowerWithoutValue(const Node_Object *node)
{
    if (!node)
        return false;
    if (IsPower(node) && node->firstChild != node->lastChild && IsZero(node->firstChild) &&
        (IsZero(node->lastChild) || node->lastChild->sign == '-'))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsPowerWithoutValue(child))
            return true;
    }
    return false;
}

// SolveStep's dispatch; returns the message it stops with and whether it
// rewrote the tree.
RuleOutcome DispatchSolveStep(SolveScope &scope, Node_Object *&root)
{
    scope.result = SolveEnd::Solving;
    StepContext *context = scope.context;
    Data *problem = context->problem;
    const QString names = context->SolveFor();
    if (names.isEmpty())
        return RuleOutcome::Stop(kNoFurtherSolution);
    if (IsType(root, NodeType::Forest) && !AllLinesAreRelations(root, names))
        return RuleOutcome::Stop(kOnlySystemsSolvable);
    if (names.contains(QLatin1Char(',')))
        return SolveInSeveralNames(scope, root, names);

    // A substituted value where the problem has no value is no solution.
    if (context->markerSeen && problem->CheckDone() && RejectValueOutsideDomain(scope, root))
        return RuleOutcome::Went(true);
    // 0^0 has no value: a relation that holds it is not solved on (clearing
    // a denominator 0^0 multiplied both sides by 0^0 again and again); the
    // simplifier's message for it stands.
    if (!context->markerSeen && HoldsPowerWithoutValue(root))
        return RuleOutcome::Stop(kZeroToNonPositivePower);

    const bool trigFree = NoVariableInsideTrig(context, root, names);
    // The zeros of an inequality's factors stay a part of it while the test
    // intervals are made from them.
    if (ContainsInequality(root) ||
        (problem->IntervalSolution() && IsType(root, NodeType::Forest))) {
        if (!trigFree)
            return RuleOutcome::Stop(kCannotSolveInequalityType);
        return SolveInequality(scope, root, names);
    }
    if (!context->graph && IsType(root, NodeType::Forest) && context->IsOriginalProblem(root))
        return RuleOutcome::Stop(kMoreEquationsThanVariables);
    if (!trigFree)
        return RuleOutcome::Stop(kCannotSolveEquationType);
    return SolveEquationOrSystem(scope, root, names, true);
}

} // namespace

RuleOutcome SolveStep(SolveScope &scope, Node_Object *&root)
{
    // The solvers below still learn of the rewrites they record from the
    // pass's flag: it starts clear for this step, and keeps what the pass
    // had marked before once the step ends.
    const StepChangeScope passFlagForStep(scope.context->changed);
    return DispatchSolveStep(scope, root);
}

RuleOutcome CanSolveFor(SolveScope &scope, Node_Object *system, const QString &names, bool &plain,
                        bool &hasEquation, bool &hasInequality)
{
    scope.result = SolveEnd::Solving;
    plain = hasEquation = hasInequality = false;
    if (!IsType(system, NodeType::Forest)) {
        scope.result = SolveEnd::NotASystem;
        return RuleOutcome::Stop(kNotASystem);
    }
    const int lines = system->childCount;
    const int nameCount = names.count(QLatin1Char(',')) + 1;
    if (lines > nameCount) {
        int trueConstants = 0;
        for (const Node_Object *line = system->firstChild; line; line = line->next) {
            if (IsTrueConstantEquation(line, scope.context->numeric))
                ++trueConstants;
        }
        if (lines - trueConstants > nameCount) {
            scope.result = SolveEnd::MoreEquationsThanVariables;
            return RuleOutcome::Stop(kMoreEquationsThanVariables);
        }
    }
    if (lines > kMaxEquations) {
        scope.result = SolveEnd::TooManyEquations;
        return RuleOutcome::Stop(kTooManyEquations);
    }
    if (Node_Object::ContainsType(system, NodeType::Abs)) {
        scope.result = SolveEnd::AbsoluteValueInSystem;
        return RuleOutcome::Stop(kAbsoluteValueInSystem);
    }
    if (ContainsMatrix(system))
        return RuleOutcome::Stop(kMatrixSystem);

    // Only the first two names are asked for: the list is not split.
    const QString firstName = NameAt(names, 0);
    const QString secondName = NameAt(names, 1);
    plain = true;
    bool mixed = false;
    for (Node_Object *line = system->firstChild; line; line = line->next) {
        if (plain)
            plain = VariableOccursPlainly(scope.context, firstName, line) &&
                    VariableOccursPlainly(scope.context, secondName, line);
        if (line->type == NodeType::Equal)
            hasEquation = true;
        else if (line->Category() == NodeCategory::Relation)
            hasInequality = true;
        else
            mixed = true;
    }
    if (!plain) {
        scope.result = SolveEnd::NonLinearSystem;
        return RuleOutcome::Stop(kNonLinearSystem);
    }
    if (mixed || hasEquation == hasInequality) {
        scope.result = SolveEnd::MixedSystem;
        return RuleOutcome::Stop(kMixedSystem);
    }
    return {};
}

RuleOutcome SolveEquationOrSystem(SolveScope &scope, Node_Object *&root, const QString &names,
                                  bool buildStatement)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (ContainsMatrix(root))
        return RuleOutcome::Stop(kMatrixEquation);
    // Whether the step rewrote the relation or a line: what the machine's
    // runs, the check or the set return.
    bool changed = false;
    // The last message the machine stopped with, on the relation or a line.
    RuleOutcome machine;
    const bool isRelation = root->Category() == NodeCategory::Relation;
    if (isRelation || (problem->ResultTree() && context->explain)) {
        if (problem->ResultTree() && context->explain && !problem->CheckMode() &&
            !problem->CheckDone()) {
            // The solver checks its own answer before it goes on.
            problem->EnterCheck();
            const RuleOutcome checked = CheckSolutionSet(scope, root);
            problem->MarkCheckDone();
            problem->LeaveCheck();
            return checked;
        }
        // A checked value's relation that only a growing expansion could
        // work on is judged by the values of its sides as it stands.
        const bool judgedAsItStands = isRelation && context->markerSeen &&
                                      !ContainsVariable(context, names, root) &&
                                      PowerOfSumWithNestedRoot(root);
        if (isRelation && !judgedAsItStands) {
            machine = SolveEquation(scope, root, names, kStageLimit);
            changed = machine.changed;
        }
    }
    if (IsType(root, NodeType::Forest)) {
        int lineCount = root->childCount;
        bool skipNext = false;
        // Each line of the system goes on until it makes a step the view
        // shows, whatever level the lines before it gave the new line: so
        // the roots x1 and x2 of the formula advance side by side, instead
        // of the first taking its hidden steps at once while the second
        // shows each of them. The new line takes the highest level reached.
        Tree_Object *owner = root->owner;
        const int startLevel = owner ? owner->stepLevel : 0;
        int reachedLevel = startLevel;
        for (Node_Object *line = root->firstChild; line;) {
            Node_Object *following = line->next;
            if (skipNext) {
                skipNext = false;
            } else if (!line->done && !IsEmptySetAnswer(line)) {
                if (owner)
                    owner->stepLevel = startLevel;
                const RuleOutcome solved = SolveEquation(scope, line, names, kStageLimit);
                const bool progress = solved.changed;
                if (solved.Stopped())
                    machine = solved;
                if (owner)
                    reachedLevel = std::max(reachedLevel, owner->stepLevel);
                following = line ? line->next : following;
                changed = changed || progress;
                // A line split into several: the new line is not solved
                // in the same step.
                if (progress && root->childCount > lineCount) {
                    skipNext = true;
                    lineCount = root->childCount;
                }
            }
            line = following;
        }
        if (owner)
            owner->stepLevel = std::max(reachedLevel, owner->stepLevel);
        root = TidyNode(root, false);
        FlattenNestedSystems(root);
        NumberSolutionsBySubscript(context, root, names);
    }
    if (changed)
        return machine.Changed(changed);
    RuleOutcome built;
    if (buildStatement) {
        // The set is built seeing the machine's message as pending, as it
        // will be once the step ends.
        built = BuildSolutionSet(scope, names, root, machine);
        changed = built.changed;
    }
    if (!changed && IsType(root, NodeType::Forest) && problem->CheckMode() && context->explain &&
        problem->ResultTree() && problem->ResultTree()->owner) {
        auto consistent = std::make_unique<Explanation>(problem->ResultTree());
        ExplanationSystemEquations::Consistent(*consistent);
        problem->ResultTree()->owner->explanations.push_back(std::move(consistent));
    }
    // The set's message comes after the machine's and takes its place.
    return (built.Stopped() ? built : machine).Changed(changed);
}

bool ContainsMatrix(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::Matrix);
}
