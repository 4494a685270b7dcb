// Installer downloads against a local server: complete, short, cancelled and unwritable files;
// nothing is started.
#include "app/MessageCatalogue.h"
#include "app/ProductIdentity.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxRecorder.h"
#include "ui/MessageBox.h"
#include "window/ApplicationWindow.h"
#include "window/Downloader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using TestSupport::LocalHttpServer;
using TestSupport::MessageBoxRecorder;

// Lets QVariant hold a Reply, which addColumn and QFETCH need for the "reply" column in the
// download rows. The macro has to stand outside every namespace and ahead of its first use.
Q_DECLARE_METATYPE(TestSupport::LocalHttpServer::Reply)

namespace {

// The letters repeat every 23 bytes: byte 0 is 'A', byte 22 is 'W', byte 23 is 'A' again. 23 does
// not divide the piece sizes used here, so a lost or doubled piece shifts what follows: 65536
// leaves 9 over, 1024 leaves 12. A comparison of the whole body then fails, which it would not
// with constant bytes.
QByteArray Installer(int size)
{
    QByteArray body(size, '\0');
    for (int i = 0; i < size; ++i)
        body[i] = char('A' + i % 23);
    return body;
}

// Hidden entries and folders count too, so a partial file left under a dotted or temporary name
// shows up in the callers' checks.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// QVERIFY returns only from this helper: a file that cannot be opened marks the test as failed,
// but the caller carries on with its next line.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Cancels the downloader's dialog once the server has the request.
void CancelOnRequest(LocalHttpServer &server, QObject *context)
{
    // The connection ends when either the server or the context object goes, so passing the test
    // object as context is enough, although it outlives each test's server.
    QObject::connect(&server, &LocalHttpServer::requestReceived, context, [] {
        // The downloader is looked up among the top-level widgets because the window tests have no
        // pointer to the dialog. The wait lets the request handler return first and is short
        // beside the reply: 1 MiB in pieces of 1024 bytes is 1024 pieces, about 20 seconds at 20
        // ms each.
        QTimer::singleShot(100, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *downloader = qobject_cast<Downloader *>(widget))
                    downloader->cancel();
        });
    });
}

LocalHttpServer::Reply Slow(const QByteArray &body)
{
    LocalHttpServer::Reply reply;
    reply.body = body;
    reply.chunkSize = 1024;
    reply.chunkDelayMs = 20;
    return reply;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for its namesake. The slots share one data folder, so a test that needs an
// installer absent or present has to arrange that itself.
class TestInstallerDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void download_data();
    void download();
    void cancelledDownloadLeavesNoFile();
    void unwritableFileIsReported();
    void shortWriteFails();
    void cancelledWindowDownloadIsSilent();
    void failedWindowDownloadIsReported();
    void downloadedInstallerIsSavedNotStarted_data();
    void downloadedInstallerIsSavedNotStarted();
    void missingInstallerIsReported();
    void installerArgumentsStayWhole();
    void oldInstallersAreRemoved();

private:
    // Belongs to the test object, so the folder lasts through all the slots and is deleted with
    // its contents at the end of the run.
    QTemporaryDir userData;
};

void TestInstallerDownload::initTestCase()
{
    // Installers land in the per-user data folder: a private one here.
    qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    // Tests below write and delete installers in this folder. If the variable had no effect they
    // would touch the user's own files; a failure here keeps Qt Test from running the other slots.
    QVERIFY(ProgramDataFolder().startsWith(userData.path()));
}

void TestInstallerDownload::download_data()
{
    // clang-format off
    QTest::addColumn<LocalHttpServer::Reply>("reply");
    // True puts a file at the target path before the download starts.
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("result");

    LocalHttpServer::Reply whole;
    whole.body = Installer(200000);
    QTest::newRow("complete") << whole << false << int(Downloader::Done);
    QTest::newRow("complete replaces an older file") << whole << true << int(Downloader::Done);
    // 200000 bytes in pieces of 65536 make three full pieces and a last one of 3392 bytes, so the
    // short final piece is covered too.
    LocalHttpServer::Reply pieces = whole;
    pieces.chunkSize = 65536;
    pieces.chunkDelayMs = 5;
    QTest::newRow("complete in pieces") << pieces << false << int(Downloader::Done);
    LocalHttpServer::Reply shortBody;
    shortBody.body = Installer(5000);
    // 4000 of the announced bytes never come. The bytes that did arrive must not pass for a
    // finished installer.
    shortBody.declaredLength = 9000;
    QTest::newRow("shorter than announced") << shortBody << true << int(Downloader::ReplyError);
    LocalHttpServer::Reply notFound;
    notFound.status = 404;
    notFound.body = "missing";
    QTest::newRow("not found") << notFound << true << int(Downloader::ReplyError);
    // The reply has a body that could be saved like any other, so the status alone has to turn it
    // down.
    LocalHttpServer::Reply moved;
    moved.status = 301;
    moved.body = "moved";
    QTest::newRow("a redirect page is no installer") << moved << false << int(Downloader::ReplyError);
    // clang-format on
}

