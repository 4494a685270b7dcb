// The explanations of the interpolation wizards' stage lines: d from two known terms, then a1, then
// the wanted term.
#include "wizard/algebra/WizardProgressionInterpolationExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "wizard/algebra/ProgressionTrees.h"

#include <QCoreApplication>

namespace {

// Ready-made rich-text names that fill the numbered placeholders of the texts, so translators
// never handle their markup. kD stands for the common difference in the arithmetic texts and for
// the common ratio in the geometric ones.
const QString kA1 = QStringLiteral("<b>a<sub>1</sub></b>");
const QString kAn = QStringLiteral("<b>a<sub>n</sub></b>");
const QString kD = QStringLiteral("<b>d</b>");

QString Centered(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// d = the (m - k)-th root of am/ak, in letters, as a picture of step; the
// tree is made for the picture only.
QString RootFormulaPicture(Explanation *step)
{
    using namespace ProgressionTrees;
    // The root takes two children in a fixed order: the quotient under the sign first, then the
    // index. The second insertion reads root->lastChild, so it must run once the quotient is in
    // place.
    auto *root = new Root_Object(nullptr, false);
    Node_Object::InsertChildAfter(Quotient(new Literal_Object(QStringLiteral("am"), nullptr, true),
                                           new Literal_Object(QStringLiteral("ak"), nullptr, true),
                                           false),
                                  root, nullptr);
    // The index m - k is built as a sum of m and a negated k, since the tree has a Plus operator
    // with signed terms here.
    Node_Object::InsertChildAfter(
        Operator(NodeType::Plus, {new Literal_Object(QStringLiteral("m"), nullptr, true),
                                  Negated(new Literal_Object(QStringLiteral("k"), nullptr, true))}),
        root, root->lastChild);
    // From here root is part of formula, so the single DeleteSubtree below releases the whole
    // tree; deleting root separately would free it twice.
    Node_Object *formula = NamedValue(QStringLiteral("d"), root);
    // The nodes were created with a null owner. They borrow the owner of the step's target before
    // the picture is made, or stay without one when the step has no target.
    Node_Object::SetOwnerRecursive(step->target ? step->target->owner : nullptr, formula);
    // The picture is taken while the tree still exists. The returned string is what the caller
    // places in its text, and it remains valid after the tree is gone.
    const QString picture = step->AddNodeImage(formula);
    Node_Object::DeleteSubtree(formula);
    return picture;
}

// The stage-2 and stage-3 texts: the paragraph, then the three values.
void SetValueTexts(Explanation *step, const QString &paragraph, const QString &name1,
                   Node_Object *value1, const QString &name2, Node_Object *value2,
                   const QString &name3, Node_Object *value3)
{
    // The assignment replaces whatever html held, so it has to come before the two calls that add
    // the example.
    step->html = Centered(paragraph);
    ExplanationGeneral::InOurExample(step);
    ExplanationGeneral::IsEqualTo3(step, name1, value1, name2, value2, name3, value3);
}

// A twin's text in its class's context (read by lupdate as translate).
QString Translate(const char *context, const char *source, const char *comment = nullptr)
{
    // The context must be spelled exactly like the class name, because the free functions here
    // have no tr() of their own. The comment is part of the lookup key too: changing either one
    // loses the existing translation, and the English source is shown instead.
    return QCoreApplication::translate(context, source, comment);
}

// Stage 2, the same text for both twins in each twin's context: a1 from
// the general term written for a_k, with a_k, k and d.
void SetFirstTermTexts(Explanation *step, bool geometric, Node_Object *k, Node_Object *ak,
                       Node_Object *d)
{
    // The general term with n set to k, the one position besides m where the term is known.
    const QString general = step->AddFormulaImage(
        geometric ? QStringLiteral("a_k = a_1*d^(k-1)") : QStringLiteral("a_k = a_1 + (k-1)*d"));
    // The same equation solved for a1. With k = 3, the arithmetic form for a_k = 10 and d = 4
    // gives 10 + (1 - 3)·4 = 2; the geometric form for a_k = 12 and d = 2 gives 12·2^(-2) = 3.
    const QString explicitForm = step->AddFormulaImage(
        geometric ? QStringLiteral("a_1 = a_k*d^(1-k)") : QStringLiteral("a_1 = a_k + (1-k)*d"));
    // The text is written out once per context because lupdate collects only literal arguments;
    // choosing the context through a variable would hide the strings from it.
    const QString text =
        geometric
            ? Translate("WizardProgressionGeometricInterpolationExplanation",
                        "<p>Now that the value of %1 is known,</p><p>we can apply the general "
                        "formula,</p><p>%2,</p><p>in order to find the value of %3.</p><p>We will "
                        "explicitly write %4 as:</p><p>%5.</p>",
                        "NOTE: %1 is \"d\", %2 is the arithmetic equation,%3 is \"a1\", %4 is "
                        "\"a1\", and %5 is an equation.")
            : Translate("WizardProgressionArithmeticInterpolationExplanation",
                        "<p>Now that the value of %1 is known,</p><p>we can apply the general "
                        "formula,</p><p>%2,</p><p>in order to find the value of %3.</p><p>We will "
                        "explicitly write %4 as:</p><p>%5.</p>",
                        "NOTE: %1 is \"d\", %2 is the arithmetic equation,%3 is \"a1\", %4 is "
                        "\"a1\", and %5 is an equation.");
    // a1 is passed twice since the text names it in two places, %3 and %4. The example lists a_k
    // before k, while the parameters come as k, then a_k; both are Node_Object pointers, so the
    // compiler would not notice a swap.
    SetValueTexts(step, text.arg(kD, general, kA1, kA1, explicitForm),
                  QStringLiteral("<b>a<sub>k</sub></b>"), ak, QStringLiteral("<b>k</b>"), k, kD, d);
}

// Stage 3, likewise: a_n from the general term, with a1, d and n.
void SetNthTermTexts(Explanation *step, bool geometric, Node_Object *a1, Node_Object *d,
                     Node_Object *n)
{
    // Continuing with a1 = 2 and d = 4, n = 5 gives 2 + 4·4 = 18; with a1 = 3 and ratio 2 it gives
    // 3·2^4 = 48.
    const QString general = step->AddFormulaImage(
        geometric ? QStringLiteral("a_n = a_1 * d^(n-1)") : QStringLiteral("a_n = a_1 + (n-1)*d"));
    // These two strings carry no translator comment, and adding one would change their lookup key.
    const QString text =
        geometric
            ? Translate("WizardProgressionGeometricInterpolationExplanation",
                        "<p>We can finally find %1 by applying the general formula</p><p>%2.</p>")
            : Translate("WizardProgressionArithmeticInterpolationExplanation",
                        "<p>We can finally find %1 by applying the general formula</p><p>%2.</p>");
    SetValueTexts(step, text.arg(kAn, general), kA1, a1, kD, d, QStringLiteral("<b>n</b>"), n);
}

} // namespace

// --- The twins: constructors, then each stage's text ------------------------------------

WizardProgressionArithmeticInterpolationExplanation::
    WizardProgressionArithmeticInterpolationExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionGeometricInterpolationExplanation::
    WizardProgressionGeometricInterpolationExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionArithmeticInterpolationExplanation::
    ~WizardProgressionArithmeticInterpolationExplanation() = default;

WizardProgressionGeometricInterpolationExplanation::
    ~WizardProgressionGeometricInterpolationExplanation() = default;

// Stage 1 explains the plan (d, then a1, then a_n) and derives the formula for d. It sets html
// directly and, unlike the later stages, adds no example values.
void WizardProgressionArithmeticInterpolationExplanation::SetInterpolationFirstText()
{
    const QString general = AddFormulaImage(QStringLiteral("a_n = a_1 + (n-1)*d"));
    const QString g =
        tr("<p>The general term of an <a href=\"#ARITHPROG\">arithmetic progression</a></p><p>can "
           "be "
           "found by applying the following formula:</p><p>%1.</p><p>Therefore, we can find the "
           "value "
           "of %2</p><p>by first finding %3 and then finding %4.</p>",
           "NOTE: %1 is the arithmetic equation, %2 is \"an\", %3 is \"d\" and %4 is \"a1\".")
            .arg(general, kAn, kD, kA1);
    // Writing the general term at k and at m lets the subtraction cancel a1, leaving (m - k)·d.
    // For a_3 = 10 and a_7 = 26 this is 16 = 4·d, so d = 4. The division needs k and m to differ.
    const QString atK = AddFormulaImage(QStringLiteral("a_k = a_1 + (k-1)*d"));
    const QString atM = AddFormulaImage(QStringLiteral("a_m = a_1 + (m-1)*d"));
    const QString subtracted = AddFormulaImage(QStringLiteral("a_m - a_k = (m-k)*d"));
    const QString formula = AddFormulaImage(QStringLiteral("d = (a_m - a_k)/(m-k)"));
    const QString a =
        tr("<p>If we apply the above formula to %1 and %2, we obtain</p><p>%3,</p><p>%4.</p><p>If "
           "we subtract these two equations we obtain:</p><p>%5.</p><p>Therefore, we can find %6 "
           "by "
           "applying the following formula:</p><p>%7.</p>",
           "NOTE: %1 is \"k\", %2 is \"m\", %3, %4, %5 and %7 are equations, and %6 is \"d\".")
            .arg(QStringLiteral("<b>k</b>"), QStringLiteral("<b>m</b>"), atK, atM, subtracted, kD,
                 formula);
    html = Centered(g + a);
}

// The geometric counterpart divides the two equations instead of subtracting them: a1 cancels and
// the exponents leave (m - 1) - (k - 1) = m - k. For a_2 = 6 and a_5 = 48 this gives 8 = d^3, so d
// = 2.
void WizardProgressionGeometricInterpolationExplanation::SetInterpolationFirstText()
{
    const QString general = AddFormulaImage(QStringLiteral("a_n = a_1*d^(n-1)"));
    const QString g =
        tr("<p>The general term of a <a href=\"#GEOMPROG\">geometric progression</a></p><p>can be "
           "found by applying the following formula:</p><p>%1.</p><p>Therefore, we can find the "
           "value "
           "of %2</p><p>by first finding %3 and then finding %4.</p>",
           "NOTE: %1 is the arithmetic equation, %2 is \"an\", %3 is \"d\" and %4 is \"a1\".")
            .arg(general, kAn, kD, kA1);
    const QString atK = AddFormulaImage(QStringLiteral("a_k = a_1*d^(k-1)"));
    const QString atM = AddFormulaImage(QStringLiteral("a_m = a_1*d^(m-1)"));
    const QString divided = AddFormulaImage(QStringLiteral("a_m / a_k = d^(m-k)"));
    // This formula is drawn from a node tree, whereas the others are given as formula text.
    const QString formula = RootFormulaPicture(this);
    const QString a =
        tr("<p>If we apply the above formula to %1 and %2, we obtain</p><p>%3,</p><p>%4.</p><p>If "
           "we divide these two equations we obtain:</p><p>%5.</p><p>Therefore, we can find %6 by "
           "applying the following formula:</p><p>%7.</p>",
           "NOTE: %1 is \"k\", %2 is \"m\", %3, %4, %5 and %7 are equations, and %6 is \"d\".")
            .arg(QStringLiteral("<b>k</b>"), QStringLiteral("<b>m</b>"), atK, atM, divided, kD,
                 formula);
    html = Centered(g + a);
}

void WizardProgressionArithmeticInterpolationExplanation::SetFirstTermText(Node_Object *k,
                                                                           Node_Object *ak,
                                                                           Node_Object *d)
{
    SetFirstTermTexts(this, false, k, ak, d);
}

void WizardProgressionGeometricInterpolationExplanation::SetFirstTermText(Node_Object *k,
                                                                          Node_Object *ak,
                                                                          Node_Object *d)
{
    SetFirstTermTexts(this, true, k, ak, d);
}

void WizardProgressionArithmeticInterpolationExplanation::SetNthTermText(Node_Object *a1,
                                                                         Node_Object *d,
                                                                         Node_Object *n)
{
    SetNthTermTexts(this, false, a1, d, n);
}

void WizardProgressionGeometricInterpolationExplanation::SetNthTermText(Node_Object *a1,
                                                                        Node_Object *d,
                                                                        Node_Object *n)
{
    SetNthTermTexts(this, true, a1, d, n);
}

// Explains the second value that the ratio -d gives. The text states that m - k is even without
// testing it, so the caller must have established that. For a_1 = 3 and a_3 = 12 the ratios are 2
// and -2, and a_4 is 24 or -24; a_5 would be 48 with both.
void WizardProgressionGeometricInterpolationExplanation::SetOtherRatioText(Node_Object *d)
{
    // The formula starts from the given a_k, not from a1, because a1 was worked out with the first
    // ratio and changes sign with the other one when k - 1 is odd.
    const QString general = AddFormulaImage(QStringLiteral("a_n = a_k*d^(n-k)"));
    // The text itself puts the minus sign before %3, so d must be the ratio found first, not its
    // negative.
    html = Centered(
        Translate("WizardProgressionGeometricInterpolationExplanation",
                  "<p>Since %1 is even, the root has a second real value:</p><p>%2 = -%3 is a "
                  "common ratio as well.</p><p>With it, the general formula</p><p>%4</p><p>gives "
                  "the second value of %5.</p>",
                  "NOTE: %1 is \"m - k\", %2 is \"d\", %3 is the ratio found first, %4 is an "
                  "equation and %5 is \"an\".")
            .arg(QStringLiteral("<b>m - k</b>"), kD, AddNodeImage(d), general, kAn));
}
