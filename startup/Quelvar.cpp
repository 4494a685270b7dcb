// The application object: options, language, instance guards, splash screen and support links.
#include "startup/Quelvar.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/QuelvarPackages.h"
#include "platform/ExamLockFile.h"
#include "platform/InstanceMutex.h"
#include "platform/Shell.h"
#include "startup/QuelvarSplashScreen.h"
#include "startup/ScrollBarStyle.h"
#include "ui/IconImages.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// Builds the state shared by the whole process and lends it out through static calls. The
// constructor reads the main package for a default language, lays the command line over it, then
// installs the translation. The static helpers reach the result through this one pointer and fall
// back to built-in defaults while it is null. After construction the caller has to look at
// translationMissing() and later register the main window with setMainWidget(); until then
// file-open events are put off.
Quelvar *theApplication = nullptr;

} // namespace

// The owning pointers stand in the order they are filled, mutex first and splash last; the
// destructor resets them in the opposite order.
struct Quelvar::Private
{
    std::unique_ptr<InstanceMutex> mutex;
    std::unique_ptr<ExamLockFile> examLock;
    // Null until the options are parsed; Language() answers with English during that time.
    std::unique_ptr<LanguageInfo> language;
    std::unique_ptr<QuelvarSplashScreen> splash;
    CommandLineOptions options;
    // Not owned: QPointer turns null by itself when the window is deleted, which event() relies
    // on.
    QPointer<QWidget> mainWidget;
    std::function<void(const QString &)> fileOpener;
    bool translationMissing = false;
};

// QApplication sees argc and argv first and takes out the switches Qt knows; Parse then edits the
// same array. The later steps build on each other: defaults, options, language, translation.
Quelvar::Quelvar(int &argc, char **argv) : QApplication(argc, argv), d(std::make_unique<Private>())
{
    // Set before the rest, because Options() and Language() look here and code called below may
    // already ask them.
    theApplication = this;
    // The boxes that the layers below the windows show are the program's own.
    MessagePresenter::Install(&MessageBox::Present);
    // QApplication takes ownership of the style, so nothing deletes it here.
    setStyle(new ScrollBarStyle);
    CreateInstanceMutex();
    d->examLock = std::make_unique<ExamLockFile>(UserDataFolder() + QStringLiteral("/.exam.lock"));

    // Only the default language is wanted here; main loads the package again
    // and reports a failure then.
    QuelvarPackages firstLook(applicationDirPath());
    firstLook.Load(QStringLiteral("main.qvp"));
    const QStringList allowed = PackageValues()[QStringLiteral("main-lang")].toStringList();
    // Defaults go in before Parse so that "-lang=es" replaces them in the map. As a result "lang"
    // and "level" count as set after construction even when the command line names neither.
    d->options.SetValue(QStringLiteral("lang"),
                        allowed.isEmpty() ? QStringLiteral("en") : allowed.first());
    d->options.SetValue(QStringLiteral("level"), QStringLiteral("full"));

    d->options.Parse(argc, argv);

    d->language = std::make_unique<LanguageInfo>(d->options.optionValue(QStringLiteral("lang")));
    if (!d->language->InstallTranslations(applicationDirPath() + QStringLiteral("/Languages/"),
                                          this)) {
        // The identity texts are not built yet: the fixed product name.
        MessageBox::Critical(QStringLiteral("Quelvar"),
                             MissingTranslationText(d->language->Locale()));
        // The early return comes after the mutex and the exam lock are built, so Mutex(),
        // ExamLock() and the destructor can still use them; only SetPackageLanguage() is skipped.
        d->translationMissing = true;
        return;
    }
    SetPackageLanguage(d->language->Code(), d->language->Locale());
}

// The body runs while the QApplication part still exists, which the splash screen needs as a
// widget. The exam lock is closed before its object goes. The pointer is cleared last, so the
// static helpers keep answering during the resets.
Quelvar::~Quelvar()
{
    ClearPackageLanguage();
    d->examLock->Close();
    d->splash.reset();
    d->language.reset();
    d->examLock.reset();
    d->mutex.reset();
    MessagePresenter::Install({});
    theApplication = nullptr;
}

