// The record that the system solvers hand from step to step: the solve scope, its context and
// whether the system has three equations.
#pragma once

class SolveScope;
class StepContext;

struct SolverRecord
{
    SolveScope *scope;    // not owned
    StepContext *context; // not owned; the scope's context
    bool threeEquations;  // the system has three equations (names 0, 1 and 2 take part)
    // Cramer's rule runs whatever the method: the CramersRule manipulation
    // orders and completes the left sides as the method Cramer's Rule does.
    bool cramerMode = false;
};
