// The workspace document read whole into what the window opens, and written back, without a window:
// the kind for the audience, the refusals, the exam properties and the page elements of each kind.
#include "document/WorkspaceKinds.h"
#include "document/files/DocumentLimits.h"
#include "document/files/WorkspaceDocument.h"

#include <QtTest>

namespace {

using Kind = WorkspacePage::Kind;
using Refusal = WorkspaceContents::Refusal;

// One page element of each tag, a tag of no page and a text between them.
const char *const kEveryPage = "<Problem><name>Sheet</name></Problem>"
                               "<wizard type=\"Circle\"><x>1</x><name>Round</name></wizard>"
                               "<EProblem><name>Question</name></EProblem>"
                               "some text"
                               "<ProblemTemplate><name>Form</name></ProblemTemplate>"
                               "<Notes/>";

// Parses the text and passes its root element to the reader; the flag says whether a teacher or a
// student opens it. The text has to be well-formed XML, since a refusal by the parser isn't what
// these tests are about.
WorkspaceContents Read(const QString &text, bool teacher)
{
    QDomDocument document;
    const bool parsed = document.setContent(text);
    Q_ASSERT(parsed);
    // QDom nodes are shared by reference count, so the elements kept in the pages can still be
    // read after the local document is gone.
    return WorkspaceDocument::Read(document.documentElement(), teacher);
}

// The pages read, one letter each: Worksheet, wiZard, Exam problem, Template.
QString Pages(const WorkspaceContents &contents)
{
    // The value of the kind is the index into the letters, W for 0 up to T for 3, so the order of
    // the enumerators and of the letters must change together.
    QString letters;
    for (const WorkspacePage &page : contents.pages)
        letters += QStringLiteral("WZET").at(static_cast<int>(page.kind));
    return letters;
}

} // namespace

// Each test writes its document as a string or builds it in memory, so no files on disk are needed
// and a row of a table is enough for a new case.
class WorkspaceDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void kindAndPagesByTypeAndAudience_data();
    void kindAndPagesByTypeAndAudience();
    void wizardPageKeepsItsTopicAndName();
    void currentPage_data();
    void currentPage();
    void refusedDocumentsSayWhy_data();
    void refusedDocumentsSayWhy();
    void studentsExamCarriesItsAccount();
    void writtenDocumentReadsBack_data();
    void writtenDocumentReadsBack();
};

void WorkspaceDocumentTest::kindAndPagesByTypeAndAudience_data()
{
    // clang-format off
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pages");
    // The columns hold plain numbers for the kind, 0 to 4. The same six nodes are read in every
    // row: worksheets and wizards become pages in each kind, while the other elements depend on
    // it, and the text and the unknown tag never become a page.
    QTest::newRow("worksheets")                   << ""         << false << 0 << "WZ";
    QTest::newRow("an unknown type is worksheets") << "other"   << true  << 0 << "WZ";
    QTest::newRow("teacher's problem set")        << "problems" << true  << 2 << "WZE";
    // The type "exam" alone doesn't settle the kind: a student gets 3 and a teacher gets 4 from
    // the same document.
    QTest::newRow("student's exam")               << "exam"     << false << 3 << "WZE";
    QTest::newRow("teacher's exam view")          << "exam"     << true  << 4 << "WZE";
    QTest::newRow("teacher's template")           << "template" << true  << 1 << "WZT";
    // clang-format on
}

void WorkspaceDocumentTest::kindAndPagesByTypeAndAudience()
{
    QFETCH(QString, type);
    QFETCH(bool, teacher);
    // With an empty type the attribute is left out altogether, so the first row covers a root
    // without a type and not one with an empty type.
    const QString typeAttribute =
        type.isEmpty() ? QString() : QStringLiteral(" type=\"%1\"").arg(type);
    // One call fills both places in a single pass, so a percent sign inside the inserted text
    // couldn't be taken for another place.
    const WorkspaceContents read =
        Read(QStringLiteral("<workspace%1>%2</workspace>").arg(typeAttribute, kEveryPage), teacher);
    QCOMPARE(read.refusal, Refusal::None);
    // The type is kept as written even when it is unknown: "other" stays "other", although the
    // kind falls back to 0.
    QCOMPARE(read.type, type);
    QTEST(read.kind, "kind");
    QTEST(Pages(read), "pages");
    // A page gets its whole element and not just the name, so the window can read the rest of the
    // page from it later.
    QCOMPARE(read.pages.front().element.firstChildElement().text(), QStringLiteral("Sheet"));
}

