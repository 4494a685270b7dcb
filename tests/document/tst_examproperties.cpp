// The score service's signed form posts, the exam properties dialog with its teacher check, and the
// correct-answer check.
#include "app/Digest.h"
#include "app/QuelvarSettings.h"
#include "document/exam/CheckCorrectAnswers.h"
#include "document/exam/ExamProperties.h"
#include "document/exam/PostMail.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/TeacherToken.h"
#include "document/exam/TestAnswerTable.h"
#include "document/exam/TestPropertiesDialog.h"
#include "support/CountingPageWindow.h"
#include "support/LocalHttpServer.h"
#include "support/MemorySecretStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include "ui_TestPropertiesDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using TestSupport::LocalHttpServer;
using TestSupport::MemorySecretStore;
using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// Checks the exam score client from signing a post up to the teacher's last click, with a local
// HTTP server, an in-memory secret store and scripted dialogs in place of the real ones. Poster
// tests build a PostMail, attach signal spies, call verify() and then compare the request the
// server received with the state of the poster's proxy. Dialog tests queue their steps on driver_
// before they call Edit(), because that call runs the modal dialogs and returns after the last one
// is closed. What the dialogs did is then read from the returned values, the posts, the recorded
// message boxes and the secret store. init() renews or empties this shared state, so the tests
// don't depend on their order.
const QString kUser = QStringLiteral("ms smith&co");
// The ä takes two bytes in UTF-8 but one in Latin-1, so the signature test fails if the key is
// encoded in any way but UTF-8.
const QString kPassword = QStringLiteral("s3cret pässword");

// The form fields of a posted body, decoded, in order.
QList<QPair<QString, QString>> Fields(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    for (const QByteArray &part : body.split('&')) {
        // The body is split before it is decoded, so a %26 or %3D inside a value can't be mistaken
        // for a separator.
        const int eq = part.indexOf('=');
        // fromPercentEncoding leaves '+' as it is, so a space sent as '+' would show up as a wrong
        // value here.
        fields << qMakePair(QString::fromLatin1(part.left(eq)),
                            QString::fromUtf8(QByteArray::fromPercentEncoding(part.mid(eq + 1))));
    }
    return fields;
}

// Fills the properties dialog and presses OK; what it showed goes to seen.
struct Entry
{
    // Tests brace-initialise these members by position, so their order matters: {kUser, kPassword,
    // true, true, false} turns remember and showScores on and allowSave off. Flags left out are
    // false.
    QString user;
    QString password;
    bool remember = false;
    bool showScores = false;
    bool allowSave = false;
};

// The entry is captured by value because the action runs later, inside Edit(). seen is captured as
// a pointer, so the caller's Entry must live until Edit() has returned.
ModalDriver::Action Fill(const Entry &entry, Entry *seen = nullptr)
{
    return [entry, seen](QWidget *widget) {
        auto *dialog = qobject_cast<TestPropertiesDialog *>(widget);
        Ui::TestPropertiesDialog &form = *dialog->form;
        // Read before the setters below, so that seen holds what the dialog opened with and not
        // what this step types in.
        if (seen)
            *seen = {form.teacherTokenEditor->text(), form.teacherKeyEditor->text(),
                     form.rememberInfo->isChecked(), form.showScores->isChecked(),
                     form.allowSave->isChecked()};
        form.teacherTokenEditor->setText(entry.user);
        form.teacherKeyEditor->setText(entry.password);
        form.rememberInfo->setChecked(entry.remember);
        form.showScores->setChecked(entry.showScores);
        form.allowSave->setChecked(entry.allowSave);
        // The click comes last because OK takes the entries as they are at that moment.
        form.buttonOk->click();
        return true;
    };
}

