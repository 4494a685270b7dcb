// A list of the value nodes of a data set or sequence, with the ordering that sorts them and tells
// equal values.
#pragma once

#include <QList>

class Node_Object;

// The list never owns its nodes: they belong to their lines. Copies share
// the nodes, so a list is handed over by value.
//
// compareItems is an ordering for values of one kind only: a number
// against a literal gives -1 both ways, so it is no strict weak order and
// must never be handed to std::sort or QList's sorting. Callers keep a list
// in order by inserting each value at its place.
class NodePtrList : public QList<Node_Object *>
{
public:
    NodePtrList() = default;
    virtual ~NodePtrList();
    NodePtrList(const NodePtrList &) = default;
    NodePtrList &operator=(const NodePtrList &) = default;

    // Negative, 0 or positive as a is below, equal to or above b.
    // Literals compare by their texts; numbers and fractions of two numbers
    // by their signed values, equal within 1e-15, a '-' number below every
    // '+' one (so -0 is below 0); two composite values of one kind by their
    // parts, 0 only when every part compares 0 and positive otherwise;
    // anything else -1.
    virtual int compareItems(Node_Object *a, Node_Object *b) const;
};

// Some item of list compares 0 with node.
bool ListContainsValue(Node_Object *node, NodePtrList list);
