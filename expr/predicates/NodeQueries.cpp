// Small questions about expression trees: constants, variables, completeness, degrees, values.
#include "expr/predicates/NodeQueries.h"

#include "expr/Gcd.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QStringList>

#include <climits>

namespace {

// The conversion drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. It does no
// range check, so the caller must have proved that x fits an int first, as IsIntegral and
// PowerExponent do.
int Truncated(double x)
{
    return static_cast<int>(x);
}

// A relation with a side missing: read from a text such as "x =", where
// no placeholder stands for the side.
bool LacksASide(const Node_Object *node)
{
    // The node is read without a null test, so callers must pass a real node. The test runs before
    // the descent, so a relation with one child is caught however deep it sits in the tree.
    if (node->Category() == NodeCategory::Relation && node->childCount < 2)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (LacksASide(child))
            return true;
    }
    return false;
}

} // namespace

bool IsIntegral(double x)
{
    // The range test comes first: converting NaN or an out-of-range double
    // to int is undefined.
    if (!(x > static_cast<double>(INT_MIN) - 1.0 && x < static_cast<double>(INT_MAX) + 1.0))
        return false;
    // The open bounds above still admit 2147483647.5, which truncates to INT_MAX and then fails
    // this comparison. 3.0 passes; 2.5 becomes 2 and fails.
    return static_cast<double>(Truncated(x)) == x;
}

// Walks down through sums and products that hold a single child until it meets a number, a
// fraction or something else. Signs are not looked at, so a negative number counts as constant
// too. With numbersOnly set, fractions are refused.
bool Node_Object::IsConstant(const Node_Object *node, bool numbersOnly)
{
    while (node) {
        if (node->type == NodeType::Value)
            return true;
        if (!node->firstChild)
            return false;
        // Both parts must be plain number nodes; a fraction with a nested sum or literal falls
        // through to false.
        if (!numbersOnly && (node->type == NodeType::Dive || node->type == NodeType::Divide) &&
            IsType(node->firstChild, NodeType::Value) && IsType(node->lastChild, NodeType::Value)) {
            const double n = ValueOf(node->firstChild);
            const double d = ValueOf(node->lastChild);
            if (!IsIntegral(n) || !IsIntegral(d))
                return true;
            // A whole-number fraction counts only when it cannot be simplified: 3/4 passes, 6/4
            // fails on its common factor 2, and 5/1 fails on its denominator. A fraction with a
            // decimal part, such as 1.5/2, has already been accepted above.
            return Gcd(Truncated(n), Truncated(d)) == 1 && Truncated(d) != 1;
        }
        // firstChild is known to be non-null here, so equal ends mean exactly one child.
        if ((node->type == NodeType::Plus || node->type == NodeType::Multiply) &&
            node->firstChild == node->lastChild) {
            node = node->firstChild;
            continue;
        }
        return false;
    }
    return false;
}

// The sign is tested again at each level, so a minus on a wrapper or on the literal itself gives
// false. Single-child sums and products are looked through, as in IsConstant.
bool Node_Object::IsBareLiteral(const Node_Object *node)
{
    while (node && node->sign == '+') {
        if (node->type == NodeType::Literal)
            return true;
        if ((node->type == NodeType::Plus || node->type == NodeType::Multiply) &&
            node->firstChild && node->firstChild == node->lastChild) {
            node = node->firstChild;
            continue;
        }
        return false;
    }
    return false;
}

// Searches the node itself first and then its children from left to right, so the result is the
// first match in reading order. The pointer leads into the tree itself, not to a copy.
Node_Object *Node_Object::FindType(Node_Object *node, int type)
{
    if (!node)
        return nullptr;
    if (node->type == type)
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *found = FindType(child, type))
            return found;
    }
    return nullptr;
}

Literal_Object *Node_Object::FindLiteral(Node_Object *node)
{
    // The cast holds because FindType returns either null or a node whose type is Literal.
    return static_cast<Literal_Object *>(FindType(node, NodeType::Literal));
}

// A childless node that is not a number, such as a placeholder, makes the answer false. Unlike
// IsConstant, this accepts whole expressions: 2 + 3 passes here but not there.
bool AllLeavesConstant(const Node_Object *node)
{
    if (!node)
        return false;
    if (!node->firstChild)
        return node->type == NodeType::Value;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!AllLeavesConstant(child))
            return false;
    }
    return true;
}