// Presses Cancel and leaves the entries as the dialog shows them.
ModalDriver::Action Cancel()
{
    return [](QWidget *widget) {
        qobject_cast<TestPropertiesDialog *>(widget)->form->buttonCancel->click();
        return true;
    };
}

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function and each
// row of its _data function. A slot ending in _data supplies rows and is not a test itself.
class ExamPropertiesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void postIsSignedWithThePasswordAndCarriesTheUser();
    void postGoesToTheAddressGivenAndItsOwnPort();
    void replyStatusGivesTheState_data();
    void replyStatusGivesTheState();
    void refusedConnectionIsAFailedTransfer();
    void abortedPostIsAFailedTransferOnce();
    void mailFormKeepsItsFieldsWhateverTheSubject();
    void mailDateCarriesTheZoneOffset();

    void tokensCompareByTheirPair();
    void undecodableTokenGivesEmptyTexts();

    void verifiedAccountIsRememberedInTheKeyringOnly();
    void rememberedPairNeedsNoPost();
    void changedPasswordIsVerifiedAgain();
    void refusedAccountIsNamedAndTheDialogReopens_data();
    void refusedAccountIsNamedAndTheDialogReopens();
    void emptyUserNameIsRefusedWithoutAPost();
    void cancelWhileWaitingShowsNothing();
    void cancelKeepsTheFlags();
    void withoutAKeyringNothingIsRememberedAndTheTeacherIsTold();
    void uncheckedRememberForgetsTheAccount();

    void correctAnswerCheckStopsAtTheFirstProblemWithoutOne();

private:
    // Runs the dialog with secrets_ as the store. A test that needs no store at all has to call
    // EditExamProperties() directly.
    bool Edit(ExamPropertyValues &values, const QString &title = QStringLiteral("Generate Exam"));

    // Lives as long as the test object, so the settings folder exists until the last test has
    // ended.
    QTemporaryDir home_;
    std::unique_ptr<LocalHttpServer> server_;
    std::unique_ptr<MessageBoxRecorder> boxes_;
    std::unique_ptr<ModalDriver> driver_;
    // Held by value and so kept from one test to the next, unlike the three helpers above; init()
    // has to empty it.
    MemorySecretStore secrets_;
};

void ExamPropertiesTest::initTestCase()
{
    // Has to come before the first init(), which already clears settings and should do so under
    // home_.
    TestSupport::IsolateUserSettings(home_.path());
}

void ExamPropertiesTest::init()
{
    // Settings and secrets outlive a single test. A token left in either could fill the next
    // test's dialog or spoil its check that nothing was stored.
    QuelvarSettings(QStringLiteral("Misc")).remove(QString());
    secrets_.secrets.clear();
    secrets_.declining = false;
    server_ = std::make_unique<LocalHttpServer>();
    QVERIFY(server_->Start());
    // The default answer accepts any account. Tests that need a refusal or no answer call Serve()
    // again for the same path, which replaces this reply.
    server_->Serve(QStringLiteral("/send_mail.php"), QByteArray("OK"));
    // The teacher's score server, as the dialog was last confirmed with it.
    QHttp_Proxy::SetConfiguredHost(QUrl(server_->BaseUrl()).authority());
    boxes_ = std::make_unique<MessageBoxRecorder>();
    driver_ = std::make_unique<ModalDriver>();
}

void ExamPropertiesTest::cleanup()
{
    // Taken down in the reverse order of init(), so the server is still there while the dialog
    // helpers go.
    driver_.reset();
    boxes_.reset();
    server_.reset();
}

bool ExamPropertiesTest::Edit(ExamPropertyValues &values, const QString &title)
{
    return EditExamProperties(nullptr, title, values, &secrets_);
}

// --- The form poster ---------------------------------------------------------

void ExamPropertiesTest::postIsSignedWithThePasswordAndCarriesTheUser()
{
    PostMail poster(kUser, kPassword);
    // The spy is attached before verify(), so the signal can't be missed. ok.wait() counts a
    // signal that arrives while it waits, so the result must come from the event loop and not from
    // inside verify().
    QSignalSpy ok(&poster, &PostMail::ok);
    poster.verify();
    QVERIFY(ok.wait());
    QCOMPARE(server_->received().size(), 1);
    const QByteArray request = server_->received().first();
    QVERIFY(request.startsWith("POST /send_mail.php HTTP/1.1\r\n"));
    QCOMPARE(LocalHttpServer::HeaderValue(request, "Content-Type"),
             QByteArray("application/x-www-form-urlencoded"));
    const QByteArray body = LocalHttpServer::Body(request);
    // The user name's space becomes %20 and its '&' becomes %26. A bare '&' would end the token at
    // "ms smith" and start another field.
    QCOMPARE(body, QByteArray("action=verify&token=ms%20smith%26co"));
    const QByteArray mac = LocalHttpServer::HeaderValue(request, "x-mac");
    // The MAC covers the body bytes exactly as sent, still percent-encoded. Its 32 bytes give the
    // 64 hex digits matched below.
    QCOMPARE(mac, ToHex(HmacSha256(body, kPassword.toUtf8())).toLatin1());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"))
                .match(QString::fromLatin1(mac))
                .hasMatch());
    // The password itself never travels.
    QVERIFY(!request.contains("s3cret"));
    QCOMPARE(poster.proxy()->state, int(QHttp_Proxy::Accepted));
    QVERIFY(poster.proxy()->reason.isNull());
}

