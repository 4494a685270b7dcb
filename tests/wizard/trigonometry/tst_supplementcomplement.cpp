// The supplement and complement wizards through their page: the first line and its paragraph, the
// engine's lines to the answer, the refused angles, saving and reopening, the angle handed to the
// other topic, printing, clearing, and the wizards in the main window.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/ConicSheet.h"
#include "support/GeometrySheet.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"
#include "window/Wizard.h"
#include "window/WizardSelectionWidget.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/WizardGeometryTrigonometry.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using W = WizardGeometryTrigonometry;
using Sheet = GeometrySheet<W>;

namespace {

// Topic numbers as the catalogue's factories report them; the same numbers are cast to WizardType
// and handed to the sheets.
const int kSupplement = 53;
const int kComplement = 54;

// Types the text into the angle box key by key, as the user does.
void TypeAngle(Sheet &sheet, const QString &text)
{
    // The keys go in at the cursor, so text already in the box is kept. Use setText to replace an
    // angle, as refusedAngles does.
    sheet.wizard->angleBox->setFocus();
    QTest::keyClicks(sheet.wizard->angleBox, text);
}

// Solve until a press adds no line (at most limit presses).
void SolveToEnd(Sheet &sheet, int limit = 20)
{
    // The last press is the one that adds no line, so it has already drawn the end message by the
    // time this returns; firstLineThenAnswer relies on finding that message exactly once. Reaching
    // the limit returns quietly, so the caller's own checks must notice an unfinished solution.
    for (int press = 0; press < limit; ++press) {
        const int lines = sheet.LineCount();
        sheet.Solve();
        if (sheet.LineCount() == lines)
            return;
    }
}

// The value of the line's expression.
double ValueOf(const Tree_Object *line)
{
    // No variable values are supplied, which is enough here because the lines hold only numbers.
    return EqualityCheck::EvaluateAt(line->root, {});
}

// Gives null when the page has no line or its first line has no explanation, so the result needs a
// check before it is used.
const Explanation *FirstStep(const Sheet &sheet)
{
    const Tree_Object *first = sheet.page->data->FirstLine();
    return first && !first->explanations.empty() ? Explanation::Of(first, 0) : nullptr;
}

// Replaces the shared package table with just these entries. Because it clears first, further
// entries such as type/Trig must be set after the call, and cleanup() empties the table again so
// nothing reaches the next test.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve",
                             "action/SolveAll", "wizard/geometry"})
        PackageValues()[QLatin1String(name)] = true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for its namesake, which then runs once per row, with cleanup() after each run.
class TestSupplementComplement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstLineThenAnswer_data();
    void firstLineThenAnswer();
    void paragraphOfTheFirstLine_data();
    void paragraphOfTheFirstLine();
    void refusedAngles_data();
    void refusedAngles();
    void endOfTheSolution();
    void savedWorksheetReopens_data();
    void savedWorksheetReopens();
    void angleGoesToTheOtherTopic_data();
    void angleGoesToTheOtherTopic();
    void printsTheForm_data();
    void printsTheForm();
    void clearingAndQuestions_data();
    void clearingAndQuestions();
    void inTheWindow_data();
    void inTheWindow();
    void refusedAngleTakesTheNextKeys();
    void selectAllStaysInTheAngleBox();

private:
    // A member rather than a local, so the folder that holds the redirected user settings exists
    // until the last test has run.
    QTemporaryDir home;
};

void TestSupplementComplement::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // redirected settings.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
}

void TestSupplementComplement::cleanup()
{
    // Objects released with deleteLater() wait for the event loop, which may not run between two
    // rows. Sending the events here deletes them before the next row starts, and while the package
    // values are still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PackageValues().clear();
}

