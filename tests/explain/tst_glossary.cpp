// The glossary: key table, definition texts, their inserts and example pictures.
#include "app/ProductIdentity.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/glossary/DefinitionTexts.h"
#include "expr/NodeTypes.h"

#include <QRegularExpression>
#include <QtTest>

// Checks that DefinitionTexts turns a key into the right HTML and builds the example pictures the
// HTML refers to. A test asks an object for a text, then compares the returned string with
// pictureCount and the pictures vector that the call filled. These two grow over an object's life,
// so a test either creates a new object to start at IMAGE1 or relies on the order of its calls.
// Slots with a _data partner run once per row. One test also changes the global ProgramName and
// puts it back.
class TestGlossary : public QObject
{
    Q_OBJECT

private slots:
    void keyTableHasAllKeys();
    void everyKeyGivesItsText();
    void noDefinition_data();
    void noDefinition();
    void sharedDefinitions_data();
    void sharedDefinitions();
    void pictureCounts_data();
    void pictureCounts();
    void picturesNumberOnOverTheObjectsLife();
    void blocksOutsideTheCentring();
    void statisticsDefinitions_data();
    void statisticsDefinitions();
    void greatestCommonFactorExample();
    void dividendAndDivisorAgree();
    void graphableFormNamesTheProgram();
    void radicalPicturesAreHandBuilt();
};

namespace {

// Every picture a text refers to exists and was made from its formula.
void CheckPictureTags(const QString &key, const QString &text, const DefinitionTexts &texts)
{
    // The spaces round the equals sign are optional because the texts use both forms: BINOMIAL
    // writes source="IMAGE1" and RADICAL writes source = "IMAGE1".
    static const QRegularExpression tag(QStringLiteral("<img source ?= ?\"IMAGE(\\d+)\">"));
    auto matches = tag.globalMatch(text);
    while (matches.hasNext()) {
        const int number = matches.next().captured(1).toInt();
        // Tags count from 1 and the vector from 0, so IMAGE3 is pictures[2]. The range has to be
        // checked first: a failing QVERIFY2 returns from this helper, so the index below is not
        // reached with a bad number.
        QVERIFY2(number >= 1 && number <= texts.pictureCount, qPrintable(key));
        ExplainTree *picture = texts.pictures[static_cast<size_t>(number - 1)].get();
        QVERIFY2(picture->Root(), qPrintable(key));
        QVERIFY2(picture->size.width > 2, qPrintable(key));
    }
}

} // namespace

void TestGlossary::keyTableHasAllKeys()
{
    DefinitionTexts texts;
    QCOMPARE(texts.keys.size(), 104);
    QCOMPARE(texts.KeyNumber(QStringLiteral("ABSOLUTE")), 1);
    QCOMPARE(texts.KeyNumber(QStringLiteral("GCF")), 35);
    QCOMPARE(texts.KeyNumber(QStringLiteral("LEAST_COMMON_DENOMINATOR")), 45);
    QCOMPARE(texts.KeyNumber(QStringLiteral("ZERO_PRODUCT_THEOREM")), 82);
    QCOMPARE(texts.KeyNumber(QStringLiteral("DATA_SET")), 104);
    // The values do not come out sorted by number, so they are sorted before the comparison.
    // Equality with i + 1 then rules out gaps and duplicates: if two keys shared 35, the second
    // would land at index 35, where 36 is expected.
    QList<int> numbers = texts.keys.values();
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(numbers.at(i), i + 1);
}

