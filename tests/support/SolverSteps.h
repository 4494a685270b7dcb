// One solver step run on the relation of a harness, for the tests of the equation stages.
#pragma once

#include "expr/RuleOutcome.h"
#include "support/StepHarness.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Node_Object;
class SolveScope;

using SolverStep = std::function<void(SolveScope &, Node_Object *&, const QString &, bool &)>;
// A solver step that returns its outcome (its change and the message it
// stops with).
using OutcomeStep = std::function<RuleOutcome(SolveScope &, Node_Object *&, const QString &)>;

// A harness solving for names whose problem is text: parser input, or a
// tree text when it starts with a sign.
std::unique_ptr<StepHarness> SolverHarness(const QString &text, const QString &names,
                                           int visibility = 2);

// What one solver step did to the relation of a harness.
struct StepOutcome
{
    QString relation; // the line's tree afterwards
    bool changed = false;
    int stage = 0;     // the relation's stage counter afterwards
    QStringList rules; // the rules of the line's recorded steps
};

// Runs step on the last line's relation, its stage counter set to stage,
// with a fresh context (Integer arithmetic, explanations on).
StepOutcome RunSolverStep(StepHarness &harness, const SolverStep &step, const QString &names,
                          int stage = 0);
// The same for a step that returns its outcome: its message becomes the
// problem's pending message, as the step pass makes it.
StepOutcome RunSolverStep(StepHarness &harness, const OutcomeStep &step, const QString &names,
                          int stage = 0);
