// Topic 15 of the line wizard: the rows of points, the steps that find each missing coordinate,
// the results table under the last line, and the worksheet that keeps the rows.
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/TextRecorder.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"

#include <QDomDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

// Rows of "x,y" texts ("2," gives x only); the rows are added by the button.
void FillRows(LineSheet &sheet, const QStringList &rows)
{
    // Rows are only added, so surplus rows of the sheet stay as they are. Call this before
    // solving: once there is a solution the button asks first, and a refusal would leave the count
    // unchanged and the loop without an end.
    while (sheet.wizard->xBoxes.size() < rows.size())
        QTest::mouseClick(sheet.wizard->addButton, Qt::LeftButton);
    for (int row = 0; row < rows.size(); ++row) {
        // "2," gives "2" and an empty text, ",7" an empty text and "7". Reading with value() makes
        // a missing part an empty text as well.
        const QStringList parts = rows.at(row).split(QLatin1Char(','));
        sheet.wizard->xBoxes.at(row)->setText(parts.value(0));
        sheet.wizard->yBoxes.at(row)->setText(parts.value(1));
    }
    sheet.wizard->Refresh();
}

// resultX and resultY are parallel lists: entry i of both together is one point, in the order of
// the rows.
QList<QPointF> Results(const LineSheet &sheet)
{
    QList<QPointF> points;
    for (int i = 0; i < sheet.wizard->resultX.size(); ++i)
        points << QPointF(sheet.wizard->resultX.at(i), sheet.wizard->resultY.at(i));
    return points;
}

} // namespace

class TestWizardLinePointList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pointsAreFoundRowByRow_data();
    void pointsAreFoundRowByRow();
    void resultsTableStandsUnderTheLastLine();
    void givenValueOnAVerticalLine_data();
    void givenValueOnAVerticalLine();
    void solveAllEndsWithTheGraph();
    void rowsAreAddedAndRemoved();
    void rowsChangeOnlyWhenTheSolutionMayGo();
    void boxTextsBecomeNumbersAndNodes_data();
    void boxTextsBecomeNumbersAndNodes();
    void aRowThatDividesByZeroIsRefused();
    void rowsAndTableComeBackFromTheFile();
    void solutionSettingChangeAlwaysAsks();
    void clearingKeepsTheRows();
};

void TestWizardLinePointList::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

// The visibility goes to the sheet as its second argument; the first two rows differ only in it
// and have to give the same points.
void TestWizardLinePointList::pointsAreFoundRowByRow_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QList<QPointF>>("results");
    // On y=2x+1, x=2 gives y=5 and y=7 gives x=3. The point 0,1 is given whole and is taken into
    // the results unchanged.
    const QList<QPointF> three{{2, 5}, {3, 7}, {0, 1}};
    QTest::newRow("two to find, one given") << "y=2x+1" << QStringList{"2,", ",7", "0,1"} << 2
                                            << three;
    QTest::newRow("two to find, one given (All)") << "y=2x+1" << QStringList{"2,", ",7", "0,1"} << 4
                                                  << three;
    // y=3/4 on y=x/2 gives x=1.5. Both numbers are exact in binary, so they can be compared
    // directly.
    QTest::newRow("a fraction found") << "y=x/2" << QStringList{",3/4"} << 2
                                      << QList<QPointF>{{1.5, 0.75}};
    // The row without any value yields no result, so two rows give one point, and 4 on y=-x gives
    // -4.
    QTest::newRow("an empty row is passed over") << "y=-x" << QStringList{",", "4,"} << 2
                                                 << QList<QPointF>{{4, -4}};
    // clang-format on
}

void TestWizardLinePointList::pointsAreFoundRowByRow()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(int, visibility);
    QFETCH(QList<QPointF>, results);
    // Declared before the sheet, so it is destroyed after it and outlives the page data that it
    // watches.
    EqualityCheck check;
    LineSheet sheet(15, visibility);
    // Attached before anything is filled in or typed, so that it covers the solution from its
    // first step.
    check.Watch(*sheet.page->data);
    FillRows(sheet, rows);
    sheet.Type(typed);
    sheet.PressToGraph();
    QCOMPARE(Results(sheet), results);
    QVERIFY(sheet.wizard->tableShown);
    // The heading takes a row of its own: three points make four rows.
    QCOMPARE(sheet.wizard->tableRows, results.size() + 1);
    GraphData *window = sheet.wizard->GraphWindows().first();
    QCOMPARE(int(window->PlotWidget()->MarkedPoints().size()), results.size());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    // Each found point is a shown line with its conclusion.
    for (const QPointF &point : results) {
        const QString text = QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
        // Writes the point the way a row is typed. (0, 1) becomes "0,1" and is found among the
        // rows, while (2, 5) becomes "2,5", which differs from the typed "2,", so a step is
        // expected for it.
        const int row = rows.indexOf(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
        if (row >= 0)
            continue; // given whole: no step
        bool found = false;
        for (int i = 0; i < sheet.Lines(); ++i)
            if (sheet.Line(i)->visible && LineSheetView::JoinedSteps(sheet.Line(i))
                                              .contains(QStringLiteral("We conclude that point")))
                found = true;
        QVERIFY2(found, qPrintable(text));
    }
}

