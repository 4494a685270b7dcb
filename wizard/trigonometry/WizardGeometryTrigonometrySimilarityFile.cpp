// The similar-triangles wizard in the worksheet file, on paper, in a related wizard, and when its
// solution goes.
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace {

const int kFirstLineY = 400;
const int kPrintedFirstLineY = 400;
// The file's names of the boxes a to f.
const char *const kBoxNames[] = {"a", "b", "c", "d", "e", "f"};
// A printed value's baseline stands this far above its box's lower edge,
// where the box shows the text.
const int kValueDescent = 5;

} // namespace

// --- The worksheet file ------------------------------------------------------------------

void WizardGeometryTrigonometrySimilarity::WriteXml(QDomDocument &document, QDomElement &element)
{
    // The mode, visibility and parameters come first, so that reading the
    // file back replays the same lines.
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement identity = document.createElement(QStringLiteral("identity"));
    identity.appendChild(document.createTextNode(QString::number(SelectedRule())));
    element.appendChild(identity);
    QDomElement values = document.createElement(QStringLiteral("values"));
    for (int box = 0; box < BoxCount; ++box)
        values.setAttribute(QLatin1String(kBoxNames[box]), Text(Box(box)));
    element.appendChild(values);
    // One press per line; the verdict comes with a press that adds none.
    const int lines = static_cast<int>(problem->lines.size());
    const bool concluded = lines > 0 && HasConclusion(problem->LastLine());
    WriteCount(document, element, lines + (concluded ? 1 : 0));
}

void WizardGeometryTrigonometrySimilarity::ReadXml(const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("identity")) {
            bool number = false;
            const int rule = child.text().trimmed().toInt(&number);
            // A rule this wizard does not know places nothing.
            if (!number || rule < 0 || rule >= RuleCount || !ruleBox)
                continue;
            ruleBox->setCurrentIndex(rule);
            SelectionChanged(rule);
        } else if (child.tagName() == QLatin1String("values")) {
            for (int box = 0; box < BoxCount; ++box)
                if (boxes[box])
                    boxes[box]->setText(child.attribute(QLatin1String(kBoxNames[box])));
            Refresh();
            return;
        }
    }
}

// --- Explanation and printing -------------------------------------------------------------

bool WizardGeometryTrigonometrySimilarity::ExplanationNeeded()
{
    return problem->CurrentLine() == problem->FirstLine();
}

void WizardGeometryTrigonometrySimilarity::PrintWithoutExplanation(QPainter &painter,
                                                                   QPrinter &printer, int pageWidth)
{
    painter.save();
    const QColor ink =
        printer.colorMode() == QPrinter::GrayScale ? QColor(0, 0, 0) : QColor(200, 0, 0);
    painter.setPen(ink);
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    QPen figure(ink, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(figure);
    DrawTriangles(&painter);
    painter.setPen(ink);
    DrawIndexedName(tr("Select a rule", "NOTE: 'Select' is in imperative mood, and should be "
                                        "translated accordingly."),
                    0, &painter, QPoint(75, y + 25));
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    if (ruleBox)
        painter.drawText(QPoint(200, y + 25), ruleBox->currentText());
    // Each value where its box stands on the page: the page position, not
    // the place in the scrolled view, and on the box's own line, as the
    // figure is drawn in the page's coordinates.
    for (const QPointer<InputBox> &box : boxes) {
        if (!box)
            continue;
        const QPoint at = page ? page->ChildPos(box) : box->pos();
        painter.drawText(QPoint(at.x(), at.y() + box->height() - kValueDescent), box->text());
    }
    painter.restore();
}

void WizardGeometryTrigonometrySimilarity::PrintFirstExplanation(int &pageCounter,
                                                                 QPainter &painter,
                                                                 QPrinter &printer,
                                                                 PrintSetup &setup)
{
    PrintFirstStepExplanation(this, kPrintedFirstLineY, pageCounter, painter, printer, setup);
}

void WizardGeometryTrigonometrySimilarity::PlaceFirstStep()
{
    PlaceFirstStepAt(this, kFirstLineY);
}

// --- A related wizard ----------------------------------------------------------------------

WizardData *WizardGeometryTrigonometrySimilarity::CreateWizardData()
{
    auto *data = new WizardData(topic);
    WizardData::AddValue(data, QString::number(SelectedRule()));
    for (int box = 0; box < BoxCount; ++box)
        WizardData::AddValue(data, Text(Box(box)));
    return data;
}

void WizardGeometryTrigonometrySimilarity::LoadWizardData(WizardData *data)
{
    if (!data || data->topic != WizardTriangleSimilarity || data->values.isEmpty())
        return;
    const int rule = data->values.first().toInt();
    if (rule >= 0 && rule < RuleCount && ruleBox) {
        ruleBox->setCurrentIndex(rule);
        SelectionChanged(rule);
    }
    for (int box = 0; box < BoxCount; ++box)
        if (box + 1 < data->values.size() && boxes[box])
            boxes[box]->setText(data->values.at(box + 1));
}

// --- When the solution goes -------------------------------------------------------------------

void WizardGeometryTrigonometrySimilarity::SetSolved(bool solved)
{
    if (!solved)
        inputsEditable = true;
}

void WizardGeometryTrigonometrySimilarity::ClearWorksheet()
{
    for (QPointer<InputBox> &box : boxes)
        if (box)
            box->clear();
    ClearSolution();
    SetSolved(false);
    if (boxes[BoxA])
        boxes[BoxA]->setFocus();
    Refresh();
}

bool WizardGeometryTrigonometrySimilarity::ChangeVisibility()
{
    if (problem->lines.empty())
        return true;
    if (!Paper::AskYesNo(page, kVisibilityResolve))
        return false;
    DropSolution();
    if (boxes[BoxA])
        boxes[BoxA]->setFocus();
    return true;
}

bool WizardGeometryTrigonometrySimilarity::AllowSolutionChange()
{
    if (problem->lines.empty())
        return true;
    if (!Paper::AskYesNo(page, kLoseOldProblem))
        return false;
    DropSolution();
    if (boxes[BoxA])
        boxes[BoxA]->setFocus();
    return true;
}
