// The last steps of the linear path: the variable's side to the left, the variable factored out, a
// minus sign dropped, the coefficient divided out.
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/IsolateVariable.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/RootDomain.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/StatementVerdict.h"

#include <cmath>

namespace {

// Numbers, radicals of them and the imaginary unit only: a side that no
// value of a letter changes (√5·i).
bool NumbersAndImaginaryUnit(const Node_Object *node)
{
    if (IsLiteral(node))
        return IsImaginaryUnit(node);
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next)
        if (!NumbersAndImaginaryUnit(child))
            return false;
    return node != nullptr;
}

constexpr int kSwitchLevel = 2;
constexpr int kStepLevel = 4;
// The sum's own stage after its terms were moved.
constexpr int kMovedSumStage = 6;
constexpr int kFactoredSumStage = 7;
constexpr int kNumbersRightStage = 32;
// The first stage of the zero-product path of the equation machine.
constexpr int kZeroProductPathStage = 13;

// A side of numbers alone (√2, 2^(3/4)) with a real value.
bool ConstantValue(Node_Object *side, double &value)
{
    if (!IsNumericTree(side, true))
        return false;
    value = side->EvaluateSigned(QString(), 0.0);
    return std::isfinite(value);
}

// The coefficient is negative: its sign, or the sign of the number that
// leads it as a product.
bool IsNegativeCoefficient(const Node_Object *coefficient)
{
    // A coefficient of numbers alone is read by its value: -(2√2) - 1 is
    // negative though no minus stands in front of it.
    double value = 0.0;
    if (ConstantValue(const_cast<Node_Object *>(coefficient), value) && value != 0.0)
        return value < 0.0;
    const bool leadingMinus = IsMultiply(coefficient) && IsValue(coefficient->firstChild) &&
                              coefficient->firstChild->sign == '-';
    return (coefficient->sign == '-') != leadingMinus;
}

bool IsInLineList(const Node_Object *relation)
{
    return IsType(relation->parent, NodeType::Forest);
}

Node_Object *DetachedFrom(Node_Object *node, Tree_Object *line)
{
    Node_Object *copy = DetachedCopy(node);
    Node_Object::SetOwnerRecursive(line, copy);
    return copy;
}

// P^n R Q with n a number, compared with zero: an even power is never
// negative, an odd one keeps the sign of its base.
bool PowerInInequality(SolveScope &scope, Node_Object *&relation)
{
    StepContext *context = scope.context;
    Node_Object *power = relation->firstChild;
    Node_Object *right = relation->lastChild;
    // Only against zero: x² > 3 is no x > 3 or x < 3.
    if (!IsInequalityType(relation->type) || !IsPower(power) || !IsValue(power->lastChild) ||
        !IsValue(right) || !IsZero(right))
        return false;
    Tree_Object *line = relation->owner;
    const bool even = std::fmod(std::trunc(ValueOf(power->lastChild)), 2.0) == 0.0;
    Node_Object *replacement = nullptr;
    if (!even) {
        // x^3 R 0 → x R 0
        replacement = NodeBuilder::Relation(relation->type, line);
        AppendChild(replacement, DetachedFrom(power->firstChild, line));
        AppendChild(replacement, DetachedFrom(right, line));
    } else if (relation->type == NodeType::LessThanOrEqual) {
        // x^2 <= 0 → x = 0
        replacement = NodeBuilder::Relation(NodeType::Equal, line);
        AppendChild(replacement, DetachedFrom(power->firstChild, line));
        AppendChild(replacement, DetachedFrom(right, line));
    } else if (relation->type == NodeType::GreaterThan) {
        // x^2 > 0 → x > 0, x < 0: either will do
        replacement = new Forest_Object(line, false);
        context->problem->SetAlternatives(true);
        for (int type : {int(NodeType::GreaterThan), int(NodeType::LessThan)}) {
            Node_Object *half = NodeBuilder::Relation(type, line);
            AppendChild(half, DetachedFrom(power->firstChild, line));
            AppendChild(half, DetachedFrom(right, line));
            AppendChild(replacement, half);
        }
    } else {
        return false;
    }
    const int type = relation->type;
    RewriteStep step(*context, relation, "PowerAgainstZero", kStepLevel);
    relation = step.Replace(relation, replacement, [even, type](Explanation &text) {
        if (!even)
            ExplanationInequality::OddPower(text);
        else if (type == NodeType::GreaterThan)
            ExplanationInequality::EvenPowerNonZero(text);
        else
            ExplanationInequality::EvenPowerSolution(text);
    });
    return true;
}

} // namespace

