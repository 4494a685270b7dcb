// Node type codes, their categories and names, and the per-type package switches.
#pragma once

#include <QString>

class Node_Object;

// The type code of every node. The numbers are stored in files and compared
// everywhere, so they never change.
namespace NodeType {
enum : int {
    NoType = 0,
    Undefined = 1,
    Literal = 2,
    Value = 3,
    Terminal = 4,
    Equal = 5,
    Plus = 6,
    Multiply = 7,
    Dive = 8,
    Root = 9,
    Parenthesis = 10,
    Power = 11,
    Log = 12,
    Forest = 13,
    LessThan = 14,
    GreaterThan = 15,
    Abs = 16,
    LessThanOrEqual = 17,
    GreaterThanOrEqual = 18,
    Mixed = 19,
    Divide = 20,
    Trig = 21,
    MatrixRow = 22,
    Matrix = 23,
    MatrixDet = 24,
    MatrixInv = 25,
};
constexpr int Count = 26;
} // namespace NodeType

// What the editor, the predicates and the rules branch on.
namespace NodeCategory {
enum : int {
    Operator = 1, // Undefined, Plus, Multiply, Divide
    Leaf = 2,     // Literal, Value, Terminal
    Stacked = 3,  // fraction, radical, power
    Box = 4,      // every other box, and any code outside the table
    Relation = 5, // Equal and the four inequalities
    LineList = 6, // Forest
};
} // namespace NodeCategory

// Category of a type code. The rules ask it of nearly every node they
// pass, so it is one look-up in a table by code.
inline int CategoryOfType(int type)
{
    using namespace NodeCategory;
    // Static: a plain local table is built on the stack at every call.
    static constexpr signed char kCategories[NodeType::Count] = {
        Box,      Operator, Leaf,    Leaf,     Leaf,     Relation, Operator, // 0-6
        Operator, Stacked,  Stacked, Box,      Stacked,  Box,      LineList, // 7-13
        Relation, Relation, Box,     Relation, Relation, Box,      Operator, // 14-20
        Box,      Box,      Box,     Box,      Box,                          // 21-25
    };
    return type >= 0 && type < NodeType::Count ? int(kCategories[type]) : int(Box);
}

// The file name of a type code; a code outside 0..25 gives its decimal
// digits read as an unsigned number.
QString NodeTypeName(int code);
// A decimal number below 26 becomes its type name; any other text is kept.
QString NormalizeNodeTypeName(const QString &text);
// The code of a type name or of a decimal number below 26, when that type is
// switched on; 0 otherwise.
int NodeTypeFromName(const QString &text);
// The code itself when the package switch "type/" + name is true, else 0.
// The switches are read once, on the first call.
int IsNodeTypeEnabled(int code);
// The message of the first switched-off type met in the node or its
// descendants, parents before their children: 10000 + that type;
// kNoMessage when every type is switched on. Nothing is reported: the
// caller tells the problem.
int SwitchedOffTypeMessage(const Node_Object *node);
