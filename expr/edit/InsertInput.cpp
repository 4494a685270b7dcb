// The line's insertion logic for keys that the node under the cursor passes on.
#include "expr/Tree_Object.h"

// Typing new operators and operands comes with the key handling of the
// editor; until it is there, a key that no node uses changes nothing.
void Tree_Object::InsertInput(KeyInput) {}
