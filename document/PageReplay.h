// A worksheet page read back from its element: the saved lines read in order and the steps between
// them made again by the commands that made them.
#pragma once

#include "document/files/PageElement.h"

#include <QString>

class Paper;

// Only the lines the step commands cannot make again are in a file; the
// page makes the others again as the user made them, in the mode, with the
// visibility and parameters that the element gives before each "count".
// Works on a new page that holds its first line or none, kept busy by its
// caller.
class PageReplay
{
public:
    explicit PageReplay(Paper &page) : page(page) {}

    // What the element holds, applied in its order; false when a line
    // cannot be read (why says why).
    bool Apply(const PageContents &contents, QString &why);

private:
    bool ApplyLine(const PageLine &line, QString &why);
    void ApplyCount(const PageCount &count);
    void ApplySolved(const PageSolved &solved);
    // A line the user typed as his own step is where solving starts afresh.
    void ForgetStepStateForUserStep();
    // A saved line made by a transformation, made again by the command that
    // made it, on the part it worked on, so that the problem stands where it
    // stood; a line no command makes again is kept as the file holds it.
    // False when the element cannot be read (error says why).
    bool ReadTransformedLine(const PageLine &line, QString &error);
    // The step commands a "count" names, given again in order (see
    // ProblemXml::StepCommands); those that no longer make what they made
    // are counted as not replayed.
    void ReplayStepCommands(const QString &steps);
    // One saved step, by the command that made it in the mode now in force:
    // Graph, Check solution or Simplify. False when it made no line.
    bool ReplayStep();

    Paper &page;
    // The "node" elements read and steps replayed so far; 0 is the first line.
    int position = 0;
};
