// Node queries and numeric tests: constants, bare variables, searches, names, completeness, degree,
// value.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeQueries.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

using Tree = ScratchTree;

// Checks the queries that solving code can ask of a tree: whether it is a number, a bare letter or
// complete, which names it holds, and its degree and value. Most tests are tables of tree texts
// with the expected answer, read into a ScratchTree that lives for one row. Rows often come in
// near pairs that differ in one detail, and that detail marks the border of the rule.
class NodeQueriesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void isIntegral_data();
    void isIntegral();

    void isConstant_data();
    void isConstant();
    void isConstantOfNull();

    void isBareLiteral_data();
    void isBareLiteral();

    void allLeavesConstant_data();
    void allLeavesConstant();

    void collectLiteralNames_data();
    void collectLiteralNames();
    void firstVariableName_data();
    void firstVariableName();

    void isComplete_data();
    void isComplete();

    void unwrapSingle_data();
    void unwrapSingle();

    void typeSearches();

    void powerExponent_data();
    void powerExponent();

    void numericValue_data();
    void numericValue();

    void singleVariableName_data();
    void singleVariableName();

    void clearOwnerReachesEveryNode();
};

void NodeQueriesTest::initTestCase()
{
    // Set for the rows that read "+Literal pi". Qt Test runs initTestCase before the other slots
    // and their tables.
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

void NodeQueriesTest::isIntegral_data()
{
    // clang-format off
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("integral");
    QTest::newRow("whole") << 2.0 << true;
    QTest::newRow("negative whole") << -7.0 << true;
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("fraction") << 2.5 << false;
    QTest::newRow("NaN") << std::nan("") << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    // Both ends of the int range belong to it. A double holds these values exactly, so the rows
    // test the limit itself.
    QTest::newRow("int maximum") << double(INT_MAX) << true;
    QTest::newRow("int minimum") << double(INT_MIN) << true;
    // The addition is done in double; adding 1 to INT_MAX as an int would overflow.
    QTest::newRow("above int range") << double(INT_MAX) + 1.0 << false;
    QTest::newRow("below int range") << double(INT_MIN) - 1.0 << false;
    // A whole number alone is not enough: 3e9 has no fractional part but does not fit a 32-bit
    // int. A true result means the value can be converted to int without loss.
    QTest::newRow("large whole") << 3e9 << false;
    // clang-format on
}

void NodeQueriesTest::isIntegral()
{
    QFETCH(double, x);
    QFETCH(bool, integral);
    QCOMPARE(IsIntegral(x), integral);
}

void NodeQueriesTest::isConstant_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("numbersOnly");
    QTest::addColumn<bool>("constant");

    QTest::newRow("number") << "+Value 3" << true << true;
    QTest::newRow("negative number") << "-Value 3" << true << true;
    QTest::newRow("letter") << "+Literal x" << false << false;
    QTest::newRow("pi") << "+Literal pi" << false << false;
    // A fraction counts as constant when it is in lowest terms: 1/2 does, while 2/4 further down
    // does not, because 2 divides both parts.
    QTest::newRow("reduced fraction") << "+Dive(+Value 1, +Value 2)" << false << true;
    // A part that is not whole leaves nothing to reduce, so 2.5/4 counts.
    QTest::newRow("fraction of a decimal") << "+Dive(+Value 2.5, +Value 4)" << false << true;
    QTest::newRow("reducible fraction") << "+Dive(+Value 2, +Value 4)" << false << false;
    // 3/1 shares no factor, yet it is refused, since it can still be written as the plain number
    // 3.
    QTest::newRow("denominator one") << "+Dive(+Value 3, +Value 1)" << false << false;
    // The greatest common divisor of 0 and 5 is 5, so 0/5 does not count as reduced.
    QTest::newRow("zero over five") << "+Dive(+Value 0, +Value 5)" << false << false;
    // A zero denominator follows the same rule: the greatest common divisor of 1 and 0 is 1, which
    // passes, and that of 2 and 0 is 2, which fails in the next row.
    QTest::newRow("one over zero") << "+Dive(+Value 1, +Value 0)" << false << true;
    QTest::newRow("two over zero") << "+Dive(+Value 2, +Value 0)" << false << false;
    QTest::newRow("division sign, reduced") << "+Divide(+Value 1, +Value 3)" << false << true;
    QTest::newRow("signs of the parts ignored") << "+Dive(-Value 1, -Value 2)" << false << true;
    // With numbersOnly set, no fraction passes, reduced or not. The two rows after this one repeat
    // it for fractions that pass without the flag.
    QTest::newRow("reduced fraction, numbers only") << "+Dive(+Value 1, +Value 2)" << true << false;
    QTest::newRow("decimal fraction, numbers only") << "+Dive(+Value 2.5, +Value 4)" << true << false;
    QTest::newRow("one over zero, numbers only") << "+Dive(+Value 1, +Value 0)" << true << false;
    QTest::newRow("fraction with a letter") << "+Dive(+Literal x, +Value 2)" << false << false;
    // An operator with a single child is looked through and the answer comes from the child.
    // Brackets around a number are not looked through, as the row for them shows.
    QTest::newRow("one-term sum") << "+Plus(+Value 7)" << true << true;
    QTest::newRow("one-factor product of a fraction")
        << "+Multiply(+Dive(+Value 1, +Value 2))" << false << true;
    QTest::newRow("two-term sum") << "+Plus(+Value 7, +Value 1)" << false << false;
    QTest::newRow("number in brackets") << "+Parenthesis(+Value 7)" << false << false;
    // An operator without children has nothing to look through to, so the answer is false.
    QTest::newRow("empty sum") << "+Plus()" << false << false;
    // clang-format on
}

