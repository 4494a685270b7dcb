// The route tables of the right-triangle wizard's sides and angles.
#include "wizard/trigonometry/RightTriangleRoutes.h"

namespace RightTriangleRoutes {

using W = WizardGeometryTrigonometryRightTriangles;

// Fills only the known cells; the rest keeps the struct's defaults, so a row without Unless,
// UnlessFound, Marks or Counts has no such condition and changes no such flag or count. With one
// argument the second cell stays NoQuantity. The result is a temporary, and the chained setters
// return references to it, so a row must be copied into its table within the same expression.
RightTriangleRoute Given(RightTriangleQuantity first, RightTriangleQuantity second)
{
    RightTriangleRoute route;
    route.known[0] = first;
    route.known[1] = second;
    return route;
}

// Describes f(s1) = s2 / s3, and form picks how it is written. Ratio(kSin, "A", "a", "c",
// kProduct) serves a = c * sin(A), while kFraction with the same letters serves sin(A) = a / c.
// Numerator comes before denominator in both forms.
RightTriangleEquation Ratio(int code, const char *s1, const char *s2, const char *s3, int form)
{
    RightTriangleEquation equation;
    equation.kind = RightTriangleEquation::Ratio;
    equation.code = code;
    // The equation keeps the bare pointers, so the letters must outlive the static tables; string
    // literals do.
    equation.s1 = s1;
    equation.s2 = s2;
    equation.s3 = s3;
    equation.form = form;
    return equation;
}

// The same ratio solved for its denominator, s3 = s2 / f(s1). The arguments keep Ratio's order, so
// the side being found comes last: Quotient(kTan, "B", "b", "a") stands for a = b / tan(B).
RightTriangleEquation Quotient(int code, const char *s1, const char *s2, const char *s3)
{
    RightTriangleEquation equation = Ratio(code, s1, s2, s3, 8);
    // Has to follow the call above, which sets the kind to Ratio.
    equation.kind = RightTriangleEquation::Quotient;
    return equation;
}

// Finds s1 from s1² = s2² + s3², or s2² - s3² when plus is false. The order of the last two
// matters for the difference: the hypotenuse must be s2. Pythagoras("a", "c", "b", false) with c =
// 5 and b = 3 gives a² = 25 - 9 = 16, so a = 4.
RightTriangleEquation Pythagoras(const char *s1, const char *s2, const char *s3, bool plus)
{
    RightTriangleEquation equation;
    equation.kind = RightTriangleEquation::Pythagoras;
    equation.s1 = s1;
    equation.s2 = s2;
    equation.s3 = s3;
    equation.plus = plus;
    return equation;
}

// A default equation already has the kind AngleSum, so this depends on that default in the struct.
// It carries no letters: which angle is known is told by the row's Given, and the same equation
// serves both directions. A = 35° gives B = 55°, and the reverse.
RightTriangleEquation AngleSum()
{
    return RightTriangleEquation();
}

// The function of a known angle, such as sin(A) = 0.5 for A = 30°. The letter s1 and the quantity
// angle are passed separately and must name the same angle; nothing here compares them.
RightTriangleEquation OfAngle(int code, const char *s1, RightTriangleQuantity angle)
{
    RightTriangleEquation equation;
    equation.kind = RightTriangleEquation::FunctionOfAngle;
    equation.code = code;
    equation.s1 = s1;
    equation.value = angle;
    return equation;
}

RightTriangleEquation Value(int code, const char *s1, RightTriangleQuantity ratio)
{
    RightTriangleEquation equation = OfAngle(code, s1, ratio);
    // The kind is what tells the two meanings of value apart; left as FunctionOfAngle, the ratio
    // would pass for an angle.
    equation.kind = RightTriangleEquation::FunctionValue;
    return equation;
}

namespace {
// These codes must agree with CodeOf in the ratio tables, which derives them from the order of the
// quantities: sines, cosines, tangents, two of each.
const int kSin = 0;
const int kCos = 1;
const int kTan = 2;
const int kProduct = 7;  // the multiplication's node type
const int kFraction = 8; // the fraction's
// The side tables only mark this flag, while the Pythagoras rows of the ratio tables also require
// it to be down.
const StepFlag kThirdSide = StepFlag::ThirdSide;
const StepFlag kOtherAngle = StepFlag::OtherAngle;
} // namespace

// Legs and hypotenuse: the final routes find the side, the intermediate ones
// (marking nothing) another side or the ratio a final route needs.

const RightTriangleBuilder &SideA()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The code is -1 and y is empty because a side has neither a function nor another
    // angle. An intermediate row supplies what a final row needs: A = 30° and c = 10 give sin(A) =
    // 0.5, after which a = c * sin(A) = 5. Likewise sin(B) = 0.6 and c = 10 give b = 6, and
    // Pythagoras then gives a = 8.
    static const RightTriangleBuilder builder{
        W::SideA,
        -1,
        "a",
        "",
        {
            Given(W::SideB, W::SideC)
                .Writes(Pythagoras("a", "c", "b", false), RouteText::SideByPythagoras)
                .Marks(kThirdSide)
                .Finds(W::SideA),
            Given(W::SinA, W::SideC)
                .Writes(Ratio(kSin, "A", "a", "c", kProduct), RouteText::SideFromRatio)
                .Finds(W::SideA),
            Given(W::CosB, W::SideC)
                .Writes(Ratio(kCos, "B", "a", "c", kProduct), RouteText::SideFromRatio)
                .Finds(W::CosB, W::SideA),
            Given(W::TanA, W::SideB)
                .Writes(Ratio(kTan, "A", "a", "b", kProduct), RouteText::SideFromRatio)
                .Finds(W::SideA),
            Given(W::TanB, W::SideB)
                .Writes(Quotient(kTan, "B", "b", "a"), RouteText::SideFromRatio)
                .Finds(W::SideA),
            Given(W::SinB, W::SideC)
                .Writes(Ratio(kSin, "B", "b", "c", kProduct), RouteText::SideViaOtherSide),
            Given(W::CosA, W::SideC)
                .Writes(Ratio(kCos, "A", "b", "c", kProduct), RouteText::SideViaOtherSide),
            Given(W::AngleA, W::SideC)
                .Writes(OfAngle(kSin, "A", W::AngleA), RouteText::SideFromAngle),
            Given(W::AngleB, W::SideC)
                .Writes(OfAngle(kCos, "B", W::AngleB), RouteText::SideFromAngle),
            Given(W::AngleB, W::SideB)
                .Writes(OfAngle(kTan, "B", W::AngleB), RouteText::SideFromAngle),
        }};
    return builder;
}

