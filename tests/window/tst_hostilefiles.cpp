// Damaged and crafted documents: nesting deep enough to exhaust a recursive reader, counts that
// would keep the program busy for ever, and lines far larger than any page. Each is refused with
// a message that says why, or opened without its cost running away; nothing crashes.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/files/DocumentLimits.h"
#include "document/files/ExamFile.h"
#include "document/files/GuardedXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/CanvasPage.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Used for both the files and the pasted text. It has to stay above GuardedXml::kMaxDepth, or the
// tests built on it would no longer get the refusal for depth they compare with.
constexpr int kDeep = 100000;
const QString kDoctype = QStringLiteral("<!DOCTYPE Quelvar5.1>\n");

// kDeep "node" elements, each inside the one before.
QString DeepNodes()
{
    QString text;
    text.reserve(kDeep * 45);
    // Opening and closing tags come from separate loops. Closing inside the first loop would give
    // kDeep siblings one level deep instead of one chain.
    for (int i = 0; i < kDeep; ++i)
        text += QStringLiteral("<node><type>Parenthesis</type><sign>+</sign>");
    for (int i = 0; i < kDeep; ++i)
        text += QStringLiteral("</node>");
    return text;
}

// One worksheet page whose first line is x = 1, followed by the extra text.
QString Page(const QString &name, const QString &after)
{
    // The extra text lands behind the first line's node but still inside Problem, so it can be
    // further nodes or a count element. The name is filled in before the text is joined on, so a
    // percent sign in the extra text is left as it is.
    return QStringLiteral("<Problem><name>%1</name><solved>x</solved><visibility>2</visibility>"
                          "<node><type>Equal</type><sign>+</sign>"
                          "<node string=\"x\"><type>Literal</type><sign>+</sign></node>"
                          "<node string=\"1\"><type>Value</type><sign>+</sign></node></node>")
               .arg(name) +
           after + QStringLiteral("</Problem>");
}

// An exam problem with the given number of empty answers.
QString ExamProblemText(int answers)
{
    // The node written here is not one of the answers: the loop adds exactly the requested number
    // after it, so 0 gives a problem with this single node.
    QString text = QStringLiteral("<EProblem><name>p</name><description/>"
                                  "<node><type>Value</type><sign>+</sign></node>");
    for (int i = 0; i < answers; ++i)
        text += QStringLiteral("<node><type>Value</type><sign>+</sign></node>");
    return text + QStringLiteral("</EProblem>");
}

// A failed check returns from this helper alone. The calling test is then marked as failed but
// goes on with its next statement.
void Write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// An exam file whose inner workspace document is the text.
QByteArray ExamBytes(const QString &workspace)
{
    return ExamFile::Bytes(ExamFile::Document(workspace));
}

// Takes the bare file name, not the path the tests open, because the message names the file
// without its folder. Both places are filled in one call, so a percent sign in the name cannot be
// taken for the place of the reason.
QString UnableToOpen(const QString &file, const QString &why)
{
    return QStringLiteral("Quelvar was unable to open %1\n\n%2").arg(file, why);
}

} // namespace

// Qt Test runs init and cleanup around each data row, not just around each function. A row
// therefore starts with an empty folder and an empty list of messages, while the settings folder
// and the package values last for the whole run.
class HostileFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deepDocumentsAreRefused_data();
    void deepDocumentsAreRefused();
    void deepPasteIsRefused();
    void countsBeyondTheBoundsAreRefused_data();
    void countsBeyondTheBoundsAreRefused();
    void countsWithinTheBoundsOpen();
    void deeplyBracketedPagesOpen();
    void refusedFileStartsNoOtherWindow_data();
    void refusedFileStartsNoOtherWindow();

private:
    // Valid between init and cleanup; outside them folder_ is null.
    QString Path(const QString &name) const { return folder_->filePath(name); }

    // Held by value for the whole run, since the user settings are redirected into it once, before
    // the first test.
    QTemporaryDir home_;
    // A pointer so that init can make a new folder for each row; resetting it deletes the folder
    // with the files the row wrote.
    std::unique_ptr<QTemporaryDir> folder_;
    // Collects the texts of the message boxes shown during one row. The tests compare the whole
    // list, so a second, unexpected box fails them as well as a missing one.
    std::unique_ptr<TestSupport::MessageBoxRecorder> boxes_;
};

