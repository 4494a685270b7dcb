// Where the program may keep a secret such as a remembered password.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A secret is found again by its attributes (name and value pairs, for
// example the server and the user of a password). Implementations never
// write a secret in clear text to a file of their own: a store that cannot
// keep it safely declines.
class SecretStore
{
public:
    using Attributes = QList<QPair<QString, QString>>;

    virtual ~SecretStore();

    // The secret stored under the attributes; empty when there is none or the
    // store cannot be reached.
    virtual QString Lookup(const Attributes &attributes) = 0;
    // Keeps secret under the attributes with a label the desktop shows for
    // it; false when the store declined or failed, so nothing was kept.
    virtual bool Store(const Attributes &attributes, const QString &label,
                       const QString &secret) = 0;
    // Forgets the secret; true when none is kept any more.
    virtual bool Clear(const Attributes &attributes) = 0;
};
