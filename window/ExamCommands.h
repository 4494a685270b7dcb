// The work of the main window's exam commands behind its slots: taking an exam as a student (the
// exam lock, the student id) and the exam properties of a problem set.
#pragma once

#include <QString>

class ApplicationWindow;
struct WorkspaceContents;

// Made for one command on the window it works for; holds no state of its own.
class ExamCommands
{
public:
    explicit ExamCommands(ApplicationWindow &window) : window(window) {}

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
};
