// The process-wide table of typed package values, read by every subsystem.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

using PackageValueMap = QMap<QString, QVariant>;

// Readers use operator[] on purpose: an absent key is inserted with an
// invalid value, which reads as false, 0 or empty.
PackageValueMap &PackageValues();

// The value of key read as a feature switch; an absent key is off.
bool PackageFlag(const char *key);
