// Step texts of the equation solver: moving terms, dividing, switching sides, the non-linear steps.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationEquation.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationFraction.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first node of the subtree at node, in reading order, that is the
// term (its sign included); null for none.
Node_Object *FindTerm(Node_Object *node, Node_Object *term)
{
    // Also ends the search when a line has no root, since Find passes null in that case.
    if (!node)
        return nullptr;
    // The node is compared before its children, so the outermost match wins. In x^2 - 4 = 0 a
    // search for -4 passes the relation, the sum, and x^2 with its parts before it reaches the
    // term.
    if (EqualTrees(node, term))
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *found = FindTerm(child, term))
            return found;
    }
    return nullptr;
}

// Terms moved across a relation. On the line of the step, and on a line
// before it that holds the relation where the step found it, the relation
// is highlighted. A relation made in the same step as the move (a factor's
// equation of the zero product theorem: x^2 - 4 = 0 from 2x(x^2 - 4) = 0)
// stands on no line before it: there the first moved term is highlighted
// where it stands, the -4 of x^2 - 4, not whatever the relation's place
// holds on that line.
class MovedTermsFinder : public StepFinder
{
public:
    // The terms are cloned because the finder is kept in the step and used after MoveTerms has
    // returned. MoveTerms builds it while the signs are turned back, so the clones carry the signs
    // that the terms had before the move, and these are what an earlier line shows.
    explicit MovedTermsFinder(const std::vector<Node_Object *> &moved)
    {
        for (const Node_Object *term : moved)
            terms.push_back(term->CloneSubtree());
    }
    // The clones belong to this finder and to nothing else, so they are deleted here.
    ~MovedTermsFinder() override
    {
        for (Node_Object *term : terms)
            Node_Object::DeleteSubtree(term);
    }
    // A copy would hold the same pointers, and both destructors would delete the same clones.
    MovedTermsFinder(const MovedTermsFinder &) = delete;
    MovedTermsFinder &operator=(const MovedTermsFinder &) = delete;

    // Decides what is highlighted on one line: first whether this line may be highlighted at all,
    // then the node at the step's path, and only if that is no relation on another line, the moved
    // term itself.
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine, PanelPlacement) override
    {
        // Applies when the step names a type that must stand above its path. On the step's own
        // line or a later one, a path that does not lead below such a node finds nothing. Earlier
        // lines are not held to this, so the search for a term further down can still run for
        // them.
        if (step.pathAboveType != 0 && step.IsOwnOrLaterLine(line) &&
            !Explanation::PathLeadsBelow(step.path, line, step.pathAboveType))
            return nullptr;
        Node_Object *target = step.PathTarget(line);
        // The path's node is the answer on the step's own line, and on another line if it is a
        // relation. If the path leads nowhere, the null target is returned as it is and no term is
        // looked for.
        if (ownLine || !target || target->Category() == NodeCategory::Relation)
            return target;
        // The terms are tried in the order in which they were moved, so the first one that stands
        // on the line is chosen, even if a later one stands further to the left.
        for (Node_Object *term : terms) {
            if (Node_Object *found = FindTerm(line ? line->root : nullptr, term))
                return found;
        }
        return nullptr;
    }

private:
    // Clones owned by the finder, in the order of the moved terms.
    std::vector<Node_Object *> terms;
};

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

QString Framed(const QString &text)
{
    return kCenter + text + kCenterEnd;
}

// The step's wording is that of an equation.
bool OnEquation(const Explanation &step)
{
    return IsType(step.target, NodeType::Equal);
}

// " picture," for each term of terms[first, last), the last comma dropped.
QString TermList(Explanation &step, const std::vector<Node_Object *> &terms, size_t first,
                 size_t last)
{
    // For the terms a, b, c and the range 0 to 2 the loop builds " a, b," and the last comma is
    // then cut off. An empty range gives an empty string.
    QString list;
    // The second bound guards against a caller's count that is greater than the number of terms
    // actually present.
    for (size_t i = first; i < last && i < terms.size(); ++i)
        list += QLatin1Char(' ') + step.AddNodeImage(terms[i]) + QLatin1Char(',');
    // The check matters for an empty range, where there is no comma to remove.
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    return list;
}

// The one letter that stands in node, in name; false when there are none or
// several, or a named constant.
bool SingleLetter(const Node_Object *node, QString &name)
{
    // The end of the recursion: with no node left to read, the answer is whether a letter has been
    // found so far.
    if (!node)
        return !name.isEmpty();
    // Walks the node together with the siblings after it, and name carries the letter found so far
    // from one level to the next. It must be empty at the first call. When FactorZeros starts at
    // the left side, the walk also passes over the right side, which is known by then to be a
    // plain value.
    for (const Node_Object *child = node; child; child = child->next) {
        if (child->type == NodeType::Literal) {
            const auto *literal = static_cast<const Literal_Object *>(child);
            // A named constant such as pi is a literal too, but not an unknown, so it makes the
            // whole answer false.
            if (literal->special)
                return false;
            const QString text = literal->Text();
            // A second, different letter ends the walk: x + y is refused, while x^2 + x passes
            // because the letter is the same.
            if (!name.isEmpty() && name != text)
                return false;
            name = text;
        }
        if (child->firstChild && !SingleLetter(child->firstChild, name))
            return false;
    }
    return !name.isEmpty();
}

