// Editor commands: templates, wrapping the selection, relations, constants, matrices and the edit
// actions.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/MatrixSizeChoice.h"
#include "support/EditorPage.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QtTest>

// The page of these tests is the shared editor page as it is.
using Page = EditorPage;

// Each test opens a page on a tree given as text, places the cursor or a selection, calls a
// command, and compares the tree, the cursor and the messages afterwards. Nodes are addressed by
// paths of child numbers from 0, so "1.0" is the first child of the root's second child and "" is
// the root. Commands reach the line as numbers through InsertObject. A refused command leaves the
// tree as it was and usually reports one message.
class InsertObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void commands_data();
    void commands();
    void wrappingWithoutSelectionDoesNothing();
    void determinantOfSelectedMatrix_data();
    void determinantOfSelectedMatrix();
    void matrixSizeIsAskedAndRemembered();
    void negativeSelectionGoesIntoBrackets();
    void productSignsMoveOutward();
    void systemSelectionAcrossEquationsDisablesCutAndCopy();
    void selectionActionsFollowTheSelection();
};

// Qt Test calls this before every test and every data row, which undoes the switch that the
// commands rows may have turned off.
void InsertObjectTest::init()
{
    PackageValues()[QStringLiteral("editor/advanced/power")] = true;
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

void InsertObjectTest::commands_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor"); // path; "from..to" drags over two nodes instead
    // Goes to PutCursor together with the path. Rows that drag do not use it and leave it at 0.
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("advancedPower");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("cursorAfter");
    // The number of the expected message as text, or empty when the command must stay silent.
    QTest::addColumn<QString>("message");

    const QString x = "+Undefined(+Literal x)";
    const QString xPlusOne = "+Plus(+Literal x, +Value 1)";
    // The fraction is not put next to x bare but joined to it by a multiplication. The cursor ends
    // in the numerator, the first child of the second factor.
    QTest::newRow("ADivide at the end of x: times an empty fraction")
        << x << "0" << 1 << 7 << true << "+Multiply(+Literal x, +Dive(+Terminal, +Terminal))"
        << "1.0" << "";
    QTest::newRow("ADivide on a placeholder replaces it")
        << "+Plus(+Literal x, +Terminal)" << "1" << 0 << 7 << true
        << "+Plus(+Literal x, +Dive(+Terminal, +Terminal))" << "1.0" << "";
    QTest::newRow("BraceA on an empty line")
        << "+Undefined()" << "" << 1 << 1 << true << "+Parenthesis(+Terminal)" << "0" << "";
    QTest::newRow("BDivide: the selection becomes the numerator")
        << xPlusOne << "0..1" << 0 << 8 << true << "+Dive(+Plus(+Literal x, +Value 1), +Terminal)"
        << "1" << "";
    QTest::newRow("CDivide: the selection becomes the denominator")
        << xPlusOne << "0..1" << 0 << 9 << true << "+Dive(+Terminal, +Plus(+Literal x, +Value 1))"
        << "0" << "";
    QTest::newRow("BPower: x + 1 goes into brackets as the base")
        << xPlusOne << "0..1" << 0 << 11 << true
        << "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Terminal)" << "1" << "";
    // Only x is dragged over, so the power replaces that one term and the sum around it stays. A
    // single letter can be a base without brackets, unlike x + 1 in the row above.
    QTest::newRow("BPower: a single letter needs no brackets")
        << xPlusOne << "0..0" << 0 << 11 << true
        << "+Plus(+Power(+Literal x, +Terminal), +Value 1)" << "0.1" << "";
    QTest::newRow("CPower with the basic editor refuses x + 1")
        << xPlusOne << "0..1" << 0 << 12 << false << xPlusOne << "" << "250";
    QTest::newRow("CPower with the advanced editor: empty base to the power x + 1")
        << xPlusOne << "0..1" << 0 << 12 << true
        << "+Power(+Terminal, +Plus(+Literal x, +Value 1))" << "0" << "";
    QTest::newRow("MAbsolute around the selection")
        << xPlusOne << "0..1" << 0 << 16 << true << "+Abs(+Plus(+Literal x, +Value 1))" << ""
        << "";
    QTest::newRow("LessThan on an empty line: two placeholders around <")
        << "+Undefined()" << "" << 1 << 19 << true << "+LessThan(+Terminal, +Terminal)" << "0"
        << "";
    // A relation may split a number at the caret: after the first digit, 123 becomes 1 and 23,
    // with the cursor in the right part. The template in the next row is refused at the same spot
    // with message 3.
    QTest::newRow("GreaterEqual between the digits of 123 splits it")
        << "+Undefined(+Value 123)" << "0" << 1 << 18 << true
        << "+GreaterThanOrEqual(+Value 1, +Value 23)" << "1" << "";
    QTest::newRow("a template between the digits of a number is refused")
        << "+Undefined(+Value 123)" << "0" << 1 << 7 << true << "+Undefined(+Value 123)" << "0"
        << "3";
    QTest::newRow("Pi at the end of 2: 2 times pi")
        << "+Undefined(+Value 2)" << "0" << 1 << 26 << true
        << "+Multiply(+Value 2, +Literal pi)" << "1" << "";
    QTest::newRow("e on a placeholder")
        << "+Plus(+Value 2, +Terminal)" << "1" << 0 << 22 << true
        << "+Plus(+Value 2, +Literal Ex)" << "1" << "";
    // Not every command without effect reports something: here the tree stays the same and no
    // message appears.
    QTest::newRow("Subscript on a number does nothing")
        << "+Undefined(+Value 2)" << "0" << 1 << 23 << true << "+Undefined(+Value 2)" << "0"
        << "";
    QTest::newRow("a template in the exponent of the basic editor is refused")
        << "+Power(+Literal x, +Terminal)" << "1" << 0 << 7 << false
        << "+Power(+Literal x, +Terminal)" << "1" << "250";
    QTest::newRow("a command inside a mixed number is refused")
        << "+Mixed(+Value 1, +Dive(+Value 2, +Value 3))" << "0" << 1 << 1 << true
        << "+Mixed(+Value 1, +Dive(+Value 2, +Value 3))" << "0" << "2";
    QTest::newRow("a template between two operands without operator is refused")
        << "+Undefined(+Literal x, +Literal y)" << "0" << 1 << 7 << true
        << "+Undefined(+Literal x, +Literal y)" << "0" << "2";
    QTest::newRow("Matrix inside a matrix cell is refused")
        << "+Matrix(+MatrixRow(+Terminal, +Terminal), +MatrixRow(+Terminal, +Terminal))" << "0.0"
        << 0 << 39 << true
        << "+Matrix(+MatrixRow(+Terminal, +Terminal), +MatrixRow(+Terminal, +Terminal))" << "0.0"
        << "240";
    QTest::newRow("wrapping an equation is refused")
        << "+Equal(+Literal x, +Value 1)" << "0..1" << 0 << 4 << true
        << "+Equal(+Literal x, +Value 1)" << "" << "4";
    // clang-format on
}

