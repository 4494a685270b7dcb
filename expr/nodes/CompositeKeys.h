// The key handling that the fraction, power, radical, mixed number, bracket, function and matrix
// nodes share.
#pragma once

#include "expr/edit/KeyInput.h"

class Node_Object;

namespace CompositeKeys {

// The small differences between the members of the family.
enum Family {
    Fraction, // a key at the end of a mixed number's fraction goes after the mixed number
    Power,
    Radical,
    Mixed,   // Left from the right side enters the fraction part
    Bracket, // a logarithm's or function's argument is left only from its end
    // Functions and logarithms: a key without a line is dropped, and a
    // selection started beside them does not take a matrix whole.
    Function,
};

// Two operands typed side by side (an undefined operator holding exactly
// two) become a product before any key but a symbol key acts on one of
// them; the node keeps the cursor and its side. False when a refusal put
// back a copy of the line: the node is gone.
bool JoinPairAsProduct(Node_Object *node, const KeyInput &key);

// The arrows move the cursor around and into the node; what the node does
// not use, the arrows after their move included, goes on to the insertion
// logic (Down excepted).
void HandleKey(Node_Object *node, KeyInput key, Family family);

// A key with Shift: Right and Left select by the box (the matrix rule lets
// a new selection take a matrix whole); any other key goes on to the
// insertion logic. The node has a line.
void ShiftKey(Node_Object *node, const KeyInput &key, bool matrixRule);
// What every box does with a key once its own Left and Right moves are
// done: Up and Down move the cursor between lines, and every key but Down
// goes on to the insertion logic. The node has a line.
void MoveVerticallyOrForward(Node_Object *node, const KeyInput &key);

} // namespace CompositeKeys
