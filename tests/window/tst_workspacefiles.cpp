// Workspace files through the main window: save and reopen, exams, refusals, damaged files, other
// instances, export and close.
#include "app/EncryptedBlob.h"
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/NodeXml.h"
#include "document/Paper.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ExamProblemXml.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/exam/StudentIdDialog.h"
#include "document/exam/TestAnswerTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "platform/ExamLockFile.h"
#include "support/AnswerLines.h"
#include "support/ExamRewrite.h"
#include "support/KeyScript.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QDir>
#include <QDomCDATASection>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file, so a wrong path
// shows up as a failed comparison or a document that does not parse.
QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing truncates what was there. The file object closes as the function returns, so
// the bytes are on disk before a window opens the file. A failing check here marks the test as
// failed but leaves only this helper; the calling test runs on.
void WriteAll(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The shown lines of every page, in the tree text form.
QStringList ShownLines(ApplicationWindow &window)
{
    QStringList pages;
    // PageAt gives null past the last page, which ends the walk without asking the tabs for a
    // count.
    for (int index = 0; window.PageAt(index); ++index) {
        QStringList lines;
        for (const auto &line : window.PageAt(index)->data->lines)
            if (line->visible)
                lines << TreeText::Write(line->root);
        // A page becomes one string with a bar between lines, so n shown lines give n-1 bars.
        // Tests count the bars to learn how many steps a page shows.
        pages << lines.join(QStringLiteral(" | "));
    }
    return pages;
}

// Every line of every page, hidden ones too, in the tree text form.
QStringList AllLines(ApplicationWindow &window)
{
    QStringList pages;
    for (int index = 0; window.PageAt(index); ++index) {
        QStringList lines;
        // The mark makes a line that changes from shown to hidden across a save count as a
        // difference, even where its tree is the same.
        for (const auto &line : window.PageAt(index)->data->lines)
            lines << (line->visible ? QString() : QStringLiteral("(hidden) ")) +
                         TreeText::Write(line->root);
        pages << lines.join(QStringLiteral(" | "));
    }
    return pages;
}

// An exam file of one empty problem, written by a teacher's problem set.
bool WriteSmallExam(const QString &name)
{
    // The window lives for this call alone, so the caller starts with the file on disk and no
    // teacher window open.
    ApplicationWindow teacher;
    TestSupport::WindowState::Teacher(teacher);
    teacher.NewExam();
    teacher.Tabs()->AddProblemPage();
    return teacher.SaveExamFile(name);
}

// The keys go to whatever line the page holds as current. The tests call this on a page before any
// steps are made, when that is the question; answer lines are typed into directly with KeyScript.
void TypeOnPage(Paper *page, const QString &keys)
{
    KeyScript::Type(page->CurrentLine(), keys);
}

// Answers every save dialog with the next name of the list; an empty list cancels.
struct FileAnswers
{
    // Taken from the front, one for each dialog. A name that is refused in the overwrite question
    // needs a second entry for the dialog that follows.
    QStringList names;
    // One title is added for each dialog, so comparing the whole list also checks how often a
    // dialog came up.
    QStringList titles;
    // The path each dialog was told to start at, in step with the titles.
    QStringList starts;
    // The callback keeps a pointer to this object, so the object must stay where it is and outlive
    // the last dialog the window asks for.
    void Attach(ApplicationWindow &window)
    {
        window.SetFileDialog(
            [this](bool, const QString &title, const QString &, const QString &start) {
                titles << title;
                starts << start;
                // The empty string stands for a cancelled dialog. The test for an empty list must
                // come first, as takeFirst needs an element.
                return names.isEmpty() ? QString() : names.takeFirst();
            });
    }
};

} // namespace

// Each test drives real windows in this process, lets them write files into a shared temporary
// folder, and then reads those files back, either as XML or through a second window. Message boxes
// go to the recorder, which keeps their texts and gives the queued answers, so a test can compare
// the exact list of messages; an empty list means nothing was reported. Other instances are not
// started: a callback collects their arguments instead.
class WorkspaceFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Its place before initTestCase does not matter: Qt Test runs initTestCase ahead of all tests,
    // and the remaining slots in the order they are declared.
    void problemSetPagesAreReadFromTheirElements();
    void initTestCase();
    // Qt Test calls this before each test and again before each data row, so messages and queued
    // answers of one row do not reach the next.
    void init();
    void worksheetSavesWithTypeLineAndReopensWithSameTabs();
    void studentIsRefusedProblemSetsAndTemplates_data();
    void studentIsRefusedProblemSetsAndTemplates();
    void examFileRoundTripsAndDeciphersToTheExamWorkspace();
    void examWithoutStudentIdAsksAndCancelOpensNothing();
    void examLockHeldElsewhereRefusesTheExam();
    void damagedFilesSayWhyAndLoseNothing_data();
    void damagedFilesSayWhyAndLoseNothing();
    void damagedCountSaysSoAndKeepsWhatTheFileHolds_data();
    void damagedCountSaysSoAndKeepsWhatTheFileHolds();
    void secondDocumentGoesToAnotherInstance();
    void examPreviewGoesToAPrivateTemporaryFile();
    void saveDialogAddsExtensionAndAsksBeforeReplacing();
    void failedSaveKeepsNameAndReports();
    void exportWritesOneParagraphPerShownLine();
    void closeAsksOnlyAboutChanges();
    void everyLineReopensAsSaved_data();
    void everyLineReopensAsSaved();
    void problemSetAndExamReopenAsSaved();
    void partlyReadFileIsNotWrittenOver_data();
    void partlyReadFileIsNotWrittenOver();

private:
    // The folder is shared by all tests and rows. A test that saves through the dialog in several
    // rows removes its file first, since SaveAs would otherwise ask whether to overwrite the file
    // of the row before.
    QString Path(const QString &name) const { return folder_.filePath(name); }

    // Handed over as the place of the user settings. Both temporary directories are deleted with
    // the test object.
    QTemporaryDir home_;
    QTemporaryDir folder_;
    // Held by pointer so that init can end one recorder before it builds the next.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder_;
};

void WorkspaceFilesTest::initTestCase()
{
    // Comes first, before any window exists, so that no window works with the settings of the user
    // who runs the tests.
    TestSupport::IsolateUserSettings(home_.path());
    AnswerLines::EnableAllTypes();
    // The package switches are shared by the whole process. These two stay on for all tests; a
    // test that needs another switch changed puts it back through a guard object.
    PackageValues()[QStringLiteral("exam")] = true;
    PackageValues()[QStringLiteral("action/Save")] = true;
}

