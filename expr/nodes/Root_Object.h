// The radical: a radical sign around the radicand, with the index over the sign's hook.
#pragma once

#include "expr/BoxLayout.h"
#include "expr/Node_Object.h"

// Children: the radicand, then the index. A square root is a radical whose
// index is the number 2 with the index hidden.
class Root_Object : public Node_Object
{
public:
    // With withPlaceholders both parts are new empty placeholders.
    explicit Root_Object(Tree_Object *owner, bool withPlaceholders = true);
    Root_Object(const Root_Object &source, bool deep);
    ~Root_Object() override;

    // The index-visible flag.
    bool ShowLastChild() override;

    BoxLayout layout;
    bool clickHit = false;
    int innerMargin = 1;
    int itemGap = 1;
    SizeRecord radicandRecord;
    SizeRecord indexRecord;
    bool indexVisible = true;
};
