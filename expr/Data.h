// The model of one problem: its lines, the current line and the step state.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

class LineHost;
class Tree_Object;

class Data : public QObject
{
    Q_OBJECT
public:
    explicit Data(LineHost *host);
    ~Data() override;

    // Appends the line; with makeCurrent it becomes the current line.
    void AppendLine(Tree_Object *line, bool makeCurrent);
    int IndexOfLine(const Tree_Object *line) const;
    void SetCurrentIndex(int index);
    // The current line, or null.
    Tree_Object *CurrentLine() const;
    // Solutions are written in interval notation: the package allows it
    // ("settings/inequality") and the problem asks for it.
    bool UsesIntervalNotation() const;

    int currentIndex = -1;
    // A message code recorded by a pass that stopped (10000 + a node type
    // for a switched-off type); -1 = none.
    int pendingMessage = -1;
    // A manipulation step added a line since the last reset; the sum rule
    // then factors sums inside products again.
    bool manipulated = false;
    bool intervalNotation = false; // the problem's notation choice for inequality solutions
    // The explanation step that receives new explanation text; -1 = none.
    int explanationAnchor = -1;
    std::vector<std::unique_ptr<Tree_Object>> lines;
    LineHost *host; // not owned; may be null
};
