// The LCM or GCF choice for a list: the dialog's form and answers, and the page asking with it when
// Simplify meets a list.
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "document/SelectLCMGCFDialog.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "support/MessageBoxRecorder.h"
#include "support/StepHarness.h"

#include "ui_SelectLCMGCFDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs answer on the dialog as soon as it is shown modally.
void AnswerNextDialog(const std::function<void(SelectLCMGCFDialog *)> &answer)
{
    // A zero-delay timer fires only once an event loop runs, and the modal dialog's exec() starts
    // one. So this has to be called before the call that opens the dialog, which blocks until the
    // dialog closes. The lambda copies answer, because the function object passed in may be a
    // temporary that is gone when the timer fires.
    QTimer::singleShot(0, [answer]() {
        auto *dialog = qobject_cast<SelectLCMGCFDialog *>(QApplication::activeModalWidget());
        // A failure here returns from the lambda alone: the test is marked as failed, but the
        // calling code carries on.
        QVERIFY(dialog);
        answer(dialog);
    });
}

} // namespace

class LcmGcfDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void choiceFollowsTheButtons();
    void acceptAndCancel_data();
    void acceptAndCancel();
    void simplifyOnAListAsksOnThePage_data();
    void simplifyOnAListAsksOnThePage();
};

void LcmGcfDialogTest::formAsBuilt()
{
    QWidget parent;
    SelectLCMGCFDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("Select an option"));
    QCOMPARE(dialog.windowTitle(), ProgramCaption);
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.minimumSize(), QSize(250, 175));
    QCOMPARE(dialog.maximumSize(), QSize(250, 175));
    QCOMPARE(dialog.form->optionsBox->title(), QStringLiteral("Options"));
    QCOMPARE(dialog.form->optionsBox->maximumSize(), QSize(220, 100));
    QCOMPARE(dialog.lcmButton->text(), QStringLiteral("LCM"));
    QCOMPARE(dialog.gcfButton->text(), QStringLiteral("GCF"));
    QVERIFY(dialog.lcmButton->isChecked());
    // The null check comes first because two buttons without a group would also compare as equal.
    QVERIFY(dialog.lcmButton->group() && dialog.lcmButton->group() == dialog.gcfButton->group());
    QVERIFY(dialog.lcmButton->group()->exclusive());
    auto *accept = dialog.findChild<QPushButton *>(QStringLiteral("Accept"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("Cancel"));
    QVERIFY(accept && cancel);
    QCOMPARE(accept->text(), QStringLiteral("Accept"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(accept->isDefault());
}

void LcmGcfDialogTest::choiceFollowsTheButtons()
{
    SelectLCMGCFDialog dialog(nullptr);
    QCOMPARE(dialog.Choice(), 1);
    dialog.gcfButton->setChecked(true);
    QCOMPARE(dialog.Choice(), 2);
    QVERIFY(!dialog.lcmButton->isChecked());
    // An exclusive group does not let its checked button be unchecked, so exclusivity has to go
    // before GCF can be cleared. With neither button checked Choice() gives 0, next to 1 for LCM
    // and 2 for GCF.
    dialog.lcmButton->group()->setExclusive(false);
    dialog.gcfButton->setChecked(false);
    QCOMPARE(dialog.Choice(), 0);
}

void LcmGcfDialogTest::acceptAndCancel_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Accept") << "Accept" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected);
    // clang-format on
}

void LcmGcfDialogTest::acceptAndCancel()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    SelectLCMGCFDialog dialog(nullptr);
    // The click is queued first, since exec() returns only after the dialog is closed. The row's
    // text doubles as the object name by which the button is found.
    AnswerNextDialog(
        [button](SelectLCMGCFDialog *shown) { shown->findChild<QPushButton *>(button)->click(); });
    QCOMPARE(dialog.exec(), result);
}

void LcmGcfDialogTest::simplifyOnAListAsksOnThePage_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer"); // the radio button clicked, then Accept; empty: Cancel
    QTest::addColumn<bool>("lcm");
    QTest::addColumn<bool>("gcf");
    QTest::newRow("GCF accepted") << "GCF" << false << true;
    QTest::newRow("LCM accepted") << "LCM" << true << false;
    QTest::newRow("cancelled") << "" << false << false;
    // clang-format on
}

void LcmGcfDialogTest::simplifyOnAListAsksOnThePage()
{
    QFETCH(QString, answer);
    QFETCH(bool, lcm);
    QFETCH(bool, gcf);
    TestSupport::MessageBoxRecorder boxes;
    Paper page(nullptr, nullptr);
    Data *problem = page.data;
    problem->RemoveLinesFrom(0);
    problem->currentIndex = -1;
    // ParseLine takes a line to parse for, but the real line is built from the parsed root. This
    // one serves for the parse only.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    problem->AppendLine(
        new Tree_Object(60, 100, nullptr, &page, ParseLine(QStringLiteral("12, 18"), &scratch)),
        true);
    // The lambda may capture locals by reference because it runs inside Simplify(), while they are
    // still alive. The flag stays false both when no dialog appears and when its parent is not the
    // page, so one check after the call covers both.
    bool asked = false;
    AnswerNextDialog([&](SelectLCMGCFDialog *shown) {
        asked = shown->parentWidget() == &page;
        if (answer.isEmpty()) {
            shown->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
            return;
        }
        (answer == QLatin1String("GCF") ? shown->gcfButton : shown->lcmButton)->setChecked(true);
        shown->findChild<QPushButton *>(QStringLiteral("Accept"))->click();
    });
    ProblemCommands(*problem).Simplify();
    QVERIFY(asked);
    QCOMPARE(problem->LcmMode(), lcm);
    QCOMPARE(problem->GcfMode(), gcf);
    // The busy count has to be back at 0 however the dialog was left, by Accept or by Cancel.
    QCOMPARE(page.busy, 0);
    if (answer.isEmpty()) {
        // After Cancel the list is still the last line, at index 0: no step was appended and no
        // message was shown.
        QCOMPARE(problem->LastIndex(), 0);
        QVERIFY(boxes.texts().isEmpty());
    }
}

QTEST_MAIN(LcmGcfDialogTest)
#include "tst_lcmgcfdialog.moc"
