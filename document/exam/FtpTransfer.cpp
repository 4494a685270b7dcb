// One FTP command carried out through libcurl, blocking; the session runs it on its own thread.
#include "document/exam/FtpTransfer.h"

#include "document/exam/CurlLibrary.h"
#include "document/exam/FtpListing.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace {

constexpr long kConnectTimeoutSeconds = 20;
constexpr long kReplyTimeoutSeconds = 60;
// A transfer that moves less than a byte a second for a minute has stalled.
constexpr long kStallSeconds = 60;

// Listing replies that mean the server does not know MLSD.
bool IsUnknownCommand(long code)
{
    return code == 500 || code == 501 || code == 502 || code == 504;
}

QString Translate(const char *text)
{
    return QCoreApplication::translate("FtpSession", text);
}

class StringList
{
public:
    ~StringList()
    {
        if (list_)
            Curl().slist_free_all(list_);
    }
    void Append(const QString &line)
    {
        if (Curl().loaded)
            list_ = Curl().slist_append(list_, line.toUtf8().constData());
    }
    curl_slist *get() const { return list_; }
    bool isEmpty() const { return list_ == nullptr; }

private:
    curl_slist *list_ = nullptr;
};

} // namespace

struct FtpTransfer::Call
{
    // The path of the URL, absolute unless empty (the login folder).
    QString path;
    StringList quote;
    StringList postQuote;
    QByteArray customRequest;
    bool noBody = false;
    const QByteArray *upload = nullptr;
    qint64 offset = 0;
    QByteArray received;
    QStringList replies;
    std::function<void(qint64, qint64)> progress;
    qint64 reported = -1;
    const FtpTransfer *owner = nullptr;
};

namespace {

size_t Received(char *data, size_t size, size_t count, void *user)
{
    auto *call = static_cast<FtpTransfer::Call *>(user);
    call->received.append(data, static_cast<int>(size * count));
    return size * count;
}

// For FTP every line the server answers on the control connection arrives here.
size_t Reply(char *data, size_t size, size_t count, void *user)
{
    auto *call = static_cast<FtpTransfer::Call *>(user);
    call->replies << QString::fromUtf8(data, static_cast<int>(size * count)).trimmed();
    return size * count;
}

size_t Send(char *buffer, size_t size, size_t count, void *user)
{
    auto *call = static_cast<FtpTransfer::Call *>(user);
    const qint64 left = call->upload->size() - call->offset;
    const size_t take = static_cast<size_t>(std::min<qint64>(left, qint64(size * count)));
    std::memcpy(buffer, call->upload->constData() + call->offset, take);
    call->offset += static_cast<qint64>(take);
    return take;
}

// Also called while libcurl waits for the server, so a cancel is heard
// during a login or a listing too.
int Progress(void *user, curl_off_t, curl_off_t, curl_off_t totalUp, curl_off_t sentUp)
{
    auto *call = static_cast<FtpTransfer::Call *>(user);
    if (call->owner->Aborting())
        return 1;
    if (call->progress && call->upload && sentUp != call->reported) {
        call->reported = sentUp;
        call->progress(sentUp, totalUp > 0 ? totalUp : call->upload->size());
    }
    return 0;
}

} // namespace

FtpTransfer::FtpTransfer(const std::atomic_bool *abort) : abort_(abort)
{
    if (Curl().loaded)
        curl_ = Curl().easy_init();
}

FtpTransfer::~FtpTransfer()
{
    // Closes the connection with QUIT.
    if (curl_)
        Curl().easy_cleanup(static_cast<CURL *>(curl_));
}

