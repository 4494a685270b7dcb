// Filling a problem set from files: templates instantiated into problem pages, problem-set files
// imported, other workspaces handing the command on, and damaged files refused with nothing lost.
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ExamProblemXml.h"
#include "document/exam/ProblemPaper.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/ProblemTemplatePaper.h"
#include "document/template/ProblemTemplateXml.h"
#include "document/template/RangeTable.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/KeyScript.h"
#include "support/MessageBoxRecorder.h"
#include "support/RandomDraws.h"
#include "support/TestSupport.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One template as a test states it, before WriteTemplates turns it into a ProblemTemplate record.
// The tests fill it with nested braces by position, so the order of name, expression and variables
// is part of its use.
struct TemplateSpec
{
    // May be empty: the page made from such a template is then expected to keep its numbered
    // title, as "Problem 2" in the first test.
    QString name;
    QString expression; // typed form; empty for none
    std::vector<VariableRange> variables;
};

// Replaces whatever the file held. A fixture that cannot be opened ends the whole run, since the
// tests after it would fail for a misleading reason. The file is closed when the QFile goes out of
// scope, so it can be read as soon as this returns.
void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture %s", qPrintable(name));
    file.write(bytes);
}

// Makes the root element that both fixture writers append their records to. A QDomElement is a
// handle into its document, so what is appended to the returned element ends up in the document
// the caller passed.
QDomElement NewWorkspace(QDomDocument &document, const QString &type)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    root.setAttribute(QStringLiteral("type"), type);
    document.appendChild(root);
    return root;
}

// Builds the fixture with the program's own XML writer, so the tests don't carry a second copy of
// the format. An empty list still gives a well-formed workspace, only without a template in it.
void WriteTemplates(const QString &file, const QList<TemplateSpec> &templates)
{
    QDomDocument document;
    QDomElement root = NewWorkspace(document, QStringLiteral("template"));
    for (const TemplateSpec &spec : templates) {
        ProblemTemplate record;
        record.name = spec.name;
        // Derived from the name, so that a test can tell from the page that the description came
        // along: "Sum" gives "Sum description".
        record.description = spec.name + QStringLiteral(" description");
        if (!spec.expression.isEmpty())
            record.SetExpression(AnswerLines::Parsed(spec.expression));
        record.variables = spec.variables;
        ProblemTemplateXml::WriteProblemTemplate(record, document, root);
    }
    WriteFile(file, document.toByteArray());
}

// Problems named after their questions; a question "broken" gets a node
// that no reader accepts.
void WriteProblems(const QString &file, const QStringList &questions)
{
    QDomDocument document;
    QDomElement root = NewWorkspace(document, QStringLiteral("problems"));
    for (const QString &question : questions) {
        ExamProblem record;
        record.name = question;
        const bool broken = question == QLatin1String("broken");
        // The record has to be a proper one to pass through the writer, so a broken problem starts
        // as x=1 and is damaged afterwards in the XML.
        record.question = AnswerLines::Parsed(broken ? QStringLiteral("x=1") : question);
        ExamProblemXml::WriteExamProblem(record, document, root);
        if (broken) {
            // The last child of the root is the record just written, so the damage has to be done
            // in the same turn of the loop, before the next record is appended.
            QDomElement type = root.lastChildElement()
                                   .firstChildElement(QStringLiteral("node"))
                                   .firstChildElement(QStringLiteral("type"));
            type.replaceChild(document.createTextNode(QStringLiteral("Bogus")), type.firstChild());
        }
    }
    WriteFile(file, document.toByteArray());
}

// The window starts no instance; the arguments of each are kept.
void RecordStarts(ApplicationWindow &window, QList<QStringList> &started)
{
    // The list is held by reference and has to be alive whenever the window starts something.
    // Returning true tells the window that the start succeeded, so the test sees the path without
    // a failure.
    window.SetProcessStarter([&started](const QString &, const QStringList &arguments) {
        started << arguments;
        return true;
    });
}

// Null when the page at the index is not a ProblemPaper; Question relies on that.
ProblemPaper *ProblemPage(ApplicationWindow &window, int index)
{
    return qobject_cast<ProblemPaper *>(window.Tabs()->widget(index));
}

