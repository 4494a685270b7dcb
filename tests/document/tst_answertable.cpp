// The answer table of a problem page: rows and their controls, the taking mode's single choice,
// marking the workspace changed, and generating answers.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/exam/TestAnswerTable.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/CountingPageWindow.h"
#include "support/IntervalSamples.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProgramPackages.h"
#include "support/RandomDraws.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numeric>

namespace {

// A page whose question is the parsed text, with a table of count answers.
struct TablePage
{
    TablePage(const QString &question, int count, bool editable, bool enabled = true)
        : page(nullptr, &window)
    {
        Tree_Object *first = page.data->FirstLine();
        Node_Object *tree = ParseLine(question, first);
        // A constructor cannot make the running test fail and return, so a question that does not
        // parse ends the whole program with its text in the message.
        if (!tree)
            qFatal("unreadable question: %s", qPrintable(question));
        first->ReplaceNode(first->root, tree, true);
        Node_Object::SetOwnerRecursive(first, tree);
        table = std::make_unique<TestAnswerTable>(page.data, &page, editable, enabled);
        for (int i = 0; i < count; ++i)
            table->AddAnswer();
        table->Layout();
        // Filling and laying out the table may already have reported changes. The counter starts
        // from 0 here, so a test that reads changes > 0 sees the effect of its own action.
        window.changes = 0;
    }

    QStringList Answers() const
    {
        QStringList answers;
        for (int i = 0; i < table->rowCount; ++i)
            answers << AnswerText::Write(page.data->lines[size_t(1 + i)]->root);
        return answers;
    }

