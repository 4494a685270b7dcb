// Completing the square of a two-term group and folding a completed group back into a square.
#include "simplify/SquareCompletion.h"

#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"

#include <cmath>

namespace {

// Turns a sum A^2 + B·A into A^2 + 2·h·A + h^2 − h^2 with h = B/2, and folds such a four-term sum
// into (A + h)^2 − h^2. FactorLeadingCoefficient brings a sum led by a·A^2 or −A^2 to the form
// with a plain square in front, which CompleteSquareOfSum looks for. A sign is a field of its
// node, apart from the number, so the code keeps gathering signs from products, brackets and
// factors and must count each one once. Replacements are built from detached copies and swapped in
// by ReplaceSubtree, after which the reference passed in is pointed at the new node.
Node_Object *Copy(const Node_Object *node, char sign)
{
    Node_Object *copy = DetachedCopy(node);
    copy->sign = sign;
    return copy;
}

// base itself becomes a child of the new power, so callers hand over a fresh node or a copy, not
// one that still hangs in a tree.
Node_Object *Square(Node_Object *base, Tree_Object *line)
{
    Node_Object *power = NewPower(base, new Value_Object(QStringLiteral("2"), line), line);
    return power;
}

// The numbers are stored unreduced. BuildCompletedSquare passes them without a minus and puts the
// sign of the half on the returned node.
Node_Object *Fraction(double top, double bottom, Tree_Object *line)
{
    auto *fraction = new Dive_Object(line);
    AppendChild(fraction, new Value_Object(top, line));
    AppendChild(fraction, new Value_Object(bottom, line));
    return fraction;
}

// The sign of a product of two signed parts: equal signs give '+', so two minuses cancel.
char Combined(char a, char b)
{
    return a == b ? '+' : '-';
}

// The coefficient B of the second term of A^2 + B·A, with its denominator d
// (1 for a whole coefficient); every sign on the way counts.
void LinearCoefficient(const Node_Object *term, double &b, double &d)
{
    d = 1.0;
    if (!IsMultiply(term)) {
        b = SignFactor(term);
        return;
    }
    const Node_Object *bracket = term->firstChild;
    const Node_Object *c = ThroughAnyBracket(bracket);
    // The bracket's sign is a separate factor only if there was a bracket to see through;
    // otherwise c is the same node and its sign, read below, would count twice.
    double s = SignFactor(term) * (c != bracket ? SignFactor(bracket) : 1);
    if (IsDive(c)) {
        // The fraction's own sign joins s here, while the signs of its numerator and denominator
        // come in through SignedValue. A minus on the denominator therefore ends up in d, which
        // can be negative.
        s *= SignFactor(c);
        b = IsValue(c->firstChild) ? s * SignedValue(c->firstChild) : s;
        if (IsValue(c->lastChild))
            d = SignedValue(c->lastChild);
    } else if (IsValue(c)) {
        // SignedValue brings the number's own sign, so s holds only the signs outside it: a '-'
        // product of 3 and A gives b = −3.
        b = s * SignedValue(c);
    } else {
        b = s;
    }
}

// The second term is B·S with B a number: S alone, or a product of a
// number and S.
bool IsNumberTimes(const Node_Object *term, const Node_Object *base)
{
    // Brackets are seen through on both sides, so in (x + 1)^2 + 4·(x + 1) the two parts match
    // even if only one of them is bracketed.
    const Node_Object *inner = ThroughAnyBracket(base);
    auto same = [inner](const Node_Object *node) {
        return EqualTrees(const_cast<Node_Object *>(ThroughAnyBracket(node)),
                          const_cast<Node_Object *>(inner));
    };
    // The number must come first and be the only other factor: 3·A passes, A·3 and 2·3·A do not.
    if (IsMultiply(term))
        return term->childCount == 2 && IsNumber(ThroughAnyBracket(term->firstChild)) &&
               same(term->lastChild);
    return same(term);
}

bool SameUpToSign(const Node_Object *a, const Node_Object *b)
{
    // Giving the copy b's sign makes the top signs agree, so only what lies below them decides.
    // The copy belongs to this function and is deleted before it returns.
    Node_Object *copy = Copy(a, b->sign);
    const bool same = EqualTrees(copy, const_cast<Node_Object *>(b));
    Node_Object::DeleteSubtree(copy);
    return same;
}

// The sum a slot holds: itself, a bracket's content, a product's last factor's content.
Node_Object *HeldSum(Node_Object *slot)
{
    if (IsPlus(slot))
        return slot;
    if (IsParenthesis(slot) && IsPlus(slot->firstChild))
        return slot->firstChild;
    if (IsMultiply(slot) && slot->lastChild) {
        Node_Object *last = slot->lastChild;
        if (IsPlus(last))
            return last;
        if (IsParenthesis(last) && IsPlus(last->firstChild))
            return last->firstChild;
    }
    return nullptr;
}

// The four-term sum of a completed group in term, or null.
Node_Object *GroupOf(Node_Object *term)
{
    Node_Object *node = ThroughAnyBracket(term);
    if (IsMultiply(node) && node->childCount == 2)
        node = ThroughAnyBracket(node->lastChild);
    // Only the shape is tested, four terms in a sum; whether they form a square is left to the
    // callers.
    return IsPlus(node) && node->childCount == 4 ? node : nullptr;
}

} // namespace

