// The bracket node: parentheses, square or curly brackets, or absolute-value bars around one
// content.
#include "expr/nodes/Par_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Terminal_Object.h"

#include <QPainter>

#include <cmath>

Par_Object::Par_Object(int kind, Tree_Object *owner, bool withPlaceholder) : Node_Object(owner)
{
    InitSettings();
    type = NodeType::Parenthesis;
    switch (kind) {
    case 1:
        open = '[';
        close = ']';
        break;
    case 2:
        open = '{';
        close = '}';
        break;
    case 3:
        open = close = '|';
        type = NodeType::Abs;
        break;
    // Kind 0 and unknown kinds change nothing: the member initialisers already hold '(' and ')',
    // and the type set before the switch stands.
    default:
        break;
    }
    if (withPlaceholder)
        InsertChildAfter(new Terminal_Object(owner), this, nullptr);
}

Par_Object::Par_Object(char open, char close, Tree_Object *owner)
    : Node_Object(owner), open(open), close(close)
{
    InitSettings();
    // The type stays Parenthesis even for '|', so Evaluate returns the content with its sign. Bars
    // that take the magnitude come from kind 3 of the other constructor.
    type = NodeType::Parenthesis;
}

Par_Object::Par_Object(const Par_Object &source, bool deep)
    : Node_Object(source, deep), clickHit(source.clickHit), innerMargin(source.innerMargin),
      itemGap(source.itemGap), open(source.open), close(source.close), layout(source.layout),
      contentRecord(source.contentRecord)
{
    // An inherited member cannot stand in the initialiser list, so it is assigned here.
    sizeLevel = source.sizeLevel;
}

Par_Object::~Par_Object() = default;

void Par_Object::InitSettings()
{
    layout.verticalMargin = 1;
    layout.setting2 = 1;
    layout.setting3 = 0;
    layout.bracketGap = 2;
}

PartRow Par_Object::Rules() const
{
    // Measuring, placing, hit testing and painting all take their spacing from this one record, so
    // the content cannot be measured with one gap and painted with another. The cast drops the
    // const that this method puts on the node.
    return MakePartRow(const_cast<Par_Object *>(this), sizeLevel, itemGap, innerMargin);
}

int Par_Object::Style()
{
    switch (open) {
    case '(':
        return 0;
    case '[':
        return 1;
    case '{':
        return 2;
    default:
        return 3;
    }
}

void Par_Object::Measure()
{
    // The content is measured first and its extents go into layout.part[0], because
    // MeasureBrackets works from the layout to size the brackets. The position fields of
    // contentRecord and size are left as they were.
    const SizeRecord content = MeasurePart(Rules(), firstChild);
    contentRecord.width = content.width;
    contentRecord.ascent = content.ascent;
    contentRecord.descent = content.descent;
    PartRecord &part = layout.part[0];
    part.width = content.width;
    part.ascent = content.ascent;
    part.descent = content.descent;
    const SizeRecord box = MeasureBrackets(layout, sizeLevel, open, close);
    size.width = box.width;
    size.ascent = box.ascent;
    size.descent = box.descent;
}

void Par_Object::SetPosition(int x, int baseline)
{
    layout.x = x;
    layout.y = baseline;
    Node_Object::SetPosition(x, baseline);
    // The running position starts from zero in local variables and is dropped afterwards. The
    // content's place is the node's origin plus the offsets in the layout: with x 100 and xOffset
    // 6 it starts at 106.
    int runX = 0;
    int runY = 0;
    ArrangePartRow(Rules(), firstChild, runX, runY, x + layout.part[0].xOffset,
                   baseline + layout.part[0].yOffset, contentRecord);
}

QRect Par_Object::LeftStrip(int width) const
{
    // For content at x 50, baseline 80, ascent 10 and descent 4, a strip of width 2 covers columns
    // 48 and 49 and starts at y 70 with height 14. With width 1 it covers column 48 alone.
    return QRect(contentRecord.x - 2, contentRecord.baseline - contentRecord.ascent, width,
                 contentRecord.ascent + contentRecord.descent);
}

QRect Par_Object::RightStrip(int width) const
{
    // Starts on the first column past the content: x 50 and width 30 give 80.
    return QRect(contentRecord.x + contentRecord.width,
                 contentRecord.baseline - contentRecord.ascent, width,
                 contentRecord.ascent + contentRecord.descent);
}

void Par_Object::ClickAt(int x, int y)
{
    // Cleared first, so that a hit from an earlier click does not count for this one.
    clickHit = false;
    HitPartRow(Rules(), firstChild, x, y, clickHit);
    EndPartClick(this, clickHit, x, y);
}

void Par_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

// The strips are tested after the box is arranged, and only if that call returns true. Touching
// one strip is enough here, while Paint asks for both before it marks the node.
void Par_Object::Arrange(int &x, int &baseline)
{
    // A rectangle that reaches either bracket takes the whole bracket node.
    if (ArrangeBoxInRow(this, x, baseline, itemGap) &&
        (owner->selectionRect.intersects(LeftStrip(2)) ||
         owner->selectionRect.intersects(RightStrip(2))))
        UniteIntoSelection(this);
}

void Par_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    // Must come before the strip test, which reads the content's position from contentRecord.
    SetPosition(x, baseline);
    // The bounds must reach over both edges. With content from 50 to 79 the strips are columns 48
    // and 80, so bounds from 55 to 70 leave the brackets unmarked.
    if (owner && owner->selecting && owner->selectionBounds.intersects(LeftStrip(1)) &&
        owner->selectionBounds.intersects(RightStrip(1)))
        selected = true;
    layout.x = x;
    layout.y = baseline;
    Node_Object::SetPosition(x, baseline);
    if (selected) {
        // Has to happen before the content row is painted at the end of this method.
        MarkHighlighted(firstChild);
        const QColor fill = owner ? owner->NodeTextColor() : QColor(0, 0, 0, 255);
        // The fill goes down before the brackets, which would otherwise be covered; they are then
        // drawn in white on it.
        painter->fillRect(BoxRect(size), QBrush(fill, Qt::SolidPattern));
        painter->setPen(QColor(255, 255, 255, 255));
        DrawBrackets(layout, painter, open, close);
        painter->setBrush(Qt::NoBrush);
    } else {
        painter->setPen(owner ? owner->NodePenColor(1) : QColor(0, 0, 0, 255));
        DrawBrackets(layout, painter, open, close);
    }
    int runX = 0;
    int runY = 0;
    PaintPartRow(Rules(), firstChild, painter, runX, runY, contentRecord.x, contentRecord.baseline,
                 contentRecord);
    x += itemGap + size.width;
}

void Par_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    DrawSideCursor(this, painter, x, baseline, 2);
}

void Par_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Bracket);
}

void Par_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<mrow><mo form=\"prefix\" fence=\"true\">");
    out += QLatin1Char(open);
    out += QStringLiteral("</mo>");
    // Without content the pair of fences is still written, with nothing between them.
    if (firstChild)
        firstChild->WriteMathML(out);
    out += QStringLiteral("<mo form=\"postfix\" fence=\"true\">");
    out += QLatin1Char(close);
    out += QStringLiteral("</mo></mrow>");
}

double Par_Object::Evaluate(QString variable, double value)
{
    if (!firstChild)
        return std::nan("");
    const double content = firstChild->EvaluateSigned(variable, value);
    // Content of -3 gives 3 between bars and -3 in any other bracket.
    return type == NodeType::Abs ? std::fabs(content) : content;
}