void WorkspaceDocumentTest::wizardPageKeepsItsTopicAndName()
{
    const WorkspaceContents read =
        Read(QStringLiteral("<workspace>%1</workspace>").arg(kEveryPage), false);
    // The wizard is the second element and so the page at index 1. Its <x> comes before its
    // <name>, which means that the name must be looked up by its tag and not taken as the first
    // child.
    const WorkspacePage &wizard = read.pages.at(1);
    QCOMPARE(wizard.wizardType, QStringLiteral("Circle"));
    // The worksheet's name wherever the wizard wrote it.
    QCOMPARE(wizard.wizardName, QStringLiteral("Round"));
    QCOMPARE(wizard.element.tagName(), QStringLiteral("wizard"));
    // An empty wizard type is what tells an ordinary worksheet from one made by a wizard.
    QVERIFY(read.pages.front().wizardType.isEmpty());
}

void WorkspaceDocumentTest::currentPage_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("index");
    // The root has no pages at all and 2 is still returned, so the reader doesn't check the index
    // against the pages; whoever uses it has to.
    QTest::newRow("counting the title page") << " currentPage=\"2\"" << 2;
    QTest::newRow("absent") << "" << 0;
    // Text that isn't a number falls back to 0, as a missing attribute does, and the document
    // isn't refused for it.
    QTest::newRow("not a number") << " currentPage=\"second\"" << 0;
}

void WorkspaceDocumentTest::currentPage()
{
    QFETCH(QString, attribute);
    QTEST(Read(QStringLiteral("<workspace type=\"problems\"%1/>").arg(attribute), true).currentPage,
          "index");
}

void WorkspaceDocumentTest::refusedDocumentsSayWhy_data()
{
    // clang-format off
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("why");
    // The audience alone is the reason here, so the refusal's code says enough and the text stays
    // empty.
    QTest::newRow("a problem set opened by a student")
        << "<workspace type=\"problems\"><EProblem/></workspace>" << false
        << int(Refusal::NotForStudents) << "";
    QTest::newRow("a template opened by a student")
        << "<workspace type=\"template\"><ProblemTemplate/></workspace>" << false
        << int(Refusal::NotForStudents) << "";
    // The limit is checked on the root's attribute, and the document is refused although it has no
    // page.
    QTest::newRow("too many answers asked for")
        << "<workspace type=\"problems\" defaultAnswers=\"1000\"/>" << true
        << int(Refusal::BeyondLimits) << "It asks for 1000 answers per problem; at most 100 are possible.";
    // The text names the page by its <name>, so that the reader of the message can find the
    // damaged one among many.
    QTest::newRow("a damaged count")
        << "<workspace><Problem><name>Sheet</name><count>99999</count></Problem></workspace>" << false
        << int(Refusal::BeyondLimits) << "Its page 'Sheet' asks for more than 1000 lines and steps.";
    // One page more than the limit. The expected text spells the limit out as 300, so a change of
    // kMaxPages has to be followed here.
    QTest::newRow("too many pages")
        << QStringLiteral("<workspace>%1</workspace>").arg(QStringLiteral("<Problem/>").repeated(DocumentLimits::kMaxPages + 1))
        << false << int(Refusal::BeyondLimits) << "It holds more than 300 pages.";
    // clang-format on
}

void WorkspaceDocumentTest::refusedDocumentsSayWhy()
{
    QFETCH(QString, document);
    QFETCH(bool, teacher);
    const WorkspaceContents read = Read(document, teacher);
    QTEST(int(read.refusal), "refusal");
    QTEST(read.why, "why");
    // Nothing of a refused document is read for a page.
    QVERIFY(read.pages.empty());
}

void WorkspaceDocumentTest::studentsExamCarriesItsAccount()
{
    const WorkspaceContents read =
        Read(QStringLiteral("<workspace type=\"exam\" username=\"tok\" showScores=\"true\" "
                            "allowSave=\"yes\" title=\"Test\" introduction=\"Go\" "
                            "defaultAnswers=\"4\"><EProblem/></workspace>"),
             false);
    QCOMPARE(read.kind, int(kStudentExamWorkspace));
    // The root names no student. This is kept in a flag of its own, and the other properties are
    // read all the same.
    QVERIFY(read.studentIdMissing);
    QCOMPARE(read.properties.teacherToken, QStringLiteral("tok"));
    QVERIFY(read.properties.showScores);
    QVERIFY(!read.properties.allowSave); // only "true" is true
    QCOMPARE(read.properties.title, QStringLiteral("Test"));
    QCOMPARE(read.properties.introduction, QStringLiteral("Go"));
    // Only a problem set takes the number of answers from its file.
    QCOMPARE(read.properties.defaultAnswers, -1);
}

