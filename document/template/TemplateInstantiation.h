// Turning a problem template into a concrete problem: random values within the ranges, the
// exclusion test, substitution and folding.
#pragma once

#include "document/template/ProblemTemplate.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ExamProblem;
class Node_Object;

// The values of one attempt by variable name; a name without an entry reads as 0.
using DrawnValues = QMap<QString, int>;

namespace TemplateInstantiation {
// A template whose exclusions no draw meets gives up after this many attempts.
constexpr int kMaxAttempts = 100;
} // namespace TemplateInstantiation

// One value from the union of the ranges, each value about equally likely,
// from one draw of the program's random source (0..32767); 0 for no ranges.
int DrawRangeValue(const std::vector<ValueRange> &ranges);
// Whether no variable takes the value of a letter in its excluded-variables
// text; a letter that names no drawn variable stands for 0.
bool CheckExclusions(const DrawnValues &values, const std::vector<VariableRange> &variables);
// Every variable of the subtree that has a value becomes that number; a
// negative value turns the sign around (x with x = -3 is the number 3 with
// sign '-'). node follows a replaced root.
void SubstituteTemplateValues(Node_Object *&node, const DrawnValues &values);
// A line for each variable whose range text (as a file held it) does not
// read: its row, its name and why; empty when every range is there.
QStringList UnreadableRanges(const ProblemTemplate &source);
// A problem (name, description, question) with the template's variables
// drawn anew until the exclusions hold, then substituted and tidied; null
// when no attempt succeeds, the template has no expression or a range text
// of it does not read (nothing is drawn from ranges that are not there).
std::unique_ptr<ExamProblem> InstantiateTemplate(const ProblemTemplate &source);
