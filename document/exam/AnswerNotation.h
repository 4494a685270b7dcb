// The notation of a problem's answers: which answers are not written as the problem's notation
// asks, and the message naming them.
#pragma once

#include <QList>
#include <QString>

class Node_Object;

namespace AnswerNotation {

// With interval notation an inequality shown as an expression offends (a
// pictured one shows its set anyway); with inequality notation an answer
// x ∈ S offends, pictured or not.
bool IsOffending(Node_Object *answer, bool hasPicture, bool intervalNotation);
// "Answer b is not in interval notation." or "Answers: b, c and e are not
// in interval notation." for the zero-based answer indexes; empty for none.
QString Message(const QList<int> &answers, bool intervalNotation);
// The letter of a cell: a, b, ... z, then a again.
QString Letter(int index);

} // namespace AnswerNotation
