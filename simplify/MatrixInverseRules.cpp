// The inverse of a matrix by row operations.
#include "simplify/MatrixInverseRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastInverseStage = 0;
} // namespace

Node_Object *SimplifyMatrixInverse(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::MatrixInv, kLastInverseStage,
                            [](int stage, Node_Object *&) {
                                switch (stage) {
                                // No rule of this family changes anything yet.
                                default:
                                    break;
                                }
                            });
}
