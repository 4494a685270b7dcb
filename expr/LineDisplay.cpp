// Measuring, placing and painting a whole line, clicks, rectangle selection and step highlights.
#include "expr/LineDisplay.h"

#include "expr/LineHost.h"
#include "expr/LineStep.h"
#include "expr/LineStyle.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/PartRows.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QPainter>

#include <algorithm>

namespace {

// Items of the line that are measured, placed and painted as one box.
bool IsBoxItem(int type)
{
    switch (type) {
    case NodeType::Dive:
    case NodeType::Root:
    case NodeType::Parenthesis:
    case NodeType::Power:
    case NodeType::Log:
    case NodeType::Abs:
    case NodeType::Mixed:
    case NodeType::Trig:
    case NodeType::Matrix:
    case NodeType::MatrixDet:
    case NodeType::MatrixInv:
        return true;
    default:
        return false;
    }
}

bool IsLeafItem(int type)
{
    return type == NodeType::Literal || type == NodeType::Value || type == NodeType::Terminal;
}

// Nodes that draw their sign between their children.
bool DrawsSigns(const Node_Object *node)
{
    const int category = node->Category();
    return category == NodeCategory::Operator || category == NodeCategory::Relation;
}

bool IsEmptyOperator(const Node_Object *node)
{
    return node->type == NodeType::Undefined && node->childCount == 0;
}

// Sizes the operator's sign at level 0 the way the walks draw it.
void SizeSign(Node_Object *op, Node_Object *child)
{
    auto *symbol = static_cast<Symbol_Object *>(op);
    symbol->level = 0;
    if (IsInvisibleProduct(op, child))
        Symbol_Object::CalcSymbolSize(symbol);
    else
        symbol->Measure();
}

// Down through operators and relations to the first or last item.
Node_Object *EdgeItem(Node_Object *node, bool last)
{
    Node_Object *item = last ? node->lastChild : node->firstChild;
    while (item && DrawsSigns(item)) {
        Node_Object *child = last ? item->lastChild : item->firstChild;
        if (!child)
            break;
        item = child;
    }
    return item;
}

// Painting a row child puts back the sign marks a finished selection may
// have left; a child passed over out of sight gets the same.
void ForgetSignMarks(Node_Object *node)
{
    if (!node || IsBoxItem(node->type) || IsLeafItem(node->type) || !DrawsSigns(node))
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (child == node->firstChild)
            child->signSelected = false;
        if (HasSignBefore(node, child))
            node->selected = false;
        ForgetSignMarks(child);
    }
}

// The layout signature takes in a measured box of the row with its node.
void MixIntoSignature(quint64 &signature, const Node_Object *node, int extra = 0)
{
    const quint64 parts[] = {quint64(reinterpret_cast<quintptr>(node)),
                             quint64(uint(node->size.width)),
                             quint64(uint(node->size.ascent)),
                             quint64(uint(node->size.descent)),
                             quint64(uchar(node->sign)),
                             quint64(uint(extra))};
    for (const quint64 part : parts)
        signature = (signature ^ part) * 0x100000001b3ULL;
}

// Glyphs reach a little beyond their boxes (italics, brackets, highlight
// frames), so a child counts as out of sight only this far off.
constexpr int kPaintSlack = 24;

} // namespace

void PaintHighlightBoxes(Node_Object *node, QPainter *painter)
{
    for (int i = 0; i < 4; ++i) {
        if (node->boxMarked[i])
            painter->fillRect(node->boxRect[i], node->boxColor[i]);
    }
}

void Tree_Object::MeasureRow(Node_Object *node)
{
    if (node == root) {
        dirtyRect = rect;
        runWidth = maxAscent = maxDescent = itemCount = 0;
        if (!root)
            return;
        if (IsEmptyOperator(root)) {
            root->Measure();
            MixIntoSignature(layoutSignature, root);
            runWidth += root->size.width;
            runAscent = root->size.ascent;
            runDescent = root->size.descent;
            maxAscent = std::max(maxAscent, runAscent);
            maxDescent = std::max(maxDescent, runDescent);
            ++itemCount;
        }
    }
    if (!node)
        return;
    if (node->type == NodeType::Forest) {
        node->Measure();
        MixIntoSignature(layoutSignature, node);
        runWidth = node->size.width;
        runAscent = node->size.ascent;
        runDescent = node->size.descent;
        maxAscent = std::max(maxAscent, runAscent);
        maxDescent = std::max(maxDescent, runDescent);
        ++itemCount;
        return;
    }
    if (!IsBoxItem(node->type) && !IsLeafItem(node->type)) {
        const bool signs = DrawsSigns(node);
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (signs && HasSignBefore(node, child)) {
                SizeSign(node, child);
                MixIntoSignature(layoutSignature, node, 1);
                AddSizeToRow(node, runWidth, maxAscent, maxDescent, itemCount);
            } else if (signs && child == node->firstChild && node->sign == '-') {
                MixIntoSignature(layoutSignature, node, 2);
                MeasureSignGlyph(node, 0, runWidth, maxAscent, maxDescent, itemCount);
                // An operator not decided yet keeps its minus apart from its operands.
                if (node->type == NodeType::Undefined)
                    runWidth += 7;
            }
            MixIntoSignature(layoutSignature, child, 3);
            MeasureRow(child);
        }
        return;
    }
    if (node->sign == '-')
        MeasureSignGlyph(node, 0, runWidth, maxAscent, maxDescent, itemCount);
    node->MeasureInRow(0, runWidth, maxAscent, maxDescent, itemCount);
    MixIntoSignature(layoutSignature, node, 4);
}

