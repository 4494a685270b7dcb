// Cramer's rule for three equations, and the one-call forms for two and three equations that the
// CramersRule manipulation uses.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
struct SolverRecord;

// The ordered system (left sides A*x + B*y + C*z in the order of the names)
// becomes the three quotients of determinants; stage counter 20, or 51 with
// MethodCannotGoOn when the determinant is zero, which returns message 32 beside
// the change.
RuleOutcome CramerThreeStep(SolverRecord &record, Node_Object *&system, const QString &names);
// Every preparation and the rule in one call: one new line. Returns the
// rule's message (a zero determinant).
RuleOutcome CramersRule2(SolverRecord &record, Node_Object *&system, const QString &names);
RuleOutcome CramersRule3(SolverRecord &record, Node_Object *&system, const QString &names);
