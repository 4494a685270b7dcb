// Printing a worksheet: the setup dialog's defaults, the printout's steps and explanation boxes,
// the scaling for the paper, and a printer that cannot start.
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/exam/TestAnswerTable.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/ExamRewrite.h"
#include "support/MessageBoxRecorder.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include "app/PackageValues.h"
#include "expr/Node_Object.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <vector>

namespace {

// The words of an explanation step as the reader sees them, pictures left out.
QString FirstWords(const Tree_Object *line, int words)
{
    // The HTML is rendered to plain text and its white space collapsed, so splitting at single
    // spaces yields real words. Asking for more words than there are returns what there is.
    QTextDocument document;
    // The step at index 0 is dereferenced without a check, so a caller must first make sure that
    // the line has an explanation.
    document.setHtml(Explanation::Of(line, 0)->html);
    const QStringList all = document.toPlainText().simplified().split(QLatin1Char(' '));
    return all.mid(0, words).join(QLatin1Char(' '));
}

// A teacher's problem set of that many problems as he types it: problem n,
// named "Linear equation n", reads "Equation number n." over n x + 3 = 11,
// with three answers, the first marked correct.
void TypeProblemSet(ApplicationWindow &teacher, int problems)
{
    // The window becomes a teacher's before the exam is made, and the title page at index 0 is
    // filled in before problems are added. A QVERIFY that fails in this helper returns from the
    // helper alone, and the calling test carries on.
    TestSupport::WindowState::Teacher(teacher);
    teacher.NewExam();
    auto *titlePage = qobject_cast<ProblemPaperZero *>(teacher.PageAt(0));
    QVERIFY(titlePage);
    titlePage->SetTitle(QStringLiteral("Unit three test"));
    titlePage->SetIntroduction(QStringLiteral("Answer every question before the bell."));
    // Counting starts at 1 because page 0 is the title page, so problem n is also the page at
    // index n. Tests below rely on that when they fetch a problem or select its tab.
    for (int n = 1; n <= problems; ++n) {
        ProblemPaper *page = teacher.Tabs()->AddExamProblemPage(true, true, nullptr, 3);
        page->SetWorksheetName(QStringLiteral("Linear equation %1").arg(n));
        page->description->setPlainText(QStringLiteral("Equation number %1.").arg(n));
        page->viewport()->setFocus();
        // The equation goes in as key presses on the viewport, as a user types it, not as a ready
        // tree. For n = 12 the keys are 12x+3=11.
        QTest::keyClicks(page->viewport(), QStringLiteral("%1x+3=11").arg(n));
        QVERIFY2(page->data->FirstLine() && Node_Object::IsComplete(page->data->FirstLine()->root),
                 "the question is typed");
        // Answers are counted from 0, so this marks the one labelled a).
        page->answerTable->SetAnswerChecked(0);
    }
}

// Takes a copy of the position of every line, hidden ones included, in line order. Comparing two
// copies shows a moved line, and also an added or removed one, because the lengths then differ.
std::vector<QPoint> Origins(const Data &problem)
{
    std::vector<QPoint> origins;
    for (const auto &line : problem.lines)
        origins.emplace_back(line->originX, line->originY);
    return origins;
}

} // namespace

// Each test builds its own setup and, where it needs them, its own windows. What they share is the
// temporary folder and the process-wide values set in initTestCase, so a test must put back
// whatever else it changes for the whole process.
class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultsFollowTheWorkspace_data();
    void defaultsFollowTheWorkspace();
    void stepsWithExplanationsReachThePaper();
    void withoutExplanationsThereAreNoSteps();
    void markedPartsAreFramedClearOfTheirCharacters();
    void pageIsScaledForTheChosenFonts_data();
    void pageIsScaledForTheChosenFonts();
    void narrowBoxesStartTheirOwnRowsAndPrintingEnds();
    void printerThatCannotStartKeepsTheColours();
    void examPrintoutStartsWithTitleAndIntroduction_data();
    void examPrintoutStartsWithTitleAndIntroduction();
    void everyProblemOfALongExamIsPrinted_data();
    void everyProblemOfALongExamIsPrinted();
    void pupilsPrintoutShowsTheChosenAnswers();
    void currentProblemPrintsUnderTheTitle_data();
    void currentProblemPrintsUnderTheTitle();
    void answerColumnsFitThePaper_data();
    void answerColumnsFitThePaper();

private:
    // The folder lives as long as the test object and is deleted with it. It is not emptied
    // between tests, so output names must differ; tests with several rows put the row's tag or
    // number in the name of the PDF.
    QTemporaryDir dir;
};

