// The exam lock file: shared by every running instance, exclusive while a student takes an exam.
#pragma once

#include <QString>

// Holds one open descriptor on the lock file. The lock is advisory (flock):
// a shared hold blocks an exclusive one and the other way round, which is
// exactly the read-sharing protocol the instances follow.
class ExamLockFile
{
public:
    enum class Failure {
        None,
        HeldByOther, // another holder's lock is in the way
        CannotOpen   // the file could not be created or opened at all
    };

    explicit ExamLockFile(const QString &path);
    ~ExamLockFile();
    ExamLockFile(const ExamLockFile &) = delete;
    ExamLockFile &operator=(const ExamLockFile &) = delete;

    // Closes the current hold and takes the shared side; false when an
    // exclusive holder exists or the file cannot be opened.
    bool ReopenShared();
    // Closes the current hold and tries the exclusive side; on failure the
    // shared side is taken again and false is returned.
    bool TryLockExclusive();
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    bool IsExclusive() const { return exclusive_; }
    QString path() const { return path_; }
    // Why the last open failed, and the system's text when it was CannotOpen.
    Failure lastFailure() const { return failure_; }
    QString errorText() const { return errorText_; }

private:
    bool Open(bool exclusive);

    QString path_;
    int fd_ = -1;
    bool exclusive_ = false;
    Failure failure_ = Failure::None;
    QString errorText_;
};