void ExamPropertiesTest::postGoesToTheAddressGivenAndItsOwnPort()
{
    LocalHttpServer other;
    QVERIFY(other.Start());
    other.Serve(QStringLiteral("/scores"), QByteArray("OK"));
    // A capitalised scheme is an address too; its query is the token.
    QString address = other.BaseUrl().replace(QStringLiteral("http:"), QStringLiteral("HTTP:")) +
                      QStringLiteral("scores?teacher");
    // A first argument that is an address replaces the configured host, and its query takes the
    // place of the user name.
    PostMail poster(address, QStringLiteral("key"));
    QSignalSpy ok(&poster, &PostMail::ok);
    poster.verify();
    QVERIFY(ok.wait());
    // The query has left the request path: "scores?teacher" is posted to /scores, with "teacher"
    // in the body as the token.
    QCOMPARE(other.requests(), QStringList{QStringLiteral("/scores")});
    QCOMPARE(LocalHttpServer::Body(other.received().first()),
             QByteArray("action=verify&token=teacher"));
    // The server configured in init() must see nothing, which shows that the given host and port
    // were used.
    QVERIFY(server_->received().isEmpty());

    // An address without a query adds no token.
    PostMail plain(other.BaseUrl() + QStringLiteral("scores"), QStringLiteral("key"));
    QSignalSpy plainOk(&plain, &PostMail::ok);
    plain.verify();
    QVERIFY(plainOk.wait());
    // last() is needed because the first poster's request is still in the same list.
    QCOMPARE(LocalHttpServer::Body(other.received().last()), QByteArray("action=verify"));
}

void ExamPropertiesTest::replyStatusGivesTheState_data()
{
    // clang-format off
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::newRow("unknown user") << 404 << int(QHttp_Proxy::UnknownUser);
    QTest::newRow("wrong password") << 403 << int(QHttp_Proxy::WrongPassword);
    // 500 stands here for a status that has no state of its own.
    QTest::newRow("server failure") << 500 << int(QHttp_Proxy::OtherStatus);
    // clang-format on
}

void ExamPropertiesTest::replyStatusGivesTheState()
{
    QFETCH(int, status);
    QFETCH(int, state);
    LocalHttpServer::Reply reply;
    reply.status = status;
    reply.body = "no";
    // Replaces the "OK" that init() set for this path.
    server_->Serve(QStringLiteral("/send_mail.php"), reply);
    PostMail poster(kUser, kPassword);
    QSignalSpy ok(&poster, &PostMail::ok);
    QSignalSpy error(&poster, &PostMail::error);
    poster.verify();
    QVERIFY(error.wait());
    // error.wait() returns at the first signal. The extra 50 ms give a second error or a late ok
    // time to arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(error.size(), 1);
    QCOMPARE(ok.size(), 0);
    QCOMPARE(poster.proxy()->state, state);
    // A failed post carries a reason, while an accepted one leaves it null.
    QVERIFY(!poster.proxy()->reason.isEmpty());
}

void ExamPropertiesTest::abortedPostIsAFailedTransferOnce()
{
    LocalHttpServer::Reply never;
    // The server takes the request but sends no reply, so the post stays pending until it is
    // aborted.
    never.silent = true;
    server_->Serve(QStringLiteral("/send_mail.php"), never);
    PostMail poster(kUser, kPassword);
    QSignalSpy ok(&poster, &PostMail::ok);
    QSignalSpy error(&poster, &PostMail::error);
    // Aborting before anything was posted does nothing.
    poster.proxy()->abort();
    QCOMPARE(error.size(), 0);
    poster.verify();
    // Waits until the request has reached the server, so that the abort meets a post under way and
    // not one still to be sent.
    QTRY_COMPARE(server_->requests().size(), 1);
    poster.proxy()->abort();
    // No event loop runs between abort() and this check, so the error has to be emitted inside
    // abort() itself.
    QCOMPARE(error.size(), 1);
    QCOMPARE(poster.proxy()->state, int(QHttp_Proxy::TransferFailed));
    // A second abort of the ended post says nothing more.
    poster.proxy()->abort();
    QTest::qWait(50);
    QCOMPARE(error.size(), 1);
    QCOMPARE(ok.size(), 0);
}

