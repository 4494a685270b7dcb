// Step texts of reordering a system of linear equations before elimination.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationSystemEquations.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"

#include <QStringList>

#include <vector>

namespace {

// Builds the HTML shown for the steps of solving a system of linear equations: reordering,
// substitution, elimination, Cramer's rule and the final verdicts. Translated sentences go into
// step.html, and formulas are embedded through the tags returned by the step's AddNodeImage and
// AddFormulaImage. A method that assigns step.html starts the text afresh and drops what was
// there, while one that uses += extends it, so the order of calls matters. Several methods read
// step.target, which must already hold the system: a Forest node whose children are the equations,
// each with its left side as first child and its right side as last. Nodes cloned, parsed or
// created here are deleted here; nodes passed in are left to the caller.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Accepts null, so callers can test step.target or an argument directly before walking its
// children.
bool IsSystem(const Node_Object *node)
{
    return node && node->type == NodeType::Forest;
}

} // namespace

// Finds the moved equations by comparing the two systems position by position, then adds a line
// for those with few variables. The general sentence is written even when no equation differs;
// only the lines naming equations depend on the comparison.
void ExplanationSystemEquations::FewestVariablesFirst(Explanation &step, Node_Object *reordered,
                                                      Node_Object *before)
{
    // Both arguments must be systems of equal length, because the pairwise walk below has no
    // meaning otherwise. The step is left untouched in that case.
    if (!IsSystem(reordered) || !IsSystem(before) || reordered->childCount != before->childCount)
        return;

    // Only the equations that changed place are named, in their new order.
    std::vector<Node_Object *> moved;
    // Both lists advance together, so an equation counts as moved when the one formerly at the
    // same position is a different tree. For the order P, Q, R changed to Q, P, R, the clones of Q
    // and P are collected and R is not.
    for (Node_Object *now = reordered->firstChild, *was = before->firstChild; now && was;
         now = now->next, was = was->next)
        if (!EqualTrees(now, was))
            moved.push_back(now->CloneSubtree());

    step.html = kCenter +
                tr("<p>Since some of the equations in the given system</p><p>do not contain all "
                   "three variables,</p><p>it is helpful to reorder the equations</p><p>in such "
                   "a way that the initial equations</p><p>contain the least number of "
                   "variables.</p>") +
                kCenterEnd;
    // Has to follow the assignment above, which would otherwise wipe out whatever this call puts
    // into the text.
    ExplanationGeneral::InOurExample(&step);

    // The number of moved equations, not of variables; it is the limit that the number of names is
    // compared with below.
    const int count = static_cast<int>(moved.size());
    for (Node_Object *equation : moved) {
        QStringList names;
        Node_Object::CollectLiteralNames(equation, names);
        const int k = names.size();
        // With three moved equations, one in x alone gets the singular sentence, one in x and y
        // gets the list, and one in x, y and z gets no line. With only two moved equations, the
        // limit is 2 and just the single-variable sentence can appear.
        if (k == 1) {
            const QString picture = step.AddNodeImage(equation);
            // A temporary node made only to get a picture of the variable name; it is deleted as
            // soon as the tag has been returned.
            auto *variable = new Literal_Object(names.first(), before->owner, false);
            const QString name = step.AddNodeImage(variable);
            Node_Object::DeleteSubtree(variable);
            step.html += tr("<p>%1 contains only variable %2.</p>").arg(kIndent + picture, name);
        } else if (k < count) {
            // The translated text deliberately stays open: the names are appended after it and the
            // paragraph is closed by hand, so a translation must not bring its own closing tag.
            step.html += tr("<p>%1 contains only variables",
                            "NOTE: this string will be completed with the list of variables. "
                            "That's why there's no end-point or </p> symbol.")
                             .arg(kIndent + step.AddNodeImage(equation));
            step.html += QLatin1Char(' ');
            for (const QString &name : names)
                step.html += QStringLiteral(" %1,").arg(step.AddFormulaImage(name));
            // Each name is written with a comma after it, so x and y give " x, y," and this
            // removes the last comma before the paragraph is closed.
            step.html.chop(1);
            step.html += QStringLiteral("</p>");
        }
    }
    // The clones must live until the loop above has taken their pictures and names; no one else
    // owns them.
    for (Node_Object *equation : moved)
        Node_Object::DeleteSubtree(equation);
}

