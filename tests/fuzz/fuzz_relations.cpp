// libFuzzer target: the bytes draw a school relation (the property test's generators), and Simplify
// all must end on it at an answer the numbers confirm or at a message that says why there is
// none, every step an equality, no line repeated, no loop stopped, within a school exercise's
// length (RelationRun says what is checked).
#include "FullProgram.h"
#include "TreeLinks.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/RandomRelations.h"
#include "support/RelationCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
    // A third of the runs draw the shapes of school exercises that the
    // general generator seldom reaches, a sixth the shapes a step from
    // those.
    const unsigned family = draw(6);
    QString relation = family < 2    ? RandomRelations::Shaped(draw)
                       : family == 2 ? RandomRelations::NearShaped(draw)
                                     : RandomRelations::Relation(draw);
    if (qEnvironmentVariableIsSet("QUELVAR_FUZZ_TEXT"))
        relation = qEnvironmentVariable("QUELVAR_FUZZ_TEXT");

    // A run the fuzzer stops for taking too long leaves no report of its
    // own: with QUELVAR_FUZZ_SHOW set every relation is written first.
    static const bool show = qEnvironmentVariableIsSet("QUELVAR_FUZZ_SHOW");
    if (show)
        std::fprintf(stderr, "fuzz_relations: %s\n", qPrintable(relation));

    RelationRun run(relation);
    run.SimplifyAll();
    const QStringList failures = run.Failures();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "fuzz_relations: %s\n---\n%s\n", qPrintable(failures.join('\n')),
                     qPrintable(run.Report()));
        std::abort();
    }
    const Data &work = *run.run.page.data;
    for (size_t i = 1; i < work.lines.size(); ++i)
        FuzzChecks::CheckLinks(work.lines[i]->root);
    return 0;
}
