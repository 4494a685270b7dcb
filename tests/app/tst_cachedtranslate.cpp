// Kept translated texts: the same as QCoreApplication::translate, forgotten when translators
// change.
#include "app/CachedTranslate.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// One set of arguments for a translation call. The tests pick rows of kTexts by index (0, 2 and
// 3), so a new row belongs at the end.
struct Text
{
    const char *context;
    const char *sourceText;
    // Null means none. Rows 1 and 2 differ in this field alone, so leaving it out of the key would
    // mix them up.
    const char *disambiguation;
};

// Literals, as the step texts pass them: their addresses are the keys.
const Text kTexts[] = {
    {"ExplanationGeneral", "Rule applied", nullptr},
    {"ExplanationPlus", "Add the numerical terms", nullptr},
    {"ExplanationPlus", "Add the numerical terms", "the sum of several numbers"},
    {"ExplanationMultiply", "%n factor(s) of one removed", nullptr},
    {"NoSuchContext", "", nullptr},
};

// Writes every text differently, so a text from before it came or after it
// left is told apart; a count picks "one" or "many" as a plural form would.
class MarkingTranslator : public QTranslator
{
public:
    // Row 2 without a count becomes "[ExplanationPlus|Add the numerical terms|the sum of several
    // numbers]". No source text looks like this, so a marked text cannot pass for an untranslated
    // one.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text =
            QStringLiteral("[%1|%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
        if (disambiguation)
            text += QStringLiteral("|") + QString::fromUtf8(disambiguation);
        // -1 is Qt's value for no count. Zero takes the "many" form. The %n stays in the result,
        // and QCoreApplication::translate() puts the number in afterwards, so a count of 3 ends in
        // "|many 3]".
        if (n != -1)
            text += n == 1 ? QStringLiteral("|one %n") : QStringLiteral("|many %n");
        return text + QStringLiteral("]");
    }
    // No file is loaded, so the base class would answer true, and installTranslator() would then
    // return false and send no language change event.
    bool isEmpty() const override { return false; }
};

// Any kind but "marking" loads the English file; null means that it could not be loaded. The
// caller owns the translator and must keep it alive for as long as it should stay installed.
std::unique_ptr<QTranslator> MakeTranslator(const QString &kind)
{
    if (kind == QLatin1String("marking"))
        return std::make_unique<MarkingTranslator>();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(TestSupport::ProgramDir() + QStringLiteral("/Languages/Quelvar.en.qm")))
        return nullptr;
    return translator;
}

} // namespace

class TestCachedTranslate : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTranslate_data();
    void sameAsTranslate();
    void followsTranslators_data();
    void followsTranslators();
    void countsNeverKept_data();
    void countsNeverKept();
    void reusedBufferIsNewText();
};

void TestCachedTranslate::sameAsTranslate_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("translator");
    const QStringList translators{QString(), QStringLiteral("english file"),
                                  QStringLiteral("marking")};
    // Five texts under three translators make 15 rows, named like "0 none" or "4 marking". The
    // empty translator name stands for none installed.
    for (int text = 0; text < int(std::size(kTexts)); ++text) {
        for (const QString &translator : translators) {
            const QByteArray name =
                QByteArray::number(text) + " " +
                (translator.isEmpty() ? QByteArray("none") : translator.toUtf8());
            QTest::newRow(name.constData()) << text << translator;
        }
    }
}

// Asked twice, the second answer from the kept text, both equal to Qt's.
void TestCachedTranslate::sameAsTranslate()
{
    QFETCH(int, text);
    QFETCH(QString, translator);
    const Text &t = kTexts[text];
    // Declared outside the if so that it lives to the end of the test. Its destructor takes it out
    // of the application, also after a failed check, so the next row starts without it.
    std::unique_ptr<QTranslator> installed;
    if (!translator.isEmpty()) {
        installed = MakeTranslator(translator);
        QVERIFY2(installed, "the build compiles the English translation");
        QVERIFY(QCoreApplication::installTranslator(installed.get()));
    }
    const QString expected = QCoreApplication::translate(t.context, t.sourceText, t.disambiguation);
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), expected);
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), expected);
}

