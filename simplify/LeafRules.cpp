// Leaf, bracket, absolute-value and mixed-number rules, and the silent clean-up of trivial parts.
#include "simplify/LeafRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastValueStage = 0;
constexpr int kLastParenthesisStage = 0;
constexpr int kLastAbsStage = 0;
constexpr int kLastMixedStage = 0;
} // namespace

Node_Object *SimplifyValue(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Value, kLastValueStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

Node_Object *SimplifyParenthesis(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Parenthesis, kLastParenthesisStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

Node_Object *SimplifyAbs(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Abs, kLastAbsStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

Node_Object *SimplifyMixed(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Mixed, kLastMixedStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

Node_Object *ReplaceE(NodeSimplifier &simplifier, Node_Object *node)
{
    simplifier.context->changed = false;
    node->done = true;
    return node;
}

Node_Object *ReplacePi(NodeSimplifier &simplifier, Node_Object *node)
{
    simplifier.context->changed = false;
    node->done = true;
    return node;
}

void RemoveTrivialities(NodeSimplifier &, Node_Object *&)
{
    // Comes with the leaf rules.
}