void Tree_Object::Measure()
{
    layoutSignature = 0xcbf29ce484222325ULL;
    runWidth = maxAscent = maxDescent = itemCount = 0;
    dirtyRect = rect;
    if (root)
        MeasureRow(root);
    if (itemCount > 1)
        runWidth += (itemCount - 1) * itemGap;
    size.width = runWidth + 2 * margin;
    size.ascent = maxAscent + margin;
    size.descent = maxDescent + margin;
    size.x = rect.left();
    size.baseline = rect.top();
    SetGeometry(BoxRect(size), size.ascent);
}

void Tree_Object::MoveTo(int x, int y)
{
    Frame::MoveTo(x, y);
    if (!root)
        return;
    // Measuring places the line and the page places it again right after:
    // a line put where it stands with the boxes it had keeps its places,
    // unless a click or a selection waits to be resolved by the placing.
    // A line list is placed by the explanation panel's state as well.
    if (placedSignature == layoutSignature && x == placedX && y == placedBaseline &&
        !clickPending && !selecting && selectionRect.isNull() && root->type != NodeType::Forest) {
        size.x = x;
        size.baseline = y;
        return;
    }
    ArrangeRow(root, x, y);
    placedSignature = layoutSignature;
}

void Tree_Object::ArrangeRow(Node_Object *node, int x, int baseline)
{
    if (!node)
        return;
    if (node == root) {
        size.x = x;
        size.baseline = baseline;
        placedX = x;
        placedBaseline = baseline;
        runX = x + margin;
        runBaseline = baseline;
        if (IsEmptyOperator(root)) {
            root->SetPosition(runX, runBaseline);
            runX += root->size.width + itemGap;
        }
    }
    if (node->type == NodeType::Forest) {
        if (host && host->ExplanationPanelOpen()) {
            // While an explanation is shown the system is one box.
            node->SetPosition(runX, runBaseline);
            if (clickPending && BoxRect(node->size).contains(clickPoint))
                static_cast<Forest_Object *>(node)->ClickRows(clickPoint.x(), clickPoint.y(), x,
                                                              baseline);
        } else {
            node->Arrange(runX, runBaseline);
        }
        return;
    }
    if (!IsBoxItem(node->type) && !IsLeafItem(node->type)) {
        const bool signs = DrawsSigns(node);
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            const int start = runX;
            if (signs && HasSignBefore(node, child)) {
                if (IsInvisibleProduct(node, child))
                    Symbol_Object::PlaceCompactSymbol(node, 0, runX, runBaseline, itemGap);
                else
                    Symbol_Object::PlaceSymbol(node, 0, runX, runBaseline, itemGap);
            } else if (signs && child == node->firstChild && node->sign == '-') {
                const int gap = node->type == NodeType::Undefined ? 8 : itemGap;
                ArrangeSignGlyph(node, 0, runX, runBaseline, gap);
            }
            ArrangeRow(child, runX, runBaseline);
            child->rowSpan = runX - start;
            child->rowSpanSignature = layoutSignature;
        }
        return;
    }
    if (node->sign == '-')
        ArrangeSignGlyph(node, 0, runX, runBaseline, itemGap);
    node->Arrange(runX, runBaseline);
}

