// School relations drawn at random end under Simplify all at an answer the numbers confirm, or at
// a message that says why there is none: an equation's roots are the roots found on a grid of
// the real line, an inequality holds exactly where its answer says, every step an equality, no
// line repeated, no loop stopped, no run beyond a school exercise's length.
#include "support/ProgramPackages.h"
#include "support/RandomRelations.h"
#include "support/RelationCheck.h"

#include <QtTest>

class RandomRelationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void relationEndsAtItsAnswer_data();
    void relationEndsAtItsAnswer();
    void shapedRelationEndsAtItsAnswer_data();
    void shapedRelationEndsAtItsAnswer() { relationEndsAtItsAnswer(); }
    void nearShapedRelationEndsAtItsAnswer_data();
    void nearShapedRelationEndsAtItsAnswer() { relationEndsAtItsAnswer(); }
};

void RandomRelationsTest::initTestCase()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void RandomRelationsTest::relationEndsAtItsAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    // Empty, or the fault the row is known to find still: a row that
    // passes then tells.
    QTest::addColumn<QString>("knownFault");
    const QString none;
    // The solver's answers are values of the variable, and its check of a
    // value reads a relation of numbers as true or false: a value that holds
    // only where another letter meets a condition is kept with none.
    const QString kNoConditionOnAnotherLetter =
        QStringLiteral("an answer that holds for some values of another letter keeps no "
                       "condition: the solver states no condition on another letter");
    // Fixed seeds of the generator, each drawing a relation that ends
    // within a few seconds under the sanitizers; a longer search runs under
    // the fuzz target fuzz_relations (scripts/fuzz).
    const unsigned seeds[] = {
        1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 17,
        18, 19, 20, 22, 23, 24, 28, 30, 31, 33, 34, 35, 36,
        37, 38, 39, 40, 42, 44, 46, 47, 49, 50, 51, 52, 53, 54,
        55, 57, 59, 62, 63, 66, 67, 68, 71, 103, 105, 106, 108, 109,
        110, 112, 113, 115, 116, 119, 120, 122, 124, 125, 127, 129, 132, 133,
    };
    for (unsigned seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed)))
            << RandomRelations::FromSeed(seed) << none;
    // Powers with the letter in the exponent come near 0 far out on one
    // side, where any two of them once looked equal to the check, which then
    // found roots missing (2^(x + 1) = 2^x at x = -1000), or overflow (4^y at
    // y = 1000), where the check once took the relation for false.
    QTest::newRow("2^(x + 1) = 2^x has no root far out") << "2^(x+1)=2^x" << none;
    QTest::newRow("2^(x + 1) > 2^x everywhere") << "2^(x+1)>2^x" << none;
    QTest::newRow("3^y = 2^y only at 0") << "3^y=2^y" << none;
    QTest::newRow("(1/9)^(2y) = (1/9)^(y/2) only at 0") << "(1/9)^(2y)=(1/9)^(y/2)" << none;
    QTest::newRow("2^(2y) = 4^y everywhere") << "2^(2y)=4^y" << none;
    QTest::newRow("-2^y - 1 = -1 has no root far out") << "-2^y-1=-1" << none;
    QTest::newRow("2^y + 1 > 1 everywhere") << "2^y+1>1" << none;
    QTest::newRow("3·2^y < 1/2") << "3*2^y<(1/2)" << none;
    QTest::newRow("2·27^(2x) = 27^(2x) has no solution") << "2*27^(2x)=27^(2x)" << none;
    // Regression: a constant inequality with a fraction had its sides
    // switched back and forth, 1 > 1/2 and 1/2 < 1.
    QTest::newRow("found: x + 1 > x + 1/2") << "x+1>x+1/2" << none;
    QTest::newRow("found: x/x > 1/2") << "x/x>1/2" << none;
    // Found by the relation fuzz target: the answer x ∈ (-∞, -1/6) ∪ (1/3, ∞)
    // is right; the check sampled a point one unit in the last place beyond
    // an end, where the problem's sides are equal up to rounding.
    QTest::newRow("found: 9x^2 - x·x/x - x·x/(2x) > 1/2")
        << "9*x^2-(x*x)/(x)-((1/2)*x*x)/(x)>(1/2)" << none;
    QTest::newRow("found: x + 1/3 < x") << "x+1/3<x" << none;
    QTest::newRow("found: x/(x·x/2/x) < 1/2")
        << "(1*x)/((((1/2)*x*x)/(x)))<(1/2)" << none;
    // Regression: the test value of an interval stopped the solving.
    QTest::newRow("found: 7x^3 + 11x > 6x") << "x^3*7+11*x>6*x" << none;
    // Once divided by |x| and substituted back into themselves; they now
    // end at the refusal of an equation of a kind the solver lacks.
    QTest::newRow("seed 16: 2|x|/3 + 8x/x^2 = 0") << RandomRelations::FromSeed(16) << none;
    QTest::newRow("found: x·|x| = 4") << "x*|x|=4" << none;
    // Once squared and rooted again without end, doubling its cases each
    // time (46 s in the fuzz build): √(-x/2)·x/x - x/2 - x/2 = 1/2.
    QTest::newRow("found: √(-x/2)·x/x - x = 1/2 went round")
        << QStringLiteral("(((((1/2)*x-(1/2)*x)*x)/(x)-((1/2)*x*x)/(x))") + QChar(0x00DD) +
               QStringLiteral("2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
        << none;
    // Once ended at x = -2/3, which makes √(x/2) the root of a negative
    // number: (√(x/2))^2 was taken for x/2.
    QTest::newRow("found: (√(x/2)·x/x)^2·x/(2x) - x = 1/2 has no real solution")
        << QStringLiteral("((1/2)*((((1/2)*x)") + QChar(0x00DD) +
               QStringLiteral("2*x)/(x))^2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
        << none;
    // Once ended at x < -2/15, outside the domain of √((4/4)·x): a radicand
    // with a fraction for its coefficient gave the answer no domain.
    QTest::newRow("seed 26: x - 6(√(4x/4))^2 > 2/3 has no solution")
        << RandomRelations::FromSeed(26) << none;
    // Once kept x = 0, where it divides by zero: an answer that holds
    // another letter was not checked.
    QTest::newRow("found: y·√(x/2)/x = 1/2 ends at x = 2y^2")
        << QStringLiteral("(y*((1/2)*x)") + QChar(0x00DD) + QStringLiteral("2)/(x)=(1/2)") << none;
    // Relations the search found that still fail, with the fault each
    // finds.
    // About 25 s under the sanitizers, the numbers growing at each step. Its
    // check once multiplied out a numerator that shares a bracketed factor
    // with its denominator; a numerator of numbers with a radical now gives
    // its common factor to the fraction first.
    QTest::newRow("found: 4·√(x/2·x/x)·x/x - x = 1/2")
        << QStringLiteral("(4*(((1/2)*x*x)/(x))") + QChar(0x00DD) +
               QStringLiteral("2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
        << none;
    // Found by the relation fuzz target, where it takes over 15 s (about
    // 30 s of work on a busy machine): a check of radical roots.
    QTest::newRow("found: 9·√(x/2·x/x)·x/x - x = 1/2")
        << QStringLiteral("(9*(((1/2)*x*x)/(x))") + QChar(0x00DD) +
               QStringLiteral("2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
        << none;
    // Their four complex roots once lost the braces of their set and went
    // unchecked; the check drops them all.
    QTest::newRow("found: x + |x^2 + 1| = 0, four complex roots, no solution")
        << "x+|x^2+1|=0" << none;
    QTest::newRow("found: |x| = x^2 + 2, four complex roots, no solution") << "|x|=x^2+2" << none;
    // Once ran for half a minute; 18.75x^2 + 1259x + 21168 = 0 has no real root.
    QTest::newRow("found: 2x - 3(7·12 + 5x/2)^2 = x")
        << "2*x-3*(7*12+((5/2)*x))^2=x" << none;
    // These once ran for minutes, then ended at the guard against rewrites
    // that go round: powers of x such as x^4 and x^2 were taken for one form
    // of the variable, so the terms stayed apart, the power was factored out
    // of them and multiplied back. They are gathered on one side now, a
    // trinomial in x^2 solved as a quadratic, and a polynomial that no
    // method here solves ends at the solver's message.
    QTest::newRow("found: x^(-2) + 2(4/5) + 10x^2 = 0, no real root")
        << "x^(-2)+2*(4/5)+10*x^2=0" << none;
    QTest::newRow("x^(-2) + 1.6 + 10x^2 = 0, no real root") << "x^(-2)+1.6+10x^2=0" << none;
    QTest::newRow("found: √(x^3)/x + x·x + x <= 3/2 went round")
        << QStringLiteral("((x^3)%1 2)/((x))+x*x+x<=(3/2)").arg(QChar(0x00DD)) << none;
    QTest::newRow("found: 12(x - x^(-2)) + 11x^2·x^3 >= 0")
        << "12*(x-x^(-2))+11*x^2*x^3>=0" << none;
    QTest::newRow("12(x - x^(-2)) + 11x^5 >= 0") << "12*(x-x^(-2))+11*x^5>=0" << none;
    QTest::newRow("found: x^4 - 5x^2 + 4 = 0, roots ±1 and ±2") << "x^4-5*x^2+4=0" << none;
    QTest::newRow("found: x^(-1)/x^2 - x = 1/2")
        << "(x^(-1))/(x^2)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    QTest::newRow("found: 9x^8 + 3x^4 + 1 = 0, no real root") << "9x^8+3x^4+1=0" << none;
    // Solved to x = 2^(-2/3), whose check once reduced 2·2^(1/3)/2^(2/3) to
    // 2^(1 - 1/3)·2^(1/3)/2^(1/3) and then changed nothing a line shows
    // until the pass bound; 2 across the bar from a root of 2 now shares it.
    QTest::newRow("found: (2x/√x)^(-1) = x")
        << QStringLiteral("((2(x))/(x%1 2))^(-1)=x").arg(QChar(0x00DD)) << none;
    // The check of -√110 goes through the same lines as that of √110, the
    // signs of the quotient multiplying: it was once taken for a circle and
    // stopped before its verdict.
    QTest::newRow("found: x/(10/x) = 11, roots ±√110") << "(x)/((10)/(x))=11" << none;
    QTest::newRow("x/(4/x) = 1, roots ±2 checked through the same lines") << "x/(4/x)=1" << none;
    // x^(-2) = 5: x = ±1/√5. Its base was once read as x^2 - 4, then
    // factored and the cube multiplied out before the cube root was taken.
    QTest::newRow("found: (x^(-2) - 4)^3 = 1 went round, roots ±1/√5") << "(x^(-2)-4)^3=1" << none;
    // Both roots (1 ± 2√5)/19 hold, as √(5x^2) - x/2 = 1/2 shows; the
    // check of the negative one once went round, |1 - 2√5| left under its
    // bars, multiplied out and its fractions added again and again.
    QTest::newRow("found: √(5x^2·x/x)·x/x - x·x/(2x) = 1/2 goes round in its check")
        << QStringLiteral("(((5*x^2*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)=(1/2)").arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: the check of x = 2/(√33 - 3) once
    // left |2/(√33 - 3)| unvalued, and its line grew.
    QTest::newRow("found: |x^(-1)·x/(6x)|·x/x - x·x/(2x) - x·x/(2x) = 1/2 grows in its check")
        << "(|((1/6)*x^(-1)*x)/(x)|*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    // Found by the relation fuzz target (on main as well): a multiplication
    // of fractions beside the cube root of x/2 - x/2 was taken for no
    // equality, the cube root of the halves' rounding being far from 0.
    QTest::newRow("found: ∛(x/2 - x/2)·x/x - x·x/(2x) - x·x/(2x) = 1/2")
        << QStringLiteral("((((1/2)*x*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // The same in the inequality the relation fuzz target stopped on.
    QTest::newRow("found: ∛(x/2 - x/2)·x/x - x·x/(2x) - x·x/(2x) >= 1/2")
        << QStringLiteral("((((1/2)*x*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: the zeros -2 and 1 of the
    // numerator make 1/x - x/2 equal to 1/2, and the set keeps them
    // (-2 <= x < 0, x >= 1). The numerator's equation, factored after the
    // split, once gave its factors' equations no tag, and they bounded the
    // set strictly.
    QTest::newRow("found: x^(-1) - x·x/(2x) <= 1/2 keeps its bounds")
        << "x^(-1)-((1/2)*x*x)/(x)<=(1/2)" << none;
    QTest::newRow("1/x - x/2 <= 1/2 keeps its bounds") << "1/x-x/2<=1/2" << none;
    QTest::newRow("1/x - x/2 >= 1/2 keeps its bounds") << "1/x-x/2>=1/2" << none;
    // Found by the relation fuzz target: the answer x = √5 - 2 is right, but
    // each root's check multiplied out (√5 - 2)·(√5 - 2) over 2(√5 - 2)
    // before the fraction cancelled the sum, split the root of the
    // (5√5 - 11)/(2(√5 - 2)) left under it, and took 209 lines. The sum now
    // cancels first, and the root of (3 - √5)/2 denests to (√5 - 1)/2.
    QTest::newRow("found: √(x/(2x) - x·x/(2x))·x/x - x·x/(2x) = 1/2 ends at x = √5 - 2")
        << QStringLiteral("((((1/2)*x)/(x)-((1/2)*x*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Each root's check of (99 ± 70√2)/4 once took about 80 lines of
    // arithmetic with √2: a denominator such as 4√2·(70√2 + 99) was
    // multiplied out before the numerator's 70√2 + 99 cancelled, and the
    // run took 218 lines. A denominator whose one sum its numerator holds
    // now waits for the cancelling too; a rationalised one, which holds its
    // multiplier beside the sum it makes rational, does not.
    QTest::newRow("2(10√(x/2)·x/x - x·x/(2x))·x/x - x = 1/2 within a school exercise's length")
        << QStringLiteral("(2*((10*((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))*x)/(x)-x=1/2")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: 2x^2 - 2x^4 - x - 1 = 0 was grouped
    // as 2x^2(-x^2 + 1) + (-x - 1), whose pairs share nothing until -x^2 + 1
    // is factored too, and the grouping went round until the cycle guard
    // stopped it. It ends at x = -1 beside a cubic no method here solves.
    QTest::newRow("found: x^2 - x^4·x/x - x·x/(2x) = 1/2 went round in its grouping")
        << "x^2-(x^4*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    // Found by the relation fuzz target: each case of the bars gives an
    // answer that holds only for some values of the other letter (x > 0 or
    // x < 0 in terms of it). The checks end at a relation of that letter,
    // and the answers are kept with no condition and no message saying so.
    QTest::newRow("found: y - 11|x/2|·x/x - x/2 = 1/2, answers that hold for some y only")
        << "y-(11*|((1/2)*x*x)/(x)|*x)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << kNoConditionOnAnotherLetter;
    QTest::newRow("found: 5/2·a·|x/2|/x - x/2 - x/2 = 1/2, answers that hold for some a only")
        << "((5/2)*a*|(1/2)*x|)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << kNoConditionOnAnotherLetter;
    // Found by the relation fuzz target: the real root -(√13 + 5)/12 of the
    // cube root's equation was lost: its check ends at a relation of numbers
    // that no rule denests, (5 - 2√13)^(1/3) among them; the check's value
    // test now reads it as the real cube root of a negative number.
    QTest::newRow("found: ∛(x^3·x/x - x·x/(2x))·x/x - x·x/(2x) - x·x/(2x) = 1/2 keeps both roots")
        << QStringLiteral("(((x^3*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: solved for x, the answer kept
    // x = 0, where the left side divides by zero, and the check of
    // -2y^(3/2) ends at -(∛(-y^(3/2)) + √y) = 0, which no rule brings to
    // 0 = 0: the values tried for y tell.
    QTest::newRow("found: y·∛(x/2)/x = 1/2 ends at x = ±2y^(3/2)")
        << QStringLiteral("(y*((1/2)*x)%1 3)/(x)=(1/2)").arg(QChar(0x00DD)) << none;
    // Found by the relation fuzz target: an absolute value beside a second
    // letter, solved for x, lost the root of one of its two cases. The check
    // came to a relation of y alone, |2y + 1| = 2y + 1, true for some values
    // of y, and took the root for one that fails.
    QTest::newRow("found: |y·x/x - x·x/(2x)|·x/x - x·x/(2x) = 1/2 misses a root")
        << "(|(y*x)/(x)-((1/2)*x*x)/(x)|*x)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << none;
    QTest::newRow("found: 4y·|x/2|/x - x·x/(2x) = 1/2 misses a root")
        << "(4*y*|(1/2)*x|)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << none;
    QTest::newRow("|x - y| = 2") << "|x-y|=2" << none;
    QTest::newRow("4y·|x|/x = 1") << "4*y*|x|/x=1" << none;
    QTest::newRow("|x| = y") << "|x|=y" << none;
    QTest::newRow("|y - x/2| = (x + 1)/2") << "|y-x/2|=(x+1)/2" << none;
    // Found by the relation fuzz target: beside a second letter the passes
    // went round until the guard stopped them. 2y·x^2 - 2x - 1 = 0 had its
    // square term written as (2y)·x^2, which reads the same, and the
    // product rules took the inner product apart again; x·(2a - 3) = 1 was
    // multiplied out and the x factored out of the terms again.
    QTest::newRow("found: y·x^3/x - x·x/(2x) - x·x/(2x) = 1/2 went round")
        << "(y*x^3)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    QTest::newRow("2y·x^2 - 2x - 1 = 0 by the formula") << "2*y*x^2-2*x-1=0" << none;
    QTest::newRow("2x^2·y - 2x - 1 = 0 by the formula") << "2*x^2*y-2*x-1=0" << none;
    QTest::newRow("found: a·x - x·x/x - x·x/(2x) = 1/2 went round")
        << "a*x-(x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    QTest::newRow("x·(a + 1) = 1 is divided by a + 1") << "x*(a+1)=1" << none;
    QTest::newRow("(2a - 3)·x = y is divided by 2a - 3") << "(2*a-3)*x=y" << none;
    // The checks of their radical roots once rationalised √B/√B·√B, B a
    // sum with a radical, took √(B·B) for a product to multiply out and
    // grew without end; √B·√B is √(B^2) now, whose root is B.
    QTest::newRow("3 - a + 0.1 = a/√a ends at a = (36 - √335)/10")
        << QStringLiteral("3-a+0.1=(a)/(a%1 2)").arg(QChar(0x00DD)) << none;
    QTest::newRow("√(2x·x/x) = (x + 1)/2 ends at x = 3 ± 2√2")
        << QStringLiteral("((2x*x)/x)%1 2=(x+1)/2").arg(QChar(0x00DD)) << none;
    // Its left side rationalised holds 1000x^3 among the terms of a
    // denominator; both sides were raised to 1/3 for it and cubed again,
    // the exponents growing, x^(5/3) ... x^(5/489). It ends at the message
    // that the solver cannot solve it.
    QTest::newRow("(7.5 - (8x + 7) - 0.5)/(∛x - 10x) = (8x - 8)/x ends at its message")
        << QStringLiteral("(5(1.5)-(8x+7)+(-0.5))/(x%1 3-(x*10))=(8x-8)/(x)").arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: the cube root of a square root
    // beside x/x, in an inequality; its sides, gathered over the cube root
    // of 2√2, went round until the guard stopped them: the denominator was
    // multiplied by ∛(2^2·(√2)^2), which is 2, and the fraction reduced
    // again. A radical in a radicand is no factor to complete now, and the
    // relations end at the message for a radical inequality.
    QTest::newRow("found: ∛(√(x/2)·x/x - x·x/(2x))·x/x - x·x/(2x) < 1/2 went round")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)<(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("∛(√(x/2)·x/x - x·x/(2x))·x/x - x·x/(2x) > 1/2")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)>(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("∛(√(x/2)·x/x - x·x/(2x))·x/x - x·x/(2x) >= 1/2")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("∛(√(x/2)·x/x - x·x/(2x))·x/x - x·x/(2x) = 1/2 ends at its message")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: without the last term, cubing the
    // sides leaves sums under cube roots, ∛(24√2 + 32) and ∛(3√2 + 4), which
    // were taken out of their terms and multiplied back in turn, each round
    // longer, until the guard stopped the problem with neither an answer nor
    // a message. The check of (3 ± 2√2)/4 once multiplied out the
    // denominator 8√2·(2√2 + 3) before its numerator's 2√2 + 3 cancelled;
    // the sum cancels first now, and the cube root is that of 1/8.
    QTest::newRow("found: ∛(√(x/2)·x/x - x·x/(2x))·x/x = 1/2 ends at x = (3 ± 2√2)/4")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 3*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: both roots, (1439 ± 24√3595)/10,
    // are right and checked, but the problem once took 247 lines to reach
    // them, a denominator multiplied out before the sum it shares with its
    // numerator cancelled.
    QTest::newRow("found: 10(12√(x/2)·x/x - x·x/(2x))·x/x = 1/2 within a school exercise's length")
        << QStringLiteral("(10*((12*((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: x < (∛(4x) - 2x)/2 was multiplied
    // by 2 and divided by 2 back in turn until the guard stopped the
    // problem. Refused for its radical, 2x < ∛(4x) - 2x keeps the variable
    // on both sides, and is no longer divided by its coefficient: it ends at
    // the message for a radical inequality.
    QTest::newRow("found: x < ∛(x·x/(2x))·x/x - x·x/(2x) - x·x/(2x) ends at its message")
        << QStringLiteral("x<((((1/2)*x*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target as a run past its 10 s on a machine
    // busy with other builds (about 9 s of work in the fuzz build).
    QTest::newRow("found: x^2·x/(2x) - x·x/(2x) - x·x/(2x) = 1/2")
        << "((1/2)*x^2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    // Squared, it ends at x = 0 and a quartic = 0 that no method here
    // solves; it once stopped there with neither an answer nor a message.
    // Its denominator √x rationalised, √x·√x once went under one radical,
    // √(x^2), which is |x| in an equation in x, and the cases of |x| ran
    // for minutes; it is (√x)^2 now, x as it stands.
    QTest::newRow("found: x/(√(x/2)·x/x) - x·x/(2x) - x·x/(2x) = 1/2 ends at its message")
        << QStringLiteral("(x)/(((((1/2)*x)%1 2*x)/(x)))-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: √(x^2) - x = 1/2 holds at x = -1/4,
    // but the radical rules read a letter under an even root as positive,
    // so √(x^2) became x and the equation 0 = 1/2. The letter solved for
    // has no sign to take: √(x^2) is |x| there.
    QTest::newRow("found: √(x^3/x)·x/x - x·x/(2x) - x·x/(2x) = 1/2 keeps x = -1/4")
        << QStringLiteral("(((x^2*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("found: √(x^2) - x = 1/2 keeps x = -1/4")
        << QStringLiteral("(x^2)%1 2-x=1/2").arg(QChar(0x00DD)) << none;
    // Found by the relation fuzz target: while the denominator was cleared,
    // 2·3 was taken out of 6·2^(1/4)·6^(1/2)·x^(1/4) - 18x·√2 out of sight,
    // and the quotient's terms, fractions over 2·3 not yet reduced, were
    // added over 6 again, nesting 2·3(2·3(…)/6)/6 until the loop's bound.
    // The quotient is finished in the same step now. Squared twice, the
    // equation is a quartic no method here solves; the inequality is a
    // radical one.
    QTest::newRow("found: √(2/3·√(x/2)·x/x)·x/x - x·x/(2x) - x·x/(2x) = 1/2 ends at its message")
        << QStringLiteral("((((2/3)*((1/2)*x)%1 2*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("found: 4√(√(x/2)·x/(3x) - x·x/(2x))·x/x - x·x/(2x) - x·x/(2x) >= 1/2 ends at its message")
        << QStringLiteral("(4*(((1/3)*((1/2)*x)%1 2*x)/(x)-((1/2)*x*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Seeds that once ran past a minute and a half each under the
    // sanitizers: the engine ends each within about two seconds; the rest
    // was the step check copying their trees of two and three letters for
    // every point of every rewrite.
    QTest::newRow("seed 1112 ends at its message") << RandomRelations::FromSeed(1112) << none;
    QTest::newRow("seed 1192: 4(10xy^4 + 10|x - 10y|) = 11∛(5y), answers that hold for some y only")
        << RandomRelations::FromSeed(1192)
        << kNoConditionOnAnotherLetter;
    QTest::newRow("seed 1245 ends at its message") << RandomRelations::FromSeed(1245) << none;
    // Found by the relation fuzz target as runs past its 10 s: the engine
    // solves them in under two seconds; the check of every step of their
    // 90-odd lines, in two and three letters, takes the rest.
    QTest::newRow("found: 4y(x - a^3)/x - x·x/(2x) - x·x/(2x) = 1/2")
        << "(4*y*(x-a^3))/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    QTest::newRow("found: 4y(y - x)/x - x·x/(2x) - x·x/(2x) = 1/2")
        << "(4*y*(y-x))/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << none;
    // Found by the relation fuzz target: the answer
    // x = (12y ± √(144y^2 + 24y - 31) - 1)/4 is right. The check of each
    // root rationalised a denominator -24y ± 2√(144y^2 + 24y - 31) + 30 and
    // multiplied out the products of the radical with y before it reached
    // 0 = 0, about 88 lines a root: 216 lines in all. A side of a relation
    // keeps a denominator whose conjugate holds a letter.
    QTest::newRow("found: (3y·x/x - x·x/(2x))^(-1)·x/x - x·x/(2x) - x·x/(2x) = 1/2 checks past 200 lines")
        << "(((3*y*x)/(x)-((1/2)*x*x)/(x))^(-1)*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << none;
    // Found by the relation fuzz target: ∛(x^6/4) - x = 1/2 is solved, but
    // the check of each root (∛4·√(4∛2 + 4) + 2∛4)/4 multiplied out its cube
    // and sixth power beside nested radicals, about 118 lines a root: 277
    // lines in all. Such a relation is judged by the values of its sides.
    QTest::newRow("found: ∛(x^3·x^4/(4x))·x/x - x·x/(2x) - x·x/(2x) = 1/2 checks past 200 lines")
        << QStringLiteral("((((1/4)*x^3*x^4)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: ∛(3/4·√(x/2)·x/x)·x/x - x/2 - x/2 >= 1/2
    // comes to ∛(6√x) - x·∛(2·2^2·√2)/∛(2^2·2·√2) >= 1/2, whose cube-root
    // denominator is rationalised by ∛8 and comes back as it was: the guard
    // stops the loop at "Unable to simplify properly".
    QTest::newRow("found: ∛(3/4·√(x/2)·x/x)·x/x - x·x/(2x) - x·x/(2x) >= 1/2 rationalises in a circle")
        << QStringLiteral("((((3/4)*((1/2)*x)%1 2*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/"
                          "(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target. The answer x ∈ [-1/6, 0) ∪ (0, 1/3]
    // is right; the interval check sampled points one unit in the last
    // place beyond its ends and read the ends as left out.
    QTest::newRow("found: 9x^2 - x·x/x - x·x/(2x) <= 1/2")
        << "9*x^2-((4/4)*x*x)/(x)-((1/2)*x*x)/(x)<=(1/2)" << none;
    // 11x > 1/2 with x ≠ 0: collected as an inequality with a denominator,
    // it came to 22x - 1 > 0, in which the zero product theorem finds no
    // factor, and stopped there with neither an answer nor a message. The
    // linear stages solve it now.
    QTest::newRow("found: 11/x^(-1) > 1/2 stops at 22x - 1 > 0")
        << "((3/3)*11)/(x^(-1))>(1/2)" << none;
    QTest::newRow("10/x^(-1) - x·x/(2x) - x·x/(2x) < 1/2 keeps x ≠ 0")
        << "(10)/(x^(-1))-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)<(1/2)" << none;
    // 1/x^5 = 0 has no solution; the check's tolerance took 1/x^5 at -1000
    // for 0 and found roots missing. Its neighbours, and a touching root
    // and a crossing one far out, which the check must still find.
    QTest::newRow("found: x^(-1)/x^4 = 0, no solution")
        << "(x^(-1))/(x^4)=((1/2)*x*x)/(x)-((1/2)*x*x)/(x)" << none;
    QTest::newRow("3/y^6 = 0, no solution") << "(3)/(y^6)=0" << none;
    QTest::newRow("-2x^(-3)/x^4 = 0, no solution") << "(-2*x^(-3))/(x^4)=0" << none;
    QTest::newRow("x^2/1000 = 2x - 1000 touches at 1000") << "(x^2)/(1000)=2*x-1000" << none;
    QTest::newRow("x/100 = 1/x^2 - 9 crosses far out") << "(x)/(100)=(1)/(x^2)-9" << none;
    // Found by the relation fuzz target: answers with a second letter that
    // the check finds wrong or short. Each case of the bars holds only for
    // some values of the other letter: x = (a - 1)/4 where a >= -1, and
    // every x >= -1/2 where a = -1; x = 22y - 8 where y > 4/11 and
    // x = 22y + 6 where y < -3/11. The check of each value ends at a
    // relation of that letter alone, and the solver, whose answers are
    // values of x, has no way to state such a condition.
    QTest::newRow("found: |a/2 - x|·x/x - x·x/(2x) - x·x/(2x) = 1/2, answers that hold for some a only")
        << "(1*|(1/2)*a-(x*x)/(x)|*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << kNoConditionOnAnotherLetter;
    QTest::newRow("found: 11y - 7|x/2|/x - x·x/(2x) = 1/2, answers that hold for some y only")
        << "11*y-(7*|(1/2)*x|)/(x)-((1/2)*x*x)/(x)=(1/2)"
        << kNoConditionOnAnotherLetter;
    QTest::newRow("found: 9(3y/(2x) - x·x/(2x))^2·x/x = 1/2 misses a root")
        << "(9*(((3/2)*y)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << none;
    QTest::newRow("found: 4∛(y^2·x^4/x)·x/x = 1/2 misses a root")
        << QStringLiteral("(4*((y^2*x^4)/(x))%1 3*x)/(x)=(1/2)").arg(QChar(0x00DD)) << none;
    // The same with 1/2 for 3/4, found by the fuzz target again: its
    // numerator came to 2^(5/2)·2·2x, whose equal numbers behind the power
    // were never multiplied, so that over 2^2 the common factor was taken
    // out and the fractions added again without end. It ends at the
    // solver's message now, as do its neighbours.
    QTest::newRow("found: ∛(1/2·√(x/2)·x/x)·x/x - x·x/(2x) - x·x/(2x) >= 1/2 rationalises in a circle")
        << QStringLiteral("((((1/2)*((1/2)*x)%1 2*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/"
                          "(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: 14/(1 - x) - x < 1/2 written with
    // x/x terms answered the empty set, as the test value 0 of x < 1 has no
    // value in the problem; it answers x > 1, as typed plainly.
    QTest::newRow("found: 7(x/(2x) - x·x/(2x))^(-1)·x/x - x·x/(2x) - x·x/(2x) < 1/2")
        << "(7*(((1/2)*x)/(x)-((1/2)*x*x)/(x))^(-1)*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)<(1/2)"
        << none;
    // Found by the relation fuzz target again, beside the rows of answers
    // with a second letter that the check finds short.
    QTest::newRow("found: (a/x - x·x/(2x))^2·x/x = 1/2 misses its real roots")
        << "(((a)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << none;
    // Found by the relation fuzz target: the substitution check combined
    // (√5)·√5 as (√5)^(1 + 1/2) and so refused the root x = −2√5.
    QTest::newRow("found: 10(|x/2| - x·x/(2x))^(-2)·x/x = 1/2")
        << "(10*((|(1/2)*x|*x)/(x)-((1/2)*x*x)/(x))^(-2)*x)/(x)=(1/2)" << none;
    // Found by the relation fuzz target: x ∈ (0, ∞) is right; the check read
    // the step that keeps of x >= -1 what lies in the domain as a wrong one.
    QTest::newRow("found: (√(x/2)·x/x)^2·x/x - x·x/(2x) - x·x/(2x) <= 1/2 keeps its domain")
        << QStringLiteral("(((((1/2)*x)%1 2*x)/(x))^2*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)<=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // Found by the relation fuzz target: x ∈ ∅ is right, the check took the
    // open edge of the domain at 0 for a root.
    QTest::newRow("found: 1/2 - √(x/2)·x/x - x/2 = 1/2 has no root at its open edge")
        << QStringLiteral("(2/4)-((((1/2)*x*x)/(x))%1 2*x)/(x)-((1/2)*x*x)/(x)=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // A square of a sum beside a second letter comes to a quadratic in x^2
    // whose discriminant, 4(54y + 1), was written -4(-54y - 1) and split
    // as √(-1)·√(-54y - 1): the real roots for y > -1/54 were lost to i.
    // The cube root of y^2 is y^(2/3), real for a negative y too.
    QTest::newRow("9(3a/(2x) - x·x/(2x))^2·x/x = 1/2 keeps its real roots")
        << "(9*(((3/2)*a)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << none;
    QTest::newRow("4(5y/(2x) + x·x/(2x))^2·x/x = 1/2 keeps its real roots")
        << "(4*(((5/2)*y)/(x)+((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << none;
    QTest::newRow("(y/x - x·x/(2x))^2·x/x = 1/2 keeps its real roots")
        << "(((y)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << none;
    QTest::newRow("(2a/x + x·x/(2x))^2·x/x = 3/2 keeps its real roots")
        << "(((2*a)/(x)+((1/2)*x*x)/(x))^2*x)/(x)=(3/2)" << none;
    QTest::newRow("4∛(a^2·x^4/x)·x/x = 1/2 keeps its root for a negative a")
        << QStringLiteral("(4*((a^2*x^4)/(x))%1 3*x)/(x)=(1/2)").arg(QChar(0x00DD)) << none;
    QTest::newRow("2∛(y^2·x^4/x)·x/x = -3/2 keeps its root for a negative y")
        << QStringLiteral("(2*((y^2*x^4)/(x))%1 3*x)/(x)=-(3/2)").arg(QChar(0x00DD)) << none;
    QTest::newRow("∛(1/4·√(x/2)·x/x)·x/x - x·x/(2x) - x·x/(2x) >= 1/2 ends at its message")
        << QStringLiteral("((((1/4)*((1/2)*x)%1 2*x)/(x))%1 3*x)/(x)-((1/2)*x*x)/(x)-((1/2)*x*x)/"
                          "(x)>=(1/2)")
               .arg(QChar(0x00DD))
        << none;
    QTest::newRow("∛(1/2·√(y/2)·y/y)·y/y - y·y/(2y) - y·y/(2y) < 1/2 ends at its message")
        << QStringLiteral("((((1/2)*((1/2)*y)%1 2*y)/(y))%1 3*y)/(y)-((1/2)*y*y)/(y)-((1/2)*y*y)/"
                          "(y)<(1/2)")
               .arg(QChar(0x00DD))
        << none;
    // clang-format on
}

// The shapes of school exercises the general generator seldom draws: the
// letter in an exponent over whole, composite and fraction bases, a square
// beside a number times a bracket, an absolute value beside the letter, a
// radical in a denominator, brackets to substitute, logarithms of two bases,
// long products of powers of ten (RandomRelations::Shaped).
void RandomRelationsTest::shapedRelationEndsAtItsAnswer_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("knownFault");
    const QString none;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const QString relation = RandomRelations::ShapedFromSeed(seed);
        QTest::newRow(qPrintable(QStringLiteral("shaped seed %1: %2").arg(seed).arg(relation)))
            << relation << none;
    }
}

// A step from those: squared factors under every relation, exponentials
// with a number on both sides and decimal bases, brackets beside their own
// multiple, logarithms of the letter in two bases, and numbers written as
// fractional powers and logarithms beside the letter
// (RandomRelations::NearShaped).
void RandomRelationsTest::nearShapedRelationEndsAtItsAnswer_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("knownFault");
    const QString none;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const QString relation = RandomRelations::NearShapedFromSeed(seed);
        QTest::newRow(qPrintable(QStringLiteral("near seed %1: %2").arg(seed).arg(relation)))
            << relation << none;
    }
}

void RandomRelationsTest::relationEndsAtItsAnswer()
{
    QFETCH(QString, relation);
    QFETCH(QString, knownFault);
    RelationRun run(relation);
    run.SimplifyAll();
    const QStringList failures = run.Failures();
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Abort);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n')) +
                                            QStringLiteral("\n---\n") + run.Report()));
}

QTEST_MAIN(RandomRelationsTest)
#include "tst_randomrelations.moc"
