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

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using Step = WizardGeometryTrigonometrySimilarityExplanation;

// Every kCenter in this code is closed by a kCenterEnd in the same statement, so html stays
// balanced between statements and a later paragraph can simply be appended.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

QString Bold(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

// A free function has no translation context of its own, so tr is called through the class. The
// text is then looked up in the same context as the paragraphs of the methods.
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
    // Only the child count is tested, not the node type. For 3/6 the parts are 3 and 6; a ratio
    // already reduced to a plain number gives null. The node returned still belongs to its tree.
    if (!fraction || fraction->childCount != 2)
        return nullptr;
    return numerator ? fraction->firstChild : fraction->lastChild;
}

} // namespace

// HasConclusion looks for this name in the rule of a line's steps. A hypotenuse-leg or
// side-side-side step that gives its verdict must carry it, or the next press of Solve would
// conclude the line again.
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
    // A missing or incomplete equation counts as unequal, so callers may pass a child that could
    // be null.
    if (!equation || equation->childCount != 2)
        return false;
    Node_Object *left = equation->firstChild;
    Node_Object *right = equation->lastChild;
    // The tree comparison comes first because it also settles sides that are not numbers, such as
    // x = x, which the comparison by value below cannot order.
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
    // This assignment replaces any text the step had, while everything after it appends, so it has
    // to stay the first write to html.
    html = kCenter +
           tr("<p>Two triangles are similar if their respective angles are equal.</p><p>Notice "
              "that since the sum of the interior angles in any triangle</p><p>is equal to %1, we "
              "only need to check whether</p><p>two pairs of angles are equal.</p>",
              "NOTE: %1 is '180º'.")
               .arg(QStringLiteral("<b>180<sup>o</sup></b>")) +
           kCenterEnd + QStringLiteral("<p> <br> </p>");
    // The first child of the target is the equation name1 = name3, the last is name2 = name4.
    // Without a target both count as unequal.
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
    // Each arg call fills the lowest marker still open, so the names go in as name1, name3, name2,
    // name4 and not in parameter order. With A, B, D, E the text reads "A is equal to D and B is
    // equal to E". The indent goes to the names that open a paragraph.
    html += paragraph.arg(kIndent + name(name1))
                .arg(name(name3))
                .arg(kIndent + name(name2))
                .arg(name(name4));
    // Two equal pairs are enough, as the third angles are then equal too, each being 180 minus the
    // same sum.
    if (similar) {
        html += kCenter + QStringLiteral("<p> <br> </p>") + Similar() + kCenterEnd;
        return;
    }
    // The pairs as given do not match; the two given angles fix the third
    // of each triangle, and the triangles are similar exactly when their
    // three angles are the same, in whatever order.
    html += kCenter + QStringLiteral("<p> <br> </p>") +
            OtherCorrespondence(name1, name2, name3, name4) + kCenterEnd;
}

