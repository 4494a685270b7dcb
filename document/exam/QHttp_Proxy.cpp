// One authenticated form post to the score service and what its reply meant.
#include "document/exam/QHttp_Proxy.h"

#include "app/Digest.h"
#include "app/QuelvarSettings.h"
#include "platform/HttpExchange.h"

#include <QCoreApplication>

namespace {

const char kScoreHostKey[] = "scoreHost";

bool IsAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
}

QByteArray Encode(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

} // namespace

QHttp_Proxy::QHttp_Proxy(QObject *receiver, const QString &address, const QString &secret)
    : key(secret)
{
    if (IsAddress(address)) {
        url = QUrl(address);
        query = url.query(QUrl::FullyDecoded);
    } else {
        url = DefaultEndpoint();
        query = address;
    }
    Connect(receiver);
}

QHttp_Proxy::QHttp_Proxy(QObject *receiver, const QUrl &endpoint, const QString &user,
                         const QString &secret)
    : key(secret), url(endpoint), query(user)
{
    Connect(receiver);
}

void QHttp_Proxy::Connect(QObject *receiver)
{
    if (receiver) {
        connect(this, SIGNAL(error(QString)), receiver, SIGNAL(error(QString)));
        connect(this, SIGNAL(ok()), receiver, SIGNAL(ok()));
    }
}

QHttp_Proxy::~QHttp_Proxy()
{
    // A request still running ends here without a report (the exchange
    // calls nobody once destroyed).
    exchange.reset();
}

QUrl QHttp_Proxy::ScoreEndpoint(const QString &host)
{
    const QString text = host.trimmed();
    if (text.isEmpty())
        return QUrl();
    QUrl endpoint(IsAddress(text) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    // The entry names a server, nothing more: no account, query or anchor.
    if (!endpoint.isValid() || endpoint.host().isEmpty() || !endpoint.userInfo().isEmpty() ||
        endpoint.hasQuery() || endpoint.hasFragment())
        return QUrl();
    if (endpoint.path().isEmpty() || endpoint.path() == QLatin1String("/"))
        endpoint.setPath(QStringLiteral("/send_mail.php"));
    return endpoint;
}

QString QHttp_Proxy::ConfiguredHost()
{
    return QuelvarSettings(QStringLiteral("Misc")).value(QLatin1String(kScoreHostKey)).toString();
}

void QHttp_Proxy::SetConfiguredHost(const QString &host)
{
    QuelvarSettings(QStringLiteral("Misc")).setValue(QLatin1String(kScoreHostKey), host.trimmed());
}

QUrl QHttp_Proxy::DefaultEndpoint()
{
    return ScoreEndpoint(ConfiguredHost());
}

QByteArray QHttp_Proxy::RequestBody(const QString &form) const
{
    QByteArray body = form.toLatin1();
    if (!query.isEmpty())
        body += "&token=" + Encode(query);
    return body;
}

QString QHttp_Proxy::MessageCode(const QByteArray &body) const
{
    return ToHex(HmacSha256(body, key.toUtf8()));
}

void QHttp_Proxy::Post(const QString &form)
{
    if (!url.isValid() || url.host().isEmpty()) {
        // Callers refuse a missing server before they post; should one not,
        // the post fails as a transfer would, after the caller has begun to
        // wait for it, and nothing leaves the program.
        state = TransferFailed;
        reason = QCoreApplication::translate("QHttp_Proxy", "No score server is set.");
        QMetaObject::invokeMethod(
            this, [this] { emit error(reason); }, Qt::QueuedConnection);
        return;
    }
    const QByteArray body = RequestBody(form);
    QUrl target = url;
    target.setQuery(QString());
    // The address's own port; the scheme's default otherwise.
    target.setPort(url.port(
        url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80));
    HttpExchange::Request request;
    request.url = target;
    request.post = true;
    request.body = body;
    request.contentType = QByteArrayLiteral("application/x-www-form-urlencoded");
    request.headers.append({QByteArrayLiteral("x-mac"), MessageCode(body).toLatin1()});
    request.followRedirects = false;
    state = Accepted;
    reason = QString();
    // Qt's network access is loaded by the first post, not with the exam.
    if (!exchange) {
        exchange = NewHttpExchange();
        exchange->onFinished = [this] { done(); };
    }
    // A post still running is dropped without a report.
    exchange->Start(request);
}

void QHttp_Proxy::abort()
{
    if (exchange && !exchange->IsFinished())
        exchange->Abort();
}

void QHttp_Proxy::done()
{
    const int code = exchange->Status();
    if (code <= 0) {
        state = TransferFailed;
        reason = exchange->ErrorText();
        emit error(reason);
        return;
    }
    if (code == 200) {
        state = Accepted;
        reason = QString();
        emit ok();
        return;
    }
    state = code == 403 ? WrongPassword : code == 404 ? UnknownUser : OtherStatus;
    reason = exchange->Reason();
    emit error(reason);
}
