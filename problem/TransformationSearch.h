// The transformation that made a line again: the manipulation or conversion, and the part of the
// line before it, that turn that line into a given tree.
#pragma once

#include <QList>

#include <functional>

class Data;
class Node_Object;
class Tree_Object;

// A line the user made with a manipulation or conversion is kept in a file
// as its tree alone. Read back, the page makes it again with the same
// command on the same part, so that the problem stands where it stood after
// the command (its step state, the rule state of every node), not merely
// shows the tree. The command is found by trying them on scratch copies of
// the problem.
class TransformationSearch
{
public:
    enum class Kind { None, Manipulation, Conversion };

    struct Found
    {
        Kind kind = Kind::None;
        int code = 0;
        // Child positions, counted from 0, from the last line's root down to
        // the part the command worked on; empty for the whole line.
        QList<int> target;
        // The factor of MultiplyEquationBy and DivideEquationBy; 0 for the others.
        int factor = 0;
    };

    // The first command (the whole line before its parts; manipulations
    // before conversions, each in code order, and the list computations LCM
    // and GCF last) that makes from the problem's
    // last line a line whose tree matches says is the wanted one. Each trial
    // runs on a scratch copy of the problem on a page that asks nothing and
    // shows nothing; the problem itself is left as it was. Kind None when no
    // command makes it.
    static Found Find(const Data &problem, Node_Object *wanted,
                      const std::function<bool(Node_Object *)> &matches);
    // The path of the part a command given now works on: the lowest node
    // holding both ends of the line's selection; empty without a selection.
    static QList<int> SelectedPart(const Tree_Object *line);
    // The command found makes from the problem's last line a line that
    // matches says is the wanted one; tried as Find tries each command.
    static bool Makes(const Data &problem, const Found &command,
                      const std::function<bool(Node_Object *)> &matches);
    // The node at path below root; null when the path leaves the tree.
    static Node_Object *NodeAt(Node_Object *root, const QList<int> &path);
    // The parts a command may have worked on to turn before into after: the
    // node where the two trees part and every node above it, the root first.
    static QList<QList<int>> TargetPaths(Node_Object *before, Node_Object *after);
};
