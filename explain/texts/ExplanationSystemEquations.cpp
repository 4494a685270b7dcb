// Step texts of reordering a system of linear equations before elimination.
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

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

bool IsSystem(const Node_Object *node)
{
    return node && node->type == NodeType::Forest;
}

} // namespace

void ExplanationSystemEquations::FewestVariablesFirst(Explanation &step, Node_Object *reordered,
                                                      Node_Object *before)
{
    if (!IsSystem(reordered) || !IsSystem(before) ||
        reordered->childCount != before->childCount)
        return;

    // Only the equations that changed place are named, in their new order.
    std::vector<Node_Object *> moved;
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
    ExplanationGeneral::InOurExample(&step);

    const int count = static_cast<int>(moved.size());
    for (Node_Object *equation : moved) {
        QStringList names;
        Node_Object::CollectLiteralNames(equation, names);
        const int k = names.size();
        if (k == 1) {
            const QString picture = step.AddNodeImage(equation);
            auto *variable = new Literal_Object(names.first(), before->owner, false);
            const QString name = step.AddNodeImage(variable);
            Node_Object::DeleteSubtree(variable);
            step.html += tr("<p>%1 contains only variable %2.</p>").arg(kIndent + picture, name);
        } else if (k < count) {
            step.html += tr("<p>%1 contains only variables",
                            "NOTE: this string will be completed with the list of variables. "
                            "That's why there's no end-point or </p> symbol.")
                             .arg(kIndent + step.AddNodeImage(equation));
            step.html += QLatin1Char(' ');
            for (const QString &name : names)
                step.html += QStringLiteral(" %1,").arg(step.AddFormulaImage(name));
            step.html.chop(1);
            step.html += QStringLiteral("</p>");
        }
    }
    for (Node_Object *equation : moved)
        Node_Object::DeleteSubtree(equation);
}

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

void ExplanationSystemEquations::AlphabeticalSolutions(Explanation &step)
{
    step.highlightMinus = true;
    step.html = kCenter +
                tr("<p>Finally, we reorder the solutions so that they show in alphabetical "
                   "order.</p>") +
                kCenterEnd;
}

void ExplanationSystemEquations::Consistent(Explanation &step)
{
    step.html += kCenter + tr("<p>The given system of equations is consistent.</p>") + kCenterEnd;
}
