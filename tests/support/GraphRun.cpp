// A problem in graph mode that carries the graphing step, and single graphing states run on its
// last line, for the graphing tests.
#include "support/GraphRun.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/TreeText.h"

#include <memory>

// Hooks the graphing runner into a harness problem for the lifetime of the object, and runs single
// graphing steps on a copy of a problem's last line. AfterStep calls the step function directly
// and does not go through the runner.
GraphRun::GraphRun(const QString &text, bool real) : harness(text, real)
{
    harness.problem.EnterGraphMode();
    harness.problem.graphing = &runner;
}

GraphRun::~GraphRun()
{
    // Members are destroyed in reverse order, harness before runner; the pointer is cleared ahead
    // of both.
    harness.problem.graphing = nullptr;
}

QString AfterStep(StepHarness &harness, int state, GraphingStateStep step, bool &changed,
                  int *stepsRecorded)
{
    std::unique_ptr<Tree_Object> line(
        harness.problem.NewLine(harness.problem.LastIndex(), harness.problem.LastIndex()));
    StepContext context(&harness.problem, true, harness.problem.UserSettings().realArithmetic,
                        &RunStepPass);
    changed = false;
    {
        VariableScope scope(&context);
        scope.vertical = QStringLiteral("y");
        scope.horizontal = QStringLiteral("x");
        line->root->stage = state;
        // The step gets the root by reference and may replace it, so line->root is read anew
        // below.
        step(scope, line->root, changed);
    }
    if (stepsRecorded)
        *stepsRecorded = int(line->explanations.size());
    // Written before release(), which leaves line null as the problem takes the tree over.
    const QString text = TreeText::Write(line->root);
    harness.problem.AppendLine(line.release(), true);
    return text;
}
