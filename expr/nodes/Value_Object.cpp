// The number leaf: the text that is shown and edited, and the value that arithmetic reads.
#include "expr/nodes/Value_Object.h"

#include "document/Paper.h"
#include "expr/NodeMathML.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/LeafSteps.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
const QChar kInfinitySign(0x221E);
}

Value_Object::Value_Object(const QString &text, Tree_Object *owner)
    : Node_Object(owner), text(text)
{
    type = NodeType::Value;
    CreateTextRecord();
    UpdateValue();
}

Value_Object::Value_Object(double value, Tree_Object *owner)
    : Node_Object(owner), text(QStringLiteral(" ")), value(value)
{
    type = NodeType::Value;
    CreateTextRecord();
    if (this->value < 0) {
        this->value = -this->value;
        sign = '-';
    }
    UpdateText();
}

Value_Object::Value_Object(const Value_Object &source, bool deep)
    : Node_Object(source, deep), text(source.text), value(source.value)
{
    textRecord = std::make_unique<NodeText>(&text, *source.textRecord);
    textRecord->owner = this;
    textRecord->Measure();
}

Value_Object::~Value_Object() = default;

void Value_Object::CreateTextRecord()
{
    textRecord = std::make_unique<NodeText>(&text, 9, size);
    textRecord->owner = this;
    textRecord->Measure();
    textRecord->active = true;
    textRecord->caret = 1;
}

void Value_Object::UpdateValue()
{
    if (text == QString(kInfinitySign)) {
        value = std::numeric_limits<double>::infinity();
    } else {
        // QString::toDouble reads the C locale and gives 0 for what it cannot read.
        const double converted = text.toDouble();
        if (value == 0.0 || !(std::fabs(converted - value) <= 1e-9))
            value = converted;
    }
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
        text = QString::number(value, 'g', 9);
}

void Value_Object::SetCaretFromClick(int x, int y)
{
    const QFontMetrics metrics(textRecord->DrawingFont());
    const int top = size.baseline - size.ascent;
    const int height = size.ascent + size.descent;
    for (int i = 1; i <= text.length(); ++i) {
        const int before = metrics.horizontalAdvance(text.left(i - 1));
        const int left = size.x + before;
        int right = left + (metrics.horizontalAdvance(text.left(i)) - before) - 1;
        // The caret after the last character is drawn 4 pixels right of
        // it, so a click there still counts.
        if (i == text.length())
            right += 4;
        const QRect cell(QPoint(left, top), QPoint(right, top + height - 1));
        if (cell.contains(x, y)) {
            const int middle = left + (right - left + 1) / 2;
            textRecord->caret = x > middle ? i : i - 1;
        }
    }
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
    textRecord->Measure();
    size.width = textRecord->size.width;
    size.ascent = textRecord->size.ascent;
    size.descent = textRecord->size.descent + 2;
}

void Value_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    textRecord->size.x = x;
    textRecord->size.baseline = baseline;
}

void Value_Object::Draw(QPainter *painter)
{
    textRecord->Paint(painter, false, false);
}

void Value_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    textRecord->fontPart = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Value_Object::Arrange(int &x, int &baseline)
{
    if (PlaceLeaf(this, x, baseline)) {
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

QString Value_Object::ToMathML()
{
    return MathMLMinus(this) + QStringLiteral("<mn>") + String() + QStringLiteral("</mn>");
}

void Value_Object::ShowError(int code)
{
    if (owner && owner->paper)
        owner->paper->ShowError(code);
}

double Value_Object::Evaluate(QString, double)
{
    return value;
}
