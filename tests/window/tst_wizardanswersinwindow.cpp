// Wizard answers as a pupil gets them: the main window as start-up builds it with the program's own
// packages, the topic started from the chooser, the values typed into its boxes and onto its page,
// and Solve all on the new worksheet at the default level (Medium). Every rewrite of the step
// engine stands under the equality check. Also the keys and clicks on a wizard's typed lines.
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "document/StringVectorSelector.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/SizeRecord.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "simplify/TreeContent.h"
#include "support/AnswerText.h"
#include "support/ConicSheet.h"
#include "support/FunctionSheet.h"
#include "support/GraphWindows.h"
#include "support/IntervalSamples.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "support/WizardBoxes.h"
#include "support/WizardInWindow.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/WizardObject.h"
#include "wizard/functions/WizardFunctions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

using TestSupport::PassesThrough;

namespace {

const QString kXIntercepts = QStringLiteral("x-intercept(s) of a parabola");
const QString kYIntercepts = QStringLiteral("y-intercept(s) of a parabola");
const QString kFocusDirectrix =
    QStringLiteral("Equation of a parabola using its focus and directrix");
const QString kVertexFocus = QStringLiteral("Equation of a parabola using its vertex and focus");
const QString kVertexPoint = QStringLiteral("Equation of a parabola using its vertex and a point");
const QString kVertexDirectrix =
    QStringLiteral("Equation of a parabola using its vertex and directrix");
const QString kThreePoints = QStringLiteral("Equation of a parabola passing through 3 points");
const QString kEvaluate = QStringLiteral("Evaluate a function");
const QString kFindSlope = QStringLiteral("Find the slope of a line");
const QString kParallel = QStringLiteral("Determine if two lines are parallel");
const QString kPerpendicular = QStringLiteral("Determine if two lines are perpendicular");
const QString kParallelThrough = QStringLiteral("Parallel line passing through a point");
const QString kPerpendicularThrough = QStringLiteral("Perpendicular line passing through a point");
const QString kRange = QStringLiteral("Find the range of a function");
const QString kVariation = QStringLiteral("Variation of a data set");
const QString kRadius = QStringLiteral("Radius of a circle");
const QString kRelation = QStringLiteral("Determine if a relation is a function");
const QString kCentre = QStringLiteral("Center of a circle");
const QString kLoseOldProblem =
    QStringLiteral("You will lose the old problem.\nDo you wish to continue?");

// A wizard topic in the window as start-up builds it, its lines watched
// by the equality check.
class WindowWizard : public TestSupport::WizardInWindow
{
public:
    explicit WindowWizard(const QString &title) : WizardInWindow(title, true) {}

    // A line as the page shows it: a function's name against its bracket.
    static QString Text(const Tree_Object *line) { return FunctionSheet::Text(line->root); }
    QStringList Shown() const
    {
        QStringList shown;
        for (const auto &line : page->data->lines)
            if (line->visible)
                shown << Text(line.get());
        return shown;
    }
    QString Last() const { return Text(page->data->LastLine()); }
    // The explanation texts of a line, joined.
    static QString Steps(const Tree_Object *line)
    {
        QString html;
        for (size_t i = 0; i < line->explanations.size(); ++i)
            html += Explanation::Of(line, i)->html;
        return html;
    }
    QString Report() const
    {
        return Shown().join(QStringLiteral(" | ")) + QStringLiteral("\nmessages: ") + Messages() +
               QStringLiteral("\nfailures: ") + check.failures.join(QLatin1Char('\n'));
    }
};

// The line's step made by the solver's move of terms across.
bool MovesTerms(const Tree_Object *line)
{
    for (size_t i = 0; i < line->explanations.size(); ++i) {
        const char *rule = Explanation::Of(line, i)->rule;
        if (rule && std::strcmp(rule, "MoveTerms") == 0)
            return true;
    }
    return false;
}

// The middle of the line's row index (a system's rows, one below the other).
QRect RowBox(const Tree_Object *line, int index)
{
    const Node_Object *row = line->root->firstChild;
    for (int i = 0; i < index && row; ++i)
        row = row->next;
    return row ? BoxRect(row->size) : QRect();
}

} // namespace

class TestWizardAnswersInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void interceptsOfAParabolaThatMissesTheAxis_data();
    void interceptsOfAParabolaThatMissesTheAxis();
    void parabolaFromFocusAndDirectrix_data();
    void parabolaFromFocusAndDirectrix();
    void parabolaFromVertexAndDirectrix_data();
    void parabolaFromVertexAndDirectrix();
    void parabolaThroughThreePoints_data();
    void parabolaThroughThreePoints();
    void parabolaFromVertexAndFocus_data();
    void parabolaFromVertexAndFocus();
    void valueOutsideTheDomain_data();
    void valueOutsideTheDomain();
    void vertexFormWithAFractionalVertex_data();
    void vertexFormWithAFractionalVertex();
    void shownLinesFollowOneAnother_data();
    void shownLinesFollowOneAnother();
    void clickOnARowOfTwoTypedLines_data();
    void clickOnARowOfTwoTypedLines();
    void keysOnASolvedTypedLineAskFirst_data();
    void keysOnASolvedTypedLineAskFirst();
    void keysOnAnEvaluatedValueLineAskFirst();
    void rangeOfAFunctionWithARoot_data();
    void rangeOfAFunctionWithARoot();
    void variationOfASampleWithMeanZero_data();
    void variationOfASampleWithMeanZero();
    void circleOfNoPositiveRadius_data();
    void circleOfNoPositiveRadius();
    void relationAnsweredAtOneSolveAll_data();
    void relationAnsweredAtOneSolveAll();

private:
    QTemporaryDir settingsDir;
};

void TestWizardAnswersInWindow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
}

