// The rules that list how each part of a correct answer may be varied: grow, remove and change
// operations.
#pragma once

#include "document/exam/VariationOp.h"

class Node_Object;

// Each rule appends the operations it finds for the subtree of node to the
// list; the operations' targets are nodes of that subtree.
namespace VariationRules {

// Terms, factors, listed elements and intervals that may be added.
void CollectGrowOps(Node_Object *node, VariationList &list);
// Terms, factors and intervals that may be taken away.
void CollectRemoveOps(Node_Object *node, VariationList &list);
// Signs, numbers and bracket kinds that may change.
void CollectChangeOps(Node_Object *node, VariationList &list);

} // namespace VariationRules
