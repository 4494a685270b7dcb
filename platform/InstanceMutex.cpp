// The named instance marker held while the program runs.
#include "platform/InstanceMutex.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceMutex::InstanceMutex(const QByteArray &name) : name_(name) {}

InstanceMutex::~InstanceMutex()
{
    Release();
}

QString InstanceMutex::path() const
{
    // XDG_RUNTIME_DIR is private to the user; the shared temporary folder
    // needs the user id in the name so users do not see each other's marker.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + '/' + QString::fromLatin1(name_);
    return QDir::tempPath() + '/' + QString::fromLatin1(name_) + '-' + QString::number(::getuid());
}

bool InstanceMutex::Create()
{
    Release();
    const QByteArray file = QFile::encodeName(path());
    int fd;
    do {
        fd = ::open(file.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceMutex::Release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}
