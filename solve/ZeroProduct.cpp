// The zero product theorem: a product against zero split into one equation per variable factor, with the factor flags of inequalities.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationEquation.h"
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
#include "solve/NodeTests.h"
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

void SolveNonlinearInequality(SolveScope &scope, Node_Object *&relation, const QString &names,
                              bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    changed = false;
    if (!relation || !IsRelation(relation) || relation->childCount != 2)
        return;
    Node_Object *left = relation->firstChild;

    // A product with an even power against "<= 0" has zeros that the test
    // intervals cannot tell apart: refused, with no answer written.
    if (relation->type == NodeType::LessThanOrEqual) {
        const bool passes =
            IsDive(left) ? HasNoEvenVariablePower(scope, left->firstChild, names) &&
                               HasNoEvenVariablePower(scope, left->lastChild, names)
                         : (!IsMultiply(left) || HasNoEvenVariablePower(scope, left, names));
        if (!passes) {
            problem->PostMessage(kCannotSolveEquationType);
            return;
        }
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
    for (size_t i = 0; i < factors.size(); ++i) {
        if (ContainsVariable(context, names, factors[i]))
            kept.push_back(factors[i]);
        else if (numerators >= 0 && int(i) < numerators)
            --numerators;
    }
    if (kept.empty()) {
        if (!inequality)
            SteerEquation(scope, relation, names);
        return;
    }

    FactorFlags flags;
    if (inequality)
        MarkFactorRelations(kept, relation->type, flags, numerators);

    Tree_Object *line = relation->owner;
    Node_Object *system = new Forest_Object(line, false);
    system->restart = true;
    for (size_t i = 0; i < kept.size(); ++i) {
        // The factor's bracket only grouped it inside the product:
        // (x − 1)(x + 2) = 0 splits into x − 1 = 0 and x + 2 = 0.
        const Node_Object *source = kept[i];
        if (IsParenthesis(source) && source->sign == '+' && source->childCount == 1 &&
            source->firstChild->sign == '+')
            source = source->firstChild;
        Node_Object *factor = DetachedCopy(source);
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
    changed = true;
    // Equations are solved as a set of roots; only an inequality goes on to
    // the test intervals.
    if (inequality)
        problem->intervalSolution = true;
}
