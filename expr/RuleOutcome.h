// What a rule or a solving step reports beside the steps it records: whether it rewrote the tree,
// and the message it stopped with.
#pragma once

#include "app/NoMessage.h"

// Returned by the step; the step pass makes its message the problem's
// pending message (StepState::ReportOutcome), which the command shows when
// no line was added.
struct RuleOutcome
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
    bool Stopped() const { return message != kNoMessage; }
};
