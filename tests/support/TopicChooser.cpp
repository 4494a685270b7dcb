// Plays the user on the topic chooser: the main window as start-up builds it, the chooser opened by
// the Wizard button or Ctrl+A, and its items clicked.
#include "support/TopicChooser.h"

#include "app/QuelvarSettings.h"
#include "support/RecordingWizard.h"
#include "window/ApplicationWindow.h"
#include "window/ChapterView.h"
#include "window/Wizard.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardObject.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace TestSupport {
namespace {

// A topic outside the numbered titles (0 and the self-titled classes)
// would be listed under the placeholder title of a class without one.
bool HasOwnTitle(WizardType topic)
{
    return topic >= 1 && topic <= 62;
}

QList<Wizard *> Choosers(ApplicationWindow &window)
{
    // Hidden choosers are found too, which is why ShownChooser still tests visibility. Wizards
    // nested deeper than the window's direct children are passed over.
    return window.findChildren<Wizard *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

WizardChapters RecordingCatalogue()
{
    // The topic alone decides whether there is a factory; the class argument is ignored.
    return buildWizardChapters([](WizardClass, WizardType topic) -> std::unique_ptr<WizardFactory> {
        if (!HasOwnTitle(topic))
            return nullptr;
        return std::make_unique<WizardFactoryFor<RecordingWizard>>(topic);
    });
}

std::unique_ptr<ApplicationWindow> StartedWindow()
{
    {
        // The inner block ends the settings object before the window is built, so both choices are
        // already written when start-up code runs.
        QuelvarSettings settings;
        settings.setValue(QStringLiteral("Misc/StartPage"), false);
        settings.setValue(QStringLiteral("Misc/Updates"), false);
    }
    WindowStart start;
    // Both start-up hooks get functions that do nothing, since a test has no splash picture to
    // update or close.
    start.progress = [](const QString &) {};
    start.finish = [](QWidget *) {};
    return std::make_unique<ApplicationWindow>(start);
}

Wizard *ShownChooser(ApplicationWindow &window)
{
    for (Wizard *chooser : Choosers(window))
        if (chooser->isVisible())
            return chooser;
    return nullptr;
}

Wizard *OpenChooser(ApplicationWindow &window, ChooserRoad road)
{
    // A chooser closed with deleteLater stays a child of the window until its deletion event is
    // handled. Delivering those events now keeps an old chooser from being found again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction *action = window.Actions().wizard;
    if (!action)
        return nullptr;
    if (road == ChooserRoad::ToolBarButton) {
        // The action may sit on any of the tool bars. A bar without it gives a null widget, which
        // the cast passes on as null, and the break keeps the action from being triggered twice.
        for (QToolBar *bar : window.findChildren<QToolBar *>()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
    } else {
        // Window shortcuts answer only in the active window.
        window.activateWindow();
        // If the window does not become active within the test library's time limit, the key press
        // would go unanswered, so the attempt ends here.
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    }
    // The click or key press returns nothing, so the chooser is looked up afterwards. This relies
    // on the chooser being opened without blocking: a handler that waited for it to close would
    // hold up this line.
    Wizard *chooser = ShownChooser(window);
    // Items have their places once the chooser is on the screen.
    return chooser && QTest::qWaitForWindowExposed(chooser) ? chooser : nullptr;
}

QTreeWidgetItem *ChapterItem(QTreeWidget *view, const QString &title)
{
    for (int index = 0; index < view->topLevelItemCount(); ++index)
        if (view->topLevelItem(index)->text(0) == title)
            return view->topLevelItem(index);
    return nullptr;
}

QTreeWidgetItem *TopicItem(QTreeWidget *view, const QString &title)
{
    // Only the direct children of the top-level items are compared, so a chapter's own title does
    // not match. When two chapters hold the same title, the one higher in the view wins.
    for (int index = 0; index < view->topLevelItemCount(); ++index) {
        QTreeWidgetItem *chapter = view->topLevelItem(index);
        for (int child = 0; child < chapter->childCount(); ++child)
            if (chapter->child(child)->text(0) == title)
                return chapter->child(child);
    }
    return nullptr;
}

QListWidgetItem *ListItem(QListWidget *list, const QString &title)
{
    const QList<QListWidgetItem *> found = list->findItems(title, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

namespace {

QPoint ItemPoint(QTreeWidget *view, QTreeWidgetItem *item)
{
    // The order matters: a child of a collapsed chapter has no rectangle, and scrolling moves the
    // rectangles. Asking for the position before either step would give a point that misses the
    // row.
    if (QTreeWidgetItem *chapter = item->parent())
        chapter->setExpanded(true);
    view->scrollToItem(item);
    return view->visualItemRect(item).center();
}

// The events of a real double click: press, release, double click, release.
void DoubleClickAt(QWidget *viewport, QPoint point)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

void ClickItem(QTreeWidget *view, QTreeWidgetItem *item)
{
    // Item rectangles are measured in the viewport, so the click must go there and not to the view
    // itself. ItemPoint expands and scrolls while the arguments are worked out, before the click
    // is sent.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ItemPoint(view, item));
}

void DoubleClickItem(QTreeWidget *view, QTreeWidgetItem *item)
{
    DoubleClickAt(view->viewport(), ItemPoint(view, item));
}

void DoubleClickItem(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    DoubleClickAt(list->viewport(), list->visualItemRect(item).center());
}

bool StartTopic(ApplicationWindow &window, const QString &title)
{
    Wizard *chooser = OpenChooser(window, ChooserRoad::ToolBarButton);
    if (!chooser)
        return false;
    // The chapter tree must be the current tab before its items are measured and clicked, because
    // another tab may be in front.
    chooser->tabs->setCurrentWidget(chooser->chapterView);
    QTreeWidgetItem *item = TopicItem(chooser->chapterView, title);
    if (!item) {
        // The chooser is closed on failure so that it does not stay open for the steps that
        // follow.
        chooser->close();
        return false;
    }
    // The true result says that the topic was found and double clicked, not that a wizard came up.
    DoubleClickItem(chooser->chapterView, item);
    return true;
}
} // namespace TestSupport
