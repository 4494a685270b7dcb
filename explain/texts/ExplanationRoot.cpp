// Step texts of the radical rules and radical equations: a numeric root evaluated, both sides
// raised to the index.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationRoot.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"

#include <QStringList>

#include <initializer_list>

// Writes the HTML that explains steps on radicals: evaluating, splitting, combining and reducing
// them, and changing between roots and powers. Each method joins translated sentences with
// pictures of the nodes involved, read from step.target or from the arguments. Most rule pictures
// go through RadicalRulePicture, which parses a skeleton formula and swaps its placeholder letters
// for radicals built by RadicalOf. Methods that assign step.html discard earlier text, while those
// that append keep it, so that difference must survive any change. Parsed helper trees are freed
// here after their pictures are made; nodes passed in are left alone.
void ExplanationRoot::RootEvaluated(Explanation &step, const QString &base, const QString &index)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>The base %1 has been <a href = \"#EXPONENTIATE\">exponentiated</a></p><p>by "
                   "the <a href = \"#RECIPROCAL\">reciprocal</a> of the <a href = "
                   "\"#ROOT\">root</a> index %2.</p>",
                   "NOTE: %1 represents the base and %2 represents the exponent.")
                    .arg(base, index) +
                QStringLiteral("</center>");
}

// Describes solving a radical equation by raising both sides to the index, with the index as the
// one value shown. For a cube root of x+1 equal to 2 it names 3, the power that turns the equation
// into x+1 = 8.
void ExplanationRoot::ExponentiateByIndex(Explanation &step, Node_Object *index)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>In this <a href = \"#RADICAL\">radical</a> <a href = "
                   "\"#EQUATION\">equation</a>,</p><p>the <a href = \"#VARIABLE\">variable</a> "
                   "needs to be isolated.</p><p>This is accomplished</p><p>when both sides are <a "
                   "href = \"#EXPONENTIATE\">exponentiated</a></p><p>by the <a href = "
                   "\"#RADICAL\">radical</a> index,</p><p>which in our example, is equal to "
                   "%1.</p>",
                   "NOTE: %1 is an expression.")
                    .arg(step.AddNodeImage(index)) +
                QStringLiteral("</center>");
}

namespace {

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
// Non-breaking spaces keep the example lines indented, because HTML drops ordinary spaces at the
// start of a paragraph.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

using StepNodes::FindLetter;
using StepNodes::Picture;

// A radical of the formula's line whose radicand and index are parsed
// from the two texts; the caller links it into a formula.
Node_Object *RadicalOf(Explanation &step, Tree_Object *line, const QString &radicand,
                       const QString &index)
{
    // The radical is created for the formula's own line, as it is going to be linked into that
    // formula's tree.
    auto *radical = new Root_Object(line, false);
    Node_Object *inner = step.ParseFormula(radicand);
    Node_Object *degree = step.ParseFormula(index);
    // Both texts are parsed before anything is linked, so on failure the three pieces are still
    // separate and each has to be freed on its own. The caller then gets null and owns nothing.
    if (!inner || !degree) {
        Node_Object::DeleteSubtree(inner);
        Node_Object::DeleteSubtree(degree);
        Node_Object::DeleteSubtree(radical);
        return nullptr;
    }
    // The radicand goes in first and the index behind it. The methods below rely on this order
    // whenever they read firstChild as the radicand and lastChild as the index.
    Node_Object::InsertChildAfter(inner, radical, nullptr);
    Node_Object::InsertChildAfter(degree, radical, inner);
    return radical;
}

// The picture of a rule written on a skeleton formula ("x = y * z") whose
// letters are replaced by the radicals that the formula syntax cannot
// write; each radical is given as (letter, radicand, index), an empty
// index meaning a square root without its index.
struct RadicalSlot
{
    // Must occur in the skeleton, or in a radical placed by an earlier slot. The skeletons use
    // small letters for these placeholders and capitals for the letters of the rule, which keeps
    // the two apart.
    const char *letter;
    QString radicand;
    QString index;
    // Set when the radical is the base of a power, as in the skeleton "x^C". The bracket makes the
    // exponent apply visibly to the whole radical.
    bool bracketed = false;
};

// Returns a picture tag and not a tree, so callers have nothing to free. For the skeleton "x = y *
// z" and three slots, the formula ends up as one radical on the left and two on the right.
QString RadicalRulePicture(Explanation &step, const QString &skeleton,
                           std::initializer_list<RadicalSlot> radicals)
{
    // When the skeleton cannot be parsed, the rule is shown without a picture and the rest of the
    // step text is still written.
    Node_Object *formula = step.ParseFormula(skeleton);
    if (!formula)
        return QString();
    // The slots are handled strictly in the order given, each on the formula as the earlier ones
    // left it. A slot may therefore replace a letter that an earlier radical brought in, which is
    // how nested radicals are drawn.
    for (const RadicalSlot &slot : radicals) {
        Node_Object *letter = FindLetter(formula, QLatin1String(slot.letter));
        // An empty index is still parsed as 2, so the radical has its usual two children. Whether
        // the 2 is drawn is decided separately by indexVisible.
        Node_Object *radical = RadicalOf(step, formula->owner, slot.radicand,
                                         slot.index.isEmpty() ? QStringLiteral("2") : slot.index);
        // A radical that was built without finding its letter has not been linked anywhere, so it
        // is freed here. The remaining slots are still tried, and the unreplaced letter stays in
        // the picture.
        if (!letter || !radical) {
            Node_Object::DeleteSubtree(radical);
            continue;
        }
        static_cast<Root_Object *>(radical)->indexVisible = !slot.index.isEmpty();
        Node_Object *placed = radical;
        // The radical goes into the bracket first, and the bracket then takes the letter's place,
        // so after this the formula's tree owns both.
        if (slot.bracketed) {
            placed = new Par_Object(0, formula->owner, false);
            Node_Object::InsertChildAfter(radical, placed, nullptr);
        }
        Node_Object::ReplaceBy(letter, placed, true);
    }
    const QString tag = step.AddNodeImage(formula);
    // Freed after the tag is made. The placed radicals and brackets are part of this tree, so
    // deleting the formula covers them as well.
    Node_Object::DeleteSubtree(formula);
    return tag;
}

} // namespace

