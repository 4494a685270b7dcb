// Which variable of a line runs along the horizontal axis and which along the vertical one.
#include "graph/GraphVariables.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"

#include <QStringList>

namespace {

// Collects the distinct variable names of a line, records their count and gives one or two of them
// an axis. The choice goes into both the VariableScope and the problem, where slot 1 takes the
// vertical name and slot 2 the horizontal one. For two names the rules run in order: the x and y
// pair first, then a first name inside a function, then alphabetical order.
const Node_Object *FirstLiteralNamed(const Node_Object *node, const QString &name)
{
    if (!node)
        return nullptr;
    if (IsPlainVariable(node) && static_cast<const Literal_Object *>(node)->Text() == name)
        return node;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (const Node_Object *found = FirstLiteralNamed(child, name))
            return found;
    }
    return nullptr;
}

bool InsideFunction(const Node_Object *node)
{
    // The climb follows the parent links to the top, so depth does not matter: in log(2·(t + 1)) t
    // counts as inside although its direct parent is a sum.
    for (const Node_Object *up = node ? node->parent : nullptr; up; up = up->parent) {
        if (up->type == NodeType::Log || up->type == NodeType::Trig)
            return true;
    }
    return false;
}

void Assign(VariableScope &scope, const QString &vertical, const QString &horizontal)
{
    Data *problem = scope.context->problem;
    scope.vertical = vertical;
    scope.horizontal = horizontal;
    problem->SetVariableName(vertical, 1);
    problem->SetVariableName(horizontal, 2);
    // This replaces the solve-for name that the caller's choice may rest on. As the vertical name
    // is stored, repeating the assignment on the same line picks the same axes.
    problem->SetSolveFor(vertical);
}

} // namespace

int AssignGraphVariables(VariableScope &scope, Node_Object *node)
{
    ExplanationTargetGuard guard(scope.context);
    Data *problem = scope.context->problem;
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    const int count = names.size();
    // Recorded before the early return, so the problem learns the count even when no axis is
    // assigned.
    problem->RecordVariableCount(count);
    if (count == 0 || count > 2)
        return count;

    if (count == 1) {
        const QString v = names.first();
        if (v == QLatin1String("x") || v == QLatin1String("X")) {
            // x alone: the vertical axis is y (Y for X).
            scope.horizontal = v;
            scope.vertical = v == QLatin1String("x") ? QStringLiteral("y") : QStringLiteral("Y");
            problem->SetVariableName(v, 2);
            problem->SetVariableName(scope.vertical, 1);
        } else if (v == QLatin1String("y") || v == QLatin1String("Y")) {
            scope.vertical = v;
            scope.horizontal = v == QLatin1String("y") ? QStringLiteral("x") : QStringLiteral("X");
            problem->SetVariableName(v, 1);
            problem->SetVariableName(scope.horizontal, 2);
        } else {
            // Any other name runs along the horizontal axis; the scope's
            // vertical name follows its case and reaches the problem when
            // the scope ends.
            scope.horizontal = v;
            // Lower-case letters sort after Z by character code: t is paired with y, T with Y.
            scope.vertical = v > QLatin1String("Z") ? QStringLiteral("y") : QStringLiteral("Y");
            problem->SetVariableName(v, 2);
        }
        // A single variable is solved for even when it runs horizontally, unlike in Assign, which
        // takes the vertical name.
        problem->SetSolveFor(v);
        return count;
    }

    QString a = names.at(0);
    QString b = names.at(1);
    const QString solveFor = problem->SolveFor();
    const bool xy = (a == QLatin1String("x") && b == QLatin1String("y")) ||
                    (a == QLatin1String("y") && b == QLatin1String("x"));
    const bool capitalXY = (a == QLatin1String("X") && b == QLatin1String("Y")) ||
                           (a == QLatin1String("Y") && b == QLatin1String("X"));
    if (xy || capitalXY) {
        const QString x = xy ? QStringLiteral("x") : QStringLiteral("X");
        const QString y = xy ? QStringLiteral("y") : QStringLiteral("Y");
        // A problem already solving for x keeps x as the subject, which puts x on the vertical
        // axis.
        if (solveFor == x)
            Assign(scope, x, y);
        else
            Assign(scope, y, x);
    } else if (InsideFunction(FirstLiteralNamed(node, a))) {
        // The first name met stands inside a logarithm or a trigonometric
        // function: it is the function's argument, so it runs horizontally.
        Assign(scope, b, a);
    } else {
        // Case is ignored, and afterwards a is the earlier name. For t and p this gives a = p and
        // b = t, so t is vertical unless the problem solves for p.
        if (b.toLower() < a.toLower())
            std::swap(a, b);
        if (solveFor == a)
            Assign(scope, a, b);
        else
            Assign(scope, b, a);
    }
    return count;
}
