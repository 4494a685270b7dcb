// Rewrites of generated trees: folding numbers, stripping trivial terms, and the graphing run
// without a graphing process.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/AnswerRewrites.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"

#include <QtTest>

using AnswerLines::Line;

// Checks the rewrites that tidy generated answer trees: folding numbers, removing terms without
// effect, and turning fractions into decimals and back, plus a graphing run that has to leave its
// tree alone. A tree is built from text on a line, rewritten in place and written back for
// comparison, with its links checked in nearly all cases. A rewrite may put another node at the
// root, so several tests hold the root in a local variable and require it to match the line's root
// afterwards. The two conversions also work with a StepContext, which holds a waiting message and
// the numeric flag.
class AnswerRewritesTest : public QObject
{
    Q_OBJECT

private slots:
    void foldNumbers_data();
    void foldNumbers();

    void stripTrivialTerms_data();
    void stripTrivialTerms();

    void dropZeroTermsKeepsOneZero();
    void dropUnitFactorsTakesTheSign();

    void fractionsToDecimals_data();
    void fractionsToDecimals();
    void decimalsByFractions_data();
    void decimalsByFractions();

    void graphingUnavailable();
};

// With anyValue false only whole results are folded: 2 + 3 becomes 5, but 1/3 stays a fraction.
// With true 1/3 becomes 0.333333333, rounded to nine digits.
void AnswerRewritesTest::foldNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("anyValue");
    QTest::addColumn<QString>("after");

    QTest::newRow("2 + 3") << "+Plus(+Value 2, +Value 3)" << false << "+Value 5";
    QTest::newRow("3 - 5") << "+Plus(+Value 3, -Value 5)" << false << "-Value 2";
    QTest::newRow("1/3 stays") << "+Dive(+Value 1, +Value 3)" << false
                               << "+Dive(+Value 1, +Value 3)";
    QTest::newRow("1/3 with any value") << "+Dive(+Value 1, +Value 3)" << true
                                        << "+Value 0.333333333";
    QTest::newRow("x + 2*3") << "+Plus(+Literal x, +Multiply(+Value 2, +Value 3))" << false
                             << "+Plus(+Literal x, +Value 6)";
    // Only numbers standing side by side are joined: 3 and 4 give 7, while the 2 is cut off by x
    // and stays. The terms keep their order, so the result is 2 + x + 7 and not x + 9.
    QTest::newRow("2 + x + 3 + 4")
        << "+Plus(+Value 2, +Literal x, +Value 3, +Value 4)" << false
        << "+Plus(+Value 2, +Literal x, +Value 7)";
    QTest::newRow("2*x*3 keeps its runs")
        << "+Multiply(+Value 2, +Literal x, +Value 3)" << false
        << "+Multiply(+Value 2, +Literal x, +Value 3)";
    // A minus on the leading number moves to the product, so (-2)·x becomes -(2·x). In the next
    // row the -2 is the last factor and keeps its minus.
    QTest::newRow("(-2)*x: the product takes the minus")
        << "+Multiply(-Value 2, +Literal x)" << false << "-Multiply(+Value 2, +Literal x)";
    QTest::newRow("x*(-2): the last factor keeps it")
        << "+Multiply(+Literal x, -Value 2)" << false << "+Multiply(+Literal x, -Value 2)";
    // The comma makes this product a list, so 1 and 2 are entries and must not be multiplied.
    QTest::newRow("list 1, 2 stays")
        << "+Multiply(+Value 1, +Literal comma, +Value 2)" << false
        << "+Multiply(+Value 1, +Literal comma, +Value 2)";
    // The entries themselves are still folded: 1 + 1 becomes 2, and the list keeps its comma and
    // its second entry.
    QTest::newRow("list folds inside its elements")
        << "+Multiply(+Plus(+Value 1, +Value 1), +Literal comma, +Value 2)" << false
        << "+Multiply(+Value 2, +Literal comma, +Value 2)";
    QTest::newRow("answer x in (1, 2) stays")
        << "+Multiply(+Literal x, +Literal belongsto, "
           "+Parenthesis(+Multiply(+Value 1, +Literal comma, +Value 2)))"
        << false
        << "+Multiply(+Literal x, +Literal belongsto, "
           "+Parenthesis(+Multiply(+Value 1, +Literal comma, +Value 2)))";
    // This row and the next share one tree, so the flag alone decides whether 1/2 becomes 0.5.
    QTest::newRow("not whole, any value false") << "+Plus(+Literal x, +Dive(+Value 1, +Value 2))"
                                                << false
                                                << "+Plus(+Literal x, +Dive(+Value 1, +Value 2))";
    QTest::newRow("not whole, any value true") << "+Plus(+Literal x, +Dive(+Value 1, +Value 2))"
                                               << true << "+Plus(+Literal x, +Value 0.5)";
    // Both sides are numbers, but a relation has no number as its value, so it stays even when any
    // value is allowed.
    QTest::newRow("relation between numbers stays")
        << "+LessThan(+Value 3, +Value 5)" << true << "+LessThan(+Value 3, +Value 5)";
    QTest::newRow("folds inside a relation")
        << "+Equal(+Literal y, +Plus(+Literal x, +Value 2, +Value 3))" << false
        << "+Equal(+Literal y, +Plus(+Literal x, +Value 5))";
    // clang-format on
}

