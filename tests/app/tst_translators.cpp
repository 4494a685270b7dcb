// Translator changes through Translators, and the cached texts following each of them.
#include "app/Translators.h"

#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Texts of a context of their own, translated as the explanation texts are.
class CachedTexts
{
    QUELVAR_DECLARE_TR_FUNCTIONS(CachedTexts)

public:
    CachedTexts() = delete;

    static QString TwoSides() { return tr("Two sides"); }
    static QString TwoSidesNoted() { return tr("Two sides", "NOTE: of a triangle."); }
    // The Spanish translation writes the count with the default locale.
    static QString Sides(int n) { return tr("%n side(s)", nullptr, n); }
    // The source through a pointer, as a table of texts gives it.
    static QString Text(const char *source) { return tr(source); }
};

// A translator that overrides translate() but not isEmpty(), as the tests'
// fakes do: Qt installs it without sending a LanguageChange.
class UpperCase : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("CachedTexts"))
            return QString();
        return QString::fromUtf8(source).toUpper();
    }
};

const QString kSource = QStringLiteral("Two sides");
const QString kSpanish = QStringLiteral("Dos lados");
const QString kUpper = QStringLiteral("TWO SIDES");

} // namespace

class TestTranslators : public QObject
{
    Q_OBJECT

private slots:
    void installAndRemove();
    void deletedWhileInstalled();
    void loadedWhileInstalled();
    void disambiguationIsPartOfTheText();
    void pointerSourceIsTranslated();
    void countedTextFollowsLanguageAndLocale_data();
    void countedTextFollowsLanguageAndLocale();
};

void TestTranslators::installAndRemove()
{
    QCOMPARE(CachedTexts::TwoSides(), kSource);
    UpperCase upper;
    // The case no LanguageChange event would tell of.
    QVERIFY(upper.isEmpty());
    Translators::Install(&upper);
    QCOMPARE(CachedTexts::TwoSides(), kUpper);
    Translators::Remove(&upper);
    QCOMPARE(CachedTexts::TwoSides(), kSource);
}

void TestTranslators::deletedWhileInstalled()
{
    auto upper = std::make_unique<UpperCase>();
    Translators::Install(upper.get());
    QCOMPARE(CachedTexts::TwoSides(), kUpper);
    upper.reset();
    QCOMPARE(CachedTexts::TwoSides(), kSource);
}

void TestTranslators::loadedWhileInstalled()
{
    QTranslator spanish;
    Translators::Install(&spanish);
    QCOMPARE(CachedTexts::TwoSides(), kSource);
    QVERIFY(Translators::Load(spanish, QStringLiteral(QUELVAR_CACHED_TEXTS_QM)));
    QCOMPARE(CachedTexts::TwoSides(), kSpanish);
    // A load that fails empties the translator first.
    QVERIFY(!Translators::Load(spanish, QStringLiteral("no-such-file.qm")));
    QCOMPARE(CachedTexts::TwoSides(), kSource);
    Translators::Remove(&spanish);
}

void TestTranslators::disambiguationIsPartOfTheText()
{
    QTranslator spanish;
    QVERIFY(Translators::Load(spanish, QStringLiteral(QUELVAR_CACHED_TEXTS_QM)));
    Translators::Install(&spanish);
    QCOMPARE(CachedTexts::TwoSides(), kSpanish);
    QCOMPARE(CachedTexts::TwoSidesNoted(), QStringLiteral("Dos catetos"));
    Translators::Remove(&spanish);
}

void TestTranslators::pointerSourceIsTranslated()
{
    QByteArray source("Two");
    QCOMPARE(CachedTexts::Text(source.constData()), QStringLiteral("Two"));
    UpperCase upper;
    Translators::Install(&upper);
    QCOMPARE(CachedTexts::Text(source.constData()), QStringLiteral("TWO"));
    // The same address holding another text gets that text's translation.
    source.replace(0, 3, "Ten");
    QCOMPARE(CachedTexts::Text(source.constData()), QStringLiteral("TEN"));
    Translators::Remove(&upper);
}

void TestTranslators::countedTextFollowsLanguageAndLocale_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("spanishInGerman");

    QTest::newRow("one") << 1 << "1 side(s)"
                         << "1 lado"
                         << "1 lado";
    QTest::newRow("thousands") << 1000 << "1000 side(s)"
                               << "1000 lados"
                               << "1.000 lados";
}

void TestTranslators::countedTextFollowsLanguageAndLocale()
{
    QFETCH(int, n);
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(QString, spanishInGerman);
    const QLocale before;
    // The C locale writes no group separator.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(CachedTexts::Sides(n), english);
    QTranslator translator;
    QVERIFY(Translators::Load(translator, QStringLiteral(QUELVAR_CACHED_TEXTS_QM)));
    Translators::Install(&translator);
    QCOMPARE(CachedTexts::Sides(n), spanish);
    // A new default locale is told to no one: the text kept for the count
    // is not the one asked for now.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(CachedTexts::Sides(n), spanishInGerman);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(CachedTexts::Sides(n), spanish);
    Translators::Remove(&translator);
    QCOMPARE(CachedTexts::Sides(n), english);
    QLocale::setDefault(before);
}

QTEST_GUILESS_MAIN(TestTranslators)
#include "tst_translators.moc"
