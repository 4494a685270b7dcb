// Selection ends from the marks, the cursor after a mouse selection, cut, copy and paste.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteSelection.h"
#include "support/EditorPage.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The editor page with the page's own clipboard commands.
struct Page : EditorPage
{
    using EditorPage::EditorPage;

    // The page's paste: the clipboard gets a tree of the line and is pasted.
    void Paste(const QString &text)
    {
        // Overwriting the pointer alone would lose the tree of an earlier paste or copy, so that
        // one is deleted first.
        Node_Object::DeleteSubtree(line->clipboard);
        line->clipboard = TreeText::Read(text, line);
        // A failed QVERIFY returns from this helper only: PasteTree() is skipped and the test is
        // marked failed, but the calling test carries on.
        QVERIFY(line->clipboard);
        line->PasteTree();
    }

    // The page's cut.
    void Cut()
    {
        // The copy has to come first, since DeleteSelection() takes away what it reads. It also
        // runs after a refused copy; setSymbolsCannotBeCopied() expects the tree to be unchanged
        // then.
        line->CopySelectionToClipboard();
        DeleteSelection(line);
    }
};

} // namespace

// Each test builds a page from a tree in text form and names nodes by child indexes from the root:
// in "+Plus(+Literal x, +Multiply(+Value 2, +Literal x), +Value 3)" the path "1.0" is the 2 and
// "2" is the 3. Results are compared as text again.
class SelectionPasteTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dragEndsAtOperandsNotOperators();
    void cutRemovesTheSelection_data();
    void cutRemovesTheSelection();
    void cutWithMinus_data();
    void cutWithMinus();
    void setSymbolsCannotBeCopied();
    void topTypeOfTheSelection();
    void copyOfPartlySelectedOperator();
    void placeholderAtSelectionEndIsLeftOut();
    void paste_data();
    void paste();
    void refusedPasteKeepsTheSelectedContent_data();
    void refusedPasteKeepsTheSelectedContent();
    void pasteOverSelectionReplacesIt();
};

// Qt Test calls this before each test function and each data row. The switches are shared by the
// whole program, so one turned off by a row of refusedPasteKeepsTheSelectedContent() is on again
// for the next.
void SelectionPasteTest::init()
{
    PackageValues()[QStringLiteral("type/system")] = true;
    PackageValues()[QStringLiteral("type/double-inequality")] = true;
}

void SelectionPasteTest::dragEndsAtOperandsNotOperators()
{
    // x + 2x + 3: a drag over 2x + 3.
    Page page("+Plus(+Literal x, +Multiply(+Value 2, +Literal x), +Value 3)");
    // The drag runs from the 2 inside the product to the 3. Both ends must be these operands, not
    // the Multiply or Plus that hold them.
    page.Drag("1.0", "2");
    QCOMPARE(page.line->selectionStart, page.At("1.0"));
    QCOMPARE(page.line->selectionEnd, page.At("2"));
    QCOMPARE(page.line->cursorNode, page.At("2"));
    QVERIFY(page.line->HasSelection());
    page.line->CopySelectionToClipboard();
    // The clipboard gets a sum of its own with just the two selected terms; the unselected x is
    // left out.
    QCOMPARE(TreeText::Write(page.line->clipboard),
             QString("+Plus(+Multiply(+Value 2, +Literal x), +Value 3)"));
    // Copying leaves the line and its cursor alone.
    QCOMPARE(page.Tree(), QString("+Plus(+Literal x, +Multiply(+Value 2, +Literal x), +Value 3)"));
    QCOMPARE(page.line->cursorNode, page.At("2"));
}

// `from` and `to` are the paths of the drag's ends, `clipboard` is the tree the cut should leave
// there and `result` the line afterwards.
void SelectionPasteTest::cutRemovesTheSelection_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    // Two terms go but a single placeholder takes their place, so the plus after x keeps a right
    // operand.
    QTest::newRow("2x + 3 of x + 2x + 3")
        << "+Plus(+Literal x, +Multiply(+Value 2, +Literal x), +Value 3)" << "1.0" << "2"
        << "+Plus(+Multiply(+Value 2, +Literal x), +Value 3)" << "+Plus(+Literal x, +Terminal)";
    // With nothing left the root becomes an Undefined without children, not a sum of placeholders.
    QTest::newRow("the whole line")
        << "+Plus(+Literal x, +Value 1)" << "0" << "1" << "+Plus(+Literal x, +Value 1)"
        << "+Undefined()";
    QTest::newRow("one number")
        << "+Plus(+Literal x, +Value 12, +Literal y)" << "1" << "1" << "+Value 12"
        << "+Plus(+Literal x, +Terminal, +Literal y)";
    // The path "1" names the fraction itself, so its numerator and denominator go with it.
    QTest::newRow("a fraction taken whole")
        << "+Plus(+Literal x, +Dive(+Value 1, +Value 2))" << "1" << "1"
        << "+Dive(+Value 1, +Value 2)" << "+Plus(+Literal x, +Terminal)";
    // clang-format on
}

