// The rule object of polynomial factoring, and the common-factor search that the factoring tests use.
#include "simplify/FactoringRules.h"

#include "expr/Gcd.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"

#include <QString>

#include <vector>

namespace {

const Node_Object *ThroughBracket(const Node_Object *node)
{
    if (IsType(node, NodeType::Parenthesis) && node->childCount == 1)
        return node->firstChild;
    return node;
}

// The factors of a term: a product's factors, else the term itself.
std::vector<const Node_Object *> FactorsOf(const Node_Object *term)
{
    std::vector<const Node_Object *> factors;
    if (IsType(term, NodeType::Multiply)) {
        for (const Node_Object *f = term->firstChild; f; f = f->next)
            factors.push_back(f);
    } else {
        factors.push_back(term);
    }
    return factors;
}

// The numeric exponent of a factor: a power's number exponent (with its
// sign), 1 for anything that is not a power; false for other exponents.
bool NumericExponent(const Node_Object *node, double &exponent)
{
    if (!IsType(node, NodeType::Power)) {
        exponent = 1.0;
        return true;
    }
    const Node_Object *e = node->lastChild;
    if (!IsType(e, NodeType::Value) || node->childCount != 2)
        return false;
    exponent = e->sign == '-' ? -ValueOf(e) : ValueOf(e);
    return true;
}

bool SameUnsigned(const Node_Object *a, const Node_Object *b)
{
    Node_Object *x = a->CloneSubtree();
    Node_Object *y = b->CloneSubtree();
    if (!x || !y) {
        Node_Object::DeleteSubtree(x);
        Node_Object::DeleteSubtree(y);
        return false;
    }
    x->sign = y->sign = '+';
    const bool equal = EqualTrees(x, y);
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
    return equal;
}

// What the candidate c shares with the factor g, as a new node, or null.
Node_Object *CommonWith(const Node_Object *c, const Node_Object *g, Tree_Object *owner)
{
    if (IsType(c, NodeType::Value) && IsType(g, NodeType::Value)) {
        const double a = ValueOf(c);
        const double b = ValueOf(g);
        if (IsIntegral(a) && IsIntegral(b)) {
            const int d = Gcd(static_cast<int>(a), static_cast<int>(b));
            return d > 1 ? new Value_Object(static_cast<double>(d), owner) : nullptr;
        }
        return a == b ? new Value_Object(a, owner) : nullptr;
    }
    double ce = 0.0;
    double ge = 0.0;
    if (NumericExponent(c, ce) && NumericExponent(g, ge) && ce > 0 && ge > 0 &&
        !IsType(PowerBase(c), NodeType::Value) && SameUnsigned(PowerBase(c), PowerBase(g))) {
        const Node_Object *smaller = ce <= ge ? c : g;
        Node_Object *common = smaller->CloneSubtree();
        if (common)
            common->sign = '+';
        return common;
    }
    if (SameUnsigned(c, g)) {
        Node_Object *common = c->CloneSubtree();
        if (common)
            common->sign = '+';
        return common;
    }
    return nullptr;
}

// The part of the candidate that every further term shares, or null.
Node_Object *CommonPartOfFactor(const Node_Object *candidate, const Node_Object *sum)
{
    if (IsType(candidate, NodeType::Value) && ValueOf(candidate) == 1.0)
        return nullptr;
    Node_Object *common = candidate->CloneSubtree();
    if (!common)
        return nullptr;
    common->sign = '+';
    for (const Node_Object *term = sum->firstChild->next; term && common; term = term->next) {
        Node_Object *match = nullptr;
        for (const Node_Object *factor : FactorsOf(term)) {
            if ((match = CommonWith(common, ThroughBracket(factor), candidate->owner)))
                break;
        }
        Node_Object::DeleteSubtree(common);
        common = match;
    }
    return common;
}

} // namespace

FactoringRules::FactoringRules(StepContext *context) : context(context) {}

Node_Object *FindCommonFactor(FactoringRules &, Node_Object *node, int, bool *found)
{
    if (!node || (node->type != NodeType::Plus && node->type != NodeType::Forest) ||
        node->childCount < 2 || !node->firstChild || !node->firstChild->next)
        return node;
    std::vector<Node_Object *> parts;
    const Node_Object *first = node->firstChild;
    std::vector<const Node_Object *> candidates;
    if (IsType(first, NodeType::Multiply)) {
        for (const Node_Object *f : FactorsOf(first))
            candidates.push_back(ThroughBracket(f));
    } else {
        candidates.push_back(first);
    }
    for (const Node_Object *candidate : candidates) {
        if (Node_Object *part = CommonPartOfFactor(candidate, node))
            parts.push_back(part);
    }
    if (found)
        *found = true;
    if (parts.empty())
        return new Value_Object(1.0, node->owner);
    if (parts.size() == 1) {
        if (IsType(parts.front(), NodeType::Value) && ValueOf(parts.front()) == 0.0) {
            Node_Object::DeleteSubtree(parts.front());
            if (found)
                *found = false;
            return nullptr;
        }
        return parts.front();
    }
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, node->owner);
    for (Node_Object *part : parts)
        Node_Object::InsertChildAfter(part, product, product->lastChild);
    return product;
}

bool HasExpandableFactor(const Node_Object *node, StepContext *)
{
    if (!IsType(node, NodeType::Multiply))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsType(factor, NodeType::Parenthesis) && IsType(factor->firstChild, NodeType::Plus))
            return true;
        if (IsType(factor, NodeType::Power) && factor->childCount == 2) {
            const Node_Object *base = ThroughBracket(factor->firstChild);
            const Node_Object *exponent = factor->lastChild;
            if (IsType(base, NodeType::Plus) && base->childCount >= 2 &&
                IsType(exponent, NodeType::Value) && ValueOf(exponent) < 20)
                return true;
        }
    }
    return false;
}
