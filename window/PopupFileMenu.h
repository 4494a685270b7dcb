// A menu mirroring a folder of example worksheets: sub-folders as submenus, worksheet files as
// entries.
#pragma once

#include <QDir>
#include <QMenu>
#include <QString>

class PopupFileMenu : public QMenu
{
    Q_OBJECT
public:
    // Builds the whole tree at once. Files count when their complete
    // extension (everything after the first '.') is exactly extension;
    // names beginning with '.' and folders without any such file are left
    // out. context is the translation context of this menu's entries.
    PopupFileMenu(const QDir &directory, const QString &extension, const QString &context,
                  QWidget *parent);

signals:
    // The chosen worksheet's path and the context its caption translates in.
    void activated(const QString &path, const QString &context);

private:
    void Choose(QAction *entry);
};
