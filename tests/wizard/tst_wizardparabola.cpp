// The parabola wizard through its page: the first lines, the solutions press by press up to the
// graph window, the properties of a typed parabola, the refused inputs with their messages, the
// orientation option, the form as the topic chooser opens it, and the graph windows.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/ConicSheet.h"
#include "support/EqualityCheck.h"
#include "support/GraphWindows.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/WizardParabola.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using TestSupport::PassesThrough;
using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardParabola>;

namespace {

// The points (x, y) of a data row, as a flat list.
using Points = QList<double>;

// The sheet with the typed line, the first Solve command and, for the
// topics that ask, the orientation chosen in the dialog.
void Start(Sheet &sheet, const QString &typed, int option)
{
    // An empty text leaves the page's first line as the sheet made it; the topics that take their
    // whole input from the boxes are started this way.
    if (!typed.isEmpty())
        sheet.page->SetFirstLineText(typed);
    // The line has to be in place before this press, because the command reads it. For the topics
    // with an orientation, the same press brings up the dialog handled below.
    sheet.Press();
    // An option of -1 stands for a topic without the dialog. In the data rows 0 picks the vertical
    // parabola and 1 the horizontal one.
    if (option < 0)
        return;
    WizardOptionDialog *dialog = sheet.wizard->optionDialog;
    // QVERIFY returns from this helper alone. The calling test runs on with the failure already
    // recorded, so its later checks may fail too; the first message is the one to read.
    QVERIFY(dialog && dialog->isVisible());
    dialog->Select(option);
    // The choice must be made before okClicked(). firstLines() compares the resulting line as soon
    // as this helper returns, with no event loop in between, so the wizard has to write the line
    // within this call.
    dialog->okClicked();
}

// The class names and texts of the explanations of a line.
QStringList ExplanationClasses(const Tree_Object *line)
{
    QStringList names;
    // The names come in the order of the explanations, so comparing with a one-element list also
    // proves that the line has no second explanation.
    for (size_t i = 0; i < line->explanations.size(); ++i)
        names << Explanation::Of(line, i)->metaObject()->className();
    return names;
}

// Joins the explanations of a line in their order with nothing between them, so a startsWith() on
// the result tests the first one. A line without explanations gives an empty string, in which no
// phrase is found.
QString AllHtml(const Tree_Object *line)
{
    QString html;
    for (size_t i = 0; i < line->explanations.size(); ++i)
        html += Explanation::Of(line, i)->html;
    return html;
}

// The value of the coordinates of v = (h, k) or f = (h, k).
bool PairValues(const Node_Object *root, double &x, double &y)
{
    // The right side of the equation is the last child of the root, a parenthesis, and the pair is
    // its first child with one child per coordinate. The text form shows the pair as a product: "v
    // = (3·1)" is the point (3, 1).
    const Node_Object *pair = root ? root->lastChild : nullptr;
    const Node_Object *comma = pair ? pair->firstChild : nullptr;
    // With another shape the function returns false and leaves x and y untouched, so the caller
    // has to check the result before using them.
    if (!pair || pair->type != NodeType::Parenthesis || !comma || comma->childCount != 2)
        return false;
    // The sign has to come back with the value: for "v = (2·-3)" the test expects x = 2 and y =
    // -3.
    x = comma->firstChild->EvaluateSigned(QString(), 0);
    y = comma->lastChild->EvaluateSigned(QString(), 0);
    return true;
}

// Maps the message numbers used in the rows of refusedInputs_data() to the exact wording shown to
// the user, line breaks included. A number that is not listed gives an empty string, so a new row
// with a new number needs a case here.
QString Message(int code)
{
    switch (code) {
    case 43:
        return QStringLiteral("Division by zero");
    case 126:
        return QStringLiteral("Please, make sure you enter two different points.");
    case 127:
        return QStringLiteral("The equation needs to be expressed using\nx and y as the only "
                              "variables.");
    case 131:
        return QStringLiteral("The points entered do not define a parabola.");
    case 132:
        return QStringLiteral("Please, enter an equation of the form y = k or x = k, where k is "
                              "a numeric value.");
    case 133:
        return QStringLiteral("Please, enter the equation of a parabola.");
    case 238:
        return QStringLiteral("The points entered do not form a vertical or horizontal parabola.");
    default:
        return QString();
    }
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each test from the
// slot of the same name ending in _data. Most tests drive a bare Sheet; those that build an
// ApplicationWindow check the same wizard through the topic chooser, the keyboard and the window's
// commands. Entries made in PackageValues() are not taken back by init() or cleanup(), so a
// setting such as solve/quadratic stays on for the tests that follow.
class TestWizardParabola : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every data row, not just once per test
    // function, so each row starts without the graph windows of the row before.
    void init();
    void cleanup();
    void firstLines_data();
    void firstLines();
    void equationsUpToTheGraph_data();
    void equationsUpToTheGraph();
    void propertiesOfATypedParabola_data();
    void propertiesOfATypedParabola();
    void vertexFormKeepsTheVariableAlone_data();
    void vertexFormKeepsTheVariableAlone();
    void interceptCounts_data();
    void interceptCounts();
    void irrationalInterceptsBySolveAll_data();
    void irrationalInterceptsBySolveAll();
    void vertexFormKeepsItsBracketsBySolveAll_data();
    void vertexFormKeepsItsBracketsBySolveAll();
    void howTheParabolaOpens_data();
    void howTheParabolaOpens();
    void refusedInputs_data();
    void refusedInputs();
    void formAsTheChooserOpensIt();
    void orientationChosenWithTheKeyboard();
    void interceptsMarkedAsTheWindowSolves_data();
    void interceptsMarkedAsTheWindowSolves();
    void graphWindowsGoWithTheWizard();
};

void TestWizardParabola::init()
{
    // Open graph windows are counted across the whole program by TestSupport::OpenGraphWindows(),
    // so a leftover window would be taken for one opened by the row about to run.
    TestSupport::CloseGraphWindows();
    // Sets the type/ entry for every node type from code 1 to Count - 1. The loop follows the
    // enumeration, so a node type added there is covered without a change here.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardParabola::cleanup()
{
    // The closing is done here and not at the end of the tests because a failed QVERIFY leaves a
    // test early, while cleanup() still runs after it.
    TestSupport::CloseGraphWindows();
}

void TestWizardParabola::firstLines_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    // The values of a row must follow the columns in order and type, and the column names must
    // match the QFETCH names in firstLines(). Plain literals such as "" may stand in a QString
    // column, as Qt Test converts them.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("phrases");
    // Topic 16 takes the focus in the first two boxes and the vertex in the last two. Focus (2, 5)
    // and vertex (2, 3) share x, so the parabola is vertical. The first line keeps the numbers
    // unworked: 1/4(5 - 3) is one over 4·2, that is 1/8.
    QTest::newRow("focus above the vertex")
        << 16 << Texts({"2", "5", "2", "3"}) << "" << -1
        << "y = 1/4(5 - 3)·(x^2 - 2·2x + 2^2) + 3" << "WizardParabolaVertexFocusExplanation"
        << QStringList{"the focus is equal to", "and the vertex is equal to"};
    // Focus (-1, 3) and vertex (2, 3) share y, which makes the parabola horizontal and swaps the
    // letters. A negative coordinate is written in brackets, and -1 - 2 = -3 gives the factor
    // -1/12 later on.
    QTest::newRow("focus left of the vertex")
        << 16 << Texts({"-1", "3", "2", "3"}) << "" << -1
        << "x = 1/4((-1) - 2)·(y^2 - 2·3y + 3^2) + 2" << "WizardParabolaVertexFocusExplanation"
        << QStringList{"when its vertex and its focus are known"};
    // Coordinates are compared by value: 1 and 1.0 are one x.
    QTest::newRow("focus above the vertex, one x written twice")
        << 16 << Texts({"1", "2", "1.0", "0"}) << "" << -1
        << "y = 1/4(2 - 0)·(x^2 - 2·1x + 1^2) + 0" << "WizardParabolaVertexFocusExplanation"
        << QStringList{};
    // Topic 18 takes the focus in the boxes and the directrix on the typed line. With focus (0, 2)
    // and y = -2 the factor is 1/(2·4) = 1/8, and the last term, half of 2 + (-2), puts the vertex
    // at height 0.
    QTest::newRow("focus and directrix")
        << 18 << Texts({"0", "2"}) << "y = -2" << -1
        << "y = 1/2(2 - (-2))·(x^2 - 2x·0 + 0^2) + 1/2·(2 + (-2))"
        << "WizardParabolaFocusDirectrixExplanation"
        << QStringList{"when its focus and its directrix are known", "<b>y = k</b>"};
    // The equation takes over the capitals of the typed directrix for both letters, Y included,
    // while the explanation keeps the small letters of its general text.
    QTest::newRow("vertex and a directrix in capitals")
        << 17 << Texts({"0", "3"}) << "X = 1" << -1
        << "X = 1/4(0 - 1)·(Y^2 - 2Y·3 + 3^2) + 0" << "WizardParabolaVertexDirectrixExplanation"
        << QStringList{"<b>x = k</b>", "the equation of directrix is equal to"};
    // The right side of the directrix is worked out before it is used: 1 + 2 enters the equation
    // as 3, in 5 - 3.
    QTest::newRow("vertex and a directrix to simplify")
        << 17 << Texts({"0", "5"}) << "y = 1 + 2" << -1
        << "y = 1/4(5 - 3)·(x^2 - 2x·0 + 0^2) + 5" << "WizardParabolaVertexDirectrixExplanation"
        << QStringList{"<b>y = k</b>"};
    // Topic 26 takes the vertex first, then the point. For a horizontal parabola x = a(y - 2)^2 +
    // 1 the point (5, 4) is put in for x and y, which leaves a as the one unknown.
    QTest::newRow("vertex and a point, horizontal")
        << 26 << Texts({"1", "2", "5", "4"}) << "" << 1 << "5 = a·(4 - 2)^2 + 1"
        << "WizardParabolaVertexPointExplanation"
        << QStringList{"passing through a <a href = \"#POINT\">point</a>", "the point is equal to"};
    // The three points give three equations in a, b and c, written as a system whose rows the text
    // form joins with semicolons. A vertical parabola has y on the left: the point (-1, 2) gives 2
    // = a·(-1)^2 + b·(-1) + c.
    QTest::newRow("three points, vertical")
        << 25 << Texts({"0", "1", "-1", "2", "2", "5"}) << "" << 0
        << "1 = a·0^2 + b·0 + c; 2 = a·(-1)^2 + b·(-1) + c; 5 = a·2^2 + b·2 + c"
        << "WizardParabolaThreePointsExplanation"
        << QStringList{"of a vertical", "#LINEAR", "In our example,"};
    // Here the roles are swapped: x stands on the left and y is raised to the powers, so the point
    // (2, 1) gives 2 = a·1^2 + b·1 + c.
    QTest::newRow("three points, horizontal")
        << 25 << Texts({"1", "0", "2", "1", "5", "2"}) << "" << 1
        << "1 = a·0^2 + b·0 + c; 2 = a·1^2 + b·1 + c; 5 = a·2^2 + b·2 + c"
        << "WizardParabolaThreePointsExplanation"
        << QStringList{"of a horizontal", "<b>a</b>, <b>b</b> and <b>c</b>"};
    // clang-format on
}

void TestWizardParabola::firstLines()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(QString, first);
    QFETCH(QString, explanation);
    QFETCH(QStringList, phrases);
    // The sheet is made without a level, because the first line is wanted whatever the level; the
    // tests that follow the whole solution pass one.
    Sheet sheet(topic, inputs);
    Start(sheet, typed, option);
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    const Data *problem = sheet.page->data;
    QCOMPARE(sheet.Last(), first);
    const Tree_Object *line = problem->LastLine();
    // The levels handed to the sheets in this file go up to 4, so the floor of 5 keeps the first
    // line above each of them.
    QVERIFY(line->stepLevel >= 5);
    QCOMPARE(ExplanationClasses(line), QStringList{explanation});
    const QString html = AllHtml(line);
    QVERIFY(html.startsWith("<center>"));
    QVERIFY(!Explanation::Of(line, 0)->pictures.empty());
    for (const QString &phrase : phrases)
        QVERIFY2(html.contains(phrase), qPrintable(phrase + " in " + html));
}

