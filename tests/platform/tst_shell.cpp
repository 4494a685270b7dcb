// Desktop hand-offs: which links are opened, how mail is encoded, where programs may come from.
#include "platform/ChildReaper.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks what the Platform functions hand to the desktop without opening anything there. init
// installs an opener that records each URL in opened_ and reports success, so a test can tell a
// refusal from a hand-off by the return value and the list together. Tests about the mail program
// instead put a fake xdg-mime first on PATH, and cleanup undoes both changes, as they affect the
// whole process. StartProgram is the exception: it runs a real shell and follows it until the
// ChildReaper has collected it.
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
    void startedProgramIsCollectedWhenItEnds();
    void mailProgramIsAskedOfTheDesktop_data();
    void mailProgramIsAskedOfTheDesktop();
    void mailWithoutAMailProgramIsRefused();

private:
    // Puts a stand-in xdg-mime first on the search path: it prints output
    // and ends with exitCode.
    void FakeMimeQuery(const QString &output, int exitCode);
    QTemporaryDir fakes_;
    // The search path to put back; empty means that PATH has not been changed.
    QByteArray path_;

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
    // An empty function brings back the desktop's own launcher and drops the recorder, which
    // refers to this object.
    Platform::SetUrlOpener({});
    if (!path_.isEmpty()) {
        qputenv("PATH", path_);
        path_.clear();
    }
}

void TestShell::FakeMimeQuery(const QString &output, int exitCode)
{
    // The file is shared by all rows of a test, so it is truncated and written anew for each.
    QFile script(fakes_.filePath("xdg-mime"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The output becomes a printf format inside single quotes. The backslash and n from a data row
    // therefore turn into a line end when the script runs, and an output must hold no single quote
    // or percent sign.
    script.write(
        QStringLiteral("#!/bin/sh\nprintf '%1'\nexit %2\n").arg(output).arg(exitCode).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    // Call this once per test: a second call would save the already extended path, and cleanup
    // would restore that one.
    path_ = qgetenv("PATH");
    qputenv("PATH", fakes_.path().toUtf8() + ':' + path_);
}

void TestShell::webLinks_data()
{
    // clang-format off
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
    // An accepted scheme is not enough; the link needs a host as well.
    QTest::newRow("http without host") << "http:///path" << false;
    // clang-format on
}

void TestShell::webLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(Platform::OpenWebLink(link), opens);
    // A refused link must not reach the opener either, so the return value alone would not do.
    QCOMPARE(opened_.size(), opens ? 1 : 0);
}

void TestShell::mailIsFullyEncoded()
{
    const QString subject =
        "[Quelvar-EN] Attn: Tech support question (Quelvar for Students version 5.1 rc1) & ?x=1";
    const QString body = "Line one\nline two & more?#%";
    QVERIFY(Platform::ComposeMail("support@example.com", subject, body));
    QCOMPARE(opened_.size(), 1);
    const QByteArray encoded = opened_.first().toEncoded();
    QVERIFY(encoded.startsWith("mailto:support@example.com?subject="));
    const QByteArray query = encoded.mid(encoded.indexOf('?') + 1);
    // Exactly two fields: nothing of the texts may add or split one.
    QCOMPARE(query.count('&'), 1);
    // One sign belongs to "subject=" and one to "body=". The subject's own "?x=1" would make a
    // third if it were not percent-encoded.
    QCOMPARE(query.count('='), 2);
    QVERIFY(!query.contains(' '));
    QVERIFY(!query.contains('\n'));
    QVERIFY(!query.contains('#'));
    const QList<QByteArray> fields = query.split('&');
    // The field names are skipped by length: "subject=" has 8 characters and "body=" has 5.
    // Decoding the rest must give the texts back unchanged, including the line break and the bare
    // percent sign.
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0].mid(8))), subject);
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1].mid(5))), body);
}

void TestShell::mailWithoutAddressOpensNothing()
{
    // An address of blanks counts as none.
    QVERIFY(!Platform::ComposeMail("  ", "s", "b"));
    QVERIFY(opened_.isEmpty());
}

