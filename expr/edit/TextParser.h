// Turns one line of plain text (pasted text, explanation formulas, old problem files) into an
// expression tree.
#pragma once

#include <QString>
#include <QStringView>

#include <unordered_set>
#include <vector>

class Node_Object;
class Tree_Object;

// Use: construct, optionally Normalize (skip the rest when it returns
// false), Parse, Result. The parser owns the tree it builds until Result
// hands it over; a parser destroyed before that deletes it.
class TextParser
{
public:
    // Removes every space, turns every line break into ';', writes the
    // product signs · and ⋅ as '*' and creates the root placeholder. Every
    // node created belongs to owner.
    TextParser(const QString &text, Tree_Object *owner);
    ~TextParser();
    TextParser(const TextParser &) = delete;
    TextParser &operator=(const TextParser &) = delete;

    // Repairs pasted text in place (implicit products written out, stray
    // operators and unpartnered brackets dropped) and tells whether it can
    // be parsed: balanced brackets and at least one letter or digit.
    bool Normalize();
    // One left-to-right scan; unknown characters are skipped, nothing fails.
    void Parse();
    // The characters of the text that the scan skips, each once, in the
    // order of the text (a quoted name's characters are all read); empty
    // when every character is read.
    QString UnreadCharacters() const;
    // The tidied tree, now the caller's; null when nothing was read.
    Node_Object *Result();

    // The scan stops as soon as the tree is more than this many levels deep
    // (one step adds at most two), so that the recursive walks of the whole
    // program stay within the stack whatever the text.
    static constexpr int kMaxDepth = 200;

    QString text;
    Node_Object *current = nullptr;
    Node_Object *root = nullptr;
    Tree_Object *owner = nullptr;

private:
    enum class Placement { None, Fill, Join, InsertBelow, Climb };
    // What the scan read last: nothing yet (or an opening bracket, a
    // relation, a separator), an operand, an operator, a minus.
    enum class Before { Start, Operand, Operator, Minus };

    // Drops the pairs "||" that can only be an empty absolute value.
    void RemoveEmptyBars();
    // The runs read from position, in place; position ends after the run.
    QStringView ReadNumber(int &position) const;
    QStringView ReadName(int &position) const;
    QStringView ReadBracketed(int &position) const;
    // '-' when the character before position is a minus or a dash.
    char SignAt(int position) const;
    void AppendChild(Node_Object *parent, Node_Object *child);
    // node, just put in child's place, takes child as its only child.
    void AdoptOnlyChild(Node_Object *node, Node_Object *child);
    Node_Object *MakeOperatorNode(QStringView op) const;
    Placement PlacementOf(QStringView op) const;
    void AddOperator(QStringView op);
    // The operator takes the placeholder's children and place.
    void ReplaceWithOperator(Node_Object *node);
    void AddRelation(QStringView op);
    void OpenBracket(int kind, int position);
    void CloseBracket();
    void NewLine();
    // A minus: a subtraction, a sign, or one of several signs in a row.
    void Minus(int position);
    // A bar: opens or closes an absolute value, by what stands before it.
    void Bar(int position);
    // Closes the brackets of repeated minus signs around the operand just read.
    void CloseSigns();
    // Before an operand or an opening bracket that follows the operand just
    // read with no operator between (a character the scan skips, or text
    // read without the repairs): multiplies that operand, unless current is
    // a placeholder. False when the scan has to stop.
    bool MultiplyOperandBefore();
    // Appends an operand to current, with the sign of its first character,
    // multiplying the operand just read if there is one.
    void AppendOperand(Node_Object *node, int position);
    void Subscript(int &position);
    // A new empty placeholder (undefined operator with empty text).
    Node_Object *NewPlaceholder() const;

    // Heights of the subtrees built so far (a leaf has none), kept up to
    // date as nodes are linked, so the depth check costs no walk.
    int HeightOf(const Node_Object *node) const;
    void SetHeight(const Node_Object *node, int height);
    void Grew(const Node_Object *node);
    void Forget(const Node_Object *node);

    // Heights by node address, with linear probing in a table that doubles
    // when half full. A height of 0 is no entry, so forgetting a node only
    // zeroes its cell: the table never takes a key out.
    class HeightTable
    {
    public:
        int Get(const Node_Object *node) const;
        // 0 forgets the node.
        void Set(const Node_Object *node, int height);
        // The node's height, made 0 first when it has none.
        int &At(const Node_Object *node);
        void Clear();

    private:
        struct Cell
        {
            const Node_Object *node = nullptr;
            int height = 0;
        };
        // Where node's key is, or the empty cell where it would go.
        std::size_t Find(const Node_Object *node) const;
        void Grow();

        std::vector<Cell> cells; // none yet, or a power of two
        std::size_t used = 0;
    };

    HeightTable heights;
    // The brackets that repeated minus signs opened and that are still open.
    std::unordered_set<const Node_Object *> signBrackets;
    Before before = Before::Start;
    bool stopped = false;
    bool handedOver = false;
};
