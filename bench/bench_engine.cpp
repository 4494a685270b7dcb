// Full simplification and solving of a list of school-algebra problems, step by step with
// explanations: time per problem.
#include "StepPassLines.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/GraphStepRunner.h"
#include "problem/ProblemCommands.h"
#include "support/ProgramPackages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Usage: bench_engine [--compare OLD_BINARY] [--passes | --graph] [problem file] [repetitions]
// The default file is problems.txt beside this source (everyday.txt beside
// it holds a longer list of what pupils type); each problem is run
// from its typed line to its last step as the Simplify command runs it, a
// relation solved for its first variable. The time of a problem is the
// median of its repetitions; the report gives the median and the 90th
// percentile over the problems, and a digest of the lines made (their
// MathML); QUELVAR_BENCH_LINES=FILE writes each problem and its lines to
// FILE, to see which problems two builds step differently; each line is
// followed there by what the user sees of it (its step level, whether it
// is shown, whether a step ends there, the rules of its explanation) and
// each problem by the state the last command left (the message it would
// report, check mode, the variables).
// With --compare, another build of this benchmark runs the same problems in
// turns with this one on the same machine; each prints its usual report and
// a last line gives the ratio of the medians, the old build's over this one's.

namespace {

QStringList ReadProblems(const QString &path)
{
    QFile file(path);
    QStringList problems;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return problems;
    QTextStream in(&file);
    // The radical sign of the text form is not ASCII.
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            problems << line;
    }
    return problems;
}

// The text form has no matrices: a problem file writes one as {{1 2; 3 4}}
// and its determinant as det{{1 2; 3 4}}. Each is taken out of the text and
// a quoted name 'MATRIXn' stands in its place until the tree is read.
struct MatrixText
{
    bool determinant = false;
    QList<QStringList> rows;
};

QString TakeMatrices(const QString &text, QList<MatrixText> &matrices)
{
    // Most lines hold no matrix: they skip the pattern search, which is
    // the bench's own reading and not the engine's work.
    if (!text.contains(QLatin1String("{{")))
        return text;
    static const QRegularExpression grid(QStringLiteral("(det)?\\{\\{([^}]*)\\}\\}"));
    QString rest = text;
    QRegularExpressionMatch match;
    while ((match = grid.match(rest)).hasMatch()) {
        MatrixText matrix;
        matrix.determinant = !match.captured(1).isEmpty();
        for (const QString &row : match.captured(2).split(QLatin1Char(';')))
            matrix.rows << row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        rest.replace(match.capturedStart(), match.capturedLength(),
                     QStringLiteral("'MATRIX%1'").arg(matrices.size()));
        matrices << matrix;
    }
    return rest;
}

Node_Object *MatrixNode(const MatrixText &text, Tree_Object *owner)
{
    const int rows = static_cast<int>(text.rows.size());
    const int columns = rows > 0 ? static_cast<int>(text.rows.first().size()) : 0;
    Node_Object *matrix =
        text.determinant
            ? static_cast<Node_Object *>(new MatrixDet_Object(rows, columns, owner, false))
            : new Matrix_Object(rows, columns, owner, false);
    for (const QStringList &cells : text.rows) {
        auto *row = new Row_Object(columns, owner, false);
        for (const QString &cell : cells) {
            const bool negative = cell.startsWith(QLatin1Char('-'));
            auto *value = new Value_Object(negative ? cell.mid(1) : cell, owner);
            value->sign = negative ? '-' : '+';
            Node_Object::InsertChildAfter(value, row, row->lastChild);
        }
        Node_Object::InsertChildAfter(row, matrix, matrix->lastChild);
    }
    return matrix;
}

// Puts the matrices in place of the names that stand for them.
void PlaceMatrices(Node_Object *&tree, const QList<MatrixText> &matrices, Tree_Object *owner)
{
    for (Node_Object *child = tree->firstChild; child;) {
        Node_Object *next = child->next;
        PlaceMatrices(child, matrices, owner);
        child = next;
    }
    if (tree->type != NodeType::Literal)
        return;
    const QString name = static_cast<Literal_Object *>(tree)->Text();
    if (!name.startsWith(QLatin1String("MATRIX")))
        return;
    Node_Object *matrix = MatrixNode(matrices.value(name.mid(6).toInt()), owner);
    matrix->sign = tree->sign;
    Node_Object *old = tree;
    Node_Object::ReplaceBy(old, matrix, true);
    tree = matrix;
}

