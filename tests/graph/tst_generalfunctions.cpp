// General functions: the numeric evaluator over expression trees and the piecewise sampling of y =
// f(x).
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/CurveSampling.h"
#include "graph/GFGenericFunction.h"
#include "graph/GRGeneralFunction.h"
#include "graph/NodeEvaluator.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// Lets a PointList be held in a QVariant, which the table columns and QFETCH of
// removeCollinearPoints need.
Q_DECLARE_METATYPE(PointList)

namespace {

// An evaluator of y = <right side> in x over a copy of the tree text.
std::unique_ptr<NodeEvaluator> EvaluatorOf(const QString &rightSide)
{
    // The right side is put into a full equation, since the evaluator works on the tree of the
    // whole relation. The scratch tree ends with this function, so the evaluator is given a clone
    // and not the tree itself.
    ScratchTree relation(QStringLiteral("+Equal(+Literal y, %1)").arg(rightSide));
    return std::make_unique<NodeEvaluator>(relation.node->CloneSubtree(), QStringLiteral("x"));
}

std::unique_ptr<GFGenericFunction> FunctionOf(const QString &rightSide)
{
    // release() gives up ownership here, so the pointer passed on is no longer freed by this
    // helper.
    return std::make_unique<GFGenericFunction>(EvaluatorOf(rightSide).release());
}

// Counts the calls of the evaluator it wraps.
class CountingEvaluator : public Evaluator
{
public:
    // Holds the wrapped evaluator by reference, so that evaluator must live longer than the
    // wrapper.
    explicit CountingEvaluator(Evaluator &inner) : inner(inner) {}
    bool Evaluate(double x, double &y) override
    {
        // Counted before the call is passed on, so an evaluation that fails counts as well.
        ++calls;
        return inner.Evaluate(x, y);
    }
    Evaluator &inner;
    int calls = 0;
};

// The view -5.1 .. 5.1 of a 460-pixel plot, as the plot samples it.
constexpr double kLow = -5.1;
constexpr double kHigh = 5.1;
// One sample for each pixel, about 0.0222 in x. Tests below use this step as their tolerance for
// where a sampled piece may end.
constexpr double kStep = 10.2 / 460;

// The points a piece draws, as the plot asks for them.
PointList PointsOf(const GraphableRegion &piece)
{
    PointList points;
    // The zeros are enough because a general piece already holds the points sampled when it was
    // built; neither limits nor step are needed to get them back.
    piece.AddPoints(0, 0, 0, 0, points, 0);
    return points;
}

const QString kReciprocal = QStringLiteral("+Dive(+Value 1, +Literal x)");
const QString kSquareRoot = QStringLiteral("+Root/hidden(+Literal x, +Value 2)");

} // namespace

// Most tests here go from tree text to an evaluator, and from there to a function whose
// BuildRegions cuts the curve into pieces. Others call the sampling helpers directly, so that a
// failure can be traced to one stage. The class has no fields, so the tests share no changing
// state.
class GeneralFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void evaluatorMatchesTheStandardFunctions_data();
    void evaluatorMatchesTheStandardFunctions();
    void evaluatorWithoutRightSideFails();
    void evaluatorOutlivesTheLineItWasMadeFrom();
    void reciprocalGivesTwoPiecesWithJumpEnds();
    void squareRootGivesOnePieceFromZero();
    void piecesLeavingTheRangeAreFlattened();
    void nowhereDefinedGivesNoPieceAndAWideView();
    void defaultRangeStopsAtFiveSamples();
    void pieceIsNeverInsideWhereUndefined();
    void removeCollinearPoints_data();
    void removeCollinearPoints();
    void findCurveBreakAtAHole();
    void cornersJoinPolesJump_data();
    void cornersJoinPolesJump();
};

