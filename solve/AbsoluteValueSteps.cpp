// Absolute values while solving: the absolute value isolated and put on the left, equations split
// into their two cases, inequalities answered or split.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationAbsoluteValue.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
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
#include "simplify/VariableTerms.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/TreeSearch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSwitchLevel = 2;
constexpr int kCasesLevel = 3;
// The stage at which the equation machine ends a relation without a variable.
constexpr int kNoVariableEnd = 31;
// The stage at which the equation machine ends the absolute-value path.
constexpr int kAbsolutePathEnd = 46;

const QString kPlaceholder = QStringLiteral("abs");

bool IsAbs(const Node_Object *node)
{
    return IsType(node, NodeType::Abs);
}

bool HasAbsFactor(const Node_Object *node)
{
    if (!IsMultiply(node))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsAbs(factor))
            return true;
    }
    return false;
}

// What differs between the equation's and the inequality's isolation.
struct IsolationRules
{
    int refusal;             // message for an arrangement that cannot be solved
    bool denominatorRefused; // the placeholder in a denominator refuses too
    bool equation;
};

// Bars around the variable whose content is never negative (|x^2|, |x^2 + 1|).
Node_Object *BarsOfNonNegative(const StepContext *context, const QString &names, Node_Object *node)
{
    if (IsAbs(node) && node->firstChild && ContainsVariable(context, names, node)) {
        const KnownSign sign = SignOfExpression(context, names, node->firstChild);
        if (sign == KnownSign::Positive || sign == KnownSign::NonNegative)
            return node;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (Node_Object *found = BarsOfNonNegative(context, names, child))
            return found;
    return nullptr;
}

// |x^2| → x^2: an absolute value of what is never negative is that
// expression, and the cases of bars that could be dropped would only
// repeat each other (8|a^2| = 20|a| would stand for 8a^2 = 20|a| twice).
bool DropBarsOfNonNegative(StepContext &context, Node_Object *relation, const QString &names)
{
    Node_Object *bars = BarsOfNonNegative(&context, names, relation);
    if (!bars)
        return false;
    RewriteStep step(context, relation, "DropBarsOfNonNegative", kCasesLevel);
    Node_Object *content = Unlinked(bars->firstChild);
    const char sign = bars->sign;
    if (IsPlus(content) && (IsMultiply(bars->parent) || IsPower(bars->parent)))
        content = InBracket(content);
    content->sign = sign;
    ReplaceSubtree(bars, content);
    step.Record(relation, [](Explanation &text) { ExplanationAbsoluteValue::Definition(text); });
    return true;
}

// Brings the first absolute value alone onto one side by moving the other
// terms across, the absolute value standing in as the placeholder "abs".
// Returns the message it refuses with.
RuleOutcome IsolateFirstAbsoluteValue(SolveScope &scope, Node_Object *&relation,
                                      const QString &names, const IsolationRules &rules)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    bool changed = false;
    if (DropBarsOfNonNegative(*context, relation, names)) {
        relation->stage = 0;
        return RuleOutcome::Went(true);
    }
    int count = 0;
    Node_Object *absolute = nullptr;
    CountNodesOfType(relation, count, absolute, NodeType::Abs);
    if (count == 0)
        return RuleOutcome::Went(changed);
    if (count == 2) {
        if (IsAbs(relation->firstChild) && IsAbs(relation->lastChild))
            return RuleOutcome::Went(changed);
        const Node_Object *left = relation->firstChild;
        const bool twoOnLeft = IsPlus(left) && left->childCount == 2 && IsAbs(left->firstChild) &&
                               IsAbs(left->lastChild) && IsZero(relation->lastChild);
        if (!twoOnLeft)
            return RuleOutcome::Stop(rules.refusal);
    }
    if (count > 2 || IsInsideLogOrTrig(absolute))
        return RuleOutcome::Stop(rules.refusal);
    if (rules.equation && !ContainsVariable(context, names, relation)) {
        relation->stage = kNoVariableEnd;
        return RuleOutcome::Went(changed);
    }

    Tree_Object *line = relation->owner;
    auto *placeholder = new Literal_Object(kPlaceholder, line, false);
    Node_Object::ReplaceBy(absolute, placeholder, false);
    absolute->parent = absolute->next = absolute->previous = nullptr;
    const auto putBack = [&]() {
        SubstituteVariable(relation, absolute, kPlaceholder);
        Node_Object::DeleteSubtree(absolute);
    };

    const int remembered = relation->stage;
    TermMarks left;
    TermMarks right;
    VariableLocation places;
    MarkRelationTerms(context, kPlaceholder, relation, left, right, places);
    if (places.underPower || (rules.denominatorRefused && places.inDenominator)) {
        putBack();
        // An equation's path ends here and leaves the relation as it is:
        // its coefficient divided out, 4|x|^3 = x → |x|^3 = x/4, would only
        // undo the cleared denominator, and the next pass would clear it
        // again.
        if (rules.equation)
            relation->stage = kAbsolutePathEnd - 1;
        return RuleOutcome::Stop(kCannotSolveInequality);
    }

    const bool moves = (right.with > 0 || left.without > 0) &&
                       (left.with > 0 || (right.without > 0 && right.with > 0));
    if (moves) {
        const bool graph = context->graph;
        context->graph = false;
        changed = true;
        MoveTermsStep(scope, relation, kPlaceholder, changed, left, right, remembered,
                      MoveOptions());
        context->graph = graph;
    }
    putBack();
    if (changed && problem->VisibilityLevel() != kVisibilityAll) {
        for (Node_Object *side : {relation->firstChild, relation->lastChild})
            context->RunUntilStableQuiet(side, StepPurpose::Simplify);
    }
    if (changed && context->explain && relation->owner)
        relation->owner->stepLevel = std::max(relation->owner->stepLevel, kSwitchLevel);
    return RuleOutcome::Went(changed);
}

