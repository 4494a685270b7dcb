// SHA-256, HMAC-SHA-256, hexadecimal text and message identifiers.
#include "app/Digest.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Sha256Transform adds one of these words in each of its 64 rounds, picked by round number, so
// both the values and their order decide every digest, MAC and identifier made here.
constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u,
    0xab1c5ed5u, 0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu,
    0x9bdc06a7u, 0xc19bf174u, 0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu,
    0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau, 0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u,
    0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u, 0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu,
    0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u, 0xa2bfe8a1u, 0xa81a664bu,
    0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u, 0x19a4c116u,
    0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u,
    0xc67178f2u,
};

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kDigestSize = 32;

// n must stay between 1 and 31, because a shift by 32 is undefined for a 32-bit word; the callers
// pass 2 to 25.
inline std::uint32_t RotateRight(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

inline std::uint32_t ReadBigEndian(const unsigned char *p)
{
    // Each byte is widened before its shift, since a plain int would overflow for a top byte of
    // 0x80 or more. Bytes 01 02 03 04 give 0x01020304 on any host byte order.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

inline void WriteBigEndian(unsigned char *p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// A key longer than one block is replaced by its digest; the block then
// becomes the inner pad and seeds the inner hash.
void FinishHmacKey(HmacSha256Context *context)
{
    // A key of exactly 64 bytes is used as it stands. A longer one was streamed into the hash by
    // HmacSha256Key, so its digest only has to be finished here.
    if (context->keyLength > kBlockSize) {
        unsigned char digest[kDigestSize];
        Sha256Final(&context->hash, digest);
        // The block may still hold the first pieces of the long key, and the 32 digest bytes
        // overwrite only half of it.
        std::memset(context->keyBlock, 0, sizeof context->keyBlock);
        std::memcpy(context->keyBlock, digest, kDigestSize);
    } else {
        std::memset(context->keyBlock + context->keyLength, 0, kBlockSize - context->keyLength);
    }
    for (unsigned char &b : context->keyBlock)
        b ^= 0x36;
    // A hashed key leaves its finished state in this same context, so the inner hash must start
    // over before it takes the pad.
    Sha256Init(&context->hash);
    Sha256Update(&context->hash, context->keyBlock, kBlockSize);
    context->keyLength = kHmacKeyDone;
}

} // namespace

void Sha256Init(Sha256Context *context)
{
    *context = Sha256Context{};
}

void Sha256Transform(Sha256Context *context, const unsigned char block[64])
{
    std::uint32_t w[64];
    for (int t = 0; t < 16; ++t)
        w[t] = ReadBigEndian(block + 4 * t);
    // The 16 message words are stretched to 64, each new one mixed from four earlier ones. Sums
    // wrap modulo 2^32, which the unsigned type guarantees.
    for (int t = 16; t < 64; ++t) {
        const std::uint32_t s0 =
            RotateRight(w[t - 15], 7) ^ RotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(w[t - 2], 17) ^ RotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }

    std::uint32_t a = context->hash[0], b = context->hash[1], c = context->hash[2],
                  d = context->hash[3];
    std::uint32_t e = context->hash[4], f = context->hash[5], g = context->hash[6],
                  h = context->hash[7];
    for (int t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        // Each bit of e selects the matching bit of f where it is 1 and of g where it is 0.
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + sum1 + choose + kRoundConstants[t] + w[t];
        const std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = sum0 + majority;
        // The words move down one place, last first, so each is copied before it is overwritten.
        // t1 and t2 were computed beforehand because they need the old values.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the earlier hash words rather than replacing them, which
    // chains each block to all those before it.
    context->hash[0] += a;
    context->hash[1] += b;
    context->hash[2] += c;
    context->hash[3] += d;
    context->hash[4] += e;
    context->hash[5] += f;
    context->hash[6] += g;
    context->hash[7] += h;
}

void Sha256Update(Sha256Context *context, const unsigned char *bytes, std::size_t count)
{
    if (count == 0)
        return;
    // The fill level comes from the old count, so it must be read before the count is advanced.
    std::size_t used = context->countLow % kBlockSize;
    // The halves are joined for the addition so that a carry out of the low one reaches the high
    // one.
    const std::uint64_t total =
        (std::uint64_t(context->countHigh) << 32 | context->countLow) + count;
    context->countLow = static_cast<std::uint32_t>(total);
    context->countHigh = static_cast<std::uint32_t>(total >> 32);

    while (count > 0) {
        const std::size_t take = std::min(count, kBlockSize - used);
        std::memcpy(context->block + used, bytes, take);
        used += take;
        bytes += take;
        count -= take;
        // A full block is compressed at once, so fewer than 64 bytes ever wait between calls. With
        // 60 waiting and 10 arriving, 4 complete the block and 6 start the next, matching 70 % 64.
        if (used == kBlockSize) {
            Sha256Transform(context, context->block);
            used = 0;
        }
    }
}

void Sha256Final(Sha256Context *context, unsigned char digest[32])
{
    std::size_t used = context->countLow % kBlockSize;
    // There is always room for this marker byte, as at most 63 bytes are in use. A 55-byte message
    // then leaves exactly 8 bytes for the length; a 56-byte one needs a second block.
    context->block[used++] = 0x80;
    // The 64-bit length needs the last 8 bytes of a block.
    if (used > kBlockSize - 8) {
        std::memset(context->block + used, 0, kBlockSize - used);
        Sha256Transform(context, context->block);
        used = 0;
    }
    std::memset(context->block + used, 0, kBlockSize - 8 - used);
    // The length is stored in bits, so the byte count is multiplied by 8 across both halves:
    // 0x20000000 bytes give a high word of 1 and a low word of 0.
    WriteBigEndian(context->block + 56, (context->countHigh << 3) | (context->countLow >> 29));
    WriteBigEndian(context->block + 60, context->countLow << 3);
    Sha256Transform(context, context->block);
    // The context is left padded and finished, so it needs Sha256Init before it can take another
    // message.
    for (int i = 0; i < 8; ++i)
        WriteBigEndian(digest + 4 * i, context->hash[i]);
}

void HmacSha256Key(HmacSha256Context *context, const unsigned char *key, std::size_t count)
{
    if (context->keyLength == kHmacKeyDone || count == 0)
        return;
    // Short keys are only collected, because whether the key must be hashed is not known until it
    // passes 64 bytes.
    if (context->keyLength + count <= kBlockSize) {
        std::memcpy(context->keyBlock + context->keyLength, key, count);
        context->keyLength += static_cast<std::uint32_t>(count);
        return;
    }
    // This holds only for the piece that crosses the limit. After 40 bytes, a piece of 30 first
    // hashes the 40 collected ones, then itself; keyLength becomes 70, so later pieces go straight
    // to the hash.
    if (context->keyLength <= kBlockSize) {
        Sha256Init(&context->hash);
        Sha256Update(&context->hash, context->keyBlock, context->keyLength);
    }
    Sha256Update(&context->hash, key, count);
    // Only "longer than a block" matters from here on; stay clear of the
    // all-ones marker however long the key grows.
    const std::uint64_t length = std::uint64_t(context->keyLength) + count;
    context->keyLength =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(length, kHmacKeyDone - 1));
}

void HmacSha256Data(HmacSha256Context *context, const unsigned char *data, std::size_t count)
{
    // The first call closes the key, even when it brings no data.
    if (context->keyLength != kHmacKeyDone)
        FinishHmacKey(context);
    Sha256Update(&context->hash, data, count);
}

void HmacSha256End(HmacSha256Context *context, unsigned char *mac, std::size_t count)
{
    // Without any HmacSha256Data call the key is still open here, and the MAC is that of an empty
    // message.
    if (context->keyLength != kHmacKeyDone)
        FinishHmacKey(context);
    unsigned char inner[kDigestSize];
    Sha256Final(&context->hash, inner);
    // (key ^ 0x36) ^ 0x6a == key ^ 0x5c: the inner pad becomes the outer pad.
    for (unsigned char &b : context->keyBlock)
        b ^= 0x6a;
    Sha256Init(&context->hash);
    Sha256Update(&context->hash, context->keyBlock, kBlockSize);
    Sha256Update(&context->hash, inner, kDigestSize);
    unsigned char outer[kDigestSize];
    Sha256Final(&context->hash, outer);
    std::memcpy(mac, outer, std::min(count, kDigestSize));
    // The pads are the key in disguise: do not leave them in the caller's memory.
    *context = HmacSha256Context{};
}

QString Sha256HexOfBytes(const QByteArray &bytes)
{
    Sha256Context context;
    Sha256Update(&context, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<std::size_t>(bytes.size()));
    unsigned char digest[kDigestSize];
    Sha256Final(&context, digest);
    return ToHex(QByteArray(reinterpret_cast<const char *>(digest), kDigestSize));
}

QString Sha256HexOfString(const QString &text)
{
    return Sha256HexOfBytes(text.toUtf8());
}

QByteArray HmacSha256(const QByteArray &message, const QByteArray &key)
{
    HmacSha256Context context;
    HmacSha256Key(&context, reinterpret_cast<const unsigned char *>(key.constData()),
                  static_cast<std::size_t>(key.size()));
    HmacSha256Data(&context, reinterpret_cast<const unsigned char *>(message.constData()),
                   static_cast<std::size_t>(message.size()));
    // Into a buffer of its own: optimised across units, the compiler cannot
    // tell a fresh array's data from the shared empty one's and warns.
    unsigned char mac[kDigestSize];
    HmacSha256End(&context, mac, kDigestSize);
    return QByteArray(reinterpret_cast<const char *>(mac), kDigestSize);
}

QString ToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

int HexDigitValue(QChar c)
{
    if (c.isDigit())
        return c.digitValue();
    const QChar lower = c.toLower();
    if (lower >= QLatin1Char('a') && lower <= QLatin1Char('f'))
        return lower.unicode() - 'a' + 10;
    // An unknown character cannot be told from a real '0' by the result.
    return 0;
}

QByteArray FromHex(const QString &text)
{
    // Halving rounds down, so "4a7" yields the single byte 0x4a.
    const int count = text.size() / 2;
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i) {
        const int value = 16 * HexDigitValue(text.at(2 * i)) + HexDigitValue(text.at(2 * i + 1));
        bytes[i] = static_cast<char>(value & 0xff);
    }
    return bytes;
}

QString MakeMessageId(const QString &text)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The text's digest, the seconds, the milliseconds and a random number are joined by colons: a
    // clock of 1234567 contributes "1234:567". None of the inserted values can contain '%', so no
    // later arg call mistakes one for a place marker.
    const QString seed = QStringLiteral("%1:%2:%3:%4")
                             .arg(Sha256HexOfString(text))
                             .arg(static_cast<quint64>(now / 1000))
                             .arg(static_cast<int>(now % 1000))
                             .arg(std::rand());
    return Sha256HexOfString(seed);
}
