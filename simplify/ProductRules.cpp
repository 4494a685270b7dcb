// The product rules: the staged machine of a product (type Multiply) and the removal of brackets inside products.
#include "simplify/ProductRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastProductStage = 0;
} // namespace

Node_Object *MultiplyRules(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Multiply, kLastProductStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

void RemoveProductParentheses(NodeSimplifier &, Node_Object *&, bool &)
{
    // Comes with the product rules.
}
