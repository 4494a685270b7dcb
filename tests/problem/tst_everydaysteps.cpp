// The lines a pupil reads on everyday problems at the default level (Medium): no index or exponent
// written as n/n, 1/1 or 1 and no fraction over 1 left by a rule as a side effect of its own step,
// no line that repeats an earlier one nor a shown line that reads as the shown line before it, and
// a value the check rejects is shown rejected, with its reason, before the arithmetic of its line.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerText.h"
#include "support/CommandRun.h"
#include "support/PictureText.h"
#include "support/ProgramPackages.h"
#include "support/RelationCheck.h"
#include "support/StepHarness.h"

#include <QTextDocument>
#include <QtTest>

namespace {

bool IsNumber(const Node_Object *node, double value)
{
    return node && node->type == NodeType::Value && node->sign == '+' &&
           static_cast<const Value_Object *>(node)->value == value;
}

// n/n of two equal numbers.
bool IsEqualNumbersFraction(const Node_Object *node)
{
    if (!node || node->type != NodeType::Dive || node->childCount != 2)
        return false;
    const Node_Object *top = node->firstChild;
    const Node_Object *bottom = node->lastChild;
    return top->type == NodeType::Value && bottom->type == NodeType::Value &&
           top->sign == bottom->sign &&
           static_cast<const Value_Object *>(top)->value ==
               static_cast<const Value_Object *>(bottom)->value;
}

// A fraction n/n of two equal numbers anywhere in node: a term of an
// exponent's sum, x^(2/2 + 1/3), says as little as the exponent 2/2.
bool HoldsEqualNumbersFraction(const Node_Object *node)
{
    if (IsEqualNumbersFraction(node))
        return true;
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next)
        if (HoldsEqualNumbersFraction(child))
            return true;
    return false;
}

// What a rule leaves behind that says nothing to a pupil: an exponent or a
// radical index n/n (or holding n/n), an exponent or index 1, a fraction
// over 1. Empty when the tree holds none.
QString ByProduct(const Node_Object *node)
{
    if (!node)
        return QString();
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        const QString found = ByProduct(child);
        if (!found.isEmpty())
            return found;
    }
    const bool power = node->type == NodeType::Power && node->childCount == 2;
    const bool root = node->type == NodeType::Root && node->childCount == 2;
    if ((power || root) && HoldsEqualNumbersFraction(node->lastChild))
        return power ? QStringLiteral("an exponent n/n") : QStringLiteral("an index n/n");
    if (power && IsNumber(node->lastChild, 1.0))
        return QStringLiteral("an exponent 1");
    if (root && IsNumber(node->lastChild, 1.0))
        return QStringLiteral("an index 1");
    if (node->type == NodeType::Dive && node->childCount == 2 && IsNumber(node->lastChild, 1.0))
        return QStringLiteral("a fraction over 1");
    return QString();
}

QString Plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// Every line of the problem, for a failure message: shown or hidden, its
// level, its rules.
QString Listing(const Data &problem)
{
    QStringList rows;
    for (size_t i = 0; i < problem.lines.size(); ++i) {
        const Tree_Object *line = problem.lines[i].get();
        QStringList rules;
        for (size_t k = 0; k < line->explanations.size(); ++k) {
            const Explanation *step = Explanation::Of(line, k);
            rules << QString::fromLatin1(step && step->rule ? step->rule : "?");
        }
        rows << QStringLiteral("%1 %2 L%3 %4   [%5]")
                    .arg(i)
                    .arg(line->visible ? QStringLiteral("shown ") : QStringLiteral("hidden"))
                    .arg(line->stepLevel)
                    .arg(AnswerText::Write(line->root), rules.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1Char('\n'));
}

// A system of the rows as the parser reads each of them.
QString System(const QStringList &rows)
{
    return QStringLiteral("+Forest(%1)").arg(ParsedTexts(rows).join(QStringLiteral(", ")));
}

// The first shown line that reads text, else null.
const Tree_Object *ShownLine(const Data &problem, const QString &text)
{
    for (const auto &line : problem.lines)
        if (line->visible && AnswerText::Write(line->root) == text)
            return line.get();
    return nullptr;
}

// The Check solution command until it adds no line (at most a bound).
void CheckToEnd(CommandRun &run)
{
    for (int i = 0; i < 20; ++i) {
        const size_t before = run.page.data->lines.size();
        ProblemCommands(*run.page.data).CheckSolution();
        if (run.page.data->lines.size() == before)
            return;
    }
}

} // namespace

class EverydayStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownLinesHoldNoByProduct_data();
    void shownLinesHoldNoByProduct();
    void rejectedValueShowsWhy_data();
    void rejectedValueShowsWhy();
    void rejectedValueIsSaidFirst_data();
    void rejectedValueIsSaidFirst();
    void checkEndsAtItsVerdict_data();
    void checkEndsAtItsVerdict();
    void divisionLineShowsTheNumberItsTextNames_data();
    void divisionLineShowsTheNumberItsTextNames();
    void equalBasesAreShownBeforeTheirExponentsAreEquated_data();
    void equalBasesAreShownBeforeTheirExponentsAreEquated();
};

void EverydayStepsTest::initTestCase()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void EverydayStepsTest::shownLinesHoldNoByProduct_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("check"); // Check solution after Simplify all
    QTest::addColumn<QString>("answer"); // the last line; empty: not compared
    QTest::addColumn<int>("level");      // the visibility level

    // The radical operator as the parser reads it: A, the operator, the index.
    const QString kRoot = QString(QChar(0x00DD));
    // At the levels that show more (High, All) the exponent and index
    // arithmetic of a root is itself shown as steps, 2·1/2 → 2/2 → 1, so
    // these rows read the default level.
    const auto row = [](const char *name, const QString &problem, bool check, const char *answer) {
        QTest::newRow(name) << problem << check << QString::fromUtf8(answer) << 2;
    };
    // Numbers and expressions.
    row("16/4", "16/4", false, "4");
    row("6/6 + x", "6/6+x", false, "");
    row("12/18", "12/18", false, "2/3");
    row("2/4 + 1/4", "2/4+1/4", false, "3/4");
    row("x/2 + x/3", "x/2+x/3", false, "");
    row("2x·3x", "2x*3x", false, "6x^2");
    row("x^5/x^2", "x^5/x^2", false, "x^3");
    row("(2x)^2", "(2x)^2", false, "4x^2");
    row("3(x + 2) - x", "3(x+2)-x", false, "2x + 6");
    row("√4", "4" + kRoot + "2", false, "2");
    row("√(2^2)", "(2^2)" + kRoot + "2", false, "2");
    row("√8", "8" + kRoot + "2", false, "");
    row("√(x^2)", "(x^2)" + kRoot + "2", false, "");
    row("√(x^4·y^2)", "(x^4*y^2)" + kRoot + "2", false, "");
    row("∛(x^6)", "(x^6)" + kRoot + "3", false, "");
    row("∜(x^2)", "(x^2)" + kRoot + "4", false, "");
    row("√50 + √8", "50" + kRoot + "2+8" + kRoot + "2", false, "");
    row("9^(1/2)", "9^(1/2)", false, "3");
    row("8^(2/3)", "8^(2/3)", false, "4");
    row("(x^2)^3", "(x^2)^3", false, "x^6");
    // Regression: the exponents' sum was worked on lines of its own,
    // x^(2·1/2 + 1/3) and x^(2/2 + 1/3), and 2^(2/2)·x^(2/2)·y^(4/4) showed.
    // √x·√x is x beside the cube root, as (√x·√x)·∛x is.
    row("√x·√x·∛x", "(x" + kRoot + "2)*(x" + kRoot + "2)*(x" + kRoot + "3)", false, "x·Root(x, 3)");
    row("x^(1/2)·x^(1/2)", "x^(1/2)*x^(1/2)", false, "x");
    row("√(2x)·√(2x)·∜y·∜(y^3)",
        "((2x)" + kRoot + "2)*((2x)" + kRoot + "2)*(y" + kRoot + "4)*((y^3)" + kRoot + "4)", false,
        "2x·y");
    // Regression: bracketed, the product stopped at 2x·∜y·y^(3/4), the root
    // of y^3 being a power before the radicals were joined.
    row("(√(2x)·√(2x))·(∜y·∜(y^3))",
        "(((2x)" + kRoot + "2)*((2x)" + kRoot + "2))*((y" + kRoot + "4)*((y^3)" + kRoot + "4))",
        false, "2x·y");
    row("∜y·∜(y^3)", "(y" + kRoot + "4)*((y^3)" + kRoot + "4)", false, "y");
    row("√x·x^(3/2)", "(x" + kRoot + "2)*x^(3/2)", false, "x^2");
    // Regression: rationalised, the denominator came to -1 and the line
    // showed -(√3 - 2)/1 before its fraction bar went.
    row("1/(√3 + 2)", "1/(3" + kRoot + "2+2)", false, "-Root(3, 2) + 2");
    row("(√3 - 2)/(√3 + 2)", "(3" + kRoot + "2-2)/(3" + kRoot + "2+2)", false, "4Root(3, 2) - 7");
    // Regression: the line that only hid the index 2 of √x was shown, and
    // read as the problem before it.
    row("(√x + ∛x)^2", "(x" + kRoot + "2+x" + kRoot + "3)^2", false, "");
    row("(√x + 1)^2", "(x" + kRoot + "2+1)^2", false, "");
    row("(√x - ∛x)^2", "(x" + kRoot + "2-x" + kRoot + "3)^2", false, "");
    row("(√(2x) + 1)^2", "((2x)" + kRoot + "2+1)^2", false, "");
    row("(∜x + 1)^2", "(x" + kRoot + "4+1)^2", false, "");
    row("(√x + √y)^2", "(x" + kRoot + "2+y" + kRoot + "2)^2", false, "");
    row("(√x + 1)(√x - 1)", "(x" + kRoot + "2+1)*(x" + kRoot + "2-1)", false, "x - 1");
    // The same at the coarser and the finer view.
    const auto atLevel = [](const char *name, const QString &problem, int level) {
        QTest::newRow(name) << problem << false << QString() << level;
    };
    atLevel("(√x + 1)^2 Low", "(x" + kRoot + "2+1)^2", 1);
    atLevel("(√x + 1)^2 High", "(x" + kRoot + "2+1)^2", 3);
    atLevel("(∜x + 1)^2 Low", "(x" + kRoot + "4+1)^2", 1);
    atLevel("(∜x + 1)^2 High", "(x" + kRoot + "4+1)^2", 3);
    atLevel("(√x + ∛x)^2 High", "(x" + kRoot + "2+x" + kRoot + "3)^2", 3);
    // Linear equations.
    row("2x+3=7", "2x+3=7", false, "x = 2");
    row("2x+3=7 checked", "2x+3=7", true, "");
    row("5x = 20", "5x=20", false, "x = 4");
    row("3x - 4 = 2x + 1", "3x-4=2x+1", false, "x = 5");
    row("4(x - 1) = 8", "4(x-1)=8", false, "x = 3");
    row("-2x = 6", "-2x=6", false, "x = -3");
    row("6x = 4", "6x=4", false, "x = 2/3");
    row("7 - x = 10", "7-x=10", false, "x = -3");
    row("3x + 5 = 5x - 7 checked", "3x+5=5x-7", true, "");
    // Fractions.
    row("x/2 = 3", "x/2=3", false, "x = 6");
    row("x/2 + x/3 = 5", "x/2+x/3=5", false, "x = 6");
    row("x/2 + x/3 + x/4 = 13", "x/2+x/3+x/4=13", false, "x = 12");
    row("x/3 + x/2 + x/8 = 23", "x/3+x/2+x/8=23", false, "x = 24");
    row("x/2 - x/3 + x/4 - x/6 = 1", "x/2-x/3+x/4-x/6=1", false, "x = 4");
    row("1/2 + 1/3 + 1/4", "1/2+1/3+1/4", false, "13/12");
    row("1/4 + 1/6 + 1/9", "1/4+1/6+1/9", false, "19/36");
    row("6/√3", "6/(3" + kRoot + "2)", false, "2Root(3, 2)");
    row("12/√6", "12/(6" + kRoot + "2)", false, "2Root(6, 2)");
    row("10/√5", "10/(5" + kRoot + "2)", false, "2Root(5, 2)");
    row("6x/√3", "6x/(3" + kRoot + "2)", false, "2x·Root(3, 2)");
    row("12x/18", "12x/18", false, "2x/3");
    row("6x/(4y)", "(6x)/(4y)", false, "3x/2y");
    row("(x + 1)/4 = 2", "(x+1)/4=2", false, "x = 7");
    row("2/x = 4", "2/x=4", false, "x = 1/2");
    row("3/(x - 1) = 6", "3/(x-1)=6", false, "x = 3/2");
    row("x/4 - 1/2 = 1 checked", "x/4-1/2=1", true, "");
    // The check's second line: 1/(1/2) is 1 times 2/1 there, written 2 by
    // the pass's tidy.
    row("1/x + 1/(2x) = 3", "1/x+1/(2x)=3", false, "x = 1/2");
    row("1/(2x) = 1", "1/(2x)=1", false, "x = 1/2");
    // Quadratics.
    row("x^2 = 4", "x^2=4", false, "");
    row("x^2 = 9 checked", "x^2=9", true, "");
    row("x^2 - 5x + 6 = 0", "x^2-5x+6=0", false, "");
    row("x^2 - 5x + 6 = 0 checked", "x^2-5x+6=0", true, "");
    row("x^2 + 2x - 8 = 0", "x^2+2x-8=0", false, "");
    row("x^2 - 9 = 0", "x^2-9=0", false, "");
    row("x^2 - 4x = 0", "x^2-4x=0", false, "");
    row("2x^2 - 8 = 0", "2x^2-8=0", false, "");
    row("x^2 + x - 1 = 0", "x^2+x-1=0", false, "");
    row("2x^2 + 3x - 2 = 0", "2x^2+3x-2=0", false, "");
    row("x^2 - 2x + 1 = 0", "x^2-2x+1=0", false, "x = 1");
    row("x^2 + 4 = 0", "x^2+4=0", false, "");
    row("x^2 - 6x + 9 = 0 checked", "x^2-6x+9=0", true, "");
    // Radicals.
    row("√(x+1) = x - 1", "(x+1)" + kRoot + "2=x-1", false, "x = 3");
    row("√x = 3", "x" + kRoot + "2=3", false, "x = 9");
    row("√(2x + 1) = 3", "(2x+1)" + kRoot + "2=3", false, "x = 4");
    row("√(x + 3) = x - 3", "(x+3)" + kRoot + "2=x-3", false, "x = 6");
    row("√(x - 2) = 4 checked", "(x-2)" + kRoot + "2=4", true, "");
    row("∛x = 2", "x" + kRoot + "3=2", false, "x = 8");
    // Inequalities.
    row("x^2 > 9", "x^2>9", false, "x ∈ (-∞, -3) ∪ (3, ∞)");
    row("x^2 <= 4", "x^2<=4", false, "x ∈ [-2, 2]");
    row("2x + 3 < 7", "2x+3<7", false, "");
    row("-3x >= 9", "-3x>=9", false, "");
    row("x/2 > 1", "x/2>1", false, "");
    row("x^2 - 5x + 6 > 0", "x^2-5x+6>0", false, "");
    row("1/x > 2", "1/x>2", false, "");
    row("27x^12 > 1", "27x^12>1", false, "");
    row("2x - 1 > 3 checked", "2x-1>3", true, "");
    // A case without a solution beside the root: the check puts the root in.
    row("(2^x - 4)(3^x + 1) = 0 checked", "(2^x-4)(3^x+1)=0", true, "");
    row("(|x| + 3)(x - 1) = 0 checked", "(|x|+3)(x-1)=0", true, "");
    row("(3/4)^x = 64/27 checked", "(3/4)^x=64/27", true, "");
    row("6·2^x = 6 checked", "6*2^x=6", true, "");
    // Absolute values.
    row("|x| = 5", "|x|=5", false, "x ∈ {5, -5}");
    row("|x - 3| = 5", "|x-3|=5", false, "");
    row("|2x| = 8", "|2x|=8", false, "");
    row("|x| < 3", "|x|<3", false, "x ∈ (-3, 3)");
    row("|x - 1| >= 2", "|x-1|>=2", false, "");
    row("2|x| = 6", "2|x|=6", false, "");
    // Systems.
    row("x + y = 5; x - y = 1", System({"x+y=5", "x-y=1"}), false, "");
    row("2x + y = 7; x - y = 2", System({"2x+y=7", "x-y=2"}), false, "");
    row("x + 2y = 4; 3x - 2y = 4", System({"x+2y=4", "3x-2y=4"}), false, "");
    // clang-format on
}

