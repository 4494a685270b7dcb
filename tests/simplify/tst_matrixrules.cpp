// Matrix steps: opposite, sums, scalar and matrix products, powers, determinants, and the inverse
// by row operations with its check.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/MatrixInverseRules.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProgramPackages.h"
#include "support/SolvingPage.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The tree text of a matrix of numbers written "1 0; -2 3"; kind is the
// node type's name (Matrix, MatrixDet, MatrixInv).
QString Grid(const QString &rows, char sign = '+', const QString &kind = QStringLiteral("Matrix"))
{
    // Rows are split at semicolons and cells at spaces, with empty cells skipped, so the blank
    // after a semicolon adds no cell. "3/2 -1/2" becomes one row of +Dive(+Value 3, +Value 2) and
    // -Dive(+Value 1, +Value 2).
    QStringList rowTexts;
    for (const QString &row : rows.split(QLatin1Char(';'))) {
        QStringList cells;
        for (const QString &cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A minus belongs to the node, not to its number, so it is cut off here and written as
            // the sign in front: "-2" gives -Value 2. For a fraction it goes on the Dive, and
            // numerator and denominator both stay positive.
            const bool negative = cell.startsWith(QLatin1Char('-'));
            const QString magnitude = negative ? cell.mid(1) : cell;
            if (magnitude.contains(QLatin1Char('/'))) {
                const QStringList parts = magnitude.split(QLatin1Char('/'));
                cells << QStringLiteral("%1Dive(+Value %2, +Value %3)")
                             .arg(negative ? '-' : '+')
                             .arg(parts[0], parts[1]);
            } else {
                cells << QStringLiteral("%1Value %2").arg(negative ? '-' : '+').arg(magnitude);
            }
        }
        rowTexts << QStringLiteral("+MatrixRow(%1)").arg(cells.join(QStringLiteral(", ")));
    }
    // The sign is filled in first; the call with two arguments then replaces the two remaining
    // places in one pass.
    return QStringLiteral("%1%2(%3)").arg(sign).arg(kind, rowTexts.join(QStringLiteral(", ")));
}

QString Det(const QString &rows, char sign = '+')
{
    return Grid(rows, sign, QStringLiteral("MatrixDet"));
}

QStringList Repeated(const QString &text, int count)
{
    // Used for expected rule names: a step that explains its entries one by one records the same
    // name once per entry, so a 2 by 2 result needs four copies.
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// A problem whose first line is the tree text.
std::unique_ptr<StepHarness> Problem(const QString &tree, int visibility = 2)
{
    // The harness is built on the placeholder problem 0, and its first line then gets the wanted
    // tree. The tree is read with that line as its owner, so the line has to exist before the text
    // can be read.
    auto harness = std::make_unique<StepHarness>(QStringLiteral("0"), false, visibility);
    Tree_Object *line = harness->problem.lines.front().get();
    // The placeholder's nodes are freed before the root is overwritten; afterwards nothing would
    // point to them.
    Node_Object::DeleteSubtree(line->root);
    line->root = TreeText::Read(tree, line);
    // A tree text that cannot be read is a mistake in the test itself, so the run is aborted.
    // QVERIFY is no choice here, since it returns without a value and this function has to return
    // a harness.
    if (!line->root)
        qFatal("unreadable tree text: %s", qPrintable(tree));
    return harness;
}

// A number 0 written with a minus anywhere in the tree.
bool HoldsMinusZero(const Node_Object *node)
{
    // The search is depth first over the node and its children. The siblings of the starting node
    // are not visited, so the call has to start at a line's root to cover the line. A null node,
    // such as an empty tree, holds nothing.
    if (!node)
        return false;
    // The sign is stored apart from the value, so a written -0 is a Value node with sign '-' and
    // value 0. The type is tested first because the cast is valid for Value nodes only.
    if (node->type == NodeType::Value && node->sign == '-' &&
        static_cast<const Value_Object *>(node)->value == 0.0)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HoldsMinusZero(child))
            return true;
    return false;
}

// The value of a line at no variables.
double ValueOf(const StepHarness &harness, int line = -1)
{
    // A negative index, the default, picks the last line. The empty list of variables means that
    // the line must hold numbers only.
    const int index = line < 0 ? harness.problem.LastIndex() : line;
    return EqualityCheck::EvaluateAt(harness.problem.lines.at(index)->root, {});
}

} // namespace