// The equation is only pictured and stays with the caller. A null equation puts an empty string in
// place of the picture.
void ExplanationSystemEquations::SolvedFirst(Explanation &step, Node_Object *equation)
{
    step.html = kCenter +
                tr("<p>We reorder the equations, placing the solved equations first.</p><p>In our "
                   "example, the equation %1 is already solved.</p>",
                   "NOTE: %1 is an expression.")
                    .arg(equation ? step.AddNodeImage(equation) : QString()) +
                kCenterEnd;
}

void ExplanationSystemEquations::AlphabeticalVariables(Explanation &step)
{
    step.html = kCenter +
                tr("<p>We reorder variables in alphabetical order</p><p>in order to make it "
                   "easier to decide</p><p>which variable we are going to eliminate first.</p>") +
                kCenterEnd;
}

// Besides the text, this sets highlightMinus on the step, which no other method here does.
void ExplanationSystemEquations::AlphabeticalSolutions(Explanation &step)
{
    step.highlightMinus = true;
    step.html = kCenter +
                tr("<p>Finally, we reorder the solutions so that they show in alphabetical "
                   "order.</p>") +
                kCenterEnd;
}

// Appends its sentence, as Inconsistent and Dependent do, so the verdict can follow a text already
// in the step. Calling it before a method that assigns step.html would lose it.
void ExplanationSystemEquations::Consistent(Explanation &step)
{
    step.html += kCenter + tr("<p>The given system of equations is consistent.</p>") + kCenterEnd;
}

void ExplanationSystemEquations::ExplicitFirst(Explanation &step)
{
    step.html = kCenter +
                tr("<p>Equations that have an <a href = \"#EXPLICIT_VARIABLE\">explicitly</a> "
                   "expressed</p><p>variable are commonly written first.</p>") +
                kCenterEnd;
}

// Describes the two-equation case, where the directions are fixed: the right side of the second
// equation replaces the variable in the first. SubstituteEquation does the same for freely chosen
// equations.
void ExplanationSystemEquations::SubstituteSecondIntoFirst(Explanation &step, const QString &name)
{
    // These phrases are filed under another translation context, so this class's own tr would not
    // find them. The text must match the source string there exactly, link markup included;
    // without a match, Qt returns the English text unchanged.
    const auto phrase = [](const char *text) {
        return QCoreApplication::translate("ExplanationGeneral", text);
    };
    // All five values go into one arg call, which fills the markers in a single pass, so a percent
    // sign inside a value is not taken for a marker. The name is passed twice because it serves
    // both %1 and %4.
    step.html = kCenter +
                tr("<p>In order to eliminate %1 in %2,</p><p>we need to substitute the right side "
                   "of %3</p><p>for %4 in %5.</p>",
                   "NOTE: %1 is a variable (x, y, a, b, etc.). %2 is a phrase like 'the first "
                   "equation', that is translated in context 'ExplanationGeneral'. %3 is a phrase "
                   "like 'the second equation', that is translated in context "
                   "'ExplanationGeneral'. %4 is a variable (x, y, a, b, etc.). %5 is a phrase like "
                   "'the first equation', that is translated in context 'ExplanationGeneral'. ")
                    .arg(name, phrase("the first <a href = \"#EQUATION\">equation</a>"),
                         phrase("the second equation"), name, phrase("the first equation"));
    // The replacement value is read from the target, so the target must be the system as it stands
    // before the substitution, with the solved equation second. For x + y = 5 and y = 2*x, the
    // picture shows 2*x. If there is no second equation, null is passed on.
    Node_Object *system = step.target;
    Node_Object *second = system && system->firstChild ? system->firstChild->next : nullptr;
    const QString value = step.AddNodeImage(second ? second->lastChild : nullptr);
    step.html +=
        tr("<p>In our example, all instances of %1 in %2</p><p>will be replaced by:</p><p>%3.</p>",
           "NOTE: %1 is the name of a variable (like 'x', or 'y', etc.). %2 is a string like 'the "
           "second equation', translated in context 'ExplanationGeneral'. %3 is an expression that "
           "will substitute the variable.")
            .arg(name, phrase("the first equation"), value);
    // Closes the center element opened by the first assignment; both paragraphs above lie inside
    // it, so text inserted between them needs no wrapper of its own.
    step.html += kCenterEnd;
}