// Writes the first line of the page as text, in the spaced form of AnswerText: a typed 2x=8 comes
// back as "2x = 8". A wrong page gives "no page", so a comparison fails with a readable text
// instead of a crash on a null pointer.
QString Question(ApplicationWindow &window, int index)
{
    ProblemPaper *page = ProblemPage(window, index);
    return page ? AnswerText::Write(page->data->FirstLine()->root) : QStringLiteral("no page");
}

QStringList TabTexts(ApplicationWindow &window)
{
    QStringList texts;
    for (int i = 0; i < window.Tabs()->count(); ++i)
        texts << window.Tabs()->tabText(i);
    return texts;
}

// A variable with a single interval, both ends included. The exclusion is given as text and may
// name another variable, as "b" does in the impossible template. A variable with several intervals
// has to be written out in full.
VariableRange Range(const char *name, int low, int high, const char *exclude = "")
{
    return VariableRange{QString::fromLatin1(name), {{low, high}}, QString::fromLatin1(exclude)};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init before each one and
// before each row of a data-driven one. The folder and the package values live through the whole
// run, so what one test writes there is still present for the next.
class TemplateCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void threeTemplatesMakeANewProblemSet();
    void openProblemSetLosesOnlyItsEmptyPages();
    void otherWorkspacesHandTheFileToANewInstance_data();
    void otherWorkspacesHandTheFileToANewInstance();
    void damagedFilesAreRefusedAndChangeNothing_data();
    void damagedFilesAreRefusedAndChangeNothing();
    void unreadableOrImpossibleTemplatesAreLeftOut();
    void importKeepsTheProblemsAroundABrokenOne();
    void importByAStudentAddsNothing();
    void menuCommandsAskForTheirFile();
    void savedTemplateWorkspaceReopensAndInstantiates();
    void invalidTemplateRowsAreNotLostOnSave();
    void unreadableRangeIsShownKeptAndNeverDrawn_data();
    void unreadableRangeIsShownKeptAndNeverDrawn();
    void templateWithoutExpressionSaysSo();

private:
    QString Path(const QString &name) const { return folder_.filePath(name); }

    QTemporaryDir home_;
    // One folder for all tests. File names therefore have to differ between tests unless a test
    // writes its file anew, and "gone.qpt" must not be written by any of them.
    QTemporaryDir folder_;
    // Held by pointer so that init can end one recorder and start the next within the life of the
    // test object.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder_;
};

void TemplateCommandsTest::initTestCase()
{
    // Comes before the first window is made, so that no window of the run starts out from the
    // user's own settings.
    TestSupport::IsolateUserSettings(home_.path());
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("exam")] = true;
    PackageValues()[QStringLiteral("editor/advanced/answers")] = 2;
}

