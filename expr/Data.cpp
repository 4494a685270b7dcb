// The model of one problem: its lines, the current line, its settings and the step state kept between passes.
#include "expr/Data.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

Data::Data(LineHost *host) : host(host) {}

Data::~Data()
{
    Node_Object::DeleteSubtree(resultTree);
}

void Data::AppendLine(Tree_Object *line, bool makeCurrent)
{
    lines.emplace_back(line);
    if (makeCurrent)
        SetCurrentIndex(static_cast<int>(lines.size()) - 1);
}

Tree_Object *Data::NewLine(int source, int)
{
    if (source < 0 || source > LastIndex())
        return nullptr;
    Tree_Object *from = lines[source].get();
    Node_Object::UpdateValuesRecursive(from->root);
    Node_Object *copy = from->root ? from->root->CloneSubtree() : nullptr;
    if (copy)
        copy->parent = copy->previous = copy->next = nullptr;
    return new Tree_Object(0, 0, from->style, host, copy);
}

int Data::IndexOfLine(const Tree_Object *line) const
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].get() == line)
            return static_cast<int>(i);
    }
    return -1;
}

void Data::SetCurrentIndex(int index)
{
    currentIndex = index;
}

Tree_Object *Data::CurrentLine() const
{
    if (currentIndex < 0 || currentIndex >= static_cast<int>(lines.size()))
        return nullptr;
    return lines[currentIndex].get();
}

int Data::LastIndex() const
{
    return static_cast<int>(lines.size()) - 1;
}

Tree_Object *Data::FirstLine() const
{
    return lines.empty() ? nullptr : lines.front().get();
}

Tree_Object *Data::LastLine() const
{
    return lines.empty() ? nullptr : lines.back().get();
}

void Data::PostMessage(int code)
{
    if (messagesSuppressed)
        return;
    if (code == kNumericOverflow && host && !IsPaperBusy())
        messagesSuppressed = true;
    if (host)
        host->ShowError(code);
}

bool Data::IsPaperBusy() const
{
    return host && host->IsBusy();
}

void Data::ResetState(bool full)
{
    pendingMessage = -1;
    explanationAnchor = -1;
    chosenVariable = -1;
    expansionStarted = false;
    expansionDone = false;
    messagesSuppressed = false;
    checkMode = false;
    checkDone = false;
    noSumFactoring = false;
    manipulated = false;
    // Callers that still need the tree keep the pointer across the reset
    // and put it back.
    resultTree = nullptr;
    if (full) {
        lcmMode = false;
        gcfMode = false;
        graphMode = false;
        solveFor.clear();
        variableName1.clear();
        variableName2.clear();
    }
}

QString Data::SolveFor() const
{
    return solveFor;
}

void Data::SetSolveFor(const QString &text)
{
    solveFor = text;
}

void Data::SetVariableName(const QString &name, int which)
{
    if (which == 1)
        variableName1 = name;
    else
        variableName2 = name;
}

void Data::SetResultTree(Node_Object *tree, bool deleteOld)
{
    if (deleteOld && resultTree && resultTree != tree) {
        Node_Object::Unlink(resultTree, false);
        Node_Object::DeleteSubtree(resultTree);
    }
    resultTree = tree;
}

bool Data::UsesIntervalNotation() const
{
    return intervalNotation && PackageValues()[QStringLiteral("settings/inequality")].toBool();
}
