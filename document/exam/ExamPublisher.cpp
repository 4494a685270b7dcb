// Publishing an exam for students: host dialog, login, remote file dialog and upload of the exam
// file.
#include "document/exam/ExamPublisher.h"

#include "app/ProductIdentity.h"
#include "app/QuelvarSettings.h"
#include "document/exam/FtpFileDialog.h"
#include "document/exam/FtpInfoDialog.h"
#include "document/exam/FtpSession.h"
#include "document/exam/PlainFtpConsent.h"
#include "document/files/ExamFile.h"
#include "document/files/FileFilters.h"
#include "ui/AskOverwrite.h"
#include "ui/MessageBox.h"

#include "ui_FtpInfoDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>

namespace {

// Leads one publishing run through its steps: account dialog, login, remote file dialog, upload.
// One FtpSession serves all steps after the account dialog, and each wait runs a progress dialog
// whose Cancel aborts that session. The account is saved only once the login has succeeded, and
// the password goes to the secret store, not to the settings. The previous account is read at the
// start, because the settings are overwritten on the way while its values are still compared.
const QString kExtension = QStringLiteral(".qve");

QString DialogTitle(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogTitle", text);
}

QString CancelText()
{
    return QCoreApplication::translate("ApplicationWindow", "Cancel");
}

// The settings of the last publishing run, as they were before this one.
struct LastAccount
{
    QString host;
    int port = 0;
    QString user;
    QString folder;
    bool present = false;
};

// A stored host is the sign of an earlier run; without one, last.present keeps the secret store
// from being asked.
LastAccount ReadLastAccount(const QuelvarSettings &settings)
{
    LastAccount last;
    last.present = settings.contains(QStringLiteral("host"));
    last.host = settings.value(QStringLiteral("host")).toString();
    last.port = settings.value(QStringLiteral("port"), 0).toInt();
    last.user = settings.value(QStringLiteral("user")).toString();
    last.folder = settings.value(QStringLiteral("dir")).toString();
    return last;
}

// Logs in with a progress dialog whose Cancel aborts; asks once for
// consent when the server offers no encryption. False when not logged in
// (an error has been shown unless the user cancelled or refused).
bool LogIn(QWidget *parent, FtpSession &session, FtpAccount account)
{
    // account is a copy, so consent given here does not change the caller's account.
    account.allowPlain = PlainFtpConsent::Given(account.host);
    // Runs twice at most: the second round has allowPlain set, so the question cannot come up
    // again.
    for (;;) {
        // The login states serve as progress values, with LoggedIn as the maximum. Each attempt
        // gets its own dialog, and its connections to the longer-lived session end with it.
        QProgressDialog progress(DialogTitle("Connecting to ftp host..."), CancelText(), 0,
                                 FtpSession::LoggedIn, parent);
        progress.setWindowTitle(ExamPublisher::Title());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        // Connected before LogIn starts, so that no early state change is missed.
        QObject::connect(&session, &FtpSession::StateChanged, &progress,
                         &QProgressDialog::setValue);
        // A failed login never reaches the maximum, so Done has to close the dialog.
        QObject::connect(&session, &FtpSession::Done, &progress, &QProgressDialog::reset);
        QObject::connect(&progress, &QProgressDialog::canceled, &session, &FtpSession::Abort);
        session.LogIn(account);
        progress.exec();
        if (progress.wasCanceled())
            return false;
        // Done may still be on its way when the logged-in state closed the dialog.
        if (session.HasPendingCommands()) {
            // The session must be idle before it is judged or used again. User input is held back
            // because no dialog covers the window during this wait.
            QEventLoop wait;
            QObject::connect(&session, &FtpSession::Done, &wait, &QEventLoop::quit);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (session.state() == FtpSession::LoggedIn)
            return true;
        // Only a missing offer of encryption leads to the question; other failures go straight to
        // the error box.
        if (session.TlsNotOffered() && !account.allowPlain) {
            if (!PlainFtpConsent::Ask(parent, account.host))
                return false;
            // The next round logs in again from the start, now with an unencrypted connection
            // allowed.
            account.allowPlain = true;
            continue;
        }
        MessageBox box(DialogTitle("FTP Error"), session.ErrorText(), QMessageBox::Critical,
                       QMessageBox::Ok | QMessageBox::Default, 0, 0, parent);
        box.Run();
        return false;
    }
}

} // namespace

ExamPublisher::ExamPublisher(QWidget *parent, SecretStore *secrets)
    : parent_(parent), secrets_(secrets)
{
}

QString ExamPublisher::Title()
{
    return DialogTitle("Publish Exam");
}

SecretStore::Attributes ExamPublisher::PasswordAttributes(const QString &host, int port,
                                                          const QString &user)
{
    // The host is put in lower case, so "FTP.Example.org" and "ftp.example.org" share one entry.
    // Port and user are part of the key as well, so two accounts on one host keep separate
    // passwords.
    return {{QStringLiteral("application"), QStringLiteral("quelvar")},
            {QStringLiteral("protocol"), QStringLiteral("ftp")},
            {QStringLiteral("server"), host.toLower()},
            {QStringLiteral("port"), QString::number(port)},
            {QStringLiteral("user"), user}};
}

ExamPublisher::Outcome ExamPublisher::Publish(const std::function<QString()> &workspaceText)
{
    const QString filters = ExamFileFilter() + QStringLiteral(";;") + AllFilesFilter();

    QuelvarSettings settings(QStringLiteral("Misc/ftp"));
    const LastAccount last = ReadLastAccount(settings);
    FtpInfoDialog hostDialog(parent_);
    Ui::FtpInfoDialog &host = *hostDialog.form;
    host.host->setText(last.host);
    // 21 is the standard FTP port, offered when none is stored.
    host.port->setValue(settings.value(QStringLiteral("port"), 21).toInt());
    host.username->setText(last.user);
    // The password lives in the desktop's keyring, never in the settings.
    const QString remembered =
        last.present && secrets_
            ? secrets_->Lookup(PasswordAttributes(last.host, last.port, last.user))
            : QString();
    host.password->setText(remembered);
    // The box is ticked only when a password was found, so confirming the dialog unchanged keeps
    // the earlier choice.
    host.remember->setChecked(!remembered.isEmpty());
    hostDialog.setWindowTitle(Title());
    if (hostDialog.exec() != QDialog::Accepted)
        return Outcome::Stopped;

    FtpAccount account;
    account.host = host.host->text();
    account.port = host.port->value();
    account.user = host.username->text();
    account.password = host.password->text();
    account.extraCertificates = extraCertificates_;
    const bool remember = host.remember->isChecked();
    // Switching the option off forgets the passwords of the previous account and of the one just
    // entered, which can differ. This happens before the login, so it also holds when the login
    // fails.
    if (!remember && secrets_) {
        if (last.present)
            secrets_->Clear(PasswordAttributes(last.host, last.port, last.user));
        secrets_->Clear(PasswordAttributes(account.host, account.port, account.user));
    }
    // Older settings may still hold a password; it has no place there.
    settings.remove(QStringLiteral("pass"));

    // Declared before the file dialog, which uses it, so the session is destroyed after that
    // dialog.
    FtpSession session;
    if (!LogIn(parent_, session, account))
        return Outcome::Stopped;

    FtpFileDialog fileDialog(parent_);
    const bool sameAccount =
        last.host == account.host && last.port == account.port && last.user == account.user;
    // A folder remembered from another account need not exist on this one, so a changed host, port
    // or user starts with an empty folder.
    fileDialog.SetCurrentFolder(sameAccount ? last.folder : QString());

    // Reached only after a login, so a mistyped host or user does not replace the last working
    // account.
    settings.setValue(QStringLiteral("host"), account.host);
    settings.setValue(QStringLiteral("port"), account.port);
    settings.setValue(QStringLiteral("user"), account.user);
    if (remember && secrets_) {
        const SecretStore::Attributes attributes =
            PasswordAttributes(account.host, account.port, account.user);
        // An empty password is not worth a keyring entry; the next run then
        // starts with "Remember password" off.
        if (account.password.isEmpty())
            secrets_->Clear(attributes);
        else
            secrets_->Store(
                attributes,
                QCoreApplication::translate("ExamPublisher", "%1 FTP password for %2@%3")
                    .arg(ProgramName, account.user, account.host),
                account.password);
    }

    fileDialog.setWindowTitle(Title() + QStringLiteral(" - ftp://") + account.host);
    fileDialog.setFilters(filters);
    fileDialog.initFtp(&session);

    QString name;
    // Repeats until the name is free or the user agrees to overwrite. No returns to the file
    // dialog for another name, and any other answer ends the run before anything is uploaded.
    for (;;) {
        if (fileDialog.exec() != QDialog::Accepted)
            return Outcome::Stopped;
        name = fileDialog.FileName();
        // The extension is added before the name is looked up: for "algebra" the check must find
        // an existing "algebra.qve", the name the upload will use.
        if (!name.endsWith(kExtension))
            name += kExtension;
        if (!fileDialog.Entry(name))
            break;
        const QMessageBox::StandardButton answer = AskOverwrite(name, parent_);
        if (answer == QMessageBox::Yes)
            break;
        if (answer != QMessageBox::No)
            return Outcome::Stopped;
    }
    // Saved before the upload, so the next run finds the folder even if the transfer fails.
    settings.setValue(QStringLiteral("dir"), fileDialog.CurrentFolder());
    settings.sync();

    // The workspace text is asked for only now, so a run stopped in one of the dialogs never
    // builds it.
    const QByteArray content = ExamFile::Bytes(ExamFile::Document(workspaceText()));
    // The range is the number of bytes, which matches the byte counts that DataTransferProgress
    // reports.
    QProgressDialog progress(DialogTitle("Uploading file..."), CancelText(), 0, content.size(),
                             parent_);
    progress.setWindowTitle(Title());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // Only the end of the upload closes the dialog: all bytes sent is not
    // yet the file under its name.
    progress.setAutoReset(false);
    // Failure is assumed until a command reports its end, so an upload that ends without any
    // report does not count as published.
    bool failed = true;
    QObject::connect(&session, &FtpSession::DataTransferProgress, &progress,
                     [&progress](qint64 sent) { progress.setValue(static_cast<int>(sent)); });
    QObject::connect(&session, &FtpSession::CommandFinished, &progress,
                     [&progress, &failed](FtpSession::Command, bool error) {
                         // The latest finished command decides the result. The reset then closes
                         // the dialog and lets exec return.
                         failed = error;
                         progress.reset();
                     });
    QObject::connect(&progress, &QProgressDialog::canceled, &session, &FtpSession::Abort);
    // The file dialog has followed the session's commands until now; it is detached before Upload
    // so that it does not react to the transfer.
    fileDialog.DetachCommandSignals();
    session.Upload(name, content);
    progress.exec();
    // After a cancel the transfer still has to end before anything is said
    // about the file.
    if (session.HasPendingCommands()) {
        // The handler for CommandFinished stays connected during this wait, because progress is
        // still alive, so failed can still receive the final result.
        QEventLoop wait;
        QObject::connect(&session, &FtpSession::Done, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The result of the transfer is read before the abort flag: a cancel that came too late, after
    // the file was complete, still counts as published.
    if (!failed)
        return Outcome::Published;
    return session.WasAborted() ? Outcome::UploadCancelled : Outcome::UploadFailed;
}
