// One typeset formula picture of an explanation: a box tree laid out as one row with margins.
#pragma once

#include "expr/NodePool.h"
#include "expr/SizeRecord.h"

#include <QRect>
#include <QString>

#include <memory>

class ExplainNode;
class ExplainSymbol;
class LineStyle;
class Node_Object;
class QImage;
class QPainter;
class Tree_Object;

class ExplainTree
{
public:
    // A picture at the origin (left edge, baseline), without content yet.
    ExplainTree(int x, int y);
    ~ExplainTree();
    ExplainTree(const ExplainTree &) = delete;
    ExplainTree &operator=(const ExplainTree &) = delete;
    // Made and dropped with the steps' boxes, and recycled as they are.
    static void *operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void *memory, std::size_t size) { NodePool::Release(memory, size); }

    // A picture of a formula in the linear input syntax, read as it would be
    // on line (null: a formula read on no line, so its brackets stay as
    // written). The formula is only read when its boxes are first asked
    // for: the engine makes pictures for every step it records and few are
    // ever shown. The reading keeps what it depends on, so it shows the
    // formula as the line's style stood when the picture was made.
    void SetFormula(const QString &text, const Tree_Object *line);
    // The parsed tree of a formula, owned by line (tidied as typed text is)
    // or by no line, and the caller's to delete; null when nothing was read.
    static Node_Object *ParseFormula(const QString &text, Tree_Object *line);
    // The top box of the row (with its following boxes); a waiting formula
    // is read and built here.
    ExplainNode *Root() const;
    // Sets the top box of a picture built by hand; the picture owns it.
    void SetRoot(ExplainNode *box);
    // The box of a node and its subtree (and its following siblings when
    // asked); null for the types that have no box. The picture owns the
    // boxes; the caller stores the result in root.
    ExplainNode *BuildNode(Node_Object *node, bool withSiblings);
    // The box of a node below a pictured node. Types without a box of their
    // own (placeholders, line lists, inverses of matrices) are shown
    // through a copy of the node, so that no operand goes missing.
    static ExplainNode *BuildChild(Node_Object *node, ExplainTree *tree);
    // Measures the row, sizes the picture and places its boxes from the origin.
    void Layout();
    // Layout, unless the picture has been laid out already. A picture is
    // made unmeasured (the engine makes many that nobody shows); whoever
    // reads its size or bounds first asks for this.
    void EnsureLaidOut();
    // Paints the picture at its bounds with the painter's pen.
    void Paint(QPainter *painter);
    // Paints the laid-out picture into image in the pictures' red, its
    // baseline offset pixels below the image's top.
    void PaintInto(QImage &image, int offset);

    // The box drawn before every box whose sign is '-', made on first use.
    ExplainSymbol *MinusBox();

    // --- Fields, in declaration order ------------------------------------
    std::unique_ptr<ExplainSymbol> minusBox; // null until a walk draws a minus
    QRect bounds;
    SizeRecord size; // margins included
    int originX;
    int originY;
    int totalAscent = 0;
    int margin = 1;
    int spacing = 1;
    bool laidOut = false;

private:
    // Reads the waiting formula and builds its boxes.
    void BuildFormula() const;

    mutable ExplainNode *root = nullptr; // owned
    // The waiting formula: its text, whether it is read on a line, and
    // that line's style (for the boxes that draw a node copy).
    mutable QString formula;
    LineStyle *formulaStyle = nullptr;
    bool formulaOnLine = false;
    mutable bool formulaWaiting = false;
};
