// The selected language: locale, code, English name and its installed translations.
#include "app/LanguageInfo.h"

#include "app/LogCategories.h"
#include "app/Translators.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

struct LanguageEntry
{
    const char *code;
    const char *name;
};

const LanguageEntry kLanguages[] = {
    {"zh", "chinese"},    {"cs", "czech"},     {"da", "danish"},    {"nl", "dutch"},
    {"en", "english"},    {"fi", "finnish"},   {"fr", "french"},    {"de", "german"},
    {"el", "greek"},      {"hu", "hungarian"}, {"is", "icelandic"}, {"it", "italian"},
    {"ja", "japanese"},   {"ko", "korean"},    {"no", "norwegian"}, {"pl", "polish"},
    {"pt", "portuguese"}, {"ru", "russian"},   {"sk", "slovak"},    {"es", "spanish"},
    {"sv", "swedish"},    {"tr", "turkish"},
};

} // namespace

LanguageInfo::LanguageInfo(const QString &locale)
    : locale_(locale), code_(locale.section('_', 0, 0)),
      name_(LanguageName(locale, QStringLiteral("english")))
{
}

bool LanguageInfo::InstallTranslations(const QString &folder, QObject *parent)
{
    loaded_.clear();
    const QString base = QStringLiteral("Quelvar.") + code_;
    auto *main = new QTranslator(parent);
    if (!Translators::Load(*main, base, folder)) {
        delete main;
        return false;
    }
    Translators::Install(main);
    loaded_ << base;
    qCDebug(lcStartup, "translation load: %s", qPrintable(base));

    if (locale_ != code_) {
        const QString exact = QStringLiteral("Quelvar.") + locale_;
        auto *regional = new QTranslator(parent);
        // An empty delimiter list tries only the exact name, so a missing
        // regional file never falls back to the main one a second time.
        if (Translators::Load(*regional, exact, folder, QStringLiteral(""))) {
            Translators::Install(regional);
            loaded_ << exact;
            qCDebug(lcStartup, "translation load: %s", qPrintable(exact));
        } else {
            delete regional;
        }
    }
    return true;
}

QString LanguageInfo::FormatDateTime(const QDateTime &dateTime) const
{
    if (code_ == QLatin1String("en")) {
        const int day = dateTime.date().day();
        QString suffix = QStringLiteral("th");
        if (day == 1 || day == 21 || day == 31)
            suffix = QStringLiteral("st");
        else if (day == 2 || day == 22)
            suffix = QStringLiteral("nd");
        else if (day == 3 || day == 23)
            suffix = QStringLiteral("rd");
        // The English locale is named so the month is English whatever the
        // system's locale is.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        return english.toString(dateTime, QStringLiteral("MMMM d%1 yyyy, h:mmap"))
            .replace(QLatin1String("%1"), suffix);
    }
    // The C library has no locales named "spanish" here; Qt's locale data
    // gives the same long date and time of day for the language.
    const QLocale locale(locale_);
    return locale.toString(dateTime.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(dateTime.time(), QLocale::ShortFormat);
}

QString LanguageInfo::LanguageName(const QString &text, const QString &defaultName)
{
    const QString code = text.section('_', 0, 0);
    for (const LanguageEntry &entry : kLanguages) {
        if (code == QLatin1String(entry.code))
            return QString::fromLatin1(entry.name);
    }
    return defaultName.isNull() ? text : defaultName;
}