void TestWizardLinePointList::resultsTableStandsUnderTheLastLine()
{
    LineSheet sheet(15);
    FillRows(sheet, {"2,", ",7", "0,1"});
    sheet.Type(QStringLiteral("y=2x+1"));
    // Presses until the table shows; the graph comes with the next one.
    for (int press = 0; press < 40 && !sheet.wizard->tableShown; ++press)
        sheet.Press();
    QVERIFY(sheet.wizard->tableShown);
    QVERIFY(sheet.wizard->GraphWindows().isEmpty());
    const Tree_Object *last = sheet.page->data->LastLine();
    // The table is placed from the middle of the last line, not from its baseline, so a tall line
    // such as a fraction moves it down. With a top of 400 and a bottom of 440 the middle is 420
    // and the table starts at 565.
    const int middle = (last->rect.top() + last->rect.bottom()) / 2;
    QCOMPARE(sheet.wizard->tableOrigin, QPoint(100, middle + 145));
    QCOMPARE(sheet.wizard->tableRows, 4);
    // The bottom lies 20 pixels below the table itself.
    QCOMPARE(sheet.wizard->tableBottom, middle + 145 + sheet.wizard->PointsTableHeight() + 20);
    TextRecorder paper;
    QPainter painter(&paper);
    sheet.wizard->PaintTexts(&painter);
    painter.end();
    const QStringList texts = paper.Texts();
    const int caption = texts.indexOf(QStringLiteral("List of points:"));
    // A missing caption gives -1, and 0 would mean that it was painted ahead of the form's own
    // texts.
    QVERIFY(caption > 0);
    QCOMPARE(paper.items.at(caption).baseline.y(), sheet.wizard->tableOrigin.y() - 35);
    QStringList cells = texts.mid(caption + 1);
    // Empty texts painted among the cells carry nothing to compare; what is left has to be the
    // headings and then the points row by row.
    cells.removeAll(QString());
    QCOMPARE(cells, (QStringList{"x value", "y value", "2", "5", "3", "7", "0", "1"}));
    // The frame, the column rule and one rule under each row but the last.
    const int left = sheet.wizard->tableOrigin.x();
    const int width = sheet.wizard->PointsTableWidth();
    // Counts horizontal lines over the full width, strictly between the top and the bottom of the
    // table. The strict comparison leaves out the frame, and the column rule is not horizontal, so
    // four rows give three rules.
    int rules = 0;
    for (const QLineF &line : paper.lines)
        if (line.y1() == line.y2() && line.x1() == left && line.x2() == left + width &&
            line.y1() > sheet.wizard->tableOrigin.y() &&
            line.y1() < sheet.wizard->tableOrigin.y() + sheet.wizard->PointsTableHeight())
            ++rules;
    QCOMPARE(rules, 3);
    // The next press opens the graph with every point marked.
    sheet.Press();
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
}

// On x=3 a given x cannot lead to a single y: for x=3 every y fits, for x=2 none does.
void TestWizardLinePointList::givenValueOnAVerticalLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");
    QTest::newRow("on the line") << "3," << "all the values of <b>y</b> are" << "y ∈ Real";
    QTest::newRow("beside it") << "2," << "there is no" << "y ∈ ∅";
    // clang-format on
}

void TestWizardLinePointList::givenValueOnAVerticalLine()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(QString, last);
    LineSheet sheet(15, 4);
    FillRows(sheet, {row});
    sheet.Type(QStringLiteral("x=3"));
    sheet.PressToGraph();
    QString texts;
    for (int i = 0; i < sheet.Lines(); ++i)
        texts += LineSheetView::JoinedSteps(sheet.Line(i));
    QVERIFY2(texts.contains(text), qPrintable(texts));
    QVERIFY(sheet.All().join('|').contains(last.left(4)));
    // Neither outcome is a point, so nothing is added to the results, although the solution still
    // goes on to the graph.
    QVERIFY(sheet.wizard->resultX.isEmpty());
}

