// A page's problem from a text: typed text, or a tree text for what the text reader has no letters
// for.
#pragma once

#include <QString>

class FakePage;

namespace TestSupport {
// The page's problem starts again from one line: text read as pasted
// (FakePage::StartProblem), or, when it starts with '+', a tree text
// (radicals, logarithms, infinity). A text that does not read stops the run.
void StartProblemText(FakePage &page, const QString &text);
} // namespace TestSupport
