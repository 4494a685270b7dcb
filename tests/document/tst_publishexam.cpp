// Publishing an exam over FTP from the host dialog to the uploaded exam file, against a real
// server.
#include "app/QuelvarSettings.h"
#include "document/exam/ExamPublisher.h"
#include "document/exam/FtpFileDialog.h"
#include "document/exam/FtpInfoDialog.h"
#include "document/exam/FtpViewItem.h"
#include "document/files/ExamFile.h"
#include "support/FtpTestServer.h"
#include "support/MemorySecretStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include "ui_FtpFileDialog.h"
#include "ui_FtpInfoDialog.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using TestSupport::FtpTestServer;
using TestSupport::MemorySecretStore;
using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// The exam that most cases publish. Its title is looked up again in the uploaded file, so a change
// here has to be made there too.
const QString kWorkspace =
    QStringLiteral("<!DOCTYPE Quelvar5.1>\n<workspace type=\"exam\" title=\"Fractions\">\n "
                   "<EProblem name=\"1\"/>\n</workspace>\n");

// Used in both directions: as the values to type into the host dialog and as a record of what the
// dialog showed. The port has no usable default, since the server's port is known only after it
// has started.
struct HostEntry
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    QString user = FtpTestServer::User;
    QString password = FtpTestServer::Password;
    bool remember = false;
};

// Fills the host dialog and confirms it; what it showed is kept in seen.
ModalDriver::Action FillHost(const HostEntry &entry, HostEntry *seen = nullptr)
{
    // The entry is captured by value, so a test may change its own copy afterwards without
    // altering a step already queued. seen is a plain pointer and must outlive the dialog.
    return [entry, seen](QWidget *dialog) {
        auto *host = qobject_cast<FtpInfoDialog *>(dialog);
        // Read before the fields are overwritten below, otherwise the test would see its own
        // values.
        if (seen) {
            seen->host = host->form->host->text();
            seen->port = host->form->port->value();
            seen->user = host->form->username->text();
            seen->password = host->form->password->text();
            seen->remember = host->form->remember->isChecked();
        }
        host->form->host->setText(entry.host);
        host->form->port->setValue(entry.port);
        host->form->username->setText(entry.user);
        host->form->password->setText(entry.password);
        host->form->remember->setChecked(entry.remember);
        host->accept();
        return true;
    };
}

// Once the file dialog is ready: opens the folders in turn, then accepts
// the name. startedIn receives the folder it opened with.
ModalDriver::Action ChooseFile(const QStringList &folders, const QString &name,
                               QString *startedIn = nullptr)
{
    // Counts the folders opened so far. The action is called repeatedly on the same dialog, and
    // its captures are constant, so the counter sits behind a shared pointer.
    auto step = std::make_shared<int>(0);
    return [folders, name, startedIn, step](QWidget *widget) {
        auto *dialog = qobject_cast<FtpFileDialog *>(widget);
        // Returning false means not done yet, and the action is tried again later. The listing
        // comes from the server, so the dialog isn't ready at once, nor after each change of
        // folder.
        if (!dialog->IsReady())
            return false;
        // Taken before any folder is opened. With an empty folder list this is also the call that
        // types the name.
        if (*step == 0 && startedIn)
            *startedIn = dialog->CurrentFolder();
        // One folder per call. For "exams" and "week 1" the first call opens exams, the next one
        // that finds the listing ready opens week 1, and the one after that types the name.
        if (*step < folders.size()) {
            FtpViewItem *folder = dialog->Entry(folders.at(*step));
            if (!folder)
                return false;
            ++*step;
            dialog->acceptItem(folder);
            return false;
        }
        dialog->form->fileName->setText(name);
        dialog->accept();
        return true;
    };
}

// Rejects whichever dialog it is given. A file dialog is first left to finish loading; other
// dialogs are closed on the first call.
ModalDriver::Action CancelDialog()
{
    return [](QWidget *dialog) {
        if (auto *files = qobject_cast<FtpFileDialog *>(dialog))
            if (!files->IsReady())
                return false;
        qobject_cast<QDialog *>(dialog)->reject();
        return true;
    };
}

// The host dialog's port box stops at 1000, so a server on a higher port couldn't be entered
// there.
FtpTestServer::Options LowPort()
{
    FtpTestServer::Options options;
    options.portUpTo1000 = true;
    return options;
}

} // namespace

// Each case queues its dialog steps and message box answers first and then calls Publish(), which
// blocks until the dialogs are done. The queues must follow the order in which the dialogs and
// boxes appear.
class PublishExamTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishesTheExamFileAndRemembersTheAccount();
    void nextRunStartsWithTheRememberedAccount();
    void anotherAccountStartsInItsOwnFolder();
    void wrongPasswordShowsFtpError();
    void plainServerNeedsConsent();
    void existingNameAsksBeforeOverwriting();
    void cancelledUploadIsNotPublished();
    void hostDialogOffersPortsUpTo1000();

