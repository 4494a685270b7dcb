// Whether a multiplication sign is drawn between two adjacent factors of a product.
#pragma once

class Node_Object;

// False where factors are written side by side: 2x, xy, x(a+b), 2x², 2 log x.
bool ShowsMultiplySign(Node_Object *left, Node_Object *right);
