// libFuzzer target: any bytes as a range text and as an old worksheet. The range grammar must
// report an error position inside the text or read ranges that survive writing, normalising and
// drawing; the worksheet reader must keep only lines it was given and cover them with its blocks.
#include "document/exam/AnswerRandom.h"
#include "document/template/OldWorksheet.h"
#include "document/template/RangeText.h"
#include "document/template/TemplateInstantiation.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

bool InUnion(const std::vector<ValueRange> &ranges, int value)
{
    for (const ValueRange &range : ranges) {
        if (value >= std::min(range.low, range.high) && value <= std::max(range.low, range.high))
            return true;
    }
    return false;
}

void FuzzRanges(const QString &text)
{
    std::vector<ValueRange> ranges;
    const int error = ParseRangeList(text, ranges);
    Check(error >= -1 && error <= text.size());
    for (const ValueRange &range : ranges)
        Check(range.low >= -9999 && range.low <= 9999 && range.high >= -9999 && range.high <= 9999);
    // What was read writes back to a text that reads the same.
    std::vector<ValueRange> again;
    Check(ParseRangeList(RangeListText(ranges), again) == -1 && again == ranges);
    std::vector<ValueRange> normal = ranges;
    NormalizeRanges(normal);
    for (size_t i = 0; i < normal.size(); ++i) {
        Check(normal[i].low <= normal[i].high);
        if (i > 0)
            Check(normal[i - 1].high < normal[i].low);
    }
    for (int draw : {0, 1, 16383, 32766, 32767}) {
        AnswerRandom::SetSource([draw]() { return draw; });
        const int value = DrawRangeValue(normal);
        Check(normal.empty() ? value == 0 : InUnion(normal, value));
    }
    AnswerRandom::SetSource(nullptr);
    const int exclude = CheckExcludeText(text, QStringLiteral("a"));
    Check(exclude >= -1 && exclude < text.size());
}

void FuzzWorksheet(const QByteArray &bytes)
{
    const QString text = OldWorksheet::Decode(bytes, "Windows-1252");
    const OldWorksheet::Contents contents = OldWorksheet::Read(text);
    Check(contents.lines.size() <= contents.counter + 1);
    int covered = 0;
    for (int block = 0; covered < contents.lines.size(); ++block) {
        const QStringList entries = OldWorksheet::BlockEntries(contents.lines, block);
        Check(!entries.isEmpty() && entries.size() <= OldWorksheet::kEntriesPerBlock);
        covered += entries.size();
    }
    Check(covered == contents.lines.size());
    for (const QString &line : contents.lines)
        Check(!line.isEmpty() && !line.contains(QLatin1Char('@')));
    Check(OldWorksheet::BlockLabels(contents.Problems()).size() ==
          (contents.Problems() + OldWorksheet::kProblemsPerBlock - 1) /
              OldWorksheet::kProblemsPerBlock);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    FuzzRanges(QString::fromLatin1(bytes));
    FuzzWorksheet(bytes);
    return 0;
}