// What the user sees of a line beside its tree: its level, whether it shows
// and ends a step, and which rules explain it.
QByteArray LineDetails(const Tree_Object &line)
{
    QByteArray details = "  level " + QByteArray::number(line.stepLevel) +
                         (line.visible ? " shown" : " hidden") +
                         (line.origin.endsStep ? " ends" : "") + " rules";
    for (const auto &step : line.explanations) {
        const auto *explanation = dynamic_cast<const Explanation *>(step.get());
        details += ' ' + QByteArray(explanation && explanation->rule ? explanation->rule : "-");
        // The text too: a step the trial decides may be explained otherwise.
        if (explanation)
            details += '#' + QByteArray::number(qHash(explanation->html), 16);
    }
    return details + '\n';
}

// Where the problem stands after the command: what it would report.
QByteArray ProblemDetails(const Data &problem)
{
    return "  pending " + QByteArray::number(problem.PendingMessage()) + " check " +
           QByteArray::number(problem.CheckMode()) + QByteArray::number(problem.CheckDone()) +
           " solve-for '" + problem.SolveFor().toUtf8() + "' result " +
           QByteArray(problem.ResultTree() ? "yes" : "no") + '\n';
}

// With --passes the problem is stepped by the step pass alone, a line for
// each pass until a pass changes nothing: no check, no messages, no final
// line's trials. Older builds of this benchmark measured that, so it is the
// like-for-like figure against them.
bool barePasses = false;

// With --graph the problem is graphed as Graph all graphs it on a page that
// opens no graph window: graph steps, each as the Graph command makes it,
// until one adds no line.
bool graphSteps = false;

// Graph steps on the problem, its graphing step the page's own.
void GraphAll(Data &problem)
{
    GraphStepRunner graphing;
    problem.graphing = &graphing;
    problem.ResetState(true);
    problem.EnterGraphMode();
    StepContext::RepeatPasses(
        problem,
        [&problem]() {
            const int before = problem.LastIndex();
            ProblemCommands(problem).MakeGraphStep();
            return problem.LastIndex() != before;
        },
        [&problem]() -> const Node_Object * { return problem.LastRoot(); });
    problem.graphing = nullptr;
}

// Steps the problem to its end as Simplify all does on a problem without a
// page, its check included; returns the number of lines made, or -1 when
// the text does not read. With written, the lines made are added to it as
// MathML, one a line; with details, also what the user sees of them.
int Solve(const QString &text, QByteArray *written = nullptr, QByteArray *details = nullptr)
{
    Data problem(nullptr);
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    QList<MatrixText> matrices;
    TextParser parser(TakeMatrices(text, matrices), &scratch);
    if (!parser.Normalize())
        return -1;
    parser.Parse();
    Node_Object *tree = parser.Result();
    if (!tree)
        return -1;
    if (!matrices.isEmpty())
        PlaceMatrices(tree, matrices, &scratch);
    if (IsRelation(tree) || IsType(tree, NodeType::Forest)) {
        QStringList names;
        Node_Object::CollectLiteralNames(tree, names);
        problem.SetSolveFor(names.join(QLatin1Char(',')));
    }
    problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, tree), true);
    if (barePasses)
        RunStepPassLines(problem, false);
    else if (graphSteps)
        GraphAll(problem);
    else
        ProblemCommands(problem).SimplifyAll();
    // The timed runs write nothing: MathML is not the engine's work.
    for (const auto &line : problem.lines) {
        if (!written && !details)
            break;
        const QByteArray mathML = line->root ? line->root->ToMathML().toUtf8() : QByteArray();
        if (written)
            *written += mathML + '\n';
        if (details)
            *details += mathML + '\n' + LineDetails(*line);
    }
    if (details)
        *details += ProblemDetails(problem);
    return problem.LastIndex();
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

struct Report
{
    int lines = 0;
    QByteArray digest; // of the lines made, in MathML
    double median = 0.0;
    double ninetieth = 0.0;
};

