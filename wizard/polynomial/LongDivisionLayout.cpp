// The long-division diagram: its cells added one recorded step at a time, measured once for the
// whole division, arranged, painted with the unexplained part grey, and found again by clicks.
#include "wizard/polynomial/LongDivisionLayout.h"

#include "document/Paper.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/basicops/CellPainting.h"
#include "wizard/basicops/DigitList.h"
#include "wizard/geometry/LineTrees.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

// The bracket stands 10 right of the divisor, the dividend 20.
const int kBracketGap = 10;
const int kDividendGap = 20;
// As wide as the gap before the dividend, so LayoutWidth reaches the end of the last column and
// the rules drawn to it cover the columns.
const int kWidthMargin = 20;
const int kRuleBelowDepth = 10;
// Where the arrow from the panel ends, left of the panel.
const int kArrowGap = 10;
// The connectors stand this far left of the cells they join.
const int kConnectorGap = 20;

int Width(const Tree_Object *cell)
{
    return cell ? cell->rect.width() : 0;
}

int Height(const Tree_Object *cell)
{
    return cell ? cell->rect.height() : 0;
}

// A term's cell; with prefixed a non-negative term gets its leading plus.
CellLine TermCell(const LongDivisionLayout &layout, const QString &variable, const PolyTerm &term,
                  bool prefixed)
{
    auto cell = std::make_unique<Tree_Object>(0, 0, layout.page ? layout.page->style : nullptr,
                                              layout.page, nullptr);
    Node_Object *node = TermToNode(cell.get(), variable, term);
    if (prefixed && term.coefficient.numerator >= 0)
        node = PlusPrefixed(node, cell.get());
    LineTrees::SetRoot(cell.get(), node);
    cell->Measure();
    return cell;
}

int Sum(const std::vector<int> &values, size_t count)
{
    return std::accumulate(values.begin(), values.begin() + std::min(count, values.size()), 0);
}

int At(const std::vector<int> &values, size_t index)
{
    return index < values.size() ? values[index] : 0;
}

int DivisorWidth(const LongDivisionLayout &layout)
{
    int width = 0;
    for (const CellLine &cell : layout.divisorCells)
        width += Width(cell.get());
    return width;
}

// The top of grid row r: the quotient row and the grid rows above it.
int RowTop(const LongDivisionLayout &layout, int row)
{
    // rowHeights starts with the quotient row, so grid row r is entry r + 1. With heights 20, 18
    // and 16, grid row 1 starts at 20 + 18 = 38.
    return Sum(layout.rowHeights, static_cast<size_t>(row) + 1);
}

// The cells of a list (null entries skipped) as marks' cell entries.
void AddCells(QList<CellRef> &list, const LongDivisionLayout &layout,
              std::initializer_list<Tree_Object *> cells)
{
    for (Tree_Object *cell : cells)
        if (cell)
            list.append(CellRef{layout.origin.x(), layout.origin.y(), cell});
}

QRect PageRect(const CellRef &ref)
{
    return ref.cell->rect.translated(ref.x, ref.y);
}

// The page box around the cells; an empty rectangle for none.
QRect Box(const QList<CellRef> &cells)
{
    QRect box;
    for (const CellRef &ref : cells)
        if (ref.cell)
            box = box.united(PageRect(ref));
    return box;
}

QRect CellsBox(const LongDivisionLayout &layout, const std::vector<CellLine> &cells)
{
    QRect box;
    for (const CellLine &cell : cells)
        if (cell)
            box = box.united(cell->rect);
    return box.translated(layout.origin);
}

// The step of the kind that is the n-th (from 0) after from; end when
// there are fewer.
LongDivisionStepIt NthStepOfKind(LongDivisionStepIt from, LongDivisionStepIt end,
                                 LongDivisionStepKind kind, int n)
{
    // The search begins at from itself, so callers who want only later steps pass the one after
    // it. Moving past each match is needed as well, or the same step would be found again.
    LongDivisionStepIt it = FindStepForward(from, end, kind);
    for (; n > 0 && it != end; --n)
        it = FindStepForward(std::next(it), end, kind);
    return it;
}

} // namespace

LongDivisionLayout::LongDivisionLayout() = default;

LongDivisionLayout::~LongDivisionLayout() = default;

