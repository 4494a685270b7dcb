// Step texts of the equation solver: moving terms, dividing, switching sides, the non-linear steps.
#include "explain/texts/ExplanationEquation.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <algorithm>
#include <vector>

namespace {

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
    QString list;
    for (size_t i = first; i < last && i < terms.size(); ++i)
        list += QStringLiteral(" %1,").arg(step.AddNodeImage(terms[i]));
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    return list;
}

} // namespace

void ExplanationEquation::DropDenominator(Explanation &step)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>Since the right side of this <a href = \"#EQUATION\">equation</a> is equal "
                   "to zero,</p><p>we can get rid of the <a href = \"#DENOMINATOR\">denominator"
                   "<a/></p><p>on the left side.</p>") +
                QStringLiteral("</center>");
}

void ExplanationEquation::MoveTerms(Explanation &step, Node_Object *moved, int total, int fromLeft,
                                    bool nonLinear, bool radical, bool elimination,
                                    bool graphable)
{
    step.highlightMinus = true;
    const bool equation = OnEquation(step);
    if (radical) {
        step.html = Framed(tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                              "\"#RADICAL_EQUATION\">radical equation</a>,</p><p>we need to "
                              "isolate the most <a href = \"#COMPLEX_NUMBER\">complex</a> <a "
                              "href = \"#RADICAL\">radical</a>.</p>"));
    } else if (nonLinear) {
        step.html = Framed(tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                              "\"#NON_LINEAR\">non-linear equation</a>,</p><p>we need to move "
                              "all the <a href = \"#TERM\">terms</a> to the left side.</p>"));
    } else if (elimination) {
        step.html = Framed(tr(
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
    ExplanationGeneral::InOurExample(&step);

    // The terms as they stood before they moved: signs turned back on a copy.
    Node_Object *copy = moved ? moved->CloneSubtree() : nullptr;
    Node_Object *list = IsParenthesis(copy) && copy->firstChild ? copy->firstChild : copy;
    std::vector<Node_Object *> terms;
    if (IsPlus(list)) {
        for (Node_Object *term = list->firstChild; term; term = term->next)
            terms.push_back(term);
    } else if (list) {
        terms.push_back(list);
    }
    for (Node_Object *term : terms)
        term->sign = term->sign == '-' ? '+' : '-';
    const char *itemComment =
        "NOTE: %n is the number of terms, it is used only to differentiate between singular and "
        "plural. Do NOT include it in the translation (remove it) and translate for example \"- "
        "term '%2' will be moved...\" or \" - terms '%2' will be moved...\". %2 is a list of "
        "terms (expressions). The symbol '-' is used to itemize (there can be other similar "
        "strings after or before this one), do not remove this symbol.";
    const size_t split = static_cast<size_t>(std::max(fromLeft, 0));
    if (fromLeft >= 1)
        step.html += tr("<p> - %n terms %2 will be moved to the right side.</p>", itemComment,
                        fromLeft)
                         .arg(TermList(step, terms, 0, split));
    if (total - fromLeft >= 1)
        step.html += tr("<p> - %n terms %2 will be moved to the left side.</p>", itemComment,
                        total - fromLeft)
                         .arg(TermList(step, terms, split, terms.size()));
    if (copy)
        Node_Object::DeleteSubtree(copy);

    step.html += Framed(equation ? tr("<p>Notice that a term changes sign when it 'moves'</p><p>"
                                      "from one side of the equation to the other.</p>")
                                 : tr("<p>Notice that a term changes sign when it 'moves'</p><p>"
                                      "from one side of the inequality to the other.</p>"));
}