void ExplanationSystemEquations::MatchTermOrder(Explanation &step)
{
    step.html =
        kCenter +
        tr("<p>Notice that the <a href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> "
           "in the first <a href = \"#EQUATION\">equation</a></p><p>have been exchanged</p><p>in "
           "order to match the order of the variable terms</p><p>in the second equation.</p>") +
        kCenterEnd;
}

// Also serves as the opening of both EliminationMultipliers methods. It assigns step.html, so they
// call it before adding their own lines.
void ExplanationSystemEquations::EliminateVariable(Explanation &step, const QString &name)
{
    const QString picture = step.AddFormulaImage(name);
    step.html =
        kCenter +
        tr("<p>In order to eliminate <a href = \"#VARIABLE\">variable</a> %1 from this "
           "system,</p><p>we first need to rewrite it so that</p><p>the sum of the variable's <a "
           "href = \"#COEFFICIENT\">coefficients</a></p><p>becomes equal to zero.</p>",
           "NOTE: %1 is the name of the variable.")
            .arg(picture) +
        kCenterEnd;
}

// The form for two equations: the first is kept and the sum replaces the second.
// AddEquationsOfThree covers systems of three, where either the changed or the added equation can
// be at any place.
void ExplanationSystemEquations::AddEquations(Explanation &step)
{
    step.html +=
        kCenter +
        tr("<p>We can <a href = \"#SOLVE\">solve</a> this system</p><p>by adding both <a href = "
           "\"#EQUATION\">equations</a>.</p><p>In other words, a system of the form:</p><p> LS1 = "
           "RS1 </p><p> LS2 = RS2 </p><p>will be rewritten as:</p><p> LS1 = RS1 </p><p> LS1 + LS2 "
           "= RS1 + RS2 </p><p>where LS and RS are respective left and right sides</p><p>of the "
           "original equations.</p><p>This procedure enables us to eliminate</p><p>one of the <a "
           "href = \"#VARIABLE\">variables</a> in the second equation.</p>",
           "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) respectively. "
           "Please translate L, S and R to the corresponding initial letter in your language.") +
        kCenterEnd;
}

// Returns a fragment and touches no step. AddEquationsOfThree inserts it as the "before" form, so
// its line order and lettering have to agree with the "after" forms there.
QString ExplanationSystemEquations::ThreeEquationForm()
{
    return tr(
        "<p>LS1 = RS1</p><p>LS2 = RS2</p><p>LS3 = RS3</p>",
        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) respectively. "
        "Please translate L, S and R to the corresponding initial letter in your language.");
}

void ExplanationSystemEquations::Inconsistent(Explanation &step)
{
    step.html += kCenter + tr("<p>The given system of equations is inconsistent.</p>") + kCenterEnd;
}

void ExplanationSystemEquations::Dependent(Explanation &step)
{
    step.html +=
        kCenter +
        tr("<p>Since there are more variables than equations, the system is dependent.</p>") +
        kCenterEnd;
}

