// The polynomial wizard through its page: the typed polynomial simplified and expanded press by
// press, the degree, leading coefficient and type answers with their explanations, completing the
// square stage by stage, the refused inputs, saving, reuse and the guards of the solution.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/PolynomialSheet.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/algebra/WizardPolynomialExplanation.h"

#include <QAction>
#include <QDomDocument>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using Sheet = TestSupport::PolynomialSheet<WizardPolynomial>;
using TestSupport::MessageTextOf;

namespace {

// The value of a line's expression at x (and y = x + 1).
double ValueAt(const Tree_Object *line, double x)
{
    // Tying y to x lets a two-variable polynomial reduce to one number too: 3x^2y at x = 2 takes y
    // = 3 and gives 36.
    return EqualityCheck::EvaluateAt(line->root, {{"x", x}, {"y", x + 1}});
}

// Counts by dynamic type, so other explanations attached to the same line are passed over. A line
// without a type explanation gives 0.
int TypeExplanations(const Tree_Object *line)
{
    int count = 0;
    for (const auto &step : line->explanations)
        if (dynamic_cast<WizardPolynomialTypeExplanation *>(step.get()))
            ++count;
    return count;
}

} // namespace

// Qt Test runs the private slots in the order declared, feeds each test from the slot of the same
// name ending in _data, and calls init before every data row. Most tests drive a Sheet, which
// holds the page, its wizard, the messages shown and the equality check; the last two go through a
// real window. The topic numbers are 57 for the degree, 58 for the leading coefficient, 59 for the
// type and 60 for completing the square.
class TestWizardPolynomial : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answersAfterSimplifying_data();
    void answersAfterSimplifying();
    void typeExplanationOpensOnTheLastLine_data();
    void typeExplanationOpensOnTheLastLine();
    void completingTheSquareStageByStage_data();
    void completingTheSquareStageByStage();
    void refusedInputs_data();
    void refusedInputs();
    void answerShownAtEveryLevel_data();
    void answerShownAtEveryLevel();
    void savedWorksheetReplaysTheSteps();
    void typedLineSeedsRelatedTopics();
    void leadingMinusSeedsRelatedTopics_data();
    void leadingMinusSeedsRelatedTopics();
    void visibilityChangeAsksBeforeDroppingSteps();
    void chooserStartsThePolynomialWizard();
    void refusedLineTakesKeysAgain_data();
    void refusedLineTakesKeysAgain();
};

void TestWizardPolynomial::init()
{
    // Codes run from 1 up to, but not including, Count. The values are shared by the whole run and
    // init removes nothing, so it switches the node types on without touching the toolbar and
    // wizard keys that the window tests add.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardPolynomial::answersAfterSimplifying_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    // Handed to the sheet as its fourth argument. The decimal row is the one that sets it.
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("answer");
    // A fragment that the explanation of the answer line must contain, not its full text.
    QTest::addColumn<QString>("explained");
    const QString oneExponent = "The degree is determined by the exponent";
    const QString noCoefficient = "Because there is no numerical coefficient";
    const QString constant = "multiplying the term";
    // The exponents are 3 and 5, with a constant beside them. The largest wins wherever it stands,
    // so the answer is 5.
    QTest::newRow("degree of x^3 + 2x^5 - 4")
        << 57 << "x^3 + 2x^5 - 4" << false << "a = 5" << oneExponent;
    // The exponents within one term add up, and a bare y counts as 1: 2 + 1 = 3.
    QTest::newRow("degree of 3x^2y adds the exponents")
        << 57 << "3x^2y" << false << "a = 3" << "adding up the following 2 exponent values";
    // The product expands to x^3 + x^2 - x - 1, so the degree is 3 although no factor as typed
    // goes above 2.
    QTest::newRow("degree after expanding")
        << 57 << "(x + 1)(x^2 - 1)" << false << "a = 3" << oneExponent;
    QTest::newRow("leading coefficient 3x^3 + 5x^2")
        << 58 << "3x^3 + 5x^2" << false << "a = 3" << constant;
    // The same terms as the row before in the other order: the leading term is found by degree,
    // not by position, so the answer is 3 and not 5.
    QTest::newRow("leading coefficient 5x^2 + 3x^3")
        << 58 << "5x^2 + 3x^3" << false << "a = 3" << constant;
    QTest::newRow("leading coefficient without a number")
        << 58 << "x^2 + x" << false << "a = 1" << noCoefficient;
    // x^2 and 3xy both have total degree 2. The tie goes to the term with a written number, giving
    // 3 rather than the 1 implied in x^2.
    QTest::newRow("later term with a number wins") << 58 << "x^2 + 3xy" << false << "a = 3"
                                                   << constant;
    // The coefficient keeps its sign and its exact value.
    QTest::newRow("negative leading coefficient") << 58 << "-3x^2 + x" << false << "a = -3"
                                                  << constant;
    // The minus counts as a coefficient of -1, so this row expects the text about a multiplying
    // number and not the one for a missing coefficient.
    QTest::newRow("negative unit coefficient") << 58 << "x - x^2" << false << "a = -1" << constant;
    QTest::newRow("decimal coefficient in Real arithmetic")
        << 58 << "2.5x^2" << true << "a = 2.5" << constant;
    // The fraction has to stay 5/2, whereas the Real row above expects 2.5.
    QTest::newRow("fractional coefficient") << 58 << "(5/2)x^2" << false << "a = 5/2" << constant;
    // clang-format on
}

