// The work of the main window's exam commands behind its slots: taking an exam as a student (the
// exam lock, the student id) and the exam properties of a problem set.
#pragma once

#include <QString>

class ApplicationWindow;
class ExamLockFile;
struct WorkspaceContents;

// The exam of the window's workspace: who runs the program, what a problem set or exam says of
// itself, and a student's account, id and switches.
struct ExamSession
{
    bool teacher = false;
    QString examTitle;
    QString examIntroduction;
    int defaultAnswers = 0;
    QString teacherToken;
    bool rememberUser = false;
    bool showScores = false;
    bool allowSave = false;
    QString studentId;
    bool scoresSent = false;
    // The score server of the exam: the teacher's entry, or what the exam
    // file carries for a student.
    QString scoreHost;
    ExamLockFile *examLock = nullptr; // not owned; none: exams need no lock
};

// Made once with the window it works for; keeps the window's exam session.
class ExamCommands
{
public:
    explicit ExamCommands(ApplicationWindow &window) : window(window) {}

    ExamSession &Session() { return session; }
    const ExamSession &Session() const { return session; }

    // A student's exam is opened only while no other instance runs: takes
    // the exam lock; false (the user told, worksheets again) when another
    // instance holds it. Other kinds need no lock.
    bool TakeExamLock();
    // The exam properties a document of the window's kind carries become
    // the window's: a student's exam its account, id and switches, problem
    // sets the default number of answers, both and the teacher's exam view
    // the title and introduction.
    void TakeProperties(const WorkspaceContents &contents);
    // A student's exam that holds no student id asks for it; false when the
    // student cancels (worksheets again, the lock given back).
    bool AskStudentId();
    // The exam properties dialog on the window's exam state; false when
    // cancelled (only the teacher's account is kept then).
    bool ConfirmProperties(const QString &title);

private:
    ApplicationWindow &window;
    ExamSession session;
};
