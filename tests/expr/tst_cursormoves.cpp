// The caret's moves through the tree: left, right, up, down, into parts, line ends, out of
// brackets.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A node by the indices of the children on the way down from the root,
// written "1.0.2"; the empty path is the root.
Node_Object *At(Tree_Object *line, const QString &path)
{
    // A fresh tree is built for every row, so rows name their nodes by path and the pointer is
    // looked up only once the tree exists.
    return NodePath::At(line->root, path);
}

// Turns a node back into the path that At would take to it: climbs to the root and counts, at each
// level, the siblings standing before the node. For c in a + b/c it finds one sibling before c and
// one before the fraction, which gives "1.1". The root gives an empty path. A null node, or one
// whose parents never lead to this root, gives "outside", so a stray cursor shows up as a readable
// mismatch.
QString PathOf(Tree_Object *line, Node_Object *node)
{
    QStringList steps;
    for (; node && node != line->root; node = node->parent) {
        int index = 0;
        for (Node_Object *before = node->previous; before; before = before->previous)
            ++index;
        // The climb runs from the bottom up while a path reads from the top down, so each index
        // goes in front.
        steps.prepend(QString::number(index));
    }
    // The loop ends either on the root or on null; null means that the parents ran out without
    // meeting line->root.
    return node ? steps.join(QLatin1Char('.')) : QStringLiteral("outside");
}

// "c<n>": the caret of a number or the head caret of a literal; "s<n>": the side.
QString PositionOf(Node_Object *node)
{
    // The type has to be tested before the cast, because numbers and literals keep their caret in
    // different records.
    if (node->type == NodeType::Value)
        return QStringLiteral("c%1").arg(static_cast<Value_Object *>(node)->textRecord.caret);
    if (node->type == NodeType::Literal)
        return QStringLiteral("c%1").arg(static_cast<Literal_Object *>(node)->headRecord.caret);
    // In the rows side 1 is the place before a node and side 2 the place after it, so "s2" on a
    // fraction means behind the whole fraction.
    return QStringLiteral("s%1").arg(node->cursorSide);
}

// Writes what PositionOf reads, in the same notation: "c1" on the number 23 puts the caret between
// 2 and 3. It only assigns the field, so the caller has to set cursorNode itself. A "c" position
// on a node that is neither a number nor a literal changes nothing, and the number is not checked
// against the length of the text.
void SetPosition(Node_Object *node, const QString &position)
{
    const int n = position.mid(1).toInt();
    if (position.startsWith(QLatin1Char('c'))) {
        if (node->type == NodeType::Value)
            static_cast<Value_Object *>(node)->textRecord.caret = n;
        else if (node->type == NodeType::Literal)
            static_cast<Literal_Object *>(node)->headRecord.caret = n;
    } else {
        node->cursorSide = n;
    }
}

// Builds the input for the Home and End moves. The two flags are opposites: End and Home count as
// command keys, and another key would count as an editing key. The modifier travels in state, so
// End and Alt+End differ in that field alone.
KeyInput KeyWith(int key, int state)
{
    KeyInput input;
    input.key = key;
    input.state = state;
    input.commandKey = key == Qt::Key_End || key == Qt::Key_Home;
    input.editingKey = !input.commandKey;
    return input;
}

// Turns the action column into one call on the line. Brackets are told apart by number, 0 for ')'
// and 1 for ']', the latter fitting trees written with "Parenthesis/1". The result of
// StepOverClosingBracket is dropped here; closingBracketReportsWhetherItMoved checks it. QFAIL
// returns from this function only, so after a mistyped action moves() still goes on to its
// comparisons, with the cursor unmoved.
void Run(Tree_Object *line, const QString &action)
{
    if (action == QLatin1String("Left"))
        line->MoveCursorLeft(false);
    else if (action == QLatin1String("ShiftLeft"))
        line->MoveCursorLeft(true);
    else if (action == QLatin1String("Right"))
        line->MoveCursorRight(false);
    else if (action == QLatin1String("ShiftRight"))
        line->MoveCursorRight(true);
    else if (action == QLatin1String("Up"))
        line->MoveCursorUp();
    else if (action == QLatin1String("Down"))
        line->MoveCursorDown();
    else if (action == QLatin1String("ToEnd"))
        line->MoveCursorToEnd();
    else if (action == QLatin1String("ToStart"))
        line->MoveCursorToStart();
    else if (action == QLatin1String("End"))
        line->MoveCursorToLineEnd(KeyWith(Qt::Key_End, 0));
    else if (action == QLatin1String("Home"))
        line->MoveCursorToLineStart(KeyWith(Qt::Key_Home, 0));
    else if (action == QLatin1String("AltEnd"))
        line->MoveCursorToLineEnd(KeyWith(Qt::Key_End, Qt::AltModifier));
    else if (action == QLatin1String("AltHome"))
        line->MoveCursorToLineStart(KeyWith(Qt::Key_Home, Qt::AltModifier));
    else if (action == QLatin1String("Close("))
        line->StepOverClosingBracket(0);
    else if (action == QLatin1String("Close["))
        line->StepOverClosingBracket(1);
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

} // namespace

