// The grid of an answer table's cells.
#include "document/exam/AnswerGrid.h"

#include <algorithm>

namespace {

// Pixel sizes that Compute works with. The widest cell decides one width for the whole grid, while
// each row's height comes from its own tallest cell.
constexpr int kMinimumCell = 220;
constexpr int kCellMargin = 20;
constexpr int kHeaderAndGaps = 38;
constexpr int kPictureRow = 175;
constexpr int kPictureRowLimit = 173;
constexpr int kMaximumLowRow = 150;

} // namespace

void AnswerGrid::Compute(const std::vector<AnswerCellSize> &cells)
{
    rowHeights.clear();
    rowBaselines.clear();
    cellWidth = 0;
    columns = 0;
    for (const AnswerCellSize &cell : cells)
        cellWidth = std::max({cellWidth, cell.width + kCellMargin, kMinimumCell});
    // Each cell raises the width to at least the minimum, so zero here means an empty list, which
    // leaves no columns and no rows.
    if (cellWidth == 0)
        return;
    const int count = int(cells.size());
    columns = std::max(kWidth / cellWidth, 1);
    // The full width is shared out again. A need of 300 gives 760 / 300 = 2 columns, widened to
    // 380; two answers needing 220 would fit three columns but also get 380 each.
    cellWidth = columns < count ? kWidth / columns : kWidth / count;
    for (int first = 0; first < count; first += columns) {
        int maxAscent = 0;
        int maxDescent = 0;
        int rowHeight = 0;
        for (int k = first; k < std::min(first + columns, count); ++k) {
            const AnswerCellSize &cell = cells[k];
            maxAscent = std::max(maxAscent, cell.ascent);
            maxDescent = std::max(maxDescent, cell.height - cell.ascent);
            int height = cell.height + kHeaderAndGaps;
            // A picture needs its own room unless the line is tall already.
            if (cell.hasPicture && height < kPictureRowLimit)
                height = kPictureRow;
            rowHeight = std::max(rowHeight, height);
        }
        // Low rows are raised to two thirds of the cell width, at most 150: at width 380 the limit
        // is 253, so a row of 100 becomes 150.
        const int lowLimit = 2 * cellWidth / 3;
        if (rowHeight < lowLimit && rowHeight < kMaximumLowRow)
            rowHeight = std::min(lowLimit, kMaximumLowRow);
        rowHeights.push_back(rowHeight);
        // Centres the text in the spare height. Ascent 20, descent 10 and row 150 give 20 + (150 -
        // 10 - 20 - 38) / 2 = 61.
        rowBaselines.push_back(maxAscent +
                               (rowHeight - maxDescent - maxAscent - kHeaderAndGaps) / 2);
    }
}

int AnswerGrid::Height() const
{
    int height = 0;
    for (int row : rowHeights)
        height += row;
    return height;
}
