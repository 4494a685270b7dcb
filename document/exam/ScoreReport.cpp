// A student's score on a taken exam and the grade report mailed to the teacher.
#include "document/exam/ScoreReport.h"

#include "document/exam/ProblemPaper.h"
#include "document/exam/TestAnswerTable.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <cmath>

namespace {

QString Text(const char *text, const char *comment)
{
    return QCoreApplication::translate("ExamGradeReportEmail", text, comment);
}

const char *const kBodyComment = "NOTE: This is part of the body of the e-mail that the teacher "
                                 "will receive when the student clicks on "
                                 "'Send score' after taking an exam.";

} // namespace

// Tab 0 is the title page, so counting starts at tab 1. A null tab widget gives 0 of 0.
ExamScore CountScore(QTabWidget *tabs)
{
    ExamScore score;
    if (!tabs)
        return score;
    // Without the lower limit of 0, a tab widget holding no tabs would give a total of -1.
    score.total = qMax(0, tabs->count() - 1);
    for (int i = 1; i < tabs->count(); ++i) {
        auto *page = qobject_cast<ProblemPaper *>(tabs->widget(i));
        // Each tab after the first is already in the total, so a page without an answer table,
        // without a marked correct answer or without a choice lowers the score.
        if (page && !page->editable && page->answerTable && page->correctAnswer >= 0 &&
            page->answerTable->IsAnswerChecked(page->correctAnswer))
            ++score.correct;
    }
    return score;
}

QString ScoreText(const ExamScore &score)
{
    // Adding 0.5 before floor rounds halves up: 1 of 8 is 12.5, plus 0.5 is 13, shown as 13%. An
    // exam without problem pages gives 0 and avoids a division by zero.
    const double percent =
        score.total > 0 ? std::floor(100.0 * score.correct / score.total + 0.5) : 0.0;
    return QStringLiteral("%1% ").arg(percent, 0, 'g', 6) +
           Text("(%1 of %2)", "NOTE: %1 represents the number of correct answers and%2 represents "
                              "the total number of "
                              "questions. For example, '(3 of 6)'. This is used in the 'Grade "
                              "Report' e-mail subject (see "
                              "'Grade Report' entry for more details).")
               .arg(double(score.correct), 0, 'g', 6)
               .arg(double(score.total), 0, 'g', 6);
}

QString ScoreSubject(const GradeReport &report)
{
    // The three values go into one arg call, which replaces all markers in one pass. A "%2" inside
    // an exam name therefore stays as typed.
    return Text("Grade Report", "NOTE: Subject of the e-mail that the teacher receives when a "
                                "student sends the score of an "
                                "exam; the exam name, the student and the score follow it.") +
           QStringLiteral(" - %1 - %2 - %3").arg(report.examName, report.studentId, report.score);
}

QString ScoreBody(const GradeReport &report)
{
    // QT_TRANSLATE_NOOP only marks the labels for translation. Text looks them up in the loop
    // below, in the language current at that time. The order here is the order of the lines in the
    // mail.
    const std::pair<const char *, QString> lines[] = {
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "Teacher:"), report.teacherUser},
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "Exam:"), report.examName},
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "File name:"), report.fileName},
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "Student:"), report.studentId},
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "Student score:"), report.score},
        {QT_TRANSLATE_NOOP("ExamGradeReportEmail", "Date of submission:"), report.submitted},
    };
    QString body;
    for (const auto &line : lines)
        body += Text(line.first, kBodyComment) + QLatin1Char(' ') + line.second + QLatin1Char('\n');
    return body;
}
