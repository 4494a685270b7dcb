// A column-arithmetic wizard for tests whose solver makes a fixed list of steps, so that the
// common base can be driven without any real operation.
#pragma once

#include "wizard/basicops/WizardBasicOps.h"

#include <QStringList>

// The steps: the opening (kind 1), three column steps (kind 4, each
// writing one digit, its table place in cellRow 0 and cellColumn 1 to 3)
// and the final step (kind 2), which appends a line "1" to the problem.
// The table has one row of four columns. At visibility None a column step
// followed by another is hidden, so Solve step applies two of them at
// once. The popup shows the marked step's position; Previous and Next
// walk the list.
class ColumnTestWizard : public WizardBasicOps
{
    Q_OBJECT
public:
    static constexpr int kStepCount = 5;

    ColumnTestWizard(WizardType topic, Paper *page, Data *problem);
    ~ColumnTestWizard() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString getTranslatedTopic() const override;
    QString getOriginalTopic() const override;

    void InitSteps() override;
    QString SubTitle() const override;
    QString OperatorText() const override;
    Node_Object *NewOperatorNode(Tree_Object *owner) const override;
    bool IsOperatorNode(Node_Object *node) const override;
    char OperationLetter() const override;
    void ApplyCurrentStep() override;
    // The line "1" at (100, 400), current.
    void AppendResultLine(const BasicOpsStep &step) override;
    bool ShowOwnExplanation() override;
    void TableClicked(int x, int y) override;
    StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it, int level) override;
    StepIterator PreviousStepIterator(BasicOpsSteps &list, StepIterator it, int level) override;
    void ShowStep(StepIterator it) override;
    void PreviousStep(StepIterator it) override;
    void PaintStepMarks(QPainter *painter, StepMarks *stepMarks, WizardBasicOpsTable *stepTable,
                        int popupX) override;

    // The kinds of the applied steps, in order, as the table received them.
    QList<int> applied;
    // Whether each applied step came without animation (solvingAll set).
    QList<bool> withoutAnimation;
    // The position of the marked step; −1 without marks.
    int MarkedPosition() const;
};
