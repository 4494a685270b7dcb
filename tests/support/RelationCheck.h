// Relations solved by Simplify all as a new worksheet solves them, their answers checked by numbers
// on a grid of the real line, for the relation property test and its fuzz target.
#pragma once

#include "support/CommandRun.h"
#include "support/EqualityCheck.h"

#include <QString>
#include <QStringList>

class Node_Object;

namespace RelationCheck {

using Point = EqualityCheck::Point;

// The answer of an equation as a list of roots (x = v lines, x ∈ {…},
// x ∈ ∅) against the roots of the problem found on a grid of the real
// line: by sign changes of the difference of its sides, at grid points, at
// the smallest values of the difference between them and at the edges of
// the domain. A root the answer lacks, or a value it names that is no root
// or lies outside the domain, is a failure. Letters other than name take
// their values from others; values with an imaginary part are no real
// roots and are left out.
QStringList RootFailures(const Node_Object *problem, const Node_Object *answer, const QString &name,
                         const Point &others);

// Any answer against the problem at a few hundred points of the real line
// and around the answer's bounds: the problem holds exactly where the answer
// says (IntervalSamples). A single point left out of the domain (0 in x/x)
// is not sampled: the product rules cancel such a factor as school algebra
// does; a root named there still fails RootFailures.
QStringList SampleFailures(const Node_Object *problem, const Node_Object *answer,
                           const QString &name, const Point &others);

// The answer states values of name only: every row is name R value (or
// a R name R b) or name ∈ a set, with name nowhere else.
bool IsSolved(const Node_Object *answer, const QString &name);

// The answer is a list of single values (x = v rows, x ∈ {…}, x ∈ ∅).
bool IsRootList(const Node_Object *answer);

} // namespace RelationCheck

// A relation given Simplify all on a stand-in page with a new worksheet's
// settings (the default solution settings, visibility Medium unless told
// otherwise). When the program asks which letter to solve for, the first is
// chosen and the command given again, as a user does. The answer is then
// checked by numbers, the letters not solved for set to values drawn from
// the text.
class RelationRun
{
public:
    explicit RelationRun(const QString &text, int visibility = 2);
    RelationRun(const RelationRun &) = delete;
    RelationRun &operator=(const RelationRun &) = delete;

    void SimplifyAll();

    // Empty when the run is sound: no step that is no equality, no line of
    // the solution repeated, no loop stopped, at most kMostLines lines, and an answer
    // the numbers confirm or a message that says why there is none.
    QStringList Failures() const;
    // The run ended at a message without a solution.
    bool Refused() const;
    // The last line as a teacher reads it.
    QString Answer() const;
    // The problem and its lines, for a failure's report.
    QString Report() const;

    // More lines than this is no school exercise.
    static constexpr int kMostLines = 200;

    const QString text;
    CommandRun run;

private:
    // The letter solved for: the problem's choice, x when it made none.
    QString SolvedFor() const;
    // A line equal to an earlier one; the check by substitution may end
    // at lines without the letter (0 = 0) and restate the answer.
    QStringList Repeats() const;
};