void TestWizardParabola::equationsUpToTheGraph_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("final");
    QTest::addColumn<Points>("points");
    // The same final line and points are expected at both levels. The level may change which steps
    // are displayed, but not the result.
    for (int level : {0, 4}) {
        // The level goes into the row name because Qt Test reports failures by that name, and two
        // rows should not share one. Qt Test copies the name, so the temporary string may end with
        // the statement.
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // The vertex and the two points level with the focus, 2p on either side.
        QTest::newRow(("focus above the vertex" + suffix).constData())
            << 16 << Texts({"2", "5", "2", "3"}) << "" << -1 << level
            << "y = 1/8·(x - 2)^2 + 3" << Points{2, 3, -2, 5, 6, 5};
        // The factor is 1/(4·(-1 - 2)) = -1/12. At y = 9 the square is 36, so x = -3 + 2 = -1,
        // level with the focus; y = -3 gives the same by symmetry.
        QTest::newRow(("focus left of the vertex" + suffix).constData())
            << 16 << Texts({"-1", "3", "2", "3"}) << "" << -1 << level
            << "x = -1/12·(y - 3)^2 + 2" << Points{2, 3, -1, 9, -1, -3};
        // With the factor 1/8 and the vertex at the origin, x = 4 and x = -4 both give 16/8 = 2,
        // the height of the focus.
        QTest::newRow(("focus and directrix" + suffix).constData())
            << 18 << Texts({"0", "2"}) << "y = -2" << -1 << level << "y = 1/8·x^2"
            << Points{0, 0, 4, 2, -4, 2};
        // From (0, 1) follows c = 1; the other two points leave a + b = 1 and 4a + 2b = 4, so a =
        // 1 and b = 0. The term in x has to disappear from the final line.
        QTest::newRow(("three points" + suffix).constData())
            << 25 << Texts({"0", "1", "1", "2", "2", "5"}) << "" << 0 << level << "y = x^2 + 1"
            << Points{0, 1, 1, 2, 2, 5};
        // 5 = a·(4 - 2)^2 + 1 gives a = 1, a factor the final line no longer shows. The third
        // point (5, 0) is the mirror image of (5, 4) across the axis y = 2.
        QTest::newRow(("vertex and a point" + suffix).constData())
            << 26 << Texts({"1", "2", "5", "4"}) << "" << 1 << level << "x = (y - 2)^2 + 1"
            << Points{1, 2, 5, 4, 5, 0};
    }
    // The vertex (0, 3) lies 2 above the directrix y = 1, so the factor is 1/(4·2) = 1/8, and x =
    // 4 gives 16/8 + 3 = 5.
    QTest::newRow("vertex and directrix") << 17 << Texts({"0", "3"}) << "y = 1" << -1 << 2
                                          << "y = 1/8·x^2 + 3" << Points{0, 3, 4, 5};
    // clang-format on
}