Quelvar *Quelvar::instance()
{
    return theApplication;
}

bool Quelvar::translationMissing() const
{
    return d->translationMissing;
}

// The fallback set lives until the process ends; what is stored in it is not carried into an
// application object created later.
CommandLineOptions &Quelvar::Options()
{
    static CommandLineOptions withoutApplication;
    return theApplication ? theApplication->d->options : withoutApplication;
}

bool Quelvar::isOptionSet(const QString &name)
{
    return Options().isOptionSet(name);
}

QString Quelvar::optionValue(const QString &name)
{
    return Options().optionValue(name);
}

const LanguageInfo &Quelvar::Language()
{
    static const LanguageInfo english;
    // Both tests are needed: the constructor registers the object before its language exists.
    if (theApplication && theApplication->d->language)
        return *theApplication->d->language;
    return english;
}

QString Quelvar::LanguageName(const QString &text, const QString &defaultName)
{
    return LanguageInfo::LanguageName(text, defaultName);
}

// The texts bypass the translator, since the constructor shows them just when no translation could
// be installed.
QString Quelvar::MissingTranslationText(const QString &locale)
{
    // "es_ES" gives "es"; a locale without an underscore is taken whole.
    const QString code = locale.section('_', 0, 0);
    if (code == QLatin1String("en"))
        return QStringLiteral("The English translation is not available");
    if (code == QLatin1String("es"))
        return QString::fromUtf8("No se encuentra la traducción al español");
    if (code == QLatin1String("ko"))
        return QStringLiteral("Cannot find translation for korean language");
    return QStringLiteral("Cannot find translation for language: %1").arg(LanguageName(locale));
}

QString Quelvar::FormatDateTime(const QDateTime &dateTime)
{
    return Language().FormatDateTime(dateTime);
}

QuelvarSplashScreen *Quelvar::SplashScreen()
{
    if (!d->splash) {
        // Without a screen an area of 1024 x 768 is assumed: the centre is then (512, 384) and the
        // splash window's corner lands at (219, 189).
        const QRect screen = primaryScreen() ? primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
        // Left + right with an exclusive right edge, halved.
        const int cx = (2 * screen.left() + screen.width()) / 2;
        // The screen's offset counts twice: a screen starting at 1080 with height 1080 gives (2160
        // + 1080) / 2 = 1620, its own middle.
        const int cy = (2 * screen.top() + screen.height()) / 2;
        d->splash = std::make_unique<QuelvarSplashScreen>(cx, cy);
    }
    return d->splash.get();
}

QIcon Quelvar::ToolButtonIcon(const QString &name)
{
    return ToolButtonIconFor(name, Language().Locale(), Language().Code());
}

QString Quelvar::UserDataFolder()
{
    return ProgramDataFolder();
}

bool Quelvar::ShellOpen(const QString &file, const QStringList &arguments, const QString &folder)
{
    return Platform::ShellOpen(file, arguments, folder);
}

void Quelvar::CreateInstanceMutex()
{
    d->mutex = std::make_unique<InstanceMutex>();
    // Several instances may run; the marker is only held, never tested.
    d->mutex->Create();
}

// Valid from the constructor's CreateInstanceMutex() until the destructor. Calling
// CreateInstanceMutex() again replaces the object, so a reference kept from before would dangle.
InstanceMutex &Quelvar::Mutex()
{
    return *d->mutex;
}

ExamLockFile &Quelvar::ExamLock()
{
    return *d->examLock;
}

void Quelvar::setMainWidget(QWidget *window, std::function<void(const QString &)> fileOpener)
{
    d->mainWidget = window;
    // The opener may rely on the window, because event() calls it only while the window still
    // exists.
    d->fileOpener = std::move(fileOpener);
}

QWidget *Quelvar::mainWidget() const
{
    return d->mainWidget;
}

