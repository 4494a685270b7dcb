// The program's own packages as the build seals them into the program folder.
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"
#include "build_config.h"

#include "support/TestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Every key that the program reads from the package table. A key added to
// the program belongs here and in resources/packages/quelvar.xml (or main.xml,
// level.xml.in for the audience and level).
const QStringList &Vocabulary()
{
    // The lambda runs on the first call only; later calls hand back a reference to the same list,
    // so the tests can loop over it without building it again.
    static const QStringList keys = [] {
        QStringList list;
        const QStringList types = {"NoType",
                                   "Undefined",
                                   "Literal",
                                   "Value",
                                   "Terminal",
                                   "Equal",
                                   "Plus",
                                   "Multiply",
                                   "Dive",
                                   "Root",
                                   "Parenthesis",
                                   "Power",
                                   "Log",
                                   "Forest",
                                   "LessThan",
                                   "GreaterThan",
                                   "Abs",
                                   "LessThanOrEqual",
                                   "GreaterThanOrEqual",
                                   "Mixed",
                                   "Divide",
                                   "Trig",
                                   "MatrixRow",
                                   "Matrix",
                                   "MatrixDet",
                                   "MatrixInv"};
        // Each name gets the prefix, so "Abs" becomes "type/Abs". The next block names type/Root
        // and type/Trig again; the tests only look keys up or check them one by one, so a repeated
        // key changes no result.
        for (const QString &type : types)
            list << "type/" + type;
        list << "type/Literal/pi"
             << "type/Literal/Im"
             << "type/Literal/Ex"
             << "type/Root"
             << "type/Trig"
             << "type/system"
             << "type/double-inequality"
             << "type/abs-literal";
        for (const char *action :
             {"Abs",           "Det",        "Divide",     "Explain", "Graph",  "GreaterThan",
              "GreaterThanEq", "LessThan",   "LessThanEq", "MathML",  "Matrix", "Mixed",
              "Print",         "Root",       "Save",       "SaveAs",  "Solve",  "SolveAll",
              "Subscript",     "Visibility", "Wizard"})
            list << QStringLiteral("action/") + action;
        list << "button/adv1"
             << "button/adv1/e"
             << "button/adv1/i"
             << "button/adv1/pi"
             << "button/adv2"
             << "button/adv2/cos"
             << "button/adv2/ln"
             << "button/adv2/log"
             << "button/adv2/sin"
             << "button/adv2/tan"
             << "button/adv3";
        list << "toolbar/standard"
             << "toolbar/editor"
             << "toolbar/math"
             << "toolbar/advanced";
        list << "editor/advanced"
             << "editor/advanced/power"
             << "editor/advanced/answers";
        list << "transformation"
             << "transformation/interval"
             << "transformation/log"
             << "transformation/mixed"
             << "transformation/quadratic"
             << "transformation/radical"
             << "transformation/system";
        list << "solve/abs-inequality"
             << "solve/quadratic";
        list << "settings/angle"
             << "settings/arithmetics"
             << "settings/graph"
             << "settings/inequality"
             << "settings/quadratic"
             << "settings/system";
        for (const char *wizard :
             {"basicops", "circle", "ellipse", "functions", "geometry", "graphing", "line",
              "parabola", "polynomials", "prealgebra", "sequences", "statistics"})
            list << QStringLiteral("wizard/") + wizard;
        // None of these keys, nor the release keys below, starts with a prefix that
        // IsFeatureSwitch() knows. That matters for the level keys: in a full build level-college
        // has to be false, so fullLevelSwitchesEveryFeatureOn() must not demand it.
        list << "teacher"
             << "student"
             << "exam"
             << "level-middle-school"
             << "level-high-school"
             << "level-college"
             << "level-full"
             << "level-devel"
             << "main-lang"
             << "package/minimal"
             << "savesettings";
        list << "release/update/host"
             << "release/update/dir"
             << "release/help/exe"
             << "release/techsupport/email"
             << "release/vantoch/url"
             << "release/kestrix/url";
        return list;
    }();
    return keys;
}

