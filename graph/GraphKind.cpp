// Recognising the graphable forms of a line and the kind of curve each one draws.
#include "graph/GraphKind.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "graph/FunctionGraphs.h"
#include "graph/GraphTerms.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"

namespace {

// Matches the tree of a line against the graphable shapes and writes the number of the curve it
// draws to kind. ClassifyGraphKind is the entry: it settles the axis names in the scope, then
// tries lines, parabolas, conics and functions in turn, and the first match wins. The form tests
// compare the two sides, the order of their terms and their signs with scope.vertical and
// scope.horizontal, so the names must be set before they run. IsFunctionForm calls the line,
// parabola and conic tests again to tell its own functions from theirs.
bool HasTwoTerms(const Node_Object *node)
{
    return IsPlus(node) && node->childCount == 2;
}

// y = b, y = m·x + b, y = x + b, y = m·x, y = ±x, y = constant.
bool IsSlopeInterceptForm(VariableScope &scope, Node_Object *relation)
{
    // Only y alone on the left qualifies; the same line with its sides exchanged is not recognised
    // here.
    if (!IsVariableLiteral(scope.vertical, relation->firstChild))
        return false;
    Node_Object *right = relation->lastChild;
    if (IsSimplifiedNumber(scope, right))
        return true;
    // The order of the terms counts: y = 2·x + 3 passes with 2·x first and 3 last, while y = 3 +
    // 2·x does not. A two-term right side is decided here and never reaches the tests below.
    if (HasTwoTerms(right)) {
        Node_Object *first = right->firstChild;
        return (IsCoefficientTimesVariable(scope, first) ||
                IsLiteralNamed(scope.horizontal, first)) &&
               IsSimplifiedNumber(scope, right->lastChild);
    }
    return IsCoefficientTimesVariable(scope, right) || IsLiteralNamed(scope.horizontal, right) ||
           Node_Object::IsConstant(right, scope.context->problem->RealArithmetic());
}

// x = c.
bool IsVerticalLineForm(VariableScope &scope, Node_Object *relation)
{
    // Unlike y = constant above, the right side must be a simplified number; no other constant is
    // accepted.
    return IsVariableLiteral(scope.horizontal, relation->firstChild) &&
           IsSimplifiedNumber(scope, relation->lastChild);
}

// A = (B + h)^2 + c and its shorter forms, with A alone on the left.
bool IsParabolaForm(VariableScope &scope, Node_Object *relation, const QString &a, const QString &b)
{
    // The caller gives the direction by the order of the names: a stands alone, b is squared. In a
    // right side of two terms the square must come first and the number last, as in y = (x + 1)^2
    // - 4.
    if (!IsVariableLiteral(a, relation->firstChild))
        return false;
    Node_Object *right = relation->lastChild;
    if (HasTwoTerms(right))
        return IsSquareTermOrShifted(scope, b, right->firstChild) &&
               IsSimplifiedNumber(scope, right->lastChild);
    return IsSquareTermOrShifted(scope, b, right);
}

// (name + h)^2, or such a square over a number, both parts with sign '+'.
bool IsConicPart(VariableScope &scope, const QString &name, Node_Object *term)
{
    if (IsShiftedSquare(scope, name, term))
        return true;
    // The signs inside the fraction must be '+', because the choice between ellipse and hyperbola
    // reads only the sign of the whole term. That outer sign is left to the caller.
    return IsDive(term) && term->firstChild->sign == '+' && term->lastChild->sign == '+' &&
           IsShiftedSquare(scope, name, term->firstChild) && IsNumber(term->lastChild);
}

// (x + h)^2 + (y + k)^2 = r, every sign '+'.
bool IsCircleForm(VariableScope &scope, Node_Object *relation)
{
    // Reads two terms on the left without checking for them; IsConicKind has already made sure of
    // these and of a positive number on the right. The x square must come before the y square.
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    Node_Object *first = left->firstChild;
    Node_Object *second = left->lastChild;
    if (!IsShiftedSquare(scope, scope.horizontal, first) ||
        !IsShiftedSquare(scope, scope.vertical, second))
        return false;
    if (first->sign != '+' || second->sign != '+' || right->sign != '+')
        return false;
    // A fraction carries signs on its parts as well as its own, so r = 9/4 passes only when 9 and
    // 4 are both '+'.
    return !IsDive(right) || (right->firstChild->sign == '+' && right->lastChild->sign == '+');
}

// x-part ± y-part = 1: an ellipse (5), or a hyperbola by the negative part.
bool IsEllipseOrHyperbolaForm(VariableScope &scope, Node_Object *relation, int &kind)
{
    // Relies on the same checks by IsConicKind as the circle test. kind is written only once every
    // test has passed, so a refusal leaves it untouched.
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    Node_Object *first = left->firstChild;
    Node_Object *second = left->lastChild;
    if (!IsConicPart(scope, scope.horizontal, first) || !IsConicPart(scope, scope.vertical, second))
        return false;
    // Two negative parts can never add up to 1, so there is no curve to draw.
    if (first->sign == '-' && second->sign == '-')
        return false;
    if (!IsOne(right) || right->sign != '+')
        return false;
    // For example, -x^2/9 + y^2/4 = 1 has its minus on the x part and gives 6; x^2/9 - y^2/4 = 1
    // gives 7; with both parts positive it is 5.
    kind = first->sign == '-'    ? GraphKind::UpDownHyperbola
           : second->sign == '-' ? GraphKind::LeftRightHyperbola
                                 : GraphKind::Ellipse;
    return true;
}

// y = N / D with N and D polynomials in x and D holding x.
bool IsRationalFunctionLine(VariableScope &scope, const Node_Object *relation)
{
    // Accepts a null relation, since the first line's root is handed in unchecked. y = (x + 1)/(x
    // - 2) passes; y = x/2 does not, because its denominator holds no x.
    if (!relation || relation->Category() != NodeCategory::Relation ||
        !IsVariableLiteral(scope.vertical, relation->firstChild))
        return false;
    const Node_Object *right = relation->lastChild;
    return IsDive(right) && HoldsHorizontalVariable(scope.horizontal, right->lastChild) &&
           IsPolynomialIn(scope.horizontal, right->firstChild) &&
           IsPolynomialIn(scope.horizontal, right->lastChild);
}

} // namespace

