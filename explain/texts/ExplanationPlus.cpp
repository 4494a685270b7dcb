// Step texts of the sum rules: terms organised into groups of like terms, like terms combined,
// numbers and zeros added, complex terms grouped, fractions added over their LCD.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationPlus.h"

#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QStringBuilder>
#include <QVarLengthArray>

namespace {

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// The last member of the group that member heads.
const Node_Object *GroupEnd(const Node_Object *member)
{
    while (member->groupNext)
        member = member->groupNext;
    return member;
}

} // namespace

void ExplanationPlus::ZerosAdded(Explanation &step)
{
    step.highlightMinus = true;
    step.html = kCenter +
                tr("<p>Zeros in this <a href = \"#EXPRESSION\">expression</a></p><p>have been "
                   "added.</p>") +
                kCenterEnd;
}

void ExplanationPlus::NumericalTermsAdded(Explanation &step)
{
    step.highlightMinus = true;
    step.html = kCenter +
                tr("<p>Numerical <a href = \"#TERM\">terms</a> in this <a href = "
                   "\"#EXPRESSION\">expression</a></p><p>have been added.</p>") +
                kCenterEnd;
}

int ExplanationPlus::CountGroups(const Node_Object *node, bool includeNumbers)
{
    int count = 0;
    for (const Node_Object *child = node ? node->firstChild : nullptr; child;) {
        if (child->groupNext && (includeNumbers || !IsValue(child))) {
            ++count;
            // Members of one group stand together once organised; a group
            // still spread out is counted at its head alone.
            const Node_Object *end = GroupEnd(child);
            bool contiguous = true;
            for (const Node_Object *m = child; m != end; m = m->groupNext)
                contiguous = contiguous && m->groupNext == m->next;
            child = contiguous ? end->next : child->next;
        } else {
            child = child->next;
        }
    }
    return count;
}

// Only the labels a list uses are translated: the engine writes a list for
// every organised sum.
QString ExplanationPlus::GroupLabel(int place)
{
    switch (place) {
    case 1:
        return tr("first group");
    case 2:
        return tr("second group");
    case 3:
        return tr("third group");
    case 4:
        return tr("fourth group");
    case 5:
        return tr("fifth group");
    case 6:
        return tr("sixth group");
    case 7:
        return tr("seventh group");
    case 8:
        return tr("eighth group");
    case 9:
        return tr("ninth group");
    default:
        return tr("%1th group", "NOTE: %1 is the place of the group.").arg(place);
    }
}

void ExplanationPlus::ListGroups(Explanation &step, Node_Object *node, bool includeNumbers)
{
    int groups = 0;
    // Where the first group's label and its colon stand in the text, to
    // take out again when it is the only group.
    int labelAt = 0;
    int labelLength = 0;
    // Few groups: their heads are kept on the stack, not in a list's memory.
    QVarLengthArray<const Node_Object *, 16> heads;
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        bool member = false;
        for (const Node_Object *head : heads) {
            for (const Node_Object *m = head; m; m = m->groupNext)
                member = member || m == child;
        }
        if (member || !child->groupNext || (!includeNumbers && IsValue(child)))
            continue;
        heads.append(child);
        ++groups;
        const QString label = GroupLabel(groups);
        if (groups == 1) {
            labelAt = step.html.size() + 3 + kIndent.size();
            labelLength = label.size() + 1;
        }
        step.html += QLatin1String("<p>") + kIndent + label + QLatin1String(": ") +
                     StepNodes::Picture(step, child);
        for (Node_Object *m = child->groupNext; m; m = m->groupNext)
            step.html += QLatin1String(", ") + StepNodes::Picture(step, m);
        step.html += QLatin1String("</p>");
    }
    // A single group is listed without its label.
    if (groups == 1)
        step.html.remove(labelAt, labelLength);
}

void ExplanationPlus::OrganizeTerms(Explanation &step, bool numbersMoved, bool complexMoved,
                                    bool functionsMoved, bool regrouped)
{
    step.highlightMinus = true;
    if (!regrouped && numbersMoved) {
        step.html = kCenter +
                    tr("<p>Simple numerical <a href = \"#TERM\">terms</a> are commonly written "
                       "last.</p>") +
                    kCenterEnd;
        return;
    }
    // Written straight into the step's text; the listed groups follow.
    QString &text = ExplanationGeneral::NewText(&step);
    text += kCenter + tr("<p>We need to organize this <a href = \"#EXPRESSION\">expression</a></p>"
                         "<p>into groups of <a href = \"#LIKE_TERMS\">like terms</a>,</p><p>so "
                         "we can combine them easier.</p>");
    if (complexMoved)
        text += tr("<p>Complex <a href = \"#TERM\">terms</a> are commonly written last.</p>");
    else if (numbersMoved)
        text += tr("<p>Numerical <a href = \"#TERM\">terms</a> are commonly written last.</p>");
    else if (functionsMoved)
        text += tr("<p><a href = \"#TERM\">Terms</a> containing functions are commonly written "
                   "first.</p>");
    const int groups = CountGroups(step.target, regrouped);
    if (groups > 0)
        text += tr("<p>There are %n groups of like terms:</p>", "NOTE: %n is the number of groups.",
                   groups);
    text += kCenterEnd;
    if (groups > 0)
        ListGroups(step, step.target, true);
}