void TestPrinting::initTestCase()
{
    // Paths in the folder are used from the next line on, so its existence is checked first. The
    // settings home is moved there before a window is built.
    QVERIFY(dir.isValid());
    TestSupport::IsolateUserSettings(dir.filePath(QStringLiteral("home")));
    PackageValues()[QStringLiteral("exam")] = true;

    AnswerLines::EnableAllTypes();
    // The printouts are judged by the text read back from the PDF. When initTestCase fails, QtTest
    // runs none of the tests, so a missing tool gives one clear message instead of many puzzling
    // failures.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps installs poppler-utils");
}

void TestPrinting::defaultsFollowTheWorkspace_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    // The enum values are held as int, which QtTest can store and print without registering the
    // enums; the test casts the setup's answers to int in the same way.
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("fonts");
    // Whether the explanation box can be used at all, not whether it is ticked.
    QTest::addColumn<bool>("explanations");
    QTest::newRow("worksheets") << 0 << int(PrintSetup::CurrentWorksheet) << int(PrintSetup::NormalFonts) << true;
    QTest::newRow("template") << 1 << int(PrintSetup::CurrentWorksheet) << int(PrintSetup::NormalFonts) << true;
    QTest::newRow("problem set") << 2 << int(PrintSetup::AllWorksheets) << int(PrintSetup::SmallFonts) << false;
    QTest::newRow("exam taken") << 3 << int(PrintSetup::AllWorksheets) << int(PrintSetup::SmallFonts) << false;
    QTest::newRow("exam opened by a teacher") << 4 << int(PrintSetup::AllWorksheets) << int(PrintSetup::SmallFonts) << false;
    // clang-format on
}

void TestPrinting::defaultsFollowTheWorkspace()
{
    QFETCH(int, kind);
    QFETCH(int, range);
    QFETCH(int, fonts);
    QFETCH(bool, explanations);
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    // The workspace kind is set before the setup is built, because the defaults are read from the
    // setup straight after its construction.
    TestSupport::WindowState::OfKind(sheet.window, kind);
    PrintSetup setup(&sheet.window, &sheet.window);
    QCOMPARE(int(setup.ChosenRange()), range);
    QCOMPARE(int(setup.ChosenFontSize()), fonts);
    // Enabled does not mean ticked: withoutExplanationsThereAreNoSteps leaves the box alone and
    // gets a printout without steps.
    QCOMPARE(setup.findChild<QCheckBox *>(QStringLiteral("explanationBox"))->isEnabled(),
             explanations);
    // Only the ending is compared, so the words in front of it may differ.
    QVERIFY(setup.windowTitle().endsWith(QStringLiteral(" - Print setup")));
}

void TestPrinting::stepsWithExplanationsReachThePaper()
{
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    // The level is set before solving, so that the run already works under it and enough lines are
    // visible for the count below.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.SolveAll();
    Data &problem = *sheet.page->data;
    // The typed problem is a visible line too and is included in this count, which is why the
    // labels expected later run from 1 to this number.
    int shown = 0;
    for (const auto &line : problem.lines)
        shown += line->visible ? 1 : 0;
    // Three lines are the least that give the problem, a step between and a last step. The failure
    // text carries the recorded messages, which tell why solving stopped early.
    QVERIFY2(shown >= 3, qPrintable(QStringLiteral("%1 of %2 lines shown; %3")
                                        .arg(shown)
                                        .arg(problem.lines.size())
                                        .arg(sheet.recorder.texts().join(QLatin1Char('|')))));
    Tree_Object *firstStep = nullptr;
    for (int i = 1; i < static_cast<int>(problem.lines.size()) && !firstStep; ++i)
        if (problem.lines[static_cast<size_t>(i)]->visible)
            firstStep = problem.ExplanationLine(i);
    QVERIFY(firstStep && !firstStep->explanations.empty());
    // Taken after solving and before printing, to be compared once the printout is made.
    const std::vector<QPoint> before = Origins(problem);

    PrintSetup setup(&sheet.window, &sheet.window);
    const QString file = dir.filePath(QStringLiteral("steps.pdf"));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    setup.SetTitle(QStringLiteral("Homework seven"));
    setup.SetExplanations(true);
    // The printout is finished when OkPressed returns, so the file can be read at once. It returns
    // false when printing could not start.
    QVERIFY(setup.OkPressed());

    const QString text = TestSupport::PdfText(file);
    QVERIFY2(text.contains(QStringLiteral("Homework seven")), qPrintable(text));
    // Each shown line after the problem is labelled as it starts the next
    // step, and the problem itself is step 1.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("STEP \\d+"))), shown);
    // Together with the count this fixes the numbering. With four lines shown there are exactly
    // four labels, STEP 4 is among them and STEP 5 is not.
    QVERIFY(text.contains(QStringLiteral("STEP %1").arg(shown)));
    QVERIFY(!text.contains(QStringLiteral("STEP %1").arg(shown + 1)));
    // Both sides have their white space collapsed, so a line break in the PDF text cannot hide the
    // words.
    const QString words = FirstWords(firstStep, 2);
    QVERIFY2(text.simplified().contains(words), qPrintable(words + QStringLiteral(" | ") + text));
    // The page looks as before once the printout is made.
    QCOMPARE(Origins(problem), before);
}

