// What turns two operand texts into the steps of one column operation, and the alignment the
// column operations share.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"

#include <QString>

#include <utility>

// Where a column of a subtraction stands, as its texts name it: letter 'D'
// a decimal place (number 1 the tenths), 'I' a whole-number place (1 the
// ones), 'X' no column (number 0).
struct ColumnPlace
{
    char letter = 'X';
    int number = 0;
};

inline bool operator==(const ColumnPlace &a, const ColumnPlace &b)
{
    return a.letter == b.letter && a.number == b.number;
}

// Each operation has one solver, made by its wizard's InitSteps and asked
// once per problem; it keeps no state between problems.
class WizardBasicOpsSolver
{
public:
    WizardBasicOpsSolver() = default;
    WizardBasicOpsSolver(const WizardBasicOpsSolver &) = delete;
    WizardBasicOpsSolver &operator=(const WizardBasicOpsSolver &) = delete;
    virtual ~WizardBasicOpsSolver();

    // Appends the operation's steps for two operand texts that passed the
    // wizard's validation (digits with at most one point, either may be
    // long: nothing is computed with doubles). Answers 0.
    virtual int Solve(const QString &first, const QString &second, BasicOpsSteps &steps) = 0;

    // Writes two numbers one under the other, column by column: the one
    // with fewer cells before the point gets fillers in front; when only
    // one has fraction digits the other gets a point; the one with fewer
    // fraction digits gets zeros appended. Afterwards both have the same
    // number of cells and their points (if any) in the same place; answers
    // whether there are fraction digits. 5.2 and 13.75 become _5.20 and
    // 13.75; 7 and 2.5 become 7.0 and 2.5.
    static bool AlignOperands(DigitList &a, DigitList &b);

    // --- The places of a subtraction's columns (defined with its solver) ---
    // The place of a column step (kinds 9 and 10); 'X' for other kinds.
    static ColumnPlace ClassifyColumn(const BasicOpsSteps &steps,
                                      BasicOpsSteps::const_iterator step);
    // The place of the column step at the table position, and of the
    // column on its left (the tenths' left neighbour is the ones).
    static std::pair<ColumnPlace, ColumnPlace> ColumnAndLeftNeighbour(const BasicOpsSteps &steps,
                                                                      int position);
    // For a borrow step: the column that receives (right of the lender)
    // and the lending column.
    static std::pair<ColumnPlace, ColumnPlace> LendingColumns(const BasicOpsSteps &steps,
                                                              BasicOpsSteps::const_iterator step);
    // The first column step in [from, to) of the kind at the table
    // position (any position for −1); to when there is none.
    static BasicOpsSteps::const_iterator FindColumnStep(BasicOpsSteps::const_iterator from,
                                                        BasicOpsSteps::const_iterator to, int kind,
                                                        int position);
};
