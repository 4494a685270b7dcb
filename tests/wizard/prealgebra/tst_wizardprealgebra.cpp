// The ratio, proportion and percentage wizard through its page: the first line and its
// explanation, the lines to the answer, the refused inputs, the solve actions while typing,
// saving and reopening, reuse, clearing and printing.
#include "app/MessageCatalogue.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/ConicSheet.h"
#include "support/PreAlgebraSheet.h"
#include "support/TextRecorder.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/prealgebra/WizardPreAlgebra.h"
#include "wizard/prealgebra/WizardPreAlgebraExplanation.h"

#include <QDomDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

#include <cmath>

using TestSupport::PreAlgebraSheet;

namespace {

// These three texts are written out, while the other messages are compared through MessageText and
// their number. They are for a ratio, a proportion and a percentage, in this order.
const QString kEnterBoth = QStringLiteral("Enter both values before solving or graphing.");
const QString kEnterThree = QStringLiteral("Enter three values before solving or graphing.");
const QString kEnterTwo = QStringLiteral("Enter two values before solving or graphing.");

// Makes box contents from literals, in the order of the wizard's boxes. An empty literal stands
// for an empty box, which is how a test marks the unknown.
QStringList Texts(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// Presses Solve until the wizard says the solution is complete; the
// presses made, or -1 when it did not end within the bound.
int PressToEnd(PreAlgebraSheet &sheet, int bound = 40)
{
    // The end is recognized by a press that adds no line, hidden lines counted too. That press is
    // included in the result, and it is the one that shows message 46. A solution made by three
    // presses therefore returns 4.
    for (int press = 1; press <= bound; ++press) {
        const int before = sheet.LineCount();
        sheet.Press();
        if (sheet.LineCount() == before)
            return press;
    }
    // The bound keeps a solution that never ends from hanging the test; callers that care check
    // for a result above 0.
    return -1;
}

// The first line's explanation step, or null.
const Explanation *FirstStep(const PreAlgebraSheet &sheet)
{
    const Tree_Object *first = sheet.page->data->FirstLine();
    // A page without lines has no first line, and a line may have no explanation; both give null,
    // so the caller checks the result before using it.
    return first && !first->explanations.empty() ? Explanation::Of(first, 0) : nullptr;
}

} // namespace

// Covers three topics of one wizard: 49 is the ratio, with two boxes, 50 the proportion, with
// four, and 51 the percentage, with three. Slots ending in _data hold the rows for the test they
// are named after.
class TestWizardPreAlgebra : public QObject
{
    Q_OBJECT

private slots:
    void solvedToTheAnswer_data();
    void solvedToTheAnswer();
    void negativeValueKeepsItsSign();
    void refusedInputs_data();
    void refusedInputs();
    void solveActionsFollowTheTyping_data();
    void solveActionsFollowTheTyping();
    void fourthProportionValueIsTakenBack();
    void solveAllOnANewWizard_data();
    void solveAllOnANewWizard();
    void savedWorksheetReopens_data();
    void savedWorksheetReopens();
    void worksheetWithoutValues();
    void reuseOfInputs_data();
    void reuseOfInputs();
    void clearingEmptiesTheForm();
    void questionsBeforeTheSolutionGoes_data();
    void questionsBeforeTheSolutionGoes();
    void formOnThePage_data();
    void formOnThePage();
    void printedForm_data();
    void printedForm();
    void greyScalePrintIsBlack_data();
    void greyScalePrintIsBlack();
    void wrappedTitleMovesThePrintedFormDown();
};

// One row gives the boxes and what must come of them. The height of the first line depends on the
// topic alone: 200 for a ratio, 300 for a proportion and 250 for a percentage, below the
// respective form.
void TestWizardPreAlgebra::solvedToTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("first"); // its tree
    QTest::addColumn<int>("firstY");
    QTest::addColumn<QString>("explanation"); // a part of the first line's explanation
    QTest::addColumn<QString>("last");
    QTest::addColumn<double>("value"); // the answer's value
    // The four basic problems run at three visibility levels, and the first line and the answer
    // must be the same at each.
    for (int level : {0, 2, 4}) {
        const QByteArray at = " at level " + QByteArray::number(level);
        QTest::newRow(("ratio 6 : 4" + at).constData())
            << 49 << Texts({"6", "4"}) << level << "+Dive(+Value 6, +Value 4)" << 200
            << "In order to calculate a ratio"
            << "3/2" << 1.5;
        // Boxes 1 and 2 are the left fraction, 3 and 4 the right one, and the empty box becomes x:
        // 3/4 = 6/x gives x = 4 x 6 / 3 = 8.
        QTest::newRow(("proportion, fourth term" + at).constData())
            << 50 << Texts({"3", "4", "6", ""}) << level
            << "+Equal(+Dive(+Value 3, +Value 4), +Dive(+Value 6, +Literal x))" << 300
            << "replace the unknown value"
            << "x = 8" << 8.0;
        // With the third box empty the result is sought: 20 x 50 / 100 = 10.
        QTest::newRow(("percentage, the result" + at).constData())
            << 51 << Texts({"20", "50", ""}) << level
            << "+Dive(+Multiply(+Value 20, +Value 50), +Value 100)" << 250
            << "In order to find out what is"
            << "10" << 10.0;
        // With the first box empty the percent is sought, and the line has another shape: 10 / 50
        // x 100 = 20.
        QTest::newRow(("percentage, the percent" + at).constData())
            << 51 << Texts({"", "50", "10"}) << level
            << "+Multiply(+Dive(+Value 10, +Value 50), +Value 100)" << 250
            << "In order to find out what percent of"
            << "20" << 20.0;
    }
    // A typed fraction stays a fraction: its decimal would be rounded.
    QTest::newRow("ratio of decimals") << 49 << Texts({"1/2", "0.75"}) << 4
                                       << "+Dive(+Dive(+Value 1, +Value 2), +Value 0.75)" << 200
                                       << "fraction" << "2/3" << 2.0 / 3;
    // Dividing by 5/6 is multiplying by 6/5: 2/3 x 6/5 = 12/15 = 4/5. Nine-digit decimals in place
    // of the fractions could not be reduced to this.
    QTest::newRow("ratio of fractions 2/3 : 5/6, not 666666667/833333333")
        << 49 << Texts({"2/3", "5/6"}) << 4
        << "+Dive(+Dive(+Value 2, +Value 3), +Dive(+Value 5, +Value 6))" << 200 << "fraction"
        << "4/5" << 0.8;
    // A fraction and a decimal may be mixed, each kept as it was typed: 1/3 divided by 0.5 is 2/3.
    QTest::newRow("ratio of 1/3 and a decimal")
        << 49 << Texts({"1/3", "0.5"}) << 2
        << "+Dive(+Dive(+Value 1, +Value 3), +Value 0.5)" << 200 << "fraction" << "2/3" << 2.0 / 3;
    // Decimals go into the line as typed, and the answer is still a fraction in lowest terms: 1.5
    // / 2.5 = 3/5.
    QTest::newRow("ratio of decimals 1.5 : 2.5")
        << 49 << Texts({"1.5", "2.5"}) << 2 << "+Dive(+Value 1.5, +Value 2.5)" << 200 << "fraction"
        << "3/5" << 0.6;
    // With this row and the next two, x has stood in each of the four places once the fourth-term
    // rows are counted. Here x = 4 x 6 / 8 = 3.
    QTest::newRow("proportion, first term")
        << 50 << Texts({"", "4", "6", "8"}) << 4
        << "+Equal(+Dive(+Literal x, +Value 4), +Dive(+Value 6, +Value 8))" << 300 << "solve"
        << "x = 3" << 3.0;
    // The unknown is a denominator: 3/x = 6/5 gives x = 3 x 5 / 6 = 5/2, shown as a fraction and
    // not as 2.5.
    QTest::newRow("proportion, second term")
        << 50 << Texts({"3", "", "6", "5"}) << 4
        << "+Equal(+Dive(+Value 3, +Literal x), +Dive(+Value 6, +Value 5))" << 300 << "solve"
        << "x = 5/2" << 2.5;
    // A fraction inside a fraction: (1/2)/3 = x/9 gives x = 9/6 = 3/2.
    QTest::newRow("proportion, third term with a fraction")
        << 50 << Texts({"1/2", "3", "", "9"}) << 4
        << "+Equal(+Dive(+Dive(+Value 1, +Value 2), +Value 3), +Dive(+Literal x, +Value 9))" << 300
        << "solve"
        << "x = 3/2" << 1.5;
    // The minus belongs to the value node. The answer must keep it: x = 4 x 6 / -3 = -8.
    QTest::newRow("proportion with a negative term")
        << 50 << Texts({"-3", "4", "6", ""}) << 4
        << "+Equal(+Dive(-Value 3, +Value 4), +Dive(+Value 6, +Literal x))" << 300 << "solve"
        << "x = -8" << -8.0;
    // With the second box empty the base is sought: 5 is 25 percent of 5 / 25 x 100 = 20.
    QTest::newRow("percentage, the base")
        << 51 << Texts({"25", "", "5"}) << 4 << "+Multiply(+Dive(+Value 5, +Value 25), +Value 100)"
        << 250 << "represents some percentage of"
        << "20" << 20.0;
    // 0 is a valid percentage as long as the result is sought. It is refused only when the base is
    // sought, because the line would then divide by it.
    QTest::newRow("0 percent") << 51 << Texts({"0", "50", ""}) << 4
                               << "+Dive(+Multiply(+Value 0, +Value 50), +Value 100)" << 250
                               << "percent of"
                               << "0" << 0.0;
    // 50 x 1/2 / 100 = 1/4, again a fraction and not 0.25.
    QTest::newRow("percentage of a fraction")
        << 51 << Texts({"50", "1/2", ""}) << 4
        << "+Dive(+Multiply(+Value 50, +Dive(+Value 1, +Value 2)), +Value 100)" << 250
        << "percent of"
        << "1/4" << 0.25;
    // clang-format on
}

