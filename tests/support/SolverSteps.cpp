// One solver step run on the relation of a harness, for the tests of the equation stages.
#include "support/SolverSteps.h"

#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/TreeText.h"

// Prepares a problem for one equation step, runs that step alone and gathers what it did. The
// harness supplies the last line, whose relation is handed to the step together with a new context
// and scope. The tree, stage counter and recorded rules are then read back into a StepOutcome.
// Steps that return a RuleOutcome go through an adapter into the same path.
std::unique_ptr<StepHarness> SolverHarness(const QString &text, const QString &names,
                                           int visibility)
{
    const bool tree = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    auto harness = std::make_unique<StepHarness>(text, false, visibility,
                                                 tree ? StepHarness::Tree : StepHarness::Typed);
    harness->problem.SetSolveFor(names);
    return harness;
}

StepOutcome RunSolverStep(StepHarness &harness, const SolverStep &step, const QString &names,
                          int stage)
{
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Tree_Object *line = harness.problem.LastLine();
    Node_Object *relation = line->root;
    // Set before the step runs, so a test can enter at a chosen stage and compare the counter
    // afterwards.
    relation->stage = stage;
    StepOutcome outcome;
    // The step gets relation by reference and may point it at another node. The stage is read from
    // that node, the text from the line's own root.
    step(scope, relation, names, outcome.changed);
    outcome.relation = TreeText::Write(line->root);
    outcome.stage = relation->stage;
    for (const auto &recorded : line->explanations) {
        const auto *explanation = dynamic_cast<const Explanation *>(recorded.get());
        outcome.rules << QLatin1String(explanation && explanation->rule ? explanation->rule : "?");
    }
    return outcome;
}

StepOutcome RunSolverStep(StepHarness &harness, const OutcomeStep &step, const QString &names,
                          int stage)
{
    Data &problem = harness.problem;
    // The wrapper captures step and problem by reference, which holds because it is called before
    // this function returns.
    return RunSolverStep(
        harness,
        [&step, &problem](SolveScope &scope, Node_Object *&relation, const QString &forNames,
                          bool &changed) {
            const RuleOutcome outcome = step(scope, relation, forNames);
            changed = outcome.changed;
            problem.ReportOutcome(outcome);
        },
        names, stage);
}
