// The determinant of a matrix, by its staged steps.
#include "simplify/DeterminantRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastDeterminantStage = 0;
} // namespace

Node_Object *SimplifyDeterminant(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::MatrixDet, kLastDeterminantStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}
