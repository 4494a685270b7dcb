// Node type codes, their categories and names, and the per-type package switches.
#include "expr/NodeTypes.h"

#include "app/MessageCatalogue.h"
#include "app/NoMessage.h"
#include "app/PackageValues.h"
#include "expr/Node_Object.h"

#include <QHash>

#include <array>

namespace {

const std::array<const char *, NodeType::Count> kTypeNames = {
    "NoType",
    "Undefined",
    "Literal",
    "Value",
    "Terminal",
    "Equal",
    "Plus",
    "Multiply",
    "Dive",
    "Root",
    "Parenthesis",
    "Power",
    "Log",
    "Forest",
    "LessThan",
    "GreaterThan",
    "Abs",
    "LessThanOrEqual",
    "GreaterThanOrEqual",
    "Mixed",
    "Divide",
    "Trig",
    "MatrixRow",
    "Matrix",
    "MatrixDet",
    "MatrixInv",
};

// A decimal text naming a code of the table, or -1.
int CodeFromNumber(const QString &text)
{
    bool ok = false;
    const uint number = text.toUInt(&ok, 10);
    return ok && number < uint(NodeType::Count) ? int(number) : -1;
}

} // namespace

QString NodeTypeName(int code)
{
    if (code >= 0 && code < NodeType::Count)
        return QString::fromLatin1(kTypeNames[code]);
    return QString::number(static_cast<uint>(code));
}

QString NormalizeNodeTypeName(const QString &text)
{
    const int code = CodeFromNumber(text);
    return code >= 0 ? NodeTypeName(code) : text;
}

int NodeTypeFromName(const QString &text)
{
    int code = CodeFromNumber(text);
    if (code < 0) {
        // Filled on the first use and kept for the whole run.
        static const QHash<QString, int> codes = [] {
            QHash<QString, int> table;
            for (int i = 0; i < NodeType::Count; ++i)
                table.insert(NodeTypeName(i), i);
            return table;
        }();
        code = codes.value(text, 0);
    }
    return IsNodeTypeEnabled(code);
}

int IsNodeTypeEnabled(int code)
{
    // Read once: a package change after the first call is not seen. Entry 0
    // stays 0, so a node without a type never counts as switched on.
    static const std::array<int, NodeType::Count> enabled = [] {
        std::array<int, NodeType::Count> table{};
        for (int i = 1; i < NodeType::Count; ++i)
            table[i] = PackageValues()[QStringLiteral("type/") + NodeTypeName(i)].toBool() ? i : 0;
        return table;
    }();
    if (code < 0 || code >= NodeType::Count)
        return 0;
    return enabled[code];
}

int SwitchedOffTypeMessage(const Node_Object *node)
{
    if (IsNodeTypeEnabled(node->type) == 0)
        return kFirstNodeTypeMessage + node->type;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        const int message = SwitchedOffTypeMessage(child);
        if (message != kNoMessage)
            return message;
    }
    return kNoMessage;
}