private:
    ExamPublisher::Outcome Publish();
    QString SettingsText(const QString &key) const;

    // The temporary directory lasts for the whole run and holds the isolated settings. The server,
    // the recorder and the driver are made anew for each case.
    QTemporaryDir home_;
    std::unique_ptr<FtpTestServer> server_;
    std::unique_ptr<MessageBoxRecorder> boxes_;
    std::unique_ptr<ModalDriver> driver_;
    MemorySecretStore secrets_;
};

// Ports below 1024 are normally reserved for root. A skip in initTestCase() skips all cases of the
// class, including the one that needs no server.
void PublishExamTest::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("the host dialog takes ports up to 1000 only, which need root to serve");
    // Keeps the cases away from the settings of the user who runs them.
    TestSupport::IsolateUserSettings(home_.path());
}

// Settings and secrets would otherwise carry over, and a case that expects a first run would find
// an earlier case's account. The server is created here but started by each case, as the options
// differ.
void PublishExamTest::init()
{
    QuelvarSettings(QStringLiteral("Misc")).remove(QString());
    secrets_.secrets.clear();
    server_ = std::make_unique<FtpTestServer>();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    driver_ = std::make_unique<ModalDriver>();
}

// Takes things down in the reverse order of init(), with the server last.
void PublishExamTest::cleanup()
{
    driver_.reset();
    boxes_.reset();
    server_.reset();
}

// Makes a new publisher on each call, like a new run of the program. Whatever a second call still
// knows must have come from the settings or the secret store.
ExamPublisher::Outcome PublishExamTest::Publish()
{
    ExamPublisher publisher(nullptr, &secrets_);
    return publisher.Publish([] { return kWorkspace; });
}

// A missing key gives an empty string, which is how the tests recognise that nothing was stored.
QString PublishExamTest::SettingsText(const QString &key) const
{
    return QuelvarSettings(QStringLiteral("Misc/ftp")).value(key).toString();
}

// The full path of a first run: host dialog, consent to an unencrypted connection, folder choice
// and upload. Afterwards the file on the server, the settings and the secret store are checked in
// turn.
void PublishExamTest::publishesTheExamFileAndRemembersTheAccount()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    QDir(server_->root()).mkpath(QStringLiteral("exams/week 1"));
    HostEntry entry;
    entry.port = server_->port();
    entry.remember = true;
    HostEntry shown;
    driver_->Then("FtpInfoDialog", FillHost(entry, &shown));
    driver_->Then("FtpFileDialog", ChooseFile({"exams", "week 1"}, QStringLiteral("fractions")));
    boxes_->QueueAnswer(QMessageBox::Yes); // no TLS on this server: connect anyway

    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);
    QVERIFY(driver_->Finished());
    // A first run shows empty boxes, not the form's "anonymous".
    QCOMPARE(shown.user, QString());
    QCOMPARE(shown.port, 21);
    // The consent question is the one box expected; a success or error message would raise the
    // count.
    QCOMPARE(boxes_->shown().size(), 1);

    // The name was typed as "fractions", and the suffix was added on the way.
    QFile file(server_->Path(QStringLiteral("/exams/week 1/fractions.qve")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument exam;
    QVERIFY(exam.setContent(&file));
    QCOMPARE(exam.doctype().name(), QStringLiteral("Quelvar5.1"));
    // The workspace isn't uploaded bare. It is wrapped in an exam element, from which
    // WorkspaceDocument() gets it back.
    QCOMPARE(exam.documentElement().tagName(), QStringLiteral("exam"));
    const QDomDocument inner = ExamFile::WorkspaceDocument(exam.documentElement());
    QCOMPARE(inner.documentElement().attribute(QStringLiteral("title")),
             QStringLiteral("Fractions"));

    QuelvarSettings settings(QStringLiteral("Misc/ftp"));
    QCOMPARE(settings.value(QStringLiteral("host")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.value(QStringLiteral("port")).toInt(), server_->port());
    QCOMPARE(settings.value(QStringLiteral("user")).toString(), FtpTestServer::User);
    QCOMPARE(settings.value(QStringLiteral("dir")).toString(), QStringLiteral("/exams/week 1"));
    // The password is in the keyring only.
    QVERIFY(!settings.contains(QStringLiteral("pass")));
    QCOMPARE(secrets_.secrets.values(), QStringList{FtpTestServer::Password});
    // Reads the settings file as raw bytes, so the password would be found under whatever key it
    // was written.
    QFile store(settings.fileName());
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(!store.readAll().contains(FtpTestServer::Password.toUtf8()));
}

// Three runs on one server: the first stores the account, the second has to offer it again, and
// the third withdraws it.
void PublishExamTest::nextRunStartsWithTheRememberedAccount()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    QDir(server_->root()).mkpath(QStringLiteral("exams"));
    HostEntry entry;
    entry.port = server_->port();
    entry.remember = true;
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", ChooseFile({"exams"}, QStringLiteral("one.qve")));
    boxes_->QueueAnswer(QMessageBox::Yes);
    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);

    HostEntry shown;
    QString startedIn;
    driver_->Then("FtpInfoDialog", FillHost(entry, &shown));
    // No folders are opened, so "two" lands in whichever folder the dialog started in.
    driver_->Then("FtpFileDialog", ChooseFile({}, QStringLiteral("two"), &startedIn));
    // Forgets the first run's consent box, so that the check below counts the second run alone.
    boxes_->clear();
    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);
    QCOMPARE(shown.host, entry.host);
    QCOMPARE(shown.port, entry.port);
    QCOMPARE(shown.user, entry.user);
    QCOMPARE(shown.password, entry.password);
    QVERIFY(shown.remember);
    QCOMPARE(startedIn, QStringLiteral("/exams"));
    // The consent to plain FTP was remembered for the host.
    QVERIFY(boxes_->shown().isEmpty());
    QVERIFY(QFile::exists(server_->Path(QStringLiteral("/exams/two.qve"))));

    // Remember switched off forgets the password at once.
    entry.remember = false;
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", CancelDialog());
    // The run ends without an upload, yet the password is gone. Forgetting it doesn't depend on
    // publishing.
    QCOMPARE(Publish(), ExamPublisher::Outcome::Stopped);
    QVERIFY(secrets_.secrets.isEmpty());
}