void HostileFilesTest::initTestCase()
{
    TestSupport::IsolateUserSettings(home_.path());
    AnswerLines::EnableAllTypes();
    // The exam rows depend on this entry, and neither init nor cleanup sets it again, so a test
    // that clears the package values would have to restore it.
    PackageValues()[QStringLiteral("exam")] = true;
}

void HostileFilesTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    boxes_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

// Also runs after a row that stopped at a failed check, so its messages and files do not reach the
// next one.
void HostileFilesTest::cleanup()
{
    boxes_.reset();
    folder_.reset();
}

// The same chain of nodes is put into each kind of document and sent through the command that
// reads that kind. The two exam rows run in a student's window, the others in a teacher's.
void HostileFilesTest::deepDocumentsAreRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QString>("command"); // open, ipt or ipr

    const QString deep = DeepNodes();
    QTest::newRow("worksheet") << "deep.qvw"
                               << (kDoctype + QStringLiteral("<workspace>") +
                                   Page(QStringLiteral("a"), deep) + QStringLiteral("</workspace>"))
                                      .toUtf8()
                               << true << "open";
    // Here the nesting is in the workspace document that ExamBytes wraps, so the outer exam file
    // is shallow and the inner text has to be checked in its own right.
    QTest::newRow("exam inside")
        << "deep.qve"
        << ExamBytes(QStringLiteral("<workspace type=\"exam\" student-id=\"s\"><EProblem>") + deep +
                     QStringLiteral("</EProblem></workspace>"))
        << false << "open";
    // The counterpart: the outer exam element itself holds the chain, and no inner document is
    // made.
    QTest::newRow("exam outside")
        << "outer.qve"
        << (kDoctype + QStringLiteral("<exam>") + deep + QStringLiteral("</exam>")).toUtf8()
        << false << "open";
    QTest::newRow("template") << "deep.qpt"
                              << (kDoctype +
                                  QStringLiteral("<workspace type=\"template\"><ProblemTemplate>") +
                                  deep + QStringLiteral("</ProblemTemplate></workspace>"))
                                     .toUtf8()
                              << true << "ipt";
    QTest::newRow("problem set import")
        << "deep.qps"
        << (kDoctype + QStringLiteral("<workspace type=\"problems\"><EProblem>") + deep +
            QStringLiteral("</EProblem></workspace>"))
               .toUtf8()
        << true << "ipr";
    // clang-format on
}

void HostileFilesTest::deepDocumentsAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, teacher);
    QFETCH(QString, command);
    Write(Path(file), bytes);
    ApplicationWindow window;
    if (teacher)
        TestSupport::WindowState::Teacher(window);
    else
        TestSupport::WindowState::Student(window);
    // Templates and problem sets go through their import commands; the other rows take the
    // ordinary way of opening a file.
    if (command == QLatin1String("ipt"))
        window.InstantiateTemplateFile(Path(file));
    else if (command == QLatin1String("ipr"))
        window.ImportProblemFile(Path(file));
    else
        window.OpenFile(Path(file), QString(), QString(), false);
    QCOMPARE(boxes_->texts(), QStringList{UnableToOpen(file, GuardedXml::TooDeepText())});
    QVERIFY(!window.Tabs());
    // The kind of workspace must still be the worksheet one, so a refused exam or template may not
    // leave the window half switched over.
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
}

void HostileFilesTest::deepPasteIsRefused()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2+3"));
    const QString before = sheet.Tree();
    // Short tags keep it within the clipboard's size bound: the nesting is
    // what harms.
    QString text = QStringLiteral("<node>");
    // Three characters to open and four to close make about 700,000 characters for 100,000 levels.
    // The node elements of DeepNodes take 51 a level, which would be about 5.1 million.
    for (int i = 0; i < kDeep; ++i)
        text += QStringLiteral("<n>");
    for (int i = 0; i < kDeep; ++i)
        text += QStringLiteral("</n>");
    text += QStringLiteral("</node>");
    QApplication::clipboard()->setText(text);
    sheet.page.ClipboardOp(29); // paste
    QCOMPARE(sheet.recorder.texts(),
             QStringList{QStringLiteral("Error pasting expression.\n\nThe expression nests more "
                                        "than %1 levels deep.")
                             .arg(GuardedXml::kMaxDepth)});
    // The tree is compared with its text from before the paste, so a refusal that had already
    // removed or replaced part of 2+3 would fail here.
    QCOMPARE(sheet.Tree(), before);
    // The clipboard belongs to the application, not to the page, so the large text would otherwise
    // stay for later tests.
    QApplication::clipboard()->clear();
}

