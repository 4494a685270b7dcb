// Rewrites that tidy trees the program made itself: generated problems and multiple-choice answer
// candidates.
#include "solve/AnswerRewrites.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"
#include "simplify/Conversions.h"
#include "simplify/IntervalNotation.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/GraphStepHook.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"

#include <cmath>
#include <memory>
#include <numeric>

namespace {

// More steps than any graphable line needs.
constexpr int kMaxGraphingSteps = 200;

bool HoldsLiteral(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::Literal);
}

bool IsValueOf(const Node_Object *node, double value)
{
    return IsType(node, NodeType::Value) && static_cast<const Value_Object *>(node)->value == value;
}

char SignProduct(char a, char b)
{
    return a == b ? '+' : '-';
}

// The node's one remaining child takes its place, with the product of both
// signs, and the emptied node is deleted.
void HoistOnlyChild(Node_Object *&node)
{
    Node_Object *holder = node;
    Node_Object *only = holder->firstChild;
    const char sign = SignProduct(holder->sign, only->sign);
    Node_Object::Unlink(only, false);
    Node_Object::ReplaceBy(holder, only, false);
    Node_Object::DeleteSubtree(holder);
    only->sign = sign;
    node = only;
}

// The node's value, when it is one that a number can show.
bool FoldableValue(Node_Object *node, bool anyValue, double &value)
{
    value = node->EvaluateSigned(QString(), 0.0);
    // A relation or an empty place has no value (NaN): it stays as it is.
    if (!std::isfinite(value))
        return false;
    return anyValue || IsIntegral(value);
}

// A list (a, b) or an element-of answer x ∈ S: its children are not terms.
bool IsListLike(const Node_Object *node)
{
    const Node_Object *second = node->firstChild ? node->firstChild->next : nullptr;
    return IsComma(second) || IsElementOf(second);
}

void CollectNumbers(Node_Object *node, bool anyValue)
{
    const bool product = node->type == NodeType::Multiply;
    double accumulator = product ? 1.0 : 0.0;
    bool pending = false;
    Tree_Object *owner = node->owner;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        if (!HoldsLiteral(child)) {
            double w = 0.0;
            if (FoldableValue(child, anyValue, w)) {
                accumulator = product ? accumulator * w : accumulator + w;
                Node_Object::Unlink(child, true);
                pending = true;
            }
        } else if (pending) {
            Node_Object::InsertChildAfter(new Value_Object(accumulator, owner), node,
                                          child->previous);
            pending = false;
            accumulator = product ? 1.0 : 0.0;
        }
        child = following;
    }
    if (pending)
        Node_Object::InsertChildAfter(new Value_Object(accumulator, owner), node, node->lastChild);
}

// A fraction of two whole numbers is divided by their greatest common
// divisor, so that a decimal's power-of-ten fraction ends in lowest terms
// even where the passes leave it.
void ToLowestTerms(Node_Object *node)
{
    if (!IsType(node, NodeType::Dive) || !IsType(node->firstChild, NodeType::Value) ||
        !IsType(node->lastChild, NodeType::Value))
        return;
    auto *top = static_cast<Value_Object *>(node->firstChild);
    auto *bottom = static_cast<Value_Object *>(node->lastChild);
    const double limit = 9.0e15;
    if (std::floor(top->value) != top->value || std::floor(bottom->value) != bottom->value ||
        top->value > limit || bottom->value > limit || bottom->value == 0.0)
        return;
    const auto divisor =
        std::gcd(static_cast<long long>(top->value), static_cast<long long>(bottom->value));
    if (divisor <= 1)
        return;
    top->value /= static_cast<double>(divisor);
    bottom->value /= static_cast<double>(divisor);
    top->UpdateText();
    bottom->UpdateText();
}

} // namespace

void FoldNumbers(Node_Object *&node, bool anyValue)
{
    if (!node)
        return;
    if (!HoldsLiteral(node)) {
        if (node->type == NodeType::Matrix)
            return;
        double v = 0.0;
        if (!FoldableValue(node, anyValue, v))
            return;
        auto *number = new Value_Object(v, node->owner);
        Node_Object::ReplaceBy(node, number, true);
        number->sign = v < 0 ? '-' : '+';
        node = number;
        // A minus on a factor that is not the last goes to the product.
        Node_Object *parent = number->parent;
        if (IsType(parent, NodeType::Multiply) && number->sign == '-' && number->next &&
            !IsComma(number->next)) {
            number->sign = '+';
            parent->sign = parent->sign == '-' ? '+' : '-';
        }
        return;
    }
    if (node->type == NodeType::Literal || node->type == NodeType::Matrix || !node->firstChild)
        return;
    if (node->type == NodeType::Plus || (node->type == NodeType::Multiply && !IsListLike(node)))
        CollectNumbers(node, anyValue);
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *current = child;
        FoldNumbers(current, anyValue);
        child = current->next;
    }
}

void DropUnitFactors(Node_Object *node)
{
    if (!IsType(node, NodeType::Multiply) || node->childCount <= 1)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        if (IsValueOf(child, 1.0) && following && following->type != NodeType::Literal) {
            node->sign = SignProduct(node->sign, child->sign);
            Node_Object::Unlink(child, true);
        }
        child = following;
    }
}

