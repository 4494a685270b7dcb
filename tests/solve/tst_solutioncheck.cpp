// The solution check by substitution: the tree searches it rests on, the answer kinds, the verdict
// and its messages, and the statement questions.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "solve/SolutionCheck.h"
#include "solve/SolutionStatements.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "solve/TreeSearch.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

namespace {

const QString kX = QStringLiteral("x");

// A problem on a stand-in page (so that messages are shown), in solving
// mode, whose first line is read from text: parser input, or a tree text
// when it starts with a sign.
struct CheckPage : FakePage
{
    explicit CheckPage(const QString &text, int visibility = 2)
    {
        solveMode = true;
        data->EditSettings().visibilityLevel = visibility;
        data->RemoveLinesFrom(0);
        data->currentIndex = -1;
        data->AppendLine(new Tree_Object(60, 100, nullptr, this, nullptr), true);
        Tree_Object *line = data->FirstLine();
        Node_Object::DeleteSubtree(line->root);
        line->root = Read(text, line);
        if (!line->root)
            qFatal("unreadable problem text: %s", qPrintable(text));
        data->SetSolveFor(kX);
    }
    CheckPage(const CheckPage &) = delete;
    CheckPage &operator=(const CheckPage &) = delete;

    static Node_Object *Read(const QString &text, Tree_Object *line)
    {
        if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
            return TreeText::Read(text, line);
        return ParseLine(text, line);
    }

    // The solver has finished with answer: its line follows, it is the
    // result tree, and check mode is on.
    void Answer(const QString &answer)
    {
        Tree_Object *line = data->NewLine(data->LastIndex(), data->LastIndex());
        Node_Object::DeleteSubtree(line->root);
        line->root = Read(answer, line);
        data->AppendLine(line, true);
        data->SetResultTree(line->root->CloneSubtree(), true);
        data->EnterCheck();
    }

    // One step as the Check and Simplify commands take it; true when it
    // added a line.
    bool Step()
    {
        Tree_Object *added = nullptr;
        ProblemCommands(*data).AppendSolverStep(added, data->LastIndex(), data->LastIndex());
        return added;
    }

    // The check's first step, then steps as Simplify takes them: until one
    // adds no line or the solution is final again (bounded).
    void Run()
    {
        for (int i = 0; i < 200 && Step() && !data->CheckMode(); ++i) {
        }
    }

    QString Last() const { return TreeText::Write(data->LastLine()->root); }
};

QString Written(const QString &text)
{
    return TreeText::Write(TreeText::Line(text)->root);
}

QStringList Texts(std::initializer_list<int> codes)
{
    QStringList texts;
    for (int code : codes)
        texts << MessageText(code);
    return texts;
}

QStringList Texts(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << MessageText(code);
    return texts;
}

} // namespace

class SolutionCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findSubtreeIgnoresTheTopSign();
    void countSubtrees();
    void solutionSetItem_data();
    void solutionSetItem();
    void substituteVariable_data();
    void substituteVariable();

    void checkSubstitutesTheValue();
    void solvedThenChecked();
    void validAnswerEndsWithItsMessage();
    void wrongAnswerGivesItsFailureMessage();
    void refutedAnswerEndsTheSolving();
    void answerWithAnotherLetter_data();
    void answerWithAnotherLetter();
    void checkSubstitutesTheWholeName();
    void systemAnswer();
    void setAnswerIsCheckedValueByValue();
    void inequalityTestValue_data();
    void inequalityTestValue();
    void answersThatCannotBeChecked_data();
    void answersThatCannotBeChecked();
    void noneVisibilityShowsNoVerdict();

    void hasCheckableSolution_data();
    void hasCheckableSolution();
    void setMembership();
    void setToEquations();
};

void SolutionCheckTest::initTestCase()
{
    // Every kind of object is offered, as in the full program.
    AnswerLines::EnableAllTypes();
}

void SolutionCheckTest::findSubtreeIgnoresTheTopSign()
{
    auto line = TreeText::Line("+Plus(+Value 2, -Multiply(+Value 3, +Literal x))");
    std::unique_ptr<Tree_Object> pattern = TreeText::Line("+Multiply(+Value 3, +Literal x)");
    QVERIFY(FindSubtree(line->root, pattern->root));
    std::unique_ptr<Tree_Object> absent = TreeText::Line("+Multiply(+Value 3, +Literal y)");
    QVERIFY(!FindSubtree(line->root, absent->root));
}

