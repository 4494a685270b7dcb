// The key handling that the fraction, power, radical, mixed number and bracket nodes share.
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
};

// Two operands typed side by side (an undefined operator holding exactly
// two) become a product before any key but a symbol key acts on one of
// them; the node keeps the cursor and its side.
void JoinPairAsProduct(Node_Object *node, const KeyInput &key);

// The arrows move the cursor around and into the node; what the node does
// not use, the arrows after their move included, goes on to the insertion
// logic (Down excepted).
void HandleKey(Node_Object *node, KeyInput key, Family family);

} // namespace CompositeKeys
