// The unit-conversion wizard through its page: the lists and their factors, the first line and
// its explanation, the product evaluated, the questions before a solution goes, saving and
// reopening, printing, and both pre-algebra wizards opened from the topic chooser.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/ConicSheet.h"
#include "support/PreAlgebraSheet.h"
#include "support/TestSupport.h"
#include "support/TextRecorder.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/prealgebra/WizardPreAlgebra.h"
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"
#include "wizard/prealgebra/WizardPreAlgebraConvertUnitsExplanation.h"

#include <QComboBox>
#include <QDomDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using TestSupport::PreAlgebraSheet;
using Converter = WizardPreAlgebraConvertUnits;

namespace {

// The topic number of the conversion wizard. PreAlgebraSheet takes it to build the page, and
// relatedWorksheetGivesItsQuantity() finds the same number in the data the wizard hands on.
const int kConversion = 52;

// The user picks the list's item at position.
void Choose(QComboBox *list, int position)
{
    // QComboBox sends activated only for a choice made by the user, so setting the index in code
    // is not enough: the signal is sent by hand. The index goes first, so that a slot sees the
    // list already standing at the new position.
    list->setCurrentIndex(position);
    emit list->activated(position);
}

// A conversion page with the quantity and both units chosen as a user chooses them.
struct Conversion
{
    // The parameter to is a position in the to-list, not a unit number. That list leaves out the
    // from-unit, so from 1 and to 1 mean centimeters to feet, although feet are unit 2. Position 0
    // in either list is " - Select - ", which stands for no choice.
    Conversion(const QString &quantity, int from, int to, int visibility = 4)
        : sheet(kConversion, {}, visibility)
    {
        // The from-unit must be chosen first: the to-list holds nothing but " - Select - " until
        // then, and a later change of the from-unit fills it anew.
        Choose(sheet.converter->fromCombo, from);
        Choose(sheet.converter->toCombo, to);
        sheet.converter->valueBox->setText(quantity);
        // The quantity is set in code, not typed, and Refresh() follows once all three inputs are
        // in place. Tests such as converted() count on the solve actions being right as soon as
        // the constructor returns.
        sheet.converter->Refresh();
    }
    // Tests keep references into this page, such as conversion.sheet, so the Conversion itself has
    // to stay a named local for as long as they use them.
    PreAlgebraSheet sheet;
};

// The texts in list order, the " - Select - " entry included, so item i here is what Choose(list,
// i) picks.
QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row. Tests build their own pages, so none
// depends on what another left behind.
class TestWizardConvertUnits : public QObject
{
    Q_OBJECT

private slots:
    void listsOfUnits();
    void everyPairHasItsFactor();
    void converted_data();
    void converted();
    void singularNames_data();
    void singularNames();
    void solveActionsNeedAQuantityAndBothUnits();
    void fromChangeBeforeSolving();
    void fromChangeOfASolvedConversion_data();
    void fromChangeOfASolvedConversion();
    void toChangeOfASolvedConversion_data();
    void toChangeOfASolvedConversion();
    void clearingEmptiesTheForm();
    void refusedQuantity_data();
    void refusedQuantity();
    void savedWorksheetReopens_data();
    void savedWorksheetReopens();
    void toPositionBeyondTheList();
    void relatedWorksheetGivesItsQuantity();
    void printedForm_data();
    void printedForm();
    void chooserOpensTheWizards_data();
    void chooserOpensTheWizards();
};

// Starts with an untouched page and then picks from-units of two groups, checking that the to-list
// is rebuilt at each choice from the group of the from-unit, without that unit itself.
void TestWizardConvertUnits::listsOfUnits()
{
    PreAlgebraSheet sheet(kConversion);
    Converter *wizard = sheet.converter;
    // The order is the numbering of the units used throughout: position 1 is centimeters and 17 is
    // seconds. Units 1 to 8 are lengths, 9 to 13 weights and 14 to 17 times. A unit moved here
    // changes what the numbers in the other tests mean.
    const QStringList units = {"centimeters (cm)",
                               "feet",
                               "inches",
                               "kilometers (km)",
                               "miles",
                               "millimeters (mm)",
                               "meters (m)",
                               "yards",
                               "grams (g)",
                               "kilograms (kg)",
                               "milligrams (mg)",
                               "ounces",
                               "pounds",
                               "days",
                               "hours (h)",
                               "minutes (min)",
                               "seconds (s)"};
    QCOMPARE(Items(wizard->fromCombo), QStringList{" - Select - "} + units);
    // With no from-unit there is nothing to offer, so the to-list has its first entry alone and is
    // disabled.
    QCOMPARE(Items(wizard->toCombo), QStringList{" - Select - "});
    QVERIFY(!wizard->toCombo->isEnabled());
    QVERIFY(!sheet.window.solveActions);
    // The form's places.
    QCOMPARE(wizard->valueBox->geometry(), QRect(200, 101, 80, 24));
    QCOMPARE(wizard->fromCombo->geometry(), QRect(300, 100, 150, 25));
    QCOMPARE(wizard->toCombo->geometry(), QRect(500, 100, 150, 25));
    // The quantity box and the two lists take the keyboard focus in turn, with the from-list in
    // the middle.
    QCOMPARE(wizard->focusChain.size(), 3);
    QCOMPARE(wizard->focusChain.at(1).data(), static_cast<QWidget *>(wizard->fromCombo));
    TextRecorder painted;
    {
        // The painter lives in its own block so that it has finished with the recorder before the
        // recorded texts are read.
        QPainter painter(&painted);
        wizard->PaintTexts(&painter);
    }
    QCOMPARE(painted.Texts(), (QStringList{"Conversion of units", "Convert", "to"}));
    QCOMPARE(painted.items.at(0).baseline, QPoint(100, 50));
    QCOMPARE(painted.items.at(1).baseline, QPoint(100, 120));
    QCOMPARE(painted.items.at(2).baseline, QPoint(470, 120));
    // Unit 2 is feet, so the seven other lengths remain. From here on inches stand at position 2,
    // not 3, because feet are missing before them.
    Choose(wizard->fromCombo, 2);
    QVERIFY(wizard->toCombo->isEnabled());
    QCOMPARE(Items(wizard->toCombo),
             (QStringList{" - Select - ", "centimeters (cm)", "inches", "kilometers (km)", "miles",
                          "millimeters (mm)", "meters (m)", "yards"}));
    // Unit 16 is minutes. The list shrinks from seven units to three, so nothing of the former
    // group may be left in it.
    Choose(wizard->fromCombo, 16);
    QCOMPARE(Items(wizard->toCombo),
             (QStringList{" - Select - ", "days", "hours (h)", "seconds (s)"}));
    // Taking the from-unit back disables the to-list again, as on a new page.
    Choose(wizard->fromCombo, 0);
    QVERIFY(!wizard->toCombo->isEnabled());
}

// Checks Converter::Factor for all 17 x 17 ordered pairs against sizes worked out independently,
// then pins a few factors as text, since two different spellings can give the same number.
void TestWizardConvertUnits::everyPairHasItsFactor()
{
    // Every ordered pair of one group has a factor, exact to the
    // definitions of the units (1 inch = 2.54 cm, 1 foot = 12 inches,
    // 1 yard = 3 feet, 1 mile = 1760 yards, 1 pound = 0.45359237 kg,
    // 1 ounce = 1/16 pound), written as a decimal or one over a decimal:
    // there and back is 1 to the last digit, and no pair across groups has
    // one.
    const double sizes[] = {0.01, 0.3048, 0.0254,       1000,      1609.344, 0.001, 1,  0.9144, 1,
                            1000, 0.001,  28.349523125, 453.59237, 86400,    3600,  60, 1};
    // Units count from 1, hence sizes[from - 1]. The sizes are in meters for units 1 to 8, in
    // grams for 9 to 13 and in seconds for 14 to 17, so a quotient of two of them has a meaning
    // only within one group.
    for (int from = 1; from <= Converter::kUnitCount; ++from)
        for (int to = 1; to <= Converter::kUnitCount; ++to) {
            // Factor takes two unit numbers. The second is not a to-list position, unlike the
            // argument of Conversion.
            const QString there = Converter::Factor(from, to);
            // Two units belong together when GroupFirst gives the same unit for both.
            const bool sameGroup = Converter::GroupFirst(from) == Converter::GroupFirst(to);
            // A unit to itself has no factor either: an empty text marks that case just as it
            // marks a pair across groups.
            if (from == to || !sameGroup) {
                QVERIFY(there.isEmpty());
                continue;
            }
            // Accepts a plain decimal, alone or under "1/", without needless zeros or an exponent:
            // "1.609344" and "1/0.3048" pass, while "0.50", "012" and "1e-05" do not. It is static
            // so that the expression is built once and not again for each pair.
            static const QRegularExpression exact(
                QStringLiteral("^(1/)?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
            QVERIFY2(exact.match(there).hasMatch(), qPrintable(there));
            // StringToDouble has to read the quotient form too: "1/24" is 0.0416..., not 1.
            const double forth = WizardObject::StringToDouble(there);
            const double back = WizardObject::StringToDouble(Converter::Factor(to, from));
            // Multiplying the two directions must give 1, for example 12 for feet to inches times
            // 1/12 for inches to feet. A factor rounded in one direction alone would be caught
            // here.
            QVERIFY2(forth > 0 && std::fabs(forth * back - 1) < 1e-12,
                     qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
            // How many to-units make one from-unit: for miles to kilometers 1609.344 / 1000 =
            // 1.609344.
            const double expected = sizes[from - 1] / sizes[to - 1];
            // The error is taken relative to the expected value because the factors run from
            // 1/1609344 to 1609344; one absolute bound would be too loose for the small ones.
            QVERIFY2(std::fabs(forth / expected - 1) < 1e-12,
                     qPrintable(QStringLiteral("%1 to %2: %3").arg(from).arg(to).arg(there)));
        }
    // Miles to kilometers is 1609.344/1000, not 1.6093; millimeters to
    // miles one over 1609344; no factor is rounded.
    QCOMPARE(Converter::Factor(5, 4), QStringLiteral("1.609344"));
    QCOMPARE(Converter::Factor(6, 5), QStringLiteral("1/1609344"));
    QCOMPARE(Converter::Factor(7, 2), QStringLiteral("1/0.3048"));
    // One third has no finite decimal, which is why the form "1/3" is needed for the factor to
    // stay exact.
    QCOMPARE(Converter::Factor(2, 8), QStringLiteral("1/3"));
    // An ounce is a sixteenth of a pound: 453.59237 / 16 = 28.349523125 grams, which ends and so
    // is written as a plain decimal.
    QCOMPARE(Converter::Factor(12, 9), QStringLiteral("28.349523125"));
    QCOMPARE(Converter::Factor(15, 14), QStringLiteral("1/24"));
}

// Each row holds the inputs, the tree and explanation expected of the first line, and the number
// and unit expected of the last. The html is compared whole, so a changed word in the explanation
// has to be changed here as well.
void TestWizardConvertUnits::converted_data()
{
    // clang-format off
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // the to-list's position
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("first"); // its tree
    QTest::addColumn<QString>("html");  // the first line's explanation
    QTest::addColumn<double>("value");  // the last line's
    QTest::addColumn<QString>("unit");  // the last line's
    // The same conversions at the lowest and the highest visibility used in these tests: first
    // line, explanation and result must not depend on how many steps are shown.
    for (int level : {0, 4}) {
        const QByteArray at = " at level " + QByteArray::number(level);
        // The factor 1/30.48 enters the tree as a division of two values, not as its rounded
        // decimal. IMAGE1 and IMAGE2 are the names under which the explanation refers to its two
        // pictures.
        QTest::newRow(("15.5 centimeters to feet" + at).constData())
            << "15.5" << 1 << 1 << level
            << "+Multiply(+Value 15.5, +Dive(+Value 1, +Value 30.48))"
            << "<center><p><b>1</b> centimeter equals <b>1/30.48</b> feet.</p><p>In order to find "
               "out how many feet there are in <img source=\"IMAGE2\"> centimeters,</p><p>we "
               "need to multiply <img source=\"IMAGE1\"> by <b>1/30.48</b>.</p></center>"
            << 15.5 / 30.48 << "feet";
        // From days, position 1 is hours. The last line names the unit by its abbreviation, "h",
        // while the explanation spells it out.
        QTest::newRow(("2 days to hours" + at).constData())
            << "2" << 14 << 1 << level << "+Multiply(+Value 2, +Value 24)"
            << "<center><p><b>1</b> day equals <b>24</b> hours.</p><p>In order to find out how "
               "many hours there are in <img source=\"IMAGE2\"> days,</p><p>we need to multiply "
               "<img source=\"IMAGE1\"> by <b>24</b>.</p></center>"
            << 48.0 << "h";
        // 3.5 x 1.609344 = 5.632704. With the factor cut to 1.6093 the result would be 5.63255,
        // far outside the tolerance in converted().
        QTest::newRow(("3.5 miles to kilometers, not 5.63255" + at).constData())
            << "3.5" << 5 << 4 << level << "+Multiply(+Value 3.5, +Value 1.609344)"
            << "<center><p><b>1</b> mile equals <b>1.609344</b> kilometers.</p><p>In order to "
               "find out how many kilometers there are in <img source=\"IMAGE2\"> miles,</p><p>we "
               "need to multiply <img source=\"IMAGE1\"> by <b>1.609344</b>.</p></center>"
            << 5.632704 << "km";
    }
    // With a quantity of 1 the explanation says "foot" after the picture as well, where the next
    // row, with 3, says "feet".
    QTest::newRow("1 foot to inches")
        << "1" << 2 << 2 << 4 << "+Multiply(+Value 1, +Value 12)"
        << "<center><p><b>1</b> foot equals <b>12</b> inches.</p><p>In order to find out how "
           "many inches there are in <img source=\"IMAGE2\"> foot,</p><p>we need to multiply "
           "<img source=\"IMAGE1\"> by <b>12</b>.</p></center>"
        << 12.0 << "inches";
    QTest::newRow("feet to centimeters")
        << "3" << 2 << 1 << 2 << "+Multiply(+Value 3, +Value 30.48)"
        << "<center><p><b>1</b> foot equals <b>30.48</b> centimeters.</p><p>In order to find "
           "out how many centimeters there are in <img source=\"IMAGE2\"> feet,</p><p>we need "
           "to multiply <img source=\"IMAGE1\"> by <b>30.48</b>.</p></center>"
        << 91.44 << "cm";
    // 3 x 1/3 must come out as 1, and then the last line says "yard" in the singular. The
    // explanation keeps "1/3 yards". Yards are position 7 in the list without feet.
    QTest::newRow("3 feet to yards, exactly 1 yard")
        << "3" << 2 << 7 << 2 << "+Multiply(+Value 3, +Dive(+Value 1, +Value 3))"
        << "<center><p><b>1</b> foot equals <b>1/3</b> yards.</p><p>In order to find "
           "out how many yards there are in <img source=\"IMAGE2\"> feet,</p><p>we need "
           "to multiply <img source=\"IMAGE1\"> by <b>1/3</b>.</p></center>"
        << 1.0 << "yard";
    // Pounds are unit 13 but position 4 here: the list for kilograms reads grams, milligrams,
    // ounces, pounds.
    QTest::newRow("kilograms to pounds")
        << "3" << 10 << 4 << 2 << "+Multiply(+Value 3, +Dive(+Value 1, +Value 0.45359237))"
        << "<center><p><b>1</b> kilogram equals <b>1/0.45359237</b> pounds.</p><p>In order to find "
           "out how many pounds there are in <img source=\"IMAGE2\"> kilograms,</p><p>we need "
           "to multiply <img source=\"IMAGE1\"> by <b>1/0.45359237</b>.</p></center>"
        << 3 / 0.45359237 << "pounds";
    // One pound is 453592.37 milligrams, so the result is about 0.0011. It is the smallest value
    // in the table and is held to the absolute bound in converted().
    QTest::newRow("milligrams to pounds")
        << "500" << 11 << 4 << 2 << "+Multiply(+Value 500, +Dive(+Value 1, +Value 453592.37))"
        << "<center><p><b>1</b> miligram equals <b>1/453592.37</b> pounds.</p><p>In order to find "
           "out how many pounds there are in <img source=\"IMAGE2\"> milligrams,</p><p>we need "
           "to multiply <img source=\"IMAGE1\"> by <b>1/453592.37</b>.</p></center>"
        << 500 / 453592.37 << "pounds";
    // A quantity typed as a fraction is turned into its decimal here: the tree holds 0.5, not a
    // division of 1 by 2.
    QTest::newRow("half a day in hours")
        << "1/2" << 14 << 1 << 2 << "+Multiply(+Value 0.5, +Value 24)"
        << "<center><p><b>1</b> day equals <b>24</b> hours.</p><p>In order to find out how "
           "many hours there are in <img source=\"IMAGE2\"> days,</p><p>we need to multiply "
           "<img source=\"IMAGE1\"> by <b>24</b>.</p></center>"
        << 12.0 << "h";
    // The minus is the sign of the value node and not part of its number, hence "-Value 90". It
    // has to survive to the result: -90 / 60 = -1.5.
    QTest::newRow("minus 90 minutes in hours")
        << "-90" << 16 << 2 << 2 << "+Multiply(-Value 90, +Dive(+Value 1, +Value 60))"
        << "<center><p><b>1</b> minute equals <b>1/60</b> hours.</p><p>In order to find out "
           "how many hours there are in <img source=\"IMAGE2\"> minutes,</p><p>we need to "
           "multiply <img source=\"IMAGE1\"> by <b>1/60</b>.</p></center>"
        << -1.5 << "h";
    // clang-format on
}

// Solves one row step by step, checking the first line right after the first press and the result
// at the end, then solves the same problem again with a single command and compares the lines.
void TestWizardConvertUnits::converted()
{
    QFETCH(QString, quantity);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, visibility);
    QFETCH(QString, first);
    QFETCH(QString, html);
    QFETCH(double, value);
    QFETCH(QString, unit);
    Conversion conversion(quantity, from, to, visibility);
    PreAlgebraSheet &sheet = conversion.sheet;
    // Both units and a quantity are in place, so solving must be possible before anything is
    // pressed.
    QVERIFY(sheet.window.solveActions);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 1);
    // This pointer is used again after ten more presses, to evaluate the first line, so the
    // solution must grow behind that line without replacing it.
    const Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(TreeText::Write(line->root), first);
    QCOMPARE(line->originY, 200);
    QCOMPARE(line->originX, sheet.page->leftMargin);
    QVERIFY(sheet.converter->ExplanationNeeded());
    // Exactly one explanation belongs to the first line, so index 0 below is valid.
    QCOMPARE(line->explanations.size(), size_t(1));
    const Explanation *step = Explanation::Of(line, 0);
    QCOMPARE(step->metaObject()->className(), "WizardPreAlgebraConvertUnitsExplanation");
    QCOMPARE(step->html, html);
    QCOMPARE(step->pictures.size(), size_t(2));
    // The product evaluated, whatever the problem's arithmetic.
    sheet.page->data->EditSettings().realArithmetic = false;
    // More presses than the solution needs. Those past the end must neither add a line nor show a
    // message, which the later checks of the unit, the value and the messages rely on.
    for (int press = 0; press < 10; ++press)
        sheet.Press();
    QVERIFY(sheet.LineCount() > 1);
    QVERIFY(sheet.page->data->LastLine()->visible);
    // The last line is the quantity in the to-unit: 5.632704 km.
    Node_Object *result = sheet.page->data->LastLine()->root;
    // The result is a product of two factors, the number first and the name of the unit last, so
    // the unit is read from lastChild.
    QCOMPARE(result->type, int(NodeType::Multiply));
    QCOMPARE(result->childCount, 2);
    QCOMPARE(result->lastChild->String(), unit);
    // With the unit's name given the value 1 the product is the bare number, sign included:
    // 5.632704 km gives 5.632704.
    const double number = result->EvaluateSigned(unit, 1.0);
    // The bound is absolute up to 1 and relative above it: 1e-8 for 0.0011 pounds, but about
    // 9.1e-7 for 91.44 cm.
    QVERIFY2(std::fabs(number - value) < 1e-8 * std::max(1.0, std::fabs(value)),
             qPrintable(sheet.Last()));
    // The first line, which holds no unit, must have the same value as the last, so no step in
    // between changed the number.
    QVERIFY(EqualityCheck::SameValue(EqualityCheck::EvaluateAt(line->root, {}), value));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // The end of the solution says nothing.
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join(" | ")));
    // Solve all on a new page makes the same lines in one command.
    Conversion all(quantity, from, to, visibility);
    // The setting belongs to the data of one page, so the second page needs it too; otherwise its
    // lines could differ for that reason alone.
    all.sheet.page->data->EditSettings().realArithmetic = false;
    all.sheet.PressAll();
    QCOMPARE(all.sheet.Lines(), sheet.Lines());
    QVERIFY(all.sheet.Messages().isEmpty());
}

