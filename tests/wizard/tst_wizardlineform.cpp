// The line wizard's forms: boxes on their labels' baselines, the painted titles and labels, the
// solve actions, the typed line's checks, and the topics in the chooser as a user starts them.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/LineSheet.h"
#include "support/TestSupport.h"
#include "support/TextRecorder.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactory.h"

#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Where each box of the topic stands: its left edge and its label's baseline.
using Places = QList<QPoint>;

// Walks the focus chain, so the places come out in tab order. Entries that are not input boxes,
// such as the page at the end of the chain, and widgets already deleted make the cast return null
// and are passed over.
QList<QPoint> BoxPlaces(const LineSheet &sheet)
{
    QList<QPoint> places;
    for (const QPointer<QWidget> &widget : sheet.wizard->focusChain)
        if (auto *box = qobject_cast<InputBox *>(widget.data())) {
            const QPoint at = sheet.page->ChildPos(box);
            // The height is added because a box is compared by its bottom edge, which has to meet
            // the baseline of its label.
            places << QPoint(at.x(), at.y() + box->height());
        }
    return places;
}

// Runs the form's own painting code against a recorder instead of a screen, which gives each text
// with its baseline and font in the order of painting. The recorder is declared before the painter
// so that it outlives it.
QList<TextRecorder::Item> Painted(LineSheet &sheet)
{
    TextRecorder recorder;
    QPainter painter(&recorder);
    sheet.wizard->PaintTexts(&painter);
    painter.end();
    return recorder.items;
}

// Keeps the painting order, so an index into the result is also an index into the items.
QStringList Texts(const QList<TextRecorder::Item> &items)
{
    QStringList texts;
    for (const TextRecorder::Item &item : items)
        texts << item.text;
    return texts;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, initTestCase first. A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row
// and builds a new sheet each time.
class TestWizardLineForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesStandOnTheirLabels_data();
    void boxesStandOnTheirLabels();
    void formIsPaintedInItsPlaces_data();
    void formIsPaintedInItsPlaces();
    void actionsFollowTheBoxes_data();
    void actionsFollowTheBoxes();
    void typedLinesThatAreNoLineAreRefused_data();
    void typedLinesThatAreNoLineAreRefused();
    void anEmptyTypedLineDoesNothing();
    void typedLineFormHasItsEditableLine_data();
    void typedLineFormHasItsEditableLine();
    void chooserStartsTheLineTopics();

private:
    // Has to live as long as the test object, because the isolated settings stay in this directory
    // for the whole run; its destructor removes it.
    QTemporaryDir settingsDir;
};

void TestWizardLineForm::initTestCase()
{
    // A failure here keeps Qt Test from running the other slots, so no test starts without the
    // directory for its settings.
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    // The Wizard button on its toolbar, and the Line chapter with the
    // distance topic, which needs radicals.
    PackageValues().clear();
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/line", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    AnswerLines::EnableAllTypes();
}

void TestWizardLineForm::boxesStandOnTheirLabels_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<Places>("places");
    // The order is x1, y1, x2, y2. The boxes begin 50 pixels right of their labels, which are
    // painted at 100 and 300, and the second point stands 50 pixels lower.
    const Places twoPoints{{150, 100}, {350, 100}, {150, 150}, {350, 150}};
    for (int topic = 1; topic <= 4; ++topic)
        QTest::newRow(qPrintable(QString::number(topic))) << topic << twoPoints;
    // The slope box follows "Slope", 16 pixels a character.
    QTest::newRow("5") << 5 << Places{{175, 100}, {350, 100}, {125 + 16 * 5, 150}};
    QTest::newRow("13") << 13 << Places{{150, 100}, {350, 100}};
    QTest::newRow("14") << 14 << Places{{150, 100}, {350, 100}};
    // Topics that take only a typed equation have no input boxes, so the expected list is empty.
    QTest::newRow("6") << 6 << Places{};
    QTest::newRow("11") << 11 << Places{};
    // clang-format on
}

// Creating the sheet is enough to lay out the form: nothing is filled in, typed or pressed before
// the boxes are measured.
void TestWizardLineForm::boxesStandOnTheirLabels()
{
    QFETCH(int, topic);
    QFETCH(Places, places);
    LineSheet sheet(topic);
    QCOMPARE(BoxPlaces(sheet), places);
}

