// A singular matrix's inverse offers its determinant: Yes opens it in a new worksheet of the
// window, and the problem the user worked on stays as it was.
#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"
#include "support/WindowWorksheet.h"

#include <QMessageBox>
#include <QtTest>

namespace {

// The second row is twice the first, so the determinant is 0. Only the rows are kept here, to be
// put into either a matrix or a determinant.
const QString kSingular = QStringLiteral(
    "+MatrixRow(+Value 1, +Value 2, +Value 3), +MatrixRow(+Value 2, +Value 4, +Value 6), "
    "+MatrixRow(+Value 1, +Value 0, +Value 1)");

} // namespace

// Runs one scenario for both answers to the question Simplify raises about a singular matrix. The
// problem is read from text into the first line of a sheet, the answer is queued, and the pages
// and trees are compared afterwards as text.
class TestDeterminantWorksheet : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first row runs.
    void initTestCase() { AnswerLines::EnableAllTypes(); }
    void answerDecidesWhetherTheDeterminantOpens_data();
    void answerDecidesWhetherTheDeterminantOpens();
};

void TestDeterminantWorksheet::answerDecidesWhetherTheDeterminantOpens_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
    // clang-format on
}

void TestDeterminantWorksheet::answerDecidesWhetherTheDeterminantOpens()
{
    QFETCH(int, answer);
    WindowWorksheet sheet(QStringLiteral("1"));
    Tree_Object *line = sheet.page->data->FirstLine();
    // The power -1 of the matrix asks for its inverse.
    const QString problem = QStringLiteral("+Power(+Matrix(%1), -Value 1)").arg(kSingular);
    Node_Object *tree = TreeText::Read(problem, line);
    QVERIFY(tree);
    // The old root is remembered first, because after ReplaceNode the line's root is the new tree
    // and the old one could no longer be reached for release.
    Node_Object *typed = line->root;
    line->ReplaceNode(typed, tree, false);
    line->ReleaseSubtree(typed, tree);

    // Queued before Simplify, since the question comes up and is answered during that call.
    sheet.recorder.QueueAnswer(answer);
    sheet.window.Simplify();
    QCOMPARE(sheet.recorder.texts().size(), 1);
    QVERIFY(sheet.recorder.texts().front().startsWith(
        QStringLiteral("The matrix is not invertible since its determinant is 0.")));

    // No line is added to the problem in either case.
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    QCOMPARE(TreeText::Write(sheet.page->data->FirstLine()->root), problem);
    // After No the window still has its single page, and the checks below concern a page that was
    // not opened.
    if (answer == QMessageBox::No) {
        QCOMPARE(sheet.window.PageCount(), 1);
        return;
    }
    QCOMPARE(sheet.window.PageCount(), 2);
    Paper *opened = sheet.window.CurrentPage();
    QVERIFY(opened != sheet.page);
    Tree_Object *first = opened->data->FirstLine();
    QCOMPARE(TreeText::Write(first->root), QStringLiteral("+MatrixDet(%1)").arg(kSingular));
    // The new tree must belong to the line of the new page, not to the line of the original
    // problem.
    QCOMPARE(first->root->owner, first);
}

QTEST_MAIN(TestDeterminantWorksheet)
#include "tst_determinantworksheet.moc"
