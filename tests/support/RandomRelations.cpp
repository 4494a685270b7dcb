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

// Draws the shapes of NearShaped: each a step from an exercise of Shaped
// or of the general generator. Numbers stay small; the letter is x, now
// and then y.
class NearShapeWriter
{
public:
    explicit NearShapeWriter(const RandomExpressions::Draw &draw)
        : draw(draw), letter(draw(4) == 0 ? QStringLiteral("y") : QStringLiteral("x"))
    {
    }

    QString Relation()
    {
        switch (draw(7)) {
        case 0:
            return SquaredFactor();
        case 1:
            return OneBaseBothSides();
        case 2:
            return TwoBasesWithNumber();
        case 3:
            return DecimalBase();
        case 4:
            return BracketBesideMultiple();
        case 5:
            return LogarithmsOfLetter();
        default:
            return NumbersBesideLetter();
        }
    }

private:
    QString Pick(const QStringList &choices)
    {
        return choices.at(static_cast<int>(draw(static_cast<unsigned>(choices.size()))));
    }

    // Each relation alike: the family must be solved under every one.
    QString AnyRelation()
    {
        return Pick({QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                     QStringLiteral(">"), QStringLiteral(">=")});
    }

    // Mostly an equation, as exponential exercises are.
    QString MostlyEquation() { return draw(4) == 0 ? AnyRelation() : QStringLiteral("="); }