void WorkspaceDocumentTest::writtenDocumentReadsBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("forExam");
    QTest::addColumn<bool>("teacher");
    QTest::newRow("worksheets") << int(kWorksheetWorkspace) << false << false;
    // The rows choose the reader to fit the kind: a template or a problem set read for a student
    // would be refused.
    QTest::newRow("template") << int(kTemplateWorkspace) << false << true;
    QTest::newRow("problem set") << int(kProblemSetWorkspace) << false << true;
    // What the teacher has as a problem set is written for an exam, so the student reads it back
    // as an exam and the kind changes on the way.
    QTest::newRow("exam for a student") << int(kProblemSetWorkspace) << true << false;
    QTest::newRow("student's saved exam") << int(kStudentExamWorkspace) << true << false;
}

void WorkspaceDocumentTest::writtenDocumentReadsBack()
{
    QFETCH(int, kind);
    QFETCH(bool, forExam);
    QFETCH(bool, teacher);
    // The same values are written for every kind; which of them come back depends on the kind, and
    // the checks at the end follow that.
    ExamProperties written;
    written.title = QStringLiteral("Test");
    written.introduction = QStringLiteral("Read each question.");
    written.defaultAnswers = 5;
    written.teacherToken = QStringLiteral("tok");
    written.showScores = true;
    written.studentId = QStringLiteral("s1");
    QDomDocument document = WorkspaceDocument::Create();
    QDomElement root = WorkspaceDocument::AppendRoot(document, kind, forExam, written);
    // The page element has to suit the kind, since the reader passes over elements that don't
    // belong to it and the count of pages would then be 0.
    root.appendChild(document.createElement(
        kind == kTemplateWorkspace ? QStringLiteral("ProblemTemplate")
                                   : (kind == kWorksheetWorkspace ? QStringLiteral("Problem")
                                                                  : QStringLiteral("EProblem"))));
    WorkspaceDocument::SetCurrentPage(root, 1);

    QDomDocument again;
    // The document goes through text and isn't handed over as a tree, so quoting and the indented
    // layout are tested too; the white space between the tags must not count as a page.
    QVERIFY(again.setContent(document.toString(1)));
    const WorkspaceContents read = WorkspaceDocument::Read(again.documentElement(), teacher);
    QCOMPARE(read.refusal, Refusal::None);
    QCOMPARE(read.pages.size(), size_t(1));
    QCOMPARE(read.currentPage, 1);
    const int readKind = read.kind;
    if (kind == kWorksheetWorkspace || kind == kTemplateWorkspace || kind == kProblemSetWorkspace) {
        // Written for an exam, the problem set comes back as a student's exam, 3 and not 2; the
        // other rows of this branch keep their kind.
        QCOMPARE(readKind, forExam ? int(kStudentExamWorkspace) : kind);
    } else {
        QCOMPARE(readKind, int(kStudentExamWorkspace));
        // Only the exam saved by a student has the student's name read back, and with it the flag
        // for a missing one stays down.
        QCOMPARE(read.properties.studentId, QStringLiteral("s1"));
        QVERIFY(!read.studentIdMissing);
    }
    // The comparison relies on the order of the kinds: the problem set, 2, and the exams after it
    // have a title, while worksheets, 0, and templates, 1, don't.
    if (readKind >= kProblemSetWorkspace) {
        QCOMPARE(read.properties.title, written.title);
        QCOMPARE(read.properties.introduction, written.introduction);
    }
    if (readKind == kProblemSetWorkspace)
        QCOMPARE(read.properties.defaultAnswers, 5);
    // The token and the choice to show scores belong to the exam, so they are checked only when it
    // is read back as one.
    if (readKind == kStudentExamWorkspace) {
        QCOMPARE(read.properties.teacherToken, QStringLiteral("tok"));
        QVERIFY(read.properties.showScores);
    }
}

// Creates an application without a user interface, so these tests also run where there is no
// display; code that needs a widget can't be added here.
QTEST_GUILESS_MAIN(WorkspaceDocumentTest)
#include "tst_workspacedocument.moc"
