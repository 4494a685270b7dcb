// The worksheet page: where lines go, the ruled paper, the contents growth, typing, the rubber band
// and the tabs.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/CanvasPage.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Pixels read back from a painted image are compared with these two colours exactly, so a ruling
// or margin painted even one shade off fails the ruling test.
const QColor kRule(220, 220, 240);
const QColor kMargin(200, 0, 0);

} // namespace

// Qt Test runs each private slot as one test, after initTestCase and in the order declared; a slot
// ending in _data fills the table for the slot of the same name. The tests build their own page or
// window, so nothing typed or dragged in one is seen by the next.
class WorksheetCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPageHasOneEmptyLineAtTheTopLeft();
    void solveActionsOnlyInAWorksheetWorkspace();
    void rulingFollowsTheExposedArea();
    void contentsGrowWithTheLineAndNeverShrinkThere();
    void lineBelowStandsOneGapUnderTheLineAbove();
    void typedKeysReachTheLine();
    void keysOnAPageThatIsNotEditableScroll();
    void dragSpansTheRubberBand_data();
    void dragSpansTheRubberBand();
    void dragSelectsPartOfTheLine();
    void escapeEndsAPendingDrag();
    void controlTabWrapsToTheFirstTab();
    void tabNeverLeavesThePage();
    void digitExpectedIsShownOnceThenClicksWorkAgain();
    void editCommandOnlyOnAnEditablePage();
    void newProblemLeavesOneEmptyLineAndNoStaleUndo();
    void restartKeepsOnlyTheProblemAsTyped();
    void restartForgetsTheTestIntervals();
    void caretShowsAtTheEndOfTheTypedLine();
    void pressOnAGeneratedStepSelectsItOnlyWhenNotEditable();
};

void WorksheetCanvasTest::initTestCase()
{
    // Runs once, before the first test, and no test takes it back, so the setting holds for the
    // whole class.
    AnswerLines::EnableAllTypes();
}

void WorksheetCanvasTest::newPageHasOneEmptyLineAtTheTopLeft()
{
    CanvasPage sheet;
    QCOMPARE(sheet.page.data->lines.size(), size_t(1));
    Tree_Object *line = sheet.Line();
    QVERIFY(line);
    QCOMPARE(line, sheet.page.data->lines.front().get());
    QCOMPARE(line->originX, 60);
    QCOMPARE(line->originY, 100);
    // A line's vertical origin is its baseline and not its top: with originY at 100 the baseline
    // is 100 too. Later tests place lines by the same rule.
    QCOMPARE(line->size.baseline, 100);
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    // The band behind the current line runs across the page at the line's height.
    const QRect band = sheet.page.CurrentLineBand();
    QVERIFY(band.contains(line->size.x + 1, 100));
    // The band starts at the page's left edge, 60 pixels before the line's own origin, so it can't
    // be built from the line's rectangle alone.
    QCOMPARE(band.left(), 0);
}

void WorksheetCanvasTest::solveActionsOnlyInAWorksheetWorkspace()
{
    ApplicationWindow window;
    Paper worksheet(nullptr, &window);
    QVERIFY(window.SolveActionsOn());
    QVERIFY(!window.EditState().undoOn);
    ApplicationWindow problemSet;
    // The kind is set before the page is made, so the page is constructed in a window that is
    // already a problem set.
    TestSupport::WindowState::OfKind(problemSet, kProblemSetWorkspace);
    Paper problem(nullptr, &problemSet);
    QVERIFY(!problemSet.SolveActionsOn());
}

void WorksheetCanvasTest::rulingFollowsTheExposedArea()
{
    CanvasPage sheet;
    // An area from y = 60, 40 high: rules at 50 (the multiple of 25 at or
    // above the top) and 75, none at 100.
    const QImage image = sheet.Painted(QRect(0, 60, 640, 40));
    // Row 0 of the image is row 60 of the page, so page coordinates are turned into image rows by
    // subtracting 60: the rule at 75 is found in row 15.
    QCOMPARE(image.pixelColor(600, 75 - 60), kRule);
    QVERIFY(image.pixelColor(600, 65) != kRule);
    QCOMPARE(image.pixelColor(35, 10), kMargin);
    // Row 39 is the last of the 40 rows, page row 99; together with row 10 it shows that the
    // margin line goes down to the end of the area.
    QCOMPARE(image.pixelColor(35, 39), kMargin);

    // Painted without clipping, the rule above the area is drawn too.
    QImage wide(640, 120, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The white ground makes sure that a colour found below
    // was painted by the page.
    wide.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read. This image starts at the
        // page's own row 0, so no offset is subtracted from here on.
        QPainter painter(&wide);
        sheet.page.PaintArea(&painter, QRect(0, 60, 640, 40));
    }
    QCOMPARE(wide.pixelColor(600, 50), kRule);
    QCOMPARE(wide.pixelColor(600, 75), kRule);
    // The area covers rows 60 to 99, so the rule at 100 is the first one outside it and must be
    // left out.
    QVERIFY(wide.pixelColor(600, 100) != kRule);
}

