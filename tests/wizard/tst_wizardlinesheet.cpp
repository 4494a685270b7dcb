// The line wizard's worksheet: saved and reopened, printed, handed to a related new worksheet,
// cleared, and the graph windows it opens.
#include "document/Paper.h"
#include "document/PrintSetup.h"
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
#include "wizard/WizardData.h"

#include <QAction>
#include <QDomDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The page's element as a worksheet file stores it.
QDomElement Saved(LineSheet &sheet, QDomDocument &document)
{
    // The workspace becomes the document's root and the page its first child, which is where the
    // reopening test looks for it. A document takes one root element, so each call needs a fresh
    // one.
    QDomElement workspace = document.createElement(QStringLiteral("workspace"));
    document.appendChild(workspace);
    sheet.page->SaveXml(document, workspace);
    return workspace.firstChildElement();
}

QStringList BoxTexts(const LineSheet &sheet)
{
    QStringList texts;
    // The chain may hold widgets other than input boxes; the cast gives null for those and they
    // are skipped. The texts come in focus order, which is the order the tests fill them in.
    for (const QPointer<QWidget> &widget : sheet.wizard->focusChain)
        if (auto *box = qobject_cast<InputBox *>(widget.data()))
            texts << box->text();
    return texts;
}

} // namespace

class TestWizardLineSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reopenedWorksheetShowsTheSavedLines_data();
    void reopenedWorksheetShowsTheSavedLines();
    void savedValuesAndCount();
    void printedFormHasTheInputs();
    void printingWithExplanationsPutsTheFirstLineBack();
    void inputsSeedARelatedTopic_data();
    void inputsSeedARelatedTopic();
    void relatedTopicsAreOfferedByTheTable_data();
    void relatedTopicsAreOfferedByTheTable();
    void visibilityChangeAsksBeforeTheSolutionGoes();
    void clearingTheWorksheetEmptiesTheForm();
    void clearingTheStepsTakesTheFirstExplanation();
    void graphWindowsAreKeptUntilTheyClose();
    void closingThePageClosesItsGraphWindows();
};

void TestWizardLineSheet::initTestCase()
{
    // As the program's packages switch them on: the file reader reads them.
    AnswerLines::EnableAllTypes();
}

void TestWizardLineSheet::reopenedWorksheetShowsTheSavedLines_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    // The rows list a text for each box of the topic, because the reopened form is compared with
    // this same list. Topic 7 has no boxes, so its list is empty.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("presses"); // -1: to the graph window
    QTest::addColumn<int>("visibility");
    QTest::newRow("distance, three presses") << 2 << QStringList{"1", "2", "4", "6"} << QString()
                                             << 3 << 4;
    QTest::newRow("two points, to the graph") << 4 << QStringList{"1", "2", "3", "6"} << QString()
                                              << -1 << 0;
    QTest::newRow("point and slope, two presses") << 5 << QStringList{"-1", "2", "3"} << QString()
                                                  << 2 << 2;
    QTest::newRow("y-intercept, to the graph") << 7 << QStringList() << "y=2x+3" << -1 << 2;
    QTest::newRow("parallel through a point") << 13 << QStringList{"1", "1"} << "y=2x+1" << 2 << 4;
    // clang-format on
}

void TestWizardLineSheet::reopenedWorksheetShowsTheSavedLines()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(int, presses);
    QFETCH(int, visibility);
    QDomDocument document;
    QStringList shown;
    QStringList all;
    {
        // The first sheet is destroyed at the end of this block. What the reopened one shows can
        // then come only from the document, not from an object still alive.
        LineSheet sheet(topic, visibility);
        sheet.Fill(boxes);
        if (!typed.isEmpty())
            sheet.Type(typed);
        if (presses < 0)
            sheet.PressToGraph();
        // For -1 this loop does not run at all, since 0 < -1 is false, so a row either goes to the
        // graph or makes its counted presses.
        for (int press = 0; press < presses; ++press)
            sheet.Press();
        shown = sheet.Shown();
        all = sheet.All();
        Saved(sheet, document);
    }
    LineSheet reopened(topic, visibility);
    QVERIFY(reopened.page->LoadXml(document.documentElement().firstChildElement(), nullptr));
    QCOMPARE(BoxTexts(reopened), boxes);
    // The shown lines and the full list are compared separately, so a line that returns with its
    // visibility changed is caught even when its content is right.
    QCOMPARE(reopened.Shown(), shown);
    QCOMPARE(reopened.All(), all);
    // This holds for the rows saved after the graph had opened, too: loading brings back the lines
    // but opens no window.
    QVERIFY(reopened.wizard->GraphWindows().isEmpty());
    QVERIFY(reopened.recorder.texts().isEmpty());
}

