// The work of the main window's exam commands behind its slots: taking an exam as a student (the
// exam lock, the student id) and the exam properties of a problem set.
#include "window/ExamCommands.h"

#include "app/ProductIdentity.h"
#include "document/MessageBox.h"
#include "document/exam/ExamProperties.h"
#include "document/exam/StudentIdDialog.h"
#include "document/files/WorkspaceDocument.h"
#include "platform/ExamLockFile.h"
#include "window/ApplicationWindow.h"

#include <QCoreApplication>

namespace {

QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

} // namespace

bool ExamCommands::TakeExamLock()
{
    ApplicationWindow &w = window;
    if (w.workspaceKind != kStudentExamWorkspace || !w.examLock || w.examLock->TryLockExclusive())
        return true;
    MessageBox::Critical(
        &w, ProgramCaption,
        DialogMessage("Cannot open a test while other instances\nof %1 are opened.")
            .arg(ProgramName));
    w.workspaceKind = kWorksheetWorkspace;
    return false;
}

void ExamCommands::TakeProperties(const WorkspaceContents &contents)
{
    ApplicationWindow &w = window;
    const ExamProperties &properties = contents.properties;
    const int kind = w.workspaceKind;
    if (kind == kStudentExamWorkspace) {
        w.teacherToken = properties.teacherToken;
        w.studentId = properties.studentId;
        w.showScores = properties.showScores;
        w.allowSave = properties.allowSave;
        w.scoresSent = properties.scoresSent;
        w.scoreHost = properties.scoreHost;
        if (contents.studentIdMissing)
            w.unnamed = true;
    }
    if (kind == kProblemSetWorkspace)
        w.defaultAnswers = properties.defaultAnswers;
    if (kind >= kProblemSetWorkspace && kind <= kTeacherExamWorkspace) {
        w.examTitle = properties.title;
        w.examIntroduction = properties.introduction;
    }
}

bool ExamCommands::AskStudentId()
{
    ApplicationWindow &w = window;
    if (w.workspaceKind != kStudentExamWorkspace || !w.studentId.isEmpty())
        return true;
    StudentIdDialog dialog(&w);
    dialog.setWindowTitle(StudentIdDialog::TitleFor(w.examTitle));
    if (dialog.exec() != QDialog::Accepted) {
        w.workspaceKind = kWorksheetWorkspace;
        if (w.examLock)
            w.examLock->ReopenShared();
        return false;
    }
    w.studentId = dialog.StudentId();
    return true;
}

bool ExamCommands::ConfirmProperties(const QString &title)
{
    ApplicationWindow &w = window;
    ExamPropertyValues values{w.teacherToken, w.rememberUser, w.showScores, w.allowSave,
                              w.scoreHost};
    const bool confirmed = EditExamProperties(&w, title, values, w.Secrets());
    w.teacherToken = values.teacherToken;
    if (confirmed) {
        w.rememberUser = values.remember;
        w.showScores = values.showScores;
        w.allowSave = values.allowSave;
        w.scoreHost = values.scoreHost;
    }
    return confirmed;
}