// Checks the first line in detail after one press, then presses on to the end and compares the
// answer as text, as a number and against the first line.
void TestWizardPreAlgebra::solvedToTheAnswer()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, visibility);
    QFETCH(QString, first);
    QFETCH(int, firstY);
    QFETCH(QString, explanation);
    QFETCH(QString, last);
    QFETCH(double, value);
    PreAlgebraSheet sheet(topic, boxes, visibility);
    QVERIFY(sheet.window.solveActions);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 1);
    // Kept and evaluated again after the solution is complete, so later steps must leave the first
    // line in place.
    const Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(TreeText::Write(line->root), first);
    QCOMPARE(line->originY, firstY);
    QCOMPARE(line->originX, sheet.page->leftMargin);
    // Above 4, the highest visibility level these tests use.
    QVERIFY(line->stepLevel >= 5);
    const Explanation *step = FirstStep(sheet);
    QVERIFY(step);
    const char *classes[] = {"WizardPreAlgebraRatioExplanation",
                             "WizardPreAlgebraProportionExplanation",
                             "WizardPreAlgebraPercentageExplanation"};
    // The class names stand in topic order, so topic 49 picks the first. A topic outside 49 to 51
    // would read past the array.
    QCOMPARE(step->metaObject()->className(), classes[topic - 49]);
    // Only a part of the text is compared, unlike in the conversion tests, because the rows name a
    // phrase and not the whole explanation.
    QVERIFY2(step->html.contains(explanation), qPrintable(step->html));
    QVERIFY(sheet.wizard->ExplanationNeeded());
    QVERIFY(PressToEnd(sheet) > 0);
    QCOMPARE(sheet.Last(), last);
    QVERIFY(std::fabs(sheet.LastValue() - value) < 1e-9);
    if (topic == 50) {
        // The answer makes the proportion true.
        QCOMPARE(EqualityCheck::HoldsAt(line->root, {{QStringLiteral("x"), value}}), 1);
        // The page's data must know x as the variable to solve for, since the line was made by the
        // wizard and not typed with a choice of variable.
        QCOMPARE(sheet.page->data->SolveFor(), QStringLiteral("x"));
    } else {
        // Ratios and percentages have no unknown in their line, so its own value is already the
        // answer.
        QVERIFY(EqualityCheck::SameValue(EqualityCheck::EvaluateAt(line->root, {}), value));
    }
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // The step that changes nothing ends the solution with 46, and so does the next.
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    QVERIFY(sheet.page->data->LastLine()->visible);
    // A press after the end must leave the solution alone and say so again, which makes two
    // messages of 46 in all.
    const int lines = sheet.LineCount();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(sheet.Messages(), (QStringList{MessageText(46), MessageText(46)}));
}

