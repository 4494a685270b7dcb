// One possible change of a multiple-choice answer's part: its kind, the node it acts on and its
// argument.
#pragma once

#include <QChar>

#include <vector>

class Node_Object;

enum class VariationKind {
    AddTerm,
    RemoveTerm,
    MultiplyBy,
    RemoveFactor,
    FlipSign,
    ChangeNumber,
    AddElement,
    RemoveElement,
    AddInterval,
    RemoveInterval,
    ChangeBrackets,
    FillEmptySet,
};

// The target is a node of the correct answer; the operation is applied to
// the node at the same place in a copy. index is the child that a remove
// operation takes (-1 for the others); variable is the first character of
// the variable that an added term or factor carries (' ' for a number).
struct VariationOp
{
    VariationKind kind;
    Node_Object *target;
    int index = -1;
    QChar variable = QLatin1Char(' ');
};

using VariationList = std::vector<VariationOp>;
