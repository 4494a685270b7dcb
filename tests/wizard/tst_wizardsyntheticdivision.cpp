// The synthetic-division wizard through its page: divisions press by press, their tables checked
// cell by cell and their results multiplied back, the refused inputs, the explanations, the table
// drawn with its newest cell in red, its place around the explanation panel, saving and replay.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/PaintRecorder.h"
#include "support/PolynomialSheet.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/algebra/WizardPolynomialSynDivision.h"

#include <QAction>
#include <QDomDocument>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using Sheet = TestSupport::PolynomialSheet<WizardPolynomialSynDivision>;
using TestSupport::MessageTextOf;
using Cells = QList<double>;

namespace {

// Copies a row of the table into a QList, the type of the data columns, so that QCOMPARE can set
// the two side by side.
Cells CellsOf(const std::vector<double> &row)
{
    return Cells(row.begin(), row.end());
}

// The value of the dividend or divisor of line 0 at x.
double OperandAt(const Sheet &sheet, bool dividend, double x)
{
    const Node_Object *division = sheet.page->data->FirstLine()->root;
    // The dividend is the first child of the division and the divisor the last. Each of them is a
    // wrapper whose first child is the expression itself, hence the second step down.
    const Node_Object *operand =
        (dividend ? division->firstChild : division->lastChild)->firstChild;
    return EqualityCheck::EvaluateAt(operand, {{"x", x}});
}

// Presses Simplify until the wizard is solved or stopped; the presses made.
int PressToTheEnd(Sheet &sheet)
{
    // The bound of 60 ends the loop when the wizard neither solves nor stops. The checks after the
    // call then fail instead of the test hanging. A cubic needs about eleven presses, so the bound
    // is far off.
    int presses = 0;
    while (!sheet.wizard->solved && !sheet.wizard->stop && presses < 60) {
        sheet.Press();
        ++presses;
    }
    return presses;
}

} // namespace

// Qt Test runs each slot as a test, once per row where a slot of the same name ending in _data
// fills a table. The init slot runs before every such run.
class TestWizardSyntheticDivision : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void divisionsPressByPress_data();
    void divisionsPressByPress();
    void refusedInputs_data();
    void refusedInputs();
    void explanationsOfTheSteps();
    void newestCellIsRed();
    void cellTexts_data();
    void cellTexts();
    void tableMovesWithTheExplanationPanel();
    void savedCountReplaysTheTable_data();
    void savedCountReplaysTheTable();
    void resetClearsTheTable();
    void chooserStartsTheWizardAtLevelAll();
    void tabAndArrowsKeepToTheBrackets_data();
    void tabAndArrowsKeepToTheBrackets();
    void laterPagesKeepTheirOwnLevel();
};

