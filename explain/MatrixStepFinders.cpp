// How the steps of the matrix rules show their parts: on the line they made, the entry they
// produced; on the line before, the entries, rows and blocks they worked on, marked in place.
#include "explain/MatrixStepFinders.h"

#include "expr/ColorTable.h"
#include "expr/LineStyle.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QRect>

#include <algorithm>

namespace {

// Colour-table entries of the marks: bands that connect, and blocks.
const int kBandColour = 7;
const int kBlockColour = 8;

QColor Colour(const Tree_Object *line, int entry)
{
    // Built once, on the first call, and kept for lines that are null or have no style of their
    // own.
    static const ColorTable defaults;
    return line && line->style ? line->style->ColorEntry(entry) : defaults.Entry(entry);
}

// Highlights node on line and gives its highlight rectangle.
QRect Mark(Node_Object *node, Tree_Object *line, bool minus, bool plus)
{
    // The null rectangle leaves a union unchanged, so callers can join the marks of several nodes
    // without checking for missing entries.
    if (!node)
        return QRect();
    Tree_Object::HighlightNode(node, line, minus, plus);
    // Returned by value, as the field belongs to the line and further marks change it. Callers
    // that need an area of several nodes join the results themselves.
    return line->selectionBounds;
}

// Stores a coloured rectangle in one of the node's box slots. A later call for the same slot
// replaces it, so blocks that show together need different slots or nodes. A null rectangle leaves
// the slot as it was and does not clear it.
void ShowBlock(Node_Object *node, int slot, const QRect &rect, const QColor &colour)
{
    if (!node || rect.isNull())
        return;
    node->boxMarked[slot] = true;
    node->boxRect[slot] = rect;
    node->boxColor[slot] = colour;
}

// The node the recorded path of another node (the matrix or the sum the
// step talks about) finds in line.
Node_Object *NodeAt(const StepPath &path, Tree_Object *line)
{
    // Null only when there is no line or it has no root. Where the line is shallower than the
    // path, the walk stops early at a higher node, so callers still check the type or the children
    // of what they get.
    return Explanation::FollowPath(path, line);
}

// The node at path, or its parent when that is no product: the product the
// step worked on in the line before.
Node_Object *ProductAt(const StepPath &path, Tree_Object *line)
{
    Node_Object *node = NodeAt(path, line);
    // Climbs one level at most: on the line before, the path can end on a factor of the product
    // instead of the product itself.
    if (node && node->type != NodeType::Multiply && node->parent)
        node = node->parent;
    return node;
}

// Finds the parts of one entry of a matrix sum. The path leads to the resulting matrix on the
// step's own line and to the sum on the line before, where the entry at the same row and column is
// marked in each matrix operand. Rows and columns count from 0.
class AddFinder : public StepFinder
{
public:
    AddFinder(int row, int column, StepPath matrixPath)
        : row(row), column(column), matrixPath(std::move(matrixPath))
    {
    }
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement /*placement*/) override
    {
        Node_Object *node = NodeAt(matrixPath, line);
        if (ownLine)
            return node ? node->GrandchildAt(row, column) : nullptr;
        // Runs from the last operand to the first, so the leftmost matrix is marked last and its
        // entry is the one that selectionBounds is left with.
        for (Node_Object *child = node ? node->lastChild : nullptr; child; child = child->previous)
            if (IsType(child, NodeType::Matrix))
                Mark(child->GrandchildAt(row, column), line, false, step.highlightPlus);
        return nullptr;
    }
    int row;
    int column;
    StepPath matrixPath;
};

