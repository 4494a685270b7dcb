// The product rules: the staged machine of a product (type Multiply) and the rules that other
// families call on products.
#include "simplify/ProductRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationMultiply.h"
#include "expr/Data.h"
#include "expr/InlineList.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/ExponentProductRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NegativeExponentRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PerfectPowers.h"
#include "simplify/RadicalRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TermRules.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The last rule stage of the product machine (the stage after it finishes the machine).
constexpr int kLastProductStage = 16;
// The sum stage that factors: products inside it keep their powers.
constexpr int kSumFactoringStage = 6;

// The imaginary unit of the subtree stands in a sum: 3·((x + 2i)/3) is no
// complex term b·i, whatever its one i.
bool ImaginaryUnitInSum(const Node_Object *node)
{
    if (SumHasImaginaryPart(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ImaginaryUnitInSum(child))
            return true;
    }
    return false;
}

// A list separator in the node's subtree: the 1 beside it belongs to a list.
bool HoldsComma(Node_Object *node)
{
    if (!node)
        return false;
    if (IsComma(node))
        return true;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsComma(child))
            return true;
    }
    return false;
}

bool IsBracketedSum(const Node_Object *node)
{
    return IsParenthesis(node) && IsPlus(node->firstChild);
}

// A factor that expansion multiplies out: a bracketed sum, or a power of one
// that it expands. Factors written in front of one were put together there
// by expansion; undoing that would only have them put together again.
bool IsExpandedNext(const StepContext *context, const Node_Object *node)
{
    return IsBracketedSum(node) ||
           (IsPower(node) && KindOfFactor(context, node) != ExpandableKind::Fixed);
}

bool AllFactorsParenthesized(const Node_Object *product)
{
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (!IsParenthesis(factor))
            return false;
    }
    return true;
}

// Every neighbouring pair of factors is equal: (a)(a)(a).
bool AllNeighboursEqual(Node_Object *product)
{
    for (Node_Object *factor = product->firstChild; factor && factor->next; factor = factor->next) {
        if (!EqualTrees(factor, factor->next))
            return false;
    }
    return true;
}

// Every leaf is a number (a letter does not count as a constant here).
bool AllLeavesConstant(const Node_Object *node)
{
    if (node->Category() == NodeCategory::Leaf)
        return IsValue(node);
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!AllLeavesConstant(child))
            return false;
    }
    return true;
}

bool AnyFactorIsSum(const Node_Object *product)
{
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (IsPlus(factor))
            return true;
    }
    return false;
}

// A bracket around node (which belongs to no tree), the node keeping its sign.
Node_Object *Bracketed(Node_Object *node)
{
    auto *bracket = new Par_Object(0, node->owner, false);
    return AppendChild(bracket, node);
}

// A power base that is no leaf or bracket goes into brackets; a negative
// leaf too, its sign inside.
Node_Object *AsBase(Node_Object *node)
{
    if (IsParenthesis(node))
        return node;
    if (node->Category() == NodeCategory::Leaf && node->sign == '+')
        return node;
    return Bracketed(node);
}

// The factors of a product the fractions are multiplied in, and of its new
// numerator and denominator: a few, listed on every pass that multiplies.
using FactorList = InlineList<Node_Object *, 16>;

// Factors of a new numerator or denominator, each an unlinked copy.
void CollectFactors(const Node_Object *node, FactorList &factors, bool flipSign)
{
    const Node_Object *inside =
        IsParenthesis(node) && IsMultiply(node->firstChild) ? node->firstChild : node;
    if (IsMultiply(inside)) {
        const size_t first = factors.size();
        for (const Node_Object *factor = inside->firstChild; factor; factor = factor->next)
            factors.push_back(IsPlus(factor) ? Bracketed(DetachedCopy(factor))
                                             : DetachedCopy(factor));
        // The product's own sign goes with its first factor.
        if (inside->sign == '-' && factors.size() > first)
            FlipSign(factors[first]);
        if (flipSign && factors.size() > first)
            FlipSign(factors[first]);
        return;
    }
    Node_Object *copy = IsPlus(node) ? Bracketed(DetachedCopy(node)) : DetachedCopy(node);
    if (flipSign)
        FlipSign(copy);
    factors.push_back(copy);
}

// The product of the factors, or the only factor.
Node_Object *ProductOf(FactorList &factors, Tree_Object *line)
{
    if (factors.size() == 1)
        return factors.front();
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    for (Node_Object *factor : factors)
        AppendChild(product, factor);
    return product;
}

// Sets the node's sign to '-' when exactly one of the two signs is '-'.
void CombineSigns(Node_Object *node, char other)
{
    node->sign = (node->sign == '-') != (other == '-') ? '-' : '+';
}

