// One explanation step of a line, as the line itself sees it: what to highlight.
#pragma once

class Node_Object;
class Tree_Object;

// Where the explanation panel stands while it highlights a step: beside the
// line before and the explained line, or between them. Steps that point at
// their parts from the panel's side draw their marks for it.
enum class PanelPlacement { Beside, BetweenLines };

// The line owns its steps through this base; the explanation classes above
// the expression model derive from it and add the text and pictures.
class LineStep
{
public:
    virtual ~LineStep() = default;

    // The node to highlight for this step in line, with the panel placed as
    // given; null when there is none.
    virtual Node_Object *FindTarget(Tree_Object *line, PanelPlacement placement) = 0;

    bool highlightMinus = false; // the highlight includes the target's minus sign
    bool highlightPlus = false;  // the highlight includes the target's plus sign
};