void SolutionCheckTest::countSubtrees()
{
    auto line =
        TreeText::Line("+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))");
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> equal(
        NodeBuilder::Relation(NodeType::Equal, nullptr), &Node_Object::DeleteSubtree);
    int count = 0;
    CountSubtrees(line->root, equal.get(), count);
    QCOMPARE(count, 2);
    Node_Object *first = nullptr;
    int values = 0;
    CountNodesOfType(line->root, values, first, NodeType::Value);
    QCOMPARE(values, 2);
    QCOMPARE(TreeText::Write(first), QStringLiteral("+Value 1"));
}

void SolutionCheckTest::solutionSetItem_data()
{
    // clang-format off
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::newRow("first") << 1 << "+Value 2";
    QTest::newRow("second") << 2 << "-Value 3";
    QTest::newRow("beyond the last") << 3 << "null";
    // clang-format on
}

void SolutionCheckTest::solutionSetItem()
{
    QFETCH(int, position);
    QFETCH(QString, value);
    auto line = TreeText::Line("+Multiply(+Literal x, +Literal belongsto, "
                               "+Parenthesis/2(+Multiply(+Value 2, +Literal comma, -Value 3)))");
    QCOMPARE(TreeText::Write(SolutionSetItem(line->root, position)), value);
}

void SolutionCheckTest::substituteVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("-x + 1 with x = -3: the signs combine")
        << "+Plus(-Literal x, +Value 1)" << "-Value 3" << "+Plus(+Value 3, +Value 1)";
    QTest::newRow("x + 1 with x = -3")
        << "+Plus(+Literal x, +Value 1)" << "-Value 3" << "+Plus(-Value 3, +Value 1)";
    QTest::newRow("a root literal takes the value's sign")
        << "-Literal x" << "+Value 4" << "+Value 4";
    QTest::newRow("other names are left")
        << "+Plus(+Literal y, +Literal x1)" << "+Value 4" << "+Plus(+Literal y, +Literal x1)";
    // clang-format on
}

void SolutionCheckTest::substituteVariable()
{
    QFETCH(QString, tree);
    QFETCH(QString, value);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    auto given = TreeText::Line(value);
    SubstituteVariable(line->root, given->root, kX);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QVERIFY(TreeText::OwnedBy(line->root, line.get()));
    // The value stays the caller's.
    QCOMPARE(TreeText::Write(given->root), value);
}

// Answer x = 5 for 2x − 3 = 7: the check copies the problem with 5 for x,
// with its text, shown at every level but None.
void SolutionCheckTest::checkSubstitutesTheValue()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7");
    check.Watch(*page.data);
    page.Answer("x=5");
    QVERIFY(page.Step());
    QCOMPARE(page.Last(), ParsedText("2*5-3=7"));
    Tree_Object *line = page.data->LastLine();
    QVERIFY(line->stepLevel >= 4);
    QCOMPARE(line->explanations.size(), size_t(1));
    const auto *step = dynamic_cast<const Explanation *>(line->explanations.front().get());
    QVERIFY(step->html.contains("In order to"));
    QVERIFY(step->html.contains("check"));
    QVERIFY(page.data->CheckDone());
    QVERIFY(!page.data->CheckMode());
    QVERIFY(boxes.texts().isEmpty());
}

