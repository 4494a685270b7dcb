// Names of documents: local paths and "ftp:" or "http:" addresses, as the file commands take and
// show them.
#pragma once

#include <QString>

// The text after the last '/'; a name without '/' or whose only '/' is its
// first character comes back unchanged.
QString FileNameFromPath(const QString &path);

// A save-dialog answer that holds "ftp:" or "http:" (any case) is cut to the
// last such address, and a single slash after the scheme is doubled:
// "C:/docs/ftp:/host/a.qvw" becomes "ftp://host/a.qvw".
QString NormalizeRemoteName(const QString &name);

// The name is an "ftp:", "http:" or "https:" address (any case).
bool IsRemoteName(const QString &name);

// The name as it may be shown, stored or logged: an address loses the user
// name and password in front of its host; other names are unchanged.
QString NameWithoutCredentials(const QString &name);