bool ClassifyGraphKind(VariableScope &scope, Node_Object *node, int &kind)
{
    ExplanationTargetGuard guard(scope.context);
    // Reset before any test, so a false result from the early exits leaves 0. Because 0 is also
    // the kind of a general function, callers must go by the return value to know whether the line
    // is graphable.
    kind = GraphKind::GeneralFunction;
    if (!node)
        return false;
    Data *problem = scope.context->problem;

    // With absolute values only a function of x drawn by evaluation is
    // graphable; the names are not assigned on this path.
    if (Node_Object::ContainsType(node, NodeType::Abs)) {
        // Here y = |x - 2| returns true with kind 0. The right side must hold x and no other
        // variable, which cannot be tested without a horizontal name.
        if (scope.horizontal.isEmpty() || !node->lastChild)
            return false;
        return ContainsVariable(scope.context, scope.horizontal, node->lastChild) &&
               !ContainsOtherVariable(node->lastChild, scope.horizontal);
    }

    // One name in the scope is enough to keep both as they are. They are then copied to the
    // problem, vertical as number 1 and horizontal as number 2, so that problem and scope agree.
    if (scope.vertical.isEmpty() && scope.horizontal.isEmpty()) {
        AssignGraphVariables(scope, node);
    } else {
        problem->SetVariableName(scope.vertical, 1);
        problem->SetVariableName(scope.horizontal, 2);
    }

    if (node->Category() == NodeCategory::Relation) {
        bool failed = false;
        // The order matters: a line or parabola must take its own kind before the wider function
        // test sees it. IsFunctionForm may succeed without writing kind, which then stays 0.
        if (IsLineKind(scope, node, kind) || IsParabolaKind(scope, node, kind) ||
            IsConicKind(scope, node, kind) || IsFunctionForm(scope, node, kind) ||
            IsDoubleInequalityStrip(node, scope, kind))
            return true;
        if (IsTrigFunctionGraph(scope, node, failed)) {
            kind = GraphKind::TrigonometricFunction;
            return true;
        }
        // The trigonometric test may have set the flag, so it is cleared for the logarithm test.
        failed = false;
        if (IsLogFunctionGraph(scope, node, failed)) {
            kind = GraphKind::LogarithmicFunction;
            return true;
        }
        return false;
    }
    // A product can be an answer written as a set: x ∈ ℝ is found inside IsLineKind and gives 13,
    // an empty set gives 14.
    if (IsMultiply(node)) {
        if (IsLineKind(scope, node, kind))
            return true;
        if (IsEmptySetAnswer(node)) {
            kind = GraphKind::EmptySet;
            return true;
        }
    }
    return false;
}