// Box 1 holds -3 in all three runs while the empty box moves from 2 to 4, since the line is built
// for a different unknown each time.
void TestWizardPreAlgebra::negativeValueKeepsItsSign()
{
    // -3 in box 1 is the number 3 with the sign '-', wherever the unknown is.
    for (int empty = 1; empty < 4; ++empty) {
        // The loop starts at index 1, so box 1 is never the one emptied.
        QStringList boxes = Texts({"-3", "4", "6", "8"});
        boxes[empty] = QString();
        PreAlgebraSheet sheet(50, boxes);
        sheet.Press();
        // From the equation to its left fraction and from there to the numerator, which is the
        // content of box 1.
        const Node_Object *a = sheet.page->data->FirstLine()->root->firstChild->firstChild;
        QCOMPARE(TreeText::Write(a), QStringLiteral("-Value 3"));
    }
}

// The column focused counts boxes from 1, and 0 leaves the focus unchecked. Where the number of
// values is wrong no single box is to blame; where one value is wrong, its box gets the focus.
void TestWizardPreAlgebra::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focused"); // the box given the focus, from 1; 0 for no check
    QTest::newRow("ratio with one value") << 49 << Texts({"6", ""}) << kEnterBoth << 0;
    QTest::newRow("proportion with two values")
        << 50 << Texts({"3", "", "6", ""}) << kEnterThree << 0;
    QTest::newRow("proportion with four values")
        << 50 << Texts({"3", "4", "6", "8"}) << MessageText(173) << 0;
    // Boxes 2 and 4 are the denominators, so a 0 there is refused even though the number of values
    // is right.
    QTest::newRow("proportion dividing by 0 in box 2")
        << 50 << Texts({"3", "0", "6", ""}) << MessageText(43) << 2;
    QTest::newRow("proportion dividing by 0 in box 4")
        << 50 << Texts({"3", "", "6", "0"}) << MessageText(43) << 4;
    // 5/0 in box 1 is refused for what it is, a value without a number, although box 1 is a
    // numerator.
    QTest::newRow("proportion holding 5/0")
        << 50 << Texts({"5/0", "4", "6", ""}) << MessageText(43) << 1;
    QTest::newRow("percentage with three values")
        << 51 << Texts({"20", "50", "10"}) << kEnterTwo << 0;
    QTest::newRow("percentage with one value") << 51 << Texts({"20", "", ""}) << kEnterTwo << 0;
    // A negative percentage has a message of its own, 174, apart from the one for dividing by 0.
    QTest::newRow("negative percentage") << 51 << Texts({"-5", "50", ""}) << MessageText(174) << 1;
    QTest::newRow("percentage of 5/0") << 51 << Texts({"20", "5/0", ""}) << MessageText(43) << 2;
    QTest::newRow("ratio of 1/0") << 49 << Texts({"1/0", "4"}) << MessageText(43) << 1;
    // A line that would divide by 0 is not written.
    QTest::newRow("ratio to 0") << 49 << Texts({"6", "0"}) << MessageText(43) << 2;
    // The percent is sought as 5 / 0 x 100, so a base of 0 is a divisor here.
    QTest::newRow("percent of a base 0") << 51 << Texts({"", "0", "5"}) << MessageText(43) << 2;
    // The base is sought as 5 / 0 x 100, so now the percentage in box 1 is the divisor, and box 1
    // gets the focus.
    QTest::newRow("base from 0 percent") << 51 << Texts({"0", "", "5"}) << MessageText(43) << 1;
    // clang-format on
}

