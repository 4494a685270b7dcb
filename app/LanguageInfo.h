// The selected language: locale, code, English name and its installed translations.
#pragma once

#include <QDateTime>
#include <QString>

class QObject;

class LanguageInfo
{
public:
    // locale as given ("en", "es_MX"); the code is its part before the first '_'.
    explicit LanguageInfo(const QString &locale = QStringLiteral("en"));

    QString Locale() const { return locale_; }
    QString Code() const { return code_; }
    // The English name in lower case ("spanish"); "english" for a code
    // outside the language table.
    QString Name() const { return name_; }

    // Loads "Quelvar." + code from the folder with the translator's usual
    // search (suffix, then the name cut at '_' or '.') and installs it; then
    // "Quelvar." + locale exactly, when the locale differs, so its texts win.
    // The translators become children of parent. False when the first file
    // does not load; nothing is installed then.
    bool InstallTranslations(const QString &folder, QObject *parent);
    // File names of the translations that were installed, in load order.
    QStringList loadedFiles() const { return loaded_; }

    // The date and time as a sentence of this language: in English
    // "March 3rd 2011, 4:05pm", otherwise the language's long date, a comma
    // and its time of day.
    QString FormatDateTime(const QDateTime &dateTime) const;

    // The English name of the code in front of the first '_', lower case;
    // for a code outside the table the default, or text when it is null.
    static QString LanguageName(const QString &text, const QString &defaultName = QString());

private:
    QString locale_;
    QString code_;
    QString name_;
    QStringList loaded_;
};
