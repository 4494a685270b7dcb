// The worksheet page of one problem: it shows the problem's lines and reports to the user.
#include "document/Paper.h"

#include "app/MessageBox.h"
#include "app/ProductIdentity.h"
#include "document/Data.h"
#include "expr/Tree_Object.h"

#include <QApplication>

Paper::Paper(QWidget *parent, ApplicationWindow *mainWindow)
    : QScrollArea(parent), mainWindow(mainWindow), data(new Data(this))
{
    setFrameStyle(0);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    data->AppendLine(new Tree_Object(leftMargin, topMargin, mainWindow, this, nullptr), true);
}

Paper::~Paper()
{
    delete data;
}

void Paper::ShowError(int code)
{
    if (code == 0)
        return;
    QApplication::restoreOverrideCursor();
    if (busy)
        return;
    MessageBox(ProgramCaption, code, this).Run();
}

void Paper::UpdateProblem(Tree_Object *line)
{
    if (!line || data->IndexOfLine(line) < 0)
        return;
    line->Measure();
    viewport()->update(line->BoundingRect(true));
}
