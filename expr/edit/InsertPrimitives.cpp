// The primitives that place a new operator, relation, fraction, power or system line at the cursor
// by precedence.
#include "expr/edit/InsertPrimitives.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/MultiplySign.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteAtCaret.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <vector>

namespace {

constexpr int kMaxLines = 8;

bool IsLineList(const Node_Object *node)
{
    return IsType(node, NodeType::Forest);
}

// The flag is set even without a host to show the message. MakeRelationSymbol reads it after the
// insertion to tell a refusal from an operator that was merely not needed, and then restores the
// line, so refusals in these primitives must come through here.
void ShowError(Tree_Object *line, int code)
{
    line->insertionRefused = true;
    if (line->host)
        line->host->ShowError(code);
}

// The child of parent on the way up from node; null when node is not below parent.
Node_Object *ChildOnPath(Node_Object *node, Node_Object *parent)
{
    while (node && node->parent != parent)
        node = node->parent;
    return node;
}

// Moves every child of from, in order, to the end of to's children.
void MoveChildren(Node_Object *from, Node_Object *to)
{
    for (Node_Object *child = from->firstChild; child;) {
        // Read before the insertion, which gives the child another next. Afterwards the links of
        // from are cleared, so it can be deleted without taking its former children along.
        Node_Object *following = child->next;
        Node_Object::InsertChildAfter(child, to, to->lastChild);
        child = following;
    }
    from->firstChild = from->lastChild = nullptr;
    from->childCount = 0;
}

char Opposite(char sign)
{
    return sign == '-' ? '+' : '-';
}

} // namespace

// Compares node with line->currentNode, which must be set before the call. 0 stands mainly for the
// same kind, where two operators can become one; 1 means that node belongs below the current node,
// at the cursor; 2 means that it goes beside or above it. With the sum a+b current, Multiply gives
// 1; with the product a·b current, Plus gives 2.
int ClassifyForInsert(Tree_Object *line, Node_Object *node)
{
    using namespace NodeType;
    Node_Object *current = line ? line->currentNode : nullptr;
    if (IsBox(current))
        return 2;
    const int currentType = current ? current->type : NoType;
    const bool currentIsList = currentType == Forest;
    const bool currentIsRelation = IsRelation(current);
    switch (node ? node->type : NoType) {
    case Undefined:
        return (IsStacked(current) && current == line->cursorNode) ? 2 : 1;
    case Equal:
    case LessThan:
    case GreaterThan:
    case LessThanOrEqual:
    case GreaterThanOrEqual:
        return currentIsList ? 1 : 2;
    case Plus:
        if (currentType == Plus)
            return 0;
        return (currentIsRelation || currentIsList) ? 1 : 2;
    case Multiply:
        if (currentType == Multiply)
            return 0;
        return (currentType == Plus || currentIsRelation || currentIsList) ? 1 : 2;
    case Dive:
    case Divide:
        // A Divide under a Divide gives 2 and not 0, so it does not extend the first one: typed at
        // the end of a÷b it takes that division as a whole and forms (a÷b)÷□.
        return (currentType == Plus || currentType == Multiply || currentIsRelation ||
                currentIsList)
                   ? 1
                   : 2;
    case Root:
    case Power:
        return (currentType == Power || currentType == Dive) ? 2 : 1;
    case Parenthesis:
    case Log:
    case Abs:
    case Mixed:
    case Trig:
    case MatrixRow:
    case Matrix:
    case MatrixDet:
        return 1;
    case Forest:
        return currentIsList ? 0 : 2;
    default:
        return 0;
    }
}

// The operand goes behind the one at the cursor when the caret is at its end, and in front of it
// otherwise: with the caret before b in a·b it lands between the two. A cursor outside a container
// of several operands makes the last child the anchor.
void Tree_Object::AppendOperand(Node_Object *operand, Node_Object *container)
{
    if (!operand || !container)
        return;
    if (container->childCount == 0) {
        Node_Object::InsertChildAfter(operand, container, nullptr);
        cursorNode = operand;
        return;
    }
    // Must be read while cursorNode is still the old operand.
    const bool atEnd = IsCursorAtEnd();
    Node_Object *anchor =
        container->childCount == 1 ? container->firstChild : ChildOnPath(cursorNode, container);
    if (!anchor)
        anchor = container->lastChild;
    Node_Object::InsertChildAfter(operand, container, atEnd ? anchor : anchor->previous);
    cursorNode = operand;
    SetCursorAtEdge(true);
}

void Tree_Object::AppendPlaceholder(Node_Object *container)
{
    auto *placeholder = new Terminal_Object(this);
    // A minus waiting for the next term is spent on this placeholder, and the flag is cleared so
    // that the following term does not get it too.
    if (nextTermNegative) {
        placeholder->sign = '-';
        nextTermNegative = false;
    }
    AppendOperand(placeholder, container);
}

