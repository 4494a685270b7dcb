// A problem stepped by the commands a user gives (Simplify, Simplify all, Factor) on a stand-in
// page, with the shared step check watching.
#pragma once

#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"

#include <QString>
#include <QStringList>

// The page is in solving mode with the program's default settings (Medium
// visibility unless told otherwise, Integer arithmetic, every kind of object
// and quadratic factoring offered, as in the full program); its problem is
// the text, typed (the parser's) or, when it starts with a sign and a type
// name, a tree text (TreeText). Message boxes are recorded, not shown.
class CommandRun
{
public:
    explicit CommandRun(const QString &text, int visibility = 2);
    CommandRun(const CommandRun &) = delete;
    CommandRun &operator=(const CommandRun &) = delete;

    void SimplifyAll();
    void Simplify();
    // The Factor command (manipulation 10) on the whole last line, with
    // explanations, as the automatic factoring of Simplify all gives it;
    // true when it added a line.
    bool Factor();
    // The same command as the Transformation menu gives it: without
    // explanations.
    bool FactorFromMenu();

    // The printed tree of the last line.
    QString Last() const;
    // The lines after the first as a teacher reads them (AnswerText).
    QStringList Lines() const;
    // The shown lines after the first, as Lines writes them.
    QStringList ShownLines() const;
    // The texts of the message boxes shown so far.
    QStringList Messages() const;
    // Empty when nothing went wrong: every step an equality, no line equal
    // to an earlier line, no loop stopped by the guard or by its bound.
    QString Faults() const;

    TestSupport::MessageBoxRecorder boxes;
    EqualityCheck check;
    PackageFlagSetting quadratic;
    FakePage page;
};
