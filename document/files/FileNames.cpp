// Names of documents: local paths and "ftp:" or "http:" addresses, as the file commands take and
// show them.
#include "document/files/FileNames.h"

#include <QRegularExpression>

#include <algorithm>

// Tells remote addresses from local paths and cuts names down for use and display. The functions
// work on the text alone and keep no state that changes, so no file or host is touched.
// NameWithoutCredentials asks IsRemoteName first, so an '@' in a local path is left alone.
QString FileNameFromPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Without a slash both searches give -1. "/a" stays whole, while "/d/a" gives "a" and "d/"
    // gives an empty text.
    if (slash <= 0 && path.indexOf(QLatin1Char('/')) == slash)
        return path;
    return path.mid(slash + 1);
}

QString NormalizeRemoteName(const QString &name)
{
    QString result = name;
    const int ftp = result.lastIndexOf(QLatin1String("ftp:"), -1, Qt::CaseInsensitive);
    const int http = result.lastIndexOf(QLatin1String("http:"), -1, Qt::CaseInsensitive);
    // The later address wins; with neither present both are -1 and the name stays whole. "https:"
    // does not match here, as its 's' stands before the colon.
    const int start = std::max(ftp, http);
    if (start >= 0)
        result = result.mid(start);
    if (result.startsWith(QLatin1String("ftp:/"), Qt::CaseInsensitive)) {
        // "ftp:/host" has 'h' at index 5, so a slash goes in there. A bare "ftp:/" is left as it
        // is.
        if (result.size() > 5 && result.at(5) != QLatin1Char('/'))
            result.insert(5, QLatin1Char('/'));
    } else if (result.startsWith(QLatin1String("http:/"), Qt::CaseInsensitive)) {
        if (result.size() > 6 && result.at(6) != QLatin1Char('/'))
            result.insert(6, QLatin1Char('/'));
    }
    return result;
}

bool IsRemoteName(const QString &name)
{
    return name.startsWith(QLatin1String("ftp:"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
}

QString NameWithoutCredentials(const QString &name)
{
    if (!IsRemoteName(name))
        return name;
    // The authority ends at the first '/' after "//"; its user part ends at
    // the last '@' inside it (a password may itself hold '@').
    static const QRegularExpression address(QStringLiteral("^([A-Za-z]+:/*)([^/]*)(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = address.match(name);
    if (!match.hasMatch())
        return name;
    QString authority = match.captured(2);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return name;
    authority = authority.mid(at + 1);
    return match.captured(1) + authority + match.captured(3);
}
