// Message boxes: captions, icons, buttons, and remembered confirmations.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/QuelvarSettings.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using TestSupport::MessageBoxRecorder;

namespace {
// Acts on the next modal box from inside its event loop, the way a user would.
void WhenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    // Must be called before the box is shown, because showing it blocks the caller; the timer then
    // fires inside the box's own event loop. It has no parent and deletes itself once it has
    // acted.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No message box is active yet, so the timer tries again after another 10 ms.
        if (!box)
            return;
        // Stopped before act runs, since act may process events and a further tick would act
        // twice. The timer is still emitting its signal and its connection holds act, so it is
        // deleted later and not at once.
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}
} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Comes before the first init(), whose ResetConfirmations would otherwise work on the
        // settings of whoever runs the tests.
        TestSupport::IsolateUserSettings(home.path());
        // A value inherited from the shell would answer the boxes that these tests want to see.
        qunsetenv("QUELVAR_AUTOANSWER");
    }

    void init()
    {
        // Package values and remembered confirmations outlive a single test, so both are cleared
        // each time. Otherwise a ticked Yes from one test would keep the box from showing in the
        // next.
        PackageValues().clear();
        ResetConfirmations();
    }

    void freeTextBoxes_data()
    {
        // clang-format off
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("hasParent");
        // The kind selects the function called in the test: 0 is Information, 1 is Warning and any
        // other value is Critical, which takes no parent argument.
        QTest::newRow("information") << 0 << int(QMessageBox::Information) << true;
        QTest::newRow("warning") << 1 << int(QMessageBox::Warning) << true;
        QTest::newRow("critical has no parent") << 2 << int(QMessageBox::Critical) << false;
        // clang-format on
    }

    void freeTextBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(bool, hasParent);
        QWidget parent;
        MessageBoxRecorder recorder;
        int result = 0;
        if (kind == 0)
            result = MessageBox::Information(&parent, "Caption", "Some text");
        else if (kind == 1)
            result = MessageBox::Warning(&parent, "Caption", "Some text");
        else
            result = MessageBox::Critical("Caption", "Some text");
        // No answer was queued, so the result is that of the default button, here the only one.
        QCOMPARE(result, int(QMessageBox::Ok));
        QCOMPARE(recorder.shown().size(), 1);
        const MessageBoxRecord &box = recorder.shown().first();
        QCOMPARE(box.caption, QStringLiteral("Caption"));
        QCOMPARE(box.text, QStringLiteral("Some text"));
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.buttons, QList<int>{QMessageBox::Ok});
        QCOMPARE(box.defaultButton, int(QMessageBox::Ok));
        QVERIFY(box.checkBoxText.isEmpty());
        QCOMPARE(box.hasParent, hasParent);
    }

    void boxLook()
    {
        // The box is never run; caption, font and modality must already be right after
        // construction.
        MessageBox box("text", nullptr);
        QCOMPARE(box.windowTitle(), ProgramCaption);
        QCOMPARE(box.font().family(), QStringLiteral("Arial"));
        QCOMPARE(box.font().pointSize(), 10);
        QVERIFY(box.font().bold());
        QVERIFY(box.isModal());
        // This constructor takes a message number, from which both the text and the icon follow.
        MessageBox numbered("Title", 46, nullptr);
        QCOMPARE(numbered.text(), QStringLiteral("Further simplification is not possible."));
        QCOMPARE(numbered.icon(), QMessageBox::Information);
    }

    void askShowsTheNumberedMessage()
    {
        MessageBoxRecorder recorder;
        // No is not the default button, so getting it back shows that the answer given is returned
        // and not a fixed Yes.
        recorder.QueueAnswer(QMessageBox::No);
        QCOMPARE(MessageBox::Ask(nullptr, 278), int(QMessageBox::No));
        QCOMPARE(recorder.shown().size(), 1);
        const MessageBoxRecord &box = recorder.shown().first();
        QCOMPARE(box.caption, ProgramCaption);
        QCOMPARE(box.text, MessageText(278));
        QCOMPARE(box.icon, int(QMessageBox::Question));
        // The size together with the two checks below fixes the set of buttons while leaving their
        // order open.
        QCOMPARE(box.buttons.size(), 2);
        QVERIFY(box.buttons.contains(QMessageBox::Yes));
        QVERIFY(box.buttons.contains(QMessageBox::No));
        QCOMPARE(box.defaultButton, int(QMessageBox::Yes));
        QCOMPARE(box.escapeButton, int(QMessageBox::No));
        QVERIFY(box.checkBoxText.isEmpty());
    }

    void developmentTextCarriesTheCode()
    {
        // The value stays set after this test; init() clears it before the next one.
        PackageValues()["level-devel"] = true;
        MessageBoxRecorder recorder;
        MessageBox::Confirm(nullptr, 268);
        // Only the beginning is compared: the message number in brackets, a space and then the
        // usual text.
        QVERIFY(recorder.shown().first().text.startsWith("[268] You will lose the old problem."));
    }

    void confirmRemembersOnlyATickedYes_data()
    {
        // clang-format off
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("remembered");
        // Of the four combinations this is the only one that may be stored. Remembering a No would
        // refuse the action from then on without asking.
        QTest::newRow("ticked yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("ticked no") << true << int(QMessageBox::No) << false;
        QTest::newRow("unticked yes") << false << int(QMessageBox::Yes) << false;
        QTest::newRow("unticked no") << false << int(QMessageBox::No) << false;
        // clang-format on
    }

    void confirmRemembersOnlyATickedYes()
    {
        QFETCH(bool, tick);
        QFETCH(int, answer);
        QFETCH(bool, remembered);
        MessageBoxRecorder recorder;
        recorder.tickCheckBox = tick;
        recorder.QueueAnswer(answer);
        QCOMPARE(MessageBox::Confirm(nullptr, 273), answer);
        QCOMPARE(recorder.shown().size(), 1);
        const MessageBoxRecord &box = recorder.shown().first();
        QCOMPARE(box.checkBoxText, QStringLiteral("Do not show this message again."));
        QCOMPARE(box.text, MessageText(273));
        QCOMPARE(box.defaultButton, int(QMessageBox::Yes));
        QCOMPARE(box.escapeButton, int(QMessageBox::No));

        const QStringList keys = ConfirmationSettings()->allKeys();
        // The key is the message number as text. In the other three cases there must be no entry
        // at all, not merely one that holds false.
        QCOMPARE(keys, remembered ? QStringList{"273"} : QStringList());

        // Asked again unless remembered; a remembered one answers Yes unseen.
        recorder.clear();
        recorder.tickCheckBox = false;
        // The queued No tells the two outcomes apart. After a ticked Yes the second call returns
        // Yes with no box shown; in the other rows it shows one box and returns No.
        recorder.QueueAnswer(QMessageBox::No);
        QCOMPARE(MessageBox::Confirm(nullptr, 273),
                 remembered ? int(QMessageBox::Yes) : int(QMessageBox::No));
        QCOMPARE(recorder.shown().size(), remembered ? 0 : 1);
    }

    void rememberedAcrossStoresAndResettable()
    {
        {
            MessageBoxRecorder recorder;
            // Ticks the box in both calls below. No answer is queued, so each returns the default
            // Yes and is stored under its own number.
            recorder.tickCheckBox = true;
            QCOMPARE(MessageBox::Confirm(nullptr, 268), int(QMessageBox::Yes));
            QCOMPARE(MessageBox::Confirm(nullptr, 269), int(QMessageBox::Yes));
        }
        // What a later run of the program reads.
        {
            // Opens the settings group by its name, not through ConfirmationSettings(), so the
            // group name and the keys are checked as well.
            QuelvarSettings store(QStringLiteral("Confirmation"));
            QCOMPARE(store.value("268").toBool(), true);
            QCOMPARE(store.value("269").toBool(), true);
            QCOMPARE(store.allKeys().size(), 2);
        }
        {
            MessageBoxRecorder recorder;
            QCOMPARE(MessageBox::Confirm(nullptr, 268), int(QMessageBox::Yes));
            // The Yes above came from the stored entry, since this new recorder saw no box.
            QVERIFY(recorder.shown().isEmpty());
        }
        // An entry in another group, there to show that the reset removes confirmations only.
        QuelvarSettings(QStringLiteral("Misc")).setValue("keep", 1);
        ResetConfirmations();
        QVERIFY(ConfirmationSettings()->allKeys().isEmpty());
        QCOMPARE(QuelvarSettings(QStringLiteral("Misc")).value("keep").toInt(), 1);
        MessageBoxRecorder recorder;
        // Yes could also come from a leftover entry; No can only come from a box that was really
        // asked.
        recorder.QueueAnswer(QMessageBox::No);
        QCOMPARE(MessageBox::Confirm(nullptr, 268), int(QMessageBox::No));
        QCOMPARE(recorder.shown().size(), 1);
    }

    void realBoxEnterAndEscape_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter gives yes") << int(Qt::Key_Return) << int(QMessageBox::Yes);
        QTest::newRow("escape gives no") << int(Qt::Key_Escape) << int(QMessageBox::No);
        // clang-format on
    }

    void realBoxEnterAndEscape()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        // Set up before Ask, which does not return until the key has closed the box. There is no
        // recorder here, so a real box is shown. Enter presses the default button and Escape the
        // escape button.
        WhenBoxShows([key](QMessageBox *box) { QTest::keyClick(box, Qt::Key(key)); });
        QCOMPARE(MessageBox::Ask(nullptr, 278), result);
    }

    void realConfirmWithTickedBox()
    {
        // Filled inside the callback and checked after Confirm returns. A failing QVERIFY in the
        // callback would leave only the callback, with the box still open and Confirm still
        // waiting.
        bool sawCheckBox = false;
        WhenBoxShows([&sawCheckBox](QMessageBox *box) {
            QCheckBox *check = box->checkBox();
            sawCheckBox = check &&
                          check->text() == QLatin1String("Do not show this message again.") &&
                          check->parent() == box;
            // Enter is pressed even when the check box is missing, so the test then fails on
            // sawCheckBox and does not hang.
            if (check)
                check->setChecked(true);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(MessageBox::Confirm(nullptr, 272), int(QMessageBox::Yes));
        QVERIFY(sawCheckBox);
        // The tick and the Yes came from a real box, and the entry is stored just as with the
        // recorder.
        QCOMPARE(ConfirmationSettings()->value("272").toBool(), true);
    }

    void autoAnswerFromTheEnvironment()
    {
        qputenv("QUELVAR_AUTOANSWER", "1");
        // Neither a recorder nor a timer is set up, so these calls can only return if the variable
        // answers them. Each gives its default: Yes for the question, Ok for the error.
        QCOMPARE(MessageBox::Ask(nullptr, 278), int(QMessageBox::Yes));
        QCOMPARE(MessageBox::Critical("Error", "text"), int(QMessageBox::Ok));
        // The default answer never silences a question.
        QCOMPARE(MessageBox::Confirm(nullptr, 271), int(QMessageBox::Yes));
        QVERIFY(ConfirmationSettings()->allKeys().isEmpty());
        // init() does not reset the variable, so it is removed here for the tests that follow.
        qunsetenv("QUELVAR_AUTOANSWER");
    }

    // What the layers below the windows show (a failed allocation) becomes
    // one of the program's boxes once they are installed, as start-up does.
    void presentedBoxesAreProgramBoxes_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter gives yes") << int(Qt::Key_Return) << int(QMessageBox::Yes);
        QTest::newRow("escape gives no") << int(Qt::Key_Escape) << int(QMessageBox::No);
        // clang-format on
    }

    void presentedBoxesAreProgramBoxes()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        MessagePresenter::Install(&MessageBox::Present);
        QString caption;
        QString text;
        // No icon has the value -1, so a callback that never ran cannot pass for a right one.
        int icon = -1;
        bool programBox = false;
        WhenBoxShows([&](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // The cast tells the program's own box class from a plain QMessageBox. The other
            // conditions repeat the look that boxLook expects. All of it is read here because the
            // box is gone once Show returns.
            programBox = qobject_cast<MessageBox *>(box) && box->isModal() &&
                         box->font().family() == QLatin1String("Arial") &&
                         box->font().pointSize() == 10 && box->font().bold();
            QTest::keyClick(box, Qt::Key(key));
        });
        // The flags joined to each button say which one Enter takes (Yes) and which one Escape
        // takes (No), matching the two rows of data.
        QCOMPARE(MessagePresenter::Show("Caption", "Go on?", MessageIcon::Question,
                                        MessageButton::Yes | MessageButton::Default,
                                        MessageButton::No | MessageButton::Escape),
                 result);
        // Removed before the box's look is checked, so a failure there does not leave the
        // presenter installed for later tests.
        MessagePresenter::Install({});
        QCOMPARE(caption, QStringLiteral("Caption"));
        QCOMPARE(text, QStringLiteral("Go on?"));
        QCOMPARE(icon, int(QMessageBox::Question));
        QVERIFY(programBox);

        // A recorder sees the presented box as it sees every other.
        MessagePresenter::Install(&MessageBox::Present);
        MessageBoxRecorder recorder;
        // Ok is the only button and the default, and no answer is queued, so Ok comes back.
        QCOMPARE(MessagePresenter::Show("Error", "text", MessageIcon::Critical,
                                        MessageButton::Ok | MessageButton::Default),
                 int(QMessageBox::Ok));
        MessagePresenter::Install({});
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().first().icon, int(QMessageBox::Critical));
        QCOMPARE(recorder.shown().first().buttons, QList<int>{QMessageBox::Ok});
        // Show is given no parent window, so the box must have none.
        QVERIFY(!recorder.shown().first().hasParent);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
