// The explanation steps of the seven statistics topics: the sort, stage and formula paragraphs.
#include "wizard/algebra/WizardStatisticTopicExplanations.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

// These bold letters go into the paragraphs through the %1-style markers instead of standing in
// the translatable strings. A translation can therefore move a symbol but not change it, and one
// edit here changes it in every paragraph that uses the constant.
const QString kMean = QStringLiteral("<b>m</b>");
// Median and mode share the letter M, so one constant serves both explanation classes.
const QString kMedianOrMode = QStringLiteral("<b>M</b>");
const QString kRange = QStringLiteral("<b>R</b>");
const QString kVariance = QStringLiteral("<b>V</b>");
const QString kStdDev = QStringLiteral("<b>S</b>");
const QString kVariation = QStringLiteral("<b>CV</b>");
const QString kCount = QStringLiteral("<b>n</b>");
const QString kSample = QStringLiteral("<b>s<sub>k</sub></b>");

// Wraps text that is already complete. The formula paragraphs don't use it, because they close the
// centered block themselves with kFormulaEnd and then go on with the values below it.
QString Centered(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The end of the formula paragraphs, before the values they use.
const QString kFormulaEnd = QStringLiteral("</center><p><br></p>");

} // namespace

// n is the size of the sample and is shown as a formula picture, not as plain text. Like the other
// setters here, this one assigns html outright, so calling it again replaces the earlier text.
void WizardStatisticMeanExplanation::SetMeanText(int n)
{
    html = Centered(
        tr("<p>In order to find the mean %1 of a <a href=\"#DATA_SET\">data set</a>,</p><p>we "
           "need to add up all the values and divide the sum</p><p>by the number of values in "
           "the data set.</p><p>In our example, there are %2 elements in the data set.</p>",
           "%1 is \"m\", %2 is the number of values in the data set.")
            .arg(kMean)
            .arg(AddFormulaImage(QString::number(n))));
}

// The caller says whether the values were out of order; nothing is compared here. With 5, 3, 9 it
// would pass true and get the text announcing a sort, with 3, 5, 9 false and the text saying the
// order is already right.
void WizardStatisticMedianExplanation::SetSortText(bool unsorted)
{
    const QString text =
        unsorted
            ? tr("<p>In order to calculate the <a href=\"#MEDIAN\">median</a> %1 of a <a "
                 "href=\"#DATA_SET\">data set</a>,</p><p>we first need to sort the sample "
                 "values.</p><p>Then, depending on the number of values, we can find the "
                 "median.</p>",
                 "NOTE: 'sort' refers to putting the values in ascending order.")
            : tr("<p>In order to calculate the <a href=\"#MEDIAN\">median</a> %1 of a <a "
                 "href=\"#DATA_SET\">data set</a>,</p><p>sample values need to be in order, as "
                 "they are in this case.</p><p>Then, depending on the number of values, we can "
                 "find the median.</p>");
    // Both variants hold %1 as their only marker, so a single substitution after the choice serves
    // either one. A variant with a further marker would need its own arg call.
    html = Centered(text.arg(kMedianOrMode));
}

