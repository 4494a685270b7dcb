// Rational functions y = P(x)/Q(x) in the graph window: the curve with its vertical and horizontal
// asymptotes.
#include "graph/GraphData.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Value_Object.h"
#include "graph/AsymptoteList.h"
#include "graph/GraphReaders.h"
#include "graph/NodeEvaluator.h"
#include "graph/Plot.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"

#include <algorithm>
#include <iterator>
#include <memory>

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

namespace {

// Solving steps one asymptote search may take. A denominator the solver
// can bring to its zeros needs a handful; one it cannot factor would
// otherwise keep it rewriting (a growing list of cases) for as long as its
// own bounds allow.
constexpr int kMaxSolverSteps = 30;

// The range scanned for sign changes of a denominator the solver left.
constexpr double kScanFrom = -50;
constexpr double kScanTo = 50;
constexpr double kScanStep = 1.0 / 64;

// Whether the solver has reached the zeros, or has said that it will not.
bool SolverStops(const Data &problem, Node_Object *root, bool changed)
{
    return !changed || !root || problem.CheckMode() || problem.MessagePending();
}

} // namespace

void GraphData::FindVerticalAsymptotes(Node_Object *fraction, std::vector<double> &asymptotes)
{
    if (!fraction || fraction->type != NodeType::Dive || fraction->childCount != 2)
        return;
    // Every redraw draws the asymptotes again: each denominator is
    // searched once per window.
    Node_Object *denominator = fraction->lastChild;
    auto known = std::find_if(asymptoteCache.begin(), asymptoteCache.end(),
                              [&](const SearchedDenominator &searched) {
                                  return EqualTrees(searched.denominator->root, denominator);
                              });
    if (known == asymptoteCache.end()) {
        std::vector<double> zeros = NewAsymptoteList();
        SolveForZeros(denominator, zeros);
        if (zeros.empty() || zeros.front() == Plot::kNoAsymptote)
            FindSignChanges(denominator, zeros);
        auto copy =
            std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, denominator->CloneSubtree());
        asymptoteCache.push_back({std::move(copy), zeros});
        known = std::prev(asymptoteCache.end());
    }
    for (double x : known->zeros)
        if (x != Plot::kNoAsymptote)
            AppendAsymptote(asymptotes, x);
}

void GraphData::SolveForZeros(Node_Object *denominator, std::vector<double> &zeros)
{
    // Q = 0, on a line of its own that owns it
    auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
    Node_Object *left = denominator->CloneSubtree();
    left->sign = '+';
    Node_Object::InsertChildAfter(left, equation, nullptr);
    Node_Object::InsertChildAfter(new Value_Object(0.0, nullptr), equation, left);
    Node_Object *fresh = equation;
    Node_Object::ClearFlagsRecursive(fresh);
    Tree_Object line(0, 0, nullptr, nullptr, equation);

    // The solve runs on a scratch copy of the window's problem, its step
    // state reset, with a copy of the window's context: what the solve
    // leaves goes with the copies, so later classifications see the problem
    // as it was.
    const std::unique_ptr<Data> work = problem->ScratchCopy(false);
    work->ResetState(false);
    work->SetSolveFor(scope->horizontal);
    StepContext solver = context->WorkingOn(work.get());
    solver.SuspendExplain();
    solver.graph = false;
    // The solve step refused with a message of its own.
    bool refused = false;
    {
        ExplanationTargetGuard guard(&solver);
        for (int step = 0; step < kMaxSolverSteps; ++step) {
            Node_Object *root = line.root;
            SolveScope solving(&solver);
            const RuleOutcome outcome = SolveStep(solving, root);
            const bool changed = outcome.changed;
            refused = outcome.Stopped();
            line.root = root;
            // The first refusal ends the search: the solver does not try
            // again what it has given up.
            if (refused || SolverStops(*work, root, changed))
                break;
        }
    }
    // Only an answer the solver reached counts (it then waits for its
    // check); a line it gave up on or ran out of steps with names no zeros.
    const bool answered = work->CheckMode() && !refused && !work->MessagePending();
    if (answered)
        ReadSolvedZeros(line.root, zeros);
}

void GraphData::FindSignChanges(Node_Object *denominator, std::vector<double> &zeros)
{
    auto *relation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
    Node_Object *q = denominator->CloneSubtree();
    q->sign = '+';
    Node_Object::InsertChildAfter(new Value_Object(0.0, nullptr), relation, nullptr);
    Node_Object::InsertChildAfter(q, relation, relation->firstChild);
    NodeEvaluator evaluator(relation, scope->horizontal);
    AppendSignChanges(evaluator, kScanFrom, kScanTo, kScanStep, zeros);
}
