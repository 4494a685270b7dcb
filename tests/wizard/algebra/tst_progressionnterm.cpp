// The n-th term of an arithmetic or geometric progression through the page's commands: the formula
// line and its simplification press by press, the refused inputs, the explanation, saving and
// reopening, printing and the catalogue entries.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/ConicSheet.h"
#include "support/EqualityCheck.h"
#include "support/PictureText.h"
#include "support/ProgressionSheet.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/WizardProgressionArithmeticNTerm.h"
#include "wizard/algebra/WizardProgressionGeometricNTerm.h"

#include <QDomDocument>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QtTest>

#include <cmath>

using Arithmetic = TestSupport::ProgressionSheet<WizardProgressionArithmeticNTerm>;
using Geometric = TestSupport::ProgressionSheet<WizardProgressionGeometricNTerm>;

namespace {

// Two tests compare against this text: a press after the end must give it, and so must an attempt
// to append a line the problem already holds.
const QString kNoFurther = "Further simplification is not possible.";

// The value of a line's right side.
double RightValue(const Tree_Object *line)
{
    // The root of a line is its equality, so the last child is what stands right of the sign. The
    // list of variable values is empty because that side holds numbers only: for "a10 = 3 - 18"
    // the result is -15.
    return EqualityCheck::EvaluateAt(line->root->lastChild, {});
}

// What one solved sheet leaves behind, copied out so that the checks can run after the sheet is
// gone. The fields up to failures describe the sheet as it stood when the loop of presses ended;
// afterEnd and linesAfterEnd describe it one press later.
struct Run
{
    QStringList lines;
    QStringList messages;
    // Runs parallel to lines: the value at index i belongs to the text at index i, and the test
    // uses the text to name a line whose value is off.
    QList<double> values; // each line's right side
    // Counted from 1; it stays -1 if the mark is never set within the allowed presses.
    int finishedAt = -1;  // the press that set the finished mark
    bool lastIsFinal = false;
    QStringList failures; // of the equality check
    QStringList afterEnd; // the messages of one more press
    int linesAfterEnd = 0;
};

// Presses until the problem is marked finished, takes the results, then presses once more. It is a
// template because the arithmetic and the geometric sheet are separate types with the same
// members.
template <class Sheet>
Run SolvePressByPress(Sheet &sheet)
{
    Run run;
    // The limit of 60 presses ends the loop even if a simplification never finishes; the run then
    // fails in the checks instead of hanging.
    for (int press = 1; press <= 60 && !sheet.page->data->CheckMode(); ++press) {
        sheet.Press();
        if (sheet.page->data->CheckMode())
            run.finishedAt = press;
    }
    // Everything about the solution is copied before the extra press below, so that whatever this
    // press does cannot mix into the results.
    run.lines = sheet.Lines();
    run.messages = sheet.Messages();
    for (const auto &line : sheet.page->data->lines)
        run.values << RightValue(line.get());
    run.lastIsFinal = IsFinalStep(sheet.page->data->LastLine());
    run.failures = sheet.check.failures;
    // The messages gathered so far are dropped first, so afterEnd holds only what the extra press
    // says.
    sheet.Forget();
    sheet.Press();
    run.afterEnd = sheet.Messages();
    run.linesAfterEnd = sheet.LineCount();
    return run;
}

// Builds the sheet for the chosen progression and solves it. The sheet lives only for this call;
// the returned Run keeps copies and no pointers into it.
Run SolveTopic(bool geometric, const QStringList &values, int visibility)
{
    if (geometric) {
        Geometric sheet(values, visibility);
        return SolvePressByPress(sheet);
    }
    Arithmetic sheet(values, visibility);
    return SolvePressByPress(sheet);
}

} // namespace

