// A typesetting box of an explanation picture, and the row walk that sets boxes side by side.
#pragma once

#include "expr/NodePool.h"
#include "expr/SizeRecord.h"

struct BoxLayout;
struct ExplainPart;
class ExplainTree;
class Node_Object;
class QPainter;

// Boxes mirror the node tree they were built from and own their children.
// Operators (sums, products, relations ...) are not boxes of their own in a
// row: their children are set side by side with the operator's symbol
// between them. Leaves and composites are the items of a row.
class ExplainNode
{
public:
    // An empty box of the picture, for boxes built by hand.
    ExplainNode(ExplainTree *tree, int type);
    // The box of a node: type, sign and child count are copied and the boxes
    // of the node's children are built. The node is not kept.
    ExplainNode(Node_Object *node, ExplainTree *tree);
    ExplainNode(const ExplainNode &) = delete;
    ExplainNode &operator=(const ExplainNode &) = delete;
    // Every recorded step pictures a few formulas, box by box, and nearly
    // all of them are dropped unseen: their memory is recycled as the
    // nodes' is.
    static void *operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void *memory, std::size_t size) { NodePool::Release(memory, size); }

    // --- Virtual operations, in slot order -------------------------------
    // Deletes the box's children too.
    virtual ~ExplainNode();
    virtual void SetNormalSize(bool normal);
    // Computes width, ascent and descent.
    virtual void Layout();
    // Composites: set the position and draw; leaves: nothing.
    virtual void PaintAt(int x, int y, QPainter *painter);
    // Stores the position (left edge, baseline); composites place their parts.
    virtual void SetPosition(int x, int y);
    // Leaves: draw at the stored position; composites: nothing.
    virtual void Paint(QPainter *painter);
    // Sets the size, lays out and adds the box to a row accumulator.
    virtual void Measure(bool normal, int &width, int &ascent, int &descent, int &count);
    // Sets the position at (x, y) and advances x past the box and the spacing.
    virtual void Place(int &x, int &y);
    // As Place, and draws the box.
    virtual void PlaceAndPaint(int &x, int &y, QPainter *painter);

    // Whether a multiplication dot is drawn between the factors a and b.
    static bool NeedsDot(const ExplainNode *a, const ExplainNode *b);
    // Deletes a box tree, children first; null is ignored.
    static void DeleteTree(ExplainNode *node);

    // The box is one item of a row: a leaf, a composite or a copied node.
    bool IsItem() const;
    // Links child as the last child.
    void AppendChild(ExplainNode *child);

    // --- Fields, in declaration order ------------------------------------
    ExplainNode *parent = nullptr;
    ExplainNode *next = nullptr;
    ExplainNode *previous = nullptr;
    ExplainNode *firstChild = nullptr;
    ExplainNode *lastChild = nullptr;
    ExplainTree *tree;
    int type;
    int reserved1 = 0;
    int reserved2 = 0;
    int reserved3 = 0;
    bool normalSize = true; // 12-point fonts; 10-point when false
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int x = 0;
    int y = 0; // baseline
    int childCount = 0;
    char sign = '+';

protected:
    // The shared bodies of the item operations: leaves draw with Paint at
    // their position, composites with PaintAt.
    void MeasureItem(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count);
    void PlaceItem(int &atX, int &atY);
    void PlaceAndPaintLeaf(int &atX, int &atY, QPainter *painter);
    void PlaceAndPaintComposite(int &atX, int &atY, QPainter *painter);
    // The box's size from the layout of a composite.
    void TakeSize(const SizeRecord &box);
    // The walk of the two-part boxes (fraction, power, radical): places
    // (painter null) or paints the first child's row as the first part and
    // the last child's as the second, at the offsets the layout gave them.
    void WalkParts(const BoxLayout &layout, const ExplainPart &first, const ExplainPart &second,
                   QPainter *painter);
    // Between the items of a row.
    static constexpr int kSpacing = 1;
};

// One walk over the row of a box: measuring it, placing its items, or
// placing and painting them. The same walk serves a composite's parts and
// a whole picture.
struct ExplainRowWalk
{
    enum Mode { Measuring, Placing, Painting };

    ExplainRowWalk(ExplainTree *tree, Mode mode, bool normal, QPainter *painter = nullptr);

    // The row of node: one item, or an operator's children and symbols.
    void Walk(ExplainNode *node);
    // Width of the measured row: items plus the spacings between them.
    int RowWidth() const;

    ExplainTree *tree;
    Mode mode;
    bool normal;
    QPainter *painter;
    int spacing = 1;
    // The accumulator of a measuring walk.
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int count = 0;
    // The cursor of a placing or painting walk: left edge and baseline.
    int x = 0;
    int y = 0;

private:
    // The picture's minus box in front of a negative item or operator.
    void SignBox(int extra);
    // An operator's symbol: laid out with or without its dot, then added,
    // placed or painted.
    void Symbol(ExplainNode *symbol, bool withDot, bool painted);
    void Item(ExplainNode *item);
};

// A part of a composite box: its row's size with a margin around it.
struct ExplainPart
{
    // Measures the row of node at the size and keeps the part's size.
    void Measure(ExplainTree *tree, ExplainNode *node, bool normal);
    // Places (painter null) or paints the row with the part's origin at (x, y).
    void Walk(ExplainTree *tree, ExplainNode *node, int x, int y, QPainter *painter) const;
    // The part's size, at offset 0.
    SizeRecord Size() const;

    bool normal = true;
    int margin = 1;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};
