// Restructuring around a rewrite: tidying and bracketing, wrapping and unwrapping, copies, done
// flags, private passes, numbers.
#include "simplify/TreeHelpers.h"

#include "explain/texts/ExplanationConvert.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMarks.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PrivatePass.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"

#include <cmath>

namespace {

// ReplaceNode on the line when there is one, so that its cursor follows.
void PutInPlace(Node_Object *old, Node_Object *replacement, bool deleteOld)
{
    if (old->owner)
        old->owner->ReplaceNode(old, replacement, deleteOld);
    else
        Node_Object::ReplaceBy(old, replacement, deleteOld);
}

bool NeedsBrackets(const Node_Object *node, const Node_Object *parent)
{
    // Only the first child of a power is its base. An exponent is not, so the sum in 2^(a+b) gets
    // no bracket from these rules.
    const bool isBase = IsPower(parent) && parent->firstChild == node;
    const bool negative = node->sign == '-';
    switch (node->type) {
    case NodeType::Plus:
        return IsPlus(parent) || IsMultiply(parent) || isBase;
    case NodeType::Multiply:
        // A positive product inside a product stays bare, a negative one is bracketed: x·(−2y). As
        // a base it needs the bracket whatever its sign, since (2x)^3 differs from 2x^3.
        return (IsMultiply(parent) && negative) || isBase ||
               (IsType(parent, NodeType::Divide) && negative);
    case NodeType::Dive:
        return (negative && IsMultiply(parent)) || isBase;
    case NodeType::Root:
    case NodeType::Power:
    case NodeType::Log:
        return isBase;
    case NodeType::Literal:
    case NodeType::Value:
    case NodeType::Parenthesis:
        // A positive leaf never needs brackets. A negative one does as a factor, 2·(−3), and as
        // the first child of a power, logarithm or trigonometric function: (−2)^2 is 4, whereas
        // −2^2 reads as −4.
        return negative && (IsMultiply(parent) ||
                            ((IsPower(parent) || IsLog(parent) || IsType(parent, NodeType::Trig)) &&
                             parent->firstChild == node));
    case NodeType::Divide:
        return !IsParenthesis(parent);
    default:
        return false;
    }
}

void NormalizeNode(Node_Object *&node)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *place = child;
        NormalizeNode(place);
        // After a wrap the child sits inside its new bracket and no longer has the old neighbours.
        // The walk goes on from place, which is then the bracket.
        child = place->next;
    }
    // Children are finished before the node itself is judged. A root or an entry of a matrix row
    // has nothing beside it to be confused with and is left bare.
    Node_Object *parent = node->parent;
    if (!parent || IsType(parent, NodeType::MatrixRow))
        return;
    // Function arguments are always written in brackets.
    if (!IsParenthesis(node) &&
        ((IsLog(parent) && parent->firstChild == node) || IsType(parent, NodeType::Trig))) {
        // Returns at once, so that a negative argument does not get a second bracket from
        // NeedsBrackets. The base of a logarithm is not its first child and does not come here.
        WrapInParentheses(node);
        return;
    }
    // An entry of a list stays as it is, a negative one or a sum: the
    // commas part it from its neighbours, and brackets would be drawn in
    // the answer, x ∈ {(24 + 5√23), ...}.
    if ((node->sign == '-' || IsPlus(node)) && IsMultiply(parent) && ContainsCommaSymbol(parent))
        return;
    if (NeedsBrackets(node, parent))
        WrapInParentheses(node);
}

void ClearDone(Node_Object *node, bool leavesToo)
{
    // A kept part stays as it is; on a relation the mark only says that
    // its radical was raised to its index, and its sides are cleared.
    if (!node || (node->mark == NodeMark::Keep && !IsRelation(node)))
        return;
    // Without leavesToo the numbers and literals keep their done flag, and only nodes with
    // children are opened again.
    if (leavesToo || node->firstChild)
        node->done = false;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ClearDone(child, leavesToo);
}

} // namespace

// Tidying is done by the line that owns the node; a node without an owner comes back untouched.
// Callers must go on with the returned node, since another one may stand in its place.
Node_Object *TidyNode(Node_Object *node, bool keepBrackets)
{
    if (!node || !node->owner)
        return node;
    return node->owner->TidyParentheses(node, keepBrackets);
}