void ExamPropertiesTest::refusedConnectionIsAFailedTransfer()
{
    // The address must be copied before the server is destroyed, since it can't be asked for
    // afterwards.
    const QString address = server_->BaseUrl() + QStringLiteral("send_mail.php");
    server_.reset(); // nobody listens there any more
    PostMail poster(address, QStringLiteral("key"));
    QSignalSpy error(&poster, &PostMail::error);
    poster.verify();
    QVERIFY(error.wait());
    QCOMPARE(poster.proxy()->state, int(QHttp_Proxy::TransferFailed));
    QVERIFY(!poster.proxy()->reason.isEmpty());
    server_ = std::make_unique<LocalHttpServer>();
}

void ExamPropertiesTest::mailFormKeepsItsFieldsWhateverTheSubject()
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    // The subject holds the form's own separators, and the body holds a line break, '+' and '%'.
    // Unless each is encoded, the fields split in the wrong place or decode to other text.
    const QString form = PostMail::MailForm(QStringLiteral("Grade Report - a & b = c"),
                                            QStringLiteral("line 1\nline 2 +%"), when);
    const auto fields = Fields(form.toLatin1());
    // Exactly five: a bare '&' in the subject would add a sixth.
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields.at(0), qMakePair(QStringLiteral("action"), QStringLiteral("sendmail")));
    QCOMPARE(fields.at(1),
             qMakePair(QStringLiteral("subject"), QStringLiteral("Grade Report - a & b = c")));
    QCOMPARE(fields.at(2), qMakePair(QStringLiteral("body"), QStringLiteral("line 1\nline 2 +%")));
    // Compared with MailDate() and not with a fixed text, because the zone part depends on the
    // machine that runs the test.
    QCOMPARE(fields.at(3).second, PostMail::MailDate(when));
    QCOMPARE(fields.at(4).first, QStringLiteral("msgid"));
    // Just the shape of the id is checked, 32 lowercase hex digits.
    QVERIFY(
        QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(fields.at(4).second).hasMatch());
}

void ExamPropertiesTest::mailDateCarriesTheZoneOffset()
{
    // The time is local, so the day and clock text below is the same everywhere while the offset
    // varies.
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QString date = PostMail::MailDate(when);
    QVERIFY2(date.startsWith(QStringLiteral("Mon, 14 Dec 2026 09:05:07 ")), qPrintable(date));
    const int s = when.offsetFromUtc();
    // The offset is a sign and four digits, such as "+0100", at the end of the date.
    const QString zone = date.right(5);
    // A zero offset is written with a minus sign. For other zones just the sign is checked, which
    // lets the test run in any time zone.
    if (s == 0)
        QCOMPARE(zone, QStringLiteral("-0000"));
    else
        QCOMPARE(zone.left(1), QString(s > 0 ? QStringLiteral("+") : QStringLiteral("-")));
}

// --- Teacher tokens -------------------------------------------------------------

void ExamPropertiesTest::tokensCompareByTheirPair()
{
    const QString first = MakeTeacherToken(kUser, kPassword);
    const QString second = MakeTeacherToken(kUser, kPassword);
    // Two tokens made from the same pair differ as text, so comparing the strings can't tell
    // whether the account is the same; SameTeacherToken() has to be used.
    QVERIFY(first != second);
    QVERIFY(SameTeacherToken(first, second));
    // The password differs from the first in the case of one letter, which is enough to make
    // another pair.
    QVERIFY(!SameTeacherToken(first, MakeTeacherToken(kUser, QStringLiteral("S3cret pässword"))));
    QVERIFY(!SameTeacherToken(first, MakeTeacherToken(QStringLiteral("other"), kPassword)));
    QVERIFY(!SameTeacherToken(first, QString()));
    // An empty token matches nothing, not even another empty one, so having no account never
    // counts as having the same account.
    QVERIFY(!SameTeacherToken(QString(), QString()));
    QCOMPARE(TeacherTokenUser(first), kUser);
    QCOMPARE(DecodeTeacherToken(first).password, kPassword);
}