// Present only where a package means to override the user's saved level.
const char kOverrideOnlyKey[] = "visibility/default";

// Tells by prefix whether a key turns a feature on or off. "transformation" and "editor/advanced"
// stand without a slash at the end, so the bare keys match as well as longer ones such as
// "transformation/log".
bool IsFeatureSwitch(const QString &key)
{
    static const QStringList prefixes = {"type/",     "action/",        "button/",
                                         "toolbar/",  "transformation", "solve/",
                                         "settings/", "wizard/",        "editor/advanced"};
    // These two have to be sorted out before the loop, because "type/" and "editor/advanced" would
    // match them.
    if (key == "type/NoType" || key == "editor/advanced/answers")
        return false;
    for (const QString &prefix : prefixes)
        if (key.startsWith(prefix))
            return true;
    return false;
}

// Appends the name of every "ac" element in document order and descends into "if" elements
// whatever their condition, so keys of a branch that does not apply to this build are checked too.
// An "ac" without a name attribute adds an empty string, which the caller's vocabulary check then
// refuses.
void CollectNames(const QDomElement &element, QStringList &names)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == "ac")
            names << child.attribute("name");
        else if (child.tagName() == "if")
            CollectNames(child, names);
    }
}

// Fills the shared table in the order main, level, quelvar. A failed QVERIFY2 leaves only this
// helper: the failure is recorded, but the calling test goes on with the table as far as it was
// filled.
void LoadProgramPackages()
{
    QuelvarPackages loader(TestSupport::ProgramDir());
    for (const char *name : {"main.qvp", "level.qvp", "quelvar.qvp"})
        QVERIFY2(loader.Load(QString::fromLatin1(name)), qPrintable(loader.lastError()));
}
} // namespace

