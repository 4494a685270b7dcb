// The engine's own checks: every step an equality, answers that satisfy their problem, and random
// problems run to the end.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// A random school-algebra expression in the parser's text form: sums,
// products, quotients, powers and brackets of small integers, a decimal now
// and then, and the variables x and y.
class ExpressionMaker
{
public:
    // The same seed gives the same sequence of expressions, so a failing problem turns up again on
    // the next run.
    explicit ExpressionMaker(quint32 seed) : random(seed) {}

    // Each level joins two smaller expressions, so depth 3 gives at most 8 leaves. One call in
    // four stops early with a leaf, which varies the shapes.
    QString Make(int depth)
    {
        if (depth == 0 || random.bounded(4) == 0)
            return Leaf();
        // Both parts are drawn in statements of their own, because the order of two calls inside
        // one expression is not fixed and the sequence would then depend on the compiler. The
        // second is drawn even where the case below drops it.
        const QString a = Make(depth - 1);
        const QString b = Make(depth - 1);
        switch (random.bounded(6)) {
        case 0:
            // No brackets are added here, so precedence may regroup the parts: x+1 times 2 is
            // written x+1*2. The text is still a valid expression, just another one.
            return a + QLatin1Char('+') + b;
        case 1:
            return a + QLatin1Char('-') + b;
        case 2:
            return a + QLatin1Char('*') + b;
        case 3:
            return QStringLiteral("(%1)/(%2)").arg(a, b);
        case 4:
            // The upper bound is exclusive, so the exponent is 2 or 3.
            return QStringLiteral("(%1)^%2").arg(a).arg(random.bounded(2, 4));
        default:
            return QStringLiteral("(%1)").arg(a);
        }
    }

private:
    QString Leaf()
    {
        switch (random.bounded(5)) {
        case 0:
            return QStringLiteral("x");
        case 1:
            return QStringLiteral("y");
        case 2:
            // Gives 0.1 to 0.99. A draw of 50 is written 0.50, with its trailing zero, while a
            // zero right after the point cannot occur.
            return QStringLiteral("0.%1").arg(random.bounded(1, 100));
        // Two draws in five land here. The number runs from 1 to 9, so a zero can arise from
        // arithmetic, as in 3-3, but not as a leaf.
        default:
            return QString::number(random.bounded(1, 10));
        }
    }

    QRandomGenerator random;
};

} // namespace

class StepChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void equalityCheckCatchesAStepThatChangesTheValue();
    void equalityCheckKeepsRelationsToTheirTruth();
    void largeCancellingTerms_data();
    void largeCancellingTerms();
    void silentChange_data();
    void silentChange();
    void aBracketAtTheRootIsComparedWithoutBeingFreed();
    void substitution_data();
    void substitution();
    void randomProblemsRunToTheEnd();
};

// Qt Test calls this before each test function and each data row, so the shared entry is set again
// whatever ran before.
void StepChecksTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void StepChecksTest::equalityCheckCatchesAStepThatChangesTheValue()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(+Literal x, +Value 2)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    EqualityCheck check;
    // The check has to watch the problem before the first step is made, or that step would go
    // unseen.
    check.Watch(problem);
    {
        // x + 2 → x + 3 (wrong on purpose)
        RewriteStep step(context, line->root->lastChild, "WrongForTest", 0);
        step.Replace(line->root->lastChild, new Value_Object(3.0, line.get()), nullptr);
    }
    QCOMPARE(check.failures.size(), 1);
    QVERIFY(check.failures.front().startsWith(QLatin1String("WrongForTest")));

    {
        // x + 3 → 3 + x
        RewriteStep step(context, line->root, "SwapForTest", 0);
        // Once x is unlinked, the 3 is the first child, so inserting after firstChild puts x
        // behind it.
        Node_Object *first = line->root->firstChild;
        Node_Object::Unlink(first, false);
        Node_Object::InsertChildAfter(first, line->root, line->root->firstChild);
        step.Record(line->root, nullptr);
    }
    QCOMPARE(check.failures.size(), 1);
    // A step counts as checked only when it passes: the wrong one went to the failures, the swap
    // is the one counted.
    QCOMPARE(check.stepsChecked, 1);
}

