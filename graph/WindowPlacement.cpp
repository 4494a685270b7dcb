// Where a new top-level window opens so that it leaves a given part of the screen uncovered.
#include "graph/WindowPlacement.h"

#include <algorithm>

namespace {

// start, moved as little as needed to bring length pixels after it within
// [low, high]; a length larger than the range starts at low.
int Pulled(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high + 1 - length));
}

// The area of the part of a that b covers.
qint64 Covered(const QRect &a, const QRect &b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

namespace WindowPlacement {

QRect Beside(const QRect &keep, const QSize &frame, const QRect &screen)
{
    if (keep.isEmpty() || frame.isEmpty())
        return QRect();
    const int w = frame.width();
    const int h = frame.height();
    // Beside the kept part, level with its top or left edge as the screen allows.
    const int level = Pulled(keep.top(), h, screen.top(), screen.bottom());
    const int aligned = Pulled(keep.left(), w, screen.left(), screen.right());
    const QRect candidates[] = {
        QRect(keep.right() + 1 + kGap, level, w, h),
        QRect(keep.left() - kGap - w, level, w, h),
        QRect(aligned, keep.bottom() + 1 + kGap, w, h),
        QRect(aligned, keep.top() - kGap - h, w, h),
    };
    for (const QRect &candidate : candidates)
        if (screen.contains(candidate))
            return candidate;
    // No side has room: on the screen, covering as little as it can.
    QRect best;
    qint64 least = -1;
    for (const QRect &candidate : candidates) {
        const QRect onScreen(Pulled(candidate.left(), w, screen.left(), screen.right()),
                             Pulled(candidate.top(), h, screen.top(), screen.bottom()), w, h);
        const qint64 covered = Covered(onScreen, keep);
        if (least < 0 || covered < least) {
            least = covered;
            best = onScreen;
        }
    }
    return best;
}

} // namespace WindowPlacement
