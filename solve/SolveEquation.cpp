// The equation stage machine: one relation moved one step closer to its solution.
#include "solve/SolveEquation.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/ShapeTests.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <bitset>

namespace {

// Numbers and the imaginary unit only, in sums, products, brackets and
// fractions.
bool HoldsOnlyNumbersAndI(const Node_Object *node)
{
    if (IsType(node, NodeType::Value))
        return true;
    if (IsType(node, NodeType::Literal))
        return IsImaginaryUnit(node);
    if (!IsType(node, NodeType::Plus) && !IsType(node, NodeType::Multiply) &&
        !IsType(node, NodeType::Parenthesis) && !IsType(node, NodeType::Dive))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!HoldsOnlyNumbersAndI(child))
            return false;
    return node->firstChild != nullptr;
}

// A complex number a + bi: a root line x1 = -1 + 2i is as finished as
// x1 = 3, and the stages for lines without the variable must not take it
// apart.
bool IsComplexValue(const Node_Object *node)
{
    return IsImaginaryOrComplex(node) && HoldsOnlyNumbersAndI(node);
}

constexpr int kLastStage = 50;
constexpr int kCompletingTheSquare = 1;

// Square form first divided by its constant before the square is completed
// (the completing-the-square method only); a whole power of a sum has its
// root taken; a bracket that both sides share goes left; then the sides
// simplified. Returns the refusal of the root.
RuleOutcome QuadraticEntry(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    // The machine's flag, the pass's.
    bool &changed = context->changed;
    if (IsSquareForm(relation, context->numeric) &&
        context->problem->QuadraticMethod() == kCompletingTheSquare)
        DivideByCoefficient(scope, relation, names, changed);
    RuleOutcome rooted;
    if (!changed) {
        rooted = RootOfPowerSide(scope, relation, names);
        changed = rooted.changed;
    }
    if (!changed)
        MoveSharedBracketLeft(scope, relation, names, changed);
    if (!changed)
        SolveForVariable(scope, relation, names, changed);
    return rooted.Changed(changed);
}

// Variable isolated: finished. Variable plain but not isolated: the linear
// path once more from stage 1. Anything else: the radical path.
void IsolationDecision(SolveScope &scope, Node_Object *relation, const QString &names,
                       bool &restart)
{
    if (IsIsolatedForm(relation, scope.context, names)) {
        relation->stage = 0;
        restart = true;
    } else if (VariableOccursPlainly(scope.context, names, relation)) {
        relation->stage = 0;
    } else {
        relation->stage = 16;
    }
}

