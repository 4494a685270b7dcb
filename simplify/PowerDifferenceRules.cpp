// Differences of two n-th powers, and sums of two odd powers, factored into a binomial and the sum of the mixed powers.
#include "simplify/PowerDifferenceRules.h"

#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/RewriteStep.h"
#include "simplify/TreeHelpers.h"

namespace {

// The base of a power term, looking through its bracket; the term itself otherwise.
const Node_Object *BaseOf(const Node_Object *term)
{
    const Node_Object *base = IsPower(term) ? term->firstChild : term;
    return ThroughBracket(const_cast<Node_Object *>(base));
}

// A copy of part with the sign '+', raised to exponent when it is above 1
// (a part that is neither a letter nor a number goes into a bracket first).
Node_Object *Raised(const Node_Object *part, int exponent)
{
    Node_Object *copy = DetachedCopy(part);
    copy->sign = '+';
    ClearDoneFlags(copy);
    if (exponent <= 1)
        return copy;
    if (!IsLiteral(copy) && !IsValue(copy))
        copy = InBracket(copy);
    Node_Object *power = NewPower(copy, new Value_Object(static_cast<double>(exponent), copy->owner), copy->owner);
    return power;
}

} // namespace

Node_Object *BuildPowerDifferenceTerm(const Node_Object *a, const Node_Object *b, int k, int m,
                                      bool difference)
{
    const int parity = difference ? m : k;
    const char sign = (k == 0 || k == m || parity % 2 == 0) ? '+' : '-';
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, a->owner);
    if (m - k > 0)
        AppendChild(product, Raised(a, m - k));
    if (k > 0)
        AppendChild(product, Raised(b, k));
    if (product->childCount == 1) {
        Node_Object *only = Unlinked(product->firstChild);
        Node_Object::DeleteSubtree(product);
        product = only;
    }
    product->sign = sign;
    return product;
}

void BuildPowerDifferenceProduct(Node_Object *&sum, int m, bool difference)
{
    Tree_Object *line = sum->owner;
    const Node_Object *a = BaseOf(sum->firstChild);
    const Node_Object *b = BaseOf(sum->lastChild);

    Node_Object *binomial = NodeBuilder::Operator(NodeType::Plus, line);
    binomial->sign = '+';
    AppendChild(binomial, Raised(a, 1));
    Node_Object *second = Raised(b, 1);
    second->sign = difference ? '-' : '+';
    AppendChild(binomial, second);

    Node_Object *mixed = NodeBuilder::Operator(NodeType::Plus, line);
    mixed->sign = '+';
    for (int k = 0; k <= m; ++k)
        AppendChild(mixed, BuildPowerDifferenceTerm(a, b, k, m, difference));

    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, InBracket(binomial));
    AppendChild(product, InBracket(mixed));
    const char sign = sum->sign;
    ReplaceSubtree(sum, product);
    product->sign = sign;
    sum = product;
}