// Compares the two triangles as sets of three angles. With A = 40, B = 60 and D = 60, E = 80 the
// third angles are C = 80 and F = 40, so the pairs found are A = F, B = D, C = E and the triangles
// are similar.
QString WizardGeometryTrigonometrySimilarityExplanation::OtherCorrespondence(
    const QString &name1, const QString &name2, const QString &name3, const QString &name4) const
{
    // A missing node becomes NaN, which carries on into the third angle computed from it and is
    // caught by the isfinite test below.
    const auto value = [](Node_Object *node) {
        return node ? node->EvaluateSigned(QString(), 0.0) : std::nan("");
    };
    Node_Object *e1 = target ? target->firstChild : nullptr;
    Node_Object *e2 = target ? target->lastChild : nullptr;
    if (!e1 || !e2 || e1->childCount != 2 || e2->childCount != 2)
        return NotSimilar();
    // The angles of ABC and of DEF, in the order the letters have.
    const auto third = [](const QString &letters, const QString &a, const QString &b) {
        // Names are told apart by their first character, so neither may be empty. For A and C the
        // letter found is B.
        for (const QChar letter : letters) {
            if (letter != a.at(0) && letter != b.at(0))
                return QString(letter);
        }
        return QString();
    };
    struct Angle
    {
        QString letter;
        double size;
    };
    const double a1 = value(e1->firstChild), a2 = value(e2->firstChild);
    const double d1 = value(e1->lastChild), d2 = value(e2->lastChild);
    // The third angle has to stay at index 2 in both arrays, because the messages below read it
    // from there.
    const Angle abc[3] = {
        {name1, a1}, {name2, a2}, {third(QStringLiteral("ABC"), name1, name2), 180.0 - a1 - a2}};
    const Angle def[3] = {
        {name3, d1}, {name4, d2}, {third(QStringLiteral("DEF"), name3, name4), 180.0 - d1 - d2}};
    // The third angles come from subtraction in floating point, so an exact comparison could miss
    // equal sizes. The tolerance is relative above 1 and absolute below: 4e-8 for 40, 1e-9 for
    // 0.5. A NaN matches nothing.
    const auto same = [](double u, double v) {
        return std::fabs(u - v) <= 1e-9 * std::max(1.0, std::fabs(u));
    };
    // Nine significant digits hide the rounding left by the subtraction: 60.00000000001 is shown
    // as 60.
    const auto degrees = [](double size) {
        return QString::number(size, 'g', 9) + QStringLiteral("&deg;");
    };
    // Each angle of ABC with an angle of DEF of its size, each used once.
    bool used[3] = {false, false, false};
    QStringList pairs;
    for (const Angle &angle : abc) {
        if (!std::isfinite(angle.size) || angle.letter.isEmpty())
            return NotSimilar();
        int match = -1;
        // Taking the first free match is enough, since angles of one size are interchangeable. The
        // used marks matter for repeated sizes: 50, 50, 80 against 50, 65, 65 fails at the second
        // 50.
        for (int i = 0; i < 3 && match < 0; ++i) {
            if (!used[i] && same(angle.size, def[i].size))
                match = i;
        }
        // One angle without a partner settles the matter. With A = 40, B = 60 and D = 40, E = 70,
        // A pairs with D, but 60 finds only 70 and 70.
        if (match < 0) {
            return tr("<p>The third angles are %1 = %2 and %3 = %4,</p><p>so the two triangles do "
                      "not have the same angles.</p>",
                      "NOTE: %1 and %3 are the names of the third angles, %2 and %4 their sizes.")
                       .arg(Bold(abc[2].letter), degrees(abc[2].size), Bold(def[2].letter),
                            degrees(def[2].size)) +
                   NotSimilar();
        }
        used[match] = true;
        pairs << Bold(angle.letter) + QStringLiteral(" = ") + Bold(def[match].letter);
    }
    // This text ends with its own verdict, so Similar() is not added to it.
    return tr("<p>The third angles are %1 = %2 and %3 = %4,</p><p>so both triangles have the "
              "angles %5, %6 and %7,</p><p>paired otherwise than given: %8.</p><p>Therefore, the "
              "given triangles are similar.</p>",
              "NOTE: %1 and %3 are the names of the third angles, %2 and %4 their sizes; %5, %6 "
              "and %7 are the three sizes; %8 lists the angles that are equal.")
        .arg(Bold(abc[2].letter), degrees(abc[2].size), Bold(def[2].letter), degrees(def[2].size),
             degrees(abc[0].size), degrees(abc[1].size), degrees(abc[2].size),
             pairs.join(QStringLiteral(", ")));
}

