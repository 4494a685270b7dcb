// The leaf written with letters or symbols: variables, the constants π, e and i, set symbols.
#include "expr/nodes/Literal_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/MultiplySign.h"
#include "expr/NodeMathML.h"
#include "expr/RowSteps.h"
#include "expr/ShortTexts.h"
#include "expr/SymbolGlyphs.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeySelection.h"
#include "expr/nodes/LeafSteps.h"
#include "expr/predicates/NodeKinds.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {
// Holds a name twice, as one text and as a head with a subscript, and lets two text records edit,
// measure and paint the halves. The constructors first settle the text, then split it, then set up
// the records, which read the finished head. Typing into the subscript joins the halves again,
// because evaluation and storage read the whole text. The caret stands before or after the entire
// head or inside the subscript, and the two active flags are switched as a pair. Keys pass through
// a fixed series of tests in which the earlier ones may move the cursor or end the handling.
QString CodeText(ushort code)
{
    return QString(QChar(code));
}

// The text is the one character of the code; no text is made to compare.
bool IsCodeText(const QString &text, ushort code)
{
    return text.size() == 1 && text.at(0).unicode() == code;
}

// Names are letters nearly always: escaping copies the text only when it
// holds a character that needs it.
bool NeedsHtmlEscape(const QString &text)
{
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '<' || code == '>' || code == '&' || code == '"')
            return true;
    }
    return false;
}

// A name that becomes a symbol rather than a variable.
struct KnownName
{
    // Compared in full and with case, so "Real" stays a variable.
    const char *name;
    QString text;
    int kind;
    bool special;
    bool constant;
};

// Null for a variable's name. The rules make literals by the thousand, most
// of them one-letter variables: every known name but "," is longer, so
// those skip the table.
const KnownName *FindKnownName(const QString &name)
{
    // An empty name passes this test, matches no entry and ends as null as well.
    if (name.size() == 1 && name.at(0) != QLatin1Char(','))
        return nullptr;
    // Built on the first call and kept, so the pointers returned stay valid afterwards.
    static const KnownName known[] = {
        {"belongsto", CodeText(kElementOfCode), 0, true, true},
        {"union", CodeText(kUnionCode), 0, true, true},
        {"comma", QStringLiteral(","), 0, true, true},
        {",", QStringLiteral(","), 0, true, true},
        {"null", CodeText(kEmptySetCode), 0, true, false},
        {"infinity", CodeText(kInfinityCode), 0, true, false},
        {"real", QStringLiteral("R"), 2, true, false},
        {"img", QStringLiteral("i"), 2, true, true},
        {"exp", QStringLiteral("e"), 2, true, true},
    };
    for (const KnownName &entry : known) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}
} // namespace

// The known names are looked up before SplitName() so that the final text is what gets split. With
// splitName set, "exp" has already become "e" and gets no subscript, while "x12" gives the head
// "x" and the subscript "12".
Literal_Object::Literal_Object(const QString &name, Tree_Object *owner, bool splitName)
    : Node_Object(owner), splitName(splitName), text(SharedShortText(name)),
      subscriptRecord(&subscript, 9, size), headRecord(&head, 1, size)
{
    if (const KnownName *known = FindKnownName(name)) {
        text = known->text;
        kind = known->kind;
        special = known->special;
        constant = known->constant;
    } else if (name == QLatin1String("pi") &&
               PackageValues()[QStringLiteral("type/Literal/pi")].toBool()) {
        // "p" is π in the symbol font.
        text = QStringLiteral("p");
        // Kind 0 selects the symbol font, without which a plain p would show. When the package
        // setting is off, "pi" remains a variable, split into "p" and "i" if splitName is set.
        kind = 0;
        constant = true;
    }
    type = NodeType::Literal;
    SplitName();
    SetUpTextRecords(9);
}

// Expects the letter of a constant: no table is asked, and whatever character arrives is marked
// constant with kind 2. Unlike "img" and "exp" in the table, the result is not special.
Literal_Object::Literal_Object(QChar character, Tree_Object *owner)
    : Node_Object(owner), kind(2), constant(true), splitName(true),
      text(SharedShortText(QString(character))), subscriptRecord(&subscript, 1, size),
      headRecord(&head, 1, size)
{
    type = NodeType::Literal;
    SplitName();
    SetUpTextRecords(1);
}

