// The classification of a sequence as arithmetic, geometric or neither, through the page's
// commands: the check lines press by press, the verdicts, the growing and shrinking row of boxes,
// refusals, saving and reopening, and the catalogue entry.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/ConicSheet.h"
#include "support/EqualityCheck.h"
#include "support/ProgressionSheet.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardObject.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardProgressionClassify.h"
#include "wizard/algebra/WizardProgressionClassifyExplanation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDomDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using Sheet = TestSupport::ProgressionSheet<WizardProgressionClassify>;

namespace {

// The first verdict of a sequence whose differences disagree. It is shown in the middle of the
// run, not at its end: the ratio check or the zero-term verdict still follows, so the expected
// message lists hold it in front of a second text.
const QString kNotArithmetic = "The given sequence is not an arithmetic progression.\n"
                               "Continue to see if it is a geometric progression.";
const QString kNotGeometric = "This sequence is not a Geometric Progression";
// Takes the place of kNotGeometric when a term is zero. A ratio with that term below the line has
// no value, so the run ends with this text without writing a ratio line.
const QString kZeroTerm =
    "Since the sequence contains a zero term, this is not a geometric progression.";
// The summary given when a finished sequence that fits neither kind is pressed once more. During
// the run the two failures are reported separately, so this text is expected only in the "again"
// column.
const QString kNeither =
    "This sequence is neither an Arithmetic Progression nor a Geometric Progression.";

// The value must be written as the page writes it, which need not be how the terms were typed: for
// 0.5, 1, 1.5 the expected distance is "1/2".
QString Arithmetic(const QString &value)
{
    return QString("This sequence is an Arithmetic Progression with distance = %1.").arg(value);
}

QString Geometric(const QString &value)
{
    return QString("This sequence is a Geometric Progression with ratio = %1.").arg(value);
}

// The value of a line's right side; a division sign has no value of its
// own in the nodes' evaluation, its parts have.
double RightValue(const Tree_Object *line)
{
    // A line is an equation whose root has the name as first child and the value as last child, so
    // lastChild is the side to evaluate.
    const Node_Object *right = line->root->lastChild;
    // Only a division sign at the top of the right side is handled. Its two parts are evaluated
    // separately, with an empty set of variable values because the lines hold numbers alone.
    if (right->type == NodeType::Divide) {
        const double quotient = EqualityCheck::EvaluateAt(right->firstChild, {}) /
                                EqualityCheck::EvaluateAt(right->lastChild, {});
        // The sign belongs to the division node and not to either part, so the quotient of the two
        // children misses it and has to be negated here.
        return right->sign == '-' ? -quotient : quotient;
    }
    return EqualityCheck::EvaluateAt(right, {});
}

// The index of the check a line belongs to: d1 is 1.
int CheckIndex(const Tree_Object *line)
{
    // Drops the first letter of the name and reads the rest as a number, so "d12" gives 12. A name
    // without a number after its first letter would give 0, which is no valid check index.
    return line->root->firstChild->String().mid(1).toInt();
}

// A sheet whose row has a box for each value, added as the user adds them.
std::unique_ptr<Sheet> SheetOf(const QStringList &values, int visibility = 4, bool real = false)
{
    // The sheet starts with no values and its three default boxes, so the loop below adds boxes
    // only from the fourth value on. A list shorter than three would leave the remaining boxes
    // empty.
    auto sheet = std::make_unique<Sheet>(QStringList{}, visibility, real);
    while (sheet->wizard->valueBoxes.size() < values.size())
        sheet->wizard->addButton->click();
    // Typing starts after the row has its full length, so each index already has its box.
    for (int i = 0; i < values.size(); ++i)
        sheet->Type(i, values.at(i));
    return sheet;
}

// Presses until the page is in check mode, or until the bound, which keeps a run that never
// finishes from hanging the test. It does not report reaching the bound, so callers test
// CheckMode() themselves. On a finished sheet it presses nothing.
void PressUntilFinished(Sheet &sheet, int bound = 80)
{
    for (int press = 0; press < bound && !sheet.page->data->CheckMode(); ++press)
        sheet.Press();
}

QList<QAbstractButton *> ShownRemoveButtons(const WizardProgressionClassify *wizard)
{
    QList<QAbstractButton *> shown;
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false for a
    // button whose page is not on screen, and would then leave the list empty for the wrong
    // reason.
    for (QAbstractButton *button : wizard->removeButtons)
        if (!button->isHidden())
            shown << button;
    return shown;
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name. Tests build their own sheets, so no state passes between them except the
// PackageValues entries, which are switched on and stay on.
class TestProgressionClassify : public QObject
{
    Q_OBJECT

private slots:
    void checksPressByPress_data();
    void checksPressByPress();
    void everyLineHoldsItsCheckValue_data();
    void everyLineHoldsItsCheckValue();
    void ratioLinesAreFractionsOrDivisions();
    void checkLinesExplainThemselves();
    void solveAllRunsToTheVerdict();
    void boxesGrowAndShrink();
    void removingAValueOfASolvedSequenceAsks_data();
    void removingAValueOfASolvedSequenceAsks();
    void clearingLeavesOneEmptyBox();
    void refusedInputs_data();
    void refusedInputs();
    void savedSequenceReopensWithItsLines();
    void catalogueOpensTheWizardFirstInSequences();
    void firstKeyOnANewPageGoesIntoTheFirstBox();
    void printedFormShowsTheValues();
};

void TestProgressionClassify::checksPressByPress_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    // An empty list here means that the line texts of the row are not compared; messages and line
    // count still are.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");
    // The single message expected from one press after the end. It equals the final verdict of a
    // progression, but is kNeither where the run ended in two failures.
    QTest::addColumn<QString>("again");
    // 5 - 2 and 8 - 5 are both 3, so the run ends after the differences and no ratio is formed.
    QTest::newRow("2, 5, 8 arithmetic")
        << QStringList{"2", "5", "8"} << QStringList{"d1 = 5 - 2", "d1 = 3", "d2 = 8 - 5", "d2 = 3"}
        << QStringList{Arithmetic("3")} << Arithmetic("3");
    // The differences 1 and 2 disagree, so the names start again at d1 for the ratios 2/1 and 4/2.
    // The second needs one line more, because 4 is first written as 2^2 before the common factor
    // is cancelled.
    QTest::newRow("1, 2, 4 geometric")
        << QStringList{"1", "2", "4"}
        << QStringList{"d1 = 2 - 1", "d1 = 1",   "d2 = 4 - 2", "d2 = 2", "d1 = 2/1",
                       "d1 = 2",     "d2 = 4/2", "d2 = 2^2/2", "d2 = 2"}
        << QStringList{kNotArithmetic, Geometric("2")} << Geometric("2");
    // The differences are -1 and 3. A ratio check would need 3/0, so the lines end with the
    // differences and the zero-term verdict follows at once.
    QTest::newRow("1, 0, 3 zero term")
        << QStringList{"1", "0", "3"}
        << QStringList{"d1 = 0 - 1", "d1 = -1", "d2 = 3 - 0", "d2 = 3 + 0", "d2 = 3"}
        << QStringList{kNotArithmetic, kZeroTerm} << kNeither;
    QTest::newRow("-2, 4, 10 negative earlier term in brackets")
        << QStringList{"-2", "4", "10"}
        << QStringList{"d1 = 4 - (-2)", "d1 = 4 + 2", "d1 = 6", "d2 = 10 - 4", "d2 = 6"}
        << QStringList{Arithmetic("6")} << Arithmetic("6");
    // The ratios are 2 and 5/2. The second is already in lowest terms, so its formula line is also
    // its result and no further line follows.
    QTest::newRow("1, 2, 5 neither")
        << QStringList{"1", "2", "5"} << QStringList{"d1 = 2 - 1", "d1 = 1", "d2 = 5 - 2", "d2 = 3",
                                                     "d1 = 2/1",   "d1 = 2", "d2 = 5/2"}
        << QStringList{kNotArithmetic, kNotGeometric} << kNeither;
    // The differences -1/4 and -1/8 disagree, while 1/4 divided by 1/2 and 1/8 divided by 1/4 both
    // give 1/2.
    QTest::newRow("1/2, 1/4, 1/8 fractions")
        << QStringList{"1/2", "1/4", "1/8"} << QStringList()
        << QStringList{kNotArithmetic, Geometric("1/2")} << Geometric("1/2");
    // Decimal terms are worked as fractions here: 1 - 0.5 and 1.5 - 1 are both reported as 1/2.
    QTest::newRow("0.5, 1, 1.5 decimals") << QStringList{"0.5", "1", "1.5"} << QStringList()
                                          << QStringList{Arithmetic("1/2")} << Arithmetic("1/2");
    // The differences 3 and 6 already disagree at d2, so d3 = 24 - 12 is never written. The ratios
    // agree at d2 and therefore have to be carried on to d3: 24/12 is 2^3·3 over 2^2·3, which
    // leaves 2.
    QTest::newRow("3, 6, 12, 24 four values")
        << QStringList{"3", "6", "12", "24"}
        << QStringList{"d1 = 6 - 3", "d1 = 3",           "d2 = 12 - 6", "d2 = 6",
                       "d1 = 6/3",   "d1 = 2·3/3",       "d1 = 2",
                       "d2 = 12/6",  "d2 = 2^2·3/2·3",   "d2 = 2",
                       "d3 = 24/12", "d3 = 2^3·3/2^2·3", "d3 = 2"}
        << QStringList{kNotArithmetic, Geometric("2")} << Geometric("2");
    // A constant sequence has distance 0 and also ratio 1. The differences are tested first, so
    // the arithmetic verdict ends the run.
    QTest::newRow("-1, -1, -1 constant") << QStringList{"-1", "-1", "-1"} << QStringList()
                                         << QStringList{Arithmetic("0")} << Arithmetic("0");
    // clang-format on
}

void TestProgressionClassify::checksPressByPress()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);
    QFETCH(QString, again);
    auto sheetOwned = SheetOf(values);
    Sheet &sheet = *sheetOwned;
    PressUntilFinished(sheet);
    QVERIFY(sheet.page->data->CheckMode());
    if (!lines.isEmpty())
        QCOMPARE(sheet.Lines().join(QStringLiteral(" | ")), lines.join(QStringLiteral(" | ")));
    QCOMPARE(sheet.Messages(), messages);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // A further command repeats the outcome and adds nothing.
    const int count = sheet.LineCount();
    // Drops the messages collected so far. Without it the comparison below would also see the
    // verdicts of the run and not just the reply to the extra press.
    sheet.Forget();
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{again});
    QCOMPARE(sheet.LineCount(), count);
}

