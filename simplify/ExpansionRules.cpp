// The rule object of expansion: products and powers of sums multiplied out.
#include "simplify/ExpansionRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationExpand.h"
#include "explain/texts/ExplanationMultiply.h"
#include "expr/Data.h"
#include "expr/InlineList.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Levels given to the RewriteStep of each rule here: bracket removal has the lowest number,
// multiplying out and expanding powers the highest.
constexpr int kBracketLevel = 1;
constexpr int kArrangeLevel = 2;
constexpr int kExpandLevel = 4;
// Binomial powers from this exponent on are left as they are.
constexpr int kExponentLimit = 20;

// Peels one bracket at most, so ((x)) gives (x); an empty bracket comes back as itself. The
// bracket's own sign is lost on the way, so a caller that depends on it must look at the outer
// node too.
const Node_Object *Inside(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) && node->firstChild ? node->firstChild : node;
}

// The exponent of a power that may be expanded: a whole number from 2 to
// below the limit with the sign '+'; 0 for any other.
int ExpansionExponent(const Node_Object *power)
{
    const Node_Object *exponent = Inside(power->lastChild);
    // Two signs count, since Inside drops the outer one: a minus on the bracketed exponent or on
    // the value within it both give 0.
    if (!IsValue(exponent) || exponent->sign != '+' || power->lastChild->sign != '+')
        return 0;
    const double value = ValueOf(exponent);
    // With the limit at 20 the accepted exponents are 2 to 19; 1, 2.5 and 20 all give 0. The
    // callers read 0 as "not expandable".
    if (!IsWholeNumber(value) || value < 2 || value >= kExponentLimit)
        return 0;
    return static_cast<int>(value);
}

// Tells whether side contains the variable being solved for. Without such a name, or without a
// context, the first name found in the power stands in for it; a power with no names gives false,
// which PowerKeptForSolving turns into keeping the power.
bool SideHoldsVariable(const StepContext *context, const Node_Object *power,
                       const Node_Object *side)
{
    QString name = context ? context->FirstSolveFor() : QString();
    QStringList names;
    if (name.isEmpty()) {
        Node_Object::CollectLiteralNames(power, names);
        if (names.isEmpty())
            return false;
        name = names.front();
        // The list is used again for the side's names; a name left over from the power would make
        // the test below succeed for a side that lacks it.
        names.clear();
    }
    Node_Object::CollectLiteralNames(side, names);
    return names.contains(name);
}

// The power is kept whole where solving needs it as it stands.
bool PowerKeptForSolving(const StepContext *context, const Node_Object *power)
{
    // Brackets around the power are climbed first, so ((x + 1)^2) = 9 is judged like (x + 1)^2 =
    // 9. From here on place, not power, is compared with the parent's children.
    const Node_Object *place = power;
    while (IsType(place->parent, NodeType::Parenthesis))
        place = place->parent;
    const Node_Object *parent = place->parent;
    if (IsRelation(parent) && parent->childCount == 2) {
        // (x + 1)^2 = 9
        const Node_Object *other =
            place == parent->firstChild ? parent->lastChild : parent->firstChild;
        // In (x + 1)^2 = 9 the other side is free of x and the power stays for taking the root. In
        // (x + 1)^2 = x it is not, so the power may be expanded and the terms in x collected.
        return !SideHoldsVariable(context, power, other);
    }
    if (IsPlus(parent) && parent->childCount == 2 && IsRelation(parent->parent) &&
        parent->parent->childCount == 2) {
        // (x + 1)^2 − 4 = 0
        const Node_Object *relation = parent->parent;
        const Node_Object *other =
            parent == relation->firstChild ? relation->lastChild : relation->firstChild;
        const Node_Object *term =
            place == parent->firstChild ? parent->lastChild : parent->firstChild;
        // The form has to be exactly power plus number against zero: (x + 1)^2 − 4 = 0 is kept,
        // while (x + 1)^2 + x = 0 fails at the numeric test and may be expanded.
        return IsZero(other) && IsNumericTree(term, false);
    }
    return false;
}

