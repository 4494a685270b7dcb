// Collects the exit status of programs this one started and does not wait for.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <sys/types.h>

// A started program that ends before this one stays a zombie until its
// parent collects its status; nothing else will while this one runs.
class ChildReaper : public QObject
{
    Q_OBJECT
public:
    // The reaper of the running application; null before one exists.
    static ChildReaper *Instance();
    // Collects pid's status once it has ended.
    void Watch(pid_t pid);
    // Programs started and not yet ended.
    int Count() const { return static_cast<int>(children.size()); }

private:
    explicit ChildReaper(QObject *parent);
    void Reap();

    QList<pid_t> children;
    QTimer timer;
};
