// A student's score on a taken exam and the grade report mailed to the teacher.
#pragma once

#include <QString>

class QTabWidget;

struct ExamScore
{
    int correct = 0;
    int total = 0; // problem pages (tabs after the title page)
};

// Counts the taking pages whose chosen answer is the correct one.
ExamScore CountScore(QTabWidget *tabs);
// "13% (1 of 8)".
QString ScoreText(const ExamScore &score);

struct GradeReport
{
    QString teacherUser;
    QString examName;
    QString fileName;
    QString studentId;
    QString score;
    QString submitted; // the date and time in the program's format
};

QString ScoreSubject(const GradeReport &report);
QString ScoreBody(const GradeReport &report);
