// Graph variables and the graphable forms that the graphing process recognises.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphKind.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

namespace {

// A problem whose first line is the text (parsed, or in tree form when it
// begins with a sign and a type name).
struct GraphFixture
{
    // Chooses the reader by the first two characters: a sign followed by a capital, as in
    // "+Equal(", means tree form. "-x^2/4+y^2/9=1" is parsed as typed text because its x is lower
    // case, so a typed line that starts with a signed capital variable can't be given here.
    explicit GraphFixture(const QString &text, const QString &solveFor = QString())
        : problem(nullptr), context(&problem, true, false, &RunStepPass)
    {
        auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
        const bool tree = text.size() > 1 &&
                          (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) &&
                          text[1].isUpper();
        // Frees whatever root the line was built with, because the next statement overwrites the
        // raw pointer.
        Node_Object::DeleteSubtree(line->root);
        line->root = tree ? TreeText::Read(text, line.get()) : ParseLine(text, line.get());
        if (!line->root)
            qFatal("unreadable line: %s", qPrintable(text));
        // The line passes from the unique_ptr to the problem here and must not be used through the
        // local variable afterwards.
        problem.AppendLine(line.release(), true);
        problem.SetSolveFor(solveFor);
    }
    // Looks the root up on each call, so it stays right when a step puts another node at the top
    // of the line.
    Node_Object *Root() { return problem.FirstLine()->root; }

    // Must stay ahead of the context, which is built from its address: members are constructed in
    // this order and destroyed in reverse.
    Data problem;
    StepContext context;
};

} // namespace

// Each test puts a line into a GraphFixture, opens a VariableScope on its context and calls the
// function under test with the line's root. The life of the scope matters: the chosen names are
// read from the scope while it is open, and from the problem once it has closed.
class GraphKindTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void assignVariables_data();
    void assignVariables();
    void threeVariablesAreCountedAndNotAssigned();
    void singleOtherVariableLeavesTheProblemsVerticalNameToTheScope();
};

void GraphKindTest::classify_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<bool>("recognised");
    // Kinds are written as plain numbers, so renumbering the enumeration fails here. A refused
    // line expects 0, yet 0 also goes with accepted curves such as the cubic, so the number means
    // nothing without the recognised flag.
    QTest::addColumn<int>("kind");

    QTest::newRow("slope-intercept line") << "y=2x+3" << "" << true << 1;
    QTest::newRow("negative slope") << "y=-x+2" << "" << true << 1;
    QTest::newRow("horizontal line") << "y=4" << "" << true << 1;
    QTest::newRow("vertical line") << "x=3" << "" << true << 1;
    QTest::newRow("coefficient after the variable") << "y=x*2" << "" << false << 0;
    QTest::newRow("not yet in line form") << "2x+3y=6" << "" << false << 0;
    QTest::newRow("vertical parabola") << "y=2(x+1)^2-3" << "" << true << 2;
    QTest::newRow("plain parabola") << "y=x^2" << "" << true << 2;
    QTest::newRow("horizontal parabola") << "x=y^2+4" << "" << true << 3;
    // The same text as the row above, but solving for x makes x the vertical name, which turns
    // kind 3 into kind 2.
    QTest::newRow("parabola solved for x") << "x=y^2+4" << "x" << true << 2;
    QTest::newRow("sum of square and linear term") << "y=x^2+x" << "" << false << 0;
    QTest::newRow("circle") << "(x-1)^2+(y+2)^2=9" << "" << true << 5;
    QTest::newRow("ellipse") << "x^2/4+y^2/9=1" << "" << true << 5;
    QTest::newRow("hyperbola along x") << "x^2/4-y^2/9=1" << "" << true << 7;
    // The sign decides between the two: a negative y term gives 7 and a negative x term gives 6.
    QTest::newRow("hyperbola along y") << "-x^2/4+y^2/9=1" << "" << true << 6;
    // With denominators the right side has to be 1, while the circle row above, which has none,
    // may equal 9.
    QTest::newRow("ellipse form not equal to one") << "x^2/4+y^2/9=2" << "" << false << 0;
    QTest::newRow("rational function") << "y=(x^2+1)/(x-1)" << "" << true << 8;
    QTest::newRow("cubic") << "y=x^3" << "" << true << 0;
    QTest::newRow("exponential") << "y=2^x" << "" << true << 0;
    QTest::newRow("absolute value function") << "y=|x-2|" << "" << true << 0;
    QTest::newRow("absolute value on the left") << "|x|+y=3" << "" << false << 0;
    QTest::newRow("trigonometric function")
        << "+Equal(+Literal y, +Trig sin(+Parenthesis(+Literal x)))" << "" << true << 9;
    // A sine inside a quotient is neither the trigonometric kind 9 nor the rational kind 8; it
    // falls back to the general kind 0.
    QTest::newRow("quotient with a function")
        << "+Equal(+Literal y, +Dive(+Trig sin(+Parenthesis(+Literal x)), +Literal x))" << ""
        << true << 0;
    QTest::newRow("logarithmic function")
        << "+Equal(+Literal y, +Log ln(+Parenthesis(+Literal x)))" << "" << true << 10;
    QTest::newRow("vertical strip") << "1<x<3" << "" << true << 11;
    QTest::newRow("horizontal strip") << "3>y>1" << "" << true << 12;
    // The lower bound must be strictly less than the upper one, so 3<x<1 and 1<x<1 are both
    // refused. Whether an end is closed makes no difference to the kind.
    QTest::newRow("strip bounds reversed") << "3<x<1" << "" << false << 0;
    QTest::newRow("strip without width") << "1<x<1" << "" << false << 0;
    QTest::newRow("strip closed at one end") << "1<x<=3" << "" << true << 11;
    QTest::newRow("all real numbers")
        << "+Multiply(+Literal x, +Literal belongsto, +Literal real)" << "" << true << 13;
    QTest::newRow("empty set")
        << "+Multiply(+Literal x, +Literal belongsto, +Literal null)" << "" << true << 14;
    QTest::newRow("expression") << "x+1" << "" << false << 0;
    // clang-format on
}

