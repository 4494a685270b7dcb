// Bringing the fraction of a function graph y = P/Q towards polynomials in standard form, one
// manipulation at a time.
#pragma once

class Node_Object;
class StepContext;

// For a relation whose right side is a fraction: ExpandOrCombine on the
// numerator, and on the denominator when the numerator gave nothing. True
// when the tree changed.
bool TidyRationalFunction(StepContext &context, Node_Object *&root);
// Looking through single brackets: a power of a polynomial is expanded; a
// polynomial times a bracketed polynomial is expanded and its parts
// simplified; a sum has its like terms combined. Anything else is left.
// True when the manipulation changed the tree; slot follows a replaced node.
bool ExpandOrCombine(Node_Object *&slot, StepContext &context);
