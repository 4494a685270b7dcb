// An FTP connection for the publishing dialogs: queued commands, run off the GUI thread, reported
// by signals.
#pragma once

#include "document/exam/FtpAccount.h"
#include "document/exam/FtpEntry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class FtpTransfer;
struct FtpReply;
struct FtpRequest;

// Commands are queued and run one after the other on a thread of the
// session, so the dialogs that wait for them stay responsive and can cancel.
// A failed command drops the rest of the queue. Every signal arrives on the
// thread that made the session.
class FtpSession : public QObject
{
    Q_OBJECT
public:
    enum class Command { None, LogIn, ChangeFolder, List, Upload };
    enum State { Unconnected = 0, HostLookup = 1, Connecting = 2, Connected = 3, LoggedIn = 4 };
    Q_ENUM(Command)

    explicit FtpSession(QObject *parent = nullptr);
    // Cancels what still runs and closes the connection.
    ~FtpSession() override;

    // Texts sent to the server may hold no line break or NUL: inside a
    // command they would start a command of their own.
    static bool IsSendable(const QString &text);

    void LogIn(const FtpAccount &account);
    // To folder as the user gave it (relative to the current folder, or
    // absolute); the server's answer to PWD becomes the current folder.
    void ChangeFolder(const QString &folder);
    // Lists the current folder through EntryListed.
    void List();
    // Stores content under name in the current folder. The name appears
    // only once all of content has arrived.
    void Upload(const QString &name, const QByteArray &content);
    // Ends the running command and drops the queued ones.
    void Abort();

    // The absolute folder the server last reported; empty before login.
    QString CurrentFolder() const { return folder_; }
    State state() const { return state_; }
    Command CurrentCommand() const { return running_ ? runningCommand_ : Command::None; }
    bool HasPendingCommands() const { return running_ || !queue_.isEmpty(); }
    // About the last failed command.
    QString ErrorText() const { return errorText_; }
    bool TlsNotOffered() const { return tlsNotOffered_; }
    bool WasAborted() const { return aborted_; }

signals:
    void CommandStarted(FtpSession::Command command);
    void CommandFinished(FtpSession::Command command, bool error);
    // The queue ran empty, or a command failed (error set).
    void Done(bool error);
    void StateChanged(int state);
    void FolderReported(const QString &folder);
    void EntryListed(const FtpEntry &entry);
    void DataTransferProgress(qint64 sent, qint64 total);

private:
    struct Queued
    {
        Command command;
        QString target;
        QByteArray content;
    };
    void Enqueue(const Queued &queued);
    void StartNext();
    void Finish(Command command, const FtpReply &reply);
    void Fail(Command command, const QString &text);
    void SetState(State state);

    FtpAccount account_;
    QString folder_;
    State state_ = Unconnected;
    QList<Queued> queue_;
    bool running_ = false;
    bool startScheduled_ = false;
    Command runningCommand_ = Command::None;
    QString errorText_;
    bool tlsNotOffered_ = false;
    bool aborted_ = false;

    std::atomic_bool abort_{false};
    std::unique_ptr<FtpTransfer> transfer_;
    QThread thread_;
    // Lives on thread_; commands are posted to it.
    QObject *worker_ = nullptr;
};
