// The picture box that shows a node through a private deep copy drawn by the node model itself.
#pragma once

#include "explain/ExplainNode.h"

#include <memory>

class Tree_Object;

// Matrices, determinants and matrix rows have no typesetting of their own:
// the box keeps a copy of the node on a scratch line of its own, so the copy
// outlives the line it was taken from, and measures and draws it.
class ExplainNodeCopy : public ExplainNode
{
public:
    ExplainNodeCopy(Node_Object *node, ExplainTree *tree);
    ~ExplainNodeCopy() override;

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    std::unique_ptr<Tree_Object> line; // owns the copy's nodes by their owner field
    Node_Object *copy = nullptr;       // owned
};