void WorksheetCanvasTest::contentsGrowWithTheLineAndNeverShrinkThere()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3=7"));
    Tree_Object *line = sheet.Line();
    // The height is set below what the moved line will need, so the growth from 400 to 517 can be
    // seen.
    sheet.page.ResizeContents(200, 400);
    // Moved so that its rectangle ends at y = 500.
    line->originY += 500 - line->rect.bottom();
    // UpdateProblem works out the line's rectangle again from the moved origin and then fits the
    // contents to it. Without this call the rectangle would still have its old bottom.
    sheet.page.UpdateProblem(line);
    QCOMPARE(line->rect.bottom(), 500);
    // 17 pixels are kept free below the line, 500 + 17 = 517, and 15 to the right of it.
    QCOMPARE(sheet.page.ContentsHeight(), 517);
    QCOMPARE(sheet.page.ContentsWidth(), line->size.x + line->size.width + 15);
    // Back up: the height stays.
    line->originY = 100;
    sheet.page.UpdateProblem(line);
    // With the origin back at 100 the line needs far less than 517, but UpdateProblem only raises
    // the height, so the page doesn't jump while a line gets smaller.
    QCOMPARE(sheet.page.ContentsHeight(), 517);
}

void WorksheetCanvasTest::lineBelowStandsOneGapUnderTheLineAbove()
{
    CanvasPage sheet;
    // The denominator hangs below the baseline, so a fraction has a descent that the gap must take
    // into account; a plain number would hardly show a mistake there.
    sheet.Type(QStringLiteral("x/2"));
    Tree_Object *above = sheet.Line();
    auto *below = new Tree_Object(0, 0, &sheet.window, &sheet.page, nullptr);
    // The line goes into the problem's list here, and the test doesn't delete it. Its origin of
    // (0, 0) is only a start value that PlaceBelow replaces.
    sheet.page.data->AppendLine(below, false);
    sheet.page.PlaceBelow(above, below);
    QCOMPARE(below->originX, 60);
    // The gap of 100 runs from the lowest point of the upper line to the baseline of the lower
    // one. With a baseline at 100 and a descent of 20, the new origin would be at 220.
    QCOMPARE(below->originY, above->size.baseline + above->size.descent + 100);
}

void WorksheetCanvasTest::typedKeysReachTheLine()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3=7"));
    // Each node is written with its sign first, and the 2 typed directly before x becomes a
    // product without a sign for it being typed.
    QCOMPARE(sheet.Tree(),
             QStringLiteral("+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 3), +Value 7)"));
    // Every key that changed the line left an undo state.
    QVERIFY(sheet.page.data->CanUndo());
    QVERIFY(sheet.window.EditState().undoOn);
    // Typing also marks the window's file as not saved, so the change isn't taken for one already
    // written.
    QVERIFY(!sheet.window.File().saved);
    // A key without a flag (F5) and Control keys change nothing.
    sheet.Key(Qt::Key_F5);
    sheet.Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(sheet.Tree(),
             QStringLiteral("+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 3), +Value 7)"));
}

void WorksheetCanvasTest::keysOnAPageThatIsNotEditableScroll()
{
    CanvasPage sheet;
    // The contents are made larger than the view, as a page that fits its view has nothing to
    // scroll and would stay at 0 for every key.
    sheet.page.ResizeContents(2000, 2000);
    sheet.page.editable = false;
    sheet.Type(QStringLiteral("5"));
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    sheet.Key(Qt::Key_Down);
    QCOMPARE(sheet.page.ContentsY(), 10);
    sheet.Key(Qt::Key_PageDown);
    // An arrow key moves by 10 and a page key by 200, counted from where the page stands: 10 + 200
    // = 210.
    QCOMPARE(sheet.page.ContentsY(), 210);
    sheet.Key(Qt::Key_Home);
    QCOMPARE(sheet.page.ContentsY(), 0);
}

