// The glossary: its key table, the definition texts and their example pictures.
#pragma once

#include "explain/Explanation.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class ExplainNode;
class ExplainTree;

// Explanation texts link a term as "#KEY"; the definition panel asks one
// object of this class for the key's text. The pictures a text refers to as
// "IMAGE1", "IMAGE2" .. are made through the object and stay with it, and
// their numbers run on over every text the same object builds.
class DefinitionTexts : public QObject
{
    Q_OBJECT
public:
    DefinitionTexts();
    ~DefinitionTexts() override;

    // The number of a key of the glossary (1 to 104); 0 for anything else.
    int KeyNumber(const QString &key) const;
    // The HTML of a key's definition (the key without "#"); " " for a key
    // without a definition.
    QString DefinitionText(const QString &key);
    // A picture of a formula in the linear input syntax, and the img tag
    // that shows it.
    QString ExampleImage(const QString &formula);

    // The translated acronyms of the least common denominator and multiple.
    static QString LcdAcronym();
    static QString LcmAcronym();

    // --- Fields, in declaration order ------------------------------------
    QMap<QString, int> keys; // the glossary key table, fixed after construction
    int pictureCount = 0;
    // Picture k, counted from 1, is pictures[k - 1], source "IMAGE" + k.
    ExplainPictures pictures;

private:
    // The hand-built radical pictures: appended and laid out like a parsed
    // picture, with the tag of the new number.
    QString HandBuiltImage(ExplainNode *(*build)(ExplainTree *));
    // Runs the builder of a definition number (2 to 104).
    QString Build(int number);

    QString Angle();
    QString Base();
    QString Binomial();
    QString Check();
    QString Circle();
    QString Coefficient();
    QString CompleteSquare();
    QString ComplexConjugate();
    QString ComplexFraction();
    QString ComplexNumber();
    QString Constant();
    QString Coordinate();
    QString Cube();
    QString Degree();
    QString Denominator();
    QString Distribute();
    QString Dividend();
    QString Divisor();
    QString Ellipse();
    QString Equation();
    QString Evaluate();
    QString Expand();
    QString ExplicitVariable();
    QString ExplicitCoefficient();
    QString ExplicitPower();
    QString Exponent();
    QString ExponentialEquation();
    QString Exponentiate();
    QString Expression();
    QString FactorNoun();
    QString FactorVerb();
    QString FalseStatement();
    QString Fraction();
    QString GreatestCommonFactor();
    QString GraphableForm();
    QString Horizontal();
    QString Hyperbola();
    QString ImaginaryUnit();
    QString Inequality();
    QString Integer();
    QString LeastCommonDenominator();
    QString LeadingCoefficient();
    QString LikeFactors();
    QString LikeTerms();
    QString Line();
    QString Literal();
    QString Monomial();
    QString NonLinear();
    QString Numerator();
    QString Parabola();
    QString PerfectSquare();
    QString Point();
    QString Polynomial();
    QString Power();
    QString Prime();
    QString Product();
    QString Quadratic();
    QString Radical();
    QString RadicalIndex();
    QString RadicalEquation();
    QString Radicand();
    QString Rational();
    QString Rationalize();
    QString Real();
    QString RealPart();
    QString Reciprocal();
    QString Root();
    QString Simplify();
    QString Slope();
    QString Solve();
    QString Square();
    QString Term();
    QString Trinomial();
    QString TrueStatement();
    QString Variable();
    QString Vertical();
    QString XIntercept();
    QString YIntercept();
    QString ZeroProductTheorem();
    QString AcuteAngle();
    QString RightTriangle();
    QString InverseTrigonometric();
    QString Arcsin();
    QString Arccos();
    QString Arctan();
    QString Linear();
    QString MixedNumber();
    QString LinearInequality();
    QString NonlinearInequality();
    QString Diameter();
    QString Sequence();
    QString ArithmeticProgression();
    QString GeometricProgression();
    QString Mean();
    QString Median();
    QString Mode();
    QString Range();
    QString StandardDeviation();
    QString Variance();
    QString Variation();
    QString DataSet();
};
