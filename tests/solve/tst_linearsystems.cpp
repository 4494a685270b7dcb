// Systems of two linear equations: the methods' paths to the answer, inconsistent and dependent
// systems, the elimination factors, Cramer's rule and the chosen variable.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/StepPass.h"
#include "solve/SystemSteps.h"
#include "solve/SystemTests.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

namespace {

// These values go into the systemMethod setting as plain ints, so the numbers themselves matter,
// not just their names.
enum Method { Elimination = 0, Substitution = 1, Cramer = 2, SmartChoice = 3 };

// Solves a whole system and returns the harness for inspection. The names and the method are set
// before RunToAnswer, because the run reads them; set afterwards, they would come too late for the
// lines already written.
std::unique_ptr<StepHarness> Solved(const QString &system, int method,
                                    const QString &names = QStringLiteral("x,y"))
{
    auto harness = std::make_unique<StepHarness>(system);
    harness->problem.SetSolveFor(names);
    harness->problem.EditSettings().systemMethod = method;
    harness->RunToAnswer();
    return harness;
}

// The lines after the first that recorded a step of the rule.
int LinesWithRule(const StepHarness &harness, const QString &rule)
{
    // Counts lines, not steps: a line that recorded the rule twice still adds one. Index 0 is the
    // problem and is left out, and LastIndex itself is included.
    int count = 0;
    for (int i = 1; i <= harness.problem.LastIndex(); ++i)
        count += harness.Rules(i).contains(rule) ? 1 : 0;
    return count;
}

// The index of the first line with a step of the rule, -1 when none.
int FirstLineWithRule(const StepHarness &harness, const QString &rule)
{
    // The search starts after the problem, so a found index is at least 1. Callers check for a
    // value above 0 before they use it as an index.
    for (int i = 1; i <= harness.problem.LastIndex(); ++i) {
        if (harness.Rules(i).contains(rule))
            return i;
    }
    return -1;
}

// The signed value of an equation's multiplier: the last factor of its left side.
double Multiplier(const Node_Object *equation)
{
    // Expects an equation whose own left side is a sum, as in the rows that use it. A product on
    // the left then means that the step multiplied the sum, with the factor placed last, and no
    // product means a factor of 1.
    const Node_Object *left = equation->firstChild;
    if (left->type != NodeType::Multiply)
        return 1.0;
    // Evaluated without values for variables, so the last factor has to be a number; its minus
    // sign is part of the result.
    return EqualityCheck::EvaluateAt(left->lastChild, {});
}

// Builds the tree text for a variable belonging to a set. The tests use it with "null" for a
// system without a solution and "real" for a free variable.
QString Membership(const QString &name, const QString &set)
{
    return QStringLiteral("+Multiply(+Literal %1, +Literal belongsto, +Literal %2)").arg(name, set);
}

// A system line list read from tree texts of its lines.
QString SystemOf(const QStringList &lines)
{
    // The lines become children of one Forest node, the form in which a system is held, and the
    // text is then made canonical so that it compares with a harness line.
    return AnswerLines::Canonical(
        QStringLiteral("+Forest(%1)").arg(lines.join(QStringLiteral(", "))));
}

// One step on the parsed system with a solver record of a fresh context.
struct SystemStep
{
    // The members are built in the order they are declared, not in the order of this list: the
    // context takes the address of the harness's problem, the scope that of the context, and the
    // record both. Moving a field would hand on the address of an object not yet built. The
    // finished object must also stay in place, since it points into itself.
    explicit SystemStep(const QString &system, int method = Elimination)
        : harness(system), context(&harness.problem, false, false, &RunStepPass),
          scope(&context), record{&scope, &context, false}
    {
        harness.problem.SetSolveFor(QStringLiteral("x,y"));
        harness.problem.EditSettings().systemMethod = method;
    }
    // Returns a reference to the root pointer itself, so a step can put another root in its place.
    // The tests call it again after a step instead of keeping the old pointer.
    Node_Object *&System() { return harness.problem.LastLine()->root; }

    StepHarness harness;
    StepContext context;
    SolveScope scope;
    SolverRecord record;
};

} // namespace

