// The node of an operator: sum, product, division sign, or an operator not decided yet.
#include "expr/nodes/Symbol_Object.h"

#include "expr/CachedFontMetrics.h"
#include "expr/MeasureMemo.h"
#include "expr/MultiplySign.h"
#include "expr/NodeMathML.h"
#include "expr/ShortTexts.h"
#include "expr/Tree_Object.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <limits>

Symbol_Object::Symbol_Object(const QString &text, int type, Tree_Object *owner)
    : Node_Object(owner), text(SharedShortText(text))
{
    this->type = type;
}

Symbol_Object::Symbol_Object(const Symbol_Object &source, bool deep)
    : Node_Object(source, deep), level(source.level), text(source.text)
{
    // Unlike other nodes, an operator keeps the selection of its sign.
    signSelected = source.signSelected;
}

Symbol_Object::~Symbol_Object() = default;

QColor Symbol_Object::Color(int)
{
    return owner ? owner->NodePenColor(1) : QColor(0, 0, 0, 255);
}

QFont Symbol_Object::Font(int part)
{
    // Level 2, the level of exponents and radical indexes, takes font entry 1 and every other
    // level entry 0, so callers can pass the level straight in.
    return owner ? owner->NodeFont(part == 2 ? 1 : 0) : QFont();
}

void Symbol_Object::HandleKey(KeyInput key)
{
    // Arrow keys move the cursor from here only while the operator is undecided and has no
    // children. With Shift held, or for any other key, the input goes on to InsertInput.
    if (type == NodeType::Undefined && childCount == 0 && owner &&
        !(key.state & Qt::ShiftModifier)) {
        switch (key.key) {
        case Qt::Key_Up:
            owner->MoveCursorUp();
            return;
        case Qt::Key_Down:
            owner->MoveCursorDown();
            return;
        case Qt::Key_Left:
            owner->MoveCursorLeft(false);
            return;
        case Qt::Key_Right:
            owner->MoveCursorRight(false);
            return;
        default:
            break;
        }
    }
    InsertInput(key);
}

void Symbol_Object::Measure()
{
    const QFont font = Font(level);
    // Slot 0 is for this method and slot 1 for CalcSymbolSize, because the two give different
    // widths: the extra for "<=" is 5 here and 8 there. Font and text are both part of the lookup,
    // and a change of level comes in through the font.
    if (memo && memo->Recall(0, font, text, size))
        return;
    const CachedFontMetrics metrics(font);
    // General values, which the special cases below replace where the drawn sign differs from the
    // stored text.
    size.width = metrics.horizontalAdvance(text) + 5;
    size.ascent = metrics.ascent();
    size.descent = metrics.descent();
    // The relation signs with a bar and the division sign are drawn as one
    // glyph; the minus is drawn as a long dash.
    if (text.contains(QLatin1String("<="))) {
        // The text has two characters but one glyph is drawn, so room is kept for one: an advance
        // of 9 gives 14.
        size.width = metrics.horizontalAdvance(QLatin1Char('<')) + 5;
    } else if (text.contains(QLatin1String(">="))) {
        size.width = metrics.horizontalAdvance(QLatin1Char('>')) + 5;
    } else if (text.contains(QLatin1String("/:"))) {
        size.width = metrics.horizontalAdvance(QLatin1Char('-')) + 12;
    } else if (text.contains(QLatin1Char('-'))) {
        size.width = metrics.horizontalAdvance(QStringLiteral("--")) + 3;
        size.descent += 2;
    }
    // Only signs of lines on a page are measured again and again.
    if (owner && owner->style) {
        if (!memo)
            memo = std::make_unique<MeasureMemo>();
        // Stored last, so that the memo holds the adjusted width and descent.
        memo->Keep(0, font, text, size);
    }
}

// Reads size.width, so Measure must have run at the current level. With a hyphen advance of 5 the
// dash covers 8 pixels; a measured width of 13 then leaves 5.
int Symbol_Object::RoomAfterDash()
{
    // Draw puts the second stroke one advance less 2 after the first.
    const int hyphen = CachedFontMetrics(Font(level)).horizontalAdvance(QLatin1Char('-'));
    return std::max(size.width - (2 * hyphen - 2), 0);
}