void AnswerRewritesTest::foldNumbers()
{
    QFETCH(QString, tree);
    QFETCH(bool, anyValue);
    QFETCH(QString, after);
    auto line = Line(tree);
    Node_Object *root = line->root;
    FoldNumbers(root, anyValue);
    // Folding 2 + 3 replaces the whole sum by one number, so the root itself can change. The local
    // pointer and the line have to name the same node, or the caller would go on with a node that
    // is no longer in the tree.
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), after);
    QCOMPARE(TreeText::LinkErrors(root), QString());
}

void AnswerRewritesTest::stripTrivialTerms_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after");

    // The factor 1 goes when a sum follows it, but stays before a plain literal, as the next row
    // shows.
    QTest::newRow("1*(x + 1)") << "+Multiply(+Value 1, +Plus(+Literal x, +Value 1))"
                               << "+Plus(+Literal x, +Value 1)";
    QTest::newRow("1*x stays") << "+Multiply(+Value 1, +Literal x)"
                               << "+Multiply(+Value 1, +Literal x)";
    QTest::newRow("x + 0") << "+Plus(+Literal x, +Value 0)" << "+Literal x";
    QTest::newRow("x - 0") << "+Plus(+Literal x, -Value 0)" << "+Literal x";
    QTest::newRow("0*x") << "+Multiply(+Value 0, +Literal x)" << "+Value 0";
    // The product becomes 0 but its own minus is kept, so the result is written -0.
    QTest::newRow("-(0*x) keeps the product's sign") << "-Multiply(+Value 0, +Literal x)"
                                                     << "-Value 0";
    QTest::newRow("x^1") << "+Power(+Literal x, +Value 1)" << "+Literal x";
    // The minus sits on the power, which disappears, and has to pass to the base; otherwise 3 -
    // x^1 would turn into 3 + x.
    QTest::newRow("3 - x^1") << "+Plus(+Value 3, -Power(+Literal x, +Value 1))"
                             << "+Plus(+Value 3, -Literal x)";
    // The exponent must be read with its sign: the node holds the number 1, but x^(-1) is 1/x and
    // not x.
    QTest::newRow("x^(-1) stays") << "+Power(+Literal x, -Value 1)"
                                  << "+Power(+Literal x, -Value 1)";
    // A sum with one term is replaced by that term, and the two signs are multiplied: minus times
    // minus gives +x.
    QTest::newRow("-(-x)") << "-Plus(-Literal x)" << "+Literal x";
    QTest::newRow("0 + 0: a sum of zeros is 0") << "+Plus(+Value 0, +Value 0)" << "+Value 0";
    // The inner sum x + 0 is reduced to x before the factor 1 is judged. Judged first, the 1 would
    // stand before a sum and be dropped, as in the first row.
    QTest::newRow("y = 1*(x + 0): the 1 then stands before a literal")
        << "+Equal(+Literal y, +Multiply(+Value 1, +Plus(+Literal x, +Value 0)))"
        << "+Equal(+Literal y, +Multiply(+Value 1, +Literal x))";
    // Two removals build on each other: the 1 and the 0 go, the outer sum is left with one term,
    // and x + 1 then stands directly under the relation.
    QTest::newRow("y = 1*(x + 1) + 0")
        << "+Equal(+Literal y, +Plus(+Multiply(+Value 1, +Plus(+Literal x, +Value 1)), +Value 0))"
        << "+Equal(+Literal y, +Plus(+Literal x, +Value 1))";
    // clang-format on
}

