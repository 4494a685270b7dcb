// Main windows put into a named state through the window's own operations, for window tests.
#include "support/WindowState.h"

#include "document/exam/ExamProperties.h"
#include "document/files/WorkspaceDocument.h"
#include "window/ApplicationWindow.h"

namespace TestSupport {
namespace WindowState {

void Teacher(ApplicationWindow &window)
{
    window.Exams().BecomeTeacher();
}

void Student(ApplicationWindow &window)
{
    window.Exams().BecomeStudent();
}

// Copies the teacher's choices field by field. They go in through TakeTeacherChoices, while a
// student's exam goes in through TakeProperties as workspace contents.
void TeacherExam(ApplicationWindow &window, const TeacherExamState &exam)
{
    ExamPropertyValues values;
    values.teacherToken = exam.teacherToken;
    values.showScores = exam.showScores;
    values.allowSave = exam.allowSave;
    values.scoreHost = exam.scoreHost;
    window.Exams().TakeTeacherChoices(values);
}

void StudentExam(ApplicationWindow &window, const StudentExamState &exam)
{
    // The workspace takes the student exam kind before the properties arrive, so a test can start
    // from a window of another kind.
    window.Files().BecomeKind(kStudentExamWorkspace);
    WorkspaceContents contents;
    // TakeProperties receives whole workspace contents, not just the properties, so the kind is
    // stated here again and has to match the one given to BecomeKind.
    contents.kind = kStudentExamWorkspace;
    contents.properties.title = exam.title;
    contents.properties.studentId = exam.studentId;
    contents.properties.teacherToken = exam.teacherToken;
    contents.properties.scoreHost = exam.scoreHost;
    contents.properties.showScores = exam.showScores;
    contents.properties.allowSave = exam.allowSave;
    contents.properties.scoresSent = exam.scoresSent;
    window.Exams().TakeProperties(contents);
}

// The caller makes the lock and passes a plain pointer; nothing is created or deleted here.
void ExamLock(ApplicationWindow &window, ExamLockFile *lock)
{
    window.Exams().UseExamLock(lock);
}

// The kind is passed on unchecked, so the caller must give a valid code.
void OfKind(ApplicationWindow &window, int kind)
{
    window.Files().BecomeKind(kind);
}

void Saved(ApplicationWindow &window)
{
    window.Files().MarkSaved();
}

void Unsaved(ApplicationWindow &window)
{
    window.Files().MarkUnsaved();
}

void NamedFile(ApplicationWindow &window, const QString &name)
{
    window.Files().TakeSavedName(name);
}

void UnnamedFile(ApplicationWindow &window, const QString &name)
{
    window.Files().StartUnnamed(name);
}

void DefaultAnswers(ApplicationWindow &window, int count)
{
    window.Exams().SetDefaultAnswers(count);
}

void ExamTitle(ApplicationWindow &window, const QString &title)
{
    // The title travels together with the number of default answers, so the window's present
    // number is handed back with it. Calling DefaultAnswers(window, 3) first and ExamTitle
    // afterwards therefore passes 3 again.
    window.Exams().TakeTitlePage(title, QString(), window.Exam().defaultAnswers);
}

void RecentFiles(ApplicationWindow &window, const QStringList &names)
{
    window.Files().RestoreRecent(names);
}

void Closing(ApplicationWindow &window)
{
    window.Files().BeginClosing();
}

void RemovesOnClose(ApplicationWindow &window, const QString &file)
{
    window.Files().RemoveOnClose(file);
}

} // namespace WindowState
} // namespace TestSupport