void TestGlossary::everyKeyGivesItsText()
{
    // Finds placeholders such as %1 that QString::arg did not fill, which happens when a text has
    // more inserts than arguments.
    static const QRegularExpression unfilled(QStringLiteral("%\\d"));
    DefinitionTexts keyTable;
    for (auto entry = keyTable.keys.cbegin(); entry != keyTable.keys.cend(); ++entry) {
        const QString key = entry.key();
        // A new object for each key makes the picture numbers start at 1 and lets pictureCount
        // speak for this text alone; keyTable serves only for the iteration.
        DefinitionTexts texts;
        const QString text = texts.DefinitionText(key);
        // ABSOLUTE has a number in the table but no definition, so it gives the single space and
        // would fail the layout checks below.
        if (key == QLatin1String("ABSOLUTE")) {
            QCOMPARE(text, QStringLiteral(" "));
            continue;
        }
        QVERIFY2(text.startsWith(QLatin1String("<center>")), qPrintable(key));
        QVERIFY2(!unfilled.match(text).hasMatch(), qPrintable(key + QLatin1String(": ") + text));
        QVERIFY2(!text.contains(QLatin1String("<a ")), qPrintable(key));
        // CheckPictureTags limits a number by pictureCount but indexes the vector, so the two must
        // agree before it is called.
        QCOMPARE(static_cast<int>(texts.pictures.size()), texts.pictureCount);
        CheckPictureTags(key, text, texts);
        if (key != QLatin1String("COEFFICIENT"))
            QVERIFY2(text.endsWith(QLatin1String("</center>")), qPrintable(key));
    }
}

void TestGlossary::noDefinition_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::newRow("absolute") << QStringLiteral("ABSOLUTE");
    // The lookup is case-sensitive and takes the bare key, so a link target such as #TERM has to
    // lose its hash before the lookup.
    QTest::newRow("lower case") << QStringLiteral("Term");
    QTest::newRow("with hash") << QStringLiteral("#TERM");
    QTest::newRow("not a key") << QStringLiteral("ACUTE");
    QTest::newRow("empty") << QString();
    // clang-format on
}

void TestGlossary::noDefinition()
{
    QFETCH(QString, key);
    DefinitionTexts texts;
    // A key without a definition gives one space, not an empty string, and adds no picture.
    QCOMPARE(texts.DefinitionText(key), QStringLiteral(" "));
    QCOMPARE(texts.pictureCount, 0);
}

void TestGlossary::sharedDefinitions_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("greatest common factor")
        << QStringLiteral("GCF") << QStringLiteral("GREATEST_COMMON_FACTOR");
    QTest::newRow("least common denominator")
        << QStringLiteral("LCD") << QStringLiteral("LEAST_COMMON_DENOMINATOR");
    // clang-format on
}

void TestGlossary::sharedDefinitions()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Two objects are needed because the picture numbers are part of the text. From one object GCF
    // would use IMAGE1 to IMAGE3 and GREATEST_COMMON_FACTOR would go on with IMAGE4, so the
    // strings would differ.
    DefinitionTexts a;
    DefinitionTexts b;
    QCOMPARE(a.DefinitionText(first), b.DefinitionText(second));
}

void TestGlossary::pictureCounts_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("pictures");
    QTest::newRow("angle") << QStringLiteral("ANGLE") << 0;
    QTest::newRow("binomial") << QStringLiteral("BINOMIAL") << 1;
    QTest::newRow("complete square") << QStringLiteral("COMPLETE_SQUARE") << 3;
    QTest::newRow("lcd") << QStringLiteral("LCD") << 3;
    QTest::newRow("factor noun") << QStringLiteral("FACTOR_NOUN") << 4;
    QTest::newRow("gcf") << QStringLiteral("GCF") << 3;
    QTest::newRow("rational") << QStringLiteral("RATIONAL") << 3;
    QTest::newRow("explicit coefficient") << QStringLiteral("EXPLICIT_COEFFICIENT") << 3;
    QTest::newRow("radical") << QStringLiteral("RADICAL") << 1;
    QTest::newRow("radical index") << QStringLiteral("RADICAL_INDEX") << 1;
    QTest::newRow("radical equation") << QStringLiteral("RADICAL_EQUATION") << 1;
    QTest::newRow("radicand") << QStringLiteral("RADICAND") << 1;
    QTest::newRow("root") << QStringLiteral("ROOT") << 1;
    QTest::newRow("coefficient, plain inserts only") << QStringLiteral("COEFFICIENT") << 0;
    // clang-format on
}

