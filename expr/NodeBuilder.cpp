// One place that makes a new operator or relation node of a kind, with the sign its kind is written
// with.
#include "expr/NodeBuilder.h"

#include "expr/NodeTypes.h"
#include "expr/nodes/Equation.h"
#include "expr/predicates/NodeKinds.h"

namespace NodeBuilder {

Node_Object *Operator(int type, Tree_Object *owner)
{
    // The class must match the one CopyNode casts to for the same code: Symbol_Object for the
    // operators, Equation for the five relations. A different class here would make a later clone
    // cast the node to a type it is not.
    switch (type) {
    case NodeType::Undefined:
        return new Symbol_Object(QString(), type, owner);
    case NodeType::Plus:
        return new Symbol_Object(QStringLiteral("+"), type, owner);
    case NodeType::Multiply:
        return new Symbol_Object(QStringLiteral("*"), type, owner);
    case NodeType::Divide:
        return new Symbol_Object(QStringLiteral("/:"), type, owner);
    case NodeType::Equal:
        return new Equation(QStringLiteral("="), type, owner);
    case NodeType::LessThan:
        return new Equation(QStringLiteral("<"), type, owner);
    case NodeType::GreaterThan:
        return new Equation(QStringLiteral(">"), type, owner);
    case NodeType::LessThanOrEqual:
        return new Equation(QStringLiteral("<="), type, owner);
    case NodeType::GreaterThanOrEqual:
        return new Equation(QStringLiteral(">="), type, owner);
    // Types outside the operators and relations, such as Literal or Root, end here, so a caller
    // with an arbitrary type must test the result.
    default:
        return nullptr;
    }
}

Node_Object *EmptyHolder(Tree_Object *owner)
{
    // Made directly, since Operator gives an Undefined node empty text; the type is the same, and
    // only the space tells the two apart.
    return new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, owner);
}

Node_Object *Relation(int type, Tree_Object *owner)
{
    // The fallback to Equal keeps the result from being null: Plus gives "=", not "+".
    return Operator(IsInequalityType(type) ? type : NodeType::Equal, owner);
}

} // namespace NodeBuilder
