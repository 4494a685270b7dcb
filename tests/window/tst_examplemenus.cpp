// Example menus: the tree of a folder of worksheets, the entries' translation contexts, and the
// shipped examples.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "support/AnswerLines.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/PopupFileMenu.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Creates the folders on the way, then an empty file; an existing file is emptied. A folder that
// could not be made shows up as a file that does not open, so one result covers both.
bool Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The menu's tree, one line per entry, submenus indented by two blanks.
QStringList Tree(const QMenu *menu, const QString &indent = QString())
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        lines << indent + action->text();
        if (action->menu())
            lines << Tree(action->menu(), indent + QStringLiteral("  "));
    }
    return lines;
}

// Searches depth first and returns the first entry whose text matches exactly, submenu titles
// included, or null. Each submenu is searched before the entries that follow it.
QAction *Find(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *found = Find(action->menu(), text))
                return found;
    }
    return nullptr;
}

} // namespace

class TestExampleMenus : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void treeOfAFolder();
    void choiceReportsPathAndContext();
    void missingFolderGivesAnEmptyMenu();
    void shippedExamplesOpenReadOnly();
    void triedExampleClosesWithoutAskingToSave();
    void exampleSavedUnderTheUsersNameAsksAgain();
};

// The package values are shared by the whole test program, and two of the tests load them.
// Clearing them keeps one test's values out of the next.
void TestExampleMenus::cleanup()
{
    PackageValues().clear();
}

void TestExampleMenus::treeOfAFolder()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/Problems/");
    // Each name stands for a rule. Capitals.QVW and a.b.qvw are missing from the expected tree, so
    // the extension counts in lower case only and a further dot in the name keeps a file out. Deep
    // holds no worksheet itself but stays, because one lies further down in Inner.
    for (const char *name :
         {"Linear.qvw", "apple pie.qvw", ".hidden.qvw", "Capitals.QVW", "a.b.qvw", "notes.txt",
          "Quadratic/Factoring.qvw", "Quadratic/Formula.qvw", "Only text/readme.txt",
          "Nested empty/inner/also empty/notes.txt", ".Secret/Hidden.qvw",
          "Deep/Inner/Far away.qvw"})
        QVERIFY(Touch(root + QLatin1String(name)));
    QVERIFY(QDir().mkpath(root + QStringLiteral("Empty")));
    PopupFileMenu menu(QDir(root), QStringLiteral("qvw"), QStringLiteral("Problems"), nullptr);
    // By name without regard to case; folders without worksheets, hidden
    // names and other extensions are left out.
    QCOMPARE(Tree(&menu), QStringList({"apple pie", "Deep", "  Inner", "    Far away", "Linear",
                                       "Quadratic", "  Factoring", "  Formula"}));
}

void TestExampleMenus::choiceReportsPathAndContext()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/Formulas");
    QVERIFY(Touch(root + QStringLiteral("/Geometry shapes.x/Area of a circle.qvw")));
    QVERIFY(Touch(root + QStringLiteral("/Top level.qvw")));
    PopupFileMenu menu(QDir(root), QStringLiteral("qvw"), QStringLiteral("Formulas"), nullptr);
    // The spy keeps the arguments of each signal: at(0) is the file's path, at(1) the translation
    // context.
    QSignalSpy chosen(&menu, &PopupFileMenu::activated);
    // The folder shows its whole name; its entries translate in the
    // context of the folder's base name.
    QVERIFY(Find(&menu, QStringLiteral("Geometry shapes.x")));
    Find(&menu, QStringLiteral("Area of a circle"))->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(),
             root + QStringLiteral("/Geometry shapes.x/Area of a circle.qvw"));
    // Blanks become underscores and the endings go: "Geometry shapes.x" gives Geometry_shapes and
    // "Area of a circle.qvw" gives Area_of_a_circle.
    QCOMPARE(chosen.at(0).at(1).toString(),
             QStringLiteral("Formulas/Geometry_shapes/Area_of_a_circle"));
    Find(&menu, QStringLiteral("Top level"))->trigger();
    QCOMPARE(chosen.count(), 2);
    // A file directly in the root has no folder part, so its context has two pieces instead of
    // three.
    QCOMPARE(chosen.at(1).at(1).toString(), QStringLiteral("Formulas/Top_level"));
}

