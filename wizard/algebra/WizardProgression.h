// The base of the sequence wizards: their two solvers, the form, the solve command, clearing,
// saving and printing.
#pragma once

#include "wizard/WizardObject.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <memory>

class ProgressionRecord;
class QDomDocument;
class QDomElement;
class ValueNodeTools;

// The five sequence topics share the topic code 70 and are told apart by
// their classes' titles. A solution is a list of equations "name = value"
// whose right sides the step engine simplifies one pass at a time; each
// Simplify command shows one line the visibility level shows. The
// problem's check mode marks the finished solution: further commands only
// repeat the outcome.
class WizardProgression : public WizardObject
{
    Q_OBJECT
public:
    WizardProgression(Paper *page, WizardType topic, Data *problem);
    ~WizardProgression() override;

    // --- What the topics supply -------------------------------------------
    // Fresh tools and records; the topics forget their own progress too.
    virtual void InitData();
    virtual void CreateButtons();
    virtual void CreateInputs();
    virtual void PlaceInputs();
    // False after the topic refused its inputs with a message.
    virtual bool ValidateInputs();
    virtual void PaintPrompt(QPainter *painter, int y);
    // The translated title of the topic.
    virtual QString Title() const;
    virtual void PaintInputLabels(QPainter *painter, int y);
    virtual void FocusFirstValueBox();
    virtual void WriteValues(QDomDocument &document, QDomElement &element);
    virtual void ReadValues(const QDomElement &element);
    virtual void PrintValues(QPainter *painter, int pageWidth, int y);
    virtual void ClearInputs();
    // The next line of the topic's solver, placed, explained, not yet in
    // the problem; null when there is none.
    virtual Tree_Object *NextSolverLine(Paper *page, Data *problem);
    // Builds and appends the first line.
    virtual void ReadInputs();
    // Appends the next line, or finishes.
    virtual void SolveNextStep();
    // The command after the end: message 46.
    virtual void ShowFinalMessage();

    // --- What the topics use ----------------------------------------------
    // The solve actions on (the window's wizard mode) or off.
    void EnableSolveActions(bool on);
    // The next line the visibility level shows, made by the solver; the
    // hidden ones are passed over. At level None only a line that no
    // further pass changes is shown. Null when the solver has none.
    Tree_Object *NextVisibleLine();
    // Redraws the last line and sizes the page to it.
    void ShowLastLine();
    // Appends line as the current line. A line the problem holds already is
    // never appended twice: the solution is then taken as finished (check
    // mode) and message 46 says so. True when it was appended.
    bool AppendSolutionLine(Tree_Object *line);
    // The line ends its stage: done mark on the root, shown, step level 5 or more.
    static void MarkFinal(Tree_Object *line);
    // The line's solver says it is final when one more pass changes nothing.
    void MarkFinalIfSettled(Tree_Object *line);
    // One more of this wizard's steps would leave line as it is: the
    // problem's own final-line trial, which runs SimplifyStep on a copy.
    bool StageSettled(Tree_Object *line);
    // A new line of the page at (x, y) holding root, shown at every level,
    // final when no pass changes it, kept by record as its line.
    Tree_Object *NewSolutionLine(ProgressionRecord *record, QPoint at, Node_Object *root);
    // The solution is over: the problem's check mode, which the page reads
    // as solved (the next command only says so, the file keeps it solved).
    void FinishSolution();
    // The lines, the finished mark and the count of solve commands go.
    void DropSolution();
    // The text of box as a node on holder, a scratch line of its own.
    Node_Object *BoxNode(const InputBox *box, std::unique_ptr<Tree_Object> &holder) const;
    // Shows message, opens the inputs for editing and focuses box; false.
    bool RefuseInput(const QString &message, InputBox *box);
    // A "values" element with one child per box, named as names says, the
    // box's text in its attribute "value".
    static void WriteBoxValues(QDomDocument &document, QDomElement &element,
                               const QStringList &names, const QList<InputBox *> &boxes);
    // The boxes from the children of every "values" element, by position
    // whatever their names; a missing child empties its box. The page takes
    // the focus first.
    void ReadBoxValues(const QDomElement &element, const QList<InputBox *> &boxes);

    // --- The page's calls ----------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void Refresh() override;
    void OkPressed() override;
    void SimplifyAll() override;
    // Removes the whole solution without asking and starts again.
    bool ConfirmClearSteps() override;
    // The page's test of a final line: one pass over the right side of the
    // line's equation, as the solvers make their lines.
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool ExplanationNeeded() override;
    // Solution lines are never edited: message 200.
    bool StepChangeRequest(Tree_Object *step, int index) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    // --- Fields, in declaration order ----------------------------------------
    std::unique_ptr<ValueNodeTools> tools;
    std::unique_ptr<ProgressionRecord> arithmetic;
    std::unique_ptr<ProgressionRecord> geometric;
    bool inputsPassed = true; // the last solve command passed the checks
    // The solve commands that changed the solution, which loading replays:
    // a command may only say that one check ended, without a line.
    int solveCommands = 0;

private:
    // Asks question; on Yes the solution goes and the form starts again.
    bool RestartIfAgreed(int question);
    // The first line or the next step; false when nothing was done.
    bool RunCommand();
};
