// SHA-256, HMAC-SHA-256, hexadecimal text and message identifiers.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Incremental SHA-256. A fresh context is ready for the first update.
struct Sha256Context
{
    // Message length in bytes so far, split into two 32-bit halves.
    std::uint32_t countLow = 0;
    std::uint32_t countHigh = 0;
    std::uint32_t hash[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                             0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
    // The block being filled; countLow % 64 bytes of it are in use.
    unsigned char block[64] = {};
};

// Makes the context fresh again.
void Sha256Init(Sha256Context *context);
void Sha256Update(Sha256Context *context, const unsigned char *bytes, std::size_t count);
// Pads, compresses the last block(s) and writes the 32-byte digest.
void Sha256Final(Sha256Context *context, unsigned char digest[32]);
// Compresses one 64-byte block into the context's hash words.
void Sha256Transform(Sha256Context *context, const unsigned char block[64]);

// Incremental HMAC-SHA-256. A fresh context is ready for the key.
struct HmacSha256Context
{
    unsigned char keyBlock[64] = {};
    Sha256Context hash;
    // Key bytes seen so far; kHmacKeyDone once the message phase has begun.
    std::uint32_t keyLength = 0;
};

inline constexpr std::uint32_t kHmacKeyDone = 0xffffffffu;

// May be called several times; ignored once data has been added.
void HmacSha256Key(HmacSha256Context *context, const unsigned char *key, std::size_t count);
void HmacSha256Data(HmacSha256Context *context, const unsigned char *data, std::size_t count);
// Writes the first min(count, 32) bytes of the MAC.
void HmacSha256End(HmacSha256Context *context, unsigned char *mac, std::size_t count);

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
