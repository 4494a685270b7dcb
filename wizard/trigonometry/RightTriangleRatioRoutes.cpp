// The route tables of the right-triangle wizard's six ratios, made from one row per ratio.
#include "wizard/trigonometry/RightTriangleRoutes.h"

#include <array>

namespace RightTriangleRoutes {

namespace {

using W = WizardGeometryTrigonometryRightTriangles;

const int kProduct = 7; // the multiplication's node type

// A Pythagoras step for the missing side s from the two known sides.
struct ThirdSide
{
    RightTriangleQuantity known[2];
    const char *s;
    const char *p;
    const char *q;
    bool plus; // s is the hypotenuse
    RightTriangleQuantity finds;
};

// The same function of the other angle, f(Y) = r / s, and the side whose
// being known decides between s = r / f(Y) and r = s * f(Y).
struct OtherRatio
{
    RightTriangleQuantity ratio;
    const char *r;
    const char *s;
    RightTriangleQuantity tested;
    RightTriangleQuantity other;
};

// One ratio f(X) = p / q with the member-specific parts of its routes.
struct RatioRow
{
    RightTriangleQuantity ratio;
    int code;
    const char *x;
    const char *y;
    RightTriangleQuantity angleX;
    RightTriangleQuantity angleY;
    const char *p;
    const char *q;
    RightTriangleQuantity sideP;
    RightTriangleQuantity sideQ;
    ThirdSide thirdSides[2];
    OtherRatio otherRatio;
    // The five other ratios, in the order their angles are tried.
    RightTriangleQuantity inverse[5];
};

const RatioRow kRows[] = {
    {W::SinA,
     0,
     "A",
     "B",
     W::AngleA,
     W::AngleB,
     "a",
     "c",
     W::SideA,
     W::SideC,
     {{{W::SideA, W::SideB}, "c", "a", "b", true, W::SideC},
      {{W::SideB, W::SideC}, "a", "c", "b", false, W::SideA}},
     {W::SinB, "b", "c", W::SideB, W::SideC},
     {W::SinB, W::CosB, W::TanB, W::CosA, W::TanA}},
    {W::SinB,
     0,
     "B",
     "A",
     W::AngleB,
     W::AngleA,
     "b",
     "c",
     W::SideB,
     W::SideC,
     {{{W::SideA, W::SideB}, "c", "a", "b", true, W::SideC},
      {{W::SideA, W::SideC}, "b", "c", "a", false, W::SideB}},
     {W::SinA, "a", "c", W::SideA, W::SideC},
     {W::SinA, W::CosB, W::TanB, W::CosA, W::TanA}},
    {W::CosA,
     1,
     "A",
     "B",
     W::AngleA,
     W::AngleB,
     "b",
     "c",
     W::SideB,
     W::SideC,
     {{{W::SideA, W::SideB}, "c", "a", "b", true, W::SideC},
      {{W::SideA, W::SideC}, "b", "c", "a", false, W::SideB}},
     {W::CosB, "a", "c", W::SideA, W::SideC},
     {W::SinA, W::CosB, W::TanB, W::SinB, W::TanA}},
    {W::CosB,
     1,
     "B",
     "A",
     W::AngleB,
     W::AngleA,
     "a",
     "c",
     W::SideA,
     W::SideC,
     {{{W::SideA, W::SideB}, "c", "a", "b", true, W::SideC},
      {{W::SideB, W::SideC}, "a", "c", "b", false, W::SideA}},
     {W::CosA, "b", "c", W::SideB, W::SideC},
     {W::SinA, W::CosA, W::TanB, W::SinB, W::TanA}},
    // The tangents test the leg a: tan A through a = b / tan(B).
    {W::TanA,
     2,
     "A",
     "B",
     W::AngleA,
     W::AngleB,
     "a",
     "b",
     W::SideA,
     W::SideB,
     {{{W::SideB, W::SideC}, "a", "c", "b", false, W::SideA},
      {{W::SideA, W::SideC}, "b", "c", "a", false, W::SideB}},
     {W::TanB, "b", "a", W::SideA, W::SideB},
     {W::SinA, W::CosA, W::TanB, W::SinB, W::CosB}},
    {W::TanB,
     2,
     "B",
     "A",
     W::AngleB,
     W::AngleA,
     "b",
     "a",
     W::SideB,
     W::SideA,
     {{{W::SideB, W::SideC}, "a", "c", "b", false, W::SideA},
      {{W::SideA, W::SideC}, "b", "c", "a", false, W::SideB}},
     {W::TanA, "a", "b", W::SideA, W::SideB},
     {W::SinA, W::CosA, W::TanA, W::SinB, W::CosB}},
};

// The function code and the angle ("A" or "B") of a ratio.
int CodeOf(RightTriangleQuantity ratio)
{
    return (ratio - W::SinA) / 2;
}

const char *AngleOf(RightTriangleQuantity ratio)
{
    return (ratio - W::SinA) % 2 == 0 ? "A" : "B";
}

RightTriangleQuantity AngleQuantity(RightTriangleQuantity ratio)
{
    return (ratio - W::SinA) % 2 == 0 ? W::AngleA : W::AngleB;
}

// The eleven routes of one ratio, in their order.
RightTriangleBuilder Build(const RatioRow &row)
{
    RightTriangleBuilder builder{row.ratio, row.code, row.x, row.y, {}};
    std::vector<RightTriangleRoute> &routes = builder.routes;
    // 1, 2: the ratio itself, from its angle or from its two sides.
    routes.push_back(Given(row.angleX)
                         .Writes(OfAngle(row.code, row.x, row.angleX), RouteText::RatioFromAngle)
                         .Finds(row.ratio));
    routes.push_back(Given(row.sideP, row.sideQ)
                         .Writes(Ratio(row.code, row.x, row.p, row.q, 8), RouteText::RatioFromSides)
                         .Finds(row.ratio));
    // 3: the other angle gives this one.
    routes.push_back(Given(row.angleY)
                         .Unless(StepFlag::OtherAngle)
                         .Writes(AngleSum(), RouteText::RatioFromOtherAngle)
                         .Marks(StepFlag::OtherAngle)
                         .Counts());
    // 4, 5: the third side.
    for (const ThirdSide &third : row.thirdSides)
        routes.push_back(Given(third.known[0], third.known[1])
                             .Unless(StepFlag::ThirdSide)
                             .Writes(Pythagoras(third.s, third.p, third.q, third.plus),
                                     RouteText::RatioViaPythagoras)
                             .Marks(StepFlag::ThirdSide)
                             .Finds(third.finds)
                             .Counts());
    // 6: a side from the other angle's ratio: s = r / f(Y) when the tested
    // side is known, else r = s * f(Y).
    const OtherRatio &other = row.otherRatio;
    routes.push_back(
        Given(other.ratio, other.tested)
            .UnlessFound(other.ratio)
            .Writes(Quotient(row.code, row.y, other.r, other.s), RouteText::RatioViaOtherRatio)
            .Finds(other.ratio)
            .Counts());
    routes.push_back(Given(other.ratio, other.other)
                         .UnlessFound(other.ratio)
                         .Writes(Ratio(row.code, row.y, other.r, other.s, kProduct),
                                 RouteText::RatioViaOtherRatio)
                         .Finds(other.ratio)
                         .Counts());
    // 7 to 11: an angle from a known ratio; the inverse function turns the
    // line into the angle, which the angle's wanted flag asks for.
    for (const RightTriangleQuantity known : row.inverse) {
        // cos B's identity from sin B is spaced as arcsin (sin (B) ) = B.
        const IdentitySpacing spacing = row.ratio == W::CosB && known == W::SinB
                                            ? IdentitySpacing::SpacedBoth
                                            : IdentitySpacing::Plain;
        routes.push_back(Given(known)
                             .UnlessFound(known)
                             .Writes(Value(CodeOf(known), AngleOf(known), known),
                                     RouteText::RatioViaInverse, spacing)
                             .Finds(known, AngleQuantity(known))
                             .Wants(AngleQuantity(known))
                             .Counts());
    }
    return builder;
}

} // namespace

const RightTriangleBuilder &RatioBuilder(RightTriangleQuantity ratio)
{
    static const std::array<RightTriangleBuilder, 6> builders = {
        Build(kRows[0]), Build(kRows[1]), Build(kRows[2]),
        Build(kRows[3]), Build(kRows[4]), Build(kRows[5]),
    };
    return builders[static_cast<size_t>(ratio - W::SinA)];
}

} // namespace RightTriangleRoutes

bool WizardGeometryTrigonometryRightTriangles::FindSinA(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(SinA), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindSinB(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(SinB), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindCosA(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(CosA), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindCosB(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(CosB), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindTanA(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(TanA), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindTanB(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::RatioBuilder(TanB), line);
}
