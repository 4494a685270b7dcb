// The lines of the circle, ellipse, parabola and statistics wizards as a pupil reads them at the
// default level (Medium) or the level a row picks: the main window as start-up builds it, the topic
// started from the chooser, the numbers typed into its boxes or the equation onto its page, and the
// window's Solve step pressed until the solution ends. No shown line repeats an earlier one, raises
// again a side whose root was just taken, or holds an index or exponent written n/n or 1, or a
// fraction over 1, left behind by a step.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/WizardBoxes.h"
#include "support/WizardInWindow.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardOptionDialog.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool IsNumber(const Node_Object *node, double value)
{
    return node && node->type == NodeType::Value && node->sign == '+' &&
           static_cast<const Value_Object *>(node)->value == value;
}

bool IsEqualNumbersFraction(const Node_Object *node)
{
    if (!node || node->type != NodeType::Dive || node->childCount != 2)
        return false;
    const Node_Object *top = node->firstChild;
    const Node_Object *bottom = node->lastChild;
    return top->type == NodeType::Value && bottom->type == NodeType::Value &&
           top->sign == bottom->sign &&
           static_cast<const Value_Object *>(top)->value ==
               static_cast<const Value_Object *>(bottom)->value;
}

// An exponent or index n/n or 1, or a fraction over 1; empty when none.
QString ByProduct(const Node_Object *node)
{
    if (!node)
        return QString();
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        const QString found = ByProduct(child);
        if (!found.isEmpty())
            return found;
    }
    const bool power = node->type == NodeType::Power && node->childCount == 2;
    const bool root = node->type == NodeType::Root && node->childCount == 2;
    if ((power || root) && IsEqualNumbersFraction(node->lastChild))
        return power ? QStringLiteral("an exponent n/n") : QStringLiteral("an index n/n");
    if ((power || root) && IsNumber(node->lastChild, 1.0))
        return power ? QStringLiteral("an exponent 1") : QStringLiteral("an index 1");
    if (node->type == NodeType::Dive && node->childCount == 2 && IsNumber(node->lastChild, 1.0))
        return QStringLiteral("a fraction over 1");
    return QString();
}

Node_Object *InBrackets(Node_Object *node)
{
    while (node && node->type == NodeType::Parenthesis && node->childCount == 1)
        node = node->firstChild;
    return node;
}

// A power of a power of a power: a side whose root was taken, raised
// again to undo that root ((x^2)^(1/2))^2. Empty when none.
QString RaisedAgain(Node_Object *node)
{
    if (!node)
        return QString();
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        const QString found = RaisedAgain(child);
        if (!found.isEmpty())
            return found;
    }
    Node_Object *inner = node->type == NodeType::Power ? InBrackets(node->firstChild) : nullptr;
    Node_Object *innermost =
        inner && inner->type == NodeType::Power ? InBrackets(inner->firstChild) : nullptr;
    if (innermost && innermost->type == NodeType::Power)
        return QStringLiteral("a power of a power raised again");
    return QString();
}

// A wizard topic in the window as start-up builds it.
class WindowWizard : public TestSupport::WizardInWindow
{
public:
    using WizardInWindow::WizardInWindow;

    QStringList Shown() const
    {
        QStringList shown;
        for (const auto &line : page->data->lines)
            if (line->visible)
                shown << AnswerText::Write(line->root);
        return shown;
    }
    // The first shown line that holds a by-product or a detour, with what
    // it holds. At level All the arithmetic of an exponent or index is
    // itself a step a pupil sees (2·1/2, then 2/2, then 1): only detours
    // count there.
    QString FirstByProduct(bool byProducts) const
    {
        for (const auto &line : page->data->lines) {
            if (!line->visible)
                continue;
            QString found = byProducts ? ByProduct(line->root) : QString();
            if (found.isEmpty())
                found = RaisedAgain(line->root);
            if (!found.isEmpty())
                return AnswerText::Write(line->root) + QStringLiteral(" holds ") + found;
        }
        return QString();
    }
};

} // namespace

class TestWizardStepsInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownLinesHoldNoByProduct_data();
    void shownLinesHoldNoByProduct();
    void solveAllGoesOnAfterTheQuestion_data();
    void solveAllGoesOnAfterTheQuestion();

private:
    QTemporaryDir settingsDir;
};

void TestWizardStepsInWindow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll", "action/Explain",
          "action/Visibility", "action/Print", "action/Save", "wizard/circle", "wizard/ellipse",
          "wizard/parabola", "wizard/statistics", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    AnswerLines::EnableAllTypes();
}