// Sets the entry of each node type, codes 1 to Count - 1, to true. As Qt Test calls this before
// each test and each data row, no test depends on what an earlier one left in those entries.
void TestWizardSyntheticDivision::init()
{
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

// One row is one division. The column first holds the dividend's coefficients in falling powers
// with zeros for missing ones, and third holds the quotient's coefficients followed by the
// remainder. An empty standardForm means that no such line may appear.
void TestWizardSyntheticDivision::divisionsPressByPress_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("standardForm");
    // The number c for which the divisor is x - c, so its sign is opposite to the one typed: x - 1
    // gives 1 and x + 2 gives -2.
    QTest::addColumn<double>("testedZero");
    QTest::addColumn<Cells>("first");
    QTest::addColumn<Cells>("third");
    QTest::addColumn<QString>("final");
    // Worked through with c = 1: bring down 1; 0 + 1 = 1; -7 + 1 = -6; 6 - 6 = 0. The remainder is
    // 0, so the final text has no fraction.
    QTest::newRow("x^3 - 7x + 6 by x - 1")
        << "x^3 - 7x + 6" << "x - 1" << false << "(x^3 + 0x^2 - 7x + 6)/(x - 1)" << 1.0
        << Cells{1, 0, -7, 6} << Cells{1, 1, -6, 0} << "x^2 + x - 6";
    // With c = -2: bring down 2; 3 - 4 = -1; 5 + 2 = 7. The remainder 7 goes over the divisor. The
    // written text has no brackets there, so 7/x + 2 stands for 7/(x + 2).
    QTest::newRow("remainder over x + 2")
        << "2x^2 + 3x + 5" << "x + 2" << false << "" << -2.0 << Cells{2, 3, 5} << Cells{2, -1, 7}
        << "2x - 1 + 7/x + 2";
    // The constant of 1 + x is its first term: c is -1 all the same.
    QTest::newRow("divisor with its number first")
        << "x^3 - 1" << "1 + x" << false << "(x^3 + 0x^2 + 0x - 1)/(x + 1)" << -1.0
        << Cells{1, 0, 0, -1} << Cells{1, -1, 1, -2} << "x^2 - x + 1 - 2/1 + x";
    // The powers fall and none is missing, so the first press goes straight to the table. With c =
    // 1 the third row is 1, 1 + 1 = 2, 1 + 2 = 3.
    QTest::newRow("standard form as typed")
        << "x^2 + x + 1" << "x - 1" << false << "" << 1.0 << Cells{1, 1, 1} << Cells{1, 2, 3}
        << "x + 2 + 3/x - 1";
    // The table needs one coefficient per power, so the product becomes x^2 + x - 2 first. With c
    // = -3: 1; 1 - 3 = -2; -2 + 6 = 4. The product itself gives (-4)(-1) = 4 at x = -3, the same
    // remainder.
    QTest::newRow("product expanded first")
        << "(x - 1)(x + 2)" << "x + 3" << false << "(x^2 + x - 2)/(x + 3)" << -3.0
        << Cells{1, 1, -2} << Cells{1, -2, 4} << "x - 2 + 4/x + 3";
    // Past 2^24 a 32-bit cell would round; the cells stay exact.
    QTest::newRow("large coefficients stay exact")
        << "4x^4 + 1234567x - 1" << "x - 100" << false
        << "(4x^4 + 0x^3 + 0x^2 + 1234567x - 1)/(x - 100)" << 100.0
        << Cells{4, 0, 0, 1234567, -1} << Cells{4, 400, 40000, 5234567, 523456699}
        << "4x^3 + 400x^2 + 40000x + 5234567 + 523456699/x - 100";
    // A decimal constant in Real arithmetic is carried as it is.
    QTest::newRow("decimal tested zero")
        << "x^2 - 1" << "x - 2.5" << true << "(x^2 + 0x - 1)/(x - 2.5)" << 2.5
        << Cells{1, 0, -1} << Cells{1, 2.5, 5.25} << "x + 2.5 + 5.25/x - 2.5";
    // clang-format on
}