void TestWizardParabola::equationsUpToTheGraph()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(int, visibility);
    QFETCH(QString, final);
    QFETCH(Points, points);
    Sheet sheet(topic, inputs, visibility);
    Start(sheet, typed, option);
    // Counted after the first line is there, so the later comparison proves that the solving
    // itself added lines.
    const int linesAfterFirst = sheet.LineCount();
    // The marks are read from the newest graph window further down, so the run must have reached
    // the graph by here.
    QVERIFY(PressUntilGraph(sheet) > 0);
    QVERIFY(sheet.LineCount() > linesAfterFirst);
    QCOMPARE(sheet.Last(), final);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    // The flat list is read two by two. Evaluating the final line at known points tests the tree
    // itself, which a comparison of its text alone would not do.
    for (int i = 0; i + 1 < points.size(); i += 2)
        QVERIFY2(PassesThrough(last, points.at(i), points.at(i + 1)),
                 qPrintable(QStringLiteral("(%1, %2)").arg(points.at(i)).arg(points.at(i + 1))));
    // The sheet's check gathers its failures during the presses, so it is read after the last
    // solving step. Joining them shows every one in a single report.
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    // The given points are marked on the graph: the first two boxes' point always.
    const std::vector<QPointF> &marks = sheet.wizard->graphs.Newest()->PlotWidget()->MarkedPoints();
    const QPointF given(inputs.at(0).toDouble(), inputs.at(1).toDouble());
    QVERIFY(std::find(marks.begin(), marks.end(), given) != marks.end());
    // Each further command opens one more window and adds no line.
    const int lines = sheet.LineCount();
    sheet.Press();
    QCOMPARE(sheet.wizard->graphs.Open().size(), 2);
    QCOMPARE(sheet.LineCount(), lines);
}

void TestWizardParabola::propertiesOfATypedParabola_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("final");
    QTest::addColumn<Points>("answer");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("phrase");
    // Each property is asked for at both levels. In these rows an empty final text or an empty
    // list of answers means that this check is skipped.
    for (int level : {0, 4}) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // In x = 2(y - 1)^2 + 3 the constant 3 is the x of the vertex and the 1 beside y is its y,
        // so the order differs from that in the typed line.
        QTest::newRow(("vertex of a horizontal parabola" + suffix).constData())
            << 19 << "x = 2(y - 1)^2 + 3" << level << "v = (3·1)" << Points{3, 1}
            << "WizardParabolaFindVertexExplanation" << "We can read the vertex directly";
        // Half of -4 is -2 and its square is 4, so x^2 - 4x + 1 = (x - 2)^2 - 3 and the vertex is
        // (2, -3).
        QTest::newRow(("vertex after completing the square" + suffix).constData())
            << 19 << "y = x^2 - 4x + 1" << level << "v = (2·-3)" << Points{2, -3}
            << "WizardParabolaFindVertexExplanation" << "becomes positive";
        // For y = x^2 the distance from the vertex to the focus is 1/(4·1) = 0.25. This row
        // compares the point by value and leaves the written form of the answer open.
        QTest::newRow(("focus" + suffix).constData())
            << 20 << "y = x^2" << level << "" << Points{0, 0.25}
            << "WizardParabolaFindFocusExplanation" << "The focus of a vertical";
        // The directrix lies as far below the vertex as the focus lies above it, at -1/4. It is an
        // equation and not a point, so the row has a text but no coordinates.
        QTest::newRow(("directrix" + suffix).constData())
            << 21 << "y = x^2" << level << "y = -1/4" << Points{}
            << "WizardParabolaFindDirectrixExplanation" << "The directrix of a vertical";
        QTest::newRow(("axis" + suffix).constData())
            << 22 << "y = 2(x - 1)^2 + 3" << level << "x = 1" << Points{}
            << "WizardParabolaFindAxisExplanation" << "therefore the equation of<p><p>the axis";
    }
    // clang-format on
}

