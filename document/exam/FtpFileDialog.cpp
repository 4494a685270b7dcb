// The remote file dialog: browses the folders of a logged-in FTP session and picks an upload name.
#include "document/exam/FtpFileDialog.h"

#include "app/LogCategories.h"
#include "document/exam/FtpEntry.h"
#include "document/exam/FtpViewItem.h"
#include "ui/MessageBox.h"

#include "ui_FtpFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QtDebug>

namespace {

// Lets the user browse the folders of an FTP session and choose a file name, driven by the
// session's signals. changePath queues a folder change and a listing; the start of the listing
// empties the view, the listed entries fill it with rows, and the session's Done signal makes the
// dialog ready again. The ready_ flag ties this together: while it is false, OK is disabled,
// accept does nothing and the wait cursor is shown. initFtp must run before any folder change,
// because changePath returns at once without a session.
const char *Flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

FtpFileDialog::FtpFileDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::FtpFileDialog>())
{
    form->setupUi(this);
    form->remoteView->header()->setSectionsClickable(true);
    form->remoteView->sortByColumn(0, Qt::AscendingOrder);
    connect(form->buttonOk, &QPushButton::clicked, this, &FtpFileDialog::accept);
    connect(form->buttonCancel, &QPushButton::clicked, this, &FtpFileDialog::reject);
    connect(form->remotePath, &QComboBox::textActivated, this, &FtpFileDialog::changePath);
    connect(form->remoteView, &QTreeWidget::itemActivated, this, &FtpFileDialog::acceptItem);
    connect(form->remoteView, &QTreeWidget::currentItemChanged, this, &FtpFileDialog::selectItem);
    // Return in the name field reaches accept without going through the OK button, so the ready
    // check inside accept is what holds it back during a listing.
    connect(form->fileName, &QLineEdit::returnPressed, this, &FtpFileDialog::accept);
}

FtpFileDialog::~FtpFileDialog()
{
    // The wait cursor is the application's; it must not outlive the dialog.
    if (!ready_)
        QApplication::restoreOverrideCursor();
}

QString FtpFileDialog::FileName() const
{
    return form->fileName->text();
}

// The search also covers rows that the filter has hidden, so a file counts as present even when
// the user cannot see it. The comparison is case-sensitive.
FtpViewItem *FtpFileDialog::Entry(const QString &name) const
{
    for (int i = 0; i < form->remoteView->topLevelItemCount(); ++i) {
        auto *entry = static_cast<FtpViewItem *>(form->remoteView->topLevelItem(i));
        if (entry->Name() == name)
            return entry;
    }
    return nullptr;
}

void FtpFileDialog::DetachCommandSignals()
{
    if (!session_)
        return;
    disconnect(session_, &FtpSession::CommandStarted, this, &FtpFileDialog::ftp_commandStarted);
    disconnect(session_, &FtpSession::CommandFinished, this, &FtpFileDialog::ftp_commandFinished);
}

void FtpFileDialog::languageChange()
{
    form->retranslateUi(this);
}

void FtpFileDialog::accept()
{
    qCDebug(lcFtp, "accept...");
    qCDebug(lcFtp, "  -> ready = %s", Flag(ready_));
    if (ready_)
        QDialog::accept();
}

void FtpFileDialog::reject()
{
    qCDebug(lcFtp, "reject...");
    qCDebug(lcFtp, "  -> ready = %s", Flag(ready_));
    // Restores the cursor now and leaves ready_ true, so the destructor does not restore it a
    // second time.
    setReady(true);
    QDialog::reject();
}

