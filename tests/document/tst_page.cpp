// The page as its lines' host: the explanation colour, the current line and the messages it shows.
#include "app/MessageCatalogue.h"
#include "document/Paper.h"
#include "document/SelectMatrixDimensionDialog.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/MessageBoxRecorder.h"
#include "window/ApplicationWindow.h"
#include "wizard/WizardObject.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Runs answer on the matrix size dialog as soon as it is shown modally.
void AnswerMatrixSize(const std::function<void(SelectMatrixDimensionDialog *)> &answer)
{
    // The matrix size dialog is modal, so the call that opens it returns only once the dialog is
    // closed. The answer therefore has to be queued beforehand: a zero timer fires on the first
    // turn of an event loop, which is the dialog's own. The lambda keeps a copy of answer because
    // this function has returned by then.
    QTimer::singleShot(0, [answer]() {
        auto *dialog =
            qobject_cast<SelectMatrixDimensionDialog *>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is up or when it is of another class, so answer
        // runs only on the dialog it expects.
        QVERIFY(dialog);
        answer(dialog);
    });
}

// A wizard whose explanation panel is open.
class ExplainingWizard : public WizardObject
{
public:
    using WizardObject::WizardObject;
    bool ExplanationShown() override { return true; }
};

} // namespace

class PageTest : public QObject
{
    Q_OBJECT

private slots:
    void wizardDecidesWhetherAnExplanationIsShown();
    void currentLineIsTheProblemsCurrentLine();
    void messagesWaitWhileThePageIsBusy();
    void matrixSizeIsSharedByThePagesOfTheWindow();
};

void PageTest::wizardDecidesWhetherAnExplanationIsShown()
{
    ApplicationWindow window;
    Paper page(nullptr, &window);
    // The questions go through the LineHost interface, the view that a line has of its page.
    LineHost *host = &page;
    Tree_Object *line = page.data->CurrentLine();
    QVERIFY(!host->ExplanationShown());
    ExplainingWizard wizard(&page, WizardType(1), page.data);
    page.wizard = &wizard;
    QVERIFY(host->ExplanationShown());
    // The line was made before the wizard was set and is not rebuilt, so the new colour shows that
    // the line asks its host each time.
    QCOMPARE(line->NodeTextColor(), window.ColorEntry(8));
    // The wizard is declared after the page and so is destroyed first. Clearing the pointer brings
    // the black text back, and also leaves the page without a pointer to a dead wizard.
    page.wizard = nullptr;
    QCOMPARE(line->NodeTextColor(), QColor(0, 0, 0, 255));
}

void PageTest::currentLineIsTheProblemsCurrentLine()
{
    Paper page(nullptr, nullptr);
    LineHost *host = &page;
    QCOMPARE(host->Problem(), page.data);
    QCOMPARE(host->CurrentLine(), page.data->CurrentLine());
    QVERIFY(host->CurrentLine()->IsActive());
    auto *other = new Tree_Object(0, 0, nullptr, &page, nullptr);
    // Passing false appends the line without making it the active one.
    page.data->AppendLine(other, false);
    QVERIFY(!other->IsActive());
}

void PageTest::messagesWaitWhileThePageIsBusy()
{
    TestSupport::MessageBoxRecorder recorder;
    Paper page(nullptr, nullptr);
    LineHost *host = &page;
    page.busy = 1;
    host->ShowError(14);
    QVERIFY(recorder.texts().isEmpty());
    page.busy = 0;
    // Code 0 shows nothing even when the page is free.
    host->ShowError(0);
    QVERIFY(recorder.texts().isEmpty());
    host->ShowError(14);
    // One text, not two: the error raised while the page was busy is not shown later.
    QCOMPARE(recorder.texts().size(), 1);
}

void PageTest::matrixSizeIsSharedByThePagesOfTheWindow()
{
    ApplicationWindow window;
    Paper first(nullptr, &window);
    Paper second(nullptr, &window);
    // The addresses are compared, not the sizes, so both pages must use the one object kept by the
    // window.
    QCOMPARE(first.MatrixSizes(), &window.LastMatrixSize());
    QCOMPARE(second.MatrixSizes(), &window.LastMatrixSize());
    // Without a window there is no shared size, and the page answers null.
    QVERIFY(!Paper(nullptr, nullptr).MatrixSizes());

    // The first question starts from 2 by 2; the user takes 3 by 4.
    QPair<int, int> offered;
    // This must be queued before InsertObject. Capturing offered by reference works because the
    // lambda runs inside that call, while the local is still alive.
    AnswerMatrixSize([&offered](SelectMatrixDimensionDialog *dialog) {
        // The sizes are read before they are overwritten, since they are what the dialog proposed.
        offered = qMakePair(dialog->Rows(), dialog->Columns());
        dialog->set_nrows(3);
        dialog->set_ncols(4);
        dialog->findChild<QPushButton *>(QStringLiteral("bOK"))->click();
    });
    first.data->CurrentLine()->InsertObject(39);
    QCOMPARE(offered, qMakePair(2, 2));
    Node_Object *matrix = Node_Object::FindType(first.data->CurrentLine()->root, NodeType::Matrix);
    QVERIFY(matrix);
    // The children of the matrix are its rows and the children of a row are its cells, so 3 by 4
    // gives 3 children with 4 under the first.
    QCOMPARE(matrix->childCount, 3);
    QCOMPARE(matrix->firstChild->childCount, 4);

    // Another page of the window starts from it; cancelling builds nothing.
    AnswerMatrixSize([&offered](SelectMatrixDimensionDialog *dialog) {
        offered = qMakePair(dialog->Rows(), dialog->Columns());
        dialog->findChild<QPushButton *>(QStringLiteral("bCancel"))->click();
    });
    second.data->CurrentLine()->InsertObject(39);
    QCOMPARE(offered, qMakePair(3, 4));
    QVERIFY(!Node_Object::ContainsType(second.data->CurrentLine()->root, NodeType::Matrix));
    // Cancelling leaves the shared size as the first page set it.
    QCOMPARE(window.LastMatrixSize().Rows(), 3);
    QCOMPARE(window.LastMatrixSize().Columns(), 4);
}

QTEST_MAIN(PageTest)
#include "tst_page.moc"
