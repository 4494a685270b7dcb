// A student's score on a taken exam and the grade report the teacher receives.
#include "document/exam/PostMail.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/ScoreReport.h"
#include "document/exam/TeacherToken.h"
#include "document/exam/TestAnswerTable.h"
#include "support/CountingPageWindow.h"
#include "support/LocalHttpServer.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QUrl>
#include <QtTest>

using TestSupport::LocalHttpServer;

// Covers the way of a score from the pages to the teacher: CountScore() reads the tabs into an
// ExamScore, ScoreText() turns that into text, ScoreSubject() and ScoreBody() put the text into a
// report, and PostMail sends it. The last step runs against a local server, so the request can be
// examined as it arrived.
class ScoreReportTest : public QObject
{
    Q_OBJECT
private slots:
    void scoreText_data();
    void scoreText();
    void onlyTheCorrectChoiceOfATakingPageCounts();
    void subjectAndBodyNameExamStudentAndScore();
    void reportReachesTheTeachersEndpointSigned();
};

void ScoreReportTest::scoreText_data()
{
    // clang-format off
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // An exam without problems has a total of 0 and must still give a text, so the percentage
    // cannot simply be a division by the total.
    QTest::newRow("no problems") << 0 << 0 << QStringLiteral("0% (0 of 0)");
    // The percentage is rounded to the nearest whole number with halves going up: 1 of 8 is 12.5
    // and gives 13, while 1 of 6 is 16.67 and gives 17.
    QTest::newRow("one of eight") << 1 << 8 << QStringLiteral("13% (1 of 8)");
    QTest::newRow("one of six") << 1 << 6 << QStringLiteral("17% (1 of 6)");
    QTest::newRow("three of six") << 3 << 6 << QStringLiteral("50% (3 of 6)");
    QTest::newRow("two of three") << 2 << 3 << QStringLiteral("67% (2 of 3)");
    QTest::newRow("all") << 4 << 4 << QStringLiteral("100% (4 of 4)");
    // clang-format on
}

void ScoreReportTest::scoreText()
{
    QFETCH(int, correct);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(ScoreText(ExamScore{correct, total}), text);
}

void ScoreReportTest::onlyTheCorrectChoiceOfATakingPageCounts()
{
    CountingPageWindow window;
    QTabWidget tabs;
    // A tab widget without pages counts as zero problems.
    QCOMPARE(CountScore(&tabs).total, 0);
    // This tab is not a ProblemPaper, so it must not add to the total, which stays at 4 below.
    tabs.addTab(new QWidget, QStringLiteral("Information"));
    // (correct answer, the student's choice; -1 for none)
    const QList<QPair<int, int>> pages = {{1, 1}, {0, 2}, {2, -1}, {2, 2}};
    // In order, the pages are right, wrong, unanswered and right. The unanswered one adds to the
    // total but not to the correct answers, which gives 2 of 4.
    for (const auto &entry : pages) {
        // The tab widget takes ownership of the page through addTab(). As tabs is declared after
        // window, the pages are destroyed while the window they point to still exists.
        auto *page = new ProblemPaper(nullptr, &window, false, true, nullptr, 3);
        page->correctAnswer = entry.first;
        if (entry.second >= 0)
            page->answerTable->SetAnswerChecked(entry.second);
        tabs.addTab(page, QStringLiteral("problem"));
    }
    const ExamScore score = CountScore(&tabs);
    QCOMPARE(score.correct, 2);
    QCOMPARE(score.total, 4);
    QCOMPARE(ScoreText(score), QStringLiteral("50% (2 of 4)"));
}

void ScoreReportTest::subjectAndBodyNameExamStudentAndScore()
{
    GradeReport report;
    report.teacherUser = QStringLiteral("msmith");
    report.examName = QStringLiteral("Fractions");
    report.fileName = QStringLiteral("fractions.qve");
    report.studentId = QStringLiteral("Ann Lee");
    report.score = QStringLiteral("13% (1 of 8)");
    report.submitted = QStringLiteral("December 14th 2026, 9:05am");
    QCOMPARE(ScoreSubject(report),
             QStringLiteral("Grade Report - Fractions - Ann Lee - 13% (1 of 8)"));
    QCOMPARE(ScoreBody(report),
             QStringLiteral("Teacher: msmith\nExam: Fractions\nFile name: fractions.qve\n"
                            "Student: Ann Lee\nStudent score: 13% (1 of 8)\n"
                            "Date of submission: December 14th 2026, 9:05am\n"));
    // Outside a taken exam the score is empty and the subject ends with " - ".
    report.score.clear();
    QVERIFY(ScoreSubject(report).endsWith(QStringLiteral(" - ")));
}

void ScoreReportTest::reportReachesTheTeachersEndpointSigned()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    // The path must be served before the mail is sent, so that the request finds its answer.
    server.Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    const std::unique_ptr<PostMail> poster =
        PostMail::ForTeacher(MakeTeacherToken(QStringLiteral("msmith"), QStringLiteral("pw")),
                             QUrl(server.BaseUrl()).authority());
    // The spy is connected before sendmail(), so the signal cannot be missed.
    QSignalSpy ok(poster.get(), &PostMail::ok);
    poster->sendmail(QStringLiteral("Grade Report - Fractions"),
                     QStringLiteral("Teacher: msmith\n"));
    QVERIFY(ok.wait());
    // value(0) gives an empty array when no request came, so the checks below fail instead of
    // reading past the end of the list.
    const QByteArray request = server.received().value(0);
    const QByteArray body = LocalHttpServer::Body(request);
    // Values are percent-encoded: a space becomes %20, the colon %3A and the line break %0A. The
    // date changes from run to run, so only the text before and after it is compared.
    QVERIFY(body.startsWith("action=sendmail&subject=Grade%20Report%20-%20Fractions&body=Teacher%"
                            "3A%20msmith%0A&date="));
    QVERIFY(body.endsWith("&token=msmith"));
    // The code in the header is computed over the body exactly as it was received, so any change
    // to the encoding or the field order after signing would break the match.
    QCOMPARE(LocalHttpServer::HeaderValue(request, "x-mac"),
             poster->proxy()->MessageCode(body).toLatin1());
    // The password goes into the token but must not show up in the headers or the body of the
    // request.
    QVERIFY(!request.contains("pw"));
}

QTEST_MAIN(ScoreReportTest)
#include "tst_scorereport.moc"
