// Desktop hand-offs: which links are opened, how mail is encoded, where programs may come from.
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void webLinks_data();
    void webLinks();
    void mailIsFullyEncoded();
    void mailWithoutAddressOpensNothing();
    void programInFolder_data();
    void programInFolder();
    void shellOpenRefusesOtherSchemes();

private:
    QList<QUrl> opened_;
};

void TestShell::init()
{
    opened_.clear();
    Platform::SetUrlOpener([this](const QUrl &url) {
        opened_.append(url);
        return true;
    });
}

void TestShell::cleanup()
{
    Platform::SetUrlOpener({});
}

void TestShell::webLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://www.example.com/page" << true;
    QTest::newRow("https with query") << "https://example.com/a?b=c&d=e" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:a@example.com" << false;
    QTest::newRow("no scheme") << "www.example.com" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("http without host") << "http:///path" << false;
}

void TestShell::webLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(Platform::OpenWebLink(link), opens);
    QCOMPARE(opened_.size(), opens ? 1 : 0);
}

void TestShell::mailIsFullyEncoded()
{
    const QString subject = "[Quelvar-EN] Attn: Tech support question (Quelvar for Students version 5.1 rc1) & ?x=1";
    const QString body = "Line one\nline two & more?#%";
    QVERIFY(Platform::ComposeMail("support@example.com", subject, body));
    QCOMPARE(opened_.size(), 1);
    const QByteArray encoded = opened_.first().toEncoded();
    QVERIFY(encoded.startsWith("mailto:support@example.com?subject="));
    const QByteArray query = encoded.mid(encoded.indexOf('?') + 1);
    // Exactly two fields: nothing of the texts may add or split one.
    QCOMPARE(query.count('&'), 1);
    QCOMPARE(query.count('='), 2);
    QVERIFY(!query.contains(' '));
    QVERIFY(!query.contains('\n'));
    QVERIFY(!query.contains('#'));
    const QList<QByteArray> fields = query.split('&');
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0].mid(8))), subject);
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1].mid(5))), body);
}

void TestShell::mailWithoutAddressOpensNothing()
{
    QVERIFY(!Platform::ComposeMail("  ", "s", "b"));
    QVERIFY(opened_.isEmpty());
}

void TestShell::programInFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("found");
    QTest::newRow("program") << "help/viewer" << true;
    QTest::newRow("climbs out") << "../outside" << false;
    QTest::newRow("climbs out and back") << "help/../help/viewer" << true;
    QTest::newRow("absolute") << "/bin/sh" << false;
    QTest::newRow("link to outside") << "escape" << false;
    QTest::newRow("not executable") << "notes.txt" << false;
    QTest::newRow("missing") << "help/none" << false;
    QTest::newRow("folder") << "help" << false;
    QTest::newRow("empty") << "" << false;
}

void TestShell::programInFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, found);
    QTemporaryDir temp;
    const QString program = temp.filePath("program");
    QVERIFY(QDir().mkpath(program + "/help"));
    const auto makeFile = [](const QString &path, bool executable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    makeFile(program + "/help/viewer", true);
    makeFile(program + "/notes.txt", false);
    makeFile(temp.filePath("outside"), true);
    QVERIFY(QFile::link(temp.filePath("outside"), program + "/escape"));

    const QString result = Platform::ProgramInFolder(program, relative);
    QCOMPARE(!result.isEmpty(), found);
    if (found)
        QCOMPARE(result, QFileInfo(program + "/help/viewer").canonicalFilePath());
}

void TestShell::shellOpenRefusesOtherSchemes()
{
    QVERIFY(!Platform::ShellOpen("javascript:alert(1)", {}, QString()));
    QVERIFY(!Platform::ShellOpen("ftp://example.com/x", {}, QString()));
    QVERIFY(opened_.isEmpty());
    QVERIFY(Platform::ShellOpen("https://example.com/", {}, QString()));
    QCOMPARE(opened_.size(), 1);
    QTemporaryDir temp;
    QFile doc(temp.filePath("doc.qvw"));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.close();
    QVERIFY(Platform::ShellOpen("doc.qvw", {}, temp.path()));
    QCOMPARE(opened_.last(), QUrl::fromLocalFile(doc.fileName()));
    QVERIFY(!Platform::ShellOpen("missing.qvw", {}, temp.path()));
}

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
