// The guard of the step loops: trees that come round again or grow without end stop a loop of
// passes and a problem's Simplify command.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TreeShape.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/CycleGuard.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "support/AnswerText.h"
#include "support/CommandRun.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(CycleGuard::Verdict)

namespace {

// A problem whose loops report to its own record.
struct WatchedProblem
{
    WatchedProblem() { problem.checks = &record; }
    WatchedProblem(const WatchedProblem &) = delete;
    WatchedProblem &operator=(const WatchedProblem &) = delete;

    StepCheckRecord record;
    Data problem{nullptr};
};

// The trees of the texts, on one scratch line.
class Trees
{
public:
    explicit Trees(const QStringList &texts)
    {
        for (const QString &text : texts) {
            Node_Object *tree = ParseLine(text, &line);
            if (!tree)
                qFatal("unreadable tree text: %s", qPrintable(text));
            owned.push_back(tree);
        }
    }
    ~Trees()
    {
        for (Node_Object *tree : owned)
            Node_Object::DeleteSubtree(tree);
    }
    Trees(const Trees &) = delete;
    Trees &operator=(const Trees &) = delete;

    std::vector<const Node_Object *> All() const { return {owned.begin(), owned.end()}; }

private:
    Tree_Object line{0, 0, nullptr, nullptr, nullptr};
    std::vector<Node_Object *> owned;
};

// x, x + 1, x + 1 + 1 ...: each tree two nodes larger than the one before.
QStringList Growing(int count)
{
    QStringList texts;
    QString text = QStringLiteral("x");
    for (int i = 0; i < count; ++i) {
        texts << text;
        text += QStringLiteral("+1");
    }
    return texts;
}

// Growing, but every third tree drops back a little, as a circle of
// factoring out and adding over the common denominator does while it nests.
QStringList GrowingWithDips(int count)
{
    QStringList texts;
    QString text = QStringLiteral("x");
    for (int i = 0; i < count; ++i) {
        texts << (i % 3 == 2 ? text.left(text.size() - 2) : text);
        text += QStringLiteral("+1");
    }
    return texts;
}

} // namespace

class CycleGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheTrees_data();
    void judgesTheTrees();
    void lastFedStandsForTheTreeFed_data();
    void lastFedStandsForTheTreeFed();
    void lastFedAfterNullAndFromARecord();
    void lastFedForNewLineIsTheNewLinesRecord_data();
    void lastFedForNewLineIsTheNewLinesRecord();
    void lastFedForNewLineIsNoneForATreeNotKept();
    void treesOfOtherProgressAreNoCircle();
    void repeatPassesStopsACyclingRulePair();
    void repeatPassesStopsRunawayGrowth();
    void repeatPassesReportsTheTreeItEndsWith();
    void aLoopStartedFromARecordStopsAsItsTreeWould_data();
    void aLoopStartedFromARecordStopsAsItsTreeWould();
    void simplifyStopsBeforeALineRepeats_data();
    void simplifyStopsBeforeALineRepeats();
    void theHarnessFailsWhenTheGuardFires();
};

void CycleGuardTest::judgesTheTrees_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("trees");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<CycleGuard::Verdict>("verdict");
    QTest::addColumn<int>("from");
    using V = CycleGuard::Verdict;
    QTest::newRow("a new tree") << QStringList{"x+1", "x+2"} << 1 << V::Go << -1;
    QTest::newRow("the tree of a pass that only waited")
        << QStringList{"x+1", "x+2", "x+2"} << 1 << V::Go << -1;
    QTest::newRow("a line back at an earlier line")
        << QStringList{"3x(x+1)^2+1", "(3x)(x+1)^2+1", "3x(x+1)^2+1"} << 1 << V::Repeat << 0;
    QTest::newRow("back at the first of several lines")
        << QStringList{"5", "2+3", "4+1", "5"} << 1 << V::Repeat << 0;
    QTest::newRow("passes come back once: no circle yet")
        << QStringList{"a", "b", "a"} << CycleGuard::kRoundsOfPasses << V::Go << -1;
    QTest::newRow("passes come back once and go on")
        << QStringList{"a", "b", "a", "c"} << CycleGuard::kRoundsOfPasses << V::Go << -1;
    QTest::newRow("passes go round twice")
        << QStringList{"a", "b", "a", "b"} << CycleGuard::kRoundsOfPasses << V::Repeat << 1;
    QTest::newRow("a circle of three, twice") << QStringList{"a", "b", "c", "a", "b", "c"}
                                              << CycleGuard::kRoundsOfPasses << V::Repeat << 2;
    QTest::newRow("a circle of three, twice, after a tree of its own")
        << QStringList{"x", "a", "b", "c", "a", "b", "c"} << CycleGuard::kRoundsOfPasses << V::Repeat << 3;
    QTest::newRow("back at a tree too far back for the rounds of passes")
        << QStringList{"a", "b", "c", "d", "a"} << CycleGuard::kRoundsOfPasses << V::Go << -1;
    QTest::newRow("back at a tree as far back, counted as a line")
        << QStringList{"a", "b", "c", "d", "a"} << 1 << V::Repeat << 0;
    const int runaway = CycleGuard::kGrowthWindow + CycleGuard::kGrowthSteps;
    QTest::newRow("growth for as long as it may") << Growing(runaway - 1) << 1 << V::Go << -1;
    QTest::newRow("growth one tree longer") << Growing(runaway) << 1 << V::Growth << 0;
    QTest::newRow("growth that dips every third tree")
        << GrowingWithDips(runaway) << 1 << V::Growth << 0;
    QStringList peak = Growing(CycleGuard::kGrowthSteps);
    for (int i = peak.size() - 1; i >= 0; --i)
        peak << QStringLiteral("y+") + peak.at(i);
    QTest::newRow("growth that comes down again, as an expansion does") << peak << 1 << V::Go << -1;
    // clang-format on
}

