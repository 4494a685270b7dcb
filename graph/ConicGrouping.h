// The conic states up to the folded squares: term order, groups, leading coefficients, completed
// and folded squares.
#pragma once

#include <QString>

class Node_Object;
class VariableScope;

// Term classes of a conic's left side (x horizontal, y vertical): 0 x^2
// term, 1 x term, 2 y^2 term, 3 y term, 4 a number; -1 anything else.
int ConicTermClass(VariableScope &scope, Node_Object *term);
// order: five characters, one per class, the 1-based position of that
// class's term (a blank for none); classes: each term's class digit at its
// position. notConic is set at the first term without a class, or when a
// square has no term of the other variable.
void ClassifyConicTerms(VariableScope &scope, Node_Object *left, QString &order, QString &classes,
                        bool &notConic);
// The sizes of the x group, the y group and the numbers, absent ones
// dropped; grouping is wanted when a group of two stands beside another.
void GroupSizes(const QString &order, QString &sizes, bool &wanted);
// A bracket holding a single term that is no sum gives way to the term,
// which takes the bracket's place and the sign of both; true when it did.
bool UnwrapSingleTermGroup(Node_Object *group);

// State 20: the terms ordered x^2, x, y^2, y, number; a left side that is
// no conic form fails (state 36), a single term goes to the classification.
void RearrangeTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed, bool &failed);
// State 21: the terms of each variable bracketed together; advances by itself.
void GroupTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 22: the leading coefficient of the first two groups factored out.
void FreeSquareTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 23: the coefficients b/a inside the groups simplified, and one
// simplify pass on the right side.
void SimplifyGroupsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 24: the square completed in the first two groups.
void CompleteSquareStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 25: completed groups folded into squares; advances by itself.
void FoldSquaresStep(VariableScope &scope, Node_Object *&relation, bool &changed);