// The tests look at the solvers from three sides. Solved runs a system to its answer and the
// lines, rules and texts are checked; SystemStep calls one step on a parsed system and checks the
// tree, the stage and the outcome; ChooseEliminationVariable and NameAt are called directly. The
// same small systems recur, so a path seen in one test can be compared with another.
class LinearSystemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyMethodSolves_data();
    void everyMethodSolves();
    void methodsTakeTheirOwnSteps();
    void inconsistentSystemHasEmptySets_data();
    void inconsistentSystemHasEmptySets();
    void dependentSystemLeavesFreeVariable_data();
    void dependentSystemLeavesFreeVariable();

    void eliminationMultipliesByFactors_data();
    void eliminationMultipliesByFactors();
    void eliminationFactors_data();
    void eliminationFactors();
    void eliminationRefusesProductOfSum();
    void addEquationsKeepsFirstEquation();

    void cramerZeroDeterminant();
    void cramerCompletesSingleTermSides();
    void cramerRefusesThirdVariable();

    void substitutionKeepsChosenVariable();
    void explicitSecondEquationMovesFirst();
    void checkConfirmsAnswer();

    void nameAtReadsOneName_data();
    void nameAtReadsOneName();
};

void LinearSystemsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void LinearSystemsTest::everyMethodSolves_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("answer");

    // Entry i here belongs to entry i of the answers, so both lists must grow together. The
    // systems cover plain sums, an equation already solved for y in either place, two equations
    // with one variable each, and y written before x.
    const QStringList systems{"x+y=5;x-y=1", "2x+3y=7;3x+5y=11", "y=2x+1;3x+y=6",
                              "3x+y=6;y=2x+1", "2x=6;3y=9", "x+y=5;3x+2y=12",
                              "2x+3y=7;4x-3y=5", "y+x=3;x-y=1"};
    const QStringList answers{"x=3;y=2", "x=2;y=1", "x=1;y=3", "x=1;y=3",
                              "x=3;y=3", "x=2;y=3", "x=2;y=1", "x=2;y=1"};
    const QList<QPair<int, const char *>> methods{{Elimination, "elimination"},
                                                  {Substitution, "substitution"},
                                                  {Cramer, "Cramer"},
                                                  {SmartChoice, "smart choice"}};
    // Eight systems with four methods make 32 rows. The row name holds both, so a failure shows
    // which method broke on which system.
    for (int i = 0; i < systems.size(); ++i) {
        for (const auto &method : methods)
            QTest::newRow(qPrintable(systems[i] + QLatin1Char(' ') + method.second))
                << systems[i] << method.first << answers[i];
    }
    // clang-format on
}

// Every method ends in the alphabetical answer that the check then takes.
void LinearSystemsTest::everyMethodSolves()
{
    QFETCH(QString, system);
    QFETCH(int, method);
    QFETCH(QString, answer);
    auto harness = Solved(system, method);
    // The order of the answer does not follow the input: y+x=3 still ends with x first.
    QCOMPARE(harness->Line(), ParsedText(answer));
    QVERIFY(harness->problem.CheckMode());
    QCOMPARE(harness->Faults(), QString());
    Node_Object *last = harness->problem.LastLine()->root;
    // Puts the answer into both original equations, independently of the expected text and of the
    // solver's own check mode.
    QCOMPARE(SubstitutionFailures(harness->problem.FirstLine()->root, last), QStringList());
    // The result tree kept by the problem has to read the same as the last line shown.
    QCOMPARE(TreeText::Write(harness->problem.ResultTree()), harness->Line());
    QCOMPARE(ProblemCommands::SystemResultMessage(last), int(kConsistentIndependentSystem));
}

