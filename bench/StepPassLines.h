// The step pass alone, as the benchmarks run it beside the commands: a line
// for each pass until a pass changes nothing.
#pragma once

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/CycleGuard.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"

#include <memory>

// Passes over the last line, each appended as the next line, until one
// leaves no tree or the tree it had, or the loop guard stops them (a graph
// pass with graph). The loop is StepContext::RepeatPasses with its guard at
// hand, as the Simplify command runs it: each pass reads the record the
// guard has just made of the line it copies, and learns whether the pass
// before left that line tidy.
inline void RunStepPassLines(Data &problem, bool graph)
{
    CycleGuard guard(problem.checks);
    guard.Stop(problem.LastLine()->root);
    bool leftTidy = false;
    const auto run = [&problem, &guard, &leftTidy, graph]() {
        std::unique_ptr<Tree_Object> line(
            problem.NewLine(problem.LastIndex(), problem.LastIndex()));
        StepContext context(&problem, graph, problem.RealArithmetic(), &RunStepPass);
        context.handedRecord = guard.LastFedForNewLine();
        context.handedTidy = leftTidy;
        line->root = RunStepPass(context, line->root);
        leftTidy = context.leftTidy;
        if (!line->root || EqualTrees(line->root, problem.LastLine()->root))
            return false;
        problem.AppendLine(line.release(), true);
        return true;
    };
    guard.Repeat([&run]() { return run(); },
                 [&problem]() -> const Node_Object * { return problem.LastLine()->root; });
}