// -B: each term of a sum changes sign, any other side its own sign; zero
// keeps its sign.
Node_Object *Negated(const Node_Object *side)
{
    Node_Object *copy = DetachedCopy(side);
    if (IsPlus(copy))
        FlipChildSigns(copy);
    else if (!IsZero(copy))
        FlipSign(copy);
    return copy;
}

Node_Object *RelationOf(int type, Node_Object *left, Node_Object *right, Tree_Object *line)
{
    Node_Object *relation = NodeBuilder::Relation(type, line);
    AppendChild(relation, left);
    AppendChild(relation, right);
    return relation;
}

// A negative number, the only right side that decides an absolute value
// relation at once.
bool IsNegativeNumber(const Node_Object *node)
{
    return IsValue(node) && node->sign == '-' && !IsZero(node);
}

// The side facing the absolute value is a number of the wrong sign:
// negative against |A|, positive against -|A|. A side of numbers that the
// simplifier leaves unevaluated (3/2^2, -√2) is read by its value.
bool AbsAgainstWrongSignNumber(const Node_Object *absSide, const Node_Object *other)
{
    if (!IsAbs(absSide) || IsZero(other))
        return false;
    double value = 0.0;
    if (IsNumber(other))
        value = Node_Object::NumericValue(other);
    else if (IsNumericTree(other, true))
        value = const_cast<Node_Object *>(other)->EvaluateSigned(QString(), 0.0);
    else
        return false;
    if (!std::isfinite(value) || value == 0.0)
        return false;
    return (value < 0) == (absSide->sign == '+');
}

// b is -a: the negated copy of a is b, written alike or as like factors.
bool IsOppositeOf(const Node_Object *b, const Node_Object *a)
{
    const OwnedNode opposite = Owned(Negated(a));
    return EqualTrees(opposite.get(), const_cast<Node_Object *>(b)) ||
           SameValueFactors(opposite.get(), b);
}

} // namespace

void SwitchSidesStep(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    if (!relation || relation->childCount != 2)
        return;
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    bool doSwitch = false;
    if (IsLiteral(left) && ContainsVariable(context, names, left) && HasAbsFactor(right)) {
        doSwitch = true;
    } else if (IsMultiply(left) && IsAbs(right)) {
        doSwitch = !HasAbsFactor(left);
    } else {
        doSwitch = HasAbsFactor(right) && ContainsVariable(context, names, right);
    }
    if (!doSwitch)
        return;
    RewriteStep step(*context, relation, "SwitchSides", kSwitchLevel);
    SwapSides(relation);
    ReverseRelation(relation);
    step.Record(relation, [](Explanation &text) { ExplanationEquation::SwitchSides(text); });
    changed = true;
}

