// The n-th term topics: the term a_n of an arithmetic or geometric progression from a1, d and n.
#pragma once

#include "wizard/algebra/WizardProgression.h"

#include <QList>

class InputBox;
class ProgressionRecord;

// What the two n-th term twins share: three boxes (a1, d, n), the first
// line a_n = a1 + (n - 1)·d or a_n = a1·d^(n - 1) with the values put in,
// simplified one shown line a command until it is final, and the values
// saved and printed. The twins differ in their titles, prompts, checks and
// solver record.
class WizardProgressionNTerm : public WizardProgression
{
    Q_OBJECT
public:
    WizardProgressionNTerm(WizardType topic, Paper *page, Data *problem, bool geometric);
    ~WizardProgressionNTerm() override;

    // The boxes in order: a1, d, n.
    QList<InputBox *> Boxes() const;
    void Refresh() override;
    void CreateInputs() override;
    void PlaceInputs() override;
    void PaintInputLabels(QPainter *painter, int y) override;
    void FocusFirstValueBox() override;
    // "values" with the children "a1", "d" and "n".
    void WriteValues(QDomDocument &document, QDomElement &element) override;
    // The first three children of "values", whatever their names.
    void ReadValues(const QDomElement &element) override;
    void PrintValues(QPainter *painter, int pageWidth, int y) override;
    void ClearInputs() override;
    Tree_Object *NextSolverLine(Paper *page, Data *problem) override;
    void ReadInputs() override;
    // The next shown line; the final line finishes the solution.
    void SolveNextStep() override;
    // The first line from the three values (the caller keeps them): the
    // formula with copies of the values, a negative d in brackets, its
    // explanation attached. The line is the record's.
    Tree_Object *BuildFormulaLine(ProgressionRecord *record, Node_Object *a1, Node_Object *d,
                                  Node_Object *n);
    // The solver record of the twin.
    ProgressionRecord *Record() const;

    InputBox *a1Box = nullptr;
    InputBox *dBox = nullptr;
    InputBox *nBox = nullptr;
    const bool geometric;

protected:
    // The prompt of the twin: its lead text, "and" and "(where %1" in its
    // own translation context.
    void PaintPromptWith(QPainter *painter, int y, const QString &lead, const QString &andText,
                         const QString &where);
    // The index n holds no '.', '-' or '/'.
    bool NaturalIndex() const;
};

class WizardProgressionArithmeticNTerm : public WizardProgressionNTerm
{
    Q_OBJECT
public:
    WizardProgressionArithmeticNTerm(WizardType topic, Paper *page, Data *problem);
    ~WizardProgressionArithmeticNTerm() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
};

class WizardProgressionGeometricNTerm : public WizardProgressionNTerm
{
    Q_OBJECT
public:
    WizardProgressionGeometricNTerm(WizardType topic, Paper *page, Data *problem);
    ~WizardProgressionGeometricNTerm() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    // Also refuses d = 0 and a term too large for a number.
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
};
