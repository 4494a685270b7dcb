// Plays the user on the topic chooser: the main window as start-up builds it, the chooser opened by
// the Wizard button or Ctrl+A, and its items clicked.
#pragma once

#include "wizard/WizardCatalogue.h"

#include <QString>

#include <memory>

class ApplicationWindow;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class Wizard;

namespace TestSupport {
// The catalogue as the package values shape it now, with a recording
// wizard for every entry whose topic has a title of its own (the others
// stay out, as classes the program lacks).
WizardChapters RecordingCatalogue();

// The window as the program's start-up builds it (shown, no workspace),
// without the start page and the update check. The per-user settings
// store must be isolated first (IsolateUserSettings): those two choices
// are written there.
std::unique_ptr<ApplicationWindow> StartedWindow();

// The two ways the window opens the chooser.
enum class ChooserRoad { ToolBarButton, Shortcut };
// Opens the chooser the way road says; the shown chooser, null when none
// opened. Choosers closed earlier are deleted first.
Wizard *OpenChooser(ApplicationWindow &window, ChooserRoad road);
// The open chooser of the window, null when none is shown.
Wizard *ShownChooser(ApplicationWindow &window);

// The chapter item of that title, or the topic item of that title under
// any chapter; null when the view has none.
QTreeWidgetItem *ChapterItem(QTreeWidget *view, const QString &title);
QTreeWidgetItem *TopicItem(QTreeWidget *view, const QString &title);
QListWidgetItem *ListItem(QListWidget *list, const QString &title);

// A mouse click or double click on the middle of the item's row, which is
// scrolled into view first (a topic's chapter is opened for it).
void ClickItem(QTreeWidget *view, QTreeWidgetItem *item);
void DoubleClickItem(QTreeWidget *view, QTreeWidgetItem *item);
void DoubleClickItem(QListWidget *list, QListWidgetItem *item);

// Opens the chooser by its button, opens the topic's chapter and double
// clicks the topic, as a user starts a wizard; false when the chooser or
// the topic was not there.
bool StartTopic(ApplicationWindow &window, const QString &title);
} // namespace TestSupport
