// The circle wizard in the worksheet file, its inputs handed to a related topic, and its printed
// form.
#include "wizard/geometry/WizardCircle.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

#include <cmath>

using GeometryForm::AnyFilled;
using GeometryForm::SetText;
using GeometryForm::TextOf;

namespace {

bool IsOneOf(int topic, std::initializer_list<int> topics)
{
    for (const int each : topics)
        if (topic == each)
            return true;
    return false;
}

// The text of a whole number or fraction scaled by 2 (doubling) or by one
// half, written as a box takes it: "5" doubles to "10", "7" halves to
// "3.5", "1/3" doubles to "2/3" and halves to "1/6". An empty or
// unreadable text stays as it is.
QString ScaledLength(const QString &text, bool doubling)
{
    const double value = WizardObject::StringToDouble(text);
    if (text.isEmpty() || !std::isfinite(value))
        return text;
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        bool numeratorRead = false, denominatorRead = false;
        const qlonglong numerator = text.left(slash).toLongLong(&numeratorRead);
        const qlonglong denominator = text.mid(slash + 1).toLongLong(&denominatorRead);
        if (numeratorRead && denominatorRead && denominator != 0) {
            if (doubling)
                return denominator % 2 == 0
                           ? QStringLiteral("%1/%2").arg(numerator).arg(denominator / 2)
                           : QStringLiteral("%1/%2").arg(numerator * 2).arg(denominator);
            return numerator % 2 == 0 ? QStringLiteral("%1/%2").arg(numerator / 2).arg(denominator)
                                      : QStringLiteral("%1/%2").arg(numerator).arg(denominator * 2);
        }
    }
    return QString::number(doubling ? value * 2 : value / 2, 'g', 6);
}

} // namespace

// --- The worksheet file -------------------------------------------------------------------

void WizardCircle::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (TypesEquation()) {
        ProblemXml::WriteLines(*problem, document, element);
        return;
    }
    if (!HasBoxesOnly(topic))
        return;
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("y1"), TextOf(box2));
    values.setAttribute(QStringLiteral("x1"), TextOf(box1));
    if (topic == WizardCircleCenterRadius)
        values.setAttribute(QStringLiteral("Radius"), TextOf(radiusBox));
    else if (topic == WizardCircleCenterDiameter)
        values.setAttribute(QStringLiteral("Diameter"), TextOf(diameterBox));
    if (topic >= WizardCircleCenterPoint) {
        values.setAttribute(QStringLiteral("y2"), TextOf(box4));
        values.setAttribute(QStringLiteral("x2"), TextOf(box3));
    }
    if (topic == WizardCircleThreePoints) {
        values.setAttribute(QStringLiteral("y3"), TextOf(box6));
        values.setAttribute(QStringLiteral("x3"), TextOf(box5));
    }
    element.appendChild(values);
    // Every command of these topics adds one line: the lines are the presses to replay.
    WriteCount(document, element, problem->LastIndex() + 1);
}

void WizardCircle::ReadXml(const QDomElement &element)
{
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (values.isNull())
        return;
    const auto read = [&values](const char *name) { return values.attribute(QLatin1String(name)); };
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        SetText(box1, read("x1"));
        SetText(box2, read("y1"));
        SetText(topic == WizardCircleCenterRadius ? radiusBox : diameterBox,
                read(topic == WizardCircleCenterRadius ? "Radius" : "Diameter"));
        break;
    case WizardCircleCenterPoint:
    case WizardCircleEndPointsDiameter:
    case WizardCircleThreePoints:
        SetText(box1, read("x1"));
        SetText(box2, read("y1"));
        SetText(box3, read("x2"));
        SetText(box4, read("y2"));
        SetText(box5, read("x3"));
        SetText(box6, read("y3"));
        break;
    default:
        break;
    }
    Refresh();
}

// --- Inputs for a related topic ---------------------------------------------------------------

