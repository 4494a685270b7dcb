// The problem-set page: its answers, its element, its new problem and its Tab order.
#include "app/PackageValues.h"
#include "document/PrintSetup.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/TestAnswerTable.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/CountingPageWindow.h"
#include "support/StepHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDomDocument>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// x+2=5 with three answers.
ExamProblem Sample()
{
    // Built afresh on each call, so a test may hand its copy to a page or walk its answers without
    // affecting another test.
    ExamProblem record;
    record.name = QStringLiteral("Linear");
    record.description = QStringLiteral("Solve for x.");
    record.question = AnswerLines::Parsed(QStringLiteral("x+2=5"));
    // The answers stand in a fixed order that the tests rely on: table index 0 is x=3, 1 is x=4
    // and 2 is x=7.
    for (const char *answer : {"x=3", "x=4", "x=7"})
        record.AppendAnswer(AnswerLines::Parsed(QString::fromLatin1(answer)), false, false, false,
                            true, false, true);
    record.correct = 1;
    return record;
}

QStringList Answers(const ProblemPaper &page)
{
    QStringList answers;
    for (size_t i = 1; i < page.data->lines.size(); ++i)
        answers << AnswerText::Write(page.data->lines[i]->root);
    return answers;
}

// The shown page with its answers loaded from the sample element.
struct ShownPage
{
    // The focus tests need more than a constructed page: QApplication::focusWidget() reports a
    // widget of the active window, so the page is shown, activated and waited for before the test
    // body runs.
    ShownPage(bool editable, bool enabled, int answers)
        : page(nullptr, &window, editable, enabled, nullptr, answers)
    {
        page.resize(900, 700);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY2(QTest::qWaitForWindowActive(&page), "the page never became active");
    }

    // Declared before the page because members are built in this order and the page takes the
    // window's address. Destruction runs the other way, so the window outlives the page.
    CountingPageWindow window;
    ProblemPaper page;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. Nearly every case builds its
// own window and pages; what the cases share is the process-wide PackageValues() map, so a case
// that changes an entry must put it back.
class ProblemPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void answerCountOfANewPage_data();
    void answerCountOfANewPage();
    void elementRoundTripsThroughThePage();
    void takingPageKeepsTheCorrectIndexAndTheChoice();
    void newProblemEmptiesEverything();
    void recordIsEmptyUntilThePageHasContent();
    void tabOrder();
    void backtabOrder();
    void printingShowsNoTints();
    void keepBoxShowsItsWholeLabel();
};

// Runs once before the first case. Answer types and package values are global, and the settings
// made here hold for all cases that follow.
void ProblemPaperTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/SolveAll")] = true;
}

// Each row runs answerCountOfANewPage() once. An answerCount of -1 leaves the choice to the
// package, while a caller's number wins over it: package 4 with caller 2 gives 2 rows. An invalid
// QVariant stands for a package that sets nothing, and gives 0 rows.
void ProblemPaperTest::answerCountOfANewPage_data()
{
    // clang-format off
    QTest::addColumn<QVariant>("package");
    QTest::addColumn<int>("answerCount");
    QTest::addColumn<int>("answers");

    QTest::newRow("the package's number") << QVariant(4) << -1 << 4;
    QTest::newRow("the caller's number") << QVariant(4) << 2 << 2;
    QTest::newRow("no number") << QVariant() << -1 << 0;
    // clang-format on
}

void ProblemPaperTest::answerCountOfANewPage()
{
    QFETCH(QVariant, package);
    QFETCH(int, answerCount);
    QFETCH(int, answers);
    // Must be set before the page is constructed, since the row count is checked straight after
    // construction.
    PackageValues()[QStringLiteral("editor/advanced/answers")] = package;
    CountingPageWindow window;
    ProblemPaper page(nullptr, &window, true, true, nullptr, answerCount);
    QCOMPARE(page.answerTable->rowCount, answers);
    QCOMPARE(int(page.data->lines.size()), answers + 1);
    // Back to an invalid value, so that pages built by later cases with -1 don't pick up this
    // row's number.
    PackageValues()[QStringLiteral("editor/advanced/answers")] = QVariant();
}