void TestWizardParabola::propertiesOfATypedParabola()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(int, visibility);
    QFETCH(QString, final);
    QFETCH(Points, answer);
    QFETCH(QString, explanation);
    QFETCH(QString, phrase);
    Sheet sheet(topic, {}, visibility);
    Start(sheet, typed, -1);
    QVERIFY(PressUntilGraph(sheet) > 0);
    QVERIFY(sheet.wizard->solved);
    const Tree_Object *last = sheet.page->data->LastLine();
    if (!final.isEmpty())
        QCOMPARE(sheet.Last(), final);
    // The answer has to stay visible at level 0 as well as at level 4, so its step level must lie
    // above both.
    QVERIFY(last->stepLevel >= 5);
    QVERIFY(last->visible);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    if (!answer.isEmpty()) {
        double x = 0, y = 0;
        QVERIFY(PairValues(last->root, x, y));
        // QCOMPARE on doubles allows a relative error, which is no allowance at 0: for the focus
        // of y = x^2 the x must come out as exactly 0.
        QCOMPARE(x, answer.at(0));
        QCOMPARE(y, answer.at(1));
        // A vertex lies on the typed parabola.
        if (topic == 19)
            QVERIFY(PassesThrough(sheet.page->data->FirstLine()->root, x, y));
    }
    // The answer line carries its explanation (the directrix's on its first line).
    bool found = false;
    // The class and the phrase have to be found on the same line, but the line may be anywhere in
    // the solution; looking at the last line alone would miss the directrix.
    for (const auto &line : sheet.page->data->lines)
        if (ExplanationClasses(line.get()).contains(explanation))
            found = found || AllHtml(line.get()).contains(phrase);
    QVERIFY(found);
}

void TestWizardParabola::vertexFormKeepsTheVariableAlone_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("shown");
    // The visible lines at level 2, in order. 2 is taken out of the first two terms, half of -4 is
    // -2, and its square 4 is added and subtracted inside the bracket. The -4 leaves the bracket
    // multiplied by 2, so the constant becomes 5 - 8 = -3, and the vertex is read off as (2, -3).
    const QStringList vertex{"y = 2x^2 - 8x + 5",
                             "y = (2x^2 - 8x) + 5",
                             "y = 2(x^2 - 8/2·x) + 5",
                             "y = 2(x^2 - 4x) + 5",
                             "y = 2(x^2 + 2(-2)·x + 4 - 4) + 5",
                             "y = 2(x - 2)^2 + 2(-4) + 5",
                             "y = 2(x - 2)^2 - 2·4 + 5",
                             "y = 2(x - 2)^2 - 3",
                             "v = (2·-3)"};
    // clang-format off
    for (int level : {2, 4}) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        // The list of visible lines holds for level 2 only; at level 4 it is empty, which skips
        // that comparison and leaves the vertex form to be found among the lines.
        QTest::newRow(("vertex of y = 2x^2 - 8x + 5 through a negative leading coefficient" + suffix).constData())
            << 19 << "y = 2x^2 - 8x + 5" << level << "y = 2(x - 2)^2 - 3" << (level == 2 ? vertex : QStringList());
        QTest::newRow(("terms in another order" + suffix).constData())
            << 19 << "y = 5 - 8x + 2x^2" << level << "y = 2(x - 2)^2 - 3" << QStringList();
        // Half of 3 is 3/2 and its square 9/4, so the constant is -1 - 9/4 = -13/4.
        QTest::newRow(("a horizontal parabola" + suffix).constData())
            << 19 << "x = y^2 + 3y - 1" << level << "x = (y + 3/2)^2 - 13/4" << QStringList();
        QTest::newRow(("focus" + suffix).constData())
            << 20 << "y = 2x^2 - 8x + 5" << level << "y = 2(x - 2)^2 - 3" << QStringList();
        // Taking out -2 leaves x^2 - 4x. The subtracted 4 comes out of the bracket as -2·(-4) = 8,
        // and 8 - 5 = 3, so the sign of the constant changes.
        QTest::newRow(("a negative leading coefficient" + suffix).constData())
            << 19 << "y = -2x^2 + 8x - 5" << level << "y = -2(x - 2)^2 + 3" << QStringList();
        // Taking out 3 leaves x/3 with half 1/6. Its square 1/36 times 3 is 1/12, and -2 - 1/12 =
        // -25/12.
        QTest::newRow(("how it opens" + suffix).constData())
            << 27 << "y = 3x^2 + x - 2" << level << "y = 3(x + 1/6)^2 - 25/12" << QStringList();
    }
    // clang-format on
}

// A typed parabola reaches its vertex form on the right side, the variable
// on the left staying alone: no line moves every term to the left side.
void TestWizardParabola::vertexFormKeepsTheVariableAlone()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(int, visibility);
    QFETCH(QString, form);
    QFETCH(QStringList, shown);
    Sheet sheet(topic, {}, visibility);
    Start(sheet, typed, -1);
    QVERIFY(PressUntilGraph(sheet) > 0);
    const QStringList all = sheet.Lines();
    // The vertex form is looked for anywhere in the solution, since the line of the answer, such
    // as v = (2·-3), comes after it.
    QVERIFY2(all.contains(form), qPrintable(all.join(QStringLiteral(" | "))));
    if (!shown.isEmpty())
        QVERIFY2(sheet.Lines(true) == shown,
                 qPrintable(sheet.Lines(true).join(QStringLiteral(" | "))));
    // Each typed equation in the table starts with its lone variable, so the first character is
    // the letter that must stay alone on the left.
    const QString left = typed.left(1);
    for (const auto &line : sheet.page->data->lines) {
        const QString text = TestSupport::LineText(line->root);
        // The answer lines start with v or f and end the part in which the left letter is kept.
        // Where no such line exists, the loop checks the whole solution.
        if (text.startsWith(QLatin1String("v =")) || text.startsWith(QLatin1String("f =")))
            break;
        QVERIFY2(text.startsWith(left + QStringLiteral(" = ")), qPrintable(text));
        QVERIFY2(!AllHtml(line.get()).contains(QStringLiteral("to the left side")),
                 qPrintable(text));
    }
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
}

