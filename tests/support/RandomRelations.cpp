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

// Draws the shapes of Shaped. Numbers stay small, as in an exercise; the
// letter is x, now and then y.
class ShapeWriter
{
public:
    explicit ShapeWriter(const RandomExpressions::Draw &draw)
        : draw(draw), letter(draw(4) == 0 ? QStringLiteral("y") : QStringLiteral("x"))
    {
    }

    QString Relation()
    {
        switch (draw(9)) {
        case 0:
            return OneBase();
        case 1:
            return TwoBases();
        case 2:
            return QuadraticInPower();
        case 3:
            return SquareBesideBracket();
        case 4:
            return AbsoluteBesideLetter();
        case 5:
            return RadicalInDenominator();
        case 6:
            return BracketToSubstitute();
        case 7:
            return Logarithms();
        default:
            return PowersOfTen();
        }
    }

private:
    QString Pick(const QStringList &choices)
    {
        return choices.at(static_cast<int>(draw(static_cast<unsigned>(choices.size()))));
    }

    QString RelationSign(bool equationsMostly)
    {
        static const char *const relations[] = {"=", "<", ">", "<=", ">=", "=", "=", "="};
        return QLatin1String(relations[draw(equationsMostly ? 8 : 5)]);
    }

    QString Sign() { return draw(2) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

    QString Whole(unsigned most) { return QString::number(1 + draw(most)); }

    // A factor from 1 to most and its product sign, nothing for 1.
    QString Times(unsigned most)
    {
        const unsigned factor = 1 + draw(most);
        return factor == 1 ? QString() : QString::number(factor) + QLatin1Char('*');
    }

    // A base of a power whose exponent holds the letter: whole, composite,
    // a power of another base, or a fraction.
    QString Base()
    {
        return Pick({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("10"),
                     QStringLiteral("9"), QStringLiteral("27"), QStringLiteral("(1/2)"),
                     QStringLiteral("(1/4)"), QStringLiteral("(2/3)"), QStringLiteral("(3/2)"),
                     QStringLiteral("(3/4)"), QStringLiteral("(2/5)"), QStringLiteral("(1/9)")});
    }

    QString Exponent()
    {
        const QString &v = letter;
        return Pick({v, v, QStringLiteral("(2%1)").arg(v), QStringLiteral("(%1+1)").arg(v),
                     QStringLiteral("(%1-2)").arg(v), QStringLiteral("(-%1)").arg(v),
                     QStringLiteral("(%1/2)").arg(v), QStringLiteral("(3%1)").arg(v),
                     QStringLiteral("(%1+3)").arg(v), QStringLiteral("(2%1-1)").arg(v)});
    }

    QString Power()
    {
        const QString base = Base();
        return base + QLatin1Char('^') + Exponent();
    }

    // A number on the other side: whole, a fraction, a decimal, 0 or
    // negative.
    QString Constant()
    {
        switch (draw(6)) {
        case 0:
            return QStringLiteral("(1/%1)").arg(2 + draw(8));
        case 1:
            return QStringLiteral("0.5");
        case 2:
            return QStringLiteral("-") + Whole(8);
        default:
            return Whole(12);
        }
    }

    // k·b^e + c R d, with the factor and the constant now and then left
    // out; a minus before the power now and then.
    QString OneBase()
    {
        QString left = Power();
        if (draw(3) == 0)
            left = Times(6) + left;
        if (draw(6) == 0)
            left = QLatin1Char('-') + left;
        if (draw(2) == 0) {
            left += Sign();
            left += Whole(12);
        }
        left += RelationSign(false);
        return left + Constant();
    }

    // k·b^e R m·c^f: the bases often share a prime.
    QString TwoBases()
    {
        QString left = Power();
        QString right = Power();
        if (draw(3) == 0)
            left = Times(5) + left;
        if (draw(4) == 0)
            right = Times(5) + right;
        const QString relation = RelationSign(true);
        return left + relation + right;
    }

    // (b^2)^v ± p·b^v ± q = 0, the square written as its own base.
    QString QuadraticInPower()
    {
        static const char *const pairs[][2] = {{"4", "2"},         {"9", "3"},  {"(1/4)", "(1/2)"},
                                               {"(1/9)", "(1/3)"}, {"25", "5"}, {"(4/9)", "(2/3)"}};
        const auto &pair = pairs[draw(6)];
        const QString middleSign = Sign();
        const QString middle = Whole(6);
        const QString lastSign = Sign();
        const QString last = Whole(12);
        const QString relation = RelationSign(true);
        return QLatin1String(pair[0]) + QLatin1Char('^') + letter + middleSign + middle +
               QLatin1Char('*') + QLatin1String(pair[1]) + QLatin1Char('^') + letter + lastSign +
               last + relation + QLatin1Char('0');
    }

    // v^2/a ± b·v ± c(d·v ± e) R 0, now and then another number on the right.
    QString SquareBesideBracket()
    {
        const QString &v = letter;
        QString text = v + QStringLiteral("^2/") + QString::number(2 + draw(4));
        if (draw(3) != 0) {
            text += Sign();
            text += Times(3) + v;
        }
        text += Sign();
        text += Whole(8) + QStringLiteral("*(");
        text += Times(3) + v;
        text += Sign();
        text += Whole(6) + QLatin1Char(')');
        text += RelationSign(false);
        text += draw(3) == 0 ? Whole(9) : QStringLiteral("0");
        return text;
    }

    // k·v R |v|/m, v/m R |v|/n, |v|/m R v, or k·v R |v|: no constant.
    QString AbsoluteBesideLetter()
    {
        const QString &v = letter;
        QString side;
        switch (draw(3)) {
        case 0:
            side = Times(4) + v;
            break;
        case 1:
            side = v + QLatin1Char('/') + QString::number(2 + draw(4));
            break;
        default:
            side = v;
            break;
        }
        QString other = QStringLiteral("|%1|").arg(v);
        if (draw(3) != 0)
            other += QLatin1Char('/') + QString::number(2 + draw(4));
        const QString relation = RelationSign(false);
        return draw(4) == 0 ? other + relation + side : side + relation + other;
    }

    // k/(v ± √n) R c, v/(v ± √n) R 1, or an even power against a radical.
    QString RadicalInDenominator()
    {
        const QString &v = letter;
        const QString radical = QLatin1Char('(') +
                                Pick({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                      QStringLiteral("7")}) +
                                QLatin1Char(')') + kRadicalSign + QLatin1Char('2');
        switch (draw(3)) {
        case 0: {
            QString text = Whole(5) + QStringLiteral("/(") + v;
            text += Sign();
            text += radical + QLatin1Char(')');
            text += RelationSign(false);
            text += draw(2) == 0 ? QStringLiteral("0") : Whole(3);
            return text;
        }
        case 1: {
            QString text = v + QStringLiteral("/(") + v;
            text += Sign();
            text += radical + QLatin1Char(')');
            text += RelationSign(false);
            text += Whole(2);
            return text;
        }
        default: {
            const QString power = draw(3) == 0 ? QStringLiteral("4") : QStringLiteral("2");
            const QString factor = draw(3) == 0 ? radical + QLatin1Char('*') : QString();
            const QString relation = RelationSign(false);
            QString right;
            switch (draw(4)) {
            case 0:
                right = Whole(4) + QLatin1Char('+') + radical;
                break;
            case 1:
                right = Whole(5);
                break;
            default:
                right = radical;
                break;
            }
            return factor + v + QLatin1Char('^') + power + relation + right;
        }
        }
    }

    // (v^2 ± b·v)^2 ± p(v^2 ± b·v) ± q = 0, or (v^2 ± b·v)^2 - c = 0.
    QString BracketToSubstitute()
    {
        const QString &v = letter;
        QString bracket = QLatin1Char('(') + v + QStringLiteral("^2");
        bracket += Sign();
        bracket += Times(5) + v + QLatin1Char(')');
        const QString lead = draw(3) == 0 ? Times(3) : QString();
        if (draw(2) == 0) {
            const unsigned root = 1 + draw(5);
            return lead + bracket + QStringLiteral("^2-") + QString::number(root * root) +
                   QStringLiteral("=0");
        }
        QString text = lead + bracket + QStringLiteral("^2");
        text += Sign();
        text += Times(8) + bracket;
        text += Sign();
        text += Whole(24) + QStringLiteral("=0");
        return text;
    }

    // A logarithm of a number whose value in its base is a whole number or
    // a fraction, in tree text.
    QString NumberLogarithm()
    {
        static const char *const pairs[][2] = {
            {"2", "8"}, {"8", "2"},  {"25", "125"}, {"4", "8"},    {"16", "8"}, {"9", "27"},
            {"3", "9"}, {"27", "3"}, {"4", "2"},    {"10", "100"}, {"5", "25"}, {"8", "4"}};
        const auto &pair = pairs[draw(12)];
        return QStringLiteral("Log log(+Parenthesis(+Value %1), +Value %2)")
            .arg(QLatin1String(pair[1]), QLatin1String(pair[0]));
    }

    QString TreeSign() { return draw(3) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

    // x = log_b a ± log_c d (± a number), or log_b v = k·log_b n − log_b m,
    // or log_b v − log_b m = log_b n.
    QString Logarithms()
    {
        const QString v = QStringLiteral("+Literal ") + letter;
        switch (draw(3)) {
        case 0: {
            QString sum = QLatin1Char('+') + NumberLogarithm();
            sum += QStringLiteral(", ") + TreeSign();
            sum += NumberLogarithm();
            if (draw(3) == 0) {
                const QString factor = Whole(3);
                sum += QStringLiteral(", +Multiply(+Value %1, +%2)").arg(factor, NumberLogarithm());
            }
            return QStringLiteral("+Equal(%1, +Plus(%2))").arg(v, sum);
        }
        case 1: {
            const QString base = Pick({QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("5"), QStringLiteral("10")});
            const QString factor = Whole(3);
            const QString first = QString::number(2 + draw(8));
            const QString second = QString::number(2 + draw(6));
            return QStringLiteral("+Equal(+Log log(+Parenthesis(%1), +Value %2), "
                                  "+Plus(+Multiply(+Value %3, +Log log(+Parenthesis(+Value %4), "
                                  "+Value %2)), -Log log(+Parenthesis(+Value %5), +Value %2)))")
                .arg(v, base, factor, first, second);
        }
        default: {
            const QString base = Pick({QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4"), QStringLiteral("10")});
            const QString subtracted = QString::number(2 + draw(6));
            const QString right = QString::number(2 + draw(8));
            return QStringLiteral("+Equal(+Plus(+Log log(+Parenthesis(%1), +Value %2), -Log "
                                  "log(+Parenthesis(+Value %3), +Value %2)), +Log "
                                  "log(+Parenthesis(+Value %4), +Value %2))")
                .arg(v, base, subtracted, right);
        }
        }
    }

    // v R m·10^e·n·10^f (two to three factors of each), or a letter over
    // such a product equal to a number.
    QString PowersOfTen()
    {
        QStringList factors;
        const unsigned count = 2 + draw(2);
        for (unsigned i = 0; i < count; ++i) {
            const QString mantissa =
                Pick({QStringLiteral("2.5"), QStringLiteral("8"), QStringLiteral("9"),
                      QStringLiteral("1.5"), QStringLiteral("3"), QStringLiteral("4.2"),
                      QStringLiteral("6")});
            factors << mantissa + QStringLiteral("*10^") + QString::number(3 + draw(6));
        }
        const QString product =
            draw(2) == 0
                ? factors.join(QLatin1Char('*'))
                : QLatin1Char('(') + factors.join(QStringLiteral(")*(")) + QLatin1Char(')');
        if (draw(3) == 0) {
            const QString right = Whole(9);
            return letter + QStringLiteral("/(") + product + QStringLiteral(")=") + right;
        }
        const QString relation = RelationSign(true);
        return letter + relation + product;
    }

    const RandomExpressions::Draw &draw;
    const QString letter;
};

} // namespace

QString Shaped(const RandomExpressions::Draw &draw)
{
    ShapeWriter writer(draw);
    return writer.Relation();
}

QString ShapedFromSeed(unsigned seed)
{
    QRandomGenerator random(seed);
    return Shaped([&random](unsigned bound) { return random.bounded(bound); });
}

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
