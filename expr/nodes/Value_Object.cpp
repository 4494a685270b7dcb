// The number leaf: the text that is shown and edited, and the value that arithmetic reads.
#include "expr/nodes/Value_Object.h"

#include "app/MessageCodes.h"
#include "expr/LineHost.h"
#include "expr/MultiplySign.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMathML.h"
#include "expr/RowSteps.h"
#include "expr/ShortTexts.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeySelection.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/LeafSteps.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

const QChar kInfinitySign(0x221E);
const QChar kDegreeSign(0x00B0);
const QChar kPercentSign(0x0025);

// Editor command codes that split a number.
constexpr int kCommandLessOrEqual = 17;
constexpr int kCommandGreaterOrEqual = 18;
constexpr int kCommandLess = 19;
constexpr int kCommandGreater = 20;
constexpr int kCommandDivisionSign = 34;
// The significant digits a number's text shows.
constexpr int kShownDigits = 9;

// The significant digits of a number's text ("11.2583302" 9, "0.05" 1), the
// digits before an exponent counted alone.
int SignificantDigits(const QString &text)
{
    // Zeros count once a nonzero digit has been seen: "0.0500" has 3 significant digits, "100.5"
    // has 4, and "1.20E-7" has 3 because the loop stops at the exponent.
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (!c.isDigit() || (leading && c == QLatin1Char('0')))
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// Whole numbers are most of what the rules make: up to fifteen digits give
// their value exactly, as the general conversion would, without it.
bool ReadWholeNumber(const QString &text, double &value)
{
    if (text.isEmpty() || text.size() > 15)
        return false;
    qint64 whole = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < '0' || code > '9')
            return false;
        whole = whole * 10 + (code - '0');
    }
    value = static_cast<double>(whole);
    return true;
}

// A relation can arrive as its character or as an editor command code, and both forms must be
// listed here as well as in JoiningNode. A code missing here would split a number without the
// RelationNotAllowed check.
bool IsRelationCode(int code)
{
    return code == '=' || code == '<' || code == '>' || code == kCommandLessOrEqual ||
           code == kCommandGreaterOrEqual || code == kCommandLess || code == kCommandGreater;
}

// The node that joins the two parts of a split number; null for a code
// that does not split.
Node_Object *JoiningNode(int code, Tree_Object *owner)
{
    switch (code) {
    // There is no separate minus node: both keys give a sum, and SplitAtCaret puts the minus on
    // the right part.
    case '+':
    case '-':
        return NodeBuilder::Operator(NodeType::Plus, owner);
    case '*':
        return NodeBuilder::Operator(NodeType::Multiply, owner);
    case kCommandDivisionSign:
        return NodeBuilder::Operator(NodeType::Divide, owner);
    case '/': {
        auto *fraction = new Dive_Object(owner);
        fraction->form = 1;
        return fraction;
    }
    case '^': {
        auto *power = new Pow_Object(owner);
        power->form = 1;
        return power;
    }
    case '=':
        return NodeBuilder::Operator(NodeType::Equal, owner);
    case '<':
    case kCommandLess:
        return NodeBuilder::Operator(NodeType::LessThan, owner);
    case '>':
    case kCommandGreater:
        return NodeBuilder::Operator(NodeType::GreaterThan, owner);
    case kCommandLessOrEqual:
        return NodeBuilder::Operator(NodeType::LessThanOrEqual, owner);
    case kCommandGreaterOrEqual:
        return NodeBuilder::Operator(NodeType::GreaterThanOrEqual, owner);
    default:
        return nullptr;
    }
}

} // namespace

// Here the text is given and the value follows from it; the constructor below goes the other way.
// The record must point at the member, and since the parameter has the same name, this-> is needed
// to reach it.
Value_Object::Value_Object(const QString &text, Tree_Object *owner)
    : Node_Object(owner), text(SharedShortText(text)), textRecord(&this->text, 9, size)
{
    type = NodeType::Value;
    SetUpTextRecord();
    UpdateValue();
}