// The singular is needed in "1 foot equals ..." and wherever the quantity or result is 1. The
// names expected here are the same ones that stand in the explanations of converted_data().
void TestWizardConvertUnits::singularNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("singular");
    QTest::newRow("feet") << "feet"
                          << "foot";
    QTest::newRow("inches") << "inches"
                            << "inch";
    QTest::newRow("milligrams") << "milligrams"
                                << "miligram";
    QTest::newRow("days") << "days"
                          << "day";
    QTest::newRow("seconds") << "seconds"
                             << "second";
    // A text the function does not know comes back unchanged. The names in the lists, with the
    // abbreviation in brackets, are such texts, so the abbreviation has to be gone before the
    // singular is asked for.
    QTest::newRow("with its abbreviation") << "hours (h)"
                                           << "hours (h)";
    QTest::newRow("no unit") << "lightyears"
                             << "lightyears";
    // clang-format on
}

void TestWizardConvertUnits::singularNames()
{
    // SingularUnitName is static, so the test needs no page.
    QFETCH(QString, plural);
    QFETCH(QString, singular);
    QCOMPARE(WizardPreAlgebraConvertUnitsExplanation::SingularUnitName(plural), singular);
}

// Adds the three inputs one at a time, then takes the unit and the quantity away again, checking
// after each change whether solving is allowed.
void TestWizardConvertUnits::solveActionsNeedAQuantityAndBothUnits()
{
    PreAlgebraSheet sheet(kConversion);
    sheet.page->show();
    Converter *wizard = sheet.converter;
    // A quantity alone is not enough, and neither is a quantity with a from-unit.
    PreAlgebraSheet::Type(wizard->valueBox, QStringLiteral("15"));
    QVERIFY(!sheet.window.solveActions);
    Choose(wizard->fromCombo, 1);
    QVERIFY(!sheet.window.solveActions);
    // Set to false by hand, so that the check after the choice proves that choosing the to-unit
    // sets it and not that it was true all along.
    sheet.window.wizardMode = false;
    Choose(wizard->toCombo, 1);
    QVERIFY(sheet.window.solveActions);
    // Solving only: the window's graphing and checking stay off.
    QVERIFY(sheet.window.wizardMode);
    // Going back to " - Select - " counts as having no unit and switches solving off again.
    Choose(wizard->toCombo, 0);
    QVERIFY(!sheet.window.solveActions);
    Choose(wizard->toCombo, 2);
    QVERIFY(sheet.window.solveActions);
    // Two presses of Backspace delete both digits of "15". The units are still chosen, so the
    // empty quantity alone must switch solving off.
    QTest::keyClick(wizard->valueBox, Qt::Key_Backspace);
    QTest::keyClick(wizard->valueBox, Qt::Key_Backspace);
    QVERIFY(!sheet.window.solveActions);
    QVERIFY(sheet.Messages().isEmpty());
}

