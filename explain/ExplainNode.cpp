// A typesetting box of an explanation picture, and the row walk that sets boxes side by side.
#include "explain/ExplainNode.h"

#include "explain/ExplainLiteral.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "expr/BoxLayout.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <algorithm>

// Mirrors an expression tree as a tree of boxes and sets them out in rows, in one pass that
// measures and a later one that places or paints. ExplainPart starts an ExplainRowWalk for each
// row; the walk spreads operators over the row and hands every other box to its virtual Measure,
// Place or PlaceAndPaint, which subclasses route to the helpers here. A composite's Layout
// measures its own parts, so the passes nest. Measuring must come first, since placing advances by
// the stored widths. Each box owns its children.
ExplainNode::ExplainNode(ExplainTree *tree, int type) : tree(tree), type(type) {}

ExplainNode::ExplainNode(Node_Object *node, ExplainTree *tree)
    : tree(tree), type(node->type), childCount(node->childCount), sign(node->sign)
{
    // Builds the whole subtree, as each child box does the same for its own node. childCount is
    // copied from the node and is not touched by AppendChild.
    for (Node_Object *child = node->firstChild; child; child = child->next)
        AppendChild(ExplainTree::BuildChild(child, tree));
}

ExplainNode::~ExplainNode()
{
    ExplainNode *child = firstChild;
    while (child) {
        // Read before the delete, after which the child's links are gone. Each child frees its own
        // children in turn.
        ExplainNode *following = child->next;
        delete child;
        child = following;
    }
}

void ExplainNode::DeleteTree(ExplainNode *node)
{
    // Null is allowed. The node is not unlinked from a parent or from siblings, so this suits a
    // root; a parent would keep a dead pointer and delete it again.
    delete node;
}

void ExplainNode::AppendChild(ExplainNode *child)
{
    if (!child)
        return;
    // From here on the destructor of this box deletes the child. Its old links are overwritten, so
    // it must not still belong to another list.
    child->parent = this;
    child->previous = lastChild;
    child->next = nullptr;
    if (lastChild)
        lastChild->next = child;
    else
        firstChild = child;
    lastChild = child;
}

bool ExplainNode::IsItem() const
{
    // The types listed are operators, whose operands Walk spreads over the row. Any type not
    // listed counts as one closed box.
    switch (type) {
    case NodeType::Undefined:
    case NodeType::Equal:
    case NodeType::Plus:
    case NodeType::Multiply:
    case NodeType::LessThan:
    case NodeType::GreaterThan:
    case NodeType::LessThanOrEqual:
    case NodeType::GreaterThanOrEqual:
    case NodeType::Divide:
        return false;
    default:
        return true;
    }
}

void ExplainNode::SetNormalSize(bool normal)
{
    normalSize = normal;
}

void ExplainNode::Layout()
{
    width = ascent = descent = x = y = 0;
}

void ExplainNode::PaintAt(int, int, QPainter *) {}

void ExplainNode::SetPosition(int atX, int atY)
{
    x = atX;
    y = atY;
}

void ExplainNode::Paint(QPainter *) {}

// Without an override a box adds nothing to the row and is not counted; subclasses pass this call
// and the next two to the helpers below.
void ExplainNode::Measure(bool, int &, int &, int &, int &) {}

void ExplainNode::Place(int &, int &) {}

void ExplainNode::PlaceAndPaint(int &, int &, QPainter *) {}

void ExplainNode::MeasureItem(bool normal, int &rowWidth, int &rowAscent, int &rowDescent,
                              int &count)
{
    // Set before Layout, which reads the size to choose its fonts.
    SetNormalSize(normal);
    Layout();
    rowWidth += width;
    rowAscent = std::max(rowAscent, ascent);
    rowDescent = std::max(rowDescent, descent);
    // The count tells RowWidth how many gaps lie between the boxes.
    ++count;
}

// Every item advances by its width and the spacing, so that a placed row is
// exactly as wide as it was measured.
void ExplainNode::PlaceItem(int &atX, int &atY)
{
    SetPosition(atX, atY);
    atX += width + kSpacing;
}

void ExplainNode::PlaceAndPaintLeaf(int &atX, int &atY, QPainter *painter)
{
    SetPosition(atX, atY);
    // Paint takes the position from x and y, so SetPosition comes first. Without a painter the box
    // is only placed.
    if (painter)
        Paint(painter);
    atX += width + kSpacing;
}

void ExplainNode::TakeSize(const SizeRecord &box)
{
    width = box.width;
    ascent = box.ascent;
    descent = box.descent;
}