// Shows one entry of a matrix multiplied by scalars. On the line before, the factors that are no
// matrix share one block, and the entry at the same place in the first matrix is marked on its
// own.
class MultiplyScalarFinder : public StepFinder
{
public:
    MultiplyScalarFinder(int row, int column, StepPath matrixPath)
        : row(row), column(column), matrixPath(std::move(matrixPath))
    {
    }
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement /*placement*/) override
    {
        if (ownLine) {
            Node_Object *matrix = NodeAt(matrixPath, line);
            return matrix ? matrix->GrandchildAt(row, column) : nullptr;
        }
        Node_Object *product = ProductAt(matrixPath, line);
        if (!product)
            return nullptr;
        QRect scalars;
        Node_Object *matrix = nullptr;
        for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
            if (IsType(factor, NodeType::Matrix)) {
                // Keeps the first matrix; further ones are passed over and do not widen the scalar
                // block.
                matrix = matrix ? matrix : factor;
                continue;
            }
            scalars |= Mark(factor, line, step.highlightMinus, step.highlightPlus);
        }
        // Makes room for the product's minus sign, which is in no factor's rectangle. Only the
        // left edge moves: a block from 40 to 90 becomes one from 24 to 90.
        if (product->sign == '-' && step.highlightMinus && !scalars.isNull())
            scalars.setLeft(scalars.left() - 16);
        // Without scalars the rectangle is still null and no block is stored.
        ShowBlock(product, 0, scalars, Colour(line, kBlockColour));
        if (matrix)
            Mark(matrix->GrandchildAt(row, column), line, step.highlightMinus, step.highlightPlus);
        return nullptr;
    }
    int row;
    int column;
    StepPath matrixPath;
};

// Shows how one entry of a matrix product comes about. On the line before, the row of the first
// matrix and the column of the second are marked, and two bands connect them: a horizontal one
// stored on the first matrix and a vertical one on the second.
class MultiplyMatricesFinder : public StepFinder
{
public:
    MultiplyMatricesFinder(int row, int column, int inner, StepPath matrixPath)
        : row(row), column(column), inner(inner), matrixPath(std::move(matrixPath))
    {
    }
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement placement) override
    {
        if (ownLine) {
            Node_Object *matrix = NodeAt(matrixPath, line);
            return matrix ? matrix->GrandchildAt(row, column) : nullptr;
        }
        Node_Object *product = ProductAt(matrixPath, line);
        Node_Object *a = nullptr;
        for (Node_Object *factor = product ? product->firstChild : nullptr; factor && !a;
             factor = factor->next)
            if (IsType(factor, NodeType::Matrix))
                a = factor;
        // The second matrix must directly follow the first; with another factor between them
        // nothing is marked. In a product of three matrices the first two are taken.
        Node_Object *b = a ? a->next : nullptr;
        if (!IsType(b, NodeType::Matrix))
            return nullptr;
        QRect rowOfA;
        Node_Object *widest = nullptr; // the entry of B's column with the largest middle
        int largestMiddle = 0;
        QRect firstOfB;
        QRect lastOfB;
        // The pairs that are multiplied and added: entry k of the row in A with entry k of the
        // column in B.
        for (int k = 0; k < inner; ++k) {
            const QRect inB = Mark(b->GrandchildAt(k, column), line, false, step.highlightPlus);
            rowOfA |= Mark(a->GrandchildAt(row, k), line, false, step.highlightPlus);
            if (inB.isNull())
                continue;
            // The vertical band is placed by the entry whose middle lies furthest right. The first
            // entry found is taken whatever its position, and of equal middles the upper one
            // stays.
            if (!widest || inB.center().x() > largestMiddle) {
                widest = b->GrandchildAt(k, column);
                largestMiddle = inB.center().x();
            }
            if (k == 0)
                firstOfB = inB;
            lastOfB = inB;
        }
        const Node_Object *first = a->GrandchildAt(row, 0);
        if (!first || rowOfA.isNull() || !widest)
            return nullptr;
        const int rowMiddle = rowOfA.center().y();
        const int firstRight = first->size.x + first->size.width;
        // Runs from the right edge of the row's first entry to the right edge of the vertical
        // band. Both corners belong to the rectangle, so a row middle of 50 gives 43 to 56, a band
        // 14 pixels high.
        ShowBlock(
            a, 0,
            QRect(QPoint(firstRight, rowMiddle - 7), QPoint(largestMiddle + 6, rowMiddle + 6)),
            Colour(line, kBandColour));
        // The band starts at the row's middle when that is higher, so that it meets the horizontal
        // band, and otherwise at the foot of B's first entry. With that entry's bottom at 30, a
        // row middle of 20 gives 20 and one of 50 gives 29.
        const int top = std::min(firstOfB.bottom() - 1, rowMiddle);
        ShowBlock(
            b, 0,
            QRect(QPoint(largestMiddle - 7, top), QPoint(largestMiddle + 6, lastOfB.top() - 1)),
            Colour(line, kBandColour));
        // Already marked in the loop; marking it once more makes its rectangle the line's current
        // selectionBounds when the panel stands between the lines.
        if (placement == PanelPlacement::BetweenLines)
            Mark(widest, line, false, step.highlightPlus);
        return nullptr;
    }
    int row;
    int column;
    int inner;
    StepPath matrixPath;
};