// Writes a filled page to an element, lets that page go, and reads the element into a second page
// built with other settings. What the second page shows can then have come from the element alone.
void ProblemPaperTest::elementRoundTripsThroughThePage()
{
    CountingPageWindow window;
    const ExamProblem sample = Sample();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    {
        // The record supplies the question and the description, while the count of 0 starts the
        // table without rows. The loop below adds the rows itself.
        ProblemPaper page(nullptr, &window, true, true, &sample, 0);
        QCOMPARE(page.description->toPlainText(), QStringLiteral("Solve for x."));
        for (Node_Object *answer : sample.answers) {
            page.answerTable->AddAnswer();
            TestAnswerTable::ReplaceLineTree(page.data, page.answerTable->rowCount,
                                             answer->CloneSubtree());
        }
        // The check and keep indices count from 0, unlike the line indices: 1 is the second
        // answer, x=4, and 2 is the third, x=7. Using two different rows shows that the two states
        // aren't mixed up on saving.
        page.answerTable->SetAnswerChecked(1);
        page.answerTable->keepBoxes[2]->click();
        page.SetWorksheetName(QStringLiteral("Linear"));
        page.SaveXml(document, root);
    }
    const QDomElement element = root.firstChildElement(QStringLiteral("EProblem"));
    QVERIFY(!element.isNull());
    // Starts with five empty answers on purpose. The element holds three, so loading has to
    // replace the rows and not just fill the first ones.
    ProblemPaper loaded(nullptr, &window, true, true, nullptr, 5);
    QString error;
    QVERIFY(loaded.LoadXml(element, &error));
    // The writer puts spaces around operators, so the text differs from the "x+2=5" that was
    // parsed.
    QCOMPARE(AnswerText::Write(loaded.data->FirstLine()->root), QStringLiteral("x + 2 = 5"));
    QCOMPARE(Answers(loaded), (QStringList{"x = 3", "x = 4", "x = 7"}));
    QCOMPARE(loaded.answerTable->CheckedAnswer(), 1);
    QVERIFY(loaded.answerTable->keepValue[2]);
    QCOMPARE(loaded.description->toPlainText(), QStringLiteral("Solve for x."));
    QCOMPARE(loaded.WorksheetName(), QStringLiteral("Linear"));
}

// Follows a problem from an editable page to a page that isn't editable, and from there to another
// of the same kind. The correct index and the reader's own choice are separate values, and both
// have to survive the second save.
void ProblemPaperTest::takingPageKeepsTheCorrectIndexAndTheChoice()
{
    CountingPageWindow window;
    ExamProblem sample = Sample();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    {
        // A document of its own for the first save, so that the outer document holds just what the
        // student page writes.
        QDomDocument source;
        QDomElement holder = source.createElement(QStringLiteral("workspace"));
        source.appendChild(holder);
        ProblemPaper writer(nullptr, &window, true, true, &sample, 0);
        for (Node_Object *answer : sample.answers) {
            writer.answerTable->AddAnswer();
            TestAnswerTable::ReplaceLineTree(writer.data, writer.answerTable->rowCount,
                                             answer->CloneSubtree());
        }
        writer.answerTable->SetAnswerChecked(1);
        writer.SaveXml(source, holder);
        ProblemPaper student(nullptr, &window, false, true, nullptr, 0);
        QString error;
        QVERIFY(student.LoadXml(holder.firstChildElement(), &error));
        QCOMPARE(student.correctAnswer, 1);
        // The page knows the correct index but shows no button checked; checking it on load would
        // give the answer away.
        QCOMPARE(student.answerTable->CheckedAnswer(), -1);
        // The choice of 2 differs from the correct index 1. With equal values the test couldn't
        // tell which of the two was saved.
        student.answerTable->selectButtons[2]->click();
        student.SaveXml(document, root);
    }
    ProblemPaper again(nullptr, &window, false, true, nullptr, 0);
    QString error;
    QVERIFY(again.LoadXml(root.firstChildElement(), &error));
    // Saving the choice must not overwrite the correct index: 1 stays 1 while the checked answer
    // comes back as 2.
    QCOMPARE(again.correctAnswer, 1);
    QCOMPARE(again.answerTable->CheckedAnswer(), 2);
}

// A new problem keeps the number of rows the page was built with, here 3, but empties the
// question, each answer, the description and the record.
void ProblemPaperTest::newProblemEmptiesEverything()
{
    CountingPageWindow window;
    const ExamProblem sample = Sample();
    ProblemPaper page(nullptr, &window, true, true, &sample, 3);
    page.NewProblem();
    QCOMPARE(page.description->toPlainText(), QString());
    QCOMPARE(page.answerTable->rowCount, 3);
    // An empty line still has a root node; emptiness shows as a root without children.
    QCOMPARE(page.data->FirstLine()->root->childCount, 0);
    for (size_t i = 1; i < page.data->lines.size(); ++i)
        QCOMPARE(page.data->lines[i]->root->childCount, 0);
    QVERIFY(page.record->IsEmpty());
}

// The record is looked at after a repaint both times, before and after content is put in.
void ProblemPaperTest::recordIsEmptyUntilThePageHasContent()
{
    ShownPage shown(true, true, 2);
    ProblemPaper &page = shown.page;
    // repaint() paints at once, where update() would wait for the event loop and leave the check
    // below running too early.
    page.viewport()->repaint();
    QVERIFY(page.record->IsEmpty());
    TestAnswerTable::ReplaceLineTree(page.data, 2, AnswerLines::Parsed(QStringLiteral("x=1")));
    page.viewport()->repaint();
    QVERIFY(!page.record->IsEmpty());
}

