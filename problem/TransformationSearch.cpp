// The transformation that made a line again: the manipulation or conversion, and the part of the
// line before it, that turn that line into a given tree.
#include "problem/TransformationSearch.h"

#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "solve/Manipulations.h"

#include <memory>

namespace {

// The factors tried for MultiplyEquationBy and DivideEquationBy: the whole
// numbers a user types there, both signs.
constexpr int kLargestFactor = 12;

// The page of a trial: busy as a page being read, it shows nothing, asks
// nothing and answers the factor question with the factor on trial.
class TrialPage : public LineHost
{
public:
    explicit TrialPage(int factor) : factor(factor) {}

    void ShowError(int) override {}
    void UpdateProblem(Tree_Object *) override {}
    void UpdateView() override {}
    void SetCaretVisible(bool) override {}
    Data *Problem() const override { return problem; }
    Tree_Object *CurrentLine() const override { return problem->CurrentLine(); }
    bool ExplanationPanelOpen() const override { return false; }
    bool ExplanationShown() const override { return false; }
    void ExpectDigit() override {}
    bool IsBusy() const override { return true; }
    void SetBusy(bool) override {}
    // A transformation puts the page in solving mode.
    bool SolveMode() const override { return true; }
    void SetEditable(bool) override {}
    bool AskMatrixSize(bool, int &, int &) override { return false; }
    int AskScaleFactor() override { return factor; }

    Data *problem = nullptr; // the trial's scratch problem, which goes before its page

private:
    const int factor;
};

// Runs one command on a scratch copy of problem and says whether it made
// the wanted line.
bool MakesWanted(const Data &problem, TransformationSearch::Kind kind, int code,
                 const QList<int> &path, int factor,
                 const std::function<bool(Node_Object *)> &matches)
{
    TrialPage page(factor);
    std::unique_ptr<Data> trial = problem.ScratchCopy(true);
    page.problem = trial.get();
    trial->host = &page;
    // The copy holds the trees; a command also reads where the lines stand
    // (a solved problem refuses transformations).
    for (size_t i = 0; i < problem.lines.size() && i < trial->lines.size(); ++i) {
        const Tree_Object &from = *problem.lines[i];
        Tree_Object &to = *trial->lines[i];
        to.stepLevel = from.stepLevel;
        to.visible = from.visible;
        to.typed = from.typed;
        to.transformed = from.transformed;
    }
    Tree_Object *last = trial->LastLine();
    if (!last)
        return false;
    if (!path.isEmpty()) {
        Node_Object *part = TransformationSearch::NodeAt(last->root, path);
        if (!part)
            return false;
        last->selectionStart = last->selectionEnd = part;
    }
    const int before = trial->LastIndex();
    ProblemCommands commands(*trial);
    const bool added = kind == TransformationSearch::Kind::Manipulation
                           ? commands.Manipulate(code, false)
                           : commands.Convert(code);
    return added && trial->LastIndex() == before + 1 && matches(trial->LastRoot());
}

} // namespace

bool TransformationSearch::Makes(const Data &problem, const Found &command,
                                 const std::function<bool(Node_Object *)> &matches)
{
    if (command.kind == Kind::None)
        return false;
    return MakesWanted(problem, command.kind, command.code, command.target, command.factor,
                       matches);
}

QList<int> TransformationSearch::SelectedPart(const Tree_Object *line)
{
    QList<int> path;
    if (!line || !line->selectionStart || !line->selectionEnd)
        return path;
    // As the command finds its target: the first node above (or at) the
    // selection's start that is also above (or at) its end.
    Node_Object *part = nullptr;
    for (Node_Object *first = line->selectionStart; first && !part; first = first->parent) {
        for (Node_Object *second = line->selectionEnd; second; second = second->parent) {
            if (second == first) {
                part = first;
                break;
            }
        }
    }
    for (Node_Object *node = part; node && node->parent; node = node->parent) {
        int position = 0;
        for (Node_Object *sibling = node->parent->firstChild; sibling && sibling != node;
             sibling = sibling->next)
            ++position;
        path.prepend(position);
    }
    return path;
}

Node_Object *TransformationSearch::NodeAt(Node_Object *root, const QList<int> &path)
{
    Node_Object *node = root;
    for (const int position : path) {
        if (!node || position < 0 || position >= node->childCount)
            return nullptr;
        node = node->ChildAt(position);
    }
    return node;
}

QList<QList<int>> TransformationSearch::TargetPaths(Node_Object *before, Node_Object *after)
{
    QList<QList<int>> paths{QList<int>()};
    QList<int> path;
    // A command changes its part only: where a single child of two equal
    // nodes differs, the part lies in that child or is the node itself.
    while (before && after && EqualNodes(before, after) &&
           before->childCount == after->childCount) {
        Node_Object *differentBefore = nullptr;
        Node_Object *differentAfter = nullptr;
        int differing = 0;
        int position = -1;
        int index = 0;
        for (Node_Object *x = before->firstChild, *y = after->firstChild; x && y;
             x = x->next, y = y->next, ++index) {
            if (EqualTrees(x, y))
                continue;
            ++differing;
            position = index;
            differentBefore = x;
            differentAfter = y;
        }
        if (differing != 1)
            break;
        path << position;
        paths << path;
        before = differentBefore;
        after = differentAfter;
    }
    return paths;
}

TransformationSearch::Found
TransformationSearch::Find(const Data &problem, Node_Object *wanted,
                           const std::function<bool(Node_Object *)> &matches)
{
    Found found;
    const Node_Object *lastRoot = problem.LastRoot();
    if (!lastRoot || !wanted)
        return found;
    // The list computations come last: they are meant for lists of terms,
    // yet they also rewrite other lines, which the commands meant for those
    // lines make the same way with the state they leave.
    QList<int> manipulations;
    for (int code = 1; code <= kLastManipulation; ++code)
        if (code != kLcm && code != kGcf)
            manipulations << code;
    for (const QList<int> &path : TargetPaths(const_cast<Node_Object *>(lastRoot), wanted)) {
        Node_Object *part = NodeAt(const_cast<Node_Object *>(lastRoot), path);
        for (const int code : manipulations) {
            const bool scaling = code == kMultiplyEquationBy || code == kDivideEquationBy;
            // A scaling asks for its factor, and only of a list of two equations.
            if (scaling && !IsTwoEquationSystem(part))
                continue;
            for (int step = 0; step < (scaling ? 2 * kLargestFactor : 1); ++step) {
                const int factor = scaling ? (step % 2 ? -1 : 1) * (step / 2 + 1) : 0;
                if (MakesWanted(problem, Kind::Manipulation, code, path, factor, matches))
                    return {Kind::Manipulation, code, path, factor};
            }
        }
        for (int code = 1; code <= kLastConversion; ++code) {
            if (MakesWanted(problem, Kind::Conversion, code, path, 0, matches))
                return {Kind::Conversion, code, path, 0};
        }
        for (const int code : {int(kLcm), int(kGcf)}) {
            if (MakesWanted(problem, Kind::Manipulation, code, path, 0, matches))
                return {Kind::Manipulation, code, path, 0};
        }
    }
    return found;
}
