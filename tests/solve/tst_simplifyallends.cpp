// Simplify all, Simplify and Factor end on everyday problems: no line repeats, nothing grows
// without end, every step an equality, and the answer in its place.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/CycleGuard.h"
#include "support/AnswerText.h"
#include "support/CommandRun.h"
#include "support/EqualityCheck.h"
#include "support/TreeText.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How many fractions the tree nests inside one another.
int FractionDepth(const Node_Object *node)
{
    int deepest = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        deepest = std::max(deepest, FractionDepth(child));
    return deepest + (node->type == NodeType::Dive ? 1 : 0);
}

int DeepestLine(const Data &problem)
{
    int deepest = 0;
    for (const auto &line : problem.lines)
        deepest = std::max(deepest, FractionDepth(line->root));
    return deepest;
}

// The values of a solution statement x ∈ {a, b, ...} or x = a, sorted.
std::vector<double> Roots(const Node_Object *statement)
{
    std::vector<double> roots;
    const Node_Object *values = statement->lastChild;
    if (values && values->type == NodeType::Parenthesis)
        values = values->firstChild;
    const auto take = [&roots](const Node_Object *value) {
        const double v = EqualityCheck::EvaluateAt(value, {});
        if (!std::isnan(v))
            roots.push_back(v);
    };
    if (values && values->type == NodeType::Multiply) {
        for (const Node_Object *v = values->firstChild; v; v = v->next) {
            if (v->type != NodeType::Literal)
                take(v);
        }
    } else {
        take(values);
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace

class SimplifyAllEndsTest : public QObject
{
    Q_OBJECT

private slots:
    void simplifyAllEndsWithTheAnswer_data();
    void simplifyAllEndsWithTheAnswer();
    void nestingStaysWithinTheProblem_data();
    void nestingStaysWithinTheProblem();
    void factorCommandEndsAtTheFactors_data();
    void factorCommandEndsAtTheFactors();
    void factoredAnswerEndsTheProblem_data();
    void factoredAnswerEndsTheProblem();
    void cubicEquationIsSolved();
    void reductionShowsAtMedium();
    void divisionByZeroEndsAtOnce_data();
    void divisionByZeroEndsAtOnce();
    void longNumberIsWrittenOrRefused_data();
    void longNumberIsWrittenOrRefused();
};

void SimplifyAllEndsTest::simplifyAllEndsWithTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer"); // the last line as AnswerText writes it
    // Factors written in front of an expanded power keep their bracket until
    // they are multiplied in.
    QTest::newRow("3x(x+1)^2+1") << "3x(x+1)^2+1"
                                 << "3x^3 + 6x^2 + 3x + 1";
    QTest::newRow("2y(a+b)^2+x") << "2y(a+b)^2+x"
                                 << "2y·a^2 + 4y·a·b + 2y·b^2 + x";
    QTest::newRow("-2x(x+1)^2+1") << "-2x(x+1)^2+1"
                                  << "-2x^3 - 4x^2 - 2x + 1";
    // Copies of a sum of three terms are multiplied out, not joined back.
    QTest::newRow("x+(a+b+c)^2") << "x+(a+b+c)^2"
                                 << "x + a^2 + 2a·b + 2a·c + b^2 + 2b·c + c^2";
    QTest::newRow("x+3(a+b+c)^2") << "x+3(a+b+c)^2"
                                  << "x + 3a^2 + 6a·b + 6a·c + 3b^2 + 6b·c + 3c^2";
    QTest::newRow("x+(a+b)(a+b+c)^2")
        << "x+(a+b)(a+b+c)^2"
        << "x + a^3 + 3a^2·b + 2a^2·c + 3a·b^2 + 4a·b·c + a·c^2 + b^3 + 2b^2·c + b·c^2";
    QTest::newRow("x+(a+b+c)^4")
        << "x+(a+b+c)^4"
        << "x + a^4 + 4a^3·b + 4a^3·c + 6a^2·b^2 + 12a^2·b·c + 6a^2·c^2 + 4a·b^3 + "
           "12a·b^2·c + 12a·b·c^2 + 4a·c^3 + b^4 + 4b^3·c + 6b^2·c^2 + 4b·c^3 + c^4";
    // The primes of a number under a radical stand among its factors,
    // where those that leave are found.
    QTest::newRow("cube root of 24a^2") << QString("(24*a^2)") + QChar(0x00DD) + "3"
                                        << "2Root(3a^2, 3)";
    QTest::newRow("cube root of 24(a+1)") << QString("(24*(a+1))") + QChar(0x00DD) + "3"
                                          << "2Root(3(a + 1), 3)";
    QTest::newRow("a fraction with the cube root of 200|a|")
        << QString("(12*x*(200*|a|)") + QChar(0x00DD) + "3+45)/(4*x-3)"
        << "3(8x·Root(25|a|, 3) + 15)/4x - 3";
    // The numbers of the numerator share the divisor 2, which cannot reduce
    // the fraction: they are not written in their primes only to be
    // multiplied back for ever; the divisor is factored out as it stands.
    QTest::newRow("0.79*8-x-x") << "0.79*8-x-x"
                                << "2(-25x + 79)/25";
    // Powers of one base divide whatever their exponents.
    QTest::newRow("(x^(n+1)+x^n)/(x+1)") << "(x^(n+1)+x^n)/(x+1)"
                                         << "x^n";
    // A product of three matrices is multiplied through.
    const QString m = TreeText::Matrix(QStringLiteral("1 2; 3 4"));
    QTest::newRow("[1 2; 3 4]^3")
        << QStringLiteral("+Power(%1, +Value 3)").arg(m)
        << AnswerText::Write(
               TreeText::Line(TreeText::Matrix(QStringLiteral("37 54; 81 118")))->root);
    QTest::newRow("A·B·C")
        << QStringLiteral("+Multiply(%1, %2, %1)")
               .arg(m, TreeText::Matrix(QStringLiteral("1 0; 1 1")))
        << AnswerText::Write(TreeText::Line(TreeText::Matrix(QStringLiteral("9 14; 19 30")))->root);
    // Beside a factor over a fraction, a difference of a square and a number
    // is factored as it stands, not written out and grouped back.
    QTest::newRow("x((y-3x)^2-4)/(x-1)") << "x*((y-3*x)^2-4)/(x-1)"
                                         << "x·(y - 3x - 2)·(y - 3x + 2)/x - 1";
    QTest::newRow("2x((y+3x)^2-9)/(x-1)") << "2*x*((y+3*x)^2-9)/(x-1)"
                                          << "2x·(y + 3x - 3)·(y + 3x + 3)/x - 1";
    QTest::newRow("x((x+1)^2-4)/(x-1)") << "x*((x+1)^2-4)/(x-1)"
                                        << "x·(x + 3)";
    // A logarithm of a power of its base is its exponent.
    QTest::newRow("log_3(1/27)") << "+Log log(+Parenthesis(+Dive(+Value 1, +Value 27)), +Value 3)"
                                 << "-3";
    QTest::newRow("log_3(1) - log_3(27)") << "+Plus(+Log log(+Parenthesis(+Value 1), +Value 3), "
                                             "-Log log(+Parenthesis(+Value 27), +Value 3))"
                                          << "-3";
    // --- Logarithms of numbers beside logarithms of other bases ---
    // Regression: a logarithm with a fraction for its value waited, in a
    // sum, for the sum rules to join it with another logarithm, though no
    // other term had its base: log_8(2) + log_25(125) made no step at all.
    const QString logOf = QStringLiteral("%1Log log(+Parenthesis(+Value %2), +Value %3)");
    const auto logSum = [](const QString &a, const QString &b) {
        return QStringLiteral("+Plus(%1, %2)").arg(a, b);
    };
    QTest::newRow("regression: log_8(2) + log_25(125)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("+").arg(125).arg(25)) << "11/6";
    QTest::newRow("regression: log_8(2) + log_2(8)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("+").arg(8).arg(2)) << "10/3";
    QTest::newRow("regression: log_8(2) - log_3(9)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("-").arg(9).arg(3)) << "-5/3";
    QTest::newRow("log_8(2) + log_10(1000)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("+").arg(1000).arg(10)) << "10/3";
    QTest::newRow("log_9(3) + log_2(1/8)")
        << logSum(logOf.arg("+").arg(3).arg(9),
                  "+Log log(+Parenthesis(+Dive(+Value 1, +Value 8)), +Value 2)")
        << "-5/2";
    QTest::newRow("log_8(4) + log_9(27) + log_125(5)")
        << QStringLiteral("+Plus(%1, %2, %3)")
               .arg(logOf.arg("+").arg(4).arg(8), logOf.arg("+").arg(27).arg(9),
                    logOf.arg("+").arg(5).arg(125))
        << "5/2";
    QTest::newRow("-(log_4(2) - log_16(8))")
        << QStringLiteral("-Plus(%1, %2)")
               .arg(logOf.arg("+").arg(2).arg(4), logOf.arg("-").arg(8).arg(16))
        << "1/4";
    // One base: the logarithms are joined first, as before.
    QTest::newRow("log_8(2) + log_8(4)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("+").arg(4).arg(8)) << "1";
    QTest::newRow("log_8(2) + log_8(3)")
        << logSum(logOf.arg("+").arg(2).arg(8), logOf.arg("+").arg(3).arg(8)) << "Log((6), 8)";
    QTest::newRow("log_2(3) + log_3(9)")
        << logSum(logOf.arg("+").arg(3).arg(2), logOf.arg("+").arg(9).arg(3))
        << "Log((3), 2) + 2";
    // Equal numbers behind another factor, x·2·2, were kept together as
    // like factors, which the number rules multiply only at the front: they
    // stayed as they were, and over a denominator a common factor was taken
    // out and put back without end.
    QTest::newRow("x·2·2") << "x*2*2" << "4x";
    QTest::newRow("a·3·3·y") << "a*3*3*y" << "9a·y";
    QTest::newRow("2^(5/2)·2·2") << "2^(5/2)*2*2" << "42^5/2";
    QTest::newRow("4x^(1/6) - 2^(5/2)·2·2x/2^2") << "4*x^(1/6)-(2^(5/2)*2*2*x)/(2^2)"
                                                 << "4x^1/6 - 2^5/2·x";
    QTest::newRow("3y - 3^(1/2)·3·3y/3^2") << "3*y-(3^(1/2)*3*3*y)/(3^2)"
                                               << "3y - 3^1/2·y";
    // --- Powers of a base whose exponents are multiples of one letter ---
    // (The answer text writes an exponent without its brackets: 2^y + 2 is
    // 2^(y + 2).)
    // Regression: 4·2^(2y)/2^y was written 2^(2y + 2)/2^y and left unreduced,
    // so the common factor of 4·2^(2y) - 2^y was taken out of the quotient
    // again and again until the guard stopped the command.
    QTest::newRow("4·2^(2y) - 2^y") << "4*2^(2y)-2^y" << "2^y·(2^y + 2 - 1)";
    QTest::newRow("4·2^(2y)/2^y") << "4*2^(2y)/2^y" << "2^y + 2";
    QTest::newRow("8·2^(3y)/2^y") << "8*2^(3y)/2^y" << "2^2y + 3";
    QTest::newRow("9·3^(2x) - 3^x") << "9*3^(2x)-3^x" << "3^x·(3^x + 2 - 1)";
    // clang-format on
}

void SimplifyAllEndsTest::simplifyAllEndsWithTheAnswer()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    CommandRun run(problem);
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    QCOMPARE(run.Lines().last(), answer);
    QVERIFY(run.page.data->LastLine()->visible);
    // Nothing to report after a run that made lines.
    QCOMPARE(run.Messages(), QStringList());
}

void SimplifyAllEndsTest::nestingStaysWithinTheProblem_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("factorFirst");
    QTest::newRow("(x^2+x^(1/2))/x") << "(x^2+x^(1/2))/x" << false;
    QTest::newRow("x^2/x^(1/2)") << "x^2/x^(1/2)" << false;
    QTest::newRow("x^(1/2)/x^(1/3)") << "x^(1/2)/x^(1/3)" << false;
    QTest::newRow("Factor, then Simplify all on x^(n+2)+x^(n+1)") << "x^(n+2)+x^(n+1)" << true;
    // clang-format on
}

// A factoring out of powers followed by adding over the common denominator
// once nested the problem a fraction deeper at every step.
void SimplifyAllEndsTest::nestingStaysWithinTheProblem()
{
    QFETCH(QString, problem);
    QFETCH(bool, factorFirst);
    CommandRun run(problem);
    const int depth = FractionDepth(run.page.data->FirstLine()->root);
    if (factorFirst)
        QVERIFY(run.Factor());
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    // A quotient the factoring writes for a moment may add one level; the
    // answer adds none.
    QVERIFY2(DeepestLine(*run.page.data) <= depth + 1, qPrintable(run.Lines().join('\n')));
    QVERIFY2(FractionDepth(run.page.data->LastLine()->root) <= depth,
             qPrintable(run.Lines().join('\n')));
    QVERIFY(!run.Messages().contains(MessageText(kUnableToSimplify)));
}

void SimplifyAllEndsTest::factorCommandEndsAtTheFactors_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("factors");
    QTest::newRow("x^2+5x+6") << "x^2+5x+6"
                              << "(x + 2)·(x + 3)";
    QTest::newRow("x^2-5x+6") << "x^2-5x+6"
                              << "(x - 3)·(x - 2)";
    QTest::newRow("2x^2+7x+3") << "2x^2+7x+3"
                               << "(2x + 1)·(x + 3)";
    // clang-format on
}

// The Factor command goes to the factors and stops there; Simplify all,
// whose automatic factoring is the same command, ends there too instead of
// multiplying the factors out again.
void SimplifyAllEndsTest::factorCommandEndsAtTheFactors()
{
    QFETCH(QString, problem);
    QFETCH(QString, factors);
    {
        CommandRun run(problem);
        int steps = 0;
        while (run.Factor() && steps < 10)
            ++steps;
        QVERIFY(steps >= 1 && steps < 10);
        QCOMPARE(run.Lines().last(), factors);
        QCOMPARE(run.Messages(), QStringList{MessageText(kTransformationNoEffect)});
        QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults()));
    }
    // At every visibility level: None factors completely, the others show
    // the groups, and High and All the quotients left after the common factor.
    for (int visibility = 0; visibility <= 4; ++visibility) {
        CommandRun run(problem, visibility);
        run.SimplifyAll();
        QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
        QCOMPARE(run.Lines().last(), factors);
        QCOMPARE(run.Messages(), QStringList());
    }
    // From the menu the command shows no steps, so the sum left over after
    // the common factor keeps its quotients until Simplify works them out;
    // Simplify then ends at the factors instead of multiplying them out.
    {
        CommandRun run(problem);
        int steps = 0;
        while (run.FactorFromMenu() && steps < 10)
            ++steps;
        QVERIFY(steps >= 1 && steps < 10);
        int simplified = 0;
        for (; simplified < 10; ++simplified) {
            const int before = run.page.data->LastIndex();
            run.Simplify();
            if (run.page.data->LastIndex() == before)
                break;
        }
        QVERIFY(simplified < 10);
        QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
        QCOMPARE(run.Lines().last(), factors);
        QCOMPARE(run.Messages().last(), MessageText(kNoFurtherSimplification));
    }
}

void SimplifyAllEndsTest::factoredAnswerEndsTheProblem_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::newRow("6x/(x-1)") << "6x/(x-1)"
                              << "2·3x/x - 1";
    QTest::newRow("9y^(1/3)/(x-10)") << "(y^(1/3)*9)/(x-10)"
                                     << "3^2·y^1/3/x - 10";
    // clang-format on
}

