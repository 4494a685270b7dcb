// The circle wizard through its page: the lines of each topic press by press, the refused inputs
// with their messages, the graph windows, saving and reopening, reuse and printing.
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
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/WizardCircle.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using TestSupport::PassesThrough;
using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardCircle>;

// Drives the circle wizard through a Sheet, which pairs a page with its wizard, and compares the
// lines, messages, input boxes and graph windows that result. The _data slots supply rows of
// inputs and expected text, and the slot of the same name runs once for each row. Most tests
// follow one path: fill the boxes or the first line, press until a graph opens, then read the
// lines back as text and evaluate the last one at known points. Package values and open graph
// windows are shared by the whole process, so init() and cleanup() bring them to a known state
// around each run. The last test leaves the Sheet out and starts the wizard from the application
// window.
class TestWizardCircle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and again for each data
    // row, so no row starts with windows from the row before.
    void init();
    void cleanup();
    void boxTopicsPressByPress_data();
    void boxTopicsPressByPress();
    void typedEquationEndsWithRadiusOrCentre_data();
    void typedEquationEndsWithRadiusOrCentre();
    void threePointsOneShownLinePerPress_data();
    void threePointsOneShownLinePerPress();
    void threePointsEndWithFinishedNumbers_data();
    void threePointsEndWithFinishedNumbers();
    void refusedInputs_data();
    void refusedInputs();
    void refusedTypedEquations_data();
    void refusedTypedEquations();
    void savedWorksheetReopensWithTheSameLines();
    void reuseConvertsRadiusAndDiameter();
    void threePointWorksheetSeedsRelatedTopics();
    void graphWindowsGoWithTheWizard();
    void greyScalePrintIsBlack();
    void chooserStartsTheCircleWizard();
};

void TestWizardCircle::init()
{
    // Several tests count the open graph windows of the whole process, so a window left open here
    // would change their result.
    TestSupport::CloseGraphWindows();
    // Saved lines are read with every node type the package allows.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardCircle::cleanup()
{
    // This also runs after a failed check, because QVERIFY and QCOMPARE return early from the test
    // function and skip whatever closing it would have done itself.
    TestSupport::CloseGraphWindows();
}

void TestWizardCircle::boxTopicsPressByPress_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    // The texts go into the boxes in order: the centre's x and y first, then the radius, the
    // diameter or the second point.
    QTest::addColumn<QStringList>("inputs");
    // An empty list means that the row leaves the wording of the lines open and checks only their
    // number and the circle they end in.
    QTest::addColumn<QStringList>("lines");
    // The expected circle is given as numbers, apart from the text, so the last line is tested by
    // its meaning even where no lines are listed.
    QTest::addColumn<double>("centreX");
    QTest::addColumn<double>("centreY");
    QTest::addColumn<double>("radius");
    // The first line only substitutes, which is why -3 stands in brackets after the minus sign.
    // The second turns x - (-3) into x + 3 and 5^2 into 25.
    QTest::newRow("centre and radius")
        << 28 << Texts({"-3", "2", "5"})
        << QStringList{"(x - (-3))^2 + (y - 2)^2 = 5^2", "(x + 3)^2 + (y - 2)^2 = 25"} << -3.0
        << 2.0 << 5.0;
    QTest::newRow("centre and radius 1/2") << 28 << Texts({"0", "0", "1/2"}) << QStringList()
                                           << 0.0 << 0.0 << 0.5;
    // The radius is worked out inside the equation: 10/2 is factored to 2·5/2, reduced to 5 and
    // then squared to 25. That makes four lines, so the fifth press is the one that opens the
    // graph.
    QTest::newRow("centre and diameter")
        << 29 << Texts({"1", "2", "10"})
        << QStringList{"(x - 1)^2 + (y - 2)^2 = (10/2)^2", "(x - 1)^2 + (y - 2)^2 = (2·5/2)^2",
                       "(x - 1)^2 + (y - 2)^2 = 5^2", "(x - 1)^2 + (y - 2)^2 = 25"}
        << 1.0 << 2.0 << 5.0;
    // The squared distance between the points takes the place of r^2: (4 - 1)^2 + (5 - 1)^2 = 9 +
    // 16 = 25, so the radius is 5 and no root is needed.
    QTest::newRow("centre and point")
        << 30 << Texts({"1", "1", "4", "5"})
        << QStringList{"(x - 1)^2 + (y - 1)^2 = (4 - 1)^2 + (5 - 1)^2",
                       "(x - 1)^2 + (y - 1)^2 = 3^2 + 4^2", "(x - 1)^2 + (y - 1)^2 = 9 + 16",
                       "(x - 1)^2 + (y - 1)^2 = 25"}
        << 1.0 << 1.0 << 5.0;
    // The centre is the midpoint, (-1 + 3)/2 = 1 and 0, and the radius is half the distance of 4
    // between the endpoints.
    QTest::newRow("endpoints of a diameter") << 31 << Texts({"-1", "0", "3", "0"})
                                             << QStringList() << 1.0 << 0.0 << 2.0;
    // clang-format on
}

