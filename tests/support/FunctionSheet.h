// A worksheet page holding a function wizard, driven through the page's commands as a user drives
// it, for the function wizard's tests.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/functions/WizardFunctions.h"

#include <QString>
#include <QStringList>

#include <memory>

class Node_Object;
class Paper;
class Tree_Object;
class WizardData;

// The main window as the page sees it, keeping the state the wizard gives
// its solve actions.
class FunctionSheetWindow : public CountingPageWindow
{
public:
    void EnableSolveActions(bool on) override { solveActions = on; }
    void SetWizardMode(bool on) override { solveActions = on; }

    bool solveActions = false;
};

// The page as the tab widget makes it, every rewrite of the step engine
// under the equality check and every message box answered by the recorder.
class FunctionSheet
{
public:
    // visibility: the problem's level (4 All).
    explicit FunctionSheet(int topic, int visibility = 4, WizardData *data = nullptr);
    ~FunctionSheet();
    FunctionSheet(const FunctionSheet &) = delete;
    FunctionSheet &operator=(const FunctionSheet &) = delete;

    // Types text on the page's keyboard into the line with the caret; ';'
    // goes down to the next row of a system ("f(x)=x;g(x)=x+1").
    void Type(const QString &text);
    // Line 0 becomes the tree of a TreeText text (what the editor's insert
    // commands build: radicals, logarithms).
    void SetTree(const QString &tree);
    // The same, for the values after the definition.
    void TypeKeys(const QString &text);
    // The page's Simplify command, and Simplify all.
    void Press();
    void PressAll();
    // A line's text as AnswerText writes it, with a function's name against
    // its bracket: f(x) = x + 1.
    static QString Text(const Node_Object *root);
    // The lines as a teacher reads them; only the shown ones with shownOnly.
    QStringList Lines(bool shownOnly = false) const;
    QString Last() const;
    int LineCount() const;
    Tree_Object *Line(int index) const;
    // The joined explanation texts of the line at index.
    QString Steps(int index) const;
    QStringList Messages() const;
    QString Failures() const;

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    FunctionSheetWindow window;
    WizardFactoryFor<WizardFunctions> factory;
    std::unique_ptr<Paper> page;
    WizardFunctions *wizard = nullptr;
};