void EverydayStepsTest::shownLinesHoldNoByProduct()
{
    QFETCH(QString, problem);
    QFETCH(bool, check);
    QFETCH(QString, answer);
    QFETCH(int, level);
    RelationRun relation(problem, level);
    relation.SimplifyAll();
    CommandRun &run = relation.run;
    if (check)
        CheckToEnd(run);
    const Data &data = *run.page.data;
    if (qEnvironmentVariableIsSet("QUELVAR_STEPS_LIST"))
        qInfo().noquote() << "\n" << Listing(data) << "\n" << run.Messages();
    QString lastShown = AnswerText::Write(data.FirstLine()->root);
    for (size_t i = 1; i < data.lines.size(); ++i) {
        const Tree_Object *line = data.lines[i].get();
        if (!line->visible)
            continue;
        const QString found = ByProduct(line->root);
        QVERIFY2(
            found.isEmpty(),
            qPrintable(QStringLiteral("line %1 shows %2:\n%3").arg(i).arg(found, Listing(data))));
        // A shown line that reads as the one before it shows a pupil no step.
        const QString text = AnswerText::Write(line->root);
        QVERIFY2(text != lastShown,
                 qPrintable(QStringLiteral("line %1 repeats the line before it:\n%2")
                                .arg(i)
                                .arg(Listing(data))));
        lastShown = text;
    }
    // A check starts again from the problem as typed: its steps are
    // looked at, the answer was confirmed before.
    const QString faults =
        (check ? run.check.failures : relation.Failures()).join(QLatin1Char('\n'));
    QVERIFY2(faults.isEmpty(), qPrintable(faults + QLatin1Char('\n') + Listing(data)));
    if (!answer.isEmpty() && !check)
        QCOMPARE(AnswerText::Write(data.LastLine()->root), answer);
}