// Appends to the caller's list in reading order and skips names already in it, so one list can
// gather the names of several trees. Literals marked special or constant are left out.
void Node_Object::CollectLiteralNames(const Node_Object *node, QStringList &names)
{
    if (!node)
        return;
    if (node->type == NodeType::Literal) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (!literal->special && !literal->constant && !names.contains(literal->Text()))
            names.append(literal->Text());
        return;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectLiteralNames(child, names);
}

QString FirstVariableName(const Node_Object *node)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    return names.isEmpty() ? QStringLiteral("x") : names.first();
}

bool Node_Object::HasPlaceholder(const Node_Object *node)
{
    return ContainsType(node, NodeType::Terminal);
}

// Unlike HasPlaceholder, this looks at where the placeholder stands: the last child of a Log or
// Root is optional. The test relies on the parent link, so a placeholder without a parent counts
// as required.
bool HasRequiredPlaceholder(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Terminal) {
        const Node_Object *parent = node->parent;
        const bool optional = parent &&
                              (parent->type == NodeType::Log || parent->type == NodeType::Root) &&
                              parent->lastChild == node;
        return !optional;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasRequiredPlaceholder(child))
            return true;
    }
    return false;
}

bool Node_Object::IsComplete(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Undefined && !node->firstChild)
        return false;
    // The null test above must stay ahead of this line, because LacksASide dereferences its
    // argument.
    return !HasRequiredPlaceholder(node) && !LacksASide(node);
}

// Peels nested parentheses, so ((x)) gives x, and stops at one that is empty or has several
// children. The tree is not changed, and the signs of the skipped parentheses are not passed on to
// the result.
Node_Object *Node_Object::UnwrapSingle(Node_Object *node)
{
    while (node && node->type == NodeType::Parenthesis && node->childCount == 1 && node->firstChild)
        node = node->firstChild;
    return node;
}

int Node_Object::CountType(const Node_Object *node, int type)
{
    if (!node)
        return 0;
    int count = node->type == type ? 1 : 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        count += CountType(child, type);
    return count;
}

bool Node_Object::ContainsType(const Node_Object *node, int type)
{
    if (!node)
        return false;
    if (node->type == type)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsType(child, type))
            return true;
    }
    return false;
}

// Follows the last factor of nested products: 3x^2 gives 2, 3x gives 1 and a plain 5 gives 0. A
// fractional exponent is truncated, so 2.5 gives 2.
int Node_Object::PowerExponent(const Node_Object *node)
{
    while (node && node->type == NodeType::Multiply && node->lastChild)
        node = node->lastChild;
    if (!node)
        return 0;
    if (node->type == NodeType::Power && IsType(node->lastChild, NodeType::Value)) {
        // An exponent too large for an int has no degree that callers can use.
        const double exponent = ValueOf(node->lastChild);
        // Written as a negated range test so that NaN, for which both comparisons are false, also
        // returns 0 instead of reaching the conversion.
        if (!(exponent > static_cast<double>(INT_MIN) - 1.0 &&
              exponent < static_cast<double>(INT_MAX) + 1.0))
            return 0;
        return Truncated(exponent);
    }
    return node->type == NodeType::Literal ? 1 : 0;
}

// Number nodes store magnitudes, so the signs of the numerator, the denominator and the node
// itself are applied one by one. With minus signs on both the node and the numerator, 3/4 becomes
// -3, then -0.75, then 0.75. Other node types give 0, which a caller cannot tell from a real zero.
double Node_Object::NumericValue(const Node_Object *node)
{
    if (!node)
        return 0.0;
    double result = 0.0;
    if (node->type == NodeType::Value) {
        result = ValueOf(node);
    } else if (node->type == NodeType::Dive && IsType(node->firstChild, NodeType::Value) &&
               IsType(node->lastChild, NodeType::Value)) {
        const Node_Object *numerator = node->firstChild;
        const Node_Object *denominator = node->lastChild;
        result = ValueOf(numerator);
        if (numerator->sign == '-')
            result = -result;
        // The guard keeps a zero denominator from producing infinity or NaN; the signed numerator
        // is then the result.
        if (ValueOf(denominator) != 0.0) {
            result /= ValueOf(denominator);
            if (denominator->sign == '-')
                result = -result;
        }
    }
    return node->sign == '-' ? -result : result;
}

bool HasNoComma(const QString &text)
{
    // The comma is the sole criterion, so an empty text passes as well.
    return !text.contains(QLatin1Char(','));
}

bool IsSingleVariableName(const QString &text)
{
    return HasNoComma(text);
}

// Clears the node and its descendants but not its siblings. The parent and child links stay as
// they were.
void Node_Object::ClearOwnerRecursive(Node_Object *node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ClearOwnerRecursive(child);
    node->owner = nullptr;
}
