// Step texts of the conversions: a decimal as a fraction, a mixed number evaluated, the constants e
// and pi as decimals, and the conversions of notation.
#pragma once

#include "app/Translators.h"

#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationConvert
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationConvert)

public:
    ExplanationConvert() = delete;

    // denominator is the power of ten written out ("1000"): its zeros count
    // the decimal places.
    static void DecimalToFraction(Explanation &step, const QString &denominator);
    // The target is the new fraction (A*C + B)/C.
    static void MixedNumber(Explanation &step);
    // constant is a copy of the replaced constant.
    static void ConstantE(Explanation &step, Node_Object *constant);
    static void ConstantPi(Explanation &step, Node_Object *constant);
    // pi inside a trigonometric function when angles are in degrees.
    static void PiRadians(Explanation &step, Node_Object *constant);

    // The conversions of notation chosen by the user; each target is the
    // result of its conversion.
    static void ImproperToMixed(Explanation &step);
    static void ToScientific(Explanation &step);
    static void ToStandard(Explanation &step);
};
