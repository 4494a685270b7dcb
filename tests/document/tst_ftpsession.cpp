// The FTP session against a real server: login, folders, listings, uploads, cancelling, TLS and
// refused names.
#include "document/exam/FtpSession.h"
#include "support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::FtpTestServer;

namespace {

// Builds the login that the test server accepts. The port comes from the server, so the tests call
// it after Start(). Plain FTP is allowed because the server runs without TLS unless a test asks
// for it; tests that need another setting change the returned copy.
FtpAccount AccountOf(const FtpTestServer &server)
{
    FtpAccount account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = server.port();
    account.user = FtpTestServer::User;
    account.password = FtpTestServer::Password;
    account.allowPlain = true;
    return account;
}

// Waits for the end of the queued commands; returns their error flag.
bool RunToEnd(FtpSession &session)
{
    // The spy is made after the commands were queued, which works because they run from the event
    // loop and Done cannot come before wait(). Calling this with nothing queued would run into the
    // timeout.
    QSignalSpy done(&session, &FtpSession::Done);
    // The returned flag can only tell success from failure, so a session that never ends stops the
    // whole test program.
    if (!done.wait(30000))
        qFatal("the FTP session did not finish");
    return done.first().first().toBool();
}

// Leaves three entries at the top: "sub", which holds only "deeper", the empty "with space", and
// notes.txt with 5 bytes. Several tests count on these numbers.
void MakeTree(const QString &root)
{
    QDir(root).mkpath(QStringLiteral("sub/deeper"));
    QDir(root).mkpath(QStringLiteral("with space"));
    QFile file(root + QStringLiteral("/notes.txt"));
    file.open(QIODevice::WriteOnly);
    file.write("12345");
}

} // namespace

// Queues commands on a session, lets RunToEnd() run the event loop until Done, and then compares
// three views of the result: what the session reports, which commands the server received and
// which files lie in its folder. Every test starts its own server, since speed and TLS are options
// of Start(). The flag from RunToEnd() is true on error, so the tests expect false for success.
class FtpSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void logInStartsInTheServersFolder();
    void wrongPasswordFailsWithTheServersReason();
    void changeFolderFollowsTheServer_data();
    void changeFolderFollowsTheServer();
    void missingFolderKeepsTheCurrentOne();
    void listingReportsFoldersAndFiles();
    void uploadStoresTheContentUnderItsName();
    void uploadReplacesAnExistingFile();
    void cancelledUploadLeavesNoFile();
    void lineBreaksAreRefusedBeforeAnythingIsSent_data();
    void lineBreaksAreRefusedBeforeAnythingIsSent();
    void plainServerIsLeftBeforeTheUserNameWithoutConsent();
    void tlsIsUsedWhenTheServerOffersIt();
    void untrustedCertificateIsRefused();

private:
    std::unique_ptr<FtpTestServer> server_;
};

// Only creates the server, so that each test can start it with its own options. A new one per data
// row also means a new command log and folder.
void FtpSessionTest::init()
{
    server_ = std::make_unique<FtpTestServer>();
}

void FtpSessionTest::logInStartsInTheServersFolder()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    FtpSession session;
    QSignalSpy states(&session, &FtpSession::StateChanged);
    session.LogIn(AccountOf(*server_));
    QVERIFY(!RunToEnd(session));
    QCOMPARE(session.state(), FtpSession::LoggedIn);
    QCOMPARE(session.CurrentFolder(), QStringLiteral("/"));
    // The last state signalled has to match state(), so that a listener and a caller that asks see
    // the same.
    QCOMPARE(states.last().first().toInt(), int(FtpSession::LoggedIn));
    QVERIFY(server_->Commands().contains(QStringLiteral("USER ") + FtpTestServer::User));
}

void FtpSessionTest::wrongPasswordFailsWithTheServersReason()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    FtpSession session;
    FtpAccount account = AccountOf(*server_);
    account.password = QStringLiteral("wrong");
    session.LogIn(account);
    // Queued behind a login that will fail. It has to be dropped with it, which the check for
    // pending commands at the end confirms.
    session.List();
    QVERIFY(RunToEnd(session));
    QCOMPARE(session.state(), FtpSession::Unconnected);
    // 530 is the reply code for a refused login; the server's own text has to reach the user.
    QVERIFY2(session.ErrorText().contains(QStringLiteral("530")), qPrintable(session.ErrorText()));
    // A refusal by the server must not look like a cancel by the user.
    QVERIFY(!session.WasAborted());
    QVERIFY(!session.HasPendingCommands());
}

