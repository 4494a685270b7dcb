// Step texts of the radical rules and radical equations: a numeric root evaluated, both sides
// raised to the index.
#pragma once

#include "app/Translators.h"

#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationRoot
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationRoot)

public:
    ExplanationRoot() = delete;

    // Number texts as shown, a leading minus for a negative number.
    static void RootEvaluated(Explanation &step, const QString &base, const QString &index);
    static void ExponentiateByIndex(Explanation &step, Node_Object *index);
    // root[C](root[B](A)) = root[B*C](A); the target is the new radical.
    static void CombineIndexes(Explanation &step);
    // root[N](A) = A^(1/N); copies of the index and radicand.
    static void RootsToExponents(Explanation &step, Node_Object *index, Node_Object *radicand,
                                 bool indexShown);
    // A^(B+C) = A^B * A^C under the radical; n factors of the radicand
    // were split (0: the radicand was a single power).
    static void SplitExponentSum(Explanation &step, int n);
    // A factor split so that its first part leaves the radical; n the
    // radicand's factor count (0: a single power).
    static void SplitRemovableFactor(Explanation &step, int n);
    // n removable factors grouped first in the radicand.
    static void GroupRemovableFactors(Explanation &step, int n);
    // root[C](A*B) = root[C](A)*root[C](B); copies of radicand and index.
    static void DistributeOverProduct(Explanation &step, Node_Object *radicand, Node_Object *index);
    // root[C](A/B) = root[C](A)/root[C](B); copies of the fraction and index.
    static void DistributeOverFraction(Explanation &step, Node_Object *fraction,
                                       Node_Object *index);
    // Index and exponents divided by their GCF; the target is the radical
    // before the rewrite, count the numbers whose GCF was taken; bars: a
    // base that may be negative went between absolute-value bars, the GCF
    // being even.
    static void ReduceIndexByGCF(Explanation &step, Node_Object *gcf, int count, bool bars = false);
    // The index 2 was hidden.
    static void DropIndexTwo(Explanation &step);
    // sqrt(R) = sqrt(D) + sqrt(E), or sqrt(D) - sqrt(E), for a radicand R
    // = D + E + 2*sqrt(D*E) (with minus); the texts as shown; halved says
    // that D and E are halves, written sqrt(2D)/2 and sqrt(2E)/2.
    static void DenestSquareRoot(Explanation &step, const QString &radicand, const QString &d,
                                 const QString &e, bool minus, bool halved);
    // An odd index took the radicand's minus out; the target is the radical.
    static void NegativeRadicand(Explanation &step);
    // root[N](-A) = root[N](A) * root[N](-1); radical is a copy of the
    // radical before the rewrite.
    static void SeparateComplexRadical(Explanation &step, Node_Object *radical);
    // The square root of -1 (kind 1), another even root of -1 (kind 2, n
    // the old index) or a power of the imaginary unit (kind 3, n the
    // exponent).
    static void ImaginaryUnit(Explanation &step, int kind, int n);
    // (root[B](A))^C = root[B](A^C); the parts as they stand in the new radical.
    static void ExponentUnderRoot(Explanation &step, Node_Object *radicand, Node_Object *index,
                                  Node_Object *exponent);
    // (root[B](A))^B = A, or (root[B](A))^(B*C) = A^C for a whole C; copies
    // of the radicand and index, and of C (null when the exponent is B).
    static void RadicalToItsIndex(Explanation &step, Node_Object *radicand, Node_Object *index,
                                  Node_Object *multiple);
    // The conversions of a radical into a power and back, chosen by the
    // user; the target is the result.
    static void RadicalToPower(Explanation &step);
    static void PowerToRadical(Explanation &step);
};
