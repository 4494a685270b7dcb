// The ellipse wizard through its page: the lines of each topic press by press, the axis option, the
// refused inputs with their messages, the graph windows, saving and reopening, reuse and printing.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "support/ConicSheet.h"
#include "support/GraphWindows.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/WizardEllipse.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

#include <cmath>

using TestSupport::PassesThrough;
using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardEllipse>;

namespace {

// Chooses the option in the open dialog and presses its OK.
void ChooseOption(Sheet &sheet, int option)
{
    WizardOptionDialog *dialog = sheet.wizard->optionDialog;
    // A failing QVERIFY returns from this helper only, so the calling test goes on with its next
    // statement.
    QVERIFY(dialog && dialog->isVisible());
    // The option has to be selected before OK is pressed, since accepting the dialog is what makes
    // the wizard write its first line.
    dialog->Select(option);
    dialog->okClicked();
}

} // namespace

// Checks the ellipse wizard by pressing through a Sheet and comparing lines, messages, boxes and
// graph windows. The topics with endpoints or foci run straight from the inputs to the graph. The
// topic with a centre and two lengths stops at its first press to ask for the direction of an
// axis, and ChooseOption() answers. Expected equations are checked twice, as text and by points
// that must lie on the curve.
class TestWizardEllipse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topicsPressByPress_data();
    void topicsPressByPress();
    void fociTopicStages_data();
    void fociTopicStages();
    void axisOption_data();
    void axisOption();
    void optionDialogClosedWithoutOk();
    void refusedInputs_data();
    void refusedInputs();
    void savedWorksheetReopens_data();
    void savedWorksheetReopens();
    void reuseOfInputs();
    void clearingKeepsTheLength();
    void graphWindowsGoWithTheWizard();
    void greyScalePrintIsBlack();
};

void TestWizardEllipse::init()
{
    // Window checks look at all graph windows of the process, so each data row has to begin with
    // none.
    TestSupport::CloseGraphWindows();
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardEllipse::cleanup()
{
    TestSupport::CloseGraphWindows();
}

void TestWizardEllipse::topicsPressByPress_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("final");
    // A flat list of x and y pairs that must lie on the final curve.
    QTest::addColumn<QList<double>>("points");
    for (int level : {0, 2, 4}) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // The centre is the midpoint (0, 2), a = 10/2 = 5 and b = 6/2 = 3. The points are the four
        // ends of the axes, for example (0, 2 + 3) = (0, 5).
        QTest::newRow(("major axis endpoints" + suffix).constData())
            << 36 << Texts({"-5", "2", "5", "2", "6"}) << level << "x^2/25 + (y - 2)^2/9 = 1"
            << "x^2/25 + (y - 2)^2/9 = 1" << QList<double>{5, 2, -5, 2, 0, 5, 0, -1};
        // Here the endpoints give b = 3 around the centre (1, 0) and the length 10 gives a = 5.
        // The minor axis is vertical, so 25 stands under x and the curve reaches from -4 to 6.
        QTest::newRow(("minor axis endpoints" + suffix).constData())
            << 37 << Texts({"1", "-3", "1", "3", "10"}) << level << "(x - 1)^2/25 + y^2/9 = 1"
            << "(x - 1)^2/25 + y^2/9 = 1" << QList<double>{1, 3, 1, -3, 6, 0, -4, 0};
    }
    // Equal lengths are accepted in this topic, and the curve is then a circle of radius 5. The
    // topic with a centre and two lengths refuses them.
    QTest::newRow("minor axis as long as the major one")
        << 37 << Texts({"-5", "0", "5", "0", "10"}) << 4 << "x^2/25 + y^2/25 = 1"
        << "x^2/25 + y^2/25 = 1" << QList<double>{5, 0, 0, 5};
    // clang-format on
}

void TestWizardEllipse::topicsPressByPress()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(int, visibility);
    QFETCH(QString, first);
    QFETCH(QString, final);
    QFETCH(QList<double>, points);
    Sheet sheet(topic, inputs, visibility);
    // The first press is made apart from the others, so that the first line can be compared while
    // it is the only one.
    sheet.Press();
    QCOMPARE(sheet.Lines(), QStringList{first});
    QVERIFY(PressUntilGraph(sheet) > 0);
    QCOMPARE(sheet.Last(), final);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    for (int i = 0; i + 1 < points.size(); i += 2)
        QVERIFY(PassesThrough(last, points.at(i), points.at(i + 1)));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    // One graph is already open, so this press opens a second window beside it.
    sheet.Press();
    QCOMPARE(sheet.wizard->graphs.Open().size(), 2);
}

