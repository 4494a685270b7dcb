// The row walks over the parts of the two-dimensional nodes: fractions, powers, radicals, brackets
// ...
#pragma once

#include "expr/SizeRecord.h"

struct BoxLayout;

class Node_Object;
class QPainter;

// How the items of one part are walked. A part is an ordinary row of
// expression items, laid out like a line but at the holder's size level.
struct PartRow
{
    // The node whose part this is; when it is selected, painting draws the
    // operator signs of the part selected as well.
    Node_Object *holder = nullptr;
    int level = 0;   // size level of every item, sign and minus glyph
    int itemGap = 1; // between consecutive items
    int margin = 1;  // added on each side of the row
    // The mixed number walks into matrices instead of taking them as boxes.
    bool matricesAreBoxes = true;
    // The line list counts an empty undefined row when measuring.
    bool emptyRootCounts = false;
    // A minus that opens the row stands close to what it negates, as a
    // sign, not with the room of a subtraction (a matrix cell, where a
    // subtraction's gap makes "1  -4" read as 1 - 4).
    bool openingMinusHugs = false;
    // Set by the walks at the part's root: the node whose minus opens it.
    const Node_Object *openingMinus = nullptr;
};

// The rules of a part of holder at its own size level, with its gap and margin.
PartRow MakePartRow(Node_Object *holder, int level, int itemGap, int margin);

// Nodes of these types are one item of a part: measured, placed, painted
// and clicked through their own slots rather than walked into.
bool IsPartBoxItem(int type, bool matricesAreBoxes = true);

// Adds the items of the part rooted at root to the running values; the item
// gaps and the margin are not included.
void MeasurePartRow(const PartRow &row, Node_Object *root, int &ascent, int &descent, int &width,
                    int &count);
// The part's size as its record holds it: the row with its item gaps, plus
// the margin on every side. x and baseline are left at 0.
SizeRecord MeasurePart(const PartRow &row, Node_Object *root);

// Copies a measured part's width, ascent and descent into record, keeping
// its position.
void TakeRowSize(SizeRecord &record, const SizeRecord &measured);

// The two parts of a fraction, power or radical in their box layout: part 0
// is the holder's first child, part 1 its last child. While part 1 is walked
// the holder reads second.level as its own size level, since its leaves ask
// their holder for the font.
void MeasureBoxParts(Node_Object *holder, BoxLayout &layout, const PartRow &first,
                     SizeRecord &firstRecord, const PartRow &second, SizeRecord &secondRecord);
// Places both parts at the offsets that the measured layout gives them.
void ArrangeBoxParts(Node_Object *holder, BoxLayout &layout, int x, int baseline,
                     const PartRow &first, SizeRecord &firstRecord, const PartRow &second,
                     SizeRecord &secondRecord);

// Draws both parts at the offsets of the laid-out layout, part 1 only when
// showSecond; while part 1 is drawn the holder reads second.level as its
// own size level, as in ArrangeBoxParts. With scriptFont the painter takes
// font entry 1 after part 0, and entry 0 again at the end unless the
// holder itself stands at the second part's level (inside an exponent the
// painter stays in the script font).
void PaintBoxParts(Node_Object *holder, BoxLayout &layout, QPainter *painter, const PartRow &first,
                   SizeRecord &firstRecord, const PartRow &second, SizeRecord &secondRecord,
                   bool scriptFont, bool showSecond = true);

// Places the items from the part origin (partX, partY), stored in record;
// x ends after the last item and its gap.
void ArrangePartRow(const PartRow &row, Node_Object *root, int &x, int &y, int partX, int partY,
                    SizeRecord &record);
// Places and draws the items from the part origin, stored in record.
void PaintPartRow(const PartRow &row, Node_Object *root, QPainter *painter, int &x, int &y,
                  int partX, int partY, SizeRecord &record);

// Hands the line's pending click at (x, y) to the box item of the part that
// holds it, and sets hit when an item of the part claims the click.
void HitPartRow(const PartRow &row, Node_Object *node, int x, int y, bool &hit);

// Whether the row walks put the operator's sign in front of child: never in
// front of the first, and a sum writes a negative term with its own minus
// glyph instead.
bool HasSignBefore(const Node_Object *parent, const Node_Object *child);
// A product whose sign between these factors is not drawn; it keeps a
// 1-pixel invisible sign.
bool IsInvisibleProduct(const Node_Object *parent, Node_Object *child);

// Marks a subtree for drawing as selected: its boxes, leaves, the operator
// signs between the items and the minus glyphs in front of them.
void MarkHighlighted(Node_Object *node);

// What the Arrange of every two-dimensional node does after placing itself:
// a pending click inside its box goes to its ClickAt.
void ClickIfPending(Node_Object *node);
// The start of the Arrange of every two-dimensional node: places it at
// (x, baseline), advances x past it and the item gap, and hands it a
// pending click inside its box. True while its line is selecting, when the
// caller applies its own selection rule.
bool ArrangeBoxInRow(Node_Object *node, int &x, int baseline, int itemGap);
// The end of the ClickAt of every two-dimensional node: a click that an
// item of a part claimed leaves the cursor to that item; any other puts the
// cursor beside the node.
void EndPartClick(Node_Object *node, bool hit, int x, int y);
// The ClickAt of a node with two parts at their own levels: the first
// part's items, then the second part's, then EndPartClick.
void ClickBoxParts(Node_Object *holder, const PartRow &first, const PartRow &second, int x, int y,
                   bool &hit);
// A click on a function's name puts the cursor before the function.
void PutCursorBefore(Node_Object *node);
// The line is selecting and its selection bounds meet both boxes: painting
// then draws the node as selected.
bool SelectionMeetsBoth(const Node_Object *node, const SizeRecord &first, const SizeRecord &second);
// The selected look of a fraction, power, radical or mixed number: both
// parts marked for drawing as selected and the box filled in the text
// colour, one pixel wider than the box so that the last item's edge is
// covered too. Nothing when the node is not selected.
void FillWhenSelected(Node_Object *node, QPainter *painter);
// The cursor of a box node that holds it: a vertical line leftInset pixels
// left of the node's left edge (side 1) or at its right edge (side 2).
void DrawSideCursor(Node_Object *node, QPainter *painter, int x, int baseline, int leftInset);
// Unites the node's box into its line's selection bounds.
void UniteIntoSelection(Node_Object *node);
// The selection rule of fractions and powers: a rectangle that touches a
// part and reaches over the node's left or right edge takes the whole node;
// one inside it leaves the choice to the parts' items.
void SelectWhenReachingOver(Node_Object *node, const SizeRecord &first, const SizeRecord &second);
// The selection rule of radicals and mixed numbers: a rectangle from the
// node's left edge that touches a part, or one that reaches past the end of
// the first part and touches it, takes the whole node.
void SelectFromLeftOrPastFirst(Node_Object *node, const SizeRecord &first,
                               const SizeRecord &second);
// The selection rule of named functions: a rectangle from the node's left
// edge that touches the name or a part, one that reaches past the end of
// the argument and touches it, or one that touches two of the name, the
// argument and the base takes the whole node. base is null for a function
// without one.
void SelectNamedFunction(Node_Object *node, const SizeRecord &name, const SizeRecord &argument,
                         const SizeRecord *base);
