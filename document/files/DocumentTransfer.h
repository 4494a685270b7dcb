// Reading and writing the bytes of a document: local files, "ftp:" and "http:" addresses.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one road of every document to and from its place. Local files are
// written through a side file that replaces the old one only when complete,
// so a failed or interrupted save leaves the old file whole; FTP uploads do
// the same on the server. Network transfers wait in an event loop that
// leaves out user input, so the commands behave as blocking calls while
// timers and repaints go on.
class DocumentTransfer
{
public:
    struct Result
    {
        bool ok = false;
        QByteArray bytes; // what a read brought
        QString detail;   // why it failed, in the transport's words
    };
    // Whether the user agrees to send the log-in of an FTP address to a host
    // that offers no encryption. Without it such a host is refused.
    using PlainConsent = std::function<bool(const QString &host)>;

    // Names are taken literally: '%', '#' and '?' are characters of the
    // file name, also in an FTP path. HTTP addresses follow URL rules.
    static Result Read(const QString &name, const PlainConsent &consent = {});
    // FTP: store; HTTP: POST of the bytes.
    static Result Write(const QString &name, const QByteArray &bytes,
                        const PlainConsent &consent = {});
};