void DropZeroTerms(Node_Object *node)
{
    if (!IsType(node, NodeType::Plus) || node->childCount <= 1)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        // The last zero of a sum of zeros stays: the sum is then 0, not empty.
        if (IsValueOf(child, 0.0) && node->childCount > 1)
            Node_Object::Unlink(child, true);
        child = following;
    }
    if (node->childCount == 1 && IsValueOf(node->firstChild, 0.0))
        node->firstChild->sign = '+';
}

void DropUnitExponent(Node_Object *&node)
{
    if (!IsType(node, NodeType::Power) || node->childCount != 2)
        return;
    Node_Object *exponent = node->lastChild;
    if (!IsValueOf(exponent, 1.0) || exponent->sign != '+')
        return;
    Node_Object::Unlink(exponent, true);
    HoistOnlyChild(node);
}

void StripTrivialTerms(Node_Object *&node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *current = child;
        StripTrivialTerms(current);
        child = current->next;
    }
    if (node->type == NodeType::Multiply && node->childCount > 1) {
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (IsValueOf(child, 0.0)) {
                Node_Object *product = node;
                Node_Object::Unlink(child, false);
                Node_Object::ReplaceBy(product, child, true);
                node = child;
                break;
            }
        }
    }
    DropUnitFactors(node);
    DropZeroTerms(node);
    DropUnitExponent(node);
    if ((node->type == NodeType::Plus || node->type == NodeType::Multiply) &&
        node->childCount == 1 && node->firstChild)
        HoistOnlyChild(node);
}

void ReplaceDecimalsByFractions(Node_Object *&node, StepContext *context, bool &changed)
{
    if (!node)
        return;
    if (!IsType(node, NodeType::Value) ||
        !static_cast<Value_Object *>(node)->text.contains(QLatin1Char('.'))) {
        for (Node_Object *child = node->firstChild; child;) {
            Node_Object *place = child;
            ReplaceDecimalsByFractions(place, context, changed);
            child = place ? place->next : nullptr;
        }
        return;
    }
    // Answer candidates are no worksheet lines: their steps are not kept.
    const bool saved = context->SuspendExplain();
    // A number that keeps its decimal point waits with its message for the
    // next pass this context runs, which reports it first.
    const RuleOutcome converted = ConvertDecimalToFraction(node, context);
    context->Refuse(converted);
    if (converted.changed) {
        changed = true;
        // Exact fractions from here on.
        context->numeric = false;
        Node_Object *copy = node->CloneSubtree();
        DetachClone(copy, false);
        Tree_Object scratch(0, 0, nullptr, nullptr, copy);
        Node_Object::SetOwnerRecursive(&scratch, copy);
        StepContext::RepeatPasses(
            *context->problem,
            [&]() {
                std::unique_ptr<Tree_Object> kept(
                    new Tree_Object(0, 0, nullptr, nullptr, scratch.root->CloneSubtree()));
                scratch.root = RunStepPass(*context, scratch.root);
                return scratch.root && !EqualTrees(kept->root, scratch.root);
            },
            [&]() -> const Node_Object * { return scratch.root; });
        Node_Object *result = scratch.root;
        scratch.root = nullptr;
        if (result) {
            ToLowestTerms(result);
            Node_Object::SetOwnerRecursive(node->owner, result);
            const char sign = result->sign;
            Node_Object::ReplaceBy(node, result, true);
            result->sign = sign;
            node = result;
        }
    }
    context->ResumeExplain(saved);
}

void FractionsToDecimals(Node_Object *&node, StepContext *context, bool &changed)
{
    if (!node)
        return;
    if ((node->type == NodeType::Dive || node->type == NodeType::Divide) && node->childCount == 2 &&
        IsType(node->firstChild, NodeType::Value) && IsType(node->lastChild, NodeType::Value)) {
        const RuleOutcome converted = ConvertFractionToDecimal(node);
        context->Refuse(converted);
        changed = changed || converted.changed;
        return;
    }
    // The child count is read afresh each time: a conversion replaces a
    // child in place and never removes one.
    for (int i = 0; i < node->childCount; ++i) {
        Node_Object *child = node->ChildAt(i);
        if (!child)
            break;
        FractionsToDecimals(child, context, changed);
    }
}

RuleOutcome RunGraphingProcess(Data *problem, Node_Object *&root)
{
    if (!problem || !root || !problem->graphing)
        return {};
    GraphStepHook *graphing = problem->graphing;
    // A checked answer is already final unless it is an inequality still
    // waiting for its graphing form.
    if (problem->CheckMode() && (IsIntervalNotation(root) || !ContainsInequality(root)))
        return {};
    StepContext context(problem, false, false, &RunStepPass);
    bool graphed = false;
    // The last message a step stopped with; a later one takes its place.
    RuleOutcome stopped;
    // Each step reports whether it changed the line; the bound only guards
    // against a step that keeps reporting changes.
    for (int step = 0; step < kMaxGraphingSteps && root; ++step) {
        context.changed = false;
        const RuleOutcome outcome = graphing->GraphingStep(context, root);
        if (outcome.Stopped())
            stopped = outcome;
        if (!outcome.changed)
            break;
        graphed = true;
    }
    return stopped.Changed(graphed);
}
