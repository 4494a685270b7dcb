// One explanation step of a line: its target, its HTML text and its pictures.
#pragma once

#include "expr/LineStep.h"
#include "expr/NodePool.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <vector>

class ExplainTree;
class Explanation;
class Node_Object;
class Tree_Object;

// The 1-based child positions from a node up to its line's root. Every
// rewrite records one and few lines are deeper than this, so a path is
// held in its step rather than in memory of its own.
using StepPath = QVarLengthArray<int, 8>;

// A step's formula pictures; the list's buffer is pooled like the step.
using ExplainPictures =
    std::vector<std::unique_ptr<ExplainTree>, NodePool::Allocator<std::unique_ptr<ExplainTree>>>;

// A step that marks its parts itself (the matrix steps mark entries, rows
// and blocks) finds them through one of these; the line is either the one
// the step made or the line before it.
class StepFinder
{
public:
    virtual ~StepFinder() = default;
    // The node the panel highlights in line; null when the finder has
    // highlighted everything itself.
    virtual Node_Object *Find(Explanation &step, Tree_Object *line, bool ownLine,
                              PanelPlacement placement) = 0;
};

// A rule records a step on the node it produced in the line it builds: the
// constructor records the path that finds that node again in a displayed
// line, a text builder writes the HTML and adds the formula pictures, and
// the step goes into the line's explanation list, which owns it.
class Explanation : public QObject, public LineStep
{
    Q_OBJECT
public:
    // Records the target's path at once.
    explicit Explanation(Node_Object *target);
    ~Explanation() override;
    // Every rewrite of a pass records one, trials included, and most go
    // with their line: their memory is recycled as the nodes' is.
    static void *operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void *memory, std::size_t size) { NodePool::Release(memory, size); }

    // The node to highlight for this step in line: the path followed down
    // from the line's root; the root itself for an empty path.
    Node_Object *FindTarget(Tree_Object *line, PanelPlacement placement) override;
    // The node at the recorded path in line, whatever the finder.
    Node_Object *PathTarget(Tree_Object *line) const;
    // The path of any node of a line, recorded as for a target, and the
    // node such a path finds in a line.
    static StepPath PathTo(Node_Object *node);
    static Node_Object *FollowPath(const StepPath &path, Tree_Object *line);
    // Whether line has a node at every level of path (FollowPath stops
    // early, at a shallower node, where it has not) and the last level
    // hangs below a node of type aboveType.
    static bool PathLeadsBelow(const StepPath &path, Tree_Object *line, int aboveType);
    // Whether line is the line the step made (or one after it) rather than
    // the line before it.
    bool OnOwnLine(const Tree_Object *line) const;
    // Whether line is the line the step was made on or comes after it.
    bool IsOwnOrLaterLine(const Tree_Object *line) const;

    // Fills path from target; a subtree that a pass works on apart from its
    // line is measured as if it were still in its recorded place.
    void RecordPath();
    // Appends a picture of node and its subtree (not its following
    // siblings) and returns the img tag that shows it: "IMAGE" + the new
    // picture count. The step keeps no pointer to node.
    QString AddNodeImage(Node_Object *node);
    // A picture of a formula in the linear input syntax, read as on the
    // target's line (as it stands now) once the picture is first shown.
    QString AddFormulaImage(const QString &formula);
    // The parsed tree of a formula, owned by the line of the target and the
    // caller's to delete; null without a target or when nothing was read.
    Node_Object *ParseFormula(const QString &text);
    // The ordered pair (a, b) for a picture: brackets around a comma
    // operator holding a and b, on a new scratch line of its own. a and b
    // must belong to no tree. Release it with ReleaseOrderedPair.
    Node_Object *MakeOrderedPair(Node_Object *a, Node_Object *b);
    // Deletes a pair made by MakeOrderedPair with its operands and its line.
    static void ReleaseOrderedPair(Node_Object *pair);
    // Step index of line; every step a line holds is an explanation.
    static Explanation *Of(const Tree_Object *line, size_t index);

    // --- Fields, in declaration order ------------------------------------
    Node_Object *target; // not owned; may be null
    QString html;
    StepPath path; // from the target up to the root
    // The type of the node the path's last level hangs below when it was
    // recorded (0: none), so that a line whose shape changed there finds no
    // other node in its place.
    int pathAboveType = 0;
    // Picture k, counted from 1, is pictures[k - 1] and is shown by the tag
    // whose source is "IMAGE" + k.
    ExplainPictures pictures;
    int pictureCount = 0; // number of formula pictures made so far
    // The internal name of the rule that made the step; never shown, read
    // by tests to tell which rule fired. Null for steps made by hand.
    const char *rule = nullptr;
    Tree_Object *madeOn = nullptr;      // the line the step was made on; not owned
    std::unique_ptr<StepFinder> finder; // null: the path finds the target
};

// The img tag of a new picture of node appended to a picture list:
// "<img source=\"IMAGE" + the new count + "\">".
QString NodeImageTag(Node_Object *node, ExplainPictures &pictures, int &count);
// The same for a formula in the linear input syntax, read as on the line of
// node; it is only parsed when the picture is first shown.
QString FormulaImageTag(Node_Object *node, const QString &formula, ExplainPictures &pictures,
                        int &count);
