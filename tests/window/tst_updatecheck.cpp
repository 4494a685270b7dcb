// The update check against a local server: build-number lines, versions, demo counts, the waiting
// dialog.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "window/ApplicationWindow.h"
#include "window/UpdateChecker.h"
#include "window/UpdateCheckerDialog.h"
#include "window/UpdateNotifier.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LocalHttpServer;
using TestSupport::MessageBoxRecorder;

namespace {

// What one check told its listeners. The counters start at zero, so a test can tell a signal that
// never came from one that came once or came twice.
struct CheckOutcome
{
    QList<QStringList> newVersions; // {version, text} per signal
    int moreDemos = 0;
    int noUpdates = 0;
    QStringList errors;
    // True only if the checker was destroyed within the time RunCheck waits.
    bool ended = false;
};

// Runs one whole check and tallies its signals. The checker gets no parent and is not deleted
// here: its own destruction marks the end of the check, so a checker that outlives its answer
// shows up as ended == false.
CheckOutcome RunCheck(const QString &baseUrl, const QString &folder, const QString &version)
{
    auto *checker = new UpdateChecker(version, folder);
    checker->SetBaseUrl(baseUrl);
    CheckOutcome outcome;
    // All listeners are connected before Start(), so even a signal sent during that call is
    // counted.
    QObject::connect(checker, &UpdateChecker::NewVersion, [&](const QString &v, const QString &t) {
        outcome.newVersions << QStringList{v, t};
    });
    QObject::connect(checker, &UpdateChecker::MoreDemos, [&] { ++outcome.moreDemos; });
    QObject::connect(checker, &UpdateChecker::NoUpdates, [&] { ++outcome.noUpdates; });
    QObject::connect(checker, &UpdateChecker::Error,
                     [&](const QString &text) { outcome.errors << text; });
    // wait() counts only emissions that come while it runs, so the checker must still be alive
    // when Start() returns. The wait also runs the event loop, without which neither the network
    // reply nor a deferred deletion would be handled.
    QSignalSpy gone(checker, &QObject::destroyed);
    checker->Start();
    outcome.ended = gone.wait(15000);
    return outcome;
}

// Writes a demo menu with one entry per line; lines = 10 gives "@Tutor 0" to "@Tutor 9". A failed
// open records the test failure but returns from this helper only.
void WriteMenu(const QString &folder, int lines)
{
    // Opening a file for writing does not create its folder, so the folder has to be there first.
    QDir(folder).mkpath(QStringLiteral("demos"));
    QFile menu(folder + QStringLiteral("/demos/demo_menu.txt"));
    QVERIFY(menu.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < lines; ++i)
        menu.write(QByteArray("@Tutor ") + QByteArray::number(i) + '\n');
}

// A window whose update address is a fresh local server and whose program
// folder is empty.
struct WindowOnServer
{
    // The result of Start() is kept rather than checked here, so that each test can verify it in
    // its own body, where a failure ends the test.
    WindowOnServer()
    {
        started = server.Start();
        window.SetProgramFolder(folder.path());
        window.SetUpdateAddress(server.BaseUrl());
    }
    // Members are destroyed in reverse order of declaration, so the window goes before the folder
    // and the server it points to. Keep the window below them.
    LocalHttpServer server;
    QTemporaryDir folder;
    ApplicationWindow window;
    bool started = false;
};

// Returns the first visible descendant of type T, or nullptr. A dialog is a top-level window of
// its own, so it counts as visible even though these tests never show the main window; one that is
// hidden but not yet deleted is passed over.
template <typename T>
T *Shown(QWidget *window)
{
    for (T *widget : window->findChildren<T *>())
        if (widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot once per row of its
// _data partner. The last test writes package values that it does not put back, so a test added
// after it would see them.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildNumberFile_data();
    void buildNumberFile();
    void versionsCompareByNumbers_data();
    void versionsCompareByNumbers();
    void failedCheckEmitsError();
    void httpsCertificateIsChecked();
    void manualCheckShowsWaitThenAnswer_data();
    void manualCheckShowsWaitThenAnswer();
    void cancelEndsTheCheck();
    void serverTextIsShownAsPlainText();
    void checkBoxTurnsAutomaticCheckOff();
    void startUpCheckIsSilentOnFailure();

private:
    // Lives as long as the test object, so the folder is there for every window the tests build.
    QTemporaryDir userData;
};

void TestUpdateCheck::initTestCase()
{
    // The window clears old installers from the per-user data folder, and
    // the start-up window reads no settings of the real user.
    qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    TestSupport::IsolateUserSettings(userData.path());
}

// Each row gives the body of the server's file, the running version and the size of the local
// menu, then the signals expected. A null newVersion means no signal, while an empty text means a
// signal without any text.
void TestUpdateCheck::buildNumberFile_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("menuLines"); // -1: no demo menu file
    QTest::addColumn<QString>("newVersion"); // null: no NewVersion
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moreDemos");

    // The rows that use this expect it to be at least 5.1 rc1 build 4672 and below 5.2 build 5000.
    // Raising the program's version past that turns the "newer" rows into no news.
    const QString program = ApplicationWindow::BuildText();
    QTest::newRow("text line, then a newer version") << QByteArray("Faster graphs\nversion:5.2 build 5000:\n") << program
                                                     << -1 << "5.2 build 5000" << "Faster graphs" << false;
    QTest::newRow("text after the version is not shown") << QByteArray("version:5.2 build 5000:\nFaster graphs\n")
                                                         << program << -1 << "5.2 build 5000" << "" << false;
    QTest::newRow("CRLF lines") << QByteArray("Faster graphs\r\nversion:5.2 build 5000:\r\n") << program << -1
                                << "5.2 build 5000" << "Faster graphs" << false;
    QTest::newRow("equal version is no news") << QByteArray("Old\nversion:5.1 rc1 build 4672:\n") << program << -1
                                              << QString() << "" << false;
    QTest::newRow("older version is no news") << QByteArray("version:5.0:\n") << program << -1 << QString() << ""
                                              << false;
    QTest::newRow("older build is no news") << QByteArray("version:5.1 rc1 build 4600:\n") << program << -1
                                            << QString() << "" << false;
    // Compared as text, "5.10" would sort before "5.9"; the parts have to be compared as numbers,
    // 10 against 9.
    QTest::newRow("5.10 is newer than 5.9") << QByteArray("version:5.10 build 2:\n") << "5.9 build 1" << -1
                                            << "5.10 build 2" << "" << false;
    // The file offers 12 demos and the menu has 10 lines, so there are more to fetch. With 12
    // lines in the next row the counts are equal and nothing is offered.
    QTest::newRow("12 demos against a 10-line menu") << QByteArray("demos:12:\n") << program << 10 << QString() << ""
                                                     << true;
    QTest::newRow("12 demos against a 12-line menu") << QByteArray("demos:12:\n") << program << 12 << QString() << ""
                                                     << false;
    // With no menu there is no local count to compare with, so the answer is NoUpdates, not
    // MoreDemos.
    QTest::newRow("demos without a menu file") << QByteArray("demos:12:\n") << program << -1 << QString() << ""
                                               << false;
    // One reply can raise both signals. The demos line does not become part of the text shown with
    // the version, which is just "New".
    QTest::newRow("more demos and a new version") << QByteArray("demos:12:\nNew\nversion:6.0 build 1:\n") << program
                                                  << 10 << "6.0 build 1" << "New" << true;
    // clang-format on
}

void TestUpdateCheck::buildNumberFile()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, version);
    QFETCH(int, menuLines);
    QFETCH(QString, newVersion);
    QFETCH(QString, text);
    QFETCH(bool, moreDemos);

    LocalHttpServer server;
    QVERIFY(server.Start());
    server.Serve(QStringLiteral("/BuildNumber.txt"), body);
    QTemporaryDir folder;
    // For -1 the folder stays empty, which is not the same case as a menu with no lines.
    if (menuLines >= 0)
        WriteMenu(folder.path(), menuLines);
    // Taken after the menu is written, so the demos folder is in both lists and only something the
    // check adds makes a difference. The listing covers the top level only.
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const CheckOutcome outcome = RunCheck(server.BaseUrl(), folder.path(), version);
    QVERIFY(outcome.ended);
    // The whole list is compared, so a second request or another path fails as well.
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/BuildNumber.txt")});
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join('\n')));
    // This must be isNull(), not isEmpty(): QString() in a row means that no signal is expected.
    if (newVersion.isNull())
        QVERIFY(outcome.newVersions.isEmpty());
    else
        QCOMPARE(outcome.newVersions, QList<QStringList>()
                                          << (QStringList() << newVersion << text));
    QCOMPARE(outcome.moreDemos, moreDemos ? 1 : 0);
    // NoUpdates stands for neither kind of news. The 12-line menu row gives 1; the row with 10
    // lines and no version gives 0, because MoreDemos was sent.
    QCOMPARE(outcome.noUpdates, (newVersion.isNull() && !moreDemos) ? 1 : 0);
    // The reply lives in memory: the program folder gains no file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestUpdateCheck::versionsCompareByNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    QTest::newRow("minor 10 after 9") << "5.10" << "5.9" << true;
    QTest::newRow("minor 9 before 10") << "5.9" << "5.10" << false;
    QTest::newRow("major") << "6.0 build 1" << "5.1 rc1 build 4672" << true;
    // The numbers are both 5.1, so the build decides: 4700 is later than 4672, and the rc1 of the
    // current version does not change that.
    QTest::newRow("same number, later build") << "5.1 build 4700" << "5.1 rc1 build 4672" << true;
    QTest::newRow("same text") << "5.1 rc1 build 4672" << "5.1 rc1 build 4672" << false;
    // 5.1 is read as 5.1.0, which makes the two equal, and equal is not newer.
    QTest::newRow("missing part counts as 0") << "5.1.0" << "5.1" << false;
    // The version number outranks the build: 5.1.1 beats 5.1 even though the offer names no build
    // at all.
    QTest::newRow("extra part") << "5.1.1" << "5.1 rc1 build 4672" << true;
    QTest::newRow("no number is no version") << "beta" << "5.1" << false;
    QTest::newRow("empty value") << "" << "5.1" << false;
    // clang-format on
}

