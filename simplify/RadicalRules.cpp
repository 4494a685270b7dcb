// The radical rules: the staged machine of a radical (type Root).
#include "simplify/RadicalRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PowerRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of the machine (the stage after it finishes the machine).
constexpr int kLastRadicalStage = 11;
constexpr int kHideIndexLevel = 1;

// Stage 1: a root of numbers as a number, in numeric mode only.
void EvaluateRadicalStage(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    changed = false;
    if (!simplifier.context->numeric)
        return;
    Node_Object *result = EvaluatePowerRoot(simplifier, radical);
    if (result == radical) {
        radical->done = false;
        return;
    }
    radical = result;
    radical->done = true;
    changed = true;
}

} // namespace

void HideIndexTwo(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    changed = false;
    auto *root = static_cast<Root_Object *>(radical);
    Node_Object *index = radical->lastChild;
    if (!IsType(radical, NodeType::Root) || !root->indexVisible || !IsValue(index) ||
        ValueOf(index) != 2.0 || index->sign != '+')
        return;
    // The index 2 of a square root is not written.
    RewriteStep step(*simplifier.context, radical, "HideIndexTwo", kHideIndexLevel);
    root->indexVisible = false;
    step.Record(radical, [](Explanation &explanation) { ExplanationRoot::DropIndexTwo(explanation); });
    changed = true;
}

Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node)
{
    node->restart = false;
    return RunStagedMachine(*simplifier.context, node, NodeType::Root, kLastRadicalStage,
                            [&simplifier](int stage, Node_Object *&radical) {
                                bool changed = false;
                                switch (stage) {
                                case 0: // root of 1 → 1, root of 0 → 0; index 0 refused; root(-1) → i
                                    PowerSpecialCases(simplifier, radical, changed);
                                    break;
                                case 1: // a root of numbers evaluated (numeric mode)
                                    EvaluateRadicalStage(simplifier, radical, changed);
                                    break;
                                case 2: // odd index: the radicand's minus out; even: root(-1) apart
                                    NegativeBaseRules(simplifier, radical, changed);
                                    break;
                                case 10: // numbers evaluated one level
                                    EvaluateNumbersStage(simplifier, radical, changed);
                                    break;
                                case 11: // index 2 hidden
                                    HideIndexTwo(simplifier, radical, changed);
                                    break;
                                // Stages 3 to 9 take factors out of the radical, reduce
                                // index and exponents, join nested radicals and write
                                // radicals of powers as powers.
                                default:
                                    break;
                                }
                            });
}
