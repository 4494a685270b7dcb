// The long-division wizard: the division typed into one prepared line, computed once and replayed
// on the page as the school diagram, with its own explanation panel, saving and printing.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/polynomial/LongDivisionLayout.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ExplanationWidget;

// "Long division" (topic 0 of the chapter "Polynomials"). Line 0 is the
// input: two bracket pairs joined by a division sign, the dividend in the
// first and the divisor in the second. The first Solve checks it and
// divides (DividePolynomials); every Solve replays one group of the
// recorded steps, as large as the visibility level makes it: the diagram
// grows below the input, and the division ends with the line
// P/D = Q + R/D. Each replayed step can be explained in a panel beside
// the diagram. The worksheet keeps the input line and the number of
// replayed steps; opening it replays them.
class WizardPolynomialLongDivision : public WizardObject
{
    Q_OBJECT
public:
    WizardPolynomialLongDivision(WizardType topic, Paper *page, Data *problem);
    ~WizardPolynomialLongDivision() override;

    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);

    // The text of an input check's code 1 to 10 (10: a number too large to
    // compute with exactly); "" for 0 and other codes.
    static QString DivisionInputMessage(int code);
    // Checks the division of the input line; the code is left in
    // inputErrorCode, the message in statusText when the code changed.
    bool CheckDivisionInput(Node_Object *root);
    // The end of the group of steps that starts at position for the level
    // (0 None: everything; 4 All: one step).
    LongDivisionStepIt AdvanceByVisibility(LongDivisionStepIt position, int level) const;

    // --- The page's calls ----------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void PaintBackground(QPainter *painter) override;
    void Refresh() override;
    bool ExplanationShown() override;
    // With a diagram step marked: the term as a clipboard document.
    bool CopyToClipboard() override;
    // Replays one recorded step; the first call checks and divides.
    void SolveStep() override;
    void OkPressed() override;
    void SimplifyAll() override;
    bool ConfirmClearSteps() override;
    bool ShowOwnExplanation() override;
    bool MousePressed(QMouseEvent *event) override;
    bool KeyPressed(QKeyEvent *event) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    bool PrintsItself() override;
    void PrintSolution(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    void VisibilityChanged() override;
    bool AllowSolutionChange() override;

    // --- Moving through the replayed steps ------------------------------------------
    // The steps the panel shows, in order: the last step of each replayed
    // group, rules left out.
    std::vector<LongDivisionStepIt> ShownSteps() const;
    void NextStep(LongDivisionStepIt position);
    void PreviousStep(LongDivisionStepIt position);
    // Makes the step the marked one: its diagram cell, or its line.
    void ShowStep(LongDivisionStepIt step);
    // New marks from the current line, or from the diagram at point.
    void UpdateMarks(std::optional<QPoint> point);

    // --- Fields, in declaration order ------------------------------------------------
    QString statusText;
    QString pendingMessage; // a failure of the division, shown at the end of the replay
    int replayedCount = 0;
    int inputErrorCode = 0;
    int lineCount = 0; // the problem's lines when the diagram or the last step line was placed
    LongDivisionSteps steps;
    LongDivisionStepIt nextStep; // the next step to replay; end when all are
    bool diagramShown = false;
    std::unique_ptr<LongDivisionLayout> layout; // null before the first Solve
    QString dividendVariable;
    QString divisorVariable;
    TermList dividend;
    TermList divisor;
    TermList remainder;
    TermList quotient;
    Tree_Object *firstResultLine = nullptr;   // owned by the problem
    Tree_Object *secondResultLine = nullptr;  // owned by the problem
    std::unique_ptr<LongDivisionMarks> marks; // deleted before the diagram's cells
    QPointer<ExplanationWidget> panel;        // a child of the page's viewport while open
    int diagramSelected = 0; // 1: a diagram step is shown or the diagram was clicked

private slots:
    void prevClicked();
    void nextClicked();
    void linkClicked(const QString &link);
    void closeClicked();

private:
    void CreateDivisionInputLine();
    void ResetDivisionState();
    void ClearDivisionSolution();
    // Replays until next step is target (or the end).
    void SolveUntil(LongDivisionStepIt target);
    // The checks of Solve and Solve all; true when steps may be replayed.
    bool BeginSolving();
    void ShowPendingMessage();
    void AppendDivisionLine(const LongDivisionStep &step);
    Tree_Object *BuildResultLine(bool zerosRemoved);
    void AddResultLine(bool zerosRemoved);
    void ScrollToY(int y);
    int VisibilityLevel() const;
    QColor ColourEntry(int entry) const;
    // The panel goes, the greying ends and the marked cells lose their marks.
    void ClosePanel();
    // Only the panel goes (and the step actions come back).
    void RemovePanel();
    // After a click on the panel's Previous or Next: the page takes the keys.
    void KeysBackToPage();
    void DeleteMarks();
    void SelectMarkedCells();
    // The marks' step's explanation text for the panel.
    void FillPanel(ExplanationWidget *widget);
    // Printing pieces.
    int PrintDivisionHeader(QPainter &painter, QPrinter &printer, int wrapWidth);
    static void PrintPageRule(QPainter &painter, int y);
    static void PrintStepHeading(QPainter &painter, int y, int number);
    void MeasurePrintExplanation(int section, int &height, int &width) const;
    void PrintExplanationBox(QPainter &painter, int section, int x, int y, int number);
    Tree_Object *LineAboveDiagram() const;
};