// Each refusal must leave no line behind, show exactly one message and keep the form editable,
// both for one Solve and for Solve all.
void TestWizardPreAlgebra::refusedInputs()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(int, focused);
    PreAlgebraSheet sheet(topic, boxes);
    sheet.page->show();
    // Applies to the one row with four values in a proportion. QString() equals an empty text in
    // Qt, so a count of 0 means that no box is empty.
    if (boxes.count(QString()) == 0 && topic == 50) {
        // Four values typed are refused as they are typed; from a file or
        // set otherwise, they reach the count check.
        for (int i = 0; i < 4; ++i)
            sheet.wizard->Boxes().at(i)->setText(boxes.at(i));
        // Drops what was said while the boxes were being filled, so that the message checked below
        // comes from the press.
        sheet.Forget();
    }
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.Messages(), QStringList{message});
    QVERIFY(sheet.wizard->inputsEditable);
    // The column counts from 1 and Boxes() from 0. The page was shown at the start of the test.
    if (focused > 0)
        QCOMPARE(sheet.page->focusWidget(),
                 static_cast<QWidget *>(sheet.wizard->Boxes().at(focused - 1)));
    // Solve all refuses the same way.
    sheet.Forget();
    // Nothing is corrected in between, so the second command meets the same inputs and must give
    // the same message once more.
    sheet.PressAll();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.Messages(), QStringList{message});
}

// The actions column has one entry per box, the state expected after that box has been typed, so
// both lists must have the same length.
void TestWizardPreAlgebra::solveActionsFollowTheTyping_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("typed");   // box by box
    QTest::addColumn<QList<bool>>("actions"); // after each box
    QTest::newRow("ratio") << 49 << Texts({"6", "4"}) << QList<bool>{false, true};
    // Box 2 is skipped, so the third value arrives with box 4, and only then can the proportion be
    // solved.
    QTest::newRow("proportion") << 50 << Texts({"3", "", "6", "8"})
                                << QList<bool>{false, false, false, true};
    QTest::newRow("percentage") << 51 << Texts({"20", "50", ""}) << QList<bool>{false, true, true};
    // Two values are exactly what a percentage needs. The third makes it one too many and switches
    // solving off, without a message and without taking the value back.
    QTest::newRow("percentage with all three")
        << 51 << Texts({"20", "50", "10"}) << QList<bool>{false, true, false};
    // The digit is typed and deleted again by Backspace, so box 3 ends up empty and the two values
    // count again.
    QTest::newRow("percentage taken back")
        << 51 << Texts({"20", "50", "1\b"}) << QList<bool>{false, true, true};
    // clang-format on
}

// Types into the boxes of an empty form as a user does and looks at the solve actions after each
// one. The typing itself must not bring up a message.
void TestWizardPreAlgebra::solveActionsFollowTheTyping()
{
    QFETCH(int, topic);
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, actions);
    PreAlgebraSheet sheet(topic);
    sheet.page->show();
    QVERIFY(!sheet.window.solveActions);
    const QList<InputBox *> boxes = sheet.wizard->Boxes();
    for (int i = 0; i < typed.size(); ++i) {
        PreAlgebraSheet::Type(boxes.at(i), typed.at(i));
        QCOMPARE(sheet.window.solveActions, actions.at(i));
    }
    QVERIFY(sheet.Messages().isEmpty());
}

// A proportion with four values has no unknown. Unlike the percentage, it refuses the fourth value
// while it is typed and empties that box, leaving the other three.
void TestWizardPreAlgebra::fourthProportionValueIsTakenBack()
{
    // Three texts for four boxes: box 4 keeps its empty state, and solving is possible from the
    // start.
    PreAlgebraSheet sheet(50, Texts({"3", "4", "6"}));
    sheet.page->show();
    QVERIFY(sheet.window.solveActions);
    PreAlgebraSheet::Type(sheet.wizard->valueBox4, QStringLiteral("8"));
    QCOMPARE(sheet.Messages(), QStringList{MessageText(173)});
    QVERIFY(sheet.wizard->valueBox4->text().isEmpty());
    QCOMPARE(sheet.wizard->valueBox1->text(), QStringLiteral("3"));
    QCOMPARE(sheet.wizard->valueBox2->text(), QStringLiteral("4"));
    QCOMPARE(sheet.wizard->valueBox3->text(), QStringLiteral("6"));
    // With the fourth value gone there are three again, so solving must be back on, as the press
    // below confirms.
    QVERIFY(sheet.window.solveActions);
    sheet.Press();
    QCOMPARE(sheet.Lines(), QStringList{"3/4 = 6/x"});
}

// The percent column tells whether the answer itself is a percentage. That is so only when the
// first box was the empty one.
void TestWizardPreAlgebra::solveAllOnANewWizard_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("percent"); // the last number is shown with its percent sign
    for (int level : {0, 4}) {
        const QByteArray at = " at level " + QByteArray::number(level);
        QTest::newRow(("ratio" + at).constData()) << 49 << Texts({"6", "4"}) << level << "3/2"
                                                  << false;
        QTest::newRow(("ratio of fractions" + at).constData())
            << 49 << Texts({"2/3", "5/6"}) << level << "4/5" << false;
        QTest::newRow(("proportion" + at).constData())
            << 50 << Texts({"3", "4", "6", ""}) << level << "x = 8" << false;
        QTest::newRow(("percentage" + at).constData())
            << 51 << Texts({"20", "50", ""}) << level << "10" << false;
        // The percentage found reads 15 %, not a bare 15.
        QTest::newRow(("the percent found shows its sign" + at).constData())
            << 51 << Texts({"", "60", "9"}) << level << "15" << true;
        // 10 is 20 percent of 50. The answer is a base, so it must come without the sign, although
        // the line that gives it also multiplies by 100.
        QTest::newRow(("the base found is no percentage" + at).constData())
            << 51 << Texts({"20", "", "10"}) << level << "50" << false;
    }
    // clang-format on
}