// The leading numbers of the product: the value is the signed product.
// Every two numbers multiplied are checked for overflow.
bool MultiplyRun(Node_Object *product, double &value, Node_Object *&last)
{
    value = 1.0;
    last = nullptr;
    for (Node_Object *factor = product->firstChild; IsValue(factor); factor = factor->next) {
        value = MultiplyNumbers(value, SignedValue(factor));
        last = factor;
        if (std::isinf(value))
            return false;
    }
    return true;
}

// The mantissa·10^e tree takes the place of the leading numbers; the other
// factors stay.
Node_Object *PutScientificRun(Node_Object *product, Node_Object *last, const QString &text)
{
    Tree_Object *line = product->owner;
    Node_Object *tree = NumberFromScientific(text, line);
    Node_Object *rest = last->next;
    while (product->firstChild != rest)
        RemoveSubtree(product->firstChild);
    if (!rest) {
        const char sign = product->sign;
        ReplaceSubtree(product, tree);
        tree->sign = text.startsWith(QLatin1Char('-')) ? '-' : '+';
        CombineSigns(tree, sign);
        return tree;
    }
    if (tree->sign == '-') {
        FlipSign(product);
        tree->sign = '+';
    }
    if (IsMultiply(tree)) {
        Node_Object *after = nullptr;
        while (Node_Object *part = tree->firstChild) {
            Node_Object::Unlink(part, false);
            part->parent = part->previous = part->next = nullptr;
            Node_Object::InsertChildAfter(part, product, after);
            after = part;
        }
        Node_Object::DeleteSubtree(tree);
    } else {
        Node_Object::InsertChildAfter(tree, product, nullptr);
    }
    Node_Object::SetOwnerRecursive(line, product);
    return product;
}

// The product as one operand when only one factor is left; the node in
// its place.
Node_Object *SingleFactorUp(Node_Object *product)
{
    if (!IsMultiply(product) || product->childCount != 1)
        return product;
    Node_Object *factor = product->firstChild;
    const char sign = product->sign;
    const char own = factor->sign;
    ReplaceSubtree(product, factor);
    factor->sign = own;
    CombineSigns(factor, sign);
    return factor;
}

// Powers and numbers of a product that stands as a term evaluated.
void EvaluatePowersInTerm(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    Node_Object *parent = product->parent;
    if (IsParenthesis(parent))
        parent = parent->parent;
    if (IsPlus(parent) && parent->stage == kSumFactoringStage)
        return;
    if (parent && !IsPlus(parent))
        return;
    if (PrimesAwaitCommonFactor(simplifier, product))
        return;
    Node_Object *after = nullptr;
    bool multiplied = false;
    product = MultiplyNumericFactors(simplifier, product, after, true, multiplied);
    product->restart = false;
    changed = changed || multiplied;
}

// Some prime of the whole number occurs index times: written in its primes,
// the number lets that prime out of a radical of the index. A number whose
// primes all stay inside is left whole: factored, it would only be
// multiplied back (∛(6y) → ∛(2·3·y) → ∛(6y) ...).
bool PrimeLeavesRadical(double value, const Node_Object *radical)
{
    if (!radical || !IsValue(radical->lastChild))
        return true;
    return SomePrimeRepeats(value, ValueOf(radical->lastChild));
}

} // namespace

void FactorNumbersUnderRadical(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    changed = false;
    if (!IsBaseOfRoot(product) || IsRelation(product->parent))
        return;
    const Node_Object *radical = product->parent;
    while (IsParenthesis(radical))
        radical = radical->parent;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *next = factor->next;
        if (IsValue(factor) && ValueOf(factor) != 0.0 &&
            PrimeLeavesRadical(ValueOf(factor), radical)) {
            bool factored = false;
            FactorInteger(simplifier.factoringRules, factor, factored);
            if (factored) {
                changed = true;
                factor->done = true;
                if (IsParenthesis(factor) && factor->firstChild) {
                    factor->firstChild->done = true;
                    product->stage = 0;
                }
            }
        }
        factor = next;
    }
}

namespace {

// The stages whose rules rewrite each factor alone or its brackets, never
// two factors together.
bool WorksOnOneFactor(int stage)
{
    return stage == 0 || stage == 1 || stage == 2 || stage == 4 || stage == 8 || stage == 13;
}

} // namespace

