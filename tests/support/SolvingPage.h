// A stand-in page in solving mode whose problem is one line read from a text, for the tests that
// give a problem its commands.
#pragma once

#include "support/FakePage.h"

#include <QString>
#include <QStringList>

class Tree_Object;

// The problem's one line reads text as typed (the parser), or as a tree
// text (TreeText) when it starts with a sign and a type name. Commands run as the page runs
// them: page.data->SimplifyAll(), Manipulate, Convert.
class SolvingPage : public FakePage
{
public:
    explicit SolvingPage(const QString &text, int visibility = 2, bool realArithmetic = false);
    SolvingPage(const SolvingPage &) = delete;
    SolvingPage &operator=(const SolvingPage &) = delete;

    // Selects the subtree at path (NodePath) of the last line, as a mouse
    // drag would; fails the running test when there is none.
    void Select(const QString &path);
    // The printed trees (TreeText) of the lines after the first.
    QStringList Lines() const;
    // The printed tree of the last line.
    QString Last() const;
    // The rule of every recorded step of the lines after the first, in order.
    QStringList Rules() const;
    // A tree text (TreeText: a sign, then a type name) rather than typed text.
    static bool IsTreeText(const QString &text);
};
