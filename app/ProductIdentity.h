// The product's names, captions and update addresses, built once at start-up.
#pragma once

#include <QString>

// Program-wide texts; they hold their initial values until
// BuildProductIdentity runs.
extern QString ProgramName;
extern QString ProgramCaption;
extern QString ProgramAudience;
extern QString ProgramLevelTitle;
extern QString ProgramLevelCaption;
extern QString ProgramFullName;
extern QString ProgramWindowCaption;
extern QString ProgramTitle;
extern QString ProgramVersion;

// The command-line options that the identity depends on.
struct ProductIdentityOptions
{
    QString level = QStringLiteral("full"); // the "level" option as given
    QString lang = QStringLiteral("en");    // the "lang" option as given
    bool demo = false;
    bool release = false;
};

// Builds every text above from the package values and the options.
void BuildProductIdentity(const ProductIdentityOptions &options);
// "[level/audience/lang] " shown in front of development-level captions.
QString DevelopmentCaptionPrefix(const ProductIdentityOptions &options);
// The update server's folder for this build; file names are appended to it.
QString UpdateBaseUrl();
// The per-user data folder of the program (created when missing).
QString ProgramDataFolder();
// Where a downloaded program update and demo-movie installer are saved.
QString UpdateInstallerPath(const QString &userDataFolder);
QString TutorsInstallerPath(const QString &userDataFolder);
