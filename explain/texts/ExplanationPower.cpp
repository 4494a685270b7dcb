// Step texts of the power rules: special cases and the evaluation of numeric powers.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationPower.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QStringBuilder>

#include <cmath>

namespace {

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

// The macro only marks the sentence for extraction under the named context; the lookup happens
// later, in tr(kSpecialCase). The context string has to stay equal to the class name, or the
// translation is not found and the English text appears.
const char *const kSpecialCase =
    QT_TRANSLATE_NOOP("ExplanationPower", "<p>This is a special case of exponentiation.</p>");

// The picture of "root A of 1 = 1": the formula syntax writes no radical
// with a letter index, so the left side is built by hand.
QString RootOfOnePicture(Explanation &step)
{
    // The letter x is a placeholder for the radical. Parsing a whole equation gives the equals
    // sign and the right side ready made, so that just the left side needs building by hand.
    Node_Object *equation = step.ParseFormula(QStringLiteral(" x = 1 "));
    // Without a parsed equation there is no line to own new nodes, so the picture falls back to
    // the plain result 1.
    if (!equation || !equation->firstChild)
        return step.AddFormulaImage(QStringLiteral("1"));
    // The new nodes are created for the same line as the equation they are going to be linked
    // into.
    Tree_Object *line = equation->owner;
    auto *radical = new Root_Object(line, false);
    // A null predecessor puts the 1 at the front, and the index then goes in behind it. The order
    // matters: the first child of a radical is its radicand and the last child is its index.
    Node_Object::InsertChildAfter(new Value_Object(1.0, line), radical, nullptr);
    Node_Object *index = step.ParseFormula(QStringLiteral("A"));
    Node_Object::InsertChildAfter(index, radical, radical->firstChild);
    // The radical takes the place of x, which turns "x = 1" into "root A of 1 = 1". From here on
    // the radical belongs to the equation's tree.
    Node_Object::ReplaceBy(equation->firstChild, radical, true);
    const QString tag = step.AddNodeImage(equation);
    // The tree exists just for this picture, so it is freed once the tag has been made. The
    // radical, its 1 and its index are linked into it by now and go with it, so they must not be
    // deleted separately.
    Node_Object::DeleteSubtree(equation);
    return tag;
}

} // namespace

// Writes its own rule sentence instead of using RuleApplied, because 0^A = 0 needs the condition
// that A is greater than 0. For 0^3 the example line names 3 as A.
void ExplanationPower::ZeroBase(Explanation &step, Node_Object *exponent)
{
    step.highlightMinus = true;
    // The call to arg binds to the tr() text alone, not to the whole sum. All three values are
    // filled in by one call, so a percent sign inside a picture tag cannot be taken for a later
    // placeholder.
    step.html = kCenter +
                tr("<p>This is a special case of exponentiation.</p><p>The following rule is "
                   "applied:</p><p>%1,</p><p>where %2 is greater than %3.</p>",
                   "NOTE: %2 is 'A' and %3 is '0'")
                    .arg(step.AddFormulaImage(QStringLiteral("0^A = 0")), QStringLiteral("A"),
                         QStringLiteral("0")) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("A"), exponent);
}

// Covers two rules and a radical variant with one example line. What value has to be depends on
// the flags: for 1^5 it is the exponent 5, for 7^0 it is the base 7. A wrong pairing would still
// produce a text, but one that names the wrong node as A.
void ExplanationPower::ZeroExponentOrOneBase(Explanation &step, bool oneBase, bool zeroExponent,
                                             Node_Object *value, bool radical)
{
    // The choice of formula rests on oneBase alone. When both conditions hold, as in 1^0, the rule
    // shown is 1^A = 1, and value must then be the exponent.
    Q_UNUSED(zeroExponent);
    step.highlightMinus = true;
    // The radical case is tested first and does not look at oneBase. Its rule picture comes from
    // RootOfOnePicture, since AddFormulaImage takes formula text and that text cannot express a
    // letter index.
    if (radical) {
        step.html = kCenter +
                    tr("<p>This is a special case of <a href = \"#RADICAL\">radical</a> "
                       "simplification.</p><p>The following rule is applied:</p><p>%1,</p><p>where "
                       "%2 is not equal to %3.</p>",
                       "NOTE: %2 is 'A' and %3 is '0'")
                        .arg(RootOfOnePicture(step), QStringLiteral("A"), QStringLiteral("0")) +
                    kCenterEnd;
    } else {
        const QString formula = oneBase ? QStringLiteral("1^A = 1") : QStringLiteral("A^0 = 1");
        step.html = kCenter + tr(kSpecialCase) +
                    ExplanationGeneral::RuleApplied(step.AddFormulaImage(formula)) + kCenterEnd;
    }
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("A"), value);
}

