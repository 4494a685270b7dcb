// Worksheets of version 2.1 (".exp"): the kept lines, names and blocks, the import into a new
// worksheet workspace, the block dialog, text encodings and damaged files.
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "document/template/ImportOldProblemsDialog.h"
#include "document/template/OldWorksheet.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include "ui_ImportOldProblemsDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// A worksheet of problems p1 ... pn, problem i being i*x = i + 1 (with the
// one-character header the program wrote first).
QByteArray Worksheet(int problems)
{
    // The trailing CR LF matters: the reader drops a first line of one character but keeps a
    // longer one such as "Title".
    QByteArray text = "3\r\n";
    // The first arg() fills both %1 places and the second then fills %2, so i = 2 gives "p2.equ"
    // followed by "2x=3".
    for (int i = 1; i <= problems; ++i)
        text += QStringLiteral("p%1.equ\r\n%1x=%2\r\n").arg(i).arg(i + 1).toLatin1();
    return text;
}

QStringList PageNames(ApplicationWindow &window)
{
    QStringList names;
    // Ends at the first index for which PageAt() returns null, so an index past the last page must
    // yield null.
    for (int i = 0; window.PageAt(i); ++i)
        names << window.PageAt(i)->WorksheetName();
    return names;
}

QString FirstLine(ApplicationWindow &window, int index)
{
    // Writes the parsed tree back as text, so tests compare the normalised form: "1x=2" in the
    // file is expected as "1x = 2". The page and its first line are dereferenced unchecked, so the
    // index must exist.
    return AnswerText::Write(window.PageAt(index)->data->FirstLine()->root);
}

ImportOldProblemsDialog *OpenDialog(ApplicationWindow &window)
{
    // Finds the dialog through Qt parentage and gives null when this window has none, which lets
    // tests use it as an "is the dialog there" check. A dialog belonging to another window is not
    // found.
    return window.findChild<ImportOldProblemsDialog *>();
}

QStringList ButtonTexts(ImportOldProblemsDialog *dialog)
{
    QStringList texts;
    for (QRadioButton *button : dialog->BlockButtons())
        texts << button->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests and feeds those with a matching _data slot one row at a
// time. Tests write a small file into a temporary folder, import it through an ApplicationWindow,
// then check the page names, the first lines and the recorded message boxes. The parsing tests
// call OldWorksheet directly and need no window.
class OldWorksheetImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keptLinesSkipEmptyHeaderAndSolutionLines_data();
    void keptLinesSkipEmptyHeaderAndSolutionLines();
    void namesLoseTheirExtension_data();
    void namesLoseTheirExtension();
    void blocksOfTwentyProblems_data();
    void blocksOfTwentyProblems();
    void shortWorksheetBecomesOnePagePerProblem();
    void longWorksheetAsksForTheBlock();
    void cancelImportsNothingAndHelpDoesNothing();
    void openWorkspaceRefusesTheImport();
    void damagedOrEmptyFilesSaySo_data();
    void damagedOrEmptyFilesSaySo();
    void expressionsBeforeAnyNameAreReported();
    void encodingIsAskedOnlyWhenTheBytesDoNotTell();
    void aProblemWithoutASideIsRefusedByEachCommand_data();
    void aProblemWithoutASideIsRefusedByEachCommand();

private:
    // Returns the full path of the written file. An existing file of that name is truncated, so
    // rows of one test can reuse a name.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture");
        // The bytes may still be buffered here; the QFile destructor closes and flushes the file
        // on return, before any caller reads it.
        file.write(bytes);
        return path;
    }

    // Must live as long as the test object, because the directory is deleted with this member
    // while the user settings are tied to it.
    QTemporaryDir home_;
    QTemporaryDir folder_;
    // Holds the message boxes of the current test row; init() replaces it so that texts() starts
    // empty each time.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder_;
};

void OldWorksheetImportTest::initTestCase()
{
    // Has to come before the first ApplicationWindow is built, which is why it is here and not in
    // the tests.
    TestSupport::IsolateUserSettings(home_.path());
    AnswerLines::EnableAllTypes();
}

