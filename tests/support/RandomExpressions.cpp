// School expressions drawn at random, written as a user types them, for the property test and the
// fuzz target of the simplifier.
// The draws of one text are made in statements of their own: the order in which a compiler
// evaluates the operands of one expression is its own choice, and the same seed must write the
// same text whichever compiler built the tests.
#include "support/RandomExpressions.h"

#include <QChar>
#include <QRandomGenerator>
#include <QStringList>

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

} // namespace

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
