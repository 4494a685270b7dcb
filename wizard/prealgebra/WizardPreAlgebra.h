// The pre-algebra wizard: the ratio of two numbers, a proportion with one missing term and a
// percentage with one missing quantity.
#pragma once

#include "wizard/WizardObject.h"

#include <QList>

class InputBox;
class StepContext;
class Tree_Object;

// Topic 49 reads a : b, topic 50 a/b = c/d with one box left empty, topic
// 51 p % of b = r with one box left empty. The first Solve checks the
// boxes and writes the first line with the wizard's own explanation; the
// later lines are passes of the step engine (RunStepsToEnd).
class WizardPreAlgebra : public WizardObject
{
    Q_OBJECT
public:
    WizardPreAlgebra(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a worksheet of the same topic; data is taken over and deleted.
    WizardPreAlgebra(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    ~WizardPreAlgebra() override;

    // --- The form (WizardPreAlgebra.cpp) ----------------------------------------
    void CreateInputs();
    void CreateTwoInputBoxes();
    void CreateThreeInputBoxes();
    // Saved texts of the same topic go into the boxes; others are ignored.
    void CopyInputTexts(WizardData *data);
    // The boxes of the topic, in box order.
    QList<InputBox *> Boxes() const;
    void PaintTexts(QPainter *painter) override;
    // The form's texts, on the page and on the printer.
    static QString KnownValuesPrompt();
    static QString PercentOfLabel();
    void ResetWidgetPos() override;
    // The solve actions go on while exactly the topic's number of boxes is
    // filled; a fourth proportion value is refused as it is typed.
    void Refresh() override;
    // The number of filled boxes before solving; false after its message.
    bool ValidateInputs();
    // A box holding 0 that the first line would divide by is refused
    // (message 43): a proportion's denominators, the ratio's second term,
    // the percentage's base or percent when the other is to be found.
    bool CheckDenominators();

    // --- Commands and lines (WizardPreAlgebraSteps.cpp) ---------------------------
    // Solve, but a loading page's replay ends at the saved number of lines.
    void OkPressed() override;
    // The Solve command itself.
    void Solve();
    void SimplifyAll() override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    void AppendFirstStep();
    void BuildRatio(Tree_Object *line);
    void BuildProportion(Tree_Object *line);
    void BuildPercentage(Tree_Object *line);
    void AddRatioExplanation(Tree_Object *line);
    void AddProportionExplanation(Tree_Object *line);
    // caseNumber: the empty box, 1 (p), 2 (b) or 3 (r).
    void AddPercentageExplanation(Tree_Object *line, int caseNumber);
    bool ExplanationNeeded() override;

    // --- Lifecycle (WizardPreAlgebra.cpp) -------------------------------------------
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    // --- The worksheet file and printing (WizardPreAlgebraFile.cpp) --------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;

    // --- Fields, in declaration order ------------------------------------------------
    InputBox *valueBox1 = nullptr; // ratio and proportion a; percentage p
    InputBox *valueBox2 = nullptr; // ratio and proportion b; percentage the base b
    InputBox *valueBox3 = nullptr; // proportion c; percentage the result r
    InputBox *valueBox4 = nullptr; // proportion d
    int savedLines = -1;           // lines of the loaded worksheet; -1 when none was read

private:
    // The boxes holding text among those of the topic.
    int FilledCount() const;
};
