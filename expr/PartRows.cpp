// The row walks over the parts of the two-dimensional nodes: fractions, powers, radicals, brackets
// ...
#include "expr/PartRows.h"

#include "expr/BoxLayout.h"
#include "expr/LineDisplay.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QPainter>

namespace {

// Only operators and relations draw a sign between their children; other
// containers met inside a part (a line list, a matrix row) are walked
// through without one.
bool DrawsSigns(const Node_Object *node)
{
    return IsOperatorOrRelation(node);
}

// The glyph comes from the line and not from the node, so a node without an owner has none.
// Callers test for null before they use it.
Symbol_Object *Glyph(Node_Object *node)
{
    return node->owner ? node->owner->MinusGlyph() : nullptr;
}

// The node whose minus glyph is the first thing drawn in the part rooted
// at root, or null. An operator not decided yet keeps its wide minus.
const Node_Object *OpeningMinus(Node_Object *root)
{
    // Only first children are followed, because whatever is drawn first lies on that path. For a
    // sum whose first term is a leaf with a minus, the loop passes the sum, which has no minus of
    // its own, and returns the leaf.
    for (Node_Object *node = root; node; node = node->firstChild) {
        // The default argument applies here, so a matrix ends the search even in a row that walks
        // into matrices.
        const bool item = IsPartBoxItem(node->type) || IsLeaf(node);
        if (item || DrawsSigns(node)) {
            // A null result for an undecided operator makes HugOf return 0 for it, which leaves
            // its fixed gap in the walks below untouched.
            if (node->sign == '-')
                return node->type == NodeType::Undefined ? nullptr : node;
            if (item)
                return nullptr;
        }
    }
    return nullptr;
}

// The walk's rules with the opening minus found, when the row asks for it.
PartRow WithOpeningMinus(const PartRow &row, Node_Object *root)
{
    // The caller's row stays as it was; the copy travels down the recursion. The search has to
    // happen here, at the part's root, because deeper calls see only a subtree and would take an
    // inner minus for the opening one.
    PartRow walk = row;
    walk.openingMinus = row.openingMinusHugs ? OpeningMinus(root) : nullptr;
    return walk;
}

// How much less room the minus glyph of node takes than a subtraction's:
// the blank after its dash at the row's level.
int HugOf(const PartRow &row, Node_Object *node)
{
    Symbol_Object *glyph = Glyph(node);
    // When the row does not ask for hugging, openingMinus is null and matches no node, so every
    // minus keeps its full gap.
    if (node != row.openingMinus || !glyph)
        return 0;
    // The glyph is measured anew at the row's level before it is asked for its blank, so the
    // answer fits the size at which this row draws it.
    glyph->level = row.level;
    glyph->Measure();
    return glyph->RoomAfterDash();
}

// Measuring, arranging and painting visit signs, minus glyphs and items in the same order and
// under the same tests. A change to one walk must be made in the other two, or the items will no
// longer fit the measured width.
void MeasureItems(const PartRow &row, Node_Object *node, int &ascent, int &descent, int &width,
                  int &count)
{
    if (IsPartBoxItem(node->type, row.matricesAreBoxes) || IsLeaf(node)) {
        if (node->sign == '-' && node->owner) {
            MeasureSignGlyph(node, row.level, width, ascent, descent, count);
            // The other walks shorten the gap after the glyph by this same amount. With an itemGap
            // of 3 and a hug of 2 they leave 1 pixel after the glyph, and the width here drops by
            // 2 to match.
            width -= HugOf(row, node);
        }
        node->MeasureInRow(row.level, width, ascent, descent, count);
        return;
    }
    const bool signs = DrawsSigns(node);
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (signs && HasSignBefore(node, child)) {
            // The cast relies on DrawsSigns having accepted the node. The operator's single symbol
            // stands for all of its signs, so it is measured again and added to the row once for
            // each sign drawn.
            auto *symbol = static_cast<Symbol_Object *>(node);
            symbol->level = row.level;
            if (IsInvisibleProduct(node, child))
                Symbol_Object::CalcSymbolSize(symbol);
            else
                symbol->Measure();
            AddSizeToRow(symbol, width, ascent, descent, count);
        }
        // The operator's own minus is handled inside the loop, at the first child, so an operator
        // without children gets no glyph.
        if (signs && child == node->firstChild && node->sign == '-' && node->owner) {
            MeasureSignGlyph(node, row.level, width, ascent, descent, count);
            width -= HugOf(row, node);
            // The other walks put a gap of 8 after this glyph in place of itemGap. With the
            // default gap of 1, which MeasurePart adds later, these 7 pixels make up the same 8.
            if (node->type == NodeType::Undefined)
                width += 7;
        }
        MeasureItems(row, child, ascent, descent, width, count);
    }
}