void CycleGuardTest::judgesTheTrees()
{
    QFETCH(QStringList, trees);
    QFETCH(int, rounds);
    QFETCH(CycleGuard::Verdict, verdict);
    QFETCH(int, from);
    Trees owned(trees);
    int found = -2;
    QCOMPARE(CycleGuard::Judge(owned.All(), rounds, found), verdict);
    QCOMPARE(found, from);
}

void CycleGuardTest::lastFedStandsForTheTreeFed_data()
{
    judgesTheTrees_data();
}

// A loop hands the guard's record of the tree to the pass that starts from
// that tree: it must be a record of the tree just fed, kept or not.
void CycleGuardTest::lastFedStandsForTheTreeFed()
{
    QFETCH(QStringList, trees);
    Trees owned(trees);
    CycleGuard guard;
    QCOMPARE(guard.LastFed(), nullptr);
    for (const Node_Object *tree : owned.All()) {
        guard.Stop(tree);
        QVERIFY(guard.LastFed());
        QVERIFY(guard.LastFed()->Equals(tree));
    }
}

void CycleGuardTest::lastFedAfterNullAndFromARecord()
{
    Trees owned({QStringLiteral("x+1"), QStringLiteral("x+2")});
    const TreeShape record(owned.All()[0]);
    CycleGuard guard;
    guard.StartFrom(&record);
    QCOMPARE(guard.LastFed(), &record);
    guard.Stop(owned.All()[1]);
    QVERIFY(guard.LastFed()->Equals(owned.All()[1]));
    guard.Stop(nullptr);
    QCOMPARE(guard.LastFed(), nullptr);
    guard.Stop(owned.All()[0]);
    QVERIFY(guard.LastFed()->Equals(owned.All()[0]));
}

void CycleGuardTest::lastFedForNewLineIsTheNewLinesRecord_data()
{
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<double>("numberValue");
    QTest::addColumn<bool>("handed");
    QTest::newRow("digits") << "12" << 12.0 << true;
    QTest::newRow("digits and a point") << "1.5" << 1.5 << true;
    // Each is read back as a value below zero, which becomes the sign.
    QTest::newRow("a minus in the text") << "-5" << 5.0 << false;
    QTest::newRow("a value below zero that its text rounds") << "0" << -1e-12 << false;
}

// The loops of new lines hand the guard's record of the last line to the
// pass on its copy: where making the copy re-reads a number into another
// sign, the guard hands no record, since the copy is not the tree fed.
void CycleGuardTest::lastFedForNewLineIsTheNewLinesRecord()
{
    QFETCH(QString, numberText);
    QFETCH(double, numberValue);
    QFETCH(bool, handed);
    Data problem(nullptr);
    auto *line = new Tree_Object(0, 0, nullptr, nullptr, nullptr);
    Node_Object::DeleteSubtree(line->root);
    line->root = ParseLine(QStringLiteral("x+7"), line);
    problem.AppendLine(line, true);
    auto *number = static_cast<Value_Object *>(line->root->lastChild);
    QCOMPARE(number->type, int(NodeType::Value));
    number->text = numberText;
    number->value = numberValue;
    CycleGuard guard;
    guard.Stop(line->root);
    const TreeShape *record = guard.LastFedForNewLine();
    QCOMPARE(record != nullptr, handed);
    std::unique_ptr<Tree_Object> copy(problem.NewLine(0, 0));
    QCOMPARE(guard.LastFed()->Equals(copy->root), handed);
}

