// The inequality solver's entry and its stage machine: refusals, double inequalities, systems of
// inequalities, and the collection of terms.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionCheck.h"
#include "solve/SolveEquation.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"

#include <bitset>
#include <cmath>

namespace {

constexpr int kMachineEnd = 100;
constexpr int kSplitLevel = 4;
// Bounds closer than this are one number.
constexpr double kSameBound = 0.000002;
// Stages that the collection of terms writes.
constexpr int kAbsoluteStage = 11;
constexpr int kDenominatorMoved = 20;
constexpr int kDenominatorStay = 19;
constexpr int kZeroProductMoved = 40;
constexpr int kZeroProductStay = 39;
constexpr int kLogarithmStage = 46;
// The stage after which a checked line needs no more collecting.
constexpr int kCheckedSkipFrom = 7;
constexpr int kCheckedSkipTo = 11;
constexpr int kCollectRestart = 6;
// The linear collection of terms.
constexpr int kLinearCollectStage = 5;
constexpr int kSimplifySidesStage = 1;
// The second removal of equal terms.
constexpr int kRemoveAgainStage = 4;

bool IsInequality(const Node_Object *node)
{
    return IsRelation(node) && node->type != NodeType::Equal;
}

// The side that is not zero, left first.
Node_Object *NonZeroSide(Node_Object *relation)
{
    Node_Object *left = relation->firstChild;
    return IsValue(left) && ValueOf(left) == 0.0 ? relation->lastChild : left;
}

// A product with at most one factor holding the name.
bool IsProductOfOneVariableFactor(const StepContext *context, const Node_Object *side,
                                  const QString &name)
{
    if (!IsMultiply(side))
        return false;
    int count = 0;
    for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
        if (ContainsVariable(context, name, factor))
            ++count;
    }
    return count <= 1;
}

// No fraction, and no product of two factors holding the name.
bool LinearSide(const StepContext *context, const Node_Object *side, const QString &name)
{
    return !IsDive(side) &&
           (!IsMultiply(side) || IsProductOfOneVariableFactor(context, side, name));
}

// Some absolute value holding the name is a factor of a product with another
// factor that holds the name and has no known sign (|x|·x).
bool AbsoluteValueTimesVariable(const StepContext *context, const QString &name,
                                const Node_Object *node)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (IsType(child, NodeType::Abs) && IsMultiply(node) &&
            ContainsVariable(context, name, child)) {
            for (const Node_Object *other = node->firstChild; other; other = other->next) {
                if (other != child && ContainsVariable(context, name, other) &&
                    !HasStrictSign(SignOfExpression(context, name, other)))
                    return true;
            }
        }
        if (AbsoluteValueTimesVariable(context, name, child))
            return true;
    }
    return false;
}

// The sign of a sum whose terms without the variable are numbers, taken by
// the value of those numbers together: x^2 + √3 - 1 is positive, though √3
// and -1 have signs of their own. Unknown for any other side.
KnownSign SignWithNumbersAdded(const StepContext *context, const QString &name,
                               const Node_Object *side)
{
    if (!IsPlus(side) || side->sign != '+')
        return KnownSign::Unknown;
    KnownSign variable = KnownSign::Unknown;
    bool first = true;
    double numbers = 0.0;
    for (const Node_Object *term = side->firstChild; term; term = term->next) {
        if (!ContainsVariable(context, name, term)) {
            if (!IsNumericTree(term, true))
                return KnownSign::Unknown;
            numbers += const_cast<Node_Object *>(term)->EvaluateSigned(QString(), 0.0);
            continue;
        }
        const KnownSign sign = SignOfExpression(context, name, term);
        if (first) {
            variable = sign;
            first = false;
        } else if (sign != variable) {
            return KnownSign::Unknown;
        }
    }
    if (first || !std::isfinite(numbers))
        return KnownSign::Unknown;
    const bool atLeastZero = variable == KnownSign::Positive || variable == KnownSign::NonNegative;
    const bool atMostZero = variable == KnownSign::Negative || variable == KnownSign::NonPositive;
    if (atLeastZero && numbers > 0.0)
        return KnownSign::Positive;
    if (atMostZero && numbers < 0.0)
        return KnownSign::Negative;
    return KnownSign::Unknown;
}

