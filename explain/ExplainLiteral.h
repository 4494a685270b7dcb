// The box of a letter, a named constant or a set symbol in an explanation picture.
#pragma once

#include "explain/ExplainNode.h"

#include <QFont>
#include <QString>

class ExplainLiteral : public ExplainNode
{
public:
    // From a name: "pi", "comma" or ",", "real", "null" and "img" become
    // their symbols; any other text is a letter with an optional subscript.
    ExplainLiteral(const QString &name, ExplainTree *tree);
    ExplainLiteral(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void Paint(QPainter *painter) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    // The letter's font by its flags and the box's size.
    QFont ChooseFont() const;
    // The letter as it is drawn: symbol-font codes become their characters.
    QString DrawnText() const;
    // The letter is drawn as the double-struck R of the real numbers.
    bool IsDoubleStruck() const;

    int margin = 1;
    int spacing = 1;
    QString text; // the letter
    QString subscript;
    QString fullText;
    bool noDotGlyph = false;     // no multiplication dot is drawn next to it
    bool specialGlyph = false;   // a symbol-font glyph, or the italic letters i and e
    bool splitSubscript = false; // the first character is the letter, the rest its subscript

private:
    void SplitText();
};
