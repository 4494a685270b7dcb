// The n-th term of an arithmetic or geometric progression from two known terms, through the page's
// commands: the three stages press by press at each visibility, the refused inputs of both twins,
// the explanations, saving, reopening and printing.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/ConicSheet.h"
#include "support/EqualityCheck.h"
#include "support/ProgressionSheet.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/WizardProgressionArithmeticInterpolation.h"
#include "wizard/algebra/WizardProgressionGeometricInterpolation.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using Arithmetic = TestSupport::ProgressionSheet<WizardProgressionArithmeticInterpolation>;
using Geometric = TestSupport::ProgressionSheet<WizardProgressionGeometricInterpolation>;

namespace {

// The reply to a press after the last stage. Finishing is silent here, so this text must not
// appear during the run itself.
const QString kNoFurther = "Further simplification is not possible.";

// The value of a line's right side; a radical of numbers by its value.
double RightValue(const Tree_Object *line)
{
    // A right side with a division sign can evaluate to NaN. The value is passed on as it is, and
    // the caller decides whether a line may lack a value.
    return EqualityCheck::EvaluateAt(line->root->lastChild, {});
}

// The name a line gives its value: "d", "a1", "a10".
QString NameOf(const Tree_Object *line)
{
    return line->root->firstChild->String();
}

// A copy of everything the tests compare, so it stays usable after the sheet is gone. The lists
// names, values and finals run parallel, one entry for each line in order; firstTexts does not,
// since lines without an explanation add nothing to it.
struct Run
{
    QStringList lines;
    QStringList names;
    QList<double> values;
    QList<bool> finals;
    QStringList messages;
    int presses = 0; // up to and with the one that finished
    QStringList failures;
    // Messages from one extra press after the end, kept apart from those of the run.
    QStringList afterEnd;
    QStringList firstTexts; // the explanation of each stage's first line
};

// Runs a sheet to its end and then presses once more. It is a template because the arithmetic and
// geometric sheets are separate types with the same members.
template <class Sheet>
Run Solve(Sheet &sheet)
{
    Run run;
    // The bound of 80 ends a run that never finishes. The press that switches to check mode is
    // counted too, although it adds no line.
    while (run.presses < 80 && !sheet.page->data->CheckMode()) {
        sheet.Press();
        ++run.presses;
    }
    run.lines = sheet.Lines();
    for (const auto &line : sheet.page->data->lines) {
        run.names << NameOf(line.get());
        run.values << RightValue(line.get());
        run.finals << IsFinalStep(line.get());
        // The list is tested first because entry 0 is read next, and not every line has to carry
        // an explanation.
        if (!line->explanations.empty())
            run.firstTexts << Explanation::Of(line.get(), 0)->html;
    }
    // The messages have to be copied before Forget() drops them; otherwise those of the run and of
    // the extra press could not be told apart.
    run.messages = sheet.Messages();
    run.failures = sheet.check.failures;
    sheet.Forget();
    sheet.Press();
    run.afterEnd = sheet.Messages();
    return run;
}

// Picks the sheet type at run time. The sheet lives only inside this call, so whatever a test
// wants to look at must be in the returned Run.
Run SolveTopic(bool geometric, const QStringList &values, int visibility)
{
    if (geometric) {
        Geometric sheet(values, visibility);
        return Solve(sheet);
    }
    Arithmetic sheet(values, visibility);
    return Solve(sheet);
}

} // namespace

// The stages are checked twice: as exact texts with every step shown, and as values computed
// independently at each visibility. The other slots cover refusals, explanations, storage,
// printing and the way into the page from the catalogue.
class TestProgressionInterpolation : public QObject
{
    Q_OBJECT

private slots:
    void stagesPressByPress_data();
    void stagesPressByPress();
    void everyVisibilityEndsAtTheTerm_data();
    void everyVisibilityEndsAtTheTerm();
    void refusedInputs_data();
    void refusedInputs();
    void stagesExplainThemselves();
    void savedWorksheetReopensWithItsLines();
    void valuesAreReadByPosition();
    void printedFormShowsTheValues();
    void catalogueListsBothTopics();
    void firstKeyOnANewPageGoesIntoTheKnownTerm_data();
    void firstKeyOnANewPageGoesIntoTheKnownTerm();
};

