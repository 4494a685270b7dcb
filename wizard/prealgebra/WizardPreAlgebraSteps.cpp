// The pre-algebra wizard's solution: the first line built from the boxes with its explanation, and
// the later lines from the step engine.
#include "wizard/prealgebra/WizardPreAlgebra.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/prealgebra/PreAlgebraLifecycle.h"
#include "wizard/prealgebra/WizardPreAlgebraExplanation.h"

#include <algorithm>

using namespace ConicTrees;

namespace {

// Shown at every visibility level.
const int kAlwaysShown = 5;

// Where the first line stands: the proportion's below its taller form.
const int kRatioLineY = 200;
const int kPercentageLineY = 250;
const int kProportionLineY = 300;

bool Empty(const InputBox *box)
{
    return !box || box->text().isEmpty();
}

// The box's text as a node of line: a number, or a fraction of two.
Node_Object *Input(const InputBox *box, Tree_Object *line)
{
    return WizardObject::StringToNode(box ? box->text() : QString(), line);
}

} // namespace

void WizardPreAlgebra::OkPressed()
{
    PreAlgebraLifecycle::SolveOrReplay(this, savedLines, [this]() { Solve(); });
}

void WizardPreAlgebra::Solve()
{
    if (problem->LastIndex() >= 0) {
        RunStepsToEnd(this);
        return;
    }
    if (!ValidateInputs())
        return;
    // A typed 5/0 stands for no number at all.
    if (!GeometryForm::CheckFinite(this, Boxes())) {
        if (page)
            page->UpdateContents();
        return;
    }
    if (!CheckDenominators()) {
        inputsEditable = true;
        if (page)
            page->UpdateContents();
        return;
    }
    if (topic == WizardPercentages && GeometryForm::Value(valueBox1) < 0) {
        GeometryForm::Refuse(this, kNegativePercentage, valueBox1);
        if (page)
            page->UpdateContents();
        return;
    }
    AppendFirstStep();
    if (page)
        page->UpdateContents();
}

void WizardPreAlgebra::SimplifyAll()
{
    if (!ValidateInputs())
        return;
    WizardObject::SimplifyAll();
}

void WizardPreAlgebra::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (!step || !step->root || topic < WizardRatios || topic > WizardPercentages)
        return;
    if (topic == WizardProportions) {
        // The solver finds the missing term as the value of x.
        problem->SetSolveFor(QStringLiteral("x"));
        context->problem->SetSolveFor(QStringLiteral("x"));
        // The answer x = value ends the solution: the wizard does not go
        // on to check it by substitution, whichever way the solver would.
        if (context->problem->CheckMode() || context->problem->ResultTree())
            return;
    }
    // The trial pass that decides a line's visibility may ask for a
    // graphing step; these lines are only simplified and solved.
    context->changed = ProblemCommands(*context->problem)
                           .SolveWizardLine(step, WizardSolveOptions::LikeContext(*context));
    // The percentage asked for reads as one: 15 %, not 15.
    if (topic == WizardPercentages && Empty(valueBox1) && step->root &&
        step->root->type == NodeType::Value)
        static_cast<Value_Object *>(step->root)->percent = true;
}

// --- The first line ------------------------------------------------------------------------------

void WizardPreAlgebra::AppendFirstStep()
{
    if (!page)
        return;
    auto *line = new Tree_Object(page->leftMargin, kProportionLineY, page->style, page, nullptr);
    if (topic == WizardRatios)
        Paper::PlaceLine(line, page->leftMargin, kRatioLineY);
    else if (topic == WizardPercentages)
        Paper::PlaceLine(line, page->leftMargin, kPercentageLineY);
    switch (topic) {
    case WizardRatios:
        BuildRatio(line);
        AddRatioExplanation(line);
        break;
    case WizardProportions:
        BuildProportion(line);
        AddProportionExplanation(line);
        break;
    case WizardPercentages:
        // The explanation depends on the missing value: the builder adds it.
        BuildPercentage(line);
        break;
    default:
        delete line;
        return;
    }
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    GeometryForm::AppendFirstLine(this, line);
}

void WizardPreAlgebra::BuildRatio(Tree_Object *line)
{
    // The terms as typed: 2/3 stays the fraction 2/3, whose decimal would
    // be rounded and could never come back to an exact ratio.
    SetExpression(line, Fraction(Input(valueBox1, line), Input(valueBox2, line)));
}

void WizardPreAlgebra::BuildProportion(Tree_Object *line)
{
    // The first empty box is the unknown x.
    const QList<InputBox *> boxes = Boxes();
    QList<Node_Object *> terms;
    bool unknownPlaced = false;
    for (InputBox *box : boxes) {
        if (Empty(box) && !unknownPlaced) {
            terms.append(Letter(QStringLiteral("x"), line));
            unknownPlaced = true;
        } else {
            terms.append(Input(box, line));
        }
    }
    SetExpression(line,
                  Equals(Fraction(terms.at(0), terms.at(1)), Fraction(terms.at(2), terms.at(3))));
}

void WizardPreAlgebra::BuildPercentage(Tree_Object *line)
{
    const auto hundred = [line]() { return Number(QStringLiteral("100"), line); };
    if (Empty(valueBox1)) {
        // What percent of b is r: (r / b) * 100.
        SetExpression(line, Product(line, {Fraction(Input(valueBox3, line), Input(valueBox2, line)),
                                           hundred()}));
        AddPercentageExplanation(line, 1);
    } else if (Empty(valueBox2)) {
        // r is p percent of which base: (r / p) * 100.
        SetExpression(line, Product(line, {Fraction(Input(valueBox3, line), Input(valueBox1, line)),
                                           hundred()}));
        AddPercentageExplanation(line, 2);
    } else {
        // p percent of b: (p * b) / 100.
        SetExpression(
            line,
            Fraction(Product(line, {Input(valueBox1, line), Input(valueBox2, line)}), hundred()));
        AddPercentageExplanation(line, 3);
    }
}

// --- Explanations of the first line --------------------------------------------------------------

void WizardPreAlgebra::AddRatioExplanation(Tree_Object *line)
{
    auto *step = new WizardPreAlgebraRatioExplanation(line->root);
    step->SetText();
    line->explanations.emplace_back(step);
}

void WizardPreAlgebra::AddProportionExplanation(Tree_Object *line)
{
    auto *step = new WizardPreAlgebraProportionExplanation(line->root);
    step->SetText();
    line->explanations.emplace_back(step);
}

void WizardPreAlgebra::AddPercentageExplanation(Tree_Object *line, int caseNumber)
{
    // The two given values as typed (a typed fraction shows as one), the
    // result first where it is given.
    Node_Object *firstNode = Input(caseNumber == 3 ? valueBox1 : valueBox3, line);
    Node_Object *secondNode = Input(caseNumber == 2 ? valueBox1 : valueBox2, line);
    auto *step = new WizardPreAlgebraPercentageExplanation(line->root);
    step->SetText(firstNode, secondNode, caseNumber);
    line->explanations.emplace_back(step);
    Node_Object::DeleteSubtree(firstNode);
    Node_Object::DeleteSubtree(secondNode);
}

bool WizardPreAlgebra::ExplanationNeeded()
{
    return problem->currentIndex == 0;
}