// Needs no node argument: after x^1 has become x, the target itself is the A of the rule. Called
// before the rewrite, it would show the whole power as A.
void ExplanationPower::ExponentOne(Explanation &step)
{
    step.highlightMinus = true;
    step.html = kCenter + tr(kSpecialCase) +
                ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("A^1 = A"))) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("A"), step.target);
}

// The caller decides the parity, and for a fractional exponent it refers to the numerator.
// Examples of the three wordings are (-8)^(2/3) = 8^(2/3), (-2)^4 = 2^4 and (-2)^3 = -(2^3).
void ExplanationPower::NegativeBase(Explanation &step, bool even)
{
    step.highlightMinus = true;
    Node_Object *power = step.target;
    // A power keeps its base as first child and its exponent as last child. With a null target
    // both stay null, and the text is still written with empty places for the two pictures.
    Node_Object *base = power ? power->firstChild : nullptr;
    Node_Object *exponent = power ? power->lastChild : nullptr;
    QString text;
    // This test has to come before the plain even case, which would otherwise catch fractional
    // exponents too and leave out the condition on the denominator.
    if (even && exponent && exponent->type == NodeType::Dive) {
        text = tr("<p>When we <a href = \"#EXPONENTIATE\">exponentiate</a> a negative <a href = "
                  "\"#BASE\">base</a></p><p>by a <a href = \"#FRACTION\">fractional</a> <a href = "
                  "\"#EXPONENT\">exponent</a> that has an even <a href = "
                  "\"#NUMERATOR\">numerator</a></p><p>and an odd <a href = "
                  "\"#DENOMINATOR\">denominator</a>, the base becomes positive.</p><p>The sign of "
                  "the <a href = \"#FACTOR_NOUN\">factor</a> does not change.</p>");
    } else if (even) {
        text = tr("<p>When we <a href = \"#EXPONENTIATE\">exponentiate</a> a negative <a href = "
                  "\"#BASE\">base</a></p><p>by an even <a href = \"#EXPONENT\">exponent</a>, the "
                  "base becomes positive.</p><p>The sign of the <a href = "
                  "\"#FACTOR_NOUN\">factor</a> does not change.</p>");
    } else {
        text = tr("<p>When we <a href = \"#EXPONENTIATE\">exponentiate</a> a negative <a href = "
                  "\"#BASE\">base</a></p><p>by an odd <a href = \"#EXPONENT\">exponent</a>, the "
                  "base becomes positive.</p><p>The sign of the <a href = \"#FACTOR\">factor</a> "
                  "also changes.</p>");
    }
    // Non-breaking spaces are needed because HTML drops ordinary spaces at the start of a
    // paragraph.
    const QString indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    step.html = kCenter + text + kCenterEnd +
                tr("<p>In our example,</p><p>%1 the base is equal to %2 and</p><p>%3 the exponent "
                   "is equal to %4.</p>",
                   "NOTE: %1 and %3 are only empty spaces, do not remove them. %2 and %4 are the "
                   "base and exponent values.")
                    .arg(indent, base ? step.AddNodeImage(base) : QString(), indent,
                         exponent ? step.AddNodeImage(exponent) : QString());
}

// The three nodes are passed separately because the rewritten power holds B and C inside a
// product. For (x^2)^3 they are x, 2 and 3, and the new power is x^(2*3).
void ExplanationPower::PowerOfPower(Explanation &step, Node_Object *a, Node_Object *b,
                                    Node_Object *c)
{
    // The example lines follow.
    ExplanationGeneral::NewText(&step) +=
        kCenter +
        tr("<p>We need to <a href = \"#EXPONENTIATE\">exponentiate</a> the <a href = "
           "\"#POWER\">power</a>.</p>") +
        ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("(A^B)^C = A^(B*C)"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), a, QStringLiteral("B"), b,
                                   QStringLiteral("C"), c);
}