Node_Object *MultiplyRules(NodeSimplifier &simplifier, Node_Object *node)
{
    // Whether the product is a list, asked once for each node the stages
    // meet: a stage that changes nothing leaves the factors as they were,
    // and one that changes the tree ends the run.
    // (Two references: the stage rule stays small enough to be held
    // without an allocation.)
    struct
    {
        const Node_Object *node = nullptr;
        bool list = false;
    } asked;
    return RunStagedMachine(
        *simplifier.context, node, NodeType::Multiply, kLastProductStage,
        [&simplifier, &asked](int stage, Node_Object *&product) {
            bool changed = false;
            // A list's items are no factors of one another ({a, a} is no
            // a^2): only the rules that work on one factor at a time run.
            if (!WorksOnOneFactor(stage)) {
                if (product != asked.node) {
                    asked.node = product;
                    asked.list = IsListProduct(product);
                }
                if (asked.list)
                    return;
            }
            switch (stage) {
            case 0: // only the tidy step
                break;
            case 1: // 0·A → 0; 1·A → A
                RemoveUnitFactors(simplifier, product, changed);
                break;
            case 2: // (P)·A → P·A; (−A)·B → −(A·B)
                RemoveProductParentheses(simplifier, product, changed);
                break;
            case 3: // root(a)·root(b) → root(a·b), or fractional powers for unequal indexes
                CombineRadicalFactors(simplifier, product, changed);
                break;
            case 4: // numbers under a radical → prime factors (factoring rules)
                FactorNumbersUnderRadical(simplifier, product, changed);
                break;
            case 5: // (−a)^(2n)·a → a^(2n)·a (like-factor rules)
                product = MakeLikeFactors(simplifier, product, changed);
                break;
            case 6: // factors ordered into groups of like factors (term rules)
                OrganizeTerms(simplifier.termRules, product, changed);
                break;
            case 7: // a^m·a^n → a^(m+n) (term rules)
                CombineLikeFactors(simplifier.termRules, product, changed);
                break;
            case 8: // A^(−B) → 1/A^B for power factors (negative-exponent rules)
                MakeExponentsPositive(simplifier, product, changed);
                break;
            case 9: // A/B·C/D → (A·C)/(B·D); A/B·C → (A·C)/B
                MultiplyFractions(simplifier, product, changed);
                break;
            case 10: // a^(b·(c+d)) → a^(b·c+b·d) (expansion rules)
                DistributeExponentProduct(simplifier, product, changed);
                break;
            case 11: // products of sums with radicals multiplied out (expansion rules)
                ExpandRadicalProducts(simplifier, product, changed);
                break;
            case 12: // a·b·x → (ab)·x, a and b numbers, for a product that is a term
                EvaluatePowersInTerm(simplifier, product, changed);
                break;
            case 13: // numbers evaluated one level
                EvaluateNumbersStage(simplifier, product, changed);
                break;
            case 14: // n·log_b(a) → log_b(a^n)
                LogCoefficientToExponent(simplifier, product, changed);
                break;
            case 15: // k·M → the scaled matrix (matrix rules)
                MultiplyMatrixByScalar(simplifier, product, changed);
                break;
            case 16: // M·N → the matrix product (matrix rules)
                changed = simplifier.context->TakeOutcome(MultiplyMatrices(simplifier, product));
                break;
            default:
                break;
            }
        },
        nullptr, kLastProductStage);
}

void RemoveUnitFactors(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    // A list is written as a product of its items and commas: the 0 of
    // {0, 1, i} is one of its items, no factor that makes it 0.
    if (!IsMultiply(product) || IsListProduct(product))
        return;
    // Decide first, so that the step sees the product as it was.
    FactorList ones;
    bool zero = false;
    int left = product->childCount;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (IsZero(factor)) {
            zero = true;
            break;
        }
        if (!IsOne(factor) || factor->sign != '+' || left <= 1)
            continue;
        Node_Object *neighbour = factor->next ? factor->next : factor->previous;
        if (HoldsComma(neighbour))
            continue;
        ones.push_back(factor);
        --left;
    }
    if (!zero && ones.empty())
        return;
    // 0·A → 0 only for an A with a value: 0·∜(6/0) has none, and a value
    // put into a problem must not lose the division by zero it makes.
    if (zero) {
        for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
            if (DividesByZero(factor))
                return;
        }
    }

    RewriteStep step(*simplifier.context, product, "RemoveUnitFactors", 1);
    const int count = static_cast<int>(ones.size());
    if (zero) {
        product = ReplaceWithNumber(product, simplifier.context, 0.0);
    } else {
        for (Node_Object *one : ones)
            RemoveSubtree(one);
        // A bracket or a matrix left alone takes the product's minus: its
        // own rules (the bracket's removal, the opposite of a matrix) run
        // again.
        for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
            if (IsParenthesis(factor) || IsType(factor, NodeType::Matrix))
                factor->done = false;
        }
        product = SingleFactorUp(product);
        product = TidyNode(product, false);
    }
    changed = true;
    step.Record(product, [count, zero](Explanation &explanation) {
        ExplanationMultiply::RemoveUnitFactors(explanation, count, zero);
    });
}

