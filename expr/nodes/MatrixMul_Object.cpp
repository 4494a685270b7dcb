// The product of two matrices, shown as the matrix of its sums of products.
#include "expr/nodes/MatrixMul_Object.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Symbol_Object.h"

namespace {

// Builds the product of two matrices symbolically: each cell is a plus node over multiply nodes,
// each holding copies of one entry from either factor. The constructor does the whole job, and
// layout and painting are left to the base matrix. Entries and whole factors are copied, so the
// caller's matrices are not relinked.
int CellCount(const Node_Object *row)
{
    int count = 0;
    for (const Node_Object *cell = row ? row->firstChild : nullptr; cell; cell = cell->next)
        ++count;
    return count;
}

// Gives the whole copied subtree the new owner, since the source may belong to another tree; null
// yields null.
Node_Object *CopyFor(const Node_Object *node, Tree_Object *owner)
{
    Node_Object *copy = node ? node->CloneSubtree() : nullptr;
    if (copy)
        Node_Object::SetOwnerRecursive(owner, copy);
    return copy;
}

} // namespace

MatrixMul_Object::MatrixMul_Object(Matrix_Object *left, Matrix_Object *right, Tree_Object *owner)
    : Matrix_Object(left ? left->childCount : 0, right ? CellCount(right->firstChild) : 0, owner,
                    false)
{
    // Copied before the null test, so a factor given alone is still kept.
    leftFactor = CopyFor(left, owner);
    rightFactor = CopyFor(right, owner);
    if (!left || !right)
        return;
    // The number of terms comes from the left factor's first row; a term lacking an entry on
    // either side is skipped below.
    const int inner = CellCount(left->firstChild);
    for (int i = 0; i < rows; ++i) {
        auto *row = new Row_Object(columns, owner, false);
        InsertChildAfter(row, this, lastChild);
        for (int j = 0; j < columns; ++j) {
            auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, owner);
            for (int k = 0; k < inner; ++k) {
                Node_Object *a = left->GrandchildAt(i, k);
                Node_Object *b = right->GrandchildAt(k, j);
                if (!a || !b)
                    continue;
                // Each later product goes directly behind the first, so four terms end up in the
                // order k = 0, 3, 2, 1.
                auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, owner);
                InsertChildAfter(CopyFor(a, owner), product, nullptr);
                InsertChildAfter(CopyFor(b, owner), product, product->firstChild);
                // Every product after the first goes right after the first,
                // as the explanation of the product step expects.
                InsertChildAfter(product, sum, sum->firstChild);
            }
            InsertChildAfter(sum, row, row->lastChild);
        }
    }
    // The base constructor ran before any row was linked, so the remembered row is set here; it is
    // null when there are no rows.
    rememberedRow = static_cast<Row_Object *>(firstChild);
}

MatrixMul_Object::~MatrixMul_Object()
{
    // The factor copies are not linked as children, so they are released separately.
    DeleteSubtree(leftFactor);
    DeleteSubtree(rightFactor);
}

void MatrixMul_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    Matrix_Object::MeasureInRow(level, width, ascent, descent, count);
}

void MatrixMul_Object::Arrange(int &x, int &baseline)
{
    Matrix_Object::Arrange(x, baseline);
}

void MatrixMul_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    Matrix_Object::Paint(x, baseline, painter);
}
