// The window's exam commands: generating an exam after its checks, and sending a student's score.
#include "document/exam/ProblemPaper.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/TeacherToken.h"
#include "document/exam/TestAnswerTable.h"
#include "document/exam/TestPropertiesDialog.h"
#include "support/LocalHttpServer.h"
#include "support/MemorySecretStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include "ui_TestPropertiesDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using TestSupport::LocalHttpServer;
using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// The argument correct is the zero-based row of the answer to tick; a negative number leaves the
// problem without a correct answer, which is what makes GenerateTest refuse it. Tests that need
// more than that, such as a name, set it on the returned page.
ProblemPaper *AddProblem(ApplicationWindow &window, int correct)
{
    ProblemPaper *page = window.Tabs()->AddExamProblemPage(true, true, nullptr, 3);
    // Counting starts at the rows the page already has, so the table ends with at least three
    // whatever it began with: from one row, two are added. The rows must be there before an answer
    // is ticked, as a test may ask for row 2.
    for (int i = page->answerTable->rowCount; i < 3; ++i)
        page->answerTable->AddAnswer();
    if (correct >= 0)
        page->answerTable->SetAnswerChecked(correct);
    return page;
}

// A teacher's problem set of one problem whose first answer is correct, saved.
void StartProblemSet(ApplicationWindow &window)
{
    // The saved mark comes last, so that neither the new exam nor the added problem counts as a
    // change. Tests rely on it when they check afterwards that File().saved still holds.
    TestSupport::WindowState::Teacher(window);
    window.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    window.NewExam();
    AddProblem(window, 0);
    TestSupport::WindowState::Saved(window);
}

// Reads one field of a posted form. FullyDecoded turns %0A back into a line break and %25 into a
// percent sign, so tests compare plain text. QUrlQuery leaves a plus sign as it is, so blanks have
// to arrive as %20. A field that is not there gives an empty string.
QString FormField(const QByteArray &body, const QString &name)
{
    return QUrlQuery(QString::fromLatin1(body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

// Every test gets its own local server and message box recorder from init(), builds its window as
// a local variable and runs one command on it. The window is gone before cleanup() takes the
// recorder and the server away, so no window outlives what it talks to.
class ExamCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void generatingStopsAtAProblemWithoutACorrectAnswer();
    void problemWithoutANameIsNamedByItsTab();
    void generatedExamCarriesTheVerifiedTeacher();
    void failedWriteIsReportedAndKeepsTheOldFile_data();
    void failedWriteIsReportedAndKeepsTheOldFile();
    void sentScoreIsRecorded();
    void refusedTeacherDataStopsAClose_data();
    void refusedTeacherDataStopsAClose();
    void resendingNeedsConsent();

private:
    // The local server as a teacher enters it: host and port.
    QString ServerHost() const { return QUrl(server_->BaseUrl()).authority(); }

    // One folder for the whole class: it holds the isolated settings and the exam that
    // generatedExamCarriesTheVerifiedTeacher writes.
    QTemporaryDir home_;
    // Set only between init() and cleanup(); ServerHost() dereferences it without a check.
    std::unique_ptr<LocalHttpServer> server_;
    std::unique_ptr<MessageBoxRecorder> boxes_;
};

void ExamCommandsTest::initTestCase()
{
    // Runs once, before the first window is built, so that no window reads or writes the settings
    // of the person running the tests.
    TestSupport::IsolateUserSettings(home_.path());
}

void ExamCommandsTest::init()
{
    // A new server starts with an empty list of requests, so the tests can compare received() with
    // exact counts.
    server_ = std::make_unique<LocalHttpServer>();
    QVERIFY(server_->Start());
    // The default answer accepts the teacher. refusedTeacherDataStopsAClose serves the same path
    // again with an error status to replace it.
    server_->Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    // Has to be repeated for each test, because each new server may listen on another port.
    QHttp_Proxy::SetConfiguredHost(ServerHost());
    boxes_ = std::make_unique<MessageBoxRecorder>();
}

void ExamCommandsTest::cleanup()
{
    boxes_.reset();
    server_.reset();
}

void ExamCommandsTest::generatingStopsAtAProblemWithoutACorrectAnswer()
{
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    window.NewExam();
    AddProblem(window, 1);
    AddProblem(window, -1)->SetWorksheetName(QStringLiteral("Second"));
    // The first tab is made current so that ending on tab 2 shows that GenerateTest moved to the
    // faulty problem.
    window.Tabs()->setCurrentIndex(0);
    // Marked unsaved on purpose: the last check then shows that a refused generation does not pass
    // the problem set off as saved.
    TestSupport::WindowState::Unsaved(window);
    int fileQuestions = 0;
    window.SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        ++fileQuestions;
        return QString();
    });
    QVERIFY(!window.GenerateTest());
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Please choose the correct answer for 'Second'.")});
    QCOMPARE(boxes_->shown().first().caption, QStringLiteral("Generate Exam"));
    // The exam's own page is tab 0, so the two problems are tabs 1 and 2, and the second is the
    // one without an answer.
    QCOMPARE(window.Tabs()->currentIndex(), 2);
    // No file question and no request: the check of the answers comes before both, so a teacher is
    // not asked for anything that would be thrown away.
    QCOMPARE(fileQuestions, 0);
    QVERIFY(server_->received().isEmpty());
    QVERIFY(!window.File().saved);
}

