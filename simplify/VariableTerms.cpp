// Questions about variables in a tree: plain variables, other variables, a variable's square and
// linear terms.
#include "simplify/VariableTerms.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"

// Answers yes-or-no questions about the variables of an expression tree and leaves the tree as it
// is. The subtree searches go depth-first, child by child, and stop at the first match, sharing
// one leaf test that passes over special and constant literals. The single-node tests compare
// type, text and, where it matters, sign, and build up from a literal to a square and a linear
// term.
bool IsPlainVariable(const Node_Object *node)
{
    if (!node || node->type != NodeType::Literal)
        return false;
    const auto *literal = static_cast<const Literal_Object *>(node);
    return !literal->special && !literal->constant;
}

bool HasOtherVariable(const QString &names, const Node_Object *node)
{
    if (!node)
        return false;
    // The lookup is a substring search: with names "xy" both x and y are allowed, while z is
    // reported. With names empty, a variable such as x counts as another one.
    if (IsPlainVariable(node))
        return !names.contains(static_cast<const Literal_Object *>(node)->Text());
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasOtherVariable(names, child))
            return true;
    }
    return false;
}

bool ContainsOtherVariable(const Node_Object *node, const QString &name)
{
    if (!node)
        return false;
    if (IsPlainVariable(node))
        return static_cast<const Literal_Object *>(node)->Text() != name;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsOtherVariable(child, name))
            return true;
    }
    return false;
}

bool ContainsVariableNamed(const Node_Object *node, const QString &name)
{
    if (!node)
        return false;
    if (IsPlainVariable(node))
        return static_cast<const Literal_Object *>(node)->Text() == name;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsVariableNamed(child, name))
            return true;
    }
    return false;
}

bool IsVariableLiteral(const QString &name, const Node_Object *node)
{
    return IsLiteralNamed(name, node) && node->sign == '+';
}

bool IsLiteralNamed(const QString &name, const Node_Object *node)
{
    // An empty name matches nothing. Special and constant literals are not ruled out here, unlike
    // in the subtree searches.
    return IsLiteral(node) && !name.isEmpty() &&
           static_cast<const Literal_Object *>(node)->Text() == name;
}

bool IsTwo(const Node_Object *node)
{
    return IsValue(node) && static_cast<const Value_Object *>(node)->text == QLatin1String("2");
}

bool IsSquareOfName(const QString &name, const Node_Object *node)
{
    return IsPower(node) && node->childCount == 2 && IsVariableLiteral(name, node->firstChild) &&
           IsTwo(node->lastChild);
}

bool IsLinearTerm(const QString &name, const Node_Object *term, bool &hasCoefficient)
{
    hasCoefficient = false;
    // The number must come first and the variable carry '+': 3·x passes, x·3 does not. The
    // product's own sign is not tested, so -3·x passes too.
    if (IsMultiply(term) && term->childCount == 2 && IsNumber(term->firstChild) &&
        IsVariableLiteral(name, term->lastChild)) {
        hasCoefficient = true;
        return true;
    }
    return IsLiteralNamed(name, term);
}
