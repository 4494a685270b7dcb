// The interpolation topics: the term a_n of an arithmetic or geometric progression from two known
// terms a_k and a_m.
#pragma once

#include "wizard/algebra/WizardProgression.h"

#include <QList>

class InputBox;
class ProgressionRecord;

// What the two interpolation twins share: five boxes (a_k, a_m, k, m, n)
// and a solution in three stages, each a line simplified to its value: d
// from the two known terms, then a1 = a_k + (1 - k)·d (a_k·d^(1 - k)),
// then a_n = a1 + (n - 1)·d (a1·d^(n - 1)); n = 1 ends after a1. The
// twins differ in their titles, messages, the first line's formula and
// their solver record.
class WizardProgressionInterpolation : public WizardProgression
{
    Q_OBJECT
public:
    WizardProgressionInterpolation(WizardType topic, Paper *page, Data *problem, bool geometric);
    ~WizardProgressionInterpolation() override;

    // The boxes in order: a_k, a_m, k, m, n.
    QList<InputBox *> Boxes() const;
    void Refresh() override;
    void InitData() override;
    void CreateInputs() override;
    void PlaceInputs() override;
    // The checks both twins make, then the geometric twin's own.
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
    void PaintInputLabels(QPainter *painter, int y) override;
    void FocusFirstValueBox() override;
    // "values" with "ak", "am", "k", "m" and "n".
    void WriteValues(QDomDocument &document, QDomElement &element) override;
    // The first five children of "values", by position.
    void ReadValues(const QDomElement &element) override;
    void PrintValues(QPainter *painter, int pageWidth, int y) override;
    void ClearInputs() override;
    Tree_Object *NextSolverLine(Paper *page, Data *problem) override;
    void ReadInputs() override;
    // The stages: a stage's last line moves the phase on and starts the next.
    void SolveNextStep() override;

    // The stage lines, owned by the record until the problem takes them.
    Tree_Object *BuildInterpolationFirstLine(ProgressionRecord *record, Node_Object *ak,
                                             Node_Object *am, Node_Object *k, Node_Object *m,
                                             Node_Object *n);
    Tree_Object *BuildFirstTermLine(ProgressionRecord *record, Node_Object *d);
    Tree_Object *BuildNthTermLine(ProgressionRecord *record, Node_Object *a1);
    // The next line of the record: a pass within a stage, or the next
    // stage's line when the record's line ended its stage.
    Tree_Object *NextInterpolationLine(ProgressionRecord *record, Paper *page, Data *problem);
    ProgressionRecord *Record() const;
    // The solution is complete: after stage 3, or after stage 2 when n is 1.
    bool Finished() const;

    InputBox *akBox = nullptr;
    InputBox *amBox = nullptr;
    InputBox *kBox = nullptr;
    InputBox *mBox = nullptr;
    InputBox *nBox = nullptr;
    int phase = 0; // 0 d, 1 a1, 2 a_n, 3 done
    const bool geometric;

protected:
    // The twins' texts in their own translation contexts.
    virtual QString Message(int check) const = 0;
    virtual QString PromptText() const = 0;
    virtual QString AndText() const = 0;

    // The checks of the messages, in order.
    enum Check {
        AkEmpty,
        AmEmpty,
        KEmpty,
        KNotNatural,
        MEmpty,
        MNotNatural,
        NEmpty,
        NNotNatural,
        KEqualsM,
        ZeroTerm,
        SignsDiffer
    };

private:
    // The explanation of a stage line, of the twin's kind.
    void Explain(Tree_Object *line, int stage, ProgressionRecord *record);
};

class WizardProgressionArithmeticInterpolation : public WizardProgressionInterpolation
{
    Q_OBJECT
public:
    WizardProgressionArithmeticInterpolation(WizardType topic, Paper *page, Data *problem);
    ~WizardProgressionArithmeticInterpolation() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;

protected:
    QString Message(int check) const override;
    QString PromptText() const override;
    QString AndText() const override;
};

class WizardProgressionGeometricInterpolation : public WizardProgressionInterpolation
{
    Q_OBJECT
public:
    WizardProgressionGeometricInterpolation(WizardType topic, Paper *page, Data *problem);
    ~WizardProgressionGeometricInterpolation() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;

protected:
    QString Message(int check) const override;
    QString PromptText() const override;
    QString AndText() const override;
};
