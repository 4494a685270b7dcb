// The AES block primitives, the encrypted container's layout and damage checks, and the string
// codecs.
#include "app/AesBlockCipher.h"
#include "app/Digest.h"
#include "app/EncryptedBlob.h"
#include "build_config.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const unsigned char *U(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

QByteArray Block(const unsigned char *bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), 16);
}

QByteArray Encrypt(const QByteArray &block)
{
    AesBlockCipher cipher;
    AesKeySetupEncrypt(&cipher, BuildConfig::kAesKey);
    unsigned char out[16];
    if (!AesEncryptBlock(&cipher, U(block), out))
        return QByteArray();
    return Block(out);
}

QByteArray Decrypt(const QByteArray &block)
{
    AesBlockCipher cipher;
    AesKeySetupDecrypt(&cipher, BuildConfig::kAesKey);
    unsigned char out[16];
    if (!AesDecryptBlock(&cipher, U(block), out))
        return QByteArray();
    return Block(out);
}

QByteArray Xor(const QByteArray &a, const QByteArray &b)
{
    QByteArray result(a);
    for (int i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(result.at(i) ^ b.at(i));
    return result;
}

QByteArray Counting(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
}

QByteArray FlipBit(QByteArray bytes, int offset)
{
    bytes[offset] = static_cast<char>(bytes.at(offset) ^ 0x10);
    return bytes;
}

QByteArray WithLength(QByteArray bytes, quint32 length)
{
    bytes[1] = static_cast<char>(length >> 24);
    bytes[2] = static_cast<char>(length >> 16);
    bytes[3] = static_cast<char>(length >> 8);
    bytes[4] = static_cast<char>(length);
    return bytes;
}

const QByteArray kIv(reinterpret_cast<const char *>(BuildConfig::kAesIv), 16);

} // namespace

class TestEncryptedBlob : public QObject
{
    Q_OBJECT

private slots:
    void aesKnownAnswer();
    void aesBlockNeedsItsDirection();
    void containerSizeAndRoundTrip_data();
    void containerSizeAndRoundTrip();
    void containerLayout();
    void emptyContainerChecksTheIv();
    void damage_data();
    void damage();
    void earlierBlockDamageGoesUnnoticed();
    void lengthWithinBlockCount();
    void trailingBytesIgnored_data();
    void trailingBytesIgnored();
    void strings_data();
    void strings();
    void upperCaseHex();
    void zeroByteEndsText();
    void notAContainerGivesEmptyText_data();
    void notAContainerGivesEmptyText();
    void stringLists_data();
    void stringLists();
    void emptyStringList();
    void encodingsAreFresh();
    void decodeWithoutItems_data();
    void decodeWithoutItems();
};

void TestEncryptedBlob::aesKnownAnswer()
{
    const QByteArray key =
        QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray cipherText = QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");
    unsigned char out[16];

    AesBlockCipher encrypt;
    QCOMPARE(AesKeySetupEncrypt(&encrypt, U(key)), 14);
    QVERIFY(AesEncryptBlock(&encrypt, U(plain), out));
    QCOMPARE(Block(out), cipherText);
    // The schedule is reusable for further blocks.
    QVERIFY(AesEncryptBlock(&encrypt, U(plain), out));
    QCOMPARE(Block(out), cipherText);

    AesBlockCipher decrypt;
    QCOMPARE(AesKeySetupDecrypt(&decrypt, U(key)), 14);
    QVERIFY(AesDecryptBlock(&decrypt, U(cipherText), out));
    QCOMPARE(Block(out), plain);
}

void TestEncryptedBlob::aesBlockNeedsItsDirection()
{
    const QByteArray block(16, 'x');
    unsigned char out[16];
    AesBlockCipher unset;
    QVERIFY(!AesEncryptBlock(&unset, U(block), out));
    QVERIFY(!AesDecryptBlock(&unset, U(block), out));
    AesBlockCipher encrypt;
    AesKeySetupEncrypt(&encrypt, BuildConfig::kAesKey);
    QVERIFY(!AesDecryptBlock(&encrypt, U(block), out));
    AesBlockCipher decrypt;
    AesKeySetupDecrypt(&decrypt, BuildConfig::kAesKey);
    QVERIFY(!AesEncryptBlock(&decrypt, U(block), out));
}

void TestEncryptedBlob::containerSizeAndRoundTrip_data()
{
    // clang-format off
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    QTest::newRow("0") << 0 << 21;
    QTest::newRow("1") << 1 << 37;
    QTest::newRow("15") << 15 << 37;
    QTest::newRow("16") << 16 << 37;
    QTest::newRow("17") << 17 << 53;
    QTest::newRow("32") << 32 << 53;
    QTest::newRow("33") << 33 << 69;
    QTest::newRow("1000") << 1000 << 21 + 16 * 63;
    // clang-format on
}

