// The graph window offscreen: curves read from relations, number-line view, legend, asymptotes,
// the solved-system view, printing and the wizard openers.
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/AsymptoteList.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalArea.h"
#include "graph/GFVerticalLine.h"
#include "graph/GFVerticalParabola.h"
#include "graph/GraphClient.h"
#include "graph/GraphData.h"
#include "graph/GraphHost.h"
#include "graph/Legend.h"
#include "graph/NodeEvaluator.h"
#include "graph/Plot.h"
#include "graph/PlotZoomer.h"
#include "graph/WindowPlacement.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <qwt_plot_curve.h>

#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A window on the problem's last line, not shown.
std::unique_ptr<GraphData> Open(StepHarness &harness, GraphHost *host = nullptr)
{
    // The root handed over is that of the problem's last line, so a harness that has been run
    // gives the window its answer line rather than the line typed in.
    Tree_Object *line = harness.problem.LastLine();
    // The caller owns the window. The window is built on a pointer to the harness's problem, and
    // the tests declare the harness first, so the window is destroyed before the problem it was
    // built on.
    return std::make_unique<GraphData>(host, QString(), &harness.problem, line->root, 450, 450,
                                       false, true);
}

// The attached curves of the plot with the given title, after a repaint
// (function curves have none).
QList<QwtPlotCurve *> Curves(Plot *plot, const QString &title)
{
    // The grab paints the widget into a picture without showing it, so curves that come into being
    // during a replot or a paint exist before the item list is read.
    plot->replot();
    plot->grab();
    // The pointers are borrowed from the plot, which keeps its items. Read them before the next
    // redraw and do not delete them.
    QList<QwtPlotCurve *> found;
    // The cast needs no check, since itemList has already filtered by the curve type. Comparing
    // titles separates the function curves, which have an empty title, from the asymptotes titled
    // VLine and HLine.
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title)
            found.append(static_cast<QwtPlotCurve *>(item));
    return found;
}

// Keeps a picture of the window for a look when QUELVAR_GRAB_DIR names a
// folder.
void Keep(QWidget *window, const QString &name)
{
    // With the variable unset this returns before the window is shown or events are processed, so
    // a test must not count on either having happened here.
    const QString folder = qEnvironmentVariable("QUELVAR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    // Showing the window and processing events lets its layout settle, so the picture has the
    // proportions a user would see.
    window->show();
    QCoreApplication::processEvents();
    QString file = name;
    // Data tags go into the name, and some hold characters that a path gives a meaning to. For
    // example graph-plane-1<x<4 becomes graph-plane-1_x_4, and the slash of 1/x becomes an
    // underscore instead of a folder.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+-]")), QStringLiteral("_"));
    window->grab().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
}

// Whether the problem's solver takes x - 3 = 0 to x = 3, as the window's
// asymptote search needs.
bool SolverSolvesLinearEquations()
{
    // The probe runs on a harness of its own, so it leaves the calling test's problem alone.
    // CheckMode after the run is taken as the sign that the problem was solved, as the
    // solved-system test does too.
    StepHarness harness(QStringLiteral("x-3=0"));
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.Run();
    return harness.problem.CheckMode();
}

// A page that counts what the window asks of it.
class FakeHost : public QObject, public GraphHost
{
public:
    // The host is a QObject so that the window has something whose destruction can be noticed;
    // windowNeverCallsAPageThatIsGone deletes the host while its window is still open.
    QObject *GraphHostObject() override { return this; }
    QString GraphTitlePrefix() const override { return prefix; }
    int GraphPrintLeftMargin() const override { return 60; }
    // A default QRect is null and means that the page keeps nothing clear, so tests that do not
    // set keep get no placing.
    QRect GraphKeepClear() const override { return keep; }
    void RepaintContents() override { ++repaints; }
    void GraphWindowClosed(GraphData *) override { ++closings; }

    QString prefix;
    QRect keep;
    int repaints = 0;
    int closings = 0;
};

// A wizard that draws the window through an opener.
class FakeWizard : public QObject, public GraphClient
{
public:
    QObject *GraphClientObject() override { return this; }
    // Answers the window by calling straight back into it, as a real opener would on a redraw. The
    // drawing therefore has to bear being started again from inside its own request for an update.
    void UpdateGraph(GraphData *window) override
    {
        ++updates;
        window->ShowWithPoint(1, 3);
    }
    void GraphClosed(GraphData *) override { ++closings; }

    int updates = 0;
    int closings = 0;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase first, and calls
// a slot ending in _data to fill the table for the slot of the same name. The tests build their
// own harness and window; what they share is the global PackageValues table.
class TestGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lineCurves_data();
    void lineCurves();
    void strictInequalityShadesBelowWithDashedBoundary();
    void numberLineViewOpensForOneVariable_data();
    void numberLineViewOpensForOneVariable();
    void twoVariablesHaveNoNumberLineBox();
    void parabolaHasVertexMark();
    void rationalFunctionAsymptotes_data();
    void rationalFunctionAsymptotes();
    void signChangesOfADenominator_data();
    void signChangesOfADenominator();
    void legendHasOneButtonPerLine();
    void legendButtonHidesAndShowsItsCurve();
    void expressionHasNoLegend();
    void legendColourBarIsCentred();
    void trueConstantLinesAreNotDrawn();
    void solvedSystemShowsBothLinesAndTheirPoint();
    void title_data();
    void title();
    void printAction();
    void printingGivesPlotAndLegend();
    void printingManyEntriesContinuesOnNewPages();
    void zoomActionsFollowTheZoomer();
    void openerMarksPoints();
    void markedPointsGetOneLabelEachClearOfTheRest_data();
    void markedPointsGetOneLabelEachClearOfTheRest();
    void openerSecondCallRedrawsWithoutDoubling();
    void parabolaInterceptOpenerMarksBothZeros();
    void parabolaInterceptOpenerMarksTwoSolvedLines();
    void interceptOpenerIgnoresOtherLetter();
    void windowNeverCallsAWizardThatIsGone();
    void windowNeverCallsAPageThatIsGone();
    void placeBesideWhatIsKept_data();
    void placeBesideWhatIsKept();
    void opensClearOfWhatThePageKeeps();
};

void TestGraphWindow::initTestCase()
{
    // Windows opened afterwards have a print action because of this value. printAction switches it
    // off for a moment and puts it back.
    PackageValues()[QStringLiteral("action/Print")] = true;
}

void TestGraphWindow::lineCurves_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Slope and intercept are compared with QCOMPARE, whose tolerance for doubles is relative. An
    // expected 0.0 therefore matches nothing but an exact zero, as in y=x and y=3x.
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::newRow("y=x") << "y=x" << 1.0 << 0.0;
    QTest::newRow("y=-x+2") << "y=-x+2" << -1.0 << 2.0;
    QTest::newRow("y=3x") << "y=3x" << 3.0 << 0.0;
    // An inequality is read into the same line type as an equation, with its boundary giving slope
    // and intercept.
    QTest::newRow("y>=2x+1") << "y>=2x+1" << 2.0 << 1.0;
    // clang-format on
}

