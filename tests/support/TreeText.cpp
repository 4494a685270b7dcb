// Expression trees written as one line of text, and built back from it, for tests.
#include "support/TreeText.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/MatrixInv_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"

namespace TreeText {

namespace {

// Converts between expression trees and text with a recursive writer and a recursive reader that
// follow the same order: sign, type name, style, text, children. Write visits a node and then its
// children; Reader makes each node by its type name in Make and hangs the children under it in
// ReadNode. Read runs one Reader over the text, and Line gives the resulting tree to a new
// Tree_Object. When reading fails, the nodes built so far are deleted and null is returned.
// LinkErrors and OwnedBy walk a finished tree to check its links and its owner.
QString LeafText(const Node_Object *node)
{
    auto *mutableNode = const_cast<Node_Object *>(node);
    switch (node->type) {
    case NodeType::Value:
    case NodeType::Literal:
        return mutableNode->String();
    case NodeType::Log:
        return static_cast<const Log_Object *>(node)->name;
    case NodeType::Trig:
        return mutableNode->String();
    default:
        return QString();
    }
}

QString Suffix(const Node_Object *node)
{
    auto *mutableNode = const_cast<Node_Object *>(node);
    // Only what differs from the plain form is written: style 0 adds nothing, style 2 adds "/2".
    // Make reads the same suffixes back.
    if (node->type == NodeType::Parenthesis && mutableNode->Style() != 0)
        return QStringLiteral("/") + QString::number(mutableNode->Style());
    if (node->type == NodeType::Root && !mutableNode->ShowLastChild())
        return QStringLiteral("/hidden");
    return QString();
}

// A small recursive reader over the text.
class Reader
{
public:
    Reader(const QString &text, Tree_Object *owner) : text(text), owner(owner) {}

    Node_Object *ReadAll()
    {
        Node_Object *node = ReadNode();
        SkipSpaces();
        // Text left over after a complete node makes the whole reading fail. In "+Value 2 x" the
        // node ends after 2, the x remains, and the finished node is deleted.
        if (node && pos != text.size()) {
            Node_Object::DeleteSubtree(node);
            return nullptr;
        }
        return node;
    }

private:
    void SkipSpaces()
    {
        while (pos < text.size() && text[pos] == QLatin1Char(' '))
            ++pos;
    }

    bool Take(QChar c)
    {
        // Spaces are consumed even when the character is not there. A failed Take therefore leaves
        // pos on the next visible character, and callers can try one character after another.
        SkipSpaces();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }

    // Letters, digits and the characters of numbers and names.
    QString Word()
    {
        SkipSpaces();
        const int start = pos;
        // The word ends at a space, bracket, comma or slash, which is how "Root/hidden(" splits
        // into "Root" and "hidden". Standing on such a character gives an empty word and moves
        // nothing.
        while (pos < text.size() && !QStringLiteral(" (),/").contains(text[pos]))
            ++pos;
        return text.mid(start, pos - start);
    }

