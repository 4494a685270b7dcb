// Copies of nodes: the class of a copy follows from the type code alone.
#include "expr/Node_Object.h"

#include "expr/InlineList.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/MatrixInv_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

// A group link points to a later sibling; the copy points to the copy of
// that sibling, or nowhere when the sibling was not copied. The copies
// stand in the order of their sources, less the sources of no copied type.
void MapGroupLinks(const Node_Object *first, Node_Object *head)
{
    struct Copied
    {
        const Node_Object *source;
        Node_Object *copy;
    };
    // A chain of a few terms or factors stands in place.
    InlineList<Copied, 16> chain;
    Node_Object *copy = head;
    for (const Node_Object *source = first; source && copy; source = source->next) {
        if (source->type < 1 || source->type >= NodeType::Count)
            continue;
        chain.push_back({source, copy});
        copy = copy->next;
    }
    for (size_t i = 0; i < chain.size(); ++i) {
        const Node_Object *target = chain[i].source->groupNext;
        if (!target)
            continue;
        for (size_t j = i + 1; j < chain.size(); ++j) {
            if (chain[j].source == target) {
                chain[i].copy->groupNext = chain[j].copy;
                break;
            }
        }
    }
}

} // namespace

// Subclasses without a code of their own come back as their base class: a
// Literal_Comma as a Literal_Object, a MatrixMul_Object as a Matrix_Object.
Node_Object *Node_Object::CopyNode(bool deep) const
{
    switch (type) {
    case NodeType::Undefined:
    case NodeType::Plus:
    case NodeType::Multiply:
    case NodeType::Divide:
        return new Symbol_Object(static_cast<const Symbol_Object &>(*this), deep);
    case NodeType::Literal:
        return new Literal_Object(static_cast<const Literal_Object &>(*this), deep);
    case NodeType::Value:
        return new Value_Object(static_cast<const Value_Object &>(*this), deep);
    case NodeType::Terminal:
        return new Terminal_Object(static_cast<const Terminal_Object &>(*this), deep);
    case NodeType::Equal:
    case NodeType::LessThan:
    case NodeType::GreaterThan:
    case NodeType::LessThanOrEqual:
    case NodeType::GreaterThanOrEqual:
        return new Equation(static_cast<const Equation &>(*this), deep);
    case NodeType::Dive:
        return new Dive_Object(static_cast<const Dive_Object &>(*this), deep);
    case NodeType::Root:
        return new Root_Object(static_cast<const Root_Object &>(*this), deep);
    case NodeType::Power:
        return new Pow_Object(static_cast<const Pow_Object &>(*this), deep);
    case NodeType::Mixed:
        return new Mixed_Object(static_cast<const Mixed_Object &>(*this), deep);
    case NodeType::Parenthesis:
    case NodeType::Abs:
        return new Par_Object(static_cast<const Par_Object &>(*this), deep);
    case NodeType::Log:
        return new Log_Object(static_cast<const Log_Object &>(*this), deep);
    case NodeType::Forest:
        return new Forest_Object(static_cast<const Forest_Object &>(*this), deep);
    case NodeType::Trig:
        return new Trig_Object(static_cast<const Trig_Object &>(*this), deep);
    case NodeType::MatrixRow:
        return new Row_Object(static_cast<const Row_Object &>(*this), deep);
    case NodeType::Matrix:
        return new Matrix_Object(static_cast<const Matrix_Object &>(*this), deep);
    case NodeType::MatrixDet:
        return new MatrixDet_Object(static_cast<const MatrixDet_Object &>(*this), deep);
    case NodeType::MatrixInv:
        return new MatrixInv_Object(static_cast<const MatrixInv_Object &>(*this), deep);
    default:
        return nullptr;
    }
}

Node_Object *Node_Object::Clone(bool deep) const
{
    Node_Object *copy = CopyNode(deep);
    if (!copy || !deep)
        return copy;
    int count = 0;
    Node_Object *last = nullptr;
    return CopyChain(this, nullptr, count, last, copy);
}

Node_Object *Node_Object::CloneSubtree() const
{
    return CopyNode(true);
}

Node_Object *Node_Object::CopyChain(const Node_Object *first, Node_Object *parent, int &count,
                                    Node_Object *&last, Node_Object *firstCopy)
{
    // Group links are rare: they are noticed while the chain is copied, and
    // only a chain that has one is walked again to map them.
    bool linked = false;
    Node_Object *head = nullptr;
    last = nullptr;
    count = 0;
    for (const Node_Object *source = first; source; source = source->next) {
        linked = linked || source->groupNext != nullptr;
        Node_Object *copy = (source == first && firstCopy) ? firstCopy : source->CopyNode(true);
        if (!copy)
            continue;
        copy->parent = parent;
        copy->previous = last;
        if (last)
            last->next = copy;
        else
            head = copy;
        last = copy;
        ++count;
    }
    if (linked)
        MapGroupLinks(first, head);
    return head;
}