Value_Object::Value_Object(double value, Tree_Object *owner)
    : Node_Object(owner), text(QStringLiteral(" ")), value(value), textRecord(&text, 9, size)
{
    type = NodeType::Value;
    SetUpTextRecord();
    // The value is kept without its sign. -5 becomes value 5 with sign '-', and this happens
    // before UpdateText so that the text reads "5" and the minus is not shown twice.
    if (this->value < 0) {
        this->value = -this->value;
        sign = '-';
    }
    UpdateText();
}

// As the record refers to a text by address, the copy's record is built on the copy's own text,
// and its owner is set to the new node.
Value_Object::Value_Object(const Value_Object &source, bool deep)
    : Node_Object(source, deep), text(source.text), value(source.value), degrees(source.degrees),
      percent(source.percent), textRecord(&text, source.textRecord)
{
    textRecord.owner = this;
}

Value_Object::~Value_Object() = default;

void Value_Object::SetUpTextRecord()
{
    textRecord.owner = this;
    textRecord.active = true;
    textRecord.caret = 1;
}

void Value_Object::UpdateValue()
{
    if (text.size() == 1 && text.at(0) == kInfinitySign) {
        value = std::numeric_limits<double>::infinity();
    } else {
        // QString::toDouble reads the C locale and gives 0 for what it cannot read.
        double converted = 0.0;
        if (!ReadWholeNumber(text, converted))
            converted = text.toDouble();
        // A computed value whose text is its own nine significant digits
        // keeps its full precision (11.2583302 stands for 13·cos 30°); a
        // shorter text is the number itself (6.5, 126.75), and a text that
        // was edited is read anew.
        const bool ownDigits =
            value != 0.0 && text == NumberText(value) && SignificantDigits(text) >= kShownDigits;
        // A value within 1e-9 of its text is kept; after an edit from 6.5 to "6.7" the difference
        // is 0.2 and the text wins. The negated comparison is also true when the difference is
        // NaN, so a NaN or infinite value is replaced by what the text says.
        if (!ownDigits && (value == 0.0 || !(std::fabs(converted - value) <= 1e-9)))
            value = converted;
    }
    // This keeps the rule that the value is never negative: a text "-4" leaves value 4, sign '-'
    // and text "4".
    if (value < 0) {
        sign = '-';
        value = -value;
        UpdateText();
    }
}

void Value_Object::UpdateText()
{
    if (value == std::numeric_limits<double>::infinity())
        text = QString(kInfinitySign);
    else
        text = NumberText(value);
}

// The character cells are laid out from the node's x and baseline, so the node must have been
// placed first. A click outside them all leaves the caret where it was.
void Value_Object::SetCaretFromClick(int x, int y)
{
    const QFontMetrics metrics(textRecord.DrawingFont());
    const int top = size.baseline - size.ascent;
    const int height = size.ascent + size.descent;
    for (int i = 1; i <= text.length(); ++i) {
        // Each cell's edges come from the widths of whole prefixes instead of summed single
        // characters, so they match text drawn as one string, kerning included.
        const int before = metrics.horizontalAdvance(text.left(i - 1));
        const int left = size.x + before;
        int right = left + (metrics.horizontalAdvance(text.left(i)) - before) - 1;
        // The caret after the last character is drawn 4 pixels right of
        // it, so a click there still counts.
        if (i == text.length())
            right += 4;
        const QRect cell(QPoint(left, top), QPoint(right, top + height - 1));
        if (cell.contains(x, y)) {
            // The half that was hit decides the side. For a cell from 20 to 29 the middle is 25: a
            // click at 26 puts the caret after the character, one at 25 before it.
            const int middle = left + (right - left + 1) / 2;
            textRecord.caret = x > middle ? i : i - 1;
        }
    }
}

bool Value_Object::RelationNotAllowed()
{
    // A relation may only be put in where every ancestor is an operator, so inside a fraction or a
    // bracket it is refused. An ancestor that is itself a relation has another category and
    // refuses it too.
    for (Node_Object *node = parent; node; node = node->parent) {
        if (node->Category() != NodeCategory::Operator) {
            ShowError(kCannotInsertOperator);
            return true;
        }
    }
    return false;
}

