// The grid of one-digit cells in which a column-arithmetic wizard writes its computation on the
// worksheet page.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class Node_Object;
class Paper;
class QPainter;
class Tree_Object;

// Every cell is a one-node line of the page (never one of the problem's
// lines): a number node of one digit, the literal "." for a point, or a
// literal for an operation sign. The table owns its cells. The operations
// place the cells on the page themselves (their frames are in page
// coordinates), so a cell's page rectangle is its line's rect.
class WizardBasicOpsTable
{
public:
    // An empty table of the page; the operation's Build sizes it.
    explicit WizardBasicOpsTable(Paper *page);
    WizardBasicOpsTable(const WizardBasicOpsTable &) = delete;
    WizardBasicOpsTable &operator=(const WizardBasicOpsTable &) = delete;

    // --- Virtual operations, in slot order -------------------------------
    virtual ~WizardBasicOpsTable();
    // Paints the cells; onScreen false when printing, the painter then
    // moved by (dx, dy) for the cells.
    virtual void Paint(QPainter *painter, bool onScreen, int dx, int dy) = 0;
    // Column widths, row heights and depths from the cells, and the cells
    // moved to their places.
    virtual void Layout() = 0;
    // The sum of the column widths (the division answers otherwise).
    virtual int Width();
    // The width of the columns a division table writes in; 0 here.
    virtual int ColumnsWidth();
    // The sum of the row heights; n is the division's row count to measure.
    virtual int Height(int n);
    // Deletes every cell; afterwards no cell is marked and nothing is
    // explained.
    virtual void DeleteCells();
    // The popup closed while the final step is the next one.
    virtual void FinalStepClosed();
    // A value a multiplication table keeps for its wizard; 0 here.
    virtual int ExtraValue();

    // --- The grid ----------------------------------------------------------
    // Replaces the grid by rows × columns empty cells.
    void Resize(int rowCount, int columnCount);
    // The cell at (row, column); null for an empty or an outside place.
    Tree_Object *Cell(int row, int column) const;
    // A new cell at (row, column), in place of any cell there, measured;
    // null when the place is outside the grid.
    Tree_Object *SetDigit(int row, int column, int value);
    Tree_Object *SetPoint(int row, int column);
    Tree_Object *SetSign(int row, int column, const QString &sign);
    // For each column the width of its widest cell (emptyWidth when it has
    // none), for each row the height of its tallest cell and its deepest
    // depth below the baseline (0 for an empty row).
    void MeasureCells(int emptyWidth);
    // The page rectangle around the cells of two operand rows from column
    // 1 on; empty when they hold none.
    QRect OperandsRect(int firstRow, int secondRow) const;

    // --- Fields, in declaration order --------------------------------------
    Paper *page; // not owned
    int rows = 0;
    int columns = 0;
    QList<int> columnWidths;
    QList<int> rowHeights;
    QList<int> spareList1;
    int spareValue = 0;
    // The popup is open on a marked step: cells are painted in their
    // explained state.
    bool explaining = false;
    // The cell of the marked step; markedRow == rows: none.
    int markedRow = 0;
    int markedColumn = 0;
    QList<int> rowDepths;
    int left = 0;
    int top = 0;
    QList<int> spareList2;
    int spareValue2 = 0;

protected:
    // Puts a new cell with root at the place (outside: the root is deleted).
    Tree_Object *PlaceCell(int row, int column, Node_Object *root);

    // rows × columns; null for an empty place.
    std::vector<std::vector<std::unique_ptr<Tree_Object>>> cells;
};
