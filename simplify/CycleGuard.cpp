// Stops a step loop whose lines go round in a circle or grow without end.
#include "simplify/CycleGuard.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"

#include <algorithm>
#include <utility>

namespace {

// The records a guard makes room for when it is first fed.
constexpr std::size_t kFirstRoom = 8;

int NodeCount(const Node_Object *node)
{
    int count = 1;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        count += NodeCount(child);
    return count;
}

bool Same(const Node_Object *a, const Node_Object *b)
{
    return EqualTrees(const_cast<Node_Object *>(a), const_cast<Node_Object *>(b));
}

int CountOf(const Node_Object *tree)
{
    return tree ? NodeCount(tree) : 0;
}

// The number of trees in a row, ending with the last, whose node count is
// above the count of the tree a growth window before it (at most
// kGrowthSteps: the count stops there). count(i) is the node count of tree i.
template <typename Count>
int GrowthStreak(int size, Count count)
{
    const int last = size - 1;
    const int window = CycleGuard::kGrowthWindow;
    int streak = 0;
    for (int i = last; i >= window && streak < CycleGuard::kGrowthSteps; --i) {
        if (count(i) <= count(i - window))
            break;
        ++streak;
    }
    return streak;
}

// Judge over size trees, told apart by present(i) (tree i is there),
// same(i, j) (EqualTrees of trees i and j) and count(i).
template <typename Present, typename Same, typename Count>
CycleGuard::Verdict JudgeTrees(int size, Present present, Same same, Count count, int rounds,
                               int &from)
{
    using Verdict = CycleGuard::Verdict;
    from = -1;
    const int last = size - 1;
    if (last < 1 || !present(last) || same(last, last - 1))
        return Verdict::Go;
    for (int i = last - 2; i >= 0; --i) {
        // The trees since the earlier one, the same again round by round:
        // an earlier tree further back than the rounds of its period fit in
        // cannot close a circle, nor can any before it, so it is not compared.
        const int period = last - i;
        if (last + 1 < rounds * period)
            break;
        if (!present(i) || !same(i, last))
            continue;
        bool circle = true;
        for (int k = last - period; circle && k > last - rounds * period; --k)
            circle = present(k) && same(k, k + period);
        if (circle) {
            from = i;
            return Verdict::Repeat;
        }
    }
    // A streak needs kGrowthSteps trees after the first window: with fewer
    // trees no count is taken (a count walks a whole line of a problem).
    if (size - CycleGuard::kGrowthWindow >= CycleGuard::kGrowthSteps &&
        GrowthStreak(size, count) >= CycleGuard::kGrowthSteps) {
        from = last - CycleGuard::kGrowthSteps - CycleGuard::kGrowthWindow + 1;
        return Verdict::Growth;
    }
    return Verdict::Go;
}

// Judge over size trees, tree i given by treeAt(i).
template <typename TreeAt>
CycleGuard::Verdict JudgeTreesAt(int size, TreeAt treeAt, int rounds, int &from)
{
    return JudgeTrees(
        size, [&](int i) { return treeAt(i) != nullptr; },
        [&](int i, int j) { return Same(treeAt(i), treeAt(j)); },
        [&](int i) { return CountOf(treeAt(i)); }, rounds, from);
}

} // namespace

CycleGuard::Verdict CycleGuard::Judge(const std::vector<const Node_Object *> &trees, int rounds,
                                      int &from)
{
    return JudgeTreesAt(
        static_cast<int>(trees.size()), [&](int i) { return trees[i]; }, rounds, from);
}