void TestProgressionClassify::everyLineHoldsItsCheckValue_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    // How many steps the page shows, from 0 for None through 1 for Low and 2 for Medium to 4 for
    // All.
    QTest::addColumn<int>("visibility");
    QTest::addColumn<bool>("real");
    QTest::newRow("geometric, All") << QStringList{"1/2", "1/4", "1/8"} << 4 << false;
    QTest::newRow("geometric, None") << QStringList{"1/2", "1/4", "1/8"} << 0 << false;
    QTest::newRow("decimals, Low") << QStringList{"0.5", "1", "1.5", "2"} << 1 << false;
    // The differences -8 and 24 disagree; the ratios -6/2, 18/(-6) and -54/18 are all -3, so signs
    // are tested both above and below the line.
    QTest::newRow("negative ratio, Medium") << QStringList{"2", "-6", "18", "-54"} << 2 << false;
    // "Real arithmetic" names the number mode, not the verdict: the differences 1 and 1.5 disagree
    // and the common ratio is 1.5. In this mode ratios are written with a division sign, which is
    // the case RightValue() treats apart.
    QTest::newRow("Real arithmetic") << QStringList{"2", "3", "4.5"} << 4 << true;
    // The differences 2 and 1 disagree, and so do the ratios 3 and 4/3, so both passes stop at
    // their second check.
    QTest::newRow("neither, None") << QStringList{"1", "3", "4", "9"} << 0 << false;
    // clang-format on
}