void Value_Object::SplitAtCaret(int code)
{
    // The refusal comes before JoiningNode creates anything, so the number and the tree are still
    // untouched when the method returns. The same holds for a code that does not split.
    if (IsRelationCode(code) && RelationNotAllowed())
        return;
    Node_Object *join = JoiningNode(code, owner);
    if (!join)
        return;
    // The right part is cut out before the text is shortened. In "1234" with the caret at 2 the
    // new leaf gets "34" and this one keeps "12". At either end of the text one part would be
    // empty, which is why HandleKey calls this only for a caret inside the number.
    const int at = qBound(0, textRecord.caret, text.length());
    auto *right = new Value_Object(text.mid(at), owner);
    if (code == '-')
        right->sign = '-';
    text.truncate(at);
    // The value still belongs to the undivided number, for example 1234, and has to be read again
    // from "12".
    UpdateValue();

    const char ownSign = sign;
    // The join takes this number's place while the number still has its old parent. Only
    // afterwards is the number hung below the join; in the reverse order its place in the tree
    // would be lost.
    if (owner)
        owner->ReplaceNode(this, join, false);
    else
        ReplaceBy(this, join, false);
    // In a sum or relation the minus belongs to the first part: -1234 split by "+" gives -12 + 34.
    // In a product, fraction or power it covers the whole result, so the join takes it: -(12 *
    // 34).
    if (join->type == NodeType::Plus || join->Category() == NodeCategory::Relation) {
        join->sign = '+';
        sign = ownSign;
    } else {
        join->sign = ownSign;
        sign = '+';
    }

    // The links are set by hand, in both directions and with the child count. The old sibling
    // links must be overwritten, since the number's neighbours are now the neighbours of the join.
    join->firstChild = this;
    join->lastChild = right;
    join->childCount = 2;
    parent = right->parent = join;
    previous = nullptr;
    next = right;
    right->previous = this;
    right->next = nullptr;

    if (owner) {
        owner->cursorNode = right;
        owner->currentNode = join;
        right->textRecord.caret = 0;
        // The new operator finds its level by precedence, like a typed one.
        owner->RemoveCurrent(join);
        // The cursor is set again because RemoveCurrent rearranges the tree around the join.
        // Typing then goes on at the start of the right part, and UpdateCursorLeftNode must come
        // after the cursor's final place.
        owner->cursorNode = right;
        right->textRecord.caret = 0;
        owner->UpdateCursorLeftNode();
    }
}

void Value_Object::SelectRight()
{
    if (!owner)
        return;
    Tree_Object *line = owner;
    // A number is selected as a whole, so only the two ends of the text matter. With the caret
    // between digits, neither selecting method does anything.
    const int length = text.length();
    if (textRecord.caret == 0) {
        if (selected && line->selecting) {
            // A selection grown to the left over the number shrinks again.
            textRecord.caret = length;
            line->selectionBounds.setLeft(size.x + size.width);
            selected = false;
            // The flag is put back after NarrowCheck, so selection mode stays on here whatever
            // that check does to it.
            const bool wasSelecting = line->selecting;
            KeySelection::NarrowCheck(line);
            line->selecting = wasSelecting;
        } else if (!selected) {
            line->selecting = true;
            textRecord.caret = length;
            line->selectionBounds = line->selectionBounds.united(BoxRect(size));
        }
        return;
    }
    if (textRecord.caret != length)
        return;
    SelectPastLeaf(this, true);
}

void Value_Object::SelectLeft()
{
    if (!owner)
        return;
    Tree_Object *line = owner;
    const int length = text.length();
    // An empty text has its caret at 0 and at its length at once. The length test sends it on to
    // the branch that leaves the leaf.
    if (textRecord.caret == length && length > 0) {
        if (selected && line->selecting) {
            // The right edge of a QRect is its last column, so x - 1 ends the selection just
            // before the number.
            line->selectionBounds.setRight(size.x - 1);
            textRecord.caret = 0;
            selected = false;
            KeySelection::NarrowCheck(line);
        } else if (!selected) {
            line->selecting = true;
            textRecord.caret = 0;
            line->selectionBounds = line->selectionBounds.united(BoxRect(size));
        }
        return;
    }
    if (textRecord.caret != 0)
        return;
    SelectPastLeaf(this, false);
}