    QString Sign() { return draw(2) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

    QString Whole(unsigned most) { return QString::number(1 + draw(most)); }

    // v ± a, a from 1 to 5.
    QString Shifted()
    {
        QString text = QLatin1Char('(') + letter;
        text += Sign();
        text += Whole(5) + QLatin1Char(')');
        return text;
    }

    // (v ± a)^2(v ± b), v/(v ± a)^2, (v ± a)^2/(v ± b), v^3 ± a·v^2,
    // (v ± a)(v ± b)^3 or (v ± a)^2(v ± b)^2, R 0.
    QString SquaredFactor()
    {
        const QString &v = letter;
        QString left;
        switch (draw(6)) {
        case 0:
            left = Shifted() + QStringLiteral("^2*");
            left += Shifted();
            break;
        case 1:
            left = v + QLatin1Char('/') + Shifted() + QStringLiteral("^2");
            break;
        case 2:
            left = Shifted() + QStringLiteral("^2/");
            left += Shifted();
            break;
        case 3:
            left = v + QStringLiteral("^3");
            left += Sign();
            left += Whole(5) + QLatin1Char('*') + v + QStringLiteral("^2");
            break;
        case 4:
            left = Shifted() + QLatin1Char('*');
            left += Shifted() + QStringLiteral("^3");
            break;
        default:
            left = Shifted() + QStringLiteral("^2*");
            left += Shifted() + QStringLiteral("^2");
            break;
        }
        return left + AnyRelation() + QLatin1Char('0');
    }

    // An exponent that holds the letter.
    QString Exponent()
    {
        const QString &v = letter;
        return Pick({v, QStringLiteral("(3%1)").arg(v), QStringLiteral("(%1+4)").arg(v),
                     QStringLiteral("(%1-2)").arg(v), QStringLiteral("(-%1-1)").arg(v),
                     QStringLiteral("(2%1)").arg(v), QStringLiteral("(%1+1)").arg(v),
                     QStringLiteral("(-%1)").arg(v), QStringLiteral("(%1/2)").arg(v),
                     QStringLiteral("(1-%1)").arg(v), QStringLiteral("(2%1-1)").arg(v)});
    }

    // c·b^e = c·p^k·b^f (either side taking the power of the base's prime),
    // b a whole base, a fraction or a decimal of the prime p.
    QString OneBaseBothSides()
    {
        static const char *const bases[][2] = {{"2", "2"},   {"3", "3"},     {"5", "5"},
                                               {"4", "2"},   {"9", "3"},     {"(1/2)", "2"},
                                               {"0.5", "2"}, {"(1/3)", "3"}, {"0.2", "5"}};
        const auto &base = bases[draw(9)];
        const unsigned prime = QString::fromLatin1(base[1]).toUInt();
        unsigned power = 1;
        for (unsigned k = 1 + draw(3); k > 0; --k)
            power *= prime;
        const unsigned common = Pick({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("5")})
                                    .toUInt();
        const QString first = Exponent();
        QString second = Exponent();
        if (second == first)
            second = QStringLiteral("(%1+3)").arg(letter);
        auto side = [&](unsigned factor, const QString &exponent) {
            const QString power = QLatin1String(base[0]) + QLatin1Char('^') + exponent;
            return factor == 1 ? power : QString::number(factor) + QLatin1Char('*') + power;
        };
        const bool onLeft = draw(3) == 0;
        const QString left = side(onLeft ? common * power : common, first);
        const QString right = side(onLeft ? common : common * power, second);
        return left + MostlyEquation() + right;
    }

    // a^(v + k) = m·b^v: m is a^k now and then (the root 0), else a
    // number of its own.
    QString TwoBasesWithNumber()
    {
        static const char *const bases[] = {"2", "3", "4", "5", "6"};
        const unsigned first = draw(5);
        const unsigned second = (first + 1 + draw(4)) % 5;
        const QString a = QLatin1String(bases[first]);
        const QString b = QLatin1String(bases[second]);
        const QString &v = letter;
        QString exponent;
        QString factor;
        switch (draw(3)) {
        case 0:
            exponent = QStringLiteral("(%1+1)").arg(v);
            factor = a;
            break;
        case 1:
            exponent = QStringLiteral("(1-%1)").arg(v);
            factor = a;
            break;
        default:
            exponent = QStringLiteral("(%1+2)").arg(v);
            factor = Whole(9);
            break;
        }
        QString text = a + QLatin1Char('^') + exponent;
        text += MostlyEquation();
        return text + factor + QLatin1Char('*') + b + QLatin1Char('^') + v;
    }

    // A growth or decay rate: r^v R d, k·r^v = m, k·r^(-v) - k = d, or
    // k·r^e ± c = d.
    QString DecimalBase()
    {
        const QString rate =
            Pick({QStringLiteral("1.2"), QStringLiteral("1.04"), QStringLiteral("1.05"),
                  QStringLiteral("1.08"), QStringLiteral("1.12"), QStringLiteral("0.85"),
                  QStringLiteral("0.8"), QStringLiteral("0.75"), QStringLiteral("1.1"),
                  QStringLiteral("1.5"), QStringLiteral("0.5"), QStringLiteral("0.2"),
                  QStringLiteral("2.5"), QStringLiteral("(1.2)")});
        const QString &v = letter;
        switch (draw(4)) {
        case 0: {
            const QString relation = MostlyEquation();
            return rate + QLatin1Char('^') + v + relation + Whole(12);
        }
        case 1: {
            const QString factor =
                Pick({QStringLiteral("100"), QStringLiteral("625"), QStringLiteral("1000"),
                      QStringLiteral("2"), QStringLiteral("5")});
            const QString relation = MostlyEquation();
            return factor + QLatin1Char('*') + rate + QLatin1Char('^') + v + relation + Whole(2000);
        }
        case 2: {
            const QString factor = Whole(8);
            const QString relation = MostlyEquation();
            return factor + QLatin1Char('*') + rate + QStringLiteral("^(-") + v +
                   QStringLiteral(")-") + factor + relation + Whole(9);
        }
        default: {
            QString text = draw(2) == 0 ? Whole(8) + QLatin1Char('*') : QString();
            text += rate + QLatin1Char('^') + Exponent();
            if (draw(2) == 0) {
                text += Sign();
                text += Whole(6);
            }
            text += MostlyEquation();
            return text + Whole(12);
        }
        }
    }

    // k(v^2 ± b·v)^2 ± p(v^2 ± b·v) = 0, k(v^2 ± b·v)^2 ± p(v^2 ± b·v) ± q = 0
    // with a leading number, or v·|v| R c.
    QString BracketBesideMultiple()
    {
        const QString &v = letter;
        QString bracket = QLatin1Char('(') + v + QStringLiteral("^2");
        bracket += Sign();
        const unsigned b = 1 + draw(4);
        bracket +=
            (b == 1 ? QString() : QString::number(b) + QLatin1Char('*')) + v + QLatin1Char(')');
        switch (draw(3)) {
        case 0: {
            QString text = draw(3) == 0 ? Whole(3) + QLatin1Char('*') : QString();
            text += bracket + QStringLiteral("^2");
            text += Sign();
            const unsigned p = 1 + draw(8);
            text += (p == 1 ? QString() : QString::number(p) + QLatin1Char('*')) + bracket;
            return text + QStringLiteral("=0");
        }
        case 1: {
            QString text =
                QString::number(2 + draw(3)) + QLatin1Char('*') + bracket + QStringLiteral("^2");
            text += Sign();
            const unsigned p = 1 + draw(6);
            text += (p == 1 ? QString() : QString::number(p) + QLatin1Char('*')) + bracket;
            text += Sign();
            return text + Whole(12) + QStringLiteral("=0");
        }
        default: {
            const QString relation = AnyRelation();
            const QString right = draw(3) == 0 ? QStringLiteral("-") + Whole(9) : Whole(9);
            return v + QStringLiteral("*|") + v + QLatin1Char('|') + relation + right;
        }
        }
    }

    // log_b v ± log_(b^k) v R c in tree text, the bases powers of one prime.
    QString LogarithmsOfLetter()
    {
        static const char *const pairs[][2] = {{"2", "4"},  {"3", "9"},  {"2", "8"},
                                               {"4", "16"}, {"5", "25"}, {"4", "2"}};
        const auto &pair = pairs[draw(6)];
        const QString v = QStringLiteral("+Literal ") + letter;
        const QString sign = draw(3) == 0 ? QStringLiteral("-") : QStringLiteral("+");
        const QString right = Whole(4);
        return QStringLiteral("+Equal(+Plus(+Log log(+Parenthesis(%1), +Value %2), %3Log "
                              "log(+Parenthesis(%1), +Value %4)), +Value %5)")
            .arg(v, QLatin1String(pair[0]), sign, QLatin1String(pair[1]), right);
    }

    // A number written as a fractional power, a product of logarithms or
    // a power of a logarithm's base, in tree text, beside or times the
    // letter.
    QString NumberTree()
    {
        switch (draw(3)) {
        case 0: {
            // a^(p/q) over, under or times a whole number, a = r^q.
            const unsigned root = 2 + draw(3);
            const unsigned index = 2 + draw(2);
            unsigned radicand = 1;
            for (unsigned k = 0; k < index; ++k)
                radicand *= root;
            const unsigned power = 1 + draw(index + 1);
            const QString fractional =
                QStringLiteral("+Power(+Value %1, +Dive(+Value %2, +Value %3))")
                    .arg(radicand)
                    .arg(power)
                    .arg(index);
            const QString other = Whole(6);
            switch (draw(3)) {
            case 0:
                return QStringLiteral("+Dive(%1, +Value %2)").arg(fractional, other);
            case 1:
                return QStringLiteral("+Dive(+Value %1, %2)").arg(other, fractional);
            default:
                return QStringLiteral("+Multiply(+Value %1, %2)").arg(other, fractional);
            }
        }
        case 1: {
            // log_a b · log_b c, c a power of a.
            static const char *const chains[][3] = {{"3", "6", "9"},
                                                    {"2", "3", "8"},
                                                    {"2", "5", "4"},
                                                    {"3", "7", "27"},
                                                    {"5", "2", "25"}};
            const auto &chain = chains[draw(5)];
            return QStringLiteral("+Multiply(+Log log(+Parenthesis(+Value %2), +Value %1), +Log "
                                  "log(+Parenthesis(+Value %3), +Value %2))")
                .arg(QLatin1String(chain[0]), QLatin1String(chain[1]), QLatin1String(chain[2]));
        }
        default: {
            // b^(log_b n ± k).
            const QString base =
                Pick({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")});
            const QString number = QString::number(6 * (1 + draw(5)));
            const QString sign = draw(2) == 0 ? QStringLiteral("-") : QStringLiteral("+");
            const QString shift = Whole(2);
            return QStringLiteral("+Power(+Value %1, +Parenthesis(+Plus(+Log "
                                  "log(+Parenthesis(+Value %2), +Value %1), %3Value %4)))")
                .arg(base, number, sign, shift);
        }
        }
    }

    // v + N R c, N·v R c, or v R N, N from NumberTree.
    QString NumbersBesideLetter()
    {
        const QString v = QStringLiteral("+Literal ") + letter;
        static const char *const relations[] = {"Equal", "Equal", "LessThan", "GreaterThanOrEqual"};
        const QString relation = QLatin1String(relations[draw(4)]);
        const QString number = NumberTree();
        const QString right = Whole(9);
        switch (draw(3)) {
        case 0:
            return QStringLiteral("+%1(+Plus(%2, %3), +Value %4)").arg(relation, v, number, right);
        case 1:
            return QStringLiteral("+%1(+Multiply(%2, %3), +Value %4)")
                .arg(relation, number, v, right);
        default:
            return QStringLiteral("+%1(%2, %3)").arg(relation, v, number);
        }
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

QString NearShaped(const RandomExpressions::Draw &draw)
{
    NearShapeWriter writer(draw);
    return writer.Relation();
}

QString NearShapedFromSeed(unsigned seed)
{
    QRandomGenerator random(seed);
    return NearShaped([&random](unsigned bound) { return random.bounded(bound); });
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
