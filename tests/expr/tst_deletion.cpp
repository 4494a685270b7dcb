// Backspace and Delete on the tree: joins, signs, empty parts, system lines, relation sides.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteAtCaret.h"
#include "support/KeyScript.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

using NodePath::CaretOf;
using NodePath::PutCursor;

// A key press through the line's key handling.
void Press(Tree_Object *line, int code)
{
    // Goes through HandleKey rather than straight to DeleteAtCaret, so that keys which
    // DeleteAtCaret declines, such as those inside a number, still reach the code that handles
    // them.
    line->HandleKey(KeyScript::Plain(code));
}

// Every node of the line belongs to it and the cursor and current node are in it.
void CheckConsistent(Tree_Object *line)
{
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    // The lambda calls itself, so it needs a named std::function captured by reference. It
    // compares addresses and never reads through the node it looks for, so a cursor left pointing
    // at a node that is gone from the tree is reported without being followed.
    std::function<bool(Node_Object *, Node_Object *)> holds = [&](Node_Object *tree,
                                                                  Node_Object *node) {
        if (tree == node)
            return true;
        for (Node_Object *child = tree->firstChild; child; child = child->next) {
            if (holds(child, node))
                return true;
        }
        return false;
    };
    QVERIFY(line->root);
    // When a sum or fraction dissolves, one of its children can become the root, and that child
    // must not keep its old parent.
    QVERIFY(!line->root->parent);
    QVERIFY(line->cursorNode && holds(line->root, line->cursorNode));
    // The current node may be null, but the cursor may not: after each deletion there has to be a
    // place to type.
    QVERIFY(!line->currentNode || holds(line->root, line->currentNode));
}

} // namespace

// The table covers what one key press does to the tree and the cursor. The separate functions call
// DeleteAtCaret directly, because they check what it returns or pass true as its last argument,
// the case of a selection being deleted.
class DeletionTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void otherKeysAreNotHandled();
    void digitsInsideNumbersAreLeftToTheNumber();
    void selectionDeletionRemovesWholeNumber();
    void pairLosesOneDigitOrOneOperand();
};