// The warning named no problem: "Please choose the correct answer for ''.".
void ExamCommandsTest::problemWithoutANameIsNamedByItsTab()
{
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    window.NewExam();
    AddProblem(window, 0);
    // Row 2 is the last of the three answers; a tick on any row is enough, so this problem passes
    // and the search goes on to the third.
    AddProblem(window, 2);
    AddProblem(window, -1);
    window.Tabs()->setCurrentIndex(1);
    QVERIFY(!window.GenerateTest());
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Please choose the correct answer for 'Problem 3'.")});
    // The third problem stands on tab 3, behind the exam's own page, while its caption counts
    // problems only and says 3 as well.
    QCOMPARE(window.Tabs()->currentIndex(), 3);
}

void ExamCommandsTest::generatedExamCarriesTheVerifiedTeacher()
{
    ApplicationWindow window;
    StartProblemSet(window);
    const QString name = home_.filePath(QStringLiteral("fractions.qve"));
    // Only the save question titled "Generate Exam" gets a name. Any other question gets an empty
    // string, as if cancelled, so a wrong dialog would not yield the file checked below.
    window.SetFileDialog([&](bool save, const QString &title, const QString &, const QString &) {
        return save && title == QStringLiteral("Generate Exam") ? name : QString();
    });
    // GenerateTest does not return while its dialog is open, so the step that fills in the form is
    // queued beforehand. Finished() then confirms that the dialog really came.
    ModalDriver driver;
    driver.Then("TestPropertiesDialog", [](QWidget *widget) {
        Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
        form.teacherTokenEditor->setText(QStringLiteral("msmith"));
        form.teacherKeyEditor->setText(QStringLiteral("pw"));
        form.showScores->setChecked(true);
        form.buttonOk->click();
        return true;
    });
    QVERIFY(window.GenerateTest());
    QVERIFY(driver.Finished());
    // The one request is the check of the teacher's name and password, which the server answers
    // with OK.
    QCOMPARE(server_->received().size(), 1);
    QVERIFY(QFile::exists(name));
    QVERIFY(window.File().saved);
    QCOMPARE(TeacherTokenUser(window.Exam().teacherToken), QStringLiteral("msmith"));
    // showScores was ticked in the form and allowSave was not touched, so the two checks together
    // show that the form's values reach the exam.
    QVERIFY(window.Exam().showScores);
    QVERIFY(!window.Exam().allowSave);
}

void ExamCommandsTest::failedWriteIsReportedAndKeepsTheOldFile_data()
{
    // clang-format off
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("full disk") << false;
    // clang-format on
}

void ExamCommandsTest::failedWriteIsReportedAndKeepsTheOldFile()
{
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    // A folder of its own, since the read-only row takes away its write permission and home_ is
    // shared with other tests.
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("unit.qve"));
    const QByteArray old("the exam of last week");
    {
        // The inner block closes the file, so the old bytes are on disk before the window tries to
        // replace them.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    ApplicationWindow window;
    StartProblemSet(window);
    window.SetFileDialog([&](bool save, const QString &, const QString &, const QString &) {
        return save ? name : QString();
    });
    boxes_->QueueAnswer(QMessageBox::Yes); // overwrite the old file
    ModalDriver driver;
    driver.Then("TestPropertiesDialog", [](QWidget *widget) {
        Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
        form.teacherTokenEditor->setText(QStringLiteral("msmith"));
        form.teacherKeyEditor->setText(QStringLiteral("pw"));
        form.buttonOk->click();
        return true;
    });

    bool generated = true;
    if (readOnlyFolder) {
        // Read and execute permission still let the window look into the folder, but without write
        // permission no file can be created, renamed or removed there.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The result is kept and checked further down. A failing QVERIFY here would return at once
        // and leave the folder read-only.
        generated = window.GenerateTest();
        // With write permission back, QTemporaryDir can remove the folder's contents at the end.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // The disk fills up: no file may grow past a few bytes while the exam
        // is written, and the write fails as on a full disk.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 64;
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the window can report.
        const auto previous = signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        generated = window.GenerateTest();
        // The limit holds for the whole process, so it is lifted before anything is checked or
        // logged, and before the signal gets its old handling back; the other way round, a long
        // write in between could end the test program.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);
    }
    QVERIFY(driver.Finished());
    QVERIFY(!generated);
    const QStringList texts = boxes_->texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0),
             QStringLiteral("%1 already exists.\nDo you want to overwrite it?").arg(name));
    // Only the start is compared, because the reason behind the colon comes from the failed write
    // and may differ between the two rows.
    QVERIFY2(texts.at(1).startsWith(QStringLiteral("Saving of %1 failed: ").arg(name)),
             qPrintable(texts.at(1)));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Generating changes nothing about whether the problem set is saved.
    QVERIFY(window.File().saved);
}