// The rows pair the text typed with the text of the first line, the text of the last line and the
// number both lines must be worth.
void TestSupplementComplement::firstLineThenAnswer_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("unit"); // 0 degrees, 1 radians
    QTest::addColumn<bool>("real"); // Real arithmetic
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("value");
    QTest::newRow("supplement of 30") << kSupplement << 0 << false << "30" << "180 - 30" << "150"
                                      << 150.0;
    // Both ends of the range are accepted: 0 gives 180 and, in the next row, 180 gives 0.
    QTest::newRow("supplement of 0") << kSupplement << 0 << false << "0" << "180 - 0" << "180"
                                     << 180.0;
    QTest::newRow("supplement of 180") << kSupplement << 0 << false << "180" << "180 - 180" << "0"
                                       << 0.0;
    // Exact arithmetic ends in a fraction: 180 - 195/2 = 360/2 - 195/2 = 165/2. The next row has
    // the same angle in real arithmetic and ends in 82.5.
    QTest::newRow("supplement of 97.5") << kSupplement << 0 << false << "97.5" << "180 - 97.5"
                                        << "165/2" << 82.5;
    QTest::newRow("supplement of 97.5, real") << kSupplement << 0 << true << "97.5"
                                              << "180 - 97.5" << "82.5" << 82.5;
    QTest::newRow("complement of 90") << kComplement << 0 << false << "90" << "90 - 90" << "0"
                                      << 0.0;
    // The typed expression is worked out before the first line is built, so the line reads 90 - 45
    // and not 90 - 90/2.
    QTest::newRow("complement of 90/2") << kComplement << 0 << false << "90/2" << "90 - 45"
                                        << "45" << 45.0;
    // A fraction without an exact decimal stays a fraction.
    QTest::newRow("complement of 1/3") << kComplement << 0 << false << "1/3" << "90 - 1/3"
                                       << "269/3" << 90.0 - 1.0 / 3.0;
    // 1/4 has an exact decimal, so the first line shows 0.25, yet the answer is again a fraction:
    // 360/4 - 1/4 = 359/4.
    QTest::newRow("complement of 1/4") << kComplement << 0 << false << "1/4" << "90 - 0.25"
                                       << "359/4" << 89.75;
    // In radians the straight angle is the decimal 3.14, not pi, so an angle of 3.14 is still in
    // range and leaves exactly 0.
    QTest::newRow("radian supplement of 3.14") << kSupplement << 1 << false << "3.14"
                                               << "3.14 - 3.14" << "0" << 0.0;
    // 3.14 - 1 = 2.14 = 214/100, which reduces to 107/50.
    QTest::newRow("radian supplement of 1") << kSupplement << 1 << false << "1" << "3.14 - 1"
                                            << "107/50" << 2.14;
    QTest::newRow("radian supplement of 1, real") << kSupplement << 1 << true << "1"
                                                  << "3.14 - 1" << "2.14" << 2.14;
    // The right angle in radians is 1.57, half of 3.14, and is itself accepted.
    QTest::newRow("radian complement of 1.57") << kComplement << 1 << false << "1.57"
                                               << "1.57 - 1.57" << "0" << 0.0;
    QTest::newRow("radian complement of 0.5") << kComplement << 1 << false << "0.5"
                                              << "1.57 - 0.5" << "107/100" << 1.07;
    // clang-format on
}