void TestProgressionInterpolation::stagesPressByPress_data()
{
    // clang-format off
    QTest::addColumn<bool>("geometric");
    QTest::addColumn<QStringList>("values"); // a_k, a_m, k, m, n
    // The texts follow the page's own short form. A factor stands directly before a power, so 23^3
    // is 2·3^3 = 54, and -61/2 is -6 times 1/2. A sum above a fraction line has no brackets: 5 +
    // 3/2 is 8/2.
    QTest::addColumn<QStringList>("lines");
    // Three stages: d = 6/2 = 3, then back from a2 to a1 = 5 - 3 = 2, then on to a10 = 2 + 9·3 =
    // 29. Each stage uses the result of the one before.
    QTest::newRow("a2 = 5, a4 = 11, n = 10")
        << false << QStringList{"5", "11", "2", "4", "10"}
        << QStringList{
               "d = (11 - 5)/(4 - 2)", "d = 6/2",         "d = 2·3/2",    "d = 3",
               "a1 = 5 + (1 - 2)·3",   "a1 = 5 + (-1)·3", "a1 = 5 - 1·3", "a1 = 5 - 3", "a1 = 2",
               "a10 = 2 + (10 - 1)·3", "a10 = 2 + 9·3",   "a10 = 2 + 27", "a10 = 29"};
    // The wanted term is a1, which the second stage already gives, so the run ends there. With k =
    // 1 its factor is 1 - 1 = 0 and a1 is just the known term -3.
    QTest::newRow("a1 = -3, a3 = 5, n = 1: no third stage")
        << false << QStringList{"-3", "5", "1", "3", "1"}
        << QStringList{"d = (5 - (-3))/(3 - 1)",
                       "d = 5 + 3/2",
                       "d = 8/2",
                       "d = 2^3/2",
                       "d = 2^2",
                       "d = 4",
                       "a1 = -3 + (1 - 1)·4",
                       "a1 = -3 + 0·4",
                       "a1 = -3 + 0",
                       "a1 = -3"};
    // r^2 = 9 has the roots 3 and -3, and a4 = a1·r^3 has two values.
    QTest::newRow("a1 = 2, a3 = 18, n = 4: a4 = 54 or a4 = -54")
        << true << QStringList{"2", "18", "1", "3", "4"}
        << QStringList{"d = Root((18/2), (3 - 1))",
                       "d = Root(23^2/2, 2)",
                       "d = Root(3^2, 2)",
                       "d = 3",
                       "a1 = 23^(1 - 1)",
                       "a1 = 23^0",
                       "a1 = 2·1",
                       "a1 = 2",
                       "a4 = 23^(4 - 1)",
                       "a4 = 23^3",
                       "a4 = 2·27",
                       "a4 = 54",
                       "a4 = 2(-3)^(4 - 1)",
                       "a4 = 2(-3)^3",
                       "a4 = 2(-3^3)",
                       "a4 = 2(-27)",
                       "a4 = -2·27",
                       "a4 = -54"};
    // An odd m - k: the cube root of -8 is the real ratio -2.
    QTest::newRow("a2 = 6, a5 = -48, n = 7: the ratio -2")
        << true << QStringList{"6", "-48", "2", "5", "7"}
        << QStringList{"d = Root((-48/6), (5 - 2))",
                       "d = Root(-2^4·3/2·3, 3)",
                       "d = Root(-(2^3), 3)",
                       "d = -2",
                       "a1 = 6(-2)^(1 - 2)",
                       "a1 = 6(-2)^-1",
                       "a1 = 6(-2^-1)",
                       "a1 = 6(-1/2^1)",
                       "a1 = 6(-1/2)",
                       "a1 = -61/2",
                       "a1 = -6·1/2",
                       "a1 = -6/2",
                       "a1 = -2·3/2",
                       "a1 = -3",
                       "a7 = -3(-2)^(7 - 1)",
                       "a7 = -3(-2)^6",
                       "a7 = -32^6",
                       "a7 = -3·64",
                       "a7 = -192"};
    // A negative difference is bracketed and multiplied as any other.
    QTest::newRow("a3 = 10, a7 = -2, n = 12: d = -3 in brackets")
        << false << QStringList{"10", "-2", "3", "7", "12"}
        << QStringList{"d = (-2 - 10)/(7 - 3)",
                       "d = -12/4",
                       "d = -2^2·3/2^2",
                       "d = -3",
                       "a1 = 10 + (1 - 3)·(-3)",
                       "a1 = 10 + (-2)·(-3)",
                       "a1 = 10 + 2·3",
                       "a1 = 10 + 6",
                       "a1 = 16",
                       "a12 = 16 + (12 - 1)·(-3)",
                       "a12 = 16 + 11(-3)",
                       "a12 = 16 - 11·3",
                       "a12 = 16 - 33",
                       "a12 = -17"};
    // clang-format on
}

