// The progress dialog that downloads an installer into a local file.
#include "window/Downloader.h"

#include "app/LogCategories.h"
#include "platform/HttpExchange.h"
#include "window/ProgressHelper.h"

#include <QFile>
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

    HttpExchange::Request request;
    request.url = url;
    // Unpacked bytes on the wire, so Content-Length counts what is written.
    request.headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    ProgressHelper helper(this);
    qint64 written = 0;
    bool writeFailed = false;
    const auto store = [&]() {
        const QByteArray chunk = exchange->ReadAll();
        if (writeFailed || chunk.isEmpty())
            return;
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            exchange->Abort();
            return;
        }
        written += chunk.size();
    };
    exchange->onProgress = [&helper](qint64 received, qint64 total) {
        helper.read(received, total);
    };
    exchange->onReadyRead = store;
    exchange->onFinished = [this] { accept(); };
    exchange->Start(request);
    qCDebug(lcUpdate, "Downloader: get(%s) scheduled", qPrintable(url.toString()));

    const int shown = exec();
    const bool cancelled = wasCanceled() || (shown != QDialog::Accepted && !exchange->IsFinished());
    exchange->onProgress = nullptr;
    exchange->onReadyRead = nullptr;
    exchange->onFinished = nullptr;
    if (cancelled && !writeFailed) {
        exchange->Abort();
        qCDebug(lcUpdate, "Downloader: canceled");
        return Fail(file, Cancelled);
    }
    if (!writeFailed)
        store();
    if (writeFailed) {
        qCDebug(lcUpdate, "error: cannot write file '%s'", qPrintable(path));
        return Fail(file, CannotWrite);
    }
    const bool failed = exchange->Failed();
    const int error = exchange->ErrorCode();
    const int status = exchange->Status();
    const qint64 announced = exchange->AnnouncedLength();
    if (failed) {
        qCDebug(lcUpdate, "Downloader: reply error (%d)", error);
        return Fail(file, ReplyError);
    }
    if (url.scheme().startsWith(QLatin1String("http")) && status != 200) {
        qCDebug(lcUpdate, "Downloader: reply status (%d)", status);
        return Fail(file, ReplyError);
    }
    if (announced >= 0 && announced != written) {
        qCDebug(lcUpdate, "Downloader: %lld of %lld bytes arrived", static_cast<long long>(written),
                static_cast<long long>(announced));
        return Fail(file, ReplyError);
    }
    if (!file.commit()) {
        qCDebug(lcUpdate, "error: cannot write file '%s'", qPrintable(path));
        QFile::remove(path);
        return CannotWrite;
    }
    return Done;
}