void TestWizardAnswersInWindow::init()
{
    // The packages the program starts with: they shape the chooser's
    // chapters and what the solver may do.
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    TestSupport::CloseGraphWindows();
}

void TestWizardAnswersInWindow::cleanup()
{
    TestSupport::CloseGraphWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWizardAnswersInWindow::interceptsOfAParabolaThatMissesTheAxis_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");    // keys; {Right} leaves the exponent
    QTest::addColumn<bool>("complex");     // the package's complex numbers
    QTest::addColumn<bool>("none");        // the parabola misses the axis
    QTest::newRow("complex roots given as x-intercepts: y = x^2 + 2x + 5")
        << kXIntercepts << "y=x^2{Right}+2x+5" << true << true;
    QTest::newRow("y = x^2 + 2x + 5 without complex numbers")
        << kXIntercepts << "y=x^2{Right}+2x+5" << false << true;
    QTest::newRow("y = -x^2 + 2x - 3, opening down")
        << kXIntercepts << "y=-x^2{Right}+2x-3" << true << true;
    QTest::newRow("y = 2x^2 + 3, a square equal to a negative number")
        << kXIntercepts << "y=2x^2{Right}+3" << true << true;
    QTest::newRow("y-intercepts of x = y^2 + 2y + 5")
        << kYIntercepts << "x=y^2{Right}+2y+5" << true << true;
    QTest::newRow("y-intercepts of x = -y^2 - 4y - 5")
        << kYIntercepts << "x=-y^2{Right}-4y-5" << false << true;
    QTest::newRow("y = x^2 + 2x - 3 meets the axis twice")
        << kXIntercepts << "y=x^2{Right}+2x-3" << true << false;
    // clang-format on
}

void TestWizardAnswersInWindow::interceptsOfAParabolaThatMissesTheAxis()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(bool, complex);
    QFETCH(bool, none);
    PackageValues()[QStringLiteral("type/Literal/Im")] = complex;
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    sheet.Type(typed);
    sheet.SolveAll();
    const QString report = sheet.Report();
    // An intercept is a point of the graph: no line holds a complex number.
    for (int i = 0; i < sheet.Lines(); ++i)
        QVERIFY2(!ContainsImaginaryUnit(sheet.Line(i)->root), qPrintable(report));
    const QString axis =
        title == kXIntercepts ? QStringLiteral("XINTERCEPT") : QStringLiteral("YINTERCEPT");
    const QString noneText = QStringLiteral("has no <a href = \"#%1\">").arg(axis);
    const QString steps = WindowWizard::Steps(sheet.page->data->LastLine());
    QCOMPARE(steps.contains(noneText), none);
    if (none)
        QVERIFY2(steps.contains(QStringLiteral("Since the discriminant of this")),
                 qPrintable(steps));
    else
        QVERIFY2(steps.contains(QStringLiteral("has two")), qPrintable(report));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    // The graph that follows marks no intercept of a parabola without any.
    for (int press = 0; press < 3 && TestSupport::OpenGraphWindows().isEmpty(); ++press)
        sheet.Press();
    const QList<GraphData *> graphs = TestSupport::OpenGraphWindows();
    QVERIFY(!graphs.isEmpty());
    int onTheAxis = 0;
    for (const QPointF &mark : graphs.last()->PlotWidget()->MarkedPoints())
        onTheAxis += (title == kXIntercepts ? mark.y() : mark.x()) == 0.0 ? 1 : 0;
    QCOMPARE(onTheAxis == 0, none);
}

void TestWizardAnswersInWindow::parabolaFromFocusAndDirectrix_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("focus");
    QTest::addColumn<QString>("directrix");
    QTest::addColumn<QString>("midpoint"); // the vertex's term of the first line
    QTest::addColumn<QString>("final");
    QTest::addColumn<QPointF>("vertex");
    QTest::newRow("directrix y = 6 above the focus (-1, 2)")
        << QStringList{"-1", "2"} << "y=6" << "1/2·(2 + 6)" << "y = -1/8·(x + 1)^2 + 4"
        << QPointF(-1, 4);
    QTest::newRow("directrix y = 3 above the focus (1, -1)")
        << QStringList{"1", "-1"} << "y=3" << "1/2·((-1) + 3)" << "y = -1/8·(x - 1)^2 + 1"
        << QPointF(1, 1);
    QTest::newRow("directrix x = 5 right of the focus (3, 0)")
        << QStringList{"3", "0"} << "x=5" << "1/2·(3 + 5)" << "x = -1/4·y^2 + 4"
        << QPointF(4, 0);
    QTest::newRow("directrix y = 3, focus (0, -3): vertex at the origin")
        << QStringList{"0", "-3"} << "y=3" << "1/2·((-3) + 3)" << "y = -1/12·x^2"
        << QPointF(0, 0);
    QTest::newRow("directrix y = -1 below the focus (2, 3)")
        << QStringList{"2", "3"} << "y=-1" << "1/2·(3 + (-1))" << "y = 1/8·(x - 2)^2 + 1"
        << QPointF(2, 1);
    QTest::newRow("directrix x = -2 left of the focus (4, 2)")
        << QStringList{"4", "2"} << "x=-2" << "1/2·(4 + (-2))" << "x = 1/12·(y - 2)^2 + 1"
        << QPointF(1, 2);
    QTest::newRow("directrix x = 1 right of the focus (-3, 1)")
        << QStringList{"-3", "1"} << "x=1" << "1/2·((-3) + 1)" << "x = -1/8·(y - 1)^2 - 1"
        << QPointF(-1, 1);
    // clang-format on
}