// Moves that fit the pattern "start, action, end" are rows of one table. The other cases have
// functions of their own because a row cannot express them: a set selecting flag, a null cursor, a
// return value, a method that Run does not call. QtTest runs the private slots as tests and feeds
// a slot from the one with the same name plus _data.
class CursorMovesTest : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void selectingInsideMatrixLeavesIt();
    void downGoesIntoSubscriptOfLiteralBefore();
    void closingBracketReportsWhetherItMoved();
    void cursorAtEndFillsMissingCursor();
    void cursorToEndDeep();
    void topOfPart_data();
    void topOfPart();
};

// A row lists the tree, the start path and position, the action, then the end path and position.
// Its values must follow the order in which the columns are added, and moves() fetches them by
// column name, so a renamed column has to change in both places.
void CursorMovesTest::moves_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<QString>("startPosition");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("endPath");
    QTest::addColumn<QString>("endPosition");

    const QString twoX = QStringLiteral("+Multiply(+Value 2, +Literal x)");
    const QString twentyThreeX = QStringLiteral("+Multiply(+Value 23, +Literal x)");
    const QString twoXSquared = QStringLiteral("+Multiply(+Value 2, +Power(+Literal x, +Value 2))");
    const QString sumOverFraction = QStringLiteral("+Plus(+Literal a, +Dive(+Literal b, +Literal c))");
    const QString power = QStringLiteral("+Power(+Literal x, +Value 2)");
    const QString system = QStringLiteral(
        "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))");
    const QString mixed = QStringLiteral("+Mixed(+Value 2, +Dive(+Value 1, +Value 3))");
    const QString matrix = QStringLiteral(
        "+Plus(+Literal a, +Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value 4)))");
    const QString bracketSum = QStringLiteral("+Plus(+Parenthesis(+Plus(+Literal a, +Literal b)), +Literal c)");

    // Products written without a sign skip the place that looks the same.
    QTest::newRow("2x: Right from the end of 2 lands after x") << twoX << "0" << "c1" << "Right" << "1" << "c1";
    // The end of 23 (c2) and the start of x (c0) look like one place, so a stop at c2 would seem
    // like a key press without effect. Left therefore passes over c2 and lands at c1.
    QTest::newRow("23x: Left from the start of x lands between 2 and 3") << twentyThreeX << "1" << "c0" << "Left" << "0" << "c1";
    QTest::newRow("xy: Left from the start of y lands before x") << "+Multiply(+Literal x, +Literal y)" << "1" << "c0" << "Left" << "0" << "c0";
    // Only a leaf is entered past the shared place. The power is a composite, so the cursor stops
    // on its near side, s1, and not behind the x of its base.
    QTest::newRow("2x²: Right from the end of 2 stops before the power") << twoXSquared << "0" << "c1" << "Right" << "1" << "s1";
    // A bracket differs from a power here: its sign takes up room, so the first place inside it,
    // 1.0 at c0, already looks different from the end of 2.
    QTest::newRow("2(a): Right from the end of 2 enters the bracket") << "+Multiply(+Value 2, +Parenthesis(+Literal a))" << "0" << "c1" << "Right" << "1.0" << "c0";
    QTest::newRow("(a+b)y: Left from the start of y enters the bracket") << "+Multiply(+Parenthesis(+Plus(+Literal a, +Literal b)), +Literal y)" << "1" << "c0" << "Left" << "0.0.1" << "c1";
    // The same start as in the row above, but with Shift the cursor does not go inside; it lands
    // before the bracket, so that the selection covers both of its signs.
    QTest::newRow("(a+b)y: Shift+Left takes the bracket whole") << "+Multiply(+Parenthesis(+Plus(+Literal a, +Literal b)), +Literal y)" << "1" << "c0" << "ShiftLeft" << "0" << "s1";
    // The plus sign separates the two places, so nothing is skipped: the end of a and the start of
    // b are two stops.
    QTest::newRow("a+b: Right from the end of a lands before b") << "+Plus(+Literal a, +Literal b)" << "0" << "c1" << "Right" << "1" << "c0";
    QTest::newRow("a/b+c: Left from c stops after the fraction") << "+Plus(+Dive(+Literal a, +Literal b), +Literal c)" << "1" << "c0" << "Left" << "0" << "s2";
    QTest::newRow("a+2: Left from the start of 2 lands after a") << "+Plus(+Literal a, +Value 2)" << "1" << "c0" << "Left" << "0" << "c1";

    // Fractions.
    QTest::newRow("Left from the start of a denominator leaves the fraction") << sumOverFraction << "1.1" << "c0" << "Left" << "1" << "s1";
    // Both parts of a fraction are left towards the same place, s1; Left from the denominator does
    // not pass through the numerator.
    QTest::newRow("Left from the start of a numerator leaves the fraction") << sumOverFraction << "1.0" << "c0" << "Left" << "1" << "s1";
    QTest::newRow("Right from the end of a denominator leaves the fraction") << sumOverFraction << "1.1" << "c1" << "Right" << "1" << "s2";
    // The caret is not carried over: it starts at c1 and arrives at c0 of the first leaf of the
    // numerator, a.
    QTest::newRow("Up from a denominator goes to the numerator's start") << "+Dive(+Plus(+Literal a, +Literal b), +Literal c)" << "1" << "c1" << "Up" << "0.0" << "c0";
    QTest::newRow("Down from a numerator goes to the denominator's start") << "+Dive(+Literal a, +Plus(+Literal b, +Literal c))" << "0" << "c1" << "Down" << "1.0" << "c0";

    // Powers and radicals.
    QTest::newRow("Up in a power's base goes to the exponent") << power << "0" << "c1" << "Up" << "1" << "c0";
    QTest::newRow("Down from the exponent goes back to the base") << power << "1" << "c1" << "Down" << "0" << "c0";
    // The exponent has nothing above it inside the power, so the search goes on outwards: the
    // power is the denominator, and above that lies the numerator a.
    QTest::newRow("Up in the exponent climbs to the fraction above") << "+Dive(+Literal a, +Power(+Literal x, +Value 2))" << "1.1" << "c0" << "Up" << "0" << "c0";
    // The mirror case: the base has nothing below it in the power, but the power is a numerator,
    // so the cursor reaches the denominator b.
    QTest::newRow("Down in the base climbs to the fraction below") << "+Dive(+Power(+Literal x, +Value 2), +Literal b)" << "0.0" << "c0" << "Down" << "1" << "c0";
    QTest::newRow("Up in a radicand goes to the index") << "+Root(+Literal x, +Value 3)" << "0" << "c0" << "Up" << "1" << "c0";
    QTest::newRow("Up at the top of the line does nothing") << "+Plus(+Literal a, +Literal b)" << "1" << "c0" << "Up" << "1" << "c0";

    // Logarithms.
    QTest::newRow("Down from a logarithm's argument goes to its base") << "+Log(+Parenthesis(+Literal x), +Value 2)" << "0.0" << "c0" << "Down" << "1" << "c0";
    // The way back is not symmetric. Down started inside the bracket, at 0.0, while Up stops on
    // the bracket itself, before its opening sign.
    QTest::newRow("Up from a logarithm's base goes to its argument") << "+Log(+Parenthesis(+Literal x), +Value 2)" << "1" << "c0" << "Up" << "0" << "s1";

    // Systems.
    QTest::newRow("Up moves to the previous equation") << system << "1.1" << "c1" << "Up" << "0.0" << "c0";
    // Vertical moves between equations go to the start of the neighbour, whatever leaf the cursor
    // was on: from 0.1 to 1.0.
    QTest::newRow("Down moves to the next equation") << system << "0.1" << "c0" << "Down" << "1.0" << "c0";
    // With Shift the edge of an equation is a barrier, in both directions; the plain Left two rows
    // below crosses it.
    QTest::newRow("Shift+Left at an equation's start stays in it") << system << "1.0" << "c0" << "ShiftLeft" << "1.0" << "c0";
    QTest::newRow("Shift+Right at an equation's end stays in it") << system << "0.1" << "c1" << "ShiftRight" << "0.1" << "c1";
    QTest::newRow("Left at an equation's start goes to the previous one's end") << system << "1.0" << "c0" << "Left" << "0.1" << "c1";

    // Mixed numbers.
    QTest::newRow("Left into a mixed number's fraction continues to the whole part") << mixed << "1.0" << "c0" << "Left" << "0" << "c1";
    QTest::newRow("Right from the whole part enters the fraction") << mixed << "0" << "c1" << "Right" << "1.0" << "c0";
    // The empty end path is the root, here the mixed number: a selection that leaves the fraction
    // takes in the whole part as well, where the plain Left goes to the end of 2.
    QTest::newRow("Shift+Left out of the fraction takes the whole mixed number") << mixed << "1.0" << "c0" << "ShiftLeft" << "" << "s1";
    QTest::newRow("Right from the fraction's end leaves the mixed number") << mixed << "1.1" << "c1" << "Right" << "" << "s2";

    // Matrices.
    QTest::newRow("Left from a first cell leaves the matrix") << matrix << "1.1.0" << "c0" << "Left" << "1" << "s1";
    // Rows are not chained: the cell 1.0.1 ends the first row, and Right goes behind the matrix
    // rather than to the first cell of the second row.
    QTest::newRow("Right from a last cell leaves the matrix") << matrix << "1.0.1" << "c1" << "Right" << "1" << "s2";
    QTest::newRow("Left from a cell goes to the end of the cell before") << matrix << "1.0.1" << "c0" << "Left" << "1.0.0" << "c1";
    // Unlike the moves between equations, a move between rows keeps the column and the end of the
    // cell: c1 stays c1, and c0 stays c0 in the next row.
    QTest::newRow("Up keeps the column and the end") << matrix << "1.1.1" << "c1" << "Up" << "1.0.1" << "c1";
    QTest::newRow("Down keeps the column and the start") << matrix << "1.0.0" << "c0" << "Down" << "1.1.0" << "c0";
    QTest::newRow("Up in the first row does nothing") << matrix << "1.0.1" << "c0" << "Up" << "1.0.1" << "c0";
    // Column 2 does not exist in a row of one cell, so the column is cut down to the last one
    // there is, 0.
    QTest::newRow("Down to a shorter row stops at its last cell") << "+Matrix(+MatrixRow(+Value 1, +Value 2, +Value 3), +MatrixRow(+Value 4))" << "0.2" << "c0" << "Down" << "1.0" << "c0";

    // Home and End.
    QTest::newRow("End in a + b/c stops after the fraction") << sumOverFraction << "0" << "c0" << "End" << "1" << "s2";
    // Plain Home ignores the structure around the cursor: from the denominator it goes to the
    // start of the whole line. The Alt rows below stay inside the part.
    QTest::newRow("Home in a + b/c goes before a") << sumOverFraction << "1.1" << "c1" << "Home" << "0" << "c0";
    QTest::newRow("Alt+End in a numerator goes to its end") << "+Plus(+Literal a, +Dive(+Plus(+Literal b, +Literal d), +Literal c))" << "1.0.0" << "c0" << "AltEnd" << "1.0.1" << "c1";
    QTest::newRow("Alt+Home in a numerator goes to its start") << "+Plus(+Literal a, +Dive(+Plus(+Literal b, +Literal d), +Literal c))" << "1.0.1" << "c1" << "AltHome" << "1.0.0" << "c0";
    // The part here is the single leaf b, so there is no sum to walk along, and only the caret
    // moves, from c0 to c1.
    QTest::newRow("Alt+End on a one-leaf numerator goes to its end") << sumOverFraction << "1.0" << "c0" << "AltEnd" << "1.0" << "c1";
    QTest::newRow("Alt+End outside any structure is End") << sumOverFraction << "0" << "c0" << "AltEnd" << "1" << "s2";
    // The empty line has no leaf to hold a caret, so the root itself carries the cursor and keeps
    // its side 1.
    QTest::newRow("End on an empty line changes nothing") << "+Undefined()" << "" << "s1" << "End" << "" << "s1";

    // Into a composite.
    QTest::newRow("Into a bracket at its end") << "+Parenthesis(+Plus(+Literal a, +Literal b))" << "" << "s2" << "ToEnd" << "0.1" << "c1";
    // These rows start on the composite itself and check that the cursor goes down to a leaf: two
    // levels here, through the bracket and the sum to a.
    QTest::newRow("Into a bracket at its start") << "+Parenthesis(+Plus(+Literal a, +Literal b))" << "" << "s1" << "ToStart" << "0.0" << "c0";
    QTest::newRow("Into a fraction's numerator at its end") << "+Dive(+Literal a, +Literal b)" << "" << "s2" << "ToEnd" << "0" << "c1";

    // The closing bracket.
    QTest::newRow("')' at the end of a bracket's content steps out") << bracketSum << "0.0.1" << "c1" << "Close(" << "0" << "s2";
    QTest::newRow("')' inside the content does not move") << bracketSum << "0.0.0" << "c1" << "Close(" << "0.0.0" << "c1";
    // Being in the last leaf is not enough; the caret has to stand behind it, c1 and not c0.
    QTest::newRow("')' before the content's end does not move") << bracketSum << "0.0.1" << "c0" << "Close(" << "0.0.1" << "c0";
    // The sign typed must fit the bracket: 0 does not close a bracket of kind 1, which the next
    // row closes with 1.
    QTest::newRow("')' at the end of a '[' bracket does not move") << "+Parenthesis/1(+Literal a)" << "0" << "c1" << "Close(" << "0" << "c1";
    QTest::newRow("']' at the end of a '[' bracket steps out") << "+Parenthesis/1(+Literal a)" << "0" << "c1" << "Close[" << "" << "s2";
    // Bars are no obstacle: the end of x is also the end of the content of the bars and of the
    // bracket, so the cursor lands behind the outer bracket, the root.
    QTest::newRow("')' climbs through absolute-value bars") << "+Parenthesis(+Abs(+Literal x))" << "0.0" << "c1" << "Close(" << "" << "s2";
    // clang-format on
}

