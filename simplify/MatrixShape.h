// The grid of a matrix node read from its linked rows, and new matrix parts for the matrix rules.
#pragma once

class Node_Object;
class Tree_Object;

// Rule trees are built by hand and by the parser, so the row and column
// counts are read from the rows actually linked, never from the fields the
// layout fills in at measuring time.
int RowCount(const Node_Object *matrix);
int ColumnCount(const Node_Object *matrix);
// Every child is a row (type MatrixRow) and all rows have the same
// number of entries, at least one: the rules work on such grids only.
bool IsGrid(const Node_Object *matrix);
// Entry (i, j), 0-based; null outside the grid.
Node_Object *EntryAt(const Node_Object *matrix, int i, int j);
// A matrix (type Matrix) of rows × columns with no rows linked yet.
Node_Object *NewMatrix(int rows, int columns, Tree_Object *line);
// A row of columns cells with no cells linked yet.
Node_Object *NewMatrixRow(int columns, Tree_Object *line);
// node, belonging to no tree, becomes parent's last child; returns node.
Node_Object *AppendNode(Node_Object *parent, Node_Object *node);
// A deep copy of node linked to nothing, owned by line.
Node_Object *DetachedCopyOf(const Node_Object *node, Tree_Object *line);
// A new matrix of rows × columns whose rows are copies of source's rows
// with the given column left out (-1 keeps all) starting at firstRow; a
// determinant (type MatrixDet) when determinant is set.
Node_Object *CopyRows(const Node_Object *source, int firstRow, int skippedColumn, bool determinant,
                      Tree_Object *line);
