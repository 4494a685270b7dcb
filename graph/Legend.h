// One legend button of the graph window: a colour bar and the relation as a typeset formula.
#pragma once

#include <QColor>
#include <QPushButton>

#include <memory>

class ExplainTree;
class Node_Object;
class QPainter;

// A toggle button; checked means its relation is hidden. The formula is a
// typeset copy, so the button outlives the relation it was made from.
class Legend : public QPushButton
{
public:
    Legend(Node_Object *relation, QWidget *parent, const QColor &colour);
    ~Legend() override;

    // A 5 by 10 bar of colour with its top left corner at (x, y).
    static void DrawSwatch(int x, int y, const QColor &colour, QPainter &painter);
    // The formula at its origin, in the formula red.
    void DrawFormula(QPainter &painter);

    std::unique_ptr<ExplainTree> formula;
    QColor colour;

protected:
    void paintEvent(QPaintEvent *event) override;
};
