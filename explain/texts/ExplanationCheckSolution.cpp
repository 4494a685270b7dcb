// Step texts of the solution check: the preliminary solution, the copy that starts the check, the
// substituted values and the values it rejects.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationCheckSolution.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Writes the HTML wording for the steps in which a solution is checked: presenting the preliminary
// solution, copying the problem, putting a value in and saying why a value fails. A builder
// receives the step, asks it for pictures of the nodes to be shown and sets them into a translated
// sentence inside a centred block. The builders for a rejected value take a common opening from
// Rejected and add their own reason to it. Some builders assign the step's HTML and so drop what
// it held, while others append to it, so the order of calls on one step matters.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

QString Framed(const QString &text)
{
    return kCenter + text + kCenterEnd;
}

// The right side of the line, or null.
Node_Object *ValueOf(Node_Object *line)
{
    return line ? line->lastChild : nullptr;
}

} // namespace

// Chooses between four texts by two questions: whether the original problem is an inequality, and
// whether the step shows one solution or a set of them. The text is assigned, so a matching target
// replaces what the step held.
void ExplainPreliminarySolution(Explanation &step, Node_Object *problem)
{
    // A relation other than an equality counts as an inequality. A null problem fails the first
    // test and gets the wording for equations.
    const bool inequality = problem && problem->Category() == NodeCategory::Relation &&
                            problem->type != NodeType::Equal;
    // The count feeds the %n of the equation texts: a forest of three lines gives 3, and a single
    // relation or a null problem gives 1.
    const int equations = IsType(problem, NodeType::Forest) ? problem->childCount : 1;
    // The texts are spelt out in full at each call: the translation tools
    // read only literal texts, and the count makes the entry a plural one.
    const Node_Object *target = step.target;
    // One equation as target, such as x = 3, means a single solution, so the text speaks of the
    // solution and not of a set.
    if (IsType(target, NodeType::Equal)) {
        step.html = Framed(
            inequality ? QCoreApplication::translate(
                             "ExplanationCheckSolution",
                             "<p>This is the preliminary solution</p><p>for the given <a href = "
                             "\"#INEQUALITY\">inequality</a>.</p><p>We still need to verify if it "
                             "is the actual solution</p><p>of the given inequality.</p>")
                       : QCoreApplication::translate(
                             "ExplanationCheckSolution",
                             "<p>This is the preliminary solution</p><p>for the given %n <a href = "
                             "\"#EQUATION\">equations</a>.</p><p>We still need to verify if it is "
                             "the actual solution</p><p>of the given equations.</p>",
                             "NOTE: %n is the number of equations, you should remove the '%n' and "
                             "use 'equations' or 'equation'.",
                             equations));
    } else if (target && target->childCount == 3 && IsParenthesis(target->lastChild)) {
        // A set statement is recognised by its shape alone: three children, the last of them a
        // parenthesis node. The test on target comes first because childCount and lastChild are
        // read through it.
        step.html = Framed(
            inequality
                ? QCoreApplication::translate(
                      "ExplanationCheckSolution",
                      "<p>This is the preliminary solution set</p><p>for the given <a href = "
                      "\"#INEQUALITY\">inequality</a>.</p><p>We still need to verify if all of its "
                      "elements</p><p>are actual solutions of the given inequality.</p>")
                : QCoreApplication::translate(
                      "ExplanationCheckSolution",
                      "<p>This is the preliminary solution set</p><p>for the given %n <a href = "
                      "\"#EQUATION\">equations</a>.</p><p>We still need to verify if all of its "
                      "elements</p><p>are actual solutions of the given equations.</p>",
                      "NOTE: %n is the number of equations, you should remove the '%n' and use "
                      "'equations' or 'equation'.",
                      equations));
    }
}

// Appends to the text, so anything written to the step before stays in front of it. The last
// branch takes every target that is neither an equation nor a forest, which means that a new kind
// of problem would be called an inequality until it gets a branch of its own.
void ExplainStartCheck(Explanation &step)
{
    const Node_Object *target = step.target;
    if (IsType(target, NodeType::Equal))
        step.html += Framed(QCoreApplication::translate(
            "ExplanationCheckSolution",
            "<p>In order to start the solution <a href = \"#CHECK\">check</a> process,</p><p>we "
            "first copy the given <a href = \"#EQUATION\">equation</a>.</p>"));
    else if (IsType(target, NodeType::Forest))
        step.html += Framed(QCoreApplication::translate(
            "ExplanationCheckSolution",
            "<p>In order to start the solution <a href = \"#CHECK\">check</a> process,</p><p>we "
            "first copy the given set of <a href = \"#EQUATION\">equations</a>.</p>"));
    else
        step.html += Framed(QCoreApplication::translate(
            "ExplanationCheckSolution",
            "<p>In order to start the solution <a href = \"#CHECK\">check</a> process,</p><p>we "
            "first copy the given <a href = \"#INEQUALITY\">inequality</a>.</p>"));
}

