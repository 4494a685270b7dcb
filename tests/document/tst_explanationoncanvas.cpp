// The explanation command on a worksheet page: the panel beside the stepped line, its frame and
// arrows, paging through the steps, closing, and the messages for lines without steps.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/CanvasPage.h"

#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Colour-table entries of the panel's frame and arrows.
const int kFrameEntry = 5;
const int kArrowEntry = 7;

// The Simplify command on the page's problem; the new line.
Tree_Object *StepOnPage(Paper &page)
{
    const int before = page.data->LastIndex();
    ProblemCommands(*page.data).Simplify();
    return page.data->LastIndex() > before ? page.data->LastLine() : nullptr;
}

// A copy of the last line appended without any step, as an edit leaves it.
Tree_Object *CopyOnPage(Paper &page)
{
    Data *data = page.data;
    Tree_Object *line = data->NewLine(data->LastIndex(), data->LastIndex());
    page.PlaceBelow(data->LastLine(), line);
    data->AppendLine(line, true);
    page.UpdateProblem(line);
    return line;
}

QString PlainStepText(const Tree_Object *line, int step)
{
    QTextDocument document;
    document.setHtml(Explanation::Of(line, static_cast<size_t>(step))->html);
    return document.toPlainText().trimmed();
}

// A page whose second line holds the two steps that turn both decimals
// of the typed line into fractions.
struct SteppedPage
{
    explicit SteppedPage(QSize size = QSize(800, 600))
    {
        canvas.page.resize(size);
        canvas.page.show();
        // Every step shows, so that the new line is the pass's own.
        canvas.page.data->EditSettings().visibilityLevel = kVisibilityAll;
        canvas.Type(QStringLiteral("x+0.5-1.25"));
        stepped = StepOnPage(canvas.page);
    }

    ExplainWidget *Panel() const { return canvas.page.explainPanel; }
    QColor Entry(int index) const { return canvas.window.ColorEntry(index); }

    CanvasPage canvas;
    Tree_Object *stepped = nullptr;
};

} // namespace

class ExplanationOnCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnTheFirstStepBesideTheLine();
    void frameAndArrowsSurroundThePanel();
    void pagingMovesTheHighlightAndWraps();
    void fromLastStepStartsAtTheLastStep();
    void closingRemovesThePanelAndItsFrame();
    void lineWithoutStepsSaysWhy_data();
    void lineWithoutStepsSaysWhy();
    void noPanelAtLevelNoneOrOnTheFirstLine();
    void panelBetweenTheLinesMovesThemAndClosingRestoresTheGap();
};

void ExplanationOnCanvasTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void ExplanationOnCanvasTest::opensOnTheFirstStepBesideTheLine()
{
    SteppedPage page;
    QVERIFY(page.stepped);
    QCOMPARE(static_cast<int>(page.stepped->explanations.size()), 2);
    page.canvas.page.Explanation(false);

    ExplainWidget *panel = page.Panel();
    QVERIFY(panel);
    QCOMPARE(panel->current, 0);
    QVERIFY(!panel->placedBelow);
    QVERIFY(panel->browser->toPlainText().contains(PlainStepText(page.stepped, 0)));
    const QPoint at = page.canvas.page.ChildPos(panel);
    QVERIFY(at.x() > page.stepped->size.x + page.stepped->size.width);
    // Only the first decimal's fraction is highlighted.
    const QRect target = page.stepped->selectionBounds;
    QVERIFY(!target.isNull());
    QVERIFY(target.width() < page.stepped->size.width / 2);
    QVERIFY(target.left() > page.stepped->size.x);
    QVERIFY(!page.canvas.window.SolveActionsOn());
    QVERIFY(page.canvas.recorder.shown().isEmpty());
}

void ExplanationOnCanvasTest::frameAndArrowsSurroundThePanel()
{
    SteppedPage page;
    page.canvas.page.Explanation(false);
    ExplainWidget *panel = page.Panel();
    QVERIFY(panel);
    const QPoint at = page.canvas.page.ChildPos(panel);
    const QImage image = page.canvas.Painted(
        QRect(0, 0, page.canvas.page.ContentsWidth(), page.canvas.page.ContentsHeight()));
    // The frame's rim left and above the panel.
    QCOMPARE(image.pixelColor(at.x() - 5, at.y() + panel->height() / 2), page.Entry(kFrameEntry));
    QCOMPARE(image.pixelColor(at.x() + panel->width() / 2, at.y() - 5), page.Entry(kFrameEntry));
    // Beside the lines, the arrow from the previous line enters the frame at
    // that line's highlight, and the arrow to the explained line leaves
    // towards its highlight.
    Tree_Object *previous = page.canvas.page.data->lines.front().get();
    const QRect source = previous->selectionBounds;
    QVERIFY(!source.isNull());
    QCOMPARE(image.pixelColor(at.x() - 30, source.center().y()), page.Entry(kArrowEntry));
    const QRect target = page.stepped->selectionBounds;
    const int lineEnd = page.stepped->size.x + page.stepped->size.width;
    QCOMPARE(image.pixelColor((lineEnd + at.x()) / 2, target.center().y()),
             page.Entry(kArrowEntry));
    // The head's tip stops one pixel right of the highlight.
    QVERIFY(image.pixelColor(target.right() - 1, target.center().y()) != page.Entry(kArrowEntry));
}

