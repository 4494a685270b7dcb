// The exam properties a teacher confirms before an exam goes out, and the online check of the
// teacher's account.
#include "document/exam/ExamProperties.h"

#include "app/QuelvarSettings.h"
#include "document/exam/PostMail.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/TeacherToken.h"
#include "document/exam/TestPropertiesDialog.h"
#include "ui/MessageBox.h"

#include "ui_TestPropertiesDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QUrl>

namespace {

// Runs the properties dialog until the teacher cancels or the account passes VerifyTeacher, and
// only then takes over what was entered. The token travels from the secret store into the dialog's
// fields, is built anew from the typed pair, and goes back to the store or is cleared from it. The
// score server is kept in the configuration instead, and VerifyTeacher compares with that stored
// value to decide whether a remembered pair needs another check online.
QString Text(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("TestPropertiesDialog", text, comment);
}

// Passed as the disambiguation text of the translation lookup, so a change here also needs a
// change in the translations.
const char *const kUserComment = "NOTE: %1 is the username.";

// The settings once held the token; it never stays there.
void ForgetSettingsToken()
{
    QuelvarSettings settings(QStringLiteral("Misc"));
    settings.remove(QStringLiteral("username"));
}

// A missing store and a failed Store end in the same warning; the exam properties stay confirmed
// either way.
void Remember(QWidget *parent, const QString &title, const QString &token, SecretStore *secrets)
{
    if (secrets && secrets->Store(TeacherTokenAttributes(), Text("Quelvar teacher account"), token))
        return;
    MessageBox::Warning(parent, title,
                        Text("No secure password store is available on this desktop, so the "
                             "username and password were not remembered."));
}

} // namespace

SecretStore::Attributes TeacherTokenAttributes()
{
    // Lookup, Store and Clear all find the entry by these attributes. If they change, a token
    // stored earlier is no longer found.
    return {{QStringLiteral("application"), QStringLiteral("quelvar")},
            {QStringLiteral("purpose"), QStringLiteral("teacher-token")}};
}

bool EditExamProperties(QWidget *parent, const QString &title, ExamPropertyValues &values,
                        SecretStore *secrets)
{
    ForgetSettingsToken();
    // Whatever token the caller passed in is dropped, even when the teacher cancels later.
    values.teacherToken = secrets ? secrets->Lookup(TeacherTokenAttributes()) : QString();

    TestPropertiesDialog dialog(parent);
    dialog.setWindowTitle(title);
    Ui::TestPropertiesDialog &form = *dialog.form;
    if (!values.teacherToken.isEmpty()) {
        // The token holds both name and password, so one stored secret fills both fields.
        const TeacherCredentials remembered = DecodeTeacherToken(values.teacherToken);
        form.teacherTokenEditor->setText(remembered.user);
        form.teacherKeyEditor->setText(remembered.password);
        form.rememberInfo->setChecked(true);
    }
    // A server given in values wins; the one configured last is only the fallback.
    form.scoreHostEditor->setText(values.scoreHost.isEmpty() ? QHttp_Proxy::ConfiguredHost()
                                                             : values.scoreHost);
    form.showScores->setChecked(values.showScores);
    form.allowSave->setChecked(values.allowSave);

    // The same dialog is shown again after a failed check, so the teacher corrects the entries
    // instead of typing them anew.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (VerifyTeacher(&dialog, values.teacherToken))
            break;
    }
    // The fields are read only after the check has passed; a cancel leaves these values as the
    // caller set them.
    values.remember = form.rememberInfo->isChecked();
    values.showScores = form.showScores->isChecked();
    values.allowSave = form.allowSave->isChecked();
    values.scoreHost = form.scoreHostEditor->text().trimmed();
    // The server is no secret; the next exam starts with it.
    QHttp_Proxy::SetConfiguredHost(values.scoreHost);
    if (values.remember)
        Remember(parent, title, values.teacherToken, secrets);
    else if (secrets)
        secrets->Clear(TeacherTokenAttributes());
    return true;
}

// The token is both input and output: it comes in as the pair already known and is replaced only
// after a successful check, so a failure leaves it as it was.
bool VerifyTeacher(TestPropertiesDialog *dialog, QString &token)
{
    const QString user = dialog->form->teacherTokenEditor->text();
    const QString password = dialog->form->teacherKeyEditor->text();
    const QString title = dialog->windowTitle();
    QWidget *parent = dialog->parentWidget();
    const QString host = dialog->form->scoreHostEditor->text().trimmed();
    if (host.isEmpty()) {
        MessageBox::Warning(parent, title,
                            QCoreApplication::translate(
                                "TestPropertiesDialog",
                                "Please enter the score server that your school gave you: the "
                                "scores of your students are sent there."));
        return false;
    }
    // The address is tested before any connection, so a typing error in it is not reported as a
    // connection error.
    const QUrl endpoint = QHttp_Proxy::ScoreEndpoint(host);
    if (!endpoint.isValid()) {
        MessageBox::Warning(parent, title,
                            QCoreApplication::translate(
                                "TestPropertiesDialog",
                                "'%1' is not the address of a score server. Enter a host name, "
                                "with a port if it needs one, for example scores.example.org:8080.")
                                .arg(host));
        return false;
    }
    if (user.isEmpty()) {
        MessageBox::Warning(parent, title, Text("Invalid username"));
        return false;
    }
    // The check is skipped only when pair and server are both unchanged. The same name and
    // password on another server are a different account and are verified again.
    const QString candidate = MakeTeacherToken(user, password);
    // The remembered pair was checked on the server entered last.
    if (SameTeacherToken(candidate, token) && host == QHttp_Proxy::ConfiguredHost())
        return true;

    PostMail poster(endpoint, user, password);
    poster.verify();
    // The box waits for the reply, so the proxy's state below is the result of this request.
    if (poster.WaitInBox(parent, title, Text("Verifying username") + QStringLiteral(": ") + user)) {
        token = candidate;
        return true;
    }
    // Stays empty when the teacher cancelled the wait, and then nothing is shown.
    QString message;
    switch (poster.proxy()->state) {
    case QHttp_Proxy::UnknownUser:
        message = Text("Invalid username: %1.", kUserComment).arg(user);
        break;
    case QHttp_Proxy::WrongPassword:
        message = Text("Incorrect password for username %1.", kUserComment).arg(user);
        break;
    case QHttp_Proxy::TransferFailed:
    case QHttp_Proxy::OtherStatus:
        message = Text("Connection error: please check your Internet connection.");
        break;
    default: // cancelled before any reply
        break;
    }
    if (!message.isEmpty())
        MessageBox::Warning(parent, title, message);
    return false;
}
