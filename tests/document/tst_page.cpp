// The page as its lines' host: the explanation colour, the current line and the messages it shows.
#include "app/MessageCatalogue.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/MessageBoxRecorder.h"
#include "window/ApplicationWindow.h"
#include "wizard/WizardObject.h"

#include <QtTest>

namespace {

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
};

void PageTest::wizardDecidesWhetherAnExplanationIsShown()
{
    ApplicationWindow window;
    Paper page(nullptr, &window);
    LineHost *host = &page;
    Tree_Object *line = page.data->CurrentLine();
    QVERIFY(!host->ExplanationShown());
    ExplainingWizard wizard(&page, WizardType(1), page.data);
    page.wizard = &wizard;
    QVERIFY(host->ExplanationShown());
    QCOMPARE(line->NodeTextColor(), window.ColorEntry(8));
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
    host->ShowError(0);
    QVERIFY(recorder.texts().isEmpty());
    host->ShowError(14);
    QCOMPARE(recorder.texts().size(), 1);
}

QTEST_MAIN(PageTest)
#include "tst_page.moc"