// The target has to be the radical node itself and not a product or sign around it, since its
// first and last child are shown as radicand and index. An example of the rule is that the cube
// root of -8 equals minus the cube root of 8.
void ExplanationRoot::NegativeRadicand(Explanation &step)
{
    Node_Object *radical = step.target;
    step.html =
        kCenter +
        tr("<p>When the <a href = \"#RADICAND\">radicand</a> is negative</p><p>and the <a "
           "href = \"#RADICAL_INDEX\">radical index</a> is odd,</p><p>we can make the "
           "radicand positive</p><p>if we also change the sign of the radical.</p>") +
        kCenterEnd +
        tr("<p>In our example,</p><p>%1 the radicand is equal to %2 and</p><p>%3 the radical "
           "index is equal to %4.</p>",
           "NOTE: %1 and %3 represent white spaces and %2 represents the radicand and %4 "
           "represents the radical in this example.")
            .arg(kIndent, Picture(step, radical ? radical->firstChild : nullptr), kIndent,
                 Picture(step, radical ? radical->lastChild : nullptr));
}

// The radical is passed in because the step's result is a product of two radicals. As an example
// of the rule, the square root of -9 is the square root of 9 times the square root of -1.
void ExplanationRoot::SeparateComplexRadical(Explanation &step, Node_Object *radical)
{
    // The three radicals share the index N; what changes is the radicand: -A on the left, then A
    // and -1. The order of the right side matters, because the closing sentence calls the second
    // factor the complex one.
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = y * z"),
                                            {{"x", QStringLiteral("-A"), QStringLiteral("N")},
                                             {"y", QStringLiteral("A"), QStringLiteral("N")},
                                             {"z", QStringLiteral("-1"), QStringLiteral("N")}});
    step.html =
        kCenter +
        tr("<p>This <a href = \"#RADICAL\">radical</a> is not <a href = "
           "\"#REAL\">real</a>.</p><p>We need to separate the <a href = \"#REAL_PART\">real "
           "part</a> from the <a href = \"#COMPLEX_NUMBER\">complex</a> one.</p>") +
        ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                   radical ? radical->firstChild : nullptr, QStringLiteral("N"),
                                   radical ? radical->lastChild : nullptr);
    step.html +=
        tr("<p>Now, only the second <a href = \"#FACTOR_NOUN\">factor</a> is complex.</p>");
}