void TemplateCommandsTest::init()
{
    // The old recorder has to be gone before the new one is made. The assignment alone would
    // construct the new one first and destroy the old one after it, leaving two alive for a
    // moment.
    recorder_.reset();
    recorder_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TemplateCommandsTest::threeTemplatesMakeANewProblemSet()
{
    // Fixes the random draws, so that a failure comes back in the same way on the next run. The
    // checks below still accept the full range and don't depend on the seed.
    TestSupport::SeededDraws draws(43);
    const QString file = Path(QStringLiteral("three.qpt"));
    WriteTemplates(file, {{"Sum", "a+b", {Range("a", 1, 9), Range("b", 10, 20)}},
                          {"", "a*x=b", {Range("a", 2, 5), Range("b", -9, -1)}},
                          {"Square", "x^2=c", {Range("c", 1, 1)}}});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.InstantiateTemplateFile(file);

    QVERIFY(window.Tabs());
    // The window had no workspace, so the command had to set up a problem set by itself. It has no
    // file yet, hence the placeholder name and the unsaved state.
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    QCOMPARE(window.File().workspaceFileName, QStringLiteral("Unnamed Exam"));
    QVERIFY(!window.File().saved);
    // Three problem pages and the information page in front of them.
    QCOMPARE(window.Tabs()->count(), 4);
    QCOMPARE(window.Tabs()->currentIndex(), 0);
    // A named template names its page; the unnamed one keeps its number.
    QCOMPARE(TabTexts(window), (QStringList{"Information", "Sum", "Problem 2", "Square"}));
    QCOMPARE(ProblemPage(window, 1)->description->toPlainText(), QStringLiteral("Sum description"));
    // Every variable of a template became a number within its range.
    bool ok = false;
    // With both variables replaced, a+b is worked out to a single number: at least 1 + 10 = 11 and
    // at most 9 + 20 = 29.
    const int sum = Question(window, 1).toInt(&ok);
    QVERIFY2(ok && sum >= 11 && sum <= 29, qPrintable(Question(window, 1)));
    // Here x is not a variable of the template and stays a letter, while a becomes 2 to 5 and b
    // becomes -9 to -1, for example "3x = -7".
    QVERIFY2(QRegularExpression(QStringLiteral("^[2-5]x = -[1-9]$"))
                 .match(Question(window, 2))
                 .hasMatch(),
             qPrintable(Question(window, 2)));
    QCOMPARE(Question(window, 3), QStringLiteral("x^2 = 1"));
    QCOMPARE(recorder_->texts(), QStringList());
}

void TemplateCommandsTest::openProblemSetLosesOnlyItsEmptyPages()
{
    const QString file = Path(QStringLiteral("one.qpt"));
    WriteTemplates(file, {{"Fixed", "x+a=5", {Range("a", 3, 3)}}});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.NewExam();
    window.NewWorksheet(); // stays empty
    window.NewWorksheet();
    ProblemPaper *filled = ProblemPage(window, 2);
    KeyScript::Type(filled->data->FirstLine(), QStringLiteral("2x=8"));
    // Guards the setup: if the typing had not reached the page, it would count as empty and its
    // removal below would look like a fault of the command.
    QVERIFY(!filled->IsEmptyProblem());
    // Marks the workspace as saved, so that the unsaved state checked after the command can only
    // come from the command.
    TestSupport::WindowState::Saved(window);

    window.InstantiateTemplateFile(file);
    // The information page, the filled page and the new one: of the three pages before, the empty
    // one went and one was added.
    QCOMPARE(window.Tabs()->count(), 3);
    // Compares pointers: the page is the same object, moved from index 2 to 1, and not a copy made
    // from its contents.
    QCOMPARE(ProblemPage(window, 1), filled);
    QCOMPARE(Question(window, 1), QStringLiteral("2x = 8"));
    QCOMPARE(Question(window, 2), QStringLiteral("x + 3 = 5"));
    QCOMPARE(window.Tabs()->tabText(2), QStringLiteral("Fixed"));
    QVERIFY(!window.File().saved);

    // A file without templates only takes the empty pages away.
    const QString none = Path(QStringLiteral("none.qpt"));
    WriteTemplates(none, {});
    window.NewWorksheet();
    TestSupport::WindowState::Saved(window);
    window.InstantiateTemplateFile(none);
    QCOMPARE(window.Tabs()->count(), 3);
    // The count went from three to four and back to three. Taking away an empty page does not
    // count as a change worth saving.
    QVERIFY(window.File().saved);
}

void TemplateCommandsTest::otherWorkspacesHandTheFileToANewInstance_data()
{
    // clang-format off
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("command");
    // Each row pairs one of the two commands with the word that the new instance is given for it.
    QTest::newRow("instantiate") << false << "ipt";
    QTest::newRow("import") << true << "ipr";
    // clang-format on
}

void TemplateCommandsTest::otherWorkspacesHandTheFileToANewInstance()
{
    QFETCH(bool, import);
    QFETCH(QString, command);

    // The same template file serves the import row too, because only the arguments handed on are
    // compared and no instance reads it.
    const QString file = Path(QStringLiteral("elsewhere.qpt"));
    WriteTemplates(file, {{"T", "a", {Range("a", 1, 1)}}});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    QList<QStringList> started;
    RecordStarts(window, started);
    // Opens a worksheet workspace, the kind that is expected not to take problem pages itself.
    window.NewWorkspace();
    TabWidget *tabs = window.Tabs();
    if (import)
        window.ImportProblemFile(file);
    else
        window.InstantiateTemplateFile(file);
    QCOMPARE(started, (QList<QStringList>{{"--", command, file}}));
    // The same tab widget with its one page shows that the open workspace was neither replaced nor
    // added to.
    QCOMPARE(window.Tabs(), tabs);
    QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
    QCOMPARE(tabs->count(), 1);
}

void TemplateCommandsTest::damagedFilesAreRefusedAndChangeNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is not there
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("why"); // each refusal says why

    QTest::newRow("missing template file") << "gone.qpt" << QByteArray() << false
                                           << "No such file or directory";
    // The first byte, 0x01, is not a character XML allows, so the reader stops at column 1 and the
    // tag after it does not matter.
    QTest::newRow("nonsense template file") << "noise.qpt" << QByteArray("\x01\xff<ProblemTemplate") << false
                                            << "It is not a well-formed document: error occurred while parsing element (line 1, column 1).";
    // The text is well-formed as far as it goes but ends with two elements open. It has 35
    // characters (11 + 10 + 6 + 1 + 7), so the end is met at column 36.
    QTest::newRow("truncated problem set") << "cut.qps"
                                           << QByteArray("<workspace><EProblem><name>a</name>") << true
                                           << "It is not a well-formed document: unexpected end of file (line 1, column 36).";
    // clang-format on
}

