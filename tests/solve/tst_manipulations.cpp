// The manipulations and conversions of the last line of a problem on a stand-in page: new
// transformed lines, refusals and what the steps keep equal.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FakePage.h"
#include "support/NodePath.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A stand-in page that keeps the codes of the messages it was asked to
// show, and answers the factor question with factor.
struct RecordingPage : FakePage
{
    // Builds a page whose problem is one line, made from typed text or from a tree dump as form
    // says. Whatever FakePage starts with is removed first, so the problem has index 0 and a test
    // can read LastIndex() 0 as nothing added and 1 as one new line.
    RecordingPage(const QString &text, StepHarness::Form form, const QString &solveFor)
    {
        data->RemoveLinesFrom(0);
        // The current index goes back to before the first line together with the removed lines;
        // left alone, it would still point at a line that is gone.
        data->currentIndex = -1;
        // A fixed visibility level, so that how many lines a command leaves does not hang on a
        // default. simplifyFactorsAWholeNumber sets its own level after construction.
        data->EditSettings().visibilityLevel = kVisibilityMedium;
        auto *line = new Tree_Object(60, 100, nullptr, this, nullptr);
        // The root that the new line came with is deleted before the pointer is overwritten, as
        // nothing else here would release it.
        Node_Object::DeleteSubtree(line->root);
        line->root = form == StepHarness::Tree ? TreeText::Read(text, line) : ParseLine(text, line);
        // Ends the whole test program. QVERIFY would be no help here, since it returns just from
        // the function it stands in and the test would go on with a line without a tree.
        if (!line->root)
            qFatal("unreadable problem text: %s", qPrintable(text));
        // The nodes have to name this line as their owner before it joins the problem. The table
        // test checks the same property on new lines with TreeText::OwnedBy.
        Node_Object::SetOwnerRecursive(line, line->root);
        data->AppendLine(line, true);
        data->SetSolveFor(solveFor);
    }
    // The line built above holds a pointer to this page, so a copied page would carry lines that
    // point back at the first one.
    RecordingPage(const RecordingPage &) = delete;
    RecordingPage &operator=(const RecordingPage &) = delete;

    // Code 0 stands for no message and is dropped, and so is a code that arrives while the page is
    // busy. The rest are kept in order with repeats, so a message shown twice makes a comparison
    // with a one-element list fail.
    void ShowError(int code) override
    {
        if (code != 0 && !busy)
            shown << code;
    }
    // Counts the question as well as answering it, so that a test can tell a cancelled question
    // from one that was not asked.
    int AskScaleFactor() override
    {
        ++factorQuestions;
        return factor;
    }
    // Declines the choice. The call is counted because a manipulation is expected to settle the
    // variable without asking.
    bool ChooseSolveVariables(const QString &, const QString &, const QStringList &, int) override
    {
        ++solveForQuestions;
        return false;
    }
    void SolveForChanged(const QString &, bool) override { ++solveForQuestions; }

    // Selects the subtree at path on the last line, as a mouse drag would.
    void Select(const QString &path) { NodePath::Select(data->LastLine(), path); }

    QList<int> shown;
    // The answer to the factor question; the initial 0 means that the user cancelled.
    int factor = 0;
    int factorQuestions = 0;
    int solveForQuestions = 0; // the variable asked for, or the page told of it
};

// Says which command of ProblemCommands a table row goes through: Manipulate or Convert. It
// travels through the table as an int, so it needs no metatype of its own.
enum Kind { Manipulation, Conversion };

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row. QFETCH finds a column by its name and type, so a renamed or retyped column must be changed
// in both functions. Rows share no page: a test function builds its own RecordingPage each time it
// runs.
class ManipulationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachCodeGivesItsLineOrItsRefusal_data();
    void eachCodeGivesItsLineOrItsRefusal();
    void aSolvedProblemRefusesFurtherManipulations();
    void zeroProductWithARightSideNotZeroSaysBoth();
    void cramersRuleWithAZeroDeterminantSaysSoNext_data();
    void cramersRuleWithAZeroDeterminantSaysSoNext();
    void aSolvingStepsRefusalIsLeftPendingByTheCommand_data();
    void aSolvingStepsRefusalIsLeftPendingByTheCommand();
    void aConversionsMessageIsLeftPendingByTheCommand_data();
    void aConversionsMessageIsLeftPendingByTheCommand();
    void theExponentialFormKeepsTheChosenVariable_data();
    void theExponentialFormKeepsTheChosenVariable();
    void scalingAsksForTheFactor_data();
    void scalingAsksForTheFactor();
    void aSelectionNarrowsTheTarget();
    void aManipulationChoosesTheVariableWithoutAQuestion_data();
    void aManipulationChoosesTheVariableWithoutAQuestion();
    void runManipulationShowsNoMessage();
    void listStepsEndInTheResult_data();
    void listStepsEndInTheResult();
    void simplifyFactorsAWholeNumber_data();
    void simplifyFactorsAWholeNumber();
    void quadraticFormKeepsTheChosenMethod_data();
    void quadraticFormKeepsTheChosenMethod();
};

// Qt Test calls this slot by its name, once, before the first test. The settings made here are
// shared by the whole program, so a test that needs another value has to change it for its own
// run, as aSolvingStepsRefusalIsLeftPendingByTheCommand does with PackageFlagSetting.
void ManipulationsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