// Puts the general rule first and the worked case after it. A null b means an odd number of
// values, with a as the middle one; otherwise a and b are the two middle values. For 3, 5, 9 the
// call is a = 5, b = null, n = 3; for 3, 5, 7, 9 it is a = 5, b = 7, n = 4.
void WizardStatisticMedianExplanation::SetMedianText(Node_Object *a, Node_Object *b, int n)
{
    const QString rule =
        tr("<p>If the sample has an odd number of values,</p><p>then the median %1 value is the "
           "one in the middle of the sample;</p><p>if the sample has an even number of "
           "values,</p><p>then the median value is the <a href=\"#MEAN\">mean</a></p><p>of the "
           "two values in the middle of the sample.</p>",
           "NOTE: %1 is 'M'.")
            .arg(kMedianOrMode);
    const QString count = QString::number(n);
    QString example;
    // The wording depends on b alone and n is only printed, so the caller must keep the two
    // consistent: an even n with a null b would be described as odd.
    if (!b) {
        // Each arg call fills the lowest-numbered marker still left, so the calls must stay in
        // marker order. The count is passed twice because %1 and %2 are separate places in the
        // sentence.
        example = tr("<p>In our example, there are %1 values</p><p>and %2 is an odd "
                     "number.</p><p>Therefore, the median is the value in the middle: %3.</p>",
                     "NOTE: %1 and %2 are the number of values. %3 is the median value.")
                      .arg(AddFormulaImage(count))
                      .arg(AddFormulaImage(count))
                      .arg(AddNodeImage(a));
    } else {
        example = tr("<p>In our example, there are %1 values</p><p>and %2 is an even "
                     "number.</p><p>Therefore, the median is the mean of %3 and %4.</p>",
                     "NOTE: %1 and %2 are the number of values. %3 and %4 are 2 numbers.")
                      .arg(AddFormulaImage(count))
                      .arg(AddFormulaImage(count))
                      .arg(AddNodeImage(a))
                      .arg(AddNodeImage(b));
    }
    // The rule already has its symbol filled in before the example is joined on. Joining first
    // would mix up the markers, since both strings number theirs from %1.
    html = Centered(rule + example);
}

void WizardStatisticModeExplanation::SetSortText(bool unsorted)
{
    const QString text =
        unsorted ? tr("<p>It is easier to calculate the <a href=\"#MODE\">mode</a> %1 of a <a "
                      "href=\"#DATA_SET\">data set</a>,</p><p>if we first sort the sample "
                      "values.</p>",
                      "NOTE: 'sort' refers to putting the values in ascending order.")
                 : tr("<p>It is easier to calculate the <a href=\"#MODE\">mode</a> %1 of a <a "
                      "href=\"#DATA_SET\">data set</a>,</p><p>when sample values are in order, "
                      "as they are in this case.</p>");
    html = Centered(text.arg(kMedianOrMode));
}

// count is the number of modes, not the size of the sample: for 2, 2, 5, 5, 7 it is 2, as both 2
// and 5 occur twice.
void WizardStatisticModeExplanation::SetModeText(int count)
{
    // The arg call belongs to the first paragraph only. In the second, tr itself replaces %n with
    // count and uses the number to pick the singular or plural form of the translation.
    html =
        Centered(tr("<p>The mode %1 is the list of values that occur more often in the sample.</p>",
                    "%1 is \"M\".")
                     .arg(kMedianOrMode) +
                 tr("<p>In our example, there are %n values that occur more often.</p>",
                    "NOTE: %n is the number of values.", count));
}

// Has its own wording for the range but the same contract as the other sort texts: true announces
// a sort, false states that the values are already in order.
void WizardStatisticRangeExplanation::SetSortText(bool unsorted)
{
    const QString text =
        unsorted ? tr("<p>In order to calculate the <a href=\"#RANGE\">range</a> %1 of the "
                      "sample,</p><p>we first need to sort the sample values.</p>",
                      "NOTE: %1 is \"R\". 'sort' refers to putting the values in ascending "
                      "order.")
                 : tr("<p>In order to calculate the <a href=\"#RANGE\">range</a> %1 of the "
                      "sample,</p><p>sample values need to be in order, as they are in this "
                      "case.</p>",
                      "%1 is \"R\".");
    html = Centered(text.arg(kRange));
}

// States the rule without any numbers from the sample. The wording takes ascending order for
// granted, so it fits only once the values are sorted: for 3, 5, 9 the last minus the first gives
// 9 - 3 = 6.
void WizardStatisticRangeExplanation::SetRangeText()
{
    html = Centered(tr("<p>Since the values are already in ascending order,</p><p>we can find "
                       "the range %1 as the difference between</p><p>the last and the first "
                       "value.</p>",
                       "NOTE: %1 is \"R\".")
                        .arg(kRange));
}

