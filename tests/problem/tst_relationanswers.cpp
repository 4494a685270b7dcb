// Relations found by random problems, solved through the Simplify all command with the program's
// packages and the default solution settings: each ends at its right answer or at the message
// that says why it cannot, every step an equality, an equation's roots substituted and an
// inequality's answer sampled around its bounds.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/SolutionParameters.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "problem/ProblemCommands.h"
#include "simplify/CycleGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepChecks.h"
#include "simplify/TreeContent.h"
#include "support/AnswerText.h"
#include "support/ComplexSubstitution.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FakePage.h"
#include "support/IntervalSamples.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProblemText.h"
#include "support/ProgramPackages.h"
#include "support/StepHarness.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString kRoot(QChar(0x00DD));

// A solving page as a new worksheet gives it: the default solution
// settings, visibility Medium.
struct RelationProblem : FakePage
{
    explicit RelationProblem(const QString &text)
    {
        solveMode = true;
        const SolutionParameters defaults;
        data->EditSettings().visibilityLevel = kVisibilityMedium;
        data->EditSettings().systemMethod = defaults.systemMethod;
        data->EditSettings().quadraticMethod = defaults.quadraticMethod;
        data->EditSettings().realArithmetic = defaults.arithmetic != 0;
        data->EditSettings().intervalNotation = defaults.inequalityNotation != 0;
        data->EditSettings().angleUnit = defaults.angleUnit;
        TestSupport::StartProblemText(*this, text);
    }
    RelationProblem(const RelationProblem &) = delete;
    RelationProblem &operator=(const RelationProblem &) = delete;

    QString Answer() const { return AnswerText::Write(data->LastLine()->root); }
};

// The same problem with no page to show it (as a wizard or the engine's
// own passes hold one): no message box, no measuring.
struct PagelessRelation
{
    explicit PagelessRelation(const QString &text) : data(nullptr)
    {
        const SolutionParameters defaults;
        data.EditSettings().visibilityLevel = kVisibilityMedium;
        data.EditSettings().systemMethod = defaults.systemMethod;
        data.EditSettings().quadraticMethod = defaults.quadraticMethod;
        data.EditSettings().realArithmetic = defaults.arithmetic != 0;
        data.EditSettings().intervalNotation = defaults.inequalityNotation != 0;
        data.EditSettings().angleUnit = defaults.angleUnit;
        Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
        Node_Object *tree = ParseLine(text, &scratch);
        if (!tree)
            qFatal("unreadable problem text: %s", qPrintable(text));
        data.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, tree), true);
        // The letter to solve for, as the program chooses it for a page.
        bool cancelled = true;
        data.ChooseSolveFor(cancelled, data.FirstLine());
    }

    QString Answer() const { return AnswerText::Write(data.LastLine()->root); }

    Data data;
};

bool IsInequality(const QString &text)
{
    return text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>'));
}

// An answer of intervals, which an equation that holds wherever its even
// roots are real has too.
bool IsIntervalAnswer(const QString &answer)
{
    return answer.contains(QStringLiteral("∈ (")) || answer.contains(QStringLiteral("∈ ["));
}

// An even root of a negative number, ∜(-12) say, somewhere in tree: no real
// value put in gives it a value.
bool HoldsEvenRootOfNegativeNumber(const Node_Object *tree)
{
    if (IsType(tree, NodeType::Root) && tree->childCount == 2 &&
        IsNumericTree(tree->firstChild, true) && IsValue(tree->lastChild) &&
        std::fmod(ValueOf(tree->lastChild), 2.0) == 0.0 &&
        const_cast<Node_Object *>(tree->firstChild)->EvaluateSigned(QString(), 0.0) < 0.0)
        return true;
    for (const Node_Object *child = tree ? tree->firstChild : nullptr; child; child = child->next) {
        if (HoldsEvenRootOfNegativeNumber(child))
            return true;
    }
    return false;
}

// The one letter of the relation, with its subscript digits (x_1 is x1).
QString Variable(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (!text.at(i).isLetter() || text.at(i) == QLatin1Char('R'))
            continue;
        QString name(text.at(i));
        if (text.mid(i + 1, 1) == QLatin1String("_"))
            for (int j = i + 2; j < text.size() && text.at(j).isDigit(); ++j)
                name += text.at(j);
        return name;
    }
    return QStringLiteral("x");
}

// Typed text with the radical sign written as R.
QString Typed(QString text)
{
    return text.replace(QLatin1Char('R'), kRoot);
}

// Simplify all on a relation solved for one of its letters, on a page and
// with no page, under the every-step check.
struct SolvedWithAndWithoutPage
{
    SolvedWithAndWithoutPage(const QString &text, const QString &variable)
        : page(Typed(text)), pageless(Typed(text))
    {
        check.Watch(*page.data);
        check.Watch(pageless.data);
        page.data->SetSolveFor(variable);
        ProblemCommands(*page.data).SimplifyAll();
        pageless.data.SetSolveFor(variable);
        ProblemCommands(pageless.data).SimplifyAll();
    }

    // Both end at answer, every step an equality, within the pass bound and
    // with no message.
    void VerifyAnswer(const QString &answer) const
    {
        QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
        QCOMPARE(check.record.boundHits, 0);
        QCOMPARE(page.Answer(), answer);
        QCOMPARE(pageless.Answer(), answer);
        QCOMPARE(boxes.texts(), QStringList());
    }

    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page;
    PagelessRelation pageless;
};

// The values an answer x = v or x ∈ {v1, v2, ...} names, in order.
std::vector<const Node_Object *> AnswerValues(const Node_Object *answer)
{
    std::vector<const Node_Object *> values;
    if (IsType(answer, NodeType::Equal)) {
        values.push_back(answer->lastChild);
    } else if (IsSetListAnswer(answer)) {
        const Node_Object *list = answer->lastChild->firstChild;
        if (!IsCommaList(list))
            values.push_back(list);
        for (const Node_Object *element = IsCommaList(list) ? list->firstChild : nullptr; element;
             element = element->next) {
            if (!IsComma(element))
                values.push_back(element);
        }
    }
    return values;
}

bool MadeBy(const Tree_Object *line, const char *rule)
{
    for (const auto &step : line->explanations) {
        const auto *explanation = dynamic_cast<const Explanation *>(step.get());
        if (explanation && explanation->rule && qstrcmp(explanation->rule, rule) == 0)
            return true;
    }
    return false;
}

// The last line of each check by substitution: the relation in the other
// letters that the value came to, before the verdict restated the answer.
std::vector<const Node_Object *> CheckedConditions(const Data &problem)
{
    std::vector<const Node_Object *> conditions;
    bool checking = false;
    for (size_t i = 1; i < problem.lines.size(); ++i) {
        const Tree_Object *line = problem.lines[i].get();
        if (MadeBy(line, "CheckSubstitution"))
            checking = true;
        if (checking && MadeBy(line, "CheckedSolutionSet")) {
            conditions.push_back(problem.lines[i - 1]->root);
            checking = false;
        }
    }
    return conditions;
}
} // namespace

class RelationAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void relationGivesItsAnswer_data();
    void relationGivesItsAnswer();
    void relationGivesItsAnswerWithoutAPage_data();
    void relationGivesItsAnswerWithoutAPage();
    void ordinaryProblemEndsWithinItsSteps_data();
    void ordinaryProblemEndsWithinItsSteps();
    void ordinaryProblemEndsWithinItsStepsWithoutAPage_data();
    void ordinaryProblemEndsWithinItsStepsWithoutAPage();
    void relationGivesItsAnswerAtEveryVisibility_data();
    void relationGivesItsAnswerAtEveryVisibility();
    void relationInOneOfItsLetters_data();
    void relationInOneOfItsLetters();
    void absoluteValueAnswerInAnotherLetterIsChecked_data();
    void absoluteValueAnswerInAnotherLetterIsChecked();
    void nonRealRadicalStaysAsTyped_data();
    void nonRealRadicalStaysAsTyped();
    void rootCasesKeepPace_data();
    void rootCasesKeepPace();
    void clearedDenominatorIsAShownStep_data();
    void clearedDenominatorIsAShownStep() { rootCasesKeepPace(); }
    void checkOfNestedRootsStaysShort_data();
    void checkOfNestedRootsStaysShort();
    void unorderedNumbersSayWhySimplifyAllStops_data();
    void unorderedNumbersSayWhySimplifyAllStops();
    void exponentialInequalityIsNeverAnsweredByARoot_data();
    void exponentialInequalityIsNeverAnsweredByARoot();
    void fractionBaseInequalityEnds_data();
    void fractionBaseInequalityEnds();
};

