// The editor commands of the toolbar and the Insert menu: templates, wrapped selections, signs,
// constants, matrices.
#include "expr/Tree_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/LineStyle.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/edit/DeleteSelection.h"
#include "expr/edit/MatrixSizeChoice.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <initializer_list>

namespace {

bool OneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

bool InRange(int code, int low, int high)
{
    return code >= low && code <= high;
}

bool AdvancedPower()
{
    return PackageValues()[QStringLiteral("editor/advanced/power")].toBool();
}

// Templates, relations, constants and functions: what replaces a selection
// it is typed over.
bool TypesOverSelection(int code)
{
    // The wrapping codes, such as 4 or 12, and the determinant code 40 are left out: they read the
    // selection themselves further on and need it still in the line.
    return OneOf(code, {1, 2, 3, 7, 10, 13, 15, 21, 22, 24, 25, 26}) || InRange(code, 17, 20) ||
           InRange(code, 34, 38);
}

// This list must match the cases of NewTemplate. A code listed here without a case there would
// hand InsertStructure a null node, and nothing would be inserted.
bool IsTemplate(int code)
{
    return OneOf(code, {1, 2, 3, 7, 10, 13, 15, 21, 25, 35, 36, 37, 38});
}

// The relation type of commands 17 to 20.
int RelationType(int code)
{
    switch (code) {
    case 17:
        return NodeType::LessThanOrEqual;
    case 18:
        return NodeType::GreaterThanOrEqual;
    case 19:
        return NodeType::LessThan;
    default:
        return NodeType::GreaterThan;
    }
}

// The caller owns the node until InsertStructure takes it over. The Par_Object kinds do not run
// parallel to the codes: code 2 gives kind 2 and code 3 gives kind 1.
Node_Object *NewTemplate(int code, Tree_Object *line)
{
    switch (code) {
    case 1:
        return new Par_Object(0, line);
    case 2:
        return new Par_Object(2, line);
    case 3:
        return new Par_Object(1, line);
    case 7:
        return new Dive_Object(0, line);
    case 10:
        return new Pow_Object(0, line);
    case 13:
        return new Root_Object(line);
    case 15:
        return new Par_Object(3, line);
    case 21:
        return new Log_Object(line, false);
    case 25:
        return new Mixed_Object(line);
    case 35:
        return new Trig_Object(QStringLiteral("sin"), line);
    case 36:
        return new Trig_Object(QStringLiteral("cos"), line);
    case 37:
        return new Trig_Object(QStringLiteral("tan"), line);
    case 38:
        return new Log_Object(line, true);
    default:
        return nullptr;
    }
}

// The node a wrapping command puts the selection into.
Node_Object *NewWrapper(int code, Tree_Object *line)
{
    // Codes 8 and 9 build the same node, and so do 11 and 12. They differ in the selectionFirst
    // argument that InsertObject passes on: false for 9 and 12, which puts the selection into the
    // last part. Code 16 takes the default.
    switch (code) {
    case 4:
        return new Par_Object(0, line);
    case 5:
        return new Par_Object(2, line);
    case 6:
        return new Par_Object(1, line);
    case 8:
    case 9:
        return new Dive_Object(0, line);
    case 11:
    case 12:
        return new Pow_Object(0, line);
    case 14:
        return new Root_Object(line);
    default:
        return new Par_Object(3, line);
    }
}

Literal_Object *NewConstant(int code, Tree_Object *line)
{
    if (code == 22)
        return new Literal_Object(QChar('e'), line);
    if (code == 24)
        return new Literal_Object(QChar('i'), line);
    return new Literal_Object(QStringLiteral("pi"), line, false);
}

// The walk starts at the parent, so a matrix under the cursor is not its own ancestor. Code 40 can
// therefore turn a selected matrix into a determinant, while a matrix inside a cell is refused.
bool HasMatrixAncestor(const Node_Object *node)
{
    for (node = node ? node->parent : nullptr; node; node = node->parent) {
        if (node->type == NodeType::Matrix || node->type == NodeType::MatrixDet)
            return true;
    }
    return false;
}

} // namespace