void ExplainNode::WalkParts(const BoxLayout &layout, const ExplainPart &first,
                            const ExplainPart &second, QPainter *painter)
{
    // The offsets are used as final positions, so the caller puts its own position into the layout
    // first, as ExplainDive::SetPosition does.
    const QPoint one = PartOffset(layout, 0);
    const QPoint two = PartOffset(layout, 1);
    first.Walk(tree, firstChild, one.x(), one.y(), painter);
    second.Walk(tree, lastChild, two.x(), two.y(), painter);
}

void ExplainNode::PlaceAndPaintComposite(int &atX, int &atY, QPainter *painter)
{
    // PaintAt has to set the box's position itself, as SetPosition is called here only when
    // nothing is painted.
    if (painter)
        PaintAt(atX, atY, painter);
    else
        SetPosition(atX, atY);
    atX += width + kSpacing;
}

namespace {

bool HasNoDotGlyph(const ExplainNode *node)
{
    const auto *literal = dynamic_cast<const ExplainLiteral *>(node);
    return literal && literal->noDotGlyph;
}

// The first child of a power box, for the tests on a power's base.
const ExplainNode *PowerBoxBase(const ExplainNode *node)
{
    return node && node->type == NodeType::Power ? node->firstChild : nullptr;
}

int BaseType(const ExplainNode *node)
{
    const ExplainNode *base = PowerBoxBase(node);
    // Anything but a power with a base gives NoType, so tests for a certain base type fail without
    // a null check.
    return base ? base->type : NodeType::NoType;
}

} // namespace

bool ExplainNode::NeedsDot(const ExplainNode *a, const ExplainNode *b)
{
    using namespace NodeType;
    // Comes before all the exceptions below: a mixed number keeps its dot even next to a
    // parenthesis or a letter.
    if (!a || !b || a->type == Mixed || b->type == Mixed || a->type == Terminal ||
        b->type == Terminal)
        return true;
    const int ta = a->type;
    const int tb = b->type;
    // The order counts: 2 before x needs no dot, while x before 2 falls through to the end and
    // gets one.
    if (ta == Value && tb == Literal)
        return false;
    // A letter with noDotGlyph drops the dot before any right neighbour that gets this far, not
    // just before another letter.
    if (ta == Literal && (tb == Literal || HasNoDotGlyph(a)))
        return false;
    if (tb == Literal && HasNoDotGlyph(b))
        return false;
    if (ta == Parenthesis || tb == Parenthesis)
        return false;
    if (ta == Power && tb == Literal && BaseType(a) == Literal)
        return false;
    // Covers 3x² and xy²; a power of a number such as 2² keeps its dot after either.
    if (tb == Power && (ta == Literal || ta == Value) && BaseType(b) == Literal)
        return false;
    if ((ta == Power && BaseType(a) == Parenthesis) || (tb == Power && BaseType(b) == Parenthesis))
        return false;
    // The base must not be a number: 2 times 3² without a dot would read as 23².
    if (ta == Value && (tb == Log || (tb == Power && BaseType(b) != Value)))
        return false;
    if (ta == Dive && (tb == Literal || (tb == Power && BaseType(b) == Literal)))
        return false;
    if (ta == Power && tb == Power && BaseType(a) == Literal && BaseType(b) == Literal)
        return false;
    // Pairs that no rule above names, such as 2 and 3, keep the dot.
    return true;
}

// --- Row walk ----------------------------------------------------------

ExplainRowWalk::ExplainRowWalk(ExplainTree *tree, Mode mode, bool normal, QPainter *painter)
    : tree(tree), mode(mode), normal(normal), painter(painter)
{
}

int ExplainRowWalk::RowWidth() const
{
    // The gaps lie only between boxes: three boxes of 10 make 30 plus two spacings. An empty row
    // has width 0.
    return count > 1 ? width + (count - 1) * spacing : width;
}

void ExplainRowWalk::SignBox(int extra)
{
    // Without a tree or its minus box the sign is left out in all modes, so measuring and placing
    // still agree.
    ExplainSymbol *minus = tree ? tree->MinusBox() : nullptr;
    if (!minus)
        return;
    // The minus box is shared by the whole picture, so it is laid out,
    // placed and painted on the spot each time it is used.
    minus->SetNormalSize(normal);
    minus->Layout();
    switch (mode) {
    case Measuring:
        width += minus->width + extra;
        ascent = std::max(ascent, minus->ascent);
        descent = std::max(descent, minus->descent);
        ++count;
        break;
    case Placing:
    case Painting:
        minus->SetPosition(x, y);
        if (mode == Painting && painter)
            minus->Paint(painter);
        // The extra room is added here just as in measuring, or the boxes after the sign would run
        // past the measured width.
        x += minus->width + spacing + extra;
        break;
    }
}