const RightTriangleBuilder &SideB()
{
    // Side a's table with the legs exchanged. Since b is the numerator of sin(B), cos(A) and
    // tan(B), those rows multiply; it is the denominator of tan(A), so that row divides: a = 6 and
    // tan(A) = 0.75 give b = 8.
    static const RightTriangleBuilder builder{
        W::SideB,
        -1,
        "b",
        "",
        {
            Given(W::SideA, W::SideC)
                .Writes(Pythagoras("b", "c", "a", false), RouteText::SideByPythagoras)
                .Marks(kThirdSide)
                .Finds(W::SideB),
            Given(W::SinB, W::SideC)
                .Writes(Ratio(kSin, "B", "b", "c", kProduct), RouteText::SideFromRatio)
                .Finds(W::SideB),
            Given(W::CosA, W::SideC)
                .Writes(Ratio(kCos, "A", "b", "c", kProduct), RouteText::SideFromRatio)
                .Finds(W::SideB),
            Given(W::TanA, W::SideA)
                .Writes(Quotient(kTan, "A", "a", "b"), RouteText::SideFromRatio)
                .Finds(W::SideB),
            Given(W::TanB, W::SideA)
                .Writes(Ratio(kTan, "B", "b", "a", kProduct), RouteText::SideFromRatio)
                .Finds(W::SideB),
            Given(W::SinA, W::SideC)
                .Writes(Ratio(kSin, "A", "a", "c", kProduct), RouteText::SideViaOtherSide),
            Given(W::CosB, W::SideC)
                .Writes(Ratio(kCos, "B", "a", "c", kProduct), RouteText::SideViaOtherSide),
            Given(W::AngleB, W::SideC)
                .Writes(OfAngle(kSin, "B", W::AngleB), RouteText::SideFromAngle),
            Given(W::AngleA, W::SideC)
                .Writes(OfAngle(kCos, "A", W::AngleA), RouteText::SideFromAngle),
            Given(W::AngleA, W::SideA)
                .Writes(OfAngle(kTan, "A", W::AngleA), RouteText::SideFromAngle),
        }};
    return builder;
}

