// Answers written as a teacher reads them, for the tests of answer generation.
#include "support/AnswerText.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QStringList>

namespace AnswerText {

namespace {

// Writes an expression tree as one line of text by recursion. Write enters through Signed, which
// puts a node's own minus in front and leaves the rest to Unsigned, where the node type picks the
// form and the children come back through Signed. Sums and products place their children's signs
// themselves and therefore call Unsigned on them, or a minus would appear twice.
QString LiteralText(const Node_Object *node)
{
    const QString text = static_cast<const Literal_Object *>(node)->Text();
    if (text == QString(QChar(kElementOfCode)))
        return QStringLiteral(" ∈ ");
    if (text == QString(QChar(kUnionCode)))
        return QStringLiteral(" ∪ ");
    if (text == QString(QChar(kEmptySetCode)))
        return QStringLiteral("∅");
    if (text == QLatin1String(","))
        return QStringLiteral(", ");
    return text;
}

QString Unsigned(const Node_Object *node);

// The node with a leading minus when its sign is '-'.
QString Signed(const Node_Object *node)
{
    return (node->sign == '-' ? QStringLiteral("-") : QString()) + Unsigned(node);
}

QString Unsigned(const Node_Object *node)
{
    switch (node->type) {
    case NodeType::Value:
        return static_cast<const Value_Object *>(node)->text;
    case NodeType::Literal:
        return LiteralText(node);
    case NodeType::Plus: {
        QString text;
        for (const Node_Object *term = node->firstChild; term; term = term->next) {
            // The first term shows only a minus, later ones a spaced operator: 2x and 3 with sign
            // '-' give "2x - 3".
            if (term == node->firstChild)
                text += Signed(term);
            else
                text += (term->sign == '-' ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
                        Unsigned(term);
        }
        return text;
    }
    case NodeType::Multiply: {
        QString text;
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            // A number is written straight before what it multiplies: 2x, 3x^2.
            const bool plainNext =
                IsType(factor->previous, NodeType::Value) && !IsType(factor, NodeType::Value);
            // Commas, ∈ and ∪ bring their spacing from LiteralText, so no dot may stand on either
            // side of them.
            const bool listed = IsComma(factor) || IsComma(factor->previous) ||
                                IsElementOf(factor) || IsElementOf(factor->previous) ||
                                LiteralShows(factor, QString(QChar(kUnionCode))) ||
                                LiteralShows(factor->previous, QString(QChar(kUnionCode)));
            // Factors 2 and x give "2x", but 2 and 3 give "2·3", since two numbers side by side
            // would read as 23.
            if (factor->previous && !plainNext && !listed)
                text += QStringLiteral("·");
            // A sum is a factor in brackets, but an entry of a list stands
            // between its commas as the program draws it.
            const bool entry = IsComma(factor->previous) || IsComma(factor->next);
            // A sum with a single term needs no brackets. Factors 2 and x + 3 give "2(x + 3)".
            const bool wrap = IsType(factor, NodeType::Plus) && factor->childCount > 1 && !entry;
            const QString part =
                wrap ? QStringLiteral("(%1)").arg(Unsigned(factor)) : Unsigned(factor);
            // The minus stands outside the brackets: a negative sum as first factor reads "-(x +
            // 3)".
            text += (factor->sign == '-' ? QStringLiteral("-") : QString()) + part;
        }
        return text;
    }
    case NodeType::Parenthesis:
    case NodeType::Abs: {
        const auto *bracket = static_cast<const Par_Object *>(node);
        QString inner;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            inner += Signed(child);
        // Opening and closing characters are kept apart, so a half-open interval such as (2, 5]
        // keeps both of its ends.
        return QChar::fromLatin1(bracket->open) + inner + QChar::fromLatin1(bracket->close);
    }
    case NodeType::Dive:
    case NodeType::Divide:
        return Signed(node->firstChild) + QStringLiteral("/") + Signed(node->lastChild);
    case NodeType::Power:
        // The exponent keeps its sign too, as in "x^-2".
        return Signed(node->firstChild) + QStringLiteral("^") + Signed(node->lastChild);
    case NodeType::Forest: {
        QStringList rows;
        for (const Node_Object *row = node->firstChild; row; row = row->next)
            rows << Signed(row);
        return rows.join(QStringLiteral("; "));
    }
    default:
        break;
    }
    // The cast below relies on relation nodes being Symbol_Object. One without children goes on to
    // the general form.
    if (node->Category() == NodeCategory::Relation && node->firstChild) {
        const QString relation = static_cast<const Symbol_Object *>(node)->text;
        return Signed(node->firstChild) + QStringLiteral(" %1 ").arg(relation) +
               Signed(node->lastChild);
    }
    QStringList parts;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        parts << Signed(child);
    // Types without a form of their own show their type name with the children in brackets, so an
    // unexpected node stands out in a failed comparison.
    return NodeTypeName(node->type) + QStringLiteral("(") + parts.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

} // namespace

QString Write(const Node_Object *node)
{
    // Null is answered here because Signed reads the node's sign at once.
    return node ? Signed(node) : QStringLiteral("null");
}

} // namespace AnswerText