// At None the automatic factoring factors completely, numbers into their
// primes; the simplifier would multiply them back into the line before, which
// once stopped the problem as a circle. The factored answer ends it instead,
// and the next Simplify says there is nothing more to do.
void SimplifyAllEndsTest::factoredAnswerEndsTheProblem()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    CommandRun run(problem, 0);
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    QCOMPARE(run.Lines().last(), answer);
    QCOMPARE(run.Messages(), QStringList());
    const QStringList lines = run.Lines();
    run.Simplify();
    QCOMPARE(run.Lines(), lines);
    QCOMPARE(run.Messages(), QStringList{MessageText(kNoFurtherSimplification)});
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults()));
}

// 2x(x - 1)^2 = x: x = 0 and the two roots of 2x^2 - 4x + 1 = 0, which the
// quadratic formula writes as x1 and x2.
void SimplifyAllEndsTest::cubicEquationIsSolved()
{
    CommandRun run(QStringLiteral("2x(x-1)^2=x"));
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    const Data &problem = *run.page.data;
    QVERIFY(problem.CheckMode());
    const std::vector<double> roots = Roots(problem.LastLine()->root);
    const std::vector<double> expected{0.0, 1.0 - std::sqrt(0.5), 1.0 + std::sqrt(0.5)};
    QCOMPARE(roots.size(), expected.size());
    for (size_t i = 0; i < roots.size(); ++i)
        QVERIFY2(EqualityCheck::SameValue(roots[i], expected[i]), qPrintable(run.Lines().last()));
    // Each root, put into the problem, makes it hold.
    for (const double root : roots)
        QCOMPARE(EqualityCheck::HoldsAt(problem.FirstLine()->root, {{QStringLiteral("x"), root}}),
                 1);
}