void LinearSystemsTest::methodsTakeTheirOwnSteps()
{
    const QString system = QStringLiteral("x+y=5;x-y=1");
    // One system is solved four times, so differences in rules and lines come from the method
    // alone.
    auto elimination = Solved(system, Elimination);
    auto substitution = Solved(system, Substitution);
    auto smart = Solved(system, SmartChoice);
    auto cramer = Solved(system, Cramer);

    // x + y = 5, x − y = 1: added, then the sum solved and substituted back.
    QVERIFY(elimination->Rules(1).contains(QStringLiteral("AddEquations")));
    // The second equation receives the sum and the first stays for the way back. Its own sides
    // come first: (x-y)+(x+y) = 1+5 simplifies to 2x = 6, so x = 3.
    QCOMPARE(elimination->Line(1), ParsedText(QStringLiteral("x+y=5;(x-y)+(x+y)=1+5")));
    QCOMPARE(LinesWithRule(*elimination, QStringLiteral("SubstituteToReduce")), 0);
    // Exactly one substitution remains: x = 3 goes into x+y = 5 and gives y = 2.
    QVERIFY(LinesWithRule(*elimination, QStringLiteral("SubstituteSecondIntoFirst")) == 1);
    QVERIFY(elimination->AllTexts().join(QString()).contains(QStringLiteral("adding both")));

    // Substitution solves the first equation for x and puts it into the second.
    QCOMPARE(LinesWithRule(*substitution, QStringLiteral("AddEquations")), 0);
    QCOMPARE(LinesWithRule(*substitution, QStringLiteral("SubstituteToReduce")), 1);
    const int substituted = FirstLineWithRule(*substitution, QStringLiteral("SubstituteToReduce"));
    // The search gives -1 when the rule is missing, so this check has to stand before the index is
    // used to read a line.
    QVERIFY(substituted > 0);
    // x = -y+5 replaces x in the second equation, in brackets so that a sign or factor before it
    // would apply to the whole sum. (-y+5)-y = 1 then gives y = 2.
    QCOMPARE(
        substitution->Line(substituted),
        AnswerLines::Canonical(QStringLiteral(
            "+Forest(+Equal(+Literal x, +Plus(-Literal y, +Value 5)), "
            "+Equal(+Plus(+Parenthesis(+Plus(-Literal y, +Value 5)), -Literal y), +Value 1))")));

    // Both equations hold both variables: smart choice eliminates as Elimination does.
    QCOMPARE(smart->Lines(), elimination->Lines());
    // Equal lines could still come from different rules, so the recorded rules are compared as
    // well.
    QCOMPARE(smart->AllRules(), elimination->AllRules());

    // Cramer's rule writes both quotients at once.
    QCOMPARE(LinesWithRule(*cramer, QStringLiteral("CramersRuleTwo")), 1);
    // The determinant is 1·(-1) - 1·1 = -2, so x = (-5-1)/-2 = 3 and y = (1-5)/-2 = 2, without
    // adding equations.
    QCOMPARE(LinesWithRule(*cramer, QStringLiteral("AddEquations")), 0);
    const QString texts = cramer->AllTexts().join(QString());
    QVERIFY(texts.contains(QStringLiteral("Cramer's rule")));
    // x and y stand without a written number, so the explanation has to say how their coefficients
    // are read.
    QVERIFY(texts.contains(QStringLiteral("no numerical coefficient")));

    for (const auto *harness : {elimination.get(), substitution.get(), smart.get(), cramer.get()})
        QCOMPARE(harness->Line(), ParsedText(QStringLiteral("x=3;y=2")));
}

void LinearSystemsTest::inconsistentSystemHasEmptySets_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("method");
    QTest::newRow("elimination") << "x+y=2;x+y=3" << int(Elimination);
    QTest::newRow("smart choice") << "x+y=2;x+y=3" << int(SmartChoice);
    QTest::newRow("substitution") << "x+y=2;x+y=3" << int(Substitution);
    // Doubling 2x-y = 1 gives 4x-2y = 2, which contradicts 5. Here the contradiction appears only
    // after multiplying; in the rows above the left sides are the same from the start.
    QTest::newRow("parallel lines") << "2x-y=1;4x-2y=5" << int(Elimination);
    // clang-format on
}

void LinearSystemsTest::inconsistentSystemHasEmptySets()
{
    QFETCH(QString, system);
    QFETCH(int, method);
    auto harness = Solved(system, method);
    // Both variables are given the empty set, not just the one being solved when the contradiction
    // appeared.
    QCOMPARE(harness->Line(), SystemOf({Membership("x", "null"), Membership("y", "null")}));
    QVERIFY(harness->problem.CheckMode());
    QCOMPARE(harness->Faults(), QString());
    // Two wordings are accepted, as all the rows share this check; one of them must occur
    // somewhere in the explanations.
    QVERIFY(harness->AllTexts().join(QString()).contains(
                QStringLiteral("The given system of equations is inconsistent.")) ||
            harness->AllTexts().join(QString()).contains(QStringLiteral("invalid equation")));
    QCOMPARE(ProblemCommands::SystemResultMessage(harness->problem.LastLine()->root), 223);
}