// Checks a solution at its two ends: the line the wizard writes on the first press, and the line
// the engine reaches after the further presses.
void TestSupplementComplement::firstLineThenAnswer()
{
    QFETCH(int, topic);
    QFETCH(int, unit);
    QFETCH(bool, real);
    QFETCH(QString, angle);
    QFETCH(QString, first);
    QFETCH(QString, answer);
    QFETCH(double, value);
    Sheet sheet(topic, unit);
    // Set before the first press, so that the whole solution is worked in the row's arithmetic.
    sheet.page->data->EditSettings().realArithmetic = real;
    TypeAngle(sheet, angle);
    // Shows that the box accepted every key; a dropped character would otherwise surface later as
    // a puzzling first line.
    QCOMPARE(sheet.wizard->angleBox->text(), angle);
    sheet.Solve();
    QCOMPARE(sheet.Lines(), QStringList{first});
    QVERIFY(sheet.Messages().isEmpty());
    // The first line stands for the answer: the constant minus the angle.
    QVERIFY(EqualityCheck::SameValue(ValueOf(sheet.page->data->FirstLine()), value));
    const Tree_Object *firstLine = sheet.page->data->FirstLine();
    QCOMPARE(firstLine->originX, sheet.page->leftMargin);
    // The new line is also the current one, which paragraphOfTheFirstLine depends on when it asks
    // about explanations.
    QCOMPARE(sheet.page->data->currentIndex, 0);
    SolveToEnd(sheet);
    QCOMPARE(sheet.Lines(true).last(), answer);
    // Compared as a number as well as text, so 165/2 and 82.5 both have to match the row's value
    // of 82.5.
    QVERIFY(EqualityCheck::SameValue(ValueOf(sheet.page->data->LastLine()), value));
    // Each further press is answered with 46 and adds nothing.
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    // The sheet's check gathers its failures while the solution runs; joining them prints the
    // whole list instead of a bare false.
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

// The expected paragraphs are compared character by character, tags and spaces included. Degrees
// carry a raised o and radians carry no sign; the supplement links to ANGLE and the complement to
// ACUTE_ANGLE.
void TestSupplementComplement::paragraphOfTheFirstLine_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("html");
    QTest::newRow("supplement in degrees")
        << kSupplement << 0
        << "<center><p>For any <a href = \"#ANGLE\">angle</a> <b>A</b> between "
           "<b>0<sup>o</sup></b> and <b>180<sup>o</sup></b>,</p><p>the supplement of <b>A</b> is "
           "<b>180<sup>o</sup> - A</b>.</p></center>";
    QTest::newRow("supplement in radians")
        << kSupplement << 1
        << "<center><p>For any <a href = \"#ANGLE\">angle</a> <b>A</b> between <b>0</b> and "
           "<b>3.14</b>,</p><p>the supplement of <b>A</b> is <b>3.14 - A</b>.</p></center>";
    QTest::newRow("complement in degrees")
        << kComplement << 0
        << "<center><p>The complement of an <a href = \"#ACUTE_ANGLE\">acute angle</a> "
           "<b>A</b></p><p>is the angle <b>90<sup>o</sup> - A</b>.</p></center>";
    QTest::newRow("complement in radians")
        << kComplement << 1
        << "<center><p>The complement of an <a href = \"#ACUTE_ANGLE\">acute angle</a> "
           "<b>A</b></p><p>is the angle <b>1.57 - A</b>.</p></center>";
    // clang-format on
}

// The angle 1 lies in range for the four rows, the tightest limit being 1.57. The paragraph speaks
// of A and not of the typed number, so one angle serves them all.
void TestSupplementComplement::paragraphOfTheFirstLine()
{
    QFETCH(int, topic);
    QFETCH(int, unit);
    QFETCH(QString, html);
    Sheet sheet(topic, unit);
    TypeAngle(sheet, QStringLiteral("1"));
    sheet.Solve();
    QCOMPARE(sheet.page->data->FirstLine()->explanations.size(), size_t(1));
    const Explanation *step = FirstStep(sheet);
    QVERIFY(step);
    QCOMPARE(step->html, html);
    // The explanation points at the root, that is, at the whole expression of the line rather than
    // a part of it.
    QCOMPARE(step->target, sheet.page->data->FirstLine()->root);
    // The wizard explains the first line itself; the engine the others.
    QVERIFY(sheet.wizard->ExplanationNeeded());
    // The second press adds a line made by the engine. That line is then made current before the
    // wizard is asked again, since the first answer was given with the first line current.
    sheet.Solve();
    sheet.page->data->SetCurrentIndex(sheet.page->data->LastIndex());
    QVERIFY(!sheet.wizard->ExplanationNeeded());
    QVERIFY(!sheet.page->data->LastLine()->explanations.empty());
}

