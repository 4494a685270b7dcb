// Worksheets graphed through the window's Graph and Graph all commands: what the graph window
// draws for them, how many windows the commands leave open, and the graphed or checked worksheet
// saved and opened again.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"
#include "document/Paper.h"
#include "explain/ExplainTree.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GFHorizontalHyperbola.h"
#include "graph/GFVerticalHyperbola.h"
#include "graph/GraphData.h"
#include "graph/Legend.h"
#include "graph/Plot.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/GraphWindows.h"
#include "support/PaintRecorder.h"
#include "support/PictureText.h"
#include "support/StepHarness.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using TestSupport::CloseGraphWindows;
using TestSupport::OpenGraphWindows;

// The sheet's first line becomes the parsed text, as if typed.
void SetFirstLine(WindowWorksheet &sheet, const QString &text)
{
    Tree_Object *line = sheet.page->data->FirstLine();
    line->ReplaceNode(line->root, ParseLine(text, line), true);
}

// Graph all on the typed line, or on text put in its place; the graph
// window it opened, or null.
GraphData *GraphAll(WindowWorksheet &sheet, const QString &text = QString())
{
    if (!text.isEmpty())
        SetFirstLine(sheet, text);
    sheet.window.Actions().graphAll->trigger();
    const QList<GraphData *> windows = OpenGraphWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

// The points of the plot's curves with the given title after a repaint.
QList<QPointF> CurvePoints(Plot *plot, const QString &title)
{
    plot->replot();
    plot->grab();
    QList<QPointF> points;
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (item->title().text() != title)
            continue;
        auto *curve = static_cast<QwtPlotCurve *>(item);
        for (size_t i = 0; i < curve->dataSize(); ++i)
            points << curve->sample(int(i));
    }
    return points;
}

// The x of every dashed vertical asymptote the plot draws right across
// its view, ascending.
QList<double> VerticalAsymptotes(Plot *plot)
{
    QList<double> xs;
    plot->replot();
    plot->grab();
    const QRectF view = plot->ViewRect();
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (item->title().text() != QLatin1String("VLine"))
            continue;
        auto *curve = static_cast<QwtPlotCurve *>(item);
        const QRectF extent = curve->boundingRect();
        if (curve->dataSize() > 0 && curve->pen().style() == Qt::DashLine &&
            extent.top() <= view.top() && extent.bottom() >= view.bottom())
            xs << curve->sample(0).x();
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Keeps a picture of the shown window for a look when QUELVAR_GRAB_DIR
// names a folder.
void Keep(QWidget *window, QString name)
{
    window->show();
    TestSupport::KeepPicture(
        window,
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+-]")), QStringLiteral("_")));
}

// Where the plot drew its point labels (marks) or its tick values: each
// text with the small boxes drawn under it, as drawn, not as laid out.
QList<QRectF> DrawnLabels(const PaintRecorder &page, bool marks)
{
    QList<QRectF> labels;
    for (const PaintRecorder::DrawnText &text : page.drawn) {
        if (text.text.startsWith(QLatin1Char('(')) != marks)
            continue;
        QRectF label = text.box;
        bool boxed = false;
        for (const PaintRecorder::DrawnRect &rect : page.rects) {
            if (rect.filled && rect.rect.width() < 150 && rect.rect.height() < 40 &&
                rect.rect.contains(text.at)) {
                label |= rect.rect;
                boxed = true;
            }
        }
        if (boxed)
            labels << label;
    }
    return labels;
}

// Every line of the page, visible and hidden, with its visibility.
QStringList AllLines(const Paper *page)
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        lines << (line->visible ? QStringLiteral("shown ") : QStringLiteral("hidden ")) +
                     TreeText::Write(line->root);
    return lines;
}

} // namespace

class GraphedWorksheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quarticDenominatorGraphsWithFourAsymptotes();
    void decimalCoefficientKeepsTheAsymptotes_data();
    void decimalCoefficientKeepsTheAsymptotes();
    void decimalIsReducedInTheLineAndTheLegend_data();
    void decimalIsReducedInTheLineAndTheLegend();
    void hyperbolasOpeningLeftAndRight_data();
    void hyperbolasOpeningLeftAndRight();
    void cornerIsJoinedNotDrawnAsAPole_data();
    void cornerIsJoinedNotDrawnAsAPole();
    void rationalFunctionGraphsAtLevelNone();
    void graphKeyStepsAndLeavesOneWindow_data();
    void graphKeyStepsAndLeavesOneWindow();
    void firstViewIsTheFunctionsRange();
    void numberLineHasNoGrid();
    void vertexLabelKeepsOffTickLabels();
    void vertexLabelKeepsOffTheDrawnTickLabels_data();
    void vertexLabelKeepsOffTheDrawnTickLabels();
    void savedWorksheetReopensWithEveryLine_data();
    void savedWorksheetReopensWithEveryLine();

private:
    QTemporaryDir home;
    QTemporaryDir folder;
};

void GraphedWorksheetsTest::initTestCase()
{
    TestSupport::IsolateUserSettings(home.path());
}

void GraphedWorksheetsTest::init()
{
    // The program's own packages, as start-up loads them: what the solver
    // may do (quadratics among it) is theirs.
    PackageValues().clear();
    QuelvarPackages packages(TestSupport::ProgramDir());
    QVERIFY(packages.Load(QStringLiteral("main.qvp")));
    QVERIFY(packages.Load(QStringLiteral("level.qvp")));
    QVERIFY2(packages.LoadStartupSet(), qPrintable(packages.lastError()));
}

void GraphedWorksheetsTest::cleanup()
{
    CloseGraphWindows();
}

void GraphedWorksheetsTest::quarticDenominatorGraphsWithFourAsymptotes()
{
    WindowWorksheet sheet(QStringLiteral("y=1/x^4"));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QTest::keyClicks(sheet.page->viewport(), QStringLiteral("-5x^2"));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QTest::keyClicks(sheet.page->viewport(), QStringLiteral("+4"));
    GraphData *window = GraphAll(sheet);
    QVERIFY(window);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    const double expected[] = {-2, -1, 1, 2};
    // Also once the window has its own size and after a zoom.
    for (int round = 0; round < 3; ++round) {
        if (round == 1)
            window->resize(720, 600);
        if (round == 2)
            window->ZoomInAction()->trigger();
        const QList<double> poles = VerticalAsymptotes(window->PlotWidget());
        QCOMPARE(poles.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(poles[i] - expected[i]) < 1e-9,
                     qPrintable(QString::number(poles[i])));
    }
    Keep(window, QStringLiteral("quartic-denominator"));
}

void GraphedWorksheetsTest::decimalCoefficientKeepsTheAsymptotes_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("horizontal");
    // Graphing writes 0.5 as the fraction 5/10 before the window opens.
    QTest::newRow("y=x/(0.5x+1)") << "y=x/(0.5x+1)" << -2.0 << 2.0;
    QTest::newRow("y=(0.5x+1)/(x-4)") << "y=(0.5x+1)/(x-4)" << 4.0 << 0.5;
    QTest::newRow("y=3/(0.25x-1)") << "y=3/(0.25x-1)" << 4.0 << 0.0;
    // clang-format on
}

void GraphedWorksheetsTest::decimalCoefficientKeepsTheAsymptotes()
{
    QFETCH(QString, text);
    QFETCH(double, vertical);
    QFETCH(double, horizontal);
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, text);
    QVERIFY(window);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    Plot *plot = window->PlotWidget();
    const QList<double> poles = VerticalAsymptotes(plot);
    QCOMPARE(poles.size(), 1);
    QVERIFY2(std::fabs(poles[0] - vertical) < 1e-9, qPrintable(QString::number(poles[0])));
    const QList<QPointF> level = CurvePoints(plot, QStringLiteral("HLine"));
    QVERIFY(!level.isEmpty());
    for (const QPointF &p : level)
        QVERIFY2(std::fabs(p.y() - horizontal) < 1e-9, qPrintable(QString::number(p.y())));
    // The view holds ten units on both sides of the vertical asymptote.
    const QRectF view = plot->ViewRect();
    QVERIFY(view.left() <= vertical - 10 + 1e-9 && view.right() >= vertical + 10 - 1e-9);
    Keep(window, QStringLiteral("decimal-coefficient-") + QTest::currentDataTag());
}