// Each row is one command on a one-line problem. The expected line and the expected message are
// independent columns: most rows fill one of them, "Evaluate with a value missing" fills both, and
// "FactorAll on a relation" fills neither.
void ManipulationsTest::eachCodeGivesItsLineOrItsRefusal_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    // The values streamed into a row are matched to the columns by position, so a new column must
    // be added at the same place in row and in treeRow.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("selection"); // path of the selected node; "-" for none
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<QString>("result"); // typed text of the new line; "" for none
    QTest::addColumn<int>("message");    // the message shown; 0 for none

    const int typed = StepHarness::Typed;
    // Adds a row whose problem is typed text. The result may be typed text too, or a tree dump
    // where typed text cannot express the expected tree.
    auto row = [&](const char *name, Kind kind, int code, const QString &text,
                   const QString &selection, const QString &solveFor, const QString &result,
                   int message) {
        // The enum is cast because Qt Test checks a streamed value against the type of its column
        // and stops on a mismatch. The later tables cast their codes to int for the same reason.
        QTest::newRow(name) << int(kind) << code << text << typed << selection << solveFor
                            << result << message;
    };

    row("CombineTerms", Manipulation, kCombineTerms, "2x+3y+4x", "-", "", "6x+3y", 0);
    // In the refusals an expression is a sum and a term is a product: 2x*y is refused here as no
    // expression, and x+y is refused by CombineFactors as no term.
    row("CombineTerms on a product", Manipulation, kCombineTerms, "2x*y", "-", "", "", kSelectionNotAnExpression);
    row("CombineFactors", Manipulation, kCombineFactors, "x*y*x", "-", "", "x^2*y", 0);
    row("CombineFactors on a sum", Manipulation, kCombineFactors, "x+y", "-", "", "", kSelectionNotATerm);
    row("CombinePowers", Manipulation, kCombinePowers, "(x^2)^3", "-", "", "x^6", 0);
    row("CombinePowers on a sum", Manipulation, kCombinePowers, "x+1", "-", "", "", kNotAPower);
    // The target is a power, but its base is a sum, over which an exponent does not distribute.
    // That is why the message differs from the one for x+1, which is no power at all.
    row("DistributePower on a power of a sum", Manipulation, kDistributePower, "(x+1)^2", "-", "", "", kPowerNotDistributable);
    row("DistributePower on a sum", Manipulation, kDistributePower, "x+1", "-", "", "", kNotAPower);
    // The exponent goes to both factors and 2^3 stays as it is: the manipulation makes its one
    // change and leaves the arithmetic to a later step.
    row("DistributePower over a product", Manipulation, kDistributePower, "(2x)^3", "-", "", "2^3*x^3", 0);
    row("DistributePower over a quotient", Manipulation, kDistributePower, "(x/y)^2", "-", "", "x^2/y^2", 0);
    // The common denominator of 2 and 3 is 6, so the numerators become 1*3 and 1*2. Their sum is
    // left written as 3+2.
    row("FracAdd", Manipulation, kFracAdd, "1/2+1/3", "-", "", "(3+2)/6", 0);
    row("FracAdd without fractions", Manipulation, kFracAdd, "x+1", "-", "", "", kNoFractionsToAdd);
    // The numerators 1*3 are written as 3, while the product 2*5 of the denominators stays
    // unmultiplied.
    row("FracMultiply", Manipulation, kFracMultiply, "(1/2)*(3/5)", "-", "", "3/(2*5)", 0);
    row("FracMultiply without fractions", Manipulation, kFracMultiply, "2x", "-", "", "", kNoFractionsToMultiply);
    row("FracDivide on a sum", Manipulation, kFracDivide, "x+1", "-", "", "", kNoFractionsToDivide);
    // The parts are written in their primes before they are reduced.
    row("FracReduce", Manipulation, kFracReduce, "6/8", "-", "", "3/2^2", 0);
    row("FracReduce on a sum", Manipulation, kFracReduce, "x+1", "-", "", "", kSelectionNotAFraction);
    row("Rationalize on a sum", Manipulation, kRationalize, "x+1", "-", "", "", kSelectionNotAFraction);
    // 6/4 is (2*3)/2^2 in primes. One 2 cancels, which leaves 3/2.
    row("FracReduce through the primes", Manipulation, kFracReduce, "6/4", "-", "", "3/2", 0);
    // 5 and 2*3 share no prime, so nothing cancels and the command reports no effect instead of
    // adding an equal line.
    row("FracReduce in lowest terms", Manipulation, kFracReduce, "5/6", "-", "", "", kTransformationNoEffect);
    row("Rationalize a rational denominator", Manipulation, kRationalize, "1/x", "-", "", "", kTransformationNoEffect);
    // The first step writes the shared divisor's numbers in their primes.
    row("Factor", Manipulation, kFactor, "2x+4", "-", "", "2x+2^2", 0);
    row("Factor x+2", Manipulation, kFactor, "x+2", "-", "", "", kTransformationNoEffect);
    // The shared factor x is taken out in front, and the terms are written as quotients by it, not
    // yet reduced to 3 and x.
    row("Factor without a shared number", Manipulation, kFactor, "3x+x^2", "-", "", "x(3x/x+x^2/x)",
        0);
    row("Factor a number", Manipulation, kFactor, "12", "-", "", "2^2*3", 0);
    row("Factor a literal", Manipulation, kFactor, "x", "-", "", "", kTransformationNoEffect);
    // Goes through to the finished product in one line, where Factor on the same sum stops after
    // writing 4 as 2^2.
    row("FactorAll", Manipulation, kFactorAll, "2x+4", "-", "", "2(x+2)", 0);
    // A relation gives neither a line nor a message, so both columns are empty.
    row("FactorAll on a relation", Manipulation, kFactorAll, "x=2", "-", "x", "", 0);
    row("Expand", Manipulation, kExpand, "2(x+3)", "-", "", "2x+6", 0);
    row("Expand on a sum", Manipulation, kExpand, "x+1", "-", "", "", kCannotExpandSelection);
    // A path counts children from 0, so "1" is the second term of the sum, -(b+c). Its minus turns
    // the signs of both b and c.
    row("RemoveParenthesis", Manipulation, kRemoveParenthesis, "a-(b+c)", "1", "", "a-b-c", 0);
    row("RemoveParenthesis on a literal", Manipulation, kRemoveParenthesis, "x", "-", "", "", kSelectionNotParentheses);
    row("RemoveSpecial", Manipulation, kRemoveSpecial, "x+0", "-", "", "x", 0);
    row("RemoveSpecial on a literal", Manipulation, kRemoveSpecial, "x", "-", "", "", kSelectionNotValid);
    row("RemoveRadicals on a sum", Manipulation, kRemoveRadicals, "x+1", "-", "", "", kSelectionNotARadical);
    row("NegativePowers on a sum", Manipulation, kNegativePowers, "x+1", "-", "", "", kNotPowerNorTerm);
    // The negative exponent moves the power below the fraction bar with the sign turned: x^(-2)
    // becomes 1/x^2.
    row("NegativePowers of a power", Manipulation, kNegativePowers, "x^(-2)", "-", "", "1/x^2", 0);
    row("NegativePowers with nothing negative", Manipulation, kNegativePowers, "x^2", "-", "", "", kTransformationNoEffect);
    // The exponent 2 is even, so the minus of the base has no influence and is dropped.
    row("NegativeBaseSign", Manipulation, kNegativeBaseSign, "(-x)^2", "-", "", "x^2", 0);
    row("NegativeBaseSign on a sum", Manipulation, kNegativeBaseSign, "x+1", "-", "", "", kNotAPower);
    row("NegativeNumDenSign on a sum", Manipulation, kNegativeNumDenSign, "x+1", "-", "", "", kNoFractionSelected);
    row("CommonForm", Manipulation, kCommonForm, "2+x", "-", "", "x+2", 0);
    // The list holds the expression first and the values after it: 2*3+1 = 7.
    row("Evaluate", Manipulation, kEvaluate, "2x+y, x=3, y=1", "-", "", "7", 0);
    // The first member has to be an expression. Here it is the relation x=1, so the value x=3 is
    // not used.
    row("Evaluate a relation", Manipulation, kEvaluate, "x=1, x=3", "-", "x", "", kCanOnlyEvaluateExpression);
    row("Evaluate a literal", Manipulation, kEvaluate, "x", "-", "", "", kOnlyNumericEvaluated);
    // 12 = 2^2*3 and 18 = 2*3^2. The higher powers give 2^2*3^2 = 36 and the lower ones 2*3 = 6.
    // The manipulation adds the result in a single line, while LcmGcfStep, tested in
    // listStepsEndInTheResult, writes the factored list first.
    row("LCM", Manipulation, kLcm, "12, 18", "-", "", "36", 0);
    row("GCF", Manipulation, kGcf, "12, 18", "-", "", "6", 0);
    // A single relation among the members is enough for the refusal, even though 12 is a proper
    // term.
    row("LCM of a list with an equation", Manipulation, kLcm, "12, x=1", "-", "x", "", kOnlyOnSetOfTerms);
    row("SubtractCommon on an expression", Manipulation, kSubtractCommon, "x+1", "-", "", "", kOnlyOnRelations);
    // Every step of the solver that the relation menu offers wants a
    // relation or a list that starts with one.
    const QList<QPair<int, const char *>> relationSteps{
        {kDivideByCoeff, "DivideByCoeff"},
        {kRemoveRadicalLeft, "RemoveRadicalLeft"},
        {kRemoveRadicalRight, "RemoveRadicalRight"},
        {kRemoveExponentLeft, "RemoveExponentLeft"},
        {kRemoveExponentRight, "RemoveExponentRight"},
        {kMoveVariableRight, "MoveVariableRight"},
        {kMoveVariableLeft, "MoveVariableLeft"},
        {kMoveConstantRight, "MoveConstantRight"},
        {kMoveConstantLeft, "MoveConstantLeft"},
        {kQuadraticForm, "QuadraticForm"}};
    for (const auto &step : relationSteps) {
        // The local array keeps the built name alive during the call. Qt Test copies a row's name,
        // so it may go at the end of the round.
        const QByteArray name = QByteArray(step.second) + " on an expression";
        row(name.constData(), Manipulation, step.first, "x+1", "-", "", "", kOnlyOnRelations);
    }
    row("GCF of a list with an equation", Manipulation, kGcf, "12, x=1", "-", "x", "", kOnlyOnSetOfTerms);
    row("MultiplyBDenom on an expression", Manipulation, kMultiplyBDenom, "x+1", "-", "", "", kOnlyOnRelations);
    row("DivideCommon on an expression", Manipulation, kDivideCommon, "x+1", "-", "", "", kOnlyOnRelations);
    row("DivideByCoeff", Manipulation, kDivideByCoeff, "2x=6", "-", "x", "x=3", 0);
    // Just the left side is searched for the variable. 6=2x is refused, although switching the
    // sides would make it solvable.
    row("DivideByCoeff without the variable on the left", Manipulation, kDivideByCoeff, "6=2x", "-", "x", "", kNoVariableOnLeft);
    // The variable is on the left, but inside a sum, so there is no single coefficient to divide
    // by.
    row("DivideByCoeff on a sum", Manipulation, kDivideByCoeff, "x+1=6", "-", "x", "", kLeftSideNotATerm);
    row("RemoveRadicalLeft without a radical", Manipulation, kRemoveRadicalLeft, "x=4", "-", "x", "", kNoRadicalLeft);
    row("RemoveRadicalRight without a radical", Manipulation, kRemoveRadicalRight, "x=4", "-", "x", "", kNoRadicalRight);
    row("RemoveExponentLeft", Manipulation, kRemoveExponentLeft, "x^3=8", "-", "x", "x=2", 0);
    row("RemoveExponentLeft without a power", Manipulation, kRemoveExponentLeft, "x=4", "-", "x", "", kNoExponentLeft);
    row("RemoveExponentRight without a power", Manipulation, kRemoveExponentRight, "x=4", "-", "x", "", kNoExponentRight);
    // The term 2x crosses to the right with its sign turned, and x-2x is not combined.
    row("MoveVariableRight", Manipulation, kMoveVariableRight, "2x+3=x", "-", "x", "3=x-2x", 0);
    row("MoveVariableRight without variable terms", Manipulation, kMoveVariableRight, "3=x", "-", "x", "", kNoVariableTermsLeft);
    // The x crosses to the left as -x and is placed after the 3; the constants stay where they
    // are.
    row("MoveVariableLeft", Manipulation, kMoveVariableLeft, "3=x+1", "-", "x", "3-x=1", 0);
    row("MoveVariableLeft without variable terms", Manipulation, kMoveVariableLeft, "x=3", "-", "x", "", kNoVariableTermsRight);
    // The -3 becomes +3 on the right, and the sum 5+3 is not worked out.
    row("MoveConstantRight", Manipulation, kMoveConstantRight, "x-3=5", "-", "x", "x=5+3", 0);
    row("MoveConstantRight without constants", Manipulation, kMoveConstantRight, "x=5", "-", "x", "", kNoConstantTermsLeft);
    row("MoveConstantLeft without constants", Manipulation, kMoveConstantLeft, "5=x", "-", "x", "", kNoConstantTermsRight);
    row("MakeBaseEqual on a sum", Manipulation, kMakeBaseEqual, "x+1", "-", "", "", kOnlyOnEquation);
    row("MakeBaseEqual without the variable in an exponent", Manipulation, kMakeBaseEqual, "x=4", "-", "x", "", kTransformationNoEffect);
    // The left side has to be a sum, and x^2 alone is a power. The other refusals of QuadraticForm
    // start from a left side that is a sum.
    row("QuadraticForm on x^2=4", Manipulation, kQuadraticForm, "x^2=4", "-", "x", "", kLeftSideNotAnExpression);
    row("QuadraticForm on an inequality", Manipulation, kQuadraticForm, "x+1<4", "-", "x", "", kOnlyOnEquation);
    // The clean-up that ends the manipulation writes the 1^2 of b^2 as 1, as it writes 4·1·1 as 4.
    row("QuadraticForm on x^2+x+1=0 with factoring chosen", Manipulation, kQuadraticForm, "x^2+x+1=0", "-", "x",
        "+Forest(+Equal(+Literal x1, +Dive(+Plus(-Value 1, +Root/hidden(+Plus(+Value 1, "
        "-Value 4), +Value 2)), +Value 2)), +Equal(+Literal x2, +Dive(+Plus(-Value 1, -Root/hidden(+Plus("
        "+Value 1, -Value 4), +Value 2)), +Value 2)))",
        0);
    // The right side is zero here, so the refusal comes from the left side: it has two terms where
    // the accepted x^2+x+1=0 has three.
    row("QuadraticForm on a sum of two terms", Manipulation, kQuadraticForm, "x^2+x=0", "-", "x", "", kQuadraticFormulaNotApplicable);
    // This left side has two terms as well, yet the message names the right side, so that
    // condition is reported ahead of the number of terms.
    row("QuadraticForm with a right side not zero", Manipulation, kQuadraticForm, "x^2+x=4", "-", "x", "", kRightSideNotZero);
    row("ZeroProductTheorem on an expression", Manipulation, kZeroProductTheorem, "x+1", "-", "", "", kOnlyOnRelations);
    // The determinant is 1*(-1)-1*1 = -2. The numerators are 5*(-1)-1*1 = -6 for x and 1*1-5*1 =
    // -4 for y, which gives x=3 and y=2. The line keeps the quotients unevaluated, so a change in
    // the order of the products shows up here.
    row("CramersRule on two equations", Manipulation, kCramersRule, "x+y=5, x-y=1", "-", "x,y", "x=(5*(-1)-1)/((-1)-1), y=(1-5)/((-1)-1)", 0);
    // The first equation stays, and the second is replaced by the second plus the first, side by
    // side, with nothing combined.
    row("AddEquations", Manipulation, kAddEquations, "x+y=5, x-y=1", "-", "x,y", "x+y=5, (x-y)+(x+y)=1+5", 0);
    row("CramersRule on one equation", Manipulation, kCramersRule, "x=1", "-", "x", "", kOnlySystemOfEquations);
    // Exchanging the sides of an inequality has to turn its sign, or the new line would state the
    // opposite.
    row("SwitchSides", Manipulation, kSwitchSides, "x<3", "-", "x", "3>x", 0);
    row("SwitchSides on an equation", Manipulation, kSwitchSides, "2x=3", "-", "x", "3=2x", 0);
    row("SwitchSides on an expression", Manipulation, kSwitchSides, "x+1", "-", "", "", kOnlyOnRelations);
    row("SwitchEquations", Manipulation, kSwitchEquations, "x+y=3, x-y=1", "-", "x,y", "x-y=1, x+y=3", 0);
    row("SwitchEquations on three equations", Manipulation, kSwitchEquations, "x=1, y=2, z=3", "-", "x,y,z", "", kOnlyTwoEquationSystem);
    row("AddEquations on one equation", Manipulation, kAddEquations, "x=1", "-", "x", "", kOnlyTwoEquationSystem);
    // The first equation gives y as 2x, and that takes the place of y in the second. The first
    // equation stays in the list.
    row("SubstituteVariable", Manipulation, kSubstituteVariable, "y=2x, x+y=6", "-", "x,y", "y=2x, x+2x=6", 0);
    // Neither equation has a variable alone on one side, so there is nothing to put into the
    // other.
    row("SubstituteVariable without an explicit variable", Manipulation, kSubstituteVariable, "x+y=3, x-y=1", "-", "x,y", "", kVariableNotExplicit);
    row("SubstituteVariable on one equation", Manipulation, kSubstituteVariable, "x=1", "-", "x", "", kOnlyTwoEquationSystem);
    row("MultiplyEquationBy on one equation", Manipulation, kMultiplyEquationBy, "x=1", "-", "x", "", kOnlyTwoEquationSystem);
    row("DivideEquationBy on one equation", Manipulation, kDivideEquationBy, "x=1", "-", "x", "", kOnlyTwoEquationSystem);

    const int tree = StepHarness::Tree;
    // Adds a row whose problem is a tree dump, for shapes that depend on the exact nodes, such as
    // mixed numbers, roots with their index or logarithms with their base. These rows select
    // nothing.
    auto treeRow = [&](const char *name, Kind kind, int code, const QString &text,
                       const QString &solveFor, const QString &result, int message) {
        QTest::newRow(name) << int(kind) << code << text << tree << QStringLiteral("-")
                            << solveFor << result << message;
    };
    // The one row with both a line and a message: x is replaced by 3 and the line is added, but y
    // has no value, so the outcome is not a number and the command says so.
    row("Evaluate with a value missing", Manipulation, kEvaluate, "x+y, x=3", "-", "", "3+y", kOnlyNumericEvaluated);
    // Both parts of 1/sqrt(2) are multiplied by sqrt(2). The product in the denominator is left
    // written out, not reduced to 2.
    treeRow("Rationalize a square root", Manipulation, kRationalize,
            "+Dive(+Value 1, +Root/hidden(+Value 2, +Value 2))", "",
            "+Dive(+Root/hidden(+Value 2, +Value 2), "
            "+Multiply(+Root/hidden(+Value 2, +Value 2), +Root/hidden(+Value 2, +Value 2)))", 0);
    // Without a selection the target is the whole sum. The fraction inside it is not looked for,
    // so the sum itself is refused.
    treeRow("Rationalize a term of a sum", Manipulation, kRationalize,
            "+Plus(+Literal x, +Dive(+Value 1, +Root/hidden(+Literal y, +Value 2)))", "",
            "", kSelectionNotAFraction);
    // The sum over 5 is split into 3/5 and 4/5 times the imaginary literal. The problem spells
    // that literal img, and the new line is expected to hold Im.
    treeRow("CommonForm of a complex fraction", Manipulation, kCommonForm,
            "+Dive(+Plus(+Value 3, +Multiply(+Value 4, +Literal img)), +Value 5)", "",
            "+Plus(+Dive(+Value 3, +Value 5), +Multiply(+Dive(+Value 4, +Value 5), +Literal Im))", 0);
    // Both sides are raised to the reciprocal exponent: 4^(3/2) = 2^3 = 8.
    row("RemoveExponentLeft with a fractional exponent", Manipulation, kRemoveExponentLeft, "x^(2/3)=4", "-", "x", "x=8", 0);
    // Squaring both sides frees y on the right and turns the plain x on the left into x^2.
    treeRow("RemoveRadicalRight on a square root", Manipulation, kRemoveRadicalRight,
            "+Equal(+Literal x, +Root/hidden(+Literal y, +Value 2))", "x",
            "+Equal(+Power(+Literal x, +Value 2), +Literal y)", 0);
    // Four equations are a system, so this is not the refusal given for a single equation: the
    // rule just has no effect at this size. Systems of two and three equations are covered by the
    // determinant tests below.
    row("CramersRule on four equations", Manipulation, kCramersRule, "x=1, y=2, z=3, w=4", "-", "x,y,z,w", "", kTransformationNoEffect);
    row("DivideCommon without a common factor", Manipulation, kDivideCommon, "x=4", "-", "x", "", kTransformationNoEffect);
    // 7 = 3*2+1, so the whole part is 3 and the remainder 1 stays over 2.
    treeRow("ImproperToMixed", Conversion, kImproperToMixed, "+Dive(+Value 7, +Value 2)", "",
            "+Mixed(+Value 3, +Dive(+Value 1, +Value 2))", 0);
    // A division without remainder still gives a mixed number, with 0/3 as its fraction. Compare
    // 3/3 below, which is refused.
    treeRow("ImproperToMixed on 6/3", Conversion, kImproperToMixed, "+Dive(+Value 6, +Value 3)", "",
            "+Mixed(+Value 2, +Dive(+Value 0, +Value 3))", 0);
    // The numerator is 3*2+1 = 7, over the unchanged denominator 2.
    treeRow("MixedToImproper", Conversion, kMixedToImproper, "+Mixed(+Value 3, +Dive(+Value 1, +Value 2))", "",
            "+Dive(+Value 7, +Value 2)", 0);
    treeRow("RadicalToPower on a cube root", Conversion, kRadicalToPower, "+Root(+Literal x, +Value 3)", "",
            "+Power(+Literal x, +Dive(+Value 1, +Value 3))", 0);
    treeRow("RadicalToPower on a square root", Conversion, kRadicalToPower, "+Root/hidden(+Literal x, +Value 2)", "",
            "+Power(+Literal x, +Dive(+Value 1, +Value 2))", 0);
    // The numerator of the exponent becomes a power under the root, and the denominator becomes
    // the index.
    treeRow("PowerToRadical", Conversion, kPowerToRadical, "+Power(+Literal x, +Dive(+Value 2, +Value 3))", "",
            "+Root(+Power(+Literal x, +Value 2), +Value 3)", 0);
    // With the numerator 1 no power is written under the root, and the index 2 gives a root node
    // marked hidden.
    treeRow("PowerToRadical on x^(1/2)", Conversion, kPowerToRadical, "+Power(+Literal x, +Dive(+Value 1, +Value 2))", "",
            "+Root/hidden(+Literal x, +Value 2)", 0);
    // The sign sits on the quotient node, not on one of its numbers, and the conversion refuses it
    // with a message of its own.
    treeRow("PowerToRadical on x^(-1/2)", Conversion, kPowerToRadical, "+Power(+Literal x, -Dive(+Value 1, +Value 2))", "",
            "", kNegativeExponentToRadical);
    // A logarithm node holds its argument first and its base second: x is the logarithm of 8 to
    // base 2.
    row("ToLog on 2^x=8", Conversion, kToLog, "2^x=8", "-", "x", "+Equal(+Literal x, +Log log(+Parenthesis(+Value 8), +Value 2))", 0);
    // Without a power, 5 is taken as the base and x as 5^1, so the logarithm of x to base 5 equals
    // 1.
    row("ToLog on x=5", Conversion, kToLog, "x=5", "-", "x", "+Equal(+Value 1, +Log log(+Parenthesis(+Literal x), +Value 5))", 0);

    // The solver's own steps, taken by hand.
    row("SubtractCommon", Manipulation, kSubtractCommon, "x+3=2x+3", "-", "x", "x=2x", 0);
    // Terms are taken away if they are equal on both sides. The x goes, while 3 and 5 stay, and so
    // the false statement 3=5 is kept as it is.
    row("SubtractCommon leaves a number alone", Manipulation, kSubtractCommon, "x+3=x+5", "-", "x", "3=5", 0);
    // The equal terms are compared with their signs. The right side loses its one term and is
    // written as 0, not left empty.
    row("SubtractCommon of a negative term", Manipulation, kSubtractCommon, "x-3=-3", "-", "x", "x=0", 0);
    // The second equation has a common x as well, and it stays: the manipulation changes the first
    // member of a list and keeps the others.
    row("SubtractCommon on a system works on its first line", Manipulation, kSubtractCommon,
        "x+3=2x+3, x+3=x+1", "-", "x", "x=2x, x+3=x+1", 0);
    row("SubtractCommon without equal terms", Manipulation, kSubtractCommon, "x=2", "-", "x", "", kTransformationNoEffect);
    // The common denominator is 6, so the left side gets the factor 6/3 = 2 and the right side 6/2
    // = 3.
    row("MultiplyBDenom", Manipulation, kMultiplyBDenom, "(x+1)/3=x/2", "-", "x", "2(x+1)=3x", 0);
    // The common denominator of 4 and 2 is 4, not their product 8, which would give 6=4x.
    row("MultiplyBDenom with a number on the left", Manipulation, kMultiplyBDenom, "3/4=x/2", "-", "x", "3=2x", 0);
    row("MultiplyBDenom without fractions", Manipulation, kMultiplyBDenom, "x=2", "-", "x", "", kTransformationNoEffect);
    // The whole side counts as having the denominator 1: it is multiplied by 2, and 3*2 is written
    // as 6.
    row("MultiplyBDenom with a whole side", Manipulation, kMultiplyBDenom, "x/2=3", "-", "x", "x=6", 0);
    row("DivideCommon", Manipulation, kDivideCommon, "2x=4", "-", "x", "x=2", 0);
    // The divisor is the greatest number common to both sides: 6 and 4 share 2, which leaves 3x
    // and 2y.
    row("DivideCommon of two terms", Manipulation, kDivideCommon, "6x=4y", "-", "x", "3x=2y", 0);
    row("DivideCommon puts the product in order first", Manipulation, kDivideCommon, "x*2=4", "-", "x", "x=2", 0);
    row("DivideCommon on a system", Manipulation, kDivideCommon, "2x=4, x+y=3", "-", "x,y", "x=2, x+y=3", 0);
    // 8 is written as 2^3. With the same base on both sides the exponents have to be equal.
    row("MakeBaseEqual", Manipulation, kMakeBaseEqual, "2^x=8", "-", "x", "x=3", 0);
    row("MakeBaseEqual on a sum in the exponent", Manipulation, kMakeBaseEqual, "2^(x+1)=8", "-", "x", "x+1=3", 0);
    // The bases differ but the exponents agree. For 2 and 3 that is possible only where the
    // exponent is 0.
    row("MakeBaseEqual with different bases", Manipulation, kMakeBaseEqual, "2^x=3^x", "-", "x", "x=0", 0);
    // 4^x is 2^(2x), so both sides have base 2 and the exponents 2x and 3 are set equal.
    row("MakeBaseEqual factors the bases", Manipulation, kMakeBaseEqual, "4^x=2^3", "-", "x", "2x=3", 0);
    // 36 is 2^2*3^2, which matches the two bases on the left. Both pairs of exponents say 2x=2,
    // and the line states it once.
    row("regression: MakeBaseEqual factors 36 once", Manipulation, kMakeBaseEqual, "2^(2x)*3^(2x)=36", "-", "x", "2x=2", 0);
    // 8 is no whole power of 4, but both are powers of 2.
    row("MakeBaseEqual on powers of 2", Manipulation, kMakeBaseEqual, "4^x=8", "-", "x", "2x=3", 0);
    row("MakeBaseEqual on powers of 6", Manipulation, kMakeBaseEqual, "6^(x-3)=216", "-", "x", "x-3=3", 0);
    // 4 is no whole power of 6: the isolation writes a logarithm, and no
    // exponents are left to equate.
    row("MakeBaseEqual without a common base", Manipulation, kMakeBaseEqual, "6^x=4", "-", "x", "", kTransformationNoEffect);
    // A list is refused even if it starts with a fitting equation, unlike SubtractCommon and
    // DivideCommon, which then work on the first member.
    row("MakeBaseEqual on a system", Manipulation, kMakeBaseEqual, "2^x=8, y=1", "-", "x,y", "", kOnlyOnEquation);
    row("ZeroProductTheorem", Manipulation, kZeroProductTheorem, "(x-1)(x+2)=0", "-", "x", "x-1=0, x+2=0", 0);
    // The factor 3 cannot be zero, so it gives no equation of its own.
    row("ZeroProductTheorem drops a number", Manipulation, kZeroProductTheorem, "3(x-1)(x+2)=0", "-", "x", "x-1=0, x+2=0", 0);
    // The members are equations although the problem is an inequality. The tree form is needed to
    // show that the minus sits on the first parenthesis.
    row("ZeroProductTheorem keeps the minus with the first factor", Manipulation, kZeroProductTheorem,
        "-(x-1)(x+2)>0", "-", "x",
        "+Forest(+Equal(-Parenthesis(+Plus(+Literal x, -Value 1)), +Value 0), "
        "+Equal(+Plus(+Literal x, +Value 2), +Value 0))",
        0);
    // The new equations are placed ahead of y=1 in the same list. A list nested inside the list
    // would be another tree and fail the comparison.
    row("ZeroProductTheorem on a system keeps one list", Manipulation, kZeroProductTheorem,
        "(x-1)(x+2)=0, y=1", "-", "x,y", "x-1=0, x+2=0, y=1", 0);
    row("ZeroProductTheorem on a sum", Manipulation, kZeroProductTheorem, "x+1=0", "-", "x", "", kTransformationNoEffect);
    // A quotient is zero where its numerator is zero, so x+3 gives no equation.
    row("ZeroProductTheorem on a quotient leaves the denominator out", Manipulation, kZeroProductTheorem,
        "(x-1)/(x+3)=0", "-", "x", "x-1=0", 0);
    row("SubstituteVariable into an equation without the variable", Manipulation, kSubstituteVariable,
        "y=2x, x=3", "-", "x,y", "", kTransformationNoEffect);
    row("SwitchSides on a system", Manipulation, kSwitchSides, "x<3, y=2", "-", "x,y", "3>x, y=2", 0);
    row("MoveConstantLeft", Manipulation, kMoveConstantLeft, "2x=x+3", "-", "x", "2x-3=x", 0);
    // One factor is a fraction, so this is not the refusal for a product without fractions; there
    // is just no second fraction to multiply it with.
    treeRow("FracMultiply without a change", Manipulation, kFracMultiply,
            "+Multiply(+Dive(+Value 1, +Value 2), +Log log(+Literal x, +Value 10))", "", "", kTermNotChanged);
    // The division becomes a product with the reciprocal of 3/4, and the product is not carried
    // out.
    row("FracDivide a complex fraction", Manipulation, kFracDivide, "(1/2)/(3/4)", "-", "", "(1/2)*(4/3)", 0);
    // The minus common to both terms of the numerator moves to the quotient node. The result is a
    // tree dump because a result that starts with a minus is read as one by the test.
    row("NegativeNumDenSign", Manipulation, kNegativeNumDenSign, "(-x-1)/y", "-", "",
        "-Dive(+Plus(+Literal x, +Value 1), +Literal y)", 0);
    // 8 = 2^2*2, so one 2 leaves the root and one stays under it.
    treeRow("RemoveRadicals", Manipulation, kRemoveRadicals, "+Root/hidden(+Value 8, +Value 2)", "",
            "+Multiply(+Value 2, +Root/hidden(+Value 2, +Value 2))", 0);
    treeRow("RemoveRadicals of a literal", Manipulation, kRemoveRadicals, "+Root/hidden(+Literal x, +Value 2)", "",
            "", kTransformationNoEffect);
    treeRow("RemoveRadicalLeft on a cube root", Manipulation, kRemoveRadicalLeft,
            "+Equal(+Root(+Literal x, +Value 3), +Value 2)", "x", "+Equal(+Literal x, +Value 8)", 0);
    // The base 2 is raised to the other side, 3, and equals the argument x. The power is written
    // on the left.
    treeRow("ToExponential", Conversion, kToExponential, "+Equal(+Log log(+Literal x, +Value 2), +Value 3)", "x",
            "+Equal(+Power(+Value 2, +Value 3), +Literal x)", 0);
    // With the logarithm on the right the sides are switched first, so the result is the same line
    // as in the row before.
    treeRow("ToExponential with the logarithm on the right", Conversion, kToExponential,
            "+Equal(+Value 3, +Log log(+Literal x, +Value 2))", "x", "+Equal(+Power(+Value 2, +Value 3), +Literal x)", 0);
    // The logarithm below 3 means x < 2^3. With the power written on the left the sign has to
    // turn, which gives 2^3 > x.
    treeRow("ToExponential of an inequality", Conversion, kToExponential,
            "+LessThan(+Log log(+Literal x, +Value 2), +Value 3)", "x", "+GreaterThan(+Power(+Value 2, +Value 3), +Literal x)", 0);
    treeRow("ToExponential with logarithms on both sides", Conversion, kToExponential,
            "+Equal(+Log log(+Literal x, +Value 2), +Log log(+Literal y, +Value 2))", "x", "", kNotALogEquation);

    // Two decimal places give the denominator 100, and the fraction is not reduced to 1/4.
    row("DeciToFrac", Conversion, kDeciToFrac, "0.25", "-", "", "25/100", 0);
    row("DeciToFrac on a whole number", Conversion, kDeciToFrac, "7", "-", "", "", kNotADecimalNumber);
    row("FracToDeci", Conversion, kFracToDeci, "1/4", "-", "", "0.25", 0);
    row("FracToDeci on x/2", Conversion, kFracToDeci, "x/2", "-", "", "", kNotANumericalFraction);
    row("ImproperToMixed on 2/7", Conversion, kImproperToMixed, "2/7", "-", "", "", kNotAnImproperFraction);
    row("ImproperToMixed on 3/3", Conversion, kImproperToMixed, "3/3", "-", "", "", kNotAnImproperFraction);
    // 7.5 is larger than 2, but both parts have to be whole numbers; the next row has the decimal
    // in the denominator.
    row("ImproperToMixed on 7.5/2", Conversion, kImproperToMixed, "7.5/2", "-", "", "", kNotAnImproperFraction);
    row("ImproperToMixed on 7/2.5", Conversion, kImproperToMixed, "7/2.5", "-", "", "", kNotAnImproperFraction);
    row("MixedToImproper on a number", Conversion, kMixedToImproper, "7", "-", "", "", kNotAMixedNumber);
    row("ToScientific", Conversion, kToScientific, "12345", "-", "", "1.2345*10^4", 0);
    // The point moves three places to the right, which gives the exponent -3, and the closing zero
    // of 0.00450 is dropped.
    row("ToScientific on 0.00450", Conversion, kToScientific, "0.00450", "-", "", "4.5*10^(-3)", 0);
    row("ToScientific on 123.45", Conversion, kToScientific, "123.45", "-", "", "1.2345*10^2", 0);
    row("ToScientific on 0.036", Conversion, kToScientific, "0.036", "-", "", "3.6*10^(-2)", 0);
    // One digit already stands before the point, so there is nothing to move and no factor 10^0 is
    // written.
    row("ToScientific on 5.3", Conversion, kToScientific, "5.3", "-", "", "", kTransformationNoEffect);
    row("ToScientific on a literal", Conversion, kToScientific, "x", "-", "", "", kNotIntegerOrDecimal);
    row("ToStandard", Conversion, kToStandard, "4.5*10^(-3)", "-", "", "0.0045", 0);
    // The number in front of the power may have more than one digit before its point: 12.5 moved
    // one place left is 1.25.
    row("ToStandard on 12.5*10^(-1)", Conversion, kToStandard, "12.5*10^(-1)", "-", "", "1.25", 0);
    row("ToStandard on 5*10^(-2)", Conversion, kToStandard, "5*10^(-2)", "-", "", "0.05", 0);
    row("ToStandard on 4.5*10^3", Conversion, kToStandard, "4.5*10^3", "-", "", "4500", 0);
    // An exponent of 0 moves nothing, and the product is refused as not being scientific notation.
    row("ToStandard on 2*10^0", Conversion, kToStandard, "2*10^0", "-", "", "", kNotScientificNotation);
    row("RadicalToPower on a sum", Conversion, kRadicalToPower, "x+1", "-", "", "", kNoRadicalSelected);
    row("PowerToRadical on x^2", Conversion, kPowerToRadical, "x^2", "-", "", "", kNoFractionalExponent);
    row("ToExponential on an equation without a logarithm", Conversion, kToExponential, "x=5", "-", "x", "", kNotALogEquation);
    // The power may stand on either side: the line is the same as for 2^x=8.
    row("ToLog on 8=2^x", Conversion, kToLog, "8=2^x", "-", "x", "+Equal(+Literal x, +Log log(+Parenthesis(+Value 8), +Value 2))", 0);
    row("ToLog on an expression", Conversion, kToLog, "x+1", "-", "", "", kNotAnExponentialEquation);
    row("ToInterval on an equation", Conversion, kToInterval, "x=1", "-", "x", "", kNotAnInequality);
    // An interval is a product of the variable, the literal belongsto and a parenthesis, in which
    // the two bounds are joined by the literal comma. Infinity is a value node that carries its
    // own sign.
    row("ToInterval on x<1", Conversion, kToInterval, "x<1", "-", "x",
        "+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(-Value \u221e, "
        "+Literal comma, +Value 1)))",
        0);
    // The same tree that ToInterval gives for x<1, read back, so the two rows together check both
    // directions.
    treeRow("ToInequality", Conversion, kToInequality,
            "+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(-Value \u221e, "
            "+Literal comma, +Value 1)))",
            "x", "x<1", 0);
    row("ToInequality on an inequality", Conversion, kToInequality, "x<1", "-", "x", "", kNotIntervalNotation);
    // clang-format on
}