void WorksheetCanvasTest::dragSpansTheRubberBand_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("band");
    // A QRect made from two points includes both of them, so corners(40, 100, 99, 159) is 60
    // pixels wide and 60 high.
    const auto corners = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    // The press is at (100, 100) in every row. This pointer is 60 away each way, and the band is
    // 60 by 60: columns 40 to 99 and rows 100 to 159, without the column of the press or the row
    // of the pointer.
    QTest::newRow("left and below") << QPoint(40, 160) << corners(40, 100, 99, 159);
    QTest::newRow("right and above") << QPoint(160, 40) << corners(100, 40, 159, 99);
    QTest::newRow("left and above") << QPoint(40, 40) << corners(40, 40, 99, 99);
    // Only in this direction does the band include the pointer's own pixel, so it is 61 by 61 and
    // not 60 by 60.
    QTest::newRow("right and below") << QPoint(160, 160) << corners(100, 100, 160, 160);
    // clang-format on
}

void WorksheetCanvasTest::dragSpansTheRubberBand()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, band);
    CanvasPage sheet;
    sheet.Press(QPoint(100, 100));
    // A press alone sets both flags, before the pointer has moved, and keeps the point from which
    // the band is spanned.
    QVERIFY(sheet.page.buttonDown && sheet.page.dragging);
    QCOMPARE(sheet.page.pressPoint, QPoint(100, 100));
    sheet.Move(pointer);
    QCOMPARE(sheet.page.selectionRect, band);
    sheet.Release(pointer);
    QVERIFY(!sheet.page.buttonDown && !sheet.page.dragging);
    // The release also empties the band; a rectangle left over would still be on the page after
    // the drag.
    QVERIFY(sheet.page.selectionRect.isNull());
}

void WorksheetCanvasTest::dragSelectsPartOfTheLine()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3"));
    // The paths count children from the root, starting at 0: in 2x+3 the sum is the root, "0" is
    // the product 2x, "0.0" its 2 and "0.1" its x.
    sheet.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    Tree_Object *line = sheet.Line();
    QVERIFY(line->HasSelection());
    QCOMPARE(line->selectionStart, sheet.At(QStringLiteral("0.0")));
    QCOMPARE(line->selectionEnd, sheet.At(QStringLiteral("0.1")));
    QVERIFY(sheet.window.EditState().selectionActionsOn);
}

void WorksheetCanvasTest::escapeEndsAPendingDrag()
{
    CanvasPage sheet;
    sheet.Press(QPoint(100, 100));
    // Keys wait while the button is held.
    sheet.Type(QStringLiteral("5"));
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    // Clearing this flag by hand leaves a held button without a drag, the state in which Escape
    // has to let go of the button.
    sheet.page.dragging = false;
    sheet.Key(Qt::Key_Escape);
    QVERIFY(!sheet.page.buttonDown);
    sheet.Type(QStringLiteral("5"));
    // The same key that was dropped while the button was held now reaches the line, so Escape has
    // really ended the wait.
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined(+Value 5)"));
}