// Without a solution a new from-unit takes effect at once and asks nothing. What is checked is
// what becomes of the to-unit when its list is rebuilt.
void TestWizardConvertUnits::fromChangeBeforeSolving()
{
    // Position 7 in the list for centimeters is yards, the last entry.
    Conversion conversion(QStringLiteral("15"), 1, 7);
    Converter *wizard = conversion.sheet.converter;
    QCOMPARE(wizard->toCombo->currentText(), QStringLiteral("yards"));
    QVERIFY(conversion.sheet.window.solveActions);
    // Grams offer four units: position 7 is gone.
    Choose(wizard->fromCombo, 9);
    QCOMPARE(wizard->toIndex, 0);
    QCOMPARE(wizard->toCombo->currentIndex(), 0);
    // The lost to-unit takes the solve actions with it, although the quantity is still 15.
    QVERIFY(!conversion.sheet.window.solveActions);
    // The same position of another list is another unit.
    Choose(wizard->toCombo, 2);
    // The list without grams and the list without kilograms both have milligrams second, so the
    // unit stays chosen and so does the position.
    Choose(wizard->fromCombo, 10);
    QCOMPARE(wizard->toIndex, 2);
    QCOMPARE(wizard->toCombo->currentText(), QStringLiteral("milligrams (mg)"));
    QVERIFY(conversion.sheet.Messages().isEmpty());
}