RuleOutcome SolveAbsoluteValue(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    bool changed = false;
    if (!relation || relation->childCount != 2)
        return {};
    Tree_Object *line = relation->owner;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;

    // |A| = -5 or -|A| = 5 → no solution. Only a number decides it at once:
    // -x may be positive, so |x - 1| = -2x is split and its cases checked.
    if (AbsAgainstWrongSignNumber(left, right) || AbsAgainstWrongSignNumber(right, left)) {
        Node_Object *statement = NewSetStatement(names, QStringLiteral("null"), line);
        RewriteStep step(*context, relation, "AbsoluteValueNoSolution", 0);
        relation = step.Replace(relation, statement, [](Explanation &text) {
            ExplanationInequality::AbsoluteValueNoSolution(text);
        });
        EndSolvingWith(scope, relation);
        changed = true;
        return RuleOutcome::Went(changed);
    }

    const int count = Node_Object::CountType(relation, NodeType::Abs);
    const bool fourCases = count == 2;
    // Three or more absolute values are refused as their isolation refuses
    // them: |A| = B with more bars in B (√11·|a| = 5a + 3|a|·a + 10|a|)
    // split into A = B and -(A) = B would keep |a| in both cases, and their
    // "roots" hold a.
    if (count > 2)
        return RuleOutcome::Stop(kCannotSolveEquationType);
    // |A| = -|B| holds only where both are zero: no cases give that.
    if (fourCases && !(IsAbs(left) && IsAbs(right) && left->sign == right->sign))
        return RuleOutcome::Stop(kCannotSolveEquationType);
    if (!IsAbs(left) && !IsAbs(right))
        return {};
    // |A| = A
    if ((IsAbs(right) && !IsAbs(left) && EqualTrees(left, right->firstChild)) ||
        (IsAbs(left) && EqualTrees(left->firstChild, right)))
        return RuleOutcome::Stop(kCannotSolveEquationType);

    RewriteStep step(*context, relation, "AbsoluteValueCases", kCasesLevel);
    if (fourCases) {
        // |A| = |B| → |A| = B, and -|A| = -|B| as well: the cases cover the
        // other bars.
        Node_Object *inner = right->firstChild;
        const char innerSign = inner->sign;
        ReplaceSubtree(right, Unlinked(inner));
        inner->sign = innerSign;
        left->sign = '+';
    } else if (IsAbs(right)) {
        // 5 = |x| → |x| = 5
        SwapSides(relation);
        ReverseRelation(relation);
    }
    left = relation->firstChild;
    right = relation->lastChild;
    if (!left->firstChild)
        return RuleOutcome::Went(changed);
    changed = true;
    // -|A| = B is |A| = -B.
    Node_Object *b = left->sign == '-' ? Negated(right) : DetachedCopy(right);
    Node_Object *a = DetachedCopy(left->firstChild);

    if (IsOppositeOf(b, a)) {
        // |A| = -A → A <= 0
        Node_Object::DeleteSubtree(b);
        Node_Object *condition = RelationOf(NodeType::LessThanOrEqual, a,
                                            new Value_Object(QStringLiteral("0"), line), line);
        relation = step.Replace(relation, condition, [](Explanation &text) {
            ExplanationAbsoluteValue::Definition(text);
        });
        return RuleOutcome::Went(changed);
    }
    if (IsZero(b)) {
        // |A| = 0 → A = 0
        Node_Object *zero = RelationOf(relation->type, a, b, line);
        relation = step.Replace(
            relation, zero, [](Explanation &text) { ExplanationAbsoluteValue::TwoCases(text); });
        return RuleOutcome::Went(changed);
    }
    // |A| = B → A = B, -(A) = B
    Node_Object *system = new Forest_Object(line, false);
    Node_Object *negative = InBracket(DetachedCopy(a));
    negative->sign = '-';
    AppendChild(system, RelationOf(relation->type, a, b, line));
    AppendChild(system, RelationOf(relation->type, negative, DetachedCopy(b), line));
    relation = step.Replace(relation, system, [fourCases](Explanation &text) {
        if (fourCases)
            ExplanationAbsoluteValue::FourCases(text);
        else
            ExplanationAbsoluteValue::TwoCases(text);
    });
    return RuleOutcome::Went(changed);
}

