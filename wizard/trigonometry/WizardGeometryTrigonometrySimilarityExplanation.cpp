// The paragraphs of the similar-triangles wizard's explanation steps and the identities they
// picture.
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarityExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/algebra/NodePtrList.h"

namespace {

using Step = WizardGeometryTrigonometrySimilarityExplanation;

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

QString Bold(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

QString Similar()
{
    return WizardGeometryTrigonometrySimilarityExplanation::tr(
        "<p>Therefore, the given triangles are similar.</p>");
}

QString NotSimilar()
{
    return WizardGeometryTrigonometrySimilarityExplanation::tr(
        "<p>Therefore, the given triangles are not similar.</p>");
}

// The numerator or denominator of a side; null when the side is no fraction.
Node_Object *Part(Node_Object *fraction, bool numerator)
{
    if (!fraction || fraction->childCount != 2)
        return nullptr;
    return numerator ? fraction->firstChild : fraction->lastChild;
}

} // namespace

const char *const WizardGeometryTrigonometrySimilarityExplanation::kConclusionRule =
    "SimilarityConclusion";

WizardGeometryTrigonometrySimilarityExplanation::WizardGeometryTrigonometrySimilarityExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardGeometryTrigonometrySimilarityExplanation::
    ~WizardGeometryTrigonometrySimilarityExplanation() = default;

bool WizardGeometryTrigonometrySimilarityExplanation::SidesEqualInValue(Node_Object *equation)
{
    if (!equation || equation->childCount != 2)
        return false;
    Node_Object *left = equation->firstChild;
    Node_Object *right = equation->lastChild;
    if (EqualTrees(left, right))
        return true;
    // Numbers and fractions of two numbers by their signed values; the
    // ordering gives -1 for anything it cannot compare.
    return NodePtrList().compareItems(left, right) == 0 &&
           NodePtrList().compareItems(right, left) == 0;
}

void WizardGeometryTrigonometrySimilarityExplanation::AngleAngleText(const QString &name1,
                                                                     const QString &name2,
                                                                     const QString &name3,
                                                                     const QString &name4)
{
    html = kCenter +
           tr("<p>Two triangles are similar if their respective angles are equal.</p><p>Notice "
              "that since the sum of the interior angles in any triangle</p><p>is equal to %1, we "
              "only need to check whether</p><p>two pairs of angles are equal.</p>",
              "NOTE: %1 is '180º'.")
               .arg(QStringLiteral("<b>180<sup>o</sup></b>")) +
           kCenterEnd + QStringLiteral("<p> <br> </p>");
    const bool first = target && SidesEqualInValue(target->firstChild);
    const bool second = target && SidesEqualInValue(target->lastChild);
    QString paragraph;
    if (first && second)
        paragraph = tr("<p>In our example,</p><p>%1 is equal to %2 and</p><p>%3 is equal to "
                       "%4.</p>");
    else if (first)
        paragraph = tr("<p>In our example,</p><p>%1 is equal to %2 and</p><p>%3 is not equal to "
                       "%4.</p>");
    else if (second)
        paragraph = tr("<p>In our example,</p><p>%1 is not equal to %2 and</p><p>%3 is equal to "
                       "%4.</p>");
    else
        paragraph = tr("<p>In our example,</p><p>%1 is not equal to %2 and</p><p>%3 is not equal "
                       "to %4.</p>");
    // Similar triangles have their names in bold.
    const bool similar = first && second;
    const auto name = [similar](const QString &text) { return similar ? Bold(text) : text; };
    html += paragraph.arg(kIndent + name(name1))
                .arg(name(name3))
                .arg(kIndent + name(name2))
                .arg(name(name4));
    html += kCenter + QStringLiteral("<p> <br> </p>") + (similar ? Similar() : NotSimilar()) +
            kCenterEnd;
}

void WizardGeometryTrigonometrySimilarityExplanation::HypotenuseLegText(bool final, bool holds,
                                                                        const QString &h1,
                                                                        const QString &h2,
                                                                        const QString &leg1,
                                                                        const QString &leg2)
{
    OwnedNode identity = Owned(RatioIdentityFormula(h1, h2, leg1, leg2));
    html = kCenter +
           tr("<p>Two triangles are similar if the ratio of their respective sides are "
              "equivalent.</p><p>In the case of a right triangle, it is enough to check just "
              "one</p><p>identity involving the hypotenuse and one pair of legs:</p><p>%1.</p>")
               .arg(AddNodeImage(identity.get())) +
           kCenterEnd + QStringLiteral("<p><br></p>");
    ExplanationGeneral::InOurExample(this);
    Node_Object *left = target ? target->firstChild : nullptr;
    Node_Object *right = target ? target->lastChild : nullptr;
    const struct
    {
        QString name;
        Node_Object *value;
    } values[] = {
        {h1, Part(left, true)},
        {h2, Part(left, false)},
        {leg1, Part(right, true)},
        {leg2, Part(right, false)},
    };
    for (const auto &value : values)
        if (value.value)
            html += QStringLiteral("<p>") + kIndent + Bold(value.name) + QStringLiteral(" = ") +
                    AddNodeImage(value.value) + QStringLiteral("</p>");
    if (final)
        HypotenuseLegConclusionText(holds);
}

void WizardGeometryTrigonometrySimilarityExplanation::HypotenuseLegConclusionText(bool holds)
{
    // The rule compares ratios: equal ones make the triangles similar.
    html += kCenter + (holds ? Similar() : NotSimilar()) + kCenterEnd;
}

void WizardGeometryTrigonometrySimilarityExplanation::SideSideSideText(bool final, bool holds)
{
    OwnedNode first = Owned(RatioIdentityFormula(QStringLiteral("AB"), QStringLiteral("DE"),
                                                 QStringLiteral("BC"), QStringLiteral("EF")));
    OwnedNode second = Owned(RatioIdentityFormula(QStringLiteral("BC"), QStringLiteral("EF"),
                                                  QStringLiteral("CA"), QStringLiteral("FD")));
    // The second identity's picture comes first.
    const QString secondPicture = AddNodeImage(second.get());
    const QString firstPicture = AddNodeImage(first.get());
    html = kCenter +
           tr("<p>Two triangles are similar if the ratios of their respective</p><p>sides are "
              "equivalent. We can determine the similarity by</p><p>checking the following two "
              "identities:</p><p>%1 and %2.</p>",
              "NOTE: %1 and %2 are equations.")
               .arg(firstPicture)
               .arg(secondPicture) +
           kCenterEnd;
    ExplanationGeneral::InOurExample(this);
    Node_Object *e1 = target ? target->firstChild : nullptr;
    Node_Object *e2 = target ? target->lastChild : nullptr;
    Node_Object *e1Left = e1 ? e1->firstChild : nullptr;
    Node_Object *e1Right = e1 ? e1->lastChild : nullptr;
    Node_Object *e2Right = e2 ? e2->lastChild : nullptr;
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("AB")), Part(e1Left, true));
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("DE")), Part(e1Left, false));
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("BC")), Part(e1Right, true));
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("EF")), Part(e1Right, false));
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("CA")), Part(e2Right, true));
    ExplanationGeneral::IsEqualTo(this, Bold(QStringLiteral("FD")), Part(e2Right, false));
    if (final)
        SideSideSideConclusionText(holds);
}

void WizardGeometryTrigonometrySimilarityExplanation::SideSideSideConclusionText(bool holds)
{
    html += kCenter +
            (holds ? tr("<p>Since all the ratios are equivalent to each other,</p><p>therefore the "
                        "triangles are similar.</p>")
                   : tr("<p>Since the ratios are not equivalent to each other,</p><p>therefore "
                        "the triangles are not similar.</p>")) +
            kCenterEnd;
}

Node_Object *WizardGeometryTrigonometrySimilarityExplanation::RatioIdentityFormula(
    const QString &top1, const QString &bottom1, const QString &top2, const QString &bottom2)
{
    Tree_Object *line = target ? target->owner : nullptr;
    // Segment names are written upright, as numbers are.
    const auto ratio = [line](const QString &top, const QString &bottom) {
        return NewFraction(new Value_Object(top, line), new Value_Object(bottom, line), line);
    };
    Node_Object *identity = NodeBuilder::Operator(NodeType::Equal, line);
    AppendChild(identity, ratio(top1, bottom1));
    AppendChild(identity, ratio(top2, bottom2));
    return identity;
}