void RemoveProductParentheses(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    if (!IsMultiply(product))
        return;
    RewriteStep step(*simplifier.context, product, "RemoveProductParentheses", 3);
    int negatives = 0;
    bool any = false;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        // (−A) → −A
        if (IsParenthesis(factor) && factor->sign == '+' && factor->firstChild &&
            factor->firstChild->sign == '-') {
            Node_Object *content = factor->firstChild;
            ReplaceSubtree(factor, content);
            content->sign = '-';
            if (IsParenthesis(content))
                content->done = false;
            product->restart = true;
            any = true;
            factor = content;
        }
        // (P)·A → P·A, P a product
        if (IsParenthesis(factor) && IsMultiply(factor->firstChild)) {
            Node_Object *inner = factor->firstChild;
            bool unwrap;
            if (AllFactorsParenthesized(inner))
                unwrap = !AllNeighboursEqual(inner);
            else if (factor->next)
                unwrap =
                    !IsExpandedNext(simplifier.context, factor->next) || AllLeavesConstant(inner);
            else
                unwrap = factor->previous && !IsBracketedSum(factor->previous);
            // Under a radical, a bracket of the factors that leave it whole
            // is the group the radical takes out next: opened, the radical
            // would only group them again.
            if (unwrap && IsRemovableGroup(factor))
                unwrap = false;
            if (unwrap) {
                const char sign = factor->sign == inner->sign ? '+' : '-';
                ReplaceSubtree(factor, inner);
                inner->sign = sign;
                factor = inner;
                any = true;
            }
        }
        // (−A)·B → −(A·B)
        if (factor->sign == '-') {
            ++negatives;
            FlipSign(product);
            FlipSign(factor);
            product->restart = true;
            any = true;
        }
        // a·(b·c) → a·b·c, unless the inner product multiplies a bracketed
        // sum next to it; under a radical always, where the factors that can
        // leave it are looked for among the radicand's own factors only.
        if (IsMultiply(factor)) {
            const bool keep = IsExpandedNext(simplifier.context, factor->next) &&
                              !AnyFactorIsSum(factor) && !IsDive(product->parent) &&
                              !IsBaseOfRoot(product);
            if (!keep) {
                following = UnwrapNode(factor);
                product->restart = true;
                any = true;
            }
        }
        factor = following;
    }
    if (!any)
        return;
    changed = true;
    step.Record(product, [negatives](Explanation &explanation) {
        ExplanationMultiply::RemoveParentheses(explanation, negatives);
    });
}

namespace {

// The sum a radicand is, or is a whole power of, and that power (1 for
// the sum itself); null when it is neither.
Node_Object *SumUnderRadical(Node_Object *radicand, double &exponent)
{
    exponent = 1.0;
    Node_Object *inside = ThroughAnyBracket(radicand);
    if (IsPlus(inside))
        return radicand->sign == '+' ? inside : nullptr;
    if (!IsPower(inside) || radicand->sign != '+' || inside->sign != '+' ||
        inside->childCount != 2 || !IsValue(inside->lastChild) || inside->lastChild->sign != '+' ||
        !IsWholeNumber(ValueOf(inside->lastChild)) || ValueOf(inside->lastChild) < 1.0)
        return nullptr;
    Node_Object *base = ThroughAnyBracket(inside->firstChild);
    if (!IsPlus(base) || inside->firstChild->sign != '+')
        return nullptr;
    exponent = ValueOf(inside->lastChild);
    return base;
}

// Every radical has the same sum under it, or a whole power of that sum:
// √B·√B, or ∜B·∜(B^3) as a denominator's fourth root is completed. The
// exponents' total is the power of the sum that the joined radical holds.
bool RadicandsAreOneSum(const std::vector<Node_Object *> &radicals, double &total)
{
    total = 0.0;
    Node_Object *first = nullptr;
    for (Node_Object *radical : radicals) {
        double exponent = 1.0;
        Node_Object *sum = SumUnderRadical(radical->firstChild, exponent);
        if (!sum || (first && !EqualTrees(sum, first)))
            return false;
        first = sum;
        total += exponent;
    }
    return first != nullptr;
}

// Equal radicals as many as a multiple of their index, √A·√A or
// ∛A·∛A·∛A, gathered as a power of the radical, (√A)^2, which gives back A
// as it stands. Joined under one radical, √(A·A), A would lose its sign
// there, √(x^2) being |x| for a letter solved for, although √A is real only
// where A is not negative: x/√x rationalised brought |x| into an equation
// in x, and its cases with it.
bool GatherEqualRadicals(StepContext &context, Node_Object *&product,
                         const std::vector<Node_Object *> &radicals)
{
    for (Node_Object *radical : radicals) {
        const Node_Object *index = radical->lastChild;
        if (radical->sign != '+' || !IsValue(index) || index->sign != '+' ||
            !IsWholeNumber(ValueOf(index)) || ValueOf(index) < 2.0)
            continue;
        std::vector<Node_Object *> equal;
        for (Node_Object *other : radicals)
            if (other->sign == '+' && EqualTrees(other, radical))
                equal.push_back(other);
        const auto count = static_cast<double>(equal.size());
        if (equal.size() < 2 || std::fmod(count, ValueOf(index)) != 0.0)
            continue;
        // Only the step's text reads the product as it was.
        Node_Object *before = context.explain ? product->CloneSubtree() : nullptr;
        RewriteStep step(context, product, "GatherEqualRadicals", 4);
        Tree_Object *line = product->owner;
        Node_Object *power =
            NewPower(Bracketed(DetachedCopy(radical)), new Value_Object(count, line), line);
        for (size_t i = 1; i < equal.size(); ++i)
            RemoveSubtree(equal[i]);
        ReplaceSubtree(equal.front(), power);
        Node_Object::SetOwnerRecursive(line, power);
        power->restart = true;
        product->restart = true;
        product = SingleFactorUp(product);
        step.Record(product, [before](Explanation &explanation) {
            ExplanationMultiply::CombineLikeFactors(explanation, before, false);
        });
        Node_Object::DeleteSubtree(before);
        return true;
    }
    return false;
}

} // namespace

