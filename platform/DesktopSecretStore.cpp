// The desktop's secret service (the keyring), reached through libsecret's secret-tool.
#include "platform/DesktopSecretStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// A keyring that needs an unlock prompt may take a while; a missing D-Bus
// service answers within this time too.
constexpr int kTimeoutMs = 15000;

QStringList AttributeArguments(const SecretStore::Attributes &attributes)
{
    QStringList arguments;
    for (const auto &attribute : attributes)
        arguments << attribute.first << attribute.second;
    return arguments;
}

} // namespace

DesktopSecretStore::DesktopSecretStore()
    : program_(QStandardPaths::findExecutable(QStringLiteral("secret-tool")))
{
}

DesktopSecretStore::DesktopSecretStore(const QString &program) : program_(program) {}

QString DesktopSecretStore::Lookup(const Attributes &attributes)
{
    QByteArray output;
    if (attributes.isEmpty() ||
        !Run(QStringList{QStringLiteral("lookup")} + AttributeArguments(attributes), QByteArray(),
             &output))
        return QString();
    return QString::fromUtf8(output);
}

bool DesktopSecretStore::Store(const Attributes &attributes, const QString &label,
                               const QString &secret)
{
    if (attributes.isEmpty())
        return false;
    const QStringList arguments =
        QStringList{QStringLiteral("store"), QStringLiteral("--label"), label} +
        AttributeArguments(attributes);
    return Run(arguments, secret.toUtf8(), nullptr);
}

bool DesktopSecretStore::Clear(const Attributes &attributes)
{
    if (attributes.isEmpty())
        return false;
    return Run(QStringList{QStringLiteral("clear")} + AttributeArguments(attributes), QByteArray(),
               nullptr);
}

bool DesktopSecretStore::Run(const QStringList &arguments, const QByteArray &input,
                             QByteArray *output) const
{
    if (program_.isEmpty())
        return false;
    QProcess process;
    // Diagnostics of the keyring are of no use to the user and might echo
    // attribute values; only the answer on standard output is read.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program_, arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return false;
    // secret-tool reads the secret to store from standard input, never from
    // its command line, where other users could see it.
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}
