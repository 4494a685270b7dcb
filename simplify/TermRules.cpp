// The rule object of ordering terms and factors and combining like ones.
#include "simplify/TermRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationMultiply.h"
#include "explain/texts/ExplanationPlus.h"
#include "expr/Data.h"
#include "expr/InlineList.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/RadicalRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kOrganizeLevel = 2;
constexpr int kCombineLevel = 3;
constexpr int kCombineLogLevel = 4;
// Expansion writes out powers of sums below this exponent.
constexpr double kLargestWrittenOutPower = 20.0;

// A group's members or a node's group heads: the rules ask for them on
// every pass over a sum or product, and they are a few.
using NodeList = InlineList<Node_Object *, 16>;

// The members of node's group, node first.
void GroupOf(Node_Object *node, NodeList &members)
{
    for (Node_Object *m = node; m; m = m->groupNext)
        members.push_back(m);
}

// Some member of a group of like factors is a power.
bool HoldsPower(const NodeList &members)
{
    for (const Node_Object *m : members)
        if (IsPower(m))
            return true;
    return false;
}

// (A + B + C)·(A + B + C) → (A + B + C)^2 only to be written out again:
// expansion writes such a power as its base repeated and multiplies that
// out, so while it may expand powers the copies stay apart.
bool ExpansionWritesOutAgain(const StepContext &context, const NodeList &members)
{
    if (context.purpose == StepPurpose::KeepPowers ||
        context.purpose == StepPurpose::KeepExponentsAndPowers)
        return false;
    double exponent = 0.0;
    for (const Node_Object *m : members) {
        const Node_Object *base = IsPower(m) ? m->firstChild : m;
        if (!IsParenthesis(base) || !IsPlus(base->firstChild) || base->firstChild->childCount < 3)
            return false;
        if (!IsPower(m)) {
            exponent += 1.0;
            continue;
        }
        const Node_Object *e = m->lastChild;
        if (!IsValue(e) || e->sign != '+' || !IsWholeNumber(ValueOf(e)))
            return false;
        exponent += ValueOf(e);
    }
    return exponent < kLargestWrittenOutPower;
}

// Each member of node's group, node first, goes behind at, which then
// moves to it.
void MoveLikeGroupAfter(Node_Object *node, Node_Object *parent, Node_Object *&at)
{
    NodeList members;
    GroupOf(node, members);
    for (Node_Object *m : members) {
        if (m == at)
            continue;
        if (at && at->next == m) {
            at = m;
            continue;
        }
        Node_Object::Unlink(m, false);
        Node_Object::InsertChildAfter(m, parent, at);
        at = m;
    }
}

// The children that head a group of like terms or factors (no other
// child's groupNext points at them).
void GroupHeads(Node_Object *node, NodeList &heads)
{
    // A few children: looking the links up beats building a set of them.
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (!child->groupNext)
            continue;
        bool member = false;
        for (const Node_Object *other = node->firstChild; other && !member; other = other->next)
            member = other->groupNext == child;
        if (!member)
            heads.push_back(child);
    }
}

bool IsGroupMember(const Node_Object *node)
{
    if (node->groupNext)
        return true;
    for (const Node_Object *child = node->parent ? node->parent->firstChild : nullptr; child;
         child = child->next) {
        if (child->groupNext == node)
            return true;
    }
    return false;
}

// Every group made contiguous, in the order of its first member.
bool Regroup(Node_Object *node)
{
    bool spread = false;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        spread = spread || (child->groupNext && child->groupNext != child->next);
    if (!spread)
        return false;
    NodeList heads;
    GroupHeads(node, heads);
    for (Node_Object *head : heads) {
        Node_Object *at = head->previous;
        MoveLikeGroupAfter(head, node, at);
    }
    return true;
}

bool AllContainImaginaryUnit(const Node_Object *from)
{
    for (; from; from = from->next) {
        if (!ContainsImaginaryUnit(from))
            return false;
    }
    return true;
}

