// The pre-algebra wizard in the worksheet file and on the printer.
#include "wizard/prealgebra/WizardPreAlgebra.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/prealgebra/PreAlgebraLifecycle.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QPainter>
#include <QPrinter>

using GeometryForm::SetText;
using GeometryForm::TextOf;

namespace {

// The printed form counts every character as wide as the font's point size.
const int kCharacterWidth = 14;

} // namespace

// --- The worksheet file --------------------------------------------------------------------------

void WizardPreAlgebra::WriteXml(QDomDocument &document, QDomElement &element)
{
    // Without a page the solve mode is written as false.
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement values = document.createElement(QStringLiteral("values"));
    // The x attributes hold the upper terms and the y attributes the lower ones, so the second box
    // is y1. For percentages x1 is p, y1 is b and x2 is r: 15 percent of 40 with the result asked
    // for gives x1 "15", y1 "40" and an empty x2. ReadXml relies on the same pairing.
    values.setAttribute(QStringLiteral("y1"), TextOf(valueBox2));
    values.setAttribute(QStringLiteral("x1"), TextOf(valueBox1));
    if (topic == WizardProportions)
        values.setAttribute(QStringLiteral("y2"), TextOf(valueBox4));
    // A ratio has two terms and writes neither x2 nor y2; a percentage has three values and leaves
    // out y2.
    if (topic == WizardProportions || topic == WizardPercentages)
        values.setAttribute(QStringLiteral("x2"), TextOf(valueBox3));
    element.appendChild(values);
    WriteCount(document, element, problem->LastIndex() + 1);
}

void WizardPreAlgebra::ReadXml(const QDomElement &element)
{
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (values.isNull())
        return;
    // The topic is not checked here: an attribute the topic does not write reads as an empty text.
    SetText(valueBox1, values.attribute(QStringLiteral("x1")));
    SetText(valueBox2, values.attribute(QStringLiteral("y1")));
    SetText(valueBox3, values.attribute(QStringLiteral("x2")));
    SetText(valueBox4, values.attribute(QStringLiteral("y2")));
    // OkPressed hands this count to SolveOrReplay.
    savedLines = PreAlgebraLifecycle::SavedLines(element);
    Refresh();
}

// --- Printing ------------------------------------------------------------------------------------

void WizardPreAlgebra::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    switch (topic) {
    case WizardPercentages: {
        // One line: p % of b = r, with a blank for the value to find.
        const auto shown = [](const InputBox *box) {
            // An empty box prints as a blank of six characters, so the widths below also leave
            // room for the value to find.
            const QString text = TextOf(box);
            return text.isEmpty() ? QStringLiteral(" ____ ") : text;
        };
        const QString p = shown(valueBox1), b = shown(valueBox2), r = shown(valueBox3);
        const QString of = PercentOfLabel();
        painter.drawText(QPoint(100, y), p);
        // Each piece starts where the one before it ends, at 14 units a character. With p "15", a
        // label of 6 characters and b "40", the label starts at 128, b at 212, the equals sign at
        // 240 and r at 282. An empty p moves the label to 184.
        const int ofX = 100 + kCharacterWidth * p.length();
        DrawIndexedName(of, 0, &painter, QPoint(ofX, y));
        const int baseX = ofX + kCharacterWidth * of.length();
        painter.drawText(QPoint(baseX, y), b);
        const int equalsX = baseX + kCharacterWidth * b.length();
        DrawIndexedName(QStringLiteral(" = "), 0, &painter, QPoint(equalsX, y));
        // The 3 is the length of " = " with its two spaces and must follow that text if it
        // changes.
        painter.drawText(QPoint(equalsX + kCharacterWidth * 3, y), r);
        break;
    }
    case WizardProportions:
        // The two fraction lines are 110 wide with a gap of 40 between them, where the equals sign
        // stands. The terms start 5 inside the left end of their line, the upper ones 5 above it
        // and the lower ones 25 below.
        DrawLine(&painter, QPoint(95, y), QPoint(205, y));
        DrawLine(&painter, QPoint(245, y), QPoint(355, y));
        DrawIndexedName(QStringLiteral("="), 0, &painter, QPoint(220, y + 5));
        painter.drawText(QPoint(100, y - 5), TextOf(valueBox1));
        painter.drawText(QPoint(100, y + 25), TextOf(valueBox2));
        painter.drawText(QPoint(250, y - 5), TextOf(valueBox3));
        painter.drawText(QPoint(250, y + 25), TextOf(valueBox4));
        break;
    case WizardRatios:
        // The ratio's colon is drawn as two dots, one 10 above the other, between the terms.
        DrawIndexedName(QStringLiteral("."), 0, &painter, QPoint(200, y - 5));
        DrawIndexedName(QStringLiteral("."), 0, &painter, QPoint(200, y - 15));
        painter.drawText(QPoint(100, y), TextOf(valueBox1));
        painter.drawText(QPoint(250, y), TextOf(valueBox2));
        break;
    default:
        break;
    }
    painter.restore();
}

void WizardPreAlgebra::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                             PrintSetup &setup)
{
    // The range test depends on the order of the topic constants: a new one placed between these
    // two would be let through as well.
    if (topic >= WizardRatios && topic <= WizardPercentages)
        GeometryForm::PrintFirstLineExplanation(this, 250, pageCounter, painter, printer, setup);
}

void WizardPreAlgebra::PlaceFirstStep()
{
    Tree_Object *first = problem->FirstLine();
    if (!first || !page)
        return;
    // These are the heights AppendFirstStep gives a new line through its constants, and the two
    // places have to be changed together.
    const int y = topic == WizardRatios ? 200 : topic == WizardPercentages ? 250 : 300;
    Paper::PlaceLine(first, page->leftMargin, y);
    // Marks are cleared and the line measured before the page is updated from it.
    first->ClearMarks();
    first->Measure();
    page->UpdateProblem(first);
}
