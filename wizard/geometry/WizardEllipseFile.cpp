// The ellipse wizard in the worksheet file and its inputs handed to a related worksheet.
#include "wizard/geometry/WizardEllipse.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"

#include <QDomDocument>
#include <QDomElement>

using GeometryForm::SetText;
using GeometryForm::TextOf;

// --- The worksheet file -------------------------------------------------------------------

void WizardEllipse::WriteXml(QDomDocument &document, QDomElement &element)
{
    WriteProblemState(document, element);
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return;
    QDomElement values = FormValues(document);
    const bool built = problem->LastIndex() >= 0;
    if (topic == WizardEllipseAxesAndCenter && built)
        values.setAttribute(QStringLiteral("Option"), QString::number(option));
    element.appendChild(values);
    // One replayed command builds the first line (topic 38: the option
    // does), then each saved command adds what it added, hidden lines and
    // all; a worksheet whose lines the visibility hides counts commands,
    // not lines.
    int count = 0;
    if (built)
        count = presses + (topic == WizardEllipseAxesAndCenter ? 0 : 1);
    WriteCount(document, element, count);
}

void WizardEllipse::ReadXml(const QDomElement &element)
{
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return;
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (values.isNull())
        return;
    ReadFormValues(values);
    if (topic == WizardEllipseAxesAndCenter && values.hasAttribute(QStringLiteral("Option")))
        OptionSelected(values.attribute(QStringLiteral("Option")).toInt());
    Refresh();
}

// --- Inputs for a related worksheet
// ---------------------------------------------------------------

WizardData *WizardEllipse::CreateWizardData()
{
    return FormData();
}

void WizardEllipse::RestoreFromWizardData(WizardData *data)
{
    // An ellipse wizard never hands over an expression.
    if (data->savedStep) {
        Node_Object::DeleteSubtree(data->savedStep);
        data->savedStep = nullptr;
    }
    if (data->topic != topic)
        return;
    const QList<InputBox *> boxes = Boxes();
    for (int i = 0; i < boxes.size() && i < data->values.size(); ++i)
        SetText(boxes.at(i), data->values.at(i));
}

bool WizardEllipse::CanReuseData(WizardType target)
{
    if (target != topic)
        return false;
    // The foci topic is offered by its foci, not by the point alone.
    QList<InputBox *> tested = Boxes();
    if (topic == WizardEllipseFociPoint)
        tested = {box1, box2, box3, box4};
    for (const InputBox *box : tested)
        if (box && !box->text().isEmpty())
            return true;
    return false;
}