Node_Object *TidyNode(Node_Object *node, bool keepBrackets, bool &changed)
{
    if (!node || !node->owner)
        return node;
    return node->owner->TidyParentheses(node, keepBrackets, changed);
}

void NormalizeTree(StepContext *, Node_Object *&root)
{
    if (root)
        NormalizeNode(root);
}

// Puts a bracket where the node stood and the node inside it. The caller's reference then names
// the bracket, so a caller that still needs the inner node must keep its own pointer or read
// firstChild.
void WrapInParentheses(Node_Object *&node)
{
    if (!node)
        return;
    const char saved = node->sign;
    node->sign = '+';
    auto *bracket = new Par_Object(0, node->owner);
    // The order matters: the bracket first takes over the node's place, and the node, kept alive
    // by false, then replaces the bracket's initial child, which is deleted. Moving the node first
    // would lose the place.
    PutInPlace(node, bracket, false);
    PutInPlace(bracket->firstChild, node, true);
    // A sum inside a sum gives its sign to the bracket: a − (b + c). In all other cases the sign
    // stays inside, as in 2·(−3), and the bracket is positive. The parent read here is already the
    // node's former one.
    if (IsPlus(node) && IsPlus(bracket->parent)) {
        bracket->sign = saved;
    } else {
        node->sign = saved;
        bracket->sign = '+';
    }
    node = bracket;
}

// Lifts the children into the node's place in their order and returns the sibling that followed
// the node. Null means either that nothing was done for lack of a parent, or that the node stood
// last. The node's own sign is not passed on, so a caller for whom it matters must apply it first.
Node_Object *UnwrapNode(Node_Object *node)
{
    if (!node || !node->parent)
        return nullptr;
    Node_Object *parent = node->parent;
    Node_Object *following = node->next;
    Node_Object *after = node->previous;
    for (Node_Object *child = node->firstChild; child;) {
        // Read before the move, because inserting the child under the new parent changes its
        // links.
        Node_Object *next = child->next;
        Node_Object::InsertChildAfter(child, parent, after);
        after = child;
        child = next;
    }
    // The children now belong to the parent. Emptying the node keeps them from being released
    // together with it.
    node->firstChild = node->lastChild = nullptr;
    node->childCount = 0;
    Node_Object::Unlink(node, false);
    if (node->owner)
        node->owner->ReleaseSubtree(node, following);
    else
        delete node;
    return following;
}

void SwapSides(Node_Object *node)
{
    if (!node || node->childCount < 2)
        return;
    // Moves the first child behind the second; further children keep their places, so a, b, c
    // becomes b, a, c.
    Node_Object *first = node->firstChild;
    Node_Object *second = first->next;
    Node_Object::Unlink(first, false);
    Node_Object::InsertChildAfter(first, node, second);
}

void RemoveSubtree(Node_Object *node)
{
    if (!node)
        return;
    // The owner is read first because the node is given up afterwards. A node with a line is
    // released through that line, a free one is deleted directly.
    Tree_Object *line = node->owner;
    Node_Object::Unlink(node, false);
    if (line)
        line->ReleaseSubtree(node, nullptr);
    else
        Node_Object::DeleteSubtree(node);
}

// Returns the parent, not the child, so that a new holder can be filled and returned in one
// expression, as InBracket does.
Node_Object *AppendChild(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
    return parent;
}

// Takes the node out without deleting it and clears its links, so that it can be hung in
// elsewhere. Unlike DetachClone it leaves groupNext alone.
Node_Object *Unlinked(Node_Object *node)
{
    Node_Object::Unlink(node, false);
    node->parent = node->next = node->previous = nullptr;
    return node;
}

// The holder takes over the node's place and sign, and the node is left free and positive. Nothing
// is put under the holder here: the caller must append the node itself, or the subtree is lost.
void MoveUnder(Node_Object *node, Node_Object *holder)
{
    const char sign = node->sign;
    if (Tree_Object *line = node->owner)
        line->ReplaceNode(node, holder, false);
    else
        Node_Object::ReplaceBy(node, holder, false);
    node->parent = node->next = node->previous = nullptr;
    holder->sign = sign;
    node->sign = '+';
}