// Qt Test calls the private slots in turn, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. Most tests put a hand-written tree into a
// StepHarness and take one step or run to the end; the last two tables go through a SolvingPage
// and SimplifyAll instead. In both cases an equality check follows the steps, so a test covers the
// value of the lines as well as their text.
class MatrixRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void oneStep_data();
    void oneStep();
    void refusals_data();
    void refusals();

    void oppositeExplainsEveryEntry();
    void determinantOfTwoNamesItsLetters();
    void unitEntryOfADeterminantIsShown_data();
    void unitEntryOfADeterminantIsShown();
    void determinantByTopRowAgreesWithCofactors();
    void zeroElementGetsShortTextBelowAll();

    void augmentedMatrixIsEliminatedToItsInverse();
    void twoByTwoInverseAndItsCheck();
    void entriesOfWholeNumbersAreWrittenAsValues();
    void zeroPivotMovesARowUp();
    void singularAugmentedMatrixIsRefused();
    void singularMatrixLeavesTheOfferToThePage();
    void stepsMarkWhatTheyWorkedOn_data();
    void stepsMarkWhatTheyWorkedOn();
    void inverseWritesNoMinusZero_data();
    void inverseWritesNoMinusZero();
    void minusOneTimesAMatrixIsItsOpposite_data();
    void minusOneTimesAMatrixIsItsOpposite();
};

// Each row: the problem, and its first step; every step is an equality.
void MatrixRulesTest::oneStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // A text ending in a comma and a blank is only the beginning of the expected line; oneStep()
    // then compares just that much.
    QTest::addColumn<QString>("step");
    // One name is expected for each explanation of the step, in order, so the length of the list
    // also fixes how many explanations there are.
    QTest::addColumn<QStringList>("rules");

    // The minus in front of the matrix moves into the entries: 1 becomes -1 and -2 becomes 2,
    // while 0 stays +Value 0 and gets no minus.
    QTest::newRow("opposite of a matrix")
        << Grid(QStringLiteral("1 0; -2 3"), '-') << Grid(QStringLiteral("-1 0; 2 -3"))
        << Repeated(QStringLiteral("MatrixOpposite"), 4);
    QTest::newRow("determinant of one entry") << Det(QStringLiteral("5")) << QStringLiteral("+Value 5")
                                              << QStringList{QStringLiteral("DeterminantOfOne")};
    QTest::newRow("determinant of a negative entry")
        << Det(QStringLiteral("-5")) << QStringLiteral("-Value 5")
        << QStringList{QStringLiteral("DeterminantOfOne")};
    // The minus of the determinant and that of its entry cancel within the same step: -(-5) is
    // written 5 at once.
    QTest::newRow("opposite determinant of a negative entry")
        << Det(QStringLiteral("-5"), '-') << QStringLiteral("+Value 5")
        << QStringList{QStringLiteral("DeterminantOfOne")};
    QTest::newRow("determinant of two by two")
        << Det(QStringLiteral("1 2; 3 4"))
        << QStringLiteral("+Plus(+Multiply(+Value 1, +Value 4), -Multiply(+Value 2, +Value 3))")
        << QStringList{QStringLiteral("DeterminantOfTwo")};
    // Each top entry multiplies the determinant left when its row and column are struck out, with
    // signs +, -, +. For the 2 in the second column this leaves 4 6; 7 10. The smaller
    // determinants stay unexpanded in this step.
    QTest::newRow("determinant of three by three")
        << Det(QStringLiteral("1 2 3; 4 5 6; 7 8 10"))
        << QStringLiteral("+Plus(+Multiply(+Value 1, %1), -Multiply(+Value 2, %2), "
                          "+Multiply(+Value 3, %3))")
               .arg(Det(QStringLiteral("5 6; 8 10")), Det(QStringLiteral("4 6; 7 10")),
                    Det(QStringLiteral("4 5; 7 8")))
        << Repeated(QStringLiteral("DeterminantByTopRow"), 3);
    // All three matrices are added in one step, not pair by pair. The minus of -5 becomes the sign
    // of its term, so the first entry reads 1 + 3 - 5, and the two entries give two rule names.
    QTest::newRow("sum of matrices")
        << QStringLiteral("+Plus(%1, %2, %3)")
               .arg(Grid(QStringLiteral("1 2")), Grid(QStringLiteral("3 4")),
                    Grid(QStringLiteral("-5 -6")))
        << QStringLiteral("+Matrix(+MatrixRow(+Plus(+Value 1, +Value 3, -Value 5), "
                          "+Plus(+Value 2, +Value 4, -Value 6)))")
        << Repeated(QStringLiteral("AddMatrices"), 2);
    QTest::newRow("scalar times matrix")
        << QStringLiteral("+Multiply(+Value 2, %1)").arg(Grid(QStringLiteral("5 2; 3 4")))
        << QStringLiteral("+Matrix(+MatrixRow(+Multiply(+Value 2, +Value 5), "
                          "+Multiply(+Value 2, +Value 2)), +MatrixRow(+Multiply(+Value 2, +Value 3), "
                          "+Multiply(+Value 2, +Value 4)))")
        << Repeated(QStringLiteral("MultiplyMatrixByScalar"), 4);
    // The inner sizes agree at three, so the result is 2 by 2 and four rule names are expected.
    // The expected text stops after the first entry, so the other three are covered by the
    // equality check alone.
    QTest::newRow("two by three times three by two")
        << QStringLiteral("+Multiply(%1, %2)")
               .arg(Grid(QStringLiteral("1 2 3; 4 5 6")), Grid(QStringLiteral("7 8; 9 10; 11 12")))
        // a11·b11 + a13·b31 + a12·b21 (1·7 written 7 by the pass's clean-up)
        << QStringLiteral("+Matrix(+MatrixRow(+Plus(+Value 7, "
                          "+Multiply(+Value 3, +Value 11), +Multiply(+Value 2, +Value 9)), ")
        << Repeated(QStringLiteral("MultiplyMatrices"), 4);
    // The power is only written out as a product of two copies; multiplying them is left to a
    // later step.
    QTest::newRow("square of a matrix")
        << QStringLiteral("+Power(%1, +Value 2)").arg(Grid(QStringLiteral("1 2; 3 4")))
        << QStringLiteral("+Multiply(%1, %1)").arg(Grid(QStringLiteral("1 2; 3 4")))
        << QStringList{QStringLiteral("MatrixPower")};
    QTest::newRow("inverse of one by one")
        << QStringLiteral("+Power(%1, -Value 1)").arg(Grid(QStringLiteral("4")))
        << QStringLiteral("+Matrix(+MatrixRow(+Power(+Value 4, -Value 1)))")
        << QStringList{QStringLiteral("InverseStart")};
    // The formula swaps 1 and 4 and changes the signs of 2 and 3, which gives 4 -2; -3 1, with
    // 1/(4 - 2·3) in front. The 1·4 of the determinant already reads 4 here, unlike in the row for
    // a determinant of two by two.
    QTest::newRow("inverse of two by two starts with the formula")
        << QStringLiteral("+Power(%1, -Value 1)").arg(Grid(QStringLiteral("1 2; 3 4")))
        << QStringLiteral("+Multiply(+Dive(+Value 1, +Plus(+Value 4, "
                          "-Multiply(+Value 2, +Value 3))), %1)")
               .arg(Grid(QStringLiteral("4 -2; -3 1")))
        << QStringList{QStringLiteral("InverseStart")};
    // From three rows on the matrix is extended by the identity instead: three rows of six
    // entries, the matrix in columns 1 to 3 and the identity in columns 4 to 6, held by a
    // MatrixInv node.
    QTest::newRow("inverse of three by three starts beside the identity")
        << QStringLiteral("+Power(%1, -Value 1)").arg(Grid(QStringLiteral("2 0 0; 0 1 0; 0 0 1")))
        << Grid(QStringLiteral("2 0 0 1 0 0; 0 1 0 0 1 0; 0 0 1 0 0 1"), '+', QStringLiteral("MatrixInv"))
        << QStringList{QStringLiteral("InverseStart")};
    // The left half is already the identity, so no row operation remains and the step keeps
    // columns 4 to 6 as an ordinary Matrix.
    QTest::newRow("inverse ends with the right half")
        << Grid(QStringLiteral("1 0 0 2 1 0; 0 1 0 0 3 1; 0 0 1 4 0 5"), '+',
                QStringLiteral("MatrixInv"))
        << Grid(QStringLiteral("2 1 0; 0 3 1; 4 0 5")) << QStringList{QStringLiteral("InverseEnd")};
    // clang-format on
}