void TemplateCommandsTest::damagedFilesAreRefusedAndChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, import);
    QFETCH(QString, why);

    const QString file = Path(name);
    // A row without bytes writes nothing, and the file has to be absent for the expected reason to
    // appear.
    if (!bytes.isEmpty())
        WriteFile(file, bytes);
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.NewExam();
    window.NewWorksheet(); // an empty page, which a read file would remove
    TestSupport::WindowState::Saved(window);
    if (import)
        window.ImportProblemFile(file);
    else
        window.InstantiateTemplateFile(file);
    // The message carries the bare file name and not the full path, which is why name is used here
    // and not file. Comparing the whole list also shows that the user was told exactly once.
    QCOMPARE(
        recorder_->texts(),
        QStringList{QStringLiteral("%1 was unable to open %2\n\n%3").arg(ProgramName, name, why)});
    // The information page and the empty page. The latter still being there shows that the file
    // was refused before the pages were touched.
    QCOMPARE(window.Tabs()->count(), 2);
    QVERIFY(window.File().saved);

    // Without a workspace nothing is set up either.
    ApplicationWindow empty;
    TestSupport::WindowState::Teacher(empty);
    // All rows take the template command here, the one with the import file included, as an
    // unreadable document is refused by either.
    empty.InstantiateTemplateFile(file);
    QVERIFY(!empty.Tabs());
}

void TemplateCommandsTest::unreadableOrImpossibleTemplatesAreLeftOut()
{
    TestSupport::SeededDraws draws(7);
    const QString file = Path(QStringLiteral("mixed.qpt"));
    // Three of the five cannot be used, each for its own reason. In "Impossible" a may only be 1
    // but must not equal b, which is also only 1, so no draw can satisfy both.
    WriteTemplates(file, {{"First", "a+1", {Range("a", 1, 1)}},
                          {"Impossible", "a+b", {Range("a", 1, 1, "b"), Range("b", 1, 1)}},
                          {"NoExpression", "", {Range("a", 1, 1)}},
                          {"Broken", "a+2", {Range("a", 1, 1)}},
                          {"Last", "a+3", {Range("a", 2, 2)}}});
    // The fourth template's node is damaged.
    QDomDocument document;
    {
        // The inner scope closes the file before WriteFile opens the same name again for writing.
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&read));
    }
    // The first child and three steps to the next sibling lead to the fourth template.
    QDomElement broken = document.documentElement()
                             .firstChildElement()
                             .nextSiblingElement()
                             .nextSiblingElement()
                             .nextSiblingElement();
    // Makes sure the walk ended at the intended template. If the list above is reordered, the test
    // fails here and not with a puzzling page list later.
    QCOMPARE(broken.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Broken"));
    QDomElement type =
        broken.firstChildElement(QStringLiteral("node")).firstChildElement(QStringLiteral("type"));
    type.replaceChild(document.createTextNode(QStringLiteral("Bogus")), type.firstChild());
    WriteFile(file, document.toByteArray());

    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.InstantiateTemplateFile(file);
    QCOMPARE(TabTexts(window), (QStringList{"Information", "First", "Last"}));
    // With a fixed at 1, a+1 gives 2; with a fixed at 2 in the last template, a+3 gives 5.
    QCOMPARE(Question(window, 1), QStringLiteral("2"));
    QCOMPARE(Question(window, 2), QStringLiteral("5"));
    const QStringList texts = recorder_->texts();
    // Three templates were left out, yet the user gets a single message for the whole file.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.at(0).startsWith(QLatin1String("Error loading problem template.\n\n")),
             qPrintable(texts.at(0)));
    // There has to be text after the heading, so the message does not stop at saying that
    // something failed.
    QVERIFY(texts.at(0).size() > int(strlen("Error loading problem template.\n\n")));
}

