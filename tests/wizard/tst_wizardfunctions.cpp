// The function wizard: evaluation, the four operations, composition, inverse and relations, each
// typed and solved press by press through the page's commands, with their refusals and
// explanations.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/SolutionParameters.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "simplify/IntervalNotation.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FunctionSheet.h"
#include "support/GraphWindows.h"
#include "support/IntervalSamples.h"
#include "support/PictureText.h"
#include "support/TestSupport.h"
#include "support/TextRecorder.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/functions/RelationTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The two prompts differ in when they show: an untouched value slot gives the first alone, while a
// slot holding something that is no value, such as x=2, gives the second and then the first. The
// refusal test compares the whole list, so the order of the pair counts as well.
const char *const kEnterValue = "Please, enter the value of the variable.";
const char *const kValueCorrectly = "Please, enter the value of the variable correctly.";

// The value of the right side of a definition line at x (the line's one
// variable named name), NaN where it has none.
double RightValue(const Tree_Object *line, const QString &name, double x)
{
    // A definition line is an equals node whose last child is the right side, so for f(x) = x + 1
    // and x = 2 this evaluates x + 1 and gives 3. The line needs a root with such a child; a
    // forest of two definitions must first be taken apart into its rows.
    return EqualityCheck::EvaluateAt(line->root->lastChild, {{name, x}});
}

// The right side of the last line agrees with expected at a few points.
QString ValueMismatch(const FunctionSheet &sheet, const QString &name,
                      const std::function<double(double)> &expected)
{
    // The points mix signs, whole numbers and fractions so that two different formulas are
    // unlikely to agree at all five. The last line of the sheet is read, so the solving has to be
    // finished before this is called. An empty string means agreement, otherwise the text names
    // the first point that differs.
    for (const double x : {-2.5, -1.0, 0.5, 2.0, 3.25}) {
        const double want = expected(x);
        const double got = RightValue(sheet.Line(sheet.LineCount() - 1), name, x);
        // A point where the expected value is infinite or NaN is passed over. For 2x/(x + 1) the
        // point -1 gives -2/0, which is no finite number, so the quotient is compared at the other
        // four points only.
        if (!std::isfinite(want))
            continue;
        if (!EqualityCheck::SameValue(want, got))
            return QStringLiteral("at %1: %2 instead of %3").arg(x).arg(got).arg(want);
    }
    return QString();
}

// Presses until the sheet adds no line, at most limit times.
// The relation mode, the relation typed and y chosen to solve for.
void TypeRelationSolvedForY(FunctionSheet &sheet, const QString &typed)
{
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is emitted by hand to run what the wizard does on a real choice. The
    // mode has to change before typing, because the expression line exists only in expression
    // mode.
    sheet.wizard->modeCombo->setCurrentIndex(1);
    emit sheet.wizard->modeCombo->activated(1);
    sheet.Type(typed);
    // The unknown is set after the relation has been typed and before the first Solve, so that the
    // solver isolates y. The verdict depends on it: the question is whether each x leaves one
    // value of y.
    sheet.page->data->SetSolveFor(QStringLiteral("y"));
}

// The last press is the one that adds nothing, so a caller has already made one idle Solve when
// this returns. A refused press adds nothing either and ends the loop in the same way, which is
// why callers also look at the messages. The limit keeps a solver that goes on adding lines from
// hanging the test; reaching it is not reported.
void PressToEnd(FunctionSheet &sheet, int limit = 60)
{
    for (int press = 0; press < limit; ++press) {
        const int before = sheet.LineCount();
        sheet.Press();
        if (sheet.LineCount() == before)
            return;
    }
}

RelationTable *Table(const FunctionSheet &sheet)
{
    // The cast gives null both when no table has been made yet and when the widget is of another
    // class, so tests use a null result to show that a count was refused.
    return qobject_cast<RelationTable *>(sheet.wizard->pointsTable.data());
}

// Types the points into the table's cells, x values in row 0 and y values in row 1.
void FillPoints(FunctionSheet &sheet, const QStringList &xs, const QStringList &ys)
{
    // The table has to exist already, which takes a valid count and one Solve. Column 0 holds the
    // row titles, so point i goes to column i + 1: the first x lands in cell (0, 1) and its y in
    // (1, 1). The list ys must be at least as long as xs.
    RelationTable *table = Table(sheet);
    for (int i = 0; i < xs.size(); ++i) {
        table->SetCellText(0, i + 1, xs.at(i));
        table->SetCellText(1, i + 1, ys.at(i));
    }
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the suffix _data fills a table first, and
// its partner then runs once per row. The number given to FunctionSheet picks the topic: 39
// evaluation, 40 domain, 41 range, 42 to 45 sum, difference, product and quotient, 46 composition,
// 47 inverse and 48 relations. Tests build their own sheet, but PackageValues and the open graph
// windows are shared by the whole process, so a test that changes them has to put them back.
class TestWizardFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newFormOfTwoFunctions();
    void evaluation_data();
    void evaluation();
    void evaluationNamesTheLastVariable();
    void evaluationRefusesAMissingOrWrongValue_data();
    void evaluationRefusesAMissingOrWrongValue();
    void operations_data();
    void operations();
    void subtractionBracketsBothSides();
    void multiplicationExpandsFirst();
    void composition();
    void refusals_data();
    void refusals();
    void inverse_data();
    void inverse();
    void inverseInTheVariableY();
    void inverseAfterAVisibilityChange();
    void relationPoints_data();
    void relationPoints();
    void relationCountIsRefusedOutsideOneToTen();
    void relationTableShape();
    void relationModeSwitchKeepsTheCountOnNo();
    void relationExpression_data();
    void relationExpression();
    void relationVerdictIsReopened_data();
    void relationVerdictIsReopened();
    void reuseOfAFunctionLine();
    void evaluationGoesOnAfterAVisibilityChange();
    void domainTopicsRefuseWhatIsNoFunctionOfOneVariable_data();
    void domainTopicsRefuseWhatIsNoFunctionOfOneVariable();
    void domainTopicsWriteIntervals();
    void domain_data();
    void domain();
    void domainInIntervalNotation();
    void domainOfARootInTheDenominator_data();
    void domainOfARootInTheDenominator();
    void domainStatesEachConditionThenIntersects();
    void domainOfAConstantLogarithm();
    void domainChecksAPreliminaryConditionSet_data();
    void domainChecksAPreliminaryConditionSet();
    void domainPageReopensWithItsLines_data();
    void domainPageReopensWithItsLines();
    void domainExplainsEachLine();
    void domainRefusesWhatItCannotHandle_data();
    void domainRefusesWhatItCannotHandle();
    void domainDropsFactorsWithoutRealZeros_data();
    void domainDropsFactorsWithoutRealZeros();
    void domainSolvesTheDenominatorByFactoring_data();
    void domainSolvesTheDenominatorByFactoring();
    void domainOfADenominatorThatDoesNotFactorIsNotGuessed_data();
    void domainOfADenominatorThatDoesNotFactorIsNotGuessed();
    void domainEndOpensAGraphWindowEachSolve_data();
    void domainEndOpensAGraphWindowEachSolve();
    void domainGraphShowsTheDomainAlone_data();
    void domainGraphShowsTheDomainAlone();
    void domainNotationSwitchRemovesAndAddsTheIntervalStep();
    void rangeOfAFunctionWithoutAnInverse_data();
    void rangeOfAFunctionWithoutAnInverse();
    void rangeThroughTheInverse();
    void rangeInIntervalNotation();
    void chooserOffersEveryFunctionTopic();
    void relationCountBoxHasTheFocusAndTabWalksTheCells();
    void domainOfARootAsTheWindowTakesIt_data();
    void domainOfARootAsTheWindowTakesIt();
    void relationRefusalKeepsTheTypedCellsAndTypingGoesOn();
    void pointsAreSavedAndReopened();
    void savedPointsAreReadByName();
    void savedCountOutsideOneToTenGivesNoTable_data();
    void savedCountOutsideOneToTenGivesNoTable();
    void expressionModeIsReopened();
    void printedVerdict_data();
    void printedVerdict();
};

// Qt Test calls this once before the first test, so the values set here hold for the whole run.
// Tests that need further package values set those themselves.
void TestWizardFunctions::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("type/system")] = true;
}

void TestWizardFunctions::newFormOfTwoFunctions()
{
    FunctionSheet sheet(45);
    QCOMPARE(sheet.LineCount(), 1);
    const Tree_Object *line = sheet.Line(0);
    QCOMPARE(line->originX, sheet.page->leftMargin);
    QCOMPARE(line->originY, 200);
    // The empty form for two functions is a forest of two undefined nodes, one row for f and one
    // for g. The operations test relies on the same shape when it takes the first and the last
    // child of the root as the two definitions.
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Forest(+Undefined(), +Undefined())"));
    // The caret has to start in the first row, since typing goes to the caret and the first
    // definition typed becomes the left operand of the operation.
    QCOMPARE(line->cursorNode, line->root->firstChild);
    QVERIFY(sheet.window.solveActions);
}

void TestWizardFunctions::evaluation_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    // The semicolon in keys parts the values, in the order of the variables on the left side:
    // "1;3" for f(x,y) gives x = 1 and y = 3, and 1 + 2·3 is 7.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("substituted");
    QTest::addColumn<double>("value");
    QTest::newRow("two variables") << "f(x,y)=x+2y" << "1;3" << "f(1, 3) = 1 + 2·3" << 7.0;
    // The text form writes a product with nothing between its factors, so 3 times 2 squared reads
    // 32^2. The value column shows what is meant: 3·4 + 1 = 13, not 32 squared plus 1.
    QTest::newRow("one variable") << "f(x)=3x^2+1" << "2" << "f(2) = 32^2 + 1" << 13.0;
    QTest::newRow("three variables") << "f(x,y,z)=x+y-z" << "1;2;3" << "f(1, 2, 3) = 1 + 2 - 3"
                                     << 0.0;
    // A negative value is bracketed under the power, and the subtraction of -2 is already written
    // as an addition in the substituted line: (-2)^2 + 2 = 4 + 2 = 6.
    QTest::newRow("negative value") << "f(t)=t^2-t" << "-2" << "f(-2) = (-2)^2 + 2" << 6.0;
    // clang-format on
}