void MatrixRulesTest::oneStep()
{
    QFETCH(QString, problem);
    QFETCH(QString, step);
    QFETCH(QStringList, rules);
    auto harness = Problem(problem);
    QVERIFY(harness->Step());
    // A long product matrix is compared by its start.
    QVERIFY2(harness->Line() == step ||
                 (step.endsWith(QLatin1String(", ")) && harness->Line().startsWith(step)),
             qPrintable(harness->Line()));
    QCOMPARE(harness->Rules(), rules);
    QCOMPARE(harness->Faults(), QString());
    // An empty fault text proves nothing if no step was compared, so the count has to show that
    // the check took part.
    QVERIFY(harness->check.stepsChecked > 0);
}

// Refused steps add no line and leave their message.
void MatrixRulesTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The code expected from PendingMessage() after the refusal. The row for the fourth power
    // expects -1: the step is refused there without one of the named messages.
    QTest::addColumn<int>("message");

    QTest::newRow("matrix plus number")
        << QStringLiteral("+Plus(%1, +Value 3)").arg(Grid(QStringLiteral("1 2")))
        << int(kMatrixPlusScalar);
    QTest::newRow("matrices of different sizes")
        << QStringLiteral("+Plus(%1, %2)").arg(Grid(QStringLiteral("1 2")), Grid(QStringLiteral("1; 2")))
        << int(kMatrixSizesDiffer);
    // The first factor has three columns but the second only two rows, so the product is not
    // defined although both matrices have the same size.
    QTest::newRow("two by three times two by three")
        << QStringLiteral("+Multiply(%1, %1)").arg(Grid(QStringLiteral("1 2 3; 4 5 6")))
        << int(kMatrixProductSizes);
    // This matrix can be inverted, as other tests here do; the refusal comes from the factor 2
    // beside the power.
    QTest::newRow("inverse inside a product")
        << QStringLiteral("+Multiply(+Value 2, +Power(%1, -Value 1))").arg(Grid(QStringLiteral("1 2; 3 4")))
        << int(kInverseInOwnWorksheet);
    QTest::newRow("inverse of two by three")
        << QStringLiteral("+Power(%1, -Value 1)").arg(Grid(QStringLiteral("1 2 3; 4 5 6")))
        << int(kNonSquareInverse);
    QTest::newRow("fourth power stays")
        << QStringLiteral("+Power(%1, +Value 4)").arg(Grid(QStringLiteral("1 2; 3 4"))) << -1;
    QTest::newRow("determinant of two by three")
        << Det(QStringLiteral("1 2 3; 4 5 6")) << int(kNonSquareDeterminant);
    // clang-format on
}