void ExplanationPlus::CombineLikeTerms(Explanation &step, Node_Object *before, bool numbersAdded)
{
    step.highlightMinus = true;
    // Written straight into the step's text: joined apart and then closed,
    // it was copied again.
    QString &text = ExplanationGeneral::NewText(&step, 1024);
    text +=
        kCenter + tr("<p>We need to combine <a href = \"#LIKE_TERMS\">like terms</a> in this <a "
                     "href = \"#EXPRESSION\">expression</a></p><p>by adding up all numerical <a "
                     "href = \"#COEFFICIENT\">coefficients</a></p><p>and copying the <a href = "
                     "\"#LITERAL\">literal</a> part, if any.</p><p>No numerical coefficient "
                     "implies value of 1.</p>");
    if (numbersAdded)
        text += tr("<p>Numerical 'like' <a href = \"#TERM\">terms</a> will be added.</p>");
    const int groups = CountGroups(before, false);
    if (groups > 0)
        text += tr("<p>There are %n groups of like terms:</p>", "NOTE: %n is the number of groups.",
                   groups);
    text += kCenterEnd;
}

void ExplanationPlus::GroupComplexTerms(Explanation &step, Node_Object *node)
{
    const int count = node ? node->childCount : 0;
    QString text = kCenter + tr("<p>We need to group <a href = \"#COMPLEX_NUMBER\">complex</a> <a "
                                "href = \"#TERM\">terms</a> together.</p>");
    if (count > 0)
        text += tr("<p>In our example, there are %n such terms:</p>",
                   "NOTE: %n is the number of terms.", count);
    text += QStringLiteral("<p>");
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        if (child != node->firstChild)
            text += QStringLiteral(",");
        text += QStringLiteral(" ") + StepNodes::Picture(step, child);
    }
    step.html = text + QStringLiteral("</p></center>");
}

void ExplanationPlus::AddFractions(Explanation &step, Node_Object *lcd, int nonFractional)
{
    const QString acronym = DefinitionTexts::LcdAcronym();
    // Joined rather than filled in by arg(), which walks the template for
    // escapes: the acronym lands in the same three places, and arg() never
    // read it for escapes either.
    const QString formula = step.AddFormulaImage(
        QLatin1String("A/B + C/D = ('") % acronym % QLatin1String("'/B * A + '") % acronym %
        QLatin1String("'/D * C)/'") % acronym % QLatin1Char('\''));
    // The step stands on the fraction the sum became: its terms are those
    // of the new numerator, one for each term that was added.
    const Node_Object *added = step.target;
    if (IsDive(added))
        added = StepNodes::Inside(added->firstChild);
    const int terms = !added ? 0 : IsPlus(added) ? added->childCount : 1;
    // Written straight into the step's text, sentence by sentence.
    QString &html = ExplanationGeneral::NewText(&step);
    html += QStringLiteral("<center>") +
            tr("<p>We need to add <a href = \"#FRACTION\">fractions</a>.</p>") +
            ExplanationGeneral::RuleApplied(formula) +
            tr("<p>This example involves %n terms.</p>", "NOTE: %1 is the number of terms.", terms);
    if (nonFractional > 0)
        ExplanationGeneral::AppendArg(
            html,
            tr("<p>Note that %n non-fractional <a href = \"#TERM\">terms</a> are "
               "treated</p><p>as fractions with <a href = \"#DENOMINATOR\">denominator</a> "
               "equal to %2.",
               nullptr, nonFractional),
            QStringLiteral("1"));
    ExplanationGeneral::AppendArg(html,
                                  tr("<p>The <a href = \"#LCD\">%1</a> is equal to:</p>",
                                     "NOTE: %1 is the 'Least Common Denominator' acronym."),
                                  acronym);
    html += (lcd ? step.AddNodeImage(lcd) : QString()) + QStringLiteral("</center>");
}
