// The node of an operator: sum, product, division sign, or an operator not decided yet.
#pragma once

#include "expr/Node_Object.h"

#include <QString>

#include <memory>

class MeasureMemo;

// Its operands are its children; it draws its sign between them. The row
// walks of the line and of the composite nodes measure, place and draw the
// sign with the placing routines below, so an operator takes no part in
// MeasureInRow, Arrange and Paint.
class Symbol_Object : public Node_Object
{
public:
    Symbol_Object(const QString &text, int type, Tree_Object *owner);
    Symbol_Object(const Symbol_Object &source, bool deep);
    ~Symbol_Object() override;

    QColor Color(int part) override;
    // Entry 1 of the line's fonts for part 2 (script size), else entry 0.
    QFont Font(int part) override;
    // On an empty undefined operator the arrows move the cursor; every other
    // key goes to the insertion logic.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void Draw(QPainter *painter) override;
    // A click on the sign lands just beside it.
    QPoint MoveClickOff(int x, int y) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    void WriteMathML(QString &out) override;
    double Evaluate(QString variable, double value) override;

    // The blank between a measured minus dash's second stroke and the right
    // edge of its box.
    int RoomAfterDash();

    // The compact size used between factors and beside relation signs; an
    // invisible multiplication is 1 pixel wide. Leaves "+" and "-" unchanged.
    static void CalcSymbolSize(Node_Object *node);
    // Measure (or size compactly), place at (x, baseline), advance x, and
    // move a pending click off the sign and grow the selection bounds.
    static void PlaceSymbol(Node_Object *node, int level, int &x, int &baseline, int gap);
    static void PlaceCompactSymbol(Node_Object *node, int level, int &x, int &baseline, int gap);
    // Measure, place, mark the sign selected with its operand and draw it.
    static void PlaceMarkedSymbol(Node_Object *node, int level, int &x, int &baseline, int gap,
                                  Node_Object *marked, bool markAlways, QPainter *painter);
    static void PlaceMarkedCompactSymbol(Node_Object *node, int level, int &x, int &baseline,
                                         int gap, Node_Object *marked, bool markAlways);

    int level = 0; // size level of the last measure: 0 normal, 2 script
    // "+", "*", "/:", "" or " " for an undefined operator, "-" for the minus glyph.
    QString text;

private:
    // The sign's full and compact sizes as last measured on a page; made
    // when first measured there.
    std::unique_ptr<MeasureMemo> memo;
};
