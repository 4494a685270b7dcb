// SHA-256 and HMAC-SHA-256 against published and independently computed digests; hex text; message
// identifiers.
#include "app/Digest.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>

namespace {

// Decodes with Qt, so the expected bytes do not depend on FromHex(), which is itself under test
// here.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray Repeat(char c, int count)
{
    return QByteArray(count, c);
}

// Bytes 0, 1, 2 and so on, starting again at 0 after 255; the last of Counting(1000) is 999 - 3 *
// 256 = 231. Unlike equal bytes, they give away a piece that is lost or swapped.
QByteArray Counting(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

// piece must be positive, or the loop would not advance. The last part may be shorter: 1000 bytes
// in sevens make 142 full parts and one of 6. Empty input makes no update call at all and yields
// the digest of the empty message.
QByteArray IncrementalSha256(const QByteArray &bytes, int piece)
{
    Sha256Context context;
    for (int at = 0; at < bytes.size(); at += piece) {
        const QByteArray part = bytes.mid(at, piece);
        Sha256Update(&context, reinterpret_cast<const unsigned char *>(part.constData()),
                     static_cast<std::size_t>(part.size()));
    }
    unsigned char digest[32];
    Sha256Final(&context, digest);
    // The length is given because a digest may contain zero bytes, at which a plain C string would
    // end.
    return QByteArray(reinterpret_cast<const char *>(digest), 32);
}

} // namespace

// A slot ending in _data builds the rows for the slot of the same name, which fetches the columns
// by name and type; a renamed column has to change in both. The other slots run once.
class TestDigest : public QObject
{
    Q_OBJECT

private slots:
    void sha256_data();
    void sha256();
    void sha256InPieces_data();
    void sha256InPieces();
    void sha256OfStringIsOfUtf8();
    void hmac_data();
    void hmac();
    void hmacKeyInPieces();
    void hmacKeyAfterDataIsIgnored();
    void hmacTruncatedOutput();
    void toHex_data();
    void toHex();
    void fromHex_data();
    void fromHex();
    void hexDigitValue_data();
    void hexDigitValue();
    void messageIdIsFreshHex();
};

void TestDigest::sha256_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray()
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QTest::newRow("abc") << QByteArray("abc")
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    QTest::newRow("448 bits, two blocks")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
        << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
    // Around the block size: from 56 bytes on the length no longer fits
    // behind the marker, and the padding spills into a second block.
    QTest::newRow("55 bytes") << Repeat('a', 55)
                              << "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318";
    // The padding needs one marker byte and eight length bytes: 55 + 9 = 64 just fills a block, 56
    // + 9 = 65 does not.
    QTest::newRow("56 bytes") << Repeat('a', 56)
                              << "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a";
    QTest::newRow("63 bytes") << Repeat('a', 63)
                              << "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34";
    // The message fills its block completely, so the second block is nothing but padding.
    QTest::newRow("64 bytes") << Repeat('a', 64)
                              << "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb";
    QTest::newRow("65 bytes") << Repeat('a', 65)
                              << "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0";
    // 1000000 is 15625 * 64, so here too the padding gets a block of its own. The length of
    // 8000000 bits needs three bytes of the length field, which the short rows leave untested.
    QTest::newRow("a million a")
        << Repeat('a', 1000000)
        << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
    // clang-format on
}

void TestDigest::sha256()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, digest);
    QCOMPARE(Sha256HexOfBytes(message), digest);
}

void TestDigest::sha256InPieces_data()
{
    // clang-format off
    QTest::addColumn<int>("piece");
    // Single bytes have to collect in the context until a block is full.
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
    // One byte short of a block: the second piece completes the first block with its first byte
    // and leaves 62 for the next. Pieces of 65 do the reverse and carry one byte over.
    QTest::newRow("63") << 63;
    QTest::newRow("64") << 64;
    QTest::newRow("65") << 65;
    // The length of the message in the test below, so everything goes in with one update call; a
    // longer message there needs a larger number here.
    QTest::newRow("whole") << 1000;
    // clang-format on
}

void TestDigest::sha256InPieces()
{
    QFETCH(int, piece);
    const QByteArray message = Counting(1000);
    // The whole-message digest is the reference; the rows of sha256() check that one against fixed
    // values.
    QCOMPARE(ToHex(IncrementalSha256(message, piece)), Sha256HexOfBytes(message));
}

