// The workspace root's attributes by kind and audience, the exam title page with its prompt boxes,
// and the student id dialog.
#include "app/PackageValues.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/exam/StudentIdDialog.h"
#include "document/files/WorkspaceDocument.h"
#include "support/MessageBoxRecorder.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QtTest>

namespace {

// Nothing here resets this shared entry between tests, so a test that depends on the count writes
// its own value before it builds a page.
const char *const kAnswersKey = "editor/advanced/answers";

// The order of a QDomNamedNodeMap is not something to rely on, so the names are sorted. An
// expected list compared with the result must be in sorted order too.
QStringList AttributeNames(const QDomElement &element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i)
        names << attributes.item(i).nodeName();
    names.sort();
    return names;
}

} // namespace

// The tests cover three layers in turn: static WorkspaceDocument functions on bare XML, title
// pages built on a fresh ApplicationWindow, and the dialog on its own. Page tests check both what
// the page shows and what reaches the window's file state, its exam properties and the package
// values, because some setters change the first without the others.
class ExamTitlePageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name plus _data, and runs the test once for
    // each row. Renaming one of the two breaks the pair.
    void rootAttributesByKind_data();
    void rootAttributesByKind();
    void kindFromTypeAndAudience_data();
    void kindFromTypeAndAudience();
    void readerTakesOnlyWhatTheKindReads();
    void newProblemSetShowsPromptsAndPackageCount();
    void typingOnThePageGoesToTheTitle();
    void boxesGrowAndKeepTheirGaps();
    void readerCountIsNoChangeButTheTeachersIs();
    void examTitlePageShowsLabelsAndIgnoresKeys();
    void studentIdDialogAcceptsEnterAndEmptyIds();
};

void ExamTitlePageTest::rootAttributesByKind_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("forExam");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("type");
    QTest::newRow("worksheets") << 0 << false << 3 << QStringList{} << "";
    QTest::newRow("template") << 1 << false << 3 << QStringList{"type"} << "template";
    // With forExam false, kind 2 writes the count even at -1. The next row uses the same kind and
    // count with forExam true: the type becomes exam and the -1 is left out.
    QTest::newRow("problem set keeps -1")
        << 2 << false << -1 << QStringList{"defaultAnswers", "introduction", "title", "type"}
        << "problems";
    QTest::newRow("exam without count")
        << 2 << true << -1
        << QStringList{"allowSave", "introduction", "showScores", "title", "type", "username"}
        << "exam";
    // Kind 3 adds scoresSent and student-id to the exam attributes, and the count of 4 is written
    // because it is not -1.
    QTest::newRow("student's exam")
        << 3 << true << 4
        << QStringList{"allowSave",  "defaultAnswers", "introduction", "scoresSent", "showScores",
                       "student-id", "title",          "type",         "username"}
        << "exam";
    // clang-format on
}

void ExamTitlePageTest::rootAttributesByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, forExam);
    QFETCH(int, answers);
    QFETCH(QStringList, names);
    QFETCH(QString, type);
    // Every row gets a title, an introduction and a student id, so a name absent from the result
    // was left out because of the kind or audience and not because its value was empty.
    ExamProperties properties;
    properties.title = QStringLiteral("T");
    properties.introduction = QStringLiteral("I");
    properties.defaultAnswers = answers;
    properties.studentId = QStringLiteral("s1");
    QDomDocument document = WorkspaceDocument::Create();
    const QDomElement root = WorkspaceDocument::AppendRoot(document, kind, forExam, properties);
    QCOMPARE(AttributeNames(root), names);
    QCOMPARE(root.attribute(QStringLiteral("type")), type);
    // The guard is needed because a missing attribute would turn into 0 through toInt and fail
    // against -1.
    if (names.contains(QStringLiteral("defaultAnswers")))
        QCOMPARE(root.attribute(QStringLiteral("defaultAnswers")).toInt(), answers);
    QVERIFY(document.toString(1).startsWith(QStringLiteral("<!DOCTYPE Quelvar5.1>\n")));
    // A kind outside the known ones gives a null element. The doctype is checked first, while the
    // document holds just the root under test.
    QVERIFY(WorkspaceDocument::AppendRoot(document, 5, false, properties).isNull());
}

// Kind 0 is ambiguous: a student opening problems gets 0 and is refused, while an unknown type
// gets 0 and is not. A caller therefore has to ask RefusedToStudent as well as KindOf.
void ExamTitlePageTest::kindFromTypeAndAudience_data()
{
    // clang-format off
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("teacher problems") << "problems" << true << 2 << false;
    QTest::newRow("student problems") << "problems" << false << 0 << true;
    // An exam is open to both audiences and its kind tells them apart, 3 for the student and 4 for
    // the teacher. Problems and templates have one kind and are refused to students.
    QTest::newRow("student exam") << "exam" << false << 3 << false;
    QTest::newRow("teacher exam") << "exam" << true << 4 << false;
    QTest::newRow("teacher template") << "template" << true << 1 << false;
    QTest::newRow("student template") << "template" << false << 0 << true;
    QTest::newRow("absent") << "" << false << 0 << false;
    QTest::newRow("unknown") << "other" << true << 0 << false;
    // clang-format on
}