void TestWizardStepsInWindow::shownLinesHoldNoByProduct_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("option"); // the option dialog's choice, where the topic asks
    QTest::addColumn<QString>("typed"); // the equation typed on the page, where the topic asks
    QTest::addColumn<int>("level");     // picked in the visibility menu
    QTest::addColumn<QString>("last");
    QTest::newRow("circle from the endpoints of a diameter")
        << "Equation of a circle using the endpoints of a diameter"
        << QStringList{"-3", "1", "5", "1"} << 0 << "" << 2 << "(x - 1)^2 + (y - 1)^2 = 16";
    QTest::newRow("circle from its centre and a point")
        << "Equation of a circle using its center and point on the circle"
        << QStringList{"1", "2", "4", "6"} << 0 << "" << 2 << "";
    QTest::newRow("standard deviation of a square")
        << "Standard Deviation of a data set"
        << QStringList{"2", "4", "4", "4", "5", "5", "7", "9"} << 0 << "" << 2 << "S = 2";
    QTest::newRow("ellipse from its axes and centre, major axis along y")
        << "Equation of ellipse using axes lengths and center" << QStringList{"1", "-2", "10", "6"}
        << 1 << "" << 2 << "(x - 1)^2/9 + (y + 2)^2/25 = 1";
    QTest::newRow("parabola from its vertex and a point, at level All")
        << "Equation of a parabola using its vertex and a point"
        << QStringList{"0", "0", "2", "4"} << 0 << "" << 4 << "y = x^2";
    // Once took the square root of x^2 = 4 and squared a case again, and
    // went on with the first root found as a third row of the cases.
    QTest::newRow("x-intercepts of y = x^2 - 4, at level All")
        << "x-intercept(s) of a parabola" << QStringList{} << 0 << "y=x^2{Right}-4" << 4 << "";

    // clang-format on
}

void TestWizardStepsInWindow::shownLinesHoldNoByProduct()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(QString, last);
    WindowWizard sheet(title);
    QVERIFY(sheet.wizard);
    if (level != 2)
        sheet.ShowLevel(level);
    sheet.option = option;
    sheet.Fill(boxes);
    if (!typed.isEmpty())
        sheet.Type(typed);
    sheet.PressToEnd();
    const QStringList shown = sheet.Shown();
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(!shown.mid(0, i).contains(shown.at(i)),
                 qPrintable(QStringLiteral("a shown line repeats: ") + shown.at(i) + '\n' +
                            shown.join('\n')));
    if (qEnvironmentVariableIsSet("QUELVAR_STEPS_LIST"))
        qInfo().noquote() << shown.join(QLatin1Char('\n'));
    QVERIFY(!shown.isEmpty());
    const QString found = sheet.FirstByProduct(level < 4);
    QVERIFY2(found.isEmpty(), qPrintable(found + QStringLiteral("\n") + shown.join('\n')));
    if (!last.isEmpty())
        QCOMPARE(shown.last(), last);
}

void TestWizardStepsInWindow::solveAllGoesOnAfterTheQuestion_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("option"); // the answer to the question
    QTest::addColumn<QString>("last");
    QTest::newRow("parabola from its vertex and a point, vertical")
        << "Equation of a parabola using its vertex and a point"
        << QStringList{"0", "0", "2", "4"} << 0 << "y = x^2";
    QTest::newRow("parabola from its vertex and a point, horizontal")
        << "Equation of a parabola using its vertex and a point"
        << QStringList{"1", "2", "5", "4"} << 1 << "";
    QTest::newRow("parabola through three points, vertical")
        << "Equation of a parabola passing through 3 points"
        << QStringList{"0", "1", "1", "2", "2", "5"} << 0 << "";
    QTest::newRow("parabola through three points, horizontal")
        << "Equation of a parabola passing through 3 points"
        << QStringList{"1", "0", "2", "1", "5", "2"} << 1 << "";
    QTest::newRow("ellipse from its axes and centre, major axis along y")
        << "Equation of ellipse using axes lengths and center" << QStringList{"1", "-2", "10", "6"}
        << 1 << "(x - 1)^2/9 + (y + 2)^2/25 = 1";
    // clang-format on
}

// One Solve all, the question it asks answered, reaches the end of the
// solution that Solve step reaches press by press.
void TestWizardStepsInWindow::solveAllGoesOnAfterTheQuestion()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(int, option);
    QFETCH(QString, last);
    WindowWizard stepped(title);
    QVERIFY(stepped.wizard);
    stepped.option = option;
    stepped.Fill(boxes);
    stepped.PressToEnd();
    const QStringList expected = stepped.Shown();
    QVERIFY2(expected.size() >= 2, qPrintable(expected.join('\n')));

    WindowWizard all(title);
    QVERIFY(all.wizard);
    all.option = option;
    all.Fill(boxes);
    all.window->Actions().solveAll->trigger();
    // The question is open; Solve all has made no line yet.
    QCOMPARE(all.Lines(), 0);
    bool answered = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<WizardOptionDialog *>(widget);
        if (dialog && dialog->isVisible()) {
            dialog->Select(option);
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
            answered = true;
        }
    }
    QVERIFY(answered);
    QCOMPARE(all.Shown(), expected);
    if (!last.isEmpty())
        QCOMPARE(all.Shown().last(), last);
    QVERIFY2(all.recorder.texts().isEmpty(), qPrintable(all.Messages()));
    // A Solve step asks for one line: the question's answer makes the first
    // line and no more.
    WindowWizard step(title);
    step.option = option;
    step.Fill(boxes);
    step.Press();
    QCOMPARE(step.Shown(), expected.mid(0, 1));
}

QTEST_MAIN(TestWizardStepsInWindow)
#include "tst_wizardstepsinwindow.moc"
