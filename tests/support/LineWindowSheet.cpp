// A line-wizard worksheet in the main window as start-up builds it, for the line wizard tests.
#include "support/LineWindowSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "support/LineSheet.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/WizardLine.h"

#include <QPushButton>

#include <QAction>
#include <QMenu>
#include <QtTest>

// Runs a line-wizard topic inside the full application window and works it through that window's
// menus, actions and boxes. The constructor makes the window and calls Start, which sets the page
// and wizard the other methods use. It does not pass on Start's result, but wizard stays null if
// the first start fails. Reading the lines and filling boxes in Tab order is shared with LineSheet
// through LineSheetView.
LineWindowSheet::LineWindowSheet(const QString &title)
{
    window = TestSupport::StartedWindow();
    Start(title);
}

LineWindowSheet::~LineWindowSheet()
{
    window.reset();
    // Objects given to deleteLater wait for the event loop. Sending those events now removes them
    // before the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool LineWindowSheet::Start(const QString &title)
{
    // A failed start returns before the assignments, so page and wizard keep their earlier values.
    if (!TestSupport::StartTopic(*window, title))
        return false;
    page = window->CurrentPage();
    wizard = page ? dynamic_cast<WizardLine *>(page->wizard) : nullptr;
    return wizard != nullptr;
}

void LineWindowSheet::Fill(const QStringList &texts)
{
    LineSheetView::FillBoxes(wizard, texts);
}

void LineWindowSheet::FillRows(const QStringList &rows)
{
    // Rows are only added, never removed: with two rows present, three texts take one click on
    // Add.
    while (wizard->xBoxes.size() < rows.size())
        QTest::mouseClick(wizard->addButton.data(), Qt::LeftButton);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList parts = rows.at(row).split(QLatin1Char(','));
        for (InputBox *box : {wizard->xBoxes.at(row).data(), wizard->yBoxes.at(row).data()}) {
            // "2," gives x the text "2" and y an empty one, as does "2" without a comma. Unlike in
            // Fill, an empty text clears the box.
            const QString text = parts.value(box == wizard->xBoxes.at(row) ? 0 : 1);
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, text);
        }
    }
}

QStringList LineWindowSheet::BoxTexts() const
{
    QStringList texts;
    // Widgets that are not input boxes are skipped as in FillBoxes, so the positions here match
    // those of the texts given to Fill.
    for (const QPointer<QWidget> &widget : wizard->focusChain)
        if (auto *box = qobject_cast<InputBox *>(widget.data()))
            texts << box->text();
    return texts;
}

void LineWindowSheet::Type(const QString &keys)
{
    page->viewport()->setFocus();
    // The characters are typed as they stand; the braced key names of KeyScript have no meaning
    // here.
    QTest::keyClicks(page->viewport(), keys);
}

void LineWindowSheet::ShowLevel(int level)
{
    // The level serves as the position in the menu, counted from 0: level 2 triggers the third
    // action.
    window->VisibilityMenu()->actions().at(level)->trigger();
}

void LineWindowSheet::Press()
{
    window->Actions().solveStep->trigger();
}

void LineWindowSheet::PressAll()
{
    window->Actions().solveAll->trigger();
}

void LineWindowSheet::PressToGraph(int limit)
{
    const int before = Windows();
    // Any change in the number of graph windows ends the loop. At the limit it stops silently, so
    // the test must compare Windows() itself.
    for (int press = 0; press < limit && Windows() == before; ++press)
        Press();
}

int LineWindowSheet::Windows() const
{
    return wizard->GraphWindows().size();
}

QStringList LineWindowSheet::Shown() const
{
    return LineSheetView::ShownLines(page->data);
}

QStringList LineWindowSheet::All() const
{
    return LineSheetView::AllLines(page->data);
}

QString LineWindowSheet::Last() const
{
    return LineSheetView::LastLine(page->data);
}

int LineWindowSheet::Lines() const
{
    return static_cast<int>(page->data->lines.size());
}

Tree_Object *LineWindowSheet::Line(int index) const
{
    return page->data->lines[static_cast<size_t>(index)].get();
}

QString LineWindowSheet::Steps(int index) const
{
    return LineSheetView::JoinedSteps(Line(index));
}
