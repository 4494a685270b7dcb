// The remote file dialog: browses the folders of a logged-in FTP session and picks an upload name.
#pragma once

#include "document/exam/FtpSession.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class QTreeWidgetItem;
class FtpViewItem;
struct FtpEntry;

namespace Ui {
class FtpFileDialog;
}

// It never transfers files itself: the caller uploads after an accept,
// reading the file name, the current folder and the listed entries.
class FtpFileDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FtpFileDialog(QWidget *parent = nullptr);
    ~FtpFileDialog() override;

    // The folder the server last reported; set before initFtp to choose the
    // starting folder.
    QString CurrentFolder() const { return currentFolder_; }
    void SetCurrentFolder(const QString &folder) { currentFolder_ = folder; }
    QString FileName() const;
    bool IsReady() const { return ready_; }
    QString FilterPattern() const { return filterPattern_; }
    // The listed entry of exactly that name, or null.
    FtpViewItem *Entry(const QString &name) const;
    // Stops hearing when commands start and finish (the upload that follows
    // an accept is not a folder change); errors are still shown.
    void DetachCommandSignals();

    std::unique_ptr<Ui::FtpFileDialog> form;

public slots:
    virtual void languageChange();
    void accept() override;
    void reject() override;
    virtual void initFtp(FtpSession *session);
    virtual void setFilters(const QString &filters);
    virtual void changePath(const QString &folder);
    virtual void selectItem(QTreeWidgetItem *item);
    virtual void acceptItem(QTreeWidgetItem *item);
    virtual void ftp_commandStarted(FtpSession::Command command);
    virtual void ftp_commandFinished();
    virtual void ftp_done(bool error);
    virtual void ftp_stateChanged(int state);
    virtual void ftp_listInfo(const FtpEntry &entry);
    virtual void ftp_folderReported(const QString &folder);
    virtual void setReady(bool ready);
    virtual void filterDir();
    virtual void setFilter(int index);

private:
    bool Matches(const QString &name) const;

    QString currentFolder_;
    QPointer<FtpSession> session_;
    bool ready_ = true;
    QString filterPattern_;
};
