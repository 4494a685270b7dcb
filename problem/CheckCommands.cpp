// The problem's check commands: the check of a finished solution by substitution, and the comparison of a step
// the user typed with the program's own result.
//
// They are members of the problem model, defined beside the pass they drive.
#include "expr/Data.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "expr/BusyGuard.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/MatrixInverseRules.h"
#include "simplify/StepContext.h"
#include "solve/SolutionStatements.h"
#include "solve/StepPass.h"

#include <memory>

namespace
{

// The solve-for text of a problem graphed through its solving commands.
const char kGraphSolveFor[] = "yg";

} // namespace

// --- Check solution ----------------------------------------------------------

void Data::CheckSolution()
{
    if (pendingMessage > 0) {
        PostMessage(pendingMessage);
        return;
    }
    Tree_Object *last = LastLine();
    if (!last)
        return;
    // An inverse is checked by its product with the matrix: A·A⁻¹ = I.
    if (inverseMatrixResult && last->root && last->root->type == NodeType::Matrix) {
        AppendInverseCheckLine(*this);
        return;
    }
    // Only a final solution (check mode) or a check under way (check done,
    // the substituted line still being worked out) can be checked.
    if (checkMode == checkDone) {
        PostMessage(kCheckNotApplicable);
        return;
    }
    StepContext context(this, graphMode, true);
    if (checkMode) {
        if (!HasCheckableSolution(&context)) {
            PostMessage(kCheckNotApplicable);
            return;
        }
        AppendCheckStartLine();
        if (host)
            host->UpdateProblem(LastLine());
    }
    Tree_Object *added = nullptr;
    StepContext::RepeatPasses(
        [&]() {
            AppendSolverStep(added, LastIndex(), LastVisibleIndex());
            return added && !added->visible;
        },
        LastLine()->root);
    if (!added) {
        ReportNoFurtherStep();
        return;
    }
    if (host && added->visible)
        host->UpdateProblem(added);
}

void Data::AppendCheckStartLine()
{
    Tree_Object *first = FirstLine();
    if (!first || !first->root)
        return;
    std::unique_ptr<Tree_Object> line(NewLine(LastIndex(), LastIndex()));
    if (!line)
        return;
    Node_Object::DeleteSubtree(line->root);
    line->root = first->root->CloneSubtree();
    line->root->parent = line->root->previous = line->root->next = nullptr;
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    line->PlaceCursorIn(line->root);
    auto step = std::make_unique<Explanation>(line->root);
    step->rule = "StartCheck";
    ExplainStartCheck(*step);
    line->explanations.push_back(std::move(step));
    line->visible = visibilityLevel != 0;
    AppendLine(line.release(), true);
}

// --- Check your work -----------------------------------------------------------

bool Data::CheckYourWork()
{
    if (lines.size() < 2)
        return false;
    Tree_Object *user = LastLine();
    Tree_Object *before = lines[lines.size() - 2].get();
    Node_Object::UpdateValuesRecursive(user->root);
    Node_Object::UpdateValuesRecursive(before->root);
    // An unfinished line: the user goes on typing.
    if (!user->Tidy(user->root))
        return true;
    const bool graph = solveFor == QLatin1String(kGraphSolveFor);

    if (EqualTrees(user->root, before->root)) {
        if (host && host->AskCatalogueQuestion(kStepNotManipulated))
            return true;
        DropLastLine();
        return false;
    }

    // Where the program's own steps end from the line before, and from the
    // user's line: one end means the user's step was an equality.
    Tree_Object expected(0, 0, before->style, nullptr, before->root->CloneSubtree());
    RunToEnd(expected.root, graph);
    if (EqualTrees(user->root, expected.root)) {
        ForgetStepState();
        PostMessage(kWorkCorrectToTheEnd);
        SetCurrentIndex(-1);
        return false;
    }
    Tree_Object reached(0, 0, user->style, nullptr, user->root->CloneSubtree());
    RunToEnd(reached.root, graph);
    const bool correct = EqualTrees(reached.root, expected.root);
    ForgetStepState();
    if (correct) {
        if (host && host->AskCatalogueQuestion(kManipulationCorrect)) {
            AppendUserStep();
            return true;
        }
        SetCurrentLine(LastLine());
        return false;
    }
    if (host && host->AskCatalogueQuestion(kManipulationIncorrect))
        return true;
    DropLastLine();
    return false;
}

void Data::RunToEnd(Node_Object *&tree, bool graph)
{
    ForgetStepState();
    // The comparison is no step of the problem: the rules' messages stay unseen.
    BusyGuard busy(*this, true);
    StepContext context(this, graph, realArithmetic);
    context.explain = false;
    context.changed = true;
    StepContext::RepeatPasses(
        [&]() {
            if (!tree || !context.changed || checkMode)
                return false;
            tree = RunStepPass(context, tree);
            return tree && context.changed && !checkMode;
        },
        tree);
}

void Data::ForgetStepState()
{
    SetResultTree(nullptr, true);
    ResetState(false);
}

void Data::AppendUserStep()
{
    if (lines.empty())
        return;
    if (lines.size() == 1 && solveFor.isEmpty()) {
        bool cancelled = true;
        const bool chosen = SelectSolveFor(host, cancelled, FirstLine());
        if (host)
            host->SolveForEnabled(chosen);
        if (cancelled)
            return;
    }
    std::unique_ptr<Tree_Object> line(NewLine(LastIndex(), LastVisibleIndex()));
    if (!line)
        return;
    if (line->root) {
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        line->PlaceCursorIn(line->root);
    }
    line->typed = true;
    line->visible = true;
    Tree_Object *added = line.release();
    AppendLine(added, true);
    SetCurrentLine(added);
    if (host) {
        host->UpdateProblem(added);
        host->SetEditable(true);
    }
    ForgetStepState();
}

void Data::DropLastLine()
{
    if (lines.empty())
        return;
    RemoveLinesFrom(LastIndex());
    Tree_Object *last = LastLine();
    if (!last)
        return;
    SetCurrentLine(last);
    if (host)
        host->UpdateProblem(last);
}