namespace {

// The phrase "the n-th equation" without its glossary link.
QString EquationPhrase(int n)
{
    return ExplanationGeneral::OrdinalEquation(n, false);
}

// The system line that equation index n (1, 2, 3) stands for: 3 is the last line.
Node_Object *SystemLine(Node_Object *system, int n)
{
    // An index other than 1 or 2 falls through to the last line, so in a system of two equations
    // both 2 and 3 give the second. The result is null for a node that is not a system, for an
    // empty system, and for index 2 when there is only one line.
    if (!IsSystem(system) || !system->firstChild)
        return nullptr;
    if (n == 1)
        return system->firstChild;
    if (n == 2)
        return system->firstChild->next;
    return system->lastChild;
}

// Keeps six significant digits and drops trailing zeros: 2.0 becomes "2" and one third becomes
// "0.333333". The result is for display and for parsing into a picture, not for further
// calculation.
QString Coefficient(double value)
{
    return QString::number(value, 'g', 6);
}

// " - the first equation is multiplied by %1" by the line's place in the system.
QString MultipliedLine(Node_Object *system, Node_Object *equation, const QString &picture)
{
    // The place is found by comparing node pointers, not contents, so the equation must be the
    // very node in the system; a copy would be reported as the third equation. So would null or
    // any other node that is neither first nor second.
    if (system && equation == system->firstChild)
        return ExplanationSystemEquations::tr("<p> - the first equation is multiplied by %1</p>",
                                              "NOTE: %1 is an expression.")
            .arg(picture);
    if (system && system->firstChild && equation == system->firstChild->next)
        return ExplanationSystemEquations::tr("<p> - the second equation is multiplied by %1</p>",
                                              "NOTE: %1 is an expression.")
            .arg(picture);
    return ExplanationSystemEquations::tr("<p> - the third equation is multiplied by %1.</p>",
                                          "NOTE: %1 is an expression.")
        .arg(picture);
}

// "name is equal to value" lines with the numbers written as pictures.
void CoefficientRow(Explanation &step, const QString (&names)[3], double a, double b,
                    Node_Object *third, bool thirdIsNumber, double c)
{
    // When thirdIsNumber is set, c is parsed and third is ignored; otherwise third is shown and c
    // is ignored. This lets one helper serve both rules: two equations pass the constant as a
    // node, three pass their third coefficient as a number.
    Node_Object *first = step.ParseFormula(Coefficient(a));
    Node_Object *second = step.ParseFormula(Coefficient(b));
    Node_Object *last = thirdIsNumber ? step.ParseFormula(Coefficient(c)) : third;
    ExplanationGeneral::IsEqualTo3(&step, names[0], first, names[1], second, names[2], last);
    // Only the nodes parsed above are deleted, and only after they have been shown. A third node
    // supplied by the caller is not freed, which is why the last one is deleted under its own
    // condition below.
    for (Node_Object *parsed : {first, second})
        if (parsed)
            Node_Object::DeleteSubtree(parsed);
    if (thirdIsNumber && last)
        Node_Object::DeleteSubtree(last);
}

// A determinant of three rows written as the rule's formula; column
// (0 A, 1 B, 2 C, -1 none) is replaced by the D column.
QString SarrusFormula(int column)
{
    // Each factor is a pair of column (0 A, 1 B, 2 C) and row number. The first three products are
    // the falling diagonals, starting with A_1*B_2*C_3, and the last three the rising ones,
    // starting with C_1*B_2*A_3. The order matters, because the sign is chosen by position alone.
    static const int kProducts[6][3][2] = {{{0, 1}, {1, 2}, {2, 3}}, {{1, 1}, {2, 2}, {0, 3}},
                                           {{2, 1}, {0, 2}, {1, 3}}, {{2, 1}, {1, 2}, {0, 3}},
                                           {{1, 1}, {0, 2}, {2, 3}}, {{0, 1}, {2, 2}, {1, 3}}};
    QStringList products;
    for (int p = 0; p < 6; ++p) {
        QStringList factors;
        for (const auto &factor : kProducts[p]) {
            // The replaced column takes the letter D but keeps its row, as Cramer's rule requires:
            // with column 0 the first product is D_1*B_2*C_3. With -1 no column matches and the
            // plain determinant of the coefficients results.
            const QChar letter = factor[0] == column
                                     ? QLatin1Char('D')
                                     : QChar(QLatin1Char('A').unicode() + factor[0]);
            factors << QStringLiteral("%1_%2").arg(letter).arg(factor[1]);
        }
        // A subtracted product gets its own minus and is still joined with a plus, giving "... +
        // -C_1*B_2*A_3 + ...". The formulas in CramersRuleTwo are written in the same form.
        products << (p < 3 ? QString() : QStringLiteral("-")) + factors.join(QLatin1Char('*'));
    }
    return products.join(QStringLiteral(" + "));
}

// Explains coefficients that are not visible in the equations. When both is false, the note about
// 1 gives way to the note about 0: coefficients 1, 0, 2, 3 yield two notes with both set and only
// the zero note without it.
void CoefficientNotes(Explanation &step, bool hasZero, bool hasOne, bool both)
{
    if (!hasZero && !hasOne)
        return;
    step.html += ExplanationSystemEquations::tr("<p>Notice that:</p>");
    if (hasZero)
        step.html += ExplanationSystemEquations::tr(
                         "<p>%1 - no variable term, implies the coefficient of the term is %2.</p>")
                         .arg(kIndent, QStringLiteral("0"));
    if (hasOne && (both || !hasZero))
        step.html += ExplanationSystemEquations::tr(
                         "<p>%1 - no numerical coefficient of a variable term implies the "
                         "coefficient is %2.</p>")
                         .arg(kIndent, QStringLiteral("1"));
}

} // namespace

