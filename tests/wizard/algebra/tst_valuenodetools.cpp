// The value ordering and the node and line tools shared by the statistics and progression wizards.
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/AnswerText.h"
#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/TreeText.h"
#include "wizard/algebra/NodePtrList.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardStatisticExplanation.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// A window whose colour table can be changed and read back, with the
// changes logged.
class ColourWindow : public CountingPageWindow
{
public:
    // Answers with the colour stored under index, or with the base window's own entry if none was
    // stored. QMap::value does not insert that fallback, so reading a colour never alters the map.
    QColor ColorEntry(int index) const override
    {
        return colours.value(index, CountingPageWindow::ColorEntry(index));
    }
    // Stores the colour and logs the call, even when the entry held the same colour already. The
    // size of the log therefore counts calls, not real changes.
    void SetColor(int index, const QColor &color) override
    {
        colours[index] = color;
        log << qMakePair(index, color);
    }

    // Holds only the entries that differ from the base window's table. A test may write here
    // directly to seed a colour without leaving a trace in the log.
    QMap<int, QColor> colours;
    // The SetColor calls in order, as index and colour. With it a test can tell a change that was
    // undone from no change at all, which the final colours alone would not show.
    QList<QPair<int, QColor>> log;
};

// Reduces a comparison result to -1, 0 or 1, because the tables fix only the direction of
// compareItems and not the size of the number it returns.
int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Writes a node in answer notation, for example 5/2 or d1 = 5 - 2. A null node comes out as the
// word null, which the rows of numericRightSide_data use for "no such side".
QString Text(const Node_Object *node)
{
    return AnswerText::Write(node);
}

} // namespace

// A slot ending in _data fills a table, and Qt Test runs the slot of the same name once for each
// row. Trees are given as prefix text with a sign before each node, so 1/2 is +Dive(+Value 1,
// +Value 2). TreeText::Line turns such a text into a line that owns its nodes, and the tools under
// test receive plain pointers into it.
class TestValueNodeTools : public QObject
{
    Q_OBJECT

private slots:
    void compareItems_data();
    void compareItems();
    void listContainsValue();
    void valueText_data();
    void valueText();
    void numericRightSide_data();
    void numericRightSide();
    void stepWouldChange_data();
    void stepWouldChange();
    void copyNodeRebuildsEveryKind_data();
    void copyNodeRebuildsEveryKind();
    void copyNodeKeepsRadicalIndexBracketsSignsAndDone();
    void copyNodeOfNothingIsNothing();
    void decimalsAndFractionsConvertInPlace_data();
    void decimalsAndFractionsConvertInPlace();
    void hasNumberFraction_data();
    void hasNumberFraction();
    void copyStepKeepsPlaceAndVisibility();
    void isFinalStep();
    void paintStepInColorPutsTheColoursBack();
    void valueSimplifiedText();
};