void ExamPropertiesTest::undecodableTokenGivesEmptyTexts()
{
    secrets_.secrets.insert(TeacherTokenAttributes(), QStringLiteral("0badc0de"));
    Entry seen;
    // The stored text can't be decoded, so the dialog opens with empty boxes. This step confirms
    // them empty, which brings the "Invalid username" box and the dialog again; the next step
    // cancels it.
    driver_->Then("TestPropertiesDialog", Fill({}, &seen));
    driver_->Then("TestPropertiesDialog", Cancel());
    ExamPropertyValues values;
    QVERIFY(!Edit(values));
    QCOMPARE(seen.user, QString());
    QCOMPARE(seen.password, QString());
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Invalid username")});
    const TeacherCredentials none = DecodeTeacherToken(QStringLiteral("not a token"));
    QVERIFY(none.user.isEmpty() && none.password.isEmpty());
}

// --- The properties dialog --------------------------------------------------------

void ExamPropertiesTest::verifiedAccountIsRememberedInTheKeyringOnly()
{
    Entry seen;
    // Both flags are entered as the opposite of what the caller passes in: showScores goes from
    // off to on and allowSave from on to off. This shows that each is read into the dialog and
    // written back.
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true, true, false}, &seen));
    ExamPropertyValues values;
    values.allowSave = true;
    QVERIFY(Edit(values, QStringLiteral("Publish Exam")));
    // Makes sure that no queued step was left over, so the dialog really was shown.
    QVERIFY(driver_->Finished());
    // Nothing remembered: empty boxes, the caller's flags.
    QCOMPARE(seen.user, QString());
    QCOMPARE(seen.password, QString());
    QVERIFY(!seen.remember);
    QVERIFY(!seen.showScores);
    QVERIFY(seen.allowSave);
    QCOMPARE(server_->received().size(), 1);
    QCOMPARE(Fields(LocalHttpServer::Body(server_->received().first())).first().second,
             QStringLiteral("verify"));
    QVERIFY(values.remember);
    QVERIFY(values.showScores);
    QVERIFY(!values.allowSave);
    QCOMPARE(TeacherTokenUser(values.teacherToken), kUser);
    // The stored token is the very one handed back, not a second one made for the same pair, which
    // would differ as text.
    QCOMPARE(secrets_.Lookup(TeacherTokenAttributes()), values.teacherToken);
    QVERIFY(!QuelvarSettings(QStringLiteral("Misc")).contains(QStringLiteral("username")));
    QVERIFY(boxes_->texts().isEmpty());
}

void ExamPropertiesTest::rememberedPairNeedsNoPost()
{
    const QString token = MakeTeacherToken(kUser, kPassword);
    secrets_.secrets.insert(TeacherTokenAttributes(), token);
    // A token left in the settings by an older version is dropped.
    QuelvarSettings(QStringLiteral("Misc")).setValue(QStringLiteral("username"), token);
    Entry seen;
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true}, &seen));
    ExamPropertyValues values;
    // The caller's token is not used when the store has one; the remembered token takes its place.
    values.teacherToken = QStringLiteral("replaced");
    QVERIFY(Edit(values));
    QCOMPARE(seen.user, kUser);
    QCOMPARE(seen.password, kPassword);
    QVERIFY(seen.remember);
    QVERIFY(server_->received().isEmpty());
    // Text equality shows that the remembered token was kept, since a newly made one would differ
    // even for the same pair.
    QCOMPARE(values.teacherToken, token);
    QVERIFY(!QuelvarSettings(QStringLiteral("Misc")).contains(QStringLiteral("username")));
}

void ExamPropertiesTest::changedPasswordIsVerifiedAgain()
{
    const QString token = MakeTeacherToken(kUser, kPassword);
    secrets_.secrets.insert(TeacherTokenAttributes(), token);
    // Same user but another password, so the pair no longer matches the remembered one and has to
    // be posted again. With remember on, the new token then replaces the old one in the store.
    driver_->Then("TestPropertiesDialog", Fill({kUser, QStringLiteral("new one"), true}));
    ExamPropertyValues values;
    QVERIFY(Edit(values));
    QCOMPARE(server_->received().size(), 1);
    QCOMPARE(DecodeTeacherToken(values.teacherToken).password, QStringLiteral("new one"));
    QCOMPARE(secrets_.Lookup(TeacherTokenAttributes()), values.teacherToken);
}