namespace {

// A power the radical of index takes out as it stands: its exponent a
// whole multiple of the index, 2^4 under √, or an exponent that is no
// number and holds something that leaves the radical, 2^(2x) or 3^(3x)
// under √, which the radical's rules mark to leave it as it stands.
bool IsPowerOfIndexMultiple(const Node_Object *node, const Node_Object *index)
{
    if (!IsPower(node))
        return false;
    const Node_Object *exponent = node->lastChild;
    if (IsValue(exponent))
        return std::fmod(ValueOf(exponent), ValueOf(index)) == 0.0;
    return IsWholeMultipleOfIndex(exponent, index);
}

// The radical's radicand is what the radical rules split off to take out
// of it: a power whose exponent is a multiple of the index, x^2 under √,
// or a product of such powers, 2^2·x^2 or 2^(2x)·2^2.
bool IsSplitOffRadical(const Node_Object *radical)
{
    const Node_Object *radicand = radical->firstChild;
    const Node_Object *indexNode = radical->lastChild;
    if (!IsValue(indexNode) || ValueOf(indexNode) <= 1.0)
        return false;
    if (!IsMultiply(radicand))
        return IsPowerOfIndexMultiple(radicand, indexNode);
    for (const Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
        if (!IsPowerOfIndexMultiple(factor, indexNode))
            return false;
    return true;
}

// A factor of product other than a radical is a power of radicand with an
// exponent that is a fraction of numbers: y^(3/4) beside ∜y.
bool RadicalBesideItsPower(Node_Object *product, Node_Object *radicand)
{
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (IsPower(factor) && factor->childCount == 2 && factor->sign == '+' &&
            IsDive(factor->lastChild) && IsNumericTree(factor->lastChild, false) &&
            EqualTrees(ThroughAnyBracket(factor->firstChild), ThroughAnyBracket(radicand)))
            return true;
    }
    return false;
}

// A whole number to a fraction of numbers, 3^(1/2): a radical of a number
// written as a power.
bool IsNumberToFraction(const Node_Object *node)
{
    return IsPower(node) && node->childCount == 2 && node->sign == '+' &&
           IsValue(node->firstChild) && node->firstChild->sign == '+' &&
           IsWholeNumber(ValueOf(node->firstChild)) && ValueOf(node->firstChild) > 1.0 &&
           IsDive(node->lastChild) && IsNumericTree(node->lastChild, false);
}

// 3^(1/2)·5^(1/2) → 15^(1/2): powers of numbers to one exponent, which a
// number split into its primes leaves when the exponent is distributed
// over them ((15/4)^(1/2) → (3·5)^(1/2)/2), are multiplied under it again,
// as the radicals √3·√5 are. False when no two such powers share an
// exponent.
bool JoinPowersOfNumbers(StepContext &context, Node_Object *&product)
{
    std::vector<Node_Object *> powers;
    double value = 1.0;
    for (Node_Object *factor = product->firstChild; factor && powers.size() < 2;
         factor = factor->next) {
        if (!IsNumberToFraction(factor))
            continue;
        powers.clear();
        value = 1.0;
        for (Node_Object *other = factor; other; other = other->next) {
            if (IsNumberToFraction(other) && EqualTrees(other->lastChild, factor->lastChild)) {
                powers.push_back(other);
                value *= ValueOf(other->firstChild);
            }
        }
        // The product of the bases is written exactly as a whole number.
        if (value >= 1e15)
            powers.clear();
    }
    if (powers.size() < 2)
        return false;
    Tree_Object *line = product->owner;
    RewriteStep step(context, product, "CombineEqualExponents", 4);
    Node_Object *exponent = DetachedCopy(powers.front()->lastChild);
    Node_Object *joined = NewPower(new Value_Object(value, line), exponent, line);
    Node_Object::SetOwnerRecursive(line, joined);
    ReplaceSubtree(powers.front(), joined);
    for (std::size_t i = 1; i < powers.size(); ++i)
        RemoveSubtree(powers[i]);
    product->restart = true;
    product = SingleFactorUp(product);
    step.Record(product, [exponent](Explanation &explanation) {
        ExplanationMultiply::CombineEqualExponents(explanation, exponent);
    });
    return true;
}

} // namespace