// Both directions have a column of their own because the comparison is not antisymmetric for every
// pair: some pairs give the same sign whichever node comes first. A change that derives one
// direction from the other would break those rows.
void TestValueNodeTools::compareItems_data()
{
    // clang-format off
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("aAgainstB");
    QTest::addColumn<int>("bAgainstA");
    const QString half = "+Dive(+Value 1, +Value 2)";
    // Equality goes by value and not by the way a number is written, so a decimal, an uncancelled
    // fraction and a division sign all match 1/2.
    QTest::newRow("0.5 and 1/2") << "+Value 0.5" << half << 0 << 0;
    QTest::newRow("2/4 and 1/2") << "+Dive(+Value 2, +Value 4)" << half << 0 << 0;
    // The minus may stand before the whole fraction or on either part: -(1/2) and 1/(-2) are both
    // -0.5. Two minus signs cancel, so -1/-2 equals 1/2 in the next row.
    QTest::newRow("-(1/2) and 1/-2") << "-Dive(+Value 1, +Value 2)"
                                     << "+Dive(+Value 1, -Value 2)" << 0 << 0;
    QTest::newRow("-1/-2 and 1/2") << "+Dive(-Value 1, -Value 2)" << half << 0 << 0;
    QTest::newRow("division sign and fraction") << "+Divide(+Value 3, +Value 6)" << half << 0 << 0;
    QTest::newRow("3, 3.0 and 6/2") << "+Value 3.0"
                                    << "+Dive(+Value 6, +Value 2)" << 0 << 0;
    // Zero keeps its written sign in the order. As plain doubles -0 and 0 would compare equal, so
    // the sign has to be looked at apart from the number.
    QTest::newRow("-0 below 0") << "-Value 0"
                                << "+Value 0" << -1 << 1;
    QTest::newRow("negative below positive") << "-Value 5"
                                             << "+Value 1" << -1 << 1;
    QTest::newRow("-5 below -1") << "-Value 5"
                                 << "-Value 1" << -1 << 1;
    QTest::newRow("2 below 3") << "+Value 2"
                               << "+Value 3" << -1 << 1;
    // These values differ by 1e-16 and count as equal; those of the next row differ by 1e-14 and
    // do not. The tolerance has to lie between the two.
    QTest::newRow("within 1e-15") << "+Value 0.1000000000000001"
                                  << "+Value 0.1" << 0 << 0;
    QTest::newRow("beyond 1e-15") << "+Value 0.10000000000001"
                                  << "+Value 0.1" << 1 << -1;
    QTest::newRow("fraction against number") << "+Dive(+Value 7, +Value 2)"
                                             << "+Value 3" << 1 << -1;
    // Upper case sorts before lower case, as in the character codes, where X is 88 and x is 120.
    QTest::newRow("X before x") << "+Literal X"
                                << "+Literal x" << -1 << 1;
    QTest::newRow("x before y") << "+Literal x"
                                << "+Literal y" << -1 << 1;
    QTest::newRow("same letter") << "+Literal x"
                                 << "+Literal x" << 0 << 0;
    // A letter and a number have no order of their own. The result says only that they are not
    // equal, since -1 comes back from either side.
    QTest::newRow("letter and number, -1 both ways") << "+Literal x"
                                                     << "+Value 1" << -1 << -1;
    QTest::newRow("sums of equal parts") << "+Plus(+Literal x, +Value 2)"
                                         << "+Plus(+Literal x, +Value 2.0)" << 0 << 0;
    // Sums with equally many parts are told equal or different, with 1 both ways when they differ.
    // When the counts differ, as 3 against 2 in the next row, the longer sum is the greater one
    // and the two directions agree.
    QTest::newRow("sums that differ are apart") << "+Plus(+Literal x, +Value 2)"
                                                << "+Plus(+Literal x, +Value 3)" << 1 << 1;
    QTest::newRow("child counts") << "+Plus(+Literal x, +Value 2, +Value 3)"
                                  << "+Plus(+Literal x, +Value 2)" << 1 << -1;
    // clang-format on
}

void TestValueNodeTools::compareItems()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, aAgainstB);
    QFETCH(int, bAgainstA);
    std::unique_ptr<Tree_Object> first = TreeText::Line(a);
    std::unique_ptr<Tree_Object> second = TreeText::Line(b);
    // The list can stay empty, because compareItems works on the two nodes handed to it and not on
    // what the list holds.
    const NodePtrList list;
    QCOMPARE(Sign(list.compareItems(first->root, second->root)), aAgainstB);
    QCOMPARE(Sign(list.compareItems(second->root, first->root)), bAgainstA);
}