class TestProgressionNTerm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one named like it plus "_data": the latter fills a table, and
    // the test slot then runs once for each row.
    void termPressByPress_data();
    void termPressByPress();
    void refusedInputs_data();
    void refusedInputs();
    void checksRunOnEveryCommand();
    void explanationListsTheValues();
    void savedWorksheetReopensWithItsLines();
    void fewerSavedValuesLeaveBoxesEmpty();
    void printedFormShowsTheValues();
    void catalogueOrdersTheSequenceTopics();
    void visibilityAndInputChangesAsk_data();
    void visibilityAndInputChangesAsk();
    void stepsAreNeverEdited();
    void aLineTheProblemHoldsIsNotAppendedAgain();
    void finalLinesArePaintedRed();
};

void TestProgressionNTerm::termPressByPress_data()
{
    // clang-format off
    QTest::addColumn<bool>("geometric");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("visibility");
    // An empty list means that the texts of the lines are not compared for that row; the values,
    // the end mark and the message after the end are still checked.
    QTest::addColumn<QStringList>("lines");
    // The expected term. Each line of the solution must have this value on its right side, not
    // just the last one.
    QTest::addColumn<double>("term");
    // The term is 3 + 9·(-2) = -15. The negative difference stands in brackets in the first line
    // and has become a subtraction by the third.
    QTest::newRow("a1 = 3, d = -2, n = 10")
        << false << QStringList{"3", "-2", "10"} << 4
        << QStringList{"a10 = 3 + (10 - 1)·(-2)", "a10 = 3 + 9(-2)", "a10 = 3 - 9·2",
                       "a10 = 3 - 18", "a10 = -15"}
        << -15.0;
    // The multiplier n - 1 is 0 here, so the product must vanish in a step of its own before a1
    // alone is left.
    QTest::newRow("n = 1 gives a1")
        << false << QStringList{"3", "-2", "1"} << 4
        << QStringList{"a1 = 3 + (1 - 1)·(-2)", "a1 = 3 + 0(-2)", "a1 = 3 + 0", "a1 = 3"} << 3.0;
    // Zero is accepted as an index: the multiplier is -1, which gives 3 + (-1)·(-2) = 5.
    QTest::newRow("n = 0 passes") << false << QStringList{"3", "-2", "0"} << 4 << QStringList()
                                  << 5.0;
    QTest::newRow("d = 0 passes") << false << QStringList{"4", "0", "5"} << 2 << QStringList()
                                  << 4.0;
    // The term is 0.5 + 6·(-0.5) = -2.5. The texts are flat and show no grouping of a numerator:
    // "1 - 6/2" near the end stands for (1 - 6)/2, as its value must be -2.5 and not -2. Likewise
    // "61/2" is 6 times 1/2.
    QTest::newRow("decimal a1 becomes a fraction first, 007 stands as 7")
        << false << QStringList{"0.5", "-1/2", "007"} << 4
        << QStringList{"a7 = 0.5 + (7 - 1)·(-1/2)",
                       "a7 = 5/10 + (7 - 1)·(-1/2)",
                       "a7 = 5/2·5 + 6(-1/2)",
                       "a7 = 1/2 - 61/2",
                       "a7 = 1/2 - 6·1/2",
                       "a7 = 1/2 - 6/2",
                       "a7 = 1/2 - 2·3/2",
                       "a7 = 1/2 - 3",
                       "a7 = 1·1 + 2(-3)/2",
                       "a7 = 1 - 2·3/2",
                       "a7 = 1 - 6/2",
                       "a7 = -5/2"}
        << -2.5;
    // -7 + 8·3/4 = -1.
    QTest::newRow("arithmetic at None")
        << false << QStringList{"-7", "3/4", "9"} << 0 << QStringList() << -1.0;
    // The text writes no sign between a1 and the power, so "23^3" is 2 times 3^3. The next line
    // shows it as 2·27, and the value check wants 54 from each of them.
    QTest::newRow("a1 = 2, d = 3, n = 4")
        << true << QStringList{"2", "3", "4"} << 4
        << QStringList{"a4 = 23^(4 - 1)", "a4 = 23^3", "a4 = 2·27", "a4 = 54"} << 54.0;
    // With visibility 0 the same kind of problem takes two lines, the formula and the answer 2·3^4
    // = 162, with no steps between.
    QTest::newRow("geometric at None") << true << QStringList{"2", "3", "5"} << 0
                                       << QStringList{"a5 = 23^(5 - 1)", "a5 = 162"} << 162.0;
    // An odd power keeps the sign: 8·(-1/2)^3 = 8·(-1/8) = -1.
    QTest::newRow("negative ratio as a fraction")
        << true << QStringList{"8", "-1/2", "4"} << 4 << QStringList() << -1.0;
    // A first term of zero is allowed, unlike a ratio of zero, which the refused inputs cover.
    QTest::newRow("a1 = 0") << true << QStringList{"0", "5", "3"} << 2 << QStringList() << 0.0;
    // The exponent is negative here: 6·2^(0 - 1) = 6/2 = 3.
    QTest::newRow("geometric n = 0")
        << true << QStringList{"6", "2", "0"} << 3 << QStringList() << 3.0;
    // clang-format on
}

