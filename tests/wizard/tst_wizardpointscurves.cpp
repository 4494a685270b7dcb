// The points-and-curves wizard through its page: the rows and their buttons, solving up to the
// graph window with every point marked, the file element, printing and the graph windows.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/ConicSheet.h"
#include "support/GraphWindows.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/WizardGraphingPointsCurves.h"

#include <QAction>
#include <QDomDocument>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardGraphingPointsCurves>;

namespace {

// The lower edge of a widget in the page's contents, as a baseline.
int Baseline(const QWidget *widget)
{
    // QRect::bottom() is top + height - 1, one less than the real edge. A widget at y 168 with
    // height 32 has bottom() 199 and so the baseline 200.
    return widget->geometry().bottom() + 1;
}

QPointF DrawnAt(const PaintRecorder &paper, const QString &text)
{
    for (const PaintRecorder::DrawnText &drawn : paper.drawn)
        if (drawn.text == text)
            return drawn.at;
    // No expected position is negative, so a text that was not drawn fails the comparison.
    return QPointF(-1, -1);
}

QDomElement Saved(Sheet &sheet, QDomDocument &document)
{
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    return root.firstChildElement("wizard");
}

void Fill(Sheet &sheet, const QStringList &texts)
{
    // The texts are x and y in turn, two to a row. Six texts on a new sheet press More twice,
    // giving three rows. Rows are added but not taken away, so boxes beyond the given texts keep
    // what they had.
    while (sheet.wizard->xBoxes.size() * 2 < texts.size())
        sheet.wizard->MorePressed();
    const QList<InputBox *> boxes = sheet.wizard->Boxes();
    for (int i = 0; i < texts.size(); ++i)
        boxes.at(i)->setText(texts.at(i));
    // The texts were set from code, so the wizard is told to look at its boxes again.
    sheet.wizard->Refresh();
}

} // namespace

// Most tests drive the wizard on a bare sheet for topic 62. The first one goes through the main
// window instead, since focus and the solve actions belong there.
class TestWizardPointsCurves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newWizardShowsOneRow();
    void rowsComeAndGo();
    void solvingMarksEveryPoint_data();
    void solvingMarksEveryPoint();
    void pointThatIsNoNumberIsRefused();
    void pointsSaveAndReopen();
    void pointsElementReadByName();
    void printedRowsFollowTheTitle();
    void graphWindowOutlivesNoWizard();
};

