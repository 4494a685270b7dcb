// The mixed number: a whole part and a stacked fraction beside it on the same baseline.
#include "expr/nodes/Mixed_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Terminal_Object.h"

#include <QPainter>

#include <cmath>

// Shows a whole part and a fraction, its two children, side by side on one baseline. The same row
// settings serve measuring, placing, painting and hit testing. Measure keeps both sizes in
// records, and the fraction starts where the recorded whole part ends, so measuring must come
// before placing or painting.
Mixed_Object::Mixed_Object(Tree_Object *owner, bool withParts) : Node_Object(owner)
{
    type = NodeType::Mixed;
    if (withParts) {
        InsertChildAfter(new Terminal_Object(owner), this, nullptr);
        InsertChildAfter(new Dive_Object(0, owner), this, firstChild);
    }
}

Mixed_Object::Mixed_Object(const Mixed_Object &source, bool deep)
    : Node_Object(source, deep), innerMargin(source.innerMargin), itemGap(source.itemGap),
      clickHit(source.clickHit), wholeRecord(source.wholeRecord),
      fractionRecord(source.fractionRecord)
{
    sizeLevel = source.sizeLevel;
}

Mixed_Object::~Mixed_Object() = default;

PartRow Mixed_Object::Rules() const
{
    // Built anew on each call, so the settings follow the current sizeLevel and gaps.
    PartRow row = MakePartRow(const_cast<Mixed_Object *>(this), sizeLevel, itemGap, innerMargin);
    row.matricesAreBoxes = false;
    return row;
}

void Mixed_Object::Measure()
{
    const PartRow row = Rules();
    TakeRowSize(wholeRecord, MeasurePart(row, firstChild));
    TakeRowSize(fractionRecord, MeasurePart(row, lastChild));
    // Widths add up, so parts 8 and 14 wide give 22, while the height is taken from the fraction
    // alone.
    size.width = wholeRecord.width + fractionRecord.width;
    size.ascent = fractionRecord.ascent;
    size.descent = fractionRecord.descent;
}

void Mixed_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    const PartRow row = Rules();
    int runX = 0;
    int runY = 0;
    ArrangePartRow(row, firstChild, runX, runY, x, baseline, wholeRecord);
    // With x = 50 and a whole part 8 wide, the fraction starts at 58.
    ArrangePartRow(row, lastChild, runX, runY, x + wholeRecord.width, baseline, fractionRecord);
}

void Mixed_Object::ClickAt(int x, int y)
{
    clickHit = false;
    const PartRow row = Rules();
    HitPartRow(row, firstChild, x, y, clickHit);
    // With a single child, first and last are the same node, which has already been tested as the
    // whole part.
    if (!clickHit && lastChild && lastChild != firstChild) {
        // The fraction's own parts, so that a click on the fraction's bar
        // or beside its parts stays with the mixed number.
        HitPartRow(row, lastChild->firstChild, x, y, clickHit);
        if (!clickHit)
            HitPartRow(row, lastChild->lastChild, x, y, clickHit);
    }
    EndPartClick(this, clickHit, x, y);
}

void Mixed_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Mixed_Object::Arrange(int &x, int &baseline)
{
    // The drag selection is looked at only when ArrangeBoxInRow returns true.
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectFromLeftOrPastFirst(this, wholeRecord, fractionRecord);
}

void Mixed_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    // The parts are placed before the selection test, which works on their records; Draw follows
    // the test because its fill depends on the selected flag.
    SetPosition(x, baseline);
    if (SelectionMeetsBoth(this, wholeRecord, fractionRecord))
        selected = true;
    Draw(painter, x, baseline);
    x += size.width + itemGap;
}

void Mixed_Object::Draw(QPainter *painter, int x, int y)
{
    // Sets only the node's own position; the parts get theirs from the PaintPartRow calls below.
    Node_Object::SetPosition(x, y);
    FillWhenSelected(this, painter);
    const PartRow row = Rules();
    int runX = 0;
    int runY = 0;
    // The fill is already done at this point, so both parts are painted over it.
    PaintPartRow(row, firstChild, painter, runX, runY, x, y, wholeRecord);
    PaintPartRow(row, lastChild, painter, runX, runY, x + wholeRecord.width, y, fractionRecord);
}

void Mixed_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    CompositeDrawCursor(painter, x, baseline);
}

void Mixed_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Mixed);
}

void Mixed_Object::WriteMathML(QString &out)
{
    // Unlike the other boxes, a mixed number after another item is written
    // with a plain hyphen-minus.
    if (sign == '-')
        out += previous ? QStringLiteral("<mo>-</mo>")
                        : QStringLiteral("<mo form=\"prefix\">&#x2212;</mo>");
    // The sign was written outside this group, so it stands before the whole number and not just
    // its first part.
    out += QStringLiteral("<mrow>");
    WriteEachMathML(out, firstChild, QLatin1String("<mrow>"), QLatin1String("</mrow>"));
    out += QStringLiteral("</mrow>");
}

double Mixed_Object::Evaluate(QString variable, double value)
{
    // Anything but exactly two children gives NaN, which also keeps the two child pointers below
    // from being null.
    if (childCount != 2)
        return std::nan("");
    // Each part brings its own sign; the mixed number's own sign is not applied here. A whole part
    // 2 and a fraction 3/4 give 2.75.
    return firstChild->EvaluateSigned(variable, value) + lastChild->EvaluateSigned(variable, value);
}