void OldWorksheetImportTest::init()
{
    // Without this reset the new recorder would be constructed while the old one still exists, and
    // the old one would be destroyed last, after its replacement was set up.
    recorder_.reset();
    recorder_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void OldWorksheetImportTest::keptLinesSkipEmptyHeaderAndSolutionLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The expected values fit a count that starts at -1 and rises by one for the first line,
    // dropped header or not, and for each later kept line. "3" plus four kept lines gives 4,
    // "Title" plus two gives 2, and empty text stays at -1.
    QTest::addColumn<int>("counter");

    QTest::newRow("header and pairs") << "3\na.equ\nx=1\n\nb.ine\nx<2\n"
                                      << QStringList{"a.equ", "x=1", "b.ine", "x<2"} << 4;
    QTest::newRow("longer first line is kept") << "Title\na.equ\nx=1\n"
                                               << QStringList{"Title", "a.equ", "x=1"} << 2;
    QTest::newRow("at sign drops the next line too")
        << "3\na.equ\nx=1\nsaved@\nwhatever\nb.exp\ny=2\n"
        << QStringList{"a.equ", "x=1", "b.exp", "y=2"} << 4;
    // The line dropped after "a.sol" is the empty one. If empty lines were removed before the drop
    // is applied, "b.set" would vanish and "{1,2}" would be left without its name.
    QTest::newRow("solution line drops the next line too")
        << "3\na.sol\n\nb.set\n{1,2}\n" << QStringList{"b.set", "{1,2}"} << 2;
    // The CR has to go before the header is measured, otherwise "3\r" would count as two
    // characters and be kept.
    QTest::newRow("windows line ends") << "3\r\na.equ\r\nx=1\r\n"
                                       << QStringList{"a.equ", "x=1"} << 2;
    QTest::newRow("nothing") << "" << QStringList{} << -1;
    // There is no following line to drop and no final line end, so the reader must stop cleanly at
    // the end of the text.
    QTest::newRow("last line at sign") << "3\na.equ\nx=1\nend@" << QStringList{"a.equ", "x=1"} << 2;
    // clang-format on
}

void OldWorksheetImportTest::keptLinesSkipEmptyHeaderAndSolutionLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(int, counter);

    const OldWorksheet::Contents contents = OldWorksheet::Read(text);
    QCOMPARE(contents.lines, lines);
    QCOMPARE(contents.counter, counter);
}

void OldWorksheetImportTest::namesLoseTheirExtension_data()
{
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name"); // empty: not a name line

    QTest::newRow("equation") << "p1.equ" << "p1";
    // Repeats of the same extension all come off, not just the last one.
    QTest::newRow("repeated extension") << "a.set.set" << "a";
    // Just one kind of extension is removed: ".equ" goes and ".exp" stays in the name, although
    // ".exp" alone also marks a name line.
    QTest::newRow("first extension in test order") << "b.exp.equ" << "b.exp";
    QTest::newRow("inequality") << "c.ine" << "c";
    QTest::newRow("capitals are no extension") << "D.EQU" << "";
    QTest::newRow("expression") << "2x+3=5" << "";
    // clang-format on
}

void OldWorksheetImportTest::namesLoseTheirExtension()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);

    // Checks both directions: a row with an empty name must have no extension, and any other row
    // must have one. WorksheetName() is then tried on real name lines only.
    QCOMPARE(OldWorksheet::NameExtension(entry).isEmpty(), name.isEmpty());
    if (!name.isEmpty())
        QCOMPARE(OldWorksheet::WorksheetName(entry), name);
}

void OldWorksheetImportTest::blocksOfTwentyProblems_data()
{
    // clang-format off
    QTest::addColumn<int>("problems");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("45") << 45 << QStringList{"1 - 20", "21 - 40", "41 - 45"};
    QTest::newRow("20") << 20 << QStringList{"1 - 20"};
    // An exact multiple of twenty must not produce an empty third block.
    QTest::newRow("40") << 40 << QStringList{"1 - 20", "21 - 40"};
    QTest::newRow("3") << 3 << QStringList{"1 - 3"};
    // clang-format on
}