// Each row is meant to pass one bound and keep the others, because the expected text names the
// bound that was hit. Most of the limits come from DocumentLimits, so those messages follow when a
// limit changes.
void HostileFilesTest::countsBeyondTheBoundsAreRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QString>("why");

    const QString workspace = kDoctype + QStringLiteral("<workspace>%1</workspace>");
    QTest::newRow("replayed steps")
        << "count.qvw"
        << workspace.arg(Page(QStringLiteral("Steps"), QStringLiteral("<count>2000000000</count>")))
               .toUtf8()
        << true
        << QStringLiteral("Its page 'Steps' asks for more than %1 lines and steps.")
               .arg(DocumentLimits::kMaxPageSteps);
    // A count that is no number makes again the commands it names.
    QTest::newRow("commands of a damaged count")
        << "letters.qvw"
        << workspace
               .arg(Page(QStringLiteral("Steps"),
                         QStringLiteral("<count steps=\"%1\">abc</count>")
                             .arg(QString(DocumentLimits::kMaxPageSteps + 1, QLatin1Char('s')))))
               .toUtf8()
        << true
        << QStringLiteral("Its page 'Steps' asks for more than %1 lines and steps.")
               .arg(DocumentLimits::kMaxPageSteps);
    // The count sits in a wizard element instead of a Problem, and the message takes the page's
    // name from the wizard's own name element.
    QTest::newRow("steps of a wizard")
        << "wizard.qvw"
        << workspace
               .arg(QStringLiteral("<wizard type=\"Midpoint of a line joining two points\">"
                                   "<name>Mid</name><count>99999</count></wizard>"))
               .toUtf8()
        << true
        << QStringLiteral("Its page 'Mid' asks for more than %1 lines and steps.")
               .arg(DocumentLimits::kMaxPageSteps);
    // A page without a name of its own is named as its tab would be.
    QTest::newRow("replayed steps of an unnamed page")
        << "unnamed.qvw"
        << workspace.arg(Page(QStringLiteral("a"), QString()) +
                         QStringLiteral("<Problem><count>2000000000</count></Problem>"))
               .toUtf8()
        << true
        << QStringLiteral("Its page 'Problem 2' asks for more than %1 lines and steps.")
               .arg(DocumentLimits::kMaxPageSteps);
    QString manySteps;
    // Eleven pages of 999 steps ask for 10,989 together. The message expected is the one for the
    // whole document, so 999 has to stay within kMaxPageSteps while the sum exceeds
    // kMaxDocumentSteps.
    for (int i = 0; i < 11; ++i)
        manySteps += Page(QStringLiteral("p%1").arg(i), QStringLiteral("<count>999</count>"));
    QTest::newRow("steps in all") << "steps.qvw" << workspace.arg(manySteps).toUtf8() << true
                                  << QStringLiteral(
                                         "It asks for more than %1 lines and steps in all.")
                                         .arg(DocumentLimits::kMaxDocumentSteps);
    QString manyPages;
    // The loop includes the limit itself, so it writes kMaxPages + 1 pages, the smallest number
    // that is too many. They carry no count, which keeps the step bounds out of play.
    for (int i = 0; i <= DocumentLimits::kMaxPages; ++i)
        manyPages += QStringLiteral("<Problem><name>p</name></Problem>");
    QTest::newRow("pages")
        << "pages.qvw" << workspace.arg(manyPages).toUtf8() << true
        << QStringLiteral("It holds more than %1 pages.").arg(DocumentLimits::kMaxPages);
    // One answer more than allowed, so the row tests the edge of the bound and not just a huge
    // number.
    QTest::newRow("answers of an exam problem")
        << "answers.qve"
        << ExamBytes(QStringLiteral("<workspace type=\"exam\" student-id=\"s\">") +
                     ExamProblemText(DocumentLimits::kMaxAnswers + 1) +
                     QStringLiteral("</workspace>"))
        << false
        << QStringLiteral("Its problem 'p' has more than %1 answers.")
               .arg(DocumentLimits::kMaxAnswers);
    // The set holds no problem at all: the attribute alone must be refused. 2000000000 still fits
    // a signed 32-bit integer, so it is read as a number and meets the bound rather than failing
    // to convert.
    QTest::newRow("answers per problem")
        << "default.qps"
        << (kDoctype +
            QStringLiteral(
                "<workspace type=\"problems\" defaultAnswers=\"2000000000\"></workspace>"))
               .toUtf8()
        << true
        << QStringLiteral("It asks for 2000000000 answers per problem; at most %1 are possible.")
               .arg(DocumentLimits::kMaxAnswers);
    // clang-format on
}