void TestWizardLineForm::formIsPaintedInItsPlaces_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Places>("places");
    // A label such as x1 is painted as two texts, the name and its index, so each point gives four
    // entries. Both entries of a pair hold the place of the name; the test works out the index's
    // own place from it. The two lists must have equal lengths, as they are read with one counter.
    QTest::newRow("midpoint") << 1 << "Midpoint of a line joining two points"
                              << QStringList{"x", "1", "y", "1", "x", "2", "y", "2"}
                              << Places{{100, 100}, {100, 100}, {300, 100}, {300, 100},
                                        {100, 150}, {100, 150}, {300, 150}, {300, 150}};
    // Here the first label starts at 125 instead of 100, and its box at 175 keeps the usual
    // distance of 50.
    QTest::newRow("point and slope") << 5 << "Point-slope line equation"
                                     << QStringList{"x", "1", "y", "1", "Slope"}
                                     << Places{{125, 100}, {125, 100}, {300, 100}, {300, 100},
                                               {125, 150}};
    QTest::newRow("x-intercept") << 6 << "x-intercept of a line"
                                 << QStringList{"Enter the line equation"} << Places{{100, 100}};
    QTest::newRow("two lines") << 12 << "Determine if two lines are perpendicular"
                               << QStringList{"Enter two line equations"} << Places{{100, 100}};
    QTest::newRow("through a point") << 13 << "Parallel line passing through a point"
                                     << QStringList{"x", "1", "y", "1", "Enter the line equation"}
                                     << Places{{100, 100}, {100, 100}, {300, 100}, {300, 100},
                                               {100, 150}};
    // clang-format on
}

void TestWizardLineForm::formIsPaintedInItsPlaces()
{
    QFETCH(int, topic);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    QFETCH(Places, places);
    LineSheet sheet(topic);
    const QList<TextRecorder::Item> painted = Painted(sheet);
    // The title has to be painted first, because the checks below count the labels from item 1.
    QCOMPARE(painted.first().text, title);
    QCOMPARE(painted.first().baseline, QPoint(100, 50));
    QCOMPARE(painted.first().pointSize, 16);
    QVERIFY(painted.first().bold);
    // Comparing the whole list first also guards the loop: a missing text ends the test here,
    // before painted.at(i + 1) could run past the end.
    QCOMPARE(Texts(painted).mid(1), texts);
    for (int i = 0; i < texts.size(); ++i) {
        const TextRecorder::Item &item = painted.at(i + 1);
        // Names in Arial 14, indexes in Arial 10 after the name, 6 lower.
        const bool index = item.text.size() == 1 && item.text.at(0).isDigit();
        QCOMPARE(item.pointSize, index ? 10 : 14);
        if (index) {
            // Only the side is checked, since the exact distance depends on how wide the name is
            // in the font.
            QVERIFY(item.baseline.x() > places.at(i).x());
            // For a name with its baseline at 100, the index has to stand at 106.
            QCOMPARE(item.baseline.y(), places.at(i).y() + 6);
        } else {
            QCOMPARE(item.baseline, places.at(i));
        }
    }
}

// A list shorter than the number of boxes leaves the remaining ones empty. The typed equation does
// not count for these actions: topic 14 has them on with both boxes filled and no equation, and
// topic 8, which has no boxes, has them on from the start.
void TestWizardLineForm::actionsFollowTheBoxes_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("on");
    QTest::newRow("two points, three given") << 2 << QStringList{"1", "2", "3"} << false;
    QTest::newRow("two points, all given") << 2 << QStringList{"1", "2", "3", "4"} << true;
    QTest::newRow("point and slope, no slope") << 5 << QStringList{"1", "2"} << false;
    QTest::newRow("point and slope") << 5 << QStringList{"1", "2", "-3"} << true;
    QTest::newRow("point and line, no y") << 13 << QStringList{"1"} << false;
    QTest::newRow("point and line") << 14 << QStringList{"1", "4"} << true;
    QTest::newRow("typed line") << 8 << QStringList{} << true;
    // clang-format on
}

void TestWizardLineForm::actionsFollowTheBoxes()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(bool, on);
    LineSheet sheet(topic);
    sheet.Fill(boxes);
    // Both flags are expected to agree, so a half-filled form has neither the actions nor the
    // wizard mode.
    QCOMPARE(sheet.window.solveActions, on);
    QCOMPARE(sheet.window.wizardMode, on);
}