void NodeQueriesTest::isConstant()
{
    QFETCH(QString, tree);
    QFETCH(bool, numbersOnly);
    QFETCH(bool, constant);
    Tree t(tree);
    // Reports a tree text that could not be read, which would otherwise look like a wrong answer:
    // IsConstant gives false for null.
    QVERIFY(t.node);
    QCOMPARE(Node_Object::IsConstant(t.node, numbersOnly), constant);
}

void NodeQueriesTest::isConstantOfNull()
{
    QVERIFY(!Node_Object::IsConstant(nullptr, false));
    QVERIFY(!Node_Object::IsConstant(nullptr, true));
}

void NodeQueriesTest::isBareLiteral_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("bare");
    QTest::newRow("x") << "+Literal x" << true;
    // A minus anywhere on the way to the letter spoils it: on the letter itself, on the one factor
    // of a product, or on the wrapping sum.
    QTest::newRow("negative x") << "-Literal x" << false;
    QTest::newRow("one-factor product") << "+Multiply(+Literal x)" << true;
    QTest::newRow("one-factor product, negative factor") << "+Multiply(-Literal x)" << false;
    QTest::newRow("negative one-term sum") << "-Plus(+Literal x)" << false;
    // pi counts as a bare letter here, although the tests further down do not count it as a
    // variable.
    QTest::newRow("pi") << "+Literal pi" << true;
    QTest::newRow("number") << "+Value 2" << false;
    QTest::newRow("two factors") << "+Multiply(+Value 2, +Literal x)" << false;
    QTest::newRow("bracket") << "+Parenthesis(+Literal x)" << false;
    // clang-format on
}

void NodeQueriesTest::isBareLiteral()
{
    QFETCH(QString, tree);
    QFETCH(bool, bare);
    Tree t(tree);
    QCOMPARE(Node_Object::IsBareLiteral(t.node), bare);
}

void NodeQueriesTest::allLeavesConstant_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("constant");
    QTest::newRow("power of numbers") << "+Power(+Value 2, +Value 3)" << true;
    // The second child of a Root is its index, so this tree is the square root of 2, and both
    // leaves are numbers.
    QTest::newRow("square root of 2") << "+Root/hidden(+Value 2, +Value 2)" << true;
    // pi is stored as a Literal, and a Literal leaf makes the answer false even when it stands for
    // a fixed number.
    QTest::newRow("2 pi") << "+Multiply(+Value 2, +Literal pi)" << false;
    QTest::newRow("x + 1") << "+Plus(+Literal x, +Value 1)" << false;
    QTest::newRow("empty placeholder") << "+Plus(+Value 1, +Terminal)" << false;
    // No leaf speaks against an empty operator, but it has no value either, so the answer is false
    // and not true by default.
    QTest::newRow("empty operator") << "+Plus()" << false;
    // clang-format on
}

