// Translator changes through Translators, and the cached texts following each of them.
#include "app/Translators.h"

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

QTEST_GUILESS_MAIN(TestTranslators)
#include "tst_translators.moc"