QString TechSupportSubject(const QString &levelTitle, const QString &fullName,
                           const QString &version, const QString &programName, const QString &lang)
{
    // translate() looks an entry up by context, English text and note, so editing them can lose
    // the translation. One arg() call fills all three marks, so a "%2" inside a value is not taken
    // for a mark.
    QString subject =
        QCoreApplication::translate(
            "ToolbarStandard", "Attn: Tech support question (%1 %2 version %3)",
            "NOTE: %1 represents the program's level, %2 represents the program's name and %3 "
            "represents the version number.")
            .arg(levelTitle, fullName, version);
    // Program name "Quelvar" and language "es" put "[Quelvar-ES] " in front.
    subject = QStringLiteral("[") + programName + QStringLiteral("-") + lang.toUpper() +
              QStringLiteral("] ") + subject;
    // An empty level title leaves a double blank and a blank after "(".
    subject.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Double blanks are closed first: with neither level title nor full name, "(  version 5)"
    // becomes "( version 5)" and only then "(version 5)".
    subject.replace(QStringLiteral("( "), QStringLiteral("("));
    // An empty version leaves "version )", which becomes "version)".
    subject.replace(QStringLiteral(" )"), QStringLiteral(")"));
    return subject;
}

QString TechSupportBody()
{
    return QCoreApplication::translate("ToolbarStandard",
                                       "Please describe your problem in as many details as "
                                       "possible. If you have already entered the problem, "
                                       "save it and attach the saved file to this email message - "
                                       "this will greatly improve the quality of our "
                                       "response. Thank you!",
                                       "NOTE: this the technical support e-mail default body.");
}

bool ComposeSupportMail(const QString &address, const QString &subject)
{
    if (Platform::ComposeMail(address, subject, TechSupportBody()))
        return true;
    MessageBox::Information(
        nullptr, ProgramCaption,
        QCoreApplication::translate("ApplicationDialogMessage",
                                    "No e-mail program could be started for your question.\n"
                                    "Please write to %1.")
            .arg(address));
    return false;
}

void Quelvar::emailTechSupport()
{
    const QString address = PackageValues()[QStringLiteral("release/techsupport/email")].toString();
    // The language tag is the option's value, as typed or as defaulted by the constructor, not the
    // code held by LanguageInfo.
    const QString subject = TechSupportSubject(ProgramLevelTitle, ProgramFullName, ProgramVersion,
                                               ProgramName, optionValue(QStringLiteral("lang")));
    ComposeSupportMail(address, subject);
}

void Quelvar::openManual()
{
    // The help program must be a file of the program folder: the package
    // value names it, but cannot point the program anywhere else.
    const QString program = Platform::ProgramInFolder(
        applicationDirPath(), PackageValues()[QStringLiteral("release/help/exe")].toString());
    // An empty path and a failed start both end in the error box below.
    if (!program.isEmpty() && Platform::StartProgram(program, QStringList(), applicationDirPath()))
        return;
    MessageBox box(ProgramCaption + QStringLiteral(" - ") +
                       QCoreApplication::translate("ApplicationDialogTitle", "Error"),
                   231, nullptr);
    box.Run();
}

void Quelvar::openVantochURL()
{
    Platform::OpenWebLink(PackageValues()[QStringLiteral("release/vantoch/url")].toString());
}

void Quelvar::openKestrixURL()
{
    Platform::OpenWebLink(PackageValues()[QStringLiteral("release/kestrix/url")].toString());
}

// Passes everything but FileOpen to QApplication and holds a file back until there is a window to
// open it in.
bool Quelvar::event(QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    // Copied out now, because the event is deleted after delivery while the timer's lambda still
    // needs the name.
    const QString file = static_cast<QFileOpenEvent *>(event)->file();
    // Both must be present; once the window is deleted the QPointer is null and files are put off
    // again.
    if (d->mainWidget && d->fileOpener) {
        d->fileOpener(file);
        return true;
    }
    // Until the main window exists the event comes back later; a short
    // delay keeps the waiting from spinning the event loop.
    QTimer::singleShot(
        100, this, [this, file] { QCoreApplication::postEvent(this, new QFileOpenEvent(file)); });
    // Each retry comes back through this method, so the wait goes on in steps of 100 ms without a
    // limit. The timer is tied to this object and does not fire after it is gone.
    return false;
}