// The real zeros of the factor of one factor equation, factor = 0, when
// the factor is a polynomial of degree 1 or 2 in one letter (read from its
// values); false when they can not be told so.
bool FactorZeros(Node_Object *equation, std::vector<double> &zeros)
{
    // Works by sampling and not by reading the tree's structure: three values fix a parabola,
    // further values confirm it, and the quadratic formula gives the zeros. Found zeros are added
    // to those already in the vector, so one vector can collect the zeros of several factors.
    Node_Object *factor = equation ? equation->firstChild : nullptr;
    Node_Object *right = factor ? factor->next : nullptr;
    QString name;
    // The right side must be a plain value equal to 0, otherwise the zeros of the left side would
    // not solve the equation. SingleLetter stands last because it fills name, which the sampling
    // below needs.
    if (!right || right->type != NodeType::Value || right->EvaluateSigned(QString(), 0) != 0 ||
        !SingleLetter(factor, name))
        return false;
    // The factor's value with the letter replaced by x, its own sign included.
    const auto at = [factor, &name](double x) { return factor->EvaluateSigned(name, x); };
    // With f(x) = ax^2 + bx + c, f(0) is c, the mean of f(1) and f(-1) is a + c, and half their
    // difference is b. For x^2 - 4 the samples are -4, -3 and -3, which gives c = -4, a = 1 and b
    // = 0.
    const double c = at(0);
    const double a = (at(1) + at(-1)) / 2 - c;
    const double b = (at(1) - at(-1)) / 2;
    // A sample may have no finite value, as 1/x at 0. Then the formula below would work with
    // meaningless numbers.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    // More values must lie on the same parabola: a higher power, a radical
    // or a quotient does not.
    for (const double x : {2.0, -2.0, 3.0, 0.5}) {
        // For x^3 the three samples give a = 0, b = 1 and c = 0, so at 2 the parabola predicts 2
        // while the factor gives 8, and the factor is refused. The tolerance grows with the
        // expected value but never falls below 1e-9, so rounding does not refuse a true
        // polynomial.
        const double value = at(x);
        const double expected = (a * x + b) * x + c;
        if (!std::isfinite(value) ||
            std::fabs(value - expected) > 1e-9 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    // The size of the largest coefficient, at least 1. The tests for zero below are measured
    // against it, so that rounding errors of large coefficients still count as zero.
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), 1.0});
    // Without a square term the factor is linear. For 2x - 6 the samples give a = 0, b = 2 and c =
    // -6, and the zero is 6/2 = 3. This must be settled first, since the formulas further down
    // divide by 2a.
    if (std::fabs(a) <= 1e-12 * scale) {
        // Neither x^2 nor x is left, so the factor is constant over the samples and has no single
        // zero to report.
        if (std::fabs(b) <= 1e-12 * scale)
            return false;
        zeros.push_back(-c / b);
        return true;
    }
    // For x^2 - 4 this is 0 + 16 = 16, and the zeros are 2 and -2.
    const double discriminant = b * b - 4 * a * c;
    // A double zero is added once: x^2 - 6x + 9 has 36 - 36 = 0 and gives only 3. The tolerance
    // uses the square of the scale because the discriminant is made of products of two
    // coefficients. The test comes before the one for a positive value, so that rounding noise is
    // not split into two close zeros.
    if (std::fabs(discriminant) <= 1e-12 * scale * scale) {
        zeros.push_back(-b / (2 * a));
    } else if (discriminant > 0) {
        zeros.push_back((-b + std::sqrt(discriminant)) / (2 * a));
        zeros.push_back((-b - std::sqrt(discriminant)) / (2 * a));
    }
    // A negative discriminant also ends here, with nothing added. x^2 + 4 has no real zeros, and
    // that is a known answer and not a failure.
    return true;
}

// The number of points on the number line that the factor equations of a
// zero-product step give (each value once); -1 when that can not be told
// before they are solved.
int ZeroProductPoints(Node_Object *target)
{
    // Collects the zeros of all the factor equations and counts the different ones. One factor
    // that can not be read makes the whole answer -1, because a partial count would be wrong in
    // the text.
    if (!target)
        return -1;
    std::vector<double> zeros;
    // Several factors come as a forest with one equation for each; a single factor comes as the
    // equation itself.
    if (IsType(target, NodeType::Forest)) {
        for (Node_Object *equation = target->firstChild; equation; equation = equation->next)
            if (!FactorZeros(equation, zeros))
                return -1;
    } else if (!FactorZeros(target, zeros)) {
        return -1;
    }
    // Sorting brings equal zeros next to each other, so that comparing neighbours is enough to
    // count each once.
    std::sort(zeros.begin(), zeros.end());
    int points = 0;
    // The factors x - 2 and x^2 - 4 give 2, 2 and -2, sorted -2, 2, 2. The first is counted, the
    // second differs from it, and the third equals its neighbour, so there are 2 points. The
    // comparison has a tolerance because the same zero may be computed in two ways.
    for (size_t i = 0; i < zeros.size(); ++i)
        if (i == 0 ||
            std::fabs(zeros[i] - zeros[i - 1]) > 1e-9 * std::max(1.0, std::fabs(zeros[i])))
            ++points;
    // May be 0, when the factors are readable but have no real zeros.
    return points;
}

} // namespace

