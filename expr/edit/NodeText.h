// The editable text record of a placeholder, number or literal: its text, caret and size.
#pragma once

#include "expr/MeasureMemo.h"
#include "expr/SizeRecord.h"
#include "expr/edit/KeyInput.h"

#include <QString>

#include <memory>

class Node_Object;
class QFont;
class QPainter;

// Shows and edits the owner's text field in place. The record measures and
// draws in the owner's font of fontPart; a "Symbol" font's codes are drawn
// and measured as their Unicode characters.
class NodeText
{
public:
    // A record of the text field with caret 0, font part 1, inactive; the
    // owner node sets itself right after.
    NodeText(QString *text, int maxLength, const SizeRecord &ownerSize)
        : text(text), maxLength(maxLength), size(ownerSize)
    {
    }
    // The record of a copied node: bound to the copy's text field, the caret
    // at the end of the (already copied) text, with the source's size. Nodes
    // are made and copied unmeasured (the engine makes and copies many that
    // are never shown); a line measures them when it is measured.
    NodeText(QString *text, const NodeText &source)
        : text(text), maxLength(source.maxLength), caret(text ? text->length() : 0),
          leaveAtStart(source.leaveAtStart), active(source.active), size(source.size)
    {
    }
    NodeText(const NodeText &) = delete;
    NodeText &operator=(const NodeText &) = delete;
    ~NodeText();

    // Blank after a measured text, where the caret stands at its end.
    static constexpr int kTrailingRoom = 5;

    // Width, ascent and descent in the owner's font of fontPart. Without an
    // owner on a line with a main window nothing changes.
    void Measure();
    // Draws the text at (size.x, size.baseline). special: "e", "i" and "R"
    // are the letter constants; constant: the text is a named constant.
    void Paint(QPainter *painter, bool special, bool constant);
    // Draws the caret with the painter's pen for a record placed at
    // (x, baseline), when the owner holds the cursor and the record is active.
    void DrawCaret(QPainter *painter, int x, int baseline);
    // Applies one key to the text; keys it cannot use go back to the owner.
    // False when passing the key on put the line back after a refusal: the
    // record and its owner are gone.
    bool HandleKey(KeyInput key);
    // Hands the key to the owner's default key treatment; false when the
    // line was put back after a refusal, which destroyed this record.
    bool PassKey(KeyInput key);

    // The caret's x for a record placed at x; see DrawCaret.
    int CaretX(int x);
    // The font the text is drawn and measured with.
    QFont DrawingFont() const;
    // The text as drawn in that font.
    QString DrawnText() const;

    Node_Object *owner = nullptr; // not owned
    QString *text;                // the owner's field
    int maxLength;
    int caret = 0;        // 0 (before the first character) to the text length
    int leaveAtStart = 0; // 1: a Left that brings the caret to 0 is passed on too
    int fontPart = 1;     // the size level asked of the owner's Font
    bool active = false;  // takes keys and shows the caret
    SizeRecord size;

private:
    // Made when the record is first measured on a page; the engine's many
    // unshown copies never carry one.
    std::unique_ptr<MeasureMemo> memo;
};