void InsertObjectTest::commands()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    QFETCH(int, caret);
    QFETCH(int, code);
    QFETCH(bool, advancedPower);
    QFETCH(QString, result);
    QFETCH(QString, cursorAfter);
    QFETCH(QString, message);
    // Overrides the value from init before the page is built and the command runs.
    PackageValues()[QStringLiteral("editor/advanced/power")] = advancedPower;
    Page page(tree);
    if (cursor.contains(QLatin1String(".."))) {
        const QStringList ends = cursor.split(QStringLiteral(".."));
        page.Drag(ends.at(0), ends.at(1));
        // Makes sure that the drag really selected something, since without a selection a wrapping
        // command would do nothing and the failure would be hard to read.
        QVERIFY(page.line->HasSelection());
    } else {
        page.PutCursor(cursor, caret);
    }
    page.line->InsertObject(code);
    QCOMPARE(page.Tree(), result);
    // The written tree shows only parents and children, so the links between the nodes are checked
    // separately.
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
    if (message.isEmpty()) {
        QCOMPARE(page.Messages(), QStringList());
    } else {
        QCOMPARE(page.Messages().size(), 1);
        QCOMPARE(page.Messages().first(), MessageText(message.toInt()));
    }
    // After a refused command on a dragged selection the cursor is not compared, and those rows
    // leave cursorAfter empty.
    if (!cursor.contains(QLatin1String("..")) || message.isEmpty())
        QCOMPARE(NodePath::Of(page.line->cursorNode), cursorAfter);
    // No selection may stay active after a command, whether it was carried out or refused.
    QVERIFY(!page.line->selecting);
}

