// How a line of a problem was made: the command the user gave, kept so that a saved worksheet can
// make the line again the same way.
#pragma once

#include <QList>

// A worksheet file keeps only the lines no command makes again. Reading it
// back, the page gives the commands again; which ones, the lines remember.
struct LineOrigin
{
    // SimplifyAll is only ever a nothingAfter: Solve all ends with a round
    // that made nothing, and that round marks the last line final, which a
    // single Simplify there does not; its lines are Simplify's.
    enum class Command { None, Simplify, SimplifyAll, Check, Graph, Manipulation, Conversion };

    // The command that made the line; None when it is not known (the problem
    // as typed, a line the user typed, a wizard's line).
    Command command = Command::None;
    // The line is the last one a run of the command made: a step command
    // given once makes its hidden lines and ends at this one.
    bool endsStep = false;
    // A step command given while this line was the last one made nothing
    // (it may have marked the line final); None when there was none.
    Command nothingAfter = Command::None;
    // A transformation: its code, the part it worked on (child positions
    // from the root down; empty for the whole line) and the factor a scaling
    // of an equation was given.
    int code = 0;
    QList<int> part;
    int factor = 0;
};
