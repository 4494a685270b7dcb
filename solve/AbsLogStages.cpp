// Logarithmic equations: logarithms gathered and written in exponential form, numbers moved right,
// and the variable-name test of exam answers.
#include "solve/AbsLogStages.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "explain/texts/ExplanationLog.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/MoveNumbersRight.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <cmath>

namespace {

constexpr int kStepLevel = 4;

void RaiseLevel(StepContext *context, Node_Object *node, int level)
{
    if (context->explain && node && node->owner)
        node->owner->stepLevel = std::max(node->owner->stepLevel, level);
}

Node_Object *NewRelation(int type, Node_Object *left, Node_Object *right, Tree_Object *line)
{
    Node_Object *relation = NodeBuilder::Relation(type, line);
    AppendChild(relation, left);
    AppendChild(relation, right);
    return relation;
}

// The base of a logarithm as a number; NaN when it has no value.
double LogBase(Node_Object *logarithm)
{
    Node_Object *base = logarithm->lastChild;
    return base ? base->EvaluateSigned(QString(), 0.0) : std::nan("");
}

} // namespace

void MarkLogTerms(Node_Object *side, TermMarks &marks)
{
    marks = TermMarks();
    const std::vector<Node_Object *> terms =
        IsPlus(side) ? SideTerms(side) : std::vector<Node_Object *>{side};
    for (Node_Object *term : terms) {
        const bool log = term && (IsLog(term) || HasLogFactor(term));
        marks.flags.push_back(log);
        if (log)
            ++marks.with;
        else
            ++marks.without;
    }
}

void GatherLogTerms(SolveScope &scope, Node_Object *&relation, const QString &, bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    changed = false;
    TermMarks leftMarks;
    TermMarks rightMarks;
    MarkLogTerms(relation->firstChild, leftMarks);
    MarkLogTerms(relation->lastChild, rightMarks);
    const bool move = (rightMarks.with > 0 || leftMarks.without > 0) &&
                      (leftMarks.with > 0 || rightMarks.without > 0);
    if (!move)
        return;
    // log(x) = 1 + log(x − 1) → log(x) + -log(x − 1) = 1 + log(x − 1) + -log(x − 1)
    changed = true;
    MoveTermsStep(scope, relation, QString(), changed, leftMarks, rightMarks, relation->stage,
                  MoveOptions());
    if (!changed)
        return;
    RaiseLevel(context, relation, kStepLevel);
    if (problem->VisibilityLevel() == kVisibilityAll)
        return;
    Node_Object *left = TidyNode(relation->firstChild, false);
    Node_Object *right = TidyNode(relation->lastChild, false);
    context->RunUntilStableQuiet(left, StepPurpose::AbsoluteLogSide);
    SettleSide(scope, right);
}

void LogToExponentialForm(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    if (!FindChildWithLog(relation))
        return;
    const auto holdsLog = [](Node_Object *side) {
        return IsLog(side) || Node_Object::ContainsType(side, NodeType::Log);
    };
    if (!(IsLog(relation->firstChild) && !holdsLog(relation->lastChild))) {
        if (!(IsLog(relation->lastChild) && !holdsLog(relation->firstChild)))
            return;
        bool switched = false;
        VariableToLeftSide(scope, relation, names, switched);
        if (!switched || !IsLog(relation->firstChild))
            return;
    }
    Node_Object *logarithm = relation->firstChild;
    int type = NodeType::Equal;
    if (IsInequalityType(relation->type)) {
        // The sides change places, which turns the relation around for a
        // base above 1; below 1 the logarithm falls, which turns it back.
        const double base = LogBase(logarithm);
        if (std::isnan(base) || base <= 0 || base == 1.0)
            return;
        const bool greater = IsGreaterType(relation->type);
        const bool turned = base > 1 ? !greater : greater;
        type = RelationTypeFromFlags(turned, IsNonStrictInequality(relation->type));
    }
    // log_2(x) = 3 → 2^3 = x
    Tree_Object *line = relation->owner;
    auto *power = new Pow_Object(line);
    AppendChild(power, DetachedCopy(logarithm->lastChild));
    AppendChild(power, DetachedCopy(relation->lastChild));
    power->firstChild->sign = '+';
    Node_Object *argument = DetachedCopy(logarithm->firstChild);
    if (logarithm->sign == '-')
        FlipSign(power);
    Node_Object *rewritten = NewRelation(type, power, argument, line);
    Node_Object::SetOwnerRecursive(line, rewritten);
    RewriteStep step(*context, relation, "LogToExponentialForm", kStepLevel);
    relation = step.Replace(relation, rewritten,
                            [](Explanation &text) { ExplanationLog::LogarithmicEquation(text); });
    changed = true;
}

void MoveNumbersRightStep(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    {
        RewriteStep step(*context, relation, "NumbersToRightSide", kStepLevel);
        MoveNumbersRight(*context, relation, changed, IsMovableNumber);
        if (changed) {
            relation = TidyNode(relation, false);
            step.Record(relation, [&names](Explanation &text) {
                ExplanationGraph::NumbersToRightSide(text, false, names);
            });
        }
    }
    if (IsMultiply(relation->firstChild)) {
        ++relation->stage;
    } else {
        relation->stage = 0;
        relation->restart = true;
    }
}