void TestWizardAnswersInWindow::parabolaFromFocusAndDirectrix()
{
    QFETCH(QStringList, focus);
    QFETCH(QString, directrix);
    QFETCH(QString, midpoint);
    QFETCH(QString, final);
    QFETCH(QPointF, vertex);
    WindowWizard sheet(kFocusDirectrix);
    QVERIFY(sheet.wizard);
    sheet.Fill(focus);
    sheet.Type(directrix);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QVERIFY2(sheet.Lines() > 2, qPrintable(report));
    QVERIFY2(WindowWizard::Text(sheet.Line(1)).endsWith(midpoint), qPrintable(report));
    QCOMPARE(sheet.Last(), final);
    // The way ends where the equation has the parabola's form: it does not
    // go round to the same equation again.
    QCOMPARE(sheet.Shown().count(final), 1);
    QVERIFY2(sheet.Shown().size() <= 10, qPrintable(report));
    // The vertex lies halfway between focus and directrix, on the curve.
    const Node_Object *last = sheet.page->data->LastLine()->root;
    QVERIFY(PassesThrough(last, vertex.x(), vertex.y()));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    // The graph draws that curve, with the focus marked.
    for (int press = 0; press < 3 && TestSupport::OpenGraphWindows().isEmpty(); ++press)
        sheet.Press();
    const QList<GraphData *> graphs = TestSupport::OpenGraphWindows();
    QVERIFY(!graphs.isEmpty());
    const QPointF given(focus.at(0).toDouble(), focus.at(1).toDouble());
    const std::vector<QPointF> marked = graphs.last()->PlotWidget()->MarkedPoints();
    QVERIFY(std::find(marked.begin(), marked.end(), given) != marked.end());
    QVERIFY(std::find(marked.begin(), marked.end(), vertex) != marked.end());
}

// Every shown line after the first keeps the parabola's variable alone on
// the left: no terms are moved across and back. Empty when so.
QString MovedAcross(const WindowWizard &sheet, int from)
{
    for (int i = from; i < sheet.Lines(); ++i) {
        const Tree_Object *line = sheet.Line(i);
        const Node_Object *root = line->root;
        if (!line->visible || root->type == NodeType::Forest)
            continue;
        if (root->type != NodeType::Equal || root->firstChild->type != NodeType::Literal)
            return WindowWizard::Text(line);
    }
    return QString();
}

void TestWizardAnswersInWindow::parabolaFromVertexAndDirectrix_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("vertex");
    QTest::addColumn<QString>("directrix");
    QTest::addColumn<QString>("final");
    QTest::newRow("directrix y = 1 below the vertex (0, 3)")
        << QStringList{"0", "3"} << "y=1" << "y = 1/8·x^2 + 3";
    QTest::newRow("directrix y = -1 below the vertex (2, 1)")
        << QStringList{"2", "1"} << "y=-1" << "y = 1/8·(x - 2)^2 + 1";
    QTest::newRow("directrix y = 0 above the vertex (1, -2)")
        << QStringList{"1", "-2"} << "y=0" << "y = -1/8·(x - 1)^2 - 2";
    QTest::newRow("directrix x = 3 right of the vertex (-1, 2)")
        << QStringList{"-1", "2"} << "x=3" << "x = -1/16·(y - 2)^2 - 1";
    // clang-format on
}

// The equation from the vertex and the directrix takes the way of the one
// from the focus and the directrix: the square it starts from is kept, and
// the way ends where the line has the parabola's form.
void TestWizardAnswersInWindow::parabolaFromVertexAndDirectrix()
{
    QFETCH(QStringList, vertex);
    QFETCH(QString, directrix);
    QFETCH(QString, final);
    WindowWizard sheet(kVertexDirectrix);
    QVERIFY(sheet.wizard);
    sheet.Fill(vertex);
    sheet.Type(directrix);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QVERIFY2(sheet.Lines() > 2, qPrintable(report));
    QCOMPARE(sheet.Last(), final);
    QCOMPARE(sheet.Shown().count(final), 1);
    QVERIFY2(MovedAcross(sheet, 1).isEmpty(), qPrintable(report));
    QVERIFY2(sheet.Shown().size() <= 8, qPrintable(report));
    const Node_Object *last = sheet.page->data->LastLine()->root;
    QVERIFY(PassesThrough(last, vertex.at(0).toDouble(), vertex.at(1).toDouble()));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
}

void TestWizardAnswersInWindow::parabolaThroughThreePoints_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("option"); // 0 vertical, 1 horizontal
    QTest::addColumn<QString>("final");
    QTest::newRow("(0, 1), (1, 2), (2, 5): y = x^2 + 1")
        << QStringList{"0", "1", "1", "2", "2", "5"} << 0 << "y = x^2 + 1";
    QTest::newRow("(0, 0), (1, 1), (-1, 1): y = x^2")
        << QStringList{"0", "0", "1", "1", "-1", "1"} << 0 << "y = x^2";
    QTest::newRow("(1, 0), (2, 1), (5, 2) on its side: x = y^2 + 1")
        << QStringList{"1", "0", "2", "1", "5", "2"} << 1 << "x = y^2 + 1";
    QTest::newRow("(0, 1), (1, 2), (2, 7): y = 2x^2 - x + 1")
        << QStringList{"0", "1", "1", "2", "2", "7"} << 0 << "y = 2(x - 1/4)^2 + 7/8";
    // clang-format on
}

// The equation made of a, b and c is worked out where it stands, y alone on
// the left, and ends in the parabola's form without going round to it.
void TestWizardAnswersInWindow::parabolaThroughThreePoints()
{
    QFETCH(QStringList, points);
    QFETCH(int, option);
    QFETCH(QString, final);
    WindowWizard sheet(kThreePoints);
    QVERIFY(sheet.wizard);
    sheet.option = option;
    sheet.Fill(points);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QVERIFY2(sheet.Lines() > 2, qPrintable(report));
    if (!final.isEmpty())
        QCOMPARE(sheet.Last(), final);
    const QStringList shown = sheet.Shown();
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(!shown.mid(0, i).contains(shown.at(i)), qPrintable(report));
    QVERIFY2(MovedAcross(sheet, 1).isEmpty(), qPrintable(report));
    const Node_Object *last = sheet.page->data->LastLine()->root;
    for (int i = 0; i < 3; ++i) {
        const double u = points.at(2 * i).toDouble();
        const double v = points.at(2 * i + 1).toDouble();
        QVERIFY2(PassesThrough(last, u, v), qPrintable(report));
    }
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
}

