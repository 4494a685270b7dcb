// An exam from the teacher's problem set to the student's score: the teacher enters the score
// server and generates the exam, a student installation opens it with its Exam menu, and the score
// reaches the server the teacher entered.
#include "app/Digest.h"
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"
#include "app/QuelvarSettings.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/StudentIdDialog.h"
#include "document/exam/TestAnswerTable.h"
#include "document/exam/TestPropertiesDialog.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/ExamRewrite.h"
#include "support/KeyScript.h"
#include "support/LocalHttpServer.h"
#include "support/MemorySecretStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include "ui_TestPropertiesDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using TestSupport::LocalHttpServer;
using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// Reads one field of a form-encoded request body, with percent escapes decoded. A field that is
// absent gives an empty string, the same as one sent empty.
QString FormField(const QByteArray &body, const QString &name)
{
    return QUrlQuery(QString::fromLatin1(body)).queryItemValue(name, QUrl::FullyDecoded);
}

// The package values a start-up with or without "-student" loads.
void LoadProgramPackages(bool teacher)
{
    // The order matters: the teacher value is set to false after main.qvp and level.qvp, so
    // neither can overwrite it, and before quelvar.qvp, so that package is loaded with the
    // student's value in place. A failed load ends this function and marks the running test as
    // failed.
    PackageValues().clear();
    QuelvarPackages loader(TestSupport::ProgramDir());
    QVERIFY2(loader.Load(QStringLiteral("main.qvp")), qPrintable(loader.lastError()));
    QVERIFY2(loader.Load(QStringLiteral("level.qvp")), qPrintable(loader.lastError()));
    if (!teacher)
        PackageValues()[QStringLiteral("teacher")] = false;
    QVERIFY2(loader.Load(QStringLiteral("quelvar.qvp")), qPrintable(loader.lastError()));
}

// The entries of the window's Exam menu, by their texts.
QStringList ExamMenuEntries(ApplicationWindow &window)
{
    QStringList entries;
    for (QAction *action : window.menuBar()->actions()) {
        // The menu is found by its text with the mnemonic sign, so "E&xam" must match the title
        // exactly, apart from blanks around it. The entries keep their mnemonic signs as well, as
        // in "&Send score".
        if (action->text().trimmed() != QLatin1String("E&xam") || !action->menu())
            continue;
        // Separators are left out and a disabled entry gets " (off)" added, so comparing one list
        // checks the presence, order and enabled state of the entries together.
        for (QAction *entry : action->menu()->actions())
            if (!entry->isSeparator())
                entries << entry->text() +
                               (entry->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return entries;
}

} // namespace

// The tests play both sides in one process. A teacher window writes the exam file, the packages
// are then reloaded without the teacher value, and a student window built after that opens the
// file. Some tests rewrite the file in between to put a student name in it. The package values and
// the settings are shared by the whole process, so init() sets them up anew, with a fresh server
// and recorder, before each test and each data row.
class StudentExamTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void studentTakesTheExamAndTheScoreReachesTheTeachersServer();
    void emptyScoreServerIsRefusedBeforeAnyRequest_data();
    void emptyScoreServerIsRefusedBeforeAnyRequest();
    void examWithoutAScoreServerTellsTheStudent();
    void studentProgramOpensTheExamFile();
    void problemPagesOpenAtTheirTop_data();
    void problemPagesOpenAtTheirTop();
    void sentMarkIsKeptLikeTheChosenAnswers();
    void sentMarkOutlivesAnswersNotSaved_data();
    void sentMarkOutlivesAnswersNotSaved();
    void cancelledSendingLeavesTheExamFileAlone();
    void graphAnswerReachesTheStudent_data();
    void graphAnswerReachesTheStudent();

private:
    QString ServerHost() const { return QUrl(server_->BaseUrl()).authority(); }
    // A teacher's exam of two problems, the first answer correct in each,
    // generated through the dialog with the local score server.
    bool GenerateExam(const QString &name, bool allowSave = false);

    // Lives as long as the test object, so a file written by one test or data row is still there
    // for the next. Tests that use one name for several rows have to allow for that.
    QTemporaryDir home_;
    // Made anew in init(), so requests counted in one test never include those of another.
    std::unique_ptr<LocalHttpServer> server_;
    std::unique_ptr<MessageBoxRecorder> boxes_;
};