// Unlike WrapInParentheses this touches no place in a tree: the node must already be free, and its
// sign stays inside the bracket.
Node_Object *InBracket(Node_Object *node)
{
    auto *bracket = new Par_Object(0, node->owner, false);
    return AppendChild(bracket, node);
}

Node_Object *NewPower(Node_Object *base, Node_Object *exponent, Tree_Object *line)
{
    auto *power = new Pow_Object(line);
    // The base must go in first, because the rules read the first child of a power as its base.
    AppendChild(power, base);
    AppendChild(power, exponent);
    return power;
}

Node_Object *NewFraction(Node_Object *numerator, Node_Object *denominator, Tree_Object *line)
{
    auto *fraction = new Dive_Object(line);
    // The numerator goes in first; DividesByZero, for one, reads the last child as the
    // denominator.
    AppendChild(fraction, numerator);
    AppendChild(fraction, denominator);
    return fraction;
}

Node_Object *NumberTimes(double magnitude, Node_Object *part)
{
    // Read before the part may be deleted below. The part must already be out of its tree, since
    // nothing here unlinks it.
    Tree_Object *line = part->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, new Value_Object(magnitude, line));
    // 3 times x·y becomes the flat product 3·x·y, and the emptied inner product is deleted. A
    // negative product stays whole as one factor, because spreading its factors would lose the
    // minus.
    if (IsMultiply(part) && part->sign == '+') {
        while (part->firstChild)
            AppendChild(product, Unlinked(part->firstChild));
        Node_Object::DeleteSubtree(part);
    } else {
        AppendChild(product, part);
    }
    product->sign = '+';
    return product;
}

// With deleteSiblings the siblings after the node are deleted too, but none before it. This must
// be false when next still points into a live tree, as it can in a copy from CloneWithLinks.
void DetachClone(Node_Object *node, bool deleteSiblings)
{
    if (!node)
        return;
    if (deleteSiblings) {
        for (Node_Object *sibling = node->next; sibling;) {
            Node_Object *next = sibling->next;
            Node_Object::DeleteSubtree(sibling);
            sibling = next;
        }
    }
    node->parent = node->previous = node->next = node->groupNext = nullptr;
}

// The caller takes over the copy. The node must not be null here, whereas OwnerlessCopy accepts
// null and returns it.
Node_Object *DetachedCopy(const Node_Object *node)
{
    Node_Object *copy = node->CloneSubtree();
    DetachClone(copy, false);
    return copy;
}

Node_Object *OwnerlessCopy(const Node_Object *node)
{
    if (!node)
        return nullptr;
    Node_Object *copy = DetachedCopy(node);
    Node_Object::ClearOwnerRecursive(copy);
    return copy;
}

OwnedNode Owned(Node_Object *node)
{
    // Hands DeleteSubtree to the handle as its deleter, so the whole subtree goes with it and not
    // just the top node.
    return OwnedNode(node, &Node_Object::DeleteSubtree);
}

Node_Object *ThroughAnyBracket(Node_Object *node)
{
    return IsParenthesis(node) && node->firstChild ? node->firstChild : node;
}

const Node_Object *ThroughAnyBracket(const Node_Object *node)
{
    return IsParenthesis(node) && node->firstChild ? node->firstChild : node;
}

// A bracket with several children is returned as it is, where ThroughAnyBracket would step into
// its first child and drop the rest from view.
const Node_Object *ThroughSingleChildBracket(const Node_Object *node)
{
    return IsParenthesis(node) && node->childCount == 1 ? node->firstChild : node;
}

// The copy points at the original's parent and neighbours, but they do not point back. Questions
// about its place get the original's answers, yet it is no part of the tree and must be detached
// before it is put anywhere.
Node_Object *CloneWithLinks(const Node_Object *node)
{
    if (!node)
        return nullptr;
    Node_Object *copy = node->CloneSubtree();
    copy->parent = node->parent;
    copy->previous = node->previous;
    copy->next = node->next;
    copy->groupNext = node->groupNext;
    return copy;
}