void ExplanationOnCanvasTest::pagingMovesTheHighlightAndWraps()
{
    SteppedPage page;
    page.canvas.page.Explanation(false);
    QVERIFY(page.Panel());
    const QRect first = page.stepped->selectionBounds;

    page.Panel()->NextClicked();
    QCOMPARE(page.Panel()->current, 1);
    QVERIFY(page.Panel()->browser->toPlainText().contains(PlainStepText(page.stepped, 1)));
    const QRect second = page.stepped->selectionBounds;
    QVERIFY(second.left() > first.right());

    page.Panel()->NextClicked();
    QCOMPARE(page.Panel()->current, 0);
    QCOMPARE(page.stepped->selectionBounds, first);
    page.Panel()->PrevClicked();
    QCOMPARE(page.Panel()->current, 1);
    QCOMPARE(page.stepped->selectionBounds, second);
}

void ExplanationOnCanvasTest::fromLastStepStartsAtTheLastStep()
{
    SteppedPage page;
    page.canvas.page.Explanation(true);
    QVERIFY(page.Panel());
    QCOMPARE(page.Panel()->current, 1);
    QVERIFY(page.Panel()->browser->toPlainText().contains(PlainStepText(page.stepped, 1)));
}

void ExplanationOnCanvasTest::closingRemovesThePanelAndItsFrame()
{
    SteppedPage page;
    page.canvas.page.Explanation(false);
    QPointer<ExplainWidget> panel = page.Panel();
    QVERIFY(panel);
    const QPoint rim = page.canvas.page.ChildPos(panel) + QPoint(-5, panel->height() / 2);

    panel->CloseClicked();
    QVERIFY(!panel);
    QVERIFY(!page.canvas.page.explainPanel);
    QVERIFY(page.stepped->selectionBounds.isNull());
    const QImage image = page.canvas.Painted(QRect(rim, QSize(1, 1)));
    QVERIFY(image.pixelColor(0, 0) != page.Entry(kFrameEntry));
    QVERIFY(page.canvas.window.SolveActionsOn());
    // The command works again after closing.
    page.canvas.page.Explanation(false);
    QVERIFY(page.Panel());
}

void ExplanationOnCanvasTest::lineWithoutStepsSaysWhy_data()
{
    // clang-format off
    QTest::addColumn<bool>("transformed");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("code");
    QTest::newRow("a transformation the user chose") << true << true
                                                     << int(kNoExplanationForTransformation);
    QTest::newRow("an edited line") << false << true << int(kNoExplanationForManipulation);
    QTest::newRow("a step without its record") << false << false
                                               << int(kExplanationNotGenerated);
    // clang-format on
}

void ExplanationOnCanvasTest::lineWithoutStepsSaysWhy()
{
    QFETCH(bool, transformed);
    QFETCH(bool, typed);
    QFETCH(int, code);

    SteppedPage page;
    Tree_Object *copy = CopyOnPage(page.canvas.page);
    copy->transformed = transformed;
    copy->typed = typed;
    page.canvas.page.Explanation(false);
    QVERIFY(!page.Panel());
    QCOMPARE(page.canvas.recorder.texts(), QStringList{MessageText(code)});
}

void ExplanationOnCanvasTest::noPanelAtLevelNoneOrOnTheFirstLine()
{
    SteppedPage page;
    page.canvas.page.data->EditSettings().visibilityLevel = kVisibilityNone;
    page.canvas.page.Explanation(false);
    QVERIFY(!page.Panel());
    // At level None no step is shown, and the user is told so.
    QCOMPARE(page.canvas.recorder.texts().size(), 1);
    QVERIFY(page.canvas.recorder.texts().first().startsWith(
        QStringLiteral("The explanation visibility level is None")));

    page.canvas.recorder.clear();
    page.canvas.page.data->EditSettings().visibilityLevel = kVisibilityAll;
    page.canvas.page.data->SetCurrentIndex(0);
    page.canvas.page.Explanation(false);
    QVERIFY(!page.Panel());
    QVERIFY(page.canvas.recorder.shown().isEmpty());
}

void ExplanationOnCanvasTest::panelBetweenTheLinesMovesThemAndClosingRestoresTheGap()
{
    // Too narrow for the panel beside the lines.
    SteppedPage page(QSize(420, 700));
    Tree_Object *first = page.canvas.page.data->lines.front().get();
    const int firstTop = first->size.baseline - first->size.ascent;
    const auto gap = [&]() {
        return page.stepped->size.baseline - (first->size.baseline + first->size.descent);
    };
    QCOMPARE(gap(), page.canvas.page.lineGap);

    page.canvas.page.Explanation(false);
    ExplainWidget *panel = page.Panel();
    QVERIFY(panel);
    QVERIFY(panel->placedBelow);
    QCOMPARE(page.stepped->size.baseline + page.stepped->size.descent,
             firstTop + page.canvas.page.viewport()->height());
    const QPoint at = page.canvas.page.ChildPos(panel);
    QVERIFY(at.y() > first->size.baseline + first->size.descent);
    QVERIFY(at.y() + panel->height() < page.stepped->size.baseline - page.stepped->size.ascent);

    panel->CloseClicked();
    QCOMPARE(gap(), page.canvas.page.lineGap);
}

QTEST_MAIN(ExplanationOnCanvasTest)
#include "tst_explanationoncanvas.moc"
