// A problem in graph mode that carries the graphing step, and single graphing states run on its
// last line, for the graphing tests.
#pragma once

#include "support/StepHarness.h"

#include "graph/GraphStepRunner.h"

#include <QString>

class Node_Object;
class VariableScope;

// While it lives the problem's passes make graphing steps.
struct GraphRun
{
    explicit GraphRun(const QString &text, bool real = false);
    ~GraphRun();
    GraphRun(const GraphRun &) = delete;
    GraphRun &operator=(const GraphRun &) = delete;

    GraphStepRunner runner;
    StepHarness harness;
};

// A step of one graphing state, as the state machine calls it.
using GraphingStateStep = void (*)(VariableScope &, Node_Object *&, bool &);

// The harness's last line copied, set to the graph state and given to step
// with y vertical and x horizontal; the copy becomes the last line (also
// when nothing changed) and its text is returned. stepsRecorded receives
// the number of explanations the step recorded.
QString AfterStep(StepHarness &harness, int state, GraphingStateStep step, bool &changed,
                  int *stepsRecorded = nullptr);