Node_Object *BuildCompletedSquare(const Node_Object *sum, const Node_Object *base)
{
    Tree_Object *line = sum->owner;
    double b = 1.0;
    double d = 1.0;
    LinearCoefficient(sum->firstChild->next, b, d);

    Node_Object *middle = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(middle, new Value_Object(QStringLiteral("2"), line));
    Node_Object *half = nullptr;
    Node_Object *square = nullptr;
    // Only a whole even B over 1 has a whole half: x^2 + 6·x gives half 3 and square 9. A negative
    // even B passes too, since fmod(−6, 2) compares equal to 0.
    if (std::fmod(b, 2.0) == 0.0 && d == 1.0) {
        half = new Value_Object(b * 0.5, line);
        square = new Value_Object(b * b * 0.25, line);
    } else {
        // The minus signs of b and d are gathered into one sign on the fraction, so that its
        // numbers stay positive; two minuses cancel.
        char sign = '+';
        if (b < 0) {
            sign = '-';
            b = -b;
        }
        if (d < 0) {
            d = -d;
            sign = Combined(sign, '-');
        }
        // Half of b/d is b/(2d), and its square is b^2/(4d^2): for B = 3/4 they are 3/8 and 9/64.
        half = Fraction(b, d + d, line);
        half->sign = sign;
        square = Fraction(b * b, 4.0 * d * d, line);
    }
    AppendChild(middle, half);
    AppendChild(middle, Copy(base, '+'));

    Node_Object *group = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(group, Square(Copy(base, '+'), line));
    AppendChild(group, middle);
    // The subtracted square is a second node of its own, as one node cannot hang in two places.
    // The last two terms cancel, which keeps the value of the sum.
    Node_Object *negated = Copy(square, '-');
    AppendChild(group, square);
    AppendChild(group, negated);
    return group;
}

