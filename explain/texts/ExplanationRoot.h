// Step texts of the radical rules and radical equations: a numeric root evaluated, both sides raised to the index.
#pragma once

#include <QCoreApplication>
#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationRoot
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationRoot)

public:
    ExplanationRoot() = delete;

    // Number texts as shown, a leading minus for a negative number.
    static void RootEvaluated(Explanation &step, const QString &base, const QString &index);
    static void ExponentiateByIndex(Explanation &step, Node_Object *index);
    // The index 2 was hidden.
    static void DropIndexTwo(Explanation &step);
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
};
