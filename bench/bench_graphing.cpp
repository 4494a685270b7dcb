// Graphing a line from its typed form to the graph window's first drawing: time per problem.
#include "StepPassLines.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "graph/GraphData.h"
#include "graph/GraphStepRunner.h"
#include "graph/Plot.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// Usage: bench_graphing [Google Benchmark options]
// Each problem runs its graphing passes as Graph all does, then the graph
// window (not shown) is built and its plot painted once. The goal is well
// under a second per problem, also for the rational functions whose
// denominators the solver cannot take apart.

namespace {

const char *const kProblems[] = {
    "y=2x+8", "y=x^2-4", "x^2/4-y^2/9=1", "y=|x|", "y=1/((x-1)(x+2)(x-3))", "y=1/(x^4-5x^2+4)",
};

// The problem's graphing passes to their end, then the window on the last line.
void GraphOnce(const char *text)
{
    GraphStepRunner graphing;
    Data problem(nullptr);
    problem.graphing = &graphing;
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    problem.EnterGraphMode();
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    TextParser parser(QString::fromLatin1(text), &scratch);
    if (!parser.Normalize())
        return;
    parser.Parse();
    Node_Object *tree = parser.Result();
    if (!tree)
        return;
    problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, tree), true);
    RunStepPassLines(problem, true);
    GraphData window(nullptr, QString(), &problem, problem.LastLine()->root, 450, 450, false, true);
    window.PlotWidget()->grab();
}

void BM_Graphing(benchmark::State &state)
{
    const char *text = kProblems[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state)
        GraphOnce(text);
}
BENCHMARK(BM_Graphing)
    ->DenseRange(0, int(sizeof kProblems / sizeof kProblems[0]) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
