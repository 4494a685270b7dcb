// The long division of two one-variable polynomials, computed once into the list of its written
// steps, and the lookups on that list.
#pragma once

#include "wizard/polynomial/PolynomialTerms.h"

#include <list>

class Node_Object;
class StepCheckRecord;
class StepContext;

// What a recorded step writes. The numbers are the order of a division
// and never change.
enum class LongDivisionStepKind : int {
    Simplified = 0,    // the operands simplified or a common factor cancelled
    ZerosWritten = 1,  // zero terms written into the operands
    SetUp = 2,         // divisor and dividend written side by side
    QuotientTerm = 3,  // one term of the quotient
    Product = 4,       // the new quotient term times one divisor term
    SubtractStart = 5, // the rule under the products
    Difference = 6,    // one term of the new remainder line
    Result = 7,        // P/D = Q + R/D
    ZerosRemoved = 8,  // the zero terms taken out of the result
};

// One step, with value copies of the lists as they stood when it was
// recorded, so that a later step never changes an earlier one. term is
// carried over: a step that sets none shows the one before.
struct LongDivisionStep
{
    LongDivisionStepKind kind = LongDivisionStepKind::Simplified;
    TermList dividend;
    TermList divisor;
    PolyTerm term;      // the quotient term, product or difference just written
    TermList quotient;  // the quotient terms found so far
    TermList remainder; // the remainder line written so far
};

using LongDivisionSteps = std::list<LongDivisionStep>;
using LongDivisionStepIt = LongDivisionSteps::const_iterator;

// What DividePolynomials reports.
namespace DivisionResult {
enum : int {
    Done = 0,
    NotPolynomials = 1, // the operands do not become standard polynomials
    ZeroDivisor = 2,    // the divisor is the zero polynomial
    // A coefficient is not a whole number the exact arithmetic can hold,
    // a quotient, product or difference does not fit 64 bits, or a degree
    // lies outside 0 to 200: the division is refused rather than shown
    // with a wrong number.
    NotExact = 3,
};
} // namespace DivisionResult

// Appends the steps of dividend / divisor; the trees are not changed (the
// work is done on copies). The steps recorded before a failure stay (a zero
// divisor is found after the Simplified and ZerosWritten steps). The passes
// on the copies report to checks (null: nothing counted, no observer).
int DividePolynomials(Node_Object *dividend, Node_Object *divisor, LongDivisionSteps &steps,
                      StepCheckRecord *checks);

// Both trees (roots of lines, which follow the replacements) simplified
// into standard polynomials and a common factor cancelled: 0 changed, 1
// unchanged, 2 failed. The passes report to checks.
int NormalizeDivisionPair(Node_Object *&dividend, Node_Object *&divisor, StepCheckRecord *checks);
// Passes of context, with Expand when a pass changes nothing, until each
// tree is a standard polynomial (at most 10 passes each); then both are
// sorted by descending degree. False when one never becomes one.
bool SimplifyToStandardPolynomials(StepContext *context, Node_Object *&dividend,
                                   Node_Object *&divisor);
// Every term of root (a sum's children, or root itself) put over g, or
// over g times root's first variable with withVariable.
void DivideByCommonFactor(Node_Object *&root, qint64 g, bool withVariable);

// The first step of the kind in [from, to); to when there is none.
LongDivisionStepIt FindStepForward(LongDivisionStepIt from, LongDivisionStepIt to,
                                   LongDivisionStepKind kind);
// The last step of the kind at or before from, walking back to first;
// first when there is none.
LongDivisionStepIt FindStepBackward(LongDivisionStepIt from, LongDivisionStepIt first,
                                    LongDivisionStepKind kind);
int CountStepsOfKind(LongDivisionStepIt from, LongDivisionStepIt to, LongDivisionStepKind kind);
// The polynomial being subtracted at step: the terms of the Product steps
// after the last QuotientTerm before step, up to step itself.
TermList CollectProducts(const LongDivisionSteps &steps, LongDivisionStepIt step);
