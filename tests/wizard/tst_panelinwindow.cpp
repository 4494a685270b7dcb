// The explanation panels that wizards open, in the main window as start-up builds it (800 × 600):
// the panel fits its text without an empty band and its buttons stay in sight, also when the
// window is made smaller while the panel is open.
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/WizardBasicOps.h"
#include "wizard/geometry/WizardParabola.h"
#include "wizard/polynomial/WizardPolynomialLongDivision.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Replaces the process-wide package table instead of adding to it, so a flag set by an earlier
// test cannot survive. Names not listed here have no entry after this call, and a new test that
// needs another wizard must add its name.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll", "action/Explain",
          "wizard/basicops", "wizard/polynomials", "wizard/parabola"})
        PackageValues()[QLatin1String(name)] = true;
    // The loop runs from 1 to NodeType::Count − 1, so code 0 gets no "type/" entry.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

// What is wrong with a shown panel in the window: a button outside the
// window or the page's view, a band of empty space under the text (unless
// the wizard made the panel that high, to stand beside its cells), or text
// cut off without a scroll bar to reach it; "" when nothing is.
QString PanelFault(ApplicationWindow &window, Paper *page, QWidget *panel, ExplainBrowser *browser,
                   std::initializer_list<QPushButton *> buttons, int grownTo = 0)
{
    // This test stands first because the code below reads the panel's height and measures the
    // buttons. A hidden panel counts as a missing one.
    if (!panel || !panel->isVisible())
        return QStringLiteral("no panel shown");
    QWidget *view = page->viewport();
    for (QPushButton *button : buttons) {
        // The button's rectangle is worked out twice, in window and in viewport coordinates. Both
        // are needed, since a button can lie inside the window and still be outside the page's
        // visible area. QRect::contains wants the whole rectangle, so a button cut by a single
        // pixel is reported too.
        const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        const QRect inView(button->mapTo(view, QPoint(0, 0)), button->size());
        if (!window.rect().contains(inWindow) || !view->rect().contains(inView))
            return QStringLiteral("%1 at (%2, %3) %4 × %5 lies outside the window %6 × %7")
                .arg(button->text())
                .arg(inWindow.x())
                .arg(inWindow.y())
                .arg(inWindow.width())
                .arg(inWindow.height())
                .arg(window.width())
                .arg(window.height());
    }
    // These two heights decide both text checks. With 300 shown and 270 of text, 30 pixels are
    // empty, which is 20 or more and counts as a band. With 270 shown and 300 of text, 30 pixels
    // are hidden, which is more than 10 and needs a visible scroll bar.
    const int shown = browser->viewport()->height();
    const int text = browser->ContentsHeight();
    // With grownTo left at 0, a panel of any height is checked for the empty band. A caller that
    // passes a height excuses panels up to that height.
    if (shown - text >= 20 && panel->height() > grownTo)
        return QStringLiteral("%1 pixels of the panel's %2 stand empty under the text")
            .arg(shown - text)
            .arg(panel->height());
    // Only the rule's own spacing under the text may be cut off.
    if (!browser->verticalScrollBar()->isVisible() && text - shown > 10)
        return QStringLiteral("%1 pixels of the text are cut off").arg(text - shown);
    return QString();
}

// PanelFault of the wizard's panel for its shown step and up to steps − 1
// steps before it, walked back by its Previous button; "" when all are fine.
QString WalkBack(ApplicationWindow &window, Paper *page,
                 const std::function<ExplanationWidget *()> &shownPanel, int steps)
{
    // The check comes before the click, so round 0 looks at the step that is already open. With
    // steps = 4 at most four panels are checked, and a click at the end of the last round leads to
    // one that is not.
    for (int shown = 0; shown < steps; ++shown) {
        // The panel is asked for again in each round, because a click on Previous may leave
        // another panel in place of the one just checked.
        ExplanationWidget *panel = shownPanel();
        if (!panel)
            return QStringLiteral("step %1: no panel").arg(shown);
        const QString fault = PanelFault(
            window, page, panel, panel->browser,
            {panel->previousButton, panel->nextButton, panel->closeButton}, panel->GrownTo());
        if (!fault.isEmpty())
            return QStringLiteral("step %1: %2").arg(shown).arg(fault);
        // A disabled Previous means the first step is reached, so a solution with fewer steps than
        // the limit ends the walk without a fault.
        if (!panel->previousButton->isEnabled())
            break;
        QTest::mouseClick(panel->previousButton, Qt::LeftButton);
        // Pending layout and resize events must run before the next round measures the panel.
        QCoreApplication::processEvents();
    }
    return QString();
}

} // namespace