void TestInstallerDownload::download()
{
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(bool, oldFile);
    QFETCH(int, result);

    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/Update-en.exe"), reply);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quelvar Update.exe"));
    if (oldFile)
        WriteFile(path, "an older installer");

    Downloader downloader;
    // The result is compared as soon as Download returns, so the call has to run until the
    // transfer is over.
    QCOMPARE(downloader.Download(path, QUrl(server.BaseUrl() + QStringLiteral("Update-en.exe"))),
             result);
    if (result == Downloader::Done) {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), reply.body);
        // The folder must hold this one name only: neither a temporary file nor a second copy may
        // stay behind.
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("Quelvar Update.exe")});
    } else {
        // Holds for the rows with an older file as well: after a failed download the previous
        // installer is gone too, not kept.
        QVERIFY(Entries(folder.path()).isEmpty());
    }
}

void TestInstallerDownload::cancelledDownloadLeavesNoFile()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/Update-en.exe"), Slow(Installer(1 << 20)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quelvar Update.exe"));
    CancelOnRequest(server, this);

    Downloader downloader;
    QCOMPARE(downloader.Download(path, QUrl(server.BaseUrl() + QStringLiteral("Update-en.exe"))),
             int(Downloader::Cancelled));
    QVERIFY(Entries(folder.path()).isEmpty());
}

void TestInstallerDownload::unwritableFileIsReported()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/Update-en.exe"), Installer(100));
    QTemporaryDir folder;
    Downloader downloader;
    // The subfolder is never created, so the target cannot be opened. The empty request list below
    // shows that the file is tried before the server is asked.
    QCOMPARE(downloader.Download(folder.filePath(QStringLiteral("no folder/Quelvar Update.exe")),
                                 QUrl(server.BaseUrl() + QStringLiteral("Update-en.exe"))),
             int(Downloader::CannotWrite));
    QVERIFY(server.requests().isEmpty());
}

void TestInstallerDownload::shortWriteFails()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/Update-en.exe"), Installer(1 << 20));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quelvar Update.exe"));

    // A file size limit makes the disk refuse bytes part-way, as a full
    // disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write fails with an error instead, and the downloader can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards. 64 KiB is a sixteenth of the 1 MiB body, so the limit is met well
    // before the end.
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = -1;
    {
        // The inner block destroys the downloader while the limit still holds, so whatever it
        // writes on closing meets the same limit.
        Downloader downloader;
        result =
            downloader.Download(path, QUrl(server.BaseUrl() + QStringLiteral("Update-en.exe")));
    }
    // The limit and the signal handler are put back before the result is checked, because a
    // failing QCOMPARE leaves the function at once and later tests would inherit the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(result, int(Downloader::CannotWrite));
    QVERIFY(Entries(folder.path()).isEmpty());
}

void TestInstallerDownload::cancelledWindowDownloadIsSilent()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/Update-en.exe"), Slow(Installer(1 << 20)));
    ApplicationWindow window;
    window.SetUpdateAddress(server.BaseUrl());
    window.SetAutoUpdate(false);
    MessageBoxRecorder boxes;
    CancelOnRequest(server, this);

    window.DownloadNewVersion();
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/Update-en.exe")});
    QVERIFY(!QFile::exists(UpdateInstallerPath(ProgramDataFolder())));
    QVERIFY(boxes.shown().isEmpty());
    // The flag was cleared before the download, so finding it set shows that DownloadNewVersion
    // turns it on even when the user cancels.
    QVERIFY(window.AutoUpdate());
}

