// The matrix dimension dialog: its form, the square test and its keys.
#include "app/MessageCatalogue.h"
#include "document/SelectMatrixDimensionDialog.h"
#include "support/MessageBoxRecorder.h"

#include "ui_SelectMatrixDimensionDialog.h"

#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using TestSupport::MessageBoxRecorder;

namespace {

// The next widget that Tab reaches: not a part of widget itself (a spin
// box's line edit), and not one that takes no focus (a label).
QWidget *NextInTabOrder(QWidget *widget)
{
    // Qt's focus chain is a ring that also holds labels and the inner line edits of spin boxes.
    // The walk skips those until it meets a widget that Tab can reach. If there is no other, it
    // comes round to the widget it started from, provided that one takes Tab itself, because a
    // widget is not its own ancestor.
    QWidget *next = widget->nextInFocusChain();
    while (next && (widget->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// Each test builds its own dialog, so no size, mode or result carries over from one to the next.
class MatrixDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void formHasFixedSizeAndModality();
    void spinBoxesOfferOneToNine_data();
    void spinBoxesOfferOneToNine();
    void setterSlotsFillTheSpinBoxes();
    void verify_data();
    void verify();
    void cancelRejectsWithoutTest();
    void altShortcuts_data();
    void altShortcuts();
};

void MatrixDialogTest::formHasFixedSizeAndModality()
{
    SelectMatrixDimensionDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SelectMatrixDimensionDialog"));
    QCOMPARE(dialog.size(), QSize(320, 110));
    QCOMPARE(dialog.minimumSize(), QSize(320, 110));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.maximumSize(), QSize(320, 110));
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.isSizeGripEnabled());
    QVERIFY(!dialog.parentWidget());
    QVERIFY(!dialog.square);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select matrix dimensions"));
    QCOMPARE(dialog.form->text_rows->text(), QStringLiteral("Number of rows"));
    QCOMPARE(dialog.form->text_cols->text(), QStringLiteral("Number of columns"));
    QCOMPARE(dialog.form->bOK->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.form->bCancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(dialog.form->spin_rows->value(), 2);
    QCOMPARE(dialog.form->spin_cols->value(), 2);

    // Keyboard order: rows, columns, OK, Cancel.
    QCOMPARE(NextInTabOrder(dialog.form->spin_rows),
             static_cast<QWidget *>(dialog.form->spin_cols));
    // The casts give both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(NextInTabOrder(dialog.form->spin_cols), static_cast<QWidget *>(dialog.form->bOK));
    QCOMPARE(NextInTabOrder(dialog.form->bOK), static_cast<QWidget *>(dialog.form->bCancel));
}

void MatrixDialogTest::spinBoxesOfferOneToNine_data()
{
    // clang-format off
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("kept");
    // Values outside the range are clamped, not refused: 0 becomes 1 and 10 becomes 9, while the
    // end values 1 and 9 stay as they are.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("nine") << 9 << 9;
    QTest::newRow("ten") << 10 << 9;
    // clang-format on
}

void MatrixDialogTest::spinBoxesOfferOneToNine()
{
    QFETCH(int, asked);
    QFETCH(int, kept);
    SelectMatrixDimensionDialog dialog;
    dialog.set_nrows(asked);
    dialog.set_ncols(asked);
    QCOMPARE(dialog.Rows(), kept);
    QCOMPARE(dialog.Columns(), kept);
}

void MatrixDialogTest::setterSlotsFillTheSpinBoxes()
{
    SelectMatrixDimensionDialog dialog;
    dialog.set_nrows(4);
    dialog.set_ncols(7);
    dialog.set_square(true);
    QCOMPARE(dialog.form->spin_rows->value(), 4);
    QCOMPARE(dialog.form->spin_cols->value(), 7);
    QVERIFY(dialog.square);
}

void MatrixDialogTest::verify_data()
{
    // clang-format off
    QTest::addColumn<bool>("square");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("accepted");
    // The same 2x3 size is refused in square mode and accepted in matrix mode, so the difference
    // comes from the flag alone.
    QTest::newRow("square mode refuses 2x3") << true << 2 << 3 << false;
    QTest::newRow("square mode accepts 3x3") << true << 3 << 3 << true;
    QTest::newRow("matrix mode accepts 1x9") << false << 1 << 9 << true;
    QTest::newRow("matrix mode accepts 2x3") << false << 2 << 3 << true;
    // clang-format on
}

void MatrixDialogTest::verify()
{
    QFETCH(bool, square);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, accepted);

    // The recorder is in place before the click, which may bring up a message box.
    MessageBoxRecorder recorder;
    SelectMatrixDimensionDialog dialog;
    dialog.set_square(square);
    dialog.set_nrows(rows);
    dialog.set_ncols(columns);
    dialog.show();
    QTest::mouseClick(dialog.form->bOK, Qt::LeftButton);

    // A dialog that is still open also reports Rejected, since that is the initial result. Only
    // together with the visibility check does this tell a refused OK, which leaves the dialog
    // open, from a closed one.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    // A refused size stays in the spin boxes, so the user can correct it.
    QCOMPARE(dialog.Rows(), rows);
    QCOMPARE(dialog.Columns(), columns);
    if (accepted) {
        QVERIFY(recorder.shown().isEmpty());
    } else {
        QCOMPARE(recorder.shown().size(), 1);
        const MessageBoxRecord &box = recorder.shown().first();
        // The text is compared with the catalogue entry and then with its wording, so a wrong
        // number and a changed entry both show up.
        QCOMPARE(box.text, MessageText(244));
        QVERIFY(box.text.contains(
            QStringLiteral("The determinant of non-square matrix is not defined.")));
        QVERIFY(box.hasParent);
    }
}

void MatrixDialogTest::cancelRejectsWithoutTest()
{
    MessageBoxRecorder recorder;
    SelectMatrixDimensionDialog dialog;
    dialog.set_square(true);
    // In square mode OK would refuse 2x5, so an empty recorder shows that Cancel does not run the
    // test.
    dialog.set_nrows(2);
    dialog.set_ncols(5);
    dialog.show();
    QTest::mouseClick(dialog.form->bCancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(recorder.shown().isEmpty());
}

void MatrixDialogTest::altShortcuts_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Alt+O accepts a square size") << int(Qt::Key_O) << 3 << int(QDialog::Accepted) << false << 0;
    // With 3 rows and 4 columns the square test fails: one box appears and the dialog stays open.
    // The Rejected in this row is only the initial result, whereas in the Alt+C row the dialog
    // really was closed.
    QTest::newRow("Alt+O runs the square test") << int(Qt::Key_O) << 4 << int(QDialog::Rejected) << true << 1;
    QTest::newRow("Alt+C cancels") << int(Qt::Key_C) << 4 << int(QDialog::Rejected) << false << 0;
    // clang-format on
}

void MatrixDialogTest::altShortcuts()
{
    QFETCH(int, key);
    QFETCH(int, columns);
    QFETCH(int, result);
    QFETCH(bool, visible);
    QFETCH(int, boxes);

    MessageBoxRecorder recorder;
    SelectMatrixDimensionDialog dialog;
    dialog.set_square(true);
    // The row count is fixed at 3, so the column count decides whether the size is square: 3
    // passes, 4 does not.
    dialog.set_nrows(3);
    dialog.set_ncols(columns);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Qt matches shortcuts only in the active window, so a key sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Through the window, as the platform delivers keys, so that the
    // buttons' shortcuts are looked up.
    QTest::keyClick(dialog.windowHandle(), Qt::Key(key), Qt::AltModifier);
    // A shortcut clicks its button after a short animation.
    QTRY_VERIFY(dialog.isVisible() == visible && recorder.shown().size() == boxes);
    // The wait above only says whether the state was reached. These checks report the actual
    // values, and the result, which the wait does not look at.
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.isVisible(), visible);
    QCOMPARE(recorder.shown().size(), boxes);
}

QTEST_MAIN(MatrixDialogTest)
#include "tst_matrixdialog.moc"