void MatrixRulesTest::refusals()
{
    QFETCH(QString, problem);
    QFETCH(int, message);
    auto harness = Problem(problem);
    QVERIFY(!harness->Step());
    QCOMPARE(harness->problem.PendingMessage(), message);
    // Check mode is expected with this one message and has to be off after every other refusal in
    // the table.
    QCOMPARE(harness->problem.CheckMode(), message == kInverseInOwnWorksheet);
    QCOMPARE(harness->Faults(), QString());
}

void MatrixRulesTest::oppositeExplainsEveryEntry()
{
    auto harness = Problem(Grid(QStringLiteral("1 0; -2 3"), '-'));
    QVERIFY(harness->Step());
    // The explanations belong to the line the step made, one for each of the four entries, the
    // unchanged 0 included.
    const auto &steps = harness->problem.LastLine()->explanations;
    QCOMPARE(int(steps.size()), 4);
    for (size_t k = 0; k < steps.size(); ++k) {
        const Explanation *step = Explanation::Of(harness->problem.LastLine(), k);
        QVERIFY(step->html.startsWith(QLatin1String("<center><p>In order to find the opposite")));
        QCOMPARE(step->pictureCount, 2);
    }
    QVERIFY(harness->problem.LastLine()->stepLevel >= 4);
}

void MatrixRulesTest::determinantOfTwoNamesItsLetters()
{
    auto harness = Problem(Det(QStringLiteral("1 2; 3 4")));
    QVERIFY(harness->Step());
    const Explanation *step = Explanation::Of(harness->problem.LastLine(), 0);
    QVERIFY(step->html.contains(QLatin1String("The determinant of a 2 by 2 matrix")));
    QVERIFY(step->html.contains(QLatin1String("<p>In our example,</p>")));
    // The letter matrix, the formula and a = .., b = .., c = .., d = ...
    QCOMPARE(step->pictureCount, 6);
    // The single step leaves 1·4 - 2·3 standing; running on works it out as 4 - 6 = -2.
    harness->Run();
    QCOMPARE(harness->Line(), QStringLiteral("-Value 2"));
    QCOMPARE(harness->Faults(), QString());
}

// Regression: the clean-up after the step dropped the 1 of 1·4, so the
// step read 4 − 2·3. The 1 goes later, in a step of the product rules.
void MatrixRulesTest::unitEntryOfADeterminantIsShown_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("end");
    const QString numbers = Det(QStringLiteral("1 2; 3 4"));
    const QString numbersStep =
        QStringLiteral("+Plus(+Multiply(+Value 1, +Value 4), -Multiply(+Value 2, +Value 3))");
    // The written 1 must not depend on how much detail is shown, so the same first step is
    // expected at each of the four levels.
    for (int visibility : {1, 2, 3, 4})
        QTest::addRow("numbers at visibility %d", visibility)
            << visibility << numbers << numbersStep << QStringLiteral("-Value 2");
    // With a letter as the other factor the product is still written 1·x first, and only the later
    // steps shorten it, to x - 6.
    QTest::newRow("variable entry")
        << 2 << QStringLiteral("+MatrixDet(+MatrixRow(+Value 1, +Value 2), "
                               "+MatrixRow(+Value 3, +Literal x))")
        << QStringLiteral("+Plus(+Multiply(+Value 1, +Literal x), -Multiply(+Value 2, +Value 3))")
        << QStringLiteral("+Plus(+Literal x, -Value 6)");
    // clang-format on
}

void MatrixRulesTest::unitEntryOfADeterminantIsShown()
{
    QFETCH(int, visibility);
    QFETCH(QString, problem);
    QFETCH(QString, step);
    QFETCH(QString, end);
    auto harness = Problem(problem, visibility);
    // The first step is compared before Run(), because the finished line no longer shows whether
    // the 1 was ever written.
    QVERIFY(harness->Step());
    QCOMPARE(harness->Line(), step);
    harness->Run();
    QCOMPARE(harness->Line(), end);
    QCOMPARE(harness->Faults(), QString());
}

