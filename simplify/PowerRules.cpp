// The power rules: the staged machine of a power (type Power).
#include "simplify/PowerRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/LogTrigRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of the power machine (the stage after it finishes the machine).
constexpr int kLastPowerStage = 8;
} // namespace

Node_Object *SimplifyPower(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Power, kLastPowerStage,
                            [&simplifier](int stage, Node_Object *&power) {
                                bool changed = false;
                                switch (stage) {
                                case 2: // b^(log_b(x)) → x
                                    PowerOfLogBase(simplifier, power, changed);
                                    break;
                                case 8: // M^2 → M·M; M^-1 → the start of the inverse
                                    MatrixPowerRule(simplifier, power, changed);
                                    break;
                                // The other stages come with the power family.
                                default:
                                    break;
                                }
                            });
}