void ArrangeItems(const PartRow &row, Node_Object *node, int &x, int &y)
{
    if (IsPartBoxItem(node->type, row.matricesAreBoxes) || IsLeaf(node)) {
        if (node->sign == '-' && node->owner)
            ArrangeSignGlyph(node, row.level, x, y, row.itemGap - HugOf(row, node));
        node->Arrange(x, y);
        return;
    }
    const bool signs = DrawsSigns(node);
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (signs && HasSignBefore(node, child)) {
            if (IsInvisibleProduct(node, child))
                Symbol_Object::PlaceCompactSymbol(node, row.level, x, y, row.itemGap);
            else
                Symbol_Object::PlaceSymbol(node, row.level, x, y, row.itemGap);
        }
        if (signs && child == node->firstChild && node->sign == '-' && node->owner)
            ArrangeSignGlyph(node, row.level, x, y,
                             node->type == NodeType::Undefined ? 8
                                                               : row.itemGap - HugOf(row, node));
        ArrangeItems(row, child, x, y);
    }
}

void PaintItems(const PartRow &row, Node_Object *node, QPainter *painter, int &x, int &y)
{
    // The highlight boxes come first so that the node and its children are drawn over them.
    PaintHighlightBoxes(node, painter);
    if (IsPartBoxItem(node->type, row.matricesAreBoxes) || IsLeaf(node)) {
        if (node->sign == '-' && node->owner)
            PaintSignGlyph(node, row.level, x, y, row.itemGap - HugOf(row, node), painter);
        node->Paint(x, y, painter);
        return;
    }
    const bool signs = DrawsSigns(node);
    // A row without a holder is allowed and then forces no marks.
    const bool forceMark = row.holder && row.holder->selected;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        // No sign is ever drawn before the first child, so its flag is cleared on each paint.
        if (child == node->firstChild)
            child->signSelected = false;
        if (signs && HasSignBefore(node, child)) {
            if (IsInvisibleProduct(node, child))
                Symbol_Object::PlaceMarkedCompactSymbol(node, row.level, x, y, row.itemGap, child,
                                                        forceMark);
            else
                Symbol_Object::PlaceMarkedSymbol(node, row.level, x, y, row.itemGap, child,
                                                 forceMark, painter);
        }
        if (signs && child == node->firstChild && node->sign == '-' && node->owner)
            PaintSignGlyph(node, row.level, x, y,
                           node->type == NodeType::Undefined ? 8 : row.itemGap - HugOf(row, node),
                           painter);
        PaintItems(row, child, painter, x, y);
    }
}

// Both placing walks keep the part origin in its record and start the items
// one margin in; false when the part has no items to walk.
bool StartPartWalk(const PartRow &row, Node_Object *root, int &x, int &y, int partX, int partY,
                   SizeRecord &record)
{
    // The origin is stored before root is tested, so an empty part still has a position in its
    // record. With partX 10 and a margin of 1 the record keeps 10 and the items start at 11.
    record.x = partX;
    record.baseline = partY;
    x = partX + row.margin;
    y = partY;
    return root != nullptr;
}

} // namespace

PartRow MakePartRow(Node_Object *holder, int level, int itemGap, int margin)
{
    // The remaining rules keep their defaults; a caller that needs others sets them on the
    // returned row.
    PartRow row;
    row.holder = holder;
    row.level = level;
    row.itemGap = itemGap;
    row.margin = margin;
    return row;
}

bool IsPartBoxItem(int type, bool matricesAreBoxes)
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
        return true;
    case NodeType::Matrix:
    case NodeType::MatrixDet:
        return matricesAreBoxes;
    // Leaves also end up here. The walks test them separately with IsLeaf, while operators and
    // other containers are walked into.
    default:
        return false;
    }
}

void MeasurePartRow(const PartRow &row, Node_Object *root, int &ascent, int &descent, int &width,
                    int &count)
{
    if (!root)
        return;
    if (IsEmptyUndefined(root)) {
        // An empty row is only a place for the cursor; the line list still
        // gives it room so that it can be clicked.
        if (row.emptyRootCounts) {
            // The root is measured here because its size is read on the next line and
            // MeasureItems, which measures all other items, is not called for it.
            root->Measure();
            AddSizeToRow(root, width, ascent, descent, count);
        }
        return;
    }
    MeasureItems(WithOpeningMinus(row, root), root, ascent, descent, width, count);
}

