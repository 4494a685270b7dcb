// libFuzzer target: bytes become key presses and insertion commands on a fresh or a given line,
// with the line's consistency checked after every one (support/KeyFuzzInput reads them, so that
// the typing tests replay what is found).
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/KeyFuzzInput.h"
#include "support/TreeText.h"

#include <QApplication>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Created once and kept to the end of the process, as in the text parser
// target: the nodes measure their texts, which needs a GUI application.
QApplication *application = nullptr;
FakeWindow *window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    window = new FakeWindow;
    // The first measuring loads the fonts, which can take seconds; it is
    // done here so that it does not count against the first input's time.
    FakePage page(window);
    auto *line =
        new Tree_Object(20, 60, window, &page,
                        TreeText::Read(QStringLiteral("+Dive(+Literal a, +Literal b)"), nullptr));
    page.data->AppendLine(line, true);
    line->Measure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString problem = KeyFuzzInput::Run(
        window, QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
