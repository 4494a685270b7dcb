// Program entry: the start-up sequence from options to the event loop.
#include "app/LogCategories.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/QuelvarPackages.h"
#include "platform/ExamLockFile.h"
#include "startup/Quelvar.h"
#include "startup/QuelvarSplashScreen.h"
#include "startup/Startup.h"
#include "ui/MessageBox.h"
#include "window/AboutBox.h"
#include "window/ApplicationWindow.h"
#include "wizard/WizardCatalogue.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// main returns this result directly, so a failed load ends the run with exit code 1. It is called
// straight after the failing load, while lastError() still describes that failure.
int PackageError(const QuelvarPackages &packages)
{
    MessageBox::Critical(ProgramCaption, QCoreApplication::translate("ApplicationDialogMessage",
                                                                     "Error loading %1\n%2")
                                             .arg(ProgramName, packages.lastError()));
    return 1;
}

// False when the chosen language may not run here.
bool LanguageAllowed()
{
    const QStringList allowed = PackageValues()[QStringLiteral("main-lang")].toStringList();
    const LanguageInfo &language = Quelvar::Language();
    qCDebug(lcStartup, "allowed lang  : %s", qPrintable(allowed.join(QStringLiteral(", "))));
    qCDebug(lcStartup, "selected lang : '%s (%s)'", qPrintable(language.Locale()),
            qPrintable(language.Code()));
    // The locale or the code is enough, compared exactly and case-sensitively: for a language with
    // locale "en_US" and code "en", a list holding just "en" lets it pass. A missing or empty list
    // refuses every language.
    if (allowed.contains(language.Locale()) || allowed.contains(language.Code()))
        return true;
    MessageBox::Critical(ProgramCaption,
                         QStringLiteral("[NA] ") +
                             QCoreApplication::translate(
                                 "ApplicationDialogMessage",
                                 "The English translation is not available",
                                 "NOTE: please translate 'English' by the current language"));
    // Outside development the error box is the last word. A missing "level-devel" value reads as
    // false and so refuses as well.
    if (!PackageValues()[QStringLiteral("level-devel")].toBool())
        return false;
    MessageBox question(
        ProgramCaption,
        QStringLiteral("DEVELOPMENT: lang was set to '%1', but this is not in the list of allowed "
                       "languages. Continue anyway?")
            .arg(Quelvar::optionValue(QStringLiteral("lang"))),
        QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, 0, nullptr);
    // Any answer but Yes makes main leave with exit code 1.
    return question.Run() == QMessageBox::Yes;
}

// Runs before the splash screen is shown and the main window is made, so a refusal has nothing to
// tear down. The reason is told here; main only returns 1.
bool TakeSharedExamLock(Quelvar &application)
{
    // The same lock object is later handed to the window as start.examLock, so both work on one
    // lock held by the application object.
    ExamLockFile &lock = application.ExamLock();
    if (lock.ReopenShared())
        return true;
    if (lock.lastFailure() == ExamLockFile::Failure::HeldByOther) {
        MessageBox::Critical(ProgramCaption, QCoreApplication::translate(
                                                 "ApplicationDialogMessage",
                                                 "Cannot open other instances of %1\nwhile a "
                                                 "test is being taken.")
                                                 .arg(ProgramName));
    } else {
        // Not a running exam: saying so would send the user looking for one.
        MessageBox::Critical(ProgramCaption,
                             QCoreApplication::translate("ApplicationDialogMessage",
                                                         "Cannot open the lock file %1:\n%2")
                                 .arg(lock.path(), lock.errorText()));
    }
    return false;
}

// Carries out the one parsed command on the finished window. There is no default branch: a new
// Kind does nothing until it gets a case here.
void RunCommand(ApplicationWindow &window, const StartupCommand &command)
{
    switch (command.kind) {
    case StartupCommand::None:
        // The window stays up without a workspace; the check for tabs in main looks only at the
        // two kinds that open a file directly.
        break;
    case StartupCommand::NewWorksheet:
        window.NewWorksheet();
        break;
    case StartupCommand::NewProblemSet:
        window.NewExam();
        break;
    case StartupCommand::NewTemplate:
        window.NewTemplate();
        break;
    case StartupCommand::InstantiateTemplate:
        window.InstantiateTemplateFile(command.argument);
        break;
    case StartupCommand::ImportProblems:
        window.ImportProblemFile(command.argument);
        break;
    case StartupCommand::Wizard:
        // An unknown topic opens no page.
        if (WizardFactory *factory = findWizardFactory(command.argument))
            window.OpenWorkspaceTabs(factory);
        break;
    case StartupCommand::RemoveTemporaryFile:
        // Registered before opening, so the file is already listed for removal even when
        // OpenFile() cannot open it.
        window.Files().RemoveOnClose(command.argument);
        window.OpenFile(command.argument, QString(), QString(), false);
        break;
    case StartupCommand::OpenFile:
        // Only this command passes on the caption, context and read-only options; the temporary
        // file above is opened with empty texts and writable.
        window.OpenFile(command.argument, Quelvar::optionValue(QStringLiteral("filecaption")),
                        Quelvar::optionValue(QStringLiteral("filecontext")),
                        Quelvar::isOptionSet(QStringLiteral("readonly")));
        break;
    }
}

// The development action -about: the About box beside the splash screen,
// so both can be checked together; no main window is made.
int ShowAboutBeside(QuelvarSplashScreen *splash)
{
    auto *about = new AboutBox(nullptr); // deletes itself when closed
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is left + width - 1, so a 1920 x 1080 screen at 0,0 gives cx = 1919 / 2 = 959
    // and cy = 539, and the box goes to 366,344. Adding left and top keeps this right for a screen
    // that does not start at 0,0.
    const int cx = (screen.left() + screen.right()) / 2;
    const int cy = (screen.top() + screen.bottom()) / 2;
    about->move(cx - 593, cy - 195);
    // Blocks until the box is closed, which also deletes it, so about must not be touched
    // afterwards.
    about->exec();
    splash->close();
    return 1;
}

} // namespace

