// Systems of linear equations: the entry from the solve step, the two-equation machine and the
// inconsistent and dependent ends.
#include "solve/TwoEquationSystem.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/NodePosition.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/SolverRecord.h"
#include "solve/SystemSteps.h"
#include "solve/SystemTests.h"
#include "solve/ThreeEquationSystem.h"

#include <QStringList>

namespace {

// State 6 hands the system to FinishSystem. The loop in SolveTwoEquationSystem exempts this number
// from its stop tests, so a system that looks settled on reaching 6 still gets its inconsistent or
// dependent end.
constexpr int kFinishState = 6;
constexpr int kSubstituteLevel = 3;
constexpr int kSystemLevel = 4;
// More than every state of the machine taken once.
constexpr int kMaxStatesPerPass = 64;

// The name is looked up by index on each call, so it follows SwitchChosenVariable at once. Callers
// test the result for being empty before they rely on it.
QString ChosenName(const SolveScope &scope, const QString &names)
{
    return NameAt(names, scope.chosenVariable);
}

// Steps 2 and 4 share this toggle. With names x,y and index 0, step 2 moves to y for the second
// equation, and step 4 moves back to x for the first. An unset index of -1 becomes 1, which is why
// step 4 checks for 0 or 1 before calling.
void SwitchChosenVariable(SolveScope &scope)
{
    scope.chosenVariable = scope.chosenVariable == 1 ? 0 : 1;
}

// The level of a line is raised and never lowered here, so a smaller level given later leaves a
// higher one in place. Without explanations, or for a node that has no line, nothing happens.
void RaiseLevel(const StepContext *context, Node_Object *node, int level)
{
    Tree_Object *line = node ? node->owner : nullptr;
    if (context->explain && line)
        line->stepLevel = std::max(line->stepLevel, level);
}

// An equation such as 5 = 5 passes; x = x does not, because its left side is no constant. The
// states skip such a first equation, since it gives no value to substitute, and the stage counter
// then moves on by itself.
bool IsConstantIdentity(const StepContext *context, const Node_Object *equation)
{
    return Node_Object::IsConstant(equation->firstChild, context->numeric) &&
           EqualTrees(equation->firstChild, equation->lastChild);
}

// The problem's answer becomes a copy of the system, which is final now.
void SetAnswer(Data *problem, Node_Object *system)
{
    problem->SetResultTree(system->CloneSubtree(), true);
    // FinishTwoEquationSystem leaves the check before it tests for an end. Entering it again here
    // therefore happens only for a system that has really reached one.
    problem->EnterCheck();
}

// Returns the refusal of Cramer's rule for more than two names.
// It changes nothing.
RuleOutcome PrepareTwoEquationSystem(SolverRecord &record, Node_Object *&system,
                                     const QString &names)
{
    // A result left from an earlier equation or pass would stop the loop right after this state,
    // so it is set back before the path is chosen.
    record.scope->result = SolveEnd::Solving;
    StepContext *context = record.context;
    Data *problem = context->problem;
    const int method = problem->SystemMethod();
    if (method == kSystemCramersRule && !VariablesWithinLimit(system, 2)) {
        // Marked done, the system stops the machine.
        system->done = true;
        // On a busy paper the refusal goes without a message.
        if (problem->IsPaperBusy())
            return {};
        return RuleOutcome::Stop(kCannotUseCramer);
    }
    // This test comes before the choice by method, so a system with neither of the first two names
    // goes the same way under substitution as under elimination. Only the refusal of Cramer's rule
    // goes ahead of it.
    if (!ContainsVariable(context, NameAt(names, 0), system) &&
        !ContainsVariable(context, NameAt(names, 1), system)) {
        // The states set here are one less than the wanted one, because the loop adds 1 after a
        // state that changed nothing: 19 leads to 20, where each equation is solved for its own
        // variable, and 8 below leads to 9, the first tidying.
        system->stage = 19;
        return {};
    }
    // The stage stays 0 and the loop makes it 1, the start of the substitution path. The same
    // happens at the end of this function when an equation is already explicit or the equations
    // are not coupled.
    if (method == kSystemSubstitution)
        return {};
    if (method == kSystemCramersRule ||
        (!HasExplicitEquation(record, names, system) && EquationsCoupled(context, system, names)))
        system->stage = 8;
    return {};
}

// Returns the outcome of the equation's solving: its message is the
// machine's.
RuleOutcome SolveFirstEquationStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    // The machine's flag, the pass's: the steps recorded below mark it too.
    bool &changed = context->changed;
    changed = false;
    Node_Object *first = system->firstChild;
    if (IsConstantIdentity(context, first))
        return {};