// Membership goes by value and not by node: 6/2 is found through the stored 3 and 0.5 through the
// stored 1/2, although neither node was ever put into the list.
void TestValueNodeTools::listContainsValue()
{
    std::unique_ptr<Tree_Object> three = TreeText::Line("+Value 3");
    std::unique_ptr<Tree_Object> half = TreeText::Line("+Dive(+Value 1, +Value 2)");
    std::unique_ptr<Tree_Object> x = TreeText::Line("+Literal x");
    NodePtrList list;
    // The list takes plain pointers, so the lines three and half have to live as long as it is
    // used.
    list << three->root << half->root;
    std::unique_ptr<Tree_Object> sixHalves = TreeText::Line("+Dive(+Value 6, +Value 2)");
    std::unique_ptr<Tree_Object> point5 = TreeText::Line("+Value 0.5");
    std::unique_ptr<Tree_Object> minusHalf = TreeText::Line("-Value 0.5");
    QVERIFY(ListContainsValue(sixHalves->root, list));
    QVERIFY(ListContainsValue(point5->root, list));
    // The sign belongs to the value, so -0.5 is not found through 1/2. A letter matches no number,
    // and an empty list contains nothing.
    QVERIFY(!ListContainsValue(minusHalf->root, list));
    QVERIFY(!ListContainsValue(x->root, list));
    QVERIFY(!ListContainsValue(x->root, NodePtrList()));
    // The list still holds its nodes, which it never deleted.
    QCOMPARE(list.size(), 2);
    QCOMPARE(Text(list.at(0)), QString("3"));
}

// A number or a fraction made with Dive gives text. A division sign made with Divide, a letter and
// a sum give an empty string, even where the sum could be worked out.
void TestValueNodeTools::valueText_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "+Value 3"
                            << "3";
    QTest::newRow("negative number") << "-Value 2.5"
                                     << "-2.5";
    QTest::newRow("fraction") << "+Dive(+Value 1, +Value 2)"
                              << "1/2";
    QTest::newRow("negative fraction") << "-Dive(+Value 1, +Value 2)"
                                       << "-1/2";
    // The minus signs of the fraction and its parts are gathered into one in front: 1/(-2) is
    // written -1/2, and -1/-2 loses both signs and becomes 1/2.
    QTest::newRow("negative denominator") << "+Dive(+Value 1, -Value 2)"
                                          << "-1/2";
    QTest::newRow("both parts negative") << "+Dive(-Value 1, -Value 2)"
                                         << "1/2";
    QTest::newRow("division sign") << "+Divide(+Value 1, +Value 2)"
                                   << "";
    QTest::newRow("letter") << "+Literal x"
                            << "";
    QTest::newRow("sum") << "+Plus(+Value 1, +Value 2)"
                         << "";
    // clang-format on
}

void TestValueNodeTools::valueText()
{
    QFETCH(QString, tree);
    QFETCH(QString, text);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    QCOMPARE(ValueText(line->root), text);
    // QString compares a null string equal to an empty one, so this line and the rows with empty
    // text accept either form.
    QCOMPARE(ValueText(nullptr), QString());
}

// The right side counts when it is one number or one fraction of numbers, with either kind of
// division node. A sum is refused although all its parts are numbers, and so is a line that is not
// an equation.
void TestValueNodeTools::numericRightSide_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("right");
    QTest::newRow("m = 5/2") << "+Equal(+Literal m, +Dive(+Value 5, +Value 2))"
                             << "5/2";
    QTest::newRow("m = -3") << "+Equal(+Literal m, -Value 3)"
                            << "-3";
    QTest::newRow("m = 3/6 as a division") << "+Equal(+Literal m, +Divide(+Value 3, +Value 6))"
                                           << "3/6";
    QTest::newRow("m = 5/2 + 1") << "+Equal(+Literal m, +Plus(+Dive(+Value 5, +Value 2), +Value 1))"
                                 << "null";
    QTest::newRow("a letter") << "+Literal m"
                              << "null";
    QTest::newRow("a list") << "+Forest(+Value 1, +Value 2)"
                            << "null";
    // clang-format on
}