// Expanded to the end, the determinant's products hold its cofactor value.
void MatrixRulesTest::determinantByTopRowAgreesWithCofactors()
{
    // 2·(3·4 − 2·1) − (−1)·(1·4 − 2·0) + 0·(1·1 − 3·0) = 24
    auto harness = Problem(Det(QStringLiteral("2 -1 0; 1 3 2; 0 1 4")));
    harness->Run();
    QVERIFY(harness->problem.LastIndex() >= 2);
    QCOMPARE(ValueOf(*harness), 24.0);
    // Earlier lines may still hold smaller determinants, but the last one may not: the condition
    // can fail only for the last index. Without this a line that merely has the right value could
    // pass unexpanded.
    for (int line = 1; line <= harness->problem.LastIndex(); ++line)
        QVERIFY(!harness->Line(line).contains(QLatin1String("MatrixDet")) ||
                line < harness->problem.LastIndex());
    QCOMPARE(harness->Faults(), QString());
}

void MatrixRulesTest::zeroElementGetsShortTextBelowAll()
{
    // Explanation 1 belongs to the second entry of the top row, the 0. Its short text is expected
    // at level 2 but not at level 4.
    for (int visibility : {2, 4}) {
        auto harness = Problem(Det(QStringLiteral("1 0 2; 3 4 5; 6 7 8")), visibility);
        QVERIFY(harness->Step());
        const Explanation *second = Explanation::Of(harness->problem.LastLine(), 1);
        QCOMPARE(second->html.contains(QLatin1String("is zero, hence")), visibility != 4);
    }
}

// Row operations one by one; every step keeps L⁻¹·R, and the end is A⁻¹.
void MatrixRulesTest::augmentedMatrixIsEliminatedToItsInverse()
{
    // Only the 2 above the second pivot is in the way. Subtracting twice the second row from the
    // first turns 1 2 0 | 1 0 0 into 1 0 0 | 1 -2 0, and the right half is then the inverse.
    auto harness = Problem(Grid(QStringLiteral("1 2 0 1 0 0; 0 1 0 0 1 0; 0 0 1 0 0 1"), '+',
                                QStringLiteral("MatrixInv")));
    harness->Run();
    QCOMPARE(harness->Line(), Grid(QStringLiteral("1 -2 0; 0 1 0; 0 0 1")));
    QStringList rules;
    for (int line = 1; line <= harness->problem.LastIndex(); ++line)
        rules << harness->Rules(line);
    QVERIFY(rules.contains(QLatin1String("InverseSubtract")));

    QCOMPARE(harness->Faults(), QString());
}

void MatrixRulesTest::zeroPivotMovesARowUp()
{
    // The first pivot is 0 and so is the entry below it, so the first usable row is the third.
    auto harness = Problem(Grid(QStringLiteral("0 1 0 1 0 0; 0 0 1 0 1 0; 1 0 0 0 0 1"), '+',
                                QStringLiteral("MatrixInv")));
    QVERIFY(harness->Step());
    QCOMPARE(harness->Rules(), QStringList{QStringLiteral("InverseMoveRow")});
    const Explanation *step = Explanation::Of(harness->problem.LastLine(), 0);
    QVERIFY(step->html.contains(QLatin1String("We move the third row up to the first place")));
    // The row is lifted out and the other two slide down in their old order; swapping the first
    // and third rows would give a different matrix. The left half is now the identity.
    QCOMPARE(harness->Line(), Grid(QStringLiteral("1 0 0 0 0 1; 0 1 0 1 0 0; 0 0 1 0 1 0"), '+',
                                   QStringLiteral("MatrixInv")));
    harness->Run();
    // The inverse of a permutation is its transpose.
    QCOMPARE(harness->Line(), Grid(QStringLiteral("0 0 1; 1 0 0; 0 1 0")));
    QCOMPARE(harness->Faults(), QString());
}

// No line is added and no box is shown: the rule leaves the message on
// which the page offers the determinant of the line's matrix (the offer
// itself is tested through the window, tst_determinantworksheet).
void MatrixRulesTest::singularMatrixLeavesTheOfferToThePage()
{
    TestSupport::MessageBoxRecorder boxes;
    // The second row is twice the first, so the determinant is 0 and there is no inverse.
    const QString matrix = Grid(QStringLiteral("1 2 3; 2 4 6; 1 0 1"));
    auto harness = Problem(QStringLiteral("+Power(%1, -Value 1)").arg(matrix));
    QVERIFY(!harness->Step());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(harness->problem.PendingMessage(), int(kOfferDeterminant));
    // The determinant is built as a tree of its own, apart from the line, and the test has to
    // delete it in the end. It holds the matrix under the power, without the exponent.
    Node_Object *determinant = InverseDeterminant(harness->problem.LastLine()->root);
    QVERIFY(determinant);
    QCOMPARE(TreeText::Write(determinant), Det(QStringLiteral("1 2 3; 2 4 6; 1 0 1")));
    Node_Object::DeleteSubtree(determinant);
}

