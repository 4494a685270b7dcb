// The solve step of the wizards whose lines after the first come from the step engine.
#include "wizard/RunStepsToEnd.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "wizard/WizardObject.h"

#include <memory>

namespace {

// What one pass of the loop did.
enum class Appended { Nothing, Unchanged, Hidden, Shown };

// Makes the next line from the last one and appends it when it differs.
Appended AppendNextLine(WizardObject *wizard, bool reportEnd)
{
    Data *problem = wizard->problem;
    const int last = problem->LastIndex();
    if (last < 0)
        return Appended::Nothing;
    const int lastVisible = problem->LastVisibleIndex();
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    Tree_Object *lastLine = problem->LastLine();
    // Tidy has said what is wrong with the line.
    if (!lastLine->Tidy(lastLine->root))
        return Appended::Nothing;
    Tree_Object *made = problem->NewLine(last, lastVisible);
    if (!made)
        return Appended::Nothing;
    // The wizard may hand back a line of its own in place of the copy.
    Tree_Object *step = made;
    wizard->SimplifyStep(step, &context);
    std::unique_ptr<Tree_Object> line(step);
    if (step != made)
        delete made;
    if (line->root)
        line->PlaceCursorIn(line->root);
    if (EqualTrees(line->root, lastLine->root)) {
        if (wizard->page && reportEnd)
            wizard->page->ShowError(kNoFurtherSimplification);
        return Appended::Unchanged;
    }
    ProblemCommands(*problem).UpdateLineVisibility(line.get(), true);
    const bool shown = line->visible;
    problem->AppendLine(line.release(), true);
    return shown ? Appended::Shown : Appended::Hidden;
}

} // namespace

RunStepsEnd RunStepsToEnd(WizardObject *wizard, bool reportEnd)
{
    if (!wizard || !wizard->problem)
        return RunStepsEnd::Stopped;
    Data *problem = wizard->problem;
    const int before = problem->LastIndex();
    Appended appended = Appended::Hidden;
    for (int pass = 0; pass < StepContext::kMaxPasses && appended == Appended::Hidden; ++pass)
        appended = AppendNextLine(wizard, reportEnd);
    // Still hidden after the bound: the wizard's step never settles.
    if (appended == Appended::Hidden)
        StepChecks::ReportBoundHit(problem->checks, problem->LastLine()->root);
    const bool added = problem->LastIndex() != before;
    Paper *page = wizard->page;
    if (page && added) {
        page->UpdateProblem(problem->LastLine());
        page->UpdateContents();
    }
    if (added)
        return RunStepsEnd::Added;
    return appended == Appended::Unchanged ? RunStepsEnd::Unchanged : RunStepsEnd::Stopped;
}
