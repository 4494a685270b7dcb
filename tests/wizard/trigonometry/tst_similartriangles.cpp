// The similar-triangles wizard through its page: the first line of each rule, the solving lines and
// the verdict (checked against the ratios), the explanation steps, the refused inputs with their
// messages and focus, the rule box, saving and reopening, printing, and the wizard in the window.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/ConicSheet.h"
#include "support/GeometrySheet.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarityExplanation.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using W = WizardGeometryTrigonometrySimilarity;
using Sheet = GeometrySheet<W>;
using Step = WizardGeometryTrigonometrySimilarityExplanation;

namespace {

// Passed to the sheets as the topic to open and compared with the topic of the factory found in
// inTheWindow. relatedWizardData uses a different number, 53, to stand for data of another topic.
const int kTopic = 55;

// The verdict paragraphs must match the explanation's HTML character by character, tags included,
// because Verdicts() finds them by searching the text. None of the four contains another, so a
// "not similar" paragraph is not counted as a "similar" one too.
const QString kSimilar = QStringLiteral("<p>Therefore, the given triangles are similar.</p>");
const QString kNotSimilar =
    QStringLiteral("<p>Therefore, the given triangles are not similar.</p>");
// The side-side-side rule words its verdict by the ratios. The angle-angle and hypotenuse-leg
// rules use kSimilar and kNotSimilar instead, so a test has to pick the pair that belongs to its
// rule.
const QString kRatiosEqual =
    QStringLiteral("<p>Since all the ratios are equivalent to each "
                   "other,</p><p>therefore the triangles are similar.</p>");
const QString kRatiosNotEqual =
    QStringLiteral("<p>Since the ratios are not equivalent to each other,</p><p>therefore the "
                   "triangles are not similar.</p>");
// What BoxTexts() returns when the six boxes are empty, used after a problem is cleared or when a
// sheet starts without data.
const QStringList kEmptyBoxes{"", "", "", "", "", ""};
// The refusal messages are compared as whole strings, so the line break in the middle is part of
// the expected text.
const QString kLegMessage = QStringLiteral(
    "A leg of a right triangle must be shorter than its hypotenuse.\nPlease check the values.");
const QString kSidesMessage =
    QStringLiteral("Each side of a triangle must be shorter than the other two sides "
                   "together.\nPlease check the values.");

// Picks the rule in the rule box with the keyboard, as the user does.
void ChooseRule(Sheet &sheet, int rule)
{
    // The key presses are counted from the rule shown now: going from rule 3 to rule 2 gives steps
    // = -1 and one Up, while choosing the current rule presses nothing. The rules in between are
    // passed through on the way, and each press is a rule change of its own for the wizard.
    QComboBox *box = sheet.wizard->ruleBox;
    box->setFocus();
    const int steps = rule - box->currentIndex();
    for (int key = 0; key < std::abs(steps); ++key)
        QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// The six texts replace the boxes' texts, typed key by key: each box is
// emptied with Backspace first.
void TypeInto(W *wizard, const QStringList &texts)
{
    // The six boxes are emptied before the first new text is typed, so the wizard does not see new
    // texts beside old ones while typing. Backspace goes only to a box that holds text, since
    // selectAll() leaves nothing to delete in an empty one.
    for (int box = 0; box < W::BoxCount; ++box) {
        InputBox *input = wizard->boxes[box];
        input->setFocus();
        input->selectAll();
        if (!input->text().isEmpty())
            QTest::keyClick(input, Qt::Key_Backspace);
    }
    // A list shorter than six leaves the remaining boxes empty. An empty string types nothing,
    // which is how the tests leave out a pair.
    for (int box = 0; box < W::BoxCount && box < texts.size(); ++box)
        QTest::keyClicks(wizard->boxes[box], texts.at(box));
}

void Fill(Sheet &sheet, const QStringList &texts)
{
    TypeInto(sheet.wizard, texts);
}

// A page with the rule chosen and the boxes filled.
void Prepare(Sheet &sheet, int rule, const QStringList &texts)
{
    // The rule comes first because the boxes move with it, and because a change of rule on a
    // solved sheet can ask a question and clear the boxes. Typing last makes the given texts the
    // ones that count.
    ChooseRule(sheet, rule);
    Fill(sheet, texts);
}

// Solve until a press adds no line (at most limit presses).
void SolveToEnd(Sheet &sheet, int limit = 30)
{
    // The last press is one that adds no line. It is still needed: it brings the closing message,
    // and it can add a verdict step to the last line. The limit keeps a solver that goes on adding
    // lines from hanging the test.
    for (int press = 0; press < limit; ++press) {
        const int lines = sheet.LineCount();
        sheet.Solve();
        if (sheet.LineCount() == lines)
            return;
    }
}

// The wizard's own steps on every line, in order.
QList<const Explanation *> WizardSteps(const Sheet &sheet)
{
    QList<const Explanation *> steps;
    for (const auto &line : sheet.page->data->lines)
        for (size_t i = 0; i < line->explanations.size(); ++i) {
            // A line can carry explanations of the solver beside those of the wizard. The cast
            // keeps the wizard's class alone, so the counts in the tests do not depend on how many
            // steps the solver itself explains.
            const Explanation *step = Explanation::Of(line.get(), i);
            if (qobject_cast<const Step *>(step))
                steps << step;
        }
    return steps;
}

// Every verdict paragraph the steps hold, in order.
QStringList Verdicts(const Sheet &sheet)
{
    QStringList verdicts;
    // The one-element list is cut to the number of times the verdict occurs in the step: no
    // occurrence gives an empty list, one or more gives the verdict once. Verdicts in two
    // different steps therefore give two entries, which is how a repeated verdict shows up in the
    // comparisons.
    for (const Explanation *step : WizardSteps(sheet))
        for (const QString &verdict : {kSimilar, kNotSimilar, kRatiosEqual, kRatiosNotEqual})
            verdicts << QStringList(verdict).mid(0, step->html.count(verdict));
    return verdicts;
}

double Number(const QString &text)
{
    // Uses the wizard's own reading of a text, so that fractions count by their value: the row
    // with 1/2 against 0.5 expects the two to be the same angle.
    return WizardObject::StringToDouble(text);
}

bool Same(double a, double b)
{
    // Ratios such as 3/4.5 and 5/7.5 are both two thirds but may differ in the last binary digits,
    // so they are not compared with ==. The tolerance is 1e-9 up to a size of 1 and grows with the
    // first value beyond that: for 150 it is 1.5e-7.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// Whether the triangles are similar by the rule, worked out from the texts.
bool SimilarByNumbers(int rule, const QStringList &t)
{
    // This is a second opinion that does not look at the solver's lines. The texts are in the
    // order a to f, with t[0] to t[2] for the first triangle and t[3] to t[5] for the second, so
    // pair n is t[n] and t[n + 3].
    switch (rule) {
    case W::AngleAngle: {
        // Two angles give the third: similar triangles have the same three
        // angles, in whatever order the boxes name them.
        std::vector<double> first, second;
        // A pair is skipped by the first triangle's text alone, so the rows must leave out the
        // same place in both triangles. Exactly two pairs have to remain, because the third angle
        // is worked out from entries 0 and 1.
        for (int pair = 0; pair < 3; ++pair) {
            if (t.at(pair).isEmpty())
                continue;
            first.push_back(Number(t.at(pair)));
            second.push_back(Number(t.at(pair + 3)));
        }
        // With 50, 60 against 50, 70 the third angles are 70 and 60. Sorted, both lists read 50,
        // 60, 70, so the triangles are similar although 60 and 70 were entered as a pair. With 50,
        // 60 against 50, 65 the lists are 50, 60, 70 and 50, 65, 65, and the second place decides
        // against it.
        first.push_back(180 - first.at(0) - first.at(1));
        second.push_back(180 - second.at(0) - second.at(1));
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        for (int angle = 0; angle < 3; ++angle)
            if (!Same(first.at(angle), second.at(angle)))
                return false;
        return true;
    }
    case W::HypotenuseLeg: {
        // The hypotenuses stand in b and e, and the leg is taken from a and d, or from c and f
        // when a is empty. For 3, 5 against 5, 10 the ratios are 0.5 and 0.6, so the triangles are
        // not similar.
        const int leg = t.at(0).isEmpty() ? 2 : 0;
        return Same(Number(t.at(1)) / Number(t.at(4)), Number(t.at(leg)) / Number(t.at(leg + 3)));
    }
    case W::SideSideSide:
        // Two equalities are enough for three ratios. For 3, 4, 5 against 6, 8, 11 the first holds
        // (0.5 = 0.5), and the second fails with 0.5 against about 0.4545.
        return Same(Number(t.at(0)) / Number(t.at(3)), Number(t.at(1)) / Number(t.at(4))) &&
               Same(Number(t.at(1)) / Number(t.at(4)), Number(t.at(2)) / Number(t.at(5)));
    default:
        // Side-angle-side: a and d hold the angle, which must be equal itself, and only the two
        // sides are compared as ratios. Sides 3, 4 against 6, 8 agree at 0.5, yet with angles of
        // 40 and 50 the result is false.
        return Same(Number(t.at(0)), Number(t.at(3))) &&
               Same(Number(t.at(1)) / Number(t.at(4)), Number(t.at(2)) / Number(t.at(5)));
    }
}

QStringList BoxTexts(const Sheet &sheet)
{
    QStringList texts;
    for (const auto &box : sheet.wizard->boxes)
        texts << box->text();
    return texts;
}

QPoint BoxCorner(const Sheet &sheet, int box)
{
    const InputBox *input = sheet.wizard->boxes[box];
    // The bottom left pixel of the box in its parent's coordinates. The last row of a box is y +
    // height - 1, hence the subtraction.
    return QPoint(input->x(), input->y() + input->height() - 1);
}

void SetPackage(bool trig)
{
    // The package values are shared by the whole program, so the table is emptied before the
    // entries for the window tests are set; leftovers of an earlier test would otherwise decide
    // what the window offers. cleanup() empties it again afterwards.
    PackageValues().clear();
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve",
                             "action/SolveAll", "wizard/geometry"})
        PackageValues()[QLatin1String(name)] = true;
    PackageValues()[QStringLiteral("type/Trig")] = trig;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot named without that ending, which then runs once per row and reads its
// columns by name with QFETCH. A check that fails leaves the current function at once, so later
// lines may rely on what earlier checks established.
class TestSimilarTriangles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void theForm();
    void firstLineOfEachRule_data();
    void firstLineOfEachRule();
    void verdictMatchesTheRatios_data();
    void verdictMatchesTheRatios();
    void verdictBySolveAll_data();
    void verdictBySolveAll();
    void angleAngleExplanation_data();
    void angleAngleExplanation();
    void hypotenuseLegExplanation();
    void sideSideSideExplanation();
    void refusedInputs_data();
    void refusedInputs();
    void ruleChangeBeforeAndAfterSolving_data();
    void ruleChangeBeforeAndAfterSolving();
    void savedWorksheetReopens_data();
    void savedWorksheetReopens();
    void damagedRuleInTheFile_data();
    void damagedRuleInTheFile();
    void relatedWizardData();
    void printsTheForm_data();
    void printsTheForm();
    void clearingAndQuestions_data();
    void clearingAndQuestions();
    void inTheWindow();
    void printedValuesStandAtTheirBoxes();

private:
    // Holds the settings for the whole run. As a member it lives as long as the test object, and
    // the folder is removed with it.
    QTemporaryDir home;
};

void TestSimilarTriangles::initTestCase()
{
    // Qt Test calls this once before the tests, and a failure here stops the run. The settings
    // have to be redirected before the first sheet or window is created, or the tests would read
    // and write those of the user.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
}

void TestSimilarTriangles::cleanup()
{
    // Runs after each test row. Objects given to deleteLater() are normally destroyed by the event
    // loop, which does not run between the tests, so their deletion is forced here and does not
    // spill over into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PackageValues().clear();
}

void TestSimilarTriangles::theForm()
{
    Sheet sheet(kTopic);
    QComboBox *rules = sheet.wizard->ruleBox;
    // The order of the entries matters as well as their wording: the index in the box is the rule
    // number that the wizard keeps in currentRule and writes to the file.
    QCOMPARE(rules->count(), 4);
    QCOMPARE(rules->itemText(0), QStringLiteral("Angle - angle similarity"));
    QCOMPARE(rules->itemText(1), QStringLiteral("Hypotenuse - leg similarity"));
    QCOMPARE(rules->itemText(2), QStringLiteral("Side - angle - side similarity"));
    QCOMPARE(rules->itemText(3), QStringLiteral("Side - side - side similarity"));
    QVERIFY(!rules->isEditable());
    QCOMPARE(rules->height(), 25);
    QCOMPARE(rules->width(), 7 * 30);
    QCOMPARE(sheet.wizard->currentRule, 0);
    // Tab goes from the rule box through a to f.
    QCOMPARE(sheet.wizard->focusChain.size(), 7);
    QCOMPARE(sheet.wizard->focusChain.first().data(), static_cast<QWidget *>(rules));
    // Entry 0 of the chain is the rule box, so box n stands at n + 1; six boxes and the rule box
    // make the seven entries checked above.
    for (int box = 0; box < W::BoxCount; ++box) {
        QCOMPARE(sheet.wizard->focusChain.at(box + 1).data(),
                 static_cast<QWidget *>(sheet.wizard->boxes[box]));
        QCOMPARE(sheet.wizard->boxes[box]->width(), 35);
    }
    QCOMPARE(BoxCorner(sheet, W::BoxA), QPoint(170, 379));
    QCOMPARE(BoxCorner(sheet, W::BoxE), QPoint(620, 174));
    // A new page starts with the focus in box a, although the rule box comes first in the Tab
    // order.
    QCOMPARE(sheet.page->focusWidget(), static_cast<QWidget *>(sheet.wizard->boxes[W::BoxA]));
    // Painted, the rule box stands right of the prompt in the contents, so
    // that it scrolls with the figure.
    QImage image(800, 500, QImage::Format_RGB32);
    // The painter is declared after the image and so is destroyed before it, which Qt requires of
    // a painter and its device.
    QPainter painter(&image);
    // The contents are made 2000 high first, so that there is room to scroll down by 300 in a page
    // that would otherwise fit. The painting below then happens on a scrolled page.
    sheet.page->ResizeContents(800, 2000);
    sheet.page->SetContentsPos(0, 300);
    sheet.wizard->PaintTexts(&painter);
    // ChildPos gives the place in the contents, so the expected point is (75 + 130, 101) = (205,
    // 101) with no trace of the scroll offset of 300.
    QCOMPARE(sheet.page->ChildPos(rules), QPoint(75 + 10 * 13, 101));
}

void TestSimilarTriangles::firstLineOfEachRule_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    // Six texts in the order of the boxes a to f, the first triangle in the first three. An empty
    // string leaves its box empty.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("steps"); // the wizard's steps on the first line
    QTest::newRow("angles A, B") << 0 << QStringList{"50", "60", "", "50", "70", ""}
                                 << "50 = 50; 60 = 70" << 1;
    QTest::newRow("angles A, C") << 0 << QStringList{"40", "", "30", "40", "", "30"}
                                 << "40 = 40; 30 = 30" << 1;
    // The first line repeats the texts as typed: 60/2 is still a fraction here and is reduced to
    // 30 by later steps. The empty pair a and d is left out of the line.
    QTest::newRow("angles B, C") << 0 << QStringList{"", "60/2", "50", "", "30", "50"}
                                 << "60/2 = 30; 50 = 50" << 1;
    QTest::newRow("hypotenuse and AB") << 1 << QStringList{"3", "5", "", "6", "10", ""}
                                       << "5/10 = 3/6" << 1;
    // The ratio of the hypotenuses is written first, whichever pair of legs was given.
    QTest::newRow("hypotenuse and AC") << 1 << QStringList{"", "5", "4", "", "10", "8"}
                                       << "5/10 = 4/8" << 1;
    // Side-angle-side is the one rule for which the wizard adds no explanation of its own, hence
    // the 0 steps. Its line joins an equality of angles with one of ratios.
    QTest::newRow("side angle side") << 2 << QStringList{"40", "3", "4", "40", "6", "8"}
                                     << "40 = 40; 3/6 = 4/8" << 0;
    // The middle ratio 4/8 appears in both equalities, which links all three ratios with two
    // equations.
    QTest::newRow("side side side") << 3 << QStringList{"3", "4", "5", "6", "8", "10"}
                                    << "3/6 = 4/8; 4/8 = 5/10" << 1;
    // clang-format on
}

