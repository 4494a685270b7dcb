// The named function of one argument: sin, cos, tan and their inverses.
#include "expr/nodes/Trig_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Par_Object.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// The names that the editor and the wizards build, for the translators.
[[maybe_unused]] const char *const kFunctionNames[] = {
    QT_TRANSLATE_NOOP("Functions", "sin"),
    QT_TRANSLATE_NOOP("Functions", "cos"),
    QT_TRANSLATE_NOOP("Functions", "tan"),
};

const QString kInverseMark = QStringLiteral("-1");

} // namespace

// The result of String is accepted here again: "sinInv" gives the name "sin" with inverse set.
// With withArgument false the function starts without children, a state that Evaluate and
// WriteMathML both allow for.
Trig_Object::Trig_Object(const QString &name, Tree_Object *owner, bool withArgument)
    : Node_Object(owner), name(name)
{
    InitSettings();
    static const QString inv = QStringLiteral("Inv");
    if (this->name.contains(inv, Qt::CaseInsensitive)) {
        inverse = true;
        this->name.remove(inv, Qt::CaseInsensitive);
    }
    if (withArgument)
        InsertChildAfter(new Par_Object(0, owner), this, nullptr);
}

// Labels and records are plain values and can be taken over as they are. The size level is a
// member of the base class, so it cannot stand in the initialiser list and is assigned in the
// body.
Trig_Object::Trig_Object(const Trig_Object &source, bool deep)
    : Node_Object(source, deep), nameLabel(source.nameLabel),
      superscriptLabel(source.superscriptLabel), innerMargin(source.innerMargin),
      itemGap(source.itemGap), clickHit(source.clickHit), inverse(source.inverse),
      name(source.name), argumentRecord(source.argumentRecord), nameRecord(source.nameRecord),
      superscriptRecord(source.superscriptRecord)
{
    sizeLevel = source.sizeLevel;
}

Trig_Object::~Trig_Object() = default;

void Trig_Object::InitSettings()
{
    type = NodeType::Trig;
    nameLabel.margin = 3;
    nameLabel.setting = 1;
    superscriptLabel.margin = 3;
    superscriptLabel.setting = 1;
}

QString Trig_Object::DisplayName() const
{
    // Only the shown text is translated. The name itself stays as it was built, because Evaluate
    // compares it with "sin", "cos" and "tan" and String returns it.
    return QCoreApplication::translate("Functions", name.toUtf8().constData());
}

QString Trig_Object::String()
{
    return inverse ? name + QStringLiteral("Inv") : name;
}

int Trig_Object::ArgumentOffset() const
{
    // The raised "-1" starts 3 pixels before the end of the name, so the
    // argument follows it there; the width counts the same 3 pixels less.
    return inverse ? nameRecord.width + superscriptRecord.width - 3 : nameRecord.width;
}

void Trig_Object::Measure()
{
    const QFont font = owner ? owner->NodeFont(sizeLevel == 2 ? 1 : 0) : QFont();
    nameRecord = MeasureText(nameLabel, DisplayName(), font);
    // The extra 7 pixels become part of the name's record, so they move the raised "-1" and the
    // argument to the right and also widen the area where a click counts as on the name.
    nameRecord.width += 7;
    if (inverse) {
        QFont small(font);
        // The raised mark is measured at 10 points at both size levels, so only the name and the
        // argument shrink in script size.
        small.setPointSize(10);
        superscriptRecord = MeasureText(superscriptLabel, kInverseMark, small);
    } else {
        // A function that is not inverse has no mark, and zero measures let the height sum below
        // serve both cases.
        superscriptRecord.width = superscriptRecord.ascent = superscriptRecord.descent = 0;
    }
    // The row is described by the same four values here, in SetPosition, in DrawParts and in
    // ClickAt. A change to one of them has to be made in all four places, or the argument is drawn
    // or hit somewhere other than where it was measured.
    argumentRecord = MeasurePart(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild);

    size.width = nameRecord.width + argumentRecord.width;
    if (inverse)
        size.width += superscriptRecord.width - 3;
    const int raised = nameRecord.ascent + superscriptRecord.ascent;
    size.ascent = raised > argumentRecord.ascent ? raised - 5 : argumentRecord.ascent;
    size.descent = std::max(nameRecord.descent, argumentRecord.descent);
}

void Trig_Object::SetPosition(int x, int baseline)
{
    // Measure must have run before, as the widths and ascents are read here. Each position is
    // stored twice: the labels use theirs for drawing, the records theirs for click and selection
    // tests.
    size.x = x;
    size.baseline = baseline;
    nameLabel.x = x;
    nameLabel.y = baseline;
    nameRecord.x = x;
    nameRecord.baseline = baseline;
    if (inverse) {
        // With x 100, a baseline of 200 and a name 37 wide with ascent 14, the mark goes to x 134
        // and baseline 191, overlapping the end of the name's box by 3 pixels.
        superscriptLabel.x = superscriptRecord.x = x + nameRecord.width - 3;
        superscriptLabel.y = superscriptRecord.baseline = baseline + 5 - nameRecord.ascent;
    }
    // The running position is of no use here, so it goes into two throwaway variables. The
    // argument's place is given by the start and baseline passed after them.
    int runX = 0;
    int runBaseline = 0;
    ArrangePartRow(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild, runX,
                   runBaseline, x + ArgumentOffset(), baseline, argumentRecord);
}

