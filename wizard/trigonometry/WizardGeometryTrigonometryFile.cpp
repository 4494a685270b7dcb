// The angle wizard in the worksheet file, on paper, in a related wizard, and when its solution
// goes.
#include "wizard/trigonometry/WizardGeometryTrigonometry.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

namespace {

// Saves and restores the typed angle, prints the form, hands the angle to a related wizard and
// resets the form when its solution goes. The angle is handled as the text in the box throughout,
// so a fraction such as 90/4 survives saving and reuse as typed. Reading and clearing both end in
// Refresh, which brings the Solve actions in line with the box. The first line's height here must
// equal the one used where that line is built.
const int kFirstLineY = 200;
const int kPrintedPromptX = 100;
const int kPrintedAngleX = 250;

} // namespace

// --- The worksheet file ------------------------------------------------------------------

void WizardGeometryTrigonometry::WriteXml(QDomDocument &document, QDomElement &element)
{
    // The mode, visibility and angle unit come first, so that reading the
    // file back replays the same lines.
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (IsAngleTopic(topic)) {
        QDomElement values = document.createElement(QStringLiteral("values"));
        values.setAttribute(QStringLiteral("angle"), angleBox ? angleBox->text() : QString());
        element.appendChild(values);
    }
    // Written for every topic, unlike the angle.
    WriteCount(document, element, static_cast<int>(problem->lines.size()));
}

void WizardGeometryTrigonometry::ReadXml(const QDomElement &element)
{
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    // A worksheet without the element leaves the box and the Solve actions as they are.
    if (values.isNull())
        return;
    if (IsAngleTopic(topic) && angleBox)
        angleBox->setText(values.attribute(QStringLiteral("angle")));
    Refresh();
}

// --- Explanation and printing -------------------------------------------------------------

bool WizardGeometryTrigonometry::ExplanationNeeded()
{
    return problem->CurrentLine() == problem->FirstLine();
}

void WizardGeometryTrigonometry::PrintWithoutExplanation(QPainter &painter, QPrinter &printer,
                                                         int pageWidth)
{
    painter.save();
    painter.setPen(printer.colorMode() == QPrinter::Color ? QColor(200, 0, 0) : QColor(Qt::black));
    // The title may wrap over several lines, so the prompt and the angle take their common height
    // from the value returned here.
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    if (IsAngleTopic(topic)) {
        DrawIndexedName(tr("Enter an angle", "NOTE: 'Enter' is in imperative mood, and should be "
                                             "translated accordingly."),
                        0, &painter, QPoint(kPrintedPromptX, y));
        painter.drawText(QPoint(kPrintedAngleX, y), angleBox ? angleBox->text() : QString());
    }
    painter.restore();
}

void WizardGeometryTrigonometry::PrintFirstExplanation(int &pageCounter, QPainter &painter,
                                                       QPrinter &printer, PrintSetup &setup)
{
    PrintFirstStepExplanation(this, kFirstLineY, pageCounter, painter, printer, setup);
}

void WizardGeometryTrigonometry::PlaceFirstStep()
{
    PlaceFirstStepAt(this, kFirstLineY);
}

// --- A related wizard ----------------------------------------------------------------------

bool WizardGeometryTrigonometry::CanReuseData(WizardType target)
{
    // Only asks for some text, not for a fitting value: 120 from a supplement is passed on to a
    // complement, whose first press then refuses it as above 90.
    return IsAngleTopic(target) && angleBox && !angleBox->text().isEmpty();
}

// The caller receives the object; the constructor that takes it as data deletes it.
WizardData *WizardGeometryTrigonometry::CreateWizardData()
{
    auto *data = new WizardData(topic);
    WizardData::AddValue(data, angleBox ? angleBox->text() : QString());
    return data;
}

// --- When the solution goes -------------------------------------------------------------------

void WizardGeometryTrigonometry::SetSolved(bool solved)
{
    // Only unlocks the input; a call with true changes nothing.
    if (!solved)
        inputsEditable = true;
}

void WizardGeometryTrigonometry::ClearWorksheet()
{
    if (IsAngleTopic(topic)) {
        if (angleBox)
            angleBox->clear();
        ClearSolution();
        // Has to come before setFocus, since a box refuses the focus while the inputs are locked.
        SetSolved(false);
        if (angleBox)
            angleBox->setFocus();
    }
    SetSolved(false);
    // The box is empty by now, so this turns the Solve actions off.
    Refresh();
}

bool WizardGeometryTrigonometry::ChangeVisibility()
{
    // With no lines there is nothing to lose, so the base class, which asks the user, is not
    // called.
    if (problem->lines.empty())
        return true;
    return WizardObject::ChangeVisibility();
}

bool WizardGeometryTrigonometry::AllowSolutionChange()
{
    if (problem->lines.empty())
        return true;
    return WizardObject::AllowSolutionChange();
}