void LinearSystemsTest::dependentSystemLeavesFreeVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("method");
    // The second equation is twice the first, so it adds no condition and x+y = 2 is all that
    // remains.
    QTest::newRow("elimination") << "x+y=2;2x+2y=4" << int(Elimination);
    QTest::newRow("substitution") << "x+y=2;2x+2y=4" << int(Substitution);
    // clang-format on
}

// One equation is left with the other variable stated free: every real
// number, and the solution set holds the whole line.
void LinearSystemsTest::dependentSystemLeavesFreeVariable()
{
    QFETCH(QString, system);
    QFETCH(int, method);
    auto harness = Solved(system, method);
    Node_Object *last = harness->problem.LastLine()->root;
    // Two lines must be left: the remaining equation and the statement about the free variable.
    QCOMPARE(last->childCount, 2);
    int free = 0;
    QString freeName;
    // Either variable may be the free one, and its line may stand in either place, so every line
    // is compared with both statements. Exactly one match is allowed: with two, the equation would
    // be lost.
    for (Node_Object *line = last->firstChild; line; line = line->next) {
        const QString text = TreeText::Write(line);
        for (const QString name : {"x", "y"}) {
            if (text == AnswerLines::Canonical(Membership(name, "real"))) {
                ++free;
                freeName = name;
            }
        }
    }
    QCOMPARE(free, 1);
    QVERIFY(harness->problem.CheckMode());
    QCOMPARE(harness->Faults(), QString());
    QVERIFY(harness->AllTexts().join(QString()).contains(
        QStringLiteral("Since there are more variables than equations, the system is dependent.")));
    QCOMPARE(ProblemCommands::SystemResultMessage(last), 17);
    // The equation left is the line x + y = 2: its points solve it.
    Node_Object *equation =
        last->firstChild->type == NodeType::Equal ? last->firstChild : last->lastChild;
    // The type is checked before the node is evaluated as an equation; the line was picked by
    // position and could otherwise be the membership.
    QCOMPARE(equation->type, int(NodeType::Equal));
    // Each point has y = 2-t, for example -2.5 and 4.5. Several points are needed: an equation
    // such as x = 4 would pass at t = 4 but fail at 0. The form of the equation is left open.
    for (double t : {-2.5, 0.0, 4.0})
        QCOMPARE(EqualityCheck::HoldsAt(equation, {{"x", t}, {"y", 2.0 - t}}), 1);
}

void LinearSystemsTest::eliminationMultipliesByFactors_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    // 5·3y = 15y and -3·5y = -15y cancel when the equations are added. The minus goes to the
    // second factor here, while in the other two rows it is the first factor that is negative.
    QTest::newRow("last terms 3y, 5y: 5 and -3") << "2x+3y=7;3x+5y=11" << 5.0 << -3.0;
    // x would need -3 and 1, y needs -2 and 1. Both leave one equation unmultiplied, so the choice
    // falls to the last terms: -2y+2y = 0.
    QTest::newRow("ties go to the last terms") << "x+y=5;3x+2y=12" << -2.0 << 1.0;
    // x has the coefficient 1 in both equations, so -1 on the first is enough. The 1 for the
    // second means that its left side is still a plain sum.
    QTest::newRow("first terms x, -x: -1 only") << "x+2y=4;x+3y=5" << -1.0 << 1.0;
    // clang-format on
}

void LinearSystemsTest::eliminationMultipliesByFactors()
{
    QFETCH(QString, system);
    QFETCH(double, first);
    QFETCH(double, second);
    auto harness = Solved(system, Elimination);
    const int index = FirstLineWithRule(*harness, QStringLiteral("EliminationMultipliers"));
    // Guards the read below against the -1 that stands for a missing rule.
    QVERIFY(index > 0);
    Node_Object *multiplied = harness->problem.lines.at(index)->root;
    // The factors are read from the written line, not from the chooser, so this also shows that
    // each factor reached its own equation.
    QCOMPARE(Multiplier(multiplied->firstChild), first);
    QCOMPARE(Multiplier(multiplied->lastChild), second);
    QVERIFY(harness->AllTexts().join(QString()).contains(QStringLiteral("is multiplied by")));
    QCOMPARE(harness->Faults(), QString());
    QCOMPARE(
        SubstitutionFailures(harness->problem.FirstLine()->root, harness->problem.LastLine()->root),
        QStringList());
}

