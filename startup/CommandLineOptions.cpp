// The command-line options: flags and name=value pairs taken out of the argument list.
#include "startup/CommandLineOptions.h"

#include "app/LogCategories.h"

#include <QDebug>

// Splits argv in place into options, kept in two maps, and plain arguments, packed down behind the
// program path. Queries read only the maps, so Parse has to run before them. Defaults stored
// earlier with SetValue are overwritten by a matching "-name=value".
void CommandLineOptions::Parse(int &argc, char **argv)
{
    if (argc < 1)
        return;
    // write never passes read, so no argument is overwritten before it has been looked at.
    int write = 1;
    bool endOfOptions = false;
    for (int read = 1; read < argc; ++read) {
        const char *argument = argv[read];
        if (!endOfOptions && (argument == nullptr || argument[0] == '-')) {
            const QString text = argument ? QString::fromLocal8Bit(argument) : QString();
            if (text == QLatin1String("--")) {
                endOfOptions = true;
                continue;
            }
            // Only the first '-' is the option mark: "--lang=en" names "-lang".
            const int equals = text.indexOf('=');
            if (equals >= 0) {
                // For "-lang=en" equals is 5: mid(1, 4) gives "lang" and mid(6) gives "en".
                const QString name = text.mid(1, equals - 1);
                const QString value = text.mid(equals + 1);
                values_[name] = value;
                qCDebug(lcStartup, "%s", qPrintable("option: " + name + " val: " + value));
            } else {
                const QString name = text.mid(1);
                flags_[name] = true;
                qCDebug(lcStartup, "%s", qPrintable("option: " + name));
            }
            continue;
        }
        argv[write++] = argv[read];
    }
    if (write < argc)
        argv[write] = nullptr;
    argc = write;
}

bool CommandLineOptions::isOptionSet(const QString &name) const
{
    // A flag stored as false counts as unset unless the same name also has a value.
    return flags_.value(name, false) || values_.contains(name);
}

QString CommandLineOptions::optionValue(const QString &name) const
{
    return values_.value(name);
}

void CommandLineOptions::Clear()
{
    flags_.clear();
    values_.clear();
}