// Each row starts from 15.5 centimeters to feet, solved, and changes the from-unit. The columns
// toIndex and toText say where the to-list must stand afterwards.
void TestWizardConvertUnits::fromChangeOfASolvedConversion_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("newFrom");
    QTest::addColumn<int>("toIndex");    // afterwards
    QTest::addColumn<QString>("toText"); // afterwards
    QTest::addColumn<bool>("solved");    // the lines stay
    // The unit is kept, not the position: from inches the list begins with centimeters, then feet,
    // so feet move from position 1 to 2.
    QTest::newRow("Yes, the to-unit is kept") << int(QMessageBox::Yes) << 3 << 2 << "feet" << false;
    // Feet become the from-unit here, and a unit is not offered as its own target, so the to-list
    // falls back to its first entry.
    QTest::newRow("Yes, the to-unit is gone")
        << int(QMessageBox::Yes) << 2 << 0 << " - Select - " << false;
    // Days belong to another group, whose list has no feet.
    QTest::newRow("Yes, another group")
        << int(QMessageBox::Yes) << 14 << 0 << " - Select - " << false;
    QTest::newRow("No") << int(QMessageBox::No) << 3 << 1 << "feet" << true;
    // clang-format on
}

// A change of the from-unit would leave lines that no longer fit the form, so the wizard asks
// first. After Yes the lines go and the new unit stands; after No everything is as it was.
void TestWizardConvertUnits::fromChangeOfASolvedConversion()
{
    QFETCH(int, answer);
    QFETCH(int, newFrom);
    QFETCH(int, toIndex);
    QFETCH(QString, toText);
    QFETCH(bool, solved);
    Conversion conversion(QStringLiteral("15.5"), 1, 1);
    PreAlgebraSheet &sheet = conversion.sheet;
    Converter *wizard = sheet.converter;
    sheet.Press();
    sheet.Press();
    const QStringList lines = sheet.Lines();
    // The question appears while Choose() is still running, so the answer has to be waiting
    // beforehand.
    sheet.recorder.QueueAnswer(answer);
    Choose(wizard->fromCombo, newFrom);
    QCOMPARE(sheet.Messages().size(), 1);
    QVERIFY(sheet.Messages().first().startsWith(MessageText(268)));
    // Either the whole solution goes or none of it: the lines after No are compared with the copy
    // taken before the choice.
    QCOMPARE(sheet.Lines(), solved ? lines : QStringList());
    // After No both the stored index and the list must be back at 1. The list already showed the
    // new unit when the question came, so it has to be set back.
    QCOMPARE(wizard->fromIndex, solved ? 1 : newFrom);
    QCOMPARE(wizard->fromCombo->currentIndex(), solved ? 1 : newFrom);
    QCOMPARE(wizard->toIndex, toIndex);
    QCOMPARE(wizard->toCombo->currentText(), toText);
    // Solving stays possible exactly when a to-unit is left, whatever the answer was.
    QCOMPARE(sheet.window.solveActions, toIndex > 0);
    if (solved || toIndex == 0)
        return;
    // 15.5 inches in feet, solved to its own end.
    sheet.Forget();
    for (int press = 0; press < 5; ++press)
        sheet.Press();
    // Inches to feet divides by 12: 15.5 / 12 = 1.2916..., not the value of the centimeters solved
    // before.
    QVERIFY2(std::fabs(sheet.LastValue() - 15.5 / 12) < 1e-8, qPrintable(sheet.Last()));
    QVERIFY(sheet.Messages().isEmpty());
}