void TestWizardCircle::boxTopicsPressByPress()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, lines);
    QFETCH(double, centreX);
    QFETCH(double, centreY);
    QFETCH(double, radius);
    Sheet sheet(topic, inputs);
    // The result includes the press that opened the graph, so it is one more than the number of
    // lines the presses wrote.
    const int presses = PressUntilGraph(sheet);
    QVERIFY(presses > 0);
    // One line a press, and the press after the last line opens the graph.
    QCOMPARE(sheet.LineCount(), presses - 1);
    // The count above already holds for every row. The texts are compared only where the row lists
    // them.
    if (!lines.isEmpty())
        QCOMPARE(sheet.Lines(), lines);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    const Node_Object *last = sheet.page->data->LastLine()->root;
    // The angles are in radians and give four points spread around the expected circle. An
    // equation with a wrong centre or radius can't hold at all of them.
    for (const double angle : {0.0, 1.0, 2.5, 4.0})
        QVERIFY(PassesThrough(last, centreX + radius * std::cos(angle),
                              centreY + radius * std::sin(angle)));
    // The centre must not satisfy the equation. Without this check a last line that is true
    // everywhere, such as 25 = 25, would pass the loop above.
    QVERIFY(!PassesThrough(last, centreX, centreY));
    // The first line explains the topic's formula.
    QVERIFY(sheet.wizard->ExplanationNeeded() || sheet.page->data->currentIndex != 0);
    QCOMPARE(sheet.page->data->FirstLine()->explanations.size(), size_t(1));
    QVERIFY(Explanation::Of(sheet.page->data->FirstLine(), 0)->html.contains("#CIRCLE"));
    // Each further press opens one more window.
    sheet.Press();
    // PressUntilGraph() left one window open and the extra press adds the second. The line count
    // stays as it was, because a solved worksheet gets graphs and no more lines.
    QCOMPARE(sheet.wizard->graphs.Open().size(), 2);
    QCOMPARE(sheet.LineCount(), presses - 1);
}

void TestWizardCircle::typedEquationEndsWithRadiusOrCentre_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("lines");
    // The level changes which steps are shown, yet the number of lines and the answer are expected
    // to be the same for all five levels.
    for (int level = 0; level <= 4; ++level) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // Completing the squares gives (x - 2)^2 + (y + 3)^2 = 3 + 4 + 9 = 16, hence r = 4.
        QTest::newRow(("radius by completing the squares" + suffix).constData())
            << 32 << "x^2 + y^2 - 4x + 6y - 3 = 0" << level << "r = 4" << 8;
        // The equation is already in standard form, so the centre follows in one step: two lines
        // with the typed one. The line text writes the pair with a dot between the coordinates.
        QTest::newRow(("centre read at once" + suffix).constData())
            << 33 << "(x - 2)^2 + (y + 1)^2 = 9" << level << "c = (2·-1)" << 2;
    }
    // Without linear terms there is no square to complete, so x^2 + y^2 = 9 also gives its centre
    // in the second line.
    QTest::newRow("centre of a circle at the origin") << 33 << "x^2 + y^2 = 9" << 4
                                                      << "c = (0·0)" << 2;
    // clang-format on
}

