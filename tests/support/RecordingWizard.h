// A topic wizard for tests that records the page's calls and answers them as a test sets.
#pragma once

#include "wizard/WizardObject.h"

#include <QStringList>

class GraphData;

// Every call of the page is appended to calls by its operation name; each
// answer is the base class's unless the test set the field that overrides it.
class RecordingWizard : public WizardObject
{
    Q_OBJECT
public:
    RecordingWizard(WizardType topic, Paper *page, Data *problem);
    // The pre-filled wizard takes over data and keeps its values.
    RecordingWizard(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~RecordingWizard() override;

    // How often the page made call.
    int Count(const QString &call) const { return calls.count(call); }
    // The solution gets count more lines, as the wizard's Simplify would
    // make them; the calls made so far are forgotten.
    void AddSolutionLines(int count);

    void PaintTexts(QPainter *painter) override;
    void PaintBackground(QPainter *painter) override;
    void ResetWidgetPos() override;
    void Refresh() override;
    bool CopyToClipboard() override;
    void SolveStep() override;
    // Adds an empty line while linesToAdd lasts.
    void OkPressed() override;
    void SimplifyAll() override;
    bool ShowOwnExplanation() override;
    bool MousePressed(QMouseEvent *event) override;
    bool KeyPressed(QKeyEvent *event) override;
    // Records the context's graph and explain flags; with stepChanges the
    // step's root becomes the number 0.
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // Writes "values" with the input text, then the count of lines.
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool ExplanationNeeded() override;
    bool StepChangeRequest(Tree_Object *step, int index) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PrintStepExtra(int index, int y, int &extraHeight, QPainter &painter, QPrinter &printer,
                        PrintSetup &setup) override;
    bool PrintsItself() override;
    void PrintSolution(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PlaceFirstStep() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    void VisibilityChanged() override;
    bool AllowSolutionChange() override;
    void NotationChanged() override;
    void StepLoaded(Tree_Object *step) override;
    void RestoreStepPositions() override;
    void StoreStepPositions() override;
    // With reusable the inputs seed a wizard of any topic; the data holds
    // the input text unless givesData is cleared.
    bool CanReuseData(WizardType topic) override;
    WizardData *CreateWizardData() override;
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;
    void OptionSelected(int option) override;
    void SolutionDiscardedByInput() override;
    // Answers relationResult; discarding clears it.
    bool HasRelationResult() override;
    void DiscardRelationResult() override;

    QStringList calls;
    QString input;          // the one input text, saved and read back
    int linesToAdd = 0;     // OkPressed adds a line while this is positive
    bool takeKeys = false;  // KeyPressed answers true
    bool takeMouse = false; // MousePressed answers true
    bool copies = false;    // CopyToClipboard answers true
    bool ownExplanation = false;
    bool explains = false; // ExplanationNeeded answers true
    int stepChange = -1;   // StepChangeRequest: -1 the base rule, else 0 or 1
    bool printsItself = false;
    int answer = -1;                  // ChangeVisibility, AllowSolutionChange: -1 base, else 0 or 1
    GraphData *graphWindow = nullptr; // the window UpdateGraph draws
    bool stepChanges = false;         // SimplifyStep rewrites the step
    bool reusable = false;            // CanReuseData answers true
    bool givesData = true;            // CreateWizardData makes a record
    bool relationResult = false;      // HasRelationResult answers true
};