void LinearSystemsTest::eliminationFactors_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("factor1");
    QTest::addColumn<double>("factor2");
    QTest::addColumn<QString>("name");
    // 3y and -3y are already opposite, so both factors are 1 and adding the equations removes y at
    // once.
    QTest::newRow("opposite last terms: nothing to multiply") << "2x+3y=7;4x-3y=5" << 1.0 << 1.0 << "y";
    // x would need 3 and -2, y needs 5 and -3. No factor is 1 in either pair, and then the last
    // terms are taken.
    QTest::newRow("both pairs without unit factors: the last") << "2x+3y=7;3x+5y=11" << 5.0 << -3.0 << "y";
    QTest::newRow("unit pair wins") << "2x+y=7;3x+y=11" << -1.0 << 1.0 << "y";
    // The x terms match and need only a sign, while 2y and 3y would need two real factors, so here
    // the first terms win over the last.
    QTest::newRow("first terms win with the higher score") << "x+2y=7;x+3y=11" << -1.0 << 1.0 << "x";
    QTest::newRow("decimals: product of the coefficients") << "0.5x+y=1;1.5x+y=2" << -1.0 << 1.0 << "y";
    // 0.5·1.5 = 0.75 and 1.5·(-0.5) = -0.75, so x cancels with each coefficient used as the
    // other's factor. Eliminating y would take 3 and -2.
    QTest::newRow("decimals: a factor of one and a half counts as a unit") << "0.5x+2y=1;1.5x+3y=2" << 1.5 << -0.5 << "x";
    // clang-format on
}

void LinearSystemsTest::eliminationFactors()
{
    QFETCH(QString, system);
    QFETCH(double, factor1);
    QFETCH(double, factor2);
    QFETCH(QString, name);
    StepHarness harness(system);
    Node_Object *root = harness.problem.LastLine()->root;
    // Both start at 0, which no row expects, so a factor that the function leaves unset makes the
    // test fail.
    double f1 = 0.0;
    double f2 = 0.0;
    QString chosen;
    // The function gets the two left sides, not the equations: each root child is an equation and
    // its first child is the left side. The three results come back through the last arguments.
    ChooseEliminationVariable(root->firstChild->firstChild, root->lastChild->firstChild, f1, f2,
                              chosen);
    QCOMPARE(f1, factor1);
    QCOMPARE(f2, factor2);
    QCOMPARE(chosen, name);
}

void LinearSystemsTest::eliminationRefusesProductOfSum()
{
    SystemStep step(QStringLiteral("2(x+y)=4;x-y=0"));
    // The stage is set by hand so that the step starts in the middle of the method, without the
    // passes that would lead there. It sits on the root node of the system.
    step.System()->stage = 13;
    const RuleOutcome outcome = EliminationStep(step.record, step.System(), QStringLiteral("x,y"));
    // 2(x+y) is a number times a sum, not a sum of single terms with one coefficient each. The
    // step leaves the system as it is and reports the refusal through its outcome, the scope's
    // result and the stage.
    QVERIFY(!outcome.changed);
    // The refusal travels back to the step pass, which makes it the
    // pending message.
    QCOMPARE(outcome.message, int(kEliminationRefused));
    // Still -1 because only the step ran here, without the pass that would take over the message.
    QCOMPARE(step.harness.problem.PendingMessage(), -1);
    QCOMPARE(step.scope.result, SolveEnd::MethodCannotGoOn);
    QCOMPARE(step.System()->stage, 20);
}