void TestWizardPolynomial::answersAfterSimplifying()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(bool, real);
    QFETCH(QString, answer);
    QFETCH(QString, explained);
    // The third argument is the visibility level; 4 is the highest that answerShownAtEveryLevel
    // goes through.
    Sheet sheet(topic, typed, 4, real);
    const int presses = sheet.PressUntilStill();
    QCOMPARE(sheet.Last(), answer);
    // One shown line a press, and one more press that adds none.
    QCOMPARE(sheet.LineCount(), presses);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    const QString text = sheet.Explained(sheet.LineCount() - 1);
    QVERIFY2(text.contains(explained), qPrintable(text));
    // The answer's step level lies above each of the levels 0 to 4 that answerShownAtEveryLevel
    // tries.
    QVERIFY(sheet.page->data->LastLine()->stepLevel >= 5);
    // The degree ends solved; the coefficient says there is nothing more to do.
    if (topic == 57) {
        QVERIFY(sheet.wizard->solved);
        QVERIFY(sheet.Messages().isEmpty());
    } else {
        QVERIFY(!sheet.wizard->solved);
        QCOMPARE(sheet.Messages(), QStringList{MessageTextOf(46)});
    }
    // The line before the answer is the typed polynomial, simplified and
    // expanded: it keeps the typed value.
    const Tree_Object *first = sheet.Line(0);
    // The last line is the answer, such as a = 5, and has no value to compare with the polynomial,
    // so the line before it is taken. If the typed line needed no work, this is the first line
    // itself and the comparison holds trivially.
    const Tree_Object *before = sheet.Line(sheet.LineCount() - 2);
    for (const double x : {-1.5, 0.5, 2.0})
        QVERIFY(EqualityCheck::SameValue(ValueAt(first, x), ValueAt(before, x)));
}

void TestWizardPolynomial::typeExplanationOpensOnTheLastLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("type");
    QTest::newRow("trinomial as typed") << "x^2 + 2x + 1" << "x^2 + 2x + 1" << "trinomial";
    // The type is judged on the simplified line: the typed product becomes x^2 - x + x - 1, and
    // the middle terms cancel to leave two.
    QTest::newRow("binomial after expanding") << "(x + 1)(x - 1)" << "x^2 - 1" << "binomial";
    QTest::newRow("monomial") << "3x^4" << "3x^4" << "monomial";
    // Four terms get no name of their own, so the expected fragment comes from the text that says
    // so.
    QTest::newRow("more terms") << "x^3 + x^2 + x + 1" << "x^3 + x^2 + x + 1"
                                << "do not use special names";
    // clang-format on
}