// Solving all at once has to get through both the table and the graph, which take separate presses
// when solving step by step. The point comes from 3*1-1=2.
void TestWizardLinePointList::solveAllEndsWithTheGraph()
{
    LineSheet sheet(15);
    FillRows(sheet, {"1,"});
    sheet.Type(QStringLiteral("y=3x-1"));
    sheet.PressAll();
    QCOMPARE(Results(sheet), (QList<QPointF>{{1, 2}}));
    QVERIFY(sheet.wizard->tableShown);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
}

void TestWizardLinePointList::rowsAreAddedAndRemoved()
{
    LineSheet sheet(15);
    // Needed for the isVisible checks, as a child of a window that is not shown never counts as
    // visible.
    sheet.Show();
    QCOMPARE(sheet.wizard->xBoxes.size(), 1);
    // With a single row there is no remove button, so the form cannot lose its last row.
    QVERIFY(!sheet.wizard->removeButton->isVisible());
    QTest::mouseClick(sheet.wizard->addButton, Qt::LeftButton);
    QTest::mouseClick(sheet.wizard->addButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 3);
    QVERIFY(sheet.wizard->removeButton->isVisible());
    // Rows stand 50 pixels apart; the typed line follows below them.
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->xBoxes.at(2)), QPoint(150, 300 - 24));
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->addButton), QPoint(400, 350 - 45 - 32));
    QCOMPARE(sheet.Line(0)->originY, 400);
    // A QPointer turns null when its widget is deleted, so these two show whether a box is really
    // gone and not merely hidden.
    QPointer<InputBox> first = sheet.wizard->xBoxes.at(0);
    QPointer<InputBox> last = sheet.wizard->yBoxes.at(2);
    // The focus is put in the first row to show that the button takes away the last row, wherever
    // the focus is.
    first->setFocus();
    QTest::mouseClick(sheet.wizard->removeButton, Qt::LeftButton);
    QVERIFY(first);
    // The box has to be gone as soon as the click returns, not at some later turn of the event
    // loop.
    QVERIFY(!last);
    QCOMPARE(sheet.wizard->xBoxes.size(), 2);
    QTest::mouseClick(sheet.wizard->removeButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 1);
    // With one row left the hidden remove button is not in the chain: two boxes, the add button
    // and the page make four.
    QVERIFY(!sheet.wizard->removeButton->isVisible());
    // Tab goes through the row, the add button and the page.
    QCOMPARE(sheet.wizard->focusChain.size(), 4);
}

void TestWizardLinePointList::rowsChangeOnlyWhenTheSolutionMayGo()
{
    LineSheet sheet(15);
    FillRows(sheet, {"1,"});
    sheet.Type(QStringLiteral("y=x"));
    sheet.Press();
    const int lines = sheet.Lines();
    QVERIFY(lines > 1);
    // The answer has to be queued before the click, because the question comes up while the click
    // is still being handled.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    QTest::mouseClick(sheet.wizard->addButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 1);
    // After No, both the rows and the solution are as before.
    QCOMPARE(sheet.Lines(), lines);
    QVERIFY(sheet.recorder.texts().first().startsWith(
        QStringLiteral("You will lose the old problem.")));
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    QTest::mouseClick(sheet.wizard->addButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 2);
    // After Yes the steps are dropped along with the change, and only the typed line is left.
    QCOMPARE(sheet.Lines(), 1);
}

// A fraction stays a Dive node unless Real arithmetic is on, when it becomes one decimal value. A
// minus belongs to the node's sign, so -2.5 is written as -Value 2.5. A zero denominator is
// converted without complaint, to infinity and to a Dive; it is refused only when solving.
void TestWizardLinePointList::boxTextsBecomeNumbersAndNodes_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("real");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("node");
    QTest::newRow("a fraction") << "3/4" << false << 0.75 << "+Dive(+Value 3, +Value 4)";
    QTest::newRow("a fraction in Real arithmetic") << "3/4" << true << 0.75 << "+Value 0.75";
    QTest::newRow("a negative decimal") << "-2.5" << false << -2.5 << "-Value 2.5";
    QTest::newRow("a zero denominator") << "5/0" << false << qInf() << "+Dive(+Value 5, +Value 0)";
    // clang-format on
}