    // The order of the choices matters: a sole variable of the first equation wins, then a
    // variable it is explicit in, then one the last equation is explicit in. Only if these fail is
    // the first listed name found in the first equation taken.
    QString name = SingleVariableOf(first, names);
    bool onLeft = false;
    if (name.isEmpty())
        IsExplicitEquation(record, names, first, onLeft, name);
    // With x + 2y = 5 and y = x - 1 the last equation is explicit, so the two are swapped and y =
    // x - 1 becomes the one to substitute from. The states after this one read the value from the
    // first equation only.
    if (name.isEmpty() && IsExplicitEquation(record, names, system->lastChild, onLeft, name)) {
        RewriteStep step(*context, system, "ExplicitFirst", 0);
        SwapSides(system);
        changed = true;
        step.Record(system,
                    [](Explanation &text) { ExplanationSystemEquations::ExplicitFirst(text); });
        // The swap put another equation in front, so the pointer is read again; the old one would
        // now lead to the second equation.
        first = system->firstChild;
    }
    if (!name.isEmpty()) {
        scope.chosenVariable = IndexInCommaList(names, name);
    } else if (ContainsVariable(context, NameAt(names, 0), first)) {
        scope.chosenVariable = 0;
    } else if (ContainsVariable(context, NameAt(names, 1), first)) {
        scope.chosenVariable = 1;
    }
    // No listed name was found and none was chosen before, so there is nothing to solve for. The
    // state reports only what it has changed so far.
    if (scope.chosenVariable == -1)
        return RuleOutcome::Went(changed);

    // The equation's own solving marks the pass's flag afresh: the swap
    // above keeps its mark.
    const bool swapped = context->changed;
    const RuleOutcome solving =
        SolveEquationOrSystem(scope, first, ChosenName(scope, names), false);
    context->changed = swapped;
    const bool solved = solving.changed;
    // This runs after each solver step, also while the result is still Solving. It then only drops
    // the answer and the check state that solving a single equation may have left on the problem,
    // so they are not taken for those of the system.
    FinishTwoEquationSystem(record, scope.result, names, system);
    ClearCheckMode(context->problem);
    // The equation has no further step now, but state 5 solves it again after the second value is
    // put in. Its counters must start afresh for that.
    if (!solved && system->firstChild)
        ResetStageCounters(system->firstChild);
    if (solved)
        RaiseLevel(context, system, kSystemLevel);
    changed = changed || solved;
    return solving.Changed(changed);
}

// The first equation must be solved by now, as its right side is taken as the value. From x = 3 -
// y and 2x + y = 5 the second becomes an equation in y alone, with 3 - y standing for x.
void SubstituteFirstIntoSecondStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                   const QString &names)
{
    changed = false;
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    Node_Object *first = system->firstChild;
    if (IsConstantIdentity(context, first))
        return;
    const QString name = ChosenName(scope, names);
    Node_Object *second = SecondEquation(system);
    if (!name.isEmpty() && second && ContainsVariable(context, name, second)) {
        RewriteStep step(*context, system, "SubstituteToReduce", kSubstituteLevel);
        Node_Object *value = first->lastChild;
        ReplaceVariableBy(second, value, name);
        changed = true;
        // The loop advances the stage only after a state without a change. The substitution is
        // complete in one go, so it advances the stage itself; otherwise the next pass would enter
        // state 2 again and switch the variable once more.
        ++system->stage;
        step.Record(system, [name](Explanation &text) {
            ExplanationSystemEquations::SubstituteToReduce(text, 1, name, 2, 1);
        });
    }
    // The switch is made even when the second equation does not hold the name and nothing was
    // substituted. State 3 then still asks for the other variable.
    SwitchChosenVariable(scope);
}

