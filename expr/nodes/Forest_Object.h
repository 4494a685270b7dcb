// The line list: the rows of a system of equations or of a case answer, stacked in one line.
#pragma once

#include "expr/Node_Object.h"

// Only ever the root of a line. Children: the rows from top to bottom.
class Forest_Object : public Node_Object
{
public:
    // With withRows and an owner whose root is not a line list, two empty
    // rows (undefined operators " ") are created.
    explicit Forest_Object(Tree_Object *owner, bool withRows = true);
    Forest_Object(const Forest_Object &source, bool deep);
    ~Forest_Object() override;

    int rowMargin = 1; // added on each side of a row
    int itemGap = 1;
    bool clickHit = false;
    SizeRecord rowRecord; // the row last measured or placed
};
