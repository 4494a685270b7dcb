// The editable text record of a placeholder, number or literal: its text, caret and size.
#include "expr/edit/NodeText.h"

#include "app/MessageCodes.h"
#include "expr/CachedFontMetrics.h"
#include "expr/MeasureMemo.h"
#include "expr/Node_Object.h"
#include "expr/SymbolGlyphs.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"

#include <QFontMetrics>
#include <QPainter>

// Edits a node's text field through a pointer, and measures and draws it in the owner's font.
// HandleKey changes the text and caret but does not measure, so Measure has to run again before
// the size fits the new text. Paint and DrawCaret then draw from the text, the caret and the
// owner's state. Keys the field cannot use leave through PassKey, which may end the life of the
// record.
NodeText::~NodeText() = default;

QFont NodeText::DrawingFont() const
{
    return GlyphFont(owner ? owner->Font(fontPart) : QFont());
}

QString NodeText::DrawnText() const
{
    if (!text)
        return QString();
    return owner ? GlyphText(owner->Font(fontPart), *text) : *text;
}

void NodeText::Measure()
{
    // Lines without a main window are never drawn; they keep no sizes.
    if (!owner || !owner->owner || !owner->owner->style)
        return;
    const bool filled = text && !text->isEmpty();
    // An empty field takes no room unless it is active and its owner has the cursor.
    if (!filled && !(active && owner->HasCursor())) {
        size.width = size.ascent = size.descent = 0;
        return;
    }
    // An empty field under the cursor keeps the visible size of an "X".
    const int kind = filled ? 0 : 1;
    const QString measured = filled ? *text : QStringLiteral("X");
    const QFont font = owner->Font(fontPart);
    if (memo && memo->Recall(kind, font, measured, size))
        return;
    const CachedFontMetrics metrics(GlyphFont(font));
    if (filled)
        size.width = metrics.horizontalAdvance(GlyphText(font, measured)) + kTrailingRoom;
    else
        size.width = metrics.horizontalAdvance(measured);
    size.ascent = metrics.ascent();
    size.descent = metrics.descent();
    if (!memo)
        memo = std::make_unique<MeasureMemo>();
    memo->Keep(kind, font, measured, size);
}

void NodeText::Paint(QPainter *painter, bool special, bool constant)
{
    if (!owner || !text)
        return;
    // Only these two letters take the constant colour through special; "R" keeps colour 0 unless
    // constant is set.
    const bool letterConstant =
        special && (*text == QLatin1String("e") || *text == QLatin1String("i"));
    const int colorPart = (constant || letterConstant) ? 3 : 0;
    QPen pen(owner->Color(colorPart));
    pen.setCosmetic(true);
    painter->setPen(pen);
    QFont font = DrawingFont();
    painter->setFont(font);
    Tree_Object *line = owner->owner;
    if (owner->selected && line && line->selecting) {
        painter->fillRect(BoxRect(size), line->NodeTextColor());
        // Replaces the pen set above, so that the text shows on the filled box.
        painter->setPen(QColor(255, 255, 255, 255));
    }
    if (special && *text == QLatin1String("R")) {
        // The set of real numbers: an upright R with an I drawn into its
        // stem gives the double-struck look.
        font.setItalic(false);
        // The painter holds its own copy of the font, so each change to font needs another
        // setFont.
        painter->setFont(font);
        painter->drawText(size.x, size.baseline, QStringLiteral("R"));
        font.setBold(false);
        painter->setFont(font);
        painter->drawText(size.x - 3, size.baseline, QStringLiteral("I"));
        return;
    }
    painter->drawText(size.x, size.baseline, DrawnText());
}

// Reads owner without a test, so it must be set before the call; DrawCaret checks this first.
int NodeText::CaretX(int x)
{
    const QFontMetrics metrics(DrawingFont());
    const QString drawn = DrawnText();
    const int length = drawn.length();
    // Limits only the measured part: a caret of 7 in a text of 5 characters measures all 5. The
    // comparisons further down use the caret itself.
    const int shown = caret < 0 ? 0 : (caret > length ? length : caret);
    const int w = metrics.horizontalAdvance(drawn.left(shown));
    if (owner->type == NodeType::Terminal)
        return x + w;
    if (owner->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(owner);
        // At the end of a head with an inactive subscript the caret is drawn behind the subscript:
        // head width 12 and subscript width 8 give x + 24.
        if (this == &literal->headRecord && caret == length && !literal->subscript.isEmpty() &&
            !literal->subscriptRecord.active)
            return x + w + literal->subscriptRecord.size.width + 4;
    }
    // Font part 2 gets no 4 pixel offset at either end of the text.
    const bool small = fontPart == 2;
    if (caret == 0)
        return small ? x : x - 4;
    if (caret == length)
        return small ? x + w : x + w + 4;
    return x + w;
}

void NodeText::DrawCaret(QPainter *painter, int x, int baseline)
{
    if (!owner || !text || !active || !owner->HasCursor())
        return;
    const QFontMetrics metrics(DrawingFont());
    const int cx = CaretX(x);
    painter->drawLine(cx, baseline - metrics.ascent(), cx, baseline + metrics.descent());
}

bool NodeText::HandleKey(KeyInput key)
{
    if (!text)
        return true;
    // A key passed on may end in a refusal that puts back a copy of the
    // line and destroys this record with its owner, so it is passed last.
    bool pass = false;
    switch (key.key) {
    // Tab and Backtab are used up here: they neither change the text nor go on to the owner.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    case Qt::Key_Backspace:
        // At caret 0 Backspace does nothing and is not passed on, unlike Delete at the end of the
        // text.
        if (caret > 0) {
            --caret;
            text->remove(caret, 1);
        }
        break;
    case Qt::Key_Delete:
        if (caret < text->length())
            text->remove(caret, 1);
        else
            pass = true;
        break;
    case Qt::Key_Left:
        if (caret > 0) {
            --caret;
            // With leaveAtStart 1, a Left from caret 1 sets 0 and goes to the owner in the same
            // press. Otherwise it takes a second Left to leave the field.
            pass = leaveAtStart == 1 && caret == 0;
        } else {
            pass = true;
        }
        break;
    case Qt::Key_Right:
        if (caret < text->length())
            ++caret;
        else
            pass = true;
        break;
    default:
        // In a full field a number reports the error and drops the key, while other owners get the
        // key passed on.
        if (text->length() >= maxLength) {
            if (owner && owner->type == NodeType::Value)
                owner->ShowError(kNumberTooLong);
            else
                pass = true;
        } else if (key.text == QLatin1String(".") && text->contains(QLatin1Char('.'))) {
            if (owner)
                owner->ShowError(kDoubleDecimalPoint);
        } else {
            // The caret is brought into the text before inserting, then moves by the whole
            // inserted length: "sin" at 2 leaves it at 5.
            const int at = caret < 0 ? 0 : (caret > text->length() ? text->length() : caret);
            text->insert(at, key.text);
            caret = at + key.text.length();
        }
        break;
    }
    if (caret > maxLength) {
        caret = maxLength;
        pass = true;
    }
    // No member is touched after PassKey, since the record may be gone by then. Callers must stop
    // using it too when they get false.
    return !pass || PassKey(key);
}

bool NodeText::PassKey(KeyInput key)
{
    // Without an owner the key is dropped and the record counts as still alive.
    return !owner || owner->DefaultKey(key);
}
