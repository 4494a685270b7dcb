// Printing of one explanation step: its HTML with its formula pictures, framed and numbered.
#pragma once

#include <QSize>

class QPainter;
class Tree_Object;

// Draws explanation step `step` of line for printing: a framed box at
// (x, y) with the step's number and its HTML, no wider than maximumWidth,
// its formula pictures in place. Returns the box's size; (0, 0) when the
// line has no such step.
QSize RenderExplanationStep(Tree_Object *line, int step, int &x, int &y, QPainter *painter,
                            int maximumWidth);
