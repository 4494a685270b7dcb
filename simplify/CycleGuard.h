// Stops a step loop whose lines go round in a circle or grow without end.
#pragma once

#include "expr/edit/TreeShape.h"

#include <functional>
#include <vector>

class Data;
class Node_Object;
class StepCheckRecord;

// Fed each tree a loop of passes makes, in order, and asked whether to stop.
// A loop goes round in a circle when its trees come back round by round:
// a tree equal to an earlier one (EqualTrees), with the trees between them
// the same again as well (a pass that only waits for its children, making
// the same tree once more, does not count). A loop grows without end when
// its trees have each outgrown the tree kGrowthWindow passes before them,
// kGrowthSteps times in a row (a rewrite that nests one level deeper every
// few passes: factor out, add over the common denominator, factor out ...).
// Either way a further pass can only repeat itself, so the loop stops and
// the caller is told why.
class CycleGuard
{
public:
    enum class Verdict { Go, Repeat, Growth };

    // Growth is measured against the tree this many passes back, so that a
    // circle of a few passes that grows a little each time round counts
    // although some of its passes shrink the tree.
    static constexpr int kGrowthWindow = 12;
    // Trees in a row that outgrew the tree a window back before a loop
    // counts as runaway. Expanding the largest powers the rules expand,
    // (a + b)^19, grows for far fewer passes than this.
    static constexpr int kGrowthSteps = 40;
    // Rounds a loop of passes must go before it counts as a circle. A pass
    // may come back to an earlier tree once while it makes progress the tree
    // does not show (the graphing steps keep theirs in the problem); it
    // never comes back twice the same way.
    static constexpr int kRoundsOfPasses = 2;

    // The guard's loops keep the bound of record and report to it (null:
    // the built-in bound, nothing counted); the record must outlive it.
    explicit CycleGuard(StepCheckRecord *record = nullptr) : record(record) {}
    CycleGuard(const CycleGuard &) = delete;
    CycleGuard &operator=(const CycleGuard &) = delete;

    // Feeds the tree a pass has just made (its record is kept; null feeds
    // nothing); true when the loop is to stop. progress is what the loop
    // has done that its trees do not show, such as the value of a set that
    // a check is on: trees fed with different progress are never the same
    // tree again, so that the checks of √11 and -√11, each coming to 0 = 0
    // through the same lines, do not go round.
    bool Stop(const Node_Object *tree, int progress = 0);
    // Takes record, made by the caller of the tree it would feed first, as
    // that first tree. The guard reads it where it stands, without a copy:
    // it must outlive the guard's use.
    void StartFrom(const TreeShape *record) { first = record; }
    // The loop of StepContext::RepeatPasses with this guard, which has been
    // fed the tree before the first pass (or started from its record);
    // progress, when given, tells the progress of each tree fed (Stop).
    bool Repeat(const std::function<bool()> &pass,
                const std::function<const Node_Object *()> &witness,
                const std::function<int()> &progress = {});
    // StepContext::RepeatPasses for a caller that has just recorded the
    // witness's tree itself: that record stands for the tree before the
    // first pass.
    static bool RepeatPassesFrom(const Data &problem, const TreeShape &record,
                                 const std::function<bool()> &pass,
                                 const std::function<const Node_Object *()> &witness);
    // The record of the tree the last Stop was fed, which is the tree as it
    // then stood, or of the first tree when there was no Stop since
    // StartFrom; null when Stop was fed null or nothing at all. It stays in
    // place until the next Stop.
    const TreeShape *LastFed() const;
    // LastFed, for a pass on the new line a problem makes from the tree
    // last fed (Data::NewLine, which re-reads that tree's numbers from their
    // texts before it copies them): null when the re-reading may change the
    // tree, so that the record may not be the copy's, and when the tree was
    // not kept (the record of the equal tree before it stands for it, and
    // their numbers' values may differ).
    const TreeShape *LastFedForNewLine() const;
    // Why the last Stop answered as it did.
    Verdict LastVerdict() const { return verdict; }

    // The judgement on the last of trees against the trees before it, a
    // circle counting after rounds rounds (1: the first repeated tree);
    // from receives the index of the earlier equal tree (Repeat) or of the
    // tree the growth started from (Growth).
    static Verdict Judge(const std::vector<const Node_Object *> &trees, int rounds, int &from);

    // The step loops of a problem ask this before they add a line with
    // tree: when tree repeats any earlier line of the problem, or the lines
    // have grown for too long, the stop is reported to the problem's record,
    // and the answer is true: the line is to be dropped and the command
    // stopped with kUnableToSimplify, which the command reports.
    // The lines of a check and of the graphing steps are left alone.
    static bool StopsProblem(const Data &problem, const Node_Object *tree);
    // Whether tree equals a line of the problem (EqualTrees).
    static bool RepeatsLine(const Data &problem, const Node_Object *tree);
    // The automatic phases of Simplify (factoring, expanding) call this after
    // a line they added: a line that repeats an earlier line of the problem
    // leads nowhere (10 factored back into the 2·5 it was simplified from),
    // so it is removed, the last visible line becomes current, and the
    // answer is true: the phase added nothing.
    static bool DropsRepeatedLine(Data &problem);

private:
    StepCheckRecord *record;
    // The number of trees fed, the caller's first record included.
    int TreeCount() const { return static_cast<int>(kept.size()) + (first ? 1 : 0); }
    // The record of the i-th tree fed.
    const TreeShape &Kept(int i) const { return !first ? kept[i] : i == 0 ? *first : kept[i - 1]; }
    // The progress the i-th tree was fed with (0 for the caller's first record).
    int ProgressOf(int i) const { return !first ? progressOf[i] : i == 0 ? 0 : progressOf[i - 1]; }

    // The records of the trees fed: a loop's trees are compared with each
    // other far less often than they are fed, so no copies are made.
    std::vector<TreeShape> kept;
    // The progress each kept tree was fed with.
    std::vector<int> progressOf;
    // The caller's record of the first tree, which stands before the kept
    // ones.
    const TreeShape *first = nullptr;
    // The last Stop was fed null.
    bool fedNull = false;
    // The last Stop was fed the tree before it again, which was not kept.
    bool fedSame = false;
    Verdict verdict = Verdict::Go;
};
