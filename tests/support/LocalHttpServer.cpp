// A small HTTP server on 127.0.0.1 for network tests, started and stopped by the test.
#include "support/LocalHttpServer.h"

#include "platform/HttpExchange.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace TestSupport {
namespace {

// Accepts connections on the loopback address, gathers each request until it is complete and
// answers it with the reply stored for its path. Start comes before BaseUrl, as the port is known
// only once the server listens; with TLS it first makes a key and certificate with OpenSSL and
// hands them to Qt as PEM text. incomingConnection ties each socket to ReadRequest, which logs the
// request and calls Answer. The progress of one connection is kept in properties of its socket,
// the logs and replies in the server.
QByteArray BioText(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The pointer leads into the BIO's own memory. QByteArray copies the bytes, so the result
    // outlives the BIO.
    return QByteArray(data, int(size));
}

// A fresh key and a certificate for 127.0.0.1 signed by itself.
bool MakeSelfSigned(QSslCertificate *certificate, QSslKey *key)
{
    // The owners carry OpenSSL's free functions, so the early returns below release what was made.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!pkey || !cert)
        return false;
    // The version field counts from 0: 2 means X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from a minute ago, so a small clock difference does not matter, until an hour from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), pkey.get());
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(cert.get(), name);
    // Clients compare the host with the subject alternative name, and an address needs an IP entry
    // there.
    X509_EXTENSION *altName = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                                  const_cast<char *>("IP:127.0.0.1"));
    if (!altName)
        return false;
    X509_add_ext(cert.get(), altName, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(altName);
    // Signing comes last because the signature covers the fields and the extension set above.
    if (!X509_sign(cert.get(), pkey.get(), EVP_sha256()))
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new(BIO_s_mem()), BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(certBio.get(), cert.get());
    PEM_write_bio_PrivateKey(keyBio.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    *certificate = QSslCertificate(BioText(certBio.get()), QSsl::Pem);
    *key = QSslKey(BioText(keyBio.get()), QSsl::Ec, QSsl::Pem);
    // PEM text that could not be read leaves a null object, so this also catches a failed
    // conversion.
    return !certificate->isNull() && !key->isNull();
}

QByteArray StatusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject *parent) : QTcpServer(parent)
{
    // The program's requests go through its network module, which lies in
    // the program folder of the build tree, not beside the test.
    SetHttpModuleFolder(QStringLiteral(QUELVAR_PROGRAM_DIR));
}

LocalHttpServer::~LocalHttpServer()
{
    close();
}

bool LocalHttpServer::Start(bool tls)
{
    // Set before listening, since incomingConnection and BaseUrl choose by it.
    tls_ = tls;
    if (tls && !MakeSelfSigned(&certificate_, &key_))
        return false;
    // Port 0 lets the system pick a free one, so servers running side by side do not clash.
    return listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(tls_ ? "https" : "http").arg(serverPort());
}

void LocalHttpServer::Serve(const QString &path, const Reply &reply)
{
    // A second reply for a path replaces the first. The key must match the request line, leading
    // slash and query included: BaseUrl() + "a" is found under "/a".
    replies_.insert(path, reply);
}

void LocalHttpServer::Serve(const QString &path, const QByteArray &body)
{
    Reply reply;
    reply.body = body;
    Serve(path, reply);
}

// Takes the raw descriptor so that the socket can be a TLS one. The count goes up before any
// handshake, so a client that then breaks off is counted too.
void LocalHttpServer::incomingConnection(qintptr descriptor)
{
    ++connections_;
    QTcpSocket *socket = nullptr;
    if (tls_) {
        auto *secure = new QSslSocket(this);
        secure->setSocketDescriptor(descriptor);
        // The certificate and key must be in place before the handshake starts.
        secure->setLocalCertificate(certificate_);
        secure->setPrivateKey(key_);
        secure->startServerEncryption();
        socket = secure;
    } else {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
    // A closed connection frees its socket, and with it the stored request and any timer made in
    // Answer.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

qint64 LocalHttpServer::DeclaredLength(const QByteArray &head)
{
    const QByteArray value = HeaderValue(head, "Content-Length");
    // A request without the field, such as a plain GET, counts as having no body and is complete
    // with its header.
    return value.isEmpty() ? 0 : value.toLongLong();
}

QByteArray LocalHttpServer::HeaderValue(const QByteArray &request, const QByteArray &name)
{
    const int headEnd = request.indexOf("\r\n\r\n");
    // The search ends at the blank line, so body text cannot pass for a field. A header passed
    // without its blank line is searched whole.
    const QList<QByteArray> lines = (headEnd < 0 ? request : request.left(headEnd)).split('\n');
    // Starts at 1 to skip the request line. Names match in any case, the first match wins, and
    // only the first colon splits: "Host: a:80" gives "a:80".
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

QByteArray LocalHttpServer::Body(const QByteArray &request)
{
    const int headEnd = request.indexOf("\r\n\r\n");
    return headEnd < 0 ? QByteArray() : request.mid(headEnd + 4);
}

void LocalHttpServer::ReadRequest(QTcpSocket *socket)
{
    // TCP may deliver a request in pieces, so the bytes so far are kept on the socket and joined
    // with the new ones.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const int headEnd = request.indexOf("\r\n\r\n");
    // Waits for the blank line that ends the header. The flag allows one answer per connection;
    // later bytes are stored but start nothing.
    if (headEnd < 0 || socket->property("answered").toBool())
        return;
    // A form post is answered once its whole body is in.
    if (request.size() - (headEnd + 4) < DeclaredLength(request.left(headEnd)))
        return;
    socket->setProperty("answered", true);
    received_ << request;
    // "GET /a HTTP/1.1" splits into method, path and version. A line without a second part is
    // taken as "/".
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.value(1).isEmpty() ? QStringLiteral("/")
                                                        : QString::fromLatin1(requestLine.value(1));
    requests_ << path;
    // Sent after logging and before the reply is looked up, so a directly connected slot sees the
    // path in requests() and can still set its reply.
    emit requestReceived(path);
    Reply notFound;
    notFound.status = 404;
    notFound.body = "not found";
    Answer(socket, replies_.value(path, notFound));
}

void LocalHttpServer::Answer(QTcpSocket *socket, const Reply &reply)
{
    // The connection stays open, which leaves the client to its own timeout.
    if (reply.silent)
        return;
    // A declared length above the body's size makes the client see the connection close too early.
    const qint64 length = reply.declaredLength < 0 ? reply.body.size() : reply.declaredLength;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + StatusText(reply.status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (reply.chunkSize <= 0) {
        socket->write(reply.body);
        // Qt closes the socket only after the waiting bytes are written.
        socket->disconnectFromHost();
        return;
    }
    // Pieces keep coming on a timer until the body is out or the client left.
    auto *timer = new QTimer(socket);
    // The offset is shared because the lambda's own captures are constant between ticks. The reply
    // is captured by value, as the reference may end before the timer does.
    auto sent = std::make_shared<int>(0);
    QPointer<QTcpSocket> guarded(socket);
    connect(timer, &QTimer::timeout, socket, [timer, sent, guarded, reply] {
        if (!guarded || guarded->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // A 10-byte body in chunks of 4 goes out as 4, 4 and 2 bytes: mid stops at the end, and
        // the offset 12 then ends the timer. The first piece leaves after one delay.
        guarded->write(reply.body.mid(*sent, reply.chunkSize));
        *sent += reply.chunkSize;
        if (*sent >= reply.body.size()) {
            timer->stop();
            guarded->disconnectFromHost();
        }
    });
    timer->start(reply.chunkDelayMs);
}
} // namespace TestSupport
