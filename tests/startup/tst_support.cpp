// The support mail's subject and body as the mail program receives them.
#include "platform/Shell.h"
#include "startup/Quelvar.h"

#include <QtTest>

// Checks the support mail in two ways. The data rows run TechSupportSubject over level title,
// product name and language and compare the whole subject line. The last test passes subject and
// body through Platform::ComposeMail with a URL opener that only keeps the URL, so no mail program
// starts and the text can be read back from the query.
class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void subject_data();
    void subject();
    void bodyReachesMailUnchanged();
};

void TestSupport::subject_data()
{
    // clang-format off
    QTest::addColumn<QString>("levelTitle");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("subject");
    // With an empty level title the name follows the opening bracket directly, without a blank
    // before it.
    QTest::newRow("full level closes the gap") << "" << "Quelvar for Students" << "es"
                                               << "[Quelvar-ES] Attn: Tech support question (Quelvar for Students version 5.1 rc1)";
    QTest::newRow("high school") << "High School" << "Quelvar for Teachers" << "en"
                                 << "[Quelvar-EN] Attn: Tech support question (High School Quelvar for Teachers version 5.1 rc1)";
    // The name's own trailing blank must not add to the one before "version". The language code is
    // upper-cased whole, es_MX to ES_MX.
    QTest::newRow("demo name ends in a blank") << "" << "Algebra Demo " << "es_MX"
                                               << "[Quelvar-ES_MX] Attn: Tech support question (Algebra Demo version 5.1 rc1)";
    // clang-format on
}

void TestSupport::subject()
{
    QFETCH(QString, levelTitle);
    QFETCH(QString, fullName);
    QFETCH(QString, lang);
    QFETCH(QString, subject);
    QCOMPARE(TechSupportSubject(levelTitle, fullName, "5.1 rc1", "Quelvar", lang), subject);
}

void TestSupport::bodyReachesMailUnchanged()
{
    QUrl sent;
    Platform::SetUrlOpener([&sent](const QUrl &url) {
        sent = url;
        return true;
    });
    const QString subject =
        TechSupportSubject("", "Quelvar for Students", "5.1 rc1", "Quelvar", "en");
    QVERIFY(Platform::ComposeMail("help@example.com", subject, TechSupportBody()));
    Platform::SetUrlOpener({});
    // Fully decoded, so that the query compares with the plain subject and body texts.
    const QString query = sent.query(QUrl::FullyDecoded);
    QVERIFY(query.startsWith("subject=" + subject + "&body=Please describe your problem"));
    QVERIFY(query.endsWith("this will greatly improve the quality of our response. Thank you!"));
}

QTEST_GUILESS_MAIN(TestSupport)
#include "tst_support.moc"
