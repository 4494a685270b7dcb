// A column-arithmetic wizard as a user meets it in tests: the started window with the topic opened
// from the chooser, typing, the solve commands, the table's rows, the equation and clicks.
#include "support/BasicOpsSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/AnswerText.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOps.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QAction>
#include <QtTest>

#include <iterator>

// Opens a column-arithmetic topic in a started window and drives it through its input boxes, the
// window's actions and mouse clicks. The constructor fills page and base; if the topic does not
// open, both stay null. Row, Result and MarkedPosition then answer with an empty text or −1, while
// Type, Seed and Click need a sheet that is Ready.
QString TableRowText(const WizardBasicOpsTable *table, int row)
{
    QString text;
    // Testing the table in the condition ends the loop before a null table's columns are read.
    for (int column = 0; table && column < table->columns; ++column) {
        const Tree_Object *cell = table->Cell(row, column);
        // Missing cells leave no gap: nothing, 3 and 6 read "36".
        if (!cell)
            continue;
        if (const auto *value = dynamic_cast<const Value_Object *>(cell->root))
            text += value->text;
        else if (const auto *literal = dynamic_cast<const Literal_Object *>(cell->root))
            text += literal->Text();
    }
    return text;
}

BasicOpsSheet::BasicOpsSheet(const QString &title, int level)
{
    window = TestSupport::StartedWindow();
    if (level >= 0)
        window->SetVisibilityLevel(level);
    if (!TestSupport::StartTopic(*window, title))
        return;
    page = window->CurrentPage();
    // A page with another kind of wizard leaves base null, which Ready reports.
    base = page ? dynamic_cast<WizardBasicOps *>(page->wizard) : nullptr;
    if (page)
        page->resize(1000, 800);
}

BasicOpsSheet::~BasicOpsSheet() = default;

void BasicOpsSheet::Type(const QString &first, const QString &second)
{
    QTest::keyClicks(base->firstOperand, first);
    QTest::keyClicks(base->secondOperand, second);
}

void BasicOpsSheet::Seed(const QString &first, const QString &second)
{
    base->firstOperand->setText(first);
    base->secondOperand->setText(second);
    // Refresh comes once both boxes hold their texts, so it works on the complete pair.
    base->Refresh();
}

const WindowActions &BasicOpsSheet::Actions()
{
    return window->Actions();
}

void BasicOpsSheet::SolveStep()
{
    Actions().solveStep->trigger();
}

void BasicOpsSheet::SolveAll()
{
    Actions().solveAll->trigger();
}

void BasicOpsSheet::Explain()
{
    Actions().explain->trigger();
}

QString BasicOpsSheet::Row(int row) const
{
    return TableRowText(base ? base->table.get() : nullptr, row);
}

QString BasicOpsSheet::Result() const
{
    Tree_Object *line = page ? page->data->FirstLine() : nullptr;
    return line ? AnswerText::Write(line->root) : QString();
}

int BasicOpsSheet::MarkedPosition() const
{
    if (!base || !base->marks)
        return -1;
    // Converted to a const iterator, so that both arguments of std::distance have one type. The
    // first step counts as 0.
    BasicOpsSteps::const_iterator step = base->marks->step;
    return static_cast<int>(std::distance(base->steps.cbegin(), step));
}

void BasicOpsSheet::Click(QPoint contents)
{
    // Mouse events take viewport coordinates, while callers give a point of the page's contents.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->ContentsToViewport(contents));
}

void BasicOpsSheet::ClickCell(int row, int column)
{
    Tree_Object *cell = base && base->table ? base->table->Cell(row, column) : nullptr;
    // A failed check returns from this helper only; the calling test function goes on after it.
    QVERIFY2(cell, qPrintable(QStringLiteral("no cell at %1, %2").arg(row).arg(column)));
    Click(cell->rect.center());
}