void TestWizardParabola::interceptCounts_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("first");
    QTest::addColumn<Points>("intercepts");
    QTest::addColumn<QString>("count");
    // Two levels again, with the number of intercepts read from the explanation of the last line
    // and the intercepts themselves from its tree.
    for (int level : {0, 2}) {
        const QByteArray suffix = " at level " + QByteArray::number(level);
        QTest::newRow(("no x-intercepts" + suffix).constData())
            << 23 << "y = x^2 + 4" << level << "0 = x^2 + 4" << Points{} << "has no";
        QTest::newRow(("two x-intercepts" + suffix).constData())
            << 23 << "y = x^2 - 4" << level << "0 = x^2 - 4" << Points{2, -2} << "has two";
        // (x - 1)^2 = 0 has the one solution x = 1, so the answer must speak of a single intercept
        // and not of two equal ones.
        QTest::newRow(("one x-intercept" + suffix).constData())
            << 23 << "y = (x - 1)^2" << level << "0 = (x - 1)^2" << Points{1}
            << "has a single";
        // Putting 0 for x leaves no unknown to solve for: y = 0^2 - 4 only has to be worked out to
        // -4.
        QTest::newRow(("y-intercept of a vertical parabola" + suffix).constData())
            << 24 << "y = x^2 - 4" << level << "y = 0^2 - 4" << Points{-4} << "has a single";
        QTest::newRow(("y-intercepts of a horizontal parabola" + suffix).constData())
            << 24 << "x = y^2 - 4" << level << "0 = y^2 - 4" << Points{2, -2} << "has two";
        // A negative square equal to a negative number has two solutions.
        QTest::newRow(("x-intercepts of a parabola opening down" + suffix).constData())
            << 23 << "y = -x^2 + 4" << level << "0 = -x^2 + 4" << Points{2, -2} << "has two";
        QTest::newRow(("y-intercepts of a parabola opening left" + suffix).constData())
            << 24 << "x = -y^2 + 1" << level << "0 = -y^2 + 1" << Points{1, -1} << "has two";
        // 0 = -x^2 - 4 leads to x^2 = -4, which no real x solves. Together with the row for -x^2 +
        // 4 it covers both outcomes for a negative square.
        QTest::newRow(("no x-intercepts of a parabola opening down" + suffix).constData())
            << 23 << "y = -x^2 - 4" << level << "0 = -x^2 - 4" << Points{} << "has no";
    }
    // clang-format on
}

void TestWizardParabola::interceptCounts()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(int, visibility);
    QFETCH(QString, first);
    QFETCH(Points, intercepts);
    QFETCH(QString, count);
    Sheet sheet(topic, {}, visibility);
    Start(sheet, typed, -1);
    const Data *problem = sheet.page->data;
    QCOMPARE(TestSupport::LineText(problem->lines.at(1)->root), first);
    const QString intro = AllHtml(problem->lines.at(1).get());
    // Topic 23 asks for x-intercepts, where y is 0, and topic 24 for y-intercepts, where x is 0.
    // The same switch decides below on which axis a value is tested.
    QVERIFY(intro.contains(topic == 23 ? "we need to substitute the value 0 for <b>y</b>"
                                       : "we need to substitute the value 0 for <b>x</b>"));
    QVERIFY(PressUntilGraph(sheet) > 0);
    QVERIFY(sheet.wizard->solved);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    const Tree_Object *last = problem->LastLine();
    QVERIFY2(AllHtml(last).contains(count), qPrintable(AllHtml(last)));
    // Every intercept found makes the typed equation true on its axis.
    const Node_Object *typedRoot = problem->FirstLine()->root;
    QList<double> found;
    const Node_Object *root = last->root;
    // Two answers are held as a forest with one equation per row, each with its value as the last
    // child. A single answer is one equation. Without intercepts the last line is not read for a
    // value at all.
    if (root->type == NodeType::Forest) {
        for (const Node_Object *row = root->firstChild; row; row = row->next)
            found << row->lastChild->EvaluateSigned(QString(), 0);
    } else if (!intercepts.isEmpty()) {
        found << root->lastChild->EvaluateSigned(QString(), 0);
    }
    // The first loop proves that no expected intercept is missing, the second that each value
    // found really lies on the typed parabola. The exact contains() works because the values in
    // the table are whole numbers.
    for (double value : intercepts)
        QVERIFY2(found.contains(value), qPrintable(QString::number(value)));
    for (double value : found)
        QVERIFY(topic == 23 ? PassesThrough(typedRoot, value, 0)
                            : PassesThrough(typedRoot, 0, value));
}

// The values a solved line gives: the rows x = v of a system, the value of
// x = v, or the members of the set x ∈ {u, v}.
static QList<double> AnswerValues(Node_Object *root)
{
    QList<double> values;
    // No tree gives no values, so the comparison of sizes in the caller fails instead of the walk
    // below reading through a null pointer.
    if (!root)
        return values;
    if (root->type == NodeType::Forest) {
        for (Node_Object *row = root->firstChild; row; row = row->next)
            values << EqualityCheck::EvaluateAt(row->lastChild, {});
    } else if (root->type == NodeType::Equal) {
        values << EqualityCheck::EvaluateAt(root->lastChild, {});
    } else if (root->lastChild && root->lastChild->firstChild) {
        Node_Object *list = root->lastChild->firstChild;
        // A set of several members keeps them under one Multiply node; with another type the node
        // is itself the single member. Literal nodes in the list are passed over, so just the
        // members are evaluated.
        if (list->type != NodeType::Multiply) {
            values << EqualityCheck::EvaluateAt(list, {});
        } else {
            for (Node_Object *member = list->firstChild; member; member = member->next)
                if (member->type != NodeType::Literal)
                    values << EqualityCheck::EvaluateAt(member, {});
        }
    }
    return values;
}

void TestWizardParabola::irrationalInterceptsBySolveAll_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Points>("intercepts");
    // √40 is 2√10, so (4 ± √40)/4 becomes 1 ± √10/2, the form in which the first row gives its
    // values.
    const double root2 = std::sqrt(2.0), root10 = std::sqrt(10.0);
    // The check would substitute the roots into the typed equation, where
    // the other variable still stands, and find them "not valid".
    QTest::newRow("x-intercepts of y = 2x^2 - 4x - 3: (4 ± √40)/4")
        << 23 << "y = 2x^2 - 4x - 3" << Points{1 + root10 / 2, 1 - root10 / 2};
    QTest::newRow("x-intercepts of y = x^2 - 2: ±√2")
        << 23 << "y = x^2 - 2" << Points{root2, -root2};
    QTest::newRow("x-intercepts of y = -x^2 + 3")
        << 23 << "y = -x^2 + 3" << Points{std::sqrt(3.0), -std::sqrt(3.0)};
    QTest::newRow("y-intercepts of x = y^2 - 2y - 1: 1 ± √2")
        << 24 << "x = y^2 - 2y - 1" << Points{1 + root2, 1 - root2};
    QTest::newRow("y-intercepts of x = y^2 - 2: ±√2")
        << 24 << "x = y^2 - 2" << Points{root2, -root2};
    // x^2 - 4x + 3 = (x - 1)(x - 3): the same way through Solve All must also give whole numbers
    // without a root sign.
    QTest::newRow("x-intercepts of y = x^2 - 4x + 3, whole numbers")
        << 23 << "y = x^2 - 4x + 3" << Points{3, 1};
    // clang-format on
}

