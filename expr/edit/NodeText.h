// The editable text record of a placeholder, number or literal: its text, caret and size.
#pragma once

#include "expr/SizeRecord.h"

#include <QString>

class Node_Object;

// Shows and edits the owner's text field in place.
class NodeText
{
public:
    // A record of the text field with caret 0, font part 1, inactive; the
    // owner node sets itself right after.
    NodeText(QString *text, int maxLength, const SizeRecord &ownerSize);
    // The record of a copied node: bound to the copy's text field, the caret
    // at the end of the (already copied) text; the new node measures.
    NodeText(QString *text, const NodeText &source);
    NodeText(const NodeText &) = delete;
    NodeText &operator=(const NodeText &) = delete;

    // Width, ascent and descent in the owner's font of fontPart.
    void Measure();

    Node_Object *owner = nullptr; // not owned
    QString *text;                // the owner's field
    int maxLength;
    int caret = 0;        // 0 (before the first character) to the text length
    int leaveAtStart = 0; // 1: a Left that brings the caret to 0 is passed on too
    int fontPart = 1;     // the size level asked of the owner's Font
    bool active = false;  // takes keys and shows the caret
    SizeRecord size;
};