// Checks the relation twice: first the numbers the window read from it, then the points it really
// draws, so a right slope with a wrongly sampled curve still fails.
void TestGraphWindow::lineCurves()
{
    QFETCH(QString, text);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    StepHarness harness(text);
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    QCOMPARE(plot->FunctionCount(), 1);
    auto *line = dynamic_cast<GFNormalLine *>(plot->FunctionAt(0));
    // QVERIFY leaves the test function on failure, so the pointer may be used freely on the lines
    // after it. A null here means the relation was taken for another kind of function.
    QVERIFY(line);
    QCOMPARE(line->m, slope);
    QCOMPARE(line->b, intercept);
    // The drawn curve lies on the line.
    const QList<QwtPlotCurve *> curves = Curves(plot, QString());
    // Without this check the loop below would pass on an empty list and prove nothing.
    QVERIFY(!curves.isEmpty());
    for (QwtPlotCurve *curve : curves)
        for (size_t i = 0; i < curve->dataSize(); ++i) {
            // Qwt counts samples in size_t but takes an int index, hence the conversion.
            const QPointF p = curve->sample(int(i));
            // The tolerance is absolute, in plot units, because the samples are computed values
            // that may carry rounding. The message names the first point off the line.
            QVERIFY2(std::abs(p.y() - (slope * p.x() + intercept)) < 1e-6,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
}

void TestGraphWindow::strictInequalityShadesBelowWithDashedBoundary()
{
    StepHarness harness(QStringLiteral("y<2x+1"));
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    QCOMPARE(plot->FunctionCount(), 1);
    GraphableFunction *f = plot->FunctionAt(0);
    QVERIFY(f->IsShaded());
    QVERIFY(!f->IsBoundaryIncluded());
    // At (0, 0) the relation reads 0 < 1, which holds; at (0, 5) it reads 5 < 1, which does not.
    // The two points lie on either side of the boundary, so a shading turned upside down fails
    // both checks.
    QVERIFY(f->IsInside(0, 0));
    QVERIFY(!f->IsInside(0, 5));
    const QList<QwtPlotCurve *> curves = Curves(plot, QString());
    QVERIFY(!curves.isEmpty());
    // The dashed pen is the visible form of IsBoundaryIncluded being false: points on the line do
    // not satisfy a strict inequality.
    QCOMPARE(curves.front()->pen().style(), Qt::DashLine);
    QCOMPARE(plot->ShadingCount(), 1);
    QVERIFY(!window->NumberLineBox());
    Keep(window.get(), QStringLiteral("graph-y-below-2x+1"));
}

void TestGraphWindow::numberLineViewOpensForOneVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Equal bounds stand for a single point. The test uses low == high to choose between expecting
    // a vertical line and expecting a band.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("x=3") << "x=3" << 3.0 << 3.0;
    QTest::newRow("1<x<4") << "1<x<4" << 1.0 << 4.0;
    // clang-format on
}

void TestGraphWindow::numberLineViewOpensForOneVariable()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    StepHarness harness(text);
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    // The box exists just for relations in one variable and starts out checked, so such a relation
    // opens on the number line and not on the plane.
    QVERIFY(window->NumberLineBox());
    QVERIFY(window->NumberLineBox()->isChecked());
    QVERIFY(plot->numberLineMode);
    std::vector<double> values = plot->NumberLineValues();
    // Must come before the next two lines: min_element and max_element return the end iterator for
    // an empty vector, which may not be dereferenced.
    QVERIFY(!values.empty());
    // Taking the smallest and largest value leaves the order of the list open, as well as what
    // lies between. For 1<x<4 they must be 1 and 4, for x=3 both are 3.
    QCOMPARE(*std::min_element(values.begin(), values.end()), low);
    QCOMPARE(*std::max_element(values.begin(), values.end()), high);
    Keep(window.get(), QStringLiteral("graph-number-line-") + QTest::currentDataTag());

    // Unchecked: the vertical line or band on the plane.
    window->NumberLineBox()->setChecked(false);
    // The checks below need the switch to have taken effect within setChecked itself, since Keep
    // processes events only when a picture folder is named.
    Keep(window.get(), QStringLiteral("graph-plane-") + QTest::currentDataTag());
    QVERIFY(!plot->numberLineMode);
    // The number line's values are dropped on leaving the mode, and the relation comes back as an
    // ordinary function of the plot.
    QVERIFY(plot->NumberLineValues().empty());
    QCOMPARE(plot->FunctionCount(), 1);
    if (low == high) {
        auto *line = dynamic_cast<GFVerticalLine *>(plot->FunctionAt(0));
        QVERIFY(line);
        // The expected numbers in both branches are written out and not taken from low and high,
        // so a new row with other bounds needs these lines changed too.
        QCOMPARE(line->c, 3.0);
        for (QwtPlotCurve *curve : Curves(plot, QString()))
            for (size_t i = 0; i < curve->dataSize(); ++i)
                QCOMPARE(curve->sample(int(i)).x(), 3.0);
    } else {
        auto *band = dynamic_cast<GFVerticalArea *>(plot->FunctionAt(0));
        QVERIFY(band);
        QCOMPARE(band->lo, 1.0);
        QCOMPARE(band->hi, 4.0);
    }
}

