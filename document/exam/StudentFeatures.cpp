// The student feature file: a package that switches features off for students.
#include "document/exam/StudentFeatures.h"

#include "app/PackageCodec.h"

#include <QSaveFile>

namespace {

// Nothing is escaped here, so name, type and value must not contain characters that XML reserves.
// The callers in this file pass plain literals.
QByteArray Entry(const char *name, const char *type, const char *value)
{
    return QByteArray(" <ac name=\"") + name + "\" type=\"" + type + "\">" + value + "</ac>\n";
}

} // namespace

QByteArray StudentFeaturePackage(const StudentFeatures &features)
{
    QByteArray text = "<!DOCTYPE QuelvarPackage4.5>\n<package name=\"student\">\n";
    // The comparisons with >= make the levels cumulative: NoTransformations passes all three tests
    // and writes 4 + 1 + 1 = 6 entries, NoFinalSolution writes 5.
    if (features.level >= StudentFeatures::NoStepsNorExplanations) {
        text += Entry("action/Solve", "bool", "false");
        text += Entry("action/Explain", "bool", "false");
        text += Entry("action/Visibility", "bool", "false");
        text += Entry("visibility/default", "int", "0");
    }
    if (features.level >= StudentFeatures::NoFinalSolution)
        text += Entry("action/SolveAll", "bool", "false");
    if (features.level >= StudentFeatures::NoTransformations)
        text += Entry("transformation", "bool", "false");
    // An entry is written only to switch something off. A choice that leaves everything on gives a
    // package element without entries.
    if (!features.saving) {
        text += Entry("action/Save", "bool", "false");
        text += Entry("action/SaveAs", "bool", "false");
    }
    if (!features.printing)
        text += Entry("action/Print", "bool", "false");
    if (!features.saveSettings)
        text += Entry("savesettings", "bool", "false");
    text += "</package>\n";
    return text;
}

bool WriteStudentFeatureFile(const QString &path, const StudentFeatures &features)
{
    const QByteArray sealed = SealPackage(StudentFeaturePackage(features));
    // An empty result counts as failure and returns before the target is opened, so a file already
    // at path stays.
    if (sealed.isEmpty())
        return false;
    // Written whole or not at all, so a failed write leaves no broken file
    // that a student installation would load.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure too. Cancelling drops the temporary data and keeps an
    // earlier file.
    if (file.write(sealed) != sealed.size()) {
        file.cancelWriting();
        return false;
    }
    // The data reaches path here, so the result of commit decides whether the file was written.
    return file.commit();
}