void StudentExamTest::initTestCase()
{
    // This has to come before the first init(), which already removes settings.
    TestSupport::IsolateUserSettings(home_.path());
}

void StudentExamTest::init()
{
    QuelvarSettings(QStringLiteral("Misc")).remove(QString());
    server_ = std::make_unique<LocalHttpServer>();
    QVERIFY(server_->Start());
    // The server accepts everything by default. A test that needs a refusal serves another reply
    // for the same path.
    server_->Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    boxes_ = std::make_unique<MessageBoxRecorder>();
    LoadProgramPackages(true);
}

void StudentExamTest::cleanup()
{
    // The windows are local to the test functions and are gone by now, so none of them still uses
    // the recorder or the server.
    boxes_.reset();
    server_.reset();
}

void StudentExamTest::cleanupTestCase()
{
    PackageValues().clear();
}

// True only if the exam was generated, the scripted dialog came up and was answered, and the file
// exists. Generating also sends one "verify" request, so a test that counts later requests takes
// the number received so far as its base.
bool StudentExamTest::GenerateExam(const QString &name, bool allowSave)
{
    ApplicationWindow teacher;
    TestSupport::WindowState::Teacher(teacher);
    teacher.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    teacher.NewExam();
    auto *title = qobject_cast<ProblemPaperZero *>(teacher.PageAt(0));
    title->SetTitle(QStringLiteral("Fractions"));
    title->SetIntroduction(QStringLiteral("Show your work."));
    for (int n = 0; n < 2; ++n) {
        // Each page gets three answers. The title is page 0, so the problems are pages 1 and 2,
        // and answer 0 is the correct one on both.
        ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 3);
        page->answerTable->SetAnswerChecked(0);
    }
    // Stands in for the file dialog: a question for a file to save gets the exam's name, and a
    // question for a file to open gets an empty name.
    teacher.SetFileDialog([&](bool save, const QString &, const QString &, const QString &) {
        return save ? name : QString();
    });
    ModalDriver driver;
    const QString host = ServerHost();
    // The step is queued before GenerateTest is called, because the dialog is modal: the call does
    // not return until something has filled in the form and pressed OK.
    driver.Then("TestPropertiesDialog", [host, allowSave](QWidget *widget) {
        Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
        form.scoreHostEditor->setText(host);
        form.teacherTokenEditor->setText(QStringLiteral("msmith"));
        form.teacherKeyEditor->setText(QStringLiteral("pw"));
        form.showScores->setChecked(true);
        form.allowSave->setChecked(allowSave);
        form.buttonOk->click();
        return true;
    });
    return teacher.GenerateTest() && driver.Finished() && QFile::exists(name);
}