    Node_Object *Make(const QString &typeName, const QString &style, const QString &word)
    {
        // Nodes whose class needs no more than a text and a type code are made from these two
        // tables. A new operator or relation of that kind needs only a row here.
        static const struct
        {
            const char *name;
            int type;
            const char *text;
        } symbols[] = {
            {"Undefined", NodeType::Undefined, " "},
            {"Plus", NodeType::Plus, "+"},
            {"Multiply", NodeType::Multiply, "*"},
            {"Divide", NodeType::Divide, "/:"},
        };
        static const struct
        {
            const char *name;
            int type;
            const char *text;
        } relations[] = {
            {"Equal", NodeType::Equal, "="},
            {"LessThan", NodeType::LessThan, "<"},
            {"GreaterThan", NodeType::GreaterThan, ">"},
            {"LessThanOrEqual", NodeType::LessThanOrEqual, "<="},
            {"GreaterThanOrEqual", NodeType::GreaterThanOrEqual, ">="},
        };
        for (const auto &s : symbols) {
            if (typeName == QLatin1String(s.name))
                return new Symbol_Object(QString::fromLatin1(s.text), s.type, owner);
        }
        for (const auto &r : relations) {
            if (typeName == QLatin1String(r.name))
                return new Equation(QString::fromLatin1(r.text), r.type, owner);
        }
        if (typeName == QLatin1String("Value"))
            return new Value_Object(word, owner);
        if (typeName == QLatin1String("Literal"))
            return new Literal_Object(word, owner, true);
        if (typeName == QLatin1String("Terminal"))
            return new Terminal_Object(owner);
        // A style that is not a number reads as 0, because toInt gives 0 on failure.
        if (typeName == QLatin1String("Parenthesis"))
            return new Par_Object(style.isEmpty() ? 0 : style.toInt(), owner, false);
        // Abs is made from the same class with the style fixed at 3; a style given in the text is
        // ignored.
        if (typeName == QLatin1String("Abs"))
            return new Par_Object(3, owner, false);
        if (typeName == QLatin1String("Root")) {
            auto *root = new Root_Object(owner, false);
            // Any style other than "hidden", including none, leaves the index visible.
            root->indexVisible = style != QLatin1String("hidden");
            return root;
        }
        if (typeName == QLatin1String("Log")) {
            auto *log = new Log_Object(owner);
            // Only "ln" is carried over, and the name and the natural flag are set together. Any
            // other word is dropped and the node keeps what its constructor gave it.
            if (word == QLatin1String("ln")) {
                log->name = word;
                log->natural = true;
            }
            return log;
        }
        if (typeName == QLatin1String("Forest"))
            return new Forest_Object(owner, false);
        if (typeName == QLatin1String("Dive"))
            return new Dive_Object(owner);
        if (typeName == QLatin1String("Power"))
            return new Pow_Object(owner);
        if (typeName == QLatin1String("Mixed"))
            return new Mixed_Object(owner, false);
        if (typeName == QLatin1String("Trig"))
            return new Trig_Object(word, owner, false);
        // Rows and matrices start with sizes of 0, since ReadNode adds the cells and rows from the
        // text afterwards.
        if (typeName == QLatin1String("MatrixRow"))
            return new Row_Object(0, owner, false);
        if (typeName == QLatin1String("Matrix"))
            return new Matrix_Object(0, 0, owner, false);
        if (typeName == QLatin1String("MatrixDet"))
            return new MatrixDet_Object(0, 0, owner, false);
        if (typeName == QLatin1String("MatrixInv"))
            return new MatrixInv_Object(0, 0, owner);
        // The specific classes come first, so this loop sees only names that none of them claimed.
        // A name with no type code falls through to null, which fails the whole reading.
        for (int code = 1; code < NodeType::Count; ++code) {
            if (typeName == NodeTypeName(code)) {
                auto *node = new Node_Object(owner);
                node->type = code;
                return node;
            }
        }
        return nullptr;
    }

    Node_Object *ReadNode()
    {
        SkipSpaces();
        // The sign may be left out when reading: "Value 2" gives the same node as "+Value 2".
        char sign = '+';
        if (Take(QLatin1Char('-')))
            sign = '-';
        else
            Take(QLatin1Char('+'));
        const QString typeName = Word();
        QString style;
        if (Take(QLatin1Char('/')))
            style = Word();
        QString word;
        SkipSpaces();
        // The category is looked up by name before the node exists, because the text that follows
        // must be read first and passed to the constructor.
        const bool isLeaf =
            CategoryOfType(NodeTypeFromNameUnchecked(typeName)) == NodeCategory::Leaf;
        // Terminal is a leaf without a text, while Log and Trig take a text as well as children.
        // In "Log ln(+Value 2)" the word is "ln"; in "Log(+Value 2)" the bracket comes next and
        // the word stays empty.
        if ((isLeaf && typeName != QLatin1String("Terminal")) || typeName == QLatin1String("Log") ||
            typeName == QLatin1String("Trig")) {
            if (pos < text.size() && text[pos] != QLatin1Char('(') &&
                text[pos] != QLatin1Char(',') && text[pos] != QLatin1Char(')'))
                word = Word();
        }
        Node_Object *node = Make(typeName, style, word);
        // Nothing has been made at this level yet. The callers further up delete their own nodes
        // as the null passes through them.
        if (!node)
            return nullptr;
        node->sign = sign;
        if (Take(QLatin1Char('('))) {
            // Empty brackets must be caught before the loop, where ReadNode would find no type
            // name at the closing bracket and fail.
            if (Take(QLatin1Char(')')))
                return node;
            do {
                Node_Object *child = ReadNode();
                // The failed child has already cleaned up after itself, so only this node and the
                // children attached earlier are deleted.
                if (!child) {
                    Node_Object::DeleteSubtree(node);
                    return nullptr;
                }
                // Adding each child behind the current last one keeps the order of the text, which
                // matters for operands such as those of a Divide.
                Node_Object::InsertChildAfter(child, node, node->lastChild);
            } while (Take(QLatin1Char(',')));
            // A list that ends without its closing bracket, such as "+Plus(+Value 2", is rejected
            // together with the children already read.
            if (!Take(QLatin1Char(')'))) {
                Node_Object::DeleteSubtree(node);
                return nullptr;
            }
        }
        return node;
    }