// Sets the narrower or wider size used by the compact placing methods. A text that no branch
// knows, such as "+", returns early: the size stays what it was and nothing is stored in the memo.
void Symbol_Object::CalcSymbolSize(Node_Object *node)
{
    auto *symbol = static_cast<Symbol_Object *>(node);
    const QString &text = symbol->text;
    // Font entry 0 is used whatever the symbol's level is, unlike in Measure.
    const QFont font = symbol->Font(0);
    if (symbol->memo && symbol->memo->Recall(1, font, text, symbol->size))
        return;
    const CachedFontMetrics metrics(font);
    int width;
    // The order of the tests matters. "<=" contains both '=' and '<', so the two-character signs
    // must be tested first, or they would be measured as two glyphs.
    if (text.contains(QLatin1Char('*')))
        width = 1; // the multiplication that is not drawn
    else if (text.contains(QLatin1String("<=")))
        width = metrics.horizontalAdvance(QLatin1Char('<')) + 8;
    else if (text.contains(QLatin1String(">=")))
        width = metrics.horizontalAdvance(QLatin1Char('>')) + 8;
    else if (text.contains(QLatin1Char('=')))
        width = metrics.horizontalAdvance(text) + 5;
    else if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        width = metrics.horizontalAdvance(text) + 8;
    else if (text.contains(QLatin1Char(' ')))
        width = metrics.horizontalAdvance(text);
    else if (text.contains(QLatin1String("/:")))
        width = metrics.horizontalAdvance(QLatin1Char('-')) + 12;
    else
        return;
    symbol->size.width = width;
    symbol->size.ascent = metrics.ascent();
    symbol->size.descent = metrics.descent();
    if (symbol->owner && symbol->owner->style) {
        if (!symbol->memo)
            symbol->memo = std::make_unique<MeasureMemo>();
        symbol->memo->Keep(1, font, text, symbol->size);
    }
}

void Symbol_Object::Draw(QPainter *painter)
{
    const QRect box = BoxRect(size);
    // An empty equation of a system that is not being edited shows as a grey box.
    if (type == NodeType::Undefined && parent && parent->type == NodeType::Forest && !HasCursor()) {
        // Measured again so that the grey box has the current size; the rectangle taken above may
        // be older.
        Measure();
        painter->fillRect(BoxRect(size), QColor(220, 220, 220, 255));
        return;
    }
    painter->setPen(Color(0));
    if (selected) {
        // The fill reaches one pixel further right than the box, and the sign is then drawn in
        // white on it.
        painter->fillRect(box.adjusted(0, 0, 1, 0), owner->NodeTextColor());
        painter->setPen(QColor(255, 255, 255, 255));
    }
    const int x = size.x;
    const int baseline = size.baseline;
    if (text.contains(QLatin1Char('*'))) {
        // A full stop raised by 5 pixels serves as the multiplication dot.
        painter->drawText(x + 3, baseline - 5, QStringLiteral("."));
    } else if (text.contains(QLatin1String("<="))) {
        painter->drawText(x, baseline, QString(QChar(0x2264)));
    } else if (text.contains(QLatin1String(">="))) {
        painter->drawText(x, baseline, QString(QChar(0x2265)));
    } else if (text.contains(QLatin1String("/:"))) {
        painter->drawText(x, baseline, QString(QChar(0x00F7)));
    } else if (text.contains(QLatin1Char('-'))) {
        // Two strokes that overlap by 2 pixels make one long dash. With an advance of 5 the second
        // starts at x + 3 and the dash ends at x + 8, which is the length RoomAfterDash counts on.
        const int width = painter->fontMetrics().horizontalAdvance(text);
        painter->drawText(x, baseline - 1, text);
        painter->drawText(x + width - 2, baseline - 1, text);
    } else if (text == QLatin1String("=")) {
        painter->drawText(x, baseline + 1, text);
    } else {
        painter->drawText(x, baseline, text);
    }
    painter->setBrush(Qt::NoBrush);
}

// Gives a point beside the sign, on the side of the half that was clicked. For a sign at x 100
// with width 20, a click at 110 moves to 126 and one at 109 to 94; at level 2 the distance is 4,
// giving 124 and 96.
QPoint Symbol_Object::MoveClickOff(int x, int y)
{
    const int distance = level == 2 ? 4 : 6;
    if (x >= size.x + size.width / 2)
        return QPoint(size.x + size.width + distance, y);
    return QPoint(size.x - distance, y);
}