// Puts node in the place of the holder, which is currentNode, and gives it the holder's operands.
// Boxes, stacked nodes and operators each go their own way. Except where a box joins existing
// operands, the holder is deleted, so callers must read currentNode again afterwards.
void Tree_Object::FillUndefined(Node_Object *node)
{
    Node_Object *holder = currentNode;
    if (!node || !holder || node == holder)
        return;
    auto cursorIntoBox = [this](Node_Object *box) {
        currentNode = box;
        cursorNode = box->firstChild ? box->firstChild : box;
        // One step further down for nested parts: the first child of a matrix is a row, and the
        // cursor belongs in that row's first cell.
        if (!IsLeaf(cursorNode) && cursorNode != box && cursorNode->firstChild)
            cursorNode = cursorNode->firstChild;
        SetCursorAtEdge(false);
        UpdateCursorLeftNode();
    };
    if (IsBox(node) && holder->childCount > 0) {
        // The holder's operands stay; the box joins them.
        AppendOperand(node, holder);
        cursorIntoBox(node);
        return;
    }
    const bool atEnd = IsCursorAtEnd();
    if (node->type == NodeType::Power && holder->childCount == 2) {
        // Juxtaposed operands under a power keep their grouping.
        for (Node_Object *child = holder->firstChild; child; child = child->next) {
            // The loop has to go on from the bracket, which now stands among the holder's operands
            // where the child stood.
            if (!IsLeaf(child) && child->type != NodeType::Parenthesis)
                child = BracketAround(child);
        }
    }
    const char keptSign = holder->sign;
    const int count = holder->childCount;
    Node_Object::ReplaceBy(holder, node, false);
    if (currentLine == holder)
        currentLine = node;

    if (IsStacked(node)) {
        // The operand at the cursor goes into the part that the operator form
        // says; the other part keeps its placeholder for the cursor.
        auto intoPart = [this](Node_Object *part, Node_Object *operand) {
            if (!part || !operand)
                return;
            // Unlinked first, so that deleting the holder below does not take the operand with it.
            Node_Object::Unlink(operand, false);
            ReplaceNode(part, operand, true);
        };
        Node_Object *first = holder->firstChild;
        Node_Object *last = holder->lastChild;
        // In form 0 over an empty holder both placeholders stay. Two operands fill both parts: the
        // pair a b under a fraction gives a/b. A single operand goes into the first part with the
        // caret at its end and into the last part otherwise, so a caret in front of a gives □/a.
        if (node->form == 1 || count > 0) {
            if (atEnd || count == 2) {
                intoPart(node->firstChild, first);
                if (count > 1)
                    intoPart(node->lastChild, last);
            } else {
                intoPart(node->lastChild, first);
            }
        }
        // The line may still point to the holder, for instance through currentNode, so its
        // references are turned to node before the holder is freed.
        DropReferencesTo(holder, node);
        Node_Object::DeleteSubtree(holder);
        currentNode = node;
        cursorNode = (node->form == 1 && atEnd) ? node->lastChild : node->firstChild;
        if (!cursorNode)
            cursorNode = node;
        SetCursorAtEdge(false);
        return;
    }

    if (!IsOperatorOrRelation(node)) {
        // A box: the holder had nothing to give it.
        DropReferencesTo(holder, node);
        Node_Object::DeleteSubtree(holder);
        cursorIntoBox(node);
        return;
    }

    node->sign = '+';
    MoveChildren(holder, node);
    DropReferencesTo(holder, node);
    delete holder;
    currentNode = node;
    if (node->childCount < 2) {
        // A lone Terminal stays the only operand, so node can come back with one child, and a
        // caller that needs two must add the other.
        if (!IsType(node->firstChild, NodeType::Terminal)) {
            AppendPlaceholder(node);
        }
        return;
    }
    if (keptSign == '-') {
        // A minus on the holder goes to the first term of a sum or relation, but to the whole of a
        // product: it gives -a+b or -(a·b). The sign is flipped and not simply set, so two minuses
        // cancel out.
        Node_Object *target =
            (node->type == NodeType::Plus || IsRelation(node)) ? node->firstChild : node;
        target->sign = Opposite(target->sign);
    }
    if (nextTermNegative) {
        node->lastChild->sign = '-';
        nextTermNegative = false;
    }
    cursorNode = node->lastChild;
    SetCursorAtEdge(false);
}

// Returns true when node was not used and still belongs to the caller, false when it is in the
// tree. The slot is put into a fresh holder, and FillUndefined then swaps that holder for node,
// which also settles the empty operand and the cursor.
bool Tree_Object::WrapForInsert(Node_Object *slot, Node_Object *node)
{
    if (!slot || !node)
        return true;
    if ((IsRelation(node) && IsRelation(root)) || IsType(slot->parent, NodeType::Mixed)) {
        ShowError(this, kOperatorNotAllowed);
        return true;
    }
    auto *holder = NodeBuilder::EmptyHolder(this);
    Node_Object *place = holder;
    Node_Object *power = IsType(slot->parent, NodeType::Power) ? slot->parent : nullptr;
    // A plus typed at the base x of x^2 gives (x+□)^2, and a power typed at the exponent x of 2^x
    // gives 2^(x^□).
    if (power && (slot == power->firstChild ||
                  (slot == power->lastChild && node->type == NodeType::Power))) {
        // A power's base or a power typed in an exponent stays grouped.
        auto *bracket = new Par_Object(0, this, false);
        Node_Object::InsertChildAfter(holder, bracket, nullptr);
        place = bracket;
    }
    Node_Object::ReplaceBy(slot, place, false);
    place->sign = '+';
    if (currentLine == slot)
        currentLine = place;
    Node_Object::InsertChildAfter(slot, holder, nullptr);
    currentNode = holder;
    if (slot->type == NodeType::Power && node->type == NodeType::Power) {
        // The cursor stays on the power, not on its new brackets.
        Node_Object *cursor = cursorNode;
        slot = BracketAround(slot);
        cursorNode = cursor;
    }
    // A fraction or power carries the minus itself: for -x the sign moves up to the holder and x
    // goes in with '+'.
    if (IsStacked(node)) {
        holder->sign = slot->sign;
        slot->sign = '+';
    }
    FillUndefined(node);
    return false;
}