void TestWizardConvertUnits::toChangeOfASolvedConversion_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("agreed");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    // clang-format on
}

// The same question for the other list. The from-unit stays at centimeters, so the to-list is not
// rebuilt and position 2 is inches throughout.
void TestWizardConvertUnits::toChangeOfASolvedConversion()
{
    QFETCH(int, answer);
    QFETCH(bool, agreed);
    Conversion conversion(QStringLiteral("15.5"), 1, 1);
    PreAlgebraSheet &sheet = conversion.sheet;
    Converter *wizard = sheet.converter;
    sheet.Press();
    // Queued before the choice, since the question is answered inside Choose().
    sheet.recorder.QueueAnswer(answer);
    Choose(wizard->toCombo, 2);
    QCOMPARE(sheet.Messages().size(), 1);
    QCOMPARE(sheet.LineCount(), agreed ? 0 : 1);
    // After No the stored index is checked as well as the text shown, because the two could drift
    // apart.
    QCOMPARE(wizard->toIndex, agreed ? 2 : 1);
    QCOMPARE(wizard->toCombo->currentText(), QString(agreed ? "inches" : "feet"));
    if (!agreed)
        return;
    sheet.Forget();
    sheet.Press();
    // The first line must be built from the new factor, 1/2.54; a factor remembered from feet
    // would show 30.48 here.
    QCOMPARE(TreeText::Write(sheet.page->data->FirstLine()->root),
             QStringLiteral("+Multiply(+Value 15.5, +Dive(+Value 1, +Value 2.54))"));
    // The new conversion is solved to its own end.
    for (int press = 0; press < 5; ++press)
        sheet.Press();
    // 15.5 / 2.54 is about 6.1024.
    QVERIFY2(std::fabs(sheet.LastValue() - 15.5 / 2.54) < 1e-8, qPrintable(sheet.Last()));
    QVERIFY(sheet.Messages().isEmpty());
}

