// The line's insertion logic for keys that the node under the cursor passes on.
#include "expr/Tree_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/MultiplySign.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/edit/ClosingBracket.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// ')' ']' '}': at the end of a bracket's content the caret leaves the
// bracket of the key's kind; a bracket of another kind stays as it is.
// Where the caret ends no bracket's content there is nothing to close: the
// key is refused with a message, not dropped unseen.
void TypeClosingBracket(Tree_Object *line, int kind)
{
    if (line->StepOverClosingBracket(kind) || BracketEndingAtCursor(line))
        return;
    if (line->host)
        line->host->ShowError(kSymbolNotAllowed);
}

// A factor of a product written right after its previous sibling with no
// multiplication sign between them.
bool JoinedToPrevious(Node_Object *node)
{
    return IsType(node->parent, NodeType::Multiply) && node->previous &&
           !ShowsMultiplySign(node->previous, node);
}

bool JoinedToNext(Node_Object *node)
{
    return IsType(node->parent, NodeType::Multiply) && node->next &&
           !ShowsMultiplySign(node, node->next);
}

// An operator whose empty operand a typed minus makes negative.
bool TakesSignedOperand(const Node_Object *holder)
{
    return IsType(holder, NodeType::Plus) || IsType(holder, NodeType::Multiply) ||
           IsType(holder, NodeType::Divide);
}

bool InsideAbs(const Node_Object *node)
{
    for (; node; node = node->parent) {
        if (node->type == NodeType::Abs)
            return true;
    }
    return false;
}

} // namespace

void Tree_Object::NegateEmptyOperand(Node_Object *placeholder)
{
    if (placeholder->sign == '+') {
        placeholder->sign = '-';
    } else {
        // −□ typed negative again: −(−□), the inner term made as typing
        // ( and - makes it, the caret on it.
        auto *bracket = new Par_Object(0, this, false);
        Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, this);
        auto *inner = new Terminal_Object(this);
        inner->sign = '-';
        Node_Object::InsertChildAfter(inner, sum, nullptr);
        Node_Object::InsertChildAfter(sum, bracket, nullptr);
        ReplaceNode(placeholder, bracket, true);
        cursorNode = inner;
        SetCursorAtEdge(false);
        UpdateCursorLeftNode();
    }
    Repaint(true);
}