// Announces the order of work, mean, then variance, then standard deviation, and so needs no
// values yet. SetFormulaText supplies the text for the last of these stages.
void WizardStatisticStdDevExplanation::SetPlanText()
{
    html = Centered(
        tr("<p>In order to find the <a href=\"#STD_DEVIATION\">standard deviation</a> %1 of a "
           "<a href=\"#DATA_SET\">data set</a>,</p><p>we first need to calculate its <a "
           "href=\"#VARIANCE\">variance</a> %2,</p><p>and in order to calculate the "
           "variance</p><p>we first need to calculate the <a href=\"#MEAN\">mean</a> %3.</p>",
           "%1 is \"S\", %2 is \"V\" and %3 is \"m\".")
            .arg(kStdDev)
            .arg(kVariance)
            .arg(kMean));
}

// Expects the variance to be worked out already. The node is only shown and is not deleted here,
// unlike the formula tree, which is built for its picture alone.
void WizardStatisticStdDevExplanation::SetFormulaText(Node_Object *variance)
{
    Node_Object *formula = FormulaNode();
    // The picture is taken before the tree is deleted; from then on only the returned string is
    // needed, and it is placed in the text as %3.
    const QString picture = AddNodeImage(formula);
    Node_Object::DeleteSubtree(formula);
    html = QStringLiteral("<center>") +
           tr("<p>Now that we know the value of the variance %1,</p><p>we can calculate the "
              "standard deviation %2</p><p>by applying the following formula:</p><p>%3.</p>",
              "%1 is \"V\", %2 is \"S\" and %3 is the standard deviation formula.")
               .arg(kVariance)
               .arg(kStdDev)
               .arg(picture) +
           kFormulaEnd;
    // The example lines must follow the assignment to html above, which would overwrite whatever
    // had been put there before it.
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo(this, kVariance, variance);
}

// Builds S = √V node by node and returns the equation at its top. The nodes get the target's
// owner, or null when there is no target, but the result is not hooked into that tree here, so the
// caller has to delete it, as SetFormulaText does.
Node_Object *WizardStatisticStdDevExplanation::FormulaNode()
{
    Tree_Object *tree = target ? target->owner : nullptr;
    auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, tree);
    auto *s = new Literal_Object(QStringLiteral("S"), tree, true);
    auto *root = new Root_Object(tree, false);
    auto *radicand = new Literal_Object(QStringLiteral("V"), tree, true);
    auto *index = new Value_Object(2.0, tree);
    // The order of the children matters: the radicand goes in first, with nullptr meaning no
    // sibling before it, and the index follows it as the second child.
    Node_Object::InsertChildAfter(radicand, root, nullptr);
    Node_Object::InsertChildAfter(index, root, radicand);
    // The index 2 stays in the tree but is not shown, so the root appears as a plain square root.
    root->indexVisible = false;
    // The same pattern fills the equation: S becomes the left side, and the root is inserted after
    // it as the right side.
    Node_Object::InsertChildAfter(s, equation, nullptr);
    Node_Object::InsertChildAfter(root, equation, s);
    return equation;
}

// Only the mean has to be found beforehand, so the plan is one stage shorter than the one for the
// standard deviation.
void WizardStatisticVarianceExplanation::SetPlanText()
{
    html = Centered(tr("<p>In order to find the <a href=\"#VARIANCE\">variance</a> %1 of a <a "
                       "href=\"#DATA_SET\">data set</a>,</p><p>we first need to calculate its "
                       "<a href=\"#MEAN\">mean</a> %2.</p>")
                        .arg(kVariance)
                        .arg(kMean));
}