void TestWizardEllipse::fociTopicStages_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("visibility");
    // The line that puts a and c into a^2 = b^2 + c^2, from which b^2 follows.
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("vertical");
    for (int level : {0, 1, 4}) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // The distances from (4, 0) to the foci are 5 and 5, so 2a = 10 and a = 5. With c = 3, b^2
        // = 25 - 9 = 16. The foci lie on the y-axis, so 25 goes under y.
        QTest::newRow(("foci on the y-axis" + suffix).constData())
            << Texts({"0", "-3", "0", "3", "4", "0"}) << level << "5^2 = b^2 + 3^2"
            << "x^2/16 + y^2/25 = 1" << true;
        // The same sum of 10 with c = 4 gives b^2 = 25 - 16 = 9, and the foci on the x-axis put 25
        // under x.
        QTest::newRow(("foci on the x-axis" + suffix).constData())
            << Texts({"-4", "0", "4", "0", "0", "3"}) << level << "5^2 = b^2 + 4^2"
            << "x^2/25 + y^2/9 = 1" << false;
    }
    // clang-format on
}

// Regression: at level 1, where 2a/2 = 10/2 is hidden, the trial that decides
// whether a = 5 shows left a result taken from the line before it (2a = 10) on
// the problem, so the next line substituted 10 for a and ended in a ∈ ∅.
void TestWizardEllipse::fociTopicStages()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, visibility);
    QFETCH(QString, relation);
    QFETCH(QString, final);
    QFETCH(bool, vertical);
    Sheet sheet(35, inputs, visibility);
    QVERIFY(PressUntilGraph(sheet) > 0);
    const QStringList shown = sheet.Lines(true);
    if (vertical)
        QCOMPARE(shown.first(), QString("Root((4 - 0)^2 + (0 - (-3))^2, 2) + "
                                        "Root((4 - 0)^2 + (0 - 3)^2, 2) = 2a"));
    // a = 5 is the answer of the first stage, at every level.
    QVERIFY(shown.contains("a = 5"));
    const int relationAt = sheet.Lines().indexOf(relation);
    // indexOf() gives -1 for a missing line. Asking for more than 0 catches that and also makes
    // sure that there is a line before it to read.
    QVERIFY(relationAt > 0);
    // Hidden lines count here, so a = 5 must come directly before the relation with no other step
    // in between.
    QCOMPARE(sheet.Lines().at(relationAt - 1), QString("a = 5"));
    QCOMPARE(sheet.Last(), final);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    // The last two inputs are the point on the ellipse. The four before them are the foci, which
    // don't lie on the curve.
    const double x3 = inputs.at(4).toDouble(), y3 = inputs.at(5).toDouble();
    QVERIFY(PassesThrough(last, x3, y3));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // The first explanation gives the formula of the foci's own orientation.
    const QString formula = Explanation::Of(sheet.page->data->FirstLine(), 0)->html;
    QVERIFY(formula.contains(vertical ? "#VERTICAL" : "#HORIZONTAL"));
    // The index was found among all lines, hidden ones included, so it can be used directly on the
    // stored lines.
    const Tree_Object *relationLine = sheet.page->data->lines[size_t(relationAt)].get();
    const QString axes = Explanation::Of(relationLine, relationLine->explanations.size() - 1)->html;
    QVERIFY(axes.contains(vertical ? "y-coordinates" : "x-coordinates"));
}

void TestWizardEllipse::axisOption_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("inputs");
    // The option's index in the dialog: 0 and 1 lay the major axis along x or y, 2 and 3 do the
    // same for the minor axis.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("first");
    // Options 0 and 3 mean the same direction, as do 1 and 2: a minor axis along y leaves the
    // major one along x.
    QTest::addColumn<bool>("horizontal");
    const QStringList centre = Texts({"1", "-2", "10", "6"});
    const QStringList origin = Texts({"0", "0", "10", "6"});
    QTest::newRow("major axis along x") << centre << 0 << "(x - 1)^2/25 + (y - (-2))^2/9 = 1"
                                        << true;
    // The lengths 10 and 6 give the halves 5 and 3, and with the major axis along y the 5 goes
    // under y. This form starts with the squares 3^2 and 5^2 still to be worked out.
    QTest::newRow("major axis along y") << centre << 1 << "(x - 1)^2/3^2 + (y - (-2))^2/5^2 = 1"
                                        << false;
    QTest::newRow("minor axis along x") << origin << 2 << "(x - 0)^2/3^2 + (y - 0)^2/5^2 = 1"
                                        << false;
    // Here the squares are already worked out and the zeros of the centre are gone, so the line is
    // in its finished form.
    QTest::newRow("minor axis along y") << origin << 3 << "x^2/25 + y^2/9 = 1" << true;
    // clang-format on
}

void TestWizardEllipse::axisOption()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, option);
    QFETCH(QString, first);
    QFETCH(bool, horizontal);
    Sheet sheet(38, inputs);
    sheet.Press();
    // The first press only opens the dialog. The line is written when the option is accepted,
    // without another press.
    QCOMPARE(sheet.LineCount(), 0);
    ChooseOption(sheet, option);
    QCOMPARE(sheet.Lines(), QStringList{first});
    const QString text = Explanation::Of(sheet.page->data->FirstLine(), 0)->html;
    QVERIFY(text.contains(horizontal ? "#HORIZONTAL" : "#VERTICAL"));
    QVERIFY(text.contains("Therefore:"));
    QVERIFY(PressUntilGraph(sheet) > 0);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    const double x0 = inputs.at(0).toDouble(), y0 = inputs.at(1).toDouble();
    // Going from the centre, the end of the major axis is 5 away and that of the minor axis 3. For
    // the centre (1, -2) and a horizontal major axis these are (6, -2) and (1, 1).
    QVERIFY(PassesThrough(last, horizontal ? x0 + 5 : x0 + 3, y0));
    QVERIFY(PassesThrough(last, x0, horizontal ? y0 + 3 : y0 + 5));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

void TestWizardEllipse::optionDialogClosedWithoutOk()
{
    Sheet sheet(38, Texts({"1", "-2", "10", "6"}));
    sheet.Press();
    // A QPointer turns null if closing the dialog also deletes it, where a plain pointer would be
    // left dangling.
    QPointer<WizardOptionDialog> first = sheet.wizard->optionDialog;
    QVERIFY(first && first->isVisible());
    first->close();
    QCOMPARE(sheet.LineCount(), 0);
    // Closing the dialog counts as no answer: nothing is written, and the next press asks again
    // instead of going on with a default.
    sheet.Press();
    QVERIFY(sheet.wizard->optionDialog && sheet.wizard->optionDialog->isVisible());
    QCOMPARE(sheet.LineCount(), 0);
    ChooseOption(sheet, 0);
    QCOMPARE(sheet.LineCount(), 1);
}

void TestWizardEllipse::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusBox");
    const QString none = "These points do not determine an ellipse.";
    const QString negativeMinor = "The length of the minor axis can not be negative.";
    const QString longMinor = "The minor axis should be shorter than the major axis.";
    const QString negativeMajor = "The length of the major axis can not be negative.";
    // Only the beginning of the message is given, which is enough because the test compares with
    // startsWith().
    const QString shortMajor = "The length of the major axis should be";
    QTest::newRow("equal foci") << 35 << Texts({"1", "1", "1", "1", "3", "4"}) << none << -1;
    // The foci (0, 0) and (1, 1) share neither x nor y, so their axis is parallel to neither
    // coordinate axis.
    QTest::newRow("slanted foci") << 35 << Texts({"0", "0", "1", "1", "3", "4"}) << none << -1;
    // The distances to the foci are 6 and 0, and their sum equals the distance of 6 between them.
    // That leaves a segment, not an ellipse.
    QTest::newRow("point on a focus") << 35 << Texts({"0", "-3", "0", "3", "0", "3"}) << none
                                      << -1;
    // Again the sum is only the distance between the foci: 5 + 3 = 8. A point must lie off that
    // segment to make an ellipse.
    QTest::newRow("point between the foci")
        << 35 << Texts({"-4", "0", "4", "0", "1", "0"}) << none << -1;
    QTest::newRow("negative minor axis") << 36 << Texts({"-5", "2", "5", "2", "-1"})
                                         << negativeMinor << -1;
    // The endpoints are 10 apart, so a minor axis of 11 is refused, and the focus goes to the
    // length because that is the box to change.
    QTest::newRow("minor axis too long") << 36 << Texts({"-5", "2", "5", "2", "11"}) << longMinor
                                         << 4;
    QTest::newRow("minor axis 0") << 36 << Texts({"-5", "2", "5", "2", "0"}) << none << -1;
    // Both the endpoints and the length are unusable here, and the message about the points is the
    // one expected.
    QTest::newRow("coinciding endpoints") << 36 << Texts({"2", "2", "2", "2", "0"}) << none << -1;
    QTest::newRow("negative major axis") << 37 << Texts({"1", "-3", "1", "3", "-10"})
                                         << negativeMajor << -1;
    // The endpoints of the minor axis are 6 apart, so a major axis of 5 is too short.
    QTest::newRow("minor axis longer than the major")
        << 37 << Texts({"1", "-3", "1", "3", "5"}) << shortMajor << 4;
    QTest::newRow("coinciding minor endpoints") << 37 << Texts({"1", "3", "1", "3", "5"})
                                                << none << -1;
    QTest::newRow("equal axes") << 38 << Texts({"0", "0", "6", "6"}) << shortMajor << -1;
    QTest::newRow("negative minor length") << 38 << Texts({"0", "0", "4", "-6"})
                                           << negativeMinor << 3;
    // Both lengths are bad, but only one message may appear, and it is the one for the major axis.
    // A length of 0 gets the same message as a negative one.
    QTest::newRow("zero major length") << 38 << Texts({"0", "0", "0", "-6"}) << negativeMajor
                                       << 2;
    QTest::newRow("length 5/0") << 36 << Texts({"-5", "2", "5", "2", "5/0"})
                                << "Can not divide by zero." << 4;
    // clang-format on
}

void TestWizardEllipse::refusedInputs()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(int, focusBox);
    Sheet sheet(topic, inputs);
    sheet.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.page.get()));
    sheet.page->activateWindow();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 0);
    // The lengths are checked before the question about the axis, so a refused input must not open
    // the dialog.
    QVERIFY(!sheet.wizard->optionDialog);
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY2(sheet.Messages().at(0).startsWith(message), qPrintable(sheet.Messages().at(0)));
    if (focusBox >= 0)
        QCOMPARE(QApplication::focusWidget(), sheet.wizard->Boxes().at(focusBox));
    QVERIFY(sheet.wizard->inputsEditable);
}

void TestWizardEllipse::savedWorksheetReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("visibility");
    // Presses made after the option has been chosen, or from the start in the rows without one.
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("option");
    // The number of steps as saved. Presses that only open graphs aren't in it: the first row
    // presses three times after its option and still saves 1.
    QTest::addColumn<QString>("count");
    // The numbers of the standard form are worked out in one line, which
    // the graph follows: no road through the general form.
    QTest::newRow("axes and centre after its option")
        << 38 << Texts({"1", "-2", "10", "6"}) << 4 << 3 << 1 << "1";
    // Saved with no press at all, so there is no option and no line, and only the inputs have to
    // survive.
    QTest::newRow("axes and centre before its option")
        << 38 << Texts({"1", "-2", "10", "6"}) << 4 << 0 << -1 << "0";
    QTest::newRow("foci at level None") << 35 << Texts({"0", "-3", "0", "3", "4", "0"}) << 0 << 3
                                        << -1 << "3";
    QTest::newRow("foci at level All") << 35 << Texts({"0", "-3", "0", "3", "4", "0"}) << 4 << 6
                                       << -1 << "6";
    // clang-format on
}

void TestWizardEllipse::savedWorksheetReopens()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(int, visibility);
    QFETCH(int, presses);
    QFETCH(int, option);
    QFETCH(QString, count);
    Sheet sheet(topic, inputs, visibility);
    if (option >= 0) {
        sheet.Press();
        ChooseOption(sheet, option);
    }
    for (int i = 0; i < presses; ++i)
        sheet.Press();
    QDomDocument document;
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    const QDomElement page = root.firstChildElement("wizard");
    const QDomElement values = page.firstChildElement("values");
    QCOMPARE(values.attribute("x1"), inputs.at(0));
    QCOMPARE(values.attribute("y1"), inputs.at(1));
    // The attribute is written only after a choice, so a reopened worksheet can tell an unanswered
    // question from option 0.
    QCOMPARE(values.hasAttribute("Option"), option >= 0);
    if (option >= 0)
        QCOMPARE(values.attribute("Option"), QString::number(option));
    // The sixth box, the y of the point on the ellipse, has an attribute name of its own beside
    // those of the foci.
    if (topic == 35)
        QCOMPARE(values.attribute("fy1"), inputs.at(5));
    QCOMPARE(page.firstChildElement("count").text(), count);
    TestSupport::CloseGraphWindows();

    // The new sheet isn't given the row's level. The shown lines can only match below if the level
    // is restored along with the steps.
    Sheet reopened(topic, {});
    QString error;
    QVERIFY(reopened.page->LoadXml(page, &error));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QCOMPARE(reopened.Lines(true), sheet.Lines(true));
    // The replay must take the saved option by itself. Reopening neither asks the user again nor
    // opens a graph.
    QVERIFY(!reopened.wizard->optionDialog);
    QVERIFY(reopened.wizard->graphs.Open().isEmpty());
    QVERIFY(reopened.Messages().isEmpty());
    QStringList texts;
    for (const InputBox *box : reopened.wizard->Boxes())
        texts << box->text();
    QCOMPARE(texts, inputs);
}

