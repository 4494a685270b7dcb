// The installed translators, changed only here, and a cache of the texts translated through them.
#include "app/Translators.h"

#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <unordered_map>

namespace {

// Counts the changes of what QCoreApplication::translate answers.
std::atomic<unsigned> changes{0};

struct TextKey
{
    const char *context;
    const char *source;
    const char *disambiguation;

    bool operator==(const TextKey &other) const
    {
        return source == other.source && context == other.context &&
               disambiguation == other.disambiguation;
    }
};

struct TextKeyHash
{
    std::size_t operator()(const TextKey &key) const
    {
        return std::hash<const void *>()(key.source) ^
               (std::hash<const void *>()(key.context) * 31) ^
               (std::hash<const void *>()(key.disambiguation) * 961);
    }
};

// One thread's translated texts, all made under the count `changes` had
// when the table was last emptied.
struct TextTable
{
    unsigned changes = 0;
    std::unordered_map<TextKey, QString, TextKeyHash> texts;
};

struct CountedKey
{
    TextKey text;
    int n;

    bool operator==(const CountedKey &other) const { return n == other.n && text == other.text; }
};

struct CountedKeyHash
{
    std::size_t operator()(const CountedKey &key) const
    {
        return TextKeyHash()(key.text) ^ (std::hash<int>()(key.n) * 29791);
    }
};

// A counted text and the count as the default locale wrote it when the
// text was made.
struct CountedText
{
    QString count;
    QString text;
};

// The same for counted texts.
struct CountedTable
{
    unsigned changes = 0;
    std::unordered_map<CountedKey, CountedText, CountedKeyHash> texts;
};

} // namespace

void Translators::Install(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    // ~QTranslator removes an installed translator before destroyed() is
    // sent, so the count moves after the change as everywhere here. An
    // application that goes away takes its translator list with it.
    QObject::connect(translator, &QObject::destroyed, [] { Changed(); });
    // Watched once: a connection for every install piled up on the
    // application, each counting the same change.
    static QPointer<QCoreApplication> watched;
    QCoreApplication *application = QCoreApplication::instance();
    if (application && watched != application) {
        watched = application;
        QObject::connect(application, &QObject::destroyed, [] { Changed(); });
    }
    Changed();
}

void Translators::Remove(QTranslator *translator)
{
    QCoreApplication::removeTranslator(translator);
    Changed();
}

bool Translators::Load(QTranslator &translator, const QString &filename, const QString &directory,
                       const QString &searchDelimiters)
{
    const bool loaded = translator.load(filename, directory, searchDelimiters);
    Changed();
    return loaded;
}

QString Translators::Cached(const char *context, const char *source, const char *disambiguation)
{
    thread_local TextTable table;
    // Read before Qt is asked: a change made while it answers moves the
    // count past the one the answer is kept under.
    const unsigned now = changes.load(std::memory_order_acquire);
    if (table.changes != now) {
        table.texts.clear();
        table.changes = now;
    }
    const TextKey key{context, source, disambiguation};
    const auto found = table.texts.find(key);
    if (found != table.texts.end())
        return found->second;
    QString text = QCoreApplication::translate(context, source, disambiguation);
    // A translator asked by Qt may have used this table and emptied it for
    // a later count: the text is kept only under the count read before.
    if (table.changes == now)
        table.texts.emplace(key, text);
    return text;
}

QString Translators::Counted(const char *context, const char *source, const char *disambiguation,
                             int n)
{
    thread_local CountedTable table;
    // Read before Qt is asked, as in Cached().
    const unsigned now = changes.load(std::memory_order_acquire);
    if (table.changes != now) {
        table.texts.clear();
        table.changes = now;
    }
    const CountedKey key{{context, source, disambiguation}, n};
    const auto found = table.texts.find(key);
    // Kept while a %Ln of the translation would be written as it was.
    if (found != table.texts.end() && found->second.count == QLocale().toString(n))
        return found->second.text;
    QString text = QCoreApplication::translate(context, source, disambiguation, n);
    // Under the locale Qt wrote the count with: its last step, after any
    // translator was asked.
    if (table.changes == now)
        table.texts.insert_or_assign(key, CountedText{QLocale().toString(n), text});
    return text;
}

void Translators::Changed()
{
    changes.fetch_add(1, std::memory_order_acq_rel);
}
