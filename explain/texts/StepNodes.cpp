// Node look-ups and pictures that the step-text builders share.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/StepNodes.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/ShortTexts.h"
#include "expr/nodes/Literal_Object.h"

namespace StepNodes {

QString Picture(Explanation &step, Node_Object *node)
{
    return node ? step.AddNodeImage(node) : QString();
}

Node_Object *Inside(Node_Object *node)
{
    if (node && node->type == NodeType::Parenthesis && node->firstChild)
        return node->firstChild;
    return node;
}

void IsEqualToNumber(Explanation &step, const QString &name, double value)
{
    ExplanationGeneral::InOurExample(&step);
    // A number's picture is read from its text when it is shown (a number
    // has no brackets to leave out); as for a parsed formula, there is none
    // without a target.
    if (step.target)
        ExplanationGeneral::IsEqualToPicture(&step, name, step.AddFormulaImage(NumberText(value)));
}

// Skeleton formulas name their places with letters; the builders find a
// place by its letter to put a node there that the syntax cannot write.
Node_Object *FindLetter(Node_Object *node, const QString &name)
{
    if (!node)
        return nullptr;
    if (node->type == NodeType::Literal && static_cast<Literal_Object *>(node)->text == name)
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (Node_Object *found = FindLetter(child, name))
            return found;
    return nullptr;
}

} // namespace StepNodes