// The same equation is solved at the same visibility level as in the test before, so there are
// steps to explain. The missing labels therefore come from the setup, on which SetExplanations is
// not called.
void TestPrinting::withoutExplanationsThereAreNoSteps()
{
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.SolveAll();
    PrintSetup setup(&sheet.window, &sheet.window);
    const QString file = dir.filePath(QStringLiteral("plain.pdf"));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    setup.SetTitle(QStringLiteral("Plain copy"));
    QVERIFY(setup.OkPressed());
    const QString text = TestSupport::PdfText(file);
    // Finding the title proves that text was read at all; without this the check for no STEP would
    // also pass on an empty printout.
    QVERIFY2(text.contains(QStringLiteral("Plain copy")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("STEP")));
}

// The page is printed straight onto a recording paint device, without OkPressed and without a
// file. Rectangles and texts are then compared by their coordinates, which the text of a PDF would
// not give.
void TestPrinting::markedPartsAreFramedClearOfTheirCharacters()
{
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.SolveAll();
    PrintSetup setup(&sheet.window, &sheet.window);
    PaintRecorder paper;
    QPainter painter(&paper);
    sheet.page->PrintWithExplanations(painter, setup.printer, setup);
    painter.end();
    // The frames around changed parts and around explanations are drawn
    // unfilled, the label boxes at their corners filled.
    int framed = 0;
    // Every unfilled frame is checked against every text drawn, as the record does not say which
    // text belongs to which frame.
    for (const PaintRecorder::DrawnRect &frame : paper.rects) {
        if (frame.filled)
            continue;
        for (const PaintRecorder::DrawnText &text : paper.drawn) {
            const QPointF at = text.at;
            // The left edge counts as inside, so that a text starting right on it is caught. For a
            // frame from 100 to 180, a text at 99 is passed over as a corner label, those at 100
            // and 101 fail, and one at 102 is far enough in.
            if (at.y() <= frame.rect.top() || at.y() >= frame.rect.bottom() ||
                at.x() < frame.rect.left() || at.x() >= frame.rect.right())
                continue;
            ++framed;
            // A character drawn from the frame's edge is crossed by it; the
            // label at the frame's corner stands left of the edge.
            QVERIFY2(at.x() - frame.rect.left() >= 2,
                     qPrintable(QStringLiteral("\"%1\" at %2, frame from %3")
                                    .arg(text.text)
                                    .arg(at.x())
                                    .arg(frame.rect.left())));
        }
    }
    // Without a single text inside a frame the loops would check nothing and still pass.
    QVERIFY(framed > 0);
}

void TestPrinting::pageIsScaledForTheChosenFonts_data()
{
    // clang-format off
    QTest::addColumn<int>("fonts");
    // The width of the page's contents before scaling, set against a paper 1000 wide.
    QTest::addColumn<int>("contentsWidth");
    QTest::addColumn<double>("scale");
    // The height of the paper in the page's own units, which is its 1200 pixels divided by the
    // scale: 1200 / 0.8 = 1500 and 1200 / 0.6 = 2000.
    QTest::addColumn<int>("windowHeight");
    QTest::newRow("large") << int(PrintSetup::LargeFonts) << 500 << 1.0 << 1200;
    QTest::newRow("normal") << int(PrintSetup::NormalFonts) << 500 << 0.8 << 1500;
    QTest::newRow("small") << int(PrintSetup::SmallFonts) << 500 << 0.6 << 2000;
    // At the normal 0.8 these contents would take 2000 * 0.8 = 1600 of the 1000 available. The
    // width then decides instead of the fonts: 1000 / 2000 = 0.5, and the height becomes 1200 /
    // 0.5 = 2400. In the other rows 500 fits at the scale of the fonts.
    QTest::newRow("wider than the paper") << int(PrintSetup::NormalFonts) << 2000 << 0.5 << 2400;
    // clang-format on
}

void TestPrinting::pageIsScaledForTheChosenFonts()
{
    QFETCH(int, fonts);
    QFETCH(int, contentsWidth);
    QFETCH(double, scale);
    QFETCH(int, windowHeight);
    // No window is needed here, as the test calls nothing but the font choice and the scaling.
    PrintSetup setup(nullptr, nullptr);
    setup.SetFontSize(PrintSetup::FontSize(fonts));
    QImage paper(1000, 1200, QImage::Format_RGB32);
    QPainter painter(&paper);
    setup.ScaleForPage(painter, contentsWidth);
    // This is the width of the image painted on, not that of a printer's page.
    QCOMPARE(setup.pageWidth, 1000);
    // The scale can come from a division, so it is compared with a tolerance. Both directions must
    // have the same factor, or the characters would be stretched.
    QVERIFY(qFuzzyCompare(painter.worldTransform().m11(), scale));
    QVERIFY(qFuzzyCompare(painter.worldTransform().m22(), scale));
    QCOMPARE(painter.window().height(), windowHeight);
}