// Each line's right side is the difference (or, after the switch, the
// ratio) of its two terms; at None every line but the first of a check is
// one that no further pass changes.
void TestProgressionClassify::everyLineHoldsItsCheckValue()
{
    QFETCH(QStringList, values);
    QFETCH(int, visibility);
    QFETCH(bool, real);
    auto sheetOwned = SheetOf(values, visibility, real);
    Sheet &sheet = *sheetOwned;
    PressUntilFinished(sheet);
    QVERIFY(sheet.page->data->CheckMode());
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    bool ratios = false;
    int previousIndex = 0;
    ValueNodeTools tools;
    for (const auto &owned : sheet.page->data->lines) {
        const Tree_Object *line = owned.get();
        const int k = CheckIndex(line);
        // The index only falls when the ratios begin again at d1, for example from d2 to d1, and
        // the flag then stays set. This relies on the difference pass having reached d2, which it
        // must, since one difference alone cannot disagree with anything.
        ratios = ratios || k < previousIndex;
        // Also true for the first ratio line, because the index changes there as well, from the
        // last difference back to 1.
        const bool firstOfCheck = k != previousIndex;
        previousIndex = k;
        // Check k compares the terms at list positions k - 1 and k, so d1 uses the first two
        // values. An index of 0 would read before the start of the list.
        const double earlier = WizardObject::StringToDouble(values.at(k - 1));
        const double later = WizardObject::StringToDouble(values.at(k));
        const double expected = ratios ? later / earlier : later - earlier;
        // The tolerance absorbs rounding of values such as 1/3 in doubles. A right side that
        // evaluates to NaN fails the comparison, so a line without a value cannot pass unnoticed.
        QVERIFY2(std::fabs(RightValue(line) - expected) < 1e-9,
                 qPrintable(AnswerText::Write(line->root) + " = " +
                            QString::number(RightValue(line)) + " should be " +
                            QString::number(expected)));
        QVERIFY(line->visible);
        // StepWouldChange() takes a pointer to a non-const line, hence the cast. The first line of
        // a check is left out because it is the formula, such as 1/4 - 1/2, which can still be
        // simplified.
        if (visibility == 0 && !firstOfCheck)
            QVERIFY(!StepWouldChange(const_cast<Tree_Object *>(line), sheet.page->data, &tools));
    }
}