// Lifts the current operator above its parent and shares out the parent's other operands. In
// a·(b+□)·d the sum comes up, b joins a and the empty place joins d, which gives a·b + □·d. A
// parent with a single child is dropped instead, and parents other than sums, products and
// divisions stay as they are.
void Tree_Object::RaiseCurrent()
{
    Node_Object *current = currentNode;
    Node_Object *parent = current ? current->parent : nullptr;
    if (!parent)
        return;
    if (parent->childCount == 1) {
        Node_Object::ReplaceBy(parent, current, false);
        parent->firstChild = parent->lastChild = nullptr;
        parent->childCount = 0;
        DropReferencesTo(parent, current);
        delete parent;
        return;
    }
    if (parent->type != NodeType::Plus && parent->type != NodeType::Multiply &&
        parent->type != NodeType::Divide)
        return;
    if (current->childCount < 2)
        return;
    Node_Object *first = current->firstChild;
    Node_Object *last = current->lastChild;
    const bool firstIsOperator = IsOperatorOrRelation(first);
    const bool lastIsOperator = IsOperatorOrRelation(last);
    const bool wasFirst = current == parent->firstChild;
    const bool wasLast = current == parent->lastChild;
    const char currentSign = current->sign;
    // Text and type are copied because the parent may be deleted below before rest is built from
    // them.
    const QString parentText = static_cast<Symbol_Object *>(parent)->text;
    const int parentType = parent->type;

    std::vector<Node_Object *> after;
    for (Node_Object *child = current->next; child; child = child->next)
        after.push_back(child);
    for (Node_Object *child : after)
        Node_Object::Unlink(child, false);
    Node_Object::Unlink(current, false);
    Node_Object::ReplaceBy(parent, current, false);
    current->sign = currentSign;
    if (currentLine == parent)
        currentLine = current;

    if (wasFirst) {
        // With the current node first, the parent has no operand left to hold and goes away. Its
        // minus passes to the first operand: -(b·d) split by a plus after b gives -b + □·d.
        if (parent->sign == '-')
            first->sign = Opposite(first->sign);
        DropReferencesTo(parent, current);
        delete parent;
    } else {
        Node_Object::Unlink(first, false);
        Node_Object::InsertChildAfter(first, parent, parent->lastChild);
        Node_Object::InsertChildAfter(parent, current, nullptr);
    }

    Node_Object *rest = nullptr;
    if (!wasLast) {
        rest = new Symbol_Object(parentText, parentType, this);
        Node_Object::Unlink(last, false);
        Node_Object::InsertChildAfter(last, rest, nullptr);
        for (Node_Object *child : after)
            Node_Object::InsertChildAfter(child, rest, rest->lastChild);
        Node_Object::InsertChildAfter(rest, current, current->lastChild);
        // A minus on the first factor becomes the minus of the product just built, while a sum
        // leaves the signs on its terms.
        if (rest->type != NodeType::Plus) {
            rest->sign = rest->firstChild->sign;
            rest->firstChild->sign = '+';
        }
    }

    bool settled = false;
    // An operand that is itself an operator now stands under the old parent or under rest, where
    // it may be of the same kind or bind looser. RemoveCurrent settles it there like a typed one.
    // That moves currentNode, so it is set back afterwards.
    if (firstIsOperator && !wasFirst) {
        currentNode = current->firstChild->lastChild;
        RemoveCurrent(currentNode);
        settled = true;
    }
    if (lastIsOperator && rest) {
        currentNode = rest->firstChild;
        RemoveCurrent(currentNode);
        settled = true;
    }
    if (settled) {
        currentNode = current;
        Node_Object *leaf = ChainEnd(current->lastChild, true);
        if (leaf) {
            cursorNode = leaf;
            SetCursorAtEdge(true);
        }
    }
}