// Checks each row in two independent ways, by the text of the lines and by their values, so a step
// that reads well but changes the value still fails.
void TestProgressionNTerm::termPressByPress()
{
    QFETCH(bool, geometric);
    QFETCH(QStringList, values);
    QFETCH(int, visibility);
    QFETCH(QStringList, lines);
    QFETCH(double, term);
    const Run run = SolveTopic(geometric, values, visibility);
    QVERIFY2(run.failures.isEmpty(), qPrintable(run.failures.join('\n')));
    if (!lines.isEmpty())
        QCOMPARE(run.lines.join(QStringLiteral(" | ")), lines.join(QStringLiteral(" | ")));
    QVERIFY(run.messages.isEmpty());
    // The answer, by the formula in doubles.
    const double a1 = WizardObject::StringToDouble(values.at(0));
    const double d = WizardObject::StringToDouble(values.at(1));
    const double n = WizardObject::StringToDouble(values.at(2));
    const double expected = geometric ? a1 * std::pow(d, n - 1) : a1 + (n - 1) * d;
    // Tests the table itself: the term written in the row must agree with the formula worked out
    // from the same typed values.
    QCOMPARE(expected, term);
    for (int i = 0; i < run.values.size(); ++i)
        QVERIFY2(std::fabs(run.values.at(i) - term) < 1e-9, qPrintable(run.lines.at(i)));
    // The press that appends the final line marks the end; the next one
    // only says so.
    QVERIFY(run.lastIsFinal);
    // Equal numbers mean that each press added exactly one line and that the mark came with the
    // last of them. With five lines, finishedAt must be 5; a separate press just to set the mark
    // would make it 6.
    QCOMPARE(run.finishedAt, run.lines.size());
    QCOMPARE(run.afterEnd, QStringList{kNoFurther});
    QCOMPARE(run.linesAfterEnd, run.lines.size());
}