void TestWizardParabola::irrationalInterceptsBySolveAll()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(Points, intercepts);
    // Set before the sheet is made, so the setting holds from the first command on.
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
    Sheet sheet(topic, {}, 2);
    // Start() is not used here because it would take one single step first; these solutions are to
    // run through Solve All from the typed line on.
    sheet.page->SetFirstLineText(typed);
    // One command need not finish the solution, so it is repeated. The limit of 10 ends the loop
    // if the wizard never reports itself solved, and the check after it then fails.
    for (int command = 0; command < 10 && !sheet.wizard->solved; ++command)
        sheet.PressAll();
    QVERIFY(sheet.wizard->solved);
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    Tree_Object *last = sheet.page->data->LastLine();
    QVERIFY2(AllHtml(last).contains("has two"), qPrintable(sheet.Lines().join(" | ")));
    const QList<double> found = AnswerValues(last->root);
    // The sizes are compared first, so the loop below, which looks for each expected value, cannot
    // overlook a surplus one.
    QCOMPARE(found.size(), intercepts.size());
    const Node_Object *typedRoot = sheet.page->data->FirstLine()->root;
    for (double value : intercepts) {
        // Roots such as 1 + √10/2 carry rounding errors that depend on how the answer is written,
        // so they are compared within 1e-9 and not for equality.
        const bool there = std::any_of(found.begin(), found.end(),
                                       [value](double v) { return std::fabs(v - value) < 1e-9; });
        QVERIFY2(there, qPrintable(sheet.Last() + " lacks " + QString::number(value)));
        QVERIFY(topic == 23 ? PassesThrough(typedRoot, value, 0)
                            : PassesThrough(typedRoot, 0, value));
    }
    // Both intercepts are marked on the graph.
    QVERIFY(PressUntilGraph(sheet) > 0);
    const std::vector<QPointF> &marks = sheet.wizard->graphs.Newest()->PlotWidget()->MarkedPoints();
    for (double value : intercepts) {
        // An intercept has 0 as its other coordinate, so the mark to look for is (value, 0) for
        // topic 23 and (0, value) for topic 24.
        const QPointF at = topic == 23 ? QPointF(value, 0) : QPointF(0, value);
        const bool marked = std::any_of(marks.begin(), marks.end(), [at](const QPointF &mark) {
            return std::fabs(mark.x() - at.x()) < 1e-9 && std::fabs(mark.y() - at.y()) < 1e-9;
        });
        QVERIFY2(marked, qPrintable(QString::number(value)));
    }
}

void TestWizardParabola::vertexFormKeepsItsBracketsBySolveAll_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("final");
    // 3 = a·(1 + 1)^2 + 2 gives a = 1/4. Without its brackets the line would give 2.75 at x = -1,
    // where the vertex has 2.
    QTest::newRow("vertex (-1, 2), point (1, 3): not y = 1/4·x + 1^2 + 2")
        << Texts({"-1", "2", "1", "3"}) << 0 << "y = 1/4·(x + 1)^2 + 2";
    // -3 = a·(3 - 2)^2 - 1 gives a = -2, a factor that is written before the bracket without a
    // multiplication sign.
    QTest::newRow("vertex (2, -1), point (3, -3): not y = -2x - 2^2 - 1")
        << Texts({"2", "-1", "3", "-3"}) << 0 << "y = -2(x - 2)^2 - 1";
    // 3 = a·(0 + 2)^2 + 1 gives a = 1/2, with y in the bracket because the parabola is horizontal.
    QTest::newRow("horizontal, vertex (1, -2), point (3, 0)")
        << Texts({"1", "-2", "3", "0"}) << 1 << "x = 1/2·(y + 2)^2 + 1";
    // clang-format on
}

void TestWizardParabola::vertexFormKeepsItsBracketsBySolveAll()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, option);
    QFETCH(QString, final);
    Sheet sheet(26, inputs, 2);
    // The first step goes through Start() because the orientation must be answered before Solve
    // All can carry on to the final line.
    Start(sheet, QString(), option);
    for (int command = 0; command < 10 && !sheet.wizard->solved; ++command)
        sheet.PressAll();
    QVERIFY(sheet.wizard->solved);
    QCOMPARE(sheet.Last(), final);
    const Node_Object *last = sheet.page->data->LastLine()->root;
    const double vx = inputs.at(0).toDouble(), vy = inputs.at(1).toDouble();
    // The vertex and the given point are put into the tree of the final line, so a bracket lost in
    // the tree is noticed even if the text looks right.
    QVERIFY(PassesThrough(last, vx, vy));
    QVERIFY(PassesThrough(last, inputs.at(2).toDouble(), inputs.at(3).toDouble()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
}

void TestWizardParabola::howTheParabolaOpens_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("conclusion");
    // The direction follows from the sign of the factor and the letter on the left: y with 2 opens
    // up, y with -1 opens down, and x with 3 opens toward the right.
    QTest::newRow("up") << "y = 2(x - 1)^2 + 3" << "opens up.";
    QTest::newRow("down") << "y = -(x + 1)^2" << "opens down.";
    QTest::newRow("right") << "x = 3y^2 - 1" << "opens toward right.";
    // clang-format on
}

void TestWizardParabola::howTheParabolaOpens()
{
    QFETCH(QString, typed);
    QFETCH(QString, conclusion);
    Sheet sheet(27, {});
    Start(sheet, typed, -1);
    // The first command explains the typed line; it adds no line.
    QCOMPARE(sheet.LineCount(), 1);
    // The explanation is itself the answer, so the wizard counts as solved after one command,
    // before a graph is open.
    QVERIFY(sheet.wizard->solved);
    const Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(ExplanationClasses(line), QStringList{"WizardParabolaDetermineHowOpensExplanation"});
    const Explanation *text = Explanation::Of(line, 0);
    QVERIFY2(text->html.contains(conclusion), qPrintable(text->html));
    QVERIFY(!text->pictures.empty());
    QVERIFY(sheet.wizard->graphs.Open().isEmpty());
    // The command after the explanation opens the graph.
    sheet.Press();
    QCOMPARE(sheet.wizard->graphs.Open().size(), 1);
    QCOMPARE(sheet.LineCount(), 1);
}