void TemplateCommandsTest::importKeepsTheProblemsAroundABrokenOne()
{
    const QString file = Path(QStringLiteral("set.qps"));
    WriteProblems(file, {"x+1=2", "broken", "2x=6"});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.ImportProblemFile(file);
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    // The information page and the two readable problems; the broken one leaves no blank page
    // behind.
    QCOMPARE(window.Tabs()->count(), 3);
    QCOMPARE(window.Tabs()->currentIndex(), 0);
    QCOMPARE(Question(window, 1), QStringLiteral("x + 1 = 2"));
    QCOMPARE(Question(window, 2), QStringLiteral("2x = 6"));
    // The tab shows the name stored in the record, which WriteProblems took from the question as
    // typed, hence no spaces here.
    QCOMPARE(window.Tabs()->tabText(2), QStringLiteral("2x=6"));
    const QStringList texts = recorder_->texts();
    QCOMPARE(texts.size(), 1);
    // The message points to the problem by its place, second of three, and not by its stored name
    // "broken".
    QVERIFY2(texts.at(0).startsWith(QLatin1String("Error loading problem 'Problem 2'\n\n")),
             qPrintable(texts.at(0)));
    QVERIFY(!window.File().saved);
}

void TemplateCommandsTest::importByAStudentAddsNothing()
{
    const QString file = Path(QStringLiteral("student.qps"));
    WriteProblems(file, {"x+1=2"});
    ApplicationWindow window;
    TestSupport::WindowState::Student(window);
    window.ImportProblemFile(file);
    QVERIFY(window.Tabs());
    // Only the information page: the problem set is set up for the student as well, but the
    // problem from the file is not added to it.
    QCOMPARE(window.Tabs()->count(), 1);
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
}

void TemplateCommandsTest::menuCommandsAskForTheirFile()
{
    const QString templates = Path(QStringLiteral("menu.qpt"));
    WriteTemplates(templates, {{"M", "a", {Range("a", 4, 4)}}});
    const QString problems = Path(QStringLiteral("menu.qps"));
    WriteProblems(problems, {"x=1"});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    QStringList titles;
    QStringList filters;
    // The answers are handed out in order, one for each dialog. The empty string stands for a
    // cancelled dialog, and there is none left for a fourth.
    QStringList answers{templates, problems, QString()};
    window.SetFileDialog([&](bool, const QString &title, const QString &filter, const QString &) {
        titles << title;
        filters << filter;
        return answers.takeFirst();
    });
    window.InstantiateProblemTemplate();
    window.importProblems();
    window.importProblems(); // cancelled
    QCOMPARE(titles,
             (QStringList{"Select Problem Template", "Select Problem Set", "Select Problem Set"}));
    QVERIFY(filters.at(0).endsWith(QLatin1String(" (*.qpt)")));
    QVERIFY(filters.at(1).endsWith(QLatin1String(" (*.qps)")));
    // The import joined the problem set that the template command had opened, and the cancelled
    // import added no page.
    QCOMPARE(TabTexts(window), (QStringList{"Information", "M", "x=1"}));
}