    // The order of these members matters: page takes the address of window and table takes the
    // address of page, so they are built in this order and destroyed in reverse, the table first.
    CountingPageWindow window;
    Paper page;
    std::unique_ptr<TestAnswerTable> table;
};

// The like-term key of a term: its factors other than numbers, as written;
// empty for a number.
QString LikeTermKey(const Node_Object *term)
{
    // A plain value and a fraction of two values, such as 3/4, both count as numbers, so the
    // product of 3/4 and x gets the same key as 5x.
    auto isNumber = [](const Node_Object *node) {
        return node->type == NodeType::Value ||
               (node->type == NodeType::Dive && node->firstChild->type == NodeType::Value &&
                node->lastChild->type == NodeType::Value);
    };
    if (isNumber(term))
        return QString();
    if (term->type != NodeType::Multiply)
        return AnswerText::Write(term);
    // The factors keep their written order, so 2·x^2 and 7·x^2 both give the key x^2, and 2·a·x
    // gives a*x.
    QStringList factors;
    for (const Node_Object *factor = term->firstChild; factor; factor = factor->next)
        if (!isNumber(factor))
            factors << AnswerText::Write(factor);
    return factors.join(QLatin1Char('*'));
}

// Why an expanded polynomial is not written as simplified, or "": a sum
// inside one of its terms, or two like terms.
QString UnsimplifiedPart(const Node_Object *answer)
{
    if (answer->type != NodeType::Plus)
        return QString();
    QSet<QString> keys;
    for (const Node_Object *term = answer->firstChild; term; term = term->next) {
        if (Node_Object::ContainsType(term, NodeType::Plus))
            return QStringLiteral("a sum inside a term");
        // For x^2 + 1 + 2x - 15 the keys are x^2, empty, x and empty. The second empty key is
        // already in the set, so the sum is reported as having like terms (numbers).
        const QString key = LikeTermKey(term);
        if (keys.contains(key))
            return QStringLiteral("like terms ") +
                   (key.isEmpty() ? QStringLiteral("(numbers)") : key);
        keys.insert(key);
    }
    return QString();
}

// A numerator or denominator that is the number 0.
bool ZeroFractionPart(Node_Object *node)
{
    // A part with a letter is left out, since its value depends on the letter. -6/0 is found by
    // its denominator and 0/(-6) by its numerator.
    if (node->type == NodeType::Dive)
        for (Node_Object *part = node->firstChild; part; part = part->next)
            if (!Node_Object::ContainsType(part, NodeType::Literal) &&
                part->EvaluateSigned(QString(), 0.0) == 0)
                return true;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (ZeroFractionPart(child))
            return true;
    return false;
}

// The elements of x ∈ {…}: the parts of its braces' list that are no commas.
int ListedElements(const Node_Object *answer)
{
    // The last child is the right side of ∈. Without brackets there, or with nothing inside them,
    // the answer counts as listing no elements.
    const Node_Object *braces = answer->lastChild;
    if (!braces || braces->type != NodeType::Parenthesis || !braces->firstChild)
        return 0;
    const Node_Object *list = braces->firstChild;
    if (list->type != NodeType::Multiply)
        return 1;
    // n elements have n - 1 commas between them, 2n - 1 children in all. {2, 3} has 3 children,
    // and (3 + 1) / 2 = 2.
    return (list->childCount + 1) / 2;
}

// Why a fraction is not written as simplified, or "": its numerator and
// denominator share a whole factor at every x (4/8, 2/(4x - 2)), or its
// denominator carries the sign of a number.
QString UnsimplifiedFraction(Node_Object *answer)
{
    if (answer->type != NodeType::Dive)
        return QString();
    Node_Object *numerator = answer->firstChild;
    Node_Object *denominator = answer->lastChild;
    // 0 is the neutral start, as gcd(0, n) is n, and a part that is 0 at some x leaves the result
    // alone. 4/8 gives 4. For 2/(4x - 2) the numerator 2 and the denominators -2, 2, 6 and 10 give
    // 2.
    long common = 0;
    for (const double x : {0.0, 1.0, 2.0, 3.0}) {
        for (Node_Object *part : {numerator, denominator}) {
            const double value = part->EvaluateSigned(QStringLiteral("x"), x);
            if (value != std::trunc(value))
                return QString();
            common = std::gcd(common, std::labs(long(value)));
        }
    }
    if (common > 1)
        return QStringLiteral("a common factor %1").arg(common);
    // The sign is judged for a denominator without letters, as in 3/(-4). One such as x^2 - 9 is
    // negative at x = 0 and positive at x = 4, so its sign at one point says nothing about how it
    // is written.
    if (!Node_Object::ContainsType(denominator, NodeType::Literal) &&
        denominator->EvaluateSigned(QString(), 0.0) < 0)
        return QStringLiteral("a negative denominator");
    return QString();
}

// The two trees differ in value at some x.
bool DifferInValue(Node_Object *one, Node_Object *other)
{
    // None of these points is a whole number, so the denominators x^2 - 1, x^2 - 9 and x^2 - 3x of
    // the questions below are not 0 there. Two forms of one value, such as x/(x^2 - 3x) and 1/(x -
    // 3), agree at all four within the tolerance for rounding.
    for (const double x : {0.5, 2.5, 7.25, -3.75}) {
        if (std::fabs(one->EvaluateSigned(QStringLiteral("x"), x) -
                      other->EvaluateSigned(QStringLiteral("x"), x)) > 1e-9)
            return true;
    }
    return false;
}

} // namespace

// Each test builds its own TablePage, so rows, marks and change counts are not shared between
// tests. The global PackageValues are shared, which is why tests that alter them end by putting
// their settings back.
class AnswerTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowsHaveTheirControls_data();
    void rowsHaveTheirControls();
    void gridOfThreeAndFiveAnswers();
    void takingModeAllowsOneAnswer();
    void removingARowRenumbersTheLaterOnes();
    void removingAnAnswerMarksTheWorkspaceChanged();
    void keepingAnAnswerMarksTheWorkspaceChanged();
    void algebraicAnswersFillDistinctCells();
    void keptAnswersStayWhenGenerating();
    void distractorsAreSimplifiedAsTheAnswer_data();
    void distractorsAreSimplifiedAsTheAnswer();
    void incompleteQuestionIsRefused();
    void distractorsNeedWorkToRuleOut_data();
    void distractorsNeedWorkToRuleOut();
    void setDistractorsDoNotGiveTheAnswerAway_data();
    void setDistractorsDoNotGiveTheAnswerAway();
    void editingTheQuestionDropsTheCorrectMark();
    void answersInTheOtherNotationAreNamed();
    void graphicalAnswersArePictures();
    void graphBoxFollowsTheAnswer_data();
    void graphBoxFollowsTheAnswer();
};

void AnswerTableTest::initTestCase()
{
    // Qt Test runs this once, before the first test. The tests that load the program's packages
    // make the same two settings again, after loading and after clearing the values.
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
}

