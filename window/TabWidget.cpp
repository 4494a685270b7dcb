// The workspace tabs of the main window: one page per problem.
#include "window/TabWidget.h"

#include "document/Paper.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/template/ProblemTemplatePaper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "window/ApplicationWindow.h"
#include "window/TabBar.h"
#include "window/WizardSelectionWidget.h"
#include "wizard/WizardFactory.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardPage.h"

namespace {

// A new worksheet takes the level of the worksheet in front, its own, and
// the window's control shows it. The control may show another: a synthetic
// division shows every step whatever the level chosen, and a worksheet made
// next must neither take that nor show it (pages are added with the tabs'
// signals held, so no tab change tells the window).
void TakeFrontPageLevel(const QTabWidget *tabs, Paper *page, ApplicationWindow *window)
{
    // Null when no tab is open or the current page is not a Paper; the new page then keeps the
    // level it was created with.
    const auto *front = qobject_cast<const Paper *>(tabs->currentWidget());
    if (!page)
        return;
    // The level is read from the front page's UserSettings, not from the window's control, and
    // written to the new page's EditSettings. If the new page is already in front, there is
    // nothing to copy.
    if (front && front != page)
        page->data->EditSettings().visibilityLevel = front->data->UserSettings().visibilityLevel;
    if (window && window->WorkspaceKind() == kWorksheetWorkspace)
        window->SetVisibilityLevel(page->data->UserSettings().visibilityLevel);
}

} // namespace

// The custom tab bar is installed before any page exists, because QTabWidget requires setTabBar to
// come before the first addTab. Drag requests from the bar end in moveTab, so the page moves
// together with its tab.
TabWidget::TabWidget(ApplicationWindow *window) : QTabWidget(window), window(window)
{
    window->setCentralWidget(this);
    tabBar_ = new TabBar(this);
    connect(tabBar_, &TabBar::tabMoveRequested, this, &TabWidget::moveTab);
    setTabBar(tabBar_);
}

TabWidget::~TabWidget() = default;

QString TabWidget::NextProblemTitle()
{
    // The counter moves on with each call, whether or not the title is kept: the first call gives
    // "Problem 1", the next "Problem 2", and closing a page gives no number back.
    return tr("Problem") + QLatin1Char(' ') + QString::number(nextNumber++);
}

Paper *TabWidget::AddProblemPage()
{
    auto *page = new Paper(this, window);
    // This must run before addTab and setCurrentWidget. Once the new page is the current one,
    // there is no other front page to take the level from.
    TakeFrontPageLevel(this, page, window);
    window->GiveSolutionParameters(page);
    ConnectPage(page);
    addTab(page, NextProblemTitle());
    setCurrentWidget(page);
    page->viewport()->setFocus();
    return page;
}

// This page takes no problem number and is not passed to ConnectPage, so the next problem page
// still gets the next number and this tab keeps its fixed label.
Paper *TabWidget::AddInformationPage(bool editable)
{
    auto *page = new ProblemPaperZero(this, window, editable);
    addTab(page, tr("Information"));
    setCurrentWidget(page);
    return page;
}

// Unlike AddProblemPage, this does not take over the front page's level.
ProblemPaper *TabWidget::AddExamProblemPage(bool editable, bool enabled, const ExamProblem *source,
                                            int answerCount)
{
    auto *page = new ProblemPaper(this, window, editable, enabled, source, answerCount);
    window->GiveSolutionParameters(page);
    ConnectPage(page);
    addTab(page, NextProblemTitle());
    // The page is already connected and in the tabs here, so a name signal from it can find its
    // tab. A number is used up even when the source's name replaces it: after a named first
    // problem, the next unnamed one is "Problem 2".
    if (source && !source->name.isEmpty())
        page->SetWorksheetName(source->name);
    if (Tree_Object *question = page->data->FirstLine())
        question->cursorNode = nullptr;
    setCurrentWidget(page);
    page->viewport()->setFocus();
    page->show();
    return page;
}

ProblemTemplatePaper *TabWidget::AddTemplatePage()
{
    auto *page = new ProblemTemplatePaper(this, window);
    window->GiveSolutionParameters(page);
    ConnectPage(page);
    addTab(page, NextProblemTitle());
    page->show();
    page->viewport()->setFocus();
    setCurrentWidget(page);
    return page;
}

