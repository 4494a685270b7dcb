// A worksheet page of one line-wizard topic, as the tab widget makes it, for the line wizard tests.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/geometry/WizardLine.h"

#include <QString>
#include <QStringList>

#include <memory>

class Data;
class Paper;
class WizardData;
class Tree_Object;

// What a line worksheet shows, read the same way whichever window holds
// the page.
namespace LineSheetView {
// Types the texts into the wizard's boxes in Tab order (an empty text
// leaves a box).
void FillBoxes(const WizardLine *wizard, const QStringList &texts);
// The shown lines, as a teacher reads them; every line, hidden ones too;
// the last line ("" for none).
QStringList ShownLines(const Data *problem);
QStringList AllLines(const Data *problem);
QString LastLine(const Data *problem);
// The texts of the explanation steps of line; the same joined by new lines.
QStringList StepTexts(const Tree_Object *line);
QString JoinedSteps(const Tree_Object *line);
// The pictures of line's last explanation step, in the TreeText form.
QStringList LastStepPictures(const Tree_Object *line);
} // namespace LineSheetView

// The main window as the page sees it, keeping the state the wizard gives
// its solve actions.
class LineSheetWindow : public CountingPageWindow
{
public:
    void EnableSolveActions(bool on) override { solveActions = on; }
    void SetWizardMode(bool on) override
    {
        wizardMode = on;
        solveActions = on;
    }

    bool solveActions = false;
    bool wizardMode = false;
};

// The page is made by the topic's factory; message boxes go to the
// recorder. Presses go through the page's own commands.
class LineSheet
{
public:
    // visibility: the problem's level (2 Medium, the window's default; 4 All).
    explicit LineSheet(int topic, int visibility = 2);
    // The page a related worksheet's inputs start: the wizard takes data over.
    LineSheet(int topic, WizardData *data);
    ~LineSheet();
    LineSheet(const LineSheet &) = delete;
    LineSheet &operator=(const LineSheet &) = delete;

    // Types the texts into the boxes in Tab order (an empty text leaves a box).
    void Fill(const QStringList &texts);
    // Line 0 (the typed line of the equation topics) becomes the parsed text.
    void Type(const QString &text);
    // The page on the screen, so that boxes take the focus.
    void Show();
    // The box that has the keyboard focus, null for none.
    QWidget *Focused() const;
    // The page's Simplify command, and Simplify all.
    void Press();
    void PressAll();
    // Presses until one more graph window opens, at most limit times.
    void PressToGraph(int limit = 80);
    // The shown lines, as a teacher reads them.
    QStringList Shown() const;
    // Every line, hidden ones too.
    QStringList All() const;
    QString Last() const;
    int Lines() const;
    Tree_Object *Line(int index) const;
    // The texts of the explanation steps of line index.
    QStringList Steps(int index) const;

    TestSupport::MessageBoxRecorder recorder;
    LineSheetWindow window;
    WizardFactoryFor<WizardLine> factory;
    std::unique_ptr<Paper> page;
    WizardLine *wizard = nullptr;
};