void TestProgressionClassify::ratioLinesAreFractionsOrDivisions()
{
    // The same sequence in both number modes: otherwise a ratio is a fraction node (Dive), in Real
    // mode a division node (Divide).
    for (const bool real : {false, true}) {
        auto sheetOwned = SheetOf({"1", "3", "9"}, 4, real);
        Sheet &sheet = *sheetOwned;
        PressUntilFinished(sheet);
        QCOMPARE(sheet.Messages().last(), Geometric("3"));
        const Tree_Object *firstRatio = nullptr;
        // The difference lines of 1, 3, 9 have whole numbers or subtractions on the right, so the
        // first fraction or division found is the first ratio.
        for (const auto &line : sheet.page->data->lines)
            if (line->root->lastChild->type == NodeType::Dive ||
                line->root->lastChild->type == NodeType::Divide) {
                firstRatio = line.get();
                break;
            }
        QVERIFY(firstRatio);
        QCOMPARE(firstRatio->root->lastChild->type,
                 real ? int(NodeType::Divide) : int(NodeType::Dive));
        // Four difference lines come first: 3 - 1, 2, 9 - 3 and 6. The text is "3/1" in both
        // modes, which is why the node type is compared separately above.
        QCOMPARE(sheet.Lines().at(4), QString("d1 = 3/1"));
    }
}