// Settles the current node among the operators above it. An undefined one is first filled with
// node; then it melts into a like parent, rises above a tighter one or stays below a looser one.
// True means that a relation was refused, and by then a caller may already have changed the tree.
bool Tree_Object::RemoveCurrent(Node_Object *node)
{
    FindCurrentLine();
    Node_Object *current = currentNode;
    if (!current)
        return false;
    Node_Object *top = TopOfPart(current);
    if (IsRelation(node) && top != root && !IsLeaf(top)) {
        ShowError(this, kRelationNotAllowed);
        return true;
    }
    // A new undefined operator that is itself the current node has nothing
    // to be filled from: filling it with its own children never ends.
    if (current->type == NodeType::Undefined && current != node)
        FillUndefined(node);
    // Read again, because FillUndefined may have deleted the node that current pointed to.
    current = currentNode;
    if (current->lastChild) {
        cursorNode = current->lastChild;
        SetCursorAtEdge(false);
    }
    top = TopOfPart(current);
    Node_Object *parent = current->parent;
    if (!parent)
        return false;
    // Here the parent is classified against the current node, so the meaning turns round: 1 says
    // that the parent binds tighter and the current node may have to rise, 2 that it already
    // stands in the right place.
    switch (ClassifyForInsert(this, parent)) {
    case 0: {
        // The same kind of operator: the new one melts into its parent.
        if (current->sign == '-') {
            // In a sum each inner term is flipped, so a + -(b+c) becomes a-b-c. In a product one
            // flip does for all factors, so a·-(b·c) becomes -(a·b·c).
            if (parent->type == NodeType::Plus) {
                for (Node_Object *child = current->firstChild; child; child = child->next)
                    child->sign = Opposite(child->sign);
            } else {
                parent->sign = Opposite(parent->sign);
            }
        }
        // The children line up behind the current node one after another and so take its place in
        // the same order. It is emptied before it is deleted, which leaves them in the tree.
        Node_Object *after = current;
        for (Node_Object *child = current->firstChild; child;) {
            Node_Object *following = child->next;
            Node_Object::InsertChildAfter(child, parent, after);
            after = child;
            child = following;
        }
        current->firstChild = current->lastChild = nullptr;
        current->childCount = 0;
        Node_Object::Unlink(current, false);
        currentNode = parent;
        DropReferencesTo(current, parent);
        delete current;
        return false;
    }
    case 2:
        return false;
    default:
        break;
    }
    if (parent->type == NodeType::Undefined && parent->childCount == 1) {
        Node_Object::ReplaceBy(parent, current, false);
        parent->firstChild = parent->lastChild = nullptr;
        parent->childCount = 0;
        DropReferencesTo(parent, current);
        delete parent;
        FindCurrentLine();
        return false;
    }
    if (current == top || IsLeaf(top))
        return false;
    while (current->parent && ClassifyForInsert(this, current->parent) == 1) {
        if ((top != root && current == top->parent) || current == currentLine)
            break;
        // Compared after the raise: an unchanged parent means that RaiseCurrent had nothing to do,
        // and without this test the loop would repeat the same step for ever.
        Node_Object *before = current->parent;
        RaiseCurrent();
        current = currentNode;
        top = TopOfPart(current);
        if (current == top || !current->parent || current->parent == before)
            break;
    }
    // Once raised, the operator can stand under its like. A plus typed after a in x + a·d first
    // rises above the product and then melts into the outer sum, giving x + a + □·d.
    if (current->parent && ClassifyForInsert(this, current->parent) == 0)
        RemoveCurrent(current);
    Node_Object *cursor = ChainEnd(cursorNode, false);
    if (cursor) {
        cursorNode = cursor;
        SetCursorAtEdge(false);
        currentNode = cursor->parent ? cursor->parent : cursor;
    }
    return false;
}

namespace {

// The caret stands between two factors of a product that are written side
// by side; left and right receive them.
bool BetweenJuxtaposedFactors(Tree_Object *line, Node_Object *&left, Node_Object *&right)
{
    Node_Object *cursor = line->cursorNode;
    if (!cursor || !IsType(cursor->parent, NodeType::Multiply))
        return false;
    const bool atEnd = line->IsCursorAtEnd();
    // For a number or a letter the start is caret 0, so caret 1 in the number 12 is at neither
    // edge and the answer is false. The callers may use left and right when the answer is true.
    bool atStart = !atEnd;
    // Inside a number's text the caret is at neither edge.
    if (cursor->type == NodeType::Value)
        atStart = static_cast<Value_Object *>(cursor)->textRecord.caret == 0;
    else if (cursor->type == NodeType::Literal)
        atStart = static_cast<Literal_Object *>(cursor)->headRecord.caret == 0;
    if (atEnd && cursor->next) {
        left = cursor;
        right = cursor->next;
    } else if (atStart && cursor->previous) {
        left = cursor->previous;
        right = cursor;
    } else {
        return false;
    }
    return !ShowsMultiplySign(left, right);
}

// How an operator that goes beside the current node joins the line: it
// splits the current node's part at the cursor, a new holder wraps the
// current node for it, or it takes the current node in, at the root or in
// its place.
enum class InsertWay { Split, Wrap, AdoptRoot, AdoptInPlace };

// A sum in a product or division, and a product in a division, splits at the caret wherever it
// stands, and RemoveCurrent raises it later. Otherwise the caret decides: at an outer edge the
// operator takes in the whole current node, further inside it splits at the cursor.
InsertWay ChooseInsertWay(Tree_Object *line, Node_Object *node, Node_Object *cursor,
                          Node_Object *current, bool atEnd)
{
    const bool outerEdge = cursor->parent && ((cursor == cursor->parent->lastChild && atEnd) ||
                                              (cursor == cursor->parent->firstChild && !atEnd));
    Node_Object *holder = current->parent;
    if ((node->type == NodeType::Plus &&
         (current->type == NodeType::Multiply || current->type == NodeType::Divide)) ||
        (node->type == NodeType::Multiply && current->type == NodeType::Divide))
        return InsertWay::Split;
    if (cursor == current && current == line->currentLine)
        return current == line->root                       ? InsertWay::AdoptRoot
               : (IsStacked(holder) || IsLineList(holder)) ? InsertWay::Wrap
                                                           : InsertWay::AdoptInPlace;
    // A relation splits at an outer edge as well, since RemoveCurrent can raise it above the sums
    // and products around it.
    if (cursor == current || outerEdge)
        return IsRelation(node)        ? InsertWay::Split
               : current == line->root ? InsertWay::AdoptRoot
               : (IsType(holder, NodeType::MatrixRow) || IsStacked(holder))
                   ? InsertWay::Wrap
                   : InsertWay::AdoptInPlace;
    return InsertWay::Split;
}

} // namespace