void TestPrinting::narrowBoxesStartTheirOwnRowsAndPrintingEnds()
{
    // On paper this wide every box is narrower than a fifth of the page: the
    // first stays at the start of its row, each later one starts a new row.
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.SolveAll();
    Data &problem = *sheet.page->data;
    Tree_Object *stepLine = nullptr;
    // Two explanations are the least that make a second row. The pointer is borrowed from the
    // worksheet's data and stays valid while the sheet lives.
    for (const auto &line : problem.lines)
        if (line->explanations.size() >= 2) {
            stepLine = line.get();
            break;
        }
    QVERIFY2(stepLine, "a line with two explanation steps");
    const int steps = static_cast<int>(stepLine->explanations.size());

    PrintSetup setup(&sheet.window, &sheet.window);
    // The width is set by hand, as PrintLines is called directly here. A fifth of it is 20000, ten
    // times the width of the image painted on.
    setup.pageWidth = 100000;
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(dir.filePath(QStringLiteral("rows.pdf")));
    QImage paper(2000, 100000, QImage::Format_RGB32);
    QPainter painter(&paper);
    // PrintLines takes these as its running position and changes them: y moves down as rows are
    // started, and rowHeight, zero at first, must hold the height of a row afterwards.
    int y = 200;
    int pages = 1;
    int rowHeight = 0;
    sheet.page->PrintLines(stepLine, y, pages, painter, setup.printer, setup, rowHeight);
    QCOMPARE(pages, 1);
    QVERIFY(rowHeight > 0);
    // Each box after the first must move y down by at least 25. With three steps that is two new
    // rows, so y has to reach 200 + 2 * 25 = 250. The first box adds nothing, as it stays in the
    // row it starts in.
    QVERIFY2(y >= 200 + (steps - 1) * 25, qPrintable(QString::number(y)));
}

void TestPrinting::printerThatCannotStartKeepsTheColours()
{
    WindowWorksheet sheet(QStringLiteral("2x+4=10"));
    // Colour entry 1 is the operator colour, which a grey printout changes for a while; it is
    // noted here to be compared after both attempts.
    const QColor operators = sheet.window.ColorEntry(1);
    PrintSetup setup(&sheet.window, &sheet.window);
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be opened for writing and the printer fails to
    // start.
    setup.printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    setup.printer.setColorMode(QPrinter::GrayScale);
    // The printing trace is off unless a rule turns it on.
    QLoggingCategory::setFilterRules(QStringLiteral("quelvar.print.debug=true"));
    // The expectation has to be set before the call that prints the message. QtTest also fails the
    // test if the message never comes, so this line checks the trace as well as silencing it.
    QTest::ignoreMessage(QtDebugMsg, "Print cancelled");
    QVERIFY(!setup.OkPressed());
    QCOMPARE(sheet.window.ColorEntry(1), operators);
    // The user hears of it, not only the debug output.
    QCOMPARE(sheet.recorder.texts(),
             QStringList{QStringLiteral("The printout could not be written to %1.")
                             .arg(QDir::toNativeSeparators(
                                 dir.filePath(QStringLiteral("no/such/folder/out.pdf"))))});

    // Grey scale borrows the operator colour only for the printout.
    setup.printer.setOutputFileName(dir.filePath(QStringLiteral("grey.pdf")));
    // The same setup is used again with a file that can be written, so a failed attempt must leave
    // it fit for another.
    QVERIFY(setup.OkPressed());
    QCOMPARE(sheet.window.ColorEntry(1), operators);
}

void TestPrinting::examPrintoutStartsWithTitleAndIntroduction_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("explanations");
    QTest::newRow("problem set") << 2 << false;
    QTest::newRow("exam taken") << 3 << false;
    // The box is off in these workspaces; a page asked anyway prints the same.
    QTest::newRow("problem set, explanations asked") << 2 << true;
    // clang-format on
}