void FtpSessionTest::changeFolderFollowsTheServer_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("folder");
    QTest::newRow("relative") << QStringList{"sub"} << "/sub";
    QTest::newRow("two levels") << QStringList{"sub/deeper"} << "/sub/deeper";
    // The second name is relative to the folder that the first change reached.
    QTest::newRow("one after the other") << QStringList{"sub", "deeper"} << "/sub/deeper";
    QTest::newRow("up") << QStringList{"sub/deeper", ".."} << "/sub";
    // The server treats ".." at the top as staying there, so it is no error.
    QTest::newRow("up from the top") << QStringList{".."} << "/";
    QTest::newRow("absolute") << QStringList{"sub/deeper", "/with space"} << "/with space";
    // An empty name changes nothing but still reports the current folder.
    QTest::newRow("empty stays") << QStringList{"sub", ""} << "/sub";
    // clang-format on
}

void FtpSessionTest::changeFolderFollowsTheServer()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, folder);
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    MakeTree(server_->root());
    FtpSession session;
    QSignalSpy reported(&session, &FtpSession::FolderReported);
    session.LogIn(AccountOf(*server_));
    // Queued without waiting in between. The commands run in order, so each change starts from the
    // result of the one before.
    for (const QString &change : changes)
        session.ChangeFolder(change);
    QVERIFY(!RunToEnd(session));
    QCOMPARE(session.CurrentFolder(), folder);
    // One report for each change, the empty one included, and none for the login itself.
    QCOMPARE(reported.size(), changes.size());
    QCOMPARE(reported.last().first().toString(), folder);
}

void FtpSessionTest::missingFolderKeepsTheCurrentOne()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    MakeTree(server_->root());
    FtpSession session;
    session.LogIn(AccountOf(*server_));
    session.ChangeFolder(QStringLiteral("sub"));
    QVERIFY(!RunToEnd(session));
    session.ChangeFolder(QStringLiteral("nowhere"));
    // Queued behind a change that will be refused; the run as a whole has to end with an error.
    session.List();
    QVERIFY(RunToEnd(session));
    QCOMPARE(session.CurrentFolder(), QStringLiteral("/sub"));
    QVERIFY(session.ErrorText().contains(QStringLiteral("550")));
    // The connection stays usable after a refused command.
    int listed = 0;
    connect(&session, &FtpSession::EntryListed, this, [&listed] { ++listed; });
    session.List();
    QVERIFY(!RunToEnd(session));
    // "/sub" holds one entry and the top folder three, so 1 also shows which folder was listed.
    QCOMPARE(listed, 1);
}

void FtpSessionTest::listingReportsFoldersAndFiles()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    MakeTree(server_->root());
    // The session passes dot names on. Leaving them out is the dialog's part.
    QFile hidden(server_->root() + QStringLiteral("/.hidden"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    FtpSession session;
    QList<FtpEntry> entries;
    connect(&session, &FtpSession::EntryListed, this,
            [&entries](const FtpEntry &entry) { entries << entry; });
    session.LogIn(AccountOf(*server_));
    session.List();
    QVERIFY(!RunToEnd(session));
    // The map sorts by name, so the order in which the server lists its entries does not matter.
    // Comparing all keys also rules out entries for "." and "..".
    QMap<QString, FtpEntry> byName;
    for (const FtpEntry &entry : entries)
        byName.insert(entry.name, entry);
    QCOMPARE(byName.keys(), (QStringList{".hidden", "notes.txt", "sub", "with space"}));
    QVERIFY(byName["sub"].isFolder);
    QVERIFY(byName["with space"].isFolder);
    QVERIFY(!byName["notes.txt"].isFolder);
    QCOMPARE(byName["notes.txt"].size, qint64(5));
    QVERIFY(byName["notes.txt"].lastModified.isValid());
}

void FtpSessionTest::uploadStoresTheContentUnderItsName()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    MakeTree(server_->root());
    FtpSession session;
    QSignalSpy progress(&session, &FtpSession::DataTransferProgress);
    const QByteArray content(100000, 'x');
    session.LogIn(AccountOf(*server_));
    session.ChangeFolder(QStringLiteral("with space"));
    // The plain name has to land in the folder changed to just before, and both contain a blank.
    session.Upload(QStringLiteral("exam one.qve"), content);
    QVERIFY2(!RunToEnd(session), qPrintable(session.ErrorText()));
    QFile stored(server_->Path(QStringLiteral("/with space/exam one.qve")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), content);
    // Hidden files are included so that a leftover under a dot name would show up. Only the final
    // name may remain.
    QCOMPARE(
        QDir(server_->Path(QStringLiteral("/with space"))).entryList(QDir::Files | QDir::Hidden),
        QStringList{"exam one.qve"});
    QVERIFY(!progress.isEmpty());
    // The last report has to reach the full 100000 bytes, or a progress bar would stop short.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(content.size()));
}