void TestProgressionInterpolation::stagesPressByPress()
{
    QFETCH(bool, geometric);
    QFETCH(QStringList, values);
    QFETCH(QStringList, lines);
    // Visibility 4 shows every step, which the full list of lines depends on.
    const Run run = SolveTopic(geometric, values, 4);
    QVERIFY2(run.failures.isEmpty(), qPrintable(run.failures.join('\n')));
    QCOMPARE(run.lines.join(QStringLiteral(" | ")), lines.join(QStringLiteral(" | ")));
    // A successful run is silent from start to end; the finishing press gives no verdict either.
    QVERIFY(run.messages.isEmpty());
    // One line a press, then the press that finishes; then message 46.
    QCOMPARE(run.presses, lines.size() + 1);
    QCOMPARE(run.afterEnd, QStringList{kNoFurther});
}

void TestProgressionInterpolation::everyVisibilityEndsAtTheTerm_data()
{
    // clang-format off
    QTest::addColumn<bool>("geometric");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("visibility");
    // Runs each example at all five visibilities. The level is part of the row name, so a failing
    // row tells at once which setting it used.
    for (int visibility = 0; visibility <= 4; ++visibility) {
        const QByteArray level = QByteArray::number(visibility);
        QTest::newRow("arithmetic " + level)
            << false << QStringList{"5", "11", "2", "4", "10"} << visibility;
        // Here m - k is 4 - 7 = -3, so d = 4.5/(-3) = -1.5 and a1 = -0.5 + (-6)·(-1.5) = 8.5. The
        // order of the two known terms must not matter.
        QTest::newRow("arithmetic, k above m " + level)
            << false << QStringList{"-1/2", "4", "7", "4", "1"} << visibility;
        // d = 1.5/3 = 0.5, so a1 stays 0.5 and a6 = 0.5 + 5·0.5 = 3.
        QTest::newRow("arithmetic, decimals " + level)
            << false << QStringList{"0.5", "2", "1", "4", "6"} << visibility;
        QTest::newRow("geometric " + level)
            << true << QStringList{"2", "18", "1", "3", "4"} << visibility;
        // Both terms are negative, so their quotient 8 is positive and the cube root is 2. Then a1
        // = -1.5 and a6 = -1.5·32 = -48.
        QTest::newRow("geometric, negative terms " + level)
            << true << QStringList{"-3", "-24", "2", "5", "6"} << visibility;
        // The quotient is 16 and m - k is 2, so the ratio is 4 or -4, and a2 is 1 or -1.
        QTest::newRow("geometric, fractions " + level)
            << true << QStringList{"1/4", "4", "1", "3", "2"} << visibility;
        QTest::newRow("geometric, a negative ratio " + level)
            << true << QStringList{"6", "-48", "2", "5", "7"} << visibility;
        QTest::newRow("geometric, two values of a4 " + level)
            << true << QStringList{"2", "18", "1", "3", "4"} << visibility;
        // The wanted term lies before both known ones: the ratio is 2 or -2, so a1 is 3/2 or -3/2.
        // Here n - k is -1, the case that needs the absolute value in the parity test.
        QTest::newRow("geometric, two values of a1 " + level)
            << true << QStringList{"3", "12", "2", "4", "1"} << visibility;
        QTest::newRow("arithmetic, a negative difference " + level)
            << false << QStringList{"10", "-2", "3", "7", "12"} << visibility;
    }
    // clang-format on
}

