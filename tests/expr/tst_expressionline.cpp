// The expression line: construction, ownership, frame geometry, fonts and colours.
#include "expr/Data.h"
#include "expr/Frame.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks what a line and its frame report about themselves: position and size, the area to
// repaint, the owner of the tree, the cursor, and the colours and fonts taken from the window.
// Frames are tested alone where no tree is needed. Lines are built with or without a window and a
// page, since both must give usable answers.
class ExpressionLineTest : public QObject
{
    Q_OBJECT

private slots:
    void frameStartsAsASmallSquare();
    void lineWithRootOwnsItAndHoldsTheCursor();
    void tallLinesMoveDown_data();
    void tallLinesMoveDown();
    void movesGrowTheDirtyRectangle();
    void penColourOfTypedLines();
    void textColourWhileAnExplanationIsShown();
    void fontsComeFromTheWindow();
};

void ExpressionLineTest::frameStartsAsASmallSquare()
{
    Frame frame(10, 20);
    // QRect counts both corner points as inside, so 10 to 19 and 20 to 29 make a square of 10 by
    // 10.
    QCOMPARE(frame.rect, QRect(QPoint(10, 20), QPoint(19, 29)));
    QCOMPARE(frame.dirtyRect, frame.rect);
    QCOMPARE(frame.originX, 10);
    QCOMPARE(frame.originY, 20);
    QVERIFY(frame.visible && !frame.typed && !frame.transformed);
    QCOMPARE(frame.BoundingRect(false), frame.rect);
}

void ExpressionLineTest::lineWithRootOwnsItAndHoldsTheCursor()
{
    Node_Object *root = TreeText::Read(
        "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 1), +Value 3)", nullptr);
    // The root was read without an owner. The line takes over the whole tree, so the test does not
    // delete it.
    Tree_Object line(0, 0, nullptr, nullptr, root);
    QCOMPARE(line.root, root);
    QVERIFY(TreeText::OwnedBy(root, &line));
    // The cursor goes down the first children to the leaf: Equal, Plus, Multiply, then the number
    // 2. The current node is that leaf's parent, the product.
    QCOMPARE(line.cursorNode, root->firstChild->firstChild->firstChild);
    QCOMPARE(line.currentNode, root->firstChild->firstChild);
    QCOMPARE(line.currentLine, nullptr);
    QVERIFY(!line.IsCursorAtEnd());
    QCOMPARE(line.margin, 1);
    QCOMPARE(line.itemGap, 1);
}

// The top is normally the origin less the ascent: 300 - 84 = 216. From 85 on the line is pushed
// down: by 20 for 85, giving 235, by 5 for 100 and by 25 for 120, both giving 205.
void ExpressionLineTest::tallLinesMoveDown_data()
{
    // clang-format off
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("top");
    const int originY = 300;
    QTest::newRow("84") << 84 << originY - 84;
    QTest::newRow("85") << 85 << originY + 20 - 85;
    QTest::newRow("100") << 100 << originY + 5 - 100;
    QTest::newRow("120") << 120 << originY + 25 - 120;
    // clang-format on
}

void ExpressionLineTest::tallLinesMoveDown()
{
    QFETCH(int, ascent);
    QFETCH(int, top);
    Frame frame(40, 300);
    // The rectangle passed in starts at 0, 0, yet the left edge stays at the frame's own 40: only
    // its size is taken over, and the top follows from the ascent.
    frame.SetGeometry(QRect(0, 0, 50, ascent + 10), ascent);
    QCOMPARE(frame.rect.top(), top);
    QCOMPARE(frame.rect.left(), 40);
    QCOMPARE(frame.rect.size(), QSize(50, ascent + 10));
    QCOMPARE(frame.ascent, ascent);
}

// Two moves are made so that the place in between is tested as well; it must stay in the dirty
// rectangle although the frame has already left it.
void ExpressionLineTest::movesGrowTheDirtyRectangle()
{
    Frame frame(0, 0);
    const QRect start = frame.rect;
    frame.MoveTo(100, 50);
    const QRect middle = frame.rect;
    frame.MoveTo(300, 200);
    QVERIFY(frame.dirtyRect.contains(start));
    QVERIFY(frame.dirtyRect.contains(middle));
    QCOMPARE(frame.rect.topLeft(), QPoint(300, 200));
    QVERIFY(frame.BoundingRect(true).contains(frame.rect));
}

void ExpressionLineTest::penColourOfTypedLines()
{
    FakeWindow window;
    FakePage page(&window);
    Tree_Object *current = page.data->CurrentLine();
    auto *other = new Tree_Object(0, 0, &window, &page, nullptr);
    // Appended with false, so the line the page already had remains the active one.
    page.data->AppendLine(other, false);
    QVERIFY(current->IsActive());
    QVERIFY(!other->IsActive());

    // For typed lines the colour depends on whether the line is active, not on the argument: 0 and
    // 5 give the same entry. Once typed is off, the argument decides.
    current->typed = other->typed = true;
    QCOMPARE(current->NodePenColor(0), window.ColorEntry(2));
    QCOMPARE(current->NodePenColor(5), window.ColorEntry(2));
    QCOMPARE(other->NodePenColor(1), window.ColorEntry(3));
    current->typed = false;
    QCOMPARE(current->NodePenColor(1), window.ColorEntry(1));
    QCOMPARE(current->NodePenColor(0), QColor(0, 0, 0));
}

void ExpressionLineTest::textColourWhileAnExplanationIsShown()
{
    FakeWindow window;
    FakePage page(&window);
    Tree_Object *line = page.data->CurrentLine();
    QCOMPARE(line->NodeTextColor(), QColor(0, 0, 0, 255));
    page.explanationShown = true;
    QCOMPARE(line->NodeTextColor(), window.ColorEntry(8));
    page.explanationShown = false;
    // A line without a page has no explanation to ask about and keeps the black text.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    QCOMPARE(scratch.NodeTextColor(), QColor(0, 0, 0, 255));
}

void ExpressionLineTest::fontsComeFromTheWindow()
{
    FakeWindow window;
    QFont big(QStringLiteral("Arial"), 30);
    window.SetFont(big);
    Tree_Object line(0, 0, &window, nullptr, nullptr);
    QCOMPARE(line.NodeFont(0), big);
    // The smaller font keeps its own size of 10 although the window's font was set to 30.
    QCOMPARE(line.NodeFont(1).pointSize(), 10);
    QVERIFY(line.NodeFont(1).bold());
    // Without a window the line measures with the fonts a new window starts with.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    QCOMPARE(scratch.NodeFont(0).pointSize(), 14);
    QCOMPARE(scratch.NodeFont(4).family(), QStringLiteral("Times New Roman"));
    QVERIFY(scratch.NodeFont(4).italic());
}

QTEST_MAIN(ExpressionLineTest)
#include "tst_expressionline.moc"