// Follows one exam the whole way: generated against the local server, opened by a student who is
// asked for a name, answered half right, and sent. The request received is then checked field by
// field, together with its signature.
void StudentExamTest::studentTakesTheExamAndTheScoreReachesTheTeachersServer()
{
    const QString name = home_.filePath(QStringLiteral("fractions.qve"));
    QVERIFY(GenerateExam(name));
    // The teacher's account was checked on the server entered.
    QCOMPARE(server_->requests(), QStringList{QStringLiteral("/send_mail.php")});
    QCOMPARE(
        FormField(LocalHttpServer::Body(server_->received().first()), QStringLiteral("action")),
        QStringLiteral("verify"));
    // Generating the exam also made the server entered in the dialog the configured one for this
    // process.
    QCOMPARE(QHttp_Proxy::ConfiguredHost(), ServerHost());

    // A student installation: the packages as "-student" loads them.
    LoadProgramPackages(false);
    QCOMPARE(PackageValues().value(QStringLiteral("exam")), QVariant(true));
    ApplicationWindow student;
    QVERIFY(!student.Exam().teacher);
    ModalDriver driver;
    // The file holds no student name yet, so opening it asks for one. The answer is queued first
    // because the dialog runs inside OpenFile.
    driver.Then("StudentIdDialog", [](QWidget *dialog) {
        static_cast<StudentIdDialog *>(dialog)->idEditor->setText(QStringLiteral("Ann Lee"));
        static_cast<StudentIdDialog *>(dialog)->accept();
        return true;
    });
    student.OpenFile(name, QString(), QString(), false);
    QVERIFY(driver.Finished());
    QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
    QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
    // The title page and the two problems.
    QCOMPARE(student.Tabs()->count(), 3);
    QCOMPARE(ExamMenuEntries(student),
             (QStringList{QStringLiteral("&Send score"), QStringLiteral("&Take exam")}));

    // One of two answered correctly.
    auto *first = qobject_cast<ProblemPaper *>(student.PageAt(1));
    auto *second = qobject_cast<ProblemPaper *>(student.PageAt(2));
    // Answer 0 is correct on both pages. Ticking 0 on the first and 2 on the second gives one
    // right and one wrong, hence 50% (1 of 2).
    first->answerTable->selectButtons[0]->click();
    second->answerTable->selectButtons[2]->click();
    QCOMPARE(student.ScoreText(), QStringLiteral("50% (1 of 2)"));

    student.sendScore();
    QVERIFY(student.Exam().scoresSent);
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Score: 50% (1 of 2)")});
    // The first request is the teacher's "verify" from generating the exam, the second is the
    // score.
    QCOMPARE(server_->requests().size(), 2);
    const QByteArray request = server_->received().last();
    QVERIFY(request.startsWith("POST /send_mail.php HTTP/1.1\r\n"));
    const QByteArray body = LocalHttpServer::Body(request);
    QCOMPARE(FormField(body, QStringLiteral("action")), QStringLiteral("sendmail"));
    QCOMPARE(FormField(body, QStringLiteral("subject")),
             QStringLiteral("Grade Report - Fractions - Ann Lee - 50% (1 of 2)"));
    const QStringList lines = FormField(body, QStringLiteral("body")).split(QLatin1Char('\n'));
    QCOMPARE(
        lines.mid(0, 5),
        (QStringList{QStringLiteral("Teacher: msmith"), QStringLiteral("Exam: Fractions"),
                     QStringLiteral("File name: fractions.qve"), QStringLiteral("Student: Ann Lee"),
                     QStringLiteral("Student score: 50% (1 of 2)")}));
    // The date changes from run to run, so only the label in front of it is compared.
    QVERIFY(lines.value(5).startsWith(QStringLiteral("Date of submission: ")));
    QVERIFY(!FormField(body, QStringLiteral("date")).isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                .match(FormField(body, QStringLiteral("msgid")))
                .hasMatch());
    QCOMPARE(FormField(body, QStringLiteral("token")), QStringLiteral("msmith"));
    // Signed with the teacher's password, which never travels.
    QCOMPARE(LocalHttpServer::HeaderValue(request, "x-mac"),
             ToHex(HmacSha256(body, QByteArrayLiteral("pw"))).toLatin1());
    // The random message id cannot trip this check, since it has hexadecimal digits only and so
    // contains neither "p" nor "w".
    QVERIFY(!body.contains("pw"));
}

void StudentExamTest::emptyScoreServerIsRefusedBeforeAnyRequest_data()
{
    // clang-format off
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty")
        << ""
        << "Please enter the score server that your school gave you: the scores of your students "
           "are sent there.";
    // Blanks alone count as no server at all and get the same message as the empty field.
    QTest::newRow("blank") << "   "
                           << "Please enter the score server that your school gave you: the scores "
                              "of your students are sent there.";
    // Text that was typed but is no host name gets a message of its own, which quotes it.
    QTest::newRow("not an address")
        << "scores example org"
        << "'scores example org' is not the address of a score server. Enter a host name, with a "
           "port if it needs one, for example scores.example.org:8080.";
    // clang-format on
}

