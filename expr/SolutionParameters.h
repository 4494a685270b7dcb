// How problems are solved: the six choices the main window keeps and copies into each new problem.
#pragma once

// The values are the choice ids of the solution settings window and the
// numbers stored in the settings and the worksheet files.
struct SolutionParameters
{
    int quadraticMethod = 0;    // 0 Factoring, 1 Completing the square, 2 Quadratic formula
    int systemMethod = 3;       // 0 Elimination, 1 Substitution, 2 Cramer's Rule, 3 Smart choice
    int arithmetic = 0;         // 1 Real, 0 Integer
    int inequalityNotation = 1; // 1 Interval, 0 Inequality
    int angleUnit = 0;          // 0 Degrees, 1 Radians
    bool showGraph = false;     // "Show graph after solution"
};