void WorkspaceFilesTest::init()
{
    // The old recorder goes first: going, it takes the answerer away.
    recorder_.reset();
    // Assigning without the reset above would build the new recorder while the old one still
    // lived, and the old one's destructor would then take away the answerer just installed.
    recorder_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

// Two pages with steps are saved, thrown away and reopened in the same window; the shown lines,
// the tab name and the current tab must all return.
void WorkspaceFilesTest::worksheetSavesWithTypeLineAndReopensWithSameTabs()
{
    ApplicationWindow window;
    window.NewWorkspace();
    TypeOnPage(window.PageAt(0), QStringLiteral("(2+3)*4-6/2"));
    window.PageAt(0)->Simplify();
    window.PageAt(0)->Simplify();
    window.NewWorksheet();
    TypeOnPage(window.PageAt(1), QStringLiteral("3+4*5"));
    window.PageAt(1)->Simplify();
    window.PageAt(1)->SetWorksheetName(QStringLiteral("Sums"));
    const QStringList before = ShownLines(window);
    // A bar proves that the page shows steps after its question. Without steps the comparison
    // after reopening would pass even if they had been lost.
    QVERIFY(before.at(0).contains(QLatin1Char('|')));
    QVERIFY(before.at(1).contains(QLatin1Char('|')));

    // The name has no extension; the file is expected as work.qvw, so the save has to add it.
    FileAnswers answers{{Path(QStringLiteral("work"))}, {}, {}};
    answers.Attach(window);
    QVERIFY(window.Save());
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Save Workspace")});
    const QString file = Path(QStringLiteral("work.qvw"));
    QVERIFY(window.File().saved);
    QCOMPARE(window.File().workspaceFileName, file);
    QCOMPARE(window.File().recentWorkspaces.value(0), file);
    const QByteArray bytes = ReadAll(file);
    // The file begins with the document type line itself, with no XML declaration before it.
    QVERIFY(bytes.startsWith("<!DOCTYPE Quelvar5.1>\n<workspace"));
    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    // A worksheet file is known by the absence of the type attribute; problem sets, templates and
    // exams each carry one.
    QVERIFY(!document.documentElement().hasAttribute(QStringLiteral("type")));
    // Pages count from 0, so 1 is the second page, the one added last. The same number must select
    // the tab again after reopening.
    QCOMPARE(document.documentElement().attribute(QStringLiteral("currentPage")),
             QStringLiteral("1"));
    QCOMPARE(document.documentElement().elementsByTagName(QStringLiteral("Problem")).size(), 2);

    // Forgets what was recorded so far, so that the empty list at the end speaks for the reopening
    // alone.
    recorder_->clear();
    // The workspace must go first: a window that already has one hands a further document to
    // another instance instead of opening it here.
    window.DiscardWorkspace();
    QVERIFY(!window.Tabs());
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(window.Tabs()->count(), 2);
    QCOMPARE(window.Tabs()->tabText(1), QStringLiteral("Sums"));
    QCOMPARE(window.Tabs()->currentIndex(), 1);
    QCOMPARE(ShownLines(window), before);
    QVERIFY(window.File().saved);
    // Opened from a named file, the workspace keeps that name, so a later save needs no dialog.
    QVERIFY(!window.File().unnamed);
    QCOMPARE(recorder_->texts(), QStringList());
}

void WorkspaceFilesTest::problemSetPagesAreReadFromTheirElements()
{
    // The record is filled by hand and written straight to XML, so the test covers the reading of
    // the elements apart from the page that normally produces them.
    ExamProblem record;
    record.name = QStringLiteral("Linear");
    record.question = AnswerLines::Parsed(QStringLiteral("x+2=5"));
    // x+2=5 gives x=3, so the right answer is the first of the two, index 0, which is what the
    // record marks as correct.
    for (const char *answer : {"x=3", "x=4"})
        record.AppendAnswer(AnswerLines::Parsed(QString::fromLatin1(answer)), false, false, false,
                            true, false, true);
    record.correct = 0;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    root.setAttribute(QStringLiteral("type"), QStringLiteral("problems"));
    root.setAttribute(QStringLiteral("currentPage"), 0);
    document.appendChild(root);
    ExamProblemXml::WriteExamProblem(record, document, root);
    const QString file = Path(QStringLiteral("linear.qps"));
    // The DOM document was built without a document type, so that line is put in front by hand.
    WriteAll(file, "<!DOCTYPE Quelvar5.1>\n" + document.toByteArray());
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    // Tab 0 is the title page, so the first problem of the file stands at tab 1.
    auto *page = qobject_cast<ProblemPaper *>(window.Tabs()->widget(1));
    QVERIFY(page);
    QVERIFY(page->editable);
    QCOMPARE(page->answerTable->rowCount, 2);
    // The index of the correct answer has to survive the way from the record through XML to the
    // checked row of the table.
    QCOMPARE(page->answerTable->CheckedAnswer(), 0);
    QCOMPARE(window.Tabs()->tabText(1), QStringLiteral("Linear"));
    // Builds the document in memory without writing a file, to see that the page read from
    // elements is written as elements again.
    const QString written = window.WorkspaceDocument(false).toString();
    QVERIFY2(written.contains(QStringLiteral("<EProblem>")), qPrintable(written));
}

void WorkspaceFilesTest::studentIsRefusedProblemSetsAndTemplates_data()
{
    // clang-format off
    QTest::addColumn<QString>("type");
    // Holds the second half of the message; the first half, with the program and file name, is the
    // same for both rows.
    QTest::addColumn<QString>("why");
    QTest::newRow("problem set")
        << "problems" << "It is a problem set, which only a teacher opens.";
    QTest::newRow("template")
        << "template" << "It is a problem template, which only a teacher opens.";
    // clang-format on
}

void WorkspaceFilesTest::studentIsRefusedProblemSetsAndTemplates()
{
    QFETCH(QString, type);
    QFETCH(QString, why);
    const QString file = Path(QStringLiteral("set.qps"));
    // One empty page is enough, because the type on the root decides. With no page at all the file
    // could be refused for holding none, which is another message.
    WriteAll(file, QStringLiteral("<!DOCTYPE Quelvar5.1>\n<workspace type=\"%1\" "
                                  "currentPage=\"0\"><Problem/></workspace>\n")
                       .arg(type)
                       .toUtf8());
    ApplicationWindow window;
    TestSupport::WindowState::Student(window);
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(!window.Tabs());
    // A refused file leaves the window at the kind it started with, and does not enter the list of
    // recent files either.
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
    QCOMPARE(
        recorder_->texts(),
        QStringList{QStringLiteral("%1 was unable to open set.qps\n\n").arg(ProgramName) + why});
    QVERIFY(window.File().recentWorkspaces.isEmpty());
}

// Follows one exam through four stages: a teacher writes it, the test deciphers it and looks
// inside, a student takes it and saves a copy, and a teacher opens it for viewing.
void WorkspaceFilesTest::examFileRoundTripsAndDeciphersToTheExamWorkspace()
{
    const QString examFile = Path(QStringLiteral("unit3.qve"));
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.NewExam();
        // A new exam is edited as a problem set; the exam itself comes into being when
        // SaveExamFile writes it.
        QCOMPARE(teacher.File().workspaceKind, int(kProblemSetWorkspace));
        auto *titlePage = qobject_cast<ProblemPaperZero *>(teacher.PageAt(0));
        QVERIFY(titlePage);
        // The ampersand checks the escaping: the title travels as an attribute in the inner
        // document and must come back unchanged in the dialog title and on the title page.
        titlePage->SetTitle(QStringLiteral("Unit 3 & more"));
        titlePage->SetIntroduction(QStringLiteral("Show your work."));
        TypeOnPage(teacher.Tabs()->AddProblemPage(), QStringLiteral("x+1=3"));
        TestSupport::TeacherExamState choices;
        choices.teacherToken = QStringLiteral("token");
        choices.allowSave = true;
        choices.showScores = true;
        TestSupport::WindowState::TeacherExam(teacher, choices);
        // Marked as changed so that the check after the export means something: writing the exam
        // does not count as saving the problem set.
        TestSupport::WindowState::Unsaved(teacher);
        QVERIFY(teacher.SaveExamFile(examFile));
        QVERIFY(!teacher.File().saved);
    }
    QDomDocument exam;
    QVERIFY(exam.setContent(ReadAll(examFile)));
    QCOMPARE(exam.documentElement().tagName(), QStringLiteral("exam"));
    // The outer element holds exactly one node, a CDATA section with the enciphered workspace as
    // lower-case hex digits.
    QCOMPARE(exam.documentElement().childNodes().size(), 1);
    const QString hex = exam.documentElement().firstChild().toCDATASection().data();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(hex).hasMatch());
    QDomDocument inner;
    // The deciphered text is itself a complete document, with its own document type and a
    // workspace root.
    QVERIFY(inner.setContent(DecryptString(hex)));
    const QDomElement root = inner.documentElement();
    QCOMPARE(inner.doctype().name(), QStringLiteral("Quelvar5.1"));
    QCOMPARE(root.attribute(QStringLiteral("type")), QStringLiteral("exam"));
    QCOMPARE(root.attribute(QStringLiteral("title")), QStringLiteral("Unit 3 & more"));
    QCOMPARE(root.attribute(QStringLiteral("username")), QStringLiteral("token"));
    QCOMPARE(root.attribute(QStringLiteral("allowSave")), QStringLiteral("true"));
    // The teacher's file names no student, and this is what makes the program ask for an id when a
    // student opens it.
    QVERIFY(!root.hasAttribute(QStringLiteral("student-id")));
    // The title page is no child element: its title is an attribute of the root, so one problem
    // gives one child.
    QCOMPARE(root.childNodes().size(), 1);
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("Problem"));

    ApplicationWindow student;
    TestSupport::WindowState::Student(student);
    TestSupport::ModalDriver driver;
    QString askedTitle;
    // The step has to be queued before OpenFile, since the dialog is modal and OpenFile does not
    // return until it has been closed.
    driver.Then("StudentIdDialog", [&askedTitle](QWidget *dialog) {
        askedTitle = dialog->windowTitle();
        // The unchecked cast is right only because the step was registered for a dialog of this
        // name.
        auto *form = static_cast<StudentIdDialog *>(dialog);
        form->idEditor->setText(QStringLiteral("s-17"));
        form->accept();
        return true;
    });
    student.OpenFile(examFile, QString(), QString(), false);
    QVERIFY(driver.Finished());
    QCOMPARE(askedTitle, QStringLiteral("Take exam: Unit 3 & more"));
    QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
    QCOMPARE(student.Exam().studentId, QStringLiteral("s-17"));
    // The exam came from a file and yet counts as unnamed, so the student's save asks for a place
    // and does not write over the teacher's file.
    QVERIFY(student.File().unnamed);
    QCOMPARE(student.Tabs()->count(), 2);
    auto *shownTitle = qobject_cast<ProblemPaperZero *>(student.PageAt(0));
    QVERIFY(shownTitle && shownTitle->titleLabel);
    QCOMPARE(shownTitle->Title(), QStringLiteral("Unit 3 & more"));

    // Allowed to save: the student's copy keeps the id inside the exam.
    const QString saved = Path(QStringLiteral("mine.qve"));
    // This name already ends in .qve, and the copy is read back under exactly that name, so no
    // second extension may be added.
    FileAnswers answers{{saved}, {}, {}};
    answers.Attach(student);
    QVERIFY(student.Save());
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Save Exam")});
    QDomDocument copy;
    QVERIFY(copy.setContent(ReadAll(saved)));
    QDomDocument copyInner;
    // The copy has the same two layers as the teacher's file, so the id is looked for in the
    // deciphered inner document and not on the outer element.
    QVERIFY(copyInner.setContent(
        DecryptString(copy.documentElement().firstChild().toCDATASection().data())));
    QCOMPARE(copyInner.documentElement().attribute(QStringLiteral("student-id")),
             QStringLiteral("s-17"));
    QCOMPARE(copyInner.documentElement().attribute(QStringLiteral("scoresSent")),
             QStringLiteral("false"));

    // The same file in a teacher's window opens as a view: it has a fixed name in place of its
    // path, asks for no id, and its save returns false without a message.
    ApplicationWindow viewer;
    TestSupport::WindowState::Teacher(viewer);
    viewer.OpenFile(examFile, QString(), QString(), false);
    QCOMPARE(viewer.File().workspaceKind, int(kTeacherExamWorkspace));
    QCOMPARE(viewer.File().workspaceFileName, QStringLiteral("Preview"));
    QVERIFY(viewer.File().unnamed);
    QVERIFY(!viewer.Save());
    // Covers all three windows, since the recorder was not cleared in between.
    QVERIFY(recorder_->texts().isEmpty());
}