// Null both for a place outside the grid and for an empty one, so callers may pass a computed row
// or column without testing it.
Tree_Object *LongDivisionLayout::Cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= static_cast<int>(grid.size()) ||
        column >= static_cast<int>(grid[static_cast<size_t>(row)].size()))
        return nullptr;
    return grid[static_cast<size_t>(row)][static_cast<size_t>(column)].get();
}

// Builds a sum whose first operand is an Undefined node, so that the plus stands before node. node
// itself becomes part of the sum.
Node_Object *PlusPrefixed(Node_Object *node, Tree_Object *owner)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, owner);
    Node_Object::InsertChildAfter(NodeBuilder::Operator(NodeType::Undefined, owner), sum, nullptr);
    Node_Object::InsertChildAfter(node, sum, sum->firstChild);
    return sum;
}

// Terms go in by position, not by exponent, which agrees with the columns of later rows only for a
// dividend with every degree present.
void FillDividendRow(LongDivisionLayout &layout, const TermList &dividend)
{
    if (layout.grid.empty())
        return;
    std::vector<CellLine> &row = layout.grid.front();
    for (size_t c = 0; c < dividend.size() && c < row.size(); ++c)
        row[c] = TermCell(layout, layout.dividendVariable, dividend[c], c > 0);
}

// Replays the recorded steps in order. Grid row 0 is the dividend; quotient term i, counted from
// 0, has its products in row 2i + 1 and its differences in row 2i + 2. currentRow carries this
// along: QuotientTerm moves it to the product row, SubtractStart to the difference row. True means
// that the diagram has changed.
bool LayoutAddStep(LongDivisionLayout &layout, const LongDivisionStep &step)
{
    switch (step.kind) {
    case LongDivisionStepKind::SetUp: {
        layout.currentRow = 0;
        layout.divisorCells.clear();
        for (size_t k = 0; k < step.divisor.size(); ++k)
            layout.divisorCells.push_back(
                TermCell(layout, layout.divisorVariable, step.divisor[k], k > 0));
        layout.divisorCount = static_cast<int>(step.divisor.size());
        layout.columnCount = static_cast<int>(step.dividend.size());
        const int n = layout.columnCount;
        const int m = layout.divisorCount;
        // One dividend row and two rows for each of at most n − m + 1 quotient terms: 3 and 2
        // terms give 5 rows. A dividend shorter than the divisor needs only its own row.
        layout.rowCount = n < m ? 1 : 2 * (n - m) + 3;
        layout.grid.clear();
        layout.grid.resize(static_cast<size_t>(layout.rowCount));
        for (std::vector<CellLine> &row : layout.grid)
            row.resize(static_cast<size_t>(n));
        FillDividendRow(layout, step.dividend);
        return true;
    }
    case LongDivisionStepKind::QuotientTerm:
        layout.quotientCells.push_back(
            TermCell(layout, layout.dividendVariable, step.term, !layout.quotientCells.empty()));
        ++layout.currentRow;
        return true;
    case LongDivisionStepKind::Product:
    case LongDivisionStepKind::Difference: {
        // The constant term sits in the last column: with 3 columns x² goes to 0, x to 1 and a
        // plain number to 2.
        const int column = layout.columnCount - step.term.exponent - 1;
        if (layout.currentRow >= layout.rowCount || column < 0 || column >= layout.columnCount)
            return false;
        // The first term of a row has no left neighbour and so no leading plus, even when it does
        // not start in column 0.
        const bool prefixed = column > 0 && layout.Cell(layout.currentRow, column - 1);
        layout.grid[static_cast<size_t>(layout.currentRow)][static_cast<size_t>(column)] =
            TermCell(layout, layout.dividendVariable, step.term, prefixed);
        return true;
    }
    case LongDivisionStepKind::SubtractStart:
        ++layout.currentRow;
        layout.ruleRows.push_back(layout.currentRow);
        return true;
    default:
        return false;
    }
}