// Replaces the step's text. Name and picture go in through one arg call with two strings, which
// fills both places in a single pass: a percent sign inside the name is then not taken for a place
// marker, as it could be with two chained calls.
void ExplanationCheckSolution::SubstituteValue(Explanation &step, Node_Object *value,
                                               const QString &name)
{
    const QString picture = step.AddNodeImage(value);
    step.html = Framed(
        tr("<p>In order to <a href = \"#CHECK\">check</a> the solution,</p><p>we first need to "
           "substitute it into the original <a href = \"#EQUATION\">equation</a>.</p><p>In our "
           "example, %1 will be replaced by %2.</p>",
           "NOTE: %1 is the name of the variable and %2 the value of the variable.")
            .arg(name, picture));
}

// Looks at two depths only. For x = 3 the first child is the literal x and the name is "x"; where
// the first child is a compound node, its own first child is tried. A side that starts with a
// number, such as 2*x, gives an empty name.
QString ExplanationCheckSolution::SolutionVariableName(Node_Object *line)
{
    Node_Object *first = line ? line->firstChild : nullptr;
    // The cast is valid only after IsLiteral has confirmed the node's type, so the test and the
    // cast must stay together.
    if (IsLiteral(first))
        return static_cast<Literal_Object *>(first)->Text();
    if (first && IsLiteral(first->firstChild))
        return static_cast<Literal_Object *>(first->firstChild)->Text();
    return QString();
}

// Names each variable with SolutionVariableName and shows its value with ValueOf, so for the lines
// x = 1 and y = 2 the text says that x becomes 1 and y becomes 2. The sentence is appended in
// pieces, which is why the centre tags are written by hand here instead of by Framed.
void ExplanationCheckSolution::SubstituteIntoSystem(Explanation &step, Node_Object *solution)
{
    // Each pointer is taken only if the one before it exists, so a null or empty solution leads to
    // null lines and not to a read through null.
    Node_Object *first = solution ? solution->firstChild : nullptr;
    Node_Object *second = first ? first->next : nullptr;
    Node_Object *last = solution ? solution->lastChild : nullptr;
    step.html +=
        kCenter + tr("<p>In order to <a href = \"#CHECK\">check</a> the solution,</p><p>we first "
                     "need to substitute it into the original system.</p>");
    // Both texts below need these two pictures, so they are made before the branch. The third is
    // made only where a third variable is named.
    const QString firstValue = step.AddNodeImage(ValueOf(first));
    const QString secondValue = step.AddNodeImage(ValueOf(second));
    // Two lines take the text with four places. Every other count takes the text with six, filled
    // from the first, second and last line; with three lines the last one is the third.
    if (solution && solution->childCount == 2) {
        step.html += tr("<p>In our example, <a href = \"#VARIABLE\">variable</a> %1 will be "
                        "replace by %2</p><p>and variable %3 will be replace by %4.</p>",
                        "NOTE: %1 and %3 are the name of variables and %2 and %4 the value of "
                        "those variables.")
                         .arg(SolutionVariableName(first), firstValue, SolutionVariableName(second),
                              secondValue);
    } else {
        const QString lastValue = step.AddNodeImage(ValueOf(last));
        step.html += tr("<p>In our example, <a href = \"#VARIABLE\">variable</a> %1 will be "
                        "replace by %2,</p><p>variable %3 will be replaced by %4 "
                        "and</p><p>variable %5 will be replaced by %6.</p>",
                        "NOTE: %1, %3 and %5 are the name of variables and %2, %4 and %6 the value "
                        "of those variables.")
                         .arg(SolutionVariableName(first), firstValue, SolutionVariableName(second),
                              secondValue, SolutionVariableName(last), lastValue);
    }
    // Closes the centre tag opened at the start of the text, for both branches. A return added
    // between the two would leave the tag open.
    step.html += kCenterEnd;
}

// Like SubstituteValue, but for one of several solutions: index 1 asks ExplanationGeneral for the
// phrase that stands for the first solution. That phrase is translated in another context, so its
// wording is not changed here.
void ExplanationCheckSolution::SubstituteNthSolution(Explanation &step, int index,
                                                     Node_Object *value, const QString &name)
{
    const QString picture = step.AddNodeImage(value);
    step.html =
        Framed(tr("<p>Multiple solutions need to be <a href = \"#CHECK\">checked</a>.</p><p>In "
                  "order to check %1,</p><p>we first need to substitute it into the original <a "
                  "href = \"#EQUATION\">equation</a>.</p><p>In our example, <a href = "
                  "\"#VARIABLE\">variable</a> %2 will be replaced by %3.</p>",
                  "NOTE: %1 is a phrase like 'the first solution', translated in context "
                  "'ExplanationGeneral'. %2 is the name of the variable and %3 is the value of the "
                  "variable.")
                   .arg(ExplanationGeneral::OrdinalSolution(index), name, picture));
}