// The host is checked before anything else happens: the test expects one message, no request to
// the server and no question for a file name.
void StudentExamTest::emptyScoreServerIsRefusedBeforeAnyRequest()
{
    QFETCH(QString, host);
    QFETCH(QString, message);
    ApplicationWindow teacher;
    TestSupport::WindowState::Teacher(teacher);
    teacher.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    teacher.NewExam();
    teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 3)->answerTable->SetAnswerChecked(0);
    int fileQuestions = 0;
    // Counts the questions for a file. The empty name returned would cancel the saving if one were
    // asked.
    teacher.SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        ++fileQuestions;
        return QString();
    });
    ModalDriver driver;
    driver.Then("TestPropertiesDialog", [host](QWidget *widget) {
        Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
        form.scoreHostEditor->setText(host);
        form.teacherTokenEditor->setText(QStringLiteral("msmith"));
        form.teacherKeyEditor->setText(QStringLiteral("pw"));
        form.buttonOk->click();
        return true;
    });
    // The refusal leaves the dialog open with what was typed.
    QString typedUser;
    // A second step for the same dialog. It can run only if the dialog is still there after the
    // refusal, and it cancels so that GenerateTest can return.
    driver.Then("TestPropertiesDialog", [&typedUser](QWidget *widget) {
        Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
        typedUser = form.teacherTokenEditor->text();
        form.buttonCancel->click();
        return true;
    });
    QVERIFY(!teacher.GenerateTest());
    QVERIFY(driver.Finished());
    QCOMPARE(boxes_->texts(), QStringList{message});
    QCOMPARE(typedUser, QStringLiteral("msmith"));
    QVERIFY(server_->received().isEmpty());
    QCOMPARE(fileQuestions, 0);
}

void StudentExamTest::examWithoutAScoreServerTellsTheStudent()
{
    const QString name = home_.filePath(QStringLiteral("old.qve"));
    QVERIFY(GenerateExam(name));
    // An exam written before the teacher entered a server carries none.
    QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
        // Makes sure that a generated exam does carry the attribute. Otherwise removing it would
        // change nothing and the test would prove nothing.
        QVERIFY(root.hasAttribute(QStringLiteral("scoreHost")));
        root.removeAttribute(QStringLiteral("scoreHost"));
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    // The teacher's "verify" request has already been received, so later checks compare with this
    // number and not with zero.
    const int verified = server_->received().size();

    LoadProgramPackages(false);
    ApplicationWindow student;
    student.OpenFile(name, QString(), QString(), false);
    QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
    // The window is put into the state of closing first. The last check then shows that a score
    // which cannot be sent calls the closing off; without this line the flag might have been false
    // all along.
    TestSupport::WindowState::Closing(student);
    student.sendScore();
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral(
                                  "This exam does not say where scores go, so your score cannot "
                                  "be sent. Please ask your teacher for a new copy of the exam.")});
    QCOMPARE(server_->received().size(), verified);
    QVERIFY(!student.Exam().scoresSent);
    QVERIFY(!student.File().closing);
}

