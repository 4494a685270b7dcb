// The step pass and the per-type dispatch: one rule per node and pass, children first, passes until
// stable, the bound.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TreeShape.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/ScratchTree.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A line read from a tree text that owns its tree, as a problem's line does.
std::unique_ptr<Tree_Object> OwnedLine(const QString &text)
{
    return TreeText::Line(text);
}

// The contexts a stand-in pass was handed, in order.
std::vector<const StepContext *> passesSeen;

// A stand-in for the solver's pass: it records its context and changes
// nothing.
Node_Object *RecordingPass(StepContext &context, Node_Object *root)
{
    passesSeen.push_back(&context);
    return root;
}

} // namespace

class StepPassTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void simplifyLines_data();
    void simplifyLines();
    void realArithmeticLeavesDecimalsToEvaluation();
    void decimalInsideFunctionArgumentStays();

    void finishedTreeTakesOnePassUnchanged();
    void runUntilStableOnStableTreeRunsOnePass();
    void runUntilStableReportsAnyChange();
    void aPassHandedItsTreeAsTidyMakesTheSameLines_data();
    void aPassHandedItsTreeAsTidyMakesTheSameLines();
    void boundedLoopReportsItsBound();
    void scratchCopiesReportToTheirProblemsRecord();
    void boundIsWitnessedByTheTreeAsItStandsThen();

    void literalIsDoneInItsFirstPass();
    void doneTreeIsLeftAlone();
    void nodeWaitsForChildThatIsNotDone();
    void relationsNeverBecomeDone();

    void stagedMachineResumesAfterTheStageThatChanged();
    void stagedMachineRestartsWhenAsked();
    void stagedMachinePreStageRunsOnlyWhenGiven_data();
    void stagedMachinePreStageRunsOnlyWhenGiven();

    void bareLogarithmStartsAndEndsExpandMode_data();
    void bareLogarithmStartsAndEndsExpandMode();
    void inverseMatrixEntriesAtMedium();
    void runOnSubtreeRecordsPathsInTheWholeLine();
    void suspendedExplanationsRecordNoSteps();
    void privatePassesRunThePassTheContextCarries();
    void nestedContextsCarryThePassAndTheWaitingFractions();
    void aRefusalWaitingAsAContextIsCopiedIsReportedOnce();
    void aNestedContextReportsTheOuterRefusalFirst();
    void aDetachedRunKeepsItsMessagesToItself();
    void aContextWorkingOnAScratchProblemReportsOntoIt();
};

void StepPassTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void StepPassTest::simplifyLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules");

    // The fraction is reduced through the primes of its parts, which are
    // evaluated again once it stands reduced.
    QTest::newRow("a decimal becomes a fraction")
        << "0.25"
        << QStringList{ParsedText("25/100"), ParsedText("5^2/(2^2*5^2)"), ParsedText("1/2^2"),
                       ParsedText("1/4")}
        << QStringList{"DecimalToFraction"};
    QTest::newRow("leading zeros go")
        << "0.05"
        << QStringList{ParsedText("5/100"), ParsedText("5/(2^2*5^2)"), ParsedText("1/(2^2*5)"),
                       ParsedText("1/(4*5)"), ParsedText("1/20")}
        << QStringList{"DecimalToFraction"};
    QTest::newRow("every decimal of the line in one step")
        << "x+0.5-1.25"
        << QStringList{ParsedText("x+5/10-125/100"), ParsedText("x+5/(2*5)-5^3/(2^2*5^2)"),
                       ParsedText("x+1/2-5/2^2"), ParsedText("((2^2)x+2+(-5))/2^2"),
                       ParsedText("(2^2x+2-5)/2^2"), ParsedText("(2^2x-3)/2^2"),
                       ParsedText("(4x-3)/4")}
        << QStringList{"DecimalToFraction", "DecimalToFraction"};
    QTest::newRow("nothing to do") << "x+2" << QStringList{} << QStringList{};
    // clang-format on
}