Literal_Object::Literal_Object(const Literal_Object &source, bool deep)
    : Node_Object(source, deep), kind(source.kind), special(source.special),
      constant(source.constant), splitName(source.splitName), text(source.text), head(source.head),
      subscript(source.subscript), subscriptRecord(&subscript, source.subscriptRecord),
      headRecord(&head, source.headRecord)
{
    // The copied records work on this node's own strings, so they must also name this node as
    // their owner.
    subscriptRecord.owner = this;
    subscriptRecord.fontPart = 2;
    headRecord.owner = this;
    // MeasureInRow() may have left another level in the source's head record; the copy starts from
    // the normal part again.
    headRecord.fontPart = 1;
}

Literal_Object::~Literal_Object() = default;

// Must run after SplitName(), since the head's length gives both the limit and the caret. A whole
// name "abc" gets limit 3 and caret 3; an empty head still gets limit 1, with caret 0.
void Literal_Object::SetUpTextRecords(int subscriptMaxLength)
{
    subscriptRecord.maxLength = subscriptMaxLength;
    subscriptRecord.owner = this;
    subscriptRecord.fontPart = 2;
    // A name kept whole (a quoted name) has a head of several letters; the
    // caret stands before it or after all of it, as for one letter.
    headRecord.maxLength = std::max(1, int(head.length()));
    headRecord.owner = this;
    headRecord.caret = head.length();
    headRecord.leaveAtStart = 1;
    headRecord.active = true;
    subscriptRecord.active = false;
}

QString Literal_Object::Text() const
{
    return text;
}

// Only the strings are emptied; the carets, limits and active flags of the records keep their
// values.
void Literal_Object::ClearTexts()
{
    text.clear();
    subscript.clear();
    head.clear();
}

void Literal_Object::SplitName()
{
    // Nearly every literal the rules make is one letter: its head is its
    // text, and its subscript the empty (not null) text that mid(1) gives,
    // made here without calls.
    if (splitName && text.size() == 1) {
        head = SharedShortText(text);
        subscript = QStringLiteral("");
    } else if (splitName) {
        head = SharedShortText(text.left(1));
        // An empty text also takes this way and yields an empty head and an empty subscript.
        subscript = SharedShortText(text.mid(1));
    } else {
        head = text;
        subscript.clear();
    }
}

// The inverse of SplitName(): the head "x" with a subscript edited to "12" makes the text "x12".
void Literal_Object::JoinName()
{
    text = head + subscript;
}

void Literal_Object::SetCaretFromClick(int x, int)
{
    // The head's middle decides: for a head at x 100 that is 10 wide, 104 gives caret 0 and 105
    // the end. A click on the subscript does not enter it; the head is made active in either case.
    headRecord.caret = x < headRecord.size.x + headRecord.size.width / 2 ? 0 : head.length();
    headRecord.active = true;
    subscriptRecord.active = false;
    if (!owner)
        return;
    // The line's left node is not refreshed here; Arrange() does that after this call.
    owner->cursorNode = this;
    owner->currentNode = parent;
}

// With the subscript already active and the head's caret at its end, neither case applies and the
// call changes nothing.
void Literal_Object::ToggleSubscript()
{
    if (headRecord.active && headRecord.caret == head.length()) {
        headRecord.active = false;
        subscriptRecord.active = true;
        return;
    }
    // Reaching the literal before this one moves the cursor to another node, so it needs a line
    // and a caret at the very start.
    if (headRecord.caret != 0 || !previous || previous->type != NodeType::Literal || !owner)
        return;
    auto *before = static_cast<Literal_Object *>(previous);
    owner->cursorNode = before;
    owner->UpdateCursorLeftNode();
    before->subscriptRecord.active = true;
    before->headRecord.active = false;
}

void Literal_Object::EditSubscript(KeyInput key)
{
    if (!subscriptRecord.active)
        return;
    // The text is rebuilt only when the record reports that it took the key; otherwise the
    // subscript and the text still agree.
    if (subscriptRecord.HandleKey(key))
        JoinName();
}

void Literal_Object::SelectRight()
{
    if (!owner)
        return;
    Tree_Object *line = owner;
    const int end = head.length();
    if (headRecord.caret == 0 && end > 0) {
        headRecord.caret = end;
        if (selected && line->selecting) {
            // The caret is leaving a selected literal behind, so the selection shrinks from its
            // left: with x 40 and width 10 its left edge becomes 50.
            line->selectionBounds.setLeft(size.x + size.width);
            selected = false;
            KeySelection::NarrowCheck(line);
        } else if (!selected) {
            // The selected flag is not set here; the next painting sets it, because the box now
            // lies within the selection bounds.
            line->selecting = true;
            line->selectionBounds = line->selectionBounds.united(BoxRect(size));
        }
        return;
    }
    if (headRecord.caret != end)
        return;
    // An empty head has its start and end in one place and comes here directly, so one key press
    // already passes the leaf.
    SelectPastLeaf(this, true);
}

