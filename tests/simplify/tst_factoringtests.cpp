// The tests the simplifier asks before factoring a sum or reducing a fraction.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/FactoringTests.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/NodePath.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

using Tree = ScratchTree;

// Tree text of x + 1, the sum nearly all the patterns below are built around.
const char *const kSumXPlusOne = "+Plus(+Literal x, +Value 1)";

// Writes the sum x + 1 into a tree pattern wherever a capital S stands, so "+Dive(S, S)" becomes
// (x + 1)/(x + 1). The replacement is case-sensitive and blind to node names, so a pattern must
// not use a name containing a capital S.
QString With(const char *pattern)
{
    return QString::fromLatin1(pattern).replace(QStringLiteral("S"), QLatin1String(kSumXPlusOne));
}

} // namespace

// Puts small hand-written trees to the questions asked before factoring, and checks both the
// answer and what the call leaves behind. Most cases pass a null context to the rules, so those
// calls have to work without a problem; only the manipulation case needs one, for its flag.
class FactoringTestsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each _data slot with the slot of the same name and runs that test once per
    // row.
    void fractionIsReduced_data();
    void fractionIsReduced();
    void fractionIsReducedLeavesTheTree();

    void underRelationAtStage_data();
    void underRelationAtStage();

    void sumNeedsFactoring_data();
    void sumNeedsFactoring();
    void manipulationFactorsSumsInProducts();

    void commonFactor_data();
    void commonFactor();
};

void FactoringTestsTest::fractionIsReduced_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // False means a common factor other than 1 was found, or that there were no two parts to
    // search.
    QTest::addColumn<bool>("reduced");
    QTest::newRow("6/9 shares 3") << "+Dive(+Value 6, +Value 9)" << false;
    QTest::newRow("2/3") << "+Dive(+Value 2, +Value 3)" << true;
    QTest::newRow("2x/4 shares 2")
        << "+Dive(+Multiply(+Value 2, +Literal x), +Value 4)" << false;
    // The x below is a term of x + 1 and not a factor of it, so nothing cancels.
    QTest::newRow("x over x+1") << With("+Dive(+Literal x, S)") << true;
    QTest::newRow("x^2 over x^3 shares x^2")
        << "+Dive(+Power(+Literal x, +Value 2), +Power(+Literal x, +Value 3))" << false;
    QTest::newRow("sum over the same sum") << With("+Dive(S, S)") << false;
    // The two sides of a relation are compared like numerator and denominator: 2x and 4 share 2.
    QTest::newRow("relation 2x = 4")
        << "+Equal(+Multiply(+Value 2, +Literal x), +Value 4)" << false;
    QTest::newRow("relation x = 3") << "+Equal(+Literal x, +Value 3)" << true;
    // Nothing to search: the search gives the copy back, which is no factor.
    QTest::newRow("a number alone") << "+Value 5" << false;
    QTest::newRow("fraction with one part") << "+Dive(+Value 5)" << false;
    // clang-format on
}

void FactoringTestsTest::fractionIsReduced()
{
    QFETCH(QString, tree);
    QFETCH(bool, reduced);
    Tree t(tree);
    QVERIFY(t.node);
    FactoringRules rules(nullptr);
    QCOMPARE(FractionIsReduced(t.node, rules), reduced);
}

// The question must leave the tree as it was, even when it finds a shared factor, here 3. The
// rules object is not left alone: its mode ends at NoFactoringLeft.
void FactoringTestsTest::fractionIsReducedLeavesTheTree()
{
    Tree t(QStringLiteral("+Dive(+Value 6, +Value 9)"));
    FactoringRules rules(nullptr);
    QVERIFY(!FractionIsReduced(t.node, rules));
    QCOMPARE(TreeText::Write(t.node), QStringLiteral("+Dive(+Value 6, +Value 9)"));
    QCOMPARE(t.node->type, int(NodeType::Dive));
    QCOMPARE(rules.mode, NodeMark::NoFactoringLeft);
}

void FactoringTestsTest::underRelationAtStage_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("stage");
    // Child indexes from the root down, separated by slashes; an empty path is the root itself.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("under");
    const QString equation = With("+Equal(S, +Value 3)");
    const QString bracketed = With("+LessThan(+Parenthesis(S), +Value 3)");
    QTest::newRow("stage 14") << equation << 14 << "0" << true;
    QTest::newRow("stage 20") << equation << 20 << "0" << true;
    QTest::newRow("stage 41") << equation << 41 << "0" << true;
    QTest::newRow("stage 13") << equation << 13 << "0" << false;
    QTest::newRow("stage 0") << equation << 0 << "0" << false;
    // Path 0 is the bracket and 0/0 the sum in it, so the relation is two levels up, the furthest
    // the question looks. The next row asks about the x inside the sum, three levels down, and
    // gets false.
    QTest::newRow("grandparent") << bracketed << 20 << "0/0" << true;
    QTest::newRow("great-grandparent") << bracketed << 20 << "0/0/0" << false;
    QTest::newRow("the relation itself") << equation << 14 << "" << false;
    // clang-format on
}