// The caller passes final when a trial rewrite left the equation unchanged, and then marks the
// step with kConclusionRule itself. Without final, holds is not read.
void WizardGeometryTrigonometrySimilarityExplanation::HypotenuseLegText(bool final, bool holds,
                                                                        const QString &h1,
                                                                        const QString &h2,
                                                                        const QString &leg1,
                                                                        const QString &leg2)
{
    // The identity is a tree apart from the target's, so it is held here until its picture has
    // been made and is then released.
    OwnedNode identity = Owned(RatioIdentityFormula(h1, h2, leg1, leg2));
    html = kCenter +
           tr("<p>Two triangles are similar if the ratio of their respective sides are "
              "equivalent.</p><p>In the case of a right triangle, it is enough to check just "
              "one</p><p>identity involving the hypotenuse and one pair of legs:</p><p>%1.</p>")
               .arg(AddNodeImage(identity.get())) +
           kCenterEnd + QStringLiteral("<p><br></p>");
    ExplanationGeneral::InOurExample(this);
    // Here the target is the equation itself, so its children are the two ratios. In 5/10 = 3/6
    // the values are h1 = 5, h2 = 10, leg1 = 3 and leg2 = 6.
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
    // A side that is no fraction has no parts, and its two names are left out of the list.
    for (const auto &value : values)
        if (value.value)
            html += QStringLiteral("<p>") + kIndent + Bold(value.name) + QStringLiteral(" = ") +
                    AddNodeImage(value.value) + QStringLiteral("</p>");
    // When the equation can still be rewritten the verdict waits for a later line, where
    // SimplifyStep adds it as a step of its own.
    if (final)
        HypotenuseLegConclusionText(holds);
}

// Appends only, so it serves both as the end of the first explanation and as the whole text of a
// later conclusion step.
void WizardGeometryTrigonometrySimilarityExplanation::HypotenuseLegConclusionText(bool holds)
{
    // The rule compares ratios: equal ones make the triangles similar.
    html += kCenter + (holds ? Similar() : NotSimilar()) + kCenterEnd;
}

void WizardGeometryTrigonometrySimilarityExplanation::SideSideSideText(bool final, bool holds)
{
    // Two identities cover three ratios because BC/EF stands in both: AB/DE = BC/EF and BC/EF =
    // CA/FD.
    OwnedNode first = Owned(RatioIdentityFormula(QStringLiteral("AB"), QStringLiteral("DE"),
                                                 QStringLiteral("BC"), QStringLiteral("EF")));
    OwnedNode second = Owned(RatioIdentityFormula(QStringLiteral("BC"), QStringLiteral("EF"),
                                                  QStringLiteral("CA"), QStringLiteral("FD")));
    // The second identity's picture comes first.
    const QString secondPicture = AddNodeImage(second.get());
    // Separate statements fix the order of the two calls. The text still names the AB/DE identity
    // first, as firstPicture fills %1.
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
    // Here the target is a list of two equations, one level more than for the hypotenuse-leg rule,
    // so the ratios are its grandchildren.
    Node_Object *e1 = target ? target->firstChild : nullptr;
    Node_Object *e2 = target ? target->lastChild : nullptr;
    Node_Object *e1Left = e1 ? e1->firstChild : nullptr;
    Node_Object *e1Right = e1 ? e1->lastChild : nullptr;
    // The left side of the second equation repeats BC/EF, so only its right side is read. From 3/6
    // = 4/8 and 4/8 = 5/10 come AB = 3, DE = 6, BC = 4, EF = 8, CA = 5 and FD = 10.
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

// Like the hypotenuse-leg conclusion it only appends, since SideSideSideText calls it after its
// own paragraphs and ConcludeSideSideSide on a new step.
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
    // The new nodes are created with the target's line as owner, or with none when there is no
    // target.
    Tree_Object *line = target ? target->owner : nullptr;
    // Segment names are written upright, as numbers are.
    const auto ratio = [line](const QString &top, const QString &bottom) {
        return NewFraction(new Value_Object(top, line), new Value_Object(bottom, line), line);
    };
    Node_Object *identity = NodeBuilder::Operator(NodeType::Equal, line);
    // The order of the two calls decides the sides: top1/bottom1 becomes the left one. Both
    // fractions then hang under the equation, so the caller has a single root to release.
    AppendChild(identity, ratio(top1, bottom1));
    AppendChild(identity, ratio(top2, bottom2));
    return identity;
}