// Reducing to lowest terms is a step that Medium shows.
void SimplifyAllEndsTest::reductionShowsAtMedium()
{
    CommandRun run(QStringLiteral("(x^2-1)/(x-1)"), 2);
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults()));
    QStringList shownRules;
    for (const auto &line : run.page.data->lines) {
        if (!line->visible)
            continue;
        for (const auto &step : line->explanations) {
            const auto *explanation = dynamic_cast<const Explanation *>(step.get());
            if (explanation && explanation->rule)
                shownRules << QLatin1String(explanation->rule);
        }
    }
    QVERIFY2(shownRules.contains(QStringLiteral("ReduceFraction")),
             qPrintable(shownRules.join(',')));
    QCOMPARE(run.Lines().last(), QStringLiteral("x + 1"));
}

void SimplifyAllEndsTest::divisionByZeroEndsAtOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("message");
    QTest::newRow("x/0") << "x/0" << int(kDivisionByZero);
    QTest::newRow("x/0 = 1") << "x/0=1" << int(kDivisionByZero);
    // A denominator that comes to 0 in a step stops the problem at that
    // line with the message: the line is no answer to check.
    QTest::newRow("x + 1/(x - x) = 2") << "x+1/(x-x)=2" << int(kDivisionByZero);
    QTest::newRow("2x + 1/(x - x) = 2") << "2x+1/(x-x)=2" << int(kDivisionByZero);
    QTest::newRow("x - 1/(x - x) = 2") << "x-1/(x-x)=2" << int(kDivisionByZero);
    QTest::newRow("x + 3/(x - x) = 2x - 1") << "x+3/(x-x)=2x-1" << int(kDivisionByZero);
    QTest::newRow("(x + 1)/(2x - 2x) = x") << "(x+1)/(2x-2x)=x" << int(kDivisionByZero);
    QTest::newRow("x + 1/(x - x) < 2") << "x+1/(x-x)<2" << int(kDivisionByZero);
    QTest::newRow("x + 1/(2x - 2x) > 2") << "x+1/(2x-2x)>2" << int(kDivisionByZero);
    QTest::newRow("x + 1/(x - x)") << "x+1/(x-x)" << int(kDivisionByZero);
    QTest::newRow("x = -inf") << QString::fromUtf8("+Equal(+Literal x, -Value \u221e)")
                              << int(kNoFurtherSolution);
    // clang-format on
}

