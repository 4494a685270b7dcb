// Multiple-choice answers from a solution: the correct answer, the parts that vary, candidates and
// their refusals, whole generations, answer graphs.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/exam/AnswerGenerator.h"
#include "document/exam/AnswerGraphPreparation.h"
#include "document/exam/AnswerRandom.h"
#include "document/exam/DistractorChecks.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "graph/GraphStepRunner.h"
#include "problem/ProblemCommands.h"
#include "solve/GraphStepHook.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/RandomDraws.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace {

using TestSupport::SeededDraws;

// A tree of its own, deleted with the holder; written as the parser or
// TreeText reads it.
struct Tree
{
    // A text that starts with a sign is read as the nested notation, such as "+Equal(+Literal x,
    // +Value 3)", and any other as typed input, such as "x=3". Typed input with a leading minus
    // can therefore not be given here. An unreadable text aborts the program, so node is never
    // null in a test.
    explicit Tree(const QString &text)
    {
        node = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))
                   ? TreeText::Read(text, &line)
                   : ParseLine(text, &line);
        if (!node)
            qFatal("unreadable tree: %s", qPrintable(text));
        // Reading makes the nodes belong to the local line; clearing that leaves a free tree, like
        // those the answer code works with.
        Node_Object::ClearOwnerRecursive(node);
    }
    // The body runs before the members are destroyed, so the nodes are deleted while the line
    // still exists.
    ~Tree() { Node_Object::DeleteSubtree(node); }
    // A copy would delete the same nodes a second time.
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;

    Tree_Object line{0, 0, nullptr, nullptr, nullptr};
    Node_Object *node;
};

// A list of answer slots that deletes its trees.
struct AnswerSlots
{
    // Also deletes the trees that GenerateDistractors() put into the slots, so a test must not
    // delete a tree it has placed here.
    ~AnswerSlots()
    {
        for (Node_Object *answer : answers)
            Node_Object::DeleteSubtree(answer);
    }
    // Gives one text for each slot in slot order, so an index into the result is also the index of
    // the slot.
    QStringList Written() const
    {
        QStringList written;
        for (Node_Object *answer : answers)
            written << AnswerText::Write(answer);
        return written;
    }
    std::vector<Node_Object *> answers;
};

// A comma is a node of its own between its neighbours: the bounds 1 and 4 become "+Multiply(+Value
// 1, +Literal comma, +Value 4)".
QString List(const QString &a, const QString &b)
{
    return QStringLiteral("+Multiply(%1, +Literal comma, %2)").arg(a, b);
}

// Style 0 writes an open interval such as (1, 4) and adds no suffix; style 1 gives
// "+Parenthesis/1", closed at both ends. The sets in braces use "/2" and are written out by the
// tests.
QString Interval(const QString &a, const QString &b, int style = 0)
{
    const QString type =
        style == 0 ? QStringLiteral("+Parenthesis") : QStringLiteral("+Parenthesis/%1").arg(style);
    return QStringLiteral("%1(%2)").arg(type, List(a, b));
}

QString Member(const QString &set)
{
    return QStringLiteral("+Multiply(+Literal x, +Literal belongsto, %1)").arg(set);
}

// Both sets and the union sign stand directly beside x and the membership sign. Some tests use the
// other shape instead, in which the sets sit in a Multiply of their own.
QString Union(const QString &first, const QString &second)
{
    return QStringLiteral("+Multiply(+Literal x, +Literal belongsto, %1, +Literal union, %2)")
        .arg(first, second);
}

// A work problem solving for x, graphing as a page's problem does.
std::unique_ptr<Data> Work(GraphStepHook &graphing, const QString &solveFor = QStringLiteral("x"))
{
    // The Data object keeps only the address of the hook, so the hook has to live longer. With an
    // empty name the solving has to find the unknown itself, as correctAnswerIsTheSolution()
    // checks.
    auto work = std::make_unique<Data>(nullptr);
    work->graphing = &graphing;
    work->SetSolveFor(solveFor);
    return work;
}

// Whether the line holds at the point: both sides evaluated with x and y set.
bool PassesThrough(Node_Object *line, double x, double y)
{
    // Owner of the numbers put in below. It is declared before the copy is made and the copy is
    // deleted before the return, so no node outlives it.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *copy = line->CloneSubtree();
    std::vector<Node_Object *> literals;
    // The literals are collected first and replaced afterwards, because replacing a node during
    // the walk would break the chain of siblings being followed.
    std::function<void(Node_Object *)> collect = [&](Node_Object *node) {
        if (node->type == NodeType::Literal)
            literals.push_back(node);
        for (Node_Object *child = node->firstChild; child; child = child->next)
            collect(child);
    };
    collect(copy);
    for (Node_Object *literal : literals) {
        const QString name = static_cast<Literal_Object *>(literal)->Text();
        // Every name other than x is taken for y, so the function suits only lines in these two
        // variables.
        auto *value = new Value_Object(name == QLatin1String("x") ? x : y, &scratch);
        // The signs of literal and number are multiplied: -x at x = 3 becomes -3, while two minus
        // signs give a plus. This is worked out before the literal is replaced, as it must not be
        // read after that.
        const char sign = literal->sign == value->sign ? '+' : '-';
        Node_Object::ReplaceBy(literal, value, true);
        value->sign = sign;
    }
    // The line must be an equation, its first child the left side and its last child the right. No
    // name is left in the copy, so no variable has to be passed.
    const double left = copy->firstChild->EvaluateSigned(QString(), 0.0);
    const double right = copy->lastChild->EvaluateSigned(QString(), 0.0);
    Node_Object::DeleteSubtree(copy);
    // A small tolerance, since slopes that are fractions do not come out exactly in floating
    // point.
    return std::fabs(left - right) < 1e-9;
}

} // namespace

class AnswerGenerationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs a function once for each row that the function of the same name with _data
    // adds; a failing row does not stop those after it.
    void variationTargets_data();
    void variationTargets();

    void candidateSignsCombine_data();
    void candidateSignsCombine();
    void variantOfTheWholeIsUnusedBesideAPower();

    // These tests hand single candidates to the checks directly, without any random draws.
    void candidateRefusals_data();
    void candidateRefusals();
    void degenerateIntervalBecomesASet();
    void giveawaySets_data();
    void giveawaySets();
    void rootSharedByEveryAnswer();

    // From here whole generations run, with draws that are fixed by a seed or forbidden
    // altogether.
    void distractorsAreDistinctWholeNumbers();
    void keptAnswersStayAndAreNotRepeated();
    void noFreeSlotNeedsNoCandidate();
    void noVariationPossibleAfterTenAttempts();
    void intervalDistractorsAreWellFormed();

    void correctAnswerIsTheSolution();
    void busyFlagIsRestoredAfterSolving();
    void inequalityAnswerTakesTheChosenNotation_data();
    void inequalityAnswerTakesTheChosenNotation();
    void cancelledVariableChoiceIsQuiet();
    void unsolvableQuestionLeavesItsMessage();
    void graphableFormOfTheQuestion();
    void incompleteQuestionIsNotGraphed();
    void matrixQuestionIsNotGraphed();
    void graphicalDistractorsAreGraphable();

    void twoLinesThroughTheSystemsPoint();
    void twoVariableLinesStayUnchanged();
    void solutionNotationOfOtherAnswers_data();
    void solutionNotationOfOtherAnswers();
    void slopeVariations_data();
    void slopeVariations();

private:
    // Shared by all work problems and problems of the tests, which hold its address; as a member
    // it outlives the ones made inside a test.
    GraphStepRunner graphing;
};

void AnswerGenerationTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void AnswerGenerationTest::variationTargets_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    // The order counts: BuildCandidateAnswer() pairs targets and variants by position.
    QTest::addColumn<QStringList>("targets");

    QTest::newRow("equation: its right side") << "x=3" << QStringList{"3"};
    QTest::newRow("expression without powers: itself") << "2x+3" << QStringList{"2x + 3"};
    // The whole expression comes first, then the power without its coefficient: x^2, not 3x^2.
    QTest::newRow("expression with a power: itself and the power")
        << "3x^2+2x" << QStringList{"3x^2 + 2x", "x^2"};
    // A double inequality is nested, -2 < (x < 5). Both bounds are found across the two levels,
    // and the minus belongs to its target.
    QTest::newRow("double inequality: its bounds")
        << "+LessThan(-Value 2, +LessThan(+Literal x, +Value 5))" << QStringList{"-2", "5"};
    QTest::newRow("inequality with a parameter") << "x>a" << QStringList{"a"};
    QTest::newRow("system: each right side") << "+Forest(+Equal(+Literal x, +Value 3), "
                                                "+Equal(+Literal y, +Value 2))"
                                             << QStringList{"3", "2"};
    // The symbol itself is a target, so an answer without solutions can still be varied into
    // another set.
    QTest::newRow("empty set: the symbol") << Member("+Literal null") << QStringList{"∅"};
    // What varies is the set alone; x and the membership sign stay as they are in each candidate.
    QTest::newRow("grouped interval: the set part")
        << Member(QStringLiteral("+Multiply(%1)").arg(Interval("+Value 1", "+Value 4")))
        << QStringList{"(1, 4)"};
    // clang-format on
}

void AnswerGenerationTest::variationTargets()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, targets);
    Tree tree(answer);
    std::unique_ptr<Data> work = Work(graphing);
    std::vector<Node_Object *> found;
    // The targets are nodes inside the given tree and not copies, so nothing is deleted here and
    // they are valid only as long as the tree is.
    AnswerGenerator::CollectVariationTargets(tree.node, found, work.get());
    QStringList written;
    for (Node_Object *target : found)
        written << AnswerText::Write(target);
    QCOMPARE(written, targets);
}

void AnswerGenerationTest::candidateSignsCombine_data()
{
    // clang-format off
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("candidate");

    // The target is the 3 with its minus sign. The variant's plus is multiplied with that minus,
    // which gives -6.
    QTest::newRow("6 for -3") << "+Value 6"
                              << "x = -6";
    // Two minus signs cancel, so the candidate holds 9.
    QTest::newRow("-9 for -3") << "-Value 9"
                               << "x = 9";
    // The target's minus would turn the zero into -0; the result has to be written without a sign.
    QTest::newRow("0 is never negative") << "+Value 0"
                                         << "x = 0";
    // clang-format on
}

void AnswerGenerationTest::candidateSignsCombine()
{
    Tree correct(QStringLiteral("+Equal(+Literal x, -Value 3)"));
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    QFETCH(QString, variant);
    QFETCH(QString, candidate);
    Node_Object *varied = TreeText::Read(variant, &owner);
    // The candidate is a tree of its own: correct keeps its nodes and deletes them itself, and the
    // test deletes the built tree.
    Node_Object *built =
        AnswerGenerator::BuildCandidateAnswer(correct.node, {correct.node->lastChild}, {varied});
    QCOMPARE(AnswerText::Write(built), candidate);
    Node_Object::DeleteSubtree(built);
}

