// A keyring in memory for tests, as the desktop's would keep secrets.
#include "MemorySecretStore.h"

namespace TestSupport {

QString MemorySecretStore::Lookup(const Attributes &attributes)
{
    return secrets.value(attributes);
}

bool MemorySecretStore::Store(const Attributes &attributes, const QString &, const QString &secret)
{
    if (declining)
        return false;
    secrets.insert(attributes, secret);
    return true;
}

bool MemorySecretStore::Clear(const Attributes &attributes)
{
    secrets.remove(attributes);
    return true;
}

} // namespace TestSupport