void TestCachedTranslate::followsTranslators_data()
{
    // Each text loses its translator in two ways, by removeTranslator() and by plain destruction,
    // since the kept text has to notice both.
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("removedByDelete");
    QTest::newRow("removed") << 0 << false;
    QTest::newRow("deleted") << 0 << true;
    QTest::newRow("with disambiguation removed") << 2 << false;
    QTest::newRow("with disambiguation deleted") << 2 << true;
}

// The kept text changes the moment a translator is installed or leaves.
void TestCachedTranslate::followsTranslators()
{
    QFETCH(int, text);
    QFETCH(bool, removedByDelete);
    const Text &t = kTexts[text];
    const QString plain = QCoreApplication::translate(t.context, t.sourceText, t.disambiguation);
    // Puts the untranslated text into the cache first; without this the check after installing
    // could not catch a stale entry.
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), plain);

    auto translator = std::make_unique<MarkingTranslator>();
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
    // Asked of the translator directly, with -1 because the cached call below passes no count
    // either.
    const QString marked = translator->translate(t.context, t.sourceText, t.disambiguation, -1);
    QVERIFY(marked != plain);
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), marked);

    // A second translator installed later is asked first.
    QTranslator english;
    QVERIFY(english.load(TestSupport::ProgramDir() + QStringLiteral("/Languages/Quelvar.en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Compared with Qt's answer and not with a fixed text: where the English file lacks the entry,
    // Qt goes on to the marking translator.
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation),
             QCoreApplication::translate(t.context, t.sourceText, t.disambiguation));
    QVERIFY(QCoreApplication::removeTranslator(&english));
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), marked);

    // Destroying a QTranslator also removes it from the application, with no call to
    // removeTranslator() here.
    if (removedByDelete)
        translator.reset();
    else
        QVERIFY(QCoreApplication::removeTranslator(translator.get()));
    QCOMPARE(CachedTranslate(t.context, t.sourceText, t.disambiguation), plain);
}

void TestCachedTranslate::countsNeverKept_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("no translator") << false;
    QTest::newRow("plural forms") << true;
}

// A count is put in each time and picks its own form, whatever was asked before.
void TestCachedTranslate::countsNeverKept()
{
    QFETCH(bool, translated);
    const Text &t = kTexts[3];
    MarkingTranslator translator;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    // Kept before any count is asked for, so that the check after the loop can show that counted
    // calls left it alone.
    const QString noCount = CachedTranslate(t.context, t.sourceText);
    // 1 and 3 come back after other counts, and -1 stands between them as no count at all. A cache
    // that overlooked n would return the text of an earlier round.
    for (int n : {1, 3, 1, -1, 0, 3}) {
        QCOMPARE(CachedTranslate(t.context, t.sourceText, nullptr, n),
                 QCoreApplication::translate(t.context, t.sourceText, nullptr, n));
    }
    // Holds in both rows: without a translator Qt still replaces %n in the source text, giving "3
    // factor(s) of one removed".
    QCOMPARE(CachedTranslate(t.context, t.sourceText, nullptr, 3).contains(QLatin1String("3")),
             true);
    QCOMPARE(CachedTranslate(t.context, t.sourceText), noCount);
    QCOMPARE(CachedTranslate(t.context, t.sourceText, nullptr, 1) ==
                 CachedTranslate(t.context, t.sourceText, nullptr, 3),
             false);
}

// A buffer that held one source text and now holds another is not the same text.
void TestCachedTranslate::reusedBufferIsNewText()
{
    // Both texts have ten characters, so address and length stay the same and only the content
    // tells them apart. The equal length also lets strcpy() fit into the array.
    char buffer[] = "First text";
    QCOMPARE(CachedTranslate("ExplanationGeneral", buffer), QStringLiteral("First text"));
    std::strcpy(buffer, "Other text");
    QCOMPARE(CachedTranslate("ExplanationGeneral", buffer), QStringLiteral("Other text"));
}

// Creates a QCoreApplication without a GUI, which is all that installing translators needs.
QTEST_GUILESS_MAIN(TestCachedTranslate)
#include "tst_cachedtranslate.moc"