void LinearSystemsTest::addEquationsKeepsFirstEquation()
{
    SystemStep step(QStringLiteral("x+y=5;x-y=1"));
    bool changed = false;
    // Saved as text before the step, since the step works on this same tree and a kept pointer
    // would show the changed state.
    const QString before = TreeText::Write(step.System()->firstChild);
    AddEquationsStep(step.record, step.System(), changed, QStringLiteral(" "));
    QVERIFY(changed);
    // Read again after the step, in case the root was replaced.
    Node_Object *system = step.System();
    QCOMPARE(TreeText::Write(system->firstChild), before);
    Node_Object *added = system->lastChild;
    // Each side of the second equation is now a sum of two parts, its own side first and the one
    // from the first equation second. The same order on both sides keeps x-y with 1 and x+y with
    // 5.
    QCOMPARE(TreeText::Write(added->firstChild->firstChild), ParsedText(QStringLiteral("x-y")));
    QCOMPARE(TreeText::Write(added->firstChild->lastChild), ParsedText(QStringLiteral("x+y")));
    QCOMPARE(TreeText::Write(added->lastChild->firstChild), ParsedText(QStringLiteral("1")));
    QCOMPARE(TreeText::Write(added->lastChild->lastChild), ParsedText(QStringLiteral("5")));
    // One addition is one explanation, although both sides of the equation were changed.
    QCOMPARE(step.harness.problem.LastLine()->explanations.size(), size_t(1));
}

void LinearSystemsTest::cramerZeroDeterminant()
{
    // The determinant is 2·6 - 3·4 = 0. The second equation is twice the first, so the numerators
    // are zero too: 8·6 - 3·16 and 2·16 - 8·4.
    auto harness = Solved(QStringLiteral("2x+3y=8;4x+6y=16"), Cramer);
    QCOMPARE(harness->problem.PendingMessage(), int(kCramerZeroDeterminant));
    QVERIFY(harness->problem.CheckMode());
    QCOMPARE(LinesWithRule(*harness, QStringLiteral("CramersRuleTwo")), 1);
    // The quotients with the zero denominator stay in the line.
    Node_Object *last = harness->problem.LastLine()->root;
    QCOMPARE(last->childCount, 2);
    // The right side of the first line must still be a quotient. Simplifying it would mean
    // dividing by zero, so the solving ends here with the message.
    QCOMPARE(last->firstChild->lastChild->type, int(NodeType::Dive));
    QCOMPARE(harness->Faults(), QString());
}

void LinearSystemsTest::cramerCompletesSingleTermSides()
{
    SystemStep step(QStringLiteral("x=3;x+y=5"), Cramer);
    // Starts as true so that the check below proves that the step itself sets it to false: filling
    // in a zero term does not count as a change.
    bool changed = true;
    CompleteLeftSidesStep(step.record, step.System(), changed, QStringLiteral("x,y"));
    QVERIFY(!changed);
    // The missing y is written as 0·y, which gives the rule a coefficient for each variable in
    // both equations.
    QCOMPARE(TreeText::Write(step.System()->firstChild->firstChild),
             ParsedText(QStringLiteral("x+0*y")));
    // With the zero filled in, the determinant is 1·1 - 0·1 = 1, so x = 3·1 - 0·5 = 3 and y = 1·5
    // - 3·1 = 2.
    auto harness = Solved(QStringLiteral("x=3;x+y=5"), Cramer);
    QCOMPARE(harness->Line(), ParsedText(QStringLiteral("x=3;y=2")));
    QVERIFY(harness->AllTexts().join(QString()).contains(QStringLiteral("no variable term")));
    QCOMPARE(harness->Faults(), QString());
}

void LinearSystemsTest::cramerRefusesThirdVariable()
{
    auto harness = Solved(QStringLiteral("x+y+z=3;x-y=1"), Cramer);
    QCOMPARE(harness->problem.PendingMessage(), int(kCannotUseCramer));
    // The refusal comes before a step is written: index 0 is the problem itself, so no
    // half-finished line is left behind.
    QCOMPARE(harness->problem.LastIndex(), 0);
}

// The substitution states work on the variable chosen in an earlier pass:
// the problem keeps it between passes.
void LinearSystemsTest::substitutionKeepsChosenVariable()
{
    // Built by hand instead of through Solved, because the test has to stop after single steps and
    // look at the state between them.
    StepHarness harness(QStringLiteral("y=2x+1;3x+y=6"));
    harness.problem.SetSolveFor(QStringLiteral("x,y"));
    harness.problem.EditSettings().systemMethod = Substitution;
    QVERIFY(harness.Step());
    // y is explicit already, so the first step is the substitution itself. 3x+(2x+1) = 6 gives x =
    // 1, and y = 2·1+1 = 3.
    QCOMPARE(harness.Line(), ParsedText(QStringLiteral("y=2x+1;3x+(2x+1)=6")));
    QVERIFY(harness.Rules().contains(QStringLiteral("SubstituteToReduce")));
    // y went into the second equation, which is solved for x next.
    QCOMPARE(harness.problem.ChosenVariable(), 0);
    QVERIFY(harness.Step());
    // The index counts within the solve-for list, so 0 is x. It has to be the same after the
    // second step; a changed index would make the next pass solve for y instead.
    QCOMPARE(harness.problem.ChosenVariable(), 0);
    harness.RunToAnswer();
    QCOMPARE(harness.Line(), ParsedText(QStringLiteral("x=1;y=3")));
    QCOMPARE(harness.Faults(), QString());
}

