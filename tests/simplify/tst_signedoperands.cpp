// Minus signs after operators, repeated minus signs, bars after operands and brackets that are a
// whole line, typed as text and simplified to the end with the problem's Simplify all.
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A stand-in page in solving mode whose problem is the text as pasted.
struct PastedProblem : FakePage
{
    explicit PastedProblem(const QString &text)
    {
        solveMode = true;
        data->EditSettings().visibilityLevel =
            kVisibilityMedium; // Medium, as a new worksheet starts
        StartProblem(text);
    }

    // The rules of the steps of every line after the first, in order.
    QStringList Rules() const
    {
        QStringList rules;
        for (int i = 1; i <= data->LastIndex(); ++i) {
            for (const auto &step : data->lines[i]->explanations) {
                const auto *explanation = dynamic_cast<const Explanation *>(step.get());
                rules << QLatin1String(explanation && explanation->rule ? explanation->rule : "?");
            }
        }
        return rules;
    }

    // The lines after the first, up to line last, without a step, and their
    // steps that have no text to show.
    int StepsWithoutText(int last) const
    {
        int missing = 0;
        for (int i = 1; i <= last; ++i) {
            missing += data->lines[i]->explanations.empty() ? 1 : 0;
            for (const auto &step : data->lines[i]->explanations) {
                const auto *explanation = dynamic_cast<const Explanation *>(step.get());
                missing += !explanation || explanation->html.isEmpty() ? 1 : 0;
            }
        }
        return missing;
    }

    // The printed trees of every line, for a failure's report.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i <= data->LastIndex(); ++i)
            lines << TreeText::Write(data->lines[i]->root);
        return lines;
    }
};

} // namespace

class SignedOperandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void simplifyAllEndsAt_data();
    void simplifyAllEndsAt();
    void cancelledSignsLeaveNothingToDo();
    void readingsKeepTheirValue_data();
    void readingsKeepTheirValue();
};

void SignedOperandsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

// The text as a user pastes it; the line its simplification reaches (as the
// same parser reads it), which shows, made by the rule named (none: any);
// and the last line Simplify all leaves (empty: that same line).
void SignedOperandsTest::simplifyAllEndsAt_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("last");

    const QString brackets = QStringLiteral("RemoveParentheses");
    // A bracket that is the whole line. A number that one step made is then
    // written in its primes, as the one that 2 + 6 makes.
    QTest::newRow("-(-8)") << "-(-8)" << "8" << brackets << "2^3";
    QTest::newRow("-(y+7)") << "-(y+7)" << "-y-7" << brackets << QString();
    QTest::newRow("-(-y-4)") << "-(-y-4)" << "y+4" << brackets << QString();
    QTest::newRow("-(2x)") << "-(2x)" << "-2x" << brackets << QString();
    QTest::newRow("-[x-1]") << "-[x-1]" << "-x+1" << brackets << QString();
    // Repeated minus signs, one bracket at a time.
    QTest::newRow("---7") << "---7" << "-7" << brackets << QString();
    QTest::newRow("--(--x)") << "--(--x)" << "x" << brackets << QString();
    QTest::newRow("-(-(-3))") << "-(-(-3))" << "-3" << brackets << QString();
    QTest::newRow("2 - -3") << "2 - -3" << "5" << brackets << QString();
    QTest::newRow("2---3") << "2---3" << "-1" << brackets << QString();
    // A minus after an operator is the sign of the operand after it.
    QTest::newRow("x*-3") << "x*-3" << "-3x" << QString() << QString();
    QTest::newRow("-10y/-25") << "-10y/-25" << "2y/5" << QString() << QString();
    QTest::newRow("y^3*-2") << "y^3*-2" << "-2y^3" << QString() << QString();
    QTest::newRow("y*-1") << "y*-1" << "-y" << QString() << QString();
    QTest::newRow("4/-2") << "4/-2" << "-2" << QString() << QString();
    QTest::newRow("2^-x") << "2^-x" << "1/2^x" << QString() << QString();
    QTest::newRow("(x+1)^-2") << "(x+1)^-2" << "1/(x+1)^2" << QString() << QString();
    QTest::newRow("x*--3") << "x*--3" << "3x" << QString() << QString();
    // In equations, solved.
    QTest::newRow("x*-3=6") << "x*-3=6" << "x=-2" << QString() << QString();
    QTest::newRow("x=--3") << "x=--3" << "x=3" << brackets << QString();
    QTest::newRow("--x=2") << "--x=2" << "x=2" << brackets << QString();
    // A bar after an operand multiplies.
    QTest::newRow("-2|x-1|+|3|") << "-2|x-1|+|3|" << "-2|x-1|+3" << QString() << QString();
    QTest::newRow("|-2||3|") << "|-2||3|" << "6" << QString() << QString();
    // clang-format on
}

