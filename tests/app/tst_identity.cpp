// Product identity texts and update addresses.
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"

#include <QtTest>

class TestIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init() { PackageValues().clear(); }

    void initialValues()
    {
        // Nothing has built the texts yet in this process.
        QCOMPARE(ProgramName, QStringLiteral("Quelvar"));
        QCOMPARE(ProgramCaption, QStringLiteral("Quelvar"));
        QCOMPARE(ProgramFullName, QStringLiteral("Quelvar"));
        QCOMPARE(ProgramWindowCaption, QStringLiteral("Quelvar"));
        QCOMPARE(ProgramTitle, QStringLiteral("Quelvar"));
        QCOMPARE(ProgramVersion, QStringLiteral("5.1 rc1"));
        QVERIFY(ProgramAudience.isEmpty());
        QVERIFY(ProgramLevelTitle.isEmpty());
        QVERIFY(ProgramLevelCaption.isEmpty());
    }

    void build_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("trueKeys");
        QTest::addColumn<QString>("levelOption");
        QTest::addColumn<QString>("langOption");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("release");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("windowCaption");
        QTest::addColumn<QString>("levelTitle");
        QTest::addColumn<QString>("levelCaption");

        QTest::newRow("high-school student")
            << QStringList{"level-high-school"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Students" << "Quelvar for Students - 5.1 rc1" << "High School" << "High School\n%1\nfor Students";
        QTest::newRow("high-school student, release")
            << QStringList{"level-high-school"} << "full" << "en" << false << true << "Quelvar"
            << "Quelvar for Students" << "Quelvar for Students" << "High School" << "High School\n%1\nfor Students";
        QTest::newRow("middle-school teacher")
            << QStringList{"level-middle-school", "teacher"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Teachers" << "Quelvar for Teachers - 5.1 rc1" << "Middle School" << "Middle School\n%1\nfor Teachers";
        QTest::newRow("college teacher")
            << QStringList{"level-college", "teacher"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Teachers" << "Quelvar for Teachers - 5.1 rc1" << "College" << "College\n%1\nfor Teachers";
        QTest::newRow("full level has no title")
            << QStringList{"level-full"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Students" << "Quelvar for Students - 5.1 rc1" << "" << "%1\nfor Students";
        QTest::newRow("first true level wins")
            << QStringList{"level-full", "level-high-school"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Students" << "Quelvar for Students - 5.1 rc1" << "High School" << "High School\n%1\nfor Students";
        QTest::newRow("no level")
            << QStringList{"teacher"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Teachers" << "Quelvar for Teachers - 5.1 rc1" << "" << "";
        QTest::newRow("development prefix uses the option text")
            << QStringList{"level-devel", "level-high-school"} << "hs" << "es" << false << false << "Quelvar"
            << "Quelvar for Students" << "[hs/student/es] Quelvar for Students - 5.1 rc1" << "High School" << "High School\n%1\nfor Students";
        QTest::newRow("development teacher")
            << QStringList{"level-devel", "teacher", "level-full"} << "full" << "en" << false << false << "Quelvar"
            << "Quelvar for Teachers" << "[full/teacher/en] Quelvar for Teachers - 5.1 rc1" << "" << "%1\nfor Teachers";
        QTest::newRow("development, release")
            << QStringList{"level-devel", "teacher"} << "full" << "en" << false << true << "Quelvar"
            << "Quelvar for Teachers" << "Quelvar for Teachers" << "" << "";
        QTest::newRow("demo and release")
            << QStringList{"level-devel", "teacher", "level-college"} << "co" << "en" << true << true << "Algebra Demo"
            << "Algebra Demo " << "Algebra Demo " << "College" << "College\n%1\nfor Teachers";
        // clang-format on
    }

    void build()
    {
        QFETCH(QStringList, trueKeys);
        QFETCH(QString, levelOption);
        QFETCH(QString, langOption);
        QFETCH(bool, demo);
        QFETCH(bool, release);
        for (const QString &key : trueKeys)
            PackageValues()[key] = true;
        ProductIdentityOptions options;
        options.level = levelOption;
        options.lang = langOption;
        options.demo = demo;
        options.release = release;
        BuildProductIdentity(options);

        QTEST(ProgramName, "name");
        QCOMPARE(ProgramCaption, ProgramName);
        QTEST(ProgramFullName, "fullName");
        QCOMPARE(ProgramTitle, ProgramFullName);
        QTEST(ProgramWindowCaption, "windowCaption");
        QTEST(ProgramLevelTitle, "levelTitle");
        QTEST(ProgramLevelCaption, "levelCaption");
        QCOMPARE(ProgramVersion, QStringLiteral("5.1 rc1"));
    }

    void developmentCaptionPrefix()
    {
        ProductIdentityOptions options;
        options.level = "hs";
        options.lang = "es";
        QCOMPARE(DevelopmentCaptionPrefix(options), QStringLiteral("[hs/student/es] "));
        PackageValues()["teacher"] = true;
        QCOMPARE(DevelopmentCaptionPrefix(ProductIdentityOptions()),
                 QStringLiteral("[full/teacher/en] "));
    }

    void updateAddresses()
    {
        PackageValues()["release/update/host"] = QStringLiteral("updates.example.org");
        PackageValues()["release/update/dir"] = QStringLiteral("quelvar");
        QCOMPARE(UpdateBaseUrl(), QStringLiteral("https://updates.example.org/quelvar/win/beta/"));
        PackageValues()["release/update/dir"] = QString();
        QCOMPARE(UpdateBaseUrl(), QStringLiteral("https://updates.example.org//win/beta/"));

        BuildProductIdentity(ProductIdentityOptions());
        QCOMPARE(UpdateInstallerPath("/home/u/.local/share/Quelvar"),
                 QStringLiteral("/home/u/.local/share/Quelvar/Quelvar Update.exe"));
        QCOMPARE(TutorsInstallerPath("/data"), QStringLiteral("/data/Quelvar Tutors.exe"));
        ProductIdentityOptions demo;
        demo.demo = true;
        BuildProductIdentity(demo);
        QCOMPARE(UpdateInstallerPath("/data"), QStringLiteral("/data/Algebra Demo Update.exe"));
    }
};

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"