// Each test row starts its own window, solves a problem, opens the explanation and hands the panel
// to PanelFault, directly or through WalkBack. The rows share just the temporary home directory
// and the package table, which init fills again before each of them.
class TestPanelInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void longDivisionPanel_data();
    void longDivisionPanel();
    void columnPanel_data();
    void columnPanel();
    void parabolaPanel();

private:
    std::unique_ptr<ApplicationWindow> Started(const QString &topic);

    // Settings and data paths point into this directory, so it has to live as long as the test
    // object.
    QTemporaryDir home;
    // A new recorder is made in init and dropped in cleanup, so messages do not carry over from
    // one row to the next.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestPanelInWindow::initTestCase()
{
    // QVERIFY leaves the function on failure, so the paths below are not set from an invalid
    // directory.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
}

void TestPanelInWindow::init()
{
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestPanelInWindow::cleanup()
{
    // Objects released with deleteLater wait for an event loop that may not run between tests.
    // Delivering their delete events here destroys them while the recorder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

// Returns the started window with the topic open, or null when the window is not 800 × 600 or the
// topic does not start. Callers have to check the result before they use it.
std::unique_ptr<ApplicationWindow> TestPanelInWindow::Started(const QString &topic)
{
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    if (window->size() != QSize(800, 600) || !TestSupport::StartTopic(*window, topic))
        return nullptr;
    return window;
}

void TestPanelInWindow::longDivisionPanel_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    // "{Right}" in an operand stands for a press of the Right key; the test's keys lambda splits
    // the text there.
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("height"); // the window's height once the panel is open
    QTest::newRow("exact") << "x^2{Right}+3x+2" << "x+1" << 600;
    QTest::newRow("with a remainder") << "x^3{Right}-2x^2{Right}+4" << "x-3" << 600;
    // The operands are those of the "exact" row, so the window's height is all that differs
    // between the two.
    QTest::newRow("smaller window") << "x^2{Right}+3x+2" << "x+1" << 430;
    // clang-format on
}

void TestPanelInWindow::longDivisionPanel()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, height);
    std::unique_ptr<ApplicationWindow> window = Started(QStringLiteral("Long division"));
    QVERIFY(window);
    Paper *page = window->CurrentPage();
    auto *wizard = dynamic_cast<WizardPolynomialLongDivision *>(page->wizard);
    QVERIFY(wizard);
    Tree_Object *input = page->data->FirstLine();
    QWidget *view = page->viewport();
    // Right is pressed after every part, the last one included: "x^2{Right}+3x+2" becomes x^2,
    // Right, +3x+2, Right.
    const auto keys = [&](const QString &text) {
        for (const QString &part : text.split(QStringLiteral("{Right}"))) {
            QTest::keyClicks(view, part);
            QTest::keyClick(view, Qt::Key_Right);
        }
    };
    keys(dividend);
    Node_Object *second = input->root->lastChild;
    // Right is pressed until the cursor is inside the second operand and not on its own node. The
    // limit of 8 presses keeps the test from hanging if the cursor does not get there, and the
    // check after the loop then fails.
    for (int press = 0; press < 8 && !(input->cursorNode != second && input->CursorWithin(second));
         ++press)
        QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(input->CursorWithin(second));
    QTest::keyClicks(view, divisor);

    window->Actions().solveAll->trigger();
    window->Actions().explain->trigger();
    QVERIFY(wizard->panel);
    // The window is resized after the panel has opened, so an open panel has to adapt. In the rows
    // with 600 the size stays as it was.
    window->resize(800, height);
    QCoreApplication::processEvents();
    // The last step, then each one before it, as Previous walks back.
    const QString fault = WalkBack(
        *window, page, [&]() { return wizard->panel.data(); }, 4);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Close is within reach and gives the window its commands back.
    QTest::mouseClick(wizard->panel->closeButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The wizard's pointer itself must be null after Close; a panel that is merely hidden would
    // fail here.
    QVERIFY(!wizard->panel);
    QVERIFY(window->Actions().explain->isEnabled());
}