void AnswerTableTest::rowsHaveTheirControls_data()
{
    // clang-format off
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("removeButtons");
    QTest::addColumn<int>("graphBoxes");
    QTest::addColumn<bool>("addButton");

    QTest::newRow("editing") << true << 3 << 3 << true;
    QTest::newRow("taking") << false << 0 << 0 << false;
    // clang-format on
}

void AnswerTableTest::rowsHaveTheirControls()
{
    QFETCH(bool, editable);
    QFETCH(int, removeButtons);
    QFETCH(int, graphBoxes);
    QFETCH(bool, addButton);
    TablePage fixture(QStringLiteral("x+2=5"), 3, editable);
    TestAnswerTable &table = *fixture.table;
    QCOMPARE(table.rowCount, 3);
    QCOMPARE(int(fixture.page.data->lines.size()), 4);
    QCOMPARE(int(table.selectButtons.size()), 3);
    QCOMPARE(int(table.removeButtons.size()), removeButtons);
    QCOMPARE(int(table.graphBoxes.size()), graphBoxes);
    QCOMPARE(table.addButton != nullptr, addButton);
    QCOMPARE(table.generateAlgebraicButton != nullptr, addButton);
    // addButton is null in taking mode, so its height is read only under the condition that
    // promises the button. When present, it adds its height and a gap of 2 to the grid.
    QCOMPARE(table.Height(), table.grid.Height() + (addButton ? table.addButton->height() + 2 : 0));
    // A new cell holds no answer and so nothing to draw, which keeps its Graph box disabled. In
    // taking mode the list is empty and the loop checks nothing.
    for (QAbstractButton *box : table.graphBoxes)
        QVERIFY(!box->isEnabled());
}

void AnswerTableTest::gridOfThreeAndFiveAnswers()
{
    TablePage three(QStringLiteral("x+2=5"), 3, true);
    QCOMPARE(three.table->grid.columns, 3);
    QCOMPARE(three.table->grid.cellWidth, 253);
    QCOMPARE(three.table->grid.RowCount(), 1);
    TablePage five(QStringLiteral("x+2=5"), 5, true);
    QCOMPARE(five.table->grid.RowCount(), 2);
    // The fifth cell: second grid row, second column.
    const int top = five.table->y + five.table->addButton->height() + 2;
    // The grid starts below the add button, so a point in the second grid row is reached by that
    // offset plus the height of the first row. The 10 moves it inside the cell, away from the
    // edges.
    const QPoint inFifth(five.table->x + 253 + 10, top + five.table->grid.rowHeights[0] + 10);
    QCOMPARE(five.table->LineAt(inFifth), 5);
    QCOMPARE(five.table->LineAt(QPoint(five.table->x + 2 * 253 + 10, inFifth.y())), -1);
}

void AnswerTableTest::takingModeAllowsOneAnswer()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, false);
    TestAnswerTable &table = *fixture.table;
    // The choice acts like a radio group that can be cleared: clicking the third answer takes the
    // mark from the first, and clicking the third again leaves none marked, which is given as -1.
    table.selectButtons[0]->click();
    QCOMPARE(table.CheckedAnswer(), 0);
    table.selectButtons[2]->click();
    QCOMPARE(table.CheckedAnswer(), 2);
    QVERIFY(!table.IsAnswerChecked(0));
    table.selectButtons[2]->click();
    QCOMPARE(table.CheckedAnswer(), -1);
    QVERIFY(!table.IsAnswerChecked(7));
}

void AnswerTableTest::removingARowRenumbersTheLaterOnes()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, true);
    TestAnswerTable &table = *fixture.table;
    TestAnswerTable::ReplaceLineTree(fixture.page.data, 3,
                                     AnswerLines::Parsed(QStringLiteral("x=9")));
    QAbstractButton *formerC = table.removeButtons[2];
    table.removeButtons[1]->click();
    QCOMPARE(table.rowCount, 2);
    // Comparing the pointers shows that the later row keeps its own button, which moves from index
    // 2 to 1. The keep flags have to shrink with the rows too, or a flag would belong to another
    // answer.
    QCOMPARE(table.removeButtons[1], formerC);
    QCOMPARE(fixture.Answers().last(), QStringLiteral("x = 9"));
    QCOMPARE(int(table.keepValue.size()), 2);
}

