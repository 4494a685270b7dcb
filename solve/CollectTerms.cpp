// Collecting a relation's terms: variable terms on one side and constants on the other, and the
// solving path that follows.
#include "solve/CollectTerms.h"

#include "explain/texts/ExplanationEquation.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/AbsLogStages.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <algorithm>
#include <vector>

namespace {

// Stages written for the paths that follow the collection.
constexpr int kZeroProductPath = 13;
constexpr int kRadicalPath = 16;
constexpr int kExponentialPath = 19;
constexpr int kNoVariablePathEnd = 31;
constexpr int kAbsoluteValuePath = 39;
constexpr int kLogarithmPath = 46;

bool IsRadicalNode(const Node_Object *node)
{
    return IsType(node, NodeType::Root);
}

// The node stands under a radical or a power with a fraction for exponent.
bool IsInsideRadical(const Node_Object *node)
{
    for (const Node_Object *above = node ? node->parent : nullptr; above; above = above->parent) {
        if (IsRadicalForm(above))
            return true;
    }
    return false;
}

// Like factors: the same expression (seen through brackets) with the same
// sign. Powers are alike only with their exponents: x^4 and x^2 are no one
// form, and x^4 − 5x^2 + 4 = 0 is no linear relation in it.
bool LikeFactors(const Node_Object *a, const Node_Object *b)
{
    const Node_Object *x = ThroughAnyBracket(a);
    const Node_Object *y = ThroughAnyBracket(b);
    return a->sign == b->sign && SameValueFactors(x, y);
}

bool AllEqualByPosition(const std::vector<Node_Object *> &nodes)
{
    for (size_t i = 1; i < nodes.size(); ++i) {
        if (!LikeFactors(nodes[i - 1], nodes[i]))
            return false;
    }
    return true;
}

// The parent, with single brackets stepped over.
Node_Object *ParentThroughBrackets(const Node_Object *node)
{
    Node_Object *parent = node ? node->parent : nullptr;
    while (IsParenthesis(parent) && parent->childCount == 1)
        parent = parent->parent;
    return parent;
}

bool IsSideTermOrFactor(const Node_Object *node)
{
    const Node_Object *parent = ParentThroughBrackets(node);
    const Node_Object *grand = ParentThroughBrackets(parent);
    if (IsRelation(parent))
        return true;
    if ((IsPlus(parent) || IsMultiply(parent)) && IsRelation(grand))
        return true;
    return IsMultiply(parent) && IsPlus(grand) && IsRelation(ParentThroughBrackets(grand));
}

void CollectVariableOccurrences(StepContext *context, Node_Object *node, const QString &names,
                                std::vector<Node_Object *> &found)
{
    if (!node)
        return;
    if (IsLiteral(node) && NameInCommaList(names, static_cast<Literal_Object *>(node)->Text()))
        found.push_back(node);
    for (Node_Object *child = node->firstChild; child; child = child->next)
        CollectVariableOccurrences(context, child, names, found);
}

// The first absolute value in pre-order.
Node_Object *FirstAbsoluteValue(Node_Object *node)
{
    return Node_Object::FindType(node, NodeType::Abs);
}

// The exponent or index of the outermost power or radical above the
// variable in each term whose variable stands under a radical.
void CollectRadicalExponents(StepContext *context, Node_Object *side, const QString &names,
                             std::vector<Node_Object *> &exponents)
{
    for (Node_Object *term : SideTerms(side)) {
        VariableLocation location;
        LocateVariable(context, names, term, location);
        if (!location.found || !location.underRadical)
            continue;
        Node_Object *outer = OutermostPowerOrRadical(location.node);
        if (outer)
            exponents.push_back(outer->lastChild);
    }
}

// The number of terms of the radicand: the radical's complexity.
int RadicalComplexity(StepContext *context, Node_Object *term, const QString &names)
{
    VariableLocation location;
    LocateVariable(context, names, term, location);
    if (!location.found || !location.underRadical)
        return 0;
    Node_Object *first = term->firstChild;
    return IsPlus(first) ? first->childCount : 1;
}

// The first term of the side with the largest complexity.
int MostComplexRadicalTerm(StepContext *context, Node_Object *side, const QString &names, int &best)
{
    best = 0;
    int index = 0;
    const std::vector<Node_Object *> terms = SideTerms(side);
    for (size_t i = 0; i < terms.size(); ++i) {
        const int complexity = RadicalComplexity(context, terms[i], names);
        if (complexity > best) {
            best = complexity;
            index = static_cast<int>(i);
        }
    }
    return index;
}

// The first radical of node, outermost first, that holds the variable.
Node_Object *RadicalOfVariable(StepContext *context, const QString &names, Node_Object *node)
{
    if (IsRadicalForm(node) && ContainsVariable(context, names, node))
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *found = RadicalOfVariable(context, names, child))
            return found;
    }
    return nullptr;
}

