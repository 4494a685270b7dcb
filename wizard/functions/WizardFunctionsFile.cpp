// The function wizard's worksheet element and its printed form.
#include "wizard/functions/WizardFunctions.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/functions/RelationTable.h"
#include "wizard/geometry/GeometryForm.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// ReadPoints stops filling a row at this column even if pointCount were larger. The typed count
// itself is checked by ReadPointCount.
const int kMaxPoints = 10;
// The printed table: the label column, then one narrow column per point.
const int kPrintLeft = 100;
// With the left edge at 100, the labels start at 100, point 1 at 100 + 150 = 250, point 2 at 300
// and point 10 at 700.
const int kPrintLabelWidth = 150;
const int kPrintColumnWidth = 50;
const int kPrintRowGap = 50;
const int kPrintCountX = 400;
const int kPrintVerdictGap = 200;

// The writer and the reader both build their tags here, p1, p2 and so on, so the two cannot drift
// apart. Numbering starts at 1 because column 0 of the table holds the row labels.
QString PointName(int column)
{
    return QStringLiteral("p") + QString::number(column);
}

} // namespace

// Entry 0 of the mode box stands for points and entry 1 for an equation. Without the box, or in
// another topic, the answer is false and the callers take the path for typed lines.
bool WizardFunctions::InPointsMode() const
{
    return topic == WizardRelationIsFunction && modeCombo && modeCombo->currentIndex() == 0;
}

// A relation given by points is saved as a values element with its count and two rows; other
// problems are saved as their lines. ReadXml tells the two forms apart by the tag it meets first,
// values or node.
void WizardFunctions::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (!InPointsMode()) {
        ProblemXml::WriteLines(*problem, document, element);
        // This has to come after the lines are written, because it edits the count children that
        // element already holds.
        WriteRunCounts(element);
        return;
    }
    QDomElement values = document.createElement(QStringLiteral("values"));
    // The text of the box is saved, not pointCount, so a count that was refused comes back as it
    // was typed and is judged again on reading.
    values.setAttribute(QStringLiteral("count"), pointCountBox ? pointCountBox->text() : QString());
    QDomElement xs = document.createElement(QStringLiteral("x"));
    WritePointRow(document, xs, 0);
    values.appendChild(xs);
    QDomElement ys = document.createElement(QStringLiteral("y"));
    WritePointRow(document, ys, 1);
    values.appendChild(ys);
    element.appendChild(values);
}

void WizardFunctions::WriteRunCounts(QDomElement &element) const
{
    // Each count is read back as that many solving runs; a restated line
    // came with the run after it, so it is taken off its part's count.
    auto restated = [this](const Tree_Object *line) {
        return std::find(restatedLines.begin(), restatedLines.end(), line) != restatedLines.end();
    };
    const int last = problem->LastIndex();
    int index = 0;
    for (QDomElement count = element.firstChildElement(QStringLiteral("count")); !count.isNull();
         count = count.nextSiblingElement(QStringLiteral("count"))) {
        int extra = 0;
        for (++index; index <= last && !ProblemXml::IsSavedLine(*problem, index); ++index) {
            const Tree_Object *line = problem->lines[static_cast<size_t>(index)].get();
            // A hidden restated line takes nothing off the count.
            if (line->visible && restated(line))
                ++extra;
        }
        if (extra == 0)
            continue;
        // Text that is no number reads as 0, and the lower bound keeps the result from going
        // negative: a count of 1 with two restated lines gives 0, not -1.
        const int runs = qMax(0, count.text().toInt() - extra);
        // The old text has to go first. The text of an element joins its text nodes, so 3 followed
        // by a new 2 would be read back as 32.
        while (count.hasChildNodes())
            count.removeChild(count.firstChild());
        count.appendChild(element.ownerDocument().createTextNode(QString::number(runs)));
    }
}

void WizardFunctions::WritePointRow(QDomDocument &document, QDomElement &parent, int row)
{
    for (int column = 1; column <= pointCount; ++column) {
        QDomElement point = document.createElement(PointName(column));
        // A discarded table reads as empty cells.
        point.appendChild(document.createTextNode(CellText(row, column)));
        // An empty cell still gets its element. ReadPoints expects the tags without gaps, so
        // leaving one out would make it pass over the rest of the row.
        parent.appendChild(point);
    }
}