void TestShell::programInFolder_data()
{
    // clang-format off
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("found");
    QTest::newRow("program") << "help/viewer" << true;
    QTest::newRow("climbs out") << "../outside" << false;
    // The path is judged by where it ends up, so a ".." that stays within the folder is accepted.
    QTest::newRow("climbs out and back") << "help/../help/viewer" << true;
    QTest::newRow("absolute") << "/bin/sh" << false;
    // The link lies inside the folder but its target does not, and the target decides.
    QTest::newRow("link to outside") << "escape" << false;
    QTest::newRow("not executable") << "notes.txt" << false;
    QTest::newRow("missing") << "help/none" << false;
    QTest::newRow("folder") << "help" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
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
    // Executable like the real viewer, so that its place is the only reason to refuse it.
    makeFile(temp.filePath("outside"), true);
    QVERIFY(QFile::link(temp.filePath("outside"), program + "/escape"));

    const QString result = Platform::ProgramInFolder(program, relative);
    QCOMPARE(!result.isEmpty(), found);
    // Both accepted rows lead to the same viewer, and the result is its canonical path, with ".."
    // already resolved.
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
    // A name without a scheme is looked up in the folder given last and reaches the opener as a
    // file URL. The file has to exist, as the refusal of missing.qvw shows.
    QVERIFY(Platform::ShellOpen("doc.qvw", {}, temp.path()));
    QCOMPARE(opened_.last(), QUrl::fromLocalFile(doc.fileName()));
    QVERIFY(!Platform::ShellOpen("missing.qvw", {}, temp.path()));
}

void TestShell::startedProgramIsCollectedWhenItEnds()
{
    QTemporaryDir folder;
    qint64 pid = 0;
    // The program writes where it runs and its session, then ends at once.
    QVERIFY(Platform::StartProgram(
        "/bin/sh", {"-c", "pwd > where.txt; cut -d' ' -f6 /proc/$$/stat > session.txt; exit 3"},
        folder.path(), &pid));
    QVERIFY(pid > 0);
    ChildReaper *reaper = ChildReaper::Instance();
    QVERIFY(reaper);
    // Ended and collected: no zombie is left under this program.
    const QString entry = QStringLiteral("/proc/%1").arg(pid);
    // On Linux an ended child keeps its /proc entry until its parent waits for it, so the entry's
    // disappearance shows that it both ended and was collected.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(entry), 10000);
    QTRY_COMPARE(reaper->Count(), 0);

    QFile where(folder.filePath("where.txt"));
    QVERIFY(where.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(where.readAll()).trimmed(),
             QFileInfo(folder.path()).canonicalFilePath());
    // The sixth field of /proc/PID/stat is the session id. The shell's name "(sh)" has no blank,
    // so cutting at blanks finds the right field. A session leader's id equals its own pid.
    QFile session(folder.filePath("session.txt"));
    QVERIFY(session.open(QIODevice::ReadOnly));
    // A session of its own, as a detached program has.
    QCOMPARE(session.readAll().trimmed().toLongLong(), pid);

    QVERIFY(!Platform::StartProgram(folder.filePath("missing"), {}));
    // A program that could not be started leaves nothing for the reaper to wait for.
    QCOMPARE(reaper->Count(), 0);
}

void TestShell::mailProgramIsAskedOfTheDesktop_data()
{
    // clang-format off
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("available");
    QTest::newRow("a mail program") << "thunderbird.desktop\\n" << 0 << true;
    QTest::newRow("none") << "" << 0 << false;
    QTest::newRow("only blanks") << "  \\n" << 0 << false;
    // A query that fails says nothing about the mail program, so mail is still allowed. A query
    // that succeeds with blank output means there is none.
    QTest::newRow("the query fails") << "" << 2 << true;
    // clang-format on
}

void TestShell::mailProgramIsAskedOfTheDesktop()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(bool, available);
    FakeMimeQuery(output, exitCode);
    QCOMPARE(Platform::MailProgramAvailable(), available);
}

void TestShell::mailWithoutAMailProgramIsRefused()
{
    // The desktop's own launcher: nothing is started when no mail program is set.
    Platform::SetUrlOpener({});
    // Status 0 without output is a clear answer that no mail program is set. Both ComposeMail and
    // a mailto link given to ShellOpen have to respect it.
    FakeMimeQuery(QString(), 0);
    QVERIFY(!Platform::ComposeMail("support@example.com", "s", "b"));
    QVERIFY(!Platform::ShellOpen("mailto:support@example.com", {}, QString()));
}

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
