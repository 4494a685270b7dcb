// The graphing process as the step pass sees it: a variable scope around one graphing step.
#pragma once

#include "solve/GraphStepHook.h"

// Installed once by the program (and by tests that graph); each graph pass
// then takes its step through GraphStep with a variable scope of its own.
class GraphStepRunner : public GraphStepHook
{
public:
    RuleOutcome GraphingStep(StepContext &context, Node_Object *&root) override;
    bool Classify(StepContext &context, Node_Object *node, int &kind) override;
    int AssignVariables(StepContext &context, Node_Object *node) override;
};
