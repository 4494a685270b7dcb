// The explanation browser, the worksheet explanation panel and the wizard bubble.
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainValue.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

namespace {

// A worksheet page with a previous line and an explained line whose steps
// each carry a glossary link and one formula picture.
struct Worksheet
{
    // Lays out 2x + 4 above 2(x + 2) and gives the second line the requested number of steps. With
    // 0 the line has none, so that a test can add a step of its own before it opens the panel.
    explicit Worksheet(int steps)
    {
        paper.resize(900, 700);
        // Shown, so that the viewport takes its size at once.
        paper.show();
        previous = Append(QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 4)"), 160);
        line = Append(
            QStringLiteral("+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 2)))"), 300);
        for (int i = 1; i <= steps; ++i) {
            // Each step has the same target, the line's last child, which is the parenthesis. That
            // is the node the panel is expected to highlight.
            auto step = std::make_unique<Explanation>(line->root->lastChild);
            // The picture is added to the same step whose text refers to it, since the returned
            // text names a picture that this step holds. The first arg fills %1 with the step
            // number and the second fills %2 with the picture, so step 1 shows x^2 + 1.
            step->html = QStringLiteral("<center><p>Step %1: the <a href = \"#COEFFICIENT\">"
                                        "coefficient</a> %2</p></center>")
                             .arg(i)
                             .arg(step->AddFormulaImage(QStringLiteral("x^2 + %1").arg(i)));
            line->explanations.push_back(std::move(step));
        }
    }

    // Appends the parsed line to the page's data and measures it, so that its sizes can be read
    // right away. The returned pointer is for looking at the line; callers do not delete it.
    Tree_Object *Append(const QString &text, int y)
    {
        auto *added = new Tree_Object(60, y, &window, &paper, TreeText::Read(text, nullptr));
        paper.data->AppendLine(added, true);
        added->Measure();
        return added;
    }

    // The panel is entered in the page's explainPanel before its first step is shown, and closing
    // sets that pointer back to null. The viewport is its parent, so its position is in viewport
    // coordinates.
    ExplainWidget *Open(const QString &prefix)
    {
        auto *panel = new ExplainWidget(&paper, previous, line, line, paper.viewport());
        paper.explainPanel = panel;
        panel->ShowStep(prefix);
        return panel;
    }

    // The window must be declared before the page, which takes its address on construction.
    // Members are destroyed in reverse order, so the page goes first.
    ApplicationWindow window;
    Paper paper{nullptr, &window};
    Tree_Object *previous = nullptr;
    Tree_Object *line = nullptr;
};

// The point of the first link in the browser's viewport.
QPoint LinkPoint(ExplainBrowser *browser)
{
    // Links are not widgets, so the search goes through the text: blocks, then the fragments of
    // equal format within them, until one is an anchor.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            QTextCursor cursor(browser->document());
            // One character past the fragment's start lies within the link, where a click is sure
            // to hit it; the start itself is the border to the text before. The cursor rectangle
            // is in viewport coordinates, as the simulated click needs.
            cursor.setPosition(fragment.position() + 1);
            return browser->cursorRect(cursor).center();
        }
    }
    // Signals that no link was found. The caller checks that x is not negative before it clicks.
    return QPoint(-1, -1);
}

// The holder just lends its parser and is gone on return, but the parsed nodes outlive it. The
// caller has to free them with DeleteSubtree.
Node_Object *Parsed(Tree_Object *line, const QString &formula)
{
    Explanation holder(line->root);
    return holder.ParseFormula(formula);
}

} // namespace

// Most tests open an ExplainWidget on a Worksheet and call its paging or closing slots directly,
// then check the panel together with the page, since both hold part of the state: the page keeps
// the pointers to the panel and its definition, and the panel moves the page's lines. The wizard
// tests need no worksheet and work on ExplanationWidget or its static helpers.
class TestExplanationPanels : public QObject
{
    Q_OBJECT

private slots:
    void browserKeepsItsPicturesToItself();
    void browserReportsLinks();
    void firstStepShowsPrefixAndPictures();
    void pagingWrapsBothWays();
    void singleStepIgnoresPaging();
    void pagingReleasesDefinition();
    void glossaryLinkOpensDefinition();
    void closeRemovesPanel();
    void placedBesideTheLines();
    void placedBetweenTheLines();
    void widePictureWidensPanel();
    void stepBaseline_data();
    void stepBaseline();
    void wizardBoxes();
    void wizardContent();
    void wizardBaseline_data();
    void wizardBaseline();
    void bubbleAroundPanel();
};