bool WizardCircle::CanReuseData(WizardType target)
{
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        if (target == WizardCircleCenterRadius)
            return AnyFilled({box1, box2, radiusBox});
        if (target == WizardCircleCenterDiameter)
            return AnyFilled({box1, box2, diameterBox});
        return target == WizardCircleCenterPoint && AnyFilled({box1, box2});
    case WizardCircleCenterPoint:
        if (target == WizardCircleCenterRadius || target == WizardCircleCenterDiameter)
            return AnyFilled({box1, box2});
        return target == WizardCircleCenterPoint && AnyFilled({box1, box2, box3, box4});
    case WizardCircleEndPointsDiameter:
        return target == WizardCircleEndPointsDiameter && AnyFilled({box1, box2, box3, box4});
    case WizardCircleFindRadius:
    case WizardCircleFindCenter: {
        const Tree_Object *first = problem->FirstLine();
        return (target == WizardCircleFindRadius || target == WizardCircleFindCenter) && first &&
               first->root && first->root->type != NodeType::Undefined;
    }
    case WizardCircleThreePoints:
        if (target == WizardCircleThreePoints)
            return AnyFilled({box1, box2, box3, box4, box5, box6});
        return IsOneOf(target, {28, 29, 30, 31}) && AnyFilled({box1, box2});
    default:
        return false;
    }
}

WizardData *WizardCircle::CreateWizardData()
{
    auto *data = new WizardData(topic);
    if (TypesEquation()) {
        const Tree_Object *first = problem->FirstLine();
        if (first && first->root)
            data->savedStep = OwnerlessCopy(first->root);
        return data;
    }
    for (const InputBox *box : Boxes())
        WizardData::AddValue(data, TextOf(box));
    return data;
}

void WizardCircle::RestoreFromWizardData(WizardData *data)
{
    const int source = data->topic;
    const auto value = [data](int i) {
        return i < data->values.size() ? data->values.at(i) : QString();
    };
    const bool fromCentre = IsOneOf(source, {28, 29, 30, 34});
    switch (topic) {
    case WizardCircleCenterRadius:
        if (IsOneOf(source, {28, 29, 30, 31, 34})) {
            SetText(box1, value(0));
            SetText(box2, value(1));
        }
        // A diameter gives the radius half of it.
        if (source == WizardCircleCenterRadius)
            SetText(radiusBox, value(2));
        else if (source == WizardCircleCenterDiameter)
            SetText(radiusBox, ScaledLength(value(2), false));
        break;
    case WizardCircleCenterDiameter:
        if (fromCentre) {
            SetText(box1, value(0));
            SetText(box2, value(1));
        }
        if (source == WizardCircleCenterDiameter)
            SetText(diameterBox, value(2));
        else if (source == WizardCircleCenterRadius)
            SetText(diameterBox, ScaledLength(value(2), true));
        break;
    case WizardCircleCenterPoint:
        if (fromCentre) {
            SetText(box1, value(0));
            SetText(box2, value(1));
        }
        if (source == WizardCircleCenterPoint || source == WizardCircleThreePoints) {
            SetText(box3, value(2));
            SetText(box4, value(3));
        }
        break;
    case WizardCircleEndPointsDiameter:
        if (source == WizardCircleEndPointsDiameter || source == WizardCircleThreePoints) {
            SetText(box1, value(0));
            SetText(box2, value(1));
            SetText(box3, value(2));
            SetText(box4, value(3));
        }
        break;
    case WizardCircleFindRadius:
    case WizardCircleFindCenter: {
        Tree_Object *first = problem->FirstLine();
        if ((source == WizardCircleFindRadius || source == WizardCircleFindCenter) &&
            data->savedStep && first)
            TakeCopyIntoLine(first, data->savedStep);
        break;
    }
    case WizardCircleThreePoints:
        if (IsOneOf(source, {28, 29, 30, 31, 34})) {
            SetText(box1, value(0));
            SetText(box2, value(1));
        }
        if (source == WizardCircleEndPointsDiameter || source == WizardCircleThreePoints) {
            SetText(box3, value(2));
            SetText(box4, value(3));
        }
        if (source == WizardCircleThreePoints) {
            SetText(box5, value(4));
            SetText(box6, value(5));
        }
        break;
    default:
        break;
    }
}

// --- Printing
// -------------------------------------------------------------------------------------