void TestWizardPointsCurves::init()
{
    TestSupport::CloseGraphWindows();
    // Tests read these shared switches through the code they run, so they are set again before
    // each test and each data row.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardPointsCurves::cleanup()
{
    TestSupport::CloseGraphWindows();
}

void TestWizardPointsCurves::newWizardShowsOneRow()
{
    // Declared before the window, so the settings folder is removed only after the window is gone.
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    // These switches are set before the catalogue is built and the window started.
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/graphing"})
        PackageValues()[QLatin1String(name)] = true;
    // The window is given the address of this catalogue. It is declared first so that it outlives
    // the window, as locals are destroyed in reverse order.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, "Graph points and curves"));
    // The chooser has closed: the main window takes the keys again.
    QApplication::setActiveWindow(window.get());
    // The focus widget is that of the active window, so the focus check and the key press below
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardGraphingPointsCurves *>(page->wizard);
    QVERIFY(wizard);
    // Typing starts in the x box of the first point, not in the equation line.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->xBoxes.first()));
    // The key goes to whichever widget has the focus rather than to a named box, so the text found
    // in the x box proves where typing lands.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QCOMPARE(wizard->xBoxes.first()->text(), QStringLiteral("3"));
    QVERIFY(page->data->FirstLine()->root == nullptr ||
            page->data->FirstLine()->root->type == NodeType::Undefined);
    // Empties the row again, since the solve actions are expected to be off below.
    wizard->xBoxes.first()->clear();
    QCOMPARE(wizard->xBoxes.size(), 1);
    QCOMPARE(Baseline(wizard->xBoxes.first()), 200);
    QCOMPARE(Baseline(wizard->yBoxes.first()), 200);
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents.
    // With one row there is nothing to remove, so that button stays hidden.
    QVERIFY(!wizard->addButton->isHidden());
    QVERIFY(wizard->removeButton->isHidden());
    QCOMPARE(wizard->addButton->size(), QSize(145, 32));
    QVERIFY(!window->SolveActionsOn());
    // Half a row is not enough: the solve actions come on once both x and y are filled. The
    // equation line is still empty then, so it does not hold them back. Refresh is called after
    // each change for the state to follow.
    wizard->xBoxes.first()->setText("1");
    wizard->Refresh();
    QVERIFY(!window->SolveActionsOn());
    wizard->yBoxes.first()->setText("2");
    wizard->Refresh();
    QVERIFY(window->SolveActionsOn());

    PaintRecorder paper;
    {
        QPainter painter(&paper);
        wizard->PaintTexts(&painter);
    }
    // Labels share the baseline of their boxes and stand 50 to the left: "y" at 250 for the box at
    // 300. The equation prompt comes 50 below the last row, here 200 + 50 = 250.
    QCOMPARE(DrawnAt(paper, "Enter the points"), QPointF(100, 125));
    QCOMPARE(DrawnAt(paper, "x"), QPointF(100, 200));
    QCOMPARE(DrawnAt(paper, "y"), QPointF(250, 200));
    QCOMPARE(DrawnAt(paper, "Enter the equation"), QPointF(100, 250));
}

void TestWizardPointsCurves::rowsComeAndGo()
{
    Sheet sheet(62, {});
    WizardGraphingPointsCurves *wizard = sheet.wizard;
    // Remove with one row removes nothing.
    wizard->RemovePressed();
    QCOMPARE(wizard->xBoxes.size(), 1);
    QVERIFY(wizard->removeButton->isHidden());
    wizard->MorePressed();
    wizard->MorePressed();
    QCOMPARE(wizard->xBoxes.size(), 3);
    for (int row = 0; row < 3; ++row) {
        // Rows are 50 apart, so the three baselines are 200, 250 and 300.
        QCOMPARE(Baseline(wizard->xBoxes.at(row)), 200 + 50 * row);
        QCOMPARE(wizard->xBoxes.at(row)->x(), 150);
        QCOMPARE(wizard->yBoxes.at(row)->x(), 300);
    }
    QVERIFY(!wizard->removeButton->isHidden());
    // With a width of 145, the add button at 400 ends 5 before the remove button at 550.
    QCOMPARE(wizard->removeButton->x(), 550);
    QCOMPARE(wizard->addButton->x(), 400);
    // The contents grow by 50 for a row: 450 with three, 400 once one is removed. The equation
    // line moves along and lies 100 below the last row, at 300 + 100 = 400.
    QCOMPARE(sheet.page->ContentsHeight(), 450);
    QCOMPARE(sheet.page->data->FirstLine()->originY, 400);
    // Three rows in the focus chain, then Remove takes the last one.
    QCOMPARE(wizard->FocusChainIndex(wizard->yBoxes.at(2)) >= 0, true);
    // Kept for comparing the address only. After RemovePressed the box may no longer exist, so the
    // pointer must not be followed.
    InputBox *third = wizard->yBoxes.at(2);
    wizard->RemovePressed();
    QCOMPARE(wizard->xBoxes.size(), 2);
    QVERIFY(!wizard->yBoxes.contains(third));
    QCOMPARE(sheet.page->ContentsHeight(), 400);
    // Back at one row the remove button hides again, the same state as in a new wizard.
    wizard->RemovePressed();
    QVERIFY(wizard->removeButton->isHidden());
    QCOMPARE(wizard->xBoxes.size(), 1);
}

void TestWizardPointsCurves::solvingMarksEveryPoint_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("graphed");
    QTest::addColumn<int>("presses");
    // The equation can be graphed as typed, so one press opens the window. In the rows below, -1
    // means that the exact number of presses is left open; there the factor 2 has to be divided
    // out first.
    QTest::newRow("in graphable form") << "y = x^2" << 2 << "y = x^2" << 1;
    for (int level : {0, 4})
        QTest::newRow(qPrintable(QStringLiteral("brought to graphable form at level %1").arg(level)))
            << "2y = 2x^2" << level << "y = x^2" << -1;
    // clang-format on
}