// One page is solved press by press and another by a single command on a form where nothing was
// pressed yet; both must have the same lines. The message at the end appears once for the whole
// command.
void TestWizardPreAlgebra::solveAllOnANewWizard()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, visibility);
    QFETCH(QString, last);
    QFETCH(bool, percent);
    PreAlgebraSheet pressed(topic, boxes, visibility);
    QVERIFY(PressToEnd(pressed) > 0);
    PreAlgebraSheet sheet(topic, boxes, visibility);
    sheet.PressAll();
    QCOMPARE(sheet.Last(), last);
    // The sign is drawn and exported after the digits; the number's text
    // and value stay the number's own.
    Node_Object *root = sheet.page->data->LastLine()->root;
    // The type is tested first because only a Value node has the percent member; for an answer
    // such as 3/2 or x = 8 the cast is not reached and the result is false.
    QCOMPARE(root->type == NodeType::Value && static_cast<Value_Object *>(root)->percent, percent);
    QString mathML;
    root->WriteMathML(mathML);
    // The exported formula must agree with the node: the sign is present for 15 percent and absent
    // for the other answers.
    QCOMPARE(mathML.contains(QLatin1String("<mo>%</mo>")), percent);
    QCOMPARE(sheet.Lines(), pressed.Lines());
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

// The attributes name the box contents: x1 is box 1, y1 box 2, x2 box 3 and y2 box 4. The unknown
// is written as an empty attribute and not left out.
void TestWizardPreAlgebra::savedWorksheetReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("attributes"); // name=value, as written
    // Pages stopped after one or two presses and a finished one, at three levels, because the
    // number of lines made by a press depends on how many of them are shown.
    for (int level : {0, 2, 4}) {
        const QByteArray at = " at level " + QByteArray::number(level);
        QTest::newRow(("percentage, one press" + at).constData())
            << 51 << Texts({"20", "50", ""}) << level << 1 << Texts({"y1=50", "x1=20", "x2="});
        QTest::newRow(("percentage, two presses" + at).constData())
            << 51 << Texts({"20", "50", ""}) << level << 2 << Texts({"y1=50", "x1=20", "x2="});
        QTest::newRow(("proportion, two presses" + at).constData())
            << 50 << Texts({"3", "4", "6", ""}) << level << 2
            << Texts({"y1=4", "x1=3", "y2=", "x2=6"});
        // Ten presses go past the end of the solution, so the saved count must be that of the
        // lines and not that of the presses.
        QTest::newRow(("ratio, solved" + at).constData())
            << 49 << Texts({"6", "4"}) << level << 10 << Texts({"y1=4", "x1=6"});
    }
    // Each replayed Solve would append up to the next shown line: the
    // saved count of lines, hidden ones included, outnumbers the presses.
    QTest::newRow("ratio of decimals, two presses at level 0")
        << 49 << Texts({"1/2", "0.75"}) << 0 << 2 << Texts({"y1=0.75", "x1=1/2"});
    QTest::newRow("proportion, one press at level 0")
        << 50 << Texts({"3", "4", "6", ""}) << 0 << 1 << Texts({"y1=4", "x1=3", "y2=", "x2=6"});
    // Nothing was pressed, so the count is 0 and reopening must bring back the inputs without
    // making a line.
    QTest::newRow("unsolved proportion")
        << 50 << Texts({"3", "", "6", "5"}) << 4 << 0 << Texts({"y1=", "x1=3", "y2=5", "x2=6"});
    // clang-format on
}

// The file holds the inputs and the number of lines. The test checks both, opens the element in an
// empty page and compares lines and boxes, then lets both pages run to the end.
void TestWizardPreAlgebra::savedWorksheetReopens()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, visibility);
    QFETCH(int, presses);
    QFETCH(QStringList, attributes);
    PreAlgebraSheet sheet(topic, boxes, visibility);
    for (int press = 0; press < presses; ++press)
        sheet.Press();
    const QDomDocument document = sheet.Saved();
    const QDomElement element = PreAlgebraSheet::PageElement(document);
    QCOMPARE(element.attribute(QStringLiteral("type")),
             WizardObject::getOriginalTopic(WizardType(topic)));
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    // Together with the loop this makes the comparison exact: the expected attributes are all
    // there and no other is.
    QCOMPARE(values.attributes().count(), attributes.size());
    for (const QString &attribute : attributes) {
        // Splitting "x2=" gives two parts, the second empty, so parts.at(1) is valid for an empty
        // box as well.
        const QStringList parts = attribute.split(QLatin1Char('='));
        QVERIFY(values.hasAttribute(parts.at(0)));
        QCOMPARE(values.attribute(parts.at(0)), parts.at(1));
    }
    // The count follows the values and is the number of lines, hidden ones included.
    const QDomElement count = values.nextSiblingElement();
    QCOMPARE(count.tagName(), QStringLiteral("count"));
    QCOMPARE(count.text().toInt(), sheet.LineCount());

    // Made without box contents, so what the boxes show later can come only from the element.
    PreAlgebraSheet reopened(topic, {}, visibility);
    QVERIFY(reopened.page->LoadXml(element, nullptr));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QCOMPARE(reopened.Lines(true), sheet.Lines(true));
    const QList<InputBox *> before = sheet.wizard->Boxes();
    const QList<InputBox *> after = reopened.wizard->Boxes();
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i)->text(), before.at(i)->text());
    // Reopening a finished solution must not repeat the message shown at its end.
    QVERIFY(reopened.Messages().isEmpty());
    QVERIFY2(reopened.check.failures.isEmpty(), qPrintable(reopened.check.failures.join('\n')));
    // The reopened solution goes on where it stopped.
    PressToEnd(sheet);
    // Both pages go on from the same state, so equal lines here mean that the reopened page kept
    // more than its looks.
    PressToEnd(reopened);
    QCOMPARE(reopened.Lines(), sheet.Lines());
}