void InsertObjectTest::wrappingWithoutSelectionDoesNothing()
{
    // These commands need something to wrap. With only a cursor in the line they must leave the
    // tree alone and say nothing, and each one gets a fresh page so that none builds on another.
    for (int code : {4, 5, 6, 8, 9, 11, 12, 14, 16}) {
        Page page("+Plus(+Literal x, +Value 1)");
        page.PutCursor("0", 1);
        page.line->InsertObject(code);
        QCOMPARE(page.Tree(), QString("+Plus(+Literal x, +Value 1)"));
        QCOMPARE(page.Messages(), QStringList());
    }
}

void InsertObjectTest::determinantOfSelectedMatrix_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("2 x 3 matrix: not square")
        << "+Plus(+Value 1, +Matrix(+MatrixRow(+Value 1, +Value 2, +Value 3), "
           "+MatrixRow(+Value 4, +Value 5, +Value 6)))"
        << "+Plus(+Value 1, +Matrix(+MatrixRow(+Value 1, +Value 2, +Value 3), "
           "+MatrixRow(+Value 4, +Value 5, +Value 6)))"
        << "244";
    QTest::newRow("2 x 2 matrix: its determinant with the same cells")
        << "+Plus(+Value 1, +Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, "
           "+Value 4)))"
        << "+Plus(+Value 1, +MatrixDet(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, "
           "+Value 4)))"
        << "";
    // clang-format on
}

void InsertObjectTest::determinantOfSelectedMatrix()
{
    QFETCH(QString, tree);
    QFETCH(QString, result);
    QFETCH(QString, message);
    bool asked = false;
    Page page(tree);
    // Records whether the size question was put and declines it. A determinant made from a
    // selected matrix takes its size and cells from that matrix, so the question must not come up.
    page.paper.matrixSizeAnswer = [&asked](bool, int &, int &) {
        asked = true;
        return false;
    };
    // The matrix taken whole, as Shift and an arrow key take a box.
    Node_Object *matrix = page.At("1");
    // A selection consists of several parts that have to agree: the marks on the nodes, the
    // selecting flag, the rectangle, the two end nodes and the cursor, here after the matrix. They
    // are set one by one because no key is pressed in this test.
    page.line->MarkSubtree(matrix);
    page.line->selecting = true;
    page.line->selectionBounds = BoxRect(matrix->size);
    page.line->selectionStart = page.line->selectionEnd = matrix;
    page.line->cursorNode = matrix;
    matrix->cursorSide = 2;
    QVERIFY(page.line->HasSelection());
    page.line->InsertObject(40);
    QCOMPARE(page.Tree(), result);
    QVERIFY(!asked);
    // The text of the column only decides whether a message is expected. The single refusal among
    // the rows is 244.
    QCOMPARE(page.Messages(), message.isEmpty() ? QStringList() : QStringList{MessageText(244)});
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
}

void InsertObjectTest::matrixSizeIsAskedAndRemembered()
{
    QList<QPair<int, int>> offered;
    int answer = 3;
    // Notes the size on offer before overwriting it. The answer is captured by reference, so
    // changing it later changes what the same function replies. A plain matrix gets one column, a
    // determinant as many columns as rows.
    const auto answerer = [&](bool square, int &rows, int &columns) {
        offered << qMakePair(rows, columns);
        rows = answer;
        columns = square ? answer : 1;
        return true;
    };
    // The pages of one window share its last accepted size.
    MatrixSizeChoice windowSize;
    Page page("+Undefined()");
    // The page keeps a pointer to the choice, which is declared before the pages and so outlives
    // them.
    page.paper.matrixSizes = &windowSize;
    page.paper.matrixSizeAnswer = answerer;
    page.PutCursor("", 1);
    page.line->InsertObject(39);
    QCOMPARE(page.Tree(), QString("+Matrix(+MatrixRow(+Terminal), +MatrixRow(+Terminal), "
                                  "+MatrixRow(+Terminal))"));
    QCOMPARE(qMakePair(windowSize.Rows(), windowSize.Columns()), qMakePair(3, 1));
    answer = 2;
    Page second("+Undefined()");
    second.paper.matrixSizes = &windowSize;
    second.paper.matrixSizeAnswer = answerer;
    second.PutCursor("", 1);
    second.line->InsertObject(40);
    QCOMPARE(second.Tree(), QString("+MatrixDet(+MatrixRow(+Terminal, +Terminal), "
                                    "+MatrixRow(+Terminal, +Terminal))"));
    // The first page was offered the starting size of 2 by 2. The second was offered 3 by 1, which
    // the first had accepted, even though it asks for a determinant.
    QCOMPARE(offered, (QList<QPair<int, int>>{{2, 2}, {3, 1}}));
    QCOMPARE(qMakePair(windowSize.Rows(), windowSize.Columns()), qMakePair(2, 2));

    // A page of another window starts from 2 by 2.
    Page other("+Undefined()");
    other.paper.matrixSizeAnswer = answerer;
    other.PutCursor("", 1);
    answer = 4;
    other.line->InsertObject(39);
    QCOMPARE(offered.last(), qMakePair(2, 2));
    // The other page was given no shared choice, so its answer of 4 by 1 lands in its own and the
    // first window's size stays as it was.
    QCOMPARE(qMakePair(windowSize.Rows(), windowSize.Columns()), qMakePair(2, 2));
    const MatrixSizeChoice *otherSize = other.paper.matrixSizes;
    QCOMPARE(qMakePair(otherSize->Rows(), otherSize->Columns()), qMakePair(4, 1));

    // A cancelled question builds nothing and forgets nothing.
    Page third("+Undefined()");
    // Shares the choice that now holds 4 by 1, so a cancelled question that reset or overwrote it
    // would show.
    third.paper.matrixSizes = other.paper.matrixSizes;
    third.paper.matrixSizeAnswer = [](bool, int &, int &) { return false; };
    third.PutCursor("", 1);
    third.line->InsertObject(39);
    QCOMPARE(third.Tree(), QString("+Undefined()"));
    QCOMPARE(qMakePair(otherSize->Rows(), otherSize->Columns()), qMakePair(4, 1));
}

