// Factoring by completing the square: a grouped trinomial (a·R^2 + b·R) + c of an equation solved
// by completing the square.
#pragma once

class FactoringRules;
class Node_Object;

// Factoring state 29. The bracket's leading coefficient a is factored out,
// a·(R^2 + (b/a)·R) taking the bracket's place, as one step (the state
// stays); otherwise the square in the first term is completed as a step,
// and the state becomes 30. changed is set only when the sum was rewritten.
void CompleteSquareInTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed);
// Factoring state 30: a completed group in the first term folded into
// (R + h)^2 and the brackets it leaves removed, as one step; the state
// becomes 32. changed is set only when a group was folded.
void FoldCompletedSquare(FactoringRules &rules, Node_Object *&sum, bool &changed);