void SelectionPasteTest::cutRemovesTheSelection()
{
    QFETCH(QString, tree);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    Page page(tree);
    page.Drag(from, to);
    page.Cut();
    QCOMPARE(TreeText::Write(page.line->clipboard), clipboard);
    QCOMPARE(page.Tree(), result);
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
    // The node the cursor stood on may have been cut, so it must have been given another one.
    QVERIFY(page.line->cursorNode);
}

// Here the sign in front of the first selected term belongs to the selection, so the clipboard
// keeps it.
void SelectionPasteTest::cutWithMinus_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    // The operator goes with its term, so no placeholder remains, unlike the cut of 2x + 3 in
    // cutRemovesTheSelection_data(). The sum is down to one operand and turns into an Undefined
    // around a.
    QTest::newRow("-b + c of a - b + c")
        << "+Plus(+Literal a, -Literal b, +Literal c)" << "1" << "2"
        << "+Plus(-Literal b, +Literal c)" << "+Undefined(+Literal a)";
    // The term has no left neighbour, and the 1 after it stays, so a placeholder with a plus sign
    // fills the first place.
    QTest::newRow("-x, the first term of an equation's side")
        << "+Equal(+Plus(-Literal x, +Value 1), +Value 0)" << "0.0" << "0.0" << "-Literal x"
        << "+Equal(+Plus(+Terminal, +Value 1), +Value 0)";
    // clang-format on
}

// A drag that starts on the minus glyph in front of `from`.
void SelectionPasteTest::cutWithMinus()
{
    QFETCH(QString, tree);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    Page page(tree);
    Node_Object *first = page.At(from);
    Node_Object *last = page.At(to);
    const QRect box = BoxRect(first->size);
    // Start in the gap where the minus is drawn: 2 pixels past the previous sibling's box, so a
    // sibling at x 20 and 10 wide gives 32. A first term has no sibling to measure from, and 5
    // pixels left of its own box is used.
    const int left = first->previous ? first->previous->size.x + first->previous->size.width + 2
                                     : box.left() - 5;
    // The rectangle stays a pixel inside the boxes at the top, bottom and right, so that it
    // doesn't touch what lies next to them. Its height comes from the first node alone.
    page.DragOver(QRect(QPoint(left, box.top() + 1),
                        QPoint(BoxRect(last->size).right() - 1, box.bottom() - 1)));
    // Make sure the drag marked something before the cut is judged.
    QVERIFY(page.line->selectionStart);
    page.Cut();
    QCOMPARE(TreeText::Write(page.line->clipboard), clipboard);
    QCOMPARE(page.Tree(), result);
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
}

void SelectionPasteTest::setSymbolsCannotBeCopied()
{
    Page page("+Multiply(+Literal x, +Literal belongsto, +Literal null)");
    const QString before = page.Tree();
    page.Drag("0", "2");
    // The selection can be dragged, but it already counts as invalid before any copy is tried.
    QVERIFY(!page.line->SelectionValid(page.line->root));
    page.Cut();
    // Cut() copies and then deletes, yet the refusal must be reported once only.
    QCOMPARE(page.Messages(), QStringList{MessageText(70)});
    QVERIFY(!page.line->clipboard);
    QVERIFY(!page.line->selectionStart);
    QVERIFY(!page.At("0")->selected);
    // A cut that can't fill the clipboard must not remove the content either, or it would be lost.
    QCOMPARE(page.Tree(), before);

    // A set symbol selected by itself, without operands around it, is refused by a plain copy too.
    Page unionPage("+Multiply(+Literal x, +Literal union, +Literal y)");
    unionPage.Drag("1", "1");
    unionPage.line->CopySelectionToClipboard();
    QCOMPARE(unionPage.Messages(), QStringList{MessageText(70)});
    QVERIFY(!unionPage.line->clipboard);
}

