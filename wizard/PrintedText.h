// The pieces of a wizard's printed solution: the centred "STEP n" heading and the framed,
// numbered explanation paragraphs.
#pragma once

#include <QString>

class QPainter;
class QTextDocument;

// text in Arial 10 bold, centred on the painter's window, its baseline one
// font height and 5 below y; the painter's font is kept.
void DrawCentredHeading(QPainter &painter, int y, const QString &text);
// html laid out in Arial 10 at its natural width, links in black.
void LayOutPrintedHtml(QTextDocument &document, const QString &html);
// The size LayOutPrintedHtml gives html; 0 × 0 for an empty text.
void MeasurePrintedHtml(const QString &html, int &height, int &width);
// html laid out so, framed in black at (x, y) with the label number at the
// frame's corner, its text in black; nothing for an empty text.
void PrintFramedHtml(QPainter &painter, int x, int y, int number, const QString &html);