void ClearDoneFlags(Node_Object *node)
{
    ClearDone(node, true);
}

void ClearInnerDoneFlags(Node_Object *node)
{
    ClearDone(node, false);
}

// Flags are cleared first, because a node marked done would otherwise count as finished. The node
// may be replaced by the pass, so callers must go on with the reference. The context must not be
// null.
void Resimplify(StepContext *context, Node_Object *&node, StepPurpose purpose, bool untilStable)
{
    ClearDoneFlags(node);
    if (untilStable) {
        context->RunUntilStableQuiet(node, purpose);
        return;
    }
    // The purpose is set on the nested context, so the caller's own context keeps the one it had.
    StepContext pass = context->Nested(context->problem, false, context->numeric);
    pass.purpose = purpose;
    node = RunPrivatePass(pass, node);
}

void ResimplifyChildren(StepContext *context, Node_Object *&node, StepPurpose purpose)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child;) {
        // ClearDoneFlags skips a kept part, so the child's own flag is cleared here to reopen it
        // even then.
        child->done = false;
        Node_Object *place = child;
        Resimplify(context, place, purpose, true);
        // The pass may have replaced the child, so the next one is read from what now stands in
        // its place; if nothing came back, the walk ends.
        child = place ? place->next : nullptr;
    }
}

void EnableChildExplanations(Node_Object *node)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        child->explain = true;
        child->resimplify = true;
    }
}

// Tries a pass on a copy and returns true when it changed nothing, that is, when the node is
// already in its final form for that pass. The node itself stays as it is. Both the context and
// its problem must be present.
bool SimplifyDetached(StepContext *context, Node_Object *node)
{
    Data scratch(nullptr);
    scratch.WorkLike(*context->problem);
    // The pass reports to the scratch data instead of the real problem, and explanations are
    // switched off, so the trial leaves no trace there.
    StepContext pass = context->Nested(&scratch, false, context->numeric);
    pass.explain = false;
    Node_Object *copy = node->CloneSubtree();
    DetachClone(copy, false);
    Tree_Object line(0, 0, nullptr, nullptr, copy);
    line.root = RunPrivatePass(pass, line.root);
    return !pass.changed;
}

Node_Object *DecimalsToFractions(StepContext *context, Node_Object *node, bool &changed)
{
    if (!node || context->numeric)
        return node;
    for (Node_Object *child = node->firstChild; child;) {
        // A converted child is now a fraction, so the walk takes its next sibling from the
        // returned node.
        Node_Object *place = DecimalsToFractions(context, child, changed);
        child = place->next;
    }
    if (!IsValue(node) || node->done)
        return node;
    // Every pass in Integer arithmetic asks this of every number, nearly
    // all of them whole: the text is read before the place is, and a
    // number without a point goes before the two texts it does not need.
    if (!static_cast<const Value_Object *>(node)->text.contains(QLatin1Char('.')))
        return node;
    QString numerator;
    QString denominator;
    // A decimal directly under a logarithm or trigonometric function, or in the bracket below one,
    // keeps its decimal form.
    if (!DecimalFractionTexts(static_cast<Value_Object *>(node)->text, numerator, denominator) ||
        IsFunctionNode(node->parent))
        return node;
    changed = true;
    return DecimalToFraction(node, context, numerator, denominator);
}