// x·(a + 1) = 1, solved for x: the variable (or a whole power of it,
// x^2·(2 - √15) = 6) times a coefficient without it is the form that
// dividing by the coefficient solves. Multiplied out, the variable would only
// be factored out of the terms again, giving the line back. So too in an
// inequality with the variable itself, x·(√2 + 1) <= 3, whose coefficient
// of numbers has the sign that decides the direction.
bool ProductKeptForSolving(const StepContext *context, const Node_Object *product)
{
    if (!IsMultiply(product))
        return false;
    const Node_Object *place = product;
    while (IsType(place->parent, NodeType::Parenthesis))
        place = place->parent;
    const Node_Object *relation = place->parent;
    // Just a plain two-sided relation qualifies; one whose last child is a relation again, as in a
    // chain, is turned away.
    if (!IsRelation(relation) || relation->childCount != 2 || IsRelation(relation->lastChild))
        return false;
    const bool inequality = !IsType(relation, NodeType::Equal);
    const QString name = context ? context->FirstSolveFor() : QString();
    if (name.isEmpty())
        return false;
    const Node_Object *other =
        place == relation->firstChild ? relation->lastChild : relation->firstChild;
    // With the variable on the other side too, dividing by the coefficient would not isolate it,
    // so the product is not kept.
    if (ContainsVariableNamed(other, name))
        return false;
    int variables = 0;
    bool sums = false;
    // Sorts the factors into the variable itself and coefficients free of it. A factor that holds
    // the variable in some other way, such as (x + 1), ends the search at once, and so does a
    // non-numeric coefficient in an inequality, whose sign would be unknown. For equations a
    // positive power of the variable with a plain number as exponent counts as the variable.
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (IsVariableLiteral(name, factor) ||
            (!inequality && IsPower(factor) && factor->sign == '+' &&
             IsVariableLiteral(name, factor->firstChild) && IsValue(factor->lastChild)))
            ++variables;
        else if (ContainsVariableNamed(factor, name) ||
                 (inequality && !IsNumericTree(factor, true)))
            return false;
        else
            sums = sums || KindOfFactor(context, factor) == ExpandableKind::Distribute;
    }
    // Exactly one variable factor and at least one sum are needed: x·(a + 1) = 1 is kept, x·x·(a +
    // 1) = 1 has two variable factors and is not. Without a sum there is nothing to distribute, so
    // there is nothing to hold back.
    return variables == 1 && sums;
}

// A deep copy that hangs in no tree, with all its nodes assigned to line. The caller owns it:
// either it is linked into a new tree, or it is deleted, as the copies made for explanations are.
Node_Object *CopyOf(const Node_Object *node, Tree_Object *line)
{
    Node_Object *copy = node->CloneSubtree();
    DetachClone(copy, false);
    Node_Object::SetOwnerRecursive(line, copy);
    return copy;
}

// Puts a node that has no parent yet into a new bracket and returns the bracket, which is what the
// caller must link in from then on.
Node_Object *Bracketed(Node_Object *node, Tree_Object *line)
{
    auto *bracket = new Par_Object(0, line, false);
    Node_Object::InsertChildAfter(node, bracket, nullptr);
    return bracket;
}

Node_Object *NewProduct(Tree_Object *line)
{
    return new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, line);
}