// Takes the largest cell of each row and column, so the steps have to be added first. The quotient
// cells affect only their own row's height, not the column widths, and the divisor cells affect
// neither.
void MeasureLayout(LongDivisionLayout &layout)
{
    if (layout.grid.empty())
        return;
    layout.columnWidths.assign(static_cast<size_t>(layout.columnCount), 0);
    layout.rowHeights.clear();
    layout.rowInnerHeights.clear();
    for (const std::vector<CellLine> &row : layout.grid) {
        int height = 0;
        int inner = 0;
        for (size_t c = 0; c < row.size(); ++c) {
            if (!row[c])
                continue;
            layout.columnWidths[c] = std::max(layout.columnWidths[c], Width(row[c].get()));
            height = std::max(height, Height(row[c].get()));
            inner = std::max(inner, FrameInnerHeight(*row[c]));
        }
        layout.rowHeights.push_back(height);
        layout.rowInnerHeights.push_back(inner);
    }
    int height = 0;
    int inner = 0;
    for (const CellLine &cell : layout.quotientCells) {
        height = std::max(height, Height(cell.get()));
        inner = std::max(inner, FrameInnerHeight(*cell));
    }
    layout.rowHeights.insert(layout.rowHeights.begin(), height);
    layout.rowInnerHeights.insert(layout.rowInnerHeights.begin(), inner);
}

// Places the cells relative to the diagram's own corner; PaintLayout adds the origin. It reads the
// sizes from MeasureLayout, so that has to run first. Subtracting the inner height from a row's
// bottom gives the cells of a row the same y, whatever their own heights.
void ArrangeLayout(LongDivisionLayout &layout)
{
    const std::vector<int> &h = layout.rowHeights;
    const std::vector<int> &a = layout.rowInnerHeights;
    const int w = DivisorWidth(layout);
    int x = w + kDividendGap;
    for (const CellLine &cell : layout.quotientCells) {
        cell->MoveTo(x, At(h, 0) - At(a, 0));
        x += Width(cell.get());
    }
    layout.rulePoints.clear();
    // The rule over the dividend is entry 0, so the rule of quotient term i, counted from 0, is
    // entry i + 1; the greying in PaintLayout counts on this.
    layout.rulePoints.emplace_back(w + kBracketGap, At(h, 0));
    for (const int r : layout.ruleRows) {
        // Under the product row, from its first used column.
        int left = w + kDividendGap;
        for (int c = 0; c < layout.columnCount && !layout.Cell(r - 1, c); ++c)
            left += At(layout.columnWidths, static_cast<size_t>(c));
        layout.rulePoints.emplace_back(left, RowTop(layout, r));
    }
    x = 0;
    for (const CellLine &cell : layout.divisorCells) {
        cell->MoveTo(x, At(h, 0) + At(h, 1) - At(a, 1));
        x += Width(cell.get());
    }
    for (int r = 0; r < static_cast<int>(layout.grid.size()); ++r) {
        const int top = RowTop(layout, r);
        const size_t below = static_cast<size_t>(r) + 1;
        int advance = w + kDividendGap;
        for (int c = 0; c < layout.columnCount; ++c) {
            const int columnWidth = At(layout.columnWidths, static_cast<size_t>(c));
            const int centre = advance + columnWidth / 2;
            // Halving drops the odd pixel: a column 15 wide is centred at 7 and the next one
            // starts at 14.
            advance += 2 * (columnWidth / 2);
            if (Tree_Object *cell = layout.Cell(r, c))
                cell->MoveTo(centre - Width(cell) / 2, top + At(h, below) - At(a, below));
        }
    }
}

// The grid keeps its rows and columns and only loses its cells, so shownRows can go back to the
// full row count; with partial false nothing is greyed.
void ClearLayout(LongDivisionLayout &layout)
{
    layout.quotientCells.clear();
    layout.divisorCells.clear();
    for (std::vector<CellLine> &row : layout.grid)
        for (CellLine &cell : row)
            cell.reset();
    layout.ruleRows.clear();
    layout.rulePoints.clear();
    layout.currentRow = 0;
    layout.shownRows = layout.rowCount;
    layout.partial = false;
}

int LayoutContentWidth(const LongDivisionLayout &layout)
{
    return Sum(layout.columnWidths, layout.columnWidths.size()) + DivisorWidth(layout);
}

int LayoutWidth(const LongDivisionLayout &layout)
{
    return LayoutContentWidth(layout) + kWidthMargin;
}

