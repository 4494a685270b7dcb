// What the input forms of the circle, ellipse and pre-algebra wizards share: box places, the
// completeness and number tests of the boxes, refusals, colours, the title and the first line.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <initializer_list>

class InputBox;
class Node_Object;
class PrintSetup;
class QPainter;
class QPrinter;
class Tree_Object;
class WizardObject;

namespace GeometryForm {
// The texts of the forms on the page and on a colour printer.
QColor FormColour();
// RGB (200, 0, 0) on a colour printer, black on a grey-scale one.
QColor PrintColour(const QPrinter &printer);

// The box stands on the page's contents with its lower edge on the baseline.
void PlaceBox(WizardObject *wizard, InputBox *box, int x, int baseline);
// Box 1 takes the keyboard focus, unless the page is busy loading.
void FocusBox(WizardObject *wizard, InputBox *box);
// Every box holds at least one character (a null box counts as empty).
bool AllFilled(const QList<InputBox *> &boxes);
// The solve actions go on when complete, off otherwise.
void UpdateSolveActions(WizardObject *wizard, bool complete);

// The number of a box's text (0 for a null box).
double Value(const InputBox *box);
// Two values are the same number, up to the rounding of their texts.
bool SameNumber(double a, double b);
// A text such as 5/0 stands for no number: the first such box is refused
// with message 43 and gets the focus. True when every value is finite.
bool CheckFinite(WizardObject *wizard, const QList<InputBox *> &boxes);
// Shows the catalogue message (nothing while the page is busy), gives the
// box the focus when one is named (not while busy) and opens the inputs
// for editing again. Returns false, for the tests to return.
bool Refuse(WizardObject *wizard, int code, InputBox *focus = nullptr);

// The translated topic title in Arial 16 bold at the title position.
void PaintTitle(WizardObject *wizard, QPainter *painter);
// Prints the explanation of the first line from y on, then moves the line
// below it (100 under the printed explanation), as the printed page shows
// it; nothing without a first line.
void PrintFirstLineExplanation(WizardObject *wizard, int y, int &pageCounter, QPainter &painter,
                               QPrinter &printer, PrintSetup &setup);
// Clears the texts of the boxes.
void ClearBoxes(const QList<InputBox *> &boxes);
// The box's text; empty for a null box.
QString TextOf(const InputBox *box);
// A null box takes nothing.
void SetText(InputBox *box, const QString &text);
// Some of the boxes hold text.
bool AnyFilled(std::initializer_list<const InputBox *> boxes);

// A new empty line at the page's left margin and y for the user to type
// into, appended as the problem's current line; the caret blinks in it.
void AppendTypedLine(WizardObject *wizard, int y);
// The wizard's first line, built and explained, becomes the problem's
// current line: measured, the cursor in its root, every node owned by the
// line, and drawn.
void AppendFirstLine(WizardObject *wizard, Tree_Object *line);
} // namespace GeometryForm
