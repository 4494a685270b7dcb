// The lines a page command made, marked with that command for the worksheet file.
#pragma once

#include "expr/LineOrigin.h"

#include <cstddef>

class Data;
class Tree_Object;

// Made on the stack when a step command starts; when it ends, the lines it
// made remember the command and the last of them ends its step, or, when it
// made none, the line that was last remembers that the command found
// nothing more there. A command given again inside (after a question, or
// after steps were dropped) marks its own lines first; they keep that mark.
class CommandRecord
{
public:
    CommandRecord(Data &problem, LineOrigin::Command command);
    ~CommandRecord();
    CommandRecord(const CommandRecord &) = delete;
    CommandRecord &operator=(const CommandRecord &) = delete;

    // The user cancelled the command at a question: it leaves no mark, and
    // reopening the worksheet does not give it again.
    void Withdraw() { withdrawn = true; }

private:
    Data &problem;
    const LineOrigin::Command command;
    const Tree_Object *lastBefore;
    const std::size_t countBefore;
    bool withdrawn = false;
};
