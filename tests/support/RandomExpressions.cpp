// School expressions drawn at random, written as a user types them, for the property test and the
// fuzz target of the simplifier.
// The draws of one text are made in statements of their own: the order in which a compiler
// evaluates the operands of one expression is its own choice, and the same seed must write the
// same text whichever compiler built the tests.
#include "support/RandomExpressions.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QChar>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace RandomExpressions {

namespace {

// The parser's radical sign: radicand, sign, index.
const QChar kRadicalSign(0x00DD);
// Levels of brackets, powers and quotients inside one another: a school
// exercise nests two at most.
constexpr int kDeepest = 2;

class Writer
{
public:
    explicit Writer(const Draw &draw) : draw(draw)
    {
        const QStringList all{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("a")};
        letters = all.mid(0, 1 + static_cast<int>(draw(3)));
    }

    // One to three terms at the top, one or two inside brackets.
    QString Sum(int depth)
    {
        const int terms = 1 + static_cast<int>(draw(depth == 0 ? 3 : 2));
        QString text = Term(depth);
        for (int i = 1; i < terms; ++i) {
            const QString term = Term(depth);
            text += Sign() + term;
        }
        return text;
    }

private:
    QString Sign() { return draw(3) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

    // A product of one or two factors, often led by a number, sometimes
    // over a sum.
    QString Term(int depth)
    {
        QStringList factors;
        if (draw(2) == 0)
            factors << Number();
        const int count = 1 + static_cast<int>(draw(depth == 0 ? 2 : 1));
        for (int i = 0; i < count; ++i)
            factors << Factor(depth);
        QString text = factors.join(QLatin1Char('*'));
        if (depth == 0 && draw(6) == 0) {
            const QString number = Number();
            const QString sign = Sign();
            const QString term = Term(depth + 1);
            text = Bracketed(text) + QLatin1Char('/') + Bracketed(term + sign + number);
        }
        return text;
    }

    QString Factor(int depth)
    {
        const unsigned kind = depth >= kDeepest ? draw(3) : draw(20);
        if (kind < 8)
            return Letter();
        if (kind < 11) { // a whole power of a letter
            const QString exponent = QString::number(2 + draw(2));
            return Letter() + QLatin1Char('^') + exponent;
        }
        if (kind < 13) // a bracketed sum
            return Bracketed(Sum(depth + 1));
        if (kind < 15) { // the square of a bracketed sum, now and then its cube
            const QString exponent = QString::number(draw(4) == 0 ? 3 : 2);
            return Bracketed(Sum(depth + 1)) + QLatin1Char('^') + exponent;
        }
        if (kind < 16) { // a fractional power
            const QString denominator = QString::number(2 + draw(2));
            const QString numerator = QString::number(1 + draw(2));
            return Letter() + QStringLiteral("^(") + numerator + QLatin1Char('/') + denominator +
                   QLatin1Char(')');
        }
        if (kind < 17) // an absolute value
            return QLatin1Char('|') + Sum(depth + 1) + QLatin1Char('|');
        if (kind < 18) { // a square or cube root of a term
            const QString index = QString::number(2 + draw(2));
            return Bracketed(Term(depth + 1)) + kRadicalSign + index;
        }
        return Number();
    }

    QString Letter()
    {
        return letters.at(static_cast<int>(draw(static_cast<unsigned>(letters.size()))));
    }

    // A whole number, now and then a decimal or a fraction.
    QString Number()
    {
        switch (draw(6)) {
        case 0:
            return QString::number(1 + draw(9)) + QStringLiteral(".5");
        case 1: {
            const QString denominator = QString::number(2 + draw(5));
            return Bracketed(QString::number(1 + draw(5)) + QLatin1Char('/') + denominator);
        }
        default:
            return QString::number(2 + draw(9));
        }
    }

    static QString Bracketed(const QString &text)
    {
        return QLatin1Char('(') + text + QLatin1Char(')');
    }

    const Draw &draw;
    QStringList letters;
};

long long PowerOf(long long base, unsigned exponent)
{
    long long power = 1;
    for (unsigned i = 0; i < exponent; ++i)
        power *= base;
    return power;
}

long long CommonDivisor(long long a, long long b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const long long rest = a % b;
        a = b;
        b = rest;
    }
    return a == 0 ? 1 : a;
}

NumberExercise Exercise(const QString &tree, long long numerator, long long denominator)
{
    const long long divisor = CommonDivisor(numerator, denominator);
    return {tree, numerator / divisor, denominator / divisor};
}

class NumberWriter
{
public:
    explicit NumberWriter(const Draw &draw) : draw(draw) {}

    NumberExercise Number()
    {
        switch (draw(5)) {
        case 0:
            return PowerBesideNumber();
        case 1:
            return QuotientOfPowers();
        case 2:
            return ChainedLogarithms();
        case 3:
            return PowerOfLogarithmBase();
        default:
            return LogarithmOfPower();
        }
    }

private:
    // a^(p/q) with a = r^q, whose value is r^p.
    QString FractionalPower(long long &value)
    {
        const unsigned root = 2 + draw(3);
        const unsigned index = 2 + draw(2);
        const unsigned power = 1 + draw(index + 1);
        value = PowerOf(root, power);
        return QStringLiteral("+Power(+Value %1, +Dive(+Value %2, +Value %3))")
            .arg(PowerOf(root, index))
            .arg(power)
            .arg(index);
    }

