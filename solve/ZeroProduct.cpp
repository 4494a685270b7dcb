// The zero product theorem: a product against zero split into one equation per variable factor,
// with the factor flags of inequalities.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"

#include <cmath>

namespace {

constexpr int kZeroProductLevel = 4;
// The stage at which the equation machine collects terms once more.
constexpr int kCollectAgainStage = 4;
// The end of the non-linear path.
constexpr int kPathEndStage = 24;

void ClearScratchMarks(Node_Object *node)
{
    if (!node)
        return;
    node->scratchMark = false;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ClearScratchMarks(child);
}

// The factors of a side as the split reads them: a product's factors, with
// nested products and bracketed products opened; anything else is one.
void CollectFactors(Node_Object *node, std::vector<Node_Object *> &factors)
{
    Node_Object *inner = node;
    if (IsParenthesis(node) && node->childCount == 1 && IsMultiply(node->firstChild) &&
        node->sign == '+')
        inner = node->firstChild;
    if (IsMultiply(inner) && (inner == node ? true : inner->sign == '+')) {
        for (Node_Object *child = inner->firstChild; child; child = child->next) {
            if (IsMultiply(child) && child->sign == '+')
                CollectFactors(child, factors);
            else
                factors.push_back(child);
        }
        return;
    }
    factors.push_back(node);
}

bool IsEvenNumber(const Node_Object *node)
{
    return IsValue(node) && std::fmod(std::trunc(ValueOf(node)), 2.0) == 0.0;
}

bool IsEvenVariablePower(SolveScope &scope, const Node_Object *node, const QString &names)
{
    return IsPower(node) && IsEvenNumber(node->lastChild) &&
           ContainsVariable(scope.context, names, node);
}

// An equation without a variable product: whether terms still move decides
// where the machine goes on (a trial on a copy, on a line of its own).
void SteerEquation(SolveScope &scope, Node_Object *relation, const QString &names)
{
    if (IsPower(relation->firstChild) && IsZero(relation->lastChild)) {
        ++relation->stage;
        return;
    }
    StepContext *context = scope.context;
    const Tree_Object *line = relation->owner;
    Tree_Object scratch(0, 0, line ? line->style : nullptr, nullptr, relation->CloneSubtree());
    const bool saved = context->SuspendExplain();
    const bool savedChanged = context->changed;
    bool moves = false;
    CollectTermsOnLeft(scope, scratch.root, names, moves);
    context->changed = savedChanged;
    context->ResumeExplain(saved);
    relation->stage = moves ? kCollectAgainStage : kPathEndStage;
}

// A factor's copy for its own equation: a bracket only grouped it inside
// the product, (x − 1)(x + 2) = 0 → x − 1 = 0.
Node_Object *FactorCopy(const Node_Object *factor)
{
    const Node_Object *source = factor;
    if (IsParenthesis(factor) && factor->sign == '+' && factor->childCount == 1 &&
        factor->firstChild->sign == '+')
        source = factor->firstChild;
    return DetachedCopy(source);
}

// The denominators that hold the variable in the terms of a factor:
// -x - 1/x + 1 changes its sign where x is 0 as well as at its own zeros,
// which its equation, cleared of the denominator, no longer shows. So does
// x^(-1), whose base is its denominator.
void CollectTermPoles(SolveScope &scope, Node_Object *factor, const QString &names,
                      std::vector<Node_Object *> &poles)
{
    Node_Object *inner = factor;
    while (IsParenthesis(inner) && inner->childCount == 1)
        inner = inner->firstChild;
    if (!IsPlus(inner))
        return;
    for (Node_Object *term = inner->firstChild; term; term = term->next) {
        if (IsDive(term) && ContainsVariable(scope.context, names, term->lastChild))
            poles.push_back(term->lastChild);
        else if (IsPower(term) && term->lastChild->sign == '-' && IsValue(term->lastChild) &&
                 ContainsVariable(scope.context, names, term->firstChild))
            poles.push_back(term->firstChild);
    }
}

// The value of the constant factors multiplied; NaN when one has no value
// (a letter other than the variable), 1 for none.
double ConstantProduct(const std::vector<Node_Object *> &constants)
{
    double product = 1.0;
    for (Node_Object *factor : constants)
        product *= factor->EvaluateSigned(QString(), 0.0);
    return product;
}

// P ≤ 0 for a product P of numbers and even powers of variable bases
// (whole even exponents): P never changes sign, so it is 0 where a base is
// when the numbers make it positive, and holds everywhere when they make it
// negative. 3(x − 1)² ≤ 0 → x − 1 = 0; −3(x − 1)² ≤ 0 → x ∈ R. False, with
// nothing changed, for any other relation.
bool AnswerEvenPowersAtMostZero(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    Node_Object *left = relation->firstChild;
    if (!IsMultiply(left) || !IsZero(relation->lastChild))
        return false;
    std::vector<Node_Object *> factors;
    CollectFactors(left, factors);
    std::vector<Node_Object *> constants;
    std::vector<const Node_Object *> bases;
    double sign = left->sign == '-' ? -1.0 : 1.0;
    for (Node_Object *factor : factors) {
        if (!ContainsVariable(context, names, factor)) {
            constants.push_back(factor);
            continue;
        }
        if (!IsEvenVariablePower(scope, factor, names) ||
            std::trunc(ValueOf(factor->lastChild)) != ValueOf(factor->lastChild))
            return false;
        if (factor->sign == '-')
            sign = -sign;
        bases.push_back(factor->firstChild);
    }
    sign *= ConstantProduct(constants);
    // A letter among the numbers leaves the sign unknown (NaN).
    if (bases.empty() || !(sign > 0.0 || sign < 0.0))
        return false;

    Tree_Object *line = relation->owner;
    const bool everywhere = sign < 0;
    Node_Object *answer = nullptr;
    if (everywhere) {
        answer = NewSetStatement(names, QStringLiteral("real"), line);
    } else {
        Node_Object *system = new Forest_Object(line, false);
        for (const Node_Object *base : bases) {
            Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
            Node_Object *copy = FactorCopy(base);
            copy->sign = '+';
            AppendChild(equation, copy);
            AppendChild(equation, DetachedCopy(relation->lastChild));
            AppendChild(system, equation);
        }
        answer = system;
        if (system->childCount == 1) {
            answer = Unlinked(system->firstChild);
            Node_Object::DeleteSubtree(system);
        }
    }
    Node_Object::SetOwnerRecursive(line, answer);
    RewriteStep step(*context, relation, "EvenPowersAtMostZero", kZeroProductLevel);
    relation = step.Replace(relation, answer, [everywhere](Explanation &text) {
        if (everywhere)
            ExplanationInequality::EvenPowerAllReals(text);
        else
            ExplanationInequality::EvenPowerSolution(text);
    });
    if (everywhere)
        EndSolvingWith(scope, relation);
    return true;
}

} // namespace

