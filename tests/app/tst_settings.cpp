// The per-user settings store: fixed place, groups and the self-test.
#include "app/QuelvarSettings.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The file's inode: a file written anew under the old name has another.
ino_t FileIdentity(const QString &file)
{
    // Returns 0 when the file cannot be examined, for instance before anything was written. A file
    // that comes into being between two calls therefore counts as changed.
    struct stat status = {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // A member, so that the folder outlasts all the tests and is deleted with the test object. The
    // tests share it, and what one of them writes is still there for the next.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // Before the first store exists, so nothing reaches the real user's
        // settings.
        QVERIFY(home.isValid());
        TestSupport::IsolateUserSettings(home.path());
    }

    void storeLivesBelowOrganisationAndApplication()
    {
        QuelvarSettings store;
        // Only the beginning is compared, which leaves the file's suffix open.
        QVERIFY2(store.fileName().startsWith(home.path() + "/Quelvar Software/Quelvar"),
                 qPrintable(store.fileName()));
        QCOMPARE(store.organizationName(), QStringLiteral("Quelvar Software"));
        QCOMPARE(store.applicationName(), QStringLiteral("Quelvar"));
        QCOMPARE(store.format(), QSettings::NativeFormat);
        QCOMPARE(store.scope(), QSettings::UserScope);
        QCOMPARE(store.group(), QString());
    }

    void groupIsBegun()
    {
        {
            // The inner block destroys the writing store before the next one reads. That
            // "Misc/lang" is then found from the root shows the group to be a plain key prefix.
            QuelvarSettings store(QStringLiteral("Misc"));
            QCOMPARE(store.group(), QStringLiteral("Misc"));
            store.setValue("lang", "es");
        }
        QuelvarSettings root;
        QCOMPARE(root.value("Misc/lang").toString(), QStringLiteral("es"));
    }

    void laterStoreSeesEarlierWrites()
    {
        {
            QuelvarSettings first(QStringLiteral("Colors"));
            first.setValue("background", 42);
        }
        QuelvarSettings second(QStringLiteral("Colors"));
        QCOMPARE(second.value("background").toInt(), 42);
        QCOMPARE(second.value("never-written", 7).toInt(), 7);
    }

    // A value the store holds already, read as the value's type, is not set
    // again; a store in which nothing was set leaves its file untouched.
    void writeSettingSetsOnlyChangedValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("same number") << QVariant(42) << QVariant(42) << false;
        QTest::newRow("same flag") << QVariant(true) << QVariant(true) << false;
        QTest::newRow("same text") << QVariant("a b") << QVariant("a b") << false;
        QTest::newRow("same bytes")
            << QVariant(QByteArray("\x01\x02", 2)) << QVariant(QByteArray("\x01\x02", 2)) << false;
        QTest::newRow("other number") << QVariant(42) << QVariant(43) << true;
        QTest::newRow("flag turned off") << QVariant(true) << QVariant(false) << true;
        // Reading "many" as a number yields 0, the very value to be written. Only the failed
        // conversion shows that the store does not hold a 0 yet.
        QTest::newRow("number where a word was") << QVariant("many") << QVariant(0) << true;
        // A missing key and an empty text both read as empty text, so the value alone cannot tell
        // that the key still has to be written.
        QTest::newRow("empty text where none was") << QVariant() << QVariant("") << true;
    }

    // Puts the stored value in place, lets WriteSetting() run on a store of its own, and tells
    // from the file's identity whether anything was written. Each store lives in its own block, so
    // its changes are on disk before the file is looked at.
    void writeSettingSetsOnlyChangedValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, value);
        QFETCH(bool, rewritten);
        // The row's name is part of the key, so rows do not see each other's values.
        const QString key = QStringLiteral("Written/%1").arg(QTest::currentDataTag());
        QString file;
        {
            QuelvarSettings store;
            // Starts from a missing key; a row whose stored value is invalid leaves it missing.
            store.remove(key);
            if (stored.isValid())
                store.setValue(key, stored);
            file = store.fileName();
        }
        // The store writes a new file and renames it over the old one.
        const ino_t before = FileIdentity(file);
        {
            QuelvarSettings store;
            WriteSetting(store, key, value);
        }
        const bool changed = FileIdentity(file) != before;
        QCOMPARE(changed, rewritten);
        QuelvarSettings reader;
        // The store may hand a number or a flag back as text, so the value is converted to the
        // expected type before the comparison.
        QVariant read = reader.value(key);
        QVERIFY(read.convert(value.userType()));
        QCOMPARE(read, value);
    }

    void selfTestPassesAndLeavesOneKey()
    {
        // Counted before and after, as the group may hold keys already; a run of the self-test
        // adds exactly one.
        const int before = QuelvarSettings(QStringLiteral("Scratch")).allKeys().size();
        // Each message announced here must really arrive, or Qt Test fails the function, so these
        // lines check the self-test's whole report as well as keeping it out of the log.
        QTest::ignoreMessage(QtWarningMsg, "TEST 1: test writing then reading works ok");
        QTest::ignoreMessage(QtWarningMsg, "    Writing to the registry in the NEW way");
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^        test_key = [0-9a-f]{16}  /  test_val = [0-9a-f]{16}$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^        filename = .*Quelvar"));
        QTest::ignoreMessage(QtWarningMsg, "    Reading from registry in the NEW way");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^        val = [0-9a-f]{16}$"));
        QTest::ignoreMessage(QtWarningMsg, "    PASS");
        QTest::ignoreMessage(QtWarningMsg, "ALL TEST PASS -- OK");
        QCOMPARE(QuelvarSettings::SelfTest(), 0);
        QCOMPARE(QuelvarSettings(QStringLiteral("Scratch")).allKeys().size(), before + 1);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