// Explains the variance as the mean of the squared distances from m, dividing by n and not by n -
// 1. For 2, 4, 6 with m = 4 that is (4 + 0 + 4)/3 = 8/3; the result itself is not part of this
// text.
void WizardStatisticVarianceExplanation::SetFormulaText(Node_Object *mean, int n)
{
    const QString formula = AddFormulaImage(
        QStringLiteral("V = ( ((s_1 - m)^2 + (s_2 - m)^2 + ... + (s_n - m)^2 ))/n"));
    html = QStringLiteral("<center>") +
           tr("<p>Now that we know the value of the mean %1,</p><p>we can calculate the variance "
              "%2</p><p>by applying the following formula:</p><p>%3</p><p>where %4 represents "
              "the sample values,</p><p>and %5 is the number of values in the sample.</p>",
              "%1 is \"m\", %2 is \"V\", %3 is the variation formula, %4 is \"sk\" and %5 is "
              "\"n\".")
               .arg(kMean)
               .arg(kVariance)
               .arg(formula)
               .arg(kSample)
               .arg(kCount) +
           kFormulaEnd;
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo(this, kMean, mean);
    // IsEqualTo works with nodes, so the number is parsed into a small temporary tree. That tree
    // is deleted here after its last use, whereas mean is left alone because it came from the
    // caller.
    Node_Object *count = ParseFormula(QString::number(n));
    ExplanationGeneral::IsEqualTo(this, kCount, count);
    if (count)
        Node_Object::DeleteSubtree(count);
}

// The longest plan, as it names every intermediate result. The symbol CV is passed twice, for %1
// at the start and %5 at the end, since each marker needs its own argument.
void WizardStatisticVariationExplanation::SetPlanText()
{
    html = Centered(
        tr("<p>In order to find the <a href=\"#VARIATION\">coefficient of variation</a> %1 of a "
           "<a href=\"#DATA_SET\">data set</a>,</p><p>we first need to calculate its <a "
           "href=\"#MEAN\">mean</a> %2,</p><p>then calculate its <a "
           "href=\"#VARIANCE\">variance</a> %3,</p><p>then calculate its <a "
           "href=\"#STD_DEVIATION\">standard deviation</a> %4,</p><p>and finally find the "
           "coefficient of variation %5.</p>",
           "%1 is \"CV\", %2 is \"m\", %3 is \"V\", %4 is \"S\" and %5 is \"CV\".")
            .arg(kVariation)
            .arg(kMean)
            .arg(kVariance)
            .arg(kStdDev)
            .arg(kVariation));
}

// Takes the place of the formula text when the mean is 0, as for -2, 0, 2, where S/m has no value.
// The mean is not tested here; the caller has to choose this text.
void WizardStatisticVariationExplanation::SetUndefinedText()
{
    html = Centered(
        tr("<p>The coefficient of variation %1 is the standard deviation %2</p><p>divided by the "
           "mean %3.</p><p>In our example the mean is equal to 0,</p><p>and a number can not be "
           "divided by zero:</p><p>the coefficient of variation of this data set is "
           "undefined.</p>",
           "%1 is \"CV\", %2 is \"S\" and %3 is \"m\".")
            .arg(kVariation)
            .arg(kStdDev)
            .arg(kMean));
}

// Needs both earlier results and a mean other than 0. It shows the formula and the two values put
// into it but not the quotient: with m = 4 and S = 2 the reader sees those two, not 0.5.
void WizardStatisticVariationExplanation::SetFormulaText(Node_Object *mean, Node_Object *stdDev)
{
    const QString formula = AddFormulaImage(QStringLiteral("(CV) = S/m"));
    html = QStringLiteral("<center>") +
           tr("<p>Now that we know the value of the standard deviation %1,</p><p>we can "
              "calculate the coefficient of variation %2</p><p>by applying the following "
              "formula:</p><p>%3</p>",
              "%1 is \"S\", %2 is \"CV\" and %3 is the variation formula.")
               .arg(kStdDev)
               .arg(kVariation)
               .arg(formula) +
           kFormulaEnd;
    ExplanationGeneral::InOurExample(this);
    // Both values are handed over in one call, each symbol directly before its node. Swapping only
    // the nodes would label the mean as S.
    ExplanationGeneral::IsEqualTo2(this, kMean, mean, kStdDev, stdDev);
}
