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
class ExplanationWidget;
class InputBox;
class Node_Object;
class Paper;
class QFontMetrics;
class QPainter;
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

    // --- Reading inputs ------------------------------------------------------------
    // Box texts, file texts and WizardData values arrive unchecked, so the
    // readers take any text and never fail; each wizard tests the values
    // it reads. Minus signs may stand anywhere: an odd number of them in
    // the whole text makes the value negative, an even number does not.
    //
    // The number a text stands for: a decimal number, or a fraction a/b
    // split at the first '/'. An empty or unreadable part reads 0; a
    // missing numerator or denominator leaves the other part alone ("/4"
    // and "5/" read 4 and 5). A zero denominator gives the infinity (or,
    // for 0/0, the not-a-number) of the division.
    static double StringToDouble(const QString &text);
    // The same text as a new node for the line owner (the caller owns the
    // node): a number node, or a fraction of two number nodes, carrying the
    // text's sign; the number nodes themselves are positive. An empty text
    // gives a number node with empty text and value 0, an unreadable one
    // the number 0.
    static Node_Object *StringToNode(const QString &text, Tree_Object *owner);
    // A node with sign '-' is deleted and replaced in its line by a bracket
    // with sign '+' holding a copy of it, which is returned, so that a
    // negative value substituted into a formula prints as (-3). Any other
    // node is returned as it is.
    static Node_Object *ParenthesizeNegative(Node_Object *node);
    // The monomial of highest total degree in node: x^2*y has degree 3, a
    // lone variable 1. Call with *term null and *degree 0; ties keep the
    // first term found, and a tree without variables leaves both as they
    // were. term is a product, a power or a literal of node's tree.
    static void FindHighestPower(Node_Object *node, Node_Object **term, int *degree);

    // --- A typed input line -------------------------------------------------------
    // Appends line as the problem's current line: the page takes typing
    // again and its caret blinks anew.
    void AppendTypedLine(Tree_Object *line);
    // line's expression becomes a copy of tree, with the caret in it.
    static void TakeCopyIntoLine(Tree_Object *line, const Node_Object *tree);
    // The inputs for a related wizard: a copy of line 0's tree.
    WizardData *FirstLineData() const;

    // --- Drawing the form, on the page or on a printer ------------------------
    // Where every topic title stands: (100, 50).
    static QPoint TitlePosition(const QString &title, const QFontMetrics &metrics);
    // Draws text in Arial 16 bold, word-wrapped to width pixels by an
    // estimate of 16 pixels a character, each line at x 100 with the
    // baselines 50 apart from y 50. Returns the baseline below the last
    // line (50 when nothing was drawn). A word longer than the width gets a
    // line of its own.
    static int DrawWrappedText(QPainter *painter, int width, const QString &text);
    // Draws name with its baseline at position and index as a subscript at
    // (x + name width + 1, y + 6) in Arial 10; index -1 draws "0", index 0
    // no subscript. The name is Arial 14, except on the ratio topic and for
    // one-letter names on the proportion topic, which use Arial 22 bold.
    // The painter keeps the last font set. Returns the x where the drawing
    // ends, so that what follows can keep clear of it.
    int DrawIndexedName(const QString &name, int index, QPainter *painter, QPoint position) const;
    // Draws text in Arial 14 at position and subscript in Arial 10 at
    // (x + text width + 1, y + 6). Returns the x where the subscript ends.
    static int DrawSubscript(QPainter *painter, const QString &text, const QString &subscript,
                             QPoint position);
    // The x at which piece, a part of a form's text, goes: its own place,
    // or after the part before it (before, which ends at end) when the fonts
    // make that part reach further; a blank of the text's font apart,
    // unless before ends in a blank or piece begins with a blank, a comma
    // or a closing bracket.
    static int Following(int place, int end, const QString &before, const QString &piece);
    static void DrawLine(QPainter *painter, QPoint from, QPoint to);

    // --- Input boxes ------------------------------------------------------------------
    // (The boxes are wizard/InputBox.h; the solve step of the wizards whose
    // lines come from the step engine is RunStepsToEnd, and the window that
    // asks for one option is WizardOptionDialog, beside them.)
    //
    // Four shown InputBoxes on the page's viewport, appended to the focus
    // chain in order, so that Tab goes 1, 2, 3, 4 and back to 1. The caller
    // places them (ResetWidgetPos).
    void CreateFourInputBoxes(InputBox *&first, InputBox *&second, InputBox *&third,
                              InputBox *&fourth);
    // What a click into a box does to a topic's own state. The box calls
    // SolutionDiscardedByInput once after the user agreed to lose the
    // solution and it was cleared (the right-triangle topic resets its
    // values, the three-point circle its step counter).
    virtual void SolutionDiscardedByInput();
    // The relation topic keeps a result in place of solution lines: a click
    // into its boxes asks before the result goes; on Yes the inputs become
    // editable and DiscardRelationResult is called.
    virtual bool HasRelationResult();
    virtual void DiscardRelationResult();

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
    // bottom, from baseline y on, and repaints the page.
    virtual void LayoutSteps(int x, int y);
    // The same without the repaint, for a form that paints once after it.
    void PlaceSteps(int x, int y);

    // --- A wizard's own explanation panel ----------------------------------------------
    // The glossary definition of a link clicked in the panel, in a new
    // definition view of the page (the page's old one goes) beside the
    // link, kept inside the visible part of the page.
    static void ShowLinkDefinition(Paper *page, const ExplanationWidget *panel,
                                   const QString &link);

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
    // The value box of this wizard that has the focus takes the paste.
    bool PasteFromClipboard() override;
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
    // Tab and Backtab move along the focus chain; a key that would write into
    // the typed line of a solved problem asks first (question 268).
    bool KeyPressed(QKeyEvent *event) override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // Opens the topic's graph window on the line at lineIndex.
    virtual void Graph(StepContext *context, int lineIndex);
    // The option chosen in the wizard's option dialog.
    virtual void OptionSelected(int option);
    // The option dialog's OK: the option is taken, and a Solve all that
    // stopped at the question goes on from the line the answer made.
    void OptionAnswered(int option);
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
    // Nothing: only the topic that draws its own table lays out.
    void LayoutWithExplanation() override;
    void LayoutWithoutExplanation() override;

    // --- The graph window's calls -------------------------------------------------
    QObject *GraphClientObject() override;
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;

    // --- Fields, in declaration order ------------------------------------------
    bool inputsEditable = true;
    int graphStepIndex = 0;           // the line a topic graphs when it is not the last
    Paper *page;                      // also the QObject parent
    Data *problem;                    // the page's problem; its lines are the steps
    WizardFactory *factory = nullptr; // set by the factory that made the wizard
    WizardType topic;
    QList<QPoint> stepPositions;
    QList<QPointer<QWidget>> focusChain; // children of the page, not owned
    int focusIndex = 0;
    // The user kept the solved problem when a key would have written into
    // its typed line: the keys go nowhere, unasked, until the next click.
    bool editDeclined = false;

private:
    // Asks catalogue question code; on Yes the solution goes and the
    // inputs may be edited again.
    bool DropSolutionIfAgreed(int question);
    // Resizes the page's contents to end 15 right of and 17 below line.
    void FitContentsTo(const Tree_Object *line);
    // A key that would write into a typed line of a solved problem: on Yes to
    // question 268 the solution goes and false hands the key on to the line;
    // on No the key is taken (true). False for every other key.
    bool AskBeforeEditingTypedLine(QKeyEvent *event);
};