void TestValueNodeTools::numericRightSide()
{
    QFETCH(QString, tree);
    QFETCH(QString, right);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    Node_Object *side = NumericRightSide(line.get());
    QCOMPARE(Text(side), right);
    // The result is the line's own node and not a copy. It lives only as long as the line, and the
    // caller must not delete it.
    if (side)
        QCOMPARE(side, line->root->lastChild);
    QCOMPARE(NumericRightSide(nullptr), static_cast<Node_Object *>(nullptr));
}

// The answer depends on the arithmetic as well as on the tree: 4/2 can still become 2, while 1/2
// is finished in Integer arithmetic but becomes 0.5 in Real arithmetic. Lines that are not
// equations answer false, even a plain 1 + 2.
void TestValueNodeTools::stepWouldChange_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("changes");
    QTest::newRow("d1 = 5 - 2") << "+Equal(+Literal d1, +Plus(+Value 5, -Value 2))" << false
                                << true;
    QTest::newRow("d1 = 3") << "+Equal(+Literal d1, +Value 3)" << false << false;
    QTest::newRow("d1 = 4/2") << "+Equal(+Literal d1, +Dive(+Value 4, +Value 2))" << false << true;
    QTest::newRow("d1 = 1/2") << "+Equal(+Literal d1, +Dive(+Value 1, +Value 2))" << false << false;
    QTest::newRow("d1 = 1/2 in Real arithmetic")
        << "+Equal(+Literal d1, +Divide(+Value 1, +Value 2))" << true << true;
    QTest::newRow("a list in brackets")
        << "+Parenthesis(+Forest(+Plus(+Value 1, +Value 2), +Value 3))" << false << false;
    QTest::newRow("a sum, not an equation") << "+Plus(+Value 1, +Value 2)" << false << false;
    // clang-format on
}

void TestValueNodeTools::stepWouldChange()
{
    QFETCH(QString, tree);
    QFETCH(bool, real);
    QFETCH(bool, changes);
    EqualityCheck check;
    Data problem(nullptr);
    // The check has to watch the problem before StepWouldChange runs, so that the rewrites tried
    // out on the way are tested for keeping their value too.
    check.Watch(problem);
    problem.EditSettings().realArithmetic = real;
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    // The tree text is used here because it tells node kinds apart. In answer notation a Dive and
    // a Divide both read 1/2, and a swap of the two would go unseen.
    const QString before = TreeText::Write(line->root);
    ValueNodeTools tools;
    QCOMPARE(StepWouldChange(line.get(), &problem, &tools), changes);
    // The line itself is left as it was.
    QCOMPARE(TreeText::Write(line->root), before);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(!StepWouldChange(nullptr, &problem, &tools));
}

// Numbers pass through their value on the way into the copy, so spare zeros are lost: 2.50 becomes
// 2.5 and 007 becomes 7. Signs, node kinds and the order of the children stay as they are.
void TestValueNodeTools::copyNodeRebuildsEveryKind_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("copy");
    QTest::newRow("numbers are written anew") << "+Plus(+Value 2.50, +Value 007, -Value 1)"
                                              << "+Plus(+Value 2.5, +Value 7, -Value 1)";
    QTest::newRow("equation, product, fraction, power")
        << "+Equal(+Literal d, +Multiply(+Dive(+Value 1, +Value 2), +Power(+Literal x, +Value 2)))"
        << "+Equal(+Literal d, +Multiply(+Dive(+Value 1, +Value 2), +Power(+Literal x, +Value 2)))";
    QTest::newRow("division and list") << "+Forest(+Divide(+Value 1, +Value 3), -Literal y)"
                                       << "+Forest(+Divide(+Value 1, +Value 3), -Literal y)";
    QTest::newRow("radical with its index") << "+Root(+Value 8, +Value 3)"
                                            << "+Root(+Value 8, +Value 3)";
    QTest::newRow("other kinds are deep copies") << "+Abs(-Plus(+Literal x, +Value 1))"
                                                 << "+Abs(-Plus(+Literal x, +Value 1))";
    // clang-format on
}

