// The forms that the program posts to the score service: a mail to the teacher and a credential
// check.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class QHttp_Proxy;
class QUrl;
class QWidget;

// One request: make it, connect ok() and error() to a waiting box, post,
// wait, read the proxy's state. Destroying it ends a request still running.
class PostMail : public QObject
{
    Q_OBJECT
public:
    // url: the endpoint, or a user name for the default endpoint; key: the
    // secret that signs the request.
    PostMail(const QString &url, const QString &key);
    // The score server's endpoint, the user name that goes as the token, the
    // secret that signs the request.
    PostMail(const QUrl &endpoint, const QString &user, const QString &key);
    ~PostMail() override;

    // A poster to the exam's score server (as the teacher entered it),
    // addressed and keyed with the teacher of the exam.
    static std::unique_ptr<PostMail> ForTeacher(const QString &teacherToken,
                                                const QString &scoreHost);

    QHttp_Proxy *proxy() const { return proxy_.get(); }

    // After a post: a modal box with the text and only Cancel waits for the
    // reply. True when the endpoint accepted the request; otherwise the
    // proxy's state tells a refusal from a cancel (state 0).
    bool WaitInBox(QWidget *parent, const QString &caption, const QString &text);

    // The mail form as sent at the given local time (without the token).
    static QString MailForm(const QString &subject, const QString &body, const QDateTime &when);
    // RFC 2822 date of a local time, e.g. "Mon, 7 Dec 2026 14:05:09 +0100".
    static QString MailDate(const QDateTime &when);

signals:
    void error(const QString &errorMsg);
    void ok();

public slots:
    void verify();
    void sendmail(const QString &subject, const QString &body);
    void abort();

private:
    std::unique_ptr<QHttp_Proxy> proxy_;
};