// The offered version is the first argument. Swapping the two would reverse the result, as the
// first two rows show.
void TestUpdateCheck::versionsCompareByNumbers()
{
    QFETCH(QString, offered);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(UpdateChecker::IsNewerVersion(offered, current), newer);
}

// Nothing is served, so the request for the build number fails. A failed check has to report
// exactly one error and must not pass for "no updates".
void TestUpdateCheck::failedCheckEmitsError()
{
    LocalHttpServer server;
    QVERIFY(server.Start());
    QTemporaryDir folder;
    const CheckOutcome outcome =
        RunCheck(server.BaseUrl(), folder.path(), ApplicationWindow::BuildText());
    QVERIFY(outcome.ended);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY(outcome.newVersions.isEmpty());
    QCOMPARE(outcome.noUpdates, 0);
}

void TestUpdateCheck::httpsCertificateIsChecked()
{
    LocalHttpServer server;
    QVERIFY(server.Start(true));
    server.Serve(QStringLiteral("/BuildNumber.txt"), QByteArray("version:9.0 build 1:\n"));
    QTemporaryDir folder;

    // The server itself works for a client that trusts its certificate ...
    QNetworkAccessManager network;
    // The base address ends in a slash, so the file name is added without one.
    QNetworkRequest request(QUrl(server.BaseUrl() + QStringLiteral("BuildNumber.txt")));
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // This replaces the authorities for this request only; the default configuration, and with it
    // the checker, is left as it was.
    trusting.setCaCertificates({server.certificate()});
    request.setSslConfiguration(trusting);
    QNetworkReply *reply = network.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(15000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("version:9.0 build 1:\n"));
    delete reply;

    // ... and the checker, which trusts only the system's authorities,
    // refuses it.
    const CheckOutcome outcome =
        RunCheck(server.BaseUrl(), folder.path(), ApplicationWindow::BuildText());
    QVERIFY(outcome.ended);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY(outcome.newVersions.isEmpty());
    // A client that rejects the certificate breaks off in the TLS handshake, before it sends any
    // HTTP request, so the checker's attempt adds nothing to this list.
    QCOMPARE(server.requests().size(), 1); // the trusting client's only
}