void TestWizardCircle::typedEquationEndsWithRadiusOrCentre()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(int, visibility);
    QFETCH(QString, final);
    QFETCH(int, lines);
    Sheet sheet(topic, {}, visibility);
    // This topic takes no box inputs. Its equation is the first line of the page and has to be
    // there before the first press.
    sheet.page->SetFirstLineText(typed);
    const int presses = PressUntilGraph(sheet);
    // The typed line exists without a press and the last press opens a graph instead of writing a
    // line. The two cancel out, so presses and lines are equal: 8 lines are 1 typed and 7 written,
    // and the eighth press draws.
    QCOMPARE(presses, lines);
    QCOMPARE(sheet.Last(), final);
    // Every line is shown, whatever the level.
    QCOMPARE(sheet.Lines(true).size(), lines);
    // The highest level tried here is 4, so a step level of 5 or more puts the answer above all of
    // them.
    QVERIFY(sheet.page->data->LastLine()->stepLevel >= 5);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    const QString text = Explanation::Of(sheet.page->data->LastLine(), 0)->html;
    QVERIFY(text.contains(topic == 32 ? "the radius is equal to" : "the center point is equal to"));
    if (lines > 2)
        QVERIFY(
            Explanation::Of(sheet.page->data->lines[1].get(), 0)->html.contains("#GRAPHABLE_FORM"));
    QVERIFY(sheet.wizard->solved);
}

void TestWizardCircle::threePointsOneShownLinePerPress_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    for (int level = 0; level <= 4; ++level)
        QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    // clang-format on
}

void TestWizardCircle::threePointsOneShownLinePerPress()
{
    QFETCH(int, visibility);
    // The points are (0, 0), (4, 0) and (0, 2). Their circle has centre (2, 1) and r^2 = 4 + 1 =
    // 5, which the lines below reach step by step.
    Sheet sheet(34, Texts({"0", "0", "4", "0", "0", "2"}), visibility);
    int press = 0;
    // The limit of 80 presses ends the loop if no graph ever opens, and the check after the loop
    // then reports it.
    while (sheet.wizard->graphs.Open().isEmpty() && press < 80) {
        // Only shown lines are counted. A press may write hidden lines as well, but it has to add
        // exactly one that the user sees. The press that opens the graph is left out of the
        // comparison.
        const int before = sheet.Lines(true).size();
        sheet.Press();
        ++press;
        if (sheet.wizard->graphs.Open().isEmpty())
            QCOMPARE(sheet.Lines(true).size(), before + 1);
    }
    QVERIFY(!sheet.wizard->graphs.Open().isEmpty());
    // Called without an argument, Lines() returns the hidden lines too, so the fixed positions 0
    // to 3 below mean the same stage at every level.
    const QStringList lines = sheet.Lines();
    QCOMPARE(lines.at(0), QString("(x1 - a)^2 + (y1 - b)^2 = r^2; (x2 - a)^2 + (y2 - b)^2 = r^2; "
                                  "(x3 - a)^2 + (y3 - b)^2 = r^2"));
    QCOMPARE(lines.at(1), QString("(0 - a)^2 + (0 - b)^2 = r^2; (4 - a)^2 + (0 - b)^2 = r^2; "
                                  "(0 - a)^2 + (2 - b)^2 = r^2"));
    // The squares are expanded, for example (4 - a)^2 to a^2 - 8a + 16, so that a^2, b^2 and r^2
    // stand alone and cancel in the next stage.
    QCOMPARE(lines.at(2), QString("a^2 + b^2 = r^2; a^2 - 8a + 16 + b^2 = r^2; "
                                  "a^2 + b^2 - 4b + 4 = r^2"));
    // The third equation is subtracted from the other two and stays itself. What is left is
    // linear: -(-4b + 4) = 0 gives b = 1, and then -8a + 16 = 0 gives a = 2.
    QCOMPARE(lines.at(3), QString("-(-4b + 4) = 0; -8a + 16 - (-4b + 4) = 0; "
                                  "a^2 + b^2 - 4b + 4 = r^2"));
    // The third equation was kept for this step: with a and b known it gives r^2 = 4 + (1 - 4 + 4)
    // = 5.
    QVERIFY(lines.contains("a = 2; b = 1; 2^2 + (1^2 - 4·1 + 4) = r^2"));
    QVERIFY(lines.contains("a = 2; b = 1; r = 5^1/2"));
    QVERIFY(lines.contains("(x - 2)^2 + (y - 1)^2 = (5^1/2)^2"));
    QCOMPARE(sheet.Last(), QString("(x - 2)^2 + (y - 1)^2 = 5"));
    const Node_Object *last = sheet.page->data->LastLine()->root;
    QVERIFY(PassesThrough(last, 0, 0));
    QVERIFY(PassesThrough(last, 4, 0));
    QVERIFY(PassesThrough(last, 0, 2));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // The stage lines carry the wizard's own texts.
    const Tree_Object *subtraction = sheet.page->data->lines[3].get();
    QVERIFY(Explanation::Of(subtraction, subtraction->explanations.size() - 1)
                ->html.contains("we subtract"));
    // The position of the line that takes the root is not fixed, so every explanation of every
    // line is searched for the sentence about the positive root.
    bool positiveRoot = false;
    for (const auto &line : sheet.page->data->lines)
        for (size_t i = 0; i < line->explanations.size(); ++i)
            positiveRoot = positiveRoot ||
                           Explanation::Of(line.get(), i)->html.contains("only keep the positive");
    QVERIFY(positiveRoot);
}