// Puts the cursor in place, runs one action and compares where it ended. Besides the position it
// checks that currentNode agrees with the cursor and that the move left the links of the tree
// intact.
void CursorMovesTest::moves()
{
    QFETCH(QString, tree);
    QFETCH(QString, startPath);
    QFETCH(QString, startPosition);
    QFETCH(QString, action);
    QFETCH(QString, endPath);
    QFETCH(QString, endPosition);

    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    QVERIFY(line);
    Node_Object *start = At(line.get(), startPath);
    // Stops at a path that leads nowhere and prints it, before SetPosition would read through a
    // null pointer.
    QVERIFY2(start, qPrintable(startPath));
    line->cursorNode = start;
    SetPosition(start, startPosition);
    // The cursor was assigned by hand, not by a move, so these two calls have to come after it and
    // before the action.
    line->UpdateCursorLeftNode();
    line->FindCurrentLine();

    Run(line.get(), action);

    // Has to come before PositionOf, which reads the node without a null check.
    QVERIFY(line->cursorNode);
    QCOMPARE(PathOf(line.get(), line->cursorNode), endPath);
    QCOMPARE(PositionOf(line->cursorNode), endPosition);
    // The current node follows the cursor: a leaf's parent, else the node.
    Node_Object *cursor = line->cursorNode;
    // After Right in a+b the cursor is the leaf b and the sum is expected; after End in a + b/c
    // the cursor is the fraction, which is expected itself.
    Node_Object *expectedCurrent =
        cursor->Category() == NodeCategory::Leaf ? cursor->parent : cursor;
    QCOMPARE(line->currentNode, expectedCurrent);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

// With selecting set, a cell is not left for its neighbour. From the start of 2 plain Left would
// go to the end of 1, but here the cursor goes to the matrix itself, so that a selection does not
// end halfway through its cells.
void CursorMovesTest::selectingInsideMatrixLeavesIt()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line(
        QStringLiteral("+Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value 4))"));
    line->selecting = true;
    line->cursorNode = At(line.get(), QStringLiteral("0.1"));
    SetPosition(line->cursorNode, QStringLiteral("c0"));
    line->MoveCursorLeft(true);
    QCOMPARE(line->cursorNode, line->root);
    QCOMPARE(line->root->cursorSide, 1);

    // The first move left the cursor on the root, so it is put into a cell again. This one is the
    // first of its row, with a cell still to its right, and the cursor leaves all the same.
    line->cursorNode = At(line.get(), QStringLiteral("1.0"));
    SetPosition(line->cursorNode, QStringLiteral("c1"));
    line->MoveCursorRight(true);
    QCOMPARE(line->cursorNode, line->root);
    QCOMPARE(line->root->cursorSide, 2);
}

