// The manipulations of an expression the user selected: combining, fractions, factoring, expanding,
// brackets, signs and evaluation.
#pragma once

class Node_Object;
class StepContext;

// Each checks the shape of target, posts the catalogue message when it is
// wrong, runs its rules on target (target follows a replaced node) and
// returns whether the tree changed; most post 75 when the rules changed
// nothing.
bool ManipulateCombineTerms(StepContext &context, Node_Object *&target);
bool ManipulateCombineFactors(StepContext &context, Node_Object *&target);
bool ManipulateCombinePowers(StepContext &context, Node_Object *&target);
bool ManipulateDistributePower(StepContext &context, Node_Object *&target);
bool ManipulateFracAdd(StepContext &context, Node_Object *&target);
bool ManipulateFracMultiply(StepContext &context, Node_Object *&target);
bool ManipulateFracDivide(StepContext &context, Node_Object *&target);
bool ManipulateFracReduce(StepContext &context, Node_Object *&target);
bool ManipulateRationalize(StepContext &context, Node_Object *&target);
bool ManipulateFactor(StepContext &context, Node_Object *&target);
bool ManipulateExpand(StepContext &context, Node_Object *&target);
bool ManipulateRemoveParenthesis(StepContext &context, Node_Object *&target);
bool ManipulateRemoveSpecial(StepContext &context, Node_Object *&target);
bool ManipulateRemoveRadicals(StepContext &context, Node_Object *&target);
bool ManipulateNegativePowers(StepContext &context, Node_Object *&target);
bool ManipulateNegativeBaseSign(StepContext &context, Node_Object *&target);
bool ManipulateNegativeNumDenSign(StepContext &context, Node_Object *&target);
bool ManipulateCommonForm(StepContext &context, Node_Object *&target);
// notNumeric is set when target is no numeric expression and no list of
// an expression with value assignments; the caller then posts 82.
bool ManipulateEvaluate(StepContext &context, Node_Object *&target, bool &notNumeric);
