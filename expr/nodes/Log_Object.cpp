// The logarithm: the name "log" or "ln", a lowered base and the argument in brackets.
#include "expr/nodes/Log_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// The names that the editor builds, for the translators.
[[maybe_unused]] const char *const kLogNames[] = {
    QT_TRANSLATE_NOOP("Functions", "log"),
    QT_TRANSLATE_NOOP("Functions", "ln"),
};

} // namespace

// Keeps the argument as the first child and the base as the last, and draws the name in front of
// them. Measuring fills one record each for name, argument and base; placing gives those records
// their positions, and painting, selection and clicks then read them, so measuring has to come
// first. The base is handled at script level 2 throughout, while the name and argument follow the
// node's own size level. A new logarithm starts with empty brackets and an empty base, which can
// later be filled with e or 10.
Log_Object::Log_Object(Tree_Object *owner, bool natural) : Node_Object(owner), natural(natural)
{
    InitSettings();
    if (natural)
        name = QStringLiteral("ln");
    InsertChildAfter(new Par_Object(0, owner), this, nullptr);
    InsertChildAfter(new Terminal_Object(owner), this, firstChild);
}

// Creates no children: the argument has to be inserted first and the base after it, since the
// other methods tell them apart by position alone.
Log_Object::Log_Object(Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
}

Log_Object::Log_Object(const Log_Object &source, bool deep)
    : Node_Object(source, deep), name(source.name), nameLabel(source.nameLabel),
      innerMargin(source.innerMargin), itemGap(source.itemGap), clickHit(source.clickHit),
      natural(source.natural), argumentRecord(source.argumentRecord), baseRecord(source.baseRecord),
      nameRecord(source.nameRecord)
{
    sizeLevel = source.sizeLevel;
}

Log_Object::~Log_Object() = default;

void Log_Object::InitSettings()
{
    type = NodeType::Log;
    nameLabel.margin = 3;
    nameLabel.setting = 1;
}

// Replaces the last child without looking at it, so the caller must know that it is the empty
// base. A natural logarithm gets the base e and is renamed, turning ln x into log x with a visible
// e; any other gets 10. The new base is returned.
Node_Object *Log_Object::FillEmptyBase()
{
    Node_Object *base;
    if (natural) {
        base = new Literal_Object(QChar('e'), owner);
        name = QStringLiteral("log");
    } else {
        base = new Value_Object(10.0, owner);
    }
    if (owner)
        owner->ReplaceNode(lastChild, base, true);
    else
        ReplaceBy(lastChild, base, true);
    return base;
}

QString Log_Object::DisplayName() const
{
    return QCoreApplication::translate("Functions", name.toUtf8().constData());
}

QString Log_Object::String()
{
    return name;
}

bool Log_Object::BaseIsStacked() const
{
    return lastChild && lastChild->Category() == NodeCategory::Stacked;
}

// Needs the measured records. A stacked base with ascent 20 drops by 15, which puts its top 5
// above the baseline; a plain base under a name with descent 4 drops by 5.
int Log_Object::BaseDrop() const
{
    // A stacked base (a fraction, radical or power) stands with its top 5
    // pixels above the main baseline; any other base hangs below the name.
    return BaseIsStacked() ? baseRecord.ascent - 5 : nameRecord.descent + 1;
}

void Log_Object::Measure()
{
    const QFont font = owner ? owner->NodeFont(sizeLevel == 2 ? 1 : 0) : QFont();
    nameRecord = MeasureText(nameLabel, DisplayName(), font);
    argumentRecord = MeasurePart(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild);
    // The base is a subscript at every size level.
    baseRecord = MeasurePart(MakePartRow(this, 2, itemGap, innerMargin), lastChild);
    // The 3 is one pixel before the base, one before the argument and one at the end. With a name
    // 20 wide, a base of 8 and an argument of 30, the base starts at 21, the argument at 30, and
    // the width is 61.
    size.width = nameRecord.width + baseRecord.width + argumentRecord.width + 3;
    size.ascent = argumentRecord.ascent;
    // A stacked base reaches its drop plus its descent below the baseline: with ascent 20 and
    // descent 10 that is 25.
    size.descent = BaseIsStacked() ? baseRecord.ascent + baseRecord.descent - 5
                                   : argumentRecord.descent + baseRecord.descent + 2;
}