Report Measure(const QStringList &problems, int repetitions)
{
    std::vector<double> perProblem;
    int lines = 0;
    // The lines are written out of the timed runs.
    QCryptographicHash digest(QCryptographicHash::Md5);
    QFile out(qEnvironmentVariable("QUELVAR_BENCH_LINES"));
    if (!out.fileName().isEmpty())
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString &text : problems) {
        QByteArray written;
        QByteArray details;
        Solve(text, &written, out.isOpen() ? &details : nullptr);
        digest.addData(written);
        if (out.isOpen())
            out.write(text.toUtf8() + '\n' + details + '\n');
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
    return {lines, digest.result().toHex().left(12), Percentile(perProblem, 0.5),
            Percentile(perProblem, 0.9)};
}

void Print(const Report &report, int problems, const QString &path, int repetitions)
{
    std::printf("%d problems from %s, %d repetitions each, %d lines made (digest %s)\n", problems,
                qPrintable(path), repetitions, report.lines, report.digest.constData());
    std::printf("median %.1f us per problem, 90th percentile %.1f us\n", report.median,
                report.ninetieth);
}

// The report of another build run with the same arguments; lines is -1
// when it did not run or printed no report.
Report RunOther(const QString &program, const QStringList &arguments)
{
    Report report;
    report.lines = -1;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return report;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpression made(
        QStringLiteral("(\\d+) lines made(?: \\(digest ([0-9a-f]+)\\))?"));
    const QRegularExpression times(
        QStringLiteral("median ([0-9.]+) us per problem, 90th percentile ([0-9.]+) us"));
    const QRegularExpressionMatch linesMatch = made.match(output);
    const QRegularExpressionMatch timesMatch = times.match(output);
    if (!linesMatch.hasMatch() || !timesMatch.hasMatch())
        return report;
    report.lines = linesMatch.captured(1).toInt();
    report.digest = linesMatch.captured(2).toLatin1();
    report.median = timesMatch.captured(1).toDouble();
    report.ninetieth = timesMatch.captured(2).toDouble();
    return report;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString other;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--compare")) {
        other = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--passes")) {
        barePasses = true;
        arguments = arguments.mid(1);
    } else if (!arguments.isEmpty() && arguments.first() == QLatin1String("--graph")) {
        graphSteps = true;
        arguments = arguments.mid(1);
    }
    const QString path =
        !arguments.isEmpty() ? arguments.at(0) : QStringLiteral(QUELVAR_BENCH_DIR "/problems.txt");
    const int repetitions = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 200;
    QString packageError;
    if (!TestSupport::LoadProgramPackages(&packageError)) {
        std::fprintf(stderr, "%s\n", qPrintable(packageError));
        return 1;
    }
    const QStringList problems = ReadProblems(path);
    if (problems.isEmpty()) {
        std::fprintf(stderr, "no problems in %s\n", qPrintable(path));
        return 1;
    }
    if (other.isEmpty()) {
        Print(Measure(problems, repetitions), static_cast<int>(problems.size()), path, repetitions);
        return 0;
    }

    // Three turns each, alternating, so that both builds see the same load;
    // the turn with the lowest median stands for its build.
    const QStringList otherArguments{path, QString::number(repetitions)};
    Report best;
    Report bestOther;
    for (int turn = 0; turn < 3; ++turn) {
        const Report old = RunOther(other, otherArguments);
        if (old.lines < 0) {
            std::fprintf(stderr, "%s gave no report\n", qPrintable(other));
            return 1;
        }
        if (turn == 0 || old.median < bestOther.median)
            bestOther = old;
        const Report own = Measure(problems, repetitions);
        if (turn == 0 || own.median < best.median)
            best = own;
    }
    std::printf("old build %s:\n", qPrintable(other));
    Print(bestOther, static_cast<int>(problems.size()), path, repetitions);
    std::printf("this build:\n");
    Print(best, static_cast<int>(problems.size()), path, repetitions);
    // An old build that gives no digest is compared by the number of lines.
    const bool same = best.lines == bestOther.lines &&
                      (bestOther.digest.isEmpty() || best.digest == bestOther.digest);
    std::printf("median %.2fx lower than the old build's, 90th percentile %.2fx; lines made %s\n",
                best.median > 0 ? bestOther.median / best.median : 0.0,
                best.ninetieth > 0 ? bestOther.ninetieth / best.ninetieth : 0.0,
                same ? "the same" : "DIFFER");
    return same ? 0 : 2;
}