bool HasNoEvenVariablePower(SolveScope &scope, const Node_Object *node, const QString &names)
{
    if (IsMultiply(node)) {
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            if (IsEvenVariablePower(scope, factor, names))
                return false;
        }
        return true;
    }
    return !IsEvenVariablePower(scope, node, names);
}

void MarkFactorRelations(const std::vector<Node_Object *> &factors, int type, FactorFlags &flags,
                         int numerators)
{
    const size_t count = factors.size();
    flags.greater.assign(count, false);
    flags.orEqual.assign(count, false);
    flags.part.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        const bool unmarked = !factors[i]->scratchMark;
        flags.greater[i] = IsGreaterType(type);
        // A denominator's zero is never part of the answer.
        const bool denominator = numerators >= 0 && int(i) >= numerators;
        flags.orEqual[i] = IsNonStrictInequality(type) && unmarked && !denominator;
        flags.part[i] = unmarked;
    }
}

void TagFactorEquations(Node_Object *system, const FactorFlags &flags)
{
    const bool list = IsType(system, NodeType::Forest);
    size_t i = 0;
    for (Node_Object *line = list ? system->firstChild : system; line && i < flags.greater.size();
         line = list ? line->next : nullptr, ++i) {
        if (!IsRelation(line))
            continue;
        static_cast<Equation *>(line)->tagType =
            RelationTypeFromFlags(flags.greater[i], flags.orEqual[i]);
        line->scratchMark = flags.part[i];
    }
}