// Shows one term of a determinant's expansion along its first row. The column counts from 1,
// unlike the indexes of ChildAt and GrandchildAt. On the line before, the term's entry and what
// remains without its row and column are marked.
class DeterminantByRowFinder : public StepFinder
{
public:
    DeterminantByRowFinder(int column, int size, bool zero, StepPath expansionPath)
        : column(column), size(size), zero(zero), expansionPath(std::move(expansionPath))
    {
    }
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement placement) override
    {
        Node_Object *target = NodeAt(expansionPath, line);
        // The path may end on brackets around the expansion or the determinant; the node inside
        // them is the one to work on.
        if (target && target->type == NodeType::Parenthesis && target->firstChild)
            target = target->firstChild;
        if (!target)
            return nullptr;
        if (ownLine) {
            if (zero) {
                // Marked only to learn the rectangle. The marks are cleared again before
                // selectionBounds is set to a strip one pixel thick: for an area of 100 by 40, the
                // top edge of 100 by 1 or the right edge of 1 by 40.
                const QRect whole = Mark(target, line, true, true);
                line->ClearMarks();
                // The panel points at the expansion without marking any of it.
                line->selectionBounds = placement == PanelPlacement::BetweenLines
                                            ? QRect(whole.topLeft(), QSize(whole.width(), 1))
                                            : QRect(whole.topRight(), QSize(1, whole.height()));
                return nullptr;
            }
            Node_Object *term = target->ChildAt(column - 1);
            // A term that is a bare determinant has no factor to mark separately and is returned
            // whole, as is a missing term.
            if (!term || term->type == NodeType::MatrixDet)
                return term;
            // The first factor is marked here and the last one returned, so that the panel
            // highlights it as well.
            Mark(term->firstChild, line, true, true);
            return term->lastChild;
        }
        line->ClearMarksBelow(target);
        const int r = 1;
        const int c = column;
        const int n = size;
        const QColor colour = Colour(line, kBlockColour);
        // Marks the entries of a range, bounds included and counted from 0, and frames them with
        // one block. The removed column can split the rest in two, hence a slot for each part.
        auto block = [&](int slot, int firstRow, int lastRow, int firstColumn, int lastColumn) {
            QRect rect;
            for (int i = firstRow; i <= lastRow; ++i)
                for (int j = firstColumn; j <= lastColumn; ++j)
                    rect |= Mark(target->GrandchildAt(i, j), line, step.highlightMinus,
                                 step.highlightPlus);
            ShowBlock(target, slot, rect, colour);
        };
        // The part right of the column. For size 3 and column 2 it is rows 1 to 2 of column 2,
        // counted from 0; the last column has no such part.
        if (r < n && c < n)
            block(0, r, n - 1, c, n - 1);
        // The part left of the column: for size 3 and column 2, rows 1 to 2 of column 0. Column 1
        // has none.
        if (r < n && c > 1)
            block(1, r, n - 1, 0, c - 2);
        if (r > 1 && c < n)
            block(2, 0, r - 2, c, n - 1);
        if (r > 1 && c > 1)
            block(3, 0, r - 2, 0, c - 2);
        // The entry the minor is multiplied by, marked last and outside the blocks: for column 2,
        // the one at row 0, column 1.
        Mark(target->GrandchildAt(r - 1, c - 1), line, step.highlightMinus, step.highlightPlus);
        return nullptr;
    }
    int column;
    int size;
    bool zero;
    StepPath expansionPath;
};

class InverseMoveRowFinder : public StepFinder
{
public:
    explicit InverseMoveRowFinder(int sourceRow) : sourceRow(sourceRow) {}
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement /*placement*/) override
    {
        // PathTarget and not FindTarget, which would call this finder again without end.
        Node_Object *moved = step.PathTarget(line);
        if (ownLine || !moved || !moved->parent)
            return moved;
        // On the line before, the row still stands at its old index among the rows of the same
        // matrix.
        return moved->parent->ChildAt(sourceRow);
    }
    int sourceRow;
};