void WorkspaceFilesTest::examWithoutStudentIdAsksAndCancelOpensNothing()
{
    const QString examFile = Path(QStringLiteral("cancel.qve"));
    QVERIFY(WriteSmallExam(examFile));
    // Declared before the window, which is given its address, so the lock is destroyed after it.
    ExamLockFile lock(Path(QStringLiteral("exam.lock")));
    QVERIFY(lock.ReopenShared());
    ApplicationWindow student;
    TestSupport::WindowState::Student(student);
    TestSupport::WindowState::ExamLock(student, &lock);
    TestSupport::ModalDriver driver;
    // Rejecting the dialog has to undo the whole opening: no tabs, the starting kind, and the lock
    // as it was.
    driver.Then("StudentIdDialog", [](QWidget *dialog) {
        static_cast<QDialog *>(dialog)->reject();
        return true;
    });
    student.OpenFile(examFile, QString(), QString(), false);
    QVERIFY(driver.Finished());
    QVERIFY(!student.Tabs());
    QCOMPARE(student.File().workspaceKind, int(kWorksheetWorkspace));
    // The lock must end as it was handed over, open and shared. If it stayed exclusive, this
    // instance would go on shutting out others although it shows no exam.
    QVERIFY(lock.IsOpen());
    QVERIFY(!lock.IsExclusive());
}

void WorkspaceFilesTest::examLockHeldElsewhereRefusesTheExam()
{
    const QString examFile = Path(QStringLiteral("locked.qve"));
    QVERIFY(WriteSmallExam(examFile));
    // Two lock objects on one path play two running instances. While the other one holds its
    // share, this student's instance cannot have the lock to itself, and the exam is refused.
    ExamLockFile other(Path(QStringLiteral("held.lock")));
    QVERIFY(other.ReopenShared());
    ExamLockFile mine(Path(QStringLiteral("held.lock")));
    QVERIFY(mine.ReopenShared());
    ApplicationWindow student;
    TestSupport::WindowState::Student(student);
    TestSupport::WindowState::ExamLock(student, &mine);
    // No dialog step is queued here, so the refusal must come before the student is asked for an
    // id; a modal dialog would wait with nobody to answer it.
    student.OpenFile(examFile, QString(), QString(), false);
    QVERIFY(!student.Tabs());
    QCOMPARE(
        recorder_->texts(),
        QStringList{QStringLiteral("Cannot open a test while other instances\nof %1 are opened.")
                        .arg(ProgramName)});
}