void TestGraphWindow::twoVariablesHaveNoNumberLineBox()
{
    StepHarness harness(QStringLiteral("y=2x+1"));
    auto window = Open(harness);
    QVERIFY(!window->NumberLineBox());
    QVERIFY(!window->PlotWidget()->numberLineMode);
}

void TestGraphWindow::parabolaHasVertexMark()
{
    StepHarness harness(QStringLiteral("y=-(x-3)^2+4"));
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    QCOMPARE(plot->FunctionCount(), 1);
    auto *parabola = dynamic_cast<GFVerticalParabola *>(plot->FunctionAt(0));
    QVERIFY(parabola);
    // The vertex form a(x-h)^2+k is read off directly: y=-(x-3)^2+4 gives a=-1, h=3 and k=4, so
    // the vertex is (3, 4).
    QCOMPARE(parabola->a, -1.0);
    QCOMPARE(parabola->h, 3.0);
    QCOMPARE(parabola->k, 4.0);
    // The vertex is the one point marked. The zeros at x=1 and x=5, where -(2)^2+4 is 0, get no
    // mark from the plain window.
    QCOMPARE(plot->MarkedPoints().size(), size_t(1));
    QCOMPARE(plot->MarkedPoints().front(), QPointF(3, 4));
}

void TestGraphWindow::rationalFunctionAsymptotes_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Write the verticals in rising order: the test sorts the drawn lines by x and compares them
    // with this list index by index.
    QTest::addColumn<QList<double>>("verticals");
    QTest::addColumn<bool>("hasHorizontal");
    // Read only when hasHorizontal is true; the 0.0 in the last row is a filler.
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<bool>("needsSolver");
    // The denominator x-3 is zero at 3. Numerator and denominator have the same degree, so the
    // horizontal asymptote is the quotient of the leading coefficients, 2/1 = 2.
    QTest::newRow("(2x+1)/(x-3)") << "y=(2x+1)/(x-3)" << QList<double>{3} << true << 2.0 << true;
    QTest::newRow("1/x") << "y=1/x" << QList<double>{0} << true << 0.0 << false;
    // 0.5x+1 is zero at -2, and the leading coefficients give 1/0.5 = 2. The row shows that a
    // decimal coefficient below one is handled.
    QTest::newRow("x/(0.5x+1)") << "y=x/(0.5x+1)" << QList<double>{-2} << true << 2.0 << true;
    QTest::newRow("(3x+1)/(2x-1)")
        << "y=(3x+1)/(2x-1)" << QList<double>{0.5} << true << 1.5 << true;
    // x^2-5x+6 is (x-2)(x-3), hence two verticals. The numerator has the lower degree, so the
    // curve flattens towards 0.
    QTest::newRow("1/(x^2-5x+6)") << "y=1/(x^2-5x+6)" << QList<double>{2, 3} << true << 0.0 << true;
    QTest::newRow("1/(x^2-2): the zeros of no factoring")
        << "y=1/(x^2-2)" << QList<double>{-1.414213562, 1.414213562} << true << 0.0 << true;
    QTest::newRow("1/(x^3-x)") << "y=1/(x^3-x)" << QList<double>{-1, 0, 1} << true << 0.0 << true;
    // x^4-5x^2+4 is (x^2-1)(x^2-4), hence four zeros. signChangesOfADenominator_data has the same
    // quartic for the scan by itself.
    QTest::newRow("1/(x^4-5x^2+4): the solver gives up")
        << "y=1/(x^4-5x^2+4)" << QList<double>{-2, -1, 1, 2} << true << 0.0 << true;
    // (x+1)^2 touches zero at -1 without changing sign, so a search by sign changes alone would
    // miss it. The expected list has one entry, so the double zero must not give two lines.
    QTest::newRow("1/(x^2+2x+1): a double zero") << "y=1/(x^2+2x+1)" << QList<double>{-1} << true << 0.0 << true;
    // The numerator's degree is the higher one, so the quotient grows without bound and no
    // horizontal line may appear.
    QTest::newRow("x^2/(x-1) has none across")
        << "y=x^2/(x-1)" << QList<double>{1} << false << 0.0 << true;
    // clang-format on
}

