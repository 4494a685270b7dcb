// A pair of brackets around one content box, as glyphs or drawn curves.
#pragma once

#include "expr/BoxLayout.h"

#include <QFont>

#include <array>

// Part 0 is the content, part 1 the opening and part 2 the closing bracket.
struct BracketLayout
{
    BracketLayout();

    int x = 0; // origin: left edge and baseline of the whole box
    int y = 0;
    int verticalMargin = 0;
    int setting2 = 0;   // set by the owners, not read here
    int setting3 = 0;   // set by the owners, not read here
    int setting4 = 0;   // not read here
    int bracketGap = 0; // pixels between each bracket and the content
    QFont font;         // for the owner's use
    std::array<PartRecord, 3> part;
};

// Content of this height or more gets drawn brackets instead of glyphs.
constexpr int kDrawnBracketHeight = 40;

// Sizes both brackets around the content in part 0 and returns the whole box.
SizeRecord MeasureBrackets(BracketLayout &layout, int level, char open, char close);
void DrawBrackets(BracketLayout &layout, QPainter *painter, char open, char close);
// The blank between the closing bracket as drawn (a glyph's advance, a
// curve's ink) and the right edge of the measured box.
int ClosingRoom(const BracketLayout &layout, char close);