void WorkspaceFilesTest::damagedFilesSayWhyAndLoseNothing_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    // The whole text of the one expected box, so that a change in wording or a second box fails
    // the row.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("off"); // a package switch off while the file opens
    // Each says why: the reader knows it.
    const QString unable =
        QStringLiteral("%1 was unable to open damaged.qvw\n\n").arg(ProgramName);
    // The text stops in its fourth line after two spaces and the six characters of the name tag.
    // That makes eight characters, so the end is reported at column 9.
    QTest::newRow("cut short")
        << QByteArray("<!DOCTYPE Quelvar5.1>\n<workspace currentPage=\"0\">\n <Problem>\n  <name>")
        << unable + "It is not a well-formed document: unexpected end of file (line 4, column 9)." << QString();
    QTest::newRow("not XML")
        << QByteArray("\x89PNG\r\n\x1a\n")
        << unable + "It is not a well-formed document: error occurred while parsing element "
                    "(line 1, column 1)." << QString();
    QTest::newRow("no page")
        << QByteArray("<workspace currentPage=\"0\"/>") << unable + "It holds no page." << QString();
    // Well-formed XML of another kind passes the parser and is then refused like an empty
    // workspace, since it has no page either.
    QTest::newRow("another document")
        << QByteArray("<html><body/></html>") << unable + "It holds no page." << QString();
    // Turning each a into b leaves the text valid hex, so the damage can be noticed only when it
    // is deciphered.
    QTest::newRow("altered exam") << QByteArray(
                                         "<exam><![CDATA[" +
                                         EncryptString(QStringLiteral("<workspace type=\"exam\"/>"))
                                             .toLatin1()
                                             .replace('a', 'b') +
                                         "]]></exam>")
                                  << unable + "The exam cannot be deciphered: the file is "
                                              "damaged or was altered." << QString();
    // The page has a name, A, and the message uses it. The rows below have no name element, so
    // their page is called 'Problem 1' after its position.
    QTest::newRow("unknown node type")
        << QByteArray("<workspace><Problem><name>A</name><node><type>Bogus</type><sign>+</sign></"
                      "node><count>0</count>"
                      "</Problem></workspace>")
        << QStringLiteral("Error loading worksheet 'A'.\n\nUnknown type 'Bogus'") << QString();
    // Read as 0 the number made 0x + 3 = 11 and a line x in the empty set
    // that the file does not hold.
    const QByteArray equation =
        "<node><type>Equal</type><sign>+</sign><node><type>Plus</type><sign>+</sign>"
        "<node><type>Multiply</type><sign>+</sign>"
        "<node string=\"%1\"><type>Value</type><sign>+</sign></node>"
        "<node string=\"x\"><type>Literal</type><sign>+</sign></node></node>"
        "<node string=\"3\"><type>Value</type><sign>+</sign></node></node>"
        "<node string=\"11\"><type>Value</type><sign>+</sign></node></node>";
    // Puts the given text in the place of the factor in number*x + 3 = 11. The rest of the page is
    // sound, so the number alone decides whether the page is read.
    const auto numberPage = [&equation](const char *number) {
        return QByteArray("<workspace><Problem><solved>x</solved>") +
               QString::fromLatin1(equation).arg(QLatin1String(number)).toLatin1() +
               "<count>5</count></Problem></workspace>";
    };
    QTest::newRow("number that is no number")
        << numberPage("2x#")
        << QStringLiteral("Error loading worksheet 'Problem 1'.\n\nUnreadable number '2x#'") << QString();
    // Starts like a number but has two points. It must be refused as a whole, not read up to the
    // second point as 1.2.
    QTest::newRow("number with two points")
        << numberPage("1.2.3")
        << QStringLiteral("Error loading worksheet 'Problem 1'.\n\nUnreadable number '1.2.3'") << QString();
    QTest::newRow("letter for a number")
        << numberPage("x")
        << QStringLiteral("Error loading worksheet 'Problem 1'.\n\nUnreadable number 'x'") << QString();
    // A structure the package switches off: the load says so in its own
    // result, and the box names the page as its tab would.
    QTest::newRow("system switched off")
        << QByteArray("<workspace><Problem><node><type>Forest</type><sign>+</sign>"
                      "<node><type>Undefined</type><sign>+</sign></node></node><count>0</count>"
                      "</Problem></workspace>")
        << QStringLiteral("Error loading worksheet 'Problem 1'.\n\n") + MessageText(kNoSystem) << "type/system";
    // clang-format on
}

void WorkspaceFilesTest::damagedFilesSayWhyAndLoseNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, off);
    // A guard, because a failing QCOMPARE returns from the test at once; the destructor still
    // turns the switch on again for the rows that follow.
    struct SwitchedOff
    {
        explicit SwitchedOff(const QString &key) : key(key)
        {
            // An empty key means the row needs no switch. The test avoids operator[] on it, which
            // would add an entry under that empty key.
            if (!key.isEmpty())
                PackageValues()[key] = false;
        }
        ~SwitchedOff()
        {
            // Sets the switch to true whatever it was before, so the guard suits only switches
            // that are normally on.
            if (!key.isEmpty())
                PackageValues()[key] = true;
        }
        QString key;
    } switchedOff(off);
    const QString file = Path(QStringLiteral("damaged.qvw"));
    WriteAll(file, bytes);
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(!window.Tabs());
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
    // One message exactly: a file whose single page fails reports the page and does not add a
    // second box about opening without it.
    QCOMPARE(recorder_->texts(), QStringList{message});
    // Over the window, with its icon.
    QVERIFY(recorder_->shown().first().hasParent);
    // A file that failed to open is not offered again among the recent ones, and its bytes are
    // left as they were.
    QVERIFY(window.File().recentWorkspaces.isEmpty());
    QCOMPARE(ReadAll(file), bytes);

    recorder_->clear();
    // A file that does not exist fails one step earlier, at opening, and is reported in different
    // words from a damaged one.
    window.OpenFile(Path(QStringLiteral("absent.qvw")), QString(), QString(), false);
    // The count is checked first because at(0) on an empty list would stop the program instead of
    // failing the test.
    QCOMPARE(recorder_->texts().size(), 1);
    QVERIFY(recorder_->texts().at(0).startsWith(QStringLiteral("Opening file failed: ")));
}

void WorkspaceFilesTest::damagedCountSaysSoAndKeepsWhatTheFileHolds_data()
{
    // clang-format off
    QTest::addColumn<QString>("count");
    // Tells whether the steps attribute of the count element is kept. With it the expected result
    // is all the saved lines, without it the question alone.
    QTest::addColumn<bool>("namesCommands"); // the count keeps the commands it names
    // The file holds the question, and the commands that made the lines
    // after it: they are made again.
    QTest::newRow("letters, with its commands") << "abc" << true;
    // Only the question is left to show.
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("negative") << "-5" << false;
    // The element stays in the file but has no text, and the message then shows a pair of quotes
    // with nothing between them.
    QTest::newRow("empty") << "" << false;
    // Leading digits are not enough: 5x must not be taken as 5.
    QTest::newRow("digits and letters") << "5x" << false;
    // clang-format on
}