void LinearSystemsTest::explicitSecondEquationMovesFirst()
{
    StepHarness harness(QStringLiteral("3x+y=6;y=2x+1"));
    harness.problem.SetSolveFor(QStringLiteral("x,y"));
    harness.problem.EditSettings().systemMethod = Substitution;
    QVERIFY(harness.Step());
    // The first step only swaps the equations; nothing is put in yet. From here the system is the
    // one of the test above, with the explicit equation first.
    QCOMPARE(harness.Line(1), ParsedText(QStringLiteral("y=2x+1;3x+y=6")));
    QVERIFY(harness.AllTexts().join(QString()).contains(QStringLiteral("explicitly")));
}

// The check puts the answer into the original equations, which both end 0 = 0.
void LinearSystemsTest::checkConfirmsAnswer()
{
    auto harness = Solved(QStringLiteral("x+y=5;x-y=1"), Elimination);
    // Solved stops at the answer with the check still to do; this second run carries it out.
    // CheckDone becomes true only through this call, so the order matters.
    harness->Run();
    QVERIFY(harness->problem.CheckDone());
    QCOMPARE(harness->Line(), ParsedText(QStringLiteral("0=0;0=0")));
    QCOMPARE(harness->problem.PendingMessage(), int(kOriginalSolutionValid));
    QCOMPARE(harness->Faults(), QString());
}

// The solvers read the names of a solve-for list one at a time; a name
// past the end is a null text, an empty one an empty text.
void LinearSystemsTest::nameAtReadsOneName_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // A column of its own, since a null QString and an empty one compare equal and the name column
    // cannot tell them apart.
    QTest::addColumn<bool>("null");
    QTest::newRow("only name") << "x" << 0 << "x" << false;
    QTest::newRow("first of three") << "x,y,z" << 0 << "x" << false;
    QTest::newRow("middle") << "x,y,z" << 1 << "y" << false;
    QTest::newRow("last") << "x,y,z" << 2 << "z" << false;
    QTest::newRow("long names") << "ab,cd" << 1 << "cd" << false;
    // Negative indexes count from the end, as in QString::section, so -1 is the last name.
    QTest::newRow("counted from the end") << "x,y,z" << -1 << "z" << false;
    QTest::newRow("past the end") << "x,y" << 2 << "" << true;
    QTest::newRow("far past the end") << "x,y" << 7 << "" << true;
    // An empty list has one empty name, so index 0 is inside it and the result is not null. The
    // null list below gives a null text for the same index.
    QTest::newRow("empty list") << "" << 0 << "" << false;
    QTest::newRow("null list") << QString() << 0 << "" << true;
    QTest::newRow("empty name") << "x,,z" << 1 << "" << false;
    // A trailing comma opens one more name, which is empty but present, unlike an index past the
    // end.
    QTest::newRow("empty last name") << "x," << 1 << "" << false;
}

void LinearSystemsTest::nameAtReadsOneName()
{
    QFETCH(QString, names);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, null);
    const QString read = NameAt(names, index);
    QCOMPARE(read, name);
    // Callers can tell a missing name from an empty one only by isNull, so it is compared
    // separately from the text.
    QCOMPARE(read.isNull(), null);
    // The same as the list's own section, null or not.
    const QString section = names.section(QLatin1Char(','), index, index);
    // QString::section serves as the reference: NameAt must agree with it in text and in being
    // null, so a row with a wrong expectation would show up here as well.
    QCOMPARE(read, section);
    QCOMPARE(read.isNull(), section.isNull());
}

// Makes this file a test program of its own, with its own main function, separate from the other
// solving tests.
QTEST_MAIN(LinearSystemsTest)
#include "tst_linearsystems.moc"
