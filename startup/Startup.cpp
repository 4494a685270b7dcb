// Start-up helpers of the entry point: level names, usage text, date check and development options.
#include "startup/Startup.h"

#include "app/LogCategories.h"
#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"
#include "platform/Shell.h"
#include "startup/Quelvar.h"
#include "ui/MessageBox.h"
#include "window/ApplicationWindow.h"

#include <QDateTime>
#include <QDebug>
#include <QMessageBox>

#include <cstdio>

// Turns the options already parsed by Quelvar, and the words left beside them, into decisions for
// start-up. HandleDevelopmentOptions() records the level named by LevelName() in the package
// values, carries out one-shot options such as the usage text, and tells the caller whether to go
// on. ParseStartupCommand() picks what to open, and ReadWindowOptions() fills in how the window
// starts. Options are read through Quelvar's static calls, so they must be parsed beforehand.
// LevelName() maps "hs" or "2" to "high-school" and returns an unknown word unchanged.
QString LevelName(const QString &option)
{
    if (option == QLatin1String("ms") || option == QLatin1String("1"))
        return QStringLiteral("middle-school");
    if (option == QLatin1String("hs") || option == QLatin1String("2"))
        return QStringLiteral("high-school");
    if (option == QLatin1String("co") || option == QLatin1String("3"))
        return QStringLiteral("college");
    if (option == QLatin1String("xx") || option == QLatin1String("9"))
        return QStringLiteral("full");
    return option;
}

namespace {

// The colon follows 22 characters: 7 blanks plus the entry padded to 15. "-geometry=WxH" has 13
// characters and gets two blanks; a longer entry is not cut but pushes its colon to the right.
QString Entry(const QString &entry, const QString &description, int width = 15)
{
    return QString(7, ' ') + entry.leftJustified(width) + QStringLiteral(": ") + description + '\n';
}

// For entries wider than 15 characters, such as "-readonly {file}" with 16: the description gets
// its own line, where 22 blanks put the colon under those of Entry().
QString LongEntry(const QString &entry, const QString &description)
{
    return QString(7, ' ') + entry + '\n' + QString(22, ' ') + QStringLiteral(": ") + description +
           '\n';
}

} // namespace

// Nothing ties this list to the code that reads the options, so a new option needs its own line
// here. The text is English only; no string goes through the translator.
QString UsageText()
{
    QString text;
    text += QStringLiteral("Usage: quelvar [options ...] [command]\n\n");
    text += QStringLiteral(" Available options (can be combined) :\n");
    text += Entry("-help", "display this help message");
    text += Entry("-lang=NN", "use language NN (two letter code iso 639)");
    text += Entry("-set-lang=NN", "set default language to NN");
    text += Entry("-date", "shows the current date in the selected language");
    text += Entry("-about", "show the about box + splash screen side to side");
    text += Entry("-demo", "run the demo version (for creating tutors)");
    text += Entry("-release", "the window captions are shown as in the release version");
    text += Entry("-geometry=WxH", "run Quelvar with the specified geometry (overrides minimum)");
    text += Entry("-student", "run Quelvar in student mode");
    text += Entry("-teacher", "run Quelvar in teacher mode");
    text += Entry("-exam", "enable exam menu");
    text += Entry("-level=sss",
                  "run with level sss ('middle-school', high-school', 'college', 'full')");
    // 24 blanks, 7 + 15 + 2 for ": ", so the line continues the description of "-level" above it.
    text +=
        QString(24, ' ') +
        QStringLiteral("also 'ms', 'hs', 'co', 'xx' or just '1', '2', '3', '9', respectively\n");
    text += Entry("-test-settings", "run a test of QuelvarSettings");
    text +=
        Entry("-filecaption=C", "use C as caption instead of filename (for problems & formulas)");
    text +=
        Entry("-filecontext=C", "use C as context for translation of problems & formulas files");
    text += '\n';
    // Width 20, since "-confirmation-reset" has 19 characters; these two lines share a colon
    // column of their own.
    text += Entry("-confirmation-list", "show the list of defaulted confirmation messages", 20);
    text += Entry("-confirmation-reset", "reset the list of defaulted confirmation messages", 20);
    text += '\n';
    text += QStringLiteral(" Available commands (only first one is used) :\n");
    text += Entry("nws", "create a new worksheet");
    text += Entry("npr", "create a new problem set");
    text += Entry("npt", "create a new problem template");
    text += Entry("ipt {file}", "instantiate problem template into new problem set");
    text += Entry("ipr {file}", "import problems into new problem set");
    text += Entry("wzd {name}", "create a new wizard");
    text += LongEntry("removeTemporaryFile {file}",
                      "delete {file} when Quelvar closes (for exam preview)");
    text += LongEntry("-readonly {file}", "open {file} in read-only mode (force SaveAs)");
    text += Entry("{file}", "open {file}");
    text += QStringLiteral("\n\n Example:\n\n");
    text += QString(7, ' ') + QStringLiteral("quelvar -level=hs -student homework.qvw\n\n");
    text += QStringLiteral(" opens homework.qvw in the high-school level, in student mode.\n\n\n");
    return text;
}

void ShowUsage()
{
    if (Platform::StandardOutputIsTerminal()) {
        // The temporary byte array lives to the end of this statement, so the pointer stays valid
        // for fputs.
        std::fputs(UsageText().toLocal8Bit().constData(), stderr);
        return;
    }
    MessageBox box(QStringLiteral("Command line usage"), UsageText(), QMessageBox::Information,
                   QMessageBox::Ok, 0, 0, nullptr);
    box.Run();
}

