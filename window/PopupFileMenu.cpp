// A menu mirroring a folder of example worksheets: sub-folders as submenus, worksheet files as
// entries.
#include "window/PopupFileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// A name's context: the menu's, '/', and the name before its first '.'
// with blanks as '_'.
QString EntryContext(const QString &menuContext, const QFileInfo &entry)
{
    QString base = entry.fileName().section(QLatin1Char('.'), 0, 0);
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    return menuContext + QLatin1Char('/') + base;
}

QString Translated(const QString &context, const QString &text)
{
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

} // namespace

PopupFileMenu::PopupFileMenu(const QDir &directory, const QString &extension,
                             const QString &context, QWidget *parent)
    : QMenu(parent)
{
    const QFileInfoList entries = directory.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString entryContext = EntryContext(context, entry);
        if (entry.isDir()) {
            auto *submenu =
                new PopupFileMenu(QDir(entry.filePath()), extension, entryContext, this);
            if (submenu->actions().isEmpty()) {
                delete submenu;
                continue;
            }
            submenu->setTitle(Translated(entryContext, name));
            addMenu(submenu);
            connect(submenu, &PopupFileMenu::activated, this, &PopupFileMenu::activated);
            continue;
        }
        // "a.b.qvw" and "A.QVW" are not worksheets of this menu.
        if (entry.completeSuffix() != extension)
            continue;
        QAction *item = addAction(Translated(entryContext, name.section(QLatin1Char('.'), 0, 0)));
        item->setData(QStringList{entry.filePath(), entryContext});
    }
    connect(this, &QMenu::triggered, this, &PopupFileMenu::Choose);
}

void PopupFileMenu::Choose(QAction *entry)
{
    // A submenu's entries reach it through its own signal.
    if (entry->parent() != this || entry->menu())
        return;
    const QStringList place = entry->data().toStringList();
    if (place.size() == 2)
        emit activated(place.at(0), place.at(1));
}