// An element without the values child still loads and leaves the boxes empty. The same element is
// then completed and loaded into a second page.
void TestWizardPreAlgebra::worksheetWithoutValues()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    element.setAttribute(QStringLiteral("type"), QStringLiteral("Calculate ratios"));
    PreAlgebraSheet sheet(49);
    QVERIFY(sheet.page->LoadXml(element, nullptr));
    QVERIFY(sheet.wizard->valueBox1->text().isEmpty());
    QVERIFY(sheet.wizard->valueBox2->text().isEmpty());
    // A saved ratio reads back and switches the solve actions on.
    QDomElement values = document.createElement(QStringLiteral("values"));
    // y1 goes to box 2 and x1 to box 1, so this is the ratio 6 : 4. Exchanged, the boxes would
    // read 4 and 6.
    values.setAttribute(QStringLiteral("y1"), QStringLiteral("4"));
    values.setAttribute(QStringLiteral("x1"), QStringLiteral("6"));
    element.appendChild(values);
    PreAlgebraSheet ratio(49);
    // Checked before loading, so that the state found afterwards is known to come from the values
    // read.
    QVERIFY(!ratio.window.solveActions);
    QVERIFY(ratio.page->LoadXml(element, nullptr));
    QCOMPARE(ratio.wizard->valueBox1->text(), QStringLiteral("6"));
    QCOMPARE(ratio.wizard->valueBox2->text(), QStringLiteral("4"));
    QVERIFY(ratio.window.solveActions);
}

// The column offered is the answer of CanReuseData, and taken is what the new form shows when it
// is given the data regardless of that answer.
void TestWizardPreAlgebra::reuseOfInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("taken"); // the new wizard's boxes
    QTest::newRow("ratio to ratio") << 49 << Texts({"6", "4"}) << 49 << true << Texts({"6", "4"});
    // One filled box is enough for the data to be offered, and the empty one stays empty in its
    // place.
    QTest::newRow("ratio with one value")
        << 49 << Texts({"", "4"}) << 49 << true << Texts({"", "4"});
    QTest::newRow("empty ratio") << 49 << Texts({"", ""}) << 49 << false << Texts({"", ""});
    // Data is reused only within one topic: the two values of a ratio must not turn up as percent
    // and base.
    QTest::newRow("ratio to percentage")
        << 49 << Texts({"6", "4"}) << 51 << false << Texts({"", "", ""});
    QTest::newRow("proportion to ratio")
        << 50 << Texts({"3", "4", "6", ""}) << 49 << false << Texts({"", ""});
    QTest::newRow("proportion to proportion")
        << 50 << Texts({"", "", "", "8"}) << 50 << true << Texts({"", "", "", "8"});
    // The third box is the result, which is not taken over. The new page starts with two values
    // and can be solved at once.
    QTest::newRow("percentage keeps its result out")
        << 51 << Texts({"20", "50", "10"}) << 51 << true << Texts({"20", "50", ""});
    // Since the result is not handed on, a percentage with nothing else has nothing to offer.
    QTest::newRow("percentage with only its result")
        << 51 << Texts({"", "", "10"}) << 51 << false << Texts({"", "", ""});
    // clang-format on
}

void TestWizardPreAlgebra::reuseOfInputs()
{
    QFETCH(int, source);
    QFETCH(QStringList, boxes);
    QFETCH(int, target);
    QFETCH(bool, offered);
    QFETCH(QStringList, taken);
    PreAlgebraSheet sheet(source, boxes);
    QCOMPARE(sheet.wizard->CanReuseData(WizardType(target)), offered);
    WizardData *data = sheet.wizard->CreateWizardData();
    QCOMPARE(static_cast<int>(data->topic), source);
    QVERIFY(!data->savedStep);
    // The data is passed on even where it was not offered, so the rows with another topic prove
    // that the new wizard leaves its boxes empty by itself.
    PreAlgebraSheet filled(target, {}, 4, data);
    QStringList texts;
    for (const InputBox *box : filled.wizard->Boxes())
        texts << box->text();
    QCOMPARE(texts, taken);
}

// A new problem removes lines and inputs together, returns the focus to the first box and leaves
// the form editable, with solving off until values are typed.
void TestWizardPreAlgebra::clearingEmptiesTheForm()
{
    PreAlgebraSheet sheet(50, Texts({"3", "4", "6", ""}));
    sheet.page->show();
    sheet.Press();
    sheet.Press();
    // Makes sure there is a solution to clear; otherwise the count of 0 below would prove nothing.
    QVERIFY(sheet.LineCount() > 1);
    sheet.page->NewProblem();
    QCOMPARE(sheet.LineCount(), 0);
    for (const InputBox *box : sheet.wizard->Boxes())
        QVERIFY(box->text().isEmpty());
    QCOMPARE(sheet.page->focusWidget(), static_cast<QWidget *>(sheet.wizard->valueBox1));
    QVERIFY(sheet.wizard->inputsEditable);
    QVERIFY(!sheet.window.solveActions);
}

