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
};