    // a^(p/q)/c, c/a^(p/q) or c·a^(p/q).
    NumberExercise PowerBesideNumber()
    {
        long long value = 1;
        const QString power = FractionalPower(value);
        const long long other = 1 + draw(6);
        switch (draw(3)) {
        case 0:
            return Exercise(QStringLiteral("+Dive(%1, +Value %2)").arg(power).arg(other), value,
                            other);
        case 1:
            return Exercise(QStringLiteral("+Dive(+Value %1, %2)").arg(other).arg(power), other,
                            value);
        default:
            return Exercise(QStringLiteral("+Multiply(+Value %1, %2)").arg(other).arg(power),
                            other * value, 1);
        }
    }

    NumberExercise QuotientOfPowers()
    {
        long long top = 1;
        long long bottom = 1;
        const QString numerator = FractionalPower(top);
        const QString denominator = FractionalPower(bottom);
        return Exercise(QStringLiteral("+Dive(%1, %2)").arg(numerator, denominator), top, bottom);
    }

    // log_a b · log_b a^k = k.
    NumberExercise ChainedLogarithms()
    {
        static const unsigned bases[] = {2, 3, 5};
        const unsigned a = bases[draw(3)];
        const unsigned b = 6 + draw(3);
        const unsigned k = 1 + draw(3);
        return Exercise(QStringLiteral("+Multiply(+Log log(+Parenthesis(+Value %2), +Value %1), "
                                       "+Log log(+Parenthesis(+Value %3), +Value %2))")
                            .arg(a)
                            .arg(b)
                            .arg(PowerOf(a, k)),
                        k, 1);
    }

    // b^(log_b n ± k) = n·b^(±k).
    NumberExercise PowerOfLogarithmBase()
    {
        static const unsigned bases[] = {2, 3, 5};
        const unsigned b = bases[draw(3)];
        const long long n = 6 * (1 + draw(5));
        const unsigned k = 1 + draw(2);
        const bool minus = draw(2) == 0;
        const QString tree =
            QStringLiteral("+Power(+Value %1, +Parenthesis(+Plus(+Log "
                           "log(+Parenthesis(+Value %2), +Value %1), %3Value %4)))")
                .arg(b)
                .arg(n)
                .arg(minus ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(k);
        return minus ? Exercise(tree, n, PowerOf(b, k)) : Exercise(tree, n * PowerOf(b, k), 1);
    }

    // log_b b^k ± c, the power written out.
    NumberExercise LogarithmOfPower()
    {
        static const unsigned bases[] = {2, 3, 4, 5, 10};
        const unsigned b = bases[draw(5)];
        const unsigned k = 1 + draw(3);
        const long long c = 1 + draw(4);
        const bool minus = draw(2) == 0;
        return Exercise(
            QStringLiteral("+Plus(+Log log(+Parenthesis(+Value %1), +Value %2), %3Value %4)")
                .arg(PowerOf(b, k))
                .arg(b)
                .arg(minus ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(c),
            minus ? k - c : k + c, 1);
    }

    const Draw &draw;
};

} // namespace

namespace {

// Whole numbers, their products and quotients, and whole powers of them.
bool IsWorkedOut(const Node_Object *node)
{
    if (IsValue(node))
        return !static_cast<const Value_Object *>(node)->text.contains(QLatin1Char('.'));
    if (IsPower(node))
        return IsValue(node->firstChild) && IsWorkedOut(node->firstChild) &&
               IsValue(node->lastChild) && IsWorkedOut(node->lastChild) &&
               node->lastChild->sign == '+';
    if (!IsMultiply(node) && !IsDive(node))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsWorkedOut(child))
            return false;
    }
    return true;
}

} // namespace

QString NumberExercise::Unfinished(Node_Object *line) const
{
    if (!line || !IsWorkedOut(line))
        return QStringLiteral("not worked out");
    const double value = static_cast<double>(numerator) / static_cast<double>(denominator);
    const double found = line->EvaluateSigned(QString(), 0.0);
    if (!(std::fabs(found - value) <= 1e-9 * std::max(1.0, std::fabs(value))))
        return QStringLiteral("worked out to %1, not %2/%3")
            .arg(found)
            .arg(numerator)
            .arg(denominator);
    return QString();
}

NumberExercise Number(const Draw &draw)
{
    NumberWriter writer(draw);
    return writer.Number();
}

NumberExercise NumberFromSeed(unsigned seed)
{
    QRandomGenerator random(seed);
    return Number([&random](unsigned bound) { return random.bounded(bound); });
}

QString Expression(const Draw &draw)
{
    Writer writer(draw);
    return writer.Sum(0);
}

QString FromSeed(unsigned seed)
{
    QRandomGenerator random(seed);
    return Expression([&random](unsigned bound) { return random.bounded(bound); });
}

} // namespace RandomExpressions
