// The topic chooser's sorted list of every topic title with a filter line above it.
#include "window/AlphabeticalView.h"

#include "window/ApplicationWindow.h"
#include "window/Wizard.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactory.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lists the topics of the chooser's catalogue and turns typing, double clicks and Return into the
// start of a topic. Rows hold plain titles, not factories: StartTitle asks the chooser which
// factory answers to a row's title and hands it back to the chooser to start. Moving the selection
// or editing the filter also switches the chooser's Next button. The rows are filled before the
// signals are connected, so selecting the first row here does not touch that button; the chooser's
// main window must already be set, since the catalogue comes from it.
AlphabeticalView::AlphabeticalView(Wizard *chooser, QWidget *parent)
    : QWidget(parent), list(new QListWidget(this)), filter(new QLineEdit(this)), chooser(chooser)
{
    FillList();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addWidget(list);
    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    filter->setFont(font);
    list->setFont(font);
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, &AlphabeticalView::ListItemDoubleClicked);
    connect(list, &QListWidget::itemSelectionChanged, this, &AlphabeticalView::SelectionChanged);
    connect(filter, &QLineEdit::textChanged, this, &AlphabeticalView::UpdateList);
    connect(filter, &QLineEdit::returnPressed, this, &AlphabeticalView::ReturnPressed);
}

void AlphabeticalView::FillList()
{
    for (const WizardChapter &chapter : chooser->mainWindow->WizardCatalogue()) {
        // isNull is true for a null title but not for one that is merely empty, so a chapter
        // titled "" is still listed.
        if (chapter.title.isNull())
            continue;
        for (const auto &factory : chapter.factories)
            list->addItem(factory->getTranslatedTopic());
    }
    list->sortItems(Qt::AscendingOrder);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void AlphabeticalView::UpdateList(const QString &text)
{
    const QString key = text.toUpper();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // With the key "QU" the title "Quadratic" gives left(2) = "QU" and matches. An empty key
        // matches row 0, so clearing the filter goes back to the top.
        if (item->text().toUpper().left(key.size()) == key) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
            // If the match is already the current item, no selection signal comes, so Next is
            // switched on here as well.
            chooser->nextButton->setEnabled(true);
            return;
        }
    }
    // No title begins so: the selection stays, but Next has nothing to start.
    chooser->nextButton->setEnabled(false);
}

void AlphabeticalView::StartTitle(const QListWidgetItem *item)
{
    if (!item)
        return;
    if (WizardFactory *factory = chooser->FactoryOfTitle(item->text()))
        chooser->StartWizard(factory);
}

void AlphabeticalView::ListItemDoubleClicked(QListWidgetItem *item)
{
    StartTitle(item);
}

void AlphabeticalView::ListItemReturnPressed(QListWidgetItem *item)
{
    StartTitle(item);
}

void AlphabeticalView::SelectionChanged()
{
    chooser->nextButton->setEnabled(true);
}

void AlphabeticalView::ReturnPressed()
{
    StartTitle(list->currentItem());
}

void AlphabeticalView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    filter->setFocus();
}

bool AlphabeticalView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ListItemReturnPressed(list->currentItem());
            // Returning true keeps the key from the list's own handling; other keys fall through
            // to it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
