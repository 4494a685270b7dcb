// What the page asks of the topic wizard that owns it.
#pragma once

#include <QString>

#include <functional>

class Data;
class Paper;
class PrintSetup;
class QDomDocument;
class QDomElement;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPrinter;
class StepContext;
class Tree_Object;

// The topics the page treats apart: their printing, restarting or
// explanation layout differs.
namespace PageWizardTopic {
enum : int { EvaluateLinearEquation = 15, EvaluateFunction = 39, SyntheticDivision = 61 };
} // namespace PageWizardTopic

// Declared here and implemented by the wizards, so that the page needs none
// of them. The page owns its wizard and deletes it through this interface.
class PageWizard
{
public:
    // The most steps one run repeats: Simplify all on a wizard page, and
    // the replay of a saved step count. No topic's solution comes near it
    // (the longest, a 50-digit multiplication, has under 3,000), so only a
    // topic that adds lines without end or a damaged file meets it.
    static constexpr int kMaxSolutionSteps = 10000;

    virtual ~PageWizard() = default;

    // --- What the page reads of its wizard ---------------------------------
    // The wizard's topic code; the page treats a few topics apart.
    virtual int Topic() const = 0;
    // The topic's untranslated title, which a worksheet file stores as the
    // page's "type".
    virtual QString SavedTopicTitle() const = 0;
    // The inputs may be edited; the page clears it before every solving or
    // graphing run.
    virtual void SetInputsEditable(bool editable) = 0;

    // --- Painting -------------------------------------------------------------
    // Over the lines: titles, prompts, labels.
    virtual void PaintTexts(QPainter *painter) = 0;
    // Behind the lines, after the white background.
    virtual void PaintBackground(QPainter *painter) = 0;
    // The input widgets back at their places (a restart left no line).
    virtual void ResetWidgetPos() = 0;
    // The wizard sets the main window's actions for itself.
    virtual void Refresh() = 0;
    // Whether an explanation of the wizard is shown; the page's lines are
    // then painted in the explanation colour.
    virtual bool ExplanationShown() = 0;

    // --- Commands ---------------------------------------------------------------
    // Copy: true when the wizard filled the clipboard itself.
    virtual bool CopyToClipboard() = 0;
    // Paste: true when the wizard took the clipboard's text itself (into
    // the value box that has the focus), whether it took or refused it.
    virtual bool PasteFromClipboard() { return false; }
    // One replayed step of a loaded worksheet while the page solves.
    virtual void SolveStep() = 0;
    // Simplify and Graph: check the inputs and build the next part of the solution.
    virtual void OkPressed() = 0;
    // Simplify all and Graph all: the whole solution.
    virtual void SimplifyAll() = 0;
    // Explanation: true when the wizard showed its own explanation.
    virtual bool ShowOwnExplanation() = 0;
    // A press on the page; false lets the page handle it.
    virtual bool MousePressed(QMouseEvent *event) = 0;
    // A key on the page (Tab and Backtab included); false lets the page handle it.
    virtual bool KeyPressed(QKeyEvent *event) = 0;
    // The wizard's own next line made from step, a copy of the last line.
    virtual void SimplifyStep(Tree_Object *&step, StepContext *context) = 0;

    // --- The worksheet file -------------------------------------------------------
    // Appends the wizard's inputs and the count of steps to replay to the
    // page element.
    virtual void WriteXml(QDomDocument &document, QDomElement &element) = 0;
    // Takes the inputs back from the page element, before the lines are read.
    virtual void ReadXml(const QDomElement &element) = 0;
    // A line read after the first that the user had edited.
    virtual void StepLoaded(Tree_Object *step) = 0;
    // Whether the user types a line of the page (false: the wizard takes
    // its values in boxes only, and the page's lines are its own).
    virtual bool TypesOnPage() const { return true; }

    // --- Explanations -----------------------------------------------------------
    // True when the wizard explains the current line: the panel opens
    // without introduction and the page draws no arrows of its own.
    virtual bool ExplanationNeeded() = 0;
    // The paragraph shown in front of a step's explanation; may be empty.
    virtual QString StepIntroText() = 0;
    // The synthetic-division topic places its own table and result lines
    // around the page's explanation panel: when it opens, in place of the
    // page's layout, and when it closes, after the page has cleared the
    // marks of the explained lines.
    virtual void LayoutWithExplanation() = 0;
    virtual void LayoutWithoutExplanation() = 0;

    // --- Editing, visibility, settings ---------------------------------------
    // A double click on the line at index: true lets the page open it for editing.
    virtual bool StepChangeRequest(Tree_Object *step, int index) = 0;
    // false: the solution no longer stands and the inputs may be edited again.
    virtual void SetSolved(bool solved) = 0;
    // New problem: the inputs are emptied.
    virtual void ClearWorksheet() = 0;
    // Before a visibility change of a problem with lines: true when the user
    // agreed to lose the solution, which is then gone.
    virtual bool ChangeVisibility() = 0;
    // After an agreed visibility change and the restart.
    virtual void VisibilityChanged() = 0;
    // Before changed solution settings restart the problem: true when the
    // user agreed to lose the old problem.
    virtual bool AllowSolutionChange() = 0;
    // The inequality notation changed; the wizard writes its result anew.
    virtual void NotationChanged() = 0;

    // --- Printing -------------------------------------------------------------------
    // The input form, without explanations.
    virtual void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) = 0;
    // The explanation in front of the first step; pageCounter follows new pages.
    virtual void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                       PrintSetup &setup) = 0;
    // Material after the printed step at index whose bottom is y; its height
    // goes to extraHeight.
    virtual void PrintStepExtra(int index, int y, int &extraHeight, QPainter &painter,
                                QPrinter &printer, PrintSetup &setup) = 0;
    // Whether the form is printed with the explanations.
    virtual bool ShouldPrintInputs() = 0;
    // True when the wizard prints its whole solution itself (PrintSolution).
    virtual bool PrintsItself() = 0;
    virtual void PrintSolution(QPainter &painter, QPrinter &printer, int pageWidth) = 0;
    // After printing: the first step goes back below the form.
    virtual void PlaceFirstStep() = 0;
    // The lines' places before printing and back afterwards.
    virtual void StoreStepPositions() = 0;
    virtual void RestoreStepPositions() = 0;
};

// Makes the wizard of a new wizard page for the page and its problem.
using PageWizardMaker = std::function<PageWizard *(Paper *page, Data *problem)>;