void TestProgressionNTerm::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<bool>("geometric");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    // The box the refused value is typed in, counted from 0 in the order a1, d, n. A negative
    // number marks a row whose input is accepted.
    QTest::addColumn<int>("box");
    const QString natural =
        "You must enter a natural value (n) for the index of the term you want to calculate.";
    const QString zero = "The ratio (d) can't be zero.";
    const QString overflow = "Numeric overflow has occurred. Try with a smaller value.";
    QTest::newRow("arithmetic, no a1")
        << false << QStringList{"", "2", "3"}
        << "Please, enter a value (a1) for the first term of the sequence." << 0;
    QTest::newRow("arithmetic, no d")
        << false << QStringList{"1", "", "3"}
        << "You must enter a value for the distance (d) between terms." << 1;
    QTest::newRow("arithmetic, no n")
        << false << QStringList{"1", "2", ""}
        << "You must enter a value (n) for the index of the term you want to calculate." << 2;
    QTest::newRow("arithmetic, n = 2.5") << false << QStringList{"1", "2", "2.5"} << natural << 2;
    QTest::newRow("arithmetic, n = -3") << false << QStringList{"1", "2", "-3"} << natural << 2;
    // The value would be 3, yet it is refused: the index must be typed as a natural number, not as
    // a fraction that comes out whole.
    QTest::newRow("arithmetic, n = 6/2") << false << QStringList{"1", "2", "6/2"} << natural << 2;
    QTest::newRow("arithmetic, a1 = 5/0")
        << false << QStringList{"5/0", "2", "3"} << "Can not divide by zero." << 0;
    QTest::newRow("geometric, no a1")
        << true << QStringList{"", "2", "3"}
        << "You must enter a value (a1) for the first term in the sequence." << 0;
    QTest::newRow("geometric, no d")
        << true << QStringList{"1", "", "3"}
        << "You must enter a value (d) for the ratio between terms." << 1;
    // This row and the next two give zero in three spellings, a whole number, a decimal and a
    // fraction. The check has to go by the value and not by the text "0".
    QTest::newRow("geometric, d = 0") << true << QStringList{"1", "0", "3"} << zero << 1;
    QTest::newRow("geometric, d = 0.0") << true << QStringList{"1", "0.0", "3"} << zero << 1;
    QTest::newRow("geometric, d = 0/5") << true << QStringList{"1", "0/5", "3"} << zero << 1;
    // A zero denominator gets the message about division, not the one about a zero ratio.
    QTest::newRow("geometric, d = 5/0")
        << true << QStringList{"1", "5/0", "3"} << "Can not divide by zero." << 1;
    QTest::newRow("geometric, n = 2.5") << true << QStringList{"1", "2", "2.5"} << natural << 2;
    QTest::newRow("geometric, n = -3") << true << QStringList{"1", "2", "-3"} << natural << 2;
    // With n = 400 the power is 10^399, far beyond the largest double of about 1.8·10^308. The
    // next row does the same with a negative base, where the result overflows on the negative
    // side.
    QTest::newRow("geometric, 10^399") << true << QStringList{"2", "10", "400"} << overflow << 2;
    QTest::newRow("geometric, (-10)^399")
        << true << QStringList{"2", "-10", "400"} << overflow << 2;
    // With n = 0 the exponent is -1, so the term is 2·0.1^(-1) = 20 and nothing overflows.
    QTest::newRow("geometric, 0.1^-400") << true << QStringList{"2", "0.1", "0"} << QString() << -1;
    // clang-format on
}

void TestProgressionNTerm::refusedInputs()
{
    QFETCH(bool, geometric);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(int, box);
    // Both pointers are declared outside the branches because wizard points into the sheet that
    // gets made and is still used after them. A sheet local to a branch would leave it dangling.
    std::unique_ptr<Arithmetic> arithmetic;
    std::unique_ptr<Geometric> geometricSheet;
    WizardProgressionNTerm *wizard = nullptr;
    QStringList messages;
    int lines = 0;
    if (geometric) {
        geometricSheet = std::make_unique<Geometric>(values);
        geometricSheet->Press();
        wizard = geometricSheet->wizard;
        messages = geometricSheet->Messages();
        lines = geometricSheet->LineCount();
    } else {
        arithmetic = std::make_unique<Arithmetic>(values);
        arithmetic->Press();
        wizard = arithmetic->wizard;
        messages = arithmetic->Messages();
        lines = arithmetic->LineCount();
    }
    if (box < 0) {
        // A small ratio with n = 0 is no overflow: the line is made.
        QVERIFY(messages.isEmpty());
        QCOMPARE(lines, 1);
        return;
    }
    // Comparing the whole list also proves that the checks stop at the first refusal and do not go
    // on to report a second one.
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(lines, 0);
    // A refused input must leave the form as it was: the boxes open for correction and the problem
    // not marked finished.
    QVERIFY(wizard->inputsEditable);
    QVERIFY(!wizard->problem->CheckMode());
}