// These once ran a loop to its bound, whose report read a tree the passes
// had deleted.
void SimplifyAllEndsTest::divisionByZeroEndsAtOnce()
{
    QFETCH(QString, problem);
    QFETCH(int, message);
    CommandRun run(problem);
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults()));
    QCOMPARE(run.Messages(), QStringList{MessageText(message)});
}

void SimplifyAllEndsTest::longNumberIsWrittenOrRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("message"); // 0 for none
    // --- Products and sums of powers of ten past nine digits ---
    // Regression: the numbers of a product whose value needs more than nine
    // digits were left apart without a word, in Integer arithmetic as a
    // new worksheet has it: the page was busy through Simplify all and the
    // refusal was never shown. Real arithmetic writes the value as a
    // mantissa times a power of ten.
    QTest::newRow("regression: 2.5·10^3·8·10^5") << "2.5*10^3*8*10^5" << false
        << "1024·390625·5" << int(kNumericOverflow);
    QTest::newRow("2.5·10^3·8·10^5 in Real arithmetic") << "2.5*10^3*8*10^5" << true
        << "210^9" << 0;
    QTest::newRow("regression: (9·10^7)(1.5·10^8)") << "(9*10^7)(1.5*10^8)" << false
        << "90000000·150000000" << int(kNumericOverflow);
    QTest::newRow("(9·10^7)(1.5·10^8) in Real arithmetic") << "(9*10^7)(1.5*10^8)" << true
        << "1.3510^16" << 0;
    QTest::newRow("900000000 + 900000000") << "900000000+900000000" << false
        << "256·9·390625·2" << int(kNumericOverflow);
    QTest::newRow("900000000 + 900000000 in Real arithmetic") << "900000000+900000000" << true
        << "1.810^9" << 0;
    QTest::newRow("900000000x + 900000000x in Real arithmetic") << "900000000x+900000000x" << true
        << "1.810^9·x" << 0;
    QTest::newRow("x = 2.5·10^3·8·10^5") << "x=2.5*10^3*8*10^5" << false
        << "x = 1024·390625·5" << int(kNumericOverflow);
    // A fraction whose powers cannot all be written keeps them, with the
    // message, where its other powers were worked out and written in their
    // primes again until the guard stopped the loop.
    QTest::newRow("x ≥ 3.75·10^8·6·10^6") << "x>=3.75*10^8*6*10^6" << false
        << "x >= 2^14·5^14·2·3·3·5/2^2" << int(kNumericOverflow);
    QTest::newRow("x = 3.75·10^8·6·10^6") << "x=3.75*10^8*6*10^6" << false
        << "x = 2^14·5^14·2·3·3·5/2^2" << int(kNumericOverflow);
    QTest::newRow("3.75·10^8·6·10^6") << "3.75*10^8*6*10^6" << false
        << "2^14·5^14·2·3·3·5/2^2" << int(kNumericOverflow);
    QTest::newRow("x < 3.75·10^8·6·10^6") << "x<3.75*10^8*6*10^6" << false
        << "x < 2^14·5^14·2·3·3·5/2^2" << int(kNumericOverflow);
    QTest::newRow("x ≥ 3·10^8·6·10^6") << "x>=3*10^8*6*10^6" << false
        << "x >= 3·100000000·6·1000000" << int(kNumericOverflow);
    // Nine digits are written out in either arithmetic.
    QTest::newRow("3·10^4·5·10^3") << "3*10^4*5*10^3" << false << "150000000" << 0;
    QTest::newRow("2.5·10^3·4·10^2") << "2.5*10^3*4*10^2" << false << "1000000" << 0;
    // clang-format on
}

// Simplify all ends at the value, or, where Integer arithmetic cannot write
// it, at the numbers left apart with the message that says so.
void SimplifyAllEndsTest::longNumberIsWrittenOrRefused()
{
    QFETCH(QString, problem);
    QFETCH(bool, real);
    QFETCH(QString, answer);
    QFETCH(int, message);
    CommandRun run(problem);
    run.page.data->EditSettings().realArithmetic = real;
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    QCOMPARE(run.Lines().last(), answer);
    QCOMPARE(run.Messages(), message ? QStringList{MessageText(message)} : QStringList());
    // The line is final: the next Simplify adds none.
    const int lines = run.page.data->LastIndex();
    run.Simplify();
    QCOMPARE(run.page.data->LastIndex(), lines);
}

QTEST_MAIN(SimplifyAllEndsTest)
#include "tst_simplifyallends.moc"
