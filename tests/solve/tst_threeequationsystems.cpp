// Systems of three linear equations: the substitution and elimination paths, the reordering by
// variable counts, and Cramer's rule.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "solve/CramersRule.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/ThreeEquationOrdering.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Solves systems of three linear equations by a chosen method and checks both the answer and the
// way it was reached. Solved sets the names and the method, runs a harness to its end and hands it
// back, and the tests then read its lines, rules, texts and pending message. Answer turns a final
// system into name and number pairs, so that results of different methods can be compared without
// regard to line order. The method values are stored as plain integers in the problem's settings,
// which is why the enum is unscoped.
enum Method { Elimination = 0, Substitution = 1, Cramer = 2, SmartChoice = 3 };

// The order in this list is also the order in which the finished answers are expected.
const QString kNames = QStringLiteral("x,y,z");

// The harness owns the problem whose nodes the tests read, so a caller must keep the returned
// pointer for as long as it uses them.
std::unique_ptr<StepHarness> Solved(const QString &system, int method)
{
    auto harness = std::make_unique<StepHarness>(system);
    harness->problem.SetSolveFor(kNames);
    // Names and method have to be set before RunToAnswer, since the run takes its path from them.
    harness->problem.EditSettings().systemMethod = method;
    harness->RunToAnswer();
    return harness;
}

// name → value of a solved system; empty when a line is no name = number.
QMap<QString, double> Answer(const Node_Object *system)
{
    QMap<QString, double> values;
    // A null root or a single relation gives an empty map, which cannot equal an expected map of
    // three names.
    if (!system || system->type != NodeType::Forest)
        return values;
    for (const Node_Object *line = system->firstChild; line; line = line->next) {
        if (line->type != NodeType::Equal || line->firstChild->type != NodeType::Literal)
            return {};
        const double value = EqualityCheck::EvaluateAt(line->lastChild, {});
        // The search for names rejects a right side that still holds a variable, such as x=3-z,
        // whatever number the evaluation gave for it.
        if (!std::isfinite(value) || Node_Object::ContainsType(line->lastChild, NodeType::Literal))
            return {};
        // A name that occurs on two lines keeps the value of the later one.
        values.insert(static_cast<const Literal_Object *>(line->firstChild)->text, value);
    }
    return values;
}

int FirstLineWithRule(const StepHarness &harness, const QString &rule)
{
    for (int i = 1; i <= harness.problem.LastIndex(); ++i) {
        if (harness.Rules(i).contains(rule))
            return i;
    }
    return -1;
}

// a·name written as typed: 1 and -1 without the number, 0 left out.
QString Term(int a, const QString &name, bool first)
{
    if (a == 0)
        return QString();
    // Only a positive term depends on its position: 3 and x give "3x" in front and "+3x" later,
    // while -1 and y give "-y" in both places.
    QString text = a < 0 ? QStringLiteral("-") : (first ? QString() : QStringLiteral("+"));
    if (std::abs(a) != 1)
        text += QString::number(std::abs(a));
    return text + name;
}

} // namespace

// Each test builds its own harnesses, so the tests share no solving state and can be run singly.
class ThreeEquationSystemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cramerSolves();
    void cramerZeroDeterminant();
    void cramerCompletesMissingTerms();
    void cramerManipulationOneLine();
    void substitutionSolves_data();
    void substitutionSolves();
    void oneVariableEquationMovesFirst();
    void eliminationAgreesWithCramer_data();
    void eliminationAgreesWithCramer();
    void inconsistentSystemListsEveryName();
};

void ThreeEquationSystemsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void ThreeEquationSystemsTest::cramerSolves()
{
    // The coefficient rows (1,1,1), (1,-1,1) and (2,1,-1) have the determinant 0+3+3 = 6, and the
    // numerators are 6, 12 and 18, giving 1, 2 and 3.
    auto harness = Solved(QStringLiteral("x+y+z=6;x-y+z=2;2x+y-z=1"), Cramer);
    QCOMPARE(harness->Line(), ParsedText(QStringLiteral("x=1;y=2;z=3")));
    const int rule = FirstLineWithRule(*harness, QStringLiteral("CramersRuleThree"));
    QVERIFY(rule > 0);
    // Every quotient has the determinant 6 below it.
    Node_Object *quotients = harness->problem.lines.at(rule)->root;
    QCOMPARE(quotients->childCount, 3);
    const double expected[3] = {1, 2, 3};
    int i = 0;
    for (Node_Object *line = quotients->firstChild; line; line = line->next, ++i) {
        // The line that applies the rule must still show the divisions; the reduced numbers belong
        // to later lines.
        QCOMPARE(line->lastChild->type, int(NodeType::Dive));
        QCOMPARE(EqualityCheck::EvaluateAt(line->lastChild->lastChild, {}), 6.0);
        QCOMPARE(EqualityCheck::EvaluateAt(line->lastChild, {}), expected[i]);
    }
    const QString texts = harness->AllTexts().join(QString());
    QVERIFY(texts.contains(QStringLiteral("known as Cramer's rule")));
    QVERIFY(texts.contains(QStringLiteral("no numerical coefficient")));
    // All three variables occur in each equation, so the text about a missing term must not
    // appear.
    QVERIFY(!texts.contains(QStringLiteral("no variable term")));
    QVERIFY(harness->problem.CheckMode());
    QCOMPARE(harness->Faults(), QString());
}

