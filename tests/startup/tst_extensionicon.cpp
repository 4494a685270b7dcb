// The extension buttons' arrows of the program's style: made when first drawn, the same pixels as
// the platform style's.
#include "startup/ScrollBarStyle.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

#include <memory>

// Compares ScrollBarStyle, wrapped around Fusion, with plain Fusion, and watches whether showing a
// window maps an image format plugin. Qt Test runs the slots in declaration order, which puts the
// plugin check ahead of the icon comparisons. That check reads the process's own memory map before
// and after a window with a menu and a tool bar is exposed. The comparisons render the icons of
// both styles to images and compare those.
class TestExtensionIcon : public QObject
{
    Q_OBJECT

private slots:
    // First: once any icon is read from a file, the plugins stay loaded.
    void windowBarsLoadNoImagePlugin();
    void arrowsDrawAsThePlatformStyles_data();
    void arrowsDrawAsThePlatformStyles();
};

namespace {

// Whether the process has mapped one of Qt's image format plugins.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

// Renders nine images, three sizes times three modes, in a fixed order, so equal positions in two
// lists stand for the same size and mode.
QList<QImage> Drawn(const QIcon &icon)
{
    QList<QImage> drawn;
    for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            drawn << icon.pixmap(size, mode).toImage();
    return drawn;
}

} // namespace

void TestExtensionIcon::windowBarsLoadNoImagePlugin()
{
    QVERIFY(!ImagePluginLoaded());
    // QApplication takes ownership of the style. It is set before the window exists, so the bars
    // use it from their first paint.
    QApplication::setStyle(new ScrollBarStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Simplify"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!ImagePluginLoaded());
}

void TestExtensionIcon::arrowsDrawAsThePlatformStyles_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // clang-format off
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
    QTest::newRow("vertical")   << int(QStyle::SP_ToolBarVerticalExtensionButton)   << Qt::LeftToRight;
    // Not an extension arrow: a standard icon outside that pair has to match Fusion as well.
    QTest::newRow("other icon") << int(QStyle::SP_DialogOkButton)                   << Qt::LeftToRight;
    // clang-format on
}

void TestExtensionIcon::arrowsDrawAsThePlatformStyles()
{
    QFETCH(int, arrow);
    QFETCH(Qt::LayoutDirection, direction);
    const auto pixmap = static_cast<QStyle::StandardPixmap>(arrow);
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
    const ScrollBarStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.direction = direction;
    const QIcon made = program.standardIcon(pixmap, &option, nullptr);
    // Two null icons would give equal lists of null images, so the comparison below means
    // something only after this check.
    QVERIFY(!made.isNull());
    QCOMPARE(Drawn(made), Drawn(platform->standardIcon(pixmap, &option, nullptr)));
}

QTEST_MAIN(TestExtensionIcon)
#include "tst_extensionicon.moc"
