// The empty placeholder: the box that stands where an operand is still missing.
#pragma once

#include "expr/Node_Object.h"
#include "expr/edit/NodeText.h"

class Terminal_Object : public Node_Object
{
public:
    explicit Terminal_Object(Tree_Object *owner);
    Terminal_Object(const Terminal_Object &source, bool deep);
    ~Terminal_Object() override;

    // The line's pen colour of part 0, whatever part is asked.
    QColor Color(int part) override;
    // Entry 1 of the line's fonts for part 2, else entry 0.
    QFont Font(int part) override;
    // The arrows move the cursor; every key then goes to the insertion
    // logic, which puts the leaf it builds in the placeholder's place.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    // The light grey box, unless the cursor is on it or it stands for a
    // logarithm's base or a radical's index.
    void Draw(QPainter *painter) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    // A pending click inside the box puts the cursor on the placeholder.
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void WriteMathML(QString &out) override;

    // Shift+Right and Shift+Left from the placeholder.
    void SelectRight();
    void SelectLeft();

    QString text = QStringLiteral(" "); // always a space: it gives the box its size
    NodeText textRecord{&text, 1, size};
};