// An empty message marks a row that has to be accepted. Capitals are fine when both variables use
// them, as in X+Y=1, but X+y=1 counts as using other variables.
void TestWizardLineForm::typedLinesThatAreNoLineAreRefused_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString onlyXY = QStringLiteral("The equation needs to be expressed using\n"
                                          "x and y as the only variables.");
    const QString notALine = QStringLiteral("The equation you have entered is not a line.");
    const QString enterLine = QStringLiteral("Please, enter the equation of a line.");
    const QString enterTwo = QStringLiteral("Please, enter two equations of a line.");
    QTest::newRow("no relation") << 6 << "x+y" << enterLine;
    QTest::newRow("a parabola") << 6 << "x^2+y=1" << notALine;
    QTest::newRow("a third variable") << 6 << "x+z=1" << onlyXY;
    QTest::newRow("capitals mixed") << 8 << "X+y=1" << onlyXY;
    QTest::newRow("capitals") << 6 << "X+Y=1" << QString();
    QTest::newRow("one line for two") << 11 << "y=2x+1" << enterTwo;
    // The first equation is a line and the second is not, which shows that the check goes on past
    // the first one.
    QTest::newRow("a circle among two") << 12 << "y=2x;x^2+y^2=4" << notALine;
    QTest::newRow("a parabola through a point") << 13 << "y=x^2" << notALine;
    // clang-format on
}

void TestWizardLineForm::typedLinesThatAreNoLineAreRefused()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    LineSheet sheet(topic);
    // Topic 13 cannot be solved until its two boxes are filled, so without this the equation check
    // would not be reached.
    sheet.Fill({"1", "1"});
    sheet.Type(typed);
    // The tree is kept as text, so the later comparison does not depend on nodes that the press
    // may change or replace.
    const QString before = TreeText::Write(sheet.Line(0)->root);
    sheet.Press();
    if (message.isEmpty()) {
        QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
        // An accepted line gains at least one step below it.
        QVERIFY(sheet.Lines() > 1);
        return;
    }
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    // A refusal adds no step and leaves what the user typed as it was, ready to be corrected.
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(TreeText::Write(sheet.Line(0)->root), before);
}

// Differs from a typed text that is no equation, such as x+y: with nothing entered, the press
// brings neither a message nor a step.
void TestWizardLineForm::anEmptyTypedLineDoesNothing()
{
    LineSheet sheet(7);
    sheet.Press();
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('|')));
}

// Undefined is the empty slot that the user types into. A topic for two equations starts with two
// of them in a Forest, so both can be filled in one line.
void TestWizardLineForm::typedLineFormHasItsEditableLine_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<QString>("tree");
    QTest::newRow("intercept") << 6 << 200 << "+Undefined()";
    QTest::newRow("direction") << 9 << 150 << "+Undefined()";
    QTest::newRow("two lines") << 11 << 150 << "+Forest(+Undefined(), +Undefined())";
    QTest::newRow("through a point") << 14 << 200 << "+Undefined()";
    // clang-format on
}

void TestWizardLineForm::typedLineFormHasItsEditableLine()
{
    QFETCH(int, topic);
    QFETCH(int, baseline);
    QFETCH(QString, tree);
    LineSheet sheet(topic);
    QCOMPARE(sheet.Lines(), 1);
    Tree_Object *line = sheet.Line(0);
    QCOMPARE(line->originY, baseline);
    QCOMPARE(line->originX, sheet.page->leftMargin);
    QCOMPARE(TreeText::Write(line->root), tree);
    // The editable line is current from the start, without a click on it.
    QCOMPARE(sheet.page->data->CurrentLine(), line);
    // The page takes the typing after the boxes.
    QCOMPARE(sheet.wizard->focusChain.last().data(), static_cast<QWidget *>(sheet.page.get()));
}

void TestWizardLineForm::chooserStartsTheLineTopics()
{
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Line equation - two points")));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardLine *>(page->wizard);
    QVERIFY(wizard);
    // Ties the title shown in the chooser to the topic number that the other tests use.
    QCOMPARE(int(wizard->topic), 4);
    // Every topic of the chapter is offered, and "wzd" finds them by title.
    for (int topic = 1; topic <= 15; ++topic) {
        // Goes from number to title to factory and back to number, so two topics with the same
        // title would fail: at least one of them would come back with the wrong number.
        WizardFactory *factory =
            findWizardFactory(WizardObject::getOriginalTopic(WizardType(topic)));
        QVERIFY2(factory, qPrintable(QString::number(topic)));
        QCOMPARE(int(factory->topic()), topic);
    }
}

// Supplies main() with an application object, which the widgets need. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWizardLineForm)
#include "tst_wizardlineform.moc"