// The caller has already decided whether the relation holds; only the wording is chosen here. 3 =
// 3 gets the true text and 2 > 5 the false one.
void ExplanationEquation::StatementVerdict(Explanation &step, bool holds)
{
    step.html = QStringLiteral("<center>") +
                (holds ? tr("<p>Both sides are numbers and the relation between them holds:</p>"
                            "<p>the statement is true.</p>")
                       : tr("<p>Both sides are numbers and the relation between them does not "
                            "hold:</p><p>the statement is false.</p>")) +
                QStringLiteral("</center>");
}

// Picks one of six texts by three facts: equation or inequality, the side on which the zero
// stands, and, for an inequality only, the sign of the denominator.
void ExplanationEquation::DropDenominator(Explanation &step, bool negativeDenominator)
{
    // An inequality keeps its direction only because the denominator's sign
    // is known, which its text says. The zero may stand on either side.
    const Node_Object *target = step.target;
    // The first child is the left side of the relation, and the node after it is the right side.
    const Node_Object *first = target ? target->firstChild : nullptr;
    // True for 0 < (x - 1)/2 and false for (x - 1)/2 < 0. If both sides are the value 0, the zero
    // counts as being on the right. The type is tested before each cast, since only a Value node
    // has the number that is compared.
    const bool zeroOnLeft = IsType(first, NodeType::Value) && first->next &&
                            static_cast<const Value_Object *>(first)->value == 0 &&
                            !(IsType(first->next, NodeType::Value) &&
                              static_cast<const Value_Object *>(first->next)->value == 0);
    // The branches for equations come first and do not look at the sign: (x - 1)/(-2) = 0 and (x -
    // 1)/2 = 0 both lead to x - 1 = 0. For an inequality it matters: (x - 1)/(-2) < 0 becomes -(x
    // - 1) < 0, where the numerator takes over the sign and the relation keeps its direction.
    QString text;
    if (OnEquation(step) && !zeroOnLeft)
        text = tr("<p>Since the right side of this <a href = \"#EQUATION\">equation</a> is equal "
                  "to zero,</p><p>we can get rid of the <a href = \"#DENOMINATOR\">denominator"
                  "<a/></p><p>on the left side.</p>");
    else if (OnEquation(step))
        text = tr("<p>Since the left side of this <a href = \"#EQUATION\">equation</a> is equal "
                  "to zero,</p><p>we can get rid of the <a href = \"#DENOMINATOR\">denominator</a>"
                  "</p><p>on the right side.</p>");
    else if (negativeDenominator && !zeroOnLeft)
        text = tr("<p>Since the right side of this <a href = \"#INEQUALITY\">inequality</a> is "
                  "equal to zero</p><p>and the <a href = \"#DENOMINATOR\">denominator</a> on the "
                  "left side is negative,</p><p>we can get rid of the denominator</p><p>if the "
                  "<a href = \"#NUMERATOR\">numerator</a> changes its sign.</p>");
    else if (negativeDenominator)
        text = tr("<p>Since the left side of this <a href = \"#INEQUALITY\">inequality</a> is "
                  "equal to zero</p><p>and the <a href = \"#DENOMINATOR\">denominator</a> on the "
                  "right side is negative,</p><p>we can get rid of the denominator</p><p>if the "
                  "<a href = \"#NUMERATOR\">numerator</a> changes its sign.</p>");
    else if (!zeroOnLeft)
        text = tr("<p>Since the right side of this <a href = \"#INEQUALITY\">inequality</a> is "
                  "equal to zero</p><p>and the <a href = \"#DENOMINATOR\">denominator</a> on the "
                  "left side is positive,</p><p>we can get rid of the denominator.</p>");
    else
        text = tr("<p>Since the left side of this <a href = \"#INEQUALITY\">inequality</a> is "
                  "equal to zero</p><p>and the <a href = \"#DENOMINATOR\">denominator</a> on the "
                  "right side is positive,</p><p>we can get rid of the denominator.</p>");
    step.html = kCenter + text + kCenterEnd;
}