// Function terms first, then the other real terms, numbers, complex terms.
void ArrangeSumTerms(Node_Object *sum, bool &numbersMoved, bool &complexMoved, bool &functionsMoved)
{
    numbersMoved = complexMoved = functionsMoved = false;
    bool found = false;
    Node_Object *insertion = sum->lastChild;
    FindImaginaryChild(sum, found);
    if (found) {
        Node_Object *end = sum->lastChild;
        for (Node_Object *child = sum->firstChild; child && !AllContainImaginaryUnit(child);) {
            Node_Object *following = child->next;
            if (IsImaginaryOrComplex(child) && child != sum->lastChild) {
                Node_Object *at = sum->lastChild;
                MoveLikeGroupAfter(child, sum, at);
                complexMoved = true;
            }
            if (child == end)
                break;
            child = following;
        }
        Node_Object *firstComplex = FindImaginaryChild(sum, found);
        insertion = found && firstComplex->previous ? firstComplex->previous : sum->lastChild;
    }
    bool hasNumber = false;
    Node_Object *number = FindValueChild(sum, hasNumber);
    if (hasNumber && !IsValue(insertion) && insertion) {
        Node_Object *at = insertion;
        MoveLikeGroupAfter(number, sum, at);
        numbersMoved = true;
    }
    std::vector<Node_Object *> functions;
    for (Node_Object *child = sum->firstChild; child; child = child->next) {
        if (HasFunctionFactor(child))
            functions.push_back(child);
    }
    if (!functions.empty()) {
        functionsMoved = true;
        Node_Object *at = nullptr;
        QSet<Node_Object *> placed;
        for (Node_Object *term : functions) {
            if (placed.contains(term))
                continue;
            NodeList members;
            GroupOf(term, members);
            for (Node_Object *m : members)
                placed.insert(m);
            if (!at && term == sum->firstChild) {
                at = term;
                for (Node_Object *m = term->groupNext; m; m = m->groupNext)
                    at = m;
                continue;
            }
            MoveLikeGroupAfter(term, sum, at);
        }
    }
}

bool IsNumericFactor(const Node_Object *factor)
{
    return IsValue(factor) ||
           (IsPower(factor) && IsValue(factor->firstChild) && IsValue(factor->lastChild));
}

// Every member of factor's group of like factors is a number (x·2·2):
// the like-factor rules leave such a group to the number rules, which
// multiply only a leading run of numbers.
bool InGroupOfNumbers(const Node_Object *factor)
{
    for (const Node_Object *m = factor; m; m = m->groupNext)
        if (!IsNumericFactor(m))
            return false;
    for (const Node_Object *m = factor; m;) {
        const Node_Object *before = nullptr;
        for (const Node_Object *child = factor->parent->firstChild; child && !before;
             child = child->next)
            if (child->groupNext == m)
                before = child;
        if (before && !IsNumericFactor(before))
            return false;
        m = before;
    }
    return true;
}

// Numbers first, the imaginary unit and logarithms last, scalars before matrices.
void ArrangeProductFactors(Node_Object *product, bool &numbersMoved, bool &imaginaryMoved,
                           bool &logsMoved)
{
    numbersMoved = imaginaryMoved = logsMoved = false;
    Node_Object *leadEnd = nullptr; // the last factor of the leading run of numbers
    bool leading = true;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        if (IsNumericFactor(factor)) {
            if (leading) {
                leadEnd = factor;
            } else if (!IsGroupMember(factor) ||
                       (InGroupOfNumbers(factor) && !IsBaseOfRoot(product))) {
                Node_Object::Unlink(factor, false);
                Node_Object::InsertChildAfter(factor, product, leadEnd);
                leadEnd = factor;
                numbersMoved = true;
            }
        } else {
            leading = false;
        }
        factor = following;
    }
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        if (IsImaginaryUnit(factor) && !AllContainImaginaryUnit(factor->next) && factor->next) {
            Node_Object::Unlink(factor, false);
            Node_Object::InsertChildAfter(factor, product, product->lastChild);
            imaginaryMoved = true;
            if (following && AllContainImaginaryUnit(following))
                break;
        }
        factor = following;
    }
    if (FindChildWithLog(product)) {
        // Logarithm factors go behind the real non-logarithm factors.
        std::vector<Node_Object *> logs;
        Node_Object *insertion = product->lastChild;
        for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
            if (IsImaginaryOrComplex(factor) && factor->previous) {
                insertion = factor->previous;
                break;
            }
        }
        bool trailing = true;
        for (Node_Object *factor = insertion; factor; factor = factor->previous) {
            if (!HasLogFactor(factor)) {
                for (Node_Object *before = factor->previous; before; before = before->previous)
                    trailing = trailing && !HasLogFactor(before);
                break;
            }
        }
        if (!trailing) {
            for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
                if (HasLogFactor(factor))
                    logs.push_back(factor);
                if (factor == insertion)
                    break;
            }
            Node_Object *at = insertion;
            for (Node_Object *factor : logs) {
                if (factor == at)
                    continue;
                Node_Object::Unlink(factor, false);
                Node_Object::InsertChildAfter(factor, product, at);
                at = factor;
            }
            logsMoved = true;
        }
    }
    if (Node_Object *matrix = FindMatrixChild(product)) {
        for (Node_Object *factor = matrix->next; factor;) {
            Node_Object *following = factor->next;
            if (!IsType(factor, NodeType::Matrix)) {
                Node_Object::Unlink(factor, false);
                Node_Object::InsertChildAfter(factor, product, matrix->previous);
                numbersMoved = true;
            }
            factor = following;
        }
    }
}