void TestWizardPolynomial::typeExplanationOpensOnTheLastLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, last);
    QFETCH(QString, type);
    Sheet sheet(59, typed);
    sheet.PressUntilStill();
    QCOMPARE(sheet.Last(), last);
    QVERIFY(sheet.wizard->solved);
    QVERIFY(sheet.Messages().isEmpty());
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    Tree_Object *lastLine = sheet.page->data->LastLine();
    // This must come before the next step: one type explanation proves the list is not empty, so
    // size() - 1 below cannot wrap round.
    QCOMPARE(TypeExplanations(lastLine), 1);
    const QString text = Explanation::Of(lastLine, lastLine->explanations.size() - 1)->html;
    QVERIFY2(text.contains(type), qPrintable(text));
    // The type goes onto the line the user reads last; no line is added for it.
    QCOMPARE(sheet.page->data->CurrentLine(), lastLine);
    QVERIFY(sheet.page->explainPanel);
    // A further press explains the type again, once.
    const int lines = sheet.LineCount();
    // The wizard is already solved here. The press must neither add a line nor leave a second type
    // explanation beside the first, so the count is still 1 and not 2.
    sheet.Press();
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(TypeExplanations(sheet.page->data->LastLine()), 1);
}

void TestWizardPolynomial::completingTheSquareStageByStage_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    // The number taken out in front of the bracket; 1 means nothing was taken out.
    QTest::addColumn<double>("factor");
    // The square added inside the bracket, before the factor multiplies it.
    QTest::addColumn<double>("added");
    // Half of 6 is 3 and its square is 9. The middle term is written 2·3x so that the 3 of the
    // binomial stays visible.
    QTest::newRow("x^2 + 6x in one press")
        << "x^2 + 6x" << QStringList{"x^2 + 6x", "x^2 + 2·3x + 9"} << 1.0 << 9.0;
    QTest::newRow("the square term first") << "6x + x^2"
                                           << QStringList{"6x + x^2", "x^2 + 2·3x + 9"} << 1.0
                                           << 9.0;
    QTest::newRow("leading coefficient factored out")
        << "2x^2 + 6x"
        << QStringList{"2x^2 + 6x", "2(x^2 + 6/2·x)", "2(x^2 + 3x)", "2(x^2 + 23/2·x + 9/4)"}
        << 2.0 << 9.0 / 4;
    // Half of 5/3 is 5/6, with the square 25/36. Here 25/6·x stands for 2 times 5/6 times x, which
    // is 5/3·x.
    QTest::newRow("a coefficient that stays a fraction")
        << "3x^2 + 5x" << QStringList{"3x^2 + 5x", "3(x^2 + 5/3·x)", "3(x^2 + 25/6·x + 25/36)"}
        << 3.0 << 25.0 / 36;
    // Inside the bracket half of -4 is -2, and its square 4 is added. With the factor -1 in front,
    // the last line is 4 less than the typed one.
    QTest::newRow("minus taken out") << "-x^2 + 4x"
                                     << QStringList{"-x^2 + 4x", "-(x^2 - 4x)",
                                                    "-(x^2 + 2(-2)·x + 4)"}
                                     << -1.0 << 4.0;
    // clang-format on
}

void TestWizardPolynomial::completingTheSquareStageByStage()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(double, factor);
    QFETCH(double, added);
    Sheet sheet(60, typed);
    // Starts at 1 because the first expected line is the typed one. Checking the count after each
    // press pins every stage to a press of its own, which the comparison of all lines afterwards
    // could not show.
    for (int press = 1; press < lines.size(); ++press) {
        sheet.Press();
        QCOMPARE(sheet.LineCount(), press + 1);
    }
    QCOMPARE(sheet.Lines(), lines);
    QVERIFY(sheet.Messages().isEmpty());
    // The trinomial is the binomial plus the square that was added, times
    // the factor taken out: not equal to it, as its explanation says.
    const Tree_Object *first = sheet.Line(0);
    const Tree_Object *last = sheet.page->data->LastLine();
    // For 2x^2 + 6x at x = 0.5 the typed line gives 3.5 and the last one 2(0.25 + 1.5 + 2.25) = 8,
    // which is 3.5 + 2 · 9/4.
    for (const double x : {-2.0, 0.5, 3.0})
        QVERIFY(EqualityCheck::SameValue(ValueAt(last, x), ValueAt(first, x) + factor * added));
    const QString text = sheet.Explained(sheet.LineCount() - 1);
    QVERIFY2(text.contains("is not equivalent"), qPrintable(text));
    QVERIFY(text.contains("#PERFECT_SQUARE"));
    if (factor != 1.0)
        QVERIFY(sheet.Explained(1).contains("by factoring out"));
    // Only the simplifier's own steps are equalities.
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // The lines are complete, so one more press adds nothing and brings the message that was
    // absent before it.
    sheet.Press();
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.Messages(), QStringList{MessageTextOf(46)});
}