void TestWizardLineSheet::savedValuesAndCount()
{
    LineSheet sheet(2, 4);
    sheet.Fill({"1", "2", "4", "6"});
    // Three presses stop before the graph, and the stored count checked below must be 3.
    for (int press = 0; press < 3; ++press)
        sheet.Press();
    QDomDocument document;
    const QDomElement page = Saved(sheet, document);
    QCOMPARE(page.tagName(), QStringLiteral("wizard"));
    // The topic is stored under its title, not under its number 2, so rewording the title changes
    // what is written to the file.
    QCOMPARE(page.attribute(QStringLiteral("type")), QStringLiteral("Distance between two points"));
    const QDomElement values = page.firstChildElement(QStringLiteral("values"));
    QCOMPARE(values.attribute(QStringLiteral("x1")), QStringLiteral("1"));
    QCOMPARE(values.attribute(QStringLiteral("y1")), QStringLiteral("2"));
    QCOMPARE(values.attribute(QStringLiteral("x2")), QStringLiteral("4"));
    QCOMPARE(values.attribute(QStringLiteral("y2")), QStringLiteral("6"));
    QCOMPARE(page.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("3"));
    // The point topics make every line again; no line is stored.
    QVERIFY(page.firstChildElement(QStringLiteral("node")).isNull());
}

void TestWizardLineSheet::printedFormHasTheInputs()
{
    LineSheet sheet(5);
    sheet.Fill({"-1", "2", "3"});
    sheet.Press();
    // The recorder takes the place of the paper: it is painted on like a page and keeps each text
    // with the position of its baseline.
    TextRecorder paper;
    QPainter painter(&paper);
    QPrinter printer;
    sheet.wizard->PrintWithoutExplanation(painter, printer, 1000);
    // Painting has to be finished before the recorded texts are read.
    painter.end();
    // On paper "x" and "y" stand without their index.
    const QStringList texts = paper.Texts();
    QCOMPARE(texts.first(), QStringLiteral("Point-slope line equation"));
    // The order is that of painting, not of the boxes: after the three labels come x, then the
    // slope 3, then y with 2. Anything printed before these six is left out of the comparison.
    QCOMPARE(texts.mid(texts.size() - 6), (QStringList{"x", "y", "Slope", "-1", "3", "2"}));
    QCOMPARE(paper.Find(QStringLiteral("y"))->baseline, QPoint(300, 100));
    // This is the slope's value, set at 125 + 80 = 205 across and 50 below the row of labels.
    QCOMPARE(paper.Find(QStringLiteral("3"))->baseline, QPoint(125 + 16 * 5, 150));
}

void TestWizardLineSheet::printingWithExplanationsPutsTheFirstLineBack()
{
    for (const int topic : {1, 5}) {
        LineSheet sheet(topic);
        // Topic 5 has three boxes, so there 3 becomes the slope and the 6 has no box to go to.
        sheet.Fill({"1", "2", "3", "6"});
        sheet.PressToGraph();
        PrintSetup setup(&sheet.window, nullptr);
        TextRecorder paper;
        QPainter painter(&paper);
        QPrinter printer;
        sheet.page->PrintWithExplanations(painter, printer, setup);
        painter.end();
        // Topics 1 to 4 put line 0 back where the form leaves it; the others at 200.
        QCOMPARE(sheet.Line(0)->originY, topic == 1 ? 300 : 200);
        // Printing lays the lines out for paper, so the screen position has to be put back
        // afterwards. The left edge is the page's margin for both topics.
        QCOMPARE(sheet.Line(0)->originX, sheet.page->leftMargin);
    }
}

void TestWizardLineSheet::inputsSeedARelatedTopic_data()
{
    // clang-format off
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("seeded");
    QTest::addColumn<QString>("line"); // line 0 of the new worksheet; empty for none
    // Only the first point fits the new form. The slope box stays empty, although the two points
    // would give 2: entered values are handed over, not computed ones.
    QTest::newRow("midpoint to point-slope") << 1 << QStringList{"1", "2", "3", "6"} << QString()
                                             << 5 << QStringList{"1", "2", ""} << QString();
    QTest::newRow("two points to distance") << 4 << QStringList{"1", "2", "3", "6"} << QString()
                                            << 2 << QStringList{"1", "2", "3", "6"} << QString();
    QTest::newRow("through a point to y-intercept")
        << 13 << QStringList{"1", "1"} << "y=2x+1" << 7 << QStringList()
        << "+Equal(+Literal y, +Plus(+Multiply(+Value 2, +Literal x), +Value 1))";
    // The reverse case: the distance topic takes the point as its first one, leaves the second
    // empty and has no use for the typed line.
    QTest::newRow("through a point to distance") << 13 << QStringList{"1", "4"} << "y=2x+1" << 2
                                                 << QStringList{"1", "4", "", ""} << QString();
    QTest::newRow("through a point to the other one")
        << 13 << QStringList{"5", "6"} << "y=x" << 14 << QStringList{"5", "6"}
        << "+Equal(+Literal y, +Literal x)";
    // clang-format on
}

