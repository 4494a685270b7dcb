// The picture box of a logarithm: its name, the lowered base, then the argument.
#pragma once

#include "explain/ExplainNode.h"

#include <QString>

class ExplainLog : public ExplainNode
{
public:
    ExplainLog(const QString &name, ExplainTree *tree);
    ExplainLog(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    // The name as it is shown: translated in the function-name context.
    QString Label() const;

    int margin = 1;
    int spacing = 1;
    QString name = QStringLiteral("log");
    ExplainPart argument;
    ExplainPart base;
    int labelWidth = 0;
    int labelDescent = 0;
};