void TestPrinting::examPrintoutStartsWithTitleAndIntroduction()
{
    QFETCH(int, kind);
    QFETCH(bool, explanations);
    // Declared before the window and therefore destroyed after it, the recorder is there for
    // message boxes from the window's making to its closing.
    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.NewExam();
    auto *titlePage = qobject_cast<ProblemPaperZero *>(window.PageAt(0));
    QVERIFY(titlePage);
    titlePage->SetTitle(QStringLiteral("Unit three test"));
    titlePage->SetIntroduction(QStringLiteral("Answer every question before the bell."));
    ProblemPaper *problem = window.Tabs()->AddExamProblemPage(true, true, nullptr, 2);
    problem->SetWorksheetName(QStringLiteral("Linear equations"));
    // The kind is switched only after the pages are made, since the exam is built in the teacher's
    // window, and before the setup reads its defaults.
    TestSupport::WindowState::OfKind(window, kind);

    PrintSetup setup(&window, &window);
    QCOMPARE(setup.ChosenRange(), PrintSetup::AllWorksheets);
    const QString file = dir.filePath(QStringLiteral("exam%1.pdf").arg(QTest::currentDataTag()));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    setup.SetExplanations(explanations);
    QVERIFY(setup.OkPressed());

    // With line breaks turned into single spaces, a sentence wrapped on the paper is still found
    // whole, and the positions can be compared as reading order.
    const QString text = TestSupport::PdfText(file).simplified();
    const int title = text.indexOf(QStringLiteral("Unit three test"));
    const int introduction = text.indexOf(QStringLiteral("Answer every question before the bell."));
    const int firstProblem = text.indexOf(QStringLiteral("Linear equations"));
    // A text not found has position -1. The title is tested against 0 and each later one must
    // exceed the one before, so a missing text fails here as well as a misplaced one.
    QVERIFY2(title >= 0 && introduction > title && firstProblem > introduction, qPrintable(text));
    // The title page has no steps: no step labels, nothing before the title
    // but the tab's own name.
    QVERIFY2(!text.contains(QStringLiteral("STEP")), qPrintable(text));
    QVERIFY2(text.left(title).simplified().isEmpty() ||
                 text.left(title).simplified() == window.PageAt(0)->WorksheetName(),
             qPrintable(text));
}

void TestPrinting::everyProblemOfALongExamIsPrinted_data()
{
    // clang-format off
    QTest::addColumn<int>("kind"); // the window printed from
    QTest::addColumn<int>("fonts");
    QTest::addColumn<QString>("title");
    const QString title = QStringLiteral("Algebra, second term");
    QTest::newRow("problem set") << int(kProblemSetWorkspace) << int(PrintSetup::SmallFonts) << title;
    QTest::newRow("exam preview") << int(kTeacherExamWorkspace) << int(PrintSetup::SmallFonts) << title;
    QTest::newRow("pupil's exam") << int(kStudentExamWorkspace) << int(PrintSetup::SmallFonts) << title;
    QTest::newRow("problem set, normal fonts") << int(kProblemSetWorkspace) << int(PrintSetup::NormalFonts) << title;
    QTest::newRow("pupil's exam, large fonts") << int(kStudentExamWorkspace) << int(PrintSetup::LargeFonts) << title;
    // The exam's own title page comes first.
    QTest::newRow("problem set, no title") << int(kProblemSetWorkspace) << int(PrintSetup::SmallFonts) << QString();
    // clang-format on
}