bool IsLineKind(VariableScope &scope, Node_Object *node, int &kind)
{
    // Only the left side is required here, with no check of type or child count, because products
    // come through this test as well as relations.
    if (!node || !node->firstChild)
        return false;
    if (IsSlopeInterceptForm(scope, node) || IsVerticalLineForm(scope, node)) {
        kind = GraphKind::Line;
        return true;
    }
    if (IsAllRealsAnswer(scope, node)) {
        kind = GraphKind::AllReals;
        return true;
    }
    return false;
}

bool IsParabolaKind(VariableScope &scope, Node_Object *node, int &kind)
{
    // Both sides are read as first and last child, so a relation with a third child, such as a
    // double inequality, is turned away.
    if (!node || node->Category() != NodeCategory::Relation || node->childCount != 2)
        return false;
    if (IsParabolaForm(scope, node, scope.vertical, scope.horizontal)) {
        kind = GraphKind::VerticalParabola;
        return true;
    }
    // The same form with the names exchanged: x = (y - 2)^2 fails the test above and matches here
    // as 3.
    if (IsParabolaForm(scope, node, scope.horizontal, scope.vertical)) {
        kind = GraphKind::HorizontalParabola;
        return true;
    }
    return false;
}

bool IsConicKind(VariableScope &scope, Node_Object *node, int &kind)
{
    if (!node || node->Category() != NodeCategory::Relation || node->childCount != 2)
        return false;
    Node_Object *right = node->lastChild;
    // These checks hold for both conic tests below, which read the two left terms without checking
    // again.
    if (right->sign != '+' || !IsNumber(right) || !HasTwoTerms(node->firstChild))
        return false;
    // Circles need their own test: x^2 + y^2 = 9 fails the ellipse form, whose right side must be
    // 1. Both report 5.
    if (IsCircleForm(scope, node)) {
        kind = GraphKind::Ellipse;
        return true;
    }
    return IsEllipseOrHyperbolaForm(scope, node, kind);
}

bool IsFunctionForm(VariableScope &scope, Node_Object *relation, int &kind)
{
    ExplanationTargetGuard guard(scope.context);
    if (!relation || relation->childCount != 2 ||
        !IsVariableLiteral(scope.vertical, relation->firstChild))
        return false;
    const QString &x = scope.horizontal;
    Node_Object *right = relation->lastChild;
    if (IsDive(right)) {
        // A denominator without x, as in y = x/2, makes no function form here.
        if (!HoldsHorizontalVariable(x, right->lastChild))
            return false;
        // y = (x + 1)/(x - 2) sets 8. With a part that is not a polynomial the result is still
        // true, but kind keeps the value the caller gave it.
        if (IsPolynomialIn(x, right->firstChild) && IsPolynomialIn(x, right->lastChild))
            kind = GraphKind::RationalFunction;
        return true;
    }
    // Takes the kinds found by the reused tests, so that they do not overwrite the caller's kind.
    int other = 0;
    bool failed = false;
    // These shapes belong to other tests, so they are refused unless the problem's first line is a
    // rational function. ClassifyGraphKind has already tried line, parabola and conic before
    // calling, so for those three this branch matters only to a direct caller.
    if (IsLineKind(scope, relation, other) || IsParabolaKind(scope, relation, other) ||
        IsConicKind(scope, relation, other) || FindLogOfHorizontal(scope, right, failed) ||
        FindTrigOfHorizontal(scope, right, failed)) {
        // A rational function typed as such stays one while its right side
        // is rewritten into another shape.
        const Tree_Object *first = scope.context->problem->FirstLine();
        if (!first || !IsRationalFunctionLine(scope, first->root))
            return false;
        kind = GraphKind::RationalFunction;
        return true;
    }
    // What remains must depend on x alone and hold a higher function of it, as y = x^3 does; kind
    // is not written.
    return HoldsHorizontalVariable(x, right) && !ContainsOtherVariable(right, x) &&
           HoldsHigherFunction(x, right);
}

bool IsAllRealsAnswer(VariableScope &scope, const Node_Object *node)
{
    if (!node || !IsVariableLiteral(scope.horizontal, node->firstChild))
        return false;
    const Node_Object *last = node->lastChild;
    // The special flag separates the set symbol from an ordinary variable that happens to be
    // called R.
    return IsLiteral(last) && static_cast<const Literal_Object *>(last)->special &&
           static_cast<const Literal_Object *>(last)->Text() == QLatin1String("R");
}