void StepChecksTest::largeCancellingTerms_data()
{
    // clang-format off
    QTest::addColumn<int>("wrongTerm"); // -1: every coefficient right
    QTest::newRow("right expansion") << -1;
    // The coefficient at k = 9 is 92378, so an error of one is small beside its own term and must
    // still be found.
    QTest::newRow("the middle coefficient off by one") << 9;
    QTest::newRow("the second coefficient off by one") << 1;
    // The last coefficient is 1, so the wrong term is written 2*b^19.
    QTest::newRow("the last coefficient off by one") << 19;
    // clang-format on
}

// (a+b)^19 multiplied out sums terms near 10^13 at the sample points while
// the value stays small: rounding is no fault, a wrong coefficient is.
void StepChecksTest::largeCancellingTerms()
{
    QFETCH(int, wrongTerm);
    QStringList terms;
    qint64 coefficient = 1;
    for (int k = 0; k <= 19; ++k) {
        // Just the written number is altered. The running coefficient stays right, so the error
        // does not spread to later terms.
        const qint64 written = coefficient + (k == wrongTerm ? 1 : 0);
        // A coefficient of 1 is left out, and the star is added only after something already
        // written, so the first term reads a^19 and not *a^19.
        QString term = written == 1 ? QString() : QString::number(written);
        if (19 - k > 0)
            term += (term.isEmpty() ? "" : "*") + QStringLiteral("a^%1").arg(19 - k);
        if (k > 0)
            term += (term.isEmpty() ? "" : "*") + QStringLiteral("b^%1").arg(k);
        terms << term;
        // The next binomial coefficient comes from this one. Multiplying before dividing keeps the
        // integer division exact: 19*18/2 = 171.
        coefficient = coefficient * (19 - k) / (k + 1);
    }
    auto line = TreeText::Line(ParsedText(QStringLiteral("(a+b)^19")));
    auto expanded = TreeText::Line(ParsedText(terms.join(QLatin1Char('+'))));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    EqualityCheck check;
    check.Watch(problem);
    {
        RewriteStep step(context, line->root, "ExpandForTest", 0);
        // The step takes a clone, so the expanded line keeps its own tree to delete. The clone's
        // nodes are given to the other line before they take its root's place.
        Node_Object *expansion = expanded->root->CloneSubtree();
        DetachClone(expansion, true);
        Node_Object::SetOwnerRecursive(line.get(), expansion);
        step.Replace(line->root, expansion, nullptr);
    }
    QCOMPARE(check.failures.size(), wrongTerm < 0 ? 0 : 1);
    QCOMPARE(check.stepsChecked, wrongTerm < 0 ? 1 : 0);
}

void StepChecksTest::equalityCheckKeepsRelationsToTheirTruth()
{
    auto line = TreeText::Line(QStringLiteral("+LessThan(+Literal x, +Value 1)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    EqualityCheck check;
    check.Watch(problem);
    {
        // x < 1 → x > 1 (wrong on purpose)
        RewriteStep step(context, line->root, "ReverseForTest", 0);
        // A relation has no number to compare, but its truth changes: at x = 0, 0 < 1 holds and 0
        // > 1 does not. The node is altered in place, so the step records the same node.
        line->root->type = NodeType::GreaterThan;
        step.Record(line->root, nullptr);
    }
    QCOMPARE(check.failures.size(), 1);
}

void StepChecksTest::silentChange_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("explain");
    QTest::addColumn<bool>("reported");

    const QString sum = QStringLiteral("+Plus(+Literal x, +Value 2)");
    QTest::newRow("changed without a step") << sum << false << true << true;
    QTest::newRow("changed with a step") << sum << true << true << false;
    QTest::newRow("explanations off") << sum << false << false << false;
    // Tidying alone takes the brackets off the 2: no rule made that change.
    QTest::newRow("tidying only") << "+Plus(+Literal x, +Parenthesis(+Value 2))" << false << true
                                  << false;
    // clang-format on
}

void StepChecksTest::silentChange()
{
    QFETCH(QString, tree);
    QFETCH(bool, recorded);
    QFETCH(bool, explain);
    QFETCH(bool, reported);

    auto line = TreeText::Line(tree);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    StepCheckRecord record;
    problem.checks = &record;
    context.explain = explain;
    // Built while the tree is still untouched, as Verify later holds the changed tree against this
    // starting state.
    StepChecks::SilentChangeCheck check(context, line->root);
    Node_Object *last = line->root->lastChild;
    // The tidying row is the one whose last term is a bracket, so the shape of the tree selects
    // the branch.
    if (last->type == NodeType::Parenthesis) {
        line->root = TidyNode(line->root, false);
        // Both branches set the flag by hand, so the rows differ in the step and the explain
        // setting and not in whether a change was announced.
        context.changed = true;
    } else {
        // x + 2 → x + 3, by a rule that forgets its step unless recorded is set.
        RewriteStep step(context, last, "SilentForTest", 0);
        if (recorded)
            step.Replace(last, new Value_Object(3.0, line.get()), nullptr);
        else
            ReplaceSubtree(last, new Value_Object(3.0, line.get()));
        context.changed = true;
    }
    // The expectation must be set before Verify runs. Qt Test fails the test if the warning never
    // comes, so this also proves that it was given.
    if (reported)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without recording a step"));
    check.Verify(line->root);
    QCOMPARE(record.silentChanges, reported ? 1 : 0);
}

// Regression: the comparison copy took a single-part bracket at the root
// away and then deleted the part that had taken its place.
void StepChecksTest::aBracketAtTheRootIsComparedWithoutBeingFreed()
{
    auto line = TreeText::Line(QStringLiteral("-Parenthesis(+Multiply(+Value 2, +Literal x))"));
    Data problem(nullptr);
    StepCheckRecord record;
    problem.checks = &record;
    StepContext context(&problem, false, false, &RunStepPass);
    StepChecks::SilentChangeCheck check(context, line->root);
    // Nothing was changed, but the flag says so, which leaves it to the comparison of the trees to
    // find no difference.
    context.changed = true;
    check.Verify(line->root);
    QCOMPARE(record.silentChanges, 0);
    // Reading the tree after Verify shows that the line still holds its bracket and the minus on
    // it.
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("-Parenthesis(+Multiply(+Value 2, +Literal x))"));
}

