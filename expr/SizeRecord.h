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

// The rectangle of a box, edges included: from (x, baseline - ascent) to
// (x + width - 1, baseline + descent - 1).
inline QRect BoxRect(const SizeRecord &size)
{
    return QRect(size.x, size.baseline - size.ascent, size.width, size.ascent + size.descent);
}