// A tree fed again is not kept: the record of the tree before it stands for
// it, and tells nothing of its numbers' values.
void CycleGuardTest::lastFedForNewLineIsNoneForATreeNotKept()
{
    Trees owned({QStringLiteral("x+7"), QStringLiteral("x+7")});
    CycleGuard guard;
    guard.Stop(owned.All()[0]);
    QVERIFY(guard.LastFedForNewLine());
    guard.Stop(owned.All()[1]);
    QVERIFY(guard.LastFed());
    QCOMPARE(guard.LastFedForNewLine(), nullptr);
}

// The checks of two values of a set can come to the same lines (√(x·x) = 2
// checked at 2 and at -2 both come to 2 = 2 and 0 = 0): fed with the value
// each check is on, their trees are no circle, while a loop going round
// within one check still is.
void CycleGuardTest::treesOfOtherProgressAreNoCircle()
{
    Trees owned({QStringLiteral("x+1"), QStringLiteral("0=0")});
    const Node_Object *substituted = owned.All()[0];
    const Node_Object *identity = owned.All()[1];
    CycleGuard checks;
    QVERIFY(!checks.Stop(substituted, 1));
    QVERIFY(!checks.Stop(identity, 1));
    QVERIFY(!checks.Stop(substituted, 2));
    QVERIFY(!checks.Stop(identity, 2));
    QCOMPARE(checks.LastVerdict(), CycleGuard::Verdict::Go);
    CycleGuard oneCheck;
    QVERIFY(!oneCheck.Stop(substituted, 1));
    QVERIFY(!oneCheck.Stop(identity, 1));
    QVERIFY(!oneCheck.Stop(substituted, 1));
    QVERIFY(oneCheck.Stop(identity, 1));
    QCOMPARE(oneCheck.LastVerdict(), CycleGuard::Verdict::Repeat);
    // The same tree fed again with new progress is kept as a tree of its own.
    CycleGuard again;
    again.Stop(substituted, 1);
    again.Stop(substituted, 2);
    QVERIFY(again.LastFedForNewLine());
}

// Two rules that undo each other, as the arrangement for expansion and the
// bracket removal of products once did: a + b → b + a and back. Each pass
// replaces the tree by a new one and deletes the old, so the loop can only
// read the tree through the caller's own pointer.
void CycleGuardTest::repeatPassesStopsACyclingRulePair()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(QStringLiteral("x+1"), &line);
    WatchedProblem watched;
    int passes = 0;
    const bool any = StepContext::RepeatPasses(
        watched.problem,
        [&]() {
            ++passes;
            Node_Object *swapped =
                ParseLine(passes % 2 ? QStringLiteral("1+x") : QStringLiteral("x+1"), &line);
            Node_Object::DeleteSubtree(tree);
            tree = swapped;
            return true;
        },
        [&]() -> const Node_Object * { return tree; });
    QVERIFY(any);
    QCOMPARE(passes, 2 * CycleGuard::kRoundsOfPasses - 1);
    QCOMPARE(watched.record.cycles, 1);
    QCOMPARE(watched.record.boundHits, 0);
    Node_Object::DeleteSubtree(tree);
}

// A rule that nests its tree one level deeper at every pass is stopped
// long before the pass limit.
void CycleGuardTest::repeatPassesStopsRunawayGrowth()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(QStringLiteral("x"), &line);
    QString text = QStringLiteral("x");
    WatchedProblem watched;
    int passes = 0;
    StepContext::RepeatPasses(
        watched.problem,
        [&]() {
            ++passes;
            text = QStringLiteral("(%1)/x").arg(text);
            Node_Object::DeleteSubtree(tree);
            tree = ParseLine(text, &line);
            return true;
        },
        [&]() -> const Node_Object * { return tree; });
    // The tree before the first pass counts as the first of the trees.
    QCOMPARE(passes, CycleGuard::kGrowthWindow + CycleGuard::kGrowthSteps - 1);
    QCOMPARE(watched.record.cycles, 1);
    Node_Object::DeleteSubtree(tree);
}

// A loop whose trees all differ and keep their size runs to the pass limit;
// the bound is reported with the tree the loop ends with. (The report once
// read the tree named when the loop began, which the passes had deleted:
// x/0 = 1 and x = -inf crashed there.)
void CycleGuardTest::repeatPassesReportsTheTreeItEndsWith()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = new Value_Object(0.0, &line);
    WatchedProblem watched;
    int passes = 0;
    const bool any = StepContext::RepeatPasses(
        watched.problem,
        [&]() {
            ++passes;
            Node_Object::DeleteSubtree(tree);
            tree = new Value_Object(static_cast<double>(passes), &line);
            return true;
        },
        [&]() -> const Node_Object * { return tree; });
    QVERIFY(any);
    QCOMPARE(passes, StepContext::kMaxPasses);
    QCOMPARE(watched.record.boundHits, 1);
    Node_Object::DeleteSubtree(tree);
}