void Tree_Object::PaintRow(Node_Object *node, QPainter *painter, int x, int baseline)
{
    if (!node)
        return;
    PaintHighlightBoxes(node, painter);
    if (node == root) {
        size.x = x;
        size.baseline = baseline;
        runX = x + margin;
        runBaseline = baseline;
        if (IsEmptyOperator(root)) {
            root->SetPosition(runX, runBaseline);
            root->Draw(painter);
            runX += root->size.width + itemGap;
        }
    }
    if (node->type == NodeType::Forest) {
        // Inside a row a line list is nothing; at the root it draws its rows.
        static_cast<Forest_Object *>(node)->Draw(painter, runX, runBaseline);
        return;
    }
    if (!IsBoxItem(node->type) && !IsLeafItem(node->type)) {
        const bool signs = DrawsSigns(node);
        // An operator's box is that of the sign it drew last; placing left it
        // at its last sign, where painting all of the row would leave it too.
        const SizeRecord placedSign = node->size;
        bool passedOver = false;
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (child == node->firstChild)
                child->signSelected = false;
            if (paintBounded && child->rowSpanSignature == layoutSignature &&
                (runX > paintRight || runX + child->rowSpan < paintLeft)) {
                // Out of sight: only the place it takes, so that a key on a long
                // line repaints what can be seen instead of the whole line.
                if (signs && HasSignBefore(node, child))
                    node->selected = false;
                ForgetSignMarks(child);
                runX += child->rowSpan;
                passedOver = true;
                continue;
            }
            if (signs && HasSignBefore(node, child)) {
                if (IsInvisibleProduct(node, child))
                    Symbol_Object::PlaceMarkedCompactSymbol(node, 0, runX, runBaseline, itemGap,
                                                            child, false);
                else
                    Symbol_Object::PlaceMarkedSymbol(node, 0, runX, runBaseline, itemGap, child,
                                                     false, painter);
            } else if (signs && child == node->firstChild && node->sign == '-') {
                const int gap = itemGap + (node->type == NodeType::Undefined ? 7 : 0);
                PaintSignGlyph(node, 0, runX, runBaseline, gap, painter);
            }
            PaintRow(child, painter, runX, runBaseline);
        }
        if (passedOver)
            node->size = placedSign;
        return;
    }
    if (node->sign == '-')
        PaintSignGlyph(node, 0, runX, runBaseline, itemGap, painter);
    node->Paint(runX, runBaseline, painter);
}

void Tree_Object::Paint(QPainter *painter)
{
    if (selecting)
        painter->fillRect(selectionBounds, NodeTextColor());
    if (root)
        PaintAt(painter, rect.left(), rect.top() + ascent);
}

void Tree_Object::PaintAt(QPainter *painter, int x, int y)
{
    // Painting places what it paints: elsewhere, the placing no longer stands.
    if (x != placedX || y != placedBaseline)
        placedSignature = 0;
    Frame::MoveTo(x, y);
    painter->setFont(NodeFont(0));
    PaintRow(root, painter, x, y);
}

void Tree_Object::PaintExposed(QPainter *painter, const QRect &exposed)
{
    // Children are passed over by the places the latest placing gave them,
    // so only a line painted where it was placed, with nothing being
    // selected (painting marks the selected signs), paints less than all.
    paintBounded = !selecting && rect.left() == placedX && rect.top() + ascent == placedBaseline;
    paintLeft = exposed.left() - kPaintSlack;
    paintRight = exposed.right() + kPaintSlack;
    Paint(painter);
    paintBounded = false;
}

void Tree_Object::ClickAt(int x, int y)
{
    if (!BoxRect(size).contains(x, y)) {
        DropLeadingPlaceholder();
        if (root && root->type == NodeType::Forest)
            static_cast<Forest_Object *>(root)->ClickBeside(x, y, BoxRect(size));
        else
            PlaceCursorAtEnd();
    }
    if (cursorNode && IsUndefinedPair(cursorNode->parent)) {
        // Operands typed side by side become a product when the cursor leaves them.
        JoinPairAsProduct(cursorNode);
        DropLeadingPlaceholder();
    }
    if (cursorNode && cursorNode->type == NodeType::Value &&
        static_cast<Value_Object *>(cursorNode)->text.endsWith(QLatin1Char('.'))) {
        // The number may not be left open; the page says so when the
        // mouse button is released.
        if (host)
            host->ExpectDigit();
        return;
    }
    if (cursorNode && cursorNode->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(cursorNode);
        literal->subscriptRecord.active = false;
        literal->headRecord.active = true;
    }
    selectionBounds = QRect();
    if (selecting) {
        ClearMarksBelow(root);
        selecting = false;
    }
    clickPoint = QPoint(x, y);
    clickPending = true;
    if (host)
        host->SetCaretVisible(false);
    ArrangeRow(root, rect.left(), rect.top() + ascent);
    if (style)
        style->UpdateSelectionActions(false, false);
    ArrangeRow(root, rect.left(), rect.top() + ascent);
    Repaint(true);
    clickPending = false;
}

