// Hand-offs to the desktop: web links, mail, documents and helper programs.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace Platform {

// The per-user local data folder of the desktop (the parent of the
// program's own data folder).
QString LocalDataFolder();

// Whether standard output is a terminal (the usage text then goes to the
// terminal instead of a box).
bool StandardOutputIsTerminal();

// Opens a web page; only absolute http and https addresses with a host are
// handed to the desktop, anything else is refused with false.
bool OpenWebLink(const QString &link);

// Whether the desktop names a program for mail links; true when it cannot
// tell (the launcher is then left to try).
bool MailProgramAvailable();

// The mailto address of a new message; subject and body are fully
// percent-encoded so no character of theirs can change the address.
QUrl MailtoUrl(const QString &address, const QString &subject, const QString &body);
// Asks the desktop's mail program to compose the message; false when there
// is no address or no mail program.
bool ComposeMail(const QString &address, const QString &subject, const QString &body);

// The program file 'relative' inside 'folder', or an empty text when it does
// not exist, is not an executable file, or lies outside the folder (for
// example through "..", an absolute path or a link pointing elsewhere).
QString ProgramInFolder(const QString &folder, const QString &relative);

// Starts a program as its own process with an argument list (never through a
// shell command line); an empty folder keeps the current working folder.
// The program goes on when this one ends; one that ends first is collected,
// so it never lingers as a zombie. pid, when given, receives its process id.
bool StartProgram(const QString &program, const QStringList &arguments,
                  const QString &folder = QString(), qint64 *pid = nullptr);

// Opens a file, program or web page: an http/https/mailto address goes to
// the desktop, an executable file is started with the arguments, any other
// existing file is opened by the desktop's handler for its type. A relative
// file is taken from the folder when one is given. Other address schemes
// are refused.
bool ShellOpen(const QString &file, const QStringList &arguments, const QString &folder);

// Whether this system runs Windows programs (such as downloaded installers).
bool RunsWindowsPrograms();

// Replaces the desktop's URL handler, so tests can see what would be opened
// without starting a browser or mail program. An empty function restores
// the desktop's handler.
void SetUrlOpener(std::function<bool(const QUrl &)> opener);

} // namespace Platform
