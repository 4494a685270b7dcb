// The three-equation machine: ordering, substitution and elimination steps on a system of three
// linear equations.
#include "solve/ThreeEquationSystem.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepFieldKeeper.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/CramersRule.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/SolverRecord.h"
#include "solve/SystemSteps.h"
#include "solve/SystemTests.h"
#include "solve/ThreeEquationOrdering.h"

namespace {

constexpr int kSubstituteLevel = 3;
constexpr int kOrderLevel = 2;
constexpr int kFirstSubstitutionState = 2;
constexpr int kLastSubstitutionState = 11;
constexpr int kLastState = 74;
// More than every state of the machine taken once.
constexpr int kMaxStatesPerPass = 128;
// Trials of the second equation's variable end long before this.
constexpr int kMaxTrialSteps = 50;

Node_Object *Second(Node_Object *system)
{
    return system->firstChild->next;
}

Node_Object *Third(Node_Object *system)
{
    return system->lastChild;
}

// The first listed name in the node, in tree order; empty when none.
QString FirstListedName(const Node_Object *node, const QString &names)
{
    if (!node)
        return QString();
    if (IsLiteral(node)) {
        const QString &text = static_cast<const Literal_Object *>(node)->text;
        return NameInCommaList(names, text) ? text : QString();
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        const QString found = FirstListedName(child, names);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString TakingPart(const QString &names)
{
    return QStringList{NameAt(names, 0), NameAt(names, 1), NameAt(names, 2)}.join(QLatin1Char(','));
}

QString ChosenName(const SolveScope &scope, const QString &names)
{
    return scope.chosenVariable < 0 ? QString() : NameAt(names, scope.chosenVariable);
}

// The value that replaces an explicit equation's variable: the side
// opposite the variable.
Node_Object *ValueSide(const SolverRecord &record, const QString &names, Node_Object *equation)
{
    bool onLeft = true;
    QString name;
    IsExplicitEquation(record, names, equation, onLeft, name);
    return onLeft ? equation->lastChild : equation->firstChild;
}

// Returns the refusal of Cramer's rule for more than three names.
// It changes nothing.
RuleOutcome PrepareThreeEquationSystem(SolverRecord &record, Node_Object *&system,
                                       const QString &names)
{
    StepContext *context = record.context;
    Data *problem = context->problem;
    const int method = problem->SystemMethod();
    if (method == kSystemCramersRule && !VariablesWithinLimit(system, 3)) {
        // The untouched system is no answer of any kind: the machine stops.
        record.scope->result = SolveEnd::MethodCannotGoOn;
        system->stage = 50;
        // On a busy paper the refusal goes without a message.
        if (problem->IsPaperBusy())
            return {};
        return RuleOutcome::Stop(kCramerZeroDeterminant);
    }
    if (!ContainsVariable(context, TakingPart(names), system)) {
        system->stage = 19;
        return {};
    }
    if (method == kSystemElimination || method == kSystemCramersRule)
        system->stage = 21;
    return {};
}

RuleOutcome SolveEquationFor(SolverRecord &record, Node_Object *equation, const QString &name,
                             bool hideMessages)
{
    SolveScope &scope = *record.scope;
    Data *problem = record.context->problem;
    const bool busy = problem->IsPaperBusy();
    if (hideMessages)
        problem->SetPaperBusy(true);
    const RuleOutcome solving = SolveEquationOrSystem(scope, equation, name, false);
    if (hideMessages)
        problem->SetPaperBusy(busy);
    ClearCheckMode(problem);
    if (!solving.changed && equation)
        ResetStageCounters(equation);
    return solving;
}

RuleOutcome SolveFirstOfThreeStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    SolveScope &scope = *record.scope;
    Node_Object *first = system->firstChild;
    if (scope.chosenVariable == -1) {
        bool onLeft = false;
        QString name;
        int index = -1;
        if (!IsExplicitEquation(record, names, first, onLeft, name)) {
            if (SingleVariableIndex(record, first, names, index)) {
                name = NameAt(names, index);
            } else {
                for (int k = 0; k < 3 && name.isEmpty(); ++k) {
                    const QString candidate = NameAt(names, k);
                    if (ContainsVariable(record.context, candidate, first) &&
                        ContainsVariable(record.context, candidate, Second(system)))
                        name = candidate;
                }
            }
        }
        if (!name.isEmpty())
            scope.chosenVariable = IndexInCommaList(names, name);
    }
    if (scope.chosenVariable == -1)
        return {};
    return SolveEquationFor(record, first, ChosenName(scope, names), false);
}

RuleOutcome SolveSecondOfThreeStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    Node_Object *second = Second(system);
    const QString name = ChosenName(*record.scope, names);
    const bool holds = !name.isEmpty() && ContainsVariable(record.context, name, second);
    RuleOutcome solving;
    if (holds || !second->firstChild->done || !second->lastChild->done)
        solving = SolveEquationFor(record, second, name, true);
    if (!solving.changed)
        ClearCheckMode(record.context->problem);
    return solving;
}

RuleOutcome SolveThirdOfThreeStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    Node_Object *third = Third(system);
    const QString name = ChosenName(*record.scope, names);
    const bool holds = !name.isEmpty() && ContainsVariable(record.context, name, third);
    if (holds || !third->firstChild->done || !third->lastChild->done)
        return SolveEquationFor(record, third, name, false);
    return {};
}