void RelationAnswersTest::initTestCase()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void RelationAnswersTest::relationGivesItsAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Whether the packages offer complex numbers.
    QTest::addColumn<bool>("complex");
    // The answer as AnswerText writes it; empty where only the message counts.
    QTest::addColumn<QString>("answer");
    // The message the command ends with; 0 for none.
    QTest::addColumn<int>("message");
    // Regression: a / a^(-n) read the exponent of a, which is no power.
    QTest::newRow("regression: x^(-2)/x = 1") << "(x^(-2))/(x)=1" << true << "x = 1" << 0;
    // Regression: the trinomial x^2 - √5·x - 1, whose roots (√5 ± 3)/2 are
    // no whole numbers, was tried for its split in every pass of the
    // simplification of its side; the test left its middle term unfinished,
    // so the next pass tried it again, to the loop's bound, for minutes.
    QTest::newRow("regression: x - √5 - 1/x = √10")
        << "x-(5R2)-((1)/(x))=10R2" << true
        << "x ∈ {Root(5, 2) + Root(10, 2) + Root(10Root(2, 2) + 19, 2)/2, Root(5, 2) + Root(10, 2) - Root(10Root(2, 2) + 19, 2)/2}"
        << 0;
    QTest::newRow("x - √2 - 1/x = √3") << "x-(2R2)-((1)/(x))=3R2" << true << "" << 0;
    QTest::newRow("regression: (x^2 - √5·x - 1)/x")
        << "(x^2-(5R2)*x-1)/(x)" << true << "x^2 - Root(5, 2)·x - 1/x" << 0;
    // Regression: without complex numbers √(-3) was split into √3·√(-1) and
    // joined again without end; an even root of a negative number stops
    // with the message, once.
    QTest::newRow("√(-x) = 1") << "(-x)R2=1" << true << "x = -1" << 0;
    // Regression: squaring both sides went through √((-x)^2) = √(x^2) = x.
    QTest::newRow("regression: √(-x) = 1, no complex numbers")
        << "(-x)R2=1" << false << "x = -1" << 0;
    QTest::newRow("regression: ∜(-3) = a, no complex numbers")
        << "(-3)R4=a" << false << "" << int(kComplexNumbersOff);
    // Regression: it ended as if nothing were wrong with it, its index 2
    // hidden in a line of its own.
    QTest::newRow("regression: √(-3), no complex numbers")
        << "(-3)R2" << false << "Root(-3, 2)" << int(kComplexNumbersOff);
    QTest::newRow("regression: √(-1) + x, no complex numbers")
        << "(-1)R2+x" << false << "Root(-1, 2) + x" << int(kComplexNumbersOff);
    QTest::newRow("√(-3)") << "(-3)R2" << true << "Root(3, 2)·i" << 0;
    // Regression: 0^0 was taken out of a radical as a factor without end.
    QTest::newRow("regression: 0^0 + 2/x + 21 = x^3")
        << "0^0+2/x+21=x^3" << true << "" << int(kZeroToNonPositivePower);
    // Regression: the index of a radical inside a radical was divided with
    // the exponents, which raised it.
    QTest::newRow("regression: ∜(9·∜x)") << "((9)*(xR4))R4" << true << "Root(9Root(x, 4), 4)" << 0;
    // Regression: two numbers left after the variable cancelled were taken
    // for no solution without reading the relation.
    QTest::newRow("regression: x + 1 > x holds for every x") << "x+1>x" << true << "x ∈ R" << 0;
    QTest::newRow("regression: x - x < 1 holds for every x") << "x-x<1" << true << "x ∈ R" << 0;
    QTest::newRow("x + 2 < x holds for none") << "x+2<x" << true << "x ∈ ∅" << 0;
    // The bars' minus on the 0 they held made -0 = |x|, which was turned
    // round to -0 = -|x| and back until the guard; 0, the only root of
    // 0 = |x|, is outside the domain of 0/x.
    QTest::newRow("-|0/x| = |x| has no solution") << "-|0/x|=|x|" << true << "x ∈ ∅" << 0;
    QTest::newRow("-|0/x| = x has no solution") << "-|0/x|=x" << true << "x ∈ ∅" << 0;
    QTest::newRow("|0/x| = |x| has no solution") << "|0/x|=|x|" << true << "x ∈ ∅" << 0;
    QTest::newRow("-|0| = |x|") << "-|0|=|x|" << true << "x = 0" << 0;
    QTest::newRow("-|0x| = |x|") << "-|0*x|=|x|" << true << "x = 0" << 0;
    QTest::newRow("x + 1 = x has no solution") << "x+1=x" << true << "x ∈ ∅" << 0;
    // Regression: 0 on both sides was taken away from both, which left the
    // same line and stopped the solving at 0 >= 0.
    QTest::newRow("regression: x - x >= 0 holds for every x") << "x-x>=0" << true << "x ∈ R" << 0;
    QTest::newRow("regression: x - x > 0 holds for none") << "x-x>0" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: x - x <= 0 holds for every x") << "x-x<=0" << true << "x ∈ R" << 0;
    QTest::newRow("regression: x - x < 0 holds for none") << "x-x<0" << true << "x ∈ ∅" << 0;
    QTest::newRow("0x >= 1 holds for none") << "0*x>=1" << true << "x ∈ ∅" << 0;
    // Regression: two sides of numbers with a fraction were switched back
    // and forth, 1 > 1/2 and 1/2 < 1.
    QTest::newRow("regression: x + 1 > x + 1/2 holds for every x")
        << "x+1>x+1/2" << true << "x ∈ R" << 0;
    QTest::newRow("regression: x + 1/3 < x holds for none") << "x+1/3<x" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: x/(x·x/2/x) < 1/2 holds for none")
        << "(1*x)/((((1/2)*x*x)/(x)))<(1/2)" << true << "x ∈ ∅" << 0;
    // Regression: a root of a number against a number had its sides
    // switched back and forth, √2 < 0 and 0 > √2.
    QTest::newRow("regression: √2 < x - x holds for none") << "2R2<x-x" << true << "x ∈ ∅" << 0;
    QTest::newRow("√2 > x - x holds for every x") << "2R2>x-x" << true << "x ∈ R" << 0;
    // Regression: an even root of both sides of an inequality kept only the
    // positive side.
    QTest::newRow("regression: x^2 > 9") << "x^2>9" << true << "x ∈ (-∞, -3) ∪ (3, ∞)" << 0;
    QTest::newRow("regression: x^2 <= 1") << "x^2<=1" << true << "x ∈ [-1, 1]" << 0;
    // Regression: the two sides of |x| < 2^(3/4) were joined as alternatives,
    // all reals, because a bound that is no plain number did not count as
    // finished.
    QTest::newRow("regression: x^4 < 8") << "x^4<8" << true << "x ∈ (-8^1/4, 8^1/4)" << 0;
    QTest::newRow("regression: x^2 < 5") << "x^2<5" << true << "x ∈ (-5^1/2, 5^1/2)" << 0;
    QTest::newRow("x^4 > 8") << "x^4>8" << true << "x ∈ (-∞, -8^1/4) ∪ (8^1/4, ∞)" << 0;
    QTest::newRow("x^4 >= 16") << "x^4>=16" << true << "x ∈ (-∞, -2] ∪ [2, ∞)" << 0;
    QTest::newRow("x^6 < 1") << "x^6<1" << true << "x ∈ (-1, 1)" << 0;
    // Found by the relation fuzz target: x/x reduced to 1 leaves no end at
    // 0, where the problem has no value, so the test value 0 of x < 1 was
    // rejected and with it the whole answer (x ∈ ∅). The test value is
    // taken where the problem has a value.
    QTest::newRow("found: x^3 - (1/2)x/x > 1/2")
        << "x^3-((1/2)*x)/(x)>(1/2)" << true << "x ∈ (1, ∞)" << 0;
    QTest::newRow("x^3 - (1/2)x/x >= 1/2")
        << "x^3-((1/2)*x)/(x)>=(1/2)" << true << "x ∈ [1, ∞)" << 0;
    QTest::newRow("x^3 - (1/2)x/x < 1/2")
        << "x^3-((1/2)*x)/(x)<(1/2)" << true << "x ∈ (-∞, 0) ∪ (0, 1)" << 0;
    QTest::newRow("x^3 - (1/3)x/x > 2/3")
        << "x^3-((1/3)*x)/(x)>(2/3)" << true << "x ∈ (1, ∞)" << 0;
    QTest::newRow("x^3 + 3x/x > 4") << "x^3+(3*x)/x>4" << true << "x ∈ (1, ∞)" << 0;
    QTest::newRow("x^3 - x/x >= 0") << "x^3-x/x>=0" << true << "x ∈ [1, ∞)" << 0;
    QTest::newRow("(x^3 - 1)·2x/(4x) > 0") << "(x^3-1)*(2*x)/(4*x)>0" << true << "x ∈ (1, ∞)" << 0;
    // Found by the relation fuzz target: between two irrational ends the
    // middle came into the check as a fraction of ten-digit numbers, whose
    // steps grew without end; a simple fraction between the ends is tested.
    QTest::newRow("found: (6√(x/2))^(-2) - x >= 1/2")
        << "(6*(x/2)R2)^(-2)-x>=1/2" << true << "x ∈ (0, Root(17, 2) - 3/12]" << 0;
    QTest::newRow("(6√(x/2))^(-2) - x < 1/2")
        << "(6*(x/2)R2)^(-2)-x<1/2" << true << "x ∈ (Root(17, 2) - 3/12, ∞)" << 0;
    QTest::newRow("(3√(x/3))^(-2) - x >= 1")
        << "(3*(x/3)R2)^(-2)-x>=1" << true << "x ∈ (0, Root(21, 2) - 3/6]" << 0;
    QTest::newRow("1/(18x) - x >= 1/2")
        << "1/(18*x)-x>=1/2" << true
        << "x ∈ (-∞, -Root(17, 2) + 3/12] ∪ (0, Root(17, 2) - 3/12]" << 0;
    QTest::newRow("x^3 - (1/2)x/x > -1/2")
        << "x^3-((1/2)*x)/(x)>(-1/2)" << true << "x ∈ (0, ∞)" << 0;
    // Regression: 27x^12 - 1 was factored into a factor without real zeros,
    // whose equation grew without end; the number is divided out first and
    // the even root taken.
    // 27x^12/27 reduces to x^12 in one step, so 1/27 beside a power is
    // written in its primes and the root comes out as 1/3^(1/4), the same
    // number as 1/27^(1/12).
    QTest::newRow("regression: 27x^12 > 1")
        << "27x^12>1" << true << "x ∈ (-∞, -1/3^1/4) ∪ (1/3^1/4, ∞)" << 0;
    QTest::newRow("regression: 1 < 27x^12")
        << "1<27x^12" << true << "x ∈ (-∞, -1/3^1/4) ∪ (1/3^1/4, ∞)" << 0;
    QTest::newRow("3x^4 > 2") << "3x^4>2" << true << "x ∈ (-∞, -2^1/4/3^1/4) ∪ (2^1/4/3^1/4, ∞)"
                              << 0;
    QTest::newRow("8x^3 > 1") << "8x^3>1" << true << "x ∈ (1/2, ∞)" << 0;
    QTest::newRow("-2x^2 < -8") << "-2x^2<-8" << true << "x ∈ (-∞, -2) ∪ (2, ∞)" << 0;
    // Regression: the minus of -x^4 went into the fourth root, which made
    // two lines with i and an answer x > 2.
    QTest::newRow("regression: -x^4 > -16") << "-x^4>-16" << true << "x ∈ (-2, 2)" << 0;
    // Regression: the root of 36y^2 kept 36 in its primes, squared again.
    QTest::newRow("regression: 36y^2 - 1 > 0")
        << "36y^2-1>0" << true << "y ∈ (-∞, -1/6) ∪ (1/6, ∞)" << 0;
    // Regression: zeros with i were taken for bounds on the number line.
    QTest::newRow("regression: (x - 1)(x^2 + 1) > 0")
        << "(x-1)(x^2+1)>0" << true << "x ∈ (1, ∞)" << 0;
    QTest::newRow("regression: 16y^4 - 1 > 0")
        << "16y^4-1>0" << true << "y ∈ (-∞, -1/2) ∪ (1/2, ∞)" << 0;
    // Regression: the two roots that the quadratic formula wrote for a
    // factor's zeros stayed a system inside the system of zeros, and the
    // problem stopped at the message that only systems of relations are
    // solved; the roots of 36y^2 + 6y + 1 are not real and cut nothing.
    QTest::newRow("regression: 216y^3 - 1 > 0") << "216y^3-1>0" << true << "y ∈ (1/6, ∞)" << 0;
    QTest::newRow("regression: 216y^3 - 1 > 0, no complex numbers")
        << "216y^3-1>0" << false << "y ∈ (1/6, ∞)" << 0;
    QTest::newRow("regression: x^(-3) > 8") << "x^(-3)>8" << true << "x ∈ (0, 1/2)" << 0;
    QTest::newRow("8x^3 - 1 > 0") << "8x^3-1>0" << true << "x ∈ (1/2, ∞)" << 0;
    // The zeros (-1 ± √5)/2 of the formula are ordered by their values.
    QTest::newRow("(x - 1)(x^2 + x - 1) > 0")
        << "(x-1)(x^2+x-1)>0" << true << "x ∈ (-Root(5, 2) + 1/2, Root(5, 2) - 1/2) ∪ (1, ∞)" << 0;
    QTest::newRow("(x^2 + x - 1)/(x - 2) >= 0")
        << "(x^2+x-1)/(x-2)>=0" << true << "x ∈ [-Root(5, 2) + 1/2, Root(5, 2) - 1/2] ∪ (2, ∞)"
        << 0;
    QTest::newRow("regression: (x^2 + 1)(x^2 + 4) > 0 has no real zero to cut at")
        << "(x^2+1)(x^2+4)>0" << true << "" << int(kCannotSolveInequality);
    // Regression: (√x)^2 became x, and the answer x < -2/15 was kept
    // although √x has no real value there; an answer is cut to the values
    // where the even roots of the problem are real.
    QTest::newRow("regression: x - 6(√x)^2 > 2/3 has no solution")
        << "x-6(xR2)^2>2/3" << true << "x ∈ ∅" << 0;
    QTest::newRow("x - 6(√x)^2 < 2/3") << "x-6(xR2)^2<2/3" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("(√x)^2 < 4") << "(xR2)^2<4" << true << "x ∈ [0, 4)" << 0;
    QTest::newRow("(√(3 - x))^2 < 5") << "((3-x)R2)^2<5" << true << "x ∈ (-2, 3]" << 0;
    QTest::newRow("x^(1/2)·x^(1/2) < 4") << "x^(1/2)*x^(1/2)<4" << true << "x ∈ [0, 4)" << 0;
    // Regression: a radicand with a fraction for its coefficient, (4/4)·x
    // or x/2, gave the answer no domain.
    QTest::newRow("regression: x - 6(√(4x/4))^2 > 2/3 has no solution")
        << "x-6(((4/4)*x)R2)^2>2/3" << true << "x ∈ ∅" << 0;
    QTest::newRow("(√(x/2))^2 < 4") << "((x/2)R2)^2<4" << true << "x ∈ [0, 8)" << 0;
    QTest::newRow("(√(1 - x/3))^2 < 2") << "((1-x/3)R2)^2<2" << true << "x ∈ (-3, 3]" << 0;
    // A root the check must drop.
    QTest::newRow("√x = -1 has no solution") << "xR2=-1" << true << "x ∈ ∅" << 0;
    QTest::newRow("-√x = 3 has no solution") << "-(xR2)=3" << true << "x ∈ ∅" << 0;
    QTest::newRow("8/√x = 1") << "8/(xR2)=1" << true << "x = 64" << 0;
    // Regression: the check of 2 - √3 came to √3 + 2 = -(√3 + 2), whose
    // terms were taken from both sides as if the minus were not there, and
    // ended at 0 = -0: both roots were kept, where √(4x - 1) = -x needs x <= 0.
    QTest::newRow("regression: √(4x - 1) = -x has no solution")
        << "(4x-1)R2=-x" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: √(6x - 4) = -x has no solution")
        << "(6x-4)R2=-x" << true << "x ∈ ∅" << 0;
    QTest::newRow("√(4x - 1) = x") << "(4x-1)R2=x" << true
                                   << "x ∈ {Root(3, 2) + 2, -Root(3, 2) + 2}" << 0;
    // Regression: an inequality was raised to a negative power, multiplied
    // by its denominator or divided by a factor of unknown sign; where the
    // sign of x may change, its zeros bound test intervals instead.
    QTest::newRow("regression: x^(-1) > 9") << "x^(-1)>9" << true << "x ∈ (0, 1/9)" << 0;
    QTest::newRow("regression: 1/(11x) > 1/5") << "1/(11x)>1/5" << true << "x ∈ (0, 5/11)" << 0;
    QTest::newRow("regression: |a|·a > a is not divided by a")
        << "|a|*a>a" << true << "" << int(kNonLinearAbsInequality);
    QTest::newRow("x^(-2) > 4") << "x^(-2)>4" << true << "x ∈ (-1/2, 0) ∪ (0, 1/2)" << 0;
    QTest::newRow("(x + 1)^(-1) > 2") << "(x+1)^(-1)>2" << true << "x ∈ (-1, -1/2)" << 0;
    QTest::newRow("2/x > 1") << "2/x>1" << true << "x ∈ (0, 2)" << 0;
    QTest::newRow("-2/(3x) < 1") << "-2/(3x)<1" << true << "x ∈ (-∞, -2/3) ∪ (0, ∞)" << 0;
    QTest::newRow("x/(x - 1) <= 0") << "x/(x-1)<=0" << true << "x ∈ [0, 1)" << 0;
    // A positive number or expression may still multiply or divide.
    QTest::newRow("1/(x^2 + 1) > 1/5") << "1/(x^2+1)>1/5" << true << "x ∈ (-2, 2)" << 0;
    QTest::newRow("2|x| < 6") << "2|x|<6" << true << "x ∈ (-3, 3)" << 0;
    QTest::newRow("x^3 > 8") << "x^3>8" << true << "x ∈ (2, ∞)" << 0;
    // Regression: the test value -1 of an interval stopped at -1^3·7 - 11 > -6.
    QTest::newRow("regression: 7x^3 + 11x > 6x") << "x^3*7+11*x>6*x" << true << "x ∈ (0, ∞)" << 0;
    // Regression: irrational zeros left the candidate intervals untested.
    QTest::newRow("regression: 12/x < x")
        << "12/x<x" << true << "x ∈ (-23^1/2, 0) ∪ (23^1/2, ∞)" << 0;
    QTest::newRow("regression: x^3 <= 5x")
        << "x^3<=5x" << true << "x ∈ (-∞, -5^1/2] ∪ [0, 5^1/2]" << 0;
    // Regression: 6^(1/2) was written in its primes and multiplied back
    // without end, which stopped the solving before its intervals.
    QTest::newRow("regression: 6/x >= x") << "6/x>=x" << true << "x ∈ (-∞, -6^1/2] ∪ (0, 6^1/2]" << 0;
    QTest::newRow("regression: x^2 = 6") << "x^2=6" << true << "x ∈ {6^1/2, -6^1/2}" << 0;
    // Regression: bounds such as √3 were joined as a union, x ∈ R.
    QTest::newRow("regression: x^2 < 3") << "x^2<3" << true << "x ∈ (-3^1/2, 3^1/2)" << 0;
    QTest::newRow("x^2 >= 5") << "x^2>=5" << true << "x ∈ (-∞, -5^1/2] ∪ [5^1/2, ∞)" << 0;
    // Regression: a power less a number whose binomial has no whole factors
    // was refused; the number goes across, as for x^2 = 3.
    QTest::newRow("regression: x^2 - 3 >= 0") << "x^2-3>=0" << true << "x ∈ (-∞, -3^1/2] ∪ [3^1/2, ∞)" << 0;
    QTest::newRow("regression: 2x^2 - 6 >= 0") << "2x^2-6>=0" << true << "x ∈ (-∞, -3^1/2] ∪ [3^1/2, ∞)" << 0;
    QTest::newRow("regression: x^2 - 2 < 0") << "x^2-2<0" << true << "x ∈ (-2^1/2, 2^1/2)" << 0;
    QTest::newRow("regression: 3 - x^2 > 0") << "3-x^2>0" << true << "x ∈ (-3^1/2, 3^1/2)" << 0;
    QTest::newRow("x^2 - 5 > 0") << "x^2-5>0" << true << "x ∈ (-∞, -5^1/2) ∪ (5^1/2, ∞)" << 0;
    QTest::newRow("x^2 - 7 <= 0") << "x^2-7<=0" << true << "x ∈ [-7^1/2, 7^1/2]" << 0;
    QTest::newRow("-x^2 + 2 >= 0") << "-x^2+2>=0" << true << "x ∈ [-2^1/2, 2^1/2]" << 0;
    QTest::newRow("5 - 2x^2 < 0") << "5-2x^2<0" << true << "x ∈ (-∞, -5^1/2/2^1/2) ∪ (5^1/2/2^1/2, ∞)" << 0;
    QTest::newRow("x^3 - 2 > 0") << "x^3-2>0" << true << "x ∈ (2^1/3, ∞)" << 0;
    QTest::newRow("x^4 - 3 < 0") << "x^4-3<0" << true << "x ∈ (-3^1/4, 3^1/4)" << 0;
    QTest::newRow("(x - 1)^2 - 2 > 0") << "(x-1)^2-2>0" << true << "x ∈ (-∞, -2^1/2 + 1) ∪ (2^1/2 + 1, ∞)" << 0;
    QTest::newRow("x^2 - 9 >= 0 factors") << "x^2-9>=0" << true << "x ∈ (-∞, -3] ∪ [3, ∞)" << 0;
    QTest::newRow("x^2 >= 48") << "x^2>=48" << true << "x ∈ (-∞, -43^1/2] ∪ [43^1/2, ∞)" << 0;
    // A trinomial without whole factors is no product to split at its zeros.
    QTest::newRow("x^2 - 5x + 3 > 0 is refused") << "x^2-5x+3>0" << true << "x^2 - 5x + 3 > 0" << int(kCannotSolveInequalityType);
    QTest::newRow("x^2 - 3x + 1 < 0 is refused") << "x^2-3x+1<0" << true << "x^2 - 3x + 1 < 0" << int(kCannotSolveInequalityType);
    // Regression: the variable times a coefficient of numbers with a radical
    // was multiplied out and factored back, to the guard.
    QTest::newRow("regression: (1 + √2)x <= 3") << "(1+(2R2))x<=3" << true << "x ∈ (-∞, 3Root(2, 2) - 3]" << 0;
    QTest::newRow("regression: (2 - √2)x >= 1") << "(2-(2R2))x>=1" << true << "x ∈ [Root(2, 2) + 2/2, ∞)" << 0;
    QTest::newRow("regression: (7 - √3)x >= 2") << "(7-(3R2))x>=2" << true << "x ∈ [Root(3, 2) + 7/23, ∞)" << 0;
    QTest::newRow("(1 - √2)x <= 3 turns") << "(1-(2R2))x<=3" << true << "x ∈ [-3Root(2, 2) - 3, ∞)" << 0;
    QTest::newRow("(1 - √2)x > 3 turns") << "(1-(2R2))x>3" << true << "x ∈ (-∞, -3Root(2, 2) - 3)" << 0;
    QTest::newRow("(√3 - 1)x < 2") << "(3R2-1)x<2" << true << "x ∈ (-∞, Root(3, 2) + 1)" << 0;
    QTest::newRow("(∛2 + 1)x >= -1") << "(2R3+1)x>=-1" << true << "x ∈ [-Root(4, 3) - Root(2, 3) + 1/3, ∞)" << 0;
    QTest::newRow("x(√2 + 1) < 5") << "x(2R2+1)<5" << true << "x ∈ (-∞, 5Root(2, 2) - 5)" << 0;
    QTest::newRow("(1 + √2)x + 1 <= 4") << "(1+(2R2))x+1<=4" << true << "x ∈ (-∞, 3Root(2, 2) - 3]" << 0;
    QTest::newRow("2x(1 + √2) <= 1") << "2x(1+(2R2))<=1" << true << "x ∈ (-∞, 1/2(Root(2, 2) + 1)]" << 0;
    QTest::newRow("(2 - √2)x = 1") << "(2-(2R2))x=1" << true << "x = Root(2, 2) + 2/2" << 0;
    // Regression: a side multiplied out into a sum ended the inequality's
    // stages, and the squares that cancel were never collected.
    QTest::newRow("regression: (x - 3)^2 >= (x + 5)^2") << "(x-3)^2>=(x+5)^2" << true << "x ∈ (-∞, -1]" << 0;
    QTest::newRow("regression: (x + 3)(x - 3) >= (x - 1)^2") << "(x+3)(x-3)>=(x-1)^2" << true << "x ∈ [5, ∞)" << 0;
    QTest::newRow("regression: (x + 2)^2 > (x + 3)^2") << "(x+2)^2>(x+3)^2" << true << "x ∈ (-∞, -5/2)" << 0;
    QTest::newRow("(x - 1)^2 < (x + 1)^2") << "(x-1)^2<(x+1)^2" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("(2x + 1)^2 <= (2x - 3)^2") << "(2x+1)^2<=(2x-3)^2" << true << "x ∈ (-∞, 1/2]" << 0;
    QTest::newRow("(x + 4)^2 > x(x + 2)") << "(x+4)^2>x(x+2)" << true << "x ∈ (-8/3, ∞)" << 0;
    QTest::newRow("x(x + 3) < (x + 1)^2") << "x(x+3)<(x+1)^2" << true << "x ∈ (-∞, 1)" << 0;
    QTest::newRow("(x - 3)^2 >= (x + 5)^2 + 1") << "(x-3)^2>=(x+5)^2+1" << true << "x ∈ (-∞, -17/16]" << 0;
    QTest::newRow("(x - 2)^2 >= (x - 2)^2 holds for every x") << "(x-2)^2>=(x-2)^2" << true << "x ∈ R" << 0;
    QTest::newRow("(x + 1)^2 > (x + 1)^2 holds for none") << "(x+1)^2>(x+1)^2" << true << "x ∈ ∅" << 0;
    QTest::newRow("(x - 3)^2 = (x + 5)^2") << "(x-3)^2=(x+5)^2" << true << "x = -1" << 0;
    // Regression: the zero of the denominator inside a factor, x in 1/x,
    // was no bound, so the intervals alternated at 0 and kept x > 0 untested.
    QTest::newRow("regression: √2/(1 - x - x^(-1)) > 1 holds for none")
        << "(2R2)/(1-x-x^(-1))>1" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: √2/(1 - x - (x^(-1))) > 12 holds for none")
        << "(2R2)/(1-x-(x^(-1)))>12" << true << "x ∈ ∅" << 0;
    QTest::newRow("√2/(1 - x - x^(-1)) < 1") << "(2R2)/(1-x-x^(-1))<1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("1/(1 + x + x^(-1)) > 0") << "1/(1+x+x^(-1))>0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("1/(x + 1/x) > 0") << "1/(x+1/x)>0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("x/(x - 1/x) > 0") << "x/(x-1/x)>0" << true << "x ∈ (-∞, -1) ∪ (1, ∞)" << 0;
    // Regression: with complex numbers the sides came to numbers that have
    // no order and Simplify all stopped without a word; it ends as 1 < √(-5)
    // typed alone does.
    QTest::newRow("regression: x/x < √(-5) ends with its message") << "(x)/(x)<(-5)R2" << true
        << "1 < Root(5, 2)·i" << int(kNoFurtherSolution);
    QTest::newRow("1 < √(-5)") << "1<(-5)R2" << true << "1 < Root(5, 2)·i" << int(kNoFurtherSolution);
    QTest::newRow("x/x > √(-5) ends with its message") << "(x)/(x)>(-5)R2" << true
        << "1 > Root(5, 2)·i" << int(kNoFurtherSolution);
    QTest::newRow("x - x < √(-4) ends with its message") << "x-x<(-4)R2" << true
        << "0 < 2i" << int(kNoFurtherSolution);
    QTest::newRow("x/x < √5") << "(x)/(x)<(5)R2" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    // Regression: both sides were divided by a factor that holds the
    // variable, which lost the roots where that factor is zero.
    QTest::newRow("regression: x^2 = x^3") << "x^2=x^3" << true << "x ∈ {0, 1}" << 0;
    QTest::newRow("regression: x^4 = x^2") << "x^4=x^2" << true << "x ∈ {0, 1, -1}" << 0;
    QTest::newRow("x^3 = 4x") << "x^3=4x" << true << "x ∈ {0, 2, -2}" << 0;
    QTest::newRow("x^2 = 2x") << "x^2=2x" << true << "x ∈ {0, 2}" << 0;
    // Regression: an even root by a negative index kept only its positive value.
    QTest::newRow("regression: b^(-2) = 3") << "b^(-2)=3" << true << "b ∈ {1/3^1/2, -1/3^1/2}" << 0;
    QTest::newRow("regression: a^(-2) = 4") << "a^(-2)=4" << true << "a ∈ {1/2, -1/2}" << 0;
    // Regression: the cases of an absolute value gave non-real roots that
    // could not be checked, and the answer collapsed to its 0.
    QTest::newRow("regression: ∛x = |x|") << "xR3=|x|" << true << "x ∈ {0, 1}" << 0;
    QTest::newRow("regression: |x| = ∛x") << "|x|=xR3" << true << "x ∈ {0, 1}" << 0;
    // Regression: the non-real roots of the cases of an absolute value were
    // left unchecked, and their set lost its braces: the values with their
    // brackets were no longer the answer the check looks for. The cases of
    // |A| hold for real values only.
    QTest::newRow("regression: |x| = x^2 + 2 has no solution") << "|x|=x^2+2" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: x + |x^2 + 1| = 0 has no solution")
        << "x+|x^2+1|=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("|x| = x^2 - 2") << "|x|=x^2-2" << true << "x ∈ {2, -2}" << 0;
    // Regression: the quadratic formula read the middle term's first factor
    // for its coefficient and could take a square number for the variable;
    // a root whose check ends at nested radicals (√(2(3 - √5)) = √5 - 1)
    // was dropped. The answers are (-√2 + √6)/2 and -(√2 + √6)/2;
    // (√5 - 1)/6, reduced from (3√5 - 3)/18.
    QTest::newRow("regression: x^2 + x·√2 = 1")
        << "x^2+x*(2R2)=1" << true
        << "x ∈ {-Root(2, 2) + Root(6, 2)/2, -Root(2, 2) + Root(6, 2)/2}" << 0;
    QTest::newRow("regression: √(1 - 3a) = 3a")
        << "(1-3a)R2=3a" << true << "a = Root(5, 2) - 1/6" << 0;
    // Regression: the roots (4 ± 2√6)/4 kept the factor 2 that their parts share.
    QTest::newRow("regression: 2t^2 - 4t - 1 = 0")
        << "2t^2-4t-1=0" << true << "t ∈ {Root(6, 2) + 2/2, -Root(6, 2) + 2/2}" << 0;
    QTest::newRow("x^2 = x^3 + x^4")
        << "x^2=x^3+x^4" << true << "x ∈ {0, Root(5, 2) - 1/2, -Root(5, 2) + 1/2}" << 0;
    // Regression: a line still holding x beside the bare x was taken for the
    // answer and checked by substituting x for x without end. Its roots, 0
    // and about 0.32108, solve 8x^6(x + 3)^3 = x, which no method here
    // solves.
    QTest::newRow("regression: √(∛x/(2x + 6)) = x")
        << "((xR3)/(2x+6))R2=x" << true << "" << int(kCannotSolveEquationType);
    // Regression: these grew for ever. x = 2^(-4/3) holds: ∜x = 2^(-1/3) = 2x.
    QTest::newRow("regression: ∜x = 2x") << "xR4=2x" << true << "x ∈ {0, 1/2^4/3}" << 0;
    // (x - 1/4)^4 = x has the real roots 1.3107 and 0.0037; only the first
    // solves the equation, and no method here finds it.
    QTest::newRow("regression: x - ∜x = 0.25")
        << "x-(xR4)=0.25" << true << "" << int(kCannotSolveEquationType);
    // Squaring gives y^2 + 24y + 900 = 0, which has no real root.
    QTest::newRow("regression: 6(√y - 5) = y, no complex numbers")
        << "6(yR2-5)=y" << false << "y ∈ ∅" << 0;
    // Regression: x^(-1) cancelled against x^2 left 0 among the roots, with
    // no check; the check now finds 0^(-1) outside the domain, and its line
    // says so, as for any other rejected root.
    QTest::newRow("regression: x^2·x^(-1) = 0 has no solution")
        << "x^2*x^(-1)=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("x^(-1)·x^2 = 2") << "x^(-1)*x^2=2" << true << "x = 2" << 0;
    // Regression: the complex zeros of a factor with no real zero were
    // taken for bounds of the test intervals.
    QTest::newRow("regression: x(x^2 + 1) > 0") << "x*(x^2+1)>0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: (x^2 + 1)(x - 2) <= 0")
        << "(x^2+1)*(x-2)<=0" << true << "x ∈ (-∞, 2]" << 0;
    QTest::newRow("regression: (x^2 + 4)(x + 1)(x - 3) < 0")
        << "(x^2+4)*(x+1)*(x-3)<0" << true << "x ∈ (-1, 3)" << 0;
    // Regression: √(-x/2) became i·√x/√2 and its sum one fraction, so the
    // radical was no whole term when the sides were squared; the square
    // root of both sides then undid the squaring, in two cases each time,
    // for ever. Its denominator 2, once cleared, then stayed: the product of
    // 2 and a fraction that holds one i was taken for a complex term b·i.
    // The check keeps the one root of the two.
    QTest::newRow("regression: √(-x/2) - x = 1/2 went round")
        << "(-x/2)R2-x=1/2" << true << "x = Root(5, 2) - 3/4" << 0;
    // Regression: the check of x = (√5 - 3)/2 wrote √(-(√5 - 3)/2) as
    // √((√5 - 3)/2)·i, which is -√((3 - √5)/2), and dropped the root; a
    // number under the root that is only written with a minus is not split.
    QTest::newRow("regression: √(-x) - x = 1 keeps its root (√5 - 3)/2")
        << "(-x)R2-x=1" << true << "x = Root(5, 2) - 3/2" << 0;
    QTest::newRow("regression: √(-x) = x + 1 keeps its root (√5 - 3)/2")
        << "(-x)R2=x+1" << true << "x = Root(5, 2) - 3/2" << 0;
    // Regression: (√x)^2 became x, and x = -1 was kept, its check passing
    // through (√(-1))^2 = i^2 = -1; a real value that makes an even root of
    // a negative number lies outside the domain.
    QTest::newRow("regression: (√x)^2 = -1 has no real solution")
        << "(xR2)^2=-1" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: (√(x/2))^2/2 - x = 1/2 has no real solution")
        << "((x/2)R2)^2/2-x=1/2" << true << "x ∈ ∅" << 0;
    QTest::newRow("(√x)^2 = 4") << "(xR2)^2=4" << true << "x = 4" << 0;
    // Regression: a letter with a subscript was read as its head alone
    // (a for a12), so the relation held no variable to solve for and was
    // refused; the inequality went round without end.
    QTest::newRow("regression: 3a_12 + 16 = 9") << "3a_12+16=9" << true << "a12 = -7/3" << 0;
    QTest::newRow("regression: a_1^2 = 4") << "a_1^2=4" << true << "a1 ∈ {2, -2}" << 0;
    QTest::newRow("x_12^2 + x_12 = 6") << "x_12^2+x_12=6" << true << "x12 ∈ {2, -3}" << 0;
    // Regression: the quadratic formula numbered the roots of a2 as a1 and
    // a2, other variables, and the answer lost them.
    QTest::newRow("regression: a_2^2 - 3a_2 + 1 = 0")
        << "a_2^2-3a_2+1=0" << true << "a2 ∈ {Root(5, 2) + 3/2, -Root(5, 2) + 3/2}" << 0;
    QTest::newRow("regression: 2x_1 - 1 > 3") << "2x_1-1>3" << true << "x1 ∈ (2, ∞)" << 0;
    QTest::newRow("regression: x_1 + x_2 = 5, x_1 - x_2 = 1")
        << "x_1+x_2=5, x_1-x_2=1" << true << "x1 = 3; x2 = 2" << 0;
    // Regression: a bound that is no plain number, such as 2√3/3, was
    // valued 0 when the zeros were sorted into test intervals.
    QTest::newRow("regression: 2/x > √3") << "2/x>3R2" << true << "x ∈ (0, 2Root(3, 2)/3)" << 0;
    QTest::newRow("regression: √11/a >= 11")
        << "(11R2)/(a)>=11" << true << "a ∈ (0, Root(11, 2)/11]" << 0;
    // ±√(5/8) = ±√10/4.
    QTest::newRow("regression: 5x^(-2) >= 8")
        << "5(x^(-2))>=8" << true << "x ∈ [-5^1/2/2^3/2, 0) ∪ (0, 5^1/2/2^3/2]" << 0;
    // Regression: an equation with two bars kept the case that fails.
    QTest::newRow("regression: |1| - |x| = 2x") << "|1|-|x|=2x" << true << "x = 1/3" << 0;
    QTest::newRow("regression: |x| + |x| = x - 1 has no solution")
        << "|x|+|x|=x-1" << true << "x ∈ ∅" << 0;
    // Regression: -3/2^2 was not seen as negative, and the equation split.
    QTest::newRow("regression: 3/2^2 = -|b| has no solution")
        << "3/(2^2)=-|b|" << true << "b ∈ ∅" << 0;
    // Regression: the minus of -(1 + x)(x^2 - x + 1) was lost in grouping,
    // which gave (5 ± √21)/2 for the roots (-3 ± √5)/2.
    QTest::newRow("regression: -x^3 - 4x^2 - 4x - 1 = 0")
        << "-x^3-4x^2-4x-1=0" << true
        << "x ∈ {-1, Root(5, 2) - 3/2, -Root(5, 2) + 3/2}" << 0;
    // x·(x + 2)^2 + 1 = (x + 1)(x^2 + 3x + 1), whose roots by the quadratic
    // formula, x1 and x2, are zeros of x among the test intervals.
    QTest::newRow("regression: -1/(x + 2)^2 < x")
        << "-(1)/((x+2)^2)<x" << true
        << "x ∈ (-Root(5, 2) + 3/2, -2) ∪ (-2, -1) ∪ (Root(5, 2) - 3/2, ∞)" << 0;
    QTest::newRow("(x - 1)(x^2 + 3x + 1) <= 0")
        << "(x-1)(x^2+3x+1)<=0" << true
        << "x ∈ (-∞, -Root(5, 2) + 3/2] ∪ [Root(5, 2) - 3/2, 1]" << 0;
    // Regression: the coefficient -√2 - 1 was read as positive.
    QTest::newRow("regression: (-√2 - 1)x < 0") << "(-(2R2)-1)x<0" << true << "x ∈ (0, ∞)" << 0;
    // Regression: terms of the variable whose coefficients hold a radical
    // stayed apart, and the solving stopped there without a word; the
    // variable is factored out of them, as in an equation.
    QTest::newRow("regression: x - 2x·∛2 < 0") << "x-2x*(2R3)<0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: -x/∛2 < 5x") << "-((x)/(2R3))<5(x)" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("x + x·∛2 < 0") << "x+x*(2R3)<0" << true << "x ∈ (-∞, 0)" << 0;
    QTest::newRow("2x - x·√3 > 0") << "2x-x*(3R2)>0" << true << "x ∈ (0, ∞)" << 0;
    // Regression: ∛(x^(-4)) lost its exponent's minus and became x·∛x.
    QTest::newRow("regression: ∛(x^(-4)) = 2")
        << "(x^(-4))R3=2" << true << "x ∈ {1/2^3/4, -1/2^3/4}" << 0;
    // Regression: the base of the power was factored and the power
    // multiplied out, leaving a polynomial of degree six that no method here
    // solves; the root of both sides comes first.
    QTest::newRow("regression: (x^(-2) - 4)^3 = 1")
        << "(x^(-2)-4)^3=1" << true << "x ∈ {1/5^1/2, -1/5^1/2}" << 0;
    QTest::newRow("regression: (x^2 - 4)^3 = 1")
        << "(x^2-4)^3=1" << true << "x ∈ {5^1/2, -5^1/2}" << 0;
    QTest::newRow("(x^2 - 4)^2 = 1")
        << "(x^2-4)^2=1" << true << "x ∈ {5^1/2, -5^1/2, 3^1/2, -3^1/2}" << 0;
    QTest::newRow("1 = (x^2 - 4)^2")
        << "1=(x^2-4)^2" << true << "x ∈ {5^1/2, -5^1/2, 3^1/2, -3^1/2}" << 0;
    QTest::newRow("(x^2 - 4)^2 = 0") << "(x^2-4)^2=0" << true << "x ∈ {2, -2}" << 0;
    // Regression: the fourth roots of a negative number were ±v only; ±i·v
    // solve the equation too.
    QTest::newRow("regression: x^4 = -1/2 has four roots")
        << "x^4=-1/2" << true
        << "x ∈ {1/2^1/4·i^1/2, -1/2^1/4·i^1/2, 1/2^1/4·i^3/2, -1/2^1/4·i^3/2}" << 0;
    QTest::newRow("x^4 = -16") << "x^4=-16" << true << "x ∈ {2i^1/2, -2i^1/2, 2i^3/2, -2i^3/2}"
                               << 0;
    QTest::newRow("(x + 1)^4 = -1")
        << "(x+1)^4=-1" << true << "x ∈ {i^1/2 - 1, -i^1/2 - 1, i^3/2 - 1, -i^3/2 - 1}" << 0;
    // Regression: x/x became 1 and the relation, true of every number, was
    // answered x ∈ R, where x/x has no value at 0.
    QTest::newRow("regression: x/x <= 1") << "(x)/(x)<=1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("x/x < 2") << "(x)/(x)<2" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("x/x >= 1") << "(x)/(x)>=1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("(x - 1)/(x - 1) <= 1") << "(x-1)/(x-1)<=1" << true << "x ∈ (-∞, 1) ∪ (1, ∞)" << 0;
    QTest::newRow("(2x + 1)/(2x + 1) > 0") << "(2x+1)/(2x+1)>0" << true << "x ∈ (-∞, -1/2) ∪ (-1/2, ∞)" << 0;
    QTest::newRow("x/x = 1") << "(x)/(x)=1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("x^2/x^2 <= 1") << "(x^2)/(x^2)<=1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("(√x)^2·x/x >= 0") << "((xR2)^2)*(x)/(x)>=0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("x/x > 1 holds for none") << "(x)/(x)>1" << true << "x ∈ ∅" << 0;
    // Found by the random relations: (x/2)^(-1) has no value at 0, where
    // x·(x/2)^(-1) < 1/2 would hold; the answer leaves 0 out.
    QTest::newRow("x/(x/2)^(-1) < 1/2")
        << "(x)/(((1/2)*x)^(-1))<(1/2)" << true << "x ∈ (-1, 0) ∪ (0, 1)" << 0;
    QTest::newRow("1/(1/x) < 1") << "1/(1/x)<1" << true << "x ∈ (-∞, 0) ∪ (0, 1)" << 0;
    QTest::newRow("x·x^(-1) <= 1") << "x*x^(-1)<=1" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    // Regression: with x^(-1) in a denominator the inequality was collected
    // as one with a denominator and came to a linear one, 22x - 1 > 0, in
    // which the zero product theorem found no factor: it stopped there with
    // neither an answer nor a message. x^(-1) has no value at 0.
    QTest::newRow("regression: 11/x^(-1) > 1/2")
        << "((3/3)*11)/(x^(-1))>(1/2)" << true << "x ∈ (1/22, ∞)" << 0;
    QTest::newRow("regression: 10/x^(-1) - x·x/(2x) - x·x/(2x) < 1/2")
        << "(10)/(x^(-1))-((1/2)*x*x)/(x)-((1/2)*x*x)/(x)<(1/2)" << true
        << "x ∈ (-∞, 0) ∪ (0, 1/18)" << 0;
    QTest::newRow("11/x^(-1) > 1/2") << "11/x^(-1)>1/2" << true << "x ∈ (1/22, ∞)" << 0;
    QTest::newRow("2/x^(-1) <= 3") << "2/x^(-1)<=3" << true << "x ∈ (-∞, 0) ∪ (0, 3/2]" << 0;
    QTest::newRow("-3/x^(-1) < 6") << "-3/x^(-1)<6" << true << "x ∈ (-2, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("5/x^(-1) >= -1/2") << "5/x^(-1)>=-1/2" << true << "x ∈ [-1/10, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("4/x^(-1) + 1 > 3") << "4/x^(-1)+1>3" << true << "x ∈ (1/2, ∞)" << 0;
    QTest::newRow("x/x^(-2) > 8") << "x/x^(-2)>8" << true << "x ∈ (2, ∞)" << 0;
    QTest::newRow("1/x - 1/x = 0") << "1/x-1/x=0" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("(x + 3)/(x + 3) + 1/(x - 1) >= 1/(x - 1)")
        << "(x+3)/(x+3)+1/(x-1)>=1/(x-1)" << true << "x ∈ (-∞, -3) ∪ (-3, 1) ∪ (1, ∞)" << 0;
    // Regression: the split primes of 15 in 15/4 were each put under the
    // root, 3^(1/2)·5^(1/2)/2, and not joined again.
    QTest::newRow("regression: x^2 = 15/4") << "x^2=15/4" << true << "x ∈ {15^1/2/2, -15^1/2/2}" << 0;
    QTest::newRow("regression: x^2 = 65/9") << "x^2=65/9" << true << "x ∈ {65^1/2/3, -65^1/2/3}" << 0;
    QTest::newRow("x^2 = 30/49") << "x^2=30/49" << true << "x ∈ {30^1/2/7, -30^1/2/7}" << 0;
    QTest::newRow("x^2 = 45/4") << "x^2=45/4" << true << "x ∈ {35^1/2/2, -35^1/2/2}" << 0;
    QTest::newRow("x^3 = 15/8") << "x^3=15/8" << true << "x = 15^1/3/2" << 0;
    QTest::newRow("x^2 = 4/15") << "x^2=4/15" << true << "x ∈ {2/15^1/2, -2/15^1/2}" << 0;
    QTest::newRow("x^2 = -15/4") << "x^2=-15/4" << true << "x ∈ {15^1/2/2·i, -15^1/2/2·i}" << 0;
    QTest::newRow("(15/4)^(1/2)") << "(15/4)^(1/2)" << true << "15^1/2/2" << 0;
    QTest::newRow("3^(1/2)·5^(1/2)") << "3^(1/2)*5^(1/2)" << true << "15^1/2" << 0;
    QTest::newRow("2^(1/2)·6^(1/2)") << "2^(1/2)*6^(1/2)" << true << "23^1/2" << 0;
    // Regression: the sixth roots of a negative number were ±v only; the
    // n-th roots of -c, n even, are ±v·i^(4k/n) for k from 0 to n/2 - 1.
    QTest::newRow("regression: x^6 = -1 has six roots") << "x^6=-1" << true << "x ∈ {i^1/3, -i^1/3, i, -i, i^5/3, -i^5/3}" << 0;
    QTest::newRow("x^6 = -64") << "x^6=-64" << true << "x ∈ {2i^1/3, -2i^1/3, 2i, -2i, 2i^5/3, -2i^5/3}" << 0;
    QTest::newRow("x^6 = -1/2") << "x^6=-1/2" << true
        << "x ∈ {1/2^1/6·i^1/3, -1/2^1/6·i^1/3, 1/2^1/6·i, -1/2^1/6·i, i^5/3·1/2^1/6, -i^5/3·1/2^1/6}" << 0;
    QTest::newRow("x^8 = -1") << "x^8=-1" << true
        << "x ∈ {i^1/4, -i^1/4, i^3/4, -i^3/4, i^5/4, -i^5/4, i^7/4, -i^7/4}" << 0;
    QTest::newRow("(x - 1)^6 = -1") << "(x-1)^6=-1" << true
        << "x ∈ {i^1/3 + 1, -i^1/3 + 1, 1 + i, 1 - i, i^5/3 + 1, -i^5/3 + 1}" << 0;
    QTest::newRow("x^3 = -8") << "x^3=-8" << true << "x = -2" << 0;
    QTest::newRow("x^5 = -1") << "x^5=-1" << true << "x = -1" << 0;
    // Regression: beside non-real roots, which no check substitutes, the
    // root 0 was kept where the denominator 2x of the problem is zero.
    QTest::newRow("regression: x^5 = -x·x/(2x) has no root 0")
        << "x^5=-(x*x)/(2x)" << true
        << "x ∈ {1/2^1/4·i^1/2, -1/2^1/4·i^1/2, 1/2^1/4·i^3/2, -1/2^1/4·i^3/2}" << 0;
    // Regression: beside non-real roots, which no check substitutes, the
    // root (9 + √17)/8 that squaring brought in was kept, where
    // √x = (-1 - √17)/4 < 0; the non-real roots that came with it make the
    // sides differ too, √x taking its principal value.
    QTest::newRow("regression: (2x + √x)^4 = 16 has one root")
        << "(2x+(x)R2)^4=16" << true << "x = -Root(17, 2) + 9/8" << 0;
    QTest::newRow("(x + √x)^4 = 16") << "(x+(x)R2)^4=16" << true << "x = 1" << 0;
    QTest::newRow("(2x + √x)^2 = 4") << "(2x+(x)R2)^2=4" << true << "x = -Root(17, 2) + 9/8" << 0;
    QTest::newRow("(2x + √x)^2 = 4, no complex numbers")
        << "(2x+(x)R2)^2=4" << false << "x = -Root(17, 2) + 9/8" << 0;
    // Its non-real roots solve it: √x = 3x + 1 has a positive real part there.
    QTest::newRow("(3x - √x)^4 = 1")
        << "(3x-(x)R2)^4=1" << true
        << "x ∈ {Root(13, 2) + 7/18, -5/18 + Root(11, 2)/18·i, -5/18 - Root(11, 2)/18·i}" << 0;
    QTest::newRow("(2x - √x)^4 = 16")
        << "(2x-(x)R2)^4=16" << true
        << "x ∈ {Root(17, 2) + 9/8, -7/8 + Root(15, 2)/8·i, -7/8 - Root(15, 2)/8·i}" << 0;
    QTest::newRow("(x - 2√x)^4 = 16") << "(x-2(x)R2)^4=16" << true << "x ∈ {2Root(3, 2) + 4, 2i, -2i}" << 0;
    QTest::newRow("(x + √x)^6 = 64") << "(x+(x)R2)^6=64" << true << "x = 1" << 0;
    QTest::newRow("√x + x = -2") << "(x)R2+x=-2" << true << "x ∈ ∅" << 0;
    QTest::newRow("x^3 = -x·x/(2x)")
        << "x^3=-(x*x)/(2x)" << true << "x ∈ {1/2^1/2·i, -1/2^1/2·i}" << 0;
    QTest::newRow("(x^2 + 1)^2 = -4, no complex numbers")
        << "(x^2+1)^2=-4" << false << "" << int(kComplexNumbersOff);
    // Regression: the absolute value of numbers with a radical stayed
    // under its bars, so a check that met one never ended.
    QTest::newRow("regression: x = |1 - 2√5|") << "x=|1-2*5R2|" << true << "x = 2Root(5, 2) - 1" << 0;
    QTest::newRow("regression: x = -|1 - 2√5|") << "x=-|1-2*5R2|" << true << "x = -2Root(5, 2) + 1" << 0;
    QTest::newRow("x = |√5 - 2|") << "x=|5R2-2|" << true << "x = Root(5, 2) - 2" << 0;
    // Regression: a^(-2) - 1 was factored as (a - 1)(a + 1), which lost the
    // real root a ≈ 0.7214; a^9 = (1 - a^2)^4 has no school method.
    QTest::newRow("regression: ∜a = a^(-2) - 1")
        << "aR4=a^(-2)-1" << true << "" << int(kCannotSolveEquationType);
    // Regression: √((2x - 1)^2) was taken for 2x - 1.
    QTest::newRow("regression: √((2x - 1)^2) = 3")
        << "((2x-1)^2)R2=3" << true << "x ∈ {2, -1}" << 0;
    // Regression: x^3 and x^2 were taken for one form of the variable, so the
    // terms stayed apart, and x^2·(x + 1) = 1 was multiplied out and factored
    // again until the guard stopped it. The cubic has no rational root, and
    // no method here solves it.
    QTest::newRow("regression: x^3 + x^2 = 1")
        << "x^3+x^2=1" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("x^3 + x^2 = 0") << "x^3+x^2=0" << true << "x ∈ {0, -1}" << 0;
    // Regression: grouped as 2x^2(-x^2 + 1) + (-x - 1), whose pairs share
    // x + 1 only once -x^2 + 1 is factored too, the quartic was multiplied
    // out and grouped again until the guard stopped it. It is (x + 1) times
    // a cubic with one irrational root, which no method here solves: the
    // solving keeps the root of x + 1 and says so.
    QTest::newRow("regression: x^2 - x^4·x/x - x·x/(2x) = 1/2 keeps x = -1")
        << "x^2-(x^4*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << true << "x = -1; -2x^3 + 2x^2 - 1 = 0"
        << int(kCannotSolveEquationType);
    QTest::newRow("2x^4 - 2x^2 + x + 1 = 0 keeps x = -1")
        << "2x^4-2x^2+x+1=0" << true << "x = -1; 2x^3 - 2x^2 + 1 = 0" << int(kCannotSolveEquationType);
    QTest::newRow("x^4 - x^2 + x + 1 = 0 keeps x = -1")
        << "x^4-x^2+x+1=0" << true << "x = -1; x^3 - x^2 + 1 = 0" << int(kCannotSolveEquationType);
    QTest::newRow("x^4 - x^2 - x + 1 = 0 keeps x = 1")
        << "x^4-x^2-x+1=0" << true << "x = 1; x^3 + x^2 - 1 = 0" << int(kCannotSolveEquationType);
    // The cubic x^3 - 2x^2 + 1 has the root 1, but no rational roots are
    // sought here.
    QTest::newRow("x^4 - 4x^2 + x + 2 = 0 keeps x = -2")
        << "x^4-4x^2+x+2=0" << true << "x = -2; x^3 - 2x^2 + 1 = 0" << int(kCannotSolveEquationType);
    // Regression: a trinomial in x^2, split and grouped, had its second pair
    // -x^2 + 4 factored as (2 - x)(2 + x), which shares nothing with
    // x^2(x^2 - 4); the groups were multiplied out and factored again.
    QTest::newRow("regression: x^4 - 5x^2 + 4 = 0")
        << "x^4-5*x^2+4=0" << true << "x ∈ {2, -2, 1, -1}" << 0;
    QTest::newRow("x^4 - 5x^2 + 4 > 0")
        << "x^4-5*x^2+4>0" << true << "x ∈ (-∞, -2) ∪ (-1, 1) ∪ (2, ∞)" << 0;
    QTest::newRow("x^4 - 13x^2 + 36 = 0")
        << "x^4-13*x^2+36=0" << true << "x ∈ {3, -3, 2, -2}" << 0;
    // Regression: √(x^2·x) was split into √(x^2)·√x and joined again
    // without end.
    QTest::newRow("regression: √(x^3)/x + x·x + x <= 3/2")
        << "((x^3)R2)/((x))+x*x+x<=(3/2)" << true << "" << int(kRadicalInequality);
    // Regression: at coarse views x·x^(1/3) was joined into one power and
    // its product then deleted under the product rules that ran it (a
    // crash). 6x^(2/3)/x reduces to 6/x^(1/3), and 6 = x^(4/3) gives
    // x = ±6^(3/4).
    QTest::newRow("regression: 6/∛x = x") << "(6)/(xR3)=x" << true << "x ∈ {6^3/4, -6^3/4}" << 0;
    // --- Crashes and wrong answers of school-sized relations ---
    // Regression: the check simplified 2·36^(1/6 + 1/3) with its factors
    // simplified on; 36^(1/2) distributed over 2^2·3^2 handed the product
    // around it back as its place, whose passes then multiplied 2·2·3 into
    // 12 and deleted that product under the rules running it (a crash).
    // The fraction is cleared as it stands, 2x·√x = 12, and the primes of
    // 36 are joined again under their common exponent.
    QTest::newRow("regression: 2x = 12/√x")
        << "2x=12/(xR2)" << true << "x = 6^2/3" << 0;
    // Regression: the domain bound -1/2 of √(2x + 1), a fraction, was
    // built as an empty node (a crash).
    QTest::newRow("regression: (√(2x + 1))^2 >= x")
        << "((2x+1)R2)^2>=x" << true << "x ∈ [-1/2, ∞)" << 0;
    QTest::newRow("(√(2x + 1))^2 <= x + 1") << "((2x+1)R2)^2<=x+1" << true << "x ∈ [-1/2, 0]" << 0;
    // Regression: a lone -x beside a term with an irrational coefficient
    // was gathered as +x: x^2 - √2·x - x - 1 = 0 became x^2 + (1 - √2)·x - 1.
    QTest::newRow("regression: x^2 - √2·x - x = 1")
        << "x^2-(2R2)*x-x=1" << true
        << "x ∈ {Root(2, 2) + Root(2Root(2, 2) + 7, 2) + 1/2, Root(2, 2) - Root(2Root(2, 2) + 7, 2) + "
           "1/2}"
        << 0;
    QTest::newRow("regression: ∛6 = x - √x")
        << "6R3=x-(xR2)" << true << "x = 2Root(6, 3) + Root(4Root(6, 3) + 1, 2) + 1/2" << 0;
    QTest::newRow("regression: ∜7/(x + 0.5)·(5x - 8) = x")
        << "((7R4)/(x+0.5))*(5x-8)=x" << true
        << "x ∈ {10Root(7, 4) + Root(100Root(7, 2) - 148Root(7, 4) + 1, 2) - 1/4, 10Root(7, 4) - "
           "Root(100Root(7, 2) - 148Root(7, 4) + 1, 2) - 1/4}"
        << 0;
    // Regression: the denominator 2∛144 - 4∛18 - 4, which is -4, was
    // dropped as if it were positive; its sign was unknown to the solver,
    // which read no number under a radical.
    QTest::newRow("regression: x/(2 - ∛12) <= 0") << "x/(2-(12R3))<=0" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("x/(2 - ∛12) > 0") << "x/(2-(12R3))>0" << true << "x ∈ (-∞, 0)" << 0;
    // Regression: (10x^2 - 7x^3)/(7x^2) < 0 gave 0 as a bound three times:
    // the numerator's equation, split into x^2 = 0 and 10 - 7x = 0 in its
    // turn, gave it once, and a split into three lines lost its middle one.
    // Four times, the empty intervals at 0 keep the alternation right.
    QTest::newRow("regression: 10/7 + x^(-2) - x < x^(-2)")
        << "(10)/(7)+(x^(-2))-x<x^(-2)" << true << "x ∈ (10/7, ∞)" << 0;
    QTest::newRow("10/7 + x^(-2) - x > x^(-2)")
        << "(10)/(7)+(x^(-2))-x>x^(-2)" << true << "x ∈ (-∞, 0) ∪ (0, 10/7)" << 0;
    // Regression: 2^32 and 2^48 in a coefficient were evaluated and written
    // rounded, 4.2949673e+09 and 2.81474977e+14, and the check of the root
    // they gave missed by that rounding: y = 4^(-16/33) and x = 8^(-16/31)
    // were dropped.
    QTest::newRow("regression: ∜∜y = (2y)^(-2)")
        << "(yR4)R4=(y*2)^(-2)" << true << "y = 1/2^32/33" << 0;
    QTest::newRow("regression: x·(4·2)·x = ∜∜x")
        << "(x*(4(2)))*x=(xR4)R4" << true << "x ∈ {0, 1/2^48/31}" << 0;
    // Regression: a relation left true for every x gave x ∈ R, also where
    // the problem's even roots have no real value.
    QTest::newRow("regression: (√x)^2 >= x") << "(xR2)^2>=x" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("(√(2x + 1))^2 >= 2x") << "((2x+1)R2)^2>=2x" << true << "x ∈ [-1/2, ∞)" << 0;
    QTest::newRow("(√x)^4 >= 0") << "(xR2)^4>=0" << true << "x ∈ [0, ∞)" << 0;
    // Regression: x/x became 1 and the answer kept x = 0, the bound of √x,
    // where the denominator is 0.
    QTest::newRow("regression: (√x)^2 <= x/x") << "(xR2)^2<=(x)/(x)" << true << "x ∈ (0, 1]" << 0;
    QTest::newRow("(√(2 - x))^2 <= (x - 2)/(x - 2)")
        << "((2-x)R2)^2<=(x-2)/(x-2)" << true << "x ∈ [1, 2)" << 0;
    QTest::newRow("(√(3x - 1))^2 <= (3x - 1)/(3x - 1)")
        << "((3x-1)R2)^2<=(3x-1)/(3x-1)" << true << "x ∈ (1/3, 2/3]" << 0;
    // Regression: the one value the domain left, 0 <= x <= 0, was checked as
    // if it were the leftmost of the test intervals, and dropped.
    QTest::newRow("regression: (√x)^2 <= 0") << "(xR2)^2<=0" << true << "x = 0" << 0;
    QTest::newRow("regression: (√(a + a))^2 <= a") << "((a+a)R2)^2<=a" << true << "a = 0" << 0;
    QTest::newRow("(√x)^2 <= x - x") << "(xR2)^2<=x-x" << true << "x = 0" << 0;
    // Regression: 0/√x became 0, and the answer kept x = 0, where √x in a
    // denominator is 0; a root in a denominator bounds the domain strictly.
    QTest::newRow("regression: 4x + 6 > (x - x)/√x")
        << "4x+6>(x-x)/(xR2)" << true << "x ∈ (0, ∞)" << 0;
    // Regression: put back into the problem, x = 0 made 0·∜(12/10/0), which
    // the tidy after the decimal's step wrote as 0 before the check saw
    // the division by zero.
    QTest::newRow("regression: x·∜(1.2/x) = 7x")
        << "x*(((1.2)/(x))R4)=7(x)" << true << "x = 6/12005" << 0;
    // Regression: the formula's roots of a quadratic without real zeros,
    // under √(624√3 - 2327), were taken for bounds of the test intervals.
    QTest::newRow("regression: x/(4 + √3) <= (-x - 12)/x")
        << "x/(4+(3R2))<=(-x-12)/x" << true << "x ∈ (-∞, 0)" << 0;
    QTest::newRow("x/(4 + √3) > (-x - 12)/x") << "x/(4+(3R2))>(-x-12)/x" << true << "x ∈ (0, ∞)" << 0;
    // Regression: the denominator |a| cleared left three absolute values,
    // √11·|a| = 5a + 3|a|·a + 10|a|; the first was split into its cases with
    // |a| and a still on the other side, and the "roots" holding a were
    // checked to the empty set. Three absolute values end at the message,
    // as where they are isolated.
    QTest::newRow("regression: 5a/|a| - 12^0 + a/0.5 + a + 11 = √11")
        << "(5(a))/(|a|)-(12^0)+((a)/(0.5)+(a)+11)=11R2" << true << ""
        << int(kCannotSolveEquationType);
    // Regression: at coarse views the common factor taken out of a sum
    // added over its denominator left fractions that were added again at
    // once, within the one step, until the stack overflowed. Squared, both
    // end at a cubic (a^3 - 4a^2 + 4a = 2.4, one real root near 2.9), which
    // no method here solves, and say so.
    QTest::newRow("regression: √(2.4/a) + 2 = a")
        << "(2.4/a)R2+2=a" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: √(12/(5a)) + 2 = a - 20")
        << "(12/(5a))R2+2=a-20" << true << "" << int(kCannotSolveEquationType);
    // Regression: the root of both sides was taken for the power x^2 of a
    // side that holds x under a radical too, and squared back, in twice as
    // many cases each time. The radical is squared instead: x^2(x^3 - x^2 -
    // 1) = 0, whose root 0 lies outside the domain of √(x - 1) and whose
    // cubic (root near 1.4656) no method here solves; the solving says so
    // where it stops, beside the root x = 0 it found.
    QTest::newRow("regression: x = √(x - 1)·x^2")
        << "x=(x-1)R2*x^2" << true << "" << int(kCannotSolveEquationType);
    // Squared, the second is x = √|x - 1|·x^2, which no method here solves.
    QTest::newRow("regression: √x = ∜(x - 1)·x")
        << "xR2=(x-1)R4*x" << true << "" << int(kCannotSolveEquationType);
    // Regression: squared once, these still held √x on both sides, and
    // each squaring more doubled the degree (19 and more, coefficients past
    // 10^9) and kept √x. Once squared, a radical on both sides ends the
    // solving.
    QTest::newRow("regression: 18/√x - x + 11 = 2.4")
        << "(9(2))/(xR2)+(-x)+11=2.4" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: (∛x + x·x)/x = √x")
        << "(xR3+(x*x))/(x)=xR2" << true << "" << int(kCannotSolveEquationType);
    // Regression: the denominator cleared into the side with |x| or √x was
    // divided back out as that side's coefficient, in turn until the guard
    // stopped it.
    QTest::newRow("regression: |x| = x/3") << "|x|=(x)/(3)" << true << "x = 0" << 0;
    QTest::newRow("regression: √x >= x/5")
        << "xR2>=(x)/(5)" << true << "" << int(kRadicalInequality);
    // Regression: refused for its radical, 2x < ∛x - 2x was divided by its
    // coefficient, x < (∛x - 2x)/2, and the denominator cleared into the
    // other side again, in turn until the guard stopped it.
    QTest::newRow("regression: x < (∛x - 2x)/2")
        << "x<(xR3-2x)/2" << true << "" << int(kRadicalInequality);
    QTest::newRow("-3x > √x") << "-3x>xR2" << true << "" << int(kRadicalInequality);
    // Regression: among the zeros of its test intervals the trinomial was
    // arranged as -(10x^2 + 77x + 33) = 0 and its minus spread back into the
    // bracket, in turn until the guard stopped it.
    QTest::newRow("regression: x/11 - 3/x - 7 >= x")
        << "(x)/(11)-((3)/(x))-7>=x" << true
        << "x ∈ (-∞, -Root(4609, 2) + 77/20] ∪ [Root(4609, 2) - 77/20, 0)" << 0;
    QTest::newRow("x^(-2) = 3x^2") << "x^(-2)=3x^2" << true << "x ∈ {1/3^1/4, -1/3^1/4}" << 0;
    // Regression: the denominator 0^0 was cleared, both sides multiplied by
    // 0^0 and the fractions added again, nesting 0^0 deeper each time; 0^0
    // has no value, and the relation ends at its message.
    QTest::newRow("regression: x^2(9x + 4)/(x - x)^0 = x/1.2")
        << "((x*x)*(9x+4))/((x-x)^0)=(x)/(1.2)" << true << "" << int(kZeroToNonPositivePower);
    // Regression: a fraction whose term held i only under a root,
    // 3·∜12·i^(1/2), was split as if that term were a multiple of i, which
    // made it i^(3/2), then i^(5/2) ... every three lines. Its cleared
    // denominator, 3·(x + 3∜12·i^(1/2))/3, then stayed, the product taken
    // for a complex term b·i, and the solving ended at its message.
    QTest::newRow("regression: -x/3 - ∜(-12) = 1")
        << "(-x)/(3)-((-12)R4)=1" << true << "x = -312^1/4·i^1/2 - 3" << 0;
    QTest::newRow("x/3 - ∜(-16) = 1, its root of i a radical")
        << "x/3-(-16)R4=1" << true << "x = 6Root(i, 2) + 3" << 0;
    // Regression: the root (99 - 70√2)/4 was dropped. Put back into the
    // problem it comes to a sum of terms near 10^10 under nested roots that
    // no rule denests, and its value, 0 but for the rounding of those
    // terms, was taken for a side that is not 0.
    QTest::newRow("regression: 2(10√(x/2)·x/x - x·x/(2x))·x/x - x = 1/2 keeps both roots")
        << "(2*((10*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x))*x)/(x)-x=1/2" << false
        << "x ∈ {70Root(2, 2) + 99/4, -70Root(2, 2) + 99/4}" << 0;
    // Each value put back comes to sums of terms near 10^13 under nested
    // roots: the roots' checks come to 0 but for the rounding of those
    // terms, and 26 - 15√3, a root of the squared equation only, misses by
    // 10^-15 of them and is dropped.
    QTest::newRow("|5√(x/2)·x/x - x·x/(2x)|·x/x = 1/2 keeps its three roots")
        << "(|(5*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x)|*x)/(x)=(1/2)" << false
        << "x ∈ {5Root(23, 2) + 24, -5Root(23, 2) + 24, 15Root(3, 2) + 26}" << 0;
    // Regression: each value put back came to radicals nested in radicals
    // and sums multiplied out around them, over 30 s under the every-step
    // check; √(71 ± 12√35) is 6 ± √35, and the check ends in sums of √35.
    QTest::newRow("regression: 6√(x·x/x)·x/x - x·x/(2x) = 1/2")
        << "(6*((x*x)/(x))R2*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << false
        << "x ∈ {12Root(35, 2) + 71, -12Root(35, 2) + 71}" << 0;
    QTest::newRow("regression: 7√(x·x/x)·x/x - x·x/(2x) = 1/2")
        << "(7*((x*x)/(x))R2*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << false
        << "x ∈ {56Root(3, 2) + 97, -56Root(3, 2) + 97}" << 0;
    // The values put back come to √(2(80 - 9√79)), the number before the
    // bracket multiplied in: 9 - √79.
    QTest::newRow("regression: 9√(x/2)·x/x - x·x/(2x) = 1/2")
        << "(9*(((1/2)*x*x)/(x))R2*x)/(x)-((1/2)*x*x)/(x)=(1/2)" << false
        << "x ∈ {9Root(79, 2) + 80, -9Root(79, 2) + 80}" << 0;
    // Regression: a root that is a sum was drawn in brackets among the
    // values of the set, x ∈ {(5√23 + 24), ...}.
    QTest::newRow("regression: x^2 - 48x + 1 = 0, its roots without brackets")
        << "x^2-48x+1=0" << true << "x ∈ {5Root(23, 2) + 24, -5Root(23, 2) + 24}" << 0;
    // Regression: a letter under an even root was read as positive, so
    // √(x^2) became x and the equation 0 = 1/2, which lost x = -1/4. The
    // letter solved for has no sign to take: √(x^2) is |x|.
    QTest::newRow("regression: √(x^2) - x = 1/2") << "(x^2)R2-x=1/2" << true << "x = -1/4" << 0;
    QTest::newRow("√(x^2) = x - 1 has no solution") << "(x^2)R2=x-1" << true << "x ∈ ∅" << 0;
    QTest::newRow("√(4x^2) = x + 3") << "(4x^2)R2=x+3" << true << "x ∈ {3, -1}" << 0;
    // Regression: the clean-up after a pass took 2^1 of the line 2^x = 2^1,
    // written for its exponents to be equated, for 2 again, beside x = 0.
    QTest::newRow("regression: (2^x - 2)(2^x - 1) = 0")
        << "(2^x-2)(2^x-1)=0" << true << "x ∈ {1, 0}" << 0;
    QTest::newRow("4^x - 3·2^x + 2 = 0") << "4^x-3*2^x+2=0" << true << "x ∈ {1, 0}" << 0;
    // Regression: the logarithm of 4 to the base 8 was rounded to 0.66666667,
    // which was then written as the fraction 66666667/100000000; two powers
    // of one base have their exponents equated instead.
    QTest::newRow("regression: 8^x = 4") << "8^x=4" << true << "x = 2/3" << 0;
    QTest::newRow("regression: 27^x = 9") << "27^x=9" << true << "x = 2/3" << 0;
    QTest::newRow("regression: 125^x = 5") << "125^x=5" << true << "x = 1/3" << 0;
    QTest::newRow("regression: 1000^x = 100") << "1000^x=100" << true << "x = 2/3" << 0;
    QTest::newRow("regression: 8^x = 16") << "8^x=16" << true << "x = 4/3" << 0;
    QTest::newRow("27^x = 3^16") << "27^x=3^16" << true << "x = 16/3" << 0;
    QTest::newRow("16^x = 8") << "16^x=8" << true << "x = 3/4" << 0;
    QTest::newRow("36^x = 216") << "36^x=216" << true << "x = 3/2" << 0;
    QTest::newRow("100^x = 1000") << "100^x=1000" << true << "x = 3/2" << 0;
    QTest::newRow("8^x = 1/4") << "8^x=1/4" << true << "x = -2/3" << 0;
    // Regression: a base of several primes was split into them and a
    // shifted exponent into a quotient, 2^x·5^x/(2^3·5^3) = 2·5, and the
    // solving stopped with "Unable to solve equations of this type.".
    QTest::newRow("regression: 6^(x - 3) = 216") << "6^(x-3)=216" << true << "x = 6" << 0;
    QTest::newRow("regression: 10^(x - 3) = 1000") << "10^(x-3)=1000" << true << "x = 6" << 0;
    QTest::newRow("regression: 10^(x - 3) = 10") << "10^(x-3)=10" << true << "x = 4" << 0;
    QTest::newRow("regression: 6^(x - 1) = 36") << "6^(x-1)=36" << true << "x = 3" << 0;
    QTest::newRow("regression: 12^(x - 1) = 144") << "12^(x-1)=144" << true << "x = 3" << 0;
    QTest::newRow("regression: 12^(x + 2) = 12") << "12^(x+2)=12" << true << "x = -1" << 0;
    QTest::newRow("10^(x + 1) = 100") << "10^(x+1)=100" << true << "x = 1" << 0;
    QTest::newRow("6^(2x) = 36") << "6^(2x)=36" << true << "x = 1" << 0;
    QTest::newRow("144^x = 12") << "144^x=12" << true << "x = 1/2" << 0;
    QTest::newRow("36^x = 6^(x + 1)") << "36^x=6^(x+1)" << true << "x = 1" << 0;
    QTest::newRow("12^(2x) = 144^(x - 1) has no solution")
        << "12^(2x)=144^(x-1)" << true << "x ∈ ∅" << 0;
    // --- Exponential equations: cases without a solution, radicals, fraction bases ---
    // Regression: a case 2^x = -5 of the zero product was answered
    // log(-5, 2) beside the right root; a power of a positive base is never
    // zero or negative, and the case has no solution.
    QTest::newRow("regression: 4^x + 3·2^x - 10 = 0 has no logarithm of -5")
        << "4^x+3*2^x-10=0" << true << "x = 1" << 0;
    QTest::newRow("regression: 4^x - 2^x - 2 = 0 has no logarithm of -1")
        << "4^x-2^x-2=0" << true << "x = 1" << 0;
    QTest::newRow("4^x + 2^x - 6 = 0") << "4^x+2^x-6=0" << true << "x = 1" << 0;
    QTest::newRow("25^x - 4·5^x - 5 = 0") << "25^x-4*5^x-5=0" << true << "x = 1" << 0;
    QTest::newRow("9^x - 2·3^x - 3 = 0") << "9^x-2*3^x-3=0" << true << "x = 1" << 0;
    QTest::newRow("(2^x - 4)(3^x + 1) = 0") << "(2^x-4)(3^x+1)=0" << true << "x = 2" << 0;
    QTest::newRow("(2^x + 1)(2^x + 5) = 0 has no solution")
        << "(2^x+1)(2^x+5)=0" << true << "x ∈ ∅" << 0;
    // The case |x| = -3 of a zero product has no solution in the same way.
    QTest::newRow("regression: (|x| + 3)(x - 1) = 0") << "(|x|+3)(x-1)=0" << true << "x = 1" << 0;
    // Regression: the solution was written x = log(-8, 2) beside message 47.
    QTest::newRow("regression: 2^x = -8 has no solution") << "2^x=-8" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^x = 0 has no solution") << "2^x=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("-2^x = 8 has no solution") << "-2^x=8" << true << "x ∈ ∅" << 0;
    QTest::newRow("-2^x = 0 has no solution") << "-2^x=0" << true << "x ∈ ∅" << 0;
    // Regression: the minus before the power was lost, x = log(-5, 2).
    QTest::newRow("regression: -2^x = -5") << "-2^x=-5" << true << "x = Log((5), 2)" << 0;
    QTest::newRow("-2^x = -8") << "-2^x=-8" << true << "x = 3" << 0;
    QTest::newRow("-3^x = -27") << "-3^x=-27" << true << "x = 3" << 0;
    QTest::newRow("5 - 2^x = 9 has no solution") << "5-2^x=9" << true << "x ∈ ∅" << 0;
    QTest::newRow("-4 = 2^x has no solution") << "-4=2^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("0 = 5^x has no solution") << "0=5^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^x + 3 = 0 has no solution") << "2^x+3=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^x·3 = -6 has no solution") << "2^x*3=-6" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^(x + 1) = -4 has no solution") << "2^(x+1)=-4" << true << "x ∈ ∅" << 0;
    QTest::newRow("-64/27 = (3/4)^x has no solution")
        << "-64/27=(3/4)^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("4^x - 5·2^x - 6 = 0") << "4^x-5*2^x-6=0" << true << "x = Log((6), 2)" << 0;
    // Regression: the logarithm of a radical that is a power of the base,
    // log(√5, 5), was the answer.
    QTest::newRow("regression: 5^x = √5") << "5^x=5R2" << true << "x = 1/2" << 0;
    QTest::newRow("regression: 2^x = √8") << "2^x=8R2" << true << "x = 3/2" << 0;
    QTest::newRow("regression: 4^x = ∛4") << "4^x=4R3" << true << "x = 1/3" << 0;
    QTest::newRow("3^x = √27") << "3^x=27R2" << true << "x = 3/2" << 0;
    QTest::newRow("2^x = ∛2") << "2^x=2R3" << true << "x = 1/3" << 0;
    QTest::newRow("5^x = 1/√5") << "5^x=1/(5R2)" << true << "x = -1/2" << 0;
    QTest::newRow("9^x = √3") << "9^x=3R2" << true << "x = 1/4" << 0;
    QTest::newRow("7^x = 7√7") << "7^x=7*7R2" << true << "x = 3/2" << 0;
    QTest::newRow("2^(x + 1) = 2√2") << "2^(x+1)=2*2R2" << true << "x = 1/2" << 0;
    QTest::newRow("3^(x - 1) = √3") << "3^(x-1)=3R2" << true << "x = 3/2" << 0;
    // Regression: a fraction base that the right side equals, (1/4)^x =
    // 1/4, was taken for a power of one base on both sides, and once written
    // 1/2^(2x) = 1/4 it was neither: "Unable to solve equations of this
    // type.". Its denominators are cleared.
    QTest::newRow("regression: (1/4)^x = 1/4") << "(1/4)^x=1/4" << true << "x = 1" << 0;
    QTest::newRow("regression: (1/5)^x = 1/5") << "(1/5)^x=1/5" << true << "x = 1" << 0;
    QTest::newRow("(1/3)^x = 1/3") << "(1/3)^x=1/3" << true << "x = 1" << 0;
    QTest::newRow("(1/2)^x = 1/2") << "(1/2)^x=1/2" << true << "x = 1" << 0;
    QTest::newRow("(2/7)^x = 2/7") << "(2/7)^x=2/7" << true << "x = 1" << 0;
    QTest::newRow("(1/4)^x = 1/2") << "(1/4)^x=1/2" << true << "x = 1/2" << 0;
    QTest::newRow("(1/9)^x = 1/3") << "(1/9)^x=1/3" << true << "x = 1/2" << 0;
    // Regression: split into its primes, a fraction base left quotients of
    // powers of two bases, (3/4)^x = 64/27 becoming 3^x/2^6 = 3^-3/2^(-2x),
    // and the solving stopped with "Unable to solve equations of this
    // type."; the right side is written as a power of the base.
    QTest::newRow("regression: (3/4)^x = 64/27") << "(3/4)^x=64/27" << true << "x = -3" << 0;
    QTest::newRow("regression: (2/3)^(x - 1) = 3/2") << "(2/3)^(x-1)=3/2" << true << "x = 0" << 0;
    QTest::newRow("regression: (2/5)^(x + 2) = 8/125")
        << "(2/5)^(x+2)=8/125" << true << "x = 1" << 0;
    QTest::newRow("regression: (1/4)^(x - 1) = 1/16") << "(1/4)^(x-1)=1/16" << true << "x = 3" << 0;
    QTest::newRow("(2/3)^x = 9/4") << "(2/3)^x=9/4" << true << "x = -2" << 0;
    QTest::newRow("(3/2)^x = 8/27") << "(3/2)^x=8/27" << true << "x = -3" << 0;
    QTest::newRow("(1/2)^(x + 1) = 1/8") << "(1/2)^(x+1)=1/8" << true << "x = 2" << 0;
    QTest::newRow("(4/9)^x = 3/2") << "(4/9)^x=3/2" << true << "x = -1/2" << 0;
    QTest::newRow("(2/3)^(2x) = 81/16") << "(2/3)^(2x)=81/16" << true << "x = -2" << 0;
    QTest::newRow("(2/3)^x = 4/9") << "(2/3)^x=4/9" << true << "x = 2" << 0;
    QTest::newRow("(1/2)^x = 8") << "(1/2)^x=8" << true << "x = -3" << 0;
    QTest::newRow("(1/3)^x = 1/27") << "(1/3)^x=1/27" << true << "x = 3" << 0;
    QTest::newRow("(3/4)^x = -64/27 has no solution") << "(3/4)^x=-64/27" << true << "x ∈ ∅" << 0;
    QTest::newRow("(1/4)^(x + 1) = 1/2") << "(1/4)^(x+1)=1/2" << true << "x = -1/2" << 0;
    QTest::newRow("(9/4)^x = 2/3") << "(9/4)^x=2/3" << true << "x = -1/2" << 0;
    // --- Exponential equations of two bases ---
    // Regression: a base of several primes was split into them, 6^x =
    // 3^(x - 3) becoming 2^x·3^x = 3^(x - 3), and gathered back under its
    // exponent by the next step, (2·3)^x, in turn, until the guard stopped
    // the solving. The power the sides share is divided out; a base that
    // shares no prime with the other side is not split at all, and a power
    // of one base on each side with one exponent has its exponents equated.
    QTest::newRow("regression: 6^x = 3^(x - 3)") << "6^x=3^(x-3)" << true << "x = Log((1/27), 2)" << 0;
    QTest::newRow("regression: 7^(x + 2) = 10^(x + 1) cannot be solved")
        << "7^(x+2)=10^(x+1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 6^(x + 3) = 2^(x + 3)") << "6^(x+3)=2^(x+3)" << true << "x = -3" << 0;
    QTest::newRow("regression: 7^(x + 3) = 6^(x - 2) cannot be solved")
        << "7^(x+3)=6^(x-2)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("2^x = 3^(x - 1) cannot be solved")
        << "2^x=3^(x-1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("3^(x + 1) = 5^x cannot be solved")
        << "3^(x+1)=5^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("14^x = 7^(x + 1)") << "14^x=7^(x+1)" << true << "x = Log((7), 2)" << 0;
    QTest::newRow("15^x = 5^(x - 1)") << "15^x=5^(x-1)" << true << "x = Log((1/5), 3)" << 0;
    QTest::newRow("15^(x + 1) = 3^(x + 1)") << "15^(x+1)=3^(x+1)" << true << "x = -1" << 0;
    QTest::newRow("10^(x + 1) = 2^(x + 1)") << "10^(x+1)=2^(x+1)" << true << "x = -1" << 0;
    QTest::newRow("10^x = 4^x") << "10^x=4^x" << true << "x = 0" << 0;
    QTest::newRow("2^x·3^x = 36") << "2^x*3^x=36" << true << "x = 2" << 0;
    QTest::newRow("2^x·3^x = 6") << "2^x*3^x=6" << true << "x = 1" << 0;
    // Regression: once 10^x was written 2^x·5^x, the power 5^x stood on
    // both sides and was not divided out; a line only raised a side to the
    // power 1, (2·5^x)^1 = (2·5)^x, and the solving stopped with "Unable to
    // solve equations of this type.".
    QTest::newRow("regression: 2·5^x = 10^x") << "2*5^x=10^x" << true << "x = 1" << 0;
    QTest::newRow("regression: 2·10^x = 5^x") << "2*10^x=5^x" << true << "x = -1" << 0;
    QTest::newRow("regression: 2^(x - 2) = 10^(x - 2)") << "2^(x-2)=10^(x-2)" << true << "x = 2" << 0;
    QTest::newRow("14^x = 2·7^x") << "14^x=2*7^x" << true << "x = 1" << 0;
    QTest::newRow("3·10^x = 5^x") << "3*10^x=5^x" << true << "x = Log((1/3), 2)" << 0;
    QTest::newRow("2·10^x = 5^(x + 1)") << "2*10^x=5^(x+1)" << true << "x = Log((5/2), 2)" << 0;
    QTest::newRow("5·6^x = 3^x") << "5*6^x=3^x" << true << "x = Log((1/5), 2)" << 0;
    // Regression: the trial of the next step on a copy found that 2 = -2^x
    // has no solution and took that for the problem's answer: the solving
    // stopped at -2^x = 2, which is none.
    QTest::newRow("regression: 2·5^x = -10^x has no solution")
        << "2*5^x=-10^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("-2·5^x = -10^x") << "-2*5^x=-10^x" << true << "x = 1" << 0;
    QTest::newRow("-6^x = -3^(x - 3)") << "-6^x=-3^(x-3)" << true << "x = Log((1/27), 2)" << 0;
    QTest::newRow("3·6^x = 2^x") << "3*6^x=2^x" << true << "x = -1" << 0;
    QTest::newRow("6^x = 4·3^x") << "6^x=4*3^x" << true << "x = 2" << 0;
    QTest::newRow("10^x = 2·5^x") << "10^x=2*5^x" << true << "x = 1" << 0;
    QTest::newRow("5^x·2 = 10^x") << "5^x*2=10^x" << true << "x = 1" << 0;
    QTest::newRow("2·5^(x + 1) = 10^(x + 1)") << "2*5^(x+1)=10^(x+1)" << true << "x = 0" << 0;
    // Divided by 3^x, 12^x = 3^(x + 2) leaves 2^(2x) = 3^2, whose sides
    // share no prime: the logarithm is taken as of 9.
    QTest::newRow("12^x = 3^(x + 2)") << "12^x=3^(x+2)" << true << "x = Log((9), 2)/2" << 0;
    QTest::newRow("20^x = 5^(x + 2)") << "20^x=5^(x+2)" << true << "x = Log((25), 2)/2" << 0;
    QTest::newRow("2^x = 3^2") << "2^x=3^2" << true << "x = Log((9), 2)" << 0;
    QTest::newRow("6^y = 3^(y - 3)") << "6^y=3^(y-3)" << true << "y = Log((1/27), 2)" << 0;
    // Regression: written 2^2·3^x = 2^2, the number 4 of both sides was
    // no longer divided out.
    QTest::newRow("regression: 4·3^x = 4") << "4*3^x=4" << true << "x = 0" << 0;
    QTest::newRow("8·3^x = 8") << "8*3^x=8" << true << "x = 0" << 0;
    QTest::newRow("9·4^x = 9") << "9*4^x=9" << true << "x = 0" << 0;
    QTest::newRow("6·15^x = 6") << "6*15^x=6" << true << "x = 0" << 0;
    QTest::newRow("5·2^x = 5") << "5*2^x=5" << true << "x = 0" << 0;
    QTest::newRow("-4·3^x = -4") << "-4*3^x=-4" << true << "x = 0" << 0;
    QTest::newRow("4·3^x = -4 has no solution") << "4*3^x=-4" << true << "x ∈ ∅" << 0;
    // --- Exponential equations: two bases, one of them 6 or 10 ---
    // Regression: split into primes, 2^(2x) = 2^(x + 3)·3^(x + 3) was
    // divided by 2^(2x) into 1 = 8·3^(x + 3)/2^x, whose denominator was
    // multiplied back across to 2^x = 2^3·3^(x + 3), which was divided so
    // again until the cycle guard stopped it. Bases that no division makes
    // one, with exponents that differ by the variable, cannot be solved.
    QTest::newRow("regression: 2^(2x) = 6^(x + 3) cannot be solved")
        << "2^(2x)=6^(x+3)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 2^(2y) = 10^(y + 3) cannot be solved")
        << "2^(2y)=10^(y+3)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 2^(2x - 1) = 6^x cannot be solved")
        << "2^(2x-1)=6^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 2·6^x = 4^x cannot be solved")
        << "2*6^x=4^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 10^(x + 1) = 4^(2x) cannot be solved")
        << "10^(x+1)=4^(2x)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 6^(y + 3) = 3^(2y - 1) cannot be solved")
        << "6^(y+3)=3^(2y-1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 3·2^(x + 3) = 3^x cannot be solved")
        << "3*2^(x+3)=3^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 3·5^x = 3^x cannot be solved")
        << "3*5^x=3^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 4·9^x = 2^x cannot be solved")
        << "4*9^x=2^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 2^y = 4·3^(2y) cannot be solved")
        << "2^y=4*3^(2y)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("6^(x + 3) = 2^(2x) cannot be solved")
        << "6^(x+3)=2^(2x)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("3^(2x) = 6^(x + 3) cannot be solved")
        << "3^(2x)=6^(x+3)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("2^(3x) = 6^(x + 2) cannot be solved")
        << "2^(3x)=6^(x+2)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("5^(2y) = 10^(y - 1) cannot be solved")
        << "5^(2y)=10^(y-1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("4^x = 6^(x - 1) cannot be solved")
        << "4^x=6^(x-1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("2·6^x = 2^x") << "2*6^x=2^x" << true << "x = Log((1/2), 3)" << 0;
    QTest::newRow("6^x = 2^(x + 1)") << "6^x=2^(x+1)" << true << "x = Log((2), 3)" << 0;
    QTest::newRow("6^(2x) = 3^x") << "6^(2x)=3^x" << true << "x = 0" << 0;
    // --- Exponential equations: a quadratic in a power with a leading coefficient ---
    // Regression: the trinomial 4·(2^y)^2 + 3·2^y - 1 was split into
    // 4·2^(2y) - 2^y + 4·2^y - 1 and never grouped: the pair's quotient
    // 4·2^(2y)/2^y was written 2^(2y + 2)/2^y and not reduced, and the
    // solving stopped at the guard or with "Unable to solve equations of
    // this type.". The quotient is 2^(y + 2), written 4·2^y as the other
    // pair holds it; a factor 4·2^y = 1 is 2^2·2^y = 1.
    QTest::newRow("regression: (1/4)^y - 3·(1/2)^y - 4 = 0")
        << "(1/4)^y-3*(1/2)^y-4=0" << true << "y = -2" << 0;
    QTest::newRow("regression: 4·4^y + 3·2^y - 1 = 0") << "4*4^y+3*2^y-1=0" << true << "y = -2" << 0;
    QTest::newRow("(1/4)^x - 3·(1/2)^x - 4 = 0")
        << "(1/4)^x-3*(1/2)^x-4=0" << true << "x = -2" << 0;
    QTest::newRow("4·2^(2y) + 3·2^y - 1 = 0") << "4*2^(2y)+3*2^y-1=0" << true << "y = -2" << 0;
    QTest::newRow("9·9^x + 8·3^x - 1 = 0") << "9*9^x+8*3^x-1=0" << true << "x = -2" << 0;
    QTest::newRow("4·4^x - 3·2^x - 1 = 0") << "4*4^x-3*2^x-1=0" << true << "x = 0" << 0;
    QTest::newRow("2·4^x - 5·2^x + 2 = 0") << "2*4^x-5*2^x+2=0" << true << "x ∈ {1, -1}" << 0;
    QTest::newRow("9^x - 4·3^x + 3 = 0") << "9^x-4*3^x+3=0" << true << "x ∈ {1, 0}" << 0;
    QTest::newRow("25^x + 5^x - 6 = 0") << "25^x+5^x-6=0" << true << "x = Log((2), 5)" << 0;
    QTest::newRow("regression: 4·2^y = 1") << "4*2^y=1" << true << "y = -2" << 0;
    QTest::newRow("4·2^y - 1 = 0") << "4*2^y-1=0" << true << "y = -2" << 0;
    QTest::newRow("9·3^x = 1") << "9*3^x=1" << true << "x = -2" << 0;
    QTest::newRow("8·2^x = 1") << "8*2^x=1" << true << "x = -3" << 0;
    QTest::newRow("1 = 4·2^x") << "1=4*2^x" << true << "x = -2" << 0;
    QTest::newRow("4·3^x = 1") << "4*3^x=1" << true << "x = Log((1/4), 3)" << 0;
    // Regression: led by a minus, the trinomial of a side over 0 was
    // arranged into a bracket behind it, where the quadratic formula does
    // not reach it, and the bracket taken off again: the solving ended with
    // neither an answer nor a message. The minus is dropped first.
    QTest::newRow("regression: (1/9)^x + 4·(1/3)^x - 3 = 0")
        << "(1/9)^x+4*(1/3)^x-3=0" << true << "x = Log((Root(7, 2) + 2/3), 3)" << 0;
    QTest::newRow("regression: -9^x + 4·3^x + 1 = 0") << "-9^x+4*3^x+1=0" << true
        << "x = Log((Root(5, 2) + 2), 3)" << 0;
    QTest::newRow("-3·9^x + 4·3^x + 1 = 0") << "-3*9^x+4*3^x+1=0" << true
        << "x = Log((Root(7, 2) + 2/3), 3)" << 0;
    QTest::newRow("-4^x + 2^x + 1 = 0") << "-4^x+2^x+1=0" << true
        << "x = Log((Root(5, 2) + 1/2), 2)" << 0;
    QTest::newRow("-9^x + 4·3^x - 3 = 0") << "-9^x+4*3^x-3=0" << true << "x ∈ {1, 0}" << 0;
    QTest::newRow("-4^x - 2^x + 6 = 0") << "-4^x-2^x+6=0" << true << "x = 1" << 0;
    // Regression: 2·(1/4)^x came to 2/2^(2x) only after the machine had
    // passed the clearing of denominators, and the solving stopped with
    // "Unable to solve equations of this type.".
    QTest::newRow("regression: 2·(1/4)^x + 8 = 10") << "2*(1/4)^x+8=10" << true << "x = 0" << 0;
    QTest::newRow("3·(1/9)^x + 1 = 4") << "3*(1/9)^x+1=4" << true << "x = 0" << 0;
    QTest::newRow("2·(1/4)^x = 8") << "2*(1/4)^x=8" << true << "x = -1" << 0;
    QTest::newRow("2·(1/2)^x - 1 = 3") << "2*(1/2)^x-1=3" << true << "x = -1" << 0;
    QTest::newRow("6^x > 3^(x - 3) cannot be solved")
        << "6^x>3^(x-3)" << true << "" << int(kExponentialInequality);
    // --- Exponential inequalities ---
    // Regression: the logarithm of both sides of an exponential inequality
    // was written as an equation, 2^x > 3 answering x = log_2(3). A base
    // above 1 keeps the order; a whole power of the base (2^x > 8) is left
    // as the equations leave it, and so refused.
    QTest::newRow("regression: 2^x > 3") << "2^x>3" << true << "x ∈ (Log((3), 2), ∞)" << 0;
    QTest::newRow("regression: 3^x < 5") << "3^x<5" << true << "x ∈ (-∞, Log((5), 3))" << 0;
    QTest::newRow("regression: 2^x < 0.5") << "2^x<0.5" << true << "x ∈ (-∞, -1)" << 0;
    QTest::newRow("regression: 27^(y + 2) <= 1/9")
        << "27^(y+2)<=1/9" << true << "y ∈ (-∞, -8/3]" << 0;
    QTest::newRow("2^x >= 3") << "2^x>=3" << true << "x ∈ [Log((3), 2), ∞)" << 0;
    QTest::newRow("2^x <= 3") << "2^x<=3" << true << "x ∈ (-∞, Log((3), 2)]" << 0;
    QTest::newRow("10^x < 5") << "10^x<5" << true << "x ∈ (-∞, Log((5), 10))" << 0;
    QTest::newRow("2^x > 1") << "2^x>1" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("2^(x + 1) > 3") << "2^(x+1)>3" << true << "x ∈ (Log((3), 2) - 1, ∞)" << 0;
    QTest::newRow("3·2^x > 5") << "3*2^x>5" << true << "x ∈ (Log((5/3), 2), ∞)" << 0;
    QTest::newRow("-2^x > -5") << "-2^x>-5" << true << "x ∈ (-∞, Log((5), 2))" << 0;
    QTest::newRow("3 < 2^x") << "3<2^x" << true << "x ∈ (Log((3), 2), ∞)" << 0;
    QTest::newRow("5 > 3^x") << "5>3^x" << true << "x ∈ (-∞, Log((5), 3))" << 0;
    // A power of a positive base is positive: against zero or a negative
    // number the inequality holds for every number or for none.
    QTest::newRow("2^x < -1 holds for none") << "2^x<-1" << true << "x ∈ ∅" << 0;
    QTest::newRow("-2^x > 3 holds for none") << "-2^x>3" << true << "x ∈ ∅" << 0;
    QTest::newRow("-3·2^x > 5 holds for none") << "-3*2^x>5" << true << "x ∈ ∅" << 0;
    QTest::newRow("10^(x/2) < -4 holds for none") << "10^(x/2)<-4" << true << "x ∈ ∅" << 0;
    QTest::newRow("-1 < 2^x holds for every x") << "-1<2^x" << true << "x ∈ R" << 0;
    QTest::newRow("2^x >= -2 holds for every x") << "2^x>=-2" << true << "x ∈ R" << 0;
    QTest::newRow("2^x > 8 cannot be solved")
        << "2^x>8" << true << "" << int(kExponentialInequality);
    QTest::newRow("regression: 2^x > 2^3 cannot be solved")
        << "2^x>2^3" << true << "" << int(kExponentialInequality);
    QTest::newRow("2^(x + 1) < 2^5 cannot be solved")
        << "2^(x+1)<2^5" << true << "" << int(kExponentialInequality);
    QTest::newRow("3^x < 9^(x - 1) cannot be solved")
        << "3^x<9^(x-1)" << true << "" << int(kExponentialInequality);
    QTest::newRow("2^x > 3^x cannot be solved")
        << "2^x>3^x" << true << "" << int(kExponentialInequality);
    QTest::newRow("2^x + 1 > 5 cannot be solved")
        << "2^x+1>5" << true << "" << int(kExponentialInequality);
    // --- Fraction bases with the letter in the exponent ---
    // Regression: (1/4)^x + 8 = 9 came to (1 + 2^(2x)·8)/2^(2x) = 9, whose
    // numerator's square completion took √(8·2^(2x)) apart as √(2^(2x)·2^2)·√2
    // and joined the radicals again, each join simplifying its radical by
    // passes that took it apart once more, until the stack was gone.
    QTest::newRow("regression: (1/4)^x + 8 = 9") << "(1/4)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("regression: (2/3)^(2x) + 7 = 8") << "(2/3)^(2x)+7=8" << true << "x = 0" << 0;
    QTest::newRow("(1/4)^x + 4 = 5") << "(1/4)^x+4=5" << true << "x = 0" << 0;
    QTest::newRow("(1/2)^x + 8 = 9") << "(1/2)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("(1/4)^x + 2 = 3") << "(1/4)^x+2=3" << true << "x = 0" << 0;
    QTest::newRow("(1/9)^x + 8 = 9") << "(1/9)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("(1/9)^x + 2 = 3") << "(1/9)^x+2=3" << true << "x = 0" << 0;
    QTest::newRow("(1/8)^x + 2 = 3") << "(1/8)^x+2=3" << true << "x = 0" << 0;
    QTest::newRow("(1/4)^y + 8 = 9") << "(1/4)^y+8=9" << true << "y = 0" << 0;
    QTest::newRow("(1/4)^x + 8 = 10") << "(1/4)^x+8=10" << true << "x = -1/2" << 0;
    QTest::newRow("9 = (1/4)^x + 8") << "9=(1/4)^x+8" << true << "x = 0" << 0;
    QTest::newRow("(2/5)^x + 8 = 9") << "(2/5)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("(5/3)^x + 8 = 9") << "(5/3)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("(1/8)^x + 8 = 9") << "(1/8)^x+8=9" << true << "x = 0" << 0;
    QTest::newRow("(2/5)^(2x) + 7 = 8") << "(2/5)^(2x)+7=8" << true << "x = 0" << 0;
    QTest::newRow("(5/3)^(2x) + 3 = 4") << "(5/3)^(2x)+3=4" << true << "x = 0" << 0;
    QTest::newRow("(1/4)^x + 12 = 13") << "(1/4)^x+12=13" << true << "x = 0" << 0;
    QTest::newRow("(1/4)^x - 8 = -7") << "(1/4)^x-8=-7" << true << "x = 0" << 0;
    QTest::newRow("8 + (1/4)^x = 9") << "8+(1/4)^x=9" << true << "x = 0" << 0;
    // The left side stays positive, the right one is not.
    QTest::newRow("regression: (3/4)^(3x) + 11 = 2 has no solution")
        << "(3/4)^(3x)+11=2" << true << "x ∈ ∅" << 0;
    QTest::newRow("(2/3)^(2x) + 7 = 2 has no solution") << "(2/3)^(2x)+7=2" << true << "x ∈ ∅" << 0;
    QTest::newRow("(2/5)^x + 3 = 1 has no solution") << "(2/5)^x+3=1" << true << "x ∈ ∅" << 0;
    QTest::newRow("(1/4)^x + 12 = 6 has no solution") << "(1/4)^x+12=6" << true << "x ∈ ∅" << 0;
    QTest::newRow("(1/4)^x + 8 = 0 has no solution") << "(1/4)^x+8=0" << true << "x ∈ ∅" << 0;
    // Regression: split into powers of its primes, a fraction base left
    // 3^x = 2^(2x), and "Unable to solve equations of this type."; the
    // power is written with the other side's exponent, 4^x, and the
    // exponents are equated.
    QTest::newRow("regression: (3/4)^x + 1 = 2") << "(3/4)^x+1=2" << true << "x = 0" << 0;
    QTest::newRow("(3/4)^y + 1 = 2") << "(3/4)^y+1=2" << true << "y = 0" << 0;
    QTest::newRow("(2/5)^x + 1 = 2") << "(2/5)^x+1=2" << true << "x = 0" << 0;
    QTest::newRow("(5/3)^x + 3 = 4") << "(5/3)^x+3=4" << true << "x = 0" << 0;
    QTest::newRow("(4/9)^x + 1 = 2") << "(4/9)^x+1=2" << true << "x = 0" << 0;
    QTest::newRow("(3/4)^(3x) + 11 = 12") << "(3/4)^(3x)+11=12" << true << "x = 0" << 0;
    QTest::newRow("(3/4)^x = 1") << "(3/4)^x=1" << true << "x = 0" << 0;
    QTest::newRow("3^x = 2^(2x)") << "3^x=2^(2x)" << true << "x = 0" << 0;
    // Regression: the negative exponent of 2^(−(−2x + 2)), a sum with a
    // minus of its own, was made positive term by term, a wrong step; the
    // numbers now go right before the fraction base is split, and the
    // logarithm is taken to the fraction base.
    QTest::newRow("regression: -(3/4)^(-x) + 3.75 = 0.5") << "-(3/4)^(-x)+3.75=0.5" << true << "" << 0;
    QTest::newRow("(3/4)^x = 13/4") << "(3/4)^x=13/4" << true << "" << 0;
    QTest::newRow("(4/3)^x = 13/4") << "(4/3)^x=13/4" << true << "" << 0;
    QTest::newRow("(2/5)^x = 3") << "(2/5)^x=3" << true << "" << 0;
    QTest::newRow("(1/2)^y = 10") << "(1/2)^y=10" << true << "" << 0;
    QTest::newRow("(5/3)^(2x) = 7") << "(5/3)^(2x)=7" << true << "" << 0;
    QTest::newRow("(3/4)^(-x) = 13/4") << "(3/4)^(-x)=13/4" << true << "" << 0;
    QTest::newRow("(3/4)^x + 1 = 5") << "(3/4)^x+1=5" << true << "" << 0;
    QTest::newRow("2 - (2/3)^x = 0.5") << "2-(2/3)^x=0.5" << true << "" << 0;
    QTest::newRow("(3/4)^(-x) - 2 = 1.25") << "(3/4)^(-x)-2=1.25" << true << "" << 0;
    QTest::newRow("(2/3)^x = -5 has no solution") << "(2/3)^x=-5" << true << "x ∈ ∅" << 0;
    // A base 1/q under a negative exponent left 1/3^(−2x) = 4, which no
    // step clears: its logarithm is taken to the base as it stands.
    QTest::newRow("(1/9)^(-x) = 4") << "(1/9)^(-x)=4" << true << "" << 0;
    QTest::newRow("(1/4)^(-x) = 3") << "(1/4)^(-x)=3" << true << "" << 0;
    QTest::newRow("(1/3)^(-2x) = 5") << "(1/3)^(-2x)=5" << true << "" << 0;
    QTest::newRow("(1/9)^(-x) + 1 = 5") << "(1/9)^(-x)+1=5" << true << "" << 0;
    QTest::newRow("(1/4)^(-x) = 16") << "(1/4)^(-x)=16" << true << "x = 2" << 0;
    QTest::newRow("5^x = 3^(2x)") << "5^x=3^(2x)" << true << "x = 0" << 0;
    QTest::newRow("2^(3x) = 7^x") << "2^(3x)=7^x" << true << "x = 0" << 0;
    // Regression: powers of one fraction base on both sides were split into
    // quotients of powers of its primes, 3^(2x)/2^(2x) = 3^x/2^x, which
    // the bases made equal gave back, in turn; their exponents are equated
    // as they stand.
    QTest::newRow("regression: (3/2)^(2x) = (3/2)^x") << "(3/2)^(2x)=(3/2)^x" << true << "x = 0" << 0;
    QTest::newRow("regression: (2/3)^x = (2/3)^(2x - 1)")
        << "(2/3)^x=(2/3)^(2x-1)" << true << "x = 1" << 0;
    QTest::newRow("(2/5)^(x + 1) = (2/5)^(3x)") << "(2/5)^(x+1)=(2/5)^(3x)" << true << "x = 1/2" << 0;
    QTest::newRow("(5/3)^(2x) = (5/3)^(x + 2)") << "(5/3)^(2x)=(5/3)^(x+2)" << true << "x = 2" << 0;
    QTest::newRow("(1/9)^x = (1/9)^(2x - 3)") << "(1/9)^x=(1/9)^(2x-3)" << true << "x = 3" << 0;
    QTest::newRow("(1/8)^(2y) = (1/8)^(y + 1)") << "(1/8)^(2y)=(1/8)^(y+1)" << true << "y = 1" << 0;
    QTest::newRow("(2/3)^(x + 1) = (2/3)^(x + 2) has no solution")
        << "(2/3)^(x+1)=(2/3)^(x+2)" << true << "x ∈ ∅" << 0;
    // Regression: of 2·3·2^x = 2·3 only the first prime was divided out,
    // and 3·2^x = 3 stopped with "Unable to solve equations of this type.".
    QTest::newRow("regression: 6·2^x = 6") << "6*2^x=6" << true << "x = 0" << 0;
    QTest::newRow("regression: 10·3^x = 10") << "10*3^x=10" << true << "x = 0" << 0;
    QTest::newRow("14·7^x = 14") << "14*7^x=14" << true << "x = 0" << 0;
    QTest::newRow("2^x·6 = 6") << "2^x*6=6" << true << "x = 0" << 0;
    QTest::newRow("6·2^x = 24") << "6*2^x=24" << true << "x = 2" << 0;
    QTest::newRow("12·3^x = 36") << "12*3^x=36" << true << "x = 1" << 0;
    QTest::newRow("15·5^x = 3") << "15*5^x=3" << true << "x = -1" << 0;
    QTest::newRow("6·3^x = 2") << "6*3^x=2" << true << "x = -1" << 0;
    QTest::newRow("4·5^x = 20") << "4*5^x=20" << true << "x = 1" << 0;
    QTest::newRow("6·2^(x + 1) = 6") << "6*2^(x+1)=6" << true << "x = -1" << 0;
    QTest::newRow("10·3^(x - 1) = 10") << "10*3^(x-1)=10" << true << "x = 1" << 0;
    // No step writes 2^(x + 1) as 2·2^x: three terms go to the left side,
    // where no factoring finds 2^x.
    QTest::newRow("2^(x + 1) + 2^x = 24 cannot be solved")
        << "2^(x+1)+2^x=24" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("3^(x + 2) - 3^x = 72 cannot be solved")
        << "3^(x+2)-3^x=72" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("5^(x + 1) + 5^x = 30 cannot be solved")
        << "5^(x+1)+5^x=30" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("2^x + 2^x = 16") << "2^x+2^x=16" << true << "x = 3" << 0;
    QTest::newRow("2^x·2 + 2^x = 24") << "2^x*2+2^x=24" << true << "x = 3" << 0;
    // Regression: the power of 27(x + 1)^3 = 1 was multiplied out and the
    // cubic refused with "Unable to solve equations of this type."; the
    // number goes first, then the power's root.
    QTest::newRow("regression: 27(x + 1)^3 = 1") << "27(x+1)^3=1" << true << "x = -2/3" << 0;
    QTest::newRow("regression: 1 = 27(x + 1)^3") << "1=27(x+1)^3" << true << "x = -2/3" << 0;
    QTest::newRow("(x + 1)^3·27 = 1") << "(x+1)^3*27=1" << true << "x = -2/3" << 0;
    QTest::newRow("-2(x + 1)^3 = 16") << "-2(x+1)^3=16" << true << "x = -3" << 0;
    QTest::newRow("2(x + 3)^2 = 18") << "2(x+3)^2=18" << true << "x ∈ {0, -6}" << 0;
    QTest::newRow("3(2x - 1)^2 = 27") << "3(2x-1)^2=27" << true << "x ∈ {2, -1}" << 0;
    QTest::newRow("2(x - 1)^3 = -16") << "2(x-1)^3=-16" << true << "x = -1" << 0;
    // --- Double zeros, even roots' domains and moduli ---
    // Regression: x^2 - 2x + 1, a factor of the inequality, became (x - 1)^2
    // only after the split, and its zero 1 bounded the test intervals once:
    // the sign was taken to change there, and the answer was (-2, 1). The
    // zero of an even power is entered twice, its empty interval 1 < x < 1
    // taking its turn.
    QTest::newRow("regression: (x^2 - 2x + 1)(x + 2) > 0")
        << "(x^2-2x+1)(x+2)>0" << true << "x ∈ (-2, 1) ∪ (1, ∞)" << 0;
    QTest::newRow("(x^2 - 2x + 1)(x + 2) >= 0")
        << "(x^2-2x+1)(x+2)>=0" << true << "x ∈ [-2, ∞)" << 0;
    QTest::newRow("(x^2 - 2x + 1)(x + 2) < 0") << "(x^2-2x+1)(x+2)<0" << true << "x ∈ (-∞, -2)" << 0;
    QTest::newRow("(x^2 - 2x + 1)(x + 2) <= 0")
        << "(x^2-2x+1)(x+2)<=0" << true << "x ∈ (-∞, -2] ∪ [1, 1]" << 0;
    QTest::newRow("(x^2 + 2x + 1)/(x - 3) >= 0")
        << "(x^2+2x+1)/(x-3)>=0" << true << "x ∈ [-1, -1] ∪ (3, ∞)" << 0;
    QTest::newRow("(x - 3)/(x^2 + 2x + 1) < 0")
        << "(x-3)/(x^2+2x+1)<0" << true << "x ∈ (-∞, -1) ∪ (-1, 3)" << 0;
    QTest::newRow("(x^4 - 2x^2 + 1)(x - 3) > 0") << "(x^4-2x^2+1)(x-3)>0" << true << "x ∈ (3, ∞)" << 0;
    QTest::newRow("(x^2 - 6x + 9)(x^2 - 1) < 0") << "(x^2-6x+9)(x^2-1)<0" << true << "x ∈ (-1, 1)" << 0;
    // Regression: an answer of two alternatives, x < 0 or x > 0, was not
    // cut to the values where the problem's even roots are real; as a
    // single interval is, it is now, and the interval that only touches the
    // domain, 0 <= x < 0, goes.
    QTest::newRow("regression: (√x)^4 > 0") << "(xR2)^4>0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: (√x)^4 > 1") << "(xR2)^4>1" << true << "x ∈ (1, ∞)" << 0;
    QTest::newRow("(√x)^4 >= 1") << "(xR2)^4>=1" << true << "x ∈ [1, ∞)" << 0;
    QTest::newRow("(√x)^6 > 0") << "(xR2)^6>0" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("(√(1 - x))^4 > 1") << "((1-x)R2)^4>1" << true << "x ∈ (-∞, 0)" << 0;
    QTest::newRow("(∜x)^8 > 16") << "(xR4)^8>16" << true << "x ∈ (4, ∞)" << 0;
    // Regression: the test value -2 of the leftmost interval x < -1 lies
    // where √(x + 1) has no real value, and the check rejected it as if it
    // were a root: no solution. The leftmost interval with values in the
    // domain is tested, the signs alternating from the leftmost all the
    // same, and the answer is cut to the domain; at -1 the product is 0.
    QTest::newRow("regression: (√(x + 1))^2·x^2 > 0")
        << "((x+1)R2)^2*x^2>0" << true << "x ∈ (-1, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("(√(x + 1))^2·x^2 >= 0") << "((x+1)R2)^2*x^2>=0" << true << "x ∈ [-1, ∞)" << 0;
    QTest::newRow("(√(x + 1))^2·x^2 < 0") << "((x+1)R2)^2*x^2<0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(∜(x + 1))^4·x^2 > 0")
        << "((x+1)R4)^4*x^2>0" << true << "x ∈ (-1, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("(√(x + 1))^2·(x - 3) > 0") << "((x+1)R2)^2*(x-3)>0" << true << "x ∈ (3, ∞)" << 0;
    QTest::newRow("(√(x + 1))^2·(x - 3) <= 0")
        << "((x+1)R2)^2*(x-3)<=0" << true << "x ∈ [-1, 3]" << 0;
    QTest::newRow("(√(x + 1))^2·(x - 3)(x + 5) > 0")
        << "((x+1)R2)^2*(x-3)*(x+5)>0" << true << "x ∈ (3, ∞)" << 0;
    QTest::newRow("√(x - 1)·(x - 3) > 0") << "(x-1)R2*(x-3)>0" << true << "x ∈ (3, ∞)" << 0;
    QTest::newRow("√(x - 1)·(x - 3) < 0") << "(x-1)R2*(x-3)<0" << true << "x ∈ (1, 3)" << 0;
    // The domain x <= 3 closes no end that the answer leaves open.
    QTest::newRow("(√(3 - x))^2·(x + 2) > 0") << "((3-x)R2)^2*(x+2)>0" << true << "x ∈ (-2, 3)" << 0;
    QTest::newRow("(√(3 - x))^2·(x - 5) < 0") << "((3-x)R2)^2*(x-5)<0" << true << "x ∈ (-∞, 3)" << 0;
    // Regression: the base of (x + 1)^4 was read as standing under a power,
    // the power it is the base of, and the inequality ended at "Currently
    // unable to solve inequalities of this type."; an even power is never
    // negative.
    QTest::newRow("regression: (x + 1)^4 >= 0") << "(x+1)^4>=0" << true << "x ∈ R" << 0;
    QTest::newRow("regression: (x - 3)^2 < 0") << "(x-3)^2<0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(x - 3)(x - 3) >= 0") << "(x-3)(x-3)>=0" << true << "x ∈ R" << 0;
    QTest::newRow("(√(x - 3))^2·(x - 3) >= 0")
        << "((x-3)R2)^2*(x-3)>=0" << true << "x ∈ [3, ∞)" << 0;
    // Regression: an equation that holds wherever it has a value was
    // answered x ∈ R, also where its even roots have none: x = -1 does not
    // solve (√x)^2 = x. The answer is the values where they are real.
    QTest::newRow("regression: (√x)^2 = x") << "(xR2)^2=x" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("(√(x + 1))^2 = x + 1") << "((x+1)R2)^2=x+1" << true << "x ∈ [-1, ∞)" << 0;
    QTest::newRow("(√(3 - x))^2 = 3 - x") << "((3-x)R2)^2=3-x" << true << "x ∈ (-∞, 3]" << 0;
    QTest::newRow("(∜x)^4 = x") << "(xR4)^4=x" << true << "x ∈ [0, ∞)" << 0;
    // Regression: |∜12·√i| was left under its bars, no rule taking the
    // modulus of a number times a power of i; each factor's absolute value
    // is taken, |√i| being 1.
    QTest::newRow("|⁶√(-8)| = x") << "|(-8)R6|=x" << true << "x = 2^1/2" << 0;
    QTest::newRow("|∜(-16)| = x") << "|(-16)R4|=x" << true << "x = 2" << 0;
    // ∜(-4) comes to √2·√i, joined as √(2i) before the bars are taken.
    QTest::newRow("|∜(-4)| = x + 1") << "|(-4)R4|=x+1" << true << "x = Root(2, 2) - 1" << 0;
    // Regression: the denominator ∛x + 1 was rationalised before the
    // fraction was cleared, which left a cubic in ∛x and the message that
    // such equations cannot be solved.
    QTest::newRow("regression: 1/(∛x + 1) = 2") << "1/(xR3+1)=2" << true << "x = -1/8" << 0;
    QTest::newRow("1/(∛x + 1) = 1/3") << "1/(xR3+1)=1/3" << true << "x = 8" << 0;
    QTest::newRow("2/(∛x - 1) = 1") << "2/(xR3-1)=1" << true << "x = 27" << 0;
    QTest::newRow("2/(∛x + 1) = -1") << "2/(xR3+1)=-1" << true << "x = -27" << 0;
    QTest::newRow("3/(∛x + 2) = 1") << "3/(xR3+2)=1" << true << "x = 1" << 0;
    QTest::newRow("1/(√x + 1) = 1/2") << "1/(xR2+1)=1/2" << true << "x = 1" << 0;
    QTest::newRow("1/(√x - 3) = 2") << "1/(xR2-3)=2" << true << "x = 49/4" << 0;
    // Regression: rationalising the 24th root of 5 needs 5^23, and the
    // denominator's 5·5^23 is beyond the whole numbers a double holds, so it
    // never became 5^24 and the denominator was completed again and again,
    // until the loop guard stopped the command. Such a denominator stays.
    QTest::newRow("regression: √∜∛2.4")
        << "((2.4R3)R4)R2" << true << "Root(12, 24)/Root(5, 24)" << 0;
    QTest::newRow("²⁴√(1/5)") << "(1/5)R24" << true << "1/Root(5, 24)" << 0;
    QTest::newRow("⁵√⁵√(3/7)") << "((3/7)R5)R5" << true << "Root(3, 25)/Root(7, 25)" << 0;
    QTest::newRow("√∛2.4") << "((2.4R3)R2)" << true << "Root(37500, 6)/5" << 0;
    QTest::newRow("√∜∛0.5") << "((0.5R3)R4)R2" << true << "Root(8388608, 24)/2" << 0;
    QTest::newRow("¹²√(1/11)") << "(1/11)R12" << true << "Root(11^11, 12)/11" << 0;
    // x^3 - 6x^2 + 4x - 8 = 0 once the fraction is cleared and both sides
    // cubed: no root the factoring finds.
    QTest::newRow("x/(∛x + 1) = 2")
        << "(x)/(xR3+1)=2" << true << "" << int(kCannotSolveEquationType);

    // Regression: the bracket of 2·(x − 2), taken out of 2x − 4 before the
    // bracket (x − 1), hid its factors from the reduction, so the common
    // denominator's fraction over itself was never 1 and the sum was put
    // over the common denominator again and again, its powers growing.
    QTest::newRow("regression: (x + 1)/((2x - 4)(x - 1)) ≥ 1")
        << "(x+1)/((2x-4)(x-1))>=1" << true << "x ∈ [1/2, 1) ∪ (2, 3]" << 0;
    QTest::newRow("(x + 1)/((2x - 4)(x - 1)) ≤ 1")
        << "(x+1)/((2x-4)(x-1))<=1" << true << "x ∈ (-∞, 1/2] ∪ (1, 2) ∪ [3, ∞)" << 0;
    QTest::newRow("(x + 1)/((2x - 4)(x - 1)) ≥ 2")
        << "(x+1)/((2x-4)(x-1))>=2" << true
        << "x ∈ [-Root(57, 2) + 13/8, 1) ∪ (2, Root(57, 2) + 13/8]" << 0;
    QTest::newRow("(x + 1)/((2x - 4)(x - 1)) ≥ -1")
        << "(x+1)/((2x-4)(x-1))>=-1" << true << "x ∈ (-∞, 1) ∪ (2, ∞)" << 0;
    QTest::newRow("(x + 1)/((3x - 6)(x - 1)) ≥ 1")
        << "(x+1)/((3x-6)(x-1))>=1" << true
        << "x ∈ [-Root(10, 2) + 5/3, 1) ∪ (2, Root(10, 2) + 5/3]" << 0;
    QTest::newRow("(x + 1)/((2 - 2x)(x - 3)) ≥ 1")
        << "(x+1)/((2-2x)(x-3))>=1" << true << "x ∈ (1, 3)" << 0;
    QTest::newRow("(x + 1)/((4x - 4)(2x - 6)) ≥ 1")
        << "(x+1)/((4x-4)(2x-6))>=1" << true
        << "x ∈ [-Root(353, 2) + 33/16, 1) ∪ (3, Root(353, 2) + 33/16]" << 0;
    QTest::newRow("(x + 2)/((3x + 3)(x - 2)) ≥ 1")
        << "(x+2)/((3x+3)(x-2))>=1" << true
        << "x ∈ [2(-Root(7, 2) + 1)/3, -1) ∪ (2, 2(Root(7, 2) + 1)/3]" << 0;
    QTest::newRow("(x - 1)/((2x + 6)(x + 1)) > 1")
        << "(x-1)/((2x+6)(x+1))>1" << true << "x ∈ (-3, -1)" << 0;
    QTest::newRow("(x - 3)/((4x - 8)(x + 1)) < 0")
        << "(x-3)/((4x-8)(x+1))<0" << true << "x ∈ (-∞, -1) ∪ (2, 3)" << 0;
    QTest::newRow("x/((2x - 2)(3x - 9)) > 1")
        << "x/((2x-2)(3x-9))>1" << true
        << "x ∈ (-Root(193, 2) + 25/12, 1) ∪ (3, Root(193, 2) + 25/12)" << 0;
    QTest::newRow("1/((2x - 4)(x - 1)) ≥ 1")
        << "1/((2x-4)(x-1))>=1" << true
        << "x ∈ [-Root(3, 2) + 3/2, 1) ∪ (2, Root(3, 2) + 3/2]" << 0;
    QTest::newRow("(x + 1)/((2x - 4)(x - 1)) = 1")
        << "(x+1)/((2x-4)(x-1))=1" << true << "x ∈ {3, 1/2}" << 0;
    // The cubic -8x^3 + 14x^2 - x - 2 has the root 1/2, which no factoring
    // method finds.
    QTest::newRow("regression: (5x - 2)/((8x - 6)(x - 1)) ≥ x")
        << "(5x-2)/((8x-6)(x-1))>=x" << true << "" << int(kCannotSolveInequality);

    // Regression: the first pair's common factor was written x·(-x^3 - 1),
    // whose minus went outside the bracket when the sum of cubes was
    // prepared and was lost when the group was unwrapped: x·(x + 1)(x^2 - x
    // + 1) for -x^4 - x.
    QTest::newRow("regression: -x^4 - x - x^2 + 1")
        << "-x^4-x-x^2+1" << true << "(x + 1)·(-x^3 + x^2 - 2x + 1)" << 0;
    QTest::newRow("regression: 1 - x^6 - x^3 - x^2")
        << "1-x^6-x^3-x^2" << true << "(x + 1)·(-x^5 + x^4 - x^3 - x + 1)" << 0;
    QTest::newRow("regression: -x^6 - x^3 + x + 1")
        << "-x^6-x^3+x+1" << true << "(x + 1)·(-x + 1)·(x^4 + x + x^2 + 1)" << 0;
    QTest::newRow("regression: -x^6 - x^3 + x^2 - 1")
        << "-x^6-x^3+x^2-1" << true << "(x + 1)·(-x^5 + x^4 - x^3 + x - 1)" << 0;
    QTest::newRow("-2x^4 - 2x - x^2 + 1")
        << "-2x^4-2x-x^2+1" << true << "(x + 1)·(-2x^3 + 2x^2 - 3x + 1)" << 0;
    QTest::newRow("-x^4 - 8x - x^2 + 4")
        << "-x^4-8x-x^2+4" << true << "(x + 2)·(-x^3 + 2x^2 - 5x + 2)" << 0;
    QTest::newRow("-x^4 + x - x^2 + 1")
        << "-x^4+x-x^2+1" << true << "(-x + 1)·(x^2 + x^3 + 2x + 1)" << 0;
    QTest::newRow("-x^5 - x^2 + x^3 + 1")
        << "-x^5-x^2+x^3+1" << true << "(x + 1)^2·(x^2 - x + 1)·(-x + 1)" << 0;
    QTest::newRow("x^4 + x - x^2 + 1") << "x^4+x-x^2+1" << true << "(x + 1)·(x^3 - x^2 + 1)" << 0;

    // Regression: 3(x - 3)^2 was taken for a monomial with a number in
    // front, so the fraction, in lowest terms as it stood, had its
    // denominator left unfactored.
    QTest::newRow("regression: (3x^2 - 18x + 27)/(2x^2 + 4x - 30)")
        << "(3x^2-18x+27)/(2x^2+4x-30)" << true << "3(x - 3)/2(x + 5)" << 0;
    QTest::newRow("regression: (5x^2 - 20x + 20)/(3x^2 - 12)")
        << "(5x^2-20x+20)/(3x^2-12)" << true << "5(x - 2)/3(x + 2)" << 0;
    QTest::newRow("(2x^2 - 8x + 8)/(x^2 + x - 6)")
        << "(2x^2-8x+8)/(x^2+x-6)" << true << "2(x - 2)/x + 3" << 0;
    QTest::newRow("(4x^2 + 8x + 4)/(6x^2 - 6)")
        << "(4x^2+8x+4)/(6x^2-6)" << true << "2(x + 1)/3(x - 1)" << 0;
    QTest::newRow("(3x^2 + 12x + 12)/(2x^2 + 2x - 4)")
        << "(3x^2+12x+12)/(2x^2+2x-4)" << true << "3(x + 2)/2(x - 1)" << 0;
    QTest::newRow("(x^2 - 6x + 9)/(2x^2 - 18)")
        << "(x^2-6x+9)/(2x^2-18)" << true << "x - 3/2(x + 3)" << 0;
    QTest::newRow("(2x^2 - 18)/(3x^2 - 18x + 27)")
        << "(2x^2-18)/(3x^2-18x+27)" << true << "2(x + 3)/3(x - 3)" << 0;
    QTest::newRow("(-3x^2 + 18x - 27)/(2x^2 + 4x - 30)")
        << "(-3x^2+18x-27)/(2x^2+4x-30)" << true << "-3(x - 3)/2(x + 5)" << 0;
    QTest::newRow("(5x^2 + 20x + 20)/(5x^2 - 20)")
        << "(5x^2+20x+20)/(5x^2-20)" << true << "x + 2/x - 2" << 0;

    // Regression: the product of the sum 2x + x^2 and a fraction kept x·(x +
    // 2) in a bracket of its own before a bracketed sum, which hid x + 2 from
    // the reduction.
    QTest::newRow("regression: (2x + x^2)(1/(x^2 - 4) + 4x^2)")
        << "(2x + x^2) * (1 / (x^2 -4) + 4x^2)" << true << "x·(4x^4 - 16x^2 + 1)/x - 2" << 0;
    QTest::newRow("regression: (x^2 + 3x)(1/(x^2 - 9) + x)")
        << "(x^2+3x)*(1/(x^2-9)+x)" << true << "x·(x^3 - 9x + 1)/x - 3" << 0;
    QTest::newRow("(x^2 - x)(1/(x^2 - 1) + x)")
        << "(x^2-x)*(1/(x^2-1)+x)" << true << "x·(x^3 - x + 1)/x + 1" << 0;
    QTest::newRow("(x^2 + 5x)(1/(x^2 - 25) + 2)")
        << "(x^2+5x)*(1/(x^2-25)+2)" << true << "x·(2x^2 - 49)/x - 5" << 0;
    QTest::newRow("(3x - x^2)(1/(x^2 - 9) + x^2)")
        << "(3x-x^2)*(1/(x^2-9)+x^2)" << true << "-x·(x^4 - 9x^2 + 1)/x + 3" << 0;
    QTest::newRow("(-x^2 - 2x)(1/(x^2 - 4) + x)")
        << "(-x^2-2x)*(1/(x^2-4)+x)" << true << "-x·(x^3 - 4x + 1)/x - 2" << 0;
    QTest::newRow("(2x + 2x^2)(1/(x^2 - 1) + x)")
        << "(2x+2x^2)*(1/(x^2-1)+x)" << true << "2x·(x^3 - x + 1)/x - 1" << 0;
    QTest::newRow("(x^2 + 2x)(1/(x^2 + 4x + 4) + 1)")
        << "(x^2+2x)*(1/(x^2+4x+4)+1)" << true << "x·(x^2 + 4x + 5)/x + 2" << 0;
    QTest::newRow("x(x + 2)(4x^2 + 1)/((x - 2)(x + 2))")
        << "x*(x+2)*(4x^2+1)/((x-2)*(x+2))" << true << "x·(4x^2 + 1)/x - 2" << 0;

    // Regression: the first pair's common factor was taken out as 3x·(-x -
    // 1), whose negative bracket the groups' common factor carried to the
    // end, -(-x - 1)(2x - 1).
    QTest::newRow("regression: (2x^3 - 3x^2 - 3x + 2)/(x - 2)")
        << "(2x^3-3x^2-3x+2)/(x-2)" << true << "(x + 1)·(2x - 1)" << 0;
    QTest::newRow("-3x^2 - 3x + 2x^3 + 2")
        << "-3x^2-3x+2x^3+2" << true << "(x + 1)·(x - 2)·(2x - 1)" << 0;
    QTest::newRow("-x^3 - x^2 + x + 1") << "-x^3-x^2+x+1" << true << "(x + 1)^2·(-x + 1)" << 0;
    QTest::newRow("-x^2 - x + x^3 + 1") << "-x^2-x+x^3+1" << true << "(x + 1)·(x - 1)^2" << 0;
    QTest::newRow("(2x^3 + 3x^2 - 3x - 2)/(x + 2)")
        << "(2x^3+3x^2-3x-2)/(x+2)" << true << "(x - 1)·(2x + 1)" << 0;
    QTest::newRow("(3x^3 - 2x^2 - 2x + 3)/(x + 1)")
        << "(3x^3-2x^2-2x+3)/(x+1)" << true << "-5x + 3x^2 + 3" << 0;
    QTest::newRow("(2x^3 - 5x^2 - 5x + 2)/(x + 1)")
        << "(2x^3-5x^2-5x+2)/(x+1)" << true << "-7x + 2x^2 + 2" << 0;
    // Regression: typed alone, the cubic was rearranged for its pairs and
    // left so: the simplification behind the second pair's common factor
    // factored 2 + 2x^3 through, and its bracket hid x + 1 from the pairs'
    // common factor.
    QTest::newRow("regression: 2x^3 - 3x^2 - 3x + 2")
        << "2x^3-3x^2-3x+2" << true << "(x + 1)·(x - 2)·(2x - 1)" << 0;
    QTest::newRow("regression: 2x^3 + 3x^2 - 3x - 2")
        << "2x^3+3x^2-3x-2" << true << "(x - 1)·(2x + 1)·(x + 2)" << 0;
    QTest::newRow("3x^3 + 2x^2 + 2x + 3")
        << "3x^3+2x^2+2x+3" << true << "(x + 1)·(-x + 3x^2 + 3)" << 0;
    QTest::newRow("(-4x^2 - 4x - 1 - x^3)/(x + 1)")
        << "(-4x^2-4x-1-x^3)/(x+1)" << true << "-3x - x^2 - 1" << 0;

    // --- Absolute values beside the variable, a number times a bracket beside
    // a fraction, radicals in inequalities and denominators ---
    // Regression: the denominator was multiplied by its conjugate, whose zero
    // became an end of the answer's intervals: (-√2, √2) ∪ (√2, ∞).
    QTest::newRow("regression: 1/(x + √2) > 0")
        << "1/(x+2R2)>0" << true << "x ∈ (-Root(2, 2), ∞)" << 0;
    QTest::newRow("regression: x/(x + √3) < 1")
        << "x/(x+3R2)<1" << true << "x ∈ (-Root(3, 2), ∞)" << 0;
    QTest::newRow("regression: x/(x - √2) < 1")
        << "x/(x-2R2)<1" << true << "x ∈ (-∞, Root(2, 2))" << 0;
    QTest::newRow("1/(x - √2) > 0") << "1/(x-2R2)>0" << true << "x ∈ (Root(2, 2), ∞)" << 0;
    QTest::newRow("1/(x + √2) < 0") << "1/(x+2R2)<0" << true << "x ∈ (-∞, -Root(2, 2))" << 0;
    QTest::newRow("1/(x + √2) >= 1")
        << "1/(x+2R2)>=1" << true << "x ∈ (-Root(2, 2), -Root(2, 2) + 1]" << 0;
    QTest::newRow("x/(x + √2) > 1") << "x/(x+2R2)>1" << true << "x ∈ (-∞, -Root(2, 2))" << 0;
    QTest::newRow("1/(√2 - x) > 0") << "1/(2R2-x)>0" << true << "x ∈ (-∞, Root(2, 2))" << 0;
    QTest::newRow("(x + 1)/(x + √2) > 0")
        << "(x+1)/(x+2R2)>0" << true << "x ∈ (-∞, -Root(2, 2)) ∪ (-1, ∞)" << 0;
    QTest::newRow("1/(1 + √2 + x) > 0")
        << "1/(1+2R2+x)>0" << true << "x ∈ (-Root(2, 2) - 1, ∞)" << 0;
    QTest::newRow("1/(y + √5) <= 0") << "1/(y+5R2)<=0" << true << "y ∈ (-∞, -Root(5, 2))" << 0;
    QTest::newRow("1/(x + √2) - 1 > 0")
        << "1/(x+2R2)-1>0" << true << "x ∈ (-Root(2, 2), -Root(2, 2) + 1)" << 0;
    QTest::newRow("1/(x + √2) = 1") << "1/(x+2R2)=1" << true << "x = -Root(2, 2) + 1" << 0;
    QTest::newRow("x/(x + √3) = 2") << "x/(x+3R2)=2" << true << "x = -2Root(3, 2)" << 0;
    // Regression: x^2 > √2 moved √2 across and back until the guard stopped it.
    QTest::newRow("regression: x^2 > √2")
        << "x^2>2R2" << true << "x ∈ (-∞, -2^1/4) ∪ (2^1/4, ∞)" << 0;
    QTest::newRow("regression: x^4 < √3") << "x^4<3R2" << true << "x ∈ (-3^1/8, 3^1/8)" << 0;
    QTest::newRow("regression: √2·x^2 < 4") << "(2R2)*x^2<4" << true << "x ∈ (-2^3/4, 2^3/4)" << 0;
    QTest::newRow("regression: x^2 > 2 + √2")
        << "x^2>2+2R2" << true << "x ∈ (-∞, -(Root(2, 2) + 2)^1/2) ∪ ((Root(2, 2) + 2)^1/2, ∞)" << 0;
    QTest::newRow("x^2 <= ∛2") << "x^2<=2R3" << true << "x ∈ [-2^1/6, 2^1/6]" << 0;
    QTest::newRow("x^2 >= √2 - 1")
        << "x^2>=2R2-1" << true << "x ∈ (-∞, -(Root(2, 2) - 1)^1/2] ∪ [(Root(2, 2) - 1)^1/2, ∞)" << 0;
    QTest::newRow("y^6 > √2") << "y^6>2R2" << true << "y ∈ (-∞, -2^1/12) ∪ (2^1/12, ∞)" << 0;
    QTest::newRow("√3·x^2 >= 6")
        << "(3R2)*x^2>=6" << true << "x ∈ (-∞, -2^1/2·3^1/4] ∪ [2^1/2·3^1/4, ∞)" << 0;
    QTest::newRow("-√2·x^2 > -4") << "-(2R2)*x^2>-4" << true << "x ∈ (-2^3/4, 2^3/4)" << 0;
    QTest::newRow("√2·x^3 > 4") << "(2R2)*x^3>4" << true << "x ∈ (2^1/2, ∞)" << 0;
    QTest::newRow("x^2 < -√2") << "x^2<-2R2" << true << "" << int(kCannotSolveInequalityType);
    // Regression: the split of the middle term brought back the line before
    // its like terms were combined, and the guard stopped the command.
    QTest::newRow("regression: x^2/2 - x + 6(2x - 4) = 0")
        << "x^2/2-x+6(2x-4)=0" << true << "x ∈ {-24, 2}" << 0;
    QTest::newRow("regression: x^2/2 - x + 6(2x - 4) >= 0")
        << "x^2/2-x+6(2x-4)>=0" << true << "x ∈ (-∞, -24] ∪ [2, ∞)" << 0;
    QTest::newRow("regression: x^2/2 - x + 2(2x - 4) >= 0")
        << "x^2/2-x+2(2x-4)>=0" << true << "x ∈ (-∞, -8] ∪ [2, ∞)" << 0;
    QTest::newRow("regression: x^2/3 - x + 2(x - 3) >= 0")
        << "x^2/3-x+2(x-3)>=0" << true << "x ∈ (-∞, -6] ∪ [3, ∞)" << 0;
    QTest::newRow("regression: (x/10)(5x) - x + 6(x - 4 + x) >= 0")
        << "(x/10)*(5x)-x+6(x-4+x)>=0" << true << "x ∈ (-∞, -24] ∪ [2, ∞)" << 0;
    QTest::newRow("x^2/2 - x + 6(2x - 4) < 0")
        << "x^2/2-x+6(2x-4)<0" << true << "x ∈ (-24, 2)" << 0;
    QTest::newRow("x^2/3 - x + 2(x - 3) = 0") << "x^2/3-x+2(x-3)=0" << true << "x ∈ {-6, 3}" << 0;
    QTest::newRow("y^2/2 - y + 6(2y - 4) = 0")
        << "y^2/2-y+6(2y-4)=0" << true << "y ∈ {-24, 2}" << 0;
    QTest::newRow("x^2/4 - x + 3(x - 4) = 0") << "x^2/4-x+3(x-4)=0" << true << "x ∈ {-12, 4}" << 0;
    QTest::newRow("x^2/5 - x + 2(x - 5) > 0")
        << "x^2/5-x+2(x-5)>0" << true << "x ∈ (-∞, -10) ∪ (5, ∞)" << 0;
    QTest::newRow("x^2/2 - x + 6(2x - 4)")
        << "x^2/2-x+6(2x-4)" << true << "(x + 24)·(x - 2)/2" << 0;
    // Regression: the bars' coefficient was divided out of the variable's
    // side, x > |x|/2, whose denominator was cleared again.
    QTest::newRow("regression: x > |x|/2") << "x>|x|/2" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: x < |x|/2") << "x<|x|/2" << true << "x ∈ (-∞, 0)" << 0;
    QTest::newRow("regression: x > |x|/3") << "x>|x|/3" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: x >= |x|/3") << "x>=|x|/3" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("regression: 2x > |x|") << "2x>|x|" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: x/2 > |x|/3") << "x/2>|x|/3" << true << "x ∈ (0, ∞)" << 0;
    QTest::newRow("regression: x/3 >= |x|/4") << "x/3>=|x|/4" << true << "x ∈ [0, ∞)" << 0;
    QTest::newRow("regression: 3x <= |x|") << "3x<=|x|" << true << "x ∈ (-∞, 0]" << 0;
    QTest::newRow("x <= |x|/2") << "x<=|x|/2" << true << "x ∈ (-∞, 0]" << 0;
    QTest::newRow("y > |y|/2") << "y>|y|/2" << true << "y ∈ (0, ∞)" << 0;
    QTest::newRow("2x < 3|x|") << "2x<3|x|" << true << "x ∈ (-∞, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("-2x > |x|") << "-2x>|x|" << true << "x ∈ (-∞, 0)" << 0;
    QTest::newRow("x > 2|x|") << "x>2|x|" << true << "x ∈ ∅" << 0;
    QTest::newRow("x + 1 > |x|/2") << "x+1>|x|/2" << true << "x ∈ (-2/3, ∞)" << 0;
    QTest::newRow("x > |x - 1|/2") << "x>|x-1|/2" << true << "x ∈ (1/3, ∞)" << 0;
    QTest::newRow("2x >= |x| + 1") << "2x>=|x|+1" << true << "x ∈ [1, ∞)" << 0;
    // Regression: |a^2| and |a| on both sides were switched back and forth.
    QTest::newRow("regression: 20|a|/|a^2| = 8")
        << "20|a|/|a^2|=8" << true << "a ∈ {5/2, -5/2}" << 0;
    QTest::newRow("4|x|/|x^2| = 2") << "4|x|/|x^2|=2" << true << "x ∈ {2, -2}" << 0;
    QTest::newRow("|x|/|x^2| = 2") << "|x|/|x^2|=2" << true << "x ∈ {1/2, -1/2}" << 0;
    QTest::newRow("8|x^2| = 20|x|") << "8|x^2|=20|x|" << true << "x ∈ {0, 5/2, -5/2}" << 0;
    QTest::newRow("|x^2| = 2|x|") << "|x^2|=2|x|" << true << "x ∈ {0, 2, -2}" << 0;
    QTest::newRow("2|x^2 + 1| = 10|x|")
        << "2|x^2+1|=10|x|" << true << "x ∈ {Root(21, 2) + 5/2, -Root(21, 2) + 5/2, Root(21, 2) - 5/2, -Root(21, 2) + 5/2}" << 0;

    // Regression: ∛(2^3·5^3) came out as the primes 2·5, which the next pass
    // multiplied and the reduction wrote out again: the guard stopped it.
    QTest::newRow("regression: 5/∛10 + x") << "5/(10R3)+x" << true << "2x + Root(100, 3)/2" << 0;
    QTest::newRow("x + 5/∛10") << "x+5/(10R3)" << true << "2x + Root(100, 3)/2" << 0;
    QTest::newRow("5/∛10 - x") << "5/(10R3)-x" << true << "-2x + Root(100, 3)/2" << 0;
    QTest::newRow("3/∛6 + x") << "3/(6R3)+x" << true << "2x + Root(36, 3)/2" << 0;
    QTest::newRow("7/∛14 + y") << "7/(14R3)+y" << true << "2y + Root(196, 3)/2" << 0;
    QTest::newRow("5/√10 + x") << "5/(10R2)+x" << true << "2x + Root(10, 2)/2" << 0;
    QTest::newRow("5/∛10 + 1") << "5/(10R3)+1" << true << "Root(100, 3) + 2/2" << 0;
    // Regression: the sum freed of its power 1 went on with the factoring it
    // had begun as a base, 2(3a + 1), which the solving multiplied out again.
    QTest::newRow("regression: a/a > (6a + 2)^1") << "a/a>(6a+2)^1" << true << "a ∈ (-∞, -1/6)" << 0;
    QTest::newRow("regression: a/a = (6a + 2)^1") << "a/a=(6a+2)^1" << true << "a = -1/6" << 0;
    QTest::newRow("a/a < (6a + 2)^1") << "a/a<(6a+2)^1" << true << "a ∈ (-1/6, 0) ∪ (0, ∞)" << 0;
    QTest::newRow("b/b >= (4b - 6)^1") << "b/b>=(4b-6)^1" << true << "b ∈ (-∞, 0) ∪ (0, 7/4]" << 0;
    QTest::newRow("x/x > (3x + 3)^1") << "x/x>(3x+3)^1" << true << "x ∈ (-∞, -2/3)" << 0;
    QTest::newRow("(2x + 4)^1 = x") << "(2x+4)^1=x" << true << "x = -4" << 0;
    QTest::newRow("(6a + 2)^1") << "(6a+2)^1" << true << "6a + 2" << 0;
    // Regression: raised by the index 12 with the radical still beside
    // other terms, the sides were multiplied out for half a minute before
    // the guard stopped them.
    QTest::newRow("regression: (x + 1)/(2 + 1 - (2 + x - 11)) = ∛(∜x)")
        << "(x+1)/(2+1-(2+x-11))=(xR4)R3" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("(x + 1)/(12 - x) = ¹²√x")
        << "(x+1)/(12-x)=xR12" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("x - 2·⁵√x + 1 = ⁵√x·x")
        << "x-2*(xR5)+1=(xR5)*x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("⁶√x + 1 = 3") << "(xR6)+1=3" << true << "x = 64" << 0;
    // --- Brackets to substitute: a difference of squares of a bracket ---
    // Regression: x^2·(x - 5)^2 - 9, the square of the bracket with its
    // common factor taken out, was written out to a quartic, whose factoring
    // by grouping gave x^2·(x - 5)^2 - 9 back, and the guard stopped the
    // solving; (x^2 - x)^2 - 4 = 0 lost x = -1 in a cubic no method solves.
    // A side that is a difference of squares is factored as it stands.
    // Rows with non-real roots run with complex numbers; the same
    // problems without them are answered in real numbers further down.
    QTest::newRow("regression: (x^2 - x)^2 - 4 = 0")
        << "(x^2-x)^2-4=0" << true
        << "x ∈ {2, -1, 1/2 + Root(7, 2)/2·i, 1/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("regression: (x^2 - 5x)^2 - 9 = 0")
        << "(x^2-5x)^2-9=0" << false
        << "x ∈ {Root(37, 2) + 5/2, -Root(37, 2) + 5/2, Root(13, 2) + 5/2, -Root(13, 2) + 5/2}"
        << 0;
    QTest::newRow("regression: (x^2 - 3x)^2 - 16 = 0")
        << "(x^2-3x)^2-16=0" << true
        << "x ∈ {4, -1, 3/2 + Root(7, 2)/2·i, 3/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("(x^2 + 2x)^2 - 9 = 0") << "(x^2+2x)^2-9=0" << true
        << "x ∈ {1, -3, -1 + Root(2, 2)·i, -1 - Root(2, 2)·i}" << 0;
    QTest::newRow("x^2·(x - 5)^2 - 9 = 0")
        << "x^2(x-5)^2-9=0" << false
        << "x ∈ {Root(37, 2) + 5/2, -Root(37, 2) + 5/2, Root(13, 2) + 5/2, -Root(13, 2) + 5/2}"
        << 0;
    QTest::newRow("3(x^2 - 5x)^2 - 27 = 0")
        << "3(x^2-5x)^2-27=0" << false
        << "x ∈ {Root(37, 2) + 5/2, -Root(37, 2) + 5/2, Root(13, 2) + 5/2, -Root(13, 2) + 5/2}"
        << 0;
    QTest::newRow("(y^2 - 3y)^2 - 16 = 0") << "(y^2-3y)^2-16=0" << true
        << "y ∈ {4, -1, 3/2 + Root(7, 2)/2·i, 3/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("4 - (x^2 - x)^2 = 0") << "4-(x^2-x)^2=0" << true
        << "x ∈ {2, -1, 1/2 + Root(7, 2)/2·i, 1/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("(x^2 - x)^2 = 4") << "(x^2-x)^2=4" << true
        << "x ∈ {2, -1, 1/2 + Root(7, 2)/2·i, 1/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("(2x^2 - x)^2 - 1 = 0") << "(2x^2-x)^2-1=0" << true
        << "x ∈ {1, -1/2, 1/4 + Root(7, 2)/4·i, 1/4 - Root(7, 2)/4·i}" << 0;
    QTest::newRow("(x^2 - x)^2 - 4 >= 0")
        << "(x^2-x)^2-4>=0" << false << "x ∈ (-∞, -1] ∪ [2, ∞)" << 0;
    QTest::newRow("(x^2 + x)^2 - (x^2 + x) - 2 = 0")
        << "(x^2+x)^2-(x^2+x)-2=0" << false << "x ∈ {1, -2}" << 0;

    // --- Brackets to substitute: a trinomial in a bracket ---
    // Regression: the common factor x of the squared bracket was taken out,
    // the bracket no longer read as the middle term's, and the quartic the
    // expansion left was refused. The side is factored as a trinomial in
    // the bracket.
    QTest::newRow("regression: (x^2 - x)^2 + 4(x^2 - x) - 12 = 0")
        << "(x^2-x)^2+4(x^2-x)-12=0" << true
        << "x ∈ {2, -1, 1/2 + Root(23, 2)/2·i, 1/2 - Root(23, 2)/2·i}" << 0;
    QTest::newRow("regression: 2(x^2 - x)^2 + 8(x^2 - x) - 24 = 0")
        << "2(x^2-x)^2+8(x^2-x)-24=0" << true
        << "x ∈ {2, -1, 1/2 + Root(23, 2)/2·i, 1/2 - Root(23, 2)/2·i}" << 0;
    QTest::newRow("3(x^2 + x)^2 - 3(x^2 + x) - 6 = 0")
        << "3(x^2+x)^2-3(x^2+x)-6=0" << false << "x ∈ {1, -2}" << 0;
    QTest::newRow("2(x^2 + x)^2 - 2(x^2 + x) - 4 = 0")
        << "2(x^2+x)^2-2(x^2+x)-4=0" << false << "x ∈ {1, -2}" << 0;
    // Regression: the bracket of the middle term, standing alone, was
    // opened before the side was factored, and the trinomial was lost.
    QTest::newRow("regression: (x^2 + x)^2 + (x^2 + x) - 6 = 0")
        << "(x^2+x)^2+(x^2+x)-6=0" << true
        << "x ∈ {1, -2, -1/2 + Root(11, 2)/2·i, -1/2 - Root(11, 2)/2·i}" << 0;
    QTest::newRow("(y^2 - y)^2 + 4(y^2 - y) - 12 = 0")
        << "(y^2-y)^2+4(y^2-y)-12=0" << true
        << "y ∈ {2, -1, 1/2 + Root(23, 2)/2·i, 1/2 - Root(23, 2)/2·i}" << 0;
    QTest::newRow("(x^2 + x)^2 - 8(x^2 + x) + 12 = 0")
        << "(x^2+x)^2-8(x^2+x)+12=0" << false << "x ∈ {2, -3, 1, -2}" << 0;
    QTest::newRow("(x^2 - x)^2 - 5(x^2 - x) + 6 = 0")
        << "(x^2-x)^2-5(x^2-x)+6=0" << false
        << "x ∈ {Root(13, 2) + 1/2, -Root(13, 2) + 1/2, 2, -1}" << 0;

    // Regression: (x^2 + x)^2 - 4(x^2 + x) = 0 was written out to a quartic,
    // whose cubic factor no method solves. Two terms that share the bracket
    // have it taken out first.
    QTest::newRow("regression: (x^2 + x)^2 - 4(x^2 + x) = 0")
        << "(x^2+x)^2-4(x^2+x)=0" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("(x^2 - x)^2 + 3(x^2 - x) = 0")
        << "(x^2-x)^2+3(x^2-x)=0" << false << "x ∈ {0, 1}" << 0;
    QTest::newRow("2(x^2 + x)^2 - 8(x^2 + x) = 0")
        << "2(x^2+x)^2-8(x^2+x)=0" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("(y^2 + y)^2 - 4(y^2 + y) = 0")
        << "(y^2+y)^2-4(y^2+y)=0" << false << "y ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("(x^2 + 2x)^2 + (x^2 + 2x) = 0")
        << "(x^2+2x)^2+(x^2+2x)=0" << false << "x ∈ {0, -2, -1}" << 0;
    // Regression: 2(x^2 - 2x)^2 - (x^2 - 2x) - 3 = 0 was refused: of its
    // split middle term, the pair 2(x^2 - 2x) - 3 was not read as the sum
    // 2x^2 - 4x - 3 that the other pair's common factor leaves, and the
    // quartic written out was refused.
    QTest::newRow("regression: 2(x^2 - 2x)^2 - (x^2 - 2x) - 3 = 0")
        << "2(x^2-2x)^2-(x^2-2x)-3=0" << false << "x ∈ {Root(10, 2) + 2/2, -Root(10, 2) + 2/2, 1}" << 0;
    QTest::newRow("3(x^2 + x)^2 - 5(x^2 + x) - 2 = 0")
        << "3(x^2+x)^2-5(x^2+x)-2=0" << false << "x ∈ {1, -2}" << 0;
    QTest::newRow("2(x^2 - x)^2 - 3(x^2 - x) + 1 = 0")
        << "2(x^2-x)^2-3(x^2-x)+1=0" << false << "x ∈ {Root(5, 2) + 1/2, -Root(5, 2) + 1/2, Root(3, 2) + 1/2, -Root(3, 2) + 1/2}" << 0;
    QTest::newRow("2(y^2 - 2y)^2 - (y^2 - 2y) - 3 = 0")
        << "2(y^2-2y)^2-(y^2-2y)-3=0" << false << "y ∈ {Root(10, 2) + 2/2, -Root(10, 2) + 2/2, 1}" << 0;
    QTest::newRow("3(x^2 - x)^2 + 5(x^2 - x) - 2 = 0")
        << "3(x^2-x)^2+5(x^2-x)-2=0" << false << "x ∈ {Root(21, 2) + 3/6, -Root(21, 2) + 3/6}" << 0;

    // --- One radical in two terms ---
    // Regression: 7 = 5x·∛(x + 5) - 7·∛(x + 5), as clearing the denominator
    // leaves it, moved one of the radical terms beside the number and cubed
    // that side, whose radicals the cube wrote out again, until the guard
    // stopped it. The terms with the radical gather on one side, its factor
    // is taken out and cubed away; the quartic left no method here solves.
    QTest::newRow("regression: 7·(1/(5x - 7)) = ∛(5 + x)")
        << "7*(1/(5x-7))=(5+x)R3" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("7·(1/(5x - 7)) = ∛(5 + x) without complex numbers")
        << "7*(1/(5x-7))=(5+x)R3" << false << "" << int(kCannotSolveEquationType);
    QTest::newRow("7/(5x - 7) = ∛(x + 5)")
        << "7/(5x-7)=(x+5)R3" << false << "" << int(kCannotSolveEquationType);
    QTest::newRow("x·√(x + 1) = 2·√(x + 1)")
        << "x*(x+1)R2=2*(x+1)R2" << false << "x ∈ {-1, 2}" << 0;
    QTest::newRow("x·∛(x + 1) = 2·∛(x + 1)")
        << "x*(x+1)R3=2*(x+1)R3" << false << "x ∈ {-1, 2}" << 0;
    QTest::newRow("x·√(x + 1) = 2·√(x + 1) + 3")
        << "x*(x+1)R2=2*(x+1)R2+3" << false << "" << int(kCannotSolveEquationType);

    // --- A value outside the domain, written with a decimal ---
    // Regression: x = 0 in (x - 0.5)^(1/2)·x = 0 was kept: the pass that
    // wrote the decimal of the checked line as a fraction ended with the
    // silent clean-up, which took √(0 - 1/2)·0 for 0 before the check saw
    // the even root of a negative number. A checked value is judged
    // against the domain before anything rewrites its line.
    QTest::newRow("regression: (x - 0.5)^(1/2)·x = 0")
        << "(x-0.5)^(1/2)*x=0" << false << "x = 1/2" << 0;
    QTest::newRow("(x - 0.5)^(1/2)·x = 0 with complex numbers")
        << "(x-0.5)^(1/2)*x=0" << true << "x = 1/2" << 0;
    QTest::newRow("(x - 3/2)^(1/2)·x = 0") << "(x-3/2)^(1/2)*x=0" << false << "x = 3/2" << 0;
    QTest::newRow("x·√(x - 2.5) = 0") << "x*(x-2.5)R2=0" << false << "x = 5/2" << 0;
    QTest::newRow("(x - 0.25)^(1/2)·(x + 1) = 0")
        << "(x-0.25)^(1/2)*(x+1)=0" << false << "x = 1/4" << 0;
    QTest::newRow("(x + 0.5)^(1/2)·(x + 1) = 0")
        << "(x+0.5)^(1/2)*(x+1)=0" << false << "x = -1/2" << 0;
    QTest::newRow("y·(y - 1.5)^(1/2) = 0") << "y*(y-1.5)^(1/2)=0" << false << "y = 3/2" << 0;

    // --- A factor beside the bars ---
    // Regression: x·|x| = 4 was refused: the factor beside the bars holds
    // the variable. Against a number other than 0 it is divided out,
    // |x| = 4/x, and the cases that fail are checked away.
    QTest::newRow("regression: x·|x| = 4") << "x*|x|=4" << false << "x = 2" << 0;
    QTest::newRow("x·|x| = 4 with complex numbers") << "x*|x|=4" << true << "x = 2" << 0;
    QTest::newRow("|x|·x = 4") << "|x|*x=4" << false << "x = 2" << 0;
    QTest::newRow("x·|x| = -4") << "x*|x|=-4" << false << "x = -2" << 0;
    QTest::newRow("2x·|x| = 18") << "2x*|x|=18" << false << "x = 3" << 0;
    QTest::newRow("y·|y| = 9") << "y*|y|=9" << false << "y = 3" << 0;
    QTest::newRow("x·|x - 1| = 2") << "x*|x-1|=2" << false << "x = 2" << 0;
    QTest::newRow("x·|x| = 0") << "x*|x|=0" << false << "x = 0" << 0;

    // --- Two bases, a fraction among them, with the letter in the exponent ---
    // Regression: powers of two different bases under one exponent, a
    // fraction base among them, were split into quotients of powers of
    // their primes, which the sides' own rules gathered back, until the
    // cycle guard stopped them; a^f = b^f of positive a ≠ b needs f = 0.
    QTest::newRow("regression: (2/3)^y = 2^y") << "(2/3)^y=2^y" << true << "y = 0" << 0;
    QTest::newRow("regression: (3/2)^y = (2/3)^y") << "(3/2)^y=(2/3)^y" << true << "y = 0" << 0;
    QTest::newRow("regression: (3/2)^y = 2^y") << "(3/2)^y=2^y" << true << "y = 0" << 0;
    QTest::newRow("(2/5)^x = 5^x") << "(2/5)^x=5^x" << true << "x = 0" << 0;
    QTest::newRow("(1/2)^x = 4^x") << "(1/2)^x=4^x" << true << "x = 0" << 0;
    QTest::newRow("(1/2)^y = 3^y") << "(1/2)^y=3^y" << true << "y = 0" << 0;
    QTest::newRow("(4/9)^x = (3/2)^x") << "(4/9)^x=(3/2)^x" << true << "x = 0" << 0;
    QTest::newRow("(1/3)^(x + 1) = 9^x") << "(1/3)^(x+1)=9^x" << true << "x = -1/3" << 0;
    QTest::newRow("(2/3)^(2x) = (3/2)^(x - 3)") << "(2/3)^(2x)=(3/2)^(x-3)" << true << "x = 1" << 0;
    // Regression: a number over a power of one base on each side,
    // 2/3^(2(x + 1)) = 2/3^x, was regrouped into itself, its numbers only
    // raised to 1, and ended with neither an answer nor a message; the
    // powers under one number have their exponents equated.
    QTest::newRow("regression: 2·(1/9)^(x + 1) = 2·3^(-x)")
        << "2*(1/9)^(x+1)=2*3^(-x)" << true << "x = -2" << 0;
    QTest::newRow("regression: 5·(1/9)^(y + 3) = 5·(1/9)^y has no solution")
        << "5*(1/9)^(y+3)=5*(1/9)^y" << true << "y ∈ ∅" << 0;
    QTest::newRow("3·(1/9)^(x + 1) = 3·(1/9)^x has no solution")
        << "3*(1/9)^(x+1)=3*(1/9)^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("2·(1/4)^x = 2·2^(-2x) holds for every x")
        << "2*(1/4)^x=2*2^(-2x)" << true << "x ∈ R" << 0;
    QTest::newRow("(2/3)^(-x) = 3^(-x)") << "(2/3)^(-x)=3^(-x)" << true << "x = 0" << 0;
    QTest::newRow("(2/3)^(x + 1) = 5^(x + 1)") << "(2/3)^(x+1)=5^(x+1)" << true << "x = -1" << 0;
    QTest::newRow("(5/2)^y = (2/5)^y") << "(5/2)^y=(2/5)^y" << true << "y = 0" << 0;
    QTest::newRow("2·(2/3)^y = 2·2^y") << "2*(2/3)^y=2*2^y" << true << "y = 0" << 0;
    QTest::newRow("2·(1/8)^x = 2·2^(x + 4)") << "2*(1/8)^x=2*2^(x+4)" << true << "x = -1" << 0;
    QTest::newRow("-2·(1/9)^(x + 1) = -2·3^(-x)")
        << "-2*(1/9)^(x+1)=-2*3^(-x)" << true << "x = -2" << 0;
    QTest::newRow("4·(1/2)^(x + 1) = 4·2^(-3x)") << "4*(1/2)^(x+1)=4*2^(-3x)" << true << "x = 1/2" << 0;
    QTest::newRow("7/3^(2x) = 7/3^(x + 1)") << "7/3^(2x)=7/3^(x+1)" << true << "x = 1" << 0;
    // The denominators' bases are not made equal, nor is a power moved
    // out of a denominator: these end saying the solver cannot go on.
    QTest::newRow("2/4^x = 2/2^(x + 1)")
        << "2/4^x=2/2^(x+1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("3·(1/9)^x = 3·3^(x - 3)")
        << "3*(1/9)^x=3*3^(x-3)" << true << "" << int(kCannotSolveEquationType);
    // --- Quadratics without complex numbers: roots that are not real ---
    // Regression: the formula's roots (1 ± √(-7))/2 of the factor
    // x^2 - x + 2 stood in the answer beside the real roots. Without
    // complex numbers a root with an even root of a negative number is no
    // real number: it is dropped, with the reason; where none is left the
    // answer is that there is none.
    QTest::newRow("regression: (x^2 - x)^2 - 4 = 0, no complex numbers")
        << "(x^2-x)^2-4=0" << false << "x ∈ {2, -1}" << 0;
    QTest::newRow("regression: (x^2 - 3x)^2 - 16 = 0, no complex numbers")
        << "(x^2-3x)^2-16=0" << false << "x ∈ {4, -1}" << 0;
    QTest::newRow("(y^2 - y)^2 - 4 = 0, no complex numbers")
        << "(y^2-y)^2-4=0" << false << "y ∈ {2, -1}" << 0;
    QTest::newRow("(x^2 + 2x)^2 - 9 = 0, no complex numbers")
        << "(x^2+2x)^2-9=0" << false << "x ∈ {1, -3}" << 0;
    QTest::newRow("x^2 - x + 2 = 0, no complex numbers")
        << "x^2-x+2=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("x^2 + x + 1 = 0, no complex numbers")
        << "x^2+x+1=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("2x^2 + x + 1 = 0, no complex numbers")
        << "2x^2+x+1=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("2x^2 + 3 = 0, no complex numbers")
        << "2x^2+3=0" << false << "x^2 = -3/2" << int(kComplexNumbersOff);
    QTest::newRow("(x - 1)(x^2 + x + 1) = 0, no complex numbers")
        << "(x-1)(x^2+x+1)=0" << false << "x = 1" << 0;
    QTest::newRow("x^2 - x + 2 > 0, no complex numbers")
        << "x^2-x+2>0" << false << "" << int(kCannotSolveInequalityType);
    QTest::newRow("(x^2 - 3x)^2 - 16 < 0, no complex numbers")
        << "(x^2-3x)^2-16<0" << false << "" << 0;
    QTest::newRow("x^2 + x + 1 = 0") << "x^2+x+1=0" << true
        << "x ∈ {-1/2 + Root(3, 2)/2·i, -1/2 - Root(3, 2)/2·i}" << 0;

    // --- Brackets to substitute: a number times a difference of squares ---
    // Regression: 2x^2·(x - 1)^2 - 8 was written out to a quartic, whose
    // grouping left x^3 + x + 2 = 0, which no method here solves. The side
    // is 2 times a difference of squares: the 2 is taken out first.
    QTest::newRow("regression: 2(x^2 - x)^2 - 8 = 0")
        << "2(x^2-x)^2-8=0" << true
        << "x ∈ {2, -1, 1/2 + Root(7, 2)/2·i, 1/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("regression: 2(x^2 - x)^2 - 8 = 0, no complex numbers")
        << "2(x^2-x)^2-8=0" << false << "x ∈ {2, -1}" << 0;
    QTest::newRow("3(x^2 - x)^2 - 12 = 0, no complex numbers")
        << "3(x^2-x)^2-12=0" << false << "x ∈ {2, -1}" << 0;
    QTest::newRow("2(y^2 + y)^2 - 8 = 0") << "2(y^2+y)^2-8=0" << true
        << "y ∈ {1, -2, -1/2 + Root(7, 2)/2·i, -1/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("2(x^2 + 2x)^2 - 18 = 0, no complex numbers")
        << "2(x^2+2x)^2-18=0" << false << "x ∈ {1, -3}" << 0;
    QTest::newRow("5(x^2 - 3x)^2 - 80 = 0") << "5(x^2-3x)^2-80=0" << true
        << "x ∈ {4, -1, 3/2 + Root(7, 2)/2·i, 3/2 - Root(7, 2)/2·i}" << 0;
    QTest::newRow("2(x^2 - 5x)^2 - 18 = 0, no complex numbers")
        << "2(x^2-5x)^2-18=0" << false
        << "x ∈ {Root(37, 2) + 5/2, -Root(37, 2) + 5/2, Root(13, 2) + 5/2, -Root(13, 2) + 5/2}"
        << 0;
    QTest::newRow("2(x^2 - x)^2 - 8 > 0, no complex numbers")
        << "2(x^2-x)^2-8>0" << false << "x ∈ (-∞, -1) ∪ (2, ∞)" << 0;

    // --- Brackets to substitute: a bracket alone in a pair of four terms ---
    // Regression: the middle term of (x^2 + 2x)^2 - 2(x^2 + 2x) - 3 split
    // into -3(x^2 + 2x) + (x^2 + 2x); the pair (x^2 + 2x) - 3 did not read
    // as the bracket x^2 + 2x - 3 the other pair's common factor left, and
    // the side was written out to a quartic no method here solves.
    QTest::newRow("regression: (x^2 + 2x)^2 - 2(x^2 + 2x) - 3 = 0")
        << "(x^2+2x)^2-2(x^2+2x)-3=0" << true << "x ∈ {1, -3, -1}" << 0;
    QTest::newRow("regression: (x^2 - 2x)^2 - 2(x^2 - 2x) - 3 = 0")
        << "(x^2-2x)^2-2(x^2-2x)-3=0" << true << "x ∈ {3, -1, 1}" << 0;
    QTest::newRow("(y^2 + 2y)^2 - 2(y^2 + 2y) - 3 = 0")
        << "(y^2+2y)^2-2(y^2+2y)-3=0" << true << "y ∈ {1, -3, -1}" << 0;
    QTest::newRow("(x^2 + 2x)^2 - 2(x^2 + 2x) - 3 = 0, no complex numbers")
        << "(x^2+2x)^2-2(x^2+2x)-3=0" << false << "x ∈ {1, -3, -1}" << 0;
    QTest::newRow("(x^2 - x)^2 - (x^2 - x) - 2 = 0") << "(x^2-x)^2-(x^2-x)-2=0" << true
        << "x ∈ {2, -1, 1/2 + Root(3, 2)/2·i, 1/2 - Root(3, 2)/2·i}" << 0;
    QTest::newRow("(x^2 + 2x)^2 + 2(x^2 + 2x) - 3 = 0") << "(x^2+2x)^2+2(x^2+2x)-3=0" << true
        << "x ∈ {Root(2, 2) - 1, -Root(2, 2) - 1, -1 + Root(2, 2)·i, -1 - Root(2, 2)·i}" << 0;
    QTest::newRow("(x^2 + 3x)^2 - 2(x^2 + 3x) - 8 = 0")
        << "(x^2+3x)^2-2(x^2+3x)-8=0" << true << "x ∈ {1, -4, -1, -2}" << 0;
    QTest::newRow("(x^2 + 2x)^2 - 2(x^2 + 2x) - 3 > 0")
        << "(x^2+2x)^2-2(x^2+2x)-3>0" << true << "x ∈ (-∞, -3) ∪ (1, ∞)" << 0;

    // --- Two bases: powers of positive bases of opposite signs ---
    // Regression: 6^x = -3^x ended with the message of an equation the
    // solver cannot solve; a power of a positive base is always positive,
    // so two of them of opposite signs are never equal.
    QTest::newRow("regression: 6^x = -3^x has no solution")
        << "6^x=-3^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("6^x + 3^x = 0 has no solution") << "6^x+3^x=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("-2^x = 5^x has no solution") << "-2^x=5^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("5^(x + 1) = -2^x has no solution")
        << "5^(x+1)=-2^x" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^x = -3^x, no complex numbers") << "2^x=-3^x" << false << "x ∈ ∅" << 0;
    QTest::newRow("-2^x = -3^x") << "-2^x=-3^x" << true << "x = 0" << 0;
    // Regression: 6^(2x) = 3^x ended at 2^(2x)·3^(2x) = 3^x with the
    // message of an equation the solver cannot solve; the side 3^x, never
    // zero, divides the other, which comes to one power equal to 1.
    QTest::newRow("regression: 6^(2x) = 3^x") << "6^(2x)=3^x" << true << "x = 0" << 0;
    QTest::newRow("3^x = 6^(2x)") << "3^x=6^(2x)" << true << "x = 0" << 0;
    QTest::newRow("10^(2x) = 5^x") << "10^(2x)=5^x" << true << "x = 0" << 0;
    QTest::newRow("6^(3x) = 2^x") << "6^(3x)=2^x" << true << "x = 0" << 0;
    QTest::newRow("12^x = 3^(2x)") << "12^x=3^(2x)" << true << "x = 0" << 0;

    // --- A number times a power of a fraction base ---
    // Regression: 4·(2/3)^(y - 2) = 0.5 had its base split into powers of
    // its primes with the number, and the sides went round until "Unable
    // to simplify properly."; the number is divided out first and the
    // logarithm taken to the fraction base.
    QTest::newRow("regression: 4·(2/3)^(y - 2) = 0.5") << "4*(2/3)^(y-2)=0.5" << true << "" << 0;
    QTest::newRow("regression: 4·(2/5)^(-x) = 1/2") << "4*(2/5)^(-x)=1/2" << true << "" << 0;
    QTest::newRow("0.5 = 4·(2/3)^(y - 2)") << "0.5=4*(2/3)^(y-2)" << true << "" << 0;
    QTest::newRow("3·(2/5)^(x + 1) = 7") << "3*(2/5)^(x+1)=7" << true << "" << 0;
    QTest::newRow("2·(5/3)^(2x) = 10") << "2*(5/3)^(2x)=10" << true << "" << 0;
    QTest::newRow("4·(2/3)^x = 16/9") << "4*(2/3)^x=16/9" << true << "x = 2" << 0;
    QTest::newRow("2·(3/4)^x = -1 has no solution") << "2*(3/4)^x=-1" << true << "x ∈ ∅" << 0;
    // Regression: split into primes, a fraction base against a whole base
    // left a number beside powers of one prime on both sides, 2·3^y =
    // 2^(3y); divided by the power alone on its side, 2/2^(3y)·3^y = 1, the
    // denominator was cleared back until "Unable to simplify properly.".
    QTest::newRow("regression: 2·(3/4)^y = 2^y")
        << "2*(3/4)^y=2^y" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 2^(2x) = 2·(3/2)^(3x)")
        << "2^(2x)=2*(3/2)^(3x)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: (2/3)^(2y) = 2^(y + 3)")
        << "(2/3)^(2y)=2^(y+3)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: (4/9)^y - (2/3)^y - 2 = 0")
        << "(4/9)^y-(2/3)^y-2=0" << true << "" << int(kCannotSolveEquationType);
    // Regression: a sum of positive powers and numbers over 0 was put over
    // its common denominator and solved by the quadratic formula in 2^x with
    // powers of 3 for coefficients, which went round; it is above zero for
    // every number.
    QTest::newRow("regression: (4/9)^x + 2·(2/3)^x + 11 = 0 has no solution")
        << "(4/9)^x+2*(2/3)^x+11=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("regression: (4/9)^x + 2·(2/3)^x + 4 = 0 has no solution")
        << "(4/9)^x+2*(2/3)^x+4=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(4/9)^x + 2·(2/3)^x + 4 = 0 has no solution, no complex numbers")
        << "(4/9)^x+2*(2/3)^x+4=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("(3/4)^x + 2·(1/2)^x + 1 = 0 has no solution")
        << "(3/4)^x+2*(1/2)^x+1=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("2^x + 3 = 0 has no solution") << "2^x+3=0" << true << "x ∈ ∅" << 0;

    // --- Non-linear inequalities by test intervals ---
    // Regression: "≤" with a squared factor ended at "Unable to solve
    // equations of this type." with no step; "<", ">" and "≥" were solved.
    QTest::newRow("regression: (x + 1)^2(x - 2) <= 0") << "(x+1)^2(x-2)<=0" << true << "x ∈ (-∞, 2]" << 0;
    QTest::newRow("regression: x/(x - 3)^2 <= 0") << "(x)/((x-3)^2)<=0" << true << "x ∈ (-∞, 0]" << 0;
    QTest::newRow("regression: x^3 - 3x^2 <= 0") << "x^3-3x^2<=0" << true << "x ∈ (-∞, 3]" << 0;
    QTest::newRow("regression: (x + 1)^2/(x - 2) <= 0") << "((x+1)^2)/(x-2)<=0" << true << "x ∈ (-∞, 2)" << 0;
    QTest::newRow("(y + 3)^2(y - 5) <= 0") << "(y+3)^2(y-5)<=0" << true << "y ∈ (-∞, 5]" << 0;
    QTest::newRow("(x - 1)^2(x + 2) >= 0") << "(x-1)^2(x+2)>=0" << true << "x ∈ [-2, ∞)" << 0;
    // The squared factor's zero alone is an answer of its own (sampled).
    QTest::newRow("(x + 1)^2(x - 2) >= 0") << "(x+1)^2(x-2)>=0" << true << "" << 0;
    QTest::newRow("(x + 1)^2/(x - 2) >= 0") << "((x+1)^2)/(x-2)>=0" << true << "" << 0;
    QTest::newRow("(x - 2)/(x + 1)^2 <= 0") << "(x-2)/((x+1)^2)<=0" << true << "x ∈ (-∞, -1) ∪ (-1, 2]" << 0;
    QTest::newRow("x^4 - x^2 <= 0") << "x^4-x^2<=0" << true << "x ∈ [-1, 1]" << 0;
    QTest::newRow("(x - 0.5)^2(x + 1) <= 0") << "(x-0.5)^2(x+1)<=0" << true << "" << 0;
    QTest::newRow("x(x - 1)(x + 2) <= 0") << "x(x-1)(x+2)<=0" << true << "x ∈ (-∞, -2] ∪ [0, 1]" << 0;
    // Regression: the test value's fraction lost its denominator in a step
    // that called it positive.
    QTest::newRow("regression: (x + 3)/(x - 1) <= 0") << "(x+3)/(x-1)<=0" << true << "x ∈ [-3, 1)" << 0;
    QTest::newRow("regression: (2x + 1)/(x - 3) < 0") << "(2x+1)/(x-3)<0" << true << "x ∈ (-1/2, 3)" << 0;
    QTest::newRow("regression: (x + 1)(x - 3)/(x - 2)^2 >= 0")
        << "((x+1)(x-3))/((x-2)^2)>=0" << true << "x ∈ (-∞, -1] ∪ [3, ∞)" << 0;
    // Regression: x^2 < 3 left by equal terms went round moving the 3.
    QTest::newRow("regression: x^2 + 2x < x + x + 3") << "x^2+2x<x+x+3" << true << "" << 0;
    // Regression: a square beside √3 - 1 had that number moved across and
    // back until the guard stopped it.
    QTest::newRow("regression: y^2 - 1 + √3 < 0")
        << "y^2-1+3R2<0" << true << "" << int(kCannotSolveInequalityType);
    QTest::newRow("regression: x^2 - 1 + √3 > 0")
        << "x^2-1+3R2>0" << true << "" << int(kCannotSolveInequalityType);
    QTest::newRow("x^2 + 1 > 0") << "x^2+1>0" << true << "" << int(kCannotSolveInequalityType);

    // --- Exponential equations: numbers on both sides, decimal and reciprocal bases ---
    // Regression: with a number beside a power on both sides the common
    // factor was never divided out, and "Unable to solve equations of this
    // type." followed; a power cleared from a denominator that left a
    // fraction of numbers, 2^(2x)/2 = 4, was given back.
    QTest::newRow("regression: 5·2^(3x) = 40·2^(x + 4)") << "5*2^(3x)=40*2^(x+4)" << true << "x = 7/2" << 0;
    QTest::newRow("regression: 2^(x - 2) = 4·2^(-x - 1)") << "2^(x-2)=4*2^(-x-1)" << true << "x = 3/2" << 0;
    QTest::newRow("3·2^(3x) = 24·2^(x + 4)") << "3*2^(3x)=24*2^(x+4)" << true << "x = 7/2" << 0;
    QTest::newRow("5·3^(2x) = 45·3^(x + 1)") << "5*3^(2x)=45*3^(x+1)" << true << "x = 3" << 0;
    QTest::newRow("3^(y - 1) = 9·3^(-y - 2)") << "3^(y-1)=9*3^(-y-2)" << true << "y = 1/2" << 0;
    QTest::newRow("5^(x - 1) = 25·5^(-x)") << "5^(x-1)=25*5^(-x)" << true << "x = 3/2" << 0;
    QTest::newRow("2^(3x) = 8·2^(x + 4)") << "2^(3x)=8*2^(x+4)" << true << "x = 7/2" << 0;
    QTest::newRow("9^x·2 = 3^x·4") << "9^x*2=3^x*4" << true << "x = Log((2), 3)" << 0;
    QTest::newRow("2·9^x = 6·3^x") << "2*9^x=6*3^x" << true << "x = 1" << 0;
    QTest::newRow("4·25^x = 20·5^x") << "4*25^x=20*5^x" << true << "x = 1" << 0;
    QTest::newRow("3^(2x) = 2·3^x") << "3^(2x)=2*3^x" << true << "x = Log((2), 3)" << 0;
    // Regression: a decimal base reduced to a fraction whose numerator
    // stood as its primes, (2·3/5)^x, was split into powers of three bases
    // and refused; it is one base, 6/5.
    QTest::newRow("regression: 1.2^x = 3") << "1.2^x=3" << true << "x = Log((3), (6/5))" << 0;
    QTest::newRow("regression: 625·1.2^x = 1296") << "625*(1.2)^x=1296" << true << "x = 4" << 0;
    QTest::newRow("(12/10)^x = 3") << "(12/10)^x=3" << true << "x = Log((3), (6/5))" << 0;
    QTest::newRow("1.2^x = 1.44") << "1.2^x=1.44" << true << "x = 2" << 0;
    QTest::newRow("1.04^x = 2") << "1.04^x=2" << true << "x = Log((2), (26/25))" << 0;
    QTest::newRow("1.08^x = 2") << "1.08^x=2" << true << "x = Log((2), (27/25))" << 0;
    QTest::newRow("1.12^x = 5") << "1.12^x=5" << true << "x = Log((5), (28/25))" << 0;
    QTest::newRow("1000·1.05^x = 2000") << "1000*1.05^x=2000" << true << "x = Log((2), (21/20))" << 0;
    QTest::newRow("0.85^x = 2") << "0.85^x=2" << true << "x = Log((2), (17/20))" << 0;
    QTest::newRow("0.8^x = 2") << "0.8^x=2" << true << "x = Log((2), (4/5))" << 0;
    QTest::newRow("500·0.8^t = 100") << "500*0.8^t=100" << true << "t = Log((1/5), (4/5))" << 0;
    QTest::newRow("0.75^x = 0.5625") << "0.75^x=0.5625" << true << "x = 2" << 0;
    QTest::newRow("1.2^x + 1 = 4") << "1.2^x+1=4" << true << "x = Log((3), (6/5))" << 0;
    // Regression: a base 1/q beside a number, or under an exponent of its
    // own sign, was written 2/2^(-x), whose denominator no step cleared,
    // until "Unable to simplify properly."; the power of 1/q is a power of q.
    QTest::newRow("regression: 2·0.5^(-x) - 2 = 4") << "2*0.5^(-x)-2=4" << true << "x = Log((3), 2)" << 0;
    QTest::newRow("regression: (1/2)^(x - 3) - 4 = 2") << "(1/2)^(x-3)-4=2" << true << "x = -Log((6), 2) + 3" << 0;
    QTest::newRow("regression: 6·0.5^(-x) - 6 = 4") << "6*0.5^(-x)-6=4" << true << "x = Log((5/3), 2)" << 0;
    QTest::newRow("regression: -8 = -(1/2)^(-x)") << "-8=-(1/2)^(-x)" << true << "x = 3" << 0;
    QTest::newRow("regression: 2·(1/4)^(-x) = 4") << "2*(1/4)^(-x)=4" << true << "x = 1/2" << 0;
    QTest::newRow("regression: 8·0.5^(y/2) = 4") << "8*0.5^(y/2)=4" << true << "y = 2" << 0;
    QTest::newRow("regression: 0.2^(1 - x) = 10") << "0.2^(1-x)=10" << true << "x = Log((10), 5) + 1" << 0;
    QTest::newRow("3·(1/3)^(-x) = 27") << "3*(1/3)^(-x)=27" << true << "x = 2" << 0;
    QTest::newRow("4·0.25^(-x) = 64") << "4*0.25^(-x)=64" << true << "x = 2" << 0;
    QTest::newRow("(1/3)^(x - 1) - 5 = 4") << "(1/3)^(x-1)-5=4" << true << "x = -1" << 0;
    // Regression: divided by the power alone on its side, 1 = 2·3^x/2^(x + 1)
    // was multiplied back by the clearing until "Unable to simplify
    // properly."; the number that is its base is divided out instead, and a
    // quotient over a power of one base has its exponents subtracted.
    QTest::newRow("regression: 2^(x + 1) = 2·3^x") << "2^(x+1)=2*3^x" << true << "x = 0" << 0;
    QTest::newRow("regression: 4^(1 - y) = 4·6^y") << "4^(1-y)=4*6^y" << true << "y = 0" << 0;
    QTest::newRow("5^(x + 1) = 5·2^x") << "5^(x+1)=5*2^x" << true << "x = 0" << 0;
    QTest::newRow("9^(1 - x) = 9·6^x") << "9^(1-x)=9*6^x" << true << "x = 0" << 0;
    QTest::newRow("4^(2 - y) = 16·6^y") << "4^(2-y)=16*6^y" << true << "y = 0" << 0;
    QTest::newRow("3^(x + 2) = 3·5^x cannot be solved")
        << "3^(x+2)=3*5^x" << true << "" << int(kCannotSolveEquationType);
    // Regression: these went round until "Unable to simplify properly.":
    // divided by the power alone on its side, the quotient was multiplied
    // back. Their common power divided out, a number is left beside one
    // power, whose logarithm is taken, or two bases that no step makes one.
    QTest::newRow("regression: 4·27^(2x) = 27^(x - 2)") << "4*27^(2x)=27^(x-2)" << true << "x = Log((1/4), 3) - 6/3" << 0;
    QTest::newRow("regression: 3·4^x = (3/4)^(x + 1) cannot be solved")
        << "3*4^x=(3/4)^(x+1)" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: (3/2)^(x + 1) = 3·2^x cannot be solved")
        << "(3/2)^(x+1)=3*2^x" << true << "" << int(kCannotSolveEquationType);
    QTest::newRow("regression: 4·2^x = 4·27^(3x)") << "4*2^x=4*27^(3x)" << true << "x = 0" << 0;
    // Regression: a radical base took the power into its radicand,
    // √(2^(2x + 3)), whose radicand was split and joined again until the
    // guard stopped it; √2 is 2^(1/2), and its power a power of 2.
    QTest::newRow("regression: (√2)^(2x + 3) = 4") << "(2R2)^(2x+3)=4" << true << "x = 1/2" << 0;
    QTest::newRow("(√2)^x = 4") << "(2R2)^x=4" << true << "x = 4" << 0;
    QTest::newRow("(√3)^x = 27") << "(3R2)^x=27" << true << "x = 6" << 0;
    QTest::newRow("(∛2)^(x - 1) = 4") << "(2R3)^(x-1)=4" << true << "x = 7" << 0;
    QTest::newRow("3·(√2)^x = 12") << "3*(2R2)^x=12" << true << "x = 4" << 0;
    QTest::newRow("(√5)^(2x) = 7") << "(5R2)^(2x)=7" << true << "x = Log((7), 5)" << 0;

    // --- A trinomial in a power of a fraction base without a real root ---
    // Regression: (4/9)^x - 4·(2/3)^x + 6 = 0 had its bases split into
    // powers of their primes and was solved in 2^x with powers of 3 for
    // coefficients, complex roots growing until "Unable to simplify
    // properly."; in u = (2/3)^x it is u^2 - 4u + 6, above zero for every u.
    QTest::newRow("regression: (4/9)^x - 4·(2/3)^x + 6 = 0 has no solution")
        << "(4/9)^x-4*(2/3)^x+6=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(4/9)^x - 4·(2/3)^x + 6 = 0 has no solution, no complex numbers")
        << "(4/9)^x-4*(2/3)^x+6=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("regression: (4/9)^x - 2·(2/3)^x + 3 = 0 has no solution")
        << "(4/9)^x-2*(2/3)^x+3=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(4/9)^x - 2·(2/3)^x + 3 = 0 has no solution, no complex numbers")
        << "(4/9)^x-2*(2/3)^x+3=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("(9/4)^x - 4·(3/2)^x + 6 = 0 has no solution")
        << "(9/4)^x-4*(3/2)^x+6=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(4/9)^y - 4(2/3)^y + 6 = 0 has no solution")
        << "(4/9)^y-4(2/3)^y+6=0" << true << "y ∈ ∅" << 0;
    QTest::newRow("-4·(2/3)^x + (4/9)^x + 6 = 0 has no solution")
        << "-4*(2/3)^x+(4/9)^x+6=0" << false << "x ∈ ∅" << 0;
    QTest::newRow("(4/25)^x + (2/5)^x - 2 = 0") << "(4/25)^x+(2/5)^x-2=0" << true << "x = 0" << 0;
    QTest::newRow("(2/3)^(2x) - 4·(2/3)^x + 6 = 0 has no solution")
        << "(2/3)^(2x)-4*(2/3)^x+6=0" << true << "x ∈ ∅" << 0;
    // Whole bases and a base 1/q were solved in 2^x alone, to logarithms of
    // complex numbers; a power of a positive base has real exponents only.
    QTest::newRow("4^x - 4·2^x + 6 = 0 has no solution") << "4^x-4*2^x+6=0" << true << "x ∈ ∅" << 0;
    QTest::newRow("(1/4)^x - 4·(1/2)^x + 6 = 0 has no solution")
        << "(1/4)^x-4*(1/2)^x+6=0" << true << "x ∈ ∅" << 0;

    // No factoring method finds the factor x - 1 of the numerator: the
    // fraction is in lowest terms as far as its parts are factored.
    QTest::newRow("(x^3 - 6x^2 + 8x - 3)/(x - 1)")
        << "(x^3-6x^2+8x-3)/(x-1)" << true
        << "x^3 - 6x^2 + 8x - 3/x - 1" << int(kNoFurtherSimplification);

    // --- A sum of the variable beside the bars ---
    // Regression: (x + 1)·|x| = 6 was refused: its product was multiplied
    // out to |x|·x + |x| = 6, bars in two terms, before the absolute-value
    // steps could divide by the factor beside them.
    QTest::newRow("regression: (x + 1)·|x| = 6") << "(x+1)*|x|=6" << false << "x = 2" << 0;
    QTest::newRow("(x - 1)·|x| = 2") << "(x-1)*|x|=2" << false << "x = 2" << 0;
    QTest::newRow("(x - 1)·|x| = -2") << "(x-1)*|x|=-2" << false << "x = -1" << 0;
    QTest::newRow("(x + 2)·|x| = 3") << "(x+2)*|x|=3" << false << "x = 1" << 0;
    QTest::newRow("(2x + 1)·|x| = 3") << "(2x+1)*|x|=3" << false << "x = 1" << 0;
    QTest::newRow("(x + 1)·|x - 1| = 3") << "(x+1)*|x-1|=3" << false << "x = 2" << 0;
    QTest::newRow("|x|·(x + 1) = 6") << "|x|*(x+1)=6" << false << "x = 2" << 0;
    QTest::newRow("6 = (x + 1)·|x|") << "6=(x+1)*|x|" << false << "x = 2" << 0;
    QTest::newRow("(y + 1)·|y| = 6") << "(y+1)*|y|=6" << false << "y = 2" << 0;
    QTest::newRow("(x + 0.5)·|x| = 3") << "(x+0.5)*|x|=3" << false << "x = 3/2" << 0;
    QTest::newRow("(x + 1)·|x| = 6 with complex numbers") << "(x+1)*|x|=6" << true << "x = 2" << 0;
    QTest::newRow("x·|x + 1| = 2") << "x*|x+1|=2" << false << "x = 1" << 0;
    QTest::newRow("2x·|x| = 8") << "2x*|x|=8" << false << "x = 2" << 0;

    // --- A bracket on both sides ---
    // Regression: (x^2 + x)^2 = 4(x^2 + x) was refused: each side was
    // simplified on its own and multiplied out to a quartic, whose cubic
    // factor no method solves. The right side goes to the left first, where
    // the two terms' common bracket is taken out.
    QTest::newRow("regression: (x^2 + x)^2 = 4(x^2 + x)")
        << "(x^2+x)^2=4(x^2+x)" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("(x^2 - x)^2 = 2(x^2 - x)") << "(x^2-x)^2=2(x^2-x)" << false << "x ∈ {0, 1, 2, -1}" << 0;
    QTest::newRow("(y^2 + 2y)^2 = 3(y^2 + 2y)") << "(y^2+2y)^2=3(y^2+2y)" << false << "y ∈ {0, -2, 1, -3}" << 0;
    QTest::newRow("(x^2 + x)^2 = x^2 + x")
        << "(x^2+x)^2=x^2+x" << false << "x ∈ {0, -1, Root(5, 2) - 1/2, -Root(5, 2) + 1/2}" << 0;
    QTest::newRow("(x^2 + x)^2 = 8(x^2 + x) - 12") << "(x^2+x)^2=8(x^2+x)-12" << false << "x ∈ {2, -3, 1, -2}" << 0;
    QTest::newRow("(x^2 + x)^2 + 2 = 3(x^2 + x)")
        << "(x^2+x)^2+2=3(x^2+x)" << false << "x ∈ {1, -2, Root(5, 2) - 1/2, -Root(5, 2) + 1/2}" << 0;
    QTest::newRow("(x^2 - 2x)^2 = 3(x^2 - 2x) + 4")
        << "(x^2-2x)^2=3(x^2-2x)+4" << false << "x ∈ {Root(5, 2) + 1, -Root(5, 2) + 1, 1}" << 0;
    QTest::newRow("4(x^2 + x) = (x^2 + x)^2")
        << "4(x^2+x)=(x^2+x)^2" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("2(x^2 + x)^2 = 8(x^2 + x)")
        << "2(x^2+x)^2=8(x^2+x)" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    QTest::newRow("-(x^2 + x)^2 = -4(x^2 + x)")
        << "-(x^2+x)^2=-4(x^2+x)" << false << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}" << 0;
    // The bracket moved with its minus keeps its bracket on the left.
    QTest::newRow("(x^2 + x)^2 = 6 - (x^2 + x)") << "(x^2+x)^2=6-(x^2+x)" << false << "x ∈ {1, -2}" << 0;
    // clang-format on
}

