// The circle wizard in the worksheet file and its inputs handed to a related topic.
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
    // The value is read before anything else because it also decides whether the text can be used
    // at all: an empty box or a value that is not finite goes back unchanged.
    const double value = WizardObject::StringToDouble(text);
    if (text.isEmpty() || !std::isfinite(value))
        return text;
    const int slash = text.indexOf(QLatin1Char('/'));
    // A slash in first place has no numerator, so only a later one is treated as a fraction. Parts
    // that are not whole numbers, as in "1.5/2", or a zero denominator fall through to the decimal
    // result.
    if (slash > 0) {
        bool numeratorRead = false, denominatorRead = false;
        const qlonglong numerator = text.left(slash).toLongLong(&numeratorRead);
        const qlonglong denominator = text.mid(slash + 1).toLongLong(&denominatorRead);
        if (numeratorRead && denominatorRead && denominator != 0) {
            // Doubling halves an even denominator where it can and otherwise doubles the
            // numerator: "3/4" becomes "3/2", not "6/4". Halving mirrors this on the numerator:
            // "4/3" becomes "2/3", while "3/4" becomes "3/8".
            if (doubling)
                return denominator % 2 == 0
                           ? QStringLiteral("%1/%2").arg(numerator).arg(denominator / 2)
                           : QStringLiteral("%1/%2").arg(numerator * 2).arg(denominator);
            return numerator % 2 == 0 ? QStringLiteral("%1/%2").arg(numerator / 2).arg(denominator)
                                      : QStringLiteral("%1/%2").arg(numerator).arg(denominator * 2);
        }
    }
    // Decimals keep at most six significant digits, so halving "7" gives "3.5" without trailing
    // zeros.
    return QString::number(doubling ? value * 2 : value / 2, 'g', 6);
}

} // namespace

// --- The worksheet file -------------------------------------------------------------------

void WizardCircle::WriteXml(QDomDocument &document, QDomElement &element)
{
    // The general state is written for every topic. After it an equation topic stores its lines
    // whole, while a topic with boxes stores only the box values and a count, from which the lines
    // can be worked out again.
    WriteProblemState(document, element);
    if (TypesEquation()) {
        ProblemXml::WriteLines(*problem, document, element);
        return;
    }
    if (!HasBoxesOnly(topic))
        return;
    element.appendChild(FormValues(document));
    // Every command of these topics adds one line: the lines are the presses to replay.
    WriteCount(document, element, problem->LastIndex() + 1);
}

void WizardCircle::ReadXml(const QDomElement &element)
{
    // An element without saved values leaves the form as it is, and the refresh is skipped too.
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (values.isNull())
        return;
    ReadFormValues(values);
    Refresh();
}

// --- Inputs for a related topic ---------------------------------------------------------------

bool WizardCircle::CanReuseData(WizardType target)
{
    // The outer switch is on the topic shown now, target is the one the user may go to. Both must
    // agree on what a box means, so the radius and diameter topics share the centre boxes, and the
    // topics with a typed equation share only with each other.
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
        // An equation can be reused only when its first line has a tree whose root is not
        // Undefined.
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
    if (!TypesEquation())
        return FormData();
    // The typed equation has no boxes to save, so its first line travels as a tree. The copy
    // belongs to no line and therefore does not depend on this problem staying alive.
    auto *data = new WizardData(topic);
    const Tree_Object *first = problem->FirstLine();
    if (first && first->root)
        data->savedStep = OwnerlessCopy(first->root);
    return data;
}

void WizardCircle::RestoreFromWizardData(WizardData *data)
{
    const int source = data->topic;
    // The positions follow the boxes: 0 and 1 are the first point or the centre, 2 is a length or
    // the second point's x, 3 its y, 4 and 5 the third point. An index past the end gives an empty
    // string instead of reading outside the list.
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
        // Value 2 is a coordinate only when the source has a second point. From the radius or
        // diameter topic it is a length and must not land in box3.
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
        // The saved tree needs a line to go into, so nothing is restored when the problem has no
        // first line or the data carries no tree.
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
        // The second point comes only from sources that have one, and the third point below only
        // from this same topic.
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
