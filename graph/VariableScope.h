// Holds the two graph variables and a node simplifier for a piece of graphing or solving work.
#pragma once

#include <QString>

#include <memory>

class NodeSimplifier;
class StepContext;

// Made at the start of the work and destroyed at its end; whatever the work
// did to the problem's two variable names, the end writes back the names
// the scope holds then.
class VariableScope
{
public:
    // Takes the problem's variable 1 as the vertical and variable 2 as the
    // horizontal variable, and makes a node simplifier for the context.
    explicit VariableScope(StepContext *context);
    ~VariableScope();
    VariableScope(const VariableScope &) = delete;
    VariableScope &operator=(const VariableScope &) = delete;

    // Empties both names, so the end leaves the problem without names.
    void ClearSavedNames();

    StepContext *context; // not owned
    std::unique_ptr<NodeSimplifier> simplifier;
    QString vertical;
    QString horizontal;
};