// The first values or node child decides the mode and ends the search; children with other tags
// are passed over. Without either, the mode box stays as it is.
void WizardFunctions::ReadXml(const QDomElement &element)
{
    if (topic != WizardRelationIsFunction || !modeCombo)
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("values")) {
            ReadPoints(child);
            return;
        }
        if (child.tagName() == QLatin1String("node")) {
            modeCombo->setCurrentIndex(1);
            // The combo box signals only a change of its index, so the handler is called directly
            // to cover the case where entry 1 was already chosen.
            SelectionChanged(1);
            return;
        }
    }
}

void WizardFunctions::ReadPoints(const QDomElement &values)
{
    modeCombo->setCurrentIndex(0);
    pointsMode = true;
    const QString count = values.attribute(QStringLiteral("count"));
    if (pointCountBox)
        pointCountBox->setText(count);
    // A count outside 1 to 10 is refused as it is when typed: no table.
    if (!ReadPointCount()) {
        pointCount = 0;
        Refresh();
        return;
    }
    // The table has to exist before its pointer is fetched below and its cells are filled.
    CreatePointsTable();
    Refresh();
    auto *table = qobject_cast<RelationTable *>(pointsTable.data());
    for (QDomElement row = values.firstChildElement(); !row.isNull();
         row = row.nextSiblingElement()) {
        const int index = row.tagName() == QLatin1String("x")   ? 0
                          : row.tagName() == QLatin1String("y") ? 1
                                                                : -1;
        if (index < 0)
            continue;
        // Counting restarts for each row. Tags are taken in rising order only: from p1, p3, p2 the
        // cells 1 and 2 are filled and p3 is passed over.
        int expected = 1;
        for (QDomElement point = row.firstChildElement(); !point.isNull();
             point = point.nextSiblingElement()) {
            if (expected > kMaxPoints || expected > pointCount)
                break;
            if (point.tagName() != PointName(expected))
                continue;
            table->SetCellText(index, expected, point.text());
            ++expected;
        }
    }
}

void WizardFunctions::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    const char *imperative =
        "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";
    if (topic == WizardComposeFunctions)
        DrawIndexedName(tr("Enter the two functions", imperative), 0, &painter,
                        QPoint(kPrintLeft, y));
    else if (topic != WizardRelationIsFunction)
        DrawIndexedName(PromptText(), 0, &painter, QPoint(kPrintLeft, y));
    if (topic == WizardRelationIsFunction) {
        int verdict = expressionVerdict;
        if (InPointsMode()) {
            DrawIndexedName(tr("Enter the number of points", imperative), 0, &painter,
                            QPoint(kPrintLeft, y));
            painter.drawText(QPoint(kPrintCountX, y),
                             pointCountBox ? pointCountBox->text() : QString());
            if (pointsTable) {
                y += kPrintRowGap;
                // If the title ends at y = 80, the x row is drawn at 130, the y row at 180, y ends
                // at 230 and the verdict stands at 430.
                for (int row = 0; row < 2; ++row) {
                    int x = kPrintLeft;
                    for (int column = 0; column <= pointCount; ++column) {
                        painter.drawText(QPoint(x, y), CellText(row, column));
                        x += column == 0 ? kPrintLabelWidth : kPrintColumnWidth;
                    }
                    y += kPrintRowGap;
                }
                // The verdict on points is worked out afresh from the cells; a table with an empty
                // cell gives -1, which prints no verdict.
                verdict = PointsComplete() ? (PointsFormAFunction() ? 1 : 0) : -1;
            }
        } else {
            DrawIndexedName(tr("Enter the equation that you wish to classify", imperative), 0,
                            &painter, QPoint(kPrintLeft, y));
        }
        // Only a verdict the wizard reached is printed.
        if (verdict >= 0)
            painter.drawText(QPoint(kPrintLeft, y + kPrintVerdictGap),
                             verdict ? tr("The given relation is a function.")
                                     : tr("The given relation is not a function."));
    }
    painter.restore();
}