    static int NodeTypeFromNameUnchecked(const QString &name)
    {
        // Code 0 is included here, unlike in Make's loop, and an unknown name gives -1.
        for (int code = 0; code < NodeType::Count; ++code) {
            if (name == NodeTypeName(code))
                return code;
        }
        return -1;
    }

    QString text;
    Tree_Object *owner;
    // The position only moves forward; each decision is made from the next visible character,
    // without going back.
    int pos = 0;
};

} // namespace

QString Write(const Node_Object *node)
{
    if (!node)
        return QStringLiteral("null");
    QString result =
        QString(QChar::fromLatin1(node->sign)) + NodeTypeName(node->type) + Suffix(node);
    const QString leafText = LeafText(node);
    // The space is added only together with a text, so a leaf without one does not end in a blank.
    if (!leafText.isEmpty())
        result += QLatin1Char(' ') + leafText;
    // The category decides about the brackets, not the number of children. For 2 + 3 the children
    // become "+Value 2" and "+Value 3", joined as "+Plus(+Value 2, +Value 3)"; the reader skips
    // the space after the comma.
    if (node->Category() != NodeCategory::Leaf) {
        QStringList children;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            children << Write(child);
        result += QLatin1Char('(') + children.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return result;
}

Node_Object *Read(const QString &text, Tree_Object *owner)
{
    return Reader(text, owner).ReadAll();
}

std::unique_ptr<Tree_Object> Line(const QString &text, LineHost *host)
{
    // The tree is read without an owner because the line does not exist yet; its constructor
    // receives the finished root.
    Node_Object *root = Read(text, nullptr);
    // In a debug build a text that does not read stops the test here, with the text in the
    // message.
    Q_ASSERT_X(root, "TreeText::Line", qPrintable(text));
    return std::make_unique<Tree_Object>(0, 0, nullptr, host, root);
}

QString LinkErrors(const Node_Object *node)
{
    if (!node)
        return QString();
    int count = 0;
    const Node_Object *previous = nullptr;
    // The links of the starting node to its own parent and siblings are not examined, so a subtree
    // can be checked by itself. Each child's parent and previous links are tested before its own
    // children are entered.
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (child->parent != node)
            return Write(child) + QStringLiteral(": wrong parent");
        if (child->previous != previous)
            return Write(child) + QStringLiteral(": wrong previous");
        const QString below = LinkErrors(child);
        if (!below.isEmpty())
            return below;
        previous = child;
        ++count;
    }
    // After the loop, previous is the last child reached, or null when there were none, so a
    // childless node must have a null lastChild and a count of 0. A stored count of 3 with two
    // linked children reports "child count 3 for 2 children".
    if (node->lastChild != previous)
        return Write(node) + QStringLiteral(": wrong last child");
    if (node->childCount != count)
        return Write(node) +
               QStringLiteral(": child count %1 for %2 children").arg(node->childCount).arg(count);
    return QString();
}

bool OwnedBy(const Node_Object *node, const Tree_Object *line)
{
    if (!node)
        return true;
    // Owners are compared as pointers, so passing a null line asks whether the tree has no owner
    // at all.
    if (node->owner != line)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!OwnedBy(child, line))
            return false;
    }
    return true;
}

bool IsTreeText(const QString &text)
{
    // Only the first two characters are looked at: "+Value 2" passes and "-x+1" does not. A true
    // answer is no promise that Read will succeed. The length test comes first because at(1) needs
    // a second character.
    return text.size() > 1 && (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) &&
           text.at(1).isUpper();
}

QString Matrix(const QString &rows)
{
    QStringList rowTexts;
    // For "1 0; -2 3" the second row is " -2 3", whose leading blank yields no cell. Empty rows
    // are kept, however, so a semicolon at the end adds "+MatrixRow()".
    for (const QString &row : rows.split(QLatin1Char(';'))) {
        QStringList cells;
        for (const QString &cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A minus becomes the sign of the node instead of part of its value, so "-2" turns
            // into "-Value 2" and "3" into "+Value 3".
            const bool negative = cell.startsWith(QLatin1Char('-'));
            cells << QStringLiteral("%1Value %2")
                         .arg(negative ? QLatin1Char('-') : QLatin1Char('+'))
                         .arg(negative ? cell.mid(1) : cell);
        }
        rowTexts << QStringLiteral("+MatrixRow(%1)").arg(cells.join(QStringLiteral(", ")));
    }
    return QStringLiteral("+Matrix(%1)").arg(rowTexts.join(QStringLiteral(", ")));
}

} // namespace TreeText
