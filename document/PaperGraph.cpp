// The page's graph commands, and the page as the host of the graph windows it opens.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "app/WaitCursor.h"
#include "document/CommandRecord.h"
#include "document/ExplainWidget.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/PanelInView.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"

#include <QApplication>

#include <memory>

// --- The graph commands --------------------------------------------------------

void Paper::StartGraphing()
{
    solveMode = false;
    // Graphing starts afresh: a solution found before is no result of it.
    ResetWholeState();
    data->EnterGraphMode();
}

bool Paper::DropSolvingSteps()
{
    const Tree_Object *first = data->FirstLine();
    const Node_Object *root = first ? first->root : nullptr;
    if (root && root->Category() != NodeCategory::Relation && root->type != NodeType::Forest) {
        ShowError(kGraphOnlyRelations);
        return false;
    }
    if (!AskYesNo(this, kDeleteStepsBeforeGraphing))
        return false;
    data->RemoveLinesFrom(1);
    data->SetCurrentIndex(0);
    StartGraphing();
    return true;
}

bool Paper::GraphSolvedProblem(bool graphableCounts)
{
    // A final solution, or one the test finds graphable when that counts,
    // gets its graphing pass among the solving steps; check mode is the
    // solution's and stays.
    const bool finished = data->CheckMode();
    bool graphable = false;
    if (!finished)
        graphable = ProblemCommands(*data).IsGraphableResult();
    if (finished || (graphableCounts && graphable)) {
        ProblemCommands(*data).MakeGraphStep();
        data->SetCheckMode(finished);
        ShowLastLine();
        return false;
    }
    return DropSolvingSteps();
}

void Paper::Graph()
{
    const CommandRecord record(*data, LineOrigin::Command::Graph);
    if (!StartStepCommand())
        return;
    lastRunAll = false;
    if (data->lines.size() == 1)
        StartGraphing();
    if (solveMode) {
        if (GraphSolvedProblem(false))
            Graph();
        return;
    }
    caretOn = false;
    UpdateContents();
    editable = false;
    ProblemCommands(*data).MakeGraphStep();
    ShowLastLine();
}

void Paper::GraphAll()
{
    const CommandRecord record(*data, LineOrigin::Command::Graph);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = []() {
        // A message shown on the way already gave the cursor back.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    StartRun();
    if (wizard) {
        editable = false;
        setFocus();
        wizard->SimplifyAll();
        restoreCursor();
        return;
    }
    if (!LastLineComplete()) {
        restoreCursor();
        return;
    }
    if (data->lines.size() == 1)
        StartGraphing();
    if (solveMode) {
        if (GraphSolvedProblem(true))
            Graph();
        restoreCursor();
        return;
    }
    caretOn = false;
    UpdateContents();
    editable = false;
    int before = -2;
    StepContext::RepeatPasses(
        *data,
        [&]() {
            before = data->LastIndex();
            ProblemCommands(*data).MakeGraphStep();
            // Each graph step ends where one Graph command would.
            if (data->LastIndex() != before)
                data->LastLine()->origin.endsStep = true;
            return data->LastIndex() != before;
        },
        [&]() -> const Node_Object * { return data->LastRoot(); });
    // Its last graph step made nothing (the graphing process ended there).
    if (Tree_Object *last = data->LastLine())
        last->origin.nothingAfter = LineOrigin::Command::Graph;
    ShowLastLine();
    restoreCursor();
}

// --- The host of the graph windows ------------------------------------------------

void Paper::ShowGraph(Node_Object *tree)
{
    if (!tree)
        return;
    // Graph pressed again at the end of the process: the window already
    // open on this line comes to the front instead of another like it.
    if (graphWindow && graphWindow->Draws(tree)) {
        graphWindow->show();
        graphWindow->raise();
        graphWindow->activateWindow();
        return;
    }
    graphWindow = OpenGraphWindow(this, data, tree);
}

QObject *Paper::GraphHostObject()
{
    return this;
}

QString Paper::GraphTitlePrefix() const
{
    return mainWindow ? mainWindow->PageTitlePrefix(const_cast<Paper *>(this)) : QString();
}

int Paper::GraphPrintLeftMargin() const
{
    return leftMargin;
}

QRect Paper::GraphKeepClear() const
{
    if (!explainPanel || !explainPanel->isVisible())
        return QRect();
    const QRect outer = PanelInView::Outer(this, explainPanel);
    const QRect seen =
        QRect(ContentsToViewport(outer.topLeft()), outer.size()).intersected(viewport()->rect());
    if (seen.isEmpty())
        return QRect();
    return QRect(viewport()->mapToGlobal(seen.topLeft()), seen.size());
}

void Paper::RepaintContents()
{
    UpdateContents();
}

void Paper::GraphWindowClosed(GraphData *)
{
    viewport()->setFocus();
}

bool Paper::PrintGraph(GraphData *window)
{
    std::unique_ptr<PrintSetup> setup;
    {
        WaitCursor cursor;
        setup = std::make_unique<PrintSetup>(mainWindow, window, window);
    }
    setup->exec();
    return true;
}
