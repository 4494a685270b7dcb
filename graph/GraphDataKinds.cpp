// The graph window's reading of its lines: which variable runs along which axis, and which curve a
// line is.
#include "graph/GraphData.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/GraphReaders.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"

#include <QStringList>

#include <cmath>

namespace
{

bool HoldsName(const Node_Object *node, const QString &name)
{
    if (!node)
        return false;
    if (node->type == NodeType::Literal && const_cast<Node_Object *>(node)->String() == name)
        return true;
    for (const Node_Object *c = node->firstChild; c; c = c->next)
        if (HoldsName(c, name))
            return true;
    return false;
}

bool HoldsOnly(const Node_Object *node, const QString &name)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    return names.size() == 1 && names.front() == name;
}

// m·x with m a number
bool IsCoefficientTimes(const Node_Object *term, const QString &x)
{
    return term && term->type == NodeType::Multiply && term->childCount == 2 &&
           IsNumber(term->firstChild) && IsLetterNamed(term->lastChild, x);
}

bool IsLiteralNamedAnySign(const Node_Object *node, const QString &x)
{
    return node && node->type == NodeType::Literal &&
           const_cast<Node_Object *>(node)->String() == x;
}

// y = b, y = m·x + b, y = x + b, y = m·x, y = x, y = constant; x = c
bool IsLineForm(Node_Object *relation, const QString &y, const QString &x)
{
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (relation->childCount != 2)
        return false;
    if (IsLetterNamed(left, y)) {
        if (!std::isnan(PlainValue(right)))
            return true;
        if (right->type == NodeType::Plus && right->childCount == 2)
            return (IsCoefficientTimes(right->firstChild, x) ||
                    IsLiteralNamedAnySign(right->firstChild, x)) &&
                   IsNumber(right->lastChild);
        return IsCoefficientTimes(right, x) || IsLiteralNamedAnySign(right, x);
    }
    return IsLetterNamed(left, x) && IsNumber(right);
}

bool IsTwo(const Node_Object *node)
{
    return node && node->type == NodeType::Value &&
           PlainValue(const_cast<Node_Object *>(node)) == 2;
}

// (x + h)^2 or x^2
bool IsShiftedSquare(Node_Object *node, const QString &x)
{
    if (!node || node->type != NodeType::Power || node->childCount != 2 || !IsTwo(node->lastChild))
        return false;
    Node_Object *base = node->firstChild;
    if (base->type == NodeType::Parenthesis && base->firstChild)
        base = base->firstChild;
    if (IsLetterNamed(base, x))
        return true;
    return base->type == NodeType::Plus && base->childCount == 2 &&
           IsLetterNamed(base->firstChild, x) && IsNumber(base->lastChild);
}

// a·(x + h)^2 or (x + h)^2
bool IsSquareTerm(Node_Object *term, const QString &x)
{
    if (IsShiftedSquare(term, x))
        return true;
    return term && term->type == NodeType::Multiply && term->childCount == 2 &&
           IsNumber(term->firstChild) && IsShiftedSquare(term->lastChild, x);
}

bool IsParabolaForm(Node_Object *relation, const QString &a, const QString &b)
{
    Node_Object *right = relation->lastChild;
    if (!IsLetterNamed(relation->firstChild, a) || !right)
        return false;
    if (right->type == NodeType::Plus && right->childCount == 2)
        return IsSquareTerm(right->firstChild, b) && IsNumber(right->lastChild);
    return IsSquareTerm(right, b);
}

bool IsConicPart(Node_Object *term, const QString &x)
{
    if (IsShiftedSquare(term, x))
        return true;
    return term && term->type == NodeType::Dive && term->childCount == 2 &&
           term->firstChild->sign == '+' && term->lastChild->sign == '+' &&
           IsShiftedSquare(term->firstChild, x) && IsNumber(term->lastChild);
}

int ConicKind(Node_Object *relation, const QString &y, const QString &x)
{
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (!right || right->sign != '+' || !IsNumber(right) || !left || left->type != NodeType::Plus ||
        left->childCount != 2)
        return 0;
    Node_Object *t1 = left->firstChild, *t2 = left->lastChild;
    if (!IsConicPart(t1, x) || !IsConicPart(t2, y) || (t1->sign == '-' && t2->sign == '-'))
        return 0;
    if (t1->sign == '-')
        return 6;
    if (t2->sign == '-')
        return 7;
    return 5;
}

