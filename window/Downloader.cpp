// The progress dialog that downloads an installer into a local file.
#include "window/Downloader.h"

#include "app/LogCategories.h"
#include "window/ProgressHelper.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace {

int Fail(QSaveFile &file, int result)
{
    file.cancelWriting();
    // An earlier file of the same name must not pass for this download.
    QFile::remove(file.fileName());
    return result;
}

} // namespace

Downloader::Downloader(QWidget *parent) : QProgressDialog(parent)
{
    setModal(true);
    // The dialog ends by the reply's end or by Cancel only: reaching the
    // maximum must neither reset nor hide it.
    setAutoReset(false);
    setAutoClose(false);
    setMinimumDuration(0);
}

int Downloader::Download(const QString &path, const QUrl &url)
{
    // The installer is written beside its final name and renamed only when
    // complete, so a broken download never leaves a half file to be run.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcUpdate, "error: cannot open file '%s' to write", qPrintable(path));
        return CannotWrite;
    }
    qCDebug(lcUpdate, "Downloader: file '%s' was opened for write", qPrintable(path));

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Unpacked bytes on the wire, so Content-Length counts what is written.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = network.get(request);
    qCDebug(lcUpdate, "Downloader: get(%s) scheduled", qPrintable(url.toString()));

    ProgressHelper helper(this);
    connect(reply, &QNetworkReply::downloadProgress, &helper, &ProgressHelper::read);
    qint64 written = 0;
    bool writeFailed = false;
    const auto store = [&]() {
        const QByteArray chunk = reply->readAll();
        if (writeFailed || chunk.isEmpty())
            return;
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        written += chunk.size();
    };
    connect(reply, &QNetworkReply::readyRead, this, store);
    connect(reply, &QNetworkReply::finished, this, &QDialog::accept);

    const int shown = exec();
    const bool cancelled = wasCanceled() || (shown != QDialog::Accepted && !reply->isFinished());
    disconnect(reply, nullptr, this, nullptr);
    if (cancelled && !writeFailed) {
        reply->abort();
        delete reply;
        qCDebug(lcUpdate, "Downloader: canceled");
        return Fail(file, Cancelled);
    }
    if (!writeFailed)
        store();
    if (writeFailed) {
        delete reply;
        qCDebug(lcUpdate, "error: cannot write file '%s'", qPrintable(path));
        return Fail(file, CannotWrite);
    }
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    delete reply;
    if (error != QNetworkReply::NoError) {
        qCDebug(lcUpdate, "Downloader: reply error (%d)", static_cast<int>(error));
        return Fail(file, ReplyError);
    }
    if (url.scheme().startsWith(QLatin1String("http")) && status != 200) {
        qCDebug(lcUpdate, "Downloader: reply status (%d)", status);
        return Fail(file, ReplyError);
    }
    if (announced.isValid() && announced.toLongLong() != written) {
        qCDebug(lcUpdate, "Downloader: %lld of %lld bytes arrived", static_cast<long long>(written),
                static_cast<long long>(announced.toLongLong()));
        return Fail(file, ReplyError);
    }
    if (!file.commit()) {
        qCDebug(lcUpdate, "error: cannot write file '%s'", qPrintable(path));
        QFile::remove(path);
        return CannotWrite;
    }
    return Done;
}