// The steps depend on their order. The cursor first leaves places that cannot take the object,
// then a selection to be typed over is deleted, then the code picks its branch. The refuse calls
// that concern codes of TypesOverSelection come before that deletion, so the selection is still
// there when they return.
void Tree_Object::InsertObject(int code)
{
    auto refuse = [this](int message) {
        if (host)
            host->ShowError(message);
    };
    if (!root)
        return;
    if (!cursorNode)
        cursorNode = root;

    // The exponent of the basic editor takes single numbers and letters only.
    if (!AdvancedPower() && IsType(cursorNode->parent, NodeType::Power) &&
        cursorNode == cursorNode->parent->lastChild) {
        // An empty exponent refuses whatever code arrives. A number or letter lets the command go
        // on with the caret at its end, and the move right keeps the object from being built
        // inside the exponent.
        if (cursorNode->type == NodeType::Terminal) {
            refuse(kComplexExponent);
            return;
        }
        if (cursorNode->type == NodeType::Value || cursorNode->type == NodeType::Literal) {
            if (!IsCursorAtEnd()) {
                refuse(kComplexExponent);
                return;
            }
            MoveCursorRight(false);
        }
    }
    // A number or letter that is a whole line has no operator above it. The holder made here gives
    // it a parent, which the steps below look at.
    WrapLoneOperand();
    if (cursorNode && cursorNode->parent &&
        (cursorNode->parent->type == NodeType::Log || cursorNode->parent->type == NodeType::Trig) &&
        !selecting && IsCursorAtEnd())
        MoveCursorRight(false);

    Node_Object *parent = cursorNode ? cursorNode->parent : nullptr;
    if (parent) {
        if (parent->type == NodeType::Root && cursorNode == parent->lastChild && !selecting) {
            auto *radical = static_cast<Root_Object *>(parent);
            // A command in the radical's last child makes the index visible. A number standing
            // there gives way to an empty place, and cursorNode must follow to the placeholder
            // that took its position.
            if (!radical->indexVisible) {
                radical->indexVisible = true;
                if (cursorNode->type == NodeType::Value) {
                    Node_Object *placeholder = new Terminal_Object(this);
                    ReplaceNode(cursorNode, placeholder, true);
                    cursorNode = placeholder;
                    UpdateCursorLeftNode();
                }
            }
        }
        if (IsUndefinedPair(parent) && !InRange(code, 17, 20)) {
            refuse(kOperatorNotAllowed);
            return;
        }
        if (parent->type == NodeType::Mixed) {
            refuse(kOperatorNotAllowed);
            return;
        }
        if (parent->type == NodeType::Log && cursorNode == parent->lastChild && code != 22 &&
            code != 26) {
            refuse(kOperatorNotAllowed);
            return;
        }
        if ((parent->type == NodeType::Log || parent->type == NodeType::Trig) && code > 3 &&
            cursorNode == parent->firstChild) {
            Node_Object *argument = cursorNode;
            if (argument->type == NodeType::Terminal &&
                OneOf(code, {7, 10, 13, 15, 21, 25, 35, 36, 37, 38})) {
                // The empty argument becomes a bracket first, and InsertStructure leaves the
                // cursor on the place inside it. The template branch below then fills that place,
                // so the template ends up within the bracket.
                InsertStructure(new Par_Object(0, this));
            } else if (code >= 4 && code <= 6) {
                const int kind = code == 4 ? 0 : (code == 5 ? 2 : 1);
                auto *bracket = new Par_Object(kind, this, false);
                // The minus belongs to the argument and not to the bracket round it: -x ends as
                // (-x), with '-' on x and '+' on the bracket. So the sign is saved before the swap
                // and put back after it.
                const char sign = argument->sign;
                Node_Object::ReplaceBy(argument, bracket, false);
                argument->parent = argument->next = argument->previous = nullptr;
                Node_Object::InsertChildAfter(argument, bracket, nullptr);
                argument->sign = sign;
                bracket->sign = '+';
                cursorNode = argument;
                SetCursorAtEdge(true);
                currentNode = argument->type == NodeType::Literal ? bracket : argument;
                ClearMarks();
                selectionRect = QRect();
                Repaint(true);
                UpdateSelectionActions();
                return;
            } else if (!IsCursorAtEnd()) {
                refuse(kOperatorNotAllowed);
                return;
            } else if (OneOf(code, {7, 10, 13, 15, 21, 22, 24, 25, 26}) || InRange(code, 17, 20) ||
                       InRange(code, 34, 38)) {
                // From the end of the argument the object goes behind the whole function.
                // Templates and constants need a product for that, and Multiply leaves them an
                // empty operand to fill: sin x with code 7 becomes sin x times a fraction.
                // Relations and the division bring their own operator.
                cursorNode = parent;
                SetCursorAtEdge(true);
                UpdateCursorLeftNode();
                if (!InRange(code, 17, 20) && code != 34)
                    MakeRelationSymbol(NodeType::Multiply);
            } else {
                refuse(kOperatorNotAllowed);
                return;
            }
        }
        Node_Object *const c = cursorNode;
        if (c && c->parent && IsCursorAtEnd() &&
            ((c->parent->type == NodeType::Mixed && c == c->parent->lastChild) ||
             ((c->parent->type == NodeType::Log || c->parent->type == NodeType::Trig) &&
              c == c->parent->firstChild))) {
            cursorNode = c->parent;
            SetCursorAtEdge(true);
            UpdateCursorLeftNode();
        }
    }

    if (cursorNode && cursorNode->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(cursorNode);
        const int caret = number->textRecord.caret;
        // In 1234 the carets 1 to 3 are inside, while 0 and 4 are edges and go on below. Inside, a
        // relation or a division splits the number, and other codes are refused.
        if (caret > 0 && caret < number->text.length()) {
            if (InRange(code, 17, 20) || code == 34) {
                number->SplitAtCaret(code);
                BracketDivisionsInProducts(root);
                Repaint(true);
                return;
            }
            refuse(kOperatorInsideNumber);
            return;
        }
    }

    if (TypesOverSelection(code) && selecting && SelectionIsReal(this)) {
        TrimSelectionEnds();
        DeleteSelection(this);
        ClearMarks();
        selectionRect = QRect();
    }

    if (IsTemplate(code)) {
        InsertStructure(NewTemplate(code, this));
    } else if (InRange(code, 17, 20)) {
        if (cursorNode == root && root->type == NodeType::Undefined) {
            // In an empty line the relation finds no operand. The first Terminal becomes its left
            // side, and since FillUndefined adds nothing beside a lone Terminal, the right side is
            // appended here: code 19 gives □ < □.
            currentNode = root;
            AppendOperand(new Terminal_Object(this), root);
            if (MakeRelationSymbol(RelationType(code)) && currentNode &&
                currentNode->Category() == NodeCategory::Relation && currentNode->childCount < 2)
                AppendOperand(new Terminal_Object(this), currentNode);
        } else {
            MakeRelationSymbol(RelationType(code));
        }
    } else if (code == 34) {
        MakeRelationSymbol(NodeType::Divide);
    } else if (code == 22 || code == 24 || code == 26) {
        Literal_Object *constant = NewConstant(code, this);
        Node_Object *c = cursorNode;
        // The constant needs an empty place beside the operand. In front of it an undefined
        // operator makes one, unless the operand follows another without a visible sign: then
        // Multiply extends the product they already form.
        if (c && (c->type == NodeType::Literal || c->type == NodeType::Value || IsComposite(c))) {
            if (IsCursorAtEnd()) {
                MakeRelationSymbol(NodeType::Multiply);
            } else if (!c->previous || ShowsMultiplySign(c->previous, c)) {
                MakeRelationSymbol(NodeType::Undefined);
            } else {
                MakeRelationSymbol(NodeType::Multiply);
            }
        }
        if (cursorNode && cursorNode->type == NodeType::Terminal) {
            ReplaceNode(cursorNode, constant, true);
        } else {
            UpdateCursorLeftNode();
            AppendOperand(constant, currentNode ? currentNode : root);
        }
        cursorNode = constant;
        SetCursorAtEdge(true);
        UpdateCursorLeftNode();
    } else if (code == 23) {
        if (cursorNode && cursorNode->type == NodeType::Literal)
            static_cast<Literal_Object *>(cursorNode)->ToggleSubscript();
    } else if (code == 39 || code == 40) {
        if (HasMatrixAncestor(cursorNode)) {
            refuse(kMatrixNotAllowed);
            return;
        }
        if (code == 40 && HasSelection() && IsType(cursorNode, NodeType::Matrix)) {
            Node_Object *matrix = cursorNode;
            const int rows = matrix->childCount;
            const int columns = matrix->firstChild ? matrix->firstChild->childCount : 0;
            if (rows != columns) {
                refuse(kNonSquareDeterminant);
                return;
            }
            auto *determinant = new MatrixDet_Object(rows, columns, this, false);
            // The rows are moved, not copied. Each goes behind the last one, which keeps their
            // order, and the loop ends when the matrix has no rows left and can be replaced.
            while (Node_Object *row = matrix->firstChild) {
                Node_Object::Unlink(row, false);
                Node_Object::InsertChildAfter(row, determinant, determinant->lastChild);
            }
            ReplaceNode(matrix, determinant, true);
            cursorNode = currentNode = determinant;
            SetCursorAtEdge(true);
            ClearMarks();
            Repaint(true);
            return;
        }
        int rows = 0;
        int columns = 0;
        if (MatrixSizeChoice::Ask(host, code == 40, rows, columns)) {
            // Checked before Remember, so a refused size such as 2 by 3 is not kept.
            if (code == 40 && rows != columns) {
                refuse(kNonSquareDeterminant);
                return;
            }
            MatrixSizeChoice::Remember(host, rows, columns);
            if (code == 39)
                InsertStructure(new Matrix_Object(rows, columns, this, true));
            else
                InsertStructure(new MatrixDet_Object(rows, columns, this, true));
        }
    } else if (OneOf(code, {4, 5, 6, 8, 9, 11, 12, 14, 16})) {
        if (HasSelection()) {
            const int top = SelectionTopType();
            if (code == 12 && !AdvancedPower() && top != NodeType::Value &&
                top != NodeType::Literal) {
                refuse(kComplexExponent);
            } else {
                WrapSelection(NewWrapper(code, this), code != 9 && code != 12);
            }
        }
    }

    if (root)
        BracketDivisionsInProducts(root);
    ClearMarks();
    Repaint(true);
    UpdateSelectionActions();
}