// Each line holds the value of its stage: d, then a1, then a_n, as the
// formulas give them in doubles; at None only final lines and the first
// line are shown.
void TestProgressionInterpolation::everyVisibilityEndsAtTheTerm()
{
    QFETCH(bool, geometric);
    QFETCH(QStringList, values);
    QFETCH(int, visibility);
    const double ak = WizardObject::StringToDouble(values.at(0));
    const double am = WizardObject::StringToDouble(values.at(1));
    const double k = WizardObject::StringToDouble(values.at(2));
    const double m = WizardObject::StringToDouble(values.at(3));
    const double n = WizardObject::StringToDouble(values.at(4));
    // The real root of the quotient; an even m - k has the negative one too,
    // which gives a second value of a_n when n - k is odd.
    const double q = am / ak;
    // pow() gives NaN for a negative base with a fractional exponent, so the root is taken of the
    // absolute value and the sign is put back: -8 with m - k = 3 gives 2 and then -2.
    const double d =
        geometric ? std::copysign(std::pow(std::fabs(q), 1 / (m - k)), q) : (am - ak) / (m - k);
    // Steps back k - 1 places from the known term. For a2 = 6 and ratio -2 this is 6·(-2)^-1 = -3.
    const double a1 = geometric ? ak * std::pow(d, 1 - k) : ak + (1 - k) * d;
    const double an = geometric ? a1 * std::pow(d, n - 1) : a1 + (n - 1) * d;
    // An even m - k lets both signs of the ratio fit. The signs give different terms only over an
    // odd distance n - k. fmod() keeps the sign of its first argument, so without fabs() an n - k
    // of -1 would give -1 and be missed.
    const bool twoValues =
        geometric && std::fmod(m - k, 2.0) == 0 && std::fmod(std::fabs(n - k), 2.0) == 1;
    // The term reached with the negative ratio, straight from a_k: 2·(-3)^3 = -54 beside the 54 of
    // the positive one.
    const double other = ak * std::pow(-d, n - k);
    const Run run = SolveTopic(geometric, values, visibility);
    QVERIFY2(run.failures.isEmpty(), qPrintable(run.failures.join('\n')));
    QVERIFY(run.messages.isEmpty());
    QVERIFY(!run.lines.isEmpty());
    // Writes the index without decimals, so 10.0 gives "a10" and matches the name on the line.
    const QString nName = "a" + QString::number(n, 'g', 6);
    for (int i = 0; i < run.lines.size(); ++i) {
        const QString name = run.names.at(i);
        // For n = 1 the name "a1" matches nName as well. That does no harm, because an is then
        // a1·d^0 or a1 + 0·d, which equals a1.
        const double expected = name == "d" ? d : (name == nName ? an : a1);
        // A division sign has no value in the nodes' own evaluation; the
        // value every stage ends with has.
        if (std::isnan(run.values.at(i)) && !run.finals.at(i))
            continue;
        // Lines of the wanted term may hold either value, since their name does not tell which
        // ratio they were worked with.
        const bool second =
            twoValues && name == nName && std::fabs(run.values.at(i) - other) < 1e-9;
        QVERIFY2(second || std::fabs(run.values.at(i) - expected) < 1e-9,
                 qPrintable(run.lines.at(i) + " should be " + QString::number(expected)));
    }
    QCOMPARE(run.names.last(), n == 1.0 ? QString("a1") : nName);
    QVERIFY(run.names.contains("d"));
    // The last line holds the second value where there is one; at None its
    // formula line shows as well as its value.
    if (twoValues)
        QVERIFY2(std::fabs(run.values.last() - other) < 1e-9, qPrintable(run.lines.last()));
    // The first formula and the values of d and a1 make three lines; a separate a_n makes four. A
    // second value adds its formula and its result, so 2, 18, 1, 3, 4 gives six.
    if (visibility == 0)
        QCOMPARE(run.lines.size(), (n == 1.0 ? 3 : 4) + (twoValues ? 2 : 0));
    QCOMPARE(run.afterEnd, QStringList{kNoFurther});
}

