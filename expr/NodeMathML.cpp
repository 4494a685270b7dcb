// MathML pieces shared by the node classes.
#include "expr/NodeMathML.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"

QString MathMLMinus(const Node_Object *node)
{
    if (node->sign != '-')
        return QString();
    // A minus with no sibling before it is a sign, not a subtraction; the explicit form stops a
    // renderer from choosing the spacing by position.
    return node->previous ? QStringLiteral("<mo>&#x2212;</mo>")
                          : QStringLiteral("<mo form=\"prefix\">&#x2212;</mo>");
}

bool IsMathMLOperator(const Node_Object *node)
{
    static const QString unionText{QChar(kUnionCode)};
    return IsElementOf(node) || IsComma(node) || LiteralShows(node, unionText);
}

void WriteEachMathML(QString &out, Node_Object *first, QLatin1String open, QLatin1String close)
{
    // The pair wraps each node, not the whole list: two nodes give open, first, close, open,
    // second, close. A null first appends nothing.
    for (Node_Object *node = first; node; node = node->next) {
        out += open;
        node->WriteMathML(out);
        out += close;
    }
}
