// The parabola wizard in the worksheet file, its inputs handed to a related topic, and its printed
// form.
#include "wizard/geometry/WizardParabola.h"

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

using GeometryForm::AnyFilled;
using GeometryForm::SetText;
using GeometryForm::TextOf;

namespace {

bool TypesEquationTopic(int topic)
{
    return (topic >= WizardParabolaFindVertex && topic <= WizardParabolaFindYIntercept) ||
           topic == WizardParabolaDetermineHowOpens;
}

const char *const kEnterNote =
    "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";

} // namespace

// --- The worksheet file -------------------------------------------------------------------

void WizardParabola::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (topic < WizardParabolaVertexFocus || topic > WizardParabolaDetermineHowOpens)
        return;
    if (TypesEquation()) {
        // The typed equation comes back as line 0 through the page.
        ProblemXml::WriteLines(*problem, document, element);
        return;
    }
    QDomElement values = document.createElement(QStringLiteral("values"));
    const auto write = [&values](const char *name, const InputBox *box) {
        values.setAttribute(QLatin1String(name), TextOf(box));
    };
    switch (topic) {
    case WizardParabolaVertexFocus:
    case WizardParabolaVertexAndPoint:
        write("y1", y1);
        write("y2", y2);
        write("x1", x1);
        write("x2", x2);
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        write("y1", y1);
        write("x1", x1);
        break;
    default: // 25
        write("x1", x1);
        write("x2", x2);
        write("x3", x3);
        write("y1", y1);
        write("y2", y2);
        write("y3", y3);
        break;
    }
    const bool option =
        (topic == WizardParabolaThreePoints || topic == WizardParabolaVertexAndPoint) &&
        problem->LastIndex() >= 0;
    if (option)
        values.setAttribute(QStringLiteral("Option"), horizontal ? 1 : 0);
    element.appendChild(values);
    if (TypesDirectrix()) {
        ProblemXml::WriteLines(*problem, document, element);
        return;
    }
    // One Solve command ends on each shown line: those are the commands to
    // replay (hidden lines come back with them). The option makes line 0 again.
    int shown = 0;
    for (const auto &line : problem->lines)
        if (line->visible)
            ++shown;
    WriteCount(document, element, option ? shown - 1 : shown);
}

void WizardParabola::ReadXml(const QDomElement &element)
{
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (values.isNull() || TypesEquation() || topic < WizardParabolaVertexFocus ||
        topic > WizardParabolaDetermineHowOpens)
        return;
    const auto read = [&values](const char *name) { return values.attribute(QLatin1String(name)); };
    switch (topic) {
    case WizardParabolaVertexFocus:
    case WizardParabolaVertexAndPoint:
        SetText(x1, read("x1"));
        SetText(x2, read("x2"));
        SetText(y1, read("y1"));
        SetText(y2, read("y2"));
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        SetText(x1, read("x1"));
        SetText(y1, read("y1"));
        break;
    default: // 25
        SetText(x1, read("x1"));
        SetText(x2, read("x2"));
        SetText(x3, read("x3"));
        SetText(y1, read("y1"));
        SetText(y2, read("y2"));
        SetText(y3, read("y3"));
        break;
    }
    if (values.hasAttribute(QStringLiteral("Option"))) {
        const int chosen = read("Option").toInt();
        if (topic == WizardParabolaVertexFocus)
            horizontal = chosen != 0; // the orientation of 16 comes from its points
        else
            OptionSelected(chosen);
    }
    Refresh();
}

// --- Inputs for a related topic ---------------------------------------------------------------

bool WizardParabola::CanReuseData(WizardType target)
{
    const Tree_Object *first = problem->FirstLine();
    const bool typedLine = (TypesEquation() || TypesDirectrix()) && first && first->root &&
                           first->root->type != NodeType::Undefined;
    switch (topic) {
    case WizardParabolaVertexFocus:
        if (target == WizardParabolaVertexFocus)
            return AnyFilled({x1, x2, y1, y2});
        if (target == WizardParabolaVertexDirectrix || target == WizardParabolaVertexAndPoint)
            return AnyFilled({x2, y2});                                       // the vertex
        return target == WizardParabolaFocusDirectrix && AnyFilled({x1, y1}); // the focus
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix: {
        const bool point = AnyFilled({x1, y1});
        if (target == topic)
            return point || typedLine;
        if (target == WizardParabolaVertexDirectrix || target == WizardParabolaFocusDirectrix)
            return typedLine;
        // The vertex of 17 goes to the vertex topics, the focus of 18 to 16.
        return topic == WizardParabolaVertexDirectrix
                   ? (target == WizardParabolaVertexFocus ||
                      target == WizardParabolaVertexAndPoint) &&
                         point
                   : target == WizardParabolaVertexFocus && point;
    }
    case WizardParabolaVertexAndPoint:
        if (target == WizardParabolaVertexFocus || target == WizardParabolaVertexDirectrix)
            return AnyFilled({x1, y1});
        return target == WizardParabolaVertexAndPoint && AnyFilled({x1, x2, y1, y2});
    default:
        return TypesEquation() && TypesEquationTopic(target) && typedLine;
    }
}

WizardData *WizardParabola::CreateWizardData()
{
    auto *data = new WizardData(topic);
    if (topic == WizardParabolaVertexFocus || topic == WizardParabolaVertexAndPoint ||
        TypesDirectrix())
        for (const InputBox *box : Boxes())
            WizardData::AddValue(data, TextOf(box));
    if (TypesEquation() || TypesDirectrix()) {
        const Tree_Object *first = problem->FirstLine();
        if (first && first->root)
            data->savedStep = OwnerlessCopy(first->root);
    }
    return data;
}

