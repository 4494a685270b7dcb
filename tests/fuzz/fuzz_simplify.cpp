// libFuzzer target: the bytes draw a school expression (the property test's generator), and
// Simplify all must end on it: within a bound of lines, no line repeating an earlier one, no loop
// stopped by the guard or its bound, every step an equality.
#include "FullProgram.h"
#include "TreeLinks.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TextParser.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepChecks.h"
#include "support/EqualityCheck.h"
#include "support/RandomExpressions.h"
#include "support/TreeText.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// As the property test: a school exercise ends well within this.
constexpr int kMostLines = 120;

[[noreturn]] void Fail(const char *what, const QString &problem)
{
    std::fprintf(stderr, "fuzz_simplify: %s on %s\n", what, qPrintable(problem));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzChecks::StartFullProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each draw takes the next byte; past the end every draw is 0, which
    // ends every choice at its simplest.
    size_t next = 0;
    const RandomExpressions::Draw draw = [&](unsigned bound) {
        return next < size ? static_cast<unsigned>(data[next++]) % bound : 0u;
    };
    // A fifth of the runs draw a number written as an exercise writes it,
    // which must end at its value.
    const bool number = draw(5) == 0;
    const RandomExpressions::NumberExercise exercise =
        number ? RandomExpressions::Number(draw) : RandomExpressions::NumberExercise();
    const QString problem = number ? exercise.tree : RandomExpressions::Expression(draw);

    // A run the fuzzer stops for taking too long leaves no report of its
    // own: with QUELVAR_FUZZ_SHOW set every problem is written first.
    static const bool show = qEnvironmentVariableIsSet("QUELVAR_FUZZ_SHOW");
    if (show)
        std::fprintf(stderr, "fuzz_simplify: %s\n", qPrintable(problem));

    Data work(nullptr);
    auto *line = new Tree_Object(0, 0, nullptr, nullptr, nullptr);
    if (number) {
        Node_Object::DeleteSubtree(line->root);
        line->root = TreeText::Read(problem, line);
    } else {
        TextParser parser(problem, line);
        if (!parser.Normalize()) {
            delete line;
            return 0;
        }
        parser.Parse();
        // The new line's empty holder gives way to the tree.
        Node_Object::DeleteSubtree(line->root);
        line->root = parser.Result();
    }
    if (!line->root) {
        delete line;
        return 0;
    }
    Node_Object::SetOwnerRecursive(line, line->root);
    work.AppendLine(line, true);

    EqualityCheck check;
    check.Watch(work);
    ProblemCommands(work).SimplifyAll();

    if (!check.failures.isEmpty())
        Fail("a step that is no equality", problem + QLatin1Char('\n') + check.failures.join('\n'));
    if (check.record.cycles != 0)
        Fail("a loop stopped by the guard", problem);
    if (check.record.boundHits != 0)
        Fail("a loop that reached its bound", problem);
    if (work.LastIndex() > kMostLines)
        Fail("a run of too many lines", problem);
    for (size_t i = 1; i < work.lines.size(); ++i) {
        FuzzChecks::CheckLinks(work.lines[i]->root);
        for (size_t j = 0; j < i; ++j) {
            if (EqualTrees(work.lines[i]->root, work.lines[j]->root))
                Fail("a line that repeats an earlier one", problem);
        }
    }
    if (number) {
        const QString unfinished = exercise.Unfinished(work.LastLine()->root);
        if (!unfinished.isEmpty())
            Fail("a number that does not end at its value",
                 problem + QLatin1Char('\n') + unfinished + QStringLiteral(": ") +
                     TreeText::Write(work.LastLine()->root));
    }
    return 0;
}