void FactoringTestsTest::underRelationAtStage()
{
    QFETCH(QString, tree);
    QFETCH(int, stage);
    QFETCH(QString, path);
    QFETCH(bool, under);
    Tree t(tree);
    // The root is the relation in every row, and its stage decides the answer, not that of the
    // node asked about.
    t.node->stage = stage;
    QCOMPARE(UnderRelationAtStage(NodePath::Below(t.node, path)), under);
    QVERIFY(!UnderRelationAtStage(nullptr));
}

void FactoringTestsTest::sumNeedsFactoring_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("relationStage");
    QTest::addColumn<QString>("path");
    // Every row but one passes 1. An unmarked sum in a product is factored for that reason alone,
    // as the last two rows show, so a 0 elsewhere could hide the rule under test.
    QTest::addColumn<int>("sumMark");
    QTest::addColumn<bool>("factor");
    QTest::addColumn<int>("mode");

    QTest::newRow("sum without parent") << QString::fromLatin1(kSumXPlusOne) << 0 << "" << 1
                                        << false << 32;
    QTest::newRow("side of a relation at a solver stage")
        << With("+Equal(S, +Value 3)") << 14 << "0" << 1 << true << 32;
    QTest::newRow("side of a relation at another stage")
        << With("+Equal(S, +Value 3)") << 3 << "0" << 1 << false << 32;
    // The relation is the sum's grandparent, as with a bracketed side, but a power stands between
    // them, so the sum is not a whole side.
    QTest::newRow("exponent under a relation is no side")
        << With("+Equal(+Power(+Literal x, S), +Value 3)") << 14 << "0/1" << 1 << false << 32;
    QTest::newRow("numerator of a reduced fraction")
        << With("+Dive(S, +Value 3)") << 0 << "0" << 1 << true << 32;
    // Numerator and denominator still share x + 1, so the answer is no, unlike (x + 1)/3 in the
    // row above.
    QTest::newRow("numerator of a fraction that reduces")
        << With("+Dive(S, S)") << 0 << "0" << 1 << false << 32;
    QTest::newRow("denominator without radical")
        << With("+Dive(+Value 1, S)") << 0 << "1" << 1 << true << 32;
    // The only row that expects another mode afterwards: the radical in the denominator changes
    // the rules object as well as the answer.
    QTest::newRow("denominator holding a square root")
        << "+Dive(+Value 1, +Plus(+Root/hidden(+Value 2, +Value 2), +Value 1))" << 0 << "1" << 1
        << false << 1;
    QTest::newRow("sum holding i")
        << "+Dive(+Plus(+Literal x, +Literal img), +Value 2)" << 0 << "0" << 1 << false << 32;
    QTest::newRow("base of a power")
        << With("+Power(+Parenthesis(S), +Value 2)") << 0 << "0/0" << 1 << true << 32;
    // The sum is marked and stands in a product, which alone would give false as in the last row;
    // being under the root makes it true.
    QTest::newRow("factor of a product that is a base")
        << With("+Root(+Multiply(+Value 2, +Parenthesis(S)), +Value 3)") << 0 << "0/1/0" << 1
        << true << 32;
    // The path leads to the outer sum y(x + 1) + 1, not to x + 1. Its term y(x + 1) can be
    // multiplied out; with yx in its place, the next row gives false.
    QTest::newRow("sum with an expandable term in a product over a fraction")
        << With("+Dive(+Multiply(+Parenthesis(+Plus(+Multiply(+Literal y, +Parenthesis(S)), "
                "+Value 1)), +Literal z), +Value 2)")
        << 0 << "0/0/0" << 1 << true << 32;
    QTest::newRow("same without an expandable term")
        << With("+Dive(+Multiply(+Parenthesis(+Plus(+Multiply(+Literal y, +Literal x), "
                "+Value 1)), +Literal z), +Value 2)")
        << 0 << "0/0/0" << 1 << false << 32;
    // A term that is no product stands as its own factor: x·((x + 1)^2 - 4)/2.
    QTest::newRow("sum with a power of a sum as a term in a product over a fraction")
        << With("+Dive(+Multiply(+Literal x, +Parenthesis(+Plus(+Power(+Parenthesis(S), "
                "+Value 2), -Value 4))), +Value 2)")
        << 0 << "0/1/0" << 1 << true << 32;
    QTest::newRow("same with a power of a letter as the term")
        << With("+Dive(+Multiply(+Literal x, +Parenthesis(+Plus(+Power(+Literal y, "
                "+Value 2), -Value 4))), +Value 2)")
        << 0 << "0/1/0" << 1 << false << 32;
    QTest::newRow("same with the power of a sum beside no fraction")
        << With("+Plus(+Multiply(+Literal x, +Parenthesis(+Plus(+Power(+Parenthesis(S), "
                "+Value 2), -Value 4))), +Value 2)")
        << 0 << "0/1/0" << 1 << false << 32;
    QTest::newRow("factor of a marked sum")
        << With("+Plus(+Multiply(+Value 2, +Parenthesis(S)), +Value 3)") << 0 << "0/1/0" << 1
        << false << 32;
    QTest::newRow("sum not yet marked in a product")
        << With("+Multiply(+Value 2, +Parenthesis(S))") << 0 << "1/0" << 0 << true << 32;
    QTest::newRow("marked sum in a product")
        << With("+Multiply(+Value 2, +Parenthesis(S))") << 0 << "1/0" << 1 << false << 32;
    // clang-format on
}

