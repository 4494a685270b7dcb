// Answers prepared for their small graph pictures: the point of a two-variable system drawn as two
// crossing lines.
#pragma once

#include <QString>

class Data;
class LineHost;
class Node_Object;

namespace AnswerGraphPreparation {

// Rewrites answer (a copy the caller owns; it may receive a new tree)
// before its graph picture is drawn. twoVariableSystem tells whether the
// problem's question is a system of equations in x and y; the answer of
// one whose lines each name one variable becomes two random lines through
// its point.
void PrepareAnswerForGraph(Data *problem, LineHost *page, Node_Object *question,
                           Node_Object *&answer, bool &twoVariableSystem);
// The point x = a, y = b becomes two lines through (a, b) whose slopes vary
// those of the question's two lines.
void ReplaceByTwoLines(Data *problem, Node_Object *&answer);
// The slope of a line in graphable form; +∞ for a vertical line.
Node_Object *LineSlope(Data *problem, Node_Object *line);
// Another slope made from m: m + n, m - n, 1/m or -m (n from 1 to 20); a
// vertical slope becomes n.
Node_Object *VarySlope(Node_Object *slope, Data *problem);
// The line (name2 - y0) = m·(name1 - x0); with an infinite m the vertical
// line 0 = 1·(name1 - x0). The arguments stay the caller's.
Node_Object *MakePointSlopeLine(const QString &name1, Node_Object *x0, const QString &name2,
                                Node_Object *y0, Node_Object *slope);
// Two lines through the answer's point, or the answer itself when it is not
// a solved system of two equations.
Node_Object *MakeTwoLineAnswer(Data *problem, Node_Object *answer, Node_Object *slope1,
                               Node_Object *slope2);

} // namespace AnswerGraphPreparation
