// One FTP command carried out through libcurl, blocking; the session runs it on its own thread.
#pragma once

#include "document/exam/FtpAccount.h"
#include "document/exam/FtpEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

struct FtpRequest
{
    enum Kind { LogIn, ChangeFolder, List, Upload, Download };
    Kind kind = LogIn;
    FtpAccount account;
    // The absolute folder the server last reported (empty before the first).
    QString folder;
    // ChangeFolder: the folder to change to, as the user gave it. Upload and
    // Download: the file name, relative to folder unless absolute.
    QString target;
    QByteArray content;
};

struct FtpReply
{
    bool ok = false;
    bool aborted = false;
    // The server offers no encryption and the account does not allow plain FTP.
    bool tlsNotOffered = false;
    QString errorText;
    // The folder of the last "257" reply, and that reply's text.
    QString folder;
    QString folderReply;
    QList<FtpEntry> entries;
    // The bytes of a download.
    QByteArray content;
};

// Owns one libcurl handle, so a connection is kept open between commands.
// Every command states the absolute folder it works in, so a connection that
// libcurl opened anew (after an error) gives the same results.
class FtpTransfer
{
public:
    // abort is read while a command runs; a set flag ends the command.
    explicit FtpTransfer(const std::atomic_bool *abort);
    ~FtpTransfer();
    FtpTransfer(const FtpTransfer &) = delete;
    FtpTransfer &operator=(const FtpTransfer &) = delete;

    // progress(sent, total) hears an upload's bytes.
    FtpReply Perform(const FtpRequest &request,
                     const std::function<void(qint64, qint64)> &progress = {});

    // The absolute path of name inside folder ("/" joins them once).
    static QString JoinPath(const QString &folder, const QString &name);
    // The text between the first two double quotes of a "257" reply, with
    // doubled quotes inside read as one (RFC 959).
    static QString QuotedFolder(const QString &reply);

    // The record of one libcurl call, shared with its callbacks.
    struct Call;
    // Whether the running command should end now.
    bool Aborting() const { return honourAbort_ && abort_ && abort_->load(); }

private:
    FtpReply Change(const FtpRequest &request);
    FtpReply ListFolder(const FtpRequest &request);
    FtpReply Put(const FtpRequest &request, const std::function<void(qint64, qint64)> &progress);
    FtpReply Get(const FtpRequest &request);
    // Best effort: removes what an unfinished upload left under path.
    void RemoveQuietly(const FtpRequest &request, const QString &path);
    bool Run(Call &call, const FtpRequest &request, FtpReply *reply);

    void *curl_ = nullptr;
    const std::atomic_bool *abort_;
    bool honourAbort_ = true;
    bool machineListing_ = true;
    // The server encrypts the control connection but refused to encrypt data.
    bool plainData_ = false;
};
