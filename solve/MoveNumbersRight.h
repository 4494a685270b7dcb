// Moving the movable terms of a relation's left side to its right side, for the solver and the
// graphing process.
#pragma once

#include <functional>

class Node_Object;
class StepContext;

// Which left-side terms move; the graphing process passes its square-term
// test, the solver IsMovableNumber.
using MovableTerm = std::function<bool(const Node_Object *term)>;

// A number (or a fraction of two numbers), a product of two numbers (each
// seen through one bracket), or a sum whose one term is a number.
bool IsMovableNumber(const Node_Object *term);

// The movable terms of a left side that is a sum leave it, in order, with
// their signs changed, and join the right side R: (t1 + t2 + ...) + R, or
// t1 + R for one term; over a right side 0 they replace it. changed is set
// when a term moved and left alone otherwise. A left side left without
// terms becomes 0. Runs inside the caller's rewrite step, which records it.
void MoveNumbersRight(StepContext &context, Node_Object *&relation, bool &changed,
                      const MovableTerm &movable);
