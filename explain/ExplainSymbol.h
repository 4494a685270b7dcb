// The box of an operator or relation sign, and of the minus sign in front of negative terms.
#pragma once

#include "explain/ExplainNode.h"

#include <QString>

// As an operator box it also holds the operands as its children; the row
// walk sets them side by side with this sign between them.
class ExplainSymbol : public ExplainNode
{
public:
    ExplainSymbol(const QString &text, int type, ExplainTree *tree);
    ExplainSymbol(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void Paint(QPainter *painter) override;
    // The size of a product sign that is not drawn ("*" is 1 pixel wide).
    void LayoutWithoutDot();

    int margin = 1;
    int spacing = 1;
    // "+", "*", "=", "<", ">", "<=", ">=", "/:" for division, "-", ",".
    QString text;
};
