// The sum rules: the staged machine of a sum (type Plus).
#include "simplify/SumRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastSumStage = 0;
} // namespace

Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Plus, kLastSumStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}