// Follows one division from the first press to the press after the last, checking the state after
// each. The cells are compared with the row of data and also multiplied back, so a wrong figure in
// the data would be noticed too.
void TestWizardSyntheticDivision::divisionsPressByPress()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, real);
    QFETCH(QString, standardForm);
    QFETCH(double, testedZero);
    QFETCH(Cells, first);
    QFETCH(Cells, third);
    QFETCH(QString, final);
    Sheet sheet(61, QString(), 4, real);
    sheet.SetDivision(dividend, divisor);
    // The degree of the dividend, as a polynomial of degree n has n + 1 coefficients. The four
    // cells 1, 0, -7, 6 give n = 3.
    const int n = first.size() - 1;

    // The checks, the standard form when it differs, and the table.
    sheet.Press();
    // The standard form takes a press of its own and leaves no table yet. Without it the first
    // press has already built the table, and another press here would carry out the first addition
    // too early.
    if (!standardForm.isEmpty()) {
        QCOMPARE(sheet.LineCount(), 2);
        QCOMPARE(sheet.Last(), standardForm);
        QVERIFY(!sheet.wizard->Current());
        sheet.Press();
    }
    const TableSnapshot *table = sheet.wizard->Current();
    QVERIFY(table);
    QCOMPARE(table->testedZero, testedZero);
    QCOMPARE(CellsOf(table->first), first);
    // In a new table the second row already has its leading 0, so the next free cell there is 1,
    // while the third row is still empty.
    QCOMPARE(table->nextMiddle, 1);
    QCOMPARE(table->nextBottom, 0);

    // One addition or multiplication a press: 2n + 1 of them.
    for (int step = 1; step <= 2 * n + 1; ++step) {
        // The arithmetic goes on inside the table: a step may change the snapshot but must not add
        // a line to the page.
        const int lines = sheet.LineCount();
        sheet.Press();
        QCOMPARE(sheet.LineCount(), lines);
        // The table as built is snapshot 0, so the number of the current snapshot equals the
        // number of arithmetic steps made.
        QCOMPARE(sheet.wizard->currentSnapshot, step);
        // Fetched anew after each press, since each step has a snapshot of its own and the earlier
        // pointer would show an older table.
        table = sheet.wizard->Current();
        // Odd steps add and fill a cell of the third row; even steps multiply and fill one of the
        // second. For n = 3, step 1 leaves 1 cell below, step 2 takes the middle row to 2, and
        // step 7 ends with both at 4.
        QCOMPARE(table->nextBottom, (step + 1) / 2);
        QCOMPARE(table->nextMiddle, step / 2 + 1);
    }
    QCOMPARE(CellsOf(table->third), third);
    // The quotient times the divisor, plus the remainder, is the dividend.
    for (const double x : {-3.0, 0.5, 2.0, 7.0}) {
        // Horner's scheme over the first n cells, leaving out the last, which is the remainder.
        // For 1, 1, -6 at x = 2 it gives 1, then 3, then 0, the value of x^2 + x - 6.
        double quotient = 0;
        for (int i = 0; i < n; ++i)
            quotient = quotient * x + third[i];
        const double back = quotient * OperandAt(sheet, false, x) + third[n];
        QVERIFY2(EqualityCheck::SameValue(back, OperandAt(sheet, true, x)),
                 qPrintable(QString("at %1: %2").arg(x).arg(back)));
    }

    // The result line, then its clean-up (or message 46 when it needs none).
    sheet.Press();
    // This line is an equality whose right side ends in a fraction exactly when the remainder is
    // not 0.
    const Node_Object *result = sheet.page->data->LastLine()->root;
    QCOMPARE(result->type, int(NodeType::Equal));
    const Node_Object *right = result->lastChild;
    const bool hasRemainder = third.last() != 0;
    QCOMPARE(right->lastChild->type == NodeType::Dive, hasRemainder);
    sheet.Press();
    QVERIFY(sheet.wizard->solved);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    // Just the right side is written, as the final column holds the result without the division
    // before it.
    QCOMPARE(AnswerText::Write(last->lastChild), final);
    // Both the raw result and the cleaned one must be true as equations. None of the three points
    // is the zero of a divisor in the data (1, -2, -1, -3, 100, 2.5), where the fraction would
    // divide by zero.
    for (const Node_Object *line : {result, last})
        for (const double x : {-2.7, 0.5, 4.3})
            QCOMPARE(EqualityCheck::HoldsAt(line, {{"x", x}}), 1);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));

    // Finished: one more press only says so.
    sheet.recorder.clear();
    const int lines = sheet.LineCount();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(sheet.Messages(), QStringList{MessageTextOf(46)});
}

// Each row gives an input that the wizard must turn down and the number of the message it must
// show. Where an input could be refused on several grounds, the row also fixes which message wins.
void TestWizardSyntheticDivision::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("code");
    QTest::newRow("divisor not monic") << "x^2 + 1" << "2x + 1" << 190;
    // The division would come out exactly as 1, yet it is refused: the method needs a divisor of
    // degree 1.
    QTest::newRow("divisor not linear") << "x^2 + 1" << "x^2 + 1" << 185;
    QTest::newRow("divisor without a number") << "x^2 + 1" << "x" << 186;
    QTest::newRow("fraction in the divisor") << "x^2 + 1" << "x + 1/2" << 189;
    // The dividend must have at least degree 2, even though x + 1 could be divided by x - 1.
    QTest::newRow("dividend of degree 1") << "x + 1" << "x - 1" << 188;
    QTest::newRow("two variables") << "x^2 + y" << "x - 1" << 183;
    QTest::newRow("dividend not a polynomial") << "|x| + x^2" << "x - 1" << 187;
    QTest::newRow("variable in an exponent") << "2^x + x^2" << "x - 1" << 187;
    // The divisor 2 + 1 is not linear either, but the missing variable is what gets reported: 184
    // and not 185.
    QTest::newRow("no variable at all") << "3 + 4" << "2 + 1" << 184;
    QTest::newRow("fraction in the dividend") << "x^2/2 + 1" << "x - 1" << 189;
    // clang-format on
}