// Kinds 1 and 2 explain a root of -1, and any other kind a whole power of the imaginary unit. The
// meaning of n follows the kind: it is the root index for kind 2 and the exponent in the last
// case, while kind 1 does not read it.
void ExplanationRoot::ImaginaryUnit(Explanation &step, int kind, int n)
{
    if (kind == 1) {
        step.html =
            kCenter +
            tr("<p>We need to rewrite a <a href = \"#COMPLEX_NUMBER\">complex</a> <a href = "
               "\"#FACTOR_NOUN\">factor</a>,</p><p>by using the <a href = "
               "\"#IMAGINARY_UNIT\">imaginary unit</a> %1.</p><p>The following rule has "
               "been applied:</p><p>%2.</p>",
               "NOTE: %1 represents the following identity '(-1)^1/2 = 'img''.")
                .arg(QStringLiteral("<i>i</i>"),
                     step.AddFormulaImage(QStringLiteral("(-1)^(1/2) = 'img'"))) +
            kCenterEnd;
        return;
    }
    if (kind == 2) {
        // The index 2 is given explicitly here, so it is drawn. That makes the definition line up
        // with the derived rule, whose index is 2*N.
        const QString definition = RadicalRulePicture(
            step, QStringLiteral("x = 'img'"), {{"x", QStringLiteral("-1"), QStringLiteral("2")}});
        const QString derived =
            RadicalRulePicture(step, QStringLiteral("x = y"),
                               {{"x", QStringLiteral("-1"), QStringLiteral("2*N")},
                                {"y", QStringLiteral("'img'"), QStringLiteral("N")}});
        step.html = kCenter +
                    tr("<p>When the <a href = \"#RADICAND\">radicand</a> is equal to %1</p><p>and "
                       "the <a href = \"#RADICAL_INDEX\">radical index</a> is even,</p><p>the <a "
                       "href = \"#RADICAL\">radical</a> <a href = \"#TERM\">term</a> can be "
                       "partially simplified.</p><p>From the definition %2</p><p>we can derive the "
                       "following rule:</p><p>%3.</p>",
                       "NOTE: %1 represents '-1', %2 represents the following identity '(-1)^1/2 = "
                       "'img'' and %3 represents (-1)^2N = 'img'^N.")
                        .arg(QStringLiteral("-1"), definition, derived) +
                    kCenterEnd;
        // N is half the index: for the sixth root of -1, n is 6 and the line shows N = 3, so the
        // result is the cube root of the imaginary unit.
        StepNodes::IsEqualToNumber(step, QStringLiteral("N"), n / 2.0);
        return;
    }
    // The position in the table is the remainder after division by 4, so the four rules must stay
    // in this order.
    static const char *const kRules[] = {"'img'^0 = 1", "'img'^1 = 'img'", "'img'^2 = -1",
                                         "'img'^3 = -'img'"};
    // In C++ the remainder takes the sign of the dividend, so 4 is added and the remainder taken
    // again to land in 0 to 3. For n = 7 this gives 3; for n = -1 it goes from -1 to 3, which
    // matches 1/i = -i.
    const int remainder = ((n % 4) + 4) % 4;
    // The exponent and the remainder are parsed into small trees so that they are typeset like the
    // other pictures. They belong to this method and are freed once the text has been put
    // together.
    Node_Object *exponent = step.ParseFormula(QString::number(n));
    Node_Object *rest = step.ParseFormula(QString::number(remainder));
    step.html = kCenter +
                tr("<p>We need to <a href = \"#EXPONENTIATE\">exponentiate</a> the imaginary "
                   "unit.</p><p>First, we need to <a href = \"#DIVIDEND\">divide</a> <a href = "
                   "\"#EXPONENT\">exponent</a> %1 by %2</p><p>and find the remainder.</p><p>In our "
                   "example, the remainder is %3,</p><p>so we can apply the following "
                   "rule:</p><p>%4.</p>")
                    .arg(Picture(step, exponent), QStringLiteral("4"), Picture(step, rest),
                         step.AddFormulaImage(QLatin1String(kRules[remainder]))) +
                kCenterEnd;
    Node_Object::DeleteSubtree(exponent);
    Node_Object::DeleteSubtree(rest);
}