// Regression: removing an answer left the workspace saved, so closing did
// not ask to save.
void AnswerTableTest::removingAnAnswerMarksTheWorkspaceChanged()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, true);
    fixture.table->removeButtons[0]->click();
    QVERIFY(fixture.window.changes > 0);
}

// Regression: ticking "Keep answer" left the workspace saved.
void AnswerTableTest::keepingAnAnswerMarksTheWorkspaceChanged()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, true);
    fixture.table->keepBoxes[1]->click();
    QVERIFY(fixture.table->keepValue[1]);
    QVERIFY(fixture.window.changes > 0);
}

void AnswerTableTest::algebraicAnswersFillDistinctCells()
{
    TablePage fixture(QStringLiteral("x+2=5"), 4, true);
    TestAnswerTable &table = *fixture.table;
    // The recorder has to exist before the click, so that a message raised while generating is
    // caught. The check below expects none.
    TestSupport::MessageBoxRecorder recorder;
    table.generateAlgebraicButton->click();
    const QStringList answers = fixture.Answers();
    QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 4);
    const int correct = table.CheckedAnswer();
    QVERIFY(correct >= 0);
    QCOMPARE(answers.at(correct), QStringLiteral("x = 3"));
    // Generating settles which cell is correct, so the select buttons are disabled until an answer
    // is edited.
    for (QAbstractButton *choice : table.selectButtons)
        QVERIFY(!choice->isEnabled());
    QVERIFY(table.answersAlgebraic);
    QCOMPARE(fixture.page.data->SolveFor(), QStringLiteral("x"));
    QVERIFY(fixture.window.changes > 0);
    QCOMPARE(recorder.shown().size(), 0);
    // Editing an answer opens the choice again.
    table.AnswerEdited(1);
    for (QAbstractButton *choice : table.selectButtons)
        QVERIFY(choice->isEnabled());
}

// With every cell kept the teacher is told which cell loses its answer.
void AnswerTableTest::keptAnswersStayWhenGenerating()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, true);
    TestAnswerTable &table = *fixture.table;
    // The cells hold x = 10, x = 11 and x = 12, all kept, so no cell is free for the correct
    // answer.
    for (int i = 0; i < 3; ++i) {
        TestAnswerTable::ReplaceLineTree(fixture.page.data, 1 + i,
                                         AnswerLines::Parsed(QStringLiteral("x=%1").arg(10 + i)));
        table.keepBoxes[size_t(i)]->setChecked(true);
    }
    // The mark decides which kept answer gives way: index 1 is overwritten with x = 3 and loses
    // its keep flag, while x = 10 and x = 12 stay.
    table.SetAnswerChecked(1);
    TestSupport::MessageBoxRecorder recorder;
    table.generateAlgebraicButton->click();
    QCOMPARE(recorder.texts().size(), 1);
    QVERIFY(recorder.texts().first().contains(QStringLiteral("cell 1")));
    QCOMPARE(fixture.Answers(), (QStringList{"x = 10", "x = 3", "x = 12"}));
    QVERIFY(!table.keepValue[1]);
}

void AnswerTableTest::distractorsAreSimplifiedAsTheAnswer_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("correct");
    // (x+5)(x-3) expands to x^2 - 3x + 5x - 15, whose middle terms join to 2x. In the next row -8x
    // + x joins to -7x.
    QTest::newRow("x^2 + 1 + 2x - 15 from expanding a product") << "(x+5)(x-3)"
                                                                << "x^2 + 2x - 15";
    QTest::newRow("a leading coefficient") << "(2x+1)(x-4)"
                                           << "2x^2 - 7x - 4";
}

