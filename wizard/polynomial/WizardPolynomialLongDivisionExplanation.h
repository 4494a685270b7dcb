// The explanation texts of the long-division wizard: the panel text of each recorded step with
// its formula pictures, the three printed paragraphs, and term lists written as HTML.
#pragma once

#include "wizard/polynomial/LongDivision.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Paper;
class Tree_Object;

// A text and the one-line pictures it shows as "IMAGE0", "IMAGE1" ... in
// the pictures' order.
struct LongDivisionExplanationText
{
    LongDivisionExplanationText();
    ~LongDivisionExplanationText();
    // The text empty and every picture gone.
    void Clear();
    QList<Tree_Object *> Pictures() const;

    QString text;
    std::vector<std::unique_ptr<Tree_Object>> pictures;
};

// The translation context of the texts; it holds nothing.
class WizardPolynomialLongDivisionExplanation : public QObject
{
    Q_OBJECT
public:
    // The panel text of step: divisor terms are drawn with the divisor's
    // variable, every other term with the dividend's. At the visibility
    // level 4 the zero terms' removal has a text of its own; below it the
    // result and the removal share the final form.
    static void StepExplanationText(const LongDivisionSteps &steps, LongDivisionStepIt step,
                                    const QString &dividendVariable, const QString &divisorVariable,
                                    int visibilityLevel, Paper *page,
                                    LongDivisionExplanationText &out);
    // The printed set-up (section 1), final form (2) and zero-term removal
    // (3), terms as HTML in the variable x; other sections give "".
    static QString PrintExplanationText(const LongDivisionSteps &steps, int section);
    // The terms in red bold pieces: the sign (none before a first term
    // unless it is −x^n, a "+" before a later term that is not negative, a
    // "-" before a later −x^n; a negative number carries its own minus),
    // the coefficient with the variable (a fraction as numerator/
    // denominator), the exponent above 1 as a superscript.
    static QString TermsToHtml(const QString &variable, const TermList &list);

private:
    static QString SetUpText(const QString &dividend, const QString &divisor);
    static QString FinalFormSentence();
};
