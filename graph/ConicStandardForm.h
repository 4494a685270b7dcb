// The conic states that bring two square terms to the standard form (x − h)^2/a + (y − k)^2/b = 1.
#pragma once

#include <QString>

class Node_Object;
class VariableScope;

// State 32: both square terms made positive (the state stays), or both
// sides multiplied by the reciprocal of the common coefficient or of the
// right side; positive squares equal to a negative number fail.
void MultiplyByReciprocalStep(VariableScope &scope, Node_Object *&relation, bool &changed,
                              bool &failed);
// State 33: the two numbers of each square term grouped in one bracket.
void GroupCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// A new product of brackets in product's place, bracket i holding the next
// n_i factors (n_i the pattern's digits); factors left over are deleted.
void GroupFactors(Node_Object *&product, const QString &pattern);
// State 34: one simplify pass on each grouped coefficient and on the right side.
void EvaluateCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// State 35: the numbers of each coefficient evaluated, denominators 1 removed.
void ReduceCoefficientsStep(Node_Object *&relation, VariableScope &scope, bool &changed);
// State 36: c·X becomes X/(1/c) for both square terms; a right side 0 fails.
void DivideByCoefficientsStep(Node_Object *&relation, VariableScope &scope, bool &changed,
                              bool &failed);
// c·X as the fraction X/(1/c) (X/q for c = 1/q, X/(q/p) for c = p/q) in its place.
void CoefficientToDivisor(VariableScope &scope, Node_Object *&term, bool &changed);
