// A teacher's problem set saved, closed and reopened: the answer table's Graph boxes and picture
// marks come back as they were saved, and a set opened without a problem it could not read says
// so before a student exam is made of it.
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/TestAnswerTable.h"
#include "document/exam/TestPropertiesDialog.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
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

#include <QAbstractButton>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::LocalHttpServer;
using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// The package values a teacher's start-up loads.
void LoadTeacherPackages()
{
    // Starts from an empty set, so values of an earlier test cannot mix with the loaded ones. A
    // failed QVERIFY2 in a helper only leaves the helper: the failure is recorded, but the calling
    // test goes on.
    PackageValues().clear();
    QuelvarPackages loader(TestSupport::ProgramDir());
    QVERIFY2(loader.Load(QStringLiteral("main.qvp")), qPrintable(loader.lastError()));
    QVERIFY2(loader.Load(QStringLiteral("level.qvp")), qPrintable(loader.lastError()));
    QVERIFY2(loader.Load(QStringLiteral("quelvar.qvp")), qPrintable(loader.lastError()));
}

// A file that cannot be opened gives the same empty array as an empty file. Marks() turns either
// into "unreadable", since neither parses as XML.
QByteArray ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Per problem, per answer: the marks of its answer node ("p" graphPicture,
// "c" graphChecked, "v" answerVisible), as the file holds them.
QStringList Marks(const QString &name)
{
    QDomDocument document;
    if (!document.setContent(ReadFile(name)))
        return {QStringLiteral("unreadable")};
    QStringList marks;
    // One string per problem, in file order, so a failed comparison shows which problem moved.
    for (QDomElement problem =
             document.documentElement().firstChildElement(QStringLiteral("EProblem"));
         !problem.isNull(); problem = problem.nextSiblingElement(QStringLiteral("EProblem"))) {
        QStringList answers;
        // The first node of a problem is its question and carries no answer marks, so it is
        // skipped. The flag starts anew for each problem.
        bool question = true;
        for (QDomElement node = problem.firstChildElement(QStringLiteral("node")); !node.isNull();
             node = node.nextSiblingElement(QStringLiteral("node"))) {
            if (question) {
                question = false;
                continue;
            }
            QString mark;
            // The letters are added in a fixed order. An answer with graphPicture and graphChecked
            // both "1" gives "pc", and one with none of the three gives "-". Without the dash an
            // unmarked answer would leave only a blank, and its position would be hard to read.
            if (node.attribute(QStringLiteral("graphPicture")) == QLatin1String("1"))
                mark += QLatin1Char('p');
            if (node.attribute(QStringLiteral("graphChecked")) == QLatin1String("1"))
                mark += QLatin1Char('c');
            if (node.attribute(QStringLiteral("answerVisible")) == QLatin1String("1"))
                mark += QLatin1Char('v');
            answers << (mark.isEmpty() ? QStringLiteral("-") : mark);
        }
        marks << answers.join(QLatin1Char(' '));
    }
    return marks;
}

// Null when the page at that index is no problem page. In these files the problems start at index
// 1.
ProblemPaper *Problem(ApplicationWindow &window, int index)
{
    return qobject_cast<ProblemPaper *>(window.PageAt(index));
}

// Per answer of the page: "G" an enabled Graph box, "g" a greyed one, then
// "p" when the cell has a picture.
QString Boxes(ProblemPaper *page)
{
    // A text instead of a crash when the page is null, so the comparison fails with a readable
    // message.
    if (!page)
        return QStringLiteral("no page");
    TestAnswerTable &table = *page->answerTable;
    QStringList boxes;
    // Two answers, the first with a usable box and a picture and the second with a greyed box and
    // none, give "Gp g".
    for (int i = 0; i < table.rowCount; ++i)
        boxes << QString(table.graphBoxes[size_t(i)]->isEnabled() ? QLatin1Char('G')
                                                                  : QLatin1Char('g')) +
                     (table.HasGraphPicture(i) ? QStringLiteral("p") : QString());
    return boxes.join(QLatin1Char(' '));
}

void SaveAs(ApplicationWindow &window, const QString &name)
{
    // The replacement answers at once with the given name, so no real file dialog waits for a
    // user. The name is captured by value because the window keeps the function after this helper
    // has returned.
    window.SetFileDialog(
        [name](bool, const QString &, const QString &, const QString &) { return name; });
    QVERIFY(window.SaveAs(true));
}

} // namespace

class ReopenedProblemSetsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void graphBoxesAndMarksComeBackAsSaved_data();
    void graphBoxesAndMarksComeBackAsSaved();
    void studentExamOfAHalfReadSetAsksFirst_data();
    void studentExamOfAHalfReadSetAsksFirst();

private:
    // The authority is host and port without the scheme. It has to be asked for again in each
    // test, because init() starts a new server every time.
    QString ServerHost() const { return QUrl(server_->BaseUrl()).authority(); }

    // One directory for all tests of the class, removed with it. Files of an earlier row are still
    // there, which is why the tests delete theirs before they start.
    QTemporaryDir home_;
    std::unique_ptr<LocalHttpServer> server_;
    std::unique_ptr<MessageBoxRecorder> boxes_;
};

// Runs once before the first test, so no window is created while the user's real settings are
// still in use.
void ReopenedProblemSetsTest::initTestCase()
{
    TestSupport::IsolateUserSettings(home_.path());
}

void ReopenedProblemSetsTest::init()
{
    // The order matters: the server must be running before its address can be given to
    // QHttp_Proxy, and both must be ready before a test opens a window.
    server_ = std::make_unique<LocalHttpServer>();
    QVERIFY(server_->Start());
    server_->Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    QHttp_Proxy::SetConfiguredHost(ServerHost());
    // A new recorder for each test, so the counts and positions checked below start from zero.
    boxes_ = std::make_unique<MessageBoxRecorder>();
    LoadTeacherPackages();
}

void ReopenedProblemSetsTest::cleanup()
{
    // Recorder and server go after each row, before init() builds the next pair.
    boxes_.reset();
    server_.reset();
}

void ReopenedProblemSetsTest::cleanupTestCase()
{
    PackageValues().clear();
}

void ReopenedProblemSetsTest::graphBoxesAndMarksComeBackAsSaved_data()
{
    // clang-format off
    QTest::addColumn<QString>("question"); // as pasted
    // Counted from 0 among the answers: 1 ticks the second answer's box, 0 the first one's.
    QTest::addColumn<int>("ticked");       // the answer whose Graph box is ticked; -1 for none
    QTest::addColumn<bool>("graphical");   // graphical answers rather than algebraic ones
    QTest::newRow("equation") << "x+2=5" << -1 << false;
    QTest::newRow("inequality <") << "x+2<5" << -1 << false;
    QTest::newRow("inequality >, one ticked") << "2x-1>3" << 1 << false;
    QTest::newRow("inequality <=") << "3x<=6" << -1 << false;
    QTest::newRow("inequality >=") << "5-x>=2" << -1 << false;
    QTest::newRow("quadratic") << "x^2=4" << -1 << false;
    QTest::newRow("radical") << "x\u00DD2+1=3" << -1 << false;
    QTest::newRow("system") << "x+y=3;x-y=1" << -1 << false;
    QTest::newRow("system, one ticked") << "2x+y=5;x-y=1" << 0 << false;
    QTest::newRow("radical equal to a line") << "x\u00DD2=x-2" << -1 << false;
    QTest::newRow("quadratic inequality") << "x^2<4" << -1 << false;
    QTest::newRow("fraction") << "x/2+1=3" << -1 << false;
    QTest::newRow("decimal") << "0.5x=2" << -1 << false;
    QTest::newRow("graphical line") << "y=2x+1" << -1 << true;
    QTest::newRow("graphical inequality") << "x+2<5" << -1 << true;
    // clang-format on
}

