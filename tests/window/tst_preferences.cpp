// Preferences window: themes apply only on OK, the colour dialog's Cancel keeps a swatch, the
// editor page's choice.
#include "app/PackageValues.h"
#include "support/ModalDriver.h"
#include "window/ApplicationWindow.h"
#include "window/ColorLabel.h"
#include "window/ColorThemes.h"
#include "window/PreferencesColorPanel.h"
#include "window/PreferencesEditorPanel.h"
#include "window/PreferencesWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

namespace {

// A copy of all entries in index order. Lists from here and from Defaults() line up entry by
// entry, so one comparison covers the whole table.
QList<QColor> WindowColors(const ApplicationWindow &window)
{
    QList<QColor> colors;
    for (int i = 0; i < ColorTable::Count; ++i)
        colors << window.ColorEntry(i);
    return colors;
}

// Read from a newly made table that no window has touched.
QList<QColor> Defaults()
{
    const ColorTable table;
    QList<QColor> colors;
    for (int i = 0; i < ColorTable::Count; ++i)
        colors << table.Entry(i);
    return colors;
}

// Returns while the preferences are still open, so the test can press their buttons itself. The
// window is looked up among the application window's children, and null comes back if there is
// none. Before opening a second time, call Gone(), or the lookup may find the closed window that
// still waits for deletion.
PreferencesWindow *OpenPreferences(ApplicationWindow &window)
{
    window.EditPreferences();
    auto *preferences = window.findChild<PreferencesWindow *>();
    return preferences;
}

// Objects passed to deleteLater() stay alive until an event loop handles the request, and these
// tests run none after closing a window. A null receiver delivers the pending deletions of all
// objects at once.
void Gone()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowShape();
    void themeAppliesOnlyOnOk_data();
    void themeAppliesOnlyOnOk();
    void defaultThemeIsTheSettingsDefaults();
    void colorDialogCancelKeepsTheSwatch();
    void editorPageSetsThePowerChoice();
};

// Runs after each test, also one that a failed check left early. Shared package values are
// dropped, and a modal window still open is closed so that it cannot block the input of the next
// test.
void TestPreferences::cleanup()
{
    PackageValues().clear();
    if (QWidget *stray = QApplication::activeModalWidget())
        stray->close();
}

void TestPreferences::windowShape()
{
    ApplicationWindow window;
    // QPointer turns null when its object is deleted, which makes the last check of this test
    // possible; a plain pointer would dangle.
    QPointer<PreferencesWindow> preferences = OpenPreferences(window);
    QVERIFY(preferences);
    QCOMPARE(preferences->size(), QSize(700, 480));
    QCOMPARE(preferences->windowTitle(), QStringLiteral("Quelvar - Preferences"));
    // Application modality blocks the other windows by itself, so the call that opens the
    // preferences can return at once.
    QCOMPARE(preferences->windowModality(), Qt::ApplicationModal);
    QCOMPARE(preferences->Pages()->currentWidget(), preferences->ColorPage());
    // Without the editor page the toolbar only shows the colour picture.
    QCOMPARE(preferences->ToolBar()->actions().size(), 1);
    QVERIFY(qobject_cast<QLabel *>(
        preferences->ToolBar()->widgetForAction(preferences->ToolBar()->actions().first())));
    // The colour page is the only one here, since the package values that bring in the editor page
    // are not set.
    QCOMPARE(preferences->Pages()->count(), 1);
    preferences->CancelPressed();
    Gone();
    QVERIFY(!preferences);
}

void TestPreferences::themeAppliesOnlyOnOk_data()
{
    // clang-format off
    QTest::addColumn<int>("theme");
    // The theme travels as an int and is cast back in the test, which spares the enum a metatype
    // declaration. This column picks the button that closes the window.
    QTest::addColumn<bool>("ok");
    QTest::newRow("classic, cancel") << int(ColorThemes::Classic) << false;
    QTest::newRow("classic, ok") << int(ColorThemes::Classic) << true;
    QTest::newRow("neon, ok") << int(ColorThemes::Neon) << true;
    QTest::newRow("black and white, ok") << int(ColorThemes::BlackWhite) << true;
    QTest::newRow("blue, cancel") << int(ColorThemes::Blue) << false;
    // clang-format on
}

void TestPreferences::themeAppliesOnlyOnOk()
{
    QFETCH(int, theme);
    QFETCH(bool, ok);
    ApplicationWindow window;
    // An unusual colour in entry 0 serves twice: it shows that the swatches are filled from the
    // window, and it guarantees a visible change on OK, from (10, 20, 30) to the black expected
    // below.
    window.SetColor(0, QColor(10, 20, 30));
    const QList<QColor> before = WindowColors(window);
    QPointer<PreferencesWindow> preferences = OpenPreferences(window);
    QCOMPARE(preferences->ColorPage()->Swatch(0)->Color(), QColor(10, 20, 30));
    preferences->ColorPage()->ThemeButton(ColorThemes::Theme(theme))->click();
    // The click may change the swatches, but the window must not follow before OK.
    QCOMPARE(WindowColors(window), before);
    (ok ? preferences->OkButton() : preferences->CancelButton())->click();
    Gone();
    QVERIFY(!preferences);
    if (!ok) {
        // Cancel leaves even the unusual entry 0 in place, so it restores no defaults either.
        QCOMPARE(WindowColors(window), before);
        return;
    }
    // The theme's colours use the same indexes as the window's entries, so they are compared one
    // to one.
    const auto colors = ColorThemes::Colors(ColorThemes::Theme(theme));
    for (int i = 0; i < ColorTable::Count; ++i)
        QCOMPARE(window.ColorEntry(i), colors[static_cast<size_t>(i)]);
    // Fonts and steps are the same in every theme.
    QCOMPARE(window.ColorEntry(0), QColor(0, 0, 0));
    QCOMPARE(window.ColorEntry(4), QColor(240, 250, 250));
}