bool DecimalFractionTexts(const QString &text, QString &numerator, QString &denominator)
{
    const int point = text.indexOf(QLatin1Char('.'));
    // Digits written with an exponent ("1.5e+21") are no decimal places:
    // moving the point through them would change the value.
    if (point < 0 || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    numerator = text;
    numerator.remove(point, 1);
    // One zero for each digit behind the point: "1.25" has its point at 1 and a length of 4, so 4
    // − 1 − 1 = 2 zeros make "100", and the numerator is "125".
    denominator = QLatin1Char('1') + QString(text.size() - point - 1, QLatin1Char('0'));
    return true;
}

Node_Object *DecimalToFraction(Node_Object *number, StepContext *context, const QString &numerator,
                               const QString &denominator)
{
    RewriteStep step(*context, number, "DecimalToFraction", 3);
    Tree_Object *line = number->owner;
    auto *fraction = new Dive_Object(line);
    auto *top = new Value_Object(numerator, line);
    auto *bottom = new Value_Object(denominator, line);
    // The numerator of 0.5 arrives as "05"; the texts are renewed so that they follow the values.
    top->UpdateText();
    bottom->UpdateText();
    Node_Object::InsertChildAfter(top, fraction, nullptr);
    Node_Object::InsertChildAfter(bottom, fraction, top);
    return step.Replace(number, fraction, [&denominator](Explanation &explanation) {
        ExplanationConvert::DecimalToFraction(explanation, denominator);
    });
}

// Writes the magnitude alone; the sign of value is dropped, so a caller with a negative result
// needs ReplaceWithSignedNumber. A zero is made positive, so that no −0 is left.
Node_Object *ReplaceWithNumber(Node_Object *node, StepContext *context, double value)
{
    auto *number = new Value_Object(std::fabs(value), node->owner);
    ReplaceSubtree(node, number);
    if (value == 0.0)
        number->sign = '+';
    context->changed = true;
    return number;
}

Node_Object *ReplaceWithSignedNumber(Node_Object *node, StepContext *context, double value)
{
    // Placed as 1 first and given its value afterwards, so that a minus flips the sign the number
    // has in its place: if it stands there with '-', a value of −3 makes it +3.
    auto *number = static_cast<Value_Object *>(ReplaceWithNumber(node, context, 1.0));
    number->value = std::fabs(value);
    number->UpdateText();
    if (value < 0.0)
        FlipSign(number);
    return number;
}

// The number is not placed in a tree, and its sign comes from value alone.
Node_Object *NewSignedValue(Tree_Object *line, double value)
{
    auto *number = new Value_Object(std::fabs(value), line);
    number->sign = value < 0.0 ? '-' : '+';
    return number;
}

void StripImaginaryUnit(Node_Object *&term)
{
    if (ProductHasImaginaryUnit(term)) {
        // i need not stand last: 2·i·√3 loses its i, not its √3.
        for (Node_Object *factor = term->firstChild; factor; factor = factor->next) {
            if (IsImaginaryUnit(factor)) {
                // The unit's own minus belongs to the whole product: 2·(−i)·x turns into −2·x.
                if (factor->sign == '-')
                    FlipSign(term);
                Node_Object::Unlink(factor, true);
                // The factor is deleted, so its next link must not be read any more. One unit goes
                // per call: i·i keeps the other.
                break;
            }
        }
    } else if (IsImaginaryUnit(term)) {
        // Owner and sign are read before the term is deleted. The new 1 takes over the sign, −i
        // giving −1, but it is not linked into the old place: the caller gets it through the
        // reference and must put it there.
        Tree_Object *line = term->owner;
        const char sign = term->sign;
        Node_Object::Unlink(term, true);
        term = new Value_Object(1.0, line);
        term->sign = sign;
    }
}

void FlattenProduct(Node_Object *&product, StepContext *context)
{
    if (!IsMultiply(product))
        return;
    NodeSimplifier simplifier(context);
    // The flag stays local: flattening by itself is not reported to the context as a change.
    bool changed = false;
    RemoveProductParentheses(simplifier, product, changed);
}

Node_Object *ReplaceByFirstChild(Node_Object *node, StepContext *context)
{
    Node_Object *base = node->firstChild;
    // Equal signs cancel and different ones give a minus: −(−x)^1 becomes x. This is worked out
    // before the node is replaced.
    const char sign = base->sign == node->sign ? '+' : '-';
    // The base is taken out first, so that it does not go away with the node it replaces.
    Node_Object *result = Unlinked(base);
    ReplaceSubtree(node, result);
    result->sign = sign;
    Node_Object *parent = result->parent;
    // A product that lands in a product is merged: (a·b)^1·c becomes a·b·c. The inner product may
    // vanish in this, so its last factor, noted beforehand, is returned as the point to go on
    // from.
    if (IsMultiply(result) && IsMultiply(parent)) {
        Node_Object *last = result->lastChild;
        FlattenProduct(parent, context);
        result = last;
    }
    return result;
}
