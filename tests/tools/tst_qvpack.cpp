// The package packer run as a program: sealing, opening, and refusing damaged packages and bad
// input.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Holds an entity, non-ASCII UTF-8 bytes and a nested element, all of which must come back byte
// for byte. The caption literal is split after \x9f because the following "e" is a hex digit and
// would otherwise be read as part of the escape.
const QByteArray kPackageXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE QuelvarPackage4.5>\n"
    "<package name=\"test\">\n"
    "  <ac type=\"bool\" name=\"package/minimal\">true</ac>\n"
    "  <ac type=\"string\" name=\"caption\">Gr\xc3\xbc\xc3\x9f"
    "e &amp; more</ac>\n"
    "  <if cond=\"teacher\"><ac type=\"stringlist\" name=\"main-lang\">en:es</ac></if>\n"
    "</package>\n";

struct Run
{
    // Stays -1 when the program did not finish normally, so such a run is never taken for a
    // success; err then holds the reason.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

Run Pack(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUELVAR_TOOLS_DIR "/qvpack"), arguments);
    Run run;
    // A program that cannot start, runs longer than 60 seconds or crashes ends up here. Any
    // ordinary exit, whatever its code, goes on below.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("qvpack did not finish: ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    // Standard output stays raw bytes, because tests compare it with the XML exactly; only the
    // error text is decoded.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file, so callers test
    // for emptiness or compare with known contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest keeps table values by meta type, so the function type must be declared before it can be a
// column.
Q_DECLARE_METATYPE(std::function<void(QByteArray &)>)

class TestQvpack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sealThenOpen();
    void openToStandardOutput();
    void damagedPackageRefused_data();
    void damagedPackageRefused();
    void missingPackageRefused();
    void sealRefusesBadInput_data();
    void sealRefusesBadInput();
    void failedSealKeepsOldOutput();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    QByteArray sealed();

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestQvpack::init()
{
    // Each test gets a new folder, and replacing the pointer deletes the previous one with its
    // files. No test can therefore see another's packages.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // A missing packer fails here with a plain cause, not later as an unexplained exit code.
    QVERIFY(QFile::exists(QStringLiteral(QUELVAR_TOOLS_DIR "/qvpack")));
}

// Seals the sample and returns the package, leaving in.xml and sealed.qvp in the folder for the
// caller's next steps. Failure is reported as an empty array, since QVERIFY returns without a
// value and cannot be used in this function; callers check for it.
QByteArray TestQvpack::sealed()
{
    if (!WriteFile(path("in.xml"), kPackageXml))
        return QByteArray();
    const Run run = Pack({"seal", path("in.xml"), path("sealed.qvp")});
    if (run.exitCode != 0)
        return QByteArray();
    return ReadFile(path("sealed.qvp"));
}

void TestQvpack::sealThenOpen()
{
    QVERIFY(WriteFile(path("in.xml"), kPackageXml));
    const Run seal = Pack({"seal", path("in.xml"), path("out.qvp")});
    QCOMPARE(seal.exitCode, 0);
    QCOMPARE(seal.err, QString());
    const QByteArray package = ReadFile(path("out.qvp"));
    QVERIFY(package.startsWith("QVP1"));
    // A name from the XML must not be readable in the package, so the contents are not stored as
    // plain text.
    QVERIFY(!package.contains("package/minimal"));

    const Run open = Pack({"open", path("out.qvp"), path("back.xml")});
    QCOMPARE(open.exitCode, 0);
    QCOMPARE(open.err, QString());
    QCOMPARE(ReadFile(path("back.xml")), kPackageXml);
    // Nothing but the two files: no temporary left behind.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 3);
}

void TestQvpack::openToStandardOutput()
{
    const QByteArray package = sealed();
    QVERIFY(!package.isEmpty());
    // With no output path the XML goes to standard output, and nothing else may be mixed into it.
    const Run open = Pack({"open", path("sealed.qvp")});
    QCOMPARE(open.exitCode, 0);
    QCOMPARE(open.out, kPackageXml);
}

void TestQvpack::damagedPackageRefused_data()
{
    // clang-format off
    using Damage = std::function<void(QByteArray &)>;
    // Each row holds a function that spoils a good package in place, and the start of the expected
    // message. Damage within the four magic bytes gives "Corrupt package"; damage behind an intact
    // magic gives "Could not read package". Truncating to 3 bytes and to 4 bytes shows the two
    // sides of that border.
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated to 3 bytes")
        << Damage([](QByteArray &p) { p.truncate(3); }) << "Corrupt package";
    // Index 3 is the last magic byte, so "QVP1" becomes "QVP2".
    QTest::newRow("wrong magic") << Damage([](QByteArray &p) { p[3] = '2'; }) << "Corrupt package";
    QTest::newRow("empty file") << Damage([](QByteArray &p) { p.clear(); }) << "Corrupt package";
    QTest::newRow("byte flipped in check block") << Damage([](QByteArray &p) {
        // Flips the lowest bit of the fifth byte from the end. The length and the magic stay
        // right, so only a check of the contents can notice it.
        p[p.size() - 5] = static_cast<char>(p.at(p.size() - 5) ^ 1);
    }) << "Could not read package";
    QTest::newRow("last byte missing")
        << Damage([](QByteArray &p) { p.chop(1); }) << "Could not read package";
    QTest::newRow("magic only") << Damage([](QByteArray &p) { p.truncate(4); })
                                << "Could not read package";
    // clang-format on
}

