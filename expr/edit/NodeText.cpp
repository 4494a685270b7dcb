// The editable text record of a placeholder, number or literal: its text, caret and size.
#include "expr/edit/NodeText.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QFontMetrics>

NodeText::NodeText(QString *text, int maxLength, const SizeRecord &ownerSize)
    : text(text), maxLength(maxLength), size(ownerSize)
{
}

NodeText::NodeText(QString *text, const NodeText &source)
    : text(text), maxLength(source.maxLength), caret(text ? text->length() : 0),
      leaveAtStart(source.leaveAtStart), active(source.active)
{
}

void NodeText::Measure()
{
    // Lines without a main window are never drawn; they keep no sizes.
    if (!owner || !owner->owner || !owner->owner->window)
        return;
    const QFontMetrics metrics(owner->Font(fontPart));
    if (text && !text->isEmpty()) {
        size.width = metrics.horizontalAdvance(*text) + 5;
        size.ascent = metrics.ascent();
        size.descent = metrics.descent();
    } else if (active && owner->HasCursor()) {
        // An empty field under the cursor keeps a visible size.
        size.width = metrics.horizontalAdvance(QStringLiteral("X"));
        size.ascent = metrics.ascent();
        size.descent = metrics.descent();
    } else {
        size.width = size.ascent = size.descent = 0;
    }
}
