// Problems that no page shows: the commands solve them with their explanations and measure nothing.
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/FontRequests.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/StepHarness.h"

#include <QtTest>

class PagelessProblemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aProblemWithoutAPageMeasuresNothing_data();
    void aProblemWithoutAPageMeasuresNothing();
    void anAnswerDoesNotDependOnThePage_data();
    void anAnswerDoesNotDependOnThePage();
};

void PagelessProblemsTest::initTestCase()
{
    // Every kind of object is offered, as in the full program.
    AnswerLines::EnableAllTypes();
}

void PagelessProblemsTest::aProblemWithoutAPageMeasuresNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    // With the fonts of a main window the line could be measured; it still
    // is not, as long as nothing shows it.
    QTest::addColumn<bool>("windowFonts");
    QTest::newRow("linear equation") << "2(x+1)=3x-4" << "x" << false;
    QTest::newRow("equation with fractions") << "x/2+x/3=5" << "x" << false;
    QTest::newRow("system") << "x+y=3, x-y=1" << "x,y" << false;
    QTest::newRow("sum of fractions") << "3/4+5/6" << "" << false;
    QTest::newRow("fraction reduced by its primes") << "12/18" << "" << false;
    QTest::newRow("bracket squared") << "(2x-3)^2" << "" << false;
    QTest::newRow("linear equation, window fonts") << "2(x+1)=3x-4" << "x" << true;
    QTest::newRow("system, window fonts") << "x+y=3, x-y=1" << "x,y" << true;
    QTest::newRow("sum of fractions, window fonts") << "3/4+5/6" << "" << true;
    QTest::newRow("bracket squared, window fonts") << "(2x-3)^2" << "" << true;
    // clang-format on
}

// The engine lays no text out: a problem that no page shows is solved step
// by step with its explanations and formula pictures, and not one font is
// asked for until a picture is measured for showing.
void PagelessProblemsTest::aProblemWithoutAPageMeasuresNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(bool, windowFonts);
    FakeWindow window;
    EqualityCheck check;
    Data problem(nullptr);
    check.Watch(problem);
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &scratch);
    QVERIFY(tree);
    problem.AppendLine(new Tree_Object(0, 0, windowFonts ? &window : nullptr, nullptr, tree), true);
    if (!solveFor.isEmpty())
        problem.SetSolveFor(solveFor);

    const long before = FontRequests::Total();
    ProblemCommands(problem).SimplifyAll();
    QCOMPARE(FontRequests::Total() - before, 0L);

    QVERIFY(problem.LastIndex() > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    if (!solveFor.isEmpty())
        QCOMPARE(SubstitutionFailures(problem.FirstLine()->root, problem.LastLine()->root),
                 QStringList());
    // The steps have their pictures, unmeasured; the first one shown asks
    // for its fonts, which shows that the count is live.
    ExplainTree *picture = nullptr;
    for (int i = 1; i <= problem.LastIndex() && !picture; ++i) {
        const Tree_Object *line = problem.lines[static_cast<size_t>(i)].get();
        for (size_t k = 0; k < line->explanations.size() && !picture; ++k) {
            Explanation *step = Explanation::Of(line, k);
            if (!step->pictures.empty())
                picture = step->pictures.front().get();
        }
    }
    QVERIFY(picture);
    QVERIFY(!picture->laidOut);
    picture->EnsureLaidOut();
    QVERIFY(FontRequests::Total() > before);
    QVERIFY(picture->size.width > 0);
}

void PagelessProblemsTest::anAnswerDoesNotDependOnThePage_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    // Regression: without a page the answer was taken as final before its
    // check, which keeps the roots that fail it.
    QTest::newRow("regression: x/(x - 2) + 1 = 2/(x - 2), 2 makes a denominator zero")
        << "x/(x-2)+1=2/(x-2)" << "x ∈ ∅";
    QTest::newRow("regression: √x = -1, its square 1 fails the check")
        << QStringLiteral("x\u00DD2=-1") << "x ∈ ∅";
    QTest::newRow("2x + 1 = 5") << "2x+1=5" << "x = 2";
    QTest::newRow("x^2 = 4") << "x^2=4" << "x ∈ {2, -2}";
    // clang-format on
}

// Simplify all gives a problem without a page the answer, and the check of
// it, that a solving page gives.
void PagelessProblemsTest::anAnswerDoesNotDependOnThePage()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    EqualityCheck check;

    FakePage page;
    check.Watch(*page.data);
    page.solveMode = true;
    page.data->EditSettings().visibilityLevel = kVisibilityMedium;
    page.StartProblem(text);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(AnswerText::Write(page.data->LastLine()->root), answer);

    Data problem(nullptr);
    check.Watch(problem);
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &scratch);
    QVERIFY(tree);
    problem.AppendLine(new Tree_Object(0, 0, nullptr, nullptr, tree), true);
    problem.SetSolveFor(QStringLiteral("x"));
    ProblemCommands(problem).SimplifyAll();
    QCOMPARE(AnswerText::Write(problem.LastLine()->root), answer);
    QCOMPARE(problem.LastIndex(), page.data->LastIndex());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

QTEST_MAIN(PagelessProblemsTest)
#include "tst_pagelessproblems.moc"