// Walks one full round of eleven moves with two answers. The page itself holds the focus for the
// question and for each answer, so those stops are told apart by currentIndex and the rest by the
// focused widget.
void ProblemPaperTest::tabOrder()
{
    ShownPage shown(true, true, 2);
    ProblemPaper &page = shown.page;
    TestAnswerTable &table = *page.answerTable;
    // Asks anew on each call, because every move changes the focused widget.
    const auto focus = []() { return QApplication::focusWidget(); };

    page.description->setFocus();
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 0);
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.addButton));
    // The current line is already the first answer while the buttons above the answers have the
    // focus.
    QCOMPARE(page.data->currentIndex, 1);
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.generateAlgebraicButton));
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.generateGraphicButton));
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 1);
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.selectButtons[0]));
    // The Graph box is disabled: the remove button follows.
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.removeButtons[0]));
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 2);
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.selectButtons[1]));
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(table.removeButtons[1]));
    // From the last answer's remove button back to the description.
    page.MoveFocus(true);
    QCOMPARE(focus(), static_cast<QWidget *>(page.description));
}

// The same eleven stops as in tabOrder(), in reverse. A stop added to one walk has to be added to
// the other.
void ProblemPaperTest::backtabOrder()
{
    ShownPage shown(true, true, 2);
    ProblemPaper &page = shown.page;
    TestAnswerTable &table = *page.answerTable;
    const auto focus = []() { return QApplication::focusWidget(); };

    // Going back from the description wraps around to the last answer's remove button.
    page.description->setFocus();
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.removeButtons[1]));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.selectButtons[1]));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 2);
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.removeButtons[0]));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.selectButtons[0]));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 1);
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.generateGraphicButton));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.generateAlgebraicButton));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(table.addButton));
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(&page));
    QCOMPARE(page.data->currentIndex, 0);
    page.MoveFocus(false);
    QCOMPARE(focus(), static_cast<QWidget *>(page.description));
}

// Prints into an image instead of onto a printer, so that single pixels can be read. The image
// starts white, and a place the page leaves untouched stays exactly white.
void ProblemPaperTest::printingShowsNoTints()
{
    CountingPageWindow window;
    const ExamProblem sample = Sample();
    ProblemPaper page(nullptr, &window, true, true, &sample, 2);
    // Checks the first answer, so that its header is printed in the checked state.
    page.answerTable->SetAnswerChecked(0);
    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPrinter printer;
    PrintSetup setup(&window, nullptr);
    {
        QPainter painter(&image);
        page.Print(painter, printer, setup);
    }
    const TestAnswerTable &table = *page.answerTable;
    // A point below the row of the add button, inside the first answer's header. It is computed
    // from the button's height, as that varies with the style and font.
    const int headerY = table.y + table.addButton->height() + 2 + 10;
    QCOMPARE(image.pixelColor(table.x + 100, headerY), QColor(Qt::white));
    // The description's text is drawn in its box.
    const QRect box(page.ChildPos(page.description), page.description->size());
    // Looks for one pixel darker than mid-grey. Text position and smoothing depend on the font, so
    // no particular pixel is expected; the first hit ends both loops.
    bool inked = false;
    for (int y = box.top(); y <= box.bottom() && !inked; ++y) {
        for (int x = box.left(); x <= box.right() && !inked; ++x)
            inked = image.pixelColor(x, y).lightness() < 128;
    }
    QVERIFY(inked);
}

// Compares each box with its own size hint, so the check holds for whatever font and style are in
// use.
void ProblemPaperTest::keepBoxShowsItsWholeLabel()
{
    ShownPage shown(true, true, 3);
    const std::vector<QAbstractButton *> &keeps = shown.page.answerTable->keepBoxes;
    const std::vector<QAbstractButton *> &graphs = shown.page.answerTable->graphBoxes;
    // Checked before the loop, which uses the same index for the keep, graph and select buttons.
    QCOMPARE(int(keeps.size()), 3);
    for (size_t i = 0; i < keeps.size(); ++i) {
        QAbstractButton *keep = keeps[i];
        QAbstractButton *graph = graphs[i];
        QCOMPARE(keep->text(), QStringLiteral("Keep answer"));
        for (QAbstractButton *box : {keep, graph})
            QVERIFY2(box->width() >= box->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(box->text())
                                    .arg(box->width())
                                    .arg(box->sizeHint().width())));
        // Side by side in the cell's header, not over each other.
        QVERIFY2(!keep->geometry().intersects(graph->geometry()),
                 qPrintable(QStringLiteral("keep %1..%2, graph %3..%4")
                                .arg(keep->x())
                                .arg(keep->geometry().right())
                                .arg(graph->x())
                                .arg(graph->geometry().right())));
        QVERIFY(!keep->geometry().intersects(shown.page.answerTable->selectButtons[i]->geometry()));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProblemPaperTest)
#include "tst_problempaper.moc"
