// What one column operation differs in from the others, for the base that draws its form and
// writes its result line.
#pragma once

#include <QString>

class Node_Object;
class Tree_Object;

// A text of an operation and its translator comment, as QT_TRANSLATE_NOOP3
// gives them; translated in the operation's context.
struct OperationText
{
    const char *source;
    const char *comment;
};

// The titles, the prompt, the signs and the letter of one of the four
// column operations. Each operation's class holds its own as kOperation
// and hands it to the base, which reads it for the form, the printed form
// and the result equation.
struct ColumnOperation
{
    const char *context;      // the operation's class: the context of its texts
    OperationText title;      // the topic title, "Add numbers"
    OperationText subTitle;   // the prompt above the boxes
    const char *operatorText; // "+", "-", "*" or "/": the printed problem's sign
    const char *signText;     // the sign drawn between the boxes
    const char *nodeText;     // the result equation's operator node: its text
    int nodeType;             // and its node type
    char letter;              // 'S', 'R', 'M' or 'D'

    QString TranslatedTitle() const;
    QString OriginalTitle() const;
    QString TranslatedSubTitle() const;
    // The operator node of the result equation, owned by the caller.
    Node_Object *NewOperatorNode(Tree_Object *owner) const;
    bool IsOperatorNode(const Node_Object *node) const;
};