class TestProgramPackages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The table is shared by the
    // whole process, so without the clearing a key loaded by an earlier test could hide that a
    // package no longer sets it.
    void init()
    {
        PackageValues().clear();
        ClearPackageLanguage();
    }

    void packerOpensEachPackageAsXml_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::newRow("main") << "main.qvp";
        QTest::newRow("level") << "level.qvp";
        QTest::newRow("quelvar") << "quelvar.qvp";
        // clang-format on
    }

    // Checks a sealed package from the outside: first its leading bytes, then that the packer tool
    // can open it, and last that the XML it gives holds known keys only.
    void packerOpensEachPackageAsXml()
    {
        QFETCH(QString, name);
        const QString packed = TestSupport::ProgramDir() + "/" + name;
        QVERIFY2(QFile::exists(packed), qPrintable(packed));
        QFile raw(packed);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // A file shorter than four bytes fails here as well, since read() then returns fewer bytes
        // than are compared.
        QCOMPARE(raw.read(4), QByteArray("QVP1"));

        // The folder and the opened XML in it are deleted at the end of the test; the QFile
        // reading the XML is declared later and so is closed first.
        QTemporaryDir out;
        const QString xmlPath = out.filePath("opened.xml");
        QProcess packer;
        packer.start(QStringLiteral(QUELVAR_TOOLS_DIR) + "/qvpack", {"open", packed, xmlPath});
        // Waits for at most one minute. The call also returns false when the tool could not be
        // started, so a missing qvpack fails here and not at the exit code.
        QVERIFY(packer.waitForFinished(60000));
        // Asked before the exit code, which means something only after a normal exit.
        QCOMPARE(packer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(packer.exitCode() == 0, packer.readAllStandardError().constData());
        QFile xml(xmlPath);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QDomDocument document;
        QString message;
        QVERIFY2(document.setContent(&xml, false, &message), qPrintable(message));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("package"));
        QStringList names;
        CollectNames(document.documentElement(), names);
        // With no names at all the loop below would pass without having checked anything.
        QVERIFY(!names.isEmpty());
        // One half of the match between packages and vocabulary: no package sets a key that the
        // list lacks. The other half, that each listed key is set, is
        // everyVocabularyKeyHasAValue(). As kOverrideOnlyKey is not in the list, a package that
        // sets it fails here.
        for (const QString &key : qAsConst(names))
            QVERIFY2(Vocabulary().contains(key), qPrintable("not a known key: " + key));
    }

    void everyVocabularyKeyHasAValue()
    {
        LoadProgramPackages();
        // contains() before any reading, which would insert the key.
        for (const QString &key : Vocabulary())
            QVERIFY2(PackageValues().contains(key), qPrintable(key));
        QVERIFY(!PackageValues().contains(kOverrideOnlyKey));
        QCOMPARE(PackageValues().value("package/minimal"), QVariant(true));
        QVERIFY(PackageValues().value("main-lang").toStringList().contains("en"));
        // An int and not a flag; IsFeatureSwitch() leaves this key out, so the full-level test
        // does not read it as one.
        QCOMPARE(PackageValues().value("editor/advanced/answers").type(), QVariant::Int);
        // contains() is content with an empty value, so these texts are checked once more for
        // having some content.
        for (const char *key :
             {"release/update/host", "release/update/dir", "release/help/exe",
              "release/techsupport/email", "release/vantoch/url", "release/kestrix/url"})
            QVERIFY2(!PackageValues().value(key).toString().isEmpty(), key);
    }

    void levelPackageHoldsTheBuildLevel()
    {
        LoadProgramPackages();
        // The level comes from the build configuration, the flags from the packages. For "college"
        // level-college must be true and the other three false; for a level outside the four names
        // below all of them must be false.
        const QString level = QStringLiteral(QUELVAR_BUILD_LEVEL);
        for (const char *name : {"middle-school", "high-school", "college", "full"}) {
            const QString key = QStringLiteral("level-") + name;
            // The type is checked first because toBool() gives false for a missing value too,
            // which would pass for each level other than the built one.
            QCOMPARE(PackageValues().value(key).type(), QVariant::Bool);
            QCOMPARE(PackageValues().value(key).toBool(), level == QLatin1String(name));
        }
        // Only the type is fixed here; either value passes.
        QCOMPARE(PackageValues().value("level-devel").type(), QVariant::Bool);
    }

    void fullLevelSwitchesEveryFeatureOn()
    {
        LoadProgramPackages();
        if (!PackageValues().value("level-full").toBool())
            QSKIP("this build is not of the full level");
        for (const QString &key : Vocabulary())
            if (IsFeatureSwitch(key))
                QVERIFY2(PackageValues().value(key).toBool(), qPrintable(key));
    }

    // Both audiences have the exam menu: a student takes exams there.
    void examMenuForBothAudiences()
    {
        LoadProgramPackages();
        QCOMPARE(PackageValues().value("teacher"), QVariant(true));
        QCOMPARE(PackageValues().value("exam"), QVariant(true));

        // -student is applied after main.qvp and level.qvp, before quelvar.qvp.
        PackageValues().clear();
        QuelvarPackages loader(TestSupport::ProgramDir());
        QVERIFY(loader.Load("main.qvp"));
        QVERIFY(loader.Load("level.qvp"));
        // Set between the loads, so that quelvar.qvp is read with teacher already false. The
        // checks below show that it neither turns teacher on again nor withholds exam.
        PackageValues()["teacher"] = false;
        QVERIFY(loader.Load("quelvar.qvp"));
        QCOMPARE(PackageValues().value("teacher"), QVariant(false));
        QCOMPARE(PackageValues().value("exam"), QVariant(true));
    }

    void startupSetLoadsFromTheProgramFolder()
    {
        // init() has emptied the table, so package/minimal can only come from the three loads made
        // here.
        QuelvarPackages loader(TestSupport::ProgramDir());
        QVERIFY(loader.Load("main.qvp"));
        QVERIFY(loader.Load("level.qvp"));
        QVERIFY2(loader.LoadStartupSet(), qPrintable(loader.lastError()));
        QVERIFY(PackageValues().value("package/minimal").toBool());
    }
};

QTEST_MAIN(TestProgramPackages)
#include "tst_programpackages.moc"
