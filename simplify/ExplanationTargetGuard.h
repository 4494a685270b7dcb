// Keeps the problem's explanation anchor across a piece of work that may move it.
#pragma once

class StepContext;

// Made at the start of the work, on the stack or on the heap; its end puts
// the saved anchor back into the context's problem, on every path out.
class ExplanationTargetGuard
{
public:
    explicit ExplanationTargetGuard(const StepContext *context);
    ~ExplanationTargetGuard();
    ExplanationTargetGuard(const ExplanationTargetGuard &) = delete;
    ExplanationTargetGuard &operator=(const ExplanationTargetGuard &) = delete;

    const StepContext *context; // not owned; may be null
    int savedAnchor = -1;
};