// Solve all, then the check: the solver's own answer substituted, found
// valid, and the answer shown again.
void SolutionCheckTest::solvedThenChecked()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7");
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    const QString answer = Written("+Equal(+Literal x, +Value 5)");
    QCOMPARE(page.Last(), answer);
    QVERIFY(page.data->CheckMode());
    QVERIFY(page.Step());
    QCOMPARE(page.Last(), ParsedText("2*5-3=7"));
    page.Run();
    QCOMPARE(page.Last(), answer);
    QCOMPARE(boxes.texts(), Texts({kCheckedSolutionValid}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// The passes after the substitution reduce it to a true relation: message
// 115, and the line shows the answer again.
void SolutionCheckTest::validAnswerEndsWithItsMessage()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7");
    check.Watch(*page.data);
    page.Answer("x=5");
    page.Run();
    QCOMPARE(page.Last(), Written("+Equal(+Literal x, +Value 5)"));
    QCOMPARE(boxes.texts(), Texts({kCheckedSolutionValid}));
    QCOMPARE(TreeText::Write(page.data->ResultTree()), page.Last());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void SolutionCheckTest::wrongAnswerGivesItsFailureMessage()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7");
    check.Watch(*page.data);
    page.Answer("x=4");
    page.Run();
    QCOMPARE(boxes.texts(), Texts({kCheckedSolutionNotValid, kSolutionSetUpdated}));
    const QString empty = Written("+Multiply(+Literal x, +Literal belongsto, +Literal null)");
    QCOMPARE(page.Last(), empty);
    QCOMPARE(TreeText::Write(page.data->ResultTree()), empty);
}

// Regression: the "no solution" statement that replaced a refuted answer was
// reported as no change, so every later pass judged it again and repeated
// the failure messages.
void SolutionCheckTest::refutedAnswerEndsTheSolving()
{
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7");
    page.Answer("x=4");
    page.Run();
    const int lines = page.data->LastIndex();
    boxes.clear();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
    QCOMPARE(boxes.texts(), Texts({kNoFurtherSolution}));
}

// An answer that holds another letter comes, substituted, to a relation of
// that letter alone: a value kept where it holds for some of the letter's
// values (with the message that the check cannot decide it), refuted where
// it holds for none, and valid where it holds for all.
void SolutionCheckTest::answerWithAnotherLetter_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<bool>("kept");
    // Regression: the check came to |2y + 1| = 2y + 1, true for y >= -1/2,
    // and took the value for one that fails, leaving no solution at all.
    QTest::newRow("regression: |y - x/2| = (x + 1)/2 at x = y - 1/2 holds for y >= -1/2")
        << "|y-x/2|=(x+1)/2" << "x=y-1/2"
        << QList<int>{kCheckNotApplicable} << true;
    QTest::newRow("|x| = y at x = y holds for y >= 0")
        << "|x|=y" << "x=y" << QList<int>{kCheckNotApplicable} << true;
    QTest::newRow("|x| = y at x = -y holds for y >= 0")
        << "|x|=y" << "x=-y" << QList<int>{kCheckNotApplicable} << true;
    QTest::newRow("|x - y| = 2 at x = y + 2 holds for every y")
        << "|x-y|=2" << "x=y+2" << QList<int>{kCheckedSolutionValid} << true;
    // Holds at y = -1/2 only: no value of a stretch of y.
    QTest::newRow("|y - x/2| = (x + 1)/2 at x = -y - 3/2 holds at one y only")
        << "|y-x/2|=(x+1)/2" << "x=-y-3/2"
        << QList<int>{kCheckedSolutionNotValid, kSolutionSetUpdated} << false;
    // Regression: large terms that cancel left the rounding of their size,
    // and the value was judged to hold for some values of the letter only
    // (√(Q·Q) = Q with Q = 1600a^2 - 40a + 1, which no rule simplifies here).
    QTest::newRow("regression: x = (40a + 1)·√(Q·Q) - 64000a^3 at x = 1 holds for every a")
        << QStringLiteral("x=(40a+1)*((1600a^2-40a+1)*(1600a^2-40a+1))%1 2-64000a^3").arg(QChar(0x00DD))
        << "x=1" << QList<int>{kCheckedSolutionValid} << true;
    QTest::newRow("regression: x + 64000a^3 = (40a + 1)·√(Q·Q) at x = 1 holds for every a")
        << QStringLiteral("x+64000a^3=(40a+1)*((1600a^2-40a+1)*(1600a^2-40a+1))%1 2").arg(QChar(0x00DD))
        << "x=1" << QList<int>{kCheckedSolutionValid} << true;
    QTest::newRow("x + 64000a^3 = (40a + 1)·√(Q·Q) at x = 2 holds for no a")
        << QStringLiteral("x+64000a^3=(40a+1)*((1600a^2-40a+1)*(1600a^2-40a+1))%1 2").arg(QChar(0x00DD))
        << "x=2" << QList<int>{kCheckedSolutionNotValid, kSolutionSetUpdated} << false;
    QTest::newRow("|x| + 1 = y - y at x = y holds for no y")
        << "|x|+1=y-y" << "x=y"
        << QList<int>{kCheckedSolutionNotValid, kSolutionSetUpdated} << false;
    // clang-format on
}

void SolutionCheckTest::answerWithAnotherLetter()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QList<int>, messages);
    QFETCH(bool, kept);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page(problem);
    check.Watch(*page.data);
    page.Answer(answer);
    const QString given = page.Last();
    page.Run();
    QCOMPARE(boxes.texts(), Texts(messages));
    if (kept)
        QCOMPARE(page.Last(), given);
    else
        QCOMPARE(page.Last(), Written("+Multiply(+Literal x, +Literal belongsto, +Literal null)"));
    QCOMPARE(TreeText::Write(page.data->ResultTree()), page.Last());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// Regression: the check replaced the literals named by the first character
