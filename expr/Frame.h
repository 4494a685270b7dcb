// The rectangle with a baseline that a page places and moves.
#pragma once

#include <QRect>

class QPainter;

// Base of an expression line. The page places the frame at an origin (left
// end of the baseline) and repaints the dirty rectangle after it moved.
class Frame
{
public:
    Frame(int x, int y);
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

    // --- Virtual operations, in slot order -------------------------------
    virtual ~Frame();
    virtual void Paint(QPainter *painter);
    // Takes a new rectangle and ascent and moves to the origin; a tall line
    // (ascent 85 or more) is pushed down so that it does not reach the line above.
    virtual void SetGeometry(QRect newRect, int newAscent);
    virtual void SelectionChanged(int, int);
    virtual void Measure();
    virtual void ClickAt(int x, int y);
    // Moves the rectangle so that (x, y) is the left end of its baseline.
    virtual void MoveTo(int x, int y);

    QRect BoundingRect(bool withDirty) const;

    QRect rect;      // the line's rectangle on the page
    QRect dirtyRect; // what the line covered since its last layout
    int originX;     // where the page placed the line: left edge
    int originY;     // where the page placed the line: baseline before the tall-line shift
    bool reserved = true;
    bool visible = true;      // shown among the problem's steps
    bool typed = false;       // typed by the user
    bool transformed = false; // made by a manipulation or conversion the user chose
    int ascent = 0;           // rectangle top to baseline, as last given to SetGeometry
};