// The letters come from three separate nodes. For the cube root of x, squared, they are A = x, B =
// 3 and C = 2, and the rule moves the 2 inside to give the cube root of x^2.
void ExplanationRoot::ExponentUnderRoot(Explanation &step, Node_Object *radicand,
                                        Node_Object *index, Node_Object *exponent)
{
    const QString rule = RadicalRulePicture(step, QStringLiteral("x^C = y"),
                                            {{"x", QStringLiteral("A"), QStringLiteral("B"), true},
                                             {"y", QStringLiteral("A^C"), QStringLiteral("B")}});
    step.html =
        kCenter +
        tr("<p>We need to place the <a href = \"#EXPONENT\">exponent</a></p><p>under the <a "
           "href = \"#RADICAL\">root</a>.</p>") +
        ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), radicand, QStringLiteral("B"), index,
                                   QStringLiteral("C"), exponent);
}

// A null multiple means that the exponent equals the index, as in the cube root of x raised to 3,
// which gives x. Otherwise multiple is the factor C and not the whole exponent: raised to 6, the
// index is 3, C is 2 and the result is x^2.
void ExplanationRoot::RadicalToItsIndex(Explanation &step, Node_Object *radicand,
                                        Node_Object *index, Node_Object *multiple)
{
    // Both pictures bracket the radical, because its exponent stands outside the root. They differ
    // in the skeleton: with a multiple, the factor C remains on the right side as well.
    const QString rule =
        multiple ? RadicalRulePicture(step, QStringLiteral("x^(B*C) = A^C"),
                                      {{"x", QStringLiteral("A"), QStringLiteral("B"), true}})
                 : RadicalRulePicture(step, QStringLiteral("x^B = A"),
                                      {{"x", QStringLiteral("A"), QStringLiteral("B"), true}});
    step.html = kCenter +
                tr("<p>A <a href = \"#RADICAL\">radical</a> raised to the power of its <a href = "
                   "\"#RADICAL_INDEX\">index</a></p><p>is equal to its <a href = "
                   "\"#RADICAND\">radicand</a>.</p>") +
                ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    if (multiple)
        ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), radicand, QStringLiteral("B"),
                                       index, QStringLiteral("C"), multiple);
    else
        ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), radicand, QStringLiteral("B"),
                                       index);
}

// The text is the same for any radical, so neither the target nor another node is read.
void ExplanationRoot::DropIndexTwo(Explanation &step)
{
    step.html = kCenter +
                tr("<p>Since the absence of an <a href = \"#RADICAL_INDEX\">index</a> in the "
                   "root</p><p>implies a square root, we commonly</p><p>don't write the 2 in the "
                   "index.</p><p>Therefore, the index 2 is removed.</p>") +
                kCenterEnd;
}

// Explains a square root of a sum that is itself a square. With d = 3 and e = 2 the radicand is 3
// + 2 + 2&radic;(3&middot;2), that is 5 + 2&radic;6, and its root is &radic;3 + &radic;2. With
// minus set, d must not be smaller than e, or the statement that the result is not negative would
// be false.
void ExplanationRoot::DenestSquareRoot(Explanation &step, const QString &radicand, const QString &d,
                                       const QString &e, bool minus, bool halved)
{
    const QString sign = minus ? QStringLiteral("&minus;") : QStringLiteral("+");
    // The strings are placed under HTML radical signs, so they have to be ready for display. One
    // call to arg fills all four placeholders, and a number that occurs several times, such as %2,
    // is replaced at every place.
    step.html =
        kCenter + tr("<p>The <a href = \"#RADICAND\">radicand</a> %1 is a perfect square:</p>"
                     "<p>(&radic;(%2) %3 &radic;(%4))<sup>2</sup> = %2 + %4 %3 "
                     "2&radic;(%2&middot;%4) = %1.</p><p>Its square root is &radic;(%2) %3 "
                     "&radic;(%4), which is not negative.</p>",
                     "NOTE: %1 is the radicand, %3 a sign, %2 and %4 the radicands of the two new "
                     "square roots.")
                      .arg(radicand, d, sign, e);
    // Explains why a half may look different in the result: for n = 3, the root of 3/2 is written
    // as the root of 6, divided by 2.
    if (halved)
        step.html += tr("<p>A half under a square root is written &radic;(2n)/2.</p>");
    step.html += kCenterEnd;
}

