// The glossary: its key table, the definition texts and their example pictures.
#include "explain/glossary/DefinitionTexts.h"

#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "expr/Tree_Object.h"

namespace {

// The glossary keys in the order of their numbers, from 1.
const char *const kKeys[] = {
    "ABSOLUTE",
    "ANGLE",
    "BASE",
    "BINOMIAL",
    "CHECK",
    "CIRCLE",
    "COEFFICIENT",
    "COMPLETE_SQUARE",
    "COMPLEX_CONJUGATE",
    "COMPLEX_FRACTION",
    "COMPLEX_NUMBER",
    "CONSTANT",
    "COORDINATE",
    "CUBE",
    "DEGREE",
    "DENOMINATOR",
    "DISTRIBUTE",
    "DIVIDEND",
    "DIVISOR",
    "ELLIPSE",
    "EQUATION",
    "EVALUATE",
    "EXPAND",
    "EXPLICIT_VARIABLE",
    "EXPLICIT_COEFFICIENT",
    "EXPLICIT_POWER",
    "EXPONENT",
    "EXPONENTIAL_EQUATION",
    "EXPONENTIATE",
    "EXPRESSION",
    "FACTOR_NOUN",
    "FACTOR_VERB",
    "FALSE_STATEMENT",
    "FRACTION",
    "GCF",
    "GRAPHABLE_FORM",
    "GREATEST_COMMON_FACTOR",
    "HORIZONTAL",
    "HYPERBOLA",
    "IMAGINARY_UNIT",
    "INEQUALITY",
    "INTEGER",
    "LCD",
    "LEADING_COEFF",
    "LEAST_COMMON_DENOMINATOR",
    "LIKE_FACTORS",
    "LIKE_TERMS",
    "LINE",
    "LITERAL",
    "MONOMIAL",
    "NON_LINEAR",
    "NUMERATOR",
    "PARABOLA",
    "PERFECT_SQUARE",
    "POINT",
    "POLYNOMIAL",
    "POWER",
    "PRIME",
    "PRODUCT",
    "QUADRATIC",
    "RADICAL",
    "RADICAL_INDEX",
    "RADICAL_EQUATION",
    "RADICAND",
    "RATIONAL",
    "RATIONALIZE",
    "REAL",
    "REAL_PART",
    "RECIPROCAL",
    "ROOT",
    "SIMPLIFY",
    "SLOPE",
    "SOLVE",
    "SQUARE",
    "TERM",
    "TRINOMIAL",
    "TRUE_STATEMENT",
    "VARIABLE",
    "VERTICAL",
    "XINTERCEPT",
    "YINTERCEPT",
    "ZERO_PRODUCT_THEOREM",
    "ACUTE_ANGLE",
    "RIGHT_TRIANGLE",
    "INV_TRIG",
    "ARCSIN",
    "ARCCOS",
    "ARCTAN",
    "LINEAR",
    "MIXED_NUMBER",
    "LINEAR_INEQUALITY",
    "NONLINEAR_INEQUALITY",
    "DIAMETER",
    "SEQUENCE",
    "ARITHPROG",
    "GEOMPROG",
    "MEAN",
    "MEDIAN",
    "MODE",
    "RANGE",
    "STD_DEVIATION",
    "VARIANCE",
    "VARIATION",
    "DATA_SET",
};

// A key's place in the table is its number, and Build's cases and the bound in DefinitionText are
// written against these numbers. A key inserted in the middle shifts each later one, so the cases
// after it would pick the wrong texts. The assertion notices only a changed count, not two entries
// that swapped places.
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == 104, "the glossary has 104 keys");

} // namespace

DefinitionTexts::DefinitionTexts() : QObject(nullptr)
{
    // The counter is raised before it is stored, so "ABSOLUTE" gets 1, "ANGLE" 2 and "DATA_SET"
    // 104. That keeps 0 free as the answer for an unknown key.
    int number = 0;
    for (const char *key : kKeys)
        keys.insert(QLatin1String(key), ++number);
}

// Defined here, where ExplainTree is a complete type, because destroying the object also destroys
// the pictures it owns.
DefinitionTexts::~DefinitionTexts() = default;

int DefinitionTexts::KeyNumber(const QString &key) const
{
    // The match is exact and case-sensitive: "ANGLE" gives 2, while "angle" or "#ANGLE" gives 0.
    return keys.value(key, 0);
}

// No text is kept between calls. Asking twice for the same key runs its builder twice, and a
// builder that makes pictures then appends new ones under new numbers, so the list grows for as
// long as the object lives.
QString DefinitionTexts::DefinitionText(const QString &key)
{
    const int number = KeyNumber(key);
    // One test covers two cases: 0, which is an unknown key, and 1, which is "ABSOLUTE", a key
    // with a number but no text of its own here. The upper bound repeats the table size and has to
    // grow with it, or a new last key would get the blank text.
    if (number < 2 || number > 104)
        return QStringLiteral(" ");
    return Build(number);
}

QString DefinitionTexts::ExampleImage(const QString &formula)
{
    // The formula is read on a line of its own, which nothing refers to
    // once the picture is made.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    // The list and the counter are handed over together because the number in the tag has to agree
    // with the picture's place in the list.
    const QString tag = FormulaImageTag(scratch.root, formula, pictures, pictureCount);
    // A definition is built to be shown at once.
    if (!pictures.empty())
        pictures.back()->EnsureLaidOut();
    return tag;
}

