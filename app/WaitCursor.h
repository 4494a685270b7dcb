// The wait cursor for the length of a scope.
#pragma once

#include <QGuiApplication>

// Long commands show the wait cursor; the arrow comes back however the
// command ends.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