void SelectionPasteTest::topTypeOfTheSelection()
{
    Page page("+Plus(+Literal x, +Multiply(+Value 2, +Literal y), +Value 3)");
    page.Drag("2", "2");
    QCOMPARE(page.line->SelectionTopType(), int(NodeType::Value));
    page.line->ClearMarks();
    // The ends are y inside the product and 3 in the sum, so the type is that of the Plus, the
    // lowest operator holding both. The single number above gave its own type.
    page.Drag("1.1", "2");
    QCOMPARE(page.line->SelectionTopType(), int(NodeType::Plus));
    page.line->ClearMarks();
    // With no marks left there is no type, reported as 0.
    QCOMPARE(page.line->SelectionTopType(), 0);
}

void SelectionPasteTest::copyOfPartlySelectedOperator()
{
    Page page("-Plus(+Literal a, -Literal b, +Literal c)");
    // The marks are set by hand, without a drag, to control `selected` and `signSelected`
    // separately.
    page.At("0")->selected = true;
    page.At("1")->selected = true;
    page.At("1")->signSelected = true;
    Node_Object *copy = CopySelection(page.line->root);
    // The minus of b was selected with it; the sum's own minus was not.
    QCOMPARE(TreeText::Write(copy), QString("+Plus(+Literal a, -Literal b)"));
    // The copy belongs to the caller. The marks of the line are checked after it is gone, since
    // copying must leave them in place.
    Node_Object::DeleteSubtree(copy);
    QVERIFY(ContainsSelected(page.line->root));
    QVERIFY(!ContainsSelected(page.At("2")));
    // A subtree with nothing selected gives no tree at all, not an empty operator.
    QVERIFY(!CopySelection(page.At("2")));
}

void SelectionPasteTest::placeholderAtSelectionEndIsLeftOut()
{
    Page page("+Plus(+Literal x, +Terminal)");
    page.Drag("0", "1");
    Node_Object *placeholder = page.At("1");
    QVERIFY(!placeholder->selected);
    // The bounds end in the column just before the placeholder: if its box starts at x 50, their
    // right edge is 49.
    QCOMPARE(page.line->selectionBounds.right(), placeholder->size.x - 1);
    QVERIFY(page.At("0")->selected);
}

// `cursor` and `caret` say where the paste happens; `message` is the number of the expected
// message, with 0 for none.
void SelectionPasteTest::paste_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("message");
    // A pasted sum brings a sign for each term, so the placeholder's minus is dropped: keeping it
    // would turn -a + b into its negative.
    QTest::newRow("a + b onto a negative placeholder keeps its own signs")
        << "+Undefined(-Terminal)" << "0" << 0 << "+Plus(-Literal a, +Literal b)"
        << "+Plus(-Literal a, +Literal b)" << 0;
    // A single positive term has no minus to bring, so it takes over the placeholder's.
    QTest::newRow("x onto a negative placeholder gives -x")
        << "+Plus(+Literal y, -Terminal)" << "1" << 0 << "+Literal x"
        << "+Plus(+Literal y, -Literal x)" << 0;
    QTest::newRow("an equation into an empty line replaces the root")
        << "+Undefined()" << "" << 1 << "+Equal(+Literal x, +Value 1)"
        << "+Equal(+Literal x, +Value 1)" << 0;
    QTest::newRow("an equation into an equation is refused")
        << "+Equal(+Literal y, +Terminal)" << "1" << 0 << "+Equal(+Literal x, +Value 1)"
        << "+Equal(+Literal y, +Terminal)" << 10;
    // With the caret behind the 2 nothing is replaced: number and x are joined in a new product,
    // which takes the number's place in the sum.
    QTest::newRow("onto a number at its end: a new factor")
        << "+Plus(+Value 2, +Literal y)" << "0" << 1 << "+Literal x"
        << "+Plus(+Multiply(+Value 2, +Literal x), +Literal y)" << 0;
    QTest::newRow("an operator holding one operand gives way to it")
        << "+Plus(+Literal y, +Terminal)" << "1" << 0 << "+Undefined(+Literal x)"
        << "+Plus(+Literal y, +Literal x)" << 0;
    QTest::newRow("a matrix into a matrix is refused")
        << "+Matrix(+MatrixRow(+Terminal, +Terminal), +MatrixRow(+Terminal, +Terminal))" << "0.0"
        << 0 << "+Matrix(+MatrixRow(+Value 1), +MatrixRow(+Value 2))"
        << "+Matrix(+MatrixRow(+Terminal, +Terminal), +MatrixRow(+Terminal, +Terminal))" << 240;
    QTest::newRow("a sum into an empty line")
        << "+Undefined()" << "" << 1 << "+Plus(+Literal a, +Literal b)"
        << "+Plus(+Literal a, +Literal b)" << 0;
    // A lone number is put under the Undefined root, while the sums, equations and systems of the
    // other rows become the root themselves.
    QTest::newRow("a number into an empty line")
        << "+Undefined()" << "" << 1 << "+Value 7" << "+Undefined(+Value 7)" << 0;
    QTest::newRow("a system into an empty line")
        << "+Undefined()" << "" << 1
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << 0;
    // clang-format on
}