void TestWizardPolynomial::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    // The messages expected, in the order they appear.
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("a number") << 57 << "3" << QList<int>{199};
    QTest::newRow("a fraction of numbers") << 58 << "3/4" << QList<int>{199};
    QTest::newRow("a fraction with x below") << 57 << "1/x" << QList<int>{199};
    QTest::newRow("a relation") << 59 << "x^2 = 4" << QList<int>{199};
    // As one term of a sum 1/x is refused with 198, while 1/x as the whole line gets 199 above.
    QTest::newRow("a reciprocal term") << 57 << "x + 1/x" << QList<int>{198};
    QTest::newRow("a negative exponent") << 58 << "x^(-2)" << QList<int>{198};
    // The typed line contains x, but the x terms cancel and leave 2. The refusal therefore depends
    // on the simplified value, and still no line is added.
    QTest::newRow("simplifies to a number") << 57 << "x - x + 2" << QList<int>{198};
    // Completing the square wants a binomial in one variable. This line has a constant already,
    // and both messages must come, 197 first.
    QTest::newRow("a trinomial to complete") << 60 << "x^2 + 6x + 5" << QList<int>{197, 46};
    QTest::newRow("two variables to complete") << 60 << "x^2 + y" << QList<int>{197, 46};
    // clang-format on
}

void TestWizardPolynomial::refusedInputs()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QList<int>, codes);
    Sheet sheet(topic, typed);
    sheet.PressAll();
    QStringList texts;
    for (const int code : codes)
        texts << MessageTextOf(code);
    QCOMPARE(sheet.Messages(), texts);
    // The one line is the typed one: a refusal leaves no half-made step behind.
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(!sheet.wizard->solved);
    // The flag is checked for 198 and 199. For 197 the trinomial row of refusedLineTakesKeysAgain
    // shows with real keys that the line can be edited.
    if (codes.first() != 197)
        QVERIFY(sheet.wizard->inputsEditable);
}

void TestWizardPolynomial::answerShownAtEveryLevel_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    for (int level = 0; level <= 4; ++level)
        QTest::newRow(qPrintable(QString("level %1").arg(level))) << level;
    // clang-format on
}

