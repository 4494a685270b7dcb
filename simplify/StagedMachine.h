// The staged-rule convention that every rule machine of the simplifier follows.
#pragma once

#include "simplify/CallableRef.h"

#include <functional>

class Node_Object;
class StepContext;

// Runs the rule of one stage on node; a rule that rewrites goes through a
// RewriteStep (which sets the context's changed flag) and may put another
// node in node's place, handing it back through the reference.
using StageRule = std::function<void(int stage, Node_Object *&node)>;

// A stage rule as the machine is handed it: a reference to the caller's
// callable, which must outlive the call (a lambda written in the call
// does). The machine runs for every node of every pass, and a StageRule
// built for each run cost more than the machine's own work.
using StageRuleRef = CallableRef<void(int stage, Node_Object *&node)>;

// One run of a node's staged machine, stages 0 to lastStage, in a pass:
// the node's stage counter says where the run starts; the run stops after
// the first stage that changes the tree (the counter then already points at
// the following stage, where the next pass resumes), when the node takes
// another type, or after the stage past the last one, which changes nothing
// and finishes the machine (as does a settled node). A finished machine
// whose children are all done marks the node done; a restart mark sends the
// counter back to 0. preStage, when given, runs first whenever the counter
// is 0. A counter above limit on entry starts the machine over at 0; limit
// is the finishing stage (lastStage + 1) unless the machine names its own:
// a product's counter left on its finishing stage by a changing last stage
// must run the stages again, or A·B·C would stop after A·B. Returns the node
// that stands in node's place.
Node_Object *RunStagedMachine(StepContext &context, Node_Object *node, int type, int lastStage,
                              StageRuleRef rule, StageRuleRef preStage = nullptr, int limit = -1);
