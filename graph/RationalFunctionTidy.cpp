// Bringing the fraction of a function graph y = P/Q towards polynomials in standard form, one
// manipulation at a time.
#include "graph/RationalFunctionTidy.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/ShapeTests.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/Manipulations.h"

namespace {

bool IsBracketedPolynomial(Node_Object *node)
{
    return IsParenthesis(node) && node->childCount == 1 && IsPolynomial(node);
}

// The polynomial product a·(b) expands once one later factor is a
// bracketed polynomial; a product of a non-polynomial stays as it is.
bool ExpandsAsProduct(Node_Object *product)
{
    if (product->childCount < 2 || !IsPolynomial(product->firstChild))
        return false;
    for (Node_Object *factor = product->firstChild->next; factor; factor = factor->next) {
        if (IsBracketedPolynomial(factor))
            return true;
    }
    return false;
}

} // namespace

bool ExpandOrCombine(Node_Object *&slot, StepContext &context)
{
    Node_Object *inner = Node_Object::UnwrapSingle(slot);
    if (!inner)
        return false;
    const bool through = inner != slot;
    bool changed = false;
    // The manipulations run passes of their own on this part of the line;
    // those passes simplify it. With the graph flag on they would try to
    // graph the numerator or the denominator alone and stop the whole
    // graphing process with "only relations can be graphed".
    const bool graphing = context.graph;
    context.graph = false;
    const bool expands = (IsPower(inner) && inner->childCount == 2 &&
                          IsPolynomial(Node_Object::UnwrapSingle(inner->firstChild))) ||
                         (IsMultiply(inner) && ExpandsAsProduct(inner));
    if (expands) {
        changed = RunManipulation(context, inner, kExpand);
        // The expansion leaves its parts as written (1², 2·x·1): simplified
        // they give the polynomial the graph reads.
        if (changed && inner)
            ResimplifyChildren(&context, inner, StepPurpose::Simplify);
    } else if (IsPlus(inner)) {
        changed = RunManipulation(context, inner, kCombineTerms);
    }
    context.graph = graphing;
    // The manipulations replace nodes in place in the tree: through a
    // bracket the slot still holds the bracket.
    if (!through)
        slot = inner;
    return changed;
}

bool TidyRationalFunction(StepContext &context, Node_Object *&root)
{
    if (!root || root->Category() != NodeCategory::Relation || root->childCount != 2)
        return false;
    Node_Object *fraction = root->lastChild;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return false;
    Node_Object *numerator = fraction->firstChild;
    if (ExpandOrCombine(numerator, context))
        return true;
    Node_Object *denominator = fraction->lastChild;
    return ExpandOrCombine(denominator, context);
}
