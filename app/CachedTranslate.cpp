// Translated texts asked for again and again, looked up once per set of installed translations.
//
// Step texts ask for the same few hundred templates at every step, and each
// QCoreApplication::translate walks every installed translator and converts
// the found text again. The kept texts are forgotten on the LanguageChange
// event that installTranslator and removeTranslator send to the application
// object as they return; LanguageInfo loads each translator before installing
// it and never loads one again in place (QTranslator::load on an installed
// translator only posts that event, which would leave the kept texts stale
// until it is delivered).
#include "app/CachedTranslate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QThread>

#include <cstring>

namespace {

struct TextKey
{
    const char *context;
    const char *sourceText;
    const char *disambiguation;
};

bool operator==(const TextKey &a, const TextKey &b)
{
    return a.context == b.context && a.sourceText == b.sourceText &&
           a.disambiguation == b.disambiguation;
}

uint qHash(const TextKey &key, uint seed = 0)
{
    return ::qHash(quintptr(key.sourceText), seed) ^ (::qHash(quintptr(key.context)) * 31u) ^
           (::qHash(quintptr(key.disambiguation)) * 131u);
}

// The characters of the key's strings when the text was kept: the same
// address may hold another text later when a caller passes a buffer.
struct KeptText
{
    QByteArray context;
    QByteArray sourceText;
    QByteArray disambiguation;
    bool hasDisambiguation;
    QString text;
};

bool SameString(const QByteArray &kept, const char *text)
{
    return std::strcmp(kept.constData(), text) == 0;
}

bool SameStrings(const KeptText &kept, const TextKey &key)
{
    if (kept.hasDisambiguation != (key.disambiguation != nullptr))
        return false;
    return SameString(kept.sourceText, key.sourceText) && SameString(kept.context, key.context) &&
           (!key.disambiguation || SameString(kept.disambiguation, key.disambiguation));
}

// Forgets the kept texts when the application's translators change.
class TranslationWatch : public QObject
{
public:
    explicit TranslationWatch(QHash<TextKey, KeptText> &texts, QObject *application)
        : QObject(application), texts_(texts)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            texts_.clear();
        return false;
    }

private:
    QHash<TextKey, KeptText> &texts_;
};

// One per thread, so threads never share it; with an application it is used
// only on the application's thread, where the translators change.
struct TextCache
{
    QHash<TextKey, KeptText> texts;
    // The application the texts were looked up under (none before it exists).
    QCoreApplication *application = nullptr;
    // Deleted with that application, so a new application at the same address
    // is still seen as new.
    QPointer<TranslationWatch> watch;
};

thread_local TextCache cache;

// Forgets the kept texts when the application is not the one they were kept
// under; false when this thread may not keep texts.
bool CacheUsable()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        if (cache.application) {
            cache.texts.clear();
            cache.application = nullptr;
        }
        return true;
    }
    if (application->thread() != QThread::currentThread())
        return false;
    if (cache.application != application || !cache.watch) {
        cache.texts.clear();
        delete cache.watch.data();
        cache.application = application;
        cache.watch = new TranslationWatch(cache.texts, application);
        application->installEventFilter(cache.watch);
    }
    return true;
}

} // namespace

QString CachedTranslate(const char *context, const char *sourceText, const char *disambiguation,
                        int n)
{
    // A count makes a new text each time (%n and the plural form it picks).
    if (n != -1 || !context || !sourceText || !CacheUsable())
        return QCoreApplication::translate(context, sourceText, disambiguation, n);

    const TextKey key{context, sourceText, disambiguation};
    auto found = cache.texts.find(key);
    if (found != cache.texts.end() && SameStrings(*found, key))
        return found->text;

    KeptText kept{QByteArray(context), QByteArray(sourceText),
                  QByteArray(disambiguation ? disambiguation : ""), disambiguation != nullptr,
                  QCoreApplication::translate(context, sourceText, disambiguation, n)};
    const QString text = kept.text;
    cache.texts.insert(key, std::move(kept));
    return text;
}
