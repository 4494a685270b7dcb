// The rules that list how each part of a correct answer may be varied.
#include "document/exam/VariationRules.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace VariationRules {

namespace {

void Add(VariationList &list, VariationKind kind, Node_Object *target, int index = -1,
         QChar variable = QLatin1Char(' '))
{
    list.push_back(VariationOp{kind, target, index, variable});
}

// The first characters of the subtree's variable names, each name once.
QList<QChar> VariableInitials(const Node_Object *node)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    QList<QChar> initials;
    for (const QString &name : names) {
        if (!name.isEmpty())
            initials << name.at(0);
    }
    return initials;
}

bool IsOneOf(const Node_Object *node, std::initializer_list<int> types)
{
    for (int type : types) {
        if (IsType(node, type))
            return true;
    }
    return false;
}

// The set part of x ∈ S, grouped into one product, whose first factor is an interval.
bool IsIntervalSetPart(const Node_Object *node)
{
    return IsType(node, NodeType::Multiply) && IsMembershipAnswer(node->parent) &&
           IsIntervalBracket(node->firstChild);
}

// The elements of a list: its first, third, fifth ... factors.
template <typename Visit>
void ForEachElement(Node_Object *list, Visit visit)
{
    for (Node_Object *element = list->firstChild; element;
         element = element->next ? element->next->next : nullptr)
        visit(element);
}

// The interval's upper bound is +∞.
bool OpenToPlusInfinity(const Node_Object *interval)
{
    const Node_Object *list = interval->firstChild;
    Node_Object *upper = list ? list->lastChild : nullptr;
    return upper &&
           upper->EvaluateSigned(QString(), 0.0) == std::numeric_limits<double>::infinity();
}

} // namespace

void CollectGrowOps(Node_Object *node, VariationList &list)
{
    Node_Object *t = Node_Object::UnwrapSingle(node);
    if (!t)
        return;
    // ∅ → {n} or {p, q}
    if (IsEmptySetLiteral(t)) {
        Add(list, VariationKind::FillEmptySet, t);
        return;
    }
    const QList<QChar> initials = VariableInitials(t);
    // t → t + v for each variable v of t, and t → t + k
    if (IsOneOf(t, {NodeType::Plus, NodeType::Literal, NodeType::Log, NodeType::Trig,
                    NodeType::Root})) {
        for (QChar initial : initials)
            Add(list, VariationKind::AddTerm, t, -1, initial);
        Add(list, VariationKind::AddTerm, t);
    }
    // {a, b} → {a, b, n}, and each element grows by its own rules
    if (IsCommaList(t)) {
        if (IsSetBraces(t->parent))
            Add(list, VariationKind::AddElement, t);
        ForEachElement(t, [&](Node_Object *element) { CollectGrowOps(element, list); });
        return;
    }
    switch (t->type) {
    case NodeType::Multiply:
    case NodeType::Literal:
    case NodeType::Log:
    case NodeType::Trig:
    case NodeType::Root:
        // t → t·v for each variable v of t
        for (QChar initial : initials)
            Add(list, VariationKind::MultiplyBy, t, -1, initial);
        if (IsIntervalSetPart(t)) {
            // I → I ∪ J, unless I reaches +∞
            if (t->childCount == 1 && !OpenToPlusInfinity(t->firstChild))
                Add(list, VariationKind::AddInterval, t);
        } else {
            // t → t·k
            Add(list, VariationKind::MultiplyBy, t);
        }
        break;
    case NodeType::Dive:
    case NodeType::Divide:
        // a/b → a/b + k, a + k over b and a over b + k where they hold a variable
        Add(list, VariationKind::AddTerm, t);
        if (Node_Object::ContainsType(t->firstChild, NodeType::Literal))
            Add(list, VariationKind::AddTerm, t->firstChild);
        if (Node_Object::ContainsType(t->lastChild, NodeType::Literal))
            Add(list, VariationKind::AddTerm, t->lastChild);
        break;
    case NodeType::Power:
        // b^e → b^e + v, b^e·v; b^e + k, (b + k)^e, b^(e + k), (b·k)^e, b^(e·k)
        for (QChar initial : initials) {
            Add(list, VariationKind::AddTerm, t, -1, initial);
            Add(list, VariationKind::MultiplyBy, t, -1, initial);
        }
        Add(list, VariationKind::AddTerm, t);
        Add(list, VariationKind::AddTerm, t->firstChild);
        Add(list, VariationKind::AddTerm, t->lastChild);
        Add(list, VariationKind::MultiplyBy, t->firstChild);
        Add(list, VariationKind::MultiplyBy, t->lastChild);
        break;
    default:
        break;
    }
}

