// The forms that the program posts to the score service: a mail to the teacher and a credential
// check.
#include "document/exam/PostMail.h"

#include "app/Digest.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/TeacherToken.h"
#include "ui/MessageBox.h"

#include <QLocale>
#include <QUrl>

PostMail::PostMail(const QString &url, const QString &key)
    : proxy_(std::make_unique<QHttp_Proxy>(this, url, key))
{
}

PostMail::PostMail(const QUrl &endpoint, const QString &user, const QString &key)
    : proxy_(std::make_unique<QHttp_Proxy>(this, endpoint, user, key))
{
}

PostMail::~PostMail() = default;

std::unique_ptr<PostMail> PostMail::ForTeacher(const QString &teacherToken,
                                               const QString &scoreHost)
{
    // The password is decoded here only, to key the post, and goes no further.
    const TeacherCredentials teacher = DecodeTeacherToken(teacherToken);
    return std::make_unique<PostMail>(QHttp_Proxy::ScoreEndpoint(scoreHost), teacher.user,
                                      teacher.password);
}

QString PostMail::MailDate(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    const int s = local.offsetFromUtc();
    QString zone;
    if (s > 0)
        zone = QString::asprintf("+%02d%02d", s / 3600, (s / 60) % 60);
    else
        zone = QString::asprintf("-%02d%02d", (59 - s) / 3600, ((59 - s) / 60) % 60);
    // Mail dates use the English day and month names whatever the language.
    return QLocale::c().toString(local, QStringLiteral("ddd, d MMM yyyy hh:mm:ss ")) + zone;
}

QString PostMail::MailForm(const QString &subject, const QString &body, const QDateTime &when)
{
    auto encode = [](const QString &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    QString form = QStringLiteral("action=sendmail&subject=") + encode(subject) +
                   QStringLiteral("&body=") + encode(body) + QStringLiteral("&date=") +
                   encode(MailDate(when));
    form += QStringLiteral("&msgid=") + MakeMessageId(form).left(32);
    return form;
}

void PostMail::verify()
{
    proxy_->Post(QStringLiteral("action=verify"));
}

void PostMail::sendmail(const QString &subject, const QString &body)
{
    proxy_->Post(MailForm(subject, body, QDateTime::currentDateTime()));
}

void PostMail::abort()
{
    proxy_->abort();
}

bool PostMail::WaitInBox(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox wait(caption, text, QMessageBox::Information,
                    QMessageBox::Cancel | QMessageBox::Escape, 0, 0, parent);
    bool accepted = false;
    connect(this, &PostMail::ok, &wait, [&] {
        accepted = true;
        wait.accept();
    });
    connect(this, &PostMail::error, &wait, &QDialog::reject);
    // The reply arrives in the box's event loop, never before it runs.
    wait.exec();
    disconnect(this, nullptr, &wait, nullptr);
    return accepted;
}
