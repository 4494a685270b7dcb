// One typeset formula picture of an explanation: a box tree laid out as one row with margins.
#pragma once

#include "expr/SizeRecord.h"

#include <QRect>

#include <memory>

class ExplainNode;
class ExplainSymbol;
class Node_Object;
class QImage;
class QPainter;

class ExplainTree
{
public:
    // A picture at the origin (left edge, baseline), without content yet.
    ExplainTree(int x, int y);
    ~ExplainTree();
    ExplainTree(const ExplainTree &) = delete;
    ExplainTree &operator=(const ExplainTree &) = delete;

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

    // --- Fields, in declaration order ------------------------------------
    ExplainNode *root = nullptr;              // owned
    std::unique_ptr<ExplainSymbol> minusBox; // drawn before every box whose sign is '-'
    QRect bounds;
    SizeRecord size; // margins included
    int originX;
    int originY;
    int totalAscent = 0;
    int margin = 1;
    int spacing = 1;
    bool laidOut = false;
};