// The first Solve accepts the definition and opens a value line, the second substitutes the typed
// values, and the remaining ones simplify. The substituted line is compared as text because its
// form is what the user reads, while the end is compared by value, so a change in the number of
// simplifying steps does not break the test.
void TestWizardFunctions::evaluation()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, substituted);
    QFETCH(double, value);
    FunctionSheet sheet(39);
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    // The value line stands 50 px right of line 0, with the caret in it.
    QCOMPARE(sheet.Line(1)->originX, sheet.Line(0)->rect.left() + 50);
    QVERIFY(sheet.Line(1)->typed);
    sheet.TypeKeys(keys);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 3);
    QCOMPARE(sheet.Lines().at(2), substituted);
    PressToEnd(sheet);
    const Node_Object *right = sheet.Line(sheet.LineCount() - 1)->root->lastChild;
    QVERIFY2(EqualityCheck::SameValue(EqualityCheck::EvaluateAt(right, {}), value),
             qPrintable(sheet.Last()));
    // The value check alone would also pass on the unsimplified 1 + 2·3, so the right side is
    // tested for being a constant as well. Together they require the evaluation to have run to its
    // end.
    QVERIFY2(Node_Object::IsConstant(right, true), qPrintable(sheet.Last()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

void TestWizardFunctions::evaluationNamesTheLastVariable()
{
    FunctionSheet sheet(39);
    sheet.Type(QStringLiteral("f(x,y)=x+2y"));
    sheet.Press();
    sheet.TypeKeys(QStringLiteral("1;3"));
    sheet.Press();
    const Explanation *step = Explanation::Of(sheet.Line(2), 0);
    QVERIFY(step->html.contains(QStringLiteral("We evaluate a function by substituting")));
    QVERIFY(step->html.contains(QStringLiteral("all the instances of variable")));
    QCOMPARE(step->pictureCount, 2);
    QCOMPARE(PictureText::Picture(*step, 1), QStringLiteral("+Literal y"));
    QCOMPARE(PictureText::Picture(*step, 2), QStringLiteral("+Value 3"));
}

void TestWizardFunctions::evaluationRefusesAMissingOrWrongValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("untouched slot") << "" << QStringList{kEnterValue};
    QTest::newRow("a relation") << "x=2" << QStringList{kValueCorrectly, kEnterValue};
    // clang-format on
}

void TestWizardFunctions::evaluationRefusesAMissingOrWrongValue()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, messages);
    FunctionSheet sheet(39);
    sheet.Type(QStringLiteral("f(x)=x+1"));
    sheet.Press();
    if (!keys.isEmpty())
        sheet.TypeKeys(keys);
    // This second Solve is the one refused. The line count of 2 afterwards shows that the
    // definition and the value line both stay, with no substituted line added.
    sheet.Press();
    QCOMPARE(sheet.Messages(), messages);
    QCOMPARE(sheet.LineCount(), 2);
}

void TestWizardFunctions::operations_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // {Right} stands for a cursor key. It is used where an exponent comes just before the
    // semicolon, so that the caret has left the exponent when the second function is typed. Rows
    // whose first function ends in a plain term do without it.
    QTest::newRow("add") << 42 << "f(x)=x^2{Right};g(x)=3x+1" << "f(x) + g(x) = (x^2) + (3x + 1)"
                         << "f(x) + g(x) = x^2 + 3x + 1";
    // The brackets of the first line decide the signs of the last: x^2 - (x + 1) becomes x^2 - x -
    // 1. Dropping them too early would give x^2 - x + 1, which the check by value would catch as
    // well.
    QTest::newRow("subtract") << 43 << "f(x)=x^2{Right};g(x)=x+1" << "f(x) - g(x) = (x^2) - (x + 1)"
                              << "f(x) - g(x) = x^2 - x - 1";
    QTest::newRow("multiply") << 44 << "f(x)=x+1;g(x)=x-1" << "f(x)·g(x) = (x + 1)·(x - 1)"
                              << "f(x)·g(x) = x^2 - 1";
    // The text form shows a fraction without brackets, so 2x/x + 1 stands for 2x over x + 1. Read
    // literally it would be a different function; the comparison by value at several points
    // settles which one the tree holds.
    QTest::newRow("divide") << 45 << "f(x)=2x;g(x)=x+1" << "f(x)/g(x) = (2x)/(x + 1)"
                            << "f(x)/g(x) = 2x/x + 1";
    // clang-format on
}

// The test looks at both ends of the solving: the first line written must show the operation with
// both right sides in brackets, and the last must match as text and by value. The text pins the
// layout, and the values guard against an answer that looks right but has a different tree.
void TestWizardFunctions::operations()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    QFETCH(QString, last);
    FunctionSheet sheet(topic);
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    QCOMPARE(sheet.Lines().at(1), first);
    QVERIFY(!sheet.Steps(1).isEmpty());
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), last);
    // The result is the operation on the two right sides at every x.
    const Node_Object *rows = sheet.Line(0)->root;
    auto side = [](const Node_Object *row, double x) {
        return EqualityCheck::EvaluateAt(row->lastChild, {{QStringLiteral("x"), x}});
    };
    // For the difference of x^2 and x + 1 at x = 2 this gives 4 - 3 = 1, and the result x^2 - x -
    // 1 gives 4 - 2 - 1 = 1 too. The default branch serves topic 45; a division by zero yields a
    // value that is not finite, which the comparison passes over.
    auto expected = [&](double x) {
        const double a = side(rows->firstChild, x);
        const double b = side(rows->lastChild, x);
        switch (topic) {
        case 42:
            return a + b;
        case 43:
            return a - b;
        case 44:
            return a * b;
        default:
            return a / b;
        }
    };
    const QString mismatch = ValueMismatch(sheet, QStringLiteral("x"), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

void TestWizardFunctions::subtractionBracketsBothSides()
{
    FunctionSheet sheet(43);
    sheet.Type(QStringLiteral("f(x)=x^2{Right};g(x)=x+1"));
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    QVERIFY(sheet.Steps(1).contains(QStringLiteral("Note that parentheses need to be placed")));
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), QStringLiteral("f(x) - g(x) = x^2 - x - 1"));
}

void TestWizardFunctions::multiplicationExpandsFirst()
{
    FunctionSheet sheet(44);
    sheet.Type(QStringLiteral("f(x)=x+1;g(x)=x-1"));
    sheet.Press();
    sheet.Press();
    // The product of the right sides is expanded into a sum before anything else.
    const Node_Object *right = sheet.Line(2)->root->lastChild;
    QCOMPARE(right->type, int(NodeType::Plus));
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), QStringLiteral("f(x)·g(x) = x^2 - 1"));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// One topic gives two results in a row on the same sheet, f(g(x)) and after it g(f(x)). The test
// therefore has to find where the second part begins and treats the line just before it as the end
// of the first.
void TestWizardFunctions::composition()
{
    FunctionSheet sheet(46);
    sheet.Type(QStringLiteral("f(x)=x^2{Right};g(x)=x+1"));
    sheet.Press();
    QCOMPARE(sheet.Lines().at(1), QStringLiteral("f(g(x)) = (x + 1)^2"));
    QVERIFY(sheet.Steps(1).contains(QStringLiteral("can be composed by applying")));
    PressToEnd(sheet);
    // f(g(x)) and then g(f(x)), each simplified.
    QStringList lines = sheet.Lines();
    // The loop keeps the last match, not the first. The later demand that the line before it
    // starts with f(g(x)) therefore holds only while g(f(x)) = x^2 + 1 takes a single line;
    // functions that need simplifying there would need a search for the first match.
    int second = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QStringLiteral("g(f(x))")))
            second = i;
    QVERIFY2(second > 1, qPrintable(lines.join('\n')));
    QVERIFY(sheet.Steps(second).contains(QStringLiteral("can be composed by applying")));
    const QString firstResult = lines.at(second - 1);
    QVERIFY2(firstResult.startsWith(QStringLiteral("f(g(x)) = ")), qPrintable(firstResult));
    // At 1.5 the two orders give clearly different numbers, 2.5^2 = 6.25 for f(g(x)) and 2.25 + 1
    // = 3.25 for g(f(x)), so results in the wrong order would be noticed.
    const double x = 1.5;
    QVERIFY(EqualityCheck::SameValue(RightValue(sheet.Line(second - 1), QStringLiteral("x"), x),
                                     std::pow(x + 1, 2)));
    QVERIFY(EqualityCheck::SameValue(
        RightValue(sheet.Line(sheet.LineCount() - 1), QStringLiteral("x"), x), x * x + 1));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

// Each row expects exactly one message. The same kind of fault gets a different text by topic: a
// line without a definition is answered with f(x), f(x,y) or f(x,y,z) for evaluation and
// subtraction, with f(x) or f(x,y) for composition, and with a longer sentence for the inverse.
void TestWizardFunctions::refusals_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Rows with three functions or an absolute value are pasted as text.
    QTest::newRow("same names") << 42 << "f(x)=x;f(t)=t^2" << "Please, enter different function names.";
    QTest::newRow("three functions") << 42 << "f(x)=x;g(x)=x;h(x)=x" << "Please, enter only two functions.";
    QTest::newRow("no definition in a system")
        << 43 << "f(x)=x;x+1" << "Please, enter a function of the form f(x), f(x,y) or f(x,y,z).";
    QTest::newRow("composition of two variables")
        << 46 << "f(x,y)=x+y;g(x)=x"
        << "Unable to find composition of functions in more than one variable.\nPlease enter the "
           "functions in one variable.";
    QTest::newRow("composition of three")
        << 46 << "f(x)=x;g(x)=x;h(x)=x" << "The composition of two functions can only be found.";
    QTest::newRow("composition without definitions")
        << 46 << "f(x)=x;y=x" << "Please, enter a function of the form f(x) or f(x,y).";
    // The rows for a missing inverse are functions that take one value more than once: x^2 + 1 is
    // 5 at both 2 and -2, |x - 2| is 1 at both 1 and 3, and the constant is 5 for every x.
    QTest::newRow("even power") << 47 << "f(x)=x^2+1" << "The inverse of this function does not exist.";
    QTest::newRow("absolute value") << 47 << "f(x)=|x-2|" << "The inverse of this function does not exist.";
    QTest::newRow("constant") << 47 << "f(x)=5" << "The inverse of this function does not exist.";
    QTest::newRow("inverse of no definition")
        << 47 << "y=x+1"
        << "Please, enter the function as f(x) = ..., with its name and its variable on the left.";
    QTest::newRow("inverse of two variables") << 47 << "f(x,y)=x+y" << "Please, enter a function with one variable.";
    QTest::newRow("evaluation of no definition")
        << 39 << "x+1" << "Please, enter a function of the form f(x), f(x,y) or f(x,y,z).";
    // clang-format on
}

void TestWizardFunctions::refusals()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    FunctionSheet sheet(topic);
    // Two or more semicolons mean at least three functions, which the form with its two rows is
    // not typed into. Those rows and the ones with a bar are set as text in the first line, and
    // the other rows go through the keys.
    if (typed.count(QLatin1Char(';')) > 1 || typed.contains(QLatin1Char('|')))
        sheet.page->SetFirstLineText(typed);
    else
        sheet.Type(typed);
    // The tree is written out before Solve and compared afterwards, because a refusal must leave
    // the input exactly as the user typed it. Comparing the line count alone would not show a line
    // that was rewritten in place.
    const QString before = TreeText::Write(sheet.Line(0)->root);
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{message});
    QCOMPARE(sheet.LineCount(), 1);
    QCOMPARE(TreeText::Write(sheet.Line(0)->root), before);
    // The line takes keys again, so that the user can mend it.
    QVERIFY(sheet.page->editable);
    QTest::keyClicks(sheet.page.get(), QStringLiteral("1"));
    QVERIFY(TreeText::Write(sheet.Line(0)->root) != before);
}