void TestValueNodeTools::copyNodeRebuildsEveryKind()
{
    QFETCH(QString, tree);
    QFETCH(QString, copy);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    // This line serves only as the new owner. The copy points to it but is not hung into its tree,
    // which is why the test frees the copy itself with DeleteSubtree.
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    ValueNodeTools tools;
    Node_Object *made = tools.CopyNode(line->root, &owner);
    QVERIFY(made);
    QCOMPARE(TreeText::Write(made), copy);
    QCOMPARE(made->owner, &owner);
    // The owner is checked one level down as well. A child still pointing to the source line would
    // be left with a dead pointer once that line is deleted.
    QVERIFY(made->lastChild->owner == &owner);
    // The copy shares nothing with its source.
    line.reset();
    QCOMPARE(TreeText::Write(made), copy);
    Node_Object::DeleteSubtree(made);
}

// The bracket gets two children to show that just the first is copied. Its done mark is set while
// that of the radical inside is not, so the two marks can be told apart in the copy.
void TestValueNodeTools::copyNodeKeepsRadicalIndexBracketsSignsAndDone()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line("-Parenthesis/1(+Root/hidden(+Value 9, +Value 2), +Value 5)");
    line->root->done = true;
    // The cast holds because the tree text above has a Parenthesis as its root; with another root
    // kind, reading open and close would be undefined.
    auto *bracket = static_cast<Par_Object *>(line->root);
    ValueNodeTools tools;
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *made = tools.CopyNode(line->root, &owner);
    // A bracket keeps its characters and only its first child.
    QCOMPARE(made->type, int(NodeType::Parenthesis));
    QCOMPARE(static_cast<Par_Object *>(made)->open, bracket->open);
    QCOMPARE(static_cast<Par_Object *>(made)->close, bracket->close);
    QCOMPARE(made->childCount, 1);
    QCOMPARE(made->sign, '-');
    QVERIFY(made->done);
    QCOMPARE(made->firstChild->type, int(NodeType::Root));
    QVERIFY(!static_cast<Root_Object *>(made->firstChild)->indexVisible);
    // The done mark is copied node by node and does not spread from the bracket to what stands
    // inside it.
    QVERIFY(!made->firstChild->done);
    QCOMPARE(TreeText::Write(made), QString("-Parenthesis/1(+Root/hidden(+Value 9, +Value 2))"));
    Node_Object::DeleteSubtree(made);
}

// Null comes back when there is nothing to copy, so a caller has to test the result before using
// it. A sum that loses a child is still returned, here with a single part left.
void TestValueNodeTools::copyNodeOfNothingIsNothing()
{
    ValueNodeTools tools;
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    QVERIFY(!tools.CopyNode(nullptr, &owner));
    // The empty line's undefined operator is no value.
    Tree_Object empty(0, 0, nullptr, nullptr, nullptr);
    QVERIFY(!tools.CopyNode(empty.root, &owner));
    // A placeholder inside a sum is left out of the copy.
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Plus(+Value 1, +Terminal)");
    Node_Object *made = tools.CopyNode(line->root, &owner);
    QCOMPARE(TreeText::Write(made), QString("+Plus(+Value 1)"));
    Node_Object::DeleteSubtree(made);
}