// For the cube root of the fourth root of x, C is the outer index 3, B is the inner index 4, and
// the result is a single root with index 3*4.
void ExplanationRoot::CombineIndexes(Explanation &step)
{
    // root[C](w) first, then w becomes the inner root[B](A).
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = z"),
                                            {{"x", QStringLiteral("w"), QStringLiteral("C")},
                                             {"w", QStringLiteral("A"), QStringLiteral("B")},
                                             {"z", QStringLiteral("A"), QStringLiteral("B*C")}});
    step.html =
        kCenter +
        tr("<p>We need to combine two <a href = \"#RADICAL_INDEX\">radical indexes</a>.</p>") +
        ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    Node_Object *radical = step.target;
    // The new index must still be an unevaluated product with the outer index first and the inner
    // one last. Once 3*4 has become 12, the two old indexes can no longer be read from it.
    Node_Object *index = radical ? radical->lastChild : nullptr;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"),
                                   radical ? radical->firstChild : nullptr, QStringLiteral("B"),
                                   index ? index->lastChild : nullptr, QStringLiteral("C"),
                                   index ? index->firstChild : nullptr);
}

// For the cube root of x the lines name N = 3 and A = x, and the rule gives x^(1/3). A second
// paragraph follows when the index is a 2 that the reader did not see.
void ExplanationRoot::RootsToExponents(Explanation &step, Node_Object *index, Node_Object *radicand,
                                       bool indexShown)
{
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = A^(1/N)"),
                                            {{"x", QStringLiteral("A"), QStringLiteral("N")}});
    // Appends, so text already in the step stays in front of this explanation.
    step.html +=
        kCenter +
        tr("<p>Since the given expression contains</p><p>both <a href = \"#ROOT\">roots</a> "
           "and <a href = \"#EXPONENT\">exponents</a>,</p><p>we will try to write it using "
           "only exponents.</p><p>We will apply the following property:</p><p>%1.</p>",
           "NOTE: %1 represents the following identity 'nth-root(A)=A^(1/n)'")
            .arg(rule) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("N"), index, QStringLiteral("A"),
                                   radicand);
    // The type is tested as well as the value, so just a plain number 2 counts; an index that
    // merely works out to 2 does not. The exact comparison is sound because 2 has an exact double
    // representation.
    const bool two =
        index && index->type == NodeType::Value && index->EvaluateSigned(QString(), 0.0) == 2.0;
    if (two && !indexShown) {
        // Both radicals hold the index 2. The empty string on the left hides it and the "2" on the
        // right shows it, which is the point of this picture.
        const QString same = RadicalRulePicture(step, QStringLiteral("x = y"),
                                                {{"x", QStringLiteral("A"), QString()},
                                                 {"y", QStringLiteral("A"), QStringLiteral("2")}});
        step.html +=
            QStringLiteral("<center><p><br></p>") +
            tr("<p>Notice that the absence of an <a href = \"#RADICAL_INDEX\">index</a> in "
               "the root</p><p>is equivalent to the existence of a 2.</p><p>In other "
               "words,</p><p>%1.</p>",
               "NOTE: %1 represents the following identity 'sqrt(A)=sqrt(A)'.")
                .arg(same) +
            kCenterEnd;
    }
}

// Here n = 0 stands for a single converted factor, where the whole radicand is the new product, as
// in x^5 rewritten as x^4 * x. For a positive n the radicand is a list of such products, and each
// child gets a line of its own.
void ExplanationRoot::SplitExponentSum(Explanation &step, int n)
{
    // The type is spelled out on purpose: with the string builder enabled, auto would keep an
    // unfinished expression that refers to temporaries already gone by the next statement.
    QString text =
        kCenter +
        tr("<p>In order to remove <a href = \"#FACTOR_NOUN\">factors</a> from the <a href "
           "= \"#RADICAL\">radical</a></p><p>we need to rewrite them as <a href = "
           "\"#PRODUCT\">products</a></p><p>so that their <a href = "
           "\"#EXPONENT\">exponents</a> become <a href = \"#TERM\">terms</a></p><p>rather "
           "than <a href = \"#EXPRESSION\">expressions</a>.</p><p>This can be done by "
           "applying</p><p>the product law of exponents 'in reverse':</p><p>%1.</p>",
           "NOTE: %1 represents the following identity 'A^(B+C) = A^B * A^C'")
            .arg(step.AddFormulaImage(QStringLiteral("A^(B+C) = A^B * A^C")));
    Node_Object *radicand = step.target ? step.target->firstChild : nullptr;
    if (n == 0) {
        text += tr("<p>In our example, one factor is converted</p><p>into the following "
                   "product:</p><p>%1.</p>",
                   "NOTE: %1 is a factors product.")
                    .arg(Picture(step, radicand));
    } else {
        // This test covers the heading alone. A negative n leaves out the count and still lists
        // the products.
        if (n > 0)
            text += tr("<p>In our example, %n factors are converted into the following "
                       "products:</p>",
                       "NOTE: %n is the number of factors. There are at least two products listed "
                       "after this string",
                       n);
        for (Node_Object *factor = radicand ? radicand->firstChild : nullptr; factor;
             factor = factor->next)
            text += QStringLiteral("<p>%1</p>").arg(step.AddNodeImage(factor));
    }
    step.html = text + kCenterEnd;
}