void TestWizardParabola::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("message");
    // Focus and vertex coincide, so their distance is 0 and the factor 1/(4·0) would not exist.
    QTest::newRow("focus on the vertex") << 16 << Texts({"1", "2", "1", "2"}) << "" << -1 << 131;
    QTest::newRow("focus on the vertex, written otherwise")
        << 16 << Texts({"1", "2", "1.0", "2.0"}) << "" << -1 << 131;
    // (1, 2) and (3, 4) share neither x nor y. Their axis would be slanted, which the vertical and
    // horizontal forms cannot express, so this has a message of its own.
    QTest::newRow("focus and vertex on a slant")
        << 16 << Texts({"1", "2", "3", "4"}) << "" << -1 << 238;
    // Both y values are 2, so the points would pass as a horizontal parabola; the division by zero
    // in the first box is the one reason to refuse.
    QTest::newRow("a box that is no number")
        << 16 << Texts({"5/0", "2", "3", "2"}) << "" << -1 << 43;
    QTest::newRow("directrix in another letter") << 17 << Texts({"0", "4"}) << "z = 3" << -1 << 132;
    QTest::newRow("no directrix typed") << 18 << Texts({"0", "4"}) << "" << -1 << 132;
    QTest::newRow("directrix not constant") << 18 << Texts({"0", "4"}) << "y = x" << -1 << 132;
    // The directrix is compared after it is worked out: 1 + 2 is 3, the height of the vertex.
    QTest::newRow("vertex on the directrix")
        << 17 << Texts({"0", "3"}) << "y = 1 + 2" << -1 << 131;
    QTest::newRow("focus on the directrix") << 18 << Texts({"2", "0"}) << "x = 2" << -1 << 131;
    QTest::newRow("a line") << 19 << Texts({}) << "y = x + 1" << -1 << 133;
    // b = a^2 has the shape of a parabola, so what is refused here is the choice of letters.
    QTest::newRow("other letters") << 19 << Texts({}) << "b = a^2" << -1 << 127;
    QTest::newRow("intercepts of a line") << 23 << Texts({}) << "y = 2x" << -1 << 133;
    // The vertex (1, 2) and the point (1, 5) share x, which fits neither orientation: a vertical
    // parabola has one y for each x, and a horizontal one would need 1 = a·9 + 1, so a = 0. It can
    // be refused before the orientation is known.
    QTest::newRow("point level with the vertex")
        << 26 << Texts({"1", "2", "1", "5"}) << "" << -1 << 126;
    QTest::newRow("two equal points") << 25 << Texts({"1", "2", "1", "2", "3", "4"}) << "" << -1
                                      << 126;
    // The points lie on y = x, so the system would give a = 0 and no parabola. The refusal comes
    // after the orientation has been chosen.
    QTest::newRow("three points on a line")
        << 25 << Texts({"0", "0", "1", "1", "2", "2"}) << "" << 0 << 131;
    // (0, 0) and (0, 1) would need two values of y for x = 0, which y = ax^2 + bx + c cannot give.
    // The vertical choice makes the input fail.
    QTest::newRow("two points one above the other, vertical")
        << 25 << Texts({"0", "0", "0", "1", "2", "2"}) << "" << 0 << 131;
    // The mirrored case: (0, 1) and (3, 1) would need two values of x for y = 1, so here the
    // horizontal choice fails.
    QTest::newRow("two points level, horizontal")
        << 25 << Texts({"0", "1", "3", "1", "2", "2"}) << "" << 1 << 131;
    // clang-format on
}

void TestWizardParabola::refusedInputs()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(int, message);
    Sheet sheet(topic, inputs);
    if (!typed.isEmpty())
        sheet.page->SetFirstLineText(typed);
    // Counted after typing and before the press, so the comparison at the end shows that the
    // refused command left the page as it was.
    const int typedLines = sheet.LineCount();
    sheet.Press();
    if (option >= 0) {
        WizardOptionDialog *dialog = sheet.wizard->optionDialog;
        QVERIFY(dialog && dialog->isVisible());
        dialog->Select(option);
        dialog->okClicked();
    } else if (topic == 25 || topic == 26) {
        // Refused before the orientation is asked.
        QVERIFY(!sheet.wizard->optionDialog || !sheet.wizard->optionDialog->isVisible());
    }
    const QStringList messages = sheet.Messages();
    QCOMPARE(messages.size(), 1);
    // For a box that cannot be evaluated, the test asks for a message but leaves its wording open;
    // the other rows compare the full text.
    if (message == 43)
        QVERIFY(!messages.first().isEmpty());
    else
        QCOMPARE(messages.first(), Message(message));
    // Nothing is added; the typed line stays for the user to mend.
    QCOMPARE(sheet.LineCount(), typedLines);
    // The boxes must stay open for editing after a refusal, or the user could not correct the
    // input and try again.
    QVERIFY(sheet.wizard->inputsEditable);
    QVERIFY(sheet.wizard->graphs.Open().isEmpty());
}

