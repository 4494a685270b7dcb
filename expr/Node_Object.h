// The base class of every expression node: tree links, type, sign, size, marks.
#pragma once

#include "expr/NodeMarks.h"
#include "expr/NodePool.h"
#include "expr/NodeTypes.h"
#include "expr/OnDemandArray.h"
#include "expr/SizeRecord.h"
#include "expr/edit/KeyInput.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class Literal_Object;
class QPainter;
class QStringList;
class Tree_Object;

// A node belongs to one line (its owner) and owns its children. The tree is
// changed only through the link operations below and by the constructors of
// the node classes. Fields are public: the editor, the predicates and the
// rule machines of the simplifier and solver read and write them directly.
class Node_Object
{
public:
    explicit Node_Object(Tree_Object *owner);
    // Copies the fields that travel with a node. With deep set the children
    // are copied too (each with its subtree); following siblings are copied
    // by Clone, not here.
    Node_Object(const Node_Object &source, bool deep);
    Node_Object(const Node_Object &) = delete;
    Node_Object &operator=(const Node_Object &) = delete;
    // Passes make and drop nodes by the thousand: their memory is recycled.
    static void *operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void *memory, std::size_t size) { NodePool::Release(memory, size); }

    // --- Virtual operations, in slot order -------------------------------
    // Destroys the node only; DeleteSubtree deletes a subtree.
    virtual ~Node_Object();
    virtual QColor Color(int part);
    virtual QFont Font(int part);
    // The owner's cursor node is this node and the owner is the active line.
    virtual bool HasCursor();
    virtual void HandleKey(KeyInput key);
    // The default key treatment whatever the node's class. Both return
    // false when the line was put back after a refusal: this node is gone.
    virtual bool DefaultKey(KeyInput key);
    // Hands the key to the owner's insertion logic.
    virtual bool InsertInput(KeyInput key);
    virtual void Measure();
    virtual void SetPosition(int x, int baseline);
    virtual void Draw(QPainter *painter);
    virtual QPoint MoveClickOff(int x, int y);
    virtual void ClickAt(int x, int y);
    virtual void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count);
    virtual void Arrange(int &x, int &baseline);
    virtual void Paint(int &x, int &baseline, QPainter *painter);
    virtual void DrawCursor(QPainter *painter, int x, int baseline);
    // The attributes "string", "style", "sign" and "showLastChild" of the
    // node element in files.
    virtual QString String();
    virtual int Style();
    virtual QString SignText();
    virtual bool ShowLastChild();
    // The node and its subtree as MathML, written by WriteMathML.
    virtual QString ToMathML();
    virtual void ShowError(int code);
    // The unsigned numeric value; NaN when the node has none.
    virtual double Evaluate(QString variable, double value);
    // Appends the MathML of the node and its subtree to out. A tree is
    // written into one text: a text of its own per node, copied into its
    // parent's, would copy each leaf once for every level above it.
    virtual void WriteMathML(QString &out);

    // --- Copies -----------------------------------------------------------
    // A node of the class that the type code names. A deep clone also copies
    // the node's following siblings. Null for code 0 and codes outside 1..25.
    Node_Object *Clone(bool deep) const;
    // A deep copy of the node and its descendants, without its siblings.
    Node_Object *CloneSubtree() const;

    // --- Children and values ----------------------------------------------
    // Child n counting from 0; null when out of range.
    Node_Object *ChildAt(int n) const;
    // Child j of child i; null when either is missing.
    Node_Object *GrandchildAt(int i, int j) const;
    int Category() const { return CategoryOfType(type); }
    // Evaluate, negated when the sign is '-'.
    double EvaluateSigned(QString variable, double value);

    // --- Shared by the composite node classes -----------------------------
    // The box's MeasureInRow: measures the node at the level and adds it to
    // the row as one item.
    void CompositeMeasureInRow(int level, int &width, int &ascent, int &descent, int &count);
    // The box's DrawCursor: a vertical line at the node's left edge (side 1)
    // or right edge (side 2) while the node holds the cursor.
    void CompositeDrawCursor(QPainter *painter, int x, int baseline);
    // A click on the node itself rather than on one of its parts puts the
    // cursor on the node, before or after it by the side of its middle.
    void SetClickSide(int x, int y);
    // Hands a key that a node's key handler does not use to its InsertInput.
    static void ForwardKey(Node_Object *node, KeyInput key);

    // --- Link operations --------------------------------------------------
    // Links node as a child of parent right after the sibling after, or as
    // the first child when after is null. Owner and sign are not touched.
    static void InsertChildAfter(Node_Object *node, Node_Object *parent, Node_Object *after);
    // Puts replacement in old's place; the replacement takes old's sign and
    // becomes the line's root when old was. The parent's child count and
    // old's own links are unchanged. A null replacement unlinks old.
    static void ReplaceBy(Node_Object *old, Node_Object *replacement, bool deleteOld);
    // Detaches node from its parent; node keeps its stale links.
    static void Unlink(Node_Object *node, bool deleteIt);
    // Deletes node and all its descendants.
    static void DeleteSubtree(Node_Object *node);
    // Makes tree the owner of node and of all its descendants.
    static void SetOwnerRecursive(Tree_Object *tree, Node_Object *node);
    // Clears done and stage in the subtree, so the rules start it afresh.
    static void ClearFlagsRecursive(Node_Object *&node);
    // Every number node re-reads its value from its text.
    static void UpdateValuesRecursive(Node_Object *node);

    // --- Queries (defined with the tree predicates) -----------------------
    // A number; with numbersOnly false also a fraction of two numbers that
    // cannot be reduced; a one-term sum or one-factor product is looked through.
    static bool IsConstant(const Node_Object *node, bool numbersOnly);
    // A literal with sign '+', alone or as the only operand of a sum or product.
    static bool IsBareLiteral(const Node_Object *node);
    // The first node of the type in pre-order, or null.
    static Node_Object *FindType(Node_Object *node, int type);
    static Literal_Object *FindLiteral(Node_Object *node);
    // Appends the variable names of the subtree not yet in the list, in order.
    static void CollectLiteralNames(const Node_Object *node, QStringList &names);
    // The node or a descendant is an empty placeholder.
    static bool HasPlaceholder(const Node_Object *node);
    // Nothing required is missing: the line can be simplified or graphed.
    static bool IsComplete(const Node_Object *node);
    // Steps into brackets of the three bracket kinds that hold one child.
    static Node_Object *UnwrapSingle(Node_Object *node);
    static int CountType(const Node_Object *node, int type);
    static bool ContainsType(const Node_Object *node, int type);
    // The degree of a term: the numeric exponent of its last factor.
    static int PowerExponent(const Node_Object *node);
    // A number, or a fraction of two numbers, with its signs; 0 otherwise.
    static double NumericValue(const Node_Object *node);
    // The subtree no longer belongs to any line.
    static void ClearOwnerRecursive(Node_Object *node);

    // --- Fields, in declaration order ------------------------------------
    Node_Object *groupNext = nullptr; // a later sibling of the same group (simplifier)
    Node_Object *parent = nullptr;
    Node_Object *next = nullptr;
    Node_Object *previous = nullptr;
    Node_Object *firstChild = nullptr;
    Node_Object *lastChild = nullptr;
    int type = NodeType::NoType;
    // 0 a template holding placeholders, 1 typed as '/' or '^' and placed
    // like an operator (fractions and powers).
    int form = 0;
    int cursorSide = 0; // 0 not set, 1 before, 2 after
    int spare = 0;      // travels with the node; nothing else uses it
    int sizeLevel = 0;  // 0 normal, 2 script
    bool boxMarked[4] = {false, false, false, false};
    // Made when a matrix step first marks a box on the node.
    OnDemandArray<QRect, 4> boxRect;
    OnDemandArray<QColor, 4> boxColor;
    SizeRecord size;
    // The width a child of a row takes with the sign drawn in front of it,
    // as the line last placed it, and the line's layout signature then;
    // painting passes over a child out of sight by it.
    int rowSpan = 0;
    quint64 rowSpanSignature = 0;
    bool signSelected = false; // the minus glyph in front is selected
    int childCount = 0;
    int stage = 0;
    NodeMark mark = NodeMark::Plain;
    bool done = false;
    bool selected = false;
    bool grouped = false;
    char sign = '+';
    bool factorFlag = true;
    bool factorMark = false;
    bool restart = false;
    bool explain = false;
    bool resimplify = false;
    // A temporary mark of the solver: on an equation of a system, that it
    // stands for the zeros of an inequality's factor (a part of the
    // inequality, not a solution of its own).
    bool scratchMark = false;
    Tree_Object *owner = nullptr;

private:
    // The copy by type code of this node alone (with its subtree when deep).
    Node_Object *CopyNode(bool deep) const;
    // Copies first and its following siblings (each with its subtree), links
    // the copies to parent and maps groupNext onto the copies. Nodes whose
    // type has no class are left out, so the chain stays whole and count
    // tells the copies made. firstCopy, when given, is the copy of first.
    // Returns the first copy; last receives the last one.
    static Node_Object *CopyChain(const Node_Object *first, Node_Object *parent, int &count,
                                  Node_Object *&last, Node_Object *firstCopy = nullptr);
};