void TestExplanationPanels::browserKeepsItsPicturesToItself()
{
    ExplainBrowser first(nullptr);
    ExplainBrowser second(nullptr);
    QImage red(200, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The picture is registered before the text that names it is set, so the layout can find its
    // size. Both browsers get identical text, and just the first knows the picture.
    first.SetImage(QStringLiteral("IMAGE1"), red);
    first.setText(QStringLiteral("<img source=\"IMAGE1\">"));
    second.setText(QStringLiteral("<img source=\"IMAGE1\">"));
    QCOMPARE(first.Image(QStringLiteral("IMAGE1")), red);
    QVERIFY(second.Image(QStringLiteral("IMAGE1")).isNull());
    // The img tag's "source" names the picture: the text is as wide as it.
    QVERIFY(first.ContentsWidth() >= 200);
    // Without a picture of its own the text stays narrow. If the browsers shared their pictures,
    // this one would be at least 200 wide as well.
    QVERIFY(second.ContentsWidth() < 100);

    // Setting a null image removes the name instead of storing an empty picture.
    first.SetImage(QStringLiteral("IMAGE1"), QImage());
    QVERIFY(first.ImageNames().isEmpty());
    QCOMPARE(first.font().family(), QStringLiteral("Arial"));
    QCOMPARE(first.lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(first.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestExplanationPanels::browserReportsLinks()
{
    ExplainBrowser browser(nullptr);
    QSignalSpy links(&browser, &ExplainBrowser::linkClicked);
    // Emitting the signal by hand stands in for a click. The browser has to pass the address on as
    // a string, with its leading # intact.
    emit browser.anchorClicked(QUrl(QStringLiteral("#TERM")));
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.at(0).at(0).toString(), QStringLiteral("#TERM"));
    // With openLinks on, QTextBrowser would try to load the address itself and replace the step's
    // text.
    QVERIFY(!browser.openLinks());
}

void TestExplanationPanels::firstStepShowsPrefixAndPictures()
{
    Worksheet sheet(3);
    ExplainWidget *panel = sheet.Open(QStringLiteral("<p>Wizard introduction</p>"));
    QCOMPARE(panel->current, 0);
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Wizard introduction")));
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Step 1")));
    QCOMPARE(panel->browser->ImageNames(), QStringList{QStringLiteral("IMAGE1")});
    // The anchor is the larger of the two line widths, so a panel placed to the right of it clears
    // both lines.
    QCOMPARE(panel->anchorX, std::max(sheet.line->size.width, sheet.previous->size.width));
    // The step's target is highlighted in the line.
    QVERIFY(sheet.line->root->lastChild->selected);

    // The prefix belongs to the first display alone; paging builds the text from the step without
    // it.
    panel->NextClicked();
    QVERIFY(!panel->browser->toPlainText().contains(QLatin1String("Wizard introduction")));
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Step 2")));
}

// With three steps the index runs 0, 1, 2, 0 forwards and then 2, 1 backwards. The text shows the
// index plus one.
void TestExplanationPanels::pagingWrapsBothWays()
{
    Worksheet sheet(3);
    ExplainWidget *panel = sheet.Open(QString());
    panel->NextClicked();
    QCOMPARE(panel->current, 1);
    QVERIFY(panel->previousButton->isEnabled());
    QVERIFY(panel->nextButton->isEnabled());
    panel->NextClicked();
    QCOMPARE(panel->current, 2);
    QVERIFY(!panel->nextButton->isEnabled());
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Step 3")));
    // The next button is disabled on the last step, but the slot called directly still wraps to
    // the first. The buttons mark the ends, and the slots do the wrapping.
    panel->NextClicked();
    QCOMPARE(panel->current, 0);
    QVERIFY(!panel->previousButton->isEnabled());
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Step 1")));
    panel->PrevClicked();
    QCOMPARE(panel->current, 2);
    QVERIFY(panel->browser->toPlainText().contains(QLatin1String("Step 3")));
    panel->PrevClicked();
    QCOMPARE(panel->current, 1);
    // Each step's pictures are its own: one picture, registered fresh.
    QCOMPARE(panel->browser->ImageNames(), QStringList{QStringLiteral("IMAGE1")});
}

void TestExplanationPanels::singleStepIgnoresPaging()
{
    Worksheet sheet(1);
    ExplainWidget *panel = sheet.Open(QString());
    ExplainBrowser *browser = panel->browser;
    panel->NextClicked();
    panel->PrevClicked();
    QCOMPARE(panel->current, 0);
    // The same browser object is still in place, so with one step neither call replaces it.
    QCOMPARE(panel->browser, browser);
}

void TestExplanationPanels::pagingReleasesDefinition()
{
    Worksheet sheet(2);
    ExplainWidget *panel = sheet.Open(QString());
    // Opens a definition through the page directly, without a click on a link in the panel.
    sheet.paper.LinkClicked(QStringLiteral("#ANGLE"));
    QVERIFY(sheet.paper.definitionView);
    panel->NextClicked();
    QVERIFY(!sheet.paper.definitionView);
    // No event loop runs in between, so the definition has to be destroyed at once. One merely
    // queued with deleteLater would still be found among the viewport's children.
    QVERIFY(sheet.paper.viewport()->findChildren<DefinitionWidget *>().isEmpty());
}

void TestExplanationPanels::glossaryLinkOpensDefinition()
{
    Worksheet sheet(2);
    sheet.paper.show();
    // The simulated click needs a window that is really on screen, so the page is exposed before
    // the panel opens.
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.paper));
    ExplainWidget *panel = sheet.Open(QString());
    QVERIFY(panel->isVisible());
    const QPoint link = LinkPoint(panel->browser);
    QVERIFY(link.x() >= 0);
    QTest::mouseClick(panel->browser->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    DefinitionWidget *definition = sheet.paper.definitionView;
    QVERIFY(definition);
    QVERIFY(definition->isVisible());
    QVERIFY(definition->browser->toPlainText().contains(
        QLatin1String("Coefficient is the numerical factor of a term.")));
    // The definition must fit within the viewport's right edge and not be cut off there.
    QVERIFY(definition->geometry().right() <= sheet.paper.viewport()->width());

    // A second click leaves one panel, showing the second definition.
    QTest::mouseClick(panel->browser->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(sheet.paper.viewport()->findChildren<DefinitionWidget *>().size(), 1);
    QVERIFY(sheet.paper.definitionView);
}

void TestExplanationPanels::closeRemovesPanel()
{
    Worksheet sheet(2);
    // A QPointer turns null when its object is destroyed, which lets the test see that the panel
    // is gone without touching freed memory.
    QPointer<ExplainWidget> panel = sheet.Open(QString());
    sheet.paper.LinkClicked(QStringLiteral("#ANGLE"));
    panel->closeButton->click();
    QVERIFY(!panel);
    QVERIFY(!sheet.paper.explainPanel);
    QVERIFY(!sheet.paper.definitionView);
    // The lines keep the normal spacing.
    QCOMPARE(sheet.line->size.baseline,
             sheet.previous->size.baseline + sheet.previous->size.descent + sheet.paper.lineGap);
}

void TestExplanationPanels::placedBesideTheLines()
{
    Worksheet sheet(2);
    ExplainWidget *panel = sheet.Open(QString());
    QVERIFY(!panel->placedBelow);
    // Adding the scroll offset turns viewport coordinates into page coordinates. With an anchor of
    // 120 the panel starts at 270 on the page, however far the page is scrolled.
    QCOMPARE(panel->x() + sheet.paper.ContentsX(), panel->anchorX + 150);
    QCOMPARE(panel->y() + sheet.paper.ContentsY(), sheet.previous->selectionBounds.top());
    // The page's contents have to reach at least to the panel's right edge, or scrolling could not
    // bring all of it into view.
    QVERIFY(sheet.paper.ContentsWidth() >= panel->x() + sheet.paper.ContentsX() + panel->width());
    // Narrow text keeps the panel's own width.
    QCOMPARE(panel->width(), 350);
}

void TestExplanationPanels::widePictureWidensPanel()
{
    // No ready-made steps, so the wide formula added below is the first step and its picture is
    // IMAGE1.
    Worksheet sheet(0);
    auto step = std::make_unique<Explanation>(sheet.line->root);
    const QString formula =
        QStringLiteral("a + b + c + d + e + f + h + k + m + n + r + s + t + u + v + w + x + z");
    step->html = QStringLiteral("<p>%1</p>").arg(step->AddFormulaImage(formula));
    sheet.line->explanations.push_back(std::move(step));
    ExplainWidget *panel = sheet.Open(QString());
    const int imageWidth = panel->browser->Image(QStringLiteral("IMAGE1")).width();
    // Checks the premise: a picture that fits the usual 350 would say nothing about widening.
    QVERIFY(imageWidth > 350);
    QVERIFY(panel->width() >= imageWidth + 10);
    QVERIFY(panel->browser->width() >= panel->browser->ContentsWidth());
}

void TestExplanationPanels::placedBetweenTheLines()
{
    // Too narrow for the panel beside the lines, tall enough between them.
    Worksheet sheet(2);
    Tree_Object *after = sheet.Append(QStringLiteral("+Literal x"), 500);
    // Makes the explained line the current one, as another line now follows it.
    sheet.paper.data->SetCurrentIndex(sheet.paper.data->IndexOfLine(sheet.line));
    sheet.paper.resize(480, 900);
    sheet.paper.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.paper));
    const int normalGap = sheet.line->size.baseline - sheet.previous->size.baseline;
    ExplainWidget *panel = sheet.Open(QString());
    // Beside the lines the panel would need 150 for the distance and 350 for its own width, 500 in
    // all even before the anchor is added, and the page is just 480 wide.
    QVERIFY(panel->placedBelow);
    const int previousTop = sheet.previous->size.baseline - sheet.previous->size.ascent;
    // The explained line is pushed down until its bottom edge lies one viewport height below the
    // top of the previous line, so both can be seen together. With a top of 100 and a viewport of
    // 900, the bottom comes to 1000.
    QCOMPARE(sheet.line->size.baseline + sheet.line->size.descent,
             previousTop + sheet.paper.viewport()->height());
    // The line after it moves along and keeps the normal distance: 1000 plus the line gap in the
    // same example.
    QCOMPARE(after->size.baseline,
             sheet.line->size.baseline + sheet.line->size.descent + sheet.paper.lineGap);
    // The panel stands between the two lines.
    const int top = panel->y() + sheet.paper.ContentsY();
    QVERIFY(top > sheet.previous->size.baseline);
    QVERIFY(top + panel->height() < sheet.line->size.baseline - sheet.line->size.ascent);
    QVERIFY(panel->x() + sheet.paper.ContentsX() >= 20);

    // Closing through the page, without the panel's button, must also bring the lines back
    // together.
    sheet.paper.CloseExplanation();
    QVERIFY(!sheet.paper.explainPanel);
    QCOMPARE(sheet.line->size.baseline - sheet.previous->size.baseline,
             sheet.previous->size.descent + sheet.paper.lineGap);
    QVERIFY(normalGap > 0);
}

// The lift is what BaselineOffset adds to the picture's ascent. The two bracket rows differ in
// height, and a bracket over 30 high gets no lift while a lower one gets 7.
void TestExplanationPanels::stepBaseline_data()
{
    // clang-format off
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("lift");
    QTest::addColumn<int>("tall"); // 1 the picture must be over 30 high, 0 at most 30, -1 any
    QTest::newRow("tall bracket") << QStringLiteral("2*(x/3 + 1)") << 0 << 1;
    QTest::newRow("low bracket") << QStringLiteral("2*(x + 1)") << 7 << 0;
    QTest::newRow("descender") << QStringLiteral("y") << 2 << -1;
    QTest::newRow("plain number") << QStringLiteral("5") << 4 << -1;
    // clang-format on
}

void TestExplanationPanels::stepBaseline()
{
    QFETCH(QString, formula);
    QFETCH(int, lift);
    QFETCH(int, tall);
    // The line's content does not matter; it merely provides the root that the parser's holder
    // needs.
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    Node_Object *parsed = Parsed(line.get(), formula);
    ExplainTree picture(0, 0);
    picture.SetRoot(picture.BuildNode(parsed, false));
    // The picture has nodes of its own by now, so the parsed ones can be freed before the layout.
    Node_Object::DeleteSubtree(parsed);
    // The ascent and descent read next are results of the layout, so it has to come first.
    picture.Layout();
    const int height = picture.size.ascent + picture.size.descent;
    // The bracket rows depend on which side of 30 the height falls, so this is confirmed before
    // the lift is compared. With -1 the height is not checked.
    if (tall >= 0)
        QCOMPARE(height > 30, tall == 1);
    // For a low bracket with an ascent of 20 the result would be 20 + 7 = 27.
    QCOMPARE(ExplainWidget::BaselineOffset(&picture), picture.size.ascent + lift);
}

void TestExplanationPanels::wizardBoxes()
{
    auto line =
        TreeText::Line(QStringLiteral("+Plus(+Value 1, -Root(+Value 2, +Value 2), +Literal x)"));
    // The third is put straight into the node, to give a value with no finite decimal form. The
    // box must cut it to six decimals.
    static_cast<Value_Object *>(line->root->firstChild)->value = 1.0 / 3.0;
    ExplainTree picture(0, 0);
    ExplainNode *box = ExplanationWidget::BuildBox(&picture, line->root);
    picture.SetRoot(box);
    QCOMPARE(box->type, int(NodeType::Plus));
    // The radical has no wizard box and is left out.
    QCOMPARE(box->childCount, 2);
    QCOMPARE(static_cast<ExplainValue *>(box->firstChild)->text, QStringLiteral("0.333333"));
    // The literal was the third term and is now the second box, directly after the value: a
    // skipped term leaves no gap.
    QCOMPARE(box->lastChild->type, int(NodeType::Literal));

    auto negative = TreeText::Line(QStringLiteral("-Literal y"));
    ExplainTree other(0, 0);
    other.SetRoot(ExplanationWidget::BuildBox(&other, negative->root));
    QCOMPARE(other.Root()->sign, '-');
    auto radical = TreeText::Line(QStringLiteral("+Root(+Value 2, +Value 2)"));
    // A root that has no box gives null, so a caller must check the result before it uses it.
    QVERIFY(!ExplanationWidget::BuildBox(&other, radical->root));
}

void TestExplanationPanels::wizardContent()
{
    ApplicationWindow window;
    Paper paper(nullptr, &window);
    // The two flags enable the buttons, next first and previous second, as the checks below show.
    ExplanationWidget panel(&paper, paper.viewport(), false, true);
    QVERIFY(!panel.nextButton->isEnabled());
    QVERIFY(panel.previousButton->isEnabled());
    auto radical = TreeText::Line(QStringLiteral("+Root(+Value 2, +Value 2)"));
    auto sum = TreeText::Line(QStringLiteral("+Plus(+Literal x, +Value 1)"));
    // The radical comes first on purpose. It has no box and uses up no number, so the sum gets
    // IMAGE0, the name the text refers to.
    panel.SetContent(QStringLiteral("<p>Add <img source=\"IMAGE0\"></p>"),
                     {radical.get(), sum.get()});
    // Only the line with a box got a picture, numbered from 0.
    QCOMPARE(panel.browser->ImageNames(), QStringList{QStringLiteral("IMAGE0")});
    QVERIFY(panel.browser->toPlainText().contains(QLatin1String("Add")));
    QVERIFY(panel.width() >= 3 * panel.closeButton->sizeHint().width() + 10);
    // The height follows the text: contents 50 high and a button of 25 give 50 + 25 + 15 = 90.
    QCOMPARE(panel.height(),
             panel.browser->ContentsHeight() + panel.closeButton->sizeHint().height() + 15);
}

// The rows sit on both sides of each border: heights from 30 to 44 lower the result by 5, and 29
// and 45 raise it by 2.
void TestExplanationPanels::wizardBaseline_data()
{
    // clang-format off
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lift");
    QTest::newRow("29") << 29 << 2;
    QTest::newRow("30") << 30 << -5;
    QTest::newRow("44") << 44 << -5;
    QTest::newRow("45") << 45 << 2;
    // clang-format on
}

void TestExplanationPanels::wizardBaseline()
{
    QFETCH(int, height);
    QFETCH(int, lift);
    // With a first argument of 20, a height of 29 gives 22 and a height of 30 gives 15.
    QCOMPARE(ExplanationWidget::BaselineOffset(20, height), 20 + lift);
}

void TestExplanationPanels::bubbleAroundPanel()
{
    ApplicationWindow window;
    // Entries 5 and 6 get colours that differ from each other and from the white ground, so a
    // pixel tells bubble, shadow and background apart.
    window.SetColor(5, QColor(0, 0, 250));
    window.SetColor(6, QColor(0, 250, 0));
    Paper paper(nullptr, &window);
    ExplanationWidget panel(&paper, paper.viewport());
    panel.setFixedSize(100, 60);
    // The panel covers x from 40 to 139 and y from 40 to 99. The first pixel checked lies 5 left
    // of it and the second 16 beyond its right edge, so both are outside the panel itself.
    panel.move(40, 40);
    QImage page(300, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    panel.PaintBubble(&painter);
    // Painting has to be finished before the image's pixels are read.
    painter.end();
    QCOMPARE(QColor(page.pixel(35, 60)), QColor(0, 0, 250));   // the bubble's left edge
    QCOMPARE(QColor(page.pixel(155, 80)), QColor(0, 250, 0));  // the shadow beyond it
    QCOMPARE(QColor(page.pixel(200, 150)), QColor(Qt::white)); // outside both
}

QTEST_MAIN(TestExplanationPanels)
#include "tst_explanationpanels.moc"