void Literal_Object::SelectLeft()
{
    if (!owner)
        return;
    Tree_Object *line = owner;
    if (headRecord.caret > 0 && headRecord.caret == head.length()) {
        // The caret steps over the head without leaving the literal.
        headRecord.caret = 0;
        if (selected && line->selecting) {
            // QRect counts its right edge as inside, hence the 1 less: for a literal at x 40 the
            // selection now ends at 39.
            line->selectionBounds.setRight(size.x - 1);
            selected = false;
            KeySelection::NarrowCheck(line);
        } else {
            // Unlike in SelectRight(), a literal still marked selected while no selection is
            // running also starts one.
            line->selecting = true;
            line->selectionBounds = line->selectionBounds.united(BoxRect(size));
        }
        return;
    }
    if (headRecord.caret != 0)
        return;
    SelectPastLeaf(this, false);
}

// The order matters: an undefined pair becomes a product first, then the function argument is
// checked, then the subscript gets its turn, and only then come selection, cursor movement and
// insertion. Each later step relies on the cursor and the active record as the earlier ones left
// them.
void Literal_Object::HandleKey(KeyInput key)
{
    const int headEnd = head.length();
    if (!key.symbolKey && owner && IsUndefinedPair(parent)) {
        // Two operands typed side by side become a product first.
        const int caret = headRecord.caret;
        // If the join fails, the key is dropped with the tree and the caret left to the result of
        // that call.
        if (!owner->JoinPairAsProduct(this))
            return;
        // The cursor and caret are put back on this literal after the join, and parent is read
        // afresh because the join may have placed the literal under another node.
        owner->cursorNode = this;
        headRecord.caret = caret;
        owner->currentNode = parent;
    }
    if (!key.editingKey && owner && parent && parent->firstChild == this &&
        (parent->type == NodeType::Log || parent->type == NodeType::Trig)) {
        // The argument of a function is left only from its end.
        if (headRecord.caret == headEnd) {
            owner->cursorNode = parent;
            owner->SetCursorAtEdge(true);
            owner->UpdateCursorLeftNode();
        }
        // Asked after the move above, so a caret at the head's end is judged from the edge of the
        // function. If the test fails, the key is refused; a line without a host gives no message.
        if (!owner->IsCursorAtEnd()) {
            if (owner->host)
                owner->host->ShowError(kOperatorInsideName);
            return;
        }
    }
    if (key.state == 0) {
        if (key.key == Qt::Key_Up && subscriptRecord.active) {
            headRecord.active = true;
            subscriptRecord.active = false;
            // The caret keeps its side on the way up: from the subscript's start to the head's
            // start, from anywhere else to the head's end.
            headRecord.caret = subscriptRecord.caret == 0 ? 0 : headEnd;
            return;
        }
        if (key.key == Qt::Key_Down) {
            if (headRecord.active && !subscript.isEmpty()) {
                subscriptRecord.active = true;
                headRecord.active = false;
                // The side is kept going down too: with the subscript "12", the head's start leads
                // to 0 and its end to 2.
                subscriptRecord.caret = headRecord.caret == 0 ? 0 : subscript.length();
                return;
            }
            if (subscriptRecord.active) {
                // There is no return here: the head must be active again for the same key to reach
                // the cursor movement further down.
                headRecord.active = true;
                subscriptRecord.active = false;
            }
        }
    }
    if (subscriptRecord.active) {
        // The limit is 9 for a literal made by name and 1 for one made from a character. At the
        // limit the next key is handled by the head instead.
        if (!key.operatorKey && subscript.length() < subscriptRecord.maxLength) {
            if (key.text == QLatin1String("."))
                return;
            if (key.digitKey || key.letterKey) {
                if (subscriptRecord.HandleKey(key))
                    JoinName();
            }
            return;
        }
        // An operator, or a full subscript: the caret leaves the subscript.
        headRecord.active = true;
        // Set to the end so that the key acts behind the whole literal, not between the head and
        // its start.
        headRecord.caret = headEnd;
        subscriptRecord.active = false;
        headRecord.HandleKey(key);
        return;
    }
    if (key.state & Qt::ShiftModifier) {
        // Shift alone does not mean selection: other shifted keys are ordinary input and go to
        // insertion.
        if (key.key == Qt::Key_Right)
            SelectRight();
        else if (key.key == Qt::Key_Left)
            SelectLeft();
        else
            InsertInput(key);
        return;
    }
    if (key.pointKey || key.editingKey || key.commandKey) {
        // Without an active head or a line there is nothing to move, and the key ends here.
        if (!headRecord.active || !owner)
            return;
        const int caret = headRecord.caret;
        if (key.key == Qt::Key_Up) {
            owner->MoveCursorUp();
        } else if (key.key == Qt::Key_Down) {
            owner->MoveCursorDown();
        } else if (key.key == Qt::Key_Left && caret == 0) {
            owner->MoveCursorLeft(false);
        } else if (caret == headEnd) {
            if (key.key == Qt::Key_Right)
                owner->MoveCursorRight(false);
            else if (key.key == Qt::Key_Left)
                headRecord.caret = 0; // over the whole head, however long
            else
                headRecord.HandleKey(key);
        } else if (key.key == Qt::Key_Right) {
            // Right from the start passes the whole head. If a power follows in the same product
            // with no sign drawn between, the same key press goes on into it; where a sign is
            // shown, the caret stops here.
            headRecord.caret = headEnd;
            // x²: the caret steps from the end of the literal into the power.
            if (headRecord.caret == headEnd && next && next->type == NodeType::Power && parent &&
                parent->type == NodeType::Multiply && !ShowsMultiplySign(this, next))
                owner->MoveCursorRight(false);
        } else {
            headRecord.HandleKey(key);
        }
        return;
    }
    InsertInput(key);
}