// The term is the radical, or a product with it among its factors (signs
// aside).
bool IsRadicalFactor(Node_Object *term, Node_Object *radical)
{
    const auto same = [radical](Node_Object *node) {
        const char sign = node->sign;
        node->sign = radical->sign;
        const bool equal = EqualTrees(node, radical);
        node->sign = sign;
        return equal;
    };
    if (same(term))
        return true;
    if (!IsMultiply(term))
        return false;
    for (Node_Object *factor = term->firstChild; factor; factor = factor->next) {
        if (same(factor))
            return true;
    }
    return false;
}

void MarkMostComplexRadical(StepContext *context, Node_Object *relation, const QString &names,
                            TermMarks &left, TermMarks &right)
{
    const auto asConstants = [](Node_Object *side, TermMarks &marks) {
        marks = TermMarks();
        marks.flags.assign(std::max<size_t>(SideTerms(side).size(), 1), false);
        marks.without = CountSideTerms(side);
    };
    asConstants(relation->firstChild, left);
    asConstants(relation->lastChild, right);
    int leftBest = 0;
    int rightBest = 0;
    const int leftIndex = MostComplexRadicalTerm(context, relation->firstChild, names, leftBest);
    const int rightIndex = MostComplexRadicalTerm(context, relation->lastChild, names, rightBest);
    TermMarks &marks = leftBest < rightBest ? right : left;
    const int index = leftBest < rightBest ? rightIndex : leftIndex;
    marks.flags[static_cast<size_t>(index)] = true;
    marks.with = 1;
    marks.without = std::max(0, marks.without - 1);
    // The same radical in other terms goes with it: 7 = 5x·∛(x + 5) −
    // 7·∛(x + 5) gathers both terms, whose common radical the side's
    // factoring takes out; left beside a number on the other side, the
    // radical would stay in the power that was to remove it.
    // Only a few terms, each the radical times other factors, are gathered:
    // among many, the radical's factor would not be the side's.
    constexpr int kFewTerms = 4;
    if (CountSideTerms(relation->firstChild) + CountSideTerms(relation->lastChild) > kFewTerms)
        return;
    Node_Object *side = leftBest < rightBest ? relation->lastChild : relation->firstChild;
    Node_Object *chosen = SideTerms(side).at(static_cast<size_t>(index));
    Node_Object *outer = RadicalOfVariable(context, names, chosen);
    if (!outer || !IsRadicalFactor(chosen, outer))
        return;
    for (Node_Object *own : {relation->firstChild, relation->lastChild}) {
        TermMarks &ownMarks = own == relation->firstChild ? left : right;
        const std::vector<Node_Object *> terms = SideTerms(own);
        for (size_t i = 0; i < terms.size() && i < ownMarks.flags.size(); ++i) {
            if (ownMarks.flags[i] || !IsRadicalFactor(terms[i], outer))
                continue;
            ownMarks.flags[i] = true;
            ++ownMarks.with;
            ownMarks.without = std::max(0, ownMarks.without - 1);
        }
    }
}

// The two terms of an exponential equation against zero are separated.
void MarkExponentialTerms(Node_Object *relation, TermMarks &left, TermMarks &right)
{
    Node_Object *leftSide = relation->firstChild;
    Node_Object *rightSide = relation->lastChild;
    left = TermMarks();
    right = TermMarks();
    left.flags.assign(std::max<size_t>(SideTerms(leftSide).size(), 1), false);
    right.flags.assign(std::max<size_t>(SideTerms(rightSide).size(), 1), false);
    if (CountSideTerms(leftSide) + CountSideTerms(rightSide) > 2) {
        MarkAllCandidates(relation, left, right);
        return;
    }
    const auto flagOne = [](Node_Object *side, TermMarks &marks, char firstSign) {
        const std::vector<Node_Object *> terms = SideTerms(side);
        const size_t index = !terms.empty() && terms.front()->sign == firstSign ? 0 : 1;
        if (index < marks.flags.size())
            marks.flags[index] = true;
        marks.with = 1;
        marks.without = 1;
    };
    if (IsZero(leftSide))
        flagOne(rightSide, right, '-');
    else if (IsZero(rightSide))
        flagOne(leftSide, left, '+');
}