void WorksheetCanvasTest::controlTabWrapsToTheFirstTab()
{
    ApplicationWindow window;
    window.CreateWorkspaceTabs();
    window.NewWorksheet();
    window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    // One tab is there before the two worksheets are added, and the worksheet added last is the
    // current one.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 2);
    // The key goes to the viewport, the widget inside the page that takes its input. From the last
    // index, 2, the next tab is 0, so the first tab takes part in the round like the others.
    QTest::keyClick(window.PageAt(2)->viewport(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::keyClick(window.PageAt(0)->viewport(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
}

void WorksheetCanvasTest::tabNeverLeavesThePage()
{
    ApplicationWindow window;
    // Declared after the window, the holder is destroyed first and takes the page with it, so the
    // page never outlives the window it was given.
    QWidget holder;
    auto *layout = new QVBoxLayout(&holder);
    auto *page = new Paper(&holder, &window);
    // The line edit gives Tab somewhere to go. Without a second widget that takes the focus, the
    // test would pass even if the page let the key through.
    auto *other = new QLineEdit(&holder);
    layout->addWidget(page);
    layout->addWidget(other);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    holder.activateWindow();
    page->viewport()->setFocus();
    // A window becomes active only some time after the request, so the focus is waited for and not
    // checked at once.
    QTRY_VERIFY(page->viewport()->hasFocus());
    QTest::keyClick(page->viewport(), Qt::Key_Tab);
    QVERIFY(page->viewport()->hasFocus());
    // Qt reports Shift+Tab as a key of its own, Backtab, so going backwards needs its own check.
    QTest::keyClick(page->viewport(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(page->viewport()->hasFocus());
    QVERIFY(!other->hasFocus());
}

void WorksheetCanvasTest::digitExpectedIsShownOnceThenClicksWorkAgain()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3."));
    // A click that leaves the number open: the release says so, once.
    const QRect number = BoxRect(sheet.At(QStringLiteral("1"))->size);
    sheet.Click(number.center());
    // The number "3." still lacks a digit after its point. The click reports this with one
    // message, and the flag is already down again when the next line checks it.
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kDigitExpected)});
    QVERIFY(!sheet.page.digitExpected);
    // The 5 completes the number to 3.5, so the drag that follows has nothing to report: the count
    // of messages stays at 1 and the selection is made.
    sheet.Type(QStringLiteral("5"));
    sheet.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    QCOMPARE(sheet.recorder.texts().size(), 1);
    QVERIFY(sheet.Line()->HasSelection());
}

void WorksheetCanvasTest::editCommandOnlyOnAnEditablePage()
{
    CanvasPage sheet;
    sheet.page.editable = false;
    // On a page that isn't editable the command is dropped without a change; the same number does
    // change the line once the page is editable.
    sheet.page.EditCommand(15);
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    sheet.page.editable = true;
    sheet.page.EditCommand(15);
    QVERIFY(sheet.Tree() != QStringLiteral("+Undefined()"));
    QVERIFY(sheet.page.data->CanUndo());
    sheet.page.Undo();
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    QVERIFY(sheet.page.data->CanRedo());
    sheet.page.Redo();
    QVERIFY(sheet.Tree() != QStringLiteral("+Undefined()"));
}

void WorksheetCanvasTest::newProblemLeavesOneEmptyLineAndNoStaleUndo()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3"));
    // Editing is switched off first, so the check below shows that NewProblem switches it on
    // again.
    sheet.page.editable = false;
    sheet.page.NewProblem();
    QCOMPARE(sheet.page.data->lines.size(), size_t(1));
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    QCOMPARE(sheet.Line()->originX, 60);
    QCOMPARE(sheet.Line()->originY, 100);
    QVERIFY(sheet.page.editable);
    // The states of the old line are gone with it: Undo changes nothing.
    QVERIFY(!sheet.page.data->CanUndo());
    QVERIFY(!sheet.window.EditState().undoOn);
    sheet.page.Undo();
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    sheet.Type(QStringLiteral("7"));
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined(+Value 7)"));
}

void WorksheetCanvasTest::restartKeepsOnlyTheProblemAsTyped()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("x=1"));
    Tree_Object *first = sheet.Line();
    Tree_Object *step = sheet.page.data->NewLine(0, 0);
    // This second line stands in for a step of the solution; the restart has to remove it and
    // leave the typed line.
    sheet.page.data->AppendLine(step, true);
    sheet.page.data->SetSolveFor(QStringLiteral("x"));
    sheet.page.RestartProblem(true);
    QCOMPARE(sheet.page.data->lines.size(), size_t(1));
    // The same object is expected and not an equal copy, so pointers to the typed line stay valid
    // over a restart.
    QCOMPARE(sheet.Line(), first);
    QVERIFY(sheet.page.data->SolveFor().isEmpty());
    QCOMPARE(sheet.page.data->UserSettings().visibilityLevel, sheet.window.VisibilityLevel());
}