// Works on a copy because the evaluated step no longer contains the power. Exponents 1 to 9 have a
// sentence with the number in words; for larger ones such as 12 the number is written in digits,
// giving "12 times".
void ExplanationPower::EvaluatePower(Explanation &step, Node_Object *power)
{
    Node_Object *base = power ? power->firstChild : nullptr;
    Node_Object *exponent = power ? power->lastChild : nullptr;
    // Exponents beyond the int range are named by the general sentence too.
    const double signedExponent =
        exponent ? std::trunc(exponent->EvaluateSigned(QString(), 0.0)) : 0.0;
    // The range is checked before the cast because converting a non-finite or too large double to
    // int is undefined behaviour in C++. A fraction has already been cut towards zero, so 2.5
    // becomes 2.
    const int n = std::isfinite(signedExponent) && std::fabs(signedExponent) < 1e9
                      ? static_cast<int>(signedExponent)
                      : 0;
    // The picture tag is made before the text is started, since its length goes into the size
    // requested from NewText below. The same holds for the opening sentence.
    const QString picture = base ? step.AddNodeImage(base) : QString();
    // Arrays, not pointers: tr() keeps a static array's translation.
    static const char kTimes[][72] = {
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself once."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself twice."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself three times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself four times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself five times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself six times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself seven times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself eight times."),
        QT_TR_NOOP("In our example, base %1 will be multiplied by itself nine times."),
    };
    const QString opening =
        tr("<p>We need to <a href = \"#EVALUATE\">evaluate</a> a <a href = "
           "\"#POWER\">power</a></p><p>by multiplying the <a href = \"#BASE\">base</a> "
           "by itself</p><p>as many times as the <a href = \"#EXPONENT\">exponent</a> "
           "indicates.</p>");
    // Room for the whole text once: the opening grown by the example line
    // moved it all.
    QString &html = ExplanationGeneral::NewText(&step, 128 + opening.size() + picture.size());
    html += kCenter;
    html += opening;
    // The bounds must match the nine rows of the table: row n - 1 belongs to n, so an exponent of
    // 3 reads row 2, "three times". Adding or removing a row means changing this test as well.
    if (n >= 1 && n <= 9) {
        // The sentences of the table are filed without a note (lupdate reads
        // a note only as a literal in the call), so they are asked for
        // without one.
        ExplanationGeneral::AppendArg(html, tr(kTimes[n - 1]), picture);
    } else {
        html += tr("In our example, base %1 will be multiplied by itself %2 times.",
                   "NOTE: %1 is the base of the power and %2 is the number of times and it is "
                   "greater than 9 ('ten times', 'fifteen times', etc.)..")
                    .arg(picture, QString::number(n));
    }
    html += kCenterEnd;
}

namespace {

const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Lets the methods below walk a tree without a null check at each level: a null node gives null,
// so nested calls stay valid when a part is absent. For a node with two children, last selects the
// second one, such as an exponent or a denominator.
Node_Object *Part(Node_Object *node, bool last)
{
    if (!node)
        return nullptr;
    return last ? node->lastChild : node->firstChild;
}

using StepNodes::Picture;

} // namespace