void ThreeEquationSystemsTest::cramerZeroDeterminant()
{
    // The second equation is twice the first, so the determinant is 0 and the rule cannot give one
    // solution.
    auto harness = Solved(QStringLiteral("x+y+z=1;2x+2y+2z=2;x-y+z=0"), Cramer);
    QCOMPARE(harness->problem.PendingMessage(), int(kCramerZeroDeterminant));
    QVERIFY(harness->problem.CheckMode());
    Node_Object *last = harness->problem.LastLine()->root;
    QCOMPARE(last->childCount, 3);
    // The run ends with the quotients still standing as divisions, because a zero denominator
    // leaves nothing to reduce.
    QCOMPARE(last->firstChild->lastChild->type, int(NodeType::Dive));
    QCOMPARE(harness->Faults(), QString());
}

void ThreeEquationSystemsTest::cramerCompletesMissingTerms()
{
    // Each equation lacks one variable, so the left sides must be completed before a determinant
    // of three columns can be formed; here it is 2.
    auto harness = Solved(QStringLiteral("x+y=3;y+z=5;x+z=4"), Cramer);
    QCOMPARE(harness->Line(), ParsedText(QStringLiteral("x=1;y=2;z=3")));
    const QString texts = harness->AllTexts().join(QString());
    QVERIFY(texts.contains(QStringLiteral("no variable term")));
    QVERIFY(!texts.contains(QStringLiteral("no numerical coefficient")));
}

// The manipulation orders and completes the left sides and applies the
// rule in one line, whatever the method.
void ThreeEquationSystemsTest::cramerManipulationOneLine()
{
    StepHarness harness(QStringLiteral("y+x+z=6;x-y+z=2;2x+y-z=1"));
    harness.problem.SetSolveFor(kNames);
    harness.problem.EditSettings().systemMethod = Substitution;
    const bool changed = harness.Transform([](StepContext &context, Node_Object *&root) {
        SolveScope scope(&context);
        // The record keeps the addresses of the scope and the context, so both must be declared
        // before it and outlive the call.
        SolverRecord record{&scope, &context, false};
        return CramersRule3(record, root, context.SolveFor()).changed;
    });
    QVERIFY(changed);
    Node_Object *system = harness.problem.LastLine()->root;
    QCOMPARE(system->childCount, 3);
    QStringList names;
    for (Node_Object *line = system->firstChild; line; line = line->next)
        names << static_cast<const Literal_Object *>(line->firstChild)->text;
    // The variables in the order they first occur.
    QCOMPARE(names, QStringList({"y", "x", "z"}));
    // Values follow the order y, x, z found above, not the order of kNames.
    const double expected[3] = {2, 1, 3};
    int i = 0;
    for (Node_Object *line = system->firstChild; line; line = line->next, ++i)
        QCOMPARE(EqualityCheck::EvaluateAt(line->lastChild, {}), expected[i]);
    // Running on to the end brings the lines from y, x, z into the order x, y, z.
    harness.RunToAnswer();
    QCOMPARE(harness.Line(), ParsedText(QStringLiteral("x=1;y=2;z=3")));
}

void ThreeEquationSystemsTest::substitutionSolves_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("answer");
    // Each equation adds one new variable: x=2, then y=3-2=1, then z=6-2-1=3.
    QTest::newRow("2x = 4 first") << "2x=4;x+y=3;x+y+z=6" << int(Substitution) << "x=2;y=1;z=3";
    QTest::newRow("smart choice substitutes") << "2x=4;x+y=3;x+y+z=6" << int(SmartChoice)
                                              << "x=2;y=1;z=3";
    // The equation with all three variables is typed first, although the other two hold only two
    // each. With x=y and z=4-x the first becomes 2x+4=10, so x=3.
    QTest::newRow("fewest variables first") << "x+2y+z=10;x-y=0;x+z=4" << int(Substitution)
                                            << "x=3;y=3;z=1";
    QTest::newRow("full system") << "x+y+z=6;x-y+z=2;2x+y-z=1" << int(Substitution)
                                 << "x=1;y=2;z=3";
    // clang-format on
}

void ThreeEquationSystemsTest::substitutionSolves()
{
    QFETCH(QString, system);
    QFETCH(int, method);
    QFETCH(QString, answer);
    auto harness = Solved(system, method);
    QCOMPARE(harness->Line(), ParsedText(answer));
    QVERIFY(harness->problem.CheckMode());
    // The right answer alone would not tell which path was taken, so a substitution rule must be
    // present and the elimination rule absent.
    QVERIFY(FirstLineWithRule(*harness, QStringLiteral("SubstituteToReduce")) > 0);
    QCOMPARE(FirstLineWithRule(*harness, QStringLiteral("AddEquations")), -1);
    QCOMPARE(
        SubstitutionFailures(harness->problem.FirstLine()->root, harness->problem.LastLine()->root),
        QStringList());
    QCOMPARE(harness->Faults(), QString());
}