// True means that node is not in the tree and the caller must delete it. That covers refusals
// found before node was placed, and an operator that merely extended an existing one. False means
// that the tree has taken node, which may since have melted into its parent and be gone.
bool Tree_Object::InsertAtCursor(Node_Object *node)
{
    if (!node || !root)
        return true;
    if (!cursorNode)
        cursorNode = root;
    if (RefusesSystemLine(node))
        return true;
    if (IsLineList(node))
        return InsertSystemLine(node);

    FindCurrentLine();
    if (RefusesSecondRelation(node))
        return true;

    Node_Object *current = currentNode;
    // An undefined operator with room for an operand, or one that is the whole line, is simply
    // filled. A full pair deeper in the line goes through RemoveCurrent further down, because
    // there the operators around it count.
    if (IsType(current, NodeType::Undefined) &&
        (current->childCount < 2 || current == currentLine)) {
        FillUndefined(node);
        return false;
    }

    bool unused = false;
    if (StartedAgainBetweenFactors(node, unused))
        return unused;

    Node_Object *cursor = cursorNode;
    current = currentNode;
    if (IsComposite(cursor) && cursor == current && IsType(cursor->parent, NodeType::Undefined) &&
        cursor == cursor->parent->firstChild)
        current = currentNode = cursor->parent;
    if (IsUndefinedPair(current))
        return RemoveCurrent(node);
    if (current == cursor && IsStacked(node))
        return WrapForInsert(current, node);

    Node_Object *top = TopOfPart(current);
    if (IsRelation(node) && top != root) {
        ShowError(this, kRelationNotAllowed);
        return true;
    }
    if (IsLeaf(top)) {
        // The waiting minus goes to the empty operand that already stands here, before the
        // placeholder added behind it could take it.
        if (top->type == NodeType::Terminal && nextTermNegative) {
            top->sign = '-';
            nextTermNegative = false;
        }
        return WrapForInsert(top, node);
    }
    if (IsRelation(current) && current->lastChild == cursor && cursor->type == NodeType::Terminal &&
        nextTermNegative) {
        cursor->sign = '-';
        nextTermNegative = false;
        return WrapForInsert(cursor, node);
    }
    // The new operator does not fit below the node at the cursor, so it is placed from one level
    // up. The member has to change with the local variable, because the ClassifyForInsert call
    // below reads the member.
    if (cursor == current && ClassifyForInsert(this, node) == 2 && current != top &&
        current != currentLine && current->parent)
        current = currentNode = current->parent;

    const bool atEnd = IsCursorAtEnd();
    switch (ClassifyForInsert(this, node)) {
    case 1:
        return PlaceAboveCursor(node, cursor, atEnd);
    case 2:
        return PlaceBesideCurrent(node, cursor, current, atEnd);
    default:
        return ContinueCurrent(current, atEnd);
    }
}

bool Tree_Object::RefusesSystemLine(Node_Object *node)
{
    const bool systems = PackageFlag("type/system");
    if (IsLineList(root) && IsLineList(node)) {
        // Once one line of a system is a relation, a further line is accepted only while the
        // cursor's line is a relation too. FindCurrentLine has to run first, as currentLine is
        // tested here.
        FindCurrentLine();
        bool someRelation = false;
        for (Node_Object *line = root->firstChild; line; line = line->next)
            someRelation = someRelation || IsRelation(line);
        if (someRelation && !IsRelation(currentLine)) {
            ShowError(this, kEnterEquation);
            return true;
        }
    }
    if (!systems &&
        ((IsRelation(root) && IsLineList(node)) || (IsLineList(root) && IsRelation(node)))) {
        ShowError(this, kNoSystem);
        return true;
    }
    return false;
}

// The first time, node becomes the root, with the old expression as its first line and the cursor
// in its last, and the answer is false because node is in use. Later calls add an empty holder to
// the existing list and return true, so that the caller frees node.
bool Tree_Object::InsertSystemLine(Node_Object *node)
{
    if (!IsLineList(root)) {
        while (node->childCount < 2)
            Node_Object::InsertChildAfter(NodeBuilder::EmptyHolder(this), node, node->lastChild);
        Node_Object *expression = root;
        const char expressionSign = expression->sign;
        root = node;
        Node_Object::ReplaceBy(node->firstChild, expression, true);
        expression->sign = expressionSign;
        root = node;
        cursorNode = currentNode = currentLine = node->lastChild;
        return false;
    }
    // A list of seven lines can still grow to eight; the ninth is refused.
    if (root->childCount >= kMaxLines) {
        ShowError(this, kTooManyLines);
        return true;
    }
    FindCurrentLine();
    auto *line = NodeBuilder::EmptyHolder(this);
    AppendOperand(line, root);
    cursorNode = currentNode = currentLine = line;
    SetCursorAtEdge(true);
    return true;
}

