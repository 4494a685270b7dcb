// A stand-in for the worksheet page as lines see it: a problem, message boxes and the page's flags.
#pragma once

#include "expr/LineHost.h"
#include "expr/edit/MatrixSizeChoice.h"

#include <QStringList>

#include <functional>

class LineStyle;

// Like a new page, its problem starts with one empty current line at
// (60, 100). Messages go to the program's boxes through MessagePresenter,
// so a MessageBoxRecorder sees them; nothing is painted.
class FakePage : public LineHost
{
public:
    explicit FakePage(LineStyle *style = nullptr);
    ~FakePage() override;
    FakePage(const FakePage &) = delete;
    FakePage &operator=(const FakePage &) = delete;

    void ShowError(int code) override;
    void UpdateProblem(Tree_Object *line) override;
    void UpdateView() override;
    void SetCaretVisible(bool visible) override;
    Data *Problem() const override;
    Tree_Object *CurrentLine() const override;
    bool ExplanationPanelOpen() const override;
    bool ExplanationShown() const override;
    void ExpectDigit() override;
    bool IsBusy() const override;
    void SetBusy(bool busy) override;
    bool SolveMode() const override;
    void SetSolveMode(bool solving) override;
    void SetEditable(bool editable) override;
    // Answers through matrixSizeAnswer; without one declines, as a user who cancels.
    bool AskMatrixSize(bool square, int &rows, int &columns) override;
    MatrixSizeChoice *MatrixSizes() override;
    // Answers lcmGcfChoice, as a user who picks it (0: cancels).
    int ChooseLcmOrGcf() override;
    // Asks through MessagePresenter, so a MessageBoxRecorder answers it; graphs records the trees
    // of the graph windows asked for.
    bool AskCatalogueQuestion(int code) override;
    void ShowGraph(Node_Object *tree) override;
    // Records the question and declines, as a user who cancels.
    bool ChooseSolveVariables(const QString &title, const QString &label, const QStringList &names,
                              int count) override;

    // The problem starts again from one line, the text read as pasted (the
    // parser with its repairs); its tree keeps its own sign. A text that
    // does not read stops the run.
    void StartProblem(const QString &text);

    Data *data;   // owned
    int busy = 0; // while non-zero no message box is shown
    bool caretOn = true;
    bool digitExpected = false;
    bool solveMode = false;
    bool editable = true;
    bool explanationPanelOpen = false;
    bool explanationShown = false;
    int viewUpdates = 0; // UpdateView calls so far
    int lcmGcfChoice = 0;
    int lcmGcfQuestions = 0;   // ChooseLcmOrGcf calls so far
    QStringList solveForNames; // the names of the last solve-for question
    QStringList graphs;        // TreeText of each tree a graph window was asked for
    int solveForBoxes = 0;     // and its number of choice boxes
    // Answers the matrix size question in place of the dialog: rows and
    // columns come in as the question starts; false cancels.
    std::function<bool(bool square, int &rows, int &columns)> matrixSizeAnswer;
    // The window's last accepted matrix size: the page's own window's, or
    // one that pages of the same window share.
    MatrixSizeChoice windowMatrixSize;
    MatrixSizeChoice *matrixSizes = &windowMatrixSize;
};