void GraphedWorksheetsTest::decimalIsReducedInTheLineAndTheLegend_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");
    QTest::newRow("0.5 shown as 5/10 in the legend") << "y=0.5x^3"
                                                     << "y = 1/2·x^3";
    QTest::newRow("in a rational function") << "y=x/(0.5x+1)"
                                            << "y = x/1/2·x + 1";
    QTest::newRow("a line keeps its own road") << "y=0.5x+1"
                                               << "y = 1/2·x + 1";
}

// Graphing writes a decimal as a fraction over a power of ten; the fraction
// is reduced before the window opens, in the last line and in the legend.
void GraphedWorksheetsTest::decimalIsReducedInTheLineAndTheLegend()
{
    QFETCH(QString, text);
    QFETCH(QString, last);
    WindowWorksheet sheet{QString()};
    EqualityCheck check;
    check.Watch(*sheet.page->data);
    GraphData *window = GraphAll(sheet, text);
    QVERIFY(window);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QCOMPARE(AnswerText::Write(sheet.page->data->LastLine()->root), last);
    QVERIFY(!sheet.page->data->LastLine()->explanations.empty());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    const QList<Legend *> buttons = window->LegendButtons();
    QCOMPARE(buttons.size(), 1);
    const QString legend = PictureText::Write(buttons.first()->formula->Root());
    QVERIFY2(!legend.contains(QStringLiteral("Value 10")), qPrintable(legend));
    QVERIFY2(legend.contains(QStringLiteral("Dive(+Value 1, +Value 2)")), qPrintable(legend));
}

void GraphedWorksheetsTest::hyperbolasOpeningLeftAndRight_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<QPointF>("vertex1");
    QTest::addColumn<QPointF>("vertex2");
    // (x - h)^2/a^2 - (y - k)^2/b^2 = 1, or the up-down twin, read back as
    // a function of the curve's points.
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("x^2/4-y^2/9=1")
        << "x^2/4-y^2/9=1" << true << QPointF(2, 0) << QPointF(-2, 0) << 0.0 << 0.0 << 2.0 << 3.0;
    QTest::newRow("shifted centre") << "(x+2)^2/9-(y-1)^2/4=1" << true << QPointF(1, 1)
                                    << QPointF(-5, 1) << -2.0 << 1.0 << 3.0 << 2.0;
    QTest::newRow("up and down") << "-x^2/4+y^2/9=1" << false << QPointF(0, 3) << QPointF(0, -3)
                                 << 0.0 << 0.0 << 2.0 << 3.0;
    // clang-format on
}

void GraphedWorksheetsTest::hyperbolasOpeningLeftAndRight()
{
    QFETCH(QString, text);
    QFETCH(bool, leftRight);
    QFETCH(QPointF, vertex1);
    QFETCH(QPointF, vertex2);
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, text);
    QVERIFY(window);
    Plot *plot = window->PlotWidget();
    QCOMPARE(plot->FunctionCount(), 1);
    const bool vertical = dynamic_cast<GFVerticalHyperbola *>(plot->FunctionAt(0)) != nullptr;
    QCOMPARE(vertical, leftRight);
    QVERIFY(dynamic_cast<GFHorizontalHyperbola *>(plot->FunctionAt(0)));

    // Every point of both branches lies on the curve the line says.
    const QList<QPointF> points = CurvePoints(plot, QString());
    QVERIFY(points.size() > 20);
    const double sign = leftRight ? 1 : -1;
    const QRectF view = plot->ViewRect();
    for (const QPointF &p : points) {
        if (!view.contains(p))
            continue; // cut at the view's edge
        const double u = (p.x() - h) / a;
        const double v = (p.y() - k) / b;
        QVERIFY2(std::fabs(sign * (u * u - v * v) - 1) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }
    // The vertices are the branch points nearest the centre.
    auto nearest = [&](const QPointF &vertex) {
        double best = 1e9;
        for (const QPointF &p : points)
            best = std::min(best, std::hypot(p.x() - vertex.x(), p.y() - vertex.y()));
        return best;
    };
    const double pixel = view.width() / plot->width();
    QVERIFY2(nearest(vertex1) < 2 * pixel, qPrintable(QString::number(nearest(vertex1))));
    QVERIFY2(nearest(vertex2) < 2 * pixel, qPrintable(QString::number(nearest(vertex2))));
    Keep(window, QStringLiteral("hyperbola-") + QTest::currentDataTag());
}