void TestWizardLineSheet::inputsSeedARelatedTopic()
{
    QFETCH(int, source);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(int, target);
    QFETCH(QStringList, seeded);
    QFETCH(QString, line);
    LineSheet related(source);
    related.Fill(boxes);
    if (!typed.isEmpty())
        related.Type(typed);
    // The question comes first, as the values are meant to be handed over only to a topic that can
    // take them.
    QVERIFY(related.wizard->CanReuseData(WizardType(target)));
    LineSheet sheet(target, related.wizard->CreateWizardData());
    QCOMPARE(BoxTexts(sheet), seeded);
    if (!line.isEmpty())
        QCOMPARE(TreeText::Write(sheet.Line(0)->root), line);
    // The source worksheet is left as it was.
    QCOMPARE(BoxTexts(related), boxes);
}

void TestWizardLineSheet::relatedTopicsAreOfferedByTheTable_data()
{
    // clang-format off
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed"); // TreeText form of line 0; empty: as the form made it
    QTest::addColumn<QList<int>>("offered");
    const QString line = QStringLiteral("+Equal(+Literal y, +Literal x)");
    // One filled box is enough for the topics with two points. The point topics 5, 13 and 14 join
    // in the next row, where x1 is given, even though y1 is still empty.
    QTest::newRow("two points, one given") << 3 << QStringList{"", "", "", "7"} << QString()
                                           << QList<int>{1, 2, 3, 4};
    QTest::newRow("two points, x1 given") << 3 << QStringList{"4"} << QString()
                                          << QList<int>{1, 2, 3, 4, 5, 13, 14};
    // A slope without a point is of use to no other topic, so only topic 5 itself remains.
    QTest::newRow("point and slope, slope only") << 5 << QStringList{"", "", "2"} << QString()
                                                 << QList<int>{5};
    QTest::newRow("empty typed line") << 6 << QStringList() << QString() << QList<int>{};
    QTest::newRow("typed line") << 9 << QStringList() << line
                                << QList<int>{6, 7, 8, 9, 10, 13, 14};
    // A pair of equations goes to the topics for two lines and not to those for one. Two empty
    // rows, in the row after this, offer nothing.
    QTest::newRow("two lines") << 11 << QStringList()
                               << "+Forest(+Equal(+Literal y, +Literal x), +Equal(+Literal y, "
                                  "+Value 2))"
                               << QList<int>{11, 12};
    QTest::newRow("two empty rows") << 12 << QStringList() << "+Forest(+Terminal, +Terminal)"
                                    << QList<int>{};
    // The empty point boxes add nothing here: the offer is the same as for topic 9 with the same
    // line.
    QTest::newRow("typed line, no point") << 13 << QStringList() << line
                                          << QList<int>{6, 7, 8, 9, 10, 13, 14};
    // The evaluation topic offers nothing even with a line typed, not even itself.
    QTest::newRow("evaluation") << 15 << QStringList() << line << QList<int>{};
    // clang-format on
}

void TestWizardLineSheet::relatedTopicsAreOfferedByTheTable()
{
    QFETCH(int, source);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(QList<int>, offered);
    LineSheet sheet(source);
    sheet.Fill(boxes);
    if (!typed.isEmpty()) {
        // The line is replaced by a tree built directly from text, which allows forms that typing
        // would not easily give, such as the two empty rows.
        Tree_Object *first = sheet.Line(0);
        Node_Object *old = first->root;
        first->root = TreeText::Read(typed, first);
        // The new root is in place before the old one is released, so the tree at no time points
        // to nodes that are gone.
        first->ReleaseSubtree(old, first->root);
    }
    QList<int> found;
    // The targets are tried in rising order and the source is among them, so the expected lists
    // must be sorted and may contain their own topic.
    for (int target = 1; target <= 15; ++target)
        if (sheet.wizard->CanReuseData(WizardType(target)))
            found << target;
    QCOMPARE(found, offered);
}

