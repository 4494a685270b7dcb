// The numbered messages: texts, composites, shared texts and the development prefix.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "app/Translators.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {
// Translates chosen (context, source, comment) keys, so that the lookups can
// be seen without translation files.
class FakeTranslator : public QTranslator
{
public:
    // A key is the full triple of context, source and comment, so the same source text can have
    // one translation with a comment and another without.
    struct Entry
    {
        QByteArray context, source, comment;
        QString translation;
    };
    // Searched in list order, so the first match wins. The list is read afresh on each lookup,
    // which lets a test append entries while the translator is already installed.
    QList<Entry> entries;

    // A QTranslator with no file loaded counts as empty, and Qt may then treat it as having
    // nothing to offer. The translations here live in the list, so the override reports content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *comment,
                      int) const override
    {
        // A lookup without a comment may pass null. QByteArray(nullptr) compares equal to an empty
        // array, so such a lookup matches an entry whose comment is "".
        for (const Entry &entry : entries)
            if (entry.context == context && entry.source == source &&
                entry.comment == QByteArray(comment))
                return entry.translation;
        // A null string tells Qt that this translator has no answer, so the source text is used.
        // That is how untranslated pieces stay English in mixed results.
        return QString();
    }
};

// Part of the lookup key for the warning in message 270. It has to equal the comment the catalogue
// passes, character for character, or the Spanish entry is not found.
const char kContinueNote[] =
    "NOTE: this message will be complemented with 'Do you wish to continue?'.";
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot with
// the same stem then runs once per row.
class TestMessageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each table row. The value map is shared by the whole process, so a
    // leftover "level-devel" would put "[1] " in front of "Digit expected." in a later test.
    void init() { PackageValues().clear(); }

    void quotedTexts_data()
    {
        // clang-format off
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Digit expected.";
        // Code 14 has no wording of its own but takes that of 215. The development prefix makes
        // this detour visible.
        QTest::newRow("14 is 215") << 14 << "Can not insert the operator here.";
        QTest::newRow("32 multi-line") << 32 << "Can not solve this system using Cramer's rule when\nthe discriminant is zero. The system is dependent or\n"
                                               "inconsistent. Try substitution or elimination method\nto find out which is the case.";
        QTest::newRow("46") << 46 << "Further simplification is not possible.";
        QTest::newRow("97 repeats 95") << 97 << "The right side does not contain variable terms.";
        QTest::newRow("102 two pieces") << 102 << "The given system is inconsistent. In order to graph the equations, please\n"
                                                  "double-click on the original problem and click on 'Graph All' button.";
        QTest::newRow("103") << 103 << "Numeric overflow has occurred.\nTry solving it with real arithmetics on.";
        // 161 and 162 differ only in the angle sum, pi or 180, so swapping the two codes would be
        // caught here.
        QTest::newRow("161 pi") << 161 << "The sum of the three angles is not equal to pi.\nPlease enter valid values for angle A and angle B.";
        QTest::newRow("162 180") << 162 << "The sum of the three angles is not equal to 180.\nPlease enter valid values for angle A and angle B.";
        QTest::newRow("165") << 165 << "Sin B must be greater than zero.";
        QTest::newRow("172") << 172 << "The angle should be between 0 and 90.";
        QTest::newRow("219") << 219 << "The value of angle should be between 0 and 1.57.";
        QTest::newRow("234") << 234 << "The value of sin B can be between 0 and 1 (excluding both values).";
        QTest::newRow("237") << 237 << "The value of tan B should be positive.";
        // The map is empty at this point, so "editor/advanced" reads as false and selects this
        // text. The closing newline belongs to the message.
        QTest::newRow("250 basic editor") << 250 << "Complex expressions can not be placed in the exponent.\n";
        QTest::newRow("262") << 262 << "Quelvar does not currently solve this problem.\nPlease verify that the problem is mathematically valid.\n"
                                       "The answer generation will not proceed.";
        // The separator before the question depends on the message: a line break for 268 and 269,
        // a blank for 270.
        QTest::newRow("268 line break") << 268 << "You will lose the old problem.\nDo you wish to continue?";
        QTest::newRow("269 line break") << 269 << "If you change the visibility you will need to resolve the problem.\nDo you wish to continue?";
        QTest::newRow("270 blank") << 270 << "All the steps will be deleted. Do you wish to continue?";
        QTest::newRow("275 three pieces") << 275 << "A copy of the current step will be created,\nso that you can enter your own transformation.\n"
                                                    "All subsequent steps will be deleted. Do you wish to continue?";
        QTest::newRow("276") << 276 << "A copy of the current step will be created,\nso that you can enter your own transformation. Do you wish to continue?";
        QTest::newRow("279") << 279 << "Removing the last worksheet will close the workspace.\nDo you wish to continue?";
        QTest::newRow("280") << 280 << "Would you like to change the number of decimal places of the result?";
        QTest::newRow("10009 radicals") << 10009 << "This version of Quelvar does not support radicals.";
        QTest::newRow("10012 logarithms") << 10012 << "This version of Quelvar does not support logarithms.";
        // These codes above 10000 share the text of 46, whereas 10009 and 10012 have texts of
        // their own.
        QTest::newRow("10003 is 46") << 10003 << "Further simplification is not possible.";
        QTest::newRow("10000 is 46") << 10000 << "Further simplification is not possible.";
        QTest::newRow("10026 is 46") << 10026 << "Further simplification is not possible.";
        // Unknown codes give an empty string rather than an error. The rows include direct
        // neighbours of valid codes: 0 before 1, 281 after 280 and 10027 after 10026.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("281") << 281 << "";
        QTest::newRow("9999") << 9999 << "";
        QTest::newRow("10027") << 10027 << "";
        // clang-format on
    }

    void quotedTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // With no development flag set, both functions must agree, which shows that MessageText
        // adds nothing by default.
        QCOMPARE(MessageCatalogueText(code), text);
        QCOMPARE(MessageText(code), text);
    }

    void everyCodeHasAText()
    {
        // Both ends are included, so the two constants must name codes that really have a text.
        for (int code = kFirstCatalogueMessage; code <= kLastCatalogueMessage; ++code) {
            const QString text = MessageCatalogueText(code);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(code)));
            // A marker such as %1 left in the text would mean that a composite was returned before
            // its parts were filled in.
            QVERIFY2(!text.contains(QRegularExpression("%\\d")), qPrintable(QString::number(code)));
        }
    }

    void sharedTexts_data()
    {
        // clang-format off
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (const auto &pair : {std::make_pair(19, 115), std::make_pair(20, 116), std::make_pair(24, 25),
                                 std::make_pair(88, 98), std::make_pair(95, 97), std::make_pair(125, 205)})
            QTest::newRow(qPrintable(QString("%1=%2").arg(pair.first).arg(pair.second))) << pair.first << pair.second;
        // clang-format on
    }

    void sharedTexts()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        // The two codes are compared with each other, not with a literal, so rewording a shared
        // text passes as long as both codes follow.
        QCOMPARE(MessageCatalogueText(first), MessageCatalogueText(second));
    }

    void code250FollowsTheEditorSwitch()
    {
        // The switch is read at each call: changing the map between two calls is enough to change
        // the text, with no reload.
        PackageValues()["editor/advanced"] = true;
        QCOMPARE(
            MessageCatalogueText(250),
            QString("Basic editor does not allow placement of complex expressions in exponent.\n"
                    "Please change Preferences|Editor to 'Advanced'."));
        PackageValues()["editor/advanced"] = false;
        QCOMPARE(MessageCatalogueText(250),
                 QString("Complex expressions can not be placed in the exponent.\n"));
    }

    void developmentPrefix_data()
    {
        // clang-format off
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("46") << 46 << "[46] Further simplification is not possible.";
        // Each number passed on the way adds its own prefix: 14 leads to 215, giving "[14] [215] "
        // before the text.
        QTest::newRow("14 carries two prefixes") << 14 << "[14] [215] Can not insert the operator here.";
        QTest::newRow("10003 carries two prefixes") << 10003 << "[10003] [46] Further simplification is not possible.";
        QTest::newRow("10009 one prefix") << 10009 << "[10009] This version of Quelvar does not support radicals.";
        // An unknown code still gets its prefix, including the blank after the bracket, so its
        // number can be seen although the text is empty.
        QTest::newRow("281 empty text") << 281 << "[281] ";
        // clang-format on
    }

    void developmentPrefix()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        PackageValues()["level-devel"] = true;
        QCOMPARE(MessageText(code), text);
    }

    void piecesAreTranslatedOneByOne()
    {
        FakeTranslator translator;
        // Only the warning half of message 270 is translated at first. The result must then mix
        // Spanish and English, which proves that the halves are looked up separately.
        translator.entries.append({"MessageBox", "All the steps will be deleted.", kContinueNote,
                                   "Se borrarán todos los pasos."});
        translator.entries.append({"MessageBox", "Digit expected.", "", "Se esperaba un dígito."});
        // Without its comment this key must not match the commented piece.
        translator.entries.append(
            {"MessageBox", "You will lose the old problem.", "", "wrong key"});
        Translators::Install(&translator);
        QCOMPARE(MessageCatalogueText(1), QString("Se esperaba un dígito."));
        QCOMPARE(MessageCatalogueText(270),
                 QString("Se borrarán todos los pasos. Do you wish to continue?"));
        // The catalogue asks for this piece with a comment, so the entry with an empty comment is
        // passed over and "wrong key" must not appear.
        QCOMPARE(MessageCatalogueText(268),
                 QString("You will lose the old problem.\nDo you wish to continue?"));

        // Added after installation. The question is looked up without a comment, so this one entry
        // serves both ContinueQuestionText and the tail of message 270.
        translator.entries.append(
            {"MessageBox", "Do you wish to continue?", "", "¿Desea continuar?"});
        QCOMPARE(ContinueQuestionText(), QString("¿Desea continuar?"));
        QCOMPARE(MessageCatalogueText(270),
                 QString("Se borrarán todos los pasos. ¿Desea continuar?"));
        Translators::Remove(&translator);
        // The English text has to return at once, so the catalogue may not keep a translated
        // string from the earlier call with the same code.
        QCOMPARE(MessageCatalogueText(1), QString("Digit expected."));
    }
};

QTEST_MAIN(TestMessageCatalogue)
#include "tst_messagecatalogue.moc"