void TestGlossary::pictureCounts()
{
    QFETCH(QString, key);
    QFETCH(int, pictures);
    DefinitionTexts texts;
    const QString text = texts.DefinitionText(key);
    QCOMPARE(texts.pictureCount, pictures);
    // The closing quote in the pattern ends the number, so IMAGE1 is not found inside IMAGE10.
    // With a count of 0 the loop is skipped, and the check after it makes sure that IMAGE1 is
    // absent.
    for (int k = 1; k <= pictures; ++k)
        QVERIFY(text.contains(QStringLiteral("IMAGE%1\"").arg(k)));
    QVERIFY(!text.contains(QStringLiteral("IMAGE%1\"").arg(pictures + 1)));
}

void TestGlossary::picturesNumberOnOverTheObjectsLife()
{
    DefinitionTexts texts;
    const QString first = texts.DefinitionText(QStringLiteral("BINOMIAL"));
    // Asking for the same key again builds another picture instead of reusing the first, so the
    // second text has a different tag number.
    const QString second = texts.DefinitionText(QStringLiteral("BINOMIAL"));
    QVERIFY(first.contains(QLatin1String("<img source=\"IMAGE1\">")));
    QVERIFY(second.contains(QLatin1String("<img source=\"IMAGE2\">")));
    QCOMPARE(texts.pictures.size(), size_t(2));
    texts.DefinitionText(QStringLiteral("ANGLE"));
    QCOMPARE(texts.pictureCount, 2);
}

void TestGlossary::blocksOutsideTheCentring()
{
    DefinitionTexts texts;
    const QString coefficient = texts.DefinitionText(QStringLiteral("COEFFICIENT"));
    QVERIFY(coefficient.endsWith(
        QLatin1String("<p>&nbsp;&nbsp;&nbsp; the coefficient of abc is 1</p>")));
    QCOMPARE(coefficient.count(QLatin1String("<center>")), 1);

    for (const char *key : {"EXPLICIT_VARIABLE", "EXPLICIT_COEFFICIENT"}) {
        const QString text = texts.DefinitionText(QLatin1String(key));
        QCOMPARE(text.count(QLatin1String("<center>")), 2);
        // indexOf gives -1 for something missing, and the comparisons below fail then too:
        // conditions cannot be -1 and still exceed firstEnd, nor lie below -1 when there is no
        // second centred block. Searching from firstEnd skips the first opening tag.
        const int firstEnd = text.indexOf(QLatin1String("</center>"));
        const int conditions = text.indexOf(QLatin1String("&nbsp;&nbsp;&nbsp; - it is"));
        QVERIFY2(conditions > firstEnd, key);
        QVERIFY2(conditions < text.indexOf(QLatin1String("<center>"), firstEnd), key);
    }
    const QString variable = texts.DefinitionText(QStringLiteral("EXPLICIT_VARIABLE"));
    QVERIFY(variable.contains(QLatin1String("variable x is explicitly expressed")));
}

void TestGlossary::statisticsDefinitions_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("words");
    QTest::newRow("variation") << QStringLiteral("VARIATION")
                               << QStringLiteral("coefficient of variation");
    QTest::newRow("data set") << QStringLiteral("DATA_SET")
                              << QStringLiteral("Data set is a collection of values");
    QTest::newRow("geometric progression") << QStringLiteral("GEOMPROG")
                                           << QStringLiteral("geometric ratio of the progression.");
    QTest::newRow("arccos") << QStringLiteral("ARCCOS")
                            << QStringLiteral("arccos(cos x) = x and cos(arccos x) = x");
    QTest::newRow("mixed number") << QStringLiteral("MIXED_NUMBER")
                                  << QStringLiteral("is 2 plus three fifths");
    QTest::newRow("right triangle") << QStringLiteral("RIGHT_TRIANGLE")
                                    << QStringLiteral("one angle of 90<sup>o</sup>");
    // clang-format on
}