// Twelve problems are longer than a page: a problem that does not fit in
// what is left of the paper starts a new page, and none is cut off.
void TestPrinting::everyProblemOfALongExamIsPrinted()
{
    QFETCH(int, kind);
    QFETCH(int, fonts);
    QFETCH(QString, title);
    constexpr int kProblems = 12;
    TestSupport::MessageBoxRecorder recorder;
    const QString exam = dir.filePath(QStringLiteral("long-%1.qve").arg(QTest::currentDataTag()));
    // Held by pointer so that the window the exam was typed in can be replaced by the one that
    // opens the saved file.
    std::unique_ptr<ApplicationWindow> window = std::make_unique<ApplicationWindow>();
    TypeProblemSet(*window, kProblems);
    // The problem set is printed from the window it was typed in. The other two kinds exist only
    // once the exam has been saved and opened again.
    if (kind != kProblemSetWorkspace) {
        // Exam -> Preview exam, or the pupil who opens the exam file.
        QVERIFY(window->SaveExamFile(exam));
        // The window is marked saved before it is replaced, so that its closing has no changes to
        // ask about; the check of the recorder below would show such a question.
        TestSupport::WindowState::Saved(*window);
        if (kind == kStudentExamWorkspace)
            QVERIFY(TestSupport::RewriteExam(exam, [](QDomElement &root) {
                // This attribute makes the file a pupil's exam. It has to be written before the
                // file is opened, and the check of the workspace kind confirms that it took
                // effect.
                root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
            }));
        // The new window is constructed before the assignment destroys the old one, so for a
        // moment both exist. The role is given to the new window before it opens the file.
        window = std::make_unique<ApplicationWindow>();
        if (kind == kTeacherExamWorkspace)
            TestSupport::WindowState::Teacher(*window);
        else
            TestSupport::WindowState::Student(*window);
        window->OpenFile(exam, QString(), QString(), false);
    }
    QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(QLatin1Char('\n'))));
    // Makes sure the row prints from the kind of window it names, and not from one left as it was
    // after a failed opening.
    QCOMPARE(window->File().workspaceKind, kind);
    // One page for each problem and one for the title page.
    QCOMPARE(window->PageCount(), kProblems + 1);

    PrintSetup setup(window.get(), window.get());
    QCOMPARE(setup.ChosenRange(), PrintSetup::AllWorksheets);
    setup.SetFontSize(PrintSetup::FontSize(fonts));
    const QString file = dir.filePath(QStringLiteral("long-%1.pdf").arg(QTest::currentDataTag()));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    // A fixed paper size keeps the number of pages from depending on the default of the machine
    // running the test.
    setup.printer.setPageSize(QPageSize(QPageSize::A4));
    setup.SetTitle(title);
    QVERIFY(setup.OkPressed());

    const int pages = TestSupport::PdfPageCount(file);
    // At least two pages are needed for a page break to be tested. More pages than problems would
    // mean paper wasted on breaks.
    QVERIFY2(pages >= 2 && pages <= kProblems, qPrintable(QString::number(pages)));
    const QString text = TestSupport::PdfText(file);
    // The text tool ends each page with a form feed, so entry i holds the text of page i counted
    // from 0; the empty piece after the last one is dropped.
    const QStringList paper = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(paper.size() >= pages);
    // The title typed in the setup heads the printout and names the PDF.
    QVERIFY2(paper.first().simplified().startsWith(
                 title.isEmpty() ? QStringLiteral("Unit three test") : title),
             qPrintable(paper.first()));
    // This is the title stored in the PDF's properties, not the text on the page. It stays empty
    // when none was typed, even though the exam's own title then heads the paper.
    QCOMPARE(TestSupport::PdfTitle(file), title);
    QVERIFY(text.contains(QStringLiteral("Unit three test")));
    // Each problem whole, on one page: its name, its description and the
    // label of its last answer.
    int lastPage = -1;
    for (int n = 1; n <= kProblems; ++n) {
        // The full stop is part of the pattern, so problem 1 does not match "Equation number 12.".
        const QRegularExpression description(QStringLiteral("Equation number %1\\.").arg(n));
        int on = -1;
        for (int i = 0; i < paper.size() && on < 0; ++i)
            if (paper.at(i).contains(description))
                on = i;
        QVERIFY2(on >= 0, qPrintable(QStringLiteral("problem %1 missing:\n%2").arg(n).arg(text)));
        // Problems may share a page but must not go back to an earlier one, which keeps them in
        // order.
        QVERIFY2(on >= lastPage, qPrintable(QString::number(n)));
        lastPage = on;
        const QString &sheet = paper.at(on);
        QVERIFY2(
            sheet.contains(QRegularExpression(QStringLiteral("\\bLinear equation %1\\b").arg(n))),
            qPrintable(sheet));
        // The text is cut from this description to the next one, or to the end of the page when
        // there is none. A c) found in that piece belongs to this problem; had its answers slipped
        // to the next page, the piece would hold none.
        const int after = sheet.indexOf(description);
        const int next = sheet.indexOf(QStringLiteral("Equation number"), after + 1);
        QVERIFY2(sheet.mid(after, next < 0 ? -1 : next - after).contains(QStringLiteral("c)")),
                 qPrintable(QStringLiteral("problem %1 cut off:\n%2").arg(n).arg(sheet)));
    }
    // Pages are counted from 0 here, so with three pages the last problem must be on page 2. A
    // blank page printed after it would fail.
    QCOMPARE(lastPage, pages - 1);
    // Each problem was found with its own label above, so the exact total also rules out a problem
    // printed twice.
    QCOMPARE(text.count(QStringLiteral("c)")), kProblems);
    TestSupport::WindowState::Saved(*window);
}

