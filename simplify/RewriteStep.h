// The one way a rule changes a tree: link the new part, delete the old, record the step.
#pragma once

#include "simplify/CallableRef.h"

class Explanation;
class Node_Object;
class StepContext;

// Fills the text of a recorded step. Most rewrites record nothing, so the
// text builder is only referred to, never copied into a std::function.
using StepText = CallableRef<void(Explanation &)>;

// Made by a rule before it touches the tree, so that the step checker sees
// the tree as it was; Replace or Record ends the rewrite. While the
// context's explain flag is clear nothing is recorded, but the tree still
// changes and the changed flag is still set. A rewrite that ends neither
// way changed nothing.
class RewriteStep
{
public:
    // rule is an internal identifier (never shown) that tests read to tell
    // which rule fired; level is the step level the owning line is raised
    // to (0 leaves it).
    RewriteStep(StepContext &context, Node_Object *place, const char *rule, int level);
    ~RewriteStep();
    RewriteStep(const RewriteStep &) = delete;
    RewriteStep &operator=(const RewriteStep &) = delete;

    // replacement takes old's place and sign; old and whatever still hangs
    // below it is deleted (a rule first unlinks the parts it reuses). The
    // step is recorded on target, or on replacement when target is null.
    // Returns replacement.
    Node_Object *Replace(Node_Object *old, Node_Object *replacement, const StepText &text,
                         Node_Object *target = nullptr);
    // The rule has already changed the tree in place: records the step on
    // target (the node that now stands in the rewritten place).
    void Record(Node_Object *target, const StepText &text);

private:
    void Finish(Node_Object *target, const StepText &text);

    StepContext &context;
    const char *rule;
    int level;
    bool open = true;
};

// The linking half of Replace, for tree helpers that run inside a rule's
// rewrite: replacement takes old's place, parent, neighbours and sign and
// becomes owned by old's line; old's subtree is deleted and the line
// forgets every reference into it. Returns replacement.
Node_Object *ReplaceSubtree(Node_Object *old, Node_Object *replacement);
