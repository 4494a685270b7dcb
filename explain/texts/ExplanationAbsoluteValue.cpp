// Step texts of absolute values: the modulus of a complex number, the definition, the cases of an
// equation.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationAbsoluteValue.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Writes the HTML that explains solution steps with absolute values. A builder first has the step
// draw its general formulas, then fills the returned tags into a translated text and assigns that
// to the step's html. Where the user's own values are shown, they are read from the step's target
// and passed to the shared ExplanationGeneral helpers. That has to happen after the assignment,
// which replaces whatever html held before.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

using StepNodes::FindLetter;
using StepNodes::Inside;

// |A + B*i| = sqrt(A^2 + B^2): the radical cannot be written in the
// formula syntax, so it replaces the letter x of the parsed skeleton.
QString ModulusFormula(Explanation &step)
{
    // The parsed tree belongs to this function, so both ways out delete it. The letter x only
    // marks the place where the radical goes.
    Node_Object *formula = step.ParseFormula(QStringLiteral("|A + B*'img'| = x"));
    Node_Object *x = FindLetter(formula, QStringLiteral("x"));
    if (!x) {
        // Without the placeholder there is nowhere to put the radical. The empty result leaves the
        // formula's place in the text blank.
        Node_Object::DeleteSubtree(formula);
        return QString();
    }
    auto *radical = new Root_Object(formula->owner, false);
    // The index 2 is still added as a child below, but a square root is drawn without it.
    radical->indexVisible = false;
    // The order of the children matters: a null predecessor puts the radicand first, and the index
    // then goes in behind it.
    Node_Object::InsertChildAfter(step.ParseFormula(QStringLiteral("A^2 + B^2")), radical, nullptr);
    Node_Object::InsertChildAfter(step.ParseFormula(QStringLiteral("2")), radical,
                                  radical->firstChild);
    Node_Object::ReplaceBy(x, radical, true);
    // The picture has to be made before the tree is deleted. That deletion also frees the radical,
    // which by now is part of the formula.
    const QString tag = step.AddNodeImage(formula);
    Node_Object::DeleteSubtree(formula);
    return tag;
}

// The case equation a = b: the target's first child.
void CaseExample(Explanation &step)
{
    // For |2x - 1| = 5 the first case is 2x - 1 = 5, so a is shown as 2x - 1 and b as 5. Without a
    // target or a first case, null is passed for both sides.
    Node_Object *firstCase = step.target ? step.target->firstChild : nullptr;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("a"),
                                   firstCase ? firstCase->firstChild : nullptr, QStringLiteral("b"),
                                   firstCase ? firstCase->lastChild : nullptr);
}

} // namespace

void ExplanationAbsoluteValue::ComplexModulus(Explanation &step)
{
    const QString number = step.AddFormulaImage(QStringLiteral("A + B*'img'"));
    const QString formula = ModulusFormula(step);
    step.html = kCenter +
                tr("<p>In order to calculate the modulus (absolute value)</p><p>of a <a href = "
                   "\"#COMPLEX_NUMBER\">complex number</a> %1,</p><p>we need to apply the "
                   "following formula:</p><p>%2.</p>",
                   "NOTE: %1 represents the following equation 'A + B*'img'', %2 represents the "
                   "following equation 'A + Bi = sqrt( A^2 + B^2 )'.")
                    .arg(number, formula) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // The target is the radical, so its first child is the sum of squares. If there is none, the
    // general rule stands without values for A and B.
    Node_Object *radicand = step.target ? Inside(step.target->firstChild) : nullptr;
    if (!radicand)
        return;
    // For 3 + 4i the target is sqrt(3^2 + 4^2), and the bases of the first and last term give A =
    // 3 and B = 4. This relies on the squares still standing unevaluated: from 9 + 16 the two
    // parts could not be read back.
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                   PowerBase(Inside(radicand->firstChild)), QStringLiteral("B"),
                                   PowerBase(Inside(radicand->lastChild)));
}

// States the rule only and does not read the step's target, so it adds no example values.
void ExplanationAbsoluteValue::ModulusOfPowerOfImaginaryUnit(Explanation &step, bool ofPower)
{
    const QString unit = step.AddFormulaImage(QStringLiteral("'img'"));
    // Since |i| = 1, the power of i drops out: |5*i^3| = |5|. When the exponent covers the whole
    // product it stays on the other factor: |(2i)^3| = |2|^3 = 8.
    const QString formula = step.AddFormulaImage(ofPower ? QStringLiteral("|(A*'img')^q| = |A|^q")
                                                         : QStringLiteral("|A*'img'^q| = |A|"));
    step.html = kCenter +
                tr("<p>The <a href = \"#ABSOLUTE\">absolute value</a> of a <a href = "
                   "\"#PRODUCT\">product</a></p><p>is the product of the absolute values of its "
                   "factors,</p><p>and every power of the <a href = \"#IMAGINARY_UNIT\">imaginary "
                   "unit</a> %1</p><p>has the absolute value 1:</p><p>%2.</p>",
                   "NOTE: %1 represents the imaginary unit 'i', %2 represents the following "
                   "equation '|A*i^q| = |A|' or '|(A*i)^q| = |A|^q'.")
                    .arg(unit, formula) +
                kCenterEnd;
}