void NodeQueriesTest::allLeavesConstant()
{
    QFETCH(QString, tree);
    QFETCH(bool, constant);
    Tree t(tree);
    QCOMPARE(AllLeavesConstant(t.node), constant);
    QVERIFY(!AllLeavesConstant(nullptr));
}

void NodeQueriesTest::collectLiteralNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QString sum = QStringLiteral(
        "+Plus(+Literal x, +Multiply(+Literal y, +Literal x), +Literal pi)");
    // Names come in reading order and without repeats: x, then y from inside the product. The
    // second x adds nothing, and pi is not a variable.
    QTest::newRow("from empty") << sum << QStringList() << QStringList{"x", "y"};
    // The list is added to, not rebuilt: y stays in front and x goes after it, though x comes
    // first in the tree.
    QTest::newRow("list holds y") << sum << QStringList{"y"} << QStringList{"y", "x"};
    QTest::newRow("case counts")
        << "+Plus(+Literal x, +Literal X)" << QStringList() << QStringList{"x", "X"};
    QTest::newRow("subscripted names")
        << "+Plus(+Literal A12, +Literal A1)" << QStringList() << QStringList{"A12", "A1"};
    // These three are Literal nodes by type but are left out by name, so the type alone does not
    // make a variable.
    QTest::newRow("symbols are no variables")
        << "+Multiply(+Literal belongsto, +Literal real, +Literal img)" << QStringList()
        << QStringList();
    // clang-format on
}

void NodeQueriesTest::collectLiteralNames()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    Tree t(tree);
    // The call changes the list it is given, so it works on a copy of the starting names.
    QStringList names = before;
    Node_Object::CollectLiteralNames(t.node, names);
    QCOMPARE(names, after);
}

void NodeQueriesTest::firstVariableName_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("name");
    // Without a variable the answer is "x", never an empty text. A caller that must know whether
    // there is one has to ask in another way.
    QTest::newRow("no variable") << "+Plus(+Value 2, +Value 3)" << "x";
    QTest::newRow("only pi") << "+Literal pi" << "x";
    QTest::newRow("first in order") << "+Plus(+Literal t, +Literal a)" << "t";
    // clang-format on
}

void NodeQueriesTest::firstVariableName()
{
    QFETCH(QString, tree);
    QFETCH(QString, name);
    Tree t(tree);
    QCOMPARE(FirstVariableName(t.node), name);
}

void NodeQueriesTest::isComplete_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("hasPlaceholder");
    // Two places may stay empty in a complete tree: the index of a radical and the base of a
    // logarithm. HasPlaceholder still reports them, so the two answers are independent and both
    // columns are needed.
    QTest::newRow("radical with empty index") << "+Root(+Value 2, +Terminal)" << true << true;
    QTest::newRow("radical with empty radicand") << "+Root(+Terminal, +Value 3)" << false << true;
    QTest::newRow("logarithm with empty base")
        << "+Log(+Parenthesis(+Literal x), +Terminal)" << true << true;
    QTest::newRow("fraction with empty denominator") << "+Dive(+Value 1, +Terminal)" << false << true;
    // An Undefined node without children is incomplete but holds no Terminal, so HasPlaceholder
    // alone would miss an empty line.
    QTest::newRow("empty line") << "+Undefined()" << false << false;
    QTest::newRow("lone placeholder") << "+Terminal" << false << true;
    QTest::newRow("complete sum") << "+Plus(+Literal x, +Value 1)" << true << false;
    // The same Undefined type with operands is complete; what counts is whether it has children.
    QTest::newRow("juxtaposed operands") << "+Undefined(+Value 2, +Literal x)" << true << false;
    // A text read as "x =" or "x >=" leaves the relation one side, with no
    // placeholder for the other.
    QTest::newRow("equation without a side") << "+Equal(+Literal x)" << false << false;
    QTest::newRow("inequality without a side")
        << "+GreaterThanOrEqual(+Plus(+Literal x, +Value 1))" << false << false;
    // The second line has one side, and that is enough to make the whole system incomplete even
    // though the first line is whole.
    QTest::newRow("system line without a side")
        << "+Forest(+Equal(+Literal x, +Value 1), +LessThan(+Literal y))" << false << false;
    QTest::newRow("complete system")
        << "+Forest(+Equal(+Literal x, +Value 1), +LessThan(+Literal y, +Value 2))" << true << false;
    // The right side of the outer relation is itself a relation with both sides, so each level has
    // the two children it needs.
    QTest::newRow("double inequality") << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 2))"
                                       << true << false;
    // clang-format on
}