namespace {

// The absolute values of the tree that hold one of the names, outermost
// ones only (the bars inside them go with them).
void CollectOutermostAbsWith(const StepContext *context, const QString &names, Node_Object *node,
                             std::vector<Node_Object *> &found)
{
    if (IsAbs(node) && ContainsVariable(context, names, node)) {
        found.push_back(node);
        return;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next)
        CollectOutermostAbsWith(context, names, child, found);
}

} // namespace

bool IsSingleAbsEquation(SolveScope &scope)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    if (!first || !first->root || IsInequalityType(first->root->type))
        return false;
    const QString names = context->problem->SolveFor();
    // Every outermost absolute value that holds the names: |1| - |x| = 2x
    // has its cases as |x| = 1 - 2x has, whatever bars hold numbers only.
    // They are looked for in the line itself: most problems have none,
    // and only one that has them is copied to take them out.
    const auto holdingIn = [&](Node_Object *root, std::vector<Node_Object *> &holding) {
        for (Node_Object *child = root->firstChild; child; child = child->next)
            CollectOutermostAbsWith(context, names, child, holding);
    };
    Node_Object *root = first->root;
    if (IsAbs(root) && ContainsVariable(context, names, root))
        return false;
    std::vector<Node_Object *> holding;
    holdingIn(root, holding);
    if (holding.empty())
        return false;
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> copy(DetachedCopy(root),
                                                               &Node_Object::DeleteSubtree);
    Node_Object::ClearOwnerRecursive(copy.get());
    holding.clear();
    holdingIn(copy.get(), holding);
    // The variable outside the bars: a case may give a value that fails.
    for (Node_Object *absolute : holding)
        RemoveSubtree(absolute);
    return ContainsVariable(context, names, copy.get());
}

bool AbsCasesHoldOtherLetter(SolveScope &scope, const Node_Object *statement)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    const QString names = context->problem->SolveFor();
    if (!first || !first->root || IsInequalityType(first->root->type) ||
        !HasOtherVariable(names, statement))
        return false;
    // 4y·|x| = 1 splits into x = 1/(4y) and -x = 1/(4y), true for y > 0 only.
    std::vector<Node_Object *> holding;
    CollectOutermostAbsWith(context, names, first->root, holding);
    return !holding.empty() && holding.front() != first->root;
}

RuleOutcome IsolateAbsoluteValue(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    return IsolateFirstAbsoluteValue(scope, relation, names,
                                     {kCannotSolveEquationType, false, true});
}

RuleOutcome IsolateAbsInInequality(SolveScope &scope, Node_Object *&relation, const QString &name)
{
    return IsolateFirstAbsoluteValue(scope, relation, name,
                                     {kCannotSolveInequalityType, true, false});
}