// The variant of a power is put into the answer's sum; the sum is then
// simplified again, so no distractor shows like terms side by side.
void AnswerTableTest::distractorsAreSimplifiedAsTheAnswer()
{
    QFETCH(QString, question);
    QFETCH(QString, correct);
    // Distractors are drawn at random, so one run shows little. Twelve fixed seeds give answers
    // that repeat on each run, and the failure text names the seed.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TestSupport::SeededDraws draws(seed);
        TablePage fixture(question, 4, true);
        TestSupport::MessageBoxRecorder recorder;
        fixture.table->generateAlgebraicButton->click();
        const QStringList answers = fixture.Answers();
        const QString seen =
            QStringLiteral("seed %1: ").arg(seed) + answers.join(QStringLiteral(" | "));
        QCOMPARE(answers.at(fixture.table->CheckedAnswer()), correct);
        QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 4);
        for (int i = 0; i < fixture.table->rowCount; ++i) {
            const QString fault = UnsimplifiedPart(fixture.page.data->lines[size_t(1 + i)]->root);
            QVERIFY2(fault.isEmpty(), qPrintable(seen + QStringLiteral(": ") + fault));
        }
    }
}

void AnswerTableTest::distractorsNeedWorkToRuleOut_data()
{
    // clang-format off
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("elements"); // of the solution set; 0 for an expression
    // Simplify the fraction.
    QTest::newRow("numbers") << "12/18" << 0;
    // Simplified, the five fractions from 12/18 on are 2/3, -3/4, 1/(x - 1), 2/(x + 3) and 1/(x -
    // 3).
    QTest::newRow("negative numbers") << "-6/8" << 0;
    QTest::newRow("over a difference of squares") << "(x+1)/(x^2-1)" << 0;
    QTest::newRow("a factor over a difference of squares") << "(2x-6)/(x^2-9)" << 0;
    QTest::newRow("a letter over a product") << "x/(x^2-3x)" << 0;
    // Quadratics have two roots.
    QTest::newRow("quadratic") << "x^2-5*x+6=0" << 2;
    // The four quadratics have the roots 2 and 3, -2 and 2, -3 and 1, and 0 and 3. A distractor
    // with one or three elements would stand out beside them.
    QTest::newRow("difference of squares") << "x^2-4=0" << 2;
    QTest::newRow("quadratic with a negative root") << "x^2+2*x-3=0" << 2;
    QTest::newRow("quadratic without a number") << "x^2-3*x=0" << 2;
    // clang-format on
}

// Simplify the fraction gave -6/0, 0/(-6), x/x and (x + 1)/(2x + 2) among its
// distractors, and half the quadratics showed their two roots beside sets
// of three.
void AnswerTableTest::distractorsNeedWorkToRuleOut()
{
    QFETCH(QString, question);
    QFETCH(int, elements);
    // Quadratics are solved as the program's packages allow.
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TestSupport::SeededDraws draws(seed);
        TablePage fixture(question, 4, true);
        TestSupport::MessageBoxRecorder recorder;
        fixture.table->generateAlgebraicButton->click();
        const QStringList answers = fixture.Answers();
        const QString seen =
            QStringLiteral("seed %1: ").arg(seed) + answers.join(QStringLiteral(" | "));
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join('\n')));
        QVERIFY2(fixture.table->CheckedAnswer() >= 0, qPrintable(seen));
        QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 4);
        for (int i = 0; i < fixture.table->rowCount; ++i) {
            Node_Object *answer = fixture.page.data->lines[size_t(1 + i)]->root;
            QVERIFY2(!ZeroFractionPart(answer), qPrintable(seen));
            // For an equation the number of elements is compared and the fraction checks are
            // skipped, as the answer is a set and not a value to be computed at some x.
            if (elements > 0) {
                QCOMPARE(ListedElements(answer), elements);
                continue;
            }
            // Simplified as the correct answer is, not equal to it, and with
            // its letters.
            const QString fault = UnsimplifiedFraction(answer);
            QVERIFY2(fault.isEmpty(), qPrintable(seen + ": " + answers.at(i) + ": " + fault));
            Node_Object *correct =
                fixture.page.data->lines[size_t(1 + fixture.table->CheckedAnswer())]->root;
            // The correct answer is recognised by its node, since it cannot differ in value from
            // itself.
            QVERIFY2(answer == correct || DifferInValue(answer, correct),
                     qPrintable(seen + ": " + answers.at(i)));
            // A distractor of 12/18 has to be free of letters and one of a question in x has to
            // keep a letter, as it could otherwise be ruled out at sight.
            QCOMPARE(Node_Object::ContainsType(answer, NodeType::Literal),
                     question.contains(QLatin1Char('x')));
        }
    }
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
}

