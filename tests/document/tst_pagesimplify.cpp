// The worksheet page's Simplify and Simplify all: the new line becomes current and is painted, a
// finished or incomplete line adds nothing and says why, graphing steps go only when agreed, and
// no undo or redo state outlives a run.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/IntervalNotation.h"
#include "support/AnswerLines.h"
#include "support/CanvasPage.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QImage>
#include <QMessageBox>
#include <QtTest>

namespace {

void Run(Paper &page, bool all)
{
    if (all)
        page.SimplifyAll();
    else
        page.Simplify();
}

// Whether the image holds anything but white paper and the ruling.
bool HasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 150 && pixel.green() < 150 && pixel.blue() < 150)
                return true;
        }
    }
    return false;
}

// The typed line becomes the problem read from text, which the page's keys
// do not all type (a radical, ≤).
bool TypeProblem(CanvasPage &sheet, const QString &text)
{
    sheet.Type(QStringLiteral("x"));
    Tree_Object *first = sheet.page.data->lines.front().get();
    Node_Object::DeleteSubtree(first->root);
    first->root = ParseLine(text, first);
    if (!first->root)
        return false;
    Node_Object::SetOwnerRecursive(first, first->root);
    first->PlaceCursorIn(first->root);
    return true;
}

// The tops of the lines shown, in order.
QList<int> ShownTops(const Data *data)
{
    QList<int> tops;
    for (const auto &line : data->lines) {
        if (line->visible)
            tops << line->originY;
    }
    return tops;
}

} // namespace

class PageSimplifyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void simplifyAllShowsTheValueAsTheCurrentLine();
    void simplifyAddsTheNextLineBelowAsCurrent();
    void finishedLineAddsNothingAndSaysSo_data();
    void finishedLineAddsNothingAndSaysSo();
    void incompleteLineIsRefused_data();
    void incompleteLineIsRefused();
    void runClearsUndoAndRedo_data();
    void runClearsUndoAndRedo();
    void graphingStepsGoOnlyWhenAgreed_data();
    void graphingStepsGoOnlyWhenAgreed();
    void notationChangeRewritesAFinishedSolution();
    void lineReadingAsTheOneBeforeLeavesNoGap_data();
    void lineReadingAsTheOneBeforeLeavesNoGap();
    void shownLinesStandApart_data();
    void shownLinesStandApart();
};

void PageSimplifyTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void PageSimplifyTest::simplifyAllShowsTheValueAsTheCurrentLine()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2+3*4"));
    Tree_Object *typed = sheet.Line();
    sheet.page.SimplifyAll();

    Data *data = sheet.page.data;
    Tree_Object *last = data->lines[static_cast<size_t>(data->LastVisibleIndex())].get();
    QCOMPARE(TreeText::Write(last->root), QStringLiteral("+Value 14"));
    QCOMPARE(sheet.Line(), last);
    QVERIFY(last != typed);
    // The run's own messages stay unseen and nothing is reported after lines were made.
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.page.busy, 0);
    QVERIFY(sheet.page.solveMode);
    QVERIFY(sheet.page.lastRunAll);
    QVERIFY(!sheet.page.editable);
    QVERIFY(!sheet.window.File().saved);
    // Laid out under the typed line and painted there.
    QVERIFY(last->rect.top() > typed->rect.bottom());
    QVERIFY(HasInk(sheet.Painted(last->rect)));
    QVERIFY(sheet.page.ContentsHeight() > last->rect.bottom());
}

void PageSimplifyTest::simplifyAddsTheNextLineBelowAsCurrent()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2+3*4"));
    Tree_Object *typed = sheet.Line();
    sheet.page.Simplify();

    Data *data = sheet.page.data;
    QVERIFY(data->LastIndex() >= 1);
    QCOMPARE(sheet.Line(), data->lines[static_cast<size_t>(data->LastVisibleIndex())].get());
    QVERIFY(sheet.Line() != typed);
    QCOMPARE(sheet.Line()->originX, typed->originX);
    QVERIFY(sheet.Line()->originY > typed->originY);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QVERIFY(sheet.page.solveMode);
    QVERIFY(!sheet.page.lastRunAll);
    QVERIFY(!sheet.page.caretOn);
}

void PageSimplifyTest::finishedLineAddsNothingAndSaysSo_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("allFirst");
    QTest::newRow("a typed prime number") << "13" << false;
    QTest::newRow("after simplify all") << "2+3*4" << true;
    // clang-format on
}