void TestEncryptedBlob::containerSizeAndRoundTrip()
{
    QFETCH(int, length);
    QFETCH(int, size);
    const QByteArray plain = Counting(length);
    const QByteArray container = EncryptBytes(plain);
    QCOMPARE(container.size(), size);
    QCOMPARE(DecryptBytes(container), plain);
    // The same key and IV every time: equal plaintexts give equal containers.
    QCOMPARE(EncryptBytes(plain), container);
}

// Every field checked with the bare block cipher, so the file format cannot
// drift while both directions drift with it.
void TestEncryptedBlob::containerLayout()
{
    const QByteArray plain = Counting(17);
    const QByteArray container = EncryptBytes(plain);
    QCOMPARE(container.size(), 53);
    QCOMPARE(container.left(5), QByteArray::fromHex("0100000011"));
    const QByteArray first = container.mid(5, 16);
    const QByteArray second = container.mid(21, 16);
    const QByteArray check = container.mid(37, 16);
    QCOMPARE(first, Encrypt(Xor(plain.left(16), kIv)));
    // One plaintext byte, then 15 zero bytes before chaining.
    QCOMPARE(Xor(Decrypt(second), first), plain.mid(16, 1) + QByteArray(15, '\0'));
    QCOMPARE(check, Encrypt(second));
}

void TestEncryptedBlob::emptyContainerChecksTheIv()
{
    const QByteArray container = EncryptBytes(QByteArray());
    QCOMPARE(container.left(5), QByteArray::fromHex("0100000000"));
    QCOMPARE(container.mid(5), Encrypt(kIv));
    QCOMPARE(DecryptBytes(container), QByteArray());
}

void TestEncryptedBlob::damage_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("container");
    const QByteArray forty = EncryptBytes(Counting(40));  // 5 + 3 data blocks + check = 69 bytes
    const QByteArray twenty = EncryptBytes(Counting(20)); // 5 + 2 data blocks + check = 53 bytes
    QTest::newRow("bit in last data block") << FlipBit(forty, 5 + 32 + 7);
    QTest::newRow("first bit of last data block") << FlipBit(forty, 5 + 32);
    QTest::newRow("bit in check block") << FlipBit(forty, 5 + 48 + 15);
    QTest::newRow("length 20 -> 16, one block fewer") << WithLength(twenty, 16);
    QTest::newRow("length 20 -> 0") << WithLength(twenty, 0);
    QTest::newRow("length 20 -> 33, more blocks than present") << WithLength(twenty, 33);
    QTest::newRow("length all ones") << WithLength(twenty, 0xffffffffu);
    QTest::newRow("missing last byte") << twenty.left(twenty.size() - 1);
    QTest::newRow("check block missing") << twenty.left(37);
    QTest::newRow("version 2") << [&] {
        QByteArray c(twenty);
        c[0] = 2;
        return c;
    }();
    QTest::newRow("version 0") << [&] {
        QByteArray c(twenty);
        c[0] = 0;
        return c;
    }();
    QTest::newRow("header only") << twenty.left(5);
    QTest::newRow("shorter than the header") << twenty.left(4);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("empty container cut short") << EncryptBytes(QByteArray()).left(20);
    // clang-format on
}

void TestEncryptedBlob::damage()
{
    QFETCH(QByteArray, container);
    QCOMPARE(DecryptBytes(container), QByteArray());
}

void TestEncryptedBlob::earlierBlockDamageGoesUnnoticed()
{
    const QByteArray plain = Counting(40);
    const QByteArray damaged = FlipBit(EncryptBytes(plain), 5 + 3);
    const QByteArray result = DecryptBytes(damaged);
    QCOMPARE(result.size(), 40);
    // The damaged block is garbled, the next one gets the flipped bit, the
    // last one is intact.
    QVERIFY(result.left(16) != plain.left(16));
    QCOMPARE(result.mid(16, 16), FlipBit(plain.mid(16, 16), 3));
    QCOMPARE(result.mid(32), plain.mid(32));
}

void TestEncryptedBlob::lengthWithinBlockCount()
{
    const QByteArray plain = Counting(20);
    const QByteArray lengthened = DecryptBytes(WithLength(EncryptBytes(plain), 21));
    QCOMPARE(lengthened, plain + QByteArray(1, '\0'));
    const QByteArray shortened = DecryptBytes(WithLength(EncryptBytes(plain), 17));
    QCOMPARE(shortened, plain.left(17));
}

void TestEncryptedBlob::trailingBytesIgnored_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("1 byte") << QByteArray("x");
    QTest::newRow("15 bytes") << QByteArray(15, 'y');
    QTest::newRow("a whole block") << QByteArray(16, 'z');
    QTest::newRow("33 bytes") << QByteArray(33, '\0');
    // clang-format on
}

void TestEncryptedBlob::trailingBytesIgnored()
{
    QFETCH(QByteArray, tail);
    for (int length : {0, 20, 32}) {
        const QByteArray plain = Counting(length);
        QCOMPARE(DecryptBytes(EncryptBytes(plain) + tail), plain);
    }
}

