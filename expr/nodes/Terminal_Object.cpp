// The empty placeholder: the box that stands where an operand is still missing.
#include "expr/nodes/Terminal_Object.h"

#include "expr/NodeMathML.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/LeafSteps.h"

#include <QPainter>

Terminal_Object::Terminal_Object(Tree_Object *owner) : Node_Object(owner)
{
    type = NodeType::Terminal;
    textRecord = std::make_unique<NodeText>(&text, 1, size);
    textRecord->owner = this;
    textRecord->Measure();
    textRecord->active = true;
    textRecord->caret = 1;
}

Terminal_Object::Terminal_Object(const Terminal_Object &source, bool deep)
    : Node_Object(source, deep), text(source.text)
{
    textRecord = std::make_unique<NodeText>(&text, *source.textRecord);
    textRecord->owner = this;
    textRecord->Measure();
}

Terminal_Object::~Terminal_Object() = default;

QColor Terminal_Object::Color(int)
{
    return owner ? owner->NodePenColor(0) : QColor(0, 0, 0, 255);
}

QFont Terminal_Object::Font(int part)
{
    return owner ? owner->NodeFont(part == 2 ? 1 : 0) : QFont();
}

void Terminal_Object::Measure()
{
    textRecord->Measure();
    size = textRecord->size;
}

void Terminal_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    textRecord->size.x = x;
    textRecord->size.baseline = baseline;
}

void Terminal_Object::Draw(QPainter *painter)
{
    // An empty logarithm base or radical index stays invisible until the
    // cursor reaches it.
    const bool hidden =
        parent && (parent->type == NodeType::Log || parent->type == NodeType::Root);
    if (!HasCursor() && !hidden)
        painter->fillRect(BoxRect(size), QColor(220, 220, 220, 255));
    textRecord->Paint(painter, false, false);
}

void Terminal_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    textRecord->fontPart = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Terminal_Object::Arrange(int &x, int &baseline)
{
    if (PlaceLeaf(this, x, baseline)) {
        // The side the cursor had on the placeholder stays as it was.
        owner->cursorNode = this;
        owner->UpdateCursorLeftNode();
    }
}

void Terminal_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    PaintLeaf(this, x, baseline, painter);
}

QString Terminal_Object::ToMathML()
{
    return MathMLMinus(this) + QStringLiteral("<mi>&#x25a1;</mi>");
}
