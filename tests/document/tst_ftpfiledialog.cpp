// The remote file dialog over a real server: listing order, folder changes, file types and errors.
#include "document/exam/FtpFileDialog.h"
#include "document/exam/FtpSession.h"
#include "document/exam/FtpViewItem.h"
#include "support/FtpTestServer.h"
#include "support/MessageBoxRecorder.h"

#include "ui_FtpFileDialog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::FtpTestServer;
using TestSupport::MessageBoxRecorder;

namespace {

// Opening for writing creates the file and cuts an existing one to nothing, and the QFile closes
// it on return. What is left is a file of 0 bytes.
void Touch(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// The names in the order the list shows them, with the hidden ones in
// brackets.
QStringList Shown(const FtpFileDialog &dialog)
{
    QStringList names;
    QTreeWidget *view = dialog.form->remoteView;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = view->topLevelItem(i);
        // A file the filter hides is still a top-level item, so it keeps its place and its share
        // of the count: with only *.txt wanted, a.qve comes out as "[a.qve]" between its
        // neighbours.
        names << (item->isHidden() ? "[" + item->text(0) + "]" : item->text(0));
    }
    return names;
}

} // namespace

// Drives the real dialog over a logged-in session against one server that runs for the whole
// class. The folder tree is built once and shared, so a test that changed it would upset the
// others. init() gives every test a new session, Open() adds a dialog on top, and cleanup() takes
// both away. Replies arrive through the event loop, so a step that talks to the server needs
// WaitReady() before its result is read, unless the busy state itself is under test.
class FtpFileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parentEntryFirstAndFoldersBeforeFiles_data();
    void parentEntryFirstAndFoldersBeforeFiles();
    void topFolderHasNoParentEntry();
    void openingFoldersFollowsTheServer();
    void historyHoldsEachFolderOnce();
    void fileTypeHidesOtherFiles_data();
    void fileTypeHidesOtherFiles();
    void filterListSplits_data();
    void filterListSplits();
    void selectingAFileFillsTheName();
    void acceptWaitsUntilReady();
    void missingFolderShowsFtpErrorAndStaysOpen();
    void iconsFollowTheName_data();
    void iconsFollowTheName();

private:
    // A dialog logged in and listing the starting folder.
    void Open(const QString &startFolder = QString());
    void WaitReady();

    // Declared in order of dependence. Members are destroyed in reverse, so the dialog goes before
    // the session it got as a raw pointer, and the session before its server.
    std::unique_ptr<FtpTestServer> server_;
    std::unique_ptr<FtpSession> session_;
    std::unique_ptr<FtpFileDialog> dialog_;
};