void Symbol_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    // The ascent and descent used for the caret come from this call.
    Measure();
    if (!HasCursor())
        return;
    // The caret stands right after the text, without the extra room that Measure adds to the
    // width.
    const int textWidth = QFontMetrics(Font(level)).horizontalAdvance(text);
    painter->drawLine(x + textWidth, baseline - size.ascent + 2, x + textWidth,
                      baseline + size.descent - 2);
}

void Symbol_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    QString op;
    switch (type) {
    case NodeType::Equal:
        op = QStringLiteral("<mo>=</mo>");
        break;
    case NodeType::Plus:
        op = QStringLiteral("<mo>+</mo>");
        break;
    case NodeType::Multiply:
        // The invisible times sign: it marks a product for readers of the MathML without showing
        // anything.
        op = QStringLiteral("<mo>&#x2062;</mo>");
        break;
    case NodeType::LessThan:
        op = QStringLiteral("<mo>&lt;</mo>");
        break;
    case NodeType::GreaterThan:
        op = QStringLiteral("<mo>&gt;</mo>");
        break;
    case NodeType::LessThanOrEqual:
        op = QStringLiteral("<mo>&#x2264;</mo>");
        break;
    case NodeType::GreaterThanOrEqual:
        op = QStringLiteral("<mo>&#x2265;</mo>");
        break;
    case NodeType::Divide:
        op = QStringLiteral("<mo>&#x00F7;</mo>");
        break;
    default:
        op = QStringLiteral("<mo>") + text + QStringLiteral("</mo>");
        break;
    }
    // The first child has no operator before it. The loops below start at the second and write the
    // operator ahead of each child, so three terms get two signs.
    if (firstChild)
        firstChild->WriteMathML(out);
    if (type == NodeType::Multiply && text == QLatin1String(",")) {
        // The coordinates of a point, which the tree joins as a product:
        // (1, 6), each coordinate with its own minus.
        for (Node_Object *child = firstChild ? firstChild->next : nullptr; child;
             child = child->next) {
            out += QStringLiteral("<mo>,</mo>");
            child->WriteMathML(out);
        }
        return;
    }
    for (Node_Object *child = firstChild ? firstChild->next : nullptr; child; child = child->next) {
        // A difference is a sum whose child carries a minus: for 5 - 2 the second child writes the
        // minus itself, and a plus before it would be wrong.
        if (child->sign == '-') {
            if (type == NodeType::Plus) {
                child->WriteMathML(out); // it starts with its own minus
            } else if (type == NodeType::Multiply && IsMathMLOperator(child->previous)) {
                // A list item or an interval end after its comma: written as
                // the line shows it, with its own minus and no brackets.
                child->WriteMathML(out);
            } else if (type == NodeType::Multiply && child->type != NodeType::Parenthesis) {
                // A negative factor is put in brackets, so 2 times -3 does not read as 2 - 3. The
                // brackets stand in place of a times sign.
                out += QStringLiteral("<mo> ( </mo>");
                child->WriteMathML(out);
                out += QStringLiteral("<mo> ) </mo>");
            } else {
                // Reached by a negative bracket in a product, which needs no second pair, and by
                // the right side of a relation, as in a = -b.
                out += op;
                child->WriteMathML(out);
            }
        } else if (type == NodeType::Multiply &&
                   (IsMathMLOperator(child->previous) || IsMathMLOperator(child))) {
            // Next to an operator among the factors, such as a comma in a list, no times sign is
            // written.
            child->WriteMathML(out);
        } else if (type == NodeType::Multiply) {
            // Whether the dot is visible depends on the two neighbours, so one product can mix
            // visible and invisible signs.
            out += ShowsMultiplySign(child->previous, child) ? QStringLiteral("<mo>&#x00B7;</mo>")
                                                             : op;
            child->WriteMathML(out);
        } else {
            out += op;
            child->WriteMathML(out);
        }
    }
}

double Symbol_Object::Evaluate(QString variable, double value)
{
    // Subtraction needs no case of its own, because each child brings its sign: 5 - 2 is summed as
    // 5 + (-2). Without children a sum gives 0 and a product 1, their starting values.
    if (type == NodeType::Plus) {
        double sum = 0.0;
        for (Node_Object *child = firstChild; child; child = child->next)
            sum += child->EvaluateSigned(variable, value);
        return sum;
    }
    if (type == NodeType::Multiply) {
        double product = 1.0;
        for (Node_Object *child = firstChild; child; child = child->next)
            product *= child->EvaluateSigned(variable, value);
        return product;
    }
    // Relations, the division sign and undecided operators have no value here.
    return std::numeric_limits<double>::quiet_NaN();
}

