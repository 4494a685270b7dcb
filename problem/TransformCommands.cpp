// The problem's transformation commands: a manipulation or conversion of the selected part of the
// last line, and the list computations.
#include "problem/ProblemCommands.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/NotationConversions.h"
#include "solve/StepPass.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kAlwaysShownLevel = 5;
constexpr int kListDoneLevel = 4;

} // namespace

Node_Object *ConversionTarget(Tree_Object *source, Tree_Object *line)
{
    if (!source->selectionStart || !source->selectionEnd || !line->selectionStart ||
        !line->selectionEnd)
        return line->root;
    source->ClearMarks();
    for (Node_Object *first = line->selectionStart; first; first = first->parent) {
        for (Node_Object *second = line->selectionEnd; second; second = second->parent) {
            if (second == first)
                return first;
        }
    }
    return line->root;
}

int ProblemCommands::AskEquationFactor(Node_Object *target)
{
    if (!IsTwoEquationSystem(target)) {
        problem.PostMessage(kOnlyTwoEquationSystem);
        return 0;
    }
    return problem.host ? problem.host->AskScaleFactor() : 0;
}

namespace {

// The shared road of both commands: a transformed copy of the last line
// with the selection mapped, the transformation on its target, and the
// copy appended when it changed. apply returns whether it changed the tree,
// or nothing at all when the command ends there (the copy is dropped).
bool TransformLastLine(Data &problem,
                       const std::function<int(Node_Object *&target, Tree_Object *line)> &apply)
{
    Tree_Object *source = problem.LastLine();
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), -1));
    if (!line)
        return false;
    line->MapSelectionFrom(line->root, source->root);
    line->transformed = true;
    Node_Object *target = ConversionTarget(source, line.get());
    line->selectionStart = line->selectionEnd = nullptr;
    // The rules move nodes about through the tree's own links: the line's
    // root field must not double as the rules' reference, or a rule that
    // wraps the root would see its own holder.
    const bool whole = target == line->root;
    const int result = apply(target, line.get());
    if (result < 0)
        return false;
    if (whole && target)
        line->root = target;
    line->PlaceCursorIn(line->root);
    bool found = false;
    line->CursorToPlaceholder(line->root, found);
    if (!result)
        return false;
    Tree_Object *added = line.release();
    if (problem.host && problem.LastVisibleIndex() >= 0)
        problem.host->PlaceBelow(problem.lines[problem.LastVisibleIndex()].get(), added);
    problem.AppendLine(added, true);
    problem.MarkManipulated();
    if (problem.host)
        problem.host->UpdateProblem(added);
    return true;
}

} // namespace

bool ProblemCommands::Manipulate(int code, bool withExplanations)
{
    Tree_Object *last = problem.LastLine();
    if (!last)
        return false;
    // A final line that only reorders the problem as typed is no answer yet.
    if (problem.LastIndex() > 0 && last->stepLevel == kAlwaysShownLevel &&
        !RearrangesFirstLine(problem.LastIndex())) {
        problem.PostMessage(kProblemAlreadySolved);
        return false;
    }
    if (problem.lines.size() == 1 && problem.SolveFor().isEmpty()) {
        if (!last->Tidy(last->root))
            return false;
        // The variable of a relation or system is chosen without a
        // question: a manipulation that needs one says so itself.
        problem.SetSolveForWithoutQuestion(last);
    }
    StepContext context(&problem, false, false, &RunStepPass);
    if (!last->Tidy(last->root))
        return false;
    if (!withExplanations)
        context.explain = false;
    const bool added = TransformLastLine(problem, [&](Node_Object *&target, Tree_Object *) {
        if (code == kMultiplyEquationBy || code == kDivideEquationBy) {
            const int factor = AskEquationFactor(target);
            if (factor == 0)
                return -1;
            return ScaleEquation(target, context, code, factor) ? 1 : 0;
        }
        const bool changed = ApplyManipulation(code, context, target);
        // A solving step the manipulation ran may have stopped (a zero
        // determinant): its message is the command's to make pending.
        context.ReportRefusal();
        return changed ? 1 : 0;
    });
    // Sums multiplied out are not for the simplifier to factor again: that
    // would only undo the expansion, a line later.
    if (added && code == kExpand)
        problem.ClearManipulated();
    return added;
}

bool ProblemCommands::Convert(int code)
{
    Tree_Object *last = problem.LastLine();
    if (!last)
        return false;
    if (problem.lines.size() == 1 && problem.SolveFor().isEmpty()) {
        if (!last->Tidy(last->root))
            return false;
        bool cancelled = false;
        const bool chosen = problem.ChooseSolveFor(cancelled, last);
        if (problem.host)
            problem.host->SolveForEnabled(chosen);
        if (cancelled)
            return false;
    }
    if (!last->Tidy(last->root))
        return false;
    StepContext context(&problem, false, false, &RunStepPass);
    context.explain = false;
    return TransformLastLine(problem, [&](Node_Object *&target, Tree_Object *) {
        return ApplyConversion(context, target, code) ? 1 : 0;
    });
}

void ProblemCommands::LcmGcfStep(int code)
{
    Tree_Object *last = problem.LastLine();
    if (!last || !last->Tidy(last->root))
        return;
    StepContext context(&problem, false, false, &RunStepPass);
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), -1));
    if (!line)
        return;
    bool any = false;
    const auto step = [&]() {
        bool changed = false;
        Node_Object *root = line->root;
        ComputeLcmGcf(context, root, changed, code);
        any = any || changed;
        return changed && line->root;
    };
    if (!problem.LcmMode() && !problem.GcfMode())
        StepContext::RepeatPasses(problem, step,
                                  [&]() -> const Node_Object * { return line->root; });
    else
        step();
    if (!any) {
        last->stepLevel = std::max(last->stepLevel, kListDoneLevel);
        return;
    }
    line->PlaceCursorIn(line->root);
    Tree_Object *added = line.release();
    if (problem.host && problem.LastVisibleIndex() >= 0)
        problem.host->PlaceBelow(problem.lines[problem.LastVisibleIndex()].get(), added);
    problem.AppendLine(added, true);
    if (problem.host)
        problem.host->UpdateProblem(added);
}