void TestGraphWindow::rationalFunctionAsymptotes()
{
    QFETCH(QString, text);
    QFETCH(bool, needsSolver);
    // The zeros come from the solver: when it cannot solve x - 3 = 0, that is the fault to see.
    QVERIFY2(!needsSolver || SolverSolvesLinearEquations(),
             "The equation solver does not solve x - 3 = 0");
    QFETCH(QList<double>, verticals);
    QFETCH(bool, hasHorizontal);
    QFETCH(double, horizontal);
    StepHarness harness(text);
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    // Asymptotes are ordinary curves of the plot, told apart by their title. The order in which
    // the plot holds them is not relied on, which is why they are sorted next.
    QList<QwtPlotCurve *> vlines = Curves(plot, QStringLiteral("VLine"));
    QCOMPARE(vlines.size(), verticals.size());
    // Left to right; each line runs across the whole view.
    std::sort(vlines.begin(), vlines.end(),
              [](QwtPlotCurve *a, QwtPlotCurve *b) { return a->sample(0).x() < b->sample(0).x(); });
    const QRectF shown = plot->ViewRect();
    for (int i = 0; i < vlines.size(); ++i) {
        QCOMPARE(vlines[i]->pen().style(), Qt::DashLine);
        // The tolerance also covers the nine-place values in the table: 1.414213562 is about 4e-10
        // away from the square root of 2, well inside 1e-9.
        for (size_t j = 0; j < vlines[i]->dataSize(); ++j)
            QVERIFY(std::abs(vlines[i]->sample(int(j)).x() - verticals[i]) < 1e-9);
        // The bounding rectangle is in plot units, where top() is the smallest y and bottom() the
        // largest. The two comparisons thus ask that the line reach past both edges of the view.
        const QRectF extent = vlines[i]->boundingRect();
        QVERIFY(extent.top() <= shown.top() && extent.bottom() >= shown.bottom());
    }
    const QList<QwtPlotCurve *> hlines = Curves(plot, QStringLiteral("HLine"));
    // The count is settled first, so hlines[0] below exists whenever it is used.
    QCOMPARE(hlines.size(), hasHorizontal ? 1 : 0);
    if (hasHorizontal)
        for (size_t j = 0; j < hlines[0]->dataSize(); ++j)
            QVERIFY(std::abs(hlines[0]->sample(int(j)).y() - horizontal) < 1e-9);
    Keep(window.get(), QStringLiteral("graph-rational-") + QTest::currentDataTag());
    // The view holds ten units on both sides of each vertical asymptote.
    const QRectF view = plot->ViewRect();
    // Taken over the whole list, this fixes the least width of the view: for zeros at 2 and 3 it
    // must reach at least from -8 to 13. The 1e-9 allows for rounding at the edges.
    for (double x : verticals) {
        QVERIFY(view.left() <= x - 10 + 1e-9);
        QVERIFY(view.right() >= x + 10 - 1e-9);
    }
}

void TestGraphWindow::signChangesOfADenominator_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("zeros");
    // The zeros are whole numbers, which a walk from -50 in steps of 1/64 hits exactly, since 1/64
    // is exact in binary. A value of zero on the grid must therefore count as a zero, and count
    // once.
    QTest::newRow("three factors") << "y=(x-1)(x+2)(x-3)" << QList<double>{-2, 1, 3};
    QTest::newRow("quartic") << "y=x^4-5x^2+4" << QList<double>{-2, -1, 1, 2};
    // The comparison in the test is far tighter than the 4e-10 between the square root of 2 and
    // this number, so the zero must come out as 1.414213562 itself.
    QTest::newRow("irrational zeros") << "y=x^2-2" << QList<double>{-1.414213562, 1.414213562};
    QTest::newRow("no real zero") << "y=x^2+1" << QList<double>{};
    // clang-format on
}

void TestGraphWindow::signChangesOfADenominator()
{
    QFETCH(QString, text);
    QFETCH(QList<double>, zeros);
    StepHarness harness(text);
    // The evaluator gets a clone, so the problem's own tree stays as it is. The whole relation
    // y=... is passed, while the expected zeros are those of its right side.
    NodeEvaluator q(harness.problem.FirstLine()->root->CloneSubtree(), QStringLiteral("x"));
    std::vector<double> list = NewAsymptoteList();
    AppendSignChanges(q, -50, 50, 1.0 / 64, list);
    QList<double> found;
    // The list can hold the marker kNoAsymptote beside real positions, so it is filtered out
    // before comparing.
    for (double x : list)
        if (x != Plot::kNoAsymptote)
            found << x;
    QCOMPARE(found, zeros);
}

void TestGraphWindow::legendHasOneButtonPerLine()
{
    StepHarness harness(QStringLiteral("y=x;y=2x+1;y=-x"));
    auto window = Open(harness);
    const QList<Legend *> buttons = window->LegendButtons();
    QCOMPARE(buttons.size(), 3);
    QVERIFY(!window->LegendPanel()->isHidden());
    Plot *plot = window->PlotWidget();
    // Equal widths keep the buttons in one column however long the formula is. A button, the
    // palette entry with its index and the drawn curve must agree in colour, as the colour is what
    // ties a button to its curve.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons[i]->width(), buttons[0]->width());
        QCOMPARE(buttons[i]->colour, plot->colours[i]);
        QCOMPARE(plot->FunctionColour(i), plot->colours[i]);
    }
}

void TestGraphWindow::legendButtonHidesAndShowsItsCurve()
{
    StepHarness harness(QStringLiteral("y=x;y=2x+1;y=-x"));
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    Legend *second = window->LegendButtons().at(1);
    second->click();
    // A checked button means a hidden curve, the reverse of what one might expect.
    QVERIFY(second->isChecked());
    QCOMPARE(plot->FunctionCount(), 2);
    // The first and third keep their colours.
    QCOMPARE(plot->FunctionColour(0), plot->colours[0]);
    // Function indices count the curves now drawn, while colours belong to the position in the
    // legend. With the second hidden, index 1 is the third relation, y=-x, with the third colour
    // and slope -1.
    QCOMPARE(plot->FunctionColour(1), plot->colours[2]);
    QCOMPARE(dynamic_cast<GFNormalLine *>(plot->FunctionAt(1))->m, -1.0);
    second->click();
    QCOMPARE(plot->FunctionCount(), 3);

    // Hiding the only curve leaves a plot with no functions, and the button must stay usable to
    // bring the curve back in its first colour.
    StepHarness single(QStringLiteral("y=2x+1"));
    auto one = Open(single);
    Legend *only = one->LegendButtons().at(0);
    only->click();
    QCOMPARE(one->PlotWidget()->FunctionCount(), 0);
    only->click();
    QCOMPARE(one->PlotWidget()->FunctionCount(), 1);
    QCOMPARE(one->PlotWidget()->FunctionColour(0), one->PlotWidget()->colours[0]);
}