void ExplainRowWalk::Symbol(ExplainNode *node, bool withDot, bool painted)
{
    auto *symbol = dynamic_cast<ExplainSymbol *>(node);
    if (!symbol)
        return;
    symbol->SetNormalSize(normal);
    // One operator node stands for every gap between its operands, so it is laid out anew each
    // time. In 2x·3 the same box is used first without the dot and then with it.
    if (withDot)
        symbol->Layout();
    else
        symbol->LayoutWithoutDot();
    switch (mode) {
    case Measuring:
        width += symbol->width;
        ascent = std::max(ascent, symbol->ascent);
        descent = std::max(descent, symbol->descent);
        ++count;
        break;
    case Placing:
    case Painting:
        symbol->SetPosition(x, y);
        // A symbol that is not to be painted still takes its room below, as it did when measured.
        if (mode == Painting && painted && painter)
            symbol->Paint(painter);
        x += symbol->width + spacing;
        break;
    }
}

void ExplainRowWalk::Item(ExplainNode *item)
{
    // Done in every mode, so the sign's width is measured as well as drawn.
    if (item->sign == '-')
        SignBox(0);
    switch (mode) {
    case Measuring:
        // The walk's own totals are passed by reference, and the item adds itself to them.
        item->Measure(normal, width, ascent, descent, count);
        break;
    case Placing:
        item->Place(x, y);
        break;
    case Painting:
        item->PlaceAndPaint(x, y, painter);
        break;
    }
}

void ExplainRowWalk::Walk(ExplainNode *node)
{
    if (!node)
        return;
    if (node->IsItem()) {
        Item(node);
        return;
    }
    // An operator without operands (the empty line) stands for itself and
    // shows nothing.
    if (!node->firstChild) {
        Symbol(node, true, false);
        return;
    }
    for (ExplainNode *child = node->firstChild; child; child = child->next) {
        const bool first = child == node->firstChild;
        // For a and a negative b the plus is skipped and the sign is drawn when b itself is
        // walked, which gives a - b.
        if (node->type == NodeType::Plus) {
            // A negative term brings its own minus sign instead of the plus.
            if (!first && child->sign != '-')
                Symbol(node, true, true);
        } else if (first) {
            // The sign of a product or a relation is drawn before its first operand.
            if (node->sign == '-')
                SignBox(node->type == NodeType::Undefined ? 7 : 0);
        } else if (node->type == NodeType::Multiply) {
            // The child is not the first one here, so it has a previous sibling. The answer
            // decides both the symbol's layout and whether it is painted.
            const bool dot = ExplainNode::NeedsDot(child->previous, child);
            Symbol(node, dot, dot);
        } else {
            Symbol(node, true, true);
        }
        // A nested operator spreads its operands over this same row, while an item ends the
        // descent.
        Walk(child);
    }
}

// --- Parts of composites -------------------------------------------------

void ExplainPart::Measure(ExplainTree *tree, ExplainNode *node, bool partNormal)
{
    // Kept for Walk, which has to use the size the part was measured in; Measure must therefore
    // run first.
    normal = partNormal;
    ExplainRowWalk walk(tree, ExplainRowWalk::Measuring, normal);
    walk.Walk(node);
    // The margin counts on both sides here, and Walk starts the row one margin in.
    width = walk.RowWidth() + 2 * margin;
    ascent = walk.ascent + margin;
    descent = walk.descent + margin;
}

void ExplainPart::Walk(ExplainTree *tree, ExplainNode *node, int atX, int atY,
                       QPainter *painter) const
{
    // The painter alone chooses the mode: without one the same walk only places the boxes.
    ExplainRowWalk walk(tree, painter ? ExplainRowWalk::Painting : ExplainRowWalk::Placing, normal,
                        painter);
    walk.x = atX + margin;
    // The vertical position is the baseline, so the margin does not shift it; it is already part
    // of the ascent and the descent.
    walk.y = atY;
    walk.Walk(node);
}

SizeRecord ExplainPart::Size() const
{
    SizeRecord record;
    record.width = width;
    record.ascent = ascent;
    record.descent = descent;
    return record;
}