// With no page able to seed the topic, the worksheet is made at once and no dialog opens.
// Otherwise the lists filled by CollectRelatedWorksheets feed the dialog, and its answer picks the
// way the page is made.
Paper *TabWidget::AddWizardPage(WizardFactory *factory)
{
    if (!factory)
        return nullptr;
    if (!CollectRelatedWorksheets(factory->topic()))
        return AddWorksheetPage(factory);
    // The dialog is a child of this widget and exec runs its own event loop, so both may be
    // destroyed before it returns. The QPointer turns null in that case, and the early return
    // below touches no member.
    QPointer<WizardSelectionWidget> dialog = new WizardSelectionWidget(this, relatedNames, factory);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The window may have gone while the dialog was open.
    if (!dialog)
        return nullptr;
    // The choice is read before the dialog is deleted. It counts from one above the list index:
    // choice 1 becomes index 0, while choice 0 becomes -1, for which AddWizardDataPage makes no
    // page and returns null.
    const int chosen = dialog->ChosenIndex();
    delete dialog;
    // Declining the data still asks for a new worksheet: an empty one.
    Paper *page = accepted ? AddWizardDataPage(factory, chosen - 1) : AddWorksheetPage(factory);
    // AddWizardDataPage empties the lists itself, but AddWorksheetPage does not, so the declined
    // case relies on this.
    relatedWizards.clear();
    relatedNames.clear();
    return page;
}

bool TabWidget::CollectRelatedWorksheets(WizardType topic)
{
    relatedWizards.clear();
    relatedNames.clear();
    // Both lists grow together, so one index names the same page in each; AddWizardDataPage
    // depends on that. Pages that are no Paper or have no WizardObject are skipped.
    for (int index = 0; index < count(); ++index) {
        auto *page = qobject_cast<Paper *>(widget(index));
        auto *wizard = page ? dynamic_cast<WizardObject *>(page->wizard) : nullptr;
        if (wizard && wizard->CanReuseData(topic)) {
            relatedWizards << wizard;
            relatedNames << page->WorksheetName();
        }
    }
    return !relatedWizards.isEmpty();
}

Paper *TabWidget::AddWorksheetPage(WizardFactory *factory)
{
    return AddWizardSheet(PaperForWizard(factory, this, window));
}

Paper *TabWidget::AddWizardDataPage(WizardFactory *factory, int index)
{
    // An index outside the list and a wizard destroyed since it was collected both give null. The
    // function then returns null without using up a problem number.
    WizardObject *source =
        index >= 0 && index < relatedWizards.size() ? relatedWizards.at(index).data() : nullptr;
    Paper *page = nullptr;
    if (source) {
        if (WizardData *data = source->CreateWizardData())
            page = AddWizardSheet(PaperForWizardData(factory, data, this, window));
        else
            page = AddWorksheetPage(factory);
    }
    relatedWizards.clear();
    relatedNames.clear();
    return page;
}

// The page must not be null. The level is taken while the old page is still in front, and the name
// is set only after addTab, so that SetWorksheetName can find the tab.
Paper *TabWidget::AddWizardSheet(Paper *page)
{
    const QString title = NextProblemTitle();
    TakeFrontPageLevel(this, page, window);
    window->GiveSolutionParameters(page);
    ConnectPage(page);
    addTab(page, title);
    page->SetWorksheetName(title);
    setCurrentWidget(page);
    page->show();
    // A page without a WizardObject simply opens without an input being focused.
    if (auto *wizard = dynamic_cast<WizardObject *>(page->wizard))
        wizard->FocusFirstInput();
    return page;
}

void TabWidget::ResetWidgetPos()
{
    auto *page = qobject_cast<Paper *>(currentWidget());
    if (page && page->wizard)
        page->wizard->ResetWidgetPos();
}

// UpdateSolveFor comes after the connections, since signals it sends earlier would not reach the
// window.
void TabWidget::ConnectPage(Paper *page)
{
    connect(page, &Paper::SetWorksheetNameSignal, this, &TabWidget::SetWorksheetName);
    connect(page, &Paper::UpdateSolveForSignal, window, &ApplicationWindow::UpdateSolveFor);
    connect(page, &Paper::SetEnabledSolveForSignal, window, &ApplicationWindow::SetEnabledSolveFor);
    page->UpdateSolveFor();
}

// The target is the position in the final order: with tabs A B C D, moving 0 to 2 leaves B C D
// after the removal and then B C A D. An index out of range or an unchanged place is ignored.
void TabWidget::moveTab(int fromIndex, int toIndex)
{
    if (fromIndex < 0 || fromIndex >= count() || toIndex < 0 || toIndex >= count() ||
        fromIndex == toIndex)
        return;
    // Page, icon and label are fetched before removeTab, after which the index belongs to another
    // tab or to none. removeTab does not delete the page.
    QWidget *page = widget(fromIndex);
    const QIcon icon = tabIcon(fromIndex);
    const QString label = tabText(fromIndex);
    removeTab(fromIndex);
    insertTab(toIndex, page, icon, label);
    setCurrentIndex(toIndex);
}

void TabWidget::SetWorksheetName(const QString &name)
{
    // sender() is set only while a signal is being delivered. Called directly, or for a page not
    // yet in the tabs, this finds index -1 and changes nothing.
    const int index = indexOf(qobject_cast<QWidget *>(sender()));
    if (index >= 0)
        setTabText(index, name);
}
