// The per-type rule set of one pass: walks a tree children first and runs each node type's staged
// rules.
#pragma once

#include "simplify/ExpansionRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/FractionRules.h"
#include "simplify/LcdRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/TermRules.h"

class Node_Object;
class StepContext;

// Made for one pass (or for one rule's private work) and deleted at its
// end; a tree's progress lives in its nodes (stage counters, done flags,
// marks), not here.
class NodeSimplifier
{
public:
    explicit NodeSimplifier(StepContext *context);
    ~NodeSimplifier();
    NodeSimplifier(const NodeSimplifier &) = delete;
    NodeSimplifier &operator=(const NodeSimplifier &) = delete;

    // One pass over node: its children first (a node waits while a child
    // is not done), then its own rules, at most one changing rule per node.
    // In numeric mode every node goes to numeric evaluation instead. The
    // context's changed flag carries the report; returns the node that now
    // stands in node's place. What the rules refused with waits in the
    // context's record for the caller to report.
    Node_Object *SimplifyNode(Node_Object *node, bool numeric);
    // SimplifyNode, and what the rules refused with becomes the problem's
    // pending message as the walk ends.
    Node_Object *SimplifyNodeReported(Node_Object *node, bool numeric);

    // --- Fields, in declaration order ------------------------------------
    StepContext *context; // not owned
    LikeFactorRules likeFactorRules;
    FactoringRules factoringRules;
    ExpansionRules expansionRules;
    LcdRules lcdRules;
    TermRules termRules;
    FractionRules fractionRules;

private:
    // The rules of the node's own type.
    Node_Object *RunOwnRules(Node_Object *node);
};
