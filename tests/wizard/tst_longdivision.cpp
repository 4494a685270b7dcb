// Polynomial long division: exact fractions, term lists read from and written as trees, the
// recorded division steps checked by multiplying back, and refusals instead of wrapped numbers.
#include "expr/Gcd.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "support/EqualityCheck.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"
#include "wizard/polynomial/LongDivision.h"

#include <QtTest>

#include <memory>

// Lets QTest::addColumn and QFETCH carry a TermList in the data tables. It has to stand at global
// scope, outside the unnamed namespace, and before the first such use.
Q_DECLARE_METATYPE(TermList)

namespace {

// The numbers are stored as given, without reducing them or moving the sign, so expected values
// must be written in lowest terms with a positive denominator.
IntFraction F(qint64 numerator, qint64 denominator = 1)
{
    return IntFraction{numerator, denominator};
}

// The denominator comes last, after the exponent, so that whole coefficients can omit it: T(1, 2,
// 2) is 1/2 x^2 and T(-2, 1, 3) is -2/3 x.
PolyTerm T(qint64 numerator, int exponent, qint64 denominator = 1)
{
    return PolyTerm{F(numerator, denominator), exponent};
}

// A term list as the tests write it: "1/2x^2 -1x^1 +3x^0".
QString Written(const TermList &list)
{
    QStringList parts;
    for (const PolyTerm &term : list) {
        QString coefficient = QString::number(term.coefficient.numerator);
        // The denominator is left out when it is 1, but coefficient and exponent are always
        // written, so x reads 1x^1 and zero reads 0x^0. An empty list gives an empty text, which
        // keeps it distinct from a written zero.
        if (term.coefficient.denominator != 1)
            coefficient += QLatin1Char('/') + QString::number(term.coefficient.denominator);
        parts << coefficient + QStringLiteral("x^") + QString::number(term.exponent);
    }
    return parts.join(QLatin1Char(' '));
}

// The kinds of the steps, one letter each: S simplified, Z zeros written,
// U set up, Q quotient term, P product, T the rule, D difference, R result,
// X zeros removed.
QString Kinds(const LongDivisionSteps &steps)
{
    QString letters;
    // The kind's numeric value picks the letter, so the string must follow the order of the
    // enumerators. A kind added in the middle would shift every letter after it.
    for (const LongDivisionStep &step : steps)
        letters += QLatin1Char("SZUQPTDRX"[static_cast<int>(step.kind)]);
    return letters;
}

// A typed polynomial on a line of its own.
std::unique_ptr<Tree_Object> Typed(const QString &text)
{
    // Gives null when the text cannot be normalized or parsed to a root. The table-driven division
    // tests check for that before they use the trees.
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
    TextParser parser(text, line.get());
    if (!parser.Normalize())
        return nullptr;
    parser.Parse();
    Node_Object *root = parser.Result();
    if (!root)
        return nullptr;
    // The line's earlier root is deleted before its pointer is overwritten. The parsed nodes are
    // then all given this line as their owner, so that the tree and its line belong together.
    Node_Object::DeleteSubtree(line->root);
    line->root = root;
    Node_Object::SetOwnerRecursive(line.get(), root);
    return line;
}

std::optional<IntFraction> Sum(IntFraction a, IntFraction b)
{
    // The sum is built from the subtraction under test: b is negated as 0 - b, then a - (-b) is
    // taken. For 1/2 and 1/3 that is 1/2 - (-1/3) = 5/6. Either step may refuse, and the result is
    // then empty.
    const std::optional<IntFraction> negated = SubtractFractions(F(0), b);
    return negated ? SubtractFractions(a, *negated) : std::nullopt;
}

// The list's value at the whole number x, exactly.
IntFraction ValueAt(const TermList &list, qint64 x)
{
    // Each power is built by repeated multiplication, so exponent 0 leaves 1 and an empty list is
    // worth 0. For x^2 - 1 at 3 this gives 9 - 1 = 8. The optional results are dereferenced
    // directly, so callers must choose lists and x small enough for every step to fit.
    IntFraction total = F(0);
    for (const PolyTerm &term : list) {
        IntFraction power = F(1);
        for (int k = 0; k < term.exponent; ++k)
            power = *MultiplyFractions(power, F(x));
        total = *Sum(total, *MultiplyFractions(term.coefficient, power));
    }
    return total;
}

} // namespace

