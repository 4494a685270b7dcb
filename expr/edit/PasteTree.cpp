// Copying the selection into the line's clipboard and pasting a tree at the cursor.
#include "expr/Tree_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/edit/DeleteSelection.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QVector>

namespace {

// Fills the line's clipboard from the selection and pastes that tree at the cursor. PasteTree
// keeps a fixed order: refusals by package switch, removal of the selection with a clone of the
// line held back, refusals that depend on what remains, and only then the insertion. What goes
// into the line is a clone of the clipboard tree, so the same content can be pasted again. The
// cursor is saved as a path of child positions, because node pointers do not carry over to the
// cloned line.
bool IsInequality(const Node_Object *node)
{
    return node && node->Category() == NodeCategory::Relation && node->type != NodeType::Equal;
}

// The search starts at the parent, so a matrix node is not its own ancestor.
bool HasMatrixAncestor(const Node_Object *node)
{
    for (node = node ? node->parent : nullptr; node; node = node->parent) {
        if (node->type == NodeType::Matrix || node->type == NodeType::MatrixDet)
            return true;
    }
    return false;
}

bool ContainsMatrix(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::Matrix) ||
           Node_Object::ContainsType(node, NodeType::MatrixDet);
}

// The child positions from the root down to node.
QVector<int> PathOf(const Node_Object *node)
{
    QVector<int> path;
    // The third child of the root's first child gives 0, 2. The root gives an empty path, and so
    // does a null node.
    for (; node && node->parent; node = node->parent) {
        int index = 0;
        for (const Node_Object *sibling = node->parent->firstChild; sibling && sibling != node;
             sibling = sibling->next)
            ++index;
        path.prepend(index);
    }
    return path;
}

Node_Object *NodeAt(Node_Object *root, const QVector<int> &path)
{
    Node_Object *node = root;
    // If a position no longer exists, the walk ends at the deepest node found, so the result is
    // null only for a null root.
    for (int index : path) {
        Node_Object *child = node ? node->ChildAt(index) : nullptr;
        if (!child)
            break;
        node = child;
    }
    return node;
}

} // namespace

// Finds the type of the lowest node that holds the whole selection, or 0 when nothing is marked.
// One marked child under an unmarked Plus gives that child's type; two marked children give Plus.
// The search does not go below a marked node.
int Tree_Object::SelectionTopType(Node_Object *node)
{
    if (!root)
        return 0;
    if (!node)
        node = root;
    if (node->selected)
        return node->type;
    int answer = 0;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        const int childAnswer = SelectionTopType(child);
        if (childAnswer == 0)
            continue;
        // A second child holding part of the selection: the node holds it all.
        if (answer != 0)
            return node->type;
        answer = childAnswer;
    }
    return answer;
}

// Refuses a selection with a marked literal that is one of the set symbols or infinity. "R" is
// refused only when special is set, so a variable named R can be copied. The whole tree is
// searched, and one such literal is enough for false.
bool Tree_Object::SelectionValid(Node_Object *node)
{
    if (!node)
        return true;
    if (node->selected && node->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(node);
        const QString &text = literal->text;
        const bool setSymbol =
            text == QString(QChar(kElementOfCode)) || text == QString(QChar(kUnionCode)) ||
            text == QString(QChar(kEmptySetCode)) || text == QString(QChar(kInfinityCode)) ||
            (literal->special && text == QLatin1String("R"));
        return !setSymbol;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (!SelectionValid(child))
            return false;
    }
    return true;
}

void Tree_Object::CopySelectionToClipboard()
{
    // The old content goes first, so after a selection that is not valid the clipboard is empty
    // and PasteTree does nothing.
    Node_Object::DeleteSubtree(clipboard);
    clipboard = nullptr;
    if (SelectionValid(root)) {
        clipboard = CopySelection(root);
        Node_Object::SetOwnerRecursive(this, clipboard);
        return;
    }
    ClearMarks();
    if (host)
        host->ShowError(kSelectionNotValid);
}