void Log_Object::SetPosition(int x, int baseline)
{
    size.x = x;
    size.baseline = baseline;
    // The label is what gets drawn and the record is what clicks and selections are tested
    // against, so both receive the same position.
    nameLabel.x = x;
    nameLabel.y = baseline;
    nameRecord.x = x;
    nameRecord.baseline = baseline;
    int runX = 0;
    int runBaseline = 0;
    // Each part is placed from an explicit position, so the two running values are only required
    // by the call and are not read afterwards.
    ArrangePartRow(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild, runX,
                   runBaseline, x + nameRecord.width + baseRecord.width + 2, baseline,
                   argumentRecord);
    ArrangePartRow(MakePartRow(this, 2, itemGap, innerMargin), lastChild, runX, runBaseline,
                   x + nameRecord.width + 1, baseline + BaseDrop(), baseRecord);
}

void Log_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Log_Object::Arrange(int &x, int &baseline)
{
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectNamedFunction(this, nameRecord, argumentRecord, &baseRecord);
}

void Log_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    SetPosition(x, baseline);
    Tree_Object *line = owner;
    // A selection that meets the name together with the argument or the base takes the whole
    // logarithm; one that stays inside a part does not set the flag here.
    if (SelectionMeetsBoth(this, nameRecord, argumentRecord) ||
        SelectionMeetsBoth(this, nameRecord, baseRecord))
        selected = true;

    const QPen savedPen = painter->pen();
    auto entry = [line](int index) { return line ? line->NodeFont(index) : QFont(); };
    if (selected) {
        // The children are marked before they are painted, so that they appear highlighted on the
        // filled box as well.
        MarkHighlighted(firstChild);
        MarkHighlighted(lastChild);
        painter->fillRect(BoxRect(size), QBrush(line ? line->NodeTextColor() : QColor(0, 0, 0, 255),
                                                Qt::SolidPattern));
        painter->setPen(QColor(255, 255, 255, 255));
    } else {
        painter->setPen(line ? line->NodePenColor(1) : QColor(0, 0, 0, 255));
    }
    painter->setFont(entry(sizeLevel == 2 ? 1 : 0));
    nameLabel.Draw(painter);
    int runX = 0;
    int runBaseline = 0;
    PaintPartRow(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild, painter, runX,
                 runBaseline, argumentRecord.x, argumentRecord.baseline, argumentRecord);
    painter->setFont(entry(1));
    PaintPartRow(MakePartRow(this, 2, itemGap, innerMargin), lastChild, painter, runX, runBaseline,
                 baseRecord.x, baseRecord.baseline, baseRecord);
    // Painting the base left the script font set. At size level 2 that is also the font of the
    // name, so it may stay; otherwise the normal one is put back.
    if (sizeLevel != 2)
        painter->setFont(entry(0));
    painter->setPen(savedPen);
    x += itemGap + size.width;
}

void Log_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    CompositeDrawCursor(painter, x, baseline);
}

void Log_Object::ClickAt(int x, int y)
{
    clickHit = false;
    // The name is tested before the parts and puts the cursor in front of the whole logarithm. The
    // parts are then tried with the same levels and gaps they were measured with.
    if (BoxRect(nameRecord).contains(x, y)) {
        PutCursorBefore(this);
        return;
    }
    ClickBoxParts(this, MakePartRow(this, sizeLevel, itemGap, innerMargin),
                  MakePartRow(this, 2, itemGap, innerMargin), x, y, clickHit);
}

void Log_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<mrow>");
    // A lone child is both first and last and counts as the argument, not as a base. An empty base
    // is left out, so the bare name is written.
    if (lastChild && lastChild != firstChild && lastChild->type != NodeType::Terminal) {
        out += QStringLiteral("<msub><mi>");
        out += DisplayName();
        out += QStringLiteral("</mi><mrow>");
        lastChild->WriteMathML(out);
        out += QStringLiteral("</mrow></msub>");
    } else {
        out += QStringLiteral("<mi>");
        out += DisplayName();
        out += QStringLiteral("</mi>");
    }
    out += QStringLiteral("<mrow>");
    if (firstChild)
        firstChild->WriteMathML(out);
    out += QStringLiteral("</mrow></mrow>");
}

// Uses the change of base, so an argument of 8 and a base of 2 give 3. The test of the base is
// written as a negation so that a NaN base is turned away too.
double Log_Object::Evaluate(QString variable, double value)
{
    if (childCount != 2 || !firstChild || !lastChild)
        return Node_Object::Evaluate(variable, value);
    const double a = firstChild->EvaluateSigned(variable, value);
    const double b = lastChild->EvaluateSigned(variable, value);
    // The base of a logarithm is positive and not 1: log_0(1) is no 0.
    if (!(b > 0.0) || b == 1.0)
        return std::numeric_limits<double>::quiet_NaN();
    // An argument of 0 makes the upper logarithm minus infinity, and a negative one makes it NaN;
    // neither is caught beforehand.
    return std::log(a) / std::log(b);
}

void Log_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Function);
}