void TestWizardCircle::threePointsEndWithFinishedNumbers_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("visibility");
    // The last line that still gives r^2, with the number worked out and the root not yet taken.
    QTest::addColumn<QString>("squared");
    QTest::addColumn<QString>("final");
    // The line that gives the radius.
    QTest::addColumn<QString>("radius");
    for (int level = 0; level <= 4; ++level) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // Regression: the root of 5·13/3^2 was taken of each prime, and the
        // radius read 5^(1/2)·13^(1/2)/3.
        QTest::newRow(("r^2 = 5·13/3^2 is worked out before its root" + suffix).constData())
            << Texts({"0", "0", "1", "5", "-1", "1"}) << level << "a = 4/3; b = 7/3; 65/9 = r^2"
            << "(x - 4/3)^2 + (y - 7/3)^2 = 65/9" << "a = 4/3; b = 7/3; r = 65^1/2/3";
        QTest::newRow(("r^2 of whole numbers" + suffix).constData())
            << Texts({"0", "0", "4", "0", "0", "2"}) << level << "a = 2; b = 1; 5 = r^2"
            << "(x - 2)^2 + (y - 1)^2 = 5" << "a = 2; b = 1; r = 5^1/2";
        // With centre (1, 8) the sum is 1 + 64. It has to be added up to 65 before the root,
        // although 64 is a power by itself.
        QTest::newRow(("r^2 = 1 + 2^6 is worked out" + suffix).constData())
            << Texts({"0", "0", "2", "0", "0", "16"}) << level << "a = 1; b = 8; 65 = r^2"
            << "(x - 1)^2 + (y - 8)^2 = 65" << "a = 1; b = 8; r = 65^1/2";
        // Here r^2 = 1/4 + 9/4 = 5/2, and neither part is a square, so the root stays in both
        // numerator and denominator.
        QTest::newRow(("r^2 = 5/2" + suffix).constData())
            << Texts({"0", "0", "1", "0", "0", "3"}) << level << "a = 1/2; b = 3/2; 5/2 = r^2"
            << "(x - 1/2)^2 + (y - 3/2)^2 = 5/2" << "a = 1/2; b = 3/2; r = 5^1/2/2^1/2";
    }
    // clang-format on
}

void TestWizardCircle::threePointsEndWithFinishedNumbers()
{
    QFETCH(QStringList, points);
    QFETCH(int, visibility);
    QFETCH(QString, squared);
    QFETCH(QString, final);
    QFETCH(QString, radius);
    // Solve all, as the user runs it.
    Sheet sheet(34, points, visibility);
    sheet.PressAll();
    QCOMPARE(sheet.Last(), final);
    // The root of r^2 is taken of a finished number, which is shown.
    const QStringList lines = sheet.Lines(true);
    // Many lines end in r^2, from the general equations on. The loop doesn't stop at a match, so
    // each variable keeps the last one: the finished r^2 and the finished radius.
    QString beforeRoot;
    QString radiusLine;
    for (const QString &line : lines) {
        if (line.endsWith("= r^2"))
            beforeRoot = line;
        if (line.contains("; r = "))
            radiusLine = line;
    }
    QCOMPARE(beforeRoot, squared);
    QCOMPARE(radiusLine, radius);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    const Node_Object *last = sheet.page->data->LastLine()->root;
    // The list is flat, x then y, so the loop moves in steps of two. The circle found must pass
    // through all three points it was made from.
    for (int i = 0; i + 1 < points.size(); i += 2)
        QVERIFY(PassesThrough(last, WizardCircle::StringToDouble(points.at(i)),
                              WizardCircle::StringToDouble(points.at(i + 1))));
}