void NodeQueriesTest::isComplete()
{
    QFETCH(QString, tree);
    QFETCH(bool, complete);
    QFETCH(bool, hasPlaceholder);
    Tree t(tree);
    QCOMPARE(Node_Object::IsComplete(t.node), complete);
    QCOMPARE(Node_Object::HasPlaceholder(t.node), hasPlaceholder);
    QVERIFY(!Node_Object::IsComplete(nullptr));
}

void NodeQueriesTest::unwrapSingle_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("unwrapped");
    // Brackets are taken off repeatedly until something else is reached, not just one level.
    QTest::newRow("double brackets") << "+Parenthesis(+Parenthesis(+Literal x))" << "+Literal x";
    QTest::newRow("square inside round")
        << "+Parenthesis(-Parenthesis/1(+Literal x))" << "+Literal x";
    // Abs also encloses a single child, but removing it would change the value, so it stays.
    QTest::newRow("absolute value stays") << "+Abs(+Literal x)" << "+Abs(+Literal x)";
    // Unwrapping stops at the list inside, which has two children and no single one to go on to.
    QTest::newRow("bracket holding a list")
        << "+Parenthesis(+Forest(+Literal x, +Literal y))" << "+Forest(+Literal x, +Literal y)";
    QTest::newRow("not a bracket") << "+Literal x" << "+Literal x";
    // clang-format on
}

void NodeQueriesTest::unwrapSingle()
{
    QFETCH(QString, tree);
    QFETCH(QString, unwrapped);
    Tree t(tree);
    QCOMPARE(TreeText::Write(Node_Object::UnwrapSingle(t.node)), unwrapped);
}

void NodeQueriesTest::typeSearches()
{
    Tree t(QStringLiteral(
        "+Plus(+Value 1, +Multiply(+Value 2, +Literal y), +Power(+Literal x, +Value 2))"));
    // The search goes depth first from left to right, so y inside the product is found before x in
    // the power that follows.
    QCOMPARE(Node_Object::FindType(t.node, NodeType::Literal), t.node->ChildAt(1)->ChildAt(1));
    QCOMPARE(Node_Object::FindLiteral(t.node)->Text(), QStringLiteral("y"));
    // The starting node takes part in the search, and in the count below, where the one Plus is
    // the root itself.
    QCOMPARE(Node_Object::FindType(t.node, NodeType::Plus), t.node);
    QCOMPARE(Node_Object::FindType(t.node, NodeType::Root), nullptr);
    // The starting node is the leaf Value 1. Its following siblings do hold letters, so this fails
    // if the search runs on along next at the top level.
    QCOMPARE(Node_Object::FindLiteral(t.node->firstChild), nullptr);
    // The three are the 1, the factor 2 and the exponent 2.
    QCOMPARE(Node_Object::CountType(t.node, NodeType::Value), 3);
    QCOMPARE(Node_Object::CountType(t.node, NodeType::Plus), 1);
    QCOMPARE(Node_Object::CountType(t.node, NodeType::Dive), 0);
    QVERIFY(Node_Object::ContainsType(t.node, NodeType::Power));
    QVERIFY(!Node_Object::ContainsType(t.node, NodeType::Terminal));
}

void NodeQueriesTest::powerExponent_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("degree");
    // Within a product the power decides: the number 3 adds nothing and the exponent 2 is the
    // degree.
    QTest::newRow("3x^2") << "+Multiply(+Value 3, +Power(+Literal x, +Value 2))" << 2;
    QTest::newRow("5x") << "+Multiply(+Value 5, +Literal x)" << 1;
    QTest::newRow("7") << "+Value 7" << 0;
    // A letter as exponent gives 0, the same as no variable at all, so 0 does not prove that the
    // term is a number.
    QTest::newRow("x^y") << "+Power(+Literal x, +Literal y)" << 0;
    // The fraction is cut off, not rounded: 2.7 gives 2.
    QTest::newRow("x^2.7") << "+Power(+Literal x, +Value 2.7)" << 2;
    QTest::newRow("negative exponent sign ignored") << "+Power(+Literal x, -Value 2)" << 2;
    // The search goes down through the inner product to the exponent 4.
    QTest::newRow("nested products")
        << "+Multiply(+Value 2, +Multiply(+Value 3, +Power(+Literal x, +Value 4)))" << 4;
    // Converting 1e300 to int is undefined in C++, so the range has to be checked before the
    // conversion; such an exponent gives 0.
    QTest::newRow("exponent beyond int range") << "+Power(+Literal x, +Value 1e300)" << 0;
    QTest::newRow("empty product") << "+Multiply()" << 0;
    // clang-format on
}

