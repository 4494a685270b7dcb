// How problems are solved: the six choices the main window keeps and copies into each new problem.
#pragma once

// The values of the choices are the choice ids of the solution settings
// window and the numbers stored in the settings and the worksheet files.

// How quadratic equations are solved.
enum QuadraticMethod : int {
    kQuadraticFactoring = 0,
    kQuadraticCompletingSquare = 1,
    kQuadraticFormula = 2,
};

// How systems of equations are solved.
enum SystemMethod : int {
    kSystemElimination = 0,
    kSystemSubstitution = 1,
    kSystemCramersRule = 2,
    kSystemSmartChoice = 3,
};

// The unit of angles.
enum AngleUnit : int {
    kAngleDegrees = 0,
    kAngleRadians = 1,
};

struct SolutionParameters
{
    int quadraticMethod = kQuadraticFactoring; // a QuadraticMethod
    int systemMethod = kSystemSmartChoice;     // a SystemMethod
    int arithmetic = 0;                        // 1 Real, 0 Integer
    int inequalityNotation = 1;                // 1 Interval, 0 Inequality
    int angleUnit = kAngleDegrees;             // an AngleUnit
    bool showGraph = false;                    // "Show graph after solution"
};