const RightTriangleBuilder &SideC()
{
    // The hypotenuse is the denominator of both sine and cosine, so the final ratio rows all
    // divide. The tangents do not contain c, so their rows find the other leg first: a = 3 and
    // tan(A) = 0.75 give b = 4, and Pythagoras then gives c = 5. The angle rows choose the
    // function whose numerator is the known leg, sin(A) for a but cos(A) for b; with A = 30° and a
    // = 5, c = 5 / 0.5 = 10.
    static const RightTriangleBuilder builder{
        W::SideC,
        -1,
        "c",
        "",
        {
            Given(W::SideA, W::SideB)
                .Writes(Pythagoras("c", "a", "b", true), RouteText::SideByPythagoras)
                .Marks(kThirdSide)
                .Finds(W::SideC),
            Given(W::SinA, W::SideA)
                .Writes(Quotient(kSin, "A", "a", "c"), RouteText::SideFromRatio)
                .Finds(W::SideC),
            Given(W::SinB, W::SideB)
                .Writes(Quotient(kSin, "B", "b", "c"), RouteText::SideFromRatio)
                .Finds(W::SideC),
            Given(W::CosA, W::SideB)
                .Writes(Quotient(kCos, "A", "b", "c"), RouteText::SideFromRatio)
                .Finds(W::SideC),
            Given(W::CosB, W::SideA)
                .Writes(Quotient(kCos, "B", "a", "c"), RouteText::SideFromRatio)
                .Finds(W::SideC),
            Given(W::TanA, W::SideA)
                .Writes(Quotient(kTan, "A", "a", "b"), RouteText::SideViaOtherSide),
            Given(W::TanA, W::SideB)
                .Writes(Ratio(kTan, "A", "a", "b", kProduct), RouteText::SideViaOtherSide),
            Given(W::TanB, W::SideA)
                .Writes(Ratio(kTan, "B", "b", "a", kProduct), RouteText::SideViaOtherSide),
            Given(W::TanB, W::SideB)
                .Writes(Quotient(kTan, "B", "b", "a"), RouteText::SideViaOtherSide),
            Given(W::AngleA, W::SideA)
                .Writes(OfAngle(kSin, "A", W::AngleA), RouteText::SideFromAngle),
            Given(W::AngleA, W::SideB)
                .Writes(OfAngle(kCos, "A", W::AngleA), RouteText::SideFromAngle),
            Given(W::AngleB, W::SideA)
                .Writes(OfAngle(kCos, "B", W::AngleB), RouteText::SideFromAngle),
            Given(W::AngleB, W::SideB)
                .Writes(OfAngle(kSin, "B", W::AngleB), RouteText::SideFromAngle),
        }};
    return builder;
}

// The acute angles: from the other angle, from their own ratio, from the
// other angle's ratio (on the way through that angle), or from two sides.