void AnswerRewritesTest::stripTrivialTerms()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    auto line = Line(tree);
    Node_Object *root = line->root;
    StripTrivialTerms(root);
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), after);
    QCOMPARE(TreeText::LinkErrors(root), QString());
}

// One zero has to stay when all terms are zero, so that the sum is not left empty. The sum node
// itself also stays, even with one term; it is StripTrivialTerms that reduces 0 + 0 to a bare 0.
void AnswerRewritesTest::dropZeroTermsKeepsOneZero()
{
    auto line = Line(QStringLiteral("+Plus(+Value 0, -Value 0, +Value 0)"));
    DropZeroTerms(line->root);
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(+Value 0)"));
    QCOMPARE(TreeText::LinkErrors(line->root), QString());

    // Beside another term no zero is needed, so both go, whether before or after the x.
    auto mixed = Line(QStringLiteral("+Plus(+Value 0, +Literal x, +Value 0)"));
    DropZeroTerms(mixed->root);
    QCOMPARE(TreeText::Write(mixed->root), QStringLiteral("+Plus(+Literal x)"));
}

void AnswerRewritesTest::dropUnitFactorsTakesTheSign()
{
    // Dropping -1 would lose a minus, so the product takes it over: (-1)·(x) becomes -(x), still
    // as a product of one factor.
    auto line = Line(QStringLiteral("+Multiply(-Value 1, +Parenthesis(+Literal x))"));
    DropUnitFactors(line->root);
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("-Multiply(+Parenthesis(+Literal x))"));

    // A 1 in the last place stays, so callers cannot count on a product free of ones.
    auto last = Line(QStringLiteral("+Multiply(+Literal x, +Value 1)"));
    DropUnitFactors(last->root);
    QCOMPARE(TreeText::Write(last->root), QStringLiteral("+Multiply(+Literal x, +Value 1)"));
}

void AnswerRewritesTest::fractionsToDecimals_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("message");

    QTest::newRow("1/4 + 3/4 x")
        << "+Plus(+Dive(+Value 1, +Value 4), "
           "+Multiply(+Dive(+Value 3, +Value 4), +Literal x))"
        << "+Plus(+Value 0.25, +Multiply(+Value 0.75, +Literal x))" << true << -1;
    QTest::newRow("x/4 unchanged") << "+Dive(+Literal x, +Value 4)"
                                   << "+Dive(+Literal x, +Value 4)" << false << -1;
    // The minus may stand on the fraction, as here, or on its numerator, as in the next row; both
    // give -0.75 with the sign on the number.
    QTest::newRow("-(3/4)") << "+Plus(+Literal x, -Dive(+Value 3, +Value 4))"
                            << "+Plus(+Literal x, -Value 0.75)" << true << -1;
    QTest::newRow("(-3)/4") << "+Plus(+Literal x, +Dive(-Value 3, +Value 4))"
                            << "+Plus(+Literal x, -Value 0.75)" << true << -1;
    // A division by zero has no decimal, so the fraction stays, nothing counts as changed, and
    // message 43 is left waiting.
    QTest::newRow("5/0 stays") << "+Plus(+Literal x, +Dive(+Value 5, +Value 0))"
                               << "+Plus(+Literal x, +Dive(+Value 5, +Value 0))" << false << 43;
    // Divide is a node type of its own, apart from Dive: 1 divided by 4 is not converted, and
    // message 51 waits instead.
    QTest::newRow("division sign is no fraction")
        << "+Divide(+Value 1, +Value 4)" << "+Divide(+Value 1, +Value 4)" << false << 51;
    QTest::newRow("1/3 rounds to nine digits") << "+Dive(+Value 1, +Value 3)"
                                               << "+Value 0.333333333" << true << -1;
    // clang-format on
}

