// The wizard topics' titles, the legacy wizard numbers, the catalogue's chapters and the lookup of
// a factory by title or number.
#include "app/PackageValues.h"
#include "app/Translators.h"
#include "support/RecordingWizard.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/WizardFactoryFor.h"

#include <QTranslator>
#include <QtTest>

namespace {

// A class that gives its factory a title of its own, as the statistics
// and progression wizards do.
class SelfTitledWizard : public RecordingWizard
{
    Q_OBJECT
public:
    using RecordingWizard::RecordingWizard;
    // These two statics hide the ones inherited from the base class. A factory built for this
    // class must call them through the class, or it would return the base titles instead.
    static QString getTranslatedTopic(WizardType) { return QStringLiteral("Shown own title"); }
    static QString getOriginalTopic(WizardType) { return QStringLiteral("Saved own title"); }
};

// Every entry of the catalogue gets a factory of the recording wizard, so
// that the chapters show where each entry stands.
std::unique_ptr<WizardFactory> MakeRecordingFactory(WizardClass, WizardType topic)
{
    // The class argument is ignored, so a chapter built with this maker can be checked only by the
    // topic numbers its factories carry.
    return std::make_unique<WizardFactoryFor<RecordingWizard>>(topic);
}

// Translates a few titles as a language file would.
class SpanishTitles : public QTranslator
{
public:
    // Chapter titles and topic titles are both looked up in the WizardObject context. A null
    // string tells Qt that there is no translation, so titles not listed here keep their source
    // text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("WizardObject"))
            return QString();
        if (QLatin1String(source) == QLatin1String("Midpoint of a line joining two points"))
            return QStringLiteral("Punto medio de un segmento");
        if (QLatin1String(source) == QLatin1String("Line"))
            return QStringLiteral("Recta");
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty. This one keeps its titles in code,
    // so it has to say otherwise to count as a working translator.
    bool isEmpty() const override { return false; }
};

// Keeps the order of the factories, so the comparisons below check the order of entries as well as
// their presence.
QList<int> Topics(const WizardChapter &chapter)
{
    QList<int> topics;
    for (const auto &factory : chapter.factories)
        topics << factory->topic();
    return topics;
}

// The result points into the given chapters and is valid only while they live unchanged. It is
// null when no title matches, and callers that dereference it at once rely on the chapter being
// there.
const WizardChapter *Chapter(const WizardChapters &chapters, const QString &title)
{
    for (const WizardChapter &chapter : chapters)
        if (chapter.title == title)
            return &chapter;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. init and cleanup run around every row, so each one starts with no package values
// set.
class TestWizardCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void legacyNumbers_data();
    void legacyNumbers();
    void messageNamesLegacyNumbersByTitle();
    void titles_data();
    void titles();

    void chaptersFollowTheirSwitches();
    void entriesFollowTheirConditions();
    void hiddenChapterAlwaysHoldsEvaluateAFunction();
    void emptyChaptersAreLeftOut();

    void lookup_data();
    void lookup();
    void translatedTitleIsFound();
    void lookupWithoutRootsFindsNoDistance();

    void factoryMakesItsTopicsWizard();
    void factoryTakesTheTitlesOfItsClass();

private:
    // Declared outside the slots so that Qt Test does not run it as a test.
    void SwitchAllChapters(bool on);
};

void TestWizardCatalogue::init()
{
    PackageValues().clear();
}

void TestWizardCatalogue::cleanup()
{
    PackageValues().clear();
}

void TestWizardCatalogue::SwitchAllChapters(bool on)
{
    // The first twelve keys each switch a chapter. The last two change what chapters contain: with
    // both on, Line has 15 entries, and with both off it has 14, lacking topic 2.
    for (const char *key :
         {"wizard/line", "wizard/parabola", "wizard/circle", "wizard/ellipse", "wizard/graphing",
          "wizard/basicops", "wizard/prealgebra", "wizard/polynomials", "wizard/functions",
          "wizard/sequences", "wizard/geometry", "wizard/statistics", "type/Root", "type/Trig"})
        PackageValues()[QLatin1String(key)] = on;
}

void TestWizardCatalogue::legacyNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("topic");
    QTest::newRow("first line topic") << "1" << 1;
    // Old and current numbers drift apart: 20 becomes 23, 34 becomes 39 and 61 becomes 62. A
    // legacy number must therefore go through the table and never be cast straight to a topic.
    QTest::newRow("renumbered parabola") << "20" << 23;
    // Zero is the answer for text that leads to no topic, whether the old number has no successor
    // or the text is not a number in the table.
    QTest::newRow("folded into another") << "15" << 0;
    QTest::newRow("no topic") << "0" << 0;
    QTest::newRow("last old number") << "61" << 62;
    QTest::newRow("beyond the table") << "62" << 0;
    QTest::newRow("functions") << "34" << 39;
    // Only plain digits count. QString::toInt would accept the sign and the leading space in the
    // rows below, so a bare conversion is not strict enough.
    QTest::newRow("letters") << "7a" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("sign") << "+3" << 0;
    QTest::newRow("space") << " 3" << 0;
    QTest::newRow("empty") << "" << 0;
    // Twenty nines do not fit even in 64 bits, so overflow must end as no topic and not wrap round
    // to a valid number.
    QTest::newRow("huge") << "99999999999999999999" << 0;
    // clang-format on
}

