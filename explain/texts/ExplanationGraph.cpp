// Step texts of the graphing process: graphable form, rearranging and grouping terms, completing
// squares, conic coefficients.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationGraph.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Builds the HTML that explains single steps of bringing a line, parabola, circle, ellipse or
// hyperbola to graphable form. A call takes the step and a few facts about it, picks a wording,
// often by whether the step's target is an equation, fills in pictures obtained from the step and
// stores the result in step.html. CompleteTheSquare and PerfectSquareRule replace that HTML, while
// the other texts append to it. The expressions shown in the example lines are read from fixed
// positions in the expression tree, so a text fits only a tree of the shape it expects.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
// Non-breaking spaces, because HTML collapses a run of ordinary spaces into one and the indent
// would vanish. It is passed as an argument, so the translated texts hold only a placeholder for
// it.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Wraps a finished text in one centred block. Functions that add to the block in several pieces
// write kCenter and kCenterEnd themselves instead of calling this.
QString Framed(const QString &text)
{
    return kCenter + text + kCenterEnd;
}

// Decides between the "equation" and "inequality" wordings. Only a target of type Equal counts as
// an equation; a target of another type gets the inequality text, with no check that it is one.
bool OnEquation(const Explanation &step)
{
    return IsType(step.target, NodeType::Equal);
}

// Null when the step has no target or the target has no children, so callers test the result
// before going further down the tree.
Node_Object *LeftSide(const Explanation &step)
{
    return step.target ? step.target->firstChild : nullptr;
}

// Takes the last child, not the second, so a target with a single child gives the same node here
// as LeftSide does.
Node_Object *RightSide(const Explanation &step)
{
    return step.target ? step.target->lastChild : nullptr;
}

// The picture of node with its sign turned for the picture only.
QString FlippedPicture(Explanation &step, Node_Object *node)
{
    // The node itself is changed, not a copy, so the picture must be made between the two toggles.
    // They cancel out for a sign of '+' or '-', leaving the tree as it was. The node must not be
    // null.
    node->sign = node->sign == '-' ? '+' : '-';
    const QString picture = step.AddNodeImage(node);
    node->sign = node->sign == '-' ? '+' : '-';
    return picture;
}

// The group that holds the square of the half: the term itself, or its last
// factor when the term is a product.
Node_Object *SquareGroup(Node_Object *term)
{
    // For 3·(x^2 + 2x + 1 - 1) this gives the bracket, and for the bare bracket it gives the
    // bracket itself. It relies on the coefficient standing before the group in the product.
    return IsMultiply(term) ? term->lastChild : term;
}

} // namespace

// The parabola flag only chooses the opening sentence. The example lines depend on which of the
// two nodes is given: both, either one or none, and a null node drops its line.
void ExplanationGraph::GraphableForm(Explanation &step, Node_Object *coefficient,
                                     Node_Object *constant, bool parabola)
{
    step.html += Framed(
        parabola
            ? tr("<p>We need to rewrite the <a href = \"#EQUATION\">equation</a> of this <a "
                 "href = \"#PARABOLA\">parabola</a></p><p>in a <a href = "
                 "\"#GRAPHABLE_FORM\">graphable form</a>. ")
            : tr("<p>We need to rewrite the <a href = \"#EQUATION\">equation</a> of this <a "
                 "href = \"#LINE\">line</a></p><p>in a <a href = \"#GRAPHABLE_FORM\">graphable "
                 "form</a>. "));
    step.html += Framed(tr("<p>This can be accomplished by <a href = \"#SIMPLIFY\">simplifying</a> "
                           "the left side</p><p>and making the <a href = "
                           "\"#COEFFICIENT\">coefficients</a> on the right side <a href = "
                           "\"#EXPLICIT_COEFFICIENT\">explicit</a>.</p>"));
    ExplanationGeneral::InOurExample(&step);
    // Handed to tr beside the text as guidance for translators; it does not become part of the
    // step's HTML. Both placeholders are filled by the arg call that follows each text.
    const char *note = "NOTE: %1 is only an empty space, do not change it. %2 is an expression.";
    if (coefficient) {
        step.html += tr("<p>%1 the coefficient of the variable term is equal to %2</p>", note)
                         .arg(kIndent, step.AddNodeImage(coefficient));
        // Nested under the coefficient because this wording starts with "and" and continues the
        // previous line. A constant without a coefficient takes the branch below, whose sentence
        // stands on its own.
        if (constant)
            step.html += tr("<p>%1 and the constant term is equal to %2.</p>", note)
                             .arg(kIndent, step.AddNodeImage(constant));
    } else if (constant) {
        step.html += tr("<p>%1 the constant term is equal to %2.</p>", note)
                         .arg(kIndent, step.AddNodeImage(constant));
    }
}