void TestWizardFunctions::inverse_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    // The fraction is again written without brackets: x - 1/2 stands for (x - 1)/2. For x = 2 that
    // is 0.5, and 2·0.5 + 1 leads back to 2, which is the check the test makes at three points.
    QTest::newRow("linear") << "f(x)=2x+1" << "f^-1(x) = x - 1/2";
    QTest::newRow("fraction") << "f(x)=1/x" << "f^-1(x) = 1/x";
    // The function named g keeps its name in the answer, and the exponent 1/3 is written without
    // brackets, so the text stands for the cube root of x + 2.
    QTest::newRow("cube") << "g(x)=x^3-2" << "g^-1(x) = (x + 2)^1/3";
    // clang-format on
}

// The path is fixed at both ends: f(x) is first replaced by y, and at the very end the variable is
// put back so that the inverse is again a function of x. What lies between is left to the solver
// and is checked only through the final text and the values.
void TestWizardFunctions::inverse()
{
    QFETCH(QString, typed);
    QFETCH(QString, last);
    FunctionSheet sheet(47);
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.LineCount(), 2);
    QVERIFY(sheet.Lines().at(1).startsWith(QStringLiteral("y = ")));
    QVERIFY(sheet.Steps(1).contains(QStringLiteral("replace its left hand-side with a new")));
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), last);
    QVERIFY(sheet.Steps(sheet.LineCount() - 1)
                .contains(QStringLiteral("Finally, we choose to substitute")));
    // The inverse undoes the function: f(f^-1(x)) = x.
    const Tree_Object *function = sheet.Line(0);
    const Tree_Object *inverse = sheet.Line(sheet.LineCount() - 1);
    // The points are positive on purpose. They avoid 0, where 1/x has no value, and keep x + 2
    // above zero, since a fractional power of a negative base has no value in floating point.
    for (const double x : {0.5, 2.0, 3.5}) {
        const double back = RightValue(inverse, QStringLiteral("x"), x);
        QVERIFY2(EqualityCheck::SameValue(RightValue(function, QStringLiteral("x"), back), x),
                 qPrintable(QStringLiteral("at %1").arg(x)));
    }
    // The next Solve ends the topic, every later one says so.
    sheet.recorder.clear();
    sheet.Press();
    sheet.Press();
    QVERIFY(sheet.wizard->finished);
    QVERIFY(sheet.Messages().contains(QStringLiteral("Further simplification is not possible.")));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// Here the function's own variable is y, so the name y is not free for the left side. The wizard
// uses the capital Y instead, and the answer still ends as a function of the variable the user
// chose: for f(y) = 2y + 1 it is (y - 1)/2.
void TestWizardFunctions::inverseInTheVariableY()
{
    FunctionSheet sheet(47);
    sheet.Type(QStringLiteral("f(y)=2y+1"));
    sheet.Press();
    QCOMPARE(sheet.Lines().at(1), QStringLiteral("Y = 2y + 1"));
    sheet.Press();
    sheet.page->data->SetCurrentIndex(2);
    QVERIFY2(sheet.wizard->StepIntroText().contains(QStringLiteral("original function variable y")),
             qPrintable(sheet.wizard->StepIntroText()));
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), QStringLiteral("f^-1(y) = y - 1/2"));
}

// Changing the level after some steps throws the solved lines away, and the solving then has to
// start again from the definition. The final result shows that nothing of the interrupted run,
// such as the renamed left side, remains to disturb the second one.
void TestWizardFunctions::inverseAfterAVisibilityChange()
{
    FunctionSheet sheet(47);
    sheet.Type(QStringLiteral("f(x)=2x+1"));
    sheet.Press();
    sheet.Press();
    sheet.Press();
    // The answer is queued before the level changes because the question is asked inside that
    // call. The variable stored is passed by reference and goes from 4 to 2, which shows that the
    // change was accepted.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    int stored = 4;
    sheet.page->SetVisibilityLevel(2, stored);
    QCOMPARE(stored, 2);
    QCOMPARE(sheet.LineCount(), 1);
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), QStringLiteral("f^-1(x) = x - 1/2"));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// Coordinates are compared as numbers and not as text. The texts 2 and 2.0 are one x, so the
// points (2, 1) and (2, 3) break the rule, while 1 and 1.00 are one y and break nothing. A
// repeated point counts as one: (1, 2) twice beside (2, 5) is still a function.
void TestWizardFunctions::relationPoints_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("xs");
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QString>("message");
    const QString notAFunction = QStringLiteral(
        "This relation is not a function because there are\ntwo different values of y for the same value of x.");
    const QString function = QStringLiteral(
        "This relation is a function because each value of x\nhas exactly one corresponding value of y.");
    QTest::newRow("two values of y") << QStringList{"1", "1"} << QStringList{"2", "3"} << notAFunction;
    QTest::newRow("a repeated point") << QStringList{"1", "1", "2"} << QStringList{"2", "2", "5"} << function;
    QTest::newRow("equal by value") << QStringList{"2", "2.0"} << QStringList{"1", "3"} << notAFunction;
    QTest::newRow("the same y by value") << QStringList{"2", "2.0"} << QStringList{"1", "1.00"} << function;
    // clang-format on
}

// The topic runs in stages on one page: a count enables Solve, the first Solve builds the table, a
// Solve with empty cells is refused, and a Solve with full cells gives the verdict in a message
// box.
void TestWizardFunctions::relationPoints()
{
    QFETCH(QStringList, xs);
    QFETCH(QStringList, ys);
    QFETCH(QString, message);
    FunctionSheet sheet(48);
    // Solve starts out disabled in points mode because there is nothing to solve without a count.
    // Refresh is called after the typing so that the state of the action is brought up to date
    // before it is read.
    QVERIFY(!sheet.window.solveActions);
    QTest::keyClicks(sheet.wizard->pointCountBox, QString::number(xs.size()));
    sheet.wizard->Refresh();
    QVERIFY(sheet.window.solveActions);
    sheet.Press();
    QVERIFY(Table(sheet));
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{QStringLiteral("Please, fill in all input boxes.")});
    // The refusal of the empty table is removed here, so that the next comparison sees the verdict
    // as the only message.
    sheet.recorder.clear();
    FillPoints(sheet, xs, ys);
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{message});
    // In points mode the answer is a message and the table, so the page has no expression line at
    // any stage; a count of 0 is the normal state here, not a failure.
    QCOMPARE(sheet.LineCount(), 0);
}

void TestWizardFunctions::relationCountIsRefusedOutsideOneToTen()
{
    // 0 and 11 are the nearest values on either side of the allowed range 1 to 10, and x stands
    // for input that is no number. A new sheet per count keeps a refused value from carrying over
    // into the next round.
    for (const char *count : {"0", "11", "x"}) {
        FunctionSheet sheet(48);
        QTest::keyClicks(sheet.wizard->pointCountBox, QString::fromLatin1(count));
        sheet.Press();
        // A letter is refused by the box itself, which then stays empty.
        QCOMPARE(sheet.Messages().last(),
                 QStringLiteral("Please, enter a number between 1 and 10."));
        QVERIFY(!Table(sheet));
    }
}

// The first column carries the titles x and y or f(x) and must stay read-only, while the point
// cells next to it take typing. The pixel size is compared exactly, so a change to the cell sizes
// or the frame has to be followed here.
void TestWizardFunctions::relationTableShape()
{
    FunctionSheet sheet(48);
    QTest::keyClicks(sheet.wizard->pointCountBox, QStringLiteral("3"));
    sheet.Press();
    RelationTable *table = Table(sheet);
    QVERIFY(table);
    QCOMPARE(table->width(), 302);
    QCOMPARE(table->height(), 52);
    QCOMPARE(table->CellText(0, 0), QStringLiteral("x"));
    QCOMPARE(table->CellText(1, 0), QStringLiteral("y or f(x)"));
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(0, 1)->flags() & Qt::ItemIsEditable);
    // A discarded table with the count kept reads as empty.
    sheet.wizard->DiscardRelationResult();
    QVERIFY(!sheet.wizard->HasRelationResult());
    QVERIFY(sheet.wizard->CellText(0, 1).isEmpty());
    QVERIFY(!sheet.wizard->PointsComplete());
}

// Leaving points mode would lose the typed count, so the wizard asks first. After No the selector
// itself has to go back to 0, because it had already moved when the question appeared; otherwise
// it would show one mode while the wizard works in the other.
void TestWizardFunctions::relationModeSwitchKeepsTheCountOnNo()
{
    FunctionSheet sheet(48);
    QTest::keyClicks(sheet.wizard->pointCountBox, QStringLiteral("4"));
    sheet.recorder.QueueAnswer(QMessageBox::No);
    sheet.wizard->modeCombo->setCurrentIndex(1);
    emit sheet.wizard->modeCombo->activated(1);
    // Exactly one question may appear. Putting the selector back after No must not count as
    // another choice and ask again.
    QCOMPARE(sheet.recorder.shown().size(), 1);
    QCOMPARE(sheet.wizard->modeCombo->currentIndex(), 0);
    QCOMPARE(sheet.wizard->pointCountBox->text(), QStringLiteral("4"));
    QVERIFY(sheet.wizard->pointsMode);
    // With Yes the expression line takes the place of the count.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.wizard->modeCombo->setCurrentIndex(1);
    emit sheet.wizard->modeCombo->activated(1);
    QVERIFY(!sheet.wizard->pointsMode);
    QVERIFY(sheet.wizard->pointCountBox->text().isEmpty());
    QCOMPARE(sheet.LineCount(), 1);
    QCOMPARE(sheet.Line(0)->originY, 200);
}

// The line gives one y for each x, so the statement holds. For y^2 = x the value x = 4 allows both
// 2 and -2, so it does not.
void TestWizardFunctions::relationExpression_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("function");
    QTest::newRow("a line") << "y=2x+1" << true;
    QTest::newRow("a parabola on its side") << "y^2=x" << false;
    // clang-format on
}

void TestWizardFunctions::relationExpression()
{
    QFETCH(QString, typed);
    QFETCH(bool, function);
    FunctionSheet sheet(48);
    TypeRelationSolvedForY(sheet, typed);
    PressToEnd(sheet);
    // One more Solve follows the idle press that ended the loop, so that the verdict has been
    // reached before finished is read.
    sheet.Press();
    QVERIFY(sheet.wizard->finished);
    const QString verdict = sheet.Steps(sheet.LineCount() - 1);
    QVERIFY2(verdict.contains(function ? QStringLiteral("the above statement is true")
                                       : QStringLiteral("the above statement is false")),
             qPrintable(verdict));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// The rows differ in where the verdict goes. An equation that already reads y = ... leaves the
// solver nothing to do, so the verdict gets a second line repeating the relation. 2x + y = 4 has
// to be rearranged first, and the verdict is then explained on the last solved line.
void TestWizardFunctions::relationVerdictIsReopened_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ownAnswer"); // the verdict has a line of its own
    QTest::newRow("y = 3x - 2, its own answer") << "y=3x-2" << true;
    QTest::newRow("y = x^2, its own answer") << "y=x^2" << true;
    QTest::newRow("2x + y = 4, solved for y") << "2x+y=4" << false;
    // clang-format on
}