// Starts the built program as a process of its own, with the options a student installation uses,
// and judges it by its exit code and by what it writes to standard error.
void StudentExamTest::studentProgramOpensTheExamFile()
{
    const QString name = home_.filePath(QStringLiteral("taken.qve"));
    QVERIFY(GenerateExam(name));
    // A student who has begun already: the program asks no name.
    QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));

    QTemporaryDir userHome;
    for (const char *folder : {"config", "data", "cache", "runtime"})
        QVERIFY(QDir(userHome.path()).mkpath(QLatin1String(folder)));
    // Qt prints a warning when the runtime directory is not accessible to its owner alone, so the
    // permissions are set to 0700.
    QFile::setPermissions(userHome.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Starts from the current environment, so library paths and the like are kept, and then points
    // the home and XDG folders to the temporary directory. The program neither reads nor changes
    // the settings of whoever runs the test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), userHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       userHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), userHome.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       userHome.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       userHome.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QUELVAR_AUTOANSWER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUELVAR_QUIT_AFTER_START"), QStringLiteral("1"));
    // The start-up trace, off by default, shows that the start got through.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("quelvar.startup.debug=true"));
    // Together with "-platform offscreen" this keeps the run independent of a display.
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(userHome.path());
    program.start(TestSupport::ProgramDir() + QStringLiteral("/quelvar"),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-lang=en"), QStringLiteral("-student"), name});
    // Waits two minutes at most. If the program is still running then, for instance because a
    // dialog is waiting for input, the test fails here.
    QVERIFY(program.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(errors.contains(QStringLiteral("support email :")), qPrintable(errors));
    // Every message the program showed is written out; it showed none.
    QVERIFY2(!errors.contains(QStringLiteral("Quelvar:")), qPrintable(errors));
}

void StudentExamTest::problemPagesOpenAtTheirTop_data()
{
    // clang-format off
    QTest::addColumn<bool>("exam");
    QTest::newRow("teacher's problem set") << false;
    QTest::newRow("student's exam") << true;
    // clang-format on
}

// Writes a file with two long pages in a teacher window, opens it in a new window and checks the
// scroll position of both pages. The "exam" row goes through a student's exam, the other through
// the teacher's own problem set.
void StudentExamTest::problemPagesOpenAtTheirTop()
{
    QFETCH(bool, exam);
    const QString name =
        home_.filePath(exam ? QStringLiteral("long.qve") : QStringLiteral("long.qps"));
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        // The window gets a fixed size and is really shown, because scroll positions depend on a
        // layout that has been carried out.
        teacher.resize(800, 600);
        teacher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&teacher));
        teacher.NewExam();
        for (int n = 0; n < 2; ++n) {
            // More answers than a page shows at once.
            ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 14);
            teacher.Tabs()->setCurrentWidget(page);
            // Lets pending layout and scroll events run, so the position is read after the page
            // has settled.
            QApplication::processEvents();
            // A new page starts at its top too.
            QCOMPARE(page->ContentsY(), 0);
            page->description->setPlainText(QStringLiteral("Read the question twice."));
            page->answerTable->SetAnswerChecked(0);
        }
        teacher.Tabs()->setCurrentIndex(1);
        if (exam) {
            // SaveExamFile is called directly, without the properties dialog, so the score server
            // the dialog would have supplied is set by hand.
            TestSupport::TeacherExamState choices;
            choices.scoreHost = ServerHost();
            TestSupport::WindowState::TeacherExam(teacher, choices);
            QVERIFY(teacher.SaveExamFile(name));
        } else {
            teacher.SetFileDialog(
                [&](bool, const QString &, const QString &, const QString &) { return name; });
            QVERIFY(teacher.SaveAs(true));
        }
    }
    if (exam) {
        QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
            root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
        }));
        // Only the exam is opened as a student. The problem set keeps the teacher packages loaded
        // in init().
        LoadProgramPackages(false);
    }
    ApplicationWindow window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OpenFile(name, QString(), QString(), false);
    QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
    QCOMPARE(window.File().workspaceKind, exam ? 3 : 2);
    for (int index : {1, 2}) {
        window.Tabs()->setCurrentIndex(index);
        QApplication::processEvents();
        auto *page = qobject_cast<ProblemPaper *>(window.PageAt(index));
        QVERIFY(page);
        // The page must be taller than its viewport. A page that fits has nowhere to scroll, and
        // its position would be 0 in any case.
        QVERIFY2(page->ContentsHeight() > page->viewport()->height(),
                 qPrintable(QString::number(page->ContentsHeight())));
        QCOMPARE(page->ContentsY(), 0);
    }
}