// Returns the outcome of the equation's solving: its message is the
// machine's.
RuleOutcome SolveSecondEquationStep(SolverRecord &record, Node_Object *&system,
                                    const QString &names)
{
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    // The machine's flag, the pass's: the steps recorded below mark it too.
    bool &changed = context->changed;
    changed = false;
    Node_Object *second = SecondEquation(system);
    if (!second)
        return {};
    // Both sides have become constants, as in 0 = 4 or 3 = 3. There is no variable left to solve
    // for; the stage is set to 5 so that the loop's increment brings it to the finish state, where
    // the equation is judged.
    if (Node_Object::IsConstant(second->firstChild, context->numeric) &&
        Node_Object::IsConstant(second->lastChild, context->numeric)) {
        system->stage = kFinishState - 1;
        return {};
    }
    // A second equation such as y = 2 is already solved. Leaving without a change moves the
    // machine to state 4, which puts the 2 into the first equation.
    if (IsLiteralEqualsConstant(second, context->numeric))
        return {};
    QString name = ChosenName(scope, names);
    // With no chosen name the first literal collected from the equation serves. The list may be
    // empty, in which case value(0) gives an empty name instead of failing.
    if (name.isEmpty()) {
        QStringList found;
        Node_Object::CollectLiteralNames(second, found);
        name = found.value(0);
    }
    // The variable is gone and both sides are finished, so the equation itself decides the result.
    // A code other than Solving then ends the loop in SolveTwoEquationSystem.
    if (!ContainsVariable(context, name, second) && second->firstChild->done &&
        second->lastChild->done) {
        scope.result = ConstantSidesCode(context->problem, second);
        return {};
    }
    const RuleOutcome solving = SolveEquationOrSystem(scope, second, name, false);
    FinishTwoEquationSystem(record, scope.result, names, system);
    if (!changed) {
        ClearCheckMode(context->problem);
        if (SecondEquation(system))
            ResetStageCounters(SecondEquation(system));
    } else {
        RaiseLevel(context, system, kSystemLevel);
    }
    return solving.Changed(changed);
}

// The variable is read from the left side of the second equation, not from the chosen index, so
// the two cannot disagree about what is replaced. Returning early, for a left side that is no
// plain literal, leaves the chosen variable as it was.
void SubstituteSecondIntoFirstStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                   const QString &)
{
    changed = false;
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    Node_Object *second = SecondEquation(system);
    if (!second || !IsLiteral(second->firstChild))
        return;
    const auto *literal = static_cast<const Literal_Object *>(second->firstChild);
    if (literal->special)
        return;
    const QString name = literal->text;
    Node_Object *first = system->firstChild;
    if (ContainsVariable(context, name, first)) {
        RewriteStep step(*context, system, "SubstituteSecondIntoFirst", kSystemLevel);
        Node_Object *value = second->lastChild;
        ReplaceVariableBy(first, value, name);
        changed = true;
        ++system->stage;
        step.Record(system, [name](Explanation &text) {
            ExplanationSystemEquations::SubstituteSecondIntoFirst(text, name);
        });
    }
    second = SecondEquation(system);
    // The second equation can be worked on from its beginning again if the machine comes back to
    // it; a kept counter or done flag would make the solver pass over it.
    second->stage = 0;
    ClearInnerDoneFlags(second);
    if (scope.chosenVariable == 0 || scope.chosenVariable == 1)
        SwitchChosenVariable(scope);
}

