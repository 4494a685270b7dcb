// The user's consent, remembered per host, to use FTP without encryption.
#pragma once

#include <QString>

class QWidget;

class PlainFtpConsent
{
public:
    // Whether the user once agreed for this host (any case).
    static bool Given(const QString &host);
    // Asks whether to connect without encryption; a Yes is remembered.
    static bool Ask(QWidget *parent, const QString &host);
};