void GraphKindTest::classify()
{
    QFETCH(QString, line);
    QFETCH(QString, solveFor);
    QFETCH(bool, recognised);
    QFETCH(int, kind);
    GraphFixture fixture(line, solveFor);
    // No row expects -1, so a refusal has to write its 0 and can't pass by leaving the variable
    // alone.
    int found = -1;
    bool answer = false;
    {
        VariableScope scope(&fixture.context);
        // Lines with absolute value bars start with both names already in the scope; the other
        // rows start without them.
        if (line.contains(QLatin1Char('|'))) {
            scope.vertical = QStringLiteral("y");
            scope.horizontal = QStringLiteral("x");
        }
        answer = ClassifyGraphKind(scope, fixture.Root(), found);
    }
    QCOMPARE(answer, recognised);
    QCOMPARE(found, kind);
    QVERIFY(found != GraphKind::NumberLine);
}

void GraphKindTest::assignVariables_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("solveForAfter");
    QTest::addColumn<int>("count");

    QTest::newRow("x and y") << "2x+3y=6" << "" << "y" << "x" << "y" << 2;
    QTest::newRow("x and y solved for x") << "x=y^2+4" << "x" << "x" << "y" << "x" << 2;
    // Without a requested variable the later name in alphabetical order becomes vertical, here t,
    // just as y does beside x. The next row shows a requested name taking that place.
    QTest::newRow("names sorted") << "s=3t+1" << "" << "t" << "s" << "t" << 2;
    QTest::newRow("names sorted, solved for s") << "s=3t+1" << "s" << "s" << "t" << "s" << 2;
    // Sorting alone would make b vertical, as it does in the next row. Here b is the first name
    // met and sits inside the logarithm, so a becomes vertical instead.
    QTest::newRow("first name inside a logarithm")
        << "+Equal(+Log ln(+Parenthesis(+Literal b)), +Literal a)" << "" << "a" << "b" << "a"
        << 2;
    QTest::newRow("logarithm on the right")
        << "+Equal(+Literal a, +Log ln(+Parenthesis(+Literal b)))" << "" << "b" << "a" << "b"
        << 2;
    // A lone variable that is not y becomes horizontal and y is supplied as its partner, yet the
    // variable to solve for is x, the one really present. The count stays 1.
    QTest::newRow("x alone") << "x+1=4" << "" << "y" << "x" << "x" << 1;
    // The supplied partner follows the case of the name found: Y gets X, and T two rows below gets
    // Y.
    QTest::newRow("Y alone") << "Y=4" << "" << "Y" << "X" << "Y" << 1;
    QTest::newRow("t alone") << "t^2=4" << "" << "y" << "t" << "t" << 1;
    QTest::newRow("T alone") << "T=4" << "" << "Y" << "T" << "T" << 1;
    // The literal exp is a constant, so the count is 2 and not 3.
    QTest::newRow("constants are no variables")
        << "+Equal(+Literal y, +Multiply(+Literal exp, +Literal x))" << "" << "y" << "x" << "y"
        << 2;
    // clang-format on
}

void GraphKindTest::assignVariables()
{
    QFETCH(QString, line);
    QFETCH(QString, solveFor);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QFETCH(QString, solveForAfter);
    QFETCH(int, count);
    GraphFixture fixture(line, solveFor);
    {
        VariableScope scope(&fixture.context);
        QCOMPARE(AssignGraphVariables(scope, fixture.Root()), count);
        QCOMPARE(scope.vertical, vertical);
        QCOMPARE(scope.horizontal, horizontal);
    }
    // Read only after the scope has closed. For a lone t the problem's vertical name is still
    // empty while the scope is open.
    QCOMPARE(fixture.problem.VariableCount(), count);
    QCOMPARE(fixture.problem.SolveFor(), solveForAfter);
    QCOMPARE(fixture.problem.VariableName1(), vertical);
    QCOMPARE(fixture.problem.VariableName2(), horizontal);
}

// A plane graph has two axes, so with three names the count is returned and stored but no name is
// chosen.
void GraphKindTest::threeVariablesAreCountedAndNotAssigned()
{
    GraphFixture fixture(QStringLiteral("x+y+z=1"));
    VariableScope scope(&fixture.context);
    QCOMPARE(AssignGraphVariables(scope, fixture.Root()), 3);
    QVERIFY(scope.vertical.isEmpty());
    QVERIFY(scope.horizontal.isEmpty());
    QCOMPARE(fixture.problem.VariableCount(), 3);
}

// For t=4 the vertical name y does not occur in the line. It lives in the scope alone at first and
// reaches the problem when the scope ends, so code that reads the problem's name too early finds
// it empty.
void GraphKindTest::singleOtherVariableLeavesTheProblemsVerticalNameToTheScope()
{
    GraphFixture fixture(QStringLiteral("t=4"));
    {
        VariableScope scope(&fixture.context);
        AssignGraphVariables(scope, fixture.Root());
        QVERIFY(fixture.problem.VariableName1().isEmpty());
    }
    QCOMPARE(fixture.problem.VariableName1(), QStringLiteral("y"));
}

QTEST_MAIN(GraphKindTest)
#include "tst_graphkind.moc"