// a·P + c R 0 with P the one term that holds the variable, which did not
// factor (x^2 - 3 >= 0 has no whole factors): the numbers go across, x^2 >= 3,
// and the power is then taken apart by its root as in x^2 >= 48. The machine
// goes on from the simplification of the sides (equal terms removed first
// would take the number back).
void MoveNumberOffPower(SolveScope &scope, Node_Object *&relation, const QString &name,
                        bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    if (!IsPlus(relation->firstChild) || !IsValue(relation->lastChild) ||
        !IsZero(relation->lastChild))
        return;
    TermMarks left;
    TermMarks right;
    VariableLocation places;
    MarkRelationTerms(context, name, relation, left, right, places);
    if (left.with != 1 || left.without == 0 || right.with != 0 || places.inDenominator ||
        places.underRadical || places.inExponent)
        return;
    // x^2 + 3 > 0 has its sign already: no root to take.
    if (HasStrictSign(SignOfExpression(context, name, relation->firstChild)) ||
        HasStrictSign(SignWithNumbersAdded(context, name, relation->firstChild)))
        return;
    changed = true;
    MoveTermsStep(scope, relation, name, changed, left, right, -1, MoveOptions());
    if (changed)
        relation->stage = kSimplifySidesStage;
}

// The solver's check of a finished answer, on the tree itself when it is
// its line's root, else on a copy; returns the message the check stops
// with.
RuleOutcome CheckFinishedAnswer(SolveScope &scope, Node_Object *&tree)
{
    Data *problem = scope.context->problem;
    problem->EnterCheck();
    RuleOutcome checked;
    if (tree->owner && tree->owner->root == tree) {
        checked = CheckSolutionSet(scope, tree);
    } else {
        Node_Object *copy = tree->CloneSubtree();
        checked = CheckSolutionSet(scope, copy);
        Node_Object::DeleteSubtree(copy);
    }
    problem->MarkCheckDone();
    problem->LeaveCheck();
    return checked;
}

// A number, or a fraction of two numbers, with its sign.
bool IsNumberOrNumberFraction(const Node_Object *side)
{
    return IsValue(side) || (IsDive(side) && IsValue(side->firstChild) &&
                             IsValue(side->lastChild) && !IsZero(side->lastChild));
}

// An inequality of two such sides without the variable: all that is left
// to do with it is to tell whether it holds.
bool IsWorkedOutValue(const StepContext *context, const Node_Object *relation, const QString &name)
{
    return IsInequality(relation) && !IsDoubleInequality(relation) && relation->childCount == 2 &&
           !ContainsVariable(context, name, relation) &&
           IsNumberOrNumberFraction(relation->firstChild) &&
           IsNumberOrNumberFraction(relation->lastChild);
}

// Returns the message the inequality is refused with, if it is; the stage
// machine follows a call that neither refused nor changed it.
RuleOutcome SolveSingleInequality(SolveScope &scope, Node_Object *&tree, const QString &name)
{
    StepContext *context = scope.context;
    if (ContainsMatrix(tree))
        return RuleOutcome::Stop(kMatrixInequality);
    const bool isDouble = IsDoubleInequality(tree);
    const int absolutes = Node_Object::CountType(tree, NodeType::Abs);
    if (absolutes > 0 && !AbsoluteValueInequalitiesEnabled())
        return RuleOutcome::Stop(kAbsInequalityOff);
    // |x|·x > x cannot have its absolute value alone on a side, and its
    // other factor has no known sign to divide by.
    if (((absolutes == 1 || isDouble) && !VariableOccursPlainly(context, name, tree)) ||
        (absolutes == 1 && AbsoluteValueTimesVariable(context, name, tree)))
        return RuleOutcome::Stop(isDouble ? kNonLinearDoubleInequality : kNonLinearAbsInequality);
    if (!isDouble && absolutes >= 2)
        return RuleOutcome::Stop(kCannotSolveInequalityType);
    bool split = false;
    if (isDouble)
        SplitDoubleInequality(scope, tree, name, split);
    return RuleOutcome::Went(split);
}