// Recovers the multipliers from the target instead of taking them as arguments, so the target must
// be the system with the multiplications already written but not yet worked out. If it is not a
// system, only the general text remains.
void ExplanationSystemEquations::EliminationMultipliers(Explanation &step, const QString &name)
{
    EliminateVariable(step, name);
    ExplanationGeneral::InOurExample(&step);
    Node_Object *system = step.target;
    if (!IsSystem(system))
        return;
    // Looks at the first and last equations, which are the whole of a two-equation system. A
    // middle equation would be passed over; for three equations there is EliminationMultipliers3.
    for (Node_Object *equation : {system->firstChild, system->lastChild}) {
        Node_Object *left = equation ? equation->firstChild : nullptr;
        // A left side that is not a product has no multiplier to show, so that equation gets no
        // line.
        if (!left || left->type != NodeType::Multiply || !left->lastChild)
            continue;
        // The multiplier is expected as the last factor, and its parentheses are stripped for the
        // picture: for (x + y)*(-2) the line says that the equation is multiplied by -2.
        Node_Object *factor = left->lastChild;
        if (factor->type == NodeType::Parenthesis && factor->firstChild)
            factor = factor->firstChild;
        step.html += MultipliedLine(system, equation, step.AddNodeImage(factor));
    }
}

// The factors come as numbers here, so the target needs no products in it. It is used only to find
// the places of equationA and equationB, which therefore have to be nodes of that system and not
// copies.
void ExplanationSystemEquations::EliminationMultipliers3(Explanation &step, const QString &name,
                                                         Node_Object *equationA, double factorA,
                                                         Node_Object *equationB, double factorB)
{
    EliminateVariable(step, name);
    ExplanationGeneral::InOurExample(&step);
    Node_Object *system = step.target;
    step.html += MultipliedLine(system, equationA, step.AddFormulaImage(Coefficient(factorA)));
    step.html += MultipliedLine(system, equationB, step.AddFormulaImage(Coefficient(factorB)));
}

// Shows the system before and after one equation is added to another. The place of the changed
// equation decides which line becomes a sum, and the place of the added one decides what is
// summed; both are found from the target.
void ExplanationSystemEquations::AddEquationsOfThree(Explanation &step,
                                                     Node_Object *changedEquation,
                                                     Node_Object *addedEquation)
{
    Node_Object *system = step.target;
    // Compares pointers, so both equations must belong to the target. Without a system the answer
    // is 1, and a node that is neither first nor second counts as 3.
    const auto place = [system](Node_Object *equation) {
        if (!IsSystem(system) || equation == system->firstChild)
            return 1;
        return equation == system->firstChild->next ? 2 : 3;
    };
    const int changed = place(changedEquation);
    const int added = place(addedEquation);
    // The translators' note stands as a literal in each call: lupdate reads
    // only literals, and a text whose note it could not read was filed
    // without it, under a key no lookup asks for.
    QString form;
    // The changed equation comes first in the sum and keeps its line; the other two lines stay as
    // they were. With changed 3 and added 1, the third line reads LS3 + LS1 = RS3 + RS1.
    if (changed == 1)
        form = added == 2
                   ? tr("<p>LS1 + LS2 = RS1 + RS2</p><p>LS2 = RS2</p><p>LS3 = RS3</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.")
                   : tr("<p>LS1 + LS3 = RS1 + RS3</p><p>LS2 = RS2</p><p>LS3 = RS3</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.");
    else if (changed == 2)
        form = added == 1
                   ? tr("<p>LS1 = RS1</p><p>LS2 + LS1 = RS2 + RS1</p><p>LS3 = RS3</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.")
                   : tr("<p>LS1 = RS1</p><p>LS2 + LS3 = RS2 + RS3</p><p>LS3 = RS3</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.");
    else
        form = added == 1
                   ? tr("<p>LS1 = RS1</p><p>LS2 = RS2</p><p>LS3 + LS1 = RS3 + RS1</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.")
                   : tr("<p>LS1 = RS1</p><p>LS2 = RS2</p><p>LS3 + LS2 = RS3 + RS2</p>",
                        "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) "
                        "respectively. Please translate L, S and R to the corresponding initial "
                        "letter in your language.");
    // Opens the center element that is closed only after the closing text has been added at the
    // end of the method.
    step.html = kCenter + tr("<p>We can <a href = \"#SOLVE\">solve</a> this system</p><p>by adding "
                             "both <a href = \"#EQUATION\">equations</a>.</p>");
    QString closing;
    if (changed == 1)
        closing = tr("<p>In other words, a system of the form:</p>%1<p>will be rewritten "
                     "as:</p>%2<p>where LS and RS are the respective left and right sides</p><p>of "
                     "the original equations.</p><p>The procedure enables us to "
                     "eliminate</p><p>one of the variables in the first equation.</p>");
    else if (changed == 2)
        closing = tr("<p>In other words, a system of the form:</p>%1<p>will be rewritten "
                     "as:</p>%2<p>where LS and RS are the respective left and right sides</p><p>of "
                     "the original equations.</p><p>The procedure enables us to "
                     "eliminate</p><p>one of the variables in the second equation.</p>");
    else
        closing = tr("<p>In other words, a system of the form:</p>%1<p>will be rewritten "
                     "as:</p>%2<p>where LS and RS are the respective left and right sides</p><p>of "
                     "the original equations.</p><p>The procedure enables us to "
                     "eliminate</p><p>one of the variables in the third equation.</p>");
    // Both forms are filled in by one call: %1 is the system before the addition and %2 the system
    // after it.
    step.html += closing.arg(ThreeEquationForm(), form) + kCenterEnd;
}

