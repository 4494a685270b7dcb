// The power: a base row and a smaller exponent row raised at its upper right.
#include "expr/nodes/Pow_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Exponents are never drawn smaller than this.
constexpr int kExponentLevel = 2;

// The text record of a number or a letter that shows text, else null.
NodeText *ShownText(Node_Object *node)
{
    NodeText *record = nullptr;
    if (node->type == NodeType::Value)
        record = &static_cast<Value_Object *>(node)->textRecord;
    else if (node->type == NodeType::Literal)
        record = &static_cast<Literal_Object *>(node)->headRecord;
    return record && record->text && !record->text->isEmpty() ? record : nullptr;
}

// Blank on the right of the item that ends a base row: the caret's room
// after a number's or letter's text, or what follows a closing bracket. A
// placeholder's grey box is all visible.
int RoomAfter(Node_Object *item)
{
    if (ShownText(item))
        return NodeText::kTrailingRoom;
    switch (item->type) {
    case NodeType::Parenthesis:
    case NodeType::Abs: {
        auto *bracket = static_cast<Par_Object *>(item);
        return ClosingRoom(bracket->layout, bracket->close);
    }
    case NodeType::Matrix:
    case NodeType::MatrixDet: {
        auto *matrix = static_cast<Matrix_Object *>(item);
        return ClosingRoom(matrix->layout, matrix->close);
    }
    default:
        return 0;
    }
}

// What the measured base shows of its box. Above, only a base that is one
// number or letter counts: its box reaches the font's full ascent, the
// capitals stop well below; taller bases keep their top.
ScriptBaseRoom BaseRoom(Node_Object *base, const SizeRecord &record, int margin)
{
    ScriptBaseRoom room;
    Node_Object *last = base;
    while (last && !IsLeaf(last) && !IsPartBoxItem(last->type))
        last = last->lastChild;
    if (!last)
        return room;
    room.right = RoomAfter(last);
    if (NodeText *text = last == base ? ShownText(base) : nullptr) {
        const int capitals = QFontMetrics(text->DrawingFont()).capHeight();
        room.above = std::max(record.ascent - margin - capitals, 0);
    }
    return room;
}

} // namespace

Pow_Object::Pow_Object(int form, Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
    this->form = form;
    InsertChildAfter(new Terminal_Object(owner), this, nullptr);
    InsertChildAfter(new Terminal_Object(owner), this, firstChild);
}

Pow_Object::Pow_Object(Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
}

Pow_Object::Pow_Object(const Pow_Object &source, bool deep)
    : Node_Object(source, deep), layout(source.layout), innerMargin(source.innerMargin),
      itemGap(source.itemGap), clickHit(source.clickHit), baseRecord(source.baseRecord),
      exponentRecord(source.exponentRecord)
{
    sizeLevel = source.sizeLevel;
}

Pow_Object::~Pow_Object() = default;

void Pow_Object::InitSettings()
{
    type = NodeType::Power;
    // base x offset, exponent shift, exponent drop
    layout.settings = {0, -1, -4, 0};
}

PartRow Pow_Object::Rules(int level) const
{
    return MakePartRow(const_cast<Pow_Object *>(this), level, itemGap, innerMargin);
}

void Pow_Object::Measure()
{
    MeasureBoxParts(this, layout, Rules(sizeLevel), baseRecord, Rules(kExponentLevel),
                    exponentRecord);
    const ScriptBaseRoom room =
        firstChild ? BaseRoom(firstChild, baseRecord, innerMargin) : ScriptBaseRoom();
    TakeRowSize(size, LayoutScriptBox(layout, room));
}

void Pow_Object::SetPosition(int x, int baseline)
{
    ArrangeBoxParts(this, layout, x, baseline, Rules(sizeLevel), baseRecord, Rules(kExponentLevel),
                    exponentRecord);
}

void Pow_Object::ClickAt(int x, int y)
{
    ClickBoxParts(this, Rules(sizeLevel), Rules(kExponentLevel), x, y, clickHit);
}

void Pow_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Pow_Object::Arrange(int &x, int &baseline)
{
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectWhenReachingOver(this, baseRecord, exponentRecord);
}

void Pow_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    SetPosition(x, baseline);
    if (SelectionMeetsBoth(this, baseRecord, exponentRecord))
        selected = true;
    Draw(painter, x, baseline);
    x += size.width + itemGap;
}

void Pow_Object::Draw(QPainter *painter, int x, int y)
{
    layout.x = x;
    layout.y = y;
    Node_Object::SetPosition(x, y);
    FillWhenSelected(this, painter);
    PaintBoxParts(this, layout, painter, Rules(sizeLevel), baseRecord, Rules(kExponentLevel),
                  exponentRecord, true);
}

void Pow_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    DrawSideCursor(this, painter, x, baseline, 3);
}

void Pow_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Power);
}

void Pow_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<msup>");
    WriteEachMathML(out, firstChild, QLatin1String("<mrow>"), QLatin1String("</mrow>"));
    out += QStringLiteral("</msup>");
}

double Pow_Object::Evaluate(QString variable, double value)
{
    if (!firstChild || !lastChild)
        return std::nan("");
    return std::pow(firstChild->EvaluateSigned(variable, value),
                    lastChild->EvaluateSigned(variable, value));
}
