// Questions about what a subtree holds: relations, variables, decimals, imaginary units, functions,
// logarithms, radicals.
#include "simplify/TreeContent.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

namespace {

// Some node of the subtree answers yes.
template <typename Test>
bool AnyNode(const Node_Object *node, const Test &test)
{
    if (!node)
        return false;
    // The node itself is asked before its children, so the root of the subtree counts too and the
    // walk stops at the first hit.
    if (test(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (AnyNode(child, test))
            return true;
    }
    return false;
}

// The kind is tested before the cast; a node of another kind gives null, which the callers read as
// "no literal here".
const Literal_Object *AsLiteral(const Node_Object *node)
{
    return IsLiteral(node) ? static_cast<const Literal_Object *>(node) : nullptr;
}

// A literal that names a constant or a set symbol rather than a variable.
bool IsSpecialConstant(const Literal_Object *literal)
{
    return literal->special || literal->constant;
}

bool IsMatrixKind(int type)
{
    return type == NodeType::MatrixRow || type == NodeType::Matrix || type == NodeType::MatrixDet;
}

bool IsFunctionType(const Node_Object *node)
{
    return IsLog(node) || IsType(node, NodeType::Trig);
}

} // namespace

bool HasNoRelation(const Node_Object *node)
{
    return !AnyNode(node, [](const Node_Object *n) { return IsRelation(n); });
}

bool ContainsNonConstant(const Node_Object *node)
{
    return AnyNode(node, [](const Node_Object *n) {
        if (IsMatrixKind(n->type))
            return true;
        const Literal_Object *literal = AsLiteral(n);
        // The imaginary unit is itself a constant, so IsSpecialConstant alone would pass over it.
        // It is asked for separately, and 2 + i therefore counts as non-constant.
        return literal && (!IsSpecialConstant(literal) || IsImaginaryUnit(n));
    });
}

bool ContainsDecimal(const Node_Object *node, bool anyNumber)
{
    return AnyNode(node, [anyNumber](const Node_Object *n) {
        // The written text decides, not the value: a number whose text is "3.0" counts although it
        // is whole. With anyNumber the text is not read at all.
        return IsValue(n) &&
               (anyNumber || static_cast<const Value_Object *>(n)->text.contains(QLatin1Char('.')));
    });
}

// Walks down to the leaves and judges those alone. The kinds of the inner nodes are not looked at,
// so a logarithm or a fraction made of numbers passes as well.
bool IsNumericTree(const Node_Object *node, bool allowRadicand)
{
    if (!node)
        return false;
    if (!node->firstChild) {
        if (!IsValue(node))
            return false;
        // Without allowRadicand the 5 of √5 fails, because it is the first child of the radical.
        // In √(2 + 3) the leaves hang under the sum, so the refusal does not reach them. The index
        // is the other child and passes either way.
        return allowRadicand ||
               !(IsType(node->parent, NodeType::Root) && node == node->parent->firstChild);
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsNumericTree(child, allowRadicand))
            return false;
    }
    return true;
}

bool DividesByZero(const Node_Object *node)
{
    if (!node)
        return false;
    // Inner fractions are asked first, so a zero denominator deep in the tree is found whatever
    // stands above it.
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (DividesByZero(child))
            return true;
    }
    const Node_Object *denominator = IsDive(node) ? node->lastChild : nullptr;
    // A denominator with a letter in it has no single value and is never evaluated. In 6/(5·0)
    // both leaves are numbers, the product evaluates to 0, and the answer is yes. The const_cast
    // is there because EvaluateSigned is called on a node that is const here.
    return denominator && node->childCount == 2 && IsNumericTree(denominator, true) &&
           const_cast<Node_Object *>(denominator)->EvaluateSigned(QString(), 0.0) == 0.0;
}

