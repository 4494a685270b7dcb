// One HTTP request and its reply, through the network module loaded at the first request.
#include "platform/HttpExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex moduleLock;
QString moduleFolder;

// What a request gives when the module is missing: it ends at once, from
// the event loop as a real one would, failed with that text.
class UnavailableExchange final : public HttpExchange
{
public:
    explicit UnavailableExchange(const QString &why) : why(why) {}
    ~UnavailableExchange() override { *alive = false; }

    void Start(const Request &) override
    {
        // A request still running is dropped: only the last one ends.
        finished = false;
        const int request = ++started;
        const std::shared_ptr<bool> stillAlive = alive;
        QObject *context = QCoreApplication::instance();
        if (!context) {
            finished = true;
            return;
        }
        QMetaObject::invokeMethod(
            context,
            [this, stillAlive, request] {
                if (!*stillAlive || finished || request != started)
                    return;
                finished = true;
                if (onFinished)
                    onFinished();
            },
            Qt::QueuedConnection);
    }
    void Abort() override
    {
        if (finished)
            return;
        finished = true;
        if (onFinished)
            onFinished();
    }
    bool IsFinished() const override { return finished; }
    QByteArray ReadAll() override { return QByteArray(); }
    bool Failed() const override { return true; }
    QString ErrorText() const override { return why; }
    // Qt's number for an unknown network error.
    int ErrorCode() const override { return 99; }
    int Status() const override { return 0; }
    QString Reason() const override { return QString(); }
    qint64 AnnouncedLength() const override { return -1; }

private:
    QString why;
    bool finished = true;
    int started = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// The module's entry point, or null with the reason; looked for once per
// folder.
NewHttpExchangeFunction ModuleEntry(QString *why)
{
    QMutexLocker locker(&moduleLock);
    static QString triedPath;
    static NewHttpExchangeFunction entry = nullptr;
    static QString failure;
    const QString folder =
        moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder;
    // A full path: the module is the program's own, never one found on a
    // library search path.
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("libquelvar_http.so"));
    if (path != triedPath) {
        triedPath = path;
        entry = nullptr;
        failure.clear();
        QLibrary library(path);
        if (!library.load()) {
            failure = library.errorString();
        } else {
            // Loaded for the rest of the run (the library object only
            // names it).
            entry =
                reinterpret_cast<NewHttpExchangeFunction>(library.resolve(kNewHttpExchangeSymbol));
            if (!entry)
                failure = library.errorString();
        }
    }
    if (!entry && why)
        *why = QCoreApplication::translate("HttpExchange",
                                           "The network module could not be loaded: %1")
                   .arg(failure);
    return entry;
}

} // namespace

std::unique_ptr<HttpExchange> NewHttpExchange()
{
    QString why;
    if (const NewHttpExchangeFunction entry = ModuleEntry(&why))
        if (HttpExchange *exchange = entry())
            return std::unique_ptr<HttpExchange>(exchange);
    return std::make_unique<UnavailableExchange>(why);
}

void SetHttpModuleFolder(const QString &folder)
{
    QMutexLocker locker(&moduleLock);
    moduleFolder = folder;
}