// The tests climb from the parts to the whole: divisor and fraction arithmetic first, then terms
// read from trees, lists filled and pruned, trees written from lists, and at last complete
// divisions with their recorded steps, refusals and lookups. The division tests parse their
// operands with Typed and compare steps as text through Kinds and Written.
class LongDivisionTest : public QObject
{
    Q_OBJECT

private slots:
    void gcd_data();
    void gcd();
    void normalizedFractions_data();
    void normalizedFractions();
    void arithmeticRefusesWhatDoesNotFit();
    void termsReadFromNodes_data();
    void termsReadFromNodes();
    void listsCompletedAndPruned_data();
    void listsCompletedAndPruned();
    void treesBuiltFromTerms_data();
    void treesBuiltFromTerms();
    void divisionSteps_data();
    void divisionSteps();
    void fractionQuotientStepByStep();
    void stepsHoldTheirOwnLists();
    void refusals_data();
    void refusals();
    void stepLookups();
};

void LongDivisionTest::gcd_data()
{
    // clang-format off
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("gcd");
    // The divisor is positive whatever the signs of the operands. Zero and a number give that
    // number's absolute value, and two zeros give 0.
    QTest::newRow("zero and -7") << 0 << -7 << 7;
    QTest::newRow("12 and -18") << 12 << -18 << 6;
    QTest::newRow("zero and zero") << 0 << 0 << 0;
    QTest::newRow("coprime") << 35 << 64 << 1;
    // clang-format on
}

void LongDivisionTest::gcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, gcd);
    QCOMPARE(Gcd(a, b), gcd);
    // CommonDivisor may return nothing. No row expects -1, so an empty result shows up as a
    // failure instead of passing for a divisor.
    QCOMPARE(CommonDivisor(a, b).value_or(-1), qint64(gcd));
}

void LongDivisionTest::normalizedFractions_data()
{
    // clang-format off
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("reducedNumerator");
    QTest::addColumn<qint64>("reducedDenominator");
    QTest::newRow("0/5") << qint64(0) << qint64(5) << qint64(0) << qint64(1);
    // The sign moves to the numerator and the denominator ends up positive: 4/-6 is reduced by 2
    // and becomes -2/3.
    QTest::newRow("4/-6") << qint64(4) << qint64(-6) << qint64(-2) << qint64(3);
    QTest::newRow("-3/-9") << qint64(-3) << qint64(-9) << qint64(1) << qint64(3);
    // 9998200081 is 99991 squared, so the fraction is 19996400162 over -399964. The common divisor
    // is 2 * 99991 = 199982, which leaves 99991 over -2, written as -99991/2. The numerator needs
    // more than 32 bits.
    QTest::newRow("wide") << qint64(9998200081) * 2 << qint64(-99991) * 4 << qint64(-99991)
                          << qint64(2);
    // clang-format on
}

void LongDivisionTest::normalizedFractions()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, reducedNumerator);
    QFETCH(qint64, reducedDenominator);
    IntFraction fraction{numerator, denominator};
    // The fraction is reduced in place and returned by reference, so the address must be that of
    // the argument and not of a copy.
    QCOMPARE(&NormalizeFraction(fraction), &fraction);
    QCOMPARE(fraction.numerator, reducedNumerator);
    QCOMPARE(fraction.denominator, reducedDenominator);
}

