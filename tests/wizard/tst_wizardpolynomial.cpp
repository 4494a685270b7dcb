// The polynomial wizard through its page: the typed polynomial simplified and expanded press by
// press, the degree, leading coefficient and type answers with their explanations, completing the
// square stage by stage, the refused inputs, saving, reuse and the guards of the solution.
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "support/PolynomialSheet.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/algebra/WizardPolynomial.h"

#include <QDomDocument>
#include <QtTest>

using Sheet = TestSupport::PolynomialSheet<WizardPolynomial>;
using TestSupport::MessageTextOf;

class TestWizardPolynomial : public QObject
{
    Q_OBJECT

private slots:
    void explore_data();
    void explore();
};

void TestWizardPolynomial::explore_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("real");
    const char *rows[][2] = {{"57", "x^3 + 2x^5 - 4"}, {"57", "3x^2y"}, {"58", "3x^3 + 5x^2"},
                             {"58", "5x^2 + 3x^3"},    {"58", "x^2 + x"}, {"58", "x^2 + 3xy"},
                             {"58", "-3x^2 + x"},      {"58", "(5/2)x^2"}, {"59", "x^2 + 2x + 1"},
                             {"59", "(x + 1)(x - 1)"}, {"60", "x^2 + 6x"}, {"60", "2x^2 + 6x"},
                             {"60", "6x + x^2"},       {"60", "x^2 + 6x + 5"}, {"60", "x^2 + y"},
                             {"57", "3"},              {"57", "3/4"}, {"57", "1/x"},
                             {"57", "x + 1/x"},        {"57", "x^(-2)"}, {"57", "x - x + 2"},
                             {"60", "-x^2 + 4x"},      {"60", "3x^2 + 5x"}};
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QString(row[0]).toInt() << QString(row[1]) << false;
    QTest::newRow("real 2.5x^2") << 58 << "2.5x^2" << true;
}

void TestWizardPolynomial::explore()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(bool, real);
    Sheet sheet(topic, typed, 4, real);
    const int presses = sheet.PressUntilStill();
    qDebug() << topic << typed << presses << sheet.Lines() << sheet.Messages()
             << sheet.wizard->solved << sheet.check.failures;
    for (int i = 0; i < sheet.LineCount(); ++i)
        qDebug() << i << sheet.Explained(i).left(400);
}

QTEST_MAIN(TestWizardPolynomial)
#include "tst_wizardpolynomial.moc"