// Shows a multiple of the pivot row being subtracted from another row. On the line before, the
// pivot row gets a block and a band leads from it to the changed row; the step's own line shows
// just the changed row.
class InverseSubtractFinder : public StepFinder
{
public:
    explicit InverseSubtractFinder(int pivot) : pivot(pivot) {}
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement /*placement*/) override
    {
        Node_Object *row = step.PathTarget(line);
        if (ownLine || !row || !row->parent)
            return row;
        Node_Object *matrix = row->parent;
        Node_Object *pivotRow = matrix->ChildAt(pivot);
        if (!pivotRow)
            return row;
        QRect pivotRect;
        for (Node_Object *entry = pivotRow->firstChild; entry; entry = entry->next)
            pivotRect |= Mark(entry, line, step.highlightMinus, step.highlightPlus);
        QRect rowRect;
        for (Node_Object *entry = row->firstChild; entry; entry = entry->next)
            rowRect |= Mark(entry, line, step.highlightMinus, step.highlightPlus);
        // Slot 1 holds the pivot row's block and slot 0 the band, as both belong to the same
        // matrix.
        ShowBlock(matrix, 1, pivotRect, Colour(line, kBlockColour));
        if (!rowRect.isNull() && !pivotRect.isNull()) {
            const int middleX = rowRect.center().x();
            const int middleY = rowRect.center().y();
            // The edge of the pivot row that faces the changed row. With the changed row's middle
            // at 60, a pivot row from 10 to 30 gives a band from 30 to 60, and one from 80 to 100
            // gives 60 to 80.
            const int edge = pivotRect.bottom() < middleY ? pivotRect.bottom() : pivotRect.top();
            ShowBlock(matrix, 0,
                      QRect(QPoint(middleX - 7, std::min(middleY, edge)),
                            QPoint(middleX + 6, std::max(middleY, edge))),
                      Colour(line, kBandColour));
        }
        return row;
    }
    int pivot;
};

class InverseCheckFinder : public StepFinder
{
public:
    Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                      PanelPlacement /*placement*/) override
    {
        Node_Object *product = step.PathTarget(line);
        // On the step's own line the last child of the node is shown, on the line before the whole
        // node. A null node is passed on as null.
        return ownLine && product ? product->lastChild : product;
    }
};

// The recorded path of the matrix that holds the step's entry.
StepPath PathOfHolder(const Explanation &step, int levels)
{
    // Climbing past the root leaves null, whose path is empty, and an empty path later finds the
    // root of the line. A path is kept instead of the node because the finder has to work on more
    // than one line.
    Node_Object *node = step.target;
    for (int i = 0; i < levels && node; ++i)
        node = node->parent;
    return Explanation::PathTo(node);
}

} // namespace

namespace MatrixStepFinders {

std::unique_ptr<StepFinder> Add(const Explanation &step, int row, int column)
{
    // Two levels up: from the entry to its row, and from the row to the matrix.
    return std::make_unique<AddFinder>(row, column, PathOfHolder(step, 2));
}

std::unique_ptr<StepFinder> MultiplyScalar(const Explanation &step, int row, int column)
{
    return std::make_unique<MultiplyScalarFinder>(row, column, PathOfHolder(step, 2));
}

std::unique_ptr<StepFinder> MultiplyMatrices(const Explanation &step, int row, int column,
                                             int inner)
{
    return std::make_unique<MultiplyMatricesFinder>(row, column, inner, PathOfHolder(step, 2));
}

std::unique_ptr<StepFinder> DeterminantByRow(const Explanation &step, int column, int size,
                                             bool zero)
{
    // One level up, from the term that is the step's target to the expansion holding it.
    return std::make_unique<DeterminantByRowFinder>(column, size, zero, PathOfHolder(step, 1));
}

std::unique_ptr<StepFinder> InverseMoveRow(int sourceRow)
{
    // Needs no path of its own, as the finder starts from the one recorded in the step, which
    // leads to the row.
    return std::make_unique<InverseMoveRowFinder>(sourceRow);
}

std::unique_ptr<StepFinder> InverseSubtract(int pivot)
{
    return std::make_unique<InverseSubtractFinder>(pivot);
}

std::unique_ptr<StepFinder> InverseCheck()
{
    return std::make_unique<InverseCheckFinder>();
}

} // namespace MatrixStepFinders
