// What an FTP session needs to reach and log in to a server.
#pragma once

#include <QString>

struct FtpAccount
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    // The user agreed to log in to this host without encryption when it
    // offers none; without that agreement a server without TLS is refused
    // before the user name is sent.
    bool allowPlain = false;
    // Certificates trusted besides the system's (a school server's own).
    QString extraCertificates;
};