void EverydayStepsTest::rejectedValueShowsWhy_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::newRow("Low") << 1;
    QTest::newRow("Medium") << 2;
    QTest::newRow("High") << 3;
    QTest::newRow("All") << 4;
    // clang-format on
}

// √(x+1) = x − 1 squared has the roots 0 and 3; the check of 0 shows the
// sides' values 1 = -1 on a line of their own, with the reason, before
// the answer x = 3.
void EverydayStepsTest::rejectedValueShowsWhy()
{
    QFETCH(int, level);
    CommandRun run(QStringLiteral("(x+1)") + QChar(0x00DD) + QStringLiteral("2=x-1"), level);
    run.SimplifyAll();
    const QStringList shown = run.ShownLines();
    const Data &data = *run.page.data;
    const int at = shown.indexOf(QStringLiteral("1 = -1"));
    QVERIFY2(at > 0, qPrintable(Listing(data)));
    QVERIFY(shown.mid(0, at).contains(QStringLiteral("Root(0 + 1, 2) = 0 - 1")));
    QCOMPARE(shown.at(at + 1), QStringLiteral("x = 3"));
    QCOMPARE(shown.last(), QStringLiteral("x = 3"));
    // The panel opens on the line's first step: it says that 0 is rejected
    // and why; the arithmetic that came to 1 = -1 follows.
    const Tree_Object *line = ShownLine(data, QStringLiteral("1 = -1"));
    QVERIFY(line && !line->explanations.empty());
    const Explanation *first = Explanation::Of(line, 0);
    const QString text = Plain(first->html);
    QVERIFY2(text.startsWith(QLatin1String("The value ")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("is rejected: it is not a solution of the original "
                                         "equation. After the substitution the two sides have "
                                         "different values")),
             qPrintable(text));
    QCOMPARE(PictureText::Picture(*first, 1), QStringLiteral("+Value 0"));
    QCOMPARE(PictureText::Picture(*first, 2), QStringLiteral("+Equal =(+Value 1, -Value 1)"));
    QVERIFY2(run.check.failures.isEmpty(), qPrintable(run.check.failures.join('\n')));
}