// A count of steps that is no number lost the lines after the question
// without a word.
void WorkspaceFilesTest::damagedCountSaysSoAndKeepsWhatTheFileHolds()
{
    QFETCH(QString, count);
    QFETCH(bool, namesCommands);
    const QString file = Path(QStringLiteral("steps.qvw"));
    // Clears away the file of the row before; SaveAs would find it and ask whether to overwrite
    // it.
    QFile::remove(file);
    QStringList saved;
    {
        ApplicationWindow author;
        author.NewWorksheet();
        TypeOnPage(author.PageAt(0), QStringLiteral("2x+4=10"));
        author.SimplifyAll();
        saved = ShownLines(author);
        // Two bars mean at least three shown lines, so there are lines after the question that
        // could be lost.
        QVERIFY2(saved.value(0).count(QLatin1Char('|')) >= 2, qPrintable(saved.value(0)));
        FileAnswers answers{{file}, {}, {}};
        answers.Attach(author);
        QVERIFY(author.SaveAs(true));
    }
    QDomDocument document;
    QVERIFY(document.setContent(ReadAll(file)));
    // The first page's count element holds the number of steps as its text and the commands that
    // made them in its steps attribute.
    QDomElement steps = document.documentElement()
                            .firstChildElement(QStringLiteral("Problem"))
                            .firstChildElement(QStringLiteral("count"));
    QVERIFY(!steps.isNull());
    // Makes sure the undamaged file holds a real number of steps, so that what follows is due to
    // the text put in here.
    QVERIFY(steps.text().toInt() >= 2);
    if (!namesCommands)
        steps.removeAttribute(QStringLiteral("steps"));
    else
        QVERIFY(steps.hasAttribute(QStringLiteral("steps")));
    // Removes the old number first; a text node appended beside it would join with it, so that abc
    // could read as a number followed by abc.
    while (steps.hasChildNodes())
        steps.removeChild(steps.firstChild());
    if (!count.isEmpty())
        steps.appendChild(document.createTextNode(count));
    WriteAll(file, document.toByteArray(1));

    recorder_->clear();
    ApplicationWindow window;
    window.OpenFile(file, QString(), QString(), false);
    // Unlike a page that cannot be read, a bad count lets the page open; the message quotes the
    // bad text and names the page.
    QCOMPARE(recorder_->texts(),
             QStringList{QStringLiteral("steps.qvw is damaged.\n\nOn its page 'Problem 1' the "
                                        "number of steps to make again reads '%1', which is not "
                                        "a number.\n\nThe pages show what the file holds.")
                             .arg(count)});
    QVERIFY(recorder_->shown().first().hasParent);
    QVERIFY(window.Tabs());
    QCOMPARE(window.PageCount(), 1);
    const QStringList shown = ShownLines(window);
    // The commands alone are enough to make the lines again, even with an unreadable count.
    // Without them, the part of the saved text before the first bar is all that can be shown.
    if (namesCommands)
        QCOMPARE(shown, saved);
    else
        QCOMPARE(shown, QStringList{saved.value(0).section(QStringLiteral(" | "), 0, 0)});
    TestSupport::WindowState::Saved(window);
}

void WorkspaceFilesTest::secondDocumentGoesToAnotherInstance()
{
    ApplicationWindow window;
    // The options this instance was started with. Each instance it starts must receive them first,
    // so that role and language carry over.
    window.SetInstanceOptions(QStringList{QStringLiteral("-student"), QStringLiteral("-lang=de")});
    QList<QStringList> started;
    // Collects the arguments in place of starting a program; returning true reports a successful
    // start.
    window.SetProcessStarter([&started](const QString &, const QStringList &arguments) {
        started << arguments;
        return true;
    });
    // The window is still empty, so this workspace opens in it and starts nothing. The three later
    // requests account for the three recorded starts.
    window.NewWorkspace();
    TabWidget *tabs = window.Tabs();
    // The file is read here first, so that a file that cannot be opened
    // starts no empty program: it must be there.
    QTemporaryDir folder;
    // The name begins with a dash and would pass for an option, were it not for the double dash
    // put before it in the arguments.
    WriteAll(folder.filePath(QStringLiteral("-rf.qvw")),
             "<workspace><Problem><name>A</name></Problem></workspace>");
    const QString before = QDir::currentPath();
    // The file has to be given by its relative name, since an absolute path would not begin with a
    // dash. The directory is changed back right after the opening, before the temporary folder is
    // deleted.
    QVERIFY(QDir::setCurrent(folder.path()));
    window.OpenFile(QStringLiteral("-rf.qvw"), QStringLiteral("Lesson 2"), QString(), true);
    QVERIFY(QDir::setCurrent(before));
    window.NewWorkspace();
    window.NewExam();
    QCOMPARE(started.size(), 3);
    // The read-only flag and the caption given to OpenFile become options, placed after the
    // inherited ones and before the double dash.
    QCOMPARE(started.at(0), (QStringList{"-student", "-lang=de", "-readonly",
                                         "-filecaption=Lesson 2", "--", "-rf.qvw"}));
    // A new workspace is asked for with the word nws and a new exam with npr, in the place where a
    // file name would stand.
    QCOMPARE(started.at(1), (QStringList{"-student", "-lang=de", "--", "nws"}));
    QCOMPARE(started.at(2), (QStringList{"-student", "-lang=de", "--", "npr"}));
    // Same tab widget, same single tab: handing documents on must leave this window's own
    // workspace alone.
    QCOMPARE(window.Tabs(), tabs);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
}