void TestEncryptedBlob::strings_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << "secret password";
    QTest::newRow("non-ascii") << QStringLiteral("M\u00fcller \u221a\u03c0 \u6f22\u5b57");
    QTest::newRow("exactly one block") << "0123456789abcdef";
    QTest::newRow("empty") << QString();
    // clang-format on
}

void TestEncryptedBlob::strings()
{
    QFETCH(QString, text);
    const QString hex = EncryptString(text);
    QCOMPARE(hex.size(), 2 * (21 + 16 * ((text.toUtf8().size() + 15) / 16)));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(hex).hasMatch());
    QCOMPARE(DecryptString(hex), text);
}

void TestEncryptedBlob::upperCaseHex()
{
    const QString hex = EncryptString(QStringLiteral("Teacher account"));
    QVERIFY(hex != hex.toUpper());
    QCOMPARE(DecryptString(hex.toUpper()), QStringLiteral("Teacher account"));
}

void TestEncryptedBlob::zeroByteEndsText()
{
    const QByteArray plain("before\0after", 12);
    const QString hex = ToHex(EncryptBytes(plain));
    QCOMPARE(DecryptString(hex), QStringLiteral("before"));
}

void TestEncryptedBlob::notAContainerGivesEmptyText_data()
{
    // clang-format off
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString();
    QTest::newRow("not hex") << "this is not a container at all, not even close to it";
    QTest::newRow("cut short") << EncryptString(QStringLiteral("abc")).chopped(2);
    QTest::newRow("damaged check block") << [] {
        QString hex = EncryptString(QStringLiteral("abc"));
        hex[hex.size() - 1] =
            hex.at(hex.size() - 1) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        return hex;
    }();
    // clang-format on
}

void TestEncryptedBlob::notAContainerGivesEmptyText()
{
    QFETCH(QString, hex);
    QCOMPARE(DecryptString(hex), QString());
    QCOMPARE(DecodeStringList(hex), QStringList());
}

void TestEncryptedBlob::stringLists_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("items");
    QTest::newRow("plain") << QStringList{"alpha", "beta"};
    QTest::newRow("separator and percent") << QStringList{"a:b", "50%", "%3A", ":", "::"};
    QTest::newRow("spaces") << QStringList{" leading", "trailing ", "in between", " "};
    QTest::newRow("non-ascii") << QStringList{QStringLiteral("Gr\u00fc\u00dfe"),
                                              QStringLiteral("\u221a\u03c0"),
                                              QStringLiteral("\U0001d465")};
    QTest::newRow("empty items") << QStringList{"", "x", "", ""};
    QTest::newRow("one empty item") << QStringList{""};
    QTest::newRow("url-like") << QStringList{"ftp://user:pass@host/dir?a=b&c=d#f", "+plus+",
                                             "a/b\\c"};
    QTest::newRow("long") << QStringList{QString(200, QLatin1Char('q')),
                                         QString(31, QLatin1Char(':'))};
    // clang-format on
}

void TestEncryptedBlob::stringLists()
{
    QFETCH(QStringList, items);
    const QString hex = EncodeStringList(items);
    QCOMPARE(DecodeStringList(hex), items);
    const QString plain = DecryptString(hex);
    // Prefix, one separator per item and padding: always 31 more than a
    // multiple of 32, so the lengths of the items stay hidden.
    QCOMPARE(plain.size() % 32, 31);
    QCOMPARE(plain.count(QLatin1Char(':')), items.size() + 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}:")).match(plain).hasMatch());
    for (QChar c : plain)
        QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(plain));
}

void TestEncryptedBlob::emptyStringList()
{
    const QString hex = EncodeStringList(QStringList());
    const QString plain = DecryptString(hex);
    QCOMPARE(plain.size(), 31);
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}:[0-9a-f]{22}$")).match(plain).hasMatch(),
        qPrintable(plain));
    QCOMPARE(DecodeStringList(hex), QStringList());
}

void TestEncryptedBlob::encodingsAreFresh()
{
    const QStringList items{"user", "pass:word"};
    const QString first = EncodeStringList(items);
    const QString second = EncodeStringList(items);
    QVERIFY(first != second);
    QCOMPARE(DecodeStringList(first), items);
    QCOMPARE(DecodeStringList(second), items);
}

void TestEncryptedBlob::decodeWithoutItems_data()
{
    // clang-format off
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("no separator") << "0123abcd" << QStringList();
    QTest::newRow("prefix and padding only") << "0123abcd:ffff" << QStringList();
    QTest::newRow("one item") << "0123abcd:x%3Ay:ffff" << QStringList{"x:y"};
    QTest::newRow("empty first item") << "0123abcd::ffff" << QStringList{""};
    // clang-format on
}

void TestEncryptedBlob::decodeWithoutItems()
{
    QFETCH(QString, plain);
    QFETCH(QStringList, items);
    QCOMPARE(DecodeStringList(EncryptString(plain)), items);
}

QTEST_MAIN(TestEncryptedBlob)
#include "tst_encryptedblob.moc"
