// A guard for private work on copies: explanations off and the pass's change report kept while it
// lives.
#pragma once

class StepContext;

// Steps taken while the guard lives are neither explained nor reported:
// the context's explain flag and changed flag are restored when it ends.
class QuietWork
{
public:
    explicit QuietWork(StepContext &context);
    ~QuietWork();
    QuietWork(const QuietWork &) = delete;
    QuietWork &operator=(const QuietWork &) = delete;

private:
    StepContext &context;
    bool explain;
    bool changed;
};