void CollectRemoveOps(Node_Object *node, VariationList &list)
{
    Node_Object *t = Node_Object::UnwrapSingle(node);
    if (!t)
        return;
    if (IsType(t, NodeType::Plus) && t->childCount > 1) {
        // a + b + c → the sum without one term
        for (int i = 0; i < t->childCount; ++i)
            Add(list, VariationKind::RemoveTerm, t, i);
    } else if (IsCommaList(t)) {
        // {a, b, c} → the list without one element, when the list is an answer
        if (IsMembershipAnswer(t)) {
            for (int i = 0; i < t->childCount; i += 2)
                Add(list, VariationKind::RemoveElement, t, i);
        }
        ForEachElement(t, [&](Node_Object *element) { CollectRemoveOps(element, list); });
    } else if (IsType(t, NodeType::Multiply)) {
        if (IsMembershipAnswer(t->parent) && t->childCount > 1) {
            // I1 ∪ I2 → I1 or I2; the first interval's bounds may change too
            Add(list, VariationKind::RemoveInterval, t);
            CollectChangeOps(t->ChildAt(t->childCount - 3), list);
        } else if (t->childCount > 1) {
            // a·b·c → the product without one factor
            for (int i = 0; i < t->childCount; ++i)
                Add(list, VariationKind::RemoveFactor, t, i);
        }
    }
}

void CollectChangeOps(Node_Object *node, VariationList &list)
{
    if (!node)
        return;
    if (IsType(node, NodeType::Plus) && node->childCount >= 1) {
        // ±t → ∓t for each term
        for (Node_Object *term = node->firstChild; term; term = term->next)
            Add(list, VariationKind::FlipSign, term);
    } else if (IsType(node, NodeType::Value)) {
        // n → r·n
        Add(list, VariationKind::ChangeNumber, node);
    }
    if (!IsOneOf(node, {NodeType::Power, NodeType::Log, NodeType::Root, NodeType::Trig}) &&
        !IsMembershipAnswer(node)) {
        for (Node_Object *child = node->firstChild; child; child = child->next)
            CollectChangeOps(child, list);
    }
    // x ∈ (a, b) → x ∈ [a, b) ...: the interval of an ungrouped answer
    if (IsIntervalBracket(node) && !node->next && IsType(node->previous, NodeType::Literal) &&
        node->previous && IsType(node->previous->previous, NodeType::Literal))
        Add(list, VariationKind::ChangeBrackets, node);
    // √n → √m
    if (IsType(node, NodeType::Root) && IsType(node->firstChild, NodeType::Value))
        Add(list, VariationKind::ChangeNumber, node);
    // the brackets and bounds of each interval of a grouped set part
    if (IsIntervalSetPart(node)) {
        for (Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            if (IsType(factor, NodeType::Literal))
                continue;
            Node_Object *bounds = factor->firstChild;
            Add(list, VariationKind::ChangeBrackets, factor);
            Add(list, VariationKind::ChangeNumber, bounds ? bounds->firstChild : nullptr);
            Add(list, VariationKind::ChangeNumber, bounds ? bounds->lastChild : nullptr);
        }
    }
}

} // namespace VariationRules
