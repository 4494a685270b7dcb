// The parabola wizard in the worksheet file, its inputs offered to a related topic, and its printed
// form.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/ConicSheet.h"
#include "support/GraphWindows.h"
#include "support/PaintRecorder.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/WizardParabola.h"

#include <QDomDocument>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardParabola>;

namespace {

// The page's element as saving writes it.
QDomElement Saved(Sheet &sheet, QDomDocument &document)
{
    // The caller owns the document, so the returned element stays part of a living tree while the
    // test reads it or loads it into another page. Without a "wizard" child the result is a null
    // element, and the comparisons on it fail.
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    return root.firstChildElement("wizard");
}

// Stands in for the user at the option dialog, which must already be open: a press of the sheet
// brings it up. The option is selected before okClicked confirms it. A failed check returns from
// this helper alone, so the calling test still runs on.
void ChooseOption(Sheet &sheet, int option)
{
    WizardOptionDialog *dialog = sheet.wizard->optionDialog;
    QVERIFY(dialog && dialog->isVisible());
    dialog->Select(option);
    dialog->okClicked();
}

// Where the text was drawn first; (-1, -1) when never.
QPointF DrawnAt(const PaintRecorder &paper, const QString &text, int occurrence = 0)
{
    // The counter drops only on a matching text, because && stops at the first false operand. With
    // occurrence 1 the first match is passed over and the second one returned.
    for (const PaintRecorder::DrawnText &drawn : paper.drawn)
        if (drawn.text == text && occurrence-- == 0)
            return drawn.at;
    return QPointF(-1, -1);
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row where a _data slot
// supplies a table. The column names given there must match the names and types that QFETCH asks
// for.
class TestWizardParabolaSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void optionTopicSavesAndReopens();
    void typedEquationSavesNoValues();
    void typedDirectrixSavesAndReopens();
    void missingValuesReadAsEmptyBoxes();
    void offeredToRelatedTopics_data();
    void offeredToRelatedTopics();
    void handedOverInputsKeepTheirRoles();
    void printedFormFollowsTheTitle_data();
    void printedFormFollowsTheTitle();
};

void TestWizardParabolaSheet::init()
{
    TestSupport::CloseGraphWindows();
    // Switches on each node type from code 1 up to, but not including, Count; code 0 is left out.
    // The package values are shared by the whole process, so they are set here rather than relied
    // on from an earlier test.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardParabolaSheet::cleanup()
{
    // Runs after a failed test too, so a graph window left open cannot be counted by the next one.
    TestSupport::CloseGraphWindows();
}

void TestWizardParabolaSheet::optionTopicSavesAndReopens()
{
    // Topic 26 takes a vertex and a point: x1 and y1 hold (1, 2), x2 and y2 hold (5, 4).
    Sheet sheet(26, Texts({"1", "2", "5", "4"}));
    {
        // Before the first line: no option, nothing to replay.
        QDomDocument document;
        const QDomElement element = Saved(sheet, document);
        const QDomElement values = element.firstChildElement("values");
        QCOMPARE(values.attribute("x1"), QString("1"));
        QCOMPARE(values.attribute("y2"), QString("4"));
        QVERIFY(!values.hasAttribute("Option"));
        QCOMPARE(element.firstChildElement("count").text(), QString("0"));
    }
    // This press opens the option dialog. Once the option is confirmed, two more presses bring the
    // sheet to three lines, and the saved count is 2.
    sheet.Press();
    ChooseOption(sheet, 1);
    sheet.Press();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 3);
    QDomDocument document;
    const QDomElement element = Saved(sheet, document);
    const QDomElement values = element.firstChildElement("values");
    QCOMPARE(values.attribute("Option"), QString("1"));
    // The count has to follow the values directly in the saved element.
    QCOMPARE(values.nextSiblingElement().tagName(), QString("count"));
    QCOMPARE(values.nextSiblingElement().text(), QString("2"));

    // Starts with empty boxes, so the texts, the option and the lines compared below can come only
    // from the element.
    Sheet reopened(26, {});
    QString error;
    QVERIFY2(reopened.page->LoadXml(element, &error), qPrintable(error));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QVERIFY(reopened.wizard->horizontal);
    QCOMPARE(reopened.wizard->x2->text(), QString("5"));
    // Neither the dialog nor a graph window opens while the page loads.
    QVERIFY(!reopened.wizard->optionDialog);
    QVERIFY(reopened.wizard->graphs.Open().isEmpty());
    QVERIFY(reopened.Messages().isEmpty());
}

void TestWizardParabolaSheet::typedEquationSavesNoValues()
{
    Sheet sheet(19, {});
    sheet.page->SetFirstLineText("y = x^2 - 4x + 1");
    for (int i = 0; i < 3; ++i)
        sheet.Press();
    QDomDocument document;
    const QDomElement element = Saved(sheet, document);
    // Topic 19 is given no box inputs here, so no "values" element is written; the typed equation
    // is kept under "node" instead.
    QVERIFY(element.firstChildElement("values").isNull());
    QCOMPARE(element.firstChildElement("node").isNull(), false);

    // The element read by the wizard alone changes nothing.
    Sheet untouched(19, {});
    // ReadXml handles the wizard's own inputs, while LoadXml on the page also brings back the
    // lines. The sheet therefore keeps its single empty line, whose root may be null or of type
    // Undefined.
    untouched.wizard->ReadXml(element);
    QCOMPARE(untouched.LineCount(), 1);
    QVERIFY(untouched.page->data->FirstLine()->root == nullptr ||
            untouched.page->data->FirstLine()->root->type == NodeType::Undefined);

    Sheet reopened(19, {});
    QString error;
    QVERIFY2(reopened.page->LoadXml(element, &error), qPrintable(error));
    QCOMPARE(reopened.Lines(), sheet.Lines());
}

void TestWizardParabolaSheet::typedDirectrixSavesAndReopens()
{
    // Topic 18 mixes both kinds of input: the focus (0, 2) sits in the boxes and the directrix is
    // typed in the first line. Both have to survive saving, or the lines could not be made again.
    Sheet sheet(18, Texts({"0", "2"}));
    sheet.page->SetFirstLineText("y = -2");
    for (int i = 0; i < 4; ++i)
        sheet.Press();
    QDomDocument document;
    const QDomElement element = Saved(sheet, document);
    const QDomElement values = element.firstChildElement("values");
    QCOMPARE(values.attribute("x1"), QString("0"));
    QCOMPARE(values.attribute("y1"), QString("2"));
    Sheet reopened(18, {});
    QString error;
    QVERIFY2(reopened.page->LoadXml(element, &error), qPrintable(error));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QCOMPARE(reopened.wizard->y1->text(), QString("2"));
}

void TestWizardParabolaSheet::missingValuesReadAsEmptyBoxes()
{
    QDomDocument document;
    QDomElement element = document.createElement("wizard");
    QDomElement values = document.createElement("values");
    values.setAttribute("x1", "3");
    element.appendChild(values);
    // The six boxes start filled with 9, so an empty box afterwards shows that a missing attribute
    // clears the old text rather than leaving it.
    Sheet sheet(25, Texts({"9", "9", "9", "9", "9", "9"}));
    sheet.wizard->ReadXml(element);
    QCOMPARE(sheet.wizard->x1->text(), QString("3"));
    for (InputBox *box : {sheet.wizard->y1, sheet.wizard->x2, sheet.wizard->y3})
        QVERIFY(box->text().isEmpty());
    // Reading the inputs adds no line to the sheet.
    QCOMPARE(sheet.LineCount(), 0);
}

void TestWizardParabolaSheet::offeredToRelatedTopics_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("offeredTo");
    // A topic is offered as soon as it can use part of the inputs. The boxes of topic 16 are the
    // focus followed by the vertex, so this row fills the focus and the next one the vertex.
    QTest::newRow("focus only") << 16 << Texts({"1", "2", "", ""}) << "" << QList<int>{16, 18};
    QTest::newRow("vertex only") << 16 << Texts({"", "", "1", "2"}) << ""
                                 << QList<int>{16, 17, 26};
    QTest::newRow("typed directrix, empty boxes") << 17 << Texts({"", ""}) << "y = 1"
                                                  << QList<int>{17, 18};
    // The offers add up: a vertex leads to 16, 17 and 26, a directrix to 17 and 18, which together
    // give 16, 17, 18 and 26.
    QTest::newRow("vertex and directrix") << 17 << Texts({"0", "3"}) << "y = 1"
                                          << QList<int>{16, 17, 18, 26};
    // The focus gives 16 and 18, the directrix 17 and 18. Topic 26 drops out because no vertex is
    // known.
    QTest::newRow("focus and directrix") << 18 << Texts({"0", "3"}) << "y = 1"
                                         << QList<int>{16, 17, 18};
    QTest::newRow("typed parabola") << 21 << Texts({}) << "y = x^2"
                                    << QList<int>{19, 20, 21, 22, 23, 24, 27};
    // An empty equation line is offered nowhere, not even to its own topic 21.
    QTest::newRow("nothing typed") << 21 << Texts({}) << "" << QList<int>{};
    QTest::newRow("vertex and point") << 26 << Texts({"1", "2", "5", "4"}) << ""
                                      << QList<int>{16, 17, 26};
    // Three points are not offered even to their own topic 25.
    QTest::newRow("three points") << 25 << Texts({"1", "2", "3", "4", "5", "7"}) << ""
                                  << QList<int>{};
    // clang-format on
}