void RelationAnswersTest::relationGivesItsAnswer()
{
    QFETCH(QString, text);
    QFETCH(bool, complex);
    QFETCH(QString, answer);
    QFETCH(int, message);
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), complex);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    const QStringList shown = boxes.texts();
    if (!answer.isEmpty())
        QCOMPARE(page.Answer(), answer);
    const Node_Object *problem = page.data->FirstLine()->root;
    const Node_Object *last = page.data->LastLine()->root;
    // An equation that holds for every number is sampled as an inequality's
    // answer is.
    if (message == 0 && (IsInequality(text) || IsIntervalAnswer(answer) ||
                         answer.endsWith(QStringLiteral("∈ R")))) {
        QCOMPARE(IntervalSamples::Failures(problem, last, Variable(text)), QStringList());
    } else if (message == 0 && text.contains(QLatin1Char('=')) &&
               !answer.contains(QStringLiteral("∅"))) {
        // A complex answer, or one of a problem with an even root of a
        // negative number, is put in with complex numbers.
        if (ContainsImaginaryUnit(last) || HoldsEvenRootOfNegativeNumber(problem))
            QCOMPARE(ComplexSubstitution::Failures(problem, last).join("|"), QString());
        else
            QCOMPARE(SubstitutionFailures(problem, last), QStringList());
    }
    // The answer is final: the next Simplify adds no line.
    const int lines = page.data->LastIndex();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
    // A relation that cannot go on says why at its end; the next Simplify
    // says it (again) without a line.
    if (message) {
        QVERIFY2(shown.isEmpty() || shown == QStringList{MessageText(message)},
                 qPrintable(shown.join('|')));
        QCOMPARE(boxes.texts().last(), MessageText(message));
    } else {
        QCOMPARE(shown, QStringList());
    }
}