// The student saved, sent the score and left without a question: the
// reopened exam did not know the score had gone, and sent it again unasked.
void StudentExamTest::sentMarkIsKeptLikeTheChosenAnswers()
{
    const QString name = home_.filePath(QStringLiteral("kept.qve"));
    QVERIFY(GenerateExam(name, true));
    QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    LoadProgramPackages(false);
    const int verified = server_->received().size();
    {
        ApplicationWindow student;
        student.OpenFile(name, QString(), QString(), false);
        QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
        QVERIFY(student.Exam().allowSave);
        qobject_cast<ProblemPaper *>(student.PageAt(1))->answerTable->selectButtons[0]->click();
        // Saving before the score is sent leaves the sent mark as the only change, so the unsaved
        // state found below can come from nothing else.
        QVERIFY(student.Save());
        boxes_->clear();
        student.sendScore();
        QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Score: 50% (1 of 2)")});
        QCOMPARE(server_->received().size(), verified + 1);
        // Leaving asks whether to save, as it does after a new tick.
        QVERIFY(!student.File().saved);
        boxes_->clear();
        boxes_->QueueAnswer(QMessageBox::Yes);
        QVERIFY(student.CloseWorkspace());
        QCOMPARE(boxes_->texts(),
                 QStringList{QStringLiteral("Do you want to save the changes in kept.qve?")});
    }
    boxes_->clear();
    // A new window knows only what the file holds, so the mark and the tick found here must have
    // been saved.
    ApplicationWindow again;
    again.OpenFile(name, QString(), QString(), false);
    QVERIFY(again.Exam().scoresSent);
    QVERIFY(qobject_cast<ProblemPaper *>(again.PageAt(1))->answerTable->IsAnswerChecked(0));
    boxes_->QueueAnswer(QMessageBox::No);
    again.sendScore();
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Already sent scores\nDo you want to resend?")});
    // After "No" the count is still the one from the first sending.
    QCOMPARE(server_->received().size(), verified + 1);
}

void StudentExamTest::sentMarkOutlivesAnswersNotSaved_data()
{
    // clang-format off
    QTest::addColumn<bool>("allowSave");
    QTest::addColumn<bool>("idInFile");
    QTest::addColumn<QString>("leaving");
    QTest::newRow("may save, No to saving")
        << true << true << "Do you want to save the changes in sent.qve?";
    // The name is given in a dialog and is not in the file. Since the answers are not saved, the
    // second opening asks for it again.
    QTest::newRow("id asked at opening, No to saving")
        << true << false << "Do you want to save the changes in sent.qve?";
    QTest::newRow("may not save, exits anyway")
        << false << true
        << "You have modified sent.qve, but you are not allowed to save.\nDo you really want to exit?";
    // clang-format on
}

