// The worksheet page of one problem: it shows the problem's lines and reports to the user.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QString>

class ApplicationWindow;
class Data;
class ExplainWidget;
class Tree_Object;
class WizardObject;

class Paper : public QScrollArea
{
    Q_OBJECT
public:
    Paper(QWidget *parent, ApplicationWindow *mainWindow);
    ~Paper() override;

    // Shows catalogue message code over the page; nothing for code 0 and
    // nothing while the page is busy.
    void ShowError(int code);
    // Redraws one line of this page's problem; lines of other problems are ignored.
    void UpdateProblem(Tree_Object *line);

    ApplicationWindow *mainWindow; // not owned
    Data *data;                    // owned
    ExplainWidget *explainPanel = nullptr;
    int busy = 0; // while non-zero no message box is shown
    int topMargin = 100;
    int lineGap = 100;
    bool caretOn = true;
    bool editable = true;
    WizardObject *wizard = nullptr;
    QString worksheetName;
    bool digitExpected = false;
    bool solveMode = false;
    int leftMargin = 60;
};