// The machine's states; doneRequest ends the machine for this system.
// Returns the message a state refuses with.
RuleOutcome RunState(SolverRecord &record, Node_Object *&system, const QString &names,
                     bool &doneRequest)
{
    SolveScope &scope = *record.scope;
    // The pass's change: the steps recorded below mark it too.
    bool &changed = record.context->changed;
    switch (system->stage) {
    case 0: // the path chosen by the method
        return PrepareTwoEquationSystem(record, system, names);
    case 1: // the first equation solved for the chosen variable
        return SolveFirstEquationStep(record, system, names);
    case 2: // its right side put into the second equation
        SubstituteFirstIntoSecondStep(record, system, changed, names);
        break;
    case 3: // the second equation solved for the other variable
        return SolveSecondEquationStep(record, system, names);
    case 4: // its value put into the first equation
        SubstituteSecondIntoFirstStep(record, system, changed, names);
        break;
    case 5: // the first equation solved again
        return SolveFirstEquationStep(record, system, names);
    case 6: // inconsistent or dependent end
        FinishSystem(system, scope, record.context, changed);
        break;
    case 7: // end of the substitution path
        doneRequest = true;
        break;
    case 8: // nothing
        break;
    case 9: { // each equation tidied
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        // The loop reads the pass's flag and not the returned outcome, so the change has to be
        // copied into it. A state that kept it only in its outcome would have its stage advanced
        // as if nothing had happened.
        changed = tidied.changed;
        return tidied;
    }
    case 10: // variable terms left, constants right
        GroupTermsStep(record, system, changed, names);
        break;
    case 11: { // tidied again
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        changed = tidied.changed;
        return tidied;
    }
    case 12: // the same variable order on both left sides
        MatchTermOrderStep(record, system, changed, names);
        break;
    case 13: { // multiplied so that one variable cancels
        const RuleOutcome eliminated = EliminationStep(record, system, names);
        changed = eliminated.changed;
        return eliminated;
    }
    case 14: { // tidied again
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        changed = tidied.changed;
        return tidied;
    }
    case 15: // the second equation becomes the sum of both
        AddEquationsStep(record, system, changed, names);
        break;
    case 16: // the added equation worked on; the substitution states follow
        SolveAddedEquationStep(record, system, changed, names);
        break;
    case 17: // left sides completed to A*x + B*y
        CompleteLeftSidesStep(record, system, changed, names);
        break;
    case 18: { // Cramer's rule
        const RuleOutcome solved = CramerTwoStep(record, system, names);
        changed = solved.changed;
        return solved;
    }
    case 19: // nothing
        break;
    case 20: // each equation solved for its own variable
        return SolveEachEquationStep(record, system, names);
    case 21: // end of the Cramer and no-variable paths
        doneRequest = true;
        break;
    default: // past the machine: nothing
        break;
    }
    return RuleOutcome::Went(changed);
}

// A membership statement line of the system's line.
Node_Object *Statement(const QString &name, const char *set, Tree_Object *line)
{
    return NewSetStatement(name, QLatin1String(set), line);
}

} // namespace

// Runs states until one of them changes the system, so a pass shows one rewriting. A change leaves
// the stage where the state put it and the system not done, and the next pass resumes there.
// States without a change are run through in the same pass.
RuleOutcome SolveTwoEquationSystem(Node_Object *&system, SolverRecord &record, const QString &names)
{
    SolveScope &scope = *record.scope;
    // The pass's change: the states recorded below mark it too.
    bool &changed = record.context->changed;
    changed = false;
    system->restart = false;
    bool done = false;
    bool keep = false;
    // The message a state stops with; such a state ends the machine.
    RuleOutcome outcome;
    for (int count = 0; count < kMaxStatesPerPass; ++count) {
        if (changed) {
            done = false;
            break;
        }
        bool doneRequest = false;
        const RuleOutcome state = RunState(record, system, names, doneRequest);
        if (state.Stopped())
            outcome = state;
        if (!changed)
            ++system->stage;
        // The explicit ends 7 and 21 are kept out of this test, so keep stays false for them. A
        // system settled elsewhere sets keep, which turns a result still at Solving into
        // SystemStopped below.
        if (IsSettled(system) && !doneRequest && system->stage != kFinishState) {
            done = true;
            keep = true;
            break;
        }
        if (doneRequest || (scope.result != SolveEnd::Solving && system->stage != kFinishState)) {
            done = true;
            break;
        }
    }
    // A step may ask for a restart while it runs. The flag is cleared on entry, so only a request
    // from this pass sends the next one back to the choice of path.
    if (system->restart)
        system->stage = 0;
    system->done = done;
    if (keep && scope.result == SolveEnd::Solving)
        scope.result = SolveEnd::SystemStopped;
    return outcome.Changed(changed);
}

