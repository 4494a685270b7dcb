// The step pass alone, as the benchmarks run it beside the commands: a line
// for each pass until a pass changes nothing.
#pragma once

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"

#include <memory>

// Passes over the last line, each appended as the next line, until one
// leaves no tree or the tree it had, or the loop guard stops them (a graph
// pass with graph).
inline void RunStepPassLines(Data &problem, bool graph)
{
    StepContext::RepeatPasses(
        problem,
        [&problem, graph]() {
            std::unique_ptr<Tree_Object> line(
                problem.NewLine(problem.LastIndex(), problem.LastIndex()));
            StepContext context(&problem, graph, problem.realArithmetic, &RunStepPass);
            line->root = RunStepPass(context, line->root);
            if (!line->root || EqualTrees(line->root, problem.LastLine()->root))
                return false;
            problem.AppendLine(line.release(), true);
            return true;
        },
        [&problem]() -> const Node_Object * { return problem.LastLine()->root; });
}