void RelationAnswersTest::relationGivesItsAnswerWithoutAPage_data()
{
    relationGivesItsAnswer_data();
}

// A problem that no page shows ends at the line a page's problem ends at,
// every step an equality.
void RelationAnswersTest::relationGivesItsAnswerWithoutAPage()
{
    QFETCH(QString, text);
    QFETCH(bool, complex);
    QFETCH(QString, answer);
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), complex);
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    ProblemCommands(*page.data).SimplifyAll();
    EqualityCheck check;
    PagelessRelation problem(Typed(text));
    check.Watch(problem.data);
    ProblemCommands(problem.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    if (!answer.isEmpty())
        QCOMPARE(problem.Answer(), answer);
    QCOMPARE(problem.Answer(), page.Answer());
}

// Ordinary problems whose rules undid each other, or grew their numbers or
// degrees, until the guard stopped them: each ends at its answer, or at the
// message that says what the solving cannot do, as the relations above.
void RelationAnswersTest::ordinaryProblemEndsWithinItsSteps_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("message");
    // For an inequality of complex numbers, the same inequality written in
    // real numbers, where its answer is sampled; empty for the others.
    QTest::addColumn<QString>("realForm");
    // Regression: the number of -(-x + 7) was moved with the sign it has
    // inside the bracket, which gave x - 14 = -7; the variable was then
    // factored out of x - 14 and the fraction multiplied back, in turn.
    QTest::newRow("regression: -(7 - x)/7 = 0") << "-(7-x)/7=0" << true << "x = 7" << 0 << "";
    QTest::newRow("regression: -(1 - x/2) = 0") << "-(1-x/2)=0" << true << "x = 2" << 0 << "";
    // Regression: the root of both sides was taken for the power inside a
    // sum, (-x^2 + 6)^(1/2) = 0, which simplified back.
    QTest::newRow("regression: 3(6 - x^2) = 0")
        << "3(6-x^2)=0" << true << "x ∈ {6^1/2, -6^1/2}" << 0 << "";
    // Regression: x^2 was factored out of 55x^2 - 1, whose number holds no
    // x, and the fraction multiplied back, in turn.
    QTest::newRow("regression: 11x = 5^(-1)/x")
        << "x*11=(5^(-1))/(x)" << true << "x ∈ {1/55^1/2, -1/55^1/2}" << 0 << "";
    // Regression: 10√|x| = x went the absolute-value way, which divided the
    // side by 10 again; the radical is squared first.
    QTest::newRow("regression: √|x| = x/10") << "|x|R2=(x)/(10)" << true << "x ∈ {0, 100}" << 0 << "";
    // Regression: √(2^2·a^2)·√(2a), split off to take 2a out, was joined
    // again, in turn. An inequality with the variable under a radical is
    // not solved; the equation is.
    QTest::newRow("regression: √((a + a)^3) > 5")
        << "((a+a)^3)R2>5" << true << "" << int(kRadicalInequality) << "";
    QTest::newRow("√((2x)^3) = 5") << "((2x)^3)R2=5" << true << "x = 5^2/3/2" << 0 << "";
    // Regression: the check of ±⁶√11 came to ¹²√121 = ⁶√11, whose 121 was
    // not written as 11^2 for the index to be reduced.
    QTest::newRow("regression: √(x·x) = ∛√11")
        << "(x*x)R2=(11R2)R3" << true << "x ∈ {Root(11, 6), -Root(11, 6)}" << 0 << "";
    QTest::newRow("¹²√121") << "121R12" << true << "Root(11, 6)" << 0 << "";
    // Regression: |-x| was taken out of |x| as a common factor, but |x|/|-x|
    // was never reduced, and the quotient was added over its denominator
    // and factored again, one level deeper each time. The equation, with
    // |-x| twice once multiplied out, is of no form solved here.
    QTest::newRow("regression: |-x|·x + |x|") << "|-x|*x+|x|" << true << "|-x|·(x + 1)" << 0 << "";
    QTest::newRow("regression: |-x| + |x|/(x/1) = 8(x·8)")
        << "|-x|+((|x|)/((x)/(1)))=8(x*8)" << true << "" << int(kCannotSolveEquationType) << "";
    // Regression: 11^11, completing the radical of 11, was written as the
    // number 2.85311671e+11, which is not 11^11: the radicals never made
    // 11^12, and each rationalising made longer numbers.
    QTest::newRow("regression: 11/∛∜11 >= a")
        << "(11)/((11R4)R3)>=a" << true << "a ∈ (-∞, Root(11^11, 12)]" << 0 << "";
    // Regression: the sides were raised to the 12th power and the sum of
    // radicals multiplied out for minutes; a polynomial of degree 12 is
    // beyond every method here.
    QTest::newRow("regression: ∛7 + x - ∜5 = ∛∜x")
        << "7R3+x-(5R4)=(xR4)R3" << true << "" << int(kCannotSolveEquationType) << "";
    // Regression: the fourth power of -5000x + 14999 gave a quartic with
    // coefficients past the whole numbers held exactly, which the factoring
    // trials went round on until the guard stopped them.
    QTest::newRow("regression: ∜x + 0.1^3 + (6x - 6) - x = 9")
        << "xR4+(0.1^3)+(6x-6)-x=9" << true << "" << int(kCannotSolveEquationType) << "";
    // Regression: the bars of √5·i were never taken off, and a sum that held
    // them asked for another pass without end; the inequality was split
    // into cases of i and answered with no solution.
    QTest::newRow("regression: |√(-5)| > x")
        << "|(-5)R2|>x" << true << "x ∈ (-∞, Root(5, 2))" << 0 << "5R2>x";
    QTest::newRow("regression: |√(-5)| - 8") << "|(-5)R2|-8" << true << "Root(5, 2) - 8" << 0 << "";
    QTest::newRow("regression: |∜(-12)| = 8y + 8")
        << "|(-12)R4|=8y+8" << true << "y = 12^1/4 - 8/8" << 0 << "";
    QTest::newRow("regression: |∜(-12)| > x")
        << "|(-12)R4|>x" << true << "x ∈ (-∞, 12^1/4)" << 0 << "12R4>x";
    QTest::newRow("|∜(-4)| > x") << "|(-4)R4|>x" << true << "x ∈ (-∞, Root(2, 2))" << 0 << "2R2>x";
    // Regression: ∛|x| was completed by ∛(|x|^2), whose bars the power
    // rules took off; ∛|x|·∛(x^2) is no cube under its root, and each
    // rationalising made the next. An odd root of an absolute value is left
    // in the denominator; the equation squares it away.
    QTest::newRow("regression: x/∛|x|")
        << "(x)/(|x|R3)" << true << "x/Root(|x|, 3)" << int(kNoFurtherSimplification) << "";
    QTest::newRow("1/∛|x| = 2") << "1/(|x|R3)=2" << true << "x ∈ {1/8, -1/8}" << 0 << "";
    // Regression: the primes of 36 under √(36x), bracketed as one factor,
    // were taken out of their bracket and grouped into it again, which
    // repeated a line and stopped at "Unable to simplify properly".
    QTest::newRow("regression: √(36x)") << "(36x)R2" << true << "6Root(x, 2)" << 0 << "";
    QTest::newRow("regression: √(100x)") << "(100x)R2" << true << "10Root(x, 2)" << 0 << "";
    QTest::newRow("regression: √(144x)") << "(144x)R2" << true << "12Root(x, 2)" << 0 << "";
    QTest::newRow("regression: √(196x)") << "(196x)R2" << true << "14Root(x, 2)" << 0 << "";
    QTest::newRow("regression: √(225x)") << "(225x)R2" << true << "15Root(x, 2)" << 0 << "";
    QTest::newRow("regression: ∛(216x)") << "(216x)R3" << true << "6Root(x, 3)" << 0 << "";
    QTest::newRow("regression: ∜(1296x)") << "(1296x)R4" << true << "6Root(x, 4)" << 0 << "";
    QTest::newRow("√(36x·y)") << "(36x*y)R2" << true << "6Root(x·y, 2)" << 0 << "";
    QTest::newRow("√(x·36)") << "(x*36)R2" << true << "6Root(x, 2)" << 0 << "";
    QTest::newRow("√(72x)") << "(72x)R2" << true << "6Root(2x, 2)" << 0 << "";
    QTest::newRow("√(4·9·x)") << "(4*9*x)R2" << true << "6Root(x, 2)" << 0 << "";
    QTest::newRow("√(36x) = 12") << "(36x)R2=12" << true << "x = 4" << 0 << "";
    // Regression: the numerator left alone by its fraction's reduction kept
    // the factoring that served the reduction, and its common factor was
    // taken out and multiplied back in turn.
    QTest::newRow("regression: (2b + 6)/(b/b) = 8") << "(2b+6)/(b/b)=8" << true << "b = 1" << 0 << "";
    QTest::newRow("regression: 6a + 1 = (3a + 6)/(a/a)")
        << "6a+1=(3a+6)/((a)/(a))" << true << "a = 5/3" << 0 << "";
    QTest::newRow("regression: (3x - 6)/(-1) + x - 5")
        << "(3x-6)/(-1)+x-5" << true << "-2x + 1" << 0 << "";
    QTest::newRow("(4b + 8)/(b/b) = 12") << "(4b+8)/(b/b)=12" << true << "b = 1" << 0 << "";
    QTest::newRow("(6x + 9)/(x/x) = 3") << "(6x+9)/(x/x)=3" << true << "x = -1" << 0 << "";
    // Regression: a denominator dropped under a minus left a sum with a minus
    // of its own, -(4√a + 15) written -4√a + 15, and turning both sides
    // flipped its terms under that minus, --4√a - 15, back and forth.
    QTest::newRow("regression: -3.75 - √a <= 0")
        << "-3.75-(aR2)<=0" << true << "" << int(kRadicalInequality) << "";
    QTest::newRow("regression: x + (-x) - 2.4x > x")
        << "x+(-x)-(2.4*x)>x" << true << "x ∈ (-∞, 0)" << 0 << "";
    QTest::newRow("regression: |11/b| = b") << "|((11)/(b))|=b" << true << "b = 11^1/2" << 0 << "";
    QTest::newRow("x + (-x) - 1.5x < x") << "x+(-x)-(1.5*x)<x" << true << "x ∈ (0, ∞)" << 0 << "";
    QTest::newRow("-2.5 - x <= 0") << "-2.5-x<=0" << true << "x ∈ [-5/2, ∞)" << 0 << "";
    QTest::newRow("(-x - 3)/4 = 0") << "(-x-3)/4=0" << true << "x = -3" << 0 << "";
    // Regression: the square of ∛x completing the cubes of a denominator
    // was written x^(2/3), which never met the denominator's ∛x, so each
    // rationalising made the next. Written ∛(x^2) it makes x + 1; the
    // equation left, x^(2/3) - ∛x - 2x - 1 = 0, is of no form solved here.
    QTest::newRow("regression: 1/(∛x + 1)")
        << "1/(xR3+1)" << true << "x^2/3 - Root(x, 3) + 1/x + 1" << 0 << "";
    QTest::newRow("1/(∛x - 1)") << "1/(xR3-1)" << true << "x^2/3 + Root(x, 3) + 1/x - 1" << 0 << "";
    // Regression: the product rules put the number of √(x^2·2) first and
    // the radical its removable x^2 first again, in turn.
    QTest::newRow("regression: √((x^2)·2)") << "((x^2)*2)R2" << true << "x·Root(2, 2)" << 0 << "";
    QTest::newRow("regression: √(x^2·2)") << "(x^2*2)R2" << true << "x·Root(2, 2)" << 0 << "";
    QTest::newRow("√(2x^2)") << "(2x^2)R2" << true << "x·Root(2, 2)" << 0 << "";
    QTest::newRow("√(x·y^2)") << "(x*y^2)R2" << true << "y·Root(x, 2)" << 0 << "";
    // Regression: x^2 times a coefficient of numbers was multiplied out by
    // the sides' simplification and the x^2 factored out again, in turn.
    // With complex numbers its roots are imaginary, as those of x^2 = -4.
    QTest::newRow("regression: x^2·(2 - √15) = 6")
        << "x^2*(2-(15R2))=6" << true
        << "x ∈ {6^1/2·(Root(15, 2) + 2)^1/2/11^1/2·i, -6^1/2·(Root(15, 2) + 2)^1/2/11^1/2·i}"
        << 0 << "";
    // Regression: without complex numbers its right side, a negative number
    // with a radical in it, was taken for no number, and the root of both
    // sides left the root of a negative number without the message.
    QTest::newRow("regression: x^2·(2 - √15) = 6, no complex numbers")
        << "x^2*(2-(15R2))=6" << false << "" << int(kComplexNumbersOff) << "";
    QTest::newRow("x^2·(1 - √2) = 3, no complex numbers")
        << "x^2*(1-(2R2))=3" << false << "" << int(kComplexNumbersOff) << "";
    QTest::newRow("x^4·(2 - √15) = 6, no complex numbers")
        << "x^4*(2-(15R2))=6" << false << "" << int(kComplexNumbersOff) << "";
    QTest::newRow("x^2·(√15 - 2) = 6, no complex numbers")
        << "x^2*((15R2)-2)=6" << false
        << "x ∈ {6^1/2·(Root(15, 2) + 2)^1/2/11^1/2, -6^1/2·(Root(15, 2) + 2)^1/2/11^1/2}" << 0
        << "";
    QTest::newRow("x^3·(2 - √15) = 6")
        << "x^3*(2-(15R2))=6" << true << "x = -6^1/3·(Root(15, 2) + 2)^1/3/11^1/3" << 0
        << "";
    // Regression: two sides without the variable, one of them imaginary,
    // were switched back and forth; as 1 < √(-5) they stay as they are.
    QTest::newRow("regression: x/x < √(-5)")
        << "(x)/(x)<(-5)R2" << true << "1 < Root(5, 2)·i" << int(kNoFurtherSolution) << "";
    QTest::newRow("x - x < √(-5)")
        << "x-x<(-5)R2" << true << "0 < Root(5, 2)·i" << int(kNoFurtherSolution) << "";
    QTest::newRow("regression: |b| = 8^(-1)/b") << "|b|=(8^(-1))/b" << true << "b = 1/2^3/2" << 0 << "";
    // Regression: the check of x = 10^(2/3) kept √(10^(2/3)) a radical under
    // the fraction bar, and 10^(4/3) over it shared no power of 10 with it:
    // the common factor 10 was taken out and the fraction added back, one
    // level deeper each time. Its radicand a fractional power, the radical
    // is one as well, 10^(1/3).
    QTest::newRow("regression: -x^2/√x = 10") << "-x^2/(xR2)=10" << true << "x ∈ ∅" << 0 << "";
    QTest::newRow("regression: ∛∛(y/3.75) = y")
        << "(((y)/(3.75))R3)R3=y" << true << "y ∈ {0, 152^1/4/15^9/8, -152^1/4/15^9/8}" << 0
        << "";
    // Regression: the denominator's cubes were completed with x^(2/3) and
    // rationalised again and again, the exponents growing for minutes. Its
    // equation, -3x^2 + x·∛x - x^(2/3) - 2 = 0, is of no form solved here;
    // it has no real root.
    QTest::newRow("regression: x/(-x - ∛x) = 2")
        << "(x)/(-x-(xR3))=2" << true << "" << int(kCannotSolveEquationType) << "";
    QTest::newRow("regression: x/(∛x + 1) = 2")
        << "(x)/(xR3+1)=2" << true << "" << int(kCannotSolveEquationType) << "";
    // Regression: ∜B completing a denominator's fourth root, B a sum, was
    // joined with it as ∜(B·B^3), whose cube was multiplied out before the
    // root could be taken; each rationalising made a longer sum.
    QTest::newRow("regression: ∜(√2 + 11) = ∜(3/a)")
        << "(2R2+11)R4=(3/a)R4" << true << "a = -3(Root(2, 2) - 11)/119" << 0 << "";
    QTest::newRow("∜(√3 + 7) = ∜(5/a)")
        << "(3R2+7)R4=(5/a)R4" << true << "a = -5(Root(3, 2) - 7)/46" << 0 << "";
    QTest::newRow("∜(∛2 + 1) = ∜(2/a)")
        << "(2R3+1)R4=(2/a)R4" << true << "a = 2(Root(4, 3) - Root(2, 3) + 1)/3" << 0 << "";
    QTest::newRow("⁶√(√2 + 11) = ⁶√(3/a)")
        << "(2R2+11)R6=(3/a)R6" << true << "a = -3(Root(2, 2) - 11)/119" << 0 << "";
    QTest::newRow("1/∛(√x + 1)") << "1/((xR2+1)R3)" << true << "1/(Root(x, 2) + 1)^1/3" << 0 << "";
    // Regression: the check of a root with nested radicals multiplied the
    // fourth power of its sum out into hundreds of terms, for minutes on a
    // page; that relation is judged by the values of its sides.
    QTest::newRow("regression: (5x + x·0.5 + √x)^4 = 8")
        << "(5(x)+(x*0.5)+(xR2))^4=8" << true
        << "x = 448^1/4 - Root(3528^1/4 + 16, 2) + 4/242" << 0 << "";
    QTest::newRow("(3x + x·0.5 + √x)^4 = 2")
        << "(3(x)+(x*0.5)+(xR2))^4=2" << true
        << "x = 282^1/4 - Root(2242^1/4 + 16, 2) + 4/98" << 0 << "";
    QTest::newRow("(5x + √x)^4 = 8")
        << "(5(x)+(xR2))^4=8" << true << "x = 108^1/4 - Root(208^1/4 + 1, 2) + 1/50" << 0 << "";
    QTest::newRow("(x + √x)^3 = 8") << "(x+xR2)^3=8" << true << "x = 1" << 0 << "";
    // Regression: √(x^2) beside ∜5 kept the denominator's ∜5 from being
    // joined with the ∜125 that completed it, and each rationalising
    // multiplied by ∜125 again. The quadratic that squaring leaves, whose
    // coefficients hold fourth roots, is of no form solved here.
    QTest::newRow("regression: (∜1.2 - x/5 + 5)/√(x^2) = 12")
        << "(1.2R4-((x)/(5))+(5))/((x^2)R2)=12" << true
        << "" << int(kCannotSolveEquationType) << "";
    QTest::newRow("(∜1.5 - x/3 + 2)/√(x^2) = 5")
        << "(1.5R4-((x)/(3))+(2))/((x^2)R2)=5" << true << "" << int(kCannotSolveEquationType) << "";
    QTest::newRow("(∜2 + x)/√(x^2) = 3")
        << "(2R4+x)/((x^2)R2)=3" << true << "x ∈ {Root(2, 4)/2, -Root(2, 4)/4}" << 0 << "";
    QTest::newRow("(∜3 - x)/√(x^2) = 2")
        << "(3R4-x)/((x^2)R2)=2" << true << "x ∈ {Root(3, 4)/3, -Root(3, 4)}" << 0 << "";
    // Regression: the check of ±1/(2√3) came to ∛(2·2^2·3·√3) under a bar,
    // whose 2 and 2^2 were never one power of 2: the cube root was
    // rationalised in a circle and the command ended with neither answer nor
    // message.
    QTest::newRow("regression: ∛(x/12) = x") << "(x/12)R3=x" << true << "x ∈ {0, 1/23^1/2, -1/23^1/2}" << 0 << "";
    QTest::newRow("∛(x/2) = x") << "(x/2)R3=x" << true << "x ∈ {0, 1/2^1/2, -1/2^1/2}" << 0 << "";
    QTest::newRow("∛(x/3) = x") << "(x/3)R3=x" << true << "x ∈ {0, 1/3^1/2, -1/3^1/2}" << 0 << "";
    QTest::newRow("∛(x/4) = x") << "(x/4)R3=x" << true << "x ∈ {0, 1/2, -1/2}" << 0 << "";
    QTest::newRow("∛(x/18) = x") << "(x/18)R3=x" << true << "x ∈ {0, 1/32^1/2, -1/32^1/2}" << 0 << "";
    QTest::newRow("∛(x/27) = x") << "(x/27)R3=x" << true << "x ∈ {0, 1/3^3/2, -1/3^3/2}" << 0 << "";
    QTest::newRow("∛(2x/3) = x") << "(2x/3)R3=x" << true << "x ∈ {0, 2^1/2/3^1/2, -2^1/2/3^1/2}" << 0 << "";
    // Regression: an absolute value under an odd power, refused by its
    // path, had its coefficient divided out, 4|x|^3 = x → |x|^3 = x/4, and
    // the denominator cleared again, until the guard stopped the circle; the
    // refusal ends the solving at the relation it refused.
    QTest::newRow("regression: |x|^3 = x/4") << "|x|^3=x/4" << true << "2^2·|x|^3 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x|^3 = x/9") << "|x|^3=x/9" << true << "3^2·|x|^3 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x|^3 = -x/4") << "|x|^3=-x/4" << true << "2^2·|x|^3 = -x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x - 1|^3 = x/4") << "|x-1|^3=x/4" << true << "2^2·|x - 1|^3 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x|^3 = x/2") << "|x|^3=x/2" << true << "2|x|^3 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("x/4 = |x|^3") << "x/4=|x|^3" << true << "x = 2^2·|x|^3" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x|^3 + 1 = x/4") << "|x|^3+1=x/4" << true << "4|x|^3 + 4 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|x|^5 = x") << "|x|^5=x" << true << "|x|^5 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("2|x|^3 = x") << "2|x|^3=x" << true << "2|x|^3 = x" << int(kCannotSolveInequality) << "";
    QTest::newRow("|2x|^3 = x") << "|2x|^3=x" << true << "|2x|^3 = x" << int(kCannotSolveInequality) << "";
    // An even power of an absolute value is the power of its content.
    QTest::newRow("|x|^2 = 4") << "|x|^2=4" << true << "x ∈ {2, -2}" << 0 << "";
    QTest::newRow("|x|^4 = x/4") << "|x|^4=x/4" << true << "x ∈ {0, 1/2^2/3}" << 0 << "";
    // A number on the other side: the power goes first.
    QTest::newRow("|x|^3 = 8") << "|x|^3=8" << true << "x ∈ {2, -2}" << 0 << "";
    // Regression: the check of each root, with a square (or its reciprocal)
    // of a sum holding nested radicals, multiplied it out for hundreds of
    // lines; such a relation is judged by the values of its sides.
    QTest::newRow("regression: √(8·11)/(5·3 + 0.25 - (4x - 9)) = x^(-2)")
        << "((8(11))R2)/(5(3)-(-0.25)-(4x-9))=(x^(-2))" << true << "x ∈ {Root(22(3104Root(22, 2) + 256), 2) - 16Root(22, 2)/352, -Root(22(3104Root(22, 2) + 256), 2) + 16Root(22, 2)/352}" << 0 << "";
    QTest::newRow("√(8·7)/(5·3 + 0.25 - (4x - 9)) = x^(-2)")
        << "((8(7))R2)/(5(3)-(-0.25)-(4x-9))=(x^(-2))" << true << "x ∈ {Root(14(3104Root(14, 2) + 256), 2) - 16Root(14, 2)/224, -Root(14(3104Root(14, 2) + 256), 2) + 16Root(14, 2)/224}" << 0 << "";
    QTest::newRow("√(2·11)/(24 - 4x) = x^(-2)")
        << "((2(11))R2)/(24-4x)=(x^(-2))" << true << "x ∈ {Root(22(96Root(22, 2) + 16), 2) - 4Root(22, 2)/44, -Root(22(96Root(22, 2) + 16), 2) + 4Root(22, 2)/44}" << 0 << "";
    QTest::newRow("regression: ((4√(x/2)·x/x - x·x/(2x))^2·x)/x = 1/2")
        << "(((4*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << true << "x ∈ {-2Root(2, 2) + Root(-128Root(2, 2) + 1024, 2) + 32/2, -2Root(2, 2) - Root(-128Root(2, 2) + 1024, 2) + 32/2, 2Root(2, 2) + Root(128Root(2, 2) + 1024, 2) + 32/2}" << 0 << "";
    QTest::newRow("((3√(x/2)·x/x - x·x/(2x))^2·x)/x = 1/2")
        << "(((3*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << true << "x ∈ {-2Root(2, 2) + Root(-72Root(2, 2) + 324, 2) + 18/2, -2Root(2, 2) - Root(-72Root(2, 2) + 324, 2) + 18/2, 2Root(2, 2) + Root(72Root(2, 2) + 324, 2) + 18/2}" << 0 << "";
    QTest::newRow("((4√(x/2)·x/x - x·x/(2x))^2·x)/x = 2")
        << "(((4*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=2" << true << "x ∈ {-4Root(2, 2) + Root(-256Root(2, 2) + 1024, 2) + 32/2, -4Root(2, 2) - Root(-256Root(2, 2) + 1024, 2) + 32/2, 4Root(2, 2) + Root(256Root(2, 2) + 1024, 2) + 32/2}" << 0 << "";
    // clang-format on
}

