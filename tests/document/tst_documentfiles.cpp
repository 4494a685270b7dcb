// Document names and transfers: local files written whole or not at all, FTP and HTTP addresses,
// log-ins kept out of sight.
#include "document/files/DocumentTransfer.h"
#include "document/files/FileFilters.h"
#include "document/files/FileNames.h"
#include "support/FtpTestServer.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The child process of the interrupted-save test writes this file over and
// over until it is killed.
const char *const kSaveLoopVariable = "QUELVAR_SAVE_LOOP";
constexpr int kLargeDocument = 8 * 1024 * 1024;

QByteArray LargeDocument(char filler)
{
    return "<workspace>" + QByteArray(kLargeDocument, filler) + "</workspace>";
}

int RunSaveLoop(const QString &name)
{
    for (int round = 0;; ++round)
        DocumentTransfer::Write(name, LargeDocument(round % 2 ? 'B' : 'A'));
}

QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DocumentFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileNameFromPath_data();
    void fileNameFromPath();
    void remoteNamesFromTheSaveDialog_data();
    void remoteNamesFromTheSaveDialog();
    void logInsNeverShow_data();
    void logInsNeverShow();
    void filterExtensions_data();
    void filterExtensions();
    void localNamesWithSpecialCharactersRoundTrip_data();
    void localNamesWithSpecialCharactersRoundTrip();
    void failedLocalWriteKeepsTheOldFile();
    void missingFileSaysWhy();
    void killedSaveLeavesOldOrNewFileNeverABrokenOne();
    void ftpSaveAndOpen();
    void ftpLogInGoesInClearOnlyWithConsent();
    void httpOpenAndFailure();

private:
    QTemporaryDir home_;
    QTemporaryDir folder_;
};

void DocumentFilesTest::initTestCase()
{
    TestSupport::IsolateUserSettings(home_.path());
    QVERIFY(folder_.isValid());
}

void DocumentFilesTest::fileNameFromPath_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("folders") << "/home/t/work/a.qvw"
                             << "a.qvw";
    QTest::newRow("no slash") << "a.qvw"
                              << "a.qvw";
    QTest::newRow("only leading slash") << "/a.qvw"
                                        << "/a.qvw";
    QTest::newRow("address") << "ftp://host/dir/b.qps"
                             << "b.qps";
    QTest::newRow("backslashes are no separators") << "C:\\docs\\c.qvw"
                                                   << "C:\\docs\\c.qvw";
    // clang-format on
}

void DocumentFilesTest::fileNameFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(FileNameFromPath(path), name);
}

void DocumentFilesTest::remoteNamesFromTheSaveDialog_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("dialog folder in front") << "C:/docs/ftp:/host/a.qvw"
                                            << "ftp://host/a.qvw";
    QTest::newRow("typed with one slash") << "ftp:/server/dir/a.qvw"
                                          << "ftp://server/dir/a.qvw";
    QTest::newRow("http in capitals") << "/home/t/HTTP:/host/x.qvw"
                                      << "HTTP://host/x.qvw";
    QTest::newRow("complete address") << "ftp://host/a.qvw"
                                      << "ftp://host/a.qvw";
    QTest::newRow("local") << "/home/t/a.qvw"
                           << "/home/t/a.qvw";
    // clang-format on
}

void DocumentFilesTest::remoteNamesFromTheSaveDialog()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QCOMPARE(NormalizeRemoteName(answer), name);
}

void DocumentFilesTest::logInsNeverShow_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user and password") << "ftp://teacher:s3cret@host:2121/exams/a.qve"
                                       << "ftp://host:2121/exams/a.qve";
    QTest::newRow("password with @") << "ftp://t:p@ss@host/a.qvw"
                                     << "ftp://host/a.qvw";
    QTest::newRow("user only") << "http://someone@host/a.qvw"
                               << "http://host/a.qvw";
    QTest::newRow("no log-in") << "ftp://host/a@b.qvw"
                               << "ftp://host/a@b.qvw";
    QTest::newRow("local name with @") << "/home/t/me:x@y.qvw"
                                       << "/home/t/me:x@y.qvw";
    // clang-format on
}

void DocumentFilesTest::logInsNeverShow()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(NameWithoutCredentials(name), shown);
}

void DocumentFilesTest::filterExtensions_data()
{
    // clang-format off
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::newRow("workspace") << WorkspaceFileFilter() << ".qvw";
    QTest::newRow("exam") << ExamFileFilter() << ".qve";
    QTest::newRow("problem set") << ProblemSetFileFilter() << ".qps";
    QTest::newRow("template") << TemplateFileFilter() << ".qpt";
    QTest::newRow("MathML") << MathMLFileFilter() << ".xhtml";
    // clang-format on
}

void DocumentFilesTest::filterExtensions()
{
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QCOMPARE(FilterExtension(filter), extension);
}

void DocumentFilesTest::localNamesWithSpecialCharactersRoundTrip_data()
{
    // clang-format off
    QTest::addColumn<QString>("fileName");
    QTest::newRow("percent") << "50% done.qvw";
    QTest::newRow("escaped-looking percent") << "a%2523b%25.qvw";
    QTest::newRow("hash") << "unit #3.qvw";
    QTest::newRow("question mark") << "why?.qvw";
    QTest::newRow("all three") << "%#?.qvw";
    // clang-format on
}

void DocumentFilesTest::localNamesWithSpecialCharactersRoundTrip()
{
    QFETCH(QString, fileName);
    const QString name = folder_.filePath(fileName);
    const QByteArray bytes = "<workspace currentPage=\"0\"/>\n";
    QVERIFY(DocumentTransfer::Write(name, bytes).ok);
    QVERIFY(QFile::exists(name));
    QCOMPARE(QDir(folder_.path()).entryList({fileName}, QDir::Files), QStringList{fileName});
    const DocumentTransfer::Result read = DocumentTransfer::Read(name);
    QVERIFY(read.ok);
    QCOMPARE(read.bytes, bytes);
}