// Here target is the number of the equation being rewritten, not step.target, which holds the
// system itself. Only the first mention of an equation is requested with its glossary link; later
// mentions go through EquationPhrase without one.
void ExplanationSystemEquations::SubstituteEquation(Explanation &step, const QString &name,
                                                    int target, int source)
{
    // Rejects a bad source before anything is written, so the step keeps its earlier text.
    // SystemLine would not catch it, since it answers other numbers with the last line.
    if (source < 1 || source > 3)
        return;
    step.html = kCenter +
                tr("<p>In order to eliminate %1 in %2,</p><p>we need to substitute the right side "
                   "of %3</p><p>for %4 in %5.</p>",
                   "NOTE: %1 is a variable (x, y, a, b, etc.). %2 is a phrase like 'the first "
                   "equation', that is translated in context 'ExplanationGeneral'. %3 is a phrase "
                   "like 'the second equation', that is translated in context "
                   "'ExplanationGeneral'. %4 is a variable (x, y, a, b, etc.). %5 is a phrase like "
                   "'the first equation', that is translated in context 'ExplanationGeneral'. ")
                    .arg(name, ExplanationGeneral::OrdinalEquation(target, true),
                         EquationPhrase(source), name, EquationPhrase(target));
    // The line is taken from the system in step.target, and its right side is the expression
    // substituted. With source 3 and a last line z = x + 1, the picture shows x + 1.
    Node_Object *from = SystemLine(step.target, source);
    step.html +=
        tr("<p>In our example, all instances of %1 in %2</p><p>will be replaced by:</p><p>%3.</p>",
           "NOTE: %1 is the name of a variable (like 'x', or 'y', etc.). %2 is a string like 'the "
           "second equation', translated in context 'ExplanationGeneral'. %3 is an expression that "
           "will substitute the variable.")
            .arg(name, EquationPhrase(target), step.AddNodeImage(from ? from->lastChild : nullptr));
    step.html += kCenterEnd;
}