void TestWizardAnswersInWindow::parabolaFromVertexAndFocus_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("boxes"); // focus x, y; vertex x, y
    QTest::addColumn<QString>("final");
    QTest::newRow("focus (2, 5) above the vertex (2, 3)")
        << QStringList{"2", "5", "2", "3"} << "y = 1/8·(x - 2)^2 + 3";
    QTest::newRow("focus (-1, 3) left of the vertex (2, 3)")
        << QStringList{"-1", "3", "2", "3"} << "x = -1/12·(y - 3)^2 + 2";
    QTest::newRow("focus (0, -1) below the vertex at the origin")
        << QStringList{"0", "-1", "0", "0"} << "y = -1/4·x^2";
    // clang-format on
}

// The vertex form is the answer as soon as a line has it.
void TestWizardAnswersInWindow::parabolaFromVertexAndFocus()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, final);
    WindowWizard sheet(kVertexFocus);
    QVERIFY(sheet.wizard);
    sheet.Fill(boxes);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QCOMPARE(sheet.Last(), final);
    QCOMPARE(sheet.Shown().count(final), 1);
    QVERIFY2(sheet.Shown().size() <= 10, qPrintable(report));
    const Node_Object *last = sheet.page->data->LastLine()->root;
    QVERIFY(PassesThrough(last, boxes.at(2).toDouble(), boxes.at(3).toDouble()));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
}

void TestWizardAnswersInWindow::valueOutsideTheDomain_data()
{
    // clang-format off
    QTest::addColumn<QString>("function"); // the page's first-line text
    QTest::addColumn<QString>("value");    // keys into the value line
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");  // empty: the value is the function's
    QTest::addColumn<QString>("reason");   // of the explanation
    const QString denominator = QStringLiteral("equal to zero</p><p>(since division by zero");
    QTest::newRow("a value at the pole: f(2) = 3/0")
        << "f(x)=(x+1)/(x-2)" << "2" << "f(2) = 2 + 1/2 - 2" << "Can not divide by zero."
        << denominator;
    QTest::newRow("1/x at 0") << "f(x)=1/x" << "0" << "f(0) = 1/0" << "Can not divide by zero."
                              << denominator;
    QTest::newRow("(x^2 - 4)/(x - 2) at 2, whose numerator is 0 too")
        << "f(x)=(x^2-4)/(x-2)" << "2" << "f(2) = 2^2 - 4/2 - 2" << "Can not divide by zero."
        << denominator;
    QTest::newRow("the root of x - 3 at 1")
        << "f(x)=(x-3)\u00DD2" << "1" << "f(1) = Root(1 - 3, 2)"
        << "The even root of a negative number is imaginary:\nthe given value is not in the "
           "domain of the function."
        << "(since the even root of a negative number is";
    // The logarithm as the editor's insert command builds it.
    QTest::newRow("the logarithm of x - 1 at 1")
        << "+Equal(+Multiply(+Literal f, +Parenthesis(+Literal x)), "
           "+Log log(+Plus(+Literal x, -Value 1), +Value 10))"
        << "1" << "f(1) = Log((1 - 1), 10)"
        << "The logarithmic function is only defined for positive values."
        << "(since the logarithmic function is defined only for positive values)";
    QTest::newRow("(x + 1)/(x - 2) at 3, in the domain")
        << "f(x)=(x+1)/(x-2)" << "3" << "f(3) = 4" << "" << "";
    QTest::newRow("the root of x - 3 at 7, in the domain")
        << "f(x)=(x-3)\u00DD2" << "7" << "f(7) = 2" << "" << "";
    // clang-format on
}

void TestWizardAnswersInWindow::valueOutsideTheDomain()
{
    QFETCH(QString, function);
    QFETCH(QString, value);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    WindowWizard sheet(kEvaluate);
    QVERIFY(sheet.wizard);
    if (function.startsWith(QLatin1Char('+'))) {
        Tree_Object *first = sheet.Line(0);
        Node_Object *root = TreeText::Read(function, first);
        Node_Object *old = first->root;
        first->ReplaceNode(old, root, false);
        first->ReleaseSubtree(old, root);
        first->PlaceCursorIn(root);
        sheet.page->UpdateProblem(first);
    } else {
        sheet.page->SetFirstLineText(function);
    }
    // Solve asks for the value; Solve all evaluates.
    sheet.Press();
    QCOMPARE(sheet.Lines(), 2);
    sheet.Type(value);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QCOMPARE(sheet.Last(), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    if (message.isEmpty()) {
        QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
        return;
    }
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    const QString steps = WindowWizard::Steps(sheet.page->data->LastLine());
    QVERIFY2(steps.contains(reason), qPrintable(steps));
    QVERIFY2(steps.contains(QStringLiteral("is not in the domain of the function")),
             qPrintable(steps));
    // The evaluation has ended there: the next Solve says so and adds nothing.
    const int lines = sheet.Lines();
    sheet.Press();
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.recorder.texts().last(),
             QStringLiteral("Further simplification is not possible."));
}