void TestWizardLinePointList::boxTextsBecomeNumbersAndNodes()
{
    QFETCH(QString, text);
    QFETCH(bool, real);
    QFETCH(double, value);
    QFETCH(QString, node);
    LineSheet sheet(15);
    // The setting affects only the node: TextToDouble is given the text alone, and 3/4 is 0.75
    // either way.
    sheet.page->data->EditSettings().realArithmetic = real;
    QCOMPARE(WizardLine::TextToDouble(text), value);
    Node_Object *made = sheet.wizard->TextToNode(text, sheet.Line(0));
    QCOMPARE(TreeText::Write(made), node);
    // The node was never put into the line's tree, so the test has to delete it.
    Node_Object::DeleteSubtree(made);
}

// The first row is good and the second is not, and still no step is made for either: one bad row
// refuses the whole solution. The focus then goes to the box to be corrected, here y of the second
// row.
void TestWizardLinePointList::aRowThatDividesByZeroIsRefused()
{
    LineSheet sheet(15);
    sheet.Show();
    FillRows(sheet, {"1,", ",5/0"});
    sheet.Type(QStringLiteral("y=x"));
    sheet.Press();
    QCOMPARE(sheet.recorder.texts(), QStringList{QStringLiteral("Can not divide by zero.")});
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(sheet.Focused(), static_cast<QWidget *>(sheet.wizard->yBoxes.at(1).data()));
}

void TestWizardLinePointList::rowsAndTableComeBackFromTheFile()
{
    // The document and the texts are declared outside the block, because the sheet that fills them
    // is destroyed at its end. The second sheet therefore has only the saved XML to work from.
    QDomDocument document;
    QStringList lines;
    {
        LineSheet sheet(15);
        FillRows(sheet, {"2,", ",7", "0,1"});
        sheet.Type(QStringLiteral("y=2x+1"));
        for (int press = 0; press < 40 && !sheet.wizard->tableShown; ++press)
            sheet.Press();
        lines = sheet.All();
        QDomElement workspace = document.createElement(QStringLiteral("workspace"));
        document.appendChild(workspace);
        sheet.page->SaveXml(document, workspace);
    }
    const QDomElement page = document.documentElement().firstChildElement();
    const QDomElement points = page.firstChildElement(QStringLiteral("points"));
    // There is one element per row, named from point1, so ",7", the second row, is point2. It
    // keeps the text as typed.
    QCOMPARE(points.childNodes().size(), 3);
    QCOMPARE(points.firstChildElement(QStringLiteral("point2")).attribute(QStringLiteral("y")),
             QStringLiteral("7"));
    LineSheet reopened(15);
    QVERIFY(reopened.page->LoadXml(page, nullptr));
    // A new sheet starts with one row, so loading has to add the other two before it can fill
    // them.
    QCOMPARE(reopened.wizard->xBoxes.size(), 3);
    QCOMPARE(reopened.wizard->xBoxes.at(2)->text(), QStringLiteral("0"));
    QCOMPARE(reopened.All(), lines);
    // The table comes back without another press. The graph had not been opened when the page was
    // saved, so none appears.
    QVERIFY(reopened.wizard->tableShown);
    QCOMPARE(reopened.wizard->tableRows, 4);
    QVERIFY(reopened.wizard->GraphWindows().isEmpty());
}

// Asks even on a sheet where nothing has been typed or solved, unlike the add button, which asks
// only when there is a solution to lose.
void TestWizardLinePointList::solutionSettingChangeAlwaysAsks()
{
    LineSheet sheet(15);
    sheet.recorder.QueueAnswer(QMessageBox::No);
    QVERIFY(!sheet.wizard->AllowSolutionChange());
    QCOMPARE(sheet.recorder.texts().size(), 1);
}

// A new problem empties the boxes but keeps their number, so the user need not add the rows again.
// The steps, the table and the found points all go.
void TestWizardLinePointList::clearingKeepsTheRows()
{
    LineSheet sheet(15);
    FillRows(sheet, {"1,", "2,"});
    sheet.Type(QStringLiteral("y=x"));
    sheet.PressToGraph();
    sheet.page->NewProblem();
    QCOMPARE(sheet.wizard->xBoxes.size(), 2);
    QVERIFY(sheet.wizard->xBoxes.at(0)->text().isEmpty());
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(!sheet.wizard->tableShown);
    QVERIFY(sheet.wizard->resultX.isEmpty());
    // With -1 no row is being worked on, so the next solution starts afresh and does not carry on
    // from the old row.
    QCOMPARE(sheet.wizard->currentRow, -1);
}

QTEST_MAIN(TestWizardLinePointList)
#include "tst_wizardlinepointlist.moc"
