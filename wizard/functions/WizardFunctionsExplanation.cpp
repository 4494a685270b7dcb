// The explanations the function wizard writes for its own lines: evaluation, domain, range, the
// four operations, composition, inverse and the relation verdict.
#include "wizard/functions/WizardFunctionsExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"

namespace {

// Builds the rich text shown beside a solution step. A method picks translated paragraphs, has the
// nodes it is given drawn through AddNodeImage, puts the returned strings in the numbered places
// of the text and stores the result in the html member. Most methods assign html and so drop what
// it held, while the range start text and the three inverse texts append to it. Wherever a method
// opens a center block it must also be closed, either by kCenterEnd or by kExampleBreak.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
// Starts with the closing tag, so it ends the centered general part and the example after it is no
// longer centered. Text that uses it must not add kCenterEnd as well.
const QString kExampleBreak = QStringLiteral("</center><p> <br> </p>");
const QString kSpacer = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Row n (from 0) of a system, or the node itself when it is no system.
Node_Object *RowOrSelf(Node_Object *node, int n)
{
    // Only a Forest is indexed. A single value is returned as it is for whatever n is asked, so
    // callers need not know whether they hold one value or a system.
    if (node && node->type == NodeType::Forest)
        return node->ChildAt(n);
    return node;
}

// The function name of a row name(v) = A: the first literal of its left side.
Node_Object *FunctionName(Node_Object *row)
{
    // A null row or a row without children gives nullptr, which callers use as the sign that there
    // is no name to show.
    Node_Object *left = row ? row->firstChild : nullptr;
    return left ? Node_Object::FindLiteral(left) : nullptr;
}

// The left and right sides of a row name(v) = A.
Node_Object *LeftSide(Node_Object *row)
{
    return row ? row->firstChild : nullptr;
}

// Takes the last child, so for a row with just one child this is the same node as LeftSide
// returns.
Node_Object *RightSide(Node_Object *row)
{
    return row ? row->lastChild : nullptr;
}

} // namespace

// --- Evaluation -------------------------------------------------------------------

void WizardFunctionsEvaluateExplanation::SetEvaluationText(Node_Object *values,
                                                           Node_Object *variable1,
                                                           Node_Object *variable2,
                                                           Node_Object *variable3)
{
    // Assigned, not appended, so this has to come before anything else that adds to the text.
    html = kCenter +
           tr("<p>We evaluate a function by substituting the given values for all the <a href = "
              "\"#VARIABLE\">variables</a>,</p><p>on both sides of the function, and then "
              "simplifying the right hand-side.</p>");
    // Ends the center block opened above, which is why this method has no kCenterEnd on any of its
    // exits.
    html += kExampleBreak;
    ExplanationGeneral::InOurExample(this);
    Node_Object *variable = variable1;
    Node_Object *value = RowOrSelf(values, 0);
    // The last variable that was given decides which replacement is described, so the third is
    // tested before the second. With x, y and z given and a system of three values, the text names
    // z and the value in row 2; with x alone it names x and row 0.
    if (variable3) {
        variable = variable3;
        value = RowOrSelf(values, 2);
    } else if (variable2) {
        variable = variable2;
        value = RowOrSelf(values, 1);
    }
    // Leaving here still gives well-formed text: the general part is complete and its center block
    // is already closed.
    if (!variable || !value)
        return;
    // The pictures are drawn in separate statements because C++ does not fix the order in which
    // the arguments of one call are evaluated. This way the variable is drawn before its value.
    const QString variablePicture = AddNodeImage(variable);
    const QString valuePicture = AddNodeImage(value);
    // The second string given to tr is a disambiguation that Qt looks up together with the source
    // text, so changing either one calls for an update of the translations. The arg call with
    // several strings fills all places in one pass, so a percent sign inside a picture string is
    // not taken for a place.
    html += tr("<p>%1 all the instances of variable %2 were replaced by %3.</p>",
               "NOTE: %1 is a spacer, %2 is the variable and %3 is its value.")
                .arg(kSpacer, variablePicture, valuePicture);
}