void AnswerGenerationTest::variantOfTheWholeIsUnusedBesideAPower()
{
    Tree correct(QStringLiteral("3x^2+2x"));
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    std::vector<Node_Object *> targets;
    std::unique_ptr<Data> work = Work(graphing);
    AnswerGenerator::CollectVariationTargets(correct.node, targets, work.get());
    // Two targets, the whole at index 0 and x^2 at index 1; the variants below follow that order.
    QCOMPARE(int(targets.size()), 2);
    Node_Object *whole = ParseLine(QStringLiteral("7"), &owner);
    Node_Object *power = ParseLine(QStringLiteral("x^5"), &owner);
    // Putting 7 in place of the whole would lose the rest of the expression. With a power among
    // the targets the variant of the whole is dropped and only x^2 gives way, so 3x^2 + 2x becomes
    // 3x^5 + 2x.
    Node_Object *candidate =
        AnswerGenerator::BuildCandidateAnswer(correct.node, targets, {whole, power});
    QCOMPARE(AnswerText::Write(candidate), QStringLiteral("3x^5 + 2x"));
    Node_Object::DeleteSubtree(candidate);
}

void AnswerGenerationTest::candidateRefusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("accepted");

    const QString one4 = Interval("+Value 1", "+Value 4");
    // [-3, 2] begins left of (1, 4) and reaches into it, so the two parts are neither apart nor in
    // order.
    QTest::newRow("union whose second interval starts inside the first")
        << Union(one4, Interval("-Value 3", "+Value 2", 1)) << false;
    // The number 4 lies in neither part, yet the union is refused: the second part has to start
    // beyond the end of the first, as 5 does in the next row.
    QTest::newRow("union touching at the end of the first")
        << Union(one4, Interval("+Value 4", "+Value 6")) << false;
    QTest::newRow("union apart") << Union(one4, Interval("+Value 5", "+Value 6")) << true;
    QTest::newRow("reversed bounds") << Member(Interval("+Value 4", "+Value 1")) << false;
    // The second part is in order; one reversed part is enough for a refusal.
    QTest::newRow("union with reversed bounds")
        << Union(Interval("+Value 1", "-Value 1"), Interval("+Value 2", "+Value 3")) << false;
    QTest::newRow("bounds in order") << Member(Interval("+Value 1", "+Value 2")) << true;
    QTest::newRow("repeated element")
        << Member(QStringLiteral("+Parenthesis/2(+Multiply(+Value 1, +Literal comma, +Value 2, "
                                 "+Literal comma, +Value 2))"))
        << false;
    // The reversed bounds lie one level deeper, inside a grouping Multiply, and have to be found
    // there as well.
    QTest::newRow("grouped set part is split before the tests")
        << Member(QStringLiteral("+Multiply(%1)").arg(Interval("+Value 4", "+Value 1"))) << false;
    // The list in the test function holds x = 5, so this candidate repeats it while x = 6 in the
    // next row does not.
    QTest::newRow("duplicate of an answer in the list") << "+Equal(+Literal x, +Value 5)" << false;
    QTest::newRow("new answer") << "+Equal(+Literal x, +Value 6)" << true;
    // The Terminal is a place still to be filled in, and an answer with such a place is no answer.
    QTest::newRow("incomplete") << "+Equal(+Literal x, +Terminal)" << false;
    // clang-format on
}

void AnswerGenerationTest::candidateRefusals()
{
    QFETCH(QString, candidate);
    QFETCH(bool, accepted);
    Tree kept(QStringLiteral("+Equal(+Literal x, +Value 5)"));
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = TreeText::Read(candidate, &owner);
    QVERIFY(tree);
    std::unique_ptr<Data> work = Work(graphing);
    // The null entry is a slot still empty, which the comparison with the other answers has to
    // pass over. A refused candidate is not deleted by the call; the test deletes the tree in both
    // cases.
    QCOMPARE(AnswerGenerator::AcceptCandidate(tree, {nullptr, kept.node}, work.get(), false),
             accepted);
    Node_Object::DeleteSubtree(tree);
}

void AnswerGenerationTest::degenerateIntervalBecomesASet()
{
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = TreeText::Read(Member(Interval("+Value 2", "+Value 2", 1)), &owner);
    std::unique_ptr<Data> work = Work(graphing);
    // Accepting may rewrite the tree in place: the closed interval [2, 2] holds just one number
    // and becomes the set {2}. The list of other answers is empty, so only the candidate's own
    // form counts.
    QVERIFY(AnswerGenerator::AcceptCandidate(tree, {}, work.get(), false));
    QCOMPARE(AnswerText::Write(tree), QStringLiteral("x ∈ {2}"));
    Node_Object::DeleteSubtree(tree);
}

