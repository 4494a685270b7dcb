// Evaluates the right side of a relation, over a private copy of its expression tree.
#pragma once

#include "graph/Evaluator.h"

#include <QString>

class Node_Object;

// The copy is the evaluator's own, so it keeps working after the relation
// it was made from changes or goes away.
class NodeEvaluator : public Evaluator
{
public:
    // Takes ownership of relationCopy; variable names the horizontal axis.
    NodeEvaluator(Node_Object *relationCopy, const QString &variable);
    ~NodeEvaluator() override;
    NodeEvaluator(const NodeEvaluator &) = delete;
    NodeEvaluator &operator=(const NodeEvaluator &) = delete;

    // The expression nodes' own evaluation of the last child with the
    // variable set to x; false without a right side or when the value is NaN.
    bool Evaluate(double x, double &y) override;

    Node_Object *relation; // owned
    QString variable;
};