// Joins three parts: a common opening, one sentence for the reason, and a conclusion naming the
// value and the function at that value. For f(x) = 1/(x - 2) at 2 the reason is the zero
// denominator, and the conclusion says that 2 is not in the domain and f(2) is undefined.
void WizardFunctionsEvaluateExplanation::SetOutsideDomainText(Node_Object *values,
                                                              Node_Object *left,
                                                              OutsideDomain reason)
{
    html = kCenter + tr("<p>The <a href = \"#EXPRESSION\">expression</a> on the right side of "
                        "the function is not valid for the given value:</p>");
    // There is no default branch. A new OutsideDomain value without a case here would give the
    // opening and the conclusion with no reason between them.
    switch (reason) {
    case OutsideDomain::ZeroDenominator:
        html += tr("<p>it makes the <a href = \"#DENOMINATOR\">denominator</a> of the <a href = "
                   "\"#FRACTION\">fraction</a> equal to zero</p><p>(since division by zero is "
                   "not allowed).</p>");
        break;
    case OutsideDomain::NegativeEvenRadicand:
        // Example: the square root of x - 3 at x = 1 has -2 inside. Zero inside the root is
        // allowed, so the wording says negative only.
        html += tr("<p>it makes the expression inside the even <a href = \"#ROOT\">root</a> be "
                   "negative</p><p>(since the even root of a negative number is <a href = "
                   "\"#IMAGINARY_UNIT\">imaginary</a>).</p>");
        break;
    case OutsideDomain::NonPositiveLogArgument:
        // Zero is excluded here as well, unlike in the root case, because the logarithm of zero is
        // undefined.
        html += tr("<p>it makes the argument of the logarithm zero or negative</p><p>(since the "
                   "logarithmic function is defined only for positive values).</p>");
        break;
    }
    // The conclusion needs both pictures, so it is left out if either node is missing. The closing
    // tag stays outside this block because the center block is open in both cases.
    if (values && left) {
        html += tr("<p>Therefore, %1 is not in the domain of the function,</p><p>and %2 is "
                   "undefined.</p>",
                   "NOTE: %1 is the given value and %2 the function at that value, f(2).")
                    .arg(AddNodeImage(values), AddNodeImage(left));
    }
    html += kCenterEnd;
}

// --- Domain -----------------------------------------------------------------------

WizardFunctionsDomainExplanation::WizardFunctionsDomainExplanation(Node_Object *target)
    : Explanation(target)
{
}

// Starts the text for the condition methods below. It replaces html and leaves the center block
// open, so the caller must append its own part and then kCenterEnd. Index 0 gives the full
// introduction to finding a domain; any other index gives the shorter wording for a further
// condition.
void WizardFunctionsDomainExplanation::SetConditionOpening(Node_Object *variable, int index)
{
    const QString opening =
        index == 0
            ? tr("<p>In order to find the domain of a function,</p><p>we need to find all the "
                 "values of %1 that</p><p>make the <a href = \"#EXPRESSION\">expression</a> on "
                 "the right side of the function valid.</p>",
                 "NOTE: %1 is the variable.")
            : tr("<p>At this point we will find the values of %1 that</p><p>make the <a href = "
                 "\"#EXPRESSION\">expression</a> on the right side of the function valid.</p>",
                 "NOTE: %1 is the variable.");
    // Both openings have the single place %1, so the variable can be filled in after the choice is
    // made.
    html = kCenter + opening.arg(AddNodeImage(variable));
}

// The variable appears only in the opening; the body shows the relation as the condition to meet.
// For the logarithm of x - 3 that condition would be x - 3 > 0, strict because zero is not
// allowed.
void WizardFunctionsDomainExplanation::SetLogConditionText(Node_Object *variable,
                                                           Node_Object *relation, int index)
{
    // Must run first, since it assigns html and would wipe out a body added before it.
    SetConditionOpening(variable, index);
    html += tr("<p>The logarithmic function is defined only for positive values.</p><p>In our "
               "example, we must make sure that %1.</p>",
               "NOTE: %1 is the condition.")
                .arg(AddNodeImage(relation)) +
            kCenterEnd;
}

void WizardFunctionsDomainExplanation::SetRootConditionText(Node_Object *variable,
                                                            Node_Object *relation, int index)
{
    SetConditionOpening(variable, index);
    const QString variablePicture = AddNodeImage(variable);
    // The text speaks of values to discard, but the relation shown is the one that keeps the valid
    // values. For the square root of x - 3 it would be x - 3 >= 0.
    html += tr("<p>In our example, we need to discard those values of %1 that</p><p>make the "
               "expression inside the even <a href = \"#ROOT\">root</a> be negative</p><p>(since "
               "the even root of a negative number is <a href = "
               "\"#IMAGINARY_UNIT\">imaginary</a>).</p><p>Therefore, we will <a href = "
               "\"#SOLVE\">solve</a> the following <a href = \"#INEQUALITY\">inequality</a>:</p><p>"
               "%2.</p>",
               "NOTE: %1 is the variable and %2 is the inequality.")
                .arg(variablePicture, AddNodeImage(relation)) +
            kCenterEnd;
}