void LongDivisionTest::arithmeticRefusesWhatDoesNotFit()
{
    const IntFraction big = F(qint64(1) << 62);
    // Each of the three results goes just beyond 64 signed bits: 2^62 * 4 is 2^64, dividing 1/2^62
    // by 4 puts 2^64 under the bar, and 2^62 + 2^62 is 2^63, one more than the largest value.
    QVERIFY(!MultiplyFractions(big, F(4)));
    QVERIFY(!DivideFractions(F(1, qint64(1) << 62), F(4)));
    QVERIFY(!SubtractFractions(big, F(-(qint64(1) << 62))));
    // A product that is large before it is reduced is not refused.
    const std::optional<IntFraction> reduced =
        MultiplyFractions(F(qint64(1) << 62, 3), F(3, qint64(1) << 62));
    // Multiplied out, both numerator and denominator would be 3 * 2^62, which is more than 2^63.
    // The fraction itself is 1, so it has to be accepted.
    QVERIFY(reduced);
    QCOMPARE(*reduced, F(1));
    QCOMPARE(*MultiplyFractions(F(2, 3), F(-9, 4)), F(-3, 2));
    QCOMPARE(*DivideFractions(F(1, 99991), F(-99991)), F(-1, 9998200081));
    QCOMPARE(*SubtractFractions(F(1), F(-1, 9998200081)), F(9998200082, 9998200081));
}

void LongDivisionTest::termsReadFromNodes_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("terms");
    QTest::newRow("-x") << "-Literal x" << "-1x^1";
    QTest::newRow("3") << "+Value 3" << "3x^0";
    QTest::newRow("x^2") << "+Power(+Literal x, +Value 2)" << "1x^2";
    // The minus stands on the product while the 2 inside is positive. The sign has to be carried
    // into the coefficient, which gives -2x^3.
    QTest::newRow("-2x^3 signed product")
        << "-Multiply(+Value 2, +Power(+Literal x, +Value 3))" << "-2x^3";
    QTest::newRow("one term, no sum") << "+Multiply(+Value 5, +Literal x)" << "5x^1";
    QTest::newRow("sum") << "+Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 4, +Literal x), -Value 7)"
                         << "1x^2 -4x^1 -7x^0";
    // clang-format on
}

void LongDivisionTest::termsReadFromNodes()
{
    QFETCH(QString, tree);
    QFETCH(QString, terms);
    ScratchTree scratch(tree);
    TermList list;
    // The flag starts out true, so the check below fails if CollectTerms clears it for
    // coefficients that can be read exactly.
    bool exact = true;
    CollectTerms(scratch.node, list, &exact);
    QCOMPARE(Written(list), terms);
    QVERIFY(exact);
    // A tree that is no sum holds one term, so reading it directly must agree with the list's
    // first entry. A sum is left out because it stands for several terms.
    if (scratch.node->type != NodeType::Plus)
        QCOMPARE(TermFromNode(scratch.node), list.front());
}

void LongDivisionTest::listsCompletedAndPruned_data()
{
    // clang-format off
    QTest::addColumn<TermList>("list");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("pruned");
    QTest::newRow("[5]") << TermList{T(5, 0)} << "5x^0" << "5x^0";
    QTest::newRow("[x]") << TermList{T(1, 1)} << "1x^1 0x^0" << "1x^1";
    // Filling runs from the highest degree present down to 0: x^3 + 1 gains 0x^2 and 0x^1, and
    // pruning takes the same two out again.
    QTest::newRow("x^3 + 1") << TermList{T(1, 3), T(1, 0)} << "1x^3 0x^2 0x^1 1x^0" << "1x^3 1x^0";
    // Pruning does not leave an empty list. When every term is zero a lone 0x^0 remains, and the
    // next row shows that an empty list gets one as well, although filling left it empty.
    QTest::newRow("[0x, 0]") << TermList{T(0, 1), T(0, 0)} << "0x^1 0x^0" << "0x^0";
    QTest::newRow("empty") << TermList{} << "" << "0x^0";
    // clang-format on
}

void LongDivisionTest::listsCompletedAndPruned()
{
    QFETCH(TermList, list);
    QFETCH(QString, completed);
    QFETCH(QString, pruned);
    // Pruning is applied to the filled copy, so the pruned column is the outcome of both steps in
    // turn and not of pruning the row's list by itself.
    TermList complete = list;
    FillMissingDegrees(complete);
    QCOMPARE(Written(complete), completed);
    // The expected answer is read from the completed text: 1x^1 0x^0 contains 0x and so has a zero
    // term, while 5x^0 and the empty text do not.
    QCOMPARE(HasZeroTerm(complete), completed.contains(QStringLiteral("0x")) &&
                                        !completed.startsWith(QStringLiteral("5")) &&
                                        completed != QStringLiteral("1x^3 1x^0"));
    RemoveZeroTerms(complete);
    QCOMPARE(Written(complete), pruned);
}