// Describes the order the terms have after the move: the group of one variable, then the group of
// the other, then the constant. The counts are given per variable, and xFirst tells which group
// leads.
void ExplanationGraph::RearrangeTerms(Explanation &step, int xTerms, int yTerms, int constants,
                                      bool xFirst)
{
    step.highlightMinus = true;
    step.html += Framed(
        OnEquation(step)
            ? tr("<p>We need to rearrange the left side of this <a href = "
                 "\"#EQUATION\">equation</a></p><p>so that the <a href = \"#TERM\">terms</a> "
                 "containing the same <a href = \"#VARIABLE\">variable</a></p><p>are placed "
                 "together and in descending order.</p>")
            : tr("<p>We need to rearrange the left side of this <a href = "
                 "\"#INEQUALITY\">inequality</a></p><p>so that the <a href = \"#TERM\">terms</a> "
                 "containing the same <a href = \"#VARIABLE\">variable</a></p><p>are placed "
                 "together and in descending order.</p>"));
    ExplanationGeneral::InOurExample(&step);
    // From here on the code speaks of first and second instead of x and y. With xTerms 2, yTerms 1
    // and xFirst false, first is "y" with a count of 1 and second is "x" with a count of 2.
    const QString first = xFirst ? QStringLiteral("x") : QStringLiteral("y");
    const QString second = xFirst ? QStringLiteral("y") : QStringLiteral("x");
    const int firstCount = xFirst ? xTerms : yTerms;
    const int secondCount = xFirst ? yTerms : xTerms;
    // Literal comments, so that the translation tools see counted texts.
    if (firstCount >= 1)
        step.html += tr("<p>%1 the first %n terms contains variable %3,</p>",
                        "NOTE: %1 represents an empty space (and should NOT be changed), %n is the "
                        "number of like terms and %3 is the name of the variable (\"x\" or \"y\")",
                        firstCount)
                         .arg(kIndent, first);
    // Tested separately from the first group, so a variable without terms loses its line instead
    // of being announced with a count of zero.
    if (secondCount >= 1)
        step.html += tr("<p>%1 the next %n terms contain variable %3</p>",
                        "NOTE: %1 represents an empty space (and should NOT be changed), %n is the "
                        "number of like terms and %3 is the name of the variable (\"x\" or \"y\")",
                        secondCount)
                         .arg(kIndent, second);
    // The number of constants is only compared with zero; the sentence speaks of a single last
    // term and shows no count.
    if (constants > 0)
        step.html += tr("<p>%1 and the last term is <a href = \"#CONSTANT\">constant</a>.</p>",
                        "NOTE: %1 represents an empty space (and should NOT be changed)")
                         .arg(kIndent);
}

