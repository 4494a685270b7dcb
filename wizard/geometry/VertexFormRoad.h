// The vertex form of a parabola typed as y = a·x^2 + b·x + c, reached with y kept alone on the
// left: the graphing steps that group, free, complete and fold the square, taken on the right side.
#pragma once

class StepContext;
class Tree_Object;

// One step of the road on line (y = a·x^2 + b·x + c, or x = a·y^2 + b·y + c,
// all three terms there) with the graphing context; true when it rewrote
// the line. False when the
// line is not on the road or the road is at its end: the graphing passes
// then go on, and find y = a·(x − h)^2 + k in graphable form.
bool VertexFormStep(Tree_Object *line, StepContext &graphing);
