// The application object: options, language, instance guards, splash screen and support links.
#pragma once

#include "app/LanguageInfo.h"
#include "startup/CommandLineOptions.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <memory>

class ExamLockFile;
class InstanceMutex;
class QuelvarSplashScreen;

class Quelvar : public QApplication
{
    Q_OBJECT
public:
    // Builds the application, takes the options out of argv (argc shrinks),
    // picks the language from the options or the main package and installs
    // its translation. A missing translation shows a box and ends the
    // process with exit code 1.
    Quelvar(int &argc, char **argv);
    ~Quelvar() override;

    // The one application object; null before it exists and after it is gone.
    static Quelvar *instance();
    // True when the translation of the chosen language could not be loaded;
    // the box has been shown and start-up must end with exit code 1.
    bool translationMissing() const;

    // The main window, and how it opens a file handed over by the desktop
    // (file-open events wait until it exists).
    void setMainWidget(QWidget *window, std::function<void(const QString &)> fileOpener);
    QWidget *mainWidget() const;

    // Options of this run. Without an application object (tests) they come
    // from a process-wide set that the caller may fill.
    static CommandLineOptions &Options();
    static bool isOptionSet(const QString &name);
    static QString optionValue(const QString &name);

    // The selected language; English when no application object exists.
    static const LanguageInfo &Language();
    // The English name of the code in front of the first '_', lower case;
    // for a code outside the table the default, or text when it is null.
    static QString LanguageName(const QString &text, const QString &defaultName = QString());
    static QString MissingTranslationText(const QString &locale);
    // The date and time in the selected language.
    static QString FormatDateTime(const QDateTime &dateTime);

    // Created on first use, shown by the caller.
    QuelvarSplashScreen *SplashScreen();
    // The large tool-button icon of that name in the selected language.
    static QIcon ToolButtonIcon(const QString &name);

    // The per-user data folder (created when missing).
    static QString UserDataFolder();
    // Opens a file, program or web page through the desktop.
    static bool ShellOpen(const QString &file, const QStringList &arguments, const QString &folder);

    void CreateInstanceMutex();
    InstanceMutex &Mutex();
    ExamLockFile &ExamLock();

public slots:
    void emailTechSupport();
    void openManual();
    void openVantochURL();
    void openKestrixURL();

protected:
    bool event(QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The support mail's subject for the level title, full name, version,
// program name and language option (blank runs and empty brackets closed up).
QString TechSupportSubject(const QString &levelTitle, const QString &fullName,
                           const QString &version, const QString &programName, const QString &lang);
QString TechSupportBody();
// Hands the support mail to the desktop's mail program; when none takes it,
// a box says so and gives the address to write to. False then.
bool ComposeSupportMail(const QString &address, const QString &subject);