void CombineRadicalFactors(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    if (!IsMultiply(product))
        return;
    if (JoinPowersOfNumbers(*simplifier.context, product)) {
        changed = true;
        return;
    }
    std::vector<Node_Object *> radicals;
    bool differentIndexes = false;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (!IsType(factor, NodeType::Root))
            continue;
        // √(x^2)·√x or √(2^2·x^2)·√(2x): the powers were split off to
        // leave their radical; joined again they would only be split once
        // more. The other radicals are joined without them: ∜5·√(x^2)·∜125
        // is ∜625·√(x^2), where a denominator's ∜5 completed by ∜125 and
        // never joined with it would be completed again without end.
        if (IsSplitOffRadical(factor))
            continue;
        if (!radicals.empty() && !EqualTrees(factor->lastChild, radicals.front()->lastChild))
            differentIndexes = true;
        radicals.push_back(factor);
    }
    // ∜y·y^(3/4): a radical beside a fractional power of its radicand
    // becomes a power too, and the like powers are joined as any others.
    // Bracketed as (√A·√A)·(∜y·∜(y^3)), the root of y^3 is a power before
    // the product's rules see it.
    if (!radicals.empty() && !differentIndexes &&
        RadicalBesideItsPower(product, radicals.front()->firstChild))
        differentIndexes = true;
    else if (radicals.size() < 2)
        return;

    StepContext &context = *simplifier.context;
    // Radicals of different indexes all become powers, and like powers
    // are joined as any others: √A·√A·∜y·∜(y^3) → A·y.
    if (GatherEqualRadicals(context, product, radicals)) {
        changed = true;
        return;
    }
    RewriteStep step(context, product, "CombineRadicalFactors", 4);
    Tree_Object *line = product->owner;
    product->restart = true;
    if (differentIndexes) {
        // root n of a → a^(1/n)
        for (Node_Object *radical : radicals) {
            auto *power = new Pow_Object(line);
            auto *exponent = new Dive_Object(line);
            AppendChild(exponent, new Value_Object(1.0, line));
            AppendChild(exponent, DetachedCopy(radical->lastChild));
            AppendChild(power, AsBase(DetachedCopy(radical->firstChild)));
            AppendChild(power, exponent);
            ReplaceSubtree(radical, power);
        }
    } else {
        auto *combined = new Root_Object(line, false);
        combined->indexVisible = static_cast<Root_Object *>(radicals.front())->indexVisible;
        Node_Object *radicand = nullptr;
        double total = 0.0;
        if (RadicandsAreOneSum(radicals, total)) {
            // √B·√B → √(B^2), ∜B·∜(B^3) → ∜(B^4), B a sum: as the product
            // B·B, or B·B^3 with its cube multiplied out, it would be
            // expanded before its root could be taken, and a denominator
            // rationalised so would grow without end.
            double exponent = 1.0;
            Node_Object *sum = SumUnderRadical(radicals.front()->firstChild, exponent);
            radicand = NewPower(AsBase(DetachedCopy(sum)), new Value_Object(total, line), line);
        } else {
            radicand = NodeBuilder::Operator(NodeType::Multiply, line);
            for (Node_Object *radical : radicals)
                AppendChild(radicand, DetachedCopy(radical->firstChild));
        }
        AppendChild(combined, radicand);
        AppendChild(combined, DetachedCopy(radicals.front()->lastChild));
        for (Node_Object *radical : radicals)
            RemoveSubtree(radical);
        AppendChild(product, combined);
        Node_Object::SetOwnerRecursive(line, combined);
        if (context.problem->VisibilityLevel() <= kVisibilityLow) {
            Node_Object *placed = combined;
            Resimplify(&context, placed, StepPurpose::Simplify, true);
        }
        product = SingleFactorUp(product);
    }
    changed = true;
    step.Record(product, [differentIndexes](Explanation &explanation) {
        ExplanationMultiply::CombineRadicals(explanation, differentIndexes);
    });
}

