// The record that a check or solving step receives: its context, the system solver's chosen
// variable and a result code.
#pragma once

class StepContext;

// Made for one check or solving step; its end writes the chosen variable
// back into the problem, so that the system solver's choice carries over
// from one pass to the next.
class SolveScope
{
public:
    // Takes the chosen variable from the context's problem; result 0.
    explicit SolveScope(StepContext *context);
    ~SolveScope();
    SolveScope(const SolveScope &) = delete;
    SolveScope &operator=(const SolveScope &) = delete;

    StepContext *context; // not owned
    int chosenVariable;   // index in the solve-for list; -1 for none
    // 0 while solving; 68 every real number solves, 69 no solution, 102
    // solution statement built; 63, 75 and 101 end the system machines.
    int result = 0;
};
