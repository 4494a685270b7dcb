// Demo movies: file names from menu titles, names kept inside "demos", the menu file and the demo
// window.
#include "window/ApplicationWindow.h"
#include "window/DemoMenu.h"
#include "window/DemoWindow.h"
#include "window/FlashControl.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces the menu file, creating the demos folder if needed. The file is closed when the
// function returns, so its contents are on disk before the window reads them. A failed QVERIFY
// leaves only this helper, and the calling test goes on.
void WriteMenu(const QString &folder, const QByteArray &contents)
{
    QDir(folder).mkpath(QStringLiteral("demos"));
    QFile menu(folder + QStringLiteral("/demos/demo_menu.txt"));
    QVERIFY(menu.open(QIODevice::WriteOnly | QIODevice::Truncate));
    menu.write(contents);
}

// Keeps the order of the menu, so a comparison also checks that the entries follow the lines of
// the file.
QStringList EntryTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

// Follows a line of the menu file to the movie it stands for. The first two tests need no window:
// they check how a title becomes a file name, and how that name becomes a path or is refused. The
// other two write a menu file into a temporary folder and point a window at it, then look at the
// menu entries and at the window that an entry opens.
class TestDemoMovies : public QObject
{
    Q_OBJECT

private slots:
    void demoFileName_data();
    void demoFileName();
    void moviePathStaysInDemos_data();
    void moviePathStaysInDemos();
    void menuFollowsTheFile();
    void showDemoOpensItsWindow();
};

void TestDemoMovies::demoFileName_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    // The leading @ asks for a derived name: it is dropped, letters are lowered, accents removed
    // and spaces turned into dashes.
    QTest::newRow("derived name") << "@Solving Equations" << "solving-equations";
    // Without the @ the title is used as it is, with its capitals and spaces.
    QTest::newRow("plain title is the name") << "Solving Equations" << "Solving Equations";
    QTest::newRow("accents") << QString::fromUtf8("@Ecuación Cuadrática") << "ecuacion-cuadratica";
    // The accented capitals must be lowered before accents are removed, or they would miss the
    // replacement meant for small letters.
    QTest::newRow("capital accents lowered first") << QString::fromUtf8("@ÁREA Ñandú Él Íntimo Ósea Único")
                                                   << "area-nandu-el-intimo-osea-unico";
    QTest::newRow("each space a dash") << "@Two  Spaces" << "two--spaces";
    // Acute vowels and ñ are replaced in the rows above, but these letters keep their marks. Only
    // Ü is lowered.
    QTest::newRow("other letters stay") << QString::fromUtf8("@Ünïcode àè") << QString::fromUtf8("ünïcode-àè");
    QTest::newRow("@ alone") << "@" << "";
    QTest::newRow("@ inside is kept") << "Mail @ home" << "Mail @ home";
    // clang-format on
}

void TestDemoMovies::demoFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(ApplicationWindow::DemoFileName(title), fileName);
}

void TestDemoMovies::moviePathStaysInDemos_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("movie"); // empty: refused
    QTest::newRow("derived name") << "@Solving Equations" << "/demos/solving-equations.swf";
    QTest::newRow("plain name") << "Graphing Lines" << "/demos/Graphing Lines.swf";
    QTest::newRow("slash") << "lessons/intro" << "";
    QTest::newRow("backslash") << "lessons\\intro" << "";
    QTest::newRow("parent folder") << "../../secret" << "";
    // Derivation gives "..-up", which holds no separator, and is refused all the same.
    QTest::newRow("derived parent folder") << "@.. Up" << "";
    // Deriving a name does not remove the slash, so the check has to look at the derived name too.
    QTest::newRow("derived slash") << "@Fractions 1/2" << "";
    QTest::newRow("absolute path") << "/etc/passwd" << "";
    QTest::newRow("empty line") << "" << "";
    // clang-format on
}

void TestDemoMovies::moviePathStaysInDemos()
{
    QFETCH(QString, line);
    QFETCH(QString, movie);
    const QString folder = QStringLiteral("/opt/quelvar");
    // A refused line gives an empty path. The condition keeps the bare folder from being expected
    // in that case.
    QCOMPARE(DemoMenu::MoviePath(folder, line), movie.isEmpty() ? QString() : folder + movie);
}

void TestDemoMovies::menuFollowsTheFile()
{
    QTemporaryDir folder;
    ApplicationWindow window;
    // The folder is set before the menu is asked for, since the entries come from the file inside
    // it.
    window.SetProgramFolder(folder.path());
    WriteMenu(folder.path(),
              QString::fromUtf8("@Solving Equations\nGraphing Lines\n@../../etc/passwd\n"
                                "@Ecuación Cuadrática\n")
                  .toUtf8());
    QMenu *menu = window.DemosMenu();
    QCOMPARE(menu->title(), QStringLiteral("Tutors"));
    // Four lines were written but three entries are expected: the one leading out of the folder is
    // left out. The @ is not part of the entry's text.
    const QStringList entries{QStringLiteral("Solving Equations"), QStringLiteral("Graphing Lines"),
                              QString::fromUtf8("Ecuación Cuadrática")};
    QCOMPARE(EntryTexts(menu), entries);

    // A missing file keeps the entries; an empty one empties the menu.
    QFile::remove(folder.filePath(QStringLiteral("demos/demo_menu.txt")));
    window.RefreshDemos();
    QCOMPARE(EntryTexts(menu), entries);
    WriteMenu(folder.path(), QByteArray());
    // Opening the menu reads the file again. The signal is emitted by hand so that no menu has to
    // pop up in the test.
    emit menu->aboutToShow();
    QVERIFY(menu->actions().isEmpty());
}

void TestDemoMovies::showDemoOpensItsWindow()
{
    QTemporaryDir folder;
    ApplicationWindow window;
    window.SetProgramFolder(folder.path());
    WriteMenu(folder.path(), "Graphing Lines\n@Solving Equations\n");
    QMenu *menu = window.DemosMenu();
    QCOMPARE(menu->actions().size(), 2);

    // Index 1 is the second line of the file, the one with a derived file name.
    menu->actions().at(1)->trigger();
    DemoWindow *demo = nullptr;
    // Triggering the action returns nothing, so the new window is looked up among the top-level
    // widgets.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<DemoWindow *>(widget))
            demo = candidate;
    QVERIFY(demo);
    QVERIFY(demo->isVisible());
    QCOMPARE(demo->windowTitle(), QStringLiteral("Solving Equations"));
    QCOMPARE(demo->size(), QSize(824, 752));
    const QString movie = folder.path() + QStringLiteral("/demos/solving-equations.swf");
    QCOMPARE(demo->moviePath, movie);
    // The window keeps the path with forward slashes, while the player receives it with the
    // platform's separators.
    QCOMPARE(demo->Player()->Movie(), QDir::toNativeSeparators(movie));
    QVERIFY(demo->Player()->Loop());
    // Nothing can play the movie here, and the window says why.
    QVERIFY(demo->Player()->Notice().contains(QStringLiteral("Flash Player")));
    QVERIFY(demo->Player()->Notice().contains(QDir::toNativeSeparators(movie)));

    // Closing must also delete the window. The QPointer shows this once the deferred delete event
    // has been sent.
    QPointer<DemoWindow> closed = demo;
    demo->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
}

QTEST_MAIN(TestDemoMovies)
#include "tst_demomovies.moc"
