// The workspace tabs of the main window: one page per problem.
#pragma once

#include <QTabWidget>

class ApplicationWindow;
class ExamProblem;
class ProblemPaper;
class ProblemTemplatePaper;
class Paper;
class TabBar;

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
    // tr("Problem") + " " + the next number; numbers are never reused.
    QString NextProblemTitle();
    int nextProblemNumber() const { return nextNumber; }

public slots:
    // Moves a page with its icon and label and makes it current.
    void moveTab(int fromIndex, int toIndex);
    // Sets the label of the page that sent the signal.
    void SetWorksheetName(const QString &name);

private:
    // The page's name goes to its tab, its solve-for variable to the
    // window's menu, which then shows the page's state.
    void ConnectPage(Paper *page);

    ApplicationWindow *window;
    TabBar *tabBar_;
    int nextNumber = 1;
};
