// The page's question for the factor of an equation: a whole number, zero refused, cancel for none.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"

#include <QInputDialog>
#include <QtTest>

using TestSupport::MessageBoxRecorder;
using TestSupport::ModalDriver;

namespace {

// Types value into the factor dialog and presses OK.
ModalDriver::Action Enter(int value, QString *label = nullptr)
{
    // The action runs later, while the dialog is open, so it keeps copies of value and of the
    // label pointer. The QString that label points to must therefore outlive the question.
    return [value, label](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        if (!dialog)
            return false;
        if (label)
            *label = dialog->labelText();
        // The number has to be in place before accept(), because accepting ends the dialog and its
        // value is read from then on.
        dialog->setIntValue(value);
        dialog->accept();
        return true;
    };
}

bool Cancel(QWidget *widget)
{
    auto *dialog = qobject_cast<QInputDialog *>(widget);
    if (!dialog)
        return false;
    dialog->reject();
    return true;
}

} // namespace

// Each test queues its answers in a ModalDriver before AskScaleFactor() opens the dialog, because
// that call returns only once the question is settled. The MessageBoxRecorder collects the texts
// of message boxes meanwhile.
class ScaleFactorDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void zeroIsRefusedAndAskedAgain();
    void cancelGivesNoFactor();
};

void ScaleFactorDialogTest::zeroIsRefusedAndAskedAgain()
{
    MessageBoxRecorder boxes;
    Paper page(nullptr, nullptr);
    QString label;
    ModalDriver driver;
    driver.Then("QInputDialog", Enter(0, &label));
    // The second step is used only if the refused zero brings the dialog up again. It also shows
    // that a negative factor is accepted.
    driver.Then("QInputDialog", Enter(-4));
    QCOMPARE(page.AskScaleFactor(), -4);
    // Both queued answers must be used up, which proves that the dialog appeared twice.
    QVERIFY(driver.Finished());
    QCOMPARE(label,
             QStringLiteral(
                 "Enter the number by which you wish to multiply or divide the FIRST equation."));
    QCOMPARE(boxes.texts(), QStringList{MessageText(kScaleByZero)});
}

void ScaleFactorDialogTest::cancelGivesNoFactor()
{
    MessageBoxRecorder boxes;
    Paper page(nullptr, nullptr);
    ModalDriver driver;
    driver.Then("QInputDialog", Cancel);
    // Zero can stand for "no factor" because the dialog refuses it as an answer.
    QCOMPARE(page.AskScaleFactor(), 0);
    QVERIFY(driver.Finished());
    QVERIFY(boxes.texts().isEmpty());
}

QTEST_MAIN(ScaleFactorDialogTest)
#include "tst_scalefactordialog.moc"