// After an equality no second relation is allowed, and an equality cannot follow an inequality.
// Two inequalities need the package flag, and a third is refused. NestDoubleInequality hangs the
// second one below the first as its last child, so a relation found there marks a full chain such
// as a<b<c.
bool Tree_Object::RefusesSecondRelation(Node_Object *node)
{
    Node_Object *line = currentLine;
    if (!IsRelation(line) || !IsRelation(node))
        return false;
    const bool lineInequality = line->type != NodeType::Equal;
    const bool nodeInequality = node->type != NodeType::Equal;
    int refusal = kNoMessage;
    if (!PackageFlag("type/double-inequality") && lineInequality && nodeInequality)
        refusal = kNoDoubleInequality;
    else if (!lineInequality)
        refusal = nodeInequality ? kSymbolNotAllowed : kSecondEquality;
    else if (!nodeInequality)
        refusal = kSymbolNotAllowed;
    else if (IsRelation(line->lastChild))
        refusal = kTooManyInequalities;
    if (refusal == kNoMessage)
        return false;
    ShowError(this, refusal);
    return true;
}

// True means that the insertion was run again from the start, with its result in unused. After
// false the caller goes on with the same node, though the cursor may have moved.
bool Tree_Object::StartedAgainBetweenFactors(Node_Object *node, bool &unused)
{
    Node_Object *left = nullptr;
    Node_Object *right = nullptr;
    if (!BetweenJuxtaposedFactors(this, left, right))
        return false;
    if (node->type != NodeType::Multiply && !IsStacked(node)) {
        // The invisible multiplication goes first; the operands it joined
        // then take the new operator.
        KeyInput key;
        // Seen from the left factor the joint lies ahead of the caret, from the right one it lies
        // behind it.
        key.key = cursorNode == left ? Qt::Key_Delete : Qt::Key_Backspace;
        DeleteAtEdge(this, key);
        // Only a delete that parted the two factors starts the insertion
        // again; where it could not, the operator goes in as between any two
        // factors.
        Node_Object *stillLeft = nullptr;
        Node_Object *stillRight = nullptr;
        // This test also ends the recursion: with the same pair still joined, InsertAtCursor would
        // come straight back here.
        if (!BetweenJuxtaposedFactors(this, stillLeft, stillRight) || stillLeft != left ||
            stillRight != right) {
            unused = InsertAtCursor(node);
            return true;
        }
    }
    // A fraction or power typed between two factors takes the left one: between a and b a power
    // gives a^□·b, even with the cursor on b.
    if (IsStacked(node) && cursorNode == right) {
        cursorNode = left;
        SetCursorAtEdge(true);
        UpdateCursorLeftNode();
    }
    return false;
}

// The operator takes the cursor's place and draws the operand there into itself: in a+b with the
// caret behind b, a product gives a + b·□. For a fraction or power the caret's side decides which
// part the operand fills, and the cursor goes to the other.
bool Tree_Object::PlaceAboveCursor(Node_Object *node, Node_Object *cursor, bool atEnd)
{
    if (IsBox(node))
        return true;
    Node_Object::ReplaceBy(cursor, node, false);
    if (currentLine == cursor)
        currentLine = node;
    currentNode = node;
    if (IsStacked(node)) {
        cursor->sign = '+';
        Node_Object *part = atEnd ? node->firstChild : node->lastChild;
        ReplaceNode(part, cursor, true);
        cursorNode = atEnd ? node->lastChild : node->firstChild;
        SetCursorAtEdge(false);
        return false;
    }
    Node_Object::InsertChildAfter(cursor, node, nullptr);
    // A sum or relation leaves the minus on its operand, as in -a+□. Other operators take it on
    // themselves, as in -(a·□), so it must not stay on the operand and count twice.
    if (node->type == NodeType::Plus || IsRelation(node))
        node->sign = '+';
    else
        cursor->sign = '+';
    cursorNode = cursor;
    AppendPlaceholder(node);
    return false;
}

bool Tree_Object::PlaceBesideCurrent(Node_Object *node, Node_Object *cursor, Node_Object *current,
                                     bool atEnd)
{
    switch (ChooseInsertWay(this, node, cursor, current, atEnd)) {
    case InsertWay::Split:
        return SplitAtCursor(node, cursor, atEnd);
    case InsertWay::Wrap: {
        if (WrapForInsert(current, node))
            return true;
        Node_Object *now = currentNode;
        if (now && now->firstChild && !IsLineList(now) && !IsRelation(now) &&
            now->type != NodeType::Plus) {
            now->sign = now->firstChild->sign;
            now->firstChild->sign = '+';
        }
        return false;
    }
    case InsertWay::AdoptRoot:
        return AdoptCurrent(node, current, true);
    case InsertWay::AdoptInPlace:
        return AdoptCurrent(node, current, false);
    }
    return false;
}