// The message depends on topic and unit together: 171 and 172 for the supplement and complement in
// degrees, 218 and 219 for the same two in radians.
void TestSupplementComplement::refusedAngles_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("message");
    QTest::newRow("supplement of 180.5") << kSupplement << 0 << "180.5" << 171;
    QTest::newRow("supplement of 181") << kSupplement << 0 << "181" << 171;
    QTest::newRow("supplement of -0.5") << kSupplement << 0 << "-0.5" << 171;
    // A division by zero has no usable value and is answered with the same range message, not one
    // of its own.
    QTest::newRow("supplement of 5/0") << kSupplement << 0 << "5/0" << 171;
    QTest::newRow("complement of 90.5") << kComplement << 0 << "90.5" << 172;
    // The value is what counts, not its parts: 181/2 is 90.5, just above 90.
    QTest::newRow("complement of 181/2") << kComplement << 0 << "181/2" << 172;
    QTest::newRow("complement of 0/0") << kComplement << 0 << "0/0" << 172;
    QTest::newRow("radian supplement of 3.15") << kSupplement << 1 << "3.15" << 218;
    QTest::newRow("radian supplement of -0.5") << kSupplement << 1 << "-0.5" << 218;
    // 180 is accepted in degrees but refused here, so the limit has to follow the page's unit.
    QTest::newRow("radian supplement of 180") << kSupplement << 1 << "180" << 218;
    QTest::newRow("radian complement of 1.6") << kComplement << 1 << "1.6" << 219;
    QTest::newRow("radian complement of 5/0") << kComplement << 1 << "5/0" << 219;
    // clang-format on
}

// A refusal must give one message and leave the page without a line, and must not block the next
// attempt.
void TestSupplementComplement::refusedAngles()
{
    QFETCH(int, topic);
    QFETCH(int, unit);
    QFETCH(QString, angle);
    QFETCH(int, message);
    Sheet sheet(topic, unit);
    TypeAngle(sheet, angle);
    sheet.Solve();
    QCOMPARE(sheet.Messages(), QStringList{MessageText(message)});
    QCOMPARE(sheet.LineCount(), 0);
    // The box may be edited again, and a good angle solves.
    QVERIFY(sheet.wizard->inputsEditable);
    sheet.wizard->angleBox->setText(QStringLiteral("1"));
    // Drops the refusal recorded above, so the empty list checked below speaks only for the second
    // press.
    sheet.Forget();
    sheet.Solve();
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(sheet.Messages().isEmpty());
}

// SolveAll goes from an empty page to the answer in one call and reports the end once. A single
// press afterwards repeats the message without adding a line.
void TestSupplementComplement::endOfTheSolution()
{
    Sheet sheet(kSupplement);
    TypeAngle(sheet, QStringLiteral("30"));
    sheet.SolveAll();
    QCOMPARE(sheet.Lines(true), (QStringList{"180 - 30", "150"}));
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    const int lines = sheet.LineCount();
    sheet.Forget();
    sheet.Solve();
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    // The steps are the wizard's own: none can be edited.
    sheet.Forget();
    // The second argument is the line's index, so lines - 1 belongs to the last line. The refusal
    // shows as a false result, message 200 and an unchanged line count.
    QVERIFY(!sheet.wizard->StepChangeRequest(sheet.page->data->LastLine(), lines - 1));
    QCOMPARE(sheet.Messages(), QStringList{MessageText(200)});
    QCOMPARE(sheet.LineCount(), lines);
}

void TestSupplementComplement::savedWorksheetReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("angle");
    QTest::newRow("supplement in degrees") << kSupplement << 0 << "30";
    QTest::newRow("complement in radians") << kComplement << 1 << "0.5";
    QTest::newRow("complement of a fraction") << kComplement << 0 << "90/2";
    // clang-format on
}

