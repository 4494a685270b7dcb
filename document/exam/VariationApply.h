// Applying one variation operation to a copy of a correct answer's part.
#pragma once

#include "document/exam/VariationOp.h"

class Node_Object;

namespace VariationApply {

// Changes variant, a copy of targetRoot, by op; variant receives a new root
// when the operation replaces it. An operation whose node no longer exists
// in the variant, or that does not fit the node found, does nothing.
void ApplyVariation(Node_Object *&variant, Node_Object *targetRoot, const VariationOp &op,
                    int spread, bool realArithmetic);
// The node of copyRoot at the place that sourceNode has below sourceRoot;
// null when the copy has no such place.
Node_Object *FindCorrespondingNode(Node_Object *copyRoot, Node_Object *sourceRoot,
                                   Node_Object *sourceNode);
// The value a changed number takes: y with two decimals under Real
// arithmetic, otherwise y rounded to a whole number (halves away from 0)
// and moved up by 1 when not negative, so that it is never 0.
double RoundChangedNumber(double y, bool realArithmetic);
// A copy of node with term added: a sum gains a last term, anything else
// becomes the first term of a new sum. The term is taken over.
Node_Object *AppendTerm(Node_Object *node, Node_Object *term);
// The same with factors and products.
Node_Object *AppendFactor(Node_Object *node, Node_Object *factor);

} // namespace VariationApply