void StepPassTest::simplifyLines()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);

    StepHarness harness(problem);
    QCOMPARE(harness.Run(), lines);
    if (!lines.isEmpty())
        QCOMPARE(harness.Rules(1), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void StepPassTest::realArithmeticLeavesDecimalsToEvaluation()
{
    StepHarness harness(QStringLiteral("x+0.25"), true);
    QCOMPARE(harness.Run(), QStringList{});
}

void StepPassTest::decimalInsideFunctionArgumentStays()
{
    const QString text =
        QStringLiteral("+Plus(+Log ln(+Parenthesis(+Value 0.5), +Literal e), +Value 0.5)");
    auto line = OwnedLine(text);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    bool changed = false;
    line->root = DecimalsToFractions(&context, line->root, changed);
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Log ln(+Parenthesis(+Value 0.5), +Literal e), "
                            "+Dive(+Value 5, +Value 10))"));
}

void StepPassTest::finishedTreeTakesOnePassUnchanged()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    bool changed = false;
    context.RunUntilStable(line->root, changed, StepPurpose::Simplify);
    QVERIFY(changed);

    StepContext next(&problem, false, false, &RunStepPass);
    line->root = RunStepPass(next, line->root);
    QVERIFY(!next.changed);
    QVERIFY(line->root->done);
}

void StepPassTest::runUntilStableOnStableTreeRunsOnePass()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Value 2)"));
    Data problem(nullptr);
    StepCheckRecord record;
    problem.checks = &record;
    StepContext context(&problem, false, false, &RunStepPass);
    bool changed = true;
    context.RunUntilStable(line->root, changed, StepPurpose::Simplify);
    QCOMPARE(record.passesRun, 1);
    QVERIFY(!changed);
}

void StepPassTest::runUntilStableReportsAnyChange()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    Data problem(nullptr);
    // At Medium no rule finishes its new parts in passes of its own.
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    StepCheckRecord record;
    problem.checks = &record;
    StepContext context(&problem, false, false, &RunStepPass);
    bool changed = false;
    context.RunUntilStable(line->root, changed, StepPurpose::Simplify);
    QVERIFY(changed);
    // 0.5 → 5/10 → 5/(2·5) → 1/2, the sum over the denominator 2, and a
    // pass that changes nothing.
    QCOMPARE(record.passesRun, 5);
    QCOMPARE(TreeText::Write(line->root), ParsedText(QStringLiteral("(2x + 1)/2")));
}

void StepPassTest::aPassHandedItsTreeAsTidyMakesTheSameLines_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("brackets the layout needs") << "2(x+1)-(3-x)";
    QTest::newRow("a fraction of sums") << "(x^2-1)/(x+1)+1/2";
    QTest::newRow("a power of a product") << "(2x)^3*x-(-x)";
}

// The loops of new lines hand each pass the record of the line it copies
// and whether the pass before left that line tidy, and the pass then skips
// its first tidy: it makes the lines that passes handed nothing make.
void StepPassTest::aPassHandedItsTreeAsTidyMakesTheSameLines()
{
    QFETCH(QString, problem);
    StepHarness plain(problem);
    StepHarness handed(problem);
    Data &lines = handed.problem;
    bool leftTidy = false;
    int handedTidy = 0;
    for (int step = 0; step < StepContext::kMaxPasses; ++step) {
        const bool stepped = plain.Step();
        const TreeShape record(lines.LastRoot());
        std::unique_ptr<Tree_Object> line(lines.NewLine(lines.LastIndex(), lines.LastIndex()));
        StepContext context(&lines, false, lines.UserSettings().realArithmetic, &RunStepPass);
        context.handedRecord = record.SurvivesValueUpdate() ? &record : nullptr;
        context.handedTidy = leftTidy;
        handedTidy += context.handedRecord && leftTidy ? 1 : 0;
        line->root = RunStepPass(context, line->root);
        leftTidy = context.leftTidy;
        if (EqualTrees(line->root, lines.LastRoot())) {
            QVERIFY(!stepped);
            break;
        }
        lines.AppendLine(line.release(), true);
        QVERIFY(stepped);
        QCOMPARE(handed.Line(), plain.Line());
        QCOMPARE(handed.Rules(), plain.Rules());
    }
    QCOMPARE(handed.Lines(), plain.Lines());
    QVERIFY(handedTidy > 0);
    QVERIFY2(handed.Faults().isEmpty(), qPrintable(handed.Faults()));
}

void StepPassTest::boundedLoopReportsItsBound()
{
    Data problem(nullptr);
    StepCheckRecord record;
    problem.checks = &record;
    int calls = 0;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reached its bound"));
    const bool any = StepContext::RepeatPasses(
        problem, [&calls]() { return ++calls > 0; }, nullptr);
    QVERIFY(any);
    QCOMPARE(calls, StepContext::kMaxPasses);
    QCOMPARE(record.boundHits, 1);
}