// Names the variable or variables whose terms were bracketed. An empty second name means that only
// one variable is in question; otherwise the brackets found among the first two children of left
// decide which names appear.
void ExplanationGraph::GroupTermsForSquare(Explanation &step, Node_Object *left,
                                           const QString &first, const QString &second)
{
    const char *oneNote = "NOTE: %1 and %2 are the name of a variable ('x' or 'y').";
    // Kept with its placeholders unfilled, because two of the paths below use the same sentence
    // with different names. Both placeholders take the same variable, which is why each arg call
    // repeats its argument.
    const QString one = tr("<p>In order to complete the <a href = \"#SQUARE\">square</a> in "
                           "%1,</p><p>we first need to explicitly group all the %2 <a href = "
                           "\"#TERM\">terms</a>.</p><p>The rest of the terms remain "
                           "ungrouped.</p>",
                           oneNote);
    // Without a second name the tree is not looked at, so left may be null on this path.
    if (second.isEmpty()) {
        step.html += Framed(one.arg(first, first));
        return;
    }
    Node_Object *firstChild = left ? left->firstChild : nullptr;
    Node_Object *secondChild = firstChild ? firstChild->next : nullptr;
    // Both names are used only if the first two terms are both brackets, as in (x^2 + 2x) + (y^2 -
    // 4y) + 1. Terms after these two are not examined.
    if (IsParenthesis(firstChild) && IsParenthesis(secondChild)) {
        // The sentence is the same in both cases and only the note to translators differs, telling
        // them which variable each placeholder will hold.
        const char *note =
            second == QLatin1String("x")
                ? "NOTE: %1 and %3 are the name of a variable ('x') and, %2 and %4 are the name "
                  "of the other variable ('y')."
                : "NOTE: %1 and %3 are the name of a variable ('y') and, %2 and %4 are the name "
                  "of the other variable ('x').";
        // Four placeholders for two names: the names appear once for the squares and again for the
        // groups, so the pair is passed twice in the same order.
        step.html += Framed(tr("<p>In order to complete the <a href = \"#SQUARE\">square</a> in "
                               "%1 and %2,</p><p>we first need to explicitly group all the %3 and "
                               "all the %4 <a href = \"#TERM\">terms</a>.</p><p>The rest of the "
                               "terms remain ungrouped.</p>",
                               note)
                                .arg(first, second, first, second));
        return;
    }
    // Reached when at most one of the two children is a bracket. With x^2 + (y^2 + 4y), first "x"
    // and second "y", the second child is the bracket and the text speaks of y. If neither is a
    // bracket, the first name is used.
    const QString name = IsParenthesis(secondChild) ? second : first;
    step.html += Framed(one.arg(name, name));
}

// The flags tell for which variables a leading coefficient was factored out. They choose the
// plural or singular wording and the number of example lines: two for both variables, one for a
// single variable.
void ExplanationGraph::FreeSquareTerms(Explanation &step, bool x, bool y)
{
    // Chosen once, since this half sentence precedes both the plural and the singular
    // continuation.
    const QString opening =
        OnEquation(step)
            ? tr("<p>In order to rewrite this <a href = \"#EQUATION\">equation</a></p>")
            : tr("<p>In order to rewrite this <a href = \"#INEQUALITY\">inequality</a></p>");
    step.html += kCenter;
    if (x && y) {
        step.html += opening + tr("<p>in standard <a href = \"#GRAPHABLE_FORM\">graphable "
                                  "form</a>,</p><p>we need to make the leading %1 and %2 <a href "
                                  "= \"#TERM\">terms</a></p><p>free of the <a href = "
                                  "\"#COEFFICIENT\">coefficients</a>,</p><p>by <a href = "
                                  "\"#FACTOR_VERB\">factoring</a> them out.</p>",
                                  "NOTE: %1 is variable 'x' and %2 is variable 'y'.")
                                   .arg(QStringLiteral("x"), QStringLiteral("y"));
    } else if (x || y) {
        step.html += opening + tr("<p>in standard <a href = \"#GRAPHABLE_FORM\">graphable "
                                  "form</a>,</p><p>we need to make the leading %1 <a href = "
                                  "\"#TERM\">term</a></p><p>free of <a href = "
                                  "\"#COEFFICIENT\">coefficient</a>,</p><p>by <a href = "
                                  "\"#FACTOR_VERB\">factoring</a> it out.</p>",
                                  "NOTE: %1 is variable 'x' or variable 'y'.")
                                   .arg(x ? QStringLiteral("x") : QStringLiteral("y"));
    }
    step.html += kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // With neither flag set there is no coefficient to show, so the tree is not read.
    if (!x && !y)
        return;
    Node_Object *left = LeftSide(step);
    // The example lines rely on order: the first child of the left side belongs to the first line,
    // its next sibling to the second. With both flags set, x must therefore come before y.
    Node_Object *firstTerm = left ? left->firstChild : nullptr;
    QString picture;
    // Applies when only y was factored and the first term is a leaf, which has no factor to
    // picture. The coefficient is then written out as 1, or as -1 if the term after it carries a
    // minus sign.
    if (!x && firstTerm && !firstTerm->firstChild) {
        const bool negative = firstTerm->next && firstTerm->next->sign == '-';
        picture = step.AddFormulaImage(negative ? QStringLiteral("-1") : QStringLiteral("1"));
    } else {
        // The coefficient is taken as the first factor of the term: for 2·(x^2 + 3x) the picture
        // shows 2. If there is no first term or it has no children, null is passed on to
        // AddNodeImage.
        picture = step.AddNodeImage(firstTerm ? firstTerm->firstChild : nullptr);
    }
    // When both flags are set this line speaks of x, and the y line follows below. The name y
    // appears here only if x is false.
    step.html += tr("<p>%1 coefficient %2 was factored from the <a href = "
                    "\"#EXPRESSION\">expression</a> containing %3 terms</p>",
                    "NOTE: %1 is only an empty space, do not change it. %2 is an expression and "
                    "%3 is the name of the variable 'x' or 'y'.")
                     .arg(kIndent, picture, x ? QStringLiteral("x") : QStringLiteral("y"));
    if (x && y) {
        Node_Object *secondTerm = firstTerm ? firstTerm->next : nullptr;
        step.html +=
            tr("<p>%1 coefficient %2 was factored from the <a href = "
               "\"#EXPRESSION\">expression</a> containing %3 terms</p>",
               "NOTE: %1 is only an empty space, do not change it. %2 is an expression "
               "and %3 is the name of the variable 'y'.")
                .arg(kIndent, step.AddNodeImage(secondTerm ? secondTerm->firstChild : nullptr),
                     QStringLiteral("y"));
    }
}