void TestGlossary::statisticsDefinitions()
{
    QFETCH(QString, key);
    QFETCH(QString, words);
    DefinitionTexts texts;
    QVERIFY2(texts.DefinitionText(key).contains(words), qPrintable(key));
}

void TestGlossary::greatestCommonFactorExample()
{
    // The third picture is the GCF of the first two: 10xy^3 and 6x^3y^2a
    // share 2, x and y^2.
    DefinitionTexts texts;
    texts.DefinitionText(QStringLiteral("GCF"));
    QCOMPARE(texts.pictureCount, 3);
    ExplainNode *gcf = texts.pictures[2]->Root();
    // The smaller exponent of each shared letter stays, and 2 divides both 10 and 6: the product
    // has the three factors 2, x and y^2, with the power last.
    QCOMPARE(gcf->type, int(NodeType::Multiply));
    QCOMPARE(gcf->childCount, 3);
    QCOMPARE(gcf->lastChild->type, int(NodeType::Power));
}

void TestGlossary::dividendAndDivisorAgree()
{
    DefinitionTexts texts;
    const QString dividend = texts.DefinitionText(QStringLiteral("DIVIDEND"));
    const QString divisor = texts.DefinitionText(QStringLiteral("DIVISOR"));
    QVERIFY(dividend.contains(QLatin1String("the dividend is a and the divisor is b")));
    QVERIFY(divisor.contains(QLatin1String("the divisor is b and the dividend is a")));
    QCOMPARE(texts.pictures[0]->Root()->type, int(NodeType::Dive));
    QCOMPARE(texts.pictures[1]->Root()->type, int(NodeType::Dive));
}

void TestGlossary::graphableFormNamesTheProgram()
{
    const QString saved = ProgramName;
    ProgramName = QStringLiteral("First Name");
    DefinitionTexts texts;
    const QString first = texts.DefinitionText(QStringLiteral("GRAPHABLE_FORM"));
    // The same object answers again after the change, so the name has to be read on each call and
    // not kept from construction or from the first text.
    ProgramName = QStringLiteral("Other Name");
    const QString second = texts.DefinitionText(QStringLiteral("GRAPHABLE_FORM"));
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // changed name to the tests that follow.
    ProgramName = saved;
    QVERIFY(first.contains(QLatin1String("First Name can draw")));
    QVERIFY(second.contains(QLatin1String("Other Name can draw")));
}

void TestGlossary::radicalPicturesAreHandBuilt()
{
    DefinitionTexts texts;
    const QString radical = texts.DefinitionText(QStringLiteral("RADICAL"));
    QVERIFY(radical.contains(QLatin1String("<img source = \"IMAGE1\">")));
    ExplainNode *root = texts.pictures[0]->Root();
    QCOMPARE(root->type, int(NodeType::Root));
    QCOMPARE(root->firstChild->type, int(NodeType::Plus));
    QCOMPARE(root->firstChild->lastChild->sign, '-');

    // The object keeps its earlier pictures, so this text's picture is at index 1 and the one for
    // ROOT at index 2.
    texts.DefinitionText(QStringLiteral("RADICAL_EQUATION"));
    ExplainNode *equation = texts.pictures[1]->Root();
    QCOMPARE(equation->type, int(NodeType::Equal));
    QCOMPARE(equation->firstChild->type, int(NodeType::Root));

    texts.DefinitionText(QStringLiteral("ROOT"));
    QCOMPARE(texts.pictures[2]->Root()->lastChild->type, int(NodeType::Literal));
    QVERIFY(texts.pictures[2]->size.width > 10);
}

QTEST_MAIN(TestGlossary)
#include "tst_glossary.moc"
