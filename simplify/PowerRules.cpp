// The power rules: the staged machine of a power (type Power).
#include "simplify/PowerRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastPowerStage = 0;
} // namespace

Node_Object *SimplifyPower(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Power, kLastPowerStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}
