// Runs the step engine on a problem read from the parser's text, without a page, for the simplifier
// and solver tests.
#include "support/StepHarness.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TextParser.h"
#include "simplify/CycleGuard.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

StepHarness::StepHarness(const QString &text, bool realArithmetic, int visibility, Form form)
    : problem(nullptr)
{
    check.Watch(problem);
    problem.EditSettings().realArithmetic = realArithmetic;
    problem.EditSettings().visibilityLevel = visibility;
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree =
        form == Tree ? TreeText::Read(text, line.get()) : ParseLine(text, line.get());
    if (!tree)
        qFatal("unreadable problem text: %s", qPrintable(text));
    Node_Object::DeleteSubtree(line->root);
    // The temporary line was needed only as owner while the text was read; clearing root leaves it
    // no pointer to the deleted tree.
    line->root = nullptr;
    auto *owned = new Tree_Object(0, 0, nullptr, nullptr, tree);
    problem.AppendLine(owned, true);
}

StepHarness::~StepHarness() = default;

void StepHarness::AppendLine(const QString &text)
{
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), problem.LastIndex()));
    // NewLine supplies a line that already has a tree, which must be deleted before the parsed one
    // takes its place.
    Node_Object::DeleteSubtree(line->root);
    line->root = ParseLine(text, line.get());
    if (!line->root)
        qFatal("unreadable line text: %s", qPrintable(text));
    problem.AppendLine(line.release(), true);
}

bool StepHarness::Step()
{
    // The unique_ptr holds the copy until it is appended, so each early return below discards it
    // and leaves the problem's lines as they were.
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), problem.LastIndex()));
    StepContext context(&problem, problem.GraphMode(), problem.UserSettings().realArithmetic,
                        &RunStepPass);
    // Set again for each step, since a test may change the angle unit after the harness is built.
    check.degrees = problem.UserSettings().angleUnit == kAngleDegrees;
    // The pass returns the root to use from now on, which may be another node, so it must be
    // stored back.
    line->root = RunStepPass(context, line->root);
    if (EqualTrees(line->root, problem.LastLine()->root))
        return false;
    // The guard of the Simplify command: a line that repeats an earlier one,
    // or lines that grow without end, stop the steps, and fail the test.
    if (CycleGuard::StopsProblem(problem, line->root)) {
        problem.ReportMessage(kUnableToSimplify);
        // Called directly because the QVERIFY macro returns without a value, which a bool function
        // cannot do. It records the failure and execution goes on.
        QTest::qVerify(false, "CycleGuard::StopsProblem",
                       "the steps went round in a circle or grew without end", __FILE__, __LINE__);
        return false;
    }
    problem.AppendLine(line.release(), true);
    // Checked after the append, so when a loop was stopped the line stays readable although Step
    // returns false and ends a Run.
    FailOnGuard();
    return !guardFailed;
}

void StepHarness::FailOnGuard()
{
    // The cycle count is not reset here, so guardFailed keeps one stopped loop from being reported
    // again by each later step.
    if (check.record.cycles == 0 || guardFailed)
        return;
    guardFailed = true;
    QTest::qVerify(false, "check.record.cycles",
                   "a loop of passes went round in a circle or grew without end", __FILE__,
                   __LINE__);
}

bool StepHarness::Transform(const std::function<bool(StepContext &, Node_Object *&)> &rule)
{
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), problem.LastIndex()));
    StepContext context(&problem, problem.GraphMode(), problem.UserSettings().realArithmetic,
                        &RunStepPass);
    check.degrees = problem.UserSettings().angleUnit == kAngleDegrees;
    Node_Object *root = line->root;
    const bool changed = rule(context, root);
    // The rule may have replaced the root, so it is written back before any return, even when no
    // change is reported.
    line->root = root;
    FailOnGuard();
    if (!changed)
        return false;
    problem.AppendLine(line.release(), true);
    // The result tells only whether the rule changed something; unlike Step, a stopped loop does
    // not turn it into false.
    return true;
}

QStringList StepHarness::Run()
{
    StepContext::RepeatPasses(
        problem, [this]() { return Step(); },
        [&]() -> const Node_Object * { return problem.LastRoot(); });
    return Lines();
}

QStringList StepHarness::RunToAnswer()
{
    StepContext::RepeatPasses(
        problem, [this]() { return !problem.CheckMode() && Step(); },
        [&]() -> const Node_Object * { return problem.LastRoot(); });
    return Lines();
}

QString StepHarness::Line(int index) const
{
    // A negative index means the last line; with three lines, -1 becomes 2.
    if (index < 0)
        index = problem.LastIndex();
    return TreeText::Write(problem.lines.at(index)->root);
}

QStringList StepHarness::Lines() const
{
    QStringList lines;
    for (int i = 1; i <= problem.LastIndex(); ++i)
        lines << Line(i);
    return lines;
}

QStringList StepHarness::Rules(int index) const
{
    if (index < 0)
        index = problem.LastIndex();
    QStringList rules;
    for (const auto &step : problem.lines.at(index)->explanations) {
        const auto *explanation = dynamic_cast<const Explanation *>(step.get());
        rules << QLatin1String(explanation && explanation->rule ? explanation->rule : "?");
    }
    return rules;
}

QStringList StepHarness::AllRules() const
{
    QStringList rules;
    for (int i = 1; i <= problem.LastIndex(); ++i)
        rules << Rules(i);
    return rules;
}

QStringList StepHarness::FirstRules() const
{
    QStringList rules;
    for (int i = 1; i <= problem.LastIndex(); ++i)
        rules << Rules(i).value(0);
    return rules;
}

QStringList StepHarness::AllTexts() const
{
    QStringList texts;
    for (int i = 1; i <= problem.LastIndex(); ++i) {
        for (const auto &step : problem.lines.at(i)->explanations) {
            const auto *explanation = dynamic_cast<const Explanation *>(step.get());
            // A step that is no Explanation adds an empty text, which keeps this list in step with
            // AllRules.
            texts << (explanation ? explanation->html : QString());
        }
    }
    return texts;
}

QString StepHarness::Faults() const
{
    // Starts from the failed equality checks and adds one line for each kind of engine trouble,
    // however often it occurred. Joining an empty list gives the empty string that means no fault.
    QStringList faults = check.failures;
    if (check.record.silentChanges != 0)
        faults << QStringLiteral("a pass changed its tree without a step");
    if (check.record.boundHits != 0)
        faults << QStringLiteral("a rewrite loop reached its bound");
    if (check.record.cycles != 0)
        faults << QStringLiteral("a rewrite loop went round in a circle or grew without end");
    return faults.join(QLatin1Char('\n'));
}

Node_Object *ParseLine(const QString &text, Tree_Object *owner)
{
    TextParser parser(text, owner);
    // Normalize has to succeed before Parse is called; text it rejects gives null, which callers
    // must handle.
    if (!parser.Normalize())
        return nullptr;
    parser.Parse();
    return parser.Result();
}

QString ParsedText(const QString &text)
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &line);
    const QString written = TreeText::Write(tree);
    // The tree was never made the line's root, so it is deleted here, while its owner line still
    // exists.
    Node_Object::DeleteSubtree(tree);
    return written;
}

QStringList ParsedTexts(const QStringList &texts)
{
    QStringList lines;
    for (const QString &text : texts)
        lines << ParsedText(text);
    return lines;
}