void RelationAnswersTest::ordinaryProblemEndsWithinItsSteps()
{
    QFETCH(QString, realForm);
    if (realForm.isEmpty()) {
        relationGivesItsAnswer();
        return;
    }
    QFETCH(QString, text);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(page.Answer(), answer);
    QCOMPARE(boxes.texts(), QStringList());
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    const std::unique_ptr<Node_Object, void (*)(Node_Object *)> real(
        ParseLine(Typed(realForm), &scratch), &Node_Object::DeleteSubtree);
    QVERIFY(real);
    QCOMPARE(IntervalSamples::Failures(real.get(), page.data->LastLine()->root, Variable(text)),
             QStringList());
}

void RelationAnswersTest::ordinaryProblemEndsWithinItsStepsWithoutAPage_data()
{
    ordinaryProblemEndsWithinItsSteps_data();
}

void RelationAnswersTest::ordinaryProblemEndsWithinItsStepsWithoutAPage()
{
    relationGivesItsAnswerWithoutAPage();
}

// Relations whose hidden lines differ from one visibility level to another:
// Simplify all ends at the same answer at each, without the guard stopping
// a loop of passes.
void RelationAnswersTest::relationGivesItsAnswerAtEveryVisibility_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    // Regression: at None the checks of ⁶√11 and -⁶√11 came to the same
    // hidden lines, ¹²√121 = ⁶√11 and 0 = 0, which the guard took for a loop
    // going round.
    QTest::newRow("regression: √(x·x) = ∛√11")
        << "(x*x)R2=(11R2)R3" << "x ∈ {Root(11, 6), -Root(11, 6)}";
    QTest::newRow("√(x·x) = 2") << "(x*x)R2=2" << "x ∈ {2, -2}";
    QTest::newRow("√(x^2) = 3") << "(x^2)R2=3" << "x ∈ {3, -3}";
    QTest::newRow("(x^2 - 2x + 1)(x + 2) > 0") << "(x^2-2x+1)(x+2)>0" << "x ∈ (-2, 1) ∪ (1, ∞)";
    QTest::newRow("(√(x + 1))^2·x^2 > 0") << "((x+1)R2)^2*x^2>0" << "x ∈ (-1, 0) ∪ (0, ∞)";
    QTest::newRow("(√x)^2 = x") << "(xR2)^2=x" << "x ∈ [0, ∞)";
    // Exponential equations whose sides are settled quietly or shown step
    // by step, as the level asks.
    QTest::newRow("4^x + 3·2^x - 10 = 0") << "4^x+3*2^x-10=0" << "x = 1";
    QTest::newRow("(3/4)^x = 64/27") << "(3/4)^x=64/27" << "x = -3";
    QTest::newRow("(1/4)^x = 1/4") << "(1/4)^x=1/4" << "x = 1";
    QTest::newRow("6·2^x = 6") << "6*2^x=6" << "x = 0";
    QTest::newRow("27(x + 1)^3 = 1") << "27(x+1)^3=1" << "x = -2/3";
    QTest::newRow("5^x = √5") << "5^x=5R2" << "x = 1/2";
    // Absolute values beside the variable, a number times a bracket beside a
    // fraction, radicals in inequalities and denominators.
    QTest::newRow("x^2/2 - x + 6(2x - 4) = 0") << "x^2/2-x+6(2x-4)=0" << "x ∈ {-24, 2}";
    QTest::newRow("x^2/3 - x + 2(x - 3) >= 0") << "x^2/3-x+2(x-3)>=0" << "x ∈ (-∞, -6] ∪ [3, ∞)";
    QTest::newRow("1/(x + √2) > 0") << "1/(x+2R2)>0" << "x ∈ (-Root(2, 2), ∞)";
    QTest::newRow("x^2 > √2") << "x^2>2R2" << "x ∈ (-∞, -2^1/4) ∪ (2^1/4, ∞)";
    QTest::newRow("x > |x|/2") << "x>|x|/2" << "x ∈ (0, ∞)";
    QTest::newRow("20|a|/|a^2| = 8") << "20|a|/|a^2|=8" << "a ∈ {5/2, -5/2}";
    // Two bases, the power they share divided out.
    QTest::newRow("6^x = 3^(x - 3)") << "6^x=3^(x-3)" << "x = Log((1/27), 2)";
    QTest::newRow("2·10^x = 5^x") << "2*10^x=5^x" << "x = -1";
    QTest::newRow("6^(x + 3) = 2^(x + 3)") << "6^(x+3)=2^(x+3)" << "x = -3";
    QTest::newRow("4·3^x = 4") << "4*3^x=4" << "x = 0";
    QTest::newRow("2^x > 3") << "2^x>3" << "x ∈ (Log((3), 2), ∞)";

    // A bracket on both sides moved to the left, and a sum beside the bars.
    QTest::newRow("(x^2 + x)^2 = 4(x^2 + x)")
        << "(x^2+x)^2=4(x^2+x)" << "x ∈ {0, -1, Root(17, 2) - 1/2, -Root(17, 2) + 1/2}";
    QTest::newRow("(x^2 + x)^2 = x^2 + x")
        << "(x^2+x)^2=x^2+x" << "x ∈ {0, -1, Root(5, 2) - 1/2, -Root(5, 2) + 1/2}";
    QTest::newRow("(x^2 + x)^2 = 8(x^2 + x) - 12") << "(x^2+x)^2=8(x^2+x)-12" << "x ∈ {2, -3, 1, -2}";
    QTest::newRow("(x + 1)·|x| = 6") << "(x+1)*|x|=6" << "x = 2";
    // clang-format on
}