void TestProgressionInterpolation::refusedInputs_data()
{
    // clang-format off
    QTest::addColumn<bool>("geometric");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("box"); // the box that gets the focus: 0 a_k ... 4 n
    QTest::newRow("arithmetic, no a_k")
        << false << QStringList{"", "1", "1", "2", "3"}
        << "Please enter a value (ak) for the k-th sequence term." << 0;
    QTest::newRow("arithmetic, no a_m")
        << false << QStringList{"1", "", "1", "2", "3"}
        << "Please enter a value (am) for the m-th sequence term." << 1;
    QTest::newRow("arithmetic, no k")
        << false << QStringList{"1", "2", "", "2", "3"}
        << "Please enter a value (k) for the index of the k-th term." << 2;
    // A number is present, so the text differs from that for an empty box: an index has to be a
    // natural number.
    QTest::newRow("arithmetic, k = 1.5")
        << false << QStringList{"1", "2", "1.5", "2", "3"}
        << "Please enter a natural value (k) for the index of the k-th term." << 2;
    QTest::newRow("arithmetic, no m")
        << false << QStringList{"1", "2", "1", "", "3"}
        << "Please enter a value (m) for the index of the m-th term." << 3;
    QTest::newRow("arithmetic, m = -2")
        << false << QStringList{"1", "2", "1", "-2", "3"}
        << "Please enter a natural value (m) for the index of the m-th term." << 3;
    QTest::newRow("arithmetic, no n")
        << false << QStringList{"1", "2", "1", "2", ""}
        << "Please enter a value (n) for the index of the term you want to calculate." << 4;
    // 4/2 has the value 2 but is refused all the same, so an index must be typed as a whole number
    // and not as an expression that amounts to one.
    QTest::newRow("arithmetic, n = 4/2")
        << false << QStringList{"1", "2", "1", "2", "4/2"}
        << "Please enter a natural value (n) for the index of the term you want to calculate." << 4;
    // Equal indexes would make the divisor m - k zero, so they are refused before a line is
    // written.
    QTest::newRow("arithmetic, k = m = 2") << false << QStringList{"1", "2", "2", "2", "3"}
                                           << "Please enter two different values for k and m." << 2;
    QTest::newRow("arithmetic, a_m = 5/0")
        << false << QStringList{"1", "5/0", "1", "2", "3"} << "Can not divide by zero." << 1;
    // The geometric page checks the same things in its own words, "You must enter" instead of
    // "Please enter", so the texts cannot be shared between the twins.
    QTest::newRow("geometric, no a_k")
        << true << QStringList{"", "1", "1", "2", "3"}
        << "You must enter a value (ak) for the k-th sequence term." << 0;
    QTest::newRow("geometric, m = 2.5")
        << true << QStringList{"1", "2", "1", "2.5", "3"}
        << "You must enter a natural value (m) for the index of the m-th term." << 3;
    QTest::newRow("geometric, k = m = 2") << true << QStringList{"1", "2", "2", "2", "3"}
                                          << "Please, enter two different values for k and m." << 2;
    // The ratio is a root of a_m divided by a_k, which does not exist for a_k = 0.
    QTest::newRow("geometric, a_k = 0") << true << QStringList{"0", "2", "1", "2", "3"}
                                        << "If one term is zero, all the terms will be zero." << 2;
    // m - k = 2: the ratio would be the square root of -4.
    QTest::newRow("geometric, a_k = -2, a_m = 8")
        << true << QStringList{"-2", "8", "1", "3", "3"}
        << "Two terms of different signs an even number of places apart\nhave no real common "
           "ratio: it would be an even root of a negative number." << 2;
    // clang-format on
}