void TestWizardPolynomial::answerShownAtEveryLevel()
{
    QFETCH(int, level);
    // Simplifies to x^3 + x^2 - 1, so the degree is 3 at each level, however many of the steps
    // between are shown.
    Sheet sheet(57, "(x + 1)(x - 1) + x^3", level);
    sheet.PressAll();
    QCOMPARE(sheet.Last(), QString("a = 3"));
    QVERIFY(sheet.page->data->LastLine()->visible);
    QVERIFY(sheet.wizard->solved);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

void TestWizardPolynomial::savedWorksheetReplaysTheSteps()
{
    // Expands to 3x^2 + 5x - 2, so the file is written from a sheet that has steps between the
    // typed line and the answer.
    Sheet sheet(58, "(x + 2)(3x - 1)");
    sheet.PressUntilStill();
    QCOMPARE(sheet.Last(), QString("a = 3"));
    QDomDocument document;
    QDomElement root = document.createElement("workspace");
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    const QDomElement page = root.firstChildElement("wizard");
    // The topic is stored by its title, not by its number.
    QCOMPARE(page.attribute("type"), QString("Leading coefficient of a polynomial"));
    QVERIFY(!page.firstChildElement("parameters").isNull());
    // Only the typed line is stored; the presses make the others again.
    int stored = 0;
    for (QDomElement node = page.firstChildElement("node"); !node.isNull();
         node = node.nextSiblingElement("node"))
        ++stored;
    QCOMPARE(stored, 1);

    // Opened on the same topic with an empty line, so whatever it shows after loading comes from
    // the file.
    Sheet reopened(58, QString());
    QString error;
    QVERIFY2(reopened.page->LoadXml(page, &error), qPrintable(error));
    // No press is made on the reopened sheet: loading alone has to bring back every line.
    QCOMPARE(reopened.Lines(), sheet.Lines());
    // Pressing this topic to its end shows a message, as answersAfterSimplifying checks. Replaying
    // the steps on loading must not show it again.
    QVERIFY(reopened.Messages().isEmpty());
}

void TestWizardPolynomial::typedLineSeedsRelatedTopics()
{
    Sheet degree(57, "x^2 + 3x^3");
    // The sheet that holds the line is asked, with the topic that would receive it as the
    // argument.
    QVERIFY(degree.wizard->CanReuseData(WizardType(58)));
    QVERIFY(degree.wizard->CanReuseData(WizardType(59)));
    QVERIFY(!degree.wizard->CanReuseData(WizardType(60)));
    Sheet empty(57, QString());
    QVERIFY(!empty.wizard->CanReuseData(WizardType(58)));

    // The typed text is empty, so the line can come only from the data handed over.
    Sheet coefficient(58, QString(), 4, false, degree.wizard->CreateWizardData());
    QCOMPARE(coefficient.Lines(), QStringList{"x^2 + 3x^3"});
    coefficient.PressUntilStill();
    QCOMPARE(coefficient.Last(), QString("a = 3"));
    // A worksheet of another chapter hands nothing over.
    auto *foreign = new WizardData(WizardType(28));
    Sheet unrelated(58, QString(), 4, false, foreign);
    QCOMPARE(unrelated.LineCount(), 1);
    // An Undefined root marks an empty line: the sheet opened as if no data had been given.
    QVERIFY(unrelated.page->data->FirstLine()->root->type == NodeType::Undefined);
}

void TestWizardPolynomial::leadingMinusSeedsRelatedTopics_data()
{
    QTest::addColumn<QString>("typed");
    // The minus before the whole line once went with the copy: the line
    // handed over took the sign of the empty line it replaced.
    QTest::newRow("-x^3") << "-x^3";
    QTest::newRow("-2x^3") << "-2x^3";
    // Here the minus belongs to the line as a whole, while in the last row it belongs to the first
    // term of the sum.
    QTest::newRow("-(x^2 + 3x^3)") << "-(x^2 + 3x^3)";
    QTest::newRow("-x^2 + 3x^3, a sum keeps its signs") << "-x^2 + 3x^3";
}

// The related topic takes the line as typed and ends where the same line
// typed into it ends.
void TestWizardPolynomial::leadingMinusSeedsRelatedTopics()
{
    QFETCH(QString, typed);
    Sheet degree(57, typed);
    Sheet leading(58, QString(), 4, false, degree.wizard->CreateWizardData());
    QCOMPARE(leading.Lines(), degree.Lines());
    // The reference: the same text typed straight into the topic. The lines are compared before
    // solving and again after, so a lost sign shows at the copy and not just in the answer.
    Sheet direct(58, typed);
    QCOMPARE(leading.Lines(), direct.Lines());
    leading.PressUntilStill();
    direct.PressUntilStill();
    QCOMPARE(leading.Lines(), direct.Lines());
}

void TestWizardPolynomial::visibilityChangeAsksBeforeDroppingSteps()
{
    Sheet sheet(57, "(x + 1)^2");
    sheet.PressAll();
    const int lines = sheet.LineCount();
    // More than two lines means there are steps between the typed line and the answer, so a
    // wrongly dropped step would show in the count.
    QVERIFY(lines > 2);
    // The answer has to be queued before the call that opens the question. No must make the call
    // return false and leave the lines alone.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    QVERIFY(!sheet.wizard->ChangeVisibility());
    QCOMPARE(sheet.LineCount(), lines);
    // The question is the only message, since the degree topic ends solved and reports nothing.
    QCOMPARE(sheet.Messages().size(), 1);
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    // The guard is called directly this time. Yes makes it return true, drops all but the typed
    // line and clears the solved flag.
    QVERIFY(sheet.wizard->AllowSolutionChange());
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(!sheet.wizard->solved);
    // The typed line stays and solves again.
    sheet.PressAll();
    QCOMPARE(sheet.Last(), QString("a = 2"));
}

void TestWizardPolynomial::chooserStartsThePolynomialWizard()
{
    // Declared first and so destroyed last: the settings directory outlives the window that uses
    // it.
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    // The window is given the address of this local, so it stands before the window and is
    // destroyed after it.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Degree of a polynomial"));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // The cast gives null both for a missing wizard and for one of another class, so the check
    // below covers both.
    auto *wizard = dynamic_cast<WizardPolynomial *>(page->wizard);
    QVERIFY(wizard);
    page->SetFirstLineText("x^3 + 2x^5 - 4");
    // A single call goes from the typed line to the answer, with no loop of presses.
    page->Simplify();
    QCOMPARE(AnswerText::Write(page->data->LastLine()->root), QString("a = 5"));
    QVERIFY(recorder.texts().isEmpty());
}

void TestWizardPolynomial::refusedLineTakesKeysAgain_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("erased");    // Backspaces after the refusal
    QTest::addColumn<QString>("mended"); // typed after them
    QTest::addColumn<QString>("last");   // the line Solve all ends on
    QTest::newRow("a number") << "3" << QList<int>{199} << 1 << "x^2+6x" << "x^2 + 2·3x + 9";
    // Two Backspaces take away 5 and +, leaving x^2+6x, which can be completed as it stands;
    // nothing needs typing after them.
    QTest::newRow("a trinomial") << "x^2+6x+5" << QList<int>{197, 46} << 2 << ""
                                 << "x^2 + 2·3x + 9";
    // 4-4 simplifies to 0 and has no variable. In the mended line half of -2 is -1 and its square
    // is 1.
    QTest::newRow("no variable") << "4-4" << QList<int>{198} << 3 << "x^2-2x"
                                 << "x^2 + 2(-1)·x + 1";
    // clang-format on
}