void FtpSessionTest::uploadReplacesAnExistingFile()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    QFile old(server_->Path(QStringLiteral("/a.qve")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Longer than the new content on purpose: writing over it without cutting it would leave the
    // old end behind "new".
    old.write("old content that is longer");
    old.close();
    FtpSession session;
    session.LogIn(AccountOf(*server_));
    session.Upload(QStringLiteral("a.qve"), "new");
    QVERIFY2(!RunToEnd(session), qPrintable(session.ErrorText()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("new"));
}

void FtpSessionTest::cancelledUploadLeavesNoFile()
{
    FtpTestServer::Options slow;
    // At 20000 bytes a second the 2000000 bytes below take about 100 seconds, so the cancel surely
    // falls into the transfer.
    slow.uploadBytesPerSecond = 20000;
    QVERIFY2(server_->Start(slow), qPrintable(server_->error()));
    FtpSession session;
    session.LogIn(AccountOf(*server_));
    // The login is finished first, so that the spies made below record only the upload.
    QVERIFY(!RunToEnd(session));
    QSignalSpy progress(&session, &FtpSession::DataTransferProgress);
    QSignalSpy done(&session, &FtpSession::Done);
    session.Upload(QStringLiteral("big.qve"), QByteArray(2000000, 'x'));
    // Waits until some bytes have gone out. Cancelling earlier might stop the upload before the
    // server has anything to remove.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0, 20000);
    session.Abort();
    QVERIFY(done.wait(30000));
    // A cancel ends with the error flag set as well; WasAborted() is what tells it from a failure.
    QVERIFY(done.first().first().toBool());
    QVERIFY(session.WasAborted());
    QVERIFY(!QFile::exists(server_->Path(QStringLiteral("/big.qve"))));
    // The partial data is removed as well.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(server_->root()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                             10000);
}

void FtpSessionTest::lineBreaksAreRefusedBeforeAnythingIsSent_data()
{
    // clang-format off
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    const QString user = FtpTestServer::User;
    const QString password = FtpTestServer::Password;
    // A line break ends an FTP command, so the rest would reach the server as a command of its own
    // and delete notes.txt. The rows try this in each text that the session puts into a command,
    // with CR LF and with LF alone.
    QTest::newRow("folder") << user << password << "sub\r\nDELE notes.txt" << "";
    QTest::newRow("folder with LF only") << user << password << "sub\nDELE notes.txt" << "";
    QTest::newRow("file name") << user << password << "" << "a.qve\r\nDELE notes.txt";
    // Folder and name stay empty in the two login rows, since the login itself has to be refused.
    QTest::newRow("user name") << user + "\r\nDELE notes.txt" << password << "" << "";
    QTest::newRow("password") << user << password + "\nDELE notes.txt" << "" << "";
    // clang-format on
}

void FtpSessionTest::lineBreaksAreRefusedBeforeAnythingIsSent()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    MakeTree(server_->root());
    FtpSession session;
    FtpAccount account = AccountOf(*server_);
    const bool loginRefused = user != FtpTestServer::User || password != FtpTestServer::Password;
    account.user = user;
    account.password = password;
    session.LogIn(account);
    // For the other rows the login has to succeed first, so that its commands are part of the
    // count taken next. A login that will be refused stays queued until the final RunToEnd().
    if (!loginRefused)
        QVERIFY(!RunToEnd(session));
    const int before = server_->Commands().size();
    if (!folder.isEmpty())
        session.ChangeFolder(folder);
    if (!name.isEmpty())
        session.Upload(name, "data");
    QVERIFY(RunToEnd(session));
    QVERIFY(session.ErrorText().contains(QStringLiteral("line breaks")));
    // An unchanged count shows that the text was refused before any part of it was sent, not
    // turned down by the server.
    QCOMPARE(server_->Commands().size(), before);
    if (loginRefused)
        QCOMPARE(before, 0);
    // The file named in each row's second line has to be still there.
    QVERIFY(QFile::exists(server_->Path(QStringLiteral("/notes.txt"))));
}

void FtpSessionTest::plainServerIsLeftBeforeTheUserNameWithoutConsent()
{
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    FtpSession session;
    FtpAccount account = AccountOf(*server_);
    account.allowPlain = false;
    session.LogIn(account);
    QVERIFY(RunToEnd(session));
    // Tells this end from other failures, so that a caller can ask for consent and try again.
    QVERIFY(session.TlsNotOffered());
    QCOMPARE(session.state(), FtpSession::Unconnected);
    // The question for TLS is the only thing the server may have received: no user name and no
    // password.
    for (const QString &command : server_->Commands())
        QVERIFY2(command.startsWith(QStringLiteral("AUTH")), qPrintable(command));
    // With consent the same server is used without encryption.
    account.allowPlain = true;
    // The same session is used again after the failure, and its TlsNotOffered() flag has to be
    // cleared by the new login.
    session.LogIn(account);
    QVERIFY(!RunToEnd(session));
    QVERIFY(!session.TlsNotOffered());
}

void FtpSessionTest::tlsIsUsedWhenTheServerOffersIt()
{
    FtpTestServer::Options tls;
    tls.tls = true;
    QVERIFY2(server_->Start(tls), qPrintable(server_->error()));
    MakeTree(server_->root());
    FtpSession session;
    FtpAccount account = AccountOf(*server_);
    // Even where plain FTP would be allowed, the offered TLS is taken: this
    // server refuses every command outside TLS.
    account.allowPlain = true;
    // Makes the session accept the test server's certificate. Without it the login is refused, as
    // the next test shows.
    account.extraCertificates = server_->certificate();
    QList<FtpEntry> entries;
    connect(&session, &FtpSession::EntryListed, this,
            [&entries](const FtpEntry &entry) { entries << entry; });
    session.LogIn(account);
    session.ChangeFolder(QStringLiteral("sub"));
    session.List();
    session.Upload(QStringLiteral("t.qve"), "over tls");
    QVERIFY2(!RunToEnd(session), qPrintable(session.ErrorText()));
    // The listing runs before the upload, so it has only "deeper" and not t.qve.
    QCOMPARE(entries.size(), 1);
    QVERIFY(QFile::exists(server_->Path(QStringLiteral("/sub/t.qve"))));
    const QStringList commands = server_->Commands();
    // TLS has to be asked for before anything else, or the user name would go out unencrypted.
    QCOMPARE(commands.first(), QStringLiteral("AUTH TLS"));
    // Encrypted data is asked for first; this server encrypts only the login.
    QVERIFY(commands.contains(QStringLiteral("PROT P")));
}

void FtpSessionTest::untrustedCertificateIsRefused()
{
    FtpTestServer::Options tls;
    tls.tls = true;
    QVERIFY2(server_->Start(tls), qPrintable(server_->error()));
    FtpSession session;
    // The account allows plain FTP but does not include the server's certificate. The session has
    // to fail here and not fall back to plain, so the user name is never sent.
    session.LogIn(AccountOf(*server_));
    QVERIFY(RunToEnd(session));
    // TLS was offered and its certificate refused, which is a different case from a server without
    // TLS.
    QVERIFY(!session.TlsNotOffered());
    QVERIFY(!server_->Commands().contains(QStringLiteral("USER ") + FtpTestServer::User));
}

// The session needs an event loop but no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(FtpSessionTest)
#include "tst_ftpsession.moc"