SizeRecord MeasurePart(const PartRow &row, Node_Object *root)
{
    int ascent = 0;
    int descent = 0;
    int width = 0;
    int count = 0;
    MeasurePartRow(row, root, ascent, descent, width, count);
    // Without this test an empty part, with a count of 0, would lose one gap from its width. Three
    // items of width 10 with a gap of 2 and a margin of 1 give 30 + 4 + 2 = 36.
    if (count > 1)
        width += (count - 1) * row.itemGap;
    SizeRecord record;
    record.width = width + 2 * row.margin;
    // Ascent and descent each cover one side of the baseline, so each takes the margin once, while
    // the width takes it twice.
    record.ascent = ascent + row.margin;
    record.descent = descent + row.margin;
    return record;
}

void ArrangePartRow(const PartRow &row, Node_Object *root, int &x, int &y, int partX, int partY,
                    SizeRecord &record)
{
    if (!StartPartWalk(row, root, x, y, partX, partY, record))
        return;
    if (IsEmptyUndefined(root)) {
        root->SetPosition(x, y);
        x += root->size.width + row.itemGap;
        return;
    }
    ArrangeItems(WithOpeningMinus(row, root), root, x, y);
}

void PaintPartRow(const PartRow &row, Node_Object *root, QPainter *painter, int &x, int &y,
                  int partX, int partY, SizeRecord &record)
{
    if (!StartPartWalk(row, root, x, y, partX, partY, record))
        return;
    if (IsEmptyUndefined(root)) {
        PaintHighlightBoxes(root, painter);
        root->SetPosition(x, y);
        root->Draw(painter);
        x += root->size.width + row.itemGap;
        return;
    }
    PaintItems(WithOpeningMinus(row, root), root, painter, x, y);
}

// The walk only ever sets hit and never clears it, so the caller must start with false, as
// ClickBoxParts does.
void HitPartRow(const PartRow &row, Node_Object *node, int x, int y, bool &hit)
{
    if (!node)
        return;
    Tree_Object *line = node->owner;
    const bool pending = line && line->clickPending;
    // A box that does not hold the point is not skipped: the walk goes on into its children. One
    // that does hold it takes the click whole, and its parts are left to its own ClickAt.
    if (IsPartBoxItem(node->type, row.matricesAreBoxes) && pending &&
        BoxRect(node->size).contains(x, y)) {
        hit = true;
        node->ClickAt(x, y);
        return;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next)
        HitPartRow(row, child, x, y, hit);
    // A leaf only reports the hit; its ClickAt is not called from here. The line cannot be null at
    // this point, because pending is true only when there is one.
    if (IsLeaf(node) && pending) {
        // A click on the minus glyph in front of a leaf counts for the leaf.
        if (node->sign == '-' && node->parent &&
            BoxRect(node->parent->size).contains(line->clickPoint))
            hit = true;
        if (BoxRect(node->size).contains(line->clickPoint))
            hit = true;
    }
}

// The walk sets selected flags and clears none. Painting reads them, so it has to run before the
// marked subtree is drawn.
void MarkHighlighted(Node_Object *node)
{
    if (!node)
        return;
    Symbol_Object *glyph = Glyph(node);
    switch (node->type) {
    case NodeType::Dive:
    case NodeType::Root:
    case NodeType::Parenthesis:
    case NodeType::Power:
    case NodeType::Abs:
        node->selected = true;
        if (node->sign == '-' && glyph)
            glyph->selected = true;
        break;
    default:
        break;
    }
    const bool signs = DrawsSigns(node);
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        // One flag on the operator covers all of its signs, including a minus before its first
        // child.
        if (signs &&
            (HasSignBefore(node, child) || (child == node->firstChild && node->sign == '-')))
            node->selected = true;
        MarkHighlighted(child);
    }
    if (IsLeaf(node)) {
        node->selected = true;
        if (node->sign == '-' && glyph)
            glyph->selected = true;
    }
}

void ClickIfPending(Node_Object *node)
{
    // The test reads the node's box, so the node must be measured and placed before this is
    // called.
    Tree_Object *line = node->owner;
    if (line && line->clickPending && BoxRect(node->size).contains(line->clickPoint))
        node->ClickAt(line->clickPoint.x(), line->clickPoint.y());
}

bool ArrangeBoxInRow(Node_Object *node, int &x, int baseline, int itemGap)
{
    // The position is set before the click is tested, since the test needs the new box. With x at
    // 20, a width of 30 and a gap of 2, x leaves here as 52.
    node->SetPosition(x, baseline);
    x += node->size.width + itemGap;
    ClickIfPending(node);
    return node->owner && node->owner->selecting;
}