// The variable stands in the subtree under a power of a number: the sum
// x^2 + x, whose square written out is a quartic.
bool HoldsPowerOfVariable(const StepContext *context, const QString &names, const Node_Object *node)
{
    if (IsPower(node) && IsValue(node->lastChild) && ContainsVariable(context, names, node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsPowerOfVariable(context, names, child))
            return true;
    }
    return false;
}

// A bracketed sum that a term of a side holds as a factor: the sum, and
// whether it stands under a whole power of at least 2.
struct BracketFactor
{
    Node_Object *sum = nullptr;
    bool powered = false;
};

// The sum in a bracket of one child, or null; the bracket's sign is the
// term's, -(x^2 + x).
Node_Object *SumInBracket(Node_Object *node)
{
    if (!IsParenthesis(node) || node->childCount != 1)
        return nullptr;
    Node_Object *inner = node->firstChild;
    return IsPlus(inner) && inner->sign == '+' ? inner : nullptr;
}

// The factor as a bracketed sum, (S) or (S)^n with a whole n of at least 2.
BracketFactor AsBracketFactor(Node_Object *factor)
{
    if (Node_Object *sum = SumInBracket(factor))
        return {sum, false};
    if (IsPower(factor) && IsValue(factor->lastChild) && factor->lastChild->sign == '+' &&
        IsWholeNumber(ValueOf(factor->lastChild)) && ValueOf(factor->lastChild) >= 2.0) {
        if (Node_Object *sum =
                factor->firstChild->sign == '+' ? SumInBracket(factor->firstChild) : nullptr)
            return {sum, true};
    }
    return {};
}

// Each term of the side is a number, or a bracketed sum holding the
// variable, alone or times numbers; those sums are gathered. False when
// some term is anything else.
bool GatherBracketTerms(const StepContext *context, const QString &names, Node_Object *side,
                        std::vector<BracketFactor> &found)
{
    for (Node_Object *term : SideTerms(side)) {
        if (!ContainsVariable(context, names, term))
            continue;
        BracketFactor bracket;
        if (IsMultiply(term)) {
            for (Node_Object *factor = term->firstChild; factor; factor = factor->next) {
                if (!ContainsVariable(context, names, factor))
                    continue;
                if (bracket.sum)
                    return false;
                bracket = AsBracketFactor(factor);
                if (!bracket.sum)
                    return false;
            }
        } else {
            bracket = AsBracketFactor(term);
        }
        if (!bracket.sum || !HoldsPowerOfVariable(context, names, bracket.sum))
            return false;
        found.push_back(bracket);
    }
    return true;
}

// Both sides are sums of one bracketed sum's multiples and powers and of
// numbers, the right side possibly the bare sum, and the bracket stands
// under a power somewhere: (x^2 + x)^2 = 4(x^2 + x), (x^2 + x)^2 = x^2 + x.
// The right side then goes to the left as it is written, so that the left
// side's factoring finds the bracket in its terms; simplified on their own,
// the sides would be multiplied out to a polynomial of twice the degree.
// Whether the right side is the bare sum comes back through bare.
bool SidesShareBracket(const StepContext *context, const QString &names, Node_Object *relation,
                       bool &bare)
{
    bare = false;
    if (!IsType(relation, NodeType::Equal) || relation->childCount != 2)
        return false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (!ContainsVariable(context, names, left) || !ContainsVariable(context, names, right))
        return false;
    std::vector<BracketFactor> brackets;
    if (!GatherBracketTerms(context, names, left, brackets) || brackets.empty())
        return false;
    const size_t fromLeft = brackets.size();
    if (IsPlus(right) && right->sign == '+' && EqualTrees(right, brackets.front().sum)) {
        bare = true;
        brackets.push_back({right, false});
    } else if (!GatherBracketTerms(context, names, right, brackets)) {
        return false;
    }
    if (brackets.size() == fromLeft)
        return false;
    bool powered = false;
    for (const BracketFactor &bracket : brackets) {
        if (!EqualTrees(bracket.sum, brackets.front().sum))
            return false;
        powered = powered || bracket.powered;
    }
    return powered;
}

