// The elements a problem writes into its page element: solve state, visibility, solution parameters
// and lines; and its MathML.
#pragma once

#include "document/files/PageElement.h"
#include "expr/LineOrigin.h"

#include <QChar>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

class Data;
class Node_Object;
class PageWindow;
class Tree_Object;

// Only the lines the step commands cannot make again are stored: the first
// line and every line the user typed or transformed, each followed by a
// "count" of the step commands that make the lines after it. The page
// element's format is PageElement's; these say what a problem puts in it.
namespace ProblemXml {
// The text of "solved" (solveMode: the page is solving, not graphing); null
// for an element without text.
QString SolvedText(const Data &problem, bool solveMode);
// "solved" (solveMode: the page is solving, not graphing), then "visibility".
void WriteSolved(const Data &problem, bool solveMode, QDomDocument &document, QDomElement &page);
// The problem's solution parameters as the page element keeps them.
PageParameters Parameters(const Data &problem);
// "parameters" with "reals", "equations", "quadratic", "notation", "angle".
void WriteSolutionParameters(const Data &problem, QDomDocument &document, QDomElement &page);
// The saved line at index with the count of steps after it.
PageSavedLine SavedLine(const Data &problem, int index);
// The "node"/"count" pairs.
void WriteLines(const Data &problem, QDomDocument &document, QDomElement &page);
// The commands that made the lines after the saved line at index, for the
// "steps" attribute of its "count" (the attribute is new; readers that do
// not know it replay "count" steps of their own choice): one letter for
// each step command that made lines ('s' Simplify, 'c' Check solution,
// 'g' Graph), its capital for one that made nothing ('A': Solve all ended
// there). Empty when a line's command is not known.
QString StepCommands(const Data &problem, int index);
QChar StepLetter(LineOrigin::Command command);
LineOrigin::Command StepCommand(QChar letter);
// The line was made by a manipulation or conversion of the user's.
bool MadeByTransformation(const Tree_Object &line);
// The first line and the lines the user typed or transformed are saved;
// the lines between them are made again by replaying the steps.
bool IsSavedLine(const Data &problem, int index);
// The steps to replay after the saved line at index: among it and the
// generated lines up to the next saved line, the visible ones but the last.
int ReplayCount(const Data &problem, int index);

// Reads a "node" into the problem: position 0 replaces the first line's
// tree, a later position appends a line below the last visible one. False
// with error saying why; the line then
// keeps what it had. captionWindow translates the texts marked for it when
// the problem has no page (ReadNodeTreeXml).
bool ReadLine(Data &problem, const QDomElement &element, int position, QString &error,
              const PageWindow *captionWindow = nullptr);
// tree, written as a "node" element and read back, is saved: the trees
// agree in everything the file keeps of them.
bool ReadsBackAs(Node_Object *tree, Node_Object *saved);
// The solution parameters read from a page element become the problem's;
// those the element left out stay as they were.
void ApplyParameters(Data &problem, const PageParameters &parameters);

// The document becomes "mathml" with one MathML "math" element per visible
// line; a text that does not parse leaves it empty (and says so in the
// debug output).
void MathMLDocument(const Data &problem, QDomDocument &document);
} // namespace ProblemXml