void CursorMovesTest::downGoesIntoSubscriptOfLiteralBefore()
{
    // x₁y: the literal x₁ stands before y without a sign.
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Multiply(+Literal x1, +Literal y)"));
    auto *x = static_cast<Literal_Object *>(At(line.get(), QStringLiteral("0")));
    // Makes sure that the text "x1" was read as a letter with a subscript; otherwise the move
    // below would have nothing to go down into.
    QCOMPARE(x->subscript, QStringLiteral("1"));
    line->cursorNode = At(line.get(), QStringLiteral("1"));
    SetPosition(line->cursorNode, QStringLiteral("c0"));
    line->UpdateCursorLeftNode();
    line->MoveCursorDown();
    // The cast gives both arguments of QCOMPARE the same pointer type. Only the node is compared,
    // not the place of the caret within the literal.
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(x));
    QCOMPARE(line->currentNode, line->root);

    // At the end of y the rule does not apply, and nothing is below.
    line->cursorNode = At(line.get(), QStringLiteral("1"));
    SetPosition(line->cursorNode, QStringLiteral("c1"));
    line->MoveCursorDown();
    // The cursor still being on y shows that the rule depends on the caret standing at the start
    // of y, right behind the subscript.
    QCOMPARE(line->cursorNode, At(line.get(), QStringLiteral("1")));
}

