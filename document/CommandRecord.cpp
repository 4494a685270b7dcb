// The lines a page command made, marked with that command for the worksheet file.
#include "document/CommandRecord.h"

#include "expr/Data.h"
#include "expr/Tree_Object.h"

CommandRecord::CommandRecord(Data &problem, LineOrigin::Command command)
    : problem(problem), command(command), lastBefore(problem.LastLine()),
      countBefore(problem.lines.size())
{
}

CommandRecord::~CommandRecord()
{
    Tree_Object *last = problem.LastLine();
    if (!last || withdrawn)
        return;
    if (last == lastBefore && problem.lines.size() == countBefore) {
        last->origin.nothingAfter = command;
        return;
    }
    // The problem as typed, and the lines the user typed or transformed,
    // are saved as they are; the others are made again by their command.
    const LineOrigin::Command made =
        command == LineOrigin::Command::SimplifyAll ? LineOrigin::Command::Simplify : command;
    for (size_t i = 1; i < problem.lines.size(); ++i) {
        Tree_Object &line = *problem.lines[i];
        if (!line.typed && !line.transformed && line.origin.command == LineOrigin::Command::None)
            line.origin.command = made;
    }
    if (!last->typed && !last->transformed)
        last->origin.endsStep = true;
    // Solve all went on until a round made nothing.
    if (command == LineOrigin::Command::SimplifyAll)
        last->origin.nothingAfter = command;
}
