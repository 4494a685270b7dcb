// Reading FTP folder listings and folder replies.
#include "document/exam/FtpListing.h"
#include "document/exam/FtpTransfer.h"

#include <QtTest>

// Feeds raw listing lines and server replies to static functions and compares what they return,
// without a server or an event loop. Both listing parsers give a list of entries with name, kind,
// size and date; the two path functions take the folder out of a reply and join it with a name.
// Most checks run once per row of a data table. The current date is passed in where it matters, so
// no result depends on the day of the run.
class FtpListingTest : public QObject
{
    Q_OBJECT

private slots:
    void machineListing_data();
    void machineListing();
    void listing_data();
    void listing();
    void yearlessDatesNeverLieAhead();
    void quotedFolder_data();
    void quotedFolder();
    void joinPath_data();
    void joinPath();
};

void FtpListingTest::machineListing_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    // The stamp 20261214123940 reads as year, month, day, hour, minute and second in UTC. Read as
    // local time it would name another moment on most machines.
    const QDateTime stamp(QDate(2026, 12, 14), QTime(12, 39, 40), Qt::UTC);
    QTest::newRow("file") << QByteArray("type=file;size=120;modify=20261214123940; a.qve\r\n")
                          << "a.qve" << false << qint64(120) << stamp;
    // Fact names and values are matched without regard to case, the fraction .250 is dropped, and
    // a missing size becomes 0.
    QTest::newRow("folder, upper case facts") << QByteArray("Type=DIR;Modify=20261214123940.250; week 1\r\n")
                                              << "week 1" << true << qint64(0) << stamp;
    // The facts end at the first blank, so later semicolons belong to the name. A missing modify
    // fact gives an invalid date.
    QTest::newRow("semicolon in the name") << QByteArray("type=file;size=1; a;b.qve\r\n") << "a;b.qve"
                                           << false << qint64(1) << QDateTime();
    // Names are decoded as UTF-8, and a bare LF ends a line as well as CR LF.
    QTest::newRow("UTF-8 name") << QByteArray("type=file;size=2; \xc3\xa9preuve.qve\n")
                                << QString::fromUtf8("\xc3\xa9preuve.qve") << false << qint64(2) << QDateTime();
    // clang-format on
}

void FtpListingTest::machineListing()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QFETCH(qint64, size);
    QFETCH(QDateTime, modified);
    // Each row is followed by a line that has no name. It has to be skipped without an entry,
    // which is why the count stays 1.
    const QList<FtpEntry> entries =
        FtpListing::ParseMachineListing(line + "broken-line-without-name\r\n");
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().name, name);
    QCOMPARE(entries.first().isFolder, isFolder);
    QCOMPARE(entries.first().size, size);
    QCOMPARE(entries.first().lastModified, modified);
}

void FtpListingTest::listing_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    // A line with a time has no year. Seen from 14 December 2026, 3 March is already past, so it
    // falls in 2026.
    QTest::newRow("unix file this year") << QByteArray("-rw-r--r--   1 teacher staff  2048 Mar  3 09:05 a.qve")
                                         << "a.qve" << false << qint64(2048)
                                         << QDateTime(QDate(2026, 3, 3), QTime(9, 5));
    // A line with a year has no time, so the date gets midnight.
    QTest::newRow("unix folder with a year") << QByteArray("drwxr-xr-x 2 teacher staff 4096 Dec 24  2024 week 1")
                                             << "week 1" << true << qint64(4096)
                                             << QDateTime(QDate(2024, 12, 24), QTime(0, 0));
    // Without the group column every later field moves one place to the left, so the size cannot
    // be read from a fixed position.
    QTest::newRow("unix without group") << QByteArray("-rw-r--r-- 1 teacher 10 Jan 10 10:10 b.qve") << "b.qve"
                                        << false << qint64(10) << QDateTime(QDate(2026, 1, 10), QTime(10, 10));
    // The name ends before " -> ", and a link is not reported as a folder.
    QTest::newRow("unix link") << QByteArray("lrwxrwxrwx 1 t s 7 Jan 10 10:10 latest -> a.qve") << "latest"
                               << false << qint64(7) << QDateTime(QDate(2026, 1, 10), QTime(10, 10));
    // Exactly one blank separates time and name. The second one already belongs to the name, as do
    // the two inside it.
    QTest::newRow("name with blanks") << QByteArray("-rw-r--r-- 1 t s 5 Jan 10 10:10  two  blanks")
                                      << " two  blanks" << false << qint64(5)
                                      << QDateTime(QDate(2026, 1, 10), QTime(10, 10));
    // The order is month, day, year. 12:39PM is just after noon, so the hour stays 12 instead of
    // becoming 24.
    QTest::newRow("dos folder") << QByteArray("12-14-26  12:39PM       <DIR>          exams") << "exams"
                                << true << qint64(0) << QDateTime(QDate(2026, 12, 14), QTime(12, 39));
    // Two-digit years fall into two centuries: 99 becomes 1999, while 26 above becomes 2026.
    QTest::newRow("dos file") << QByteArray("01-02-99  08:05AM              1234 old.qve") << "old.qve" << false
                              << qint64(1234) << QDateTime(QDate(1999, 1, 2), QTime(8, 5));
    // clang-format on
}

