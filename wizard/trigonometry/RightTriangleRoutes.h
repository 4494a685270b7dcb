// The routes by which the right-triangle wizard finds a quantity: what each needs, the equation it
// writes, its explanation and what it marks.
#pragma once

#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include <vector>

using RightTriangleQuantity = WizardGeometryTrigonometryRightTriangles::Quantity;

// The equation of a route, in letters; the only numbers are known angles
// and ratios (value). code is a function code of TrigFunctionName.
struct RightTriangleEquation
{
    enum Kind { Ratio, Quotient, Pythagoras, AngleSum, FunctionOfAngle, FunctionValue };
    Kind kind = AngleSum;
    int code = -1;
    const char *s1 = "";
    const char *s2 = "";
    const char *s3 = "";
    int form = 0;     // Ratio: 7 the product, 8 the fraction
    bool plus = true; // Pythagoras: false subtracts the last square
    RightTriangleQuantity value = RightTriangleQuantity::NoQuantity;
};

// Which paragraph explains the route; its texts come from the route's
// equation and its builder.
enum class RouteText {
    RatioFromAngle,
    RatioFromSides,
    RatioFromOtherAngle,
    RatioViaPythagoras,
    RatioViaOtherRatio,
    RatioViaInverse,
    SideByPythagoras,
    SideFromRatio,
    SideViaOtherSide,
    SideFromAngle,
    AngleFromOtherAngle,
    AngleFromRatio,
    AngleViaInverse,
    AngleFromSides,
};

// How an identity arcsin( sin(B) ) = B is spaced: its bracket and its argument.
enum class IdentitySpacing {
    Plain,          // arcsin( sin(B) ) = B
    SpacedArgument, // arcsin( sin (A) ) = A
    SpacedBoth,     // arcsin (sin (B) ) = B
};

// The bookkeeping steps a route waits for and marks.
enum class StepFlag { None, OtherAngle, ThirdSide };

// One row of a route table. A route applies when the quantities of known
// are known, the found flag of unfound is clear and the flag unset is
// down; it then writes its equation, attaches its explanation and marks
// the found and wanted flags, the step flag and the count.
struct RightTriangleRoute
{
    RightTriangleQuantity known[2] = {RightTriangleQuantity::NoQuantity,
                                      RightTriangleQuantity::NoQuantity};
    RightTriangleQuantity unfound = RightTriangleQuantity::NoQuantity;
    StepFlag unset = StepFlag::None;
    RightTriangleEquation equation;
    RouteText text = RouteText::AngleFromOtherAngle;
    IdentitySpacing spacing = IdentitySpacing::Plain;
    RightTriangleQuantity finds[2] = {RightTriangleQuantity::NoQuantity,
                                      RightTriangleQuantity::NoQuantity};
    RightTriangleQuantity wants = RightTriangleQuantity::NoQuantity;
    StepFlag marks = StepFlag::None;
    int count = 0; // added to quantityCount

    // The table rows read as sentences: Given(b, c).Writes(...).Finds(a).
    RightTriangleRoute &Unless(StepFlag flag)
    {
        unset = flag;
        return *this;
    }
    RightTriangleRoute &UnlessFound(RightTriangleQuantity quantity)
    {
        unfound = quantity;
        return *this;
    }
    RightTriangleRoute &Writes(const RightTriangleEquation &written, RouteText paragraph,
                               IdentitySpacing identity = IdentitySpacing::Plain)
    {
        equation = written;
        text = paragraph;
        spacing = identity;
        return *this;
    }
    RightTriangleRoute &Finds(RightTriangleQuantity first,
                              RightTriangleQuantity second = RightTriangleQuantity::NoQuantity)
    {
        finds[0] = first;
        finds[1] = second;
        return *this;
    }
    RightTriangleRoute &Wants(RightTriangleQuantity quantity)
    {
        wants = quantity;
        return *this;
    }
    RightTriangleRoute &Marks(StepFlag flag)
    {
        marks = flag;
        return *this;
    }
    RightTriangleRoute &Counts()
    {
        count = 1;
        return *this;
    }
};

// The routes of one quantity's builder, with what its paragraphs name: the
// sought side, or the angle X and the other angle Y, and for a ratio its
// function code.
struct RightTriangleBuilder
{
    RightTriangleQuantity sought;
    int code;      // the ratio's function, -1 for sides and angles
    const char *x; // the sought side, or the angle of the sought quantity
    const char *y; // the other acute angle
    std::vector<RightTriangleRoute> routes;
};

namespace RightTriangleRoutes {
// The first cell of a row: the quantities that must be known.
RightTriangleRoute Given(RightTriangleQuantity first,
                         RightTriangleQuantity second = RightTriangleQuantity::NoQuantity);

// The equations, argument for argument as the equation builders take them.
RightTriangleEquation Ratio(int code, const char *s1, const char *s2, const char *s3, int form);
RightTriangleEquation Quotient(int code, const char *s1, const char *s2, const char *s3);
RightTriangleEquation Pythagoras(const char *s1, const char *s2, const char *s3, bool plus);
RightTriangleEquation AngleSum();
RightTriangleEquation OfAngle(int code, const char *s1, RightTriangleQuantity angle);
RightTriangleEquation Value(int code, const char *s1, RightTriangleQuantity ratio);

// The builders of the sides and angles, and of the six ratios.
const RightTriangleBuilder &SideA();
const RightTriangleBuilder &SideB();
const RightTriangleBuilder &SideC();
const RightTriangleBuilder &AngleA();
const RightTriangleBuilder &AngleB();
const RightTriangleBuilder &RatioBuilder(RightTriangleQuantity ratio);
} // namespace RightTriangleRoutes