// The terms added to a sum join its terms: (x^2 + x)^2 + (-4(x^2 + x) + 12)
// reads (x^2 + x)^2 - 4(x^2 + x) + 12. Only the added sum, the last term,
// is opened: a bracket among the terms it brings, +(x^2 + x) moved from
// 6 - (x^2 + x), stays, as does -(x^2 + x).
void JoinAddedTerms(Node_Object *sum)
{
    if (!IsPlus(sum) || !sum->lastChild)
        return;
    Node_Object *added = sum->lastChild;
    Node_Object *inner = added;
    if (IsParenthesis(added) && added->sign == '+' && added->childCount == 1)
        inner = added->firstChild;
    if (!IsPlus(inner) || inner->sign != '+' || added->sign != '+')
        return;
    if (inner != added)
        UnwrapNode(added);
    UnwrapNode(inner);
}

} // namespace

void MoveSharedBracketLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                           bool &changed)
{
    StepContext *context = scope.context;
    bool bare = false;
    // A graph's relation keeps the arrangement it is brought to.
    if (context->graph || !SidesShareBracket(context, names, relation, bare))
        return;
    const int savedStage = relation->stage - 1;
    MoveOptions options;
    options.nonLinear = true;
    options.nonLinearText = true;
    if (bare) {
        // The sum goes across whole, in a bracket: -(x^2 + x), not its
        // terms one by one, which would leave no bracket to share.
        Tree_Object *line = relation->owner;
        Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
        Node_Object *moved = InBracket(relation->lastChild->CloneSubtree());
        Node_Object::SetOwnerRecursive(line, moved);
        moved->sign = '-';
        Node_Object::InsertChildAfter(moved, sum, sum->lastChild);
        Node_Object *shown = sum->CloneSubtree();
        RewriteStep step(*context, relation, "MoveTerms", kMoveTermsLevel);
        MoveTermAcross(scope, NodeBuilder::Operator(NodeType::Plus, line), relation, sum);
        relation->stage = savedStage + 1;
        ClearInnerDoneFlags(relation);
        step.Record(relation, [&](Explanation &text) {
            ExplanationEquation::MoveTerms(text, shown, 1, 0, true, false, false, false);
        });
        Node_Object::DeleteSubtree(shown);
        changed = true;
    } else {
        TermMarks left;
        TermMarks right;
        MarkAllCandidates(relation, left, right);
        changed = true;
        MoveTermsStep(scope, relation, names, changed, left, right, savedStage, options);
    }
    if (!changed)
        return;
    // On the left the moved terms join its terms at every level, the
    // bracket kept for the factoring that the next step shows; a sum of
    // them in a bracket of its own would be multiplied out first.
    JoinAddedTerms(relation->firstChild);
    TidyNode(relation->firstChild, false);
    const int visibility = context->problem->VisibilityLevel();
    if (visibility == kVisibilityHigh || visibility == kVisibilityAll)
        return;
    // As after any move below High, the moved terms cancel on the right in
    // the same step.
    Node_Object *rightSide = TidyNode(relation->lastChild, false);
    if (context->graph)
        return;
    SettleSide(scope, rightSide);
}

void CollectTermsOnLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                        bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Node_Object *absolute = FirstAbsoluteValue(relation);
    // An equation with the absolute value under a radical, √|x| = x/10,
    // has the radical squared away first: the absolute-value path cannot
    // split bars that stand under a root, and only divides the side by its
    // coefficient, which clearing the denominators multiplies back.
    const bool radicalFirst = relation->type == NodeType::Equal && IsInsideRadical(absolute);
    if (absolute && !IsInsideLogOrTrig(absolute) && !radicalFirst &&
        ContainsVariable(context, names, absolute)) {
        relation->stage = kAbsoluteValuePath;
        return;
    }
    if (FindChildWithLog(relation) && LogHoldsName(context, relation, names)) {
        relation->stage = kLogarithmPath;
        return;
    }
    changed = false;
    if (!ContainsVariable(context, names, relation)) {
        relation->stage = kNoVariablePathEnd;
        return;
    }

    TermMarks left;
    TermMarks right;
    VariableLocation places;
    MarkRelationTerms(context, names, relation, left, right, places);
    const bool exponent = places.inExponent;
    const bool underPower = places.underPower;
    const bool underRadical = places.underRadical;
    const bool nonLinear =
        HasCommonVariableForm(scope, relation, names) && underPower && !context->graph;
    const bool radicalsDiffer = RadicalsDiffer(scope, relation, names);
    const bool radical = underRadical && !radicalsDiffer;
    const bool collect = (underPower && (!nonLinear || exponent)) || underRadical || radicalsDiffer;

    if (collect) {
        if (exponent)
            MarkExponentialTerms(relation, left, right);
        else if (!radical)
            MarkAllCandidates(relation, left, right);
        else
            MarkMostComplexRadical(context, relation, names, left, right);
    }

    bool move = (right.with > 0 || left.without > 0) && (left.with > 0 || right.without > 0);
    if (!move && collect && IsValue(relation->firstChild))
        move = right.with > 0 || left.without > 0;
    if (move) {
        MoveOptions options;
        options.nonLinear = collect;
        options.radical = radical;
        options.nonLinearText = nonLinear;
        changed = true;
        MoveTermsStep(scope, relation, names, changed, left, right, relation->stage, options);
    }

    if (collect) {
        if (exponent) {
            relation->stage = kExponentialPath;
            ClearInnerDoneFlags(relation);
        } else {
            relation->stage = radical ? kRadicalPath : kZeroProductPath;
        }
    }

    const int visibility = problem->VisibilityLevel();
    if (!changed || visibility == kVisibilityHigh || visibility == kVisibilityAll)
        return;
    // Below High the moved terms cancel within the same step.
    Node_Object *leftSide = TidyNode(relation->firstChild, false);
    Node_Object *rightSide = TidyNode(relation->lastChild, false);
    if (context->graph)
        return;
    context->RunUntilStableQuiet(leftSide, StepPurpose::KeepPowers);
    SettleSide(scope, rightSide);
}

bool LogHoldsName(const StepContext *context, const Node_Object *node, const QString &names)
{
    if (!node)
        return false;
    if (IsLog(node) && ContainsVariable(context, names, node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (LogHoldsName(context, child, names))
            return true;
    }
    return false;
}

bool IsInsideLogOrTrig(const Node_Object *node)
{
    for (const Node_Object *above = node ? node->parent : nullptr; above; above = above->parent) {
        if (IsLog(above) || IsType(above, NodeType::Trig))
            return true;
    }
    return false;
}

void SettleSide(SolveScope &scope, Node_Object *&side)
{
    StepContext *context = scope.context;
    context->numeric = false;
    context->RunUntilStableQuiet(side, StepPurpose::Simplify);
    context->numeric = context->problem->RealArithmetic();
    if (side && IsLiteral(side->previous) && IsNumericTree(side, false))
        Resimplify(context, side, StepPurpose::Simplify, true);
}

Node_Object *OutermostPowerOrRadical(Node_Object *variable)
{
    Node_Object *outer = nullptr;
    for (Node_Object *above = variable ? variable->parent : nullptr; above && !IsRelation(above);
         above = above->parent) {
        if (IsPower(above) || IsRadicalNode(above))
            outer = above;
    }
    return outer;
}

bool HasCommonVariableForm(SolveScope &scope, Node_Object *relation, const QString &names)
{
    std::vector<Node_Object *> level;
    CollectVariableOccurrences(scope.context, relation, names, level);
    if (level.size() <= 1)
        return true;
    if (!AllEqualByPosition(level))
        return false;
    // Each round climbs one level, so the depth of the tree bounds it.
    for (;;) {
        std::vector<Node_Object *> up;
        for (Node_Object *node : level) {
            Node_Object *parent = node->parent;
            if (!parent || parent == relation || IsRelation(parent))
                break;
            up.push_back(parent);
        }
        if (up.size() != level.size() || !AllEqualByPosition(up))
            break;
        level = up;
    }
    if (IsLeaf(level.front()))
        return false;
    return std::all_of(level.begin(), level.end(), IsSideTermOrFactor);
}

bool RadicalsDiffer(SolveScope &scope, Node_Object *relation, const QString &names)
{
    if (CountSideTerms(relation->firstChild) + CountSideTerms(relation->lastChild) < 3)
        return false;
    std::vector<Node_Object *> exponents;
    CollectRadicalExponents(scope.context, relation->firstChild, names, exponents);
    CollectRadicalExponents(scope.context, relation->lastChild, names, exponents);
    for (size_t i = 1; i < exponents.size(); ++i) {
        if (exponents[i - 1]->sign != exponents[i]->sign ||
            !EqualTrees(exponents[i - 1], exponents[i]))
            return true;
    }
    return false;
}
