// Full simplification and solving of a list of school-algebra problems, step by step with explanations: time per problem.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TextParser.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

// Usage: bench_engine [problem file] [repetitions]
// The default file is problems.txt beside this source; each problem is run
// from its typed line to its last step as the Simplify command runs it, a
// relation solved for its first variable. The time of a problem is the
// median of its repetitions; the report gives the median and the 90th
// percentile over the problems.

namespace {

QStringList ReadProblems(const QString &path)
{
    QFile file(path);
    QStringList problems;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return problems;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            problems << line;
    }
    return problems;
}

// Steps the problem to its end; returns the number of lines made, or -1
// when the text does not read.
int Solve(const QString &text)
{
    Data problem(nullptr);
    problem.visibilityLevel = 2;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    TextParser parser(text, &scratch);
    if (!parser.Normalize())
        return -1;
    parser.Parse();
    Node_Object *tree = parser.Result();
    if (!tree)
        return -1;
    if (IsRelation(tree) || IsType(tree, NodeType::Forest)) {
        QStringList names;
        Node_Object::CollectLiteralNames(tree, names);
        problem.SetSolveFor(names.join(QLatin1Char(',')));
    }
    problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, tree), true);
    StepContext::RepeatPasses(
        [&problem]() {
            std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), problem.LastIndex()));
            StepContext context(&problem, false, problem.realArithmetic);
            line->root = RunStepPass(context, line->root);
            if (EqualTrees(line->root, problem.LastLine()->root))
                return false;
            problem.AppendLine(line.release(), true);
            return true;
        },
        [&]() -> const Node_Object * { return tree; });
    return problem.LastIndex();
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(QUELVAR_BENCH_DIR "/problems.txt");
    const int repetitions = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    const QStringList problems = ReadProblems(path);
    if (problems.isEmpty()) {
        std::fprintf(stderr, "no problems in %s\n", qPrintable(path));
        return 1;
    }

    std::vector<double> perProblem;
    int lines = 0;
    for (const QString &text : problems) {
        std::vector<double> runs;
        for (int i = 0; i < repetitions; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const int made = Solve(text);
            const auto end = std::chrono::steady_clock::now();
            runs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            if (i == 0)
                lines += std::max(0, made);
        }
        perProblem.push_back(Percentile(runs, 0.5));
    }
    std::printf("%d problems from %s, %d repetitions each, %d lines made\n",
                static_cast<int>(problems.size()), qPrintable(path), repetitions, lines);
    std::printf("median %.1f us per problem, 90th percentile %.1f us\n",
                Percentile(perProblem, 0.5), Percentile(perProblem, 0.9));
    return 0;
}