void TestWizardCatalogue::legacyNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, topic);
    QCOMPARE(int(wizardTypeFromNumber(text)), topic);
}

void TestWizardCatalogue::messageNamesLegacyNumbersByTitle()
{
    // The old number is converted before the title is taken: 20 becomes topic 23, whose title is
    // returned. Text that leads to no topic, such as 15 or an unknown title, comes back unchanged.
    QCOMPARE(wizardNameForMessage(QStringLiteral("20")),
             QStringLiteral("x-intercept(s) of a parabola"));
    QCOMPARE(wizardNameForMessage(QStringLiteral("15")), QStringLiteral("15"));
    QCOMPARE(wizardNameForMessage(QStringLiteral("No such topic")),
             QStringLiteral("No such topic"));
}

void TestWizardCatalogue::titles_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    // The base class returns this text for a topic it has no title for. The comparison is exact,
    // so both must be changed together.
    const QString none = QStringLiteral(
        "ERROR ERROR: Implement static QString getTopic(WizardType); in your wizard class.");
    QTest::newRow("same title") << 1 << "Midpoint of a line joining two points"
                                << "Midpoint of a line joining two points";
    // The shown and saved titles may differ, here by one word. The saved one is a key for lookup,
    // so rewording it would stop existing text from matching.
    QTest::newRow("older saved wording") << 3 << "Slope of the line joining two points"
                                         << "Slope of a line joining two points";
    QTest::newRow("right triangles") << 56 << "Solve right triangles" << "Basic trigonometry";
    QTest::newRow("completing the square") << 60 << "Completing the square"
                                           << "Perfect square trinomial";
    QTest::newRow("last titled topic") << 62 << "Graph points and curves" << "Graph points and curves";
    // Here the two getters disagree: the shown title falls back to the error text while the saved
    // one exists. A class for such a topic has to supply its own shown title.
    QTest::newRow("mean is saved only") << 63 << none << "Mean of a data set";
    QTest::newRow("operations") << 0 << none << none;
    QTest::newRow("progressions") << 70 << none << none;
    // clang-format on
}

void TestWizardCatalogue::titles()
{
    QFETCH(int, topic);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    // No translator is installed here, so the shown title is the English source text.
    QCOMPARE(WizardObject::getTranslatedTopic(WizardType(topic)), shown);
    QCOMPARE(WizardObject::getOriginalTopic(WizardType(topic)), saved);
}

void TestWizardCatalogue::chaptersFollowTheirSwitches()
{
    SwitchAllChapters(true);
    const WizardChapters all = buildWizardChapters(MakeRecordingFactory);
    QStringList titles;
    // The hidden chapter is recognised by a null title, which is replaced by a visible marker so
    // that its place in the order can be compared too.
    for (const WizardChapter &chapter : all)
        titles << (chapter.title.isNull() ? QStringLiteral("(hidden)") : chapter.title);
    QCOMPARE(titles, QStringList({"Line", "Parabola", "Circle", "Ellipse", "Graphing",
                                  "Basic Operations with Numbers", "Pre Algebra", "Polynomials",
                                  "Functions", "Sequences", "Geometry and Trigonometry", "(hidden)",
                                  "Statistics"}));
    // Entries stand in a chosen order, not by number: 26 and 25 come before 19, and 22 before 21.
    QCOMPARE(Topics(*Chapter(all, "Parabola")),
             QList<int>({16, 17, 18, 26, 25, 19, 20, 22, 21, 23, 24, 27}));
    // The closing 0 is an entry without a topic number of its own. Likewise the five sequence
    // entries below share 70, so a topic does not always identify one factory.
    QCOMPARE(Topics(*Chapter(all, "Polynomials")), QList<int>({57, 58, 59, 60, 61, 0}));
    QCOMPARE(Topics(*Chapter(all, "Sequences")), QList<int>({70, 70, 70, 70, 70}));

    // The chapters already built are a separate value, so the switches are changed first and the
    // catalogue is built again.
    PackageValues()[QStringLiteral("wizard/parabola")] = false;
    PackageValues()[QStringLiteral("type/Trig")] = false;
    const WizardChapters some = buildWizardChapters(MakeRecordingFactory);
    QVERIFY(!Chapter(some, "Parabola"));
    // Without trigonometry the chapter stays but takes a shorter title and keeps only 53 to 55.
    // This check also stops the test before the next line could dereference null.
    QVERIFY(Chapter(some, "Geometry"));
    QCOMPARE(Topics(*Chapter(some, "Geometry")), QList<int>({53, 54, 55}));
}