void CopyFactorTag(const Node_Object *equation, Node_Object *node)
{
    if (IsType(node, NodeType::Equal)) {
        const auto *source = static_cast<const Equation *>(equation);
        static_cast<Equation *>(node)->tagType = source->tagType;
        static_cast<Equation *>(node)->zeroTwice = source->zeroTwice;
    }
    node->scratchMark = equation->scratchMark;
}

// The equation of one factor of an inequality stands for that factor's
// zeros: when it is split into factors of its own, each of their equations
// carries its tag (the relation whose bound it gives) and its part in the
// answer, as the roots of the quadratic formula do.
void PassOnFactorTag(const Node_Object *relation, Node_Object *system)
{
    if (!IsType(relation, NodeType::Equal))
        return;
    if (static_cast<const Equation *>(relation)->tagType == 0)
        return;
    for (Node_Object *line = system->firstChild; line; line = line->next) {
        if (IsType(line, NodeType::Equal))
            CopyFactorTag(relation, line);
    }
}

RuleOutcome SolveNonlinearInequality(SolveScope &scope, Node_Object *&relation,
                                     const QString &names)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (!relation || !IsRelation(relation) || relation->childCount != 2)
        return RuleOutcome::Went(false);
    Node_Object *left = relation->firstChild;

    // A product of even powers and numbers at most 0 is 0 at the bases'
    // zeros or nowhere, or holds everywhere: answered at once. Any other
    // product with an even power is split like the other relations: the
    // power's zero, entered twice below, keeps the alternation of the
    // intervals right, (x + 1)^2(x - 2) <= 0 keeps x <= -1 and -1 <= x <= 2.
    if (relation->type == NodeType::LessThanOrEqual) {
        const bool passes = IsDive(left)
                                ? HasNoEvenVariablePower(scope, left->firstChild, names) &&
                                      HasNoEvenVariablePower(scope, left->lastChild, names)
                                : (!IsMultiply(left) || HasNoEvenVariablePower(scope, left, names));
        if (!passes && AnswerEvenPowersAtMostZero(scope, relation, names))
            return RuleOutcome::Went(true);
    }

    const bool inequality = relation->type != NodeType::Equal;
    ClearScratchMarks(left);
    std::vector<Node_Object *> factors;
    int numerators = -1;
    char productSign = '+';
    if (IsDive(left)) {
        CollectFactors(left->firstChild, factors);
        numerators = int(factors.size());
        CollectFactors(left->lastChild, factors);
        productSign = left->sign;
    } else if (IsMultiply(left)) {
        CollectFactors(left, factors);
        productSign = left->sign;
    }

    std::vector<Node_Object *> kept;
    std::vector<Node_Object *> constants;
    const int numeratorCount = numerators;
    for (size_t i = 0; i < factors.size(); ++i) {
        const bool fromDenominator = numeratorCount >= 0 && int(i) >= numeratorCount;
        if (!ContainsVariable(context, names, factors[i])) {
            constants.push_back(factors[i]);
            if (numeratorCount >= 0 && !fromDenominator)
                --numerators;
        } else if (!(fromDenominator && !inequality)) {
            // A zero of a denominator never solves an equation.
            kept.push_back(factors[i]);
        }
    }
    if (kept.empty()) {
        // Steering only sets the stage the machine goes on at.
        if (!inequality)
            SteerEquation(scope, relation, names);
        return RuleOutcome::Went(false);
    }

    // A factor's own denominators bound its intervals as the denominator
    // factors do, and like them never belong to the answer.
    if (inequality) {
        std::vector<Node_Object *> poles;
        for (Node_Object *factor : kept)
            CollectTermPoles(scope, factor, names, poles);
        if (!poles.empty() && numerators < 0)
            numerators = int(kept.size());
        kept.insert(kept.end(), poles.begin(), poles.end());
    }

    // An even power keeps its sign through its zero. Entered twice, that
    // zero bounds an empty interval which takes its turn when the intervals
    // alternate, so (x - 1)^2(x + 2) > 0 keeps x > 1. The equation of an
    // inequality's factor, split in its turn, keeps its even powers' zeros
    // twice as well: x^2(10 - 7x) = 0 from (10x^2 - 7x^3)/(7x^2) < 0 gives 0
    // twice beside the denominator's two, not an odd count that turns the
    // alternation at 0.
    const bool factorOfInequality =
        IsType(relation, NodeType::Equal) && static_cast<const Equation *>(relation)->tagType != 0;
    std::vector<bool> twins(kept.size(), false);
    if ((inequality || factorOfInequality) && kept.size() > 1) {
        std::vector<Node_Object *> doubled;
        twins.clear();
        const int keptNumerators = numerators;
        for (size_t i = 0; i < kept.size(); ++i) {
            doubled.push_back(kept[i]);
            const bool even = IsEvenVariablePower(scope, kept[i], names);
            twins.push_back(even);
            if (even) {
                doubled.push_back(kept[i]);
                twins.push_back(true);
                if (keptNumerators >= 0 && int(i) < keptNumerators)
                    ++numerators;
            }
        }
        kept.swap(doubled);
    }

    // A factor of unknown sign (a letter other than the variable) cannot be
    // divided out of an inequality: a(x - 1)^2 <= 0 holds everywhere for a
    // negative a.
    if (inequality && std::isnan(ConstantProduct(constants)))
        return RuleOutcome::Stop(kSymbolicCoefficients);
    // Dividing both sides by a negative number turns the relation around:
    // -2(x − 4) > 0 → x − 4 < 0.
    const int type = inequality && ConstantProduct(constants) < 0 ? OppositeType(relation->type)
                                                                  : relation->type;
    FactorFlags flags;
    if (inequality)
        MarkFactorRelations(kept, type, flags, numerators);

    Tree_Object *line = relation->owner;
    Node_Object *system = new Forest_Object(line, false);
    system->restart = true;
    for (size_t i = 0; i < kept.size(); ++i) {
        Node_Object *factor = FactorCopy(kept[i]);
        if (i == 0 && productSign == '-') {
            // The product's minus goes with its first factor.
            factor = InBracket(factor);
            factor->sign = '-';
        }
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        equation->stage = 0;
        AppendChild(equation, factor);
        AppendChild(equation, DetachedCopy(relation->lastChild));
        AppendChild(system, equation);
    }
    Node_Object *result = system;
    if (inequality)
        TagFactorEquations(system, flags);
    else
        PassOnFactorTag(relation, system);
    if (inequality || factorOfInequality) {
        // The two equations of an even power's zero: their roots need not
        // be entered twice again.
        size_t i = 0;
        for (Node_Object *equation = system->firstChild; equation; equation = equation->next, ++i) {
            if (twins[i])
                static_cast<Equation *>(equation)->zeroTwice = true;
        }
    }
    if (system->childCount == 1) {
        result = Unlinked(system->firstChild);
        Node_Object::DeleteSubtree(system);
        if (inequality) {
            // One factor: the inequality itself, without its constant factors.
            Node_Object *single = MakeInequality(flags.greater[0], flags.orEqual[0], line);
            while (result->firstChild)
                AppendChild(single, Unlinked(result->firstChild));
            Node_Object::DeleteSubtree(result);
            result = single;
        }
    }
    Node_Object::SetOwnerRecursive(line, result);

    RewriteStep step(*context, relation, "ZeroProductTheorem", kZeroProductLevel);
    relation = step.Replace(relation, result, [inequality](Explanation &text) {
        ExplanationEquation::ZeroProductTheorem(text, inequality);
    });
    // Equations are solved as a set of roots; only an inequality goes on to
    // the test intervals.
    if (inequality)
        problem->MarkIntervalSolution();
    return RuleOutcome::Went(true);
}