void MultiplyFractions(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    if (!IsMultiply(product))
        return;
    // 3·i stays a complex term unless it sits in a sum that is not yet a + b·i.
    // A fraction whose imaginary unit stands in a sum is multiplied as any
    // other: a cleared denominator, 3·((x + 2i)/3), would stay uncleared.
    if (product->childCount == 2 && HasSingleImaginaryUnit(product) &&
        !ImaginaryUnitInSum(product)) {
        Node_Object *sum =
            IsParenthesis(product->parent) ? product->parent->parent : product->parent;
        if (!IsPlus(sum) || IsComplexSum(sum))
            return;
    }
    // Most products hold no fraction to multiply: they go before any list
    // of their factors is made.
    bool anyFraction = false;
    for (Node_Object *factor = product->firstChild; factor && !anyFraction; factor = factor->next)
        anyFraction = IsDive(ThroughAnyBracket(factor)) && !HasLogFactor(factor) &&
                      !IsType(factor, NodeType::Matrix);
    if (!anyFraction)
        return;
    FactorList aside;
    FactorList others;
    bool fractionSeen = false;
    bool twoFractions = false;
    bool plainSeen = false;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (HasLogFactor(factor) || IsType(factor, NodeType::Matrix)) {
            aside.push_back(factor);
            continue;
        }
        const Node_Object *inside = ThroughAnyBracket(factor);
        if (IsDive(inside)) {
            twoFractions = twoFractions || fractionSeen;
            fractionSeen = true;
        } else {
            plainSeen = true;
        }
        others.push_back(factor);
    }
    if (!fractionSeen || others.size() < 2)
        return;

    StepContext &context = *simplifier.context;
    RewriteStep step(context, product, "MultiplyFractions", 4);
    Tree_Object *line = product->owner;
    FactorList top;
    FactorList bottom;
    for (Node_Object *factor : others) {
        const Node_Object *inside = ThroughAnyBracket(factor);
        if (!IsDive(inside)) {
            CollectFactors(factor, top, false);
            continue;
        }
        // A minus on the fraction or on its bracket goes to its numerator.
        const bool negative = (inside->sign == '-') != (factor != inside && factor->sign == '-');
        CollectFactors(inside->firstChild, top, negative);
        CollectFactors(inside->lastChild, bottom, false);
    }
    auto *fraction = new Dive_Object(line);
    Node_Object *numerator = ProductOf(top, line);
    Node_Object *denominator = ProductOf(bottom, line);
    if (IsMultiply(denominator)) {
        NodeSimplifier cleaner(&context);
        const bool saved = context.SuspendExplain();
        bool cleaned = false;
        RemoveProductParentheses(cleaner, denominator, cleaned);
        context.ResumeExplain(saved);
        context.changed = true;
    }
    if (IsParenthesis(denominator) && denominator->firstChild && denominator->sign == '+') {
        Node_Object *content = denominator->firstChild;
        Node_Object::Unlink(content, false);
        content->parent = content->previous = content->next = nullptr;
        Node_Object::DeleteSubtree(denominator);
        denominator = content;
    }
    AppendChild(fraction, numerator);
    AppendChild(fraction, denominator);
    ClearDoneFlags(numerator);
    numerator->restart = true;

    Node_Object *result = fraction;
    if (!aside.empty()) {
        // The fraction goes first; logarithms and matrices follow it.
        Node_Object *holder = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(holder, fraction);
        for (Node_Object *factor : aside) {
            Node_Object::Unlink(factor, false);
            factor->parent = factor->previous = factor->next = nullptr;
            AppendChild(holder, factor);
        }
        result = holder;
    }
    ReplaceSubtree(product, result);
    product = result;
    if (context.problem->VisibilityLevel() <= kVisibilityLow) {
        Node_Object *placed = TidyNode(fraction, false);
        if (IsDive(placed)) {
            ResimplifyChildren(&context, placed, StepPurpose::Simplify);
        }
        if (aside.empty())
            product = placed;
    }
    changed = true;
    step.Record(IsDive(product) ? product : fraction,
                [plainSeen, twoFractions](Explanation &explanation) {
                    ExplanationMultiply::MultiplyFractions(explanation, /*showRule=*/true,
                                                           plainSeen, twoFractions);
                });
}