// Solves a problem, saves the page to XML and loads that element into a second sheet, which must
// then show the same angle and lines.
void TestSupplementComplement::savedWorksheetReopens()
{
    QFETCH(int, topic);
    QFETCH(int, unit);
    QFETCH(QString, angle);
    Sheet saved(topic, unit, 4);
    TypeAngle(saved, angle);
    SolveToEnd(saved);
    QDomDocument document;
    const QDomElement page = saved.Save(document);
    // The type attribute holds the topic's title as text, so rewording a title changes what is
    // written to files.
    QCOMPARE(page.attribute(QStringLiteral("type")),
             topic == kSupplement ? QStringLiteral("Supplement of an angle")
                                  : QStringLiteral("Complement of an angle"));
    const QDomElement values = page.firstChildElement(QStringLiteral("values"));
    // The angle is saved as typed: 90/2 stays 90/2 although the first line shows 45.
    QCOMPARE(values.attribute(QStringLiteral("angle")), angle);
    // The count element must come directly after the values and agree with the number of lines on
    // the page.
    QCOMPARE(values.nextSiblingElement().tagName(), QStringLiteral("count"));
    QCOMPARE(values.nextSiblingElement().text().toInt(), saved.LineCount());

    // Opened on a page of the other unit and level: the file's own apply.
    Sheet opened(topic, 1 - unit, 2);
    QVERIFY(opened.Load(page));
    QCOMPARE(opened.wizard->angleBox->text(), angle);
    // The sheet was built with 1 - unit, which turns 0 into 1 and 1 into 0, so this holds only if
    // loading replaced the unit.
    QCOMPARE(opened.page->data->UserSettings().angleUnit, unit);
    QCOMPARE(opened.Lines(), saved.Lines());
    QVERIFY(opened.Messages().isEmpty());
}

void TestSupplementComplement::angleGoesToTheOtherTopic_data()
{
    // clang-format off
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("supplement to complement") << kSupplement << kComplement;
    QTest::newRow("complement to supplement") << kComplement << kSupplement;
    QTest::newRow("supplement to supplement") << kSupplement << kSupplement;
    // clang-format on
}

// Carries an angle from a solved page to a new one by way of WizardData, also between two pages of
// the same topic.
void TestSupplementComplement::angleGoesToTheOtherTopic()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Sheet source(from);
    // Nothing has been typed or solved yet, so there is no angle to offer, even to a matching
    // topic.
    QVERIFY(!source.wizard->CanReuseData(WizardType(to)));
    TypeAngle(source, QStringLiteral("40"));
    source.Solve();
    QVERIFY(source.wizard->CanReuseData(WizardType(to)));
    // Topics outside the pair are refused even though the page now has an angle to give.
    for (const int other : {55, 56, 63})
        QVERIFY(!source.wizard->CanReuseData(WizardType(other)));
    // Inspected before it is passed to the seeded sheet; the test neither deletes it nor uses it
    // afterwards.
    WizardData *data = source.wizard->CreateWizardData();
    QCOMPARE(static_cast<int>(data->topic), from);
    QCOMPARE(data->values, QStringList{"40"});
    // Only the angle travels, without a step of the solution, so the new page below starts with no
    // lines and needs a press of its own.
    QVERIFY(!data->savedStep);

    Sheet seeded(to, 0, 2, data);
    QCOMPARE(seeded.wizard->angleBox->text(), QStringLiteral("40"));
    QCOMPARE(seeded.LineCount(), 0);
    seeded.Solve();
    QCOMPARE(seeded.Lines(), QStringList{to == kSupplement ? "180 - 40" : "90 - 40"});

    // Data of another topic leaves the box empty.
    auto *other = new WizardData(WizardType(55));
    WizardData::AddValue(other, QStringLiteral("7"));
    // The data does hold a value, 7, so an empty box shows that the topic is checked before the
    // value is taken.
    Sheet unrelated(to, 0, 2, other);
    QCOMPARE(unrelated.wizard->angleBox->text(), QString());
}