void ExplanationAbsoluteValue::Definition(Explanation &step)
{
    // Only the first picture is a full equation. The second line of the definition continues it,
    // so "-x" stands alone there: for x = -3 the value is -x = 3.
    const QString positive = step.AddFormulaImage(QStringLiteral("|x|=x"));
    const QString nonNegative = step.AddFormulaImage(QStringLiteral("x>=0"));
    const QString negated = step.AddFormulaImage(QStringLiteral("-x"));
    const QString negative = step.AddFormulaImage(QStringLiteral("x<0"));
    step.html = kCenter +
                tr("<p>We need to apply the following definition</p><p>of the <a href = "
                   "\"#ABSOLUTE\">absolute</a> value of a number:</p><p>%1, if %2</p><p>%3, if "
                   "%4.</p>",
                   "NOTE: %1 represents the following equation '|x|=x', %2 represents the "
                   "following equation 'x>=0', %3 represents the following equation '-x' and %4 "
                   "represents the following equation 'x<0'.")
                    .arg(positive, nonNegative, negated, negative) +
                kCenterEnd;
}

void ExplanationAbsoluteValue::TwoCases(Explanation &step)
{
    step.html = kCenter +
                tr("<p>In order to <a href = \"#SOLVE\">solve</a> an absolute value <a href = "
                   "\"#EQUATION\">equation</a></p><p>of the form %1,</p><p>we should consider "
                   "the following two cases:</p>",
                   "NOTE: %1 represents the following equation '|a|=b'")
                    .arg(step.AddFormulaImage(QStringLiteral("|a|=b"))) +
                kCenterEnd;
    const QString first = step.AddFormulaImage(QStringLiteral("a=b"));
    // The brackets make the minus apply to the whole left side. With |2x - 1| = 5, case 1 gives x
    // = 3 and case 2, -(2x - 1) = 5, gives x = -2.
    const QString second = step.AddFormulaImage(QStringLiteral("-(a)=b"));
    // Appended behind the closing center tag, so the two cases are not part of the centred block.
    step.html += tr("<p>case 1: %1,</p><p>case 2: %2.</p>",
                    "NOTE: %1 represents the following equation 'a=b' and %2 represents the "
                    "following equation '-(a)=b'.")
                     .arg(first, second);
    CaseExample(step);
}

void ExplanationAbsoluteValue::FourCases(Explanation &step)
{
    // The five pictures match %1 to %5 in order. Case 4 is case 1 with both sides negated, and
    // case 2 is case 3 negated, which is why two cases are enough: |x - 1| = |3| needs only x - 1
    // = 3 and -(x - 1) = 3.
    const QString form = step.AddFormulaImage(QStringLiteral("|a| = |b|"));
    const QString case1 = step.AddFormulaImage(QStringLiteral("a = b"));
    const QString case2 = step.AddFormulaImage(QStringLiteral("a = -(b)"));
    const QString case3 = step.AddFormulaImage(QStringLiteral("-(a) = b"));
    const QString case4 = step.AddFormulaImage(QStringLiteral("-(a) = -(b)"));
    step.html = kCenter +
                tr("<p>In order to <a href = \"#SOLVE\">solve</a> an absolute value <a href = "
                   "\"#EQUATION\">equation</a></p><p>of the form %1,</p><p>we should consider "
                   "the following four cases:</p><p>case 1: %2,</p><p>case 2: %3,</p><p>case 3: "
                   "%4,</p><p>case 4: %5.</p><p>However, since case 1 is equal to case 4</p><p>"
                   "and case 2 is equal to case 3,</p><p>we only consider cases 1 and 3.</p>",
                   "NOTE: %1 represents the following equation '|a| = |b|', %2 represents the "
                   "following equation 'a = b', %3 represents the following equation 'a = -(b)', "
                   "%4 represents the following equation '-(a) = b' and %5 represents the "
                   "following equation '-(a) = -(b)'.")
                    .arg(form, case1, case2, case3, case4) +
                kCenterEnd;
    // Expects the same target layout as TwoCases, with the equation a = b as the first child.
    CaseExample(step);
}
