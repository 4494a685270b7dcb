// The user's consent, remembered per host, to use FTP without encryption.
#include "document/exam/PlainFtpConsent.h"

#include "app/ProductIdentity.h"
#include "app/QuelvarSettings.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Consent is one settings list of lower-cased host names: Given looks a host up in it and Ask adds
// one after a Yes, so both must fold case alike.
const QString kGroup = QStringLiteral("Misc/ftp");
const QString kKey = QStringLiteral("plainHosts");

} // namespace

bool PlainFtpConsent::Given(const QString &host)
{
    QuelvarSettings settings(kGroup);
    return settings.value(kKey).toStringList().contains(host.toLower());
}

bool PlainFtpConsent::Ask(QWidget *parent, const QString &host)
{
    const QString text =
        QCoreApplication::translate(
            "PlainFtpConsent",
            "The FTP server %1 does not offer an encrypted connection: your user name, your "
            "password and the exam would be sent unprotected.\nConnect without encryption?")
            .arg(host);
    // No is both the default and the Escape button, so only a deliberate Yes gives consent.
    MessageBox box(ProgramCaption, text, QMessageBox::Warning, QMessageBox::Yes,
                   QMessageBox::No | QMessageBox::Default | QMessageBox::Escape, 0, parent);
    // A refusal stores nothing, so Given stays false for a new host.
    if (box.Run() != QMessageBox::Yes)
        return false;
    QuelvarSettings settings(kGroup);
    // Extends the stored list, since writing only this host would drop earlier consents.
    QStringList hosts = settings.value(kKey).toStringList();
    if (!hosts.contains(host.toLower()))
        hosts << host.toLower();
    settings.setValue(kKey, hosts);
    return true;
}