// The roots that the quadratic formula wrote in place of a factor's
// equation stand for that factor's zeros: they carry its tag, and the
// variable's own name, not the numbered names of the two roots.
void TakeOverFactorTag(Node_Object *&line, const QString &name)
{
    if (!IsType(line, NodeType::Equal) || line->childCount != 1 ||
        !IsType(line->firstChild, NodeType::Forest))
        return;
    Node_Object *roots = line->firstChild;
    for (Node_Object *root = roots->firstChild; root; root = root->next) {
        CopyFactorTag(line, root);
        Node_Object *left = root->firstChild;
        if (IsPlusLiteralNamed(left, name) && static_cast<Literal_Object *>(left)->Text() != name)
            ReplaceSubtree(left, new Literal_Object(name, root->owner, true));
    }
    line = ReplaceSubtree(line, Unlinked(roots));
}

// A line that the solving split into a system gives its lines in its
// place, in order: a factor's equation split into x^2 = 0, x^2 = 0 and
// 10 - 7x = 0 keeps all three.
void OpenSplitLines(Node_Object *system, const QString &name)
{
    for (Node_Object *line = system->firstChild; line; line = line->next) {
        TakeOverFactorTag(line, name);
        if (!IsType(line, NodeType::Forest) || !line->firstChild)
            continue;
        Node_Object *split = line;
        Node_Object *after = split;
        while (split->firstChild->next) {
            Node_Object *moved = Unlinked(split->firstChild->next);
            Node_Object::InsertChildAfter(moved, system, after);
            Node_Object::SetOwnerRecursive(system->owner, moved);
            after = moved;
        }
        Node_Object *first = Unlinked(split->firstChild);
        line = ReplaceSubtree(split, first);
        if (after != split)
            line = after;
    }
}

// Returns the message the system is refused with, if it is; machine takes
// the last message a line's machine stopped with.
RuleOutcome SolveSystemOfInequalities(SolveScope &scope, Node_Object *&tree, const QString &name,
                                      RuleOutcome &machine)
{
    StepContext *context = scope.context;
    // The system's change: a line left out, what its lines' solving
    // returns, a single line taken out of it.
    bool changed = false;
    Data *problem = context->problem;
    bool hasDouble = false;
    bool hasEqual = false;
    for (Node_Object *line = tree->firstChild; line;) {
        Node_Object *following = line->next;
        hasDouble = hasDouble || IsDoubleInequality(line);
        hasEqual = hasEqual || IsType(line, NodeType::Equal);
        if (!line->done) {
            if (IsInequality(line) && !VariableOccursPlainly(context, name, line)) {
                if (IsRedundantCondition(line, tree, name)) {
                    // The other lines already imply it.
                    RewriteStep step(*context, tree, "RedundantCondition", 0);
                    RemoveSubtree(line);
                    step.Record(
                        tree, [](Explanation &text) { ExplanationInequality::LineLeftOut(text); });
                    changed = true;
                }
            } else {
                const RuleOutcome solved = SolveEquation(scope, line, name, kMachineEnd);
                changed = changed || solved.changed;
                if (solved.Stopped())
                    machine = solved;
            }
        }
        line = following;
    }
    if (!changed && hasDouble && hasEqual)
        return RuleOutcome::Stop(kDoubleInequalityWithEquation);
    if (changed)
        OpenSplitLines(tree, name);
    if (problem->IntervalSolution() && !changed) {
        bool sorted = false;
        SortSolutionsByValue(tree, sorted);
    }
    if (tree->childCount == 1) {
        RewriteStep step(*context, tree, "SingleLine", 0);
        tree = step.Replace(tree, Unlinked(tree->firstChild),
                            [](Explanation &text) { ExplanationInequality::SingleLine(text); });
        changed = true;
    }
    return RuleOutcome::Went(changed);
}

} // namespace

