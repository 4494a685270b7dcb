// What a rule or a solving step reports beside the steps it records: whether it rewrote the tree,
// and the message it stopped with.
#pragma once

#include "app/NoMessage.h"

// Returned by the step; the step pass makes its message the problem's
// pending message (StepState::ReportOutcome), which the command shows when
// no line was added.
struct [[nodiscard]] RuleOutcome
{
    bool changed = false;     // the step rewrote the tree
    int message = kNoMessage; // a message code; kNoMessage: the step went on

    // The step stopped with message code.
    static RuleOutcome Stop(int code)
    {
        RuleOutcome outcome;
        outcome.message = code;
        return outcome;
    }
    // The step went on; changed tells whether it rewrote the tree.
    static RuleOutcome Went(bool changed)
    {
        RuleOutcome outcome;
        outcome.changed = changed;
        return outcome;
    }
    // This outcome, telling whether the step rewrote the tree.
    RuleOutcome Changed(bool rewrote) const
    {
        RuleOutcome outcome = *this;
        outcome.changed = rewrote;
        return outcome;
    }
    bool Stopped() const { return message != kNoMessage; }
};

// A step's own change, marked on the pass's change flag while the step
// runs: the flag starts clear for the step, so that what the step reads
// there is its own change (the rewrites it records mark the same flag);
// when the step ends, the flag also keeps what the pass had marked before.
class StepChangeScope
{
public:
    explicit StepChangeScope(bool &passFlag) : flag(passFlag), before(passFlag) { flag = false; }
    ~StepChangeScope() { flag = flag || before; }
    StepChangeScope(const StepChangeScope &) = delete;
    StepChangeScope &operator=(const StepChangeScope &) = delete;

    bool &flag; // the pass's flag: the step's own change while it runs

private:
    bool before;
};