void TestWizardParabolaSheet::offeredToRelatedTopics()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, typed);
    QFETCH(QList<int>, offeredTo);
    Sheet sheet(topic, inputs);
    if (!typed.isEmpty())
        sheet.page->SetFirstLineText(typed);
    // Checks refusals as well as offers, so a topic wrongly added fails just like one left out.
    // The message names the target number.
    for (int target = 1; target <= 62; ++target)
        QVERIFY2(sheet.wizard->CanReuseData(WizardType(target)) == offeredTo.contains(target),
                 qPrintable(QString::number(target)));
}

void TestWizardParabolaSheet::handedOverInputsKeepTheirRoles()
{
    // The focus of topic 16 becomes the focus of topic 18.
    Sheet focus(16, Texts({"1", "2", "", ""}));
    Sheet focusAndDirectrix(18, {}, 4, focus.wizard->CreateWizardData());
    QCOMPARE(focusAndDirectrix.wizard->x1->text(), QString("1"));
    QCOMPARE(focusAndDirectrix.wizard->y1->text(), QString("2"));

    // The vertex of topic 16 becomes the vertex of topic 26.
    Sheet vertex(16, Texts({"1", "2", "3", "4"}));
    // The third argument is the visibility level, the fourth the inputs handed over. The vertex
    // moves from the second pair of boxes to the first, and the focus (1, 2) must not turn up as
    // the point in x2.
    Sheet vertexAndPoint(26, {}, 4, vertex.wizard->CreateWizardData());
    QCOMPARE(vertexAndPoint.wizard->x1->text(), QString("3"));
    QCOMPARE(vertexAndPoint.wizard->y1->text(), QString("4"));
    QVERIFY(vertexAndPoint.wizard->x2->text().isEmpty());

    // A typed directrix alone goes to topic 18, without the boxes.
    Sheet directrix(17, Texts({"", ""}));
    // Typed before CreateWizardData is called, so that the line is among the inputs handed over.
    directrix.page->SetFirstLineText("y = 1");
    Sheet received(18, {}, 4, directrix.wizard->CreateWizardData());
    QVERIFY(received.wizard->x1->text().isEmpty());
    QVERIFY(received.wizard->y1->text().isEmpty());
    QCOMPARE(received.Lines(), QStringList{"y = 1"});
    // Filling in the missing focus is enough to go on: one press adds the second line without a
    // message, so the received directrix works like a typed one.
    received.wizard->x1->setText("0");
    received.wizard->y1->setText("3");
    received.Press();
    QCOMPARE(received.LineCount(), 2);
    QVERIFY(received.Messages().isEmpty());

    // A typed parabola goes to another property topic.
    Sheet typed(19, {});
    typed.page->SetFirstLineText("y = x^2");
    Sheet axis(22, {}, 4, typed.wizard->CreateWizardData());
    QCOMPARE(axis.Lines(), QStringList{"y = x^2"});
    axis.Press();
    // The parabola y = x^2 has its vertex at the origin, so its axis is x = 0.
    QCOMPARE(axis.Last(), QString("x = 0"));
}

