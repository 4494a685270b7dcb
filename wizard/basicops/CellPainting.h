// The looks a column table gives its cells beside the normal one: grey for steps not yet
// explained, small bold carries, the blue operation sign.
#pragma once

class QPainter;
class Tree_Object;

// Each paints the cell's line once with its own colour or font in place of
// the line's colour entry 0 or font entry 0. The main window's tables are
// never touched, so nothing is left changed, also when nothing is drawn.
// A null cell paints nothing.

// In grey.
void PaintCellGrey(Tree_Object *cell, QPainter *painter);
// A carry: the normal font at 10 points, bold.
void PaintCarry(Tree_Object *cell, QPainter *painter);
// A carry of a step not yet explained: 10 points bold, grey.
void PaintCarryGrey(Tree_Object *cell, QPainter *painter);
// The carry just written: 10 points bold, red.
void PaintCarryRed(Tree_Object *cell, QPainter *painter);
// A carry on a box of the explanation selection: 10 points bold, white.
void PaintCarryWhite(Tree_Object *cell, QPainter *painter);
// The operation sign in blue.
void PaintSign(Tree_Object *cell, QPainter *painter);