// An expected NaN stands for no value: the test then wants Evaluate to return false. Expected
// numbers come from the standard library, so the rows also fix the behaviour at the edges of each
// function's domain.
void GeneralFunctionsTest::evaluatorMatchesTheStandardFunctions_data()
{
    // clang-format off
    const double nan = std::nan("");
    QTest::addColumn<QString>("rightSide");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("arcsin") << "+Trig sinInv(+Parenthesis(+Literal x))" << 0.5 << std::asin(0.5);
    QTest::newRow("arcsin of a negative")
        << "+Trig sinInv(+Parenthesis(+Literal x))" << -0.3 << std::asin(-0.3);
    QTest::newRow("arcsin outside its domain")
        << "+Trig sinInv(+Parenthesis(+Literal x))" << 2.0 << std::asin(2.0);
    QTest::newRow("log base 2") << "+Log log(+Parenthesis(+Literal x), +Value 2)" << 8.0
                                << std::log2(8.0);
    QTest::newRow("log base 2 of a fraction")
        << "+Log log(+Parenthesis(+Literal x), +Value 2)" << 0.3 << std::log2(0.3);
    QTest::newRow("log of a negative")
        << "+Log log(+Parenthesis(+Literal x), +Value 2)" << -1.0 << nan;
    QTest::newRow("|x|") << "+Abs(+Literal x)" << -3.5 << std::fabs(-3.5);
    QTest::newRow("|x - 4|") << "+Abs(+Plus(+Literal x, -Value 4))" << 1.25 << std::fabs(1.25 - 4);
    QTest::newRow("x^(1/3) of a positive")
        << "+Power(+Literal x, +Parenthesis(+Dive(+Value 1, +Value 3)))" << 8.0
        << std::pow(8.0, 1.0 / 3);
    // The fractional power of -8 has no value, whereas the radical of degree 3 in the next row
    // gives -2. The two spellings must not be treated as the same operation.
    QTest::newRow("x^(1/3) of a negative has no value, as std::pow")
        << "+Power(+Literal x, +Parenthesis(+Dive(+Value 1, +Value 3)))" << -8.0
        << std::pow(-8.0, 1.0 / 3);
    QTest::newRow("cube root radical of a negative")
        << "+Root(+Literal x, +Value 3)" << -8.0 << std::cbrt(-8.0);
    QTest::newRow("square root") << "+Root/hidden(+Literal x, +Value 2)" << 2.0 << std::sqrt(2.0);
    QTest::newRow("square root of a negative")
        << "+Root/hidden(+Literal x, +Value 2)" << -2.0 << nan;
    QTest::newRow("e^x") << "+Power(+Literal exp, +Literal x)" << 1.5 << std::exp(1.5);
    QTest::newRow("sin x - 2x")
        << "+Plus(+Trig sin(+Parenthesis(+Literal x)), -Multiply(+Value 2, +Literal x))" << 1.3
        << std::sin(1.3) - 2 * 1.3;
    QTest::newRow("negated cosine")
        << "-Trig cos(+Parenthesis(+Literal x))" << 0.7 << -std::cos(0.7);
    // Division by zero counts as a success with an infinite result. It is thus kept apart from a
    // failed evaluation, which returns false.
    QTest::newRow("1/x at 0 is infinite, with a value")
        << "+Dive(+Value 1, +Literal x)" << 0.0 << std::numeric_limits<double>::infinity();
    // The evaluator was made for x, so t has no number to stand for it and the whole sum has no
    // value.
    QTest::newRow("another variable has no value") << "+Plus(+Literal x, +Literal t)" << 1.0 << nan;
    // clang-format on
}

