// The grid of a matrix node read from its linked rows, and new matrix parts for the matrix rules.
#include "simplify/MatrixShape.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Row_Object.h"
#include "simplify/TreeHelpers.h"

#include <QString>

// Counts the children whatever their type; IsGrid is what checks that they are rows.
int RowCount(const Node_Object *matrix)
{
    return matrix ? matrix->childCount : 0;
}

// Reads the first row only, so the number speaks for the whole matrix only once IsGrid holds.
int ColumnCount(const Node_Object *matrix)
{
    return matrix && matrix->firstChild ? matrix->firstChild->childCount : 0;
}

bool IsGrid(const Node_Object *matrix)
{
    const int columns = ColumnCount(matrix);
    for (const Node_Object *row = matrix ? matrix->firstChild : nullptr; row; row = row->next) {
        if (row->type != NodeType::MatrixRow || row->childCount != columns)
            return false;
    }
    // A null matrix, one without rows and one with an empty first row all have 0 columns and are
    // refused here.
    return columns > 0;
}

Node_Object *EntryAt(const Node_Object *matrix, int i, int j)
{
    const Node_Object *row = matrix ? matrix->ChildAt(i) : nullptr;
    return row ? row->ChildAt(j) : nullptr;
}

Node_Object *NewMatrix(int rows, int columns, Tree_Object *line)
{
    // The sizes go to the constructor only; RowCount stays 0 until rows are appended.
    return new Matrix_Object(rows, columns, line, false);
}

Node_Object *NewMatrixRow(int columns, Tree_Object *line)
{
    return new Row_Object(columns, line, false);
}

Node_Object *AppendNode(Node_Object *parent, Node_Object *node)
{
    // In an empty parent lastChild is null, and the node becomes its first child.
    Node_Object::InsertChildAfter(node, parent, parent->lastChild);
    return node;
}

Node_Object *DetachedCopyOf(const Node_Object *node, Tree_Object *line)
{
    Node_Object *copy = node->CloneSubtree();
    DetachClone(copy, true);
    // The whole copy gets the new owner, while the done mark is cleared on its top node only.
    Node_Object::SetOwnerRecursive(line, copy);
    copy->done = false;
    return copy;
}

Node_Object *CopyRows(const Node_Object *source, int firstRow, int skippedColumn, bool determinant,
                      Tree_Object *line)
{
    // For a 3 by 3 source, firstRow 1 and skippedColumn 0 give the 2 by 2 minor of entry (0, 0).
    // The source is only read, since its entries are copied.
    const int rows = RowCount(source) - firstRow;
    const int columns = ColumnCount(source) - (skippedColumn >= 0 ? 1 : 0);
    Node_Object *matrix = determinant ? new MatrixDet_Object(rows, columns, line, false)
                                      : NewMatrix(rows, columns, line);
    for (int i = firstRow; i < RowCount(source); ++i) {
        Node_Object *row = AppendNode(matrix, NewMatrixRow(columns, line));
        for (int j = 0; j < ColumnCount(source); ++j) {
            if (j != skippedColumn)
                AppendNode(row, DetachedCopyOf(EntryAt(source, i, j), line));
        }
    }
    return matrix;
}