void OldWorksheetImportTest::blocksOfTwentyProblems()
{
    QFETCH(int, problems);
    QFETCH(QStringList, labels);

    QCOMPARE(OldWorksheet::BlockLabels(problems), labels);
    // Worksheet() writes two kept lines per problem, so 45 problems give 90 entries, and
    // Problems() must report 45 rather than the number of lines.
    const OldWorksheet::Contents contents =
        OldWorksheet::Read(QString::fromLatin1(Worksheet(problems)));
    QCOMPARE(contents.Problems(), problems);
    QStringList firsts;
    // Blocks are numbered from 0. Block 1 must skip twenty problems, which is forty entries, and
    // so begin at "p21.equ". value(0) yields an empty string for an empty block, so a wrong result
    // fails the comparison instead of asserting.
    for (int block = 0; block < labels.size(); ++block)
        firsts << OldWorksheet::BlockEntries(contents.lines, block).value(0);
    QCOMPARE(firsts.value(0), QStringLiteral("p1.equ"));
    if (labels.size() > 1)
        QCOMPARE(firsts.value(1), QStringLiteral("p21.equ"));
}

void OldWorksheetImportTest::shortWorksheetBecomesOnePagePerProblem()
{
    const QString file = Write(QStringLiteral("short.exp"), Worksheet(3));
    ApplicationWindow window;
    QStringList filters;
    // Stands in for the file dialog: it records the filter it is offered and returns the fixture
    // path. It captures locals by reference, so it must not be called after this test returns.
    window.SetFileDialog([&](bool, const QString &, const QString &filter, const QString &) {
        filters << filter;
        return file;
    });
    window.ImportWorksheet();
    QCOMPARE(filters, QStringList{QStringLiteral("%1 2.1 (*.exp)").arg(ProgramName)});
    QVERIFY(window.Tabs());
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
    // An imported worksheet counts as unsaved, since the new workspace has not been written to a
    // file of its own.
    QVERIFY(!window.File().saved);
    QCOMPARE(PageNames(window), (QStringList{"p1", "p2", "p3"}));
    QCOMPARE(window.Tabs()->tabText(1), QStringLiteral("p2"));
    // The coefficient 1 stays visible, which shows that the import does not simplify the problem.
    QCOMPARE(FirstLine(window, 0), QStringLiteral("1x = 2"));
    QCOMPARE(FirstLine(window, 2), QStringLiteral("3x = 4"));
    QVERIFY(!OpenDialog(window));
    QCOMPARE(recorder_->texts(), QStringList());
}

void OldWorksheetImportTest::longWorksheetAsksForTheBlock()
{
    const QString file = Write(QStringLiteral("long.exp"), Worksheet(45));
    ApplicationWindow window;
    // The call returns while the dialog is still open, so the test can go on to click its buttons.
    // No tabs may exist until a block has been accepted.
    window.ReadOldWorksheet(file);
    QVERIFY(!window.Tabs());
    // QPointer turns null when the dialog is destroyed, which the check after OK relies on.
    QPointer<ImportOldProblemsDialog> dialog = OpenDialog(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Import problems"));
    QCOMPARE(dialog->size(), QSize(480, 320));
    QCOMPARE(ButtonTexts(dialog), (QStringList{"1 - 20", "21 - 40", "41 - 45"}));
    QVERIFY(dialog->BlockButtons().at(0)->isChecked());

    dialog->BlockButtons().at(1)->click();
    QCOMPARE(dialog->SelectedBlock(), 1);
    QVERIFY(dialog->BlockButtons().at(1)->isChecked());
    dialog->form->okButton->click();
    // No event loop runs here, so a deleteLater() would stay pending; deferred deletions are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QStringList expected;
    for (int i = 21; i <= 40; ++i)
        expected << QStringLiteral("p%1").arg(i);
    QCOMPARE(PageNames(window), expected);
    // Page 19 is the last of the block: 21 + 19 = 40, hence 40x = 41.
    QCOMPARE(FirstLine(window, 19), QStringLiteral("40x = 41"));

    // Exactly twenty problems still ask, with one block.
    ApplicationWindow other;
    other.ReadOldWorksheet(Write(QStringLiteral("twenty.exp"), Worksheet(20)));
    QVERIFY(OpenDialog(other));
    QCOMPARE(ButtonTexts(OpenDialog(other)), QStringList{"1 - 20"});
}

void OldWorksheetImportTest::cancelImportsNothingAndHelpDoesNothing()
{
    ApplicationWindow window;
    window.ReadOldWorksheet(Write(QStringLiteral("cancel.exp"), Worksheet(25)));
    QPointer<ImportOldProblemsDialog> dialog = OpenDialog(window);
    QVERIFY(dialog);
    dialog->form->helpButton->click();
    // Flushing deferred deletions after Help shows that the click did not schedule the dialog's
    // removal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog && dialog->isVisible());
    dialog->form->cancelButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QVERIFY(!window.Tabs());
}

void OldWorksheetImportTest::openWorkspaceRefusesTheImport()
{
    ApplicationWindow window;
    window.NewWorkspace();
    // Must stay false: the refusal has to come before the file dialog, so the user does not pick a
    // file in vain.
    bool asked = false;
    window.SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        asked = true;
        return QString();
    });
    window.ImportWorksheet();
    QVERIFY(!asked);
    QCOMPARE(recorder_->texts(),
             QStringList{"Please close the current workspace before importing problems."});
    QCOMPARE(window.Tabs()->count(), 1);
}