void TestProgressionClassify::checkLinesExplainThemselves()
{
    // Four terms with ratio 2 give three ratio checks, the fewest that include a first, a middle
    // and a last one.
    auto sheetOwned = SheetOf({"2", "4", "8", "16"});
    Sheet &sheet = *sheetOwned;
    PressUntilFinished(sheet);
    const Data *data = sheet.page->data;
    const QString first = Explanation::Of(data->FirstLine(), 0)->html;
    QVERIFY(first.contains("#ARITHPROG"));
    QVERIFY(first.contains("In this first step, we define"));
    QVERIFY(first.contains("<b>a<sub>1</sub></b> is equal to"));
    QVERIFY(first.contains("IMAGE3"));
    // The ratio lines carry the geometric texts: first, middle, last.
    QStringList ratioTexts;
    for (const auto &line : data->lines)
        if (line->root->lastChild->type == NodeType::Dive &&
            dynamic_cast<WizardProgressionClassifyExplanation *>(Explanation::Of(line.get(), 0)))
            ratioTexts << Explanation::Of(line.get(), 0)->html;
    QCOMPARE(ratioTexts.size(), 3);
    QVERIFY(ratioTexts.at(0).contains("#GEOMPROG"));
    QVERIFY(ratioTexts.at(1).contains("Now we need to find"));
    QVERIFY(ratioTexts.at(1).contains("<b>a<sub>3</sub></b> is equal to"));
    QVERIFY(ratioTexts.at(1).contains("we can continue by verifying the ratio"));
    QVERIFY(ratioTexts.at(2).contains("the last two terms"));
    QVERIFY(ratioTexts.at(2).contains("the originally defined ratio"));
    QVERIFY(ratioTexts.at(2).contains("<b>d<sub>1</sub></b> is equal to"));
    // A check line is the start of a stage: the page explains it itself,
    // and so the line after a final one.
    sheet.page->data->SetCurrentIndex(0);
    QVERIFY(sheet.wizard->ExplanationNeeded());
    // The first three lines are d1 = 4 - 2, d1 = 2 and d2 = 8 - 4. Index 1 merely simplifies the
    // line before it, while indexes 0 and 2 each open a check.
    sheet.page->data->SetCurrentIndex(1);
    QVERIFY(!sheet.wizard->ExplanationNeeded());
    sheet.page->data->SetCurrentIndex(2);
    QVERIFY(sheet.wizard->ExplanationNeeded());
}

void TestProgressionClassify::solveAllRunsToTheVerdict()
{
    auto sheetOwned = SheetOf({"5", "10", "20", "40"});
    Sheet &sheet = *sheetOwned;
    sheet.PressAll();
    QVERIFY(sheet.page->data->CheckMode());
    // The first message does not stop solve all: the differences 5 and 10 disagree, and it goes on
    // through the ratios to the second verdict.
    QCOMPARE(sheet.Messages(), (QStringList{kNotArithmetic, Geometric("2")}));
    auto pressedOwned = SheetOf({"5", "10", "20", "40"});
    Sheet &pressed = *pressedOwned;
    PressUntilFinished(pressed);
    QCOMPARE(sheet.Lines(), pressed.Lines());
    // Invalid input stops solve all after its first command.
    auto emptyOwned = SheetOf({"5", "", "20"});
    Sheet &empty = *emptyOwned;
    empty.PressAll();
    QCOMPARE(empty.Messages(), QStringList{"Please enter a value for position 2."});
    QCOMPARE(empty.LineCount(), 0);
    QVERIFY(!empty.page->data->CheckMode());
}