void ExamCommandsTest::sentScoreIsRecorded()
{
    ApplicationWindow window;
    window.NewExam();
    AddProblem(window, 0);
    TestSupport::StudentExamState exam;
    exam.title = QStringLiteral("Fractions");
    exam.studentId = QStringLiteral("Ann Lee");
    exam.teacherToken = MakeTeacherToken(QStringLiteral("msmith"), QStringLiteral("pw"));
    exam.scoreHost = ServerHost();
    TestSupport::WindowState::StudentExam(window, exam);
    // One problem, not answered yet. The same text must come back at the end of the mail's subject
    // below.
    QCOMPARE(window.ScoreText(), QStringLiteral("0% (0 of 1)"));
    window.sendScore();
    QCOMPARE(server_->received().size(), 1);
    const QByteArray body = LocalHttpServer::Body(server_->received().first());
    QCOMPARE(FormField(body, QStringLiteral("subject")),
             QStringLiteral("Grade Report - Fractions - Ann Lee - 0% (0 of 1)"));
    QVERIFY(FormField(body, QStringLiteral("body"))
                .startsWith(QStringLiteral("Teacher: msmith\nExam: Fractions\n")));
    // The field carries the teacher's user name alone, not the token that MakeTeacherToken built
    // from name and password.
    QCOMPARE(FormField(body, QStringLiteral("token")), QStringLiteral("msmith"));
    // This flag is what makes a later sendScore ask first, as resendingNeedsConsent shows.
    QVERIFY(window.Exam().scoresSent);
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("The score has been submitted.")});
}

void ExamCommandsTest::refusedTeacherDataStopsAClose_data()
{
    // clang-format off
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // 404 and 403 share one message, so the student is not told whether the name or the password
    // was wrong; 500 is reported as a connection problem instead.
    QTest::newRow("unknown teacher") << 404 << QStringLiteral("Error: incorrect teacher data");
    QTest::newRow("wrong password") << 403 << QStringLiteral("Error: incorrect teacher data");
    QTest::newRow("server failure") << 500
                                    << QStringLiteral("Connection error: please check your internet connection");
    // clang-format on
}

void ExamCommandsTest::refusedTeacherDataStopsAClose()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    LocalHttpServer::Reply reply;
    reply.status = status;
    server_->Serve(QStringLiteral("/send_mail.php"), reply);
    ApplicationWindow window;
    window.NewExam();
    TestSupport::StudentExamState exam;
    exam.teacherToken = MakeTeacherToken(QStringLiteral("msmith"), QStringLiteral("pw"));
    exam.scoreHost = ServerHost();
    TestSupport::WindowState::StudentExam(window, exam);
    // The window is put in the middle of closing. A score that could not be sent must take that
    // back, so that the student can try again.
    TestSupport::WindowState::Closing(window);
    window.sendScore();
    QCOMPARE(boxes_->texts(), QStringList{message});
    QVERIFY(!window.Exam().scoresSent);
    QVERIFY(!window.File().closing);
}

void ExamCommandsTest::resendingNeedsConsent()
{
    ApplicationWindow window;
    window.NewExam();
    TestSupport::StudentExamState exam;
    exam.teacherToken = MakeTeacherToken(QStringLiteral("msmith"), QStringLiteral("pw"));
    exam.scoreHost = ServerHost();
    exam.scoresSent = true;
    TestSupport::WindowState::StudentExam(window, exam);
    // Queued before sendScore, which asks its question and needs the answer within the call.
    boxes_->QueueAnswer(QMessageBox::No);
    window.sendScore();
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Already sent scores\nDo you want to resend?")});
    QVERIFY(server_->received().isEmpty());
}

QTEST_MAIN(ExamCommandsTest)
#include "tst_examcommands.moc"