// The first column picks the function that asks: ChangeVisibility() or AllowSolutionChange(). Each
// is answered once with Yes and once with No.
void TestWizardPreAlgebra::questionsBeforeTheSolutionGoes_data()
{
    // clang-format off
    QTest::addColumn<bool>("visibility"); // else a change of the solution settings
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("agreed");
    QTest::newRow("visibility, Yes") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("visibility, No") << true << int(QMessageBox::No) << false;
    QTest::newRow("settings, Yes") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("settings, No") << false << int(QMessageBox::No) << false;
    // clang-format on
}

// Both functions return whether the change may go on. With Yes the lines are removed and the
// inputs stay; with No the solution is untouched.
void TestWizardPreAlgebra::questionsBeforeTheSolutionGoes()
{
    QFETCH(bool, visibility);
    QFETCH(int, answer);
    QFETCH(bool, agreed);
    PreAlgebraSheet sheet(50, Texts({"3", "4", "6", ""}));
    // Without lines nothing is asked.
    QVERIFY(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange());
    QVERIFY(sheet.Messages().isEmpty());
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    sheet.Forget();
    // The answer waits in the recorder because the question is asked inside the call below.
    sheet.recorder.QueueAnswer(answer);
    // Set by hand, so that the later check shows the difference: agreeing has to make the form
    // editable again, and refusing must not touch it.
    sheet.wizard->inputsEditable = false;
    QCOMPARE(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange(),
             agreed);
    QCOMPARE(sheet.Messages().size(), 1);
    // The two questions have different texts: 269 for the visibility and 268 for the settings.
    QVERIFY(sheet.Messages().first().startsWith(MessageText(visibility ? 269 : 268)));
    QCOMPARE(sheet.Lines(), agreed ? QStringList() : lines);
    QCOMPARE(sheet.wizard->inputsEditable, agreed);
    // Only the solution goes. The inputs remain, so the same problem can be solved again.
    QCOMPARE(sheet.wizard->valueBox1->text(), QStringLiteral("3"));
    // Solved again, to the same end.
    sheet.Forget();
    PressToEnd(sheet);
    // After Yes the whole solution is made anew; after No the single press finds it complete. Both
    // ways end in the same lines and one message of 46.
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
}

void TestWizardPreAlgebra::formOnThePage_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<QRect>>("boxes");
    QTest::addColumn<QStringList>("texts");       // after the title, in order
    QTest::addColumn<QList<QPoint>>("baselines"); // of the texts
    QTest::addColumn<QList<QLineF>>("lines");
    // The colon of the ratio is made of two full stops drawn ten pixels apart, one above the
    // other, between the boxes.
    QTest::newRow("ratio") << 49 << QList<QRect>{{100, 101, 80, 24}, {225, 101, 80, 24}}
                           << Texts({".", "."}) << QList<QPoint>{{200, 120}, {200, 110}}
                           << QList<QLineF>{};
    // Each fraction bar runs at 175, between the upper boxes, which end at 170, and the lower
    // ones, which begin at 180. It reaches five pixels past the 80 pixel box on both sides: 95 to
    // 185 around a box from 100 to 180.
    QTest::newRow("proportion") << 50
                                << QList<QRect>{{100, 146, 80, 24},
                                                {100, 180, 80, 24},
                                                {250, 146, 80, 24},
                                                {250, 180, 80, 24}}
                                << Texts({"Enter the known values", "="})
                                << QList<QPoint>{{100, 100}, {210, 185}}
                                << QList<QLineF>{{95, 175, 185, 175}, {245, 175, 335, 175}};
    QTest::newRow("percentage") << 51
                                << QList<QRect>{{100, 126, 80, 24},
                                                {275, 126, 80, 24},
                                                {400, 126, 80, 24}}
                                << Texts({"Enter the known values", "% of", "="})
                                << QList<QPoint>{{100, 100}, {205, 150}, {375, 150}}
                                << QList<QLineF>{};
    // clang-format on
}

// Checks the places on an empty form, first the boxes and their tab order, then what PaintTexts
// draws around them.
void TestWizardPreAlgebra::formOnThePage()
{
    QFETCH(int, topic);
    QFETCH(QList<QRect>, boxes);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, baselines);
    QFETCH(QList<QLineF>, lines);
    PreAlgebraSheet sheet(topic);
    const QList<InputBox *> shown = sheet.wizard->Boxes();
    QCOMPARE(shown.size(), boxes.size());
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i)->geometry(), boxes.at(i));
    // Tab goes through the boxes in order.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(sheet.wizard->focusChain.at(i).data(), static_cast<QWidget *>(shown.at(i)));
    TextRecorder recorder;
    {
        // The inner block ends the painter before the recorder is read.
        QPainter painter(&recorder);
        sheet.wizard->PaintTexts(&painter);
    }
    QCOMPARE(recorder.items.first().text, WizardObject::getTranslatedTopic(WizardType(topic)));
    QCOMPARE(recorder.items.first().baseline, QPoint(100, 50));
    // The title comes first and is not in the table, hence one item more, and the shift by one in
    // the loop below.
    QCOMPARE(recorder.items.size(), texts.size() + 1);
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(recorder.items.at(i + 1).text, texts.at(i));
        QCOMPARE(recorder.items.at(i + 1).baseline, baselines.at(i));
    }
    QCOMPARE(recorder.lines, lines);
}