bool AbsoluteValueInequalitiesEnabled()
{
    return PackageValues().value(QStringLiteral("solve/abs-inequality")).toBool();
}

RuleOutcome SolveInequality(SolveScope &scope, Node_Object *&root, const QString &name)
{
    StepContext *context = scope.context;
    // The pass's change: the steps recorded below mark it too.
    bool &changed = context->changed;
    changed = false;
    Data *problem = context->problem;
    if (!root)
        return {};
    if (problem->ResultTree() && !problem->CheckMode() && !problem->CheckDone())
        return CheckFinishedAnswer(scope, root);
    if (ContainsSymbolNamed(root, name))
        return RuleOutcome::Stop(kSymbolicCoefficients);
    RuleOutcome outcome;
    // The last message the stage machine (of the inequality or of a line)
    // stopped with: the test intervals still run after it, and a message of
    // theirs, or the system's refusal, takes its place.
    RuleOutcome machine;
    if (IsInequality(root)) {
        outcome = SolveSingleInequality(scope, root, name);
        if (!outcome.Stopped() && !changed)
            machine = InequalityStageMachine(scope, root, name);
    } else if (root->Category() == NodeCategory::LineList) {
        outcome = SolveSystemOfInequalities(scope, root, name, machine);
    }
    if (!outcome.Stopped() && !changed)
        outcome = SolveInequalityByIntervals(scope, name, root, machine);
    return (outcome.Stopped() ? outcome : machine).Changed(changed);
}