QColor Literal_Object::Color(int part)
{
    if (!owner)
        return QColor(0, 0, 0, 255);
    return owner->NodePenColor(part == 3 ? 1 : 0);
}

QFont Literal_Object::Font(int part)
{
    if (!owner)
        return QFont();
    // Each font class has a normal and a script entry.
    const int normalEntry[] = {2, 0, 4};
    // Kind 0 takes entry 2, or 3 as a script; kind 2 takes 4 or 5. A kind outside 0 to 2 is
    // treated as a variable, with entries 0 and 1.
    const int entry = normalEntry[kind >= 0 && kind <= 2 ? kind : 1];
    return owner->NodeFont(part == 2 ? entry + 1 : entry);
}

void Literal_Object::Measure()
{
    headRecord.Measure();
    subscriptRecord.Measure();
    size.width = headRecord.size.width + subscriptRecord.size.width;
    size.ascent = headRecord.size.ascent;
    // Matches the drop in SetPosition(): with a head descent of 4 and a subscript descent of 3,
    // the subscript's baseline is 6 down and the box ends at 9. Changing the 2 in one place
    // requires the other.
    size.descent = headRecord.size.descent + subscriptRecord.size.descent + 2;
}

void Literal_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    // The records carry positions of their own, which painting and the click test use, so they
    // must move along with the node.
    headRecord.size.x = x;
    headRecord.size.baseline = baseline;
    // The subscript hangs below the head, starting just before its right edge.
    subscriptRecord.size.x = x + headRecord.size.width - 2;
    subscriptRecord.size.baseline = baseline + headRecord.size.descent + 2;
}

void Literal_Object::Draw(QPainter *painter)
{
    const QFont savedFont = painter->font();
    headRecord.Paint(painter, special, constant);
    if (!subscript.isEmpty() || subscriptRecord.active)
        subscriptRecord.Paint(painter, false, false);
    // The painter is shared with the nodes drawn afterwards, so the font is handed back as it
    // came.
    painter->setFont(savedFont);
}

void Literal_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    // Must precede Measure(): level 2 gives the head the script font, and the record keeps the
    // level for painting. The subscript is part 2 at any level.
    headRecord.fontPart = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Literal_Object::Arrange(int &x, int &baseline)
{
    // True is returned only for a leaf that has a line, so owner needs no test of its own inside.
    if (PlaceLeaf(this, x, baseline)) {
        SetCaretFromClick(owner->clickPoint.x(), owner->clickPoint.y());
        owner->UpdateCursorLeftNode();
    }
}

void Literal_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    PaintLeaf(this, x, baseline, painter);
}