void TestInstallerDownload::failedWindowDownloadIsReported()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    ApplicationWindow window;
    window.SetUpdateAddress(server.BaseUrl());
    MessageBoxRecorder boxes;

    window.DownloadDemos();
    // Nothing was served under this path, so the download fails. The list must hold exactly one
    // request, which also rules out a second try.
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/DemoUpdate-en.exe")});
    QCOMPARE(boxes.texts(), QStringList{MessageText(225)});
    QCOMPARE(boxes.shown().first().caption, ProgramCaption + QStringLiteral(" - Error"));
    QVERIFY(!QFile::exists(TutorsInstallerPath(ProgramDataFolder())));
}

void TestInstallerDownload::downloadedInstallerIsSavedNotStarted_data()
{
    // clang-format off
    QTest::addColumn<bool>("demos");
    QTest::newRow("program installer") << false;
    QTest::newRow("tutors installer") << true;
    // clang-format on
}

void TestInstallerDownload::downloadedInstallerIsSavedNotStarted()
{
    QFETCH(bool, demos);
    QTemporaryDir scratch;
    const QString marker = scratch.filePath(QStringLiteral("installer ran"));
    // Were the installer ever started, it would leave the marker.
    const QByteArray script = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(demos ? QStringLiteral("/DemoUpdate-en.exe") : QStringLiteral("/Update-en.exe"),
                 script);
    ApplicationWindow window;
    window.SetUpdateAddress(server.BaseUrl());
    window.NewWorksheet();
    MessageBoxRecorder boxes;

    if (demos)
        window.DownloadDemos();
    else
        window.DownloadNewVersion();
    const QString path =
        demos ? TutorsInstallerPath(ProgramDataFolder()) : UpdateInstallerPath(ProgramDataFolder());
    QVERIFY(QFile::exists(path));
    QCOMPARE(boxes.shown().size(), 1);
    // The box must name the full path, written with the platform's separators, so that the user
    // can find the saved file.
    QVERIFY2(boxes.shown().first().text.contains(QDir::toNativeSeparators(path)),
             qPrintable(boxes.texts().join('\n')));
    QVERIFY(boxes.shown().first().text.contains(QStringLiteral("Windows program")));

    // Even an executable file in its place is only reported.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    boxes.clear();
    if (demos)
        window.InstallDemos();
    else
        window.InstallLatestVersion();
    QCOMPARE(boxes.shown().size(), 1);
    // A started process runs beside the test, so the marker is looked for only after it has had
    // time to appear.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(window.Tabs());
    // The data folder is shared with the other tests and rows, so the installer is taken away
    // again.
    QFile::remove(path);
}

void TestInstallerDownload::missingInstallerIsReported()
{
    ApplicationWindow window;
    MessageBoxRecorder boxes;
    // Clears what an earlier test may have left in the shared folder. Each of the two install
    // calls then has to report on its own, hence the same message twice.
    window.RemoveOldInstallers();
    window.InstallLatestVersion();
    window.InstallDemos();
    QCOMPARE(boxes.texts(), QStringList() << MessageText(226) << MessageText(226));
    QCOMPARE(boxes.shown().first().caption, ProgramCaption + QStringLiteral(" - Error"));
}

void TestInstallerDownload::installerArgumentsStayWhole()
{
    const QString folder = QStringLiteral("/opt/My \"Quelvar\" & co; rm -rf x");
    // The plus binds tighter than the stream operator, so "/DIR=" and the folder form one
    // argument. Quotes, spaces, '&' and ';' must pass through unchanged, with nothing escaped or
    // split.
    QCOMPARE(ApplicationWindow::InstallerArguments(folder, QStringLiteral("es")),
             QStringList() << QStringLiteral("/SILENT") << QStringLiteral("/DIR=") + folder
                           << QStringLiteral("/LANG=es"));
}

void TestInstallerDownload::oldInstallersAreRemoved()
{
    const QString folder = ProgramDataFolder();
    WriteFile(UpdateInstallerPath(folder), "old");
    WriteFile(TutorsInstallerPath(folder), "old");
    ApplicationWindow window;
    // Both kinds of installer go in one call, whatever their contents: the files hold only the
    // word "old".
    window.RemoveOldInstallers();
    QVERIFY(!QFile::exists(UpdateInstallerPath(folder)));
    QVERIFY(!QFile::exists(TutorsInstallerPath(folder)));
}

// The windows and dialogs need the application object this macro creates. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestInstallerDownload)
#include "tst_installerdownload.moc"
