// MathML pieces shared by the node classes.
#include "expr/NodeMathML.h"

#include "expr/Node_Object.h"

QString MathMLMinus(const Node_Object *node)
{
    if (node->sign != '-')
        return QString();
    return node->previous ? QStringLiteral("<mo>&#x2212;</mo>")
                          : QStringLiteral("<mo form=\"prefix\">&#x2212;</mo>");
}