// A refusal must leave the page as the user typed it: no new line, no table, the wizard still at
// its checking state and the inputs open for correction.
void TestWizardSyntheticDivision::refusedInputs()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, code);
    Sheet sheet(61, QString());
    sheet.SetDivision(dividend, divisor);
    // Simplify all stops at the refusal.
    sheet.PressAll();
    // The whole list is compared, so a second message also fails the test. That is how a run that
    // went on pressing after the refusal would show.
    QVERIFY2(sheet.Messages() == QStringList{MessageTextOf(code)},
             qPrintable(sheet.Lines().join(" | ") + " : " + sheet.Messages().join(" | ")));
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(sheet.wizard->stop);
    QCOMPARE(sheet.wizard->state, int(WizardPolynomialSynDivision::kCheck));
    QVERIFY(!sheet.wizard->Current());
    QVERIFY(sheet.wizard->inputsEditable);
}

// Asks for explanations while the solution grows, because the text of a line can change as later
// steps are made. The second sheet has a remainder and so takes the other wording of the result.
void TestWizardSyntheticDivision::explanationsOfTheSteps()
{
    Sheet sheet(61, QString());
    sheet.SetDivision("x^3 - 7x + 6", "x - 1");
    sheet.Press();
    const QString standard = sheet.Explained(1);
    QVERIFY2(standard.contains("explicitly write terms with 0 coefficients"), qPrintable(standard));
    sheet.Press();
    // The table's two texts go onto the line it was read from.
    const QString table = sheet.Explained(1);
    QVERIFY(table.contains("the 'tested zero' is equal to"));
    QVERIFY(table.contains("recorded as <b>0</b>,</p><p>and if a coefficient doesn't exist"));
    QCOMPARE(table.count("<img"), 1 + 1 + 4);
    PressToTheEnd(sheet);
    const QString interpretation = sheet.Explained(2);
    QVERIFY(interpretation.contains("the first 3 values are the coefficients"));
    QVERIFY(interpretation.contains("is indeed a zero of the polynomial"));
    QVERIFY(sheet.Explained(3).contains("coefficients</a> whose value is equal to <b>1</b>"));

    Sheet remainder(61, QString());
    remainder.SetDivision("2x^2 + 3x + 5", "x + 2");
    PressToTheEnd(remainder);
    const QString text = remainder.Explained(1);
    QVERIFY(text.contains("the first 2 values are the coefficients"));
    QVERIFY(text.contains("will become the dividend of the remainder fraction"));
}