void TestGraphWindow::expressionHasNoLegend()
{
    StepHarness harness(QStringLiteral("x+1"));
    auto window = Open(harness);
    // x+1 has no relation sign, so there is nothing to draw and the panel is hidden rather than
    // left empty.
    QVERIFY(window->LegendButtons().isEmpty());
    QVERIFY(window->LegendPanel()->isHidden());
    QCOMPARE(window->PlotWidget()->FunctionCount(), 0);
}

void TestGraphWindow::legendColourBarIsCentred()
{
    StepHarness harness(QStringLiteral("y=2x+1"));
    Legend button(harness.problem.LastLine()->root, nullptr, QColor(0, 0, 255));
    button.setFixedHeight(40);
    // The pixel positions below equal widget positions at a device pixel ratio of 1.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Column 7 is the middle of the bar. In a height of 40 a bar 10 high starts at (40-10)/2 = 15
    // and ends at row 24. Comparing the two truth values checks the rows outside the bar as well
    // as those inside.
    for (int y = 0; y < 40; ++y)
        QCOMPARE(image.pixelColor(7, y) == QColor(0, 0, 255), y >= 15 && y <= 24);
    // Row 20 lies inside the bar, so this run measures its width: columns 5 to 9, five pixels.
    for (int x = 0; x < 12; ++x)
        QCOMPARE(image.pixelColor(x, 20) == QColor(0, 0, 255), x >= 5 && x <= 9);
}

void TestGraphWindow::trueConstantLinesAreNotDrawn()
{
    StepHarness harness(QStringLiteral("y=x;0=0;y=1"));
    auto window = Open(harness);
    // 0=0 holds everywhere and gets neither a button nor a function, so three relations leave two.
    // y=1 also has no x but is a real horizontal line and stays.
    QCOMPARE(window->LegendButtons().size(), 2);
    QCOMPARE(window->PlotWidget()->FunctionCount(), 2);
}

void TestGraphWindow::solvedSystemShowsBothLinesAndTheirPoint()
{
    StepHarness harness(QStringLiteral("x+y=3;x-y=1"));
    harness.problem.SetSolveFor(QStringLiteral("x,y"));
    harness.RunToAnswer();
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(harness.Line(), ParsedText(QStringLiteral("x=2;y=1")));
    // Remembered so that the check after opening can show that the window added no steps to the
    // worksheet's problem.
    const int lines = harness.problem.LastIndex();
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    QCOMPARE(window->LegendButtons().size(), 2);
    QCOMPARE(plot->MarkedPoints().size(), size_t(1));
    // Adding the equations gives 2x = 4, so x = 2 and y = 1; the same point satisfies 2+1 = 3 and
    // 2-1 = 1.
    QCOMPARE(plot->MarkedPoints().front(), QPointF(2, 1));
    Keep(window.get(), QStringLiteral("graph-solved-system"));
    const QRectF view = plot->ViewRect();
    QVERIFY(view.contains(QPointF(2, 1)));
    // The worksheet's problem is as it was.
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(harness.problem.LastIndex(), lines);
    // The window's private runs leave its own problem as it was, and a
    // redraw (a line hidden and shown again) finds the same point.
    Data *own = window->Problem();
    QVERIFY(own->CheckMode());
    // Solving for the point could change the variable to solve for, the pending message or the
    // axis names, so these are noted before the redraws and compared after them.
    const QString solveFor = own->SolveFor();
    const int pending = own->PendingMessage();
    const QString vertical = own->VariableName1();
    const QString horizontal = own->VariableName2();
    Legend *second = window->LegendButtons().at(1);
    // Hiding and showing a line makes the window redraw twice. The mark must be replaced each time
    // and not added to, so the count stays at one.
    second->click();
    QCOMPARE(plot->FunctionCount(), 1);
    second->click();
    QCOMPARE(plot->FunctionCount(), 2);
    QCOMPARE(plot->MarkedPoints().size(), size_t(1));
    QCOMPARE(plot->MarkedPoints().front(), QPointF(2, 1));
    QVERIFY(own->CheckMode());
    QCOMPARE(own->SolveFor(), solveFor);
    QCOMPARE(own->PendingMessage(), pending);
    QCOMPARE(own->VariableName1(), vertical);
    QCOMPARE(own->VariableName2(), horizontal);
}

void TestGraphWindow::title_data()
{
    // clang-format off
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");
    // The %1 stands for ProgramName, which title() fills in. With an empty prefix the title starts
    // with the program's name, without a leading dash.
    QTest::newRow("no main window") << QString() << QStringLiteral("%1 - Graph");
    QTest::newRow("in a workspace")
        << QStringLiteral("algebra - Sheet 1") << QStringLiteral("algebra - Sheet 1 - %1 - Graph");
    // clang-format on
}

void TestGraphWindow::title()
{
    QFETCH(QString, prefix);
    QFETCH(QString, expected);
    FakeHost host;
    host.prefix = prefix;
    StepHarness harness(QStringLiteral("y=x"));
    auto window = Open(harness, &host);
    QCOMPARE(window->windowTitle(), expected.arg(ProgramName));
}

void TestGraphWindow::printAction()
{
    StepHarness harness(QStringLiteral("y=x"));
    {
        // The inner scope destroys this window before the setting changes, so the second window is
        // the one that shows the effect.
        auto window = Open(harness);
        QVERIFY(window->PrintAction());
        QCOMPARE(window->PrintAction()->shortcut(), QKeySequence(QStringLiteral("CTRL+P")));
    }
    PackageValues()[QStringLiteral("action/Print")] = false;
    auto window = Open(harness);
    QVERIFY(!window->PrintAction());
    // The table is shared by the whole process, so the value is put back for the windows of later
    // tests.
    PackageValues()[QStringLiteral("action/Print")] = true;
}

namespace {

// The page objects the PDF writer wrote.
int PdfPages(const QString &path)
{
    // Returns -1 for a file that cannot be opened, which no page count can equal. The line break
    // in the search text matters: without it the page tree object, /Type /Pages, would be counted
    // as a page.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count("/Type /Page\n");
}

} // namespace