void Value_Object::HandleKey(KeyInput key)
{
    // Both are read once and describe the state before the key. Steps that change the text or the
    // caret, such as a split, read the members again.
    const int length = text.length();
    const int caret = textRecord.caret;
    // An operator at either end of the number is left to the later steps; only one between digits
    // is handled here. Brackets and a comma cannot split a number and are refused. The key is used
    // up in every case.
    if ((key.operatorKey || key.symbolKey) && caret > 0 && caret < length) {
        if (QStringLiteral("()[]{},").contains(QChar(key.key)))
            ShowError(kCannotInsertOperator);
        else
            SplitAtCaret(key.key);
        return;
    }
    if (!key.operatorKey && owner && IsUndefinedPair(parent)) {
        // Two operands typed side by side become a product first.
        if (!owner->JoinPairAsProduct(this))
            return;
        // Joining the pair rebuilds the tree, so the cursor and caret are put back on this number.
        // The parent is read only now, as it is the node above the number after the joining.
        owner->cursorNode = this;
        textRecord.caret = caret;
        owner->currentNode = parent;
    }
    if (!key.editingKey && owner && parent && parent->firstChild == this &&
        (parent->type == NodeType::Log || parent->type == NodeType::Trig)) {
        // The argument of a function is left only from its end.
        if (!key.digitKey && key.key != Qt::Key_Period && caret == length) {
            owner->cursorNode = parent;
            owner->SetCursorAtEdge(true);
            owner->UpdateCursorLeftNode();
        }
        // This applies to digits as well as to other keys. A key that is neither a digit nor a
        // point, typed after the last digit, first moves the cursor to the function's edge, and
        // the question is then asked for that new place.
        if (!owner->IsCursorAtEnd()) {
            ShowError(kCannotInsertOperator);
            return;
        }
    }
    // After "12." only a digit or Backspace is accepted. Even an arrow is refused, so the cursor
    // cannot leave a number that is still incomplete.
    if (!key.digitKey && key.key != Qt::Key_Backspace && text.endsWith(QLatin1Char('.'))) {
        ShowError(kDigitExpected);
        return;
    }
    // Any combination that includes Shift comes here and must return before the next step, which
    // clears the selection bounds that the two selecting methods extend.
    if (key.state & Qt::ShiftModifier) {
        if (key.key == Qt::Key_Right)
            SelectRight();
        else if (key.key == Qt::Key_Left)
            SelectLeft();
        else
            InsertInput(key);
        return;
    }
    if (owner)
        owner->selectionBounds = QRect();
    if (!key.digitKey && !key.pointKey && !key.editingKey) {
        if (key.letterKey && caret > 0 && caret < length) {
            // A letter inside a number: the digits before it become a factor.
            SplitAtCaret('*');
            if (owner) {
                // The split leaves the cursor on the right part, but the letter belongs between
                // the two. For x typed inside "12", the number becomes 1 * 2 and the cursor goes
                // back behind the 1 before InsertInput runs.
                owner->cursorNode = this;
                textRecord.caret = text.length();
                owner->UpdateCursorLeftNode();
            }
        }
        InsertInput(key);
        return;
    }
    if (!textRecord.active || !owner)
        return;
    switch (key.key) {
    case Qt::Key_Up:
        owner->MoveCursorUp();
        return;
    case Qt::Key_Down:
        owner->MoveCursorDown();
        return;
    case Qt::Key_Left:
        // The cursor leaves the number only when the caret is already at its start. Otherwise the
        // text record moves the caret by itself at the end of this method.
        if (caret == 0) {
            owner->MoveCursorLeft(false);
            return;
        }
        break;
    case Qt::Key_Right:
        if (caret == length) {
            owner->MoveCursorRight(false);
        } else {
            textRecord.HandleKey(key);
            // 2x²: the caret steps from the end of the number into the power.
            if (textRecord.caret == text.length() && next && next->type == NodeType::Power &&
                parent && parent->type == NodeType::Multiply && !ShowsMultiplySign(this, next))
                owner->MoveCursorRight(false);
        }
        return;
    default:
        break;
    }
    // After an edit the typed text is the number, so it is read directly. UpdateValue could keep
    // an earlier computed value that is finer than its text.
    if (textRecord.HandleKey(key))
        value = text.toDouble();
}