// Builds the text in three parts: why terms are moved, which terms go to which side, and the
// remark on the changed signs. The list in moved must hold first the fromLeft terms that left the
// left side and then those that left the right side. For 2x + 3 = x + 5 it holds -3 and -x, with
// total 2 and fromLeft 1.
void ExplanationEquation::MoveTerms(Explanation &step, Node_Object *moved, int total, int fromLeft,
                                    bool nonLinear, bool radical, bool elimination, bool graphable)
{
    step.highlightMinus = true;
    const bool equation = OnEquation(step);
    // A radical, non-linear or elimination step starts the text anew; the
    // others follow what it holds. Room for the lines appended below: a text
    // of exact size moved as a whole at each of them.
    if (radical || nonLinear || elimination)
        step.html.truncate(0);
    step.html.reserve(step.html.size() + 2048);
    // The order of the branches is the order of precedence: if several flags are set, radical wins
    // over nonLinear, then elimination, then graphable. The linear text is what is left when no
    // flag is set.
    if (radical) {
        step.html += Framed(tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                               "\"#RADICAL_EQUATION\">radical equation</a>,</p><p>we need to "
                               "isolate the most <a href = \"#COMPLEX_NUMBER\">complex</a> <a "
                               "href = \"#RADICAL\">radical</a>.</p>"));
    } else if (nonLinear && fromLeft < 1) {
        // With fromLeft below 1 no term leaves the left side, so the text can say that all the
        // terms go there.
        step.html += Framed(
            equation ? tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                          "\"#NON_LINEAR\">non-linear equation</a>,</p><p>we need to move "
                          "all the <a href = \"#TERM\">terms</a> to the left side.</p>")
                     : tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                          "\"#NONLINEAR_INEQUALITY\">non-linear inequality</a>,</p><p>we need "
                          "to move all the <a href = \"#TERM\">terms</a> to the left side.</p>"));
    } else if (nonLinear) {
        // Terms leave the left side: the variable's terms stay there and the
        // others gather on the right.
        step.html += Framed(
            equation
                ? tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                     "\"#NON_LINEAR\">non-linear equation</a>,</p><p>we need to group the <a "
                     "href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on the left "
                     "side</p><p>and the other terms on the right side.</p>")
                : tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                     "\"#NONLINEAR_INEQUALITY\">non-linear inequality</a>,</p><p>we need to group "
                     "the <a href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on "
                     "the left side</p><p>and the other terms on the right side.</p>"));
    } else if (elimination) {
        step.html += Framed(tr(
            "<p>In order to <a href = \"#SOLVE\">solve</a> a system of <a href = "
            "\"#EQUATION\">equations</a></p><p>by using the elimination method,</p><p>we need to "
            "group all the <a href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on "
            "one side,</p><p>and all the <a href = \"#CONSTANT\">constant</a> terms</p><p>on the "
            "other side of the equation.</p>"));
    } else if (graphable) {
        step.html += Framed(
            equation ? tr("<p>In order to bring this <a href = \"#EQUATION\">equation</a> to <a "
                          "href = \"#GRAPHABLE_FORM\">graphable form</a>,</p><p>we need to move "
                          "all the <a href = \"#TERM\">terms</a> to the left side.</p>")
                     : tr("<p>In order to bring this <a href = \"#INEQUALITY\">inequality</a> to "
                          "<a href = \"#GRAPHABLE_FORM\">graphable form</a>,</p><p>we need to "
                          "move all the <a href = \"#TERM\">terms</a> to the left side.</p>"));
    } else {
        step.html += Framed(
            equation
                ? tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                     "\"#LINEAR\">linear equation</a>,</p><p>we need to group all the <a href = "
                     "\"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on one "
                     "side,</p><p>and all the <a href = \"#CONSTANT\">constant</a> terms on the "
                     "other side</p><p>of the equation.</p>")
                : tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                     "\"#LINEAR\">linear</a> <a href = \"#INEQUALITY\">inequality</a>,</p><p>we "
                     "need to group all the <a href = \"#VARIABLE\">variable</a> <a href = "
                     "\"#TERM\">terms</a> on one side,</p><p>and all the <a href = "
                     "\"#CONSTANT\">constant</a> terms on the other side</p><p>of the "
                     "inequality.</p>"));
    }
    // Comes after the general reason and before the lines that list the terms of the example.
    ExplanationGeneral::InOurExample(&step);

    // The terms as they stood before they moved: their signs are turned back
    // while their pictures are made (the pictures copy what they show), and
    // turned again afterwards.
    Node_Object *list = IsParenthesis(moved) && moved->firstChild ? moved->firstChild : moved;
    // The moved terms may be wrapped in a parenthesis, may form a sum, or may be a single term. A
    // sum is split into its children; anything else counts as one term.
    std::vector<Node_Object *> terms;
    if (IsPlus(list)) {
        for (Node_Object *term = list->firstChild; term; term = term->next)
            terms.push_back(term);
    } else if (list) {
        terms.push_back(list);
    }
    // Turns the signs in the caller's own nodes, not in copies. In the example -3 and -x become 3
    // and x, as they stood in 2x + 3 = x + 5. Everything that needs the old signs has to happen
    // before the second turn further down.
    for (Node_Object *term : terms)
        term->sign = term->sign == '-' ? '+' : '-';
    // Has to stand between the two turns of the signs, because the finder clones the terms as they
    // are at this moment.
    step.finder = std::make_unique<MovedTermsFinder>(terms);
    // The comment is written out at each call: the translation tools read
    // only literal texts, and the count makes the entry a plural one.
    const size_t split = static_cast<size_t>(std::max(fromLeft, 0));
    // Lists the terms from the start up to split. In the example this is the 3, which goes to the
    // right side.
    if (fromLeft >= 1)
        ExplanationGeneral::AppendArg(
            step.html,
            tr("<p> - %n terms %2 will be moved to the right side.</p>",
               "NOTE: %n is the number of terms, it is used only to differentiate between "
               "singular and plural. Do NOT include it in the translation (remove it) and "
               "translate for example \"- term '%2' will be moved...\" or \" - terms '%2' "
               "will be moved...\". %2 is a list of terms (expressions). The symbol '-' is "
               "used to itemize (there can be other similar strings after or before this "
               "one), do not remove this symbol.",
               fromLeft),
            TermList(step, terms, 0, split));
    // Lists the rest, from split to the end; in the example this is the x, which goes to the left
    // side. The number total - fromLeft only selects singular or plural, while the terms shown
    // come from the list itself.
    if (total - fromLeft >= 1)
        ExplanationGeneral::AppendArg(
            step.html,
            tr("<p> - %n terms %2 will be moved to the left side.</p>",
               "NOTE: %n is the number of terms, it is used only to differentiate between "
               "singular and plural. Do NOT include it in the translation (remove it) and "
               "translate for example \"- term '%2' will be moved...\" or \" - terms '%2' "
               "will be moved...\". %2 is a list of terms (expressions). The symbol '-' is "
               "used to itemize (there can be other similar strings after or before this "
               "one), do not remove this symbol.",
               total - fromLeft),
            TermList(step, terms, split, terms.size()));
    // The second turn gives the nodes back the signs with which they stand in the new line. An
    // early return between the two turns would leave the caller's tree with wrong signs.
    for (Node_Object *term : terms)
        term->sign = term->sign == '-' ? '+' : '-';

    step.html += Framed(equation ? tr("<p>Notice that a term changes sign when it 'moves'</p><p>"
                                      "from one side of the equation to the other.</p>")
                                 : tr("<p>Notice that a term changes sign when it 'moves'</p><p>"
                                      "from one side of the inequality to the other.</p>"));
}

