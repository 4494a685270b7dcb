// The seven statistics topics: their titles, first lines and stages.
#include "wizard/algebra/WizardStatisticTopics.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "solve/StepPass.h"
#include "wizard/algebra/StatStepper.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardStatisticTopicExplanations.h"

namespace {

// The stage line's place before the base puts it below the last line.
int StageX(Data *problem)
{
    // Without a line yet the x falls back to 0. The stage calls in this file pass 0 as their y
    // beside it.
    const Tree_Object *last = problem->LastLine();
    return last ? last->originX : 0;
}

// The first press after the sorted list: the list with its values
// simplified (decimals to fractions in Integer arithmetic, fractions to
// decimals in Real); null when nothing needs it.
Tree_Object *PrepareList(WizardStatistic *wizard)
{
    // A null answer tells ListTopicStep to build the stage in the same press; a tree is shown as a
    // line of its own and the stage waits for the next press.
    Data *problem = wizard->problem;
    Tree_Object *last = problem->LastLine();
    StatStepper *stepper = wizard->stepper.get();
    if (!last)
        return nullptr;
    const bool real = problem->RealArithmetic();
    // Integer arithmetic with a decimal in the list: the simplified list is returned without the
    // comparison made further down.
    if (!real && ContainsDecimal(last->root, false))
        return stepper->SimplifyListValues(problem, wizard->page);
    if (real && stepper->tools->HasNumberFraction(last->root)) {
        // The conversion rewrites nodes in place, so it works on a copy and the line already shown
        // keeps its fractions.
        Tree_Object *copy = CopyStep(last, stepper->tools.get());
        StepContext context(problem, false, real, &RunStepPass);
        context.changed = true;
        stepper->tools->FractionsToDecimals(copy->root, &context);
        return copy;
    }
    // Reached in Integer arithmetic without decimals and in Real arithmetic without number
    // fractions.
    Tree_Object *simplified = stepper->SimplifyListValues(problem, wizard->page);
    // An unchanged list would show the same line twice. It is dropped, and null lets the stage
    // follow at once.
    if (simplified && EqualTrees(simplified->root, last->root)) {
        // lastStep is set back to the line that stays before the delete, so that it cannot be left
        // pointing at the discarded tree.
        stepper->lastStep = last;
        delete simplified;
        return nullptr;
    }
    return simplified;
}

// The list topics' press: list preparation, the stage, then passes.
template <class Stage>
Tree_Object *ListTopicStep(WizardStatistic *wizard, int &stepCounter, Stage stage)
{
    // stepCounter is the topic's own member, taken by reference so that it lasts from press to
    // press: 0 after the sorted list, 1 after a simplified list, 2 once the stage is built, higher
    // for the passes after it. With a list to simplify, the first press goes 0 to 1 and the second
    // 1 to 2; with nothing to simplify, the first press goes from 0 through 1 to 2.
    Data *problem = wizard->problem;
    Tree_Object *last = problem->LastLine();
    // A final line ends the topic whatever the counter says; the line already there is returned,
    // not a new one.
    if (IsFinalStep(last)) {
        wizard->SetSolved(true);
        return last;
    }
    if (stepCounter == 0) {
        // Raised before the attempt, so the preparation is tried once and a prepared list leads to
        // the stage on the next press.
        stepCounter = 1;
        if (Tree_Object *prepared = PrepareList(wizard))
            return prepared;
        stepCounter = 2;
        return stage(last);
    }
    if (stepCounter == 1) {
        stepCounter = 2;
        return stage(last);
    }
    ++stepCounter;
    Tree_Object *step = wizard->NextVisibleStep();
    // No further step counts as the end just as a final line does.
    if (!step || IsFinalStep(step))
        wizard->SetSolved(true);
    return step;
}

// The mean-based topics' press: a final line opens the next stage until
// the last one; otherwise one more shown line.
template <class Stage>
Tree_Object *MeanTopicStep(WizardStatistic *wizard, int &stepCounter, int lastStage, Stage stage)
{
    // stepCounter is the number of stages opened after the mean, and lastStage is how many the
    // topic has. For the standard deviation lastStage is 2: 0 is the mean, 1 the variance, 2 the
    // root.
    Data *problem = wizard->problem;
    Tree_Object *last = problem->LastLine();
    if (IsFinalStep(last)) {
        // Without a line or a root there is no right side to hand to a stage, so this ends the
        // solution too.
        if (stepCounter >= lastStage || !last || !last->root) {
            wizard->SetSolved(true);
            return last;
        }
        // The counter must rise before the call, because the stage callbacks read it to choose
        // their formula.
        ++stepCounter;
        // The last child of the root is the right side of the finished equation. It is passed as a
        // pointer into that line's tree, so it is valid only as long as the line.
        return stage(last->root->lastChild);
    }
    Tree_Object *step = wizard->NextVisibleStep();
    // A final line of an earlier stage does not solve the problem; the next press finds it as the
    // last line and opens the next stage.
    if ((!step || IsFinalStep(step)) && stepCounter >= lastStage)
        wizard->SetSolved(true);
    return step;
}

// A number 0, the mean of a sample whose values cancel.
bool IsZeroValue(const Node_Object *node)
{
    // The node itself must be a number: null or an expression that merely works out to 0 gives
    // false.
    return node && node->type == NodeType::Value && Node_Object::NumericValue(node) == 0.0;
}

} // namespace