void TestWizardEllipse::reuseOfInputs()
{
    // Only the point on the ellipse is filled in. Without any coordinate of a focus there is
    // nothing to offer.
    Sheet pointOnly(35, Texts({"", "", "", "", "4", "0"}));
    QVERIFY(!pointOnly.wizard->CanReuseData(WizardType(35)));
    // A single coordinate of a focus is enough for the same topic, but it is offered to none of
    // the others tried, neither ellipse nor circle.
    Sheet focus(35, Texts({"", "-3", "", "", "", ""}));
    QVERIFY(focus.wizard->CanReuseData(WizardType(35)));
    for (int other : {36, 37, 38, 28})
        QVERIFY(!focus.wizard->CanReuseData(WizardType(other)));
    Sheet full(36, Texts({"-5", "2", "5", "2", "6"}));
    Sheet copy(36, {}, 4, full.wizard->CreateWizardData());
    QStringList texts;
    for (const InputBox *box : copy.wizard->Boxes())
        texts << box->text();
    QCOMPARE(texts, Texts({"-5", "2", "5", "2", "6"}));
    // Topics 36 and 37 have the same number of boxes, but the endpoints belong to different axes,
    // so nothing is carried over.
    Sheet other(37, {}, 4, full.wizard->CreateWizardData());
    for (const InputBox *box : other.wizard->Boxes())
        QVERIFY(box->text().isEmpty());
}

void TestWizardEllipse::clearingKeepsTheLength()
{
    Sheet sheet(36, Texts({"-5", "2", "5", "2", "6"}));
    sheet.Press();
    // Clearing removes the lines and the coordinates of the endpoints, but the length in the last
    // box stays.
    sheet.page->NewProblem();
    QCOMPARE(sheet.LineCount(), 0);
    QStringList texts;
    for (const InputBox *box : sheet.wizard->Boxes())
        texts << box->text();
    QCOMPARE(texts, Texts({"", "", "", "", "6"}));
}

void TestWizardEllipse::graphWindowsGoWithTheWizard()
{
    auto sheet = std::make_unique<Sheet>(36, Texts({"-5", "2", "5", "2", "6"}));
    QVERIFY(PressUntilGraph(*sheet) > 0);
    sheet->Press();
    const QList<GraphData *> windows = sheet->wizard->graphs.Open();
    QCOMPARE(windows.size(), 2);
    // The wizard has to notice that the window is gone, so that the remaining one becomes its
    // newest.
    delete windows.at(0);
    QCOMPARE(sheet->wizard->graphs.Newest(), windows.at(1));
    // Zooming after the other window was deleted shows that the remaining one still works with the
    // wizard.
    windows.at(1)->ZoomInAction()->trigger();
    sheet.reset();
    // No deferred deletions are delivered here, so the window must be gone as soon as the wizard
    // is destroyed.
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

void TestWizardEllipse::greyScalePrintIsBlack()
{
    Sheet sheet(35, Texts({"0", "-3", "0", "3", "4", "0"}));
    for (const bool colour : {false, true}) {
        // The form is printed without a single press. Grey must lose all red and still leave dark
        // ink, which a blank page would not.
        const TestSupport::PrintedInk ink = TestSupport::PrintFormInk(sheet.wizard, colour);
        if (colour)
            QVERIFY(ink.red > 0);
        else
            QVERIFY(ink.red == 0 && ink.dark > 0);
    }
}

// This defines a main() of its own, so these tests are built as a separate program from those of
// the circle.
QTEST_MAIN(TestWizardEllipse)
#include "tst_wizardellipse.moc"