// The points that tell two set answers apart: at and around every bound of
// either, between them and far out.
std::vector<double> SetSamplePoints(const Node_Object *one, const Node_Object *other)
{
    std::vector<double> bounds = IntervalSamples::Bounds(one);
    for (double bound : IntervalSamples::Bounds(other))
        bounds.push_back(bound);
    // The far points tell an interval that runs to infinity from a bounded one, and they remain
    // when neither answer has a bound.
    std::vector<double> points{-1e6, 1e6};
    for (double bound : bounds) {
        // Offset 0 tells a closed bound from an open one, as [2, 3] and (2, 3] differ at 2 itself.
        // The others reach just past the bound on either side.
        for (double offset : {0.0, -0.5, -0.1, 0.1, 0.5})
            points.push_back(bound + offset);
        // Membership in these sets changes only at a bound, so one point between neighbouring
        // bounds stands for the whole gap. The bounds 2 and 3 give 2 far points, 10 offset points
        // and 4 midpoints, repeats included.
        for (double next : bounds)
            points.push_back((bound + next) / 2);
    }
    return points;
}

// Every point of the correct set belongs to the distractor's set as well.
bool HoldsSet(const Node_Object *distractor, const Node_Object *correct)
{
    // Contains gives 1 for a member. With {2, 3} as the correct set and {2, 5} as the distractor,
    // the point 3 is in the first and not in the second, so the result is false.
    for (double point : SetSamplePoints(distractor, correct)) {
        if (IntervalSamples::Contains(correct, QStringLiteral("x"), point) == 1 &&
            IntervalSamples::Contains(distractor, QStringLiteral("x"), point) != 1)
            return false;
    }
    return true;
}

void AnswerTableTest::setDistractorsDoNotGiveTheAnswerAway_data()
{
    // clang-format off
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("intervals"); // interval notation, else the roots of an equation
    QTest::newRow("quadratic") << "x^2-5*x+6=0" << false;
    QTest::newRow("quadratic with a negative root") << "x^2+2*x-3=0" << false;
    QTest::newRow("difference of squares") << "x^2-4=0" << false;
    // 2x^2 - x - 3 is (2x - 3)(x + 1), so the roots are -1 and 3/2. The inequality with the same
    // terms further down has the solution (-∞, -1] ∪ [3/2, ∞).
    QTest::newRow("fraction root") << "2*x^2-x-3=0" << false;
    QTest::newRow("three roots") << "(x-1)*(x-2)*(x+3)=0" << false;
    QTest::newRow("roots apart from 0") << "x^2-3*x=0" << false;
    QTest::newRow("outside a root and a fraction") << "2*x^2-x-3>=0" << true;
    QTest::newRow("above a fraction") << "3x-2>0" << true;
    QTest::newRow("below a bound") << "x+2<5" << true;
    QTest::newRow("from a bound on") << "2x-1>=3" << true;
    QTest::newRow("between the roots") << "x^2-5*x+6<0" << true;
    QTest::newRow("outside the roots") << "x^2-5*x+6>0" << true;
    // Taking away 1 and halving gives -2 < x <= 3, so this answer has one open and one closed
    // bound: (-2, 3].
    QTest::newRow("double inequality") << "-3<2x+1<=7" << true;
    // clang-format on
}