int LayoutHeight(const LongDivisionLayout &layout)
{
    if (layout.grid.empty())
        return 0;
    // The grid is sized for the largest number of quotient terms, so rows at its end can stay
    // empty; the count stops at the first empty one.
    int used = 0;
    while (used < static_cast<int>(layout.grid.size()) &&
           std::any_of(layout.grid[static_cast<size_t>(used)].begin(),
                       layout.grid[static_cast<size_t>(used)].end(),
                       [](const CellLine &cell) { return cell != nullptr; }))
        ++used;
    int height = Sum(layout.rowHeights, static_cast<size_t>(used) + 1);
    // Room for a rule with no differences under it yet. With one rule, 2 used rows give 0 < 1 and
    // add the depth; 3 used rows give 1 and add nothing.
    if ((used - 1) / 2 < static_cast<int>(layout.ruleRows.size()))
        height += kRuleBelowDepth;
    return height;
}

void PaintGreyed(Tree_Object *cell, QPainter *painter)
{
    PaintCellGrey(cell, painter);
}

void PaintLayout(const LongDivisionLayout &layout, QPainter *painter, bool onScreen, int x, int y)
{
    if (!painter)
        return;
    // Greying is for the screen only; elsewhere the whole diagram is painted in full, at x and y
    // instead of the origin.
    const bool greying = onScreen && layout.partial;
    const QPoint at = onScreen ? layout.origin : QPoint(x, y);
    painter->save();
    painter->translate(at);
    for (size_t i = 0; i < layout.quotientCells.size(); ++i) {
        Tree_Object *cell = layout.quotientCells[i].get();
        // Quotient term i is found from grid row 2i, so it is black only when that row is shown in
        // full: with shownRows 3, terms 0 and 1 are black and term 2 is grey.
        if (greying && 2 * static_cast<int>(i) >= layout.shownRows)
            PaintGreyed(cell, painter);
        else
            cell->Paint(painter);
    }
    if (!layout.grid.empty()) {
        SetThickPen(painter);
        const int w = DivisorWidth(layout);
        const std::vector<int> &h = layout.rowHeights;
        painter->drawLine(w + kBracketGap, At(h, 0), w + kBracketGap,
                          At(h, 0) + At(h, 1) - At(layout.rowInnerHeights, 1) + 2);
        const int right = LayoutWidth(layout);
        for (size_t i = 0; i < layout.rulePoints.size(); ++i) {
            // Rule i above 0 lies over grid row 2i. With shownRows 2 the limit is 1, so rule 1
            // stays black and rule 2 turns grey. The grey pen is not set back, as the rules after
            // it are greyed too.
            if (greying && static_cast<int>(i) > layout.shownRows / 2) {
                QPen grey(Qt::gray);
                grey.setWidthF(2.0);
                grey.setCapStyle(Qt::SquareCap);
                grey.setJoinStyle(Qt::BevelJoin);
                painter->setPen(grey);
            }
            const QPoint p = layout.rulePoints[i];
            painter->drawLine(p, QPoint(right, p.y()));
        }
    }
    for (const CellLine &cell : layout.divisorCells)
        cell->Paint(painter);
    for (int r = 0; r < static_cast<int>(layout.grid.size()); ++r) {
        for (int c = 0; c < layout.columnCount; ++c) {
            Tree_Object *cell = layout.Cell(r, c);
            if (!cell)
                continue;
            // Rows before shownRows are complete; in row shownRows itself only the first
            // shownColumns columns are.
            const bool shown =
                r < layout.shownRows || (r == layout.shownRows && c < layout.shownColumns);
            if (greying && !shown)
                PaintGreyed(cell, painter);
            else
                cell->Paint(painter);
        }
    }
    painter->restore();
}