void TestDigest::sha256OfStringIsOfUtf8()
{
    // The characters beyond ASCII make the encoding count: the superscript two is the single byte
    // b2 in Latin-1 but c2 b2 in UTF-8, so another encoding would change the digest.
    const QString text = QStringLiteral("x\u00b2 \u2264 \u221a2");
    QCOMPARE(Sha256HexOfString(text), Sha256HexOfBytes(text.toUtf8()));
    // A null string hashes like the empty message in the first row of sha256_data().
    QCOMPARE(Sha256HexOfString(QString()),
             QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

void TestDigest::hmac_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("mac");
    QTest::newRow("RFC 4231 case 1")
        << Repeat('\x0b', 20) << QByteArray("Hi There")
        << "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7";
    QTest::newRow("RFC 4231 case 2, short key")
        << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
        << "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";
    QTest::newRow("RFC 4231 case 3")
        << Repeat('\xaa', 20) << Repeat('\xdd', 50)
        << "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe";
    QTest::newRow("RFC 4231 case 4")
        << Hex("0102030405060708090a0b0c0d0e0f10111213141516171819") << Repeat('\xcd', 50)
        << "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b";
    // Here the full 32 bytes are expected; hmacTruncatedOutput() uses the same key and message and
    // asks for the first 16.
    QTest::newRow("RFC 4231 case 5")
        << Repeat('\x0c', 20) << QByteArray("Test With Truncation")
        << "a3b6167473100ee06e0c796c2955552bfa6f7c0a6a8aef8b93f860aab0cd20c5";
    // 131 bytes are two blocks and 3 bytes more, so hashing the key already takes several blocks.
    QTest::newRow("RFC 4231 case 6, 131-byte key")
        << Repeat('\xaa', 131)
        << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54";
    QTest::newRow("RFC 4231 case 7, long key and data")
        << Repeat('\xaa', 131)
        << QByteArray("This is a test using a larger than block-size key and a larger than "
                      "block-size data. "
                      "The key needs to be hashed before being used by the HMAC algorithm.")
        << "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2";
    // This row and the next stand on either side of the limit: a key of up to 64 bytes is filled
    // up with zeros to a block, and only a longer one is replaced by its 32-byte digest.
    QTest::newRow("key of exactly 64 bytes, used as it is")
        << Counting(64) << QByteArray("message")
        << "eb97f15211c02e38e3213edb045e8301601867c1cd49df01c687eb04f8909e98";
    QTest::newRow("key of 65 bytes, replaced by its digest")
        << Counting(65) << QByteArray("message")
        << "2d55f05a56fff8d5ba47a50eb1c006240377002f70e09d8862f8a5cb1c880e4a";
    // An empty key is filled up like any short one and acts as a block of 64 zero bytes.
    QTest::newRow("empty key")
        << QByteArray() << QByteArray("message")
        << "eb08c1f56d5ddee07f7bdf80468083da06b64cf4fac64fe3a90883df5feacae4";
    QTest::newRow("empty message")
        << QByteArray("key") << QByteArray()
        << "5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0";
    QTest::newRow("both empty")
        << QByteArray() << QByteArray()
        << "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad";
    // clang-format on
}

void TestDigest::hmac()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QString, mac);
    // The message goes first and the key second, the reverse of the columns. Swapped arguments
    // would still compile, as both are byte arrays.
    const QByteArray result = HmacSha256(message, key);
    QCOMPARE(result.size(), 32);
    QCOMPARE(ToHex(result), mac);
}

// A key handed over in parts that only together exceed a block must still be
// hashed as a whole.
void TestDigest::hmacKeyInPieces()
{
    const QByteArray key = Counting(100);
    const QByteArray message("message");
    // The key has 100 bytes. 0 and 100 make one part empty; 40 leaves 40 and 60, each below a
    // block but together above it; 64 ends the first part exactly on the block; 65 passes it
    // within the first part.
    for (int split : {0, 1, 40, 64, 65, 99, 100}) {
        HmacSha256Context context;
        HmacSha256Key(&context, reinterpret_cast<const unsigned char *>(key.constData()), split);
        HmacSha256Key(&context, reinterpret_cast<const unsigned char *>(key.constData()) + split,
                      static_cast<std::size_t>(key.size() - split));
        // The first data call ends the key, so both key parts have to be in by now. The message is
        // split as well, 3 bytes and then 4.
        HmacSha256Data(&context, reinterpret_cast<const unsigned char *>(message.constData()), 3);
        HmacSha256Data(&context, reinterpret_cast<const unsigned char *>(message.constData()) + 3,
                       static_cast<std::size_t>(message.size() - 3));
        unsigned char mac[32];
        HmacSha256End(&context, mac, sizeof mac);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mac), 32), HmacSha256(message, key));
    }
}