QColor Value_Object::Color(int)
{
    return owner ? owner->NodePenColor(0) : QColor(0, 0, 0, 255);
}

QFont Value_Object::Font(int part)
{
    return owner ? owner->NodeFont(part == 2 ? 1 : 0) : QFont();
}

void Value_Object::Measure()
{
    textRecord.Measure();
    size.width = textRecord.size.width;
    // The sign widens only the node's size; the record's own width still covers the text alone.
    // Without any text width no room is made for a sign.
    if ((degrees || percent) && textRecord.size.width > 0)
        size.width += QFontMetrics(textRecord.DrawingFont())
                          .horizontalAdvance(degrees ? kDegreeSign : kPercentSign);
    size.ascent = textRecord.size.ascent;
    // The node reaches 2 pixels further down than its text, so its box, and with it the area for
    // clicks and selection, is slightly taller than the digits.
    size.descent = textRecord.size.descent + 2;
}

void Value_Object::SetPosition(int x, int baseline)
{
    // The text is drawn from the record's own position, so both must move together or the digits
    // would stay behind the node's box.
    Node_Object::SetPosition(x, baseline);
    textRecord.size.x = x;
    textRecord.size.baseline = baseline;
}

void Value_Object::Draw(QPainter *painter)
{
    textRecord.Paint(painter, false, false);
    // Right after the digits, in their font and colour; the blank that
    // the caret keeps after a number follows the sign.
    if ((degrees || percent) && !text.isEmpty())
        painter->drawText(textRecord.size.x +
                              painter->fontMetrics().horizontalAdvance(textRecord.DrawnText()),
                          textRecord.size.baseline, QString(degrees ? kDegreeSign : kPercentSign));
}

void Value_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    // The level must be in the record before Measure, which takes its widths, and that of a degree
    // or percent sign, from the record's drawing font.
    textRecord.fontPart = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Value_Object::Arrange(int &x, int &baseline)
{
    if (PlaceLeaf(this, x, baseline)) {
        // The caret is worked out after PlaceLeaf has set the new position, because the character
        // cells are computed from it.
        SetCaretFromClick(owner->clickPoint.x(), owner->clickPoint.y());
        owner->cursorNode = this;
        owner->UpdateCursorLeftNode();
    }
}

void Value_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    PaintLeaf(this, x, baseline, painter);
}

QString Value_Object::String()
{
    return text;
}

void Value_Object::WriteMathML(QString &out)
{
    // The minus is written from the node's sign, as the text holds only the magnitude. If a number
    // carried both marks, degrees would win here, as in Measure and Draw.
    out += MathMLMinus(this);
    // One element still, wherever the number stands.
    if (degrees || percent)
        out += QStringLiteral("<mrow>");
    out += QStringLiteral("<mn>");
    out += String();
    out += QStringLiteral("</mn>");
    if (degrees)
        out += QStringLiteral("<mo>&#x00B0;</mo></mrow>");
    else if (percent)
        out += QStringLiteral("<mo>%</mo></mrow>");
}

void Value_Object::ShowError(int code)
{
    if (owner && owner->host)
        owner->host->ShowError(code);
}

double Value_Object::Evaluate(QString, double)
{
    // This is the bare magnitude: the sign, degrees and percent are not applied, so a caller that
    // needs the minus has to use the signed evaluation.
    return value;
}
