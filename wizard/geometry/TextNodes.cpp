// The nodes an explanation text of the conic wizards makes for its formula pictures.
#include "wizard/geometry/TextNodes.h"

#include "expr/Node_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"
#include "wizard/geometry/ConicTrees.h"

TextNodes::TextNodes(Tree_Object *line) : line(line) {}

TextNodes::~TextNodes()
{
    // Deletion takes in the whole subtree of each entry, so a kept node must not also hang in a
    // tree that something else deletes.
    for (Node_Object *node : nodes)
        Node_Object::DeleteSubtree(node);
}

Node_Object *TextNodes::Input(const InputBox *box)
{
    return Keep(WizardObject::StringToNode(box ? box->text() : QString(), line));
}

Node_Object *TextNodes::Number(double value)
{
    return Keep(ConicTrees::SignedNumber(value, line));
}

Node_Object *TextNodes::Copy(const Node_Object *node)
{
    // A null source returns before Keep, so it adds no entry to the list.
    return node ? Keep(ConicTrees::CopyFor(node, line)) : nullptr;
}

Node_Object *TextNodes::Keep(Node_Object *node)
{
    // Hand each node over once: a second entry would be deleted twice.
    nodes.push_back(node);
    return node;
}