// The student sent the score and left without saving his answers: the
// reopened exam did not know the score had gone, and sent it again unasked.
void StudentExamTest::sentMarkOutlivesAnswersNotSaved()
{
    QFETCH(bool, allowSave);
    QFETCH(bool, idInFile);
    QFETCH(QString, leaving);
    const QString name = home_.filePath(QStringLiteral("sent.qve"));
    // The rows share one file name. GenerateExam checks that the file exists, and one left by the
    // previous row would satisfy that check.
    QFile::remove(name);
    QVERIFY(GenerateExam(name, allowSave));
    if (idInFile)
        QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
            root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
        }));
    LoadProgramPackages(false);
    const int verified = server_->received().size();
    // Used for both openings, each with its own driver. With the name already in the file no step
    // is queued, and the driver has nothing to wait for.
    auto giveId = [](ModalDriver &driver) {
        driver.Then("StudentIdDialog", [](QWidget *dialog) {
            static_cast<StudentIdDialog *>(dialog)->idEditor->setText(QStringLiteral("Ann Lee"));
            static_cast<StudentIdDialog *>(dialog)->accept();
            return true;
        });
    };
    {
        ApplicationWindow student;
        ModalDriver driver;
        if (!idInFile)
            giveId(driver);
        student.OpenFile(name, QString(), QString(), false);
        QVERIFY(driver.Finished());
        QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
        QCOMPARE(student.Exam().allowSave, allowSave);
        qobject_cast<ProblemPaper *>(student.PageAt(1))->answerTable->selectButtons[0]->click();
        student.Actions().sendScore->trigger();
        QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Score: 50% (1 of 2)")});
        QCOMPARE(server_->received().size(), verified + 1);
        // Exit, and the answers are not kept.
        boxes_->clear();
        // The two questions are put the opposite way round: "No" to saving and "Yes" to exiting
        // both leave without keeping the answers.
        boxes_->QueueAnswer(allowSave ? QMessageBox::No : QMessageBox::Yes);
        student.Actions().exit->trigger();
        QCOMPARE(boxes_->texts(), QStringList{leaving});
        // The exit has closed the workspace, so the window has no tabs left.
        QVERIFY(!student.Tabs());
    }
    boxes_->clear();
    ApplicationWindow again;
    ModalDriver driver;
    if (!idInFile)
        giveId(driver);
    again.OpenFile(name, QString(), QString(), false);
    QVERIFY(driver.Finished());
    QCOMPARE(again.File().workspaceKind, int(kStudentExamWorkspace));
    QVERIFY(again.Exam().scoresSent);
    // Only the mark was written: the tick went with the answers.
    QVERIFY(!qobject_cast<ProblemPaper *>(again.PageAt(1))->answerTable->IsAnswerChecked(0));
    QVERIFY(boxes_->texts().isEmpty());
    boxes_->QueueAnswer(QMessageBox::No);
    again.Actions().sendScore->trigger();
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Already sent scores\nDo you want to resend?")});
    QCOMPARE(server_->received().size(), verified + 1);
    // Sent again after the question, the score still goes.
    boxes_->clear();
    boxes_->QueueAnswer(QMessageBox::Yes);
    again.sendScore();
    // One request from the first sending and one from this, on top of the teacher's "verify". The
    // score is now 0% because the tick was not kept.
    QCOMPARE(server_->received().size(), verified + 2);
    QCOMPARE(boxes_->texts(),
             (QStringList{QStringLiteral("Already sent scores\nDo you want to resend?"),
                          QStringLiteral("Score: 0% (0 of 2)")}));
}