// Explains a condition that the finished inverse no longer shows. For y = sqrt(x) + 2, solving
// gives sqrt(x) = y - 2 and then x = (y - 2)^2, which is defined for every y. The side that was
// squared must still satisfy y - 2 >= 0, so the range is y >= 2 and not all numbers.
void WizardFunctionsDomainExplanation::SetSquaredSideText(Node_Object *variable,
                                                          Node_Object *relation, int index)
{
    SetConditionOpening(variable, index);
    html += tr("<p>While we solved for the inverse, an even <a href = \"#ROOT\">root</a> of the "
               "given function</p><p>was equal to the other side of the equation, and then both "
               "sides were squared.</p><p>An even root is never negative, so that side can not "
               "be negative either:</p><p>the values of %1 that make it negative are not in the "
               "range.</p><p>Therefore, we will <a href = \"#SOLVE\">solve</a> the following <a "
               "href = \"#INEQUALITY\">inequality</a>:</p><p>%2.</p>",
               "NOTE: %1 is the variable and %2 is the inequality.")
                .arg(AddNodeImage(variable), AddNodeImage(relation)) +
            kCenterEnd;
}

// Takes no index and passes 0 on, so the full introduction is shown each time. For 1/(x - 2) the
// value to discard is x = 2.
void WizardFunctionsDomainExplanation::SetDenominatorText(Node_Object *variable,
                                                          Node_Object *relation)
{
    SetConditionOpening(variable, 0);
    const QString variablePicture = AddNodeImage(variable);
    html += tr("<p>In our example, we need to discard those values of %1 that</p><p>make the "
               "<a href = \"#DENOMINATOR\">denominator</a> of the <a href = "
               "\"#FRACTION\">fraction</a> equal to zero</p><p>(since division by zero is not "
               "allowed).</p><p>Therefore, we will <a href = \"#SOLVE\">solve</a> the following "
               "<a href = \"#INEQUALITY\">inequality</a>:</p><p>%2.</p>",
               "NOTE: %1 is the variable and %2 is the equation.")
                .arg(variablePicture, AddNodeImage(relation)) +
            kCenterEnd;
}

// Uses no nodes, so the wording is the same for every example and nothing is drawn.
void WizardFunctionsDomainExplanation::SetIntersectionText()
{
    html = kCenter +
           tr("<p>Note that only some of these intervals are valid solutions.</p><p>We still "
              "have to discard those intervals that</p><p>do not belong to the solution set of "
              "the <a href = \"#INEQUALITY\">inequality</a>.</p>") +
           kCenterEnd;
}

void WizardFunctionsDomainExplanation::SetOtherPartsText()
{
    html = kCenter +
           tr("<p>We still need to check whether other parts of</p><p>the right-side of the "
              "given function are valid.</p>") +
           kCenterEnd;
}

void WizardFunctionsDomainExplanation::SetDomainText()
{
    html = kCenter + tr("<p>This is the domain of the given function.</p>") + kCenterEnd;
}

// The flag changes only whether the result is called the domain or the range. Both sentences are
// written out whole so that each can be translated as a unit.
void WizardFunctionsDomainExplanation::SetIntervalText(bool domain)
{
    const QString text =
        domain ? tr("<p>We have already found the domain of the given function,</p><p>but since "
                    "we want to represent the result in the interval notation</p><p>we have "
                    "converted the result into interval notation.</p>")
               : tr("<p>We have already found the range of the given function,</p><p>but since "
                    "we want to represent the result in the interval notation</p><p>we have "
                    "converted the result into interval notation.</p>");
    html = kCenter + text + kCenterEnd;
}

// --- Range ------------------------------------------------------------------------

void WizardFunctionsRangeExplanation::SetRangeStartText(Node_Object *newVariable,
                                                        Node_Object *leftSide)
{
    const QString newPicture = AddNodeImage(newVariable);
    const QString leftPicture = AddNodeImage(leftSide);
    // Appended, so text already in html stays in front of this paragraph. The block opens and
    // closes its own center tags and therefore does not depend on what came before.
    html += kCenter +
            tr("<p>Finding the range of a function is equivalent</p><p>to finding the domain of "
               "its inverse</p><p>(if the inverse function exists).</p><p>In order to find the "
               "inverse of a given function,</p><p>we first need to replace its right hand-side "
               "with a new <a href = \"#VARIABLE\">variable</a>.</p><p>In our example, we "
               "substitute %1 for %2.</p>",
               "NOTE: %1 is the new variable and %2 is the function's left side.")
                .arg(newPicture, leftPicture) +
            kCenterEnd;
}

