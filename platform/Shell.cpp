// Hand-offs to the desktop: web links, mail, documents and helper programs.
#include "platform/Shell.h"

#include "platform/ChildReaper.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <spawn.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

std::function<bool(const QUrl &)> &UrlOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

bool OpenUrl(const QUrl &url)
{
    if (UrlOpener())
        return UrlOpener()(url);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 &&
        !MailProgramAvailable())
        return false;
    return QDesktopServices::openUrl(url);
}

bool IsWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace

bool MailProgramAvailable()
{
    // The desktop's launcher starts even when nothing handles mail, and then
    // fails out of sight; the MIME database says whether a program is set.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
           !process.readAllStandardOutput().trimmed().isEmpty();
}

QString LocalDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

bool OpenWebLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!IsWebUrl(url))
        return false;
    return OpenUrl(url);
}

QUrl MailtoUrl(const QString &address, const QString &subject, const QString &body)
{
    QByteArray text = "mailto:" + QUrl::toPercentEncoding(address.trimmed(), "@");
    text += "?subject=" + QUrl::toPercentEncoding(subject);
    text += "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool ComposeMail(const QString &address, const QString &subject, const QString &body)
{
    if (address.trimmed().isEmpty())
        return false;
    return OpenUrl(MailtoUrl(address, subject, body));
}

QString ProgramInFolder(const QString &folder, const QString &relative)
{
    if (folder.isEmpty() || relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return QString();
    const QFileInfo program(QDir(root).filePath(relative));
    // canonicalFilePath resolves "..", "." and links, so the prefix test
    // sees where the file really is.
    const QString resolved = program.canonicalFilePath();
    if (resolved.isEmpty() || !resolved.startsWith(root + '/'))
        return QString();
    const QFileInfo target(resolved);
    if (!target.isFile() || !target.isExecutable())
        return QString();
    return resolved;
}

bool StartProgram(const QString &program, const QStringList &arguments, const QString &folder,
                  qint64 *pid)
{
    if (program.isEmpty())
        return false;
    // A direct child in a session of its own, as a detached start makes it,
    // but one whose end this program collects: the orphan of a detached
    // start is left to an init process that may never collect it.
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // This program ignores a broken pipe; the started one decides for itself.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray where = QFile::encodeName(folder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0)
        return false;
    if (ChildReaper *reaper = ChildReaper::Instance())
        reaper->Watch(child);
    if (pid)
        *pid = child;
    return true;
}

bool ShellOpen(const QString &file, const QStringList &arguments, const QString &folder)
{
    if (file.isEmpty())
        return false;
    const QUrl url(file, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A one-letter scheme would be a drive letter; treat it as a path.
    if (scheme.size() > 1) {
        if (scheme == "mailto")
            return OpenUrl(url);
        if (IsWebUrl(url))
            return OpenUrl(url);
        if (scheme != "file")
            return false;
    }
    const QString path = scheme == "file" ? url.toLocalFile() : file;
    const QFileInfo info(
        folder.isEmpty() || QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path));
    if (!info.exists())
        return false;
    if (info.isFile() && info.isExecutable())
        return StartProgram(info.absoluteFilePath(), arguments, folder);
    return OpenUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool RunsWindowsPrograms()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

void SetUrlOpener(std::function<bool(const QUrl &)> opener)
{
    UrlOpener() = std::move(opener);
}

} // namespace Platform