bool ContainsCommaSymbol(const Node_Object *node)
{
    // Asked of every product at most stages: the type is read before the
    // text, so the common factors cost no call.
    if (!node)
        return false;
    if (node->type == NodeType::Literal && IsComma(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (child->type == NodeType::Literal && IsComma(child))
            return true;
    }
    return false;
}

bool IsListProduct(const Node_Object *node)
{
    return IsType(node, NodeType::Multiply) && ContainsCommaSymbol(node);
}

bool IsPowerOfLog(const Node_Object *node)
{
    // Tidying makes no logarithm: a tree without one is answered without
    // the copy, which every pass would otherwise make of the whole line.
    if (!node || !AnyNode(node, [](const Node_Object *n) { return IsLog(n); }))
        return false;
    // The test works on a tidied copy, so that the line is left as it is.
    Node_Object *copy = node->CloneSubtree();
    // The copy's links to parent and siblings are cleared, so that the scratch line holds this
    // subtree and nothing of the real line.
    DetachClone(copy, false);
    Tree_Object scratch(0, 0, nullptr, nullptr, copy);
    // Tidying may put another node at the root, so the test goes on with the node that comes back
    // and not with the old pointer.
    copy = TidyNode(scratch.root, false);
    return IsPower(copy) && IsLog(ThroughAnyBracket(copy->firstChild));
}

bool LogArgumentContains(const Node_Object *node, const QString &name)
{
    return AnyNode(node, [&name](const Node_Object *n) {
        // The inner search starts at the logarithm itself and covers its base as well as its
        // argument: for the name x, both log_2(x) and log_x(5) answer yes.
        return IsLog(n) && AnyNode(n, [&name](const Node_Object *m) {
                   const Literal_Object *literal = AsLiteral(m);
                   return literal && literal->text == name;
               });
    });
}

bool IsImaginaryUnit(const Node_Object *node)
{
    const Literal_Object *literal = AsLiteral(node);
    return literal && literal->constant && literal->text == QLatin1String("i");
}

bool ContainsImaginaryUnit(const Node_Object *node)
{
    int count = 0;
    // The returned answer is what counts here; the counter is passed because the call asks for
    // one.
    return CountImaginaryUnits(node, count);
}

bool HasSingleImaginaryUnit(const Node_Object *node)
{
    int count = 0;
    CountImaginaryUnits(node, count);
    return count == 1;
}

bool ProductHasImaginaryUnit(const Node_Object *node)
{
    if (!IsMultiply(node))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsImaginaryUnit(factor))
            return true;
    }
    return false;
}

// Calls IsComplexSum, which calls back for its last term. Each round goes at least one level down,
// so the recursion ends at the leaves. 3 + (2 + i) is complex: the bracket is looked through, and
// 2 + i passes in turn.
bool IsImaginaryOrComplex(const Node_Object *node)
{
    node = ThroughSingleChildBracket(node);
    return IsImaginaryUnit(node) || ProductHasImaginaryUnit(node) || IsComplexSum(node);
}

bool IsComplexSum(const Node_Object *node)
{
    // The order of the terms matters: 3 + 2·i passes, while i + 3 fails because its first term
    // holds the unit. A sum of three terms fails by its count, even with i at the end.
    return IsPlus(node) && node->childCount == 2 && !ContainsImaginaryUnit(node->firstChild) &&
           IsImaginaryOrComplex(node->lastChild);
}

bool IsComplexFraction(const Node_Object *node)
{
    if (!IsDive(node))
        return false;
    const Node_Object *parent = node->parent;
    // The place of the fraction decides, not its content: 1/2 in (1/2)·i answers yes because its
    // parent is a product holding i.
    if (IsImaginaryOrComplex(parent))
        return true;
    auto isTopComplexSum = [](const Node_Object *sum) {
        return IsComplexSum(sum) && (!sum->parent || IsRelation(sum->parent));
    };
    if (isTopComplexSum(parent))
        return true;
    return parent && IsImaginaryOrComplex(parent) && isTopComplexSum(parent->parent);
}

Node_Object *FindImaginaryChild(Node_Object *node, bool &found)
{
    // Set before the search, so that a missing node or one without children also leaves a definite
    // answer.
    found = false;
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        if (IsImaginaryOrComplex(child)) {
            found = true;
            return child;
        }
    }
    return nullptr;
}