void TestWizardParabolaSheet::printedFormFollowsTheTitle_data()
{
    // clang-format off
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("formTop");
    // The second title line moves the form down by 50, from 100 to 150. The narrower page is what
    // makes the title wrap.
    QTest::newRow("one line of title") << 1000 << 100;
    QTest::newRow("two lines of title") << 500 << 150;
    // clang-format on
}

void TestWizardParabolaSheet::printedFormFollowsTheTitle()
{
    QFETCH(int, pageWidth);
    QFETCH(int, formTop);
    // Four different digits, so that each value can be found on the paper by its text alone.
    Sheet sheet(16, Texts({"2", "5", "7", "3"}));
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("form.pdf"));
    for (const bool colour : {true, false}) {
        printer.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
        PaintRecorder paper;
        {
            // Drawing goes to the recorder, while the printer is passed along with its colour
            // mode. The inner block ends the painter before the recorded texts are read.
            QPainter painter(&paper);
            sheet.wizard->PrintWithoutExplanation(painter, printer, pageWidth);
        }
        // Offsets are measured from the heading: the columns lie 200 apart, a value 50 right of
        // its label, and the two rows 25 and 75 below. With formTop 150 the rows are at 175 and
        // 225.
        QCOMPARE(DrawnAt(paper, "Focus"), QPointF(100, formTop));
        QCOMPARE(DrawnAt(paper, "Vertex"), QPointF(300, formTop));
        QCOMPARE(DrawnAt(paper, "x"), QPointF(100, formTop + 25));
        // Occurrence 1 picks the label in the vertex column, since the "y" of the focus column is
        // drawn first.
        QCOMPARE(DrawnAt(paper, "y", 1), QPointF(300, formTop + 75));
        QCOMPARE(DrawnAt(paper, "2"), QPointF(150, formTop + 25));
        QCOMPARE(DrawnAt(paper, "5"), QPointF(150, formTop + 75));
        QCOMPARE(DrawnAt(paper, "7"), QPointF(350, formTop + 25));
        QCOMPARE(DrawnAt(paper, "3"), QPointF(350, formTop + 75));
        // The heading is dark red on a colour printer and must turn black in greyscale.
        QCOMPARE(paper.ColourOf("Focus"), colour ? QColor(200, 0, 0) : QColor(Qt::black));
    }
}

// The moc file included below is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(TestWizardParabolaSheet)
#include "tst_wizardparabolasheet.moc"
