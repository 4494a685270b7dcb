// Bringing trees back into the canonical shape after editing and parsing, and the line-count
// command.
#include "expr/Tree_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

char Flipped(char sign)
{
    return sign == '-' ? '+' : '-';
}

// The sign of a node standing for a signed container around it.
char TimesSign(char outer, char inner)
{
    return outer == inner ? '+' : '-';
}

} // namespace

// --- Tidy ----------------------------------------------------------------

bool Tree_Object::Tidy(Node_Object *&node)
{
    if (!node)
        return false;

    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        Node_Object *place = child;
        if (!Tidy(place))
            return false;
        // A removed leading placeholder hands its place to the term after
        // it, which has not been looked at yet.
        child = place == following ? following : place->next;
    }

    if (node->type == NodeType::Undefined) {
        if (node->childCount == 0) {
            if (host) {
                host->ShowError(host->SolveMode() ? kEnterEquationOrExpression : kEnterEquation);
                host->SetEditable(true);
            }
            return false;
        }
        Node_Object *parent = node->parent;
        if (node->childCount == 1 && (!parent || parent->type == NodeType::Forest)) {
            const bool wasCurrent = currentNode == node;
            node = DissolveSigned(node);
            if (parent && wasCurrent)
                currentNode = parent;
            if (host)
                host->UpdateProblem(this);
            return true;
        }
        // Operands typed side by side are a product: the insertion logic
        // puts a multiplication between them. A lone operand needs no
        // product (it would only gain an empty factor): its holder goes.
        if (node->childCount == 1) {
            node = DissolveSigned(node);
        } else {
            Node_Object *holder = node->parent;
            Node_Object *before = node->previous;
            cursorNode = node->firstChild;
            currentNode = node;
            // A refusal puts back a copy of the line: the walk's nodes are gone.
            if (!MakeRelationSymbol(NodeType::Multiply))
                return false;
            // The product may have melted into a product above it; the walk
            // then goes on with what now stands in the old place.
            if (!holder)
                node = root;
            else if (currentNode && currentNode->parent == holder)
                node = currentNode;
            else
                node = before ? before->next : holder->firstChild;
            if (!node)
                return true;
        }
    }

    if (node->type == NodeType::Plus && node->childCount == 1) {
        node = DissolveSigned(node);
        if (host)
            host->UpdateProblem(this);
    }

    if (node->type == NodeType::Terminal && node->parent) {
        Node_Object *parent = node->parent;
        if (node == parent->firstChild && node->next && node->next->sign == '-') {
            Node_Object *following = node->next;
            DropReferencesTo(node, following);
            Node_Object::Unlink(node, true);
            node = following;
            return true;
        }
        if (parent->type == NodeType::Root && node == parent->lastChild) {
            static_cast<Root_Object *>(parent)->indexVisible = false;
            Node_Object *two = new Value_Object(2.0, this);
            ReplaceNode(node, two, true);
            node = two;
            if (host)
                host->UpdateProblem(this);
            return true;
        }
        if (parent->type == NodeType::Log && node == parent->lastChild) {
            node = static_cast<Log_Object *>(parent)->FillEmptyBase();
            if (host)
                host->UpdateProblem(this);
            return true;
        }
    }
    if (node->type == NodeType::Terminal) {
        cursorNode = node;
        UpdateCursorLeftNode();
        if (host)
            host->ShowError(kEmptyParameter);
        return false;
    }
    return true;
}

Node_Object *Tree_Object::DissolveSigned(Node_Object *node)
{
    // The signs multiply, so a negative container keeps its minus.
    const char sign = TimesSign(node->sign, node->firstChild->sign);
    Node_Object *child = Dissolve(node, false);
    child->sign = sign;
    return child;
}

Node_Object *Tree_Object::Dissolve(Node_Object *node, bool childKeepsSign)
{
    Node_Object *child = node->firstChild;
    const char childSign = child ? child->sign : '+';
    ReplaceNode(node, child, true);
    if (child && childKeepsSign)
        child->sign = childSign;
    return child;
}

// --- TidyParentheses -----------------------------------------------------

Node_Object *Tree_Object::TidyParentheses(Node_Object *node, bool keepTop)
{
    bool changed = false;
    return TidyParentheses(node, keepTop, changed);
}