// A copy of the term without its leading number and without its own sign,
// for the combined term; its value is the product of the remaining factors
// with their signs.
Node_Object *LiteralPartOf(const Node_Object *term)
{
    Node_Object *copy = term->CloneSubtree();
    DetachClone(copy, false);
    copy->sign = '+';
    if (IsMultiply(copy) && IsValue(copy->firstChild)) {
        Node_Object::Unlink(copy->firstChild, true);
        if (copy->childCount == 1) {
            Node_Object *only = copy->firstChild;
            Node_Object::Unlink(only, false);
            Node_Object::DeleteSubtree(copy);
            DetachClone(only, false);
            return only;
        }
    }
    return copy;
}

// c · part as one term: 0, the part itself (c = 1), the part negated
// (c = −1), or the product of |c| and the part with the sign of c.
Node_Object *BuildCombinedTerm(Node_Object *part, double c)
{
    Tree_Object *line = part->owner;
    if (c == 0.0) {
        Node_Object::DeleteSubtree(part);
        return new Value_Object(0.0, line);
    }
    if (c == 1.0)
        return part;
    if (c == -1.0) {
        FlipSign(part);
        return part;
    }
    if (part->sign == '-') {
        // The part's own minus goes onto the term.
        FlipSign(part);
        c = -c;
    }
    if (!WrittenWithExponent(std::fabs(c))) {
        Node_Object *product = NumberTimes(std::fabs(c), part);
        product->sign = c < 0 ? '-' : '+';
        return product;
    }
    const QString digits = QString::number(std::fabs(c), 'g', 9);
    // Too large for plain digits (Real arithmetic): mantissa·10^e·part,
    // the mantissa and the power taking the place of the number in front.
    Node_Object *product = NumberTimes(1.0, part);
    Node_Object *one = product->firstChild;
    Node_Object *number = NumberFromScientific(digits, line);
    if (IsMultiply(number)) {
        while (number->lastChild)
            Node_Object::InsertChildAfter(Unlinked(number->lastChild), product, one);
        Node_Object::DeleteSubtree(number);
    } else {
        Node_Object::InsertChildAfter(number, product, one);
    }
    RemoveSubtree(one);
    product->done = false;
    product->sign = c < 0 ? '-' : '+';
    return product;
}

// A member of a like group whose value is the negation of the group's
// base: its own minus, or a minus inside its bracket where the head's
// bracket has none, (x − 1)·(−(x − 1)).
bool NegatedAgainst(const Node_Object *head, const Node_Object *member)
{
    bool negated = member->sign == '-';
    if (IsType(member, NodeType::Parenthesis) && IsType(head, NodeType::Parenthesis) &&
        member->firstChild && head->firstChild &&
        member->firstChild->sign != head->firstChild->sign)
        negated = !negated;
    return negated;
}

// What a like factor is a power of: a bracket around a power reads as the
// power, since like factors are matched by the base inside the bracket,
// (x^2)·x. negated tells whether the power inside carries a minus.
const Node_Object *PowerInBracket(const Node_Object *factor, bool &negated)
{
    negated = false;
    const Node_Object *inner = factor->firstChild;
    if (!IsType(factor, NodeType::Parenthesis) || !IsPower(inner) || inner->childCount != 2)
        return factor;
    negated = inner->sign == '-';
    return inner;
}

