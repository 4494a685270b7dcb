// The staged-rule convention that every rule machine of the simplifier follows.
#include "simplify/StagedMachine.h"

#include "expr/Node_Object.h"
#include "simplify/NodePosition.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

Node_Object *RunStagedMachine(StepContext &context, Node_Object *node, int type, int lastStage,
                              StageRuleRef rule, StageRuleRef preStage, int limit)
{
    context.changed = false;
    bool finished = false;
    if (node->stage > (limit < 0 ? lastStage + 1 : limit))
        node->stage = 0;
    // What a stage refuses with waits in the walk's record: the walk
    // reports it once the node's own rules have run, the step pass before
    // a private pass starts.
    if (preStage && node->stage == 0)
        preStage(0, node);

    while (node && !context.changed && node->stage <= lastStage + 1 && node->type == type) {
        if (node->stage == lastStage + 1)
            finished = true;
        else
            rule(node->stage, node);
        if (!node)
            return nullptr;

        // Tidying may put another node in the place; one that keeps the
        // machine's type keeps the machine's position too.
        const bool done = node->done;
        const int stage = node->stage;
        // A stage that changed nothing left the tree as the last tidy did;
        // tidying it again walked the whole subtree after nearly every
        // stage for nothing.
        if (context.changed)
            node = TidyNode(node, false);
        if (!node)
            return nullptr;
        if (node->type != type)
            break;
        node->stage = stage + 1;
        node->done = done;
        if (!finished)
            finished = IsSettled(node);
        if (finished)
            break;
    }
    if (!node)
        return nullptr;
    if (node->restart) {
        node->stage = 0;
        node->restart = false;
    }
    node->done = finished && AllChildrenDone(node);
    return node;
}
