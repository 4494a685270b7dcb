// The elements a problem writes into its page element: solve state, visibility, solution parameters
// and lines; and its MathML.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class Data;

// Only the lines the step commands cannot make again are stored: the first
// line and every line the user typed or transformed, each followed by a
// "count" of the step commands that make the lines after it.
namespace ProblemXml
{
// "solved" (solveMode: the page is solving, not graphing), then "visibility".
void WriteSolved(const Data &problem, bool solveMode, QDomDocument &document, QDomElement &page);
// "parameters" with "reals", "equations", "quadratic", "notation", "angle".
void WriteSolutionParameters(const Data &problem, QDomDocument &document, QDomElement &page);
// The "node"/"count" pairs.
void WriteLines(const Data &problem, QDomDocument &document, QDomElement &page);
// The first line and the lines the user typed or transformed are saved;
// the lines between them are made again by replaying the steps.
bool IsSavedLine(const Data &problem, int index);
// The steps to replay after the saved line at index: among it and the
// generated lines up to the next saved line, the visible ones but the last.
int ReplayCount(const Data &problem, int index);

// Reads a "node" into the problem: position 0 replaces the first line's
// tree, a later position appends a line below the last visible one. False
// with error or the problem's pending message saying why; the line then
// keeps what it had.
bool ReadLine(Data &problem, const QDomElement &element, int position, QString &error);
// Reads the solution parameters into the problem; unknown children are ignored.
void ReadSolutionParameters(Data &problem, const QDomElement &parameters);

// The document becomes "mathml" with one MathML "math" element per visible
// line; a text that does not parse leaves it empty (and says so in the
// debug output).
void MathMLDocument(const Data &problem, QDomDocument &document);
} // namespace ProblemXml