void TestSupplementComplement::printsTheForm_data()
{
    // clang-format off
    QTest::addColumn<bool>("colour");
    QTest::newRow("colour printer") << true;
    QTest::newRow("grey scale printer") << false;
    // clang-format on
}

// Measures the printed form by counting red and dark ink, first with an empty box and then with an
// angle in it.
void TestSupplementComplement::printsTheForm()
{
    QFETCH(bool, colour);
    Sheet sheet(kComplement);
    // The baseline: title and prompt print even without an angle, so only the difference from this
    // can be credited to the typed text.
    const TestSupport::PrintedInk empty = TestSupport::PrintFormInk(sheet.wizard, colour);
    TypeAngle(sheet, QStringLiteral("45"));
    const TestSupport::PrintedInk ink = TestSupport::PrintFormInk(sheet.wizard, colour);
    // Title, prompt and angle in the form's red, or in black.
    QCOMPARE(ink.red > 0, colour);
    QCOMPARE(ink.dark > 0, !colour);
    // The angle's text adds ink.
    QVERIFY(ink.red + ink.dark > empty.red + empty.dark);

    // The first line goes below its printed explanation, and back.
    sheet.Solve();
    // The line's position is written by PlaceFirstStep, which moves it down to 200 and leaves it
    // at the left margin.
    Tree_Object *first = sheet.page->data->FirstLine();
    sheet.wizard->PlaceFirstStep();
    QCOMPARE(first->originY, 200);
    QCOMPARE(first->originX, sheet.page->leftMargin);
}

// An answer of 0 means that no question is expected and none is queued. The result column is what
// the wizard's method must return.
void TestSupplementComplement::clearingAndQuestions_data()
{
    // clang-format off
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("new problem") << "clear" << true << 0 << true;
    QTest::newRow("visibility without lines") << "visibility" << false << 0 << true;
    QTest::newRow("visibility, Yes") << "visibility" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("visibility, No") << "visibility" << true << int(QMessageBox::No) << false;
    QTest::newRow("settings, Yes") << "settings" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("settings, No") << "settings" << true << int(QMessageBox::No) << false;
    // clang-format on
}

void TestSupplementComplement::clearingAndQuestions()
{
    QFETCH(QString, operation);
    QFETCH(bool, lines);
    QFETCH(int, answer);
    QFETCH(bool, result);
    Sheet sheet(kSupplement);
    TypeAngle(sheet, QStringLiteral("30"));
    if (lines)
        SolveToEnd(sheet);
    const int count = sheet.LineCount();
    // SolveToEnd has left the end message in the record; without this the count of one message
    // below would be wrong.
    sheet.Forget();
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    if (operation == QLatin1String("clear")) {
        sheet.page->NewProblem();
        QCOMPARE(sheet.LineCount(), 0);
        QCOMPARE(sheet.wizard->angleBox->text(), QString());
        QVERIFY(sheet.wizard->inputsEditable);
        // The box is empty at this press, and the sheet is still expected to get a line. In the
        // window the Solve action stays disabled until an angle is typed.
        sheet.Solve();
        QCOMPARE(sheet.LineCount(), 1);
        return;
    }
    const bool visibility = operation == QLatin1String("visibility");
    // Both methods ask before the lines are lost and return whether the change may go ahead.
    QCOMPARE(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange(),
             result);
    // With no lines there is nothing to lose, so the change is allowed without a question.
    if (!lines) {
        QVERIFY(sheet.Messages().isEmpty());
        return;
    }
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY(sheet.Messages().first().startsWith(MessageText(visibility ? 269 : 268)));
    // Yes removes the lines and No keeps every one. The typed angle survives either answer, unlike
    // after NewProblem.
    QCOMPARE(sheet.LineCount(), result ? 0 : count);
    QCOMPARE(sheet.wizard->angleBox->text(), QStringLiteral("30"));
    if (result)
        QVERIFY(sheet.wizard->inputsEditable);
}

