// Font metrics that keep what they measured: a font's extents and the advances of texts in it.
#include "expr/CachedFontMetrics.h"

#include <QFontMetrics>
#include <QHash>

#include <memory>

struct CachedFontMetrics::Entry
{
    explicit Entry(const QFont &font) : font(font)
    {
        const QFontMetrics metrics(font);
        ascent = metrics.ascent();
        descent = metrics.descent();
        height = metrics.height();
    }

    QFont font;
    int ascent;
    int descent;
    int height;
    QHash<QString, int> advances;
};

namespace {

// Bounds that only a run typing thousands of distinct texts reaches; the
// cache then starts again rather than grow without end.
constexpr int kMostFonts = 64;
constexpr int kMostTexts = 20000;

using Cache = QHash<QFont, std::shared_ptr<CachedFontMetrics::Entry>>;

Cache &ThreadCache()
{
    thread_local Cache cache;
    return cache;
}

} // namespace

CachedFontMetrics::CachedFontMetrics(const QFont &font)
{
    Cache &cache = ThreadCache();
    auto found = cache.constFind(font);
    if (found == cache.constEnd()) {
        if (cache.size() >= kMostFonts)
            cache.clear();
        found = cache.insert(font, std::make_shared<Entry>(font));
    }
    entry = found.value();
}

int CachedFontMetrics::ascent() const
{
    return entry->ascent;
}

int CachedFontMetrics::descent() const
{
    return entry->descent;
}

int CachedFontMetrics::height() const
{
    return entry->height;
}

int CachedFontMetrics::horizontalAdvance(const QString &text) const
{
    const auto found = entry->advances.constFind(text);
    if (found != entry->advances.constEnd())
        return found.value();
    if (entry->advances.size() >= kMostTexts)
        entry->advances.clear();
    const int advance = QFontMetrics(entry->font).horizontalAdvance(text);
    entry->advances.insert(text, advance);
    return advance;
}

int CachedFontMetrics::horizontalAdvance(QChar character) const
{
    return horizontalAdvance(QString(character));
}