void VariableToLeftSide(SolveScope &scope, Node_Object *&relation, const QString &names,
                        bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Tree_Object *line = relation->owner;
    const bool equation = relation->type == NodeType::Equal;
    double left = 0.0;
    double right = 0.0;
    const bool twoNumbers =
        BothValues(relation->firstChild, relation->lastChild) &&
        (!equation || SignedValue(relation->firstChild) != SignedValue(relation->lastChild));
    if (twoNumbers) {
        left = SignedValue(relation->firstChild);
        right = SignedValue(relation->lastChild);
    }
    // √2 < 0 is decided as 1 > 0 is: its sides have values, only no
    // simplifying makes them numbers.
    if (twoNumbers || (!equation && ConstantValue(relation->firstChild, left) &&
                       ConstantValue(relation->lastChild, right))) {
        // Two numbers: the variable has gone, and the relation of the two
        // numbers holds for every value or for none (1 > 0 for every x).
        // Two equal ones in an equation are left to the statement of every
        // real number.
        const bool holds = RelationHolds(relation->type, left, right);
        Node_Object *statement =
            NewSetStatement(names, holds ? QStringLiteral("real") : QStringLiteral("null"), line);
        RewriteStep step(*context, relation, "NoSolution", kStepLevel);
        relation = step.Replace(relation, statement, [](Explanation &text) {
            ExplanationInequality::InequalitySolutionSet(text);
        });
        // Every number solves an inequality only where its even roots are
        // real: (√x)^2 >= x holds for x >= 0.
        if (holds && !equation)
            CutAnswerToRootDomain(scope, relation, names);
        problem->EnterCheck();
        changed = true;
        return;
    }
    changed = false;
    TermMarks marks;
    VariableLocation where;
    MarkTermsWithVariable(context, names, relation->firstChild, marks, where);
    // Two sides of numbers alone would only be switched back on the next
    // pass, as would two without the variable that no value decides
    // (1 < √5·i).
    if (marks.with > 0 ||
        (IsNumericTree(relation->firstChild, true) && IsNumericTree(relation->lastChild, true)) ||
        (NumbersAndImaginaryUnit(relation->firstChild) &&
         NumbersAndImaginaryUnit(relation->lastChild)))
        return;
    // 7 = 2x → 2x = 7; 3 < x → x > 3
    RewriteStep step(*context, relation, "SwitchSides", kSwitchLevel);
    SwapSides(relation);
    ReverseRelation(relation);
    if (NumericEvaluationApplies(scope, relation))
        ClearDoneFlags(relation->lastChild);
    changed = true;
    step.Record(relation, [](Explanation &text) { ExplanationEquation::SwitchSides(text); });
}

namespace {

// Every occurrence of the variable in the term stands in the factor: the
// term is the factor, or a product (over a denominator free of the
// variable) with the factor as its one factor holding the variable.
bool VariableOnlyInFactor(const StepContext *context, const QString &names, Node_Object *term,
                          Node_Object *factor)
{
    if (!ContainsVariable(context, names, term) || EqualTreesUnsigned(term, factor))
        return true;
    if (IsParenthesis(term))
        return VariableOnlyInFactor(context, names, term->firstChild, factor);
    if (IsDive(term))
        return !ContainsVariable(context, names, term->lastChild) &&
               VariableOnlyInFactor(context, names, term->firstChild, factor);
    if (!IsMultiply(term))
        return false;
    int holding = 0;
    for (Node_Object *f = term->firstChild; f; f = f->next) {
        if (!ContainsVariable(context, names, f))
            continue;
        if (++holding > 1 || !VariableOnlyInFactor(context, names, f, factor))
            return false;
    }
    return true;
}

} // namespace