// The verdict's line is saved with the others and comes back as it was.
void TestWizardFunctions::relationVerdictIsReopened()
{
    QFETCH(QString, typed);
    QFETCH(bool, ownAnswer);
    FunctionSheet sheet(48);
    TypeRelationSolvedForY(sheet, typed);
    PressToEnd(sheet);
    QVERIFY(sheet.wizard->finished);
    QVERIFY(sheet.LineCount() >= 2);
    // The verdict's own line repeats the relation: the solving changed nothing.
    if (ownAnswer)
        QCOMPARE(sheet.Lines(true), (QStringList{sheet.Lines().first(), sheet.Lines().first()}));
    QVERIFY(
        sheet.Steps(sheet.LineCount() - 1).contains(QStringLiteral("the above statement is true")));
    // The page is saved into an element under a root made for the test, and the element it writes
    // is the root's first child, which is what gets loaded below.
    QDomDocument workspace;
    QDomElement pages = workspace.createElement(QStringLiteral("workspace"));
    workspace.appendChild(pages);
    sheet.page->SaveXml(workspace, pages);
    WizardFunctions *wizard = nullptr;
    // The window is declared before the page because the page is given its address and is
    // destroyed first, in reverse order of declaration. The factory function also keeps a pointer
    // to the wizard it creates, since the wizard's state is examined after loading; the pointer
    // stays null if no wizard was created.
    FunctionSheetWindow window;
    Paper page(
        nullptr, &window,
        [&](Paper *onPage, Data *problem) {
            wizard = static_cast<WizardFunctions *>(sheet.factory.create(onPage, problem));
            return wizard;
        },
        true);
    QVERIFY(page.LoadXml(pages.firstChildElement(), nullptr));
    QStringList reopened;
    // Only visible lines are collected, to match the list of visible lines on the first sheet.
    // Lines hidden by the level of detail would otherwise make the two lists differ although the
    // user sees the same page.
    for (const auto &line : page.data->lines)
        if (line->visible)
            reopened << FunctionSheet::Text(line->root);
    QCOMPARE(reopened, sheet.Lines(true));
    if (!ownAnswer)
        return;
    QVERIFY(wizard && wizard->finished);
    const Tree_Object *last = page.data->LastLine();
    // The explanations of the last line are joined before the search, because the sentence with
    // the verdict may stand in any one of them.
    QString html;
    for (size_t i = 0; i < last->explanations.size(); ++i)
        html += Explanation::Of(last, i)->html;
    QVERIFY2(html.contains(QStringLiteral("the above statement is true")), qPrintable(html));
}

// Whether a line can be handed on depends on how many functions the other topic wants. A single
// definition typed for evaluation suits the inverse, and a pair typed for addition suits
// multiplication, but a pair does not suit the inverse.
void TestWizardFunctions::reuseOfAFunctionLine()
{
    FunctionSheet evaluate(39);
    evaluate.Type(QStringLiteral("f(x)=2x+1"));
    QVERIFY(evaluate.wizard->CanReuseData(WizardType(47)));
    FunctionSheet inverse(47, 4, evaluate.wizard->CreateWizardData());
    QCOMPARE(TreeText::Write(inverse.Line(0)->root), TreeText::Write(evaluate.Line(0)->root));
    inverse.Press();
    QCOMPARE(inverse.Lines().at(1), QStringLiteral("y = 2x + 1"));

    FunctionSheet add(42);
    add.Type(QStringLiteral("f(x)=x;g(x)=x+1"));
    QVERIFY(!add.wizard->CanReuseData(WizardType(47)));
    QVERIFY(add.wizard->CanReuseData(WizardType(44)));
}

// The counterpart for evaluation of the level change in the inverse topic. Here two lines survive
// instead of one, because the line with the values is input by the user and not a step of the
// solving.
void TestWizardFunctions::evaluationGoesOnAfterAVisibilityChange()
{
    FunctionSheet sheet(39);
    sheet.Type(QStringLiteral("f(x,y)=x+2y"));
    sheet.Press();
    sheet.TypeKeys(QStringLiteral("1;3"));
    sheet.Press();
    sheet.Press();
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    int stored = 4;
    sheet.page->SetVisibilityLevel(1, stored);
    QCOMPARE(stored, 1);
    // The definition and the values stay; both variables are read again.
    QCOMPARE(sheet.LineCount(), 2);
    // The names of the variables are worked out when the definition is solved, so they have to be
    // found again once the later lines are gone. Were only x known, the next Solve could not put 3
    // in the place of y.
    QCOMPARE(sheet.wizard->FunctionVariable(), QStringLiteral("x"));
    QVERIFY(sheet.wizard->variable2);
    sheet.Press();
    QCOMPARE(sheet.Lines().at(2), QStringLiteral("f(1, 3) = 1 + 2·3"));
    PressToEnd(sheet);
    QCOMPARE(sheet.Last(), QStringLiteral("f(1, 3) = 7"));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// Three kinds of refusal are kept apart: no name and variable on the left, more than one variable
// on the left, and a letter on the right that the left side does not declare, like a in f(x) = ax.
void TestWizardFunctions::domainTopicsRefuseWhatIsNoFunctionOfOneVariable_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString oneVariable = QStringLiteral("Please, enter a function with one variable.");
    // What has one variable but no name says which form is wanted.
    const QString definition = QStringLiteral(
        "Please, enter the function as f(x) = ..., with its name and its variable on the left.");
    QTest::newRow("an expression") << 40 << "x+1" << definition;
    QTest::newRow("an equation") << 40 << "y=x+1" << definition;
    QTest::newRow("symbolic constant")
        << 40 << "f(x)=ax"
        << "The function provided is stated as a function of the variable x,\nyet symbolic constants "
           "are also present.\nTherefore the domain of the function may not be determined.";
    QTest::newRow("range of an equation") << 41 << "y=x+1" << definition;
    QTest::newRow("range of two variables") << 41 << "f(x,y)=x+y" << oneVariable;
    // clang-format on
}

void TestWizardFunctions::domainTopicsRefuseWhatIsNoFunctionOfOneVariable()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    FunctionSheet sheet(topic);
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{message});
    QCOMPARE(sheet.LineCount(), 1);
}

// Domain and range start with interval notation on, the inverse does not. Tests that want to read
// the answer as inequalities therefore switch the setting off on their sheet before solving.
void TestWizardFunctions::domainTopicsWriteIntervals()
{
    for (const int topic : {40, 41}) {
        FunctionSheet sheet(topic);
        QVERIFY(sheet.page->data->UserSettings().intervalNotation);
    }
    FunctionSheet other(47);
    QVERIFY(!other.page->data->UserSettings().intervalNotation);
}

namespace {

// A template for the tree of f(x) = ..., where %1 takes the right side. The left side is stored as
// f times a bracketed x. Building the tree directly allows roots, logarithms and fractional powers
// without going through the keys.
const QString kDefinitionOfX =
    QStringLiteral("+Equal(+Multiply(+Literal f, +Parenthesis(+Literal x)), %1)");
// The solving runs from the typed definition to the domain's last line.
const int kRootOverLineRuns = 7;
const int kTwoConditionsRuns = 6;

// The set of a domain or range line holds x (-1 when it is no set).
int DomainHolds(const Node_Object *set, double x)
{
    return IntervalSamples::Contains(set, QStringLiteral("x"), x);
}

// The domain, the sheet's last line, holds exactly where the definition's
// right side has a value.
void VerifyDomainAt(FunctionSheet &sheet, std::initializer_list<double> points)
{
    const QStringList lines = sheet.Lines();
    const Node_Object *function = sheet.Line(0)->root->lastChild;
    const Node_Object *domain = sheet.Line(sheet.LineCount() - 1)->root;
    for (const double x : points) {
        const int holds = DomainHolds(domain, x);
        QVERIFY2(holds >= 0, qPrintable(lines.join(" | ")));
        const bool defined =
            std::isfinite(EqualityCheck::EvaluateAt(function, {{QStringLiteral("x"), x}}));
        QVERIFY2(holds == int(defined),
                 qPrintable(QStringLiteral("at %1: %2").arg(x).arg(lines.join(" | "))));
    }
}

} // namespace

void TestWizardFunctions::domain_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    // The expected lines need only occur somewhere among the lines; other steps may stand between
    // them. The exact extent of the domain is checked by sample points instead.
    QTest::addColumn<QStringList>("expected");
    // The two conditions are x >= 2 from the root and x not equal to 5 from the denominator. At 3
    // the function is 1/(-2) and has a value, at 0 the root has none, and at 5 the denominator is
    // zero, so the domain is cut in two at 5.
    QTest::newRow("root over a difference")
        << "+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value 2), +Plus(+Literal x, -Value 5))"
        << QStringList{"x - 2 >= 0", "x - 5 = 0", "2 <= x < 5; 5 < x < ∞"};
    QTest::newRow("logarithm and root")
        << "+Plus(+Log log(+Literal x, +Value 10), +Root/hidden(+Plus(+Literal x, +Value 3), +Value 2))"
        << QStringList{"x > 0", "x + 3 >= 0"};
    // A root in the denominator turns the condition from x >= 0 into x > 0, since at 0 the root
    // exists but is zero.
    QTest::newRow("root in the denominator")
        << "+Dive(+Value 1, +Root/hidden(+Literal x, +Value 2))" << QStringList{"x > 0"};
    QTest::newRow("a line") << "+Plus(+Multiply(+Value 3, +Literal x), +Value 2)"
                            << QStringList{"-∞ < x < ∞"};
    // The exponent 3/2 has an even denominator, so the power hides a square root and needs x >= 0.
    // With 1/3 in the next row the denominator is odd and no condition arises.
    QTest::newRow("power with an even root")
        << "+Power(+Literal x, +Dive(+Value 3, +Value 2))" << QStringList{"x >= 0"};
    QTest::newRow("odd root") << "+Power(+Literal x, +Dive(+Value 1, +Value 3))"
                              << QStringList{"-∞ < x < ∞"};
    // clang-format on
}

void TestWizardFunctions::domain()
{
    QFETCH(QString, right);
    QFETCH(QStringList, expected);
    const bool oddRoot = QByteArray(QTest::currentDataTag()) == "odd root";
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(kDefinitionOfX.arg(right));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
    // The domain holds exactly where the right side has a value.
    const Node_Object *function = sheet.Line(0)->root->lastChild;
    const Node_Object *domain = sheet.Line(sheet.LineCount() - 1)->root;
    for (const double x : {-4.0, -3.0, -1.5, 0.0, 0.5, 2.0, 3.0, 5.0, 7.5}) {
        const int holds = DomainHolds(domain, x);
        // A point for which the last line cannot be read as a set is passed over here, unlike in
        // VerifyDomainAt, which fails on it. The lines named in the row are what pins the answer
        // in that case.
        if (holds < 0)
            continue;
        // An odd root of a negative number is real, though pow() has none.
        const bool defined =
            oddRoot ||
            std::isfinite(EqualityCheck::EvaluateAt(function, {{QStringLiteral("x"), x}}));
        QVERIFY2(holds == int(defined),
                 qPrintable(QStringLiteral("at %1: %2").arg(x).arg(lines.join(" | "))));
    }
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

// The order of the solution is the subject here: the condition of the root, its solving, the
// function once more, the equation for the zeros, its solving, and finally the domain. The indices
// found by text anchor the neighbours, so added solver steps do not upset the test.
void TestWizardFunctions::domainExplainsEachLine()
{
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value "
                                          "2), +Plus(+Literal x, -Value 5))")));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    const int condition = lines.indexOf(QStringLiteral("x - 2 >= 0"));
    const int zeros = lines.indexOf(QStringLiteral("x - 5 = 0"));
    QVERIFY2(condition > 0 && zeros > condition, qPrintable(lines.join('\n')));
    QVERIFY(sheet.Steps(condition).contains(
        QStringLiteral("In order to find the domain of a function,")));
    QVERIFY(sheet.Steps(condition).contains(QStringLiteral("inside the even")));
    // The condition's solver steps, then the function again before the denominator.
    QVERIFY2(lines.at(condition + 1) != lines.at(zeros - 1), qPrintable(lines.join('\n')));
    QCOMPARE(lines.at(zeros - 1), lines.at(0));
    QVERIFY(sheet.Steps(zeros - 1).contains(QStringLiteral("other parts of")));
    QVERIFY(sheet.Steps(zeros).contains(QStringLiteral("equal to zero")));
    QVERIFY(zeros + 1 < sheet.LineCount() - 1); // the solver's steps on the zeros
    QVERIFY(sheet.Steps(sheet.LineCount() - 1)
                .contains(QStringLiteral("This is the domain of the given function.")));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

