// One authenticated form post to the score service and what its reply meant.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class HttpExchange;

// Sends one URL-encoded form and sorts the reply into the outcomes that the
// callers word for the user. Every body carries the caller's user name as its
// "token" and is signed with an HMAC-SHA-256 keyed with the caller's secret,
// sent as hex in "x-mac"; the secret itself never leaves the program.
class QHttp_Proxy : public QObject
{
    Q_OBJECT
public:
    enum State {
        Accepted = 0, // reply 200, or nothing has happened yet
        TransferFailed = 1,
        UnknownUser = 2,   // reply 404
        WrongPassword = 3, // reply 403
        OtherStatus = 4
    };

    // url: an "http:" or "https:" address is the endpoint; any other text is
    // the user name, posted to the default endpoint.
    QHttp_Proxy(QObject *receiver, const QString &url, const QString &key);
    // The endpoint given apart from the user name that goes as the token.
    QHttp_Proxy(QObject *receiver, const QUrl &endpoint, const QString &user, const QString &key);
    ~QHttp_Proxy() override;

    // Sends the form; "&token=" and the user name are added to it.
    void Post(const QString &body);
    void abort();

    // The body as it goes out for a form (tests and the signature use it).
    QByteArray RequestBody(const QString &form) const;
    // The hex code that goes in "x-mac" for the body bytes.
    QString MessageCode(const QByteArray &body) const;

    // The endpoint of a score server as the teacher enters it: a host name
    // with an optional port ("scores.example.org", "10.0.0.5:8080") is
    // "http://" + it + "/send_mail.php"; an "http:" or "https:" address is
    // taken as it stands ("/send_mail.php" when it has no path). Invalid
    // for an empty or unreadable entry.
    static QUrl ScoreEndpoint(const QString &host);
    // The score server the teacher entered last (settings "Misc",
    // "scoreHost"); empty until one has been entered.
    static QString ConfiguredHost();
    static void SetConfiguredHost(const QString &host);
    // The endpoint of the configured host, for a user name without an address.
    static QUrl DefaultEndpoint();

    QUrl Endpoint() const { return url; }

    int state = Accepted;
    QString reason;

signals:
    void error(const QString &errorMsg);
    void ok();

private slots:
    void done();

private:
    void Connect(QObject *receiver);

    QString key;
    QUrl url;
    QString query;
    std::unique_ptr<HttpExchange> exchange; // made by the first Post
};
