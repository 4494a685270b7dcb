// HTTP exchanges through the network module: replies, failures, aborts, and a missing module.
#include "platform/HttpExchange.h"
#include "support/LocalHttpServer.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using TestSupport::LocalHttpServer;

namespace {

// Runs the event loop until the exchange reports its end (or 10 s pass);
// false when it never did.
bool WaitForEnd(HttpExchange &exchange, int *ends = nullptr)
{
    QEventLoop loop;
    int count = 0;
    // An end reported before this handler is set is not counted, so the tests call this function
    // right after Start. It also replaces a handler set earlier, which is why abortEndsAsAFailure
    // keeps its own count.
    exchange.onFinished = [&loop, &count] {
        ++count;
        loop.quit();
    };
    // The loop is the timer's context object, so a timer still pending when the loop is destroyed
    // is dropped with it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // For an exchange that has already ended no quit would come, and the loop would run for the
    // full 10 seconds.
    if (!exchange.IsFinished())
        loop.exec();
    // A second report would come from the same turn of the loop.
    QCoreApplication::processEvents();
    if (ends)
        *ends = count;
    return count > 0;
}

} // namespace

// Runs exchanges from NewHttpExchange against a LocalHttpServer living in the same thread, so both
// sides advance only while an event loop turns: in WaitForEnd, QTRY_COMPARE or qWait.
class TestHttpExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replies_data();
    void replies();
    void postCarriesItsBodyAndHeaders();
    void redirectIsTheReplyWhenNotFollowed();
    void refusedConnectionFails();
    void abortEndsAsAFailure();
    void destroyedExchangeCallsNobody();
    void missingModuleFailsWithItsReason();
};

void TestHttpExchange::init()
{
    // The module folder is a setting of the whole process. Setting it before each test keeps the
    // others working even if missingModuleFailsWithItsReason stops before putting it back.
    SetHttpModuleFolder(QStringLiteral(QUELVAR_PROGRAM_DIR));
}

void TestHttpExchange::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // An HTTP error status counts as a failure although a complete reply arrived: the 404 row
    // expects both Status() 404 and Failed() true.
    QTest::addColumn<bool>("failed");
    QTest::newRow("200 with a body") << 200 << QByteArray("build 4672\n") << false;
    QTest::newRow("200 empty") << 200 << QByteArray() << false;
    QTest::newRow("404") << 404 << QByteArray("no such file") << true;
    QTest::newRow("500") << 500 << QByteArray("broken") << true;
}

void TestHttpExchange::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, failed);
    LocalHttpServer server;
    QVERIFY(server.Start());
    LocalHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    server.Serve(QStringLiteral("/file.txt"), reply);
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    // Starts at a value that is neither a length nor Qt's usual -1 for an unknown total, so a
    // progress handler that is never called shows up.
    qint64 lastTotal = -2;
    exchange->onProgress = [&lastTotal](qint64, qint64 total) { lastTotal = total; };
    HttpExchange::Request request;
    request.url = QUrl(server.BaseUrl() + QStringLiteral("file.txt"));
    exchange->Start(request);
    int ends = 0;
    QVERIFY(WaitForEnd(*exchange, &ends));
    QCOMPARE(ends, 1);
    QVERIFY(exchange->IsFinished());
    QCOMPARE(exchange->Status(), status);
    QCOMPARE(exchange->Failed(), failed);
    // The length is known for failed replies too: the 404 row announces the 12 bytes of "no such
    // file".
    QCOMPARE(exchange->AnnouncedLength(), qint64(body.size()));
    if (!failed)
        QCOMPARE(exchange->ReadAll(), body);
    // Progress is checked where a body was delivered successfully; the first row ends with a total
    // of 11 bytes.
    if (!failed && !body.isEmpty())
        QCOMPARE(lastTotal, qint64(body.size()));
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/file.txt")});
}

void TestHttpExchange::postCarriesItsBodyAndHeaders()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/send"), QByteArray("ok"));
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    HttpExchange::Request request;
    request.url = QUrl(server.BaseUrl() + QStringLiteral("send"));
    request.post = true;
    request.body = "a=1&b=2";
    request.contentType = "application/x-www-form-urlencoded";
    request.headers.append({QByteArray("x-mac"), QByteArray("00ff")});
    exchange->Start(request);
    QVERIFY(WaitForEnd(*exchange));
    QVERIFY(!exchange->Failed());
    QCOMPARE(exchange->ReadAll(), QByteArray("ok"));
    QCOMPARE(server.received().size(), 1);
    // The checks read the raw bytes the server received, so they cover what was really sent and
    // not just what was set on the request.
    const QByteArray sent = server.received().first();
    QVERIFY(sent.startsWith("POST /send "));
    QCOMPARE(LocalHttpServer::Body(sent), QByteArray("a=1&b=2"));
    QCOMPARE(LocalHttpServer::HeaderValue(sent, "Content-Type"),
             QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(LocalHttpServer::HeaderValue(sent, "x-mac"), QByteArray("00ff"));
}

