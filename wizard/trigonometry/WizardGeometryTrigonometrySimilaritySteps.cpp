// The similar-triangles wizard's later lines: the solving rewrites of the rule's equations, and the
// explanation steps that the lines receive.
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepContext.h"
#include "solve/EquationStages.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarityExplanation.h"

#include <memory>

namespace {

using Step = WizardGeometryTrigonometrySimilarityExplanation;

bool SidesEqual(const Node_Object *equation)
{
    return equation && equation->childCount == 2 &&
           EqualTrees(equation->firstChild, equation->lastChild);
}

bool IsNumber(const Node_Object *node)
{
    return node && node->type == NodeType::Value;
}

// A fraction of two numbers.
bool IsNumberRatio(const Node_Object *node)
{
    return node && node->type == NodeType::Dive && node->childCount == 2 &&
           IsNumber(node->firstChild) && IsNumber(node->lastChild);
}

// One solving rewrite of the equation in place (equation follows a
// replacement); whether it rewrote.
bool SolveOnce(SolveScope &scope, Node_Object *&equation)
{
    if (!equation)
        return false;
    bool changed = false;
    SolveForVariable(scope, equation, QString(), changed);
    return changed;
}

// One solving rewrite of each of the list's two equations; whether either
// rewrote.
bool SolveEach(SolveScope &scope, Node_Object *list)
{
    Node_Object *first = list->firstChild;
    Node_Object *second = list->lastChild;
    const bool firstChanged = SolveOnce(scope, first);
    const bool secondChanged = SolveOnce(scope, second);
    return firstChanged || secondChanged;
}

// Both equations of the list have sides of one value.
bool RatiosEqual(Node_Object *list)
{
    return list && Step::SidesEqualInValue(list->firstChild) &&
           Step::SidesEqualInValue(list->lastChild);
}

} // namespace

// The line holds its verdict already (a step of its own, or the end of the
// first line's explanation): a line is concluded once, however often Solve
// is pressed on it.
bool WizardGeometryTrigonometrySimilarity::HasConclusion(const Tree_Object *line)
{
    for (const auto &each : line->explanations) {
        const auto *step = dynamic_cast<const Explanation *>(each.get());
        if (step && step->rule == Step::kConclusionRule)
            return true;
    }
    return false;
}

namespace {

// A step on the line's root, appended to the line.
Step *NewStep(Tree_Object *line)
{
    auto *step = new Step(line->root);
    line->explanations.emplace_back(step);
    return step;
}

// A deep copy of the line's tree on a line of its own, for a trial that
// must leave the line and its explanations alone.
std::unique_ptr<Tree_Object> TrialLine(const Tree_Object *line)
{
    Node_Object *copy = line->root->CloneSubtree();
    copy->parent = copy->previous = copy->next = nullptr;
    auto trial = std::make_unique<Tree_Object>(0, 0, line->style, nullptr, copy);
    Node_Object::SetOwnerRecursive(trial.get(), trial->root);
    return trial;
}

} // namespace

void WizardGeometryTrigonometrySimilarity::NextStep()
{
    // The last line settled: a verdict was given, the solution is over.
    if (RunStepsToEnd(this) == RunStepsEnd::Unchanged)
        problem->LeaveCheck();
}

void WizardGeometryTrigonometrySimilarity::SimplifyStep(Tree_Object *&line, StepContext *context)
{
    if (!line || !line->root)
        return;
    Tree_Object *last = problem->LastLine();
    // The page's trial of a finished line runs without explanations: it
    // attaches no verdict.
    const bool conclude = context->explain && last && !HasConclusion(last);
    StepContext pass(*context);
    pass.graph = false;
    SolveScope scope(&pass);
    Node_Object *root = line->root;
    switch (SelectedRule()) {
    case AngleAngle:
    case SideAngleSide:
        // The verdict of angle-angle is part of the first explanation;
        // side-angle-side has none.
        if (SidesEqual(root->firstChild) && SidesEqual(root->lastChild))
            break;
        SolveEach(scope, root);
        break;
    case HypotenuseLeg:
        if (SidesEqual(root)) {
            const Node_Object *left = root->firstChild;
            const Node_Object *right = root->lastChild;
            if (conclude && ((IsNumber(left) && IsNumber(right)) ||
                             (IsNumberRatio(left) && IsNumberRatio(right))))
                ConcludeHypotenuseLeg(last, true);
        } else if (!SolveOnce(scope, line->root) && conclude) {
            // The solver may leave two forms of one value (0.5 = 1/2).
            ConcludeHypotenuseLeg(last, Step::SidesEqualInValue(line->root));
        }
        break;
    case SideSideSide:
        if (SidesEqual(root->firstChild) && SidesEqual(root->lastChild)) {
            if (conclude)
                ConcludeSideSideSide(last, true);
            break;
        }
        if (!SolveEach(scope, root) && conclude)
            ConcludeSideSideSide(last, RatiosEqual(root));
        break;
    default:
        break;
    }
    context->changed = context->changed || pass.changed;
}

// --- Explanations -----------------------------------------------------------------------

void WizardGeometryTrigonometrySimilarity::ExplainAngleAngle(Tree_Object *line,
                                                             const QString &name1,
                                                             const QString &name2,
                                                             const QString &name3,
                                                             const QString &name4)
{
    NewStep(line)->AngleAngleText(name1, name2, name3, name4);
}

void WizardGeometryTrigonometrySimilarity::ExplainHypotenuseLeg(Tree_Object *line,
                                                                const QString &h1,
                                                                const QString &h2,
                                                                const QString &leg1,
                                                                const QString &leg2)
{
    // One solving rewrite on a copy, on a scratch problem, tells whether
    // the verdict can be given at once.
    std::unique_ptr<Tree_Object> trial = TrialLine(line);
    std::unique_ptr<Data> scratch = problem->ScratchCopy(false);
    StepContext context(scratch.get(), false, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    bool changed = false;
    {
        SolveScope scope(&context);
        SolveForVariable(scope, trial->root, QString(), changed);
    }
    // Unchanged, the copy is the line: its ratios are equal or they are not.
    const bool holds = !changed && Step::SidesEqualInValue(trial->root);
    Step *step = NewStep(line);
    step->HypotenuseLegText(!changed, holds, h1, h2, leg1, leg2);
    if (!changed)
        step->rule = Step::kConclusionRule;
}

void WizardGeometryTrigonometrySimilarity::ExplainSideSideSide(Tree_Object *line)
{
    // The trial is the first solving rewrite of the later lines: a list of
    // equations without a variable is left alone by a whole pass, whose
    // verdict would then contradict the one the lines reach.
    std::unique_ptr<Tree_Object> trial = TrialLine(line);
    std::unique_ptr<Data> scratch = problem->ScratchCopy(false);
    StepContext context(scratch.get(), false, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    bool changed = false;
    {
        SolveScope scope(&context);
        changed = SolveEach(scope, trial->root);
    }
    Step *step = NewStep(line);
    step->SideSideSideText(!changed, !changed && RatiosEqual(trial->root));
    if (!changed)
        step->rule = Step::kConclusionRule;
}

void WizardGeometryTrigonometrySimilarity::ConcludeHypotenuseLeg(Tree_Object *line, bool holds)
{
    Step *step = NewStep(line);
    step->rule = Step::kConclusionRule;
    step->HypotenuseLegConclusionText(holds);
}

void WizardGeometryTrigonometrySimilarity::ConcludeSideSideSide(Tree_Object *line, bool holds)
{
    Step *step = NewStep(line);
    step->rule = Step::kConclusionRule;
    step->SideSideSideConclusionText(holds);
}
