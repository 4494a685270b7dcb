// Backspace and Delete on the expression tree: operands, signs, operators, empty parts, system
// lines.
#pragma once

#include "expr/edit/KeyInput.h"

class Node_Object;
class Tree_Object;

// True when the key was handled structurally (also when a guard stopped it
// without a change); false leaves the key to the node under the cursor.
// selectionDeletion: a selection is being removed key by key.
bool DeleteAtCaret(Tree_Object *line, KeyInput key, bool selectionDeletion);

// The rules at an edge: operator boundaries, empty parts, signs, system lines.
void DeleteAtEdge(Tree_Object *line, KeyInput key);
// Removes the operand at the cursor.
void DeleteOperandAtCaret(Tree_Object *line, KeyInput key, bool selectionDeletion);
// Removes one operand of an undefined operator holding two operands.
void DeleteInUndefinedPair(Tree_Object *line, KeyInput key, bool selectionDeletion);
// Removes the equation at the cursor from a system.
void DeleteSystemLine(Tree_Object *line, KeyInput key);
// Replaces the fraction or power holding the empty placeholder at the cursor
// by its part keep; the caret goes to caretNode.
void DissolveStructure(Tree_Object *line, Node_Object *keep, Node_Object *caretNode,
                       bool caretAtEnd);
// Removes a relation sign whose right side starts with a negative term by
// merging its two sides; the caret goes to the end of left.
void MergeRelationSides(Tree_Object *line, Node_Object *relation, Node_Object *left);
