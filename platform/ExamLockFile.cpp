// The exam lock file: shared by every running instance, exclusive while a student takes an exam.
#include "platform/ExamLockFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ExamLockFile::ExamLockFile(const QString &path) : path_(path) {}

ExamLockFile::~ExamLockFile()
{
    Close();
}

void ExamLockFile::Close()
{
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file releases its flock.
        ::close(fd_);
        fd_ = -1;
    }
    exclusive_ = false;
}

bool ExamLockFile::Open(bool exclusive)
{
    Close();
    failure_ = Failure::None;
    errorText_.clear();
    const QByteArray name = QFile::encodeName(path_);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failure_ = Failure::CannotOpen;
        errorText_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int rc;
    do {
        rc = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            failure_ = Failure::HeldByOther;
        } else {
            // A file system without flock support cannot take part in the
            // protocol; that is an open failure, not a running exam.
            failure_ = Failure::CannotOpen;
            errorText_ = QString::fromLocal8Bit(std::strerror(error));
        }
        return false;
    }
    fd_ = fd;
    exclusive_ = exclusive;
    return true;
}

bool ExamLockFile::ReopenShared()
{
    return Open(false);
}

bool ExamLockFile::TryLockExclusive()
{
    if (Open(true))
        return true;
    const Failure why = failure_;
    const QString text = errorText_;
    Open(false);
    // The caller wants to know why the exclusive side was refused, not
    // whether the fallback worked.
    failure_ = why;
    errorText_ = text;
    return false;
}
