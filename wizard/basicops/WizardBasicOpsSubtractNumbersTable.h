// The table of a column subtraction: two rows of borrowed digits, the minuend, the subtrahend with
// its minus sign, the rule and the result, with the struck-out lending digits.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QList>

#include <memory>

class StepMarks;
struct CellMark;

// Five rows (SubtractRow): 0 and 1 the digits borrows write, small, above
// the minuend (1 a column's first change, 0 a second one); 2 the minuend;
// 3 the subtrahend with a blue "-" in column 0; 4 the result under a blue
// rule. One column per cell of the aligned operands plus column 0; grid
// column c holds table position columns − 1 − c. The table stands at x
// 180; its operand rows sit at y 300 until a borrow row is used, then the
// table grows upwards. Each step adds cells and nothing is taken away;
// while a step is explained, what later steps wrote is painted grey.
class WizardBasicOpsSubtractNumbersTable : public WizardBasicOpsTable
{
public:
    static constexpr int kLeft = 180;
    static constexpr int kOperandsY = 300;
    static constexpr int kColumnWidth = 24;

    // A digit struck out or written by a step (its index in the list).
    struct TableMark
    {
        int stepIndex = 0;
        int row = 0;
        int position = 0;
        int value = 0;
    };

    explicit WizardBasicOpsSubtractNumbersTable(Paper *page);
    ~WizardBasicOpsSubtractNumbersTable() override;

    // An empty grid for the steps, sized by the set-up step's rows.
    void InitGrid(BasicOpsSteps &steps);
    // Writes the step's cells and marks; true for every kind (kinds
    // without cells write nothing).
    bool ApplyStep(StepIterator step);
    // Column widths, row heights and depths after a change.
    void Measure();

    void Paint(QPainter *painter, bool onScreen, int dx, int dy) override;
    void Layout() override;

    // The y of the rule under the subtrahend.
    int RuleY() const;
    // The marks of the cell at page point (x, y): its step and the cells
    // to select; the set-up step for a point among the operands; null
    // elsewhere. The cell becomes the current one.
    std::unique_ptr<StepMarks> MarksAt(int x, int y);
    std::unique_ptr<StepMarks> MarksForSetupStep();
    std::unique_ptr<StepMarks> MarksForResultCell(int column);
    std::unique_ptr<StepMarks> MarksForOperandCell(int row, int column);
    std::unique_ptr<StepMarks> MarksForBorrowCell(int row, int column);
    // The cell that stands for the step (the set-up: the minuend's last
    // digit; a column: its result digit; a borrow: its lending digit),
    // made the current cell; null for other kinds or a cell not written.
    Tree_Object *StepCell(StepIterator step);
    // Around the cells of the minuend and subtrahend rows.
    QRect OperandsRect() const;
    // Whether a borrow struck out the digit at (row, position), and the
    // index of that step (−1 when none did).
    bool CrossingStep(int row, int position, int *stepIndex) const;
    // The index of the step that wrote the borrowed digit at (row,
    // position); −1 when none did.
    int WritingStep(int row, int position) const;
    // The column step whose result digit stands in grid column c; end when
    // none.
    StepIterator ResultStepOfColumn(int column) const;
    // The grid column of a table position, and back.
    int ColumnOf(int position) const;
    int PositionOf(int column) const;
    // The cell a mark names; null when it is not written.
    Tree_Object *CellAt(const CellMark &mark) const;

    // --- Fields, in declaration order ------------------------------------------
    // The step the popup explains; later steps' cells are painted grey.
    int currentStepIndex = 0;
    int pointColumn = -1;           // the operands' point; −1 without one
    int borrowRowsUsed = 0;         // 0, 1 (the first borrow row) or 2 (both)
    BasicOpsSteps *steps = nullptr; // the wizard's; not owned
    StepIterator applied;           // the last step given to ApplyStep
    bool anyApplied = false;
    QList<TableMark> crossed;
    QList<TableMark> written;

private:
    // The step with that index; end when none.
    StepIterator StepWithIndex(int index) const;
    // Whether a cell written by the step with that index is painted grey.
    bool Pending(bool onScreen, int stepIndex) const;
    // A borrow step's marks after its first cells: the lender's and the
    // receiver's new digits (each when written), and the compared digits.
    void AddBorrowCells(StepMarks &marks, bool withWritten) const;
    void PaintStrikes(QPainter *painter, bool onScreen);
};