void TestProgressionClassify::boxesGrowAndShrink()
{
    Sheet sheet;
    WizardProgressionClassify *wizard = sheet.wizard;
    QCOMPARE(wizard->valueBoxes.size(), 3);
    QVERIFY(wizard->removeButtons.isEmpty());
    for (int i = 0; i < 3; ++i)
        wizard->addButton->click();
    QCOMPARE(wizard->valueBoxes.size(), 6);
    // The first three boxes cannot be removed, so six boxes have three remove buttons.
    QCOMPARE(ShownRemoveButtons(wizard).size(), 3);
    for (int i = 0; i < 6; ++i)
        sheet.Type(i, QString::number(i + 1));
    // The fourth box and each later one has its button under it.
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(wizard->removeButtons.at(j)->text(), QString("Remove value"));
        QCOMPARE(wizard->removeButtons.at(j)->x(), wizard->valueBoxes.at(j + 3)->x());
        QCOMPARE(wizard->removeButtons.at(j)->y(), 201);
    }
    // Removing the fifth value: five boxes from the left again, buttons
    // under the fourth and the fifth.
    wizard->removeButtons.at(1)->click();
    // Widgets released with deleteLater() stay alive until their deferred deletion is handled. No
    // event loop runs between the click and the checks, so it is handled here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(wizard->valueBoxes.size(), 5);
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        texts << wizard->valueBoxes.at(i)->text();
        QCOMPARE(wizard->valueBoxes.at(i)->x(), 60 + 120 * i);
        QCOMPARE(wizard->valueBoxes.at(i)->y(), 151);
    }
    QCOMPARE(texts, (QStringList{"1", "2", "3", "4", "6"}));
    QCOMPARE(wizard->removeButtons.size(), 2);
    QCOMPARE(wizard->removeButtons.at(0)->x(), 420);
    QCOMPARE(wizard->removeButtons.at(1)->x(), 540);
    // The add button stands where the next box would go, at 660 for five boxes, so it moves with
    // the length of the row.
    QCOMPARE(wizard->addButton->x(), 60 + 120 * 5);
    QVERIFY(sheet.Messages().isEmpty());
    // 1, 2, 3, 4, 6 is no progression at all.
    PressUntilFinished(sheet);
    QCOMPARE(sheet.Messages(), (QStringList{kNotArithmetic, kNotGeometric}));
    // While solving, the row cannot change.
    QVERIFY(wizard->addButton->isHidden());
    QVERIFY(ShownRemoveButtons(wizard).isEmpty());
}

void TestProgressionClassify::removingAValueOfASolvedSequenceAsks_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    // clang-format on
}

void TestProgressionClassify::removingAValueOfASolvedSequenceAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, removed);
    Sheet sheet;
    // A fourth box is needed, since three boxes have no remove button.
    sheet.wizard->addButton->click();
    for (int i = 0; i < 4; ++i)
        sheet.Type(i, QString::number(3 * i));
    PressUntilFinished(sheet);
    const QStringList lines = sheet.Lines();
    QVERIFY(sheet.page->data->CheckMode());
    sheet.Forget();
    // The question is asked inside removePressed(), so its answer has to be waiting before that
    // call.
    sheet.recorder.QueueAnswer(answer);
    // The remove buttons are hidden once the sequence is solved, so the handler is called
    // directly, with the id that the group gives the button of the fourth value.
    sheet.wizard->removePressed(sheet.wizard->removeGroup->id(sheet.wizard->removeButtons.at(0)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(sheet.Messages(),
             QStringList{"You will lose the old problem.\nDo you wish to continue?"});
    // Yes removes the box together with all lines and the finished state. No must leave all three
    // as they were.
    QCOMPARE(sheet.wizard->valueBoxes.size(), removed ? 3 : 4);
    QCOMPARE(sheet.LineCount(), removed ? 0 : lines.size());
    QCOMPARE(sheet.page->data->CheckMode(), !removed);
    if (!removed)
        return;
    // The three values left are solved afresh.
    sheet.Forget();
    // The values 0, 3 and 6 are left, so the distance is still 3, now found in two checks instead
    // of three.
    PressUntilFinished(sheet);
    QCOMPARE(sheet.Messages(), QStringList{Arithmetic("3")});
}

void TestProgressionClassify::clearingLeavesOneEmptyBox()
{
    auto sheetOwned = SheetOf({"1", "2", "3"});
    Sheet &sheet = *sheetOwned;
    for (int i = 0; i < 3; ++i)
        sheet.wizard->addButton->click();
    for (int i = 3; i < 6; ++i)
        sheet.Type(i, QString::number(i + 1));
    PressUntilFinished(sheet);
    QVERIFY(sheet.LineCount() > 0);
    sheet.wizard->ClearWorksheet();
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.page->data->CheckMode());
    // Clearing goes down to one box, not to the three of a new page, so the user has to add two
    // before a sequence can be solved.
    QCOMPARE(sheet.wizard->valueBoxes.size(), 1);
    QVERIFY(sheet.wizard->valueBoxes.first()->text().isEmpty());
    QVERIFY(sheet.wizard->removeButtons.isEmpty());
    QVERIFY(!sheet.wizard->addButton->isHidden());
    // The focus chain has to shrink with the row; beside a single box two entries are left.
    QCOMPARE(sheet.wizard->focusChain.size(), 2);
    // One value is too few.
    sheet.Type(0, "4");
    sheet.Forget();
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{"The sequence must have at least 3 values."});
    QCOMPARE(sheet.LineCount(), 0);
    // The user adds boxes again.
    sheet.wizard->addButton->click();
    sheet.wizard->addButton->click();
    QCOMPARE(sheet.wizard->valueBoxes.size(), 3);
}

