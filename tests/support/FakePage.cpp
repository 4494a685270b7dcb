// A stand-in for the worksheet page as lines see it: a problem, message boxes and the page's flags.
#include "support/FakePage.h"

#include "app/MessageCatalogue.h"
#include "app/MessagePresenter.h"
#include "app/ProductIdentity.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

// Plays the host of worksheet lines without a window. It owns a Data whose lines are created with
// this page as host, and answers their requests from public fields that a test sets beforehand or
// reads afterwards. Messages and yes/no questions go on to MessagePresenter, while view updates,
// graphs and solve-for questions are only recorded.
FakePage::FakePage(LineStyle *style) : data(new Data(this))
{
    data->AppendLine(new Tree_Object(60, 100, style, this, nullptr), true);
}

FakePage::~FakePage()
{
    delete data;
}

void FakePage::StartProblem(const QString &text)
{
    data->RemoveLinesFrom(0);
    // With its lines gone the problem has no current one, so the index is cleared before the new
    // line is appended.
    data->currentIndex = -1;
    // Parsing needs a line to work on before the real one exists. The scratch line serves for
    // that, and the finished tree is then handed to the new line.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &scratch);
    if (!tree)
        qFatal("unreadable problem text: %s", qPrintable(text));
    data->AppendLine(new Tree_Object(60, 100, nullptr, this, tree), true);
}

void FakePage::ShowError(int code)
{
    // Code 0 stands for no error, and a busy page stays silent, so a test that expects a box must
    // leave busy at zero.
    if (code == 0 || busy)
        return;
    MessagePresenter::Show(ProgramCaption, MessageText(code), MessageIcon::Information,
                           MessageButton::Ok | MessageButton::Default);
}

void FakePage::UpdateProblem(Tree_Object *line)
{
    // A line that is not part of this problem, or a null one, is left unmeasured.
    if (line && data->IndexOfLine(line) >= 0)
        line->Measure();
}

void FakePage::UpdateView()
{
    ++viewUpdates;
}

void FakePage::SetCaretVisible(bool visible)
{
    caretOn = visible;
}

Data *FakePage::Problem() const
{
    return data;
}

Tree_Object *FakePage::CurrentLine() const
{
    return data->CurrentLine();
}

bool FakePage::ExplanationPanelOpen() const
{
    return explanationPanelOpen;
}

bool FakePage::ExplanationShown() const
{
    // An open panel counts as shown even when explanationShown is false.
    return explanationShown || explanationPanelOpen;
}

void FakePage::ExpectDigit()
{
    digitExpected = true;
}

bool FakePage::IsBusy() const
{
    return busy != 0;
}

void FakePage::SetBusy(bool busy)
{
    this->busy = busy ? 1 : 0;
}

bool FakePage::SolveMode() const
{
    return solveMode;
}

void FakePage::SetSolveMode(bool solving)
{
    solveMode = solving;
}

void FakePage::SetEditable(bool editable)
{
    this->editable = editable;
}

bool FakePage::AskMatrixSize(bool square, int &rows, int &columns)
{
    // An unset std::function tests false, which spares the call and reads as a cancelled dialog;
    // otherwise the answer may change rows and columns through the references.
    return matrixSizeAnswer && matrixSizeAnswer(square, rows, columns);
}

MatrixSizeChoice *FakePage::MatrixSizes()
{
    return matrixSizes;
}

int FakePage::ChooseLcmOrGcf()
{
    ++lcmGcfQuestions;
    return lcmGcfChoice;
}

bool FakePage::ChooseSolveVariables(const QString &, const QString &, const QStringList &names,
                                    int count)
{
    solveForNames = names;
    solveForBoxes = count;
    // Declining leaves the caller without a choice, but the names and box count above stay for the
    // test to check.
    return false;
}

bool FakePage::AskCatalogueQuestion(int code)
{
    return MessagePresenter::Show(ProgramCaption, MessageText(code), MessageIcon::Question,
                                  MessageButton::Yes | MessageButton::Default,
                                  MessageButton::No | MessageButton::Escape) == MessageButton::Yes;
}

void FakePage::ShowGraph(Node_Object *tree)
{
    // The tree is kept as text, so the record stays valid after the tree itself changes or is
    // deleted.
    graphs << TreeText::Write(tree);
}