void Tree_Object::PasteTree()
{
    Node_Object *tree = clipboard;
    if (!tree || !root)
        return;
    // Only reports the code; each caller has to return by itself.
    auto refuse = [this](int code) {
        if (host)
            host->ShowError(code);
    };
    // What the package switches refuse is refused before anything changes.
    if (!PackageValues()[QStringLiteral("type/system")].toBool() &&
        tree->type == NodeType::Forest) {
        refuse(kNoSystem);
        return;
    }
    // A double inequality is an inequality whose last child is one too. IsInequality takes null,
    // so a tree without children is no problem.
    if (!PackageValues()[QStringLiteral("type/double-inequality")].toBool() && IsInequality(tree) &&
        IsInequality(tree->lastChild)) {
        refuse(kNoDoubleInequality);
        return;
    }

    // A refusal that depends on what the selection leaves behind brings the
    // line back as it was: the user's content is never lost to a paste.
    Node_Object *saved = nullptr;
    QVector<int> savedCursor;
    bool savedAtEnd = false;
    if (selecting && SelectionIsReal(this)) {
        // The clone, the path and the caret side must all be taken before TrimSelectionEnds and
        // DeleteSelection change the line.
        saved = root->Clone(true);
        savedCursor = PathOf(cursorNode);
        savedAtEnd = IsCursorAtEnd();
        TrimSelectionEnds();
        DeleteSelection(this);
        selectionRect = QRect();
        selectionBounds = QRect();
        selecting = false;
        ClearMarksBelow(root);
    }
    // Tested after the deletion, so that only what remains counts: an equation may replace a
    // selected one if the root left behind is no longer a relation.
    int refusal = kNoMessage;
    if (tree->Category() == NodeCategory::Relation && root &&
        root->Category() == NodeCategory::Relation)
        refusal = kSecondEquality;
    else if (ContainsMatrix(tree) && HasMatrixAncestor(cursorNode))
        refusal = kMatrixNotAllowed;
    if (refusal != kNoMessage) {
        if (saved) {
            ClearMarks();
            Node_Object::DeleteSubtree(root);
            // The clone takes the place of the changed line, whose nodes are all deleted. The
            // cursor is found again by its path, and currentLine and dragAnchor are cleared as
            // they could still point to deleted nodes. Node pointers a caller took before the
            // paste are no longer valid.
            root = saved;
            Node_Object::SetOwnerRecursive(this, root);
            cursorNode = NodeAt(root, savedCursor);
            SetCursorAtEdge(savedAtEnd);
            UpdateCursorLeftNode();
            currentLine = nullptr;
            dragAnchor = nullptr;
        }
        refuse(refusal);
        return;
    }
    // The paste goes ahead from here, so the copy held for a refusal is not needed.
    Node_Object::DeleteSubtree(saved);

    // An operator with a single operand is reduced to that operand. The operand is unlinked first,
    // or it would be deleted along with the tree.
    if (tree->Category() == NodeCategory::Operator && tree->childCount == 1) {
        Node_Object *only = tree->firstChild;
        Node_Object::Unlink(only, false);
        only->parent = nullptr;
        // Equal signs give '+', different ones '-': an operand with '-' under a tree with '-'
        // becomes '+'.
        only->sign = only->sign == tree->sign ? '+' : '-';
        Node_Object::DeleteSubtree(tree);
        // The old tree is deleted, so the clipboard must point to the operand.
        clipboard = tree = only;
    }
    if (!cursorNode)
        cursorNode = root;
    const bool lineList = tree->type == NodeType::Forest;
    // An empty line takes whatever is pasted, as a placeholder does.
    const bool emptyLine =
        cursorNode == root && root->type == NodeType::Undefined && root->childCount == 0;
    const bool replacesRoot =
        emptyLine || (cursorNode == root && root->type == NodeType::Undefined &&
                      tree->Category() == NodeCategory::Relation);
    // Beside an existing operand the pasted tree becomes a factor. The paste goes on only if the
    // cursor is on a Terminal afterwards, which the test below checks.
    if (cursorNode->type != NodeType::Terminal && !lineList && !replacesRoot)
        MakeRelationSymbol(NodeType::Multiply);
    if (!cursorNode)
        return;
    if (cursorNode->type != NodeType::Terminal && !replacesRoot && !lineList)
        return;
    // A system is a whole line: it goes only into an empty line.
    if (lineList && !emptyLine)
        return;
    if (emptyLine && tree->Category() == NodeCategory::Leaf) {
        // A lone operand keeps its line's undefined operator above it.
        Node_Object *copy = tree->CloneSubtree();
        Node_Object::SetOwnerRecursive(this, copy);
        ClearMarks();
        Node_Object::InsertChildAfter(copy, root, nullptr);
        cursorNode = copy;
        currentNode = root;
        currentLine = nullptr;
        SetCursorAtEdge(true);
        return;
    }

    Node_Object *const replaced = cursorNode;
    Node_Object *copy = tree->CloneSubtree();
    Node_Object::SetOwnerRecursive(this, copy);
    // Plus always gets '+'. For other trees a '-' on the replaced node or on the clipboard tree
    // gives '-'. Both signs are read before ReplaceNode.
    const char sign = copy->type == NodeType::Plus
                          ? '+'
                          : ((replaced->sign == '-' || tree->sign == '-') ? '-' : '+');
    ClearMarks();
    // Unlinking changes firstChild, so the loop takes the first child anew each time until none is
    // left.
    while (Node_Object *child = replaced->firstChild)
        Node_Object::Unlink(child, true);
    ReplaceNode(replaced, copy, true);
    copy->sign = sign;
    currentLine = nullptr;
    dragAnchor = nullptr;

    // The kind of the pasted node decides where the cursor goes: onto a leaf or box itself, or to
    // the end of an operator's chain.
    if (copy->Category() == NodeCategory::Leaf) {
        cursorNode = copy;
        currentNode = copy->parent;
    } else if (IsComposite(copy)) {
        cursorNode = currentNode = copy;
    } else if (IsOperatorOrRelation(copy)) {
        currentNode = copy;
        // The cursor is set before RemoveCurrent, and copy is not used after that call.
        cursorNode = ChainEnd(copy, true);
        if (copy->parent)
            RemoveCurrent(copy);
        UpdateCursorLeftNode();
    } else {
        PlaceCursorAtEnd();
    }
    // Whichever branch ran, the cursor ends at the far edge, so typing goes on behind the pasted
    // content.
    SetCursorAtEdge(true);
}