RuleOutcome InequalityStageMachine(SolveScope &scope, Node_Object *&relation, const QString &name)
{
    StepContext *context = scope.context;
    // The pass's change: the steps recorded below mark it too.
    bool &changed = context->changed;
    changed = false;
    if (IsNumericDoubleInequality(relation)) {
        ReduceDoubleToEquality(scope, relation, name, changed);
        return RuleOutcome::Went(changed);
    }
    // A side multiplied out into a sum sends its relation back before its
    // first stage (-1), as the equation machine reads it: the machine starts
    // again from the top.
    if (relation->stage < 0)
        relation->stage = 0;
    bool stop = false;
    // A stage that sends the machine back without a change would run
    // again in the same call: the second visit ends the call.
    std::bitset<kMachineEnd> idle;
    // A stage that stops with a message leaves the machine going on: the
    // last such message is the machine's.
    RuleOutcome stopped;
    while (!changed && !stop && relation->stage < kMachineEnd) {
        const int stage = relation->stage;
        if (idle.test(size_t(stage)))
            break;
        // The test value's relation worked out to numbers, 1/5 <= 0, is
        // judged as it stands: a denominator taken away would leave a line
        // that is not the value of the test point.
        if (context->markerSeen && IsWorkedOutValue(context, relation, name)) {
            stop = true;
            break;
        }
        switch (stage) {
        case 0: // equal terms on both sides removed
            RemoveEqualTerms(scope, relation, name, changed);
            break;
        case 4: // equal terms removed again; what is left is solved anew
            // x^2 + 2x < 2x + 3 leaves x^2 < 3, whose root is taken after
            // the sides are simplified, as for x^2 < 3 typed: collected on
            // the left it would only have its number moved back.
            RemoveEqualTerms(scope, relation, name, changed);
            if (changed && relation->stage == kRemoveAgainStage)
                relation->stage = kSimplifySidesStage;
            break;
        case 1: // the sides simplified
        case 3:
        case 6:
        case 9:
        case 13:
        case 15:
        case 20:
        case 40:
        case 48:
            SolveForVariable(scope, relation, name, changed);
            break;
        case 2: { // denominators cleared
            const RuleOutcome cleared = ClearDenominators(scope, relation, name);
            changed = cleared.changed;
            if (cleared.Stopped())
                stopped = cleared;
            break;
        }
        case 5: { // variable terms to the left, constants to the right
            const RuleOutcome collected = CollectInequalityTerms(scope, relation, name);
            changed = collected.changed;
            if (collected.Stopped())
                stopped = collected;
            break;
        }
        case 7: // the variable's side on the left
            VariableToLeftSide(scope, relation, name, changed);
            break;
        case 8: // both sides divided by the coefficient (reversing for a negative one)
            // Only with the variable on the left alone: a radical inequality
            // refused above keeps it on both sides, and 2x < ∛(4x) − 2x
            // divided by 2 would have its denominator cleared again.
            if (ContainsVariable(context, name, relation->lastChild))
                break;
            // x - 2x·∛2 < 0: terms whose coefficients the sum does not add
            // share the variable first, x·(1 - 2∛2) < 0, as in an equation.
            // Only a linear side: 42∛x + x^2 would be factored and
            // multiplied back in turn.
            if (IsPlus(relation->firstChild) &&
                VariableOccursPlainly(context, name, relation->firstChild)) {
                FactorLinearLeftSide(scope, relation, name, changed);
                if (changed)
                    break;
            }
            DivideByCoefficient(scope, relation, name, changed);
            break;
        case 14: // the coefficient of the bars divided out
            // 2x > |x| keeps its number: the bars go left first (stage 16).
            if (Node_Object::CountType(relation->firstChild, NodeType::Abs) == 0 &&
                Node_Object::CountType(relation->lastChild, NodeType::Abs) > 0)
                break;
            DivideByCoefficient(scope, relation, name, changed);
            break;
        case 10: { // collected again; after a move the sides are simplified anew
            const RuleOutcome collected = CollectInequalityTerms(scope, relation, name);
            changed = collected.changed;
            if (collected.Stopped())
                stopped = collected;
            if (changed)
                relation->stage = kCollectRestart;
            break;
        }
        case 11: // stops: linear, absolute-value, zero-product and logarithm paths
        case 17:
        case 22:
        case 43:
        case 50:
            stop = true;
            break;
        case 12: { // the absolute value alone on its side
            const RuleOutcome isolated = IsolateAbsInInequality(scope, relation, name);
            changed = isolated.changed;
            if (isolated.Stopped())
                stopped = isolated;
            break;
        }
        case 16: { // the absolute value answered or split
            const RuleOutcome answered = AbsoluteValueInequality(scope, relation, name);
            changed = answered.changed;
            if (answered.Stopped())
                stopped = answered;
            break;
        }
        case 21:   // the zero product theorem
        case 42: { // the zero product theorem, else the number off an unfactored power
            // Sides simplified since the terms were collected may hold the
            // variable plainly now, in one factor at most and no fraction:
            // 11/x^(-1) > 1/2 came to 22x - 1 > 0, where the theorem finds no
            // factor. The linear stages solve it.
            if (LinearSide(context, relation->firstChild, name) &&
                VariableOccursPlainly(context, name, relation)) {
                relation->stage = kLinearCollectStage;
                continue;
            }
            const RuleOutcome split = SolveNonlinearInequality(scope, relation, name);
            changed = split.changed;
            if (split.Stopped())
                stopped = split;
            if (!changed && stage == 42)
                MoveNumberOffPower(scope, relation, name, changed);
            break;
        }
        case 41: // a negative sign dropped from the left side
            DropNegativeSignLeft(scope, relation, name, changed);
            break;
        case 47: // logarithms gathered on one side
            GatherLogTerms(scope, relation, name, changed);
            break;
        case 49: // the logarithm written as a power
            LogToExponentialForm(scope, relation, name, changed);
            break;
        default: // nothing
            break;
        }
        if (!relation)
            return stopped.Changed(changed);
        if (!changed && !stop) {
            idle.set(size_t(stage));
            ++relation->stage;
            if (relation->stage == kCheckedSkipFrom && context->markerSeen)
                relation->stage = kCheckedSkipTo;
        }
    }
    relation->done = stop || relation->stage >= kMachineEnd;
    return stopped.Changed(changed);
}

