// The grid of one-digit cells in which a column-arithmetic wizard writes its computation on the
// worksheet page.
#include "wizard/basicops/WizardBasicOpsTable.h"

#include "document/Paper.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/basicops/DigitList.h"

#include <algorithm>

WizardBasicOpsTable::WizardBasicOpsTable(Paper *page) : page(page) {}

WizardBasicOpsTable::~WizardBasicOpsTable() = default;

int WizardBasicOpsTable::Width()
{
    int width = 0;
    for (const int each : columnWidths)
        width += each;
    return width;
}

int WizardBasicOpsTable::ColumnsWidth()
{
    return 0;
}

int WizardBasicOpsTable::Height(int)
{
    int height = 0;
    for (const int each : rowHeights)
        height += each;
    return height;
}

// Only the cells go: rows and columns keep their values while the grid itself is empty, so Cell
// answers null everywhere until the next Resize. Setting markedRow to rows is what leaves no cell
// marked.
void WizardBasicOpsTable::DeleteCells()
{
    cells.clear();
    explaining = false;
    markedRow = rows;
}

void WizardBasicOpsTable::FinalStepClosed() {}

int WizardBasicOpsTable::ExtraValue()
{
    return 0;
}

void WizardBasicOpsTable::Resize(int rowCount, int columnCount)
{
    // The old grid is cleared first, so that cells of the former computation are destroyed instead
    // of surviving where the old and new sizes overlap.
    cells.clear();
    rows = std::max(0, rowCount);
    columns = std::max(0, columnCount);
    cells.resize(static_cast<size_t>(rows));
    for (auto &row : cells)
        row.resize(static_cast<size_t>(columns));
    markedRow = rows;
    markedColumn = 0;
}

Tree_Object *WizardBasicOpsTable::Cell(int row, int column) const
{
    // The bounds come from cells rather than from rows and columns, which still hold the old size
    // after DeleteCells.
    if (row < 0 || column < 0 || row >= static_cast<int>(cells.size()))
        return nullptr;
    const auto &cellRow = cells[static_cast<size_t>(row)];
    if (column >= static_cast<int>(cellRow.size()))
        return nullptr;
    return cellRow[static_cast<size_t>(column)].get();
}

Tree_Object *WizardBasicOpsTable::PlaceCell(int row, int column, Node_Object *root)
{
    if (row < 0 || column < 0 || row >= static_cast<int>(cells.size()) ||
        column >= static_cast<int>(cells[static_cast<size_t>(row)].size())) {
        // root belongs to this call whether or not the place exists, so it is deleted here and the
        // caller has nothing to free.
        Node_Object::DeleteSubtree(root);
        return nullptr;
    }
    auto line = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, root);
    line->Measure();
    Tree_Object *cell = line.get();
    // The assignment destroys any cell that stood here, so a pointer returned earlier for this
    // place must no longer be used.
    cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(line);
    return cell;
}

Tree_Object *WizardBasicOpsTable::SetDigit(int row, int column, int value)
{
    return PlaceCell(row, column, new Value_Object(QString::number(value), nullptr));
}

Tree_Object *WizardBasicOpsTable::SetPoint(int row, int column)
{
    return PlaceCell(row, column, new Literal_Comma(nullptr));
}

Tree_Object *WizardBasicOpsTable::SetSign(int row, int column, const QString &sign)
{
    return PlaceCell(row, column, new Literal_Object(sign, nullptr, false));
}

void WizardBasicOpsTable::MeasureCells(int emptyWidth)
{
    columnWidths.clear();
    rowHeights.clear();
    rowDepths.clear();
    for (int column = 0; column < columns; ++column) {
        // -1 tells a column without cells from one whose cells measure 0 wide. Cells 8 and 11 wide
        // give 11; with no cell at all the width stays -1 and emptyWidth is taken.
        int width = -1;
        for (int row = 0; row < rows; ++row)
            if (const Tree_Object *cell = Cell(row, column))
                width = std::max(width, cell->rect.width());
        columnWidths.append(width < 0 ? emptyWidth : width);
    }
    for (int row = 0; row < rows; ++row) {
        int height = 0;
        int depth = 0;
        for (int column = 0; column < columns; ++column) {
            if (const Tree_Object *cell = Cell(row, column)) {
                height = std::max(height, cell->rect.height());
                depth = std::max(depth, FrameInnerHeight(*cell));
            }
        }
        rowHeights.append(height);
        rowDepths.append(depth);
    }
}

QRect WizardBasicOpsTable::OperandsRect(int firstRow, int secondRow) const
{
    // A null rectangle adds nothing to a union, so the result starts as the first cell found and
    // grows from there. The cells must already stand at their places on the page.
    QRect area;
    for (const int row : {firstRow, secondRow})
        for (int column = 1; column < columns; ++column)
            if (const Tree_Object *cell = Cell(row, column))
                area = area.united(cell->rect);
    return area;
}