// of the solve-for name, so x1 = 3 was substituted for x and not for x1.
void SolutionCheckTest::checkSubstitutesTheWholeName()
{
    CheckPage page("+Equal(+Plus(+Multiply(+Value 2, +Literal x1), +Literal x), +Value 6)");
    page.data->SetSolveFor(QStringLiteral("x1"));
    page.Answer("+Equal(+Literal x1, +Value 3)");
    QVERIFY(page.Step());
    QCOMPARE(page.Last(), Written("+Equal(+Plus(+Multiply(+Value 2, +Value 3), +Literal x), "
                                  "+Value 6)"));
}

void SolutionCheckTest::systemAnswer()
{
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("x+y=3,x-y=1");
    page.data->SetSolveFor(QStringLiteral("x,y"));
    page.Answer("x=2,y=1");
    QVERIFY(page.Step());
    QCOMPARE(page.Last(), ParsedText("2+1=3,2-1=1"));
    const auto *step =
        dynamic_cast<const Explanation *>(page.data->LastLine()->explanations.front().get());
    QVERIFY(step->html.contains("original system"));
}

// x ∈ {1, 2, 3}, all valid: one value per check, each followed by 115; the
// first two add 117, the third 114. A fourth check posts 114 at once.
void SolutionCheckTest::setAnswerIsCheckedValueByValue()
{
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("(x-1)*(x-2)*(x-3)=0");
    const QString set = QStringLiteral(
        "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply(+Value 1, "
        "+Literal comma, +Value 2, +Literal comma, +Value 3)))");
    page.Answer(set);
    for (int value = 1; value <= 3; ++value) {
        boxes.clear();
        page.data->EnterCheck();
        QVERIFY(page.Step());
        QCOMPARE(page.data->CheckCounter(), value);
        QVERIFY(page.Last().contains(QStringLiteral("+Value %1").arg(value)));
        page.Run();
        QCOMPARE(page.Last(), Written(set));
        QCOMPARE(boxes.texts(), Texts({kCheckedSolutionValid,
                                       value < 3 ? kMoreSolutionsToCheck : kAllSolutionsChecked}));
    }
    boxes.clear();
    page.data->EnterCheck();
    page.Step();
    QCOMPARE(boxes.texts(), Texts({kAllSolutionsChecked}));
}

void SolutionCheckTest::inequalityTestValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("tested");
    QTest::newRow("2.5 is tested with 1") << "+Value 2.5" << "+LessThan(+Value 1, +Value 3)";
    // The pass takes the brackets away again: a side needs none.
    QTest::newRow("-0.5 with (-1)") << "-Value 0.5" << "+LessThan(-Value 1, +Value 3)";
    QTest::newRow("3 with 2") << "+Value 3" << "+LessThan(+Value 2, +Value 3)";
    QTest::newRow("-3 with (-4)") << "-Value 3" << "+LessThan(-Value 4, +Value 3)";
    // clang-format on
}

void SolutionCheckTest::inequalityTestValue()
{
    QFETCH(QString, bound);
    QFETCH(QString, tested);
    CheckPage page("x<3");
    const QString answer =
        "+Forest(+LessThan(+Literal x, " + bound + "), +GreaterThan(+Literal x, +Value 4))";
    page.Answer(answer);
    QVERIFY(page.Step());
    QCOMPARE(page.Last(), Written(tested));
}

void SolutionCheckTest::answersThatCannotBeChecked_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("checkMode");
    QTest::addColumn<QStringList>("messages");
    const QString reals = "+Multiply(+Literal x, +Literal belongsto, +Literal real)";
    QTest::newRow("every real number") << "x+1=x+1" << reals << true
                                       << Texts({kAllRealSolutionsUncheckable});
    QTest::newRow("every real number, x in a denominator")
        << "1/x=1/x" << reals << true
        << Texts({kAllRealSolutionsUncheckable, kSubsetsMayNotSolve});
    QTest::newRow("no solution")
        << "x=x+1" << "+Multiply(+Literal x, +Literal belongsto, +Literal null)" << true
        << Texts({kNoSolutionsToCheck});
    QTest::newRow("complex values")
        << "x^2=-1" << "+Equal(+Literal x, +Literal img)" << true
        << Texts({kComplexSolutionsUncheckable});
    QTest::newRow("not in check mode") << "2x=4" << "x=2" << false
                                       << Texts({kCheckNotApplicable});
    // clang-format on
}

