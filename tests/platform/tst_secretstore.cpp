// The keyring through secret-tool: argument lists, the secret only on standard input, declining
// without it.
#include "platform/DesktopSecretStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in for secret-tool: records its arguments one a line and what
// came on standard input, and answers lookups with the stored text.
const char kFakeTool[] = R"SH(#!/bin/sh
folder=$(dirname "$0")
: > "$folder/arguments"
for argument in "$@"; do printf '%s\n' "$argument" >> "$folder/arguments"; done
case "$1" in
  store) cat > "$folder/secret" ;;
  lookup) [ -f "$folder/secret" ] || exit 1; cat "$folder/secret" ;;
  clear) rm -f "$folder/secret" ;;
esac
exit "$(cat "$folder/exit" 2>/dev/null || echo 0)"
)SH";

} // namespace

// Runs DesktopSecretStore against the script above, which leaves its traces as files beside
// itself: "arguments" for the latest call, "secret" for the stored text. A test can write a file
// "exit" to choose the status the script ends with.
class SecretStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storeSendsTheSecretOnlyOnStandardInput();
    void lookupAndClearUseTheSameAttributes();
    void failingKeyringKeepsNothing();
    void withoutTheProgramNothingIsRemembered();

private:
    QString Read(const QString &name) const;
    QStringList Arguments() const
    {
        // The script writes one argument a line, so splitting at line ends gives the list back.
        // Skipping empty parts drops the piece after the last line end; an empty argument would
        // vanish as well.
        return Read(QStringLiteral("arguments")).split('\n', Qt::SkipEmptyParts);
    }

    std::unique_ptr<QTemporaryDir> folder_;
    QString tool_;
    // Blanks, a semicolon and a slash are in the values on purpose: they would break apart if a
    // shell ever read the command line.
    const SecretStore::Attributes attributes_{{"server", "ftp.school.example; rm -rf /"},
                                              {"user", "mr smith"}};
};

void SecretStoreTest::init()
{
    // Replacing the pointer deletes the previous test's folder, so no stored secret or exit status
    // carries over.
    folder_ = std::make_unique<QTemporaryDir>();
    tool_ = QDir(folder_->path()).filePath(QStringLiteral("secret-tool"));
    QFile tool(tool_);
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write(kFakeTool);
    // Closing writes out the buffered script before a test runs it.
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString SecretStoreTest::Read(const QString &name) const
{
    QFile file(QDir(folder_->path()).filePath(name));
    // A file that was never written reads as an empty string, so a missing trace fails the
    // comparison that expects it.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void SecretStoreTest::storeSendsTheSecretOnlyOnStandardInput()
{
    DesktopSecretStore store(tool_);
    QVERIFY(store.HasProgram());
    QVERIFY(store.Store(attributes_, QStringLiteral("FTP password"), QStringLiteral("p@ss word")));
    QCOMPARE(Read(QStringLiteral("secret")), QStringLiteral("p@ss word"));
    // Each attribute stays one argument, whatever it holds.
    QCOMPARE(Arguments(), (QStringList{"store", "--label", "FTP password", "server",
                                       "ftp.school.example; rm -rf /", "user", "mr smith"}));
    QVERIFY(!Read(QStringLiteral("arguments")).contains(QStringLiteral("p@ss")));
}

void SecretStoreTest::lookupAndClearUseTheSameAttributes()
{
    DesktopSecretStore store(tool_);
    QVERIFY(store.Store(attributes_, QStringLiteral("label"), QStringLiteral("secret")));
    QCOMPARE(store.Lookup(attributes_), QStringLiteral("secret"));
    // Read before Clear runs, because the script empties its record at the start of each call.
    QCOMPARE(Arguments(),
             (QStringList{"lookup", "server", "ftp.school.example; rm -rf /", "user", "mr smith"}));
    QVERIFY(store.Clear(attributes_));
    QCOMPARE(Arguments().first(), QStringLiteral("clear"));
    // The secret file is gone, so the script's lookup ends with status 1, which the store turns
    // into an empty string.
    QCOMPARE(store.Lookup(attributes_), QString());
}

void SecretStoreTest::failingKeyringKeepsNothing()
{
    QFile exit(QDir(folder_->path()).filePath(QStringLiteral("exit")));
    QVERIFY(exit.open(QIODevice::WriteOnly));
    // The script still does its work and then ends with 1. Store has written the text by then, and
    // Lookup prints it, so both results below must follow the exit status: false, and an empty
    // string despite the output.
    exit.write("1");
    exit.close();
    DesktopSecretStore store(tool_);
    QVERIFY(!store.Store(attributes_, QStringLiteral("label"), QStringLiteral("secret")));
    QCOMPARE(store.Lookup(attributes_), QString());
}

void SecretStoreTest::withoutTheProgramNothingIsRemembered()
{
    // Two ways to be without the tool: no path at all, which HasProgram reports, and a path where
    // no file exists, which shows when Store fails.
    DesktopSecretStore none{QString()};
    QVERIFY(!none.HasProgram());
    QVERIFY(!none.Store(attributes_, QStringLiteral("label"), QStringLiteral("secret")));
    QCOMPARE(none.Lookup(attributes_), QString());
    DesktopSecretStore missing(QDir(folder_->path()).filePath(QStringLiteral("absent")));
    QVERIFY(!missing.Store(attributes_, QStringLiteral("label"), QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(SecretStoreTest)
#include "tst_secretstore.moc"
