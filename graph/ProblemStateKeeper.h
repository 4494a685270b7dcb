// Keeps the state of a problem that a private run may change, and puts it back at its end.
#pragma once

#include <QString>

class Data;
class Node_Object;

// Made on the stack around a private run; the result tree is taken out
// for the run (the run may make its own, which goes) and put back after.
class ProblemStateKeeper
{
public:
    explicit ProblemStateKeeper(Data *problem);
    ~ProblemStateKeeper();
    ProblemStateKeeper(const ProblemStateKeeper &) = delete;
    ProblemStateKeeper &operator=(const ProblemStateKeeper &) = delete;

    Data *problem; // not owned
    Node_Object *result;
    bool checkMode;
    int pendingMessage;
    int explanationAnchor;
    int chosenVariable;
    QString solveFor;
    QString variableName1;
    QString variableName2;
};