std::unique_ptr<LongDivisionMarks> MarksForPoint(const LongDivisionSteps &steps,
                                                 LongDivisionLayout &layout, int x, int y,
                                                 Tree_Object *lineAbove)
{
    // x and y count from the diagram's corner, as the cells do; the origin is added only to the
    // marks. A point that hits nothing returns null and leaves shownRows and shownColumns as they
    // were.
    if (layout.divisorCells.empty() || layout.grid.empty() || x < 0 || y < 0 ||
        x >= LayoutWidth(layout) || y >= LayoutHeight(layout))
        return nullptr;
    const LongDivisionStepIt end = steps.end();
    const int h0 = At(layout.rowHeights, 0);
    if (y < h0) {
        for (size_t i = 0; i < layout.quotientCells.size(); ++i) {
            Tree_Object *cell = layout.quotientCells[i].get();
            if (x < cell->rect.left() || x > cell->rect.right())
                continue;
            const LongDivisionStepIt step = NthStepOfKind(
                steps.begin(), end, LongDivisionStepKind::QuotientTerm, static_cast<int>(i));
            if (step == end)
                return nullptr;
            auto marks = std::make_unique<LongDivisionMarks>(layout.origin.x(), layout.origin.y(),
                                                             cell, step);
            // The line the term was found from: the dividend for term 0, the differences in row 2
            // for term 1. Its first cell is the leading term and must come first in the operands,
            // since PaintDivisionMarks joins the front one.
            const int line = 2 * static_cast<int>(i);
            Tree_Object *leading = nullptr;
            for (int c = 0; c < layout.columnCount && !leading; ++c)
                leading = layout.Cell(line, c);
            AddCells(marks->operands, layout, {leading, layout.divisorCells.front().get()});
            layout.shownRows = line + 1;
            layout.shownColumns = -1;
            return marks;
        }
        return nullptr;
    }
    int row = 0;
    // Ends at the last row that starts at or above y. Below a rule without differences this is an
    // empty row, and the column search then gives null.
    while (row + 1 < static_cast<int>(layout.grid.size()) && y >= RowTop(layout, row + 1))
        ++row;
    if (row == 0) {
        const LongDivisionStepIt setUp =
            FindStepForward(steps.begin(), end, LongDivisionStepKind::SetUp);
        if (setUp == end)
            return nullptr;
        auto marks = std::make_unique<LongDivisionMarks>(layout.origin.x(), layout.origin.y(),
                                                         nullptr, setUp);
        for (const CellLine &cell : layout.divisorCells)
            AddCells(marks->marked, layout, {cell.get()});
        for (const CellLine &cell : layout.grid.front())
            AddCells(marks->marked, layout, {cell.get()});
        if (lineAbove)
            marks->marked.append(CellRef{0, 0, lineAbove});
        marks->rectangles << CellsBox(layout, layout.divisorCells)
                          << CellsBox(layout, layout.grid.front());
        // The dividend row is shown through the column count rather than by shownRows 1, because
        // PaintLayout would then paint the first quotient term black.
        layout.shownRows = 0;
        layout.shownColumns = layout.columnCount;
        return marks;
    }
    int column = -1;
    int index = 0; // among the row's cells, in column order
    for (int c = 0; c < layout.columnCount; ++c) {
        Tree_Object *cell = layout.Cell(row, c);
        if (!cell)
            continue;
        if (x >= cell->rect.left() && x <= cell->rect.right()) {
            column = c;
            break;
        }
        ++index;
    }
    if (column < 0)
        return nullptr;
    // Odd rows hold products and even ones differences; rows 1 and 2 belong to quotient term 0,
    // rows 3 and 4 to term 1.
    const bool product = row % 2 == 1;
    const int quotientIndex = (row - 1) / 2;
    const LongDivisionStepIt quotientTerm =
        NthStepOfKind(steps.begin(), end, LongDivisionStepKind::QuotientTerm, quotientIndex);
    if (quotientTerm == end)
        return nullptr;
    // The search starts after the quotient term and takes the step by index, which works because a
    // row's terms are recorded from left to right, as index counts them.
    const LongDivisionStepIt step = NthStepOfKind(
        std::next(quotientTerm), end,
        product ? LongDivisionStepKind::Product : LongDivisionStepKind::Difference, index);
    if (step == end)
        return nullptr;
    Tree_Object *cell = layout.Cell(row, column);
    auto marks =
        std::make_unique<LongDivisionMarks>(layout.origin.x(), layout.origin.y(), cell, step);
    if (product) {
        // The products stand in the divisor's order, so the number of cells on the left is the
        // index of the divisor term. column itself would not do, as later product rows start
        // further right.
        int left = 0;
        for (int c = column - 1; c >= 0 && layout.Cell(row, c); --c)
            ++left;
        Tree_Object *divisorTerm = left < static_cast<int>(layout.divisorCells.size())
                                       ? layout.divisorCells[static_cast<size_t>(left)].get()
                                       : nullptr;
        Tree_Object *quotientCell =
            quotientIndex < static_cast<int>(layout.quotientCells.size())
                ? layout.quotientCells[static_cast<size_t>(quotientIndex)].get()
                : nullptr;
        AddCells(marks->operands, layout, {divisorTerm, quotientCell});
    } else {
        // The product is one row up and the line it was subtracted from two rows up. A term
        // brought down has no product above it, and AddCells leaves the gap out.
        AddCells(marks->operands, layout,
                 {layout.Cell(row - 1, column), layout.Cell(row - 2, column)});
    }
    layout.shownRows = row;
    layout.shownColumns = column + 1;
    return marks;
}