void ExamTitlePageTest::kindFromTypeAndAudience()
{
    QFETCH(QString, type);
    QFETCH(bool, teacher);
    QFETCH(int, kind);
    QFETCH(bool, refused);
    QCOMPARE(WorkspaceDocument::KindOf(type, teacher), kind);
    QCOMPARE(WorkspaceDocument::RefusedToStudent(type, teacher), refused);
}

void ExamTitlePageTest::readerTakesOnlyWhatTheKindReads()
{
    QDomDocument document;
    // The element mixes good values with ones that must not be taken literally: allowSave is "yes"
    // and currentPage is "x". It has no introduction and no student-id.
    QVERIFY(document.setContent(
        QStringLiteral("<workspace type=\"exam\" username=\"tok\" showScores=\"true\" "
                       "allowSave=\"yes\" scoresSent=\"true\" "
                       "title=\"T\" defaultAnswers=\"4\" currentPage=\"x\"/>")));
    const QDomElement root = document.documentElement();
    ExamProperties student;
    bool missing = false;
    WorkspaceDocument::ReadProperties(root, 3, student, missing);
    QVERIFY(missing);
    QCOMPARE(student.teacherToken, QStringLiteral("tok"));
    QVERIFY(student.showScores);
    QVERIFY(!student.allowSave); // only "true" is true
    QVERIFY(student.scoresSent);
    // The element says 4, but reading as kind 3 does not take the count and leaves -1, although
    // AppendRoot writes that attribute for kind 3.
    QCOMPARE(student.defaultAnswers, -1);
    QCOMPARE(student.title, QStringLiteral("T"));
    ExamProperties teacher;
    // The flag still holds true from the first read and is passed on as it is, so the false
    // checked next proves that ReadProperties clears it. The fresh properties show that kind 4
    // takes neither the token nor showScores.
    WorkspaceDocument::ReadProperties(root, 4, teacher, missing);
    QVERIFY(!missing);
    QVERIFY(teacher.teacherToken.isEmpty());
    QVERIFY(!teacher.showScores);
    // A page number that does not parse falls back to 0.
    QCOMPARE(WorkspaceDocument::CurrentPage(root), 0);
    QDomDocument set;
    QVERIFY(set.setContent(QStringLiteral("<workspace type=\"problems\"/>")));
    ExamProperties problems;
    // The 7 is set beforehand to show that an absent count overwrites the old value with -1
    // instead of keeping it.
    problems.defaultAnswers = 7;
    WorkspaceDocument::ReadProperties(set.documentElement(), 2, problems, missing);
    QCOMPARE(problems.defaultAnswers, -1);
}

void ExamTitlePageTest::newProblemSetShowsPromptsAndPackageCount()
{
    // The count has to be in place before the page is built, since the new page is expected to
    // show it at once.
    PackageValues()[QLatin1String(kAnswersKey)] = 3;
    ApplicationWindow window;
    // The last argument selects the editable page: with true the edit boxes and the spin box exist
    // and the label pointers stay null, with false it is the reverse.
    ProblemPaperZero page(nullptr, &window, true);
    QVERIFY(page.titleEdit && page.introEdit && page.answerSpin);
    QVERIFY(!page.titleLabel);
    QCOMPARE(page.titleEdit->ShownText(), QStringLiteral("Enter the exam title here."));
    QCOMPARE(page.introEdit->ShownText(), QStringLiteral("Enter the exam introduction here."));
    QCOMPARE(page.answerSpin->value(), 3);
    QCOMPARE(page.AnswerCount(), 3);
    QCOMPARE(page.leftMargin, 150);
}

void ExamTitlePageTest::typingOnThePageGoesToTheTitle()
{
    ApplicationWindow window;
    // Starting from the saved state makes the later unsaved flag count as a change.
    TestSupport::WindowState::Saved(window);
    ProblemPaperZero page(nullptr, &window, true);
    // The keys go to the page itself, which has to pass them on to the title box. Shift alone
    // carries no text and must leave the title as it is.
    QTest::keyClicks(&page, QStringLiteral("Un"));
    QTest::keyClick(&page, Qt::Key_Shift);
    QCOMPARE(page.Title(), QStringLiteral("Un"));
    QVERIFY(!window.File().saved);
    QCOMPARE(page.titleEdit->textCursor().position(), 2);
}

