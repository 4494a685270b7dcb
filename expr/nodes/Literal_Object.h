// The leaf written with letters or symbols: variables, the constants π, e and i, set symbols.
#pragma once

#include "expr/Node_Object.h"
#include "expr/edit/NodeText.h"

// Symbol-font codes of the set symbols kept in a literal's text.
constexpr ushort kElementOfCode = 206;
constexpr ushort kUnionCode = 200;
constexpr ushort kEmptySetCode = 198;
constexpr ushort kInfinityCode = 0x221E;

class Literal_Object : public Node_Object
{
public:
    // By name: the known names ("pi", "belongsto", "union", "comma", ",",
    // "null", "infinity", "real", "img", "exp") become their symbol; any
    // other name is a variable. With splitName the first character is the
    // head and the rest the subscript.
    Literal_Object(const QString &name, Tree_Object *owner, bool splitName);
    // From one character: the constants i and e.
    Literal_Object(QChar character, Tree_Object *owner);
    Literal_Object(const Literal_Object &source, bool deep);
    ~Literal_Object() override;

    QString Text() const;
    void ClearTexts();
    // head and subscript from text.
    void SplitName();
    // text from head and subscript.
    void JoinName();
    // The caret before or after the head, whichever half was clicked; the
    // literal takes the cursor with its head active.
    void SetCaretFromClick(int x, int y);
    // Moves the caret from the end of the head into the subscript, or from
    // the start of this literal into the subscript of a literal before it.
    void ToggleSubscript();
    // An active subscript takes the key and the name follows it.
    void EditSubscript(KeyInput key);
    // Shift+Right and Shift+Left: the literal's own edges, then the nodes
    // beside it.
    void SelectRight();
    void SelectLeft();

    QColor Color(int part) override;
    QFont Font(int part) override;
    // Moves the caret between head and subscript, types into the subscript
    // and hands everything else to the insertion logic.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    // The head with its constant colours; the subscript below it when there
    // is one or the caret is in it.
    void Draw(QPainter *painter) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    // The name the node element stores; constants by their names.
    QString String() override;
    void WriteMathML(QString &out) override;
    // π and e have values; a variable has the value given for its name.
    double Evaluate(QString variable, double value) override;
    // The value of π or e; NaN for any other leaf.
    double ConstantValue() const;

    int kind = 1;          // font class: 0 symbol, 1 variable, 2 letter constant
    bool special = false;  // a named symbol or letter constant
    bool constant = false; // a constant: π, e, i, element-of, union, comma
    bool splitName = true;
    QString text;
    QString head;
    QString subscript;
    // Held in the node: the engine makes and drops literals by the thousand,
    // and a record of its own per text would double their allocations.
    NodeText subscriptRecord;
    NodeText headRecord;

private:
    void SetUpTextRecords(int subscriptMaxLength);
};

// The decimal point of the basic-operations wizards' digit tables: a
// literal "." after which a row starts its running width afresh.
class Literal_Comma : public Literal_Object
{
public:
    explicit Literal_Comma(Tree_Object *owner);
    Literal_Comma(const Literal_Comma &source, bool deep);
    ~Literal_Comma() override;

    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
};
