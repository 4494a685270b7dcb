// Loader of the encrypted package files into the process-wide value table.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Reads ".qvp" packages (and the student feature file, same format) from one
// folder and applies their typed entries to PackageValues(). A failed load
// keeps its error text and leaves the table as it was.
class QuelvarPackages : public QObject
{
    Q_OBJECT
public:
    explicit QuelvarPackages(const QString &packageFolder);
    ~QuelvarPackages() override;

    // name is relative to the package folder and may hold a subfolder.
    bool Load(const QString &name);
    // "quelvar.qvp", the "package/minimal" check, the "Packages" folder, and
    // "student.qvf" unless "teacher" reads true.
    bool LoadStartupSet();
    // Every "*.qvp" of the subfolder in name order; stops at the first failure.
    // A missing or empty folder succeeds.
    bool LoadFolder(const QString &subfolder);
    // The error text of the last failed load; a later success keeps it.
    QString lastError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The language whose "lang-" keys every load sets. Empty until the
// application's language record exists; then only "os-win" is set.
void SetPackageLanguage(const QString &code, const QString &locale);
void ClearPackageLanguage();

// True when one of the '|'-separated keys is present in the table and reads
// true. Parts are neither trimmed nor negated; an empty condition never holds.
bool PackageCondition(const QString &condition);
// Converts text by the package type name and writes it under key. Returns
// false, leaving the table unchanged, for an unknown type or a "bool" text
// that is neither true/false (any case) nor 1/0.
bool SetPackageValue(const QString &type, const QString &key, const QString &text);
