// The topic chooser: the window in which the user picks the topic of a new wizard worksheet.
#include "window/Wizard.h"

#include "app/ProductIdentity.h"
#include "window/AlphabeticalView.h"
#include "window/ApplicationWindow.h"
#include "window/ChapterView.h"
#include "wizard/WizardCatalogue.h"

#include "ui_Wizard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// value‰ of a length, in whole pixels.
int PerMille(int value, int length)
{
    // Multiplying before dividing keeps the fraction that integer division would lose: 50 of a
    // height of 479 is 23950 / 1000 = 23, while 50 / 1000 first would give 0.
    return value * length / 1000;
}

} // namespace

// The state is kept by reference and written again in closeEvent, so it must outlive the chooser.
// setupUi has to run before anything else here, because the member pointers are taken from the
// widgets it creates.
Wizard::Wizard(ApplicationWindow *mainWindow, ChooserState &state)
    : QWidget(mainWindow, Qt::Dialog), mainWindow(mainWindow), form(std::make_unique<Ui::Wizard>()),
      state(state)
{
    form->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    titleLabel = form->titleLabel;
    nextButton = form->nextButton;
    cancelButton = form->cancelButton;
    tabs = form->tabs;
    setWindowTitle(tr("%1 - Wizards", "NOTE: %1 is the program's name.")
                       .arg(ProgramName + QLatin1Char(' ') + ProgramAudience));

    // The spacings follow the size of a new window, before any layout.
    const int width = this->width();
    const int height = this->height();
    for (QSpacerItem *space : {form->topSpace, form->titleSpace, form->tabsSpace})
        space->changeSize(0, PerMille(50, height), QSizePolicy::Minimum, QSizePolicy::Fixed);
    form->bottomSpace->changeSize(0, PerMille(20, height), QSizePolicy::Minimum,
                                  QSizePolicy::Fixed);
    form->titleIndent->changeSize(PerMille(20, width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (QSpacerItem *space : {form->nextSpace, form->cancelSpace})
        space->changeSize(PerMille(30, width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    form->rightSpace->changeSize(PerMille(50, width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The spacers already sit in the layout, which caches their sizes; without this call the
    // changeSize calls above might not show.
    layout()->invalidate();

    chapterView = new ChapterView(this, tabs);
    alphabeticalView = new AlphabeticalView(this, tabs);
    tabs->addTab(chapterView, tr("Chapter View"));
    tabs->addTab(alphabeticalView, tr("Alphabetical View"));

    connect(nextButton, &QPushButton::clicked, this, &Wizard::NextClicked);
    connect(cancelButton, &QPushButton::clicked, this, &Wizard::CancelClicked);
    connect(chapterView, &QTreeWidget::itemDoubleClicked, this, &Wizard::ChapterItemDblClicked);
    connect(chapterView, &ChapterView::returnPressed, this, &Wizard::ChapterItemReturnPressed);
    connect(chapterView, &QTreeWidget::itemCollapsed, this, &Wizard::ChapterItemChanged);
    connect(chapterView, &QTreeWidget::itemExpanded, this, &Wizard::ChapterItemChanged);
    // This signal carries no item, so the selection is looked up; value(0) yields null when
    // nothing is selected, which turns Next off.
    connect(chapterView, &QTreeWidget::itemSelectionChanged, this,
            [this] { ChapterItemChanged(chapterView->selectedItems().value(0)); });
    // Connected after both addTab calls, so that adding the first page does not already run
    // tabChanged.
    connect(tabs, &QTabWidget::currentChanged, this,
            [this](int index) { tabChanged(tabs->widget(index)); });

    // Slot 0 of the state holds the tab, so chapter i uses slot i + 1. With 21 flags, a catalogue
    // of 25 chapters has its first 20 restored and one of 12 has all 12.
    const int remembered =
        qMin(chapterView->topLevelItemCount(), static_cast<int>(state.size()) - 1);
    for (int index = 0; index < remembered; ++index)
        chapterView->topLevelItem(index)->setExpanded(state[static_cast<size_t>(index) + 1]);
    // The cast gives both branches of the conditional a common type, as the two view classes don't
    // convert to each other.
    tabs->setCurrentWidget(state[0] ? static_cast<QWidget *>(chapterView) : alphabeticalView);
    // Comes after the restoring, since the expand and tab signals sent there reach slots that set
    // this button too.
    nextButton->setEnabled(false);
    move(40, 40);
    show();
}

// The widgets are the window's children; only the form record is ours.
Wizard::~Wizard() = default;

WizardFactory *Wizard::FactoryOfTitle(const QString &title) const
{
    return findWizardFactory(title, mainWindow->WizardCatalogue());
}

// Hiding first takes the modal window off the screen while the worksheet opens. close() still
// delivers a close event to a hidden widget, so closeEvent saves the state and schedules the
// deletion on this path as well.
void Wizard::StartWizard(WizardFactory *factory)
{
    hide();
    mainWindow->OpenWorkspaceTabs(factory);
    close();
}

void Wizard::HelpClicked() {}

void Wizard::NextClicked()
{
    WizardFactory *factory = nullptr;
    if (tabs->currentWidget() == chapterView) {
        QTreeWidgetItem *item = chapterView->selectedItems().value(0);
        if (!item)
            return;
        // May be null when the item is a chapter, which is why the start below is guarded and the
        // chooser then stays open.
        factory = chapterView->FactoryOfItem(item);
    } else if (QListWidgetItem *item = alphabeticalView->list->currentItem()) {
        // The lookup goes by the displayed text, so the list entries must read exactly like titles
        // that the catalogue search knows.
        factory = FactoryOfTitle(item->text());
    }
    if (factory)
        StartWizard(factory);
}

void Wizard::CancelClicked()
{
    close();
}

void Wizard::keyPressEvent(QKeyEvent *event)
{
    // Only Escape without modifiers cancels; other combinations go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Wizard::tabChanged(QWidget *page)
{
    // Each page has its own selection, so a switch works out the state anew: from the selected
    // chapter item, or by applying the filter text again.
    if (page == chapterView)
        ChapterItemChanged(chapterView->selectedItems().value(0));
    else if (page == alphabeticalView)
        alphabeticalView->UpdateList(alphabeticalView->filter->text());
}

void Wizard::ChapterItemDblClicked(QTreeWidgetItem *item)
{
    // Chapters stop here because the view itself opens and closes them; Return takes the same path
    // through ChapterItemReturnPressed.
    if (!ChapterView::IsTopicItem(item))
        return;
    if (WizardFactory *factory = chapterView->FactoryOfItem(item))
        StartWizard(factory);
}

void Wizard::ChapterItemReturnPressed(QTreeWidgetItem *item)
{
    ChapterItemDblClicked(item);
}

void Wizard::ChapterItemChanged(QTreeWidgetItem *item)
{
    // The null test must come first, since an empty selection arrives here as null.
    nextButton->setEnabled(item && (ChapterView::IsTopicItem(item) || !item->isExpanded()));
}

void Wizard::closeEvent(QCloseEvent *event)
{
    // Saved while the views still exist, with the same shift by one as in the constructor: chapter
    // 0 goes to slot 1.
    state[0] = tabs->currentWidget() == chapterView;
    const int remembered =
        qMin(chapterView->topLevelItemCount(), static_cast<int>(state.size()) - 1);
    for (int index = 0; index < remembered; ++index)
        state[static_cast<size_t>(index) + 1] = chapterView->topLevelItem(index)->isExpanded();
    event->accept();
    hide();
    // Deletion waits for the event loop because callers such as StartWizard and CancelClicked are
    // still inside close() on this object.
    deleteLater();
}