void TestGraphWindow::printingGivesPlotAndLegend()
{
    StepHarness harness(QStringLiteral("y<2x+1"));
    auto window = Open(harness);
    // The legend's formula and colour bar follow the plot.
    QImage page(900, 1400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("graph.pdf")));
        QPainter painter(&printer);
        QString title;
        window->PrintPage(painter, printer, title);
        // Ending the painter completes the PDF file, so this has to come before the pages are
        // counted.
        painter.end();
        QCOMPARE(PdfPages(dir.filePath(QStringLiteral("graph.pdf"))), 1);
    }
    // The same printing on a picture: the colour bar sits 5 above the
    // formula's baseline, 15 from the left.
    Legend *entry = window->LegendButtons().at(0);
    const QColor colour = entry->colour;
    QPainter onPage(&page);
    // PrintPage takes a printer beside the painter. Here the painter draws on the picture, and the
    // printer is set to a PDF in a temporary folder so that no real printer is involved.
    QPrinter unused(QPrinter::ScreenResolution);
    unused.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    unused.setOutputFileName(dir.filePath(QStringLiteral("unused.pdf")));
    QString title;
    window->PrintPage(onPage, unused, title);
    onPage.end();
    // The baseline is at 50 + plot height + 100 and the bar starts 5 above it. For a plot 400 high
    // that is 545, and the pixel tested is (17, 549), a little inside the bar so that its edges do
    // not matter.
    const int barTop = 50 + window->PlotWidget()->height() + 100 - 5;
    QCOMPARE(page.pixelColor(15 + 2, barTop + 4), colour);
}

void TestGraphWindow::printingManyEntriesContinuesOnNewPages()
{
    QStringList lines;
    // Gives y=1x+1 up to y=14x+14, fourteen different relations, so that none can be dropped as a
    // repeat.
    for (int i = 1; i <= 14; ++i)
        lines << QStringLiteral("y=%1x+%2").arg(i).arg(i);
    StepHarness harness(lines.join(QLatin1Char(';')));
    auto window = Open(harness);
    QCOMPARE(window->LegendButtons().size(), 14);
    // The fourteenth relation takes the first colour again.
    QCOMPARE(window->LegendButtons().at(13)->colour, window->LegendButtons().at(0)->colour);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("graph.pdf")));
    QPainter painter(&printer);
    QString title;
    window->PrintPage(painter, printer, title);
    painter.end();
    // The exact number of pages depends on the page size and the formula heights, so the test asks
    // for more than one. This also fails on the -1 of an unreadable file.
    QVERIFY(PdfPages(dir.filePath(QStringLiteral("graph.pdf"))) > 1);
}

void TestGraphWindow::zoomActionsFollowTheZoomer()
{
    StepHarness harness(QStringLiteral("y=2x+1"));
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    // The action's enabled state is compared with the zoomer before and after a zoom, since a
    // state set once at opening would pass the first check alone.
    QCOMPARE(window->ZoomInAction()->isEnabled(), plot->Zoomer()->CanZoomIn());
    const double width = plot->ViewRect().width();
    window->ZoomInAction()->trigger();
    QVERIFY(plot->ViewRect().width() < width);
    QCOMPARE(window->ZoomOutAction()->isEnabled(), plot->Zoomer()->CanZoomOut());
    // The zoomed view draws the same line.
    QCOMPARE(plot->FunctionCount(), 1);
    QCOMPARE(dynamic_cast<GFNormalLine *>(plot->FunctionAt(0))->m, 2.0);
}

void TestGraphWindow::openerMarksPoints()
{
    StepHarness harness(QStringLiteral("y=x+1"));
    GraphData window(nullptr, nullptr, QStringLiteral("Midpoint"), &harness.problem,
                     harness.problem.LastLine()->root);
    // The arguments are both x values, then both y values: the ends are (1, 2) and (5, 6), and the
    // midpoint is ((1+5)/2, (2+6)/2) = (3, 4). The marks come in that order, ends first.
    window.ShowMidpointSegment(1, 5, 2, 6);
    const std::vector<QPointF> marks = window.PlotWidget()->MarkedPoints();
    QCOMPARE(marks.size(), size_t(3));
    QCOMPARE(marks[0], QPointF(1, 2));
    QCOMPARE(marks[1], QPointF(5, 6));
    QCOMPARE(marks[2], QPointF(3, 4));
    QVERIFY(window.LegendButtons().isEmpty());
    QVERIFY(window.LegendPanel()->isHidden());
}

void TestGraphWindow::markedPointsGetOneLabelEachClearOfTheRest_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QPointF>>("added");
    // The number of distinct points after adding, including the one the curve marks itself. Points
    // already marked must not count again.
    QTest::addColumn<int>("marked");
    // The curve marks its vertex; a wizard marks it again with the focus.
    QTest::newRow("vertex and focus a quarter apart")
        << "y=(x-2)^2-1" << QList<QPointF>{{2, -1}, {2, -0.75}} << 2;
    // The third point differs from the vertex by about 1e-13, as a computed coordinate may. It
    // must be taken for the same point, so marks are not compared exactly.
    QTest::newRow("vertex, focus and vertex again")
        << "y=1/4*(x-2)^2+3" << QList<QPointF>{{2, 4}, {2, 3}, {2, 3.0000000000001}} << 2;
    QTest::newRow("vertex on the axis below its tick")
        << "y=x^2-4" << QList<QPointF>{{0, -4}} << 1;
    // The vertex (1, 0) is marked by the curve and added twice more; with (0, 1) and (2, 1) that
    // leaves three points.
    QTest::newRow("a point through which the curve passes, twice")
        << "y=(x-1)^2" << QList<QPointF>{{1, 0}, {0, 1}, {2, 1}, {1, 0}} << 3;
    // clang-format on
}