void AnswerGenerationTest::giveawaySets_data()
{
    // clang-format off
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("holds");   // the candidate holds the correct set
    QTest::addColumn<bool>("same");    // the same set, listed in another order
    QTest::addColumn<bool>("inside");  // the candidate lies inside the correct set

    const QString to3 = Member(Interval("-Value ∞", "+Value 3"));
    const QString two3 = Member(Interval("+Value 2", "+Value 3"));
    const QString roots = Member(QStringLiteral("+Parenthesis/2(%1)").arg(List("+Value 3", "+Value 2")));
    // [2, 3] holds all of (2, 3) and its two ends besides.
    QTest::newRow("closed where the answer is open") << two3 << Member(Interval("+Value 2", "+Value 3", 1))
                                                     << true << false << false;
    // (-1, 3) covers (2, 3) completely.
    QTest::newRow("wider") << two3 << Member(Interval("-Value 1", "+Value 3")) << true << false << false;
    QTest::newRow("the answer beside another")
        << two3 << Union(Interval("+Value 2", "+Value 3"), Interval("+Value 5", "+Value 6"))
        << true << false << false;
    // (-∞, 1) lies wholly within (-∞, 3).
    QTest::newRow("narrower") << to3 << Member(Interval("-Value ∞", "+Value 1")) << false << false << true;
    // (2, 3) and (3, 4) have no number in common, so neither holds the other.
    QTest::newRow("shifted") << two3 << Member(Interval("+Value 3", "+Value 4")) << false << false << false;
    // The first row turned round: (2, 3) lacks only the ends of [2, 3] and so lies inside it.
    QTest::newRow("open where the answer is closed")
        << Member(Interval("+Value 2", "+Value 3", 1)) << two3 << false << false << true;
    // The order of the elements does not count for SameSet(). The other two checks still answer
    // false, as they look at intervals and not at listed roots.
    QTest::newRow("roots in the other order")
        << roots << Member(QStringLiteral("+Parenthesis/2(%1)").arg(List("+Value 2", "+Value 3")))
        << false << true << false;
    // One common root, 2, does not make {3, 2} and {2, 4} the same set.
    QTest::newRow("other roots")
        << roots << Member(QStringLiteral("+Parenthesis/2(%1)").arg(List("+Value 2", "+Value 4")))
        << false << false << false;
    // Letters have no value to compare, so all three checks answer false although b occurs in both
    // sets.
    QTest::newRow("letters are no numbers")
        << Member(QStringLiteral("+Parenthesis/2(%1)").arg(List("+Literal a", "+Literal b")))
        << Member(QStringLiteral("+Parenthesis/2(%1)").arg(List("+Literal b", "+Literal c")))
        << false << false << false;
    // clang-format on
}

void AnswerGenerationTest::giveawaySets()
{
    QFETCH(QString, correct);
    QFETCH(QString, candidate);
    QFETCH(bool, holds);
    QFETCH(bool, same);
    QFETCH(bool, inside);
    Tree key(correct);
    Tree other(candidate);
    QCOMPARE(DistractorChecks::HoldsCorrectSet(key.node, other.node), holds);
    QCOMPARE(DistractorChecks::SameSet(key.node, other.node), same);
    // Inside the correct set: two such answers give it away, one does not.
    QCOMPARE(DistractorChecks::AllInsideCorrectSet(key.node, {other.node, other.node}), inside);
    // An empty slot keeps the check from answering true even though the other entry lies inside
    // the correct set.
    QVERIFY(!DistractorChecks::AllInsideCorrectSet(key.node, {other.node, nullptr}));
}

// A root that every answer lists points at the one set that shares a root
// with all the others.
void AnswerGenerationTest::rootSharedByEveryAnswer()
{
    auto set = [](const char *a, const char *b) {
        return Member(QStringLiteral("+Parenthesis/2(%1)")
                          .arg(List(QString::fromUtf8(a), QString::fromUtf8(b))));
    };
    Tree key(set("+Value 3", "+Value 2"));
    Tree first(set("-Value 6", "+Value 2"));
    Tree second(set("+Value 2", "+Value 4"));
    Tree third(set("+Value 3", "+Value 5"));
    // The root 2 is in the key {3, 2} and in both others, {-6, 2} and {2, 4}.
    QVERIFY(DistractorChecks::SharesAPartWithAll(key.node, {first.node, second.node}));
    // It has to be one and the same root. {3, 5} shares 3 with the key but lacks 2, and 3 is
    // missing from the first two sets, so no root runs through all of them.
    QVERIFY(!DistractorChecks::SharesAPartWithAll(key.node, {first.node, second.node, third.node}));
    // Without any answer to compare with there is no shared root.
    QVERIFY(!DistractorChecks::SharesAPartWithAll(key.node, {nullptr}));
    // Intervals are weighed by what they hold, not by their ends.
    Tree interval(Member(Interval("+Value 2", "+Value 3")));
    // Even compared with itself, where both ends agree, an interval counts as sharing nothing.
    QVERIFY(!DistractorChecks::SharesAPartWithAll(interval.node, {interval.node}));
}

void AnswerGenerationTest::distractorsAreDistinctWholeNumbers()
{
    // Several fixed seeds try different draws while each run of the test stays the same.
    for (quint32 seed : {1u, 2u, 3u}) {
        SeededDraws draws(seed);
        Tree correct(QStringLiteral("x=3"));
        AnswerSlots cells;
        // The correct answer already stands in slot 2, the index passed below. The flags mark
        // answers to keep; as none is set, the four empty slots are to be filled.
        cells.answers = {nullptr, nullptr, correct.node->CloneSubtree(), nullptr, nullptr};
        std::unique_ptr<Data> work = Work(graphing);
        QVERIFY(AnswerGenerator::GenerateDistractors(
            correct.node, 2, cells.answers, std::vector<bool>(5, false), false, work.get(), false));
        const QStringList written = cells.Written();
        QCOMPARE(written.at(2), QStringLiteral("x = 3"));
        // A set drops repeated texts, so a size of 5 means that all five answers differ.
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), 5);
        for (Node_Object *answer : cells.answers) {
            QCOMPARE(AnswerText::Write(answer->firstChild), QStringLiteral("x"));
            const double value = answer->lastChild->EvaluateSigned(QString(), 0.0);
            // The correct value 3 is whole; a fraction among the others would stand out.
            QVERIFY2(value == std::trunc(value), qPrintable(written.join(QStringLiteral(" | "))));
        }
    }
}

