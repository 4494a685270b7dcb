// The program's encrypted container and the string codecs built on it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray EncryptBytes(const QByteArray &plain);
// The empty array on any failure (an empty plaintext reads the same).
QByteArray DecryptBytes(const QByteArray &container);
QString EncryptString(const QString &text);
QString DecryptString(const QString &hex);
QString EncodeStringList(const QStringList &items);
QStringList DecodeStringList(const QString &hex);