void OldWorksheetImportTest::damagedOrEmptyFilesSaySo_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");

    // The part after the blank line is the system's error text, in the wording of Unix-like
    // systems.
    QTest::newRow("missing")
        << "gone.exp" << QByteArray() << "%1 was unable to open gone.exp\n\nNo such file or directory";
    // QByteArray("") is empty but not null, so this row writes a real file of zero bytes, unlike
    // the missing one.
    QTest::newRow("empty") << "empty.exp" << QByteArray("") << "empty.exp holds no problems to import.";
    // "a.sol" takes "x=1" with it and "b@" takes "2", so nothing remains.
    QTest::newRow("only solution lines")
        << "sol.exp" << QByteArray("a.sol\nx=1\nb@\n2\n") << "sol.exp holds no problems to import.";
    // clang-format on
}

void OldWorksheetImportTest::damagedOrEmptyFilesSaySo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString file = bytes.isNull() ? folder_.filePath(name) : Write(name, bytes);
    ApplicationWindow window;
    window.ReadOldWorksheet(file);
    // Comparing the whole list also proves that exactly one box appeared. Messages without %1 pass
    // through arg() unchanged, with a Qt warning in the log.
    QCOMPARE(recorder_->texts(), QStringList{message.arg(ProgramName)});
    QVERIFY(!window.Tabs());
}

void OldWorksheetImportTest::expressionsBeforeAnyNameAreReported()
{
    // The first line is longer than one character, so it is kept, and with "x+1=2" it stands
    // before the first name. Neither has a page to go to, while a and b are still imported.
    const QString file =
        Write(QStringLiteral("header.exp"), "Old problems\nx+1=2\na.equ\n2x=4\nb.equ\nx-1=0\n");
    ApplicationWindow window;
    window.ReadOldWorksheet(file);
    QCOMPARE(PageNames(window), (QStringList{"a", "b"}));
    QCOMPARE(FirstLine(window, 0), QStringLiteral("2x = 4"));
    QCOMPARE(FirstLine(window, 1), QStringLiteral("x - 1 = 0"));
    const QStringList texts = recorder_->texts();
    QCOMPARE(texts.size(), 1);
    // Only the end is compared: the orphaned lines in file order after a blank line. The
    // introductory wording is left open.
    QVERIFY2(texts.at(0).endsWith(QLatin1String("\n\nOld problems\nx+1=2")),
             qPrintable(texts.at(0)));
}