void TestWizardAnswersInWindow::vertexFormWithAFractionalVertex_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("boxes"); // vertex x, y; point x, y
    QTest::addColumn<int>("option");        // 0 vertical, 1 horizontal
    QTest::addColumn<QString>("final");
    QTest::newRow("vertex (1/2, -3/2): not y = 2((2x - 1)/2)^2 - 3/2")
        << QStringList{"1/2", "-3/2", "3/2", "1/2"} << 0 << "y = 2(x - 1/2)^2 - 3/2";
    QTest::newRow("vertex (-1/2, 1/4)")
        << QStringList{"-1/2", "1/4", "1/2", "5/4"} << 0 << "y = (x + 1/2)^2 + 1/4";
    QTest::newRow("horizontal, vertex (1/3, 2/3)")
        << QStringList{"1/3", "2/3", "4/3", "5/3"} << 1 << "x = (y - 2/3)^2 + 1/3";
    QTest::newRow("vertex (1/2, 0): the term 0 goes, the bracket stays")
        << QStringList{"1/2", "0", "3/2", "2"} << 0 << "y = 2(x - 1/2)^2";
    QTest::newRow("vertex (-1/2, 0): the factor 1 and the term 0 go")
        << QStringList{"-1/2", "0", "1/2", "1"} << 0 << "y = (x + 1/2)^2";
    QTest::newRow("whole vertex (1, 2)")
        << QStringList{"1", "2", "2", "5"} << 0 << "y = 3(x - 1)^2 + 2";
    // clang-format on
}

void TestWizardAnswersInWindow::vertexFormWithAFractionalVertex()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, option);
    QFETCH(QString, final);
    WindowWizard sheet(kVertexPoint);
    QVERIFY(sheet.wizard);
    sheet.option = option;
    sheet.Fill(boxes);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QCOMPARE(sheet.Last(), final);
    const auto number = [](const QString &text) {
        const QStringList parts = text.split(QLatin1Char('/'));
        return parts.size() == 2 ? parts.at(0).toDouble() / parts.at(1).toDouble()
                                 : text.toDouble();
    };
    const Node_Object *last = sheet.page->data->LastLine()->root;
    QVERIFY(PassesThrough(last, number(boxes.at(0)), number(boxes.at(1))));
    QVERIFY(PassesThrough(last, number(boxes.at(2)), number(boxes.at(3))));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
}

void TestWizardAnswersInWindow::shownLinesFollowOneAnother_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed"); // keys; {Down} for the second row
    QTest::addColumn<QString>("last");
    QTest::newRow("slope of 3x + 4y = 12: 4y = -3x + 12 after 3x + 4y + (-12) = 12 + (-12)")
        << kFindSlope << QStringList{} << "3x+4y=12" << "m = -3/4";
    QTest::newRow("slope of 2x - 5y = 10") << kFindSlope << QStringList{} << "2x-5y=10"
                                           << "m = 2/5";
    QTest::newRow("slope of x + 2y = -4") << kFindSlope << QStringList{} << "x+2y=-4"
                                          << "m = -1/2";
    QTest::newRow("parallel to y = -2x + 1 through (3, 4)")
        << kParallelThrough << QStringList{"3", "4"} << "y=-2x+1" << "y = -2x + 10";
    QTest::newRow("perpendicular to 2x + 3y = 6 through (2, 1)")
        << kPerpendicularThrough << QStringList{"2", "1"} << "2x+3y=6" << "y = 3/2·x - 2";
    QTest::newRow("parallel lines 2x - y = -1 and 4x - 2y = 6")
        << kParallel << QStringList{} << "2x-y=-1{Down}4x-2y=6" << "2 = 2";
    // clang-format on
}

void TestWizardAnswersInWindow::shownLinesFollowOneAnother()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(QString, last);
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    sheet.Fill(boxes);
    sheet.Type(typed);
    for (int press = 0; press < 40 && sheet.Last() != last; ++press)
        sheet.Press();
    const QString report = sheet.Report();
    QCOMPARE(sheet.Last(), last);
    // A shown move of terms, A + (-B) = B + (-B), is followed by the line
    // where they cancel: the next line shown follows from it.
    for (int i = 0; i + 1 < sheet.Lines(); ++i) {
        if (sheet.Line(i)->visible && MovesTerms(sheet.Line(i)))
            QVERIFY2(sheet.Line(i + 1)->visible,
                     qPrintable(WindowWizard::Text(sheet.Line(i + 1)) + " hidden\n" + report));
    }
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
}

void TestWizardAnswersInWindow::clickOnARowOfTwoTypedLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("where"); // of the click
    QTest::addColumn<QString>("keys");  // typed after it
    QTest::addColumn<QString>("line");
    QTest::newRow("beside the empty second row: its equation typed onto the first")
        << kParallel << "beside the second row" << "4x-2y=6" << "2x - y = -1; 4x - 2y = 6";
    QTest::newRow("on the empty second row")
        << kParallel << "on the second row" << "4x-2y=6" << "2x - y = -1; 4x - 2y = 6";
    QTest::newRow("perpendicular lines, beside the empty second row")
        << kPerpendicular << "beside the second row" << "y=-1/2" << "2x - y = -1; y = -1/2";
    // clang-format on
}

void TestWizardAnswersInWindow::clickOnARowOfTwoTypedLines()
{
    QFETCH(QString, title);
    QFETCH(QString, where);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    sheet.Type(QStringLiteral("2x-y=-1"));
    const Tree_Object *typed = sheet.Line(0);
    QCOMPARE(typed->root->type, NodeType::Forest);
    const QRect row = RowBox(typed, 1);
    QVERIFY(!row.isEmpty());
    // The row's band, well right of its empty place but inside the line.
    const QRect frame = BoxRect(typed->size);
    QVERIFY(frame.right() > row.right() + 30);
    sheet.Click(where == QLatin1String("on the second row")
                    ? row.center()
                    : QPoint(row.right() + 30, row.center().y()));
    QTest::keyClicks(sheet.page->viewport(), keys);
    QCOMPARE(WindowWizard::Text(sheet.Line(0)), line);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.Messages()));
    // Back beside the end of the first row, shorter than the second.
    if (line.endsWith(QLatin1String("4x - 2y = 6"))) {
        const QRect first = RowBox(sheet.Line(0), 0);
        sheet.Click(QPoint(BoxRect(sheet.Line(0)->size).right() - 2, first.center().y()));
        QTest::keyClicks(sheet.page->viewport(), QStringLiteral("+2"));
        QCOMPARE(WindowWizard::Text(sheet.Line(0)), QStringLiteral("2x - y = -1 + 2; 4x - 2y = 6"));
    }
}