void CompleteSquareOfSum(bool &done, Node_Object *&sum, const Node_Object *expression,
                         const QString &variable)
{
    done = false;
    if (!IsPlus(sum) || sum->childCount != 2)
        return;
    Node_Object *first = sum->firstChild;
    Node_Object *second = first->next;
    const Node_Object *base = nullptr;
    bool hasCoefficient = false;
    if (first->sign == '+' && IsSquareOfName(variable, first) &&
        IsLinearTerm(variable, second, hasCoefficient)) {
        base = first->firstChild;
    } else if (first->sign == '+' && !HasOtherVariable(variable, expression) && IsPower(first) &&
               first->childCount == 2 && IsTwo(first->lastChild) &&
               IsNumberTimes(second, first->firstChild)) {
        // A coefficient that is no number would be lost: only B·S with B a number.
        base = first->firstChild;
    }
    if (!base)
        return;
    // base points into the old sum, so the group has to be built from it before the sum is
    // replaced.
    Node_Object *group = BuildCompletedSquare(sum, base);
    ReplaceSubtree(sum, group);
    // The old sum's sign is not carried over here. A caller working on a signed sum must save it
    // first and set it again, as CanCompleteSquare does.
    group->sign = '+';
    sum = group;
    done = true;
}

bool CanCompleteSquare(Node_Object *slot, const QString &variable, bool &changed)
{
    Node_Object *sum = HeldSum(slot);
    if (!sum)
        return false;
    // Read before the call, because sum points at the new group afterwards.
    const char sign = sum->sign;
    bool done = false;
    CompleteSquareOfSum(done, sum, sum, variable);
    if (done) {
        sum->sign = sign;
        changed = true;
    }
    return done;
}

bool IsPerfectSquareGroup(Node_Object *node, bool &found)
{
    if (!GroupOf(node))
        return false;
    found = true;
    return true;
}

bool IsNegativeTerm(const Node_Object *node)
{
    // The walk ends at the first '-' or at a node without exactly one child, so signs on the
    // factors of a product are not looked at.
    while (node && node->sign == '+' && node->childCount == 1)
        node = node->firstChild;
    return node && node->sign == '-';
}

void FoldPerfectSquare(NodeSimplifier &simplifier, Node_Object *&term)
{
    Node_Object *group = GroupOf(term);
    if (!group)
        return;
    Node_Object *first = group->firstChild;
    Node_Object *middle = first->next;
    // Only a group that starts with a square folds: its base is the A of (A + h)^2.
    if (!IsPower(first) || first->childCount != 2 || !IsTwo(first->lastChild))
        return;
    Tree_Object *line = term->owner;
    const Node_Object *base = ThroughAnyBracket(first->firstChild);
    const Node_Object *product = ThroughAnyBracket(term);
    // Copied now, since the original goes out of the tree with term; null means that the group has
    // no factor in front.
    Node_Object *coefficient = IsMultiply(product) && product->childCount == 2
                                   ? DetachedCopy(product->firstChild)
                                   : nullptr;

    Node_Object *half = nullptr;
    // With three factors, 2·h·A, the half is the second one. A middle term such as 2·A shows no
    // half, which means h = 1.
    if (IsMultiply(middle) && middle->childCount == 3)
        half = DetachedCopy(ThroughAnyBracket(middle->firstChild->next));
    else
        half = new Value_Object(QStringLiteral("1"), line);
    // The copied half has kept its own sign; this adds a minus standing on the whole term, so
    // −(2·3·A) gives h = −3 and the square (A − 3)^2.
    if (IsNegativeTerm(middle))
        FlipSign(half);
    // The last term is taken over with its sign, while the third is dropped unread. The fold keeps
    // the value only if that third term is h^2.
    Node_Object *last = DetachedCopy(group->lastChild);

    Node_Object *inner = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(inner, Copy(base, '+'));
    AppendChild(inner, half);
    Node_Object *square = Square(InBracket(inner), line);

    Node_Object *replacement = NodeBuilder::Operator(NodeType::Plus, line);
    // The coefficient is distributed over both parts: 2·(x^2 + 2·3·x + 9 − 9) becomes 2·(x + 3)^2
    // + 2·(−9). The right product needs its own copy, as the first node already hangs in the left
    // one.
    if (coefficient) {
        Node_Object *left = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(left, coefficient);
        AppendChild(left, square);
        Node_Object *right = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(right, DetachedCopy(coefficient));
        AppendChild(right, last);
        AppendChild(replacement, left);
        AppendChild(replacement, right);
    } else {
        AppendChild(replacement, square);
        AppendChild(replacement, last);
    }
    // A sign on the product (or on the bracket) stays in front of the whole.
    const char sign = Combined(term->sign, product != term ? product->sign : '+');
    // The sign was worked out before this, since it reads term and product, which leave the tree
    // here.
    ReplaceSubtree(term, replacement);
    replacement->sign = sign;
    term = replacement;

    // The half as the reader expects it: 2·(3/2) and (2/6) reduced, numbers evaluated.
    StepContext *context = simplifier.context;
    const bool explain = context->SuspendExplain();
    // The context is the simplifier's own and is used again after this call, so the graph flag is
    // saved and put back once the half is done.
    const bool graph = context->graph;
    context->graph = false;
    Resimplify(context, half, StepPurpose::Simplify, true);
    bool evaluated = false;
    EvaluateCoefficientNumbers(simplifier, half, evaluated, true);
    context->graph = graph;
    // Explanations come back on only if they were on before, so a suspension by an outer caller
    // stays in force.
    context->ResumeExplain(explain);
}

