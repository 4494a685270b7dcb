// The program's encrypted container and the string codecs built on it.
#include "app/EncryptedBlob.h"

#include "app/AesBlockCipher.h"
#include "app/Digest.h"
#include "build_config.h"

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int kBlock = 16;
constexpr int kHeader = 5;
constexpr char kVersion = 1;
constexpr QChar kSeparator = QLatin1Char(':');

unsigned char *Bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

const unsigned char *Bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// The first count characters of a fresh identifier: random-looking ASCII.
QString RandomDigits(int count)
{
    return MakeMessageId(QString()).left(count);
}

} // namespace

QByteArray EncryptBytes(const QByteArray &plain)
{
    const int length = plain.size();
    // The container must fit into a byte array of its own.
    if (length > std::numeric_limits<int>::max() - kHeader - 2 * kBlock)
        return QByteArray();
    const int blocks = (length + kBlock - 1) / kBlock;
    QByteArray container(kHeader + kBlock * (blocks + 1), '\0');
    unsigned char *out = Bytes(container);
    out[0] = kVersion;
    out[1] = static_cast<unsigned char>(quint32(length) >> 24);
    out[2] = static_cast<unsigned char>(quint32(length) >> 16);
    out[3] = static_cast<unsigned char>(quint32(length) >> 8);
    out[4] = static_cast<unsigned char>(quint32(length));

    AesBlockCipher cipher;
    if (AesKeySetupEncrypt(&cipher, BuildConfig::kAesKey) == 0)
        return QByteArray();
    const unsigned char *in = Bytes(plain);
    const unsigned char *previous = BuildConfig::kAesIv;
    unsigned char block[kBlock];
    for (int b = 0; b < blocks; ++b) {
        // Missing bytes of a short last piece count as zeros, so they take
        // the chaining bytes unchanged.
        std::memcpy(block, previous, kBlock);
        const int take = std::min(kBlock, length - b * kBlock);
        for (int j = 0; j < take; ++j)
            block[j] ^= in[b * kBlock + j];
        unsigned char *target = out + kHeader + b * kBlock;
        if (!AesEncryptBlock(&cipher, block, target))
            return QByteArray();
        previous = target;
    }
    // The check block ties the key and the last block to the length field.
    if (!AesEncryptBlock(&cipher, previous, out + kHeader + blocks * kBlock))
        return QByteArray();
    return container;
}

QByteArray DecryptBytes(const QByteArray &container)
{
    if (container.size() < kHeader || container.at(0) != kVersion)
        return QByteArray();
    const unsigned char *in = Bytes(container);
    const quint32 length =
        (quint32(in[1]) << 24) | (quint32(in[2]) << 16) | (quint32(in[3]) << 8) | quint32(in[4]);
    const qint64 available = (container.size() - kHeader) / kBlock;
    // The data blocks and the check block must all be present.
    if (available == 0 || qint64(length) > qint64(kBlock) * (available - 1))
        return QByteArray();

    AesBlockCipher cipher;
    if (AesKeySetupDecrypt(&cipher, BuildConfig::kAesKey) == 0)
        return QByteArray();

    const int size = static_cast<int>(length);
    const int blocks = (size + kBlock - 1) / kBlock;
    QByteArray plain(size, '\0');
    unsigned char *out = Bytes(plain);
    const unsigned char *previous = BuildConfig::kAesIv;
    unsigned char block[kBlock];
    for (int b = 0; b < blocks; ++b) {
        const unsigned char *source = in + kHeader + b * kBlock;
        if (!AesDecryptBlock(&cipher, source, block))
            return QByteArray();
        const int take = std::min(kBlock, size - b * kBlock);
        for (int j = 0; j < take; ++j)
            out[b * kBlock + j] = block[j] ^ previous[j];
        previous = source;
    }
    if (!AesDecryptBlock(&cipher, in + kHeader + blocks * kBlock, block))
        return QByteArray();
    if (std::memcmp(block, previous, kBlock) != 0)
        return QByteArray();
    return plain;
}

QString EncryptString(const QString &text)
{
    return ToHex(EncryptBytes(text.toUtf8()));
}

QString DecryptString(const QString &hex)
{
    QByteArray plain = DecryptBytes(FromHex(hex));
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

QString EncodeStringList(const QStringList &items)
{
    QString text = RandomDigits(8);
    text += kSeparator;
    for (const QString &item : items) {
        // Percent-encoding escapes ':' and '%', so no item holds a separator.
        text += QString::fromLatin1(QUrl::toPercentEncoding(item));
        text += kSeparator;
    }
    // Padding to one short of a multiple of 32 hides the lengths of the items.
    text += RandomDigits(32 - (text.size() + 1) % 32);
    return EncryptString(text);
}

QStringList DecodeStringList(const QString &hex)
{
    const QString text = DecryptString(hex);
    if (text.isEmpty())
        return QStringList();
    const QStringList parts = text.split(kSeparator);
    if (parts.size() < 2)
        return QStringList();
    QStringList items;
    for (int i = 1; i < parts.size() - 1; ++i)
        items.append(QUrl::fromPercentEncoding(parts.at(i).toUtf8()));
    return items;
}
