// The Help menu's list of demo movies, read from the demo menu file.
#include "window/DemoMenu.h"

#include "app/LogCategories.h"
#include "window/DemoWindow.h"
#include "window/FlashControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTextStream>

namespace {

// Drops a single leading '@', so "@Demo uno" gives "Demo uno"; other lines pass unchanged.
QString TitleOf(const QString &line)
{
    return line.startsWith(QLatin1Char('@')) ? line.mid(1) : line;
}

// The title itself is the translation key, so a title without a translation comes back as it is.
QString TranslatedTitle(const QString &title)
{
    return QCoreApplication::translate("Demos", title.toUtf8().constData());
}

} // namespace

DemoMenu::DemoMenu(const QString &folder, QWidget *parent)
    : QObject(parent), programFolder(folder),
      menu(new QMenu(QCoreApplication::translate(
                         "MenuHelp", "Tutors",
                         "NOTE: This menu entry refers to mathematic Tutorials that the user "
                         "can download from a web-site. It doesn't refers to \"Teachers\"."),
                     parent))
{
    connect(menu, &QMenu::triggered, this, &DemoMenu::Show);
    // Entries are read again at each opening. While an empty list hides the submenu's entry, it
    // cannot be opened from its parent, so Refresh must then be called directly.
    connect(menu, &QMenu::aboutToShow, this, &DemoMenu::Refresh);
}

QString DemoMenu::FileName(const QString &title)
{
    if (!title.startsWith(QLatin1Char('@')))
        return title;
    // Lowering the case first lets the replacements below cover capital accented letters too:
    // "@Ecuación Lineal" becomes "ecuacion-lineal".
    QString name = title.mid(1).toLower();
    name.replace(QChar(0x00E1), QLatin1Char('a'));
    name.replace(QChar(0x00E9), QLatin1Char('e'));
    name.replace(QChar(0x00ED), QLatin1Char('i'));
    name.replace(QChar(0x00F3), QLatin1Char('o'));
    name.replace(QChar(0x00FA), QLatin1Char('u'));
    name.replace(QChar(0x00F1), QLatin1Char('n'));
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

QString DemoMenu::MoviePath(const QString &folder, const QString &line)
{
    // The checks apply to the converted name, the same text that goes into the path.
    const QString name = FileName(line);
    // The menu file is data: its names stay inside the demos folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")))
        return QString();
    return folder + QStringLiteral("/demos/") + name + QStringLiteral(".swf");
}

void DemoMenu::Refresh()
{
    QFile file(programFolder + QStringLiteral("/demos/demo_menu.txt"));
    // Returning before the clearing below is what keeps the earlier entries when the file cannot
    // be opened.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowWhenFilled();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // Clearing the menu deletes the actions it owns, so the hash keyed by their pointers must be
    // emptied with it.
    menu->clear();
    lines.clear();
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Blank lines and refused names get no entry.
        if (MoviePath(programFolder, line).isEmpty())
            continue;
        QAction *action = menu->addAction(TranslatedTitle(TitleOf(line)));
        // The action shows translated text, so the raw line is kept for Show to derive the file
        // name from.
        lines.insert(action, line);
    }
    ShowWhenFilled();
}

void DemoMenu::ShowWhenFilled()
{
    // An empty submenu would offer nothing.
    menu->menuAction()->setVisible(!menu->isEmpty());
}

DemoWindow *DemoMenu::Show(QAction *action)
{
    // An action missing from the hash yields an empty line, hence an empty path and null below.
    const QString line = lines.value(action);
    const QString path = MoviePath(programFolder, line);
    if (path.isEmpty())
        return nullptr;
    const QString title = TitleOf(line);
    qCDebug(lcDemo, "ShowDemo title='%s' filename='%s'", qPrintable(title),
            qPrintable(FileName(line)));
    QCoreApplication::processEvents();
    // Without a parent, the window deletes itself on closing, so callers must not keep the
    // returned pointer beyond that.
    auto *window = new DemoWindow();
    window->setWindowTitle(TranslatedTitle(title));
    window->Player()->PlayMovie(path);
    window->moviePath = path;
    window->show();
    return window;
}