// Pattern 313: the one-variable equation goes to the front, said so.
void ThreeEquationSystemsTest::oneVariableEquationMovesFirst()
{
    auto harness = Solved(QStringLiteral("x+y+z=6;2z=4;x-y+z=2"), Elimination);
    const int moved = FirstLineWithRule(*harness, QStringLiteral("SolvedFirst"));
    QVERIFY(moved > 0);
    // Looks at the very line where the rule fired, since later steps change the equations again.
    Node_Object *system = harness->problem.lines.at(moved)->root;
    QCOMPARE(TreeText::Write(system->firstChild), ParsedText(QStringLiteral("2z=4")));
    QVERIFY(harness->AllTexts().join(QString()).contains(
        QStringLiteral("placing the solved equations first")));
    // With z=2 the others become x+y=4 and x-y=0, so all three values are 2.
    QCOMPARE(Answer(harness->problem.LastLine()->root),
             (QMap<QString, double>{{"x", 2.0}, {"y", 2.0}, {"z", 2.0}}));
    QCOMPARE(harness->Faults(), QString());
}

void ThreeEquationSystemsTest::eliminationAgreesWithCramer_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<QList<double>>("solution");
    // The fixed seed gives the same systems on each run, so a failing row can be repeated.
    QRandomGenerator random(31);
    const QStringList names{"x", "y", "z"};
    int made = 0;
    while (made < 12) {
        int a[3][3];
        int s[3];
        for (int i = 0; i < 3; ++i) {
            // The upper bound is exclusive: solutions lie between -4 and 4, and the coefficients
            // below between -5 and 5.
            s[i] = random.bounded(-4, 5);
            for (int j = 0; j < 3; ++j)
                a[i][j] = random.bounded(-5, 6);
        }
        // Determinant expanded along the first row.
        const long det = long(a[0][0]) * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                         long(a[0][1]) * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                         long(a[0][2]) * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        // A zero determinant means no single solution to compare with, so the draw is thrown away
        // without being counted.
        if (det == 0)
            continue;
        QStringList equations;
        for (int i = 0; i < 3; ++i) {
            QString left;
            for (int j = 0; j < 3; ++j)
                left += Term(a[i][j], names[j], left.isEmpty());
            if (left.isEmpty())
                break;
            // The right side is worked out from the chosen solution, so the expected answer is
            // known without solving. Coefficients 2, -1, 0 with the solution 1, 3, -2 give 2-3 =
            // -1, written as 2x-y=-1.
            const int right = a[i][0] * s[0] + a[i][1] * s[1] + a[i][2] * s[2];
            equations << left + QLatin1Char('=') + QString::number(right);
        }
        if (equations.size() < 3)
            continue;
        const QString text = equations.join(QLatin1Char(';'));
        QTest::newRow(qPrintable(text)) << text << QList<double>{double(s[0]), double(s[1]), double(s[2])};
        // Counts accepted systems only, so the table ends with exactly 12 rows.
        ++made;
    }
    // clang-format on
}

void ThreeEquationSystemsTest::eliminationAgreesWithCramer()
{
    QFETCH(QString, system);
    QFETCH(QList<double>, solution);
    const QMap<QString, double> expected{
        {"x", solution[0]}, {"y", solution[1]}, {"z", solution[2]}};
    auto cramer = Solved(system, Cramer);
    // Maps are compared with ==, so each value must match exactly, without the tolerance QCOMPARE
    // allows for two plain doubles. An unsolved system gives an empty map and fails here.
    QCOMPARE(Answer(cramer->problem.LastLine()->root), expected);
    // Solved afresh from the typed text, so nothing from the first run can carry over. Both
    // methods are held to the chosen solution, not merely to each other.
    auto elimination = Solved(system, Elimination);
    QCOMPARE(Answer(elimination->problem.LastLine()->root), expected);
    QCOMPARE(elimination->Faults(), QString());
    QCOMPARE(cramer->Faults(), QString());
}

void ThreeEquationSystemsTest::inconsistentSystemListsEveryName()
{
    // The first two equations have equal left sides but the right sides 1 and 2, so no values can
    // satisfy both.
    auto harness = Solved(QStringLiteral("x+y+z=1;x+y+z=2;x-y=0"), Substitution);
    // Pattern for one line saying that a name belongs to the empty set; it is filled in once for
    // each of x, y and z.
    const QString empty =
        QStringLiteral("+Multiply(+Literal %1, +Literal belongsto, +Literal null)");
    QCOMPARE(harness->Line(),
             AnswerLines::Canonical(QStringLiteral("+Forest(%1, %2, %3)")
                                        .arg(empty.arg("x"), empty.arg("y"), empty.arg("z"))));
    QCOMPARE(ProblemCommands::SystemResultMessage(harness->problem.LastLine()->root), 223);
}

QTEST_MAIN(ThreeEquationSystemsTest)
#include "tst_threeequationsystems.moc"