// The text states that the value comes from the leftmost interval. Nothing here tests this, so the
// caller has to pass such a value: for intervals split at -2 and 2 it would be one below -2, such
// as -3.
void ExplanationCheckSolution::TestIntervalValue(Explanation &step, Node_Object *value,
                                                 const QString &name)
{
    const QString picture = step.AddNodeImage(value);
    step.html = Framed(
        tr("<p>In order to <a href = \"#CHECK\">check</a> which solution intervals are "
           "valid,</p><p>we first need to choose a value from the leftmost interval</p><p>and "
           "substitute it in the original <a href = \"#INEQUALITY\">inequality</a>.</p><p>In our "
           "example, <a href = \"#VARIABLE\">variable</a> %1 will be replaced by %2.</p>",
           "NOTE: %1 is the name of the variable and %2 is the value of the variable.")
            .arg(name, picture));
}

// Returns the opening instead of writing it, so that the caller can put it and its reason into one
// centred block. It still acts on the step, because the value's picture is added to it here.
QString ExplanationCheckSolution::Rejected(Explanation &step, Node_Object *value)
{
    // Without a value there is nothing to picture, and a separate sentence with no place marker is
    // used.
    if (!value)
        return tr("<p>The value is rejected:</p><p>it is not a solution of the original <a href = "
                  "\"#EQUATION\">equation</a>.</p>");
    return tr("<p>The value %1 is rejected:</p><p>it is not a solution of the original <a href = "
              "\"#EQUATION\">equation</a>.</p>",
              "NOTE: %1 is the value that was substituted for the variable.")
        .arg(step.AddNodeImage(value));
}

// The flag selects the reason. In 1/(x - 2) the value 2 makes the denominator zero; in the
// logarithm of x - 5 the value 5 makes the argument zero. The text is appended, so a second
// rejected value on the same step gets a block of its own below the first.
void ExplanationCheckSolution::OutsideDomain(Explanation &step, Node_Object *value, bool logarithm)
{
    const QString rejected = Rejected(step, value);
    step.html +=
        Framed(rejected +
               (logarithm ? tr("<p>After the substitution a logarithm has an argument</p><p>that "
                               "is zero or negative:</p><p>the logarithm has no value there.</p>")
                          : tr("<p>After the substitution a <a href = \"#DENOMINATOR\">"
                               "denominator</a> is zero,</p><p>and we can not divide by "
                               "zero.</p>")));
}

// Serves a case like the square root of x at x = -4, where the radicand is -4 and the index 2 is
// even. An odd root does not belong here, since the cube root of -8 is the real number -2.
void ExplanationCheckSolution::EvenRootOfNegative(Explanation &step, Node_Object *value)
{
    const QString rejected = Rejected(step, value);
    step.html += Framed(rejected + tr("<p>After the substitution an even root has a negative "
                                      "radicand:</p><p>it has no real value.</p>"));
}

// Used where both sides do have values, but different ones: putting 1 into sqrt(x) = -1 gives 1 =
// -1.
void ExplanationCheckSolution::SidesNotEqual(Explanation &step, Node_Object *value,
                                             Node_Object *relation)
{
    // The two pictures are made in separate statements, so the value is always pictured before the
    // relation. Inside one expression C++ would not fix that order for every form of call.
    const QString rejected = Rejected(step, value);
    const QString picture = step.AddNodeImage(relation);
    // The picture is put into the reason before the two texts are joined, so arg searches only the
    // reason for its marker and never the opening, which already holds a picture.
    step.html +=
        Framed(rejected + tr("<p>After the substitution the two sides have different values:</p><p>"
                             "%1.</p>",
                             "NOTE: %1 is the relation of the two values, such as 1 = -1.")
                              .arg(picture));
}

// No value was substituted in this case, so the opening from Rejected is left out and the equation
// itself is shown. For x^2 = -4 no real x exists, because a real square is at least 0.
void ExplanationCheckSolution::EvenPowerOfNegative(Explanation &step, Node_Object *relation)
{
    const QString picture = step.AddNodeImage(relation);
    step.html += Framed(tr("<p>The <a href = \"#EQUATION\">equation</a> %1</p><p>has no real "
                           "solution:</p><p>an even power of a real number is never "
                           "negative.</p>",
                           "NOTE: %1 is the equation, such as x^2 = -4.")
                            .arg(picture));
}

// The two cases of an absolute value are |x| = x for x of 0 or more and |x| = -x below 0. They
// need an ordering of the numbers, so a value that is not real fits neither.
void ExplanationCheckSolution::NotRealForAbsoluteValue(Explanation &step, Node_Object *value)
{
    const QString rejected = Rejected(step, value);
    step.html += Framed(rejected + tr("<p>The value is not a real number:</p><p>the two cases of "
                                      "an <a href = \"#ABSOLUTE\">absolute</a> value</p><p>hold "
                                      "for real numbers only.</p>"));
}