void LongDivisionTest::treesBuiltFromTerms_data()
{
    // clang-format off
    QTest::addColumn<TermList>("list");
    QTest::addColumn<QString>("tree");
    QTest::newRow("x^2 - 1") << TermList{T(1, 2), T(-1, 0)}
                             << "+Plus(+Power(+Literal x, +Value 2), -Value 1)";
    QTest::newRow("empty") << TermList{} << "+Plus()";
    // A coefficient that is a fraction becomes a Dive node inside the product. A coefficient of 1
    // is not written at all, as the x^2 in the first row shows, and a single term gets no Plus
    // around it.
    QTest::newRow("1/2 x^2") << TermList{T(1, 2, 2)}
                             << "+Multiply(+Dive(+Value 1, +Value 2), +Power(+Literal x, +Value 2))";
    QTest::newRow("-x") << TermList{T(-1, 1)} << "-Literal x";
    QTest::newRow("-3") << TermList{T(-3, 0)} << "-Value 3";
    // The sign goes on the whole term, here the Multiply, and the numbers below it stay positive.
    QTest::newRow("-2/3 x in a sum") << TermList{T(1, 1), T(-2, 1, 3)}
                                     << "+Plus(+Literal x, -Multiply(+Dive(+Value 2, +Value 3), +Literal x))";
    QTest::newRow("wide number kept whole") << TermList{T(-1, 0, 9998200081)}
                                            << "-Dive(+Value 1, +Value 9998200081)";
    // clang-format on
}

void LongDivisionTest::treesBuiltFromTerms()
{
    QFETCH(TermList, list);
    QFETCH(QString, tree);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = TermsToNode(&line, QStringLiteral("x"), list);
    QCOMPARE(TreeText::Write(node), tree);
    QVERIFY(TreeText::OwnedBy(node, &line));
    QCOMPARE(TreeText::LinkErrors(node), QString());
    // Read back, the tree gives the whole-number lists again.
    if (!list.empty() && std::all_of(list.begin(), list.end(), [](const PolyTerm &term) {
            return term.coefficient.IsWhole();
        })) {
        TermList back;
        CollectTerms(node, back);
        QCOMPARE(Written(back), Written(list));
    }
    // The built tree was not made the line's root, so it is deleted by hand once the checks are
    // through.
    Node_Object::DeleteSubtree(node);
}

