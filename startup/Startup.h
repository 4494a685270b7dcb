// Start-up helpers of the entry point: level names, usage text, date check and development options.
#pragma once

#include <QString>
#include <QStringList>

struct WindowStart;

// "ms"/"1" middle-school, "hs"/"2" high-school, "co"/"3" college,
// "xx"/"9" full; any other text unchanged (exact, case-sensitive).
QString LevelName(const QString &option);

// The fixed command-line usage text, every line ending in a line break.
QString UsageText();
// On a terminal the usage text goes to standard error, otherwise into a box.
void ShowUsage();
// A box titled "Current date" with the current date in the selected language.
void ShowCurrentDate();

// Applies the development options (level, teacher, exam) to the package
// values, then carries out the first development action given. Returns the
// exit code of that action, or -1 when none was given and start-up goes on.
int HandleDevelopmentOptions();

// What the first remaining argument asks for, with the file it names.
struct StartupCommand
{
    enum Kind {
        None,
        NewWorksheet,
        NewProblemSet,
        NewTemplate,
        InstantiateTemplate,
        ImportProblems,
        Wizard,
        RemoveTemporaryFile,
        OpenFile
    };
    Kind kind = None;
    QString argument; // the file or the wizard name
};
// arguments: what is left after the options, without the program path.
// Words that need a file fall through to opening a file of their own name
// when none follows.
StartupCommand ParseStartupCommand(const QStringList &arguments);

// What the options of this run ask of the main window: its size, the demo
// version, and the options a further instance is started with.
void ReadWindowOptions(WindowStart &start);
