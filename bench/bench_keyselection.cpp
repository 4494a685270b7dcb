// Shift+Home and Shift+End on the line shapes of the key tests, from every caret place of every
// leaf.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/EditorPage.h"
#include "support/KeyScript.h"
#include "support/NodePath.h"

#include <QGuiApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The lines the typing, selection and deletion tests start from or build.
const QStringList kShapes{
    QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 3)"),
    QStringLiteral("+Plus(+Literal a, +Multiply(+Literal b, +Literal c))"),
    QStringLiteral("+Plus(+Literal x, -Value 5)"),
    QStringLiteral("+Equal(+Plus(+Literal a, +Value 1), +Plus(+Literal b, +Value 2))"),
    QStringLiteral("+Dive(+Value 1, +Value 2)"),
    QStringLiteral("+Power(+Literal x, +Value 2)"),
    QStringLiteral("+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1)))"),
    QStringLiteral("+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))"),
    QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"),
    QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Undefined(+Literal z))"),
    QStringLiteral("+Multiply(+Value 2, +Value 3, +Value 4, +Value 5)"),
    QStringLiteral("+Multiply(+Literal a, +Literal b, +Literal c, +Literal d)"),
    QStringLiteral("+Plus(+Literal a, +Dive(+Value 1, +Value 2))"),
    QStringLiteral("+Dive(+Plus(+Literal a, +Literal b), +Literal c)"),
    QStringLiteral("+Power(+Parenthesis(+Power(+Literal x, +Value 2)), +Terminal)"),
    QStringLiteral("+Plus(+Terminal, -Literal x)"),
    QStringLiteral("+Undefined(+Literal a, +Literal b)"),
    QStringLiteral("+Plus(+Literal y, +Dive(+Value 1, +Value 2))"),
};

// One benchmark per shape and key: every iteration puts the caret on the
// next leaf (before it, then after it), drops any selection and times the
// one key.
void SelectToEdge(benchmark::State &state, const QString &shape, const QString &key)
{
    // The library calls this function anew for each trial iteration count, so each trial starts on
    // a fresh page at the first place; building the page lies outside the timed span.
    EditorPage page(shape);
    const QList<Node_Object *> leaves = page.Leaves();
    const KeyInput record = KeyScript::Named(key);
    // Two places per leaf: place / 2 is the leaf's index and place % 2 the side. With 3 leaves
    // there are 6 places, and place 3 is leaf 1 with the caret after it.
    const int places = 2 * static_cast<int>(leaves.size());
    int place = 0;
    for (auto _ : state) {
        page.line->ClearMarks();
        // The leaves are looked up again because the line has handled keys since the page was
        // built; the root stands in if the list is now shorter than the index.
        page.line->cursorNode = NodePath::Leaves(page.line->root).value(place / 2, page.line->root);
        page.line->SetCursorAtEdge(place % 2 == 1);
        page.line->UpdateCursorLeftNode();
        // Wrapping round makes the reported time a mean over the caret places: 8 iterations over 6
        // places visit the first two twice.
        place = (place + 1) % places;
        const auto start = std::chrono::steady_clock::now();
        page.line->HandleKey(record);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // Manual timing takes seconds, and leaves out the caret setup above, which could outweigh
        // a single key.
        state.SetIterationTime(spent.count());
    }
}

void RegisterShapes()
{
    for (const QString &shape : kShapes) {
        for (const char *key : {"S-Home", "S-End"}) {
            // The name holds the key and the whole shape, as in "S-End +Dive(+Value 1, +Value 2)",
            // so the plus signs and brackets must be escaped in a --benchmark_filter pattern.
            const std::string name = (QLatin1String(key) + QLatin1Char(' ') + shape).toStdString();
            benchmark::RegisterBenchmark(name.c_str(), SelectToEdge, shape,
                                         QString::fromLatin1(key))
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is constructed, so this has to come first;
    // a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A reference, so the entries below reach the map itself; they are set before any benchmark
    // builds its page.
    PackageValueMap &values = PackageValues();
    for (const char *key : {"type/system", "type/double-inequality", "type/abs-literal",
                            "editor/advanced/power", "action/LessThan", "action/GreaterThan"})
        values[QString::fromLatin1(key)] = true;
    // Benchmarks have to be registered before the run call, which sees only those known by then.
    RegisterShapes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
