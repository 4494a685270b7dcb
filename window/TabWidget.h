// The workspace tabs of the main window: one page per problem.
#pragma once

#include "wizard/WizardType.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

class ApplicationWindow;
class ExamProblem;
class ProblemPaper;
class ProblemTemplatePaper;
class Paper;
class TabBar;
class WizardFactory;
class WizardObject;

class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    // Becomes the window's central widget with its own tab bar.
    explicit TabWidget(ApplicationWindow *window);
    ~TabWidget() override;

    ApplicationWindow *mainWindow() const { return window; }
    TabBar *bar() const { return tabBar_; }

    // A new worksheet page titled by the next problem number, made current.
    Paper *AddProblemPage();
    // The "Information" title page of a problem set or exam, made current.
    Paper *AddInformationPage(bool editable);
    // A problem page of a problem set (editable) or an exam, titled by the
    // next problem number, or by source's name when it has one; made
    // current. source may be null; answerCount -1 takes the package's.
    ProblemPaper *AddExamProblemPage(bool editable, bool enabled, const ExamProblem *source,
                                     int answerCount);
    // A template page titled by the next problem number, made current.
    ProblemTemplatePaper *AddTemplatePage();
    // A new wizard worksheet of the factory's topic, made current. When open
    // wizard pages can seed it, the user chooses one of them or an empty
    // wizard; null when none was made.
    Paper *AddWizardPage(WizardFactory *factory);
    // An empty wizard of the factory's topic on a page titled by number and
    // named so, made current, its first input focused.
    Paper *AddWorksheetPage(WizardFactory *factory);
    // A wizard seeded by the related wizard at index (made as above); an
    // empty one when that wizard gives no data, none when there is no such
    // wizard. The related lists are emptied.
    Paper *AddWizardDataPage(WizardFactory *factory, int index);
    // Fills the related lists, in tab order, with the wizards whose inputs
    // can seed a wizard of topic and their pages' names; true when any.
    bool CollectRelatedWorksheets(WizardType topic);
    const QStringList &RelatedWorksheetNames() const { return relatedNames; }
    // tr("Problem") + " " + the next number; numbers are never reused.
    QString NextProblemTitle();
    int nextProblemNumber() const { return nextNumber; }

public slots:
    // Moves a page with its icon and label and makes it current.
    void moveTab(int fromIndex, int toIndex);
    // Sets the label of the page that sent the signal.
    void SetWorksheetName(const QString &name);
    // The current page's wizard puts its inputs back in their places.
    void ResetWidgetPos();

private:
    // The page's name goes to its tab, its solve-for variable to the
    // window's menu, which then shows the page's state.
    void ConnectPage(Paper *page);
    // A new wizard page titled by the next number and named so, added,
    // made current and shown, its wizard's first input focused.
    Paper *AddWizardSheet(Paper *page);

    ApplicationWindow *window;
    TabBar *tabBar_;
    int nextNumber = 1;
    // Filled only while a new wizard worksheet is being set up; the
    // wizards belong to their pages.
    QList<QPointer<WizardObject>> relatedWizards;
    QStringList relatedNames;
};