void TestQvpack::damagedPackageRefused()
{
    using Damage = std::function<void(QByteArray &)>;
    QFETCH(Damage, damage);
    QFETCH(QString, message);
    QByteArray package = sealed();
    QVERIFY(!package.isEmpty());
    damage(package);
    const QString damaged = path("damaged.qvp");
    QVERIFY(WriteFile(damaged, package));

    const Run open = Pack({"open", damaged, path("never.xml")});
    QVERIFY(open.exitCode != 0);
    // The message must name the file as well, in the form Corrupt package '<path>'.
    QVERIFY2(open.err.contains(QStringLiteral("%1 '%2'").arg(message, damaged)),
             qPrintable(open.err));
    // A refused package must not leave an output file, not even an empty one.
    QVERIFY(!QFile::exists(path("never.xml")));

    // The same refusal without an output path: nothing may be printed before the package is found
    // to be good, or a reader of the output would get part of it.
    const Run toStdout = Pack({"open", damaged});
    QVERIFY(toStdout.exitCode != 0);
    QCOMPARE(toStdout.out, QByteArray());
}

void TestQvpack::missingPackageRefused()
{
    const Run open = Pack({"open", path("absent.qvp")});
    QVERIFY(open.exitCode != 0);
    QVERIFY2(open.err.contains(
                 QStringLiteral("Could not open '%1' for reading").arg(path("absent.qvp"))),
             qPrintable(open.err));
}

void TestQvpack::sealRefusesBadInput_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    // The first three inputs fail in parsing. The last two parse, but have the wrong document
    // element.
    QTest::newRow("not XML") << QByteArray("this is not XML") << "is not well-formed XML";
    QTest::newRow("unclosed element")
        << QByteArray("<package><ac type=\"bool\" name=\"x\">true</package>")
        << "is not well-formed XML";
    // Empty input is not well-formed, because XML requires a document element.
    QTest::newRow("empty file") << QByteArray() << "is not well-formed XML";
    QTest::newRow("other root") << QByteArray("<packages/>")
                                << "has no \"package\" document element";
    // XML names are case-sensitive, so "Package" is not "package".
    QTest::newRow("root name in other case")
        << QByteArray("<Package/>") << "has no \"package\" document element";
    // clang-format on
}

void TestQvpack::sealRefusesBadInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    QVERIFY(WriteFile(path("bad.xml"), input));
    const Run seal = Pack({"seal", path("bad.xml"), path("bad.qvp")});
    QVERIFY(seal.exitCode != 0);
    QVERIFY2(seal.err.contains(message), qPrintable(seal.err));
    QVERIFY2(seal.err.contains(path("bad.xml")), qPrintable(seal.err));
    QVERIFY(!QFile::exists(path("bad.qvp")));
}

void TestQvpack::failedSealKeepsOldOutput()
{
    const QByteArray package = sealed();
    QVERIFY(!package.isEmpty());
    // The element has the right name but is never closed, so sealing fails on the input while the
    // output path points at a good package.
    QVERIFY(WriteFile(path("bad.xml"), "<package>"));
    QVERIFY(Pack({"seal", path("bad.xml"), path("sealed.qvp")}).exitCode != 0);
    // The earlier package must survive byte for byte, so the output may not be emptied before the
    // input has been accepted.
    QCOMPARE(ReadFile(path("sealed.qvp")), package);

    const Run missingInput = Pack({"seal", path("absent.xml"), path("sealed.qvp")});
    QVERIFY(missingInput.exitCode != 0);
    QVERIFY2(missingInput.err.contains(
                 QStringLiteral("Could not open '%1' for reading").arg(path("absent.xml"))),
             qPrintable(missingInput.err));
    QCOMPARE(ReadFile(path("sealed.qvp")), package);

    // in.xml is the valid input left by sealed(), so the missing output folder is the only cause
    // of failure.
    const Run unwritable = Pack({"seal", path("in.xml"), path("no/such/folder/out.qvp")});
    QVERIFY(unwritable.exitCode != 0);
    QVERIFY2(unwritable.err.contains(QStringLiteral("Could not write")),
             qPrintable(unwritable.err));
}

void TestQvpack::wrongArgumentsShowUsage_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    // The rows sit just outside the accepted counts: seal takes exactly two paths, open takes one
    // or two.
    QTest::newRow("none") << QStringList();
    QTest::newRow("unknown command") << QStringList{"pack", "a", "b"};
    QTest::newRow("seal without output") << QStringList{"seal", "a.xml"};
    QTest::newRow("seal with extra") << QStringList{"seal", "a.xml", "b.qvp", "c"};
    QTest::newRow("open without input") << QStringList{"open"};
    QTest::newRow("open with extra") << QStringList{"open", "a.qvp", "b.xml", "c"};
    // clang-format on
}

void TestQvpack::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = Pack(arguments);
    QVERIFY(run.exitCode != 0);
    // Both command forms must appear on the error stream, whichever command was wrong.
    QVERIFY2(run.err.contains(QStringLiteral("Usage: qvpack seal <input.xml> <output.qvp>")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("qvpack open <input.qvp> [<output.xml>]")),
             qPrintable(run.err));
}

QTEST_MAIN(TestQvpack)
#include "tst_qvpack.moc"