bool IsFunctionNode(const Node_Object *node)
{
    // NormalizeTree writes function arguments in brackets, so a number in an argument often has
    // the bracket as its parent. Counting that bracket lets DecimalsToFractions recognise such a
    // number.
    return IsFunctionType(node) || (IsParenthesis(node) && IsFunctionType(node->parent));
}

bool HasFunctionFactor(const Node_Object *node)
{
    if (IsFunctionNode(node))
        return true;
    if (!IsMultiply(node))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsFunctionNode(factor))
            return true;
    }
    return false;
}

// Looks one level down and no further: a logarithm inside a bracketed factor is not seen. The kind
// of the node is not asked, so a sum with a logarithm term answers yes too.
bool HasLogFactor(const Node_Object *node)
{
    if (!node)
        return false;
    if (IsLog(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (IsLog(child))
            return true;
    }
    return false;
}

Node_Object *FindChildWithLog(Node_Object *node)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        if (HasLogFactor(child))
            return child;
    }
    return nullptr;
}

bool IsLogEquation(const Node_Object *node, bool bothSides)
{
    if (!IsRelation(node) || node->childCount != 2)
        return false;
    const Node_Object *left = node->firstChild;
    const Node_Object *right = node->lastChild;
    // The side must be the logarithm itself: log(x) = 5 passes, 2·log(x) = 5 does not. log(x) =
    // 3·log(y) fails because the right side has a logarithm factor.
    if (IsLog(left) && !HasLogFactor(right))
        return true;
    return bothSides && IsLog(right) && !HasLogFactor(left);
}

// Judges the argument and base only when they are numbers standing directly under the logarithm;
// other forms pass. The tests form one chain, so a single message is posted: with argument 0 and
// base 1 it is the one about the argument. A missing logarithm gives false without a message.
bool CheckLogDomain(const Node_Object *log, StepContext *context)
{
    if (!log)
        return false;
    int message = kNoMessage;
    const Node_Object *argument = log->firstChild;
    const Node_Object *base = log->lastChild;
    if (IsValue(argument) && SignedValue(argument) <= 0.0)
        message = kLogOfNonPositive;
    // log base 0 never evaluates either, so it is refused with the
    // negative bases.
    else if (IsValue(base) && SignedValue(base) <= 0.0)
        message = kNegativeLogBase;
    else if (IsValue(base) && SignedValue(base) == 1.0)
        message = kLogBaseOne;
    if (message == kNoMessage)
        return true;
    // The message needs a problem to go to; without one the logarithm is still refused, silently.
    if (context && context->problem)
        context->problem->PostMessage(message);
    return false;
}

bool RootIndex(const Node_Object *node, double &index)
{
    index = 0.0;
    if (!IsType(node, NodeType::Root))
        return false;
    // An index that is no number leaves 0 although the answer is true, so callers must check index
    // before they calculate with it.
    if (IsValue(node->lastChild))
        index = static_cast<const Value_Object *>(node->lastChild)->value;
    return true;
}

bool ProductRootIndex(const Node_Object *node, double &index)
{
    index = 0.0;
    for (const Node_Object *factor = IsMultiply(node) ? node->firstChild : nullptr; factor;
         factor = factor->next) {
        // The first radical settles the answer: √2·∛5 gives 2, and the cube root is not looked at.
        if (IsType(factor, NodeType::Root))
            return RootIndex(factor, index);
    }
    return false;
}

bool RootIndexOf(const Node_Object *node, double &index)
{
    if (IsMultiply(node))
        return ProductRootIndex(node, index);
    return RootIndex(node, index);
}

Node_Object *FindValueChild(Node_Object *node, bool &found)
{
    found = false;
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        if (IsValue(child)) {
            found = true;
            return child;
        }
    }
    return nullptr;
}

Node_Object *FindMatrixChild(Node_Object *node)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        // Only the kind Matrix matches here; a matrix row or a determinant, which
        // ContainsNonConstant counts too, is passed over.
        if (IsType(child, NodeType::Matrix))
            return child;
    }
    return nullptr;
}