QString Literal_Object::String()
{
    if (!constant)
        return text;
    if (text == CodeText(kElementOfCode))
        return QStringLiteral("belongsto");
    if (text == CodeText(kUnionCode))
        return QStringLiteral("union");
    if (text == QLatin1String(","))
        return QStringLiteral("comma");
    if (text == CodeText(kEmptySetCode))
        return QStringLiteral("null");
    if (text == CodeText(kInfinityCode))
        return QStringLiteral("infinity");
    if (text == QLatin1String("R"))
        return QStringLiteral("real");
    // The stored names are not the ones the constructor reads: "img" is given back as "Im" and
    // "exp" as "Ex".
    if (head == QLatin1String("i"))
        return QStringLiteral("Im");
    if (head == QLatin1String("e"))
        return QStringLiteral("Ex");
    if (head == QLatin1String(","))
        return QStringLiteral("comma");
    // What remains is π, whose text is "p"; any constant with a text not listed above would get
    // this name too.
    return QStringLiteral("pi");
}

void Literal_Object::WriteMathML(QString &out)
{
    // The symbol font's codes stay in the model; a page that a browser draws
    // needs the characters they stand for.
    const auto identifier = [this, &out](const QString &name) {
        const QString shown = kind == 0 ? SymbolTextToUnicode(name) : name;
        out += QStringLiteral("<mi>");
        out += NeedsHtmlEscape(shown) ? shown.toHtmlEscaped() : shown;
        out += QStringLiteral("</mi>");
    };
    // The sign goes before the opening of the subscript element, so that the subscript belongs to
    // the name alone.
    out += MathMLMinus(this);
    const bool subscripted = !subscript.isEmpty();
    if (subscripted)
        out += QStringLiteral("<msub>");
    // Membership, union and the separating comma are operators: a browser
    // spaces them as such.
    if (!constant)
        identifier(head);
    else if (IsCodeText(text, kElementOfCode))
        out += QStringLiteral("<mo>&#x2208;</mo>");
    else if (IsCodeText(text, kUnionCode))
        out += QStringLiteral("<mo>&#x222a;</mo>");
    else if (text == QLatin1String(",") || head == QLatin1String(","))
        out += QStringLiteral("<mo separator=\"true\">,</mo>");
    else if (IsCodeText(text, kEmptySetCode))
        out += QStringLiteral("<mi>&#x2205;</mi>");
    else if (IsCodeText(text, kInfinityCode))
        out += QStringLiteral("<mi>&#x221E;</mi>");
    else if (text == QLatin1String("R"))
        out += QStringLiteral("<mi>&#x211D;</mi>");
    else if (head == QLatin1String("i"))
        out += QStringLiteral("<mi>&#x2148;</mi>");
    else if (head == QLatin1String("e"))
        out += QStringLiteral("<mi>&#x2147;</mi>");
    else if (text == QLatin1String("p"))
        out += QStringLiteral("<mi>&#x03C0;</mi>");
    else
        identifier(text);
    // The same flag opened the element, which keeps the tags paired; the subscript goes through
    // the same conversion and escaping as the head.
    if (subscripted) {
        out += QStringLiteral("<mrow>");
        identifier(subscript);
        out += QStringLiteral("</mrow></msub>");
    }
}

double Literal_Object::Evaluate(QString variable, double value)
{
    if (constant)
        return ConstantValue();
    // The whole name must match, subscript included: with "x" given, "x1" yields NaN, which then
    // carries through the arithmetic around it.
    return text == variable ? value : std::numeric_limits<double>::quiet_NaN();
}

double Literal_Object::ConstantValue() const
{
    // The flag is needed because a variable may also be called p or e. Constants without a number,
    // such as the comma, fall through to NaN.
    if (constant) {
        if (text == QLatin1String("p"))
            return 3.141592653589793;
        if (text == QLatin1String("e"))
            return 2.718281828459045;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// A single "." is no known name, so this is an ordinary variable literal in flags and font, with
// "." as its head and no subscript.
Literal_Comma::Literal_Comma(Tree_Object *owner) : Literal_Object(QStringLiteral("."), owner, true)
{
}

Literal_Comma::Literal_Comma(const Literal_Comma &source, bool deep) : Literal_Object(source, deep)
{
}

Literal_Comma::~Literal_Comma() = default;

void Literal_Comma::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    // The base call still adds the point to the row's ascent, descent and count; only the width
    // gathered so far is discarded, so a row at 24 goes on from 1.
    Literal_Object::MeasureInRow(level, width, ascent, descent, count);
    // The digits after the point are laid out as a row of their own.
    width = 1;
}
