// The unit-conversion wizard in the worksheet file and on the printer.
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/prealgebra/PreAlgebraLifecycle.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace {

// A list position read from the file: 0 (no unit) when missing, not a
// number or beyond the list.
int ListPosition(const QDomElement &values, const char *name, const QComboBox *list)
{
    // The count includes the Select item at 0, so the last valid position is count - 1: in a list
    // of 18 entries 17 is accepted and 18 gives 0.
    bool number = false;
    const int position = values.attribute(QLatin1String(name)).toInt(&number);
    return number && position > 0 && position < list->count() ? position : 0;
}

} // namespace

// The units are saved as list positions, not as names, which keeps the file independent of the
// display language. It also makes the order of both lists part of the file format: reordering them
// would change the units of saved worksheets.
void WizardPreAlgebraConvertUnits::WriteXml(QDomDocument &document, QDomElement &element)
{
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("from"), fromCombo->currentIndex());
    values.setAttribute(QStringLiteral("to"), toCombo->currentIndex());
    values.setAttribute(QStringLiteral("data"), valueBox->text());
    element.appendChild(values);
    // LastIndex is the index of the last line, so one more is the number of lines.
    WriteCount(document, element, problem->LastIndex() + 1);
}

void WizardPreAlgebraConvertUnits::ReadXml(const QDomElement &element)
{
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    // Without the element the form and savedLines stay as they were.
    if (values.isNull())
        return;
    const int from = ListPosition(values, "from", fromCombo);
    fromCombo->setCurrentIndex(from);
    // Called directly because Qt sends no index change when the list already stands at from. It
    // must come before the to position is read, since that position is checked against the
    // to-list's current length.
    FromChanged(from);
    // The to-list holds the from-unit's group now.
    const int to = ListPosition(values, "to", toCombo);
    toCombo->setCurrentIndex(to);
    ToChanged(to);
    valueBox->setText(values.attribute(QStringLiteral("data")));
    savedLines = PreAlgebraLifecycle::SavedLines(element);
    // Comes last, when both units, the quantity and the line count are in place.
    Refresh();
}

void WizardPreAlgebraConvertUnits::PrintWithoutExplanation(QPainter &painter, QPrinter &printer,
                                                           int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    // The form shares one baseline, 25 below the position returned for the wrapped topic text.
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic)) + 25;
    DrawIndexedName(ConvertLabel(), 0, &painter, QPoint(100, y));
    DrawIndexedName(ToLabel(), 0, &painter, QPoint(470, y));
    // Set after the two labels, so this font applies to the quantity and the unit names drawn
    // next.
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    // The columns are fixed: a quantity wider than the 100 units up to the from-unit would run
    // into it.
    painter.drawText(QPoint(200, y), valueBox->text());
    painter.drawText(QPoint(300, y), fromCombo->currentText());
    painter.drawText(QPoint(500, y), toCombo->currentText());
    painter.restore();
}

void WizardPreAlgebraConvertUnits::PrintFirstExplanation(int &pageCounter, QPainter &painter,
                                                         QPrinter &printer, PrintSetup &setup)
{
    GeometryForm::PrintFirstLineExplanation(this, 200, pageCounter, painter, printer, setup);
}

void WizardPreAlgebraConvertUnits::PlaceFirstStep()
{
    Tree_Object *first = problem->FirstLine();
    // There is no first line before the first Solve, and nothing to place it on without a page.
    if (!first || !page)
        return;
    Paper::PlaceLine(first, page->leftMargin, 200);
    first->ClearMarks();
    first->Measure();
    // The page is updated last, once the line has its new place and has been measured.
    page->UpdateProblem(first);
}
