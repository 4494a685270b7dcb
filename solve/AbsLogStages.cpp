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
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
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
#include <vector>

namespace {

// Rewrites a logarithmic relation in steps until a lone logarithm can become a power. Gathering
// first tries to bring the logarithms to one base, and only when that rewrites nothing does it
// mark the terms of both sides and move them across. The exponential form then needs a bare
// logarithm on one side and none on the other. The stages take the relation by reference, because
// a step can put another node in its place, and report through changed whether they rewrote it.
constexpr int kStepLevel = 4;

void RaiseLevel(StepContext *context, Node_Object *node, int level)
{
    // The level is only ever raised: with level 4, a line at 2 goes to 4 and a line at 5 stays at
    // 5.
    if (context->explain && node && node->owner)
        node->owner->stepLevel = std::max(node->owner->stepLevel, level);
}

Node_Object *NewRelation(int type, Node_Object *left, Node_Object *right, Tree_Object *line)
{
    // The order of the two calls decides the sides, since other code reads firstChild as left and
    // lastChild as right. Both parts must belong to no tree.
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
        // A missing term is counted as one without a logarithm, so flags keeps one entry per term,
        // in the order of the terms.
        const bool log = term && (IsLog(term) || HasLogFactor(term));
        marks.flags.push_back(log);
        if (log)
            ++marks.with;
        else
            ++marks.without;
    }
}

namespace {

// The logarithms of the variable in node whose bases are whole numbers.
void CollectLogsOfVariable(const StepContext *context, const QString &names, Node_Object *node,
                           std::vector<Node_Object *> &logs)
{
    // The base must be a positive whole number node of at least 2, so a base such as 1/2 or a
    // letter is passed over. The walk goes on below a match, which also finds a logarithm nested
    // in another's argument.
    if (IsLog(node) && ContainsVariable(context, names, node->firstChild) &&
        IsValue(node->lastChild) && node->lastChild->sign == '+' &&
        IsWholeNumber(ValueOf(node->lastChild)) && ValueOf(node->lastChild) >= 2.0)
        logs.push_back(node);
    for (Node_Object *child = node->firstChild; child; child = child->next)
        CollectLogsOfVariable(context, names, child, logs);
}

// log_2(x) + log_4(x) = 3 → log_2(x) + log_2(x^(1/2)) = 3: logarithms of
// the variable to bases that are powers of one number are written to that
// number, log_(b^n)(a) = log_b(a^(1/n)), so that the rules of one base join
// them. True when it rewrote.
bool LogsToOneBase(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    std::vector<Node_Object *> logs;
    CollectLogsOfVariable(context, names, relation, logs);
    if (logs.size() < 2)
        return false;
    // The common base is narrowed from one logarithm to the next: bases 4 and 2 end at 2. A base
    // that shares no common base with the rest ends the attempt before the tree is touched. If no
    // base differs, there is nothing to rewrite.
    double common = ValueOf(logs.front()->lastChild);
    bool differ = false;
    for (const Node_Object *logarithm : logs) {
        const double base = ValueOf(logarithm->lastChild);
        differ = differ || base != common;
        double joint = 0.0;
        int own = 0;
        int other = 0;
        if (!CommonWholeBase(common, base, joint, own, other))
            return false;
        common = joint;
    }
    if (!differ)
        return false;
    Tree_Object *line = relation->owner;
    RewriteStep step(*context, relation, "LogsToOneBase", kStepLevel);
    for (Node_Object *logarithm : logs) {
        const double base = ValueOf(logarithm->lastChild);
        double joint = 0.0;
        int n = 0;
        int one = 0;
        // The exponents of the first loop belonged to a common base that could still shrink, so
        // each is worked out again against the final one: base 8 with common 2 gives n = 3 and one
        // = 1. A logarithm already on the common base is skipped.
        CommonWholeBase(base, common, joint, n, one);
        if (base == common || joint != common || one != 1 || n < 2)
            continue;
        // log_(b^n)(a) → log_b(a^(1/n))
        Node_Object *argument = Unlinked(logarithm->firstChild);
        Node_Object *inside = IsParenthesis(argument) && argument->childCount == 1
                                  ? Unlinked(argument->firstChild)
                                  : nullptr;
        // The old bracket is deleted only after its single child has been taken out, as the
        // deletion takes the whole subtree.
        if (inside)
            Node_Object::DeleteSubtree(argument);
        else
            inside = argument;
        // A power binds tighter than a sum or a minus: x becomes x^(1/2), but x + 1 must become (x
        // + 1)^(1/2) and -x must become (-x)^(1/2).
        const bool bracket = !(IsLiteral(inside) || IsValue(inside)) || inside->sign == '-';
        Node_Object *power =
            NewPower(bracket ? InBracket(inside) : inside,
                     NewFraction(new Value_Object(1, line), new Value_Object(n, line), line), line);
        Node_Object *wrapped = InBracket(power);
        Node_Object::SetOwnerRecursive(line, wrapped);
        // The new argument goes in as first child, ahead of the base. The base has to remain the
        // last child, because the replacement below finds it there.
        Node_Object::InsertChildAfter(wrapped, logarithm, nullptr);
        Node_Object *newBase = new Value_Object(common, line);
        ReplaceSubtree(logarithm->lastChild, newBase)->sign = '+';
        ClearDoneFlags(logarithm);
    }
    // Nodes marked done before the rewrite have to be open to simplification again, so that the
    // logarithms now on one base can be joined.
    ClearDoneFlags(relation);
    step.Record(relation, [](Explanation &text) { ExplanationLog::LogsToOneBase(text); });
    return true;
}

} // namespace