void TestWizardAnswersInWindow::keysOnASolvedTypedLineAskFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");  // to question 268
    QTest::addColumn<QString>("keys"); // typed after the click
    QTest::addColumn<QString>("line"); // the typed line then
    QTest::addColumn<QString>("last"); // after Solve all
    QTest::newRow("x-intercepts of y = x^2 - 4: BackSpace and 5 lost")
        << kXIntercepts << "y=x^2{Right}-4" << int(QMessageBox::Yes) << "{Back}9"
        << "y = x^2 - 9" << "x = 3; x = -3";
    QTest::newRow("x-intercepts, the old problem kept")
        << kXIntercepts << "y=x^2{Right}-4" << int(QMessageBox::No) << "{Back}9"
        << "y = x^2 - 4" << "";
    QTest::newRow("slope of 3x + 4y = 12: digits lost")
        << kFindSlope << "3x+4y=12" << int(QMessageBox::Yes) << "{Back}{Back}8"
        << "3x + 4y = 8" << "m = -3/4";
    QTest::newRow("slope, a letter typed") << kFindSlope << "3x+4y=12" << int(QMessageBox::Yes)
                                          << "+x" << "3x + 4y = 12 + x" << "m = -1/2";
    // clang-format on
}

void TestWizardAnswersInWindow::keysOnASolvedTypedLineAskFirst()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QFETCH(QString, last);
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    sheet.Type(typed);
    sheet.SolveAll();
    const int solvedLines = sheet.Lines();
    QVERIFY2(solvedLines > 1, qPrintable(sheet.Report()));
    const QString solvedLast = sheet.Last();
    // A click on the typed line, then the keys.
    sheet.Click(BoxRect(sheet.Line(0)->size).center());
    QVERIFY(sheet.recorder.texts().isEmpty());
    sheet.recorder.QueueAnswer(answer);
    sheet.Type(keys);
    QCOMPARE(sheet.recorder.texts(), QStringList{kLoseOldProblem});
    QCOMPARE(WindowWizard::Text(sheet.Line(0)), line);
    if (answer == QMessageBox::No) {
        // The keys after a No go nowhere, unasked; the next click asks again.
        QCOMPARE(sheet.Lines(), solvedLines);
        QCOMPARE(sheet.Last(), solvedLast);
        sheet.Click(BoxRect(sheet.Line(0)->size).center());
        sheet.recorder.QueueAnswer(QMessageBox::Yes);
        sheet.Type(keys);
        QCOMPARE(sheet.recorder.texts(), (QStringList{kLoseOldProblem, kLoseOldProblem}));
        QCOMPARE(sheet.Lines(), 1);
        return;
    }
    QCOMPARE(sheet.Lines(), 1);
    // The changed problem is solved as a new one.
    for (int press = 0; press < 40 && sheet.Last() != last; ++press)
        sheet.Press();
    QCOMPARE(sheet.Last(), last);
    QCOMPARE(sheet.recorder.texts(), QStringList{kLoseOldProblem});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

// The value line of "Evaluate a function" is typed too: a new value for
// an evaluated function asks, and the function is evaluated at it.
void TestWizardAnswersInWindow::keysOnAnEvaluatedValueLineAskFirst()
{
    WindowWizard sheet(kEvaluate);
    QVERIFY(sheet.wizard);
    sheet.page->SetFirstLineText(QStringLiteral("f(x)=x+1"));
    sheet.Press();
    sheet.Type(QStringLiteral("2"));
    sheet.SolveAll();
    QCOMPARE(sheet.Last(), QStringLiteral("f(2) = 3"));
    // Clicked at its end, where BackSpace takes the 2.
    const QRect value = BoxRect(sheet.Line(1)->size);
    sheet.Click(QPoint(value.right(), value.center().y()));
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.Type(QStringLiteral("{Back}5"));
    QCOMPARE(sheet.recorder.texts(), QStringList{kLoseOldProblem});
    QCOMPARE(sheet.Lines(), 2);
    sheet.SolveAll();
    QCOMPARE(sheet.Last(), QStringLiteral("f(5) = 6"));
    QCOMPARE(sheet.recorder.texts(), QStringList{kLoseOldProblem});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardAnswersInWindow::rangeOfAFunctionWithARoot_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");   // the definition's right side, as the editor builds it
    QTest::addColumn<QString>("message"); // empty: a range is found
    QTest::addColumn<double>("least");    // the end of the range
    QTest::addColumn<QString>("side");    // where it lies: "up" [least, oo), "down" (-oo, least],
                                          // "above" (least, oo)
    const QString noInverse = QStringLiteral(
        "Can not find the range of a function for which\nthe inverse function does not exist.");
    QTest::newRow("sqrt(x - 2) + 3: from 3 up, not every number")
        << "+Plus(+Root/hidden(+Plus(+Literal x, -Value 2), +Value 2), +Value 3)" << "" << 3.0
        << "up";
    QTest::newRow("sqrt(x): from 0 up") << "+Root/hidden(+Literal x, +Value 2)" << "" << 0.0
                                        << "up";
    QTest::newRow("sqrt(x + 1) - 2: from -2 up")
        << "+Plus(+Root/hidden(+Plus(+Literal x, +Value 1), +Value 2), -Value 2)" << "" << -2.0
        << "up";
    QTest::newRow("5 - sqrt(x): from 5 down")
        << "+Plus(+Value 5, -Root/hidden(+Literal x, +Value 2))" << "" << 5.0 << "down";
    QTest::newRow("2sqrt(x) + 1: the root times a number is squared")
        << "+Plus(+Multiply(+Value 2, +Root/hidden(+Literal x, +Value 2)), +Value 1)" << ""
        << 1.0 << "up";
    QTest::newRow("1/sqrt(x): above 0, the root a factor of the side squared")
        << "+Dive(+Value 1, +Root/hidden(+Literal x, +Value 2))" << "" << 0.0 << "above";
    QTest::newRow("1 - 2sqrt(x): from 1 down")
        << "+Plus(+Value 1, -Multiply(+Value 2, +Root/hidden(+Literal x, +Value 2)))" << ""
        << 1.0 << "down";
    QTest::newRow("x^2 - 4x + 1 has no inverse")
        << "+Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 4, +Literal x), +Value 1)"
        << noInverse << 0.0 << "up";
    // clang-format on
}

