// Collects the exit status of programs this one started and does not wait for.
#include "platform/ChildReaper.h"

#include <QCoreApplication>

#include <sys/wait.h>

ChildReaper *ChildReaper::Instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    if (auto *reaper = application->findChild<ChildReaper *>(QString(), Qt::FindDirectChildrenOnly))
        return reaper;
    return new ChildReaper(application);
}

ChildReaper::ChildReaper(QObject *parent) : QObject(parent)
{
    // A look every second is soon enough for a process that only holds its exit status.
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &ChildReaper::Reap);
}

void ChildReaper::Watch(pid_t pid)
{
    children << pid;
    if (!timer.isActive())
        timer.start();
}

void ChildReaper::Reap()
{
    for (int i = children.size() - 1; i >= 0; --i) {
        // 0: still running; the pid: collected now; -1: no such child any more.
        if (::waitpid(children.at(i), nullptr, WNOHANG) != 0)
            children.removeAt(i);
    }
    if (children.isEmpty())
        timer.stop();
}