void PageSimplifyTest::finishedLineAddsNothingAndSaysSo()
{
    QFETCH(QString, typed);
    QFETCH(bool, allFirst);
    CanvasPage sheet;
    sheet.Type(typed);
    if (allFirst)
        sheet.page.SimplifyAll();
    Data *data = sheet.page.data;
    const size_t count = data->lines.size();
    Tree_Object *current = sheet.Line();
    sheet.recorder.clear();

    sheet.page.Simplify();
    QCOMPARE(data->lines.size(), count);
    QCOMPARE(sheet.Line(), current);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(46)});
    QCOMPARE(MessageText(46), QStringLiteral("Further simplification is not possible."));
    QCOMPARE(sheet.page.busy, 0);
}

void PageSimplifyTest::incompleteLineIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("all");
    QTest::newRow("2+ simplify") << "2+" << false;
    QTest::newRow("2+ simplify all") << "2+" << true;
    QTest::newRow("x= simplify") << "x=" << false;
    QTest::newRow("3* simplify all") << "3*" << true;
    // clang-format on
}

void PageSimplifyTest::incompleteLineIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, all);
    CanvasPage sheet;
    sheet.Type(typed);
    const QString before = sheet.Tree();
    Tree_Object *line = sheet.Line();

    Run(sheet.page, all);
    QCOMPARE(sheet.page.data->lines.size(), size_t(1));
    QCOMPARE(sheet.Line(), line);
    QCOMPARE(sheet.Tree(), before);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kEmptyParameter)});
    QCOMPARE(MessageText(kEmptyParameter), QStringLiteral("Empty parameter is not allowed."));
    // The user goes on typing where the line stopped.
    QVERIFY(sheet.page.editable);
    QCOMPARE(sheet.page.busy, 0);
    sheet.Type(QStringLiteral("1"));
    QVERIFY(sheet.Tree() != before);
}

void PageSimplifyTest::runClearsUndoAndRedo_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("all");
    QTest::newRow("simplify") << "2+3*4" << false;
    QTest::newRow("simplify all") << "2+3*4" << true;
    QTest::newRow("simplify refused") << "2+" << false;
    QTest::newRow("simplify all on a finished line") << "14" << true;
    // clang-format on
}

void PageSimplifyTest::runClearsUndoAndRedo()
{
    QFETCH(QString, typed);
    QFETCH(bool, all);
    CanvasPage sheet;
    sheet.Type(typed + QStringLiteral("5"));
    sheet.page.Undo();
    Data *data = sheet.page.data;
    QVERIFY(data->CanUndo());
    QVERIFY(data->CanRedo());
    QVERIFY(sheet.window.EditState().undoOn);

    Run(sheet.page, all);
    QVERIFY(!data->CanUndo());
    QVERIFY(!data->CanRedo());
    QVERIFY(!sheet.window.EditState().undoOn);
    QVERIFY(!sheet.window.EditState().redoOn);
    // Nothing to bring back either.
    const QString after = sheet.Tree();
    sheet.page.Undo();
    QCOMPARE(sheet.Tree(), after);
}

void PageSimplifyTest::graphingStepsGoOnlyWhenAgreed_data()
{
    // clang-format off
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("agree");
    QTest::newRow("simplify, no") << false << false;
    QTest::newRow("simplify, yes") << false << true;
    QTest::newRow("simplify all, no") << true << false;
    QTest::newRow("simplify all, yes") << true << true;
    // clang-format on
}

void PageSimplifyTest::graphingStepsGoOnlyWhenAgreed()
{
    QFETCH(bool, all);
    QFETCH(bool, agree);
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2+3*4"));
    Data *data = sheet.page.data;
    Tree_Object *typed = sheet.Line();
    // A step of another kind than solving stands below the typed line.
    Tree_Object *graphed = data->NewLine(0, 0);
    data->AppendLine(graphed, true);
    sheet.page.solveMode = false;
    sheet.recorder.QueueAnswer(agree ? QMessageBox::Yes : QMessageBox::No);

    Run(sheet.page, all);
    QVERIFY(!sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.recorder.texts().first(), MessageText(kDeleteStepsBeforeSolving));
    QCOMPARE(sheet.recorder.texts().size(), 1);
    if (!agree) {
        QCOMPARE(data->lines.size(), size_t(2));
        QCOMPARE(data->LastLine(), graphed);
        QVERIFY(!sheet.page.solveMode);
        return;
    }
    QCOMPARE(data->FirstLine(), typed);
    QVERIFY(data->LastIndex() >= 1);
    QVERIFY(sheet.page.solveMode);
    QCOMPARE(sheet.page.lastRunAll, all);
    QCOMPARE(sheet.Line(), data->lines[static_cast<size_t>(data->LastVisibleIndex())].get());
    if (all)
        QCOMPARE(sheet.Tree(), QStringLiteral("+Value 14"));
}