void FactorLeadingCoefficient(Node_Object *&slot, bool &changed)
{
    Node_Object *sum = slot;
    if (!IsPlus(sum) || sum->childCount < 2)
        return;
    Tree_Object *line = sum->owner;
    Node_Object *first = sum->firstChild;
    Node_Object *second = sum->lastChild;
    const bool leading = IsMultiply(first) && first->childCount == 2 && IsPower(first->lastChild) &&
                         first->lastChild->childCount == 2 && IsTwo(first->lastChild->lastChild) &&
                         IsNumber(ThroughAnyBracket(first->firstChild));
    const Node_Object *base = leading ? first->lastChild->firstChild : nullptr;
    // Exactly two terms are needed, the second being b·A or plain ±A. In the plain form the sign
    // is b itself, 1 or −1.
    const bool linear = leading && sum->childCount == 2 &&
                        ((IsMultiply(second) && second->childCount == 2 &&
                          EqualTrees(second->lastChild, const_cast<Node_Object *>(base))) ||
                         (!IsMultiply(second) && SameUpToSign(second, base)));
    if (linear) {
        // a and b carry every sign of their terms: a·A^2 + b·A = a·(A^2 + (b/a)·A).
        Node_Object *a = Copy(first->firstChild, Combined(first->sign, first->firstChild->sign));
        Node_Object *b = IsMultiply(second) ? Copy(second->firstChild,
                                                   Combined(second->sign, second->firstChild->sign))
                                            : new Value_Object(SignFactor(second), line);
        auto *ratio = new Dive_Object(line);
        AppendChild(ratio, b);
        // The ratio takes a with its sign, so this copy must be made before a is set to '+' below.
        // For −2·x^2 + 6·x the ratio is 6/(−2), and the result −2·(x^2 + (6/(−2))·x) has the same
        // value.
        AppendChild(ratio, DetachedCopy(a));
        Node_Object *term = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(term, ratio);
        AppendChild(term, Copy(base, '+'));
        Node_Object *inner = NodeBuilder::Operator(NodeType::Plus, line);
        AppendChild(inner, Square(Copy(base, '+'), line));
        AppendChild(inner, term);
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(product, a);
        AppendChild(product, InBracket(inner));
        // The minus of a moves to the product and joins the sum's own sign; it has to be read
        // before the next line clears it.
        const char sign = Combined(sum->sign, a->sign);
        a->sign = '+';
        ReplaceSubtree(sum, product);
        product->sign = sign;
        slot = product;
        changed = true;
        return;
    }
    // Reached by sums that did not factor, with two or more terms. Flipping every term and the sum
    // itself cancels out, so the value stays: −x^2 + 6·x becomes −(x^2 − 6·x).
    if (first->sign == '-') {
        FlipChildSigns(sum);
        FlipSign(sum);
        changed = true;
    }
}