void TestWizardCircle::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    // The index of the box that must have the focus after the refusal, or -1 where the row makes
    // no claim about it.
    QTest::addColumn<int>("focusBox");
    const QString radius = "The radius of a circle must be a positive number.";
    const QString diameter = "The diameter of a circle must be a positive number.";
    const QString line = "Please, make sure the three points you enter do not lie on one same line.";
    const QString infinite = "Can not divide by zero.";
    QTest::newRow("radius 0") << 28 << Texts({"1", "2", "0"}) << radius << 2;
    QTest::newRow("radius -2") << 28 << Texts({"1", "2", "-2"}) << radius << 2;
    QTest::newRow("diameter 0") << 29 << Texts({"1", "2", "0"}) << diameter << 2;
    // The boxes are compared by value, not by text: 1.0 equals 1, so the point is the centre and
    // the radius would be 0.
    QTest::newRow("point at the centre") << 30 << Texts({"1", "1", "1.0", "1"}) << radius << 2;
    QTest::newRow("equal endpoints") << 31 << Texts({"2", "3", "2", "3"}) << radius << 2;
    QTest::newRow("points on a line") << 34 << Texts({"0", "0", "1", "1", "2", "2"}) << line
                                      << -1;
    // Two equal points lie on one line with any third point, so this is refused with the same
    // message as three points in a row.
    QTest::newRow("equal points") << 34 << Texts({"1", "1", "1", "1", "3", "4"}) << line << -1;
    // The points lie on y = 3x, but tenths have no exact binary form, so 0.1·0.9 - 0.3·0.3 need
    // not come out as exactly zero in floating point. The wizard must still see the line.
    QTest::newRow("points on a line in tenths")
        << 34 << Texts({"0", "0", "0.1", "0.3", "0.3", "0.9"}) << line << -1;
    QTest::newRow("centre 5/0") << 28 << Texts({"5/0", "2", "3"}) << infinite << 0;
    // clang-format on
}

void TestWizardCircle::refusedInputs()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(int, focusBox);
    Sheet sheet(topic, inputs);
    // QApplication::focusWidget() is null while no window of the program is active, so the page is
    // shown, waited for and activated before the press.
    sheet.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.page.get()));
    sheet.page->activateWindow();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.Messages().size(), 1);
    // Only the first 20 characters are compared. That is enough to tell the four messages apart,
    // since radius and diameter already differ at the fifth character.
    QVERIFY2(sheet.Messages().at(0).startsWith(message.left(20)),
             qPrintable(sheet.Messages().at(0)));
    if (focusBox >= 0)
        QCOMPARE(QApplication::focusWidget(), sheet.wizard->Boxes().at(focusBox));
    QVERIFY(sheet.wizard->inputsEditable);
}

void TestWizardCircle::refusedTypedEquations_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The count includes the typed line, so 1 means that the press added nothing.
    QTest::addColumn<int>("lines");
    QTest::newRow("a line") << "x + y = 1" << "Please, enter the equation of a circle." << 1;
    QTest::newRow("other letters") << "x + z = 1"
                                   << "The equation needs to be expressed using\nx and y as the "
                                      "only variables."
                                   << 1;
    // The terms x^2/4 and y^2/9 have different coefficients, so no radius fits. The message is the
    // one a straight line gets.
    QTest::newRow("an ellipse") << "x^2/4 + y^2/9 = 1" << "Please, enter the equation of a circle."
                                << 1;
    QTest::newRow("nothing typed") << "" << "" << 1;
    // clang-format on
}