void StepChecksTest::substitution_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("holds");

    QTest::newRow("linear") << "2x+1=7" << "x=3" << true;
    QTest::newRow("wrong value") << "2x+1=7" << "x=4" << false;
    QTest::newRow("fraction value") << "3x=1" << "x=1/3" << true;
    // One solution is enough, it need not be the full set: (-2)^2 = 4.
    QTest::newRow("negative value") << "x^2=4" << "x=-2" << true;
    // For an inequality a single value is put in: 2+1 = 3, which is below 5.
    QTest::newRow("inequality") << "x+1<5" << "x=2" << true;
    QTest::newRow("system") << "x+y=3;x-y=1" << "x=2;y=1" << true;
    // The first equation holds, 1+2 = 3, but 1-2 = -1, so one failing line spoils the whole
    // answer.
    QTest::newRow("system, one line off") << "x+y=3;x-y=1" << "x=1;y=2" << false;
    // clang-format on
}

void StepChecksTest::substitution()
{
    QFETCH(QString, relation);
    QFETCH(QString, answer);
    QFETCH(bool, holds);

    // The line serves as owner for the nodes of both parsed trees. Neither becomes its root, so
    // both are deleted by hand at the end.
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *problem = ParseLine(relation, &line);
    Node_Object *solution = ParseLine(answer, &line);
    QVERIFY(problem && solution);
    const QStringList failures = SubstitutionFailures(problem, solution);
    QCOMPARE(failures.isEmpty(), holds);
    Node_Object::DeleteSubtree(problem);
    Node_Object::DeleteSubtree(solution);
}

void StepChecksTest::randomProblemsRunToTheEnd()
{
    ExpressionMaker maker(20261214);
    int checked = 0;
    for (int i = 0; i < 150; ++i) {
        const QString text = maker.Make(3);
        // Each problem gets a fresh harness, so no lines or faults carry over, and its text goes
        // into the failure message to identify it.
        StepHarness harness(text);
        harness.Run();
        QVERIFY2(harness.Faults().isEmpty(),
                 qPrintable(text + QLatin1String(": ") + harness.Faults()));
        // Every line made on the way is examined, not just the last, so a broken link is found
        // even if a later step replaced that part.
        for (const auto &line : harness.problem.lines)
            QVERIFY2(TreeText::LinkErrors(line->root).isEmpty(), qPrintable(text));
        checked += harness.check.stepsChecked;
    }
    // The generator makes decimals often enough that steps were compared.
    QVERIFY(checked > 20);
}

QTEST_MAIN(StepChecksTest)
#include "tst_stepchecks.moc"