bool Tree_Object::InsertInput(KeyInput key)
{
    if (!root)
        return true;
    if (!cursorNode)
        cursorNode = root;

    // A new leaf replaces the placeholder at the cursor, or becomes the
    // next operand of an operator that is still undecided.
    auto placeNewLeaf = [this](Node_Object *leaf) {
        Node_Object *cursor = cursorNode;
        if (cursor->type == NodeType::Terminal) {
            ReplaceNode(cursor, leaf, true);
        } else {
            Node_Object *container = cursor->type == NodeType::Undefined ? cursor : currentNode;
            if (!IsType(container, NodeType::Undefined)) {
                // Nothing here can take an operand: the key is dropped.
                Node_Object::DeleteSubtree(leaf);
                return;
            }
            AppendOperand(leaf, container);
        }
        cursorNode = leaf;
        UpdateCursorLeftNode();
    };
    // A digit typed beside a number it is written against goes into that
    // number, with the caret on the side facing the cursor.
    auto passToNumber = [this, &key](Node_Object *number, bool atEnd) {
        cursorNode = number;
        SetCursorAtEdge(atEnd);
        UpdateCursorLeftNode();
        cursorNode->HandleKey(key);
    };
    auto onOperand = [this]() {
        return cursorNode->type != NodeType::Terminal && cursorNode->type != NodeType::Undefined;
    };

    if (key.digitKey) {
        Node_Object *cursor = cursorNode;
        if (onOperand()) {
            int join = NodeType::Undefined;
            if (IsCursorAtEnd()) {
                if (JoinedToNext(cursor) && cursor->next->type == NodeType::Value) {
                    // The digit joins the number written right after: 2|x3 is not 2·…
                    passToNumber(cursor->next, false);
                    return true;
                }
                join = NodeType::Multiply;
            } else if (JoinedToPrevious(cursor)) {
                if (cursor->previous->type == NodeType::Value) {
                    passToNumber(cursor->previous, true);
                    return true;
                }
                join = NodeType::Multiply;
            }
            if (!MakeRelationSymbol(join))
                return false;
        }
        if (cursorNode->type == NodeType::Terminal || cursorNode->type == NodeType::Undefined)
            placeNewLeaf(new Value_Object(key.text, this));
    }

    if (key.letterKey && !key.text.isEmpty()) {
        Node_Object *cursor = cursorNode;
        if (onOperand()) {
            const bool product = IsCursorAtEnd() || JoinedToPrevious(cursor);
            if (!MakeRelationSymbol(product ? NodeType::Multiply : NodeType::Undefined))
                return false;
        }
        if (!PackageFlag("type/abs-literal") && InsideAbs(cursorNode)) {
            if (host)
                host->ShowError(kNoLiteralInAbs);
            return true;
        }
        if (cursorNode->type == NodeType::Terminal || cursorNode->type == NodeType::Undefined)
            placeNewLeaf(new Literal_Object(key.text.left(1), this, false));
    }

    if (key.operatorKey) {
        bool secondPlaceholder = false;
        if (key.key != Qt::Key_Minus) {
            if (!replacingSelection) {
                FindCurrentLine();
                Node_Object *cursor = cursorNode;
                if ((cursor->type == NodeType::Undefined && cursor == currentLine) ||
                    cursor->type == NodeType::Terminal) {
                    if (host)
                        host->ShowError(kOperatorNotAllowed);
                    return true;
                }
            } else if (cursorNode == currentLine && IsType(cursorNode, NodeType::Undefined)) {
                // The selection was the whole line: the operator gets two empty operands.
                AppendOperand(new Terminal_Object(this), cursorNode);
                secondPlaceholder = key.key != Qt::Key_Slash;
            }
        }
        switch (key.key) {
        case Qt::Key_Asterisk:
            if (!MakeRelationSymbol(NodeType::Multiply))
                return false;
            break;
        case Qt::Key_Plus:
            if (!MakeRelationSymbol(NodeType::Plus))
                return false;
            break;
        case Qt::Key_Minus: {
            Node_Object *cursor = cursorNode;
            Node_Object *holder = cursor->parent;
            if (cursor->type == NodeType::Terminal && holder && !replacingSelection) {
                // x*- waits for a negative factor, 2-- for the negative of a
                // negative term, as the text parser reads them.
                if (TakesSignedOperand(holder)) {
                    NegateEmptyOperand(cursor);
                    return true;
                }
                const int category = holder->Category();
                if (category != NodeCategory::Stacked && category != NodeCategory::Box &&
                    category != NodeCategory::Relation) {
                    if (host)
                        host->ShowError(kOperatorNotAllowed);
                    return true;
                }
            }
            nextTermNegative = true;
            const bool kept = MakeRelationSymbol(NodeType::Plus);
            // A refused insertion leaves no negative term waiting.
            nextTermNegative = false;
            if (!kept)
                return false;
            break;
        }
        case Qt::Key_Slash:
            if (!InsertStructure(new Dive_Object(1, this)))
                return false;
            break;
        case Qt::Key_Less:
            if (PackageFlag("action/LessThan") && !MakeRelationSymbol(NodeType::LessThan))
                return false;
            break;
        case Qt::Key_Equal:
            if (!MakeRelationSymbol(NodeType::Equal))
                return false;
            break;
        case Qt::Key_Greater:
            if (PackageFlag("action/GreaterThan") && !MakeRelationSymbol(NodeType::GreaterThan))
                return false;
            break;
        default:
            break;
        }
        if (secondPlaceholder && IsType(cursorNode, NodeType::Terminal) && currentNode &&
            currentNode->Category() != NodeCategory::Leaf)
            AppendOperand(new Terminal_Object(this), currentNode);
    }

    if (key.symbolKey) {
        switch (key.key) {
        case Qt::Key_ParenLeft:
            if (!InsertStructure(new Par_Object(0, this)))
                return false;
            break;
        case Qt::Key_BracketLeft:
            if (!InsertStructure(new Par_Object(1, this)))
                return false;
            break;
        case Qt::Key_BraceLeft:
            if (!InsertStructure(new Par_Object(2, this)))
                return false;
            break;
        case Qt::Key_Bar:
            if (PackageFlag("action/Abs") && !InsertStructure(new Par_Object(3, this)))
                return false;
            break;
        case Qt::Key_ParenRight:
            TypeClosingBracket(this, 0);
            break;
        case Qt::Key_BracketRight:
            TypeClosingBracket(this, 1);
            break;
        case Qt::Key_BraceRight:
            TypeClosingBracket(this, 2);
            break;
        case Qt::Key_Semicolon:
            if (replacingSelection) {
                if (host)
                    host->ShowError(kOperatorNotAllowed);
                return true;
            }
            if (IsCursorAtLineEdge() && !InsertStructure(new Forest_Object(this)))
                return false;
            break;
        case Qt::Key_AsciiCircum: {
            FindCurrentLine();
            if (replacingSelection && cursorNode == currentLine &&
                IsType(cursorNode, NodeType::Undefined))
                AppendOperand(new Terminal_Object(this), cursorNode);
            Node_Object *cursor = cursorNode;
            if (!replacingSelection && (cursor->type == NodeType::Terminal ||
                                        (cursor->type == NodeType::Undefined && cursor == root))) {
                if (host)
                    host->ShowError(kOperatorNotAllowed);
                return true;
            }
            if (!InsertStructure(new Pow_Object(1, this)))
                return false;
            break;
        }
        default:
            break;
        }
    }

    if (key.commandKey && key.ascii == 13) {
        if (replacingSelection) {
            if (host)
                host->ShowError(kOperatorNotAllowed);
            return true;
        }
        if (IsCursorAtLineEdge() && !InsertStructure(new Forest_Object(this)))
            return false;
    }
    return true;
}