// Paints the table onto a device that records the drawn texts with their colours and places, then
// checks after each step that a single cell is red and that it lies in the row just filled.
void TestWizardSyntheticDivision::newestCellIsRed()
{
    Sheet sheet(61, QString());
    sheet.SetDivision("x^3 - 7x + 6", "x - 1");
    // The first press writes the standard form and the second builds the table; there is nothing
    // to paint before that.
    sheet.Press();
    sheet.Press();
    // Must be equal to the colour that the table is painted with, as the recorded texts are picked
    // out by exact comparison.
    const QColor red(200, 0, 0);
    // Each call paints the current snapshot afresh and gives the red texts as "text@y", so one
    // string carries both the figure and its row. Red text left of x = 80 is not counted.
    const auto redCells = [&sheet, &red]() {
        PaintRecorder device;
        QPainter painter(&device);
        sheet.wizard->PaintTable(0, sheet.wizard->currentSnapshot, 100, &painter);
        painter.end();
        QStringList texts;
        for (const auto &drawn : device.drawn)
            if (drawn.colour == red && drawn.at.x() >= 80)
                texts << QString("%1@%2").arg(drawn.text).arg(int(drawn.at.y()));
        return texts;
    };
    // Right after the table is built: the 0 of the second row.
    QStringList red0 = redCells();
    QCOMPARE(red0.size(), 1);
    QVERIFY(red0.first().startsWith("0@"));
    sheet.Press(); // an addition: the new third-row cell
    const QStringList red1 = redCells();
    QCOMPARE(red1.size(), 1);
    QVERIFY(red1.first().startsWith("1@"));
    // On the page y grows downwards, so a greater y means that the red cell has moved from the
    // second row to the third.
    QVERIFY(red1.first().section('@', 1).toInt() > red0.first().section('@', 1).toInt());
    sheet.Press(); // a multiplication: the second row again
    const QStringList red2 = redCells();
    // The product 1 * 1 = 1 must stand at the very height where the first 0 stood, and the
    // third-row cell must no longer be red.
    QCOMPARE(red2, QStringList{QString("1@") + red0.first().section('@', 1)});
}

// Whole numbers are written with all their digits, other values with six significant ones and an
// exponent when they are very small.
void TestWizardSyntheticDivision::cellTexts_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("small") << 0.0000001 << "1e-07";
    // With six significant digits this would read 1.23457e+06 and could not be checked by hand.
    QTest::newRow("whole number in full") << 1234567.0 << "1234567";
    QTest::newRow("negative") << -12.0 << "-12";
    // 2^24 + 1 is the first whole number that a 32-bit float cannot hold; passing through one
    // would give 16777216.
    QTest::newRow("above 2^24") << 16777217.0 << "16777217";
    QTest::newRow("third") << 1.0 / 3 << "0.333333";
    // clang-format on
}

void TestWizardSyntheticDivision::cellTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(WizardPolynomialSynDivision::CellText(value), text);
}

// The explanation panel takes room on the page, so the table has to move while it is open and come
// back to exactly the same place when it closes.
void TestWizardSyntheticDivision::tableMovesWithTheExplanationPanel()
{
    Sheet sheet(61, QString());
    sheet.page->resize(900, 700);
    sheet.SetDivision("x^3 - 7x + 6", "x - 1");
    // Three presses write the standard form, build the table and make the first addition, which
    // leaves two snapshots to compare below.
    sheet.Press();
    sheet.Press();
    sheet.Press();
    // A copy and not a reference, since each layout writes a new position into the snapshot.
    const QPoint before = sheet.wizard->snapshots.front().position;
    QVERIFY(before.y() > sheet.page->data->lines[1]->size.baseline);
    // The explanation of the standard-form line.
    sheet.page->data->SetCurrentIndex(1);
    sheet.page->Explanation(false);
    QVERIFY(sheet.page->explainPanel);
    // Lays the page out at once, so that the positions read next are those with the panel open.
    sheet.page->LayoutWithExplanation();
    const QPoint opened = sheet.wizard->snapshots.front().position;
    const Tree_Object *explained = sheet.page->data->lines[1].get();
    // The table starts 50 pixels under the lower edge of the explained line. With a baseline at
    // 120 and a descent of 10, that is y = 180.
    QCOMPARE(opened.y(), explained->size.baseline + explained->size.descent + 50);
    // Each snapshot up to the current one has a place of its own.
    QVERIFY(sheet.wizard->snapshots[1].position.y() > opened.y());
    sheet.page->CloseExplanation();
    QCOMPARE(sheet.wizard->snapshots.front().position, before);
}

// The saved number counts the presses that moved the solution on, not the lines or the snapshots.
// Pressing Simplify on a finished division adds nothing to it.
void TestWizardSyntheticDivision::savedCountReplaysTheTable_data()
{
    // clang-format off
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("count");
    QTest::newRow("before the first press") << 0 << 0;
    QTest::newRow("after the standard form") << 1 << 1;
    QTest::newRow("the table built") << 2 << 2;
    QTest::newRow("three arithmetic steps") << 5 << 5;
    // The standard form, the table, seven arithmetic steps (2 * 3 + 1), the result and its
    // clean-up make 11. The twelfth press just shows a message and is not counted.
    QTest::newRow("solved") << 12 << 11;
    // clang-format on
}