// The inputs are checked on each command, not only on the one that makes the first line. The test
// empties a box once in mid-solution and once after the end.
void TestProgressionNTerm::checksRunOnEveryCommand()
{
    Arithmetic sheet({"3", "-2", "10"});
    sheet.Press();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    // An emptied box stops the command at its message, the solution stays.
    sheet.Type(1, "");
    sheet.Press();
    QCOMPARE(sheet.Messages(),
             QStringList{"You must enter a value for the distance (d) between terms."});
    QCOMPARE(sheet.LineCount(), 2);
    QVERIFY(!sheet.page->data->CheckMode());
    // With the value back in its box the solution goes on from its second line; nothing has to be
    // started again.
    sheet.Type(1, "-2");
    sheet.Forget();
    for (int i = 0; i < 10 && !sheet.page->data->CheckMode(); ++i)
        sheet.Press();
    QCOMPARE(sheet.Last(), QString("a10 = -15"));
    // Finished, the flag stays as it was when the checks refuse.
    sheet.Type(2, "");
    sheet.Press();
    // The count starts at the Forget above, so a single message also shows that the presses up to
    // the end were silent.
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY(sheet.page->data->CheckMode());
    // Solve all on a fresh wizard runs to the end and stops there.
    Geometric all({"2", "3", "4"});
    all.PressAll();
    QVERIFY(all.page->data->CheckMode());
    QCOMPARE(all.Last(), QString("a4 = 54"));
    QVERIFY(all.Messages().isEmpty());
}

// The explanation of the first line shows the three inputs as pictures: 2 is a1, 3 is d and 4 is
// n.
void TestProgressionNTerm::explanationListsTheValues()
{
    Arithmetic sheet({"1/2", "-2", "007"});
    sheet.Press();
    QCOMPARE(sheet.Last(), QString("a7 = 1/2 + (7 - 1)·(-2)"));
    const Explanation *step = Explanation::Of(sheet.page->data->FirstLine(), 0);
    QVERIFY(step->html.contains("<a href=\"#ARITHPROG\">arithmetic progression</a>"));
    QVERIFY(step->html.contains("<b>d</b> is equal to <img source=\"IMAGE3\">"));
    // The typed fraction as a fraction, d without its brackets, n as its value.
    QCOMPARE(PictureText::Picture(*step, 2), QString("+Dive(+Value 1, +Value 2)"));
    // The line needs brackets around -2 because it follows a multiplication sign; the picture
    // shows the value by itself, so the tree is just a negative 2.
    QCOMPARE(PictureText::Picture(*step, 3), QString("-Value 2"));
    QCOMPARE(PictureText::Picture(*step, 4), QString("+Value 7"));
    QVERIFY(sheet.wizard->ExplanationNeeded());

    Geometric geometric({"2", "-3", "4"});
    geometric.Press();
    // Here the brackets belong to the base: the whole of -3 is raised to the power.
    QCOMPARE(geometric.Last(), QString("a4 = 2(-3)^(4 - 1)"));
    const Explanation *geometricStep = Explanation::Of(geometric.page->data->FirstLine(), 0);
    QVERIFY(geometricStep->html.contains("#GEOMPROG"));
    QCOMPARE(PictureText::Picture(*geometricStep, 3), QString("-Value 3"));
}

// A round trip: solve to the end, look at the saved XML itself, then load it into an empty sheet
// and compare.
void TestProgressionNTerm::savedWorksheetReopensWithItsLines()
{
    Geometric sheet({"2", "3", "5"}, 4);
    for (int i = 0; i < 20 && !sheet.page->data->CheckMode(); ++i)
        sheet.Press();
    const QString saved = sheet.Save();
    QDomDocument document;
    QVERIFY(document.setContent(saved));
    const QDomElement page = document.documentElement().firstChildElement("wizard");
    // The topic's title serves as the type in the saved file, so a changed title would also change
    // what is written here.
    QCOMPARE(page.attribute("type"), QString("Find the nth term of a geometric progression"));
    const QDomElement values = page.firstChildElement("values");
    QCOMPARE(values.firstChildElement("a1").attribute("value"), QString("2"));
    QCOMPARE(values.firstChildElement("d").attribute("value"), QString("3"));
    QCOMPARE(values.firstChildElement("n").attribute("value"), QString("5"));
    // The number of lines has to follow directly after the values.
    QCOMPARE(values.nextSiblingElement().tagName(), QString("count"));

    Geometric reopened;
    QVERIFY(reopened.Load(saved));
    QCOMPARE(reopened.wizard->nBox->text(), QString("5"));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    // The finished mark must come back as well, and loading must not raise a message.
    QVERIFY(reopened.page->data->CheckMode());
    QVERIFY(reopened.Messages().isEmpty());
    // One set of boxes only.
    QCOMPARE(reopened.page->viewport()->findChildren<InputBox *>().size(), 3);
}