// A new problem empties the solution, the quantity, both lists and both stored indexes, and the
// form must work again afterwards.
void TestWizardConvertUnits::clearingEmptiesTheForm()
{
    Conversion conversion(QStringLiteral("15.5"), 1, 1);
    PreAlgebraSheet &sheet = conversion.sheet;
    sheet.page->show();
    sheet.Press();
    sheet.Press();
    sheet.page->NewProblem();
    Converter *wizard = sheet.converter;
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(wizard->valueBox->text().isEmpty());
    QCOMPARE(wizard->fromCombo->currentIndex(), 0);
    QCOMPARE(wizard->toCombo->currentIndex(), 0);
    // The indexes are checked next to the lists: an index left at 1 would let the quantity typed
    // below switch solving on without a unit chosen.
    QCOMPARE(wizard->fromIndex, 0);
    QCOMPARE(wizard->toIndex, 0);
    QCOMPARE(sheet.page->focusWidget(), static_cast<QWidget *>(wizard->valueBox));
    PreAlgebraSheet::Type(wizard->valueBox, QStringLiteral("7"));
    QVERIFY(!sheet.window.solveActions);
    // Position 3 for days is seconds, after hours and minutes. That this choice can be made shows
    // the to-list is filled again after clearing.
    Choose(wizard->fromCombo, 14);
    Choose(wizard->toCombo, 3);
    QVERIFY(sheet.window.solveActions);
}

void TestWizardConvertUnits::refusedQuantity_data()
{
    // clang-format off
    QTest::addColumn<QString>("quantity");
    QTest::newRow("empty") << "";
    QTest::newRow("words from a file") << "ten";
    QTest::newRow("a lone minus") << "-";
    // A division by zero gives no finite number and is refused like a text that is no number at
    // all.
    QTest::newRow("not finite") << "5/0";
    // clang-format on
}