void TestWizardParabola::formAsTheChooserOpensIt()
{
    // Declared first so that it is destroyed last: the directory must still exist while the window
    // below is closing.
    QTemporaryDir home;
    // The settings are redirected before the window is started, so the window does not work with
    // the user's own.
    TestSupport::IsolateUserSettings(home.path());
    // These entries are set before the window and the chapters are built, so both find them in
    // place.
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/parabola", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    // The window is handed the address of the chapters, which therefore have to be declared before
    // it and outlive it.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;

    // A typed-equation topic: an empty current line at y 200, Solve on at once.
    QVERIFY(TestSupport::StartTopic(*window, "Vertex of a parabola"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // The cast gives a null pointer if the chooser put a different wizard on the page, so the
    // check after it also proves the right kind was opened.
    auto *typed = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(typed);
    QCOMPARE(int(typed->topic), 19);
    QCOMPARE(page->data->lines.size(), size_t(1));
    QCOMPARE(page->data->currentIndex, 0);
    QCOMPARE(page->data->FirstLine()->originY, 200);
    QVERIFY(typed->Boxes().isEmpty());
    QVERIFY(window->SolveActionsOn());

    // Vertex and directrix: Solve waits for both boxes, a blank counts.
    QVERIFY(
        TestSupport::StartTopic(*window, "Equation of a parabola using its vertex and directrix"));
    // The page and its wizard are fetched again after each StartTopic(), because the pointers from
    // the topic before need not belong to the current page.
    page = window->CurrentPage();
    auto *directrix = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(directrix);
    QCOMPARE(int(directrix->topic), 17);
    // The first line starts 50 lower than in the topic without boxes, where it stands at 200.
    QCOMPARE(page->data->FirstLine()->originY, 250);
    QVERIFY(!window->SolveActionsOn());
    directrix->x1->setText("0");
    // setText() stands in for typing, and Refresh() is called by hand so that the state of the
    // Solve actions is brought up to date before it is read.
    directrix->Refresh();
    QVERIFY(!window->SolveActionsOn());
    directrix->y1->setText(" ");
    directrix->Refresh();
    QVERIFY(window->SolveActionsOn());
    // The point's boxes share one row, bottom on baseline 150.
    QCOMPARE(directrix->x1->geometry().bottom() + 1, 150);
    QCOMPARE(directrix->y1->geometry().bottom() + 1, 150);
    // Emptied, the page offers nothing to the next topic, which then opens
    // without asking for a worksheet to start from.
    directrix->x1->clear();
    directrix->y1->clear();

    // Focus and vertex: solved through the window's Solve command.
    QVERIFY(TestSupport::StartTopic(*window, "Equation of a parabola using its vertex and focus"));
    page = window->CurrentPage();
    auto *points = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(points);
    QCOMPARE(int(points->topic), 16);
    points->x1->setText("2");
    points->y1->setText("5");
    points->x2->setText("2");
    points->y2->setText("3");
    points->Refresh();
    QVERIFY(window->SolveActionsOn());
    // The command goes through the page this time. It has to give the same first line as the first
    // row of firstLines_data(), which has the same numbers.
    page->Simplify();
    QCOMPARE(TestSupport::LineText(page->data->FirstLine()->root),
             QString("y = 1/4(5 - 3)·(x^2 - 2·2x + 2^2) + 3"));
    QVERIFY(recorder.texts().isEmpty());
}

void TestWizardParabola::orientationChosenWithTheKeyboard()
{
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/parabola", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(
        TestSupport::StartTopic(*window, "Equation of a parabola using its vertex and a point"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(wizard);
    // Real key events are sent to the boxes, so unlike with setText() the Solve actions have to
    // come on without a call to Refresh().
    QTest::keyClicks(wizard->x1, QStringLiteral("1"));
    QTest::keyClicks(wizard->y1, QStringLiteral("2"));
    QTest::keyClicks(wizard->x2, QStringLiteral("5"));
    QTest::keyClicks(wizard->y2, QStringLiteral("4"));
    QVERIFY(window->SolveActionsOn());
    // Solve by its key, typed where the keys go: the window asks for the orientation.
    QApplication::setActiveWindow(window.get());
    // Until the window is active, QApplication::focusWidget() may be null, and the key press below
    // would have no receiver.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    WizardOptionDialog *dialog = wizard->optionDialog;
    // The dialog is already visible when the key press returns, so it must be shown without an
    // event loop of its own; a blocking one would keep the test from getting here.
    QVERIFY(dialog && dialog->isVisible());
    // The keys go to the dialog without a click into it.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog));
    // The focus widget is asked for again before each key, because a key may move the focus. The
    // arrows and Space have to end on the horizontal choice and Return has to accept it.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(!dialog->isVisible());
    QVERIFY(wizard->horizontal);
    QCOMPARE(TestSupport::LineText(page->data->FirstLine()->root),
             QStringLiteral("5 = a·(4 - 2)^2 + 1"));
    QVERIFY(recorder.texts().isEmpty());
}

void TestWizardParabola::interceptsMarkedAsTheWindowSolves_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed"); // keys; "||" is the Right arrow
    QTest::addColumn<QList<QPointF>>("marks"); // the intercepts marked, in any order
    // The negative square's two intercepts, which the answer gives as two lines.
    QTest::newRow("parabola opening down")
        << "x-intercept(s) of a parabola" << "y=-x^2||+4" << QList<QPointF>{{2, 0}, {-2, 0}};
    QTest::newRow("parabola opening left")
        << "y-intercept(s) of a parabola" << "x=-y^2||+1" << QList<QPointF>{{0, 1}, {0, -1}};
    // clang-format on
}

void TestWizardParabola::interceptsMarkedAsTheWindowSolves()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QList<QPointF>, marks);
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/parabola", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(wizard);
    // Typed as the keyboard sends it: Right leaves the exponent.
    for (const QString &part : typed.split(QLatin1Char('|'))) {
        // Two bars in a row leave an empty part between them, which is sent as the Right key; the
        // other parts are typed as they stand.
        if (part.isEmpty())
            QTest::keyClick(page->viewport(), Qt::Key_Right);
        else
            QTest::keyClicks(page->viewport(), part);
    }
    // A single Solve All has to reach the answer here, unlike the sheet tests, which allow up to
    // ten commands.
    window->SimplifyAll();
    QVERIFY(wizard->solved);
    // The answer stands as two lines, x = 2; x = -2.
    QCOMPARE(page->data->LastLine()->root->type, NodeType::Forest);
    const QString html = AllHtml(page->data->LastLine());
    QVERIFY2(html.contains(QStringLiteral("has two")), qPrintable(html));
    // The graph follows the answer.
    if (TestSupport::OpenGraphWindows().isEmpty())
        window->Simplify();
    const QList<GraphData *> graphs = TestSupport::OpenGraphWindows();
    QVERIFY(!graphs.isEmpty());
    // The marks are copied, so they stay valid whatever happens to the window afterwards.
    const std::vector<QPointF> marked = graphs.last()->PlotWidget()->MarkedPoints();
    for (const QPointF &point : marks)
        QVERIFY2(std::find(marked.begin(), marked.end(), point) != marked.end(),
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    QVERIFY(recorder.texts().isEmpty());
}

void TestWizardParabola::graphWindowsGoWithTheWizard()
{
    // Held by pointer so that the sheet, and the wizard with it, can be destroyed in the middle of
    // the test.
    auto sheet = std::make_unique<Sheet>(19, Texts({}));
    sheet->page->SetFirstLineText("y = (x - 1)^2 + 2");
    PressUntilGraph(*sheet);
    // One press after the first graph opens a second window, so that one can be closed while the
    // other is still in use.
    sheet->Press();
    QList<GraphData *> windows = sheet->wizard->graphs.Open();
    QCOMPARE(windows.size(), 2);
    // From here on windows.at(0) is a dangling pointer and must not be used. The wizard has to
    // have dropped it from its own list, which the next comparison shows.
    delete windows.at(0);
    QCOMPARE(sheet->wizard->graphs.Open(), QList<GraphData *>{windows.at(1)});
    // Zooming the other window redraws it through the wizard.
    windows.at(1)->ZoomInAction()->trigger();
    QVERIFY(windows.at(1)->Wizard() != nullptr);
    sheet.reset();
    // No event loop runs inside the test, so deletions put off with deleteLater() would still be
    // waiting. They are delivered here, before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

// QTEST_MAIN creates the application object that the widgets need before the tests run. The moc
// file must be included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestWizardParabola)
#include "tst_wizardparabola.moc"