Tree_Object *StepCell(const LongDivisionSteps &steps, const LongDivisionLayout &layout,
                      LongDivisionStepIt step)
{
    if (step == steps.end())
        return nullptr;
    // Counts through step itself, so a QuotientTerm step includes its own term and its index is
    // one less.
    const int quotientTerms =
        CountStepsOfKind(steps.begin(), std::next(step), LongDivisionStepKind::QuotientTerm);
    switch (step->kind) {
    case LongDivisionStepKind::SetUp:
        return layout.Cell(0, 0);
    case LongDivisionStepKind::QuotientTerm:
        return quotientTerms - 1 < static_cast<int>(layout.quotientCells.size())
                   ? layout.quotientCells[static_cast<size_t>(quotientTerms - 1)].get()
                   : nullptr;
    case LongDivisionStepKind::Product:
    case LongDivisionStepKind::Difference: {
        // The row scheme of LayoutAddStep turned round: under the second quotient term a product
        // is in row 3 and a difference in row 4.
        const int row =
            2 * (quotientTerms - 1) + (step->kind == LongDivisionStepKind::Product ? 1 : 2);
        // The lone 0 of a division without quotient terms has no place.
        return layout.Cell(row, layout.columnCount - step->term.exponent - 1);
    }
    default:
        return nullptr;
    }
}

void PaintDivisionMarks(QPainter *painter, const LongDivisionMarks &marks, int panelX)
{
    const QRect own = Box(marks.marked);
    if (!painter || own.isNull())
        return;
    DrawLeftArrow(painter, own.right(), panelX - kArrowGap, own.center().y());
    // The set-up has no operands, so the arrow from the panel is all it gets.
    if (marks.operands.isEmpty())
        return;
    const CellRef &first = marks.operands.front();
    const QRect result = Box({marks.marked.front()});
    switch (marks.step->kind) {
    case LongDivisionStepKind::Difference: {
        // Bars from the line subtracted from and the product, joined on the
        // left and led into the difference.
        int left = result.left();
        int top = result.center().y();
        for (const CellRef &ref : marks.operands) {
            left = std::min(left, PageRect(ref).left());
            top = std::min(top, PageRect(ref).center().y());
        }
        // One upright for all the bars, left of the difference and its operands alike, so that it
        // crosses none of them.
        const int x = left - kConnectorGap;
        for (const CellRef &ref : marks.operands)
            DrawBar(painter, x, PageRect(ref).left(), PageRect(ref).center().y());
        DrawElbowArrow(painter, x, top, result.center().y(), x);
        DrawRightArrow(painter, x, result.left(), result.center().y());
        break;
    }
    case LongDivisionStepKind::Product: {
        // From the divisor term up to the quotient term's row and across.
        if (marks.operands.size() < 2)
            break;
        const QRect divisor = PageRect(first);
        const QRect quotient = PageRect(marks.operands.at(1));
        DrawCornerBars(painter, divisor.center().x(), quotient.center().y(), divisor.top(),
                       quotient.left());
        break;
    }
    case LongDivisionStepKind::QuotientTerm: {
        // From the quotient term down to the leading term it was found from.
        const QRect leading = PageRect(first);
        // Equal left edges mean that the leading term is straight below, where an elbow has no
        // sideways part; a bar halfway between the two takes its place.
        if (leading.left() == result.left())
            DrawBar(painter, result.left(), result.right(), (result.bottom() + leading.top()) / 2);
        else
            DrawElbowArrow(painter, result.center().x(), result.center().y(), leading.center().y(),
                           leading.center().x());
        break;
    }
    default:
        break;
    }
}
