// The one way a rule changes a tree: link the new part, delete the old, record the step.
#include "simplify/RewriteStep.h"

#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"

#include <algorithm>

namespace {

// The node is one of its parent's children (its parent link may be stale
// after an earlier unlink).
bool IsLinked(const Node_Object *node)
{
    for (const Node_Object *child = node->parent ? node->parent->firstChild : nullptr; child;
         child = child->next) {
        if (child == node)
            return true;
    }
    return false;
}

const Node_Object *TopOf(const Node_Object *node)
{
    while (node && node->parent)
        node = node->parent;
    return node;
}

} // namespace

RewriteStep::RewriteStep(StepContext &context, Node_Object *place, const char *rule, int level)
    : context(context), rule(rule), level(level)
{
    if (RewriteObserver *observer = StepChecks::Observer(context.problem->checks))
        observer->BeforeRewrite(TopOf(place));
}

RewriteStep::~RewriteStep()
{
    if (!open)
        return;
    if (RewriteObserver *observer = StepChecks::Observer(context.problem->checks))
        observer->AfterRewrite(nullptr, rule, nullptr);
}

Node_Object *RewriteStep::Replace(Node_Object *old, Node_Object *replacement, const StepText &text,
                                  Node_Object *target)
{
    ReplaceSubtree(old, replacement);
    Finish(target ? target : replacement, text);
    return replacement;
}

void RewriteStep::Record(Node_Object *target, const StepText &text)
{
    Finish(target, text);
}

void RewriteStep::Finish(Node_Object *target, const StepText &text)
{
    if (!open)
        return;
    open = false;
    context.changed = true;
    Explanation *step = nullptr;
    Tree_Object *line = target ? target->owner : nullptr;
    if (context.explain && line) {
        line->stepLevel = std::max(line->stepLevel, level);
        auto recorded = std::make_unique<Explanation>(target);
        recorded->rule = rule;
        if (text)
            text(*recorded);
        step = recorded.get();
        // A line that takes one step usually takes a few more: room for
        // them at once instead of growing the list step by step.
        if (line->explanations.capacity() == 0)
            line->explanations.reserve(4);
        line->explanations.push_back(std::move(recorded));
        StepChecks::CountStep(context.problem->checks);
    }
    if (RewriteObserver *observer = StepChecks::Observer(context.problem->checks))
        observer->AfterRewrite(TopOf(target), rule, step);
}

Node_Object *ReplaceSubtree(Node_Object *old, Node_Object *replacement)
{
    if (!old || old == replacement)
        return replacement;
    // A part of old (or of any other place) that moves up is taken out of
    // its place first, so that deleting old does not take it along.
    if (replacement && IsLinked(replacement))
        Node_Object::Unlink(replacement, false);
    Tree_Object *line = old->owner;
    if (line) {
        line->ReplaceNode(old, replacement, false);
        if (replacement)
            Node_Object::SetOwnerRecursive(line, replacement);
        line->ReleaseSubtree(old, replacement);
    } else {
        Node_Object::ReplaceBy(old, replacement, true);
    }
    return replacement;
}