void FtpFileDialog::initFtp(FtpSession *session)
{
    session_ = session;
    connect(session, &FtpSession::CommandStarted, this, &FtpFileDialog::ftp_commandStarted);
    connect(session, &FtpSession::CommandFinished, this, &FtpFileDialog::ftp_commandFinished);
    connect(session, &FtpSession::Done, this, &FtpFileDialog::ftp_done);
    connect(session, &FtpSession::StateChanged, this, &FtpFileDialog::ftp_stateChanged);
    connect(session, &FtpSession::EntryListed, this, &FtpFileDialog::ftp_listInfo);
    connect(session, &FtpSession::FolderReported, this, &FtpFileDialog::ftp_folderReported);
    connect(form->fileType, QOverload<int>::of(&QComboBox::activated), this,
            &FtpFileDialog::setFilter);
    // A filter chosen before initFtp is kept; the default applies only when there is none.
    if (filterPattern_.isEmpty())
        setFilters(tr("All Files (*)"));
    // Set directly, so that the folder change below takes effect.
    ready_ = true;
    changePath(currentFolder_);
}

// The separator ";;" wins over line breaks: "Exams (*.xml);;All Files (*)" becomes two choices,
// and the first one takes effect. An empty text leaves the present choices alone.
void FtpFileDialog::setFilters(const QString &filters)
{
    qCDebug(lcFtp, "setFilters(%s)", qPrintable(filters));
    QStringList parts;
    if (filters.contains(QLatin1String(";;")))
        parts = filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    else if (filters.contains(QLatin1Char('\n')))
        parts = filters.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    else if (!filters.isEmpty())
        parts << filters;
    if (parts.isEmpty())
        return;
    form->fileType->clear();
    form->fileType->addItems(parts);
    setFilter(0);
}

void FtpFileDialog::changePath(const QString &folder)
{
    qCDebug(lcFtp, "changePath(%s)", qPrintable(folder));
    if (!session_)
        return;
    // Stays false until ftp_done, which comes after the last queued command or the first failure.
    // If the folder change fails, the session drops the queued listing, so the old rows remain in
    // view.
    setReady(false);
    session_->ChangeFolder(folder);
    session_->List();
}

void FtpFileDialog::selectItem(QTreeWidgetItem *item)
{
    qCDebug(lcFtp, "selectItem");
    auto *entry = static_cast<FtpViewItem *>(item);
    // The item is null when the view loses its current row. A folder leaves the name field as it
    // is, so a typed name survives browsing.
    if (entry && entry->IsFile())
        form->fileName->setText(entry->Name());
}

void FtpFileDialog::acceptItem(QTreeWidgetItem *item)
{
    qCDebug(lcFtp, "acceptItem");
    auto *entry = static_cast<FtpViewItem *>(item);
    if (!entry)
        return;
    if (!entry->IsFile()) {
        // The name is relative: the server resolves it, ".." included.
        changePath(entry->Name());
        return;
    }
    form->fileName->setText(entry->Name());
    accept();
}

void FtpFileDialog::ftp_commandStarted(FtpSession::Command command)
{
    qCDebug(lcFtp, "ftp_commandStarted()");
    if (command != FtpSession::Command::List)
        return;
    form->remoteView->clear();
    // The session reports the new folder before it starts the listing, so currentFolder_ is
    // already up to date here. The row for the parent is made by hand because ftp_listInfo drops
    // names that begin with a dot; the root gets none.
    if (currentFolder_ != QLatin1String("/"))
        new FtpViewItem(form->remoteView, QStringLiteral(".."), QString(), QString(), false);
}

void FtpFileDialog::ftp_commandFinished()
{
    qCDebug(lcFtp, "ftp_commandFinished()");
}

void FtpFileDialog::ftp_done(bool error)
{
    qCDebug(lcFtp, "ftp_done(%s)", Flag(error));
    // Comes before the error box, so that the user does not face the box under a wait cursor.
    setReady(true);
    // A cancel is the user's own doing and needs no box.
    if (error && session_ && !session_->WasAborted()) {
        MessageBox box(tr("FTP Error"), session_->ErrorText(), QMessageBox::Critical,
                       QMessageBox::Ok | QMessageBox::Default, 0, 0, this);
        box.Run();
    }
}