// A pupil's exam on paper shows the answers chosen, each box as the page
// shows it.
void TestPrinting::pupilsPrintoutShowsTheChosenAnswers()
{
    TestSupport::MessageBoxRecorder recorder;
    const QString exam = dir.filePath(QStringLiteral("ticks.qve"));
    {
        // The teacher's window lives in a block of its own and is gone before the file is
        // rewritten and opened by the pupil.
        ApplicationWindow teacher;
        TypeProblemSet(teacher, 2);
        QVERIFY(teacher.SaveExamFile(exam));
        TestSupport::WindowState::Saved(teacher);
    }
    QVERIFY(TestSupport::RewriteExam(exam, [](QDomElement &root) {
        root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
    }));
    ApplicationWindow pupil;
    TestSupport::WindowState::Student(pupil);
    pupil.OpenFile(exam, QString(), QString(), false);
    QCOMPARE(pupil.File().workspaceKind, int(kStudentExamWorkspace));
    auto *first = qobject_cast<ProblemPaper *>(pupil.PageAt(1));
    QVERIFY(first);
    // Prints with a fresh setup and returns the page as a picture. A QVERIFY cannot stand in here,
    // because it expands to a plain return and the lambda returns an image; the caller tests the
    // first picture for null instead.
    const auto print = [&](const QString &name) {
        PrintSetup setup(&pupil, &pupil);
        const QString file = dir.filePath(name);
        setup.printer.setOutputFormat(QPrinter::PdfFormat);
        setup.printer.setOutputFileName(file);
        setup.OkPressed();
        return TestSupport::PdfPagePicture(file, 1);
    };
    const QImage unanswered = print(QStringLiteral("unanswered.pdf"));
    QVERIFY(!unanswered.isNull());
    // The button is clicked as the pupil would do it, after the unanswered printout has been made,
    // so the choice is the one change between the two pictures.
    first->answerTable->selectButtons[1]->click();
    QVERIFY(first->answerTable->IsAnswerChecked(1));
    const QImage answered = print(QStringLiteral("answered.pdf"));
    // Images of different sizes are unequal in any case, so equal sizes are required first; the
    // difference then lies in what is drawn.
    QCOMPARE(answered.size(), unanswered.size());
    QVERIFY2(answered != unanswered, "the tick reaches the paper");

    // On the page's own printout: the chosen box ticked, the others empty.
    PrintSetup setup(&pupil, &pupil);
    // The image has the size of the page's contents and is painted without the setup's scaling, so
    // a position on the page is also a pixel position. A new QImage has undefined contents, hence
    // the white fill before pixels are counted.
    QImage sheet(first->ContentsWidth(), first->ContentsHeight(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&sheet);
        first->Print(painter, setup.printer, setup);
    }
    // Counts the pixels of an answer's box darker than a limit, where 0 is black and 255 white.
    // The limit 250 takes in faint outlines as well, while 128 leaves only dark strokes.
    const auto inks = [&](int answer, int below) {
        const QAbstractButton *box = first->answerTable->selectButtons[size_t(answer)];
        const QRect area(first->ChildPos(box), box->size());
        int count = 0;
        // The bottom and right of a QRect are its last row and column, so both are included: a box
        // 16 wide at x = 10 runs from 10 to 25.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(sheet.pixel(x, y)) < below ? 1 : 0;
        return count;
    };
    // Each box must leave some ink, and those not chosen less than the chosen one, so a printout
    // with every box ticked fails too.
    for (int answer = 0; answer < 3; ++answer) {
        QVERIFY2(inks(answer, 250) > 0, qPrintable(QString::number(answer))); // the box is drawn
        if (answer != 1)
            QVERIFY2(inks(answer, 250) < inks(1, 250), qPrintable(QString::number(answer)));
    }
    // Dark pixels must be present in the chosen box; a pale outline or shading would satisfy the
    // checks above but not this one.
    QVERIFY(inks(1, 128) > 0);
    TestSupport::WindowState::Saved(pupil);
}

void TestPrinting::currentProblemPrintsUnderTheTitle_data()
{
    // clang-format off
    QTest::addColumn<int>("current"); // the tab printed
    QTest::addColumn<QString>("first"); // what it prints first after the title
    QTest::newRow("a problem") << 2 << "Equation number 2.";
    QTest::newRow("the title page") << 0 << "Unit three test";
    // clang-format on
}

void TestPrinting::currentProblemPrintsUnderTheTitle()
{
    QFETCH(int, current);
    QFETCH(QString, first);
    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    TypeProblemSet(window, 3);
    // The tab is selected before the setup is made, as the current worksheet is what gets printed.
    window.Tabs()->setCurrentIndex(current);
    PrintSetup setup(&window, &window);
    // A problem set would print all its worksheets by default, so the range has to be chosen here.
    setup.SetRange(PrintSetup::CurrentWorksheet);
    setup.SetTitle(QStringLiteral("Homework seven"));
    const QString file = dir.filePath(QStringLiteral("current%1.pdf").arg(current));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    QVERIFY(setup.OkPressed());
    QCOMPARE(TestSupport::PdfPageCount(file), 1);
    const QString text = TestSupport::PdfText(file).simplified();
    // The match starts at the first character, so nothing may stand before the typed title or
    // between it and the page's first text, not even the name of the tab.
    QVERIFY2(text.startsWith(QStringLiteral("Homework seven ") + first), qPrintable(text));
    QCOMPARE(TestSupport::PdfTitle(file), QStringLiteral("Homework seven"));
    TestSupport::WindowState::Saved(window);
}