void LongDivisionTest::divisionSteps_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    // Zeros make the dividend x^2 + 0x - 1. The first round finds x, subtracts x^2 and -x and
    // leaves x - 1, hence Q, PP, T, DD. The second finds 1, subtracts x and -1 and leaves the lone
    // 0, hence a single D before the result and the removal of the zeros.
    QTest::newRow("(x^2 - 1)/(x - 1)") << "x^2-1" << "x-1" << "ZUQPPTDDQPPTDRX" << "1x^1 1x^0"
                                       << "0x^0";
    QTest::newRow("(x^2 + 1)/(2x)") << "x^2+1" << "2x" << "ZUQPPTDRX" << "1/2x^1" << "1x^0";
    // The dividend's degree is below the divisor's, so no round runs and the quotient list stays
    // empty. In the next row zeros were written, and removing them turns the empty quotient into
    // 0x^0.
    QTest::newRow("3/(x + 1)") << "3" << "x+1" << "UR" << "" << "3x^0";
    QTest::newRow("(x + 1)/(x^2 + 1)") << "x+1" << "x^2+1" << "ZURX" << "0x^0" << "1x^1 1x^0";
    // Each quotient term has a single product here, so after simplifying the divisor is a constant
    // alone. Undivided, 2x would be filled up to 2x + 0 and need two products, as in the row for
    // x^2 + 1 above.
    QTest::newRow("(2x^2 + 4x)/(2x)") << "2x^2+4x" << "2x" << "SUQPTDQPTDRX" << "1x^1 2x^0"
                                      << "0x^0";
    QTest::newRow("(2x^2 + 4)/2") << "2x^2+4" << "2" << "SZUQPTDQPTDRX" << "1x^2 2x^0"
                                  << "0x^0";
    // One round is enough: 3 times x^2 - 2 is 3x^2 - 6, and 3x^2 + x + 5 less that leaves x + 11.
    QTest::newRow("equal degrees") << "3x^2+x+5" << "x^2-2" << "ZUQPPPTDDRX" << "3x^0"
                                   << "1x^1 11x^0";
    QTest::newRow("unsimplified operands") << "(x+1)(x+2)" << "x+2" << "SUQPPTDDQPPTDRX"
                                           << "1x^1 1x^0" << "0x^0";
    QTest::newRow("cubic by quadratic") << "2x^3-3x^2+4x-5" << "x^2+x+1" << "UQPPPTDDDQPPPTDDRX"
                                        << "2x^1 -5x^0" << "7x^1";
    // The quotient is x/99991 - 1/99991^2, and the remainder is 1 + 1/99991^2 =
    // 9998200082/9998200081. The numbers pass 32 bits, so an int anywhere on the way would spoil
    // them.
    QTest::newRow("five-digit leading coefficient")
        << "x^2+1" << "99991x+1" << "ZUQPPTDDQPPTDRX"
        << "1/99991x^1 -1/9998200081x^0" << "9998200082/9998200081x^0";
    // clang-format on
}

void LongDivisionTest::divisionSteps()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, kinds);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    EqualityCheck check;
    const std::unique_ptr<Tree_Object> p = Typed(dividend);
    const std::unique_ptr<Tree_Object> d = Typed(divisor);
    QVERIFY(p && d);
    // The operands are written out before the division and compared after it, because simplifying
    // must not alter the caller's trees.
    const QString before = TreeText::Write(p->root) + TreeText::Write(d->root);
    LongDivisionSteps steps;
    QCOMPARE(DividePolynomials(p->root, d->root, steps, &check.record), int(DivisionResult::Done));
    QCOMPARE(Kinds(steps), kinds);
    QCOMPARE(TreeText::Write(p->root) + TreeText::Write(d->root), before);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));

    // Each row here has an R among its kinds, so the search finds a step and can be dereferenced.
    // The last step is either this one or the X that follows it, which holds the lists without
    // their zeros.
    const LongDivisionStep &result =
        *FindStepForward(steps.begin(), steps.end(), LongDivisionStepKind::Result);
    const LongDivisionStep &last = steps.back();
    QCOMPARE(Written(last.quotient), quotient);
    QCOMPARE(Written(last.remainder), remainder);
    // Multiplied back: dividend = divisor · quotient + remainder, exactly,
    // for the lists of the result and of the last step; and the operands
    // as typed have the same quotient as the simplified ones.
    for (const LongDivisionStep *step : {&result, &last}) {
        // Whole numbers keep the sums exact. None of the three is a root of a divisor in the
        // table, which matters because both quotients below divide by its value.
        for (const qint64 x : {qint64(2), qint64(3), qint64(-5)}) {
            const IntFraction left = ValueAt(step->dividend, x);
            const IntFraction right =
                *Sum(*MultiplyFractions(ValueAt(step->divisor, x), ValueAt(step->quotient, x)),
                     ValueAt(step->remainder, x));
            // Each value is wrapped as a one-term list so that a failure prints the two fractions.
            QCOMPARE(Written({PolyTerm{left, 0}}), Written({PolyTerm{right, 0}}));
            const double typed = p->root->EvaluateSigned(QStringLiteral("x"), double(x)) /
                                 d->root->EvaluateSigned(QStringLiteral("x"), double(x));
            const IntFraction simplified = *DivideFractions(left, ValueAt(step->divisor, x));
            QVERIFY(EqualityCheck::SameValue(typed, double(simplified.numerator) /
                                                        double(simplified.denominator)));
        }
    }
    // Every step's term is a term written by it, and remainder lines never
    // start with a zero unless they are the lone 0.
    for (const LongDivisionStep &step : steps) {
        // A difference step appends one term to the line being written. In the first round of (x^2
        // - 1)/(x - 1) that is x and then -1, so the last entry of the remainder is the step's own
        // term each time.
        if (step.kind == LongDivisionStepKind::Difference) {
            QCOMPARE(step.remainder.back(), step.term);
            QVERIFY(!step.remainder.front().coefficient.IsZero() || step.remainder.size() == 1);
        }
        if (step.kind == LongDivisionStepKind::QuotientTerm)
            QCOMPARE(step.quotient.back(), step.term);
    }
}

