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

void ExplanationSystemEquations::ExplicitFirst(Explanation &step)
{
    step.html = kCenter + tr("<p>Equations that have an <a href = \"#EXPLICIT_VARIABLE\">explicitly</a> expressed</p><p>variable are commonly written first.</p>") + kCenterEnd;
}

void ExplanationSystemEquations::SubstituteSecondIntoFirst(Explanation &step, const QString &name)
{
    const auto phrase = [](const char *text) {
        return QCoreApplication::translate("ExplanationGeneral", text);
    };
    step.html = kCenter + tr("<p>In order to eliminate %1 in %2,</p><p>we need to substitute the right side of %3</p><p>for %4 in %5.</p>",
                             "NOTE: %1 is a variable (x, y, a, b, etc.). %2 is a phrase like 'the first equation', that is translated in context 'ExplanationGeneral'. %3 is a phrase like 'the second equation', that is translated in context 'ExplanationGeneral'. %4 is a variable (x, y, a, b, etc.). %5 is a phrase like 'the first equation', that is translated in context 'ExplanationGeneral'. ")
                              .arg(name, phrase("the first <a href = \"#EQUATION\">equation</a>"),
                                   phrase("the second equation"), name,
                                   phrase("the first equation"));
    Node_Object *system = step.target;
    Node_Object *second = system && system->firstChild ? system->firstChild->next : nullptr;
    const QString value = step.AddNodeImage(second ? second->lastChild : nullptr);
    step.html += tr("<p>In our example, all instances of %1 in %2</p><p>will be replaced by:</p><p>%3.</p>",
                    "NOTE: %1 is the name of a variable (like 'x', or 'y', etc.). %2 is a string like 'the second equation', translated in context 'ExplanationGeneral'. %3 is an expression that will substitute the variable.")
                     .arg(name, phrase("the first equation"), value);
    step.html += kCenterEnd;
}

void ExplanationSystemEquations::MatchTermOrder(Explanation &step)
{
    step.html = kCenter + tr("<p>Notice that the <a href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> in the first <a href = \"#EQUATION\">equation</a></p><p>have been exchanged</p><p>in order to match the order of the variable terms</p><p>in the second equation.</p>") + kCenterEnd;
}

void ExplanationSystemEquations::EliminateVariable(Explanation &step, const QString &name)
{
    const QString picture = step.AddFormulaImage(name);
    step.html = kCenter +
                tr("<p>In order to eliminate <a href = \"#VARIABLE\">variable</a> %1 from this system,</p><p>we first need to rewrite it so that</p><p>the sum of the variable's <a href = \"#COEFFICIENT\">coefficients</a></p><p>becomes equal to zero.</p>",
                   "NOTE: %1 is the name of the variable.")
                    .arg(picture) +
                kCenterEnd;
}

void ExplanationSystemEquations::AddEquations(Explanation &step)
{
    step.html += kCenter +
                 tr("<p>We can <a href = \"#SOLVE\">solve</a> this system</p><p>by adding both <a href = \"#EQUATION\">equations</a>.</p><p>In other words, a system of the form:</p><p> LS1 = RS1 </p><p> LS2 = RS2 </p><p>will be rewritten as:</p><p> LS1 = RS1 </p><p> LS1 + LS2 = RS1 + RS2 </p><p>where LS and RS are respective left and right sides</p><p>of the original equations.</p><p>This procedure enables us to eliminate</p><p>one of the <a href = \"#VARIABLE\">variables</a> in the second equation.</p>",
                    "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.") +
                 kCenterEnd;
}

QString ExplanationSystemEquations::ThreeEquationForm()
{
    return tr("<p>LS1 = RS1</p><p>LS2 = RS2</p><p>LS3 = RS3</p>",
              "NOTE: LS and RS stand for 'Left Side' and 'Right Side' (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.");
}

void ExplanationSystemEquations::Inconsistent(Explanation &step)
{
    step.html += kCenter + tr("<p>The given system of equations is inconsistent.</p>") + kCenterEnd;
}

void ExplanationSystemEquations::Dependent(Explanation &step)
{
    step.html += kCenter + tr("<p>Since there are more variables than equations, the system is dependent.</p>") + kCenterEnd;
}
