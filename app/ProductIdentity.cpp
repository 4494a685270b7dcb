// The product's names, captions and update addresses, built once at start-up.
#include "app/ProductIdentity.h"

#include "app/PackageValues.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Composes the product's names and captions from fixed texts, the package value table and the
// command-line options, and keeps them in global strings. BuildProductIdentity fills those
// strings, taking the level texts from BuildLevelTexts and the development prefix from
// DevelopmentCaptionPrefix. It has to run after the packages are loaded, because level and
// audience are read through PackageFlag, and after a translator is installed, because each text is
// translated once, at the moment of the call. The remaining functions derive the update address
// from the same table and the local paths from the data folder and ProgramName.
const char kFixedName[] = "Quelvar";
// Goes into both ProgramVersion and the window caption's suffix, so the two cannot differ.
const char kVersion[] = "5.1 rc1";

// Title and caption of the first level value that reads true; both stay
// empty when none does.
void BuildLevelTexts(bool teacher)
{
    // The clearing makes a repeated build start afresh: the full level sets no title, and with no
    // level flag on neither text is assigned, so old values would otherwise stay.
    ProgramLevelTitle.clear();
    ProgramLevelCaption.clear();
    // The order decides when several level flags are on: middle school wins over high school, then
    // college, then full.
    if (PackageFlag("level-middle-school")) {
        ProgramLevelTitle = QCoreApplication::translate("Quelvar", "Middle School");
        // The %1 stays in the stored caption; whoever displays it has to put the application name
        // in.
        ProgramLevelCaption =
            teacher ? QCoreApplication::translate(
                          "Quelvar", "Middle School\n%1\nfor Teachers",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.")
                    : QCoreApplication::translate(
                          "Quelvar", "Middle School\n%1\nfor Students",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.");
    } else if (PackageFlag("level-high-school")) {
        ProgramLevelTitle = QCoreApplication::translate("Quelvar", "High School");
        ProgramLevelCaption =
            teacher ? QCoreApplication::translate(
                          "Quelvar", "High School\n%1\nfor Teachers",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.")
                    : QCoreApplication::translate(
                          "Quelvar", "High School\n%1\nfor Students",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.");
    } else if (PackageFlag("level-college")) {
        ProgramLevelTitle = QCoreApplication::translate("Quelvar", "College");
        ProgramLevelCaption =
            teacher ? QCoreApplication::translate(
                          "Quelvar", "College\n%1\nfor Teachers",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.")
                    : QCoreApplication::translate(
                          "Quelvar", "College\n%1\nfor Students",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.");
    } else if (PackageFlag("level-full")) {
        // The full level has no name of its own, so only the caption is set and ProgramLevelTitle
        // stays empty.
        ProgramLevelCaption =
            teacher ? QCoreApplication::translate(
                          "Quelvar", "%1\nfor Teachers",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.")
                    : QCoreApplication::translate(
                          "Quelvar", "%1\nfor Students",
                          "NOTE: It is the complete application name. %1 is the application name "
                          "and must be kept in a single line alone. Please use Upper-case for "
                          "important words like in English. Do not remove the end-of-line marks "
                          "('\n'). Change the lines order as needed in your language.");
    }
}
} // namespace

// Usable before the build, but initialised at run time, so static initialisers in other source
// files must not rely on these strings. Audience and level texts start empty.
QString ProgramName = QString::fromLatin1(kFixedName);
QString ProgramCaption = QString::fromLatin1(kFixedName);
QString ProgramAudience;
QString ProgramLevelTitle;
QString ProgramLevelCaption;
QString ProgramFullName = QString::fromLatin1(kFixedName);
QString ProgramWindowCaption = QString::fromLatin1(kFixedName);
QString ProgramTitle = QString::fromLatin1(kFixedName);
// The build does not touch this one; it keeps the version even where the window caption drops it.
QString ProgramVersion = QString::fromLatin1(kVersion);

// With level "full", lang "en" and the teacher flag off this gives "[full/student/en] ". The
// audience word is deliberately a plain literal, so it stays English in every interface language.
QString DevelopmentCaptionPrefix(const ProductIdentityOptions &options)
{
    const QString audience =
        PackageFlag("teacher") ? QStringLiteral("teacher") : QStringLiteral("student");
    // The three-argument arg substitutes in one pass, so a percent sign in an option given by the
    // user is not taken for a placeholder.
    return QStringLiteral("[%1/%2/%3] ").arg(options.level, audience, options.lang);
}

// Prefix and suffix are worked out first and then cleared by the release and demo options, so the
// order of these steps matters. For a teacher in the development level with default options the
// window caption becomes "[full/teacher/en] Quelvar for Teachers - 5.1 rc1"; with release set it
// is just "Quelvar for Teachers".
void BuildProductIdentity(const ProductIdentityOptions &options)
{
    QString prefix;
    QString suffix = QStringLiteral(" - ") + QString::fromLatin1(kVersion);
    if (PackageFlag("level-devel"))
        prefix = DevelopmentCaptionPrefix(options);
    const bool teacher = PackageFlag("teacher");
    ProgramAudience = teacher ? QCoreApplication::translate("Quelvar", "for Teachers")
                              : QCoreApplication::translate("Quelvar", "for Students");
    BuildLevelTexts(teacher);
    if (options.release) {
        prefix.clear();
        suffix.clear();
    }
    // Assigned again so that a build without the demo option undoes the name left by an earlier
    // demo build.
    ProgramName = QString::fromLatin1(kFixedName);
    // Comes after the audience and the decorations are set, because a demo drops all three, with
    // or without release. The level texts are left as they are.
    if (options.demo) {
        ProgramName = QCoreApplication::translate("Quelvar", "Algebra Demo");
        ProgramAudience.clear();
        prefix.clear();
        suffix.clear();
    }
    // Needs the final name and audience, so it stays below the demo branch; the two assignments
    // that follow build on it.
    ProgramFullName = ProgramName + QLatin1Char(' ') + ProgramAudience;
    ProgramWindowCaption = prefix + ProgramFullName + suffix;
    ProgramTitle = ProgramFullName;
    ProgramCaption = ProgramName;
}

// Needs the packages loaded, since host and folder come from the value table. The result ends in a
// slash, so a file name can be appended directly.
QString UpdateBaseUrl()
{
    // Installers fetched from here are run, so the address is always HTTPS.
    return QStringLiteral("https://%1/%2/%3")
        .arg(PackageValues()[QStringLiteral("release/update/host")].toString(),
             PackageValues()[QStringLiteral("release/update/dir")].toString(),
             QStringLiteral("win/beta/"));
}

// The folder name is fixed rather than taken from ProgramName, so demo and normal runs share one
// folder.
QString ProgramDataFolder()
{
    const QString folder = Platform::LocalDataFolder() + QStringLiteral("/Quelvar");
    // Creates missing parents as well and does nothing harmful when the folder exists. The path is
    // returned even if creation fails, so a caller notices only when it uses the folder.
    QDir().mkpath(folder);
    return folder;
}

// Follows ProgramName, so call it after the build: "Quelvar Update.exe" normally, "Algebra Demo
// Update.exe" in an untranslated demo.
QString UpdateInstallerPath(const QString &userDataFolder)
{
    // The slash is added here, which fits a folder without a trailing one, as ProgramDataFolder
    // returns it.
    return QStringLiteral("%1/%2 Update.exe").arg(userDataFolder, ProgramName);
}

// Differs from the update's path only in the last word, so both downloads can lie in the same
// folder.
QString TutorsInstallerPath(const QString &userDataFolder)
{
    return QStringLiteral("%1/%2 Tutors.exe").arg(userDataFolder, ProgramName);
}