void TestProgressionClassify::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    // Zero-based index of the box at fault, while the messages count positions from 1: box 1 is
    // "position 2".
    QTest::addColumn<int>("box");
    QTest::newRow("empty second box")
        << QStringList{"1", "", "3"} << "Please enter a value for position 2." << 1;
    QTest::newRow("empty third box")
        << QStringList{"1", "2", ""} << "Please enter a value for position 3." << 2;
    QTest::newRow("a term 5/0") << QStringList{"1", "5/0", "3"} << "Can not divide by zero." << 1;
    // clang-format on
}

void TestProgressionClassify::refusedInputs()
{
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(int, box);
    auto sheetOwned = SheetOf(values);
    Sheet &sheet = *sheetOwned;
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{message});
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.page->data->CheckMode());
    QVERIFY(sheet.wizard->inputsEditable);
    // Mended, the same sequence solves; emptied again, the solution goes.
    sheet.Type(box, QString::number(box + 1));
    sheet.Forget();
    PressUntilFinished(sheet);
    QCOMPARE(sheet.Messages(), QStringList{Arithmetic("1")});
    sheet.Type(box, "");
    sheet.Forget();
    sheet.Press();
    // The box is now empty in every row, so the 5/0 row expects the missing-value message for its
    // position instead of its own message about division by zero.
    QCOMPARE(sheet.Messages(),
             QStringList{message.contains("position")
                             ? message
                             : QString("Please enter a value for position %1.").arg(box + 1)});
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.page->data->CheckMode());
}

void TestProgressionClassify::savedSequenceReopensWithItsLines()
{
    const QStringList values{"1", "3", "9", "27", "81"};
    Sheet sheet(QStringList{}, 4);
    sheet.wizard->addButton->click();
    sheet.wizard->addButton->click();
    for (int i = 0; i < values.size(); ++i)
        sheet.Type(i, values.at(i));
    PressUntilFinished(sheet);
    const QString saved = sheet.Save();
    QDomDocument document;
    QVERIFY(document.setContent(saved));
    const QDomElement page = document.documentElement().firstChildElement("wizard");
    QCOMPARE(page.attribute("type"),
             QString("Determine if a progression is arithmetic, geometric or neither"));
    const QDomElement element = page.firstChildElement("values");
    QStringList written;
    for (QDomElement value = element.firstChildElement(); !value.isNull();
         value = value.nextSiblingElement())
        written << value.tagName() + "=" + value.attribute("value");
    // The tags are numbered from 1 and follow the row from left to right. All five values must be
    // written, not just the three of a default page.
    QCOMPARE(written, (QStringList{"Value1=1", "Value2=3", "Value3=9", "Value4=27", "Value5=81"}));
    QCOMPARE(element.nextSiblingElement().tagName(), QString("count"));

    Sheet reopened;
    QVERIFY(reopened.Load(saved));
    // The reopened page begins with three boxes, so loading has to lengthen the row to hold five
    // values and give the last two their remove buttons.
    QCOMPARE(reopened.wizard->valueBoxes.size(), 5);
    QCOMPARE(reopened.wizard->removeButtons.size(), 2);
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QVERIFY(reopened.page->data->CheckMode());
    QVERIFY(reopened.Messages().isEmpty());
    // Loading itself shows no message. This press shows that the verdict is available again after
    // reopening, not just the lines.
    reopened.Press();
    QCOMPARE(reopened.Messages(), QStringList{Geometric("3")});
}

