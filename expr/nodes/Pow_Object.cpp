// The power: a base row and a smaller exponent row raised at its upper right.
#include "expr/nodes/Pow_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Terminal_Object.h"

#include <QPainter>

#include <cmath>

namespace {

// Exponents are never drawn smaller than this.
constexpr int kExponentLevel = 2;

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
    TakeRowSize(size, LayoutScriptBox(layout));
}

void Pow_Object::SetPosition(int x, int baseline)
{
    ArrangeBoxParts(this, layout, x, baseline, Rules(sizeLevel), baseRecord,
                    Rules(kExponentLevel), exponentRecord);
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

QString Pow_Object::ToMathML()
{
    QString text = QStringLiteral("<msup>");
    for (Node_Object *child = firstChild; child; child = child->next)
        text += QStringLiteral("<mrow>") + child->ToMathML() + QStringLiteral("</mrow>");
    return MathMLMinus(this) + text + QStringLiteral("</msup>");
}

double Pow_Object::Evaluate(QString variable, double value)
{
    if (!firstChild || !lastChild)
        return std::nan("");
    return std::pow(firstChild->EvaluateSigned(variable, value),
                    lastChild->EvaluateSigned(variable, value));
}
