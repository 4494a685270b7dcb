// Step texts of the radical rules: a numeric root evaluated.
#pragma once

#include <QCoreApplication>
#include <QString>

class Explanation;

// A translation context with no instances.
class ExplanationRoot
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationRoot)

public:
    ExplanationRoot() = delete;

    // Number texts as shown, a leading minus for a negative number.
    static void RootEvaluated(Explanation &step, const QString &base, const QString &index);
};
