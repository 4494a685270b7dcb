// Node look-ups and pictures that the step-text builders share.
#pragma once

#include <QString>

class Explanation;
class Node_Object;

// Free functions rather than a class: the builders are translation contexts
// of their own and only need these small, stateless pieces.
namespace StepNodes {

// A picture tag, or nothing for a missing node: a caller's gap must not
// cost the whole text.
QString Picture(Explanation &step, Node_Object *node);

// The content of a bracket; any other node (or none) as it is.
Node_Object *Inside(Node_Object *node);

// "In our example, name is equal to" the picture of value (written as a
// number), for examples that name a number the rule computed.
void IsEqualToNumber(Explanation &step, const QString &name, double value);
// The first literal of the subtree with the given text, in pre-order.
Node_Object *FindLetter(Node_Object *node, const QString &name);

} // namespace StepNodes