void DocumentFilesTest::failedLocalWriteKeepsTheOldFile()
{
    const QString name = folder_.filePath(QStringLiteral("kept.qvw"));
    QVERIFY(DocumentTransfer::Write(name, "old").ok);
    // A folder that does not exist cannot take the side file.
    const DocumentTransfer::Result failed =
        DocumentTransfer::Write(folder_.filePath(QStringLiteral("missing/kept.qvw")), "new");
    QVERIFY(!failed.ok);
    QVERIFY(!failed.detail.isEmpty());
    QCOMPARE(ReadAll(name), QByteArray("old"));
    // A name that is a folder is not replaced either.
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("folder.qvw")));
    QVERIFY(!DocumentTransfer::Write(folder_.filePath(QStringLiteral("folder.qvw")), "new").ok);
    QVERIFY(QFileInfo(folder_.filePath(QStringLiteral("folder.qvw"))).isDir());
}

void DocumentFilesTest::missingFileSaysWhy()
{
    const DocumentTransfer::Result read =
        DocumentTransfer::Read(folder_.filePath(QStringLiteral("none.qvw")));
    QVERIFY(!read.ok);
    QVERIFY(!read.detail.isEmpty());
}

void DocumentFilesTest::killedSaveLeavesOldOrNewFileNeverABrokenOne()
{
    const QString name = folder_.filePath(QStringLiteral("large.qvw"));
    const QByteArray first = LargeDocument('A');
    const QByteArray second = LargeDocument('B');
    QVERIFY(DocumentTransfer::Write(name, first).ok);
    for (int round = 0; round < 4; ++round) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kSaveLoopVariable), name);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(writer.waitForStarted());
        QTest::qWait(300 + 170 * round);
        writer.kill(); // SIGKILL: no handler runs, the write stops where it is
        QVERIFY(writer.waitForFinished());
        const QByteArray now = ReadAll(name);
        QVERIFY2(now == first || now == second,
                 qPrintable(QStringLiteral("%1 bytes").arg(now.size())));
    }
}

void DocumentFilesTest::ftpSaveAndOpen()
{
    TestSupport::FtpTestServer server;
    if (!server.Start())
        QSKIP(qPrintable(server.error()));
    QVERIFY(QDir().mkpath(server.Path(QStringLiteral("/exams"))));
    const QString name =
        QStringLiteral("ftp://%1:%2@127.0.0.1:%3/exams/unit %#?.qvw")
            .arg(TestSupport::FtpTestServer::User, TestSupport::FtpTestServer::Password)
            .arg(server.port());
    QStringList asked;
    const auto consent = [&asked](const QString &host) {
        asked << host;
        return true;
    };
    const QByteArray bytes = "<workspace currentPage=\"0\"/>\n";
    const DocumentTransfer::Result written = DocumentTransfer::Write(name, bytes, consent);
    QVERIFY2(written.ok, qPrintable(written.detail));
    QCOMPARE(ReadAll(server.Path(QStringLiteral("/exams/unit %#?.qvw"))), bytes);
    QCOMPARE(asked.value(0), QStringLiteral("127.0.0.1"));
    const DocumentTransfer::Result read = DocumentTransfer::Read(name, consent);
    QVERIFY2(read.ok, qPrintable(read.detail));
    QCOMPARE(read.bytes, bytes);
    QVERIFY(!DocumentTransfer::Read(
                 QStringLiteral("ftp://127.0.0.1:%1/exams/none.qvw").arg(server.port()))
                 .ok);
}

void DocumentFilesTest::ftpLogInGoesInClearOnlyWithConsent()
{
    TestSupport::FtpTestServer server;
    if (!server.Start())
        QSKIP(qPrintable(server.error()));
    const QString name =
        QStringLiteral("ftp://%1:%2@127.0.0.1:%3/a.qvw")
            .arg(TestSupport::FtpTestServer::User, TestSupport::FtpTestServer::Password)
            .arg(server.port());
    const DocumentTransfer::Result refused =
        DocumentTransfer::Write(name, "<workspace/>", [](const QString &) { return false; });
    QVERIFY(!refused.ok);
    QVERIFY(!refused.detail.isEmpty());
    QVERIFY(!QFile::exists(server.Path(QStringLiteral("/a.qvw"))));
    for (const QString &command : server.Commands())
        QVERIFY2(!command.startsWith(QLatin1String("PASS")), qPrintable(command));
}

void DocumentFilesTest::httpOpenAndFailure()
{
    TestSupport::LocalHttpServer server;
    QVERIFY(server.Start());
    const QByteArray bytes = "<workspace currentPage=\"0\"><Problem/></workspace>\n";
    server.Serve(QStringLiteral("/shared/a.qvw"), bytes);
    const DocumentTransfer::Result read =
        DocumentTransfer::Read(server.BaseUrl() + QStringLiteral("shared/a.qvw"));
    QVERIFY2(read.ok, qPrintable(read.detail));
    QCOMPARE(read.bytes, bytes);
    const DocumentTransfer::Result missing =
        DocumentTransfer::Read(server.BaseUrl() + QStringLiteral("none.qvw"));
    QVERIFY(!missing.ok);
    QVERIFY(!missing.detail.isEmpty());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kSaveLoopVariable)) {
        QCoreApplication application(argc, argv);
        return RunSaveLoop(qEnvironmentVariable(kSaveLoopVariable));
    }
    QCoreApplication application(argc, argv);
    DocumentFilesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentfiles.moc"