void AnswerGenerationTest::keptAnswersStayAndAreNotRepeated()
{
    SeededDraws draws(5);
    Tree correct(QStringLiteral("x=3"));
    AnswerSlots cells;
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *kept = ParseLine(QStringLiteral("x=4"), &owner);
    // The owner is declared after the slots and so is destroyed before them. Clearing the link
    // keeps the kept tree from pointing at a dead line when the slots delete it.
    Node_Object::ClearOwnerRecursive(kept);
    cells.answers = {correct.node->CloneSubtree(), kept, nullptr, nullptr};
    std::unique_ptr<Data> work = Work(graphing);
    // Only slot 1 is marked as kept. Slots 2 and 3 get new answers, which must differ from each
    // other and from both x = 3 and x = 4.
    QVERIFY(AnswerGenerator::GenerateDistractors(
        correct.node, 0, cells.answers, {false, true, false, false}, false, work.get(), false));
    // Compares the pointers: the kept tree itself has to remain, not an equal one built anew.
    QCOMPARE(cells.answers.at(1), kept);
    const QStringList written = cells.Written();
    QCOMPARE(written.at(1), QStringLiteral("x = 4"));
    QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), 4);
}

void AnswerGenerationTest::noFreeSlotNeedsNoCandidate()
{
    // Any draw aborts the program, so the success below can only come from seeing that slot 0 is
    // kept and slot 1 holds the correct answer.
    AnswerRandom::SetSource([]() -> int { qFatal("no draw expected"); });
    Tree correct(QStringLiteral("x=3"));
    AnswerSlots cells;
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *kept = ParseLine(QStringLiteral("x=4"), &owner);
    Node_Object::ClearOwnerRecursive(kept);
    cells.answers = {kept, correct.node->CloneSubtree()};
    std::unique_ptr<Data> work = Work(graphing);
    QVERIFY(AnswerGenerator::GenerateDistractors(correct.node, 1, cells.answers, {true, false},
                                                 false, work.get(), false));
    // Takes the aborting source away again, so that it does not stay in force after this test.
    AnswerRandom::SetSource(nullptr);
    QCOMPARE(cells.Written(), (QStringList{"x = 4", "x = 3"}));
}

// An answer without any part to vary: every candidate repeats it, and the
// generation gives up after ten attempts, leaving the free slot empty.
void AnswerGenerationTest::noVariationPossibleAfterTenAttempts()
{
    SeededDraws draws(3);
    Tree correct(QStringLiteral("+Forest()"));
    AnswerSlots cells;
    cells.answers = {correct.node->CloneSubtree(), nullptr};
    std::unique_ptr<Data> work = Work(graphing);
    QVERIFY(!AnswerGenerator::GenerateDistractors(correct.node, 0, cells.answers, {false, false},
                                                  false, work.get(), false));
    // The failed generation leaves null in the slot and not a refused candidate.
    QCOMPARE(cells.answers.at(1), nullptr);
}

void AnswerGenerationTest::intervalDistractorsAreWellFormed()
{
    // One answer of each kind: an interval without end, a bounded one, a union and the empty set.
    // The first three have their sets grouped in a Multiply.
    const QString answers[] = {
        Member(QStringLiteral("+Multiply(%1)").arg(Interval("+Value 2", "+Value ∞"))),
        Member(QStringLiteral("+Multiply(%1)").arg(Interval("+Value 1", "+Value 4"))),
        Member(QStringLiteral("+Multiply(%1, +Literal union, %2)")
                   .arg(Interval("+Value 1", "+Value 2"), Interval("+Value 3", "+Value 4"))),
        Member("+Literal null"),
    };
    for (const QString &answer : answers) {
        SeededDraws draws(9);
        Tree correct(answer);
        AnswerSlots cells;
        cells.answers = {correct.node->CloneSubtree(), nullptr, nullptr, nullptr};
        std::unique_ptr<Data> work = Work(graphing);
        QVERIFY2(AnswerGenerator::GenerateDistractors(correct.node, 0, cells.answers,
                                                      std::vector<bool>(4, false), false,
                                                      work.get(), false),
                 qPrintable(answer));
        const QStringList written = cells.Written();
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), 4);
        for (const QString &text : written) {
            // Infinity is no number that a set can contain, so the bracket beside it must stay
            // open when bounds or brackets are varied.
            QVERIFY2(!text.contains(QStringLiteral("∞]")) && !text.contains(QStringLiteral("[-∞")),
                     qPrintable(text));
            // Whatever set takes the place of the correct one, the answer is still written as a
            // membership of x.
            QVERIFY2(text.startsWith(QStringLiteral("x ∈ ")), qPrintable(text));
        }
    }
}

void AnswerGenerationTest::correctAnswerIsTheSolution()
{
    FakePage page;
    // No variable is given, so that the solving has to find x; SolveFor() is checked for it below.
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("x+2=5"));
    Node_Object *tree = question.node->CloneSubtree();
    // Both flags start with the opposite of what is expected, so a call that leaves them alone is
    // noticed.
    bool known = false;
    bool failed = true;
    // The tree goes in as the question and comes back as the solution: x + 2 = 5 turns into x = 3.
    QVERIFY(AnswerGenerator::SolveForCorrectAnswer(work.get(), &page, tree, AnswerSettings(), known,
                                                   failed));
    QVERIFY(!failed);
    QVERIFY(known);
    QCOMPARE(work->SolveFor(), QStringLiteral("x"));
    QCOMPARE(AnswerText::Write(tree), QStringLiteral("x = 3"));
    // The solution belongs to no line, neither of the page nor of the work problem; the caller has
    // to delete it.
    QCOMPARE(tree->owner, nullptr);
    Node_Object::DeleteSubtree(tree);
}