// Runs once, before the first test. If a check fails here, Qt Test runs none of the test
// functions.
void FtpFileDialogTest::initTestCase()
{
    server_ = std::make_unique<FtpTestServer>();
    QVERIFY2(server_->Start(), qPrintable(server_->error()));
    const QDir root(server_->root());
    // mkpath() creates the parents too, so "b folder" exists and holds just "inner". "z folder"
    // stays empty, and topFolderHasNoParentEntry() relies on that.
    root.mkpath(QStringLiteral("b folder/inner"));
    root.mkpath(QStringLiteral("z folder"));
    // The dot names here and below exist on the server but appear in none of the expected lists.
    root.mkpath(QStringLiteral(".hidden folder"));
    Touch(root.filePath(QStringLiteral("a.qve")));
    // The capitals serve two checks: the filter *.qve has to match this name, and sorting has to
    // put it before "a.qve".
    Touch(root.filePath(QStringLiteral("C.QVE")));
    Touch(root.filePath(QStringLiteral("notes.txt")));
    Touch(root.filePath(QStringLiteral(".profile")));
    QFile big(root.filePath(QStringLiteral("y.qvw")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // At 3000 bytes this is the one file with any content; those made by Touch() are empty.
    big.write(QByteArray(3000, 'x'));
    // The same below, where the list has its ".." entry.
    root.mkpath(QStringLiteral("mixed/b folder"));
    root.mkpath(QStringLiteral("mixed/z folder"));
    // Without dot names this folder lists exactly seven entries: "..", two folders and these four
    // files.
    for (const char *name : {"a.qve", "C.QVE", "notes.txt", "y.qvw"})
        Touch(root.filePath(QStringLiteral("mixed/") + QLatin1String(name)));
}

// Runs before every test function and again before every data row, so no login or current folder
// carries over.
void FtpFileDialogTest::init()
{
    session_ = std::make_unique<FtpSession>();
    FtpAccount account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = server_->port();
    account.user = FtpTestServer::User;
    account.password = FtpTestServer::Password;
    // The server is started without TLS. Without this consent the session would leave before
    // sending the user name and the login would fail.
    account.allowPlain = true;
    // The spy has to exist before LogIn(), or an early Done would go unseen. wait() then runs the
    // event loop that the login needs.
    QSignalSpy done(session_.get(), &FtpSession::Done);
    session_->LogIn(account);
    QVERIFY(done.wait(20000));
    QCOMPARE(session_->state(), FtpSession::LoggedIn);
}

// Runs after failed tests as well. The dialog goes first because it still works with the session.
void FtpFileDialogTest::cleanup()
{
    dialog_.reset();
    session_.reset();
}

void FtpFileDialogTest::WaitReady()
{
    // Keeps the event loop running between the checks, so replies can come in, and fails after 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->IsReady(), 20000);
}

// The folder has to be set before initFtp(), which starts the first listing. An empty name leaves
// the dialog in the folder where the login starts, "/" on this server.
void FtpFileDialogTest::Open(const QString &startFolder)
{
    dialog_ = std::make_unique<FtpFileDialog>();
    dialog_->SetCurrentFolder(startFolder);
    dialog_->initFtp(session_.get());
    // Checked before control goes back to the event loop, while the first listing is still
    // outstanding. OK has to be disabled for just that time.
    QVERIFY(!dialog_->IsReady());
    QVERIFY(!dialog_->form->buttonOk->isEnabled());
    WaitReady();
    QVERIFY(dialog_->form->buttonOk->isEnabled());
}

void FtpFileDialogTest::parentEntryFirstAndFoldersBeforeFiles_data()
{
    // clang-format off
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown");
    // Sorting compares character codes, so "C.QVE" comes before "a.qve" ('C' is 67, 'a' is 97).
    // Descending order turns folders and files round within their own groups, while ".." stays on
    // top.
    const QStringList ascending{"..", "b folder", "z folder", "[C.QVE]", "[a.qve]", "[notes.txt]", "[y.qvw]"};
    const QStringList descending{"..", "z folder", "b folder", "[y.qvw]", "[notes.txt]", "[a.qve]", "[C.QVE]"};
    QTest::newRow("name ascending") << 0 << int(Qt::AscendingOrder) << ascending;
    QTest::newRow("name descending") << 0 << int(Qt::DescendingOrder) << descending;
    // An empty list means that only the grouping is checked: the files in "mixed" are all empty,
    // and their dates depend on when the tree was made.
    QTest::newRow("size ascending") << 1 << int(Qt::AscendingOrder) << QStringList();
    QTest::newRow("size descending") << 1 << int(Qt::DescendingOrder) << QStringList();
    QTest::newRow("date ascending") << 2 << int(Qt::AscendingOrder) << QStringList();
    QTest::newRow("date descending") << 2 << int(Qt::DescendingOrder) << QStringList();
    // clang-format on
}

void FtpFileDialogTest::parentEntryFirstAndFoldersBeforeFiles()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, shown);
    // "mixed" is used because the top folder has no ".." entry to check.
    Open(QStringLiteral("mixed"));
    // Set after the listing, so the filter has to act on entries already in the list. It hides
    // three of the four files, and sorting has to hold for hidden items too.
    dialog_->setFilters(QStringLiteral("Text (*.txt)"));
    dialog_->form->remoteView->sortItems(column, Qt::SortOrder(order));
    const QStringList names = Shown(*dialog_);
    QCOMPARE(names.size(), 7);
    QCOMPARE(names.first(), QStringLiteral(".."));
    // Both folders come before every file, whatever the column.
    QVERIFY(!names.at(1).startsWith('[') && !names.at(2).startsWith('['));
    if (!shown.isEmpty()) {
        QStringList expected = shown;
        // The tables bracket every file, but the *.txt filter leaves this one visible. Given as a
        // QString, the search text is taken literally, so its brackets are no pattern.
        expected.replaceInStrings(QStringLiteral("[notes.txt]"), QStringLiteral("notes.txt"));
        QCOMPARE(names, expected);
    }
}

void FtpFileDialogTest::topFolderHasNoParentEntry()
{
    Open();
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/"));
    // Entry() gives null for a name that is not in the list.
    QVERIFY(!dialog_->Entry(QStringLiteral("..")));
    // Accepting a folder enters it and leaves the dialog open.
    dialog_->acceptItem(dialog_->Entry(QStringLiteral("z folder")));
    WaitReady();
    QCOMPARE(Shown(*dialog_), QStringList{".."});
}