// On an empty parent lastChild is null, which means inserting at the front, so the first child
// needs no special case.
void Append(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

// The exact binomial coefficient C(n, k).
std::uint64_t Choose(int n, int k)
{
    // Multiplying before dividing keeps each division exact, because after round i the value is
    // itself the binomial coefficient C(n − k + i, i). For C(5, 2): 1·4/1 = 4, then 4·5/2 = 10.
    // With n at most 19 here the products stay far below 64 bits.
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

// A term raised to e inside a product: left out for 0, the term for 1
// (bracketed when negative), a power of the bracketed term otherwise.
void AppendPowerOfTerm(Node_Object *product, const Node_Object *term, int e, Tree_Object *line)
{
    if (e == 0)
        return;
    Node_Object *copy = CopyOf(term, line);
    if (e == 1) {
        copy->sign = term->sign;
        // A minus or a sum cannot stand bare among factors: 3·(−b) needs the bracket. The minus
        // stays inside it, and the bracket itself is positive.
        if (copy->sign == '-' || IsPlus(copy)) {
            Node_Object *bracket = Bracketed(copy, line);
            bracket->sign = '+';
            Append(product, bracket);
        } else {
            Append(product, copy);
        }
        return;
    }
    Node_Object *base = copy;
    // Anything but a positive leaf must be bracketed to be raised as a whole: 2·x to the third
    // becomes (2·x)^3 and −3 squared (−3)^2, while x simply becomes x^2.
    if (copy->sign == '-' || copy->Category() != NodeCategory::Leaf) {
        base = Bracketed(copy, line);
        base->sign = '+';
    }
    auto *power = new Pow_Object(line);
    // The base goes in first and the exponent after it; the rules here read firstChild as the base
    // and lastChild as the exponent.
    Node_Object::InsertChildAfter(base, power, nullptr);
    Node_Object::InsertChildAfter(new Value_Object(static_cast<double>(e), line), power, base);
    Append(product, power);
}

// Term k of (A + B)^n: C(n, k−1)·A^(n−k+1)·B^(k−1).
Node_Object *BinomialTerm(const Node_Object *a, const Node_Object *b, int k, int n,
                          Tree_Object *line)
{
    // k counts from 1. For n = 3 and k = 2 the coefficient is C(3, 1) = 3, A gets the exponent 2
    // and B the exponent 1, giving 3·a^2·b.
    Node_Object *product = NewProduct(line);
    const std::uint64_t c = Choose(n, k - 1);
    // A coefficient of 1, as in the first and last terms, is not written.
    if (c != 1)
        Append(product, new Value_Object(static_cast<double>(c), line));
    AppendPowerOfTerm(product, a, n - k + 1, line);
    AppendPowerOfTerm(product, b, k - 1, line);
    // The first and last terms have a single factor, since the other one had exponent 0 and was
    // left out. That factor is unlinked before the empty product is deleted, or it would be
    // deleted along with it.
    if (product->childCount == 1) {
        Node_Object *only = product->firstChild;
        Node_Object::Unlink(only, false);
        Node_Object::DeleteSubtree(product);
        only->sign = '+';
        return only;
    }
    return product;
}

// (A + B)^n → (the n + 1 terms of the binomial formula), as a step.
Node_Object *ExpandBinomialPower(StepContext &context, Node_Object *power, int n)
{
    Tree_Object *line = power->owner;
    const Node_Object *sum = Inside(power->firstChild);
    const Node_Object *a = sum->firstChild;
    const Node_Object *b = sum->lastChild;
    RewriteStep step(context, power, "ExpandBinomialPower", kExpandLevel);
    auto *terms = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
    // The terms are built while the power still stands, because a and b point into it. An exponent
    // of 2 gives three terms: a^2, 2·a·b and b^2.
    for (int k = 1; k <= n + 1; ++k)
        Append(terms, BinomialTerm(a, b, k, n, line));
    Node_Object *bracket = Bracketed(terms, line);
    // The explanation needs A and B after the power has been replaced, so it works on copies. They
    // belong to this function and are deleted once Replace has returned.
    Node_Object *copyA = CopyOf(a, line);
    Node_Object *copyB = CopyOf(b, line);
    step.Replace(power, bracket, [copyA, copyB, n](Explanation &explanation) {
        ExplanationExpand::BinomialPower(explanation, copyA, copyB, n);
    });
    Node_Object::DeleteSubtree(copyA);
    Node_Object::DeleteSubtree(copyB);
    // The new terms, such as 2·a·b, have still to be simplified, so the bracket must not count as
    // done.
    bracket->done = false;
    return bracket;
}

// (A + B + C ...)^n → (A + B + C ...)·...·(A + B + C ...), n times, as a step.
Node_Object *RepeatBasePower(StepContext &context, Node_Object *power, int n)
{
    Tree_Object *line = power->owner;
    RewriteStep step(context, power, "RepeatBasePower", kExpandLevel);
    Node_Object *product = NewProduct(line);
    const Node_Object *sum = Inside(power->firstChild);
    // The base is copied afresh for each factor, since a node can hang in one place only.
    for (int i = 0; i < n; ++i)
        Append(product, Bracketed(CopyOf(sum, line), line));
    Node_Object *replacement = product;
    // Inside another product the new one is bracketed so that no product stands directly under a
    // product: 2·(a + b + c)^2 becomes 2·((a + b + c)·(a + b + c)). RemoveFactorBrackets can take
    // that bracket away in a later pass.
    if (IsMultiply(power->parent))
        replacement = Bracketed(product, line);
    step.Replace(
        power, replacement,
        [n](Explanation &explanation) { ExplanationExpand::RepeatBase(explanation, n); }, product);
    product->done = true;
    return replacement;
}

// One power factor expanded; changed is set when it was.
Node_Object *ExpandPowerFactor(ExpansionRules &rules, Node_Object *factor, bool &changed)
{
    // KindOfFactor looks through one bracket, so the power inside it is what gets rewritten and an
    // outer bracket stays in place. The result is then the new inner node, not that bracket.
    // changed is set but never cleared, so one flag can serve several calls.
    switch (KindOfFactor(rules.context, factor)) {
    case ExpandableKind::BinomialPower:
        changed = true;
        return ExpandBinomialPower(*rules.context, const_cast<Node_Object *>(Inside(factor)),
                                   ExpansionExponent(Inside(factor)));
    case ExpandableKind::RepeatedBase:
        changed = true;
        return RepeatBasePower(*rules.context, const_cast<Node_Object *>(Inside(factor)),
                               ExpansionExponent(Inside(factor)));
    default:
        return factor;
    }
}

// Expands the term itself if it is a power, and otherwise those of its direct factors that are
// powers. In the first case the old node is replaced, so the caller must go on with the returned
// node; in the second the product stays the same node.
Node_Object *ExpandPowersOfTerm(ExpansionRules &rules, Node_Object *item, bool &changed)
{
    if (IsPower(item))
        return ExpandPowerFactor(rules, item, changed);
    bool any = false;
    for (Node_Object *factor = item->firstChild; factor;) {
        // The next factor is read beforehand, because expanding this one takes it out of the list.
        Node_Object *following = factor->next;
        if (IsPower(Inside(factor)))
            ExpandPowerFactor(rules, factor, any);
        factor = following;
    }
    // The separate flag makes sure that the product is reopened for a change of its own, not for
    // one that the caller had already noted in changed.
    if (any) {
        item->done = false;
        changed = true;
    }
    return item;
}

bool IsExpandable(const StepContext *context, const Node_Object *factor)
{
    return KindOfFactor(context, factor) != ExpandableKind::Fixed;
}

// The order MultiplyOut relies on: at most one fixed factor, and that one in front. So 2·(a + b)
// is arranged, while (a + b)·2 has a fixed factor behind a sum and 2·x·(a + b) has two in front. A
// product without expandable factors counts as arranged, which leaves it alone.
bool IsArrangedForExpansion(const StepContext *context, const Node_Object *product)
{
    bool seenExpandable = false;
    bool any = false;
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        const bool expandable = IsExpandable(context, factor);
        if (seenExpandable && !expandable)
            return false;
        seenExpandable = seenExpandable || expandable;
        any = any || expandable;
    }
    const Node_Object *first = product->firstChild;
    return !any || IsExpandable(context, first) ||
           (first && first->next && IsExpandable(context, first->next));
}

// x·(a + b)·y → (x·y)·(a + b): the factors that expand nothing first, as one.
void ArrangeProductForExpansion(ExpansionRules &rules, Node_Object *product, bool &changed)
{
    StepContext *context = rules.context;
    if (IsArrangedForExpansion(context, product))
        return;
    Tree_Object *line = product->owner;
    RewriteStep step(*context, product, "ArrangeProductForExpansion", kArrangeLevel);
    // The fixed factors are gathered before any is moved, since unlinking changes the list being
    // walked. There is at least one, because a product of expandable factors alone has already
    // passed as arranged.
    std::vector<Node_Object *> fixed;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (!IsExpandable(context, factor))
            fixed.push_back(factor);
    }
    Node_Object *front = nullptr;
    // A single fixed factor just moves to the front: (a + b)·2 becomes 2·(a + b). Several are
    // joined in their old order into one bracketed product, which KindOfFactor calls Fixed, so the
    // result is arranged and the rule does not apply to it again.
    if (fixed.size() == 1) {
        front = fixed.front();
        Node_Object::Unlink(front, false);
    } else {
        Node_Object *inner = NewProduct(line);
        for (Node_Object *factor : fixed) {
            Node_Object::Unlink(factor, false);
            Append(inner, factor);
        }
        front = Bracketed(inner, line);
    }
    Node_Object::InsertChildAfter(front, product, nullptr);
    product->done = false;
    changed = true;
    step.Record(product, [](Explanation &explanation) {
        ExplanationExpand::ArrangeForExpansion(explanation);
    });
}

