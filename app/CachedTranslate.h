// Translated texts asked for again and again, looked up once per set of installed translations.
#pragma once

#include <QString>

// The same text as QCoreApplication::translate. A text without a count is kept
// after its first lookup, keyed by the addresses of its strings (each check
// also compares their characters, so a buffer reused for another text is a new
// key); installing, removing or reloading a translator forgets every kept text.
QString CachedTranslate(const char *context, const char *sourceText,
                        const char *disambiguation = nullptr, int n = -1);

// Q_DECLARE_TR_FUNCTIONS whose tr() goes through CachedTranslate; lupdate is
// told it is the same macro.
#define QUELVAR_CACHED_TR_FUNCTIONS(context)                                                       \
public:                                                                                            \
    static inline QString tr(const char *sourceText, const char *disambiguation = nullptr,         \
                             int n = -1)                                                           \
    {                                                                                              \
        return CachedTranslate(#context, sourceText, disambiguation, n);                           \
    }                                                                                              \
                                                                                                   \
private:
