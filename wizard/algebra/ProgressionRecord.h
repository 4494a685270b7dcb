// The state of one progression solver: the line it stands at and the values it knows or found.
#pragma once

#include <memory>

class Data;
class Node_Object;
class Paper;
class Tree_Object;
class ValueNodeTools;

// A value the solver keeps for its explanations: a copy in a line of its
// own, so that it outlives the boxes and lines it came from.
class KeptValue
{
public:
    KeptValue();
    ~KeptValue();
    KeptValue(const KeptValue &) = delete;
    KeptValue &operator=(const KeptValue &) = delete;

    // Keeps a copy of value (nothing for null) on a line of page.
    void Set(const ValueNodeTools &tools, Node_Object *value, Paper *page);
    // The copy; null while none is kept.
    Node_Object *Node() const;

private:
    std::unique_ptr<Tree_Object> holder;
};

// One solver's record: the arithmetic one works on differences, the
// geometric one on ratios. The line is the last one the solver made, shown
// or not; while the problem does not hold it, the record owns it.
class ProgressionRecord
{
public:
    ProgressionRecord();
    ~ProgressionRecord();
    ProgressionRecord(const ProgressionRecord &) = delete;
    ProgressionRecord &operator=(const ProgressionRecord &) = delete;

    // The generic solver step: the line copied, then either its decimals
    // made fractions (without Real arithmetic) or one simplification pass
    // over its right side; placed below the problem's last line and
    // returned, not yet in the problem. Null for a record without a line.
    // A pass that explains nothing takes over the explanations of the
    // previous line when the problem never took that line (so they are not
    // lost with it).
    Tree_Object *NextLine(Paper *page, Data *problem);
    // The record's line becomes line, which the record owns until the
    // problem takes it; a previous line the problem never took goes.
    void SetLine(Tree_Object *line);
    // The problem takes the record's line: the record no longer owns it.
    // False when the record does not own line.
    bool Release(Tree_Object *line);

    Tree_Object *line = nullptr; // the solver's current line
    std::unique_ptr<ValueNodeTools> tools;
    KeptValue firstTerm;   // a1: typed, or found by interpolation
    KeptValue termAk;      // interpolation: the known term a_k
    KeptValue termAm;      // interpolation: the known term a_m
    KeptValue laterTerm;   // classification: the later term of the last check
    KeptValue earlierTerm; // classification: the earlier term of the last check
    KeptValue indexK;      // interpolation: k
    KeptValue indexM;      // interpolation: m
    KeptValue difference;  // d: difference or ratio, typed or found
    KeptValue indexN;      // n: the index of the wanted term

private:
    // The line while the problem does not hold it.
    std::unique_ptr<Tree_Object> ownedLine;
};
