// The line list: the rows of a system of equations or of a case answer, stacked in one line.
#pragma once

#include "expr/Node_Object.h"

#include <QRect>

struct PartRow;

// Only ever the root of a line. Children: the rows from top to bottom, 20
// pixels apart. Inside a row it would take no space: the line display
// measures, places, draws and clicks it through the members below.
class Forest_Object : public Node_Object
{
public:
    // With withRows and an owner whose root is not a line list, two empty
    // rows (undefined operators " ") are created.
    explicit Forest_Object(Tree_Object *owner, bool withRows = true);
    Forest_Object(const Forest_Object &source, bool deep);
    ~Forest_Object() override;

    // Tab goes to the end of the next row, from the last row to the first.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    // Places the rows (x is not advanced), hands a pending click to the rows
    // and cuts a rectangle selection down to one row.
    void Arrange(int &x, int &baseline) override;
    void WriteMathML(QString &out) override;

    using Node_Object::Draw;
    void Draw(QPainter *painter, int x, int y);
    // The row whose box holds the click takes it.
    void ClickRows(int clickX, int clickY, int x, int y);
    // Whether the rectangle meets the boxes of two rows or more.
    bool SpansRows(QRect rectangle, int x, int y);
    // A click beside the line's frame puts the cursor at the start of the
    // row at that height.
    void ClickBeside(int clickX, int clickY, QRect frame);

    int rowMargin = 1; // added on each side of a row
    int itemGap = 1;
    bool clickHit = false;
    SizeRecord rowRecord; // the row last measured or placed

private:
    PartRow Rules() const;
    // The row's width without its item gaps, its ascent and its descent,
    // margins included; count receives the number of items.
    SizeRecord MeasureRowBox(Node_Object *row, int &count);
    // Measures the rows in turn, the first on baseline y and each next one
    // below the one before, and hands each with its box, its baseline and
    // its item count to step; a step that returns true ends the walk.
    template <typename Step>
    void WalkRows(int y, Step step);
    // Puts the cursor on node and into its first position.
    void PutCursorOn(Node_Object *node);
    // The cursor before the first leaf of row (into an empty row).
    void PutCursorAtRowStart(Node_Object *row);
};
