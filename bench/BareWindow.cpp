// The yardstick of the start-up benchmark: a bare Qt Widgets window with a menu bar, a tool bar and
// a text edit, shown and ended as the program ends a start when asked to.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

// A window of the size of the program's, built with nothing of the
// program's: 6 menus of 8 actions each on the menu bar, 20 actions on one
// tool bar, a text edit in the middle. It is shown, and with
// QUELVAR_QUIT_AFTER_START set it closes as soon as the event loop runs, as
// the program does: the start-up benchmark times both the same way. The
// program's splash screen, as it closes, waits until the program's window is
// exposed, which draws the window; this window waits for it too, so that
// both have been drawn once when they end.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const char *const menus[] = {"&File", "&Edit", "&View", "&Solution", "&Tools", "&Help"};
    for (const char *title : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 8; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Standard"));
    for (int i = 1; i <= 20; ++i)
        toolBar->addAction(QStringLiteral("Tool %1").arg(i));
    window.setCentralWidget(new QTextEdit(&window));
    window.resize(1000, 700);
    window.show();
    if (qEnvironmentVariableIsSet("QUELVAR_QUIT_AFTER_START")) {
        QElapsedTimer waited;
        waited.start();
        while (!window.windowHandle()->isExposed() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTimer::singleShot(0, &window, [&window] {
            window.close();
            QCoreApplication::quit();
        });
    }
    return application.exec();
}
