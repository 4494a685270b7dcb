// One HTTP request and its reply, through the network module loaded at the first request.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// Qt's network access (with the Kerberos and name-service libraries behind
// it) is not linked into the program: it lives in a module of its own beside
// the program ("libquelvar_http.so"), loaded when the first request is made,
// so that a start that sends nothing does not load it. The few places that
// talk HTTP (the score service, remote documents, the update check and the
// installer download) make an exchange here and are told what came back.
class HttpExchange
{
public:
    struct Request
    {
        QUrl url;
        bool post = false;
        QByteArray body;                              // posts only
        QByteArray contentType;                       // posts only; none when empty
        QList<QPair<QByteArray, QByteArray>> headers; // further raw headers
        // Redirects to an address at least as safe are followed; otherwise
        // a redirect is the reply.
        bool followRedirects = true;
        int timeoutMs = 0; // none
    };

    virtual ~HttpExchange() = default;

    // Sends the request; a request still running is dropped first, silently.
    virtual void Start(const Request &request) = 0;
    // Ends the running request; its end is reported (onFinished) at once,
    // as a failure.
    virtual void Abort() = 0;
    virtual bool IsFinished() const = 0;
    // The body bytes that have arrived and were not read yet.
    virtual QByteArray ReadAll() = 0;
    // After the end: the transfer failed or the server answered with an
    // error status; ErrorText says why, in Qt's words, and ErrorCode is Qt's
    // number for it.
    virtual bool Failed() const = 0;
    virtual QString ErrorText() const = 0;
    virtual int ErrorCode() const = 0;
    // The reply's HTTP status (0 when no reply came) and reason phrase.
    virtual int Status() const = 0;
    virtual QString Reason() const = 0;
    // The length the reply announced (Content-Length), -1 when none.
    virtual qint64 AnnouncedLength() const = 0;

    // Called from the event loop while the exchange lives, never after it is
    // destroyed.
    std::function<void()> onFinished;
    std::function<void()> onReadyRead;
    std::function<void(qint64 received, qint64 total)> onProgress;
};

// A new exchange. When the network module cannot be loaded every request
// fails, with a text that names the module and the reason.
std::unique_ptr<HttpExchange> NewHttpExchange();

// The folder the network module is loaded from: the program's own folder,
// unless set (test programs, which live elsewhere in the build tree).
void SetHttpModuleFolder(const QString &folder);

// The module's one entry point (a C name), which makes its exchange.
using NewHttpExchangeFunction = HttpExchange *(*)();
constexpr char kNewHttpExchangeSymbol[] = "QuelvarNewHttpExchange";