void AnswerRewritesTest::fractionsToDecimals()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    QFETCH(int, message);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    Node_Object *root = line->root;
    // The flag starts as false because the rows without a conversion expect it to be false after
    // the call.
    bool wasChanged = false;
    FractionsToDecimals(root, &context, wasChanged);
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), after);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    QCOMPARE(wasChanged, changed);
    // The message waits on the context for its next pass, which reports it.
    QCOMPARE(context.PendingAfterRefusal(), message);
    // Reporting hands the waiting message from the context to the problem, so the problem can be
    // asked for it only after this call. With no message both read -1.
    context.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), message);
}

void AnswerRewritesTest::decimalsByFractions_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("no decimal") << "+Plus(+Value 3, +Literal x)" << "+Plus(+Value 3, +Literal x)"
                                << false;
    // 0.5 is first 5/10 and is reduced to 1/2; likewise 0.25 is 25/100 and becomes 1/4. In the
    // last row 7/10 has no common factor and stays.
    QTest::newRow("a half in lowest terms")
        << "+Plus(+Value 0.5, +Literal x)"
        << "+Plus(+Dive(+Value 1, +Value 2), +Literal x)" << true;
    // The minus stays on the fraction as a whole and does not move into its numerator.
    QTest::newRow("a negative decimal keeps its sign")
        << "+Plus(+Literal x, -Value 0.25)"
        << "+Plus(+Literal x, -Dive(+Value 1, +Value 4))" << true;
    QTest::newRow("already in lowest terms") << "+Value 0.7" << "+Dive(+Value 7, +Value 10)"
                                             << true;
    // clang-format on
}

void AnswerRewritesTest::decimalsByFractions()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    Data problem(nullptr);
    StepContext context(&problem, false, true, &RunStepPass);
    auto line = Line(tree);
    bool wasChanged = false;
    ReplaceDecimalsByFractions(line->root, &context, wasChanged);
    QCOMPARE(TreeText::Write(line->root), after);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    // A replacement brings new nodes into the tree, and these have to belong to the line just as
    // the old ones do.
    QVERIFY(TreeText::OwnedBy(line->root, line.get()));
    QCOMPARE(wasChanged, changed);
    // The numeric flag is off once a decimal has been replaced, and still on when the tree held
    // none.
    QCOMPARE(context.numeric, !changed);
}

// Without a graphing process the run reports neither a change nor a stop, so a caller simply goes
// on. The root must still be the same node with the same text, as nothing was drawn from it.
void AnswerRewritesTest::graphingUnavailable()
{
    const QString text = QStringLiteral("+LessThan(+Literal y, +Literal x)");
    Data problem(nullptr);
    auto line = Line(text);
    Node_Object *root = line->root;
    const RuleOutcome run = RunGraphingProcess(&problem, root);
    QVERIFY(!run.changed);
    QVERIFY(!run.Stopped());
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), text);
}

QTEST_MAIN(AnswerRewritesTest)
#include "tst_answerrewrites.moc"