// A caller that has recorded the tree before the first pass starts the
// guard from that record: the loop stops after as many passes as a loop fed
// the tree itself, and the tree the passes delete is never read again.
void CycleGuardTest::aLoopStartedFromARecordStopsAsItsTreeWould_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("trees");
    QTest::addColumn<int>("passes");
    QTest::newRow("a rule pair going round")
        << QStringList{QStringLiteral("x+1"), QStringLiteral("1+x")} << 2 * CycleGuard::kRoundsOfPasses - 1;
    QStringList growing;
    QString text = QStringLiteral("x");
    for (int i = 0; i < CycleGuard::kGrowthWindow + CycleGuard::kGrowthSteps + 2; ++i) {
        growing << text;
        text = QStringLiteral("(%1)/x").arg(text);
    }
    QTest::newRow("runaway growth") << growing << CycleGuard::kGrowthWindow + CycleGuard::kGrowthSteps - 1;
    QTest::newRow("a first pass that changes nothing") << QStringList{QStringLiteral("x+1")} << 1;
    // clang-format on
}

void CycleGuardTest::aLoopStartedFromARecordStopsAsItsTreeWould()
{
    QFETCH(QStringList, trees);
    QFETCH(int, passes);
    // The trees cycle through the list; a one-tree list is a pass that
    // changes nothing.
    WatchedProblem watched;
    const auto run = [&trees, &watched](bool fromRecord, bool &any) {
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        Node_Object *tree = ParseLine(trees.first(), &line);
        int count = 0;
        const auto pass = [&]() {
            ++count;
            if (trees.size() == 1)
                return false;
            Node_Object::DeleteSubtree(tree);
            tree = ParseLine(trees.at(count % trees.size()), &line);
            return true;
        };
        const auto witness = [&]() -> const Node_Object * { return tree; };
        if (fromRecord) {
            const TreeShape record(tree);
            any = CycleGuard::RepeatPassesFrom(watched.problem, record, pass, witness);
        } else {
            any = StepContext::RepeatPasses(watched.problem, pass, witness);
        }
        Node_Object::DeleteSubtree(tree);
        return count;
    };
    bool anyFromTree = false;
    bool anyFromRecord = false;
    QCOMPARE(run(false, anyFromTree), passes);
    QCOMPARE(run(true, anyFromRecord), passes);
    QCOMPARE(anyFromRecord, anyFromTree);
    QCOMPARE(anyFromRecord, trees.size() > 1);
    QCOMPARE(watched.record.cycles, trees.size() > 1 ? 2 : 0);
}

void CycleGuardTest::simplifyStopsBeforeALineRepeats_data()
{
    // clang-format off
    QTest::addColumn<bool>("all");
    QTest::newRow("Simplify") << false;
    QTest::newRow("Simplify all") << true;
    // clang-format on
}

// A problem whose next line would be its first again: 5, then 2 + 3 as a
// step might have written it. The command shows why it stopped and adds no
// line; nothing repeats.
void CycleGuardTest::simplifyStopsBeforeALineRepeats()
{
    QFETCH(bool, all);
    CommandRun run(QStringLiteral("5"));
    Data &problem = *run.page.data;
    auto *line = problem.NewLine(0, 0);
    Node_Object::DeleteSubtree(line->root);
    line->root = ParseLine(QStringLiteral("2+3"), line);
    problem.AppendLine(line, true);
    if (all)
        run.SimplifyAll();
    else
        run.Simplify();
    QCOMPARE(run.Lines(), QStringList{"2 + 3"});
    QCOMPARE(run.Messages(), QStringList{MessageText(kUnableToSimplify)});
    QCOMPARE(run.check.record.cycles, 1);
    QCOMPARE(run.page.busy, 0);
    QVERIFY2(run.check.failures.isEmpty(), qPrintable(run.check.failures.join('\n')));
}

// The harness that steps a problem for the engine tests stops where the
// command stops, and fails the test: a cycle never passes unnoticed.
void CycleGuardTest::theHarnessFailsWhenTheGuardFires()
{
    StepHarness harness(QStringLiteral("5"));
    harness.AppendLine(QStringLiteral("2+3"));
    QEXPECT_FAIL("", "the next step would repeat the first line", Continue);
    const bool stepped = harness.Step();
    QVERIFY(!stepped);
    QCOMPARE(harness.problem.LastIndex(), 1);
    QCOMPARE(harness.problem.PendingMessage(), int(kUnableToSimplify));
    QVERIFY(harness.Faults().contains(QStringLiteral("circle")));
}

QTEST_MAIN(CycleGuardTest)
#include "tst_cycleguard.moc"