void TestWizardCircle::refusedTypedEquations()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, lines);
    Sheet sheet(32, {});
    // For the empty row the first line is left untouched, as the page creates it, instead of being
    // set to an empty text.
    if (!typed.isEmpty())
        sheet.page->SetFirstLineText(typed);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), lines);
    if (message.isEmpty()) {
        // With nothing typed, the page may stay silent or show a message, as long as it doesn't
        // speak of a circle.
        QVERIFY(sheet.Messages().isEmpty() || !sheet.Messages().at(0).contains("circle"));
    } else {
        QCOMPARE(sheet.Messages(), QStringList{message});
        // The typed line stays for the user to mend.
        QVERIFY(sheet.page->editable);
    }
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

void TestWizardCircle::savedWorksheetReopensWithTheSameLines()
{
    Sheet sheet(29, Texts({"1", "2", "6"}));
    // Each press writes one line: (6/2)^2, (2·3/2)^2 and 3^2. The worksheet is therefore saved
    // before its end, with a count of 3.
    for (int i = 0; i < 3; ++i)
        sheet.Press();
    QDomDocument document;
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    // SaveXml() appends its own element to the root it is given, so the wizard's part is looked up
    // below the workspace element.
    const QDomElement page = root.firstChildElement("wizard");
    const QDomElement values = page.firstChildElement("values");
    QCOMPARE(values.attribute("y1"), QString("2"));
    QCOMPARE(values.attribute("x1"), QString("1"));
    QCOMPARE(values.attribute("Diameter"), QString("6"));
    // The order of the elements is checked too: count comes directly after values.
    QCOMPARE(values.nextSiblingElement().tagName(), QString("count"));
    QCOMPARE(values.nextSiblingElement().text(), QString("3"));

    // This sheet starts without inputs, so whatever its boxes and lines hold after loading comes
    // from the XML.
    Sheet reopened(29, {});
    QString error;
    QVERIFY(reopened.page->LoadXml(page, &error));
    QCOMPARE(reopened.wizard->diameterBox->text(), QString("6"));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QVERIFY(reopened.Messages().isEmpty());
    // Loading must not open a graph. The only windows allowed are those the first sheet already
    // had.
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty() ||
            TestSupport::OpenGraphWindows().size() == sheet.wizard->graphs.Open().size());

    // A typed equation is saved as line 0 and replayed.
    Sheet typed(32, {});
    typed.page->SetFirstLineText("x^2 + y^2 = 25");
    typed.Press();
    QDomDocument typedDocument;
    QDomElement typedRoot = typedDocument.createElement("workspace");
    typedDocument.appendChild(typedRoot);
    typed.page->SaveXml(typedDocument, typedRoot);
    Sheet typedAgain(32, {});
    QVERIFY2(typedAgain.page->LoadXml(typedRoot.firstChildElement("wizard"), &error),
             qPrintable(error + typedDocument.toString()));
    // Both the typed equation and the one line written by the press come back, so the replay took
    // the same step again.
    QCOMPARE(typedAgain.Lines(), QStringList({"x^2 + y^2 = 25", "r = 5"}));
}

void TestWizardCircle::reuseConvertsRadiusAndDiameter()
{
    Sheet radius(28, Texts({"1", "2", "5"}));
    QVERIFY(radius.wizard->CanReuseData(WizardType(29)));
    // The last argument hands the new sheet the data of another worksheet. Its own inputs are
    // empty, so the boxes show what the wizard made of that data: 5 becomes the diameter 10, and
    // below 10 becomes 5 again.
    Sheet diameter(29, {}, 4, radius.wizard->CreateWizardData());
    QCOMPARE(diameter.wizard->box1->text(), QString("1"));
    QCOMPARE(diameter.wizard->box2->text(), QString("2"));
    QCOMPARE(diameter.wizard->diameterBox->text(), QString("10"));
    Sheet back(28, {}, 4, diameter.wizard->CreateWizardData());
    QCOMPARE(back.wizard->radiusBox->text(), QString("5"));
    Sheet odd(29, Texts({"0", "0", "7"}));
    Sheet half(28, {}, 4, odd.wizard->CreateWizardData());
    // Half of a whole number is written as a decimal, 7/2 as 3.5, while a fraction stays one: 1/3
    // doubles to 2/3 and not to a rounded decimal.
    QCOMPARE(half.wizard->radiusBox->text(), QString("3.5"));
    Sheet fraction(28, Texts({"0", "0", "1/3"}));
    Sheet doubled(29, {}, 4, fraction.wizard->CreateWizardData());
    QCOMPARE(doubled.wizard->diameterBox->text(), QString("2/3"));
}