// Shows how an empty box is printed: a percentage puts a line of underscores there, while a
// proportion leaves the place blank between its fraction bars.
void TestWizardPreAlgebra::printedForm_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts"); // after the title, in order
    QTest::addColumn<int>("lines");         // fraction bars
    QTest::newRow("unsolved percentage")
        << 51 << Texts({"", "50", ""}) << Texts({" ____ ", "% of", "50", " = ", " ____ "}) << 0;
    QTest::newRow("percentage") << 51 << Texts({"20", "50", ""})
                                << Texts({"20", "% of", "50", " = ", " ____ "}) << 0;
    QTest::newRow("unsolved proportion")
        << 50 << Texts({"", "", "", ""}) << Texts({"=", "", "", "", ""}) << 2;
    QTest::newRow("proportion") << 50 << Texts({"3", "4", "6", ""})
                                << Texts({"=", "3", "4", "6", ""}) << 2;
    QTest::newRow("ratio") << 49 << Texts({"6", "4"}) << Texts({".", ".", "6", "4"}) << 0;
    // clang-format on
}

// Prints into a recorder and compares texts in order, the number of bars and, for the percentage,
// how the texts follow one another.
void TestWizardPreAlgebra::printedForm()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    QFETCH(int, lines);
    PreAlgebraSheet sheet(topic, boxes);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(QPrinter::GrayScale);
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        sheet.wizard->PrintWithoutExplanation(painter, printer, 700);
    }
    QStringList printed = recorder.Texts();
    QCOMPARE(printed.takeFirst(), WizardObject::getTranslatedTopic(WizardType(topic)));
    // Empty box texts may leave no item at all.
    printed.removeAll(QString());
    // Empty texts are taken from both lists, so the comparison holds whether or not blank boxes
    // were recorded.
    texts.removeAll(QString());
    QCOMPARE(printed, texts);
    QCOMPARE(recorder.lines.size(), lines);
    // The form's first baseline is the one below the title.
    if (topic == 51) {
        // Item 0 is the title, so item 1 is the first text of the form, here the percent or its
        // blank.
        const TextRecorder::Item *first = &recorder.items.at(1);
        QCOMPARE(first->baseline, QPoint(100, 100));
        // Each text starts 14 pixels a character after the one before.
        QCOMPARE(recorder.Find(QStringLiteral("% of"))->baseline.x(),
                 100 + 14 * first->text.length());
    }
    // A bar must be level; both ends are computed for the printed page and could differ.
    for (const QLineF &bar : recorder.lines)
        QCOMPARE(bar.y1(), bar.y2());
}

void TestWizardPreAlgebra::greyScalePrintIsBlack_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("ratio") << 49 << Texts({"6", "4"});
    QTest::newRow("proportion") << 50 << Texts({"3", "4", "6", ""});
    QTest::newRow("percentage") << 51 << Texts({"20", "50", ""});
    // clang-format on
}

// Prints each form once in grey and once in colour: grey must give dark ink without red, colour
// red ink without dark. Requiring some ink in each case excludes a blank page.
void TestWizardPreAlgebra::greyScalePrintIsBlack()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    PreAlgebraSheet sheet(topic, boxes);
    for (const bool colour : {false, true}) {
        const TestSupport::PrintedInk ink = TestSupport::PrintFormInk(sheet.wizard, colour);
        if (colour)
            QVERIFY(ink.red > 0 && ink.dark == 0);
        else
            QVERIFY(ink.red == 0 && ink.dark > 0);
    }
}

// The form is placed below the title, so a title that needs a second line must push the whole form
// down by one line, numbers and bars alike.
void TestWizardPreAlgebra::wrappedTitleMovesThePrintedFormDown()
{
    PreAlgebraSheet sheet(50, Texts({"3", "4", "6", ""}));
    QPrinter printer(QPrinter::ScreenResolution);
    // The painter is local to the lambda and ends with it, so each recorder is complete when the
    // call returns. Only the width differs between the two prints.
    const auto printAt = [&](TextRecorder &recorder, int width) {
        QPainter painter(&recorder);
        sheet.wizard->PrintWithoutExplanation(painter, printer, width);
    };
    TextRecorder wide, narrow;
    printAt(wide, 700);
    // "Calculate proportions" is 21 characters: a 250 pixel page wraps it in two.
    printAt(narrow, 250);
    // The box text 3 is the numerator on the left. It moves by 50 pixels, the height of the
    // additional title line.
    QCOMPARE(narrow.Find(QStringLiteral("3"))->baseline.y(),
             wide.Find(QStringLiteral("3"))->baseline.y() + 50);
    QCOMPARE(narrow.lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(narrow.lines.at(i).y1(), narrow.lines.at(i).y2());
        // The bars must move by the same 50 pixels as the numbers, or they would cut through them.
        // The line before makes sure that both ends moved.
        QCOMPARE(narrow.lines.at(i).y1(), wide.lines.at(i).y1() + 50);
    }
}

// Provides main() with an application object for this class alone; the included moc file holds the
// code its Q_OBJECT needs.
QTEST_MAIN(TestWizardPreAlgebra)
#include "tst_wizardprealgebra.moc"