void TestWizardFunctions::domainInIntervalNotation()
{
    // The package value and the notation setting of the page work together, and the page of this
    // topic has the setting on from the start. The package value is turned off again right after
    // the solving and before the checks, because a failed check returns from the test at once and
    // would leave it on for the tests that follow.
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    FunctionSheet sheet(40);
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value "
                                          "2), +Plus(+Literal x, -Value 5))")));
    PressToEnd(sheet);
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    const Tree_Object *last = sheet.Line(sheet.LineCount() - 1);
    QVERIFY2(IsIntervalNotation(last->root), qPrintable(sheet.Lines().join('\n')));
    QVERIFY(sheet.Steps(sheet.LineCount() - 1)
                .contains(QStringLiteral("converted the result into interval notation")));
    // The line before it is the domain in inequalities, 5 left out.
    QCOMPARE(sheet.Lines().at(sheet.LineCount() - 2), QStringLiteral("2 <= x < 5; 5 < x < ∞"));
    QCOMPARE(sheet.Last(), QStringLiteral("x ∈ [2, 5) ∪ (5, ∞)"));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

void TestWizardFunctions::domainOfARootInTheDenominator_data()
{
    // clang-format off
    QTest::addColumn<bool>("intervals");
    QTest::addColumn<QStringList>("expected"); // the lines after the definition
    QTest::newRow("inequalities") << false << QStringList{"x > 0"};
    QTest::newRow("intervals") << true << QStringList{"x > 0", "x ∈ (0, ∞)"};
    // clang-format on
}

// Both notations run through the same checks. The package value and the page's own setting are
// switched together, so that the row decides alone whether the extra interval line appears after x
// > 0.
void TestWizardFunctions::domainOfARootInTheDenominator()
{
    QFETCH(bool, intervals);
    QFETCH(QStringList, expected);
    PackageValues()[QStringLiteral("settings/inequality")] = intervals;
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = intervals;
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Dive(+Value 1, +Root/hidden(+Literal x, +Value 2))")));
    PressToEnd(sheet);
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    // The root stays in the denominator: one strict condition, and no line
    // for the zeros of a denominator that the condition already keeps away.
    QStringList lines = sheet.Lines();
    QVERIFY2(lines.size() > 1, qPrintable(lines.join('\n')));
    // All lines after the definition are compared, not just searched for. That is what shows that
    // no equation for the zeros of the denominator was added.
    QCOMPARE(lines.mid(1), expected);
    QVERIFY(sheet.Steps(1).contains(QStringLiteral("In order to find the domain of a function,")));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    TestSupport::CloseGraphWindows();
}

// With two conditions the solution states and solves each one separately, writing the function
// again between them, and only then combines them. Here x > 0 and x >= -3 overlap in x > 0, so the
// second condition adds nothing to the answer but still has to be shown.
void TestWizardFunctions::domainStatesEachConditionThenIntersects()
{
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Plus(+Log log(+Literal x, +Value 10), "
                                          "+Root/hidden(+Plus(+Literal x, +Value 3), +Value 2))")));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    // The logarithm's condition first, the function again, then the root's.
    QCOMPARE(lines.value(1), QStringLiteral("x > 0"));
    QVERIFY(lines.value(2).startsWith(QStringLiteral("f(x) = ")));
    // The repeated function is compared by value and not as text, at 2.5, where both the logarithm
    // and the root of 5.5 exist.
    QCOMPARE(
        EqualityCheck::EvaluateAt(sheet.Line(2)->root->lastChild, {{QStringLiteral("x"), 2.5}}),
        EqualityCheck::EvaluateAt(sheet.Line(0)->root->lastChild, {{QStringLiteral("x"), 2.5}}));
    QCOMPARE(lines.value(3), QStringLiteral("x + 3 >= 0"));
    QVERIFY(sheet.Steps(3).contains(QStringLiteral("inside the even")));
    QVERIFY2(lines.contains(QStringLiteral("x >= -3")), qPrintable(lines.join('\n')));
    // The intersection ends the domain: x > 0.
    const int last = sheet.LineCount() - 1;
    QCOMPARE(lines.at(last), QStringLiteral("0 < x < ∞"));
    QVERIFY(sheet.Steps(last).contains(QStringLiteral("discard those intervals")));
    // Comparing with 0 or 1 also rejects -1, so the last line has to be readable as a set. The
    // points -3 and 0 are the ends of the two conditions, where a strict and a loose sign differ.
    for (const double x : {-4.0, -3.0, -1.0, 0.0, 0.5, 7.5})
        QCOMPARE(DomainHolds(sheet.Line(last)->root, x), int(x > 0));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    TestSupport::CloseGraphWindows();
}

void TestWizardFunctions::domainOfAConstantLogarithm()
{
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Plus(+Log log(+Value 5, +Value 10), +Literal x)")));
    // The first Solve is made on its own so that a refusal shows up at once, together with the
    // message that explains it, before the sample points are tried on a line that would still be
    // the definition.
    sheet.Press();
    QVERIFY2(sheet.LineCount() > 1, qPrintable(sheet.Messages().join('\n')));
    PressToEnd(sheet);
    // log 5 is a number: x takes every value.
    const Node_Object *domain = sheet.Line(sheet.LineCount() - 1)->root;
    for (const double x : {-4.0, 0.0, 0.5, 7.5})
        QVERIFY2(DomainHolds(domain, x) == 1, qPrintable(sheet.Lines().join(" | ")));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    TestSupport::CloseGraphWindows();
}

// The zeros cut the line into candidate intervals, which are listed before they have been tested.
// For x^2 - 4 the zeros are -2 and 2; the middle piece fails at 0, where the value is -4, and the
// outer pieces remain. The logarithm needs a value strictly above zero, so its pieces leave out -1
// and 1.
void TestWizardFunctions::domainChecksAPreliminaryConditionSet_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("condition"); // the condition as the check restates it
    QTest::addColumn<QString>("preliminary");
    QTest::newRow("root of a difference of squares")
        << "+Root/hidden(+Plus(+Power(+Literal x, +Value 2), -Value 4), +Value 2)"
        << "(x - 2)·(x + 2) >= 0" << "x <= -2; -2 <= x <= 2; x >= 2";
    QTest::newRow("logarithm of a difference of squares")
        << "+Log log(+Plus(+Power(+Literal x, +Value 2), -Value 1), +Value 10)"
        << "x^2 - 1 > 0" << "x < -1; -1 < x < 1; x > 1";
    // clang-format on
}

void TestWizardFunctions::domainChecksAPreliminaryConditionSet()
{
    QFETCH(QString, right);
    QFETCH(QString, condition);
    QFETCH(QString, preliminary);
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(kDefinitionOfX.arg(right));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    const int stated = lines.indexOf(condition);
    const int found = lines.indexOf(preliminary);
    // The condition must have been stated first and the candidates found later; both indices are
    // needed, since the checks below count from the candidate line.
    QVERIFY2(stated > 0 && found > stated, qPrintable(lines.join('\n')));
    // The check starts from the condition, restated and explained, with
    // the first test value substituted into it on the next line.
    QCOMPARE(lines.value(found + 1), condition);
    QVERIFY(sheet.Line(found + 1)->visible);
    QVERIFY2(sheet.Steps(found + 1).contains(QStringLiteral("In order to start the solution")),
             qPrintable(sheet.Steps(found + 1)));
    QVERIFY(sheet.Steps(found + 2).contains(
        QStringLiteral("check</a> which solution intervals are valid")));
    // With the test value in place no x may be left in the line. A line without an expression is
    // accepted too, since it has no text in which an x could stand.
    QVERIFY2(!sheet.Line(found + 2)->root || !lines.value(found + 2).contains(QLatin1Char('x')),
             qPrintable(lines.value(found + 2)));
    // Exactly two occurrences: the condition as first stated and its repetition at the start of
    // the check. A third would mean that it is restated for each interval.
    QCOMPARE(lines.count(condition), 2);
    VerifyDomainAt(sheet, {-4.0, -2.0, -1.5, 0.0, 1.0, 2.0, 3.0});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    TestSupport::CloseGraphWindows();
}

void TestWizardFunctions::domainPageReopensWithItsLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("presses"); // 0: to the end
    const QString squares = QStringLiteral("+Root/hidden(+Plus(+Power(+Literal x, +Value 2), -Value 4), +Value 2)");
    const QString twoConditions = QStringLiteral(
        "+Plus(+Log log(+Literal x, +Value 10), +Root/hidden(+Plus(+Literal x, +Value 3), +Value 2))");
    QTest::newRow("checked condition, to the end") << squares << 0;
    QTest::newRow("two conditions, to the end") << twoConditions << 0;
    // Saved part-way, where some runs show two lines (the function again,
    // the condition restated before its check).
    const QString rootOverLine = QStringLiteral(
        "+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value 2), +Plus(+Literal x, -Value 5))");
    // The two functions are saved after each press up to their counts, which gives rows such as
    // "two conditions, after 3". With the two rows solved to the end, the test runs 2 + 7 + 6 = 15
    // times.
    const struct
    {
        const char *name;
        QString right;
        int runs;
    } partWay[] = {{"root over a line", rootOverLine, kRootOverLineRuns},
                   {"two conditions", twoConditions, kTwoConditionsRuns}};
    for (const auto &function : partWay)
        for (int presses = 1; presses <= function.runs; ++presses)
            QTest::addRow("%s, after %d", function.name, presses) << function.right << presses;
    // clang-format on
}