// Nothing went to the teacher: the exam file is as it was, and the next
// sending asks nothing.
void StudentExamTest::cancelledSendingLeavesTheExamFileAlone()
{
    const QString name = home_.filePath(QStringLiteral("refused.qve"));
    QVERIFY(GenerateExam(name, true));
    QVERIFY(TestSupport::RewriteExam(name, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read after the student name was written in, so the comparison at the end covers only what
    // the student's window did to the file.
    const QByteArray before = file.readAll();
    file.close();
    LoadProgramPackages(false);
    LocalHttpServer::Reply refused;
    // The status the server answers with here is reported to the student as incorrect teacher
    // data, and the exam must not count as sent.
    refused.status = 403;
    server_->Serve(QStringLiteral("/send_mail.php"), refused);
    {
        ApplicationWindow student;
        student.OpenFile(name, QString(), QString(), false);
        QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
        student.sendScore();
        QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Error: incorrect teacher data")});
        QVERIFY(!student.Exam().scoresSent);
        // Nothing has to be saved at this point, so closing goes through without an answer being
        // queued.
        QVERIFY(student.CloseWorkspace());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    boxes_->clear();
    // Serving the same path again replaces the refusal, so the second attempt can succeed.
    server_->Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    ApplicationWindow again;
    again.OpenFile(name, QString(), QString(), false);
    QVERIFY(!again.Exam().scoresSent);
    again.sendScore();
    // The score is the only text shown: a question about sending again would be in this list
    // before it.
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Score: 0% (0 of 2)")});
}

void StudentExamTest::graphAnswerReachesTheStudent_data()
{
    // clang-format off
    QTest::addColumn<QString>("question");
    QTest::newRow("equation") << "x+2=5";
    QTest::newRow("inequality") << "x+2<5";
    QTest::newRow("inequality the other way") << "2x-1>3";
    // The questions are typed as key strokes. {Right} moves the cursor out of the exponent, so
    // that "=4" is not typed into the power.
    QTest::newRow("quadratic") << "x^2{Right}=4";
    QTest::newRow("quadratic with a factor") << "x^2{Right}-3x=0";
    // clang-format on
}

// The Graph tick of an answer showed its number line to the teacher, but the
// student's cell was empty, and after the teacher reopened the problem set
// the box was unticked and greyed, and the next save dropped it.
void StudentExamTest::graphAnswerReachesTheStudent()
{
    QFETCH(QString, question);
    const QString exam = home_.filePath(QStringLiteral("graphed.qve"));
    const QString set = home_.filePath(QStringLiteral("graphed.qps"));
    QFile::remove(exam);
    QFile::remove(set);
    // Ticked, hidden behind its picture, and the only such answer.
    const auto graphed = [](ApplicationWindow &window, int answer, bool ticks) {
        auto *page = qobject_cast<ProblemPaper *>(window.PageAt(1));
        QVERIFY(page);
        TestAnswerTable &table = *page->answerTable;
        for (int i = 0; i < table.rowCount; ++i) {
            const bool shown = page->data->lines[size_t(i + 1)]->visible;
            QCOMPARE(shown, i != answer);
            // The ticks are compared in the problem set only. For the opened exam the caller
            // passes false, and the hidden line and the picture have to do.
            if (ticks)
                QCOMPARE(table.IsGraphChecked(i), i == answer);
        }
        QVERIFY(table.HasGraphPicture(answer));
        const QImage picture = table.graphPictures[size_t(answer)]->toImage();
        // Counts the pixels that are not white. More than 100 are required, so an empty picture or
        // a few stray dots do not pass for a graph.
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixelColor(x, y) != Qt::white ? 1 : 0;
        QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
    };
    // Generating decides where the correct answer goes, so its index is read from the page and
    // kept for the later stages. It stays -1 until then.
    int correct = -1;
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.NewExam();
        ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 3);
        // The question has to be typed before the button is pressed, because the answers are
        // generated from it.
        KeyScript::Type(page->data->FirstLine(), question);
        page->answerTable->generateAlgebraicButton->click();
        QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
        correct = page->answerTable->CheckedAnswer();
        QVERIFY(correct >= 0);
        // A click, and not a plain change of the box, so that the reaction to a user's click runs
        // too.
        page->answerTable->graphBoxes[size_t(correct)]->click();
        graphed(teacher, correct, true);
        teacher.SetFileDialog(
            [&](bool, const QString &, const QString &, const QString &) { return set; });
        QVERIFY(teacher.SaveAs(true));
    }
    // Reopened and saved again, twice: the tick stays.
    for (int round = 0; round < 2; ++round) {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.OpenFile(set, QString(), QString(), false);
        QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
        graphed(teacher, correct, true);
        QVERIFY(qobject_cast<ProblemPaper *>(teacher.PageAt(1))
                    ->answerTable->graphBoxes[size_t(correct)]
                    ->isEnabled());
        // Nothing was edited after opening, so the window is marked as changed to give Save
        // something to write.
        TestSupport::WindowState::Unsaved(teacher);
        QVERIFY(teacher.Save());
        // The exam is written in the last round, from a problem set that has by then been saved
        // and reopened twice.
        if (round == 1) {
            TestSupport::TeacherExamState choices;
            choices.scoreHost = ServerHost();
            TestSupport::WindowState::TeacherExam(teacher, choices);
            QVERIFY(teacher.SaveExamFile(exam));
        }
    }
    // The teacher's view of the exam, and the student's exam.
    {
        ApplicationWindow preview;
        TestSupport::WindowState::Teacher(preview);
        preview.OpenFile(exam, QString(), QString(), false);
        QCOMPARE(preview.File().workspaceKind, int(kTeacherExamWorkspace));
        graphed(preview, correct, false);
    }
    // Done after the teacher's preview, which thus opens the exam as it was generated. The name
    // keeps the student's opening from asking for one.
    QVERIFY(TestSupport::RewriteExam(exam, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    LoadProgramPackages(false);
    ApplicationWindow student;
    student.OpenFile(exam, QString(), QString(), false);
    QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
    graphed(student, correct, false);
    QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
}

// Supplies main() with an application object, which the windows need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(StudentExamTest)
#include "tst_studentexam.moc"