void FtpFileDialogTest::openingFoldersFollowsTheServer()
{
    Open(QStringLiteral("b folder"));
    // The relative "b folder" comes back as an absolute path, the form in which the dialog keeps
    // its folder.
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/b folder"));
    QCOMPARE(Shown(*dialog_), (QStringList{"..", "inner"}));
    dialog_->acceptItem(dialog_->Entry(QStringLiteral("inner")));
    WaitReady();
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/b folder/inner"));
    // ".." is resolved by the server, not by the dialog.
    dialog_->acceptItem(dialog_->Entry(QStringLiteral("..")));
    WaitReady();
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/b folder"));
    // Dialog and session have to agree, since later relative names are resolved from the session's
    // folder.
    QCOMPARE(session_->CurrentFolder(), QStringLiteral("/b folder"));
    // A typed path goes to the server as it is.
    emit dialog_->form->remotePath->textActivated(QStringLiteral("/z folder/../b folder/inner"));
    WaitReady();
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/b folder/inner"));
}

// The folders visited are "/", "/b folder", "/" and "/b folder" again, four visits that leave two
// entries with the latest on top. The relative and the absolute spelling count as one folder, so
// entries have to be compared by full path.
void FtpFileDialogTest::historyHoldsEachFolderOnce()
{
    Open();
    dialog_->changePath(QStringLiteral("b folder"));
    WaitReady();
    dialog_->changePath(QStringLiteral("/"));
    WaitReady();
    dialog_->changePath(QStringLiteral("/b folder"));
    WaitReady();
    QComboBox *history = dialog_->form->remotePath;
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->itemText(0), QStringLiteral("/b folder"));
    QCOMPARE(history->itemText(1), QStringLiteral("/"));
    QCOMPARE(history->currentIndex(), 0);
}

void FtpFileDialogTest::fileTypeHidesOtherFiles_data()
{
    // clang-format off
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("shown");
    // The first type in the list is the one in force, and its pattern is the text inside the
    // brackets. Matching ignores case, so C.QVE is shown. Folders stay visible under every
    // pattern.
    QTest::newRow("exams, any case") << "Quelvar Exam (*.qve);;All Files (*)" << "*.qve"
                                     << QStringList{"b folder", "mixed", "z folder", "C.QVE", "a.qve"};
    // Several patterns are separated by blanks.
    QTest::newRow("two patterns") << "Mine (*.qve *.qvw)" << "*.qve *.qvw"
                                  << QStringList{"b folder", "mixed", "z folder", "C.QVE", "a.qve", "y.qvw"};
    // A comma is no separator here, so the brackets are not taken as a pattern list and the whole
    // label becomes the pattern. No file matches it and only folders remain.
    QTest::newRow("comma is used whole") << "Odd (*.qve,*.qvw)" << "Odd (*.qve,*.qvw)"
                                         << QStringList{"b folder", "mixed", "z folder"};
    QTest::newRow("all") << "All Files (*)" << "*"
                         << QStringList{"b folder", "mixed", "z folder", "C.QVE", "a.qve", "notes.txt", "y.qvw"};
    // clang-format on
}

void FtpFileDialogTest::fileTypeHidesOtherFiles()
{
    QFETCH(QString, filters);
    QFETCH(QString, pattern);
    QFETCH(QStringList, shown);
    dialog_ = std::make_unique<FtpFileDialog>();
    // Set before initFtp(), unlike in the sorting test, so the filter has to act on entries as
    // they arrive.
    dialog_->setFilters(filters);
    dialog_->initFtp(session_.get());
    WaitReady();
    QCOMPARE(dialog_->FilterPattern(), pattern);
    QStringList visible;
    for (const QString &name : Shown(*dialog_))
        if (!name.startsWith('['))
            visible << name;
    // Dot names are never listed.
    QCOMPARE(visible, shown);
    // filter() looks for part of a name, so a hidden "[.profile]" would be found too. The file has
    // to be absent, not just hidden.
    QCOMPARE(Shown(*dialog_).filter(QStringLiteral(".profile")), QStringList());
}

void FtpFileDialogTest::filterListSplits_data()
{
    // clang-format off
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("double semicolons") << "A (*.a);;B (*.b)" << QStringList{"A (*.a)", "B (*.b)"};
    QTest::newRow("line breaks") << "A (*.a)\nB (*.b)\n" << QStringList{"A (*.a)", "B (*.b)"};
    QTest::newRow("empty parts dropped") << ";;A (*.a);;" << QStringList{"A (*.a)"};
    // An empty filter text keeps the types set before, so the list still offers one.
    QTest::newRow("nothing changes nothing") << "" << QStringList{"Old (*.old)"};
    // clang-format on
}

