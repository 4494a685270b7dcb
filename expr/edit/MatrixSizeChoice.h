// The size of a new matrix or determinant, asked of the user; the size the question starts from.
#pragma once

class LineHost;

// The last accepted size, 2 by 2 at start. The main window keeps one for the
// run, so that it is shared by all its lines and pages; it is not saved.
class MatrixSizeChoice
{
public:
    // Asks the user of host's page for rows and columns, starting with the
    // last size its window accepted (2 by 2 without one); with square set
    // only equal numbers are accepted. False when cancelled or when there is
    // no one to ask.
    static bool Ask(LineHost *host, bool square, int &rows, int &columns);
    // Remembers an accepted size in host's window for the next question.
    static void Remember(LineHost *host, int rows, int columns);

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    void Accept(int rows, int columns);

private:
    int rows = 2;
    int columns = 2;
};