void EverydayStepsTest::rejectedValueIsSaidFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("line");   // the shown line that says so
    QTest::addColumn<QString>("value");  // the rejected value's picture
    QTest::addColumn<QString>("reason"); // what the first step says after the value
    QTest::addColumn<QString>("next");   // the rule of the line's second step

    const QString kRoot = QString(QChar(0x00DD));
    QTest::newRow("sides of different values")
        << "(x+1)" + kRoot + "2=x-1" << "1 = -1" << "+Value 0"
        << "the two sides have different values" << "PowerOneBaseOrZeroExponent";
    QTest::newRow("a denominator zero, the only value")
        << "x/(x-2)=2/(x-2)" << "x ∈ ∅" << "+Value 2"
        << "a denominator is zero, and we can not divide by zero." << "CheckedSolutionSet";
    QTest::newRow("a denominator zero, one value of two")
        << "x^2/(x-2)=4/(x-2)" << "x = -2" << "+Value 2"
        << "a denominator is zero, and we can not divide by zero." << "PreliminarySolution";
    QTest::newRow("an even root of a negative number")
        << "(2x-3)" + kRoot + "2=(x-5)" + kRoot + "2" << "x ∈ ∅" << "-Value 2"
        << "an even root has a negative radicand: it has no real value." << "CheckedSolutionSet";
    // The real root that squaring brought in, beside non-real roots that
    // fail as well.
    QTest::newRow("sides of different values, beside non-real roots")
        << "(2x+x" + kRoot + "2)^4=16" << "x = -Root(17, 2) + 9/8"
        << "+Dive(+Plus +(+Root(+Value 17, +Value 2), +Value 9), +Value 8)"
        << "the two sides have different values" << "CheckSidesNotEqual";
    // clang-format on
}