void TestWizardFunctions::domainPageReopensWithItsLines()
{
    QFETCH(QString, right);
    QFETCH(int, presses);
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(kDefinitionOfX.arg(right));
    // The value 0 stands for solving to the end. The loop below then runs zero times, so each row
    // takes just one of the two ways.
    if (presses == 0)
        PressToEnd(sheet);
    for (int press = 0; press < presses; ++press)
        sheet.Press();
    QDomDocument workspace;
    QDomElement pages = workspace.createElement(QStringLiteral("workspace"));
    workspace.appendChild(pages);
    sheet.page->SaveXml(workspace, pages);
    FunctionSheetWindow window;
    // The page gets its wizard from the same factory as the first sheet, and the window it points
    // to is declared before it so that it outlives the page. Nothing is asked of the wizard
    // afterwards, so no pointer to it is kept.
    Paper page(
        nullptr, &window,
        [&](Paper *onPage, Data *problem) { return sheet.factory.create(onPage, problem); }, true);
    QVERIFY(page.LoadXml(pages.firstChildElement(), nullptr));
    QStringList reopened;
    for (const auto &line : page.data->lines)
        if (line->visible)
            reopened << FunctionSheet::Text(line->root);
    QCOMPARE(reopened, sheet.Lines(true));
    TestSupport::CloseGraphWindows();
}

// These functions are refused on the first Solve, before a condition is written, so the definition
// stays the only line. A logarithm around a root and one around another logarithm have different
// messages.
void TestWizardFunctions::domainRefusesWhatItCannotHandle_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::newRow("sine") << "+Trig sin(+Literal x)" << "Can not find the domain of trigonometric functions.";
    QTest::newRow("root in a logarithm")
        << "+Log log(+Root/hidden(+Literal x, +Value 2), +Value 10)" << "Can not find the domain of this function.";
    QTest::newRow("logarithm in a logarithm")
        << "+Log log(+Log log(+Literal x, +Value 10), +Value 10)" << "Can not find the domain of nested functions.";
    // clang-format on
}

void TestWizardFunctions::domainRefusesWhatItCannotHandle()
{
    QFETCH(QString, right);
    QFETCH(QString, message);
    FunctionSheet sheet(40);
    sheet.SetTree(kDefinitionOfX.arg(right));
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{message});
    QCOMPARE(sheet.LineCount(), 1);
}

// The factor x^2 + 1 is at least 1 for real x and cannot make the denominator zero, so only x - 3
// = 0 is written. For x^2 + 4 alone there is no equation at all, and the domain is the whole line.
void TestWizardFunctions::domainDropsFactorsWithoutRealZeros_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("zeros"); // the denominator line, empty for none
    QTest::newRow("one factor without real zeros")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Power(+Literal x, +Value 2), +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, -Value 3))))"
        << "x - 3 = 0";
    QTest::newRow("no factor left")
        << "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 2), +Value 4))" << "";
    // clang-format on
}

void TestWizardFunctions::domainDropsFactorsWithoutRealZeros()
{
    QFETCH(QString, right);
    QFETCH(QString, zeros);
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.SetTree(kDefinitionOfX.arg(right));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    // Collecting the lines that end in = 0 shows both things at once: that the expected equation
    // is there, and that none was written for the factor that was dropped.
    QStringList equations;
    for (const QString &line : lines)
        if (line.endsWith(QStringLiteral(" = 0")))
            equations << line;
    QCOMPARE(equations, zeros.isEmpty() ? QStringList() : QStringList{zeros});
    VerifyDomainAt(sheet, {-4.0, -1.0, 0.0, 2.5, 3.0, 4.0});
    // The helper's checks return only from the helper, so a failure in it has to be picked up here
    // to keep the test from going on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

void TestWizardFunctions::domainSolvesTheDenominatorByFactoring_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("chosenMethod"); // the user's quadratic method
    QTest::addColumn<QString>("zeros");    // the denominator line
    // The products can be checked by hand: (x - 3)·(x - 2) is x^2 - 5x + 6, (x - 2)·(x - 1) is x^2
    // - 3x + 2, and (x - 1)·(x + 3) is x^2 + 2x - 3.
    QTest::newRow("formula chosen")
        << "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 5, +Literal x), +Value 6))"
        << int(kQuadraticFormula) << "(x - 3)·(x - 2) = 0";
    QTest::newRow("completing the square chosen")
        << "+Dive(+Literal x, +Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 3, +Literal x), +Value 2))"
        << int(kQuadraticCompletingSquare) << "(x - 2)·(x - 1) = 0";
    QTest::newRow("factoring chosen")
        << "+Dive(+Value 3, +Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, +Literal x), -Value 3))"
        << int(kQuadraticFactoring) << "(x - 1)·(x + 3) = 0";
    // clang-format on
}

void TestWizardFunctions::domainSolvesTheDenominatorByFactoring()
{
    QFETCH(QString, right);
    QFETCH(int, chosenMethod);
    QFETCH(QString, zeros);
    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.page->data->EditSettings().quadraticMethod = chosenMethod;
    sheet.SetTree(kDefinitionOfX.arg(right));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    QVERIFY2(lines.indexOf(zeros) > 0, qPrintable(lines.join('\n')));
    // The zeros are found by factoring, whatever method the user chose, and
    // the problem's run keeps that method afterwards; the user's choice stays.
    QCOMPARE(sheet.page->data->QuadraticMethod(), int(kQuadraticFactoring));
    QCOMPARE(sheet.page->data->UserSettings().quadraticMethod, chosenMethod);
    // The sample points contain the zeros of all three rows, 3 and 2, 2 and 1, 1 and -3, along
    // with points between and outside them.
    VerifyDomainAt(sheet, {-4.0, -3.0, -1.0, 0.0, 1.0, 2.0, 2.5, 3.0, 4.0});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
}

void TestWizardFunctions::domainOfADenominatorThatDoesNotFactorIsNotGuessed_data()
{
    // clang-format off
    QTest::addColumn<int>("chosenMethod"); // the user's quadratic method
    QTest::newRow("formula chosen") << int(kQuadraticFormula);
    QTest::newRow("factoring chosen") << int(kQuadraticFactoring);
    // clang-format on
}

// When the zeros cannot be found, the equation stays as it is and a message says so. A domain
// written for this function would reach out to infinity on both sides, so the absence of the
// infinity sign in all lines shows that no set was given out as an answer.
void TestWizardFunctions::domainOfADenominatorThatDoesNotFactorIsNotGuessed()
{
    // 1/(x^2 - 2x - 1): the zeros 1 ± √2 are found by no factoring; the
    // set once made of the unsolved equation left out 0 instead.
    QFETCH(int, chosenMethod);
    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.page->data->EditSettings().quadraticMethod = chosenMethod;
    sheet.SetTree(kDefinitionOfX.arg(QStringLiteral(
        "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 2, +Literal x), "
        "-Value 1))")));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    QVERIFY2(lines.contains(QStringLiteral("x^2 - 2x - 1 = 0")), qPrintable(lines.join('\n')));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QStringLiteral("∞")), qPrintable(lines.join('\n')));
    QCOMPARE(sheet.Messages(),
             QStringList{QStringLiteral("Currently unable to find the domain of this function.")});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

void TestWizardFunctions::domainEndOpensAGraphWindowEachSolve_data()
{
    // clang-format off
    QTest::addColumn<bool>("intervals");
    QTest::newRow("inequalities") << false;
    QTest::newRow("intervals") << true;
    // clang-format on
}

void TestWizardFunctions::domainEndOpensAGraphWindowEachSolve()
{
    QFETCH(bool, intervals);
    PackageValues()[QStringLiteral("settings/inequality")] = intervals;
    // The count of graph windows takes in the whole application, and other tests may have left
    // some open. Closing them first makes the numbers below depend on this sheet alone.
    TestSupport::CloseGraphWindows();
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = intervals;
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value "
                                          "2), +Plus(+Literal x, -Value 5))")));
    PressToEnd(sheet);
    const int lines = sheet.LineCount();
    QCOMPARE(TestSupport::OpenGraphWindows().size(), 1);
    // Once the domain is complete, Solve adds no more lines but opens a graph each time: one
    // window from the solving and one from each of these two presses makes three.
    sheet.Press();
    sheet.Press();
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(TestSupport::OpenGraphWindows().size(), 3);
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    TestSupport::CloseGraphWindows();
}

// The same set is drawn in both notations but counts differently in the legend: two separate
// inequalities give two entries, while the union of two intervals is one expression and gives one.
void TestWizardFunctions::domainGraphShowsTheDomainAlone_data()
{
    // clang-format off
    QTest::addColumn<bool>("intervals");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("legend");
    QTest::newRow("inequalities") << false << QStringLiteral("x <= -2; x >= 2") << 2;
    QTest::newRow("intervals") << true << QStringLiteral("x \u2208 (-\u221E, -2] \u222A [2, \u221E)")
                               << 1;
    // clang-format on
}

void TestWizardFunctions::domainGraphShowsTheDomainAlone()
{
    QFETCH(bool, intervals);
    QFETCH(QString, drawn);
    QFETCH(int, legend);
    PackageValues()[QStringLiteral("settings/inequality")] = intervals;
    TestSupport::CloseGraphWindows();
    FunctionSheet sheet(40);
    sheet.page->data->EditSettings().intervalNotation = intervals;
    sheet.SetTree(kDefinitionOfX.arg(
        QStringLiteral("+Root/hidden(+Plus(+Power(+Literal x, +Value 2), -Value 4), +Value 2)")));
    PressToEnd(sheet);
    // The messages are noted before the further Solve, so that the comparison at the end shows
    // that drawing again reported nothing new.
    const QStringList messages = sheet.Messages();
    const QList<GraphData *> windows = TestSupport::OpenGraphWindows();
    QCOMPARE(windows.size(), 1);
    GraphData *window = windows.front();
    // The condition went through test intervals; their candidates are no part of the domain.
    const QStringList lines = sheet.Lines(true);
    // In interval notation the last line is the converted one, so the inequalities stand one line
    // earlier. Both rows must show the two outer pieces only, without the middle candidate from -2
    // to 2.
    QCOMPARE(lines.at(lines.size() - (intervals ? 2 : 1)), QStringLiteral("x <= -2; x >= 2"));
    QCOMPARE(FunctionSheet::Text(window->GraphRoot()), drawn);
    QCOMPARE(window->LegendButtons().size(), legend);
    // A further Solve draws the same set again.
    sheet.Press();
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    QCOMPARE(TestSupport::OpenGraphWindows().size(), 2);
    for (GraphData *opened : TestSupport::OpenGraphWindows())
        QCOMPARE(FunctionSheet::Text(opened->GraphRoot()), drawn);
    QCOMPARE(sheet.Messages(), messages);
    TestSupport::CloseGraphWindows();
}

// Changing the notation on a finished page adds or removes just the last step; the solving is not
// repeated. The line count is noted first, so that removing gives one fewer and switching back
// gives the same number and the same text again.
void TestWizardFunctions::domainNotationSwitchRemovesAndAddsTheIntervalStep()
{
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    FunctionSheet sheet(40);
    sheet.SetTree(
        kDefinitionOfX.arg(QStringLiteral("+Dive(+Root/hidden(+Plus(+Literal x, -Value 2), +Value "
                                          "2), +Plus(+Literal x, -Value 5))")));
    PressToEnd(sheet);
    const int lines = sheet.LineCount();
    const QString interval = sheet.Last();
    QVERIFY2(IsIntervalNotation(sheet.Line(lines - 1)->root), qPrintable(sheet.Lines().join('\n')));
    // Inequality notation: the interval step goes.
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.page->ApplyNotation();
    QCOMPARE(sheet.LineCount(), lines - 1);
    QCOMPARE(sheet.Last(), QStringLiteral("2 <= x < 5; 5 < x < ∞"));
    // Inequality notation again changes nothing.
    sheet.page->ApplyNotation();
    QCOMPARE(sheet.LineCount(), lines - 1);
    // Interval notation: it comes back, explained.
    sheet.page->data->EditSettings().intervalNotation = true;
    sheet.page->ApplyNotation();
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(sheet.Last(), interval);
    QVERIFY(sheet.Steps(lines - 1).contains(
        QStringLiteral("converted the result into interval notation")));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
}