// --- Mean --------------------------------------------------------------------------------------

QString WizardStatisticMean::getTranslatedTopic(WizardType)
{
    return tr("Mean of a data set");
}

QString WizardStatisticMean::getOriginalTopic(WizardType)
{
    // The same text as the source string of tr() above, kept untranslated whatever the language.
    return QStringLiteral("Mean of a data set");
}

QString WizardStatisticMean::Title() const
{
    return getTranslatedTopic(topic);
}

Tree_Object *WizardStatisticMean::BuildFirstStep(int x, int y, NodePtrList values)
{
    // The kind tells the stepper which topic the mean opens. This topic has no stage of its own,
    // so the steps after this line come from the base.
    return stepper->MeanStep(page, x, y, values, StatStepper::MeanKind);
}

// --- Median ------------------------------------------------------------------------------------

QString WizardStatisticMedian::getTranslatedTopic(WizardType)
{
    return tr("Median of a data set");
}

QString WizardStatisticMedian::getOriginalTopic(WizardType)
{
    return QStringLiteral("Median of a data set");
}

QString WizardStatisticMedian::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticMedian::ResetResults()
{
    stepCounter = 0;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticMedian::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    bool unsorted = false;
    return stepper->SortedListStep(page, x, y, values, unsorted);
}

Tree_Object *WizardStatisticMedian::NextSolutionStep()
{
    return ListTopicStep(this, stepCounter, [this](Tree_Object *list) {
        // For an even count the line still holds a calculation, for example (3 + 5) / 2 from 1, 3,
        // 5, 8, and later presses work it out through the passes of ListTopicStep.
        Tree_Object *step = stepper->MedianStep(page, StageX(problem), 0, list->root, RowCount());
        // An odd count names the middle value: nothing is left to do.
        if (!step || IsFinalStep(step))
            SetSolved(true);
        return step;
    });
}

// --- Mode ---------------------------------------------------------------------------------------

QString WizardStatisticMode::getTranslatedTopic(WizardType)
{
    return tr("Mode of a data set");
}

QString WizardStatisticMode::getOriginalTopic(WizardType)
{
    return QStringLiteral("Mode of a data set");
}

QString WizardStatisticMode::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticMode::ResetResults()
{
    stepCounter = 0;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticMode::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    return stepper->ModeSortedListStep(page, x, y, values);
}

Tree_Object *WizardStatisticMode::NextSolutionStep()
{
    // Once the stage is built the mode has nothing to calculate, so the press ends here and does
    // not reach the passes of ListTopicStep.
    if (stepCounter >= 2) {
        SetSolved(true);
        return problem->LastLine();
    }
    return ListTopicStep(this, stepCounter, [this](Tree_Object *list) {
        Tree_Object *step = stepper->ModeStep(page, StageX(problem), 0, list->root);
        // Marked by hand, since the stage's line is itself the answer.
        MarkFinal(step);
        SetSolved(true);
        return step;
    });
}

// --- Range ---------------------------------------------------------------------------------------

QString WizardStatisticRange::getTranslatedTopic(WizardType)
{
    return tr("Range of a data set");
}

QString WizardStatisticRange::getOriginalTopic(WizardType)
{
    return QStringLiteral("Range of a data set");
}

QString WizardStatisticRange::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticRange::ResetResults()
{
    stepCounter = 0;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticRange::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    return stepper->RangeSortedListStep(page, x, y, values);
}

Tree_Object *WizardStatisticRange::NextSolutionStep()
{
    return ListTopicStep(this, stepCounter, [this](Tree_Object *list) {
        Tree_Object *step = stepper->RangeStep(page, StageX(problem), 0, list->root);
        // Only a missing line ends the topic here. If the stage's line is already final,
        // ListTopicStep notices it on the next press.
        if (!step)
            SetSolved(true);
        return step;
    });
}

// --- Standard deviation -------------------------------------------------------------------------

QString WizardStatisticStdDev::getTranslatedTopic(WizardType)
{
    return tr("Standard Deviation of a data set");
}

QString WizardStatisticStdDev::getOriginalTopic(WizardType)
{
    return QStringLiteral("Standard Deviation of a data set");
}