void WizardCircle::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    const int y0 = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    // The labels first: the box texts keep the font the last label left.
    QList<QPair<QPoint, QString>> texts;
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        DrawIndexedName(tr("Center"), 0, &painter, QPoint(100, y0));
        DrawIndexedName(x, 1, &painter, QPoint(100, y0 + 25));
        DrawIndexedName(y, 1, &painter, QPoint(300, y0 + 25));
        DrawIndexedName(topic == WizardCircleCenterRadius ? tr("Radius") : tr("Diameter"), 0,
                        &painter, QPoint(100, y0 + 75));
        texts = {{QPoint(150, y0 + 25), TextOf(box1)},
                 {QPoint(350, y0 + 25), TextOf(box2)},
                 {QPoint(200, y0 + 75),
                  TextOf(topic == WizardCircleCenterRadius ? radiusBox : diameterBox)}};
        break;
    case WizardCircleCenterPoint:
        DrawIndexedName(tr("Center"), 0, &painter, QPoint(100, y0));
        DrawIndexedName(x, 1, &painter, QPoint(100, y0 + 25));
        DrawIndexedName(y, 1, &painter, QPoint(300, y0 + 25));
        DrawIndexedName(tr("Point on the circle"), 0, &painter, QPoint(100, y0 + 75));
        DrawIndexedName(x, 2, &painter, QPoint(100, y0 + 100));
        DrawIndexedName(y, 2, &painter, QPoint(300, y0 + 100));
        texts = {{QPoint(150, y0 + 25), TextOf(box1)},
                 {QPoint(350, y0 + 25), TextOf(box2)},
                 {QPoint(150, y0 + 100), TextOf(box3)},
                 {QPoint(350, y0 + 100), TextOf(box4)}};
        break;
    case WizardCircleEndPointsDiameter:
        DrawIndexedName(tr("Endpoints of a diameter"), 0, &painter, QPoint(100, y0));
        DrawIndexedName(x, 1, &painter, QPoint(100, y0 + 25));
        DrawIndexedName(y, 1, &painter, QPoint(300, y0 + 25));
        DrawIndexedName(x, 2, &painter, QPoint(100, y0 + 75));
        DrawIndexedName(y, 2, &painter, QPoint(300, y0 + 75));
        texts = {{QPoint(150, y0 + 25), TextOf(box1)},
                 {QPoint(350, y0 + 25), TextOf(box2)},
                 {QPoint(150, y0 + 75), TextOf(box3)},
                 {QPoint(350, y0 + 75), TextOf(box4)}};
        break;
    case WizardCircleFindRadius:
    case WizardCircleFindCenter:
        DrawIndexedName(tr("Enter the equation of a circle",
                           "NOTE: 'Enter' is in imperative mood, and should be translated "
                           "accordingly."),
                        0, &painter, QPoint(100, y0));
        break;
    case WizardCircleThreePoints: {
        DrawIndexedName(tr("Point 1"), 0, &painter, QPoint(100, y0));
        DrawIndexedName(tr("Point 2"), 0, &painter, QPoint(300, y0));
        DrawIndexedName(tr("Point 3"), 0, &painter, QPoint(500, y0));
        const InputBox *xs[] = {box1, box3, box5};
        const InputBox *ys[] = {box2, box4, box6};
        for (int i = 0; i < 3; ++i) {
            DrawIndexedName(x, i + 1, &painter, QPoint(100 + 200 * i, y0 + 50));
            DrawIndexedName(y, i + 1, &painter, QPoint(100 + 200 * i, y0 + 100));
            texts.append({QPoint(150 + 200 * i, y0 + 50), TextOf(xs[i])});
            texts.append({QPoint(150 + 200 * i, y0 + 100), TextOf(ys[i])});
        }
        break;
    }
    default:
        break;
    }
    for (const auto &text : texts)
        painter.drawText(text.first, text.second);
    painter.restore();
}

void WizardCircle::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                         PrintSetup &setup)
{
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter)
        GeometryForm::PrintFirstLineExplanation(this, 250, pageCounter, painter, printer, setup);
}