// The operator first takes just the operand at the cursor and an empty one, and RemoveCurrent then
// raises it as far as needed. In a·b with the caret behind a, a plus gives (a+□)·b and then a +
// □·b.
bool Tree_Object::SplitAtCursor(Node_Object *node, Node_Object *cursor, bool atEnd)
{
    Node_Object::ReplaceBy(cursor, node, false);
    if (currentLine == cursor)
        currentLine = node;
    Node_Object *placeholder = nullptr;
    // A fraction or power in operator form brings its two empty parts
    // along: what it takes in fills one of them instead of joining them as
    // a further child.
    if (IsStacked(node)) {
        cursor->sign = '+';
        ReplaceNode(atEnd ? node->firstChild : node->lastChild, cursor, true);
        placeholder = atEnd ? node->lastChild : node->firstChild;
    } else {
        node->sign = '+';
        Node_Object::InsertChildAfter(cursor, node, nullptr);
        placeholder = new Terminal_Object(this);
        Node_Object::InsertChildAfter(placeholder, node, atEnd ? cursor : nullptr);
        // With the caret in front, the placeholder comes first and the waiting minus falls on the
        // old operand: a minus typed before b gives □-b.
        if (nextTermNegative) {
            node->lastChild->sign = '-';
            nextTermNegative = false;
        }
    }
    currentNode = node;
    // True from RemoveCurrent is a refusal, yet the answer here is false because node is already
    // part of the tree. MakeRelationSymbol sees insertionRefused and frees node together with the
    // changed tree.
    if (RemoveCurrent(node))
        return false;
    // Set after RemoveCurrent, which moves the cursor and may have put the placeholder under a
    // different operator.
    cursorNode = placeholder;
    SetCursorAtEdge(false);
    currentNode = placeholder->parent;
    return false;
}

bool Tree_Object::AdoptCurrent(Node_Object *node, Node_Object *current, bool atRoot)
{
    // A fraction or power in operator form takes the current node into its
    // first part rather than as a further child.
    const bool parts = IsStacked(node);
    // The root has no parent whose links could be changed, so the root pointer itself is moved to
    // node.
    if (atRoot) {
        Node_Object *old = root;
        root = node;
        node->sign = old->sign;
        if (!parts)
            Node_Object::InsertChildAfter(old, node, nullptr);
    } else {
        Node_Object::ReplaceBy(current, node, false);
        if (!parts)
            Node_Object::InsertChildAfter(current, node, nullptr);
    }
    if (currentLine == current)
        currentLine = node;
    currentNode = node;
    if (!IsRelation(node) && !IsLineList(node) && node->type != NodeType::Plus) {
        node->sign = current->sign;
        current->sign = '+';
    } else {
        node->sign = '+';
    }
    if (parts) {
        ReplaceNode(node->firstChild, current, true);
        cursorNode = node->lastChild;
        SetCursorAtEdge(false);
        return false;
    }
    AppendPlaceholder(node);
    return false;
}

// The current operator is already of the right kind and gains an empty operand. True tells the
// caller that node was not needed.
bool Tree_Object::ContinueCurrent(Node_Object *current, bool atEnd)
{
    auto *placeholder = new Terminal_Object(this);
    AppendOperand(placeholder, current);
    // An empty place put in front takes over the sign that stood there: a-b with the caret before
    // b becomes a-□+b, and a waiting minus then makes it a-□-b.
    if (!atEnd && placeholder->next) {
        placeholder->sign = placeholder->next->sign;
        placeholder->next->sign = '+';
    }
    if (nextTermNegative) {
        Node_Object *negative = atEnd ? placeholder : placeholder->next;
        if (negative)
            negative->sign = '-';
        nextTermNegative = false;
    }
    return true;
}

namespace {

// The line as it was before an insertion, to go back to when a relation is
// refused after the tree was already changed: a copy of the expression and
// the way down to the cursor node with its caret.
struct LineBackup
{
    Node_Object *copy = nullptr;
    // Child indexes from the root down: {1, 2} is the third child of the root's second child. An
    // empty path stands for the root itself.
    std::vector<int> path;
    int caret = 0;
    int side = 0;
    bool nextTermNegative = false;

    static int CaretOf(Node_Object *node)
    {
        if (node->type == NodeType::Value)
            return static_cast<Value_Object *>(node)->textRecord.caret;
        if (node->type == NodeType::Literal)
            return static_cast<Literal_Object *>(node)->headRecord.caret;
        return 0;
    }

    void Take(Tree_Object *line)
    {
        copy = line->root->CloneSubtree();
        Node_Object::SetOwnerRecursive(line, copy);
        nextTermNegative = line->nextTermNegative;
        Node_Object *cursor = line->cursorNode;
        if (!cursor)
            return;
        caret = CaretOf(cursor);
        side = cursor->cursorSide;
        for (Node_Object *node = cursor; node && node != line->root; node = node->parent) {
            // A cursor whose ancestors end before the root is not part of the line. Its path is
            // cleared, and Follow then gives the root.
            if (!node->parent) {
                path.clear();
                return;
            }
            int index = 0;
            for (Node_Object *sibling = node->parent->firstChild; sibling != node;
                 sibling = sibling->next)
                ++index;
            path.insert(path.begin(), index);
        }
    }

    Node_Object *Follow(Node_Object *node) const
    {
        for (int index : path) {
            Node_Object *child = node->ChildAt(index);
            if (!child)
                return node;
            node = child;
        }
        return node;
    }
};

} // namespace

// True also means that there was no pair to join.
bool Tree_Object::JoinPairAsProduct(Node_Object *node)
{
    if (!node || !IsUndefinedPair(node->parent))
        return true;
    return MakeRelationSymbol(NodeType::Multiply);
}

