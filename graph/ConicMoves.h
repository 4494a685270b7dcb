// The conic states that move terms across: numbers to the right, the right side simplified, a
// parabola's linear term isolated.
#pragma once

class Node_Object;
class VariableScope;

// A square term of the horizontal, else of the vertical variable: the
// variable squared or a squared binomial of it, alone or with a number.
bool IsSquareTermOfEither(VariableScope &scope, Node_Object *term);
// A linear term of the horizontal, else of the vertical variable.
bool IsLinearTermOfEither(VariableScope &scope, Node_Object *node);

// State 26: the numbers of the left side moved to the right; advances by itself.
void NumbersRightStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// States 27 and 29: one simplify pass on the right side (and, in Real
// arithmetic, on the fractions that end the squared binomials on the left);
// when it changes nothing, the right side's numbers are evaluated.
void SimplifyBinomialsAndRightSide(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 28: a parabola's square terms moved to the right, so that its
// linear term stands alone; state 39 when the left side is then linear.
void IsolateLinearTermStep(VariableScope &scope, Node_Object *&relation, bool &changed);
