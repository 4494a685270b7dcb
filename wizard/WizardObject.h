// The base class of every topic wizard.
#pragma once

#include "document/PageWizard.h"
#include "graph/GraphClient.h"
#include "wizard/WizardType.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class Data;
class Paper;
class QWidget;
class WizardData;
class WizardFactory;

// A wizard lives on one worksheet page: it paints its form there, keeps its
// input widgets on the page's viewport, writes its solution as the lines of
// the page's problem and answers the page's commands. The base answers
// every command with nothing or a neutral value; topics override what they
// need.
class WizardObject : public QObject, public PageWizard, public GraphClient
{
    Q_OBJECT
public:
    // The page's caret blinks anew and the page is editable again.
    WizardObject(Paper *page, WizardType topic, Data *problem);
    ~WizardObject() override;

    // --- Titles ----------------------------------------------------------------
    // The title shown for topic; classes titled by themselves hide these.
    static QString getTranslatedTopic(WizardType topic);
    // The title a worksheet file stores for topic.
    static QString getOriginalTopic(WizardType topic);

    // --- The focus chain: the input widgets in Tab order ------------------------
    void AddToFocusChain(QWidget *widget);
    void RemoveFromFocusChain(QWidget *widget);
    // First index of widget, or -1.
    int FocusChainIndex(QWidget *widget) const;
    // Focuses the input at index, wrapping round both ends; returns the new
    // focus index (0 with an empty chain, which focuses nothing).
    int FocusInputAt(int index);
    // The page, its viewport, then the input last reached through the chain.
    void FocusFirstInput();

    // --- The solution ---------------------------------------------------------------
    // Index of the first solution line: 1 for the topics whose first line
    // is typed by the user, else 0.
    int SolutionIndex() const;
    bool HasSolution() const;
    // Removes the solution (and closes the page's explanation).
    void ClearSolution();
    // Appends "count" with the number of steps loading replays.
    static void WriteCount(QDomDocument &document, QDomElement &element, int count);
    // Places every line at x, each 100 pixels below the previous one's
    // bottom, from baseline y on.
    virtual void LayoutSteps(int x, int y);

    // --- What the page reads ---------------------------------------------------------
    int Topic() const override;
    QString SavedTopicTitle() const override;
    void SetInputsEditable(bool editable) override;

    // --- The page's calls; the base behaviour of each -----------------------------
    void PaintTexts(QPainter *painter) override;
    void PaintBackground(QPainter *painter) override;
    void ResetWidgetPos() override;
    // Switches nearly every action of the main window off.
    void Refresh() override;
    // Whether the page's explanation panel is open.
    bool ExplanationShown() override;
    bool CopyToClipboard() override;
    // One OkPressed.
    void SolveStep() override;
    void OkPressed() override;
    // OkPressed until it adds no line.
    void SimplifyAll() override;
    // Asks before the steps after the first go; true when they are gone
    // (or there were none).
    virtual bool ConfirmClearSteps();
    bool ShowOwnExplanation() override;
    bool MousePressed(QMouseEvent *event) override;
    // Tab and Backtab move along the focus chain.
    bool KeyPressed(QKeyEvent *event) override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // Opens the topic's graph window on the line at lineIndex.
    virtual void Graph(StepContext *context, int lineIndex);
    // The option chosen in the wizard's option dialog.
    virtual void OptionSelected(int option);
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool ExplanationNeeded() override;
    // Refuses the topics whose steps are never edited; the first step and
    // a user-edited step followed by others go only when the user agrees.
    bool StepChangeRequest(Tree_Object *step, int index) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PrintStepExtra(int index, int y, int &extraHeight, QPainter &painter, QPrinter &printer,
                        PrintSetup &setup) override;
    bool ShouldPrintInputs() override;
    bool PrintsItself() override;
    void PrintSolution(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PlaceFirstStep() override;
    // Whether this wizard's inputs can seed a new wizard of topic.
    virtual bool CanReuseData(WizardType topic);
    // The inputs for a related wizard; null for none (owned by the caller).
    virtual WizardData *CreateWizardData();
    void SetSolved(bool solved) override;
    // The function's variable name; only the function wizard knows one.
    virtual QString FunctionVariable();
    void ClearWorksheet() override;
    // Asks 269; on Yes the solution goes.
    bool ChangeVisibility() override;
    void VisibilityChanged() override;
    // Asks 268; on Yes the solution goes.
    bool AllowSolutionChange() override;
    void NotationChanged() override;
    // Input box backgrounds: colour-table entries 4 (focused) and 5.
    virtual QColor FocusedInputColor();
    virtual QColor InputColor();
    void StepLoaded(Tree_Object *step) override;
    void RestoreStepPositions() override;
    void StoreStepPositions() override;
    QString StepIntroText() override;

    // --- The graph window's calls -------------------------------------------------
    QObject *GraphClientObject() override;
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;

    // --- Fields, in declaration order ------------------------------------------
    bool inputsEditable = true;
    int graphStepIndex = 0; // the line a topic graphs when it is not the last
    Paper *page;            // also the QObject parent
    Data *problem;          // the page's problem; its lines are the steps
    WizardFactory *factory = nullptr; // set by the factory that made the wizard
    WizardType topic;
    QList<QPoint> stepPositions;
    QList<QPointer<QWidget>> focusChain; // children of the page, not owned
    int focusIndex = 0;

private:
    // Asks catalogue question code; on Yes the solution goes and the
    // inputs may be edited again.
    bool DropSolutionIfAgreed(int question);
    // Resizes the page's contents to end 15 right of and 17 below line.
    void FitContentsTo(const Tree_Object *line);
};