void TestWizardPolynomial::refusedLineTakesKeysAgain()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, codes);
    QFETCH(int, erased);
    QFETCH(QString, mended);
    QFETCH(QString, last);
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "action/Undo", "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, "Completing the square"));
    Paper *page = window->CurrentPage();
    QVERIFY(page && dynamic_cast<WizardPolynomial *>(page->wizard));
    // The keys go to the viewport, as a user's would, instead of setting the line's text as
    // chooserStartsThePolynomialWizard does.
    QTest::keyClicks(page->viewport(), typed);
    window->Actions().solveAll->trigger();
    QStringList texts;
    for (const int code : codes)
        texts << MessageTextOf(code);
    QCOMPARE(recorder.texts(), texts);
    QCOMPARE(page->data->lines.size(), size_t(1));
    // Kept as text, so that the edits below can be compared with the line as it was when refused.
    const QString refused = AnswerText::Write(page->data->FirstLine()->root);
    // The line takes BackSpace, Ctrl+Z and new keys.
    QTest::keyClick(page->viewport(), Qt::Key_Backspace);
    QVERIFY(AnswerText::Write(page->data->FirstLine()->root) != refused);
    // The pointer is tested first because the next step triggers the action.
    QVERIFY(window->Actions().undo && window->Actions().undo->isEnabled());
    window->Actions().undo->trigger();
    QCOMPARE(AnswerText::Write(page->data->FirstLine()->root), refused);
    // Undo has put the whole refused line back, so the number of Backspaces is counted from the
    // typed text and not from the line already shortened by one.
    for (int press = 0; press < erased; ++press)
        QTest::keyClick(page->viewport(), Qt::Key_Backspace);
    QTest::keyClicks(page->viewport(), mended);
    // Solving again from the mended line shows that the refusal left nothing behind that blocks a
    // new solution.
    window->Actions().solveAll->trigger();
    QCOMPARE(AnswerText::Write(page->data->LastLine()->root), last);
}

// Supplies main with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestWizardPolynomial)
#include "tst_wizardpolynomial.moc"