// The parts of a product: its factors with the product's own sign, or the
// node alone.
void AppendFactorsOf(Node_Object *product, const Node_Object *part, int &negatives,
                     Tree_Object *line)
{
    // Nested products, bare or bracketed, are flattened into the one target product. Their minus
    // signs are counted in negatives instead of being written, so that ProductOfParts can settle
    // them together; a minus on a single factor is not counted but stays with it.
    if (IsMultiply(part)) {
        if (part->sign == '-')
            ++negatives;
        for (const Node_Object *factor = part->firstChild; factor; factor = factor->next)
            AppendFactorsOf(product, factor, negatives, line);
        return;
    }
    if (IsType(part, NodeType::Parenthesis) && IsMultiply(part->firstChild)) {
        if (part->sign == '-')
            ++negatives;
        AppendFactorsOf(product, part->firstChild, negatives, line);
        return;
    }
    Node_Object *copy = CopyOf(part, line);
    copy->sign = part->sign;
    copy->done = false;
    if (copy->sign == '-') {
        // Every negative factor in a bracket of its own.
        Node_Object *bracket = Bracketed(copy, line);
        bracket->sign = '+';
        Append(product, bracket);
    } else {
        Append(product, copy);
    }
}

// Two parts become one flat product whose sign follows from the number of minus signs counted:
// −(2·x) and −(3·y) give two, so the result is +2·x·3·y. Both parts are copied and stay as they
// are.
Node_Object *ProductOfParts(const Node_Object *a, const Node_Object *b, Tree_Object *line)
{
    Node_Object *product = NewProduct(line);
    int negatives = 0;
    AppendFactorsOf(product, a, negatives, line);
    AppendFactorsOf(product, b, negatives, line);
    product->sign = negatives % 2 ? '-' : '+';
    return product;
}

