// Trigonometric and logarithm rules, and the expansion pass of logarithms.
#include "simplify/LogTrigRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastLogStage = 0;
constexpr int kLastTrigStage = 0;
} // namespace

Node_Object *SimplifyLog(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Log, kLastLogStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

Node_Object *EvaluateTrigFunction(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Trig, kLastTrigStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}

void ExpansionPass(NodeSimplifier &, Node_Object *&, bool &)
{
    // Comes with the logarithm rules.
}