void GraphedWorksheetsTest::cornerIsJoinedNotDrawnAsAPole_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lowest");
    QTest::newRow("|x|") << "y=|x|" << 0.0;
    QTest::newRow("|x-2|-1") << "y=|x-2|-1" << -1.0;
    QTest::newRow("-|x|+3") << "y=-|x|+3" << -1e9;
    // clang-format on
}

void GraphedWorksheetsTest::cornerIsJoinedNotDrawnAsAPole()
{
    QFETCH(QString, text);
    QFETCH(double, lowest);
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, text);
    QVERIFY(window);
    Plot *plot = window->PlotWidget();
    const QList<QPointF> points = CurvePoints(plot, QString());
    QVERIFY(!points.isEmpty());
    for (const QPointF &p : points)
        QVERIFY2(p.y() >= lowest - 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // Every sample lies on the curve (a corner drawn as a pole would add
    // one at the bottom edge), except where the sampling clamps a piece to
    // the edges of the view grown by 5 pixels.
    const QRectF view = plot->ViewRect();
    const double pixel = view.height() / plot->height();
    const double bottom = view.top() - 5 * pixel, top = view.bottom() + 5 * pixel;
    StepHarness harness(text);
    Node_Object *right = harness.problem.FirstLine()->root->lastChild;
    for (const QPointF &p : points) {
        const double y = right->EvaluateSigned(QStringLiteral("x"), p.x());
        if (std::fabs(p.y() - bottom) < 1e-9 * (1 + std::fabs(bottom)) ||
            std::fabs(p.y() - top) < 1e-9 * (1 + std::fabs(top)))
            QVERIFY(y <= bottom + 1e-9 || y >= top - 1e-9);
        else
            QVERIFY2(std::fabs(p.y() - y) < 1e-6,
                     qPrintable(QStringLiteral("(%1, %2) off the curve").arg(p.x()).arg(p.y())));
    }
    Keep(window, QStringLiteral("corner-") + QTest::currentDataTag());
}

void GraphedWorksheetsTest::rationalFunctionGraphsAtLevelNone()
{
    WindowWorksheet sheet{QString()};
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityNone;
    GraphData *window = GraphAll(sheet, QStringLiteral("y=1/((x-1)(x+2)(x-3))"));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY(window);
    const QList<double> poles = VerticalAsymptotes(window->PlotWidget());
    QCOMPARE(poles.size(), 3);
    const double expected[] = {-2, 1, 3};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(poles[i] - expected[i]) < 1e-9, qPrintable(QString::number(poles[i])));
}

void GraphedWorksheetsTest::graphKeyStepsAndLeavesOneWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("presses");
    // y = x^2 - 4 is drawn as it stands: every press shows its graph.
    QTest::newRow("y=x^2-4") << "y=x^2-4" << 3;
    // 2x + 3y = 6 takes a few steps first.
    QTest::newRow("2x+3y=6") << "2x+3y=6" << 12;
    // clang-format on
}