// first · (the terms of sum) as one bracketed sum of products.
Node_Object *MultiplyTwoExpressions(const Node_Object *first, const Node_Object *sum,
                                    Tree_Object *line)
{
    auto *result = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
    const Node_Object *inner = Inside(first);
    // The second test demands that the sum really was in a bracket. Then each term of the first
    // meets each term of the second in reading order: (a + b)·(c + d) gives a·c + a·d + b·c + b·d.
    // Any other first factor is multiplied as a whole.
    if (IsPlus(inner) && inner != first) {
        for (const Node_Object *a = inner->firstChild; a; a = a->next) {
            for (const Node_Object *b = sum->firstChild; b; b = b->next)
                Append(result, ProductOfParts(a, b, line));
        }
    } else {
        for (const Node_Object *b = sum->firstChild; b; b = b->next)
            Append(result, ProductOfParts(first, b, line));
    }
    if (first->sign == '-' && !IsMultiply(first)) {
        // A minus in front of the first factor turns every product.
        for (Node_Object *term = result->firstChild; term; term = term->next)
            FlipSign(term);
    }
    return Bracketed(result, line);
}

bool IsBracketedSum(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) && IsPlus(node->firstChild);
}

// (A)·(B) → (A·B) for the first two factors when the second is a bracketed sum.
Node_Object *MultiplyOut(ExpansionRules &rules, Node_Object *product, bool &changed)
{
    StepContext &context = *rules.context;
    Node_Object *first = product->firstChild;
    Node_Object *second = first ? first->next : nullptr;
    // The first two factors are all that one call handles: (a + b)·(c + d)·(e + f) leaves one
    // bracketed sum times (e + f), and the rest is for a later call. Nothing happens unless the
    // second is a bracketed sum with a plus.
    if (!second || !HasExpandableFactor(product, &context) || !IsBracketedSum(second) ||
        second->sign == '-')
        return product;
    Tree_Object *line = product->owner;
    // Both facts and the copies below are taken for the explanation before the two factors are
    // removed from the product.
    const bool firstWasSum = IsBracketedSum(first);
    const bool moreFactors = product->childCount > 2;
    RewriteStep step(context, product, "MultiplyOut", kExpandLevel);
    Node_Object *firstCopy = CopyOf(first, line);
    firstCopy->sign = first->sign;
    Node_Object *secondCopy = CopyOf(second, line);
    // The new sum is built from the factors while they still stand in the product; they go once it
    // has been put in front.
    Node_Object *bracket = MultiplyTwoExpressions(first, second->firstChild, line);
    Node_Object::InsertChildAfter(bracket, product, nullptr);
    RemoveSubtree(first);
    RemoveSubtree(second);
    product->done = false;
    changed = true;
    Node_Object *result = product;
    // When the two were all there was, a product with a single factor would remain, so the bracket
    // takes its place and becomes the result. From here on product must not be used.
    if (product->childCount == 1) {
        Node_Object *only = product->firstChild;
        Node_Object::Unlink(only, false);
        // The product's sign goes onto the bracket that takes its place.
        const char sign = product->sign;
        ReplaceSubtree(product, only);
        only->sign = sign;
        result = only;
    }
    step.Record(result, [firstCopy, secondCopy, firstWasSum, moreFactors](Explanation &e) {
        ExplanationExpand::MultiplyExpressions(e, firstCopy, secondCopy, firstWasSum, moreFactors);
    });
    Node_Object::DeleteSubtree(firstCopy);
    Node_Object::DeleteSubtree(secondCopy);
    // At the low views, if factors are left over, the children are simplified right here under the
    // purpose NoSumFactoring.
    if (context.problem->VisibilityLevel() <= kVisibilityLow && IsMultiply(result))
        ResimplifyChildren(&context, result, StepPurpose::NoSumFactoring);
    return result;
}