void TestSimilarTriangles::firstLineOfEachRule()
{
    QFETCH(int, rule);
    QFETCH(QStringList, texts);
    QFETCH(QString, first);
    QFETCH(int, steps);
    Sheet sheet(kTopic);
    Prepare(sheet, rule, texts);
    QCOMPARE(sheet.wizard->currentRule, rule);
    sheet.Solve();
    // The list of messages must be empty at this point, because the comparison at the end expects
    // message 200 to be the single one of the whole test.
    QVERIFY(sheet.Messages().isEmpty());
    QCOMPARE(sheet.Lines(), QStringList{first});
    Tree_Object *line = sheet.page->data->FirstLine();
    // The first line starts below the figure at the same height for every rule in the table.
    // printsTheForm checks the other position, 400, which PlaceFirstStep gives after printing.
    QCOMPARE(line->originY, 425);
    QCOMPARE(static_cast<int>(line->explanations.size()), steps);
    // The explanation has to point at the root of the line, that is at the whole line and not at a
    // part of it. For side-angle-side there are no steps and the loop does nothing.
    for (const Explanation *step : WizardSteps(sheet))
        QCOMPARE(step->target, line->root);
    QVERIFY(sheet.wizard->ExplanationNeeded());
    // The steps are the wizard's own: none can be edited.
    QVERIFY(!sheet.wizard->StepChangeRequest(line, 0));
    QCOMPARE(sheet.Messages(), QStringList{MessageText(200)});
}

void TestSimilarTriangles::verdictMatchesTheRatios_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("texts");
    // How many intermediate steps the solver shows. The verdict must not depend on it, so some
    // problems come twice, once at level 2 and once at level 4.
    QTest::addColumn<int>("visibility");
    QTest::addColumn<bool>("similar");
    // The expected last line, or an empty string where the row leaves the wording of the line open
    // and checks the verdict alone.
    QTest::addColumn<QString>("last");
    // Both triangles have the angles 50, 60 and 70, paired otherwise.
    QTest::newRow("angles 50, 60 and 50, 70") << 0 << QStringList{"50", "60", "", "50", "70", ""}
                                              << 2 << true << "0 = 0; 60 = 70";
    // The first triangle has 50, 60, 70 and the second 70, 50, 60. No pair agrees as entered, yet
    // the angles are the same three, so the verdict has to be "similar".
    QTest::newRow("angles A 50, B 60 against D 70, E 50, the third angles differ in place")
        << 0 << QStringList{"50", "60", "", "70", "50", ""} << 2 << true << "";
    QTest::newRow("angles 50, 60 and 50, 65") << 0 << QStringList{"50", "60", "", "50", "65", ""}
                                              << 2 << false << "";
    QTest::newRow("angles 40, 60 twice") << 0 << QStringList{"40", "60", "", "40", "60", ""} << 2
                                         << true << "40 = 40; 60 = 60";
    // The angles are compared by value.
    QTest::newRow("angles 40 and 40.0") << 0 << QStringList{"40", "60", "", "40.0", "60", ""}
                                        << 2 << true << "0 = 0; 0 = 0";
    QTest::newRow("angles 1/2 and 0.5") << 0 << QStringList{"1/2", "60", "", "0.5", "60", ""}
                                        << 2 << true << "1/2 = 0.5; 0 = 0";
    QTest::newRow("legs 3 and 6 on 5 and 10") << 1 << QStringList{"3", "5", "", "6", "10", ""}
                                              << 2 << true << "1/2 = 1/2";
    QTest::newRow("legs 3 and 6 on 5 and 10, all steps")
        << 1 << QStringList{"3", "5", "", "6", "10", ""} << 4 << true << "1/2 = 1/2";
    // 5/10 is reduced to 1/2, while 3/5 is in lowest terms already. The line ends with two
    // different numbers, and the verdict is negative.
    QTest::newRow("legs 3 and 5 on 5 and 10") << 1 << QStringList{"3", "5", "", "5", "10", ""}
                                              << 2 << false << "1/2 = 3/5";
    QTest::newRow("legs AC 4 and 8") << 1 << QStringList{"", "5", "4", "", "10", "8"} << 0 << true
                                     << "1/2 = 1/2";
    // 5/5 is reduced to 1, and the sides, equal, end the solving there.
    QTest::newRow("congruent right triangles") << 1 << QStringList{"3", "5", "", "3", "5", ""}
                                               << 2 << true << "1 = 1";
    // Decimals on one side: 2.5/5 and 1.5/3 are both 0.5. The last line is left open, as in the
    // other rows with decimals.
    QTest::newRow("decimal legs") << 1 << QStringList{"1.5", "2.5", "", "3", "5", ""} << 2 << true
                                  << "";
    QTest::newRow("sides 3, 4, 5 and 6, 8, 10") << 3 << QStringList{"3", "4", "5", "6", "8", "10"}
                                                << 2 << true << "1/2 = 1/2; 1/2 = 1/2";
    QTest::newRow("sides 3, 4, 5 and 6, 8, 10, all steps")
        << 3 << QStringList{"3", "4", "5", "6", "8", "10"} << 4 << true << "1/2 = 1/2; 1/2 = 1/2";
    QTest::newRow("sides 3, 4, 5 and 6, 8, 11") << 3 << QStringList{"3", "4", "5", "6", "8", "11"}
                                                << 2 << false << "1/2 = 1/2; 1/2 = 5/11";
    // The solver leaves 2.5/5 beside 1/2: the values decide.
    QTest::newRow("sides 2.5, 3, 4 and 5, 6, 8")
        << 3 << QStringList{"2.5", "3", "4", "5", "6", "8"} << 2 << true << "";
    // The counterpart of the row above with a single value changed: 4/9 is about 0.444 against 0.5
    // for the other two, so a verdict that ignored the third ratio would fail here.
    QTest::newRow("sides 2.5, 3, 4 and 5, 6, 9")
        << 3 << QStringList{"2.5", "3", "4", "5", "6", "9"} << 2 << false << "";
    // The ratio is two thirds, which no finite decimal expresses exactly: 3/4.5, 4/6 and 5/7.5 can
    // be judged equal only with a tolerance or as fractions.
    QTest::newRow("sides 3, 4, 5 and 4.5, 6, 7.5, a ratio in decimals")
        << 3 << QStringList{"3", "4", "5", "4.5", "6", "7.5"} << 2 << true << "";
    QTest::newRow("sides 3, 4, 5 and 4.5, 6, 7.5, all steps")
        << 3 << QStringList{"3", "4", "5", "4.5", "6", "7.5"} << 4 << true << "";
    QTest::newRow("sides 3, 4, 5 and 4.5, 6, 8")
        << 3 << QStringList{"3", "4", "5", "4.5", "6", "8"} << 2 << false << "";
    QTest::newRow("equal sides") << 3 << QStringList{"3", "4", "5", "3", "4", "5"} << 0 << true
                                 << "1 = 1; 1 = 1";
    // Equal angles cancel to 0 = 0 in the first equation, while the ratios are reduced to 1/2 on
    // both sides.
    QTest::newRow("side angle side") << 2 << QStringList{"40", "3", "4", "40", "6", "8"} << 2
                                     << true << "0 = 0; 1/2 = 1/2";
    // The sides agree and the angles do not. 40 = 50 stays as it is in the last line, beside an
    // equation that holds.
    QTest::newRow("side angle side, other angle")
        << 2 << QStringList{"40", "3", "4", "50", "6", "8"} << 2 << false << "40 = 50; 1/2 = 1/2";
    // clang-format on
}

void TestSimilarTriangles::verdictMatchesTheRatios()
{
    QFETCH(int, rule);
    QFETCH(QStringList, texts);
    QFETCH(int, visibility);
    QFETCH(bool, similar);
    QFETCH(QString, last);
    // The table is checked against the independent calculation first, so a wrong entry in the
    // "similar" column is reported before the wizard is involved.
    QCOMPARE(SimilarByNumbers(rule, texts), similar);
    Sheet sheet(kTopic, 0, visibility);
    Prepare(sheet, rule, texts);
    SolveToEnd(sheet);
    if (!last.isEmpty())
        QCOMPARE(sheet.Lines(true).last(), last);
    // The solution ends with 46, and a further Solve adds nothing.
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    // The count is taken after the solution is complete. Solve and Solve all are then given once
    // more, and neither may add a line; the single verdict expected below also covers these extra
    // commands.
    const int lines = sheet.LineCount();
    sheet.Solve();
    sheet.SolveAll();
    QCOMPARE(sheet.LineCount(), lines);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // One verdict, however often Solve was pressed; side-angle-side gives none.
    const QStringList verdicts = Verdicts(sheet);
    // Which paragraph is expected depends on the rule as well as on the outcome. The comparison
    // with a list of one entry catches both an absent verdict and one given twice.
    switch (rule) {
    case W::AngleAngle:
    case W::HypotenuseLeg:
        QCOMPARE(verdicts, QStringList{similar ? kSimilar : kNotSimilar});
        break;
    case W::SideSideSide:
        QCOMPARE(verdicts, QStringList{similar ? kRatiosEqual : kRatiosNotEqual});
        break;
    default:
        QVERIFY(WizardSteps(sheet).isEmpty());
        break;
    }
    // A verdict given later is a step of its own on the last line.
    const QList<const Explanation *> steps = WizardSteps(sheet);
    // With one step the verdict is part of the opening explanation. With two, the second was added
    // when the solving ended: it must hold the centred verdict and nothing else, and point at the
    // last line. verdicts.first() exists here, because side-angle-side has no steps and the other
    // rules were just found to have one verdict.
    if (steps.size() == 2) {
        QCOMPARE(steps.last()->html,
                 QStringLiteral("<center>") + verdicts.first() + QStringLiteral("</center>"));
        const Tree_Object *lastLine = sheet.page->data->LastLine();
        QCOMPARE(steps.last()->target, lastLine->root);
    }
}

void TestSimilarTriangles::verdictBySolveAll_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("verdict");
    // Each problem runs at three levels, which makes six rows. The level is part of the row name,
    // since rows of the same name could not be told apart in the output.
    for (int level : {0, 2, 4}) {
        const QByteArray at = " at level " + QByteArray::number(level);
        // The second triangle is 1.5 times the first, so the ratios are two thirds and involve
        // decimals. constData() points into a temporary that lives until the end of the statement,
        // long enough for newRow to take the name.
        QTest::newRow(("sides 3, 4, 5 and 4.5, 6, 7.5, k = 1.5" + at).constData())
            << 3 << QStringList{"3", "4", "5", "4.5", "6", "7.5"} << level << kRatiosEqual;
        QTest::newRow(("angles A 50, B 60 against D 70, E 50" + at).constData())
            << 0 << QStringList{"50", "60", "", "70", "50", ""} << level << kSimilar;
    }
    // clang-format on
}

// Solve all, as the user gives it, reaches the same single verdict.
void TestSimilarTriangles::verdictBySolveAll()
{
    QFETCH(int, rule);
    QFETCH(QStringList, texts);
    QFETCH(int, visibility);
    QFETCH(QString, verdict);
    Sheet sheet(kTopic, 0, visibility);
    Prepare(sheet, rule, texts);
    sheet.SolveAll();
    // The second command finds a finished solution. The list below must still have one entry, so
    // this is where a verdict added once per command would show.
    sheet.SolveAll();
    QCOMPARE(Verdicts(sheet), QStringList{verdict});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

void TestSimilarTriangles::angleAngleExplanation_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("texts");
    // The part that changes with the input: which of the given pairs are equal. The column after
    // it holds the conclusion, with the third angles where the given pairs do not settle the
    // matter.
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("verdict");
    // The indent of the lines in the example. In the rows + binds tighter than <<, so the pieces
    // are joined into one string before it is put into its column.
    const QString nb = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    // The pairs as given fail, and the third angles show the triangles to
    // have the same angles: similar, with the angles paired otherwise.
    QTest::newRow("equal, not equal")
        << QStringList{"50", "60", "", "50", "70", ""}
        << "<p>In our example,</p><p>" + nb + "A is equal to D and</p><p>" + nb +
               "B is not equal to E.</p>"
        << "<p>The third angles are <b>C</b> = 70&deg; and <b>F</b> = 60&deg;,</p><p>so both "
           "triangles have the angles 50&deg;, 60&deg; and 70&deg;,</p><p>paired otherwise than "
           "given: <b>A</b> = <b>D</b>, <b>B</b> = <b>F</b>, <b>C</b> = <b>E</b>.</p>" + kSimilar;
    // Worked out: C = 180 - 50 - 60 = 70 and F = 180 - 70 - 50 = 60. Matching by value gives A = E
    // = 50, B = F = 60 and C = D = 70, the order in which the text lists them.
    QTest::newRow("similar in another order, the pairs as given all fail")
        << QStringList{"50", "60", "", "70", "50", ""}
        << "<p>In our example,</p><p>" + nb + "A is not equal to D and</p><p>" + nb +
               "B is not equal to E.</p>"
        << "<p>The third angles are <b>C</b> = 70&deg; and <b>F</b> = 60&deg;,</p><p>so both "
           "triangles have the angles 50&deg;, 60&deg; and 70&deg;,</p><p>paired otherwise than "
           "given: <b>A</b> = <b>E</b>, <b>B</b> = <b>F</b>, <b>C</b> = <b>D</b>.</p>" + kSimilar;
    // Here the middle angle is the one left out: B = 180 - 50 - 60 = 70 and E = 180 - 55 - 60 =
    // 65. The sets 50, 60, 70 and 55, 60, 65 share one angle only, so no other pairing helps.
    QTest::newRow("not equal, equal")
        << QStringList{"50", "", "60", "55", "", "60"}
        << "<p>In our example,</p><p>" + nb + "A is not equal to D and</p><p>" + nb +
               "C is equal to F.</p>"
        << "<p>The third angles are <b>B</b> = 70&deg; and <b>E</b> = 65&deg;,</p><p>so the two "
           "triangles do not have the same angles.</p>" + kNotSimilar;
    // B 50 and C 60 give A = 70, and E 55 and F 65 give D = 60. The value 60 occurs in both
    // triangles, but the other two angles differ.
    QTest::newRow("not equal, not equal")
        << QStringList{"", "50", "60", "", "55", "65"}
        << "<p>In our example,</p><p>" + nb + "B is not equal to E and</p><p>" + nb +
               "C is not equal to F.</p>"
        << "<p>The third angles are <b>A</b> = 70&deg; and <b>D</b> = 60&deg;,</p><p>so the two "
           "triangles do not have the same angles.</p>" + kNotSimilar;
    // When both given pairs agree, the letters are set in bold and the third angles are not
    // mentioned, since two equal pairs decide already.
    QTest::newRow("equal, equal")
        << QStringList{"40", "60", "", "40", "60", ""}
        << "<p>In our example,</p><p>" + nb + "<b>A</b> is equal to <b>D</b> and</p><p>" + nb +
               "<b>B</b> is equal to <b>E</b>.</p>"
        << kSimilar;
    // The same text as for 40 and 40: the explanation compares the values and not the way they are
    // written.
    QTest::newRow("40 and 40.0")
        << QStringList{"40", "60", "", "40.0", "60", ""}
        << "<p>In our example,</p><p>" + nb + "<b>A</b> is equal to <b>D</b> and</p><p>" + nb +
               "<b>B</b> is equal to <b>E</b>.</p>"
        << kSimilar;
    // clang-format on
}

void TestSimilarTriangles::angleAngleExplanation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, example);
    QFETCH(QString, verdict);
    Sheet sheet(kTopic);
    Prepare(sheet, W::AngleAngle, texts);
    sheet.Solve();
    const QList<const Explanation *> steps = WizardSteps(sheet);
    // The number of steps is checked before first() is called, because first() on an empty list is
    // not allowed. One Solve is enough for angle-angle: the verdict is already part of this first
    // step.
    QCOMPARE(steps.size(), 1);
    // The whole HTML is compared: the fixed introduction, the example of the row, and the verdict
    // in a centred block of its own.
    QCOMPARE(steps.first()->html,
             QStringLiteral("<center><p>Two triangles are similar if their respective angles are "
                            "equal.</p><p>Notice that since the sum of the interior angles in any "
                            "triangle</p><p>is equal to <b>180<sup>o</sup></b>, we only need to "
                            "check whether</p><p>two pairs of angles are equal.</p></center><p> "
                            "<br> </p>") +
                 example + QStringLiteral("<center><p> <br> </p>") + verdict +
                 QStringLiteral("</center>"));
}

void TestSimilarTriangles::hypotenuseLegExplanation()
{
    Sheet sheet(kTopic);
    Prepare(sheet, W::HypotenuseLeg, {"3", "5", "", "6", "10", ""});
    sheet.Solve();
    const QList<const Explanation *> steps = WizardSteps(sheet);
    QCOMPARE(steps.size(), 1);
    const Explanation *step = steps.first();
    const QString nb = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    // The rewrite changes the line, so the verdict comes with a later line.
    QCOMPARE(step->html,
             QStringLiteral("<center><p>Two triangles are similar if the ratio of their respective "
                            "sides are equivalent.</p><p>In the case of a right triangle, it is "
                            "enough to check just one</p><p>identity involving the hypotenuse and "
                            "one pair of legs:</p><p><img source=\"IMAGE1\">.</p></center><p><br>"
                            "</p><p>In our example,</p>") +
                 "<p>" + nb + "<b>BC</b> = <img source=\"IMAGE2\"></p><p>" + nb +
                 "<b>EF</b> = <img source=\"IMAGE3\"></p><p>" + nb +
                 "<b>AB</b> = <img source=\"IMAGE4\"></p><p>" + nb +
                 "<b>DE</b> = <img source=\"IMAGE5\"></p>");
    // Picture 1 is the identity, and 2 to 5 are the values of BC, EF, AB and DE, the hypotenuses
    // before the legs. The step is examined before solving goes on, while it is still the only
    // one.
    QCOMPARE(static_cast<int>(step->pictures.size()), 5);
    SolveToEnd(sheet);
    // The HTML compared above holds no verdict, so the one found now must have been added by the
    // later presses.
    QCOMPARE(Verdicts(sheet), QStringList{kSimilar});
}

void TestSimilarTriangles::sideSideSideExplanation()
{
    Sheet sheet(kTopic);
    Prepare(sheet, W::SideSideSide, {"3", "4", "5", "6", "8", "10"});
    sheet.Solve();
    const QList<const Explanation *> steps = WizardSteps(sheet);
    QCOMPARE(steps.size(), 1);
    const QString nb = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QString values;
    // Pictures 1 and 2 belong to the two identities, so the six sides take the numbers 3 to 8, the
    // two triangles in turn.
    int picture = 3;
    // The first arg() call fills %1 and %2 together and leaves %3 for the picture number. The
    // order of the names is the order in which the explanation lists the sides.
    for (const char *name : {"AB", "DE", "BC", "EF", "CA", "FD"})
        values += QStringLiteral("<p>%1<b>%2</b> is equal to <img source=\"IMAGE%3\">.</p>")
                      .arg(nb, QLatin1String(name))
                      .arg(picture++);
    // The second identity is pictured first.
    QCOMPARE(steps.first()->html,
             QStringLiteral("<center><p>Two triangles are similar if the ratios of their "
                            "respective</p><p>sides are equivalent. We can determine the "
                            "similarity by</p><p>checking the following two identities:</p><p><img "
                            "source=\"IMAGE2\"> and <img source=\"IMAGE1\">.</p></center><p>In our "
                            "example,</p>") +
                 values);
    SolveToEnd(sheet);
    QCOMPARE(Verdicts(sheet), QStringList{kRatiosEqual});
}

void TestSimilarTriangles::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus"); // the box focused, -1 for the focus left alone
    // The messages used by several rows are fetched once; a message needed less often is looked up
    // in its row.
    const QString m175 = MessageText(175);
    const QString m176 = MessageText(176);
    const QString m177 = MessageText(177);
    const QString m181 = MessageText(181);
    // 100 + 80 = 180 leaves nothing for the third angle. The fault lies in the sum and not in one
    // box, so the focus is left alone.
    QTest::newRow("A 100 and B 80") << 0 << QStringList{"100", "80", "", "50", "60", ""} << m177
                                    << -1;
    QTest::newRow("A 100 and C 80") << 0 << QStringList{"100", "", "80", "50", "", "60"} << m177
                                    << -1;
    QTest::newRow("B 100 and C 80") << 0 << QStringList{"", "100", "80", "", "50", "60"} << m177
                                    << -1;
    // The first triangle is sound with 40 + 50. The sum has to be checked for the second one too.
    QTest::newRow("E 90 and F 90") << 0 << QStringList{"", "40", "50", "", "90", "90"} << m177
                                   << -1;
    // Three complete pairs are as wrong as one, since the rule takes exactly two. The focus goes
    // to box b here and to box a in the rows where b and e or c and f are the only pair.
    QTest::newRow("all six angles") << 0 << QStringList{"40", "50", "60", "40", "50", "60"}
                                    << m175 << int(W::BoxB);
    QTest::newRow("only A and D") << 0 << QStringList{"40", "", "", "40", "", ""} << m175
                                  << int(W::BoxB);
    QTest::newRow("only B and E") << 0 << QStringList{"", "40", "", "", "40", ""} << m175
                                  << int(W::BoxA);
    QTest::newRow("only C and F") << 0 << QStringList{"", "", "40", "", "", "40"} << m175
                                  << int(W::BoxA);
    // A, B and F are filled, but no letter has its partner. That has a message of its own,
    // different from the one for a wrong number of complete pairs.
    QTest::newRow("no pair complete") << 0 << QStringList{"40", "50", "", "", "", "60"} << m176
                                      << int(W::BoxA);
    QTest::newRow("minus in an angle") << 0 << QStringList{"40", "-5", "", "40", "50", ""} << m181
                                       << -1;
    // The leg pair a and d is complete, and f is not needed for it. A minus sign is refused all
    // the same, so the check covers boxes that the solution would not use.
    QTest::newRow("minus in an unused box") << 1 << QStringList{"3", "5", "", "6", "10", "-5"}
                                            << m181 << -1;
    // The sides are incomplete as well, which alone would give message 180. Expecting m181 fixes
    // the order: the minus sign is looked for before the empty boxes.
    QTest::newRow("minus before an empty pair") << 3 << QStringList{"-5", "", "", "", "", ""}
                                                << m181 << -1;
    // The same message as for a minus sign, but zero is found in a particular box and the focus
    // moves there.
    QTest::newRow("zero angle") << 0 << QStringList{"0", "60", "", "40", "60", ""} << m181
                                << int(W::BoxA);
    // A denominator of zero has no value to compare, so it gets message 43 and not the one for a
    // zero angle. Side-side-side treats 0/0 in the same way further down.
    QTest::newRow("angle 5/0") << 0 << QStringList{"40", "5/0", "", "40", "60", ""}
                               << MessageText(43) << int(W::BoxB);
    QTest::newRow("no hypotenuses") << 1 << QStringList{"3", "", "4", "6", "", "8"}
                                    << MessageText(179) << int(W::BoxA);
    QTest::newRow("hypotenuses alone") << 1 << QStringList{"", "5", "", "", "10", ""}
                                       << MessageText(178) << int(W::BoxA);
    // Both pairs of legs beside the hypotenuses are too many, although 3, 4, 5 and 6, 8, 10 are
    // right triangles. The rule wants one pair, and the message is the one given when there is
    // none.
    QTest::newRow("two pairs of legs") << 1 << QStringList{"3", "5", "4", "6", "10", "8"}
                                       << MessageText(178) << int(W::BoxA);
    QTest::newRow("leg 6 on hypotenuse 5") << 1 << QStringList{"6", "5", "", "6", "10", ""}
                                           << kLegMessage << int(W::BoxA);
    // Equality is refused too: F = 10 on the hypotenuse E = 10 would leave no length for the other
    // leg. The first triangle, 3 on 5, is in order, so the focus goes to f.
    QTest::newRow("leg as long as its hypotenuse") << 1 << QStringList{"", "5", "3", "", "10", "10"}
                                                   << kLegMessage << int(W::BoxF);
    // The leg 6 is also longer than the hypotenuse 0, but the zero is reported first.
    QTest::newRow("zero hypotenuse") << 1 << QStringList{"3", "5", "", "6", "0", ""} << m181
                                     << int(W::BoxE);
    QTest::newRow("side side side, one empty") << 3 << QStringList{"3", "4", "5", "6", "8", ""}
                                               << MessageText(180) << -1;
    QTest::newRow("side angle side, one empty") << 2 << QStringList{"", "3", "4", "40", "6", "8"}
                                                << MessageText(180) << -1;
    // 1 + 2 = 3 is less than 5, so the sides do not close to a triangle. The focus goes to c, the
    // side that is too long. The second triangle has the same fault, and the first one is
    // reported.
    QTest::newRow("sides 1, 2, 5") << 3 << QStringList{"1", "2", "5", "2", "4", "10"}
                                   << kSidesMessage << int(W::BoxC);
    // The limiting case: 1 + 2 = 3 is exactly the third side, which gives a flat figure and is
    // refused like a side that is too long.
    QTest::newRow("sides 1, 2, 3") << 3 << QStringList{"3", "4", "5", "1", "2", "3"}
                                   << kSidesMessage << int(W::BoxF);
    QTest::newRow("zero side") << 3 << QStringList{"3", "4", "5", "6", "0", "10"} << m181
                               << int(W::BoxE);
    QTest::newRow("side 0/0") << 3 << QStringList{"3", "4", "5", "6", "8", "0/0"}
                              << MessageText(43) << int(W::BoxF);
    // In this rule one angle is entered per triangle, so there is no sum to check; 180 by itself
    // is already too large. Unlike the sums above, this fault belongs to one box, which gets the
    // focus.
    QTest::newRow("straight angle between sides") << 2 << QStringList{"180", "3", "4", "40", "6", "8"}
                                                  << m177 << int(W::BoxA);
    // clang-format on
}

void TestSimilarTriangles::refusedInputs()
{
    QFETCH(int, rule);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(int, focus);
    Sheet sheet(kTopic);
    Prepare(sheet, rule, texts);
    sheet.Solve();
    // Comparing with a list of one entry makes sure that the input is refused once, even where it
    // breaks several rules together.
    QCOMPARE(sheet.Messages(), QStringList{message});
    QCOMPARE(sheet.LineCount(), 0);
    // After a refusal the user must be able to correct the values, so the boxes stay open and keep
    // the texts exactly as typed.
    QVERIFY(sheet.wizard->inputsEditable);
    QCOMPARE(BoxTexts(sheet), texts);
    // The focus goes to the box at fault, or stays with the page.
    for (int box = 0; box < W::BoxCount; ++box)
        QCOMPARE(sheet.page->focusWidget() == sheet.wizard->boxes[box], box == focus);
}

void TestSimilarTriangles::ruleChangeBeforeAndAfterSolving_data()
{
    // clang-format off
    QTest::addColumn<bool>("solved");
    // The button that answers the question, or 0 where no question is expected and no answer is
    // queued.
    QTest::addColumn<int>("answer");
    QTest::newRow("before solving") << false << 0;
    QTest::newRow("after solving, No") << true << int(QMessageBox::No);
    QTest::newRow("after solving, Yes") << true << int(QMessageBox::Yes);
    // clang-format on
}

void TestSimilarTriangles::ruleChangeBeforeAndAfterSolving()
{
    QFETCH(bool, solved);
    QFETCH(int, answer);
    Sheet sheet(kTopic);
    const QStringList texts{"3", "4", "5", "6", "8", "10"};
    Prepare(sheet, W::SideSideSide, texts);
    // Box b stands at a different place for side-side-side than for side-angle-side, (375, 274)
    // against (200, 274). Its position therefore shows which form is laid out, independently of
    // currentRule.
    QCOMPARE(BoxCorner(sheet, W::BoxB), QPoint(375, 274));
    if (solved)
        sheet.Solve();
    // The lines are remembered before the change, so that the answer No can be compared with what
    // was there. The answer has to be queued beforehand, because the question appears while the
    // key press below is still being handled.
    const QStringList lines = sheet.Lines();
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    // One key: the next rule up.
    ChooseRule(sheet, W::SideAngleSide);
    if (!solved) {
        // The texts stay and the boxes move.
        QVERIFY(sheet.Messages().isEmpty());
        QCOMPARE(sheet.wizard->currentRule, int(W::SideAngleSide));
        QCOMPARE(BoxTexts(sheet), texts);
        QCOMPARE(BoxCorner(sheet, W::BoxA), QPoint(170, 379));
        QCOMPARE(BoxCorner(sheet, W::BoxB), QPoint(200, 274));
        QCOMPARE(BoxCorner(sheet, W::BoxE), QPoint(500, 274));
        return;
    }
    QCOMPARE(sheet.Messages().size(), 1);
    // The recorded text is compared by its beginning, which leaves room for anything that follows
    // the message in the box.
    QVERIFY(sheet.Messages().first().startsWith(MessageText(268)));
    if (answer == QMessageBox::No) {
        // Everything as it was, the rule box included.
        QCOMPARE(sheet.wizard->ruleBox->currentIndex(), int(W::SideSideSide));
        QCOMPARE(sheet.wizard->currentRule, int(W::SideSideSide));
        QCOMPARE(sheet.Lines(), lines);
        QCOMPARE(BoxTexts(sheet), texts);
        QCOMPARE(BoxCorner(sheet, W::BoxB), QPoint(375, 274));
        return;
    }
    // Yes drops the solution together with the values, so the boxes are empty and open for input.
    // Before solving, the same change of rule keeps the texts.
    QCOMPARE(sheet.wizard->currentRule, int(W::SideAngleSide));
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(BoxTexts(sheet), kEmptyBoxes);
    QVERIFY(sheet.wizard->inputsEditable);
    QCOMPARE(BoxCorner(sheet, W::BoxB), QPoint(200, 274));
}

void TestSimilarTriangles::savedWorksheetReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("presses"); // "count": one per line, and the one that gave the verdict
    QTest::newRow("side side side") << 3 << QStringList{"3", "4", "5", "6", "8", "10"} << 4;
    QTest::newRow("hypotenuse and leg") << 1 << QStringList{"", "5", "4", "", "10", "8"} << 4;
    // One pair is not enough for the rule, so the single press of SolveToEnd is refused and the
    // count stays 0. A sheet without lines must still keep its texts in the file.
    QTest::newRow("angle angle, unsolved") << 0 << QStringList{"40", "", "", "40", "", ""} << 0;
    // clang-format on
}

void TestSimilarTriangles::savedWorksheetReopens()
{
    QFETCH(int, rule);
    QFETCH(QStringList, texts);
    QFETCH(int, presses);
    // Saved at visibility 4 and opened further down in a sheet made with 2, where the lines must
    // come out the same all the same.
    Sheet saved(kTopic, 0, 4);
    Prepare(saved, rule, texts);
    SolveToEnd(saved);
    QDomDocument document;
    const QDomElement page = saved.Save(document);
    QCOMPARE(page.attribute(QStringLiteral("type")),
             QStringLiteral("Checking the similarity of triangles"));
    // The elements are expected in the order identity, values, count. The steps to the next
    // sibling check that order along with the contents.
    const QDomElement identity = page.firstChildElement(QStringLiteral("identity"));
    QCOMPARE(identity.text(), QString::number(rule));
    const QDomElement values = identity.nextSiblingElement();
    QCOMPARE(values.tagName(), QStringLiteral("values"));
    QStringList saidTexts;
    for (const char *name : {"a", "b", "c", "d", "e", "f"})
        saidTexts << values.attribute(QLatin1String(name));
    QCOMPARE(saidTexts, texts);
    QCOMPARE(values.nextSiblingElement().tagName(), QStringLiteral("count"));
    QCOMPARE(values.nextSiblingElement().text().toInt(), presses);

    Sheet opened(kTopic, 0, 2);
    QVERIFY(opened.Load(page));
    QCOMPARE(opened.wizard->currentRule, rule);
    QCOMPARE(opened.wizard->ruleBox->currentIndex(), rule);
    QCOMPARE(BoxTexts(opened), texts);
    // The file holds the texts and a count of presses, and the reopened sheet must arrive at the
    // same lines. The verdict must come back once as well, and no message may appear while
    // loading.
    QCOMPARE(opened.Lines(), saved.Lines());
    QCOMPARE(Verdicts(opened), Verdicts(saved));
    QVERIFY(opened.Messages().isEmpty());
}

void TestSimilarTriangles::damagedRuleInTheFile_data()
{
    // clang-format off
    QTest::addColumn<QString>("identity");
    QTest::addColumn<int>("rule");
    // 4 is the first number beyond the four rules 0 to 3, and -1 the last one before them. Numbers
    // out of range and text that is no number fall back to rule 0; a valid number is kept, as the
    // last row shows.
    QTest::newRow("rule 4") << "4" << 0;
    QTest::newRow("rule -1") << "-1" << 0;
    QTest::newRow("no number") << "x" << 0;
    QTest::newRow("rule 2") << "2" << 2;
    // clang-format on
}

void TestSimilarTriangles::damagedRuleInTheFile()
{
    QFETCH(QString, identity);
    QFETCH(int, rule);
    Sheet saved(kTopic);
    Prepare(saved, W::AngleAngle, {"40", "60", "", "40", "60", ""});
    QDomDocument document;
    QDomElement page = saved.Save(document);
    QDomElement element = page.firstChildElement(QStringLiteral("identity"));
    // The number is the text node inside the element. QDom elements refer to shared nodes, so the
    // change made through this handle is seen by the page that is loaded below.
    element.firstChild().setNodeValue(identity);
    Sheet opened(kTopic);
    QVERIFY(opened.Load(page));
    QCOMPARE(opened.wizard->currentRule, rule);
    QCOMPARE(opened.wizard->ruleBox->currentIndex(), rule);
    // A bad rule number costs the rule alone: the values beside it are still read, and nothing is
    // reported to the user.
    QCOMPARE(opened.wizard->boxes[W::BoxA]->text(), QStringLiteral("40"));
    QVERIFY(opened.Messages().isEmpty());
}

void TestSimilarTriangles::relatedWizardData()
{
    Sheet sheet(kTopic);
    // Six different digits, so that a value put into the wrong box would show. The sheet is not
    // solved, hence it does not matter that they make no sensible triangles.
    const QStringList texts{"1", "2", "3", "4", "5", "6"};
    Prepare(sheet, W::SideAngleSide, texts);
    QVERIFY(!sheet.wizard->CanReuseData(WizardType(kTopic)));
    WizardData *data = sheet.wizard->CreateWizardData();
    QCOMPARE(static_cast<int>(data->topic), kTopic);
    // The rule number goes first and the six texts follow in box order, seven values in all. A
    // sheet given this data reads them back in the same order.
    QCOMPARE(data->values, QStringList{"2"} + texts);

    // The sheet takes over the data, so the pointer is not used after this line.
    Sheet seeded(kTopic, 0, 2, data);
    QCOMPARE(seeded.wizard->currentRule, int(W::SideAngleSide));
    QCOMPARE(BoxTexts(seeded), texts);
    QCOMPARE(BoxCorner(seeded, W::BoxB), QPoint(200, 274));
    // Another topic's data is ignored (and still deleted).
    auto *other = new WizardData(WizardType(53));
    // The value 3 would select side-side-side if the topic were not looked at. Rule 0 and empty
    // boxes afterwards show that it was not used.
    WizardData::AddValue(other, QStringLiteral("3"));
    Sheet unrelated(kTopic, 0, 2, other);
    QCOMPARE(unrelated.wizard->currentRule, 0);
    QCOMPARE(BoxTexts(unrelated), kEmptyBoxes);
}

void TestSimilarTriangles::printsTheForm_data()
{
    // clang-format off
    QTest::addColumn<bool>("colour");
    QTest::newRow("colour printer") << true;
    QTest::newRow("grey scale printer") << false;
    // clang-format on
}

void TestSimilarTriangles::printsTheForm()
{
    QFETCH(bool, colour);
    Sheet sheet(kTopic);
    const TestSupport::PrintedInk empty = TestSupport::PrintFormInk(sheet.wizard, colour);
    // The empty form is printed first as the measure for the filled one. Red ink is expected on
    // both kinds of printer, dark ink only on the grey scale one.
    QVERIFY(empty.red > 0); // the letters
    QCOMPARE(empty.dark > 0, !colour);
    Prepare(sheet, W::AngleAngle, {"40", "60", "", "40", "60", ""});
    const TestSupport::PrintedInk filled = TestSupport::PrintFormInk(sheet.wizard, colour);
    // Red and dark are added, so the check holds whichever of the two the typed values are printed
    // in.
    QVERIFY(filled.red + filled.dark > empty.red + empty.dark);
    sheet.Solve();
    sheet.wizard->PlaceFirstStep();
    QCOMPARE(sheet.page->data->FirstLine()->originY, 400);
}

void TestSimilarTriangles::clearingAndQuestions_data()
{
    // clang-format off
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("lines");
    // 0 where the operation is expected to ask nothing; otherwise the button pressed in the
    // recorded question.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("new problem") << "clear" << true << 0 << true;
    // Without lines there is nothing to lose, so the change is allowed at once and no question is
    // asked.
    QTest::newRow("visibility without lines") << "visibility" << false << 0 << true;
    QTest::newRow("visibility, Yes") << "visibility" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("visibility, No") << "visibility" << true << int(QMessageBox::No) << false;
    QTest::newRow("settings, Yes") << "settings" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("settings, No") << "settings" << true << int(QMessageBox::No) << false;
    // clang-format on
}

void TestSimilarTriangles::clearingAndQuestions()
{
    QFETCH(QString, operation);
    QFETCH(bool, lines);
    QFETCH(int, answer);
    QFETCH(bool, result);
    Sheet sheet(kTopic);
    const QStringList texts{"3", "4", "5", "6", "8", "10"};
    Prepare(sheet, W::SideSideSide, texts);
    if (lines)
        SolveToEnd(sheet);
    const int count = sheet.LineCount();
    // Solving to the end has left its closing message in the record. It is dropped here, so that
    // the checks below count the messages of the operation alone.
    sheet.Forget();
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    if (operation == QLatin1String("clear")) {
        sheet.page->NewProblem();
        QCOMPARE(sheet.LineCount(), 0);
        QCOMPARE(BoxTexts(sheet), kEmptyBoxes);
        // A new problem empties the boxes and removes the lines but keeps the chosen rule. The
        // Solve that follows is refused with message 180, the one for empty boxes under this rule.
        QCOMPARE(sheet.wizard->currentRule, int(W::SideSideSide));
        QVERIFY(sheet.wizard->inputsEditable);
        sheet.Solve();
        QCOMPARE(sheet.Messages(), QStringList{MessageText(180)});
        return;
    }
    const bool visibility = operation == QLatin1String("visibility");
    // The two questions share their outcome and differ in the message: 269 for the visibility, 268
    // for other settings.
    QCOMPARE(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange(),
             result);
    if (!lines) {
        QVERIFY(sheet.Messages().isEmpty());
        return;
    }
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY(sheet.Messages().first().startsWith(MessageText(visibility ? 269 : 268)));
    // Yes removes the lines and No keeps them. The texts stay in both cases, unlike after a change
    // of rule on a solved sheet.
    QCOMPARE(sheet.LineCount(), result ? 0 : count);
    QCOMPARE(BoxTexts(sheet), texts);
}

void TestSimilarTriangles::inTheWindow()
{
    // The package values decide what is on offer, so they are set before the window is built.
    SetPackage(false);
    TestSupport::MessageBoxRecorder recorder;
    // The windows receive the address of the chapters. Declared before both of them, the chapters
    // are destroyed after them.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    // The factory is found by the untranslated name, the same text that a saved page carries as
    // its type. The topic is started below by its translated name, which is what the user sees.
    WizardFactory *factory =
        findWizardFactory(QStringLiteral("Checking the similarity of triangles"), chapters);
    QVERIFY(factory);
    QCOMPARE(static_cast<int>(factory->topic()), kTopic);
    QCOMPARE(factory->getTranslatedTopic(), QStringLiteral("Check the similarity of triangles"));

    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Check the similarity of triangles")));
    // No event loop runs here, so whatever was handed to deleteLater() while the topic was started
    // is destroyed now, before the page is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    QAction *solve = window->Actions().solveStep;
    // With six empty boxes there is nothing to solve, so the action starts disabled and follows
    // the typing from here on.
    QVERIFY(!solve->isEnabled());
    // Solve is offered only for the boxes the rule needs.
    const auto type = [wizard](const QStringList &texts) { TypeInto(wizard, texts); };
    type({"40", "50", "60", "40", "50", "60"});
    QVERIFY(!solve->isEnabled());
    // A Solve all the same gives 175 with the focus in box b.
    window->Simplify();
    QCOMPARE(recorder.texts(), QStringList{MessageText(175)});
    QCOMPARE(page->focusWidget(), static_cast<QWidget *>(wizard->boxes[W::BoxB]));
    type({"40", "50", "", "40", "50", ""});
    QVERIFY(solve->isEnabled());
    wizard->ruleBox->setFocus();
    QTest::keyClick(wizard->ruleBox, Qt::Key_Down);
    QCOMPARE(wizard->currentRule, int(W::HypotenuseLeg));
    // Under the new rule the hypotenuses b and e are required. Two complete pairs of legs are not
    // enough, although two complete pairs satisfied the rule before.
    type({"3", "", "4", "6", "", "8"});
    QVERIFY(!solve->isEnabled());
    recorder.clear();
    window->Simplify();
    QCOMPARE(recorder.texts(), QStringList{MessageText(179)});
    type({"3", "5", "", "6", "10", ""});
    QVERIFY(solve->isEnabled());
    // Two presses lead through side-angle-side to side-side-side. The texts stay as they were,
    // with c and f empty, so Solve must become disabled by the change of rule alone.
    QTest::keyClick(wizard->ruleBox, Qt::Key_Down);
    QTest::keyClick(wizard->ruleBox, Qt::Key_Down);
    QCOMPARE(wizard->currentRule, int(W::SideSideSide));
    QVERIFY(!solve->isEnabled());
    type({"3", "4", "5", "6", "8", "10"});
    QVERIFY(solve->isEnabled());
    recorder.clear();
    window->SimplifyAll();
    QCOMPARE(recorder.texts(), QStringList{MessageText(46)});
    QCOMPARE(TestSupport::LineText(page->data->LastLine()->root),
             QStringLiteral("1/2 = 1/2; 1/2 = 1/2"));
    // The wizard's explanation of this rule sits on the first line, so that line is made the
    // current one before the explanation is asked for.
    page->data->SetCurrentIndex(0);
    window->Explanation();
    QVERIFY(page->explainPanel);
    page->CloseExplanation();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("triangles.qvw"));
    window->WriteWorkspaceFile(file);
    std::unique_ptr<ApplicationWindow> reopened = TestSupport::StartedWindow();
    reopened->SetWizardCatalogue(&chapters);
    // The messages of the first window are dropped, so the check at the end covers the reopening
    // alone.
    recorder.clear();
    reopened->OpenFile(file, QString(), QString(), false);
    Paper *again = reopened->CurrentPage();
    QVERIFY(again);
    auto *second = dynamic_cast<W *>(again->wizard);
    QVERIFY(second);
    QCOMPARE(second->currentRule, int(W::SideSideSide));
    QCOMPARE(second->boxes[W::BoxF]->text(), QStringLiteral("10"));
    // The reopened page must have as many lines as the one still open in the first window, and end
    // in the same result.
    QCOMPARE(again->data->lines.size(), page->data->lines.size());
    QCOMPARE(TestSupport::LineText(again->data->LastLine()->root),
             QStringLiteral("1/2 = 1/2; 1/2 = 1/2"));
    QVERIFY(recorder.texts().isEmpty());
}

void TestSimilarTriangles::printedValuesStandAtTheirBoxes()
{
    SetPackage(false);
    TestSupport::MessageBoxRecorder recorder;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    // A window low enough that the figure scrolls.
    window->resize(800, 420);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Check the similarity of triangles")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    wizard->ruleBox->setFocus();
    // Three presses from rule 0 to rule 3. The boxes are still empty and nothing is solved, so no
    // question gets in the way.
    for (int down = 0; down < 3; ++down)
        QTest::keyClick(wizard->ruleBox, Qt::Key_Down);
    QCOMPARE(wizard->currentRule, int(W::SideSideSide));
    const QStringList values{"3", "4", "5", "6", "8", "10"};
    TypeInto(wizard, values);
    page->SetContentsPos(0, 120);
    // Makes sure that the page really scrolled. In a window tall enough for the whole figure the
    // offset would stay 0, and the test would prove nothing about scrolling.
    QVERIFY(page->ContentsY() > 0);

    QTemporaryDir folder;
    // The printer is directed to a PDF in the temporary folder, so no real device is needed. It is
    // passed to Print beside the painter, which draws on the recorder.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("triangles.pdf")));
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        // The block ends the painter before the recorded texts are read.
        QPainter painter(&paper);
        page->Print(painter, printer, setup);
    }
    // Each value on the line of its box on the page, whatever the scroll.
    for (int box = 0; box < W::BoxCount; ++box) {
        const InputBox *input = wizard->boxes[box];
        // The box's rectangle in the coordinates of the contents. input->pos() would shift with
        // the scroll offset, while the printed page starts at the top of the figure.
        const QRect onPage(page->ChildPos(input), input->size());
        bool found = false;
        // A digit may also be drawn elsewhere on the page, so text and place have to match
        // together. The six values differ from one another, which ties each match to its own box.
        for (const PaintRecorder::DrawnText &drawn : paper.drawn)
            if (drawn.text == values.at(box) && onPage.contains(drawn.at.toPoint()))
                found = true;
        QVERIFY2(found, qPrintable(values.at(box)));
    }
    QVERIFY(recorder.texts().isEmpty());
}

// Provides main() with the application object that the widgets need. The moc file has to be
// included below it because the class with Q_OBJECT is defined in a .cpp file and not in a header.
QTEST_MAIN(TestSimilarTriangles)
#include "tst_similartriangles.moc"