void MatrixRulesTest::stepsMarkWhatTheyWorkedOn_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("rule");
    // Index of the explanation within the step. Entries are counted along the rows, so in a 2 by 2
    // result 1 is the first row's second entry and 2 the second row's first.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("onResult");   // what the step shows on the line it made
    QTest::addColumn<QStringList>("marked"); // what it marks on the line before
    QTest::addColumn<QString>("onBefore");   // what the panel points at there
    QTest::addColumn<QString>("blocks");     // node kind and its block slots shown

    const QString a = Grid(QStringLiteral("1 2; 3 4"));
    const QString b = Grid(QStringLiteral("5 6; 7 8"));
    QTest::newRow("sum, first row second column")
        << QStringLiteral("+Plus(%1, %2)").arg(a, b) << "AddMatrices" << 1
        << "+Plus(+Value 2, +Value 6)" << QStringList{"+Value 2", "+Value 6"} << QString()
        << QString();
    QTest::newRow("scalar times matrix, second row first column")
        << QStringLiteral("+Multiply(+Value 5, %1)").arg(a) << "MultiplyMatrixByScalar" << 2
        << "+Multiply(+Value 5, +Value 3)" << QStringList{"+Value 5", "+Value 3"} << QString()
        << "Multiply 0";
    // Entry 0 is 1·5 + 2·7, so the first row of the left matrix and the first column of the right
    // one are marked. The 1·5 is written out here, at visibility 4, while the product in
    // oneStep_data(), run at 2, already shows 7 for 1·7.
    QTest::newRow("matrix times matrix, first entry")
        << QStringLiteral("+Multiply(%1, %2)").arg(a, b) << "MultiplyMatrices" << 0
        << "+Plus(+Multiply(+Value 1, +Value 5), +Multiply(+Value 2, +Value 7))"
        << QStringList{"+Value 1", "+Value 2", "+Value 5", "+Value 7"} << QString()
        << "Matrix 0, Matrix 0";
    // The second term takes -1 from the top row and the entries outside the first row and second
    // column, 1 2; 0 4. The marked nodes come in tree order, so the -1 is first.
    QTest::newRow("determinant, second term")
        << Det(QStringLiteral("2 -1 0; 1 3 2; 0 1 4")) << "DeterminantByTopRow" << 1
        << Det(QStringLiteral("1 2; 0 4"))
        << QStringList{"-Value 1", "+Value 1", "+Value 2", "+Value 0", "+Value 4"} << QString()
        << "MatrixDet 0 1";
    QTest::newRow("row moved up")
        << Grid(QStringLiteral("0 1 1 0; 1 0 0 1"), '+', QStringLiteral("MatrixInv"))
        << "InverseMoveRow" << 0
        << "+MatrixRow(+Value 1, +Value 0, +Value 0, +Value 1)" << QStringList()
        << "+MatrixRow(+Value 1, +Value 0, +Value 0, +Value 1)" << QString();
    // Taking three times the first row from the second uses both rows entirely, so all eight
    // entries are marked, while the panel points at the row being changed. The empty text for the
    // result means that it is not compared.
    QTest::newRow("pivot row subtracted")
        << Grid(QStringLiteral("1 2 1 0; 3 4 0 1"), '+', QStringLiteral("MatrixInv"))
        << "InverseSubtract" << 0 << QString()
        << QStringList{"+Value 1", "+Value 2", "+Value 1", "+Value 0",
                       "+Value 3", "+Value 4", "+Value 0", "+Value 1"}
        << "+MatrixRow(+Value 3, +Value 4, +Value 0, +Value 1)" << "MatrixInv 0 1";
    // clang-format on
}