void Tree_Object::DropLeadingPlaceholder()
{
    if (!cursorNode)
        cursorNode = root;
    Node_Object *placeholder = cursorNode;
    if (!placeholder || placeholder->type != NodeType::Terminal || !placeholder->parent ||
        placeholder->parent->firstChild != placeholder || !placeholder->next ||
        placeholder->next->sign != '-')
        return;
    Node_Object *node = placeholder->next;
    for (Node_Object **reference :
         {&currentNode, &currentLine, &dragAnchor, &selectionStart, &selectionEnd}) {
        if (*reference == placeholder)
            *reference = nullptr;
    }
    Node_Object::Unlink(placeholder, true);
    while (DrawsSigns(node) && node->firstChild)
        node = node->firstChild;
    cursorNode = node;
    UpdateCursorLeftNode();
    SetCursorAtEdge(false);
}

void Tree_Object::PlaceCursorAtEnd()
{
    PlaceCursorAtEnd(root);
}

void Tree_Object::PlaceCursorAtEnd(Node_Object *item)
{
    Node_Object *node = item;
    while (node && node->lastChild &&
           (DrawsSigns(node) || node->Category() == NodeCategory::LineList))
        node = node->lastChild;
    cursorNode = node;
    SetCursorAtEdge(true);
    UpdateCursorLeftNode();
    currentLine = nullptr;
}

void Tree_Object::SelectInRect(bool update, QRect rectangle)
{
    reservedFlag = false;
    if (!dragAnchor)
        dragAnchor = cursorNode;
    ClearMarksBelow(root);
    selectionRect = rectangle;
    selectionBounds = QRect();
    selecting = true;
    ArrangeRow(root, rect.left(), rect.top() + ascent);
    Repaint(update);
}

void Tree_Object::SelectionChanged(int, int)
{
    selecting = true;
    if (!style)
        return;
    if (selectionBounds != QRect())
        style->UpdateSelectionActions(true, HasSelection());
    else
        style->UpdateSelectionActions(false, false);
}

void Tree_Object::HighlightStepTarget(Tree_Object *explained, Tree_Object *line, int step,
                                      PanelPlacement placement)
{
    if (!line)
        return;
    if (!explained || step < 0 || step >= static_cast<int>(explained->explanations.size())) {
        HighlightNode(line->root, line, false, false);
        return;
    }
    LineStep *explanation = explained->explanations[step].get();
    Node_Object *target = explanation->FindTarget(line, placement);
    if (!target)
        return;
    HighlightNode(target, line, explanation->highlightMinus, explanation->highlightPlus);
}

void Tree_Object::HighlightNode(Node_Object *node, Tree_Object *line, bool markMinus, bool markPlus)
{
    if (!node || !line)
        return;
    line->selecting = true;
    node->selected = true;
    line->selectionRect = QRect();
    if (node == line->root) {
        line->Measure();
        line->MarkSubtree(line->root);
        line->selectionRect = line->selectionBounds = BoxRect(line->size);
        return;
    }
    const int category = node->Category();
    if (category != NodeCategory::Operator && category != NodeCategory::Relation &&
        category != NodeCategory::LineList) {
        node->signSelected = true;
        line->Repaint(true);
        const int left = (node->sign == '-' && markMinus) ? node->size.x - 4 : node->size.x;
        line->selectionBounds = QRect(
            QPoint(left, node->size.baseline - node->size.ascent),
            QPoint(left + node->size.width - 1, node->size.baseline + node->size.descent - 1));
        line->selectionRect = line->selectionBounds;
        return;
    }
    if ((node->sign == '-' && markMinus) || (node->sign == '+' && markPlus))
        node->signSelected = true;
    Node_Object *first = EdgeItem(node, false);
    Node_Object *last = EdgeItem(node, true);
    if (!first || !last)
        return;
    const char parentSign = first->parent ? first->parent->sign : '+';
    if ((markMinus && (first->sign == '-' || parentSign == '-')) ||
        (markPlus && (first->sign == '+' || parentSign == '+')))
        first->signSelected = true;
    int left = first->size.x;
    if ((markMinus || markPlus) && first->signSelected)
        left -= 4;
    line->selectionBounds = QRect(
        QPoint(left, first->size.baseline - first->size.ascent),
        QPoint(last->size.x + last->size.width - 1, last->size.baseline + last->size.descent - 1));
    line->selectionRect = line->selectionBounds;
}
