// The line tools of the statistics and progression wizards: the next line's copy, the final-line
// test, the value a line ends with, and the final line in colour.
#include "wizard/algebra/StepTools.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "wizard/algebra/ValueNodeTools.h"

#include <QPainter>

#include <memory>

namespace {

// The colour-table entries of a line's numbers and letters.
const int kNumberColourEntry = 0;
const int kLetterColourEntry = 1;

} // namespace

Tree_Object *CopyStep(Tree_Object *step, const ValueNodeTools *tools)
{
    if (!step)
        return nullptr;
    // The copy is built with a null owner because the line that will own it does not exist yet;
    // its root then goes into the line's constructor. A root that is missing or cannot be copied
    // gives a line with a null root, which callers must test for, as StepWouldChange does.
    Node_Object *copy = tools->CopyNode(step->root, nullptr);
    auto *line = new Tree_Object(step->originX, step->originY, step->style, step->host, copy);
    line->visible = step->visible;
    return line;
}

bool IsFinalStep(const Tree_Object *step)
{
    return !step || !step->root || step->root->done;
}

bool StepWouldChange(Tree_Object *step, Data *problem, const ValueNodeTools *tools)
{
    if (!step || !step->root || step->root->type != NodeType::Equal || !problem)
        return false;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    context.changed = true;
    // A trial: its steps are never shown.
    context.explain = false;
    // Both sides of the comparison come from CopyStep because copying rewrites numbers: 2.50
    // becomes 2.5 in both copies, so the rewriting alone does not count as a change.
    std::unique_ptr<Tree_Object> unchanged(CopyStep(step, tools));
    std::unique_ptr<Tree_Object> passed(CopyStep(step, tools));
    // CopyNode drops placeholders, so an equation with a placeholder on the right arrives here
    // with one child, and lastChild would then be its left side.
    if (!unchanged->root || !passed->root || passed->root->childCount < 2)
        return false;
    context.RunOnSubtree(passed->root->lastChild);
    // The verdict comes from the trees and not from context.changed, which was already true before
    // the pass.
    return !EqualTrees(unchanged->root, passed->root);
}

void SimplifyRightSide(Tree_Object *step, StepContext *context, bool numeric)
{
    if (!step || !step->root || step->root->type != NodeType::Equal || !step->root->lastChild ||
        step->root->childCount < 2)
        return;
    // The pass works on a copy of the context so that its graph and numeric settings end with this
    // call; only changed is handed back. After the early return above, context->changed keeps the
    // caller's value.
    StepContext pass(*context);
    pass.graph = false;
    pass.numeric = numeric;
    pass.RunOnSubtree(step->root->lastChild);
    context->changed = pass.changed;
}

Node_Object *NumericRightSide(Tree_Object *step)
{
    if (!step || !step->root)
        return nullptr;
    Node_Object *root = step->root;
    if (root->type == NodeType::Forest || root->type == NodeType::Literal || !root->lastChild)
        return nullptr;
    Node_Object *right = root->lastChild;
    // The result is the step's own node, not a copy, so it lives only as long as the line's tree
    // does.
    if (right->type == NodeType::Value || ValueNodeTools::IsNumberFraction(right))
        return right;
    return nullptr;
}

QString ValueText(Node_Object *node)
{
    if (!node)
        return QString();
    const QString minus = QStringLiteral("-");
    if (node->type == NodeType::Value)
        return (node->sign == '-' ? minus : QString()) + node->String();
    if (node->type == NodeType::Dive && ValueNodeTools::IsNumberFraction(node)) {
        Node_Object *numerator = node->firstChild;
        Node_Object *denominator = node->lastChild;
        // Three signs combine here, and an even number of minuses cancels: -1 over 2 gives "-1/2",
        // while the same fraction with a minus in front gives "1/2".
        const bool negative = (numerator->sign != denominator->sign) != (node->sign == '-');
        return (negative ? minus : QString()) + numerator->String() + QStringLiteral("/") +
               denominator->String();
    }
    return QString();
}

void PaintStepInColor(Paper *page, Tree_Object *step, QPainter *painter, const QColor &colour)
{
    if (!step || !painter)
        return;
    PageWindow *window = page ? page->mainWindow : nullptr;
    if (!window) {
        step->Paint(painter);
        return;
    }
    // Both entries are read before either is changed. The table belongs to the window, so without
    // putting them back whatever is painted next would take this colour too.
    const QColor numbers = window->ColorEntry(kNumberColourEntry);
    const QColor letters = window->ColorEntry(kLetterColourEntry);
    window->SetColor(kNumberColourEntry, colour);
    window->SetColor(kLetterColourEntry, colour);
    step->Paint(painter);
    window->SetColor(kNumberColourEntry, numbers);
    window->SetColor(kLetterColourEntry, letters);
}
