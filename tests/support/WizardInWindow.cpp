/*
 * Starts a main window, opens one wizard topic by its title and drives it through key events,
 * mouse events and menu actions. The constructor sets page and wizard, which stay null when the
 * topic does not start, and the functions that work on the page need them set. Solve requests go
 * to the window's actions and are followed at once by an answer to the option dialog if one is
 * showing. The results are then read from the page's lines and from the recorded message boxes.
 */
#include "support/WizardInWindow.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/TopicChooser.h"
#include "support/WizardBoxes.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardOptionDialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace TestSupport {

WizardInWindow::WizardInWindow(const QString &title, bool watchSteps)
{
    window = StartedWindow();
    if (StartTopic(*window, title))
        page = window->CurrentPage();
    wizard = page ? dynamic_cast<WizardObject *>(page->wizard) : nullptr;
    if (page && watchSteps)
        check.Watch(*page->data);
}

WizardInWindow::~WizardInWindow()
{
    // Reset here, not left to member destruction, so that the deferred deletions it leaves are
    // carried out by the next line, while check and recorder still exist.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WizardInWindow::Fill(const QStringList &texts)
{
    // An empty list returns before page and wizard are dereferenced.
    if (!texts.isEmpty())
        FillWizardBoxes(*page, *wizard, texts);
}

void WizardInWindow::Type(const QString &keys)
{
    QWidget *view = page->viewport();
    view->setFocus();
    static const QRegularExpression named(QStringLiteral("\\{(Right|Down|Back)\\}"));
    int from = 0;
    // Types the plain text before each named key, then presses that key. For "x^2{Right}+1" it
    // types "x^2", presses Right, moves from to 10, and the call after the loop types "+1". Other
    // text in braces is typed as it stands.
    for (QRegularExpressionMatchIterator it = named.globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QTest::keyClicks(view, keys.mid(from, match.capturedStart() - from));
        const QString name = match.captured(1);
        QTest::keyClick(view, name == QLatin1String("Right")  ? Qt::Key_Right
                              : name == QLatin1String("Down") ? Qt::Key_Down
                                                              : Qt::Key_Backspace);
        from = match.capturedEnd();
    }
    QTest::keyClicks(view, keys.mid(from));
}

void WizardInWindow::Click(QPoint contents)
{
    // Mouse events take viewport coordinates, so the contents point is converted first.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->ContentsToViewport(contents));
}

void WizardInWindow::ShowLevel(int level)
{
    // The level is used as an index into the menu's actions, so it must lie within them.
    window->VisibilityMenu()->actions().at(level)->trigger();
}

void WizardInWindow::Press()
{
    window->Actions().solveStep->trigger();
    // This is reached only after trigger() returns, so it relies on the dialog staying open
    // without blocking the action.
    AnswerOptionDialog();
}

void WizardInWindow::SolveAll()
{
    window->Actions().solveAll->trigger();
    // The Solve all goes on by itself once the question is answered.
    AnswerOptionDialog();
}

void WizardInWindow::PressToEnd(int limit)
{
    for (int press = 0; press < limit; ++press) {
        const size_t before = page->data->lines.size();
        Press();
        // The first press may add no line without ending the loop. With line counts 1, 1, 4, 4 the
        // function returns after the third press.
        if (page->data->lines.size() == before && press > 0)
            return;
    }
}

Tree_Object *WizardInWindow::Line(int index) const
{
    return page->data->lines[static_cast<size_t>(index)].get();
}

int WizardInWindow::Lines() const
{
    return static_cast<int>(page->data->lines.size());
}

QString WizardInWindow::Messages() const
{
    return recorder.texts().join(QLatin1Char('\n'));
}

bool WizardInWindow::AnswerOptionDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<WizardOptionDialog *>(widget);
        // Hidden dialogs are passed over, so one that was already answered but not yet deleted is
        // not answered again.
        if (dialog && dialog->isVisible()) {
            dialog->Select(option);
            dialog->okClicked();
            return true;
        }
    }
    return false;
}

} // namespace TestSupport
