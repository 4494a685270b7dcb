// Sealing and opening documents of package and exam sizes in the encrypted container.
#include "app/EncryptedBlob.h"

#include <benchmark/benchmark.h>

namespace {

// Times EncryptBytes and DecryptBytes on repetitive XML-like text of 64 KiB and 1 MiB. The input
// is built before each timed loop, so only the container work is measured.
QByteArray Document(int size)
{
    const QByteArray line("  <ac type=\"bool\" name=\"wizard/polynomials\">true</ac>\n");
    QByteArray document;
    document.reserve(size);
    while (document.size() < size)
        document += line;
    // Whole lines overshoot the size: for 65536 bytes, 1214 lines of 54 bytes make 65556, and the
    // last 20 are cut.
    document.truncate(size);
    return document;
}

void BM_Seal(benchmark::State &state)
{
    const QByteArray document = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QByteArray container = EncryptBytes(document);
        benchmark::DoNotOptimize(container.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Open(benchmark::State &state)
{
    const QByteArray container = EncryptBytes(Document(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QByteArray plain = DecryptBytes(container);
        if (plain.isEmpty())
            state.SkipWithError("container did not decrypt");
        benchmark::DoNotOptimize(plain.data());
    }
    // Throughput counts plain bytes, as in BM_Seal, so both rates compare directly.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_Seal)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_Open)->Arg(64 * 1024)->Arg(1024 * 1024);

BENCHMARK_MAIN();