void GraphedWorksheetsTest::graphKeyStepsAndLeavesOneWindow()
{
    QFETCH(QString, text);
    QFETCH(int, presses);
    WindowWorksheet sheet{QString()};
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    SetFirstLine(sheet, text);
    QAction *graph = sheet.window.Actions().graph;
    QPointer<GraphData> first;
    int steps = 0;
    for (int press = 0; press < presses; ++press) {
        const int before = sheet.LineCount();
        graph->trigger();
        QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
        const QList<GraphData *> windows = OpenGraphWindows();
        QVERIFY(windows.size() <= 1);
        if (windows.isEmpty()) {
            // One step of the process, shown, with its explanation.
            QCOMPARE(sheet.LineCount(), before + 1);
            QVERIFY(sheet.page->data->LastLine()->visible);
            QVERIFY(!sheet.page->data->LastLine()->explanations.empty());
            ++steps;
            continue;
        }
        // The graph: no further line, and the same window every time.
        QCOMPARE(sheet.LineCount(), before);
        if (!first)
            first = windows.first();
        QCOMPARE(windows.first(), first.data());
    }
    QVERIFY(first);
    if (text == QLatin1String("2x+3y=6")) {
        QVERIFY2(steps >= 4, qPrintable(AllLines(sheet.page).join('\n')));
        QCOMPARE(TreeText::Write(sheet.page->data->LastLine()->root),
                 ParsedText(QStringLiteral("y=-2/3*x+2")));
    } else {
        QCOMPARE(steps, 0);
    }
}

void GraphedWorksheetsTest::firstViewIsTheFunctionsRange()
{
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, QStringLiteral("y=2x+8"));
    QVERIFY(window);
    Plot *plot = window->PlotWidget();
    // The line's range: its intercept and the origin, a tenth of the
    // width beyond, made square.
    auto expectView = [&]() {
        QCOMPARE(plot->xMin, -7.5);
        QCOMPARE(plot->xMax, 7.5);
        QCOMPARE(plot->yMin, -6.0);
        QCOMPARE(plot->yMax, 9.0);
        // The scales add at most a step's fraction to put ticks on pixels.
        const QRectF view = plot->ViewRect();
        QVERIFY2(view.left() <= -7.5 && view.right() >= 7.5 && view.width() < 15 * 1.03,
                 qPrintable(QStringLiteral("%1 .. %2").arg(view.left()).arg(view.right())));
        QVERIFY2(std::fabs(view.width() - view.height()) < 1e-9 * view.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(view.width()).arg(view.height())));
        // A tick every 2 units, not only at ±5.
        const QList<double> ticks =
            plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
        QVERIFY2(ticks.size() >= 7, qPrintable(QString::number(ticks.size())));
    };
    expectView();
    // Resizes before the window is painted redraw; they widen nothing.
    for (int side : {500, 620, 450}) {
        window->resize(side + 160, side + 80);
        QCoreApplication::processEvents();
        expectView();
    }
    Keep(window, QStringLiteral("first-view"));
}

void GraphedWorksheetsTest::numberLineHasNoGrid()
{
    WindowWorksheet sheet(QStringLiteral("x=3"));
    GraphData *window = GraphAll(sheet);
    QVERIFY(window);
    QVERIFY(window->NumberLineBox() && window->NumberLineBox()->isChecked());
    QVERIFY(!window->PlotWidget()->GridShown());
    Keep(window, QStringLiteral("number-line"));
    window->NumberLineBox()->setChecked(false);
    QVERIFY(window->PlotWidget()->GridShown());
    window->NumberLineBox()->setChecked(true);
    QVERIFY(!window->PlotWidget()->GridShown());
}

void GraphedWorksheetsTest::vertexLabelKeepsOffTickLabels()
{
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, QStringLiteral("y=x^2-4"));
    QVERIFY(window);
    Plot *plot = window->PlotWidget();
    plot->replot();
    const std::vector<QRectF> marks = plot->MarkedPointLabelRects();
    QCOMPARE(marks.size(), size_t(1));
    QVERIFY(!marks.front().isNull());
    const std::vector<QRectF> ticks = plot->TickLabelRects();
    QVERIFY(!ticks.empty());
    for (const QRectF &tick : ticks)
        QVERIFY(!marks.front().intersects(tick));
    // The vertex (0, -4) sits on the tick of -4: the box's usual place,
    // centred below the point, would cover that tick's value.
    const QPointF vertex(plot->transform(QwtPlot::xBottom, 0), plot->transform(QwtPlot::yLeft, -4));
    QRectF below = marks.front();
    below.moveTopLeft(QPointF(vertex.x() - below.width() / 2, vertex.y() + 5));
    QVERIFY(std::any_of(ticks.begin(), ticks.end(),
                        [&](const QRectF &tick) { return below.intersects(tick); }));
    Keep(window, QStringLiteral("vertex-label"));
}