// Runs the step of the relation's stage; a stage that ends its path asks
// for the restart that finishes the relation. Returns the stage's outcome:
// whether it rewrote the relation, and the message it stopped with.
RuleOutcome RunStage(SolveScope &scope, Node_Object *&relation, const QString &names, bool &restart)
{
    // The pass's flag, which the machine cleared for this call: the
    // rewrites the steps record mark it too.
    bool &changed = scope.context->changed;
    switch (relation->stage) {
    case 0: // equal terms on both sides removed
        RemoveEqualTerms(scope, relation, names, changed);
        break;
    case 1: // a square form divided by its constant, then the sides simplified
        return QuadraticEntry(scope, relation, names);
    case 2: { // denominators cleared
        const RuleOutcome cleared = ClearDenominators(scope, relation, names);
        changed = cleared.changed;
        return cleared;
    }
    case 3: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 4: // equal terms removed again; a variable inside a function ends the path
        RemoveEqualTerms(scope, relation, names, changed);
        break;
    case 5: // variable terms gathered on one side, constants on the other
        CollectTermsOnLeft(scope, relation, names, changed);
        break;
    case 6: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 7: // the variable side switched to the left
        VariableToLeftSide(scope, relation, names, changed);
        break;
    case 8: // the variable factored out of the left side
        FactorLinearLeftSide(scope, relation, names, changed);
        break;
    case 9: // a negative sign dropped from the left side
        DropNegativeSignLeft(scope, relation, names, changed);
        break;
    case 10: // both sides divided by the variable's coefficient
        DivideByCoefficient(scope, relation, names, changed);
        break;
    case 11: // the quotients simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 12: // isolated: finished; plain: the linear path again; else the radical path
        IsolationDecision(scope, relation, names, restart);
        break;
    case 13: // non-linear path: the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 14: // a negative sign dropped from the left side
        DropNegativeSignLeft(scope, relation, names, changed);
        break;
    case 15: { // the zero product theorem
        const RuleOutcome split = SolveNonlinearInequality(scope, relation, names);
        changed = split.changed;
        return split;
    }
    case 16: // radical path: the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 17: { // both sides raised to remove a power or radical
        const RuleOutcome raised = ExponentiateBothSides(scope, relation, names);
        changed = raised.changed;
        return raised;
    }
    case 18: // end of the non-linear and radical paths
        restart = true;
        break;
    case 19: // exponential path: the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 20: // both sides factored
        FactorBothSides(scope, relation, names, changed);
        break;
    case 21: // both sides divided by their common factor
        DivideByCommonFactor(scope, relation, names, changed);
        break;
    case 22: // both sides factored again
        FactorBothSides(scope, relation, names, changed);
        break;
    case 23: // both sides written as powers of one base
        MakeBasesEqual(scope, relation, names, changed);
        break;
    case 24: // the exponents equated
        EquateExponents(scope, relation, names, changed);
        break;
    case 25: // end of the exponential path
        restart = true;
        break;
    case 26: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 27: // end of path
        restart = true;
        break;
    case 28: // no-variable path: equal terms removed
        RemoveEqualTerms(scope, relation, names, changed);
        break;
    case 29: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 30: // the right side subtracted from both sides
        SubtractRightSide(scope, relation, names, changed);
        break;
    case 31: // end of the no-variable path
        restart = true;
        break;
    case 32: // numbers moved to the right side
        MoveNumbersRightStep(scope, relation, names, changed);
        break;
    case 33: // both sides divided by the coefficient
        DivideByCoefficient(scope, relation, names, changed);
        break;
    case 34: // back to the start of the linear path
        relation->stage = 0;
        break;
    case 35: // nothing
    case 36: // nothing
    case 37: // nothing
    case 38: // nothing
        break;
    case 39: // end of path
        restart = true;
        break;
    case 40: { // absolute-value path: the absolute value isolated
        const RuleOutcome isolated = IsolateAbsoluteValue(scope, relation, names);
        changed = isolated.changed;
        return isolated;
    }
    case 41: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 42: // the absolute value switched to the left side
        SwitchSidesStep(scope, relation, names, changed);
        break;
    case 43: // both sides divided by the coefficient
        DivideByCoefficient(scope, relation, names, changed);
        break;
    case 44: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 45: { // the absolute value split into its cases
        const RuleOutcome split = SolveAbsoluteValue(scope, relation, names);
        changed = split.changed;
        return split;
    }
    case 46: // end of the absolute-value path
        restart = true;
        break;
    case 47: // logarithm path: logarithms gathered on one side
        GatherLogTerms(scope, relation, names, changed);
        break;
    case 48: // the sides simplified
        SolveForVariable(scope, relation, names, changed);
        break;
    case 49: // the logarithm written in exponential form
        LogToExponentialForm(scope, relation, names, changed);
        break;
    case 50: // end of the logarithm path
        restart = true;
        break;
    default: // outside the machine (a solution statement): nothing
        break;
    }
    return RuleOutcome::Went(changed);
}

