// Matrix arithmetic: the rules of matrices and their rows.
#include "simplify/MatrixRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastMatrixStage = 0;
} // namespace

void SimplifyMatrix(NodeSimplifier &simplifier, Node_Object *node)
{
    RunStagedMachine(*simplifier.context, node, node->type, kLastMatrixStage,
                     [](int stage, Node_Object *&) {
                         switch (stage) {
                         // No matrix rule changes anything yet.
                         default:
                             break;
                         }
                     });
}