// With n = 0 the radicand is the one rewritten factor and is shown whole. Under a cube root, x^7
// becomes x^6 * x, where 6 is divisible by the index and the first part can leave the root.
void ExplanationRoot::SplitRemovableFactor(Explanation &step, int n)
{
    Node_Object *radicand = step.target ? step.target->firstChild : nullptr;
    if (n == 0) {
        step.html =
            kCenter +
            tr("<p>In order to remove a <a href = \"#FACTOR_NOUN\">factor</a> from the <a "
               "href = \"#RADICAL\">radical</a>,</p><p>we need to rewrite it as the <a href "
               "= \"#PRODUCT\">product</a> of two factors.</p><p>The first new factor will "
               "have an <a href = \"#EXPONENT\">exponent</a></p><p>that is evenly divisible "
               "by the <a href = \"#RADICAL_INDEX\">radical index</a>.</p><p>In our example, "
               "that factor is:</p><p>%1.</p>",
               "NOTE: %1 is a factor of the radicand.")
                .arg(Picture(step, radicand)) +
            kCenterEnd;
        return;
    }
    QString text =
        kCenter + tr("<p>In order to remove certain <a href = \"#FACTOR_NOUN\">factors</a> from "
                     "the<a href = \"#RADICAL\">radical</a>,</p><p>we need to rewrite them as the "
                     "<a href = \"#PRODUCT\">product</a> of two factors.</p><p>The first factor in "
                     "such a product will have an <a href = \"#EXPONENT\">exponent</a></p><p>that "
                     "is evenly divisible by the <a href = \"#RADICAL_INDEX\">radical "
                     "index</a>,</p><p>which means that we will be able to remove it from the "
                     "radical.</p>");
    // The translation fills in %n and picks the plural form for it. The number comes from the
    // caller and the list below from the marks, so the two have to agree.
    if (n >= 1)
        text += tr("<p>In our example, %n such factors are present:</p>",
                   "NOTE: %n is the number of factors.", n);
    for (Node_Object *factor = radicand ? radicand->firstChild : nullptr; factor;
         factor = factor->next)
        if (factor->mark == NodeMark::RemovableRadicand)
            text += QStringLiteral("<p>%1</p>").arg(step.AddNodeImage(factor));
    step.html = text + kCenterEnd;
}

// Expects the rewrite to be done: the removable factors already stand together as the first child
// of the radicand, and that child is the only one read.
void ExplanationRoot::GroupRemovableFactors(Explanation &step, int n)
{
    QString text =
        kCenter + tr("<p>All the <a href = \"#FACTOR_NOUN\">factors</a> that can be removed from "
                     "the <a href = \"#RADICAL\">radical</a></p><p>need to be grouped at the "
                     "beginning of the <a href = \"#RADICAND\">radicand</a>.</p>");
    Node_Object *radicand = step.target ? step.target->firstChild : nullptr;
    Node_Object *group = radicand ? radicand->firstChild : nullptr;
    if (n >= 1) {
        text += tr("<p>In our example, there are %n such factors:</p>",
                   "NOTE: %1 is the number of factors.", n);
        // A single factor stands at the front on its own, while several are held together in a
        // bracket. Treating one like the other would list the parts of the factor, or show the
        // bracket as if it were one factor.
        if (n == 1) {
            text += QStringLiteral("<p>%1</p>").arg(Picture(step, group));
        } else {
            // Steps through the bracket to the product, whose children are the factors. They are
            // collected in a list first, so that the commas fall between them and none is left at
            // the end.
            Node_Object *inner = StepNodes::Inside(group);
            QStringList pictures;
            for (Node_Object *factor = inner ? inner->firstChild : nullptr; factor;
                 factor = factor->next)
                pictures << step.AddNodeImage(factor);
            text += QStringLiteral("<p>") + pictures.join(QStringLiteral(", ")) +
                    QStringLiteral("</p>");
        }
    }
    step.html += text + kCenterEnd;
}

