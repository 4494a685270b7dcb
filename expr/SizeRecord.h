// The measured size and placed position of a box on the page.
#pragma once

#include <QRect>

// Screen pixels, y downwards: a box is its width, the part above the
// baseline, the part below it, its left edge and the y of its baseline.
struct SizeRecord
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int x = 0;
    int baseline = 0;
};

// The largest extent a box may take: far beyond any page, yet small enough
// that the sums a layout makes of the extents of a few hundred nested boxes
// stay within int. Boxes that scale their content (brackets grow with each
// level) saturate here.
constexpr int kMaxBoxExtent = 1 << 16;

inline int SaturatedExtent(double pixels)
{
    if (pixels >= kMaxBoxExtent)
        return kMaxBoxExtent;
    if (pixels <= -kMaxBoxExtent)
        return -kMaxBoxExtent;
    return static_cast<int>(pixels);
}

// The rectangle of a box, edges included: from (x, baseline - ascent) to
// (x + width - 1, baseline + descent - 1).
inline QRect BoxRect(const SizeRecord &size)
{
    return QRect(size.x, size.baseline - size.ascent, size.width, size.ascent + size.descent);
}