void HostileFilesTest::countsBeyondTheBoundsAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, teacher);
    QFETCH(QString, why);
    Write(Path(file), bytes);
    ApplicationWindow window;
    if (teacher)
        TestSupport::WindowState::Teacher(window);
    else
        TestSupport::WindowState::Student(window);
    // A refusal comes before anything is built, so it takes no time worth
    // the name; a count that were acted on would keep this test running.
    window.OpenFile(Path(file), QString(), QString(), false);
    QCOMPARE(boxes_->texts(), QStringList{UnableToOpen(file, why)});
    // Over the window, with its icon.
    QVERIFY(boxes_->shown().first().hasParent);
    QVERIFY(!window.Tabs());
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
}

void HostileFilesTest::countsWithinTheBoundsOpen()
{
    // A real worksheet: 2x + 4 = 10 saved with the steps that solve it.
    const QString file = Path(QStringLiteral("real.qvw"));
    {
        // The block ends the author window before the reader opens the file, so what the reader
        // shows can come only from the file.
        ApplicationWindow author;
        author.NewWorksheet();
        Paper *page = author.PageAt(0);
        page->viewport()->setFocus();
        QTest::keyClicks(page->viewport(), QStringLiteral("2x+4=10"));
        author.SimplifyAll();
        QVERIFY(page->data->lines.size() > 2);
        // Stands in for the file dialog, which would otherwise wait for a user; SaveAs gets the
        // path from it.
        author.SetFileDialog(
            [&](bool, const QString &, const QString &, const QString &) { return file; });
        QVERIFY(author.SaveAs(true));
    }
    ApplicationWindow reader;
    reader.OpenFile(file, QString(), QString(), false);
    QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
    QVERIFY(reader.Tabs());
    // More than two lines means the solving steps came back too, not just the typed equation.
    QVERIFY(reader.PageAt(0)->data->lines.size() > 2);
}

void HostileFilesTest::deeplyBracketedPagesOpen()
{
    // Six pages of brackets nested as deep as an expression may be: each
    // line is far larger than any page, yet laying it out costs only its
    // nodes.
    QString pages;
    for (int n = 0; n < 6; ++n) {
        QString nested =
            QStringLiteral("<node string=\"x\"><type>Literal</type><sign>+</sign></node>");
        // Each pass wraps the text made so far, so x ends up innermost. Counting workspace,
        // Problem, the Equal node, 195 brackets, the literal and its type element, the document is
        // 200 elements deep; more brackets may take it past the depth the reader accepts.
        for (int i = 0; i < 195; ++i)
            nested = QStringLiteral("<node><type>Parenthesis</type><sign>+</sign>") + nested +
                     QStringLiteral("</node>");
        // A count of 0 asks for no replayed steps, so the cost left to test is that of reading and
        // laying out the line itself.
        pages += QStringLiteral("<Problem><name>p%1</name><solved>x</solved>"
                                "<node><type>Equal</type><sign>+</sign>")
                     .arg(n) +
                 nested +
                 QStringLiteral("<node string=\"1\"><type>Value</type><sign>+</sign></node>"
                                "</node><count>0</count></Problem>");
    }
    const QString file = Path(QStringLiteral("brackets.qvw"));
    Write(file, (kDoctype + QStringLiteral("<workspace>") + pages + QStringLiteral("</workspace>"))
                    .toUtf8());
    ApplicationWindow window;
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join(QLatin1Char('\n'))));
    QVERIFY(window.Tabs());
    QCOMPARE(window.PageCount(), 6);
    for (int n = 0; n < 6; ++n) {
        Tree_Object *line = window.PageAt(n)->data->FirstLine();
        // Checked before the height is read, since a page without a first line would give a null
        // pointer.
        QVERIFY(line);
        // Far taller than any screen: the brackets grow with every level.
        QVERIFY2(line->rect.height() > 30000, qPrintable(QString::number(line->rect.height())));
    }
}