void FactorLinearLeftSide(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed)
{
    changed = false;
    StepContext *context = scope.context;
    Node_Object *left = relation->firstChild;
    if (!IsPlus(left))
        return;
    // A term free of the variable is not one of its multiples: factored,
    // 55x^2 - 1 = 0 gives x^2·(55x^2 - 1)/x^2, which the sides'
    // simplification multiplies back at once. Such a term is left to the
    // collecting of terms.
    for (Node_Object *term = left->firstChild; term; term = term->next) {
        if (!ContainsVariable(context, names, term))
            return;
    }
    VariableLocation location;
    LocateVariable(context, names, left, location);
    if (!location.found)
        return;
    Tree_Object *line = relation->owner;
    Node_Object *factor = nullptr;
    if (location.underPower) {
        Node_Object *outer = OutermostPowerOrRadical(location.node);
        factor = outer ? DetachedFrom(outer, line) : nullptr;
    }
    if (!factor)
        factor = new Literal_Object(names, line, true);
    // Against a side that is not 0, a factor that leaves the variable in
    // its quotient isolates nothing: x^5·(x + 2) = -1 is multiplied out by
    // the sides' simplification at once, and factored again, for ever.
    bool onlyInFactor = true;
    for (Node_Object *term = left->firstChild; term && onlyInFactor; term = term->next)
        onlyInFactor = VariableOnlyInFactor(context, names, term, factor);
    if (!onlyInFactor && !IsZeroOrZeroSum(relation->lastChild)) {
        Node_Object::DeleteSubtree(factor);
        return;
    }

    // a·x + b·x → x·(a·x/x + b·x/x)
    RewriteStep step(*context, relation, "FactorLeftSide", kStepLevel);
    BuildGCFProduct(left, factor);
    changed = true;
    step.Record(left,
                [&](Explanation &text) { ExplanationEquation::FactorLeftSide(text, relation); });
    if (context->problem->VisibilityLevel() != kVisibilityAll && IsMultiply(left)) {
        Node_Object *quotient = left->lastChild;
        Resimplify(context, quotient, StepPurpose::Simplify, true);
    }
}

void DropNegativeSignLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (IsProductOrPowerOverZero(relation->lastChild, relation->firstChild)) {
        VariableToLeftSide(scope, relation, names, changed);
        if (changed)
            return;
    }
    changed = false;
    TermMarks marks;
    VariableLocation where;
    MarkTermsWithVariable(context, names, relation->firstChild, marks, where);
    if (where.underRadical)
        return;
    Node_Object *left = relation->firstChild;
    if (!where.underPower && IsPlus(left) && left->stage != kMovedSumStage) {
        // Terms still to collect: the linear path once more.
        relation->stage = 0;
        return;
    }

    const bool bracketed = IsParenthesis(left);
    if (!IsInLineList(relation) || bracketed) {
        // -A R 0 → A R' 0
        RewriteStep step(*context, relation, "DropNegativeSign", kStepLevel);
        DropLeftMinusOverZero(relation, changed);
        if (changed)
            step.Record(relation,
                        [](Explanation &text) { ExplanationEquation::DropNegativeSign(text); });
        if (changed && problem->VisibilityLevel() == kVisibilityAll) {
            changed = PowerInInequality(scope, relation) || changed;
            return;
        }
    }

    Node_Object *inner = relation->firstChild;
    if (IsParenthesis(inner))
        inner = inner->firstChild;
    inner->done = false;
    bool factoredAtSix = false;
    if (IsPlus(inner)) {
        if (inner->mark == NodeMark::NoFactoringLeft)
            inner->mark = NodeMark::FirstFactoring;
        factoredAtSix =
            inner->stage == kMovedSumStage && inner->mark == NodeMark::FoldCompletedSquare;
    }
    bool simplified = false;
    SimplifySubtreeNow(scope, simplified,
                       context->purpose == StepPurpose::WizardComputation
                           ? StepPurpose::WizardComputation
                           : StepPurpose::Simplify,
                       context->explain, false, context->rationalize, inner);
    changed = changed || simplified;
    if (factoredAtSix && inner && inner->stage == kFactoredSumStage) {
        relation->stage = kNumbersRightStage;
        return;
    }
    // A zero among others, -(10x^2 + 77x + 33) = 0, as arranging its
    // trinomial leaves it, drops its minus too: left, the minus went back
    // into the bracket and the trinomial was arranged again.
    const bool arrangedZero = relation->type == NodeType::Equal &&
                              IsParenthesis(relation->firstChild) &&
                              relation->firstChild->sign == '-';
    if (problem->VisibilityLevel() != kVisibilityAll && (!IsInLineList(relation) || arrangedZero)) {
        bool dropped = false;
        RewriteStep step(*context, relation, "DropNegativeSign", kStepLevel);
        DropLeftMinusOverZero(relation, dropped);
        if (dropped)
            step.Record(relation,
                        [](Explanation &text) { ExplanationEquation::DropNegativeSign(text); });
        changed = changed || dropped;
    }
    if (!changed)
        changed = PowerInInequality(scope, relation);
}