// What a trial of the second equation's variable came to.
struct SecondEquationTrial
{
    bool staysEquation = false; // solving for the name leaves the second equation an equation
    RuleOutcome stopped;        // the last message a step of the trial stopped with
};

// Tries name k as the variable of the second equation on a copy: it is
// kept when solving for it leaves the second equation an equation. The
// message a step of the trial stops with is returned as the message of the
// step it tries would be.
SecondEquationTrial SecondEquationSolvesFor(SolverRecord &record, Node_Object *system,
                                            const QString &names)
{
    StepContext *context = record.context;
    Data *problem = context->problem;
    // The trial's steps on the copy clear check mode, and they are no
    // change of the pass.
    StepFieldsKeeper kept(problem->CheckModeField(), StepField<bool>(context->changed));
    Node_Object *copy = DetachedCopy(system);
    const bool explain = context->SuspendExplain();
    SecondEquationTrial trial;
    bool progress = true;
    for (int step = 0; step < kMaxTrialSteps && progress && Second(copy)->type == NodeType::Equal;
         ++step) {
        const RuleOutcome tried = SolveSecondOfThreeStep(record, copy, names);
        progress = tried.changed;
        if (tried.Stopped())
            trial.stopped = tried;
    }
    context->ResumeExplain(explain);
    trial.staysEquation = Second(copy)->type == NodeType::Equal;
    Node_Object::DeleteSubtree(copy);
    return trial;
}

// Returns the last message a trial of the second equation's variable
// stopped with.
RuleOutcome ReduceSecondOfThreeStep(SolverRecord &record, Node_Object *&system,
                                    const QString &names)
{
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    // Whether the first equation's value was put into the second.
    bool changed = false;
    Node_Object *first = system->firstChild;
    const QString name = ChosenName(scope, names);
    if (!Node_Object::IsBareLiteral(first->firstChild)) {
        const QString found = FirstListedName(Second(system), TakingPart(names));
        if (!found.isEmpty())
            scope.chosenVariable = IndexInCommaList(names, found);
        return RuleOutcome::Went(changed);
    }
    if (!name.isEmpty() && ContainsVariable(context, name, Second(system))) {
        RewriteStep step(*context, system, "SubstituteToReduce", kSubstituteLevel);
        Node_Object *second = Second(system);
        Node_Object *value = first->lastChild;
        ReplaceVariableBy(second, value, name);
        changed = true;
        ++system->stage;
        step.Record(system, [name](Explanation &text) {
            ExplanationSystemEquations::SubstituteToReduce(text, 2, name, 2, 1);
        });
    }
    int index = -1;
    if (SingleVariableIndex(record, Second(system), names, index)) {
        scope.chosenVariable = index;
        return RuleOutcome::Went(changed);
    }
    NormalizeTree(context, system);
    const int saved = scope.chosenVariable;
    // The message of the trials: a later trial's takes the place of an
    // earlier one's.
    RuleOutcome tried;
    for (int k = 0; k < 3; ++k) {
        const QString candidate = NameAt(names, k);
        if (candidate.isEmpty() || !ContainsVariable(context, candidate, Second(system)) ||
            !ContainsVariable(context, candidate, Third(system)))
            continue;
        scope.chosenVariable = k;
        if (k == 2)
            return tried.Changed(changed);
        const SecondEquationTrial trial = SecondEquationSolvesFor(record, system, names);
        if (trial.stopped.Stopped())
            tried = trial.stopped;
        if (trial.staysEquation)
            return tried.Changed(changed);
    }
    if (scope.chosenVariable != saved &&
        !ContainsVariable(context, ChosenName(scope, names), Second(system)))
        scope.chosenVariable = saved;
    // With an identity third no name is shared; the second equation is then
    // solved for a name it holds, never for one it lacks.
    if (!ContainsVariable(context, ChosenName(scope, names), Second(system))) {
        const QString own = FirstListedName(Second(system), TakingPart(names));
        if (!own.isEmpty())
            scope.chosenVariable = IndexInCommaList(names, own);
    }
    return tried.Changed(changed);
}

