// School relations drawn at random, written as a user types them, for the property test and the
// fuzz target of the solver.
#include "support/RandomRelations.h"

#include <QChar>
#include <QRandomGenerator>
#include <QStringList>

namespace RandomRelations {

namespace {

// The parser's radical sign: radicand, sign, index.
const QChar kRadicalSign(0x00DD);
// Levels of brackets, powers, roots and quotients inside one another: an
// exercise a student solves by hand nests two at most.
constexpr int kDeepest = 2;

class Writer
{
public:
    explicit Writer(const RandomExpressions::Draw &draw) : draw(draw)
    {
        // Mostly one letter: the solver's own ground. Two or three letters
        // are solved for x, the others taken as given.
        const unsigned kind = draw(8);
        const QStringList all{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("a")};
        letters = all.mid(0, kind < 6 ? 1 : kind < 7 ? 2 : 3);
    }

    QString Relation()
    {
        static const char *const relations[] = {"=", "=", "=", "=", "<", ">", "<=", ">="};
        const QString relation = QLatin1String(relations[draw(8)]);
        QString left = Sum(0);
        QString right;
        switch (draw(5)) {
        case 0:
        case 1: // a number on the right, as most exercises have it
            right = Number();
            break;
        case 2:
            right = QLatin1Char('0');
            break;
        default:
            right = Sum(0);
            break;
        }
        if (!(left + right).contains(QLatin1Char('x')))
            left = QStringLiteral("x") + Sign() + left;
        return left + relation + right;
    }

private:
    // One or two terms, now and then three at the top.
    QString Sum(int depth)
    {
        const unsigned count = depth == 0 ? (draw(5) == 0 ? 3 : 1 + draw(2)) : 1 + draw(2);
        QString text = Term(depth);
        for (unsigned i = 1; i < count; ++i) {
            const QString term = Term(depth);
            text += Sign() + term;
        }
        return text;
    }

    QString Sign() { return draw(3) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

    // A factor, often led by a number; now and then two factors, or a
    // quotient.
    QString Term(int depth)
    {
        QStringList factors;
        if (draw(2) == 0)
            factors << Number();
        factors << Factor(depth);
        if (depth < kDeepest && draw(5) == 0)
            factors << Factor(depth + 1);
        QString text = factors.join(QLatin1Char('*'));
        if (depth < kDeepest && draw(6) == 0) {
            const QString denominator =
                draw(2) == 0 ? Factor(depth + 1) : Bracketed(Sum(depth + 1));
            text = Bracketed(text) + QLatin1Char('/') + Bracketed(denominator);
        }
        return text;
    }

    QString Factor(int depth)
    {
        const unsigned kind = depth >= kDeepest ? draw(10) : draw(20);
        if (kind < 7)
            return Letter();
        if (kind < 10) { // a whole power of a letter
            const QString exponent = Exponent(true);
            return Letter() + QLatin1Char('^') + exponent;
        }
        if (kind < 12) // a bracketed sum
            return Bracketed(Sum(depth + 1));
        // A power of a bracketed sum, the fourth left out: its expansion is
        // longer than any exercise.
        if (kind < 13) {
            const QString exponent = Exponent(false);
            return Bracketed(Sum(depth + 1)) + QLatin1Char('^') + exponent;
        }
        if (kind < 15) // an absolute value
            return QLatin1Char('|') + Sum(depth + 1) + QLatin1Char('|');
        if (kind < 17) { // a square or cube root
            const QString index = QString::number(2 + draw(2));
            return Bracketed(draw(2) == 0 ? Term(depth + 1) : Sum(depth + 1)) + kRadicalSign +
                   index;
        }
        return Number();
    }

    // -2, -1, 2, 3 or 4 (0 and 1 would be no exercise).
    QString Exponent(bool fourth)
    {
        static const int exponents[] = {2, 3, -1, -2, 2, 4};
        const int exponent = exponents[draw(fourth ? 6 : 5)];
        return exponent < 0 ? Bracketed(QString::number(exponent)) : QString::number(exponent);
    }

    QString Letter()
    {
        return letters.at(static_cast<int>(draw(static_cast<unsigned>(letters.size()))));
    }

    // A whole number, now and then a fraction.
    QString Number()
    {
        if (draw(6) == 0) {
            const QString denominator = QString::number(2 + draw(5));
            return Bracketed(QString::number(1 + draw(5)) + QLatin1Char('/') + denominator);
        }
        return QString::number(1 + draw(12));
    }

    static QString Bracketed(const QString &text)
    {
        return QLatin1Char('(') + text + QLatin1Char(')');
    }

    const RandomExpressions::Draw &draw;
    QStringList letters;
};

} // namespace

QString Relation(const RandomExpressions::Draw &draw)
{
    Writer writer(draw);
    return writer.Relation();
}

QString FromSeed(unsigned seed)
{
    QRandomGenerator random(seed);
    return Relation([&random](unsigned bound) { return random.bounded(bound); });
}

} // namespace RandomRelations