// Runs one row: it builds the page, makes the selection, gives the command, and then compares the
// messages, the return value, the number of lines and the tree of the new line.
void ManipulationsTest::eachCodeGivesItsLineOrItsRefusal()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, form);
    QFETCH(QString, selection);
    QFETCH(QString, solveFor);
    QFETCH(QString, result);
    QFETCH(int, message);
    // Declared before the page and so destroyed after it: whatever the page's data keeps of the
    // check stays valid to the end.
    EqualityCheck check;
    RecordingPage page(text, StepHarness::Form(form), solveFor);
    // Watching starts once the problem line is in place, so that line is the starting point and
    // what the command adds is what gets checked.
    check.Watch(*page.data);
    if (selection != QLatin1String("-"))
        page.Select(selection);
    const bool added = kind == Manipulation ? ProblemCommands(*page.data).Manipulate(code, false)
                                            : ProblemCommands(*page.data).Convert(code);
    // Compares the whole list, so an additional or repeated message fails the row as surely as a
    // missing one.
    QCOMPARE(page.shown, message ? QList<int>{message} : QList<int>());
    QCOMPARE(added, !result.isEmpty());
    // A manipulation may take several steps inside, but it has to leave exactly one new line, or
    // none.
    QCOMPARE(page.data->LastIndex(), added ? 1 : 0);
    if (added) {
        const Tree_Object *line = page.data->LastLine();
        // A dump starts with the sign of its root node. A typed result that starts with a minus
        // would be taken for a dump, so such results have to be given in tree form in the table.
        const bool treeForm =
            result.startsWith(QLatin1Char('+')) || result.startsWith(QLatin1Char('-'));
        // Typed results are parsed and dumped before the comparison. The trees are compared, not
        // the spelling.
        QCOMPARE(TreeText::Write(line->root), treeForm ? result : ParsedText(result));
        QVERIFY(line->transformed);
        QCOMPARE(TreeText::LinkErrors(line->root), QString());
        QVERIFY(TreeText::OwnedBy(line->root, line));
    }
    // Checked for refusals too, since a command that adds no line must not have reported a broken
    // equality on the way.
    QCOMPARE(check.failures, QStringList());
}

void ManipulationsTest::aSolvedProblemRefusesFurtherManipulations()
{
    RecordingPage page(QStringLiteral("2x=4"), StepHarness::Typed, QStringLiteral("x"));
    Tree_Object *answer = page.data->NewLine(0, -1);
    // The solved state is set up by hand with a second line at this step level, not by running the
    // solver, so the test does not depend on how 2x=4 is solved.
    answer->stepLevel = 5;
    page.data->AppendLine(answer, true);
    QVERIFY(!ProblemCommands(*page.data).Manipulate(kSwitchSides, false));
    QCOMPARE(page.shown, QList<int>{kProblemAlreadySolved});
    // Index 1 is the answer line appended above: the refused manipulation has added no third line.
    QCOMPARE(page.data->LastIndex(), 1);
}

// The right side is named first, then that nothing changed.
void ManipulationsTest::zeroProductWithARightSideNotZeroSaysBoth()
{
    RecordingPage page(QStringLiteral("(x-1)(x+2)=5"), StepHarness::Typed, QStringLiteral("x"));
    QVERIFY(!ProblemCommands(*page.data).Manipulate(kZeroProductTheorem, false));
    // The parentheses around the list are needed because QCOMPARE is a macro and would split its
    // arguments at the comma between the braces.
    QCOMPARE(page.shown, (QList<int>{kZeroProductRightSideNotZero, kTransformationNoEffect}));
    QCOMPARE(page.data->LastIndex(), 0);
}

void ManipulationsTest::cramersRuleWithAZeroDeterminantSaysSoNext_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    // The determinant is 2*6-3*4 = 0. In the next row the second equation is twice the first,
    // which makes it zero as well.
    QTest::newRow("two equations") << "2x+3y=8, 4x+6y=16" << "x,y";
    QTest::newRow("three equations") << "x+y+z=1, 2x+2y+2z=2, x-y+z=0" << "x,y,z";
    // clang-format on
}

// The rule writes its quotients over the zero determinant; the next
// Simplify says that the rule gives no answer.
void ManipulationsTest::cramersRuleWithAZeroDeterminantSaysSoNext()
{
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    EqualityCheck check;
    RecordingPage page(text, StepHarness::Typed, solveFor);
    check.Watch(*page.data);
    QVERIFY(ProblemCommands(*page.data).Manipulate(kCramersRule, false));
    // The manipulation itself shows nothing, although the determinant is already zero in its line.
    QCOMPARE(page.shown, QList<int>());
    QCOMPARE(page.data->LastIndex(), 1);
    const Node_Object *first = page.data->LastLine()->root->firstChild;
    // The right side of the first equation has to be still a quotient; a line already worked out
    // would leave the next Simplify nothing to refuse.
    QCOMPARE(first->lastChild->type, int(NodeType::Dive));
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.shown, QList<int>{kCramerZeroDeterminant});
    // The message comes in place of a line, so Simplify leaves the last index as the rule left it.
    QCOMPARE(page.data->LastIndex(), 1);
    QCOMPARE(check.failures, QStringList());
}