void InsertObjectTest::negativeSelectionGoesIntoBrackets()
{
    // -x selected with its minus, as Shift and the arrows take it.
    Page page("+Plus(+Value 1, -Literal x)");
    Node_Object *x = page.At("1");
    // The minus is marked apart from the letter. Both marks are needed for the sign to count as
    // part of the selection.
    x->selected = x->signSelected = true;
    page.line->selecting = true;
    // Only the left edge moves, by 6 pixels, so that the rectangle also covers the minus in front
    // of the letter.
    page.line->selectionBounds = BoxRect(x->size).adjusted(-6, 0, 0, 0);
    page.line->selectionStart = page.line->selectionEnd = x;
    page.PutCursor("1", 1);
    page.line->InsertObject(11);
    // The minus moves into the bracket and the term becomes positive, so the power applies to -x
    // as a whole. Left outside, it would negate the power instead.
    QCOMPARE(page.Tree(), QString("+Plus(+Value 1, +Power(+Parenthesis(-Literal x), +Terminal))"));
    QCOMPARE(NodePath::Of(page.line->cursorNode), QString("1.1"));
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
}

void InsertObjectTest::productSignsMoveOutward()
{
    Page page("+Plus(+Multiply(-Value 2, +Literal x), +Multiply(-Value 3, -Literal y))");
    // Only the sign of the first factor moves out to the product. (-2)x becomes -(2x), and
    // (-3)(-y) becomes -(3(-y)): the second factor keeps its minus, so the value stays the same.
    page.line->NormalizeProductSigns(page.line->root);
    QCOMPARE(page.Tree(),
             QString("+Plus(-Multiply(+Value 2, +Literal x), -Multiply(+Value 3, -Literal y))"));
}

void InsertObjectTest::systemSelectionAcrossEquationsDisablesCutAndCopy()
{
    PackageValues()[QStringLiteral("type/system")] = true;
    Page page("+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal y, +Value 12))");
    // Switched on beforehand, so that finding the actions off afterwards is the work of the line's
    // own update.
    page.window.UpdateSelectionActions(true, true);
    page.line->selecting = true;
    // The rectangle of the whole line covers both equations of the system, which makes this a
    // selection across equations.
    page.line->selectionBounds = page.line->rect;
    page.line->UpdateSelectionActions();
    QVERIFY(!page.window.editActions.selectionActionsOn);
}

void InsertObjectTest::selectionActionsFollowTheSelection()
{
    Page page("+Plus(+Literal x, +Value 1)");
    page.Drag("0", "1");
    page.line->UpdateSelectionActions();
    QVERIFY(page.window.editActions.selectionActionsOn);
    // Clearing the marks does not touch the actions as far as this test relies on it. The update
    // is called again to carry the new state over to the window.
    page.line->ClearMarks();
    page.line->UpdateSelectionActions();
    QVERIFY(!page.window.editActions.selectionActionsOn);
}

// Supplies main with an application object and runs the slots in the order of their declaration.
QTEST_MAIN(InsertObjectTest)
#include "tst_insertobject.moc"
