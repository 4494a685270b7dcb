// Rewrites that tidy trees the program made itself: generated problems and multiple-choice answer
// candidates.
#pragma once

#include "expr/RuleOutcome.h"

class Data;
class Node_Object;
class StepContext;

// Operations that may replace the node they work on take a reference to
// its pointer; a replacement takes the old node's place among its siblings
// (and becomes the line's root when the old node was) and the reference
// follows it.

// Number-only parts become single numbers: a subtree without literals is
// replaced by its value, and each run of number-only terms of a sum (or
// factors of a product) becomes one number. With anyValue false only whole
// values are folded. Lists and element-of answers keep their own children.
void FoldNumbers(Node_Object *&node, bool anyValue);
// Factors 1, terms 0, exponents 1 and products with a factor 0 disappear;
// sums and products left with one operand give way to it.
void StripTrivialTerms(Node_Object *&node);
// A factor 1 that is not last and not followed by a literal is dropped.
void DropUnitFactors(Node_Object *node);
// Zero terms of a sum are dropped; a sum of zeros keeps one 0.
void DropZeroTerms(Node_Object *node);
// x^1 becomes x.
void DropUnitExponent(Node_Object *&node);
// Every decimal number of the subtree becomes its fraction in lowest terms
// (0.5 → 1/2): the conversion, then passes until nothing changes, with the
// context's numeric flag switched off; changed is set when one was
// converted. No steps are kept. A number that stays hands the
// conversion's message to the context (StepContext::Refuse): the next pass
// run with it reports it first.
void ReplaceDecimalsByFractions(Node_Object *&node, StepContext *context, bool &changed);
// Every fraction of two numbers in the subtree becomes a decimal number;
// changed is set when the tree changed. A fraction that stays hands the
// conversion's message to the context, as ReplaceDecimalsByFractions does.
void FractionsToDecimals(Node_Object *&node, StepContext *context, bool &changed);

// Runs the installed graphing steps on the line until one changes nothing;
// in check mode only an inequality not yet in interval notation is graphed.
// Returns whether the line changed, and the last message a step stopped
// with, for the caller to make pending; without graphing installed the line
// is left as it is.
RuleOutcome RunGraphingProcess(Data *problem, Node_Object *&root);