// Loads a file with two values where the form has three boxes.
void TestProgressionNTerm::fewerSavedValuesLeaveBoxesEmpty()
{
    const QString saved =
        "<workspace><wizard type=\"Find the nth term of an arithmetic progression\">"
        "<values><x value=\"4\"/><y value=\"5\"/></values><count>0</count>"
        "</wizard></workspace>";
    // The boxes are filled beforehand so that a value left over from before the load would show:
    // the third box must end up empty and not keep its 9.
    Arithmetic sheet({"9", "9", "9"});
    QVERIFY(sheet.Load(saved));
    // Read by position, whatever the names.
    QCOMPARE(sheet.wizard->a1Box->text(), QString("4"));
    QCOMPARE(sheet.wizard->dBox->text(), QString("5"));
    QCOMPARE(sheet.wizard->nBox->text(), QString());
    QCOMPARE(sheet.LineCount(), 0);
}

// Prints the form once in colour and once in grey. Red ink may appear only in the first, and the
// dark ink in the second proves that its lack of red is not just an empty print.
void TestProgressionNTerm::printedFormShowsTheValues()
{
    Arithmetic sheet({"3", "-2", "10"});
    const TestSupport::PrintedInk colour = TestSupport::PrintFormInk(sheet.wizard, true);
    const TestSupport::PrintedInk grey = TestSupport::PrintFormInk(sheet.wizard, false);
    QVERIFY(colour.red > 0);
    QCOMPARE(grey.red, 0);
    QVERIFY(grey.dark > 0);
}