void RelationAnswersTest::relationGivesItsAnswerAtEveryVisibility()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    for (int level :
         {kVisibilityNone, kVisibilityLow, kVisibilityMedium, kVisibilityHigh, kVisibilityAll}) {
        EqualityCheck check;
        TestSupport::MessageBoxRecorder boxes;
        RelationProblem page(Typed(text));
        page.data->EditSettings().visibilityLevel = level;
        check.Watch(*page.data);
        ProblemCommands(*page.data).SimplifyAll();
        const QByteArray where = QByteArray("at visibility ") + QByteArray::number(level);
        QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
        QVERIFY2(check.record.cycles == 0, where.constData());
        QVERIFY2(check.record.boundHits == 0, where.constData());
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('|')));
        // The form of a value may differ with the level (11^(1/6) at High),
        // never the value.
        const Node_Object *problem = page.data->FirstLine()->root;
        const Node_Object *last = page.data->LastLine()->root;
        if (level == kVisibilityMedium)
            QCOMPARE(page.Answer(), answer);
        if (IsInequality(text) || IsIntervalAnswer(answer))
            QCOMPARE(IntervalSamples::Failures(problem, last, Variable(text)), QStringList());
        else
            QCOMPARE(SubstitutionFailures(problem, last), QStringList());
    }
}

