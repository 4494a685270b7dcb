// The program's encrypted container and the string codecs built on it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The container of plain: version byte 1, the length as 4 big-endian bytes,
// the AES-256-CBC blocks of the zero-padded plaintext and a check block.
// The empty array only if libcrypto cannot provide AES or plain is too
// large for a container to fit into a byte array.
QByteArray EncryptBytes(const QByteArray &plain);
// The empty array on any failure (an empty plaintext reads the same).
// Bytes after the check block are ignored.
QByteArray DecryptBytes(const QByteArray &container);
// Lower-case hexadecimal text of the container of the UTF-8 bytes of text.
QString EncryptString(const QString &text);
// The text up to the first zero byte; the empty text on any failure.
QString DecryptString(const QString &hex);
// Each item percent-encoded between a random prefix and random padding, so
// equal lists give different texts.
QString EncodeStringList(const QStringList &items);
// The empty list on any failure.
QStringList DecodeStringList(const QString &hex);
