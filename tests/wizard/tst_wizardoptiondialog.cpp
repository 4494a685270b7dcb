// The one-choice window of the ellipse and parabola topics: its options by topic, what OK hands to
// the wizard, and that closing it otherwise hands over nothing.
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "support/CountingPageWindow.h"
#include "support/RecordingWizard.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/WizardPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A wizard page of the topic, as the chooser opens it.
class OptionSheet
{
public:
    // The topic reaches the page through the factory alone: the wizard page is made from this
    // factory, so the factory must exist before the body runs.
    explicit OptionSheet(int topic) : factory(WizardType(topic))
    {
        page.reset(PaperForWizard(&factory, nullptr, &window));
        wizard = dynamic_cast<RecordingWizard *>(page->wizard);
        // Whatever the wizard recorded while its page was being made is dropped, so later checks
        // see only calls from this point on.
        wizard->calls.clear();
    }
    // The dialog the wizard opens when it needs the choice.
    WizardOptionDialog *Ask() { return new WizardOptionDialog(page.get(), wizard, wizard->topic); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // page goes before the factory and the window whose addresses it was given.
    CountingPageWindow window;
    WizardFactoryFor<RecordingWizard> factory;
    std::unique_ptr<Paper> page;
    RecordingWizard *wizard = nullptr;
};

QStringList ButtonTexts(const WizardOptionDialog *dialog)
{
    // The texts keep the order of the button group, so comparing them with a list checks the order
    // as well as the wording.
    QStringList texts;
    for (QAbstractButton *button : dialog->buttons->buttons())
        texts << button->text();
    return texts;
}

// The options the wizard was handed, among the page's other calls.
QStringList Choices(const RecordingWizard *wizard)
{
    // The filter keeps whole entries that contain the word, so the number stays in the result, as
    // in "OptionSelected 2". An empty list means that nothing was handed over.
    return wizard->calls.filter(QStringLiteral("OptionSelected"));
}

} // namespace

class TestWizardOptionDialog : public QObject
{
    Q_OBJECT

private slots:
    void optionsByTopic_data();
    void optionsByTopic();
    void okDeliversTheChosenOption_data();
    void okDeliversTheChosenOption();
    void arrowKeysChooseToo();
    void closingDeliversNothing();
};

void TestWizardOptionDialog::optionsByTopic_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("options");
    // The position of a text is the number handed over, counted from 0: the third axis text is
    // option 2.
    const QStringList axes{"Major axis parallel to x-axis", "Major axis parallel to y-axis",
                           "Minor axis parallel to x-axis", "Minor axis parallel to y-axis"};
    const QStringList parabola{"Vertical parabola", "Horizontal parabola"};
    QTest::newRow("ellipse axes") << 38 << axes;
    QTest::newRow("parabola through 3 points") << 25 << parabola;
    QTest::newRow("parabola from vertex") << 26 << parabola;
    // A topic without options still gets its dialog, with an empty group and OK ready to press.
    QTest::newRow("any other topic") << 1 << QStringList();
    // clang-format on
}

void TestWizardOptionDialog::optionsByTopic()
{
    QFETCH(int, topic);
    QFETCH(QStringList, options);
    OptionSheet sheet(topic);
    WizardOptionDialog *dialog = sheet.Ask();
    // The dialog is a child of the page, which ties its lifetime to the page, and still a window
    // of its own.
    QCOMPARE(dialog->parentWidget(), sheet.page.get());
    QVERIFY(dialog->isWindow());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->windowTitle(), ProgramCaption);
    QCOMPARE(dialog->optionGroup->title(), QStringLiteral("Select an option"));
    QCOMPARE(ButtonTexts(dialog), options);
    QCOMPARE(dialog->option, 0);
    // An empty group has no button 0 to ask and no checked id, so these two checks are left to the
    // topics with options.
    if (!options.isEmpty()) {
        QCOMPARE(dialog->buttons->checkedId(), 0);
        QVERIFY(dialog->buttons->button(0)->isChecked());
    }
    QCOMPARE(dialog->focusWidget(), dialog->okButton);
    // Opening the dialog hands over nothing, although option 0 is already chosen.
    QCOMPARE(Choices(sheet.wizard), QStringList());
}

void TestWizardOptionDialog::okDeliversTheChosenOption_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("clicked"); // -1 for none
    QTest::addColumn<int>("delivered");
    QTest::newRow("ellipse, third button") << 38 << 2 << 2;
    QTest::newRow("ellipse, last button") << 38 << 3 << 3;
    // Without a click the choice stays at its starting value, so OK hands over 0. The topic
    // without options gives the same 0.
    QTest::newRow("parabola, OK alone") << 26 << -1 << 0;
    QTest::newRow("parabola, horizontal") << 25 << 1 << 1;
    QTest::newRow("no options") << 1 << -1 << 0;
    // clang-format on
}

void TestWizardOptionDialog::okDeliversTheChosenOption()
{
    QFETCH(int, topic);
    QFETCH(int, clicked);
    QFETCH(int, delivered);
    OptionSheet sheet(topic);
    // The dialog is deleted during this test, so a guarded pointer is needed to see it go; a plain
    // pointer would be left dangling.
    QPointer<WizardOptionDialog> dialog = sheet.Ask();
    if (clicked >= 0) {
        QTest::mouseClick(dialog->buttons->button(clicked), Qt::LeftButton);
        QCOMPARE(dialog->option, clicked);
        QVERIFY(dialog->buttons->button(clicked)->isChecked());
    }
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    // The whole list is compared, so a second delivery would fail the test as well as a wrong
    // number.
    QCOMPARE(Choices(sheet.wizard),
             QStringList{QStringLiteral("OptionSelected %1").arg(delivered)});
    // Hidden, kept until its page goes.
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // Deleting the page deletes its child dialog. The wizard goes with the page too, so
    // sheet.wizard must not be used after this line.
    sheet.page.reset();
    QVERIFY(!dialog);
}

void TestWizardOptionDialog::arrowKeysChooseToo()
{
    OptionSheet sheet(38);
    WizardOptionDialog *dialog = sheet.Ask();
    // Real keyboard focus exists only in an active window, and the check of the application's
    // focus widget below depends on it.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QAbstractButton *first = dialog->buttons->button(0);
    first->setFocus();
    // Two Down keys lead from button 0 over 1 to 2. The second key is sent to button 1 because the
    // focus has moved there by then.
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(dialog->buttons->button(1), Qt::Key_Down);
    QCOMPARE(dialog->buttons->checkedId(), 2);
    // Tab leaves the group as a whole and lands on OK, where Space then works as a click.
    QTest::keyClick(dialog->buttons->button(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->okButton);
    QTest::keyClick(dialog->okButton, Qt::Key_Space);
    QCOMPARE(Choices(sheet.wizard), QStringList{QStringLiteral("OptionSelected 2")});
}

void TestWizardOptionDialog::closingDeliversNothing()
{
    OptionSheet sheet(38);
    QPointer<WizardOptionDialog> dialog = sheet.Ask();
    // An option other than the starting one is chosen first, so the empty result shows that
    // closing drops a choice already made.
    QTest::mouseClick(dialog->buttons->button(1), Qt::LeftButton);
    QVERIFY(dialog->close());
    // Closing hides the dialog without deleting it, just as OK does.
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Choices(sheet.wizard), QStringList());
}

QTEST_MAIN(TestWizardOptionDialog)
#include "tst_wizardoptiondialog.moc"