// The machine's run of SolveEquation; the change is the pass's flag, which
// SolveEquation clears for it. Returns the last message a stage stopped with.
RuleOutcome RunEquationMachine(SolveScope &scope, Node_Object *&relation, const QString &names,
                               int limit)
{
    StepContext *context = scope.context;
    bool &changed = context->changed;
    if (!relation)
        return {};
    if ((Node_Object::IsBareLiteral(relation->firstChild) &&
         (Node_Object::IsConstant(relation->lastChild, context->numeric) ||
          IsComplexValue(relation->lastChild))) ||
        IsChainedInequality(relation))
        return {};

    if (!ContainsVariable(context, names, relation)) {
        SolveForVariable(scope, relation, names, changed);
        relation->stage = 28;
    }
    if (IsTrivialNumericRelation(relation) ||
        (IsConstantEqualsZero(scope, relation, names) && !context->markerSeen)) {
        relation->done = true;
        return {};
    }

    // Some stages send the relation back to an earlier one without a
    // change (12, and the handlers of 9, 14 and 17); coming back to a stage
    // that already ran in this call without a change means a full cycle
    // brought nothing, and the relation ends as at the end of a path.
    std::bitset<kLastStage + 1> idle;
    bool restart = false;
    // A stage that stops with a message leaves the machine going on to the
    // next stage: the last such message is the machine's.
    RuleOutcome stopped;
    while (!changed && relation->stage < limit) {
        const int stage = relation->stage;
        const bool inMachine = stage >= 0 && stage <= kLastStage;
        if (inMachine && idle.test(static_cast<size_t>(stage))) {
            relation->stage = 0;
            restart = true;
            break;
        }
        if (inMachine) {
            const RuleOutcome ran = RunStage(scope, relation, names, restart);
            if (ran.Stopped())
                stopped = ran;
        }
        if (inMachine && !changed)
            idle.set(static_cast<size_t>(stage));

        if (IsSettled(relation) || restart) {
            relation->stage = 0;
            restart = true;
        } else {
            restart = false;
        }
        if (!changed) {
            if (restart)
                break;
            ++relation->stage;
        } else {
            break;
        }
    }
    relation->done = restart || relation->stage >= limit;
    return stopped;
}

} // namespace

RuleOutcome SolveEquation(SolveScope &scope, Node_Object *&relation, const QString &names,
                          int limit)
{
    const StepChangeScope change(scope.context->changed);
    const RuleOutcome outcome = RunEquationMachine(scope, relation, names, limit);
    return outcome.Changed(change.flag);
}

bool IsSquareForm(const Node_Object *relation, bool numbersOnly)
{
    if (!IsType(relation, NodeType::Equal))
        return false;
    const Node_Object *left = relation->firstChild;
    if (!IsMultiply(left) || left->childCount != 2 ||
        !Node_Object::IsConstant(left->firstChild, numbersOnly))
        return false;
    const Node_Object *square = left->lastChild;
    if (!IsPower(square) || !IsValue(square->lastChild) || ValueOf(square->lastChild) != 2.0)
        return false;
    const Node_Object *base = square->firstChild;
    while (IsParenthesis(base) && base->childCount == 1)
        base = base->firstChild;
    if (!base || !IsStandardPolynomial(base) || base->childCount < 1 || base->childCount > 2)
        return false;
    if (Node_Object::PowerExponent(base->firstChild) > 1 ||
        Node_Object::PowerExponent(base->lastChild) > 1)
        return false;
    return Node_Object::IsConstant(relation->lastChild, numbersOnly);
}

bool IsTrivialNumericRelation(const Node_Object *relation)
{
    if (!relation)
        return false;
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (IsZero(left) && IsZero(right))
        return true;
    return BothValues(left, right) &&
           (ValueOf(left) != ValueOf(right) || left->sign != right->sign);
}

bool IsConstantEqualsZero(SolveScope &scope, Node_Object *relation, const QString &names)
{
    if (!relation)
        return false;
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        Node_Object *other =
            side == relation->firstChild ? relation->lastChild : relation->firstChild;
        if (!IsZero(side))
            continue;
        TermMarks marks;
        VariableLocation where;
        MarkTermsWithVariable(scope.context, names, other, marks, where);
        if (marks.with == 0)
            return true;
    }
    return false;
}
