// The interpolation topics: the term a_n of an arithmetic or geometric progression from two known
// terms a_k and a_m.
#pragma once

#include "wizard/algebra/WizardProgressionTerm.h"

class InputBox;
class ProgressionRecord;

// What the two interpolation twins share: five boxes (a_k, a_m, k, m, n)
// and a solution in three stages, each a line simplified to its value: d
// from the two known terms, then a1 = a_k + (1 - k)·d (a_k·d^(1 - k)),
// then a_n = a1 + (n - 1)·d (a1·d^(n - 1)); n = 1 ends after a1. The
// twins differ in their titles, messages, the first line's formula and
// their solver record; each is its record (ProgressionTwin).
class WizardProgressionInterpolation : public WizardProgressionTerm
{
    Q_OBJECT
public:
    // The twins' records.
    static const ProgressionTwin kArithmetic;
    static const ProgressionTwin kGeometric;

    WizardProgressionInterpolation(WizardType topic, Paper *page, Data *problem,
                                   const ProgressionTwin &twin);
    ~WizardProgressionInterpolation() override;

    void InitData() override;
    // The checks both twins make, then the geometric twin's own.
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
    void PaintInputLabels(QPainter *painter, int y) override;
    void PrintValues(QPainter *painter, int pageWidth, int y) override;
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
    // The stages are over: after stage 3, or after stage 2 when n is 1.
    bool StagesDone() const;
    // The solution is complete: the stages are over, and the second value
    // of a_n, when there is one, has been found.
    bool Finished() const;
    // An even m - k gives the ratios r and -r; they give two values of
    // a_n = a_k·r^(n - k) when n - k is odd.
    bool HasSecondValue() const;
    // a_n = a_k·(-r)^(n - k), r the ratio of stage 1.
    Tree_Object *BuildSecondValueLine(ProgressionRecord *record);

    // The boxes, in the form's order.
    InputBox *akBox = nullptr;
    InputBox *amBox = nullptr;
    InputBox *kBox = nullptr;
    InputBox *mBox = nullptr;
    InputBox *nBox = nullptr;
    int phase = 0; // 0 d, 1 a1, 2 a_n, 3 done
    // The phase in which the second value of a_n was started; -1 before.
    int secondValuePhase = -1;

protected:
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
    // The twin's message of a check, and its prompt's lead and "and", in
    // the twin's translation context.
    QString Message(int check) const;
    QString PromptText() const;
    QString AndText() const;

private:
    // The explanation of a stage line, of the twin's kind.
    void Explain(Tree_Object *line, int stage, ProgressionRecord *record);
};
