// The installed translators, changed only here, and a cache of the texts translated through them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <type_traits>

class QTranslator;

// A class with no instances. Qt's translate() answers differently after a
// translator is installed, removed, deleted while installed or loaded
// again, and it tells of these only by a LanguageChange event that comes
// late (a load) or never (a translator whose isEmpty() is true). So every
// such change goes through these functions, which count it; a cached text
// is used only while the count is the one it was translated under. A
// translator whose own translate() changes its answers while installed is
// not seen: change one only through Load() or by installing another.
class Translators
{
public:
    Translators() = delete;

    // QCoreApplication::installTranslator; the translator's deletion counts
    // as a change too.
    static void Install(QTranslator *translator);
    // QCoreApplication::removeTranslator.
    static void Remove(QTranslator *translator);
    // QTranslator::load with the same defaults (a null delimiter list means
    // Qt's "_."), for a translator installed or not.
    static bool Load(QTranslator &translator, const QString &filename,
                     const QString &directory = QString(),
                     const QString &searchDelimiters = QString());

    // QCoreApplication::translate, the same text. The call is cached when
    // source and disambiguation are literals (arrays: their addresses name
    // their texts for as long as the program runs; so an array given here
    // must be a literal or a static constant, never a buffer). A pointer
    // may point at other text next time and is passed on to Qt every time.
    template <typename Source, typename Note>
    static QString Translate(const char *context, const Source &source, const Note &disambiguation,
                             int n)
    {
        if constexpr (std::is_array<Source>::value &&
                      (std::is_array<Note>::value || std::is_null_pointer<Note>::value))
            return n < 0 ? Cached(context, source, disambiguation)
                         : Counted(context, source, disambiguation, n);
        else
            return QCoreApplication::translate(context, source, disambiguation, n);
    }

private:
    // The translation of literal texts, from this thread's table.
    static QString Cached(const char *context, const char *source, const char *disambiguation);
    // The same for a text with a count n >= 0, kept under n and under the
    // count as the default locale writes it: a translation's %Ln is
    // replaced by that, and the default locale changes without a word to
    // anyone (QLocale::setDefault, or the system's locale read again).
    static QString Counted(const char *context, const char *source, const char *disambiguation,
                           int n);
    // Called after every change: the tables' entries of earlier counts are
    // no longer used.
    static void Changed();
};

// Q_DECLARE_TR_FUNCTIONS with tr() going through Translators::Translate;
// lupdate is told to read it as that macro (cmake/Translations.cmake). One
// template takes every form, so that a literal keeps its array type (a
// second overload taking const char * would be preferred to a template).
#define QUELVAR_DECLARE_TR_FUNCTIONS(context)                                                      \
public:                                                                                            \
    template <typename Source, typename Note = std::nullptr_t>                                     \
    static QString tr(const Source &sourceText, const Note &disambiguation = nullptr, int n = -1)  \
    {                                                                                              \
        return Translators::Translate(#context, sourceText, disambiguation, n);                    \
    }                                                                                              \
                                                                                                   \
private:
