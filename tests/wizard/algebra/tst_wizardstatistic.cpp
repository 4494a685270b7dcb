// The statistics wizards through their page: each topic press by press against a direct
// computation, the data-point rows, the refused samples, saving and reopening, hand-over and the
// finished solution.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/ConicSheet.h"
#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardPage.h"
#include "wizard/algebra/WizardStatisticTopicExplanations.h"
#include "wizard/algebra/WizardStatisticTopics.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDomDocument>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// A page holding a statistics wizard of topic, the rows filled with texts
// through the add buttons as a user fills them, every rewrite of the step
// engine under the equality check and every message box answered.
class StatSheet
{
public:
    // Makes the page, sets visibility and arithmetic before any press, and then fills the rows.
    // With data the page starts from the inputs another wizard handed over, and texts can stay
    // empty.
    StatSheet(int topic, const QStringList &texts, int visibility = 4, bool real = false,
              WizardData *data = nullptr)
        : factory(Factory(topic))
    {
        window.kind = 0;
        page.reset(data ? PaperForWizardData(factory.get(), data, nullptr, &window)
                        : PaperForWizard(factory.get(), nullptr, &window));
        // The check needs the page's own problem, so it cannot start earlier, and it has to start
        // before the first press to see all the rewrites.
        check.Watch(*page->data);
        // The cast gives null for a wizard of another family. The statements below use the result
        // at once, so Factory must make only statistics wizards.
        wizard = dynamic_cast<WizardStatistic *>(page->wizard);
        page->data->EditSettings().visibilityLevel = visibility;
        page->data->EditSettings().realArithmetic = real;
        // A new wizard has one row, which takes text 0. For i = 2 with two rows present, the add
        // button of row 1 is clicked and the new row appears below it as row 2.
        for (int i = 0; i < texts.size(); ++i) {
            if (i >= wizard->RowCount())
                wizard->addButtons.at(i - 1)->click();
            wizard->valueBoxes.at(i)->setText(texts.at(i));
        }
        wizard->Refresh();
    }
    // The page uses the window and the factory, so it has to go before them. The order of the
    // members below keeps to the same rule, since members are destroyed from the last to the
    // first.
    ~StatSheet() { page.reset(); }

    // Numbers 63 to 68 have a case each. Every other number gets the variation wizard, so 69 works
    // through the default, but so would a mistyped topic.
    static std::unique_ptr<WizardFactory> Factory(int topic)
    {
        switch (topic) {
        case 63:
            return std::make_unique<WizardFactoryFor<WizardStatisticMean>>(WizardType(topic));
        case 64:
            return std::make_unique<WizardFactoryFor<WizardStatisticMedian>>(WizardType(topic));
        case 65:
            return std::make_unique<WizardFactoryFor<WizardStatisticMode>>(WizardType(topic));
        case 66:
            return std::make_unique<WizardFactoryFor<WizardStatisticRange>>(WizardType(topic));
        case 67:
            return std::make_unique<WizardFactoryFor<WizardStatisticStdDev>>(WizardType(topic));
        case 68:
            return std::make_unique<WizardFactoryFor<WizardStatisticVariance>>(WizardType(topic));
        default:
            return std::make_unique<WizardFactoryFor<WizardStatisticVariation>>(WizardType(topic));
        }
    }

    void Press() { page->Simplify(); }
    // Solves in one go. topicsToTheEnd compares its end with that of the single presses.
    void PressAll() { page->SimplifyAll(); }
    // Answer notation puts no brackets around a sum above a fraction line. The mean of 1, 2 and 3
    // therefore reads m = 1 + 2 + 3/3 and means (1 + 2 + 3)/3, and the expected texts in the
    // tables are written the same way.
    QStringList Lines() const
    {
        QStringList lines;
        for (const auto &line : page->data->lines)
            lines << AnswerText::Write(line->root);
        return lines;
    }
    // Gives an empty text while there are no lines, so a test may ask before the first press.
    QString Last() const { return Lines().isEmpty() ? QString() : Lines().last(); }
    int LineCount() const { return static_cast<int>(page->data->lines.size()); }
    Tree_Object *LastLine() const { return page->data->LastLine(); }
    QStringList Messages() const { return recorder.texts(); }
    // Presses until the solution is finished; the presses made.
    int PressToEnd()
    {
        // CheckMode turns true once the solution is finished. The bound of 60 turns a solution
        // that never ends into -1 instead of a hanging test, which callers catch by asking for
        // more than 0.
        for (int press = 1; press <= 60; ++press) {
            Press();
            if (page->data->CheckMode())
                return press;
        }
        return -1;
    }

    // Declared first and so destroyed last: a message box raised while the page is taken down
    // would still be answered.
    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    std::unique_ptr<WizardFactory> factory;
    std::unique_ptr<Paper> page;
    // The page's wizard under its statistics type. It belongs to the page and must not be used
    // after the page is gone.
    WizardStatistic *wizard = nullptr;
};

using TestSupport::Texts;

// The statistic of values computed directly: topic 63 mean, 64 median,
// 66 range, 67 standard deviation, 68 variance (divided by n), 69 the
// coefficient of variation S/m.
double Direct(int topic, QList<double> values)
{
    // Median and range go by position, so the values are sorted first. They were passed by value,
    // and the caller's list keeps its order.
    std::sort(values.begin(), values.end());
    const int n = values.size();
    // At least one value is needed, since the sum is divided by n. The 0.0 makes accumulate add
    // doubles; a plain 0 would cut each partial sum to an integer.
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double variance = squares / n;
    switch (topic) {
    case 63:
        return mean;
    case 64:
        // For an odd n the whole-number division gives the middle index, 1 for three values. For
        // an even n the two middle values are averaged: 1, 3, 5, 7 has 3 and 5 at indexes 1 and 2,
        // which gives 4.
        return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    case 66:
        return values.last() - values.first();
    case 67:
        return std::sqrt(variance);
    case 68:
        return variance;
    // Reached for 69. The mode, 65, is a list and has no case here, so modeLists counts its values
    // itself. The mean must not be 0.
    default:
        return std::sqrt(variance) / mean;
    }
}

// Reads the texts with the wizard's own conversion, so that a fraction typed into a box counts as
// its value, 3/4 as 0.75.
QList<double> Numbers(const QStringList &texts)
{
    QList<double> numbers;
    for (const QString &text : texts)
        numbers << WizardObject::StringToDouble(text);
    return numbers;
}

// Takes the boxes in row order from the top, with an empty text for an empty box, so gaps stay
// visible in a comparison.
QStringList RowTexts(const WizardStatistic *wizard)
{
    QStringList texts;
    for (const InputBox *box : wizard->valueBoxes)
        texts << box->text();
    return texts;
}

// The texts of a line's explanation steps.
QStringList StepTexts(const Tree_Object *line)
{
    QStringList texts;
    // The line is tested before its explanations are touched, so a null line gives an empty list.
    for (size_t i = 0; line && i < line->explanations.size(); ++i)
        texts << Explanation::Of(line, i)->html;
    return texts;
}

// The line is a stage's formula: it carries exactly one explanation, a
// topic's own.
bool IsStageLine(const Tree_Object *line)
{
    if (line->explanations.size() != 1)
        return false;
    const Explanation *step = Explanation::Of(line, 0);
    // The cast admits the whole family of statistics explanations. The class name then rules out
    // the base class itself, which carries the "has been simplified" texts and so marks no stage.
    return qobject_cast<const WizardStatisticExplanation *>(step) &&
           QByteArray(step->metaObject()->className()) != "WizardStatisticExplanation";
}

const QString kFinalMessage = QStringLiteral("Further simplification is not possible.");
const QString kTooFewValues = QStringLiteral("The sample must have at least 2 values.");

} // namespace

// Each test builds its own StatSheet, so no lines, rows or messages pass from one test to the
// next. Message boxes are answered by the sheet's recorder, and an answer that matters has to be
// queued before the action that raises the box.
class TestWizardStatistic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void topicsToTheEnd_data();
    void topicsToTheEnd();
    void modeLists_data();
    void modeLists();
    void stageLines_data();
    void stageLines();
    void listValuesAreSimplifiedOnce_data();
    void listValuesAreSimplifiedOnce();
    void sortTextsTellTheOrder_data();
    void sortTextsTellTheOrder();
    void finishedSolutionAppendsNothing();
    void refusedSamples_data();
    void refusedSamples();
    void rowsAreAddedBelowAndRenumbered();
    void returnAfterAValueGoesToTheNextRow_data();
    void returnAfterAValueGoesToTheNextRow();
    void pageEndsBelowTheLastLine_data();
    void pageEndsBelowTheLastLine();
    void pageIsWideEnoughForWhatItHolds();
    void removingRows();
    void changingRowsAfterSolvingAsks_data();
    void changingRowsAfterSolvingAsks();
    void boxClickClearsTheStoredValues();
    void savedWorksheetReopens();
    void readingSkipsMisnumberedElements();
    void inputsHandedToAnotherTopic();
    void visibilityChangeAsksEvenWithoutLines();
    void clearingLeavesOneEmptyRow();
    void explanationTexts_data();
    void explanationTexts();
    void explanationNeededAfterEachStage();
    void linesCannotBeEdited();
    void printedFormFollowsTheColourMode();
};

// Qt Test calls init before each test function and again before each data row. It switches on the
// flag of every node type from code 1 up to, but not including, NodeType::Count, so no test
// depends on what an earlier one left there.
void TestWizardStatistic::init()
{
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

// first is the single line after one press and final the text the solution ends on. An empty final
// skips the text comparison, and the row is then held to the directly computed number alone.
void TestWizardStatistic::topicsToTheEnd_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("real");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("final");
    const struct
    {
        const char *name;
        int topic;
        QStringList values;
        bool real;
        const char *first;
        // Left empty where the closing text is not fixed, as for the variation in Integer
        // arithmetic.
        const char *final;
    } rows[] = {
        {"mean", 63, Texts({"1", "2", "3"}), false, "m = 1 + 2 + 3/3", "m = 2"},
        {"mean of a decimal and a fraction", 63, Texts({"0.5", "1", "3/4"}), false,
         "m = 0.5 + 1 + 3/4/3", "m = 3/4"},
        {"mean in Real arithmetic", 63, Texts({"0.5", "1", "3/4"}), true,
         "m = 0.5 + 1 + 3/4/3", "m = 0.75"},
        {"mean of negative values", 63, Texts({"-4", "-2", "3"}), false, "m = -4 - 2 + 3/3",
         "m = -1"},
        {"median of an odd count", 64, Texts({"3", "1", "2"}), false, "[1, 2, 3]", "M = 2"},
        {"median of an even count", 64, Texts({"1", "2"}), false, "[1, 2]", "M = 3/2"},
        {"median in Real arithmetic", 64, Texts({"1", "2"}), true, "[1, 2]", "M = 1.5"},
        {"median of fractions", 64, Texts({"0.5", "1", "3/4"}), false, "[0.5, 3/4, 1]",
         "M = 3/4"},
        {"median 8/2 ends as a whole number, not a power", 64, Texts({"7", "1", "5", "3"}), false,
         "[1, 3, 5, 7]", "M = 4"},
        {"median 9/2 ends as a fraction of whole numbers", 64, Texts({"1", "2", "7", "8"}), false,
         "[1, 2, 7, 8]", "M = 9/2"},
        {"median 12/2 ends as a whole number", 64, Texts({"5", "7"}), false, "[5, 7]", "M = 6"},
        {"range", 66, Texts({"-3", "5"}), false, "[-3, 5]", "R = 8"},
        {"range of unsorted values", 66, Texts({"7", "2", "10", "4"}), false, "[2, 4, 7, 10]",
         "R = 8"},
        {"variance", 68, Texts({"1", "2", "3"}), false, "m = 1 + 2 + 3/3", "V = 2/3"},
        {"variance in Real arithmetic", 68, Texts({"1", "2", "3"}), true, "m = 1 + 2 + 3/3",
         "V = 0.666666667"},
        {"variance with a negative mean", 68, Texts({"-4", "-2", "3"}), false,
         "m = -4 - 2 + 3/3", "V = 26/3"},
        {"standard deviation", 67, Texts({"1", "2", "3"}), false, "m = 1 + 2 + 3/3",
         "S = Root(6, 2)/3"},
        {"standard deviation in Real arithmetic", 67, Texts({"1", "2", "3"}), true,
         "m = 1 + 2 + 3/3", "S = 0.816496581"},
        {"standard deviation of a square", 67, Texts({"2", "4", "4", "4", "5", "5", "7", "9"}),
         false, "m = 2 + 4 + 4 + 4 + 5 + 5 + 7 + 9/8", "S = 2"},
        {"variation", 69, Texts({"1", "2", "3"}), false, "m = 1 + 2 + 3/3", ""},
        {"variation in Real arithmetic", 69, Texts({"1", "2", "3"}), true, "m = 1 + 2 + 3/3",
         "CV = 0.40824829"},
    };
    // Every sample runs at all five levels. The level may change how many lines appear, but
    // neither the first line nor the result.
    for (const auto &row : rows)
        for (int level : {0, 1, 2, 3, 4})
            QTest::newRow(QByteArray(row.name).append(" at level ").append(QByteArray::number(level)).constData())
                << row.topic << row.values << row.real << level << QString::fromLatin1(row.first)
                << QString::fromLatin1(row.final);
    // clang-format on
}

void TestWizardStatistic::topicsToTheEnd()
{
    QFETCH(int, topic);
    QFETCH(QStringList, values);
    QFETCH(bool, real);
    QFETCH(int, visibility);
    QFETCH(QString, first);
    QFETCH(QString, final);
    StatSheet sheet(topic, values, visibility, real);
    sheet.Press();
    // Comparing the whole list also proves that one press adds exactly one line.
    QCOMPARE(sheet.Lines(), QStringList{first});
    QVERIFY(sheet.PressToEnd() > 0);
    if (!final.isEmpty())
        QCOMPARE(sheet.Last(), final);
    Tree_Object *last = sheet.LastLine();
    QVERIFY(last->root->done);
    QVERIFY(last->visible);
    // The last line is an equation such as m = 2, so its value is the root's last child. The empty
    // map fits because no letters are left on that side.
    const double value = EqualityCheck::EvaluateAt(last->root->lastChild, {});
    const double expected = Direct(topic, Numbers(values));
    QVERIFY2(EqualityCheck::SameValue(value, expected),
             qPrintable(QStringLiteral("%1 against %2").arg(value).arg(expected)));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    QVERIFY(sheet.Messages().isEmpty());
    // No line repeats the one before it.
    const QStringList lines = sheet.Lines();
    const auto &owned = sheet.page->data->lines;
    // Neighbours are compared as tree text, which shows node kinds and signs, so only a true
    // repetition fails. The count starts at 1 because the first line has none before it.
    for (size_t i = 1; i < owned.size(); ++i)
        QVERIFY2(TreeText::Write(owned[i]->root) != TreeText::Write(owned[i - 1]->root),
                 qPrintable(lines.join(" | ")));
    // Level None: each stage is its formula and its result.
    if (visibility == 0) {
        int stages = 0;
        // A finished stage ends on a line whose root is marked done, so these marks count the
        // stages.
        for (const auto &line : sheet.page->data->lines)
            stages += line->root->done ? 1 : 0;
        // Two lines are allowed for each stage, and one more for the sorted list. The median of 1
        // and 2 has [1, 2], M = 1 + 2/2 and M = 3/2: three lines, which fits 2 * 1 + 1 with one
        // stage done.
        QVERIFY2(sheet.LineCount() <= 2 * stages + 1, qPrintable(lines.join(" | ")));
    }
    // Solve all ends on the same finished value.
    StatSheet all(topic, values, visibility, real);
    all.PressAll();
    QVERIFY(all.page->data->CheckMode());
    if (!final.isEmpty())
        QCOMPARE(all.Last(), final);
    QVERIFY(all.LastLine()->visible);
}

// count is the number of modes and not how often they occur: 1, 2, 2, 3, 3 has two modes, each
// found twice. Where nothing repeats, all values tie at one occurrence, and 1, 2, 3 are all modes.
void TestWizardStatistic::modeLists_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("no value repeats") << Texts({"1", "2", "3"}) << "M = 1, 2, 3" << 3;
    QTest::newRow("two values twice") << Texts({"1", "2", "2", "3", "3"}) << "M = 2, 3" << 2;
    QTest::newRow("a run of three wins") << Texts({"1", "1", "2", "2", "2"}) << "M = 2" << 1;
    QTest::newRow("unsorted entry") << Texts({"5", "1", "5", "2"}) << "M = 5" << 1;
    // 0.5 and 1/2 are the same value, so together they outnumber the single 3. The mode is written
    // as the simplified fraction, not as the decimal typed first.
    QTest::newRow("fractions equal to decimals")
        << Texts({"0.5", "1/2", "3"}) << "M = 1/2" << 1;
    // clang-format on
}

void TestWizardStatistic::modeLists()
{
    QFETCH(QStringList, values);
    QFETCH(QString, mode);
    QFETCH(int, count);
    StatSheet sheet(65, values);
    // The list, its simplified values where a value needs it, the mode.
    QCOMPARE(sheet.PressToEnd(), values.contains("0.5") ? 3 : 2);
    QCOMPARE(sheet.Last(), mode);
    QVERIFY(sheet.LastLine()->root->done);
    const QStringList steps = StepTexts(sheet.LastLine());
    QCOMPARE(steps.size(), 1);
    QVERIFY2(steps.first().contains(QStringLiteral("there are %1 values").arg(count)),
             qPrintable(steps.first()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // Each mode occurs as often as the most frequent value.
    const QList<double> numbers = Numbers(values);
    int most = 0;
    // Here std::count compares doubles exactly. This works for these samples because 0.5 and 1/2
    // both read as exactly 0.5; with rounded values equal entries could be missed.
    for (double v : numbers)
        most = std::max(most, static_cast<int>(std::count(numbers.begin(), numbers.end(), v)));
    Node_Object *right = sheet.LastLine()->root->lastChild;
    QList<Node_Object *> modes;
    // Several modes stand side by side under one Multiply node, together with Literal nodes that
    // are no values and are skipped. A single mode is the right side itself. Code that evaluated
    // the Multiply would get a product instead of a list.
    if (right->type == NodeType::Multiply) {
        for (Node_Object *child = right->firstChild; child; child = child->next)
            if (child->type != NodeType::Literal)
                modes << child;
    } else {
        modes << right;
    }
    QCOMPARE(modes.size(), count);
    for (Node_Object *m : modes) {
        const double v = EqualityCheck::EvaluateAt(m, {});
        int occurs = 0;
        // SameValue allows for rounding, because v comes from evaluating the tree and the entered
        // numbers from reading the texts.
        for (double each : numbers)
            occurs += EqualityCheck::SameValue(each, v) ? 1 : 0;
        QCOMPARE(occurs, most);
    }
}

// Only the formula that opens each stage is listed, not the lines that simplify it. The median of
// an odd count needs no calculation, so its formula line, M = 2, already shows the result.
void TestWizardStatistic::stageLines_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("stages");
    QTest::newRow("median of an even count")
        << 64 << Texts({"1", "2"}) << Texts({"[1, 2]", "M = 1 + 2/2"});
    QTest::newRow("median of an odd count")
        << 64 << Texts({"5", "1", "2"}) << Texts({"[1, 2, 5]", "M = 2"});
    QTest::newRow("mode") << 65 << Texts({"2", "1", "2"}) << Texts({"[1, 2, 2]", "M = 2"});
    QTest::newRow("mean") << 63 << Texts({"2", "1", "2"}) << Texts({"m = 2 + 1 + 2/3"});
    // The smallest value is subtracted from the largest. A negative one is put in brackets, 5 -
    // (-3), so that two signs never meet.
    QTest::newRow("range across zero")
        << 66 << Texts({"-3", "5"}) << Texts({"[-3, 5]", "R = 5 - (-3)"});
    QTest::newRow("range of positive values")
        << 66 << Texts({"2", "9"}) << Texts({"[2, 9]", "R = 9 - 2"});
    QTest::newRow("variance divides by n")
        << 68 << Texts({"1", "2", "3"})
        << Texts({"m = 1 + 2 + 3/3", "V = (1 - 2)^2 + (2 - 2)^2 + (3 - 2)^2/3"});
    // The mean is (-4 - 2 + 3)/3 = -1, and taking away -1 is written as adding 1. The first square
    // is therefore (-4 + 1)^2 = 9, and the sum 9 + 1 + 16 over 3 gives 26/3.
    QTest::newRow("a negative mean is added")
        << 68 << Texts({"-4", "-2", "3"})
        << Texts({"m = -4 - 2 + 3/3", "V = (-4 + 1)^2 + (-2 + 1)^2 + (3 + 1)^2/3"});
    QTest::newRow("standard deviation")
        << 67 << Texts({"1", "2", "3"})
        << Texts({"m = 1 + 2 + 3/3", "V = (1 - 2)^2 + (2 - 2)^2 + (3 - 2)^2/3",
                  "S = Root(2/3, 2)"});
    // Each stage starts from the finished result of the one before: V ends on 2/3, S turns
    // Root(2/3, 2) into Root(6, 2)/3, and CV divides that by the mean 2. This is about 0.816/2 =
    // 0.408, with no factor of 100.
    QTest::newRow("variation without a percentage")
        << 69 << Texts({"1", "2", "3"})
        << Texts({"m = 1 + 2 + 3/3", "V = (1 - 2)^2 + (2 - 2)^2 + (3 - 2)^2/3",
                  "S = Root(2/3, 2)", "CV = Root(6, 2)/3/2"});
    // clang-format on
}

void TestWizardStatistic::stageLines()
{
    QFETCH(int, topic);
    QFETCH(QStringList, values);
    QFETCH(QStringList, stages);
    // Level 0 keeps the solution to the formula and the result of each stage, so the formulas are
    // found among few other lines.
    StatSheet sheet(topic, values, 0);
    sheet.PressToEnd();
    // The formula lines are the ones a finished stage is followed by, and
    // the first line.
    QStringList formulas;
    // Goes through all lines of the problem, shown or hidden, in the order in which they were
    // added.
    const auto &lines = sheet.page->data->lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (IsStageLine(lines[i].get()))
            formulas << AnswerText::Write(lines[i]->root);
    QCOMPARE(formulas, stages);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

// explanations counts the values that are explained: two decimals give two. A fraction turned into
// a decimal in Real arithmetic is rewritten without a text, hence the 0.
void TestWizardStatistic::listValuesAreSimplifiedOnce_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<int>("explanations");
    QTest::newRow("a decimal in Integer arithmetic")
        << 64 << Texts({"0.5", "1", "2"}) << false << "[1/2, 1, 2]" << 1;
    QTest::newRow("two decimals") << 66 << Texts({"0.5", "0.25", "2"}) << false
                                  << "[1/4, 1/2, 2]" << 2;
    QTest::newRow("a fraction in Real arithmetic")
        << 65 << Texts({"1/2", "1", "2"}) << true << "[0.5, 1, 2]" << 0;
    QTest::newRow("a fraction to cancel") << 64 << Texts({"2/4", "1", "2"}) << false
                                          << "[1/2, 1, 2]" << 1;
    // clang-format on
}

void TestWizardStatistic::listValuesAreSimplifiedOnce()
{
    QFETCH(int, topic);
    QFETCH(QStringList, values);
    QFETCH(bool, real);
    QFETCH(QString, simplified);
    QFETCH(int, explanations);
    StatSheet sheet(topic, values, 4, real);
    sheet.Press();
    sheet.Press();
    // The first press lists the values sorted but as typed, and the second simplifies all of them
    // in one line. A line for each value would give more than two.
    QCOMPARE(sheet.LineCount(), 2);
    QCOMPARE(sheet.Last(), simplified);
    const QStringList steps = StepTexts(sheet.LastLine());
    QCOMPARE(steps.size(), explanations);
    // In the row with 0 explanations this loop does not run, and the size check above is the whole
    // test.
    for (const QString &step : steps)
        QVERIFY2(step.contains(QStringLiteral("has been simplified to value")), qPrintable(step));
    // The stage follows on the next press.
    sheet.Press();
    // Range is the only topic in this table that writes R; the others, median and mode, both write
    // M.
    QVERIFY(sheet.Last().startsWith(topic == 66 ? "R = " : "M = "));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

// Values already in order get a different sentence from those that had to be sorted. For unsorted
// values the mode has its own wording, while median and range share theirs.
void TestWizardStatistic::sortTextsTellTheOrder_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("link");
    const QString sort = QStringLiteral("first sort the sample values");
    const QString sorted = QStringLiteral("as they are in this case");
    QTest::newRow("median, unsorted") << 64 << Texts({"3", "1", "2"})
                                      << QStringLiteral("we first need to sort") << "#MEDIAN";
    QTest::newRow("median, in order") << 64 << Texts({"1", "2", "3"}) << sorted << "#MEDIAN";
    QTest::newRow("mode, unsorted") << 65 << Texts({"3", "1"}) << sort << "#MODE";
    QTest::newRow("mode, in order") << 65 << Texts({"1", "3"}) << sorted << "#MODE";
    QTest::newRow("range, unsorted") << 66 << Texts({"3", "-1"})
                                     << QStringLiteral("we first need to sort") << "#RANGE";
    QTest::newRow("range, in order") << 66 << Texts({"-1", "3"}) << sorted << "#RANGE";
    // 2 and 2.0 are equal, so nothing has to move and the text must not speak of sorting.
    QTest::newRow("equal values are in order") << 64 << Texts({"2", "2.0"}) << sorted
                                               << "#MEDIAN";
    // clang-format on
}

void TestWizardStatistic::sortTextsTellTheOrder()
{
    QFETCH(int, topic);
    QFETCH(QStringList, values);
    QFETCH(QString, phrase);
    QFETCH(QString, link);
    StatSheet sheet(topic, values);
    // One press makes just the sorted list, and its single explanation is the text under test.
    sheet.Press();
    const QStringList steps = StepTexts(sheet.LastLine());
    QCOMPARE(steps.size(), 1);
    QVERIFY2(steps.first().contains(phrase), qPrintable(steps.first()));
    QVERIFY(steps.first().contains(link));
    QVERIFY(steps.first().startsWith("<center>"));
}

void TestWizardStatistic::finishedSolutionAppendsNothing()
{
    for (int topic = 63; topic <= 69; ++topic) {
        // One sample that suits all seven topics: the mean of 4, 1, 1 is 2 and not 0, so the
        // variation exists, and 1 is both the mode and the median.
        StatSheet sheet(topic, Texts({"4", "1", "1"}));
        sheet.PressAll();
        QVERIFY(sheet.page->data->CheckMode());
        QVERIFY(sheet.Messages().isEmpty());
        const int lines = sheet.LineCount();
        sheet.Press();
        sheet.Press();
        // Each press after the end shows the message once more and adds no line.
        QCOMPARE(sheet.Messages(), QStringList({kFinalMessage, kFinalMessage}));
        QCOMPARE(sheet.LineCount(), lines);
    }
    // A median of an odd count is final at once: the next press only says so.
    StatSheet median(64, Texts({"3", "1", "2"}));
    median.Press();
    median.Press();
    QCOMPARE(median.Last(), QStringLiteral("M = 2"));
    QVERIFY(median.LastLine()->root->done);
    median.Press();
    QCOMPARE(median.Messages(), QStringList{kFinalMessage});
    // The sorted list and M = 2 are the whole solution. The result line is already marked done, so
    // no line follows that repeats it.
    QCOMPARE(median.LineCount(), 2);
}

// focused is the index of the box that has the cursor after the refusal. The size of the sample is
// tested before its gaps: one empty box is refused for having too few values and not for being
// empty.
void TestWizardStatistic::refusedSamples_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focused");
    QTest::newRow("one value") << Texts({"5"}) << kTooFewValues << 0;
    QTest::newRow("one empty box") << Texts({""}) << kTooFewValues << 0;
    QTest::newRow("an empty second box") << Texts({"1", ""}) << "Please, fill in all input boxes."
                                         << 1;
    QTest::newRow("an empty box in the middle")
        << Texts({"1", "", "3"}) << "Please, fill in all input boxes." << 1;
    // An empty message leaves the wording open for this row; exactly one message box is still
    // required.
    QTest::newRow("a zero denominator") << Texts({"1", "2", "5/0"}) << "" << 2;
    // clang-format on
}

void TestWizardStatistic::refusedSamples()
{
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(int, focused);
    StatSheet sheet(63, values);
    // Focus can be observed only in a shown and active window, so both come before the press.
    sheet.page->show();
    QApplication::setActiveWindow(sheet.page.get());
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.Messages().size(), 1);
    if (!message.isEmpty())
        QVERIFY2(sheet.Messages().first().startsWith(message),
                 qPrintable(sheet.Messages().first()));
    // The inputs have to stay editable after a refusal, or the sample could not be corrected. A
    // solution that never started must not lock them.
    QVERIFY(sheet.wizard->inputsEditable);
    QCOMPARE(QApplication::focusWidget(), sheet.wizard->valueBoxes.at(focused));
}

void TestWizardStatistic::rowsAreAddedBelowAndRenumbered()
{
    StatSheet sheet(63, {});
    QCOMPARE(sheet.wizard->RowCount(), 1);
    QVERIFY(sheet.wizard->addButtons.first()->isVisibleTo(sheet.page.get()));
    // The only row cannot be removed, so its remove button is hidden. isVisibleTo tells whether a
    // button would show together with its page, which is not on the screen here.
    QVERIFY(!sheet.wizard->removeButtons.first()->isVisibleTo(sheet.page.get()));
    sheet.Press();
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY(sheet.Messages().first().startsWith(kTooFewValues));

    StatSheet three(63, Texts({"a1", "a2", "a3"}));
    // The add button of row 1 puts an empty row at index 2 and moves a3 down to index 3.
    three.wizard->addButtons.at(1)->click();
    QCOMPARE(RowTexts(three.wizard), Texts({"a1", "a2", "", "a3"}));
    for (int i = 0; i < 4; ++i) {
        // The ids in the button groups must follow the new row indexes. With an old id, a button
        // below the inserted row would act on its neighbour.
        QCOMPARE(three.wizard->addButtonGroup->id(three.wizard->addButtons.at(i)), i);
        QCOMPARE(three.wizard->removeButtonGroup->id(three.wizard->removeButtons.at(i)), i);
        // Each row takes three places in the focus chain, with the box first and the remove button
        // last. For row 2 these are 6 and 8.
        QCOMPARE(three.wizard->FocusChainIndex(three.wizard->valueBoxes.at(i)), 3 * i);
        QCOMPARE(three.wizard->FocusChainIndex(three.wizard->removeButtons.at(i)), 3 * i + 2);
        // The rows stand 50 apart from 175 down.
        const QPoint at =
            three.page->ViewportToContents(three.wizard->valueBoxes.at(i)->geometry().bottomLeft());
        // bottomLeft is the last pixel inside the box, hence the + 1. The box of row 3 ends at 175
        // + 150 = 325.
        QCOMPARE(at.y() + 1, 175 + 50 * i);
    }
    // Each row adds 50 to the height, so four rows give 375 + 200 = 575.
    QCOMPARE(three.page->ContentsHeight(), 375 + 50 * 4);
    // The saved elements follow the rows.
    QDomDocument document;
    QDomElement element = document.createElement("wizard");
    three.wizard->WriteXml(document, element);
    const QDomElement values = element.firstChildElement("values");
    QCOMPARE(values.childNodes().size(), 4);
    // Saved elements count from 1, so the empty row at index 2 is element3. It is written without
    // text, and a3 keeps its place behind it.
    QCOMPARE(values.firstChildElement("element3").text(), QString());
    QCOMPARE(values.firstChildElement("element4").text(), QStringLiteral("a3"));
}

void TestWizardStatistic::returnAfterAValueGoesToTheNextRow_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("keys"); // \r is Return
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("final");
    QTest::newRow("mode") << 65 << "4\r7\r7" << Texts({"4", "7", "7"}) << "M = 7";
    QTest::newRow("median") << 64 << "3\r1\r2" << Texts({"3", "1", "2"}) << "M = 2";
    QTest::newRow("variance") << 68 << "1\r2\r3" << Texts({"1", "2", "3"}) << "V = 2/3";
    // The first Return finds an empty box and stays, so 5 goes into row 0. The second adds row 1,
    // the third stays there because that box is empty, and 6 is typed into it. The mean of 5 and 6
    // is 11/2.
    QTest::newRow("return on an empty box stays")
        << 63 << "\r5\r\r6" << Texts({"5", "6"}) << "m = 11/2";
    // The rows below exist already, so Return only moves down. An added row would stay empty and
    // show up as a fourth text.
    QTest::newRow("return in a row above the last") << 63 << "1\r2\r3" << Texts({"1", "2", "3"})
                                                   << "m = 2";
    // clang-format on
}

void TestWizardStatistic::returnAfterAValueGoesToTheNextRow()
{
    QFETCH(int, topic);
    QFETCH(QString, keys);
    QFETCH(QStringList, rows);
    QFETCH(QString, final);
    StatSheet sheet(topic, {});
    sheet.page->show();
    QApplication::setActiveWindow(sheet.page.get());
    // Typing goes to whatever widget has the focus, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(sheet.page.get()));
    if (QTest::currentDataTag() == QByteArray("return in a row above the last")) {
        // Three rows are there already; Return walks down them.
        sheet.wizard->addButtons.at(0)->click();
        sheet.wizard->addButtons.at(1)->click();
        // Typing has to start in the first row, wherever the two clicks left the focus.
        sheet.wizard->valueBoxes.at(0)->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), sheet.wizard->valueBoxes.at(0));
    for (const QChar key : keys) {
        // Asked again for each key, because a Return may just have moved the focus to another box,
        // perhaps to one that did not exist before.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (key == QLatin1Char('\r'))
            QTest::keyClick(focused, Qt::Key_Return);
        else
            QTest::keyClicks(focused, QString(key));
    }
    QCOMPARE(RowTexts(sheet.wizard), rows);
    QVERIFY(sheet.PressToEnd() > 0);
    QCOMPARE(sheet.Last(), final);
    QVERIFY(sheet.Messages().isEmpty());
}

// The row names tell the levels apart: All is 4, Medium is 2 and None is 0.
void TestWizardStatistic::pageEndsBelowTheLastLine_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("visibility");
    QTest::newRow("mean, All") << 63 << 4;
    QTest::newRow("mean, None") << 63 << 0;
    QTest::newRow("variance, Medium") << 68 << 2;
    // clang-format on
}

void TestWizardStatistic::pageEndsBelowTheLastLine()
{
    QFETCH(int, topic);
    QFETCH(int, visibility);
    StatSheet sheet(topic, Texts({"2", "4", "4", "5", "7"}), visibility);
    // After every press the page reaches 200 below the last line, and no
    // further: the view scrolls no lower than there is something to see.
    for (int press = 1; press <= 60 && !sheet.page->data->CheckMode(); ++press) {
        sheet.Press();
        const Tree_Object *last = sheet.LastLine();
        QVERIFY(last);
        // Baseline plus descent is the lower edge of the line on the page, and the 200 is added to
        // that.
        QCOMPARE(sheet.page->ContentsHeight(), last->size.baseline + last->size.descent + 200);
        QVERIFY(last->rect.bottom() < sheet.page->ContentsHeight());
    }
    QVERIFY(sheet.page->data->CheckMode());
}

void TestWizardStatistic::pageIsWideEnoughForWhatItHolds()
{
    // Twelve long values make a first line wider than the form.
    QStringList values;
    for (int i = 1; i <= 12; ++i)
        values << QStringLiteral("1000.%1").arg(i);
    StatSheet sheet(63, values, 2);
    // A failed QVERIFY returns from the lambda only. The test is marked as failed, but the steps
    // after the call still run.
    const auto holdsEverything = [&sheet]() {
        Paper *page = sheet.page.get();
        QVERIFY(page->ContentsWidth() >= 600);
        for (const QAbstractButton *button : sheet.wizard->removeButtons)
            QVERIFY(page->ChildPos(button).x() + button->width() < page->ContentsWidth());
        // Hidden lines are passed over, since they take no room on the page.
        for (const auto &line : page->data->lines)
            if (line->visible)
                QVERIFY(line->size.x + line->size.width < page->ContentsWidth());
    };
    // Measured three times: with the rows alone, with the long first line, and at the end. The
    // page has to stay wide for the first line even when the last one is short.
    holdsEverything();
    sheet.Press();
    // Makes sure the sample does its work: with a first line under 600 the page would not need to
    // grow, and the check below would prove little.
    QVERIFY(sheet.LastLine()->size.width > 600);
    holdsEverything();
    QVERIFY(sheet.PressToEnd() > 0);
    holdsEverything();
}

void TestWizardStatistic::removingRows()
{
    StatSheet sheet(63, Texts({"1", "2", "3"}));
    sheet.page->show();
    QApplication::setActiveWindow(sheet.page.get());
    sheet.wizard->removeButtons.at(0)->click();
    QCOMPARE(RowTexts(sheet.wizard), Texts({"2", "3"}));
    // The focus goes to the row that moved up into the freed place. When the last row is removed
    // further down, it goes to the row above instead.
    QCOMPARE(QApplication::focusWidget(), sheet.wizard->valueBoxes.at(0));
    QVERIFY(sheet.wizard->removeButtons.first()->isVisible());
    QCOMPARE(sheet.wizard->removeButtonGroup->id(sheet.wizard->removeButtons.at(1)), 1);
    // Two rows with three places each. Entries of the removed row must leave the chain, or moving
    // the focus would reach widgets that are about to be deleted.
    QCOMPARE(sheet.wizard->focusChain.size(), 6);
    // The pressed button goes once its press is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sheet.wizard->removeButtons.at(1)->click();
    QCOMPARE(RowTexts(sheet.wizard), Texts({"2"}));
    // With a single row left its remove button disappears again, as in a new wizard.
    QVERIFY(!sheet.wizard->removeButtons.first()->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet.wizard->valueBoxes.at(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(sheet.wizard->focusChain.size(), 3);
}

void TestWizardStatistic::changingRowsAfterSolvingAsks_data()
{
    // clang-format off
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("answer");
    QTest::newRow("add, No") << true << int(QMessageBox::No);
    QTest::newRow("add, Yes") << true << int(QMessageBox::Yes);
    QTest::newRow("remove, No") << false << int(QMessageBox::No);
    QTest::newRow("remove, Yes") << false << int(QMessageBox::Yes);
    // clang-format on
}

void TestWizardStatistic::changingRowsAfterSolvingAsks()
{
    QFETCH(bool, add);
    QFETCH(int, answer);
    StatSheet sheet(64, Texts({"3", "1", "2"}));
    sheet.Press();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    // Queued before the click, because the box is raised and answered while the click is still
    // being handled.
    sheet.recorder.QueueAnswer(answer);
    (add ? sheet.wizard->addButtons : sheet.wizard->removeButtons).at(1)->click();
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY2(sheet.Messages().first().startsWith("You will lose the old problem."),
             qPrintable(sheet.Messages().first()));
    // With No, the rows, the lines and the finished state must all be as before the click.
    if (answer == QMessageBox::No) {
        QCOMPARE(sheet.wizard->RowCount(), 3);
        QCOMPARE(sheet.LineCount(), 2);
        QVERIFY(sheet.page->data->CheckMode());
        return;
    }
    QCOMPARE(sheet.wizard->RowCount(), add ? 4 : 2);
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.page->data->CheckMode());
    // The click on row 1 put the empty row at index 2. It has to be filled first, or the next
    // press would refuse the sample.
    if (add)
        sheet.wizard->valueBoxes.at(2)->setText("5");
    sheet.Press();
    // With 5 added the sample is 3, 1, 5, 2. Removing index 1 takes out the 1 and leaves 3 and 2.
    // Both lists come out sorted.
    QCOMPARE(sheet.Last(), add ? QStringLiteral("[1, 2, 3, 5]") : QStringLiteral("[2, 3]"));
    sheet.PressToEnd();
    // Both samples have 2 and 3 in the middle, so either way the median is (2 + 3)/2 = 5/2.
    QCOMPARE(sheet.Last(), add ? QStringLiteral("M = 5/2") : QStringLiteral("M = 5/2"));
}

void TestWizardStatistic::boxClickClearsTheStoredValues()
{
    StatSheet sheet(69, Texts({"1", "2", "3"}), 0);
    // At level 0 a stage is a formula and a result, so four presses go through the mean and the
    // variance.
    for (int i = 0; i < 4; ++i)
        sheet.Press();
    QVERIFY(sheet.LineCount() >= 4);
    sheet.page->show();
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    InputBox *box = sheet.wizard->valueBoxes.at(0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sheet.LineCount(), 0);
    auto *variation = static_cast<WizardStatisticVariation *>(sheet.wizard);
    // Both values are carried from one stage to the next, so they have to go with the lines.
    // Otherwise the new sample 4, 2, 3, whose mean is 3, would be solved with the old mean 2.
    QVERIFY(!variation->meanValue);
    QVERIFY(!variation->varianceValue);
    box->setText("4");
    QVERIFY(sheet.PressToEnd() > 0);
    const double expected = Direct(69, {4, 2, 3});
    QVERIFY(EqualityCheck::SameValue(
        EqualityCheck::EvaluateAt(sheet.LastLine()->root->lastChild, {}), expected));
}

void TestWizardStatistic::savedWorksheetReopens()
{
    StatSheet sheet(66, Texts({"7", "", "2"}));
    // The middle row is filled so that the sample can be solved, and emptied again afterwards. The
    // worksheet is thus saved with lines and with a gap in its rows.
    sheet.wizard->valueBoxes.at(1)->setText("-1");
    sheet.Press();
    sheet.Press();
    sheet.wizard->valueBoxes.at(1)->clear();
    QDomDocument document;
    QDomElement element = document.createElement("wizard");
    sheet.wizard->WriteXml(document, element);
    const QDomElement values = element.firstChildElement("values");
    QCOMPARE(values.childNodes().size(), 3);
    QCOMPARE(values.childNodes().at(0).nodeName(), QStringLiteral("element1"));
    // An empty box still gets its element, only without a text node, so the rows after it keep
    // their numbers.
    QVERIFY(values.firstChildElement("element2").firstChild().isNull());
    // Three rows were written above, so count is not the number of rows.
    QCOMPARE(element.firstChildElement("count").text(), QStringLiteral("2"));
    // The element order: solved, parameters, values, count.
    QCOMPARE(element.lastChildElement().tagName(), QStringLiteral("count"));
    QCOMPARE(element.lastChildElement().previousSiblingElement().tagName(),
             QStringLiteral("values"));

    // Starts with a single row, so ReadXml has to add the other two and bring back the empty one
    // between them.
    StatSheet reopened(66, {});
    reopened.wizard->ReadXml(element);
    QCOMPARE(RowTexts(reopened.wizard), Texts({"7", "", "2"}));
    // isHidden is asked because this page is never shown, and isVisible would be false for any
    // widget on it.
    QVERIFY(!reopened.wizard->removeButtons.first()->isHidden());
}

// An element is read only if its number matches its place among the children. In the first text
// element3 stands second and is skipped. In the second text an element of another name fills the
// second place, so element3 and element4 match, and their values follow without an empty row.
void TestWizardStatistic::readingSkipsMisnumberedElements()
{
    QDomDocument document;
    document.setContent(QStringLiteral(
        "<wizard><values><element1>1</element1><element3>3</element3></values></wizard>"));
    StatSheet sheet(63, {});
    sheet.wizard->ReadXml(document.documentElement());
    QCOMPARE(RowTexts(sheet.wizard), Texts({"1"}));

    document.setContent(QStringLiteral("<wizard><values><element1>4</element1><other/>"
                                       "<element3>5</element3><element4>6</element4>"
                                       "</values></wizard>"));
    StatSheet gaps(63, {});
    gaps.wizard->ReadXml(document.documentElement());
    QCOMPARE(RowTexts(gaps.wizard), Texts({"4", "5", "6"}));
}

// Inputs can go to another statistics topic such as 69, but not to 62 or 70, the numbers next to
// the group 63 to 69. A gap between the values is handed over as it is.
void TestWizardStatistic::inputsHandedToAnotherTopic()
{
    StatSheet sheet(63, Texts({"1", "", "3"}));
    QVERIFY(sheet.wizard->CanReuseData(WizardType(69)));
    QVERIFY(!sheet.wizard->CanReuseData(WizardType(62)));
    QVERIFY(!sheet.wizard->CanReuseData(WizardType(70)));
    WizardData *data = sheet.wizard->CreateWizardData();
    QCOMPARE(data->values, Texts({"1", "", "3"}));
    // The new sheet gets the data and no texts of its own, so its rows can come only from the
    // first wizard.
    StatSheet next(68, {}, 4, false, data);
    QCOMPARE(RowTexts(next.wizard), Texts({"1", "", "3"}));
    StatSheet empty(63, Texts({"", ""}));
    // With all boxes empty there is nothing worth handing over, even for a topic that would accept
    // it.
    QVERIFY(!empty.wizard->CanReuseData(WizardType(64)));
}

void TestWizardStatistic::visibilityChangeAsksEvenWithoutLines()
{
    StatSheet sheet(63, Texts({"1", "2"}));
    // There is no line to lose yet, but the question comes all the same, and No has to make the
    // change fail.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    QVERIFY(!sheet.wizard->ChangeVisibility());
    QCOMPARE(sheet.Messages().size(), 1);
    sheet.Press();
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    QVERIFY(sheet.wizard->ChangeVisibility());
    // Yes lets the change happen and drops the solution, because its lines were made for the old
    // level.
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.page->ContentsHeight(), 100);
}