void TestWizardPointsCurves::solvingMarksEveryPoint()
{
    QFETCH(QString, typed);
    QFETCH(int, visibility);
    QFETCH(QString, graphed);
    QFETCH(int, presses);
    Sheet sheet(62, {}, visibility);
    // Both points lie on either form of the curve: for 2y = 2x^2, the point (2, 4) gives 8 = 8.
    Fill(sheet, Texts({"1", "1", "2", "4"}));
    sheet.page->SetFirstLineText(typed);
    // The number of presses made until a graph window opened.
    const int made = PressUntilGraph(sheet);
    if (presses > 0)
        QCOMPARE(made, presses);
    else
        QVERIFY(made > 1);
    // The text is compared only where no solving was needed, since a solved line may be written
    // differently and still be the same curve.
    if (presses > 0)
        QCOMPARE(sheet.Last(), graphed);
    // The graphed line goes through the points (it may keep a factor 1).
    QVERIFY(TestSupport::PassesThrough(sheet.page->data->LastLine()->root, 1, 1));
    QVERIFY(TestSupport::PassesThrough(sheet.page->data->LastLine()->root, 2, 4));
    // The graphed line has to be shown even at level 0.
    QVERIFY(sheet.page->data->LastLine()->visible);
    // Graphing an equation that is ready adds no line of its own.
    if (presses == 1)
        QCOMPARE(sheet.LineCount(), 1);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    GraphData *window = sheet.wizard->graphs.Newest();
    QVERIFY(window);
    const std::vector<QPointF> &marks = window->PlotWidget()->MarkedPoints();
    // Looks for each point anywhere in the list, so neither the order of the marks nor further
    // marks matter.
    QVERIFY(std::find(marks.begin(), marks.end(), QPointF(1, 1)) != marks.end());
    QVERIFY(std::find(marks.begin(), marks.end(), QPointF(2, 4)) != marks.end());
}

void TestWizardPointsCurves::pointThatIsNoNumberIsRefused()
{
    // Division by zero leaves 5/0 without a value. The equation y = x could be graphed as it
    // stands, so the point is what stops the press: one message, no new line and no window.
    Sheet sheet(62, Texts({"5/0", "1"}));
    sheet.page->SetFirstLineText("y = x");
    sheet.Press();
    QCOMPARE(sheet.Messages().size(), 1);
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(sheet.wizard->graphs.Open().isEmpty());
}

void TestWizardPointsCurves::pointsSaveAndReopen()
{
    Sheet sheet(62, {});
    Fill(sheet, Texts({"1", "1", "2", "4", "-3", "9"}));
    sheet.page->SetFirstLineText("2y = 2x^2");
    sheet.Press();
    QDomDocument document;
    const QDomElement element = Saved(sheet, document);
    const QDomElement points = element.firstChildElement("points");
    QStringList names;
    // Collects the children with their tags, so that a missing, extra or misplaced point shows up.
    // The numbers in the tags start at 1 and follow the rows.
    for (QDomElement point = points.firstChildElement(); !point.isNull();
         point = point.nextSiblingElement())
        names << point.tagName() + "(" + point.attribute("x") + "," + point.attribute("y") + ")";
    QCOMPARE(names, QStringList({"point1(1,1)", "point2(2,4)", "point3(-3,9)"}));

    Sheet reopened(62, {});
    QString error;
    QVERIFY2(reopened.page->LoadXml(element, &error), qPrintable(error));
    // The new sheet began with one row, so loading has to add two more before it can fill them.
    QCOMPARE(reopened.wizard->xBoxes.size(), 3);
    QCOMPARE(reopened.wizard->yBoxes.at(2)->text(), QString("9"));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QVERIFY(reopened.wizard->graphs.Open().isEmpty());

    // The inputs handed to a new wizard make the same rows and line.
    Sheet copied(62, {}, 4, sheet.wizard->CreateWizardData());
    QCOMPARE(copied.wizard->xBoxes.size(), 3);
    QCOMPARE(copied.wizard->xBoxes.at(2)->text(), QString("-3"));
    // A handed-over wizard gets the typed equation but not the steps solved from it, unlike the
    // reopened page, whose lines match the saved sheet.
    QCOMPARE(copied.Lines(), QStringList{"2y = 2x^2"});
}

