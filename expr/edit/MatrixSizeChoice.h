// The size of a new matrix or determinant, asked of the user and remembered for the run.
#pragma once

#include <functional>

class LineHost;

class MatrixSizeChoice
{
public:
    // Asks for rows and columns, starting with the last accepted size; with
    // square set only equal numbers are accepted. The host asks the user;
    // false when cancelled or when there is no one to ask.
    static bool Ask(LineHost *host, bool square, int &rows, int &columns);
    // Remembers an accepted size for the next question.
    static void Remember(int rows, int columns);

    // The last accepted size, 2 by 2 at start; shared by all lines and pages.
    static int lastRows;
    static int lastColumns;
    // When set, answers in place of the modal dialog (tests, scripted runs).
    static std::function<bool(bool square, int &rows, int &columns)> answerer;
};
