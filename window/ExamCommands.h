// The work of the main window's exam commands behind its slots: taking an exam as a student (the
// exam lock, the student id) and the exam properties of a problem set.
#pragma once

#include <QString>

class ApplicationWindow;
class ExamLockFile;
struct ExamPropertyValues;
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

    const ExamSession &Session() const { return session; }

    // --- What becomes of the exam session --------------------------------
    // A teacher runs the program from now on, or a student.
    void BecomeTeacher();
    void BecomeStudent();
    // The exam lock a student's exam takes; null: exams need no lock.
    void UseExamLock(ExamLockFile *lock);
    // A new problem set: no title and no introduction yet, new problems
    // with that number of answers.
    void StartNewExam(int defaultAnswers);
    // New problems get that number of answers.
    void SetDefaultAnswers(int count);
    // What the exam title page shows becomes the exam's title, introduction
    // and number of answers.
    void TakeTitlePage(const QString &title, const QString &introduction, int answers);
    // The teacher's account and the switches an exam file carries, as the
    // teacher chose them.
    void TakeTeacherChoices(const ExamPropertyValues &values);
    // The student's score went to the teacher.
    void MarkScoreSent();
    // The workspace is closed: a student's exam gives the exam lock back,
    // and no score has been sent.
    void LeaveExam();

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