void WizardParabola::CopyWizardData(WizardData *data)
{
    const int source = data->topic;
    const auto value = [data](int i) {
        return i < data->values.size() ? data->values.at(i) : QString();
    };
    // Each point keeps its role: a vertex goes into vertex boxes, a focus
    // into focus boxes.
    const auto copy = [&](InputBox *x, InputBox *y, int from) {
        SetText(x, value(from));
        SetText(y, value(from + 1));
    };
    bool expression = false;
    switch (topic) {
    case WizardParabolaVertexFocus:
        if (source == WizardParabolaVertexFocus) {
            copy(x1, y1, 0);
            copy(x2, y2, 2);
        } else if (source == WizardParabolaVertexDirectrix ||
                   source == WizardParabolaVertexAndPoint) {
            copy(x2, y2, 0);
        } else if (source == WizardParabolaFocusDirectrix) {
            copy(x1, y1, 0);
        }
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        if (source == WizardParabolaVertexFocus)
            copy(x1, y1, topic == WizardParabolaVertexDirectrix ? 2 : 0);
        else if (source == topic ||
                 (topic == WizardParabolaVertexDirectrix && source == WizardParabolaVertexAndPoint))
            copy(x1, y1, 0);
        expression =
            source == WizardParabolaVertexDirectrix || source == WizardParabolaFocusDirectrix;
        break;
    case WizardParabolaVertexAndPoint:
        if (source == WizardParabolaVertexFocus)
            copy(x1, y1, 2);
        else if (source == WizardParabolaVertexAndPoint) {
            copy(x1, y1, 0);
            copy(x2, y2, 2);
        }
        break;
    default:
        expression = TypesEquation() && TypesEquationTopic(source);
        break;
    }
    if (expression && data->savedStep)
        TakeCopyIntoLine(problem->FirstLine(), data->savedStep);
}

// --- Printing
// -------------------------------------------------------------------------------------

void WizardParabola::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    const int y0 = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    // The labels first: the box texts keep the font the last label left.
    QList<QPair<QPoint, QString>> texts;
    const auto twoPoints = [&](const QString &first, const QString &second) {
        DrawIndexedName(first, 0, &painter, QPoint(100, y0));
        DrawIndexedName(second, 0, &painter, QPoint(300, y0));
        DrawIndexedName(x, 0, &painter, QPoint(100, y0 + 25));
        DrawIndexedName(x, 0, &painter, QPoint(300, y0 + 25));
        DrawIndexedName(y, 0, &painter, QPoint(100, y0 + 75));
        DrawIndexedName(y, 0, &painter, QPoint(300, y0 + 75));
        texts = {{QPoint(150, y0 + 25), TextOf(x1)},
                 {QPoint(150, y0 + 75), TextOf(y1)},
                 {QPoint(350, y0 + 25), TextOf(x2)},
                 {QPoint(350, y0 + 75), TextOf(y2)}};
    };
    switch (topic) {
    case WizardParabolaVertexFocus:
        twoPoints(tr("Focus"), tr("Vertex"));
        break;
    case WizardParabolaVertexAndPoint:
        twoPoints(tr("Vertex"), tr("Point"));
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        DrawIndexedName(topic == WizardParabolaVertexDirectrix ? tr("Vertex") : tr("Focus"), 0,
                        &painter, QPoint(100, y0));
        DrawIndexedName(x, 0, &painter, QPoint(100, y0 + 25));
        DrawIndexedName(y, 0, &painter, QPoint(300, y0 + 25));
        DrawIndexedName(tr("Enter the equation of the directrix", kEnterNote), 0, &painter,
                        QPoint(100, y0 + 75));
        texts = {{QPoint(150, y0 + 25), TextOf(x1)}, {QPoint(350, y0 + 25), TextOf(y1)}};
        break;
    case WizardParabolaThreePoints: {
        DrawIndexedName(tr("Point 1"), 0, &painter, QPoint(100, y0));
        DrawIndexedName(tr("Point 2"), 0, &painter, QPoint(300, y0));
        DrawIndexedName(tr("Point 3"), 0, &painter, QPoint(500, y0));
        const InputBox *xs[] = {x1, x2, x3};
        const InputBox *ys[] = {y1, y2, y3};
        for (int i = 0; i < 3; ++i) {
            DrawIndexedName(x, i + 1, &painter, QPoint(100 + 200 * i, y0 + 25));
            DrawIndexedName(y, i + 1, &painter, QPoint(100 + 200 * i, y0 + 75));
        }
        for (int i = 0; i < 3; ++i) {
            texts.append({QPoint(150 + 200 * i, y0 + 25), TextOf(xs[i])});
            texts.append({QPoint(150 + 200 * i, y0 + 75), TextOf(ys[i])});
        }
        break;
    }
    default:
        if (TypesEquation())
            DrawIndexedName(tr("Enter the equation of a parabola", kEnterNote), 0, &painter,
                            QPoint(100, y0));
        break;
    }
    for (const auto &text : texts)
        painter.drawText(text.first, text.second);
    painter.restore();
}

void WizardParabola::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                           PrintSetup &setup)
{
    if (topic == WizardParabolaVertexFocus)
        GeometryForm::PrintFirstLineExplanation(this, 250, pageCounter, painter, printer, setup);
}