void FtpFileDialog::ftp_stateChanged(int state)
{
    qCDebug(lcFtp, "ftp_stateChanged(%d)", state);
    static const char *const names[] = {"Unconnected", "Host lookup", "Connecting",
                                        "Connected",   "Logged in",   "Closing"};
    if (state >= 0 && state <= 5)
        qCDebug(lcFtp, "%s", names[state]);
}

void FtpFileDialog::ftp_listInfo(const FtpEntry &entry)
{
    qCDebug(lcFtp, "ftp_listInfo(%s)", qPrintable(entry.name));
    // ".", ".." and hidden names are never offered.
    if (entry.name.startsWith(QLatin1Char('.')))
        return;
    auto *item = new FtpViewItem(form->remoteView, entry.name, QString::number(entry.size),
                                 entry.lastModified.toString(Qt::TextDate), !entry.isFolder);
    // A file that does not match is hidden rather than left out, so that filterDir can bring it
    // back after a filter change without asking the server again.
    const bool visible = entry.isFolder || Matches(entry.name);
    item->setHidden(!visible);
    qCDebug(lcFtp, " --> isVisible: %s", Flag(visible));
}

void FtpFileDialog::ftp_folderReported(const QString &folder)
{
    qCDebug(lcFtp, "ftp_folderReported(%s)", qPrintable(folder));
    currentFolder_ = folder;
    // The history holds each visited folder once, the latest on top.
    QComboBox *history = form->remotePath;
    // Runs from the end, because removing an item shifts the indexes of those after it.
    for (int i = history->count() - 1; i >= 0; --i)
        if (history->itemText(i) == folder)
            history->removeItem(i);
    history->insertItem(0, folder);
    // Selecting an item in code does not emit textActivated, so this does not trigger another
    // folder change.
    history->setCurrentIndex(0);
}

void FtpFileDialog::setReady(bool ready)
{
    // Qt stacks override cursors, so each set needs exactly one restore. Without this return, two
    // calls with false would push two cursors and a single call with true would remove only one.
    if (ready == ready_)
        return;
    qCDebug(lcFtp, "setReady(%s)", Flag(ready));
    ready_ = ready;
    if (ready) {
        QApplication::restoreOverrideCursor();
        form->buttonOk->setEnabled(true);
    } else {
        form->buttonOk->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void FtpFileDialog::filterDir()
{
    qCDebug(lcFtp, "filterDir: %s", qPrintable(filterPattern_));
    for (int i = 0; i < form->remoteView->topLevelItemCount(); ++i) {
        auto *entry = static_cast<FtpViewItem *>(form->remoteView->topLevelItem(i));
        // Folders stay visible under every filter, since the user could not open them otherwise.
        const bool visible = !entry->IsFile() || Matches(entry->Name());
        entry->setHidden(!visible);
        qCDebug(lcFtp, "filter item \"%s\"", qPrintable(entry->Name()));
        qCDebug(lcFtp, " --> isVisible: %s", Flag(visible));
    }
}

void FtpFileDialog::setFilter(int index)
{
    // Needed when setFilters calls this slot; after a user's choice the index is already current.
    form->fileType->setCurrentIndex(index);
    const QString text = form->fileType->itemText(index);
    qCDebug(lcFtp, "setFilter(%s)", qPrintable(text));
    static const QRegularExpression pattern(
        QStringLiteral("([a-zA-Z0-9 ]*)\\(([a-zA-Z0-9_.*? +;#\\[\\]]*)\\)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // "Exams (*.xml *.bak)" gives the pattern "*.xml *.bak". A text without such a bracketed end,
    // for instance a bare "*.xml", is used whole.
    filterPattern_ = match.hasMatch() ? match.captured(2) : text;
    filterDir();
}

bool FtpFileDialog::Matches(const QString &name) const
{
    // Wildcards, several separated by blanks or semicolons, any case.
    return QDir::match(filterPattern_, name);
}