// The four topics share one test body, which works because it casts their wizards to the common
// base WizardBasicOps.
void TestPanelInWindow::columnPanel_data()
{
    // clang-format off
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("multiply") << "Multiply numbers" << "4738" << "365";
    QTest::newRow("add") << "Add numbers" << "975.25" << "86.9";
    QTest::newRow("subtract") << "Subtract numbers" << "5003" << "1768";
    QTest::newRow("divide") << "Divide numbers" << "98765" << "43";
    // clang-format on
}

void TestPanelInWindow::columnPanel()
{
    QFETCH(QString, topic);
    QFETCH(QString, first);
    QFETCH(QString, second);
    std::unique_ptr<ApplicationWindow> window = Started(topic);
    QVERIFY(window);
    Paper *page = window->CurrentPage();
    auto *wizard = dynamic_cast<WizardBasicOps *>(page->wizard);
    QVERIFY(wizard);
    QTest::keyClicks(wizard->firstOperand, first);
    QTest::keyClicks(wizard->secondOperand, second);
    window->Actions().solveAll->trigger();
    window->Actions().explain->trigger();
    QCoreApplication::processEvents();
    const QString fault = WalkBack(
        *window, page, [&]() { return wizard->popup.data(); }, 3);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Previous has been clicked since the popup was last checked, so the pointer is tested again
    // before Close is reached through it.
    QVERIFY(wizard->popup);
    QTest::mouseClick(wizard->popup->closeButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!wizard->popup);
}

void TestPanelInWindow::parabolaPanel()
{
    std::unique_ptr<ApplicationWindow> window =
        Started(QStringLiteral("Equation of a parabola using its vertex and focus"));
    QVERIFY(window);
    Paper *page = window->CurrentPage();
    auto *wizard = dynamic_cast<WizardParabola *>(page->wizard);
    QVERIFY(wizard);
    QTest::keyClicks(wizard->x1, QStringLiteral("2"));
    QTest::keyClicks(wizard->y1, QStringLiteral("5"));
    QTest::keyClicks(wizard->x2, QStringLiteral("2"));
    QTest::keyClicks(wizard->y2, QStringLiteral("3"));
    wizard->Refresh();
    window->Actions().solveStep->trigger();
    window->Actions().explain->trigger();
    QCoreApplication::processEvents();
    ExplainWidget *panel = page->explainPanel;
    QVERIFY(panel);
    // No grownTo is passed, so an empty band of 20 pixels or more is a fault here whatever the
    // panel's height.
    QString fault = PanelFault(*window, page, panel, panel->browser,
                               {panel->previousButton, panel->nextButton, panel->closeButton});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // A smaller window squeezes the panel; its text scrolls instead.
    window->resize(800, 430);
    QCoreApplication::processEvents();
    // The pointer is read again, because the resize may have replaced the panel.
    panel = page->explainPanel;
    QVERIFY(panel);
    fault = PanelFault(*window, page, panel, panel->browser,
                       {panel->previousButton, panel->nextButton, panel->closeButton});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // PanelFault is also content when all the text fits. This line makes sure that 430 pixels
    // really are too few and the scrolling case was tested.
    QVERIFY(panel->browser->verticalScrollBar()->isVisible());

    QTest::mouseClick(panel->closeButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!page->explainPanel);
}

QTEST_MAIN(TestPanelInWindow)
#include "tst_panelinwindow.moc"