bool CycleGuard::Stop(const Node_Object *tree, int progress)
{
    verdict = Verdict::Go;
    fedNull = !tree;
    fedSame = false;
    if (!tree)
        return false;
    const int size = TreeCount();
    const TreeShape *last = size > 0 ? &Kept(size - 1) : nullptr;
    // One walk records the tree and tells whether it is the last tree
    // again; the last tree's size is room enough for most records.
    TreeShape shape(tree, last);
    // A pass that only waited for its children made the same tree again:
    // nothing to keep, nothing to judge.
    if (last && progress == ProgressOf(size - 1) && shape.SameTreeAs(*last)) {
        fedSame = true;
        return false;
    }
    // Most loops end within a few passes: room for them at once.
    if (kept.empty()) {
        kept.reserve(kFirstRoom);
        progressOf.reserve(kFirstRoom);
    }
    kept.push_back(std::move(shape));
    progressOf.push_back(progress);
    int from = -1;
    verdict = JudgeTrees(
        size + 1, [this](int i) { return !Kept(i).IsEmpty(); },
        [this](int i, int j) { return ProgressOf(i) == ProgressOf(j) && Kept(i) == Kept(j); },
        [this](int i) { return Kept(i).NodeCount(); }, kRoundsOfPasses, from);
    return verdict != Verdict::Go;
}

// A tree equal to the last one fed is not kept: the last record stands for
// it as well.
const TreeShape *CycleGuard::LastFed() const
{
    const int size = TreeCount();
    return fedNull || size == 0 ? nullptr : &Kept(size - 1);
}

const TreeShape *CycleGuard::LastFedForNewLine() const
{
    const TreeShape *last = LastFed();
    return last && !fedSame && last->SurvivesValueUpdate() ? last : nullptr;
}

bool CycleGuard::Repeat(const std::function<bool()> &pass,
                        const std::function<const Node_Object *()> &witness,
                        const std::function<int()> &progress)
{
    bool any = false;
    const int bound = StepChecks::PassBound(record);
    for (int count = 0; count < bound; ++count) {
        if (!pass())
            return any;
        any = true;
        if (witness && Stop(witness(), progress ? progress() : 0)) {
            StepChecks::ReportCycle(record, witness());
            return any;
        }
    }
    StepChecks::ReportBoundHit(record, witness ? witness() : nullptr);
    return any;
}

bool CycleGuard::RepeatPassesFrom(const Data &problem, const TreeShape &record,
                                  const std::function<bool()> &pass,
                                  const std::function<const Node_Object *()> &witness)
{
    CycleGuard guard(problem.checks);
    if (witness)
        guard.StartFrom(&record);
    return guard.Repeat(pass, witness);
}

bool CycleGuard::StopsProblem(const Data &problem, const Node_Object *tree)
{
    // A check ends by writing the answer it checked once more; the graphing
    // steps come back to a form they left, with their progress kept in the
    // problem.
    if (!tree || problem.CheckMode() || problem.CheckDone() || problem.GraphMode() ||
        problem.CheckCounter() > 0)
        return false;
    // The lines are read where they stand, the new tree after them: every
    // step of a command asks this, and a list of the trees cost an
    // allocation each time.
    const int lineCount = static_cast<int>(problem.lines.size());
    const auto treeAt = [&](int i) -> const Node_Object * {
        return i < lineCount ? problem.lines[static_cast<std::size_t>(i)]->root : tree;
    };
    int from = -1;
    if (JudgeTreesAt(lineCount + 1, treeAt, 1, from) == Verdict::Go)
        return false;
    StepChecks::ReportCycle(problem.checks, tree);
    return true;
}

bool CycleGuard::RepeatsLine(const Data &problem, const Node_Object *tree)
{
    return std::any_of(problem.lines.begin(), problem.lines.end(),
                       [tree](const auto &line) { return Same(line->root, tree); });
}

bool CycleGuard::DropsRepeatedLine(Data &problem)
{
    const auto treeAt = [&](int i) -> const Node_Object * {
        return problem.lines[static_cast<std::size_t>(i)]->root;
    };
    int from = -1;
    if (JudgeTreesAt(static_cast<int>(problem.lines.size()), treeAt, 1, from) != Verdict::Repeat)
        return false;
    problem.RemoveLinesFrom(problem.LastIndex());
    problem.currentIndex = problem.LastVisibleIndex();
    return true;
}
