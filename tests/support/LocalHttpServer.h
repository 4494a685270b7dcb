// A small HTTP server on 127.0.0.1 for network tests, started and stopped by the test.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace TestSupport {
// Answers each request with the reply set for its path (404 for others) and
// closes the connection. With TLS it presents a self-signed certificate
// made for this run, which no client trusts unless told to.
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        // The Content-Length sent; -1 sends the body's own size.
        qint64 declaredLength = -1;
        // Reads the request and never answers.
        bool silent = false;
        // With a chunk size the body goes out in pieces this far apart.
        int chunkSize = 0;
        int chunkDelayMs = 0;
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on a free port of 127.0.0.1.
    bool Start(bool tls = false);
    // "http://127.0.0.1:port/" (https with TLS).
    QString BaseUrl() const;
    void Serve(const QString &path, const Reply &reply);
    void Serve(const QString &path, const QByteArray &body);
    // Paths requested so far, in order.
    QStringList requests() const { return requests_; }
    // The requests so far as they arrived: request line, header and body.
    QList<QByteArray> received() const { return received_; }
    // A header field's value ("" when absent) and the body of a request.
    static QByteArray HeaderValue(const QByteArray &request, const QByteArray &name);
    static QByteArray Body(const QByteArray &request);
    // Connections accepted so far (a TLS client that refuses the
    // certificate connects but never asks).
    int connections() const { return connections_; }
    QSslCertificate certificate() const { return certificate_; }

signals:
    void requestReceived(const QString &path);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void ReadRequest(QTcpSocket *socket);
    static qint64 DeclaredLength(const QByteArray &head);
    void Answer(QTcpSocket *socket, const Reply &reply);

    bool tls_ = false;
    QSslCertificate certificate_;
    QSslKey key_;
    QHash<QString, Reply> replies_;
    QStringList requests_;
    QList<QByteArray> received_;
    int connections_ = 0;
};
} // namespace TestSupport
