// One place that makes a new operator or relation node of a kind, with the sign its kind is written
// with.
#pragma once

class Node_Object;
class Tree_Object;

namespace NodeBuilder {

// Undefined (no text), Plus "+", Multiply "*", Divide "/:", and the
// relations Equal "=", LessThan "<", GreaterThan ">", LessThanOrEqual "<="
// and GreaterThanOrEqual ">="; null for any other type. The caller owns the
// new node.
Node_Object *Operator(int type, Tree_Object *owner);

// An undefined operator with the text " ": the empty line, a new line of a
// system, or the holder a node is wrapped in while it is placed.
Node_Object *EmptyHolder(Tree_Object *owner);

// A relation of the type; any type but the four inequalities gives "=".
Node_Object *Relation(int type, Tree_Object *owner);

} // namespace NodeBuilder