// The code is the catalogue number of the message expected. With serve false the file is missing
// on the server and the check ends in the failure message.
void TestUpdateCheck::manualCheckShowsWaitThenAnswer_data()
{
    // clang-format off
    QTest::addColumn<bool>("serve");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("titleWord");
    QTest::addColumn<int>("icon");
    QTest::newRow("no news") << true << 228 << "Update" << int(QMessageBox::Information);
    QTest::newRow("failure is reported") << false << 224 << "Error" << int(QMessageBox::Warning);
    // clang-format on
}

void TestUpdateCheck::manualCheckShowsWaitThenAnswer()
{
    QFETCH(bool, serve);
    QFETCH(int, code);
    QFETCH(QString, titleWord);
    QFETCH(int, icon);

    WindowOnServer fixture;
    QVERIFY(fixture.started);
    LocalHttpServer &server = fixture.server;
    ApplicationWindow &window = fixture.window;
    if (serve)
        server.Serve(QStringLiteral("/BuildNumber.txt"), QByteArray("version:5.0:\n"));
    // Made before the check starts, so that the box with the answer is recorded.
    MessageBoxRecorder boxes;
    bool waitShownAtRequest = false;
    // Looks for the wait dialog at the moment the request reaches the server, which shows that it
    // is up before any answer can arrive.
    connect(&server, &LocalHttpServer::requestReceived, this,
            [&] { waitShownAtRequest = Shown<UpdateCheckerDialog>(&window) != nullptr; });

    window.UpdateCheck();
    // No event loop has run since the call, so UpdateCheck() itself must show the dialog and
    // return without waiting for the network.
    QVERIFY(Shown<UpdateCheckerDialog>(&window));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1, 15000);
    QVERIFY(waitShownAtRequest);
    QCOMPARE(boxes.shown().first().text, MessageText(code));
    QCOMPARE(boxes.shown().first().caption, ProgramCaption + " - " + titleWord);
    QCOMPARE(int(boxes.shown().first().icon), icon);
    // The dialog and the checker may go a little later than the box appears, hence the retrying
    // checks.
    QTRY_VERIFY(!Shown<UpdateCheckerDialog>(&window));
    QTRY_VERIFY(!window.CurrentUpdateChecker());
}