void TestProgressionInterpolation::refusedInputs()
{
    QFETCH(bool, geometric);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(int, box);
    Q_UNUSED(box);
    QStringList messages;
    // Neither starting value can pass the checks below, so a branch that failed to set them would
    // be noticed.
    int lines = -1;
    bool editable = false;
    if (geometric) {
        Geometric sheet(values);
        sheet.Press();
        messages = sheet.Messages();
        lines = sheet.LineCount();
        // The phase must still be 0: a refused press may not begin the first stage, or the next
        // press would carry on from a stage without lines.
        editable = sheet.wizard->inputsEditable && sheet.wizard->phase == 0;
    } else {
        Arithmetic sheet(values);
        sheet.Press();
        messages = sheet.Messages();
        lines = sheet.LineCount();
        editable = sheet.wizard->inputsEditable && sheet.wizard->phase == 0;
    }
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(lines, 0);
    QVERIFY(editable);
}

void TestProgressionInterpolation::stagesExplainThemselves()
{
    Geometric sheet({"2", "18", "1", "3", "4"});
    // The sheet is made here and not through SolveTopic(), because its lines and explanations are
    // read again after the run.
    const Run run = Solve(sheet);
    const Data *data = sheet.page->data;
    const Explanation *first = Explanation::Of(data->FirstLine(), 0);
    QVERIFY(first->html.contains("#GEOMPROG"));
    QVERIFY(first->html.contains("If we divide these two equations we obtain:"));
    QCOMPARE(first->pictureCount, 5);
    // The texts are joined because the position of each stage's explanation in the list does not
    // matter here, just that it occurs during the run.
    QVERIFY(run.firstTexts.join("").contains("Now that the value of <b>d</b> is known"));
    QVERIFY(run.firstTexts.join("").contains("We can finally find <b>a<sub>n</sub></b>"));
    QVERIFY(sheet.wizard->ExplanationNeeded() || data->currentIndex != 0);

    Arithmetic arithmetic({"5", "11", "2", "4", "10"});
    // One press is enough, as the formula line of the first stage already carries the text that is
    // checked.
    arithmetic.Press();
    const Explanation *arithmeticFirst = Explanation::Of(arithmetic.page->data->FirstLine(), 0);
    QVERIFY(arithmeticFirst->html.contains("If we subtract these two equations we obtain:"));
    QVERIFY(arithmeticFirst->html.contains("#ARITHPROG"));
}

void TestProgressionInterpolation::savedWorksheetReopensWithItsLines()
{
    Arithmetic sheet({"5", "11", "2", "4", "10"}, 2);
    // Eight presses may or may not reach the end at this visibility, so the check mode is compared
    // between the two sheets further down and not assumed.
    for (int i = 0; i < 8; ++i)
        sheet.Press();
    const QString saved = sheet.Save();
    QDomDocument document;
    QVERIFY(document.setContent(saved));
    const QDomElement values =
        document.documentElement().firstChildElement("wizard").firstChildElement("values");
    QStringList written;
    for (QDomElement value = values.firstChildElement(); !value.isNull();
         value = value.nextSiblingElement())
        written << value.tagName() + "=" + value.attribute("value");
    QCOMPARE(written, (QStringList{"ak=5", "am=11", "k=2", "m=4", "n=10"}));
    // Opened without values but at the same visibility, so the boxes and lines compared below come
    // from the saved text.
    Arithmetic reopened({}, 2);
    QVERIFY(reopened.Load(saved));
    QCOMPARE(reopened.Lines(), sheet.Lines());
    // The phase has to come back along with the lines, since it tells which stage the next press
    // belongs to.
    QCOMPARE(reopened.wizard->phase, sheet.wizard->phase);
    QCOMPARE(reopened.page->data->CheckMode(), sheet.page->data->CheckMode());
    // Loading must fill the five boxes of the page and not add a second set beside them.
    QCOMPARE(reopened.page->viewport()->findChildren<InputBox *>().size(), 5);
}