// Takes A and N from the copy, because the target has by then become a product of two powers. As
// an example of the rule, (-4)^(1/2) = 4^(1/2) * (-1)^(1/2), where the factor with base -1 carries
// the imaginary part.
void ExplanationPower::SeparateComplexFactor(Explanation &step, Node_Object *power)
{
    step.html =
        kCenter +
        tr("<p>This <a href = \"#FACTOR_NOUN\">factor</a> is not <a href = "
           "\"#REAL\">real</a>.</p><p>We need to separate the <a href = \"#REAL_PART\">real "
           "part</a></p><p>from the <a href = \"#COMPLEX_NUMBER\">complex</a> one.</p>") +
        ExplanationGeneral::RuleApplied(
            step.AddFormulaImage(QStringLiteral("(-A)^N = A^N * (-1)^N"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), Part(power, false),
                                   QStringLiteral("N"), Part(power, true));
    // Appended after the example lines, since the sentence speaks about the result of the step and
    // not about the rule.
    step.html +=
        kCenter +
        tr("<p>Now, only the second <a href = \"#FACTOR_NOUN\">factor</a> is complex.</p>") +
        kCenterEnd;
}

// The example is worded as a sentence instead of a list of letters, because a product may have
// more factors than the A and B of the rule. For (2*x*y)^3 it says that 3 is distributed over each
// factor of 2*x*y.
void ExplanationPower::DistributeOverProduct(Explanation &step, Node_Object *base,
                                             Node_Object *exponent)
{
    step.html =
        kCenter +
        tr("<p>We need to <a href = \"#DISTRIBUTE\">distribute</a> the <a href = "
           "\"#EXPONENT\">exponent</a></p><p>over each <a href = \"#FACTOR_NOUN\">factor</a> "
           "in the <a href = \"#TERM\">term</a>.</p>") +
        ExplanationGeneral::RuleApplied(
            step.AddFormulaImage(QStringLiteral("(A*B)^C = A^C * B^C"))) +
        kCenterEnd +
        tr("<p>In our example,</p><p>%1 exponent %2 is distributed</p><p>%3 over each factor "
           "of %4.</p>",
           "NOTE: %1 represents a white space, %2 represents the pow, %3 represents a white "
           "space and %4 represents the base.")
            .arg(kIndent, Picture(step, exponent), kIndent, Picture(step, base));
}

// The base must be the fraction itself and not a bracket around it, since its first and last child
// are taken as numerator and denominator. For (2/3)^4 the lines name 2, 3 and 4.
void ExplanationPower::DistributeOverFraction(Explanation &step, Node_Object *base,
                                              Node_Object *exponent)
{
    step.html =
        kCenter +
        tr("<p>We need to <a href = \"#DISTRIBUTE\">distribute</a> the <a href = "
           "\"#EXPONENT\">exponent</a></p><p>over the <a href = "
           "\"#NUMERATOR\">numerator</a></p><p>and the <a href = "
           "\"#DENOMINATOR\">denominator</a> of the <a href = "
           "\"#FRACTION\">fraction</a>.</p>") +
        ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("(A/B)^C = A^C/B^C"))) +
        kCenterEnd +
        tr("<p>In our example,</p><p>%1 the numerator is equal to %2,</p><p>%3 the "
           "denominator is equal to %4 and</p><p>%5 the exponent is equal to %6.</p>",
           "NOTE: %1, %3 and %5 represent white spaces, %2 represents the numerator of the "
           "base,%4 represents the denominator of the base and %6 represents the pow.")
            .arg(kIndent, Picture(step, Part(base, false)), kIndent,
                 Picture(step, Part(base, true)), kIndent, Picture(step, exponent));
}

// The target is 1/A^B, so both letters are read from its denominator. For x^(-2), now 1/x^2, A is
// x and B is 2, already without its minus sign.
void ExplanationPower::NegativeExponent(Explanation &step)
{
    Node_Object *denominator = Part(step.target, true);
    step.html =
        kCenter +
        tr("<p>We need to make negative <a href = \"#EXPONENT\">exponent</a> positive.</p>") +
        ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("A^(-B) = 1/A^B"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), Part(denominator, false),
                                   QStringLiteral("B"), Part(denominator, true));
}

// The letters are spread over both halves of the new fraction. For 2^(x-3), now 2^x/2^3, the
// numerator gives x and the denominator gives y = 3; the base stands in both, and is read from the
// denominator.
void ExplanationPower::NegativeExponentPart(Explanation &step)
{
    Node_Object *numerator = Part(step.target, false);
    Node_Object *denominator = Part(step.target, true);
    step.html =
        kCenter +
        tr("<p>We need to make the negative part of the <a href = "
           "\"#EXPONENT\">exponent</a> positive.</p>") +
        ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("A^(x-y) = A^x/A^y"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), Part(denominator, false),
                                   QStringLiteral("x"), Part(numerator, true), QStringLiteral("y"),
                                   Part(denominator, true));
}

// Reads x from the first power and y from the last, so it fits a target of exactly two powers. For
// 2^(x+3) = 2^x * 2^3 the letters are A = 2, x = x and y = 3.
void ExplanationPower::ExponentSumToProduct(Explanation &step)
{
    Node_Object *first = Part(step.target, false);
    Node_Object *second = Part(step.target, true);
    step.html =
        kCenter +
        tr("<p>We need to write this <a href = \"#POWER\">power</a> as a <a href = "
           "\"#PRODUCT\">product</a> of powers,</p><p>one for each <a href = "
           "\"#TERM\">term</a> of its <a href = \"#EXPONENT\">exponent</a>.</p>") +
        ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("A^(x+y) = A^x*A^y"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), Part(first, false),
                                   QStringLiteral("x"), Part(first, true), QStringLiteral("y"),
                                   Part(second, true));
}