// Unlike SubstituteEquation, this appends to the text and states the aim as an equation in count
// variables, so it can continue an explanation already begun.
void ExplanationSystemEquations::SubstituteToReduce(Explanation &step, int count,
                                                    const QString &name, int target, int source)
{
    // The count is passed to tr itself, which fills %n and selects the plural form for the
    // language. The arg call then starts at %2, because its values go to the remaining markers in
    // ascending order; adding a %1 to the text would shift them all.
    step.html +=
        kCenter +
        tr("<p>In order to create an <a href = \"#EQUATION\">equation</a></p><p>containing only %n "
           "<a href = \"#VARIABLE\">variables</a>,</p><p>we need to substitute the right side of "
           "%2</p><p>for %3 in %4.</p>",
           "NOTE: %n is the number of variables. %2 is a phrase like 'the first equation', that is "
           "translated in context 'ExplanationGeneral'. %3 is a variable.%4 is a phrase like 'the "
           "second equation', that is translated in context 'ExplanationGeneral'. ",
           count)
            .arg(EquationPhrase(source), name, EquationPhrase(target));
    Node_Object *from = SystemLine(step.target, source);
    step.html +=
        tr("<p>In our example, all instances of %1 in %2</p><p>will be replaced by:</p><p>%3.</p>",
           "NOTE: %1 is the name of a variable (like 'x', or 'y', etc.). %2 is a string like 'the "
           "second equation', translated in context 'ExplanationGeneral'. %3 is an expression that "
           "will substitute the variable.")
            .arg(name, EquationPhrase(target), step.AddNodeImage(from ? from->lastChild : nullptr));
    step.html += kCenterEnd;
}

// The names arrive as one finished list and are put between parentheses unchanged. The equation is
// only pictured and stays with the caller.
void ExplanationSystemEquations::InvalidEquation(Explanation &step, const QString &names,
                                                 Node_Object *equation)
{
    step.html = kCenter + tr("<p>Since we reached an invalid equation,</p><p>there are no values "
                             "of (%1) that satisfy the equations.</p>",
                             "NOTE: %1 is the list of variables in the system of equations.")
                              .arg(names);
    // The picture is referenced by the tag that adding it returns, so that
    // the text always shows the equation it names.
    step.html +=
        tr("In our example, the invalid equation is %1.</p>").arg(step.AddNodeImage(equation));
    step.html += kCenterEnd;
}

// Gives the rule in letters, then ties the letters to the actual system: x and y to the two names,
// then A, B and C for each row. For x + y = 3 and x - y = 1 the formulas give x = (-3 - 1)/(-1 -
// 1) = 2 and y = (1 - 3)/(-2) = 1.
void ExplanationSystemEquations::CramersRuleTwo(Explanation &step, const QString &name0,
                                                const QString &name1, Node_Object *c1,
                                                Node_Object *c2, double a1, double b1, double a2,
                                                double b2)
{
    step.html = kCenter +
                tr("<p>In order to <a href = \"#SOLVE\">solve</a> a system of two <a href = "
                   "\"#LINEAR\">linear equations</a></p><p>%1,</p><p>%2,</p><p>we need to apply "
                   "the following Cramer's rule:</p><p>%3,</p><p>%4.</p>")
                    .arg(step.AddFormulaImage(QStringLiteral("A_1*x + B_1*y = C_1")),
                         step.AddFormulaImage(QStringLiteral("A_2*x + B_2*y = C_2")),
                         step.AddFormulaImage(
                             QStringLiteral("x = (C_1 * B_2 + -B_1*C_2)/(A_1 * B_2 + -B_1*A_2)")),
                         step.AddFormulaImage(
                             QStringLiteral("y = (A_1 * C_2 + -C_1*A_2)/(A_1 * B_2 + -B_1*A_2)"))) +
                kCenterEnd;
    bool hasZero = false;
    bool hasOne = false;
    // Only the coefficients of variables are examined, since the notes speak of variable terms;
    // the constants c1 and c2 play no part. The test is exact, so -1 does not count as a hidden 1.
    for (double value : {a1, b1, a2, b2}) {
        hasZero = hasZero || value == 0.0;
        hasOne = hasOne || value == 1.0;
    }
    CoefficientNotes(step, hasZero, hasOne, true);
    ExplanationGeneral::InOurExample(&step);
    // Pairs the rule's x with the system's first variable, which may have another name. The parsed
    // node is needed only for this line and is freed right after it.
    Node_Object *first = step.ParseFormula(name0);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("x"), first);
    if (first)
        Node_Object::DeleteSubtree(first);
    // The constant is passed as a node with thirdIsNumber false, so CoefficientRow shows c1
    // without deleting it; the final 0.0 is unused.
    CoefficientRow(step,
                   {QStringLiteral("A<sub>1</sub>"), QStringLiteral("B<sub>1</sub>"),
                    QStringLiteral("C<sub>1</sub>")},
                   a1, b1, c1, false, 0.0);
    Node_Object *second = step.ParseFormula(name1);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("y"), second);
    if (second)
        Node_Object::DeleteSubtree(second);
    CoefficientRow(step,
                   {QStringLiteral("A<sub>2</sub>"), QStringLiteral("B<sub>2</sub>"),
                    QStringLiteral("C<sub>2</sub>")},
                   a2, b2, c2, false, 0.0);
}

