// The step maker of the statistics wizards: each stage's line and one simplification pass.
#pragma once

#include "wizard/algebra/NodePtrList.h"

#include <memory>

class Data;
class Node_Object;
class Paper;
class Tree_Object;
class ValueNodeTools;

// The topics build formulas; every number after a formula comes from the
// step engine, one pass per line. Every builder but SimplifyFully makes its
// line the last step, from which the next pass copies. Lines belong to the
// problem once the wizard appends them.
class StatStepper
{
public:
    StatStepper();
    ~StatStepper();
    StatStepper(const StatStepper &) = delete;
    StatStepper &operator=(const StatStepper &) = delete;

    // Topic kinds of the mean step: which plan the explanation tells.
    enum Kind { MeanKind = 2, VarianceKind = 4, StdDevKind = 5, VariationKind = 6 };

    // m = (s1 + ... + sn)/n in entry order; the received nodes are deleted.
    Tree_Object *MeanStep(Paper *page, int x, int y, NodePtrList values, int kind);
    // [s(1), s(2), ...] in ascending order; unsorted tells whether the
    // entered order differed. The received nodes are deleted.
    Tree_Object *SortedListStep(Paper *page, int x, int y, NodePtrList values, bool &unsorted);
    Tree_Object *ModeSortedListStep(Paper *page, int x, int y, NodePtrList values);
    Tree_Object *RangeSortedListStep(Paper *page, int x, int y, NodePtrList values);
    Tree_Object *MedianStep(Paper *page, int x, int y, Node_Object *list, int n);
    Tree_Object *ModeStep(Paper *page, int x, int y, Node_Object *list);
    Tree_Object *RangeStep(Paper *page, int x, int y, Node_Object *list);
    // V = ((s1 − m)^2 + ... + (sn − m)^2)/n; the value nodes are deleted.
    Tree_Object *VarianceStep(Paper *page, int x, int y, NodePtrList values, Node_Object *mean);
    Tree_Object *StdDevStep(Paper *page, int x, int y, Node_Object *variance);
    Tree_Object *VariationStep(Paper *page, int x, int y, Node_Object *mean, Node_Object *stdDev);

    // One pass over the last step's copy; null without lines.
    Tree_Object *NextStep(Data *problem, Paper *page);
    // The list step with every value simplified, one explanation per
    // changed value.
    Tree_Object *SimplifyListValues(Data *problem, Paper *page);
    // A copy of step simplified until a pass changes nothing.
    Tree_Object *SimplifyFully(Tree_Object *step, Data *problem);

    std::unique_ptr<ValueNodeTools> tools;
    Tree_Object *lastStep = nullptr; // not owned

private:
    // A new line with root at (x, y), shown at every level.
    Tree_Object *NewStep(Paper *page, int x, int y, Node_Object *root);
};
