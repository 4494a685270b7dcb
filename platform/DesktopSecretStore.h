// The desktop's secret service (the keyring), reached through libsecret's secret-tool.
#pragma once

#include "platform/SecretStore.h"

#include <QString>

// Talks to the keyring through the "secret-tool" program with argument lists;
// the secret itself travels only through the program's standard input and
// output. Without the program, or when the keyring does not answer, nothing
// is remembered.
class DesktopSecretStore : public SecretStore
{
public:
    // The secret-tool found on the search path.
    DesktopSecretStore();
    // A given program in its place; an empty text means there is none.
    explicit DesktopSecretStore(const QString &program);

    // Whether a secret-tool program was found at all.
    bool HasProgram() const { return !program_.isEmpty(); }

    QString Lookup(const Attributes &attributes) override;
    bool Store(const Attributes &attributes, const QString &label, const QString &secret) override;
    bool Clear(const Attributes &attributes) override;

private:
    // Runs the program; true when it ended normally with exit code 0.
    bool Run(const QStringList &arguments, const QByteArray &input, QByteArray *output) const;

    QString program_;
};