// A relation of two letters solved for the one the user picks, with and
// without a page: the other letter stays in the answer, which holds at
// several of its values.
void RelationAnswersTest::relationInOneOfItsLetters_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("answer");
    // Regression: g·x - x^2 + 8x - 13 = 0 ended at the message that it
    // cannot be solved; g·x + 8x is (g + 8)·x, and the trinomial goes
    // through the quadratic formula.
    QTest::newRow("regression: g·x = (x - 4)^2 - 3")
        << "g*x=(x-4)^2-3" << "x"
        << "x ∈ {g + Root(g^2 + 16g + 12, 2) + 8/2, g - Root(g^2 + 16g + 12, 2) + 8/2}";
    QTest::newRow("x^2 + a·x + 2x = 1")
        << "x^2+a*x+2x=1" << "x"
        << "x ∈ {-a + Root(a^2 + 4a + 8, 2) - 2/2, -a + Root(a^2 + 4a + 8, 2) + 2/2}";
    QTest::newRow("x^2 + g·x + 1 = 0")
        << "x^2+g*x+1=0" << "x"
        << "x ∈ {-g + Root((g - 2)·(g + 2), 2)/2, -g + Root((g - 2)·(g + 2), 2)/2}";
    // Regression: multiplied out and factored back until the guard stopped
    // it; the variable times its coefficient is divided by the coefficient.
    QTest::newRow("regression: x·(a + 1) = 1") << "x*(a+1)=1" << "x" << "x = 1/a + 1";
    QTest::newRow("regression: x·(2a - 3) = y") << "x*(2*a-3)=y" << "x" << "x = y/2a - 3";
    // Regression: an answer holding another letter went unchecked, and
    // x = 0 stayed although it divides by zero.
    QTest::newRow("regression: 2y^2·√x/x = 1") << "2*y^2*(xR2)/x=1" << "x" << "x = 4y^4";
    QTest::newRow("regression: y·∛x/x = 1/2")
        << "y*(xR3)/x=1/2" << "x" << "x ∈ {2^3/2·y^3/2, -2^3/2·y^3/2}";
    QTest::newRow("|x - y| = 2") << "|x-y|=2" << "x" << "x ∈ {y + 2, y - 2}";
    // Regression: 2y·x^2 was written as (2y)·x^2 and taken apart again.
    QTest::newRow("regression: 2y·x^2 - 2x - 1 = 0")
        << "2*y*x^2-2*x-1=0" << "x"
        << "x ∈ {Root(2y + 1, 2) + 1/2y, -Root(2y + 1, 2) + 1/2y}";
    // clang-format on
}