const RightTriangleBuilder &AngleA()
{
    // The angle sum both waits for and marks kOtherAngle, as in angle B's table, which keeps the
    // two angles from being derived from each other in turn. The rows from B's ratios mark B as
    // found, not A; the angle sum then leads from B to A. The rows from two sides write a
    // fraction, sin(A) = 3 / 5 for a = 3 and c = 5, and share their found flag with the row that
    // starts from the same ratio, so one holds back the other.
    static const RightTriangleBuilder builder{
        W::AngleA,
        -1,
        "A",
        "B",
        {
            Given(W::AngleB)
                .Unless(kOtherAngle)
                .Writes(AngleSum(), RouteText::AngleFromOtherAngle)
                .Marks(kOtherAngle),
            Given(W::SinA)
                .UnlessFound(W::SinA)
                .Writes(Value(kSin, "A", W::SinA), RouteText::AngleFromRatio,
                        IdentitySpacing::SpacedArgument)
                .Finds(W::AngleA, W::SinA),
            Given(W::CosA)
                .UnlessFound(W::CosA)
                .Writes(Value(kCos, "A", W::CosA), RouteText::AngleFromRatio,
                        IdentitySpacing::SpacedArgument)
                .Finds(W::AngleA, W::CosA),
            Given(W::TanA)
                .UnlessFound(W::TanA)
                .Writes(Value(kTan, "A", W::TanA), RouteText::AngleFromRatio,
                        IdentitySpacing::SpacedArgument)
                .Finds(W::AngleA, W::TanA),
            Given(W::SinB)
                .UnlessFound(W::SinB)
                .Writes(Value(kSin, "B", W::SinB), RouteText::AngleViaInverse)
                .Finds(W::AngleB, W::SinB),
            Given(W::CosB)
                .UnlessFound(W::CosB)
                .Writes(Value(kCos, "B", W::CosB), RouteText::AngleViaInverse)
                .Finds(W::AngleB, W::CosB),
            Given(W::TanB)
                .UnlessFound(W::TanB)
                .Writes(Value(kTan, "B", W::TanB), RouteText::AngleViaInverse)
                .Finds(W::AngleB, W::TanB),
            Given(W::SideA, W::SideC)
                .UnlessFound(W::SinA)
                .Writes(Ratio(kSin, "A", "a", "c", kFraction), RouteText::AngleFromSides)
                .Finds(W::SinA),
            Given(W::SideB, W::SideC)
                .UnlessFound(W::CosA)
                .Writes(Ratio(kCos, "A", "b", "c", kFraction), RouteText::AngleFromSides)
                .Finds(W::CosA),
            Given(W::SideA, W::SideB)
                .UnlessFound(W::TanA)
                .Writes(Ratio(kTan, "A", "a", "b", kFraction), RouteText::AngleFromSides)
                .Finds(W::TanA),
        }};
    return builder;
}

const RightTriangleBuilder &AngleB()
{
    // Opposite and adjacent legs change places against angle A: sin(B) is b / c, cos(B) is a / c
    // and tan(B) is b / a. With a = 4, b = 3 and c = 5 these are 3/5, 4/5 and 3/4. The rows from
    // A's ratios find A, from which the angle sum gives B.
    static const RightTriangleBuilder builder{
        W::AngleB,
        -1,
        "B",
        "A",
        {
            Given(W::AngleA)
                .Unless(kOtherAngle)
                .Writes(AngleSum(), RouteText::AngleFromOtherAngle)
                .Marks(kOtherAngle),
            Given(W::SinB)
                .UnlessFound(W::SinB)
                .Writes(Value(kSin, "B", W::SinB), RouteText::AngleFromRatio)
                .Finds(W::SinB),
            Given(W::CosB)
                .UnlessFound(W::CosB)
                .Writes(Value(kCos, "B", W::CosB), RouteText::AngleFromRatio)
                .Finds(W::CosB),
            Given(W::TanB)
                .UnlessFound(W::TanB)
                .Writes(Value(kTan, "B", W::TanB), RouteText::AngleFromRatio)
                .Finds(W::TanB),
            Given(W::SinA)
                .UnlessFound(W::SinA)
                .Writes(Value(kSin, "A", W::SinA), RouteText::AngleViaInverse)
                .Finds(W::AngleA, W::SinA),
            Given(W::CosA)
                .UnlessFound(W::CosA)
                .Writes(Value(kCos, "A", W::CosA), RouteText::AngleViaInverse)
                .Finds(W::AngleA, W::CosA),
            Given(W::TanA)
                .UnlessFound(W::TanA)
                .Writes(Value(kTan, "A", W::TanA), RouteText::AngleViaInverse)
                .Finds(W::AngleA, W::TanA),
            Given(W::SideB, W::SideC)
                .UnlessFound(W::SinB)
                .Writes(Ratio(kSin, "B", "b", "c", kFraction), RouteText::AngleFromSides)
                .Finds(W::SinB),
            Given(W::SideA, W::SideC)
                .UnlessFound(W::CosB)
                .Writes(Ratio(kCos, "B", "a", "c", kFraction), RouteText::AngleFromSides)
                .Finds(W::CosB),
            Given(W::SideA, W::SideB)
                .UnlessFound(W::TanB)
                .Writes(Ratio(kTan, "B", "b", "a", kFraction), RouteText::AngleFromSides)
                .Finds(W::TanB),
        }};
    return builder;
}

} // namespace RightTriangleRoutes
