// The per-user settings store: fixed place, groups and the self-test.
#include "app/QuelvarSettings.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

private:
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

    void selfTestPassesAndLeavesOneKey()
    {
        const int before = QuelvarSettings(QStringLiteral("Scratch")).allKeys().size();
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