// Shows the general identity first, then names the term added and subtracted for each group. The
// flags tell which groups were completed, and first and second are the variable names that go with
// them.
void ExplanationGraph::CompleteTheSquare(Explanation &step, const QString &first,
                                         const QString &second, bool firstGroup, bool secondGroup)
{
    // Assigns instead of appending, so HTML written to the step earlier is discarded. The pictures
    // show the pattern: with B = 6 the identity reads A^2 + 2·3·A + 3^2 - 3^2, and the first three
    // terms form (A + 3)^2.
    step.html = Framed(
        tr("<p>In order to complete the <a href = \"#SQUARE\">square</a></p><p>in "
           "an <a href = \"#EXPRESSION\">expression</a> of the "
           "form:</p><p>%1,</p><p>we need to rewrite the second <a href = "
           "\"#TERM\">term</a> and simultaneously</p><p>add and subtract the "
           "second square term, as shown below:</p><p>%2.</p><p>This will make "
           "the first three terms in the above expression</p><p>a <a href = "
           "\"#COMPLETE_SQUARE\">complete square</a>.</p>",
           "NOTE: %1 and %2 are expressions.")
            .arg(step.AddFormulaImage(QStringLiteral("A^2 + B*A")),
                 step.AddFormulaImage(QStringLiteral("A^2 + 2*(B/2)*A + (B/2)^2 + -(B/2)^2"))));
    ExplanationGeneral::InOurExample(&step);
    const char *note = "NOTE: %1 is an expression and %2 is a variable's name that appears inside "
                       "the expression (like 'x', 'a', 'p', etc.).";
    // Writes one example line for one completed group. It captures by reference and is used only
    // within this call, so step and note outlive it.
    const auto line = [&](Node_Object *group, const QString &name) {
        // The group is a bracket around the completed sum: a^2 + b·a + (b/2)^2 - (b/2)^2.
        Node_Object *sum =
            IsParenthesis(group) && group->childCount == 1 ? group->firstChild : group;
        // Index 2 is the third term, the square of the half. For x^2 + 6x + 9 - 9 the picture
        // shows 9. The order of the four terms must therefore be kept until this text has been
        // written.
        Node_Object *half = sum ? sum->ChildAt(2) : nullptr;
        step.html += tr("<p>%1 is added and subtracted in the expression containing %2 "
                        "terms.</p>",
                        note)
                         .arg(kIndent + step.AddNodeImage(half), name);
    };
    Node_Object *target = step.target;
    // Where the groups are found depends on their number. With two, they are the first two
    // children of the target; with one, the target itself is the group, or a product that ends in
    // it.
    if (firstGroup && secondGroup) {
        Node_Object *firstTerm = target ? target->firstChild : nullptr;
        Node_Object *secondTerm = firstTerm ? firstTerm->next : nullptr;
        line(IsMultiply(secondTerm) ? SquareGroup(firstTerm) : firstTerm, first);
        line(SquareGroup(secondTerm), second);
    } else {
        // The name follows firstGroup alone: if it is false the line uses the second name, without
        // testing secondGroup again.
        line(SquareGroup(target), firstGroup ? first : second);
    }
}

