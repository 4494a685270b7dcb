// A throwaway FTP server (pyftpdlib) on 127.0.0.1 with a temporary root, for the publishing tests.
#include "support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace TestSupport {
namespace {

// Prints the port it got from the system, then serves until terminated.
const char kServerScript[] = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer
from pyftpdlib import handlers

root, log_path, user, password, tls, certificate, throttle, low_port = sys.argv[1:9]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
log = open(log_path, "a", buffering=1)

base = handlers.TLS_FTPHandler if tls == "1" else handlers.FTPHandler

class Handler(base):
    def pre_process_command(self, line, cmd, arg):
        log.write(("PASS ****" if cmd == "PASS" else line) + "\n")
        return super().pre_process_command(line, cmd, arg)

Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0.05
Handler.banner = "test server ready"
if tls == "1":
    Handler.certfile = certificate
    Handler.tls_control_required = True
    # pyftpdlib resets data connections whose TLS handshake comes before
    # the transfer command, as libcurl does it; the login stays encrypted.
    def ftp_PROT(self, line, _base=Handler.ftp_PROT):
        if line.upper() == "P":
            self.respond("536 PROT P is not offered.")
            return
        return _base(self, line)
    Handler.ftp_PROT = ftp_PROT
if int(throttle) > 0:
    class Throttled(handlers.ThrottledDTPHandler):
        read_limit = int(throttle)
    Handler.dtp_handler = Throttled
server = None
if low_port == "1":
    for port in range(1000, 600, -1):
        try:
            server = FTPServer(("127.0.0.1", port), Handler)
            break
        except OSError:
            continue
else:
    server = FTPServer(("127.0.0.1", 0), Handler)
if server is None:
    sys.exit("no free port up to 1000")
print("PORT", server.address[1], flush=True)
server.serve_forever(timeout=0.2)
)PY";

// The Debian package installs pyftpdlib for the system's python3, which may
// not be the first python3 on the search path.
QString PythonWithFtpServer()
{
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    // Each candidate is tried by importing the module in a real run. Exit code 0 means that the
    // import worked; a missing module, a crash or a failed start gives another value. The system
    // path comes first, and an empty result tells Start that none will do.
    for (const QString &python : candidates) {
        if (!QFile::exists(python))
            continue;
        if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")}) ==
            0)
            return python;
    }
    return QString();
}

} // namespace

const QString FtpTestServer::User = QStringLiteral("teacher");
const QString FtpTestServer::Password = QStringLiteral("pass word:1");

FtpTestServer::FtpTestServer() = default;

FtpTestServer::~FtpTestServer()
{
    // The server is stopped here, before the members and with them the temporary folders it uses
    // are destroyed. It gets five seconds to end by itself and is then killed; the second wait
    // lets the killed process be collected.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

QString FtpTestServer::certificate() const
{
    return QDir(files_.path()).filePath(QStringLiteral("server.pem"));
}

// Writes the script, makes a certificate if TLS is asked for, launches python and waits until the
// server reports its port. Each failure leaves its reason in error_ and returns false. When it
// returns true the server's socket is already bound, so a client can connect at once.
bool FtpTestServer::Start(const Options &options)
{
    const QString python = PythonWithFtpServer();
    if (python.isEmpty()) {
        error_ = QStringLiteral("no python3 with pyftpdlib (Debian package python3-pyftpdlib)");
        return false;
    }
    const QDir files(files_.path());
    QFile script(files.filePath(QStringLiteral("server.py")));
    if (!script.open(QIODevice::WriteOnly) || script.write(kServerScript) < 0) {
        error_ = QStringLiteral("cannot write the server script");
        return false;
    }
    // Closing flushes the script to disk; python opens it by name later and could otherwise find
    // it incomplete.
    script.close();
    if (options.tls) {
        const QString key = files.filePath(QStringLiteral("key.pem"));
        const QString cert = files.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-batch")});
        // A failed start, a timeout, a crash and a non-zero exit all count as not made.
        const bool made = openssl.waitForFinished(60000) &&
                          openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
        QFile keyFile(key), certFile(cert), both(certificate());
        if (!made || !keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly) ||
            !both.open(QIODevice::WriteOnly)) {
            error_ = QStringLiteral("cannot make a certificate with openssl");
            return false;
        }
        // The server is given one file name, so certificate and key are joined into one PEM file.
        // All three files close at the end of this block, which puts the joined file on disk
        // before the server starts.
        both.write(certFile.readAll() + keyFile.readAll());
    }
    // The port line is read from standard output, so standard error is kept apart: its text cannot
    // get in front of that line, and it remains available for the error message below.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // The order must match the script's unpacking of sys.argv[1:9], which needs exactly eight
    // values after the script name. The certificate path is therefore passed without TLS too, when
    // no such file exists and the script does not use it.
    process_.start(python,
                   {script.fileName(), root(), files.filePath(QStringLiteral("commands.log")), User,
                    Password, options.tls ? QStringLiteral("1") : QStringLiteral("0"),
                    certificate(), QString::number(options.uploadBytesPerSecond),
                    options.portUpTo1000 ? QStringLiteral("1") : QStringLiteral("0")});
    if (!process_.waitForStarted(10000)) {
        error_ = QStringLiteral("python3 did not start");
        return false;
    }
    // Output may come in pieces, so this waits for a whole line. It gives up when ten seconds pass
    // without new output or the process ends, and the check below then finds no port line.
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    const QByteArray line = process_.readLine();
    if (!line.startsWith("PORT ")) {
        error_ = QStringLiteral("the server did not start: ") +
                 QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    // "PORT 40123" leaves 40123 after the five characters of the prefix. Text that is not a number
    // becomes 0, which the return value reports as failure.
    port_ = line.mid(5).trimmed().toInt();
    return port_ > 0;
}

QStringList FtpTestServer::Commands() const
{
    // The script opens its log line-buffered, so a command can be read here while the server is
    // still running. Before the log exists the list is empty.
    QFile log(QDir(files_.path()).filePath(QStringLiteral("commands.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace TestSupport