// Puts replacement in old's place with the sign replacement already has.
void PutInPlace(Node_Object *old, Node_Object *replacement)
{
    const char sign = replacement->sign;
    ReplaceSubtree(old, replacement);
    replacement->sign = sign;
}

// The number is too large for the problem's arithmetic: it overflowed, or
// it needs an exponent while the arithmetic is Integer (Real arithmetic
// writes it as mantissa·10^e).
bool CoefficientOutOfRange(double c, bool realArithmetic)
{
    if (!std::isfinite(c))
        return true;
    return !realArithmetic && WrittenWithExponent(c);
}

// A sum's or product's children in their order before a rearrangement: the
// rule asks it of every sum and product on every pass, and few have more
// children than the list holds in place.
using OldOrder = InlineList<Node_Object *, 16>;

// Whether the children of node, rearranged, still read as they did in their
// old order: the same node or an equal one at every place.
bool ReadsAsBefore(Node_Object *node, const OldOrder &order)
{
    const size_t count = order.size();
    size_t i = 0;
    for (Node_Object *child = node->firstChild; child; child = child->next, ++i) {
        if (i >= count || (child != order[i] && !EqualTrees(child, order[i])))
            return false;
    }
    return i == count;
}

} // namespace

void OrganizeTerms(TermRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!IsPlus(node) && !IsMultiply(node))
        return;
    StepContext &context = *rules.context;
    // The rules below only move children, so the children in their old
    // order tell whether the result reads as before; no copy is needed.
    OldOrder order;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        order.push_back(child);
    RewriteStep step(context, node, "OrganizeTerms", kOrganizeLevel);
    const bool regrouped = Regroup(node);
    bool first = false;
    bool second = false;
    bool third = false;
    if (IsPlus(node))
        ArrangeSumTerms(node, first, second, third);
    else
        ArrangeProductFactors(node, first, second, third);
    changed = (regrouped || first || second || third) && !ReadsAsBefore(node, order);
    if (!changed)
        return;
    const bool sum = IsPlus(node);
    step.Record(node, [=](Explanation &explanation) {
        if (sum)
            ExplanationPlus::OrganizeTerms(explanation, first, second, third, regrouped);
        else
            ExplanationMultiply::OrganizeFactors(explanation, first, second, third, regrouped);
    });
}

double TermNumericValue(const Node_Object *term)
{
    if (IsValue(term))
        return SignedValue(term);
    if (IsMultiply(term) && IsValue(term->firstChild))
        return SignFactor(term) * SignedValue(term->firstChild);
    return SignFactor(term);
}

void CombineLikeTerms(TermRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum))
        return;
    StepContext &context = *rules.context;
    // The sum as it was is read only by the text of a step, which quiet
    // work does not write; without numbers to add or like terms nothing is
    // combined and no step is written.
    const auto hasGroups = [sum]() {
        NodeList heads;
        GroupHeads(sum, heads);
        return !heads.empty();
    };
    Node_Object *before =
        context.explain && (HasNumbersToAdd(sum) || hasGroups()) ? sum->CloneSubtree() : nullptr;
    RewriteStep step(context, sum, "CombineLikeTerms", kCombineLevel);

    NodeSimplifier simplifier(&context);
    bool numbersAdded = false;
    bool saved = context.SuspendExplain();
    AddNumericalTerms(simplifier, sum, numbersAdded);
    context.ResumeExplain(saved);
    if (!IsPlus(sum)) {
        Node_Object::DeleteSubtree(before);
        changed = numbersAdded;
        if (changed)
            step.Record(sum, [](Explanation &e) { ExplanationPlus::NumericalTermsAdded(e); });
        return;
    }

    NodeList heads;
    GroupHeads(sum, heads);
    for (Node_Object *head : heads) {
        // The coefficient is summed first; the group's terms are replaced
        // only once the combined term stands, so a coefficient out of
        // range leaves every term where it was.
        NodeList members;
        GroupOf(head, members);
        double c = 0.0;
        for (const Node_Object *m : members)
            c += TermNumericValue(m);
        if (CoefficientOutOfRange(c, context.problem->RealArithmetic())) {
            RefuseLongNumber(context);
            continue;
        }
        Node_Object *part = LiteralPartOf(head);
        Node_Object::SetOwnerRecursive(sum->owner, part);
        Node_Object *combined = BuildCombinedTerm(part, c);
        for (size_t i = 1; i < members.size(); ++i)
            RemoveSubtree(members[i]);
        PutInPlace(head, combined);
        combined->groupNext = nullptr;
        changed = true;
    }

    saved = context.SuspendExplain();
    bool removed = false;
    RemoveZeroTerms(simplifier, sum, removed);
    context.ResumeExplain(saved);

    if (changed) {
        sum->restart = true;
        step.Record(sum, [before, numbersAdded](Explanation &explanation) {
            ExplanationPlus::CombineLikeTerms(explanation, before, numbersAdded);
            ExplanationPlus::ListGroups(explanation, before, false);
        });
    } else if (numbersAdded) {
        step.Record(sum, [](Explanation &e) { ExplanationPlus::NumericalTermsAdded(e); });
    }
    Node_Object::DeleteSubtree(before);
    changed = changed || numbersAdded;
}

