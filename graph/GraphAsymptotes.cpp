// Rational functions y = P(x)/Q(x) in the graph window: the curve with its vertical and horizontal
// asymptotes.
#include "graph/GraphData.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Value_Object.h"
#include "graph/AsymptoteList.h"
#include "graph/GraphReaders.h"
#include "graph/Plot.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"

void GraphData::AddRationalFunction(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    std::vector<double> asymptotes = NewAsymptoteList();
    double horizontal = Plot::kNoAsymptote;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (!IsLetterNamed(left, scope->vertical) || !right)
        return;
    const bool fraction = right->type == NodeType::Dive && right->childCount == 2;
    if (fraction) {
        int numeratorDegree = 0, denominatorDegree = 0;
        double numeratorLead = 1, denominatorLead = 1;
        DegreeAndLeadingCoefficient(right->firstChild, numeratorDegree, numeratorLead);
        DegreeAndLeadingCoefficient(right->lastChild, denominatorDegree, denominatorLead);
        FindVerticalAsymptotes(right, asymptotes);
        // Below: the curve tends to 0; equal degrees: to the ratio of the
        // leading coefficients; above: no horizontal asymptote.
        if (numeratorDegree < denominatorDegree)
            horizontal = 0;
        else if (numeratorDegree == denominatorDegree && denominatorLead != 0)
            horizontal = numeratorLead / denominatorLead;
    }
    if (measureOnly) {
        if (fraction)
            plot->IncludeAsymptoteRange(asymptotes.data(), int(asymptotes.size()), horizontal);
    } else if (fraction) {
        plot->AddRationalFunction(relation, asymptotes.data(), int(asymptotes.size()), horizontal,
                                  colour);
    } else {
        plot->AddGenericFunction(relation, colour);
    }
}

void GraphData::FindVerticalAsymptotes(Node_Object *fraction, std::vector<double> &asymptotes)
{
    // The solve runs on the window's own problem; everything it touches is
    // put back, so later classifications see the problem as it was.
    Node_Object *keptResult = problem->resultTree;
    problem->resultTree = nullptr;
    const bool keptCheck = problem->checkMode;
    const QString keptSolveFor = problem->SolveFor();
    const int keptMessage = problem->pendingMessage;
    const bool keptExplain = context->SuspendExplain();
    const bool keptGraph = context->graph;
    problem->ResetState(false);

    if (fraction && fraction->type == NodeType::Dive && fraction->childCount == 2) {
        // Q = 0, on a line of its own that owns it
        auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
        Node_Object *denominator = fraction->lastChild->CloneSubtree();
        denominator->sign = '+';
        Node_Object::InsertChildAfter(denominator, equation, nullptr);
        Node_Object::InsertChildAfter(new Value_Object(0.0, nullptr), equation, denominator);
        Node_Object *fresh = equation;
        Node_Object::ClearFlagsRecursive(fresh);
        Tree_Object line(0, 0, nullptr, nullptr, equation);

        context->graph = false;
        problem->SetSolveFor(scope->horizontal);
        {
            ExplanationTargetGuard guard(context.get());
            Node_Object *root = line.root;
            StepContext::RepeatPasses(
                [&]() {
                    bool changed = false;
                    SolveScope solving(context.get());
                    SolveStep(solving, root, changed);
                    line.root = root;
                    return changed && root && !problem->checkMode;
                },
                root);
        }
        problem->checkMode = false;
        ReadSolvedZeros(line.root, asymptotes);
    }

    problem->SetResultTree(keptResult, true);
    problem->checkMode = keptCheck;
    problem->SetSolveFor(keptSolveFor);
    problem->pendingMessage = keptMessage;
    context->graph = keptGraph;
    context->ResumeExplain(keptExplain);
}