void ExamPropertiesTest::refusedAccountIsNamedAndTheDialogReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The refusals for user and password name the account, while any other failure, here 500, is
    // reported as a connection problem.
    QTest::newRow("404") << 404 << QStringLiteral("Invalid username: ms smith&co.");
    QTest::newRow("403") << 403 << QStringLiteral("Incorrect password for username ms smith&co.");
    QTest::newRow("500") << 500 << QStringLiteral("Connection error: please check your Internet connection.");
    // clang-format on
}

void ExamPropertiesTest::refusedAccountIsNamedAndTheDialogReopens()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    LocalHttpServer::Reply reply;
    reply.status = status;
    server_->Serve(QStringLiteral("/send_mail.php"), reply);
    Entry seen;
    // The first entry is refused and the dialog reopens. The second, identical one records what
    // the reopened dialog shows and is refused as well, so there are two posts and two boxes.
    // Cancel then ends the loop.
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true, true, true}));
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true, true, true}, &seen));
    driver_->Then("TestPropertiesDialog", Cancel());
    ExamPropertyValues values;
    QVERIFY(!Edit(values));
    QVERIFY(driver_->Finished());
    QCOMPARE(boxes_->texts(), (QStringList{message, message}));
    QCOMPARE(boxes_->shown().first().caption, QStringLiteral("Generate Exam"));
    QCOMPARE(server_->received().size(), 2);
    // The teacher's entries stay in the reopened dialog.
    QCOMPARE(seen.user, kUser);
    QCOMPARE(seen.password, kPassword);
    QVERIFY(seen.showScores && seen.allowSave);
    QVERIFY(values.teacherToken.isEmpty());
    // The flags were ticked in both refused rounds but must not reach the caller, because no round
    // was accepted.
    QVERIFY(!values.showScores && !values.allowSave);
    QVERIFY(secrets_.secrets.isEmpty());
}

void ExamPropertiesTest::emptyUserNameIsRefusedWithoutAPost()
{
    // The empty name is refused with a box and the dialog reopens. The second step then gives a
    // name with an empty password, which the server accepts.
    driver_->Then("TestPropertiesDialog", Fill({QString(), kPassword}));
    driver_->Then("TestPropertiesDialog", Fill({kUser, QString()}));
    ExamPropertyValues values;
    QVERIFY(Edit(values));
    QCOMPARE(boxes_->texts(), QStringList{QStringLiteral("Invalid username")});
    // An empty password is posted like any other.
    QCOMPARE(server_->received().size(), 1);
    QCOMPARE(DecodeTeacherToken(values.teacherToken).password, QString());
}

void ExamPropertiesTest::cancelWhileWaitingShowsNothing()
{
    LocalHttpServer::Reply never;
    never.silent = true;
    server_->Serve(QStringLiteral("/send_mail.php"), never);
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword}));
    // A step that returns false stays queued and is tried again, so this one waits for both the
    // request and the right box before it presses Cancel.
    driver_->Then("MessageBox", [this](QWidget *widget) {
        if (server_->received().isEmpty())
            return false; // the post is not in yet
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box->text() != QStringLiteral("Verifying username: ms smith&co"))
            return false;
        box->button(QMessageBox::Cancel)->click();
        return true;
    });
    // Cancelling the wait leads back to the properties dialog, which needs a Cancel of its own
    // before Edit() returns.
    driver_->Then("TestPropertiesDialog", Cancel());
    ExamPropertyValues values;
    QVERIFY(!Edit(values));
    QVERIFY(driver_->Finished());
    // Giving up the wait is the teacher's own choice, so no connection error may be shown for it.
    QVERIFY(boxes_->texts().isEmpty());
}

void ExamPropertiesTest::cancelKeepsTheFlags()
{
    const QString token = MakeTeacherToken(kUser, kPassword);
    secrets_.secrets.insert(TeacherTokenAttributes(), token);
    driver_->Then("TestPropertiesDialog", Cancel());
    ExamPropertyValues values;
    // One flag is on and the other off, so a Cancel that reset or set both would be noticed.
    values.showScores = true;
    values.teacherToken = MakeTeacherToken(QStringLiteral("earlier"), QStringLiteral("x"));
    QVERIFY(!Edit(values));
    QVERIFY(values.showScores);
    QVERIFY(!values.allowSave);
    // The token is the remembered one even after Cancel.
    QCOMPARE(values.teacherToken, token);
    QCOMPARE(secrets_.Lookup(TeacherTokenAttributes()), token);
}

