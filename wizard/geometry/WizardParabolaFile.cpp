// The parabola wizard in the worksheet file and its inputs handed to a related topic.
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

using GeometryForm::AnyFilled;
using GeometryForm::SetText;
using GeometryForm::TextOf;

namespace {

// Saves and restores the parabola wizard's inputs and carries them from one topic to another.
// Saving writes the problem state, then the typed lines, the box values or both, depending on how
// the topic takes its input; topics with boxes alone add a count of Solve commands to replay. For
// a change of topic, CanReuseData tests the current inputs against a target, CreateWizardData
// packs them, and CopyWizardData unpacks them in the wizard of the new topic. Values are packed by
// position without names, so packing and unpacking must agree on their order.
bool TypesEquationTopic(int topic)
{
    // The range test relies on the intercept, vertex, focus, directrix and axis topics standing
    // together in the enumeration; a topic inserted between its ends would count as one with a
    // typed equation.
    return (topic >= WizardParabolaFindVertex && topic <= WizardParabolaFindYIntercept) ||
           topic == WizardParabolaDetermineHowOpens;
}

} // namespace

// --- The worksheet file -------------------------------------------------------------------

void WizardParabola::WriteXml(QDomDocument &document, QDomElement &element)
{
    WriteProblemState(document, element);
    if (topic < WizardParabolaVertexFocus || topic > WizardParabolaDetermineHowOpens)
        return;
    if (TypesEquation()) {
        // The typed equation comes back as line 0 through the page.
        ProblemXml::WriteLines(*problem, document, element);
        return;
    }
    QDomElement values = FormValues(document);
    // The orientation is stored only once a line exists: reading the attribute back calls
    // OptionSelected, which would otherwise start a solution that the saved worksheet did not
    // have.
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
    // The boxes are filled before the option is applied, because the first line is built from
    // their texts.
    ReadFormValues(values);
    if (values.hasAttribute(QStringLiteral("Option"))) {
        const int chosen = values.attribute(QStringLiteral("Option")).toInt();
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
    // A first line without a root, or with an Undefined one, counts as nothing typed.
    const bool typedLine = (TypesEquation() || TypesDirectrix()) && first && first->root &&
                           first->root->type != NodeType::Undefined;
    // The cases are the topic being left; target is the one being entered.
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
        // Between these two topics only the directrix carries over, since the point is a vertex in
        // one and a focus in the other.
        if (target == WizardParabolaVertexDirectrix || target == WizardParabolaFocusDirectrix)
            return typedLine;
        // The vertex of 17 goes to the vertex topics, the focus of 18 to 16.
        return topic == WizardParabolaVertexDirectrix
                   ? (target == WizardParabolaVertexFocus ||
                      target == WizardParabolaVertexAndPoint) &&
                         point
                   : target == WizardParabolaVertexFocus && point;
    }
    // The second point lies on the curve and has no role in the other topics, so only the vertex
    // in x1, y1 can be offered to them.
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
    // CopyWizardData takes values 0 and 1 as x1, y1 and values 2 and 3 as x2, y2, so the order of
    // Boxes() matters here.
    if (topic == WizardParabolaVertexFocus || topic == WizardParabolaVertexAndPoint ||
        TypesDirectrix())
        for (const InputBox *box : Boxes())
            WizardData::AddValue(data, TextOf(box));
    if (TypesEquation() || TypesDirectrix()) {
        const Tree_Object *first = problem->FirstLine();
        // The typed root is copied without an owner, so the data does not depend on the line it
        // came from.
        if (first && first->root)
            data->savedStep = OwnerlessCopy(first->root);
    }
    return data;
}

void WizardParabola::CopyWizardData(WizardData *data)
{
    // Here topic is already the new one; the topic the data was packed in comes from data.
    const int source = data->topic;
    const auto value = [data](int i) {
        // A position past the end gives an empty text, so a short list is no error.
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
        // A vertex and focus form packs the focus at 0 and the vertex at 2: the offset picks the
        // point that has the same role here.
        if (source == WizardParabolaVertexFocus)
            copy(x1, y1, topic == WizardParabolaVertexDirectrix ? 2 : 0);
        else if (source == topic ||
                 (topic == WizardParabolaVertexDirectrix && source == WizardParabolaVertexAndPoint))
            copy(x1, y1, 0);
        // The directrix is taken over even where the point is not; the point boxes then keep their
        // texts.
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
        // Both topics must take a typed equation, so a directrix never lands in the line of an
        // equation topic.
        expression = TypesEquation() && TypesEquationTopic(source);
        break;
    }
    if (expression && data->savedStep)
        TakeCopyIntoLine(problem->FirstLine(), data->savedStep);
}