// States the rule without example lines, so no node is read. With N = 2 it says that |x|^4 = x^4.
void ExplanationPower::EvenPowerOfAbsoluteValue(Explanation &step)
{
    step.html = kCenter +
                tr("<p>An even <a href = \"#POWER\">power</a> is never negative,</p><p>so the "
                   "absolute value bars can be dropped:</p><p>%1.</p>",
                   "NOTE: %1 represents the following equation '|A|^(2*N) = A^(2*N)'")
                    .arg(step.AddFormulaImage(QStringLiteral("|A|^(2*N) = A^(2*N)"))) +
                kCenterEnd;
}

// For (a+b)^6 the new power is ((a+b)^2)^3. N is read from the outer exponent, so the text shows 3
// and not the old exponent 6.
void ExplanationPower::EvenPowerOfBinomial(Explanation &step, Node_Object *power)
{
    // ((b)^2)^N: the binomial is the base of the square inside the bracket.
    Node_Object *square = StepNodes::Inside(Part(power, false));
    // The square sits inside a bracket, so the bracket has to be stepped through first; taking the
    // first child of the power directly would give the bracket and not the square.
    Node_Object *binomial = Part(square, false);
    step.html =
        kCenter +
        tr("<p>When we have a complex <a href = \"#BINOMIAL\">binomial</a>,</p><p><a href = "
           "\"#EXPONENTIATE\">exponentiated</a> by an even <a href = "
           "\"#POWER\">power</a>,</p><p>we can <a href = \"#EXPAND\">expand</a> it in a "
           "stepwise manner</p> <p>by using the following formula:</p><p>%1.</p>",
           "NOTE: %1 represents the following equation '(A + B)^(2*N) = ((A + B)^2)^N'")
            .arg(step.AddFormulaImage(QStringLiteral("(A + B)^(2*N) = ((A + B)^2)^N"))) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    step.html +=
        tr("<p>%1 the binomial is equal to %2 and</p><p>%3 is equal to %4.</p>",
           "NOTE: %1 represents an empty space, %2 represents the binomial expression, %3 "
           "represents the variable 'N' and %4 represents the value of 'N'.")
            .arg(kIndent, Picture(step, binomial), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;N"),
                 Picture(step, Part(power, true)));
}

// Kind 2 has its own text and is the one case that reads n. The other kinds share the last text,
// which refers to the definition of the imaginary unit.
void ExplanationPower::MinusOneRoot(Explanation &step, int kind, int n)
{
    if (kind == 2) {
        step.html = kCenter +
                    tr("<p>When the <a href = \"#BASE\">base</a> is equal to -1</p><p>and the <a "
                       "href = \"#EXPONENT\">exponent's</a> <a href = "
                       "\"#DENOMINATOR\">denominator</a> is even,</p><p>the exponent can be "
                       "partially simplified.</p><p>From the definition</p><p>%1,</p><p>we can "
                       "derive the following rule:</p><p>%2.</p>",
                       "NOTE: %1 represents the following equation '(-1)^(1/2) = 'img'', %2 "
                       "represents the following equation (-1)^(1/(2*N)) = 'img'^(1/N).")
                        .arg(step.AddFormulaImage(QStringLiteral("(-1)^(1/2) = 'img'")),
                             step.AddFormulaImage(QStringLiteral("(-1)^(1/(2*N)) = 'img'^(1/N)"))) +
                    kCenterEnd;
        // The rule writes the denominator as 2*N, so N is half of it: (-1)^(1/6) = i^(1/3) has n =
        // 6 and shows N = 3.
        StepNodes::IsEqualToNumber(step, QStringLiteral("N"), n / 2.0);
        return;
    }
    step.html = kCenter +
                tr("<p>We need to rewrite a <a href = \"#COMPLEX_NUMBER\">complex</a> <a href = "
                   "\"#FACTOR_NOUN\">factor</a>,</p><p>by using the <a href = "
                   "\"#IMAGINARY_UNIT\">imaginary unit</a> %1.</p><p>The following rule has been "
                   "applied:</p><p>%2.</p>",
                   "NOTE: %1 is the imaginary symbol 'i' and %2 represents the following equation "
                   "'(-1)^(N/2) = 'img''")
                    .arg(QStringLiteral("<i>i</i>"),
                         step.AddFormulaImage(QStringLiteral("(-1)^(1/2) = 'img'"))) +
                kCenterEnd;
}