void TestHttpExchange::redirectIsTheReplyWhenNotFollowed()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    LocalHttpServer::Reply moved;
    moved.status = 302;
    server.Serve(QStringLiteral("/old"), moved);
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    HttpExchange::Request request;
    request.url = QUrl(server.BaseUrl() + QStringLiteral("old"));
    // With following switched off the 302 is itself the final reply, and its status reaches the
    // caller.
    request.followRedirects = false;
    exchange->Start(request);
    QVERIFY(WaitForEnd(*exchange));
    QCOMPARE(exchange->Status(), 302);
}

void TestHttpExchange::refusedConnectionFails()
{
    quint16 port = 0;
    {
        // A port that was free a moment ago and is closed now.
        LocalHttpServer server;
        QVERIFY(server.Start());
        // The port number is kept past the server's end, so the connection below meets a port
        // where nothing listens.
        port = server.serverPort();
    }
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    HttpExchange::Request request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/file.txt").arg(port));
    exchange->Start(request);
    QVERIFY(WaitForEnd(*exchange));
    QVERIFY(exchange->Failed());
    // No HTTP reply came at all, so the status is 0 and the reason is in ErrorText and ErrorCode.
    // A 404 fails as well, but with its status set.
    QCOMPARE(exchange->Status(), 0);
    QVERIFY(!exchange->ErrorText().isEmpty());
    QVERIFY(exchange->ErrorCode() != 0);
}

void TestHttpExchange::abortEndsAsAFailure()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    LocalHttpServer::Reply never;
    // The server takes the request and never answers, so Abort is what ends this exchange.
    never.silent = true;
    server.Serve(QStringLiteral("/wait"), never);
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    int ends = 0;
    exchange->onFinished = [&ends] { ++ends; };
    HttpExchange::Request request;
    request.url = QUrl(server.BaseUrl() + QStringLiteral("wait"));
    exchange->Start(request);
    // Waiting until the server has seen the request makes sure the abort meets an exchange under
    // way, not one still to be sent.
    QTRY_COMPARE(server.requests().size(), 1);
    QVERIFY(!exchange->IsFinished());
    exchange->Abort();
    // No event loop runs between Abort and this line, so the end has to be reported from within
    // Abort itself.
    QCOMPARE(ends, 1);
    QVERIFY(exchange->IsFinished());
    QVERIFY(exchange->Failed());
}

void TestHttpExchange::destroyedExchangeCallsNobody()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    LocalHttpServer::Reply slow;
    slow.body = QByteArray(4000, 'x');
    // 4000 bytes in pieces of 1000, 20 ms apart, take some 60 to 80 ms. The reply is therefore
    // still arriving when the exchange is destroyed, and the 150 ms wait below outlasts it.
    slow.chunkSize = 1000;
    slow.chunkDelayMs = 20;
    server.Serve(QStringLiteral("/slow"), slow);
    int calls = 0;
    {
        std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
        exchange->onFinished = [&calls] { ++calls; };
        exchange->onReadyRead = [&calls] { ++calls; };
        HttpExchange::Request request;
        request.url = QUrl(server.BaseUrl() + QStringLiteral("slow"));
        exchange->Start(request);
        QTRY_COMPARE(server.requests().size(), 1);
        // Calls made while the exchange was alive are legitimate. Clearing the count as the
        // block's last step leaves only those made during or after its destruction.
        calls = 0;
    }
    QTest::qWait(150);
    QCOMPARE(calls, 0);
}

void TestHttpExchange::missingModuleFailsWithItsReason()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    SetHttpModuleFolder(empty.path());
    // Without a module the caller still gets an object to start. The failure travels through
    // onFinished and Failed like a network error, so callers need no second path for it.
    const std::unique_ptr<HttpExchange> exchange = NewHttpExchange();
    HttpExchange::Request request;
    // Nothing has to answer at this address, since the reported failure is about loading the
    // module.
    request.url = QUrl(QStringLiteral("http://127.0.0.1:9/file.txt"));
    // Started twice, as a real exchange only the second request ends.
    exchange->Start(request);
    exchange->Start(request);
    // The end comes from the event loop, as a real request's would.
    QVERIFY(!exchange->IsFinished());
    int ends = 0;
    QVERIFY(WaitForEnd(*exchange, &ends));
    QCOMPARE(ends, 1);
    QVERIFY(exchange->Failed());
    QCOMPARE(exchange->Status(), 0);
    QVERIFY2(exchange->ErrorText().startsWith(
                 QStringLiteral("The network module could not be loaded: ")),
             qPrintable(exchange->ErrorText()));
    QVERIFY2(exchange->ErrorText().contains(QStringLiteral("libquelvar_http.so")),
             qPrintable(exchange->ErrorText()));
    // The program's own module is found again once its folder is set.
    SetHttpModuleFolder(QStringLiteral(QUELVAR_PROGRAM_DIR));
    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/file.txt"), QByteArray("here"));
    // The earlier failure must not stick: an exchange made after the folder is put back loads the
    // module and works.
    const std::unique_ptr<HttpExchange> again = NewHttpExchange();
    request.url = QUrl(server.BaseUrl() + QStringLiteral("file.txt"));
    again->Start(request);
    QVERIFY(WaitForEnd(*again));
    QCOMPARE(again->ReadAll(), QByteArray("here"));
}

QTEST_GUILESS_MAIN(TestHttpExchange)
#include "tst_httpexchange.moc"