void TemplateCommandsTest::savedTemplateWorkspaceReopensAndInstantiates()
{
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    QList<QStringList> started;
    RecordStarts(window, started);
    window.NewTemplate();
    QCOMPARE(window.File().workspaceKind, int(kTemplateWorkspace));
    QCOMPARE(window.File().workspaceFileName, QStringLiteral("Unnamed Template"));
    auto *page = qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(0));
    QVERIFY(page);
    KeyScript::Type(page->data->FirstLine(), QStringLiteral("a+b"));
    // The rows of the table follow the variables of the typed expression, so the refresh has to
    // come after the typing and before any text is set by row. For a+b, row 0 is a and row 1 is b.
    page->RefreshRangeTable();
    page->SetWorksheetName(QStringLiteral("Sum"));
    page->table->SetText(0, RangeTable::RangeColumn, QStringLiteral("4"));
    page->table->SetText(1, RangeTable::RangeColumn, QStringLiteral("5"));
    window.NewWorksheet();
    QCOMPARE(window.Tabs()->count(), 2);
    QVERIFY(qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(1)));
    // Another new template goes to another instance.
    window.NewTemplate();
    // A template workspace is already open, so the command is handed to a new instance and the two
    // pages here stay as they are.
    QCOMPARE(started, (QList<QStringList>{{"--", "npt"}}));

    // Given without a suffix, so that the check after saving also shows that Save appends ".qpt".
    const QString file = Path(QStringLiteral("saved"));
    window.SetFileDialog(
        [&file](bool, const QString &, const QString &, const QString &) { return file; });
    QVERIFY(window.Save());
    const QString saved = file + QStringLiteral(".qpt");
    QCOMPARE(window.File().workspaceFileName, saved);
    // Drops the open pages, so that what is compared below has to come from the file.
    window.DiscardWorkspace();

    window.OpenFile(saved, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(window.File().workspaceKind, int(kTemplateWorkspace));
    QCOMPARE(window.Tabs()->count(), 2);
    QCOMPARE(window.Tabs()->tabText(0), QStringLiteral("Sum"));
    auto *read = qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(0));
    QVERIFY(read);
    QCOMPARE(read->table->Text(1, RangeTable::RangeColumn), QStringLiteral("5"));

    // The file the program wrote instantiates into a problem set of its own.
    ApplicationWindow other;
    TestSupport::WindowState::Teacher(other);
    other.InstantiateTemplateFile(saved);
    // The second template page was never filled in or named, but it still makes a page, titled by
    // its number.
    QCOMPARE(TabTexts(other), (QStringList{"Information", "Sum", "Problem 2"}));
    // The ranges typed as 4 and 5 allow one value each, so the sum is 9 without a seed for the
    // draws.
    QCOMPARE(Question(other, 1), QStringLiteral("9"));
    QCOMPARE(recorder_->texts(), QStringList());
}

