// The product rules: the staged machine of a product (type Multiply) and the removal of brackets inside products.
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a product. Returns the node that stands in its place.
Node_Object *MultiplyRules(NodeSimplifier &simplifier, Node_Object *node);
// Brackets and nested products inside the product are taken out, as a
// step; changed is set when something was.
void RemoveProductParentheses(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