void LongDivisionTest::fractionQuotientStepByStep()
{
    const std::unique_ptr<Tree_Object> p = Typed(QStringLiteral("x^2+1"));
    const std::unique_ptr<Tree_Object> d = Typed(QStringLiteral("2x"));
    LongDivisionSteps steps;
    // This 0 is the outcome that divisionSteps writes as DivisionResult::Done for the same
    // operands. The null stands in place of the equality callback, which is not needed here.
    QCOMPARE(DividePolynomials(p->root, d->root, steps, nullptr), 0);
    QStringList terms;
    for (const LongDivisionStep &step : steps)
        terms << Written({step.term});
    // Z U Q P P T D R X: ½x, the products x^2 and 0x, the rule after the
    // last product, the brought-down 1 (the difference 0x is not written).
    QCOMPARE(terms, QStringList({"0x^0", "0x^0", "1/2x^1", "1x^2", "0x^1", "0x^1", "1x^0", "1x^0",
                                 "1x^0"}));
    const LongDivisionStep &zeros = steps.front();
    QCOMPARE(Written(zeros.dividend), QStringLiteral("1x^2 0x^1 1x^0"));
    QCOMPARE(Written(zeros.divisor), QStringLiteral("2x^1 0x^0"));
    // Setting up starts the remainder as the whole filled dividend, from which the first round
    // subtracts.
    const LongDivisionStep &setUp = *std::next(steps.begin());
    QCOMPARE(Written(setUp.remainder), Written(setUp.dividend));
    const LongDivisionStep &removed = steps.back();
    // Removing the zeros also prunes the operands of that last step, so 2x + 0 is 2x again, while
    // the first step still holds the filled lists.
    QCOMPARE(Written(removed.dividend), QStringLiteral("1x^2 1x^0"));
    QCOMPARE(Written(removed.divisor), QStringLiteral("2x^1"));
}

void LongDivisionTest::stepsHoldTheirOwnLists()
{
    const std::unique_ptr<Tree_Object> p = Typed(QStringLiteral("x^2-1"));
    const std::unique_ptr<Tree_Object> d = Typed(QStringLiteral("x-1"));
    LongDivisionSteps steps;
    QCOMPARE(DividePolynomials(p->root, d->root, steps, nullptr), 0);
    // The worked example: the first difference line is x − 1 (0x − (−x),
    // then −1 brought down), and the first quotient term was found from
    // the dividend.
    auto it = FindStepForward(steps.begin(), steps.end(), LongDivisionStepKind::QuotientTerm);
    QCOMPARE(Written(it->remainder), QStringLiteral("1x^2 0x^1 -1x^0"));
    QCOMPARE(Written(it->quotient), QStringLiteral("1x^1"));
    // The search begins one step further on, since starting at the found step would return it
    // again. By now the remainder is x - 1, and the quotient has grown to x + 1.
    it = FindStepForward(std::next(it), steps.end(), LongDivisionStepKind::QuotientTerm);
    QCOMPARE(Written(it->remainder), QStringLiteral("1x^1 -1x^0"));
    QCOMPARE(Written(it->quotient), QStringLiteral("1x^1 1x^0"));
    const auto result = FindStepForward(steps.begin(), steps.end(), LongDivisionStepKind::Result);
    // The result step still has its 0x although the step after it was pruned, so the steps do not
    // share one list.
    QCOMPARE(Written(result->dividend), QStringLiteral("1x^2 0x^1 -1x^0"));
    QCOMPARE(Written(steps.back().dividend), QStringLiteral("1x^2 -1x^0"));
}

void LongDivisionTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("kinds");
    // The zeros for the dividend are recorded before the divisor is refused, so one step remains.
    // In the next row x - x has to be simplified before it turns out to be 0, which leaves an S
    // instead.
    QTest::newRow("zero divisor") << "x^2-1" << "0" << int(DivisionResult::ZeroDivisor) << "Z";
    QTest::newRow("zero divisor after simplifying") << "x+1" << "x-x" << int(DivisionResult::ZeroDivisor)
                                                    << "S";
    QTest::newRow("not a polynomial") << "x+1" << "2^x" << int(DivisionResult::NotPolynomials) << "";
    // 99991^4 does not fit 64 bits: refused, never wrapped.
    QTest::newRow("quotient too large") << "x^4+1" << "99991x+1" << int(DivisionResult::NotExact)
                                        << "ZUQPPTDDDDQPPTDDDQPPTDD";
    // The power works out to x^300, which is refused before a step is recorded.
    QTest::newRow("degree beyond the diagram") << "(x^100)^3" << "x" << int(DivisionResult::NotExact)
                                               << "";
    QTest::newRow("coefficient beyond exact doubles")
        << "99999999999999999999x" << "x+1" << int(DivisionResult::NotExact) << "";
    // clang-format on
}

void LongDivisionTest::refusals()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, result);
    QFETCH(QString, kinds);
    const std::unique_ptr<Tree_Object> p = Typed(dividend);
    const std::unique_ptr<Tree_Object> d = Typed(divisor);
    QVERIFY(p && d);
    LongDivisionSteps steps;
    QCOMPARE(DividePolynomials(p->root, d->root, steps, nullptr), result);
    // Steps recorded before a refusal stay in the list. In the row with the large quotient three
    // rounds are complete, with 99991, its square and its cube under the bar. The fourth quotient
    // term would need 99991^4, about 10^20, and is not recorded.
    QCOMPARE(Kinds(steps), kinds);
}

void LongDivisionTest::stepLookups()
{
    const std::unique_ptr<Tree_Object> p = Typed(QStringLiteral("x^2-1"));
    const std::unique_ptr<Tree_Object> d = Typed(QStringLiteral("x-1"));
    LongDivisionSteps steps;
    QCOMPARE(DividePolynomials(p->root, d->root, steps, nullptr), 0);
    // Two rounds with two products each, since the divisor x - 1 has two terms.
    QCOMPARE(CountStepsOfKind(steps.begin(), steps.end(), LongDivisionStepKind::Product), 4);
    QCOMPARE(CountStepsOfKind(steps.begin(), steps.end(), LongDivisionStepKind::QuotientTerm), 2);
    const auto end = steps.cend();
    // A forward search that finds nothing returns the end it was given. These operands needed no
    // simplifying, so there is no such step.
    QCOMPARE(FindStepForward(steps.begin(), end, LongDivisionStepKind::Simplified), end);
    const auto second =
        FindStepBackward(std::prev(end), steps.begin(), LongDivisionStepKind::QuotientTerm);
    QCOMPARE(Written({second->term}), QStringLiteral("1x^0"));
    // A backward search that finds nothing returns the first step, which is a real element and not
    // an end marker. A caller must look at that step's kind before taking it for a match.
    QCOMPARE(FindStepBackward(std::next(steps.begin()), steps.begin(),
                              LongDivisionStepKind::QuotientTerm),
             steps.cbegin());
    // At the second rule the subtracted polynomial is x − 1; at its first
    // product only x.
    const auto rule =
        FindStepBackward(std::prev(end), steps.begin(), LongDivisionStepKind::SubtractStart);
    QCOMPARE(Written(CollectProducts(steps, rule)), QStringLiteral("1x^1 -1x^0"));
    // The step after the second quotient term is its first product, so the collection holds x
    // alone. The products of the first round, x^2 and -x, must not be carried over.
    QCOMPARE(Written(CollectProducts(steps, std::next(second))), QStringLiteral("1x^1"));
}

QTEST_MAIN(LongDivisionTest)
#include "tst_longdivision.moc"