RuleOutcome AbsoluteValueInequality(SolveScope &scope, Node_Object *&relation, const QString &name)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    bool changed = false;
    const auto switchSides = [&] {
        RewriteStep step(*context, relation, "SwitchSides", kSwitchLevel);
        SwapSides(relation);
        ReverseRelation(relation);
        step.Record(relation, [](Explanation &text) { ExplanationEquation::SwitchSides(text); });
        changed = true;
    };
    SwitchSidesStep(scope, relation, name, changed);
    // 2x > 3|x|: the bars go left first, 3|x| < 2x; the coefficient divided
    // out of the left side would be the variable's, x > 3|x|/2, whose
    // denominator is cleared again.
    if (!changed && relation && relation->childCount == 2 &&
        Node_Object::CountType(relation->firstChild, NodeType::Abs) == 0 &&
        Node_Object::CountType(relation->lastChild, NodeType::Abs) > 0) {
        switchSides();
        return RuleOutcome::Went(changed);
    }
    if (!changed)
        DivideByCoefficient(scope, relation, name, changed);
    if (!changed)
        SolveForVariable(scope, relation, name, changed);
    if (changed || !relation || relation->childCount != 2)
        return RuleOutcome::Went(changed);

    if (IsAbs(relation->lastChild)) {
        if (!IsAbs(relation->firstChild)) {
            switchSides();
            return RuleOutcome::Went(changed);
        }
        if (relation->lastChild->sign != '-') {
            // |A| < |B| reads |A| < B: both cases of B give the same split.
            RewriteStep step(*context, relation, "DropRightBars", kSwitchLevel);
            Node_Object *bars = relation->lastChild;
            Node_Object *content = Unlinked(bars->firstChild);
            ReplaceSubtree(bars, content);
            step.Record(relation,
                        [](Explanation &text) { ExplanationAbsoluteValue::TwoCases(text); });
            return RuleOutcome::Went(true);
        }
    }
    Node_Object *left = relation->firstChild;
    Node_Object *b = relation->lastChild;
    if (!IsAbs(left) || !left->firstChild)
        return {};
    Tree_Object *line = relation->owner;
    const int type = relation->type;
    const bool less = IsLessType(type);
    const bool strict = !IsNonStrictInequality(type);

    // A negative number or zero on the right decides most cases at once.
    QString set;
    if (IsNegativeNumber(b) || IsZero(b)) {
        const bool zero = IsZero(b);
        if (less && (!zero || strict)) {
            set = QStringLiteral("null");
        } else if (less) {
            // |A| <= 0 holds where A = 0. Where the equation's cases are
            // refused, the inequality stands as it was and is refused too.
            RewriteStep step(*context, relation, "AbsoluteValueZero", kCasesLevel);
            Node_Object *kept = DetachedCopy(relation);
            Node_Object *equation =
                RelationOf(NodeType::Equal, DetachedCopy(left), DetachedCopy(b), line);
            relation = ReplaceSubtree(relation, equation);
            const bool saved = context->SuspendExplain();
            const RuleOutcome cases = SolveAbsoluteValue(scope, relation, name);
            context->ResumeExplain(saved);
            if (cases.Stopped()) {
                relation = ReplaceSubtree(relation, kept);
                return RuleOutcome::Stop(kCannotSolveInequalityType);
            }
            Node_Object::DeleteSubtree(kept);
            step.Record(relation,
                        [](Explanation &text) { ExplanationAbsoluteValue::TwoCases(text); });
            return RuleOutcome::Went(true);
        } else if (!zero || !strict) {
            set = QStringLiteral("real");
        }
    }
    if (!set.isEmpty()) {
        Node_Object *statement = NewSetStatement(name, set, line);
        const bool none = set == QLatin1String("null");
        RewriteStep step(*context, relation,
                         none ? "AbsoluteValueNoSolution" : "AbsoluteValueAllReals", 0);
        relation = step.Replace(relation, statement, [none](Explanation &text) {
            if (none)
                ExplanationInequality::AbsoluteValueNoSolution(text);
            else
                ExplanationInequality::AbsoluteValueAllReals(text);
        });
        problem->SetResultTree(relation->CloneSubtree(), true);
        problem->EnterCheck();
        return RuleOutcome::Went(true);
    }

    // |A| R B: A R' -B and A R B, alternatives for the greater relations
    // and joint conditions for the less ones.
    const Node_Object *a = left->firstChild;
    Node_Object *system = new Forest_Object(line, false);
    AppendChild(system, RelationOf(OppositeType(type), DetachedCopy(a), Negated(b), line));
    AppendChild(system, RelationOf(type, DetachedCopy(a), DetachedCopy(b), line));
    problem->SetAlternatives(!less);
    Node_Object *shownA = DetachedCopy(a);
    Node_Object *shownB = DetachedCopy(b);
    RewriteStep step(*context, relation, "AbsoluteValueSplit", kCasesLevel);
    relation = step.Replace(relation, system, [&](Explanation &text) {
        ExplanationInequality::AbsoluteValueSplit(text, system, shownA, shownB, type);
    });
    Node_Object::DeleteSubtree(shownA);
    Node_Object::DeleteSubtree(shownB);
    return RuleOutcome::Went(true);
}
