// One name of an FTP folder listing.
#pragma once

#include <QDateTime>
#include <QString>

struct FtpEntry
{
    QString name;
    qint64 size = 0;
    QDateTime lastModified; // invalid when the server gave none
    bool isFolder = false;
};