void ExamPropertiesTest::withoutAKeyringNothingIsRememberedAndTheTeacherIsTold()
{
    secrets_.declining = true;
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true}));
    ExamPropertyValues values;
    // The account was verified, so a store that declines doesn't make the dialog fail. The caller
    // still gets a usable token, and the teacher gets one box saying it isn't remembered.
    QVERIFY(Edit(values));
    QCOMPARE(boxes_->texts().size(), 1);
    QVERIFY(boxes_->texts().first().contains(QStringLiteral("not remembered")));
    QVERIFY(secrets_.secrets.isEmpty());
    // The token must not go to the settings as a substitute for the store.
    QVERIFY(!QuelvarSettings(QStringLiteral("Misc")).contains(QStringLiteral("username")));
    QCOMPARE(TeacherTokenUser(values.teacherToken), kUser);

    // No store at all: the same.
    boxes_->clear();
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, true}));
    ExamPropertyValues again;
    QVERIFY(EditExamProperties(nullptr, QStringLiteral("Generate Exam"), again, nullptr));
    QCOMPARE(boxes_->texts().size(), 1);
}

void ExamPropertiesTest::uncheckedRememberForgetsTheAccount()
{
    secrets_.secrets.insert(TeacherTokenAttributes(), MakeTeacherToken(kUser, kPassword));
    // The entries equal the stored pair and differ just in the unticked box, which is what removes
    // the secret. The caller still receives the token for this exam.
    driver_->Then("TestPropertiesDialog", Fill({kUser, kPassword, false}));
    ExamPropertyValues values;
    QVERIFY(Edit(values));
    QVERIFY(!values.remember);
    QVERIFY(secrets_.secrets.isEmpty());
    QCOMPARE(TeacherTokenUser(values.teacherToken), kUser);
}

// --- Correct answers ---------------------------------------------------------------

void ExamPropertiesTest::correctAnswerCheckStopsAtTheFirstProblemWithoutOne()
{
    // Declared before tabs and so destroyed after it, because the pages inside tabs are given this
    // window's address.
    CountingPageWindow window;
    QTabWidget tabs;
    // This tab is not a problem page, so the problems start at index 1 and 'Third' is at index 3.
    tabs.addTab(new QWidget, QStringLiteral("Information"));
    auto addPage = [&](bool editable, int checked, const QString &name) {
        auto *page = new ProblemPaper(nullptr, &window, editable, editable, nullptr, 3);
        // A negative number leaves the page without a chosen answer; 0 is already a real answer.
        if (checked >= 0)
            page->answerTable->SetAnswerChecked(checked);
        page->SetWorksheetName(name);
        tabs.addTab(page, name);
    };
    addPage(true, 1, QStringLiteral("First"));
    // This page has no answer either but isn't editable, so the check must pass over it.
    addPage(false, -1, QStringLiteral("Viewed"));
    addPage(true, -1, QStringLiteral("Third"));
    // A second editable page without an answer shows that the check stops at the first one and
    // gives one message, not two.
    addPage(true, -1, QStringLiteral("Fourth"));
    QVERIFY(!CheckCorrectAnswers(nullptr, QStringLiteral("Generate Exam"), &tabs));
    QCOMPARE(boxes_->texts(),
             QStringList{QStringLiteral("Please choose the correct answer for 'Third'.")});
    QCOMPARE(boxes_->shown().first().caption, QStringLiteral("Generate Exam"));
    // The check also brings the page it complains about to the front.
    QCOMPARE(tabs.currentIndex(), 3);

    boxes_->clear();
    // Answers are now set on both editable pages that lacked one, while 'Viewed' still has none.
    // The check passes, and index 0 counts as a choice.
    qobject_cast<ProblemPaper *>(tabs.widget(3))->answerTable->SetAnswerChecked(0);
    qobject_cast<ProblemPaper *>(tabs.widget(4))->answerTable->SetAnswerChecked(2);
    QVERIFY(CheckCorrectAnswers(nullptr, QStringLiteral("Generate Exam"), &tabs));
    QVERIFY(boxes_->texts().isEmpty());
}

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ExamPropertiesTest)
#include "tst_examproperties.moc"