// A row holds the tree, the cursor's path and caret, the key, and then the tree, path and caret
// expected after one press. Where the cursor is on a composite or on the empty line, the caret
// number is whatever CaretOf gives for that node.
void DeletionTest::keys_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("cursorAfter");
    QTest::addColumn<int>("caretAfter");
    // The key column is declared as int, and QtTest wants each value of a row to have exactly the
    // type of its column, so the enum values are converted here once.
    const int back = Qt::Key_Backspace;
    const int del = Qt::Key_Delete;

    // Operators between operands.
    QTest::newRow("Delete between 12 and 34 joins them to 1234")
        << "+Plus(+Value 12, +Value 34)" << "0" << 2 << del << "+Undefined(+Value 1234)" << "0"
        << 2;
    // The third operand keeps the sum alive: Plus still has 1234 and x. In the row above only one
    // operand is left, and it ends up in an Undefined. The caret 2 marks the seam between 12 and
    // 34.
    QTest::newRow("Backspace between 12 and 34 does the same")
        << "+Plus(+Value 12, +Value 34, +Literal x)" << "1" << 0 << back
        << "+Plus(+Value 1234, +Literal x)" << "0" << 2;
    // The point counts as a character, so the end of 1.2 is caret 3, and so is the seam in 1.234.
    QTest::newRow("Delete between 1.2 and 34 joins them to 1.234")
        << "+Plus(+Value 1.2, +Value 34)" << "0" << 3 << del << "+Undefined(+Value 1.234)" << "0"
        << 3;
    // Joined, 1.23.4 would be no number, read as 0.
    QTest::newRow("Delete between 1.2 and 3.4 gives the pair of both")
        << "+Plus(+Value 1.2, +Value 3.4)" << "0" << 3 << del
        << "+Undefined(+Value 1.2, +Value 3.4)" << "1" << 0;
    // The tree is the same as after Delete, but the cursor is not: Backspace leaves it at the end
    // of 1.2 and Delete at the start of 3.4, two positions at the same seam.
    QTest::newRow("Backspace between 1.2 and 3.4 does the same")
        << "+Plus(+Value 1.2, +Value 3.4)" << "1" << 0 << back
        << "+Undefined(+Value 1.2, +Value 3.4)" << "0" << 3;
    QTest::newRow("Backspace between x and y gives the pair xy")
        << "+Plus(+Literal x, +Literal y)" << "1" << 0 << back
        << "+Undefined(+Literal x, +Literal y)" << "0" << 1;
    // The tree has no minus operator, only a sum whose second operand is negative. Removing the
    // operator therefore has to turn -y into +y.
    QTest::newRow("the minus of x - y goes with the operator")
        << "+Plus(+Literal x, -Literal y)" << "1" << 0 << back
        << "+Undefined(+Literal x, +Literal y)" << "0" << 1;
    QTest::newRow("Backspace after y of 2xy leaves 2x")
        << "+Multiply(+Value 2, +Literal x, +Literal y)" << "2" << 1 << back
        << "+Multiply(+Value 2, +Literal x)" << "1" << 1;
    // A sum keeps its shape: the emptied operand becomes a Terminal that holds the place behind
    // the plus. In the product above there is no sign to keep, so the factor simply goes.
    QTest::newRow("the only digit of a one-digit number leaves a placeholder")
        << "+Plus(+Value 5, +Value 3)" << "1" << 1 << back << "+Plus(+Value 5, +Terminal)" << "1"
        << 0;
    QTest::newRow("Delete before a one-letter literal removes it")
        << "+Plus(+Value 5, +Literal y)" << "1" << 0 << del << "+Plus(+Value 5, +Terminal)" << "1"
        << 0;
    // A pair of one is no pair, so x takes its place in the sum and the path of the cursor gets
    // one level shorter, from 1.1 to 1.
    QTest::newRow("the pair loses one operand and dissolves")
        << "+Plus(+Value 1, +Undefined(+Literal x, +Literal y))" << "1.1" << 1 << back
        << "+Plus(+Value 1, +Literal x)" << "1" << 1;
    QTest::newRow("an empty line stays an empty line")
        << "+Undefined()" << "" << 1 << back << "+Undefined()" << "" << 1;
    // With no leaf left, the cursor moves to the root, hence the empty path.
    QTest::newRow("the last operand of the line leaves it empty")
        << "+Undefined(+Literal x)" << "0" << 1 << back << "+Undefined()" << "" << 0;

    // Empty parts of fractions, powers and radicals.
    QTest::newRow("an empty denominator dissolves the fraction")
        << "+Plus(+Literal x, +Dive(+Plus(+Literal a, +Literal b), +Terminal))" << "1.1" << 0
        << back << "+Plus(+Literal x, +Plus(+Literal a, +Literal b))" << "1.1" << 1;
    // The cursor goes to the side of the remaining part where the removed one stood: the start of
    // the denominator here, the end of the numerator in the row above.
    QTest::newRow("an empty numerator gives way to the denominator")
        << "+Plus(+Literal x, +Dive(+Terminal, +Literal b))" << "1.0" << 0 << del
        << "+Plus(+Literal x, +Literal b)" << "1" << 0;
    QTest::newRow("an empty exponent leaves the base")
        << "+Plus(+Literal x, +Power(+Literal a, +Terminal))" << "1.1" << 0 << back
        << "+Plus(+Literal x, +Literal a)" << "1" << 1;
    // Neither part has anything to offer in place of the fraction, so the line becomes empty
    // instead of keeping a lone Terminal.
    QTest::newRow("a fraction of two empty parts that is the line empties it")
        << "+Dive(+Terminal, +Terminal)" << "1" << 0 << back << "+Undefined()" << "" << 0;
    // A radical is not dissolved like a fraction or a power: the index 3 would be left without
    // anything to belong to.
    QTest::newRow("an empty radicand changes nothing")
        << "+Plus(+Literal x, +Root(+Terminal, +Value 3))" << "1.0" << 0 << back
        << "+Plus(+Literal x, +Root(+Terminal, +Value 3))" << "1.0" << 0;
    QTest::newRow("the start of a numerator changes nothing")
        << "+Dive(+Literal a, +Literal b)" << "0" << 0 << back << "+Dive(+Literal a, +Literal b)"
        << "0" << 0;
    QTest::newRow("the start of a bracket's content changes nothing")
        << "+Multiply(+Literal x, +Parenthesis(+Literal a))" << "1.0" << 0 << back
        << "+Multiply(+Literal x, +Parenthesis(+Literal a))" << "1.0" << 0;
    // One press removes one thing. The minus goes first and the fraction stays; it dissolves only
    // when the empty denominator is already positive, as in the first row of this group.
    QTest::newRow("a negative empty denominator first turns positive")
        << "+Plus(+Literal x, +Dive(+Literal a, -Terminal))" << "1.1" << 0 << back
        << "+Plus(+Literal x, +Dive(+Literal a, +Terminal))" << "1.1" << 0;
    // The end of the numerator is a border: c follows the fraction in the sum, but it must not be
    // pulled in, and neither must d.
    QTest::newRow("Delete at the end of a numerator does not join past the fraction")
        << "+Plus(+Dive(+Plus(+Literal a, +Literal b), +Literal d), +Literal c)" << "0.0.1" << 1
        << del << "+Plus(+Dive(+Plus(+Literal a, +Literal b), +Literal d), +Literal c)"
        << "0.0.1" << 1;

    QTest::newRow("a negative numerator is never joined with the denominator")
        << "+Plus(+Literal x, +Dive(-Literal a, +Literal b))" << "1.0" << 1 << del
        << "+Plus(+Literal x, +Dive(-Literal a, +Literal b))" << "1.0" << 1;
    // Two minus signs cancel: the fraction is negative and so is a, which leaves +a. The second
    // fraction is there to show that only the one with the cursor is touched.
    QTest::newRow("a dissolved negative fraction keeps the product of the signs")
        << "+Plus(+Literal x, -Dive(-Literal a, +Terminal), -Dive(+Literal b, +Terminal))"
        << "1.1" << 0 << back
        << "+Plus(+Literal x, +Literal a, -Dive(+Literal b, +Terminal))" << "1" << 1;

    // Minus signs.
    QTest::newRow("Backspace behind the minus of -x alone in brackets leaves x")
        << "+Multiply(+Value 2, +Parenthesis(+Plus(-Literal x)))" << "1.0.0" << 0 << back
        << "+Multiply(+Value 2, +Parenthesis(+Literal x))" << "1.0" << 0;
    // A first minus has no operand before it, so there is nothing to join: -y turns into +y and
    // both the sum and the equation stay.
    QTest::newRow("Backspace behind a first minus removes only the minus")
        << "+Equal(+Literal x, +Plus(-Literal y, +Value 3))" << "1.0" << 0 << back
        << "+Equal(+Literal x, +Plus(+Literal y, +Value 3))" << "1.0" << 0;
    // The minus belongs to the product, not to the factor 2 that holds the cursor, so the sign has
    // to be looked for on the parent as well.
    QTest::newRow("Backspace at a negative product's start takes its minus")
        << "-Multiply(+Value 2, +Literal x)" << "0" << 0 << back
        << "+Multiply(+Value 2, +Literal x)" << "0" << 0;

    // Relation sides.
    QTest::newRow("Delete after x in x = -y + 3 merges the sides")
        << "+Equal(+Literal x, +Plus(-Literal y, +Value 3))" << "0" << 1 << del
        << "+Plus(+Literal x, -Literal y, +Value 3)" << "0" << 1;
    // The left side is a sum already, so the new sum takes its operands and does not nest it. The
    // cursor's path shrinks from 0.1 to 1.
    QTest::newRow("Delete after x + 1 in x + 1 = -y merges the sides")
        << "+Equal(+Plus(+Literal x, +Value 1), -Literal y)" << "0.1" << 1 << del
        << "+Plus(+Literal x, +Value 1, -Literal y)" << "1" << 1;
    // Here the key removes the relation sign, not the minus, so -3y keeps its sign. That differs
    // from x - y, where the minus is itself the removed operator.
    QTest::newRow("merging keeps the minus of a product side")
        << "+Equal(+Multiply(+Value 2, +Literal x), -Multiply(+Value 3, +Literal y))" << "0.1"
        << 1 << del
        << "+Plus(+Multiply(+Value 2, +Literal x), -Multiply(+Value 3, +Literal y))" << "0.1"
        << 1;

    // Joins across levels.
    QTest::newRow("2x + 3y: Backspace before 3 joins the products")
        << "+Plus(+Multiply(+Value 2, +Literal x), +Multiply(+Value 3, +Literal y))" << "1.0" << 0
        << back << "+Multiply(+Value 2, +Undefined(+Literal x, +Value 3), +Literal y)" << "1.0"
        << 1;
    // The sum had two operands and loses both to the join, so the product becomes the root, with
    // the pair in the place of 3. The cursor stays behind x, now at 0.0.
    QTest::newRow("x + 3y: Backspace before 3 puts the pair first in the product")
        << "+Plus(+Literal x, +Multiply(+Value 3, +Literal y))" << "1.0" << 0 << back
        << "+Multiply(+Undefined(+Literal x, +Value 3), +Literal y)" << "0.0" << 1;
    // The minus sits on the product while the cursor is in its factor 3; the result has to be the
    // same as for x + 3y.
    QTest::newRow("x - 3y: Backspace before 3 takes the minus with the operator")
        << "+Plus(+Literal x, -Multiply(+Value 3, +Literal y))" << "1.0" << 0 << back
        << "+Multiply(+Undefined(+Literal x, +Value 3), +Literal y)" << "0.0" << 1;
    QTest::newRow("5x - empty term: Backspace behind the minus leaves 5x")
        << "+Plus(+Multiply(+Value 5, +Literal x), -Terminal)" << "1" << 0 << back
        << "+Multiply(+Value 5, +Literal x)" << "1" << 1;
    // The single y has no product of its own, so it goes into the pair at the end of the left
    // product. After Delete the cursor stands before y, at 1.1.
    QTest::newRow("2x + y: Delete after x puts the pair last in the product")
        << "+Plus(+Multiply(+Value 2, +Literal x), +Literal y)" << "0.1" << 1 << del
        << "+Multiply(+Value 2, +Undefined(+Literal x, +Literal y))" << "1.1" << 0;
    // From 2x < a+b < c the first relation sign goes, and 2xa + b < c remains. Only x and a are
    // paired; b stays a term of the sum and c a side of the other relation.
    QTest::newRow("depths 2 and 3, the operands placed as for 2 and 2")
        << "+LessThan(+Multiply(+Value 2, +Literal x), "
           "+LessThan(+Plus(+Literal a, +Literal b), +Literal c))"
        << "1.0.0" << 0 << back
        << "+LessThan(+Plus(+Multiply(+Value 2, +Undefined(+Literal x, +Literal a)), "
           "+Literal b), +Literal c)"
        << "0.0.1.0" << 1;
    // The neighbours are the digits 1 and 3, so they join into 13 instead of forming a pair, which
    // gives 2(x + 13y) < c. Caret 1 stands between the two digits.
    QTest::newRow("depths 3 and 3 under a relation, the operands placed as for 2 and 2")
        << "+LessThan(+Multiply(+Value 2, +Plus(+Literal x, +Value 1)), "
           "+LessThan(+Multiply(+Value 3, +Literal y), +Literal c))"
        << "1.0.0" << 0 << back
        << "+LessThan(+Multiply(+Value 2, +Plus(+Literal x, +Multiply(+Value 13, +Literal y))), "
           "+Literal c)"
        << "0.1.1.0" << 1;

    // From a + bc = de this makes a + bcde with c and d paired. The factor e moves along with d
    // into the left product, and the equation disappears.
    QTest::newRow("depths 3 and 2: the right product joins the left one")
        << "+Equal(+Plus(+Literal a, +Multiply(+Literal b, +Literal c)), "
           "+Multiply(+Literal d, +Literal e))"
        << "0.1.1" << 1 << del
        << "+Plus(+Literal a, +Multiply(+Literal b, +Undefined(+Literal c, +Literal d), "
           "+Literal e))"
        << "1.1.1" << 0;
    // As above, but the right side is a sum as well, so its remaining term f has to survive as a
    // term of the merged sum, behind the joined product.
    QTest::newRow("depths 3 and 3 below sums: both branches merge into the right one")
        << "+Equal(+Plus(+Literal a, +Multiply(+Literal b, +Literal c)), "
           "+Plus(+Multiply(+Literal d, +Literal e), +Literal f))"
        << "0.1.1" << 1 << del
        << "+Plus(+Literal a, +Multiply(+Literal b, +Undefined(+Literal c, +Literal d), "
           "+Literal e), +Literal f)"
        << "1.1.1" << 0;
    // From 2x < de + f < c comes 2xde + f < c. The left operand lies two levels down and the right
    // one four, so the sides must be climbed separately.
    QTest::newRow("depths 2 and 4 across a double inequality")
        << "+LessThan(+Multiply(+Value 2, +Literal x), "
           "+LessThan(+Plus(+Multiply(+Literal d, +Literal e), +Literal f), +Literal c))"
        << "1.0.0.0" << 0 << back
        << "+LessThan(+Plus(+Multiply(+Value 2, +Undefined(+Literal x, +Literal d), "
           "+Literal e), +Literal f), +Literal c)"
        << "0.0.1.0" << 1;
    // The path stays 1 and the caret 0, but the node there is now y, so pressing Delete again
    // would act on the next factor.
    QTest::newRow("Delete before x of 2xy, run again, leaves 2y")
        << "+Multiply(+Value 2, +Literal x, +Literal y)" << "1" << 0 << del
        << "+Multiply(+Value 2, +Literal y)" << "1" << 0;
    // There is no operator between the factors, so Backspace acts on the number to the left: 12
    // loses its 2, and the cursor moves to the end of the remaining 1.
    QTest::newRow("Backspace between 12 and x takes one digit")
        << "+Multiply(+Value 12, +Literal x)" << "1" << 0 << back
        << "+Multiply(+Value 1, +Literal x)" << "0" << 1;

    // Systems.
    QTest::newRow("Backspace in an empty second equation removes it")
        << "+Forest(+Equal(+Literal x, +Value 1), +Undefined())" << "1" << 0 << back
        << "+Equal(+Literal x, +Value 1)" << "1" << 1;
    // Two equations remain, so the Forest stays; in the row above only one was left and it became
    // the line itself. The cursor goes to the start of the equation that follows.
    QTest::newRow("Delete in an empty first equation removes it")
        << "+Forest(+Undefined(), +Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"
        << "0" << 0 << del << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"
        << "0.0" << 0;
    // The border between equations is no operator: unlike the sides of a relation, two filled
    // equations are not merged.
    QTest::newRow("Delete at the end of a first equation changes nothing")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << "0.1" << 1
        << del << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << "0.1"
        << 1;
    // Only the empty equation goes. The cursor does not move, because it stood outside the removed
    // node.
    QTest::newRow("Delete before an empty next equation removes that one")
        << "+Forest(+Equal(+Literal x, +Value 1), +Undefined(), +Equal(+Literal y, +Value 2))"
        << "0.1" << 1 << del
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << "0.1" << 1;
    // clang-format on
}