void FtpListingTest::listing()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QFETCH(qint64, size);
    QFETCH(QDateTime, modified);
    // The "total" line in front gives no entry, and the fixed date settles the year of the lines
    // without one.
    const QList<FtpEntry> entries =
        FtpListing::ParseListing("total 12\r\n" + line + "\r\n", QDate(2026, 12, 14));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().name, name);
    QCOMPARE(entries.first().isFolder, isFolder);
    QCOMPARE(entries.first().size, size);
    QCOMPARE(entries.first().lastModified, modified);
}

void FtpListingTest::yearlessDatesNeverLieAhead()
{
    // On 5 January 2027 a 30 December in the same year would still be to come, so the year before
    // is taken.
    const QList<FtpEntry> entries =
        FtpListing::ParseListing("-rw-r--r-- 1 t s 1 Dec 30 10:00 a\r\n", QDate(2027, 1, 5));
    QCOMPARE(entries.first().lastModified.date(), QDate(2026, 12, 30));
}

void FtpListingTest::quotedFolder_data()
{
    // clang-format off
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "257 \"/exams\" is the current directory." << "/exams";
    QTest::newRow("blanks") << "257 \"/week 1\"" << "/week 1";
    // Two quotes stand for one inside the path. Of the three after hi, the first two give a quote
    // and the third ends the path.
    QTest::newRow("doubled quote") << "257 \"/say \"\"hi\"\"\" created." << "/say \"hi\"";
    // Without a complete pair of quotes the result is empty, never part of a path.
    QTest::newRow("no quotes") << "257 /exams" << "";
    QTest::newRow("unterminated") << "257 \"/exams" << "";
    // clang-format on
}

void FtpListingTest::quotedFolder()
{
    QFETCH(QString, reply);
    QFETCH(QString, folder);
    QCOMPARE(FtpTransfer::QuotedFolder(reply), folder);
}

void FtpListingTest::joinPath_data()
{
    // clang-format off
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // The top folder already ends in a slash, so no second one is added.
    QTest::newRow("top") << "/" << "a.qve" << "/a.qve";
    QTest::newRow("below") << "/exams" << "a.qve" << "/exams/a.qve";
    // A name that starts with a slash replaces the folder.
    QTest::newRow("absolute name") << "/exams" << "/other/a.qve" << "/other/a.qve";
    QTest::newRow("folder itself") << "/exams" << "" << "/exams/";
    // With no folder known, the name stays relative instead of being placed under "/".
    QTest::newRow("unknown folder") << "" << "a.qve" << "a.qve";
    // clang-format on
}

void FtpListingTest::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(FtpTransfer::JoinPath(folder, name), path);
}

// Only a QCoreApplication is created, so no display is needed.
QTEST_GUILESS_MAIN(FtpListingTest)
#include "tst_ftplisting.moc"
