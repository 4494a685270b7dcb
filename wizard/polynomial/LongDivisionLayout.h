// The school diagram of a polynomial long division: divisor, bracket, dividend, the quotient
// above, and below the dividend pairs of product and difference rows with their rules.
#pragma once

#include "wizard/StepMarksFor.h"
#include "wizard/polynomial/LongDivision.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class Node_Object;
class Paper;
class QPainter;
class Tree_Object;

using LongDivisionMarks = StepMarksFor<LongDivisionStepIt>;
using CellLine = std::unique_ptr<Tree_Object>;

// Every cell is a one-term line of its own, measured, moved and painted
// through the line's operations, at coordinates relative to the origin.
// Grid row 0 is the dividend, row 2k + 1 the products of the k-th
// quotient term and row 2k + 2 the differences after them; column c holds
// the terms of exponent columnCount − 1 − c.
struct LongDivisionLayout
{
    LongDivisionLayout();
    ~LongDivisionLayout();
    LongDivisionLayout(const LongDivisionLayout &) = delete;
    LongDivisionLayout &operator=(const LongDivisionLayout &) = delete;

    // The cell at grid place (row, column); null for an empty or missing place.
    Tree_Object *Cell(int row, int column) const;

    // --- Fields, in declaration order --------------------------------------------
    std::vector<CellLine> quotientCells; // left to right
    std::vector<CellLine> divisorCells;  // left to right
    std::vector<std::vector<CellLine>> grid;
    int rowCount = 0;
    int columnCount = 0; // the completed dividend's terms
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;                    // the quotient row, then one per grid row
    std::vector<int> ruleRows;                      // the grid row current after each rule
    QString dividendVariable = QStringLiteral("x"); // quotient, dividend, products, differences
    QString divisorVariable = QStringLiteral("x");
    Paper *page = nullptr; // the cells' page; may be null
    int divisorCount = 0;
    int currentRow = 0; // where the next product or difference goes
    // While partial is set (a step is explained), the rows from shownRows
    // on, and within row shownRows the columns from shownColumns on, are
    // painted grey.
    int shownRows = 0;
    int shownColumns = 0;
    bool partial = false;
    QPoint origin; // the diagram's top left on the page
    // The left ends of the bracket's top line and of each rule.
    std::vector<QPoint> rulePoints;
    // Parallel to rowHeights: the deepest cell below its baseline.
    std::vector<int> rowInnerHeights;
};

// A sum of an empty operator and node, so that the term reads with a
// leading plus; the sum is the cell's root.
Node_Object *PlusPrefixed(Node_Object *node, Tree_Object *owner);

// Adds the step's cells; true for the kinds that change the diagram
// (SetUp, QuotientTerm, Product, SubtractStart, Difference).
bool LayoutAddStep(LongDivisionLayout &layout, const LongDivisionStep &step);
// The dividend's terms into grid row 0.
void FillDividendRow(LongDivisionLayout &layout, const TermList &dividend);
// The widths and heights of the whole diagram, after every step was
// added once; ClearLayout keeps them, so that the diagram, rebuilt step by
// step, never moves.
void MeasureLayout(LongDivisionLayout &layout);
void ArrangeLayout(LongDivisionLayout &layout);
// Every cell goes; the measurements stay; the greying ends.
void ClearLayout(LongDivisionLayout &layout);
// The divisor cells and the columns.
int LayoutContentWidth(const LongDivisionLayout &layout);
int LayoutWidth(const LongDivisionLayout &layout);
// The quotient row and the grid rows in use, with 10 more when a rule
// stands below the last of them.
int LayoutHeight(const LongDivisionLayout &layout);
// One cell in the grey of the part of the division not yet explained.
void PaintGreyed(Tree_Object *cell, QPainter *painter);
// On screen at the origin, with the greying; on paper at (x, y), nothing grey.
void PaintLayout(const LongDivisionLayout &layout, QPainter *painter, bool onScreen, int x = 0,
                 int y = 0);
// The marks of the step whose cell is at (x, y), relative to the origin;
// null beside the diagram or on an empty place. lineAbove, the line above
// the diagram, belongs to the set-up's marks. The greying follows the
// marked step.
std::unique_ptr<LongDivisionMarks> MarksForPoint(const LongDivisionSteps &steps,
                                                 LongDivisionLayout &layout, int x, int y,
                                                 Tree_Object *lineAbove = nullptr);
// The cell the step wrote (the set-up's: the first dividend cell); null
// for the steps that write none or a cell not added yet.
Tree_Object *StepCell(const LongDivisionSteps &steps, const LongDivisionLayout &layout,
                      LongDivisionStepIt step);
// The arrow from the explanation panel (its left edge at panelX on the
// page) to the marked cells, and the connectors from the step's operand
// cells to them, with the painter's pen and brush.
void PaintDivisionMarks(QPainter *painter, const LongDivisionMarks &marks, int panelX);
