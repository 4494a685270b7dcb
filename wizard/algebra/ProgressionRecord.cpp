// The state of one progression solver and its generic step: a copy of its line, simplified once.
#include "wizard/algebra/ProgressionRecord.h"

#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "solve/StepPass.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"

namespace {

// The steps of from move to to, which they now explain.
void CarrySteps(Tree_Object *from, Tree_Object *to)
{
    for (auto &step : from->explanations) {
        if (auto *explanation = dynamic_cast<Explanation *>(step.get()))
            explanation->madeOn = to;
        to->explanations.push_back(std::move(step));
    }
    from->explanations.clear();
}

} // namespace

KeptValue::KeptValue() = default;

KeptValue::~KeptValue() = default;

void KeptValue::Set(const ValueNodeTools &tools, Node_Object *value, Paper *page)
{
    holder.reset();
    if (!value)
        return;
    Node_Object *copy = tools.CopyNode(value, nullptr);
    if (!copy)
        return;
    holder = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, copy);
}

Node_Object *KeptValue::Node() const
{
    return holder ? holder->root : nullptr;
}

ProgressionRecord::ProgressionRecord() : tools(std::make_unique<ValueNodeTools>()) {}

ProgressionRecord::~ProgressionRecord() = default;

void ProgressionRecord::SetLine(Tree_Object *newLine)
{
    if (ownedLine.get() == newLine)
        return;
    ownedLine.reset(newLine);
    line = newLine;
}

bool ProgressionRecord::Release(Tree_Object *taken)
{
    if (!taken || ownedLine.get() != taken)
        return false;
    ownedLine.release();
    return true;
}

Tree_Object *ProgressionRecord::NextLine(Paper *page, Data *problem)
{
    if (!line || !line->root)
        return nullptr;
    // The previous line stays alive until its steps are carried over.
    std::unique_ptr<Tree_Object> previousOwned = std::move(ownedLine);
    Tree_Object *previous = line;
    Tree_Object *copy = CopyStep(previous, tools.get());
    ownedLine.reset(copy);
    line = copy;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    ProblemCommands commands(*problem);
    if (!problem->RealArithmetic() && ContainsDecimal(copy->root, false)) {
        // Typed decimals become fractions before anything is worked out.
        tools->DecimalsToFractions(copy->root, &context);
        commands.UpdateLineVisibility(copy, false);
    } else {
        if (copy->root->type == NodeType::Equal && copy->root->lastChild)
            context.RunOnSubtree(copy->root->lastChild);
        commands.UpdateLineVisibility(copy, true);
        // A line the problem never took cannot show its steps: the line
        // that follows from it shows them when its own pass explains nothing.
        if (copy->explanations.empty() && previousOwned)
            CarrySteps(previousOwned.get(), copy);
    }
    if (page && problem->LastLine())
        page->PlaceBelow(problem->LastLine(), copy);
    return copy;
}