void HostileFilesTest::refusedFileStartsNoOtherWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    const QString open = QStringLiteral("<node><type>Parenthesis</type><sign>+</sign>");
    const QString close = QStringLiteral("</node>");
    // The literal x sits in the middle, so apart from its depth this is an ordinary bracketed
    // expression.
    const QString brackets =
        open.repeated(20000) +
        QStringLiteral("<node string=\"x\"><type>Literal</type><sign>+</sign></node>") +
        close.repeated(20000);
    QTest::newRow("one page 20000 brackets deep")
        << "brackets.qvw"
        << (kDoctype + QStringLiteral("<workspace>") + Page(QStringLiteral("a"), brackets) +
            QStringLiteral("</workspace>"))
               .toUtf8()
        << GuardedXml::TooDeepText();
    // The page has no name, so the message calls it by its position, here the first. 5000 must
    // stay above kMaxPageSteps for this row to hold.
    QTest::newRow("one page beyond the steps")
        << "steps.qvw"
        << (kDoctype + QStringLiteral("<workspace><Problem><count>5000</count></Problem>"
                                      "</workspace>"))
               .toUtf8()
        << QStringLiteral("Its page 'Problem 1' asks for more than %1 lines and steps.")
               .arg(DocumentLimits::kMaxPageSteps);
    QTest::newRow("not well-formed")
        << "broken1.qvw"
        << (kDoctype + QStringLiteral("<workspace><Problem></workspace>")).toUtf8()
        << "It is not a well-formed document: tag mismatch (line 2, column 32).";
    // clang-format on
}

// Opening a second file while a worksheet is open hands it to another
// program; a file that program refuses left its window empty behind the
// message, or with no message at all. This window says why and starts none.
void HostileFilesTest::refusedFileStartsNoOtherWindow()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    Write(Path(file), bytes);
    ApplicationWindow window;
    // The open worksheet is what makes OpenFile turn to another program; in an empty window the
    // file would be opened in place.
    window.NewWorksheet();
    QStringList started;
    // Notes the arguments and reports success without launching anything, so the test can tell
    // whether a start was asked for.
    window.SetProcessStarter([&started](const QString &, const QStringList &arguments) {
        started << arguments;
        return true;
    });
    window.OpenFile(Path(file), QString(), QString(), false);
    QCOMPARE(boxes_->texts(), QStringList{UnableToOpen(file, why)});
    QVERIFY(boxes_->shown().first().hasParent);
    QCOMPARE(started, QStringList());
    // The refusal must also leave the worksheet that was already open as the window's one page.
    QCOMPARE(window.PageCount(), 1);
    // A good file still goes to the other program.
    boxes_->clear();
    const QString good = Path(QStringLiteral("good.qvw"));
    Write(good, (kDoctype + QStringLiteral("<workspace>") + Page(QStringLiteral("a"), QString()) +
                 QStringLiteral("</workspace>"))
                    .toUtf8());
    window.OpenFile(good, QString(), QString(), false);
    QCOMPARE(boxes_->texts(), QStringList());
    // Shows that the empty list above came from the refusal and not from a starter that is never
    // called. The path is looked for among the arguments, so others may be passed with it.
    QVERIFY(started.contains(good));
    TestSupport::WindowState::Saved(window);
}

// Supplies a main function with a QApplication, which the windows and the clipboard need. The moc
// output is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
