// Package files: format checks, entry semantics, order, folders and the start-up set.
#include "app/EncryptedBlob.h"
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"
#include "build_config.h"
#include "support/PackageFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

using TestSupport::PackageXml;
using TestSupport::WritePackage;

namespace {
// The program's container built independently with another key, so that a
// package "sealed elsewhere" can be made; checked against EncryptBytes with the
// build's own key.
QByteArray SealWithKey(const QByteArray &plain, const unsigned char *key)
{
    // The same start vector as the program uses, so the key is the one thing that differs between
    // containers made here.
    const unsigned char *iv = BuildConfig::kAesIv;
    // The true length is taken before padding. Zero bytes at the end could not otherwise be told
    // from real content.
    const int n = plain.size();
    QByteArray padded = plain;
    // Fills up to whole 16-byte blocks: 20 bytes get 12 zeros and become 32. A length that is
    // already a multiple of 16, including 0, gets none.
    if (n % 16)
        padded.append(QByteArray(16 - n % 16, '\0'));
    // The header is a byte of value 1 and the unpadded length in four bytes, highest first. A
    // length of 300 is written as 00 00 01 2c.
    QByteArray out(1, '\1');
    out.append(char((n >> 24) & 0xff))
        .append(char((n >> 16) & 0xff))
        .append(char((n >> 8) & 0xff))
        .append(char(n & 0xff));
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // One block more than the input, because EVP_EncryptUpdate may need room beyond the number of
    // bytes passed in.
    QByteArray cipher(padded.size() + 16, '\0');
    int len = 0;
    int total = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    // The data is already padded by hand. With the library's own padding on, a further 16-byte
    // block would follow and the result would no longer equal EncryptBytes.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &len,
                      reinterpret_cast<const unsigned char *>(padded.constData()), padded.size());
    total = len;
    // With padding off and whole blocks this adds no bytes, but it completes the operation, and
    // the total stays right whatever length it reports.
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(cipher.data()) + total, &len);
    total += len;
    cipher.truncate(total);
    // The check block is made from the last cipher block. An empty text has no cipher block, so
    // the start vector takes its place.
    const QByteArray last =
        n ? cipher.right(16) : QByteArray(reinterpret_cast<const char *>(iv), 16);
    QByteArray check(32, '\0');
    // Encrypts that one block again under the same key, in a mode that needs no start vector. A
    // reader can recompute it, and a different key or a changed last block gives another value.
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(check.data()), &len,
                      reinterpret_cast<const unsigned char *>(last.constData()), 16);
    EVP_CIPHER_CTX_free(ctx);
    // Header, cipher text and check block in that order. A text of 20 bytes makes 5 + 32 + 16 = 53
    // bytes.
    return out + cipher + check.left(16);
}

QByteArray OtherKeyContainer(const QByteArray &plain)
{
    // 32 bytes, as AES-256 requires. XOR with a nonzero constant changes each byte, so this key
    // differs from the build's key whatever that is.
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = BuildConfig::kAesKey[i] ^ 0x5a;
    return SealWithKey(plain, key);
}

bool WriteRaw(const QString &path, const QByteArray &bytes)
{
    // Replaces an existing file and succeeds only if the full length was accepted. It creates no
    // folder, so a subfolder must exist before the call.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One entry that would set "k" to true. If a package that should be rejected is applied after all,
// this key gives it away in the value map.
const QByteArray kHarmfulEntries = "<ac name=\"k\" type=\"bool\">true</ac>";
} // namespace

