// The network module: HTTP exchanges through Qt's network access, loaded by the program at its
// first request.
#include "platform/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Carries one HTTP request at a time through Qt. Start drops the former reply, builds the request
// and keeps the new reply; Qt's signals are passed on to the owner's callbacks from the event
// loop. The reading methods look at that same reply and give neutral values while there is none.
class NetworkExchange final : public HttpExchange
{
public:
    // Members are destroyed after this body, so the reply goes while its network manager still
    // exists.
    ~NetworkExchange() override { Drop(); }

    void Start(const Request &request) override
    {
        Drop();
        QNetworkRequest sent(request.url);
        if (request.timeoutMs > 0)
            sent.setTransferTimeout(request.timeoutMs);
        // NoLessSafe follows redirects except from https to http; Manual hands the 3xx answer
        // itself to the owner.
        sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                  : QNetworkRequest::ManualRedirectPolicy);
        if (request.post && !request.contentType.isEmpty())
            sent.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        for (const auto &header : request.headers)
            sent.setRawHeader(header.first, header.second);
        reply = request.post ? network.post(sent, request.body) : network.get(sent);
        // The callbacks are looked up when called: the owner may set them
        // after the start.
        QObject::connect(reply, &QNetworkReply::finished, [this] {
            if (onFinished)
                onFinished();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, [this] {
            if (onReadyRead)
                onReadyRead();
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress,
                         [this](qint64 received, qint64 total) {
                             if (onProgress)
                                 onProgress(received, total);
                         });
    }
    void Abort() override
    {
        // The reply is kept, unlike in Drop: abort emits finished, so onFinished still runs and
        // can read the error.
        if (reply)
            reply->abort();
    }
    bool IsFinished() const override { return reply && reply->isFinished(); }
    QByteArray ReadAll() override { return reply ? reply->readAll() : QByteArray(); }
    // Before the first Start this is true although ErrorCode gives 0.
    bool Failed() const override { return !reply || reply->error() != QNetworkReply::NoError; }
    QString ErrorText() const override { return reply ? reply->errorString() : QString(); }
    int ErrorCode() const override { return reply ? int(reply->error()) : 0; }
    int Status() const override
    {
        if (!reply)
            return 0;
        // The attribute is invalid when no HTTP answer came, for example after a refused
        // connection; that gives 0.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? std::max(0, status.toInt()) : 0;
    }
    QString Reason() const override
    {
        return reply ? reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()
                     : QString();
    }
    qint64 AnnouncedLength() const override
    {
        if (!reply)
            return -1;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() ? length.toLongLong() : -1;
    }

private:
    // A running request goes without a word: nothing is called for it.
    void Drop()
    {
        if (!reply)
            return;
        QNetworkReply *dropped = reply;
        // Order matters: abort emits finished, so the signals are cut first, and the cleared
        // pointer makes the object count as idle meanwhile.
        reply = nullptr;
        dropped->disconnect();
        dropped->abort();
        delete dropped;
    }

    QNetworkAccessManager network;
    QNetworkReply *reply = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpExchange *QuelvarNewHttpExchange()
{
    return new NetworkExchange;
}