void TestUpdateCheck::cancelEndsTheCheck()
{
    WindowOnServer fixture;
    QVERIFY(fixture.started);
    ApplicationWindow &window = fixture.window;
    LocalHttpServer::Reply never;
    // The server takes the request but gives no answer, so the check stays open until the button
    // is pressed.
    never.silent = true;
    fixture.server.Serve(QStringLiteral("/BuildNumber.txt"), never);
    MessageBoxRecorder boxes;
    QSignalSpy asked(&fixture.server, &LocalHttpServer::requestReceived);

    window.UpdateCheck();
    // Cancel is pressed only once the request is out, so the test covers a check under way and not
    // one that never began.
    QVERIFY(asked.wait(15000));
    UpdateCheckerDialog *dialog = Shown<UpdateCheckerDialog>(&window);
    QVERIFY(dialog);
    // A QPointer turns null when its object is deleted, which is how the end of the check is seen
    // below.
    QPointer<UpdateChecker> checker = window.CurrentUpdateChecker();
    QVERIFY(checker);
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(checker.isNull());
    QVERIFY(!Shown<UpdateCheckerDialog>(&window));
    // Gives an error box raised by the broken-off request time to appear; without the pause the
    // next line could pass too early.
    QTest::qWait(100);
    QVERIFY(boxes.shown().isEmpty());
}

