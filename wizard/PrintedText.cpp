// Printed headings and framed explanation paragraphs of the wizards that print themselves.
#include "wizard/PrintedText.h"

#include "explain/DrawLabelBox.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

void DrawCentredHeading(QPainter &painter, int y, const QString &text)
{
    const QFont previous = painter.font();
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // Half the window's logical width less half the text's: 800 wide with a 100 wide heading gives
    // 400 - 50 = 350. A heading wider than the window gets a negative x and runs over both edges.
    const int x = painter.window().width() / 2 - metrics.horizontalAdvance(text) / 2;
    painter.drawText(QPoint(x, y + metrics.height() + 5), text);
    painter.setFont(previous);
}

void LayOutPrintedHtml(QTextDocument &document, const QString &html)
{
    // Font and style sheet come before setHtml, because the sheet is applied only while HTML is
    // parsed; set later, it would leave the links unchanged.
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    document.setDefaultStyleSheet(QStringLiteral("a { color: #000000; text-decoration: none; }"));
    document.setHtml(html);
    // Rounded up, so a natural width of 120.3 becomes 121 and the longest line does not wrap for
    // want of a fraction.
    document.setTextWidth(std::ceil(document.idealWidth()));
}

void MeasurePrintedHtml(const QString &html, int &height, int &width)
{
    // Zeroed first, so the early return still leaves both results defined.
    height = 0;
    width = 0;
    if (html.isEmpty())
        return;
    QTextDocument document;
    LayOutPrintedHtml(document, html);
    width = static_cast<int>(std::ceil(document.textWidth()));
    height = static_cast<int>(std::ceil(document.size().height()));
}

void PrintFramedHtml(QPainter &painter, int x, int y, int number, const QString &html)
{
    if (html.isEmpty())
        return;
    QTextDocument document;
    LayOutPrintedHtml(document, html);
    // The same layout and rounding as in MeasurePrintedHtml, so the frame takes exactly the space
    // a caller measured.
    const int width = static_cast<int>(std::ceil(document.textWidth()));
    const int height = static_cast<int>(std::ceil(document.size().height()));
    painter.save();
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x, y, width, height);
    DrawLabelBox(x, y, QString::number(number), &painter);
    // Only after the frame and label, which take page coordinates; the layout draws from its own
    // origin.
    painter.translate(x, y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, Qt::black);
    context.palette.setColor(QPalette::LinkVisited, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