// Appends the reason and, if the count is known, a sentence ending in a colon that leads in the
// list of terms. For x + 2 = y + 2 there is one such term, the 2.
void ExplanationEquation::RemoveEqualTerms(Explanation &step, int count)
{
    step.highlightMinus = true;
    step.html += kCenter;
    step.html +=
        OnEquation(step)
            ? tr("<p>We need to remove equivalent <a href = \"#TERM\">terms</a></p><p>that are "
                 "found on both sides of this <a href = \"#EQUATION\">equation</a>.</p>")
            : tr("<p>We need to remove equivalent <a href = \"#TERM\">terms</a></p><p>that are "
                 "found on both sides of this <a href = \"#INEQUALITY\">inequality</a>.</p>");
    // A count below 1 leaves this sentence out, so the text never announces an empty list. The
    // number also selects the plural form in the translation.
    if (count >= 1)
        step.html += tr("<p>In our example, there are %n such terms:</p>",
                        "NOTE: %n is the number of terms.", count);
    step.html += kCenterEnd;
}

// Adds one term as a paragraph of its own, so that calls made one after another build a list in
// the order of the calls. It writes no centre tags.
void ExplanationEquation::TermPicture(Explanation &step, Node_Object *term)
{
    step.html += QStringLiteral("<p> %1 </p>").arg(step.AddNodeImage(term));
}

// Explains the multiplication by the common denominator: for x/2 + x/3 = 1 it is 6, and the line
// becomes 3x + 2x = 6.
void ExplanationEquation::ClearDenominators(Explanation &step, Node_Object *lcd)
{
    step.highlightMinus = true;
    step.html += kCenter;
    // The inequality sentence is looked up in the context of ExplanationFraction, and so is the
    // sentence on the common denominator below. A translation is found by its context and its text
    // together, so changing these calls to the plain tr would lose the existing entries.
    step.html += OnEquation(step)
                     ? tr("<p>We need to get rid of all the <a href = "
                          "\"#DENOMINATOR\">denominators</a></p><p>in this <a href = "
                          "\"#EQUATION\">equation</a>.</p>")
                     : ExplanationFraction::tr("<p>We need to get rid of all the <a href = "
                                               "\"#DENOMINATOR\">denominators</a></p><p>in this "
                                               "<a href = \"#INEQUALITY\">inequality</a>.</p>");
    ExplanationGeneral::AppendArg(
        step.html,
        ExplanationFraction::tr(
            "<p>This can be achieved</p><p>by multiplying both the left and the right "
            "side</p><p>by the <a href = \"#LEAST_COMMON_DENOMINATOR\">Least Common "
            "Denominator</a>.</p><p>In our example, the <a href = \"#LCD\">LCD</a> is "
            "equal to %1.</p>",
            "NOTE: %1 is a number or a multiplication with numbers."),
        step.AddNodeImage(lcd));
    step.html += kCenterEnd;
}