// Every distractor of a quadratic kept one root of the correct answer, so
// the correct set was the one all others shared a root with; inequality
// distractors were intervals or unions around the correct interval, or all
// lay inside it.
void AnswerTableTest::setDistractorsDoNotGiveTheAnswerAway()
{
    QFETCH(QString, question);
    QFETCH(bool, intervals);
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    // Each counter stands for one way to pick out the correct answer without solving. They run
    // over all 25 seeds and are tested after the loop, so a failure shows every line of answers
    // drawn.
    int rootKeptEverywhere = 0;
    int holdingTheAnswer = 0;
    int allInsideTheAnswer = 0;
    QStringList seen;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        TestSupport::SeededDraws draws(seed);
        TablePage fixture(question, 4, true);
        fixture.page.data->EditSettings().intervalNotation = intervals;
        TestSupport::MessageBoxRecorder recorder;
        fixture.table->generateAlgebraicButton->click();
        const QStringList answers = fixture.Answers();
        const QString line = QStringLiteral("seed %1: ").arg(seed) + answers.join(" | ");
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join('\n')));
        QVERIFY2(QSet<QString>(answers.begin(), answers.end()).size() == 4, qPrintable(line));
        const int correctIndex = fixture.table->CheckedAnswer();
        QVERIFY2(correctIndex >= 0, qPrintable(line));
        Node_Object *correct = fixture.page.data->lines[size_t(1 + correctIndex)]->root;
        QVERIFY2(answers.at(correctIndex).startsWith(QStringLiteral("x ∈ ")), qPrintable(line));
        std::vector<Node_Object *> distractors;
        for (int i = 0; i < 4; ++i)
            if (i != correctIndex)
                distractors.push_back(fixture.page.data->lines[size_t(1 + i)]->root);
        for (Node_Object *distractor : distractors) {
            // A valid set answer of the same form, not the correct set again.
            QVERIFY2(IntervalSamples::Contains(distractor, QStringLiteral("x"), 0.25) >= 0,
                     qPrintable(line));
            // Two sets that hold each other are the same set. Distinct texts do not rule that out,
            // as {2, 3} and {3, 2} are written differently.
            QVERIFY2(!HoldsSet(distractor, correct) || !HoldsSet(correct, distractor),
                     qPrintable(line));
            if (intervals) {
                holdingTheAnswer += HoldsSet(distractor, correct) ? 1 : 0;
            } else {
                QCOMPARE(ListedElements(distractor), ListedElements(correct));
            }
        }
        if (intervals) {
            // With x < 3 correct and (-∞, 1), (0, 2) and (1, 3) beside it, the correct answer
            // would stand out as the one around all others. One distractor reaching outside is
            // enough to prevent that.
            bool allInside = true;
            for (Node_Object *distractor : distractors)
                allInside = allInside && HoldsSet(correct, distractor);
            allInsideTheAnswer += allInside ? 1 : 0;
        } else {
            // The bounds of a set of roots are the roots. With {2, 3} correct and {2, 5}, {2, -1}
            // and {2, 7} beside it, root 2 is in every set and is counted, while root 3 is not.
            for (double root : IntervalSamples::Bounds(correct)) {
                bool everywhere = true;
                for (Node_Object *distractor : distractors)
                    everywhere = everywhere && IntervalSamples::Contains(
                                                   distractor, QStringLiteral("x"), root) == 1;
                rootKeptEverywhere += everywhere ? 1 : 0;
            }
        }
        seen << line;
    }
    // The global values are put back before the three final checks, because a failing QVERIFY2
    // returns from the function at once.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
    QVERIFY2(rootKeptEverywhere == 0, qPrintable(seen.join('\n')));
    QVERIFY2(holdingTheAnswer == 0, qPrintable(seen.join('\n')));
    QVERIFY2(allInsideTheAnswer == 0, qPrintable(seen.join('\n')));
}

void AnswerTableTest::incompleteQuestionIsRefused()
{
    TablePage fixture(QStringLiteral("x+2=5"), 2, true);
    // The tree is given node by node because its right side is a Terminal node in place of a
    // number or letter. Index 0 replaces the question.
    TestAnswerTable::ReplaceLineTree(
        fixture.page.data, 0,
        TreeText::Read(QStringLiteral("+Equal(+Literal x, +Terminal)"), nullptr));
    TestSupport::MessageBoxRecorder recorder;
    fixture.table->generateAlgebraicButton->click();
    QCOMPARE(recorder.shown().size(), 1);
    // Undefined() is how a cell without an answer is written, so the refusal has left both cells
    // untouched.
    QCOMPARE(fixture.Answers(), (QStringList{"Undefined()", "Undefined()"}));
}

void AnswerTableTest::editingTheQuestionDropsTheCorrectMark()
{
    TablePage fixture(QStringLiteral("x+2=5"), 3, true);
    TestAnswerTable &table = *fixture.table;
    table.SetAnswerChecked(2);
    // The argument is a page line, so 0 means the question. The mark belonged to the old question
    // and is dropped.
    table.AnswerEdited(0);
    QCOMPARE(table.CheckedAnswer(), -1);
}