// The range found through the inverse keeps what squaring an even root
// forgets: the root is never negative.
void TestWizardAnswersInWindow::rangeOfAFunctionWithARoot()
{
    QFETCH(QString, right);
    QFETCH(QString, message);
    QFETCH(double, least);
    QFETCH(QString, side);
    WindowWizard sheet(kRange);
    QVERIFY(sheet.wizard);
    Tree_Object *first = sheet.Line(0);
    Node_Object *root = TreeText::Read(
        QStringLiteral("+Equal(+Multiply(+Literal f, +Parenthesis(+Literal x)), %1)").arg(right),
        first);
    Node_Object *old = first->root;
    first->ReplaceNode(old, root, false);
    first->ReleaseSubtree(old, root);
    first->PlaceCursorIn(root);
    sheet.page->UpdateProblem(first);
    sheet.SolveAll();
    const QString report = sheet.Report();
    if (!message.isEmpty()) {
        QCOMPARE(sheet.recorder.texts(), QStringList{message});
        QCOMPARE(sheet.Lines(), 1);
        return;
    }
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    // The range, the last line, holds exactly the values on the side of
    // least, least itself among them.
    const Node_Object *range = sheet.page->data->LastLine()->root;
    for (const double offset : {-3.0, -0.5, 0.0, 0.5, 4.0}) {
        const double v = least + offset;
        const bool inside = side == QLatin1String("down")    ? offset <= 0
                            : side == QLatin1String("above") ? offset > 0
                                                             : offset >= 0;
        QVERIFY2(IntervalSamples::Contains(range, QStringLiteral("x"), v) == int(inside),
                 qPrintable(QStringLiteral("at %1\n").arg(v) + report));
    }
    // The side the root was equal to is its own condition, told why.
    bool told = false;
    for (int i = 1; i < sheet.Lines(); ++i)
        told = told || WindowWizard::Steps(sheet.Line(i))
                           .contains(QStringLiteral("An even root is never negative"));
    QVERIFY2(told, qPrintable(report));
}

void TestWizardAnswersInWindow::variationOfASampleWithMeanZero_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("undefined");
    QTest::newRow("-2, 2: mean 0, no ratio") << QStringList{"-2", "2"} << "S = 2" << true;
    QTest::newRow("-3, 1, 2: mean 0") << QStringList{"-3", "1", "2"} << "S = Root(42, 2)/3"
                                      << true;
    QTest::newRow("0, 0: mean 0 and no spread") << QStringList{"0", "0"} << "S = 0" << true;
    QTest::newRow("1, 3: mean 2") << QStringList{"1", "3"} << "CV = 1/2" << false;
    QTest::newRow("-1, -3: a negative mean") << QStringList{"-1", "-3"} << "CV = -1/2" << false;
    // clang-format on
}

// The coefficient of variation divides by the mean: with mean 0 the
// solution ends at the standard deviation, and says why.
void TestWizardAnswersInWindow::variationOfASampleWithMeanZero()
{
    QFETCH(QStringList, values);
    QFETCH(QString, last);
    QFETCH(bool, undefined);
    WindowWizard sheet(kVariation);
    QVERIFY(sheet.wizard);
    sheet.Fill(values);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QCOMPARE(sheet.Last(), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    const QString steps = WindowWizard::Steps(sheet.page->data->LastLine());
    QVERIFY2(!steps.contains(QStringLiteral("could not be generated")), qPrintable(steps));
    if (!undefined) {
        QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
        return;
    }
    const QString message = QStringLiteral("The coefficient of variation is undefined,\nsince the "
                                           "mean of the data set is equal to 0.");
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    QVERIFY2(steps.contains(QStringLiteral("the coefficient of variation of this data set is "
                                           "undefined")),
             qPrintable(steps));
    // The end stays the end: a further Solve says so again, adding nothing.
    const int lines = sheet.Lines();
    sheet.Press();
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.recorder.texts(), (QStringList{message, message}));
}

