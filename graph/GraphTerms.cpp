// Term shapes of graphable forms: variables, simplified numbers, squares, shifted squares,
// polynomials in x.
#include "graph/GraphTerms.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/VariableScope.h"
#include "simplify/NodeValues.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {

// Answers yes-or-no questions about the shape of a subtree, from single factors up to polynomials.
// The coefficient and square tests look at the tree as written, so a number must stand before its
// variable, and they leave the number itself to IsSimplifiedNumber. IsPolynomialIn and its power
// and product helpers call one another down through nested brackets, while the two Holds searches
// walk the subtree until something matches.
Node_Object *ThroughOneBracket(Node_Object *node)
{
    return IsParenthesis(node) && node->childCount == 1 ? node->firstChild : node;
}

const Node_Object *ThroughOneBracket(const Node_Object *node)
{
    return IsParenthesis(node) && node->childCount == 1 ? node->firstChild : node;
}

bool IsTwoFactorProduct(const Node_Object *node)
{
    return IsMultiply(node) && node->childCount == 2;
}

// A fraction of two numbers whose numerator is a whole multiple of its denominator.
bool IsEvenQuotient(const Node_Object *node)
{
    if (!IsDive(node) || !IsValue(node->firstChild) || !IsValue(node->lastChild))
        return false;
    const double denominator = ValueOf(node->lastChild);
    // The zero test stands first because fmod by zero gives NaN. 6/3 leaves 0 and passes; 5/2
    // leaves 1 and fails.
    return denominator != 0.0 && std::fmod(ValueOf(node->firstChild), denominator) == 0.0;
}

// x^n with n a number node with sign '+', x either sign or a bracket around
// a polynomial sum or product.
bool IsPolynomialPower(const QString &x, const Node_Object *node)
{
    if (!IsPower(node) || node->childCount != 2)
        return false;
    const Node_Object *exponent = node->lastChild;
    if (!IsValue(exponent) || exponent->sign != '+')
        return false;
    const Node_Object *base = node->firstChild;
    if (IsLiteralNamed(x, base))
        return true;
    // The recursion ends because each call gets a deeper node: for (x + 1)^2 it asks about x + 1.
    return IsParenthesis(base) && base->childCount == 1 &&
           (IsPlus(base->firstChild) || IsMultiply(base->firstChild)) &&
           IsPolynomialIn(x, base->firstChild);
}

// A number, or a fraction of two numbers such as the 5/10 that a typed 0.5
// becomes: a coefficient.
bool IsConstantFactor(const Node_Object *node)
{
    return IsValue(node) || (IsDive(node) && node->childCount == 2 && IsValue(node->firstChild) &&
                             IsValue(node->lastChild));
}

