// The statistics wizards' base: the column of data-point rows, the check of the sample and the
// solve loop.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/algebra/NodePtrList.h"

#include <QList>
#include <QPointer>

#include <memory>

class InputBox;
class QAbstractButton;
class QButtonGroup;
class StatStepper;
class Tree_Object;
class ValueNodeTools;

// Each row is a numbered value box with the buttons "Add new data point"
// and "Remove this data point"; the data set is the boxes' texts in row
// order. The first OK builds the topic's first line, each further OK the
// topic's next line; the problem's check-mode flag marks the solution as
// finished, after which OK only says that nothing more can be done.
class WizardStatistic : public WizardObject
{
    Q_OBJECT
public:
    WizardStatistic(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a related worksheet: one row per text; data is taken
    // over and deleted.
    WizardStatistic(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~WizardStatistic() override;

    // --- What a topic supplies ---------------------------------------------------
    virtual QString Title() const = 0;
    // Zeroes the topic's own state; the base makes a new stepper.
    virtual void ResetResults();
    virtual Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) = 0;
    // The line OK appends next; may set the check-mode flag.
    virtual Tree_Object *NextSolutionStep();
    // Message 46: the solution is finished.
    virtual void ShowFinalMessage();

    // --- Operations for the topics -------------------------------------------------
    // One unowned node per box, in row order (the caller deletes them).
    NodePtrList CollectValues() const;
    // The next line the visibility level shows, not yet in the problem.
    Tree_Object *NextVisibleStep();
    // Sets the line's done, visible and always-shown marks.
    static void MarkFinal(Tree_Object *line);
    // One more of this wizard's steps would leave line as it is: the
    // problem's own final-line trial, which runs SimplifyStep on a copy.
    bool StageSettled(Tree_Object *line);

    // --- Rows ------------------------------------------------------------------------
    void AddDataPointRow(int index);
    void LayoutDataPointRows();
    bool CheckInputs();
    QList<InputBox *> Boxes() const { return valueBoxes; }
    int RowCount() const { return valueBoxes.size(); }

    // --- The page's calls ------------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void Refresh() override;
    void OkPressed() override;
    void SimplifyAll() override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    bool ConfirmClearSteps() override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool ExplanationNeeded() override;
    bool StepChangeRequest(Tree_Object *step, int index) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;
    // A click into a box cleared the lines: the stored values went with them.
    void SolutionDiscardedByInput() override;
    // Return in a value box that holds a value goes on to the next row's box,
    // or adds a row after the last one; it never stops on the row's buttons.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- Fields -------------------------------------------------------------------------
    QButtonGroup *addButtonGroup = nullptr;
    QButtonGroup *removeButtonGroup = nullptr;
    QList<QAbstractButton *> addButtons;
    QList<QAbstractButton *> removeButtons;
    QList<InputBox *> valueBoxes;
    std::unique_ptr<StatStepper> stepper;

private slots:
    void addButtonPressed(int i);
    void removeButtonPressed(int i);

private:
    void CreateButtonGroups();
    // New groups holding the rows' buttons with ids in row order, and the
    // focus chain row by row; the old groups go once their signal is over.
    void RegroupRows();
    // Takes row i's widgets out of the lists and the chain; they are
    // deleted once the event that removed them is over.
    void DropRow(int i);
    // Removes the lines after the user agreed to question.
    bool DropLinesIfAgreed(int question);
    void FocusRow(int i);
    // Where the page shows the last line, and its contents below it.
    void ShowLastStep();
    // The form's width, or what the buttons and the lines need beyond it.
    int PageWidth() const;
};
