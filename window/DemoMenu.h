// The Help menu's list of demo movies, read from the demo menu file.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class DemoWindow;
class QAction;
class QMenu;
class QWidget;

class DemoMenu : public QObject
{
    Q_OBJECT
public:
    // folder: the program folder, which holds "demos/".
    DemoMenu(const QString &folder, QWidget *parent);

    QMenu *Menu() const { return menu; }
    QString ProgramFolder() const { return programFolder; }
    // Later refreshes read the menu file of this folder.
    void SetProgramFolder(const QString &folder) { programFolder = folder; }
    // The menu file line of an entry, '@' included; empty for others.
    QString LineOf(QAction *action) const { return lines.value(action); }

    // '@' titles become lower-case names with plain vowels and '-' for
    // spaces; other titles are the file name as they stand.
    static QString FileName(const QString &title);
    // The movie of a menu line inside folder's "demos" folder, or an empty
    // text when the name could lead out of it ('/', '\\', "..") or is empty.
    static QString MoviePath(const QString &folder, const QString &line);

public slots:
    // Rebuilds the entries from the menu file; a missing file keeps them.
    // The menu's entry in its parent shows only while it has entries.
    void Refresh();
    // Opens a demo window on the entry's movie; null for a refused entry.
    DemoWindow *Show(QAction *action);

private:
    void ShowWhenFilled();

    QString programFolder;
    QMenu *menu;
    QHash<QAction *, QString> lines;
};