// Handles two and three equations alike. A false constant equation makes the system inconsistent;
// otherwise true ones are removed and variables left free are stated as real. If neither applies,
// the system, the flag and the result stay as they were.
void FinishSystem(Node_Object *&system, SolveScope &scope, StepContext *context, bool &changed)
{
    const QString names = context->SolveFor();
    const QStringList listed = names.split(QLatin1Char(','));
    Tree_Object *line = system->owner;
    const bool numbersOnly = context->numeric;
    const bool three = system->childCount > 2;

    Node_Object *falseEquation = nullptr;
    for (Node_Object *candidate :
         {system->firstChild, system->lastChild, three ? SecondEquation(system) : nullptr}) {
        if (!falseEquation && candidate && IsFalseConstantRelation(candidate, numbersOnly))
            falseEquation = candidate;
    }
    if (falseEquation) {
        RewriteStep step(*context, system, "InvalidEquation", kSystemLevel);
        // The loop below removes the false equation together with the others, while the
        // explanation still has to show it. The detached copy serves for that and is freed after
        // the record.
        Node_Object *copy = DetachedCopy(falseEquation);
        while (system->firstChild)
            RemoveSubtree(system->firstChild);
        for (const QString &name : listed)
            AppendChild(system, Statement(name, "null", line));
        changed = true;
        step.Record(system, [&names, copy](Explanation &text) {
            ExplanationSystemEquations::InvalidEquation(text, names, copy);
        });
        Node_Object::DeleteSubtree(copy);
        scope.result = SolveEnd::NoSolution;
        return;
    }

    RewriteStep step(*context, system, "Dependent", kSystemLevel);
    bool rewritten = false;
    std::vector<Node_Object *> candidates;
    if (three)
        candidates.push_back(SecondEquation(system));
    candidates.push_back(system->firstChild);
    candidates.push_back(system->lastChild);
    for (Node_Object *candidate : candidates) {
        // Each test sees the system as the removals before it left it.
        bool present = false;
        // With one equation left, first and last are the same node, and once removed it must not
        // be read again. The address is therefore looked up among the present children before the
        // candidate is tested.
        for (Node_Object *equation = system->firstChild; equation; equation = equation->next)
            present = present || equation == candidate;
        if (present && IsTrueConstantEquation(candidate, numbersOnly)) {
            RemoveSubtree(candidate);
            rewritten = true;
        }
    }
    if (!system->firstChild) {
        for (const QString &name : listed)
            AppendChild(system, Statement(name, "real", line));
        rewritten = true;
    } else {
        // Statements are added until there are as many lines as names. For x,y with x + y = 3 left
        // after removing 0 = 0, x shares its equation with y and is not settled, so x is stated as
        // real; the count is then 2 and y gets no statement. With x = 3 left, y is the one stated.
        for (const QString &name : listed) {
            if (system->childCount >= listed.size())
                break;
            bool settled = false;
            for (Node_Object *equation = system->firstChild; equation && !settled;
                 equation = equation->next) {
                if (!ContainsVariable(context, name, equation->firstChild))
                    continue;
                bool other = false;
                for (const QString &another : listed)
                    other = other || (another != name &&
                                      ContainsVariable(context, another, equation->firstChild));
                settled = !other;
            }
            if (!settled) {
                AppendChild(system, Statement(name, "real", line));
                rewritten = true;
            }
        }
    }
    if (!rewritten)
        return;
    changed = true;
    step.Record(system, [](Explanation &text) { ExplanationSystemEquations::Dependent(text); });
    scope.result = SolveEnd::EveryValueSolves;
}