namespace {

// What the arrange walks do for every sign they place.
void ResolveClickAndSelection(Symbol_Object *symbol)
{
    Tree_Object *line = symbol->owner;
    if (!line)
        return;
    const QRect box = BoxRect(symbol->size);
    if (line->clickPending) {
        // A click on a sign is pushed sideways until it is off the box, so that it can land on a
        // neighbouring item instead of the operator.
        while (box.contains(line->clickPoint))
            line->clickPoint = symbol->MoveClickOff(line->clickPoint.x(), line->clickPoint.y());
    }
    // The arrange walk tests the selection rectangle and widens the bounds by the whole sign.
    // MarkSign later tests against these bounds, so they must be collected before painting.
    if (line->selecting && box.intersects(line->selectionRect))
        line->selectionBounds = line->selectionBounds.united(box);
}

// What the paint walks do for every sign they place.
void MarkSign(Symbol_Object *symbol, Node_Object *marked, bool markAlways)
{
    Tree_Object *line = symbol->owner;
    if (line && line->selecting) {
        if (BoxRect(symbol->size).intersects(line->selectionBounds)) {
            symbol->selected = true;
            marked->signSelected = true;
        } else {
            // While a selection is being made, a sign outside the bounds loses an earlier mark.
            // With no selection going on the flag is left alone.
            marked->signSelected = false;
        }
    }
    // Comes after the bounds test, so that it overrides a cleared flag.
    if (markAlways) {
        symbol->selected = true;
        marked->signSelected = true;
    }
}

} // namespace

void Symbol_Object::PlaceSymbol(Node_Object *node, int level, int &x, int &baseline, int gap)
{
    auto *symbol = static_cast<Symbol_Object *>(node);
    // The level is set before Measure, which picks the font by it, and the position before the
    // click and selection step, which needs the final box. A sign 14 wide with gap 1 moves x from
    // 20 to 35.
    symbol->level = level;
    symbol->Measure();
    symbol->SetPosition(x, baseline);
    x += symbol->size.width + gap;
    ResolveClickAndSelection(symbol);
}

void Symbol_Object::PlaceCompactSymbol(Node_Object *node, int level, int &x, int &baseline, int gap)
{
    auto *symbol = static_cast<Symbol_Object *>(node);
    symbol->level = level;
    // The level does not affect this size, but MoveClickOff reads it for its distance. For a text
    // that CalcSymbolSize leaves alone, x moves on by the size from an earlier measure.
    CalcSymbolSize(symbol);
    symbol->SetPosition(x, baseline);
    x += symbol->size.width + gap;
    ResolveClickAndSelection(symbol);
}

void Symbol_Object::PlaceMarkedSymbol(Node_Object *node, int level, int &x, int &baseline, int gap,
                                      Node_Object *marked, bool markAlways, QPainter *painter)
{
    auto *symbol = static_cast<Symbol_Object *>(node);
    symbol->level = level;
    symbol->Measure();
    symbol->SetPosition(x, baseline);
    // Has to come before Draw, which reads the selected flag to choose the fill and the pen.
    MarkSign(symbol, marked, markAlways);
    symbol->Draw(painter);
    x += symbol->size.width + gap;
    // One operator node stands for all the signs between its children, so the mark is taken off
    // before the next one is placed. The lasting record is signSelected on the marked node.
    symbol->selected = false;
}

// Places and marks the sign without drawing it. The level argument is ignored, so the symbol keeps
// its own level; the results are the new x, the sign's size and position, and the flag on the
// marked node.
void Symbol_Object::PlaceMarkedCompactSymbol(Node_Object *node, int, int &x, int &baseline, int gap,
                                             Node_Object *marked, bool markAlways)
{
    auto *symbol = static_cast<Symbol_Object *>(node);
    // The same size calculation as in PlaceCompactSymbol, so the paint walk advances by the same
    // steps as the arrange walk.
    CalcSymbolSize(symbol);
    symbol->SetPosition(x, baseline);
    MarkSign(symbol, marked, markAlways);
    x += symbol->size.width + gap;
    symbol->selected = false;
}