// The coefficients are stored row by row as A, B, C, so index 5 is C of the second equation. The
// right sides d1 to d3 come as nodes, are only shown, and stay with the caller.
void ExplanationSystemEquations::CramersRuleThree(Explanation &step, Node_Object *d1,
                                                  Node_Object *d2, Node_Object *d3,
                                                  const double (&coefficients)[9])
{
    // The denominator is the same for all three unknowns, so it is built once; each numerator is
    // the same determinant with the unknown's own column replaced by D.
    const QString delta = SarrusFormula(-1);
    const auto solution = [&delta](const char *name, int column) {
        return QStringLiteral("%1 = (%2)/(%3)")
            .arg(QLatin1String(name), SarrusFormula(column), delta);
    };
    step.html =
        kCenter +
        tr("<p>In order to <a href = \"#SOLVE\">solve</a> a system of three <a href = "
           "\"#LINEAR\">linear</a> <a href = "
           "\"#EQUATION\">equations</a></p><p>%1,</p><p>%2,</p><p>%3,</p><p>we may apply the "
           "following rule, known as Cramer's rule:</p><p>%4,</p><p>%5,</p><p>%6.</p>")
            .arg(step.AddFormulaImage(QStringLiteral("A_1*x + B_1*y + C_1*z = D_1")),
                 step.AddFormulaImage(QStringLiteral("A_2*x + B_2*y + C_2*z = D_2")),
                 step.AddFormulaImage(QStringLiteral("A_3*x + B_3*y + C_3*z = D_3")),
                 step.AddFormulaImage(solution("x", 0)), step.AddFormulaImage(solution("y", 1)),
                 step.AddFormulaImage(solution("z", 2))) +
        kCenterEnd;
    bool hasZero = false;
    bool hasOne = false;
    for (double value : coefficients) {
        hasZero = hasZero || value == 0.0;
        hasOne = hasOne || value == 1.0;
    }
    CoefficientNotes(step, hasZero, hasOne, false);
    ExplanationGeneral::InOurExample(&step);
    Node_Object *system = step.target;
    // The left sides of the target's three lines are shown as the actual names for x, y and z, so
    // those lines must be in the order of the coefficient columns. The count check also guarantees
    // that the second line exists before it is followed.
    if (IsSystem(system) && system->childCount == 3)
        ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("x"), system->firstChild->firstChild,
                                       QStringLiteral("y"), system->firstChild->next->firstChild,
                                       QStringLiteral("z"), system->lastChild->firstChild);
    for (int row = 0; row < 3; ++row) {
        const QString index = QString::number(row + 1);
        // The third value is a coefficient here, so it is passed as a number with no node. Row 1
        // reads indices 3, 4 and 5 and is labelled with subscript 2.
        CoefficientRow(step,
                       {QStringLiteral("A<sub>%1</sub>").arg(index),
                        QStringLiteral("B<sub>%1</sub>").arg(index),
                        QStringLiteral("C<sub>%1</sub>").arg(index)},
                       coefficients[3 * row], coefficients[3 * row + 1], nullptr, true,
                       coefficients[3 * row + 2]);
    }
    // The right sides form a row of their own, because the three places in each row above are
    // already taken by A, B and C.
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("D<sub>1</sub>"), d1,
                                   QStringLiteral("D<sub>2</sub>"), d2,
                                   QStringLiteral("D<sub>3</sub>"), d3);
}

// A general text for a reordering that is not tied to variable counts or solved equations; it
// reads nothing from the target and replaces any earlier text.
void ExplanationSystemEquations::EquationsReordered(Explanation &step)
{
    step.html = kCenter +
                tr("<p>The <a href = \"#EQUATION\">equations</a> of the system have been put in "
                   "another order,</p><p>so that they can be solved one after the other.</p>") +
                kCenterEnd;
}