// After a reopen only the ticked answer's Graph box could be used, and each
// save moved the marks: inequalities lost their pictures.
void ReopenedProblemSetsTest::graphBoxesAndMarksComeBackAsSaved()
{
    QFETCH(QString, question);
    QFETCH(int, ticked);
    QFETCH(bool, graphical);
    const QString set = home_.filePath(QStringLiteral("graphs.qps"));
    // All rows use the same file name, so a file left by the previous row must not be mistaken for
    // this one's.
    QFile::remove(set);
    QString generatedBoxes;
    {
        // The block destroys the first window before the set is opened again, so nothing but the
        // file can carry the state over.
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.NewExam();
        ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 4);
        TestAnswerTable::ReplaceLineTree(page->data, 0, AnswerLines::Parsed(question));
        (graphical ? page->answerTable->generateGraphicButton
                   : page->answerTable->generateAlgebraicButton)
            ->click();
        QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
        if (ticked >= 0) {
            // click() does nothing on a disabled button, so a greyed box would otherwise leave the
            // row untested.
            QVERIFY(page->answerTable->graphBoxes[size_t(ticked)]->isEnabled());
            page->answerTable->graphBoxes[size_t(ticked)]->click();
        }
        // Taken after the tick and before the save, which is the state every reopen has to
        // reproduce.
        generatedBoxes = Boxes(page);
        SaveAs(teacher, set);
    }
    // Marks and raw bytes of the first save are the reference for all later ones.
    const QStringList marks = Marks(set);
    const QByteArray first = ReadFile(set);
    // The second round opens a file that a reopened window wrote. A mark that moves by one place
    // on every save, or a loss that needs two passes, shows up here.
    for (int round = 0; round < 2; ++round) {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.OpenFile(set, QString(), QString(), false);
        QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
        // Every box is as usable as it was when the file was written.
        QCOMPARE(Boxes(Problem(teacher, 1)), generatedBoxes);
        // Nothing was edited after the opening, so the unsaved state is set by hand before Save()
        // is called.
        TestSupport::WindowState::Unsaved(teacher);
        QVERIFY(teacher.Save());
        QCOMPARE(Marks(set), marks);
    }
    // Stricter than the marks: two rounds of opening and saving must give back the file byte for
    // byte.
    QCOMPARE(ReadFile(set), first);

    // A box left unticked can be ticked after the reopen: the cell shows
    // the answer's picture.
    ApplicationWindow teacher;
    TestSupport::WindowState::Teacher(teacher);
    teacher.OpenFile(set, QString(), QString(), false);
    ProblemPaper *page = Problem(teacher, 1);
    QVERIFY(page);
    // Looks for the first answer whose box is enabled, not yet ticked, and has a picture; -1 means
    // there is none. In the rows with a ticked answer, that one is passed over.
    int free = -1;
    for (int i = 0; i < page->answerTable->rowCount && free < 0; ++i)
        if (page->answerTable->graphBoxes[size_t(i)]->isEnabled() &&
            !page->answerTable->IsGraphChecked(i) && page->answerTable->HasGraphPicture(i))
            free = i;
    if (graphical) {
        // A graphical answer is its picture; there is nothing to tick.
        QCOMPARE(free, -1);
        return;
    }
    QVERIFY(free >= 0);
    // The same click that a user would make, on a box that came from the file and not from
    // generating the answers.
    page->answerTable->graphBoxes[size_t(free)]->click();
    QVERIFY(page->answerTable->IsGraphChecked(free));
    QVERIFY(!page->data->lines[size_t(free + 1)]->visible);
    QVERIFY(page->answerTable->HasGraphPicture(free));
    // Ticking a box counts as a change, so the window must now want to be saved.
    QVERIFY(!teacher.File().saved);
}