void AnswerGenerationTest::inequalityAnswerTakesTheChosenNotation_data()
{
    // clang-format off
    QTest::addColumn<bool>("interval");
    QTest::addColumn<QString>("answer");
    // Subtracting 2 from both sides of x + 2 < 5 leaves x < 3. The next row writes the same
    // solution as an interval that is open at 3.
    QTest::newRow("inequality notation") << false << "x < 3";
    QTest::newRow("interval notation") << true << "x ∈ (-∞, 3)";
    // clang-format on
}

void AnswerGenerationTest::inequalityAnswerTakesTheChosenNotation()
{
    QFETCH(bool, interval);
    QFETCH(QString, answer);
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("x+2<5"));
    Node_Object *tree = question.node->CloneSubtree();
    AnswerSettings settings;
    settings.intervalNotation = interval;
    bool known = false;
    bool failed = true;
    const bool solved =
        AnswerGenerator::SolveForCorrectAnswer(work.get(), nullptr, tree, settings, known, failed);
    // Set back before the first check, because a failing check leaves the function at once and the
    // switch would stay on for the tests after it.
    PackageValues()[QStringLiteral("settings/inequality")] = QVariant();
    QVERIFY(solved);
    QCOMPARE(AnswerText::Write(tree), answer);
    Node_Object::DeleteSubtree(tree);
}

// Regression: solving left the page busy, so a later message of the same
// command was never shown.
void AnswerGenerationTest::busyFlagIsRestoredAfterSolving()
{
    FakePage page;
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("x+2=5"));
    Node_Object *tree = question.node->CloneSubtree();
    bool known = false;
    bool failed = false;
    QVERIFY(AnswerGenerator::SolveForCorrectAnswer(work.get(), &page, tree, AnswerSettings(), known,
                                                   failed));
    Node_Object::DeleteSubtree(tree);
    // Both traces of the solving have to be gone from the page, the busy count as well as the
    // solve mode.
    QCOMPARE(page.busy, 0);
    QCOMPARE(page.solveMode, false);
    // Made only after the solving, so it counts just the message posted in the next line.
    TestSupport::MessageBoxRecorder recorder;
    page.data->PostMessage(kAnswerGenerationUnsolved);
    QCOMPARE(recorder.shown().size(), 1);
}

void AnswerGenerationTest::cancelledVariableChoiceIsQuiet()
{
    FakePage page;
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("x+y=5"));
    Node_Object *tree = question.node->CloneSubtree();
    bool known = false;
    bool failed = true;
    // Two letters leave the choice of the unknown to the page, which is asked for one of x and y.
    // The result false with failed unset means that no choice was made; false with failed set, as
    // for x^x = 2, means that the question could not be solved.
    QVERIFY(!AnswerGenerator::SolveForCorrectAnswer(work.get(), &page, tree, AnswerSettings(),
                                                    known, failed));
    QVERIFY(!failed);
    // The question is used up in this case too, so there is no tree left to delete.
    QCOMPARE(tree, nullptr);
    QCOMPARE(page.solveForNames, (QStringList{"x", "y"}));
}

// The caller shows message 262 on the page, which is no longer busy then.
void AnswerGenerationTest::unsolvableQuestionLeavesItsMessage()
{
    FakePage page;
    // In place before the solving starts, so that a box shown during it would be counted.
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("x^x=2"));
    Node_Object *tree = question.node->CloneSubtree();
    bool known = false;
    bool failed = false;
    QVERIFY(!AnswerGenerator::SolveForCorrectAnswer(work.get(), &page, tree, AnswerSettings(),
                                                    known, failed));
    QVERIFY(failed);
    QCOMPARE(tree, nullptr);
    QCOMPARE(work->PendingMessage(), int(kAnswerGenerationUnsolved));
    // The code only waits on the work problem; the call itself must not show a box.
    QCOMPARE(recorder.shown().size(), 0);
    QCOMPARE(page.busy, 0);
}

void AnswerGenerationTest::graphableFormOfTheQuestion()
{
    std::unique_ptr<Data> work = Work(graphing, QString());
    Tree question(QStringLiteral("y-1=2x"));
    Node_Object *tree = question.node->CloneSubtree();
    bool failed = true;
    // Rewrites the question in place: y - 1 = 2x is solved for y and becomes y = 2x + 1. It works
    // without a page.
    AnswerGenerator::GraphForCorrectAnswer(nullptr, work.get(), tree, AnswerSettings(), failed,
                                           true);
    QVERIFY(!failed);
    QCOMPARE(AnswerText::Write(tree), QStringLiteral("y = 2x + 1"));
    QCOMPARE(work->UserSettings().openGraphWindow, false);
    Node_Object::DeleteSubtree(tree);
}

void AnswerGenerationTest::incompleteQuestionIsNotGraphed()
{
    FakePage page;
    std::unique_ptr<Data> work = Work(graphing, QString());
    // The right side is a place not yet filled in.
    Node_Object *tree = TreeText::Read(QStringLiteral("+Equal(+Literal y, +Terminal)"), nullptr);
    bool failed = false;
    AnswerGenerator::GraphForCorrectAnswer(&page, work.get(), tree, AnswerSettings(), failed,
                                           false);
    QVERIFY(failed);
    QCOMPARE(work->PendingMessage(), int(kEmptyParameter));
    QCOMPARE(page.busy, 1);
    // This refusal leaves the tree with the caller, unlike the failed run in
    // matrixQuestionIsNotGraphed(), which sets the pointer to null.
    Node_Object::DeleteSubtree(tree);
}