// A finished inequality follows the notation setting: its interval line is
// added when the setting turns to intervals, and taken back when it turns back.
void PageSimplifyTest::notationChangeRewritesAFinishedSolution()
{
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    CanvasPage sheet;
    Data *data = sheet.page.data;
    Tree_Object *solution = data->FirstLine();
    Node_Object *parsed = AnswerLines::Parsed(QStringLiteral("x<3"));
    Node_Object *empty = solution->root;
    solution->ReplaceNode(empty, parsed, false);
    solution->ReleaseSubtree(empty, parsed);
    Node_Object::SetOwnerRecursive(solution, parsed);
    data->SetSolveFor(QStringLiteral("x"));
    data->EnterCheck();
    data->SetResultTree(parsed->CloneSubtree(), true);

    data->EditSettings().intervalNotation = true;
    sheet.page.ApplyNotation();
    QCOMPARE(data->LastIndex(), 1);
    QVERIFY(IsIntervalNotation(data->LastLine()->root));
    QCOMPARE(sheet.Line(), data->LastLine());
    QVERIFY(HasInk(sheet.Painted(data->LastLine()->rect)));

    data->EditSettings().intervalNotation = false;
    sheet.page.ApplyNotation();
    QCOMPARE(data->LastIndex(), 0);
    QCOMPARE(data->LastLine(), solution);
    QVERIFY(data->CheckMode());
    PackageValues()[QStringLiteral("settings/inequality")] = QVariant();
}

// Regression: the line that only stopped writing the index 2 of √x was
// shown, and read as the problem before it. Hidden once the next line
// follows, it leaves no gap on the page, one Simplify at a time or all at
// once.
void PageSimplifyTest::lineReadingAsTheOneBeforeLeavesNoGap_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("Simplify all") << true;
    QTest::newRow("Simplify one at a time") << false;
}

void PageSimplifyTest::lineReadingAsTheOneBeforeLeavesNoGap()
{
    QFETCH(bool, all);
    CanvasPage sheet;
    QVERIFY(TypeProblem(sheet, QStringLiteral("(x") + QChar(0x00DD) + QStringLiteral("2+1)^2")));
    if (all) {
        sheet.page.SimplifyAll();
    } else {
        for (int i = 0; i < 8; ++i)
            sheet.page.Simplify();
    }
    const Data *data = sheet.page.data;
    QStringList shown;
    for (const auto &line : data->lines) {
        // As read: a hidden index is still the index 2.
        if (line->visible)
            shown << TreeText::Write(line->root).remove(QStringLiteral("/hidden"));
    }
    QVERIFY2(shown.size() >= 3, qPrintable(shown.join(QLatin1Char('\n'))));
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown.at(i) != shown.at(i - 1), qPrintable(shown.join(QLatin1Char('\n'))));
    const QList<int> tops = ShownTops(data);
    sheet.page.RelayoutLines();
    QCOMPARE(tops, ShownTops(data));
}

void PageSimplifyTest::shownLinesStandApart_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("all");
    // A test value worked out to numbers is shown beside the verdict that
    // follows it: the verdict's line once stood over it.
    for (const char *problem :
         {"(x+1)^2(x-2)<0", "(x+3)/(x-1)<=0", "(2x+1)/(x-3)<0", "x^2-4>=0", "(x+1)^2(x-2)<=0"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Simplify all").arg(problem)))
            << problem << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, one at a time").arg(problem)))
            << problem << false;
    }
}

// Every line shown stands below the one shown before it, where a new layout
// of the page puts it.
void PageSimplifyTest::shownLinesStandApart()
{
    QFETCH(QString, problem);
    QFETCH(bool, all);
    CanvasPage sheet;
    QVERIFY(TypeProblem(sheet, problem));
    if (all) {
        sheet.page.SimplifyAll();
    } else {
        for (int i = 0; i < 30; ++i)
            sheet.page.Simplify();
    }
    const Data *data = sheet.page.data;
    const QList<int> tops = ShownTops(data);
    QStringList shown;
    for (const auto &line : data->lines) {
        if (line->visible)
            shown << TreeText::Write(line->root);
    }
    QVERIFY2(shown.size() >= 5, qPrintable(shown.join(QLatin1Char('\n'))));
    for (int i = 1; i < tops.size(); ++i)
        QVERIFY2(tops.at(i) > tops.at(i - 1),
                 qPrintable(QStringLiteral("line %1 at %2, the one before at %3:\n")
                                .arg(i)
                                .arg(tops.at(i))
                                .arg(tops.at(i - 1)) +
                            shown.join(QLatin1Char('\n'))));
    sheet.page.RelayoutLines();
    QCOMPARE(tops, ShownTops(data));
}

QTEST_MAIN(PageSimplifyTest)
#include "tst_pagesimplify.moc"
