// The line wizard's graph windows: opened at the end of a solution, marked with the topic's points,
// and forgotten one by one as they close.
#include "solve/StepPass.h"
#include "wizard/geometry/WizardLine.h"

#include "document/Paper.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "graph/GraphData.h"
#include "simplify/StepContext.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTrees.h"

#include <QVector>

namespace {

// Passes of context over line's root until one changes nothing, silently.
void ToGraphableForm(StepContext context, Tree_Object *line)
{
    context.graph = true;
    context.SuspendExplain();
    BusyGuard busy(*context.problem, true);
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            // A pass may hand back another root, so it is stored each time. The passes also stop
            // when no root is left, which is why callers must be ready for a line without one.
            line->root = RunStepPass(context, line->root);
            return context.changed && line->root;
        },
        [&]() -> const Node_Object * { return line->root; });
}

} // namespace

// Brings a clone of the typed line to graphable form, so the line on the worksheet stays as typed.
// The caller owns the result, and null means there is no typed line.
std::unique_ptr<Tree_Object> WizardLine::GraphableFirstLine()
{
    Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return nullptr;
    auto line = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page,
                                              first->root->CloneSubtree());
    ToGraphableForm(StepContext(problem, true, problem->RealArithmetic(), &RunStepPass),
                    line.get());
    return line;
}

// Builds a system of two rows: the typed line in graphable form, then the answer at lineIndex as
// it stands. The index is not tested here, as Graph has already done so. A null context is
// replaced by a new one.
std::unique_ptr<Tree_Object> WizardLine::ThroughPointGraphTree(StepContext *context, int lineIndex)
{
    Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return nullptr;
    // This line lives only until the method returns, so its root is copied into the system and not
    // moved.
    Tree_Object given(0, 0, page ? page->style : nullptr, page, first->root->CloneSubtree());
    ToGraphableForm(context ? *context
                            : StepContext(problem, true, problem->RealArithmetic(), &RunStepPass),
                    &given);
    if (!given.root)
        return nullptr;
    // The given line and the line through the point, as one system.
    auto system = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, nullptr);
    auto *rows = new Forest_Object(system.get(), false);
    Node_Object *row = LineTrees::Copy(given.root, system.get());
    // A null predecessor puts the row first. The answer is then inserted after it, which keeps the
    // given line ahead of its parallel or perpendicular.
    Node_Object::InsertChildAfter(row, rows, nullptr);
    Tree_Object *answer = problem->lines[static_cast<size_t>(lineIndex)].get();
    Node_Object::InsertChildAfter(LineTrees::Copy(answer->root, system.get()), rows, row);
    LineTrees::SetRoot(system.get(), rows);
    return system;
}

void WizardLine::Graph(StepContext *context, int lineIndex)
{
    // A worksheet being loaded replays its presses without windows.
    if (!page || problem->IsPaperBusy())
        return;
    if (lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    if ((topic == WizardLineXIntercept || topic == WizardLineYIntercept) && substitutionPending)
        page->Explanation(true);
    // Owns a tree made just for this graph, until the method returns. Below, tree only points into
    // it, or into the worksheet line when no such tree was needed.
    std::unique_ptr<Tree_Object> own;
    Node_Object *tree = problem->lines[static_cast<size_t>(lineIndex)]->root;
    // The range relies on the x-intercept, y-intercept and slope topics standing next to each
    // other in the topic values.
    if (topic >= WizardLineXIntercept && topic <= WizardLineFindSlope)
        own = GraphableFirstLine();
    else if (topic == WizardLineParallelThroughPoint ||
             topic == WizardLinePerpendicularThroughPoint)
        own = ThroughPointGraphTree(context, lineIndex);
    if (own)
        tree = own->root;
    auto *window = new GraphData(page, this, getTranslatedTopic(topic), problem, tree);
    graphWindows.append(window);
    MarkGraph(window, lineIndex - 1, false);
    window->show();
}

// Used both for a new window and, with update set, for one already open. Note the argument order
// of the segment calls: both x values come first, then both y values.
void WizardLine::MarkGraph(GraphData *window, int interceptIndex, bool update)
{
    const double x1 = BoxValue(x1Box);
    const double y1 = BoxValue(y1Box);
    const double x2 = BoxValue(x2Box);
    const double y2 = BoxValue(y2Box);
    switch (topic) {
    case WizardLineMidpoint:
        window->ShowMidpointSegment(x1, x2, y1, y2);
        break;
    case WizardLineDistanceTwoPoints:
    case WizardLineSlopeTwoPoints:
        window->ShowSegment(x1, x2, y1, y2);
        break;
    case WizardLineThroughTwoPoints:
        window->ShowTwoPointLine(x1, x2, y1, y2);
        break;
    case WizardLinePointSlope:
        window->ShowPointSlopeLine(x1, y1);
        break;
    case WizardLineXIntercept:
    case WizardLineYIntercept:
        // An index outside the lines is not an error. A new window then shows its curves without
        // an intercept, and an update leaves the window as it is.
        if (interceptIndex >= 0 && interceptIndex <= problem->LastIndex())
            window->ShowIntercept(topic, problem->lines[static_cast<size_t>(interceptIndex)]->root);
        else if (!update)
            window->ShowCurves();
        break;
    case WizardLineDetermineIfHorizontal:
        window->ShowLineCurves();
        break;
    case WizardLineFindSlope:
    case WizardLineDetermineIfVertical:
    case WizardLineDetermineIfParallel:
    case WizardLineDetermineIfPerpendicular:
        window->ShowCurves();
        break;
    case WizardLineParallelThroughPoint:
    case WizardLinePerpendicularThroughPoint:
        window->ShowWithPoint(x1, y1);
        break;
    case WizardEvaluateLinearEquation:
        // The point list is given once, when the window opens. Updates leave it alone.
        if (!update)
            window->ShowPointList(QVector<double>(resultX.begin(), resultX.end()),
                                  QVector<double>(resultY.begin(), resultY.end()));
        break;
    default:
        break;
    }
}

// A window that is null or no longer in the list is ignored. Others are marked from
// graphStepIndex, which the solving steps set when they reach their conclusion.
void WizardLine::UpdateGraph(GraphData *window)
{
    if (!window || !graphWindows.contains(window))
        return;
    MarkGraph(window, graphStepIndex, true);
}

void WizardLine::GraphClosed(GraphData *window)
{
    graphWindows.removeAll(window);
    // The list holds guarded pointers, which turn null when their window is destroyed. Those
    // entries are cleared out here along with the closing one.
    graphWindows.removeAll(nullptr);
}

QList<GraphData *> WizardLine::GraphWindows() const
{
    QList<GraphData *> open;
    // Entries whose window is gone are passed over, so callers get no null pointers.
    for (const QPointer<GraphData> &window : graphWindows)
        if (window)
            open.append(window.data());
    return open;
}