void TestProgressionNTerm::catalogueOrdersTheSequenceTopics()
{
    // Set before the chapters are built, so that the value is in place when the catalogue is put
    // together.
    PackageValues()[QStringLiteral("wizard/sequences")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    QStringList titles;
    for (const WizardChapter &chapter : chapters)
        if (chapter.title == "Sequences")
            for (const auto &factory : chapter.factories)
                titles << factory->getOriginalTopic();
    // Only the first two places are fixed. The geometric topic may stand anywhere after them, so
    // topics added later do not break the test.
    QCOMPARE(titles.mid(0, 2),
             (QStringList{"Determine if a progression is arithmetic, geometric or neither",
                          "Find the nth term of an arithmetic progression"}));
    QVERIFY(titles.contains("Find the nth term of a geometric progression"));
    QVERIFY(titles.indexOf("Find the nth term of a geometric progression") > 1);
}

void TestProgressionNTerm::visibilityAndInputChangesAsk_data()
{
    // clang-format off
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("lines");
    // The button the question is answered with. 0 means that no question is expected and no answer
    // is queued; it cannot be confused with Yes or No, whose values are not zero.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("visibility without lines") << "visibility" << false << 0 << true;
    QTest::newRow("visibility, Yes") << "visibility" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("visibility, No") << "visibility" << true << int(QMessageBox::No) << false;
    QTest::newRow("input, Yes") << "input" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("input, No") << "input" << true << int(QMessageBox::No) << false;
    // clang-format on
}

// Both operations would throw the solution away, so they ask first when there are lines and go
// ahead silently when there are none. The returned flag says whether the change may go on.
void TestProgressionNTerm::visibilityAndInputChangesAsk()
{
    QFETCH(QString, operation);
    QFETCH(bool, lines);
    QFETCH(int, answer);
    QFETCH(bool, result);
    Arithmetic sheet({"3", "-2", "10"});
    if (lines)
        sheet.PressAll();
    // Taken before the operation, to show that No leaves everything untouched and that Yes
    // followed by a new solution leads to the same lines.
    const QStringList before = sheet.Lines();
    const bool finished = sheet.page->data->CheckMode();
    sheet.Forget();
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    const bool visibility = operation == QLatin1String("visibility");
    QCOMPARE(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange(),
             result);
    QCOMPARE(sheet.Messages().size(), lines ? 1 : 0);
    if (!lines)
        return;
    QVERIFY(sheet.Messages().first().startsWith(
        visibility ? "If you change the visibility you will need to resolve the problem."
                   : "You will lose the old problem."));
    // Yes clears the lines and the finished mark, No keeps both. The typed values stay in either
    // case.
    QCOMPARE(sheet.Lines(), result ? QStringList() : before);
    QCOMPARE(sheet.page->data->CheckMode(), result ? false : finished);
    QCOMPARE(sheet.wizard->a1Box->text(), QString("3"));
    if (!result)
        return;
    // The form starts again from its boxes.
    sheet.Forget();
    sheet.PressAll();
    QCOMPARE(sheet.Lines(), before);
}

// A request to edit a step is refused with a message, and the line it was made for stays in place.
void TestProgressionNTerm::stepsAreNeverEdited()
{
    Arithmetic sheet({"3", "-2", "10"});
    sheet.Press();
    QVERIFY(!sheet.wizard->StepChangeRequest(sheet.page->data->FirstLine(), 0));
    QCOMPARE(sheet.Messages(), QStringList{"This step cannot be edited."});
    QCOMPARE(sheet.LineCount(), 1);
}

void TestProgressionNTerm::aLineTheProblemHoldsIsNotAppendedAgain()
{
    Arithmetic sheet({"3", "-2", "10"});
    sheet.Press();
    sheet.Press();
    // Makes sure the mark is still off, so that the check after the call can only pass if the
    // refused line itself set it.
    QVERIFY(!sheet.page->data->CheckMode());
    // The line offered is the problem's own last one. It is turned down as a repeat, which counts
    // as the end of the solution: no line is added, the mark is set and the usual closing message
    // appears.
    QVERIFY(!sheet.wizard->AppendSolutionLine(sheet.page->data->LastLine()));
    QCOMPARE(sheet.LineCount(), 2);
    QVERIFY(sheet.page->data->CheckMode());
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
}

// The pixels PaintTexts inks inside rectangle: the page paints its lines
// first, the wizard paints its form and, over them, its final lines again.
static int InkedPixels(WizardObject *wizard, const QRect &rectangle)
{
    // The image reaches past the lower right corner of the rectangle, so each pixel read below
    // lies inside it.
    QImage image(rectangle.right() + 50, rectangle.bottom() + 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        wizard->PaintTexts(&painter);
    }
    int inked = 0;
    // Both limits are included because QRect's bottom and right are the last row and column inside
    // the rectangle, not one past them.
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y)
        for (int x = rectangle.left(); x <= rectangle.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ++inked;
    return inked;
}

// Only the wizard's own painting is measured. It repeats final lines, so the last line's rectangle
// must hold ink, while the first line is left to the page and its rectangle must stay blank.
void TestProgressionNTerm::finalLinesArePaintedRed()
{
    Arithmetic sheet({"3", "-2", "10"});
    sheet.PressAll();
    const Data *data = sheet.page->data;
    QVERIFY(IsFinalStep(data->LastLine()));
    QVERIFY(!IsFinalStep(data->FirstLine()));
    QVERIFY(InkedPixels(sheet.wizard, data->LastLine()->rect) > 0);
    QCOMPARE(InkedPixels(sheet.wizard, data->FirstLine()->rect), 0);
}

QTEST_MAIN(TestProgressionNTerm)
#include "tst_progressionnterm.moc"