// The loops of a scratch copy, and of the private problem a rule makes
// from it, keep the bound of the problem they came from and report to its
// record: a test watching the problem sees them all.
void StepPassTest::scratchCopiesReportToTheirProblemsRecord()
{
    Data problem(nullptr);
    StepCheckRecord record;
    record.passBound = 2;
    problem.checks = &record;
    const std::unique_ptr<Data> scratch = problem.ScratchCopy(false);
    QCOMPARE(scratch->checks, &record);
    int calls = 0;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reached its bound"));
    StepContext::RepeatPasses(
        *scratch, [&calls]() { return ++calls > 0; }, nullptr);
    QCOMPARE(calls, 2);
    QCOMPARE(record.boundHits, 1);

    // A rule's detached trial (SimplifyDetached) on a tree that changes:
    // its passes run on a problem of their own, counted here too.
    auto line = OwnedLine(QStringLiteral("+Plus(+Value 1, +Value 2)"));
    StepContext context(scratch.get(), false, false, &RunStepPass);
    const int passes = record.passesRun;
    QVERIFY(!SimplifyDetached(&context, line->root));
    QVERIFY(record.passesRun > passes);

    // Without a record the built-in bound holds and nothing is counted.
    Data unwatched(nullptr);
    calls = 0;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reached its bound"));
    StepContext::RepeatPasses(
        unwatched, [&calls]() { return ++calls > 0; }, nullptr);
    QCOMPARE(calls, StepContext::kMaxPasses);
    QCOMPARE(record.boundHits, 1);
}

// Regression: the loop reported the tree it was given, which the passes had
// replaced and deleted long before (a use after free under the sanitizers).
void StepPassTest::boundIsWitnessedByTheTreeAsItStandsThen()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object::DeleteSubtree(line.root); // the new line's empty holder
    line.root = TreeText::Read(QStringLiteral("+Value 1"), &line);
    int asked = 0;
    int calls = 0;
    Data problem(nullptr);
    StepCheckRecord record;
    record.passBound = 3;
    problem.checks = &record;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reached its bound on \\+Value 3"));
    StepContext::RepeatPasses(
        problem,
        [&]() {
            Node_Object::DeleteSubtree(line.root);
            line.root =
                TreeText::Read(QStringLiteral("+Value %1").arg(++calls == 3 ? 3 : 2), &line);
            return true;
        },
        [&]() -> const Node_Object * {
            ++asked;
            return line.root;
        });
    // The witness is asked only for the tree as it stands: before the first
    // pass and after each of the three (the cycle guard watches the trees),
    // and once more for the report at the bound.
    QCOMPARE(asked, 5);
}