// False means that the insertion was refused and the line replaced by its copy, so node pointers
// taken before the call then name deleted nodes. True covers the other endings, including an
// operator that melted into another or was not needed.
bool Tree_Object::MakeRelationSymbol(int type)
{
    Node_Object *node = NodeBuilder::Operator(type, this);
    if (!node || !root)
        return true;

    // A node may be refused deep in the settling, after the tree has
    // changed (a relation below the top of a part, found only once the
    // operands around the cursor were regrouped): the line then goes back
    // to what it was before.
    LineBackup backup;
    backup.Take(this);
    // The node may melt into a like operator and be gone afterwards.
    const bool relation = IsRelation(node);
    // Cleared first, so that an earlier refusal is not taken for one of this insertion.
    insertionRefused = false;
    const bool declined = InsertAtCursor(node);
    if (insertionRefused) {
        insertionRefused = false;
        ClearMarks();
        Node_Object *changed = root;
        root = backup.copy;
        // These would point into the tree that is deleted below. The cursor is found again in the
        // copy by its path.
        currentNode = currentLine = dragAnchor = nullptr;
        cursorNode = backup.Follow(root);
        // A declined node stands outside the tree and needs a deletion of its own; one that was
        // placed goes with the changed tree.
        if (declined && node != changed)
            Node_Object::DeleteSubtree(node);
        Node_Object::DeleteSubtree(changed);
        if (cursorNode->type == NodeType::Value)
            static_cast<Value_Object *>(cursorNode)->textRecord.caret = backup.caret;
        else if (cursorNode->type == NodeType::Literal)
            static_cast<Literal_Object *>(cursorNode)->headRecord.caret = backup.caret;
        cursorNode->cursorSide = backup.side;
        nextTermNegative = backup.nextTermNegative;
        UpdateCursorLeftNode();
        FindCurrentLine();
        return false;
    }
    Node_Object::DeleteSubtree(backup.copy);
    if (relation && !declined)
        NestDoubleInequality();
    BracketDivisionsInProducts(root);
    if (declined && node != root)
        Node_Object::DeleteSubtree(node);
    return true;
}

// A second inequality typed at the end arrives as (a<b)<c and is turned into a<(b<c): b moves into
// the second relation, which becomes the last child of the first. RefusesSecondRelation relies on
// this shape.
void Tree_Object::NestDoubleInequality()
{
    FindCurrentLine();
    Node_Object *outer = currentLine;
    if (!IsRelation(outer) || outer->childCount != 2 || !IsRelation(outer->firstChild))
        return;
    Node_Object *inner = outer->firstChild;
    if (inner->childCount != 2)
        return;
    Node_Object *middle = inner->lastChild;
    Node_Object::Unlink(inner, false);
    Node_Object::ReplaceBy(outer, inner, false);
    Node_Object::Unlink(middle, false);
    Node_Object::InsertChildAfter(middle, outer, nullptr);
    Node_Object::InsertChildAfter(outer, inner, inner->firstChild);
    if (currentLine == outer)
        currentLine = inner;
}

// The node belongs to this method from the call on. False is returned when the product needed
// beside an operand was refused; the other endings give true, even where node was deleted without
// being placed.
bool Tree_Object::InsertStructure(Node_Object *node)
{
    if (!node)
        return true;
    if (!root) {
        Node_Object::DeleteSubtree(node);
        return true;
    }
    if (!cursorNode)
        cursorNode = root;
    const bool structure = IsBox(node) || (IsStacked(node) && node->form == 0);
    // Beside an existing operand the product comes first, and the structure then replaces the
    // empty place it leaves.
    if (structure && cursorNode->type != NodeType::Terminal &&
        cursorNode->type != NodeType::Undefined && !MakeRelationSymbol(NodeType::Multiply)) {
        Node_Object::DeleteSubtree(node);
        return false;
    }
    Node_Object *cursor = cursorNode;
    if (structure && cursor->type == NodeType::Terminal) {
        if (IsType(cursor->parent, NodeType::Mixed)) {
            Node_Object::DeleteSubtree(node);
            return true;
        }
        ReplaceNode(cursor, node, true);
        currentNode = node;
        cursorNode = node->firstChild ? node->firstChild : node;
        if (cursorNode != node && !IsLeaf(cursorNode) && cursorNode->firstChild) {
            cursorNode = cursorNode->firstChild;
            UpdateCursorLeftNode();
        }
        SetCursorAtEdge(false);
        return true;
    }
    if (cursor->type == NodeType::Undefined || !structure) {
        if (InsertAtCursor(node))
            Node_Object::DeleteSubtree(node);
        return true;
    }
    Node_Object::DeleteSubtree(node);
    return true;
}

// Acts on a leaf that has no parent or stands directly in a line list; one inside an operator is
// left alone. The holder gets '+', because the leaf keeps its own minus below it.
void Tree_Object::WrapLoneOperand()
{
    Node_Object *leaf = cursorNode ? cursorNode : root;
    if (!IsLeaf(leaf) || (leaf->parent && !IsLineList(leaf->parent)))
        return;
    auto *holder = NodeBuilder::EmptyHolder(this);
    Node_Object::ReplaceBy(leaf, holder, false);
    holder->sign = '+';
    if (currentLine == leaf)
        currentLine = holder;
    Node_Object::InsertChildAfter(leaf, holder, nullptr);
    cursorNode = leaf;
    UpdateCursorLeftNode();
}