// For formulas that are put together node by node instead of parsed. The callback receives the new
// tree and returns the node that becomes its root.
QString DefinitionTexts::HandBuiltImage(ExplainNode *(*build)(ExplainTree *))
{
    auto picture = std::make_unique<ExplainTree>(0, 0);
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. It stays
    // valid when the vector grows, since only the owning pointers are moved, not the trees.
    ExplainTree *built = picture.get();
    pictures.push_back(std::move(picture));
    // The root has to be set before Layout, which would otherwise have no formula to measure.
    built->SetRoot(build(built));
    built->Layout();
    // Raised once per appended picture, so the count equals the new picture's position from 1.
    // With two pictures present, the third lands in pictures[2] and its tag says IMAGE3.
    ++pictureCount;
    return QStringLiteral("<img source = \"IMAGE%1\">").arg(pictureCount);
}

QString DefinitionTexts::LcdAcronym()
{
    // The note is the disambiguation argument of tr and part of the key under which a translation
    // is looked up. Rewording it detaches existing translations, and the English acronym is then
    // returned.
    return tr("LCD", "NOTE: 'LCD' is the acronym for 'Least Common Denominator'. Please use the "
                     "corresponding acronym for your language.");
}

QString DefinitionTexts::LcmAcronym()
{
    return tr("LCM", "NOTE: 'LCM' is the acronym for 'Least Common Multiple'. Please use the "
                     "corresponding acronym for your language.");
}

// Maps a number to its builder by hand, so a new key needs an entry at the end of the table, a
// case here and a larger bound in DefinitionText.
QString DefinitionTexts::Build(int number)
{
    switch (number) {
    case 2:
        return Angle();
    case 3:
        return Base();
    case 4:
        return Binomial();
    case 5:
        return Check();
    case 6:
        return Circle();
    case 7:
        return Coefficient();
    case 8:
        return CompleteSquare();
    case 9:
        return ComplexConjugate();
    case 10:
        return ComplexFraction();
    case 11:
        return ComplexNumber();
    case 12:
        return Constant();
    case 13:
        return Coordinate();
    case 14:
        return Cube();
    case 15:
        return Degree();
    case 16:
        return Denominator();
    case 17:
        return Distribute();
    case 18:
        return Dividend();
    case 19:
        return Divisor();
    case 20:
        return Ellipse();
    case 21:
        return Equation();
    case 22:
        return Evaluate();
    case 23:
        return Expand();
    case 24:
        return ExplicitVariable();
    case 25:
        return ExplicitCoefficient();
    case 26:
        return ExplicitPower();
    case 27:
        return Exponent();
    case 28:
        return ExponentialEquation();
    case 29:
        return Exponentiate();
    case 30:
        return Expression();
    case 31:
        return FactorNoun();
    case 32:
        return FactorVerb();
    case 33:
        return FalseStatement();
    case 34:
        return Fraction();
    case 35:
    // "GCF" and "GREATEST_COMMON_FACTOR" are two keys for one term and share a builder. Number 36
    // lies between them in the table, so the cases do not follow strict number order.
    case 37:
        return GreatestCommonFactor();
    case 36:
        return GraphableForm();
    case 38:
        return Horizontal();
    case 39:
        return Hyperbola();
    case 40:
        return ImaginaryUnit();
    case 41:
        return Inequality();
    case 42:
        return Integer();
    // The same sharing for "LCD" and "LEAST_COMMON_DENOMINATOR", with "LEADING_COEFF" as 44
    // between them.
    case 43:
    case 45:
        return LeastCommonDenominator();
    case 44:
        return LeadingCoefficient();
    case 46:
        return LikeFactors();
    case 47:
        return LikeTerms();
    case 48:
        return Line();
    case 49:
        return Literal();
    case 50:
        return Monomial();
    case 51:
        return NonLinear();
    case 52:
        return Numerator();
    case 53:
        return Parabola();
    case 54:
        return PerfectSquare();
    case 55:
        return Point();
    case 56:
        return Polynomial();
    case 57:
        return Power();
    case 58:
        return Prime();
    case 59:
        return Product();
    case 60:
        return Quadratic();
    case 61:
        return Radical();
    case 62:
        return RadicalIndex();
    case 63:
        return RadicalEquation();
    case 64:
        return Radicand();
    case 65:
        return Rational();
    case 66:
        return Rationalize();
    case 67:
        return Real();
    case 68:
        return RealPart();
    case 69:
        return Reciprocal();
    case 70:
        return Root();
    case 71:
        return Simplify();
    case 72:
        return Slope();
    case 73:
        return Solve();
    case 74:
        return Square();
    case 75:
        return Term();
    case 76:
        return Trinomial();
    case 77:
        return TrueStatement();
    case 78:
        return Variable();
    case 79:
        return Vertical();
    case 80:
        return XIntercept();
    case 81:
        return YIntercept();
    case 82:
        return ZeroProductTheorem();
    // From here on the keys follow "ZERO_PRODUCT_THEOREM" instead of standing in alphabetical
    // place. Appending at the end leaves the earlier numbers, and with them the cases above,
    // unchanged.
    case 83:
        return AcuteAngle();
    case 84:
        return RightTriangle();
    case 85:
        return InverseTrigonometric();
    case 86:
        return Arcsin();
    case 87:
        return Arccos();
    case 88:
        return Arctan();
    case 89:
        return Linear();
    case 90:
        return MixedNumber();
    case 91:
        return LinearInequality();
    case 92:
        return NonlinearInequality();
    case 93:
        return Diameter();
    case 94:
        return Sequence();
    case 95:
        return ArithmeticProgression();
    case 96:
        return GeometricProgression();
    case 97:
        return Mean();
    case 98:
        return Median();
    case 99:
        return Mode();
    case 100:
        return Range();
    case 101:
        return StandardDeviation();
    case 102:
        return Variance();
    case 103:
        return Variation();
    case 104:
        return DataSet();
    // DefinitionText lets only 2 to 104 through and each of these has a case, so this branch
    // merely gives other numbers the same blank text.
    default:
        return QStringLiteral(" ");
    }
}
