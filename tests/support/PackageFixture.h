// Writes package files for tests, sealed at run time with the build's key.
#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {
// "QVP1" followed by the encrypted XML; creates missing folders. False when
// the file cannot be written.
bool WritePackage(const QString &path, const QByteArray &xml);
// A package document with the given entries inside <package>.
QByteArray PackageXml(const QByteArray &entries);
} // namespace TestSupport