// 2·(x) → 2·x: brackets around a single factor go, as one step.
void RemoveFactorBrackets(StepContext &context, Node_Object *product, bool &changed)
{
    // The brackets are collected first and replaced afterwards, so the walk over the factors is
    // not disturbed and a product with none to remove records no step.
    std::vector<Node_Object *> brackets;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (!IsType(factor, NodeType::Parenthesis) || !factor->firstChild)
            continue;
        const Node_Object *content = factor->firstChild;
        // A minus inside needs its bracket: 2·(−3) stays.
        if (content->sign == '-')
            continue;
        bool allBrackets = content->firstChild != nullptr;
        for (const Node_Object *c = content->firstChild; c; c = c->next)
            allBrackets = allBrackets && IsType(c, NodeType::Parenthesis);
        // Either a leaf, as in 2·(x), or content made up of brackets alone, such as the bracketed
        // product that RepeatBasePower puts among other factors. Content like (x·y) keeps its
        // bracket.
        if (IsLeaf(content) || allBrackets)
            brackets.push_back(factor);
    }
    if (brackets.empty())
        return;
    RewriteStep step(context, product, "RemoveFactorBrackets", kBracketLevel);
    for (Node_Object *bracket : brackets) {
        Node_Object *content = bracket->firstChild;
        // Content with a minus was passed over above, so this carries the bracket's sign to the
        // content: 2·(x) gives a plus, and a minus in front of the bracket stays a minus.
        const char sign = bracket->sign == content->sign ? '+' : '-';
        // The content must leave its bracket before it can take that bracket's place among the
        // factors.
        Node_Object::Unlink(content, false);
        ReplaceSubtree(bracket, content);
        content->sign = sign;
    }
    // A product of brackets now stands bare among the factors: the product
    // rules take it apart.
    product->done = false;
    changed = true;
    step.Record(product, [](Explanation &explanation) {
        ExplanationMultiply::RemoveParentheses(explanation, 0);
    });
}

} // namespace

// The one decision on what may be expanded, used by the arranging, power and product rules alike.
// A sum, bracketed or not, is distributed; (a + b)^3 goes by the binomial formula, (a + b + c)^2
// by repeating the base; x^2 and (2·x)^2 are fixed.
ExpandableKind KindOfFactor(const StepContext *context, const Node_Object *factor)
{
    const Node_Object *f = Inside(factor);
    if (IsPlus(f))
        return ExpandableKind::Distribute;
    if (!IsPower(f) || f->childCount != 2)
        return ExpandableKind::Fixed;
    const Node_Object *base = f->firstChild;
    if (!IsType(base, NodeType::Parenthesis) || !IsPlus(base->firstChild) ||
        base->firstChild->childCount < 2 || ExpansionExponent(f) == 0)
        return ExpandableKind::Fixed;
    // These purposes hold back powers but not sums, which were already answered above. Without a
    // context this test is skipped.
    if (context && (context->purpose == StepPurpose::KeepPowers ||
                    context->purpose == StepPurpose::KeepExponentsAndPowers))
        return ExpandableKind::Fixed;
    if (PowerKeptForSolving(context, f))
        return ExpandableKind::Fixed;
    return base->firstChild->childCount == 2 ? ExpandableKind::BinomialPower
                                             : ExpandableKind::RepeatedBase;
}

