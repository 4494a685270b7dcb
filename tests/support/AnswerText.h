// Answers written as a teacher reads them (x = -3, x ∈ (2, ∞) ∪ [5, 6]), for the tests of answer
// generation.
#pragma once

#include <QString>

class Node_Object;

namespace AnswerText {

// Numbers by their text, literals by theirs, sums with their signs
// (2x + 3, 2x - 3), products with "·" except a number before a literal
// (2x), brackets with their own characters, a/b, b^e, relations with
// spaces around, set symbols with spaces (x ∈ (1, 4) ∪ {5}), system lines
// joined by "; ". "null" for none.
QString Write(const Node_Object *node);

} // namespace AnswerText
