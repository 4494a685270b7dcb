// Exam lock file and instance marker: the sharing rules between instances.
#include "platform/ExamLockFile.h"
#include "platform/InstanceMutex.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Checks which holds on the exam lock file and the instance marker can exist side by side, using
// several objects in one process on one path in a fresh temporary folder. ReopenShared takes a
// hold that others may share, TryLockExclusive succeeds when nobody else has one, and lastFailure
// tells a lock held elsewhere from a file that cannot be opened. The tests need locks that belong
// to each object's own open file, since locks owned by the process would never conflict here.
class TestExamLock : public QObject
{
    Q_OBJECT

private slots:
    void sharedHoldersCoexist();
    void sharedHolderBlocksExclusive();
    void exclusiveHolderBlocksShared();
    void exclusiveAfterOthersClose();
    void lockFileIsCreated();
    void unopenableFileIsNotAHeldLock();
    void instanceMarkerIsHeldUntilReleased();
};

void TestExamLock::sharedHoldersCoexist()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".exam.lock");
    ExamLockFile first(path), second(path);
    QVERIFY(first.ReopenShared());
    QVERIFY(second.ReopenShared());
    QVERIFY(first.IsOpen() && second.IsOpen());
    QVERIFY(!first.IsExclusive());
}

void TestExamLock::sharedHolderBlocksExclusive()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".exam.lock");
    ExamLockFile other(path), student(path);
    QVERIFY(other.ReopenShared());
    QVERIFY(student.ReopenShared());
    // The other object's hold is the obstacle. The student's own shared hold is none, as
    // exclusiveAfterOthersClose shows.
    QVERIFY(!student.TryLockExclusive());
    QCOMPARE(student.lastFailure(), ExamLockFile::Failure::HeldByOther);
    // The refused student keeps its shared hold.
    QVERIFY(student.IsOpen());
    QVERIFY(!student.IsExclusive());
    // A further shared holder still gets in, so the refused attempt left no exclusive lock behind.
    ExamLockFile third(path);
    QVERIFY(third.ReopenShared());
}

void TestExamLock::exclusiveHolderBlocksShared()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".exam.lock");
    ExamLockFile student(path), starting(path);
    // No ReopenShared comes first, so TryLockExclusive has to open the file by itself.
    QVERIFY(student.TryLockExclusive());
    QVERIFY(student.IsExclusive());
    QVERIFY(!starting.ReopenShared());
    QCOMPARE(starting.lastFailure(), ExamLockFile::Failure::HeldByOther);
    QVERIFY(!starting.IsOpen());
    // Closing the exam gives the others their turn.
    QVERIFY(student.ReopenShared());
    QVERIFY(starting.ReopenShared());
}

void TestExamLock::exclusiveAfterOthersClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".exam.lock");
    ExamLockFile student(path);
    QVERIFY(student.ReopenShared());
    {
        // This hold ends with the object at the closing brace; there is no separate call to close
        // it.
        ExamLockFile other(path);
        QVERIFY(other.ReopenShared());
        QVERIFY(!student.TryLockExclusive());
    }
    QVERIFY(student.TryLockExclusive());
    ExamLockFile third(path);
    QVERIFY(!third.ReopenShared());
}

void TestExamLock::lockFileIsCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".exam.lock");
    QVERIFY(!QFile::exists(path));
    ExamLockFile lock(path);
    // Construction only takes the path. The file is opened, and created if needed, by the first
    // request for a lock.
    QVERIFY(!lock.IsOpen());
    QVERIFY(lock.ReopenShared());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), qint64(0));
}

void TestExamLock::unopenableFileIsNotAHeldLock()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the file cannot be created. Callers must see CannotOpen
    // here, not HeldByOther.
    ExamLockFile lock(dir.filePath("missing-folder/.exam.lock"));
    QVERIFY(!lock.ReopenShared());
    QCOMPARE(lock.lastFailure(), ExamLockFile::Failure::CannotOpen);
    QVERIFY(!lock.errorText().isEmpty());
    QVERIFY(!lock.TryLockExclusive());
    QCOMPARE(lock.lastFailure(), ExamLockFile::Failure::CannotOpen);
}

void TestExamLock::instanceMarkerIsHeldUntilReleased()
{
    QTemporaryDir dir;
    // Set before the markers are built, because their path is expected to lie in this folder.
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    InstanceMutex mutex;
    QCOMPARE(mutex.name(), QByteArray("Quelvar Mutex"));
    QCOMPARE(mutex.path(), dir.filePath("Quelvar Mutex"));
    QVERIFY(mutex.Create());
    InstanceMutex second;
    QVERIFY(second.Create());

    const auto exclusiveIsFree = [&] {
        // A flock lock belongs to the open file, so a fresh open conflicts with the markers even
        // inside this process. LOCK_NB makes the probe fail at once instead of waiting.
        const int fd = ::open(QFile::encodeName(mutex.path()).constData(), O_RDONLY);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    };
    QVERIFY(!exclusiveIsFree());
    // Both markers must let go first: one remaining shared hold is enough to refuse the exclusive
    // probe.
    second.Release();
    mutex.Release();
    QVERIFY(!mutex.IsHeld());
    QVERIFY(exclusiveIsFree());
    // This works because the probe closed its descriptor, which dropped the exclusive lock it had
    // just won.
    QVERIFY(mutex.Create());
    QVERIFY(!exclusiveIsFree());
}

QTEST_GUILESS_MAIN(TestExamLock)
#include "tst_examlock.moc"