// Only the text for an inequality ends with the remark on the sign: 3 > x becomes x < 3, while 3 =
// x simply becomes x = 3.
void ExplanationEquation::SwitchSides(Explanation &step)
{
    step.highlightMinus = true;
    step.html += Framed(
        OnEquation(step)
            ? tr("<p>In an <a href = \"#EQUATION\">equation</a>, the <a href = "
                 "\"#VARIABLE\">variable</a> <a href = \"#TERM\">term</a></p><p>is commonly "
                 "written on the left side.</p><p>This can be done by switching the sides of the "
                 "equation.</p>")
            : tr("<p>In an <a href = \"#INEQUALITY\">inequality</a>, the <a href = "
                 "\"#VARIABLE\">variable</a> <a href = \"#TERM\">term</a></p><p>is commonly "
                 "written on the left side.</p><p>This can be done by switching the sides of the "
                 "inequality.</p><p>Notice that the inequality sign has changed.</p>"));
}

// The wording depends on the relation passed in and not on the step's target, unlike in the
// neighbouring builders, which use OnEquation. An example is ax + bx = c, which becomes x(a + b) =
// c, so that the variable stands only once.
void ExplanationEquation::FactorLeftSide(Explanation &step, Node_Object *relation)
{
    step.html += Framed(
        IsType(relation, NodeType::Equal)
            ? tr("<p>In this <a href = \"#LINEAR\">linear equation</a>,</p><p>we need to isolate "
                 "the <a href = \"#VARIABLE\">variable</a> on the left side.</p><p>The first step "
                 "in this procedure</p><p>consists of <a href = "
                 "\"#FACTOR_VERB\">factoring</a></p><p>the left side of the equation.</p>")
            : tr("<p>In this <a href = \"#LINEAR_INEQUALITY\">linear inequality</a>,</p><p>we need "
                 "to isolate the <a href = \"#VARIABLE\">variable</a> on the left side.</p><p>The "
                 "first step in this procedure</p><p>consists of <a href = "
                 "\"#FACTOR_VERB\">factoring</a></p><p>the left side of the inequality.</p>"));
}

// Explains why both sides are divided and shows the divisor. For 2x = 6 the coefficient is 2 and
// the next line is x = 3.
void ExplanationEquation::DivideByCoefficient(Explanation &step, Node_Object *coefficient)
{
    step.highlightMinus = true;
    const bool equation = OnEquation(step);
    step.html += kCenter;
    step.html +=
        equation ? tr("<p>In order to isolate the <a href = \"#VARIABLE\">variable</a></p><p>in "
                      "this <a href = \"#LINEAR\">linear</a> <a href = "
                      "\"#EQUATION\">equation</a>,</p><p>we need to get rid of the <a href = "
                      "\"#COEFFICIENT\">coefficient</a> that multiplies it.</p>")
                 : tr("<p>In order to isolate the <a href = \"#VARIABLE\">variable</a></p><p>in "
                      "this <a href = \"#LINEAR\">linear</a> <a href = "
                      "\"#INEQUALITY\">inequality</a>,</p><p>we need to get rid of the <a href = "
                      "\"#COEFFICIENT\">coefficient</a> that multiplies it.</p>");
    step.html += tr("<p>This can be accomplished</p><p>if both sides are divided by %1.</p>",
                    "NOTE: %1 is an expression.")
                     .arg(step.AddNodeImage(coefficient));
    step.html += kCenterEnd;
    // Dividing an inequality by a negative number turns its direction: -2x < 6 becomes x > -3. The
    // sign is read from the coefficient node itself. An equation has no direction, so the remark
    // is left out there.
    if (coefficient && coefficient->sign == '-' && !equation)
        step.html += Framed(tr("<p>Notice that the inequality sign has changed.</p>"));
}

// Both sides are multiplied by -1. -x = 3 becomes x = -3 with no further remark, while -x < 3
// becomes x > -3, and the text points out the turned sign.
void ExplanationEquation::MakeVariablePositive(Explanation &step)
{
    step.highlightMinus = true;
    step.html += Framed(OnEquation(step)
                            ? tr("<p>In order to make the <a href = \"#VARIABLE\">variable</a> "
                                 "positive,</p><p>we need to change the signs</p><p>of both sides "
                                 "of the <a href = \"#EQUATION\">equation</a>.</p>")
                            : tr("<p>In order to make the <a href = \"#VARIABLE\">variable</a> "
                                 "positive,</p><p>we need to change the signs</p><p>of both sides "
                                 "of the <a href = \"#INEQUALITY\">inequality</a>.</p><p>Notice "
                                 "that the inequality sign has changed.</p>"));
}

