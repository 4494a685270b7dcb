// The record that a check or solving step receives: its context, the system solver's chosen
// variable and a result code.
#pragma once

class StepContext;

// How a solving step ended, as the machines above it read it; a code space of
// its own, apart from the message catalogue.
enum class SolveEnd : int {
    Solving = 0,                // still solving
    AbsoluteValueInSystem = 40, // a system holds an absolute value
    TooManyEquations = 41,      // more equations than a system may have
    NotASystem = 62,            // the lines are no system
    MethodCannotGoOn = 63,      // ends the system machines
    NonLinearSystem = 65,       // a variable of the system is not plain
    MixedSystem = 66,           // equations mixed with inequalities
    MoreEquationsThanVariables = 67,
    EveryValueSolves = 68,      // every real number solves; a dependent system
    NoSolution = 69,            // no value solves; an inconsistent system
    RadicalInequality = 73,     // the variable under a radical of an inequality
    SidesNotSimplified = 75,    // a constant equation's sides are not simplified yet
    ExponentialInequality = 76, // the variable in an exponent of an inequality
    SystemStopped = 101,        // the two-equation machine kept its line
    StatementBuilt = 102,       // the solution statement is built
    PowerRefused = 112,         // not a power of the variable compared with zero
};

// Made for one check or solving step; its end writes the chosen variable
// back into the problem, so that the system solver's choice carries over
// from one pass to the next.
class SolveScope
{
public:
    // Takes the chosen variable from the context's problem; still solving.
    explicit SolveScope(StepContext *context);
    ~SolveScope();
    SolveScope(const SolveScope &) = delete;
    SolveScope &operator=(const SolveScope &) = delete;

    StepContext *context; // not owned
    int chosenVariable;   // index in the solve-for list; -1 for none
    SolveEnd result = SolveEnd::Solving;
};
