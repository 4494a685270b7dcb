// The number leaf: the text that is shown and edited, and the value that arithmetic reads.
#pragma once

#include "expr/Node_Object.h"
#include "expr/edit/NodeText.h"

// The text holds only digits, at most one point, or the infinity sign; the
// value is the magnitude. The sign lives in the node's sign character.
class Value_Object : public Node_Object
{
public:
    // From a text; a leading '-' becomes the sign.
    Value_Object(const QString &text, Tree_Object *owner);
    // From a computed value; a negative value becomes its magnitude and the sign '-'.
    Value_Object(double value, Tree_Object *owner);
    Value_Object(const Value_Object &source, bool deep);
    ~Value_Object() override;

    // Re-reads value from text; a computed value whose text shows only nine
    // digits keeps its full precision.
    void UpdateValue();
    // Rewrites text from value: at most nine significant digits.
    void UpdateText();
    // Puts the caret at the character boundary nearest to a click point.
    void SetCaretFromClick(int x, int y);
    // True, after message 215, when the number stands below something other
    // than operators: a relation cannot be typed there.
    bool RelationNotAllowed();
    // Splits the number at its caret and joins the two parts by the
    // operator, relation, fraction or power that code names: a key code
    // ('+', '-', '*', '/', '^', '=', '<', '>') or the editor command 17
    // (<=), 18 (>=), 19 (<), 20 (>) or 34 (division sign). Other codes
    // change nothing.
    void SplitAtCaret(int code);
    // Shift+Right and Shift+Left: the number's own edges, then the nodes
    // beside it.
    void SelectRight();
    void SelectLeft();

    QColor Color(int part) override;
    QFont Font(int part) override;
    // Digits, the point and the editing keys edit the text; an operator
    // inside the text splits the number; other keys go to the insertion logic.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void Draw(QPainter *painter) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    // A pending click inside the box puts the caret at the nearest boundary.
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    QString String() override;
    void WriteMathML(QString &out) override;
    // Shows the catalogue message through the line's page.
    void ShowError(int code) override;
    double Evaluate(QString variable, double value) override;

    QString text;
    double value = 0.0;
    // An angle in degrees: drawn with a degree sign after its digits. Only
    // the eye sees it: the text, the value, the files and the comparisons
    // of trees do not.
    bool degrees = false;
    // A percentage: drawn with a percent sign after its digits, seen by the
    // eye alone as the degree sign is.
    bool percent = false;
    // Held in the node, after the text it is bound to: numbers are made and
    // dropped by the thousand.
    NodeText textRecord;

private:
    void SetUpTextRecord();
};