void TestWizardCircle::threePointWorksheetSeedsRelatedTopics()
{
    Sheet points(34, Texts({"1", "2", "3", "4", "5", "7"}));
    for (int target : {28, 29, 30, 31, 34})
        QVERIFY(points.wizard->CanReuseData(WizardType(target)));
    // Topic 32 begins with a typed equation and has no boxes that the points could fill.
    QVERIFY(!points.wizard->CanReuseData(WizardType(32)));
    // The first two of the three points are used, as the endpoints here and as centre and point
    // below. The third, (5, 7), is dropped.
    Sheet endpoints(31, {}, 4, points.wizard->CreateWizardData());
    QCOMPARE(endpoints.wizard->Boxes().at(2)->text(), QString("3"));
    QCOMPARE(endpoints.wizard->Boxes().at(3)->text(), QString("4"));
    Sheet centrePoint(30, {}, 4, points.wizard->CreateWizardData());
    QStringList texts;
    for (const InputBox *box : centrePoint.wizard->Boxes())
        texts << box->text();
    QCOMPARE(texts, Texts({"1", "2", "3", "4"}));
    // An empty worksheet offers nothing, not even to its own topic.
    Sheet empty(28, {});
    QVERIFY(!empty.wizard->CanReuseData(WizardType(28)));
}

void TestWizardCircle::graphWindowsGoWithTheWizard()
{
    // The sheet is held by a pointer so that it can be destroyed in the middle of the test, while
    // its windows are still open.
    auto sheet = std::make_unique<Sheet>(28, Texts({"0", "0", "2"}));
    PressUntilGraph(*sheet);
    sheet->Press();
    QList<GraphData *> windows = sheet->wizard->graphs.Open();
    QCOMPARE(windows.size(), 2);
    // This is what closing a window amounts to. The wizard must drop it from its list, or later
    // calls would use a deleted window.
    delete windows.at(0);
    QCOMPARE(sheet->wizard->graphs.Open(), QList<GraphData *>{windows.at(1)});
    // Zooming the other window redraws it through the wizard.
    windows.at(1)->ZoomInAction()->trigger();
    QVERIFY(windows.at(1)->Wizard() != nullptr);
    sheet.reset();
    // Objects released with deleteLater() wait for the event loop, which doesn't run here, so
    // their deletion is delivered by hand before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

void TestWizardCircle::greyScalePrintIsBlack()
{
    Sheet sheet(34, Texts({"1", "2", "3", "4", "5", "7"}));
    for (const bool colour : {false, true}) {
        // No press is made: the form itself is printed. In colour it must contain red, and in grey
        // no red but some dark ink, so a blank page doesn't pass.
        const TestSupport::PrintedInk ink = TestSupport::PrintFormInk(sheet.wizard, colour);
        if (colour)
            QVERIFY(ink.red > 0);
        else
            QVERIFY(ink.red == 0 && ink.dark > 0);
    }
}

void TestWizardCircle::chooserStartsTheCircleWizard()
{
    // The directory is declared before the window and so is destroyed after it. The settings are
    // moved there before the window starts, which keeps the user's own out of the test.
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/circle", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    // The program's own factories, as the catalogue places them.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Equation of a circle using its center and radius"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // The cast gives null for a page with another kind of wizard, and the check after it stops the
    // test before the boxes are used.
    auto *wizard = dynamic_cast<WizardCircle *>(page->wizard);
    QVERIFY(wizard);
    QCOMPARE(int(wizard->topic), 28);
    wizard->box1->setText("-3");
    wizard->box2->setText("2");
    wizard->radiusBox->setText("5");
    page->Simplify();
    // The same inputs give the same first line as in the test through the Sheet, so starting from
    // the chooser leads to the same topic.
    QCOMPARE(TestSupport::LineText(page->data->FirstLine()->root),
             QString("(x - (-3))^2 + (y - 2)^2 = 5^2"));
}

// Supplies main() with a QApplication. The moc file is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestWizardCircle)
#include "tst_wizardcircle.moc"