void TestWizardPointsCurves::pointsElementReadByName()
{
    QDomDocument document;
    QDomElement element = document.createElement("wizard");
    QDomElement points = document.createElement("points");
    // A null y leaves the attribute out, which is not the same as writing an empty one.
    const auto point = [&](const char *name, const char *x, const char *y) {
        QDomElement child = document.createElement(name);
        child.setAttribute("x", x);
        if (y)
            child.setAttribute("y", y);
        points.appendChild(child);
    };
    // After point1 the reader wants point2. It therefore skips "note" and also point3, which comes
    // too early, and takes point2 as the second row. The result is two rows: (1, 2) and 3 with an
    // empty y.
    point("point1", "1", "2");
    point("note", "7", "7");
    point("point3", "9", "9");
    point("point2", "3", nullptr);
    element.appendChild(points);
    Sheet sheet(62, {});
    sheet.wizard->ReadXml(element);
    // The foreign child and the one out of order are passed over.
    QCOMPARE(sheet.wizard->xBoxes.size(), 2);
    QCOMPARE(sheet.wizard->xBoxes.at(1)->text(), QString("3"));
    QVERIFY(sheet.wizard->yBoxes.at(1)->text().isEmpty());

    // No "points" element: one empty row.
    Sheet empty(62, {});
    // An element with no points still leaves a row to type in, as the wizard needs at least one.
    empty.wizard->ReadXml(document.createElement("wizard"));
    QCOMPARE(empty.wizard->xBoxes.size(), 1);
    QVERIFY(empty.wizard->xBoxes.first()->text().isEmpty());
}

void TestWizardPointsCurves::printedRowsFollowTheTitle()
{
    Sheet sheet(62, {});
    Fill(sheet, Texts({"7", "8", "-3", "5"}));
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("form.pdf"));
    printer.setColorMode(QPrinter::GrayScale);
    PaintRecorder paper;
    {
        QPainter painter(&paper);
        sheet.wizard->PrintWithoutExplanation(painter, printer, 1000);
    }
    // The printed form sits 25 higher than the screen: the prompt at 100 instead of 125, the first
    // row at 175 instead of 200. Rows remain 50 apart, and the equation prompt follows the last
    // one at 225 + 50 = 275.
    QCOMPARE(DrawnAt(paper, "Enter the points"), QPointF(100, 100));
    QCOMPARE(DrawnAt(paper, "7"), QPointF(150, 175));
    QCOMPARE(DrawnAt(paper, "8"), QPointF(300, 175));
    QCOMPARE(DrawnAt(paper, "-3"), QPointF(150, 225));
    QCOMPARE(DrawnAt(paper, "5"), QPointF(300, 225));
    QCOMPARE(DrawnAt(paper, "Enter the equation"), QPointF(100, 275));
    QCOMPARE(paper.ColourOf("Enter the points"), QColor(Qt::black));
}

void TestWizardPointsCurves::graphWindowOutlivesNoWizard()
{
    // Held by pointer so that the sheet, and the wizard with it, can be destroyed in the middle of
    // the test.
    auto sheet = std::make_unique<Sheet>(62, Texts({"1", "1"}));
    sheet->page->SetFirstLineText("y = x^2");
    QVERIFY(PressUntilGraph(*sheet) > 0);
    GraphData *window = sheet->wizard->graphs.Newest();
    QVERIFY(window);
    // The window is used once and still knows its wizard before that wizard goes away.
    window->ZoomInAction()->trigger();
    QVERIFY(window->Wizard() != nullptr);
    sheet.reset();
    // Objects given to deleteLater() are not destroyed until their event is handled, and no event
    // loop runs here. Sending those events by hand completes the deletion; from the reset on, the
    // window pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

// Creates the application object that the widgets need, then runs the slots in the order of their
// declaration.
QTEST_MAIN(TestWizardPointsCurves)
#include "tst_wizardpointscurves.moc"