void TestValueNodeTools::decimalsAndFractionsConvertInPlace_data()
{
    // clang-format off
    QTest::addColumn<bool>("toFractions");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("result");
    QTest::newRow("decimals to fractions")
        << true << "+Equal(+Literal a, +Plus(+Value 0.5, +Multiply(+Value 1.25, +Value 2)))"
        << "a = 5/10 + 125/100·2";
    // Here the number to convert is the root itself, so the line's root pointer has to move on to
    // the new fraction. The row with 1/8 tests the same for the other direction.
    QTest::newRow("a decimal root") << true << "+Value 0.5"
                                    << "5/10";
    QTest::newRow("no decimal") << true << "+Plus(+Value 5, +Value 2)"
                                << "5 + 2";
    QTest::newRow("fractions to decimals")
        << false
        << "+Equal(+Literal a, +Plus(+Dive(+Value 1, +Value 4), +Dive(+Value 3, +Value 2)))"
        << "a = 0.25 + 1.5";
    QTest::newRow("a division sign is the engine's")
        << false << "+Plus(+Value 1, +Divide(+Value 3, +Value 2))"
        << "1 + 3/2";
    QTest::newRow("a fraction root") << false << "+Dive(+Value 1, +Value 8)"
                                     << "0.125";
    QTest::newRow("a fraction of letters stays") << false << "+Dive(+Literal x, +Value 8)"
                                                 << "x/8";
    // clang-format on
}

void TestValueNodeTools::decimalsAndFractionsConvertInPlace()
{
    QFETCH(bool, toFractions);
    QFETCH(QString, tree);
    QFETCH(QString, result);
    EqualityCheck check;
    Data problem(nullptr);
    check.Watch(problem);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    StepContext context(&problem, false, false, &RunStepPass);
    ValueNodeTools tools;
    // Kept to tell the rows in which something was converted from those without a decimal. Only
    // the former have to carry an explanation.
    const QString before = Text(line->root);
    if (toFractions)
        tools.DecimalsToFractions(line->root, &context);
    else
        tools.FractionsToDecimals(line->root, &context);
    QCOMPARE(Text(line->root), result);
    // A node put in place of the old root must have no parent, since walks up the tree end where
    // the parent is null.
    QCOMPARE(line->root->parent, static_cast<Node_Object *>(nullptr));
    // Each decimal made a fraction is a step of its own, explained.
    if (toFractions && before != result)
        QVERIFY(!line->explanations.empty());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(problem.PendingMessage(), -1);
}

// Both division nodes count, at any depth shown here, as long as both parts are numbers. Because
// FractionsToDecimals leaves a Divide alone, true does not promise that it would change the line.
void TestValueNodeTools::hasNumberFraction_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("has");
    QTest::newRow("fraction") << "+Dive(+Value 1, +Value 2)" << true;
    QTest::newRow("deep division sign")
        << "+Equal(+Literal a, +Plus(+Value 1, +Divide(+Value 1, +Value 2)))" << true;
    QTest::newRow("fraction of a letter") << "+Dive(+Literal x, +Value 2)" << false;
    QTest::newRow("numbers only") << "+Plus(+Value 1, +Value 2.5)" << false;
    // clang-format on
}

void TestValueNodeTools::hasNumberFraction()
{
    QFETCH(QString, tree);
    QFETCH(bool, has);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    QCOMPARE(ValueNodeTools().HasNumberFraction(line->root), has);
}

void TestValueNodeTools::copyStepKeepsPlaceAndVisibility()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line("+Equal(+Literal d1, +Plus(+Value 5, -Value 2))");
    // Different values for x and y, so that a copy which mixes them up would be noticed.
    line->originX = 60;
    line->originY = 300;
    line->visible = false;
    line->stepLevel = 5;
    ValueNodeTools tools;
    // CopyStep hands the new line over to its caller, so it goes straight into a unique_ptr.
    std::unique_ptr<Tree_Object> copy(CopyStep(line.get(), &tools));
    QCOMPARE(copy->originX, 60);
    QCOMPARE(copy->originY, 300);
    QVERIFY(!copy->visible);
    QCOMPARE(Text(copy->root), QString("d1 = 5 - 2"));
    QVERIFY(copy->root != line->root);
    // The copied nodes must belong to the new line. A root that still named the old line as its
    // owner would point to nothing once that line is gone.
    QCOMPARE(copy->root->owner, copy.get());
    QVERIFY(copy->explanations.empty());
    QCOMPARE(CopyStep(nullptr, &tools), static_cast<Tree_Object *>(nullptr));
}