// The panel's highlighting: the entry made on the step's own line, and on
// the line before the operands marked in place, with the blocks shown.
void MatrixRulesTest::stepsMarkWhatTheyWorkedOn()
{
    QFETCH(QString, problem);
    QFETCH(QString, rule);
    QFETCH(int, step);
    QFETCH(QString, onResult);
    QFETCH(QStringList, marked);
    QFETCH(QString, onBefore);
    QFETCH(QString, blocks);
    auto harness = Problem(problem, 4);
    QVERIFY(harness->Step());
    QVERIFY2(harness->Rules().contains(rule), qPrintable(harness->Rules().join(QLatin1Char(' '))));
    Tree_Object *before = harness->problem.lines.at(harness->problem.LastIndex() - 1).get();
    Tree_Object *made = harness->problem.LastLine();
    // Both trees are measured before the marks are read, because the walk below counts a block
    // only when its rectangle is not null.
    before->Measure();
    made->Measure();
    Explanation *explanation = Explanation::Of(made, static_cast<size_t>(step));

    // A target on the new line is required in every row; its text is compared only where the table
    // gives one.
    Node_Object *own = explanation->FindTarget(made, PanelPlacement::Beside);
    QVERIFY(own);
    if (!onResult.isEmpty())
        QCOMPARE(TreeText::Write(own), onResult);

    Node_Object *found = explanation->FindTarget(before, PanelPlacement::Beside);
    QCOMPARE(found ? TreeText::Write(found) : QString(), onBefore);
    QStringList selected;
    QStringList shown;
    // The lambda calls itself, which needs a named std::function that it captures by reference. It
    // goes along the siblings in the loop and down through the first child.
    std::function<void(Node_Object *)> walk = [&](Node_Object *node) {
        for (; node; node = node->next) {
            if (node->selected)
                selected << TreeText::Write(node);
            QStringList slotNumbers;
            // A slot is reported only if it is marked and also has a rectangle. The numbers are
            // joined behind the node's kind, as in "MatrixDet 0 1" for two slots of one node.
            for (int k = 0; k < 4; ++k)
                if (node->boxMarked[k] && !node->boxRect[k].isNull())
                    slotNumbers << QString::number(k);
            if (!slotNumbers.isEmpty())
                shown << NodeTypeName(node->type) + QLatin1Char(' ') +
                             slotNumbers.join(QLatin1Char(' '));
            // Below a selected node the walk stops, so a marked subtree is listed once as a whole
            // and not again by its parts.
            if (!node->selected)
                walk(node->firstChild);
        }
    };
    walk(before->root);
    QCOMPARE(selected, marked);
    QCOMPARE(shown.join(QStringLiteral(", ")), blocks);
    before->ClearMarks();
    QCOMPARE(harness->Faults(), QString());
}

// From the formula to the inverse, and the check multiplies back to I.
void MatrixRulesTest::twoByTwoInverseAndItsCheck()
{
    auto harness =
        Problem(QStringLiteral("+Power(%1, -Value 1)").arg(Grid(QStringLiteral("1 2; 3 4"))));
    harness->Run();
    // The determinant is 1·4 - 2·3 = -2, so -1/2 times 4 -2; -3 1 gives -2 1; 3/2 -1/2.
    QCOMPARE(harness->Line(), Grid(QStringLiteral("-2 1; 3/2 -1/2")));
    QVERIFY(harness->problem.Inverse());
    QCOMPARE(harness->Faults(), QString());

    // The check line multiplies the problem's matrix by the inverse just found, so it can be added
    // only after the run has reached the inverse.
    AppendInverseCheckLine(harness->problem);
    QCOMPARE(harness->Line(),
             QStringLiteral("+Multiply(%1, %2)")
                 .arg(Grid(QStringLiteral("1 2; 3 4")), Grid(QStringLiteral("-2 1; 3/2 -1/2"))));
    QCOMPARE(harness->Rules(), QStringList{QStringLiteral("InverseCheck")});
    // The first row of the product is 1·(-2) + 2·3/2 = 1 and 1·1 + 2·(-1/2) = 0; the second gives
    // 0 and 1 in the same way.
    harness->Run();
    QCOMPARE(harness->Line(), Grid(QStringLiteral("1 0; 0 1")));
    QCOMPARE(harness->Faults(), QString());
}

void MatrixRulesTest::entriesOfWholeNumbersAreWrittenAsValues()
{
    // The entries mix a fraction that can be reduced, 4/6 = 2/3, with a division of a fraction by
    // a negative number, 1/2 : (-3) = -1/6. The minus has to end up on the whole fraction, as
    // Grid() writes it.
    auto harness = Problem(QStringLiteral("+Matrix(+MatrixRow(+Dive(+Value 4, +Value 6), "
                                          "+Divide(+Dive(+Value 1, +Value 2), -Value 3)))"));
    harness->Run();
    QCOMPARE(harness->Line(), Grid(QStringLiteral("2/3 -1/6")));
    QCOMPARE(harness->Faults(), QString());
}

void MatrixRulesTest::singularAugmentedMatrixIsRefused()
{
    // The second row is 0 0 in its left half, so the second column has no pivot left and no row
    // operation can turn that half into the identity.
    auto harness =
        Problem(Grid(QStringLiteral("1 2 1 0; 0 0 0 1"), '+', QStringLiteral("MatrixInv")));
    QVERIFY(!harness->Step());
    QCOMPARE(harness->problem.PendingMessage(), int(kMatrixNotInvertible));
}