void TestPreferences::defaultThemeIsTheSettingsDefaults()
{
    ApplicationWindow window;
    PreferencesWindow *preferences = OpenPreferences(window);
    // Another theme is applied first. On a new window the colours could already be the defaults,
    // and choosing Default would then prove nothing.
    preferences->ColorPage()->ThemeButton(ColorThemes::Neon)->click();
    preferences->OkButton()->click();
    Gone();
    // Confirms that the first OK did change something; only then does the return to the defaults
    // mean anything.
    QVERIFY(WindowColors(window) != Defaults());
    preferences = OpenPreferences(window);
    QCOMPARE(preferences->ColorPage()->ThemeButton(ColorThemes::Default)->text(),
             QStringLiteral("&Default"));
    preferences->ColorPage()->ThemeButton(ColorThemes::Default)->click();
    preferences->OkButton()->click();
    Gone();
    QCOMPARE(WindowColors(window), Defaults());
    // Fixed values beside the comparison with Defaults(): a changed ColorTable would alter both
    // sides of that comparison and pass unnoticed.
    QCOMPARE(window.ColorEntry(5), QColor(219, 255, 193));
    QCOMPARE(window.ColorEntry(9), QColor(255, 255, 185));
}

void TestPreferences::colorDialogCancelKeepsTheSwatch()
{
    ApplicationWindow window;
    PreferencesWindow *preferences = OpenPreferences(window);
    ColorLabel *swatch = preferences->ColorPage()->Swatch(3);
    const QColor before = swatch->Color();
    TestSupport::ModalDriver driver;
    // The handlers answer the dialogs in the order they are queued. The first one picks a colour
    // before it cancels, so a swatch that followed the current colour instead of the accepted one
    // would be caught.
    driver.Then("QColorDialog", [](QWidget *dialog) {
        static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(1, 2, 3));
        static_cast<QColorDialog *>(dialog)->reject();
        return true;
    });
    driver.Then("QColorDialog", [](QWidget *dialog) {
        static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(4, 5, 6));
        static_cast<QColorDialog *>(dialog)->accept();
        return true;
    });
    // The click opens the modal dialog and returns only when the handler has closed it, so the
    // swatch can be checked straight away.
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(swatch->Color(), before);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(swatch->Color(), QColor(4, 5, 6));
    QVERIFY(driver.Finished());
    preferences->OkButton()->click();
    Gone();
    // Swatch 3 stands for entry 3 of the window, which takes the accepted colour on OK.
    QCOMPARE(window.ColorEntry(3), QColor(4, 5, 6));
}

void TestPreferences::editorPageSetsThePowerChoice()
{
    // Both values are needed before the preferences open: with them there are two pages, where
    // windowShape() finds one.
    PackageValues()[QStringLiteral("editor/advanced")] = true;
    PackageValues()[QStringLiteral("editor/advanced/power")] = true;
    ApplicationWindow window;
    PreferencesWindow *preferences = OpenPreferences(window);
    auto *editor = preferences->findChild<PreferencesEditorPanel *>();
    QVERIFY(editor);
    QCOMPARE(preferences->Pages()->count(), 2);
    // The button ids mirror the flag: true starts as 1, and choosing button 0 followed by OK makes
    // it false.
    QCOMPARE(editor->Choice()->checkedId(), 1);
    // The toolbar switches between the two pages.
    preferences->findChild<QAction *>(QStringLiteral("EditorPreferences"))->trigger();
    QCOMPARE(preferences->Pages()->currentWidget(), editor);
    preferences->findChild<QAction *>(QStringLiteral("ColorPreferences"))->trigger();
    QCOMPARE(preferences->Pages()->currentWidget(), preferences->ColorPage());
    editor->Choice()->button(0)->click();
    // Cancel applies nothing.
    preferences->CancelButton()->click();
    Gone();
    // The choice of button 0 was dropped with the cancelled window, so the flag is still true for
    // the second attempt.
    QVERIFY(PackageFlag("editor/advanced/power"));
    // A new window, since Gone() has deleted the cancelled one; the choice has to be made again.
    preferences = OpenPreferences(window);
    preferences->findChild<PreferencesEditorPanel *>()->Choice()->button(0)->click();
    preferences->OkButton()->click();
    Gone();
    QVERIFY(!PackageFlag("editor/advanced/power"));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