void SignedOperandsTest::simplifyAllEndsAt()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(QString, rule);
    QFETCH(QString, last);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    PastedProblem page(text);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();

    // The answer shows, and every step up to it says what it did.
    const QString reached = ParsedText(answer);
    int at = 1;
    while (at <= page.data->LastIndex() && TreeText::Write(page.data->lines[at]->root) != reached)
        ++at;
    QVERIFY2(at <= page.data->LastIndex(), qPrintable(page.Lines().join('\n')));
    QVERIFY(page.data->lines[at]->visible);
    QCOMPARE(page.StepsWithoutText(at), 0);
    if (!rule.isEmpty())
        QVERIFY2(page.Rules().contains(rule), qPrintable(page.Rules().join(' ')));
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());

    QCOMPARE(TreeText::Write(page.data->LastLine()->root),
             last.isEmpty() ? reached : ParsedText(last));
    if (page.data->FirstLine()->root->Category() == NodeCategory::Relation)
        QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root),
                 QStringList());
}

// Signs that the parser's tidying already cancels leave nothing to do.
void SignedOperandsTest::cancelledSignsLeaveNothingToDo()
{
    TestSupport::MessageBoxRecorder boxes;
    PastedProblem page(QStringLiteral("-x*-y"));
    QCOMPARE(TreeText::Write(page.data->FirstLine()->root), ParsedText(QStringLiteral("x*y")));
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.data->LastIndex(), 0);
    QCOMPARE(boxes.texts().size(), 1);
}

// What the readings mean: the pasted tree's value at a point.
void SignedOperandsTest::readingsKeepTheirValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("value");

    QTest::newRow("-2|x-1| at x = -1") << "-2|x-1|" << -1.0 << 0.0 << -4.0;
    QTest::newRow("|x||y|") << "|x||y|" << -2.0 << 3.0 << 6.0;
    QTest::newRow("|x|-|y|") << "|x|-|y|" << -2.0 << 3.0 << -1.0;
    QTest::newRow("-2|x-1|+|3| at x = -1") << "-2|x-1|+|3|" << -1.0 << 0.0 << -1.0;
    QTest::newRow("||x|-1| at x = -3") << "||x|-1|" << -3.0 << 0.0 << 2.0;
    QTest::newRow("x*-3") << "x*-3" << 2.0 << 0.0 << -6.0;
    QTest::newRow("4/-2") << "4/-2" << 0.0 << 0.0 << -2.0;
    QTest::newRow("(x+1)^-2") << "(x+1)^-2" << 1.0 << 0.0 << 0.25;
    QTest::newRow("---7") << "---7" << 0.0 << 0.0 << -7.0;
    QTest::newRow("--(--x)") << "--(--x)" << 5.0 << 0.0 << 5.0;
    QTest::newRow("--x^2") << "--x^2" << 3.0 << 0.0 << 9.0;
    QTest::newRow("x*-y^2") << "x*-y^2" << 2.0 << 3.0 << -18.0;
    QTest::newRow("2 - -3") << "2 - -3" << 0.0 << 0.0 << 5.0;
    // clang-format on
}

void SignedOperandsTest::readingsKeepTheirValue()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, value);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &line);
    QVERIFY(tree);
    const EqualityCheck::Point point{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
    const double read = EqualityCheck::EvaluateAt(tree, point);
    Node_Object::DeleteSubtree(tree);
    QCOMPARE(read, value);
}

QTEST_MAIN(SignedOperandsTest)
#include "tst_signedoperands.moc"