// Regression: a row divided by a negative pivot showed its zeros as -0
// ([0, 1, 1, 2, -1, -0]), and the next line did nothing but write them 0;
// the 2 by 2 formula wrote the opposite of a zero entry -0.
void MatrixRulesTest::inverseWritesNoMinusZero_data()
{
    // clang-format off
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("inverse"); // empty: not compared
    const QString none;
    // The first pivot is -1, and clearing the column below it leaves -4 + 2·2 = 0 as the next one,
    // so this matrix needs a division by a negative pivot and also a row moved up.
    QTest::newRow("negative first pivot") << QStringLiteral("-1 2 0; 2 -4 1; 0 1 1") << 2
        << Grid(QStringLiteral("-5 -2 2; -2 -1 1; 2 1 0"));
    QTest::newRow("negative second pivot") << QStringLiteral("2 0 0; 0 -1 0; 0 0 3") << 2
        << Grid(QStringLiteral("1/2 0 0; 0 -1 0; 0 0 1/3"));
    // Both 1s in the first column are positive; the negative pivot appears only when the first row
    // is subtracted from the second, 0 - 1 = -1.
    QTest::newRow("negative pivot after a subtraction") << QStringLiteral("1 1 0; 1 0 1; 0 1 1")
        << 2 << none;
    QTest::newRow("every pivot negative") << QStringLiteral("-2 0 0; 0 -1 0; 0 0 -3") << 2
        << none;
    QTest::newRow("negative pivot, Low") << QStringLiteral("-1 2 0; 2 -4 1; 0 1 1") << 1
        << Grid(QStringLiteral("-5 -2 2; -2 -1 1; 2 1 0"));
    QTest::newRow("negative pivot, High") << QStringLiteral("-1 2 0; 2 -4 1; 0 1 1") << 3
        << Grid(QStringLiteral("-5 -2 2; -2 -1 1; 2 1 0"));
    // The 2 by 2 formula changes the sign of the two entries off the diagonal, so a 0 there is
    // where a minus could appear. This row and the next try each place, and the diagonal matrix
    // below tries both.
    QTest::newRow("two by two, zero above") << QStringLiteral("2 0; 1 3") << 2 << none;
    QTest::newRow("two by two, zero below") << QStringLiteral("2 1; 0 3") << 2 << none;
    QTest::newRow("two by two identity") << QStringLiteral("1 0; 0 1") << 2
        << Grid(QStringLiteral("1 0; 0 1"));
    QTest::newRow("two by two diagonal") << QStringLiteral("-2 0; 0 4") << 2 << none;
    // clang-format on
}

void MatrixRulesTest::inverseWritesNoMinusZero()
{
    QFETCH(QString, matrix);
    QFETCH(int, visibility);
    QFETCH(QString, inverse);
    // The program's packages, as a worksheet has them: the augmented
    // matrix is a node type of theirs.
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(QStringLiteral("+Power(%1, -Value 1)").arg(Grid(matrix)), visibility);
    // The check has to watch the page's data before SimplifyAll() runs, or the steps would go by
    // without being compared.
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    const Data &data = *page.data;
    // A run that stops early usually leaves a message, so the recorded box texts are printed when
    // too few lines were made.
    QVERIFY2(data.LastIndex() >= 2, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    for (int i = 1; i <= data.LastIndex(); ++i) {
        const Tree_Object *line = data.lines[static_cast<size_t>(i)].get();
        QVERIFY2(
            !HoldsMinusZero(line->root),
            qPrintable(
                QStringLiteral("line %1 writes -0: %2").arg(i).arg(TreeText::Write(line->root))));
    }
    // Looking for -0 in the lines is not enough: a step whose only work is to turn -0 into 0 must
    // not appear either.
    QVERIFY2(!page.Rules().contains(QStringLiteral("NegativeZero")),
             qPrintable(page.Lines().join(QLatin1Char('\n'))));
    if (!inverse.isEmpty())
        QCOMPARE(page.Last(), inverse);
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
    QCOMPARE(check.record.silentChanges, 0);
}

// Regression: (-1)·M stopped at -M, the matrix left done from the pass
// before when it took the product's minus.
void MatrixRulesTest::minusOneTimesAMatrixIsItsOpposite_data()
{
    // clang-format off
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("opposite");
    QTest::newRow("numbers") << QStringLiteral("1 2; 3 4") << QStringLiteral("-1 -2; -3 -4");
    // The 0 entries keep their plus while -2 turns into 2, so the product must not leave a -0
    // behind.
    QTest::newRow("zeros and signs") << QStringLiteral("0 1; -2 0")
                                     << QStringLiteral("0 -1; 2 0");
    QTest::newRow("the zero matrix") << QStringLiteral("0 0; 0 0") << QStringLiteral("0 0; 0 0");
    // clang-format on
}

void MatrixRulesTest::minusOneTimesAMatrixIsItsOpposite()
{
    QFETCH(QString, matrix);
    QFETCH(QString, opposite);
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(QStringLiteral("+Multiply(+Parenthesis(-Value 1), %1)").arg(Grid(matrix)));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Last(), Grid(opposite));
    // For the zero matrix the expected result has the same text as the matrix itself, so only the
    // rule's name shows that the opposite was really taken.
    QVERIFY(page.Rules().contains(QStringLiteral("MatrixOpposite")));
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
    QCOMPARE(check.record.silentChanges, 0);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it.
QTEST_MAIN(MatrixRulesTest)
#include "tst_matrixrules.moc"