void TestSupplementComplement::inTheWindow_data()
{
    // clang-format off
    QTest::addColumn<bool>("trig");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("geometry") << false << "Geometry";
    QTest::newRow("geometry and trigonometry") << true << "Geometry and Trigonometry";
    // clang-format on
}

// Takes one angle through the whole program: start a topic, solve, explain, reuse the angle on a
// second page, save, and reopen in another window.
void TestSupplementComplement::inTheWindow()
{
    QFETCH(bool, trig);
    QFETCH(QString, chapter);
    SetPackage();
    // Comes after SetPackage, which would clear it, and before the chapters are built, whose title
    // is expected to follow it.
    PackageValues()[QStringLiteral("type/Trig")] = trig;
    TestSupport::MessageBoxRecorder recorder;
    // The windows are given only the address of this list. It is declared before them and so
    // destroyed after them.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    // Factories are found by either wording: this one by the short title that is also saved in
    // files, the next by its "Find the" sentence.
    WizardFactory *supplement =
        findWizardFactory(QStringLiteral("Supplement of an angle"), chapters);
    WizardFactory *complement =
        findWizardFactory(QStringLiteral("Find the complement of an angle"), chapters);
    QVERIFY(supplement && complement);
    QCOMPARE(static_cast<int>(supplement->topic()), kSupplement);
    QCOMPARE(static_cast<int>(complement->topic()), kComplement);
    bool listed = false;
    // Compares addresses, so the factory found above must be the very object held by the chapter
    // with the expected title.
    for (const WizardChapter &each : chapters)
        for (const auto &entry : each.factories)
            if (entry.get() == supplement)
                listed = each.title == chapter;
    QVERIFY(listed);

    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Find the supplement of an angle")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    // Solve waits for an angle.
    QVERIFY(!window->Actions().solveStep->isEnabled());
    // Asks the window for its focus widget, which Qt remembers even while the window is not
    // active; QApplication::focusWidget() would need an active window.
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(wizard->angleBox));
    QTest::keyClicks(wizard->angleBox, QStringLiteral("30"));
    QVERIFY(window->Actions().solveStep->isEnabled());
    window->SimplifyAll();
    QCOMPARE(TestSupport::LineText(page->data->LastLine()->root), QStringLiteral("150"));
    QCOMPARE(recorder.texts(), QStringList{MessageText(46)});
    // Back to the first line, the one the wizard explains itself, before the explanation is
    // opened.
    page->data->SetCurrentIndex(0);
    window->Explanation();
    QVERIFY(page->explainPanel);
    page->CloseExplanation();

    // A new complement worksheet is offered the supplement's angle.
    TestSupport::ModalDriver driver;
    // Has to be set up before OpenWorkspaceTabs, because a modal dialog keeps that call from
    // returning until something closes it. The callback picks the second entry of the worksheet
    // box and presses OK.
    driver.Then("WizardSelectionWidget", [](QWidget *widget) {
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        dialog->worksheetBox->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    window->OpenWorkspaceTabs(complement);
    QVERIFY(driver.Finished());
    Paper *second = window->CurrentPage();
    QVERIFY(second && second != page);
    auto *seeded = dynamic_cast<W *>(second->wizard);
    QVERIFY(seeded);
    QCOMPARE(seeded->angleBox->text(), QStringLiteral("30"));
    // The angle has been copied over but not solved, so the first line appears only after the
    // press below.
    QVERIFY(second->data->lines.empty());
    window->Simplify();
    QCOMPARE(TestSupport::LineText(second->data->FirstLine()->root), QStringLiteral("90 - 30"));

    // Saved and opened again as a worksheet file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("angles.qvw"));
    window->WriteWorkspaceFile(file);
    std::unique_ptr<ApplicationWindow> reopened = TestSupport::StartedWindow();
    reopened->SetWizardCatalogue(&chapters);
    // Forgets the end message from the first window, so the last check covers only what reopening
    // the file shows.
    recorder.clear();
    reopened->OpenFile(file, QString(), QString(), false);
    QCOMPARE(reopened->PageCount(), 2);
    auto *first = dynamic_cast<W *>(reopened->PageAt(0)->wizard);
    QVERIFY(first);
    QCOMPARE(first->angleBox->text(), QStringLiteral("30"));
    // Each page comes back as far as it was solved: the supplement up to 150, the complement with
    // its single line.
    QCOMPARE(TestSupport::LineText(reopened->PageAt(0)->data->LastLine()->root),
             QStringLiteral("150"));
    QCOMPARE(static_cast<int>(reopened->PageAt(1)->data->lines.size()), 1);
    QVERIFY(recorder.texts().isEmpty());
}

// Checks the keyboard focus after a refusal in a real window, where keys reach the angle box only
// if it has the focus.
void TestSupplementComplement::refusedAngleTakesTheNextKeys()
{
    SetPackage();
    TestSupport::MessageBoxRecorder recorder;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Find the supplement of an angle")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chooser has closed: the main window takes the keys again.
    QApplication::setActiveWindow(window.get());
    // QApplication::focusWidget() is null while no window of the program is active, and the keys
    // below are sent to whatever it returns.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    // The keys go where the keyboard sends them: the focused widget.
    const auto type = [](const QString &keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
    };
    type(QStringLiteral("200"));
    QCOMPARE(wizard->angleBox->text(), QStringLiteral("200"));
    window->Simplify();
    QCOMPARE(recorder.texts().size(), 1);
    QVERIFY(recorder.texts().first().startsWith(
        QStringLiteral("The angle should be between 0 and 180")));
    QVERIFY(page->data->lines.empty());
    // Back in the box to mend the angle.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->angleBox));
    // Two Backspaces turn 200 into 2, and the 5 then makes 25. This works only if the refusal
    // leaves the cursor at the end with nothing selected; a selection would vanish at the first
    // Backspace.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    type(QStringLiteral("5"));
    QCOMPARE(wizard->angleBox->text(), QStringLiteral("25"));
    window->Simplify();
    QCOMPARE(TestSupport::LineText(page->data->FirstLine()->root), QStringLiteral("180 - 25"));
    // The record was not cleared, so a count still at one means that the mended angle drew no
    // message.
    QCOMPARE(recorder.texts().size(), 1);
}

// The same shortcut has two meanings, decided by the focus: select the text inside the angle box,
// open the topic chooser elsewhere on the page.
void TestSupplementComplement::selectAllStaysInTheAngleBox()
{
    SetPackage();
    TestSupport::MessageBoxRecorder recorder;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Find the complement of an angle")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->angleBox));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    // Ctrl+A selects the angle, as in any text field; the chooser stays shut.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!TestSupport::ShownChooser(*window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->angleBox));
    QCOMPARE(wizard->angleBox->selectedText(), QStringLiteral("30"));
    // Typing replaces the selection, so the box reads 45; had nothing been selected, it would read
    // 3045.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    QCOMPARE(wizard->angleBox->text(), QStringLiteral("45"));
    // Outside the box Ctrl+A opens the chooser as before.
    page->setFocus();
    QVERIFY(TestSupport::OpenChooser(*window, TestSupport::ChooserRoad::Shortcut));
    // The chooser is fetched again here, which relies on the check above that it did open.
    TestSupport::ShownChooser(*window)->close();
    QVERIFY(recorder.texts().isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSupplementComplement)
#include "tst_supplementcomplement.moc"