// An inequality solved by test intervals leaves the solver's interval mode
// on; a restart that kept it would send the typed problem's first step to
// the intervals instead of factoring it again.
void WorksheetCanvasTest::restartForgetsTheTestIntervals()
{
    CanvasPage sheet;
    const int greaterThanCommand = 20;
    sheet.Type(QStringLiteral("(x-1)(x-3)"));
    // The command puts in the relation and the 0 then typed becomes its right side, so the order
    // of these steps gives (x-1)(x-3) > 0.
    sheet.page.EditCommand(greaterThanCommand);
    sheet.Type(QStringLiteral("0"));
    // The reference is used on both sides of the restart, so RestartProblem has to clear this
    // problem in place and not put a new one there.
    Data &problem = *sheet.page.data;
    const auto solveToTheIntervals = [&problem]() {
        // The unknown is set inside the lambda because a restart forgets it, and the second run
        // needs it as much as the first.
        problem.SetSolveFor(QStringLiteral("x"));
        // Ten steps at most: a solver that never gets to the intervals fails the check after the
        // loop and doesn't hang the test.
        for (int steps = 0; steps < 10 && !problem.IntervalSolution(); ++steps)
            ProblemCommands(problem).Simplify();
    };
    solveToTheIntervals();
    QVERIFY(problem.IntervalSolution());
    QVERIFY(problem.lines.size() > 1);
    const QString firstStep = TreeText::Write(problem.lines.at(1)->root);
    sheet.page.RestartProblem(true);
    QCOMPARE(problem.lines.size(), size_t(1));
    QVERIFY(!problem.IntervalSolution());
    QVERIFY(!problem.Alternatives());
    QVERIFY(!problem.ResultTree());
    // Solved again, the problem takes the same first step.
    solveToTheIntervals();
    QVERIFY(problem.lines.size() > 1);
    QCOMPARE(TreeText::Write(problem.lines.at(1)->root), firstStep);
}

void WorksheetCanvasTest::caretShowsAtTheEndOfTheTypedLine()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("7"));
    sheet.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.page));
    sheet.page.activateWindow();
    sheet.page.viewport()->setFocus();
    QTRY_VERIFY(sheet.page.viewport()->hasFocus());
    const QRect box = BoxRect(sheet.Line()->size);
    // The area reaches 10 pixels beyond the line on the right, so a caret standing just after the
    // last digit is inside the picture.
    const QRect area = box.adjusted(-5, -5, 10, 5);
    const auto caretColumns = [&sheet, area]() {
        const QImage image = sheet.Painted(area);
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            // Only the middle row is searched, and only for the caret's exact colour, so the count
            // gives the caret's width. Adding the left edge of the area turns an image column back
            // into a page column.
            if (image.pixelColor(x, image.height() / 2) == QColor(10, 10, 10))
                columns << x + area.left();
        }
        return columns;
    };
    // The blink phase is set by hand, so the result doesn't depend on when the picture is taken.
    sheet.page.caretOn = true;
    const QList<int> shown = caretColumns();
    QCOMPARE(shown.size(), 1);
    // The caret may stand one pixel inside the digit's right edge, but no further to the left.
    QVERIFY(shown.first() >= BoxRect(sheet.At(QStringLiteral("0"))->size).right() - 1);
    // The other blink phase erases it.
    sheet.page.caretOn = false;
    QVERIFY(caretColumns().isEmpty());
}

void WorksheetCanvasTest::pressOnAGeneratedStepSelectsItOnlyWhenNotEditable()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("x=1"));
    Data *problem = sheet.page.data;
    for (int i = 1; i <= 2; ++i) {
        Tree_Object *step = problem->NewLine(0, i - 1);
        problem->AppendLine(step, false);
        sheet.page.PlaceBelow(problem->lines[static_cast<size_t>(i - 1)].get(), step);
        sheet.page.UpdateProblem(step);
    }
    Tree_Object *third = problem->lines[2].get();
    // Two pixels right of the left edge and two above the baseline, a point that lies inside the
    // line however its text is set.
    const QPoint onThird(third->size.x + 2, third->size.baseline - 2);
    sheet.Click(onThird);
    QCOMPARE(problem->currentIndex, 0);
    sheet.page.editable = false;
    sheet.Click(onThird);
    QCOMPARE(problem->currentIndex, 2);
    // The list counts from 0 but the status bar from 1, so index 2 is shown as step 3.
    QCOMPARE(sheet.window.statusBar()->currentMessage(), QStringLiteral("Step #3"));
}

// The pages and windows are widgets and need an application object with a user interface, which
// this macro creates before the tests run.
QTEST_MAIN(WorksheetCanvasTest)
#include "tst_worksheetcanvas.moc"
