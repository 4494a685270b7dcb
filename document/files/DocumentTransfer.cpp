// Reading and writing the bytes of a document: local files, "ftp:" and "http:" addresses.
#include "document/files/DocumentTransfer.h"

#include "document/exam/FtpTransfer.h"
#include "document/files/FileNames.h"
#include "platform/HttpExchange.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

// A network transfer that moves nothing for this long has failed.
constexpr int kHttpTimeoutMs = 60000;

bool IsFtpName(const QString &name)
{
    return name.startsWith(QLatin1String("ftp:"), Qt::CaseInsensitive);
}

// "ftp://user:password@host:port/path": the path is kept literally, the
// user name and password are percent-decoded.
struct FtpAddress
{
    FtpAccount account;
    QString path;
    bool valid = false;
};

FtpAddress ParseFtpName(const QString &name)
{
    FtpAddress address;
    QString rest = name.mid(4);
    int slashes = 0;
    while (slashes < 2 && rest.startsWith(QLatin1Char('/'))) {
        rest.remove(0, 1);
        ++slashes;
    }
    const int pathStart = rest.indexOf(QLatin1Char('/'));
    QString authority = pathStart < 0 ? rest : rest.left(pathStart);
    address.path = pathStart < 0 ? QString() : rest.mid(pathStart);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        authority = authority.mid(at + 1);
        const int colon = userInfo.indexOf(QLatin1Char(':'));
        address.account.user = QUrl::fromPercentEncoding(userInfo.left(colon).toUtf8());
        if (colon >= 0)
            address.account.password = QUrl::fromPercentEncoding(userInfo.mid(colon + 1).toUtf8());
    }
    QString host = authority;
    int portStart = -1;
    if (host.startsWith(QLatin1Char('['))) {
        const int close = host.indexOf(QLatin1Char(']'));
        if (close > 0 && close + 1 < host.size() && host.at(close + 1) == QLatin1Char(':'))
            portStart = close + 1;
        host = host.mid(1, (close > 0 ? close : host.size()) - 1);
    } else {
        portStart = host.lastIndexOf(QLatin1Char(':'));
        if (portStart >= 0)
            host = host.left(portStart);
    }
    if (portStart >= 0) {
        bool number = false;
        const int port = authority.mid(portStart + 1).toInt(&number);
        if (!number || port <= 0 || port > 65535)
            return address;
        address.account.port = port;
    }
    address.account.host = host;
    address.valid = !host.isEmpty() && address.path.size() > 1;
    return address;
}

// Runs one FTP command on a thread of its own while the caller's event loop
// goes on without user input.
FtpReply RunFtp(FtpRequest request)
{
    FtpReply reply;
    QEventLoop loop;
    std::atomic_bool abort{false};
    std::thread worker([&] {
        FtpTransfer transfer(&abort);
        reply = transfer.Perform(request);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return reply;
}

DocumentTransfer::Result FtpTransferOf(const QString &name, const QByteArray *upload,
                                       const DocumentTransfer::PlainConsent &consent)
{
    DocumentTransfer::Result result;
    const FtpAddress address = ParseFtpName(name);
    if (!address.valid) {
        result.detail =
            QCoreApplication::translate("DocumentTransfer", "The address is not complete.");
        return result;
    }
    FtpRequest request;
    request.kind = upload ? FtpRequest::Upload : FtpRequest::Download;
    request.account = address.account;
    request.target = address.path;
    if (upload)
        request.content = *upload;
    // An anonymous log-in has nothing to protect; a password is sent in clear
    // only to a host the user agreed to.
    request.account.allowPlain = address.account.password.isEmpty();
    FtpReply reply = RunFtp(request);
    if (reply.tlsNotOffered && consent && consent(address.account.host)) {
        request.account.allowPlain = true;
        reply = RunFtp(request);
    }
    result.ok = reply.ok;
    result.bytes = reply.content;
    result.detail = reply.errorText;
    return result;
}

DocumentTransfer::Result HttpTransferOf(const QString &name, const QByteArray *upload)
{
    DocumentTransfer::Result result;
    const QUrl url(name, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        result.detail =
            QCoreApplication::translate("DocumentTransfer", "The address is not complete.");
        return result;
    }
    HttpExchange::Request request;
    request.url = url;
    request.timeoutMs = kHttpTimeoutMs;
    if (upload) {
        request.post = true;
        request.contentType = QByteArrayLiteral("application/xml");
        request.body = *upload;
    }
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    QEventLoop loop;
    exchange->onFinished = [&loop] { loop.quit(); };
    exchange->Start(request);
    if (!exchange->IsFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!exchange->Failed()) {
        result.ok = true;
        result.bytes = exchange->ReadAll();
    } else {
        result.detail = exchange->ErrorText();
    }
    return result;
}

} // namespace

DocumentTransfer::Result DocumentTransfer::Read(const QString &name, const PlainConsent &consent)
{
    if (IsFtpName(name))
        return FtpTransferOf(name, nullptr, consent);
    if (IsRemoteName(name))
        return HttpTransferOf(name, nullptr);
    Result result;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.detail = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    result.ok = file.error() == QFileDevice::NoError;
    if (!result.ok)
        result.detail = file.errorString();
    return result;
}

DocumentTransfer::Result DocumentTransfer::Write(const QString &name, const QByteArray &bytes,
                                                 const PlainConsent &consent)
{
    if (IsFtpName(name))
        return FtpTransferOf(name, &bytes, consent);
    if (IsRemoteName(name))
        return HttpTransferOf(name, &bytes);
    Result result;
    QSaveFile file(name);
    // The buffered bytes are pushed out before the commit: a commit whose own
    // flush fails (a full disk) still replaces the old file with the part
    // that was written, and says it succeeded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        result.detail = file.errorString();
        file.cancelWriting();
        return result;
    }
    result.ok = true;
    return result;
}