void TestUpdateCheck::serverTextIsShownAsPlainText()
{
    WindowOnServer fixture;
    QVERIFY(fixture.started);
    ApplicationWindow &window = fixture.window;
    fixture.server.Serve(QStringLiteral("/BuildNumber.txt"),
                         QByteArray("<b>Big</b> <a href=x>news</a>\nversion:5.2 build 5000:\n"));
    MessageBoxRecorder boxes;

    window.UpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(Shown<UpdateNotifier>(&window), 15000);
    UpdateNotifier *notifier = Shown<UpdateNotifier>(&window);
    QCOMPARE(notifier->windowTitle(), ProgramCaption + QStringLiteral(" - Update"));
    auto *question = notifier->findChild<QLabel *>(QStringLiteral("questionLabel"));
    QVERIFY(question);
    // With Qt's automatic format a label would render the tags as rich text. The format has to be
    // plain for the server's line to appear exactly as sent.
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QCOMPARE(question->text(),
             QStringLiteral("A new version of %1 (5.2 build 5000) is available.\n"
                            "Would you like to download it now?\n<b>Big</b> <a href=x>news</a>")
                 .arg(ProgramName));
    QVERIFY(boxes.shown().isEmpty());
    QTRY_VERIFY(!Shown<UpdateCheckerDialog>(&window));
}

void TestUpdateCheck::checkBoxTurnsAutomaticCheckOff()
{
    ApplicationWindow window;
    window.SetAutoUpdate(true);
    // Raises the question directly, with no server or check involved. The automatic check has to
    // be on beforehand, because the box is shown only then.
    window.MoreDemos();
    UpdateNotifier *notifier = Shown<UpdateNotifier>(&window);
    QVERIFY(notifier);
    QCOMPARE(notifier->Question(),
             QStringLiteral("More tutors are available. Would you like to download them now?"));
    auto *box = notifier->findChild<QCheckBox *>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Don't show this message again."));
    // The setting changes with the click itself, not when the notifier closes, and the hint tells
    // the user where to find the check from now on. A second click undoes both.
    box->click();
    QVERIFY(!window.AutoUpdate());
    QVERIFY(notifier->Hint().contains(
        QStringLiteral("'Check for updates' button under the Help menu.")));
    box->click();
    QVERIFY(window.AutoUpdate());
    QVERIFY(notifier->Hint().isEmpty());
    // Closed first, so that Shown() below finds the second question and not this one.
    notifier->close();

    // With the automatic check off the question comes without the box.
    window.SetAutoUpdate(false);
    window.MoreDemos();
    notifier = Shown<UpdateNotifier>(&window);
    QVERIFY(notifier);
    QVERIFY(!notifier->findChild<QCheckBox *>()->isVisible());
}

void TestUpdateCheck::startUpCheckIsSilentOnFailure()
{
    // The product's own address is https; this server's certificate is
    // trusted by nobody, so the check fails.
    LocalHttpServer server;
    QVERIFY(server.Start(true));
    // Set before the window is built, because its constructor already starts the check.
    PackageValues()[QStringLiteral("release/update/host")] =
        QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
    PackageValues()[QStringLiteral("release/update/dir")] = QStringLiteral("quelvar");
    MessageBoxRecorder boxes;
    QStringList progress;
    WindowStart start;
    start.progress = [&progress](const QString &text) { progress << text; };
    start.finish = [](QWidget *) {};

    ApplicationWindow window(start);
    QVERIFY(progress.contains(QStringLiteral("Looking for updates...")));
    QPointer<UpdateChecker> checker = window.CurrentUpdateChecker();
    QVERIFY(checker);
    QCOMPARE(checker->BaseUrl(), QString());
    QCOMPARE(UpdateBaseUrl(),
             QStringLiteral("https://127.0.0.1:%1/quelvar/win/beta/").arg(server.serverPort()));
    QTRY_VERIFY_WITH_TIMEOUT(checker.isNull(), 15000);
    // One connection and no request: the check did reach this server and stopped before any HTTP
    // was sent. Without this count, a check that never started would pass too.
    QCOMPARE(server.connections(), 1);
    QVERIFY(server.requests().isEmpty());
    QTest::qWait(50);
    QVERIFY(boxes.shown().isEmpty());
    QVERIFY(!Shown<UpdateCheckerDialog>(&window));
    QVERIFY(!Shown<UpdateNotifier>(&window));
}

// The macro supplies main() with an application object, which widgets need. The .moc include has
// to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