// The node belongs to this method from the call on: it ends in the tree or is deleted. The
// selection is copied, deleted from the line and put back inside the node, in its first or its
// last part.
void Tree_Object::WrapSelection(Node_Object *node, bool selectionFirst)
{
    if (!node)
        return;
    // The copy is made through the clipboard, which keeps what Cut and Copy put there.
    Node_Object *const saved = clipboard;
    clipboard = nullptr;
    CopySelectionToClipboard();
    Node_Object::DeleteSubtree(wrapCopy);
    wrapCopy = clipboard;
    clipboard = saved;
    if (!wrapCopy) {
        Node_Object::DeleteSubtree(node);
        return;
    }
    // Tested before DeleteSelection, so a refused relation stays in the line.
    if (wrapCopy->Category() == NodeCategory::Relation) {
        if (host)
            host->ShowError(kRelationNotAllowed);
        Node_Object::DeleteSubtree(node);
        Node_Object::DeleteSubtree(wrapCopy);
        wrapCopy = nullptr;
        return;
    }
    DeleteSelection(this);
    // The selection leaves an empty place behind; should it leave an operand
    // instead, the new node goes beside it rather than over it.
    if (cursorNode && cursorNode->type != NodeType::Terminal &&
        !(cursorNode->type == NodeType::Undefined && cursorNode->childCount == 0))
        MakeRelationSymbol(NodeType::Multiply);
    Node_Object *const slot = cursorNode;
    if (!slot || !(slot->type == NodeType::Terminal ||
                   (slot->type == NodeType::Undefined && slot->childCount == 0))) {
        Node_Object::DeleteSubtree(node);
        Node_Object::DeleteSubtree(wrapCopy);
        wrapCopy = nullptr;
        return;
    }
    ReplaceNode(slot, node, true);
    currentNode = node;

    Node_Object *copy = wrapCopy;
    // The copy is about to belong to the tree. Were wrapCopy kept, the next call would delete it
    // there.
    wrapCopy = nullptr;
    // An operator copied with a single operand is a mere shell. The operand is unlinked first, or
    // DeleteSubtree would take it along.
    if (copy->Category() == NodeCategory::Operator && copy->childCount == 1) {
        Node_Object *only = copy->firstChild;
        Node_Object::Unlink(only, false);
        only->parent = nullptr;
        Node_Object::DeleteSubtree(copy);
        copy = only;
    }
    Node_Object::SetOwnerRecursive(this, copy);
    const char sign = copy->sign;
    // A selection copied with its minus carries the minus inside the new
    // node; the place it leaves must not add it a second time.
    if (sign == '-')
        node->sign = '+';
    if (selectionFirst) {
        Node_Object *target = node->firstChild;
        // A base stays plain if it is a leaf without a minus, a bracket, a matrix or a
        // determinant. So 3 gives 3^□, while -3 gives (-3)^□ and x+1 gives (x+1)^□.
        if (node->type == NodeType::Power &&
            !(copy->Category() == NodeCategory::Leaf && copy->sign != '-') &&
            copy->type != NodeType::Parenthesis && copy->type != NodeType::Matrix &&
            copy->type != NodeType::MatrixDet) {
            auto *bracket = new Par_Object(0, this);
            ReplaceNode(target, bracket, true);
            target = bracket->firstChild;
        }
        ReplaceNode(target, copy, true);
        // A fraction or power still has an empty part, where the cursor goes. Other nodes are
        // complete, so it goes behind them.
        if (node->Category() == NodeCategory::Stacked) {
            cursorNode = node->lastChild;
            SetCursorAtEdge(false);
        } else {
            cursorNode = node;
            SetCursorAtEdge(true);
        }
    } else {
        ReplaceNode(node->lastChild, copy, true);
        cursorNode = node->firstChild;
        SetCursorAtEdge(false);
    }
    // Put back after the ReplaceNode calls, so the copy keeps the minus it was copied with.
    copy->sign = sign;
    UpdateCursorLeftNode();
    NormalizeProductSigns(node);
}

