// The parabola wizard through its page: the lines of each topic press by press, the refused inputs
// with their messages, the orientation option, the explanations and the graph windows.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "explain/Explanation.h"
#include "graph/GraphData.h"
#include "support/ConicSheet.h"
#include "support/GraphWindows.h"
#include "support/SolvingPage.h"
#include "problem/ProblemCommands.h"
#include "wizard/InputBox.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/WizardParabola.h"

#include <QtTest>

using TestSupport::PassesThrough;
using TestSupport::PressUntilGraph;
using TestSupport::Texts;
using Sheet = TestSupport::ConicSheet<WizardParabola>;

class TestWizardParabola : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void explore_data();
    void explore();
    void worksheet();
};

void TestWizardParabola::worksheet()
{
    for (int level : {4, 2}) {
        SolvingPage page("0 = x^2 - 4", level);
        ProblemCommands(*page.data).SimplifyAll();
        for (const auto &line : page.data->lines)
            qDebug() << level << line->visible << TestSupport::LineText(line->root);
    }
}

void TestWizardParabola::init()
{
    TestSupport::CloseGraphWindows();
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardParabola::cleanup()
{
    TestSupport::CloseGraphWindows();
}

void TestWizardParabola::explore_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::newRow("16v") << 16 << Texts({"2", "5", "2", "3"}) << "" << -1;
    QTest::newRow("16h") << 16 << Texts({"-1", "3", "2", "3"}) << "" << -1;
    QTest::newRow("17") << 17 << Texts({"0", "3"}) << "y = 1" << -1;
    QTest::newRow("17X") << 17 << Texts({"0", "3"}) << "X = 1" << -1;
    QTest::newRow("18") << 18 << Texts({"0", "2"}) << "y = -2" << -1;
    QTest::newRow("19") << 19 << Texts({}) << "x = 2(y - 1)^2 + 3" << -1;
    QTest::newRow("19b") << 19 << Texts({}) << "y = x^2 - 4x + 1" << -1;
    QTest::newRow("20") << 20 << Texts({}) << "y = x^2" << -1;
    QTest::newRow("21") << 21 << Texts({}) << "y = x^2" << -1;
    QTest::newRow("22") << 22 << Texts({}) << "y = 2(x - 1)^2 + 3" << -1;
    QTest::newRow("23none") << 23 << Texts({}) << "y = x^2 + 4" << -1;
    QTest::newRow("23two") << 23 << Texts({}) << "y = x^2 - 4" << -1;
    QTest::newRow("23one") << 23 << Texts({}) << "y = (x - 1)^2" << -1;
    QTest::newRow("24") << 24 << Texts({}) << "y = x^2 - 4" << -1;
    QTest::newRow("24h") << 24 << Texts({}) << "x = y^2 - 4" << -1;
    QTest::newRow("25") << 25 << Texts({"0", "1", "1", "2", "2", "5"}) << "" << 0;
    QTest::newRow("26") << 26 << Texts({"1", "2", "5", "4"}) << "" << 1;
    QTest::newRow("27") << 27 << Texts({}) << "y = 2(x - 1)^2 + 3" << -1;
    QTest::newRow("27b") << 27 << Texts({}) << "y = -(x + 1)^2" << -1;
    QTest::newRow("27c") << 27 << Texts({}) << "x = 3y^2 - 1" << -1;
}

void TestWizardParabola::explore()
{
    QFETCH(int, topic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, typed);
    QFETCH(int, option);
    Sheet sheet(topic, inputs, 4);
    if (!typed.isEmpty())
        sheet.page->SetFirstLineText(typed);
    sheet.Press();
    if (option >= 0) {
        WizardOptionDialog *dialog = sheet.wizard->optionDialog;
        QVERIFY(dialog);
        dialog->Select(option);
        dialog->okClicked();
    }
    const int presses = PressUntilGraph(sheet, 80);
    qDebug() << "presses" << presses << sheet.Messages();
    for (const auto &line : sheet.page->data->lines) {
        qDebug() << line->visible << TestSupport::LineText(line->root);
        for (size_t i = 0; i < line->explanations.size(); ++i)
            qDebug() << "   " << Explanation::Of(line.get(), i)->metaObject()->className() << Explanation::Of(line.get(), i)->html.left(300);
    }
    qDebug() << sheet.check.failures;
}

QTEST_MAIN(TestWizardParabola)
#include "tst_wizardparabola.moc"