void EndPartClick(Node_Object *node, bool hit, int x, int y)
{
    // Side 0 means that this node shows no cursor of its own; DrawSideCursor draws only for 1 and
    // 2.
    if (hit)
        node->cursorSide = 0;
    else
        node->SetClickSide(x, y);
}

void ClickBoxParts(Node_Object *holder, const PartRow &first, const PartRow &second, int x, int y,
                   bool &hit)
{
    hit = false;
    HitPartRow(first, holder->firstChild, x, y, hit);
    // The second part is searched only when the first has not claimed the click, so one click
    // never goes to both.
    if (!hit)
        HitPartRow(second, holder->lastChild, x, y, hit);
    EndPartClick(holder, hit, x, y);
}

void PutCursorBefore(Node_Object *node)
{
    if (node->owner) {
        node->owner->cursorNode = node;
        node->owner->currentNode = node;
    }
    node->cursorSide = 1;
}

bool SelectionMeetsBoth(const Node_Object *node, const SizeRecord &first, const SizeRecord &second)
{
    const Tree_Object *line = node->owner;
    return line && line->selecting && line->selectionBounds.intersects(BoxRect(first)) &&
           line->selectionBounds.intersects(BoxRect(second));
}

void FillWhenSelected(Node_Object *node, QPainter *painter)
{
    // Call this before the parts are painted: the fill would cover anything drawn earlier, and the
    // marks set below would come too late for the items.
    if (!node->selected)
        return;
    MarkHighlighted(node->firstChild);
    MarkHighlighted(node->lastChild);
    const QColor fill = node->owner ? node->owner->NodeTextColor() : QColor(0, 0, 0, 255);
    painter->fillRect(BoxRect(node->size).adjusted(0, 0, 1, 0), QBrush(fill, Qt::SolidPattern));
}

void DrawSideCursor(Node_Object *node, QPainter *painter, int x, int baseline, int leftInset)
{
    if (!node->HasCursor())
        return;
    int lineX;
    if (node->cursorSide == 1)
        lineX = x - leftInset;
    else if (node->cursorSide == 2)
        lineX = x + node->size.width;
    else
        return;
    // The line stops 2 pixels short of the box at both ends. With a baseline of 100, an ascent of
    // 12 and a descent of 6 it runs from 90 to 104.
    painter->drawLine(lineX, baseline - node->size.ascent + 2, lineX,
                      baseline + node->size.descent - 2);
}

void UniteIntoSelection(Node_Object *node)
{
    // The bounds only grow, and uniting the same box twice changes nothing, so the selection rules
    // below may both apply to one node.
    if (node->owner)
        node->owner->selectionBounds = node->owner->selectionBounds.united(BoxRect(node->size));
}

void TakeRowSize(SizeRecord &record, const SizeRecord &measured)
{
    // A measured record has x and baseline at 0, so copying it whole would wipe the position that
    // the placing walks stored.
    record.width = measured.width;
    record.ascent = measured.ascent;
    record.descent = measured.descent;
}

void MeasureBoxParts(Node_Object *holder, BoxLayout &layout, const PartRow &first,
                     SizeRecord &firstRecord, const PartRow &second, SizeRecord &secondRecord)
{
    // The level is saved because the holder takes on the second part's level for a while. It must
    // be restored at the end, or the holder would keep the wrong size in later walks.
    const int level = holder->sizeLevel;
    TakeRowSize(firstRecord, MeasurePart(first, holder->firstChild));
    SetPartBox(layout, 0, firstRecord);
    holder->sizeLevel = second.level;
    TakeRowSize(secondRecord, MeasurePart(second, holder->lastChild));
    SetPartBox(layout, 1, secondRecord);
    holder->sizeLevel = level;
}

void ArrangeBoxParts(Node_Object *holder, BoxLayout &layout, int x, int baseline,
                     const PartRow &first, SizeRecord &firstRecord, const PartRow &second,
                     SizeRecord &secondRecord)
{
    const int level = holder->sizeLevel;
    // The layout gets its position before PartOffset is asked, because the offsets are used
    // directly as the origins of the parts.
    layout.x = x;
    layout.y = baseline;
    // The qualified call runs the base version even if the holder's class overrides SetPosition.
    holder->Node_Object::SetPosition(x, baseline);
    int runX = 0;
    int runY = 0;
    QPoint origin = PartOffset(layout, 0);
    ArrangePartRow(first, holder->firstChild, runX, runY, origin.x(), origin.y(), firstRecord);
    holder->sizeLevel = second.level;
    origin = PartOffset(layout, 1);
    ArrangePartRow(second, holder->lastChild, runX, runY, origin.x(), origin.y(), secondRecord);
    holder->sizeLevel = level;
}