void DeletionTest::keys()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(QString, cursorAfter);
    QFETCH(int, caretAfter);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    QVERIFY(line->root);
    // Reading the tree and writing it again must give the same text. Otherwise a difference after
    // the key press could come from the text form and not from the deletion.
    QCOMPARE(TreeText::Write(line->root), tree);
    PutCursor(line.get(), cursor, caret);
    Press(line.get(), key);
    QCOMPARE(TreeText::Write(line->root), result);
    // The text shows only the shape of the tree; this checks the links and that the cursor belongs
    // to it, before the cursor's path is compared.
    CheckConsistent(line.get());
    QCOMPARE(NodePath::Of(line->cursorNode), cursorAfter);
    QCOMPARE(CaretOf(line->cursorNode), caretAfter);
}

// The cursor stands at the end of 12, where Delete would join the numbers, so the first refusal is
// due to the key alone. The second is due to the missing cursor, with a key that is otherwise
// handled.
void DeletionTest::otherKeysAreNotHandled()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Plus(+Value 12, +Value 34)");
    PutCursor(line.get(), "0", 2);
    QVERIFY(!DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Left), false));
    line->cursorNode = nullptr;
    QVERIFY(!DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Backspace), false));
}

// At caret 2 of 123 there is a digit on each side, and DeleteAtCaret returns false for both keys.
// Pressed through the line, the same Backspace takes the 2 and leaves 13, which also shows that
// the two refused calls had changed nothing.
void DeletionTest::digitsInsideNumbersAreLeftToTheNumber()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Plus(+Value 123, +Literal x)");
    PutCursor(line.get(), "0", 2);
    QVERIFY(!DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Backspace), false));
    QVERIFY(!DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Delete), false));
    Press(line.get(), Qt::Key_Backspace);
    QCOMPARE(TreeText::Write(line->root), QString("+Plus(+Value 13, +Literal x)"));
    CheckConsistent(line.get());
}