void FactoringTestsTest::sumNeedsFactoring()
{
    QFETCH(QString, tree);
    QFETCH(int, relationStage);
    QFETCH(QString, path);
    QFETCH(int, sumMark);
    QFETCH(bool, factor);
    QFETCH(int, mode);
    Tree t(tree);
    t.node->stage = relationStage;
    Node_Object *sum = NodePath::Below(t.node, path);
    QVERIFY(sum);
    // Catches a path that lands on a bracket or a factor instead of the sum.
    QCOMPARE(sum->type, int(NodeType::Plus));
    sum->mark = static_cast<NodeMark>(sumMark);
    FactoringRules rules(nullptr);
    // Gives every row the same starting mode, so the mode checked after the call does not rest on
    // the constructor's default.
    rules.mode = NodeMark::FactorBinomialPower;
    QCOMPARE(SumNeedsFactoring(sum, rules), factor);
    QCOMPARE(int(rules.mode), mode);
}

// Asks about the same sum before and after the problem is marked as manipulated, so the order of
// the calls matters: only the flag changes between them.
void FactoringTestsTest::manipulationFactorsSumsInProducts()
{
    Tree t(With("+Multiply(+Value 2, +Parenthesis(S))"));
    Node_Object *sum = NodePath::Below(t.node, QStringLiteral("1/0"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    QVERIFY(!SumNeedsFactoring(sum, rules));
    problem.MarkManipulated();
    QVERIFY(SumNeedsFactoring(sum, rules));
    // The flag does not reach a sum whose parent is no product.
    Tree fraction(With("+Dive(S, S)"));
    QVERIFY(!SumNeedsFactoring(fraction.node->firstChild, rules));
}

void FactoringTestsTest::commonFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // The word "itself" is no tree text: it stands for getting the input node back with nothing
    // found.
    QTest::addColumn<QString>("factor");
    QTest::newRow("numbers") << "+Plus(+Value 6, +Value 9)" << "+Value 3";
    // Having nothing in common still counts as found, with the factor 1.
    QTest::newRow("no common factor") << "+Plus(+Value 3, +Value 5)" << "+Value 1";
    // The numbers 6 and 4 give 2, and x against x^2 gives the smaller power x, together 2x.
    QTest::newRow("number and letter")
        << "+Plus(+Multiply(+Value 6, +Literal x), +Multiply(+Value 4, +Power(+Literal x, +Value 2)))"
        << "+Multiply(+Value 2, +Literal x)";
    QTest::newRow("powers") << "+Plus(+Power(+Literal x, +Value 3), +Power(+Literal x, +Value 2))"
                            << "+Power(+Literal x, +Value 2)";
    QTest::newRow("zero") << "+Plus(+Literal x, +Literal y)" << "+Value 1";
    QTest::newRow("not a sum") << "+Literal x" << "itself";
    QTest::newRow("one term") << "+Plus(+Literal x)" << "itself";
    // clang-format on
}

void FactoringTestsTest::commonFactor()
{
    QFETCH(QString, tree);
    QFETCH(QString, factor);
    Tree t(tree);
    FactoringRules rules(nullptr);
    bool found = false;
    Node_Object *common = FindCommonFactor(rules, t.node, 0, &found);
    if (factor == QLatin1String("itself")) {
        // Here the result is the node of t and not a new tree, so the row returns before the
        // DeleteSubtree below, which would free nodes t still holds.
        QCOMPARE(common, t.node);
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(TreeText::Write(common), factor);
    QCOMPARE(TreeText::LinkErrors(common), QString());
    // A factor that was found is a tree of its own, and the caller has to delete it.
    Node_Object::DeleteSubtree(common);
}

// Supplies the main function that runs the slots. The moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(FactoringTestsTest)
#include "tst_factoringtests.moc"