void TestGraphWindow::markedPointsGetOneLabelEachClearOfTheRest()
{
    QFETCH(QString, text);
    QFETCH(QList<QPointF>, added);
    QFETCH(int, marked);
    StepHarness harness(text);
    auto window = Open(harness);
    Plot *plot = window->PlotWidget();
    window->resize(600, 520);
    window->show();
    // Label positions depend on the final size of the plot, so the test waits until the window is
    // really on the screen before measuring.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // After the redraws of the resize, which mark the curve's own points.
    for (const QPointF &point : added)
        plot->AddMarkPoint(point.x(), point.y());
    plot->replot();
    QCOMPARE(int(plot->MarkedPoints().size()), marked);
    const std::vector<QRectF> labels = plot->MarkedPointLabelRects();
    const std::vector<QRectF> ticks = plot->TickLabelRects();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A null rectangle intersects nothing and would pass the checks below, so it is ruled out
        // first.
        QVERIFY(!labels[i].isNull());
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].intersects(labels[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        for (const QRectF &tick : ticks)
            QVERIFY2(!labels[i].intersects(tick), qPrintable(QString::number(i)));
        // The label's own point is among these, so a label may cover neither its own dot nor
        // another's.
        for (const QPointF &point : plot->MarkedPoints()) {
            const QPointF dot(plot->transform(QwtPlot::xBottom, point.x()),
                              plot->transform(QwtPlot::yLeft, point.y()));
            QVERIFY(!labels[i].contains(dot));
        }
    }
    Keep(window.get(), QStringLiteral("marked-points-") + QTest::currentDataTag());
}

void TestGraphWindow::openerSecondCallRedrawsWithoutDoubling()
{
    StepHarness harness(QStringLiteral("y=x+1"));
    GraphData window(nullptr, nullptr, QStringLiteral("Line"), &harness.problem,
                     harness.problem.LastLine()->root);
    // Read as both x values, then both y values, as in the midpoint opener, these are (0, 1) and
    // (2, 3), which lie on y=x+1.
    window.ShowTwoPointLine(0, 2, 1, 3);
    Plot *plot = window.PlotWidget();
    QCOMPARE(plot->FunctionCount(), 1);
    QCOMPARE(plot->MarkedPoints().size(), size_t(2));
    QCOMPARE(window.LegendButtons().size(), 1);
    plot->zoomIn();
    const QRectF zoomed = plot->ViewRect();
    window.ShowTwoPointLine(0, 2, 1, 3);
    QCOMPARE(plot->FunctionCount(), 1);
    QCOMPARE(plot->MarkedPoints().size(), size_t(2));
    QCOMPARE(window.LegendButtons().size(), 1);
    // The second call must keep the user's zoom, while replacing the curve, marks and button
    // instead of adding to them.
    QCOMPARE(plot->ViewRect(), zoomed);
}

void TestGraphWindow::parabolaInterceptOpenerMarksBothZeros()
{
    StepHarness harness(QStringLiteral("y=(x-1)^2-4"));
    // x = (-1, 3)
    auto answer = TreeText::Line(QStringLiteral(
        "+Equal(+Literal x, +Parenthesis(+Multiply(-Value 1, +Literal comma, +Value 3)))"));
    GraphData window(nullptr, nullptr, QStringLiteral("Intercepts"), &harness.problem,
                     harness.problem.LastLine()->root);
    // With 23 the values in the answer become points on the x axis. Here one equation holds both,
    // as a list in parentheses, and -1 and 3 are the zeros of (x-1)^2-4.
    window.ShowParabolaIntercepts(23, answer->root);
    // The parabola's own vertex mark, then the two zeros.
    const std::vector<QPointF> marks = window.PlotWidget()->MarkedPoints();
    QCOMPARE(marks.size(), size_t(3));
    QCOMPARE(marks[0], QPointF(1, -4));
    QCOMPARE(marks[1], QPointF(-1, 0));
    QCOMPARE(marks[2], QPointF(3, 0));
}

void TestGraphWindow::parabolaInterceptOpenerMarksTwoSolvedLines()
{
    StepHarness harness(QStringLiteral("y=(x-2)^2-1"));
    // x = 3; x = 1, the solver's two lines
    auto answer = TreeText::Line(
        QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal x, +Value 1))"));
    GraphData window(nullptr, nullptr, QStringLiteral("Intercepts"), &harness.problem,
                     harness.problem.LastLine()->root);
    window.ShowParabolaIntercepts(23, answer->root);
    const std::vector<QPointF> marks = window.PlotWidget()->MarkedPoints();
    QCOMPARE(marks.size(), size_t(3));
    QCOMPARE(marks[0], QPointF(2, -1));
    // The marks follow the order of the lines in the answer, 3 before 1, and are not sorted.
    QCOMPARE(marks[1], QPointF(3, 0));
    QCOMPARE(marks[2], QPointF(1, 0));
    // The y-intercepts of a horizontal parabola the same way.
    window.ShowParabolaIntercepts(24, answer->root);
    const std::vector<QPointF> again = window.PlotWidget()->MarkedPoints();
    // The same answer tree with 24 puts the values on the y axis, although its letter is still x.
    // The count stays at three, so the earlier two marks are gone.
    QCOMPARE(again.size(), size_t(3));
    QCOMPARE(again[1], QPointF(0, 3));
    QCOMPARE(again[2], QPointF(0, 1));
}

void TestGraphWindow::interceptOpenerIgnoresOtherLetter()
{
    StepHarness harness(QStringLiteral("y=2x+3"));
    StepHarness answer(QStringLiteral("y=3"));
    GraphData window(nullptr, nullptr, QStringLiteral("Intercept"), &harness.problem,
                     harness.problem.LastLine()->root);
    // The answer says y=3. With 6 that letter does not fit and nothing is marked; with 7 it does,
    // and the point is (0, 3), where y=2x+3 meets the y axis.
    window.ShowIntercept(6, answer.problem.LastLine()->root);
    QVERIFY(window.PlotWidget()->MarkedPoints().empty());
    window.ShowIntercept(7, answer.problem.LastLine()->root);
    QCOMPARE(window.PlotWidget()->MarkedPoints().size(), size_t(1));
    QCOMPARE(window.PlotWidget()->MarkedPoints().front(), QPointF(0, 3));
}