void TestWizardLineSheet::visibilityChangeAsksBeforeTheSolutionGoes()
{
    LineSheet sheet(2, 4);
    sheet.Fill({"1", "2", "4", "6"});
    sheet.PressToGraph();
    const QStringList lines = sheet.All();
    // The question is asked inside SetVisibilityLevel, so the answer has to be waiting before that
    // call.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    int stored = 4;
    sheet.page->SetVisibilityLevel(2, stored);
    QCOMPARE(sheet.recorder.texts().size(), 1);
    QVERIFY(sheet.recorder.texts().first().startsWith(
        QStringLiteral("If you change the visibility you will need to resolve the problem.")));
    // After No the solution must be untouched: the same lines, and still marked as solved.
    QCOMPARE(sheet.All(), lines);
    QVERIFY(sheet.wizard->solved);
    // Yes: the solution goes and the next press starts it again.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.page->SetVisibilityLevel(2, stored);
    QCOMPARE(sheet.Lines(), 0);
    QVERIFY(!sheet.wizard->solved);
    QVERIFY(sheet.wizard->inputsEditable);
    // The boxes are not filled again, so reaching d = 5 also shows that Yes removed the steps but
    // kept the entered values.
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), QStringLiteral("d = 5"));
}

void TestWizardLineSheet::clearingTheWorksheetEmptiesTheForm()
{
    LineSheet points(3);
    points.Fill({"1", "2", "3", "6"});
    points.PressToGraph();
    points.page->NewProblem();
    // A point topic begins with no lines, so none may remain. Topic 13, below, keeps one line for
    // typing, reset to an undefined node, and loses its box texts as well.
    QCOMPARE(points.Lines(), 0);
    QCOMPARE(BoxTexts(points), (QStringList{"", "", "", ""}));
    QVERIFY(!points.wizard->solved);
    LineSheet typed(13);
    typed.Fill({"1", "1"});
    typed.Type(QStringLiteral("y=2x+1"));
    typed.PressToGraph();
    typed.page->NewProblem();
    QCOMPARE(typed.Lines(), 1);
    QCOMPARE(TreeText::Write(typed.Line(0)->root), QStringLiteral("+Undefined()"));
    QCOMPARE(BoxTexts(typed), (QStringList{"", ""}));
}

void TestWizardLineSheet::clearingTheStepsTakesTheFirstExplanation()
{
    LineSheet sheet(8, 4);
    sheet.Type(QStringLiteral("2y-4x=2"));
    sheet.Press();
    sheet.Press();
    // Without steps beyond the typed line the rest of the test would prove nothing.
    QVERIFY(sheet.Lines() > 2);
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    QVERIFY(sheet.wizard->ConfirmClearSteps());
    // The typed equation is the user's input and stays. Since it outlives the steps, the
    // explanation that the solving attached to it has to be taken off separately.
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.Line(0)->explanations.empty());
}

void TestWizardLineSheet::graphWindowsAreKeptUntilTheyClose()
{
    LineSheet sheet(1);
    sheet.Fill({"1", "2", "3", "6"});
    sheet.PressToGraph();
    // A press on a finished solution opens one more window.
    sheet.Press();
    QList<GraphData *> windows = sheet.wizard->GraphWindows();
    QCOMPARE(windows.size(), 2);
    // The guarded pointers turn null when a window is destroyed, which the raw pointers in the
    // list do not.
    QPointer<GraphData> first = windows.at(0);
    QPointer<GraphData> second = windows.at(1);
    // The window goes without being closed first, and the wizard must still drop it from its list.
    // The local list keeps the old address, so its first entry may not be used from here on.
    delete first.data();
    QCOMPARE(sheet.wizard->GraphWindows(), QList<GraphData *>{second.data()});
    // The window still open asks the wizard for its marks on a zoom.
    second->PlotWidget()->ClearPoints();
    second->ZoomInAction()->trigger();
    QCOMPARE(second->PlotWidget()->MarkedPoints().size(), size_t(3));
}

void TestWizardLineSheet::closingThePageClosesItsGraphWindows()
{
    // Declared outside the block so that they outlive the sheet and can show whether its windows
    // went with it.
    QPointer<GraphData> first;
    QPointer<GraphData> second;
    {
        LineSheet sheet(4);
        sheet.Fill({"1", "2", "3", "6"});
        sheet.PressAll();
        // The solution is already finished, so this press adds the second window: one to be closed
        // by hand, one to be left for the page.
        sheet.Press();
        QCOMPARE(sheet.wizard->GraphWindows().size(), 2);
        first = sheet.wizard->GraphWindows().at(0);
        second = sheet.wizard->GraphWindows().at(1);
        first->close();
        // Closing only schedules the deletion. No event loop is running in the test, so the
        // pending deletion is carried out here by hand; without it the first window would still
        // exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    }
    // The page went with its wizard, and the wizard's windows with it.
    QVERIFY(!second);
}

QTEST_MAIN(TestWizardLineSheet)
#include "tst_wizardlinesheet.moc"
