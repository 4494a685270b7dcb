// A main window with one worksheet whose first line holds typed keys, for window command tests.
#include "support/WindowWorksheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"

#include <QtTest>

WindowWorksheet::WindowWorksheet(const QString &keys)
{
    window.resize(800, 600);
    window.show();
    window.NewWorksheet();
    page = window.PageAt(0);
    page->viewport()->setFocus();
    QTest::keyClicks(page->viewport(), keys);
    typed = page->data->CurrentLine();
}

void WindowWorksheet::SolveAll()
{
    window.SimplifyAll();
}

QString WindowWorksheet::Current() const
{
    Tree_Object *line = page->data->CurrentLine();
    return line ? TreeText::Write(line->root) : QStringLiteral("no current line");
}

int WindowWorksheet::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}