// The question runs through the graph steps of the page's Graph command,
// which refuse matrices.
void AnswerGenerationTest::matrixQuestionIsNotGraphed()
{
    std::unique_ptr<Data> work = Work(graphing, QString());
    Node_Object *tree = TreeText::Read(
        QStringLiteral("+Equal(+Literal y, +Matrix(+MatrixRow(+Value 1, +Value 2)))"), nullptr);
    Node_Object::ClearOwnerRecursive(tree);
    bool failed = false;
    AnswerGenerator::GraphForCorrectAnswer(nullptr, work.get(), tree, AnswerSettings(), failed,
                                           true);
    QVERIFY(failed);
    QVERIFY(work->RunFailed());
    QCOMPARE(tree, nullptr);
}

void AnswerGenerationTest::graphicalDistractorsAreGraphable()
{
    for (quint32 seed : {1u, 2u}) {
        SeededDraws draws(seed);
        std::unique_ptr<Data> work = Work(graphing, QString());
        Tree question(QStringLiteral("y-1=2x"));
        Node_Object *correct = question.node->CloneSubtree();
        bool failed = true;
        // The correct answer is first brought into a form that can be drawn, y = 2x + 1; the other
        // answers are varied from that form and not from the question.
        AnswerGenerator::GraphForCorrectAnswer(nullptr, work.get(), correct, AnswerSettings(),
                                               failed, true);
        QVERIFY(!failed);
        AnswerSlots cells;
        cells.answers = {correct->CloneSubtree(), nullptr, nullptr};
        QVERIFY(AnswerGenerator::GenerateDistractors(
            correct, 0, cells.answers, std::vector<bool>(3, false), false, work.get(), true));
        // The generated answers are trees of their own, so the pattern can go while the slots are
        // still read.
        Node_Object::DeleteSubtree(correct);
        const QStringList written = cells.Written();
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), 3);
        // Checks the copy of the correct answer as well as the generated ones.
        for (Node_Object *answer : cells.answers)
            QVERIFY2(ProblemCommands(*work).IsGraphableForm(answer),
                     qPrintable(AnswerText::Write(answer)));
    }
}

void AnswerGenerationTest::twoLinesThroughTheSystemsPoint()
{
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        SeededDraws draws(seed);
        Data problem(nullptr);
        problem.graphing = &graphing;
        Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
        // The system 2x = 6, 3y = 6 has the solution (3, 2). Its equations hold one variable each,
        // so as lines they would be one vertical and one horizontal.
        Node_Object *question = TreeText::Read(
            QStringLiteral("+Forest(%1, %2)")
                .arg(QStringLiteral("+Equal(+Multiply(+Value 2, +Literal x), +Value 6)"),
                     QStringLiteral("+Equal(+Multiply(+Value 3, +Literal y), +Value 6)")),
            &owner);
        Node_Object::ClearOwnerRecursive(question);
        problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, question), true);
        Tree answerTree(QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), "
                                       "+Equal(+Literal y, +Value 2))"));
        Node_Object *answer = answerTree.node->CloneSubtree();
        bool twoVariables = false;
        // Replaces x = 3; y = 2 by two other equations that meet in the same point, and reports
        // through the flag that the system is one of x and y.
        AnswerGraphPreparation::PrepareAnswerForGraph(&problem, nullptr, question, answer,
                                                      twoVariables);
        QVERIFY(twoVariables);
        const QString written = AnswerText::Write(answer);
        QCOMPARE(answer->type, int(NodeType::Forest));
        QCOMPARE(answer->childCount, 2);
        // The same line twice would also pass the point checks below, but it would fix no point.
        QVERIFY2(!EqualTrees(answer->firstChild, answer->lastChild), qPrintable(written));
        QVERIFY2(PassesThrough(answer->firstChild, 3, 2), qPrintable(written));
        QVERIFY2(PassesThrough(answer->lastChild, 3, 2), qPrintable(written));
        // Different slopes: a second point of the first line is off the second.
        QVERIFY2(!PassesThrough(answer->firstChild, 4, 2) ||
                     !PassesThrough(answer->lastChild, 4, 2),
                 qPrintable(written));
        Node_Object::DeleteSubtree(answer);
    }
}

void AnswerGenerationTest::twoVariableLinesStayUnchanged()
{
    Data problem(nullptr);
    problem.graphing = &graphing;
    Tree_Object owner(0, 0, nullptr, nullptr, nullptr);
    Node_Object *question = ParseLine(QStringLiteral("x+y=5"), &owner);
    Node_Object *second = ParseLine(QStringLiteral("x-y=1"), &owner);
    Node_Object *system = TreeText::Read(QStringLiteral("+Forest()"), &owner);
    // A null predecessor makes the equation the first child; the second is then put after it, so
    // the system reads x + y = 5, x - y = 1.
    Node_Object::InsertChildAfter(question, system, nullptr);
    Node_Object::InsertChildAfter(second, system, question);
    Node_Object::ClearOwnerRecursive(system);
    problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, system), true);
    Tree answerTree(QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), "
                                   "+Equal(+Literal y, +Value 2))"));
    Node_Object *answer = answerTree.node->CloneSubtree();
    Node_Object *before = answer;
    bool twoVariables = false;
    // The point (3, 2) solves the system, as 3 + 2 = 5 and 3 - 2 = 1. Both equations already
    // contain x and y, unlike 2x = 6 and 3y = 6 in the test before, and the answer keeps its form.
    AnswerGraphPreparation::PrepareAnswerForGraph(&problem, nullptr, system, answer, twoVariables);
    QVERIFY(twoVariables);
    // The same pointer shows that the tree was not exchanged for an equal one.
    QCOMPARE(answer, before);
    QCOMPARE(AnswerText::Write(answer), QStringLiteral("x = 3; y = 2"));
    Node_Object::DeleteSubtree(answer);
}

