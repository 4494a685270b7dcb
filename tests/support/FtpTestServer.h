// A throwaway FTP server (pyftpdlib) on 127.0.0.1 with a temporary root, for the publishing tests.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {
class FtpTestServer
{
public:
    static const QString User;
    static const QString Password;

    struct Options
    {
        // Explicit FTPS required for the login (data stays in clear), with
        // a certificate made for 127.0.0.1.
        bool tls = false;
        // Uploads arrive no faster than this (0: unthrottled).
        int uploadBytesPerSecond = 0;
        // A free port no higher than 1000, the most the host dialog takes
        // (binding it needs root).
        bool portUpTo1000 = false;
    };

    FtpTestServer();
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // Starts the server on a free port; false with error() set when it
    // could not (no python3 with pyftpdlib, no openssl for a certificate).
    bool Start(const Options &options);
    bool Start() { return Start(Options()); }
    QString error() const { return error_; }

    int port() const { return port_; }
    // The folder the server shows as "/".
    QString root() const { return root_.path(); }
    // The certificate of a TLS server, to trust in the client.
    QString certificate() const;
    // Every command the server received so far, in order ("PASS ****").
    QStringList Commands() const;
    // The path of a file below the root ("/sub/a.qve").
    QString Path(const QString &ftpPath) const { return root() + ftpPath; }

private:
    QTemporaryDir files_;
    QTemporaryDir root_;
    QProcess process_;
    QString error_;
    int port_ = 0;
};
} // namespace TestSupport
