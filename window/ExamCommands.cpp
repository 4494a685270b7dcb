// The work of the main window's exam commands behind its slots: taking an exam as a student (the
// exam lock, the student id) and the exam properties of a problem set.
#include "window/ExamCommands.h"

#include "app/ProductIdentity.h"
#include "document/exam/ExamProperties.h"
#include "document/exam/StudentIdDialog.h"
#include "document/files/WorkspaceDocument.h"
#include "platform/ExamLockFile.h"
#include "ui/MessageBox.h"
#include "window/ApplicationWindow.h"

#include <QCoreApplication>

namespace {

// Keeps the exam session and decides whether a student's exam may open. The workspace kind is read
// from the window's file, so it must be set before these methods run. TakeExamLock and
// AskStudentId let other kinds pass with true, and a refusal by either puts the window back at
// worksheets. AskStudentId relies on the title and id that TakeProperties stored, so the
// properties are taken first.
QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

} // namespace

bool ExamCommands::TakeExamLock()
{
    ApplicationWindow &w = window;
    // The order of the tests matters: the lock is tried only for a student's exam and only when
    // one is set. With a null lock the exam opens at once.
    if (w.File().workspaceKind != kStudentExamWorkspace || !session.examLock ||
        session.examLock->TryLockExclusive())
        return true;
    MessageBox::Critical(
        &w, ProgramCaption,
        DialogMessage("Cannot open a test while other instances\nof %1 are opened.")
            .arg(ProgramName));
    w.Files().FallBackToWorksheets();
    return false;
}

void ExamCommands::TakeProperties(const WorkspaceContents &contents)
{
    ApplicationWindow &w = window;
    const ExamProperties &properties = contents.properties;
    const int kind = w.File().workspaceKind;
    if (kind == kStudentExamWorkspace) {
        session.teacherToken = properties.teacherToken;
        session.studentId = properties.studentId;
        session.showScores = properties.showScores;
        session.allowSave = properties.allowSave;
        session.scoresSent = properties.scoresSent;
        session.scoreHost = properties.scoreHost;
        // Without a student id in the document, Save has to ask for a name first, even though the
        // workspace has one.
        if (contents.studentIdMissing)
            w.Files().AskNameOnSave();
    }
    if (kind == kProblemSetWorkspace)
        session.defaultAnswers = properties.defaultAnswers;
    // A range test on the kind codes: it holds only while the kinds that carry a title page stay
    // numbered between these two.
    if (kind >= kProblemSetWorkspace && kind <= kTeacherExamWorkspace) {
        session.examTitle = properties.title;
        session.examIntroduction = properties.introduction;
    }
}

bool ExamCommands::AskStudentId()
{
    ApplicationWindow &w = window;
    if (w.File().workspaceKind != kStudentExamWorkspace || !session.studentId.isEmpty())
        return true;
    StudentIdDialog dialog(&w);
    dialog.setWindowTitle(StudentIdDialog::TitleFor(session.examTitle));
    if (dialog.exec() != QDialog::Accepted) {
        // From here on the kind is worksheets, so LeaveExam would no longer give the lock back.
        // That is why it is reopened shared right here.
        w.Files().FallBackToWorksheets();
        if (session.examLock)
            session.examLock->ReopenShared();
        return false;
    }
    session.studentId = dialog.StudentId();
    return true;
}

bool ExamCommands::ConfirmProperties(const QString &title)
{
    ApplicationWindow &w = window;
    // The values are matched by position. Three switches follow one another, so swapping two of
    // them would compile and silently exchange their meaning.
    ExamPropertyValues values{session.teacherToken, session.rememberUser, session.showScores,
                              session.allowSave, session.scoreHost};
    // The dialog works on a copy, so the session still holds its old switches and score host if
    // the user cancels.
    const bool confirmed = EditExamProperties(&w, title, values, w.Secrets());
    // Cancelled, only the teacher's account is kept.
    if (confirmed)
        TakeTeacherChoices(values);
    else
        session.teacherToken = values.teacherToken;
    return confirmed;
}

// --- What becomes of the exam session -----------------------------------------

void ExamCommands::BecomeTeacher()
{
    session.teacher = true;
}

void ExamCommands::BecomeStudent()
{
    session.teacher = false;
}

void ExamCommands::UseExamLock(ExamLockFile *lock)
{
    session.examLock = lock;
}

void ExamCommands::StartNewExam(int defaultAnswers)
{
    // The teacher's account, switches and score host are left as they are and carry over to the
    // new problem set.
    session.examTitle.clear();
    session.examIntroduction.clear();
    session.defaultAnswers = defaultAnswers;
}

void ExamCommands::SetDefaultAnswers(int count)
{
    session.defaultAnswers = count;
}

void ExamCommands::TakeTitlePage(const QString &title, const QString &introduction, int answers)
{
    session.examTitle = title;
    session.examIntroduction = introduction;
    session.defaultAnswers = answers;
}

void ExamCommands::TakeTeacherChoices(const ExamPropertyValues &values)
{
    session.teacherToken = values.teacherToken;
    session.rememberUser = values.remember;
    session.showScores = values.showScores;
    session.allowSave = values.allowSave;
    session.scoreHost = values.scoreHost;
}

void ExamCommands::MarkScoreSent()
{
    session.scoresSent = true;
}

void ExamCommands::LeaveExam()
{
    // Must run before FileCommands::Forget, which resets the kind to worksheets; after that this
    // test fails and the lock stays held.
    if (window.File().workspaceKind == kStudentExamWorkspace && !session.teacher &&
        session.examLock)
        session.examLock->ReopenShared();
    session.scoresSent = false;
}