void WorkspaceFilesTest::examPreviewGoesToAPrivateTemporaryFile()
{
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    QList<QStringList> started;
    window.SetProcessStarter([&started](const QString &, const QStringList &arguments) {
        started << arguments;
        return true;
    });
    window.NewExam();
    window.Tabs()->AddProblemPage();
    // Set so that the later check can tell that a preview does not count as saving the problem
    // set.
    TestSupport::WindowState::Unsaved(window);
    window.PreviewExam();
    QCOMPARE(started.size(), 1);
    const QStringList arguments = started.at(0);
    // The word after the double dash tells the new instance that the file following it is
    // temporary and has to be removed.
    QCOMPARE(arguments.mid(0, 2), (QStringList{"--", "removeTemporaryFile"}));
    const QString preview = arguments.value(2);
    QVERIFY(QFileInfo(preview).isAbsolute());
    QCOMPARE(QFileInfo(preview).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QVERIFY(preview != QDir::current().absoluteFilePath(QStringLiteral("tmp.qve")));
    // The temporary directory is shared by the users of a machine, so the file may be read by its
    // owner but not by others.
    QVERIFY(QFileInfo(preview).permissions() & QFileDevice::ReadOwner);
    QVERIFY(!(QFileInfo(preview).permissions() & QFileDevice::ReadOther));
    QDomDocument exam;
    QVERIFY(exam.setContent(ReadAll(preview)));
    QCOMPARE(exam.documentElement().tagName(), QStringLiteral("exam"));
    QVERIFY(!window.File().saved);

    // The instance that opened it removes it when it closes.
    ApplicationWindow viewer;
    TestSupport::WindowState::Teacher(viewer);
    // Puts the viewer into the state that the removal argument asks for, as no second program is
    // started here.
    TestSupport::WindowState::RemovesOnClose(viewer, preview);
    viewer.OpenFile(preview, QString(), QString(), false);
    QCOMPARE(viewer.File().workspaceKind, int(kTeacherExamWorkspace));
    // The file must still exist up to this point, since the viewer has just opened it; closing is
    // what deletes it.
    viewer.close();
    QVERIFY(!QFile::exists(preview));
}

void WorkspaceFilesTest::saveDialogAddsExtensionAndAsksBeforeReplacing()
{
    ApplicationWindow window;
    window.NewWorkspace();
    TypeOnPage(window.PageAt(0), QStringLiteral("1+2"));
    // The extension is compared with regard to case, so .QVW does not count as .qvw and the file
    // becomes caps.QVW.qvw.
    FileAnswers answers{{Path(QStringLiteral("caps.QVW"))}, {}, {}};
    answers.Attach(window);
    QVERIFY(window.SaveAs(true));
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Save Workspace as")});
    QVERIFY(QFile::exists(Path(QStringLiteral("caps.QVW.qvw"))));

    // No: the dialog comes back at that name; Cancel then abandons the save.
    const QString existing = Path(QStringLiteral("old.qvw"));
    WriteAll(existing, "old");
    // The name is needed twice. The first dialog gives it and the question is answered No; the
    // second dialog starts at that name and gives it again, and Cancel ends the save. That makes
    // two dialogs and two identical questions.
    answers.names = QStringList{existing, existing};
    // Emptied so that index 1 means the second dialog of this save and does not count the one
    // before.
    answers.starts.clear();
    recorder_->QueueAnswer(QMessageBox::No);
    recorder_->QueueAnswer(QMessageBox::Cancel);
    QVERIFY(!window.SaveAs(true));
    QCOMPARE(answers.starts.value(1), existing);
    const QString question =
        QStringLiteral("%1 already exists.\nDo you want to overwrite it?").arg(existing);
    QCOMPARE(recorder_->texts(), (QStringList{question, question}));
    QCOMPARE(ReadAll(existing), QByteArray("old"));
    // The abandoned save leaves the workspace under its earlier name.
    QCOMPARE(window.File().workspaceFileName, Path(QStringLiteral("caps.QVW.qvw")));
}

void WorkspaceFilesTest::failedSaveKeepsNameAndReports()
{
    ApplicationWindow window;
    window.NewWorkspace();
    const QString good = Path(QStringLiteral("good.qvw"));
    // The second name lies in a directory that was not created, so the file cannot be opened for
    // writing.
    FileAnswers answers{{good, Path(QStringLiteral("missing/bad.qvw"))}, {}, {}};
    answers.Attach(window);
    QVERIFY(window.SaveAs(true));
    const QByteArray before = ReadAll(good);
    // Changes the page, so that a write to the old file by mistake would show in its bytes.
    TypeOnPage(window.PageAt(0), QStringLiteral("5"));
    TestSupport::WindowState::Unsaved(window);
    QVERIFY(!window.SaveAs(true));
    // The new name may be taken over only once the writing has succeeded; otherwise a later save
    // would go to a place that does not work.
    QCOMPARE(window.File().workspaceFileName, good);
    QVERIFY(!window.File().saved);
    QCOMPARE(recorder_->texts().size(), 1);
    QVERIFY(recorder_->texts().at(0).startsWith(
        QStringLiteral("Saving of %1 failed: ").arg(Path(QStringLiteral("missing/bad.qvw")))));
    QCOMPARE(ReadAll(good), before);
}

void WorkspaceFilesTest::exportWritesOneParagraphPerShownLine()
{
    ApplicationWindow window;
    window.NewWorkspace();
    Paper *page = window.PageAt(0);
    TypeOnPage(page, QStringLiteral("(2+3)*4-6/2"));
    page->Simplify();
    page->Simplify();
    // Contains both characters that XML has to escape. Unescaped, they would make the document
    // fail to parse or change the title read back below.
    page->SetWorksheetName(QStringLiteral("a<b & c"));
    // Hidden lines are left out of the export, so the shown ones are counted to compare with the
    // paragraphs and formulas.
    int shown = 0;
    for (const auto &line : page->data->lines)
        shown += line->visible ? 1 : 0;
    // Set so that the test can see that an export leaves the workspace marked as unsaved.
    TestSupport::WindowState::Unsaved(window);
    const QString file = Path(QStringLiteral("sheet.xhtml"));
    QVERIFY(window.ExportMathML(file));
    QVERIFY(!window.File().saved);
    const QByteArray bytes = ReadAll(file);
    QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='UTF-8'?>"));
    QDomDocument page2;
    QVERIFY(page2.setContent(bytes));
    QCOMPARE(page2.doctype().publicId(),
             QStringLiteral("-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN"));
    QCOMPARE(page2.elementsByTagName(QStringLiteral("title")).at(0).toElement().text(),
             QStringLiteral("a<b & c"));
    QCOMPARE(page2.elementsByTagName(QStringLiteral("p")).size(), shown);
    QCOMPARE(page2.elementsByTagName(QStringLiteral("math")).size(), shown);
    QCOMPARE(page2.elementsByTagName(QStringLiteral("math"))
                 .at(0)
                 .toElement()
                 .attribute(QStringLiteral("xmlns")),
             QStringLiteral("http://www.w3.org/1998/Math/MathML"));
    // The outside tools are optional. The checks above have passed by this point, and the skip
    // ends the test here, leaving out the browser part too.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    QProcess lint;
    // The options make the tool print errors only and keep it from fetching the document type from
    // the network.
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), file});
    QVERIFY(lint.waitForFinished());
    QCOMPARE(lint.exitCode(), 0);
    QCOMPARE(lint.readAllStandardError(), QByteArray());

    // A browser draws the formulas (dark glyphs) on the ruled paper with its red margin.
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty())
        QSKIP("chromium is not installed");
    const QString shot = Path(QStringLiteral("sheet.png"));
    QProcess render;
    render.start(browser,
                 {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                  QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                  QStringLiteral("--window-size=800,600"), QStringLiteral("--screenshot=") + shot,
                  QUrl::fromLocalFile(file).toString()});
    // Allows a minute, twice the default of waitForFinished, because a browser starts slowly.
    QVERIFY(render.waitForFinished(60000));
    const QImage image(shot);
    // An image that could not be loaded is null, so this also catches a browser that ended without
    // writing its picture.
    QVERIFY(!image.isNull());
    int glyphPixels = 0;
    int rulePixels = 0;
    int marginPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each pixel counts for one group at most: dark ones for glyphs, one exact pale colour
            // for the ruling, strong red for the margin. Glyph edges are blended with the paper,
            // hence a range and not a single colour.
            if (pixel.red() < 90 && pixel.green() < 90 && pixel.blue() < 90)
                ++glyphPixels;
            else if (pixel == QColor(0xdc, 0xdc, 0xf0))
                ++rulePixels;
            else if (pixel.red() > 150 && pixel.green() < 60 && pixel.blue() < 60)
                ++marginPixels;
        }
    }
    // The bound grows with the number of formulas: three shown lines need more than 150 dark
    // pixels.
    QVERIFY2(glyphPixels > 50 * shown, qPrintable(QString::number(glyphPixels)));
    QVERIFY(rulePixels > 0);
    QVERIFY(marginPixels > 0);
}

void WorkspaceFilesTest::closeAsksOnlyAboutChanges()
{
    ApplicationWindow window;
    window.NewWorkspace();
    // With nothing changed, closing goes ahead without a question, even for a workspace that has
    // no file.
    TestSupport::WindowState::Saved(window);
    QVERIFY(window.CloseWorkspace());
    QVERIFY(!window.Tabs());
    QVERIFY(recorder_->texts().isEmpty());

    window.NewWorkspace();
    TestSupport::WindowState::Unsaved(window);
    // Marks the window as being closed, so that the test can see Cancel take the mark back; the
    // window stays in use afterwards.
    TestSupport::WindowState::Closing(window);
    recorder_->QueueAnswer(QMessageBox::Cancel);
    QVERIFY(!window.CloseWorkspace());
    QVERIFY(window.Tabs());
    QVERIFY(!window.File().closing);
    QCOMPARE(recorder_->texts(),
             QStringList{QStringLiteral("Do you want to save the changes in Unnamed Workspace?")});
    // No gives up the changes and closes; the name then falls back to the one for an unnamed
    // workspace.
    recorder_->QueueAnswer(QMessageBox::No);
    QVERIFY(window.CloseWorkspace());
    QVERIFY(!window.Tabs());
    QCOMPARE(window.File().workspaceFileName, QStringLiteral("Unnamed Workspace"));
}