// Whatever the reason, the explanation of the line that shows a value
// rejected says so on its first page, naming the value, and then why.
void EverydayStepsTest::rejectedValueIsSaidFirst()
{
    QFETCH(QString, problem);
    QFETCH(QString, line);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QFETCH(QString, next);
    CommandRun run(problem);
    run.SimplifyAll();
    const Data &data = *run.page.data;
    const Tree_Object *shown = ShownLine(data, line);
    QVERIFY2(shown, qPrintable(Listing(data)));
    QVERIFY(shown->explanations.size() >= 2);
    const Explanation *first = Explanation::Of(shown, 0);
    const QString text = Plain(first->html);
    QVERIFY2(text.startsWith(QLatin1String("The value ")) &&
                 text.contains(QLatin1String(" is rejected: it is not a solution of the original "
                                             "equation. After the substitution ") +
                               reason),
             qPrintable(text));
    QCOMPARE(PictureText::Picture(*first, 1), value);
    QCOMPARE(QString::fromLatin1(Explanation::Of(shown, 1)->rule), next);
    QVERIFY2(run.check.failures.isEmpty(), qPrintable(run.check.failures.join('\n')));
}

void EverydayStepsTest::checkEndsAtItsVerdict_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("tail"); // the last shown lines

    const QString kRoot = QString(QChar(0x00DD));
    QTest::newRow("the check of 3 in √(x+1) = x - 1")
        << "(x+1)" + kRoot + "2=x-1" << 2
        << QStringList{"Root(3 + 1, 2) = 3 - 1", "2 = 2", "x = 3"};
    QTest::newRow("the check of 1/2 in 1/x + 1/(2x) = 3")
        << "1/x+1/(2x)=3" << 2 << QStringList{"2 + 1 = 3", "x = 1/2"};
    QTest::newRow("the check of 3 at the level All")
        << "(x+1)" + kRoot + "2=x-1" << 4 << QStringList{"2 = 2", "0 = 0", "x = 3"};
    QTest::newRow("an identity still shows why every number solves it")
        << "2(x+3)=2x+6" << 2 << QStringList{"0 = 0", "x ∈ R"};
    // clang-format on
}

// Two equal values of a checked equation are followed by the verdict at
// once: 0 = 0 shows only where every step shows.
void EverydayStepsTest::checkEndsAtItsVerdict()
{
    QFETCH(QString, problem);
    QFETCH(int, level);
    QFETCH(QStringList, tail);
    CommandRun run(problem, level);
    run.SimplifyAll();
    const QStringList shown = run.ShownLines();
    QVERIFY2(shown.size() >= tail.size(), qPrintable(Listing(*run.page.data)));
    QCOMPARE(shown.mid(shown.size() - tail.size()), tail);
    QVERIFY2(run.check.failures.isEmpty(), qPrintable(run.check.failures.join('\n')));
}