void TestProgressionInterpolation::valuesAreReadByPosition()
{
    // The tags are out of step with the boxes on purpose: n, m and k carry the first three values,
    // and the last two are absent.
    const QString saved = "<workspace><wizard type=\"Find the nth term of a geometric progression "
                          "using interpolation\"><values><n value=\"3\"/><m value=\"12\"/>"
                          "<k value=\"1\"/></values><count>0</count></wizard></workspace>";
    // Every box starts with 9, so a box that loading leaves untouched can be told from one that it
    // fills or empties.
    Geometric sheet({"9", "9", "9", "9", "9"});
    QVERIFY(sheet.Load(saved));
    // The first value goes to the a_k box although its tag is "n"; the third is the only one whose
    // tag and box agree. The two boxes without a value must end up empty.
    QCOMPARE(sheet.wizard->akBox->text(), QString("3"));
    QCOMPARE(sheet.wizard->amBox->text(), QString("12"));
    QCOMPARE(sheet.wizard->kBox->text(), QString("1"));
    QCOMPARE(sheet.wizard->mBox->text(), QString());
    QCOMPARE(sheet.wizard->nBox->text(), QString());
}

void TestProgressionInterpolation::printedFormShowsTheValues()
{
    Geometric sheet({"2", "18", "1", "3", "4"});
    const TestSupport::PrintedInk colour = TestSupport::PrintFormInk(sheet.wizard, true);
    const TestSupport::PrintedInk grey = TestSupport::PrintFormInk(sheet.wizard, false);
    // Red ink is expected in colour and none in grey, while dark ink in grey shows that the form
    // was really drawn.
    QVERIFY(colour.red > 0);
    QCOMPARE(grey.red, 0);
    QVERIFY(grey.dark > 0);
}

void TestProgressionInterpolation::catalogueListsBothTopics()
{
    PackageValues()[QStringLiteral("wizard/sequences")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    QStringList titles;
    // Gathers titles from the Sequences chapter alone. If the chapter were missing the list would
    // stay empty and the comparison below would fail. The order counts too, as it is the order of
    // the factories.
    for (const WizardChapter &chapter : chapters)
        if (chapter.title == "Sequences")
            for (const auto &factory : chapter.factories)
                titles << factory->getOriginalTopic();
    QCOMPARE(titles,
             (QStringList{"Determine if a progression is arithmetic, geometric or neither",
                          "Find the nth term of an arithmetic progression",
                          "Find the nth term of an arithmetic progression using interpolation",
                          "Find the nth term of a geometric progression",
                          "Find the nth term of a geometric progression using interpolation"}));
}

void TestProgressionInterpolation::firstKeyOnANewPageGoesIntoTheKnownTerm_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::newRow("arithmetic")
        << "Find the nth term of an arithmetic progression using interpolation";
    QTest::newRow("geometric") << "Find the nth term of a geometric progression using interpolation";
    // clang-format on
}

void TestProgressionInterpolation::firstKeyOnANewPageGoesIntoTheKnownTerm()
{
    QFETCH(QString, title);
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/sequences"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    // Hands over the address of the chapters, which are declared before the window and so live
    // longer than it.
    window->SetWizardCatalogue(&chapters);
    // In place before the topic is started, so that a message box raised while the page opens is
    // recorded too.
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, title));
    // The chooser has closed: the main window takes the keys again.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // Both twins derive from this class, so one cast serves both rows and reaches the boxes they
    // share.
    auto *wizard = dynamic_cast<WizardProgressionInterpolation *>(page->wizard);
    QVERIFY(wizard);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->akBox));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(wizard->akBox->text(), QStringLiteral("5"));
    // The key must have gone to the known term alone, not to the index box.
    QVERIFY(wizard->kBox->text().isEmpty());
    // Tab still walks k, m, n, then the terms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // From a_k one Tab leads to a_m, so the two known terms are neighbours in the tab order.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->amBox));
    QVERIFY(recorder.texts().isEmpty());
}

// The slots run in the order of their declaration, each data slot before the test it feeds.
QTEST_MAIN(TestProgressionInterpolation)
#include "tst_progressioninterpolation.moc"
