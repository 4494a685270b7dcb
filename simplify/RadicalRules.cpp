// The radical rules: the staged machine of a radical (type Root).
#include "simplify/RadicalRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/PowerRules.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastRadicalStage = 0;
} // namespace

Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Root, kLastRadicalStage,
                            [&simplifier](int stage, Node_Object *&radical) {
                                bool changed = false;
                                switch (stage) {
                                case 0: // root of 1 → 1, root of 0 → 0; index 0 refused
                                    PowerSpecialCases(simplifier, radical, changed);
                                    break;
                                // The other radical rules come with their family.
                                default:
                                    break;
                                }
                            });
}