// A pending value of -1 means that no message waits. The column added is separate from it:
// Cramer's rule can add its line and leave a message as well.
void ManipulationsTest::aSolvingStepsRefusalIsLeftPendingByTheCommand_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("pending");
    QTest::newRow("Cramer's rule, two equations, zero determinant")
        << int(kCramersRule) << "2x+3y=8, 4x+6y=16" << "x,y" << true << int(kCramerZeroDeterminant);
    QTest::newRow("Cramer's rule, three equations, zero determinant")
        << int(kCramersRule) << "x+y+z=1, 2x+2y+2z=2, x-y+z=0" << "x,y,z" << true
        << int(kCramerZeroDeterminant);
    // x^2=-4 has no real solution, which is reported as complex numbers being off. The line of the
    // rule is added all the same.
    QTest::newRow("Cramer's rule, an equation tidied to a square equal to a negative number")
        << int(kCramersRule) << "x^2=-4, x+y=1" << "x,y" << true << int(kComplexNumbersOff);
    QTest::newRow("Cramer's rule, the square in the second equation")
        << int(kCramersRule) << "x+y=1, x^2=-9" << "x,y" << true << int(kComplexNumbersOff);
    QTest::newRow("Cramer's rule, three equations, a square equal to a negative number")
        << int(kCramersRule) << "x^2=-4, x+y=1, y+z=2" << "x,y,z" << true << int(kComplexNumbersOff);
    QTest::newRow("Cramer's rule, a determinant not zero")
        << int(kCramersRule) << "x+y=5, x-y=1" << "x,y" << true << -1;
    // The factor (x-1)^2 cannot be negative, but that calls for no message: the product is split
    // and nothing is left pending.
    QTest::newRow("zero product of an even power at most zero is split")
        << int(kZeroProductTheorem) << "(x-1)^2(x+2)<=0" << "x" << true << -1;
    QTest::newRow("zero product of an even power at most zero, another letter")
        << int(kZeroProductTheorem) << "(y+3)^2(y-5)<=0" << "y" << true << -1;
    QTest::newRow("zero product of an equation leaves no message")
        << int(kZeroProductTheorem) << "(x-1)^2(x+2)=0" << "x" << true << -1;
    // There is no denominator to clear, yet the message is not the one for no effect: the solving
    // step that the manipulation runs stops at the negative right side, and no line is added.
    QTest::newRow("denominators cleared: x^2 = -4 has no real roots to write")
        << int(kMultiplyBDenom) << "x^2=-4" << "x" << false << int(kComplexNumbersOff);
    QTest::newRow("denominators cleared: y^2 = -9 has no real roots to write")
        << int(kMultiplyBDenom) << "y^2=-9" << "y" << false << int(kComplexNumbersOff);
    QTest::newRow("denominators cleared: x^4 = -16 has no real roots to write")
        << int(kMultiplyBDenom) << "x^4=-16" << "x" << false << int(kComplexNumbersOff);
    // The counterpart with a positive right side: the same command adds a line, so the refusals
    // above come from the negative number.
    QTest::newRow("denominators cleared: x^2 = 4 leaves no message")
        << int(kMultiplyBDenom) << "x^2=4" << "x" << true << -1;
    // clang-format on
}