void ReduceThirdOfThreeStep(SolverRecord &record, Node_Object *&system, bool &changed,
                            const QString &names)
{
    SolveScope &scope = *record.scope;
    StepContext *context = record.context;
    Node_Object *first = system->firstChild;
    Node_Object *second = Second(system);
    bool onLeft = false;
    QString p;
    QString q;
    IsExplicitEquation(record, names, first, onLeft, p);
    IsExplicitEquation(record, names, second, onLeft, q);
    RewriteStep step(*context, system, "SubstituteToReduce", kSubstituteLevel);
    QString substituted;
    int source = 0;
    int count = 1;
    if (!p.isEmpty() && ContainsVariable(context, p, Third(system))) {
        Node_Object *third = Third(system);
        Node_Object *value = ValueSide(record, names, first);
        ReplaceVariableBy(third, value, p);
        changed = true;
        substituted = p;
        source = 1;
        if (q.isEmpty() || !ContainsVariable(context, q, Third(system)))
            ++system->stage;
        else
            count = 2;
    } else if (!q.isEmpty() && ContainsVariable(context, q, Third(system))) {
        Node_Object *third = Third(system);
        Node_Object *value = ValueSide(record, names, second);
        ReplaceVariableBy(third, value, q);
        changed = true;
        substituted = q;
        source = 2;
        ++system->stage;
    }
    if (changed) {
        const bool elimination = context->problem->SystemMethod() == kSystemElimination;
        step.Record(system, [=](Explanation &text) {
            if (elimination)
                ExplanationSystemEquations::SubstituteEquation(text, substituted, 3, 2);
            else
                ExplanationSystemEquations::SubstituteToReduce(text, count, substituted, 3, source);
        });
    }
    ClearInnerDoneFlags(Third(system));
    const QString found = FirstListedName(Third(system), TakingPart(names));
    if (!found.isEmpty())
        scope.chosenVariable = IndexInCommaList(names, found);
}

// The next variable after a back substitution into equation.
void ChooseNextVariable(SolverRecord &record, Node_Object *equation, bool substituted,
                        const QString &names)
{
    int index = -1;
    // An equation solved for its left side in terms of a free variable (a
    // dependent system) keeps that variable; the one just substituted no
    // longer occurs in it.
    bool onLeft = false;
    QString explicitName;
    const bool solved = IsExplicitEquation(record, names, equation, onLeft, explicitName) &&
                        onLeft && NameInCommaList(TakingPart(names), explicitName);
    if (substituted && !solved && !SingleVariableIndex(record, equation, names, index))
        return;
    QString name;
    if ((!substituted || solved) && Node_Object::IsBareLiteral(equation->firstChild))
        name = Node_Object::FindLiteral(equation->firstChild)->text;
    else
        name = FirstListedName(equation, TakingPart(names));
    if (!name.isEmpty() && NameInCommaList(names, name))
        record.scope->chosenVariable = IndexInCommaList(names, name);
}

void BackSubstituteIntoSecondStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                  const QString &names)
{
    StepContext *context = record.context;
    const QString name = ChosenName(*record.scope, names);
    Node_Object *third = Third(system);
    if (!name.isEmpty() && ContainsVariable(context, name, Second(system)) &&
        Node_Object::IsBareLiteral(third->firstChild)) {
        RewriteStep step(*context, system, "SubstituteToReduce", kSubstituteLevel);
        Node_Object *second = Second(system);
        Node_Object *value = third->lastChild;
        ReplaceVariableBy(second, value, name);
        changed = true;
        ++system->stage;
        step.Record(system, [name](Explanation &text) {
            ExplanationSystemEquations::SubstituteToReduce(text, 1, name, 2, 3);
        });
    }
    Node_Object *second = Second(system);
    second->stage = 0;
    ClearInnerDoneFlags(second);
    ChooseNextVariable(record, second, changed, names);
}

void BackSubstituteIntoFirstStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                 const QString &names)
{
    changed = false;
    StepContext *context = record.context;
    const QString listed = TakingPart(names);
    Node_Object *second = Second(system);
    Node_Object *third = Third(system);
    const QString q = FirstListedName(second->firstChild, listed);
    const QString r = FirstListedName(third->firstChild, listed);
    const auto ready = [&](const QString &name, Node_Object *equation) {
        return !name.isEmpty() && ContainsVariable(context, name, system->firstChild) &&
               IsLiteral(equation->firstChild) &&
               static_cast<const Literal_Object *>(equation->firstChild)->text == name;
    };
    const bool qReady = ready(q, second);
    const bool rReady = ready(r, third);
    RewriteStep step(*context, system, "SubstituteToReduce", kSubstituteLevel);
    QString name;
    int source = 0;
    if (qReady && Node_Object::IsBareLiteral(second->firstChild)) {
        Node_Object *first = system->firstChild;
        Node_Object *value = second->lastChild;
        ReplaceVariableBy(first, value, q);
        name = q;
        source = 2;
        if (!rReady)
            ++system->stage;
    } else if (rReady && Node_Object::IsBareLiteral(third->firstChild)) {
        Node_Object *first = system->firstChild;
        Node_Object *value = third->lastChild;
        ReplaceVariableBy(first, value, r);
        name = r;
        source = 3;
        ++system->stage;
    }
    changed = source != 0;
    if (changed) {
        const bool elimination = context->problem->SystemMethod() == kSystemElimination;
        const int count = qReady && rReady ? 2 : 1;
        step.Record(system, [=](Explanation &text) {
            if (elimination)
                ExplanationSystemEquations::SubstituteEquation(text, name, 1, source);
            else
                ExplanationSystemEquations::SubstituteToReduce(text, count, name, 1, source);
        });
    }
    Node_Object *first = system->firstChild;
    first->stage = 0;
    ClearInnerDoneFlags(first);
    ChooseNextVariable(record, first, changed, names);
}

void ScalePair(SolverRecord &record, Node_Object *&system, bool &changed, const QString &names,
               bool secondAndThird)
{
    Node_Object *a = secondAndThird ? Second(system) : Third(system);
    Node_Object *b = secondAndThird ? Third(system) : system->firstChild;
    ScaleEquationPairStep(record, system, a, b, changed, names);
}

void AddPair(SolverRecord &record, Node_Object *&system, bool &changed, const QString &names,
             bool secondAndThird)
{
    Node_Object *a = secondAndThird ? Second(system) : Third(system);
    Node_Object *b = secondAndThird ? Third(system) : system->firstChild;
    AddEquationPairStep(record, system, a, b, changed, names);
}

// The machine's states; a done state ends the machine for this system.
// Returns the message a state refuses with.
RuleOutcome RunState(SolverRecord &record, Node_Object *&system, QString &names, bool &doneState)
{
    // The pass's change: the steps recorded below mark it too.
    bool &changed = record.context->changed;
    switch (system->stage) {
    case 0: // the path chosen by the method
        return PrepareThreeEquationSystem(record, system, names);
    case 1: { // tidied; then the equations with the fewest variables first
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        bool sorted = false;
        if (!tidied.changed)
            FewestVariablesFirstStep(record, system, sorted, names);
        changed = tidied.changed || sorted;
        return tidied.Changed(changed);
    }
    case 2:  // a variable chosen and the first equation solved for it
    case 10: // the first equation solved again
    case 43: {
        const RuleOutcome solved = SolveFirstOfThreeStep(record, system, names);
        changed = solved.changed;
        return solved;
    }
    case 3: { // the first equation put into the second
        const RuleOutcome reduced = ReduceSecondOfThreeStep(record, system, names);
        changed = reduced.changed;
        return reduced;
    }
    case 4: // the second equation solved
    case 8:
    case 39: {
        const RuleOutcome solved = SolveSecondOfThreeStep(record, system, names);
        changed = solved.changed;
        return solved;
    }
    case 5: // the first and second equations put into the third
    case 40:
        ReduceThirdOfThreeStep(record, system, changed, names);
        break;
    case 6: // the third equation solved
    case 41: {
        const RuleOutcome solved = SolveThirdOfThreeStep(record, system, names);
        changed = solved.changed;
        return solved;
    }
    case 7: // the third equation put into the second
        BackSubstituteIntoSecondStep(record, system, changed, names);
        break;
    case 9: // the second and third equations put into the first
    case 42:
        BackSubstituteIntoFirstStep(record, system, changed, names);
        break;
    case 11: // end of the substitution path
    case 21: // end of the Cramer and no-variable paths
    case 44: // end of the elimination path
    case 51: // Cramer's rule with a zero determinant
    case 65: // end of the shortened paths
    case 74:
        doneState = true;
        break;
    case 20: // each equation solved for its own variable
        return SolveEachEquationStep(record, system, names);
    case 22: // variable terms left, constants right
        GroupTermsStep(record, system, changed, names);
        break;
    case 23: // tidied
    case 27:
    case 31:
    case 36:
    case 61:
    case 71: {
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        changed = tidied.changed;
        return tidied;
    }
    case 24: // variable and term order; Cramer's rule goes on at 50
        VariableOrderStep(record, system, changed, names);
        break;
    case 25: // the order chosen from the variable counts
    case 64:
        ReorderByVariableCountsStep(record, system, changed, names);
        break;
    case 26: // second and third scaled and added
    case 35:
    case 60:
        ScalePair(record, system, changed, names, true);
        break;
    case 28:
    case 37:
    case 62:
        AddPair(record, system, changed, names, true);
        break;
    case 29: // the added equation worked on; an identity goes on at 70
        SolveAddedEquationStep(record, system, changed, names);
        if (IsTrueConstantEquation(Second(system), record.context->numeric))
            system->stage = changed ? 70 : 69;
        break;
    case 30: // third and first scaled and added
    case 70:
        ScalePair(record, system, changed, names, false);
        break;
    case 32:
    case 72:
        AddPair(record, system, changed, names, false);
        break;
    case 33: // the third equation worked on; may go on at 39
    case 73:
        SolveThirdForFirstVariableStep(record, system, changed, names);
        break;
    case 34: // a third equation of one variable goes second
        SwapSecondAndThirdStep(record, system, changed, names);
        break;
    case 38: // the added equation worked on, the variable chosen
    case 63:
        SolveAddedEquationStep(record, system, changed, names);
        break;
    case 50: { // Cramer's rule
        const RuleOutcome solved = CramerThreeStep(record, system, names);
        changed = solved.changed;
        return solved;
    }
    default: // nothing
        break;
    }
    return RuleOutcome::Went(changed);
}