void TestGraphWindow::windowNeverCallsAWizardThatIsGone()
{
    StepHarness harness(QStringLiteral("y=2x+1"));
    auto *wizard = new FakeWizard;
    // A plain new instead of a unique_ptr, so that the QPointer can show the window gone after the
    // delete.
    QPointer<GraphData> window = new GraphData(nullptr, wizard, QStringLiteral("Line"),
                                               &harness.problem, harness.problem.LastLine()->root);
    window->ShowWithPoint(1, 3);
    window->resize(700, 600);
    window->PlotWidget()->zoomIn();
    // Shows that the window does call the wizard while it lives; without this the rest would prove
    // nothing.
    QVERIFY(wizard->updates > 0);
    delete wizard;
    // Everything the window does by itself works on without the wizard.
    window->PlotWidget()->zoomIn();
    window->resize(600, 700);
    window->LegendButtons().at(0)->click();
    window->PlotWidget()->replot();
    // The mark from the wizard's last drawing, (1, 3), outlives the wizard.
    QCOMPARE(window->PlotWidget()->MarkedPoints().size(), size_t(1));
    delete window;
    QVERIFY(window.isNull());
}

void TestGraphWindow::windowNeverCallsAPageThatIsGone()
{
    StepHarness harness(QStringLiteral("y<2x+1"));
    auto *host = new FakeHost;
    host->prefix = QStringLiteral("algebra - Sheet 1");
    // The window deletes itself when closed, so the unique_ptr has to give it up first; otherwise
    // it would be deleted twice.
    QPointer<GraphData> window = Open(harness, host).release();
    window->show();
    window->resize(700, 700);
    QVERIFY(host->repaints > 0);
    delete host;
    window->resize(600, 600);
    window->UpdateTitle();
    // With the page gone its prefix drops out of the title, as if there had been no main window.
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 - Graph").arg(ProgramName));
    window->LegendButtons().at(0)->click();
    window->ZoomInAction()->trigger();
    window->close();
    // Closing only schedules the deletion. No event loop runs here to carry it out, so the
    // deferred deletes are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestGraphWindow::placeBesideWhatIsKept_data()
{
    // clang-format off
    QTest::addColumn<QRect>("keep");
    QTest::addColumn<QRect>("expected");
    // The gap to the kept area is 10. On a screen of 1200 by 1000 the first row gives 100+300+10 =
    // 410 on the right, and the second, where 1010+500 passes the edge, gives 700-10-500 = 190 on
    // the left.
    const QSize frame(500, 400);
    QTest::newRow("room on the right") << QRect(100, 100, 300, 200) << QRect(QPoint(410, 100), frame);
    QTest::newRow("the right is full, room on the left")
        << QRect(700, 100, 300, 200) << QRect(QPoint(190, 100), frame);
    // Level with the kept top the window would end at 700+400 = 1100, below the screen, so it
    // moves up to 1000-400 = 600.
    QTest::newRow("level with the top as far as the screen lets it")
        << QRect(100, 700, 300, 200) << QRect(QPoint(410, 600), frame);
    QTest::newRow("wide: below") << QRect(100, 50, 1000, 200) << QRect(QPoint(100, 260), frame);
    // Neither side has 510 free, and below it would end at 910+400 = 1310, so it goes above:
    // 600-10-400 = 190.
    QTest::newRow("wide and low: above") << QRect(100, 600, 1000, 300) << QRect(QPoint(100, 190), frame);
    // Nowhere wholly free: on the screen, covering the least.
    QTest::newRow("nearly all of the screen") << QRect(50, 50, 1100, 900) << QRect(QPoint(50, 600), frame);
    // A null area gives a null result, which says that there is no place to prefer.
    QTest::newRow("nothing kept") << QRect() << QRect();
    // clang-format on
}

void TestGraphWindow::placeBesideWhatIsKept()
{
    QFETCH(QRect, keep);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1200, 1000);
    const QRect spot = WindowPlacement::Beside(keep, QSize(500, 400), screen);
    // In the row that fills nearly the whole screen, a window pushed in from the right or left
    // covers 450 by 400 of the kept area, one from below or above 500 by 350. The latter is less,
    // and the expected spot is the one below, at y = 600.
    QCOMPARE(spot, expected);
    if (spot.isValid())
        QVERIFY(screen.contains(spot));
}

void TestGraphWindow::opensClearOfWhatThePageKeeps()
{
    StepHarness harness(QStringLiteral("y=2x+1"));
    FakeHost host;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A panel in the top left corner of the screen, as an explanation
    // panel over the page stands.
    host.keep = QRect(screen.topLeft(), QSize(screen.width() / 5, screen.height() / 4));
    std::unique_ptr<GraphData> window = Open(harness, &host);
    window->show();
    // The frame is compared, not just the contents, since the title bar could cover the panel too.
    QVERIFY(!window->frameGeometry().intersects(host.keep));
    QVERIFY(screen.contains(window->frameGeometry()));
    // A window shown again stays where the user left it.
    window->hide();
    window->move(host.keep.topLeft());
    window->show();
    // The spot chosen lies on the kept area on purpose: placing again on the second show would
    // move the window away from it.
    QCOMPARE(window->pos(), host.keep.topLeft());

    // Nothing kept: where the window manager puts it.
    FakeHost plain;
    std::unique_ptr<GraphData> other = Open(harness, &plain);
    // Read before the first show, so the comparison shows that the window did not place itself.
    const QPoint before = other->pos();
    other->show();
    QCOMPARE(other->pos(), before);
}

// Builds the QApplication that the widgets need and runs the class. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