// A solving step that a manipulation runs may stop with a message: the
// command leaves it pending, as a solving step's message is left.
void ManipulationsTest::aSolvingStepsRefusalIsLeftPendingByTheCommand()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(bool, added);
    QFETCH(int, pending);
    // Turns the imaginary literal off for this row and has to stand before the command. The rows
    // that expect kComplexNumbersOff depend on it.
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), false);
    EqualityCheck check;
    RecordingPage page(text, StepHarness::Typed, solveFor);
    check.Watch(*page.data);
    QCOMPARE(ProblemCommands(*page.data).Manipulate(code, false), added);
    // Reads the message left in the data, not what the page was shown; the test for conversions
    // checks both.
    QCOMPARE(page.data->PendingMessage(), pending);
    QCOMPARE(page.data->LastIndex(), added ? 1 : 0);
    QCOMPARE(check.failures, QStringList());
}

void ManipulationsTest::aConversionsMessageIsLeftPendingByTheCommand_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("pending");
    // The interval needs its letter alone on one side. The conversion does not divide by 2 to get
    // there and reports no effect.
    QTest::newRow("interval notation of 2x<3 is not solved for its letter: no effect")
        << int(kToInterval) << "2x<3" << "x" << false << int(kTransformationNoEffect);
    QTest::newRow("interval notation of 3y>=1 is not solved for its letter: no effect")
        << int(kToInterval) << "3y>=1" << "y" << false << int(kTransformationNoEffect);
    QTest::newRow("interval notation of x+1<3 is not solved for its letter: no effect")
        << int(kToInterval) << "x+1<3" << "x" << false << int(kTransformationNoEffect);
    QTest::newRow("interval notation of x<1 leaves no message")
        << int(kToInterval) << "x<1" << "x" << true << -1;
    QTest::newRow("interval notation of y>=-2 leaves no message")
        << int(kToInterval) << "y>=-2" << "y" << true << -1;
    // clang-format on
}

// A conversion that cannot write its form says why on the screen, and its
// message stays pending after the command.
void ManipulationsTest::aConversionsMessageIsLeftPendingByTheCommand()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(bool, added);
    QFETCH(int, pending);
    EqualityCheck check;
    RecordingPage page(text, StepHarness::Typed, solveFor);
    check.Watch(*page.data);
    QCOMPARE(ProblemCommands(*page.data).Convert(code), added);
    QCOMPARE(page.data->PendingMessage(), pending);
    // The same code has to be shown on the page and still be pending afterwards. A conversion that
    // adds its line does neither.
    QCOMPARE(page.shown, added ? QList<int>() : QList<int>{pending});
    QCOMPARE(page.data->LastIndex(), added ? 1 : 0);
    QCOMPARE(check.failures, QStringList());
}

void ManipulationsTest::theExponentialFormKeepsTheChosenVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    // An index into the solveFor list, with -1 for none. In the rows with two variables it points
    // to the one that is not in the logarithm: y for a logarithm of x, and x for a logarithm of y.
    // A step that chose the logarithm's own variable would be noticed.
    QTest::addColumn<int>("chosen");
    QTest::newRow("the logarithm on the left")
        << "+Equal(+Log log(+Literal x, +Value 2), +Value 3)" << "x,y" << 1;
    QTest::newRow("the logarithm on the right, the sides switched first")
        << "+Equal(+Value 3, +Log log(+Literal x, +Value 2))" << "x,y" << 1;
    QTest::newRow("an inequality")
        << "+LessThan(+Log log(+Literal y, +Value 2), +Value 3)" << "x,y" << 0;
    QTest::newRow("no variable chosen")
        << "+Equal(+Log log(+Literal x, +Value 2), +Value 3)" << "x" << -1;
    // clang-format on
}

// The conversion runs a solving step of its own: the variable the system
// solver chose stays chosen.
void ManipulationsTest::theExponentialFormKeepsTheChosenVariable()
{
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(int, chosen);
    RecordingPage page(text, StepHarness::Tree, solveFor);
    // Set after the page is built, since the constructor sets the list of variables that this
    // index refers to.
    page.data->ChooseVariable(chosen);
    QVERIFY(ProblemCommands(*page.data).Convert(kToExponential));
    QCOMPARE(page.data->ChosenVariable(), chosen);
    QCOMPARE(page.shown, QList<int>());
}

void ManipulationsTest::scalingAsksForTheFactor_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("factor"); // the user's answer; 0 cancels
    QTest::addColumn<QString>("result");
    // The first equation is scaled and the second stays. The factor is written out on both sides
    // and not multiplied in.
    QTest::newRow("multiplied by 2") << int(kMultiplyEquationBy) << 2 << "(x+y)*2=3*2, x-y=1";
    QTest::newRow("divided by -3") << int(kDivideEquationBy) << -3 << "(x+y)/(-3)=3/(-3), x-y=1";
    QTest::newRow("cancelled") << int(kMultiplyEquationBy) << 0 << "";
    // clang-format on
}

void ManipulationsTest::scalingAsksForTheFactor()
{
    QFETCH(int, code);
    QFETCH(int, factor);
    QFETCH(QString, result);
    EqualityCheck check;
    RecordingPage page(QStringLiteral("x+y=3, x-y=1"), StepHarness::Typed, QStringLiteral("x,y"));
    check.Watch(*page.data);
    // The answer has to be in place before the command, because the question is put while
    // Manipulate runs.
    page.factor = factor;
    QCOMPARE(ProblemCommands(*page.data).Manipulate(code, false), !result.isEmpty());
    // The question comes once in each row, also when it is cancelled.
    QCOMPARE(page.factorQuestions, 1);
    // A cancelled question adds nothing and says nothing.
    QCOMPARE(page.shown, QList<int>());
    if (!result.isEmpty()) {
        QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText(result));
        QVERIFY(page.data->LastLine()->transformed);
    } else {
        QCOMPARE(page.data->LastIndex(), 0);
    }
    QCOMPARE(check.failures, QStringList());
}

void ManipulationsTest::aSelectionNarrowsTheTarget()
{
    EqualityCheck check;
    RecordingPage page(QStringLiteral("x*(y+y)+x*x"), StepHarness::Typed, QString());
    check.Watch(*page.data);
    // The path goes down from the sum: 0 is x*(y+y), 1 in it is the parenthesis, and 0 in that is
    // the sum y+y.
    page.Select(QStringLiteral("0.1.0"));
    QVERIFY(ProblemCommands(*page.data).Manipulate(kCombineTerms, false));
    // Just the selected sum is combined, to 2y. The rest of the line, including the product x*x,
    // is copied unchanged.
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText("x*(2y)+x*x"));
    // The marks of the line the selection came from are gone.
    QVERIFY(!page.data->FirstLine()->selectionStart);
    QCOMPARE(page.shown, QList<int>());
    QCOMPARE(check.failures, QStringList());
}