// The rule shows two factors, but the example sentence names the whole radicand, so it also fits
// longer products. For the square root of 4*x it shows the index 2 and the radicand 4*x.
void ExplanationRoot::DistributeOverProduct(Explanation &step, Node_Object *radicand,
                                            Node_Object *index)
{
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = y*z"),
                                            {{"x", QStringLiteral("A*B"), QStringLiteral("C")},
                                             {"y", QStringLiteral("A"), QStringLiteral("C")},
                                             {"z", QStringLiteral("B"), QStringLiteral("C")}});
    step.html = kCenter +
                tr("<p>We need to <a href = \"#DISTRIBUTE\">distribute</a> the <a href = "
                   "\"#RADICAL\">radical</a> sign</p><p>over each <a href = "
                   "\"#FACTOR_NOUN\">factor</a> in the <a href = \"#TERM\">term</a>.</p>") +
                ExplanationGeneral::RuleApplied(rule) +
                tr("<p>In our example, the <a href = \"#RADICAL_INDEX\">radical index</a> "
                   "%1</p><p>is distributed over each factor of %2.</p>",
                   "NOTE: %1 and %2 represent numbers.")
                    .arg(Picture(step, index), Picture(step, radicand)) +
                kCenterEnd;
}

// The node must be the fraction itself, as its first and last child are taken as numerator and
// denominator. For the cube root of 8/27 the lines name 8, 27 and 3.
void ExplanationRoot::DistributeOverFraction(Explanation &step, Node_Object *fraction,
                                             Node_Object *index)
{
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = y/z"),
                                            {{"x", QStringLiteral("A/B"), QStringLiteral("C")},
                                             {"y", QStringLiteral("A"), QStringLiteral("C")},
                                             {"z", QStringLiteral("B"), QStringLiteral("C")}});
    step.html =
        kCenter +
        tr("<p>We need to <a href = \"#DISTRIBUTE\">distribute</a> the <a href = "
           "\"#RADICAL\">radical</a> sign</p><p>over the <a href = "
           "\"#NUMERATOR\">numerator</a> and the <a href = \"#DENOMINATOR\">denominator</a> "
           "of the <a href = \"#FRACTION\">fraction</a>.</p>") +
        ExplanationGeneral::RuleApplied(rule) + kCenterEnd +
        tr("<p>In our example,</p><p>%1 the numerator is equal to %2,</p><p>%3 the "
           "denominator is equal to %4 and</p><p>%5 the <a href = \"RADICAL_INDEX\">radical "
           "index</a> is equal to %6.</p>",
           "NOTE: %1, %3 and %5 represent white spaces and %2, %4 and %6 represent numbers.")
            .arg(kIndent, Picture(step, fraction ? fraction->firstChild : nullptr), kIndent,
                 Picture(step, fraction ? fraction->lastChild : nullptr), kIndent,
                 Picture(step, index));
}