void CursorMovesTest::closingBracketReportsWhetherItMoved()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line(QStringLiteral("+Parenthesis(+Literal a)"));
    line->cursorNode = At(line.get(), QStringLiteral("0"));
    SetPosition(line->cursorNode, QStringLiteral("c1"));
    // The refused call comes first on purpose: it must leave the cursor at the end of a, or the
    // next call could not step out.
    QVERIFY(!line->StepOverClosingBracket(2));
    QVERIFY(line->StepOverClosingBracket(0));
    QCOMPARE(line->cursorNode, line->root);
}

// IsCursorAtEnd is not a pure query: with no cursor it takes the root as the cursor, and the
// answer then comes from the root's side, 2 being behind it.
void CursorMovesTest::cursorAtEndFillsMissingCursor()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Dive(+Literal a, +Literal b)"));
    line->cursorNode = nullptr;
    line->root->cursorSide = 2;
    QVERIFY(line->IsCursorAtEnd());
    QCOMPARE(line->cursorNode, line->root);
}

// Takes the last child at each level until it reaches a leaf: from the sum to the product at 1,
// then to b at 1.1, behind its one letter.
void CursorMovesTest::cursorToEndDeep()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Plus(+Literal a, +Multiply(+Value 2, +Literal b))"));
    line->CursorToEndDeep(line->root);
    QCOMPARE(PathOf(line.get(), line->cursorNode), QStringLiteral("1.1"));
    QCOMPARE(PositionOf(line->cursorNode), QStringLiteral("c1"));
}