void PaintBoxParts(Node_Object *holder, BoxLayout &layout, QPainter *painter, const PartRow &first,
                   SizeRecord &firstRecord, const PartRow &second, SizeRecord &secondRecord,
                   bool scriptFont, bool showSecond)
{
    // No position is given to the layout here, so it must already be placed when painting starts.
    const int level = holder->sizeLevel;
    Tree_Object *line = holder->owner;
    int runX = 0;
    int runY = 0;
    QPoint origin = PartOffset(layout, 0);
    PaintPartRow(first, holder->firstChild, painter, runX, runY, origin.x(), origin.y(),
                 firstRecord);
    if (scriptFont && line)
        painter->setFont(line->NodeFont(1));
    if (showSecond) {
        holder->sizeLevel = second.level;
        origin = PartOffset(layout, 1);
        PaintPartRow(second, holder->lastChild, painter, runX, runY, origin.x(), origin.y(),
                     secondRecord);
    }
    if (scriptFont && first.level != second.level && line)
        painter->setFont(line->NodeFont(0));
    holder->sizeLevel = level;
}

void SelectWhenReachingOver(Node_Object *node, const SizeRecord &first, const SizeRecord &second)
{
    // The owner is not tested, so call this only while the line is selecting, which a true result
    // from ArrangeBoxInRow guarantees.
    const QRect rect = node->owner->selectionRect;
    const bool touchesParts = rect.intersects(BoxRect(first)) || rect.intersects(BoxRect(second));
    if (rect.left() < node->size.x && touchesParts)
        UniteIntoSelection(node);
    // QRect's right() is left + width - 1, hence the + 1. For a node ending at 30, a rectangle
    // from 10 must be 21 wide to reach over the edge; at 20 it only meets it.
    if (rect.right() + 1 > node->size.x + node->size.width && touchesParts)
        UniteIntoSelection(node);
}

void SelectFromLeftOrPastFirst(Node_Object *node, const SizeRecord &first, const SizeRecord &second)
{
    const QRect rect = node->owner->selectionRect;
    const QRect firstRect = BoxRect(first);
    // Starting exactly on the left edge is enough here, whereas SelectWhenReachingOver wants the
    // rectangle to begin left of it.
    if (rect.left() <= node->size.x &&
        (rect.intersects(firstRect) || rect.intersects(BoxRect(second))))
        UniteIntoSelection(node);
    // Meeting the end exactly also counts: for a first part from 10 to 30, a rectangle from 12
    // with a width of 18 takes the node.
    if (rect.right() + 1 >= first.x + first.width && rect.intersects(firstRect))
        UniteIntoSelection(node);
}

void SelectNamedFunction(Node_Object *node, const SizeRecord &name, const SizeRecord &argument,
                         const SizeRecord *base)
{
    const QRect &drag = node->owner->selectionRect;
    const bool onArgument = drag.intersects(BoxRect(argument));
    // A missing base counts as untouched, which leaves only the name and the argument to decide.
    const bool onBase = base && drag.intersects(BoxRect(*base));
    const bool onName = drag.intersects(BoxRect(name));
    // The end test already holds one pixel before the argument's end: with that end at 60, a drag
    // from 40 with a width of 19 is enough.
    if ((drag.left() <= node->size.x && (onArgument || onBase || onName)) ||
        (drag.left() + drag.width() + 1 >= argument.x + argument.width && onArgument) ||
        (onArgument && onName) || (onBase && onName) || (onBase && onArgument))
        UniteIntoSelection(node);
}

bool HasSignBefore(const Node_Object *parent, const Node_Object *child)
{
    if (child == parent->firstChild)
        return false;
    // The walks draw the negative term's own glyph, so a plus in front of it would give two signs.
    // Under any other operator, such as a product, a negative child gets both the operator's sign
    // and its minus.
    return !(parent->type == NodeType::Plus && child->sign == '-');
}

bool IsInvisibleProduct(const Node_Object *parent, Node_Object *child)
{
    // The child must have a previous sibling. The walks ensure this by asking HasSignBefore first,
    // which rejects the first child.
    return parent->type == NodeType::Multiply && !ShowsMultiplySign(child->previous, child);
}