void NodeQueriesTest::powerExponent()
{
    QFETCH(QString, tree);
    QFETCH(int, degree);
    Tree t(tree);
    QCOMPARE(Node_Object::PowerExponent(t.node), degree);
}

void NodeQueriesTest::numericValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "+Value 2.5" << 2.5;
    QTest::newRow("negative number") << "-Value 2.5" << -2.5;
    // The sign of the fraction itself counts, as do those of its two parts. An odd number of
    // minuses gives a negative value, so with all three set the result is again -0.75.
    QTest::newRow("negative fraction") << "-Dive(+Value 3, +Value 4)" << -0.75;
    QTest::newRow("negative numerator") << "+Dive(-Value 3, +Value 4)" << -0.75;
    QTest::newRow("negative denominator") << "+Dive(+Value 3, -Value 4)" << -0.75;
    QTest::newRow("all negative") << "-Dive(-Value 3, -Value 4)" << -0.75;
    // With a zero denominator no division is made and the numerator is the answer: 5/0 gives 5.0.
    // In the next row the minus on the zero does not turn the result negative.
    QTest::newRow("zero denominator") << "+Dive(+Value 5, +Value 0)" << 5.0;
    QTest::newRow("zero negative denominator") << "+Dive(+Value 5, -Value 0)" << 5.0;
    // A tree that is not a number gives 0.0, which is also the value of a real zero. Callers that
    // care have to test for a constant first.
    QTest::newRow("variable") << "+Literal x" << 0.0;
    // Divide is not taken as a fraction here, though IsConstant accepts it as one: 3 and 4 under
    // Divide give 0.0, not 0.75.
    QTest::newRow("division sign is no fraction") << "+Divide(+Value 3, +Value 4)" << 0.0;
    QTest::newRow("fraction with a letter") << "+Dive(+Literal x, +Value 4)" << 0.0;
    // clang-format on
}

void NodeQueriesTest::numericValue()
{
    QFETCH(QString, tree);
    QFETCH(double, value);
    Tree t(tree);
    // QCOMPARE allows doubles a small relative difference, which is nothing at zero, so the rows
    // that expect 0.0 need an exact zero.
    QCOMPARE(Node_Object::NumericValue(t.node), value);
}

void NodeQueriesTest::singleVariableName_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("single");
    QTest::newRow("x") << "x" << true;
    QTest::newRow("list") << "x,y" << false;
    // The test looks for a comma, so an empty text passes as single, and a trailing comma fails
    // even with nothing after it.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("trailing comma") << "x," << false;
    // clang-format on
}

void NodeQueriesTest::singleVariableName()
{
    QFETCH(QString, text);
    QFETCH(bool, single);
    QCOMPARE(IsSingleVariableName(text), single);
    // Both functions must give the same answer in each row.
    QCOMPARE(HasNoComma(text), single);
}

void NodeQueriesTest::clearOwnerReachesEveryNode()
{
    Tree t(QStringLiteral("+Plus(+Value 1, +Multiply(+Value 2, +Power(+Literal x, +Value 2)))"));
    Node_Object::ClearOwnerRecursive(t.node);
    // Counts the leaves to show that clearing the owner left the tree whole: the values 1, 2 and 2
    // and the letter x make 4.
    QCOMPARE(Node_Object::CountType(t.node, NodeType::Value) +
                 Node_Object::CountType(t.node, NodeType::Literal),
             4);
    // Walks the tree with a list of nodes still to visit instead of a recursive helper. QCOMPARE
    // returns from the function it stands in, so in a helper a failure would not end the test.
    QList<const Node_Object *> pending{t.node};
    while (!pending.isEmpty()) {
        const Node_Object *node = pending.takeFirst();
        QCOMPARE(node->owner, nullptr);
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            pending.append(child);
    }
}

QTEST_MAIN(NodeQueriesTest)
#include "tst_nodequeries.moc"