// Moves the minus of a first factor onto its product: (-2)·3 becomes -(2·3), and a product that
// already has a minus loses it. Children come first, so a minus can rise through nested products
// in one pass. Later factors keep their signs.
void Tree_Object::NormalizeProductSigns(Node_Object *node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        NormalizeProductSigns(child);
    if (node->type == NodeType::Multiply && node->firstChild && node->firstChild->sign == '-') {
        node->firstChild->sign = '+';
        node->sign = node->sign == '-' ? '+' : '-';
    }
}

void Tree_Object::UpdateSelectionActions()
{
    if (!root || !style)
        return;
    // A finished selection that cannot be cut or wrapped (across the rows of
    // a system, or with an end the editor does not take) leaves the window
    // as without one: Cut and Copy off, the formula toolbars on. Only a
    // selection still being dragged switches the toolbars off.
    if (root->type == NodeType::Forest && selecting &&
        static_cast<Forest_Object *>(root)->SpansRows(selectionBounds, rect.left(),
                                                      rect.top() + ascent)) {
        style->UpdateSelectionActions(false, false);
        return;
    }
    if (!selecting) {
        style->UpdateSelectionActions(false, false);
        return;
    }
    // Left 10 and right 13 give a width of 4. Above 4 the selection counts, below 4 it is treated
    // as none, and at exactly 4 the actions stay as they are.
    const int width = selectionBounds.right() - selectionBounds.left() + 1;
    if (width > 4) {
        const bool usable = HasSelection();
        style->UpdateSelectionActions(usable, usable);
    } else if (width < 4) {
        style->UpdateSelectionActions(false, false);
    }
}