// An answer of a question that is no system of x and y is drawn in the form
// the problem's solution notation gives it.
void AnswerGenerationTest::solutionNotationOfOtherAnswers_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("prepared");
    // Each element of the set {1, 2} becomes an equation of its own.
    QTest::newRow("set of two numbers")
        << Member(QStringLiteral("+Parenthesis/2(+Multiply(+Value 1, +Literal comma, +Value 2))"))
        << "x = 1; x = 2";
    // The infinite end puts no limit on x and drops out; the open end at 2 gives a strict sign.
    QTest::newRow("interval to infinity") << Member(Interval("+Value 2", "+Value ∞")) << "x > 2";
    // Closed at both ends, so both signs allow equality: -1 and 4 belong to the answer.
    QTest::newRow("bounded interval")
        << Member(Interval("-Value 1", "+Value 4", 1)) << "-1 <= x <= 4";
    // As inequalities a union would read as their common part.
    QTest::newRow("union stays") << Union(Interval("-Value ∞", "-Value 1"),
                                          Interval("+Value 3", "+Value ∞"))
                                 << "x ∈ (-∞, -1) ∪ (3, ∞)";
    QTest::newRow("line stays") << "+Equal(+Literal y, +Plus(+Multiply(+Value 2, +Literal x), "
                                   "+Value 1))"
                                << "y = 2x + 1";
    // clang-format on
}

void AnswerGenerationTest::solutionNotationOfOtherAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, prepared);
    Data problem(nullptr);
    problem.graphing = &graphing;
    // An equation in x alone, with the roots 1 and 2, so that the problem is no system of x and y.
    problem.AppendLine(
        new Tree_Object(0, 0, nullptr, nullptr, AnswerLines::Parsed(QStringLiteral("x^2-3x+2=0"))),
        true);
    problem.SetSolveFor(QStringLiteral("x"));
    Tree given(answer);
    Node_Object *copy = given.node->CloneSubtree();
    // Starts as true to show that the call clears it.
    bool twoVariables = true;
    AnswerGraphPreparation::PrepareAnswerForGraph(&problem, nullptr, problem.FirstLine()->root,
                                                  copy, twoVariables);
    QVERIFY(!twoVariables);
    QCOMPARE(AnswerText::Write(copy), prepared);
    QCOMPARE(copy->owner, nullptr);
    // Changing the form moves nodes about. An empty text means that the links between parents,
    // children and siblings still agree.
    QCOMPARE(TreeText::LinkErrors(copy), QString());
    Node_Object::DeleteSubtree(copy);
}

void AnswerGenerationTest::slopeVariations_data()
{
    // clang-format off
    QTest::addColumn<QString>("slope");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("varied");

    // A vertical line has no number to calculate with, so n itself is the new slope, whatever op
    // says.
    QTest::newRow("vertical gives n") << "+Value ∞" << 2 << 7 << "7";
    // The operations by number: 0 adds n, 1 subtracts it, 2 takes the reciprocal and 3 changes the
    // sign. Here 2 + 3 = 5.
    QTest::newRow("m + n") << "+Value 2" << 0 << 3 << "5";
    QTest::newRow("m - n") << "+Value 2" << 1 << 3 << "-1";
    // The reciprocal of -2 is written as minus one half, with the minus before the fraction and
    // not in its denominator; n plays no part.
    QTest::newRow("reciprocal keeps the sign outside") << "-Value 2" << 2 << 3 << "-1/2";
    QTest::newRow("sign changes") << "+Value 2" << 3 << 3 << "-2";
    // Zero has no reciprocal, so op is drawn again. The test's next draw is 0, an addition, and 0
    // + 3 = 3.
    QTest::newRow("0 never takes the reciprocal") << "+Value 0" << 2 << 3 << "3";
    // clang-format on
}

void AnswerGenerationTest::slopeVariations()
{
    QFETCH(int, op);
    QFETCH(int, n);
    // op, then n - 1; a redrawn op of 0 comes next.
    auto draws = std::make_shared<std::deque<int>>(std::deque<int>{op, n - 1, 0});
    AnswerRandom::SetSource([draws]() {
        const int value = draws->front();
        // The last value is never taken out, so further draws repeat it and front() is not called
        // on an empty queue.
        if (draws->size() > 1)
            draws->pop_front();
        return value;
    });
    QFETCH(QString, slope);
    QFETCH(QString, varied);
    Tree given(slope);
    Data problem(nullptr);
    problem.graphing = &graphing;
    // The result is a tree of its own: given deletes the slope it was made from, and the test
    // deletes the result.
    Node_Object *result = AnswerGraphPreparation::VarySlope(given.node, &problem);
    AnswerRandom::SetSource(nullptr);
    QCOMPARE(AnswerText::Write(result), varied);
    Node_Object::DeleteSubtree(result);
}

QTEST_MAIN(AnswerGenerationTest)
#include "tst_answergeneration.moc"
