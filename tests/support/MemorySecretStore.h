// A keyring in memory for tests, as the desktop's would keep secrets.
#pragma once

#include "platform/SecretStore.h"

#include <QMap>

namespace TestSupport {
// declining: behaves like a desktop without a keyring (nothing is kept).
class MemorySecretStore : public SecretStore
{
public:
    QString Lookup(const Attributes &attributes) override;
    bool Store(const Attributes &attributes, const QString &label, const QString &secret) override;
    bool Clear(const Attributes &attributes) override;

    QMap<Attributes, QString> secrets;
    bool declining = false;
};
} // namespace TestSupport