void ManipulationsTest::aManipulationChoosesTheVariableWithoutAQuestion_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("solveFor"); // chosen for the manipulation
    QTest::addColumn<QString>("result");   // empty: no line added
    // The problem starts without a variable to solve for, and the choice depends on the count: an
    // equation in one variable gives that variable, and two equations in two variables give both.
    QTest::newRow("an equation in one variable")
        << "2x+4=10" << int(kSwitchSides) << "x" << "10=2x+4";
    // An inequality in two variables is given its first one, where an equation in the same two is
    // given none.
    QTest::newRow("an inequality in two variables: its first")
        << "x+y<3" << int(kSwitchSides) << "x" << "3>x+y";
    QTest::newRow("an equation in two variables: none")
        << "x+y=3" << int(kSwitchSides) << "" << "3=x+y";
    QTest::newRow("two equations in x and y")
        << "x+y=3, x-y=1" << int(kCramersRule) << "x,y" << "";
    // Three letters in two equations leave the choice open, so the list stays empty.
    QTest::newRow("two equations in x, y and z: none")
        << "x+y=3, y-z=1" << int(kCramersRule) << "" << "";
    // clang-format on
}

// The first line's variable is chosen as the first step chooses it, but
// nothing is asked: no question is recorded as asked, the run does not
// fail, and the page is told nothing.
void ManipulationsTest::aManipulationChoosesTheVariableWithoutAQuestion()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, solveFor);
    QFETCH(QString, result);
    EqualityCheck check;
    RecordingPage page(text, StepHarness::Typed, QString());
    check.Watch(*page.data);
    const bool added = ProblemCommands(*page.data).Manipulate(code, false);
    // The choice is read from the data after the command, whether or not the command has added a
    // line.
    QCOMPARE(page.data->SolveFor(), solveFor);
    QVERIFY(!page.data->SolveForAsked());
    QVERIFY(!page.data->RunFailed());
    QCOMPARE(page.solveForQuestions, 0);
    // Just a filled result is compared. The rows with an empty one test the choice of the variable
    // alone.
    if (!result.isEmpty()) {
        QVERIFY(added);
        QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText(result));
    }
    QCOMPARE(check.failures, QStringList());
}

// Calls RunManipulation directly, without ProblemCommands. The table above shows that the command
// reports kCannotExpandSelection for this same problem, so showing the message is the work of the
// command, not of this function.
void ManipulationsTest::runManipulationShowsNoMessage()
{
    RecordingPage page(QStringLiteral("x+1"), StepHarness::Typed, QString());
    StepContext context(page.data, false, false, &RunStepPass);
    Node_Object *root = page.data->LastLine()->root;
    QVERIFY(!RunManipulation(context, root, kExpand));
    QCOMPARE(page.shown, QList<int>());
    // A busy page would swallow messages in ShowError, so the empty list above says something only
    // if the page is idle again.
    QCOMPARE(page.busy, 0);
}

void ManipulationsTest::listStepsEndInTheResult_data()
{
    // clang-format off
    QTest::addColumn<bool>("lcm");
    QTest::addColumn<QStringList>("lines");
    // The first line writes 12 and 18 in their primes. The second takes the higher powers, 2^2*3^2
    // = 36, or for the GCF the lower ones, 2*3 = 6.
    QTest::newRow("LCM") << true << QStringList{"2^2*3, 2*3^2", "36"};
    QTest::newRow("GCF") << false << QStringList{"2^2*3, 2*3^2", "6"};
    // clang-format on
}

void ManipulationsTest::listStepsEndInTheResult()
{
    QFETCH(bool, lcm);
    QFETCH(QStringList, lines);
    RecordingPage page(QStringLiteral("12, 18"), StepHarness::Typed, QString());
    // The two modes exclude each other and are set by hand here, because the test calls the single
    // step directly.
    page.data->SetLcmMode(lcm);
    page.data->SetGcfMode(!lcm);
    // Four calls for two expected lines: the calls after the result must add nothing, or the
    // comparison below fails.
    for (int i = 0; i < 4; ++i)
        ProblemCommands(*page.data).LcmGcfStep(lcm ? kLcm : kGcf);
    QStringList written;
    // Starts at 1 to leave out the problem itself.
    for (int i = 1; i <= page.data->LastIndex(); ++i)
        written << TreeText::Write(page.data->lines[i]->root);
    QCOMPARE(written, ParsedTexts(lines));
}

void ManipulationsTest::simplifyFactorsAWholeNumber_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::newRow("All") << 4;
    // The factored line is hidden at first and shown when the next round
    // finds nothing more: a step was made, so nothing is reported.
    QTest::newRow("Medium, no report with the new line") << 2;
    // clang-format on
}

void ManipulationsTest::simplifyFactorsAWholeNumber()
{
    QFETCH(int, visibility);
    EqualityCheck check;
    RecordingPage page(QStringLiteral("14"), StepHarness::Typed, QString());
    check.Watch(*page.data);
    // Replaces the medium level set by the constructor, and has to come before Simplify, which
    // reads it while it writes lines.
    page.data->EditSettings().visibilityLevel = visibility;
    ProblemCommands(*page.data).Simplify();
    // One new line at both levels: 14 = 2*7 has nothing left to factor.
    QCOMPARE(page.data->LastIndex(), 1);
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText("2*7"));
    // The automatic factoring is a step of Simplify, not the user's choice.
    QVERIFY(!page.data->LastLine()->transformed);
    QCOMPARE(page.shown, QList<int>());
    QCOMPARE(check.failures, QStringList());
}

// The numbers are the values of quadraticMethod. The expected line is the same for all of them, so
// the table has no result column.
void ManipulationsTest::quadraticFormKeepsTheChosenMethod_data()
{
    // clang-format off
    QTest::addColumn<int>("method");
    QTest::newRow("factoring") << 0;
    QTest::newRow("completing the square") << 1;
    QTest::newRow("quadratic formula") << 2;
    // clang-format on
}

void ManipulationsTest::quadraticFormKeepsTheChosenMethod()
{
    QFETCH(int, method);
    EqualityCheck check;
    RecordingPage page(QStringLiteral("x^2-5x+6=0"), StepHarness::Typed, QStringLiteral("x"));
    check.Watch(*page.data);
    page.data->EditSettings().quadraticMethod = method;
    // The discriminant is 25-24 = 1, so the line stands for (5+1)/2 = 3 and (5-1)/2 = 2. It is
    // expected before that arithmetic, with (-5)^2 and 4*6 still written out.
    QVERIFY(ProblemCommands(*page.data).Manipulate(kQuadraticForm, false));
    QCOMPARE(page.shown, QList<int>());
    // The manipulation writes the formula even if another method is set, so the user's own choice
    // must be unchanged when it ends.
    QCOMPARE(page.data->UserSettings().quadraticMethod, method);
    // The line has the numbered roots x1 and x2, but the state for numbering roots must not stay
    // on for the commands that follow.
    QVERIFY(!page.data->RootNumbering());
    // x_1,2 = (-(-5) ± sqrt((-5)^2 - 4*6))/2, whatever the method.
    QCOMPARE(TreeText::Write(page.data->LastLine()->root),
             QStringLiteral(
                 "+Forest(+Equal(+Literal x1, +Dive(+Plus(-Parenthesis(-Value 5), +Root/hidden("
                 "+Plus(+Power(+Parenthesis(-Value 5), +Value 2), -Multiply(+Value 4, +Value 6)), "
                 "+Value 2)), +Value 2)), +Equal(+Literal x2, +Dive(+Plus(-Parenthesis(-Value 5), "
                 "-Root/hidden(+Plus(+Power(+Parenthesis(-Value 5), +Value 2), -Multiply(+Value 4, "
                 "+Value 6)), +Value 2)), +Value 2)))"));
    QCOMPARE(check.failures, QStringList());
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in this source file and not in a header, so the generated moc code has to be included
// after it.
QTEST_MAIN(ManipulationsTest)
#include "tst_manipulations.moc"