// Reads the exponents and the index from the target, so both must still be undivided. For the
// sixth root of x^4 the text names 4, 6 and the GCF 2, which leads to the cube root of x^2.
void ExplanationRoot::ReduceIndexByGCF(Explanation &step, Node_Object *gcf, int count, bool bars)
{
    Node_Object *radical = step.target;
    Node_Object *radicand = radical ? radical->firstChild : nullptr;
    Node_Object *index = radical ? radical->lastChild : nullptr;
    QString text;
    // Up to a count of 2 the radicand is one power, and its last child is the exponent. Above that
    // it is a product, and the exponents have to be collected from its factors.
    if (count <= 2) {
        text =
            kCenter +
            tr("<p>We can <a href = \"#SIMPLIFY\">simplify</a> a <a href = "
               "\"#RADICAL\">radical</a></p><p>by removing the <a href = "
               "\"#GCF\">GCF</a></p><p>between the <a href = \"#EXPONENT\">exponent</a> in the <a "
               "href = \"#RADICAND\">radicand</a></p><p>and the <a href = "
               "\"#RADICAL_INDEX\">radical index</a>.</p>") +
            kCenterEnd +
            tr("<p>In our example,</p><p>%1 the exponent in the radicand is equal to %2,</p>",
               "NOTE: %1 is an empty space. %2 is the radicand. This string continues with other "
               "items, and that's why there's a comma at the end and not a period.")
                .arg(kIndent, Picture(step, radicand ? radicand->lastChild : nullptr));
    } else {
        text = kCenter +
               tr("<p>We can <a href = \"#SIMPLIFY\">simplify</a> a <a href = "
                  "\"#RADICAL\">radical</a></p><p>by removing the <a href = "
                  "\"#GCF\">GCF</a></p><p>between the <a href = \"#EXPONENT\">exponents</a> in the "
                  "<a href = \"#RADICAND\">radicand</a></p><p>and the <a href = "
                  "\"#RADICAL_INDEX\">radical index</a>.</p>") +
               kCenterEnd +
               tr("<p>In our example,</p><p>%1 the exponents in the radicand are equal to",
                  "NOTE: %1 is an empty space. This sentences will be completed with the list of "
                  "exponents.")
                   .arg(kIndent);
        // The last child of each factor is shown as its exponent, so the factors have to be
        // powers. For x^4 * y^2 this adds " 4, 2," and the final comma leads on to the line about
        // the index.
        for (Node_Object *factor = radicand ? radicand->firstChild : nullptr; factor;
             factor = factor->next)
            text += QStringLiteral(" %1,").arg(Picture(step, factor->lastChild));
        text += QStringLiteral("</p>");
    }
    text +=
        tr("<p>%1 the radical index is equal to %2 and</p><p>%3 the greatest common factor is "
           "equal to %4.</p>",
           "NOTE: %1 and %3 are empty spaces. %2 and %4 are the values of the radical index and "
           "the GCF respectively.")
            .arg(kIndent, Picture(step, index), kIndent, Picture(step, gcf));
    // Gives the reason for bars in the result: the square root of x^2 is |x|, because for x = -3
    // it is 3 and not -3.
    if (bars)
        text += tr("<p>Since the <a href = \"#GCF\">GCF</a> is even,</p><p>a base that may be "
                   "negative keeps its <a href = \"#ABSOLUTE\">absolute value</a>:</p><p>an even "
                   "root is never negative.</p>");
    // Index and GCF are compared as trees. When they match, the index would become 1 and the root
    // disappears, as in the cube root of x^3, where both are 3.
    if (index && gcf && EqualTrees(index, gcf))
        text +=
            tr("<p>Since the <a href = \"#GCF\">GCF</a> is equal to the radical index,</p><p>we "
               "can completely remove the radical sign.</p>") +
            kCenterEnd;
    else
        text += kCenterEnd;
    step.html += text;
}

// States the general rule without example lines, so the target is not read. The cube root of x,
// for instance, becomes x^(1/3).
void ExplanationRoot::RadicalToPower(Explanation &step)
{
    const QString rule = RadicalRulePicture(step, QStringLiteral("x = A^(1/N)"),
                                            {{"x", QStringLiteral("A"), QStringLiteral("N")}});
    step.html = kCenter +
                tr("<p>A <a href = \"#RADICAL\">radical</a> can be written as a <a href = "
                   "\"#POWER\">power</a></p><p>whose <a href = \"#EXPONENT\">exponent</a> is the "
                   "reciprocal of its index:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity 'nth-root(A)=A^(1/n)'")
                    .arg(rule) +
                kCenterEnd;
}

void ExplanationRoot::PowerToRadical(Explanation &step)
{
    // The numerator M stays as an exponent under the root and the denominator N becomes the index,
    // so x^(2/3) is the cube root of x^2.
    const QString rule = RadicalRulePicture(step, QStringLiteral("A^(M/N) = x"),
                                            {{"x", QStringLiteral("A^M"), QStringLiteral("N")}});
    step.html = kCenter +
                tr("<p>A <a href = \"#POWER\">power</a> whose <a href = \"#EXPONENT\">exponent</a> "
                   "is a fraction</p><p>can be written as a <a href = \"#RADICAL\">radical</a>:</p>"
                   "<p>%1.</p>",
                   "NOTE: %1 represents the following identity 'A^(m/n)=nth-root(A^m)'")
                    .arg(rule) +
                kCenterEnd;
}
