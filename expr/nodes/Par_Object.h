// The bracket node: parentheses, square or curly brackets, or absolute-value bars around one content.
#pragma once

#include "expr/BracketLayout.h"
#include "expr/Node_Object.h"

class Par_Object : public Node_Object
{
public:
    // Kind 0 '(' ')', 1 '[' ']', 2 '{' '}' (type 10), 3 bars (type 16); any
    // other kind gives parentheses. With withPlaceholder the content is a
    // new empty placeholder; without it the caller links the content in.
    Par_Object(int kind, Tree_Object *owner, bool withPlaceholder = true);
    // Explicit characters, always type 10, no child.
    Par_Object(char open, char close, Tree_Object *owner);
    Par_Object(const Par_Object &source, bool deep);
    ~Par_Object() override;

    // 0 '(', 1 '[', 2 '{', 3 any other opening character.
    int Style() override;

    bool clickHit = false;
    int innerMargin = 1;
    int itemGap = 1;
    char open = '(';
    char close = ')';
    BracketLayout layout;
    SizeRecord contentRecord;

private:
    void InitSettings();
};