bool IsPolynomialIn(Node_Object *node, const QString &x)
{
    if (!node)
        return false;
    if (node->type == NodeType::Parenthesis && node->firstChild)
        node = node->firstChild;
    switch (node->type) {
    case NodeType::Value:
        return true;
    case NodeType::Literal:
        return const_cast<Node_Object *>(node)->String() == x;
    case NodeType::Power:
        return node->childCount == 2 && node->lastChild->type == NodeType::Value &&
               node->lastChild->sign == '+' && IsPolynomialIn(node->firstChild, x);
    case NodeType::Plus:
    case NodeType::Multiply:
        for (Node_Object *c = node->firstChild; c; c = c->next)
            if (!IsPolynomialIn(c, x))
                return false;
        return true;
    default:
        return false;
    }
}

} // namespace

int GraphData::AssignVariables(Node_Object *node)
{
    return AssignVariables(*scope, node);
}

int GraphData::AssignVariables(VariableScope &names, Node_Object *node)
{
    ExplanationTargetGuard guard(names.context);
    Data *p = names.context->problem;
    QStringList found;
    Node_Object::CollectLiteralNames(node, found);
    const int n = found.size();
    p->variableCount = n;
    if (n == 0 || n > 2)
        return n;
    QString vertical, horizontal;
    if (n == 1) {
        const QString v = found.front();
        if (v == QLatin1String("y") || v == QLatin1String("Y")) {
            vertical = v;
            horizontal = v == QLatin1String("y") ? QStringLiteral("x") : QStringLiteral("X");
        } else {
            horizontal = v;
            // lower-case names sort above "Z"
            vertical = v > QLatin1String("Z") ? QStringLiteral("y") : QStringLiteral("Y");
        }
        p->SetSolveFor(found.front());
    } else {
        QString a = found[0], b = found[1];
        if (b.toLower() < a.toLower())
            std::swap(a, b);
        vertical = p->SolveFor() == a ? a : b;
        horizontal = vertical == a ? b : a;
        p->SetSolveFor(vertical);
    }
    names.vertical = vertical;
    names.horizontal = horizontal;
    p->SetVariableName(vertical, 1);
    p->SetVariableName(horizontal, 2);
    return n;
}

bool GraphData::Classify(Node_Object *node)
{
    return ClassifyIn(*scope, node);
}

bool GraphData::ClassifyIn(VariableScope &names, Node_Object *node)
{
    graphKind = 0;
    if (!node)
        return false;
    ExplanationTargetGuard guard(names.context);
    if (names.vertical.isEmpty() && names.horizontal.isEmpty())
        AssignVariables(names, node);
    const QString y = names.vertical, x = names.horizontal;
    if (node->type == NodeType::Multiply) {
        if (IsEmptySetAnswer(node)) {
            graphKind = 14;
            return true;
        }
        if (node->childCount == 3 && node->lastChild->type == NodeType::Literal &&
            node->lastChild->String() == QLatin1String("R")) {
            graphKind = 13;
            return true;
        }
        return false;
    }
    if (node->Category() != NodeCategory::Relation || node->childCount != 2)
        return false;
    if (Node_Object::ContainsType(node, NodeType::Abs))
        return HoldsName(node->lastChild, x) && HoldsOnly(node->lastChild, x);
    if (IsChainedInequality(node)) {
        Node_Object *middle = node->lastChild->firstChild;
        const double lo = ConstantValue(node->firstChild);
        const double hi = ConstantValue(node->lastChild->lastChild);
        if (!IsNumber(node->firstChild) || !IsNumber(node->lastChild->lastChild) || !(lo < hi))
            return false;
        if (IsLetterNamed(middle, x))
            graphKind = 11;
        else if (IsLetterNamed(middle, y))
            graphKind = 12;
        return graphKind != 0;
    }
    if (IsLineForm(node, y, x)) {
        graphKind = 1;
        return true;
    }
    if (IsParabolaForm(node, y, x)) {
        graphKind = 2;
        return true;
    }
    if (IsParabolaForm(node, x, y)) {
        graphKind = 3;
        return true;
    }
    if (const int conic = ConicKind(node, y, x)) {
        graphKind = conic;
        return true;
    }
    if (!IsLetterNamed(node->firstChild, y))
        return false;
    Node_Object *right = node->lastChild;
    if (right->type == NodeType::Dive && right->childCount == 2) {
        if (!HoldsName(right->lastChild, x))
            return false;
        if (IsPolynomialIn(right->firstChild, x) && IsPolynomialIn(right->lastChild, x))
            graphKind = 8;
        return true;
    }
    if (!HoldsOnly(right, x))
        return false;
    if (Node_Object::ContainsType(right, NodeType::Trig))
        graphKind = 9;
    else if (Node_Object::ContainsType(right, NodeType::Log))
        graphKind = 10;
    return true;
}
