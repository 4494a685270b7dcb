// The grid of an answer table's cells: cell width, columns, and the height and baseline of each
// grid row.
#pragma once

#include <vector>

// The sizes of one answer line as the grid needs them.
struct AnswerCellSize
{
    int width = 0;
    int height = 0;
    int ascent = 0; // from the top of the line's frame to its baseline
    bool hasPicture = false;
};

// Answers fill the grid left to right and top to bottom; the grid spans
// 760 pixels.
class AnswerGrid
{
public:
    static constexpr int kWidth = 760;

    void Compute(const std::vector<AnswerCellSize> &cells);
    // The number of grid rows.
    int RowCount() const { return int(rowHeights.size()); }
    // The sum of the grid rows' heights.
    int Height() const;

    int cellWidth = 0;
    int columns = 0;
    std::vector<int> rowHeights;
    std::vector<int> rowBaselines;
};