void StepPassTest::literalIsDoneInItsFirstPass()
{
    ScratchTree tree(QStringLiteral("+Literal x"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    context.changed = true;
    NodeSimplifier simplifier(&context);
    QCOMPARE(simplifier.SimplifyNode(tree.node, false), tree.node);
    QVERIFY(tree.node->done);
    QVERIFY(!context.changed);
}

void StepPassTest::doneTreeIsLeftAlone()
{
    ScratchTree tree(QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    tree.node->done = true;
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    QCOMPARE(simplifier.SimplifyNode(tree.node, false), tree.node);
    QVERIFY(!context.changed);
    QCOMPARE(tree.node->stage, 0);
}

void StepPassTest::nodeWaitsForChildThatIsNotDone()
{
    // A relation never becomes done, so the sum above it keeps waiting: its
    // own rules do not run, and the pass reports a change to come.
    ScratchTree tree(QStringLiteral("+Plus(+Equal(+Literal x, +Value 1), +Value 2)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    simplifier.SimplifyNode(tree.node, false);
    QVERIFY(context.changed);
    QVERIFY(!tree.node->done);
    QCOMPARE(tree.node->stage, 0);
    QVERIFY(tree.node->lastChild->done);
}

void StepPassTest::relationsNeverBecomeDone()
{
    ScratchTree tree(QStringLiteral("+Equal(+Literal x, +Value 1)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    for (int pass = 0; pass < 3; ++pass)
        simplifier.SimplifyNode(tree.node, false);
    QVERIFY(!tree.node->done);
    QVERIFY(tree.node->firstChild->done);
    QVERIFY(tree.node->lastChild->done);
}

void StepPassTest::stagedMachineResumesAfterTheStageThatChanged()
{
    ScratchTree tree(QStringLiteral("+Value 3"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    QList<int> ran;
    const StageRule rule = [&](int stage, Node_Object *&node) {
        ran << stage;
        switch (stage) {
        case 1: { // 3 → -3 (a test rule)
            RewriteStep step(context, node, "FlipForTest", 1);
            FlipSign(node);
            step.Record(node, nullptr);
            break;
        }
        default:
            break;
        }
    };

    Node_Object *node = RunStagedMachine(context, tree.node, NodeType::Value, 2, rule);
    QCOMPARE(ran, (QList<int>{0, 1}));
    QVERIFY(context.changed);
    QCOMPARE(node->stage, 2);
    QVERIFY(!node->done);
    QCOMPARE(node->sign, '-');
    QCOMPARE(tree.line->explanations.size(), size_t(1));
    const auto *step = dynamic_cast<const Explanation *>(tree.line->explanations.front().get());
    QVERIFY(step);
    QCOMPARE(step->rule, "FlipForTest");

    ran.clear();
    node = RunStagedMachine(context, node, NodeType::Value, 2, rule);
    QCOMPARE(ran, QList<int>{2});
    QVERIFY(!context.changed);
    QVERIFY(node->done);
}

void StepPassTest::stagedMachineRestartsWhenAsked()
{
    ScratchTree tree(QStringLiteral("+Value 3"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    const StageRule rule = [&](int stage, Node_Object *&node) {
        switch (stage) {
        case 0: // asks for the machine to start afresh next time
            node->restart = true;
            break;
        default:
            break;
        }
    };
    Node_Object *node = RunStagedMachine(context, tree.node, NodeType::Value, 1, rule);
    QCOMPARE(node->stage, 0);
    QVERIFY(!node->restart);
    QVERIFY(node->done);
}

void StepPassTest::stagedMachinePreStageRunsOnlyWhenGiven_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("asLambda");
    QTest::addColumn<QList<int>>("expected");
    // -1 stands for the pre-stage.
    QTest::newRow("lambda pre-stage") << true << true << QList<int>{-1, 0, 1};
    QTest::newRow("StageRule pre-stage") << true << false << QList<int>{-1, 0, 1};
    QTest::newRow("empty StageRule") << false << false << QList<int>{0, 1};
    QTest::newRow("no pre-stage") << false << true << QList<int>{0, 1};
}

void StepPassTest::stagedMachinePreStageRunsOnlyWhenGiven()
{
    QFETCH(bool, given);
    QFETCH(bool, asLambda);
    QFETCH(QList<int>, expected);
    ScratchTree tree(QStringLiteral("+Value 3"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    QList<int> ran;
    const auto pre = [&ran](int, Node_Object *&) { ran << -1; };
    const StageRule preRule = given ? StageRule(pre) : StageRule();
    Node_Object *node = nullptr;
    const auto rule = [&ran](int stage, Node_Object *&) { ran << stage; };
    if (asLambda && given)
        node = RunStagedMachine(context, tree.node, NodeType::Value, 1, rule, pre);
    else if (asLambda)
        node = RunStagedMachine(context, tree.node, NodeType::Value, 1, rule);
    else
        node = RunStagedMachine(context, tree.node, NodeType::Value, 1, rule, preRule);
    QCOMPARE(ran, expected);
    QVERIFY(!context.changed);
    QVERIFY(node->done);
}

void StepPassTest::bareLogarithmStartsAndEndsExpandMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a logarithm") << "+Log log(+Parenthesis(+Literal x), +Value 2)";
    // The pass finds the logarithm below the power and the brackets.
    QTest::newRow("a power of one")
        << "+Power(+Parenthesis(+Log log(+Parenthesis(+Literal x), +Value 2)), +Value 2)";
}

void StepPassTest::bareLogarithmStartsAndEndsExpandMode()
{
    // With no expansion to make, the first pass finds the tree equal to the
    // last line, ends expand mode and simplifies on in the same pass.
    QFETCH(QString, text);
    Data problem(nullptr);
    problem.AppendLine(TreeText::Line(text).release(), true);
    std::unique_ptr<Tree_Object> line(problem.NewLine(0, 0));
    StepContext context(&problem, false, false, &RunStepPass);
    line->root = RunStepPass(context, line->root);
    QVERIFY(problem.ExpansionStarted());
    QVERIFY(problem.ExpansionDone());
    QVERIFY(!context.changed);
    QVERIFY(line->root->done);
}

void StepPassTest::inverseMatrixEntriesAtMedium()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Value 1, +Value 2)"));
    auto *inverse = new Node_Object(line.get());
    inverse->type = NodeType::MatrixInv;
    Node_Object *first = line->root->firstChild;
    Node_Object *second = line->root->lastChild;
    for (Node_Object *entry : {first, second}) {
        Node_Object::Unlink(entry, false);
        Node_Object::InsertChildAfter(entry, inverse, inverse->lastChild);
    }
    Node_Object::InsertChildAfter(inverse, line->root, nullptr);

    Data problem(nullptr);
    problem.EditSettings().visibilityLevel = kVisibilityMedium;
    StepContext context(&problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    simplifier.SimplifyNode(inverse, false);
    for (Node_Object *entry : {first, second}) {
        QVERIFY(entry->explain);
        QVERIFY(entry->resimplify);
    }
}

void StepPassTest::runOnSubtreeRecordsPathsInTheWholeLine()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Value 0.5, +Literal y)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    Node_Object *half = line->root->ChildAt(1);
    Node_Object *result = context.RunOnSubtree(half);
    QVERIFY(context.changed);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Literal x, +Dive(+Value 5, +Value 10), +Literal y)"));
    QCOMPARE(result, line->root->ChildAt(1));
    QCOMPARE(line->explanations.size(), size_t(1));
    QCOMPARE(line->explanations.front()->FindTarget(line.get(), PanelPlacement::Beside), result);
    QVERIFY(!line->detachedParent);
    QVERIFY2(TreeText::LinkErrors(line->root).isEmpty(),
             qPrintable(TreeText::LinkErrors(line->root)));
}

void StepPassTest::suspendedExplanationsRecordNoSteps()
{
    auto line = OwnedLine(QStringLiteral("+Value 0.5"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    const bool saved = context.SuspendExplain();
    line->root = RunStepPass(context, line->root);
    context.ResumeExplain(saved);
    QVERIFY(context.changed);
    QVERIFY(context.explain);
    QVERIFY(line->explanations.empty());
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Dive(+Value 5, +Value 10)"));
}

void StepPassTest::privatePassesRunThePassTheContextCarries()
{
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RecordingPass);
    passesSeen.clear();
    bool changed = true;
    context.RunUntilStable(line->root, changed, StepPurpose::Simplify);
    // One pass, on a context of its own, which reports no change.
    QCOMPARE(passesSeen.size(), size_t(1));
    QVERIFY(passesSeen.front() != &context);
    QVERIFY(!changed);
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
}

void StepPassTest::nestedContextsCarryThePassAndTheWaitingFractions()
{
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RecordingPass);
    context.finishingParts = 1;
    context.quietGroupings = 2;
    const StepContext inner = context.Nested(&problem, true, true);
    QVERIFY(inner.stepPass == &RecordingPass);
    QCOMPARE(inner.finishingParts, 1);
    QCOMPARE(inner.quietGroupings, 2);
    // A context built without a pass carries none on.
    const StepContext bare(&problem, false, false, nullptr);
    QVERIFY(!bare.Nested(&problem, false, false).stepPass);
}

// The copy starts with no refusal of its own: what waits in the context it
// was copied from is reported once, whichever of the two reports first, and
// a message given after that stays.
void StepPassTest::aRefusalWaitingAsAContextIsCopiedIsReportedOnce()
{
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    context.Refuse(kDivisionByZero);
    {
        StepContext copy(context);
        QCOMPARE(copy.PendingAfterRefusal(), int(kDivisionByZero));
        copy.ReportRefusal();
        QCOMPARE(problem.PendingMessage(), int(kDivisionByZero));
    }
    problem.ReportMessage(kNotADecimalNumber);
    context.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
    QCOMPARE(context.PendingAfterRefusal(), int(kNotADecimalNumber));

    // A detached copy runs with refusals of its own: what waits in the
    // context stays there, past whatever the copy's run leaves.
    context.Refuse(kDivisionByZero);
    {
        StepContext detached = context.Detached();
        QCOMPARE(detached.PendingAfterRefusal(), int(kNotADecimalNumber));
        detached.ReportRefusal();
        QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
    }
    context.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kDivisionByZero));
}

// A pass nested in another reports what the outer pass's rules refused
// with before its own, each onto its own problem.
void StepPassTest::aNestedContextReportsTheOuterRefusalFirst()
{
    Data problem(nullptr);
    Data scratch(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    context.Refuse(kDivisionByZero);
    StepContext inner = context.Nested(&problem, false, false);
    QCOMPARE(inner.PendingAfterRefusal(), int(kDivisionByZero));
    inner.Refuse(kNotADecimalNumber);
    inner.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
    context.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));

    context.Refuse(kDivisionByZero);
    StepContext aside = context.Nested(&scratch, false, false);
    // A pass on a problem of its own does not see the outer refusal as its
    // problem's message.
    QCOMPARE(aside.PendingAfterRefusal(), -1);
    aside.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kDivisionByZero));
    QCOMPARE(scratch.PendingMessage(), -1);
}

// What a detached copy's walks report, and those of the passes nested in
// it, is the copy's own pending message: the problem's stays as it was, and
// the copy's walk reads its own.
void StepPassTest::aDetachedRunKeepsItsMessagesToItself()
{
    Data problem(nullptr);
    problem.ReportMessage(kNotADecimalNumber);
    StepContext context(&problem, false, false, &RunStepPass);
    StepContext detached = context.Detached();
    QCOMPARE(detached.ReportedPending(), int(kNotADecimalNumber));
    {
        StepContext inner = detached.Nested(&problem, false, false);
        inner.Refuse(kDivisionByZero);
        inner.ReportRefusal();
        QCOMPARE(inner.ReportedPending(), int(kDivisionByZero));
    }
    QCOMPARE(detached.ReportedPending(), int(kDivisionByZero));
    QCOMPARE(detached.PendingAfterRefusal(), int(kDivisionByZero));
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
    QCOMPARE(context.ReportedPending(), int(kNotADecimalNumber));
    // A step's outcome taken in the detached run is the run's message too.
    detached.ReportStepOutcome(RuleOutcome::Stop(kUnableToSimplify));
    QCOMPARE(detached.ReportedPending(), int(kUnableToSimplify));
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
    context.ReportStepOutcome(RuleOutcome::Stop(kUnableToSimplify));
    QCOMPARE(problem.PendingMessage(), int(kUnableToSimplify));

    // A whole pass on a subtree of a line, whose rules refuse 6/0.
    auto line = OwnedLine(QStringLiteral("+Plus(+Literal x, +Dive(+Value 6, +Value 0))"));
    Data fresh(nullptr);
    StepContext outer(&fresh, false, false, &RunStepPass);
    StepContext pass = outer.Detached();
    pass.RunOnSubtree(line->root->lastChild);
    QCOMPARE(pass.ReportedPending(), int(kDivisionByZero));
    QCOMPARE(fresh.PendingMessage(), -1);
    // The same pass, not detached, reports onto the problem.
    auto again = OwnedLine(QStringLiteral("+Plus(+Literal x, +Dive(+Value 6, +Value 0))"));
    Data other(nullptr);
    StepContext(&other, false, false, &RunStepPass).RunOnSubtree(again->root->lastChild);
    QCOMPARE(other.PendingMessage(), int(kDivisionByZero));
}

// A copy for a run on a scratch problem keeps the flags it was copied with;
// what its rules refuse with is the scratch problem's, and what waits in
// the context it came from stays there.
void StepPassTest::aContextWorkingOnAScratchProblemReportsOntoIt()
{
    Data problem(nullptr);
    Data scratch(nullptr);
    StepContext context(&problem, true, true, &RunStepPass);
    context.explain = false;
    context.Refuse(kNotADecimalNumber);
    StepContext work = context.WorkingOn(&scratch);
    QVERIFY(work.problem == &scratch);
    QVERIFY(work.graph && work.numeric && !work.explain);
    QCOMPARE(work.PendingAfterRefusal(), -1);
    work.Refuse(RuleOutcome::Stop(kDivisionByZero));
    work.Refuse(RuleOutcome::Went(true));
    work.ReportRefusal();
    QCOMPARE(scratch.PendingMessage(), int(kDivisionByZero));
    QCOMPARE(problem.PendingMessage(), -1);
    context.ReportRefusal();
    QCOMPARE(problem.PendingMessage(), int(kNotADecimalNumber));
}

QTEST_MAIN(StepPassTest)
#include "tst_steppass.moc"