// Looks at the direct factors of a product. A sum or a power standing alone gives false, although
// ExpandTermPass does expand a lone power.
bool HasExpandableFactor(const Node_Object *node, StepContext *context)
{
    if (!IsMultiply(node))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (KindOfFactor(context, factor) != ExpandableKind::Fixed)
            return true;
    }
    return false;
}

void ExpandTerm(ExpansionRules &rules, Node_Object *&node, bool &changed)
{
    ExpandTermPass(rules, node, changed, false);
}

// One round of expansion over a single term, or over each child of a sum or relation. force
// overrides the exceptions for a single imaginary unit and for products kept for solving; powers
// kept for solving stay fixed even then, since KindOfFactor decides that.
void ExpandTermPass(ExpansionRules &rules, Node_Object *&node, bool &changed, bool force)
{
    if (!node)
        return;
    StepContext &context = *rules.context;
    const bool grouped = IsPlus(node) || IsRelation(node);
    if (!grouped && !force && HasSingleImaginaryUnit(node)) {
        node->restart = false;
        return;
    }
    // The terms as they stand before any is expanded: the pass meets every
    // sum and relation, and few have more terms than the list holds in place.
    InlineList<Node_Object *, 16> items;
    if (grouped) {
        for (Node_Object *child = node->firstChild; child; child = child->next)
            items.push_back(child);
    } else {
        items.push_back(node);
    }
    bool lastArrangedOrPowered = false;
    for (Node_Object *t : items) {
        bool changedHere = false;
        lastArrangedOrPowered = false;
        // When the term is the node itself, a rewrite may replace it, so the result has to be
        // written back through the reference before node is touched again. Children of a sum or
        // relation are replaced inside it, and node stays valid.
        const bool whole = t == node;
        if (!force && ProductKeptForSolving(&context, t))
            continue;
        if (IsMultiply(t)) {
            ArrangeProductForExpansion(rules, t, changedHere);
            // Once arranged, the term is finished for this round; its powers and sums wait for
            // another pass.
            if (changedHere) {
                node->stage -= 1;
                changed = true;
                lastArrangedOrPowered = true;
                continue;
            }
        }
        if (IsMultiply(t) || IsPower(t)) {
            Node_Object *result = ExpandPowersOfTerm(rules, t, changedHere);
            if (whole)
                node = result;
            if (changedHere) {
                // A power that turned into a sum sends the node back to stage 0, which the next
                // line lowers to −1; a repeated base is still a product and lowers the stage by
                // one.
                if (IsPlus(Inside(result)))
                    node->stage = 0;
                node->stage -= 1;
                changed = true;
                lastArrangedOrPowered = true;
                continue;
            }
        }
        if (IsMultiply(t)) {
            Node_Object *result = MultiplyOut(rules, t, changedHere);
            if (whole)
                node = result;
            if (changedHere && IsPlus(Inside(result)))
                node->stage = 0;
            // MultiplyOut may have put a bracket in place of the product, so the old pointer must
            // not be used below.
            t = result;
        }
        // Brackets are removed only from a term that nothing above has changed.
        if (!changedHere && IsMultiply(t))
            RemoveFactorBrackets(context, t, changedHere);
        changed = changed || changedHere;
    }
    // lastArrangedOrPowered is reset for each term and so speaks for the last one alone, while
    // changed covers all of them and whatever the caller had already set.
    node->restart = changed && !lastArrangedOrPowered;
}

// A single multiplying step without arranging, powers or bracket removal first. product may point
// to a different node afterwards, namely the bracketed sum when no other factor is left.
void MultiplyOutFactors(ExpansionRules &rules, Node_Object *&product, bool &changed)
{
    if (IsMultiply(product))
        product = MultiplyOut(rules, product, changed);
}

double PowerInt(double x, int n)
{
    const bool negative = n < 0;
    // The magnitude as unsigned, so that the smallest int has one too.
    unsigned int m = negative ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    double result = 1.0;
    double square = x;
    // Repeated squaring, one round per binary digit of the exponent. For 3^5 with 5 = 101 in
    // binary, the result takes in 3, skips 9 and takes in 81, giving 243. An exponent of 0 skips
    // the loop and gives 1, for x = 0 too.
    while (m) {
        if (m & 1u)
            result *= square;
        square *= square;
        m >>= 1u;
    }
    // The reciprocal is taken once at the end: 2^−3 is computed as 1/8.
    return negative ? 1.0 / result : result;
}
