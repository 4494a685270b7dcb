// The matrix: a grid of cells, each an expression, between square brackets.
#pragma once

#include "expr/BracketLayout.h"
#include "expr/Node_Object.h"

#include <vector>

class Row_Object;

// Children: the rows (Row_Object), whose children are the cells. The
// determinant, the inverse display and the product derive from it and share
// its slot bodies. The grid's shape is read from the rows at every measure,
// so rows and cells linked in later are always covered by the arrays.
class Matrix_Object : public Node_Object
{
public:
    // With withCells, rows new rows of columns placeholders each.
    Matrix_Object(int rows, int columns, Tree_Object *owner, bool withCells);
    Matrix_Object(const Matrix_Object &source, bool deep);
    ~Matrix_Object() override;

    // Arrows into and out of the grid, Tab and Backtab between the cells.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    // A line beside the bracket, 2 pixels longer than it at each end.
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    void WriteMathML(QString &out) override;

    // Tab (forward) or Backtab: the cursor to the start of the next or
    // previous cell, wrapping around the grid. False when the cursor is not
    // in a cell of this matrix.
    bool MoveToNeighbourCell(bool backward);
    // The row the cursor last left the matrix from; the first row when that
    // row is gone or none was remembered.
    Row_Object *RememberedRow() const;
    // Remembers row when it is a row of this matrix.
    void RememberRow(Node_Object *row);
    // The cell (child of a row of this matrix) that holds node, else null.
    Node_Object *CellHolding(Node_Object *node) const;

    std::vector<int> columnWidths; // one per column, recomputed at every measure
    std::vector<int> rowOffsets;   // baseline of each row below the matrix baseline
    char open = '[';
    char close = ']';
    int innerMargin = 4; // between the grid and the brackets
    int itemGap = 1;     // after the matrix in its own row
    int rowGap = 8;      // between neighbouring rows
    BracketLayout layout;
    bool clickHit = false;
    int columns = 0;
    int rows = 0;
    // Not owned: one of the children, checked before every use.
    Row_Object *rememberedRow = nullptr;

protected:
    // Rows and columns from the rows actually linked; both arrays sized to them.
    void FitShape();
    // The cell's content width: its row of items with their gaps.
    int CellWidth(Row_Object *row, Node_Object *cell) const;

private:
    void InitSettings();
    // Column widths grow to the row's cells; the row's size is set.
    void MeasureRow(Row_Object *row);
    // Places every row and right-aligns each cell in its column; with a
    // painter the cells are painted as well.
    void PlaceRows(QPainter *painter);
    // Whether the selection covers the matrix as a whole (more than one cell).
    bool SelectedAsWhole() const;
    // Left from the right side (atEnd) or Right from the left side: the
    // cursor to the end or the start of the remembered row, down through
    // its operators to the leaf there.
    void EnterRememberedRow(bool atEnd);
};