namespace {

// A power of whole numbers among the factors of a·x (10^2·x, as squaring
// -10√x leaves it) becomes its value first: the fraction 10^2·x/10^2 would
// reduce by the prime factors of the number, which 10^2 does not show.
bool EvaluateCoefficientPower(SolveScope &scope, Node_Object *relation, const QString &names)
{
    StepContext *context = scope.context;
    Node_Object *left = relation->firstChild;
    if (!IsMultiply(left))
        return false;
    for (Node_Object *factor = left->firstChild; factor; factor = factor->next) {
        if (!IsPower(factor) || factor->sign != '+' || ContainsVariable(context, names, factor))
            continue;
        const Node_Object *base = factor->firstChild;
        const Node_Object *exponent = factor->lastChild;
        if (!IsValue(base) || !IsValue(exponent) || base->sign != '+' || exponent->sign != '+')
            continue;
        const double b = ValueOf(base);
        const double e = ValueOf(exponent);
        const double value = std::pow(b, e);
        // A value past nine digits would be written rounded, with an
        // exponent (2^32 as 4.2949673e+09): the power stays as it is.
        if (!IsWholeNumber(b) || !IsWholeNumber(e) || e < 1.0 || WrittenWithExponent(value))
            continue;
        const QString baseText = QString::number(b, 'g', 16);
        const QString exponentText = QString::number(e, 'g', 16);
        RewriteStep step(*context, relation, "EvaluatePower", kStepLevel);
        ReplaceSubtree(factor, new Value_Object(value, relation->owner));
        step.Record(relation, [baseText, exponentText](Explanation &text) {
            ExplanationEvaluate::PowerEvaluated(text, baseText, exponentText);
        });
        return true;
    }
    return false;
}

} // namespace

namespace {

// The factor that stays on the left when an equation A·|B| = c with a
// constant c other than 0 is divided: the absolute value, so that
// |B| = c/A can be split into its cases. No root is lost: where A is 0 the
// left side is 0, not c. The factor of copy, or null.
Node_Object *KeptAbsoluteValue(SolveScope &scope, const Node_Object *relation, Node_Object *copy,
                               const QString &names)
{
    StepContext *context = scope.context;
    const Node_Object *right = relation->lastChild;
    if (relation->type != NodeType::Equal || ContainsVariable(context, names, right) ||
        !Node_Object::IsConstant(right, context->numeric) || IsZero(right))
        return nullptr;
    Node_Object *absolute = nullptr;
    for (Node_Object *factor = copy->firstChild; factor; factor = factor->next) {
        if (!ContainsVariable(context, names, factor))
            continue;
        if (!IsType(factor, NodeType::Abs) || absolute)
            continue;
        absolute = factor;
    }
    if (!absolute || Node_Object::CountType(absolute, NodeType::Abs) != 1 ||
        Node_Object::CountType(copy, NodeType::Abs) != 1)
        return nullptr;
    return absolute;
}

} // namespace