void AnswerTableTest::answersInTheOtherNotationAreNamed()
{
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    TablePage fixture(QStringLiteral("x+2<5"), 5, true);
    // The answers are lettered a to e in this order. b, c and e are inequalities and so not in
    // interval notation, while the equations x = 1 and x = 4 are not named.
    const char *answers[] = {"x=1", "x<3", "x>2", "x=4", "x<=5"};
    for (int i = 0; i < 5; ++i)
        TestAnswerTable::ReplaceLineTree(fixture.page.data, 1 + i,
                                         AnswerLines::Parsed(QString::fromLatin1(answers[i])));
    fixture.page.data->EditSettings().intervalNotation = true;
    TestSupport::MessageBoxRecorder recorder;
    fixture.table->CheckAnswerNotation();
    QCOMPARE(recorder.texts(), QStringList{"Answers: b, c and e are not in interval notation."});
    PackageValues()[QStringLiteral("settings/inequality")] = QVariant();
}

void AnswerTableTest::graphicalAnswersArePictures()
{
    TablePage fixture(QStringLiteral("y=2x+1"), 3, true);
    TestAnswerTable &table = *fixture.table;
    TestSupport::MessageBoxRecorder recorder;
    table.generateGraphicButton->click();
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(table.CheckedAnswer() >= 0);
    QVERIFY(!table.answersAlgebraic);
    const QStringList answers = fixture.Answers();
    QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(table.HasGraphPicture(i), qPrintable(answers.at(i)));
        // The picture shows a curve, not an empty canvas.
        const QImage picture = table.graphPictures[size_t(i)]->toImage();
        // Saturation runs from 0 to 255 and is 0 for white, grey and black, so such pixels do not
        // count. The limit of 50 below leaves room for a few stray coloured ones.
        int coloured = 0;
        for (int py = 0; py < picture.height(); ++py) {
            for (int px = 0; px < picture.width(); ++px) {
                const QColor pixel = picture.pixelColor(px, py);
                coloured += pixel.saturation() > 100 ? 1 : 0;
            }
        }
        QVERIFY2(coloured > 50, qPrintable(answers.at(i)));
        // The picture takes the place of the written answer, so the line is hidden, though its
        // tree is still there for Answers() to read.
        QVERIFY(!fixture.page.data->lines[size_t(1 + i)]->visible);
        QVERIFY(!table.graphBoxes[size_t(i)]->isEnabled());
        QVERIFY(!table.selectButtons[size_t(i)]->isEnabled());
    }
}

void AnswerTableTest::graphBoxFollowsTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("graphed");
    QTest::newRow("solution of an equation") << "x+2=5"
                                             << "x=3" << true;
    QTest::newRow("inequality solution") << "x+2<5"
                                         << "x<3" << true;
    QTest::newRow("line") << "y-1=2x"
                          << "y=2x+1" << true;
    // Whether there is a graph is asked of the answer as it stands.
    QTest::newRow("line not yet in its form") << "y-1=2x"
                                              << "2y=4x+2" << false;
    // The point becomes two lines through it, which graph passes bring into form.
    QTest::newRow("point of a system") << "2x=6,3y=6"
                                       << "x=3,y=2" << true;
    QTest::newRow("expression") << "2x+3x"
                                << "5x" << false;
    // clang-format on
}

// The Graph box of an answer is offered only when the answer has a graph,
// and its picture is made then.
void AnswerTableTest::graphBoxFollowsTheAnswer()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(bool, graphed);
    TablePage fixture(question, 1, true);
    TestAnswerTable &table = *fixture.table;
    TestAnswerTable::ReplaceLineTree(fixture.page.data, 1, AnswerLines::Parsed(answer));
    const QString written = AnswerText::Write(fixture.page.data->lines[1]->root);
    TestSupport::MessageBoxRecorder recorder;
    // The return value, the Graph box and the stored picture have to agree, so that the box is not
    // offered without a picture behind it.
    QCOMPARE(table.MakeGraphPicture(0, fixture.page.data->lines[1]->root, true), graphed);
    QCOMPARE(table.graphBoxes[0]->isEnabled(), graphed);
    QCOMPARE(table.HasGraphPicture(0), graphed);
    // The answer itself is not changed by what its picture needed.
    QCOMPARE(AnswerText::Write(fixture.page.data->lines[1]->root), written);
    QCOMPARE(recorder.texts(), QStringList());
}

// The tests create buttons and pixmaps, which need a GUI application. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(AnswerTableTest)
#include "tst_answertable.moc"
