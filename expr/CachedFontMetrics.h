// Font metrics that keep what they measured: a font's extents and the advances of texts in it.
#pragma once

#include <QChar>
#include <QFont>
#include <QString>

#include <memory>

// Every key makes the line measure all its leaves and signs again, and
// shaping a text is by far the slowest part of that: a line of a thousand
// terms asks for the same few advances thousands of times. The answers of a
// font never change while the program runs, so they are kept per thread,
// by font and text, and the shaper is asked once.
class CachedFontMetrics
{
public:
    explicit CachedFontMetrics(const QFont &font);

    int ascent() const;
    int descent() const;
    int height() const;
    int horizontalAdvance(const QString &text) const;
    int horizontalAdvance(QChar character) const;

    struct Entry;

private:
    std::shared_ptr<Entry> entry; // shared with the thread's cache
};
