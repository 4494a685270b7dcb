// Main windows put into a named state through the window's own operations, for window tests.
#pragma once

#include <QString>
#include <QStringList>

class ApplicationWindow;
class ExamLockFile;

namespace TestSupport {

// The exam of a student's window, as an exam file carries it.
struct StudentExamState
{
    QString title;
    QString studentId;
    QString teacherToken;
    QString scoreHost;
    bool showScores = false;
    bool allowSave = false;
    bool scoresSent = false;
};

// The teacher's account and the switches of the exams he writes.
struct TeacherExamState
{
    QString teacherToken;
    QString scoreHost;
    bool showScores = false;
    bool allowSave = false;
};

// Each puts the window into one state, as the program's own commands leave it.
namespace WindowState {
// A teacher runs the program, or a student.
void Teacher(ApplicationWindow &window);
void Student(ApplicationWindow &window);
// The teacher's exam properties as he confirmed them.
void TeacherExam(ApplicationWindow &window, const TeacherExamState &exam);
// A student taking an exam (the workspace is of the student's exam kind).
void StudentExam(ApplicationWindow &window, const StudentExamState &exam);
// The exam lock a student's exam takes.
void ExamLock(ApplicationWindow &window, ExamLockFile *lock);
// The workspace is of that kind (a WorkspaceKindCode).
void OfKind(ApplicationWindow &window, int kind);
// Every change of the workspace is written, or one is not.
void Saved(ApplicationWindow &window);
void Unsaved(ApplicationWindow &window);
// The workspace is the user's file of that name, or a new one shown by it.
void NamedFile(ApplicationWindow &window, const QString &name);
void UnnamedFile(ApplicationWindow &window, const QString &name);
// New problems get that number of answers.
void DefaultAnswers(ApplicationWindow &window, int count);
// The exam title the window shows (no introduction).
void ExamTitle(ApplicationWindow &window, const QString &title);
// The recent files, newest first, as the last run left them.
void RecentFiles(ApplicationWindow &window, const QStringList &names);
// The window is closing.
void Closing(ApplicationWindow &window);
// The file is deleted when the window closes (an exam preview).
void RemovesOnClose(ApplicationWindow &window, const QString &file);
} // namespace WindowState

} // namespace TestSupport
