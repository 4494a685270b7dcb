// The named instance marker held while the program runs.
#pragma once

#include <QByteArray>
#include <QString>

// Stands in for a named kernel mutex: a shared lock on a file named after the
// mutex in the per-user runtime folder. It is never waited on; outside tools
// (an installer) can see that an instance runs by trying an exclusive lock.
class InstanceMutex
{
public:
    explicit InstanceMutex(const QByteArray &name = QByteArrayLiteral("Quelvar Mutex"));
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex &) = delete;
    InstanceMutex &operator=(const InstanceMutex &) = delete;

    // Opens (creating when missing) and holds the marker; the result is
    // advisory only, several instances hold it at once.
    bool Create();
    void Release();

    bool IsHeld() const { return fd_ >= 0; }
    QByteArray name() const { return name_; }
    // Where the marker file lives.
    QString path() const;

private:
    QByteArray name_;
    int fd_ = -1;
};