void ExplanationEquation::ZeroProductTheorem(Explanation &step, bool inequality)
{
    // The points are the values the factors are zero at, each counted once:
    // x^2 - 4 gives two, a repeated factor none more. Where they can not be
    // counted before the equations are solved, no number is given.
    const int count = ZeroProductPoints(step.target);
    // Gives the sentence on points and intervals, or an empty string when the count is -1 (not
    // known) or 0 (no real zeros). The points cut the line into one more interval than there are
    // points: the zeros 2 and -2 of x^2 - 4 give 3 intervals.
    const auto points = [count]() {
        if (count < 1)
            return QString();
        // One point has a sentence of its own, since its wording differs from the plural text and
        // the number of intervals is then fixed at 2.
        if (count == 1)
            return tr("<p>This point determines %1 intervals on the number <a href = "
                      "\"#LINE\">line</a>.</p>",
                      "NOTE: %1 is '2'.")
                .arg(2);
        return tr("<p>These %n points determine %2 intervals on the number <a href = "
                  "\"#LINE\">line</a>.</p>",
                  "NOTE: %n is the number of points and %2 is the number of intervals (points + "
                  "1).",
                  count)
            .arg(count + 1);
    };
    const Node_Object *target = step.target;
    if (inequality) {
        step.html =
            kCenter + tr("<p>In order to solve this <a href = \"#NONLINEAR_INEQUALITY\">non-linear "
                         "inequality</a>,</p><p>we will apply the zero product theorem.</p><p>That "
                         "means that each <a href = \"#VARIABLE\">variable</a> <a href = "
                         "\"#FACTOR_NOUN\">factor</a></p><p>in the original inequality</p><p>needs "
                         "to be set to zero.</p>");
        // Only a forest of equations gets the sentence with the count here. A single factor
        // equation takes the other text, which speaks of one new equation and names no intervals
        // by number.
        if (IsType(target, NodeType::Forest) && target->childCount >= 1) {
            step.html += points();
            step.html += tr("<p>After these equations are solved,</p><p>we can determine the "
                            "solution intervals</p><p>of the original inequality.</p>");
        } else {
            step.html +=
                tr("<p>In our example, that will produce</p><p>one new equation that can be "
                   "solved.</p><p>After this equation is solved,</p><p>we can determine the "
                   "solution intervals</p><p>of the original inequality.</p>");
        }
    } else {
        step.html =
            kCenter + tr("<p>In order to solve this <a href = \"#NON_LINEAR\">non-linear</a> <a "
                         "href = \"#EQUATION\">equation</a>,</p><p>we will apply the zero product "
                         "theorem.</p><p>That means that each <a href = \"#VARIABLE\">variable</a> "
                         "<a href = \"#FACTOR_NOUN\">factor</a></p><p>in the original "
                         "equation</p><p>needs to be set to zero.</p>");
        // The equation text adds the same sentence on points for a single equation as well as for
        // a forest. The check also keeps a null target from being read.
        if (target && target->childCount >= 1)
            step.html += points();
    }
    // Closes the centre tag that both branches opened.
    step.html += kCenterEnd;
}

// The exponent passed in is already the reciprocal, the one to which both sides are raised: for
// x^3 = 8 it is 1/3, and the result is x = 2.
void ExplanationEquation::ExponentiateByReciprocal(Explanation &step, Node_Object *exponent,
                                                   bool twoSolutions, bool zeroBase)
{
    step.html += kCenter;
    ExplanationGeneral::AppendArg(
        step.html,
        tr("<p>In this <a href = \"#NON_LINEAR\">non-linear</a> <a href = "
           "\"#EQUATION\">equation</a>,</p><p>the <a href = \"#VARIABLE\">variable</a> "
           "needs to be isolated.</p><p>This is accomplished</p><p>when both sides are <a "
           "href = \"#EXPONENTIATE\">exponentiated</a></p><p>by the <a href = "
           "\"#RECIPROCAL\">reciprocal</a> of the variable's <a href = "
           "\"#EXPONENT\">exponent</a>,</p><p>which in our example, is equal to %1.</p>",
           "NOTE: %1 is an expression."),
        step.AddNodeImage(exponent));
    // The flags tell the three cases apart. x^2 = 9 is raised to 1/2, has an even denominator and
    // gives 3 and -3. x^2 = 0 has the even denominator too, but plus and minus 0 are the same
    // number. With neither flag set the text speaks of an odd denominator, so a caller must set
    // one of them for an even one. If both are set, twoSolutions wins.
    if (twoSolutions)
        step.html += tr("<p>Notice that since we exponentiated a simplified <a href = "
                        "\"#FRACTION\">fraction</a></p><p>with an even <a href = "
                        "\"#DENOMINATOR\">denominator</a>,</p><p>two distinct solutions have been "
                        "created.</p>");
    else if (zeroBase)
        ExplanationGeneral::AppendArg(
            step.html,
            tr("<p>Notice that since we exponentiated a simplified <a href = "
               "\"#FRACTION\">fraction</a></p><p>with an even <a href = "
               "\"#DENOMINATOR\">denominator</a>,</p><p>two solutions should have been "
               "created.</p><p>However, since we are exponentiating number %1,</p><p>only "
               "one solution is created.</p>",
               "NOTE: %1 is '0'."),
            QStringLiteral("0"));
    else
        step.html +=
            tr("<p>Notice that since we exponentiated a simplified <a href = "
               "\"#FRACTION\">fraction</a></p><p>with an odd <a href = "
               "\"#DENOMINATOR\">denominator</a>,</p><p>only one solution has been created.</p>");
    step.html += kCenterEnd;
}