void PublishExamTest::anotherAccountStartsInItsOwnFolder()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    QDir(server_->root()).mkpath(QStringLiteral("exams"));
    HostEntry entry;
    entry.port = server_->port();
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", ChooseFile({"exams"}, QStringLiteral("one")));
    boxes_->QueueAnswer(QMessageBox::Yes);
    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);

    // The same server under another name is another account.
    entry.host = QStringLiteral("localhost");
    QString startedIn;
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", ChooseFile({}, QStringLiteral("x"), &startedIn));
    // Consent is kept per host name as well, so the question is answered again.
    boxes_->QueueAnswer(QMessageBox::Yes);
    // Leaves the progress dialog alone and reports the step as done.
    driver_->Then("QProgressDialog", [](QWidget *) { return true; });
    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);
    QCOMPARE(startedIn, QStringLiteral("/"));
}

void PublishExamTest::wrongPasswordShowsFtpError()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    // A folder stored beforehand, so the test can tell settings left untouched from settings that
    // were cleared or overwritten.
    QuelvarSettings(QStringLiteral("Misc/ftp"))
        .setValue(QStringLiteral("dir"), QStringLiteral("/kept"));
    HostEntry entry;
    entry.port = server_->port();
    entry.password = QStringLiteral("wrong");
    entry.remember = true;
    // No step is queued for the file dialog, because a refused login ends the run before it.
    driver_->Then("FtpInfoDialog", FillHost(entry));
    boxes_->QueueAnswer(QMessageBox::Yes);
    QCOMPARE(Publish(), ExamPublisher::Outcome::Stopped);
    // The consent question comes first and the error second, so the error is the last box.
    QCOMPARE(boxes_->shown().size(), 2);
    const MessageBoxRecord &error = boxes_->shown().last();
    QCOMPARE(error.caption, QStringLiteral("FTP Error"));
    QCOMPARE(error.icon, int(QMessageBox::Critical));
    // 530 is the FTP reply for a login that failed; the server's own reply has to reach the user.
    QVERIFY2(error.text.contains(QStringLiteral("530")), qPrintable(error.text));
    // Nothing of the refused account is remembered.
    QCOMPARE(SettingsText(QStringLiteral("host")), QString());
    QCOMPARE(SettingsText(QStringLiteral("dir")), QStringLiteral("/kept"));
    QVERIFY(secrets_.secrets.isEmpty());
}

// Without consent the run must end before the login starts. The server's command log proves it: no
// USER command arrived, so neither the name nor the password was sent in the clear.
void PublishExamTest::plainServerNeedsConsent()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    HostEntry entry;
    entry.port = server_->port();
    driver_->Then("FtpInfoDialog", FillHost(entry));
    boxes_->QueueAnswer(QMessageBox::No);
    QCOMPARE(Publish(), ExamPublisher::Outcome::Stopped);
    QCOMPARE(boxes_->shown().size(), 1);
    QVERIFY(boxes_->shown().first().text.contains(
        QStringLiteral("does not offer an encrypted connection")));
    // Pressing Enter without reading must not give consent.
    QCOMPARE(boxes_->shown().first().defaultButton, int(QMessageBox::No));
    for (const QString &command : server_->Commands())
        QVERIFY2(!command.startsWith(QStringLiteral("USER")), qPrintable(command));
}