bool IsPolynomialProduct(const QString &x, const Node_Object *node)
{
    // Factors may come in any order, but a bracket must hold a sum: 3·(x + 1)·x^2 passes, while
    // (2·x)·x fails at its first factor.
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsParenthesis(factor)) {
            if (factor->childCount != 1 || !IsPlus(factor->firstChild) ||
                !IsPolynomialIn(x, factor->firstChild))
                return false;
        } else if (!IsConstantFactor(factor) && !IsPolynomialPower(x, factor) &&
                   !IsVariableLiteral(x, factor)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsSimplifiedNumber(VariableScope &scope, Node_Object *node)
{
    if (!node)
        return false;
    const double value = node->EvaluateSigned(QString(), 0.0);
    // Without a finite value the node is refused before the costlier trial pass.
    if (std::isnan(value) || std::isinf(value))
        return false;
    // A finite value is not enough: 2 + 3 evaluates to 5 but still has a step to take, so it is
    // refused.
    return SimplifyDetached(scope.context, node);
}

bool IsCoefficientTimesVariable(VariableScope &scope, Node_Object *node)
{
    // 3·x passes; x·3 and a bare x do not, so a caller that accepts x alone has to test for it
    // separately.
    return IsTwoFactorProduct(node) && IsSimplifiedNumber(scope, node->firstChild) &&
           IsVariableLiteral(scope.horizontal, node->lastChild);
}

bool IsShiftedBase(VariableScope &scope, const QString &name, Node_Object *node)
{
    node = ThroughOneBracket(node);
    if (IsVariableLiteral(name, node))
        return true;
    // The name must lead a sum of exactly two terms: x + 3 passes, 3 + x and x + 1 + 2 do not.
    if (!IsPlus(node) || node->childCount != 2 || !IsVariableLiteral(name, node->firstChild))
        return false;
    Node_Object *shift = ThroughOneBracket(node->lastChild);
    // A quotient such as 6/3 can still be reduced, so the first test may refuse it; the second
    // accepts it as a shift all the same.
    return IsSimplifiedNumber(scope, shift) || IsEvenQuotient(shift);
}

bool IsShiftedSquare(VariableScope &scope, const QString &name, Node_Object *node)
{
    // IsShiftedBase also takes the bare name, which is why x^2 counts here without any shift.
    return IsPower(node) && node->childCount == 2 && IsShiftedBase(scope, name, node->firstChild) &&
           IsTwo(node->lastChild);
}

bool IsSquareTerm(VariableScope &scope, const QString &name, Node_Object *term,
                  bool &hasCoefficient)
{
    // Reset first, so the flag is defined on every return: 3·x^2 sets it, x^2 gives true with the
    // flag false.
    hasCoefficient = false;
    if (IsTwoFactorProduct(term) &&
        IsSimplifiedNumber(scope, ThroughOneBracket(term->firstChild)) &&
        IsSquareOfName(name, term->lastChild)) {
        hasCoefficient = true;
        return true;
    }
    return IsSquareOfName(name, term);
}

bool IsShiftedSquareTerm(VariableScope &scope, const QString &name, Node_Object *term)
{
    if (IsTwoFactorProduct(term) &&
        IsSimplifiedNumber(scope, ThroughOneBracket(term->firstChild)) &&
        IsShiftedSquare(scope, name, term->lastChild))
        return true;
    // A product that failed above fails here too, since it is no power; only a square without
    // coefficient can still pass.
    return IsShiftedSquare(scope, name, term);
}

bool IsSquareTermOrShifted(VariableScope &scope, const QString &name, Node_Object *term)
{
    bool hasCoefficient = false;
    return IsSquareTerm(scope, name, term, hasCoefficient) ||
           IsShiftedSquareTerm(scope, name, term);
}

bool IsPolynomialIn(const QString &x, const Node_Object *node)
{
    // Only one bracket is opened: (x) passes, ((x)) still shows a bracket afterwards and matches
    // none of the shapes below.
    node = ThroughOneBracket(node);
    if (!node)
        return false;
    if (IsMultiply(node))
        return IsPolynomialProduct(x, node);
    if (IsPlus(node)) {
        for (const Node_Object *term = node->firstChild; term; term = term->next) {
            // A bracket standing directly as a term is not opened, so (x + 1) fails here, while
            // 2·(x + 1) passes through the product test.
            if (!IsValue(term) && !IsPolynomialPower(x, term) &&
                !(IsMultiply(term) && IsPolynomialProduct(x, term)) && !IsLiteralNamed(x, term))
                return false;
        }
        return true;
    }
    return IsPolynomialPower(x, node) || IsValue(node) || IsLiteralNamed(x, node);
}

bool HoldsHorizontalVariable(const QString &x, const Node_Object *node)
{
    if (!node)
        return false;
    if (IsLiteralNamed(x, node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsHorizontalVariable(x, child))
            return true;
    }
    return false;
}

bool HoldsHigherFunction(const QString &x, const Node_Object *node)
{
    if (!node)
        return false;
    if (IsPower(node) && node->childCount == 2) {
        const Node_Object *exponent = node->lastChild;
        // The exponent's sign counts: x^3 qualifies, x^2 and x^-3 do not.
        if (HoldsHorizontalVariable(x, node->firstChild) && IsValue(exponent) &&
            SignedValue(exponent) > 2.0)
            return true;
        // Here the base does not matter, so 2^x qualifies.
        if (HoldsHorizontalVariable(x, exponent))
            return true;
    }
    if (IsType(node, NodeType::Root) && HoldsHorizontalVariable(x, node->firstChild))
        return true;
    // A node that does not qualify may still hold one that does: (x^3 + 1)^2 is found through its
    // x^3.
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsHigherFunction(x, child))
            return true;
    }
    return false;
}