// Saves a page after some presses, loads it into a new one and expects the same lines, snapshot
// and solved state.
void TestWizardSyntheticDivision::savedCountReplaysTheTable()
{
    QFETCH(int, presses);
    QFETCH(int, count);
    Sheet sheet(61, QString());
    sheet.SetDivision("x^3 - 7x + 6", "x - 1");
    for (int press = 0; press < presses; ++press)
        sheet.Press();
    QDomDocument document;
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    const QDomElement page = root.firstChildElement("wizard");
    QCOMPARE(page.attribute("type"), QString("Synthetic division"));
    QCOMPARE(page.firstChildElement("count").text(), QString::number(count));

    // No division is set on this sheet, so whatever it shows after loading has come from the saved
    // element.
    Sheet reopened(61, QString());
    QString error;
    QVERIFY2(reopened.page->LoadXml(page, &error), qPrintable(error));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QCOMPARE(reopened.wizard->currentSnapshot, sheet.wizard->currentSnapshot);
    QCOMPARE(reopened.wizard->solved, sheet.wizard->solved);
    // After no press or one press there is no table yet, so the cells are compared just for the
    // rows that have one.
    if (const TableSnapshot *table = sheet.wizard->Current())
        QCOMPARE(CellsOf(reopened.wizard->Current()->third), CellsOf(table->third));
}

// Solves one division, clears the page and solves another on the same wizard, to show that nothing
// of the first stays behind.
void TestWizardSyntheticDivision::resetClearsTheTable()
{
    Sheet sheet(61, QString());
    sheet.SetDivision("x^3 - 7x + 6", "x - 1");
    sheet.PressAll();
    QVERIFY(sheet.wizard->solved);
    // The visibility cannot be changed here, nor the solution settings.
    QVERIFY(!sheet.wizard->ChangeVisibility());
    QVERIFY(!sheet.wizard->AllowSolutionChange());
    // Solving and the two refused requests may together leave at most one message.
    QVERIFY(sheet.Messages().size() <= 1);
    sheet.wizard->ClearWorksheet();
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(!sheet.wizard->Current());
    QVERIFY(!sheet.wizard->solved);
    // The one line left is not blank: it is again the empty division with places for dividend and
    // divisor.
    QVERIFY(WizardPolynomialSynDivision::IsDivisionTemplate(sheet.page->data->FirstLine()->root));
    // This dividend has three coefficients where the first had four, so a cell kept from the old
    // table would change the length of the row.
    sheet.SetDivision("2x^2 + 3x + 5", "x + 2");
    sheet.PressAll();
    QCOMPARE(CellsOf(sheet.wizard->Current()->third), Cells({2, -1, 7}));
}

// Starts the wizard the way a user does, from the topic chooser of a real window, where the tests
// above build a page directly.
void TestWizardSyntheticDivision::chooserStartsTheWizardAtLevelAll()
{
    // Declared first and so destroyed last: the folder is still there while the window closes. The
    // settings are redirected before the window is made, so that it starts from this folder and
    // not from the user's own.
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    // The window is given the address of these chapters, so they are declared before it and
    // outlive it.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Synthetic division"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardPolynomialSynDivision *>(page->wizard);
    QVERIFY(wizard);
    // Paints the page once without a visible screen, so the level is read after a first drawing.
    page->viewport()->grab();
    QCOMPARE(window->VisibilityLevel(), int(kVisibilityAll));
    // The button may be missing: this test does not turn on action/Visibility, as
    // laterPagesKeepTheirOwnLevel does.
    if (window->Actions().visibilityButton)
        QVERIFY(!window->Actions().visibilityButton->isEnabled());
}

// The keys to send, with special ones named in braces. The {Right} after x^2 leaves the exponent;
// without it +3x+2 would be typed into the power.
void TestWizardSyntheticDivision::tabAndArrowsKeepToTheBrackets_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::newRow("tab from the dividend to the divisor") << "x^2{Right}+3x+2{Tab}x+1";
    QTest::newRow("right twice past the end of the dividend")
        << "x^2{Right}+3x+2{Right}{Right}x+1";
    // clang-format on
}