void WorkspaceFilesTest::everyLineReopensAsSaved_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // Chooses the way in: key by key through the editor, or the whole text set as the first line.
    QTest::addColumn<bool>("typed"); // typed on the line, else read from a text
    // A leading minus stands at the top of the page's tree.
    QTest::newRow("fraction") << "-6/8" << true;
    QTest::newRow("fraction in lowest terms") << "-3/4" << true;
    QTest::newRow("fraction of letters") << "-a/b" << true;
    QTest::newRow("number") << "-5" << true;
    QTest::newRow("decimal") << "-2.5" << true;
    // The Right key leaves the exponent, so that the next factor is not typed into it.
    QTest::newRow("product") << "-x^2{Right}*x" << true;
    QTest::newRow("product of numbers") << "-3*4" << true;
    QTest::newRow("bracket over a number") << "-(x+1)/2" << true;
    QTest::newRow("bracket") << "-(2+3)" << true;
    QTest::newRow("power") << "-2^3" << true;
    QTest::newRow("over a radical") << "-12/sqrt(6)" << false;
    QTest::newRow("radical") << "-sqrt(8)" << false;
    // The sign of a sum is in its terms.
    QTest::newRow("sum") << "-x^4{Right}-x-x^2{Right}+1" << true;
    QTest::newRow("positive fraction") << "6/8" << true;
    // clang-format on
}

// A leading minus went at reading: -6/8 came back as 6/8 and solved on as
// 3/4, and the next save wrote the loss into the file.
void WorkspaceFilesTest::everyLineReopensAsSaved()
{
    QFETCH(QString, problem);
    QFETCH(bool, typed);
    const QString file = Path(QStringLiteral("signs.qvw"));
    QFile::remove(file);
    QStringList saved;
    {
        ApplicationWindow author;
        author.NewWorkspace();
        // Both ways fill the first line of the page, after which the steps are made alike.
        if (typed)
            TypeOnPage(author.PageAt(0), problem);
        else
            author.PageAt(0)->SetFirstLineText(problem);
        author.SimplifyAll();
        // Takes the hidden lines as well, so that a lost sign in a line out of sight is also
        // found.
        saved = AllLines(author);
        // The page's tree carries the minus at its top, but in a sum.
        const bool sum = problem.startsWith(QStringLiteral("-x^4"));
        // The first character of the text is the sign of the first line: minus for -6/8, plus for
        // 6/8. The sum also starts with plus, as its minus belongs to the first term. A hidden
        // first line would begin with a bracket and fail.
        QCOMPARE(saved.value(0).at(0),
                 QChar(problem.startsWith(QLatin1Char('-')) && !sum ? '-' : '+'));
        FileAnswers answers{{file}, {}, {}};
        answers.Attach(author);
        QVERIFY(author.SaveAs(true));
    }
    const QByteArray written = ReadAll(file);
    recorder_->clear();
    ApplicationWindow window;
    window.OpenFile(file, QString(), QString(), false);
    QCOMPARE(recorder_->texts(), QStringList());
    QCOMPARE(AllLines(window), saved);
    // Saved again, the file is what it was.
    TestSupport::WindowState::Unsaved(window);
    // No dialog answers are attached to this window; the save goes to the name known from the
    // opening.
    QVERIFY(window.Save());
    QCOMPARE(ReadAll(file), written);
}