void FinishTwoEquationSystem(SolverRecord &record, SolveEnd code, const QString &names,
                             Node_Object *&system)
{
    StepContext *context = record.context;
    Data *problem = context->problem;
    problem->SetResultTree(nullptr, true);
    problem->LeaveCheck();
    Tree_Object *line = system->owner;
    if (code == SolveEnd::EveryValueSolves) {
        // The chosen variable is the free one: after x = 2 - y the second equation was to give y,
        // and y stays free. With no choice made, the name missing from the first equation is
        // taken: if y = 3 stands there, x is free.
        QString free = NameAt(names, record.scope->chosenVariable);
        if (record.scope->chosenVariable == -1)
            free = ContainsVariable(context, NameAt(names, 1), system->firstChild)
                       ? NameAt(names, 0)
                       : NameAt(names, 1);
        RewriteStep step(*context, system, "Dependent", kSystemLevel);
        ReplaceSubtree(SecondEquation(system), Statement(free, "real", line));
        // The explanations gathered on the line while the single equation was being solved give
        // way to the one recorded next, which speaks of the system.
        if (line)
            line->explanations.clear();
        step.Record(system, [](Explanation &text) { ExplanationSystemEquations::Dependent(text); });
        SetAnswer(problem, system);
    } else if (record.scope->result == SolveEnd::NoSolution) {
        auto *answer = new Forest_Object(line, false);
        AppendChild(answer, Statement(NameAt(names, 0), "null", line));
        AppendChild(answer, Statement(NameAt(names, 1), "null", line));
        if (NameAt(names, -1) != NameAt(names, 1))
            AppendChild(answer, Statement(NameAt(names, -1), "null", line));
        RewriteStep step(*context, system, "Inconsistent", kSystemLevel);
        if (line)
            line->explanations.clear();
        // The whole system is exchanged for the new answer node, so the caller's pointer is set to
        // it; the old one must not be used after this. SetAnswer below copies the new tree.
        system = step.Replace(system, answer, [](Explanation &text) {
            ExplanationSystemEquations::Inconsistent(text);
        });
        SetAnswer(problem, system);
    }
}

// Chooses the machine by the number of equations; with a number other than two or three nothing is
// done and no change is reported. The three-equation flag is handed back through record on each
// way out.
RuleOutcome SolveSystem(SolveScope &scope, bool &threeEquations, const QString &names,
                        Node_Object *&root)
{
    // The pass's change: the system steps recorded below mark it too.
    bool &changed = scope.context->changed;
    changed = false;
    SolverRecord record{&scope, scope.context, threeEquations};
    StepContext *context = scope.context;
    RuleOutcome outcome;
    if (root->childCount == 2) {
        outcome = SolveTwoEquationSystem(root, record, names);
    } else if (root->childCount == 3) {
        record.threeEquations = true;
        // Equations with plain values on both sides are looked at before the machine runs.
        // Cramer's rule is refused for them even if they are true; with other methods a false one
        // such as 0 = 2 ends the system at once, and a true one is left in place.
        for (Node_Object *equation = root->firstChild; equation; equation = equation->next) {
            if (!IsValue(equation->firstChild) || !IsValue(equation->lastChild))
                continue;
            if (context->problem->SystemMethod() == kSystemCramersRule) {
                threeEquations = record.threeEquations;
                return RuleOutcome::Stop(kCannotUseCramer);
            }
            if (IsFalseConstantRelation(equation, context->numeric)) {
                FinishSystem(root, scope, context, changed);
                threeEquations = record.threeEquations;
                return RuleOutcome::Went(changed);
            }
        }
        // Products in the coefficients are simplified only before the machine has left its first
        // state. If that changes something, the machine waits for the next pass, so the two
        // rewritings are not merged.
        if (root->stage == 0)
            SimplifyCoefficientProducts(record, root, changed, names);
        if (!changed)
            outcome = SolveThreeEquationSystem(root, record, names);
        // The machine found nothing more to do, so the system is tested for an inconsistent or
        // dependent end. A method that cannot go on is excepted, because its system is unfinished
        // rather than solved.
        if (!changed && scope.result != SolveEnd::MethodCannotGoOn)
            FinishSystem(root, scope, context, changed);
    }
    threeEquations = record.threeEquations;
    return outcome.Changed(changed);
}