// Each step below that takes a container away, adds one or moves a sign
// sets changed; every other step only reads the tree.
Node_Object *Tree_Object::TidyParentheses(Node_Object *node, bool keepTop, bool &changed)
{
    // The walk goes on with the node that took the place, so each turn of
    // the loop removes a container or ends.
    for (;;) {
        if (!node)
            return nullptr;
        if (node->Category() == NodeCategory::Leaf)
            return node;

        Node_Object *first = node->firstChild;
        if (first && first != node->lastChild)
            return TidyChildren(node, keepTop, changed);

        switch (node->type) {
        case NodeType::Abs:
        case NodeType::Trig:
        case NodeType::Matrix:
        case NodeType::MatrixDet:
        case NodeType::MatrixRow:
            // These containers stay, whatever they hold.
            TidyParentheses(first, keepTop, changed);
            return node;
        default:
            break;
        }

        if (!first) {
            changed = true;
            DropReferencesTo(node, nullptr);
            Node_Object::Unlink(node, true);
            return nullptr;
        }

        // A sum of one negative term is that term.
        if (node->type == NodeType::Plus && first->sign == '-') {
            changed = true;
            node = Dissolve(node, false);
            node->sign = '-';
            continue;
        }

        TidyTurn turn;
        if (node->type == NodeType::Parenthesis && !(first->Category() == NodeCategory::Leaf))
            turn = TidyBracket(node, keepTop, changed);
        else if (node->type == NodeType::Parenthesis && node->sign == '-' && first->sign == '-')
            return node; // −(−3) stays as written.
        else
            turn = TidyLoneChild(node, keepTop, changed);
        if (!turn.goOn)
            return turn.node;
        node = turn.node;
    }
}

Node_Object *Tree_Object::TidyChildren(Node_Object *node, bool keepTop, bool &changed)
{
    Node_Object *first = node->firstChild;
    // A set-membership answer keeps its shape. The steps tidy every node
    // after each stage, and the sign is rare: the type and the first
    // character are read here before the question is asked.
    const QString *second = first->next->type == NodeType::Literal
                                ? &static_cast<const Literal_Object *>(first->next)->text
                                : nullptr;
    if (second && !second->isEmpty() && second->at(0).unicode() == kElementOfCode &&
        IsElementOf(first->next))
        return node;
    // A fraction a rule built to show the signs of its parts, both sides of
    // a relation divided by a negative number, keeps them through the one
    // tidy that follows; the next tidy moves them.
    const bool keepsSigns = node->type == NodeType::Dive && node->mark == NodeMark::ShowAsBuilt;
    if (keepsSigns) {
        changed = true;
        node->mark = NodeMark::Plain;
    }
    const bool takesSigns =
        !keepsSigns && (node->type == NodeType::Multiply || node->type == NodeType::Dive ||
                        node->type == NodeType::Divide);
    for (Node_Object *child = first; child;) {
        Node_Object *following = child->next;
        // A leaf is tidy as it stands.
        Node_Object *result = child->Category() == NodeCategory::Leaf
                                  ? child
                                  : TidyParentheses(child, keepTop, changed);
        // −a·b → −(a·b): the minus of a factor goes to the product.
        if (result && takesSigns && result->sign == '-') {
            changed = true;
            result->sign = '+';
            node->sign = Flipped(node->sign);
        }
        child = following;
    }
    return node;
}

Tree_Object::TidyTurn Tree_Object::TidyBracket(Node_Object *node, bool keepTop, bool &changed)
{
    Node_Object *first = node->firstChild;
    // ((a)) → (a)
    if (first->type == NodeType::Parenthesis && first->sign != '-') {
        changed = true;
        Dissolve(first, true);
        return {node, false};
    }
    if (!node->parent) {
        if (node->sign == '+' && !keepTop) {
            changed = true;
            return {Dissolve(node, true), true};
        }
        TidyParentheses(first, keepTop, changed);
        return {node, false};
    }
    return TidyBracketInPlace(node, keepTop, changed);
}

Tree_Object::TidyTurn Tree_Object::TidyBracketInPlace(Node_Object *node, bool keepTop,
                                                      bool &changed)
{
    Node_Object *first = node->firstChild;
    Node_Object *parent = node->parent;
    // −(−(a+b)) in a sum → (a+b)
    if (first->type == NodeType::Parenthesis && first->sign == '-' &&
        parent->type == NodeType::Plus) {
        changed = true;
        const char outerSign = node->sign;
        Node_Object *inner = Dissolve(node, false);
        inner->sign = Flipped(outerSign);
        node = TidyParentheses(inner, keepTop, changed);
        if (IsType(node, NodeType::Parenthesis))
            node->done = false;
        if (!IsType(node, NodeType::Parenthesis) || node->childCount != 1)
            return {node, false};
        first = node->firstChild;
        parent = node->parent;
    }
    const bool freeStanding = parent->type == NodeType::Dive || parent->type == NodeType::Root ||
                              parent->Category() == NodeCategory::Relation ||
                              (parent->type == NodeType::Power && node == parent->lastChild);
    if (freeStanding && node->sign != '-' && !keepTop) {
        changed = true;
        return {Dissolve(node, true), true};
    }
    TidyParentheses(first, keepTop, changed);
    return {node, false};
}