void GeneralFunctionsTest::evaluatorMatchesTheStandardFunctions()
{
    QFETCH(QString, rightSide);
    QFETCH(double, x);
    QFETCH(double, expected);
    const auto f = EvaluatorOf(rightSide);
    double y = 0;
    const bool ok = f->Evaluate(x, y);
    QCOMPARE(ok, !std::isnan(expected));
    // NaN is unequal even to itself, so it needs its own test. Infinity is compared directly,
    // because the difference of two infinities is NaN and would fail any tolerance.
    if (std::isnan(expected))
        QVERIFY(std::isnan(y));
    else if (std::isinf(expected))
        QCOMPARE(y, expected);
    else
        QVERIFY2(std::fabs(y - expected) <= 1e-12 * std::fmax(1.0, std::fabs(expected)),
                 qPrintable(
                     QStringLiteral("%1 against %2").arg(y, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void GeneralFunctionsTest::evaluatorWithoutRightSideFails()
{
    ScratchTree empty(QStringLiteral("+Equal()"));
    NodeEvaluator f(empty.node->CloneSubtree(), QStringLiteral("x"));
    // The odd starting value shows that a failure for lack of a right side leaves y alone. This
    // differs from an undefined result, which sets y to NaN.
    double y = 42;
    QVERIFY(!f.Evaluate(1, y));
    QCOMPARE(y, 42.0);
    // A null tree is accepted by the constructor and makes each evaluation fail like an empty
    // equation.
    NodeEvaluator none(nullptr, QStringLiteral("x"));
    QVERIFY(!none.Evaluate(1, y));
}

void GeneralFunctionsTest::evaluatorOutlivesTheLineItWasMadeFrom()
{
    auto line = TreeText::Line(QStringLiteral("+Equal(+Literal y, +Plus(+Literal x, +Value 1))"));
    NodeEvaluator f(line->root->CloneSubtree(), QStringLiteral("x"));
    // Turns the + Value 1 of the original line into a minus, which would make the result at 2
    // equal to 1. The line is then destroyed, so the expected 3 can only come from the evaluator's
    // own copy.
    line->root->lastChild->lastChild->sign = '-';
    line.reset();
    double y = 0;
    QVERIFY(f.Evaluate(2, y));
    QCOMPARE(y, 3.0);
}

void GeneralFunctionsTest::reciprocalGivesTwoPiecesWithJumpEnds()
{
    const auto f = FunctionOf(kReciprocal);
    const RegionList pieces = f->BuildRegions(kLow, kHigh, kLow, kHigh, kStep);
    QCOMPARE(pieces.size(), size_t(2));
    const PointList left = PointsOf(*pieces.front());
    const PointList right = PointsOf(*pieces.back());
    // The pieces end within the view on their own, so they report a limited span, and the first
    // one also reports that it is not clipped to the view.
    QVERIFY(pieces.front()->IsSpanLimited() && pieces.back()->IsSpanLimited());
    QVERIFY(!pieces.front()->ClipToView());
    // The left piece starts at the left edge and ends at the bottom next to
    // 0; the right one starts at the top next to 0: no vertical connector.
    QCOMPARE(left.front(), QPointF(kLow, 1 / kLow));
    QCOMPARE(left.back().y(), kLow);
    QVERIFY2(left.back().x() <= 0 && left.back().x() > -1e-6,
             qPrintable(QString::number(left.back().x())));
    QCOMPARE(right.front().y(), kHigh);
    QVERIFY2(right.front().x() >= 0 && right.front().x() < 1e-6,
             qPrintable(QString::number(right.front().x())));
    // Sampling may stop short of the right edge by up to one step, so the last point is not
    // compared with kHigh itself.
    QVERIFY(right.back().x() >= kHigh - kStep);
    // Values beyond the range must have been moved to its edge: near 0 the reciprocal is far
    // larger than 5.1, yet no point may lie outside.
    for (const QPointF &p : left)
        QVERIFY(p.x() < 0 && p.y() >= kLow && p.y() <= kHigh);
    for (const QPointF &p : right)
        QVERIFY(p.x() >= 0 && p.y() >= kLow && p.y() <= kHigh);
}

void GeneralFunctionsTest::squareRootGivesOnePieceFromZero()
{
    const auto f = FunctionOf(kSquareRoot);
    const RegionList pieces = f->BuildRegions(kLow, kHigh, kLow, kHigh, kStep);
    QCOMPARE(pieces.size(), size_t(1));
    PointList points;
    pieces.front()->AddPoints(0, 0, 0, 0, points, 0);
    // The start is searched for between samples, so it lies much closer to 0 than one step of
    // 0.022. The limit on y matches the one on x, since sqrt(1e-6) is 1e-3.
    QVERIFY2(points.front().x() >= 0 && points.front().x() < 1e-6,
             qPrintable(QString::number(points.front().x())));
    QVERIFY(points.front().y() >= 0 && points.front().y() < 1e-3);
    QVERIFY(points.back().x() >= kHigh - kStep);
    QVERIFY(std::fabs(points.back().y() - std::sqrt(points.back().x())) < 1e-12);
}

void GeneralFunctionsTest::piecesLeavingTheRangeAreFlattened()
{
    // y = x^2 leaves -5.1 .. 4 on both sides: each flat stretch keeps only its ends.
    const auto f = FunctionOf(QStringLiteral("+Power(+Literal x, +Value 2)"));
    const RegionList pieces = f->BuildRegions(kLow, kHigh, kLow, 4, kStep);
    QCOMPARE(pieces.size(), size_t(1));
    PointList points;
    pieces.front()->AddPoints(0, 0, 0, 0, points, 0);
    int onTop = 0;
    for (const QPointF &p : points) {
        QVERIFY(p.y() <= 4);
        // Adds 1 for each point exactly on the upper limit. The curve is above 4 where |x| > 2, so
        // the two flat stretches run from -5.1 to about -2 and from about 2 to the right end, two
        // points each.
        onTop += p.y() == 4;
    }
    QCOMPARE(onTop, 4);
    QCOMPARE(points.front(), QPointF(kLow, 4));
}

void GeneralFunctionsTest::nowhereDefinedGivesNoPieceAndAWideView()
{
    // The expression is sqrt(-1 - |x|). Its radicand is at most -1, so there is no x with a value.
    const auto f =
        FunctionOf(QStringLiteral("+Root/hidden(+Plus(-Value 1, -Abs(+Literal x)), +Value 2)"));
    QVERIFY(f->BuildRegions(kLow, kHigh, kLow, kHigh, kStep).empty());
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    f->DefaultRange(xMin, xMax, yMin, yMax);
    // With no sample to go by, the view of -5 .. 5 is replaced by -12 .. 12 on both axes.
    QCOMPARE(QRectF(xMin, yMin, xMax - xMin, yMax - yMin), QRectF(-12, -12, 24, 24));
}

void GeneralFunctionsTest::defaultRangeStopsAtFiveSamples()
{
    const auto inner = EvaluatorOf(QStringLiteral("+Plus(+Literal x, +Value 100)"));
    CountingEvaluator counting(*inner);
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    // Calls the range function directly with the counting wrapper, so the number of evaluations
    // can be read afterwards.
    GenericFunctionRange(counting, xMin, xMax, yMin, yMax);
    // (0, 100), (1, 101), (-1, 99), (2, 102), (-2, 98): the last is the
    // nearest to the origin.
    QCOMPARE(counting.calls, 5);
    // Of the five values, 98 sets the upper limit. Padding by 1, a tenth of the horizontal span,
    // gives y from -6 to 99, a height of 105.
    QCOMPARE(QRectF(xMin, yMin, xMax - xMin, yMax - yMin), QRectF(-6, -6, 12, 105));
}

void GeneralFunctionsTest::pieceIsNeverInsideWhereUndefined()
{
    const auto f = EvaluatorOf(kSquareRoot);
    for (bool greater : {true, false}) {
        // The piece gets no points, so its answer must come from the evaluator. The evaluator is
        // lent: f keeps ownership and serves both rounds of the loop.
        GRGeneralFunction piece(true, greater, f.get(), {});
        QVERIFY(!piece.IsInside(-1, 100));
        QVERIFY(!piece.IsInside(-1, -100));
        // At x = 4 the curve has y = 2, so 3 is on the greater side and 1 on the less side. At x =
        // -1 neither side may claim a point, however high or low it is.
        QCOMPARE(piece.IsInside(4, 3), greater);
        QCOMPARE(piece.IsInside(4, 1), !greater);
    }
}

void GeneralFunctionsTest::removeCollinearPoints_data()
{
    // clang-format off
    QTest::addColumn<PointList>("given");
    QTest::addColumn<PointList>("kept");
    QTest::newRow("a straight run keeps its ends")
        << PointList{{0, 0}, {1, 1}, {2, 2}, {3, 3}} << PointList{{0, 0}, {3, 3}};
    // The points (1, 0) and (2, 1) lie inside straight runs and go, while (2, 0), where the
    // direction changes, is kept.
    QTest::newRow("a corner stays")
        << PointList{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}} << PointList{{0, 0}, {2, 0}, {2, 2}};
    // The test is for lying on one line, not for direction: (2, 0) is dropped although the curve
    // reached further there than its last point at 1.
    QTest::newRow("turning back along the line is dropped")
        << PointList{{0, 0}, {2, 0}, {1, 0}} << PointList{{0, 0}, {1, 0}};
    QTest::newRow("two points stay") << PointList{{0, 0}, {5, 1}} << PointList{{0, 0}, {5, 1}};
    // clang-format on
}

void GeneralFunctionsTest::removeCollinearPoints()
{
    QFETCH(PointList, given);
    QFETCH(PointList, kept);
    // Works in place, so the fetched list is itself the result.
    RemoveCollinearPoints(given);
    QCOMPARE(given, kept);
}

void GeneralFunctionsTest::findCurveBreakAtAHole()
{
    // sqrt(x) seen from x = 0.5 going left: the end lies at 0, on the curve.
    const auto f = EvaluatorOf(kSquareRoot);
    // The search runs between 0.5, where the function has a value, and -1, where it has none. The
    // end returned must be on the defined side, hence x >= 0. The limit on y follows from the one
    // on x: sqrt(1e-9) is about 3.2e-5, below 1e-4.
    const QPointF end = FindCurveBreak(*f, 0.5, -1, std::sqrt(0.5), -10, 10);
    QVERIFY(end.x() >= 0 && end.x() < 1e-9);
    QVERIFY(end.y() >= 0 && end.y() < 1e-4);
}

// Both kinds of break give two pieces, but they must be joined differently. At a corner the pieces
// share a point of the curve; at a pole each runs to an edge of the range.
void GeneralFunctionsTest::cornersJoinPolesJump_data()
{
    // clang-format off
    QTest::addColumn<QString>("rightSide");
    QTest::addColumn<double>("breakAt");
    QTest::addColumn<bool>("pole");
    QTest::newRow("|x|: a corner") << "+Abs(+Literal x)" << 0.0 << false;
    QTest::newRow("-|x - 1|: a corner upside down")
        << "-Abs(+Plus(+Literal x, -Value 1))" << 1.0 << false;
    QTest::newRow("1/(x - 2): a pole")
        << "+Dive(+Value 1, +Plus(+Literal x, -Value 2))" << 2.0 << true;
    // Both sides rise to the same edge, so this pole shows no change of sign that would give it
    // away, unlike 1/(x - 2) above.
    QTest::newRow("1/|x - 1|: a pole both sides rise to")
        << "+Dive(+Value 1, +Abs(+Plus(+Literal x, -Value 1)))" << 1.0 << true;
    // clang-format on
}

void GeneralFunctionsTest::cornersJoinPolesJump()
{
    QFETCH(QString, rightSide);
    QFETCH(double, breakAt);
    QFETCH(bool, pole);
    const auto f = FunctionOf(rightSide);
    // A second evaluator for the same expression, as the first one was handed to the function. It
    // serves to recompute the drawn points below.
    const auto evaluator = EvaluatorOf(rightSide);
    const RegionList pieces = f->BuildRegions(kLow, kHigh, kLow, kHigh, kStep);
    QCOMPARE(pieces.size(), size_t(2));
    const PointList left = PointsOf(*pieces.front());
    const PointList right = PointsOf(*pieces.back());
    // The break is found within a sample of where it lies.
    QVERIFY(std::fabs(left.back().x() - breakAt) < 2 * kStep);
    QVERIFY(std::fabs(right.front().x() - breakAt) < 2 * kStep);
    if (pole) {
        // Each piece runs to an edge of the range beside the pole.
        QVERIFY(left.back().y() == kLow || left.back().y() == kHigh);
        QVERIFY(right.front().y() == kLow || right.front().y() == kHigh);
        // The remaining checks are for corners: at a pole the ends may lie on opposite edges and
        // need not meet.
        return;
    }
    // The two pieces meet on the curve: no point leaves it for an edge of
    // the range.
    QVERIFY(std::fabs(left.back().x() - right.front().x()) < 1e-6);
    QVERIFY(std::fabs(left.back().y() - right.front().y()) < 1e-6);
    for (const PointList *piece : {&left, &right})
        for (const QPointF &p : *piece) {
            double value = 0;
            QVERIFY(evaluator->Evaluate(p.x(), value));
            // A value beyond the range lies on its edge.
            const double drawn = std::min(std::max(value, kLow), kHigh);
            QVERIFY2(std::fabs(p.y() - drawn) < 1e-6,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
}

// Runs the tests with an application object in place.
QTEST_MAIN(GeneralFunctionsTest)
#include "tst_generalfunctions.moc"
