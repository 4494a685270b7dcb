// A line-wizard worksheet in the main window as start-up builds it, for the line wizard tests.
#pragma once

#include "support/MessageBoxRecorder.h"

#include <QString>
#include <QStringList>

#include <memory>

class ApplicationWindow;
class Paper;
class Tree_Object;
class WizardLine;

// The topic is started from the window's chooser, the boxes take typed
// keys and the presses are the window's own Solve step and Solve all.
// Message boxes go to the recorder. The settings store must be isolated
// and the package values set before the first sheet is made.
class LineWindowSheet
{
public:
    explicit LineWindowSheet(const QString &title);
    ~LineWindowSheet();
    LineWindowSheet(const LineWindowSheet &) = delete;
    LineWindowSheet &operator=(const LineWindowSheet &) = delete;

    // Starts the topic of that title in the same window; page and wizard
    // become the new worksheet's. False when the chooser did not start it.
    bool Start(const QString &title);
    // Types the texts into the boxes in Tab order (an empty text leaves a box).
    void Fill(const QStringList &texts);
    // Point rows of "x,y" texts ("2," gives x only), the rows added by the
    // Add button.
    void FillRows(const QStringList &rows);
    // The texts of the boxes in Tab order.
    QStringList BoxTexts() const;
    // The keys as the keyboard sends them to the page's current line.
    void Type(const QString &keys);
    // The level picked in the window's visibility menu (2 Medium, 4 All).
    void ShowLevel(int level);
    void Press();
    void PressAll();
    // Presses until one more graph window opens, at most limit times.
    void PressToGraph(int limit = 60);
    int Windows() const;

    QStringList Shown() const;
    QStringList All() const;
    QString Last() const;
    int Lines() const;
    Tree_Object *Line(int index) const;
    // The explanation texts of line index, joined.
    QString Steps(int index) const;

    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardLine *wizard = nullptr;
};
