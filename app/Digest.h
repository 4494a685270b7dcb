// SHA-256, HMAC-SHA-256, hexadecimal text and message identifiers.
#pragma once

#include <QByteArray>
#include <QString>

QString Sha256HexOfBytes(const QByteArray &bytes);
QString Sha256HexOfString(const QString &text);
// The 32-byte HMAC-SHA-256 of message under key.
QByteArray HmacSha256(const QByteArray &message, const QByteArray &key);
// Two lower-case hexadecimal digits per byte.
QString ToHex(const QByteArray &bytes);
// Unknown characters read as 0, a last unpaired character is ignored.
QByteArray FromHex(const QString &text);
int HexDigitValue(QChar c);
// 64 lower-case hexadecimal digits, different for every call.
QString MakeMessageId(const QString &text);