// The range is found through the inverse, so functions without one are refused: the square takes 4
// at 2 and at -2, |x - 2| takes 1 at 1 and at 3, and a constant takes one value throughout.
void TestWizardFunctions::rangeOfAFunctionWithoutAnInverse_data()
{
    // clang-format off
    QTest::addColumn<QString>("right");
    QTest::newRow("square") << "+Power(+Literal x, +Value 2)";
    QTest::newRow("absolute value") << "+Abs(+Plus(+Literal x, -Value 2))";
    QTest::newRow("constant") << "+Value 5";
    // clang-format on
}

void TestWizardFunctions::rangeOfAFunctionWithoutAnInverse()
{
    QFETCH(QString, right);
    FunctionSheet sheet(41);
    sheet.SetTree(kDefinitionOfX.arg(right));
    sheet.Press();
    QCOMPARE(sheet.Messages(), QStringList{"Can not find the range of a function for which\nthe "
                                           "inverse function does not exist."});
    QCOMPARE(sheet.LineCount(), 1);
}

// The range of f is the domain of its inverse, and the lines follow that route: y = 1/x, solved
// and written as the inverse in y, renamed to x, and then treated like a domain. The zero of its
// denominator, x = 0, is left out of the result.
void TestWizardFunctions::rangeThroughTheInverse()
{
    TestSupport::CloseGraphWindows();
    FunctionSheet sheet(41);
    sheet.page->data->EditSettings().intervalNotation = false;
    sheet.Type(QStringLiteral("f(x)=1/x"));
    sheet.Press();
    QCOMPARE(sheet.Lines().at(1), QStringLiteral("y = 1/x"));
    QVERIFY(
        sheet.Steps(1).contains(QStringLiteral("Finding the range of a function is equivalent")));
    PressToEnd(sheet);
    const QStringList lines = sheet.Lines();
    QVERIFY2(lines.contains(QStringLiteral("f^-1(y) = 1/y")), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(QStringLiteral("f^-1(x) = 1/x")), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(QStringLiteral("x = 0")), qPrintable(lines.join('\n')));
    QCOMPARE(sheet.Last(), QStringLiteral("-∞ < x < 0; 0 < x < ∞"));
    QVERIFY(sheet.Steps(sheet.LineCount() - 1)
                .contains(QStringLiteral("This is the range of the given function.")));
    // The range holds exactly at the values the function takes: 1/x for x = 1/v.
    const Node_Object *range = sheet.Line(sheet.LineCount() - 1)->root;
    // A value v belongs to the range when some x gives it, and for this function that x is 1/v.
    // For v = 0.25 it is 4, and 1/4 leads back to 0.25. For v = 0 the quotient 1/v is infinite, so
    // 0 is expected to lie outside.
    for (const double v : {-3.0, -0.5, 0.0, 0.25, 2.0}) {
        const double back = EqualityCheck::EvaluateAt(sheet.Line(0)->root->lastChild,
                                                      {{QStringLiteral("x"), 1.0 / v}});
        QCOMPARE(DomainHolds(range, v),
                 int(std::isfinite(1.0 / v) && EqualityCheck::SameValue(back, v)));
    }
    // Every Solve after the end opens another graph window.
    QCOMPARE(TestSupport::OpenGraphWindows().size(), 1);
    sheet.Press();
    QCOMPARE(TestSupport::OpenGraphWindows().size(), 2);
    QCOMPARE(sheet.Lines(), lines);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Messages().join('\n')));
    TestSupport::CloseGraphWindows();
}

// A linear function takes every value, so this covers an unbounded range: the line before the last
// gives it as an inequality, and the last gives it in interval notation with its own explanation.
void TestWizardFunctions::rangeInIntervalNotation()
{
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    FunctionSheet sheet(41);
    sheet.Type(QStringLiteral("f(x)=2x+1"));
    PressToEnd(sheet);
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    QVERIFY2(IsIntervalNotation(sheet.Line(sheet.LineCount() - 1)->root),
             qPrintable(sheet.Lines().join('\n')));
    QVERIFY(sheet.Steps(sheet.LineCount() - 1)
                .contains(QStringLiteral("We have already found the range")));
    QCOMPARE(sheet.Lines().at(sheet.LineCount() - 2), QStringLiteral("-∞ < x < ∞"));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Failures()));
    TestSupport::CloseGraphWindows();
}

void TestWizardFunctions::chooserOffersEveryFunctionTopic()
{
    PackageValues()[QStringLiteral("wizard/functions")] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    QList<int> topics;
    for (const WizardChapter &chapter : chapters)
        if (chapter.title == QStringLiteral("Functions"))
            for (const auto &factory : chapter.factories)
                topics << int(factory->topic());
    // Sorting makes the test independent of the order in which the chapter offers its topics. The
    // comparison still fails when a topic is absent, offered twice or added.
    std::sort(topics.begin(), topics.end());
    QCOMPARE(topics, QList<int>({39, 40, 41, 42, 43, 44, 45, 46, 47, 48}));
}

namespace {

// The main window as start-up builds it, with the relation topic opened from
// the topic chooser; the wizard is null when it did not open.
struct RelationWindow
{
    // The steps depend on one another: the user settings are moved to a temporary folder and the
    // package values set before the catalogue and the window are made, and the window needs the
    // catalogue before a topic can be started. Each early return leaves page and wizard null, so a
    // test must check the wizard before it goes on.
    RelationWindow()
    {
        TestSupport::IsolateUserSettings(home.path());
        for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve",
                                 "action/SolveAll", "wizard/functions"})
            PackageValues()[QLatin1String(name)] = true;
        chapters = buildWizardChapters(MakeCatalogueFactory);
        window = TestSupport::StartedWindow();
        window->SetWizardCatalogue(&chapters);
        if (!TestSupport::StartTopic(*window,
                                     QStringLiteral("Determine if a relation is a function")))
            return;
        // The chooser has closed: the main window is the active one again.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            return;
        page = window->CurrentPage();
        wizard = dynamic_cast<WizardFunctions *>(page ? page->wizard : nullptr);
    }

    RelationTable *Table() const
    {
        return wizard ? qobject_cast<RelationTable *>(wizard->pointsTable.data()) : nullptr;
    }

    // The order of the members matters, since they are destroyed from the last to the first: the
    // window goes before the catalogue whose address it holds and before the temporary folder with
    // the settings. The page and the wizard are plain pointers taken from the window and are not
    // deleted here.
    QTemporaryDir home;
    WizardChapters chapters;
    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardFunctions *wizard = nullptr;
};

} // namespace

// The same root is given in three forms, and only the one with a name and a variable on the left
// is taken. The two others have a single variable too, so the refusal is about the form and not
// about the number of variables.
void TestWizardFunctions::domainOfARootAsTheWindowTakesIt_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: taken
    const QString definition = QStringLiteral(
        "Please, enter the function as f(x) = ..., with its name and its variable on the left.");
    QTest::newRow("a definition") << QStringLiteral("f(x)=\u221A(x-3)") << QString();
    QTest::newRow("an equation in y") << QStringLiteral("y=\u221A(x-3)") << definition;
    QTest::newRow("the right side alone") << QStringLiteral("\u221A(x-3)") << definition;
    // clang-format on
}

// Here the command goes through the main window instead of a test sheet, so the row also covers
// the way from the topic chooser to the page. The folder, the catalogue and the window are
// declared in this order so that the window is destroyed first.
void TestWizardFunctions::domainOfARootAsTheWindowTakesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QTemporaryDir home;
    TestSupport::IsolateUserSettings(home.path());
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll",
                             "wizard/functions"})
        PackageValues()[QLatin1String(name)] = true;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    TestSupport::MessageBoxRecorder recorder;
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Find the domain of a function")));
    Paper *page = window->CurrentPage();
    QVERIFY(page && dynamic_cast<WizardFunctions *>(page->wizard));
    page->SetFirstLineText(typed);
    window->Simplify();
    if (message.isEmpty()) {
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join('\n')));
        // Being taken means two things: no message appeared, and at least one line was added below
        // the definition. For a refusal it is the reverse, exactly one message and still one line.
        QVERIFY(page->data->lines.size() > 1);
    } else {
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(page->data->lines.size(), size_t(1));
    }
}

