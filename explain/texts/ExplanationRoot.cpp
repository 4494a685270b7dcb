// Step texts of the radical rules and radical equations: a numeric root evaluated, both sides raised to the index.
#include "explain/texts/ExplanationRoot.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"

#include <initializer_list>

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
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

QString Picture(Explanation &step, Node_Object *node)
{
    return node ? step.AddNodeImage(node) : QString();
}

// A radical of the formula's line whose radicand and index are parsed
// from the two texts; the caller links it into a formula.
Node_Object *RadicalOf(Explanation &step, Tree_Object *line, const QString &radicand,
                       const QString &index)
{
    auto *radical = new Root_Object(line, false);
    Node_Object *inner = step.ParseFormula(radicand);
    Node_Object *degree = step.ParseFormula(index);
    if (!inner || !degree) {
        Node_Object::DeleteSubtree(inner);
        Node_Object::DeleteSubtree(degree);
        Node_Object::DeleteSubtree(radical);
        return nullptr;
    }
    Node_Object::InsertChildAfter(inner, radical, nullptr);
    Node_Object::InsertChildAfter(degree, radical, inner);
    return radical;
}

// The literal named name somewhere in the formula.
Node_Object *FindLetter(Node_Object *node, const QString &name)
{
    if (!node)
        return nullptr;
    if (node->type == NodeType::Literal && static_cast<Literal_Object *>(node)->text == name)
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (Node_Object *found = FindLetter(child, name))
            return found;
    return nullptr;
}

// The picture of a rule written on a skeleton formula ("x = y * z") whose
// letters are replaced by the radicals that the formula syntax cannot
// write; each radical is given as (letter, radicand, index), an empty
// index meaning a square root without its index.
struct RadicalSlot {
    const char *letter;
    QString radicand;
    QString index;
    bool bracketed = false;
};

QString RadicalRulePicture(Explanation &step, const QString &skeleton,
                           std::initializer_list<RadicalSlot> radicals)
{
    Node_Object *formula = step.ParseFormula(skeleton);
    if (!formula)
        return QString();
    for (const RadicalSlot &slot : radicals) {
        Node_Object *letter = FindLetter(formula, QLatin1String(slot.letter));
        Node_Object *radical = RadicalOf(step, formula->owner, slot.radicand,
                                         slot.index.isEmpty() ? QStringLiteral("2") : slot.index);
        if (!letter || !radical) {
            Node_Object::DeleteSubtree(radical);
            continue;
        }
        static_cast<Root_Object *>(radical)->indexVisible = !slot.index.isEmpty();
        Node_Object *placed = radical;
        if (slot.bracketed) {
            placed = new Par_Object(0, formula->owner, false);
            Node_Object::InsertChildAfter(radical, placed, nullptr);
        }
        Node_Object::ReplaceBy(letter, placed, true);
    }
    const QString tag = step.AddNodeImage(formula);
    Node_Object::DeleteSubtree(formula);
    return tag;
}

} // namespace

void ExplanationRoot::NegativeRadicand(Explanation &step)
{
    Node_Object *radical = step.target;
    step.html = kCenter +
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

void ExplanationRoot::SeparateComplexRadical(Explanation &step, Node_Object *radical)
{
    const QString rule = RadicalRulePicture(
        step, QStringLiteral("x = y * z"),
        {{"x", QStringLiteral("-A"), QStringLiteral("N")},
         {"y", QStringLiteral("A"), QStringLiteral("N")},
         {"z", QStringLiteral("-1"), QStringLiteral("N")}});
    step.html = kCenter +
                tr("<p>This <a href = \"#RADICAL\">radical</a> is not <a href = "
                   "\"#REAL\">real</a>.</p><p>We need to separate the <a href = \"#REAL_PART\">real "
                   "part</a> from the <a href = \"#COMPLEX_NUMBER\">complex</a> one.</p>") +
                ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                   radical ? radical->firstChild : nullptr, QStringLiteral("N"),
                                   radical ? radical->lastChild : nullptr);
    step.html += tr("<p>Now, only the second <a href = \"#FACTOR_NOUN\">factor</a> is complex.</p>");
}

void ExplanationRoot::ImaginaryUnit(Explanation &step, int kind, int n)
{
    if (kind == 1) {
        step.html = kCenter +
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
        const QString definition = RadicalRulePicture(
            step, QStringLiteral("x = 'img'"), {{"x", QStringLiteral("-1"), QStringLiteral("2")}});
        const QString derived = RadicalRulePicture(
            step, QStringLiteral("x = y"),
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
        ExplanationGeneral::InOurExample(&step);
        Node_Object *half = step.ParseFormula(QString::number(n / 2.0, 'g', 9));
        ExplanationGeneral::IsEqualTo(&step, QStringLiteral("N"), half);
        Node_Object::DeleteSubtree(half);
        return;
    }
    static const char *const kRules[] = {"'img'^0 = 1", "'img'^1 = 'img'", "'img'^2 = -1",
                                         "'img'^3 = -'img'"};
    const int remainder = ((n % 4) + 4) % 4;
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

void ExplanationRoot::ExponentUnderRoot(Explanation &step, Node_Object *radicand, Node_Object *index,
                                        Node_Object *exponent)
{
    const QString rule =
        RadicalRulePicture(step, QStringLiteral("x^C = y"),
                           {{"x", QStringLiteral("A"), QStringLiteral("B"), true},
                            {"y", QStringLiteral("A^C"), QStringLiteral("B")}});
    step.html = kCenter +
                tr("<p>We need to place the <a href = \"#EXPONENT\">exponent</a></p><p>under the <a "
                   "href = \"#RADICAL\">root</a>.</p>") +
                ExplanationGeneral::RuleApplied(rule) + kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), radicand, QStringLiteral("B"), index,
                                   QStringLiteral("C"), exponent);
}

void ExplanationRoot::DropIndexTwo(Explanation &step)
{
    step.html = kCenter +
                tr("<p>Since the absence of an <a href = \"#RADICAL_INDEX\">index</a> in the "
                   "root</p><p>implies a square root, we commonly</p><p>don't write the 2 in the "
                   "index.</p><p>Therefore, the index 2 is removed.</p>") +
                kCenterEnd;
}
