// The base class of every expression node: tree links, type, sign, size, marks.
#include "expr/Node_Object.h"

#include "expr/Tree_Object.h"

#include <cmath>
#include <limits>

Node_Object::Node_Object(Tree_Object *owner) : owner(owner)
{
    size.x = -1;
    size.baseline = -1;
}

// Links to parent and siblings, the group link, the selection, the cursor side and the box marks
// are not taken over: the copy starts detached, with their defaults. CopyChain or the caller links
// it afterwards.
Node_Object::Node_Object(const Node_Object &source, bool deep)
    : type(source.type), form(source.form), spare(source.spare), size(source.size),
      stage(source.stage), mark(source.mark), done(source.done), grouped(source.grouped),
      sign(source.sign), factorFlag(source.factorFlag), factorMark(source.factorMark),
      restart(source.restart), explain(source.explain), resimplify(source.resimplify),
      scratchMark(source.scratchMark), owner(source.owner)
{
    if (deep && source.firstChild) {
        // CopyChain sets childCount to the copies it made, which can be fewer than the source's
        // children when a child has a type without a class. A shallow copy keeps no children and a
        // count of 0.
        firstChild = CopyChain(source.firstChild, this, childCount, lastChild);
    }
}

Node_Object::~Node_Object() = default;

QColor Node_Object::Color(int)
{
    return QColor(0, 0, 0, 255);
}

QFont Node_Object::Font(int)
{
    return QFont();
}

bool Node_Object::HasCursor()
{
    return owner && owner->cursorNode == this && owner->IsActive();
}

void Node_Object::HandleKey(KeyInput key)
{
    InsertInput(key);
}

bool Node_Object::DefaultKey(KeyInput key)
{
    return InsertInput(key);
}

bool Node_Object::InsertInput(KeyInput key)
{
    // True means the node still exists, so a node without an owner answers true: there is no line
    // that could have been put back. After false, the caller must not touch the node.
    return !owner || owner->InsertInput(key);
}

void Node_Object::Measure()
{
    size = SizeRecord();
}

void Node_Object::SetPosition(int x, int baseline)
{
    size.x = x;
    size.baseline = baseline;
}

void Node_Object::Draw(QPainter *) {}

QPoint Node_Object::MoveClickOff(int, int)
{
    return QPoint(0, 0);
}

void Node_Object::ClickAt(int, int) {}

void Node_Object::MeasureInRow(int, int &, int &, int &, int &) {}

void Node_Object::Arrange(int &, int &) {}

void Node_Object::Paint(int &, int &, QPainter *) {}

void Node_Object::DrawCursor(QPainter *, int, int) {}

QString Node_Object::String()
{
    return QString();
}

int Node_Object::Style()
{
    return 0;
}

QString Node_Object::SignText()
{
    return QString(QChar::fromLatin1(sign));
}

bool Node_Object::ShowLastChild()
{
    return false;
}

QString Node_Object::ToMathML()
{
    QString out;
    WriteMathML(out);
    return out;
}

void Node_Object::ShowError(int) {}

double Node_Object::Evaluate(QString, double)
{
    // NaN carries through arithmetic, so one part without a value leaves a sum or product without
    // one too. Test it with isnan, as it compares unequal even to itself.
    return std::numeric_limits<double>::quiet_NaN();
}

void Node_Object::WriteMathML(QString &out)
{
    out += NodeTypeName(type);
}

Node_Object *Node_Object::ChildAt(int n) const
{
    if (n < 0 || n >= childCount)
        return nullptr;
    Node_Object *child = firstChild;
    // The test of child matters although n is below childCount: ReplaceBy with a null replacement
    // unlinks a child and leaves the count, so the chain can be shorter than the count says.
    for (int i = 0; child && i < n; ++i)
        child = child->next;
    return child;
}

Node_Object *Node_Object::GrandchildAt(int i, int j) const
{
    if (i < 0 || j < 0)
        return nullptr;
    // Both indexes count from 0: GrandchildAt(1, 0) is the first child of the second child.
    Node_Object *child = ChildAt(i);
    return child ? child->ChildAt(j) : nullptr;
}

double Node_Object::EvaluateSigned(QString variable, double value)
{
    const double result = Evaluate(variable, value);
    // Any sign but '+' negates: a value of 3 under '-' gives -3, and NaN stays NaN.
    return sign == '+' ? result : -result;
}
