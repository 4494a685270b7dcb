// Questions about the solver's solution statements, and a set statement turned into equations.
#pragma once

class Node_Object;
class StepContext;

// The check command may substitute the problem's result: it is an answer of
// one to three equations, or a set or inequality answer, and not every real
// number, no solution or a complex answer; the problem is in check mode.
bool HasCheckableSolution(StepContext *context);
// x ∈ {list}: a product led by the solve-for variable, holding the
// element-of literal and ending in braces around a product.
bool IsSetMembership(const Node_Object *statement, const StepContext *context);
// IsSetMembership, and every entry of the list is constant or a bare literal.
bool IsMembershipForm(const Node_Object *statement, const StepContext *context);
// x ∈ {a, b, ...} becomes the system x = a, x = b, ... in its place.
void SetToEquations(Node_Object *&statement, StepContext *context);
