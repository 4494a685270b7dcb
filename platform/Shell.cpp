// Hand-offs to the desktop: web links, mail, documents and helper programs.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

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
    return QDesktopServices::openUrl(url);
}

bool IsWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace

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

bool StartProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, folder);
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
    const QFileInfo info(folder.isEmpty() || QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path));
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
