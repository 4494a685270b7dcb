// The line tools of the statistics and progression wizards: the next line's copy, the final-line
// test, the value a line ends with, and the final line in colour.
#pragma once

#include <QColor>
#include <QString>

class Data;
class Node_Object;
class Paper;
class QPainter;
class StepContext;
class Tree_Object;
class ValueNodeTools;

// A new line of step's page and style at step's place, holding a copy of
// its tree (ValueNodeTools::CopyNode) and its visible flag. Null for null.
Tree_Object *CopyStep(Tree_Object *step, const ValueNodeTools *tools);
// The line ends its stage: it has no root (or is missing), or its root
// bears the done mark.
bool IsFinalStep(const Tree_Object *step);
// One more simplification pass over the right side of step's equation
// would change it. False for a missing step or a root that is no equation.
// The step itself is not touched: the pass runs on a copy.
bool StepWouldChange(Tree_Object *step, Data *problem, const ValueNodeTools *tools);
// The wizards' own step on a line of numbers worked out: one pass over the
// right side of step's equation, never a graphing one, with numeric as the
// real-arithmetic flag; context->changed tells whether it changed. Nothing
// for a missing step or a root that is no equation.
void SimplifyRightSide(Tree_Object *step, StepContext *context, bool numeric);
// The right side of step's root when it is a number or a fraction of two
// numbers; null otherwise (also for a list or a letter as the root).
Node_Object *NumericRightSide(Tree_Object *step);
// A number or a stacked fraction of two numbers as the messages write it:
// "-1/2", "3", "0.5"; "" for anything else.
QString ValueText(Node_Object *node);
// Paints step with the colours of its numbers and letters (entries 0 and 1
// of the main window's colour table) set to colour, then puts the table
// back. Nothing for a missing step.
void PaintStepInColor(Paper *page, Tree_Object *step, QPainter *painter, const QColor &colour);