RuleOutcome CollectInequalityTerms(SolveScope &scope, Node_Object *&relation, const QString &name)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    bool changed = false;
    const int absolutes = Node_Object::CountType(relation, NodeType::Abs);
    TermMarks left;
    TermMarks right;
    VariableLocation places;
    MarkRelationTerms(context, name, relation, left, right, places);
    if (places.inExponent) {
        scope.result = SolveEnd::ExponentialInequality;
        return RuleOutcome::Stop(kExponentialInequality);
    }
    if (places.underRadical) {
        scope.result = SolveEnd::RadicalInequality;
        return RuleOutcome::Stop(kRadicalInequality);
    }
    if (absolutes > 0) {
        relation->stage = kAbsoluteStage;
        return {};
    }

    const bool nonLinear = places.underPower;
    const bool denominator = places.inDenominator;
    if (nonLinear || denominator)
        MarkAllCandidates(relation, left, right);
    const int remembered = relation->stage;
    const bool moves = (right.with > 0 || left.without > 0) &&
                       (left.with > 0 || (right.without > 0 && right.with > 0));
    if (moves) {
        MoveOptions options;
        options.nonLinear = nonLinear;
        changed = true;
        MoveTermsStep(scope, relation, name, changed, left, right, remembered, options);
    }
    if (changed) {
        if (denominator) {
            relation->stage = kDenominatorMoved;
        } else if (nonLinear) {
            if (IsProductOfOneVariableFactor(context, NonZeroSide(relation), name))
                relation->stage += 1;
            else
                relation->stage = kZeroProductMoved;
        }
        if (problem->VisibilityLevel() < kVisibilityHigh) {
            Node_Object *leftSide = TidyNode(relation->firstChild, false);
            Node_Object *rightSide = TidyNode(relation->lastChild, false);
            context->RunUntilStableQuiet(leftSide, StepPurpose::Simplify);
            context->RunUntilStableQuiet(rightSide, StepPurpose::Simplify);
        }
    } else if (denominator) {
        relation->stage = kDenominatorStay;
    } else if (nonLinear && !IsProductOfOneVariableFactor(context, NonZeroSide(relation), name)) {
        relation->stage = kZeroProductStay;
    }
    if (LogHoldsName(context, relation->firstChild, name) ||
        LogHoldsName(context, relation->lastChild, name))
        relation->stage = kLogarithmStage;
    return RuleOutcome::Went(changed);
}

void SplitDoubleInequality(SolveScope &scope, Node_Object *&relation, const QString &name,
                           bool &changed)
{
    StepContext *context = scope.context;
    if (!IsDoubleInequality(relation) || IsNumericDoubleInequality(relation))
        return;
    Tree_Object *line = relation->owner;
    Node_Object *inner = relation->lastChild;
    Node_Object *first = NodeBuilder::Relation(relation->type, line);
    AppendChild(first, DetachedCopy(relation->firstChild));
    AppendChild(first, DetachedCopy(inner->firstChild));
    Node_Object *system = new Forest_Object(line, false);
    AppendChild(system, first);
    AppendChild(system, DetachedCopy(inner));
    RewriteStep step(*context, relation, "SplitDoubleInequality", kSplitLevel);
    relation = step.Replace(relation, system, [&name](Explanation &text) {
        ExplanationInequality::SplitSimultaneous(text, name);
    });
    changed = true;
}