bool HoldsIdentity(const StepContext *context, Node_Object *system)
{
    for (Node_Object *equation = system->firstChild; equation; equation = equation->next) {
        if (IsTrueConstantEquation(equation, context->numeric))
            return true;
    }
    return false;
}

// An identity such as 0 = 0 leaves two equations for three variables: the
// system is dependent. Whatever the method, the two others are then solved by
// substitution for two variables in terms of the third, with the identity
// last, where the substitution states pass it by; the finishing step then
// writes the free variable's line in its place.
void IdentityLastStep(SolverRecord &record, Node_Object *&system, bool &changed,
                      const QString &names)
{
    StepContext *context = record.context;
    const int stage = system->stage;
    if (context->problem->SystemMethod() == kSystemCramersRule ||
        (stage >= kFirstSubstitutionState && stage <= kLastSubstitutionState) ||
        !HoldsIdentity(context, system) || !ContainsVariable(context, TakingPart(names), system))
        return;
    // The machine resumes at the first substitution state, choosing afresh.
    system->stage = kFirstSubstitutionState;
    record.scope->chosenVariable = -1;
    Node_Object *identity = nullptr;
    for (Node_Object *equation = system->firstChild; equation && !identity;
         equation = equation->next) {
        if (equation != system->lastChild && IsTrueConstantEquation(equation, context->numeric) &&
            !IsTrueConstantEquation(system->lastChild, context->numeric))
            identity = equation;
    }
    if (!identity)
        return;
    RewriteStep step(*context, system, "EquationsReordered", kOrderLevel);
    Node_Object::InsertChildAfter(Unlinked(identity), system, system->lastChild);
    changed = true;
    step.Record(system,
                [](Explanation &text) { ExplanationSystemEquations::EquationsReordered(text); });
}

} // namespace

RuleOutcome SolveThreeEquationSystem(Node_Object *&system, SolverRecord &record,
                                     const QString &names)
{
    // The pass's change: the states recorded below mark it too.
    bool &changed = record.context->changed;
    changed = false;
    system->restart = false;
    bool done = false;
    QString ordered = names;
    IdentityLastStep(record, system, changed, ordered);
    // The message a state stops with; such a state ends the machine.
    RuleOutcome outcome;
    for (int count = 0; count < kMaxStatesPerPass && !changed && system->stage <= kLastState;
         ++count) {
        bool doneState = false;
        const RuleOutcome state = RunState(record, system, ordered, doneState);
        if (state.Stopped())
            outcome = state;
        if (!changed)
            ++system->stage;
        if (doneState) {
            done = true;
            break;
        }
    }
    if (system->restart)
        system->stage = 0;
    system->done = done;
    return outcome.Changed(changed);
}