QString FtpTransfer::JoinPath(const QString &folder, const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString FtpTransfer::QuotedFolder(const QString &reply)
{
    const int first = reply.indexOf(QLatin1Char('"'));
    if (first < 0)
        return QString();
    QString folder;
    for (int i = first + 1; i < reply.size(); ++i) {
        if (reply.at(i) != QLatin1Char('"')) {
            folder += reply.at(i);
        } else if (i + 1 < reply.size() && reply.at(i + 1) == QLatin1Char('"')) {
            folder += QLatin1Char('"');
            ++i;
        } else {
            return folder;
        }
    }
    return QString();
}

FtpReply FtpTransfer::Perform(const FtpRequest &request,
                              const std::function<void(qint64, qint64)> &progress)
{
    honourAbort_ = true;
    switch (request.kind) {
    case FtpRequest::LogIn:
        // libcurl logs in on the first command; a login request names no
        // folder, so it asks only where the server put us: the starting
        // point of every relative folder the user types.
        return Change(request);
    case FtpRequest::ChangeFolder:
        return Change(request);
    case FtpRequest::List:
        return ListFolder(request);
    case FtpRequest::Upload:
        return Put(request, progress);
    case FtpRequest::Download:
        return Get(request);
    }
    return FtpReply();
}

FtpReply FtpTransfer::Change(const FtpRequest &request)
{
    // The server resolves the folder (relative names, "..", links) and says
    // where it ended up; that answer, not our guess, is the new folder.
    Call call;
    call.noBody = true;
    if (!request.folder.isEmpty())
        call.quote.Append(QStringLiteral("CWD ") + request.folder);
    if (!request.target.isEmpty())
        call.quote.Append(QStringLiteral("CWD ") + request.target);
    call.quote.Append(QStringLiteral("PWD"));
    FtpReply reply;
    Run(call, request, &reply);
    return reply;
}

FtpReply FtpTransfer::ListFolder(const FtpRequest &request)
{
    FtpReply reply;
    if (machineListing_) {
        Call call;
        call.path = JoinPath(request.folder, QString());
        call.customRequest = "MLSD";
        if (Run(call, request, &reply)) {
            reply.entries = FtpListing::ParseMachineListing(call.received);
            return reply;
        }
        long code = 0;
        Curl().easy_getinfo(static_cast<CURL *>(curl_), CURLINFO_RESPONSE_CODE, &code);
        if (reply.aborted || !IsUnknownCommand(code))
            return reply;
        machineListing_ = false;
        reply = FtpReply();
    }
    Call call;
    call.path = JoinPath(request.folder, QString());
    if (Run(call, request, &reply))
        reply.entries = FtpListing::ParseListing(call.received, QDate::currentDate());
    return reply;
}

FtpReply FtpTransfer::Put(const FtpRequest &request,
                          const std::function<void(qint64, qint64)> &progress)
{
    // The data goes to a side name first and takes the real name only when
    // complete, so a broken or cancelled upload never looks like an exam.
    const QString finalPath = JoinPath(request.folder, request.target);
    const QString partPath = finalPath + QStringLiteral(".part");
    Call call;
    call.path = partPath;
    call.upload = &request.content;
    call.progress = progress;
    call.postQuote.Append(QStringLiteral("RNFR ") + partPath);
    call.postQuote.Append(QStringLiteral("RNTO ") + finalPath);
    FtpReply reply;
    if (Run(call, request, &reply))
        return reply;
    if (!reply.aborted && call.offset == request.content.size()) {
        // Servers that will not rename onto an existing file get the old
        // one removed first; the user has agreed to overwrite it.
        Call retry;
        retry.noBody = true;
        retry.quote.Append(QStringLiteral("DELE ") + finalPath);
        retry.quote.Append(QStringLiteral("RNFR ") + partPath);
        retry.quote.Append(QStringLiteral("RNTO ") + finalPath);
        FtpReply second;
        if (Run(retry, request, &second))
            return second;
    }
    RemoveQuietly(request, partPath);
    return reply;
}

FtpReply FtpTransfer::Get(const FtpRequest &request)
{
    Call call;
    call.path = JoinPath(request.folder, request.target);
    FtpReply reply;
    if (Run(call, request, &reply))
        reply.content = call.received;
    return reply;
}

void FtpTransfer::RemoveQuietly(const FtpRequest &request, const QString &path)
{
    honourAbort_ = false;
    Call call;
    call.noBody = true;
    call.quote.Append(QStringLiteral("DELE ") + path);
    FtpReply ignored;
    Run(call, request, &ignored);
    honourAbort_ = true;
}

bool FtpTransfer::Run(Call &call, const FtpRequest &request, FtpReply *reply)
{
    auto *curl = static_cast<CURL *>(curl_);
    if (!curl) {
        reply->errorText = Translate("The FTP library could not be started.");
        return false;
    }
    // A reset keeps the open connection and its TLS session.
    Curl().easy_reset(curl);
    call.owner = this;

    const FtpAccount &account = request.account;
    QString host = account.host;
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // The leading "/" of an absolute path is written "%2F", which libcurl
    // sends as the absolute folder of one CWD.
    QByteArray path = QUrl::toPercentEncoding(call.path, "/");
    if (path.startsWith('/'))
        path.replace(0, 1, "%2F");
    const QByteArray url =
        "ftp://" + QUrl::toAce(host) + ':' + QByteArray::number(account.port) + '/' + path;
    char errors[CURL_ERROR_SIZE] = {0};
    const auto setopt = Curl().easy_setopt;

    setopt(curl, CURLOPT_URL, url.constData());
#if LIBCURL_VERSION_NUM >= 0x075500
    setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
#endif
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    setopt(curl, CURLOPT_USERNAME, user.constData());
    setopt(curl, CURLOPT_PASSWORD, password.constData());
    // Encryption whenever the server offers it; without the user's consent
    // for this host, a server that offers none is left before USER is sent.
    // A server that encrypts the login but not the data (PROT P refused)
    // still protects the password; the exam itself is enciphered anyway.
    curl_usessl level = plainData_ ? CURLUSESSL_CONTROL : CURLUSESSL_ALL;
    if (account.allowPlain)
        level = CURLUSESSL_TRY;
    setopt(curl, CURLOPT_USE_SSL, static_cast<long>(level));
    setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    const QByteArray certificates = account.extraCertificates.toLocal8Bit();
    if (!certificates.isEmpty())
        setopt(curl, CURLOPT_CAINFO, certificates.constData());
    setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    setopt(curl, CURLOPT_NOSIGNAL, 1L);
    setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, kReplyTimeoutSeconds);
    setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    setopt(curl, CURLOPT_ERRORBUFFER, errors);
    setopt(curl, CURLOPT_HEADERFUNCTION, Reply);
    setopt(curl, CURLOPT_HEADERDATA, &call);
    setopt(curl, CURLOPT_WRITEFUNCTION, Received);
    setopt(curl, CURLOPT_WRITEDATA, &call);
    setopt(curl, CURLOPT_NOPROGRESS, 0L);
    setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    setopt(curl, CURLOPT_XFERINFODATA, &call);
    if (!call.quote.isEmpty())
        setopt(curl, CURLOPT_QUOTE, call.quote.get());
    if (!call.postQuote.isEmpty())
        setopt(curl, CURLOPT_POSTQUOTE, call.postQuote.get());
    if (!call.customRequest.isEmpty())
        setopt(curl, CURLOPT_CUSTOMREQUEST, call.customRequest.constData());
    if (call.noBody)
        setopt(curl, CURLOPT_NOBODY, 1L);
    if (call.upload) {
        setopt(curl, CURLOPT_UPLOAD, 1L);
        setopt(curl, CURLOPT_READFUNCTION, Send);
        setopt(curl, CURLOPT_READDATA, &call);
        setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(call.upload->size()));
    }

    const CURLcode code = Curl().easy_perform(curl);
    // libcurl keeps pointers to the lists only until the next reset.
    setopt(curl, CURLOPT_QUOTE, nullptr);
    setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    for (const QString &line : call.replies) {
        if (line.startsWith(QLatin1String("257"))) {
            reply->folder = QuotedFolder(line);
            reply->folderReply = line.mid(4);
        }
    }
    if (code == CURLE_OK) {
        reply->ok = true;
        return true;
    }
    reply->aborted = code == CURLE_ABORTED_BY_CALLBACK;
    const bool tlsAccepted =
        std::any_of(call.replies.cbegin(), call.replies.cend(),
                    [](const QString &line) { return line.startsWith(QLatin1String("234")); });
    if (code == CURLE_USE_SSL_FAILED && tlsAccepted && !plainData_ && call.offset == 0) {
        plainData_ = true;
        call.replies.clear();
        call.received.clear();
        return Run(call, request, reply);
    }
    if (code == CURLE_USE_SSL_FAILED && !account.allowPlain) {
        reply->tlsNotOffered = true;
        reply->errorText =
            Translate("The server %1 does not offer an encrypted connection.").arg(account.host);
        return false;
    }
    reply->errorText = QString::fromUtf8(errors[0] ? errors : Curl().easy_strerror(code));
    // The server's own words say most about a refused command.
    for (auto line = call.replies.crbegin(); line != call.replies.crend(); ++line) {
        if (line->size() >= 3 &&
            (line->at(0) == QLatin1Char('4') || line->at(0) == QLatin1Char('5'))) {
            reply->errorText += QLatin1Char('\n') + *line;
            break;
        }
    }
    return false;
}
