// A power of the variable compared with zero, answered directly: an odd power keeps its base's
// sign, an even one is never negative.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/NodeTests.h"
#include "solve/RootDomain.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"

#include <cmath>

namespace {

// base R 0, base being a copy of the power's base without its bracket.
Node_Object *Compared(int type, const Node_Object *base, Tree_Object *line)
{
    Node_Object *relation = NodeBuilder::Relation(type, line);
    const Node_Object *inner = IsParenthesis(base) && base->sign == '+' ? base->firstChild : base;
    AppendChild(relation, DetachedCopy(inner));
    AppendChild(relation, new Value_Object(0.0, line));
    return relation;
}

} // namespace

bool IsEvenWholeNumber(const Node_Object *number)
{
    if (!IsValue(number))
        return false;
    // The value decides, not its writing: 2.0 is even, 2.5 is no whole number.
    const double value = ValueOf(number);
    return std::trunc(value) == value && std::fmod(value, 2.0) == 0.0;
}

bool IsPowerOfVariable(SolveScope &scope, const Node_Object *relation, const QString &name)
{
    const Node_Object *left = relation->firstChild;
    if (!IsPower(left) || !IsValue(left->lastChild) || left->lastChild->sign != '+')
        return false;
    const Node_Object *base = left->firstChild;
    if (IsPlusLiteralNamed(base, name))
        return true;
    if (IsLiteral(base))
        return relation->type == NodeType::GreaterThanOrEqual ||
               relation->type == NodeType::LessThan;
    if (!IsParenthesis(base))
        return false;
    // The places inside the bracket count, not the power it is the base of:
    // (x + 1)^4 >= 0 holds for every x.
    const OwnedNode inside = Owned(DetachedCopy(base));
    VariableLocation location;
    LocateVariable(scope.context, name, inside.get(), location);
    return location.found && !location.underPower && !location.underRadical &&
           !location.inExponent && !location.inDenominator;
}

RuleOutcome SolveEvenOddPower(SolveScope &scope, const QString &name, Node_Object *&relation,
                              int pending)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (!IsRelation(relation) || relation->childCount != 2 || !IsZero(relation->lastChild) ||
        !IsPowerOfVariable(scope, relation, name)) {
        scope.result = SolveEnd::PowerRefused;
        // A refusal that has already named its reason keeps it.
        if (pending == kQuadraticSolvingOff)
            return RuleOutcome::Stop(kQuadraticInequalityOff);
        if (pending == kNoMessage)
            return RuleOutcome::Stop(kCannotSolveInequalityType);
        return {};
    }
    Tree_Object *line = relation->owner;
    const int type = relation->type;
    const Node_Object *base = relation->firstChild->firstChild;
    const bool even = IsEvenWholeNumber(relation->firstChild->lastChild);
    // (x - 1)^3 < 0 holds where x - 1 < 0, which is solved further; only a
    // bare variable gives the answer itself.
    const bool final =
        IsPlusLiteralNamed(base, name) ||
        (even && (type == NodeType::GreaterThanOrEqual || type == NodeType::LessThan));
    Node_Object *result = nullptr;
    StepText text;
    if (!even) {
        result = Compared(type, base, line);
        text = [](Explanation &step) { ExplanationInequality::OddPower(step); };
    } else if (type == NodeType::GreaterThanOrEqual) {
        result = NewSetStatement(name, QStringLiteral("real"), line);
        text = [](Explanation &step) { ExplanationInequality::EvenPowerAllReals(step); };
    } else if (type == NodeType::LessThanOrEqual) {
        result = Compared(NodeType::Equal, base, line);
        text = [](Explanation &step) { ExplanationInequality::EvenPowerSolution(step); };
    } else if (type == NodeType::GreaterThan) {
        result = new Forest_Object(line, false);
        AppendChild(result, Compared(NodeType::LessThan, base, line));
        AppendChild(result, Compared(NodeType::GreaterThan, base, line));
        problem->SetAlternatives(true);
        text = [](Explanation &step) { ExplanationInequality::EvenPowerNonZero(step); };
    } else {
        result = NewSetStatement(name, QStringLiteral("null"), line);
        text = [](Explanation &step) { ExplanationInequality::EvenPowerEmpty(step); };
    }
    RewriteStep step(*context, relation, "PowerComparedWithZero", 0);
    relation = step.Replace(relation, result, text);
    if (!final)
        return RuleOutcome::Went(true);
    // Every number, but only where the problem's even roots are real.
    if (IsEveryRealAnswer(relation))
        CutAnswerToRootDomain(scope, relation, name);
    problem->SetResultTree(relation->CloneSubtree(), true);
    problem->EnterCheck();
    scope.result = SolveEnd::StatementBuilt;
    return RuleOutcome::Went(true);
}