void TestWizardAnswersInWindow::circleOfNoPositiveRadius_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: a circle
    QTest::addColumn<QString>("last");
    const QString point = QStringLiteral(
        "This equation is not the equation of a circle:\nonly the point (%1) satisfies it, since "
        "its radius would be 0.");
    const QString nothing = QStringLiteral(
        "This equation is not the equation of a circle:\nno point satisfies it, since a sum of "
        "two squares can not be equal to %1.");
    QTest::newRow("x^2 + y^2 - 4x + 6y + 13 = 0 is the point (2, -3)")
        << kRadius << "x^2{Right}+y^2{Right}-4x+6y+13=0" << point.arg("2, -3") << "";
    QTest::newRow("x^2 + y^2 - 4x + 6y + 20 = 0: r^2 = -7")
        << kRadius << "x^2{Right}+y^2{Right}-4x+6y+20=0" << nothing.arg("-7") << "";
    QTest::newRow("x^2 + y^2 = 0 is the origin")
        << kRadius << "x^2{Right}+y^2{Right}=0" << point.arg("0, 0") << "";
    QTest::newRow("the centre of the point (2, -3)")
        << kCentre << "x^2{Right}+y^2{Right}-4x+6y+13=0" << point.arg("2, -3") << "";
    QTest::newRow("x^2 + y^2 - 4x + 6y + 12 = 0 has radius 1")
        << kRadius << "x^2{Right}+y^2{Right}-4x+6y+12=0" << "" << "r = 1";
    // clang-format on
}

// An equation of the form of a circle whose radius is 0 or no number is
// no circle: the wizard says what it is instead of drawing nothing.
void TestWizardAnswersInWindow::circleOfNoPositiveRadius()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, last);
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    sheet.Type(typed);
    sheet.SolveAll();
    const QString report = sheet.Report();
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    if (message.isEmpty()) {
        QCOMPARE(sheet.Last(), last);
        QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(report));
        return;
    }
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(TestSupport::OpenGraphWindows().isEmpty());
}

void TestWizardAnswersInWindow::relationAnsweredAtOneSolveAll_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("function");
    QTest::addColumn<bool>("question"); // two variables: which one is asked
    QTest::newRow("x = y^2 - 1 on its side") << "x=y^2{Right}-1" << false << true;
    QTest::newRow("y = x^2 - 1") << "y=x^2{Right}-1" << true << true;
    QTest::newRow("x^2 + y^2 = 4") << "x^2{Right}+y^2{Right}=4" << false << true;
    QTest::newRow("y = 2x + 1") << "y=2x+1" << true << true;
    QTest::newRow("2x + y = 4, solved for y first") << "2x+y=4" << true << true;
    QTest::newRow("y = 3x - 2, already solved for y") << "y=3x-2" << true << true;
    QTest::newRow("y = -x + 5, already solved for y") << "y=-x+5" << true << true;
    QTest::newRow("y = x^2, already solved for y") << "y=x^2" << true << true;
    // One variable: x is chosen without a question, and x = 3 is its own
    // answer, x the same for every other coordinate.
    QTest::newRow("x = 3, one variable") << "x=3" << true << false;
    // clang-format on
}

void TestWizardAnswersInWindow::relationAnsweredAtOneSolveAll()
{
    QFETCH(QString, typed);
    QFETCH(bool, function);
    QFETCH(bool, question);
    WindowWizard sheet(kRelation);
    QVERIFY(sheet.wizard);
    auto *relation = qobject_cast<WizardFunctions *>(sheet.wizard);
    QVERIFY(relation && relation->modeCombo);
    relation->modeCombo->setCurrentIndex(1);
    emit relation->modeCombo->activated(1);
    sheet.Type(typed);
    // The variable to solve for is asked once; y is chosen.
    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked]() {
        auto *dialog = qobject_cast<StringVectorSelector *>(QApplication::activeModalWidget());
        if (!dialog || dialog->boxes.isEmpty())
            return;
        ++asked;
        QComboBox *box = dialog->boxes.first();
        box->setCurrentIndex(box->findText(QStringLiteral("y")));
        emit box->textActivated(box->currentText());
        dialog->okButton->click();
    });
    answer.start(20);
    sheet.SolveAll();
    answer.stop();
    const QString report = sheet.Report();
    // One Solve all and the one question reach the verdict; the solutions
    // are counted, not checked by substitution, so no box stands between.
    QCOMPARE(asked, question ? 1 : 0);
    QVERIFY2(relation->finished, qPrintable(report));
    // The verdict stands on a shown line below the typed one, also when the
    // typed relation is its own answer.
    QVERIFY2(sheet.Lines() >= 2, qPrintable(report));
    const Tree_Object *last = sheet.page->data->LastLine();
    QVERIFY(last->visible);
    const QString statement = function ? QStringLiteral("the above statement is true")
                                       : QStringLiteral("the above statement is false");
    const QString verdict = WindowWizard::Steps(last);
    QVERIFY2(verdict.contains(statement), qPrintable(report));
    QVERIFY2(WindowWizard::Steps(sheet.Line(0)).isEmpty(), qPrintable(report));
    QCOMPARE(sheet.recorder.texts(),
             QStringList{QStringLiteral("Further simplification is not possible.")});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(report));
    // Explain (F6) shows the verdict.
    sheet.page->data->SetCurrentIndex(sheet.page->data->LastIndex());
    QVERIFY(sheet.window->Actions().explain->isEnabled());
    sheet.window->Actions().explain->trigger();
    QVERIFY(sheet.page->explainPanel);
    // After the solver's own steps of the line, Next leads to it.
    ExplainWidget *panel = sheet.page->explainPanel;
    while (!panel->browser->toPlainText().contains(statement) && panel->nextButton->isEnabled())
        QTest::mouseClick(panel->nextButton, Qt::LeftButton);
    QVERIFY2(sheet.page->explainPanel->browser->toPlainText().contains(statement),
             qPrintable(sheet.page->explainPanel->browser->toPlainText()));
    QTest::mouseClick(sheet.page->explainPanel->closeButton, Qt::LeftButton);
    // A second Solve all says that the solution has ended, and adds nothing.
    const int lines = sheet.Lines();
    sheet.recorder.clear();
    sheet.SolveAll();
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.recorder.texts(),
             QStringList{QStringLiteral("Further simplification is not possible.")});
}

QTEST_MAIN(TestWizardAnswersInWindow)
#include "tst_wizardanswersinwindow.moc"
