// The rule object of fractions and divisions, and the staged machines of the two node types.
#include "simplify/FractionRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/StagedMachine.h"

namespace {
constexpr int kLastFractionStage = 0;
constexpr int kLastDivideStage = 0;
} // namespace

FractionRules::FractionRules(StepContext *context) : context(context), factoringRules(context) {}

Node_Object *SimplifyFraction(FractionRules &rules, Node_Object *node)
{
    return RunStagedMachine(*rules.context, node, NodeType::Dive, kLastFractionStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // The fraction rules come with their own family.
                                default:
                                    break;
                                }
                            });
}

Node_Object *SimplifyDivide(FractionRules &rules, Node_Object *node)
{
    return RunStagedMachine(*rules.context, node, NodeType::Divide, kLastDivideStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // The division rules come with the fraction family.
                                default:
                                    break;
                                }
                            });
}