Tree_Object::TidyTurn Tree_Object::TidyLoneChild(Node_Object *node, bool keepTop, bool &changed)
{
    Node_Object *first = node->firstChild;
    Node_Object *parent = node->parent;
    if ((IsType(parent, NodeType::Log) && node == parent->firstChild) ||
        IsType(parent, NodeType::Trig)) {
        TidyParentheses(first, keepTop, changed);
        return {node, false};
    }
    if (first->sign == '-' && parent &&
        (parent->Category() == NodeCategory::Operator ||
         parent->Category() == NodeCategory::Stacked) &&
        !(node->type == NodeType::Plus && node->childCount == 1)) {
        TidyParentheses(first, keepTop, changed);
        return {node, false};
    }
    const bool standsAlone =
        node == root || !parent || parent->Category() == NodeCategory::Relation ||
        (node->type == NodeType::Parenthesis && parent->Category() == NodeCategory::Stacked);
    if (standsAlone && keepTop) {
        TidyParentheses(first, keepTop, changed);
        return {node, false};
    }
    // The container goes. Its sign and the child's multiply: −(−x) is x.
    changed = true;
    const bool bothDone = node->done && first->done;
    Node_Object *child = DissolveSigned(node);
    child->done = bothDone;
    if (child->sign == '-' && child->type == NodeType::Plus)
        child = BracketAround(child);
    return {child, true};
}

Node_Object *Tree_Object::BracketAround(Node_Object *node)
{
    auto *bracket = new Par_Object(0, this, false);
    ReplaceNode(node, bracket, false);
    Node_Object::InsertChildAfter(node, bracket, nullptr);
    node->previous = node->next = nullptr;
    node->sign = '+';
    return bracket;
}

// --- BracketDivisionsInProducts -------------------------------------------

void Tree_Object::BracketDivisionsInProducts(Node_Object *&node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *place = child;
        BracketDivisionsInProducts(place);
        child = place->next;
    }
    if (node->type == NodeType::Divide && IsType(node->parent, NodeType::Multiply)) {
        auto *bracket = new Par_Object(0, this);
        ReplaceNode(node, bracket, false);
        ReplaceNode(bracket->firstChild, node, true);
        node = bracket;
    }
}

// --- SetLineCount --------------------------------------------------------

void Tree_Object::SetLineCount(int command)
{
    TakeSnapshot();
    const bool isSystem = IsType(root, NodeType::Forest);
    switch (command) {
    case 31:
        if (isSystem && root->childCount > 1) {
            FindCurrentLine();
            const bool cursorLineRemoved = currentLine != root->firstChild;
            // Nothing may point into the lines that go.
            ClearMarks();
            if (cursorLineRemoved)
                cursorNode = currentNode = currentLine = nullptr;
            while (root->childCount > 1)
                Node_Object::Unlink(root->lastChild, true);
            Node_Object *line = root->firstChild;
            Dissolve(root, true);
            if (cursorLineRemoved)
                PlaceCursorOnLine(line);
        }
        break;
    case 32:
        if (isSystem && root->childCount == 3) {
            FindCurrentLine();
            const bool cursorLineRemoved = currentLine == root->lastChild;
            ClearMarks();
            if (cursorLineRemoved)
                cursorNode = currentNode = currentLine = nullptr;
            Node_Object::Unlink(root->lastChild, true);
            if (cursorLineRemoved)
                PlaceCursorOnLine(root->lastChild);
        } else {
            SetCursorAtEdge(true);
            AddSystemLine();
        }
        break;
    case 33:
        SetCursorAtEdge(true);
        AddSystemLine();
        if (!IsType(root, NodeType::Forest) || root->childCount != 3)
            AddSystemLine();
        break;
    default:
        break;
    }
    Repaint(true);
}

void Tree_Object::PlaceCursorOnLine(Node_Object *line)
{
    currentLine = line;
    if (IsEmptyUndefined(line)) {
        cursorNode = currentNode = line;
        return;
    }
    cursorNode = line;
    CursorToLineEdge(true);
}

void Tree_Object::AddSystemLine()
{
    // The insertion logic turns the expression into a system or adds a line,
    // with its own refusals.
    InsertStructure(new Forest_Object(this));
}