void SelectionPasteTest::paste()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    QFETCH(int, caret);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    QFETCH(int, message);
    Page page(tree);
    page.PutCursor(cursor, caret);
    page.Paste(clipboard);
    QCOMPARE(page.Tree(), result);
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
    QCOMPARE(page.Messages(), message ? QStringList{MessageText(message)} : QStringList());
    // The clipboard keeps its tree for the next paste.
    QCOMPARE(TreeText::Write(page.line->clipboard).isEmpty(), false);
    QVERIFY(page.line->cursorNode);
}

// `switchedOff` is the key of the package value to turn off for the row; rows that leave it blank
// are refused because of where the paste lands.
void SelectionPasteTest::refusedPasteKeepsTheSelectedContent_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("switchedOff");
    QTest::addColumn<int>("message");
    QTest::newRow("a system while systems are switched off")
        << "+Plus(+Literal x, +Value 3)" << "0" << "1"
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << "type/system"
        << 253;
    QTest::newRow("a double inequality while they are switched off")
        << "+Plus(+Literal x, +Value 3)" << "0" << "1"
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 2))" << "type/double-inequality"
        << 252;
    // The whole right side is selected, but replacing it would still put an equation inside an
    // equation.
    QTest::newRow("an equation over a side of an equation")
        << "+Equal(+Literal x, +Plus(+Value 3, +Literal y))" << "1.0" << "1.1"
        << "+Equal(+Literal y, +Value 1)" << "" << 10;
    QTest::newRow("a matrix over a matrix cell")
        << "+Matrix(+MatrixRow(+Value 5, +Terminal), +MatrixRow(+Terminal, +Terminal))" << "0.0"
        << "0.0" << "+Matrix(+MatrixRow(+Value 1), +MatrixRow(+Value 2))" << "" << 240;
    // clang-format on
}

void SelectionPasteTest::refusedPasteKeepsTheSelectedContent()
{
    QFETCH(QString, tree);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, clipboard);
    QFETCH(QString, switchedOff);
    QFETCH(int, message);
    if (!switchedOff.isEmpty())
        PackageValues()[switchedOff] = false;
    Page page(tree);
    page.Drag(from, to);
    // Without a real selection the paste would have nothing to replace and the row would prove
    // little.
    QVERIFY(SelectionIsReal(page.line));
    page.Paste(clipboard);
    QCOMPARE(page.Messages(), QStringList{MessageText(message)});
    // The paste must be refused before the selected content is removed, so the line still reads as
    // it did at the start.
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
    QVERIFY(page.line->cursorNode);
}

void SelectionPasteTest::pasteOverSelectionReplacesIt()
{
    Page page("+Plus(+Literal x, +Value 12, +Literal y)");
    page.Drag("1", "1");
    page.Paste("+Multiply(+Value 3, +Literal z)");
    QCOMPARE(page.Tree(),
             QString("+Plus(+Literal x, +Multiply(+Value 3, +Literal z), +Literal y)"));
    QVERIFY(!page.line->selecting);
    QVERIFY(!page.line->selectionStart);
    // The cursor ends on z, the last operand of the pasted product, which now stands at "1" in
    // place of the 12.
    QCOMPARE(page.line->cursorNode, page.At("1.1"));
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(SelectionPasteTest)
#include "tst_selectionpaste.moc"