void OldWorksheetImportTest::encodingIsAskedOnlyWhenTheBytesDoNotTell()
{
    QTextCodec *windows = QTextCodec::codecForName("Windows-1252");
    QVERIFY(windows);
    // In Windows-1252 these two characters are the bytes E4 and 80, which followed by a full stop
    // are not valid UTF-8, so the encoding cannot be told from the bytes. The euro sign also tells
    // Windows-1252 from Latin-1.
    const QString name = QStringLiteral("Gleichung \u00e4\u20ac.equ");
    const QString legacy =
        Write(QStringLiteral("legacy.exp"), "3\n" + windows->fromUnicode(name) + "\nx=1\n");
    QStringList asked;
    QByteArray answer = "Windows-1252";
    const auto chooser = [&](const QString &file, const QList<QByteArray> &choices) {
        asked << file;
        // Windows-1252 must be offered first and UTF-8 must be among the choices. Otherwise the
        // chooser answers as if cancelled, and the page name check below fails.
        if (choices.value(0) != "Windows-1252" || !choices.contains("UTF-8"))
            return QByteArray();
        return answer;
    };
    ApplicationWindow window;
    window.SetEncodingChooser(chooser);
    window.ReadOldWorksheet(legacy);
    QCOMPARE(asked, QStringList{legacy});
    QCOMPARE(PageNames(window), QStringList{QStringLiteral("Gleichung \u00e4\u20ac")});

    // A cancelled choice reads nothing.
    ApplicationWindow cancelled;
    cancelled.SetEncodingChooser(
        [](const QString &, const QList<QByteArray> &) { return QByteArray(); });
    cancelled.ReadOldWorksheet(legacy);
    QVERIFY(!cancelled.Tabs());

    // UTF-8 and plain ASCII files are read without a question.
    asked.clear();
    ApplicationWindow unicode;
    unicode.SetEncodingChooser(chooser);
    // The same name as UTF-8 must give the same page name as the legacy file. Both windows below
    // share the chooser, so the final check on asked covers them together.
    unicode.ReadOldWorksheet(Write(QStringLiteral("utf8.exp"), "3\n" + name.toUtf8() + "\nx=1\n"));
    QCOMPARE(PageNames(unicode), QStringList{QStringLiteral("Gleichung \u00e4\u20ac")});
    ApplicationWindow ascii;
    ascii.SetEncodingChooser(chooser);
    ascii.ReadOldWorksheet(Write(QStringLiteral("ascii.exp"), Worksheet(1)));
    QCOMPARE(PageNames(ascii), QStringList{"p1"});
    QCOMPARE(asked, QStringList());
}

// Expands to main(), which needs just the class declaration, so the member functions defined
// further down run as well.
QTEST_MAIN(OldWorksheetImportTest)
// A kept line that reads as a relation with a side missing (x =) is a
// problem nothing can be done with yet: each command says so, as for a
// line typed with an empty side, and the line stays as it was.
void OldWorksheetImportTest::aProblemWithoutASideIsRefusedByEachCommand_data()
{
    QTest::addColumn<QByteArray>("problem");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Empty parameter is not allowed.");
    // An equation and two inequalities, each lacking its right side; all are stored under
    // "p1.equ", so the relation comes from the line itself.
    const QList<QByteArray> problems{"x=", "2x+1>=", "A<"};
    for (const QByteArray &problem : problems) {
        for (const char *command : {"Simplify", "Simplify all", "Graph all"})
            QTest::addRow("%s, %s", problem.constData(), command)
                << problem << QString::fromLatin1(command) << missing;
        // The check asks for a solution first, which there is none of.
        QTest::addRow("%s, Check", problem.constData())
            << problem << QStringLiteral("Check")
            << QStringLiteral("Solution check is not applicable.");
    }
}

void OldWorksheetImportTest::aProblemWithoutASideIsRefusedByEachCommand()
{
    QFETCH(QByteArray, problem);
    QFETCH(QString, command);
    QFETCH(QString, message);
    // For "x=" the file holds the header, "p1.equ" and "x=". Each row overwrites the same file.
    const QString file =
        Write(QStringLiteral("side.exp"), QByteArray("3\r\np1.equ\r\n") + problem + "\r\n");
    ApplicationWindow window;
    window.SetFileDialog(
        [&](bool, const QString &, const QString &, const QString &) { return file; });
    window.ImportWorksheet();
    // The import itself must accept the incomplete line and make a page for it.
    QVERIFY(window.PageAt(0));
    // Taken before the command runs, so the last check can show that the refusal left the
    // expression alone.
    const QString before = FirstLine(window, 0);
    // The strings must match those in the data rows exactly, since anything unrecognised falls
    // through to CheckSolution().
    if (command == QLatin1String("Simplify"))
        window.Simplify();
    else if (command == QLatin1String("Simplify all"))
        window.SimplifyAll();
    else if (command == QLatin1String("Graph all"))
        window.GraphAll();
    else
        window.CheckSolution();
    // The recorder has been listening since init(), so a single text also means that the import
    // raised no box of its own.
    QCOMPARE(recorder_->texts(), QStringList{message});
    // A refused command must not append a result line to the page.
    QCOMPARE(window.PageAt(0)->data->lines.size(), size_t(1));
    QCOMPARE(FirstLine(window, 0), before);
}

#include "tst_oldworksheetimport.moc"