void TestWizardStatistic::clearingLeavesOneEmptyRow()
{
    StatSheet sheet(67, Texts({"1", "2", "3"}));
    sheet.Press();
    sheet.Press();
    // Clearing asks first, so the Yes has to be waiting when ClearWorksheet is called.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.wizard->ClearWorksheet();
    // One row is kept, with an empty box, because a wizard without rows would have no add button
    // to start again from.
    QCOMPARE(RowTexts(sheet.wizard), Texts({""}));
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.page->data->CheckMode());
    QVERIFY(!sheet.wizard->removeButtons.first()->isVisibleTo(sheet.page.get()));
    // Three places for the one row; those of the two removed rows are gone from the chain.
    QCOMPARE(sheet.wizard->focusChain.size(), 3);
}

// The phrases of a row may come from different stages. For the variance, the need for a mean is
// told at the first line and "Now that we know the value of the mean" only at the formula for V.
void TestWizardStatistic::explanationTexts_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("mean") << 63 << Texts({"1", "2", "3"})
                          << Texts({"In order to find the mean <b>m</b> of a <a "
                                    "href=\"#DATA_SET\">data set</a>",
                                    "there are <img"});
    QTest::newRow("median, odd") << 64 << Texts({"3", "1", "2"})
                                 << Texts({"href=\"#MEDIAN\"", "is an odd number",
                                           "the median is the value in the middle: <img"});
    QTest::newRow("median, even") << 64 << Texts({"1", "2"})
                                  << Texts({"is an even number",
                                            "the median is the mean of <img"});
    QTest::newRow("mode, one") << 65 << Texts({"1", "2", "2"})
                               << Texts({"The mode <b>M</b> is the list of values",
                                         "there are 1 values that occur more often"});
    QTest::newRow("range") << 66 << Texts({"2", "9"})
                           << Texts({"href=\"#RANGE\"", "the last and the first value"});
    QTest::newRow("variance") << 68 << Texts({"1", "2", "3"})
                              << Texts({"href=\"#VARIANCE\"",
                                        "we first need to calculate its <a href=\"#MEAN\">",
                                        "Now that we know the value of the mean <b>m</b>",
                                        "<p>In our example,</p>", "<b>n</b> is equal to <img",
                                        "<b>m</b> is equal to <img"});
    QTest::newRow("standard deviation")
        << 67 << Texts({"1", "2", "3"})
        << Texts({"href=\"#STD_DEVIATION\"", "Now that we know the value of the variance",
                  "<b>V</b> is equal to <img"});
    QTest::newRow("variation") << 69 << Texts({"1", "2", "3"})
                               << Texts({"href=\"#VARIATION\"", "and finally find the coefficient",
                                         "we can calculate the coefficient of variation <b>CV</b>",
                                         "<b>S</b> is equal to <img"});
    // clang-format on
}

void TestWizardStatistic::explanationTexts()
{
    QFETCH(int, topic);
    QFETCH(QStringList, values);
    QFETCH(QStringList, phrases);
    StatSheet sheet(topic, values, 0);
    sheet.PressToEnd();
    QString all;
    // Only stage lines are joined, so a simplification step between them cannot supply a missing
    // phrase.
    for (const auto &line : sheet.page->data->lines)
        if (IsStageLine(line.get()))
            all += Explanation::Of(line.get(), 0)->html;
    for (const QString &phrase : phrases)
        QVERIFY2(all.contains(phrase), qPrintable(phrase + "\n" + all));
    // Every picture a text refers to was made.
    for (const auto &line : sheet.page->data->lines)
        for (size_t i = 0; i < line->explanations.size(); ++i) {
            const Explanation *step = Explanation::Of(line.get(), i);
            // The counts must agree both ways: a tag without a picture would leave a hole in the
            // text, and a picture without a tag would never be seen.
            QCOMPARE(step->html.count("<img"), static_cast<int>(step->pictures.size()));
        }
}

void TestWizardStatistic::explanationNeededAfterEachStage()
{
    StatSheet sheet(68, Texts({"1", "2", "3"}), 0);
    sheet.PressToEnd();
    Data *problem = sheet.page->data;
    for (int i = 0; i <= problem->LastIndex(); ++i) {
        // ExplanationNeeded takes no line and answers for the current one, so each line is made
        // current in turn.
        problem->SetCurrentIndex(i);
        // A line needs an explanation if it opens a stage, which means it is the first line or
        // follows a finished one. For 1, 2, 3 these are the formulas for m and V, but not the
        // results m = 2 and V = 2/3.
        const bool expected = i == 0 || problem->lines[i - 1]->root->done;
        QCOMPARE(sheet.wizard->ExplanationNeeded(), expected);
    }
}

void TestWizardStatistic::linesCannotBeEdited()
{
    StatSheet sheet(63, Texts({"1", "2"}));
    sheet.Press();
    // A refusal has two parts, the false result for the caller and one message for the user; both
    // are required.
    QVERIFY(!sheet.wizard->StepChangeRequest(sheet.LastLine(), 0));
    QCOMPARE(sheet.Messages(), QStringList{"This step cannot be edited."});
}

void TestWizardStatistic::printedFormFollowsTheColourMode()
{
    StatSheet sheet(66, Texts({"1", "2"}));
    // The same form is printed twice, first with colours and then without, so that only the mode
    // can make the difference.
    const TestSupport::PrintedInk colour = TestSupport::PrintFormInk(sheet.wizard, true);
    const TestSupport::PrintedInk grey = TestSupport::PrintFormInk(sheet.wizard, false);
    QVERIFY(colour.red > 0);
    QCOMPARE(grey.red, 0);
    // An empty print would have no red either, so dark ink is required to show that the form was
    // really drawn.
    QVERIFY(grey.dark > 0);
}

QTEST_MAIN(TestWizardStatistic)
#include "tst_wizardstatistic.moc"
