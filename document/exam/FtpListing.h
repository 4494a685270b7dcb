// Reads the folder listings that FTP servers send: MLSD facts or "ls -l" / DOS lines.
#pragma once

#include "document/exam/FtpEntry.h"

#include <QByteArray>
#include <QDate>
#include <QList>

class FtpListing
{
public:
    // The entries of an MLSD listing (RFC 3659 facts); lines without a name
    // are skipped.
    static QList<FtpEntry> ParseMachineListing(const QByteArray &listing);
    // The entries of a LIST reply in the Unix or the DOS form; lines of
    // another form (a "total" line) are skipped. Unix dates without a year
    // are taken in the year that puts them no later than today.
    static QList<FtpEntry> ParseListing(const QByteArray &listing, const QDate &today);
};
