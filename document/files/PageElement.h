// The element of a worksheet page in a workspace file: "Problem", or "wizard" with its topic; its
// reader and its writer, one function for each child element.
#pragma once

#include "problem/TransformationSearch.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Node_Object;

// "solved": whether the page graphs or solves, and what for.
struct PageSolved
{
    bool graphing = false; // "yg": the steps after the first are graphing steps
    int listMode = 0;      // 1 "(LCM)", 2 "(GCF)", 0 neither
    QString solveFor;      // any other text: the variables solved for, joined by ","
};

// "parameters": the children read, each as its number; a child the file
// leaves out is not there, and unknown children are ignored.
struct PageParameters
{
    std::optional<int> reals;     // 1 Real arithmetic, 0 not
    std::optional<int> equations; // the system method
    std::optional<int> quadratic; // the quadratic method
    std::optional<int> notation;  // 1 interval notation, 0 not
    std::optional<int> angle;     // the angle unit
};

// "node": one saved line. Its tree is read by the problem, below the lines
// read and replayed before it.
struct PageLine
{
    QDomElement tree;         // the "node" element
    bool transformed = false; // "transformed" is "1": the user's manipulation or conversion
    // The manipulation or conversion the element names, with its part and
    // factor; kind None when it names none.
    TransformationSearch::Found made;
};

// "count": the step commands to replay after a saved line.
struct PageCount
{
    int steps = 0;              // at most PageWizard::kMaxSolutionSteps
    bool namesCommands = false; // the "steps" attribute is there
    QString commands;           // its letters, one for each command (see ProblemXml::StepCommands)
};

// One child element that the page acts on.
struct PageItem
{
    enum class Kind { Name, Solved, Visibility, Parameters, Line, Count };
    Kind kind = Kind::Name;
    QString name; // Name: the worksheet's name as written (may be empty)
    PageSolved solved;
    int visibility = 0; // Visibility: the level, 0 to 4
    PageParameters parameters;
    PageLine line;
    PageCount count;
};

// What a page element holds. The children are kept in document order, which
// is their meaning: the mode, visibility and parameters in force when a
// "count" is replayed are those read before it. A wizard's own children are
// its own to read.
struct PageContents
{
    bool wizard = false; // "wizard": a topic wizard's page
    QString wizardType;  // its "type": the untranslated topic title, or a legacy topic number
    std::vector<PageItem> items;
    // The texts of the "count" elements that are no number of steps, in
    // document order: the page is damaged there.
    QStringList damagedCounts;
};

// One saved line as a page writes it, with the count of steps after it.
struct PageSavedLine
{
    Node_Object *tree = nullptr; // the line's tree, not owned
    bool transformed = false;    // made by the user's manipulation or conversion
    // Which one, when it is known; kind None writes no command.
    TransformationSearch::Found made;
    int count = 0;    // the step commands that make the lines after it
    QString commands; // their letters; empty when they are not known
};

class PageElement
{
public:
    // --- Reading --------------------------------------------------------------
    // The page element's children in document order; other elements (a
    // wizard's own, an unknown one) are left out, and so is a "count" that
    // is no number of steps unless it names its commands (then it replays
    // them and no number). Reading never fails: the trees of the lines are
    // read when the page applies them; damaged counts are listed.
    static PageContents Read(const QDomElement &page);
    static QString ReadName(const QDomElement &name);
    static PageSolved ReadSolved(const QDomElement &solved);
    static int ReadVisibility(const QDomElement &visibility);
    static PageParameters ReadParameters(const QDomElement &parameters);
    static PageLine ReadLine(const QDomElement &node);
    // False for a count that is not a number or below 0; its commands are
    // read all the same, with no steps.
    static bool ReadCount(const QDomElement &count, PageCount &read);

    // --- Writing, in the order a page writes its children ----------------------
    // Appends the page element to parent with its "name": "wizard" with
    // "type" for a wizard's page, else "Problem".
    static QDomElement Append(QDomDocument &document, QDomElement &parent, bool wizard,
                              const QString &wizardType, const QString &name);
    // "solved" holding the text; a null text writes an element without text.
    static void WriteSolved(QDomDocument &document, QDomElement &page, const QString &solved);
    static void WriteVisibility(QDomDocument &document, QDomElement &page, int level);
    // "parameters" with the children that are there, in the order "reals",
    // "equations", "quadratic", "notation", "angle".
    static void WriteParameters(QDomDocument &document, QDomElement &page,
                                const PageParameters &parameters);
    // The line's "node" and the "count" after it.
    static void WriteLine(QDomDocument &document, QDomElement &page, const PageSavedLine &line);
};