void GatherLogTerms(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    changed = false;
    // A change of base is a step of its own, so the stage returns here and moving terms is left to
    // a later call.
    if (LogsToOneBase(scope, relation, names)) {
        changed = true;
        return;
    }
    TermMarks leftMarks;
    TermMarks rightMarks;
    MarkLogTerms(relation->firstChild, leftMarks);
    MarkLogTerms(relation->lastChild, rightMarks);
    // For log(x) = 1 + log(x − 1) both conditions hold and terms move. For log(x) = 3 the first
    // fails, as everything is in place. For 5 = log(x) the second fails: the sides are merely
    // reversed, which the exponential form handles by switching them.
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
    // With every step visible, the moved terms stay uncombined in the tree. Otherwise both sides
    // are settled right away.
    if (problem->VisibilityLevel() == kVisibilityAll)
        return;
    // Tidying can put another node in a side's place, so the work below must use the returned
    // pointers.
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
    // The side has to be the logarithm itself, and the other side must hold none at any depth:
    // log_2(x) = 3 qualifies, while 2·log_2(x) = 3 and log_2(x) = 1 + log_2(5) do not.
    if (!(IsLog(relation->firstChild) && !holdsLog(relation->lastChild))) {
        if (!(IsLog(relation->lastChild) && !holdsLog(relation->firstChild)))
            return;
        bool switched = false;
        VariableToLeftSide(scope, relation, names, switched);
        if (!switched || !IsLog(relation->firstChild))
            return;
    }
    // Read only after the possible switch, which changes the first child and can turn an
    // inequality around.
    Node_Object *logarithm = relation->firstChild;
    int type = NodeType::Equal;
    if (IsInequalityType(relation->type)) {
        // The sides change places, which turns the relation around for a
        // base above 1; below 1 the logarithm falls, which turns it back.
        const double base = LogBase(logarithm);
        // Without a numeric base the direction of the inequality cannot be decided, and a base of
        // 1 or one not above 0 gives no logarithm, so the relation is left as it is.
        if (std::isnan(base) || base <= 0 || base == 1.0)
            return;
        const bool greater = IsGreaterType(relation->type);
        // log_2(x) > 3 becomes 2^3 < x, because the power now stands on the left. With base 1/2
        // the same relation becomes (1/2)^3 > x.
        const bool turned = base > 1 ? !greater : greater;
        type = RelationTypeFromFlags(turned, IsNonStrictInequality(relation->type));
    }
    // log_2(x) = 3 → 2^3 = x
    Tree_Object *line = relation->owner;
    auto *power = new Pow_Object(line);
    // The parts are copied, which keeps the old relation whole until the step replaces it. The
    // base goes in first and the exponent second.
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
        // The step is recorded only if a number moved, and after the tidy, so that it shows the
        // tidied relation. The block ends the step before the stage is changed.
        RewriteStep step(*context, relation, "NumbersToRightSide", kStepLevel);
        MoveNumbersRight(*context, relation, changed, IsMovableNumber);
        if (changed) {
            relation = TidyNode(relation, false);
            step.Record(relation, [&names](Explanation &text) {
                ExplanationGraph::NumbersToRightSide(text, false, names);
            });
        }
    }
    // This runs whether or not a number moved. A product on the left, as in 3·x = 6, goes on to
    // the next stage, while any other left side restarts the relation from stage 0.
    if (IsMultiply(relation->firstChild)) {
        ++relation->stage;
    } else {
        relation->stage = 0;
        relation->restart = true;
    }
}