void TestProgressionClassify::catalogueOpensTheWizardFirstInSequences()
{
    // Switched on before the chapters are built, because the test needs the Sequences chapter in
    // the result.
    PackageValues()[QStringLiteral("wizard/sequences")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    const WizardChapter *sequences = nullptr;
    for (const WizardChapter &chapter : chapters)
        if (chapter.title == "Sequences")
            sequences = &chapter;
    QVERIFY(sequences);
    // front() on an empty list is undefined, so this has to hold before the next line.
    QVERIFY(!sequences->factories.empty());
    WizardFactory *factory = sequences->factories.front().get();
    QCOMPARE(factory->getOriginalTopic(),
             QString("Determine if a progression is arithmetic, geometric or neither"));
    QCOMPARE(factory->topic(), WizardProgressionTopic);
    QCOMPARE(findWizardFactory("Determine if a progression is arithmetic, geometric or neither",
                               chapters),
             factory);
    // A damaged call with another worksheet's data still makes the whole wizard.
    CountingPageWindow window;
    Paper page(nullptr, &window);
    // The pointer owns the new wizard. It is declared after the page and the window, so it is
    // destroyed before both.
    std::unique_ptr<WizardObject> made(factory->createWithData(nullptr, &page, page.data));
    auto *wizard = dynamic_cast<WizardProgressionClassify *>(made.get());
    QVERIFY(wizard);
    QCOMPARE(wizard->valueBoxes.size(), 3);
    QVERIFY(wizard->addButton);
}

void TestProgressionClassify::firstKeyOnANewPageGoesIntoTheFirstBox()
{
    // Declared first and so removed last: the settings folder outlives the window that uses it.
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/sequences"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    // The window receives the address of the chapters. They are declared before it and therefore
    // outlive it.
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(
        *window, "Determine if a progression is arithmetic, geometric or neither"));
    // The chooser has closed: the main window takes the keys again.
    QApplication::setActiveWindow(window.get());
    // focusWidget() is null while the application has no active window, so the focus checks below
    // have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<WizardProgressionClassify *>(page->wizard);
    QVERIFY(wizard);
    // The keys go where the keyboard sends them, the focused widget.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->valueBoxes.first()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(wizard->valueBoxes.first()->text(), QStringLiteral("2"));
    // A box added later is the next one typed into.
    QTest::mouseClick(wizard->addButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->valueBoxes.last()));
    QVERIFY(recorder.texts().isEmpty());
}

void TestProgressionClassify::printedFormShowsTheValues()
{
    // Seven values need four added boxes, so the printed form covers a row well beyond its default
    // length.
    auto sheetOwned = SheetOf({"2", "4", "8", "16", "32", "64", "128"});
    Sheet &sheet = *sheetOwned;
    const TestSupport::PrintedInk colour = TestSupport::PrintFormInk(sheet.wizard, true);
    const TestSupport::PrintedInk grey = TestSupport::PrintFormInk(sheet.wizard, false);
    QVERIFY(colour.red > 0);
    // Grey printing must leave no red at all. The dark ink checked next shows that the form was
    // still drawn and the page is not simply blank.
    QCOMPARE(grey.red, 0);
    QVERIFY(grey.dark > 0);
}

// Supplies main() with an application object and runs the slots. The generated moc code is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestProgressionClassify)
#include "tst_progressionclassify.moc"
