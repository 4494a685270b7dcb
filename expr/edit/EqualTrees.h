// The one structural equality of expression trees.
#pragma once

class Node_Object;

// Same shape, signs, types and leaf texts; numbers compare by their text
// (2 and 2.0 differ). Two empty trees are equal. Following siblings of the
// two nodes are not compared.
bool EqualTrees(Node_Object *a, Node_Object *b);

// The same equality with the two roots' own signs left out: x − 1 and
// −(x − 1) as bases, which the factoring rules compare without a sign.
bool EqualTreesUnsigned(Node_Object *a, Node_Object *b);

// The same equality with the index of each radical read whether it is
// written or not: a square root whose index 2 shows reads as one without.
bool EqualTreesAsRead(Node_Object *a, Node_Object *b);

// The two nodes alone, their children left out: as childless copies of
// them compare (a node whose class makes no copy aside).
bool EqualNodes(Node_Object *a, Node_Object *b);