void TemplateCommandsTest::invalidTemplateRowsAreNotLostOnSave()
{
    PackageValues()[QStringLiteral("action/Save")] = true;
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.NewTemplate();
    auto *page = qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(0));
    KeyScript::Type(page->data->FirstLine(), QStringLiteral("a+b"));
    page->RefreshRangeTable();
    // The trailing colon makes this range unreadable, while the 2 in the next row is fine. The
    // test needs one row of each kind to see them treated differently.
    page->table->SetText(0, RangeTable::RangeColumn, QStringLiteral("1:5:"));
    page->table->SetText(1, RangeTable::RangeColumn, QStringLiteral("2"));
    const QString file = Path(QStringLiteral("rows"));
    window.SetFileDialog(
        [&file](bool, const QString &, const QString &, const QString &) { return file; });

    // Closing asks to save; the question about the rows is answered No:
    // nothing is written and the workspace stays open.
    recorder_->QueueAnswer(QMessageBox::Yes);
    recorder_->QueueAnswer(QMessageBox::No);
    QVERIFY(!window.CloseWorkspace());
    QVERIFY(window.Tabs());
    // Answering No stops the save before the file is created, not just before the row is written.
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".qpt")));
    QCOMPARE(recorder_->shown().size(), 2);
    const MessageBoxRecord &question = recorder_->shown().at(1);
    QVERIFY2(question.text.contains(QLatin1String("a: ranges \"1:5:\"")),
             qPrintable(question.text));
    QVERIFY(question.text.endsWith(QLatin1String("Save without these rows?")));
    // No is the default, so pressing Enter without reading does not drop a row.
    QCOMPARE(question.defaultButton, int(QMessageBox::No));

    // Yes saves the other rows; the refused one stays on the page.
    recorder_->clear();
    // One answer is enough this time: calling Save directly skips the question about closing and
    // leaves only the one about the rows.
    recorder_->QueueAnswer(QMessageBox::Yes);
    QVERIFY(window.Save());
    QVERIFY(window.File().saved);
    QFile written(file + QStringLiteral(".qpt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Looks at the file itself, since the page still shows both rows and could not tell what was
    // written.
    QVERIFY(bytes.contains("var=\"b\""));
    QVERIFY(!bytes.contains("var=\"a\""));
    QCOMPARE(page->table->Text(0, RangeTable::RangeColumn), QStringLiteral("1:5:"));
}

void TemplateCommandsTest::unreadableRangeIsShownKeptAndNeverDrawn_data()
{
    // clang-format off
    QTest::addColumn<QString>("range"); // the "r" text of variable a, as the file holds it
    QTest::addColumn<int>("from");      // its first offending character, counted from 1
    QTest::addColumn<QString>("why");   // the catalogue's reason

    QTest::newRow("letters") << "a:b" << 1 << "Digit expected.";
    QTest::newRow("letter after the colon") << "1:x" << 3 << "Digit expected.";
    // Four digits are the most a number may have, so the fifth is the offending one.
    QTest::newRow("five digits") << "12345" << 5 << "Number too long.";
    // The sign does not count as a digit. The high number starts with its minus at character 4,
    // its digits run from 5 to 9, and the fifth of them is character 9.
    QTest::newRow("five digits, negative high") << "-3:-10000" << 9 << "Number too long.";
    // A good interval in front does not save the range: the whole text is refused, and the
    // position counts from the start of the text, not from the comma.
    QTest::newRow("readable part first") << "1:5,x" << 5 << "Digit expected.";
    QTest::newRow("second colon") << "1:2:3" << 4 << "This symbol is not allowed here.";
    // clang-format on
}

// A range that did not read opened as an empty cell, every draw of its
// variable gave 0, and Save wrote the template without the row.
void TemplateCommandsTest::unreadableRangeIsShownKeptAndNeverDrawn()
{
    QFETCH(QString, range);
    QFETCH(int, from);
    QFETCH(QString, why);
    PackageValues()[QStringLiteral("action/Save")] = true;
    TestSupport::SeededDraws draws(11);
    const QString file = Path(QStringLiteral("unread.qpt"));
    // Both templates are written with good ranges first, because a VariableRange holds numbers and
    // has no way to state an unreadable text.
    WriteTemplates(file, {{"Sum", "a+b", {Range("a", 1, 1), Range("b", 2, 2)}},
                          {"Other", "c+1", {Range("c", 4, 4)}}});
    QDomDocument document;
    {
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&read));
    }
    // Leads to the first range of the first template, variable a of "Sum". The range of b and the
    // template "Other" stay good, which lets the test see what is kept beside the damage.
    document.documentElement()
        .firstChildElement(QStringLiteral("ProblemTemplate"))
        .firstChildElement(QStringLiteral("ranges"))
        .firstChildElement(QStringLiteral("range"))
        .setAttribute(QStringLiteral("r"), range);
    WriteFile(file, document.toByteArray());
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Kept to show later that a refused save leaves the file the same byte for byte.
    const QByteArray bytes = original.readAll();
    original.close();
    // The placeholders are filled in the order 1, 2, 3. For "1:x" this gives: in row 1 (a) the
    // numeric range "1:x" can not be read from its character 3 on: Digit expected.
    const QString reason = QStringLiteral("in row 1 (a) the numeric range \"%1\" can not be read "
                                          "from its character %2 on: %3")
                               .arg(range)
                               .arg(from)
                               .arg(why);

    // Opened: the user hears which row and why, and the cell keeps the text.
    {
        ApplicationWindow window;
        TestSupport::WindowState::Teacher(window);
        window.OpenFile(file, QString(), QString(), false);
        QVERIFY(window.Tabs());
        QCOMPARE(window.Tabs()->count(), 2);
        QCOMPARE(recorder_->texts().size(), 1);
        const QString told = recorder_->texts().at(0);
        QVERIFY2(told.startsWith(QLatin1String("unread.qpt is damaged.")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("On its page 'Sum' ") + reason), qPrintable(told));
        auto *page = qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(0));
        QVERIFY(page);
        QCOMPARE(page->table->Variable(0), QStringLiteral("a"));
        QCOMPARE(page->table->Text(0, RangeTable::RangeColumn), range);
        // The message counts characters from 1 and the table from 0, so the x of "1:x" is
        // character 3 in one and index 2 in the other.
        QCOMPARE(page->table->ErrorIndex(0, RangeTable::RangeColumn), from - 1);
        QCOMPARE(page->table->Text(1, RangeTable::RangeColumn), QStringLiteral("2"));

        // Save asks before the row goes; No writes nothing.
        recorder_->clear();
        // Nothing was edited after opening, so the mark is set by hand to give Save something to
        // do.
        TestSupport::WindowState::Unsaved(window);
        recorder_->QueueAnswer(QMessageBox::No);
        window.Save();
        QCOMPARE(recorder_->shown().size(), 1);
        const QString asked = recorder_->shown().at(0).text;
        QVERIFY2(asked.contains(QStringLiteral("a: ranges \"%1\"").arg(range)), qPrintable(asked));
        QVERIFY(asked.endsWith(QLatin1String("Save without these rows?")));
        QVERIFY(!window.File().saved);
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
        // Refusing to save does not clean up the cell either; the user can still correct the text.
        QCOMPARE(page->table->Text(0, RangeTable::RangeColumn), range);
    }

    // Instantiated: the template is not drawn from ranges that are not
    // there, and the teacher hears why; the others are made.
    recorder_->clear();
    // A fresh window without a workspace, so the pages listed below can only come from this
    // command.
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.InstantiateTemplateFile(file);
    QCOMPARE(TabTexts(window), (QStringList{"Information", "Other"}));
    // The good template is still drawn: c is fixed at 4, so c+1 gives 5.
    QCOMPARE(Question(window, 1), QStringLiteral("5"));
    // The same reason as on opening, but led in by the row and without the page name. The template
    // gets no page here that could be named.
    QCOMPARE(recorder_->texts(),
             QStringList{QStringLiteral("Error loading problem template.\n\nRow 1 (a): the "
                                        "numeric range \"%1\" can not be read from its "
                                        "character %2 on: %3")
                             .arg(range)
                             .arg(from)
                             .arg(why)});
}