void ReopenedProblemSetsTest::studentExamOfAHalfReadSetAsksFirst_data()
{
    // clang-format off
    QTest::addColumn<bool>("goOn");
    // Selects which of the two commands is run; both must put the same question first.
    QTest::addColumn<bool>("publish");
    QTest::addColumn<bool>("fromExam"); // the teacher's view of an exam file, not a problem set
    QTest::newRow("generating, cancelled") << false << false << false;
    QTest::newRow("generating, gone on with") << true << false << false;
    QTest::newRow("publishing, cancelled") << false << true << false;
    QTest::newRow("exam view, cancelled") << false << false << true;
    QTest::newRow("exam view, gone on with") << true << false << true;
    // clang-format on
}

// The exam of a set opened without its unreadable second problem gave the
// student the others, renumbered, without a word.
void ReopenedProblemSetsTest::studentExamOfAHalfReadSetAsksFirst()
{
    QFETCH(bool, goOn);
    QFETCH(bool, publish);
    QFETCH(bool, fromExam);
    // The set is what gets opened, and the exam is what the command would write.
    const QString set = home_.filePath(QStringLiteral("three.qps"));
    const QString exam = home_.filePath(QStringLiteral("three.qve"));
    QFile::remove(set);
    // Removed as well, because the checks at the end decide by the existence of this file whether
    // anything was written.
    QFile::remove(exam);
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.NewExam();
        for (const QString &question : {"x+1=2", "x+2=3", "x+3=4"}) {
            ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 3);
            // Unlike in the test above, the question is typed into the page's first line, and the
            // first answer is marked before the set is saved.
            KeyScript::Type(page->data->FirstLine(), question);
            page->answerTable->SetAnswerChecked(0);
        }
        SaveAs(teacher, set);
    }
    // The second problem's question becomes a node no reader accepts.
    const auto breakSecond = [](QDomElement &root) {
        // Steps from the first problem to its sibling, so the problems on either side stay
        // readable. The first node of a problem is its question, and the text within its type
        // element is what gets replaced.
        QDomElement second = root.firstChildElement(QStringLiteral("EProblem"))
                                 .nextSiblingElement(QStringLiteral("EProblem"));
        QDomElement type = second.firstChildElement(QStringLiteral("node"))
                               .firstChildElement(QStringLiteral("type"));
        QVERIFY(!type.isNull());
        // A DOM node belongs to the document that created it, so the new text comes from the
        // root's own document. This lets the same function serve both the plain file and the exam.
        type.replaceChild(root.ownerDocument().createTextNode(QStringLiteral("Bogus")),
                          type.firstChild());
    };
    // Stays the problem set unless the row asks for the exam view.
    QString opened = set;
    if (fromExam) {
        const QString source = home_.filePath(QStringLiteral("source.qve"));
        QFile::remove(source);
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        // The set is opened while still intact and saved as an exam with all three problems. Only
        // then is the second one broken inside the exam, so that the damage is met when the exam
        // is opened.
        teacher.OpenFile(set, QString(), QString(), false);
        TestSupport::TeacherExamState choices;
        // The exam carries the local server's address, so no other host is contacted.
        choices.scoreHost = ServerHost();
        TestSupport::WindowState::TeacherExam(teacher, choices);
        QVERIFY(teacher.SaveExamFile(source));
        QVERIFY(TestSupport::RewriteExam(source, breakSecond));
        opened = source;
    } else {
        // A problem set is plain XML and can be rewritten directly, while an exam goes through
        // RewriteExam().
        QDomDocument document;
        QVERIFY(document.setContent(ReadFile(set)));
        QDomElement root = document.documentElement();
        breakSecond(root);
        // The file object ends with this block, which flushes and closes the file before the
        // window opens it.
        QFile file(set);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toByteArray());
    }

    ApplicationWindow teacher;
    TestSupport::WindowState::Teacher(teacher);
    // The window takes over an in-memory store before it opens the file, so that is where its
    // secrets go during the test.
    teacher.SetSecrets(std::make_unique<TestSupport::MemorySecretStore>());
    teacher.OpenFile(opened, QString(), QString(), false);
    QCOMPARE(teacher.File().workspaceKind,
             int(fromExam ? kTeacherExamWorkspace : kProblemSetWorkspace));
    // Two readable problems and the page before them make three tabs; the broken problem gets
    // none.
    QCOMPARE(teacher.Tabs()->count(), 3);
    QCOMPARE(boxes_->texts().size(), 2); // the page's error, and what the set opened without
    const QString leftOut = boxes_->texts().at(1);
    QVERIFY2(leftOut.contains(QLatin1String("opened without the pages it could not read")),
             qPrintable(leftOut));
    // The messages of the opening are dropped, so the first box shown below is the command's
    // question.
    boxes_->clear();

    // Counts the calls for a file name. A cancelled command must not get this far, and one that
    // goes on is given the exam's path when it wants to save.
    int fileQuestions = 0;
    teacher.SetFileDialog([&](bool save, const QString &, const QString &, const QString &) {
        ++fileQuestions;
        return save ? exam : QString();
    });
    ModalDriver driver;
    const QString host = ServerHost();
    // Only a command that goes on reaches the properties dialog. In the cancelled rows no handler
    // is queued, as no dialog is expected.
    if (goOn)
        driver.Then("TestPropertiesDialog", [host](QWidget *widget) {
            Ui::TestPropertiesDialog &form = *qobject_cast<TestPropertiesDialog *>(widget)->form;
            form.scoreHostEditor->setText(host);
            form.teacherTokenEditor->setText(QStringLiteral("msmith"));
            form.teacherKeyEditor->setText(QStringLiteral("pw"));
            form.buttonOk->click();
            return true;
        });
    // Queued before the command runs, because the question is asked and answered inside that call.
    boxes_->QueueAnswer(goOn ? QMessageBox::Yes : QMessageBox::No);
    const bool made = publish ? teacher.PublishTest() : teacher.GenerateTest();
    // Guards first() below, which must not be called on an empty list.
    QVERIFY(!boxes_->shown().isEmpty());
    const MessageBoxRecord &asked = boxes_->shown().first();
    // The problem is named by its place in the file, 2 of 3, and not by the numbers the remaining
    // ones have after opening.
    QVERIFY2(asked.text.contains(QLatin1String(
                 "opened without those of their file that could not be read: 'Problem 2'.")),
             qPrintable(asked.text));
    QVERIFY(asked.text.endsWith(QLatin1String("Do you wish to continue?")));
    // A bare Enter must not make the exam, so No is the default.
    QCOMPARE(asked.defaultButton, int(QMessageBox::No));
    QCOMPARE(asked.caption,
             publish ? QStringLiteral("Publish Exam") : QStringLiteral("Generate Exam"));
    if (!goOn) {
        // Cancelled: nothing is asked or written.
        QVERIFY(!made);
        // The question is the only box: a refusal is not followed by an error message.
        QCOMPARE(boxes_->shown().size(), 1);
        // Zero shows that the question comes before the file dialog, so a refusal leaves nothing
        // to undo. The server has received no request either.
        QCOMPARE(fileQuestions, 0);
        QVERIFY(!QFile::exists(exam));
        QVERIFY(server_->received().isEmpty());
        return;
    }
    QVERIFY(made);
    QVERIFY(driver.Finished());
    QVERIFY(QFile::exists(exam));
    // The exam is read back through RewriteExam(), whose callback here only counts and changes
    // nothing.
    int problems = 0;
    QVERIFY(TestSupport::RewriteExam(exam, [&problems](QDomElement &root) {
        for (QDomElement p = root.firstChildElement(QStringLiteral("EProblem")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("EProblem")))
            ++problems;
    }));
    // Three problems were written and one could not be read, so going on makes an exam of the
    // other two.
    QCOMPARE(problems, 2);
}

QTEST_MAIN(ReopenedProblemSetsTest)
#include "tst_reopenedproblemsets.moc"
