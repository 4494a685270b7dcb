// Runs the step engine on a problem read from the parser's text, without a page, for the simplifier
// and solver tests.
#pragma once

#include "support/EqualityCheck.h"

#include "expr/Data.h"

#include <QString>
#include <QStringList>

#include <functional>

class Node_Object;
class StepContext;
class Tree_Object;

// The problem's first line is the parsed text. Step takes one step as the
// Simplify command does: a copy of the last line gets one pass and becomes
// a new line when its tree differs. While the harness lives, every rewrite
// of its problem is checked to be an equality (check, whose record counts
// the problem's loops), and the lines are written with the
// tree printer (TreeText).
class StepHarness
{
public:
    // How the problem's text reads: as typed (the parser), or in the tree
    // format of TreeText, for nodes the parser does not make (functions,
    // logarithms, mixed numbers).
    enum Form { Typed, Tree };
    // realArithmetic chooses Real arithmetic; visibility is the problem's
    // visibility level (2 Medium by default).
    explicit StepHarness(const QString &text, bool realArithmetic = false, int visibility = 2,
                         Form form = Typed);
    ~StepHarness();
    StepHarness(const StepHarness &) = delete;
    StepHarness &operator=(const StepHarness &) = delete;

    // Appends the line of text as if a step had written it; it becomes the
    // last line.
    void AppendLine(const QString &text);
    // One step; true when it added a line. A line that repeats an earlier
    // one, or lines that grow without end, stop the steps as they stop the
    // Simplify command (CycleGuard: the line goes, message 41 waits) and
    // fail the test; so does a loop of passes that the guard stopped.
    bool Step();
    // Steps until one adds no line (bounded by the engine's pass bound);
    // returns the lines written after the first.
    QStringList Run();
    // Steps as the Simplify command takes them: until the solution is final
    // (check mode; the check itself is the Check command's) or a step adds
    // no line; returns the lines written after the first.
    QStringList RunToAnswer();
    // One step of a command that calls its rule on the line directly, as
    // the transformations do: rule works on a copy of the last line's root
    // with a fresh context, and the copy becomes a new line when rule
    // reports a change.
    bool Transform(const std::function<bool(StepContext &, Node_Object *&)> &rule);

    // The printed tree of line index (-1: the last line).
    QString Line(int index = -1) const;
    // The printed trees of all lines after the first.
    QStringList Lines() const;
    // The rules that recorded the steps of line index (-1: the last line).
    QStringList Rules(int index = -1) const;
    // The rules of every line after the first, in order.
    QStringList AllRules() const;
    // The rule of each line's first step, for every line after the first.
    QStringList FirstRules() const;
    // The texts of the steps of every line after the first, in order.
    QStringList AllTexts() const;
    // Empty when the engine found nothing to complain about: no step that
    // changed a value, no pass that changed its tree silently, no loop that
    // ran into its bound or went round in a circle.
    QString Faults() const;

    Data problem;
    EqualityCheck check;

private:
    // Fails the test once when the guard stopped a loop of passes.
    void FailOnGuard();

    bool guardFailed = false;
};

// The tree of text as the parser reads it (TextParser with its repairs),
// for owner; the caller owns it. Null when the text does not read.
Node_Object *ParseLine(const QString &text, Tree_Object *owner);
// The printed tree of text as the parser reads it.
QString ParsedText(const QString &text);
// ParsedText of each text.
QStringList ParsedTexts(const QStringList &texts);