void DivideByCoefficient(SolveScope &scope, Node_Object *&relation, const QString &names,
                         bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    const int stage = relation->stage;
    changed = false;
    Node_Object *left = relation->firstChild;
    Tree_Object *line = relation->owner;
    if (EvaluateCoefficientPower(scope, relation, names)) {
        // The division follows in the next pass.
        relation->stage = stage;
        changed = true;
    } else if (IsMultiply(left)) {
        // a·x = b → a·x/a = b/a, the relation reversed for a negative a
        Node_Object *coefficient = DetachedFrom(left, line);
        Node_Object *kept = KeptAbsoluteValue(scope, relation, coefficient, names);
        for (Node_Object *factor = coefficient->firstChild; factor && !kept;
             factor = factor->next) {
            if (ContainsVariable(context, names, factor)) {
                kept = factor;
                break;
            }
        }
        const bool keptAbsolute = kept && IsType(kept, NodeType::Abs);
        if (kept)
            RemoveSubtree(kept);
        coefficient->stage = 0;
        coefficient->done = false;
        coefficient = TidyNode(coefficient, false);
        if (!coefficient || (IsValue(coefficient) && IsZero(coefficient))) {
            Node_Object::DeleteSubtree(coefficient);
            relation->stage = stage;
            return;
        }
        bool negative = IsNegativeCoefficient(coefficient);
        if (IsInequalityType(relation->type) && ContainsVariable(context, names, coefficient)) {
            // |a|·a > a is not a·|a|/a > a/a: where a < 0 the direction
            // turns. Such an inequality is left to its test intervals.
            const KnownSign sign = SignOfExpression(context, names, coefficient);
            if (!HasStrictSign(sign)) {
                Node_Object::DeleteSubtree(coefficient);
                relation->stage = stage;
                return;
            }
            negative = sign == KnownSign::Negative;
        } else if (!keptAbsolute && ContainsVariable(context, names, coefficient)) {
            // x^2·(x − 1) = 0: a coefficient that holds the variable may be
            // zero, and dividing by it would lose its roots. A product over
            // zero goes to the zero-product path, which splits it instead.
            Node_Object::DeleteSubtree(coefficient);
            const bool overZero = relation->type == NodeType::Equal && IsZero(relation->lastChild);
            relation->stage = overZero ? kZeroProductPathStage - 1 : stage;
            return;
        }
        Node_Object *shown = coefficient->CloneSubtree();
        RewriteStep step(*context, relation, "DivideByCoefficient", kStepLevel);
        if (negative)
            ReverseRelation(relation);
        MoveTermAcross(scope, new Dive_Object(line), relation, coefficient);
        if (shown->sign == '-') {
            // The line shows the division by the negative number that the
            // text names, (-3x)/(-3) < 6/(-3), not the signs already moved.
            for (Node_Object *side = relation->firstChild; side; side = side->next)
                if (IsDive(side))
                    side->mark = NodeMark::ShowAsBuilt;
        }
        relation->stage = stage;
        changed = true;
        step.Record(relation, [&](Explanation &text) {
            ExplanationEquation::DivideByCoefficient(text, shown);
        });
        Node_Object::DeleteSubtree(shown);
    } else if (left->sign == '-') {
        // -x = b → x = -b
        RewriteStep step(*context, relation, "MakeVariablePositive", kStepLevel);
        NegateBothSides(relation, changed);
        step.Record(relation,
                    [](Explanation &text) { ExplanationEquation::MakeVariablePositive(text); });
    } else {
        relation->stage = stage;
    }
    if (changed && problem->VisibilityLevel() == kVisibilityLow && !context->graph) {
        Node_Object *newLeft = relation->firstChild;
        context->RunUntilStableQuiet(newLeft, StepPurpose::Simplify);
        Node_Object *newRight = relation->lastChild;
        SettleSide(scope, newRight);
    }
}