void GraphedWorksheetsTest::vertexLabelKeepsOffTheDrawnTickLabels_data()
{
    QTest::addColumn<QSize>("size"); // the window's; empty: as it opens
    QTest::newRow("as the window opens") << QSize();
    QTest::newRow("500 x 450") << QSize(500, 450);
    QTest::newRow("700 x 600") << QSize(700, 600);
    QTest::newRow("900 x 800") << QSize(900, 800);
    QTest::newRow("1200 x 1000") << QSize(1200, 1000);
}

// The label of the vertex (0, -4) and the tick values where they are drawn,
// text and boxes, not where the layout put them: they do not meet.
void GraphedWorksheetsTest::vertexLabelKeepsOffTheDrawnTickLabels()
{
    QFETCH(QSize, size);
    WindowWorksheet sheet{QString()};
    GraphData *window = GraphAll(sheet, QStringLiteral("y=x^2-4"));
    QVERIFY(window);
    if (size.isValid()) {
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    Plot *plot = window->PlotWidget();
    plot->replot();
    PaintRecorder page(plot->width(), plot->height());
    plot->render(&page);
    const QList<QRectF> marks = DrawnLabels(page, true);
    const QList<QRectF> ticks = DrawnLabels(page, false);
    QCOMPARE(marks.size(), 1);
    QVERIFY(ticks.size() > 4);
    for (const QRectF &tick : ticks)
        QVERIFY2(!marks.front().intersects(tick),
                 qPrintable(QStringLiteral("(%1, %2, %3, %4) meets (%5, %6, %7, %8)")
                                .arg(marks.front().x())
                                .arg(marks.front().y())
                                .arg(marks.front().width())
                                .arg(marks.front().height())
                                .arg(tick.x())
                                .arg(tick.y())
                                .arg(tick.width())
                                .arg(tick.height())));
}

void GraphedWorksheetsTest::savedWorksheetReopensWithEveryLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("commands");
    // G graph all, S solve all, C check until the verdict.
    QTest::newRow("graphed") << "2x+3y=6"
                             << "G";
    QTest::newRow("checked") << "2x-3=7"
                             << "SC";
    // clang-format on
}

void GraphedWorksheetsTest::savedWorksheetReopensWithEveryLine()
{
    QFETCH(QString, text);
    QFETCH(QString, commands);
    ApplicationWindow window;
    TestSupport::MessageBoxRecorder recorder;
    window.NewWorkspace();
    Paper *page = window.PageAt(0);
    page->data->EditSettings().visibilityLevel = kVisibilityAll;
    Tree_Object *first = page->data->FirstLine();
    first->ReplaceNode(first->root, ParseLine(text, first), true);
    for (QChar command : commands) {
        if (command == 'G')
            window.Actions().graphAll->trigger();
        else if (command == 'S')
            window.Actions().solveAll->trigger();
        else
            for (int i = 0; i < 20 && recorder.texts().isEmpty(); ++i)
                window.Actions().checkSolution->trigger();
    }
    CloseGraphWindows();
    const QStringList before = AllLines(page);
    QVERIFY2(before.size() > 2, qPrintable(before.join('\n')));

    const QString file = folder.filePath(QStringLiteral("%1.qvw").arg(QTest::currentDataTag()));
    window.SetFileDialog(
        [&](bool, const QString &, const QString &, const QString &) { return file; });
    QVERIFY(window.Save());
    window.DiscardWorkspace();
    window.OpenFile(file, QString(), QString(), false);
    QVERIFY(window.Tabs());
    QCOMPARE(AllLines(window.PageAt(0)), before);
    QVERIFY(OpenGraphWindows().isEmpty());
}

QTEST_MAIN(GraphedWorksheetsTest)
#include "tst_graphedworksheets.moc"