void ReduceDoubleToEquality(SolveScope &scope, Node_Object *&relation, const QString &,
                            bool &changed)
{
    StepContext *context = scope.context;
    if (!IsNumericDoubleInequality(relation))
        return;
    Node_Object *inner = relation->lastChild;
    const int type = relation->type;
    const bool sameKind = type == inner->type && (type == NodeType::LessThanOrEqual ||
                                                  type == NodeType::GreaterThanOrEqual);
    if (!sameKind || !IsNodeTypeEnabled(type) || !IsNodeTypeEnabled(inner->type))
        return;
    const double a = relation->firstChild->EvaluateSigned(QString(), 0.0);
    const double b = inner->lastChild->EvaluateSigned(QString(), 0.0);
    if (!(std::fabs(a - b) < kSameBound))
        return;
    Tree_Object *line = relation->owner;
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(equation, DetachedCopy(inner->firstChild));
    AppendChild(equation, NewSignedValue(line, a));
    Node_Object *given = DetachedCopy(relation);
    RewriteStep step(*context, relation, "ReducedToEquality", 0);
    relation = step.Replace(relation, equation, [given, equation](Explanation &text) {
        ExplanationInequality::ReducedToEquality(text, given, equation);
    });
    Node_Object::DeleteSubtree(given);
    changed = true;
}

bool IsNumericDoubleInequality(const Node_Object *relation)
{
    if (!IsDoubleInequality(relation))
        return false;
    const Node_Object *inner = relation->lastChild;
    const Node_Object *middle = inner->firstChild;
    // Constant bounds around the bare variable: a solved double inequality.
    return IsLiteral(middle) && middle->sign == '+' && !ContainsNonConstant(relation->firstChild) &&
           !ContainsNonConstant(inner->lastChild) &&
           std::isfinite(
               const_cast<Node_Object *>(relation->firstChild)->EvaluateSigned(QString(), 0.0)) &&
           std::isfinite(
               const_cast<Node_Object *>(inner->lastChild)->EvaluateSigned(QString(), 0.0));
}

bool IsEvenPowerOfName(const Node_Object *node, const QString &name)
{
    return IsPower(node) && IsLiteral(node->firstChild) &&
           static_cast<const Literal_Object *>(node->firstChild)->Text() == name &&
           IsValue(node->lastChild) && std::fmod(std::trunc(ValueOf(node->lastChild)), 2.0) == 0.0;
}

bool StartsWithEvenPower(const Node_Object *side, const QString &name)
{
    if (!IsPlus(side) || !side->firstChild)
        return false;
    for (const Node_Object *term = side->firstChild; term; term = term->next) {
        if (term->sign != '+')
            return false;
    }
    const Node_Object *first = side->firstChild;
    return IsEvenPowerOfName(first, name) ||
           (IsMultiply(first) && IsEvenPowerOfName(first->lastChild, name));
}

bool IsRedundantCondition(const Node_Object *line, const Node_Object *system, const QString &name)
{
    if (!system || system->childCount <= 1 || !line)
        return false;
    const Node_Object *left = line->firstChild;
    const bool markedAtLeast = line->type == NodeType::GreaterThanOrEqual && line->scratchMark;
    if ((IsPower(left) || IsType(left, NodeType::Root)) && !markedAtLeast)
        return true;
    return StartsWithEvenPower(left, name);
}

// The literals CollectLiteralNames would list, asked one by one: the walk
// ends at the first other name, and no list of the names is made.
bool ContainsSymbolNamed(const Node_Object *tree, const QString &name)
{
    if (!tree)
        return false;
    if (tree->type == NodeType::Literal) {
        const auto *literal = static_cast<const Literal_Object *>(tree);
        return !literal->special && !literal->constant && literal->Text() != name;
    }
    for (const Node_Object *child = tree->firstChild; child; child = child->next) {
        if (ContainsSymbolNamed(child, name))
            return true;
    }
    return false;
}