// The tree is a + (b + (c))/d. A part is what a structure holds as one unit, such as a numerator
// or the content of a bracket, and the expected node is the topmost one inside it.
void CursorMovesTest::topOfPart_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursorPath");
    QTest::addColumn<QString>("nodePath");
    QTest::addColumn<QString>("topPath");
    const QString tree = QStringLiteral(
        "+Plus(+Literal a, +Dive(+Plus(+Literal b, +Parenthesis(+Literal c)), +Literal d))");
    QTest::newRow("a leaf at the top of the line") << tree << "0" << "0" << "";
    QTest::newRow("inside a numerator") << tree << "1.0.0" << "1.0.0" << "1.0";
    QTest::newRow("a numerator's own root") << tree << "1.0.0" << "1.0" << "1.0";
    // The climb from c ends at once, because c alone is the content of the bracket; the numerator
    // around the bracket does not count.
    QTest::newRow("inside a bracket") << tree << "1.0.1.0" << "1.0.1.0" << "1.0.1.0";
    // The node asked about is the fraction while the cursor is on d, and the answer is d. This is
    // why the cursor has a column of its own.
    QTest::newRow("a composite that is not the cursor gives the cursor") << tree << "1.1" << "1" << "1.1";
    // clang-format on
}

void CursorMovesTest::topOfPart()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursorPath);
    QFETCH(QString, nodePath);
    QFETCH(QString, topPath);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    // The cursor has to be set before the call, since the result can depend on it, as the last row
    // shows.
    line->cursorNode = At(line.get(), cursorPath);
    QCOMPARE(line->TopOfPart(At(line.get(), nodePath)), At(line.get(), topPath));
}

// Supplies main() for this test program. The moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(CursorMovesTest)
#include "tst_cursormoves.moc"