void TestDigest::hmacKeyAfterDataIsIgnored()
{
    const QByteArray key("Jefe");
    const QByteArray message("what do ya want for nothing?");
    HmacSha256Context context;
    HmacSha256Key(&context, reinterpret_cast<const unsigned char *>(key.constData()), 4);
    HmacSha256Data(&context, reinterpret_cast<const unsigned char *>(message.constData()),
                   static_cast<std::size_t>(message.size()));
    // Arrives after data has begun, so it may enter neither the key nor the message: the expected
    // value is that of RFC 4231 case 2 with the key "Jefe" alone.
    HmacSha256Key(&context, reinterpret_cast<const unsigned char *>("more"), 4);
    unsigned char mac[32];
    HmacSha256End(&context, mac, sizeof mac);
    QCOMPARE(ToHex(QByteArray(reinterpret_cast<const char *>(mac), 32)),
             QStringLiteral("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

void TestDigest::hmacTruncatedOutput()
{
    const QByteArray key = Repeat('\x0c', 20);
    const QByteArray message("Test With Truncation");
    HmacSha256Context context;
    HmacSha256Key(&context, reinterpret_cast<const unsigned char *>(key.constData()),
                  static_cast<std::size_t>(key.size()));
    HmacSha256Data(&context, reinterpret_cast<const unsigned char *>(message.constData()),
                   static_cast<std::size_t>(message.size()));
    unsigned char mac[20];
    // Marks the whole buffer, so that a write into the last 4 of its 20 bytes shows up in the
    // final check.
    std::memset(mac, 0xee, sizeof mac);
    // The last argument is the number of bytes wanted, here deliberately less than the buffer
    // holds. The result is the beginning of the full digest, not a different one.
    HmacSha256End(&context, mac, 16);
    QCOMPARE(ToHex(QByteArray(reinterpret_cast<const char *>(mac), 16)),
             QStringLiteral("a3b6167473100ee06e0c796c2955552b"));
    // Nothing past the requested length is written.
    QCOMPARE(ToHex(QByteArray(reinterpret_cast<const char *>(mac) + 16, 4)),
             QStringLiteral("eeeeeeee"));
}

void TestDigest::toHex_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QByteArray() << QString();
    // Two digits for each byte, leading zeros kept: 0 gives "00" and 15 gives "0f". Dropping them
    // would shift every digit that follows.
    QTest::newRow("0, 15, 255") << Hex("000fff") << "000fff";
    QTest::newRow("lower-case letters") << Hex("abcdef10") << "abcdef10";
    // clang-format on
}

void TestDigest::toHex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, hex);
    QCOMPARE(ToHex(bytes), hex);
    // The way back works for these rows because their text is made of complete lower-case pairs;
    // irregular text is left to fromHex().
    QCOMPARE(FromHex(hex), bytes);
}

void TestDigest::fromHex_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    // Digits are taken in pairs from the left: "ab" makes one byte and the "c" has no partner.
    QTest::newRow("last unpaired character ignored") << "abc" << Hex("ab");
    QTest::newRow("single character") << "f" << QByteArray();
    // A character that is no digit keeps its place with the value 0 instead of being skipped: "0g"
    // is 0 * 16 + 0 = 00, and "z5" is 0 * 16 + 5 = 05.
    QTest::newRow("non-digit reads as 0") << "0g" << Hex("00");
    QTest::newRow("non-digit high") << "z5" << Hex("05");
    QTest::newRow("upper case") << "ABCDEF" << Hex("abcdef");
    QTest::newRow("mixed case") << "aBcD" << Hex("abcd");
    // Arabic-Indic 1 and 9. Decimal digits of other scripts count by their value, so 1 * 16 + 9
    // gives the byte 19 in hex.
    QTest::newRow("other decimal digits") << QStringLiteral("\u0661\u0669") << Hex("19");
    // clang-format on
}

void TestDigest::fromHex()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FromHex(text), bytes);
}

void TestDigest::hexDigitValue_data()
{
    // clang-format off
    QTest::addColumn<QChar>("c");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QChar('0') << 0;
    QTest::newRow("9") << QChar('9') << 9;
    QTest::newRow("a") << QChar('a') << 10;
    QTest::newRow("F") << QChar('F') << 15;
    // The result for a non-digit is the same as for "0", so a caller that must reject bad text has
    // to check it beforehand.
    QTest::newRow("g") << QChar('g') << 0;
    QTest::newRow("space") << QChar(' ') << 0;
    QTest::newRow("fullwidth 7") << QChar(0xff17) << 7;
    // Unicode gives this character the digit value 2 but does not class it as a decimal digit,
    // unlike the fullwidth 7 above.
    QTest::newRow("superscript 2 is no decimal digit") << QChar(0x00b2) << 0;
    // clang-format on
}

void TestDigest::hexDigitValue()
{
    QFETCH(QChar, c);
    QFETCH(int, value);
    QCOMPARE(HexDigitValue(c), value);
}

void TestDigest::messageIdIsFreshHex()
{
    const QRegularExpression shape(QStringLiteral("^[0-9a-f]{64}$"));
    // The same body twice must give two identifiers, so something besides the body goes into them
    // and an identifier cannot be worked out again from its body.
    const QString first = MakeMessageId(QStringLiteral("body"));
    const QString second = MakeMessageId(QStringLiteral("body"));
    const QString other = MakeMessageId(QStringLiteral("another body"));
    // The text itself is the failure message, so a wrong length or character can be read from the
    // test output.
    QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(shape.match(second).hasMatch(), qPrintable(second));
    QVERIFY(first != second);
    QVERIFY(first != other);
    QVERIFY(second != other);
}

QTEST_MAIN(TestDigest)
#include "tst_digest.moc"