void ShowCurrentDate()
{
    MessageBox::Information(nullptr, QStringLiteral("Current date"),
                            Quelvar::FormatDateTime(QDateTime::currentDateTime()));
}

// Returns -1 when start-up should go on, otherwise the exit code. The one-shot options are tested
// in a fixed order and the first match returns, so "-help -date" shows only the help. The package
// values at the top are written before that, whichever option follows.
int HandleDevelopmentOptions()
{
    // "-level=hs" leads to the key "level-high-school". A bare "-level" only sets a flag, so the
    // value "full" stored by Quelvar's constructor still applies.
    const QString level = LevelName(Quelvar::optionValue(QStringLiteral("level")));
    PackageValues()[QStringLiteral("level-") + level] = true;
    qCDebug(lcStartup, "level: %s", qPrintable(level));
    // Without the option the key is left alone, so a value from the package stands.
    if (Quelvar::isOptionSet(QStringLiteral("teacher")))
        PackageValues()[QStringLiteral("teacher")] = true;
    if (Quelvar::isOptionSet(QStringLiteral("exam")))
        PackageValues()[QStringLiteral("exam")] = true;

    if (Quelvar::isOptionSet(QStringLiteral("help"))) {
        ShowUsage();
        return 0;
    }
    if (Quelvar::isOptionSet(QStringLiteral("date"))) {
        ShowCurrentDate();
        return 0;
    }
    if (Quelvar::isOptionSet(QStringLiteral("test-settings")))
        return QuelvarSettings::SelfTest();
    if (Quelvar::isOptionSet(QStringLiteral("set-lang"))) {
        const QString lang = Quelvar::optionValue(QStringLiteral("set-lang"));
        {
            // The inner block ends the settings object before the log line reports the new
            // default.
            QuelvarSettings settings(QStringLiteral("Misc"));
            settings.setValue(QStringLiteral("lang"), lang);
        }
        qCDebug(lcStartup, "Set default language to %s", qPrintable(lang));
        return 0;
    }
    // Tested before the list, so with both options given the reset runs and nothing is listed.
    if (Quelvar::isOptionSet(QStringLiteral("confirmation-reset"))) {
        ResetConfirmations();
        return 0;
    }
    if (Quelvar::isOptionSet(QStringLiteral("confirmation-list"))) {
        QuelvarSettings settings(QStringLiteral("Confirmation"));
        // A plain warning does not depend on debug output being enabled for lcStartup. Keys 12 and
        // 40 would print as [12, 40].
        qWarning("Confirmation numbers that are set to default: [%s]",
                 qPrintable(settings.allKeys().join(QStringLiteral(", "))));
        return 0;
    }
    return -1;
}

// Expects the arguments without the program path. The first word selects the command, the second
// serves as its file or name, and further words are ignored. An empty list gives a default-built
// StartupCommand.
StartupCommand ParseStartupCommand(const QStringList &arguments)
{
    StartupCommand command;
    if (arguments.isEmpty())
        return command;
    const QString &word = arguments.first();
    // A command that needs a second word but has none falls through to the last branch: "ipt"
    // alone becomes OpenFile with the file "ipt".
    const bool hasFile = arguments.size() > 1;
    const QString file = hasFile ? arguments.at(1) : QString();
    // Whole words are compared, so a file that is itself named "nws" can be opened as "./nws".
    if (word == QLatin1String("nws"))
        command.kind = StartupCommand::NewWorksheet;
    else if (word == QLatin1String("npr"))
        command.kind = StartupCommand::NewProblemSet;
    else if (word == QLatin1String("npt"))
        command.kind = StartupCommand::NewTemplate;
    else if (word == QLatin1String("ipt") && hasFile)
        command = {StartupCommand::InstantiateTemplate, file};
    else if (word == QLatin1String("ipr") && hasFile)
        command = {StartupCommand::ImportProblems, file};
    else if (word == QLatin1String("wzd") && hasFile)
        command = {StartupCommand::Wizard, file};
    else if (word == QLatin1String("removeTemporaryFile") && hasFile)
        command = {StartupCommand::RemoveTemporaryFile, file};
    else
        command = {StartupCommand::OpenFile, word};
    return command;
}

// Besides filling the fields, collects options again in the form Parse() reads. The list is
// appended to, so a second call on the same object would double its entries.
void ReadWindowOptions(WindowStart &start)
{
    if (Quelvar::isOptionSet(QStringLiteral("geometry")))
        start.geometry = Quelvar::optionValue(QStringLiteral("geometry"));
    start.demo = Quelvar::isOptionSet(QStringLiteral("demo"));
    for (const char *flag : {"demo", "student", "teacher", "exam"})
        if (Quelvar::isOptionSet(QLatin1String(flag)))
            start.instanceOptions << QLatin1Char('-') + QLatin1String(flag);
    // The raw value is passed on, not the result of LevelName(): "-student -level=hs" with
    // language "en" yields "-student", "-lang=en", "-level=hs".
    for (const char *option : {"lang", "level"})
        if (Quelvar::isOptionSet(QLatin1String(option)))
            start.instanceOptions << QStringLiteral("-%1=%2").arg(
                QLatin1String(option), Quelvar::optionValue(QLatin1String(option)));
}
