// The stacked fraction: a numerator row over a bar over a denominator row.
#include "expr/nodes/Dive_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Terminal_Object.h"

#include <QFontMetrics>
#include <QPainter>

#include <limits>

// Builds, lays out, draws and evaluates a fraction whose first child is the numerator and whose
// last child is the denominator. Measure fills the two part records and the layout, and placement,
// clicks, selection and drawing then work from that shared state, so measuring has to come first.
// One row rule from Rules serves both parts in each of these steps. Keys go to the handling shared
// with the other box nodes.
Dive_Object::Dive_Object(int form, Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
    this->form = form;
    InsertChildAfter(new Terminal_Object(owner), this, nullptr);
    // The first insertion, after null, made the numerator the first child, so inserting after
    // firstChild puts this placeholder second, as the denominator.
    InsertChildAfter(new Terminal_Object(owner), this, firstChild);
}

Dive_Object::Dive_Object(Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
}

Dive_Object::Dive_Object(const Dive_Object &source, bool deep)
    : Node_Object(source, deep), innerMargin(source.innerMargin), itemGap(source.itemGap),
      clickHit(source.clickHit), numeratorRecord(source.numeratorRecord),
      denominatorRecord(source.denominatorRecord), layout(source.layout)
{
    sizeLevel = source.sizeLevel;
}

Dive_Object::~Dive_Object() = default;

void Dive_Object::InitSettings()
{
    type = NodeType::Dive;
    // side inset, extra side inset, vertical gap, bar thickness
    layout.settings = {2, 2, 0, 2};
}

PartRow Dive_Object::Rules() const
{
    return MakePartRow(const_cast<Dive_Object *>(this), sizeLevel, itemGap, innerMargin);
}

int Dive_Object::AxisHeight() const
{
    const QFont font = owner ? owner->NodeFont(0) : QFont();
    // Multiplying before the integer division keeps the precision: an ascent of 20 gives 7, where
    // 35 / 100 taken first would give 0.
    return QFontMetrics(font).ascent() * 35 / 100;
}

void Dive_Object::Measure()
{
    const PartRow row = Rules();
    MeasureBoxParts(this, layout, row, numeratorRecord, row, denominatorRecord);
    // The parts have to be measured before this, because the stacked size is worked out from the
    // layout they fill.
    TakeRowSize(size, LayoutStackedBox(layout, AxisHeight()));
}

void Dive_Object::SetPosition(int x, int baseline)
{
    const PartRow row = Rules();
    ArrangeBoxParts(this, layout, x, baseline, row, numeratorRecord, row, denominatorRecord);
}

void Dive_Object::ClickAt(int x, int y)
{
    clickHit = false;
    const PartRow row = Rules();
    if (BoxRect(numeratorRecord).contains(x, y)) {
        // Room in the numerator beside its items is not a place for the cursor.
        HitPartRow(row, firstChild, x, y, clickHit);
        if (clickHit)
            cursorSide = 0;
        return;
    }
    // Every click outside the numerator's box comes here, one on the bar included, and is tried on
    // the denominator's items.
    HitPartRow(row, lastChild, x, y, clickHit);
    EndPartClick(this, clickHit, x, y);
}

void Dive_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Dive_Object::Arrange(int &x, int &baseline)
{
    // Only a rectangle that reaches over the fraction's edge takes the
    // whole fraction; one inside it leaves the choice to the parts' items.
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectWhenReachingOver(this, numeratorRecord, denominatorRecord);
}

void Dive_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    SetPosition(x, baseline);
    // The mark has to be set before Draw, which chooses the fill and the bar's colour by it.
    if (owner && owner->selecting && owner->selectionBounds.intersects(layout.barRect))
        selected = true;
    Draw(painter, x, baseline);
    // Moves the caller's x past the fraction and one gap, to where the next item of the row
    // starts.
    x += size.width + itemGap;
}

void Dive_Object::Draw(QPainter *painter, int x, int y)
{
    layout.x = x;
    layout.y = y;
    Node_Object::SetPosition(x, y);
    FillWhenSelected(this, painter);
    // The bar turns white on a selected fraction so that it stays visible on the fill drawn just
    // before.
    if (selected)
        DrawFractionBar(layout, painter, QColor(255, 255, 255, 255));
    else
        DrawFractionBar(layout, painter, owner ? owner->NodePenColor(1) : QColor(0, 0, 0, 255));
    const PartRow row = Rules();
    PaintBoxParts(this, layout, painter, row, numeratorRecord, row, denominatorRecord, false);
}

void Dive_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    CompositeDrawCursor(painter, x, baseline);
}

void Dive_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Fraction);
}

void Dive_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<mfrac>");
    WriteEachMathML(out, firstChild, QLatin1String("<mrow>"), QLatin1String("</mrow>"));
    out += QStringLiteral("</mfrac>");
}

double Dive_Object::Evaluate(QString variable, double value)
{
    if (childCount != 2)
        return std::numeric_limits<double>::quiet_NaN();
    // Each part brings its own sign, while the fraction's own sign is not applied here. A zero
    // denominator is not caught: floating-point division makes 3 / 0 infinite and 0 / 0 NaN.
    return firstChild->EvaluateSigned(variable, value) / lastChild->EvaluateSigned(variable, value);
}