QString WizardStatisticStdDev::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticStdDev::ResetResults()
{
    stepCounter = 0;
    // Both point into lines of the problem, so they are forgotten before the base resets.
    meanValue = nullptr;
    varianceValue = nullptr;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticStdDev::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    return stepper->MeanStep(page, x, y, values, StatStepper::StdDevKind);
}

Tree_Object *WizardStatisticStdDev::NextSolutionStep()
{
    return MeanTopicStep(this, stepCounter, 2, [this](Node_Object *right) -> Tree_Object * {
        // At 1 the finished line gives the mean, at 2 the variance.
        if (stepCounter == 1) {
            meanValue = right;
            // The variance needs the data as well as the mean, so the values are collected again.
            return stepper->VarianceStep(page, StageX(problem), 0, CollectValues(), meanValue);
        }
        varianceValue = right;
        return stepper->StdDevStep(page, StageX(problem), 0, varianceValue);
    });
}

// --- Variance
// -------------------------------------------------------------------------------------

QString WizardStatisticVariance::getTranslatedTopic(WizardType)
{
    return tr("Variance of a data set");
}

QString WizardStatisticVariance::getOriginalTopic(WizardType)
{
    return QStringLiteral("Variance of a data set");
}

QString WizardStatisticVariance::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticVariance::ResetResults()
{
    stepCounter = 0;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticVariance::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    return stepper->MeanStep(page, x, y, values, StatStepper::VarianceKind);
}

Tree_Object *WizardStatisticVariance::NextSolutionStep()
{
    // The mean is used at once and not needed by a later stage, so this topic keeps no pointer to
    // it.
    return MeanTopicStep(this, stepCounter, 1, [this](Node_Object *mean) {
        return stepper->VarianceStep(page, StageX(problem), 0, CollectValues(), mean);
    });
}

// --- Coefficient of variation
// ---------------------------------------------------------------------

QString WizardStatisticVariation::getTranslatedTopic(WizardType)
{
    return tr("Variation of a data set");
}

QString WizardStatisticVariation::getOriginalTopic(WizardType)
{
    return QStringLiteral("Variation of a data set");
}

QString WizardStatisticVariation::Title() const
{
    return getTranslatedTopic(topic);
}

void WizardStatisticVariation::ResetResults()
{
    stepCounter = 0;
    meanValue = nullptr;
    varianceValue = nullptr;
    stdDevValue = nullptr;
    undefined = false;
    WizardStatistic::ResetResults();
}

Tree_Object *WizardStatisticVariation::BuildFirstStep(int x, int y, NodePtrList values)
{
    stepCounter = 0;
    meanValue = varianceValue = stdDevValue = nullptr;
    undefined = false;
    return stepper->MeanStep(page, x, y, values, StatStepper::VariationKind);
}

Tree_Object *WizardStatisticVariation::NextSolutionStep()
{
    return MeanTopicStep(this, stepCounter, 3, [this](Node_Object *right) -> Tree_Object * {
        switch (stepCounter) {
        case 1:
            // Kept over two stages, because the ratio in the third divides by it.
            meanValue = right;
            return stepper->VarianceStep(page, StageX(problem), 0, CollectValues(), meanValue);
        case 2:
            varianceValue = right;
            return stepper->StdDevStep(page, StageX(problem), 0, varianceValue);
        // This is stage 3: MeanTopicStep opens no stage beyond the lastStage passed above.
        default:
            stdDevValue = right;
            // Tested here and not after the mean, so the variance and the standard deviation are
            // still worked out. The values -2 and 2, for example, have the mean 0 but a standard
            // deviation above 0.
            if (IsZeroValue(meanValue)) {
                // S/0 is no number: the standard deviation's line says why
                // the solution ends there.
                undefined = true;
                // Not null here: MeanTopicStep has just taken the right side from this line.
                Tree_Object *last = problem->LastLine();
                auto *step = new WizardStatisticVariationExplanation(last->root);
                step->SetUndefinedText();
                last->explanations.emplace_back(step);
                SetSolved(true);
                // No new line is made. The counter stays at 3, so another press finds the same
                // final line and returns it as solved.
                return last;
            }
            return stepper->VariationStep(page, StageX(problem), 0, meanValue, stdDevValue);
        }
    });
}

void WizardStatisticVariation::ShowFinalMessage()
{
    // The usual message would announce a result, which an undefined ratio does not have.
    if (!undefined) {
        WizardStatistic::ShowFinalMessage();
        return;
    }
    // With no page, or while it is busy, the message is left out and not postponed.
    if (page && !page->IsBusy())
        page->ShowMessage(tr("The coefficient of variation is undefined,\nsince the mean of the "
                             "data set is equal to 0."));
}