void TestExampleMenus::missingFolderGivesAnEmptyMenu()
{
    QTemporaryDir folder;
    PopupFileMenu menu(QDir(folder.path() + QStringLiteral("/nowhere")), QStringLiteral("qvw"),
                       QStringLiteral("Problems"), nullptr);
    QVERIFY(menu.actions().isEmpty());
    // The Help menu keeps its entries whatever the folders hold.
    ApplicationWindow window;
    QCOMPARE(window.ProblemsMenu()->title(), QStringLiteral("Problems"));
    QCOMPARE(window.FormulasMenu()->title(), QStringLiteral("Formulas"));
}

void TestExampleMenus::shippedExamplesOpenReadOnly()
{
    AnswerLines::EnableAllTypes();
    // QStringLiteral needs a string literal, so the build has to define the macro with its
    // quotation marks.
    const QString program = QStringLiteral(QUELVAR_PROGRAM_DIR);
    for (const char *kind : {"Problems", "Formulas"}) {
        PopupFileMenu menu(QDir(program + QLatin1Char('/') + QLatin1String(kind)),
                           QStringLiteral("qvw"), QLatin1String(kind), nullptr);
        QStringList paths;
        // The signal has two arguments; Qt lets a receiver take fewer, and only the path is needed
        // here.
        connect(&menu, &PopupFileMenu::activated, [&paths](const QString &path) { paths << path; });
        QList<QAction *> entries;
        // A std::function, because the lambda calls itself for submenus. Only entries without a
        // submenu are collected, as only those open a file.
        std::function<void(const QMenu *)> collect = [&](const QMenu *part) {
            for (QAction *action : part->actions())
                action->menu() ? collect(action->menu()) : entries.append(action);
        };
        collect(&menu);
        // Without this check an empty or misplaced folder would pass, since the loop below would
        // have nothing to do.
        QVERIFY2(entries.size() >= 2, kind);
        for (QAction *entry : entries) {
            // The signal is delivered within trigger(), so paths.last() belongs to this entry from
            // here on.
            entry->trigger();
            ApplicationWindow window;
            window.ShowProblem(paths.last(), QString());
            Paper *page = window.CurrentPage();
            QVERIFY2(page, qPrintable(paths.last()));
            // The part of the window title before the first " - " has to be the menu text. An
            // example with " - " in its own name would be cut short and fail here.
            QCOMPARE(window.windowTitle().section(QStringLiteral(" - "), 0, 0), entry->text());
            QVERIFY(!page->data->lines.empty());
        }
    }
}

void TestExampleMenus::triedExampleClosesWithoutAskingToSave()
{
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    // In place before the window exists, so that a question on closing is recorded instead of
    // waiting for someone to answer it.
    TestSupport::MessageBoxRecorder recorder;
    // The window as start-up builds it; Help, Problems, the example, as the
    // menu's entry opens it (the test program's own folder holds no examples).
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->ShowProblem(TestSupport::ProgramDir() +
                            QStringLiteral("/Problems/Order of operations.qvw"),
                        QStringLiteral("Problems/Order_of_operations"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    window->Actions().solveAll->trigger();
    // More than one line means that solving really changed the sheet. Otherwise closing without a
    // question would prove nothing.
    QVERIFY(page->data->lines.size() > 1);
    // The steps are the user's to try; the example itself never changes.
    window->Actions().close->trigger();
    QCOMPARE(recorder.texts(), QStringList());
    // Closing the only page leaves the window without tabs, which shows that the close went
    // through.
    QVERIFY(!window->Tabs());
}

void TestExampleMenus::exampleSavedUnderTheUsersNameAsksAgain()
{
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    window.ShowProblem(TestSupport::ProgramDir() +
                           QStringLiteral("/Problems/Order of operations.qvw"),
                       QStringLiteral("Problems/Order_of_operations"));
    Paper *page = window.CurrentPage();
    QVERIFY(page);
    // The name has no extension; the check after saving expects the window to have added .qvw.
    const QString mine = home.filePath(QStringLiteral("mine"));
    window.SetFileDialog(
        [&mine](bool, const QString &, const QString &, const QString &) { return mine; });
    window.Actions().save->trigger();
    QVERIFY(QFile::exists(mine + QStringLiteral(".qvw")));
    // Now the worksheet is the user's own: a change is asked about.
    window.Actions().solveAll->trigger();
    // Cancel makes the window refuse to close, so close() returns false and the window can still
    // be used below.
    recorder.QueueAnswer(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("Do you want to save the changes in mine.qvw?")});
    // Takes back the change that was left unsaved, so the window can go without another question.
    TestSupport::WindowState::Saved(window);
}

QTEST_MAIN(TestExampleMenus)
#include "tst_examplemenus.moc"