void EverydayStepsTest::divisionLineShowsTheNumberItsTextNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("line");    // the shown line of the division
    QTest::addColumn<QString>("divisor"); // the number its text divides by
    QTest::addColumn<QString>("answer");

    QTest::newRow("-3x > 6 is divided by -3, not shown as 3x/3 < -6/3")
        << "-3x>6" << "-3x/-3 < 6/-3" << "-Value 3" << "x ∈ (-∞, -2)";
    QTest::newRow("-3x < 6") << "-3x<6" << "-3x/-3 > 6/-3" << "-Value 3" << "x ∈ (-2, ∞)";
    QTest::newRow("-3x = 6") << "-3x=6" << "-3x/-3 = 6/-3" << "-Value 3" << "x = -2";
    QTest::newRow("-3x > -6") << "-3x>-6" << "-3x/-3 < -6/-3" << "-Value 3" << "x ∈ (-∞, 2)";
    QTest::newRow("2x > 6") << "2x>6" << "2x/2 > 6/2" << "+Value 2" << "x ∈ (3, ∞)";
    // clang-format on
}

// At the level All the line that divides both sides by the coefficient
// shows the number its explanation names, with its sign.
void EverydayStepsTest::divisionLineShowsTheNumberItsTextNames()
{
    QFETCH(QString, problem);
    QFETCH(QString, line);
    QFETCH(QString, divisor);
    QFETCH(QString, answer);
    RelationRun relation(problem, 4);
    relation.SimplifyAll();
    const Data &data = *relation.run.page.data;
    if (qEnvironmentVariableIsSet("QUELVAR_STEPS_LIST"))
        qInfo().noquote() << "\n" << Listing(data);
    const Tree_Object *shown = ShownLine(data, line);
    QVERIFY2(shown, qPrintable(Listing(data)));
    QCOMPARE(shown->explanations.size(), size_t(1));
    const Explanation *step = Explanation::Of(shown, 0);
    QCOMPARE(QString::fromLatin1(step->rule), QStringLiteral("DivideByCoefficient"));
    QCOMPARE(PictureText::Picture(*step, 1), divisor);
    QVERIFY2(Plain(step->html).contains(QLatin1String("if both sides are divided by")),
             qPrintable(Plain(step->html)));
    QCOMPARE(relation.Answer(), answer);
    const QString faults = relation.Failures().join(QLatin1Char('\n'));
    QVERIFY2(faults.isEmpty(), qPrintable(faults + QLatin1Char('\n') + Listing(data)));
}

QTEST_MAIN(EverydayStepsTest)
void EverydayStepsTest::equalBasesAreShownBeforeTheirExponentsAreEquated_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("bases");     // the shown line with both sides on one base
    QTest::addColumn<QString>("exponents"); // the shown line that follows it
    // Regression: 125 = 5^3 was written at a level the default view hides,
    // and the text of the next shown line spoke of equal bases that no
    // shown line had.
    QTest::newRow("regression: 5^(2x - 1) = 125")
        << "5^(2x-1)=125" << "5^2x - 1 = 5^3" << "2x - 1 = 3";
    QTest::newRow("4^x = 8") << "4^x=8" << "2^2x = 2^3" << "2x = 3";
    QTest::newRow("3^(x + 1) = 81") << "3^(x+1)=81" << "3^x + 1 = 3^4" << "x + 1 = 4";
    QTest::newRow("2^(3x) = 8·2^(x + 4)")
        << "2^(3x)=8*2^(x+4)" << "2^3x = 2^3·2^x + 4" << "2^3x = 2^3 + x + 4";
    // clang-format on
}

// At the default view the line that writes the numbers as powers of the
// base is shown before the exponents are equated.
void EverydayStepsTest::equalBasesAreShownBeforeTheirExponentsAreEquated()
{
    QFETCH(QString, problem);
    QFETCH(QString, bases);
    QFETCH(QString, exponents);
    CommandRun run(problem);
    run.SimplifyAll();
    const QStringList shown = run.ShownLines();
    const int at = shown.indexOf(bases);
    QVERIFY2(at >= 0, qPrintable(shown.join('\n')));
    QVERIFY2(at + 1 < shown.size() && shown.at(at + 1) == exponents, qPrintable(shown.join('\n')));
    QVERIFY2(run.check.failures.isEmpty(), qPrintable(run.check.failures.join('\n')));
}

#include "tst_everydaysteps.moc"