// Starts the step's HTML afresh. The two flags are only combined: either one adds the closing
// remark, and it does not say which of the expressions it concerns.
void ExplanationGraph::PerfectSquareRule(Explanation &step, bool firstFolded, bool secondFolded)
{
    // The formula covers three terms only. In x^2 + 2·3·x + 3^2 - 9, A is x and B is 3, so the
    // first three become (x + 3)^2 and the -9 stays, which is what the remark below points out.
    step.html =
        kCenter + tr("<p>The first three <a href = \"#TERM\">terms</a> in the parenthesized <a "
                     "href = \"#EXPRESSION\">expressions</a></p><p>can now be rewritten as the <a "
                     "href = \"#COMPLETE_SQUARE\">complete square</a></p><p>by using the <a href = "
                     "\"#SQUARE\">square</a> of <a href = \"#BINOMIAL\">binomial</a> "
                     "formula:</p><p>%1.</p>")
                      .arg(step.AddFormulaImage(QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2")));
    if (firstFolded || secondFolded)
        step.html += tr("<p>Notice that the fourth term in the parenthesized expression remains "
                        "unchanged.</p>");
}

// Expects a target whose right side already holds the moved terms, and shows them with the sign
// they had on the left. The variable name is used only if graphable is false, where the text
// speaks of solving for it.
void ExplanationGraph::NumbersToRightSide(Explanation &step, bool graphable,
                                          const QString &variable)
{
    const bool equation = OnEquation(step);
    step.html += kCenter;
    if (graphable) {
        step.html += equation
                         ? tr("<p>In order to rewrite this <a href = \"#EQUATION\">equation</a></p>"
                              "<p>in standard <a href = \"#GRAPHABLE_FORM\">graphable "
                              "form</a>,</p><p>we need to move all the numerical <a href = "
                              "\"#TERM\">terms</a> to its right side.</p>")
                         : tr("<p>In order to rewrite this <a href = "
                              "\"#INEQUALITY\">inequality</a></p><p>in standard <a href = "
                              "\"#GRAPHABLE_FORM\">graphable form</a>,</p><p>we need to move "
                              "all the numerical <a href = \"#TERM\">terms</a> to its right "
                              "side.</p>");
    } else {
        // The parentheses around the conditional matter: they make arg apply to whichever wording
        // was chosen, not just to the second one.
        step.html += (equation ? tr("<p>In order to solve this <a href = "
                                    "\"#EQUATION\">equation</a> for %1,</p><p>we need to move all "
                                    "the numerical <a href = \"#TERM\">terms</a></p><p>to its "
                                    "right side.</p>",
                                    "NOTE: %1 is the name of the variable.")
                               : tr("<p>In order to solve this <a href = "
                                    "\"#INEQUALITY\">inequality</a> for %1,</p><p>we need to move "
                                    "all the numerical <a href = \"#TERM\">terms</a></p><p>to its "
                                    "right side.</p>",
                                    "NOTE: %1 is the name of the variable."))
                         .arg(variable);
    }
    Node_Object *right = RightSide(step);
    if (!right)
        return;
    // A single literal or value gets the singular sentence. In x^2 + y^2 = 9 the 9 came from the
    // left as -9, so the flipped picture shows -9.
    if (IsLiteral(right) || IsValue(right)) {
        step.html += tr("<p>In our example, the following term</p><p>is moved to the right "
                        "side:</p><p>%1.</p>",
                        "NOTE: %1 is an expression.")
                         .arg(FlippedPicture(step, right)) +
                     kCenterEnd;
        return;
    }
    // A right side that is neither a plain term nor a sum, such as a fraction, counts as one term
    // and is pictured whole.
    const bool sum = IsPlus(right);
    step.html += tr("<p>In our example, the following %1 terms</p><p>are moved to the right "
                    "side:</p>",
                    "NOTE: %1 is the number of terms. After this text, the list of terms will be "
                    "displayed.")
                     .arg(sum ? right->childCount : 1);
    step.html += QStringLiteral("<p>");
    if (sum) {
        // Terms are pictured one at a time, each with its own sign turned and restored before the
        // next is reached. For a right side of 4 - 7 the list shows -4 and 7.
        for (Node_Object *term = right->firstChild; term; term = term->next)
            step.html += QStringLiteral(" %1,").arg(FlippedPicture(step, term));
    } else {
        step.html += QStringLiteral(" %1,").arg(FlippedPicture(step, right));
    }
    // Removes the comma after the last picture. It needs at least one term to have been written,
    // as otherwise it would cut into the opening paragraph tag.
    step.html.chop(1);
    step.html += QStringLiteral("</p>") + kCenterEnd;
}

// Reads the direction of the parabola from the variable on the left side: y = x^2 opens along the
// vertical axis, x = y^2 along the horizontal one. The tree is expected to have the linear term
// alone on the left already.
void ExplanationGraph::IsolateLinearTerm(Explanation &step)
{
    step.html += kCenter + (OnEquation(step)
                                ? tr("<p>We need to rewrite this <a href = "
                                     "\"#PARABOLA\">parabola</a></p><p>so that the <a href = "
                                     "\"#LINE\">linear</a> <a href = \"#TERM\">term</a></p><p>is "
                                     "isolated on the left side of the <a href = "
                                     "\"#EQUATION\">equation</a>.")
                                : tr("<p>We need to rewrite this <a href = "
                                     "\"#PARABOLA\">parabola</a></p><p>so that the <a href = "
                                     "\"#LINE\">linear</a> <a href = \"#TERM\">term</a></p><p>is "
                                     "isolated on the left side of the <a href = "
                                     "\"#INEQUALITY\">inequality</a>."));
    Node_Object *left = LeftSide(step);
    const char *note = "NOTE: %1 is the name of the variable.";
    // The left side is just the variable, so the sentence says the term "is equal to" it. The name
    // y gives a vertical parabola, and a variable of another name a horizontal one.
    if (IsLiteral(left)) {
        const QString name = left->String();
        step.html += (name == QLatin1String("y")
                          ? tr("<p>Since the linear term is equal to %1,</p><p>this parabola will "
                               "be vertical.</p>",
                               note)
                          : tr("<p>Since the linear term is equal to %1,</p><p>this parabola will "
                               "be horizontal.</p>",
                               note))
                         .arg(name);
    } else if (IsMultiply(left) && IsLiteral(left->lastChild)) {
        const QString name = left->lastChild->String();
        step.html += (name == QLatin1String("y")
                          ? tr("<p>Since the linear term contains %1,</p><p>this parabola will be "
                               "vertical.</p>",
                               note)
                          : tr("<p>Since the linear term contains %1,</p><p>this parabola will be "
                               "horizontal.</p>",
                               note))
                         .arg(name);
    }
}

// Uses no picture or example line, so only the type of the target matters here.
void ExplanationGraph::PositiveSquareTerms(Explanation &step)
{
    step.html += Framed(OnEquation(step)
                            ? tr("<p>In order to make the <a href = \"#SQUARE\">square</a> <a href "
                                 "= \"#TERM\">terms</a> positive,</p><p>we need to change signs "
                                 "on both sides of the <a href = \"#EQUATION\">equation</a>.</p>")
                            : tr("<p>In order to make the <a href = \"#SQUARE\">square</a> <a href "
                                 "= \"#TERM\">terms</a> positive,</p><p>we need to change signs "
                                 "on both sides of the <a href = "
                                 "\"#INEQUALITY\">inequality</a>.</p>"));
}

// Names the conic from the coefficients and shows the factor both sides are multiplied by. When
// identical is true the text speaks of a circle and sameSign is ignored; otherwise sameSign
// separates the ellipse from the hyperbola.
void ExplanationGraph::MultiplyByReciprocal(Explanation &step, bool identical, bool sameSign)
{
    const bool equation = OnEquation(step);
    Node_Object *right = RightSide(step);
    // The multiplier is read as the first factor of the right side: from a product (1/36)·36 the
    // picture shows 1/36. A right side without children is pictured as it is.
    Node_Object *multiplier = right && right->firstChild ? right->firstChild : right;
    const QString picture = step.AddNodeImage(multiplier);
    QString text;
    if (identical) {
        text = equation ? tr("<p>Identical <a href = \"#COEFFICIENT\">coefficients</a> "
                             "multiplying the <a href = \"#SQUARE\">squared</a> <a href = "
                             "\"#TERM\">terms</a></p><p>indicate that this <a href = "
                             "\"#EQUATION\">equation</a> represents a <a href = "
                             "\"#CIRCLE\">circle</a>.</p>")
                        : tr("<p>Identical <a href = \"#COEFFICIENT\">coefficients</a> "
                             "multiplying the <a href = \"#SQUARE\">squared</a> <a href = "
                             "\"#TERM\">terms</a></p><p>indicate that this <a href = "
                             "\"#INEQUALITY\">inequality</a> represents a <a href = "
                             "\"#CIRCLE\">circle</a>.</p>");
        // Added for equations and inequalities alike. For a circle the factor is explained as the
        // reciprocal of the shared coefficient: 4x^2 + 4y^2 = 36 is multiplied by 1/4.
        text += tr("<p>In order to get rid of the square term coefficients,</p><p>we need to "
                   "multiply the equation by their <a href = "
                   "\"#RECIPROCAL\">reciprocal</a></p><p>%1.</p>",
                   "NOTE: %1 is an expression.")
                    .arg(picture);
    } else {
        // Examples are 4x^2 + 9y^2 = 36 for the ellipse and 4x^2 - 9y^2 = 36 for the hyperbola.
        // Only the flag decides; the signs in the tree are not read.
        if (sameSign)
            text = equation ? tr("<p>Positive <a href = \"#COEFFICIENT\">coefficients</a> "
                                 "multiplying the <a href = \"#SQUARE\">squared</a> <a href = "
                                 "\"#TERM\">term</a></p><p>indicate that this <a href = "
                                 "\"#EQUATION\">equation</a> represents an <a href = "
                                 "\"#ELLIPSE\">ellipse</a>.</p>")
                            : tr("<p>Positive <a href = \"#COEFFICIENT\">coefficients</a> "
                                 "multiplying the <a href = \"#SQUARE\">squared</a> <a href = "
                                 "\"#TERM\">term</a></p><p>indicate that this <a href = "
                                 "\"#INEQUALITY\">inequality</a> represents an <a href = "
                                 "\"#ELLIPSE\">ellipse</a>.</p>");
        else
            text = equation ? tr("<p>A negative <a href = \"#COEFFICIENT\">coefficient</a> "
                                 "multiplying a <a href = \"#SQUARE\">square</a> <a href = "
                                 "\"#TERM\">term</a></p><p>indicate that this <a href = "
                                 "\"#EQUATION\">equation</a> represents a <a href = "
                                 "\"#HYPERBOLA\">hyperbola</a>.</p>")
                            : tr("<p>A negative <a href = \"#COEFFICIENT\">coefficient</a> "
                                 "multiplying a <a href = \"#SQUARE\">square</a> <a href = "
                                 "\"#TERM\">term</a></p><p>indicate that this <a href = "
                                 "\"#INEQUALITY\">inequality</a> represents a <a href = "
                                 "\"#HYPERBOLA\">hyperbola</a>.</p>");
        // Shared by ellipse and hyperbola, where the aim is a right side of 1: a right side of 36
        // calls for the factor 1/36. The circle text above gives a different reason, so it has its
        // own sentence.
        text += tr("<p>In order to make the numerical term on the right side equal to "
                   "%1,</p><p>we need to multiply the equation by its <a href = "
                   "\"#RECIPROCAL\">reciprocal</a></p><p>%2.</p>",
                   "NOTE: %1 is '1' and %2 is an expression.")
                    .arg(QStringLiteral("1"), picture);
    }
    step.html += Framed(text);
}

// Shows the grouped coefficient of each square term. Each term is read as a product with the
// grouped numbers as its first factor, so (1/36·4)·x^2 is pictured as 1/36·4.
void ExplanationGraph::GroupCoefficients(Explanation &step)
{
    step.html += Framed(tr("<p>We need to group together the numerical <a href = "
                           "\"#COEFFICIENT\">coefficients</a></p><p>multiplying the same <a href "
                           "= \"#SQUARE\">squared</a> <a href = \"#TERM\">terms</a>.</p>"));
    ExplanationGeneral::InOurExample(&step);
    Node_Object *left = LeftSide(step);
    Node_Object *first = left ? left->firstChild : nullptr;
    // Uses the last child where other texts use the next sibling; for a sum of two square terms
    // both give the same node.
    Node_Object *last = left ? left->lastChild : nullptr;
    step.html += tr("<p>%1 - coefficient multiplying the first square term is %2,</p><p>%3 - "
                    "coefficient multiplying the second square term is %4.</p>",
                    "NOTE: %1 and %3 are only empty spaces, do not change them. %2 and %4 are "
                    "expressions.")
                     .arg(kIndent, step.AddNodeImage(first ? first->firstChild : nullptr), kIndent,
                          step.AddNodeImage(last ? last->firstChild : nullptr));
}

// Explains the move from a coefficient in front to a divisor below. In the rule A is the
// coefficient and B its reciprocal: with A = 1/9, B is 9 and (1/9)·C^2 becomes C^2/9.
void ExplanationGraph::DivideByCoefficients(Explanation &step)
{
    QString text =
        OnEquation(step)
            ? tr("<p>We need to rewrite this <a href = \"#EQUATION\">equation</a></p><p>so "
                 "that the numerical <a href = \"#COEFFICIENT\">coefficients</a> <a href "
                 "= \"#DIVIDE\">divide</a>,</p><p>rather than multiply the <a href = "
                 "\"#SQUARE\">square</a> <a href = \"#TERM\">terms</a>.</p>")
            : tr("<p>We need to rewrite this <a href = "
                 "\"#INEQUALITY\">inequality</a></p><p>so that the numerical <a href = "
                 "\"#COEFFICIENT\">coefficients</a> <a href = "
                 "\"#DIVIDE\">divide</a>,</p><p>rather than multiply the <a href = "
                 "\"#SQUARE\">square</a> <a href = \"#TERM\">terms</a>.</p>");
    text += tr("<p>The following rule is applied:</p><p>%1,</p><p>where %2 is the <a href = "
               "\"#RECIPROCAL\">reciprocal</a> of %3.</p>",
               "NOTE: %1 is an expression, %2 is the reciprocal value ('B') of %3 ('A').")
                .arg(step.AddFormulaImage(QStringLiteral("A*C^2 = C^2/B")), QStringLiteral("B"),
                     QStringLiteral("A"));
    step.html += Framed(text);
    ExplanationGeneral::InOurExample(&step);
    Node_Object *left = LeftSide(step);
    const char *note = "NOTE: %1, %2 and %3 are only empty spaces, do not remove them. %4 is an "
                       "expression.";
    Node_Object *first = left ? left->firstChild : nullptr;
    Node_Object *last = left ? left->lastChild : nullptr;
    // Only a term that is now a fraction gets a line, so a square without a divisor is passed
    // over. The divisor is the fraction's last child: x^2/9 shows 9.
    if (IsDive(first))
        step.html += tr("<p>%1 - the reciprocal of the numerical coefficient,</p><p>%2 %3 "
                        "multiplying the first square term is equal to %4.</p>",
                        note)
                         .arg(kIndent, kIndent, kIndent, step.AddNodeImage(first->lastChild));
    // Independent of the first test, so the second term is described even if the first has no
    // divisor, and it still reads "second square term".
    if (IsDive(last))
        step.html += tr("<p>%1 - the reciprocal of the numerical coefficient,</p><p>%2 %3 "
                        "multiplying the second square term is equal to %4.</p>",
                        note)
                         .arg(kIndent, kIndent, kIndent, step.AddNodeImage(last->lastChild));
}