// A template without an expression opened without a word, and Save called
// its good ranges invalid text of a row without a name.
void TemplateCommandsTest::templateWithoutExpressionSaysSo()
{
    PackageValues()[QStringLiteral("action/Save")] = true;
    const QString file = Path(QStringLiteral("bare.qpt"));
    // Two intervals in one variable, which Range cannot express. The table and the messages show
    // them joined by a comma, as "-5:-1,1:5".
    WriteTemplates(file, {{"Bare", "", {{QStringLiteral("a"), {{-5, -1}, {1, 5}}, QString()}}}});
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(recorder_->texts().size(), 1);
    const QString told = recorder_->texts().at(0);
    QVERIFY2(told.contains(QLatin1String("On its page 'Bare' there is no expression")),
             qPrintable(told));

    recorder_->clear();
    TestSupport::WindowState::Unsaved(window);
    recorder_->QueueAnswer(QMessageBox::No);
    window.Save();
    QCOMPARE(recorder_->shown().size(), 1);
    const QString asked = recorder_->shown().at(0).text;
    // The question has to name the real cause, the absent expression, and quote the range as it
    // is. The ranges are readable, so calling them invalid text would send the user looking for a
    // mistake in the wrong place.
    QVERIFY2(asked.contains(QLatin1String("has no expression")), qPrintable(asked));
    QVERIFY2(asked.contains(QLatin1String("a: ranges \"-5:-1,1:5\"")), qPrintable(asked));
    QVERIFY2(!asked.contains(QLatin1String("invalid text")), qPrintable(asked));
    QVERIFY(!window.File().saved);

    // With the expression typed, the row is the variable's and nothing is asked.
    auto *page = qobject_cast<ProblemTemplatePaper *>(window.Tabs()->widget(0));
    KeyScript::Type(page->data->FirstLine(), QStringLiteral("a+1"));
    // Matches the kept row with the variable now found in the expression; the check below reads
    // the name it gets from that.
    page->RefreshRangeTable();
    QCOMPARE(page->table->Variable(0), QStringLiteral("a"));
}

// Makes the application object that the windows need and runs the test class. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TemplateCommandsTest)
#include "tst_templatecommands.moc"