// The answer follows the done mark of the root: the same line is not final at first and is final
// once only the mark has changed. A missing line counts as final, so a loop that runs until the
// final step also ends on null.
void TestValueNodeTools::isFinalStep()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Equal(+Literal d1, +Value 3)");
    QVERIFY(!IsFinalStep(line.get()));
    line->root->done = true;
    QVERIFY(IsFinalStep(line.get()));
    QVERIFY(IsFinalStep(nullptr));
}

// Red pixels of a line painted on a white image.
static int RedPixels(Paper *page, Tree_Object *line)
{
    QImage image(300, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has a block of its own so that painting has ended before the pixels are
        // read.
        QPainter painter(&image);
        PaintStepInColor(page, line, &painter, QColor(200, 0, 0));
    }
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Loose bounds instead of the exact colour, because smoothed glyph edges mix red with
            // the white ground. A full 200, 0, 0 passes; white fails on green and blue, and the
            // black and blue of the normal table fail on red.
            if (pixel.red() > 120 && pixel.green() < 80 && pixel.blue() < 80)
                ++red;
        }
    return red;
}

void TestValueNodeTools::paintStepInColorPutsTheColoursBack()
{
    ColourWindow window;
    // Seeded directly, so that nothing is logged, and with two different colours, so that entries
    // put back the wrong way round would show.
    window.colours[0] = Qt::black;
    window.colours[1] = Qt::blue;
    Paper page(nullptr, &window);
    std::unique_ptr<Tree_Object> line = TreeText::Line("+Equal(+Literal d, +Value 3)", &page);
    // The line has to draw with the same window whose table PaintStepInColor changes; otherwise
    // the change could not reach its pixels.
    line->style = &window;
    Paper::PlaceLine(line.get(), 10, 40);
    // Drops what building the page and placing the line may have logged, so that the counts below
    // concern painting alone.
    window.log.clear();
    // Without a page there is no colour table to change: the line keeps its colours.
    QCOMPARE(RedPixels(nullptr, line.get()), 0);
    QVERIFY(window.log.isEmpty());
    // Through the page's main window: both entries red while the line
    // paints, then both back.
    QVERIFY(RedPixels(&page, line.get()) > 0);
    // Two entries with two calls each, one to set red and one to put the old colour back. The
    // order of putting back is left open; the final colours are checked instead.
    QCOMPARE(window.log.size(), 4);
    QCOMPARE(window.log.at(0), qMakePair(0, QColor(200, 0, 0)));
    QCOMPARE(window.log.at(1), qMakePair(1, QColor(200, 0, 0)));
    QCOMPARE(window.colours.value(0), QColor(Qt::black));
    QCOMPARE(window.colours.value(1), QColor(Qt::blue));
    // A missing line paints nothing and changes nothing.
    PaintStepInColor(&page, nullptr, nullptr, Qt::red);
    // Still the four calls from before. The painter was null too, so the missing line has to be
    // noticed before anything is drawn.
    QCOMPARE(window.log.size(), 4);
}

// The picture numbers do not follow the order of reading: the sentence names the old value 2/4
// first, yet as IMAGE2, while the new value 1/2 is IMAGE1. Swapping the two would make the text
// tell the step backwards.
void TestValueNodeTools::valueSimplifiedText()
{
    std::unique_ptr<Tree_Object> from = TreeText::Line("+Dive(+Value 2, +Value 4)");
    std::unique_ptr<Tree_Object> to = TreeText::Line("+Dive(+Value 1, +Value 2)");
    WizardStatisticExplanation step(to->root);
    step.SetValueSimplifiedText(from->root, to->root);
    QCOMPARE(step.html, QString("<center><p>The value <img source=\"IMAGE2\"> has been simplified "
                                "to value <img source=\"IMAGE1\">.</p></center>"));
    QCOMPARE(step.pictureCount, 2);
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestValueNodeTools)
#include "tst_valuenodetools.moc"
