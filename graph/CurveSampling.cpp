// Pixel-by-pixel sampling of a general function y = f(x): range, tracing, breaks, thinning.
#include "graph/CurveSampling.h"

#include "graph/Evaluator.h"
#include "graph/GraphRange.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

double Dot(const QPointF &u, const QPointF &v)
{
    return u.x() * v.x() + u.y() * v.y();
}

// The turn from u to v is too sharp for one curve: backwards, or with a
// squared cosine below 0.1 (more than about 71.6 degrees).
bool TurnsTooSharply(const QPointF &u, const QPointF &v)
{
    const double dot = Dot(u, v);
    return dot <= 0 || dot * dot / (Dot(v, v) * Dot(u, u)) < 0.1;
}

// Halving or bisecting a double reaches a fixed point in far fewer rounds;
// the bound only keeps a broken evaluator from holding the paint forever.
constexpr int kMaxHalvings = 2200;

// Whether f grows without bound at the break beside x (a pole), seen from
// the good side: its size keeps growing, beyond the height of the view, as
// x comes closer. A corner, a cusp or a finite jump stays bounded there.
bool GrowsWithoutBound(Evaluator &f, double x, double dx, double yLow, double yHigh)
{
    double far = 0, nearer = 0, nearest = 0;
    if (!IsGoodValue(f, x - dx, far) || !IsGoodValue(f, x - dx * 1e-3, nearer) ||
        !IsGoodValue(f, x - dx * 1e-6, nearest))
        return false;
    far = std::fabs(far);
    nearer = std::fabs(nearer);
    nearest = std::fabs(nearest);
    return nearest > nearer && nearer > far && nearest - far > yHigh - yLow;
}

} // namespace

bool IsGoodValue(Evaluator &f, double x, double &y)
{
    return f.Evaluate(x, y) && std::isfinite(y);
}

void GenericFunctionRange(Evaluator &f, double &xMin, double &xMax, double &yMin, double &yMax)
{
    std::vector<QPointF> samples;
    double y = 0;
    if (f.Evaluate(0, y))
        samples.emplace_back(0, y);
    for (double i = 1; i < 100000 && samples.size() < 5; i *= 2) {
        if (f.Evaluate(i, y))
            samples.emplace_back(i, y);
        if (f.Evaluate(-i, y))
            samples.emplace_back(-i, y);
    }
    if (samples.empty()) {
        ExtendRange(xMin, xMax, yMin, yMax, -10, -10);
        ExtendRange(xMin, xMax, yMin, yMax, 10, 10);
    } else {
        const QPointF *nearest = &samples.front();
        for (const QPointF &sample : samples) {
            if (Dot(sample, sample) < Dot(*nearest, *nearest))
                nearest = &sample;
        }
        ExtendRange(xMin, xMax, yMin, yMax, nearest->x(), nearest->y());
        ExtendRange(xMin, xMax, yMin, yMax, 0, 0);
    }
    PadRange(xMin, xMax, yMin, yMax);
}

void TraceCurve(Evaluator &f, PointList &points, double step, double xEnd)
{
    if (points.empty())
        return;
    QPointF previous = points.back();
    QPointF current(previous.x() + step, 0);
    double y = 0;
    if (!IsGoodValue(f, current.x(), y))
        return;
    current.setY(y);
    points.push_back(current);
    while (current.x() < xEnd) {
        QPointF following(current.x() + step, 0);
        if (!IsGoodValue(f, following.x(), y))
            return;
        following.setY(y);
        if (TurnsTooSharply(current - previous, following - current))
            return;
        points.push_back(following);
        previous = current;
        current = following;
    }
}

QPointF FindCurveBreak(Evaluator &f, double x0, double dx, double y0, double yLow, double yHigh)
{
    QPointF good(x0, y0);
    double bad = x0 + dx;
    double mid = (bad + x0) / 2;
    QPointF direction(dx, 0);
    double y = 0;

    // The heading with which the curve runs into the break.
    double t = -dx;
    for (int i = 0; i < kMaxHalvings && !IsGoodValue(f, x0 + t, y); ++i)
        t /= 2;
    if (x0 + t != x0 && IsGoodValue(f, x0 + t, y))
        direction = QPointF(-t, y0 - y);

    for (int i = 0; i < kMaxHalvings && mid != good.x() && mid != bad; ++i) {
        if (!IsGoodValue(f, mid, y)) {
            bad = mid;
        } else {
            const QPointF old = good;
            good = QPointF(mid, y);
            const QPointF v = good - old;
            if (!v.isNull() && TurnsTooSharply(direction, v)) {
                // The curve turns away here: beyond this point lies another piece.
                bad = mid;
                good = old;
            } else {
                direction = v;
            }
        }
        mid = (bad + good.x()) / 2;
    }

    if (IsGoodValue(f, bad, y) && direction.y() != 0 &&
        GrowsWithoutBound(f, good.x(), dx, yLow, yHigh))
        return QPointF(bad, direction.y() > 0 ? yHigh : yLow);
    return good;
}

void RemoveCollinearPoints(PointList &points)
{
    if (points.size() < 3)
        return;
    auto anchor = points.begin();
    auto candidate = std::next(anchor);
    auto following = std::next(candidate);
    while (following != points.end()) {
        const QPointF u = *candidate - *anchor;
        const QPointF w = *following - *anchor;
        const double dot = Dot(u, w);
        if (dot * dot / (Dot(w, w) * Dot(u, u)) < 0.99999999) {
            anchor = candidate;
        } else {
            points.erase(candidate);
        }
        candidate = following;
        ++following;
    }
}