// Units are chosen in all rows, so the quantity alone is the reason. One press must give one
// message, no line, a form that can still be edited, and the focus in the box to correct.
void TestWizardConvertUnits::refusedQuantity()
{
    QFETCH(QString, quantity);
    Conversion conversion(quantity, 1, 1);
    PreAlgebraSheet &sheet = conversion.sheet;
    sheet.page->show();
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.Messages(), QStringList{MessageText(216)});
    QVERIFY(sheet.converter->inputsEditable);
    QCOMPARE(sheet.page->focusWidget(), static_cast<QWidget *>(sheet.converter->valueBox));
}

// Twelve rows: three visibility levels, each with 0, 1, 2 and 5 presses, so that unsolved,
// half-solved and finished pages are all saved.
void TestWizardConvertUnits::savedWorksheetReopens_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::addColumn<int>("presses");
    for (int level : {0, 2, 4})
        for (int presses : {0, 1, 2, 5})
            QTest::addRow("%d presses at level %d", presses, level) << level << presses;
    // clang-format on
}

// A page is saved as its inputs and a number of lines, without the lines themselves. Opening it
// has to make the same lines again, and this test compares them with those of the page that was
// saved.
void TestWizardConvertUnits::savedWorksheetReopens()
{
    QFETCH(int, visibility);
    QFETCH(int, presses);
    Conversion conversion(QStringLiteral("15.5"), 1, 1, visibility);
    PreAlgebraSheet &sheet = conversion.sheet;
    for (int press = 0; press < presses; ++press)
        sheet.Press();
    const QDomDocument document = sheet.Saved();
    const QDomElement element = PreAlgebraSheet::PageElement(document);
    QCOMPARE(element.attribute(QStringLiteral("type")), QStringLiteral("Conversion of units"));
    // The page's name, then the wizard's values and count, and nothing else.
    QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("name"));
    const QDomElement values = element.firstChildElement().nextSiblingElement();
    QCOMPARE(values.tagName(), QStringLiteral("values"));
    // Exactly three attributes: from, to and data. A further one would change the format and fail
    // here.
    QCOMPARE(values.attributes().count(), 3);
    // The from attribute is a unit number, but the to attribute is a position in the list that
    // belongs to it. Both are 1 here and mean different units, centimeters and feet.
    QCOMPARE(values.attribute(QStringLiteral("from")), QStringLiteral("1"));
    QCOMPARE(values.attribute(QStringLiteral("to")), QStringLiteral("1"));
    QCOMPARE(values.attribute(QStringLiteral("data")), QStringLiteral("15.5"));
    const QDomElement count = values.nextSiblingElement();
    QCOMPARE(count.tagName(), QStringLiteral("count"));
    // The count tells the reopened page how far to go, so it must match the lines there are.
    QCOMPARE(count.text().toInt(), sheet.LineCount());
    QVERIFY(count.nextSiblingElement().isNull());

    // Topic and visibility are given again, as on the first page; the inputs come from the saved
    // element alone.
    PreAlgebraSheet reopened(kConversion, {}, visibility);
    QVERIFY(reopened.page->LoadXml(element, nullptr));
    Converter *wizard = reopened.converter;
    QCOMPARE(wizard->fromCombo->currentText(), QStringLiteral("centimeters (cm)"));
    QCOMPARE(wizard->toCombo->currentText(), QStringLiteral("feet"));
    QCOMPARE(wizard->valueBox->text(), QStringLiteral("15.5"));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    QCOMPARE(reopened.Lines(true), sheet.Lines(true));
    // Solving again while loading must be silent: the user pressed nothing.
    QVERIFY(reopened.Messages().isEmpty());
    // Only the unsolved page is checked here for being ready to solve.
    if (presses == 0)
        QVERIFY(reopened.window.solveActions);
}

// Loads elements put together by hand, with values the form itself would not have saved: first a
// position outside the to-list, then an empty quantity with lines to replay.
void TestWizardConvertUnits::toPositionBeyondTheList()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("from"), QStringLiteral("10"));
    // Unit 10, kilograms, has a list of four units, so position 9 does not exist. Loading still
    // succeeds and falls back to no unit chosen.
    values.setAttribute(QStringLiteral("to"), QStringLiteral("9"));
    values.setAttribute(QStringLiteral("data"), QStringLiteral("2"));
    element.appendChild(values);
    PreAlgebraSheet sheet(kConversion);
    QVERIFY(sheet.page->LoadXml(element, nullptr));
    QCOMPARE(sheet.converter->fromCombo->currentText(), QStringLiteral("kilograms (kg)"));
    QCOMPARE(sheet.converter->toIndex, 0);
    QCOMPARE(sheet.converter->toCombo->currentIndex(), 0);
    QVERIFY(!sheet.window.solveActions);
    // A replayed step with an empty quantity reads no 0: nothing is made.
    values.setAttribute(QStringLiteral("to"), QStringLiteral("1"));
    // A QDomElement is a handle on shared data, so this changes the element already appended
    // above, and the next LoadXml reads the new values.
    values.setAttribute(QStringLiteral("data"), QString());
    QDomElement count = document.createElement(QStringLiteral("count"));
    // Asks for two lines to be made again while loading, which the empty quantity must prevent.
    count.appendChild(document.createTextNode(QStringLiteral("2")));
    element.appendChild(count);
    PreAlgebraSheet empty(kConversion);
    QVERIFY(empty.page->LoadXml(element, nullptr));
    QCOMPARE(empty.LineCount(), 0);
    empty.Press();
    QCOMPARE(empty.LineCount(), 0);
    // One message in all, and it belongs to the press: had loading shown one too, the list would
    // hold two.
    QCOMPARE(empty.Messages(), QStringList{MessageText(216)});
}