void LogCoefficientToExponent(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    StepContext &context = *simplifier.context;
    if (!IsMultiply(product) || product->childCount < 2 || context.problem->ExpansionStarted())
        return;
    Node_Object *factor = FindChildWithLog(product);
    // Only a logarithm itself (or in brackets) takes the coefficient: its
    // argument is what the coefficient raises.
    Node_Object *log =
        IsLog(factor)
            ? factor
            : (IsParenthesis(factor) && IsLog(factor->firstChild) ? factor->firstChild : nullptr);
    if (!log || !log->firstChild)
        return;

    RewriteStep step(context, product, "LogCoefficientToExponent", 4);
    Tree_Object *line = product->owner;
    const char factorSign = factor->sign;
    Node_Object::Unlink(factor, false);
    factor->parent = factor->previous = factor->next = nullptr;
    // What is left of the product is the exponent, with the product's sign.
    Node_Object *exponent = DetachedCopy(product);
    exponent->done = false;
    if (exponent->childCount == 1) {
        Node_Object *only = exponent->firstChild;
        Node_Object::Unlink(only, false);
        only->parent = only->previous = only->next = nullptr;
        CombineSigns(only, exponent->sign);
        Node_Object::DeleteSubtree(exponent);
        exponent = only;
    }
    ReplaceSubtree(product, factor);
    factor->sign = factorSign;
    product = factor;

    Node_Object *argument = log->firstChild;
    Node_Object *holder = IsParenthesis(argument) ? argument : nullptr;
    Node_Object *base = holder ? argument->firstChild : argument;
    auto *power = new Pow_Object(line);
    Node_Object *baseCopy = AsBase(DetachedCopy(base));
    AppendChild(power, baseCopy);
    AppendChild(power, IsOperator(exponent) ? Bracketed(exponent) : exponent);
    ReplaceSubtree(base, power);
    power->sign = '+';
    Node_Object::SetOwnerRecursive(line, power);
    ClearDoneFlags(log);
    changed = true;
    step.Record(product, [](Explanation &explanation) {
        ExplanationLog::CoefficientToExponent(explanation);
    });
}

bool PrimesAwaitCommonFactor(NodeSimplifier &simplifier, const Node_Object *product)
{
    const Node_Object *factor = IsMultiply(product) ? product->firstChild : nullptr;
    if (!factor || !BothValues(factor, factor->next))
        return false;
    // Ascending primes, each once: the very factors the factoring writes
    // for their product (2·2 would come back as 2^2).
    double below = 1.0;
    for (; IsValue(factor); factor = factor->next) {
        const double value = ValueOf(factor);
        if (value != std::floor(value) || value <= below || FactorIntegerWouldAct(factor))
            return false;
        below = value;
    }
    const Node_Object *term = IsParenthesis(product->parent) ? product->parent : product;
    Node_Object *sum = term->parent;
    if (!IsPlus(sum))
        return false;
    // Like terms are added before the sum is factored, with their numbers
    // multiplied: 2·3x + 3x is 9x, not 3x·(2 + 1).
    Node_Object *multiplied = DetachedCopy(product);
    FoldNumericFactors(multiplied);
    const Node_Object *compared = multiplied->childCount == 1 ? multiplied->firstChild : multiplied;
    bool like = false;
    for (const Node_Object *other = sum->firstChild; other && !like; other = other->next)
        like = other != term && (!CopiesWhole(other) || LikeTermsMatch(compared, other));
    Node_Object::DeleteSubtree(multiplied);
    return !like && FactoringSplitsNumbers(simplifier.factoringRules, sum);
}

Node_Object *MultiplyNumericFactors(NodeSimplifier &simplifier, Node_Object *product,
                                    Node_Object *&after, bool apply, bool &changed)
{
    StepContext &context = *simplifier.context;
    after = nullptr;
    changed = IsMultiply(product) && product->firstChild &&
              BothValues(product->firstChild, product->firstChild->next);
    if (!changed)
        return product;
    double value = 1.0;
    Node_Object *last = nullptr;
    if (!MultiplyRun(product, value, last)) {
        RefuseLongNumber(context);
        changed = false;
        return product;
    }
    after = last->next;
    const bool scientific = WrittenWithExponent(value);
    if (scientific && !context.problem->RealArithmetic()) {
        RefuseLongNumber(context);
        changed = false;
        return product;
    }
    if (!apply) {
        changed = false;
        return product;
    }

    RewriteStep step(context, product, "MultiplyNumericFactors", 2);
    Node_Object *result = product;
    if (scientific) {
        result = PutScientificRun(product, last, QString::number(value, 'g', 9));
        after = IsMultiply(result) ? nullptr : result->next;
    } else {
        auto *first = static_cast<Value_Object *>(product->firstChild);
        while (first->next != after)
            RemoveSubtree(first->next);
        first->value = std::fabs(value);
        first->UpdateText();
        first->sign = value < 0.0 ? '-' : '+';
        first->done = false;
        result = SingleFactorUp(product);
    }
    changed = true;
    step.Record(result, [](Explanation &explanation) {
        ExplanationMultiply::NumericalFactorsMultiplied(explanation);
    });
    return result;
}

void PullFactorSigns(Node_Object *&product)
{
    if (!IsMultiply(product))
        return;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        if (factor->sign == '-') {
            FlipSign(product);
            FlipSign(factor);
        }
        if (IsMultiply(factor))
            following = UnwrapNode(factor);
        factor = following;
    }
}