// Nothing is substituted; the messages are shown at once.
void SolutionCheckTest::answersThatCannotBeChecked()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(bool, checkMode);
    QFETCH(QStringList, messages);
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page(problem);
    page.Answer(answer);
    page.data->SetCheckMode(checkMode);
    StepContext context(page.data, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *root = page.data->LastLine()->root;
    const RuleOutcome outcome = CheckSolutionSet(scope, root);
    QVERIFY(!outcome.changed);
    QCOMPARE(root, page.data->LastLine()->root);
    QCOMPARE(boxes.texts(), messages);
}

void SolutionCheckTest::noneVisibilityShowsNoVerdict()
{
    TestSupport::MessageBoxRecorder boxes;
    CheckPage page("2x-3=7", 0);
    page.Answer("x=4");
    page.Run();
    QCOMPARE(boxes.texts(), Texts({kSolutionSetUpdated}));
}

void SolutionCheckTest::hasCheckableSolution_data()
{
    // clang-format off
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("checkMode");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("one value") << "+Equal(+Literal x, +Value 2)" << true << true;
    QTest::newRow("one value, not in check mode") << "+Equal(+Literal x, +Value 2)" << false
                                                  << false;
    QTest::newRow("a set") << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2("
                              "+Multiply(+Value 2, +Literal comma, -Value 3)))"
                           << true << true;
    QTest::newRow("every real number")
        << "+Multiply(+Literal x, +Literal belongsto, +Literal real)" << true << false;
    QTest::newRow("no solution")
        << "+Multiply(+Literal x, +Literal belongsto, +Literal null)" << true << false;
    QTest::newRow("the imaginary unit") << "+Equal(+Literal x, +Literal img)" << true << false;
    QTest::newRow("a single inequality") << "+LessThan(+Literal x, +Value 3)" << true << false;
    // clang-format on
}

void SolutionCheckTest::hasCheckableSolution()
{
    QFETCH(QString, result);
    QFETCH(bool, checkMode);
    QFETCH(bool, checkable);
    CheckPage page("x=2");
    page.Answer(result);
    page.data->SetCheckMode(checkMode);
    StepContext context(page.data, false, false, &RunStepPass);
    QCOMPARE(HasCheckableSolution(&context), checkable);
    StepContext graphing(page.data, true, false, &RunStepPass);
    QVERIFY(!HasCheckableSolution(&graphing));
}

void SolutionCheckTest::setMembership()
{
    CheckPage page("x=2");
    StepContext context(page.data, false, false, &RunStepPass);
    auto numbers = TreeText::Line("+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2("
                                  "+Multiply(+Value 2, +Literal comma, -Value 3)))");
    QVERIFY(IsSetMembership(numbers->root, &context));
    QVERIFY(IsMembershipForm(numbers->root, &context));
    auto sums = TreeText::Line("+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2("
                               "+Multiply(+Plus(+Literal a, +Value 1), +Literal comma, "
                               "-Value 3)))");
    QVERIFY(IsSetMembership(sums->root, &context));
    QVERIFY(!IsMembershipForm(sums->root, &context));
    auto otherName = TreeText::Line("+Multiply(+Literal y, +Literal belongsto, +Parenthesis/2("
                                    "+Multiply(+Value 2, +Literal comma, -Value 3)))");
    QVERIFY(!IsSetMembership(otherName->root, &context));
    auto reals = TreeText::Line("+Multiply(+Literal x, +Literal belongsto, +Literal real)");
    QVERIFY(!IsSetMembership(reals->root, &context));
}

void SolutionCheckTest::setToEquations()
{
    CheckPage page("x=2");
    StepContext context(page.data, false, false, &RunStepPass);
    auto line = TreeText::Line("+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2("
                               "+Multiply(+Value 2, +Literal comma, -Value 3)))");
    Node_Object *statement = line->root;
    SetToEquations(statement, &context);
    QCOMPARE(statement, line->root);
    QCOMPARE(TreeText::Write(statement),
             QStringLiteral("+Forest(+Equal(+Literal x, +Value 2), +Equal(+Literal x, -Value 3))"));
    QCOMPARE(TreeText::LinkErrors(statement), QString());
}

QTEST_MAIN(SolutionCheckTest)
#include "tst_solutioncheck.moc"