void FtpFileDialogTest::filterListSplits()
{
    QFETCH(QString, filters);
    QFETCH(QStringList, types);
    FtpFileDialog dialog;
    // An earlier type is set first, so the rows show that new types replace the old ones instead
    // of joining them. No session is needed for this.
    dialog.setFilters(QStringLiteral("Old (*.old)"));
    dialog.setFilters(filters);
    QStringList items;
    for (int i = 0; i < dialog.form->fileType->count(); ++i)
        items << dialog.form->fileType->itemText(i);
    QCOMPARE(items, types);
    QCOMPARE(dialog.form->fileType->currentIndex(), 0);
}

void FtpFileDialogTest::selectingAFileFillsTheName()
{
    Open();
    dialog_->form->fileName->setText(QStringLiteral("typed"));
    // Selecting a folder has to leave a typed name alone, or browsing would lose what the user
    // entered.
    dialog_->selectItem(dialog_->Entry(QStringLiteral("b folder")));
    QCOMPARE(dialog_->FileName(), QStringLiteral("typed"));
    dialog_->selectItem(dialog_->Entry(QStringLiteral("a.qve")));
    QCOMPARE(dialog_->FileName(), QStringLiteral("a.qve"));
    // Double-clicking a file takes it at once.
    QSignalSpy accepted(dialog_.get(), &QDialog::accepted);
    dialog_->acceptItem(dialog_->Entry(QStringLiteral("C.QVE")));
    QCOMPARE(dialog_->FileName(), QStringLiteral("C.QVE"));
    // No event loop runs in between, so acceptItem() has to close the dialog within the call.
    QCOMPARE(accepted.size(), 1);
}

void FtpFileDialogTest::acceptWaitsUntilReady()
{
    Open();
    // Deliberately without WaitReady(): the dialog has to be busy when accept() is called.
    dialog_->changePath(QStringLiteral("b folder"));
    QSignalSpy accepted(dialog_.get(), &QDialog::accepted);
    dialog_->accept();
    QCOMPARE(accepted.size(), 0);
    // The override cursor belongs to the whole application and is null when none is set. Each one
    // the dialog sets has to be taken back, or every window keeps the busy cursor.
    QVERIFY(QApplication::overrideCursor());
    WaitReady();
    QVERIFY(!QApplication::overrideCursor());
    dialog_->accept();
    QCOMPARE(accepted.size(), 1);
    // Cancel while busy closes and gives the cursor back.
    dialog_->changePath(QStringLiteral(".."));
    dialog_->reject();
    QVERIFY(!QApplication::overrideCursor());
    // Holds right after reject(), with no wait for the server.
    QVERIFY(dialog_->IsReady());
}

void FtpFileDialogTest::missingFolderShowsFtpErrorAndStaysOpen()
{
    Open();
    // Has to exist before the change that fails, so that the error box is recorded.
    MessageBoxRecorder boxes;
    dialog_->changePath(QStringLiteral("no such folder"));
    WaitReady();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().caption, QStringLiteral("FTP Error"));
    QVERIFY(boxes.shown().first().text.contains(QStringLiteral("550")));
    QVERIFY(boxes.shown().first().hasParent);
    // A refused change leaves the old folder, its entries and the OK button usable, so the user
    // can go on from there.
    QCOMPARE(dialog_->CurrentFolder(), QStringLiteral("/"));
    QVERIFY(dialog_->Entry(QStringLiteral("a.qve")));
    QVERIFY(dialog_->form->buttonOk->isEnabled());
}

void FtpFileDialogTest::iconsFollowTheName_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("icon");
    // Being a folder outweighs the name: "exams.qve" still gets the folder icon.
    QTest::newRow("folder") << "exams.qve" << false << "ftp_folder.png";
    QTest::newRow("exam") << "a.qve" << true << "ftp_qvw.png";
    QTest::newRow("worksheet") << "a.qvw" << true << "ftp_qvw.png";
    // The icon depends on the exact case of the extension, while the filter ignores it.
    QTest::newRow("capital extension") << "A.QVE" << true << "ftp_file.png";
    QTest::newRow("other") << "notes.txt" << true << "ftp_file.png";
    // clang-format on
}

void FtpFileDialogTest::iconsFollowTheName()
{
    QFETCH(QString, name);
    QFETCH(bool, isFile);
    QFETCH(QString, icon);
    QCOMPARE(FtpViewItem::IconName(name, isFile), icon);
    QTreeWidget view;
    FtpViewItem item(&view, name, QString(), QString(), isFile);
    QVERIFY(!item.icon(0).isNull());
    // A tree deletes the items it holds, but this one lives on the stack, so it is taken out
    // before both go out of scope.
    view.takeTopLevelItem(0);
}

// The dialog is a widget and needs the QApplication that this macro creates.
QTEST_MAIN(FtpFileDialogTest)
#include "tst_ftpfiledialog.moc"