void TestWizardConvertUnits::relatedWorksheetGivesItsQuantity()
{
    Conversion conversion(QStringLiteral("15.5"), 1, 1);
    Converter *source = conversion.sheet.converter;
    // The wizard does not offer its data to another page of its own topic, yet CreateWizardData()
    // still fills in the quantity for a worksheet opened from it.
    QVERIFY(!source->CanReuseData(WizardType(kConversion)));
    WizardData *data = source->CreateWizardData();
    QCOMPARE(static_cast<int>(data->topic), kConversion);
    // The quantity alone is handed on. The units are not, so the new page starts with its
    // from-list at 0, as checked below.
    QCOMPARE(data->values, QStringList{"15.5"});
    PreAlgebraSheet filled(kConversion, {}, 4, data);
    QCOMPARE(filled.converter->valueBox->text(), QStringLiteral("15.5"));
    QCOMPARE(filled.converter->fromIndex, 0);
}

void TestWizardConvertUnits::printedForm_data()
{
    // clang-format off
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("chosen") << "15.5" << 1 << 1
                            << QStringList{"Convert", "to", "15.5", "centimeters (cm)", "feet"};
    // An empty quantity prints nothing, while lists without a choice print their " - Select - "
    // entry.
    QTest::newRow("nothing chosen")
        << "" << 0 << 0 << QStringList{"Convert", "to", " - Select - ", " - Select - "};
    // clang-format on
}

// Prints the form into a recorder to check texts and places, then prints it again in grey and in
// colour to check the ink.
void TestWizardConvertUnits::printedForm()
{
    QFETCH(QString, quantity);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, texts);
    Conversion conversion(quantity, from, to);
    QPrinter printer(QPrinter::ScreenResolution);
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        // The painter draws on the recorder, while the printer is passed along only as an
        // argument; nothing is sent to a real printer.
        conversion.sheet.converter->PrintWithoutExplanation(painter, printer, 700);
    }
    QStringList printed = recorder.Texts();
    QCOMPARE(printed.takeFirst(), QStringLiteral("Conversion of units"));
    // The empty quantity may be recorded as an empty text, which the expected list does not have.
    printed.removeAll(QString());
    QCOMPARE(printed, texts);
    // On paper the texts stand at 125, five pixels lower than the 120 on the page, at the same
    // distance from the left.
    QCOMPARE(recorder.Find(QStringLiteral("Convert"))->baseline, QPoint(100, 125));
    QCOMPARE(recorder.Find(QStringLiteral("to"))->baseline, QPoint(470, 125));
    // The last but one text is the from-unit in both rows. It is printed at 300, the left edge of
    // its list on the page.
    QCOMPARE(recorder.Find(texts.at(texts.size() - 2))->baseline, QPoint(300, 125));
    for (const bool colour : {false, true}) {
        const TestSupport::PrintedInk ink =
            TestSupport::PrintFormInk(conversion.sheet.converter, colour);
        // In colour the inputs' ink is red and nothing is dark; in grey it is the reverse.
        // Checking both counts also rules out an empty print.
        QVERIFY(colour ? ink.red > 0 && ink.dark == 0 : ink.red == 0 && ink.dark > 0);
    }
}

void TestWizardConvertUnits::chooserOpensTheWizards_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("last");
    QTest::newRow("percentage") << "Calculate percentages"
                                << "10";
    QTest::newRow("conversion") << "Conversion of units"
                                << "0.508530184feet";
    // clang-format on
}

// Goes the way of a user through the real window: topic chooser, inputs, solve all. It is the one
// test here that does not use PreAlgebraSheet to build the page.
void TestWizardConvertUnits::chooserOpensTheWizards()
{
    QFETCH(QString, title);
    QFETCH(QString, last);
    QTemporaryDir home;
    // The settings are redirected to the temporary directory before the window is made, so that
    // neither the user's own settings nor this test affect each other.
    TestSupport::IsolateUserSettings(home.path());
    // The entries for the toolbar, the actions and this group of wizards are switched on before
    // the catalogue and the window are built.
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/prealgebra"})
        PackageValues()[QLatin1String(name)] = true;
    // The program's own factories, as the catalogue places them.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    // The window is given the address of the catalogue, so chapters must outlive it. Being
    // declared before the window, it is destroyed after it.
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // The type of the wizard tells which row is running: the percentage page has the numbered
    // boxes, the conversion page its own quantity box and lists.
    if (auto *wizard = dynamic_cast<WizardPreAlgebra *>(page->wizard)) {
        QCOMPARE(static_cast<int>(wizard->topic), 51);
        PreAlgebraSheet::Type(wizard->valueBox1, QStringLiteral("20"));
        // The third box stays empty, which makes the result of the percentage the unknown.
        PreAlgebraSheet::Type(wizard->valueBox2, QStringLiteral("50"));
    } else {
        auto *converter = dynamic_cast<Converter *>(page->wizard);
        QVERIFY(converter);
        PreAlgebraSheet::Type(converter->valueBox, QStringLiteral("15.5"));
        Choose(converter->fromCombo, 1);
        Choose(converter->toCombo, 1);
    }
    window->SimplifyAll();
    QVERIFY(page->data->lines.size() > 1);
    QCOMPARE(AnswerText::Write(page->data->LastLine()->root), last);
}

// Supplies main() with an application object and runs the test class. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestWizardConvertUnits)
#include "tst_wizardconvertunits.moc"