void RelationAnswersTest::relationInOneOfItsLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, variable);
    QFETCH(QString, answer);
    const SolvedWithAndWithoutPage run(text, variable);
    run.VerifyAnswer(answer);
    if (QTest::currentTestFailed())
        return;
    const Data &data = *run.page.data;
    QCOMPARE(SubstitutionFailures(data.FirstLine()->root, data.LastLine()->root), QStringList());
}

// An absolute value of the variable whose cases leave another letter in the
// answer: |x| = B splits into x = B and -x = B, which hold only where B is
// not negative. Each value is checked by substitution, with and without a
// page; its check comes to a relation of the other letter that holds
// exactly where the problem does at that value, and step by step the pupil
// gets the check's verdicts.
void RelationAnswersTest::absoluteValueAnswerInAnotherLetterIsChecked_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("verdicts");
    const QList<int> somewhere{kCheckNotApplicable, kMoreSolutionsToCheck,
                               kCheckNotApplicable, kAllSolutionsChecked};
    // Regression: x stood inside the bars only, so the values went
    // unchecked, and x = ±1/(4y) was given for y <= 0 too.
    QTest::newRow("regression: 4y·|x| = 1") << "4y*|x|=1" << "x" << "x ∈ {1/4y, -1/4y}" << somewhere;
    QTest::newRow("regression: |x|·(2y) = 3") << "|x|*(2y)=3" << "x" << "x ∈ {3/2y, -3/2y}" << somewhere;
    QTest::newRow("regression: |x|/y = 2") << "|x|/y=2" << "x" << "x ∈ {2y, -2y}" << somewhere;
    QTest::newRow("regression: |x| = y") << "|x|=y" << "x" << "x ∈ {y, -y}" << somewhere;
    QTest::newRow("3|x| = 2y + 1") << "3|x|=2y+1" << "x" << "x ∈ {2y + 1/3, -2y + 1/3}" << somewhere;
    QTest::newRow("|2x - 1| = y") << "|2x-1|=y" << "x" << "x ∈ {y + 1/2, -y - 1/2}" << somewhere;
    QTest::newRow("|x - y| = 2 holds for every y")
        << "|x-y|=2" << "x" << "x ∈ {y + 2, y - 2}"
        << QList<int>{kCheckedSolutionValid, kMoreSolutionsToCheck,
                      kCheckedSolutionValid, kAllSolutionsChecked};
    // Regression: x ∈ {-y^2 - 1, y^2 + 1} was the answer, true for no y.
    QTest::newRow("regression: |x| = -y^2 - 1 has no solution")
        << "|x|=-y^2-1" << "x" << "x ∈ ∅"
        << QList<int>{kCheckedSolutionNotValid, kSolutionSetUpdated, kMoreSolutionsToCheck,
                      kCheckedSolutionNotValid, kSolutionSetUpdated};
    // clang-format on
}

void RelationAnswersTest::absoluteValueAnswerInAnotherLetterIsChecked()
{
    QFETCH(QString, text);
    QFETCH(QString, variable);
    QFETCH(QString, answer);
    QFETCH(QList<int>, verdicts);
    SolvedWithAndWithoutPage run(text, variable);
    run.VerifyAnswer(answer);
    if (QTest::currentTestFailed())
        return;
    RelationProblem &page = run.page;
    TestSupport::MessageBoxRecorder &boxes = run.boxes;

    // Each value named by the answer the check kept, against its condition.
    const Node_Object *problem = page.data->FirstLine()->root;
    const std::vector<const Node_Object *> values = AnswerValues(page.data->LastLine()->root);
    const std::vector<const Node_Object *> conditions = CheckedConditions(*page.data);
    QStringList letters;
    Node_Object::CollectLiteralNames(problem, letters);
    letters.removeAll(variable);
    QCOMPARE(letters.size(), 1);
    const QString other = letters.front();
    if (!values.empty())
        QCOMPARE(conditions.size(), values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        int decided = 0;
        for (double t = -4.93; t < 5.0; t += 0.41) {
            EqualityCheck::Point point{{other, t}};
            const int condition = EqualityCheck::HoldsAt(conditions[k], point);
            point.insert(variable, EqualityCheck::EvaluateAt(values[k], point));
            const int holds = EqualityCheck::HoldsAt(problem, point);
            if (condition < 0 || holds < 0)
                continue;
            ++decided;
            QVERIFY2(condition == holds,
                     qPrintable(QStringLiteral("%1 = %2 at %3 = %4")
                                    .arg(variable, AnswerText::Write(values[k]), other)
                                    .arg(t)));
        }
        QVERIFY(decided > 10);
    }

    // Step by step, the pupil gets the check's verdicts.
    boxes.clear();
    RelationProblem steps(Typed(text));
    steps.data->SetSolveFor(variable);
    for (int i = 0, lines = -1; i < 60 && steps.data->LastIndex() != lines; ++i) {
        lines = steps.data->LastIndex();
        ProblemCommands(*steps.data).Simplify();
    }
    QStringList expected;
    for (int code : verdicts)
        expected << MessageText(code);
    // The Simplify that found nothing more to do says so last.
    expected << MessageText(kNoFurtherSolution);
    QCOMPARE(boxes.texts(), expected);
}

// Without complex numbers an even root of a negative number is left as
// typed, with no line of its own (not even one that hides its index 2), and
// every Simplify says why.
void RelationAnswersTest::nonRealRadicalStaysAsTyped_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::newRow("√(-3)") << "(-3)R2";
    QTest::newRow("∜(-5)") << "(-5)R4";
    // clang-format on
}

void RelationAnswersTest::nonRealRadicalStaysAsTyped()
{
    QFETCH(QString, text);
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), false);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    ProblemCommands(*page.data).Simplify();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(page.data->LastIndex(), 0);
    const QString reason = MessageText(kComplexNumbersOff);
    QCOMPARE(boxes.texts(), (QStringList{reason, reason}));
}

void RelationAnswersTest::rootCasesKeepPace_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("visibility");
    // The lines shown after the typed one, as AnswerText writes them.
    QTest::addColumn<QStringList>("shown");
    // Regression: the root of both sides left its cases unsettled, and the
    // first went on to x - 1 = 2 while the second still read
    // x - 1 = -(2^2)^1/2. Settled at once, both cases move their 1 in the
    // same step, as a product's zeros do.
    QTest::newRow("regression: (x - 1)^2 = 4")
        << "(x-1)^2=4" << int(kVisibilityMedium)
        << QStringList{"x = 3; x = -1", "x ∈ {3, -1}"};
    QTest::newRow("4 = (x - 1)^2")
        << "4=(x-1)^2" << int(kVisibilityMedium)
        << QStringList{"3 = x; -1 = x", "x ∈ {3, -1}"};
    // At High each step of the two cases is a line of its own.
    QTest::newRow("(x - 1)^2 = 4 at High")
        << "(x-1)^2=4" << int(kVisibilityHigh)
        << QStringList{"x - 1 = 4^1/2; x - 1 = -4^1/2",
                       "x - 1 = (2^2)^1/2; x - 1 = -(2^2)^1/2",
                       "x - 1 = 2^21/2; x - 1 = -2^21/2",
                       "x - 1 = 2^2/2; x - 1 = -2^2/2",
                       "x - 1 = 2; x - 1 = -2",
                       "x - 1 + 1 = 2 + 1; x - 1 + 1 = -2 + 1",
                       "x = 3; x = -1",
                       "x ∈ {3, -1}"};
    // Regression: the case inserted beside a line of a system was left
    // unsettled, x = 2 beside (x^2)^1/2 = -4^1/2.
    QTest::newRow("regression: x^3 - 4x = 0")
        << "x^3-4x=0" << int(kVisibilityMedium)
        << QStringList{"x·(x^2 - 4) = 0", "x = 0; x^2 = 4", "x = 0; x = 2; x = -2",
                       "x ∈ {0, 2, -2}"};
    QTest::newRow("(x^2 - 4)^2 = 1")
        << "(x^2-4)^2=1" << int(kVisibilityMedium)
        << QStringList{"x^2 = 5; x^2 = 3", "x = 5^1/2; x = -5^1/2; x = 3^1/2; x = -3^1/2",
                       "x ∈ {5^1/2, -5^1/2, 3^1/2, -3^1/2}"};
    // Regression: the roots of the quadratic formula were simplified at
    // different speeds: the first took its hidden steps at once, up to the
    // first shown one, while the second, finding the line already shown,
    // showed each of its own; x1 read √2 + 1 with x2 still at 2 - √(2^3)/2.
    QTest::newRow("regression: x^2 - 2x - 1 = 0")
        << "x^2-2x-1=0" << int(kVisibilityMedium)
        << QStringList{"x1 = -(-2) + Root((-2)^2 - 4(-1), 2)/2; x2 = -(-2) - Root((-2)^2 - 4(-1), 2)/2",
                       "x1 = 2 + Root(2^2 + 4, 2)/2; x2 = 2 - Root(2^2 + 4, 2)/2",
                       "x1 = 2 + Root(2^2·2, 2)/2; x2 = 2 - Root(2^2·2, 2)/2",
                       "x1 = 2 + Root(2^2, 2)·Root(2, 2)/2; x2 = 2 - Root(2^2, 2)·Root(2, 2)/2",
                       "x1 = 2 + 2Root(2, 2)/2; x2 = 2 - 2Root(2, 2)/2",
                       "x1 = 2(Root(2, 2) + 1)/2; x2 = 2(-Root(2, 2) + 1)/2",
                       "x1 = Root(2, 2) + 1; x2 = -Root(2, 2) + 1",
                       "x ∈ {Root(2, 2) + 1, -Root(2, 2) + 1}"};
    QTest::newRow("x^2 - 2x - 1 = 0 at High")
        << "x^2-2x-1=0" << int(kVisibilityHigh)
        << QStringList{"x1 = -(-2) + Root((-2)^2 - 4(-1), 2)/2; x2 = -(-2) - Root((-2)^2 - 4(-1), 2)/2",
                       "x1 = 2 + Root(2^2 + 4, 2)/2; x2 = 2 - Root(2^2 + 4, 2)/2",
                       "x1 = 2 + Root(4 + 4, 2)/2; x2 = 2 - Root(4 + 4, 2)/2",
                       "x1 = 2 + Root(8, 2)/2; x2 = 2 - Root(8, 2)/2",
                       "x1 = 2 + Root(2^3, 2)/2; x2 = 2 - Root(2^3, 2)/2",
                       "x1 = 2 + Root(2^2·2, 2)/2; x2 = 2 - Root(2^2·2, 2)/2",
                       "x1 = 2 + Root(2^2, 2)·Root(2, 2)/2; x2 = 2 - Root(2^2, 2)·Root(2, 2)/2",
                       "x1 = 2 + 2Root(2, 2)/2; x2 = 2 - 2Root(2, 2)/2",
                       "x1 = 2Root(2, 2) + 2/2; x2 = -2Root(2, 2) + 2/2",
                       "x1 = 2(2Root(2, 2)/2 + 2/2)/2; x2 = 2(-2Root(2, 2)/2 + 2/2)/2",
                       "x1 = 2(Root(2, 2) + 1)/2; x2 = 2(-(Root(2, 2)) + 1)/2",
                       "x1 = Root(2, 2) + 1; x2 = -Root(2, 2) + 1",
                       "x ∈ {Root(2, 2) + 1, -Root(2, 2) + 1}"};
    QTest::newRow("x^2 - 2x - 1 = 0 at Low")
        << "x^2-2x-1=0" << int(kVisibilityLow)
        << QStringList{"x1 = -(-2) + Root((-2)^2 - 4(-1), 2)/2; x2 = -(-2) - Root((-2)^2 - 4(-1), 2)/2",
                       "x1 = 2 + Root(2^2, 2)·Root(2, 2)/2; x2 = 2 - Root(2^2, 2)·Root(2, 2)/2",
                       "x1 = 2 + 2Root(2, 2)/2; x2 = 2 - 2Root(2, 2)/2",
                       "x1 = 2(Root(2, 2) + 1)/2; x2 = 2(-Root(2, 2) + 1)/2",
                       "x1 = Root(2, 2) + 1; x2 = -Root(2, 2) + 1",
                       "x ∈ {Root(2, 2) + 1, -Root(2, 2) + 1}"};
    QTest::newRow("x^2 + 4x + 1 = 0")
        << "x^2+4x+1=0" << int(kVisibilityMedium)
        << QStringList{"x1 = -4 + Root(4^2 - 4, 2)/2; x2 = -4 - Root(4^2 - 4, 2)/2",
                       "x1 = -4 + Root(2^2, 2)·Root(3, 2)/2; x2 = -4 - Root(2^2, 2)·Root(3, 2)/2",
                       "x1 = -4 + 2Root(3, 2)/2; x2 = -4 - 2Root(3, 2)/2",
                       "x1 = 2(Root(3, 2) - 2)/2; x2 = 2(-Root(3, 2) - 2)/2",
                       "x1 = Root(3, 2) - 2; x2 = -Root(3, 2) - 2",
                       "x ∈ {Root(3, 2) - 2, -Root(3, 2) - 2}"};
    QTest::newRow("2x^2 - 4x - 1 = 0")
        << "2x^2-4x-1=0" << int(kVisibilityMedium)
        << QStringList{"x1 = -(-4) + Root((-4)^2 - 4·2(-1), 2)/2·2; x2 = -(-4) - Root((-4)^2 - 4·2(-1), 2)/2·2",
                       "x1 = 4 + Root(4^2 + 4·2, 2)/2·2; x2 = 4 - Root(4^2 + 4·2, 2)/2·2",
                       "x1 = 4 + Root(2^2·2·3, 2)/2·2; x2 = 4 - Root(2^2·2·3, 2)/2·2",
                       "x1 = 4 + Root(2^2, 2)·Root(2·3, 2)/2·2; x2 = 4 - Root(2^2, 2)·Root(2·3, 2)/2·2",
                       "x1 = 4 + 2Root(6, 2)/2·2; x2 = 4 - 2Root(6, 2)/2·2",
                       "x1 = 2(Root(6, 2) + 2)/2·2; x2 = 2(-Root(6, 2) + 2)/2·2",
                       "x1 = Root(6, 2) + 2/2; x2 = -Root(6, 2) + 2/2",
                       "x ∈ {Root(6, 2) + 2/2, -Root(6, 2) + 2/2}"};
    // Regression: likewise x1 = 1 stood beside x2 = -2 - √16/2.
    QTest::newRow("regression: x/(x - 1) + 1/(x + 1) = 2/(x^2 - 1)")
        << "x/(x-1)+1/(x+1)=2/(x^2-1)" << int(kVisibilityMedium)
        << QStringList{"(x + 1)·x + (x - 1)/(x - 1)·(x + 1) = 2/x^2 - 1^2",
                       "(x + 1)·x + x - 1/(x - 1)·(x + 1) = 2/(x - 1)·(x + 1)",
                       "(x·x + x) + x - 1/(x - 1)·(x + 1) = 2/(x - 1)·(x + 1)",
                       "(x^1 + 1 + x) + x - 1/(x - 1)·(x + 1) = 2/(x - 1)·(x + 1)",
                       "x^2 + x + x - 1/(x - 1)·(x + 1) = 2/(x - 1)·(x + 1)",
                       "x^2 + 2x - 1/(x - 1)·(x + 1) = 2/(x - 1)·(x + 1)",
                       "x^2 + 2x - 1 = 2",
                       "x^2 + 2x - 3 = 0",
                       "x1 = -2 + Root(2^2 - 4(-3), 2)/2; x2 = -2 - Root(2^2 - 4(-3), 2)/2",
                       "x1 = -2 + Root(4 + 4·3, 2)/2; x2 = -2 - Root(4 + 4·3, 2)/2",
                       "x1 = -2 + 2^2/2; x2 = -2 - 2^2/2",
                       "x1 = 1; x2 = -3",
                       "x ∈ {1, -3}",
                       "1/1 - 1 + 1/1 + 1 = 2/1^2 - 1",
                       "x = -3",
                       "-3/-3 - 1 + 1/-3 + 1 = 2/(-3)^2 - 1",
                       "3 + 2(-1)/2^2 = 2/3^2 - 1",
                       "3 - 2/2^2 = 2/9 - 1",
                       "1/2^2 = 1/2^2",
                       "x = -3"};
    // clang-format on
}

// Regression: 15 + 0.25x = 40 went from (x + 2^2·15)/2^2 = 40 to x = 100
// at Medium, the clearing of the denominator hidden with its multiplier:
// the 60 and the 160 never showed. The clearing is a shown step of its own.
void RelationAnswersTest::clearedDenominatorIsAShownStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("regression: 15 + 0.25x = 40")
        << "15+0.25x=40" << int(kVisibilityMedium) << QStringList{"15 + 25/100·x = 40", "15 + 1/2^2·x = 40", "15 + x/2^2 = 40", "x + (2^2)·15/2^2 = 40", "x + 60 = 160", "x = 100"};
    QTest::newRow("15 + x/4 = 40") << "15+x/4=40" << int(kVisibilityMedium) << QStringList{"x + 4·15/4 = 40", "x + 60 = 160", "x = 100"};
    QTest::newRow("x/3 - 2 = 5") << "x/3-2=5" << int(kVisibilityMedium) << QStringList{"x + 3(-2)/3 = 5", "x - 3·2/3 = 5", "x - 6 = 15", "x = 21"};
    QTest::newRow("0.5y + 3 = 7") << "0.5y+3=7" << int(kVisibilityMedium) << QStringList{"5/10·y + 3 = 7", "1/2·y + 3 = 7", "y/2 + 3 = 7", "y + 2·3/2 = 7", "y + 6 = 14", "y = 8"};
    QTest::newRow("15 + 0.25x = 40 at High")
        << "15+0.25x=40" << int(kVisibilityHigh) << QStringList{"15 + 25/100·x = 40", "15 + 5^2/2^2·5^2·x = 40", "15 + 1/2^2·x = 40", "15 + x/2^2 = 40", "x/2^2 + 15 = 40", "x + (2^2)·15/2^2 = 40", "x + 4·15/2^2 = 40", "x + 60/2^2 = 40", "x + 60/4 = 40", "x + 60 = 160", "x + 60 + (-60) = 160 + (-60)", "x = 160 - 60", "x = 100"};
    QTest::newRow("15 + 0.25x = 40 at Low")
        << "15+0.25x=40" << int(kVisibilityLow) << QStringList{"15 + 1/2^2·x = 40", "15 + x/2^2 = 40", "x + 60/2^2 = 40", "x = 100"};
    // clang-format on
}

// The shown lines at which one case of a system moved on while another,
// still short of the form it ends in, stood as on the shown line before.
QStringList LaggingCases(const std::vector<const Node_Object *> &shown)
{
    const auto caseTexts = [](const Node_Object *root) {
        QStringList texts;
        if (IsType(root, NodeType::Forest)) {
            for (const Node_Object *line = root->firstChild; line; line = line->next)
                texts << AnswerText::Write(line);
        }
        return texts;
    };
    QStringList lagging;
    for (size_t i = 1; i < shown.size(); ++i) {
        const QStringList before = caseTexts(shown[i - 1]);
        const QStringList now = caseTexts(shown[i]);
        if (before.size() < 2 || now.size() != before.size())
            continue;
        // The form each case ends in: its text on the last shown line that
        // is a system of as many cases.
        QStringList last = now;
        for (size_t k = i + 1; k < shown.size(); ++k) {
            const QStringList later = caseTexts(shown[k]);
            if (later.size() != now.size())
                break;
            last = later;
        }
        bool moved = false;
        for (int c = 0; c < now.size(); ++c)
            moved = moved || now[c] != before[c];
        for (int c = 0; moved && c < now.size(); ++c) {
            if (now[c] == before[c] && now[c] != last[c])
                lagging
                    << QStringLiteral("%1 beside %2").arg(now[c], now.join(QStringLiteral("; ")));
        }
    }
    return lagging;
}

// The two cases of an even root of both sides, and the two roots of the
// quadratic formula, go on side by side: neither is shown still holding a
// step the other has already taken.
void RelationAnswersTest::rootCasesKeepPace()
{
    QFETCH(QString, text);
    QFETCH(int, visibility);
    QFETCH(QStringList, shown);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    page.data->EditSettings().visibilityLevel = visibility;
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QStringList lines;
    std::vector<const Node_Object *> cases;
    for (int i = 1; i <= page.data->LastIndex(); ++i) {
        if (page.data->lines[i]->visible) {
            lines << AnswerText::Write(page.data->lines[i]->root);
            cases.push_back(page.data->lines[i]->root);
        }
    }
    QCOMPARE(lines, shown);
    QCOMPARE(LaggingCases(cases), QStringList());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root),
             QStringList());
    QCOMPARE(boxes.texts(), QStringList());
}

// Roots with nested radicals are checked within a few dozen lines: their
// squares are judged by the values of the sides, not multiplied out.
void RelationAnswersTest::checkOfNestedRootsStaysShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // at most
    QTest::newRow("√(8·11)/(5·3 + 0.25 - (4x - 9)) = x^(-2)")
        << "((8(11))R2)/(5(3)-(-0.25)-(4x-9))=(x^(-2))" << 60;
    QTest::newRow("((4√(x/2)·x/x - x·x/(2x))^2·x)/x = 1/2")
        << "(((4*((1/2)*x)R2*x)/(x)-((1/2)*x*x)/(x))^2*x)/(x)=(1/2)" << 80;
}

void RelationAnswersTest::checkOfNestedRootsStaysShort()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(page.data->LastIndex() < lines, qPrintable(QString::number(page.data->LastIndex())));
    QCOMPARE(boxes.texts(), QStringList());
}

void RelationAnswersTest::unorderedNumbersSayWhySimplifyAllStops_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    // Regression: Simplify all ended at 1 < √5·i with no message.
    QTest::newRow("regression: x/x < √(-5)") << "(x)/(x)<(-5)R2" << "1 < Root(5, 2)·i";
    QTest::newRow("x/x >= √(-5)") << "(x)/(x)>=(-5)R2" << "1 >= Root(5, 2)·i";
    QTest::newRow("x - x < √(-4)") << "x-x<(-4)R2" << "0 < 2i";
    QTest::newRow("1 < √(-5)") << "1<(-5)R2" << "1 < Root(5, 2)·i";
    // clang-format on
}

// With complex numbers the sides of an inequality can come to numbers that
// have no order: Simplify all stops there and says so at once.
void RelationAnswersTest::unorderedNumbersSayWhySimplifyAllStops()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), true);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(page.Answer(), answer);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kNoFurtherSolution)});
}

void RelationAnswersTest::exponentialInequalityIsNeverAnsweredByARoot_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // The answer as AnswerText writes it; empty where the solving may as
    // well refuse, as long as it gives no wrong answer.
    QTest::addColumn<QString>("answer");
    // Regression: 10^(x/2) >= -4 took the logarithm of -4 and answered
    // x = log_10(16), which the check called valid.
    QTest::newRow("regression: 10^(x/2) >= -4 holds for every x") << "10^(x/2)>=-4" << "x ∈ R";
    QTest::newRow("2^x > 0 holds for every x") << "2^x>0" << "x ∈ R";
    QTest::newRow("2^x <= 0 holds for none") << "2^x<=0" << "x ∈ ∅";
    QTest::newRow("2^(2x) > 3") << "2^(2x)>3" << "x ∈ (Log((3), 2)/2, ∞)";
    QTest::newRow("5^(-x) > 2") << "5^(-x)>2" << "x ∈ (-∞, -Log((2), 5))";
    QTest::newRow("(1/2)^x > 3") << "(1/2)^x>3" << "";
    QTest::newRow("(1/2)^x < 1/8") << "(1/2)^x<1/8" << "";
    QTest::newRow("0.5^x > 2") << "0.5^x>2" << "";
    QTest::newRow("(1/2)^x >= -1") << "(1/2)^x>=-1" << "";
    // clang-format on
}

// An exponential inequality ends at its right answer, sampled away from
// the far points where its powers overflow, or at the message that the
// solving cannot do it; never at an equation.
void RelationAnswersTest::exponentialInequalityIsNeverAnsweredByARoot()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(check.record.cycles, 0);
    const Node_Object *last = page.data->LastLine()->root;
    QVERIFY2(!IsType(last, NodeType::Equal), qPrintable(page.Answer()));
    if (!answer.isEmpty())
        QCOMPARE(page.Answer(), answer);
    if (!boxes.texts().isEmpty()) {
        QVERIFY(answer.isEmpty());
        QCOMPARE(boxes.texts(), QStringList{MessageText(kExponentialInequality)});
        return;
    }
    const auto far = [](double x) { return std::fabs(x) >= 1000.0; };
    QCOMPARE(IntervalSamples::FailuresAt(page.data->FirstLine()->root, last, Variable(text), {}, {},
                                         far),
             QStringList());
}

void RelationAnswersTest::fractionBaseInequalityEnds_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // --- Fraction bases with the letter in the exponent ---
    // Regression: as (1/4)^x + 8 = 9 did, these took a radical of their
    // numerator apart and joined it again until the stack was gone. An
    // answer is sampled; a refusal is no fault here.
    QTest::newRow("regression: (1/4)^x + 12 < 6") << "(1/4)^x+12<6";
    QTest::newRow("(1/4)^x + 12 > 6") << "(1/4)^x+12>6";
    QTest::newRow("(1/4)^x + 8 < 9") << "(1/4)^x+8<9";
    QTest::newRow("(3/4)^x + 1 > 2") << "(3/4)^x+1>2";
    QTest::newRow("(2/3)^(2x) + 7 >= 8") << "(2/3)^(2x)+7>=8";
    QTest::newRow("(3/4)^(3x) + 11 <= 2") << "(3/4)^(3x)+11<=2";
    QTest::newRow("(3/2)^(2x) < (3/2)^x") << "(3/2)^(2x)<(3/2)^x";
    // Two bases, a fraction among them, under one exponent.
    QTest::newRow("(2/3)^y < 2^y") << "(2/3)^y<2^y";
    QTest::newRow("(3/2)^x >= (2/3)^x") << "(3/2)^x>=(2/3)^x";
    QTest::newRow("2·(1/9)^(x + 1) > 2·3^(-x)") << "2*(1/9)^(x+1)>2*3^(-x)";
    QTest::newRow("5·(1/9)^(y + 3) < 5·(1/9)^y") << "5*(1/9)^(y+3)<5*(1/9)^y";
    // clang-format on
}

// Simplify all on the inequality ends without a crash and without going
// round, every step an equality: at an answer that holds where it says,
// or at a message that says the solver cannot go on.
void RelationAnswersTest::fractionBaseInequalityEnds()
{
    QFETCH(QString, text);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    RelationProblem page(Typed(text));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(check.record.cycles, 0);
    QVERIFY(!boxes.texts().contains(MessageText(kUnableToSimplify)));
    const QString answer = page.Answer();
    if (IsIntervalAnswer(answer) || answer.contains(QStringLiteral("∅")) ||
        answer.endsWith(QStringLiteral("∈ R")))
        QCOMPARE(IntervalSamples::Failures(page.data->FirstLine()->root,
                                           page.data->LastLine()->root, Variable(text)),
                 QStringList());
    else
        QVERIFY2(!boxes.texts().isEmpty(), qPrintable(answer));
}

QTEST_MAIN(RelationAnswersTest)
#include "tst_relationanswers.moc"