void TestWizardFunctions::relationCountBoxHasTheFocusAndTabWalksTheCells()
{
    TestSupport::MessageBoxRecorder recorder;
    RelationWindow opened;
    Paper *page = opened.page;
    WizardFunctions *wizard = opened.wizard;
    QVERIFY(wizard);
    // Focus arrives through the event loop, so the check is repeated for a while instead of being
    // made once. From here on the keys go to whatever widget has the focus, as they do for a user.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->pointCountBox.data()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    page->Simplify();
    RelationTable *table = qobject_cast<RelationTable *>(wizard->pointsTable.data());
    QVERIFY(table);
    // While a cell is being edited the focus belongs to an editor inside the table and not to the
    // table itself, so both cases are accepted.
    QTRY_VERIFY(table->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == table);
    // Typing fills the current cell; Tab goes on to the next point cell.
    const QList<QPoint> cells{{1, 0}, {2, 0}, {1, 1}, {2, 1}};
    const QStringList texts{"1", "3", "2", "4"};
    for (int i = 0; i < cells.size(); ++i) {
        QCOMPARE(table->currentColumn(), cells.at(i).x());
        QCOMPARE(table->currentRow(), cells.at(i).y());
        // The focus widget is asked for again at each key, since typing may open an editor that
        // then holds the focus. The Tab after the last text also finishes the last cell, so that
        // its content can be read from the table.
        QTest::keyClicks(QApplication::focusWidget(), texts.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(table->CellText(0, 1), QStringLiteral("1"));
    QCOMPARE(table->CellText(0, 2), QStringLiteral("3"));
    QCOMPARE(table->CellText(1, 1), QStringLiteral("2"));
    QCOMPARE(table->CellText(1, 2), QStringLiteral("4"));
    recorder.clear();
    page->Simplify();
    QCOMPARE(recorder.texts(), QStringList{"This relation is a function because each value of "
                                           "x\nhas exactly one corresponding value of y."});
}

// Two refusals in a row are followed by a verdict. After each refusal the cell still being typed
// must have been stored and the current cell must move to the first empty one, so that the user
// can simply go on typing: first column 2 of the x row, later column 2 of the y row.
void TestWizardFunctions::relationRefusalKeepsTheTypedCellsAndTypingGoesOn()
{
    TestSupport::MessageBoxRecorder recorder;
    RelationWindow opened;
    QVERIFY(opened.wizard);
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(opened.wizard->pointCountBox.data()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    opened.page->Simplify();
    RelationTable *table = opened.Table();
    QVERIFY(table);
    // The first key after the table appears lands in its first cell.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17"));
    // Solve with a cell still open and others empty: refused, and the typed
    // number stays in its cell.
    opened.page->Simplify();
    QCOMPARE(recorder.texts(), QStringList{"Please, fill in all input boxes."});
    QCOMPARE(table->CellText(0, 1), QStringLiteral("17"));
    // Typing goes on in the first empty cell.
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    // The 5 has not been finished with Tab, and the last cell is still empty, so this Solve is
    // refused once more. It has to store the 5 and move on to that last cell.
    opened.page->Simplify();
    QCOMPARE(table->CellText(0, 2), QStringLiteral("3"));
    QCOMPARE(table->CellText(1, 1), QStringLiteral("5"));
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
    // This removes both refusals, so that the verdict for the points (17, 5) and (3, 6) is the
    // only text left to compare.
    recorder.clear();
    opened.page->Simplify();
    QCOMPARE(table->CellText(1, 2), QStringLiteral("6"));
    QCOMPARE(recorder.texts(), QStringList{"This relation is a function because each value of "
                                           "x\nhas exactly one corresponding value of y."});
}

namespace {

// The element of a saved relation worksheet with the given count and rows.
QDomElement PointsElement(QDomDocument &document, const QString &count, const QStringList &xNames,
                          const QStringList &xTexts)
{
    QDomElement wizard = document.createElement(QStringLiteral("wizard"));
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("count"), count);
    QDomElement xs = document.createElement(QStringLiteral("x"));
    for (int i = 0; i < xNames.size(); ++i) {
        QDomElement point = document.createElement(xNames.at(i));
        point.appendChild(document.createTextNode(xTexts.at(i)));
        xs.appendChild(point);
    }
    values.appendChild(xs);
    wizard.appendChild(values);
    document.appendChild(wizard);
    return wizard;
}

} // namespace

// Points mode saves the count, the coordinates under the names p1, p2 and so on, and a mark for
// the solved state, but no expression node. The sign and the decimals of -3.5 must come back as
// typed. The reopened table has four columns, the titles and three points.
void TestWizardFunctions::pointsAreSavedAndReopened()
{
    FunctionSheet sheet(48);
    QTest::keyClicks(sheet.wizard->pointCountBox, QStringLiteral("3"));
    sheet.Press();
    FillPoints(sheet, {"1", "2", "-3.5"}, {"4", "5", "6"});
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    sheet.wizard->WriteXml(document, element);
    QVERIFY(element.firstChildElement(QStringLiteral("node")).isNull());
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    QCOMPARE(values.attribute(QStringLiteral("count")), QStringLiteral("3"));
    QCOMPARE(values.firstChildElement(QStringLiteral("x"))
                 .firstChildElement(QStringLiteral("p3"))
                 .text(),
             QStringLiteral("-3.5"));
    QVERIFY(!element.firstChildElement(QStringLiteral("solved")).isNull());

    FunctionSheet reopened(48);
    reopened.wizard->ReadXml(element);
    QCOMPARE(reopened.wizard->modeCombo->currentIndex(), 0);
    QVERIFY(reopened.wizard->pointsMode);
    RelationTable *table = Table(reopened);
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 4);
    for (int row = 0; row < 2; ++row)
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(table->CellText(row, column), Table(sheet)->CellText(row, column));
}

void TestWizardFunctions::savedPointsAreReadByName()
{
    QDomDocument document;
    // The elements stand in the order p1, p3, p2 with the texts 7, 9 and 8. Column 2 must take the
    // 8 that belongs to p2, not the 9 in second place; for this order column 3 is expected to be
    // empty.
    const QDomElement element =
        PointsElement(document, QStringLiteral("3"), {"p1", "p3", "p2"}, {"7", "9", "8"});
    FunctionSheet sheet(48);
    sheet.wizard->ReadXml(element);
    RelationTable *table = Table(sheet);
    QVERIFY(table);
    QCOMPARE(table->CellText(0, 1), QStringLiteral("7"));
    QCOMPARE(table->CellText(0, 2), QStringLiteral("8"));
    QVERIFY(table->CellText(0, 3).isEmpty());
}

// A saved count can hold anything, so it is held to the same range of 1 to 10 as a typed one. The
// empty text stands for a count that gives no number.
void TestWizardFunctions::savedCountOutsideOneToTenGivesNoTable_data()
{
    // clang-format off
    QTest::addColumn<QString>("count");
    QTest::newRow("negative") << "-5";
    QTest::newRow("too many") << "500";
    QTest::newRow("missing") << "";
    // clang-format on
}

void TestWizardFunctions::savedCountOutsideOneToTenGivesNoTable()
{
    QFETCH(QString, count);
    QDomDocument document;
    const QDomElement element = PointsElement(document, count, {"p1"}, {"1"});
    FunctionSheet sheet(48);
    // Reading a count out of range must be quiet: no table is made, the selector stays on points,
    // and no message box interrupts the opening of the worksheet.
    sheet.wizard->ReadXml(element);
    QVERIFY(!Table(sheet));
    QCOMPARE(sheet.wizard->modeCombo->currentIndex(), 0);
    QVERIFY(sheet.Messages().isEmpty());
}

// The two modes save different things: expression mode writes a node and no values, points mode
// the reverse. The test reads the wizard's element alone first, which restores the mode, and then
// goes through a whole page, which also brings back the equation.
void TestWizardFunctions::expressionModeIsReopened()
{
    FunctionSheet sheet(48);
    sheet.wizard->modeCombo->setCurrentIndex(1);
    emit sheet.wizard->modeCombo->activated(1);
    sheet.Type(QStringLiteral("y=2x+1"));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    sheet.wizard->WriteXml(document, element);
    QVERIFY(element.firstChildElement(QStringLiteral("values")).isNull());
    QVERIFY(!element.firstChildElement(QStringLiteral("node")).isNull());

    FunctionSheet reopened(48);
    reopened.wizard->ReadXml(element);
    QCOMPARE(reopened.wizard->modeCombo->currentIndex(), 1);
    QVERIFY(!reopened.wizard->pointsMode);
    QCOMPARE(reopened.LineCount(), 1);

    // Saved and opened as a worksheet page: the equation is back in line 0.
    QDomDocument workspace;
    QDomElement pages = workspace.createElement(QStringLiteral("workspace"));
    workspace.appendChild(pages);
    sheet.page->SaveXml(workspace, pages);
    WizardFunctions *wizard = nullptr;
    FunctionSheetWindow window;
    // As in the test of the reopened verdict, the factory function keeps the wizard it makes, so
    // that its mode can be examined after loading, and the window is declared first so that it
    // outlives the page.
    Paper page(
        nullptr, &window,
        [&](Paper *onPage, Data *problem) {
            wizard = static_cast<WizardFunctions *>(sheet.factory.create(onPage, problem));
            return wizard;
        },
        true);
    QVERIFY(page.LoadXml(pages.firstChildElement(), nullptr));
    QVERIFY(wizard);
    QCOMPARE(wizard->modeCombo->currentIndex(), 1);
    QVERIFY(!wizard->pointsMode);
    QVERIFY(!wizard->pointsTable);
    QCOMPARE(page.data->lines.size(), size_t(1));
    QCOMPARE(FunctionSheet::Text(page.data->FirstLine()->root), QStringLiteral("y = 2x + 1"));
}

void TestWizardFunctions::printedVerdict_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("not a function") << QStringList{"2", "3"} << "The given relation is not a function.";
    QTest::newRow("a function") << QStringList{"2", "2"} << "The given relation is a function.";
    // clang-format on
}

// The points are filled in but Solve is not pressed again, so printing has to work out the verdict
// by itself, and it must do so without showing a message box. Both points have x = 1, so the
// verdict depends on whether their y values agree.
void TestWizardFunctions::printedVerdict()
{
    QFETCH(QStringList, ys);
    QFETCH(QString, verdict);
    FunctionSheet sheet(48);
    QTest::keyClicks(sheet.wizard->pointCountBox, QStringLiteral("2"));
    sheet.Press();
    FillPoints(sheet, {"1", "1"}, ys);
    TextRecorder recorder;
    QPrinter printer;
    {
        // The inner block ends the painter before the recorder is searched, since a painter
        // finishes its drawing when it is destroyed.
        QPainter painter(&recorder);
        sheet.wizard->PrintWithoutExplanation(painter, printer, 700);
    }
    const TextRecorder::Item *prompt = recorder.Find(QStringLiteral("Enter the number of points"));
    QVERIFY(prompt);
    // Positions are compared with the baseline of the prompt and not with the top of the page, so
    // the test fixes the spacing of the table and the verdict below the prompt whatever stands
    // above it.
    const int y = prompt->baseline.y();
    QCOMPARE(recorder.Find(QStringLiteral("x"))->baseline.y(), y + 50);
    QCOMPARE(recorder.Find(QStringLiteral("y or f(x)"))->baseline.y(), y + 100);
    const TextRecorder::Item *printed = recorder.Find(verdict);
    QVERIFY(printed);
    QCOMPARE(printed->baseline.y(), y + 350);
    QVERIFY(sheet.Messages().isEmpty());

    // In expression mode nothing is printed before the wizard reached its verdict.
    FunctionSheet expression(48);
    expression.wizard->modeCombo->setCurrentIndex(1);
    emit expression.wizard->modeCombo->activated(1);
    TextRecorder empty;
    {
        QPainter painter(&empty);
        expression.wizard->PrintWithoutExplanation(painter, printer, 700);
    }
    // Before any solving a verdict would be an invented one, so only the prompt may appear. The
    // prompt is looked for too, which shows that the page was printed at all.
    QVERIFY(!empty.Find(QStringLiteral("The given relation is a function.")));
    QVERIFY(empty.Find(QStringLiteral("Enter the equation that you wish to classify")));

    // Once it has reached its verdict, the verdict it reached is printed.
    expression.Type(QStringLiteral("y^2=x"));
    expression.page->data->SetSolveFor(QStringLiteral("y"));
    PressToEnd(expression);
    expression.Press();
    QVERIFY(expression.wizard->finished);
    TextRecorder solved;
    {
        QPainter painter(&solved);
        expression.wizard->PrintWithoutExplanation(painter, printer, 700);
    }
    const TextRecorder::Item *prompt2 =
        solved.Find(QStringLiteral("Enter the equation that you wish to classify"));
    QVERIFY(prompt2);
    const TextRecorder::Item *reached =
        solved.Find(QStringLiteral("The given relation is not a function."));
    QVERIFY(reached);
    // The verdict stands 200 below the prompt here and 350 below it in points mode, where the
    // table with its two rows comes in between.
    QCOMPARE(reached->baseline.y(), prompt2->baseline.y() + 200);
    QVERIFY(!solved.Find(QStringLiteral("The given relation is a function.")));
}

// The macro supplies a main function with a widget application, which the tests need for their
// windows and key events. The moc output is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestWizardFunctions)
#include "tst_wizardfunctions.moc"