// Refusing to overwrite returns to the file dialog, where a second name is accepted. The second
// queued step therefore meets the same dialog again.
void PublishExamTest::existingNameAsksBeforeOverwriting()
{
    QVERIFY2(server_->Start(LowPort()), qPrintable(server_->error()));
    QFile old(server_->Path(QStringLiteral("/quiz.qve")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing writes the bytes to disk, so the file is complete before the server lists it.
    old.close();
    HostEntry entry;
    entry.port = server_->port();
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", ChooseFile({}, QStringLiteral("quiz")));
    // No keeps the dialog open as it was; a differently cased name is new.
    QString nameOnReturn;
    driver_->Then("FtpFileDialog", [&nameOnReturn](QWidget *widget) {
        auto *dialog = qobject_cast<FtpFileDialog *>(widget);
        nameOnReturn = dialog->FileName();
        dialog->form->fileName->setText(QStringLiteral("Quiz.qve"));
        dialog->accept();
        return true;
    });
    boxes_->QueueAnswer(QMessageBox::Yes); // consent
    boxes_->QueueAnswer(QMessageBox::No);  // overwrite quiz.qve
    QCOMPARE(Publish(), ExamPublisher::Outcome::Published);
    // One box for the consent and one for quiz.qve. Quiz.qve differs in case and raises no
    // question, which needs a file system on the server side that tells the two names apart.
    QCOMPARE(boxes_->shown().size(), 2);
    QCOMPARE(boxes_->shown().last().text,
             QStringLiteral("quiz.qve already exists.\nDo you want to overwrite it?"));
    // The name comes back as it was typed, without the suffix that the question showed.
    QCOMPARE(nameOnReturn, QStringLiteral("quiz"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QVERIFY(QFile::exists(server_->Path(QStringLiteral("/Quiz.qve"))));
}

// Slows the server down so that the upload is still running when the cancel button is clicked. The
// outcome must differ from a plain stop, and no file may be left on the server.
void PublishExamTest::cancelledUploadIsNotPublished()
{
    FtpTestServer::Options slow = LowPort();
    slow.uploadBytesPerSecond = 20000;
    QVERIFY2(server_->Start(slow), qPrintable(server_->error()));
    HostEntry entry;
    entry.port = server_->port();
    driver_->Then("FtpInfoDialog", FillHost(entry));
    driver_->Then("FtpFileDialog", ChooseFile({}, QStringLiteral("big")));
    driver_->Then("QProgressDialog", [](QWidget *widget) {
        auto *progress = qobject_cast<QProgressDialog *>(widget);
        // The login's dialog has no such range. The bytes may all be in the
        // socket already while the slow server still reads them.
        if (progress->maximum() <= 4 || progress->value() <= 0)
            return false;
        // As the user does it: the button, whose signal aborts the transfer.
        progress->findChild<QPushButton *>()->click();
        return true;
    });
    boxes_->QueueAnswer(QMessageBox::Yes);
    ExamPublisher publisher(nullptr, &secrets_);
    // Spaces after the root element keep the XML well formed while making the text long. Sent as
    // they are, 300000 bytes at 20000 per second take about 15 seconds, ample time to cancel.
    const QString big = kWorkspace + QString(300000, QLatin1Char(' '));
    QCOMPARE(publisher.Publish([&big] { return big; }), ExamPublisher::Outcome::UploadCancelled);
    QVERIFY(driver_->Finished());
    QVERIFY(!QFile::exists(server_->Path(QStringLiteral("/big.qve"))));
    // No error box for the user's own cancel.
    QCOMPARE(boxes_->shown().size(), 1);
}

// Needs no server. The spin box cuts a value above its maximum down to it, so 2121 becomes 1000.
void PublishExamTest::hostDialogOffersPortsUpTo1000()
{
    FtpInfoDialog dialog;
    QCOMPARE(dialog.form->port->maximum(), 1000);
    QCOMPARE(dialog.form->port->value(), 21);
    dialog.form->port->setValue(2121);
    QCOMPARE(dialog.form->port->value(), 1000);
    QCOMPARE(dialog.form->password->echoMode(), QLineEdit::Password);
    // The bare form starts with this name; ExamPublisher replaces it, which is why a first run
    // shows an empty box.
    QCOMPARE(dialog.form->username->text(), QStringLiteral("anonymous"));
}

QTEST_MAIN(PublishExamTest)
#include "tst_publishexam.moc"
