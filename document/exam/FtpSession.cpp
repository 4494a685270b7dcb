// An FTP connection for the publishing dialogs: queued commands, run off the GUI thread, reported
// by signals.
#include "document/exam/FtpSession.h"

#include "document/exam/FtpTransfer.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

// Runs FTP commands one at a time on a worker thread and reports them by signals from the
// session's own thread. The public commands only append to queue_; StartNext takes the first,
// checks it and posts it to the worker, and Finish, posted back, updates the state, emits the
// results and starts the next. A login must have succeeded before other commands are run. A
// failure discards whatever is still queued.
FtpSession::FtpSession(QObject *parent)
    : QObject(parent), transfer_(std::make_unique<FtpTransfer>(&abort_)), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("FTP"));
    // The worker has no parent because Qt cannot move an object with a parent to another thread,
    // which is why the destructor deletes it.
    worker_->moveToThread(&thread_);
    thread_.start();
}

FtpSession::~FtpSession()
{
    abort_ = true;
    thread_.quit();
    // A running command uses this object and the transfer, so both must stay alive until the
    // thread has ended. Only then may worker_ be deleted from here.
    thread_.wait();
    delete worker_;
}

bool FtpSession::IsSendable(const QString &text)
{
    // FTP commands are text lines, so a line break inside a name would end one command and begin
    // another.
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QChar(0));
}

void FtpSession::LogIn(const FtpAccount &account)
{
    account_ = account;
    folder_.clear();
    Enqueue({Command::LogIn, QString(), QByteArray()});
}

void FtpSession::ChangeFolder(const QString &folder)
{
    Enqueue({Command::ChangeFolder, folder, QByteArray()});
}

void FtpSession::List()
{
    Enqueue({Command::List, QString(), QByteArray()});
}

void FtpSession::Upload(const QString &name, const QByteArray &content)
{
    Enqueue({Command::Upload, name, content});
}

void FtpSession::Abort()
{
    queue_.clear();
    if (running_)
        abort_ = true;
}

void FtpSession::Enqueue(const Queued &queued)
{
    queue_ << queued;
    // Like a queued connection, the command starts from the event loop, so
    // the caller may connect to the signals after queuing.
    if (!running_ && !startScheduled_) {
        // Calls made in the same turn share one timer: after ChangeFolder and List, the timer
        // starts the first and Finish starts the second.
        startScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            startScheduled_ = false;
            StartNext();
        });
    }
}

void FtpSession::StartNext()
{
    if (running_ || queue_.isEmpty())
        return;
    const Queued next = queue_.takeFirst();
    runningCommand_ = next.command;
    // Set before CommandStarted, so that a slot which queues more does not schedule a second
    // start.
    running_ = true;
    errorText_.clear();
    tlsNotOffered_ = false;
    aborted_ = false;
    emit CommandStarted(next.command);

    // Nothing at all is sent for a command that could smuggle in another.
    const QUrl hostCheck(QStringLiteral("ftp://") + account_.host + QLatin1Char('/'));
    // The explicit tests for "/" and "@" are needed because the URL stays valid with them: "a@b"
    // would parse as user a on host b.
    if (next.command == Command::LogIn &&
        (account_.host.isEmpty() || !hostCheck.isValid() || hostCheck.host().isEmpty() ||
         account_.host.contains(QLatin1Char('/')) || account_.host.contains(QLatin1Char('@')))) {
        Fail(next.command, tr("The host name %1 is not valid.").arg(account_.host));
        return;
    }
    if (!IsSendable(account_.host) || !IsSendable(account_.user) ||
        !IsSendable(account_.password) || !IsSendable(next.target)) {
        Fail(next.command,
             tr("Names and passwords with line breaks cannot be sent to the server."));
        return;
    }
    if (next.command != Command::LogIn && state_ != LoggedIn) {
        Fail(next.command, tr("Not logged in."));
        return;
    }
    if (next.command == Command::LogIn)
        SetState(HostLookup);

    FtpRequest request;
    switch (next.command) {
    case Command::LogIn:
    case Command::None:
        request.kind = FtpRequest::LogIn;
        break;
    case Command::ChangeFolder:
        request.kind = FtpRequest::ChangeFolder;
        break;
    case Command::List:
        request.kind = FtpRequest::List;
        break;
    case Command::Upload:
        request.kind = FtpRequest::Upload;
        break;
    }
    request.account = account_;
    request.folder = folder_;
    request.target = next.target;
    request.content = next.content;
    // Clears a request left over from an earlier command, which would otherwise carry over to this
    // one.
    abort_ = false;
    const Command command = next.command;
    FtpTransfer *transfer = transfer_.get();
    // The worker gets copies of the request, so later changes to account_ or folder_ do not touch
    // it. Progress and result are posted back to this object's thread, where the members are
    // changed and the signals emitted.
    QMetaObject::invokeMethod(
        worker_,
        [this, transfer, request, command] {
            const auto progress = [this](qint64 sent, qint64 total) {
                QMetaObject::invokeMethod(
                    this, [this, sent, total] { emit DataTransferProgress(sent, total); },
                    Qt::QueuedConnection);
            };
            const FtpReply reply = transfer->Perform(request, progress);
            QMetaObject::invokeMethod(
                this, [this, command, reply] { Finish(command, reply); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void FtpSession::Fail(Command command, const QString &text)
{
    FtpReply reply;
    // running_ stays true until Finish, so no other command starts in between.
    reply.errorText = text;
    // Reported from the event loop like every other result.
    QTimer::singleShot(0, this, [this, command, reply] { Finish(command, reply); });
}

void FtpSession::Finish(Command command, const FtpReply &reply)
{
    // Cleared before the signals, so that their slots can queue new commands.
    running_ = false;
    switch (command) {
    case Command::LogIn:
        if (reply.ok)
            folder_ = reply.folder;
        SetState(reply.ok ? LoggedIn : Unconnected);
        break;
    case Command::ChangeFolder:
        if (reply.ok && !reply.folder.isEmpty()) {
            folder_ = reply.folder;
            emit FolderReported(folder_);
        }
        break;
    case Command::List:
        if (reply.ok)
            for (const FtpEntry &entry : reply.entries)
                emit EntryListed(entry);
        break;
    case Command::Upload:
    case Command::None:
        break;
    }
    if (!reply.ok) {
        // Stored before the signals, since slots such as the file dialog's read the error text and
        // the abort state.
        errorText_ = reply.errorText;
        tlsNotOffered_ = reply.tlsNotOffered;
        aborted_ = reply.aborted;
        // Later commands rely on the earlier ones: a listing after a failed folder change would
        // show the wrong folder.
        queue_.clear();
        emit CommandFinished(command, true);
        emit Done(true);
        return;
    }
    emit CommandFinished(command, false);
    // Done comes once per drained queue: a folder change with a listing finishes two commands but
    // reports Done once.
    if (queue_.isEmpty())
        emit Done(false);
    else
        StartNext();
}

void FtpSession::SetState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit StateChanged(state);
}
