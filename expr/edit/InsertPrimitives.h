// How a new node compares with the current node of a line when it is inserted.
#pragma once

class Node_Object;
class Tree_Object;

// 0: node continues the line's current node (a sum against a sum);
// 1: node can stand as one operand inside the current node;
// 2: the current node has to go below node.
int ClassifyForInsert(Tree_Object *line, Node_Object *node);
