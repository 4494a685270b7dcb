// The command-line options: flags and name=value pairs taken out of the argument list.
#pragma once

#include <QMap>
#include <QString>

class CommandLineOptions
{
public:
    // Walks argv[1..argc-1]: every argument that begins with '-' (or is
    // null) before a "--" is an option and is removed; the others move down.
    // On return argv holds the program path and the remaining arguments,
    // argv[argc] is null when room was freed, and argc counts what is left.
    // "-name=value" stores a value (the last one wins), "-name" a flag.
    void Parse(int &argc, char **argv);

    // True for a flag set to true or for any name in the value map.
    bool isOptionSet(const QString &name) const;
    // The value given with "=", empty when there is none.
    QString optionValue(const QString &name) const;

    void SetValue(const QString &name, const QString &value) { values_[name] = value; }
    void SetFlag(const QString &name, bool on = true) { flags_[name] = on; }
    void Clear();

    const QMap<QString, bool> &flags() const { return flags_; }
    const QMap<QString, QString> &values() const { return values_; }

private:
    QMap<QString, bool> flags_;
    QMap<QString, QString> values_;
};
