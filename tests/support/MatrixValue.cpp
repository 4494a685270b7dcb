// The value of an expression that may hold matrices, for the equality check of steps.
#include "support/MatrixValue.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <cmath>
#include <utility>

namespace {

using Scalar = double (*)(const Node_Object *, const MatrixValue::Point &);

// The NaN counts as a number, so it can pass IsNumber() and travel on through products. NaN times
// a 2×2 grid is a 2×2 grid of NaN, which means the shape of a result does not tell whether it has
// a meaning; its entries do.
MatrixValue Undefined()
{
    return MatrixValue::Number(std::nan(""));
}

// Inverse relies on the zero fill for the off-diagonal cells of its identity block.
MatrixValue Grid(int rows, int columns)
{
    MatrixValue value;
    value.rows = rows;
    value.columns = columns;
    // The cast widens rows first, so the product is formed in size_t and not in int.
    value.entries.assign(static_cast<size_t>(rows) * columns, 0.0);
    return value;
}

MatrixValue Scaled(MatrixValue value, double factor)
{
    for (double &entry : value.entries)
        entry *= factor;
    return value;
}

// A number on either side scales the other factor. Two grids multiply row by column, so a and b
// may not change places: 2×3 times 3×2 gives 2×2, the other way round 3×3.
MatrixValue Product(const MatrixValue &a, const MatrixValue &b)
{
    if (a.IsNumber())
        return Scaled(b, a.entries[0]);
    if (b.IsNumber())
        return Scaled(a, b.entries[0]);
    if (a.columns != b.rows)
        return Undefined();
    MatrixValue result = Grid(a.rows, b.columns);
    for (int i = 0; i < a.rows; ++i) {
        for (int j = 0; j < b.columns; ++j) {
            double sum = 0;
            for (int k = 0; k < a.columns; ++k)
                sum += a.entries[i * a.columns + k] * b.entries[k * b.columns + j];
            result.entries[i * b.columns + j] = sum;
        }
    }
    return result;
}

// Gauss-Jordan with partial pivoting on [L | R] (L square, R of the same
// row count): R becomes L⁻¹·R; the determinant of L comes back. false when L
// is singular.
bool Eliminate(std::vector<std::vector<double>> &rows, int size, double &determinant)
{
    determinant = 1;
    // Before pass p the columns left of p are already those of the identity. Example with L = [0
    // 2; 3 4]: pass 0 swaps the rows (determinant −1) and takes pivot 3 (−3), pass 1 takes pivot 2
    // (−6), which is 0·4 − 2·3.
    for (int p = 0; p < size; ++p) {
        int best = p;
        for (int r = p + 1; r < size; ++r) {
            // The largest absolute value in the column becomes the pivot, which keeps rounding
            // errors small and avoids a zero pivot while another row has a nonzero one.
            if (std::fabs(rows[r][p]) > std::fabs(rows[best][p]))
                best = r;
        }
        // The largest candidate being 0 means the column is zero from row p down, so no pivot
        // exists. The rows stay half reduced and must not be read as a result.
        if (rows[best][p] == 0) {
            determinant = 0;
            return false;
        }
        if (best != p) {
            std::swap(rows[best], rows[p]);
            // Each swap of two rows flips the sign of the determinant.
            determinant = -determinant;
        }
        const double pivot = rows[p][p];
        // Dividing the row by its pivot divides the determinant as well, so the pivot is collected
        // here before the division.
        determinant *= pivot;
        for (double &entry : rows[p])
            entry /= pivot;
        // Rows above p are cleared too, not just those below, so L ends as the identity and no
        // back substitution is needed.
        for (int r = 0; r < size; ++r) {
            if (r == p)
                continue;
            // A copy, because the loop below overwrites rows[r][p] when j reaches p.
            const double factor = rows[r][p];
            // Runs over the full row, so the R part goes through the same operations as L.
            for (size_t j = 0; j < rows[r].size(); ++j)
                rows[r][j] -= factor * rows[p][j];
        }
    }
    return true;
}

std::vector<std::vector<double>> RowsOf(const MatrixValue &value)
{
    std::vector<std::vector<double>> rows(value.rows);
    for (int i = 0; i < value.rows; ++i)
        rows[i].assign(value.entries.begin() + i * value.columns,
                       value.entries.begin() + (i + 1) * value.columns);
    return rows;
}

// L⁻¹·R for the grid [L | R] whose left size columns are L.
MatrixValue LeftInverseTimesRight(const MatrixValue &grid, int size)
{
    std::vector<std::vector<double>> rows = RowsOf(grid);
    double determinant = 0;
    if (grid.rows != size || !Eliminate(rows, size, determinant))
        return Undefined();
    // The columns right of L remain: a 2×3 grid with size 2 gives a 2×1 result, its column j = 2
    // landing in column 0.
    MatrixValue result = Grid(size, grid.columns - size);
    for (int i = 0; i < size; ++i) {
        for (int j = size; j < grid.columns; ++j)
            result.entries[i * result.columns + j - size] = rows[i][j];
    }
    return result;
}

// Sets up [A | I], whose reduction leaves A⁻¹·I = A⁻¹ on the right. A singular matrix comes back
// undefined.
MatrixValue Inverse(const MatrixValue &square)
{
    MatrixValue augmented = Grid(square.rows, 2 * square.columns);
    for (int i = 0; i < square.rows; ++i) {
        for (int j = 0; j < square.columns; ++j)
            augmented.entries[i * augmented.columns + j] = square.entries[i * square.columns + j];
        augmented.entries[i * augmented.columns + square.columns + i] = 1;
    }
    return LeftInverseTimesRight(augmented, square.rows);
}

// The children of the matrix node are its rows and their children the entries. The first row sets
// the column count that the others must match.
MatrixValue GridOf(const Node_Object *matrix, const MatrixValue::Point &point, Scalar scalar)
{
    const int rows = matrix->childCount;
    const int columns = matrix->firstChild ? matrix->firstChild->childCount : 0;
    MatrixValue value = Grid(rows, columns);
    int i = 0;
    for (const Node_Object *row = matrix->firstChild; row; row = row->next, ++i) {
        if (row->childCount != columns)
            return Undefined();
        int j = 0;
        for (const Node_Object *entry = row->firstChild; entry; entry = entry->next, ++j) {
            // An entry may itself hold a determinant, so it goes through Of again. An undefined
            // entry is still a number and stays in its cell as NaN.
            const MatrixValue cell = MatrixValue::Of(entry, point, scalar);
            if (!cell.IsNumber())
                return Undefined();
            value.entries[i * columns + j] = cell.entries[0];
        }
    }
    return value;
}

// Computes the value without the node's own sign, which Of applies afterwards. The signs of the
// children are already in, since they are evaluated through Of.
MatrixValue Unsigned(const Node_Object *node, const MatrixValue::Point &point, Scalar scalar)
{
    switch (node->type) {
    case NodeType::Matrix:
        return GridOf(node, point, scalar);
    case NodeType::MatrixInv: {
        const MatrixValue grid = GridOf(node, point, scalar);
        return grid.IsNumber() ? grid : LeftInverseTimesRight(grid, grid.rows);
    }
    case NodeType::MatrixDet: {
        const MatrixValue grid = GridOf(node, point, scalar);
        // The number test is needed beside the square test: an undefined grid has 0 rows and 0
        // columns and would pass as square.
        if (grid.IsNumber() || grid.rows != grid.columns)
            return Undefined();
        std::vector<std::vector<double>> rows = RowsOf(grid);
        double determinant = 0;
        // The returned bool can be ignored, as a singular matrix leaves the determinant at 0, its
        // correct value.
        Eliminate(rows, grid.rows, determinant);
        return MatrixValue::Number(determinant);
    }
    case NodeType::Parenthesis:
        return node->childCount == 1 ? MatrixValue::Of(node->firstChild, point, scalar)
                                     : Undefined();
    case NodeType::Plus: {
        MatrixValue sum;
        bool first = true;
        for (const Node_Object *term = node->firstChild; term; term = term->next) {
            const MatrixValue value = MatrixValue::Of(term, point, scalar);
            // The first term gives the sum its shape. Differences need no case of their own,
            // because a term with a minus sign arrives already negated.
            if (first) {
                sum = value;
                first = false;
                continue;
            }
            // Numbers are 0×0 here, so determinants add up among themselves, while a number plus a
            // matrix is undefined.
            if (value.rows != sum.rows || value.columns != sum.columns)
                return Undefined();
            for (size_t k = 0; k < sum.entries.size(); ++k)
                sum.entries[k] += value.entries[k];
        }
        return first ? Undefined() : sum;
    }
    case NodeType::Multiply: {
        // Starting from the number 1, the first product just takes over the first factor and its
        // shape. The factors then multiply from left to right, the order matrix products depend
        // on.
        MatrixValue product = MatrixValue::Number(1);
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next)
            product = Product(product, MatrixValue::Of(factor, point, scalar));
        return product;
    }
    case NodeType::Power: {
        if (node->childCount != 2)
            return Undefined();
        const MatrixValue base = MatrixValue::Of(node->firstChild, point, scalar);
        const MatrixValue exponent = MatrixValue::Of(node->lastChild, point, scalar);
        // Only a square matrix is raised to a power here; a number as base, such as a squared
        // determinant, is undefined.
        if (base.IsNumber() || !exponent.IsNumber() || base.rows != base.columns)
            return Undefined();
        const double k = exponent.entries[0];
        if (k == -1)
            return Inverse(base);
        // Whole exponents from 1 to 16 pass; 0 and 2.5 do not. A NaN exponent is caught by the
        // middle test, since NaN differs from its own floor.
        if (k < 1 || k != std::floor(k) || k > 16)
            return Undefined();
        MatrixValue power = base;
        // Starts at 1 because power already holds the base: exponent 3 takes two products.
        for (int i = 1; i < static_cast<int>(k); ++i)
            power = Product(power, base);
        return power;
    }
    default:
        return Undefined();
    }
}

} // namespace

MatrixValue MatrixValue::Number(double value)
{
    MatrixValue number;
    number.entries.push_back(value);
    return number;
}

bool MatrixValue::HoldsMatrix(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Matrix || node->type == NodeType::MatrixDet ||
        node->type == NodeType::MatrixInv)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsMatrix(child))
            return true;
    }
    return false;
}

// A part without a matrix goes to scalar as a whole and its sign is not applied here, so scalar
// has to account for it.
MatrixValue MatrixValue::Of(const Node_Object *node, const Point &point, Scalar scalar)
{
    if (!node)
        return Undefined();
    if (!HoldsMatrix(node))
        return Number(scalar(node, point));
    const MatrixValue value = Unsigned(node, point, scalar);
    return node->sign == '-' ? Scaled(value, -1) : value;
}
