// Language table, missing-translation texts, translation loading and the date in words.
#include "app/LanguageInfo.h"
#include "app/Translators.h"
#include "startup/Quelvar.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageName_data();
    void languageName();
    void missingTranslationText_data();
    void missingTranslationText();
    void record_data();
    void record();
    void englishDate_data();
    void englishDate();
    void otherLanguageDate();
    void translationSearch_data();
    void translationSearch();
    void englishShipsComplete();
};

void TestLanguage::languageName_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("name");
    QTest::newRow("es") << "es" << QString() << "spanish";
    QTest::newRow("es_MX") << "es_MX" << QString() << "spanish";
    QTest::newRow("ko") << "ko" << QString() << "korean";
    QTest::newRow("zh") << "zh" << QString() << "chinese";
    QTest::newRow("is") << "is" << QString() << "icelandic";
    QTest::newRow("tr") << "tr" << QString() << "turkish";
    QTest::newRow("unknown with default") << "xx" << "english" << "english";
    QTest::newRow("unknown without default") << "xx_YY" << QString() << "xx_YY";
    QTest::newRow("empty default is a default") << "xx" << "" << "";
    QTest::newRow("upper case is unknown") << "ES" << QString() << "ES";
    // clang-format on
}

void TestLanguage::languageName()
{
    QFETCH(QString, text);
    QFETCH(QString, defaultName);
    QFETCH(QString, name);
    QCOMPARE(Quelvar::LanguageName(text, defaultName), name);
}

void TestLanguage::missingTranslationText_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << "en" << "The English translation is not available";
    QTest::newRow("en_GB") << "en_GB" << "The English translation is not available";
    QTest::newRow("es") << "es" << QString::fromUtf8("No se encuentra la traducción al español");
    QTest::newRow("ko") << "ko" << "Cannot find translation for korean language";
    QTest::newRow("de") << "de" << "Cannot find translation for language: german";
    QTest::newRow("xx_YY") << "xx_YY" << "Cannot find translation for language: xx_YY";
    // clang-format on
}

void TestLanguage::missingTranslationText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(Quelvar::MissingTranslationText(locale), text);
}

void TestLanguage::record_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("en") << "en" << "en" << "english";
    QTest::newRow("es_MX") << "es_MX" << "es" << "spanish";
    QTest::newRow("zz") << "zz" << "zz" << "english";
    QTest::newRow("two underscores") << "pt_BR_x" << "pt" << "portuguese";
    // clang-format on
}

void TestLanguage::record()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QFETCH(QString, name);
    const LanguageInfo info(locale);
    QCOMPARE(info.Locale(), locale);
    QCOMPARE(info.Code(), code);
    QCOMPARE(info.Name(), name);
}

void TestLanguage::englishDate_data()
{
    // clang-format off
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("3rd afternoon") << QDateTime(QDate(2011, 3, 3), QTime(16, 5)) << "March 3rd 2011, 4:05pm";
    QTest::newRow("1st") << QDateTime(QDate(2020, 1, 1), QTime(0, 0)) << "January 1st 2020, 12:00am";
    QTest::newRow("2nd") << QDateTime(QDate(2020, 2, 2), QTime(9, 30)) << "February 2nd 2020, 9:30am";
    QTest::newRow("11th") << QDateTime(QDate(2021, 6, 11), QTime(12, 0)) << "June 11th 2021, 12:00pm";
    QTest::newRow("12th") << QDateTime(QDate(2021, 6, 12), QTime(13, 7)) << "June 12th 2021, 1:07pm";
    QTest::newRow("13th") << QDateTime(QDate(2021, 6, 13), QTime(23, 59)) << "June 13th 2021, 11:59pm";
    QTest::newRow("21st") << QDateTime(QDate(2021, 7, 21), QTime(8, 0)) << "July 21st 2021, 8:00am";
    QTest::newRow("22nd") << QDateTime(QDate(2021, 7, 22), QTime(8, 0)) << "July 22nd 2021, 8:00am";
    QTest::newRow("23rd") << QDateTime(QDate(2021, 7, 23), QTime(8, 0)) << "July 23rd 2021, 8:00am";
    QTest::newRow("30th") << QDateTime(QDate(2021, 9, 30), QTime(8, 0)) << "September 30th 2021, 8:00am";
    QTest::newRow("31st") << QDateTime(QDate(2021, 12, 31), QTime(8, 0)) << "December 31st 2021, 8:00am";
    // clang-format on
}

void TestLanguage::englishDate()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(LanguageInfo("en").FormatDateTime(when), text);
    QCOMPARE(LanguageInfo("en_GB").FormatDateTime(when), text);
}

void TestLanguage::otherLanguageDate()
{
    const QDateTime when(QDate(2011, 3, 3), QTime(16, 5));
    const QString spanish = LanguageInfo("es").FormatDateTime(when);
    QVERIFY2(spanish.contains("marzo") && spanish.contains("2011") && spanish.contains("16:05"),
             qPrintable(spanish));
    QVERIFY(!spanish.contains("March"));
}

void TestLanguage::translationSearch_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("code file") << QStringList{"Quelvar.es.qm"} << "es" << true << QStringList{"Quelvar.es"};
    QTest::newRow("regional file added") << QStringList{"Quelvar.es.qm", "Quelvar.es_MX.qm"} << "es_MX" << true
                                         << QStringList{"Quelvar.es", "Quelvar.es_MX"};
    QTest::newRow("regional file missing is silent") << QStringList{"Quelvar.es.qm"} << "es_MX" << true
                                                     << QStringList{"Quelvar.es"};
    QTest::newRow("falls back to the plain name") << QStringList{"Quelvar.qm"} << "de" << true << QStringList{"Quelvar.de"};
    QTest::newRow("nothing for the language") << QStringList{"Quelvar.es.qm"} << "de" << false << QStringList();
    QTest::newRow("regional file alone is not enough") << QStringList{"Quelvar.es_MX.qm"} << "es_MX" << false
                                                       << QStringList();
    // clang-format on
}

void TestLanguage::translationSearch()
{
    QFETCH(QStringList, files);
    QFETCH(QString, locale);
    QFETCH(bool, loads);
    QFETCH(QStringList, loaded);

    const QString english = TestSupport::ProgramDir() + QStringLiteral("/Languages/Quelvar.en.qm");
    QVERIFY2(QFile::exists(english), "the build compiles the English translation");
    QTemporaryDir folder;
    for (const QString &file : files)
        QVERIFY(QFile::copy(english, folder.filePath(file)));

    QObject owner;
    LanguageInfo info(locale);
    QCOMPARE(info.InstallTranslations(folder.path() + '/', &owner), loads);
    QCOMPARE(info.loadedFiles(), loaded);
    QCOMPARE(owner.findChildren<QTranslator *>().size(), loaded.size());
}

void TestLanguage::englishShipsComplete()
{
    // lrelease reports what it leaves out; the English source must have
    // nothing unfinished.
    QFile source(QStringLiteral(QUELVAR_SOURCE_DIR "/resources/translations/Quelvar.en.ts"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    QVERIFY(text.contains("<message>") || text.contains("<message numerus"));
    QVERIFY(!text.contains("type=\"unfinished\""));
    QTranslator translator;
    QVERIFY(Translators::Load(translator, TestSupport::ProgramDir() +
                                              QStringLiteral("/Languages/Quelvar.en.qm")));
    QVERIFY(!translator.isEmpty());
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