void CombineLikeFactors(TermRules &rules, Node_Object *&product, bool &changed)
{
    changed = false;
    if (!IsMultiply(product))
        return;
    // While the parent sum is due for factoring or expansion, its products
    // keep their form.
    const Node_Object *parent = product->parent;
    if (IsPlus(parent) && parent->stage == 6)
        return;
    if (IsPlus(parent) && parent->stage == 7 && IsPlus(product->firstChild) &&
        product->firstChild->childCount > 2)
        return;
    StepContext &context = *rules.context;
    std::vector<Node_Object *> heads;
    std::vector<Node_Object *> fractionExponents;
    NodeList groups;
    GroupHeads(product, groups);
    for (Node_Object *head : groups) {
        // A radical's index is no exponent: radicals are combined by the
        // radical rules; equal numbers are multiplied by the number rules.
        // Under a radical a prime beside a power of itself is joined, as
        // the radical takes out what its exponent lets leave: ∛(2·2^2·3) →
        // ∛(2^3·3); the number rules would multiply nothing there.
        NodeList members;
        GroupOf(head, members);
        bool skip = IsValue(head) && !(IsBaseOfRoot(product) && HoldsPower(members));
        for (Node_Object *m : members)
            skip = skip || IsType(m, NodeType::Root);
        skip = skip || ExpansionWritesOutAgain(*rules.context, members);
        skip = skip ||
               (members.size() == 2 && RadicalSplitsApartAgain(product, members[0], members[1]));
        if (!skip)
            heads.push_back(head);
    }
    if (heads.empty())
        return;
    // Only the step's text reads the product as it was.
    Node_Object *before = context.explain ? product->CloneSubtree() : nullptr;
    RewriteStep step(context, product, "CombineLikeFactors", kCombineLevel);
    Tree_Object *line = product->owner;
    for (Node_Object *head : heads) {
        NodeList members;
        GroupOf(head, members);
        bool innerMinus = false;
        const Node_Object *headPower = PowerInBracket(head, innerMinus);
        Node_Object *base =
            IsPower(headPower) ? headPower->firstChild->CloneSubtree() : head->CloneSubtree();
        DetachClone(base, false);
        if (!IsPower(headPower))
            base->sign = '+';
        auto *exponents = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
        int negatives = 0;
        for (Node_Object *m : members) {
            const Node_Object *power = PowerInBracket(m, innerMinus);
            if (power != m ? (m->sign == '-') != innerMinus : NegatedAgainst(head, m))
                ++negatives;
            if (IsPower(power)) {
                Node_Object *exponent = power->lastChild;
                if (IsPlus(exponent) && exponent->sign == '+') {
                    for (Node_Object *t = exponent->firstChild; t; t = t->next) {
                        Node_Object *copy = t->CloneSubtree();
                        DetachClone(copy, false);
                        Node_Object::InsertChildAfter(copy, exponents, exponents->lastChild);
                    }
                    continue;
                }
                Node_Object *copy = exponent->CloneSubtree();
                DetachClone(copy, false);
                Node_Object::InsertChildAfter(copy, exponents, exponents->lastChild);
            } else {
                Node_Object::InsertChildAfter(new Value_Object(1.0, line), exponents,
                                              exponents->lastChild);
            }
        }
        if (base->Category() != NodeCategory::Leaf || base->sign == '-') {
            auto *bracket = new Par_Object(0, line, false);
            Node_Object::InsertChildAfter(base, bracket, nullptr);
            base = bracket;
        }
        auto *power = new Pow_Object(line);
        Node_Object::InsertChildAfter(base, power, nullptr);
        Node_Object::InsertChildAfter(exponents, power, base);
        if (IsNumericTree(exponents, false) && Node_Object::ContainsType(exponents, NodeType::Dive))
            fractionExponents.push_back(power);
        Node_Object::SetOwnerRecursive(line, power);
        power->restart = true;
        power->sign = '+';
        for (size_t i = 1; i < members.size(); ++i)
            RemoveSubtree(members[i]);
        PutInPlace(head, power);
        // A factor's minus goes to the product: the combined power carries none.
        if (negatives % 2 == 1)
            FlipSign(product);
    }
    changed = true;
    step.Record(product, [before](Explanation &explanation) {
        ExplanationMultiply::CombineLikeFactors(explanation, before, false);
    });
    Node_Object::DeleteSubtree(before);
    if (context.problem->VisibilityLevel() == kVisibilityMedium) {
        // The default view sees a sum of fraction exponents added in the
        // same step: x^(1/2)·x^(1/2)·x^(1/3) gives x^(4/3), not x^(2·1/2 +
        // 1/3) and x^(2/2 + 1/3) on lines of their own. Whole exponents,
        // x^(1 + 1), keep their sum to show.
        for (Node_Object *power : fractionExponents) {
            Node_Object *exponent = power->lastChild;
            Resimplify(&context, exponent, StepPurpose::Simplify, true);
        }
    }
    if (context.problem->VisibilityLevel() <= kVisibilityLow) {
        // A product left with one factor goes before the factor is
        // simplified on: simplified as the product's child, x·x^(1/3) →
        // (x^(4/3)) could hand the product back as its place and delete it
        // under the machine that runs it.
        product = TidyNode(product, false);
        if (IsMultiply(product))
            ResimplifyChildren(&context, product, StepPurpose::Simplify);
        else
            Resimplify(&context, product, StepPurpose::Simplify, true);
    }
}

namespace {

// A problem whose logarithms are being expanded keeps them apart: joining
// them again would undo the expansion.
bool InLogExpansion(const StepContext &context)
{
    return context.problem->ExpansionStarted();
}

bool SameBase(const Node_Object *a, Node_Object *b)
{
    bool equal = false;
    bool rewrite = false;
    MatchFactors(a->lastChild, b->lastChild, 1, equal, rewrite);
    return equal && (a->lastChild->sign == b->lastChild->sign) == b->lastChild->factorFlag &&
           const_cast<Node_Object *>(a)->String() == b->String();
}

// The argument of a member for the combined argument: a bracket around it
// goes unless what it holds is negative.
Node_Object *ArgumentCopy(const Node_Object *logarithm)
{
    const Node_Object *argument = logarithm->firstChild;
    if (IsType(argument, NodeType::Parenthesis) && argument->firstChild &&
        argument->firstChild->sign != '-' && argument->sign == '+')
        argument = argument->firstChild;
    Node_Object *copy = argument->CloneSubtree();
    DetachClone(copy, false);
    return copy;
}

// The product of the parts, the one part alone, or null for none.
Node_Object *ProductOf(std::vector<Node_Object *> &parts, Tree_Object *line)
{
    if (parts.empty())
        return nullptr;
    if (parts.size() == 1)
        return parts.front();
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, line);
    for (Node_Object *part : parts) {
        if (IsPlus(part) || part->sign == '-') {
            auto *bracket = new Par_Object(0, line, false);
            Node_Object::InsertChildAfter(part, bracket, nullptr);
            part = bracket;
        }
        Node_Object::InsertChildAfter(part, product, product->lastChild);
    }
    return product;
}

// The new argument: the product of the '+' arguments, over the product of
// the '-' arguments when there are any.
Node_Object *BuildCombinedLog(std::vector<Node_Object *> &up, std::vector<Node_Object *> &down,
                              Tree_Object *line, bool &quotient)
{
    Node_Object *numerator = ProductOf(up, line);
    Node_Object *denominator = ProductOf(down, line);
    quotient = denominator != nullptr;
    if (!denominator)
        return numerator;
    if (!numerator)
        numerator = new Value_Object(1.0, line);
    auto *fraction = new Dive_Object(line);
    Node_Object::InsertChildAfter(numerator, fraction, nullptr);
    Node_Object::InsertChildAfter(denominator, fraction, numerator);
    return fraction;
}

} // namespace

void LinkLogTerms(TermRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || InLogExpansion(*rules.context))
        return;
    for (Node_Object *term = sum->firstChild; term; term = term->next) {
        if (IsLog(term)) {
            term->grouped = false;
            term->groupNext = nullptr;
        }
    }
    for (Node_Object *a = sum->firstChild; a; a = a->next) {
        if (!IsLog(a) || a->grouped || a->childCount != 2)
            continue;
        Node_Object *last = a;
        for (Node_Object *b = a->next; b; b = b->next) {
            if (!IsLog(b) || b->grouped || b->childCount != 2)
                continue;
            if (!SameBase(a, b) || IsImaginaryOrComplex(a) != IsImaginaryOrComplex(b))
                continue;
            last->groupNext = b;
            last = b;
            b->grouped = true;
        }
    }
}

void GatherLinkedLogTerms(TermRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || InLogExpansion(*rules.context))
        return;
    std::vector<Node_Object *> spread;
    NodeList heads;
    GroupHeads(sum, heads);
    for (Node_Object *head : heads) {
        if (!IsLog(head))
            continue;
        for (Node_Object *m = head; m->groupNext; m = m->groupNext) {
            if (m->groupNext != m->next) {
                spread.push_back(head);
                break;
            }
        }
    }
    if (spread.empty())
        return;
    RewriteStep step(*rules.context, sum, "GatherLinkedLogTerms", kOrganizeLevel);
    for (Node_Object *head : spread) {
        Node_Object *at = head->previous;
        MoveLikeGroupAfter(head, sum, at);
    }
    changed = true;
    step.Record(sum, [](Explanation &explanation) {
        ExplanationPlus::OrganizeTerms(explanation, false, false, true, true);
    });
}

void CombineLogTerms(TermRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || InLogExpansion(*rules.context))
        return;
    std::vector<Node_Object *> heads;
    NodeList groups;
    GroupHeads(sum, groups);
    for (Node_Object *head : groups) {
        if (IsLog(head))
            heads.push_back(head);
    }
    if (heads.empty())
        return;
    StepContext &context = *rules.context;
    Tree_Object *line = sum->owner;
    for (Node_Object *head : heads) {
        RewriteStep step(context, sum, "CombineLogTerms", kCombineLogLevel);
        NodeList members;
        GroupOf(head, members);
        std::vector<Node_Object *> up;
        std::vector<Node_Object *> down;
        for (const Node_Object *m : members)
            (m->sign == '+' ? up : down).push_back(ArgumentCopy(m));
        bool quotient = false;
        Node_Object *argument = BuildCombinedLog(up, down, line, quotient);
        auto *bracket = new Par_Object(0, line, false);
        Node_Object::InsertChildAfter(argument, bracket, nullptr);
        Node_Object *logarithm = head->Clone(false);
        DetachClone(logarithm, false);
        Node_Object *base = head->lastChild->CloneSubtree();
        DetachClone(base, false);
        logarithm->firstChild = logarithm->lastChild = nullptr;
        logarithm->childCount = 0;
        Node_Object::InsertChildAfter(bracket, logarithm, nullptr);
        Node_Object::InsertChildAfter(base, logarithm, bracket);
        Node_Object::SetOwnerRecursive(line, logarithm);
        logarithm->sign = '+';
        logarithm->done = false;
        logarithm->stage = 0;
        for (size_t i = 1; i < members.size(); ++i)
            RemoveSubtree(members[i]);
        PutInPlace(head, logarithm);
        step.Record(logarithm, [argument, quotient](Explanation &explanation) {
            if (quotient)
                ExplanationLog::CombineDifference(explanation, argument);
            else
                ExplanationLog::CombineSum(explanation, argument);
        });
        changed = true;
        // One group per step: each merge is a step of its own.
        break;
    }
    if (changed)
        sum->restart = true;
}
