// The student feature file: the package text of each choice and the sealed file.
#include "app/PackageCodec.h"
#include "document/exam/EnabledFeaturesDialog.h"
#include "document/exam/StudentFeatures.h"

#include "ui_EnabledFeaturesDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The expected packages are put together from these pieces and compared byte by byte, so the
// leading spaces, the line breaks and the order of the entries all count.
const char *const kHead = "<!DOCTYPE QuelvarPackage4.5>\n<package name=\"student\">\n";
// These four entries go together: the first level below all features already writes the whole
// group.
const char *const kSteps = " <ac name=\"action/Solve\" type=\"bool\">false</ac>\n"
                           " <ac name=\"action/Explain\" type=\"bool\">false</ac>\n"
                           " <ac name=\"action/Visibility\" type=\"bool\">false</ac>\n"
                           " <ac name=\"visibility/default\" type=\"int\">0</ac>\n";
const char *const kSolveAll = " <ac name=\"action/SolveAll\" type=\"bool\">false</ac>\n";
const char *const kTransformation = " <ac name=\"transformation\" type=\"bool\">false</ac>\n";
// Three choices stand behind these four entries, because saving covers both Save and SaveAs.
const char *const kOptions = " <ac name=\"action/Save\" type=\"bool\">false</ac>\n"
                             " <ac name=\"action/SaveAs\" type=\"bool\">false</ac>\n"
                             " <ac name=\"action/Print\" type=\"bool\">false</ac>\n"
                             " <ac name=\"savesettings\" type=\"bool\">false</ac>\n";
const char *const kTail = "</package>\n";

} // namespace

// A StudentFeatures value is followed from the dialog's choice through its package text to the
// sealed file. A package lists only what is switched off, so full features give just the head and
// the tail.
class StudentFeaturesTest : public QObject
{
    Q_OBJECT
private slots:
    void packageOfEachLevel_data();
    void packageOfEachLevel();
    void everyOptionOffAddsItsEntriesLast();
    void dialogDefaultsGiveAnEmptyPackage();
    void writtenFileOpensAsThePackage();
    void unwritableFileIsAFailure();
};

void StudentFeaturesTest::packageOfEachLevel_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("entries");
    // The levels build on each other: every further row keeps the entries of the row before and
    // appends its own group.
    QTest::newRow("all features") << int(StudentFeatures::AllFeatures) << QByteArray();
    QTest::newRow("no steps") << int(StudentFeatures::NoStepsNorExplanations) << QByteArray(kSteps);
    QTest::newRow("no final solution") << int(StudentFeatures::NoFinalSolution)
                                       << QByteArray(kSteps) + kSolveAll;
    QTest::newRow("no transformations") << int(StudentFeatures::NoTransformations)
                                        << QByteArray(kSteps) + kSolveAll + kTransformation;
    // clang-format on
}

void StudentFeaturesTest::packageOfEachLevel()
{
    QFETCH(int, level);
    QFETCH(QByteArray, entries);
    // The options keep their defaults here. As no option entries are expected at any level,
    // saving, printing and saving of settings must be on by default.
    StudentFeatures features;
    features.level = StudentFeatures::Level(level);
    QCOMPARE(StudentFeaturePackage(features), QByteArray(kHead) + entries + kTail);
}

void StudentFeaturesTest::everyOptionOffAddsItsEntriesLast()
{
    StudentFeatures features;
    features.level = StudentFeatures::NoTransformations;
    // With the strictest level and all options off, every entry appears once, and the options
    // follow the entries of the level.
    features.saving = features.printing = features.saveSettings = false;
    QCOMPARE(StudentFeaturePackage(features),
             QByteArray(kHead) + kSteps + kSolveAll + kTransformation + kOptions + kTail);
}

void StudentFeaturesTest::dialogDefaultsGiveAnEmptyPackage()
{
    EnabledFeaturesDialog dialog;
    // An untouched dialog must restrict nothing, so the package has no entries.
    QCOMPARE(StudentFeaturePackage(dialog.Choice()), QByteArray(kHead) + kTail);
    // Checking one radio button has to uncheck the default one, otherwise Choice() could find two
    // levels set at once.
    dialog.form->noFinalSolutionRB->setChecked(true);
    QVERIFY(!dialog.form->allFeaturesRB->isChecked());
    dialog.form->printingCB->setChecked(false);
    const StudentFeatures choice = dialog.Choice();
    QCOMPARE(choice.level, StudentFeatures::NoFinalSolution);
    // Only the box that was cleared may change, which would reveal a check box tied to the wrong
    // field.
    QVERIFY(choice.saving && !choice.printing && choice.saveSettings);
}

void StudentFeaturesTest::writtenFileOpensAsThePackage()
{
    // The temporary folder removes itself and the file in it when the test ends, also after a
    // failed check.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("student.qvf"));
    StudentFeatures features;
    features.level = StudentFeatures::NoStepsNorExplanations;
    // One level and one option are combined, so the file holds entries of both kinds.
    features.saving = false;
    QVERIFY(WriteStudentFeatureFile(path, features));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with this marker and not with the XML head, so it has to go through
    // OpenPackage() before its text can be compared.
    QVERIFY(bytes.startsWith("QVP1"));
    QByteArray document;
    // The result is checked first, since document holds the package text only if opening
    // succeeded.
    QCOMPARE(OpenPackage(bytes, &document), PackageOpenResult::Opened);
    QCOMPARE(document, QByteArray(kHead) + kSteps +
                           " <ac name=\"action/Save\" type=\"bool\">false</ac>\n"
                           " <ac name=\"action/SaveAs\" type=\"bool\">false</ac>\n" +
                           kTail);
}

void StudentFeaturesTest::unwritableFileIsAFailure()
{
    QTemporaryDir folder;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString path = folder.filePath(QStringLiteral("missing/student.qvf"));
    QVERIFY(!WriteStudentFeatureFile(path, StudentFeatures()));
    // A failure must also leave nothing behind at the path.
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(StudentFeaturesTest)
#include "tst_studentfeatures.moc"