void DeletionTest::selectionDeletionRemovesWholeNumber()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Plus(+Value 123, +Literal x)");
    PutCursor(line.get(), "0", 3);
    // The last argument says that a selection is being deleted. The number then goes as one piece,
    // and the sum keeps a Terminal in its place, as with a one-digit number.
    QVERIFY(DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Backspace), true));
    QCOMPARE(TreeText::Write(line->root), QString("+Plus(+Terminal, +Literal x)"));
    CheckConsistent(line.get());
}

void DeletionTest::pairLosesOneDigitOrOneOperand()
{
    // The number's own key handler takes one digit (and writes the pair
    // as the product it stands for).
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Undefined(+Value 12, +Literal x)");
    PutCursor(line.get(), "1", 0);
    QVERIFY(DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Backspace), false));
    // Only the end of the text is compared, so the type and sign of the node around the two
    // operands are left open.
    QVERIFY(TreeText::Write(line->root).endsWith("(+Value 1, +Literal x)"));
    QCOMPARE(NodePath::Of(line->cursorNode), QString("0"));
    // While a selection is deleted the whole number goes, and the pair with it.
    line = TreeText::Line("+Undefined(+Value 12, +Literal x)");
    PutCursor(line.get(), "0", 2);
    QVERIFY(DeleteAtCaret(line.get(), KeyScript::Plain(Qt::Key_Backspace), true));
    // The pair has lost an operand, but it was the root, so x stays inside an Undefined, the same
    // form the line has after 12 and 34 are joined.
    QCOMPARE(TreeText::Write(line->root), QString("+Undefined(+Literal x)"));
    QCOMPARE(line->cursorNode, line->root->firstChild);
    CheckConsistent(line.get());
}

QTEST_MAIN(DeletionTest)
#include "tst_deletion.moc"