void TestPrinting::answerColumnsFitThePaper_data()
{
    // clang-format off
    QTest::addColumn<int>("kind"); // the window printed from
    QTest::addColumn<int>("fonts");
    QTest::newRow("problem set, large fonts") << int(kProblemSetWorkspace) << int(PrintSetup::LargeFonts);
    QTest::newRow("pupil's exam, large fonts") << int(kStudentExamWorkspace) << int(PrintSetup::LargeFonts);
    QTest::newRow("problem set, normal fonts") << int(kProblemSetWorkspace) << int(PrintSetup::NormalFonts);
    QTest::newRow("pupil's exam, small fonts") << int(kStudentExamWorkspace) << int(PrintSetup::SmallFonts);
    // clang-format on
}

// At large fonts the third column of answers ran off the paper: of the sets
// x in {0, -4, -1} in it only "x in {0, -4, -1" was printed.
void TestPrinting::answerColumnsFitThePaper()
{
    QFETCH(int, kind);
    QFETCH(int, fonts);
    constexpr int kProblems = 20;
    // The three answers as tree text, one set for each column: {0, -4, -1}, {-3, 2, 5} and {7, -6,
    // 9}. Their last elements differ, so the checks at the end can tell the columns apart.
    const QStringList sets{QStringLiteral("+Value 0, +Literal comma, -Value 4, +Literal comma, "
                                          "-Value 1"),
                           QStringLiteral("-Value 3, +Literal comma, +Value 2, +Literal comma, "
                                          "+Value 5"),
                           QStringLiteral("+Value 7, +Literal comma, -Value 6, +Literal comma, "
                                          "+Value 9")};
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = std::make_unique<ApplicationWindow>();
    TypeProblemSet(*window, kProblems);
    for (int n = 1; n <= kProblems; ++n) {
        auto *page = qobject_cast<ProblemPaper *>(window->PageAt(n));
        QVERIFY(page);
        for (int i = 0; i < 3; ++i) {
            Tree_Object *line = page->data->lines[size_t(i + 1)].get();
            // The set is built as a tree and not typed: x, the membership sign and a parenthesis
            // of kind 2, which comes out as braces on paper.
            Node_Object *tree = TreeText::Read(
                QStringLiteral(
                    "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply(%1)))")
                    .arg(sets.at(i)),
                line);
            QVERIFY(tree);
            TestAnswerTable::ReplaceLineTree(page->data, i + 1, tree);
        }
        page->answerTable->SetAnswerChecked(0);
        // The new answers have other widths, so the page is laid out again before the columns are
        // counted. Three columns are the condition for this test: with fewer, no answer would
        // stand at the right edge where the paper ends.
        page->Layout();
        QCOMPARE(page->answerTable->grid.columns, 3);
    }
    if (kind == kStudentExamWorkspace) {
        const QString exam = dir.filePath(QStringLiteral("columns.qve"));
        QVERIFY(window->SaveExamFile(exam));
        TestSupport::WindowState::Saved(*window);
        QVERIFY(TestSupport::RewriteExam(exam, [](QDomElement &root) {
            root.setAttribute(QStringLiteral("student-id"), QStringLiteral("Ann Lee"));
        }));
        window = std::make_unique<ApplicationWindow>();
        TestSupport::WindowState::Student(*window);
        window->OpenFile(exam, QString(), QString(), false);
    }
    QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(QLatin1Char('\n'))));
    // Confirms that the saved exam was opened as the kind the row asks for before its printout is
    // judged.
    QCOMPARE(window->File().workspaceKind, kind);

    PrintSetup setup(window.get(), window.get());
    setup.SetFontSize(PrintSetup::FontSize(fonts));
    const QString file =
        dir.filePath(QStringLiteral("columns-%1.pdf").arg(QTest::currentDataTag()));
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(file);
    setup.printer.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(setup.OkPressed());
    const QString text = TestSupport::PdfText(file).simplified();
    // Every set whole: its last element and closing brace, in each column.
    QCOMPARE(text.count(QLatin1Char('}')), 3 * kProblems);
    // Three sets in each of 20 problems make 60 braces of either sort. A column running off the
    // paper would lose closing braces first and leave the counts unequal.
    QCOMPARE(text.count(QLatin1Char('{')), 3 * kProblems);
    // Each ending belongs to one of the three sets and must appear once per problem, so 20 times.
    // A shortfall tells which column was cut.
    for (const QString &last :
         {QStringLiteral("-- 1 }"), QStringLiteral(" 5 }"), QStringLiteral(" 9 }")})
        QCOMPARE(text.count(last), kProblems);
    QCOMPARE(text.count(QStringLiteral("c)")), kProblems);
    TestSupport::WindowState::Saved(*window);
}

// Provides a main function that creates the application object, needed for widgets and printing,
// and runs the slots. The moc file is included after it because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