// The tests share one value map with the loader and one temporary folder with each other. Both are
// reset in init(), so each row starts with no values and no files.
class TestPackages : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object. Its contents are replaced before each test, and the folder
    // is removed on destruction.
    QTemporaryDir dir;
    // Joined with a forward slash because the results are compared literally with the paths in the
    // loader's error texts.
    QString Path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        PackageValues().clear();
        // The language is reset on its own, besides the map. platformKeys sets one, and its first
        // half relies on none being known.
        ClearPackageLanguage();
        QVERIFY(dir.isValid());
        // This removes the folder itself too, not just its contents, so the next line has to
        // create it again under the same path.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void independentContainerMatchesTheProgramsOwn()
    {
        // Guards the "other key" fixture: with the build key it must produce
        // exactly what the program writes.
        const QByteArray text = PackageXml(kHarmfulEntries);
        // Byte-for-byte equality also requires EncryptBytes to give the same output each time for
        // the same text.
        QCOMPARE(SealWithKey(text, BuildConfig::kAesKey), EncryptBytes(text));
        // An empty result is how DecryptBytes reports failure, here caused by the key alone.
        QVERIFY(DecryptBytes(OtherKeyContainer(text)).isEmpty());
    }

    void entries_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected"); // invalid: the key stays absent

        // Entries are applied in document order, so the second write replaces the first.
        QTest::newRow("last write wins") << QByteArray("<ac name=\"k\" type=\"bool\">true</ac><ac name=\"k\" type=\"bool\">false</ac>")
                                         << "k" << QVariant(false);
        // A later entry replaces the type along with the value; nothing is converted to the
        // earlier type.
        QTest::newRow("string replaces bool") << QByteArray("<ac name=\"k\" type=\"bool\">true</ac><ac name=\"k\" type=\"string\">x</ac>")
                                              << "k" << QVariant(QStringLiteral("x"));
        QTest::newRow("int replaces stringlist") << QByteArray("<ac name=\"k\" type=\"stringlist\">a:b</ac><ac name=\"k\" type=\"int\">3</ac>")
                                                 << "k" << QVariant(3);
        // Booleans accept true and false in any case, and 1 and 0. There is no trimming, and any
        // other text leaves the key unwritten.
        QTest::newRow("bool TRUE") << QByteArray("<ac name=\"k\" type=\"bool\">TRUE</ac>") << "k" << QVariant(true);
        QTest::newRow("bool 1") << QByteArray("<ac name=\"k\" type=\"bool\">1</ac>") << "k" << QVariant(true);
        QTest::newRow("bool FaLsE") << QByteArray("<ac name=\"k\" type=\"bool\">FaLsE</ac>") << "k" << QVariant(false);
        QTest::newRow("bool 0") << QByteArray("<ac name=\"k\" type=\"bool\">0</ac>") << "k" << QVariant(false);
        QTest::newRow("bool leading space") << QByteArray("<ac name=\"k\" type=\"bool\"> true</ac>") << "k" << QVariant();
        QTest::newRow("bool yes") << QByteArray("<ac name=\"k\" type=\"bool\">yes</ac>") << "k" << QVariant();
        // A rejected boolean is not a reset: the 7 written before it stays, with its int type.
        QTest::newRow("bad bool keeps old value") << QByteArray("<ac name=\"k\" type=\"int\">7</ac><ac name=\"k\" type=\"bool\">yes</ac>")
                                                  << "k" << QVariant(7);
        // Numbers behave differently from booleans: text that does not parse still writes the key,
        // with the value 0.
        QTest::newRow("int abc") << QByteArray("<ac name=\"k\" type=\"int\">abc</ac>") << "k" << QVariant(0);
        QTest::newRow("int negative") << QByteArray("<ac name=\"k\" type=\"int\">-12</ac>") << "k" << QVariant(-12);
        // 4000000000 is above the int maximum of 2147483647, so it shows that the value is not
        // parsed as an int on the way.
        QTest::newRow("uint") << QByteArray("<ac name=\"k\" type=\"uint\">4000000000</ac>") << "k" << QVariant(4000000000u);
        // A negative number fails to parse and gives 0; it does not wrap round to 4294967295.
        QTest::newRow("uint negative") << QByteArray("<ac name=\"k\" type=\"uint\">-1</ac>") << "k" << QVariant(0u);
        QTest::newRow("double") << QByteArray("<ac name=\"k\" type=\"double\">2.5</ac>") << "k" << QVariant(2.5);
        // The decimal sign is a point whatever the system's locale. "2,5" fails as a whole and
        // gives 0.0, not 2.
        QTest::newRow("double comma") << QByteArray("<ac name=\"k\" type=\"double\">2,5</ac>") << "k" << QVariant(0.0);
        QTest::newRow("string keeps whitespace") << QByteArray("<ac name=\"k\" type=\"string\">  a b\n</ac>")
                                                 << "k" << QVariant(QStringLiteral("  a b\n"));
        // Text is gathered across child elements and CDATA: "a", "b" and "<c>" join to "ab<c>",
        // while the x tags themselves vanish.
        QTest::newRow("string of all inner text") << QByteArray("<ac name=\"k\" type=\"string\">a<x>b</x><![CDATA[<c>]]></ac>")
                                                  << "k" << QVariant(QStringLiteral("ab<c>"));
        // Splitting at the colons gives en, es, an empty part, ko and another empty part; three
        // items remain.
        QTest::newRow("stringlist drops empty parts") << QByteArray("<ac name=\"k\" type=\"stringlist\">en:es::ko:</ac>")
                                                      << "k" << QVariant(QStringList{"en", "es", "ko"});
        // Empty text still writes the key, with an empty list, so the key counts as present.
        QTest::newRow("stringlist empty") << QByteArray("<ac name=\"k\" type=\"stringlist\"></ac>") << "k" << QVariant(QStringList());
        // Type names are matched exactly, case included. An unknown or missing type skips the
        // entry and the package still loads.
        QTest::newRow("unknown type Bool") << QByteArray("<ac name=\"k\" type=\"Bool\">true</ac>") << "k" << QVariant();
        QTest::newRow("unknown type float") << QByteArray("<ac name=\"k\" type=\"float\">1.5</ac>") << "k" << QVariant();
        QTest::newRow("missing type") << QByteArray("<ac name=\"k\">1</ac>") << "k" << QVariant();
        // A missing name reads as an empty one, so the value lands under the key "".
        QTest::newRow("missing name writes empty key") << QByteArray("<ac type=\"int\">9</ac>") << "" << QVariant(9);
        QTest::newRow("no cond applies") << QByteArray("<ac name=\"k\" type=\"int\">1</ac>") << "k" << QVariant(1);
        // An empty cond is not the same as none: it names no key that could be true, so the entry
        // is skipped.
        QTest::newRow("empty cond never applies") << QByteArray("<ac name=\"k\" type=\"int\" cond=\"\">1</ac>") << "k" << QVariant();
        QTest::newRow("false cond skips") << QByteArray("<ac name=\"c\" type=\"bool\">false</ac><ac name=\"k\" type=\"int\" cond=\"c\">1</ac>")
                                          << "k" << QVariant();
        // The condition looks at the value as a boolean, not at its type, so the string "true" is
        // enough.
        QTest::newRow("true cond applies") << QByteArray("<ac name=\"c\" type=\"string\">true</ac><ac name=\"k\" type=\"int\" cond=\"c\">1</ac>")
                                           << "k" << QVariant(1);
        // Unlike an entry, a group must have a condition; without one its contents are skipped.
        QTest::newRow("if without cond never applies") << QByteArray("<if><ac name=\"k\" type=\"int\">1</ac></if>") << "k" << QVariant();
        // The bar means "or", and an absent key counts as false, so y alone opens the group.
        QTest::newRow("if x|y with y true, x absent") << QByteArray("<ac name=\"y\" type=\"bool\">true</ac><if cond=\"x|y\"><ac name=\"k\" type=\"int\">5</ac></if>")
                                                      << "k" << QVariant(5);
        QTest::newRow("if ||y|| drops empty parts") << QByteArray("<ac name=\"y\" type=\"bool\">true</ac><if cond=\"||y||\"><ac name=\"k\" type=\"int\">5</ac></if>")
                                                    << "k" << QVariant(5);
        // Blanks around the bar belong to the key. The parts are "x " and "z", so the existing "x"
        // does not count.
        QTest::newRow("x |z tests the key 'x '") << QByteArray("<ac name=\"x\" type=\"bool\">true</ac><if cond=\"x |z\"><ac name=\"k\" type=\"int\">5</ac></if>")
                                                 << "k" << QVariant();
        QTest::newRow("x |y finds 'x '") << QByteArray("<ac name=\"x \" type=\"bool\">true</ac><if cond=\"x |y\"><ac name=\"k\" type=\"int\">5</ac></if>")
                                         << "k" << QVariant(5);
        // Entries take effect as they are read: b is written inside the outer group just in time
        // for the inner condition to see it.
        QTest::newRow("nested if sees earlier entries") << QByteArray("<ac name=\"a\" type=\"bool\">true</ac><if cond=\"a\"><ac name=\"b\" type=\"bool\">true</ac>"
                                                                      "<if cond=\"b\"><ac name=\"k\" type=\"int\">3</ac></if></if>")
                                                        << "k" << QVariant(3);
        // A false outer group hides everything inside it, so the inner condition cannot rescue k
        // although b is true.
        QTest::newRow("nested if under false outer") << QByteArray("<ac name=\"b\" type=\"bool\">true</ac><if cond=\"nope\">"
                                                                   "<if cond=\"b\"><ac name=\"k\" type=\"int\">3</ac></if></if>")
                                                     << "k" << QVariant();
        QTest::newRow("ac in if with own cond") << QByteArray("<ac name=\"a\" type=\"bool\">true</ac><if cond=\"a\"><ac name=\"k\" type=\"int\" cond=\"nope\">3</ac></if>")
                                                << "k" << QVariant();
        // Unknown elements are passed over together with their children; they do not act as plain
        // containers.
        QTest::newRow("other elements are skipped") << QByteArray("<group><ac name=\"k\" type=\"int\">1</ac></group>") << "k" << QVariant();
        QTest::newRow("element names are case-sensitive") << QByteArray("<AC name=\"k\" type=\"int\">1</AC>") << "k" << QVariant();
        // clang-format on
    }

    void entries()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        QVERIFY(WritePackage(Path("p.qvp"), PackageXml(entries)));
        QuelvarPackages loader(dir.path());
        QVERIFY2(loader.Load("p.qvp"), qPrintable(loader.lastError()));
        // A const reference to the shared map. Lookups through contains() and value() add no keys,
        // whereas operator[] on the map would.
        const PackageValueMap &values = PackageValues();
        if (!expected.isValid()) {
            QVERIFY2(!values.contains(key), qPrintable(values.value(key).toString()));
        } else {
            QVERIFY(values.contains(key));
            QCOMPARE(values.value(key), expected);
            // QVariant comparison may convert between number types, so an int 0 could equal a
            // double 0.0. The type is therefore compared as well.
            QCOMPARE(values.value(key).userType(), expected.userType());
        }
    }

    void absentKeyReadsFalseAndIsThenPresent()
    {
        QVERIFY(!PackageValues().contains("never/set"));
        // operator[] inserts an invalid value for a missing key. It reads as false, 0 or an empty
        // list, and from then on contains() is true, as the last check shows.
        QCOMPARE(PackageValues()["never/set"].toBool(), false);
        QCOMPARE(PackageValues()["never/set"].toInt(), 0);
        QVERIFY(PackageValues()["never/set"].toStringList().isEmpty());
        QVERIFY(PackageValues().contains("never/set"));
    }

    void conditionReadsValuesOfEarlierFiles()
    {
        QVERIFY(
            WritePackage(Path("one.qvp"), PackageXml("<ac name=\"x\" type=\"bool\">true</ac>")));
        QVERIFY(WritePackage(Path("two.qvp"),
                             PackageXml("<if cond=\"x\"><ac name=\"k\" type=\"int\">2</ac></if>")));
        // The values outlive a single Load, so "x" from the first file opens the group in the
        // second. Loading the files in the other order would leave k unset.
        QuelvarPackages loader(dir.path());
        QVERIFY(loader.Load("one.qvp"));
        QVERIFY(loader.Load("two.qvp"));
        QCOMPARE(PackageValues().value("k"), QVariant(2));
    }

    void platformKeys()
    {
        QVERIFY(WritePackage(
            Path("p.qvp"),
            PackageXml("<if cond=\"lang-es_MX\"><ac name=\"mx\" type=\"bool\">true</ac></if>")));
        QuelvarPackages loader(dir.path());
        QVERIFY(loader.Load("p.qvp"));
        // The package does not set this key; Load supplies it. The test thus expects to run on
        // Windows.
        QCOMPARE(PackageValues().value("os-win"), QVariant(true));
        // With no language known there must be no language key at all, rather than one set to
        // false.
        for (auto it = PackageValues().constBegin(); it != PackageValues().constEnd(); ++it)
            QVERIFY2(!it.key().startsWith("lang-"), qPrintable(it.key()));

        // Once the language is known the keys are there before the entries.
        SetPackageLanguage("es", "es_MX");
        // The same file is read and evaluated again, and this time its condition holds.
        QVERIFY(loader.Load("p.qvp"));
        QCOMPARE(PackageValues().value("lang-es"), QVariant(true));
        QCOMPARE(PackageValues().value("lang-es_MX"), QVariant(true));
        QCOMPARE(PackageValues().value("mx"), QVariant(true));

        // Loading adds or replaces keys but does not take "mx" away, so the map must be emptied
        // before the result for English can be seen.
        PackageValues().clear();
        SetPackageLanguage("en", "en");
        QVERIFY(loader.Load("p.qvp"));
        QCOMPARE(PackageValues().value("lang-en"), QVariant(true));
        QVERIFY(!PackageValues().contains("mx"));
    }

    void subfolderNames()
    {
        QVERIFY(WritePackage(Path("Packages/extra.qvp"),
                             PackageXml("<ac name=\"k\" type=\"int\">1</ac>")));
        // The folder is given with a trailing slash here and without one elsewhere; both forms
        // must find the file, also below a subfolder.
        QuelvarPackages loader(dir.path() + "/");
        QVERIFY(loader.Load("Packages/extra.qvp"));
        QCOMPARE(PackageValues().value("k"), QVariant(1));
    }

    void badPackages_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");    // null: no file at all
        QTest::addColumn<QString>("errorFormat"); // %1 = full path

        // The content is valid, so a rejection in the rows built from it comes from the magic, the
        // seal or the damage done to them.
        const QByteArray good = PackageXml(kHarmfulEntries);
        const QByteArray sealed = EncryptBytes(good);
        QByteArray lastBlockFlipped = sealed;
        // The check block fills the last 16 bytes, so 20 bytes from the end lies in the last
        // cipher block. One changed bit there must be noticed.
        lastBlockFlipped[lastBlockFlipped.size() - 20] = char(lastBlockFlipped.at(lastBlockFlipped.size() - 20) ^ 0x01);
        QByteArray checkFlipped = sealed;
        // The very last byte belongs to the check block. Here the cipher text is intact and only
        // the check disagrees.
        checkFlipped[checkFlipped.size() - 1] = char(checkFlipped.at(checkFlipped.size() - 1) ^ 0x80);

        // A missing or wrong magic gives this text. Once the magic is right, failures in unsealing
        // or parsing give the next one, and a wrong root element gives a third.
        const QString corrupt = "Corrupt package '%1'";
        const QString unreadable = "Could not read package '%1'";
        // The null array means that no file is written. The next row's QByteArray("") is empty but
        // not null, so there a file of zero bytes exists.
        QTest::newRow("missing") << QByteArray() << "Could not open '%1' for reading:\n";
        QTest::newRow("empty file") << QByteArray("") << corrupt;
        QTest::newRow("3 bytes") << QByteArray("QVP") << corrupt;
        QTest::newRow("wrong magic") << QByteArray("QVP2") + sealed << corrupt;
        QTest::newRow("lower-case magic") << QByteArray("qvp1") + sealed << corrupt;
        // Four bytes are enough to pass the magic check, so the error moves on to the missing
        // container behind it.
        QTest::newRow("magic only") << QByteArray("QVP1") << unreadable;
        QTest::newRow("sealed with another key") << QByteArray("QVP1") + OtherKeyContainer(good) << unreadable;
        QTest::newRow("last block damaged") << QByteArray("QVP1") + lastBlockFlipped << unreadable;
        QTest::newRow("check block damaged") << QByteArray("QVP1") + checkFlipped << unreadable;
        QTest::newRow("cut short") << QByteArray("QVP1") + sealed.left(sealed.size() - 1) << unreadable;
        QTest::newRow("plain XML, not sealed") << QByteArray("QVP1") + good << unreadable;
        QTest::newRow("not XML") << QByteArray("QVP1") + EncryptBytes("k=true") << unreadable;
        // An empty text can be sealed, but what comes out is no XML document, so the package is
        // refused.
        QTest::newRow("empty document") << QByteArray("QVP1") + EncryptBytes(QByteArray()) << unreadable;
        // The entry is complete before the parser meets the missing end tag. It must still not be
        // applied, so values may not reach the map before the whole document has parsed.
        QTest::newRow("unclosed root") << QByteArray("QVP1") + EncryptBytes("<package>" + kHarmfulEntries) << unreadable;
        QTest::newRow("wrong root") << QByteArray("QVP1") + EncryptBytes("<packages>" + kHarmfulEntries + "</packages>")
                                    << "Could not load package '%1'";
        QTest::newRow("root in other case") << QByteArray("QVP1") + EncryptBytes("<Package>" + kHarmfulEntries + "</Package>")
                                            << "Could not load package '%1'";
        // clang-format on
    }

    void badPackages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, errorFormat);
        if (!bytes.isNull())
            QVERIFY(WriteRaw(Path("bad.qvp"), bytes));
        PackageValues()["before"] = 1;
        // A copy, not a reference, so it can be compared with the map after the failed load. Even
        // keys such as "os-win" may not have been added by then.
        const PackageValueMap before = PackageValues();

        QuelvarPackages loader(dir.path());
        QVERIFY(!loader.Load("bad.qvp"));
        const QString expected = errorFormat.arg(Path("bad.qvp"));
        if (bytes.isNull()) {
            // The system's reason follows the fixed part.
            QVERIFY2(loader.lastError().startsWith(expected), qPrintable(loader.lastError()));
            // The system's wording varies, so the test asks only that something follows the fixed
            // part.
            QVERIFY(loader.lastError().size() > expected.size());
        } else {
            QCOMPARE(loader.lastError(), expected);
        }
        QCOMPARE(PackageValues(), before);

        // A later success keeps the error text.
        QVERIFY(WritePackage(Path("good.qvp"), PackageXml(kHarmfulEntries)));
        QVERIFY(loader.Load("good.qvp"));
        // Success does not clear the error text. Callers have to go by the result of Load, because
        // lastError() may still describe an earlier failure.
        QVERIFY(loader.lastError().startsWith(expected));
        QCOMPARE(PackageValues().value("k"), QVariant(true));
    }

    void deeplyNestedGroupsAreADamagedPackage_data()
    {
        // clang-format off
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("loads");
        // The two depths bracket the limit: 100 nested groups must work, 20000 must be turned down
        // with an ordinary error.
        QTest::newRow("100 groups") << 100 << true;
        QTest::newRow("20000 groups") << 20000 << false;
        // clang-format on
    }

    void deeplyNestedGroupsAreADamagedPackage()
    {
        // Feature files use the same reader, so a crafted one must not
        // exhaust the stack.
        QFETCH(int, depth);
        QFETCH(bool, loads);
        // The groups share one condition, made true below, so at depth 100 the reader has to go
        // through each level to reach the entry.
        const QByteArray entries = QByteArray("<if cond=\"teacher\">").repeated(depth) +
                                   kHarmfulEntries + QByteArray("</if>").repeated(depth);
        QVERIFY(WritePackage(Path("deep.qvp"), PackageXml(entries)));
        PackageValues()["teacher"] = true;
        const PackageValueMap before = PackageValues();

        QuelvarPackages loader(dir.path());
        QCOMPARE(loader.Load("deep.qvp"), loads);
        if (loads) {
            QCOMPARE(PackageValues().value("k"), QVariant(true));
        } else {
            // Excessive depth is reported with the same text as a package that cannot be unsealed
            // or parsed.
            QCOMPARE(loader.lastError(),
                     QString("Could not read package '%1'").arg(Path("deep.qvp")));
            QCOMPARE(PackageValues(), before);
        }
    }

    void folderInNameOrder()
    {
        // Written before a.qvp, so that creation order and name order differ. By name b comes
        // last, and its false must win.
        QVERIFY(WritePackage(Path("Packages/b.qvp"),
                             PackageXml("<ac name=\"k\" type=\"bool\">false</ac>")));
        QVERIFY(WritePackage(Path("Packages/a.qvp"),
                             PackageXml("<ac name=\"k\" type=\"bool\">true</ac>")));
        // Character-code order: upper case before lower case.
        QVERIFY(WritePackage(Path("Packages/Z.qvp"),
                             PackageXml("<ac name=\"order\" type=\"string\">Z</ac>")));
        // The order is Z, a, a2, b, so "order" ends as "a2". Sorting without regard to case would
        // put Z last and leave "Z".
        QVERIFY(WritePackage(Path("Packages/a2.qvp"),
                             PackageXml("<ac name=\"order\" type=\"string\">a2</ac>")));
        QVERIFY(WriteRaw(Path("Packages/notes.txt"), "not a package"));
        // Its bytes would fail the magic check, so LoadFolder can succeed only if the name is
        // skipped for not ending in .qvp.
        QVERIFY(WriteRaw(Path("Packages/broken.qvp.bak"), "QVP"));
        // A folder whose name fits the pattern; trying to open it as a package would make the
        // whole load fail.
        QVERIFY(QDir().mkpath(Path("Packages/dir.qvp")));

        QuelvarPackages loader(dir.path());
        QVERIFY2(loader.LoadFolder("Packages"), qPrintable(loader.lastError()));
        QCOMPARE(PackageValues().value("k"), QVariant(false));
        QCOMPARE(PackageValues().value("order"), QVariant(QStringLiteral("a2")));
        QVERIFY(loader.lastError().isEmpty());
    }

    void folderStopsAtFirstDamagedPackage()
    {
        QVERIFY(WritePackage(Path("Packages/1-first.qvp"),
                             PackageXml("<ac name=\"first\" type=\"bool\">true</ac>")));
        QByteArray damaged =
            QByteArray("QVP1") +
            EncryptBytes(PackageXml("<ac name=\"second\" type=\"bool\">true</ac>"));
        // Changes one bit of the check block. The magic is intact, so the failure comes while
        // unsealing.
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x01);
        QVERIFY(WriteRaw(Path("Packages/2-second.qvp"), damaged));
        QVERIFY(WritePackage(Path("Packages/3-third.qvp"),
                             PackageXml("<ac name=\"third\" type=\"bool\">true</ac>")));

        QuelvarPackages loader(dir.path());
        QVERIFY(!loader.LoadFolder("Packages"));
        QCOMPARE(loader.lastError(),
                 QString("Could not read package '%1'").arg(Path("Packages/2-second.qvp")));
        // There is no rollback: values from packages loaded before the failure stay, while the
        // damaged one and those after it add nothing.
        QCOMPARE(PackageValues().value("first"), QVariant(true));
        QVERIFY(!PackageValues().contains("second"));
        QVERIFY(!PackageValues().contains("third"));
    }

    void missingOrEmptyFolderSucceeds()
    {
        QuelvarPackages loader(dir.path());
        QVERIFY(loader.LoadFolder("Packages"));
        QVERIFY(QDir().mkpath(Path("Packages")));
        QVERIFY(loader.LoadFolder("Packages"));
        // Not even the platform keys appear, since no package was loaded.
        QVERIFY(PackageValues().isEmpty());
    }

    void startupSet_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("quelvar");  // null: no file
        QTest::addColumn<QByteArray>("packages"); // null: no Packages folder
        QTest::addColumn<QByteArray>("student");  // null: no student.qvf
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error"); // %1 = folder
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // "from" is also written by the package in the subfolder, so its final value tells which
        // of the two was loaded last.
        const QByteArray minimal = "<ac name=\"package/minimal\" type=\"bool\">true</ac><ac name=\"from\" type=\"string\">quelvar</ac>";
        const QByteArray teacher = minimal + "<ac name=\"teacher\" type=\"bool\">true</ac>";
        const QByteArray pack = "<ac name=\"from\" type=\"string\">packages</ac><ac name=\"pack\" type=\"bool\">true</ac>";
        const QByteArray student = "<ac name=\"studentfile\" type=\"bool\">true</ac>";

        QTest::newRow("student file read without teacher")
            << PackageXml(minimal) << PackageXml(pack) << PackageXml(student) << true << QString()
            << QStringList{"pack", "studentfile"} << QStringList();
        // A true "teacher" in the main package means that student.qvf is not read, although it
        // exists and is valid.
        QTest::newRow("teacher skips student file")
            << PackageXml(teacher) << QByteArray() << PackageXml(student) << true << QString()
            << QStringList() << QStringList{"studentfile"};
        QTest::newRow("missing student file is normal")
            << PackageXml(minimal) << QByteArray() << QByteArray() << true << QString()
            << QStringList{"package/minimal"} << QStringList{"studentfile"};
        // Damage to the student file does not fail the start, whereas a damaged package in the
        // folder does.
        QTest::newRow("damaged student file is ignored")
            << PackageXml(minimal) << QByteArray() << QByteArray("QVP1garbage") << true << QString()
            << QStringList{"package/minimal"} << QStringList{"studentfile"};
        // The absent "os-win" shows that a failed main package leaves the map untouched and that
        // the folder is not tried.
        QTest::newRow("missing main package")
            << QByteArray() << PackageXml(pack) << QByteArray() << false << QString("Could not open '%1/quelvar.qvp' for reading:\n")
            << QStringList() << QStringList{"pack", "os-win"};
        // The key must be true, not merely present. The main package's own values stay, but
        // loading ends before the folder and the student file.
        QTest::newRow("minimal not true")
            << PackageXml("<ac name=\"package/minimal\" type=\"bool\">false</ac><ac name=\"main\" type=\"bool\">true</ac>")
            << PackageXml(pack) << PackageXml(student) << false << QString("Fatal error loading packages")
            << QStringList{"main"} << QStringList{"pack", "studentfile"};
        QTest::newRow("minimal missing")
            << PackageXml("<ac name=\"main\" type=\"bool\">true</ac>") << QByteArray() << QByteArray() << false
            << QString("Fatal error loading packages") << QStringList{"main"} << QStringList();
        // The five bytes pass the magic check and fail in unsealing. The error names the package
        // in the folder, and the student file is not reached.
        QTest::newRow("folder failure stops")
            << PackageXml(minimal) << QByteArray("QVP1x") << PackageXml(student) << false
            << QString("Could not read package '%1/Packages/p.qvp'") << QStringList{"package/minimal"} << QStringList{"studentfile"};
        // clang-format on
    }

    void startupSet()
    {
        QFETCH(QByteArray, quelvar);
        QFETCH(QByteArray, packages);
        QFETCH(QByteArray, student);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        if (!quelvar.isNull())
            QVERIFY(WritePackage(Path("quelvar.qvp"), quelvar));
        if (!packages.isNull()) {
            // Data that begins with the magic is meant to be written as it stands. Other data is
            // XML, which WritePackage turns into a proper package.
            if (packages.startsWith("QVP1")) {
                // Needed for the raw case, because WriteRaw does not create the folder.
                QVERIFY(QDir().mkpath(Path("Packages")));
                QVERIFY(WriteRaw(Path("Packages/p.qvp"), packages));
            } else {
                QVERIFY(WritePackage(Path("Packages/p.qvp"), packages));
            }
        }
        if (!student.isNull()) {
            if (student.startsWith("QVP1"))
                QVERIFY(WriteRaw(Path("student.qvf"), student));
            else
                QVERIFY(WritePackage(Path("student.qvf"), student));
        }

        QuelvarPackages loader(dir.path());
        QCOMPARE(loader.LoadStartupSet(), ok);
        if (!ok)
            QVERIFY2(
                loader.lastError().startsWith(error.contains("%1") ? error.arg(dir.path()) : error),
                qPrintable(loader.lastError()));
        // Read with value(), which inserts nothing; operator[] could create the very keys that the
        // next loop expects to be absent.
        for (const QString &key : present)
            QVERIFY2(PackageValues().value(key).toBool(), qPrintable(key));
        for (const QString &key : absent)
            QVERIFY2(!PackageValues().contains(key), qPrintable(key));
        // Both packages write "from", so this value proves that the folder was loaded after the
        // main package and overrode it.
        if (ok && !packages.isNull())
            QCOMPARE(PackageValues().value("from"), QVariant(QStringLiteral("packages")));
    }
};

// Provides main() and runs the class. The .moc file is included below because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestPackages)
#include "tst_packages.moc"