// Shows the inverse and the function together because the result rests on both. For f(x) = 1/x + 3
// the inverse is 1/(x - 3); its domain leaves out 3, and so does the range of f.
void WizardFunctionsRangeExplanation::SetRangeText(Node_Object *simplifiedInverse,
                                                   Node_Object *simplifiedFunction)
{
    const QString inversePicture = AddNodeImage(simplifiedInverse);
    const QString functionPicture = AddNodeImage(simplifiedFunction);
    html = kCenter +
           tr("<p>This is the range of the given function.</p><p>Note that the found domain of "
              "the inverse function:</p><p>%1,</p><p>is the range of the original "
              "function:</p><p>%2.</p>",
              "NOTE: %1 is the inverse function and %2 is the function.")
               .arg(inversePicture, functionPicture) +
           kCenterEnd;
}

// --- The four operations ---------------------------------------------------------------

void WizardFunctionsAddExplanation::SetText()
{
    // The texts of the four operations take no nodes and replace html with a fixed rule.
    html = kCenter +
           tr("<p>In order to add two functions,</p><p>we need to add their respective right "
              "hand-sides.</p>") +
           kCenterEnd;
}

// The note on parentheses matters because the minus applies to the whole second side: 5x - (x - 2)
// is 4x + 2, while 5x - x - 2 is 4x - 2.
void WizardFunctionsSubtractExplanation::SetText()
{
    html = kCenter +
           tr("<p>In order to subtract two functions,</p><p>we need to subtract their respective "
              "right hand-sides.</p><p>Note that parentheses need to be placed around the right "
              "hand-sides,</p><p>for the operation to be correct.</p>") +
           kCenterEnd;
}

// Without parentheses only the neighbouring terms would be multiplied: (x + 1)(x - 2) is x^2 - x -
// 2, while x + 1 * x - 2 is 2x - 2.
void WizardFunctionsMultiplyExplanation::SetText()
{
    html = kCenter +
           tr("<p>In order to multiply two functions,</p><p>we need to multiply their respective "
              "right hand-sides.</p><p>Note that parentheses need to be placed around the right "
              "hand-sides,</p><p>for the operation to be correct.</p>") +
           kCenterEnd;
}

void WizardFunctionsDivideExplanation::SetText()
{
    html = kCenter +
           tr("<p>In order to divide two functions,</p><p>we need to divide their respective "
              "right hand-sides.</p>") +
           kCenterEnd;
}

// --- Composition ------------------------------------------------------------------------

void WizardFunctionsCompositionExplanation::SetText(Node_Object *variable, Node_Object *outer,
                                                    Node_Object *inner)
{
    // The arguments are whole rows; only the names are needed for the first sentence, while the
    // sides are taken out further down.
    Node_Object *outerName = FunctionName(outer);
    Node_Object *innerName = FunctionName(inner);
    // Checked before html is touched, so a missing name or variable leaves the earlier text as it
    // was. Passing this check also proves that both rows exist and have a left side.
    if (!outerName || !innerName || !variable)
        return;
    const QString outerPicture = AddNodeImage(outerName);
    const QString innerPicture = AddNodeImage(innerName);
    // Each name is drawn once and its picture string is used twice, because the sentence mentions
    // both functions two times.
    html = kCenter +
           tr("<p>Functions %1 and %2 can be composed by applying</p><p>function %3 to the right "
              "hand-side of function %4.</p>",
              "NOTE: %1 and %3 are the outer function's name, %2 and %4 the inner one's.")
               .arg(outerPicture, innerPicture, outerPicture, innerPicture);
    // With outer f(x) = x^2 and inner g(x) = x + 1, the sentence puts g(x) for x on the left of f,
    // giving f(g(x)), and x + 1 for x on the right, giving (x + 1)^2.
    const QString innerLeft = AddNodeImage(LeftSide(inner));
    const QString variablePicture = AddNodeImage(variable);
    const QString outerRow = AddNodeImage(outer);
    const QString innerRight = AddNodeImage(RightSide(inner));
    // The order of the six arguments must follow the place numbers: inner left side, variable,
    // outer row, inner right side, variable, outer row.
    html += tr("<p>In other words, we substitute %1 for variable %2</p><p>on the left hand-side "
               "of %3 and</p><p>%4 for variable %5 on the right hand-side of %6.</p><p>Finally, "
               "we simplify the right hand side.</p>",
               "NOTE: %1 and %4 are the inner function's sides, %2 and %5 the variable, %3 and "
               "%6 the outer function.")
                .arg(innerLeft, variablePicture, outerRow, innerRight, variablePicture, outerRow) +
            kCenterEnd;
}

