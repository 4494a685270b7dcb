// The per-user settings store, always at the same place for every part.
#pragma once

#include <QSettings>
#include <QString>

// Qt's native per-user store with the program's fixed organisation and
// application names. Instances are short-lived: open, read or write, destroy.
class QuelvarSettings : public QSettings
{
public:
    static const char *const OrganizationName;
    static const char *const ApplicationName;

    // A non-null group (the empty text included) is begun at once, so that
    // all keys are relative to it.
    explicit QuelvarSettings(const QString &group = QString());
    ~QuelvarSettings() override;

    // Writes a random key under "Scratch" and reads it back through a second
    // store; 0 when the value comes back, 1 otherwise. Reports on the warning
    // channel.
    static int SelfTest();
};

// Sets key to value unless the store holds that value already (read as the
// value's type). A store in which nothing was set is not written back when
// it closes: closing a window that changed nothing rewrites no file and
// waits for no disk.
void WriteSetting(QSettings &settings, const QString &key, const QVariant &value);
