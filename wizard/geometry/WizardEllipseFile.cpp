// The ellipse wizard in the worksheet file, its inputs handed to a related worksheet, and its
// printed form.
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
#include <QPainter>
#include <QPrinter>

using GeometryForm::SetText;
using GeometryForm::TextOf;

// --- The worksheet file -------------------------------------------------------------------

void WizardEllipse::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return;
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("y1"), TextOf(box2));
    values.setAttribute(QStringLiteral("x1"), TextOf(box1));
    values.setAttribute(QStringLiteral("y2"), TextOf(box4));
    values.setAttribute(QStringLiteral("x2"), TextOf(box3));
    if (topic != WizardEllipseAxesAndCenter)
        values.setAttribute(QStringLiteral("fx1"), TextOf(box5));
    if (topic == WizardEllipseFociPoint)
        values.setAttribute(QStringLiteral("fy1"), TextOf(box6));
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
    SetText(box1, values.attribute(QStringLiteral("x1")));
    SetText(box2, values.attribute(QStringLiteral("y1")));
    SetText(box3, values.attribute(QStringLiteral("x2")));
    SetText(box4, values.attribute(QStringLiteral("y2")));
    SetText(box5, values.attribute(QStringLiteral("fx1")));
    SetText(box6, values.attribute(QStringLiteral("fy1")));
    if (topic == WizardEllipseAxesAndCenter && values.hasAttribute(QStringLiteral("Option")))
        OptionSelected(values.attribute(QStringLiteral("Option")).toInt());
    Refresh();
}

// --- Inputs for a related worksheet
// ---------------------------------------------------------------

WizardData *WizardEllipse::CreateWizardData()
{
    auto *data = new WizardData(topic);
    for (const InputBox *box : Boxes())
        WizardData::AddValue(data, TextOf(box));
    return data;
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

// --- Printing
// -------------------------------------------------------------------------------------

void WizardEllipse::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    // The screen form's rows 100, 150 ... 300 move to y, y + 50 ... y + 200.
    const auto row = [y](int screen) { return y + screen - 100; };
    const QString xName = QStringLiteral("x");
    const QString yName = QStringLiteral("y");
    QList<QPair<QPoint, QString>> texts;
    const auto pointRows = [&]() {
        DrawIndexedName(xName, 1, &painter, QPoint(100, row(150)));
        DrawIndexedName(yName, 1, &painter, QPoint(275, row(150)));
        DrawIndexedName(xName, 2, &painter, QPoint(100, row(200)));
        DrawIndexedName(yName, 2, &painter, QPoint(275, row(200)));
        texts = {{QPoint(150, row(150)), TextOf(box1)},
                 {QPoint(325, row(150)), TextOf(box2)},
                 {QPoint(150, row(200)), TextOf(box3)},
                 {QPoint(325, row(200)), TextOf(box4)}};
    };
    switch (topic) {
    case WizardEllipseFociPoint:
        DrawIndexedName(tr("Foci"), 0, &painter, QPoint(100, row(100)));
        pointRows();
        DrawIndexedName(tr("Point on the ellipse"), 0, &painter, QPoint(100, row(250)));
        DrawIndexedName(xName, 3, &painter, QPoint(100, row(300)));
        DrawIndexedName(yName, 3, &painter, QPoint(275, row(300)));
        texts.append({QPoint(150, row(300)), TextOf(box5)});
        texts.append({QPoint(325, row(300)), TextOf(box6)});
        break;
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        DrawIndexedName(topic == WizardEllipseEndpointsMajorAxis
                            ? tr("Endpoints of the major axis")
                            : tr("Endpoints of the minor axis"),
                        0, &painter, QPoint(100, row(100)));
        DrawIndexedName(topic == WizardEllipseEndpointsMajorAxis
                            ? tr("Length of the minor axis (2b)")
                            : tr("Length of the major axis (2a)"),
                        0, &painter, QPoint(500, row(100)));
        pointRows();
        texts.append({QPoint(550, row(150)), TextOf(box5)});
        break;
    case WizardEllipseAxesAndCenter:
        DrawIndexedName(tr("Center of the ellipse"), 0, &painter, QPoint(100, row(100)));
        DrawIndexedName(tr("Lengths of the major and minor axes"), 0, &painter,
                        QPoint(400, row(100)));
        DrawIndexedName(tr("Major axis (2a)"), 0, &painter, QPoint(400, row(150)));
        DrawIndexedName(tr("Minor axis (2b)"), 0, &painter, QPoint(400, row(200)));
        DrawIndexedName(xName, -1, &painter, QPoint(100, row(150)));
        DrawIndexedName(yName, -1, &painter, QPoint(100, row(200)));
        texts = {{QPoint(150, row(150)), TextOf(box1)},
                 {QPoint(150, row(200)), TextOf(box2)},
                 {QPoint(550, row(150)), TextOf(box3)},
                 {QPoint(550, row(200)), TextOf(box4)}};
        break;
    default:
        break;
    }
    for (const auto &text : texts)
        painter.drawText(text.first, text.second);
    painter.restore();
}

void WizardEllipse::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                          PrintSetup &setup)
{
    GeometryForm::PrintFirstLineExplanation(this, 400, pageCounter, painter, printer, setup);
}