// The order of the steps matters: options and package values are settled first, then the product
// identity, the exam lock, the remaining packages, the window and the command. Later steps read
// what earlier ones stored in PackageValues().
int main(int argc, char *argv[])
{
    // Comes first because the translations, message boxes and option queries below need the
    // application object.
    Quelvar application(argc, argv);
    if (application.translationMissing())
        return 1;
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    QuelvarPackages packages(QCoreApplication::applicationDirPath());
    // These two are enough for the language check and the level flags; the rest waits for
    // LoadStartupSet(), once the splash screen is up. If main.qvp fails, level.qvp is not tried,
    // so lastError() tells of the first failure.
    if (!packages.Load(QStringLiteral("main.qvp")) || !packages.Load(QStringLiteral("level.qvp")))
        return PackageError(packages);

    if (!LanguageAllowed())
        return 1;

    // The option can only take the teacher value away. It is applied before the development
    // options, which may set that value again.
    if (Quelvar::isOptionSet(QStringLiteral("student")))
        PackageValues()[QStringLiteral("teacher")] = false;
    if (PackageValues()[QStringLiteral("level-devel")].toBool()) {
        const int exitCode = HandleDevelopmentOptions();
        // Zero is a finished action too and ends the program; only a negative result lets start-up
        // go on.
        if (exitCode >= 0)
            return exitCode;
    }
    // Derived last, after both option steps have had their say on "teacher", so the two values are
    // always opposites here. A missing "teacher" value counts as student.
    PackageValues()[QStringLiteral("student")] =
        !PackageValues()[QStringLiteral("teacher")].toBool();

    ProductIdentityOptions identity;
    identity.level = Quelvar::optionValue(QStringLiteral("level"));
    identity.lang = Quelvar::optionValue(QStringLiteral("lang"));
    identity.demo = Quelvar::isOptionSet(QStringLiteral("demo"));
    identity.release = Quelvar::isOptionSet(QStringLiteral("release"));
    BuildProductIdentity(identity);

    if (!TakeSharedExamLock(application))
        return 1;

    QuelvarSplashScreen *splash = application.SplashScreen();
    splash->show();
    splash->showMessage(
        QCoreApplication::translate("ApplicationInitialization", "Loading packages..."));
    // No event loop runs yet; without this call the splash screen might not be painted before the
    // loading below blocks.
    QCoreApplication::processEvents();

    if (!packages.LoadStartupSet())
        return PackageError(packages);
    qCDebug(lcStartup, "support email : %s",
            qPrintable(PackageValues()[QStringLiteral("release/techsupport/email")].toString()));

    // Handled here and not with the other development options, because it needs the splash screen
    // already on display.
    if (PackageValues()[QStringLiteral("level-devel")].toBool() &&
        Quelvar::isOptionSet(QStringLiteral("about")))
        return ShowAboutBeside(splash);

    // The window goes before the loader and the application object.
    WindowStart start;
    start.progress = [splash](const QString &text) { splash->showMessage(text); };
    start.finish = [splash](QWidget *window) { splash->finish(window); };
    ReadWindowOptions(start);
    start.languageCode = Quelvar::Language().Code();
    // Both pointers lead into the application object, which is declared before the window and
    // therefore outlives it. The same holds for the references captured by the support callbacks.
    start.instanceMutex = &application.Mutex();
    start.examLock = &application.ExamLock();
    start.support.manual = [&application] { application.openManual(); };
    start.support.techSupport = [&application] { application.emailTechSupport(); };
    start.support.liveHelp = [&application] { application.openKestrixURL(); };
    auto window = std::make_unique<ApplicationWindow>(start);
    // The callback holds a reference to the unique_ptr itself, so it must be withdrawn before
    // window is reset; a file arriving later would go through a null pointer.
    application.setMainWidget(window.get(), [&window](const QString &file) {
        window->OpenFile(file, QString(), QString(), false);
    });
    // The application object has taken the options out of argv.
    QStringList arguments;
    // Index 0 is the program path, which ParseStartupCommand() does not expect.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartupCommand command = ParseStartupCommand(arguments);
    RunCommand(*window, command);
    // A file that opens nothing leaves no empty program behind its message.
    if ((command.kind == StartupCommand::OpenFile ||
         command.kind == StartupCommand::RemoveTemporaryFile) &&
        !window->Tabs()) {
        window->close();
        // Withdraws the callback before the window it uses is destroyed.
        application.setMainWidget(nullptr, {});
        window.reset();
        return 1;
    }

    // Process tests start the whole program and need it to end by itself
    // once it is up; users never set this.
    if (qEnvironmentVariableIsSet("QUELVAR_QUIT_AFTER_START"))
        QTimer::singleShot(0, window.get(), [&window] {
            // Nobody is there to answer a save question, and the workspace
            // opened by the start-up command holds nothing to keep.
            window->Files().MarkSaved();
            // Runs from a zero timer and thus from inside an event loop, since quit() before
            // exec() would have no effect. MarkSaved() has to come before close(), or the save
            // question could hold up the test.
            window->close();
            QCoreApplication::quit();
        });

    const int exitCode = application.exec();
    // As in the early exit above, the callback goes first and the window second; the application
    // object follows when main returns.
    application.setMainWidget(nullptr, {});
    window.reset();
    return exitCode;
}
