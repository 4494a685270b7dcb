// Applying one variation operation to a copy of a correct answer's part.
#include "document/exam/VariationApply.h"

#include "document/exam/AnswerRandom.h"
#include "document/exam/SetVariations.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <cmath>

namespace VariationApply {

namespace {

bool Enabled(const Node_Object *node, int type)
{
    return IsType(node, type) && IsNodeTypeEnabled(type);
}

// R takes node's place and sign; node goes. The variant follows a replaced root.
void Replace(Node_Object *&variant, Node_Object *node, Node_Object *replacement)
{
    const bool wasRoot = node == variant;
    Node_Object::ReplaceBy(node, replacement, true);
    if (wasRoot)
        variant = replacement;
}

// A new operator of type holding a copy of node and the new operand; the
// operator carries the copy's sign.
Node_Object *Append(Node_Object *node, Node_Object *operand, int type)
{
    Node_Object *copy = node->CloneSubtree();
    if (copy->type == type) {
        Node_Object::InsertChildAfter(operand, copy, copy->lastChild);
        return copy;
    }
    Node_Object *result = NodeBuilder::Operator(type, node->owner);
    result->sign = copy->sign;
    copy->sign = '+';
    Node_Object::InsertChildAfter(copy, result, nullptr);
    Node_Object::InsertChildAfter(operand, result, copy);
    return result;
}

// Below a power a new sum or product stands in brackets: (x + 2)^2, not x + 2^2.
Node_Object *BracketBelowPower(Node_Object *node, Node_Object *result)
{
    if (!IsType(node->parent, NodeType::Power) || result->childCount <= 1)
        return result;
    Node_Object *bracket = new Par_Object('(', ')', node->owner);
    bracket->sign = result->sign;
    result->sign = '+';
    Node_Object::InsertChildAfter(result, bracket, nullptr);
    return bracket;
}

Node_Object *Variable(QChar name, Tree_Object *owner)
{
    return new Literal_Object(QString(name), owner, true);
}

// The new number keeps the sign of its own value.
void PutNumber(Node_Object *&variant, Node_Object *node, double value)
{
    Node_Object *number = new Value_Object(value, node->owner);
    const char sign = number->sign;
    Replace(variant, node, number);
    number->sign = sign;
}

// n → round(r·n); ±∞ becomes 1 half of the time; √n → √round(r·n)
void ChangeNumber(Node_Object *&variant, Node_Object *node, int spread, bool realArithmetic)
{
    if (Enabled(node, NodeType::Value)) {
        double x = node->EvaluateSigned(QString(), 0.0);
        const double r = AnswerRandom::Scale(spread);
        if (x == 0)
            x = 1;
        if (std::isinf(x) && AnswerRandom::Next() % 2 == 0)
            x = 1;
        double y = r * x;
        // A scale of exactly 0 against ∞ has no value: the bound stays.
        if (std::isnan(y))
            y = x;
        PutNumber(variant, node, RoundChangedNumber(y, realArithmetic));
    } else if (Enabled(node, NodeType::Root) && IsType(node->firstChild, NodeType::Value)) {
        double x = node->firstChild->EvaluateSigned(QString(), 0.0);
        const double r = AnswerRandom::Scale(spread);
        if (x == 0)
            x = 1;
        PutNumber(variant, node->firstChild, RoundChangedNumber(r * x, realArithmetic));
    }
}

} // namespace

double RoundChangedNumber(double y, bool realArithmetic)
{
    if (realArithmetic)
        return AnswerRandom::TwoPlaces(y);
    const double whole = AnswerRandom::Whole(y);
    return whole >= 0 ? whole + 1 : whole;
}

Node_Object *AppendTerm(Node_Object *node, Node_Object *term)
{
    return Append(node, term, NodeType::Plus);
}

Node_Object *AppendFactor(Node_Object *node, Node_Object *factor)
{
    return Append(node, factor, NodeType::Multiply);
}

Node_Object *FindCorrespondingNode(Node_Object *copyRoot, Node_Object *sourceRoot,
                                   Node_Object *sourceNode)
{
    if (sourceRoot == sourceNode)
        return copyRoot;
    if (!sourceRoot || !copyRoot)
        return nullptr;
    Node_Object *copy = copyRoot->firstChild;
    for (Node_Object *source = sourceRoot->firstChild; source; source = source->next) {
        if (!copy)
            return nullptr;
        if (Node_Object *found = FindCorrespondingNode(copy, source, sourceNode))
            return found;
        copy = copy->next;
    }
    return nullptr;
}

void ApplyVariation(Node_Object *&variant, Node_Object *targetRoot, const VariationOp &op,
                    int spread, bool realArithmetic)
{
    if (!op.target)
        return;
    Node_Object *node = FindCorrespondingNode(variant, targetRoot, op.target);
    if (!node)
        return;
    const bool named = op.variable != QLatin1Char(' ');
    switch (op.kind) {
    case VariationKind::AddTerm: {
        // t → t + k, t + v or t + k·v
        const double k = AnswerRandom::PositiveMultiplier(spread, realArithmetic);
        Node_Object *term = nullptr;
        if (!named) {
            term = new Value_Object(k, node->owner);
        } else if (k == 1) {
            term = Variable(op.variable, node->owner);
        } else {
            term = NodeBuilder::Operator(NodeType::Multiply, node->owner);
            Node_Object *number = new Value_Object(k, node->owner);
            term->sign = number->sign;
            number->sign = '+';
            Node_Object::InsertChildAfter(number, term, nullptr);
            Node_Object::InsertChildAfter(Variable(op.variable, node->owner), term, number);
        }
        Replace(variant, node, BracketBelowPower(node, AppendTerm(node, term)));
        break;
    }
    case VariationKind::MultiplyBy: {
        // t → t·k or t·k·v
        const double k = AnswerRandom::PositiveMultiplier(spread, realArithmetic);
        Node_Object *result = AppendFactor(node, new Value_Object(k, node->owner));
        if (named) {
            Node_Object *withVariable = AppendFactor(result, Variable(op.variable, node->owner));
            Node_Object::DeleteSubtree(result);
            result = withVariable;
        }
        Replace(variant, node, BracketBelowPower(node, result));
        break;
    }
    case VariationKind::RemoveTerm:
    case VariationKind::RemoveFactor:
        // a + b + c → a + c; a·b·c → a·c
        if (Node_Object *child = node->ChildAt(op.index))
            Node_Object::Unlink(child, true);
        break;
    case VariationKind::FlipSign:
        // ±t → ∓t
        node->sign = node->sign == '+' ? '-' : '+';
        break;
    case VariationKind::ChangeNumber:
        ChangeNumber(variant, node, spread, realArithmetic);
        break;
    case VariationKind::AddElement:
        if (IsType(node, NodeType::Multiply))
            SetVariations::AddElement(node, spread, realArithmetic);
        break;
    case VariationKind::RemoveElement:
        SetVariations::RemoveElement(node, op.index);
        break;
    case VariationKind::AddInterval:
        if (node == variant)
            SetVariations::AddInterval(variant, spread, realArithmetic);
        break;
    case VariationKind::RemoveInterval:
        SetVariations::RemoveInterval(node);
        break;
    case VariationKind::ChangeBrackets:
        SetVariations::ChangeBrackets(variant, node);
        break;
    case VariationKind::FillEmptySet:
        SetVariations::FillEmptySet(variant, node, spread, realArithmetic);
        break;
    }
}

} // namespace VariationApply
