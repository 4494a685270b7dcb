// The radical: a radical sign around the radicand, with the index over the sign's hook.
#include "expr/nodes/Root_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace {

// The index is laid out at this level whatever the radical's own level is, so it does not shrink
// further in a nested radical.
constexpr int kIndexLevel = 2;

// 3 and -3 are odd, since the remainder of -3 is -1 and so not zero. 4 is not, and 2.5 is cut to
// 2, which differs from 2.5. The negated range test also turns NaN away.
bool IsOddWhole(double n)
{
    // Outside the 32-bit range no index is taken for a whole number.
    if (!(n >= INT32_MIN && n <= INT32_MAX))
        return false;
    // The range test has to come first, because converting a double that does not fit the integer
    // type is undefined.
    const auto whole = static_cast<int32_t>(n);
    return whole == n && whole % 2 != 0;
}

} // namespace

Root_Object::Root_Object(Tree_Object *owner, bool withPlaceholders) : Node_Object(owner)
{
    type = NodeType::Root;
    layout.settings = {1, 0, 4, 0}; // margin, index offset, sign gap
    layout.contentWidth = 1;        // the sign's pen width
    if (withPlaceholders) {
        InsertChildAfter(new Terminal_Object(owner), this, nullptr);
        // Inserted after the radicand: the rest of the class takes the first child for the
        // radicand and the last for the index.
        InsertChildAfter(new Terminal_Object(owner), this, firstChild);
    }
}

Root_Object::Root_Object(const Root_Object &source, bool deep)
    : Node_Object(source, deep), layout(source.layout), clickHit(source.clickHit),
      innerMargin(source.innerMargin), itemGap(source.itemGap),
      radicandRecord(source.radicandRecord), indexRecord(source.indexRecord),
      indexVisible(source.indexVisible)
{
    sizeLevel = source.sizeLevel;
}

Root_Object::~Root_Object() = default;

bool Root_Object::ShowLastChild()
{
    return indexVisible;
}

PartRow Root_Object::Rules(int level) const
{
    return MakePartRow(const_cast<Root_Object *>(this), level, itemGap, innerMargin);
}

void Root_Object::Measure()
{
    // Both parts have to be measured into the layout before LayoutRadicalBox works out the whole
    // box from it. The radicand uses the radical's own level, the index its fixed one.
    MeasureBoxParts(this, layout, Rules(sizeLevel), radicandRecord, Rules(kIndexLevel),
                    indexRecord);
    TakeRowSize(size, LayoutRadicalBox(layout));
}

void Root_Object::SetPosition(int x, int baseline)
{
    ArrangeBoxParts(this, layout, x, baseline, Rules(sizeLevel), radicandRecord, Rules(kIndexLevel),
                    indexRecord);
}

void Root_Object::ClickAt(int x, int y)
{
    // The same pair of rules as in Measure and SetPosition, so a click is tested against the
    // spacing the parts were placed with.
    ClickBoxParts(this, Rules(sizeLevel), Rules(kIndexLevel), x, y, clickHit);
}

void Root_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Root_Object::Arrange(int &x, int &baseline)
{
    // A rectangle from the left that reaches into the radicand takes the
    // whole radical.
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectFromLeftOrPastFirst(this, radicandRecord, indexRecord);
}

void Root_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    // The parts are placed first, because the selection test reads their records.
    SetPosition(x, baseline);
    if (SelectionMeetsBoth(this, radicandRecord, indexRecord))
        selected = true;
    Draw(painter, x, baseline);
    x += size.width + itemGap;
}

void Root_Object::Draw(QPainter *painter, int x, int y)
{
    // Draw can also be called without Paint, so it sets the origin itself before the sign is drawn
    // from the layout.
    layout.x = x;
    layout.y = y;
    Node_Object::SetPosition(x, y);
    // The fill comes before the sign, which would otherwise disappear under it.
    FillWhenSelected(this, painter);
    if (selected)
        painter->setPen(QColor(255, 255, 255, 255));
    else
        painter->setPen(owner ? owner->NodePenColor(1) : QColor(0, 0, 0, 255));
    DrawRadicalSign(layout, painter);
    painter->setBrush(Qt::NoBrush);

    // Only the number 2 keeps the index hidden; once shown it stays shown.
    if (lastChild && !(lastChild->type == NodeType::Value &&
                       static_cast<Value_Object *>(lastChild)->value == 2.0))
        indexVisible = true;
    // The flag is brought up to date just above, so an index changed from 2 to 3 shows in this
    // same paint.
    PaintBoxParts(this, layout, painter, Rules(sizeLevel), radicandRecord, Rules(kIndexLevel),
                  indexRecord, true, indexVisible);
}

void Root_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    CompositeDrawCursor(painter, x, baseline);
}

void Root_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Radical);
}

void Root_Object::WriteMathML(QString &out)
{
    // The choice goes by the index itself and not by indexVisible, so a 2 that is shown on screen
    // is still written as a square root.
    bool square = false;
    if (lastChild) {
        if (lastChild->type == NodeType::Terminal)
            square = true;
        else if (lastChild->type == NodeType::Value)
            square = lastChild->EvaluateSigned(QString(), 0.0) == 2.0;
    }
    out += MathMLMinus(this);
    if (square) {
        out += QStringLiteral("<mrow><msqrt><mrow>");
        if (firstChild)
            firstChild->WriteMathML(out);
        out += QStringLiteral("</mrow></msqrt></mrow>");
    } else {
        out += QStringLiteral("<mrow><mroot>");
        // The mroot element takes exactly two children, base then index. That is the order of the
        // children here, and the mrow around each keeps it one element.
        WriteEachMathML(out, firstChild, QLatin1String("<mrow>"), QLatin1String("</mrow>"));
        out += QStringLiteral("</mroot></mrow>");
    }
}

double Root_Object::Evaluate(QString variable, double value)
{
    if (!firstChild || !lastChild)
        return std::nan("");
    const double r = firstChild->EvaluateSigned(variable, value);
    const double n = lastChild->EvaluateSigned(variable, value);
    // std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of
    // the magnitude and negated: r = -8 and n = 3 give -2. An n of -3 gives -0.5. With r = -4 and
    // n = 2 the last line runs and returns NaN.
    if (r < 0 && IsOddWhole(n))
        return -std::pow(-r, 1.0 / n);
    return std::pow(r, 1.0 / n);
}