// The target is the new relation between the exponents, not the exponential equation that it came
// from.
void ExplanationEquation::EquateExponents(Explanation &step, bool basesDiffer)
{
    Node_Object *target = step.target;
    // Here only the left side of the target is pictured, since its right side is the zero that the
    // sentence already names.
    if (basesDiffer) {
        // 2^x = 3^x → x = 0: the exponents, not the bases, are equal.
        const QString exponent = step.AddNodeImage(target ? target->firstChild : nullptr);
        step.html =
            Framed(tr("<p>The two sides of this <a href = \"#EXPONENTIAL_EQUATION\">exponential "
                      "equation</a></p><p>have equal <a href = \"#EXPONENT\">exponents</a> but "
                      "different <a href = \"#BASE\">bases</a>.</p><p>Powers of different positive "
                      "bases are equal</p><p>only when the exponent %1 is equal to zero.</p>",
                      "NOTE: %1 represents the exponent, an expression.")
                       .arg(exponent));
        return;
    }
    // For 2^x = 2^3 the target is x = 3, and its two sides are the exponents to be shown. The step
    // from equal powers to equal exponents rests on the bases being the same.
    const QString left = step.AddNodeImage(target ? target->firstChild : nullptr);
    const QString right = step.AddNodeImage(target ? target->lastChild : nullptr);
    step.html =
        Framed(tr("<p>This <a href = \"#EXPONENTIAL_EQUATION\">exponential equation</a></p><p>can "
                  "be rewritten as a non exponential one</p><p>because the <a href = "
                  "\"#BASE\">bases</a> on both sides are equal.</p><p>That means <a href = "
                  "\"#EXPONENT\">exponents</a></p><p>%1 and %2 can now be equated.</p>",
                  "NOTE: %1 and %2 represent the exponents, variable names or numbers.")
                   .arg(left, right));
}

// Zero has no sign to change, so -x = 0 and x = 0 say the same, and the right side stays as it is.
void ExplanationEquation::DropNegativeSign(Explanation &step)
{
    step.highlightMinus = true;
    step.html = Framed(tr("<p>We can get rid of the negative sign on the left side,</p><p>since "
                          "the right side is equal to zero.</p>"));
}

// Prepares the step that EquateExponents explains: 4^x = 8 becomes 2^(2x) = 2^3, and after that
// the exponents 2x and 3 can be compared.
void ExplanationEquation::BasesMadeEqual(Explanation &step)
{
    step.html =
        Framed(tr("<p>In order to equate the <a href = \"#EXPONENT\">exponents</a></p><p>of this "
                  "<a href = \"#EXPONENTIAL_EQUATION\">exponential equation</a>,</p><p>we write "
                  "both of its sides as powers of the same <a href = \"#BASE\">base</a>.</p>"));
}

// An example is 3 * 2^x = 2 * 3^x: divided by 2 * 3 it becomes 2^(x - 1) = 3^(x - 1). Now each
// base stands on one side with the same exponent, the form for which EquateExponents has its text
// on different bases.
void ExplanationEquation::PowersRegrouped(Explanation &step)
{
    step.html =
        Framed(tr("<p>Both sides of this <a href = \"#EXPONENTIAL_EQUATION\">exponential "
                  "equation</a></p><p>have been divided by the same powers,</p><p>so that the "
                  "powers of each <a href = \"#BASE\">base</a> stand on one side.</p>"));
}

// Turns x^2 = 4 into x^2 - 4 = 0, a form in which the left side can be factored and each factor
// set to zero.
void ExplanationEquation::RightSideSubtracted(Explanation &step)
{
    step.html = Framed(tr("<p>We subtract the right side from both sides,</p><p>so that the right "
                          "side becomes zero.</p>"));
}

// The factor is shown as given, whichever way it was used: 2x = 6 with factor 2 and multiply false
// leads to x = 3. Each direction has a whole sentence of its own, because a single verb put into a
// shared sentence could not be translated well.
void ExplanationEquation::BothSidesScaled(Explanation &step, Node_Object *factor, bool multiply)
{
    // Both sentences show the same picture, so it is made once, before the choice.
    const QString picture = step.AddNodeImage(factor);
    step.html =
        Framed(multiply ? tr("<p>Both sides of the <a href = \"#EQUATION\">equation</a></p><p>have "
                             "been multiplied by %1.</p>",
                             "NOTE: %1 is a number.")
                              .arg(picture)
                        : tr("<p>Both sides of the <a href = \"#EQUATION\">equation</a></p><p>have "
                             "been divided by %1.</p>",
                             "NOTE: %1 is a number.")
                              .arg(picture));
}