void Trig_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Trig_Object::Arrange(int &x, int &baseline)
{
    if (ArrangeBoxInRow(this, x, baseline, itemGap))
        SelectNamedFunction(this, nameRecord, argumentRecord, nullptr);
}

void Trig_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    // The position is set before the selection test, because that test compares the name's and the
    // argument's records, which must already lie where this row is drawing them.
    SetPosition(x, baseline);
    if (SelectionMeetsBoth(this, nameRecord, argumentRecord))
        selected = true;
    DrawParts(painter);
    // The next node starts one gap after this one: a width of 80 and the default gap of 1 move x
    // by 81.
    x += itemGap + size.width;
}

void Trig_Object::DrawParts(QPainter *painter)
{
    Tree_Object *line = owner;
    const QFont savedFont = painter->font();
    const QPen savedPen = painter->pen();
    auto entry = [line](int index) { return line ? line->NodeFont(index) : QFont(); };
    if (selected) {
        // The argument is marked before its row is painted at the end of this method. The
        // background is filled first too, as it would otherwise cover the white name.
        MarkHighlighted(firstChild);
        painter->fillRect(BoxRect(size), QBrush(line ? line->NodeTextColor() : QColor(0, 0, 0, 255),
                                                Qt::SolidPattern));
        painter->setPen(QColor(255, 255, 255, 255));
        painter->setFont(QFont(QStringLiteral("Arial"), sizeLevel == 2 ? 10 : 16, QFont::Normal));
        nameLabel.Draw(painter);
        if (inverse) {
            painter->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
            superscriptLabel.Draw(painter);
        }
    } else {
        painter->setPen(line ? line->NodePenColor(1) : QColor(0, 0, 0, 255));
        painter->setFont(entry(sizeLevel == 2 ? 1 : 0));
        nameLabel.Draw(painter);
        if (inverse) {
            painter->setFont(entry(1));
            superscriptLabel.Draw(painter);
        }
    }
    // The raised mark may have left the script font in the painter, so the font of this level is
    // set again before the argument is painted.
    painter->setFont(entry(sizeLevel == 2 ? 1 : 0));
    int runX = 0;
    int runBaseline = 0;
    PaintPartRow(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild, painter, runX,
                 runBaseline, argumentRecord.x, argumentRecord.baseline, argumentRecord);
    painter->setPen(savedPen);
    // At script level the caller's font comes back. At the normal level the painter is left with
    // entry 0 of the line's fonts.
    if (sizeLevel == 2)
        painter->setFont(savedFont);
    else
        painter->setFont(entry(0));
}

void Trig_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    CompositeDrawCursor(painter, x, baseline);
}

void Trig_Object::ClickAt(int x, int y)
{
    // The flag is cleared first so that a hit from an earlier click cannot reach EndPartClick.
    clickHit = false;
    // The mark's record counts only for an inverse function, since SetPosition does not place it
    // otherwise.
    const bool onName = BoxRect(nameRecord).contains(x, y) ||
                        (inverse && BoxRect(superscriptRecord).contains(x, y));
    if (onName) {
        // The cursor stands before the function, whichever half was hit.
        PutCursorBefore(this);
        return;
    }
    HitPartRow(MakePartRow(this, sizeLevel, itemGap, innerMargin), firstChild, x, y, clickHit);
    EndPartClick(this, clickHit, x, y);
}

void Trig_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<mrow><mi>");
    out += DisplayName();
    out += QStringLiteral("</mi>");
    if (firstChild) {
        out += QStringLiteral("<mrow>");
        firstChild->WriteMathML(out);
        out += QStringLiteral("</mrow>");
    }
    // Children after the argument are written each in its own group, unless the last child is an
    // empty placeholder. With the argument alone, the list starts at null.
    if (lastChild && lastChild->type != NodeType::Terminal)
        WriteEachMathML(out, firstChild ? firstChild->next : nullptr, QLatin1String("<mrow>"),
                        QLatin1String("</mrow>"));
    out += QStringLiteral("</mrow>");
}

double Trig_Object::Evaluate(QString variable, double value)
{
    if (!firstChild)
        return Node_Object::Evaluate(variable, value);
    // The signed evaluation matters here: a number keeps its minus outside its value, so a plain
    // Evaluate of -2 would give 2. For asin and acos an argument outside -1 to 1 gives NaN.
    const double v = firstChild->EvaluateSigned(variable, value);
    if (name == QLatin1String("sin"))
        return inverse ? std::asin(v) : std::sin(v);
    if (name == QLatin1String("cos"))
        return inverse ? std::acos(v) : std::cos(v);
    if (name == QLatin1String("tan"))
        return inverse ? std::atan(v) : std::tan(v);
    return Node_Object::Evaluate(variable, value);
}

void Trig_Object::HandleKey(KeyInput key)
{
    CompositeKeys::HandleKey(this, key, CompositeKeys::Function);
}