void ExamTitlePageTest::boxesGrowAndKeepTheirGaps()
{
    ApplicationWindow window;
    ProblemPaperZero page(nullptr, &window, true);
    page.SetIntroduction(QStringLiteral("one"));
    // One line of text is far lower than 250, so this is the box's least height. The forty lines
    // at the end must push it beyond that.
    QCOMPARE(page.introEdit->height(), 250);
    page.SetTitle(QStringLiteral("first\nsecond"));
    const int line = page.titleEdit->fontMetrics().lineSpacing();
    // With a line spacing of 16, two lines give 2 * 16 + 8 = 40. The introduction then starts at
    // 30 + 40 + 15 = 85 and the answer box at 85 + 250 + 15 = 350.
    QCOMPARE(page.titleEdit->height(), 2 * line + 8);
    QCOMPARE(page.titleEdit->width(), 600);
    QCOMPARE(page.ChildPos(page.introEdit).y(), 30 + page.titleEdit->height() + 15);
    QCOMPARE(page.ChildPos(page.answerBox).y(),
             page.ChildPos(page.introEdit).y() + page.introEdit->height() + 15);
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("line\n");
    page.SetIntroduction(many);
    QVERIFY(page.introEdit->height() > 250);
}

void ExamTitlePageTest::readerCountIsNoChangeButTheTeachersIs()
{
    PackageValues()[QLatin1String(kAnswersKey)] = 2;
    ApplicationWindow window;
    TestSupport::WindowState::DefaultAnswers(window, 2);
    ProblemPaperZero page(nullptr, &window, true);
    // Marked saved after the page is built, so that the flag reflects just the calls that follow.
    TestSupport::WindowState::Saved(window);
    // SetAnswerCount changes what the page shows and returns, 4 here, while the window's exam and
    // the package value both stay at 2 and the file stays saved.
    page.SetAnswerCount(4);
    QCOMPARE(page.answerSpin->value(), 4);
    QCOMPARE(page.AnswerCount(), 4);
    QVERIFY(window.File().saved);
    QCOMPARE(window.Exam().defaultAnswers, 2);
    QCOMPARE(PackageValues()[QLatin1String(kAnswersKey)].toInt(), 2);
    // Changing the spin box takes the teacher's path: its change signal carries the 5 to the
    // window's exam and the package value and marks the file unsaved. A value equal to the current
    // 4 would emit no signal.
    page.answerSpin->setValue(5);
    QVERIFY(!window.File().saved);
    QCOMPARE(window.Exam().defaultAnswers, 5);
    QCOMPARE(PackageValues()[QLatin1String(kAnswersKey)].toInt(), 5);
    QCOMPARE(page.AnswerCount(), 5);
}

void ExamTitlePageTest::examTitlePageShowsLabelsAndIgnoresKeys()
{
    ApplicationWindow window;
    ProblemPaperZero page(nullptr, &window, false);
    QVERIFY(!page.titleEdit && !page.answerSpin);
    page.SetTitle(QStringLiteral("Unit 3"));
    page.SetIntroduction(QStringLiteral("Good luck."));
    QCOMPARE(page.titleLabel->font().family(), QStringLiteral("Arial"));
    QCOMPARE(page.titleLabel->font().pointSize(), 14);
    QCOMPARE(page.introLabel->font().pointSize(), 10);
    QCOMPARE(page.titleLabel->size(), QSize(600, 32));
    QCOMPARE(page.introLabel->size(), QSize(600, 250));
    // Set after both setters, so the check at the end concerns the key press alone.
    TestSupport::WindowState::Saved(window);
    QTest::keyClicks(&page, QStringLiteral("x"));
    QCOMPARE(page.Title(), QStringLiteral("Unit 3"));
    QVERIFY(window.File().saved);
}

void ExamTitlePageTest::studentIdDialogAcceptsEnterAndEmptyIds()
{
    StudentIdDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("MyDialog"));
    QCOMPARE(StudentIdDialog::TitleFor(QStringLiteral("Unit 3")),
             QStringLiteral("Take exam: Unit 3"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buttonOk"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("buttonCancel"));
    QVERIFY(ok && cancel);
    // A default button is what lets Return in the id field accept the dialog, as tested below.
    QVERIFY(ok->isDefault());
    QVERIFY(ok->shortcut().isEmpty());
    QVERIFY(cancel->shortcut().isEmpty());
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("textLabel1"));
    // QCOMPARE wants both sides of one type, and buddy() returns a QWidget pointer, hence the
    // cast.
    QCOMPARE(label->buddy(), static_cast<QWidget *>(dialog.idEditor));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.idEditor->setFocus();
    QTest::keyClicks(dialog.idEditor, QStringLiteral("s-17"));
    QTest::keyClick(dialog.idEditor, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.StudentId(), QStringLiteral("s-17"));

    // A second dialog starts without the first one's text and result. The ok pointer must be
    // fetched again, as it still points at the first dialog's button.
    StudentIdDialog empty(nullptr);
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    ok = empty.findChild<QPushButton *>(QStringLiteral("buttonOk"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(empty.result(), int(QDialog::Accepted));
    QVERIFY(empty.StudentId().isEmpty());
}

// The macro supplies main() with an application object, which widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ExamTitlePageTest)
#include "tst_examtitlepage.moc"
