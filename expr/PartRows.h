// The row walks over the parts of the two-dimensional nodes: fractions, powers, radicals, brackets ...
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

// Marks a subtree for drawing as selected: its boxes, leaves, the operator
// signs between the items and the minus glyphs in front of them.
void MarkHighlighted(Node_Object *node);

// What the Arrange of every two-dimensional node does after placing itself:
// a pending click inside its box goes to its ClickAt.
void ClickIfPending(Node_Object *node);
// Unites the node's box into its line's selection bounds.
void UniteIntoSelection(Node_Object *node);
// The selection rule of fractions and powers: a rectangle that touches a
// part and reaches over the node's left or right edge takes the whole node;
// one inside it leaves the choice to the parts' items.
void SelectWhenReachingOver(Node_Object *node, const SizeRecord &first, const SizeRecord &second);
// The selection rule of radicals and mixed numbers: a rectangle from the
// node's left edge that touches a part, or one that reaches past the end of
// the first part and touches it, takes the whole node.
void SelectFromLeftOrPastFirst(Node_Object *node, const SizeRecord &first, const SizeRecord &second);