void TestWizardCatalogue::entriesFollowTheirConditions()
{
    // The root and trigonometry keys stay unset, which counts as off. Line then lacks topic 2, and
    // Circle goes from 31 to 34 and then 33.
    PackageValues()[QStringLiteral("wizard/line")] = true;
    PackageValues()[QStringLiteral("wizard/circle")] = true;
    PackageValues()[QStringLiteral("wizard/ellipse")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeRecordingFactory);
    QCOMPARE(Topics(*Chapter(chapters, "Line")),
             QList<int>({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(Topics(*Chapter(chapters, "Circle")), QList<int>({28, 29, 30, 31, 34, 33}));
    QCOMPARE(Topics(*Chapter(chapters, "Ellipse")), QList<int>({36, 37, 38}));
}

void TestWizardCatalogue::hiddenChapterAlwaysHoldsEvaluateAFunction()
{
    // With no switch set, one untitled chapter still remains, so this topic can be found whatever
    // the package offers.
    const WizardChapters none = buildWizardChapters(MakeRecordingFactory);
    QCOMPARE(none.size(), size_t(1));
    QVERIFY(none.front().title.isNull());
    WizardFactory *hidden = findWizardFactory(QStringLiteral("Evaluate a function"), none);
    QVERIFY(hidden);
    QCOMPARE(hidden, none.front().factories.front().get());

    // With the Functions chapter on, its own factory comes first.
    PackageValues()[QStringLiteral("wizard/functions")] = true;
    // Two factories now answer to the same title. The lookup returns the first in chapter order,
    // and Functions stands before the hidden chapter, so moving either would change the result.
    const WizardChapters chapters = buildWizardChapters(MakeRecordingFactory);
    WizardFactory *shown = findWizardFactory(QStringLiteral("Evaluate a function"), chapters);
    QCOMPARE(shown, Chapter(chapters, "Functions")->factories.front().get());
}

void TestWizardCatalogue::emptyChaptersAreLeftOut()
{
    SwitchAllChapters(true);
    // Only the line wizard exists: the other chapters offer nothing.
    const WizardChapters chapters =
        buildWizardChapters([](WizardClass wizardClass, WizardType topic) {
            // A null factory means the entry is skipped, and a chapter left with none is dropped.
            // That applies to the hidden chapter as well, which is why only one remains.
            return wizardClass == WizardClass::Line ? MakeRecordingFactory(wizardClass, topic)
                                                    : nullptr;
        });
    QCOMPARE(chapters.size(), size_t(1));
    QCOMPARE(chapters.front().title, QStringLiteral("Line"));
    QCOMPARE(chapters.front().factories.size(), size_t(15));
}

void TestWizardCatalogue::lookup_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Zero cannot stand for a missing factory, because some entries really have topic 0.
    QTest::addColumn<int>("topic"); // -1: no factory
    QTest::newRow("untranslated title") << "Basic trigonometry" << 56;
    QTest::newRow("translated title") << "Solve right triangles" << 56;
    QTest::newRow("older wording") << "x - intercept of a line" << 6;
    QTest::newRow("shown wording") << "x-intercept of a line" << 6;
    QTest::newRow("legacy number") << "20" << 23;
    // The number 15 converts to 0, and with all chapters on Polynomials holds an entry with topic
    // 0. The lookup must stop at 0 instead of returning that entry.
    QTest::newRow("legacy number without topic") << "15" << -1;
    QTest::newRow("legacy zero") << "0" << -1;
    QTest::newRow("case matters") << "basic trigonometry" << -1;
    // Titles match as a whole, so the start of a longer title finds nothing.
    QTest::newRow("unknown title") << "Slope" << -1;
    QTest::newRow("empty") << "" << -1;
    // clang-format on
}

void TestWizardCatalogue::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, topic);
    // Everything is switched on so that a failed lookup is due to the text and not to a chapter
    // being off.
    SwitchAllChapters(true);
    const WizardChapters chapters = buildWizardChapters(MakeRecordingFactory);
    WizardFactory *factory = findWizardFactory(text, chapters);
    QCOMPARE(factory ? int(factory->topic()) : -1, topic);
}