// Types a division by keyboard alone. No click comes first, so the caret must already stand in the
// dividend when the topic opens.
void TestWizardSyntheticDivision::tabAndArrowsKeepToTheBrackets()
{
    QFETCH(QString, keys);
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Synthetic division"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardPolynomialSynDivision *>(page->wizard);
    QVERIFY(wizard);
    for (int i = 0; i < keys.size(); ++i) {
        // The brace that closes a named key. For {Tab} starting at i it is found at i + 4, and the
        // three characters between are the name. A name other than Tab is sent as the right arrow.
        const int close = keys.indexOf(QLatin1Char('}'), i);
        if (keys.at(i) == QLatin1Char('{') && close > i) {
            const QString name = keys.mid(i + 1, close - i - 1);
            QTest::keyClick(page->viewport(),
                            name == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Right);
            // Goes to the closing brace; the loop's own increment then passes it.
            i = close;
        } else {
            QTest::keyClicks(page->viewport(), keys.mid(i, 1));
        }
    }
    // Checked before solving: a key that landed in the wrong bracket shows here as a wrong
    // division and not later as a wrong table.
    QCOMPARE(AnswerText::Write(page->data->FirstLine()->root),
             QStringLiteral("(x^2 + 3x + 2)/(x + 1)"));
    window->Actions().solveAll->trigger();
    QVERIFY(wizard->solved);
    // With c = -1: bring down 1; 3 - 1 = 2; 2 - 2 = 0.
    QCOMPARE(CellsOf(wizard->Current()->third), Cells({1, 2, 0}));
}

// Opens two wizard pages in one window and goes back and forth. The level that the division forces
// on the control must not leak into the user's setting or the other page.
void TestWizardSyntheticDivision::laterPagesKeepTheirOwnLevel()
{
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    // Unlike the tests above, this list turns on action/Visibility, because the button and its
    // menu are what is examined.
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "action/Visibility", "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Synthetic division"));
    Paper *division = window->CurrentPage();
    QVERIFY(division && dynamic_cast<WizardPolynomialSynDivision *>(division->wizard));
    division->viewport()->grab();
    // The division shows All on the control, which is off; its own level
    // stays the one the user chose.
    QVERIFY(window->VisibilityMenu()->actions().at(4)->isChecked());
    QVERIFY(!window->Actions().visibilityButton->isEnabled());
    const int chosen = division->data->UserSettings().visibilityLevel;
    // Without this the test would prove little: if the user's level were 4 as well, both pages
    // would look alike.
    QVERIFY(chosen != 4);
    // The next wizard page shows the level chosen.
    QVERIFY(TestSupport::StartTopic(*window, "Degree of a polynomial"));
    Paper *degree = window->CurrentPage();
    QVERIFY(degree && degree != division);
    degree->viewport()->grab();
    QCOMPARE(degree->data->UserSettings().visibilityLevel, chosen);
    QCOMPARE(window->VisibilityLevel(), chosen);
    // The level serves as the index into the menu, where entry 4 is All.
    QVERIFY(window->VisibilityMenu()->actions().at(chosen)->isChecked());
    QVERIFY(!window->VisibilityMenu()->actions().at(4)->isChecked());
    // Back on the division, All again; then on the other page, its own again.
    window->Tabs()->setCurrentWidget(division);
    division->viewport()->grab();
    QVERIFY(window->VisibilityMenu()->actions().at(4)->isChecked());
    window->Tabs()->setCurrentWidget(degree);
    degree->viewport()->grab();
    QVERIFY(window->VisibilityMenu()->actions().at(chosen)->isChecked());
    QVERIFY(recorder.texts().isEmpty());
}

// Writes the main function that runs the slots. As the class is declared in a source file, its
// generated meta-object code has to be included below it.
QTEST_MAIN(TestWizardSyntheticDivision)
#include "tst_wizardsyntheticdivision.moc"