// The question and every answer of a problem, signs and all, page by page:
// the teacher's problem set reopened, his exam view and the student's exam.
void WorkspaceFilesTest::problemSetAndExamReopenAsSaved()
{
    const QString set = Path(QStringLiteral("signs.qps"));
    const QString exam = Path(QStringLiteral("signs.qve"));
    QFile::remove(set);
    QFile::remove(exam);
    // The answer table offers its generation.
    struct Generation
    {
        Generation() { PackageValues()[QStringLiteral("action/SolveAll")] = true; }
        // The key is removed, not set to false, because initTestCase does not set it and later
        // tests should find it absent.
        ~Generation() { PackageValues().remove(QStringLiteral("action/SolveAll")); }
    } generation;
    const QStringList problems{QStringLiteral("-6/8"), QStringLiteral("-x^2{Right}*x"),
                               QStringLiteral("-(x+1)/2")};
    const QStringList answers{QStringLiteral("-3/4"), QStringLiteral("-5"), QStringLiteral("-x^3"),
                              QStringLiteral("-(2+x)")};
    QStringList saved;
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.NewExam();
        for (const QString &problem : problems) {
            ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 4);
            KeyScript::Type(page->data->FirstLine(), problem);
            for (int i = 0; i < answers.size(); ++i)
                KeyScript::Type(page->data->lines[size_t(i + 1)].get(), answers.at(i));
            // Marks the first answer as the key whether or not it solves the problem; the test is
            // about signs, and a problem has one marked answer.
            page->answerTable->SetAnswerChecked(0);
        }
        // Generated answers stand at the top of their lines with their signs.
        ProblemPaper *generated = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 4);
        KeyScript::Type(generated->data->FirstLine(), QStringLiteral("-6/8"));
        generated->answerTable->generateAlgebraicButton->click();
        // Checked at once, since a complaint from the typing or the generation would make the
        // saved lines meaningless.
        QVERIFY2(recorder_->texts().isEmpty(), qPrintable(recorder_->texts().join('\n')));
        saved = AllLines(teacher);
        // The title page, three typed problems and the generated one.
        QCOMPARE(saved.size(), 5);
        // -6/8 in lowest terms is -3/4. The bar in front shows that the tree stands at the start
        // of its own line, with the minus at its top and not on the 3.
        QVERIFY2(saved.at(4).contains(QStringLiteral("| -Dive(+Value 3, +Value 4)")),
                 qPrintable(saved.at(4)));
        // One name is enough: the problem set is saved through the dialog, while SaveExamFile is
        // given its path.
        FileAnswers names{{set}, {}, {}};
        names.Attach(teacher);
        QVERIFY(teacher.SaveAs(true));
        QVERIFY(teacher.SaveExamFile(exam));
    }
    recorder_->clear();
    {
        ApplicationWindow teacher;
        TestSupport::WindowState::Teacher(teacher);
        teacher.OpenFile(set, QString(), QString(), false);
        QCOMPARE(AllLines(teacher), saved);
        // Saved again, the file is what it was.
        const QByteArray written = ReadAll(set);
        TestSupport::WindowState::Unsaved(teacher);
        QVERIFY(teacher.Save());
        QCOMPARE(ReadAll(set), written);
    }
    {
        ApplicationWindow preview;
        TestSupport::WindowState::Teacher(preview);
        preview.OpenFile(exam, QString(), QString(), false);
        QCOMPARE(AllLines(preview), saved);
    }
    // Writes an id into the enciphered exam, so that the student's window opens it without asking;
    // no dialog step is queued here.
    QVERIFY(TestSupport::RewriteExam(exam, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    ApplicationWindow student;
    TestSupport::WindowState::Student(student);
    student.OpenFile(exam, QString(), QString(), false);
    QCOMPARE(student.File().workspaceKind, int(kStudentExamWorkspace));
    QCOMPARE(AllLines(student), saved);
    QCOMPARE(recorder_->texts(), QStringList());
}

void WorkspaceFilesTest::partlyReadFileIsNotWrittenOver_data()
{
    // clang-format off
    QTest::addColumn<int>("kind"); // the workspace kind the file opens as
    // How many problem pages the author writes. The damage is always on the second, so each file
    // keeps at least one that can be read.
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("secondKey"); // the damage: a second correct answer, else a number
    QTest::addColumn<QString>("why");
    const QString number = QStringLiteral("Unreadable number '2x#'");
    // Graded against the last of two keys, a student who chose the right
    // answer scored 1 of 12 instead of 2.
    const QString keys = QStringLiteral("More than one of its answers is marked as the correct "
                                        "one; a problem has one correct answer.");
    QTest::newRow("worksheets") << int(kWorksheetWorkspace) << 2 << false << number;
    QTest::newRow("problem set") << int(kProblemSetWorkspace) << 12 << false << number;
    QTest::newRow("student's exam") << int(kStudentExamWorkspace) << 12 << false << number;
    QTest::newRow("problem set with two keys") << int(kProblemSetWorkspace) << 12 << true << keys;
    QTest::newRow("exam with two keys") << int(kStudentExamWorkspace) << 12 << true << keys;
    QTest::newRow("exam with two keys, one problem") << int(kStudentExamWorkspace) << 2 << true << keys;
    // Nothing to save: the teacher's view of an exam.
    QTest::newRow("teacher's exam view") << int(kTeacherExamWorkspace) << 12 << false << number;
    // clang-format on
}

// A page that could not be read was left out, the rest opened as the same
// file, not changed: Save wrote the page away for good, and Close asked
// nothing.
void WorkspaceFilesTest::partlyReadFileIsNotWrittenOver()
{
    QFETCH(int, kind);
    QFETCH(int, pages);
    QFETCH(bool, secondKey);
    QFETCH(QString, why);
    const bool exam = kind == kStudentExamWorkspace || kind == kTeacherExamWorkspace;
    // The teacher's view of an exam has nothing to save, so it neither asks for a name nor asks on
    // closing.
    const bool writable = kind != kTeacherExamWorkspace;
    const QString file = Path(kind == kWorksheetWorkspace ? QStringLiteral("half.qvw")
                              : exam                      ? QStringLiteral("half.qve")
                                                          : QStringLiteral("half.qps"));
    QFile::remove(file);
    {
        ApplicationWindow author;
        TestSupport::WindowState::Teacher(author);
        if (kind == kWorksheetWorkspace) {
            author.NewWorkspace();
            TypeOnPage(author.PageAt(0), QStringLiteral("x+1=5"));
            author.NewWorksheet();
            TypeOnPage(author.PageAt(1), QStringLiteral("2x+3=11"));
            author.SimplifyAll();
        } else {
            author.NewExam();
            for (int n = 0; n < pages; ++n) {
                ProblemPaper *page = author.Tabs()->AddExamProblemPage(true, true, nullptr, 2);
                // The pages read 2x+3=11, 3x+3=11 and so on, so the second page holds a 3 whatever
                // the number of pages.
                KeyScript::Type(page->data->FirstLine(), QStringLiteral("%1x+3=11").arg(n + 2));
                // Each page starts with one key, the first answer, so that marking the last one as
                // well makes two.
                page->answerTable->SetAnswerChecked(0);
            }
        }
        if (exam) {
            TestSupport::TeacherExamState choices;
            choices.allowSave = true;
            TestSupport::WindowState::TeacherExam(author, choices);
            QVERIFY(author.SaveExamFile(file));
        } else {
            FileAnswers answers{{file}, {}, {}};
            answers.Attach(author);
            QVERIFY(author.SaveAs(true));
        }
    }
    // The number 3 of the second page's question is damaged, or its last
    // answer is marked correct as well as its first.
    const auto damage = [secondKey](QDomElement &root) {
        QDomElement page = root.firstChildElement();
        // The second element under the root is the page that the messages call 'Problem 2'.
        page = page.nextSiblingElement();
        const QDomNodeList nodes = page.elementsByTagName(QStringLiteral("node"));
        if (secondKey) {
            // Among the page's direct children the last node is the last answer; searching at any
            // depth would end inside its tree.
            QDomElement answer = page.lastChildElement(QStringLiteral("node"));
            QVERIFY(!answer.hasAttribute(QStringLiteral("correct")));
            answer.setAttribute(QStringLiteral("correct"), QStringLiteral("1"));
        }
        for (int i = 0; i < nodes.size() && !secondKey; ++i) {
            QDomElement node = nodes.at(i).toElement();
            // Nodes come in document order and the loop stops at the first match. In 3x+3=11 that
            // is the factor, in 2x+3=11 the constant; either way the question becomes unreadable.
            if (node.attribute(QStringLiteral("string")) == QLatin1String("3")) {
                node.setAttribute(QStringLiteral("string"), QStringLiteral("2x#"));
                break;
            }
        }
        // Written for each kind, though only the student's exam needs it: with an id in the file
        // no dialog comes up at opening.
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    };
    if (exam) {
        // An exam has to be deciphered, changed and enciphered again; the other kinds are plain
        // XML and are changed directly.
        QVERIFY(TestSupport::RewriteExam(file, damage));
    } else {
        QDomDocument document;
        QVERIFY(document.setContent(ReadAll(file)));
        QDomElement root = document.documentElement();
        damage(root);
        WriteAll(file, document.toByteArray(1));
    }
    // Taken after the damage, so the later comparisons show that the program itself has not
    // touched the file.
    const QByteArray bytes = ReadAll(file);

    recorder_->clear();
    ApplicationWindow window;
    if (kind == kStudentExamWorkspace)
        TestSupport::WindowState::Student(window);
    else
        TestSupport::WindowState::Teacher(window);
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(window.File().workspaceKind, kind);
    // Two worksheets less the damaged one leave 1. Exams and problem sets lose one problem but
    // gain the title page, so 12 problems give 11 + 1 = 12 pages.
    QCOMPARE(window.PageCount(), kind == kWorksheetWorkspace ? 1 : pages);
    const QString shortName = QFileInfo(file).fileName();
    // Two boxes in a fixed order: first the reason for the page, then the summary with the pages
    // left out. The sentence about saving is added only where saving is possible.
    QCOMPARE(recorder_->texts(),
             (QStringList{QStringLiteral("Error loading worksheet 'Problem 2'.\n\n") + why,
                          QStringLiteral("%1 opened without the pages it could not read: "
                                         "'Problem 2'.")
                                  .arg(shortName) +
                              (writable ? QStringLiteral("\n\nSaving asks for a name, so that "
                                                         "the file keeps these pages.")
                                        : QString())}));
    // Saving asks for a name; cancelled, nothing is written.
    FileAnswers answers{{}, {}, {}};
    answers.Attach(window);
    QVERIFY(!window.Save());
    // A dialog although the file has a name: saving straight back would drop the unread page. The
    // teacher's view returns false without a dialog.
    QCOMPARE(answers.titles.size(), writable ? 1 : 0);
    QCOMPARE(ReadAll(file), bytes);
    // Closing asks whether to save, where there is something to save.
    recorder_->clear();
    // Queued in all rows; for the teacher's view no question comes and the answer stays unused
    // until init replaces the recorder.
    recorder_->QueueAnswer(QMessageBox::No);
    QVERIFY(window.CloseWorkspace());
    // The window counts as changed although nothing was edited, so closing asks once where the
    // workspace can be saved.
    QCOMPARE(recorder_->texts().size(), writable ? 1 : 0);
    QCOMPARE(ReadAll(file), bytes);
}

// Builds the application object that widgets need and runs the slots. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WorkspaceFilesTest)
#include "tst_workspacefiles.moc"