// --- Inverse ----------------------------------------------------------------------------

void WizardFunctionsInverseExplanation::SetStartText(Node_Object *newVariable,
                                                     Node_Object *leftSide)
{
    const QString newPicture = AddNodeImage(newVariable);
    const QString leftPicture = AddNodeImage(leftSide);
    // Appends a complete centered block, so an introduction already in html is kept.
    html += kCenter +
            tr("<p>In order to find the inverse of a given function,</p><p>we first need to "
               "replace its left hand-side with a new <a href = \"#VARIABLE\">variable</a>.</p>"
               "<p>In our example, we substitute %1 for %2.</p>",
               "NOTE: %1 is the new variable and %2 is the function's left side.")
                .arg(newPicture, leftPicture) +
            kCenterEnd;
}

// Links the solved equation back to the first substitution. For f(x) = 2x + 1, y replaced f(x) and
// solving gave x = (y - 1)/2, so the x on the left is the inverse of f taken at y.
void WizardFunctionsInverseExplanation::SetNamingText(Node_Object *savedLeftSide,
                                                      Node_Object *newVariable,
                                                      Node_Object *newLeftSide)
{
    Node_Object *bracket = savedLeftSide ? savedLeftSide->lastChild : nullptr;
    // Steps inside the bracket to show the bare variable: from f(x) the last child is the bracket
    // and its first child is x. If the last child has no children, it is used itself.
    Node_Object *inside = bracket && bracket->firstChild ? bracket->firstChild : bracket;
    const QString y = AddNodeImage(newVariable);
    const QString f = AddNodeImage(savedLeftSide);
    const QString x = AddNodeImage(inside);
    const QString inverse = AddNodeImage(newLeftSide);
    html += kCenter +
            tr("<p>In the very first step of the solution process</p><p>we substituted %1 for "
               "%2.</p><p>Therefore, %3 on the left side of the equation</p><p>is actually "
               "%4.</p>",
               "NOTE: %1 is the new variable, %2 the function's left side, %3 its variable and "
               "%4 the inverse's left side.")
                .arg(y, f, x, inverse) +
            kCenterEnd;
}

// Describes a change of variable name only, which leaves the function the same; the text therefore
// tells the reader that the step is optional.
void WizardFunctionsInverseExplanation::SetSwapText(Node_Object *newVariable, Node_Object *variable,
                                                    Node_Object *leftSide, Node_Object *newLeftSide)
{
    const QString y = AddNodeImage(newVariable);
    const QString x = AddNodeImage(variable);
    const QString f = AddNodeImage(leftSide);
    const QString inverse = AddNodeImage(newLeftSide);
    html += kCenter +
            tr("<p>Finally, we choose to substitute variable %1 for variable %2.</p><p>Note that "
               "you do not need to include this step in the solution process;</p><p>we are "
               "including it just because we are seeking the inverse of a function</p><p>known "
               "as %3 so we wish to end up with %4,</p><p>but you can use any unique variable "
               "when working with functional notation.</p>",
               "NOTE: %1 is the new variable, %2 the function's variable, %3 the function's left "
               "side and %4 the inverse's left side.")
                .arg(y, x, f, inverse) +
            kCenterEnd;
}

// --- Relation ---------------------------------------------------------------------------

void WizardFunctionsRelationExplanation::SetText(bool isFunction, const QString &variable)
{
    // The picture is made of a literal of its own, gone once it is drawn.
    auto *literal = new Literal_Object(variable, target ? target->owner : nullptr, false);
    // Must come before the literal is deleted. The returned string is kept in a local and is used
    // below, after the node is gone.
    const QString picture = AddNodeImage(literal);
    // The literal was made with new and is not attached to a tree here, so this method has to
    // delete it itself.
    Node_Object::DeleteSubtree(literal);
    // The rule asks for one value of the named coordinate for each value of the others. In x^2 +
    // y^2 = 25 with y named, x = 3 allows both y = 4 and y = -4, so the verdict would be false.
    html = kCenter +
           tr("<p>Relation is a function when a unique value of %1 coordinate</p><p>corresponds "
              "to each value of other coordinates.</p>",
              "NOTE: %1 is the variable.")
               .arg(picture);
    // The parentheses around the choice are needed because + binds tighter than ?:. Without them
    // the closing tag would be added to the false text only, and the center block would stay open
    // when the relation is a function.
    html += (isFunction ? tr("<p>In our example, the above statement is true,</p><p>so the given "
                             "relationship is also a function.</p>")
                        : tr("<p>In our example, the above statement is false,</p><p>so the "
                             "given relationship is not a function.</p>")) +
            kCenterEnd;
}