void TestWizardCatalogue::translatedTitleIsFound()
{
    SpanishTitles spanish;
    // Installed before the build, because the chapter title is stored as text and must already be
    // translated then.
    Translators::Install(&spanish);
    PackageValues()[QStringLiteral("wizard/line")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeRecordingFactory);
    QCOMPARE(chapters.front().title, QStringLiteral("Recta"));
    WizardFactory *byShown =
        findWizardFactory(QStringLiteral("Punto medio de un segmento"), chapters);
    // The saved English title must lead to the same factory while another language is shown, so
    // saved text does not depend on the language in use.
    WizardFactory *bySaved =
        findWizardFactory(QStringLiteral("Midpoint of a line joining two points"), chapters);
    // Both lookups are done by now, and their results are pointers into the chapters, so they can
    // be compared without the translation.
    Translators::Remove(&spanish);
    QVERIFY(byShown);
    QCOMPARE(byShown, bySaved);
    QCOMPARE(int(byShown->topic()), 1);
}

void TestWizardCatalogue::lookupWithoutRootsFindsNoDistance()
{
    PackageValues()[QStringLiteral("wizard/line")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeRecordingFactory);
    QVERIFY(!findWizardFactory(QStringLiteral("Distance between two points"), chapters));
    QVERIFY(!findWizardFactory(QStringLiteral("2"), chapters));
    // The control case: a number whose entry is present is found, so the two failures above come
    // from the missing entry and not from a broken lookup.
    QVERIFY(findWizardFactory(QStringLiteral("3"), chapters));
}

void TestWizardCatalogue::factoryMakesItsTopicsWizard()
{
    // The wizards made below point back to this factory. Being declared first, it is destroyed
    // last and outlives them.
    WizardFactoryFor<RecordingWizard> factory(WizardType(8));
    QCOMPARE(factory.getOriginalTopic(), QStringLiteral("Find the slope of a line"));
    Paper *page = nullptr;
    std::unique_ptr<WizardObject> empty(factory.create(page, nullptr));
    QCOMPARE(int(empty->topic), 8);
    QCOMPARE(empty->factory, &factory);
    QCOMPARE(empty->SavedTopicTitle(), factory.getOriginalTopic());

    // The data names topic 13 while the factory stands for 8. Only the link to the factory and the
    // recorded input are checked for this wizard.
    auto *data = new WizardData(WizardType(13));
    WizardData::AddValue(data, QStringLiteral("y=2x+1"));
    std::unique_ptr<WizardObject> filled(factory.createWithData(data, page, nullptr));
    QCOMPARE(filled->factory, &factory);
    // The cast holds because this factory makes RecordingWizard objects, and input is reached
    // through that class.
    QCOMPARE(static_cast<RecordingWizard *>(filled.get())->input, QStringLiteral("y=2x+1"));
}

void TestWizardCatalogue::factoryTakesTheTitlesOfItsClass()
{
    // For topic 63 the base class would give the error text and "Mean of a data set", so these
    // results can only come from the class's own statics.
    WizardFactoryFor<SelfTitledWizard> factory(WizardType(63));
    QCOMPARE(factory.getTranslatedTopic(), QStringLiteral("Shown own title"));
    QCOMPARE(factory.getOriginalTopic(), QStringLiteral("Saved own title"));
    WizardChapters chapters;
    // The lookup works on any chapters, so one is put together by hand with a single factory and
    // no title.
    chapters.emplace_back();
    chapters.back().factories.push_back(
        std::make_unique<WizardFactoryFor<SelfTitledWizard>>(WizardType(63)));
    QVERIFY(findWizardFactory(QStringLiteral("Saved own title"), chapters));
    QVERIFY(findWizardFactory(QStringLiteral("Shown own title"), chapters));
    // The base title for 63 must not match, which shows that the lookup asks the factory and not
    // WizardObject.
    QVERIFY(!findWizardFactory(QStringLiteral("Mean of a data set"), chapters));
}

// Q_OBJECT classes defined in a source file need their generated code included here, after the
// full class definitions.
QTEST_MAIN(TestWizardCatalogue)
#include "tst_wizardcatalogue.moc"
